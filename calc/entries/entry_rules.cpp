/*
 * Holds the rules a pay entry must pass and the SQL that stores, lists and deletes it, for both
 * the single-worker and the batch form. Typed values become a Lancamento, which goes through one
 * of three checks and is then written by the saving functions. The checks take the entry by
 * reference and clear the amounts that give way to another, so the object to save is the one that
 * was checked. A Refusal carries a message and the field concerned; its message is empty when the
 * user's own answer to a question stopped the entry. Establishment, employer and similar context
 * come from atual() or from the arguments.
 */
#include "calc/entries/entry_rules.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"
#include "registries/payitems/reserved_pay_items.h"

#include <initializer_list>
#include <utility>

namespace {

using Faixa = std::pair<int, int>;

// Both ends of a range count: {2001, 2999} takes 2001 and 2999 themselves.
bool dentro(int codigo, std::initializer_list<Faixa> faixas) {
    for (const Faixa& f : faixas)
        if (codigo >= f.first && codigo <= f.second) return true;
    return false;
}

Faixa so(int codigo) {
    return {codigo, codigo};
}

const char* const apenasdisponivel = "Informe Apenas Verba Disponível Para Seleção";
const char* const verbainterna = "Verba Interna Utilizada Somente Para Fins de Incidências do ESocial";
const char* const naoliberada = "Verba Não Liberada Para Informação Manual";
const char* const semcentro = "Informe o Centro de Custos Para Lançamento";
const char* const semcodigo = "Informe o Código da Verba Para Lançamento";
const char* const horasextras = "Informe as Horas Extras em Quantidade de Horas";
const char* const faltasemhoras = "Informe Faltas Apenas em Horas ou Dias";
const char* const inssemvalor = "Informe Inss Apenas em Valor";
const char* const refeicao = "Informe Apenas Valor ou Dias Para Refeição";
const char* const desligamento = "Funcionário Em Desligamento - Lançamentos Somente No Cálculo da Rescisão";
const char* const autonomo = "Informe Apenas a Verba 62 ou 5002 Para o Autônomo";

const char* const perguntazerada =
    "ATENÇÃO - A Inclusão Dessa Verba Sem Valor Informado \r\rIndica ao Sistema Para Não Efetuar Crédito ou "
    "Débito \r\rda Mesma - Confirma Prosseguir Com a Gravação Zerada?";

// Strictly above zero, so a zero or negative amount never clears the other quantities.
bool positivo(Money m) {
    return m > Money();
}

// Only the four amounts count: an entry with months or a manual reference but no amount is still
// zeroed.
bool zerado(const Lancamento& l) {
    return l.percentual.isZero() && l.dias.isZero() && l.horas.isZero() && l.valor.isZero();
}

// Codes each restricted worker kind may receive when the entry is saved.
bool permitidonagravacao(int tipotrabalhador, int codigo) {
    // A kind without a case of its own, such as 0, may receive any code. For kind 4, code 62
    // passes and 64 is refused; for kind 5 it is the other way round.
    switch (tipotrabalhador) {
    case 1: return dentro(codigo, {so(22), so(48), so(49), so(98), {2001, 2999}, so(5001), so(5002), so(5006), {5027, 8999}});
    case 3:
        return dentro(codigo, {so(9), so(10), so(11), so(28), so(37), {500, 600}, so(98), {2001, 2999}, so(5001), so(5002),
                               {5027, 8990}});
    case 4: return dentro(codigo, {so(62), {2001, 2999}, so(5001), so(5002), {5027, 8999}});
    case 5: return dentro(codigo, {so(64), {2001, 2999}, so(5001), so(5002), {5027, 8999}});
    case 6:
        return dentro(codigo, {so(7), so(8), so(19), so(98), {2001, 2999}, so(4003), so(4004), so(5001), so(5002), so(5014),
                               {5027, 8999}});
    default: return true;
    }
}

// The item's incidence flags that keep it out of a 13th-salary instalment for an employee.
std::optional<Refusal> incidenciasdodecimo(int codigo, int tipo, const char* mensagem, bool comexcecoes) {
    Dataset q(dm->zco);
    q.setSql("select * from pro where empreg=:emp and procod=:cod");
    q.setParam("emp", atual().empregadoratual);
    q.setParam("cod", codigo);
    q.open();
    // An item that is not registered for the employer has no flags to test, so it passes.
    if (q.isEmpty()) return std::nullopt;
    // Two exemption lists apply when comexcecoes is set. This longer one skips the ten general
    // flags; the shorter one below skips the flag of the calculation itself. Item 42 is only in
    // the first: its proiap is ignored, but with profdt at 1 it is still refused in calculation 5.
    // Item 5009 is in both and passes whatever its flags.
    const bool isento = comexcecoes && dentro(codigo, {so(42), so(5004), so(5009), so(5010), so(5011), so(5044), so(5045), so(5046)});
    bool recusa = false;
    if (!isento)
        for (const char* flag : {"proiap", "proidr", "profgt", "profdr", "profdi", "profap", "proirf", "prordr", "proife", "proifi"})
            if (q.field(flag).asInteger() == 1) recusa = true;
    const bool isentodoano = comexcecoes && dentro(codigo, {so(5009), so(5010), so(5044), so(5045), so(5046)});
    if (!isentodoano) {
        if (tipo == 5 && q.field("profdt").asInteger() == 1) recusa = true;
        if (tipo == 6 && q.field("profpp").asInteger() == 1) recusa = true;
    }
    if (recusa) return Refusal{mensagem, "procod"};
    return std::nullopt;
}

} // namespace

