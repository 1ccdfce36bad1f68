/*
 * Checks the taker invoice report at three levels: the rule that accepts or refuses a period, the
 * printed text of the analytic and synthetic lists, and the form that drives them. The tests share
 * a database opened at June 2026 and add their own invoice or figure rows. The list tests join a
 * layout to separately built rows and read the result back as PDF text, so number formats and
 * column order are checked too. The form test captures the document instead of previewing it, and
 * moves the focus to make the form open and close its queries.
 */
#include "frame/data/data_grid.h"
#include "reports/takers/taker_invoices.h"
#include "reports/takers/taker_invoices_form.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

namespace {

// Competence June 2026, plan 5: the takers ESCRITORIO (3, kind 1) and PRODUCAO (2, kind 2); GERAL is
// above them and OFICINA (4) is of kind 3, which the list leaves out.
class TakerInvoicesTest : public ReportDatabaseTest {
protected:
    // The tomtip updates come after the centres are inserted, because an update matches only rows
    // that already exist.
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).kind(0).set("empcgm", "11.222.333/0001-81").insert(db);
        centrosdoplano();
        centro(4, "1.003", "OFICINA", 2);
        db.exec("update pcc set tomtip=1 where pcccod=3");
        db.exec("update pcc set tomtip=2 where pcccod=2");
        db.exec("update pcc set tomtip=3 where pcccod=4");
    }
    // Writes one invoice; nftmac is the first day of the month of dia, so 2026-05-10 gives
    // 2026-05-01. This needs dia in ISO form, and val and vre with a decimal point, as they enter
    // the SQL unquoted.
    void nota(int pcc, const QString& num, const QString& dia, const QString& val, const QString& vre) {
        db.exec(QString("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftvre, nftdia) values "
                        "(1, '%1', %2, '%3', %4, %5, '%6')")
                    .arg(dia.left(8) + "01")
                    .arg(pcc)
                    .arg(num, val, vre, dia));
    }
    // Writes one cnf row, with the month fixed at June 2026 and tomtip at 1 whatever the centre's
    // own kind is. Rows of the same centre differ by cgc.
    void figuras(int pcc, const QString& cgc, const QString& vbn, const QString& vrn, const QString& via) {
        db.exec(QString("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvbn, cnfvrn, cnfvia) values "
                        "(1, '2026-06-01', '%1', %2, 1, %3, %4, %5)")
                    .arg(cgc)
                    .arg(pcc)
                    .arg(vbn, vrn, via));
    }
    const QDate junho{2026, 6, 1};
};

TEST_F(TakerInvoicesTest, ThePeriodIsRefusedWhenItStartsAfterTheCompetenceOrAfterItsEnd) {
    EXPECT_EQ(recusadoperiodo(QDate(2026, 7, 1), QDate(2026, 7, 31), junho), "Não Chegamos Lá Ainda, Corrija o Período");
    EXPECT_EQ(recusadoperiodo(QDate(2026, 6, 20), QDate(2026, 6, 10), junho), "Período Incorreto, Verifique");
    EXPECT_EQ(recusadoperiodo(QDate(2026, 5, 1), QDate(2026, 6, 30), junho), "");
    // The competence counts as a whole month: a start on the 30th passes although junho holds the
    // 1st. A period of a single day is valid.
    EXPECT_EQ(recusadoperiodo(QDate(2026, 6, 30), QDate(2026, 6, 30), junho), "");
}

TEST_F(TakerInvoicesTest, TheAnalyticListSkipsTakersWithoutInvoicesAndTheHeaderShowsTheCompetence) {
    nota(3, "101", "2026-05-10", "1000", "110");
    nota(3, "102", "2026-05-20", "500.50", "55.06");
    nota(3, "103", "2026-04-30", "9999", "999"); // before the period
    QList<TomadorDaNota> t = {{3, "ESCRITORIO"}, {2, "PRODUCAO"}};
    auto r = layoutdasnotas(false, junho, &tdm.zco);
    r->linhas = linhasanaliticas(tdm.zco, 1, t, QDate(2026, 5, 1), QDate(2026, 5, 31), false);
    const QString s = pdfPages(*r).join("\n");
    EXPECT_TRUE(s.contains("ESCRITORIO")) << s.toStdString();
    EXPECT_FALSE(s.contains("PRODUCAO")) << "no invoice in the period: not even its name";
    EXPECT_TRUE(s.contains("10/05/2026 101 1.000,00 110,00")) << s.toStdString();
    EXPECT_FALSE(s.contains("103"));
    // 1,000.00 + 500.50 and 110.00 + 55.06; the April invoice would have changed both sums.
    EXPECT_TRUE(s.contains("1.500,50 165,06")) << s.toStdString();
    EXPECT_TRUE(s.contains("Notas Fiscais (Tomadores)"));
    EXPECT_TRUE(s.contains("JUNHO/2026")) << "the competence, not the period's May";
    EXPECT_FALSE(s.contains("MAIO/2026"));
    EXPECT_TRUE(s.contains("11.222.333/0001-81")) << s.toStdString();
    EXPECT_FALSE(s.contains("Cnpj:")) << "the number without its kind's prefix";
    // Each taker on its own page, unless the printing is sequential.
    nota(2, "201", "2026-05-15", "300", "33");
    // The same layout is reused with new rows, so the page breaks come from how the rows are
    // built, with the last argument choosing sequential printing.
    r->linhas = linhasanaliticas(tdm.zco, 1, t, QDate(2026, 5, 1), QDate(2026, 5, 31), false);
    EXPECT_EQ(pdfPages(*r).size(), 2);
    r->linhas = linhasanaliticas(tdm.zco, 1, t, QDate(2026, 5, 1), QDate(2026, 5, 31), true);
    EXPECT_EQ(pdfPages(*r).size(), 1);
}

