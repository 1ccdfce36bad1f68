/*
 * Renders four reports to PDF and searches the extracted text, so the tests see what reaches the
 * page. The listing, the synthetic report and the receipts take their figures from rows filled in
 * here; the analytic report reads the items from the database and takes the workers and their
 * marks from its rows. The mark in simounao has a different effect in each: the listing and the
 * analytic report leave unmarked workers out, the synthetic report hides them but adds them to its
 * totals, and the receipts ignore the mark and go by the net value.
 */
#include "reports/plr/plr_reports.h"
#include "tests/calc/calc_fixture.h"
#include "tests/support/report_pdf.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"

namespace {

// Amounts are given with a decimal point, as 1234.5, and looked for in the printed form, 1.234,50.
Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

class PlrReports : public CalcTest {};

// The listing prints the marked workers only, and sums what it prints.
TEST_F(PlrReports, ProfitSharingListingPrintsTheMarkedWorkers) {
    ImpressaoDoPlr p;
    p.mesextenso = "JUNHO/2025";
    p.nomedorelatorio = QString::fromUtf8("CÁLCULO PLR (JUNHO/2025)");
    auto linha = [](const char* nome, const char* salario, const char* total, const char* marca) {
        LinhaPlr l;
        l.funnom = nome;
        l.funadm = QDate(2020, 1, 1);
        l.qtdmes = 65;
        l.salario = m(salario);
        // The rows below pass totals that agree with this percentage, 1234.5 giving 617.25; the
        // lambda does not compute them.
        l.plrpct = m("50");
        l.total = m(total);
        l.simounao = QString::fromUtf8(marca);
        return l;
    };
    p.linhas = {linha("ANA", "3000", "1500", "SIM"), linha("BRUNO", "2000", "1000", "NÃO"),
                linha("CARLA", "1234.5", "617.25", "SIM")};
    Tffrtplr layout(p);
    // The pages are joined, so the checks hold wherever the report breaks.
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains(QString::fromUtf8("CÁLCULO PLR (JUNHO/2025)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ANA"));
    EXPECT_TRUE(texto.contains("CARLA"));
    EXPECT_FALSE(texto.contains("BRUNO"));
    EXPECT_TRUE(texto.contains("01/01/2020"));
    EXPECT_TRUE(texto.contains("TOTALIZAÇÃO"));
    // With BRUNO the two sums would be 3.117,25 and 6.234,50, so these figures show that he is
    // left out of the totals too.
    EXPECT_TRUE(texto.contains("2.117,25")); // 1,500.00 + 617.25
    EXPECT_TRUE(texto.contains("4.234,50")); // 3,000.00 + 1,234.50
}

// The synthetic report prints marked workers with a difference; its totals take every row.
TEST_F(PlrReports, AgreementSyntheticReportTotalsEveryRow) {
    ImpressaoDaCct p;
    p.mesextenso = "JUNHO/2025";
    p.nomedorelatorio = QString::fromUtf8("Diferença C.C.T. Entre 03/2025 e 05/2025 (Sintético)");
    auto linha = [](const char* nome, const char* d1, const char* d2, const char* marca) {
        LinhaCct l;
        l.funnom = nome;
        l.funadm = QDate(2020, 1, 1);
        l.reajuste = m("6");
        l.diferenca1 = m(d1);
        l.diferenca2 = m(d2);
        l.total = m(d1) + m(d2);
        l.simounao = QString::fromUtf8(marca);
        return l;
    };
    // Three cases: ANA is printed, BRUNO is marked but has no difference, CARLA has a difference
    // but no mark.
    p.linhas = {linha("ANA", "180", "30", "SIM"), linha("BRUNO", "0", "0", "SIM"), linha("CARLA", "10", "5", "NÃO")};
    Tffrtdcc layout(p);
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Diferença C.C.T. Entre 03/2025 e 05/2025 (Sintético)")));
    EXPECT_TRUE(texto.contains("ANA"));
    EXPECT_FALSE(texto.contains("BRUNO")); // no difference
    EXPECT_FALSE(texto.contains("CARLA")); // unmarked, but in the totals
    // The sums run over the three rows: 180 + 0 + 10, 30 + 0 + 5, then 190 + 35. ANA's own line
    // has 180, 30 and 210, so these figures can come from the totals alone.
    EXPECT_TRUE(texto.contains("190,00"));
    EXPECT_TRUE(texto.contains("35,00"));
    EXPECT_TRUE(texto.contains("225,00"));
}

} // namespace

