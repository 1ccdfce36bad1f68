/*
 * Builds the provisions of two workers for one month and checks what the lists, the printed lines
 * and the PDF pages make of them. SetUp generates the rows and then alters ANA's June balances
 * directly in the database, so that provision and balance after payments differ. A test chooses
 * provision, kind and level through abrir, may move the current centre, and hands the same lists
 * to a line builder or a layout. The centre list drives the worker list, which in turn drives the
 * provision values, so the current row matters to what is read next. Line builders are compared as
 * text, where the leading letter tells the kind of band.
 */
#include "frame/data/dataset.h"
#include "reports/payroll/provisions/provision_generation.h"
#include "reports/payroll/provisions/provision_lists.h"
#include "reports/payroll/provisions/provision_reports.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"
#include "tests/support/report_pdf.h"

// June 2025, provisions rebuilt from admission (27,8 % INSS, 8 % FGTS):
//   ANA (PRODUCAO, 3.000,00 from 10/04/2025): June vacation 666,66 brought forward + 333,33 / 92,67 /
//     26,67 = 999,99; 13th 500,00 + 250,00 / 69,50 / 20,00 = 750,00; May left 500,00 of 13th.
//   BRUNO (ESCRITORIO, 1.200,00 from 01/06/2025): vacation 133,33 / 37,07 (37,06574) / 10,67 (10,6664);
//     13th 100,00 / 27,80 / 8,00.
// ANA was paid vacation in June (item 9 of the monthly payroll): her balance after payments is set 400,00
// below the provision and her INSS balance above it (a negative difference pays 0).
class ProvisionReportsTest : public ProvisionTest {
protected:
    // The order matters: the workers and their monthly rows must exist before the provisions are
    // rebuilt, and the balances can be altered only after the rebuild has written the June rows.
    void SetUp() override {
        ProvisionTest::SetUp();
        funcionario(1, "ANA", "3000.00", QDate(2025, 4, 10), 0, "1.001", 2);
        funcionario(2, "BRUNO", "1200.00", QDate(2025, 6, 1), 0, "1.002", 3);
        mensal(1, "ANA", junho, 1, 0, 0, "1.001", 2, "2025-04-10");
        mensal(2, "BRUNO", junho, 1, 0, 0, "1.002", 3, "2025-06-01");
        const ParametrosDaProvisao p = lerparametrosdaprovisao(tdm.zco, 1);
        refazerprovisoes(tdm.zco, p, trabalhadoresdaprovisao(tdm.zco, 1), junho, {});
        // Payments are read as provision minus balance. For ANA 999,99 - 599,99 gives 400,00 paid,
        // while INSS gives -10,00, the case that must print as 0,00. The month in the condition
        // leaves her earlier rows as generated.
        db.exec("update spr set sfesal=sfeatu-400, ifesal=ifeatu+10 where sprcod=1 and sprmac='2025-06-01'");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 1, 9, 400)");
        // BRUNO has the payment item but his balance is untouched, so the report must take the
        // paid amount from the balance difference and not from this 50,00.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 2, '2025-06-01', 1, 9, 50)");
        listas.empresa = 1;
        listas.plano = 5;
        listas.mes = junho;
    }
    // opcao is 0 for vacation and 1 for the 13th; tipo is 0 for integral, 1 for monthly and 2 for
    // balance; nivel counts from 0, where everyone falls under GERAL. Opening leaves the first
    // centre current, so a test that wants PRODUCAO has to call setRow(1) after each call.
    void abrir(int opcao, int tipo, int nivel) {
        listas.opcoes = {opcao, tipo, nivel, 0};
        listas.abrircentros();
    }
    ListasDaProvisao listas{tdm.zco};
};

