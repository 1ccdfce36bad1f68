/*
 * Moves pay items between the rows of pro, the fields of the incidence editor and the save. One
 * table of columns (colunasdaverba) and one list of switches (todasaschaves) drive the reading,
 * the SQL and its binding, so the three stay in step. An item travels as a Verba: it comes from
 * lerverba or novaverba, passes through the fields by valoresdaverba and lervalores, and ends in
 * gravarverba. A new item must go through numerarverba before the write, because gravarverba
 * stores procod as it finds it. Rows of employer 0 are the template from which new codes are
 * counted.
 */
#include "registries/payitems/pay_items.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <variant>

int operacaoverba = 0;
int verbainserida = 0;

namespace {

// Both ends belong to the range: entre(3000, 2001, 3000) is true.
bool entre(int codigo, int minimo, int maximo) {
    return codigo >= minimo && codigo <= maximo;
}

bool umde(int codigo, std::initializer_list<int> codigos) {
    for (int c : codigos)
        if (c == codigo) return true;
    return false;
}

// A column that has no entry in the map counts as off. conferirverba uses the count to allow one
// occurrence per tax.
int marcados(const Verba& v, const QStringList& colunas) {
    int n = 0;
    for (const QString& c : colunas)
        if (v.chave(c)) ++n;
    return n;
}

// Turns off the given columns only and leaves the rest of the item as it was. Each gets an
// explicit false entry instead of being removed from the map.
void limpar(Verba& v, const QStringList& colunas) {
    for (const QString& c : colunas)
        v.marcar(c, false);
}

// The columns of pro that the editor shows and writes besides the switches (todasaschaves), each with its
// field and the member of Verba that holds it: the one table from which the editor's fields are built,
// an item is read from a row or from the fields, and the statements of its save are written and bound
// (each parameter named after its column).
using MembroDaVerba = std::variant<QString Verba::*, Money Verba::*, int Verba::*>;
// The type of the member pointer picks the branch in the visitors below: text, amount, or whole
// number for everything else. A member of a fourth type needs its own branch in each of them.
struct ColunaDaVerba {
    RecordField campo;
    MembroDaVerba membro;
};

const QList<ColunaDaVerba>& colunasdaverba() {
    // A line added here reaches the fields, both readers, the insert and the update at once, so
    // its column must exist in pro. Where named() is given, the field goes by another name than
    // its column: proval is shown in pro_val. Code that talks to the database uses the column,
    // code that talks to the form uses widgetName().
    static const QList<ColunaDaVerba> colunas = {
        {textField("pronom", "Descrição da Verba", 30).named("pro_nom"), &Verba::pronom},
        {amountField("propct", "Percentual").formatted(",0.0000").named("pro_pct"), &Verba::propct},
        {amountField("proval", "Valor Unitário").formatted(",0.0000").named("pro_val"), &Verba::proval},
        {listField("tprubr", "tipo de Rubrica  (ESocial)",
                   {"VENCIMENTO, PROVENTO OU PENSÃO", "DESCONTO", "INFORMATIVA", "INFORMATIVA DEDUTORA"}),
         &Verba::tprubr},
        {integerField("codeso", "Natureza da Rubrica (Esocial)", 6), &Verba::codeso},
        {lookupField("npjiap", "Nº Processo Contribuição Previdenciária", 0).locked(), &Verba::npjiap},
        {lookupField("npjirf", "Nº Processo Imposto de Renda", 0).locked(), &Verba::npjirf},
        {lookupField("npjfgt", "Nº Processo Fgts", 0).locked(), &Verba::npjfgt},
        {lookupField("npjcsi", "Nº Processo Contribuição Sindical", 0).locked(), &Verba::npjcsi},
        {lookupField("codinccp", "Código de incidência tributária da rubrica para a Previdência Social", 0)
             .locked()
             .numeric(),
         &Verba::codinccp},
        {lookupField("codincirrf", "Código de incidência tributária da rubrica para o IRRF", 0).locked().numeric(),
         &Verba::codincirrf},
        {lookupField("codincfgts", "Código de incidência da rubrica para o FGTS", 0).locked().numeric(),
         &Verba::codincfgts},
        {lookupField("codincsind", "Código de incidência tributária da rubrica para a Contribuição Sindical Laboral",
                     0)
             .locked()
             .numeric(),
         &Verba::codincsind},
        {lookupField("repdsr", "Indicar se a rubrica repercute no cálculo do Descanso Semanal Remunerado", 0)
             .locked()
             .numeric(),
         &Verba::repdsr},
        {lookupField("rep13", "Indicar se a rubrica repercute no cálculo do 13º Salário", 0).locked().numeric(),
         &Verba::rep13},
        {lookupField("repferias", "Indicar se a rubrica repercute no cálculo das Férias", 0).locked().numeric(),
         &Verba::repferias},
        {lookupField("repaviso", "Indicar se a rubrica repercute no cálculo do Aviso Prévio", 0).locked().numeric(),
         &Verba::repaviso},
        {textField("observacao", "Observações", 100), &Verba::observacao},
        {amountField("propft", "Fatura de Tomadores (%)").named("vpropft"), &Verba::propft},
        {listField("procdc", "Informe de Rendimentos",
                   {"NÃO ACUMULAR", "EM SALÁRIOS", "PENSÃO DE ALIMENTOS", "ASSISTÊNCIA MÉDICA", "IMPOSTO DE RENDA",
                    "PREVIDÊNCIA PRIVADA", "INDENIZAÇÃO TRCT", "DIÁRIAS/AJUDA DE CUSTO", "DECIMO TERCEIRO SALÁRIO",
                    "CONT. PREVIDENCIÁRIA OFICIAL", "FÉRIAS", "ABONO DE FÉRIAS", "PLR", "IMPOSTO DE RENDA PLR"})
             .named("vprocdc"),
         &Verba::procdc},
        {listField("prodec", "Média Férias / 13º / Av. Prévio",
                   {"NÃO", "ACUMULAR EM HORAS", "ACUMULAR EM VALOR", "REPETIR ÚLTIMO VALOR"})
             .named("vprodec"),
         &Verba::prodec},
        {listField("prodig", "Digitação",
                   {"QUALQUER TIPO", "EM VALOR", "EM HORAS", "EM DIAS OU QUANTIDADE", "EM PERCENTUAL"})
             .named("vprodig"),
         &Verba::prodig},
    };
    return colunas;
}

// Every column the save writes, in the order of its statements.
QStringList colunasgravadas() {
    QStringList c;
    for (const ColunaDaVerba& coluna : colunasdaverba())
        c << coluna.campo.column;
    return c + todasaschaves();
}

// Binds what colunasgravadas lists, plus procod. empreg, and proscm for an insert, are left to the
// caller; this lets gravarverba run one bound statement for two employers by changing empreg
// alone.
void ligarverba(Dataset& q, const Verba& v) {
    for (const ColunaDaVerba& c : colunasdaverba())
        std::visit([&](auto membro) { q.setParam(c.campo.column, v.*membro); }, c.membro);
    // Switches are stored as 1 or 0, the form lerverba reads back.
    for (const QString& c : todasaschaves())
        q.setParam(c, v.chave(c) ? 1 : 0);
    q.setParam("procod", v.procod);
}

// The set list holds only the editor's own columns, so an alteration leaves proscm, ativo and
// enviado as they are in the row.
QString sqlalteracao() {
    QStringList s;
    for (const QString& c : colunasgravadas())
        s << c + "=:" + c;
    return "update pro set " + s.join(", ") + " where empreg=:empreg and procod=:procod ";
}

// Names and parameters come from the same list, so the two halves of the statement cannot fall out
// of step. Columns of pro outside it, such as ativo, get what the table gives by default.
QString sqlinclusao() {
    const QStringList colunas = QStringList{"empreg", "procod", "proscm"} + colunasgravadas();
    QStringList valores;
    for (const QString& c : colunas)
        valores << ":" + c;
    return "insert into pro (" + colunas.join(", ") + ") values (" + valores.join(", ") + ")";
}

// Takes out blanks inside the text too, "12 345" becoming "12345". Only the space character goes;
// a tab stays.
QString semespacos(QString texto) {
    texto.remove(' ');
    return texto;
}

} // namespace