// One field list serves both forms. The database column keeps its name, while most widgets gain a
// "v" in the batch form: column digval is shown in "digval" or in "vdigval". The description, the
// centre and the centre's name are called the same in both.
RecordFields camposdolancamento(bool lote) {
    const QString v = lote ? "v" : "";
    RecordField codigo = integerField("digpro", "Código", 4).named(lote ? "vprocod" : "procod").formatted("000");
    if (lote) codigo.locked();
    RecordField centro = integerField("digpcc", "Centro de Custos", 0).named("vpcccod").formatted("0000");
    return {codigo,
            textField("dignom", "Nome da Verba", 30).named("nomedoprovento"),
            centro,
            shownField("dignpc", "").named("nomedocentro"),
            integerField("diginc", "Quantidade de Meses", 3).named(v + "diginc").formatted("000"),
            textField("digref", "Referência Manual", 6).named(v + "digref"),
            amountField("digpct", "Percentual").named(v + "digpct"),
            amountField("digqtd", lote ? "Dias ou Quantidade" : "Quantidade de Dias").named(v + "digqtd"),
            amountField("dighrs", "Horas").named(v + "dighrs"),
            amountField("digval", "Valor").named(v + "digval")};
}

// Reads by the widget names that camposdolancamento gives, so a field renamed there must be
// renamed here. The prosal that gravarlancamento stores in digsal is not read from the form and
// has to be filled in separately.
Lancamento lancamentodigitado(const RecordValues& valores, bool lote) {
    const QString v = lote ? "v" : "";
    Lancamento l;
    l.codigo = valores.integer(lote ? "vprocod" : "procod");
    l.descricao = valores.text("nomedoprovento");
    l.centro = valores.integer("vpcccod");
    l.nomecentro = valores.raw("nomedocentro");
    l.meses = valores.integer(v + "diginc");
    l.referencia = valores.text(v + "digref");
    l.percentual = valores.amount(v + "digpct");
    l.dias = valores.amount(v + "digqtd");
    l.horas = valores.amount(v + "dighrs");
    l.valor = valores.amount(v + "digval");
    return l;
}