TEST_F(ProvisionReportsTest, ListsFollowTheLevelTheCentreAndTheWorker) {
    // The levels are available before any list is opened, as the choice of level comes first.
    EXPECT_EQ(listas.niveis(), QStringList({"001", "002"}));
    abrir(0, 1, 1);
    ASSERT_EQ(listas.centro.recordCount(), 2);
    EXPECT_EQ(listas.centro.field("pccnom").asString(), "ESCRITORIO");
    EXPECT_EQ(listas.funcionarios.field("funnom").asString(), "BRUNO");
    // Moving the centre must refilter the workers at once, with no new call to abrircentros; the
    // provision fields read below then belong to ANA.
    listas.centro.setRow(1);
    ASSERT_EQ(listas.funcionarios.recordCount(), 1);
    EXPECT_EQ(listas.funcionarios.field("funnom").asString(), "ANA");
    // Vacation, monthly: brought forward, after, of the month, INSS, FGTS.
    EXPECT_EQ(listas.provisao.field("spr1").displayText(), "666,66");
    EXPECT_EQ(listas.provisao.field("spr2").displayText(), "999,99");
    EXPECT_EQ(listas.provisao.field("spr3").displayText(), "333,33");
    EXPECT_EQ(listas.provisao.field("spr4").displayText(), "92,67");
    // This value comes from the payment item in cal, 400,00, and not from the provision row.
    EXPECT_EQ(listas.feriasou13.field("valor").asMoney(), m("400"));
    // 13th salary, integral: reference and base, then the balance after the provision.
    abrir(1, 0, 1);
    listas.centro.setRow(1);
    // Three months, April to June, out of twelve: 3.000,00 x 3/12 = 750,00, the balance checked
    // below.
    EXPECT_EQ(listas.provisao.field("spr1").asString(), "03/12");
    EXPECT_EQ(listas.provisao.field("spr2").displayText(), "3.000,00");
    EXPECT_EQ(listas.provisao.field("spr3").displayText(), "750,00");
    EXPECT_EQ(listas.anual.recordCount(), 3); // April to June
    EXPECT_EQ(listas.anual.field("meseano").asString(), "04/2025");
    // Vacation, integral: the acquisition periods of pfe.
    abrir(0, 0, 1);
    listas.centro.setRow(1);
    // Three monthly amounts of 333,33 make 999,99. Computing 3.000,00 x 12/36 in one step would
    // give 1.000,00, so the integral view has to agree with the sum of the rounded months.
    EXPECT_EQ(listas.provisao.field("spr3").displayText(), "999,99");
    // The balance kind.
    abrir(0, 2, 1);
    listas.centro.setRow(1);
    // The balance kind shows what is left after payments: 999,99 - 400,00 = 599,99.
    EXPECT_EQ(listas.provisao.field("spr4").displayText(), "599,99");
    // The first level holds everyone under GERAL.
    abrir(0, 1, 0);
    ASSERT_EQ(listas.centro.recordCount(), 1);
    EXPECT_EQ(listas.funcionarios.recordCount(), 2);
    // The arguments follow the codes of abrir: the balance kind has six column titles, and (1, 2)
    // is the 13th salary in the balance kind.
    EXPECT_EQ(titulosdaprovisao(2).size(), 6);
    EXPECT_EQ(titulodaprovisao(1, 2), QString::fromUtf8("Provisão de 13º Salário Mensal/Saldo Menos Valor Já Pago"));
}

