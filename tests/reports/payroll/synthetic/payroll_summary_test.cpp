#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/option_files.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/synthetic/payroll_summary_form.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"
#include "tests/support/report_pdf.h"

#include <QDateEdit>
#include <QFile>
#include <QRegularExpression>

// The synthetic sheet of June 2025 (plan 5: "1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO):
// ANA under PRODUCAO with salary 2,500.00 and INSS 200.00, BRUNO under ESCRITORIO with 1,000.00 and
// 80.00, the INSS bases 9011 beside them, and a fortnightly advance of BRUNO that the monthly sheet leaves
// out.
class PayrollSummaryTest : public PayrollSheetTest {
protected:
    void SetUp() override {
        PayrollSheetTest::SetUp();
        trabalhador({1, "ANA"});
        folhamensal(1);
        item(1, 1, 9011, "2500.00", "1.001");
        trabalhador({2, "BRUNO", "1.002"});
        item(2, 1, 1, "1000.00", "1.002", 0, "SALARIO");
        item(2, 1, 5001, "80.00", "1.002", 0, "INSS");
        item(2, 1, 9003, "1000.00", "1.002", 0, "TOTAL DE PROVENTOS");
        item(2, 1, 9004, "80.00", "1.002", 0, "TOTAL DE DESCONTOS");
        item(2, 1, 9005, "920.00", "1.002", 0, "LIQUIDO A RECEBER");
        item(2, 1, 9011, "1000.00", "1.002");
        item(2, 2, 1, "400.00", "1.002", 0, "SALARIO");
        // Employer 20 %, RAT 2 % times the month's FAP 1.5, third parties 5.8 %.
        db.exec("update emp set emppfp=20, emppat=2, emppte=5.8, empfap=1, emprir=0 where empcod=1");
        db.exec("insert into efm (empcod, empmac, empfap, empsim) values (1, '2025-06-01', 1.5, 0)");
    }
    ContextoDoResumo contexto(int calculo = 0, int nivel = 0) {
        ContextoDoResumo c;
        c.opcoes.calculo = calculo;
        c.opcoes.nivel = nivel;
        c.mes = junho;
        c.competencia = junho;
        c.empresa = 1;
        c.plano = 5;
        c.niveiscentro = 2;
        return c;
    }
    QString pagina(const ContextoDoResumo& c, bool blocos = true) {
        Tffrtrfg layout(c, &tdm.zco);
        layout.mesextenso = "JUNHO/2025";
        layout.blocos = blocos;
        const QStringList p = pdfPages(layout);
        return p.join("\f");
    }
    QStringList linhasdagrade(Dataset& r) {
        QStringList l;
        for (r.first(); !r.eof(); r.next())
            l << r.field("rfppro").asString() + " " + r.field("rfpnom").asString() + " " +
                     r.field("rfpqtd").asString() + " " + r.field("rfpval").asMoney().format(",0.00");
        return l;
    }
};

TEST_F(PayrollSummaryTest, SummaryLinesFollowTheCalculatedItemsPerLevelAndAccount) {
    // Level 1 ("1") takes both workers; level 2 each centre its own; the advance is kind 2.
    const auto soma = [&](const QString& onde) {
        return db.scalar("select coalesce(sum(rfpval), 0) || '/' || coalesce(sum(rfpqtd), 0) from rfp where rfpemp=1 "
                         "and rfpmac='2025-06-01' and rfppro=1 and " + onde);
    };
    EXPECT_EQ(soma("rfpesp=1 and rfpniv=1"), "3500.0000/2");
    EXPECT_EQ(soma("rfpesp=1 and rfpniv=2 and rfpccc='1.001'"), "2500.0000/1");
    EXPECT_EQ(soma("rfpesp=1 and rfpniv=2 and rfpccc='1.002'"), "1000.0000/1");
    EXPECT_EQ(soma("rfpesp=2"), "800.0000/2"); // the advance at both levels
    // Bases are no summary lines; a change of an item shows at once.
    EXPECT_EQ(db.scalar("select count(*) from rfp where rfppro > 9005"), "0");
    db.exec("update cal set calval=1100 where calcod=2 and calpro=1 and calesp=1");
    EXPECT_EQ(soma("rfpesp=1 and rfpniv=1"), "3600.0000/2");
}

