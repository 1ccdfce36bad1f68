/*
 * Builds the SEFIP conference in three stages: SQL text, open datasets and positional print lines.
 * The functions in sqlsefip return only text, which ListasDaConferencia binds from its opcoes and
 * opens, first the centres and then the workers of the current centre. linhasdaconferencia() walks
 * the centre cursor, reopens the worker lists at each stop and runs one query of sums per worker
 * through somasdotrabalhador(). The rows it emits carry a kind such as "H1" or "W2", and
 * layoutdaconferencia() must define the same kinds with matching cells. opcoes has to be filled
 * before abrircentros() is called, since nothing here checks it.
 */
#include "reports/sefip/sefip_conference.h"

#include "frame/routines/date_routines.h"

namespace {

// A date equal to this one counts as empty, so data() prints it as blank, just like an invalid
// date.
const QDate datavazia(1899, 12, 30);

// The condition that keeps a worker's monthly snapshot `d` (with his registry row `f`) in the month.
QString nomes(bool complementar) {
    // The outer parentheses hold the chain of "or" terms together when callers join it with "and";
    // without them each alternative would escape the company and month filters. The query must
    // alias the snapshot as d and the registry as f and bind :mac and :adm. For March 2024, with
    // :mac 2024-03-01 and :adm 2024-03-31, a funcon 8 row needs fundtr after 31 March, while a
    // funcon 9 row needs it on or before 1 March.
    return QString("(d.funcon not in (8, 9) and d.funcon<=83 ") +
           (complementar ? "or d.funcon=95 and d.resmrc=:mac " : "") +
           "or d.funcon=8 and f.fundtr>:adm or d.funcon=9 and f.fundtr<=:mac "
           "or d.funcon=99 and d.resafa>=:mac) ";
}

// An absent sum prints as an empty cell, while a sum that exists and is zero is still formatted as
// an amount.
QString valor(const std::optional<Money>& v) { return v ? v->format(",0.00") : QString(); }
QString valor(Money v) { return v.format(",0.00"); }

QString data(const Field& f) {
    const QDate d = f.asDate();
    return d.isValid() && d != datavazia ? d.toString("dd/MM/yyyy") : QString();
}

const qreal largura = 718;
// Nine equal columns of 718 / 9, about 79.8 units; the division is in floating point, so no width
// is lost to rounding.
const qreal coluna = largura / 9;

// Five cells shared by the heading H1 and the worker line W1, so names and dates fall under their
// titles. The last cell ends at 470 + 248 = 718, which is largura; widening one cell means moving
// those after it.
ModeloDaLinha identificacao(bool negrito) {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    return {{0, 248, e, negrito},
            {250, 98, e, negrito},
            {350, 78, e, negrito},
            {430, 38, Qt::AlignCenter, negrito},
            {470, 248, e, negrito}};
}

ModeloDaLinha valores(bool negrito) {
    ModeloDaLinha m;
    // Each cell is 3 units narrower than its column, which keeps right-aligned amounts from
    // touching the next column. The last one starts at about 638.2 and ends at 715.
    for (int i = 0; i < 9; ++i)
        m.push_back({i * coluna, coluna - 3, Qt::AlignRight | Qt::AlignVCenter, negrito});
    return m;
}

} // namespace

// The fragment begins with "and", so it can only follow an existing where condition, and the
// column name goes into the SQL as it is given. With calculo 2 and calesp the result is "and
// calesp in (1, 6) ".
QString filtrodocalculosefip(int calculo, const QString& coluna) {
    switch (calculo) {
    case 1:
        return "and " + coluna + " in (1, 5) ";
    case 2:
        return "and " + coluna + " in (1, 6) ";
    case 3:
        return "and " + coluna + "=5 ";
    case 4:
        return "and " + coluna + "=6 ";
    // Takes 0 and also every value outside 1 to 4, so an unexpected choice falls back to the
    // monthly salary.
    default:
        return "and " + coluna + " in (1, 7) ";
    }
}