TEST_F(TakerInvoicesTest, TheSyntheticSummaryTotalsEveryRowOfTheMonth) {
    figuras(3, "A", "1000", "110", "5");
    figuras(3, "B", "200", "22", "0");
    figuras(4, "C", "700", "77", "1"); // OFICINA: not a listed taker, but in the summary
    QList<TomadorDaNota> t = {{3, "ESCRITORIO"}, {2, "PRODUCAO"}};
    auto r = layoutdasnotas(true, junho, &tdm.zco);
    r->linhas = linhassinteticas(tdm.zco, 1, 5, t, junho);
    const QString s = pdfPages(*r).join("\n");
    // Rows A and B merge into one line: 1,000 + 200, 110 + 22 and 5 + 0. figuras fills only these
    // three amounts.
    EXPECT_TRUE(s.contains("ESCRITORIO 1.200,00 132,00 5,00 0,00 0,00")) << s.toStdString();
    EXPECT_FALSE(s.contains("PRODUCAO")) << "no cnf row: no line";
    // The total adds OFICINA to the line above: 1,200 + 700, 132 + 77 and 5 + 1.
    EXPECT_TRUE(s.contains("1.900,00 209,00 6,00 0,00 0,00")) << s.toStdString();
    EXPECT_TRUE(s.contains("Notas Fiscais Tomadores (Sintético)"));
}

TEST_F(TakerInvoicesTest, TheFormRefusesThePeriodAndPrintsTheSelectedTaker) {
    nota(3, "101", "2026-06-10", "1000", "110");
    nota(2, "201", "2026-06-15", "300", "33");
    Tfrelnft f;
    ReportDocument visto;
    f.mostrar = [&](ReportDocument& d) { visto = d; };
    f.show();
    // The steps below depend on real focus changes, which need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.inicio->date(), QDate(2026, 6, 1));
    EXPECT_EQ(f.final->date(), QDate(2026, 6, 30));
    EXPECT_FALSE(f.mesinformado->isEnabled()) << "the month is the synthetic option's";
    f.inicio->setDate(QDate(2026, 7, 1));
    f.final->setDate(QDate(2026, 7, 31));
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(mensagens.texts(), QStringList({"Não Chegamos Lá Ainda, Corrija o Período"}));
    EXPECT_FALSE(f.pcc.isOpen());
    EXPECT_TRUE(f.inicio->hasFocus());
    // The end stays at 31 July and the period is now accepted: only the start is held against the
    // competence.
    f.inicio->setDate(QDate(2026, 6, 1));
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.pcc.isOpen());
    EXPECT_EQ(f.pcc.recordCount(), 2) << "kinds 1, 2 and 5 only";
    ASSERT_TRUE(f.pcc.locate("pccnom", {"PRODUCAO"}));
    // The invoices follow the taker under the cursor, here PRODUCAO with its single invoice 201.
    EXPECT_EQ(dm->nfiscais.recordCount(), 1);
    f.imprimircentro->trigger();
    QString s = pdfPages(visto).join("\n");
    EXPECT_TRUE(s.contains("201")) << s.toStdString();
    EXPECT_FALSE(s.contains("ESCRITORIO"));
    f.imprimirtodos->trigger();
    s = pdfPages(visto).join("\n");
    EXPECT_TRUE(s.contains("ESCRITORIO"));
    // Printing every taker must leave the cursor on the one the user had selected.
    EXPECT_EQ(f.pcc.field("pccnom").asString(), "PRODUCAO");
    // Entering an option closes the takers and their invoices.
    f.opcao->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.pcc.isOpen());
    EXPECT_FALSE(dm->nfiscais.isOpen());
}

} // namespace