TEST_F(ProvisionReportsTest, MonthlyVacationReportAtALaterLevel) {
    abrir(0, 1, 1);
    const QString l = textodaslinhas(linhasdaprovisaomensal(listas, {false, false}));
    // ESCRITORIO: BRUNO was paid nothing of his balance, so no paid line although the item exists.
    // PRODUCAO: ANA paid 999,99 - 599,99 = 400,00, INSS -10 -> 0,00, FGTS 0,00.
    const QString esperado = QString::fromUtf8(
        "C ESCRITORIO\n"
        "H Funcionário | Saldo Anterior Saldo Atual Valor INSS FGTS\n"
        "D BRUNO | 0,00 133,33 133,33 37,07 10,67\n"
        "T Total do Centro de Custos | 0,00 133,33 133,33 37,07 10,67\n"
        "T Total Pago no Mês | 0,00 0,00 0,00 0,00\n"
        "T  | 133,33 181,07\n"
        "C PRODUCAO\n"
        "H Funcionário | Saldo Anterior Saldo Atual Valor INSS FGTS\n"
        "D ANA | 666,66 999,99 333,33 92,67 26,67\n"
        "P PAGO NO MÊS | -400,00 0,00 0,00\n"
        "T Total do Centro de Custos | 666,66 999,99 333,33 92,67 26,67\n"
        "T Total Pago no Mês | 400,00 400,00 0,00 0,00\n"
        "T  | 599,99 452,67\n"
        "T Total da Empresa | 666,66 1.133,32 466,66 129,74 37,34\n"
        "T Total Pago no Mês | 400,00 400,00 0,00 0,00\n"
        "T Total da Empresa (-) Total Pago no Mês  | 733,32 66,66 129,74 37,34\n"
        "S \n"
        "T Total (Valor + Inss + Fgts) da Empresa | 633,74\n"
        "T Total (Valor + Inss + Fgts) Pago no Mês | 400,00\n"
        "T Resultado (Valor Integral - Valor Pago) | 233,74");
    // The last line of a centre pairs the balance less payments with the month's provision plus
    // charges: for PRODUCAO 999,99 - 400,00 = 599,99 and 333,33 + 92,67 + 26,67 = 452,67. The
    // company closes with 466,66 + 129,74 + 37,34 = 633,74, less 400,00 paid = 233,74. Comparing
    // the whole text also fixes the order of the bands.
    EXPECT_EQ(l.toStdString(), esperado.toStdString());
}

TEST_F(ProvisionReportsTest, TheFirstLevelPrintsNoCentreBandsAndOneCentreDropsTheSummary) {
    abrir(1, 1, 0);
    // The first flag goes with level 0: the single GERAL centre gets neither header nor total,
    // since its total would repeat that of the company.
    const QString primeiro = textodaslinhas(linhasdaprovisaomensal(listas, {true, false}));
    EXPECT_FALSE(primeiro.contains("C GERAL"));
    EXPECT_FALSE(primeiro.contains("Total do Centro"));
    EXPECT_TRUE(primeiro.contains("Total da Empresa"));
    abrir(1, 1, 1);
    listas.centro.setRow(1);
    // The second flag limits the report to the current centre, which is why the row is set first.
    // A company total would mislead here, so it is left out.
    const QString um = textodaslinhas(linhasdaprovisaomensal(listas, {false, true}));
    EXPECT_TRUE(um.contains("C PRODUCAO"));
    EXPECT_FALSE(um.contains("ESCRITORIO"));
    EXPECT_FALSE(um.contains("Total da Empresa"));
    // The lists come back to the centre that was current.
    EXPECT_EQ(listas.centro.field("pccnom").asString(), "PRODUCAO");
}

TEST_F(ProvisionReportsTest, TheThirteenthPaidLineIsTheAdvanceOfTheRow) {
    // For the 13th the paid line takes these three columns as they stand, with the sign turned.
    // The charges match the advance: 120,00 x 27,8 % = 33,36 and 120,00 x 8 % = 9,60.
    db.exec("update spr set sdedte=120, sdedti=33.36, sdedtf=9.60 where sprcod=1 and sprmac='2025-06-01'");
    abrir(1, 1, 1);
    const QString l = textodaslinhas(linhasdaprovisaomensal(listas, {false, false}));
    EXPECT_TRUE(l.contains(QString::fromUtf8("P VALOR JÁ PAGO | -120,00 -33,36 -9,60"))) << l.toStdString();
    // BRUNO has no advance and so gets no paid line. The count looks for the text "P " anywhere,
    // so a caption with a word ending in P would change it.
    EXPECT_EQ(l.count("P "), 1);
}

