/*
 * Holds the field tables, checks and SQL behind the three tabs of the establishment editor, with
 * no window code of its own. Each tab has a table of RecordFields that describes its columns and
 * from which its save statement is built; typed values are checked into a list of Refusals, then
 * written to the emp row inside runWrite. The checks are separate calls that the saves do not
 * repeat, so a caller runs them first. Deleting only sets ativo to 9, and the queries that offer
 * establishments therefore ask for ativo=1.
 */
#include "registries/employers/establishments_registry.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/text_routines.h"
#include "registries/employers/port_operators.h"

#include <QImage>
#include <QRegularExpression>

namespace {

// The validator's view of a document: dots, slashes and hyphens do not count.
QString semseparadores(const QString& texto) {
    // For example, " 12.345.678/0001-95 " becomes "12345678000195". Other characters, blanks
    // inside the text among them, stay in for the validator to judge.
    QString s = texto.trimmed();
    s.remove('.');
    s.remove('/');
    s.remove('-');
    return s;
}

// An empty number passes, so this suits optional fields; text made only of separators, such as
// "..-", counts as empty too. A field that must be filled needs its own test, as in
// verificarestabelecimento.
bool cpfvalido(const QString& texto) {
    const QString s = semseparadores(texto);
    return s.isEmpty() || validarcpf(s);
}

// Follows the same rule as cpfvalido: empty passes, anything else must satisfy validarpis.
bool pisvalido(const QString& texto) {
    const QString s = semseparadores(texto);
    return s.isEmpty() || validarpis(s);
}

QDate dataouvazia(const QString& texto) {
    // A date field bound without a test stores the empty date.
    const auto d = datadocampo(texto);
    // 30/12/1899 stands for "no date" in the column; avisosresponsavel treats the same day as
    // missing, so the two must stay in step.
    return d && d->isValid() ? *d : QDate(1899, 12, 30);
}

// The blank first item of a list, at position 0, meaning that nothing was chosen.
// verificarestabelecimento relies on it when it compares tpcaepf and indsubstpatrobra with 0.
const QString semNada = " ";
// Lists are kept by position: "Valor Informado" is 1 and "Dias Trabalhados" is 2. Adding an item
// anywhere but at the end would change the meaning of rows already saved. This list and the next
// serve both the basic basket and the morning coffee fields.
const QStringList descontoItens = {"Não Descontar", "Valor Informado", "Dias Trabalhados"};
const QStringList creditoItens = {"Não Creditar", "Valor Informado", "Dias Trabalhados"};
const QStringList naoSim = {"Não", "Sim"};

} // namespace

