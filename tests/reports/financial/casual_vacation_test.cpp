/*
 * Tests the proportional vacation of casual workers, from the check of the period to the printed
 * receipt and the form. abriravulsos fills a dataset with the vacation, its third and the total of
 * each worker, and totaldoavulso and recibodoavulso read from that open dataset, so it comes
 * first. The receipt then goes to the layout, whose PDF text is compared. The last test works the
 * form with the keyboard and follows the focus and the opening and closing of its list.
 */
#include "reports/financial/casual_vacation.h"
#include "reports/financial/casual_vacation_form.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// June 2026: JOSE, a casual worker (kind 3), earned 1.200,00 (item 9003) in each of March, April and May.
class CasualVacationTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 6, 1));
        Establishment(1, 1).name("SINDICATO DOS AVULSOS").city("SANTOS", "SP").insert(db);
        // Stored with its punctuation, and the receipt prints it in just this form.
        db.exec("update emp set empcgm='12.345.678/0001-95', empnuf='SP' where empcod=1");
        Worker(1, 1)
            .employer(1)
            .name("JOSE")
            .kind(3)
            .set("functp", "1234567")
            .set("funser", "00012")
            .set("funrge", "998877")
            .insert(db);
        // A second worker with a single month of 600,00, so that a total or receipt that mixed
        // workers would show.
        Worker(1, 2).employer(1).name("MARIA").kind(3).insert(db);
        for (const char* mes : {"2026-03-01", "2026-04-01", "2026-05-01"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, "
                            "'%1', 1, 9003, 1200)")
                        .arg(mes));
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 2, "
                "'2026-04-01', 1, 9003, 600)");
    }
    // Opened by the tests through abriravulsos, each with its own period.
    Dataset avulsos{tdm.zco};
};

TEST_F(CasualVacationTest, ThePeriodIsCheckedAndItsMonthsTitled) {
    // Both end months count: September to August is twelve and passes, September to September is
    // thirteen and is refused. A period that ends before it starts has a message of its own.
    EXPECT_TRUE(conferirperiododosavulsos(QDate(2025, 9, 1), QDate(2026, 8, 1)).isEmpty());
    EXPECT_EQ(messagesOf(conferirperiododosavulsos(QDate(2025, 9, 1), QDate(2026, 9, 1))),
              QStringList{"Informe Período de 12 Meses Para o Relatório"});
    EXPECT_EQ(messagesOf(conferirperiododosavulsos(QDate(2026, 3, 1), QDate(2026, 2, 1))),
              QStringList{"Período Incorreto, Favor Ajustar"});
    const QStringList t = titulosdosmeses(QDate(2025, 9, 1), QDate(2026, 8, 1));
    ASSERT_EQ(t.size(), 12);
    EXPECT_EQ(t.first(), "set/25");
    // The year in the title changes between the fourth and the fifth month.
    EXPECT_EQ(t[3], "dez/25");
    EXPECT_EQ(t[4], "jan/26");
    EXPECT_EQ(t.last(), "ago/26");
    // July to June: the columns wrap over December.
    const QStringList c = colunasdosmeses(QDate(2025, 7, 1));
    EXPECT_EQ(c.first(), "CAL_JUL");
    EXPECT_EQ(c[6], "CAL_JAN");
    EXPECT_EQ(c.last(), "CAL_JUN");
}

// Each month one twelfth of 1.200,00 = 100,00, three months 300,00; the third of each twelfth 33,33,
// three of them 99,99; the total 399,99.
TEST_F(CasualVacationTest, TheProportionalVacationAndItsThirdMonthByMonth) {
    // January, February and June have no earnings and must add nothing to the totals.
    abriravulsos(avulsos, 1, QDate(2026, 1, 1), QDate(2026, 6, 1));
    ASSERT_EQ(avulsos.recordCount(), 6); // JOSE and MARIA, three rows each
    // Stops at the first of JOSE's rows; the third and the total follow it in that order.
    ASSERT_TRUE(avulsos.locate("fun_cod", {1}));
    EXPECT_EQ(avulsos.field("cal_tot").displayText(), "300,00");
    EXPECT_EQ(avulsos.field("cal_mar").displayText(), "100,00");
    avulsos.next();
    // The third is rounded for each month before it is added up; taken from the sum of 300,00 it
    // would be 100,00.
    EXPECT_EQ(avulsos.field("cal_tot").displayText(), "99,99");
    avulsos.next();
    EXPECT_EQ(avulsos.field("cal_nom").asString(), "TOTAL");
    EXPECT_EQ(avulsos.field("cal_tot").displayText(), "399,99");
    EXPECT_EQ(totaldoavulso(avulsos, 1), Money::fromCents(39999));
    EXPECT_EQ(totaldoavulso(avulsos, 3), Money()) << "no TOTAL row: 0,00";
}

