/*
 * Builds the lines and the page layout of the takers' invoice report, in an analytic and a
 * synthetic shape. The analytic walk emits, for each taker with invoices in the period, a name, a
 * heading, the invoices and a total; the synthetic one emits a single heading, the takers' figures
 * and one general total. The letters N, H, L and S tie each line to the column model that
 * layoutdasnotas registers under the same letter, so texts and columns must keep the same order.
 * The query texts also feed the grids of the form, which shows the same data on screen.
 */
#include "reports/takers/taker_invoices.h"

#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/routines/date_routines.h"

namespace sqlnft {

QString tomadores() {
    return "select * from PCC where pccemp=:emp and pccniv=:niv and tomtip in (1, 2, 5) order by pccnom";
}

// Both ends of the period are included. The text stops at the where clause because
// linhasanaliticas appends its own order by; an ordering added here would break that query.
QString notas() { return "select * from nft where nftemp=:emp and nftpcc=:pcc and nftdia>=:ini and nftdia<=:fin"; }

// The plan is tested in the join's condition, not in the where, so figures whose taker is missing
// from the plan still come out, with a null name. Because of the group by, a taker without figures
// gives no row at all rather than a row of zeros. The aliases nftval and nftvre match the column
// names of nft, which lets one grid show either query.
QString sintetico() {
    return "select p.pccnom, coalesce (sum (c.cnfvbn), 0) as nftval, coalesce (sum (0), 0) as nftpct, "
           "coalesce (sum (c.cnfvrn), 0) as nftvre, coalesce (sum (c.cnfvia), 0) as cnfvia, "
           "coalesce (sum (c.cnfvta), 0) as cnfvta, coalesce (sum (c.cnfvco), 0) as cnfvco from cnf c "
           "left join pcc p on (p.pccemp=:pcc_emp and p.pcccod=c.pcccod) "
           "where c.cnfemp=:emp and c.cnfmac=:mac and c.pcccod=:pcc group by p.pccnom order by p.pccnom ";
}

} // namespace sqlnft

// The start is tested against the competence first, so that message wins when both tests fail. For
// competence June 2024, a start of 01/07/2024 gets the first message, and 20/06 to 10/06 gets the
// second. An end beyond the month is accepted.
QString recusadoperiodo(const QDate& inicio, const QDate& final, const QDate& competencia) {
    if (inicio > ultimodiadomes(competencia)) return "Não Chegamos Lá Ainda, Corrija o Período";
    if (inicio > final) return "Período Incorreto, Verifique";
    return {};
}

namespace {

QString valor(const Field& f) { return f.asMoney().format(",0.00"); }

const qreal largura = 718;

// The invoices' header prints the establishment's registration number without the prefix of its kind.
class Tffrtnotas : public Tffrtposicional {
public:
    using Tffrtposicional::Tffrtposicional;

protected:
    void beforePrint() override {
        Tffrtposicional::beforePrint();
        // Set after the base class has run, so that nothing done there can overwrite the -1.
        empresas.emptip = -1;
    }
};

} // namespace

QList<LinhaPosicional> linhasanaliticas(Connection& conexao, int empresa, const QList<TomadorDaNota>& tomadores,
                                        const QDate& inicio, const QDate& final, bool sequencial) {
    QList<LinhaPosicional> l;
    Dataset notas(conexao), totais(conexao);
    notas.setSql(sqlnft::notas() + " order by nftdia, nftnum");
    totais.setSql("select coalesce (sum (nftval), 0) as total, coalesce (sum (nftvre), 0) as retido "
                  "from nft where nftemp=:emp and nftpcc=:pcc and nftdia>=:ini and nftdia<=:fin ");
    for (const TomadorDaNota& t : tomadores) {
        // Both queries receive the same four values, so the total covers exactly the invoices
        // listed above it.
        for (Dataset* d : {&notas, &totais}) {
            d->setParam("emp", empresa);
            d->setParam("pcc", t.pcccod);
            d->setParam("ini", inicio);
            d->setParam("fin", final);
        }
        notas.open();
        // Skipping here, before the name is pushed, is what keeps a taker without invoices from
        // leaving a lone heading.
        if (notas.isEmpty()) continue;
        l.push_back({"N", {t.pccnom}, !sequencial});
        l.push_back({"H", {"Data", "Nº da NF", "Valor Base", "Valor Retido"}});
        for (notas.first(); !notas.eof(); notas.next())
            l.push_back({"L",
                         {notas.field("nftdia").asDate().toString("dd/MM/yyyy"), notas.field("nftnum").asString().trimmed(),
                          valor(notas.field("nftval")), valor(notas.field("nftvre"))}});
        totais.open();
        l.push_back({"S", {QString(), QString(), valor(totais.field("total")), valor(totais.field("retido"))}});
    }
    return l;
}