// ---- list ------------------------------------------------------------------------------------------

QStringList sqlproventos() {
    // The joins to epro take the same table eight times, once per tributo, in the order of the
    // editor's code fields: 1 is codinccp, 5 is repdsr, 8 is repaviso. They are left joins, so an
    // item without a nature or with an unknown code still appears, with null descriptions.
    return {"select p.*, ",
            "case when codeso=0 then '' else codeso end as cod_eso, ",
            "case when enviado=1 then ascii_char (128) else '' end as jafoi, ",
            "a.nome as nomeso, a.descricao, ",
            "b.descricao as ncodinccp, ",
            "c.descricao as ncodincirrf, ",
            "d.descricao as ncodincfgts, ",
            "e.descricao as ncodincsind, ",
            "f.descricao as nrepdsr, ",
            "g.descricao as nrep13, ",
            "h.descricao as nrepferias, ",
            "i.descricao as nrepaviso ",
            "from pro p ",
            "left join proeso a on (a.codigo=p.codeso) ",
            "left join epro b on (b.tributo=1 and b.codigo=p.codinccp) ",
            "left join epro c on (c.tributo=2 and c.codigo=p.codincirrf) ",
            "left join epro d on (d.tributo=3 and d.codigo=p.codincfgts) ",
            "left join epro e on (e.tributo=4 and e.codigo=p.codincsind) ",
            "left join epro f on (f.tributo=5 and f.codigo=p.repdsr) ",
            "left join epro g on (g.tributo=6 and g.codigo=p.rep13) ",
            "left join epro h on (h.tributo=7 and h.codigo=p.repferias) ",
            "left join epro i on (i.tributo=8 and i.codigo=p.repaviso) ",
            "where empreg=:emp and ativo=1 order by procod "};
}