namespace sqlsefip {

// A centre enters only if at least one worker snapshot of the month passes the exists test and
// fc_pertenceaocentro ties that worker's functa to the centre's account. tomcad picks the first
// argument of sp_mascaras (0 gives 1, 1 gives 2, 2 gives 3), and other values leave tommat
// unformatted. The caller must bind :pcc, :niv, :emp, :mac and :adm.
QString centros() {
    return "select p.pccemp, p.pcccod, p.pccnom, p.pccniv, p.pcccta, p.tomtip, p.tomend, p.tomnum, p.tombai, "
           "p.tomcep, p.tomcid, p.tomest, p.tomcad, "
           "case when p.tomcad=0 then (select numero from sp_mascaras (1, p.tommat)) "
           "when p.tomcad=1 then (select numero from sp_mascaras (2, p.tommat)) "
           "when p.tomcad=2 then (select numero from sp_mascaras (3, p.tommat)) else p.tommat end as tommat "
           "from pcc p where p.pccemp=:pcc and p.pccniv=:niv and exists (select 1 from dme d "
           "join fun f on f.funemp=d.dmeemp and f.funcod=d.dmecod "
           "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm and d.funafp=1 and d.funcat<>17 and " +
           nomes(false) +
           "and fc_pertenceaocentro (d.functa, p.pcccta)=1) "
           "order by tommat, p.pccnom ";
}

// Joins the registry to the snapshot of the same month, so funcon, funcat and the centre come from
// that month. mot_res is filled only for funcon 83 and 95, and the first matching branch wins:
// funcat 1 with rescau 10 gives 'I2' even if resfpd is 1, while rescau 3 with resfpd 1 gives 'L'.
// Unlike centros(), it passes true to nomes(), which also admits funcon 95 when resmrc is the
// month.
QString funcionarios() {
    return "select f.funemp, f.funcod, f.funnom, f.funtfu, f.funadm, f.funcao, f.funsal, f.resafa, f.funmat, "
           "d.funcon, d.funpcc, d.centro, d.dmesfa, d.dmeirf, "
           "(select numero from sp_mascaras (4, f.funpis)) as funpis, "
           "vkt_padl (cast (d.funcat as varchar (2)), '0', 2) as funcat, "
           "case when d.funcon in (83, 95) then "
           "case when d.funcat=6 and d.rescau=1 then 'I4' "
           "when d.funcat<>6 and d.rescau in (1, 8) then 'I1' "
           "when d.funcat<>6 and d.rescau=10 then 'I2' "
           "when d.funcat<>6 and d.rescau in (6, 7) then 'I3' "
           "when d.funcat<>6 and d.resfpd=1 then 'L' else '' end else '' end as mot_res, "
           "case when f.funcat=6 then '05121' else '0'||vkt_copy (f.funcbo, 1, 4) end as funcbo "
           "from fun f join dme d on d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac "
           "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and d.funafp=1 and d.funcat<>17 and " +
           nomes(true) + "and fc_pertenceaocentro (d.functa, :cta)=1 order by f.funnom ";
}

QString somas(int modelo, int calculo) {
    // Directors (kind 1) of categories 11 and 26 and the self-employed earn their remuneration in the
    // INSS base 9011; the others in the FGTS base 9014.
    const QString contribuinte = "(funtfu=1 and calcat in (11, 26) or funtfu in (4, 5))";
    // Together with contribuinte this decides which of items 9011 and 9014 counts, so a worker
    // never adds both to base914. A funtfu in neither condition, 6 for instance, adds neither of
    // them.
    const QString empregado = "(funtfu=0 or funtfu=1 and calcat not in (11, 26) or funtfu in (2, 3, 7, 8))";
    QString s = "select sum (case when calpro=5001 then calval end) as base501, "
                "sum (case when calpro=5004 then calval end) as base504, "
                "sum (case when calpro=9006 then calval end) as base906, "
                "sum (case when calpro in (9007, 9008) then calval end) as base908, "
                "sum (case when calpro=9009 then calval end) as base909, "
                "sum (case when calpro=9010 then calval end) as base910, ";
    // With modelo 0 there is one list, so the termination items are folded into the ordinary
    // columns: for funcon 83 or 95, item 9991 goes into base914 and 9997 into base913. Funcon 83
    // leaves out 9014 and 9013, while 95 still adds them. The other variant keeps 9991 and 9997
    // apart for listagrrf(). The null casts give both variants the same column names, because
    // somasdotrabalhador() reads all of them.
    if (modelo == 0)
        s += "sum (case when funcon not in (83, 95) and calpro=9011 and " + contribuinte +
             " then calval when funcon<>83 and calpro=9014 and " + empregado +
             " then calval when funcon in (83, 95) and calpro=9991 then calval end) as base914, "
             "sum (case when funcon<>83 and calpro=9013 or funcon in (83, 95) and calpro=9997 then calval end) "
             "as base913, "
             "sum (case when funcon not in (83, 95) and calpro in (9015, 9016) then calval end) as base916, "
             "cast (null as numeric (18, 4)) as base991, cast (null as numeric (18, 4)) as base997 ";
    else
        s += "sum (case when calpro=9011 and " + contribuinte + " then calval when calpro=9014 and " + empregado +
             " then calval end) as base914, "
             "sum (case when calpro=9013 then calval end) as base913, "
             "sum (case when calpro in (9015, 9016) then calval end) as base916, "
             "sum (case when calpro=9991 then calval end) as base991, "
             "sum (case when calpro=9997 then calval end) as base997 ";
    // An item added to a sum above must also be in this list, or its rows are filtered out before
    // they reach the sum. The calculation filter is appended last and uses its default column,
    // calesp.
    return s +
           "from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro in (5001, 5004, 9006, 9007, "
           "9008, 9009, 9010, 9011, 9013, 9014, 9015, 9016, 9991, 9997) " +
           filtrodocalculosefip(calculo);
}

// Both selections take the same five parameters, which lets abrirfuncionarios() bind them in one
// loop. Their columns are read under names with an underscore, such as fun_nom, where
// funcionarios() has funnom.
QString normais() { return "select * from sp_selecaosefipnormal (:emp, :mac, :cal, :fme, :cta) "; }
QString grrf() { return "select * from sp_selecaosefipgrrf (:emp, :mac, :cal, :fme, :cta) "; }

} // namespace sqlsefip