// Blanks at either end do not count as a change, so they raise no question.
bool manterdescricao(const QString& digitada, const QString& pronom) {
    if (digitada.trimmed() == pronom.trimmed()) return true;
    return confirmar(atual().titulosistema, "Confirma a Troca da Descrição da Verba");
}

// Only `mes` is brought to its first day, so `competencia` must already be one. With a competence
// of 01/03, 15/03 becomes 01/03 and passes, while 28/02 becomes 01/02 and is refused.
std::optional<Refusal> verificarmesdigitacao(const QDate& mes, const QDate& competencia, const QString& campo) {
    if (primeirodiadomes(mes) < competencia)
        return Refusal{"Permitido Somente Para Mês Igual ou Posterior ao Mês e Ano em Cálculo", campo};
    return std::nullopt;
}

// An empty answer means found, with the list standing on that worker; otherwise the text is the
// message to show. The first character decides the search: a digit looks in the codes, anything
// else in the names.
QString localizarfuncionariodolote(Dataset& funcionarios, const QString& resposta) {
    const QString texto = resposta.trimmed().toUpper();
    if (!texto.isEmpty() && texto.at(0).isDigit()) {
        // The code is a number: from its start means the codes whose digits begin with the ones typed.
        const int c = funcionarios.columnIndex("funcod");
        for (int linha = 0; linha < funcionarios.recordCount(); ++linha) {
            // Each row is read by its index without moving the list, so a code that is not found
            // leaves the current worker in place. Typing 12 stops at the first of 12, 120 or 1234
            // in list order.
            if (QString::number(Field(&funcionarios, c, linha).asInteger()).startsWith(texto)) {
                funcionarios.setRow(linha);
                return QString();
            }
        }
        return "Código Não Localizado";
    }
    if (funcionarios.locate("funnom", {texto}, Dataset::PartialKey)) return QString();
    return "Nome Não Localizado";
}