void abrirproventos(Dataset& proventos, int empregador) {
    // The text is built by adding lines, so a dataset opened before must lose its old statement
    // first, or the new one would be appended to it.
    proventos.sql().clear();
    for (const QString& linha : sqlproventos())
        proventos.sql().add(linha);
    proventos.setParam("emp", empregador);
    proventos.setKeyFields("empreg,procod");
    proventos.setDisplayFormat("procod", "0000");
    proventos.open();
}

// ---- registry commands -----------------------------------------------------------------------------

AcessoIncidencias acessoincidencias(int codigo) {
    // Items 31 and 32 must be tested before the range, since both are below 9003 and would
    // otherwise simply open. At the border, 9002 opens and 9003 is internal.
    if (codigo == 31) return AcessoIncidencias::AvisarEAbrir;
    if (codigo == 32) return AcessoIncidencias::SomenteSequencia;
    if (codigo < 9003) return AcessoIncidencias::Abrir;
    return AcessoIncidencias::Interna;
}

bool permiteinativacao(int codigo) {
    return entre(codigo, 2001, 2999) || entre(codigo, 7001, 7999);
}

int inativarverba(Connection& conexao, int empregador, int codigo) {
    WriteTransaction t(conexao);
    Dataset q(conexao);
    q.sql().add("update pro set ativo=:ativo where empreg=:empreg and ");
    // The same parameter decides which rows are hit. Code 2005 takes 2005 and 3005; code 7005
    // fails the range test and takes 7005 alone.
    q.sql().add("  iif (:procod>=2001 and :procod<=3000, procod=:procod or procod=:procod+1000, "
                "procod=:procod) ");
    // The row stays in the table. It leaves the list because sqlproventos asks for ativo=1.
    q.setParam("ativo", 9);
    q.setParam("empreg", empregador);
    q.setParam("procod", codigo);
    const int linhas = q.exec();
    t.commit();
    return linhas;
}

void vincularnatureza(Connection& conexao, int empregador, int codigo, int natureza) {
    WriteTransaction t(conexao);
    Dataset q(conexao);
    // Only codeso is written, directly and without the corrections of gravarverba, so the switches
    // of the item stay untouched.
    q.sql().add("update pro set codeso=:codeso ");
    q.sql().add("  where empreg=:empreg and procod=:procod ");
    q.setParam("codeso", natureza);
    q.setParam("empreg", empregador);
    q.setParam("procod", codigo);
    q.exec();
    t.commit();
}

// ---- the incidence editor's data -------------------------------------------------------------------