TEST_F(PayrollSummaryTest, GeneralSummaryTotalsEqualTheItemsAndTheAnalyticSheet) {
    const QString p = pagina(contexto());
    // Worked: salary 2,500 + 1,000 = 3,500.00 over 2 workers; INSS 200 + 80 = 280.00; net 3,220.00.
    for (const char* t : {"Folha de Pagamento Sintética (Mensal)", "JUNHO/2025", "RESUMO GERAL",
                          "Cód Descrição Quantidade Horas Total Cód Descrição Quantidade Horas Total",
                          "0001 SALARIO 2,00 0,00 3.500,00 5001 INSS 2,00 0,00 280,00",
                          "9003 TOTAL DE PROVENTOS 2,00 0,00 3.500,00", "9004 TOTAL DE DESCONTOS 2,00 0,00 280,00",
                          "9005 LIQUIDO A RECEBER 2,00 0,00 3.220,00"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("400,00")); // the advance

    // The analytic sheet of the same month totals the same.
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.nivel = 1;
    o.selecao = 9;
    abrir(f, o);
    Tffrtfol analitica(f, true, false, &tdm.zco);
    const QString a = pdfPages(analitica).join("\f");
    for (const char* t : {"Créditos: 3.500,00", "Débitos: 280,00", "Líquido: 3.220,00"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(t))) << t << "\n" << a.toStdString();
}

// A month whose totals pass a million, as an office of 10,000 workers has: CARLA, under PRODUCAO, carries
// what the rest of them would (salary 45,000,000.00 for 2,200,000 hours, INSS 8,475.55, base 45,000,000.00).
// Worked, with ANA and BRUNO:
//   0001 SALARIO  3 workers, hours 2,200,000.00, 2,500 + 1,000 + 45,000,000 = 45,003,500.00
//   5001 INSS     200 + 80 + 8,475.55 = 8,755.55; net 2,300 + 920 + 44,991,524.45 = 44,994,744.45
//   INSS by centre: PRODUCAO base 45,002,500.00: employer 20 % 9,000,500.00, RAT 3 % 1,350,075.00, third
//   parties 5.8 % 2,610,145.00; ESCRITORIO 200.00, 30.00, 58.00. Employer 9,000,700.00 + RAT 1,350,105.00 =
//   10,350,805.00; third parties 2,610,203.00; total 10,350,805 + 2,610,203 + 8,755.55 = 12,969,763.55.
// The item list's 62-pixel columns hold no more than 999.999,99 at full width: each figure must read whole
// and apart from its neighbours (the month's agreement reads the net from this line).
TEST_F(PayrollSummaryTest, AMonthAboveAMillionPrintsEveryFigureWholeAndApart) {
    trabalhador({3, "CARLA"});
    item(3, 1, 1, "45000000.00", "1.001", 0, "SALARIO");
    item(3, 1, 5001, "8475.55", "1.001", 0, "INSS");
    item(3, 1, 9003, "45000000.00", "1.001", 0, "TOTAL DE PROVENTOS");
    item(3, 1, 9004, "8475.55", "1.001", 0, "TOTAL DE DESCONTOS");
    item(3, 1, 9005, "44991524.45", "1.001", 0, "LIQUIDO A RECEBER");
    item(3, 1, 9011, "45000000.00", "1.001");
    db.exec("update cal set calhrs=2200000 where calcod=3 and calpro=1");
    const QString p = pagina(contexto());
    for (const char* t : {"0001 SALARIO 3,00 2.200.000,00 45.003.500,00 5001 INSS 3,00 0,00 8.755,55",
                          "9003 TOTAL DE PROVENTOS 3,00 0,00 45.003.500,00", "9004 TOTAL DE DESCONTOS 3,00 0,00 8.755,55",
                          "9005 LIQUIDO A RECEBER 3,00 0,00 44.994.744,45", "I N S S 45.003.500,00 0,00 0,00",
                          "DESC. 3ºS-RAT 45.003.500,00", "EMPRESA 9.000.700,00 0,00 0,00",
                          "RAT (FAP=1,5000) 1.350.105,00 0,00 0,00",
                          "SEGURADOS 8.755,55 EMPRESA 10.350.805,00 TERCEIROS 2.610.203,00 DEDUÇÕES 0,00",
                          "RET./COMP./DED. 0,00 TOTAL 12.969.763,55 COOP. TRABALHO 0,00 SALDO 0,00"}) {
        // Apart: nothing runs into the line's first or last figure.
        const QRegularExpression inteira("(^|\\s)" + QRegularExpression::escape(QString::fromUtf8(t)) + "(\\s|$)");
        EXPECT_TRUE(p.contains(inteira)) << t << "\n" << p.toStdString();
    }
}

TEST_F(PayrollSummaryTest, ComplementaryTerminationSumsWithTheMonthlyPayrollPerItem) {
    item(1, 7, 1, "300.00", "1.001", 0, "SALARIO");
    const QString p = pagina(contexto(7));
    // ANA counts once per kind: two workers of the monthly payroll and one of the complementary termination.
    EXPECT_TRUE(p.contains("0001 SALARIO 3,00 0,00 3.800,00")) << p.toStdString();
    EXPECT_TRUE(p.contains(QString::fromUtf8("Folha de Pagamento Sintética (Mensal + Complementar)")));
}

// The INSS block, worked per centre (the last level), RAT 2 % x FAP 1.5 = 3 %:
//   ESCRITORIO base 1,000.00: employer 200.00, RAT 30.00, third parties 58.00, insured 80.00
//   PRODUCAO   base 2,500.00: employer 500.00, RAT 75.00, third parties 145.00, insured 200.00
//   sums: employer 700 + RAT 105 = 805.00, third parties 203.00, insured 280.00, total 1,288.00.
// A compensation of 1,200.00 is more than the reducible 1,288 - 203 = 1,085.00: TOTAL 203.00 and SALDO 115.00;
// one of 1,085.00 leaves TOTAL 203.00 and SALDO 0,00.
TEST_F(PayrollSummaryTest, InssBlockSumsTheCentresAndNetsTheCompensation) {
    struct Caso {
        const char* compensacao;
        const char* total;
        const char* saldo;
    };
    for (const Caso& k : {Caso{nullptr, "1.288,00", "0,00"}, Caso{"1200", "203,00", "115,00"},
                          Caso{"1085", "203,00", "0,00"}}) {
        SCOPED_TRACE(k.compensacao ? k.compensacao : "none");
        db.exec("delete from cnf");
        if (k.compensacao)
            db.exec(QString("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2025-06-01', "
                            "'12345678000195', 0, 0, %1)")
                        .arg(k.compensacao));
        const QString p = pagina(contexto());
        for (const QString& t : {QString::fromUtf8("SALÁRIO FÉRIAS 13º SALÁRIO"), QString("I N S S 3.500,00 0,00 0,00"),
                                 QString::fromUtf8("DESC. 3ºS-RAT 3.500,00"), QString("EMPRESA 700,00 0,00 0,00"),
                                 QString("TERCEIROS 203,00 0,00 0,00"), QString("RAT (FAP=1,5000) 105,00 0,00 0,00"),
                                 QString::fromUtf8("SEGURADOS 280,00 EMPRESA 805,00 TERCEIROS 203,00 DEDUÇÕES 0,00"),
                                 QString("RET./COMP./DED. 0,00 TOTAL %1 COOP. TRABALHO 0,00 SALDO %2").arg(k.total, k.saldo)})
            EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.toStdString();
    }
}

TEST_F(PayrollSummaryTest, InssRatesFollowTheServiceTakerAndTheMonthsFactor) {
    const EmpresaDoResumo e = lerempresadoresumo(tdm.zco, 1);
    ContextoDoResumo c = contexto();
    // The month's factor multiplies the taker's own RAT; an ordinary centre takes the establishment's.
    TaxasDoCentro t = taxasdocentro(tdm.zco, c, e, 1, Money::parse(u"3").value(), Money::parse(u"4.5").value());
    EXPECT_EQ(t.pct_pat.toString(4), "4,5000");
    EXPECT_EQ(t.pct_pte.toString(4), "4,5000");
    t = taxasdocentro(tdm.zco, c, e, 0, Money::parse(u"3").value(), Money::parse(u"4.5").value());
    EXPECT_EQ(t.pct_pat.toString(4), "3,0000");
    EXPECT_EQ(t.pct_pte.toString(4), "5,8000");
    // Without an efm row, the establishment's factor.
    db.exec("delete from efm");
    db.exec("update emp set empfap=1.2 where empcod=1");
    EXPECT_EQ(taxasdocentro(tdm.zco, c, lerempresadoresumo(tdm.zco, 1), 0, {}, {}).pct_pat.toString(4), "2,4000");
    // Before 2010 no factor and the bare caption; nothing calculated for that month, so no block.
    c.mes = QDate(2009, 12, 1);
    EXPECT_EQ(taxasdocentro(tdm.zco, c, e, 0, {}, {}).pct_pat.toString(4), "2,0000");
    const BlocoInss b = blocoinssgeral(tdm.zco, c, e);
    EXPECT_EQ(b.rotulorat, "RAT");
    EXPECT_FALSE(b.imprimir());
}

TEST_F(PayrollSummaryTest, AdvanceWithoutWithholdingPrintsTheItemsAlone) {
    const QString p = pagina(contexto(1), false);
    EXPECT_TRUE(p.contains("0001 SALARIO 1,00 0,00 400,00")) << p.toStdString();
    EXPECT_FALSE(p.contains("I N S S"));
    // Nor is there an INSS block for the first instalment of the 13th salary.
    EXPECT_FALSE(blocoinssgeral(tdm.zco, contexto(4), lerempresadoresumo(tdm.zco, 1)).calculado);
}

TEST_F(PayrollSummaryTest, TwoColumnsFillIndependentlyFromTheTop) {
    const QList<LinhaDoResumo> l = distribuiritens({{1, "A", Money::fromInt(1)},
                                                    {5001, "X", Money::fromInt(2)},
                                                    {5002, "Y", Money::fromInt(3)},
                                                    {5000, "B", Money::fromInt(4)},
                                                    {9003, "T", Money::fromInt(5)}});
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(QString("%1 %2 %3").arg(l[0].cpro).arg(l[1].cpro).arg(l[2].cpro), "1 5000 0");
    EXPECT_EQ(QString("%1 %2 %3").arg(l[0].dpro).arg(l[1].dpro).arg(l[2].dpro), "5001 5002 9003");
}

TEST_F(PayrollSummaryTest, FormListsCentresWithLinesKeepsOptionsAndResetsTheSelection) {
    {
        Tfrelrfp form;
        form.pastaopcoes = pasta.path() + "/";
        form.show();
        EXPECT_EQ(form.mesinformado->date(), junho);
        EXPECT_EQ(form.nivel->count(), 2);
        EXPECT_EQ(form.nivel->itemText(1), "002");
        EXPECT_EQ(form.qtdefuncionarios->currentIndex(), 2);
        // A level other than the first disables the selection and sets it back to "NORMAL".
        form.selecao->setCurrentIndex(1);
        form.nivel->setCurrentIndex(1);
        EXPECT_FALSE(form.selecao->isEnabled());
        EXPECT_EQ(form.selecao->currentIndex(), 0);
        ASSERT_TRUE(form.entrarnasgrades());
        EXPECT_EQ(form.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
        EXPECT_EQ(form.centro.field("pccnom").asString(), "ESCRITORIO");
        EXPECT_EQ(linhasdagrade(form.resumo),
                  QStringList({"1 SALARIO 1 1.000,00", "5001 INSS 1 80,00", "9003 TOTAL DE PROVENTOS 1 1.000,00",
                               "9004 TOTAL DE DESCONTOS 1 80,00", "9005 LIQUIDO A RECEBER 1 920,00"}));
        // A centre listed only for a positive invoice of the month.
        form.fecharlistagem();
        form.calculo->setCurrentIndex(2); // vacation: nothing calculated
        ASSERT_TRUE(form.entrarnasgrades());
        EXPECT_EQ(form.centro.recordCount(), 0);
        form.fecharlistagem();
        db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftdia) values (1, '2025-06-01', 2, '1', "
                "10, '2025-06-15')");
        ASSERT_TRUE(form.entrarnasgrades());
        ASSERT_EQ(form.centro.recordCount(), 1);
        EXPECT_EQ(form.centro.field("pccnom").asString(), "PRODUCAO");
        EXPECT_TRUE(form.resumo.isEmpty());
        form.done(0);
    }
    const SecaoOpcoes s = lersecaoopcoes("TESTE", "frelrfp", pasta.path() + "/");
    EXPECT_EQ(s.inteiro("calculo", -1), 2);
    EXPECT_EQ(s.inteiro("nivel", -1), 1);
    Tfrelrfp form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    EXPECT_EQ(form.calculo->currentIndex(), 2);
    EXPECT_EQ(form.nivel->currentIndex(), 1);
    EXPECT_FALSE(form.selecao->isEnabled());
    form.done(0);
}

TEST_F(PayrollSummaryTest, FormPrintsTheGeneralSummaryAndShowsDatabaseErrors) {
    Tfrelrfp form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    // "NORMAL + RPP" prints the establishment's summary at the first level, without contribution blocks.
    form.nivel->setCurrentIndex(1);
    form.regimeproprio->setCurrentIndex(2);
    const QString p = pdfPages(form.documentodaimpressao(false)).join("\f");
    EXPECT_EQ(form.nivel->currentIndex(), 0);
    EXPECT_TRUE(p.contains("0001 SALARIO 2,00 0,00 3.500,00")) << p.toStdString();
    EXPECT_FALSE(p.contains("I N S S"));
    form.done(0);
}

TEST_F(PayrollSummaryTest, AFailingPrintShowsTheErrorWindowAndKeepsTheForm) {
    Tfrelrfp form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    db.exec("drop procedure sp_resumosefip"); // which calls it
    db.exec("drop procedure sp_resumodoinss");
    form.imprimir(false);
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "urelrfp");
    EXPECT_TRUE(form.isVisible());
    form.done(0);
}