// The table is built on the first call and shared by reference afterwards. It feeds both the
// insert and the update of the first tab, so a stored field added here enters both statements and
// also needs its place in DadosEstabelecimento and the two conversions below. Fields made with
// shownField are for display; several come from the joins of sqldadosdaempresa and are no columns
// of emp.
const RecordFields& camposestabelecimento() {
    static const RecordFields campos = {
        shownField("empcod", "Código"),
        textField("empcgc", "Cnpj - Caepf - Cno", 14, "1"),
        listField("emptip", "Tipo",
                  {"CNPJ", "CNO (Cadastro Nacional de Obras)",
                   "CAEPF (Cadastro de Atividade Econômica de Pessoa Física)"}),
        textField("empnom", "Nome - Razão Social", 115),
        shownField("emppccempregador", "Centro de Custos   (Apenas Informativo)"),
        shownField("cc0nom", " "),
        lookupField("empcnf", "Cnae Preponderante", 7),
        shownField("cnanom", " "),
        listField("emppat", "Alíquota  Rat", {"0", "1", "2", "3"}),
        amountField("empfap", "Fap").formatted("0.0000"),
        lookupField("ratnrproc", "Nº do Processo Judicial Alíquota RAT", 20),
        lookupField("fapnrproc", "Nº do Processo Judicial Alíquota FAP", 20),
        listField("tpcaepf", "Tipo de CAEPF",
                  {semNada, "Contribuinte Individual", "Produtor Rural", "Segurado Especial"}),
        listField("indsubstpatrobra", "Contribuição Patronal de Obra de Construção Civil",
                  {semNada, "Contribuição Patronal Substituída", "Contribuição Patronal Não Substituída"}),
        listField("regpt", "Registro Eletrônico de Ponto",
                  {"Não Utiliza", "Manual", "Mecânico", "Eletrônico  (Portaria MTE 1.510/2009)",
                   "Não eletrônico alternativo (art. 1º da Portaria MTE 373/2011)",
                   "Eletrônico alternativo (art. 2º da Portaria MTE 373/2011)", "Eletrônico - outros"}),
        listField("contapr", "Contratação de Aprendiz",
                  {"Dispensado de acôrdo com a lei",
                   "Dispensado, mesmo que parcialmente, em virtude de processo judicial", "Obrigado"}),
        textField("eenrinsc", "Cnpj Ent. Educativa/Desportiva", 14, "1"),
        listField("contented",
                  "Contratação de Aprendiz por Entidade Educativa   (Artigo 430, inciso II, CLT)",
                  {semNada, "Realiza Contratação por entidade educativa sem fins lucrativos",
                   "Não realiza Contratação por entidade educativa sem fins lucrativos"}),
        lookupField("aprnrprocjud", "Nº do Processo Judicial  APRENDIZ", 20),
        listField("contpcd", "Contratação de Pessoa Com Deficiência",
                  {"Dispensado de acôrdo com a Lei",
                   "Dispensado mesmo que parcialmente, em virtude de processo judicial",
                   "Com exigibilidade suspensa, mesmo que parcialmente em virtude de Termo de Compromisso "
                   "firmado com o Mtb",
                   "Obrigado"}),
        lookupField("pcdnrprocjud", "Nº do Processo Judicial  Pessoa Com Deficiência", 20),
        shownField("empnat", "Natureza Juridica [F2]"),
        shownField("natureza", " "),
        listField("empics", "Indicador de Contribuição Substituída",
                  {semNada, "Contribuição Substituida Integralmente", "Contribuição Não Substituida",
                   "Contribuição Não Substituída Concomitante com Contribuição Substituída"}),
    };
    return campos;
}