const QStringList& chavesdalista(int lista) {
    // The order matters beyond display: gravarverba takes the first five columns of list 5 by
    // position. A column put before profat would change what an illustrative item loses.
    static const QStringList listas[5] = {
        {"proiap", "proidt", "proidr"},
        {"profgt", "profpp", "profdt", "profdr", "profdi", "profap"},
        {"proirf", "proird", "prordr", "proife", "proifi"},
        {"prosal", "prosfa", "prodsr", "prodsc", "prohat", "proper", "provtr", "probhe", "proban", "probin",
         "probcs", "procfd", "promsi", "propen", "provad", "proptl"},
        {"proanu", "probie", "protri", "proqui", "profat", "proesp", "procsp", "prorai", "profav"},
    };
    static const QStringList nenhuma;
    // A number outside 1 to 5 gives an empty list, so callers can loop over the result or clear
    // with it without checking first.
    return lista >= 1 && lista <= 5 ? listas[lista - 1] : nenhuma;
}

const QStringList& todasaschaves() {
    // Built on the first call and kept, so the reference handed out stays valid for the whole run.
    static const QStringList todas = [] {
        QStringList t;
        for (int i = 1; i <= 5; ++i)
            t += chavesdalista(i);
        return t;
    }();
    return todas;
}

Verba novaverba(bool credito) {
    Verba v;
    // The code is a placeholder just below the user range, and numerarverba recognises a new item
    // by exactly these two values.
    v.procod = credito ? 2000 : 7000;
    v.propct = Money::fromInt(100);
    // Gives every switch an entry before the defaults of an earning are set on top.
    for (const QString& c : todasaschaves())
        v.marcar(c, false);
    if (credito) {
        v.marcar("proiap");
        v.marcar("profgt");
        v.marcar("proirf");
        v.marcar("prorai");
        v.procdc = 1;
    }
    v.prodec = 0;
    v.prodig = 1;
    return v;
}

const RecordFields& camposdaverba() {
    static const RecordFields campos = [] {
        RecordFields c;
        for (const ColunaDaVerba& coluna : colunasdaverba())
            c << coluna.campo;
        return c;
    }();
    return campos;
}

const RecordFields& camposgravadosdaverba() {
    static const RecordFields campos = [] {
        // Starts from a copy, so the switches do not slip into camposdaverba, from which the form
        // builds its fields.
        RecordFields c = camposdaverba();
        for (const QString& chave : todasaschaves())
            c << integerField(chave, chave, 1);
        return c;
    }();
    return campos;
}

RecordValues valoresgravados(const Verba& v) {
    // The values go by widget name and the switches by column, the names camposgravadosdaverba
    // carries for them.
    RecordValues valores = valoresdaverba(v);
    for (const QString& chave : todasaschaves())
        valores.set(chave, v.chave(chave) ? "1" : "0");
    return valores;
}

// Reads with the same field table that gravarverba later passes to updateRecord, so the row as
// read and the values to write are described alike. There is no filter on ativo, so an inactive
// item is found too.
LoadedRecord lerregistrodaverba(Connection& conexao, int empregador, int codigo) {
    Dataset q(conexao);
    q.setSql("select * from pro where empreg=:empreg and procod=:procod ");
    q.setParam("empreg", empregador);
    q.setParam("procod", codigo);
    q.open();
    return loadedRecord(camposgravadosdaverba(), q);
}

RecordValues valoresdaverba(const Verba& v) {
    RecordValues valores;
    for (const ColunaDaVerba& c : colunasdaverba()) {
        // The name of the field, not of the column: propct is handed over as pro_pct.
        const QString nome = c.campo.widgetName();
        std::visit(
            [&](auto membro) {
                const auto& valor = v.*membro;
                using Tipo = std::decay_t<decltype(valor)>;
                if constexpr (std::is_same_v<Tipo, QString>)
                    valores.set(nome, valor);
                else if constexpr (std::is_same_v<Tipo, Money>)
                    valores.set(nome, valor.format(c.campo.format));
                else // a code look-up shows nothing for no code
                    valores.set(nome, c.campo.numericKey && valor == 0 ? QString() : QString::number(valor));
            },
            c.membro);
    }
    return valores;
}

// Whole numbers below zero are stored as 0, so a field that answers -1 puts 0 into the item. The
// code and the switches do not come from this table, so the caller sets them separately.
void lervalores(Verba& v, const RecordValues& valores) {
    for (const ColunaDaVerba& c : colunasdaverba()) {
        const QString nome = c.campo.widgetName();
        std::visit(
            [&](auto membro) {
                auto& valor = v.*membro;
                using Tipo = std::decay_t<decltype(valor)>;
                if constexpr (std::is_same_v<Tipo, QString>)
                    valor = valores.text(nome);
                else if constexpr (std::is_same_v<Tipo, Money>)
                    valor = valores.amount(nome);
                else
                    valor = std::max(0, valores.integer(nome));
            },
            c.membro);
    }
}