// Starts from the centre in the worker's own row, which must be the current one, and replaces it
// when dme has a row for that worker in the month. Code and name are replaced together, so they
// always come from the same source.
CentroDoLancamento centrodofuncionario(const Dataset& funcionarios, const QDate& mes) {
    CentroDoLancamento centro{int(funcionarios.field("funpcc").asInteger()), funcionarios.field("centro").asString()};
    Dataset q(dm->zco);
    q.setSql("select funpcc, centro from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionarios.field("funcod").value());
    q.setParam("mac", mes);
    q.open();
    if (!q.isEmpty()) centro = {int(q.field("funpcc").asInteger()), q.field("centro").asString()};
    return centro;
}

// The plan is looked up by atual().planocentro, not by the current establishment. Nothing is
// returned when the code has no row, which callers must tell apart from a centre at the wrong
// level.
std::optional<CentroDoPlano> centrodoplano(int codigo) {
    Dataset q(dm->zco);
    q.setSql("select * from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", atual().planocentro);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return CentroDoPlano{q.field("pccnom").asString(), int(q.field("pccniv").asInteger())};
}

// Levels grow downwards: with a last level of 4, a centre of level 3 is refused and one of level 4
// passes.
std::optional<Refusal> verificarniveldocentro(int nivel, const QString& campo) {
    const int ultimo = atual().niveiscentro;
    if (nivel >= ultimo) return std::nullopt;
    return Refusal{"Nivel da Conta Selecionada Inferior ao Último Nível\r\r         Último Nível: " +
                       numerocomzeros(2, 0, ultimo) + "  -  Nível da Conta: " + numerocomzeros(2, 0, nivel),
                   campo};
}

QString sqlproventosdocalculo(int condicao, int tipotrabalhador, int funfgd) {
    QString sql = "select empreg, procod, pronom, prosal, prodig, proiap from pro where empreg=:emp and ativo=1 ";
    // This tail closes a parenthesis that the text before it must have opened. Without the
    // parentheses, the "or" terms would escape the employer and ativo conditions and bring in
    // items of other employers. The ranges need none of their own, because "and" binds tighter
    // than "or".
    const QString segunda = "procod in (5001, 5002, 5006) or procod>=5027 and procod<=8999) order by procod ";
    if (condicao <= 83) {
        switch (tipotrabalhador) {
        case 1:
            // A nonzero funfgd offers 49 in place of 48 and 98; item 22 is offered either way.
            sql += funfgd != 0 ? "and (procod in (22, 49) or procod>=2001 and procod<=2999 or " + segunda
                               : "and (procod in (22, 48, 98) or procod>=2001 and procod<=2999 or " + segunda;
            break;
        case 3:
            sql += "and (procod in (9, 10, 11, 28, 37, 87, 98) or procod>=500 and procod<=599 "
                   "or procod>=2001 and procod<=2999 or procod in (5001, 5002) or procod>=5027 and procod<=8999) "
                   "order by procod";
            break;
        case 4:
            sql += "and (procod=62 or procod>=2001 and procod<=2999 or procod in (5001, 5002) or procod>=5027 and "
                   "procod<=8999) order by procod";
            break;
        case 5: sql += "and (procod=64 or procod>=2001 and procod<=2999 or " + segunda; break;
        case 6:
            // The proiap condition stands outside the parentheses so that it applies to every code
            // listed, not just to the last range.
            sql += "and (procod in (7, 8, 19, 98) or procod>=2001 and procod<=2999 or "
                   "procod in (4003, 4004, 5001, 5002, 5014) or procod>=5027 and procod<=8999) and proiap=0 order by procod";
            break;
        default: sql += "and procod<=8999 order by procod "; break;
        }
    } else if (condicao >= 95 && (tipotrabalhador == 0 || tipotrabalhador == 7 || tipotrabalhador == 8)) {
        sql += "and procod<=9000 order by procod";
    }
    return sql;
}

// Calculations 4 and 7 are never blocked. In the others a condition above 82 always blocks, while
// 82 itself blocks only in the month of resafa: with a competence of 01/05, a resafa of 17/05
// blocks and one of 02/06 does not. As above, the competence must be a first day for the dates to
// match.
bool desligamentoimpedelancamento(int condicao, const QDate& resafa, const QDate& competencia, int tipo) {
    if (tipo == 4 || tipo == 7) return false;
    return condicao > 82 || (condicao == 82 && resafa.isValid() && primeirodiadomes(resafa) == competencia);
}

// Codes up to 9000 are never internal. Above that, only 9002 is let out, and only under conditions
// 82 and 83; 9001 is internal under any condition.
bool codigointerno(int codigo, int condicao) {
    if (codigo <= 9000) return false;
    return !(codigo == 9002 && (condicao == 82 || condicao == 83));
}

// A table apart from permitidonagravacao, which is consulted on saving; a code opened or closed
// for a worker kind has to be considered in both.
bool codigodisponivel(int tipotrabalhador, int codigo) {
    switch (tipotrabalhador) {
    case 1: return dentro(codigo, {so(22), so(48), so(49), so(98), {2001, 2999}, so(5001), so(5002), so(5006), {5027, 8999}});
    case 3:
        return dentro(codigo, {so(9), so(10), so(11), so(28), so(37), so(98), {501, 600}, {2001, 2999}, so(5001), so(5002),
                               {5027, 8999}});
    case 4: return dentro(codigo, {so(62), {2001, 2999}, so(5001), so(5002), {5027, 8999}});
    case 5: return dentro(codigo, {so(64), {2001, 2999}, so(5001), so(5002), so(5014), {5027, 8999}});
    case 6:
        return dentro(codigo, {so(7), so(8), so(19), so(98), {2001, 2999}, so(4003), so(4004), so(5001), so(5002), so(5014),
                               {5027, 8999}});
    default: return true;
    }
}

// The first refusal ends the check, so the order decides which message the user sees. Code, worker
// kind and centre come first, then the amounts are cleared down, and the rules for single items
// come last because they judge what is left. A refusal may come after some amounts were already
// cleared in `l`.
std::optional<Refusal> verificarlancamento(Lancamento& l, const ContextoDoLancamento& c) {
    const QString& titulo = atual().titulosistema;
    if (l.codigo <= 0) return Refusal{semcodigo, "procod"};
    if (eventoexclusivoesocial(QString::number(l.codigo))) return Refusal{verbainterna, "itens"};
    if (l.codigo == 30 || l.codigo == 5025) return Refusal{naoliberada, "procod"};
    if (c.tipo != 1 && c.tipo != 4 && (l.codigo == 46 || l.codigo == 5048))
        return Refusal{"PLR Somente no Cálculo Mensal / Rescisão", "procod"};
    // For worker kind 0 in calculations 5 and 6 the item's own flags decide; in every other case
    // the fixed table of codes does, and that table lets kind 0 through.
    if (c.tipotrabalhador == 0 && (c.tipo == 5 || c.tipo == 6)) {
        if (auto r = incidenciasdodecimo(l.codigo, c.tipo, "Verba Não Habilitada Para Este Cálculo.", true)) return r;
    } else if (!permitidonagravacao(c.tipotrabalhador, l.codigo)) {
        return Refusal{apenasdisponivel, "itens"};
    }
    // Yes means the user wants to type the days, so the entry stops with an empty message at that
    // field. No goes on with the days at zero.
    if (c.tipotrabalhador == 4 && l.dias.isZero() &&
        confirmar(titulo, "O ESocial Exige Quantidade de Dias Trabalhados Para a Categoria\r\rCaso Não Seja Informado, "
                          "o Sistema Utilizará a Quantidade de Dias do Mês\r\rDeseja Informar a Quantidade de Dias "
                          "Trabalhados Para o Trabalhador?"))
        return Refusal{"", "digqtd"};
    // The fixed table has already limited the codes; here an item with proiap set is refused as
    // well, except 7 and 8. An item without a row passes this test.
    if (c.tipotrabalhador == 6) {
        Dataset q(dm->zco);
        q.setSql("select proiap from pro where empreg=:emp and procod=:cod ");
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", l.codigo);
        q.open();
        if (!q.isEmpty() && q.field("proiap").asInteger() == 1 && l.codigo != 7 && l.codigo != 8)
            return Refusal{"Informe Apenas Verbas Sem Incidência de Inss Para Estagiários", "itens"};
    }
    if (l.centro <= 0) return Refusal{semcentro, "vpcccod"};
    if (zerado(l) && !confirmar(titulo, perguntazerada)) return Refusal{"", "itens"};

    const bool refeicaoitem = l.codigo == 61 || l.codigo == 5027;
    // From here a value wins over hours, hours over days, and days over the percentage. Percentage
    // 10, days 2 and hours 5 leave only the hours; a value of 100 added to them leaves only the
    // value. Worker kind 4 keeps its days beside hours or a value, since the days were asked for
    // above.
    if (positivo(l.dias)) l.percentual = Money();
    if (positivo(l.horas)) {
        if (refeicaoitem) {
            l.horas = Money();
            return Refusal{refeicao, "digqtd"};
        }
        l.percentual = Money();
        if (c.tipotrabalhador != 4) l.dias = Money();
    }
    // Reached with a percentage only when no days were typed, because days have cleared it by now:
    // item 61 with 20 days and 10 percent goes on with the days, while 10 percent alone is
    // refused.
    if (positivo(l.percentual) && refeicaoitem) {
        l.percentual = Money();
        return Refusal{refeicao, "digqtd"};
    }
    if (positivo(l.valor)) {
        l.percentual = Money();
        l.horas = Money();
        if (c.tipotrabalhador != 4) l.dias = Money();
    }

    if (c.tipo == 1 && (l.codigo == 9 || l.codigo == 37) &&
        !confirmarpadraonao(
            titulo,
            "====================> ATENÇÃO <====================\r\rO SISTEMA EFETUA O CÁLCULO AUTOMATICO DESSA "
            "VERBA DE ACORDO COM O\rSALÁRIO  E  AS MÉDIAS DO FUNCIONÁRIO DISTRIBUINDO OS VALORES DENTRO\rDE CADA "
            "COMPETÊNCIA.\r\rAO LANÇAR MANUALMENTE O VALOR, SERÁ DE TOTAL RESPONSABILIDADE DO\rUSUÁRIO O "
            "RELANÇAMENTO DA MESMA NA(S) PROXIMA(S) COMPETÊNCIA(S) DE\rGOZO DAS FÉRIAS.\r\rCOM O LANÇAMENTO MANUAL "
            "DESSA VERBA, O SISTEMA NÃO PODERÁ DETECTAR\rE CALCULAR OS VALORES CORRETAMENTE DENTRO DAS "
            "COMPETÊNCIAS.\r\rCONFIRMA PROSSEGUIR COM A DIGITAÇÃO MANUAL DESSA VERBA???"))
        return Refusal{"", "itens"};

    // Taken after the clearing, so it tells what will be stored and not what was typed. Item 18
    // with hours 5 and value 100 has lost its hours by now and passes; with the hours alone it is
    // refused.
    const bool pdh = positivo(l.percentual) || positivo(l.dias) || positivo(l.horas);
    if (l.codigo == 18 && pdh) return Refusal{"Informe Comissão em Valor", "itens"};
    if (l.codigo == 26 && pdh) return Refusal{"Informe Diárias em Valor", "itens"};
    if (l.codigo == 27) return Refusal{"Informe o Valor na Verba 26 - Cálculo Automático Para o Valor Excedente", "itens"};
    // Hours or a value are required, except in calculation 7, where an entry with no amount at all
    // also passes. Days alone are refused there too.
    if (l.codigo >= 500 && l.codigo <= 599 && !positivo(l.horas) && !positivo(l.valor) && (c.tipo != 7 || !zerado(l)))
        return Refusal{horasextras, "procod"};
    if (l.codigo == 66 && positivo(l.percentual))
        return Refusal{"Informe Atestado Médico em Dias, Horas ou Valor", "procod"};
    // Kind 4 is let off because its days stay beside the value, which would make pdh true even for
    // an entry typed as a value.
    if ((l.codigo == 5001 || l.codigo == 5004) && pdh && c.tipotrabalhador != 4) return Refusal{inssemvalor, "procod"};
    // A value counts against these items outside calculation 7, even when typed together with
    // hours: 4 hours and a value of 50 have become the value alone, which is refused.
    if ((l.codigo == 5012 || l.codigo == 5051) && (positivo(l.percentual) || (positivo(l.valor) && c.tipo != 7)))
        return Refusal{faltasemhoras, "procod"};
    // Only a quantity is refused; with no amount at all the entry passes, as the message allows.
    if (l.codigo == 5020 && pdh)
        return Refusal{"Informe Vale Transporte Zerado (Para Não Descontar) ou Apenas em Valor Para Desconto", "procod"};
    return std::nullopt;
}

namespace {
// Days clear the percentage; hours clear the percentage and the days; a value clears the rest.
void umaquantidade(Lancamento& l) {
    if (positivo(l.dias)) l.percentual = Money();
    if (positivo(l.horas)) {
        l.percentual = Money();
        l.dias = Money();
    }
    // No worker kind is excepted here: with a value typed, the days are cleared for kind 4 as
    // well, unlike in verificarlancamento.
    if (positivo(l.valor)) {
        l.percentual = Money();
        l.dias = Money();
        l.horas = Money();
    }
}

std::optional<Refusal> regrasdolote(const Lancamento& l, bool todos) {
    const bool pdh = positivo(l.percentual) || positivo(l.dias) || positivo(l.horas);
    if (l.codigo == 18 && pdh) return Refusal{"Informe Comissão em Valor", "vdigval"};
    if (l.codigo == 26 && pdh) return Refusal{"Informe Diárias em Valor", "vdigval"};
    if (l.codigo == 27) return Refusal{"Informe o Valor na Verba 26 - Cálculo Automático Para o Valor Excedente", "vdigval"};
    if (!todos && l.codigo == 66 && (positivo(l.percentual) || positivo(l.dias)))
        return Refusal{"Informe Atestado Médico em Dias, Horas ou Valor", "vdigval"};
    if (l.codigo >= 500 && l.codigo <= 599) {
        // For all workers any percentage, days or value is refused, even beside hours, while an
        // entry without amounts passes. For one worker it is enough that hours or a value remain.
        const bool recusa = todos ? (positivo(l.percentual) || positivo(l.dias) || positivo(l.valor))
                                  : (!positivo(l.horas) && !positivo(l.valor));
        if (recusa) return Refusal{horasextras, "vdighrs"};
    }
    // The INSS items are typed as a value (the batch form used to speak of absences here).
    if (!todos && (l.codigo == 5001 || l.codigo == 5004) && pdh) return Refusal{inssemvalor, "vdigval"};
    if ((l.codigo == 5012 || l.codigo == 5051) && (positivo(l.percentual) || positivo(l.valor)))
        return Refusal{faltasemhoras, "vdighrs"};
    // A value is required here, so an entry without amounts stops even after the user has
    // confirmed the zeroed saving.
    if (l.codigo == 5020 && !positivo(l.valor)) return Refusal{"Informe Vale Transporte em Valor Para Desconto", "vdigval"};
    return std::nullopt;
}
} // namespace

std::optional<Refusal> verificarlancamentolote(Lancamento& l, const ContextoDoLancamento& c) {
    if (l.codigo <= 0) return Refusal{semcodigo, "vprocod"};
    if (l.codigo == 30 || l.codigo == 5025) return Refusal{naoliberada, "vprocod"};
    if (eventoexclusivoesocial(QString::number(l.codigo))) return Refusal{verbainterna, "vprocod"};
    if (c.condicao >= 83) return Refusal{desligamento, "funcionarios"};
    if (c.tipo != 1 && (l.codigo == 46 || l.codigo == 5048)) return Refusal{"PLR Somente no Cálculo Mensal", "vprocod"};
    if (c.tipotrabalhador == 4 && l.codigo != 62 && l.codigo != 5002) return Refusal{autonomo, "vprocod"};
    if (l.centro <= 0) return Refusal{semcentro, "vpcccod"};
    if (zerado(l) && !confirmar(atual().titulosistema, perguntazerada)) return Refusal{"", "vdigval"};
    const bool refeicaoitem = l.codigo == 61 || l.codigo == 5027;
    // The meal items are tested before umaquantidade, so a percentage typed beside days is refused
    // and not silently dropped. The offending amount is cleared first, which leaves the rest of
    // `l` as typed.
    if (refeicaoitem && positivo(l.horas)) {
        l.horas = Money();
        return Refusal{refeicao, "vdigqtd"};
    }
    if (refeicaoitem && positivo(l.percentual)) {
        l.percentual = Money();
        return Refusal{refeicao, "vdigqtd"};
    }
    umaquantidade(l);
    return regrasdolote(l, false);
}

// The centre is not tested, because gravarlancamentotodos puts each worker's own centre in the
// entry. Workers in condition 83 or above are not refused here either: that function passes over
// them.
std::optional<Refusal> verificarlancamentotodos(Lancamento& l, const ContextoDoLancamento& c) {
    if (c.tipotrabalhador == 4 && l.codigo != 62 && l.codigo != 5002) return Refusal{autonomo, "vprocod"};
    if (zerado(l) && !confirmar(atual().titulosistema, perguntazerada)) return Refusal{"", "vdigval"};
    // The overtime test looks at what was typed, before the value clears the other quantities.
    if (auto r = regrasdolote(l, true)) return r;
    umaquantidade(l);
    return std::nullopt;
}

// An entry is identified by establishment, worker, month, item, kind of calculation and centre.
// Saving the same item again in the same centre overwrites its amounts; saving it with another
// centre adds a second row and leaves the first.
QString sqllancamento::gravar() {
    return "update or insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, "
           "digcta, dignpc, digref, diginc, dighrs, digqtd, digpct, digval, digsal) "
           "values (:emp, :mac, :cod, :esp, :pro, :pcc, :nom, :cta, :npc, :ref, :inc, :hrs, "
           ":qtd, :pct, :val, :sal) "
           "matching (digemp, digcod, digmac, digpro, digesp, digpcc) ";
}

// Names all six columns that identify an entry. Without the centre, the same item posted to other
// centres would be deleted along with it.
QString sqllancamento::excluir() {
    return "delete from dig where digemp=:emp and digcod=:cod and digmac=:mac "
           "and digesp=:esp and digpro=:pro and digpcc=:pcc";
}

// The centre is selected but not filtered on, so an item posted to two centres shows as two rows,
// each with the full key needed to delete it.
QString sqllancamento::lancamentos() {
    return "select digemp, digmac, digcod, digesp, digpro, digpcc, digqtd, dighrs, digval, digref, "
           "dignom, digpct, diginc, dignpc from dig where digemp=:emp and digcod=:cod and "
           "digmac=:mac and digesp=:esp order by digpro ";
}

// Writes whatever it is given, so the entry must have passed its check first. The month takes part
// in the match by equality: it has to be the same first day with which the list is read, or the
// row would be stored under a date that the list does not find.
void gravarlancamento(const Lancamento& l, int empresa, int funcionario, const QDate& mes, int tipo) {
    Dataset q(dm->zco);
    q.setSql(sqllancamento::gravar());
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("cod", funcionario);
    q.setParam("esp", tipo);
    q.setParam("pro", l.codigo);
    q.setParam("pcc", l.centro);
    q.setParam("nom", l.descricao);
    q.setParam("cta", QString(""));
    q.setParam("npc", l.nomecentro);
    q.setParam("ref", l.referencia);
    q.setParam("inc", l.meses);
    q.setParam("hrs", l.horas);
    q.setParam("qtd", l.dias);
    q.setParam("pct", l.percentual);
    q.setParam("val", l.valor);
    q.setParam("sal", l.prosal);
    q.exec();
}

// Posts the entry to every listed worker whose funcon is below 83 and returns how many were
// written: five workers, one of them with funcon 85, give 4. An empty list gives 0. The list
// itself is walked, so its current row moves, and it ends on the first worker and not where it
// stood; if a write throws, it stays on the worker that failed.
int gravarlancamentotodos(const Lancamento& l, Dataset& funcionarios, int empresa, const QDate& mes, int tipo) {
    int gravados = 0;
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
        if (funcionarios.field("funcon").asInteger() >= 83) continue;
        // A fresh copy for each worker, so that the centre set for one is not carried to the next
        // and the caller's entry keeps its own.
        Lancamento deste = l;
        deste.centro = int(funcionarios.field("funpcc").asInteger());
        deste.nomecentro = funcionarios.field("centro").asString();
        gravarlancamento(deste, empresa, int(funcionarios.field("funcod").asInteger()), mes, tipo);
        ++gravados;
    }
    funcionarios.first();
    return gravados;
}

// Takes the centre as stored in the entry, not the one now shown for the worker, since it is part
// of the key. When no row matches, nothing is deleted and the caller is not told.
void excluirlancamento(int empresa, int funcionario, const QDate& mes, int tipo, int codigo, int centro) {
    Dataset q(dm->zco);
    q.setSql(sqllancamento::excluir());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("esp", tipo);
    q.setParam("pro", codigo);
    q.setParam("pcc", centro);
    q.exec();
}