TEST_F(PayrollSummaryTest, MonthlyPrintingMenuOpensTheSummaryBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0; // no current establishment: the guard keeps the form closed
    EXPECT_TRUE(abrirModuloDoItem("resumofolha"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

// Per centre at level "002", RAT 2 % x FAP 1.5 = 3 %, and PRODUCAO a service taker with its own RAT 4 % x 1.5
// = 6 %: ESCRITORIO (base 1,000.00) employer 200 + RAT 30 = 230.00, third parties 58.00, insured 80.00,
// total 368.00; PRODUCAO (base 2,500.00) RAT 150.00. VENDAS has only an invoice of the month.
TEST_F(PayrollSummaryTest, PerCentreSectionsComeBeforeTheGeneralSummary) {
    db.exec("update pcc set tomtip=1, tomend='RUA A', tomnum='5', tombai='CENTRO', tomcep='01234567', "
            "tomcid='SAO PAULO', tomest='SP', tomcad=0, tommat='11222333000181', tomrat=4 where pccemp=5 and pcccod=2");
    centro(4, "1.003", "VENDAS", 2);
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftdia) values (1, '2025-06-01', 4, '1', 10, "
            "'2025-06-15')");
    Tfrelrfp form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    ASSERT_EQ(form.centro.recordCount(), 3); // ESCRITORIO, PRODUCAO, VENDAS
    const QStringList p = pdfPages(form.documentodaimpressao(false));
    ASSERT_EQ(p.size(), 7) << p.join("\f").toStdString();
    const auto contem = [&](int pagina, const QStringList& textos) {
        for (const QString& t : textos)
            EXPECT_TRUE(p[pagina].contains(t)) << pagina << ": " << t.toStdString() << "\n" << p[pagina].toStdString();
    };
    contem(0, {"ESCRITORIO", "0001 SALARIO 1,00 0,00 1.000,00 5001 INSS 1,00 0,00 80,00"});
    contem(1, {"ESCRITORIO", "EMPRESA 200,00 0,00 0,00", "RAT (FAP=1,5000) 30,00 0,00 0,00",
               QString::fromUtf8("SEGURADOS 80,00 EMPRESA 230,00 TERCEIROS 58,00 DEDUÇÕES 0,00"),
               "RET./COMP./DED. 0,00 TOTAL 368,00 SALDO 0,00", "F G T S"});
    EXPECT_FALSE(p[1].contains("COOP."));
    contem(2, {"PRODUCAO", "RUA A, 5 CENTRO - CEP: 01234-567 - SAO PAULO/SP Cnpj: 11.222.333/0001-81",
               "0001 SALARIO 1,00 0,00 2.500,00"});
    contem(3, {"PRODUCAO", "Cnpj: 11.222.333/0001-81", "RAT (FAP=1,5000) 150,00 0,00 0,00"});
    // The centre listed for its invoice: its name and an empty item list, then its blocks.
    contem(4, {"VENDAS", "Cód Descrição Quantidade Horas Total"});
    EXPECT_FALSE(p[4].contains("SALARIO"));
    contem(5, {"VENDAS", "I N S S"});
    contem(6, {"RESUMO GERAL", "0001 SALARIO 2,00 0,00 3.500,00"});

    // The selected centre alone, without the general summary.
    form.centro.first();
    const QStringList s = pdfPages(form.documentodaimpressao(true));
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s[0].contains("ESCRITORIO"));
    EXPECT_FALSE(s.join("\f").contains("RESUMO GERAL"));
    form.done(0);
}

TEST_F(PayrollSummaryTest, PerCentreGrrfLeavesOutTheSecondInstalment) {
    CentroDoResumo k;
    k.pcccta = "1.001";
    ContextoDoResumo c = contexto(5);
    EXPECT_FALSE(blocogrrf(tdm.zco, c, &k).imprimir);
    EXPECT_TRUE(blocogrrf(tdm.zco, c).imprimir);
    c.opcoes.calculo = 0;
    EXPECT_TRUE(blocogrrf(tdm.zco, c, &k).imprimir);
}

TEST_F(PayrollSummaryTest, MonthlyPrintingMenuOpensTheSheetByPeriodBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("relatoriosinteticaperiodo"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

TEST_F(PayrollSummaryTest, MonthlyPrintingMenuOpensThePickedWorkersSheetBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("relatoriofolhaselecionada"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

TEST_F(PayrollSummaryTest, TotalsPrintInBoldAndTheAdvanceWithoutWithholdingHasNoBlocks) {
    Tffrtrfg layout(contexto(), &tdm.zco);
    const ReportDocument d = renderReport(layout);
    ASSERT_GE(d.pageCount(), 1);
    QStringList negritos;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.kind == DrawOp::Text && op.band == BandKind::Detail && op.font.bold() &&
            (d.textOf(op, 0).startsWith("TOTAL DE") || d.textOf(op, 0).startsWith("LIQUIDO") ||
             d.textOf(op, 0) == "SALARIO" || d.textOf(op, 0) == "INSS"))
            negritos << d.textOf(op, 0);
    EXPECT_EQ(negritos, QStringList({"TOTAL DE PROVENTOS", "TOTAL DE DESCONTOS", "LIQUIDO A RECEBER"}));

    // The form leaves the blocks out of the advance of an establishment that withholds no tax on it (emprir 0).
    Tfrelrfp form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    form.calculo->setCurrentIndex(1);
    QString p = pdfPages(form.documentodaimpressao(false)).join("\f");
    EXPECT_TRUE(p.contains("0001 SALARIO 1,00 0,00 400,00")) << p.toStdString();
    for (const char* bloco : {"F G T S", "I R F", "P I S"})
        EXPECT_FALSE(p.contains(bloco)) << bloco;
    EXPECT_TRUE(p.contains("DEMONSTRATIVO DE AFASTAMENTOS"));
    db.exec("update emp set emprir=1 where empcod=1");
    p = pdfPages(form.documentodaimpressao(false)).join("\f");
    EXPECT_TRUE(p.contains("I R F")) << p.toStdString();
    form.done(0);
}

TEST_F(PayrollSummaryTest, OptionFileIsWrittenByteForByteAsTheSummaryAlwaysWroteIt) {
    {
        Tfrelrfp form;
        form.pastaopcoes = pasta.path() + "/";
        form.show();
        form.calculo->setCurrentIndex(5);
        form.fontepequena->setCurrentIndex(1);
        form.mesinformado->setDate(QDate(2025, 4, 1));
        form.done(0);
    }
    QFile ini(pasta.path() + "/TESTE.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().toStdString(), "[frelrfp]\nmesinformado=01/04/2025\ncalculo=5\nnivel=0\nregimeproprio=0\n"
                                           "selecao=0\nfontepequena=1\nqtdefuncionarios=2\n");
}