// Reads by column name, unlike lervalores, which goes by field name. The dataset must stand on the
// wanted row.
Verba lerverba(const Dataset& q) {
    Verba v;
    v.procod = int(q.field("procod").asInteger());
    for (const ColunaDaVerba& c : colunasdaverba()) {
        const Field f = q.field(c.campo.column);
        std::visit(
            [&](auto membro) {
                using Tipo = std::remove_reference_t<decltype(v.*membro)>;
                if constexpr (std::is_same_v<Tipo, QString>)
                    v.*membro = f.asString();
                else if constexpr (std::is_same_v<Tipo, Money>)
                    v.*membro = f.asMoney();
                else
                    v.*membro = int(f.asInteger());
            },
            c.membro);
    }
    // Only the value 1 means on; any other number in the column reads as off.
    for (const QString& c : todasaschaves())
        v.marcar(c, q.field(c).asInteger() == 1);
    return v;
}

// With prodec at 0 there are no averages to confirm, so even item 63 raises no question.
bool perguntarmedias(int codigo, const Verba& v) {
    return codigo == 63 && v.prodec > 0;
}

// The rules are independent and add up, since several can match one code. Item 5026 loses proesp
// by its range, then all of list 2, then propen, which goes for every item. As nothing is ever
// turned on, running it twice gives the same result.
void ajustarincidencias(int codigo, Verba& v, bool mediasconfirmadas) {
    if (codigo <= 2000 && !umde(codigo, {9, 11, 37})) v.marcar("proesp", false);
    if (entre(codigo, 4001, 5026)) v.marcar("proesp", false);
    if (codigo <= 3) limpar(v, {"prosal", "probhe"});
    if (codigo == 99) v.marcar("prosfa", false);
    if (codigo == 7) v.marcar("probin", false);
    if (codigo == 8) limpar(v, {"proper", "probin"});
    if (codigo == 14) v.marcar("proanu", false);
    if (codigo == 15) v.marcar("probie", false);
    if (codigo == 16) v.marcar("protri", false);
    if (codigo == 17) v.marcar("proqui", false);
    if (codigo == 21) limpar(v, {"probin", "proanu", "probie", "prodsr", "prodsc"});
    if (codigo == 31) v.marcar("prodsr", false);
    if (entre(codigo, 500, 599)) v.marcar("probhe", false);
    if (codigo == 67) v.marcar("prohat", false);
    if (codigo == 60) v.marcar("proban", false);
    if (codigo == 68) v.marcar("provad", false);
    if (umde(codigo, {5001, 5004})) limpar(v, chavesdalista(1));
    if (umde(codigo, {5002, 5003, 5021, 5022, 5023})) limpar(v, chavesdalista(3));
    if (codigo == 5005) limpar(v, {"proiap", "proidt"});
    if (umde(codigo, {5012, 5038, 5051})) v.marcar("prosfa", false);
    if (codigo == 5017) v.marcar("procfd", false);
    if (codigo == 5020) v.marcar("provtr", false);
    if (codigo == 5026) limpar(v, chavesdalista(2));
    v.marcar("propen", false);

    // Item 63 is absent from the list of codes below, so a confirmed answer lets its averages
    // stand.
    if (perguntarmedias(codigo, v) && !mediasconfirmadas) v.prodec = 0;
    // These items never carry averages, whatever was chosen. The range covers all deductions: 5020
    // and 7001 end with prodec at 0, while user earning 2001 keeps its choice.
    if (umde(codigo,
             {1,  2,  3,  6,  9,  10, 11, 12, 13, 19, 20, 21, 23, 24, 25, 30, 37, 38, 39, 40, 48, 49,
              61, 62, 64, 65, 69, 74, 75, 76, 77, 78, 80, 81, 82, 83, 85, 86, 88, 89, 90, 91, 92, 98}) ||
        entre(codigo, 4001, 9002))
        v.prodec = 0;
}