// Works like camposestabelecimento, for the second tab. The column emppat appears in both tables,
// so here it goes by the name emppat2, which keeps the two widgets apart in the one form;
// aplicarcodigogps uses that name. The two dates carry their own refusal texts through refusedAs.
const RecordFields& camposcalculo() {
    static const RecordFields campos = {
        dateField("empiat", "Inicio Atividades").refusedAs("Data de Início das Atividades Incorreta"),
        dateField("empdrj", "Data de Registro").refusedAs("Data de Registro Incorreta"),
        textField("empins", "Nº Inscrição Estadual", 14),
        textField("empddd", "DDD", 2, "1"),
        textField("empfon", "Fone", 9, "1"),
        textField("empddf", "DDD", 2, "1"),
        textField("empfax", "Fax", 9, "1"),
        integerField("empqts", "Sócios", 3),
        listField("empcpr", "Provisões", {"Não Calcular", "Calcular"}),
        listField("contab", "Sistema Contábil", {"Empresa Não Liberada", "Empresa Liberada"}),
        lookupField("empcep", "Cep  [F2]", 8),
        lookupField("emplog", "Tipo de Logradouro  [F2]", 4),
        shownField("nomeemplog", " "),
        textField("empend", "Descrição do Logradouro", 40),
        textField("empnum", "Número", 6),
        textField("empbai", "Bairro", 20, "A1"),
        textField("empcpl", "Complemento", 30),
        lookupField("empmun", "Municipio (Ibge)", 7).locked(),
        textField("empcid", "Municipio", 0).locked(),
        textField("empest", "UF", 0).locked(),
        listField("empcdf", "Recolhimento de Fgts", {"Não Centraliza", "Centralizadora", "Centralizada"}),
        listField("empdcs", "Contribuição Sindical", {"Não Descontar", "Descontar"}),
        listField("empbcs", "Cálculo Contrib. Sindical", {"Salário Base", "Verbas Indicadas"}),
        listField("empdht", "13º Salário Para Horistas",
                  {"Pelo Salário Base", "Média Pelas Horas Trabalhadas"}),
        listField("emppia", "Média Insalubridade e Periculosidade",
                  {"Não Calcular Automaticamente", "Calcular Automaticamente"}),
        listField("empppe", "Média Adic. Periculosidade", {"Média Pelo Valor Pago", "Percentual"}),
        listField("ftafer", "Faltas nas Férias", {"Mensagem Para Decisão", "Desconto Obrigatório"}),
        listField("emphmr", "Digitação e Display Para Cálculo de Horas",
                  {"Digitar Máquina - Display Máquina", "Digitar Máquina - Display Relógio",
                   "Digitar Relógio - Display Máquina", "Digitar Relógio - Display Relógio"}),
        amountField("empadq", "% Adiant. Quinzenal"),
        integerField("empdaq", "Dias Trab. Ad Quinzenal", 2),
        listField("empctt", "Cálculo Mensal / Dsr e Insalubridade na Admissão",
                  {"Calcular Pelo Mês", "Calcular Pelo Turno"}),
        listField("empvtr", "Vale Transporte", {"Normal", "Dias Úteis"}),
        listField("empcso", "Contribuição Social na Grrf  (10%)",
                  {"Recolher Contribuição Social Normalmente na Grrf",
                   "Empresa Com Liminar Para Não Recolhimento"}),
        listField("emprir", "Cálculo do Imposto de Renda", {"Regime de Competência", "Regime de Caixa"})
            .locked(),
        lookupField("empsin", "Sindicato Patronal   [F2]", 6).locked().numeric(),
        shownField("sinnom", " "),
        amountField("empvam", "Assistencia Médica: Titulares"),
        amountField("fdevam", "Assistencia Médica: Dependentes"),
        amountField("empvao", "Assistência Odontológica: Titulares"),
        amountField("fdevao", "Assistência Odontológica: Dependentes"),
        amountField("empceb", "Cesta Básica: Valor"),
        listField("empdcb", "Cesta Básica: Calculo do Desconto", descontoItens),
        listField("empccb", "Cesta Básica: Creditar", creditoItens),
        amountField("empcam", "Café da Manha: Valor"),
        listField("empdcm", "Café da Manha: Calculo do Desconto", descontoItens),
        listField("empccm", "Café da Manha: Creditar", creditoItens),
        amountField("empalm", "Refeição: Valor"),
        listField("empdre", "Refeição: Utilizar Tabela", {"Não Utilizar", "Utilizar Tabela"}),
        listField("empdal", "Refeição: Calculo do Desconto",
                  {"Não Descontar", "Valor Informado", "Dias Trabalhados", "Dias Úteis", "% do Salário"}),
        listField("empcrf", "Refeição: Creditar",
                  {"Não Creditar", "Valor Informado", "Dias Trabalhados", "Dias Úteis"}),
        listField("empafr", "Refeição: Faltas do Mês Anterior", {"Não Abater", "Abater as Faltas"}),
        amountField("emparm", "Arredondamento: Mensalistas"),
        amountField("emparh", "Arredondamento: Horistas"),
        amountField("empaad", "Arredondamento: Quinzenal"),
        listField("empmem", "Micro Empresa", naoSim),
        listField("empppo", "Peq. Porte", naoSim),
        lookupField("empcpg", "Cód. Gps [F2]", 4),
        lookupField("empcfp", "Código Fpas", 3).locked(),
        textField("empcte", "Cód. Terc.", 0).locked(),
        amountField("emppte", "% Terceiros").locked(),
        // The RAT again, as the amount the calculations read (the first tab chooses it from a list).
        amountField("emppat", "Alíq.  Rat").named("emppat2").locked(),
        amountField("emppfp", "% Patronal"),
        amountField("emppea", "% Pró-Labore e Autonômos"),
        amountField("emppif", "% Isenção Filantropica"),
        amountField("empvpa", "% Darf Pis"),
        // The accounting export's particular form (files/accounting): a layout shared under code 0, the fixed
        // 163-character record, or no warning about a missing layout.
        listField("empecl", "Exportação Contábil",
                  {"Normal", "Leiaute Compartilhado", "Registro Fixo", "Sem Aviso de Leiaute"}),
        amountField("empprp", "Regime Próprio de Previdência: %Patronal"),
        amountField("empsrp", "Regime Próprio de Previdência: %Segurados"),
        amountField("empsvg", "Seg. de Vida"),
        // Nothing in the establishment row keeps this choice: the list is shown but cannot be changed,
        // so that no choice is silently lost.
        listField("sindicalizacao", "Sindicalização", {"Não Sindicalizada", "Empresa Sindicalizada"})
            .locked()
            .notStored(),
    };
    return campos;
}