// Runs once for each printed worker line, so the number of queries grows with the size of the
// lists. modelo selects the shape of the sums, not the list the worker came from.
SomasDoTrabalhador somasdotrabalhador(Connection& conexao, const OpcoesDaConferencia& o, int funcod, int modelo) {
    Dataset q(conexao);
    q.setSql(sqlsefip::somas(modelo, o.calculo));
    q.setParam("emp", o.empresa);
    q.setParam("cod", funcod);
    q.setParam("mac", o.mes);
    q.open();
    SomasDoTrabalhador s;
    // An aggregate without "group by" yields one row even when no item matches, so a worker
    // without calculations normally arrives as a row of nulls; both cases give empty sums.
    if (q.isEmpty()) return s;
    // Keeps null apart from zero, so that valor() can leave the cell blank when no item
    // contributed.
    const auto v = [&](const char* c) -> std::optional<Money> {
        const Field f = q.field(c);
        if (f.isNull()) return std::nullopt;
        return f.asMoney();
    };
    s.base501 = v("base501");
    s.base504 = v("base504");
    s.base906 = v("base906");
    s.base908 = v("base908");
    s.base909 = v("base909");
    s.base910 = v("base910");
    s.base914 = v("base914");
    s.base913 = v("base913");
    s.base916 = v("base916");
    s.base991 = v("base991");
    s.base997 = v("base997");
    return s;
}

