#include "reports/termination/grrf_guide_report.h"
#include "tests/calc/calc_fixture.h"
#include "tests/support/report_layout_checks.h"
#include "tests/support/report_pdf.h"

#include <QFontMetricsF>

// The termination FGTS guide on a fresh database: ANA (funcod 1) dismissed without cause.
namespace {

Money m(const char* t) {
    return *Money::parse(QString(t));
}

class GrrfGuide : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec(
            "update emp set empsim=0, emppru=0, empfmm=0, empcid='CAMPINAS', emprsp='JOSE' where empcod=1");
    }
    void item(int pro, const QString& valor, const QString& mac, int esp = 1) {
        db.exec(QString("insert into cal (empreg, calemp, calcod, calmac, calpro, calesp, calnom, calval) "
                        "values (1, 1, 1, '%1', %2, %3, 'ITEM', %4)")
                    .arg(mac)
                    .arg(pro)
                    .arg(esp)
                    .arg(valor));
    }
    QStringList pagina(ImpressaoDaRescisao i = {0, false, false, 1}) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        Tffrtgrfp guia(tdm.zco, i);
        QStringList p = pdfPages(guia);
        for (QString& t : p)
            t = t.simplified();
        valores = guia.valores();
        return p;
    }
    ValoresDaGrrf valores;
};

// December 2006 outside the simplified regime: 0.5 % of 1,001.00 is 5.005, rounded to 5.01, so box 31 is
// 80.08 + 5.01 = 85.09; 10 % of 3,000.00 makes box 33 1,200.00 + 300.00 = 1,500.00. In January 2007 no
// such additions and box 33 takes item 9047. A domestic worker gets the 0.5 % but not the 10 %.
TEST_F(GrrfGuide, SocialContributionByTheMonth) {
    const QList<QPair<int, Money>> itens = {
        {4032, m("80.08")}, {4041, m("1200.00")}, {9991, m("1001.00")}, {9993, m("3000.00")}};
    const RegimeDaGrrf normal;
    ValoresDaGrrf v = valoresdagrrf(itens, QDate(2006, 12, 1), std::nullopt, normal, 1);
    EXPECT_EQ(v.c31, m("85.09"));
    EXPECT_EQ(v.c33, m("1500.00"));
    EXPECT_EQ(v.c34, m("1585.09"));
    EXPECT_EQ(v.c29, m("4001.00"));
    v = valoresdagrrf(itens, QDate(2007, 1, 1), m("64.00"), normal, 1);
    EXPECT_EQ(v.c31, m("80.08"));
    EXPECT_EQ(v.c33, m("1264.00"));
    v = valoresdagrrf(itens, QDate(2006, 12, 1), std::nullopt, normal, 6);
    EXPECT_EQ(v.c31, m("85.09"));
    EXPECT_EQ(v.c33, m("1200.00"));
    // The simplified regime, and a rural producer with empfmm, spare the additions.
    EXPECT_EQ(valoresdagrrf(itens, QDate(2006, 12, 1), std::nullopt, {1, 0, 0}, 1).c31, m("80.08"));
    EXPECT_EQ(valoresdagrrf(itens, QDate(2006, 12, 1), std::nullopt, {0, 1, 1}, 1).c33, m("1200.00"));
    EXPECT_EQ(valoresdagrrf(itens, QDate(2006, 12, 1), std::nullopt, {0, 1, 0}, 1).c33, m("1500.00"));
    // Box 28 is the last 9993, not a sum.
    EXPECT_EQ(
        valoresdagrrf({{9993, m("10")}, {9993, m("20")}}, QDate(2008, 1, 1), std::nullopt, normal, 1).c28,
        m("20"));
    EXPECT_EQ(simplesdagrrf({1, 0, 0}), "2");
    EXPECT_EQ(simplesdagrrf({0, 1, 0}), "4");
    EXPECT_EQ(simplesdagrrf({0, 1, 1}), "1");
}

TEST_F(GrrfGuide, PageOfDecember2006AndJanuary2007) {
    db.exec("update fun set resmcr='2006-12-01', resafa='2006-12-15', respag='2006-12-20', rescau=1, "
            "funadm='1988-10-04' where funcod=1");
    for (auto [pro, valor] :
         {std::pair{4032, "80.08"}, {4041, "1200.00"}, {9991, "1001.00"}, {9993, "3000.00"}})
        item(pro, valor, "2006-12-01");
    QString p = pagina().value(0);
    EXPECT_EQ(valores.c31, m("85.09"));
    EXPECT_TRUE(p.contains("85,09")) << p.toStdString();
    EXPECT_TRUE(p.contains("1.500,00"));
    EXPECT_TRUE(p.contains("24 - Data Opção 04/10/1988"));
    EXPECT_TRUE(p.contains("admissão anterior a 05/10/1988"));
    EXPECT_TRUE(p.contains("CAMPINAS, 20/12/2006"));
    EXPECT_FALSE(p.contains("C O M P L E M E N T A R"));

    db.exec("update fun set resmcr='2007-01-01', funadm='1988-10-05' where funcod=1");
    for (auto [pro, valor] :
         {std::pair{4032, "80.08"}, {4041, "1200.00"}, {9991, "1001.00"}, {9993, "3000.00"}, {9047, "64.00"}})
        item(pro, valor, "2007-01-01");
    p = pagina().value(0);
    EXPECT_EQ(valores.c31, m("80.08"));
    EXPECT_EQ(valores.c33, m("1264.00"));
    EXPECT_TRUE(p.contains("24 - Data Opção INFORMAÇÃO")) << p.toStdString(); // box 24 blank
    EXPECT_FALSE(p.contains("campo obrigatório"));
}