// Unlike those of the second tab, the birth date has no refusal text: a wrong one only produces a
// warning in avisosresponsavel and is saved as the empty date. The municipality has no length
// limit here because gravardadosresponsavel cuts it.
const RecordFields& camposresponsavel() {
    static const RecordFields campos = {
        lookupField("empras", "Nome do Responsável ", 40),
        dateField("empndr", "Data Nascimento"),
        textField("emprcp", "Cpf Responsável Sefip", 14),
        textField("empcpa", "Cpf Responsável Rais", 11),
        textField("empcrr", "Cpf Resp. Rec. Federal", 11),
        textField("cpfprop", "Cpf do Proprietário", 11),
        textField("emprpi", "Nº Pis Resnponsável", 11),
        textField("empdra", "DDD", 2, "1"),
        textField("empfra", "Fone", 9, "1"),
        textField("ddfeso", "DDD Fax", 2, "1"),
        textField("faxeso", "Fax", 9, "1"),
        textField("ddceso", "DDD Celular", 2, "1"),
        textField("fceeso", "Celular", 9, "1"),
        textField("empctc", "Contato  (Caso Empresa)", 40, "A1"),
        textField("empemr", "Email", 60),
        textField("emprsp", "Nome Extenso Para Assinaturas", 30, "A1"),
        textField("empcra", "Cargo Responsável", 20, "A1"),
        lookupField("empcer", "Cep  [F2]", 8),
        textField("empere", "Endereço", 40, "A1"),
        textField("empnre", "Nº", 9, "1"),
        textField("empbre", "Bairro", 19, "A1"),
        lookupField("empcmr", "Municipio (Ibge)", 7).locked(),
        textField("empcre", "Municipio", 0).locked(),
        textField("empufr", "UF", 0).locked(),
    };
    return campos;
}

// Deleted rows (ativo 9) and those with empafp other than 1 stay out. The picker shows empcgm, but
// its search goes by empnom and empcgc, so empcgc has to be selected as well.
QString sqllistaestabelecimentos() {
    return "select empreg, empcod, empcgc, empnom, empcgm "
           "from emp "
           "where empreg=:emp and ativo=1 and empafp=1 order by empnom ";
}

// Left joins keep the establishment's row even when a code has no match in its table; the
// description is then null. The union is looked up by establishment and code together (sinemp and
// sincod), and natjurid comes from the employer's row, not from emp. There is no test on ativo, so
// a deleted establishment can still be read by its code.
QString sqldadosdaempresa() {
    return "select e.*, l.descricao as nomeemplog, s.sinnom, c.cc0nom, p.cnanom, "
           "a.emppcc as emppccempregador, a.natjurid, n.descricao as natureza "
           "from emp e "
           "left join empreg a on (a.codigo=:emp) "
           "left join lograd l on (l.codigo=e.emplog) "
           "left join sin s on (s.sinemp=e.empcod and s.sincod=e.empsin) "
           "left join cc0 c on (c.cc0cod=e.emppcc) "
           "left join cna p on (p.cnacod=e.empcnf) "
           "left join nju n on (n.codigo=natjurid) "
           "where empreg=:emp and empcod=:cod ";
}

void abrirdadosdaempresa(Dataset& dados, int empregador, int estabelecimento) {
    // The text is set only when the dataset holds another statement; going from one establishment
    // to the next merely changes the two parameters. A pair that does not exist leaves the opened
    // dataset empty.
    if (dados.sql().text() != sqldadosdaempresa()) dados.setSql(sqldadosdaempresa());
    dados.setParam("emp", empregador);
    dados.setParam("cod", estabelecimento);
    dados.open();
}

// Keeps digits only, at most the first 14, so "12.345.678/0001-95" becomes "12345678000195" and a
// fifteenth digit is dropped.
QString numerodainscricao(const QString& texto) {
    QString digitos;
    // isDigit also accepts the digits of other scripts; the limit of 128 leaves only 0 to 9.
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    return digitos.left(14);
}

// Suggests the number of a new establishment from its employer's. For type 0 only the first eight
// digits are kept, the root that the establishments of one Cnpj share: "12345678000195" gives
// "12345678". Other types get the whole number.
QString inscricaoinicial(int tipoEmpregador, const QString& inscricaoEmpregador) {
    const QString n = numerodainscricao(inscricaoEmpregador);
    return tipoEmpregador == 0 ? n.left(8) : n;
}

