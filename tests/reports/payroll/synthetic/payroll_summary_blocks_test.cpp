#include "reports/payroll/synthetic/payroll_summary_layouts.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"
#include "tests/support/report_pdf.h"

#include "frame/report/report_document.h"

#include <QFontMetricsF>

// The blocks after the INSS block in June 2025. ANA (PRODUCAO) and BRUNO (ESCRITORIO) of the monthly
// payroll with their salary, INSS base and FGTS; each test adds the items its block reads.
class PayrollSummaryBlocksTest : public PayrollSheetTest {
protected:
    void SetUp() override {
        PayrollSheetTest::SetUp();
        trabalhador({1, "ANA"});
        folhamensal(1);
        trabalhador({2, "BRUNO", "1.002"});
        folhamensal(2, "1.002");
        db.exec("update cal set calval=1000 where calcod=2 and calpro in (1, 9003)");
        db.exec("update cal set calval=80 where calcod=2 and calpro in (5001, 9004)");
        db.exec("update cal set calval=920 where calcod=2 and calpro=9005");
        for (const auto& [cod, pro, valor, cta] : {std::tuple{1, 9006, "200.00", "1.001"}, {1, 9014, "2500.00", "1.001"},
                                                   {1, 9011, "2500.00", "1.001"}, {2, 9006, "80.00", "1.002"},
                                                   {2, 9014, "1000.00", "1.002"}, {2, 9011, "1000.00", "1.002"}})
            item(cod, 1, pro, valor, cta);
    }
    ContextoDoResumo contexto(int calculo = 0) {
        ContextoDoResumo c;
        c.opcoes.calculo = calculo;
        c.mes = junho;
        c.competencia = junho;
        c.empresa = 1;
        c.plano = 5;
        c.niveiscentro = 2;
        return c;
    }
    QString pagina(const ContextoDoResumo& c) {
        Tffrtrfg layout(c, &tdm.zco);
        layout.mesextenso = "JUNHO/2025";
        return pdfPages(layout).join("\f");
    }
    void contem(const QString& pagina, const QStringList& textos) {
        for (const QString& t : textos)
            EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
    }
    // An item of another month or with the columns the blocks test.
    void itemde(const QString& mes, int cod, int esp, int pro, const QString& valor, const QString& extra = {}) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calnom%1) values "
                        "(1, %2, '%3', %4, %5, %6, '1.001', 'ITEM'%7)")
                    .arg(extra.isEmpty() ? QString() : ", " + extra.section('=', 0, 0))
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor)
                    .arg(extra.isEmpty() ? QString() : ", " + extra.section('=', 1)));
    }
};

// Salary FGTS 200 + 80 = 280.00 on 3,500.00. Vacation items: ANA's 500.00 at 8 % (40.00) less her 9996 of
// 100.00 (8.00), BRUNO's 300.00 as an apprentice at 2 % (6.00): base 700.00, value 38.00. Next month's
// termination of CARLA takes the previous month's salary 1,000.00/80.00 and vacation 200.00/16.00.
// Salary base 3,500 - 700 - 1,200 = 1,600.00, value 280 - 38 - 96 = 146.00; T = 146 + 38 = 184.00;
// the social contribution 12.50; "TOTAL" 196.50.
TEST_F(PayrollSummaryBlocksTest, FgtsSplitsVacationApprenticesAndNextMonthsTerminations) {
    itemde("2025-06-01", 1, 1, 9, "500.00");
    itemde("2025-06-01", 1, 1, 9996, "100.00");
    itemde("2025-06-01", 2, 1, 23, "300.00", "calcat=7");
    itemde("2025-06-01", 1, 1, 9047, "12.50");
    for (const auto& [pro, valor] : {std::pair{9990, "1000.00"}, {4031, "80.00"}, {9994, "200.00"}, {4036, "16.00"}})
        itemde("2025-07-01", 3, 1, pro, valor, "funcon=83");
    const BlocoFgts b = blocofgts(tdm.zco, contexto());
    EXPECT_EQ(b.baseferias.toString(2), "700,00");
    EXPECT_EQ(b.valorferias.toString(2), "38,00");
    contem(pagina(contexto()),
           {QString::fromUtf8("F G T S"), "BASE 1.600,00 700,00 0,00", "VLR. FGTS 146,00 38,00 0,00",
            QString::fromUtf8("BASE GRRF 0,00 VLR. GRRF 0,00 BASE 13º 0,00"),
            QString::fromUtf8("VALOR FGTS 184,00 CONTRIBUIÇÃO SOCIAL 12,50 TOTAL 196,50")});
}