QList<LinhaPosicional> linhassinteticas(Connection& conexao, int empresa, int plano,
                                        const QList<TomadorDaNota>& tomadores, const QDate& mes) {
    QList<LinhaPosicional> l;
    l.push_back({"H", {"Tomador", "Valor Base", "Valor Retido", "Inss Anterior", "3ºs Anterior", "Compensação"}});
    Dataset q(conexao);
    q.setSql(sqlnft::sintetico());
    for (const TomadorDaNota& t : tomadores) {
        // Two different keys: the plan finds the taker's name in pcc, while the establishment
        // selects the figures in cnf.
        q.setParam("pcc_emp", plano);
        q.setParam("emp", empresa);
        q.setParam("mac", mes);
        q.setParam("pcc", t.pcccod);
        q.open();
        for (q.first(); !q.eof(); q.next())
            l.push_back({"L",
                         {q.field("pccnom").asString().trimmed(), valor(q.field("nftval")), valor(q.field("nftvre")),
                          valor(q.field("cnfvia")), valor(q.field("cnfvta")), valor(q.field("cnfvco"))}});
    }
    Dataset s(conexao);
    // An aggregate without group by returns one row even when nothing matches, so the total line
    // is printed in that case too, with zeros from coalesce.
    s.setSql("select coalesce (sum (cnfvbn), 0) as nftval, coalesce (sum (cnfvrn), 0) as nftvre, "
             "coalesce (sum (cnfvia), 0) as cnfvia, coalesce (sum (cnfvta), 0) as cnfvta, "
             "coalesce (sum (cnfvco), 0) as cnfvco from cnf c where cnfemp=:emp and cnfmac=:mac ");
    s.setParam("emp", empresa);
    s.setParam("mac", mes);
    s.open();
    l.push_back({"S", {QString(), valor(s.field("nftval")), valor(s.field("nftvre")), valor(s.field("cnfvia")),
                       valor(s.field("cnfvta")), valor(s.field("cnfvco"))}});
    return l;
}

// Returns the layout without lines; the caller assigns linhas before rendering. The synthetic
// shape registers no N model because linhassinteticas emits no such line.
std::unique_ptr<Tffrtposicional> layoutdasnotas(bool sintetico, const QDate& competencia, Connection* conexao) {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment d = Qt::AlignRight | Qt::AlignVCenter;
    QMap<QString, ModeloDaLinha> tipos;
    if (sintetico) {
        const auto linha = [&](bool negrito) {
            ModeloDaLinha m{{0, 228, e, negrito}};
            // Five amounts spaced 97.6 apart and 94 wide: the last one starts at 230 + 4 * 97.6 =
            // 620.4 and ends at 714.4, inside the 718 of the page.
            for (int i = 0; i < 5; ++i)
                m.push_back({230 + i * 97.6, 94, d, negrito});
            return m;
        };
        tipos["H"] = linha(true);
        tipos["L"] = linha(false);
        tipos["S"] = linha(true);
    } else {
        const auto linha = [&](bool negrito) {
            return ModeloDaLinha{{0, 100, e, negrito}, {110, 120, e, negrito}, {240, 110, d, negrito},
                                 {360, 110, d, negrito}};
        };
        tipos["N"] = {{0, largura, Qt::AlignCenter, true}};
        tipos["H"] = linha(true);
        tipos["L"] = linha(false);
        tipos["S"] = linha(true);
    }
    auto r = std::make_unique<Tffrtnotas>(
        "  NOTAS FISCAIS (TOMADORES)", sintetico ? "Notas Fiscais Tomadores (Sintético)" : "Notas Fiscais (Tomadores)",
        tipos, conexao);
    r->mesextenso = mesdacompetencia(competencia);
    return r;
}