// Searches all employers, not just the current one, which is why the result carries the employer's
// code too. Deleted establishments do not count, and if several rows match, the first one read is
// returned. The number is only trimmed, so it has to come in the stored form, digits without
// separators, as numerodainscricao gives it.
std::optional<InscricaoEncontrada> localizarinscricao(Connection& conexao, const QString& numero) {
    Dataset q(conexao);
    q.setSql("select empreg, empcod "
             "from emp "
             "where empcgc=:nrinsc and ativo=:ativo ");
    q.setParam("nrinsc", numero.trimmed());
    q.setParam("ativo", 1);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return InscricaoEncontrada{int(q.field("empreg").asInteger()), int(q.field("empcod").asInteger())};
}

// Text that cannot be read as an amount counts as 1. limitarfap is applied last, so typed values
// and the default pass through the same bounds.
Money fapdoestabelecimento(const QString& texto) {
    return limitarfap(Money::parseTyped(texto, true).value_or(Money::fromInt(1)));
}

// Collects every problem instead of stopping at the first, each with the name of the field it
// concerns. The registration number adds at most one refusal, since its tests form a single chain
// that begins with the empty case.
Refusals verificarestabelecimento(const DadosEstabelecimento& d) {
    Refusals r;
    const QString numero = d.empcgc.trimmed();
    // Any establishment needs its number: the validator would let an empty one through.
    if (numero.isEmpty())
        r.append(Refusal{"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento", "empcgc"});
    else if (d.emptip == InscricaoCno) {
        // This number is passed on without semseparadores, unlike the Cnpj below, so it must
        // already be bare digits, as estabelecimentodigitado delivers it.
        if (!validarcei(numero)) r.append(Refusal{"Cei Incorreto", "empcgc"});
    } else if (d.emptip == InscricaoCnpj) {
        if (!validarcnpj(semseparadores(numero))) r.append(Refusal{"Cnpj ou Caepf Incorreto", "empcgc"});
    } else if (!cpfvalido(numero)) {
        // Reached by every type other than Cno and Cnpj. cpfvalido lets an empty number through,
        // but the first test of the chain has already dealt with that case.
        r.append(Refusal{"Cnpj ou Caepf Incorreto", "empcgc"});
    }
    if (d.empnom.trimmed().isEmpty()) r.append(Refusal{"Nome ou Razão Social é Obrigatório", "empnom"});
    if (d.empcnf.trimmed().isEmpty()) r.append(Refusal{"Cnae Preponderante é Obrigatório", "empcnf"});
    // Each of these two choices is required for one type of registration only; position 0 is the
    // blank item. A Cnpj establishment may leave both blank.
    if (d.emptip == InscricaoCaepf && d.tpcaepf == 0) r.append(Refusal{"Informe o Tipo de CAEPF", "tpcaepf"});
    if (d.emptip == InscricaoCno && d.indsubstpatrobra == 0)
        r.append(Refusal{"Informe o Tipo de Contribuíção Patronal de Obra", "indsubstpatrobra"});
    return r;
}

// Turns the form's texts into the typed record, reducing both registration numbers to digits and
// bringing the FAP within its bounds on the way. The employer (empreg) and the month (empmes) are
// not on the tab: the caller has to fill them in before gravarestabelecimento, which binds both.
DadosEstabelecimento estabelecimentodigitado(const RecordValues& v) {
    DadosEstabelecimento d;
    d.empcod = v.integer("empcod");
    d.empcgc = numerodainscricao(v.raw("empcgc"));
    d.empnom = v.text("empnom");
    d.emptip = v.integer("emptip");
    d.empcnf = v.text("empcnf");
    d.emppat = v.integer("emppat");
    d.empfap = fapdoestabelecimento(v.raw("empfap"));
    d.ratnrproc = v.text("ratnrproc");
    d.fapnrproc = v.text("fapnrproc");
    d.tpcaepf = v.integer("tpcaepf");
    d.indsubstpatrobra = v.integer("indsubstpatrobra");
    d.regpt = v.integer("regpt");
    d.contapr = v.integer("contapr");
    d.eenrinsc = numerodainscricao(v.raw("eenrinsc"));
    d.contented = v.integer("contented");
    d.aprnrprocjud = v.text("aprnrprocjud");
    d.contpcd = v.integer("contpcd");
    d.pcdnrprocjud = v.text("pcdnrprocjud");
    d.empnat = v.raw("empnat");
    d.empics = v.integer("empics");
    return d;
}