// The connection is kept by reference and used by the four datasets, so it must outlive this
// object.
ListasDaConferencia::ListasDaConferencia(Connection& conexao)
    : centro(conexao), funcionarios(conexao), funnormal(conexao), fungrrf(conexao), conexao_(conexao) {}

// Closes whatever was open, binds the current opcoes and finishes by loading the workers of the
// first centre. Changing opcoes afterwards has no effect on the centres until this is called
// again.
void ListasDaConferencia::abrircentros() {
    fechar();
    centro.setSql(sqlsefip::centros());
    centro.setParam("pcc", opcoes.plano);
    centro.setParam("niv", opcoes.niveiscentro);
    centro.setParam("emp", opcoes.empresa);
    centro.setParam("mac", opcoes.mes);
    centro.setParam("adm", ultimodiadomes(opcoes.mes));
    centro.open();
    abrirfuncionarios();
}

// Follows the row the centre cursor is on and must be called after each move. The three lists are
// closed before the test, so with no current centre they stay closed instead of showing workers of
// an earlier one.
void ListasDaConferencia::abrirfuncionarios() {
    funcionarios.close();
    funnormal.close();
    fungrrf.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const QString cta = centro.field("pcccta").asString().trimmed();
    funcionarios.setSql(sqlsefip::funcionarios());
    funcionarios.setParam("emp", opcoes.empresa);
    funcionarios.setParam("mac", opcoes.mes);
    funcionarios.setParam("adm", ultimodiadomes(opcoes.mes));
    funcionarios.setParam("cta", cta);
    funcionarios.open();
    // Only modelo 1 needs the two selections; otherwise funnormal and fungrrf remain closed.
    if (opcoes.modelo != 1) return;
    for (Dataset* d : {&funnormal, &fungrrf}) {
        d->setSql(d == &funnormal ? sqlsefip::normais() : sqlsefip::grrf());
        d->setParam("emp", opcoes.empresa);
        d->setParam("mac", opcoes.mes);
        d->setParam("cal", opcoes.calculo);
        d->setParam("fme", ultimodiadomes(opcoes.mes));
        d->setParam("cta", cta);
        d->open();
    }
}

// The centre goes last because the other three lists depend on its current row.
void ListasDaConferencia::fechar() {
    fungrrf.close();
    funnormal.close();
    funcionarios.close();
    centro.close();
}