TEST_F(ProvisionReportsTest, BalanceReportAddsTheAdvancedThirteenth) {
    // The advance alone is set, so the charges in the expected line remain those of the month's
    // provision, 69,50 and 20,00.
    db.exec("update spr set sdedte=120 where sprcod=1 and sprmac='2025-06-01'");
    abrir(1, 2, 0);
    const QString l = textodaslinhas(linhasdosaldodaprovisao(listas, {true, false}));
    // Saldo anterior 500,00 (ANA) + 0,00 (BRUNO); ANA's 13th balance row: 250,00 / 69,50 / 20,00 and the
    // balances after payments as the database left them.
    EXPECT_TRUE(l.contains("D ANA | 500,00 250,00 120,00 69,50 20,00")) << l.toStdString();
    EXPECT_TRUE(l.contains("T Saldo Anterior | 500,00")) << l.toStdString();
    EXPECT_TRUE(l.contains(QString::fromUtf8("T Valor 13º Salário Antecipado | 120,00"))) << l.toStdString();
}

TEST_F(ProvisionReportsTest, SummaryAndConsistencyPrint) {
    abrir(0, 1, 1);
    // Although the lists were opened for vacation, the summary prints the 13th as well. Each total
    // adds value and charges, as in 100,00 + 27,80 + 8,00 = 135,80.
    const QString r = textodaslinhas(linhasdoresumodaprovisao(listas, {false, false}));
    EXPECT_TRUE(r.contains(QString::fromUtf8("C ESCRITORIO\nH PROVISÃO MENSAL | VALOR I N S S F G T S TOTAL\n"
                                             "D FÉRIAS | 133,33 37,07 10,67 181,07\n"
                                             "D 13º SALÁRIO | 100,00 27,80 8,00 135,80")))
        << r.toStdString();
    EXPECT_TRUE(r.contains(QString::fromUtf8("C RESUMO GERAL\nH PROVISÃO MENSAL | VALOR I N S S F G T S TOTAL\n"
                                             "D FÉRIAS | 466,66 129,74 37,34 633,74")))
        << r.toStdString();

    listas.centro.setRow(1);
    listas.abrirconsistencia();
    const QString c = textodaslinhas(linhasdaconsistencia(listas));
    // Both amounts are ANA's 13th at the turn of the month: two months of 250,00 left by May, and
    // the same 500,00 brought forward into June. Equal columns mean that the months join up.
    EXPECT_EQ(c.toStdString(), "D ANA | 10/04/2025 500,00 500,00\nT Total | 500,00 500,00");

    auto layout = consistenciadaprovisao(listas, &tdm.zco);
    // The month in words is set on the layout before the pages are produced, as the title checked
    // below includes it.
    layout->mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(*layout);
    ASSERT_EQ(paginas.size(), 1);
    for (const char* t : {"CONSISTÊNCIA JUNHO/2025", "Funcionário", "Admissão", "Demissão", "Anterior", "Atual", "ANA",
                          "500,00", "EMPRESA MODELO LTDA"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << "\n" << paginas[0].toStdString();
}

TEST_F(ProvisionReportsTest, TheProvisionReportPrintsOneCentreAPage) {
    abrir(0, 1, 1);
    auto layout = relatoriodaprovisao(listas, {false, false}, &tdm.zco);
    layout->mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(*layout);
    // Two centres give two pages. The company totals have no page of their own: they follow the
    // last centre, so they are looked for on the second page.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("ESCRITORIO"));
    EXPECT_FALSE(paginas[0].contains("PRODUCAO"));
    for (const char* t : {"Provisão de Férias - Mensal", "PRODUCAO", "ANA", "PAGO NO MÊS", "-400,00", "Total da Empresa",
                          "466,66", "Resultado (Valor Integral - Valor Pago)"})
        EXPECT_TRUE(paginas[1].contains(QString::fromUtf8(t))) << t << "\n" << paginas[1].toStdString();
}