// The way back from estabelecimentodigitado, so that an insert can use the same bindRecord as
// other records. A field missing here would not reach the insert with its typed value. empreg and
// empmes are left out because gravarestabelecimento binds them directly.
RecordValues valoresdoestabelecimento(const DadosEstabelecimento& d) {
    RecordValues v;
    auto n = [](int x) { return QString::number(x); };
    v.set("empcod", n(d.empcod));
    v.set("empcgc", d.empcgc);
    v.set("emptip", n(d.emptip));
    v.set("empnom", d.empnom);
    v.set("empcnf", d.empcnf);
    v.set("emppat", n(d.emppat));
    v.setAmount("empfap", d.empfap);
    v.set("ratnrproc", d.ratnrproc);
    v.set("fapnrproc", d.fapnrproc);
    v.set("tpcaepf", n(d.tpcaepf));
    v.set("indsubstpatrobra", n(d.indsubstpatrobra));
    v.set("regpt", n(d.regpt));
    v.set("contapr", n(d.contapr));
    v.set("eenrinsc", d.eenrinsc);
    v.set("contented", n(d.contented));
    v.set("aprnrprocjud", d.aprnrprocjud);
    v.set("contpcd", n(d.contpcd));
    v.set("pcdnrprocjud", d.pcdnrprocjud);
    v.set("empnat", d.empnat);
    v.set("empics", n(d.empics));
    return v;
}

namespace {
// The parameters of the first tab's columns that are not stored as typed: the number as digits, the
// FAP within its bounds and the RAT's list position as the amount the column keeps.
void bindinscricaoefap(Dataset& q, const RecordValues& digitado) {
    // Repeats the normalisation of estabelecimentodigitado because the update overload receives
    // the form's values directly, without passing through DadosEstabelecimento.
    q.setParam("empcgc", numerodainscricao(digitado.text("empcgc")));
    q.setParam("empfap", fapdoestabelecimento(digitado.raw("empfap")));
    q.setParam("emppat", Money::fromInt(digitado.integer("emppat")));
}
} // namespace

// Saves the first tab from a typed record and returns the establishment's code, which for a new
// one the caller cannot know beforehand.
int gravarestabelecimento(Connection& conexao, const DadosEstabelecimento& d) {
    const RecordValues digitado = valoresdoestabelecimento(d);
    return runWrite(conexao, [&] {
        // Code 0 marks a new establishment and takes the next value of the generator; any other
        // code is kept as it is.
        const int codigo = d.empcod == 0 ? nextCode(conexao, "GEN_EMPCOD_ID") : d.empcod;
        Dataset q(conexao);
        // "update or " in front of the generated insert makes Firebird's "update or insert", whose
        // matching clause decides between the two. The extra names are columns that the field
        // table does not supply for storing, which is why each of them is bound by hand below.
        q.setSql("update or " +
                 sqlInsert("emp", camposestabelecimento(),
                           {"empreg", "empcod", "empnat", "ativo", "empafp", "empmes"}) +
                 "matching (empreg, empcod, empcgc) returning (empcod) ");
        bindRecord(q, camposestabelecimento(), digitado);
        // Has to follow bindRecord: these three values replace the ones it bound from the same
        // fields.
        bindinscricaoefap(q, digitado);
        q.setParam("empreg", d.empreg);
        q.setParam("empcod", codigo);
        q.setParam("empnat", d.empnat);
        // ativo and empafp both at 1 are what sqllistaestabelecimentos and primeiroestabelecimento
        // ask for; without them the new row would not appear in the picker.
        q.setParam("ativo", 1);
        q.setParam("empafp", 1);
        q.setParam("empmes", d.empmes);
        q.exec();
        // The returning clause makes the code available in the dataset after exec.
        return int(q.field("empcod").asInteger());
    });
}

// Saves the first tab of an establishment that already exists. lido is the row as it was read,
// handed to updateRecord along with the typed values so that a change made by another user in
// between can be noticed.
void gravarestabelecimento(Connection& conexao, int empregador, int estabelecimento, const QDate& mes,
                           const LoadedRecord& lido, const RecordValues& digitado) {
    runWrite(conexao, [&] {
        // A row removed meanwhile (ativo 9) is not brought back: the save is refused.
        updateRecord(conexao, "emp", camposestabelecimento(), "empreg=:empreg and empcod=:empcod and ativo=1",
                     lido, digitado,
                     [&](Dataset& q) {
                         // Gives the number, the FAP and the RAT the same treatment as in the
                         // insert, so that both ways of saving store them alike.
                         bindinscricaoefap(q, digitado);
                         q.setParam("empmes", mes);
                         q.setParam("empreg", empregador);
                         q.setParam("empcod", estabelecimento);
                     },
                     {"empmes=:empmes"});
    });
}