namespace {

// Pushes the four opening lines of a list. The number of texts follows the cells that
// layoutdaconferencia() gives to T, C, H1 and H2.
void cabecalhodocentro(QList<LinhaPosicional>& l, const Dataset& centro, const QString& titulo, bool grrf) {
    l.push_back({"T", {titulo}, true});
    const QString mat = centro.field("tommat").asString().trimmed();
    l.push_back({"C", {"Tomador/Obra: " + centro.field("pccnom").asString().trimmed(),
                       mat.isEmpty() ? QString() : "Inscrição: " + mat}});
    l.push_back({"H1", {"NOME TRABALHADOR", "PIS/PASEP/CI", "ADMISSÃO", "CAT", "DATA/COD MOV"}});
    // The blank texts hold the places of unused columns, so the last two titles stay in the eighth
    // and ninth, where listagrrf() puts the INSS and FGTS totals.
    if (grrf)
        l.push_back({"H2", {"REM SEM 13º SAL", "REM 13º SAL", "BASE CALC 13º", "", "", "", "", "CONTRIB SEG",
                            "DEPOSITO"}});
    else
        l.push_back({"H2", {"REM SEM 13º", "REM 13º SAL", "BASE CALC 13º", "SAL CONTRIB", "CONTR SEG",
                            "SAL CONT 13º", "CONTR SEG", "CONTRIB SEG", "DEPOSITO"}});
}

// The movement's date and code under "DATA/COD MOV".
QString movimento(const QString& data, const QString& codigo) {
    // The outer trim removes the joining space when one part is missing: "15/03/2024" and "I1"
    // give "15/03/2024 I1", and two blanks give an empty cell.
    return (data + " " + codigo.trimmed()).trimmed();
}

// Accumulates one list of one centre; a fresh object is created per list, so nothing carries over
// to the next centre. Absent sums count as zero, which means totals print as amounts even where
// the workers' cells were blank.
struct TotaisDoCentro {
    int quantidade = 0;
    Money b914, b916, b913, b909, b501, b910, b504, b991, b997;
    Money base500, base900; // INSS and FGTS of the centre's normal list
    void somar(const SomasDoTrabalhador& s, bool normal) {
        ++quantidade;
        b914 += s.base914.value_or(Money());
        b916 += s.base916.value_or(Money());
        b913 += s.base913.value_or(Money());
        b909 += s.base909.value_or(Money());
        b501 += s.base501.value_or(Money());
        b910 += s.base910.value_or(Money());
        b504 += s.base504.value_or(Money());
        b991 += s.base991.value_or(Money());
        b997 += s.base997.value_or(Money());
        if (normal) {
            base500 += s.totalinss();
            base900 += s.totalfgts();
        }
    }
};

// The order must match the H2 titles of the normal list and the S2 totals in listanormal(), since
// cells are matched by position alone.
QStringList linhadesomas(const SomasDoTrabalhador& s) {
    return {valor(s.base914), valor(s.base916), valor(s.base913), valor(s.base909),          valor(s.base501),
            valor(s.base910), valor(s.base504), valor(s.totalinss()), valor(s.totalfgts())};
}

// Serves two sources. With dolista the rows come from funcionarios() and the sums use modelo 0;
// otherwise they come from the normal selection and use modelo 1. The walk leaves the worker
// cursor at its end, and linhasdaconferencia() reopens the lists afterwards.
void listanormal(QList<LinhaPosicional>& l, Connection& conexao, const OpcoesDaConferencia& o, const Dataset& centro,
                 Dataset& trabalhadores, bool dolista) {
    cabecalhodocentro(l, centro, "RELAÇÃO DOS TRABALHADORES CONSTANTES NA FOLHA DE PAGAMENTO", false);
    TotaisDoCentro t;
    for (trabalhadores.first(); !trabalhadores.eof(); trabalhadores.next()) {
        // Picks the column name for the source in use; both names must denote the same datum.
        const auto c = [&](const char* n1, const char* n2) { return trabalhadores.field(dolista ? n1 : n2); };
        l.push_back({"W1",
                     {c("funnom", "fun_nom").asString().trimmed(), c("funpis", "fun_pis").asString().trimmed(),
                      data(c("funadm", "fun_adm")), c("funcat", "fun_cat").asString().trimmed(),
                      movimento(data(c("resafa", "res_afa")), c("mot_res", "mot_res").asString())}});
        const SomasDoTrabalhador s =
            somasdotrabalhador(conexao, o, int(c("funcod", "fun_cod").asInteger()), dolista ? 0 : 1);
        l.push_back({"W2", linhadesomas(s)});
        t.somar(s, true);
    }
    l.push_back({"S1", {"QUANTIDADE", QString::number(t.quantidade)}});
    l.push_back({"S2", {valor(t.b914), valor(t.b916), valor(t.b913), valor(t.b909), valor(t.b501), valor(t.b910),
                        valor(t.b504), valor(t.base500), valor(t.base900)}});
}

void listagrrf(QList<LinhaPosicional>& l, Connection& conexao, const OpcoesDaConferencia& o, const Dataset& centro,
               Dataset& trabalhadores) {
    cabecalhodocentro(l, centro, "RELAÇÃO DOS TRABALHADORES COM GRRF CONSTANTES NA FOLHA DE PAGAMENTO", true);
    TotaisDoCentro t;
    for (trabalhadores.first(); !trabalhadores.eof(); trabalhadores.next()) {
        l.push_back({"W1",
                     {trabalhadores.field("fun_nom").asString().trimmed(),
                      trabalhadores.field("fun_pis").asString().trimmed(), data(trabalhadores.field("fun_adm")),
                      trabalhadores.field("fun_cat").asString().trimmed(),
                      movimento(data(trabalhadores.field("res_afa")), trabalhadores.field("mot_res").asString())}});
        // Modelo 1 is required here because base991 and base997 are null in the other variant.
        const SomasDoTrabalhador s = somasdotrabalhador(conexao, o, int(trabalhadores.field("fun_cod").asInteger()), 1);
        l.push_back({"W2", {valor(s.base991), valor(s.base916), valor(s.base997), "", "", "", "", valor(s.totalinss()),
                            valor(s.totalfgts())}});
        t.somar(s, false);
    }
    l.push_back({"S1", {"QUANTIDADE", QString::number(t.quantidade)}});
    l.push_back({"S2", {valor(t.b991), "", valor(t.b997)}});
}

} // namespace

