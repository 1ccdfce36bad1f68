/*
 * Lists what a prepared SEFIP file holds, read from guiafgts and the r00 to r32 tables, for
 * checking on paper. ListasDoArquivo keeps one dataset per table: abrir opens the guides, headers
 * and takers for a choice and a guide code, and abrirtomador reopens the two worker lists for the
 * current r20 row. linhasdoarquivodeenvio walks the takers that way, makes positional lines of
 * workers and totals, and returns to the taker it started from. layoutdoarquivodeenvio supplies
 * the cells those lines fill, and documentodoarquivodeenvio renders them.
 */
#include "reports/sefip/send_file_conference.h"

#include "frame/report/report_data.h"

namespace {

QString digitos(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// Drops spaces and pads with zeros to three characters, so "51 " becomes "051". A blank code stays
// empty, which lets callers tell it from 000, and a longer one is not cut.
QString tresdigitos(const QString& fpas) {
    QString s = fpas;
    s.remove(' ');
    return s.isEmpty() ? QString() : s.rightJustified(3, '0');
}

// The sum of one item of the worker's row `r`, in the kinds of the choice.
QString item(int calculo, const QString& cod, const QString& mac, int pro) {
    // The arguments cod and mac are column names of the outer row, pasted into the text to tie the
    // subquery to it, while :emp stays a parameter. The coalesce is needed because callers add
    // these pieces with "+", and one null would make the whole sum null.
    return QString("coalesce ((select sum (c.calval) from cal c where c.calemp=:emp and c.calcod=%1 "
                   "and c.calmac=%2 and c.calpro=%3 %4), 0)")
        .arg(cod, mac)
        .arg(pro)
        .arg(filtrodoarquivodeenvio(calculo, "c.calesp"));
}

QString valor(const Field& f) { return f.asMoney().format(",0.00"); }
QString valor(Money m) { return m.format(",0.00"); }

} // namespace

// Gives a condition to append after an existing one, hence the leading "and" and the closing
// space. Choice 2 on c.calesp gives "and c.calesp in (1, 6) ". Choices 4 and 5 select the same
// kind, and choice 0 or an unlisted number falls to kind 1.
QString filtrodoarquivodeenvio(int calculo, const QString& coluna) {
    switch (calculo) {
    case 1:
        return "and " + coluna + " in (1, 5) ";
    case 2:
        return "and " + coluna + " in (1, 6) ";
    case 3:
        return "and " + coluna + "=5 ";
    case 4:
    case 5:
        return "and " + coluna + "=6 ";
    default:
        return "and " + coluna + "=1 ";
    }
}

// The establishment's own code comes first, then the takers' codes from the last level of its
// plan, each once.
QStringList codigosfpasdoarquivo(Connection& conexao, int empresa) {
    Dataset e(conexao);
    e.setSql("select e.empcfp, e.emppcc, coalesce ((select c.cc0niv from cc0 c where c.cc0cod=e.emppcc), 0) "
             "as cc0niv from emp e where e.empcod=:emp ");
    e.setParam("emp", empresa);
    e.open();
    const QString propria = tresdigitos(e.field("empcfp").asString());
    QStringList lista = {propria.isEmpty() ? QStringLiteral("000") : propria};
    Dataset t(conexao);
    t.setSql("select distinct tomcfp as fpas from pcc where pccemp=:emp and pccniv=:niv and (tomcfp<>'' and "
             "tomcfp<>:cfp) ");
    t.setParam("emp", int(e.field("emppcc").asInteger()));
    t.setParam("niv", int(e.field("cc0niv").asInteger()));
    // An establishment without its own code still offers its takers' codes.
    const QString cfp = e.field("empcfp").asString();
    // A comparison with null is never true in SQL, so a null parameter would leave out all the
    // takers. A missing code is therefore bound as a text that is not null.
    t.setParam("cfp", cfp.isEmpty() ? QStringLiteral("") : cfp);
    t.open();
    // The 000 entry gives way when the first taker row has a code: without an own code, takers 515
    // and 604 give the list 515, 604.
    if (!t.isEmpty() && !tresdigitos(t.field("fpas").asString()).isEmpty() && lista.contains("000")) lista.clear();
    for (t.first(); !t.eof(); t.next()) {
        const QString c = tresdigitos(t.field("fpas").asString());
        // Compared after padding, because the SQL's distinct still sees "51" and "051" as two
        // values.
        if (!c.isEmpty() && !lista.contains(c)) lista << c;
    }
    return lista;
}

// Eleven characters get the mask: 12345678901 becomes 12.34567.890-1. A blank number gives 14
// spaces, the width of the masked form, and any other length is returned trimmed but unmasked.
QString pisdoarquivo(const QString& pis) {
    const QString d = pis.trimmed();
    if (d.isEmpty()) return QString(14, ' ');
    if (d.size() != 11) return d;
    return d.mid(0, 2) + "." + d.mid(2, 5) + "." + d.mid(7, 3) + "-" + d.mid(10, 1);
}

// Only splits the text by position: 05032020 becomes 05/03/2020. It does not check that the date
// exists, and a text that is not eight characters long comes back trimmed.
QString datadoregistro(const QString& ddmmyyyy) {
    const QString d = ddmmyyyy.trimmed();
    if (d.size() != 8) return d;
    return d.mid(0, 2) + "/" + d.mid(2, 2) + "/" + d.mid(4, 4);
}

QString inscricaodotomador(const QString& numero) {
    const QString d = numero.trimmed();
    if (d.size() == 14)
        return d.mid(0, 2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
    if (d.size() == 12)
        return d.mid(0, 2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "." + d.mid(8, 3) + "-" + d.mid(11, 1);
    if (d.size() == 11) return d.mid(0, 3) + "." + d.mid(3, 3) + "." + d.mid(6, 3) + "-" + d.mid(9, 2);
    return d;
}

namespace sqlconf {

QString codigos() {
    return "select distinct codigo from guiafgts where guiaemp=:emp and guiamac=:mac and guiaesp=:esp "
           "and guiafpa=:fpa ";
}

QString guias() {
    return "select * from guiafgts where guiaemp=:emp and guiamac=:mac and guiaesp=:esp "
           "and guiafpa=:fpa order by codigo ";
}

QString tomadores() {
    return "select r.* from r20 r where r20emp=:emp and r20mac=:mac and r20rec=:rec and r20son=1 and r20esp=:esp "
           "and r20fpa=:fpa order by r20003, r20004, r20018, r20019";
}

QString normais(int calculo) {
    // These names tie the item subqueries to the outer r30 row, so both totals arrive with the
    // worker and need no further query for each one.
    const QString cod = "r.r30cod", mac = "r.r30mac";
    const QString inss = item(calculo, cod, mac, 5001) + " + " + item(calculo, cod, mac, 5004);
    const QString fgts = item(calculo, cod, mac, 9006) + " + " + item(calculo, cod, mac, 9008);
    // A worker with several movements is listed once: he is a normal worker when none of them sends
    // his FGTS anywhere.
    return "select r.*, " + inss + " as totalinss, " + fgts +
           " as totalfgts from r30 r "
           "where r.r30emp=:emp and r.r30mac=:mac and r.r30cgc=:cgc and r.r30rec=:rec and r.r30esp=:esp and "
           "r.r30fpa=:fpa and not exists (select 1 from r32 a where a.r32emp=r.r30emp and a.r32mac=r.r30mac "
           "and a.r32esp=r.r30esp and a.r32fpa=r.r30fpa and a.r32cod=r.r30cod and a.r32134<>'') "
           "order by r.r30054 ";
}

// Takes the movements marked 'S' in r32134. normais leaves out a worker who has any movement with
// r32134 filled, under the same establishment, month, kind and FPAS code, so nobody appears in
// both lists. A worker with two marked movements has two rows here.
QString grrf(int calculo) {
    const QString cod = "r.r32cod", mac = "r.r32mac";
    // Brings an amount over from the worker's r30 row of the same taker. "first 1" holds the
    // subquery to a single row, and coalesce gives 0 when there is none. The alias keeps the r30
    // name, so the printing code reads the same column names from both worker lists.
    const auto r30 = [](const char* coluna) {
        return QString("coalesce ((select first 1 s.%1 from r30 s where s.r30emp=r.r32emp and s.r30mac=r.r32mac "
                       "and s.r30esp=r.r32esp and s.r30fpa=r.r32fpa and s.r30cgc=r.r32cgc and s.r30cod=r.r32cod), 0) "
                       "as %1, ")
            .arg(coluna);
    };
    return "select r.*, (select first 1 d.funcbo from dme d where d.dmeemp=r.r32emp and d.dmecod=r.r32cod and "
           "d.dmemac=r.r32mac) as funcbo, " +
           r30("r30168") + r30("r30183") + r30("r30232") + item(calculo, cod, mac, 5001) + " + " +
           item(calculo, cod, mac, 5004) +
           " as totalinss from r32 r "
           "where r32emp=:emp and r32mac=:mac and r32rec=:rec and r32cgc=:cgc and r32134='S' "
           "and r32esp=:esp and r32fpa=:fpa order by r32054 ";
}

} // namespace sqlconf

ListasDoArquivo::ListasDoArquivo(Connection& conexao)
    : guiafgts(conexao), r00(conexao), r10(conexao), r12(conexao), r20(conexao), r30(conexao), r32(conexao),
      conexao_(conexao) {}

// Uses a dataset of its own, so it can run before abrir and does not disturb lists that are
// already open.
QStringList ListasDoArquivo::lercodigos(const OpcoesDoArquivo& o) {
    Dataset q(conexao_);
    q.setSql(sqlconf::codigos());
    q.setParam("emp", o.empresa);
    q.setParam("mac", o.mes);
    q.setParam("esp", o.calculo);
    q.setParam("fpa", o.fpas);
    q.open();
    QStringList l;
    for (q.first(); !q.eof(); q.next())
        l << QString::number(q.field("codigo").asInteger());
    return l;
}

// Closes the lists of the previous choice, then stores the new one, since abrirtrabalhadores reads
// opcoes again each time the taker changes. The guides open first because the other lists depend
// on whether the code is among them.
void ListasDoArquivo::abrir(const OpcoesDoArquivo& o, int cod) {
    fechar();
    opcoes = o;
    codigo = cod;
    guiafgts.setSql(sqlconf::guias());
    guiafgts.setParam("emp", o.empresa);
    guiafgts.setParam("mac", o.mes);
    guiafgts.setParam("esp", o.calculo);
    guiafgts.setParam("fpa", o.fpas);
    guiafgts.open();
    // When no guide has the code, the remaining lists are opened with a null date in place of the
    // month, so they are not read for a month that has no such guide.
    const bool achou = guiafgts.locate("codigo", {cod});
    for (const auto& [d, tabela] : {std::pair{&r00, "R00"}, {&r10, "R10"}, {&r12, "R12"}}) {
        const QString t = QString(tabela).toLower();
        // The three tables name their key columns after themselves, so one text serves them all:
        // R10 gives r10emp, r10mac, r10esp and r10fpa.
        d->setSql(QString("select * from %1 where %2emp=:emp and %2mac=:mac and %2esp=:esp and %2fpa=:fpa ")
                      .arg(tabela, t));
        d->setParam("emp", o.empresa);
        d->setParam("mac", achou ? o.mes : QDate());
        d->setParam("esp", o.calculo);
        d->setParam("fpa", o.fpas);
        d->open();
    }
    r20.setSql(sqlconf::tomadores());
    r20.setParam("emp", o.empresa);
    r20.setParam("mac", achou ? o.mes : QDate());
    r20.setParam("rec", cod);
    r20.setParam("esp", o.calculo);
    r20.setParam("fpa", o.fpas);
    r20.open();
    // Has to come after r20 is open, because the worker lists take their key from its current row.
    abrirtomador();
}

// Both worker statements use the same six parameter names, so one routine binds either. It needs a
// current r20 row; abrirtomador checks for one before calling.
void ListasDoArquivo::abrirtrabalhadores(Dataset& d, const QString& sql) {
    d.setSql(sql);
    d.setParam("emp", opcoes.empresa);
    d.setParam("mac", opcoes.mes);
    // The taker's own key and guide code: the workers follow the taker even when the preparation wrote
    // it no record 21 (it writes one only when there is something to say).
    d.setParam("cgc", r20.field("r20cgc").asString());
    d.setParam("rec", int(r20.field("r20rec").asInteger()));
    d.setParam("esp", opcoes.calculo);
    d.setParam("fpa", opcoes.fpas);
    d.open();
}

// Must be called again whenever the r20 row moves, as nothing else makes the workers follow it.
// Both lists are closed before the check, so without a taker they stay closed and do not keep the
// previous taker's workers.
void ListasDoArquivo::abrirtomador() {
    r30.close();
    r32.close();
    if (!r20.isOpen() || r20.isEmpty()) return;
    abrirtrabalhadores(r30, sqlconf::normais(opcoes.calculo));
    abrirtrabalhadores(r32, sqlconf::grrf(opcoes.calculo));
    for (const char* c : {"r30168", "r30183", "r30232", "totalinss", "totalfgts"}) {
        r30.setDisplayFormat(c, ",0.00");
        r32.setDisplayFormat(c, ",0.00");
    }
}

void ListasDoArquivo::fechar() {
    // Closes in the reverse of the opening order, workers before the taker they were read for.
    for (Dataset* d : {&r32, &r30, &r20, &r12, &r10, &r00, &guiafgts})
        d->close();
}

EmpresaDoArquivo empresadoarquivo(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empnom, empcgm from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    return {q.field("empnom").asString().trimmed(), q.field("empcgm").asString().trimmed()};
}

namespace {

const qreal largura = 718;

// The sums of one taker. The prefix g1 is for workers without GRRF and g2 for those with it; the
// digits are those of the r30 column, so g2183 adds r30183 over the r32 list.
struct TotaisDoTomador {
    Money g1168, g1183, g1232, g1inss, g1fgts, g2168, g2183, g2232, g2inss;
};

// Writes the head of one worker list from the current r20 and r10 rows, so the caller must already
// stand on the right taker. The title line carries the page flag, which gives each list a page of
// its own.
void cabecalho(QList<LinhaPosicional>& l, const QString& titulo, const EmpresaDoArquivo& empresa,
               const ListasDoArquivo& x) {
    const Dataset& r20 = x.r20;
    const Dataset& r10 = x.r10;
    const QDate mac = r20.field("r20mac").asDate();
    // March 2020 prints as 03/2020.
    const QString meseano = QString("%1/%2").arg(mac.month(), 2, 10, QChar('0')).arg(mac.year());
    // An empty r10 leaves these texts blank, and the labels still print.
    const auto r10t = [&](const char* c) { return r10.isEmpty() ? QString() : r10.field(c).asString().trimmed(); };
    l.push_back({"T", {titulo}, true});
    l.push_back({"E1", {"Empresa: " + empresa.empnom, "Inscrição: " + empresa.empcgm}});
    l.push_back({"E2",
                 {"Comp: " + meseano, "Cod Rec: " + QString::number(r20.field("r20rec").asInteger()),
                  "Cod Gps: " + r10t("r10226"), "Fpas: " + r10t("r10219"), "Outras Ent: " + r10t("r10222"),
                  "Simples: " + r10t("r10218")}});
    l.push_back({"E3", {"Tomador/Obra: " + r20.field("r20054").asString().trimmed(),
                        "Inscrição: " + inscricaodotomador(r20.field("r20019").asString())}});
    l.push_back({"H1", {"NOME TRABALHADOR", "PIS/PASEP/CI", "ADMISSÃO", "CAT", "OCOR", "DATA/COD MOV", "CBO"}});
    l.push_back({"H2", {"REM SEM 13º SAL", "REM 13º SAL", "BASE CALC 13º", "CONTRIB SEG", "DEPOSITO", "JAM"}});
}

} // namespace

// Walks the takers once for each r00 record. It moves the cursors of x while doing so, and gives
// an empty list when x or its takers are not open.
QList<LinhaPosicional> linhasdoarquivodeenvio(ListasDoArquivo& x, const EmpresaDoArquivo& empresa) {
    QList<LinhaPosicional> l;
    if (!x.aberta() || !x.r20.isOpen()) return l;
    // The walk below moves r20, so the caller's row is kept for the end.
    const int lembrado = x.r20.row();
    for (x.r00.first(); !x.r00.eof(); x.r00.next()) {
        for (x.r20.first(); !x.r20.eof(); x.r20.next()) {
            x.abrirtomador();
            TotaisDoTomador t;
            // Stays false for a taker with neither list, who then gets no heading and no totals.
            bool sumario = false;
            if (!x.r30.isEmpty()) {
                cabecalho(l, "RELAÇÃO DOS TRABALHADORES CONSTANTES NO ARQUIVO SEFIP", empresa, x);
                sumario = true;
                for (x.r30.first(); !x.r30.eof(); x.r30.next()) {
                    const Dataset& r = x.r30;
                    const QString cat = r.field("r30052").asString().trimmed();
                    l.push_back({"W1",
                                 {r.field("r30054").asString().trimmed(), pisdoarquivo(r.field("r30033").asString()),
                                  datadoregistro(r.field("r30044").asString()), cat, cat, QString(),
                                  r.field("r30163").asString().trimmed()}});
                    // The cells follow the titles of H2; the last one, under JAM, is a fixed 0,00.
                    l.push_back({"W2",
                                 {valor(r.field("r30168")), valor(r.field("r30183")), valor(r.field("r30232")),
                                  valor(r.field("totalinss")), valor(r.field("totalfgts")), "0,00"}});
                    t.g1168 += r.field("r30168").asMoney();
                    t.g1183 += r.field("r30183").asMoney();
                    t.g1232 += r.field("r30232").asMoney();
                    t.g1inss += r.field("totalinss").asMoney();
                    t.g1fgts += r.field("totalfgts").asMoney();
                }
            }
            if (!x.r32.isEmpty()) {
                cabecalho(l, "RELAÇÃO DOS TRABALHADORES COM GRRF CONSTANTES NO ARQUIVO SEFIP", empresa, x);
                sumario = true;
                for (x.r32.first(); !x.r32.eof(); x.r32.next()) {
                    const Dataset& r = x.r32;
                    const QString cat = r.field("r32052").asString().trimmed();
                    l.push_back({"W1",
                                 {r.field("r32054").asString().trimmed(), pisdoarquivo(r.field("r32033").asString()),
                                  datadoregistro(r.field("r32044").asString()), cat, cat, QString(),
                                  r.field("funcbo").asString().trimmed()}});
                    // The deposit is a fixed 0,00 here as well, because sqlconf::grrf computes no
                    // totalfgts.
                    l.push_back({"W2",
                                 {valor(r.field("r30168")), valor(r.field("r30183")), valor(r.field("r30232")),
                                  valor(r.field("totalinss")), "0,00", "0,00"}});
                    t.g2168 += r.field("r30168").asMoney();
                    t.g2183 += r.field("r30183").asMoney();
                    t.g2232 += r.field("r30232").asMoney();
                    t.g2inss += r.field("totalinss").asMoney();
                }
            }
            if (!sumario) continue;
            l.push_back({"F", {"REMUNERAÇÃO SEM 13º (SEM GRRF)", valor(t.g1168), "REMUNERAÇÃO 13º (SEM GRRF)",
                               valor(t.g1183)}});
            l.push_back({"F", {"REMUNERAÇÃO SEM 13º (COM GRRF)", valor(t.g2168), "REMUNERAÇÃO 13º (COM GRRF)",
                               valor(t.g2183)}});
            // These bases join the two lists: 1,000.00 without GRRF and 300.00 with it print
            // 1,300.00. The 13th's base adds the r30232 sums, while the lines above print those of
            // r30183.
            l.push_back({"F", {"BASE CÁLCULO PREVIDÊNCIA SOCIAL", valor(t.g1168 + t.g2168),
                               "BASE CÁLCULO 13º PREV SOCIAL", valor(t.g1232 + t.g2232)}});
        }
    }
    // Puts the caller's taker back; the call after it reopens the workers, which still belong to
    // the last taker walked.
    if (lembrado >= 0) x.r20.setRow(lembrado);
    x.abrirtomador();
    return l;
}

// Defines the kinds that cabecalho and linhasdoarquivodeenvio name. Each kind must have its cells
// in the same order as the texts pushed under it.
std::unique_ptr<Tffrtposicional> layoutdoarquivodeenvio(Connection* conexao) {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment d = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment c = Qt::AlignCenter;
    // The titles H1 and the rows W1 share these places and differ only in weight, so a column
    // moved here moves under its title too.
    const auto identificacao = [&](bool negrito) {
        return ModeloDaLinha{{0, 218, e, negrito},   {220, 88, e, negrito},  {310, 62, e, negrito},
                             {374, 30, c, negrito},  {406, 34, c, negrito},  {442, 110, e, negrito},
                             {554, 60, e, negrito}};
    };
    const auto valores = [&](bool negrito) {
        ModeloDaLinha m;
        // Six equal columns of about 119.67, each cell 3 narrower so that neighbouring amounts do
        // not touch.
        const qreal coluna = largura / 6;
        for (int i = 0; i < 6; ++i)
            m.push_back({i * coluna, coluna - 3, d, negrito});
        return m;
    };
    QMap<QString, ModeloDaLinha> tipos;
    tipos["T"] = {{0, largura, e, true}};
    // The second cell takes what is left of the width, 718 less 460, which is 258.
    tipos["E1"] = {{0, 460, e, true}, {460, largura - 460, d, true}};
    ModeloDaLinha e2;
    for (int i = 0; i < 6; ++i)
        e2.push_back({i * largura / 6, largura / 6 - 3, e, false});
    tipos["E2"] = e2;
    tipos["E3"] = {{0, 460, e, true}, {460, largura - 460, d, true}};
    tipos["H1"] = identificacao(true);
    tipos["H2"] = valores(true);
    tipos["W1"] = identificacao(false);
    tipos["W2"] = valores(false);
    tipos["F"] = {{0, 220, e, true}, {220, 110, d, false}, {370, 220, e, true}, {590, 110, d, false}};
    return std::make_unique<Tffrtposicional>("   RELATÓRIO DE CONFERÊNCIA SEFIP   (ARQUIVO DE ENVIO)",
                                             "IMPRESSÃO PARA CONFERÊNCIA SEFIP (ARQUIVO ENVIADO)", tipos, conexao);
}

ReportDocument documentodoarquivodeenvio(ListasDoArquivo& listas, const QString& mesextenso) {
    auto r = layoutdoarquivodeenvio(&listas.conexao());
    r->mesextenso = mesextenso;
    // The lines must be in place before renderReport, since beforePrint builds the printed table
    // from them.
    r->linhas = linhasdoarquivodeenvio(listas, empresadoarquivo(listas.conexao(), listas.opcoes.empresa));
    ReportDocument documento = renderReport(*r);
    documento.title = r->title();
    return documento;
}