// A dismissal without cause writes one 9993 per fine, the balance's among the deposits of the month:
// box 28 is the balance for the termination (5,000.00), whatever the order the rows were written in;
// box 29 adds it to the month's base 3,000.00.
TEST_F(GrrfGuide, BalanceIsBoxTwentyEight) {
    db.exec("update fun set resmcr='2026-12-01', resafa='2026-12-10', respag='2026-12-15', rescau=1 "
            "where funcod=1");
    for (auto [pro, valor] : {std::pair{9991, "3000.00"}, {9993, "240.00"}, {9993, "5000.00"},
                              {9993, "26.67"}, {9993, "260.00"}})
        item(pro, valor, "2026-12-01");
    const QString p = pagina().value(0);
    EXPECT_EQ(valores.c28, m("5000.00"));
    EXPECT_EQ(valores.c29, m("8000.00"));
    EXPECT_TRUE(p.contains("5.000,00")) << p.toStdString();
    EXPECT_TRUE(p.contains("8.000,00"));
    EXPECT_FALSE(p.contains("260,00"));
}

// Every caption and value of the guide fits its box: the preview cuts a text at its box (the legends of
// boxes 20 and 21 ran past theirs).
TEST_F(GrrfGuide, EveryTextFitsItsBox) {
    db.exec("update fun set resmcr='2026-12-01', resafa='2026-12-10', respag='2026-12-15', rescau=1, "
            "resapi=30, funadm='1988-10-04', funpis='12345678901' where funcod=1");
    db.exec("update emp set empnom='ACME INDUSTRIA E COMERCIO DE PECAS LTDA', empcgm='11222333000181', "
            "empend='AVENIDA DAS INDUSTRIAS', empnum='1500', empcpa='52998224725' where empcod=1");
    for (auto [pro, valor] : {std::pair{9991, "123456.78"}, {9993, "234567.89"}, {4032, "9876.54"},
                              {4041, "98765.43"}})
        item(pro, valor, "2026-12-01");
    if (tdm.zco.inTransaction()) tdm.zco.commit();
    Tffrtgrfp guia(tdm.zco, {0, false, false, 1});
    const ReportDocument d = renderReport(guia);
    ASSERT_GE(d.pageCount(), 1);
    EXPECT_EQ(textoslargosdemais(d).join("\n").toStdString(), "");
    EXPECT_EQ(textoscortados(d).join("\n").toStdString(), "");
    const auto medidos = std::count_if(d.pages[0].ops.begin(), d.pages[0].ops.end(),
                                       [](const DrawOp& op) { return op.kind == DrawOp::Text && !op.text.isEmpty(); });
    EXPECT_GT(medidos, 40);
}

// The reprint of a complementary row prints the complementary items (kind 7 of resmrc), dated the
// complementary payment; the complementary form adds its caption and hides the signer.
TEST_F(GrrfGuide, ComplementaryFollowsTheSelection) {
    db.exec(
        "update fun set resmcr='2025-06-01', resmrc='2025-07-01', respag='2025-06-30', resprc='2025-07-10', "
        "rescau=1 where funcod=1");
    item(4032, "111.00", "2025-06-01");
    item(4032, "222.00", "2025-07-01", 7);
    pagina({1, false, false, 1});
    EXPECT_EQ(valores.c31, m("111.00"));
    const QString reimpressa = pagina({1, true, false, 1}).value(0);
    EXPECT_EQ(valores.c31, m("222.00"));
    EXPECT_TRUE(reimpressa.contains("CAMPINAS, 10/07/2025"));
    EXPECT_TRUE(reimpressa.contains("JOSE"));
    const QString complementar = pagina({2, true, false, 1}).value(0);
    EXPECT_TRUE(complementar.contains("C O M P L E M E N T A R"));
    EXPECT_FALSE(complementar.contains("JOSE"));
}

// Causes without a guide show the message and print nothing; a worker without items prints nothing.
TEST_F(GrrfGuide, CausesWithoutAGuide) {
    for (int c : {0, 2, 5, 9})
        EXPECT_TRUE(causasemgrrf(c, 1)) << c;
    EXPECT_TRUE(causasemgrrf(3, 0));
    EXPECT_FALSE(causasemgrrf(3, 1));
    EXPECT_TRUE(causasemgrrf(4, 0));
    EXPECT_FALSE(causasemgrrf(1, 0));
    EXPECT_EQ(codigodemovimentacao(1, 6), "I4");
    EXPECT_EQ(codigodemovimentacao(1, 1), "I1");
    EXPECT_EQ(codigodemovimentacao(11, 1), "  L");
    EXPECT_EQ(codigodemovimentacao(12, 1), "");

    db.exec("update fun set resmcr='2025-06-01', rescau=2 where funcod=1");
    if (tdm.zco.inTransaction()) tdm.zco.commit();
    EXPECT_FALSE(imprimirgrrf({0, false, false, 1}, nullptr)); // no items: silent
    EXPECT_TRUE(mensagens.shown().isEmpty());
    item(4032, "10.00", "2025-06-01");
    if (tdm.zco.inTransaction()) tdm.zco.commit();
    EXPECT_FALSE(imprimirgrrf({0, false, false, 1}, nullptr));
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Para o Motivo do Desligamento Não é Impresso a GRRF"});
}

} // namespace