// Returns no lines when the centres are closed or empty. Otherwise it moves the shared centre
// cursor, which is why the row is remembered first and the worker lists are reopened at the end
// for the row restored.
QList<LinhaPosicional> linhasdaconferencia(ListasDaConferencia& listas, bool centroatual) {
    QList<LinhaPosicional> l;
    Dataset& centro = listas.centro;
    if (!centro.isOpen() || centro.isEmpty()) return l;
    const int lembrado = centro.row();
    Connection& conexao = listas.conexao();
    const auto imprimircentro = [&] {
        listas.abrirfuncionarios();
        // Modelo 0 prints its list even without workers, with a quantity of 0; with modelo 1 an
        // empty selection is skipped together with its headings.
        if (listas.opcoes.modelo == 0) {
            listanormal(l, conexao, listas.opcoes, centro, listas.funcionarios, true);
            return;
        }
        if (!listas.funnormal.isEmpty()) listanormal(l, conexao, listas.opcoes, centro, listas.funnormal, false);
        if (!listas.fungrrf.isEmpty()) listagrrf(l, conexao, listas.opcoes, centro, listas.fungrrf);
    };
    if (centroatual)
        imprimircentro();
    else
        for (centro.first(); !centro.eof(); centro.next())
            imprimircentro();
    centro.setRow(lembrado);
    listas.abrirfuncionarios();
    return l;
}

// The keys must cover every kind pushed by the line builders above. Headings and totals share the
// geometry of the worker lines and differ only in bold, which keeps amounts aligned under their
// titles.
std::unique_ptr<Tffrtposicional> layoutdaconferencia(int modelo, Connection* conexao) {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    QMap<QString, ModeloDaLinha> tipos;
    tipos["T"] = {{0, largura, e, true}};
    // The two cells fill the whole width: 460 for the centre's name and 718 - 460 = 258 for the
    // registration.
    tipos["C"] = {{0, 460, e, true}, {460, largura - 460, Qt::AlignRight | Qt::AlignVCenter, true}};
    tipos["H1"] = identificacao(true);
    tipos["H2"] = valores(true);
    tipos["W1"] = identificacao(false);
    tipos["W2"] = valores(false);
    tipos["S1"] = {{0, 100, e, true}, {100, 60, Qt::AlignRight | Qt::AlignVCenter, true}};
    tipos["S2"] = valores(true);
    auto r = std::make_unique<Tffrtposicional>(
        modelo == 0 ? "   CONFERÊNCIA SEFIP (FOLHA DE PAGAMENTO)" : "  RELATORIO DE CONFERÊNCIA SEFIP (FOLHA DE PAGAMENTO)",
        modelo == 0 ? "IMPRESSÃO PARA CONFERÊNCIA SEFIP (FOLHA DE PAGAMENTO)"
                    : "IMPRESSÃO PARA CONFERÊNCIA SEFIP (ARQUIVO ENVIADO)",
        tipos, conexao);
    return r;
}