TEST_F(CasualVacationTest, TheReceiptNamesTheAmountInWordsAndThePlaceAndDay) {
    // Three months only, which gives the receipt three titles and three amounts per line.
    abriravulsos(avulsos, 1, QDate(2026, 3, 1), QDate(2026, 5, 1));
    ReciboDoAvulso r = recibodoavulso(avulsos, 1, QDate(2026, 3, 1), QDate(2026, 5, 1));
    EXPECT_EQ(r.nome, "JOSE");
    ASSERT_EQ(r.linhas.size(), 2) << "the TOTAL row is not a block";
    EXPECT_EQ(r.titulos, (QStringList{"mar/26", "abr/26", "mai/26"}));
    // The amounts follow the titles, so index 0 is March.
    EXPECT_EQ(r.linhas[0].meses[0], Money::fromCents(10000));
    const QString extenso = valorporextensoentre(r.total);
    EXPECT_TRUE(extenso.startsWith("(TREZENTOS")) << extenso.toStdString();
    EXPECT_TRUE(extenso.simplified().contains("NOVENTA E NOVE CENTAVOS")) << extenso.toStdString();
    EXPECT_TRUE(extenso.endsWith(")"));
    // The blanks around the city are dropped and the state follows a slash. The result is put into
    // the receipt before the layout is made from it.
    r.datalocal = datadorecibo(" SANTOS ", "SP", QDate(2026, 6, 5));
    EXPECT_EQ(r.datalocal, "SANTOS/SP 05 DE JUNHO DE 2026");
    Tffrtpfa2 layout(r, &tdm.zco);
    const QString texto = pdfPages(layout).join("\n");
    EXPECT_TRUE(texto.contains("DECLARAÇÃO / RECIBO DE QUITAÇÃO"));
    EXPECT_TRUE(
        texto.contains("SINDICATO DOS AVULSOS (CNPJ 12.345.678/0001-95), a importância líquida de R$ 399,99"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("mar/26 abr/26 mai/26 TOTAL"));
    EXPECT_TRUE(texto.contains("100,00 100,00 100,00 300,00"));
    EXPECT_TRUE(texto.contains("SANTOS/SP 05 DE JUNHO DE 2026"));
    // The receipt is for worker 1 alone, although the dataset holds both.
    EXPECT_FALSE(texto.contains("MARIA"));
}

} // namespace

namespace {

// Alt+L finds a worker by name; Esc goes from the receipt date to the grid, from the grid to the initial
// month and closes from there; F7 closes the list and puts the focus on the initial month.
TEST_F(CasualVacationTest, FindEscAndF7) {
    // Gives F7 another establishment to change to.
    segundaempresa(db);
    Tfpagpfa form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Without an active window the focus would not move, and the list opens and closes with the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Entering the grid is what opens the list.
    form.RxDBGrid1->setFocus();
    ASSERT_TRUE(form.avulsos.isOpen());
    EXPECT_EQ(form.avulsos.field("fun_nom").asString().trimmed(), "JOSE");
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "mar"));
    EXPECT_EQ(form.avulsos.field("fun_nom").asString().trimmed(), "MARIA");
    form.pagamento->setFocus();
    QTest::keyClick(form.pagamento, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinicial);
    EXPECT_FALSE(form.avulsos.isOpen()) << "entering the initial month closes the list";
    // The list is opened again, so that it is F7 that has to close it.
    form.RxDBGrid1->setFocus();
    ASSERT_TRUE(form.avulsos.isOpen());
    outraempresacomf7(form.RxDBGrid1);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.focusWidget(), form.mesinicial);
    EXPECT_FALSE(form.avulsos.isOpen());
    QTest::keyClick(form.mesinicial, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // None of these steps may show the user a message.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

} // namespace