// Changes the record in place and must run before gravarcalculo, which reads empsim from it. With
// code 2003, empsim becomes "1" and the four percentages become zero, whatever was typed. With
// another code only empsim changes, to "0": percentages zeroed earlier are not restored.
void aplicarcodigogps(RecordValues& d) {
    const bool simples = d.text("empcpg") == "2003";
    d.set("empsim", simples ? "1" : "0");
    if (simples)
        for (const char* c : {"emppte", "emppat2", "emppfp", "empvpa"})
            d.setAmount(c, Money(), ",0.00");
}

// inscricao and planocentro come as arguments because the number and the cost centre are not
// fields of this tab. As in the first tab, all problems are collected and returned together.
Refusals verificarcalculo(const RecordValues& d, const QString& inscricao, int planocentro) {
    Refusals r;
    if (inscricao.trimmed().isEmpty())
        r.append(Refusal{"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento", "empcgc"});
    // A date that does not exist would otherwise fail inside the statement; an amount that is no
    // number would be stored as nothing.
    r << checkTyped(camposcalculo(), d);
    if (d.text("empmun").isEmpty()) r.append(Refusal{"Código do Municipio no Ibge é Obrigatório", "empmun"});
    // The cost centre has no field on this tab, so the refusal names empmun as its field.
    if (planocentro < 1) r.append(Refusal{"Centro de Custos Vinculado é Obrigatório", "empmun"});
    if (d.integer("empsin") < 1) r.append(Refusal{"Sindicato Patronal é Obrigatório", "empsin"});
    if (d.text("empcpg").isEmpty()) r.append(Refusal{"Código Gps é Obrigatório", "empcpg"});
    if (d.text("empcfp").isEmpty()) r.append(Refusal{"Código Fpas é Obrigatório", "empcfp"});
    return r;
}

// Besides the fields of the tab, the record must carry empsim, set by aplicarcodigogps, and
// emptip, which belongs to the first tab; both are written by the extra assignments at the end of
// the call.
void gravarcalculo(Connection& conexao, int empregador, int estabelecimento, const LoadedRecord& lido,
                   const RecordValues& d) {
    runWrite(conexao, [&] {
        updateRecord(conexao, "emp", camposcalculo(), "empreg=:empreg and empcod=:empcod", lido, d,
                     [&](Dataset& q) {
                         q.setParam("empsim", d.integer("empsim"));
                         q.setParam("emptip", d.integer("emptip"));
                         // The extra assignment "empnuf=:empest" reads this same parameter, so
                         // empnuf always receives the state shown in the tab.
                         q.setParam("empest", d.text("empest"));
                         q.setParam("empreg", empregador);
                         q.setParam("empcod", estabelecimento);
                     },
                     {"empsim=:empsim", "emptip=:emptip", "empnuf=:empest"});
    });
}

// An empty address is accepted, since the field is optional. Otherwise the whole text must fit:
// the domain needs at least one dot and has to end in two or more letters, so a domain "b.co"
// passes while "b" and "b.c" do not.
bool emailvalido(const QString& email) {
    const QString e = email.trimmed();
    if (e.isEmpty()) return true;
    static const QRegularExpression formato(
        R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)");
    return formato.match(e).hasMatch();
}

// Returns warnings, not reasons to stop: gravardadosresponsavel copes with a missing or wrong
// birth date by itself. Empty documents and an empty e-mail address raise no warning, but an empty
// birth date does.
Refusals avisosresponsavel(const RecordValues& d) {
    Refusals r;
    const auto nascimento = datadocampo(d.raw("empndr"));
    // The last test catches the empty date that a previous save may have stored, so the warning
    // comes back until a real date is given.
    if (!nascimento || !nascimento->isValid() || *nascimento == QDate(1899, 12, 30))
        r.append(Refusal{"Data de Nascimento do Responsável Obrigatória ou Incorreta", "empndr"});
    if (!cpfvalido(d.text("emprcp"))) r.append(Refusal{"Cpf do Responsável é Incorreto", "emprcp"});
    if (!cpfvalido(d.text("empcpa"))) r.append(Refusal{"Cpf do Responsável pela Rais é Incorreto", "empcpa"});
    if (!cpfvalido(d.text("empcrr")))
        r.append(Refusal{"Cpf do Responsável Junto a Receita Federal é Incorreto", "empcrr"});
    if (!cpfvalido(d.text("cpfprop")))
        r.append(Refusal{"Cpf do Proprietário Junto a Receita Federal é Incorreto", "cpfprop"});
    if (!pisvalido(d.text("emprpi"))) r.append(Refusal{"Pis do Responsável é Incorreto", "emprpi"});
    if (!emailvalido(d.text("empemr"))) r.append(Refusal{"Email Responsável é Incorreto", "empemr"});
    return r;
}