// Counts on from the highest code and does not fill gaps; inactive items hold their codes, as
// ativo is not asked. With 2007 as the highest earning the result is 2008. With 3000 it would be
// 3001, past the range, so 0 is returned.
int proximocodigo(Connection& conexao, bool credito) {
    const int minimo = credito ? 2000 : 7000;
    const int maximo = credito ? 3000 : 8000;
    Dataset q(conexao);
    q.sql().add("select max (procod) as ultimo from pro where empreg=:empresa and ");
    q.sql().add("       procod>=:faixaminima and procod<=:faixamaxima");
    // Codes are counted on the template, so one code means the same item for every employer.
    q.setParam("empresa", 0);
    q.setParam("faixaminima", minimo);
    q.setParam("faixamaxima", maximo);
    q.open();
    const int ultimo = int(q.field("ultimo").asInteger());
    // Covers a range with no items yet, where the first code is 2001 or 7001; the placeholder
    // itself is never handed out.
    const int novo = ultimo <= minimo ? minimo + 1 : ultimo + 1;
    return novo > maximo ? 0 : novo;
}

// The number is compared as given, which is why conferirprocessos removes the blanks before
// calling.
bool testaprocessos(Connection& conexao, int empregador, const QString& numero) {
    Dataset q(conexao);
    q.setSql("select pajnum from paj where empreg=:emp and pajnum=:num ");
    q.setParam("emp", empregador);
    q.setParam("num", numero);
    q.open();
    return !q.isEmpty();
}

// Checks the item before the corrections of gravarverba, so a doubled incidence is refused even
// where the save would have cleared it. The codes named in each test are the items allowed several
// occurrences of that tax.
Refusals conferirverba(const Verba& v) {
    const auto recusa = [](const QString& texto, const QString& campo) { return Refusals{{texto, campo}}; };
    if (marcados(v, chavesdalista(1)) > 1)
        return recusa("Informe Incidência de Inss Para Uma Ocorrência Apenas", campoverba::lista(1));
    if (marcados(v, chavesdalista(2)) > 1 && !umde(v.procod, {5009, 5011}))
        return recusa("Informe Incidência de Fgts Para Uma Ocorrência Somente", campoverba::lista(2));
    if (marcados(v, chavesdalista(3)) > 1 && !umde(v.procod, {5001, 5004, 5010}))
        return recusa("Informe Incidência de Imposto de Renda Para Uma Ocorrência Somente",
                      campoverba::lista(3));
    if (v.pronom.trimmed().isEmpty()) return recusa("Informe a Descrição da Verba", campoverba::nome);
    // Zero and negative percentages are both refused; item 5020 alone may have them.
    if (v.propct <= Money() && v.procod != 5020)
        return recusa("Informe o Percentual da Verba. Percentual Padrao = 100,00%", campoverba::percentual);
    return {};
}

// Items 1 to 3 need no question because gravarverba takes prosal off them anyway.
bool perguntarsalariomensal(const Verba& v) {
    return v.chave("prosal") && !umde(v.procod, {1, 2, 3});
}

Refusals numerarverba(Connection& conexao, Verba& v) {
    // An item that already has its own code passes through unchanged, so the call is harmless for
    // an alteration.
    if (v.procod != 2000 && v.procod != 7000) return {};
    const int novo = proximocodigo(conexao, v.procod == 2000);
    if (novo == 0) return {{"A Faixa Disponível Para Inclusão de Verbas Foi Ultrapassada", campoverba::nome}};
    v.procod = novo;
    return {};
}

Refusals conferirprocessos(Connection& conexao, int empregador, Verba& v) {
    // Pointers into the item, so that the number without blanks is what gets saved, not just what
    // gets looked up. Texts and fields are paired by position with avisos.
    const std::pair<QString*, const char*> processos[] = {
        {&v.npjiap, "npjiap"}, {&v.npjirf, "npjirf"}, {&v.npjfgt, "npjfgt"}, {&v.npjcsi, "npjcsi"}};
    const QString avisos[] = {"Processo Contribuição Previdenciária Informado Não Localizado, Verifique",
                              "Processo Imposto de Renda Informado Não Localizado, Verifique",
                              "Processo Fundo de Garantia Informado Não Localizado, Verifique",
                              "Processo Contribuição Sindical Informado Não Localizado, Verifique"};
    Refusals r;
    for (int i = 0; i < 4; ++i) {
        QString& numero = *processos[i].first;
        numero = semespacos(numero);
        // An empty number means no process and is not looked up. The loop goes on after a miss, so
        // up to four warnings can come back together.
        if (!numero.isEmpty() && !testaprocessos(conexao, empregador, numero))
            r.append({avisos[i], processos[i].second});
    }
    return r;
}