TEST_F(PayrollSummaryBlocksTest, VacationCalculationShowsEverythingUnderVacation) {
    itemde("2025-06-01", 1, 3, 9, "1500.00");
    itemde("2025-06-01", 1, 3, 9006, "120.00");
    itemde("2025-06-01", 1, 3, 9014, "1500.00");
    const BlocoFgts b = blocofgts(tdm.zco, contexto(2));
    EXPECT_EQ(QStringList({b.basesalario.toString(2), b.baseferias.toString(2), b.valorsalario.toString(2),
                           b.valorferias.toString(2), b.total.toString(2)}),
              QStringList({"0,00", "1500,00", "0,00", "120,00", "120,00"}));
    // No GRRF block for a vacation calculation.
    EXPECT_FALSE(blocogrrf(tdm.zco, contexto(2)).imprimir);
}

// CARLA, in dismissal: current month's salary 500.00/40.00, fines 100.00 + 20.00 on 250.00, the social
// contribution of a dismissal without cause 5.00: "VALOR FGTS" 160.00 and "TOTAL" 165.00.
TEST_F(PayrollSummaryBlocksTest, GrrfSumsTheFinesAndItsOwnSocialContribution) {
    for (const auto& [pro, valor] : {std::pair{4032, "40.00"}, {9991, "500.00"}, {4041, "100.00"}, {4042, "20.00"},
                                     {9993, "250.00"}})
        itemde("2025-06-01", 3, 1, pro, valor, "funcon=83");
    itemde("2025-06-01", 3, 1, 9047, "5.00", "funcon, rescau=83, 1");
    contem(pagina(contexto()),
           {QString::fromUtf8("G R R F"), QString::fromUtf8("MÊS ATUAL 500,00 0,00 0,00"),
            QString::fromUtf8("AVISO INDENIZADO 13º SALÁRIO IND. MULTA"), "BASE 0,00 0,00 250,00",
            "VLR. FGTS 0,00 0,00 120,00",
            QString::fromUtf8("VALOR FGTS 160,00 CONTRIBUIÇÃO SOCIAL 5,00 TOTAL 165,00")});
    // The FGTS block leaves that contribution out.
    EXPECT_TRUE(blocofgts(tdm.zco, contexto()).contribuicao.isZero());
    for (int i : {0, 3, 5, 6, 7})
        EXPECT_TRUE(blocogrrf(tdm.zco, contexto(i)).imprimir) << i;
    for (int i : {1, 2, 4})
        EXPECT_FALSE(blocogrrf(tdm.zco, contexto(i)).imprimir) << i;
}

// Withheld: ANA 150.00 on the payroll, DIEGO (self-employed) 30.00, BRUNO 10.00 on the advance; PIS 0.65 %
// of the payroll's INSS bases 3,500.00 = 22.75.
TEST_F(PayrollSummaryBlocksTest, IncomeTaxByKindAndThePisOfTheProcedure) {
    db.exec("update emp set empvpa=0.65 where empcod=1");
    itemde("2025-06-01", 1, 1, 5002, "150.00");
    itemde("2025-06-01", 4, 1, 5002, "30.00", "funtfu=4");
    itemde("2025-06-01", 2, 2, 5002, "10.00");
    contem(pagina(contexto()),
           {QString::fromUtf8("I R F"),
            QString::fromUtf8("FOLHA DE PAGAMENTO+PLR 150,00 ADTO. QUINZENAL 10,00 FÉRIAS 0,00 13º SALÁRIO 0,00"),
            QString::fromUtf8("RESCISÃO 0,00 AUTÔNOMOS/TRANSP. 30,00 TOTAL 190,00"),
            QString::fromUtf8("P I S SOBRE FOLHA"),
            QString::fromUtf8("SALÁRIO 22,75 13º SALÁRIO 0,00 PENDENTE ANTERIOR 0,00 TOTAL 22,75")});
    // The advance prints only its own tax; the first instalment of the 13th salary no income tax at all.
    const BlocoIrf q = blocoirf(tdm.zco, contexto(1), lerempresadoresumo(tdm.zco, 1));
    EXPECT_EQ(QStringList({q.folha.toString(2), q.quinzenal.toString(2), q.autonomos.toString(2)}),
              QStringList({"0,00", "10,00", "0,00"}));
    EXPECT_FALSE(blocoirf(tdm.zco, contexto(4), lerempresadoresumo(tdm.zco, 1)).imprimir);
}