// For callers that hold no previously read row; an empty LoadedRecord takes its place.
void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento, const RecordValues& d) {
    gravardadosresponsavel(conexao, empregador, estabelecimento, LoadedRecord(), d);
}

void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento, const LoadedRecord& lido,
                            const RecordValues& d) {
    runWrite(conexao, [&] {
        updateRecord(conexao, "emp", camposresponsavel(), "empreg=:empreg and empcod=:empcod", lido, d,
                     [&](Dataset& q) {
                         // The municipality is stored cut to its column (a blank that ends the cut
                         // stays), the e-mail address in lower case.
                         q.setParam("empcre", d.text("empcre").left(20));
                         q.setParam("empemr", d.text("empemr").toLower());
                         // The birth date is stored as the empty date when missing or wrong (the tab
                         // only warns), and an empty house number as nothing rather than failing the
                         // save.
                         q.setParam("empndr", dataouvazia(d.raw("empndr")));
                         // toInt reports failure through numero, which tells a typed 0 from text
                         // that is no number: "120" is stored as 120 and "0" as 0, while "" and
                         // "12A" are stored as null.
                         bool numero = false;
                         const int nre = d.text("empnre").toInt(&numero);
                         q.setParam("empnre", numero ? QVariant(nre) : QVariant());
                         q.setParam("empreg", empregador);
                         q.setParam("empcod", estabelecimento);
                     });
    });
}

// Looks at the name alone, in upper or lower case; conteudojpeg examines the bytes.
bool extensaojpeg(const QString& arquivo) {
    const QString a = arquivo.trimmed().toUpper();
    return a.endsWith(".JPG") || a.endsWith(".JPEG");
}

bool conteudojpeg(const QByteArray& bytes) {
    // The size is tested first because the next tests read bytes 0 to 2. The casts matter where
    // char is signed: 0xFF would be read as -1 and never equal the constant.
    if (bytes.size() <= 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || uchar(bytes[2]) != 0xFF)
        return false;
    // The header alone is no picture: the reports and the panels decode it as a JPEG.
    QImage imagem;
    return imagem.loadFromData(bytes, "JPEG") && !imagem.isNull();
}

// Keeps one picture per establishment code: matching on imgcod replaces the existing picture or
// inserts the first one. The bytes are stored as given, so conteudojpeg has to be asked before the
// call.
void gravarlogotipo(Connection& conexao, int estabelecimento, const QByteArray& imagem) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update or insert into img (imgcod, imagem) values (:cod, :img) "
                 "matching (imgcod) ");
        q.setParam("cod", estabelecimento);
        q.setParam("img", QVariant(imagem));
        q.exec();
    });
}

// Marks the row with ativo 9 and leaves it in the table. From then on the picker's list,
// localizarinscricao and primeiroestabelecimento pass over it, and the first tab's update no
// longer finds it.
void excluirestabelecimento(Connection& conexao, int empregador, int estabelecimento) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set ativo=:afp where empreg=:cod and empcod=:emp ");
        q.setParam("afp", 9);
        // Mind the parameter names: here :cod is the employer and :emp the establishment, the
        // opposite of sqldadosdaempresa.
        q.setParam("cod", empregador);
        q.setParam("emp", estabelecimento);
        q.exec();
    });
}

int primeiroestabelecimento(Connection& conexao, int empregador) {
    Dataset q(conexao);
    // Only an establishment in use may become current.
    q.setSql("select first 1 empcod from emp where empreg=:cod and ativo=1 and empafp=1 ");
    // The query has no order by, so which establishment comes first is up to the database.
    q.setParam("cod", empregador);
    q.open();
    // 0 means that the employer has no establishment in use; inserirClick tests for it before
    // changing the current one.
    return q.isEmpty() ? 0 : int(q.field("empcod").asInteger());
}