// The corrections are made on the caller's own item, so after the call v shows what was sent to
// the table, not what was typed.
void gravarverba(Connection& conexao, Verba& v, bool nova, int empregador, bool atualizartemplate,
                 bool mediasconfirmadas, const LoadedRecord& lido) {
    if (umde(v.procod, {1, 2, 3})) v.marcar("prosal", false);
    // An illustrative item carries no tax and no base.
    if (v.chave("proesp") || v.chave("procsp") || v.procod == 31) {
        for (int lista = 1; lista <= 4; ++lista)
            limpar(v, chavesdalista(lista));
        // The first five columns of list 5, proanu to profat. proesp and procsp must survive, as
        // they are what marks the item as illustrative.
        limpar(v, chavesdalista(5).mid(0, 5));
        // Item 31 keeps its choices for the income report, averages, typing and prorai, in line
        // with the notice avisoverba31 shown for it.
        if (v.procod != 31) {
            v.procdc = 0;
            v.prodec = 0;
            v.prodig = 0;
            v.marcar("prorai", false);
        }
    }
    // Has to come after the clearing above: an illustrative item has lost proiap by now and so
    // does not gain prosfa. It applies to new items only, so a later alteration can switch prosfa
    // off for good.
    if (entre(v.procod, 2001, 3000) && nova && v.chave("proiap")) v.marcar("prosfa");
    if (umde(v.procod, {5012, 5038, 5051})) v.marcar("prodsr", false);
    if (v.procod == 7) v.prodec = 0;
    // Runs last so that its limits also hold for what the lines above have set.
    ajustarincidencias(v.procod, v, mediasconfirmadas);

    runWrite(conexao, [&] {
        Dataset q(conexao);
        if (nova) {
            Dataset s(conexao);
            s.sql().add("select coalesce (max (scmseq), 0) as ultimo from scm where empreg=:emp ");
            // Deductions and earnings are placed in separate stretches of the sequence. With 5120
            // as the highest position up to 8999, a new deduction gets 5121.
            s.sql().add(v.procod > 5000 ? "and scmseq<=8999 " : "and scmseq<=4000 ");
            s.setParam("emp", empregador);
            s.open();
            const int posicao = int(s.field("ultimo").asInteger()) + 1;
            q.setSql(sqlinclusao());
            ligarverba(q, v);
            q.setParam("proscm", posicao);
            // The template row goes in first, with the position worked out from the current
            // employer's sequence; the employer's copy receives the same one.
            q.setParam("empreg", 0);
            q.exec();
            // The current employer gets its copy at once, so that the list can stand on the new item.
            if (empregador != 0) {
                Dataset e(conexao);
                e.setSql("select count (*) as qtde from pro where empreg=:emp and procod=:cod");
                e.setParam("emp", empregador);
                e.setParam("cod", v.procod);
                e.open();
                // An employer that already has this code keeps its row as it is; a second insert
                // would duplicate the key.
                if (e.field("qtde").asInteger() == 0) {
                    // The other parameters are still bound from the first run, so changing empreg
                    // is enough.
                    q.setParam("empreg", empregador);
                    q.exec();
                }
            }
        } else if (!lido.isEmpty()) {
            // Only what changed, and only over the row as it was read.
            updateRecord(conexao, "pro", camposgravadosdaverba(), "empreg=:empreg and procod=:procod", lido,
                         valoresgravados(v), [&](Dataset& d) {
                             d.setParam("empreg", empregador);
                             d.setParam("procod", v.procod);
                         });
            // The template copy is written whole, since lido describes only the employer's row.
            // For employer 0 the update above has already reached the template.
            if (atualizartemplate && empregador != 0) {
                q.setSql(sqlalteracao());
                ligarverba(q, v);
                q.setParam("empreg", 0);
                q.exec();
            }
        } else {
            q.setSql(sqlalteracao());
            ligarverba(q, v);
            q.setParam("empreg", empregador);
            q.exec();
            // With employer 0 the statement just run was the template's own, so it is not
            // repeated.
            if (atualizartemplate && empregador != 0) {
                q.setParam("empreg", 0);
                q.exec();
            }
        }
    });
}