// On the page the labels of the four-pair lines print whole: "FOLHA DE PAGAMENTO+PLR" was cut to
// "FOLHA DE PAGAMENTO+I" by its box; its amount still ends where the pair's share ends.
TEST_F(PayrollSummaryBlocksTest, ThePairLabelsPrintWhole) {
    itemde("2025-06-01", 1, 1, 5002, "1234567.89");
    Tffrtrfg layout(contexto(), &tdm.zco);
    layout.mesextenso = "JUNHO/2025";
    const ReportDocument d = renderReport(layout);
    const DrawOp* folha = nullptr;
    const DrawOp* valor = nullptr;
    for (const DrawOp& op : d.pages.front().ops) {
        if (op.kind != DrawOp::Text) continue;
        if (op.text == "FOLHA DE PAGAMENTO+PLR") folha = &op;
        if (folha && !valor && op.text.trimmed() == "1.234.567,89" && qAbs(op.rect.top() - folha->rect.top()) < 1)
            valor = &op;
    }
    ASSERT_TRUE(folha && valor);
    EXPECT_LE(QFontMetricsF(folha->font).horizontalAdvance(folha->text), folha->rect.width());
    EXPECT_LE(QFontMetricsF(valor->font).horizontalAdvance(valor->text.trimmed()), valor->rect.width());
    EXPECT_GE(valor->rect.left(), folha->rect.right() - 0.01);
}

// Without INSS bases in cal the procedure returns no PIS; the bases of basefgts, 2,000.00 of the payroll
// and 500.00 of the 13th salary, give 0.65 % x 2,500.00 = 16.25 pending.
TEST_F(PayrollSummaryBlocksTest, PisPendingFromTheBasesWhenTheProcedureHasNone) {
    db.exec("update emp set empvpa=0.65 where empcod=1");
    db.exec("delete from cal where calpro=9011");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, binss) values (1, 1, '2025-06-01', 1, 2000)");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, binss13) values (1, 2, '2025-06-01', 6, 500)");
    const QString p = pagina(contexto());
    contem(p, {QString::fromUtf8("P I S SOBRE FOLHA"), "PENDENTE 16,25"});
    EXPECT_FALSE(p.contains(QString::fromUtf8("PENDENTE 16,25 13º SALÁRIO")));
}

// Model I: ANA, BRUNO and DIEGO on the books at the end of May; CARLA admitted and DIEGO dismissed in
// June: 00003 + 00001 - 00001 = 00003. Model II and leaves from the monthly data.
TEST_F(PayrollSummaryBlocksTest, WorkerCountsAndLeaves) {
    for (const auto& [cod, nome, adm] : {std::tuple{1, "ANA", QDate(2020, 1, 1)}, {2, "BRUNO", QDate(2020, 1, 1)},
                                         {3, "CARLA", QDate(2025, 6, 10)}, {4, "DIEGO", QDate(2020, 1, 1)}})
        Worker(1, cod).employer(1).name(nome).admitted(adm).insert(db);
    db.exec("update fun set resafa='2025-06-20', rescau=1 where funcod=4");
    trabalhador({3, "CARLA", "1.001", 83});
    trabalhador({5, "EVA", "1.001", 5});
    ContextoDoResumo c = contexto();
    c.opcoes.qtdefuncionarios = 1;
    const QuantidadesModeloI q = quantidadesmodeloi(tdm.zco, c);
    EXPECT_EQ(QString("%1 %2 %3 %4").arg(q.anterior).arg(q.admissoes).arg(q.demissoes).arg(q.atual()), "3 1 1 3");
    QString p = pagina(c);
    contem(p, {QString::fromUtf8("QUANTIDADE DE FUNCIONÁRIOS"),
               QString::fromUtf8("MÊS ANTERIOR: 00003 ADMISSÕES: 00001 DEMISSÕES: 00001"),
               QString::fromUtf8("TRANSF. DE ENTRADA: 00000 TRANSF. DE SAÍDA: 00000 QUANTIDADE ATUAL: 00003"),
               "DEMONSTRATIVO DE AFASTAMENTOS",
               QString::fromUtf8("ACIDENTE DE TRABALHO: 0000 AUXILIO DOENÇA: 0001 AUXILIO MATERNIDADE: 0000"),
               QString::fromUtf8("SERVIÇO MILITAR: 0000 AFASTADO COM DIREITOS INTEGRAIS: 0000 AFASTADO SEM DIREITOS: 0000")});
    EXPECT_FALSE(p.contains(QString::fromUtf8("FUNCIONÁRIOS ATIVOS")));
    c.opcoes.qtdefuncionarios = 2;
    p = pagina(c);
    contem(p, {QString::fromUtf8("FUNCIONÁRIOS ATIVOS: 3 FUNCIONÁRIOS EM DESLIGAMENTO: 1 TOTAL DE FUNCIONÁRIOS: 4")});
    EXPECT_FALSE(p.contains(QString::fromUtf8("MÊS ANTERIOR: 0")));
    // No movement at all: model I does not print.
    db.exec("delete from fun");
    c.opcoes.qtdefuncionarios = 1;
    EXPECT_FALSE(quantidadesmodeloi(tdm.zco, c).imprimir);
}