namespace {

// Two copies on each worker's page for every worker with a net value, marked or not.
TEST_F(PlrReports, ReceiptsPrintTwoCopiesForEveryWorkerWithANetValue) {
    // The company's name, registration and city come from atual() and not from p, so they are set
    // before the layout is built.
    atual().nomeempresa = "EMPRESA MODELO";
    atual().tipoinscricao = 0;
    atual().inscricaoformatada = "12.345.678/0001-90";
    atual().cidadeempresa = "CAMPINAS ";
    atual().ufempresa = 25;
    ImpressaoDoPlr p;
    p.pagamento = QDate(2025, 6, 5);
    p.periodo = "EXERCICIO 2024";
    LinhaPlr ana;
    ana.funcod = 1;
    ana.funnom = "ANA";
    ana.total = m("2500");
    ana.irenda = m("400");
    // The net is 2500 - 400, and it is this amount that the receipt spells out in words.
    ana.liquido = m("2100");
    ana.funcpf = "12345678901";
    ana.funpis = "12345678901";
    ana.simounao = QString::fromUtf8("NÃO");
    // A copy of ANA with the gross amount kept, so the zero net is what leaves BRUNO without a
    // receipt.
    LinhaPlr bruno = ana;
    bruno.funcod = 2;
    bruno.funnom = "BRUNO";
    bruno.liquido = Money();
    p.linhas = {ana, bruno};
    Tffrtpplr layout(p);
    const QStringList paginas = pdfPages(layout);
    // ANA's two copies share one page and BRUNO adds none. A failure stops the test here, because
    // paginas[0] is read next.
    ASSERT_EQ(paginas.size(), 1);
    const QString& pagina = paginas[0];
    EXPECT_EQ(pagina.count("RECIBO DE PAGAMENTO DE LUCROS E RESULTADOS (PLR)"), 2) << pagina.toStdString();
    // The same eleven digits are grouped 3-3-3-2 for the CPF and 2-5-3-1 for the PIS.
    EXPECT_EQ(pagina.count("CPF: 123.456.789-01"), 2);
    EXPECT_EQ(pagina.count("PIS: 12.34567.890-1"), 2);
    EXPECT_EQ(pagina.count("EXERCICIO 2024"), 2);
    EXPECT_TRUE(pagina.contains("DOIS MIL E CEM REAIS"));
    EXPECT_TRUE(pagina.contains("2.100,00"));
    EXPECT_TRUE(pagina.contains("400,00"));
    EXPECT_FALSE(pagina.contains("BRUNO"));
    // The blank after the city is trimmed and the day filled to two digits. State and month are
    // taken from siglauf and nomedomes, so the check is on how the parts are joined.
    EXPECT_EQ(localedatadorecibo("CAMPINAS ", 25, QDate(2025, 6, 5)),
              "CAMPINAS/" + siglauf(25) + " 05 DE " + nomedomes(QDate(2025, 6, 5)).trimmed() + " DE 2025");
}

} // namespace

namespace {

// The analytic report: the marked worker's items month by month, from the database's working.
TEST_F(PlrReports, AgreementAnalyticReportListsTheItemsOfTheMarkedWorkers) {
    db.exec("update pro set proiap=1, prodec=0 where empreg=1 and procod=1");
    for (int cod : {1, 2})
        cadastrar(trabalhador(cod, QString("TRABALHADOR %1").arg(cod)), cod);
    // Both workers get the same item in March, so the second one's absence from the report comes
    // from his mark and not from missing data.
    for (int cod : {1, 2})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, '2025-03-01', "
                        "1, 1, 3000)").arg(cod));
    ImpressaoDaCct p;
    p.ajuste.mesinicial = QDate(2025, 3, 1);
    p.ajuste.mesfinal = QDate(2025, 5, 1);
    p.ajuste.percentual = m("6");
    p.nomedorelatorio = QString::fromUtf8("Diferença C.C.T. Entre 03/2025 e 05/2025 (Analítico)");
    // The mark stays at its default, which the report takes as marked; dois is set to NÃO
    // explicitly.
    LinhaCct um;
    um.funcod = 1;
    um.funnom = "TRABALHADOR 1";
    um.funadm = QDate(2020, 1, 1);
    LinhaCct dois = um;
    dois.funcod = 2;
    dois.funnom = "TRABALHADOR 2";
    dois.simounao = QString::fromUtf8("NÃO");
    // The rows hold no amounts: 3.000,00 is read from cal, and 180,00 is worked out from it with
    // ajuste.percentual.
    p.linhas = {um, dois};
    Tffrtdcc2 layout(p);
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains("TRABALHADOR 1")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("TRABALHADOR 2"));
    EXPECT_TRUE(texto.contains("Adm: 01/01/2020"));
    EXPECT_TRUE(texto.contains("Pctl: 6,000%"));
    EXPECT_TRUE(texto.contains("0001"));
    EXPECT_TRUE(texto.contains("3.000,00"));
    EXPECT_TRUE(texto.contains("180,00")); // 3,000.00 x 6 %
}

} // namespace
