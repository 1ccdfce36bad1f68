// The GPS form, computation, guide and conference listing on a real database: establishment 1 (CNPJ
// 12.345.678/0001-95, code 2100) with employer 20 %, RAT 3 % times a FAP of 1 and third parties 5,8 %,
// and the cost-centre plan 5 of two levels, "1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO.
#include "app/menu_modules.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/pickers/establishment_picker.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payslips/guides/gps_form.h"
#include "reports/payslips/guides/gps_guide.h"
#include "reports/payslips/guides/gps_listing.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GpsTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(maio);
        Establishment(1, 1).name("ACME").cnpj("12345678000195").costCentres(5).insert(db);
        db.exec("update emp set empcpg='2100', emppfp=20, emppat=3, empfap=1, emppte=5.8, emppea=20, empsim=0, "
                "empcgm='12.345.678/0001-95', empend='RUA A', empnum='10', empcep='80010000', empcid='CURITIBA', "
                "empnuf='PR', empddd='41', empfon='3333-4444' where empcod=1");
        centrosdoplano();
    }
    void item(int cod, int esp, int pro, const QString& valor, const QString& ccc, const QDate& mes) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funtfu) "
                        "values (1, %1, '%2', %3, %4, %5, '%6', 0)")
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate))
                    .arg(esp)
                    .arg(pro)
                    .arg(valor, ccc));
    }
    void base(int cod, const QString& nome, const QString& cta, const QDate& mes, const QString& binss,
              const QString& vinss, const QString& binssout = "0", int esp = 1) {
        db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp, functa, funnom, binss, vinss, binssout) "
                        "values (1, %1, '%2', %3, '%4', '%5', %6, %7, %8)")
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate))
                    .arg(esp)
                    .arg(cta, nome, binss, vinss, binssout));
    }
    // An own work: "1.003" OBRA NORTE under GERAL, taker kind 2 with RAT 2 %, third parties 4,5 %, code 2208
    // and its CEI; CARLOS works there in May.
    void obra() {
        centro(4, "1.003", "OBRA NORTE", 2);
        db.exec("update pcc set tomtip=2, tomrat=2, tompte=4.5, tomgps='2208', tommat='123456789012', "
                "tomend='RUA DA OBRA', tomnum='100', tomcid='LONDRINA', tomest='PR', tomcep='86010000' "
                "where pccemp=5 and pcccod=4");
        db.exec("insert into dme (dmeemp, dmecod, dmemac, funtfu, funcon, funpcc, tomtip) "
                "values (1, 3, '2026-05-01', 0, 0, 4, 2)");
        for (const char* v : {"9011, 4000", "5001, 300"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funtfu, tomtip) "
                            "values (1, 3, '2026-05-01', 1, %1, '1.003', 0, 2)")
                        .arg(v));
        db.exec("insert into basefgts (funemp, funcod, funmac, funesp, functa, funnom, binss, vinss, funpcc, tomtip) "
                "values (1, 3, '2026-05-01', 1, '1.003', 'CARLOS', 4000, 300, 4, 2)");
    }
    static QString textodalistagem(const QList<LinhaDoRelatorio>& l) {
        QStringList texto;
        for (const LinhaDoRelatorio& x : l)
            texto << (x.texto + " " + QStringList(x.valores.begin(), x.valores.end()).join(" ").simplified()).trimmed();
        return texto.join("\n");
    }
    // Picks the establishment `empresa` (0: none) in the picker that F7 opens, then closes it as Esc does.
    static void noseletor(int empresa) {
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [t, empresa] {
            if (!fselemp || !fselemp->isVisible()) return;
            t->stop();
            t->deleteLater();
            if (empresa) fselemp->emp.locate("empcod", {empresa});
            fselemp->reject();
        });
        t->start(10);
    }
    OpcoesDaGps opcoes(const QDate& mes) {
        OpcoesDaGps o;
        o.mes = mes;
        o.vencimento = "19/06/2026";
        return o;
    }

    const QDate maio{2026, 5, 1};
};

TEST_F(GpsTest, KindOfCalculationRegistrationAndPaymentCode) {
    struct Caso {
        int calculo, opcaodegps, esperado;
    };
    for (const Caso& k : {Caso{0, 0, 0}, Caso{0, 1, 7}, Caso{0, 2, 6}, Caso{1, 0, 5}, Caso{1, 2, 5}}) {
        OpcoesDaGps o;
        o.calculo = k.calculo;
        o.opcaodegps = k.opcaodegps;
        EXPECT_EQ(especiedagps(o), k.esperado) << k.calculo << " " << k.opcaodegps;
    }
    EXPECT_EQ(identificadordagps("12345678909"), "123.456.789-09");
    EXPECT_EQ(identificadordagps("123456789012"), "12.345.678.901-2");
    EXPECT_EQ(identificadordagps("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(identificadordagps("1234567890123"), "1234567890123");
    const Money cem = Money::fromInt(100);
    EXPECT_EQ(codigodagps("2100", Money(), Money()), "2100"); // nothing due: the code stays
    EXPECT_EQ(codigodagps("2100", Money(), cem), "2119");
    EXPECT_EQ(codigodagps("2208", Money(), cem), "2216");
    EXPECT_EQ(codigodagps("2704", Money(), cem), "2712");
    EXPECT_EQ(codigodagps("2100", cem, cem), "2100");
    EXPECT_EQ(codigodagps("1007", Money(), cem), "1007");
    // The INSS enters the DCTFWeb at the employer's group's competence, by 10/2021 at the latest.
    EXPECT_TRUE(gpsnadctfweb(QDate(2026, 8, 1), QDate()));
    EXPECT_FALSE(gpsnadctfweb(QDate(2021, 9, 1), QDate()));
    EXPECT_TRUE(gpsnadctfweb(QDate(2018, 8, 1), QDate(2018, 8, 1)));
    EXPECT_FALSE(gpsnadctfweb(QDate(2018, 7, 1), QDate(2018, 8, 1)));
}

// ANA under PRODUCAO: base 10.000,00 and insured 600,00. sp_resumodoinss for GERAL: employer 20 % 2.000,00 +
// RAT 3 % x 1 300,00 = 2.300,00, third parties 5,8 % 580,00, totalinss 600 + 2.300 + 580 = 3.480,00. A cnf
// compensation of 500,00: net 3.480 - 580 = 2.900 - 500 = 2.400,00 (box 6), box 9 580,00, box 11 2.980,00.
TEST_F(GpsTest, TheSingleGuideNetsTheCompensationAsTheSyntheticSheetDoes) {
    item(1, 1, 9011, "10000.00", "1.001", maio);
    item(1, 1, 5001, "600.00", "1.001", maio);
    GuiaGps sem = guiasdagps(tdm.zco, 1, 5, 2, opcoes(maio)).value(0);
    EXPECT_EQ(sem.inss.format(",0.00"), "2.900,00");
    EXPECT_EQ(sem.total.format(",0.00"), "3.480,00");
    // Without compensation nor earlier amounts, box 11 is the synthetic sheet's INSS total over the same
    // calls.
    {
        ContextoDoResumo c;
        c.mes = maio;
        c.empresa = 1;
        c.plano = 5;
        c.niveiscentro = 2;
        const EmpresaDoResumo e = lerempresadoresumo(tdm.zco, 1);
        BlocoInss b;
        for (const char* cta : {"1.001", "1.002"}) {
            ChamadaDoInss k;
            k.pcccta = cta;
            k.emp_pfp = e.emppfp;
            k.nivel = 1;
            somarinss(tdm.zco, c, e, k, b);
        }
        liquidarinss(b, Money());
        EXPECT_EQ(b.totalinss, sem.total);
    }
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2026-05-01', "
            "'12345678000195', 0, 0, 500)");
    const QList<GuiaGps> g = guiasdagps(tdm.zco, 1, 5, 2, opcoes(maio));
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].inss.format(",0.00"), "2.400,00");
    EXPECT_EQ(g[0].terceiros.format(",0.00"), "580,00");
    EXPECT_EQ(g[0].total.format(",0.00"), "2.980,00");
    EXPECT_EQ(g[0].codigo, "2100");
    EXPECT_EQ(g[0].identificador, "12.345.678/0001-95");
    EXPECT_EQ(g[0].caixa1, QStringList({"ACME", "FONE: (41) 3333-4444", "RUA A, 10", "CEP: 80.010-000   CURITIBA/PR"}));
    EXPECT_EQ(g[0].patronal.format(",0.00"), "2.000,00");
    EXPECT_EQ(g[0].rat.format(",0.00"), "300,00");
    EXPECT_EQ(g[0].retencao.format(",0.00"), "500,00");
    // The single guide's code is the establishment's, whatever taker sorts last.
    db.exec("update pcc set tomgps='2208' where pccemp=5");
    EXPECT_EQ(guiasdagps(tdm.zco, 1, 5, 2, opcoes(maio)).value(0).codigo, "2100");
    // Printed: two copies, the DCTFWeb mark of 05/2026, box 4 "05/2026", boxes 7 and 8 empty.
    const QString p = pdfPages(*std::make_unique<Tffrtgps>(linhasdagps(g))).join("\f");
    EXPECT_EQ(p.count("2.980,00"), 2) << p.toStdString();
    EXPECT_EQ(p.count("CONFERÊNCIA - RECOLHER PELA DCTFWEB"), 2);
    EXPECT_EQ(p.count("05/2026"), 2);
}

// 05/2026: due 20/06/2026, a Saturday: 19/06/2026. 10/2025: 20/11/2025 a holiday: 19/11/2025. The 13th of
// 2026: 20/12/2026, a Sunday: 18/12/2026, box 4 "13/2026".
TEST_F(GpsTest, TheFormProposesTheDueDateAsTheLawMovesIt) {
    Tfrelgps form;
    form.show();
    form.mesinformado->setDate(QDate(2026, 5, 1));
    form.mesmudou();
    EXPECT_EQ(form.vctogps->text(), "19/06/2026");
    form.mesinformado->setDate(QDate(2025, 10, 1));
    form.mesmudou();
    EXPECT_EQ(form.vctogps->text(), "19/11/2025");
    form.mesinformado->setDate(QDate(2026, 12, 1));
    form.calculo->setCurrentIndex(1);
    EXPECT_EQ(form.vctogps->text(), "18/12/2026");
    OpcoesDaGps o = form.opcoes();
    item(1, 6, 9012, "1000.00", "1.001", QDate(2026, 12, 1));
    const QList<GuiaGps> g = guiasdagps(tdm.zco, 1, 5, 2, o);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].competencia, "13/2026");
    // Employer 200,00 + RAT 30,00 + third parties 58,00 = 288,00.
    EXPECT_EQ(g[0].total.format(",0.00"), "288,00");
    form.done(0);
}

TEST_F(GpsTest, ALevelOtherThanTheFirstAsksAndTheManualGuidePrintsNothingHere) {
    Tfrelgps form;
    form.show();
    ASSERT_GE(form.nivel->count(), 2);
    form.nivel->setCurrentIndex(1);
    EXPECT_EQ(form.nftomadores->currentIndex(), 0);
    EXPECT_FALSE(form.nftomadores->isEnabled());
    mensagens.answerNo();
    form.imprimir();
    ASSERT_EQ(mensagens.texts("question").size(), 1);
    EXPECT_TRUE(mensagens.texts("question")[0].startsWith("Caso Exista Retenção ou Compensação Não Será Abatida."));
    EXPECT_TRUE(mensagens.texts("question")[0].contains("Este Abatimento Só Será Feito na Guia Única. (Nível 001)"));
    form.nivel->setCurrentIndex(0);
    form.opcao->setCurrentIndex(2);
    EXPECT_TRUE(form.gpsmanual->isEnabled());
    form.imprimir();
    EXPECT_EQ(form.focusWidget(), form.nomedaempresa);
    EXPECT_EQ(mensagens.texts("question").size(), 1);
    form.entrarnomanual();
    EXPECT_EQ(form.nomedaempresa->text(), "ACME");
    EXPECT_EQ(form.codigodagps->valor(), 2100);
    form.valordoinss->setValor(Money::fromInt(100));
    form.valordez->setValor(Money::fromInt(10));
    EXPECT_EQ(form.valortotal->valor().format(",0.00"), "110,00");
    const QString p = pdfPages(form.documentomanual()).join("\f");
    EXPECT_EQ(p.count("110,00"), 2) << p.toStdString();
    // Choosing domestic workers puts the output back to the guide.
    form.selecao->setCurrentIndex(1);
    EXPECT_EQ(form.opcao->currentIndex(), 0);
    form.done(0);
}

// A domestic worker of 09/2015: base 1.500,00, insured 120,00: employer 12 % 180,00, box 6 300,00. One in
// condition 83 whose 300,00 is below the month's minimum of 500,00 gets none. From 10/2015 the DAE.
TEST_F(GpsTest, DomesticGuidesBeforeTheDaeAndTheMessageAfter) {
    const QDate setembro(2015, 9, 1);
    db.exec("insert into ime (indmac, indmin) values ('2015-09-01', 500)");
    Worker(1, 1).employer(1).name("MARIA").kind(2).insert(db);
    Worker(1, 2).employer(1).name("JOANA").kind(2).insert(db);
    db.exec("update fun set funend='RUA B', funnum='5', funcep='80020000', funcid='CURITIBA', funest=18, "
            "funpis='12345678901' where funemp=1");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funtfu, funcon) values (1, 1, '2015-09-01', 2, 0)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funtfu, funcon) values (1, 2, '2015-09-01', 2, 83)");
    base(1, "MARIA", "1.001", setembro, "1500", "120");
    base(2, "JOANA", "1.001", setembro, "1500", "120");
    OpcoesDaGps o = opcoes(setembro);
    o.selecao = 1;
    const QList<GuiaGps> g = guiasdomesticas(tdm.zco, 1, o);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].caixa1.value(0), "MARIA");
    EXPECT_EQ(g[0].patronal.format(",0.00"), "180,00");
    EXPECT_EQ(g[0].inss.format(",0.00"), "300,00");
    EXPECT_EQ(g[0].identificador, "12345678901");
    EXPECT_EQ(g[0].caixa1.value(3), "CEP: 80.020-000   CURITIBA/PR");
    Tfrelgps form;
    form.show();
    form.selecao->setCurrentIndex(1);
    form.mesinformado->setDate(QDate(2015, 10, 1));
    EXPECT_EQ(form.documentodaimpressao().pageCount(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList({"Doméstico a Partir de 10/2015: Recolher Pelo DAE do eSocial"}));
    form.done(0);
}

// Per centre at the last level, 07/2026 with an efm factor of 2 (RAT 3 % x 2 = 6 %). PRODUCAO: ANA base
// 2.000,00 beside another base of -100,00 (the worker line ignores it), insured 100,00: employer 400,00 +
// RAT 120,00, third parties 116,00, total 736,00. ESCRITORIO: BRUNO base 1.000,00, insured 80,00: 200 + 60 +
// 58 + 80 = 398,00. A carried compensation of 700,00 in print order (by name): ESCRITORIO's reducible 340,00
// is taken whole (net 58,00), the 360,00 left passes to PRODUCAO: 736 - 360 = 376,00.
TEST_F(GpsTest, TheListingCarriesTheCompensationFromCentreToCentre) {
    const QDate julho(2026, 7, 1);
    db.exec("insert into efm (empcod, empmac, empfap, empsim) values (1, '2026-07-01', 2, 0)");
    item(1, 1, 9011, "2000.00", "1.001", julho);
    item(1, 1, 5001, "100.00", "1.001", julho);
    item(2, 1, 9011, "1000.00", "1.002", julho);
    item(2, 1, 5001, "80.00", "1.002", julho);
    base(1, "ANA", "1.001", julho, "2000", "100", "-100");
    base(2, "BRUNO", "1.002", julho, "1000", "80");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2026-07-01', "
            "'12345678000195', 0, 0, 700)");
    OpcoesDaGps o = opcoes(julho);
    o.opcao = 1;
    o.nivel = 1;
    const QList<LinhaDoRelatorio> l = linhasdalistagem(tdm.zco, 1, 5, 2, o);
    QStringList texto;
    for (const LinhaDoRelatorio& x : l)
        texto << (x.texto + " " + QStringList(x.valores.begin(), x.valores.end()).join(" ").simplified()).trimmed();
    const QString t = texto.join("\n");
    EXPECT_TRUE(t.contains("ANA 2.000,00 100,00 0,00 0,00 0,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("R.A.T. (FAP = 2,0000) 120,00"));
    EXPECT_TRUE(t.contains("SEGURADOS CARGO / FUNÇÃO BASE INSS"));
    const qsizetype escritorio = t.indexOf("ESCRITORIO");
    const qsizetype producao = t.indexOf("PRODUCAO");
    ASSERT_GE(escritorio, 0);
    EXPECT_LT(escritorio, producao);
    EXPECT_TRUE(t.mid(escritorio, producao - escritorio).contains("LÍQUIDO 58,00")) << t.toStdString();
    EXPECT_TRUE(t.mid(producao).contains("LÍQUIDO 376,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("TOTAL GERAL"));
    // "SINTÉTICO" drops the column titles and keeps the workers.
    o.impressao = 1;
    QStringList sintetico;
    for (const LinhaDoRelatorio& x : linhasdalistagem(tdm.zco, 1, 5, 2, o))
        sintetico << x.tipo + " " + x.texto;
    EXPECT_FALSE(sintetico.contains("H SEGURADOS"));
    EXPECT_TRUE(sintetico.contains("D ANA"));
}

// "SOMENTE COMPLEMENTAR": a complementary termination (kind 7) of 05/2026 with base 1.000,00 and insured
// 80,00: employer 200,00 + RAT 30,00 + third parties 58,00 + 80,00 = 368,00 on the guide and, the listing
// following "Guia Para Cálculo", as the consolidated listing's net; the monthly payroll's 10.000,00 in
// neither.
TEST_F(GpsTest, TheListingFollowsTheGuidesKindOfCalculation) {
    item(1, 1, 9011, "10000.00", "1.001", maio);
    item(1, 7, 9011, "1000.00", "1.001", maio);
    item(1, 7, 5001, "80.00", "1.001", maio);
    OpcoesDaGps o = opcoes(maio);
    o.opcaodegps = 2;
    EXPECT_EQ(guiasdagps(tdm.zco, 1, 5, 2, o).value(0).total.format(",0.00"), "368,00");
    o.opcao = 1;
    QStringList liquido;
    for (const LinhaDoRelatorio& x : linhasdalistagem(tdm.zco, 1, 5, 2, o))
        if (x.texto == "LÍQUIDO") liquido << x.valores[1].trimmed();
    EXPECT_EQ(liquido, QStringList({"368,00"}));
}

// OBRA NORTE, 05/2026: base 4.000,00, insured 300,00. sp_resumodoinss at its account with the work's RAT 2 % x
// FAP 1 and third parties 4,5 %: employer 20 % 800,00 + RAT 80,00 = 880,00, third parties 180,00; an invoice
// retention of 200,00 (within the reducible 300 + 880): totalinss 300 + 880 + 180 - 200 = 1.160,00. The
// work's compensation of 100,00 in cnf: box 6 = 800 + 80 + 300 - 0 - 200 - 100 = 880,00, box 9 180,00, box 11
// 880 + 180 = 1.060,00 (the total the boxes add up to), "Retenção" 200 + 100 = 300,00, code 2208 (the
// work's), box 5 its CEI as stored.
TEST_F(GpsTest, AnOwnWorkHasItsGuideWithItsCompensationAndTheListingNetsAlike) {
    obra();
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftvre, tomtip) values (1, '2026-05-01', 4, 'NF1', 200, 2)");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2026-05-01', "
            "'123456789012', 4, 2, 100)");
    OpcoesDaGps o = opcoes(maio);
    o.vcentro = 1;
    const QList<GuiaGps> g = guiasdagps(tdm.zco, 1, 5, 2, o);
    ASSERT_EQ(g.size(), 1) << "only the centre with workers of the month at a work";
    EXPECT_EQ(g[0].caixa1, QStringList({"OBRA NORTE", "", "RUA DA OBRA, 100", "CEP: 86.010-000   LONDRINA/PR"}));
    EXPECT_EQ(g[0].identificador, "123456789012");
    EXPECT_EQ(g[0].codigo, "2208");
    EXPECT_EQ(g[0].inss.format(",0.00"), "880,00");
    EXPECT_EQ(g[0].terceiros.format(",0.00"), "180,00");
    EXPECT_EQ(g[0].total.format(",0.00"), "1.060,00");
    EXPECT_EQ(g[0].patronal.format(",0.00"), "800,00");
    EXPECT_EQ(g[0].rat.format(",0.00"), "80,00");
    EXPECT_EQ(g[0].segurados.format(",0.00"), "300,00");
    EXPECT_EQ(g[0].fap.format("#,##0.0000"), "2,0000");
    EXPECT_EQ(g[0].retencao.format(",0.00"), "300,00");
    EXPECT_EQ(g[0].obs1, "") << "the first level: the work is named in box 1";
    EXPECT_EQ(g[0].competencia, "05/2026");
    // The listing of the works: the worker, the summary netted as the guide, and the general total.
    o.opcao = 1;
    const QString t = textodalistagem(linhasdalistagem(tdm.zco, 1, 5, 2, o));
    EXPECT_TRUE(t.contains("OBRA NORTE")) << t.toStdString();
    EXPECT_TRUE(t.contains("CARLOS 4.000,00 300,00 0,00 0,00 0,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("PRODUCAO"));
    EXPECT_TRUE(t.contains("BASE INSS FUNCIONÁRIOS 4.000,00"));
    EXPECT_TRUE(t.contains("EMPRESA 800,00"));
    EXPECT_TRUE(t.contains("R.A.T. (FAP = 1,0000) 80,00"));
    EXPECT_TRUE(t.contains("TERCEIROS 180,00"));
    EXPECT_TRUE(t.contains("VALOR A COMPENSAR/RESTITUIR 100,00"));
    EXPECT_TRUE(t.contains("RETENÇÃO (LEI 9.711/98) 200,00"));
    EXPECT_TRUE(t.contains("RETENÇÃO UTILIZADA 200,00"));
    EXPECT_EQ(t.count("LÍQUIDO 1.060,00"), 2) << "the work's and the general total's: the guide's box 11\n"
                                               << t.toStdString();
    EXPECT_TRUE(t.contains("TOTAL GERAL"));
    EXPECT_TRUE(t.contains("RETENÇÃO SOBRE NOTAS FISCAIS (LEI 9.711/98) 200,00"));
    // Printed: the work's guide in two copies.
    const QString p = pdfPages(*std::make_unique<Tffrtgps>(linhasdagps(g))).join("\f");
    EXPECT_EQ(p.count("1.060,00"), 2) << p.toStdString();
    EXPECT_EQ(p.count("OBRA NORTE"), 2);
}

// The establishment's guide leaves the own works out, their items, invoice and compensation (a work pays by its
// own guide), under GERAL or a first-level centre itself: ANA under PRODUCAO alone, 3.480,00 as in the single guide above, on "SEM RETENÇÃO NF" (one call
// for GERAL, whose account holds the work's too), on "COM RETENÇÃO NF" and in the consolidated listing.
TEST_F(GpsTest, TheEstablishmentsGuideLeavesTheOwnWorkToItsOwnGuide) {
    item(1, 1, 9011, "10000.00", "1.001", maio);
    item(1, 1, 5001, "600.00", "1.001", maio);
    obra();
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftvre, tomtip) values (1, '2026-05-01', 4, 'NF1', 200, 2)");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2026-05-01', "
            "'123456789012', 4, 2, 100)");
    // A second work that is a centre of the first level itself, with a base of 1.000,00.
    centro(5, "2", "OBRA LESTE", 1);
    db.exec("update pcc set tomtip=2 where pccemp=5 and pcccod=5");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funtfu, tomtip) "
            "values (1, 4, '2026-05-01', 1, 9011, 1000, '2', 0, 2)");
    OpcoesDaGps o = opcoes(maio);
    const GuiaGps sem = guiasdagps(tdm.zco, 1, 5, 2, o).value(0);
    EXPECT_EQ(sem.total.format(",0.00"), "3.480,00");
    EXPECT_EQ(sem.inss.format(",0.00"), "2.900,00");
    EXPECT_EQ(sem.retencao.format(",0.00"), "0,00");
    EXPECT_EQ(sem.segurados.format(",0.00"), "600,00");
    o.nftomadores = 1;
    EXPECT_EQ(guiasdagps(tdm.zco, 1, 5, 2, o).value(0).total.format(",0.00"), "3.480,00");
    o.nftomadores = 0;
    o.opcao = 1;
    const QString t = textodalistagem(linhasdalistagem(tdm.zco, 1, 5, 2, o));
    EXPECT_TRUE(t.contains("LÍQUIDO 3.480,00")) << t.toStdString();
    // The work's own guide: 300 + 880 + 180 - 200 - 100 = 1.060,00.
    o.opcao = 0;
    o.vcentro = 1;
    EXPECT_EQ(guiasdagps(tdm.zco, 1, 5, 2, o).value(0).total.format(",0.00"), "1.060,00");
}

// The single guide centre by centre ("COM RETENÇÃO NF"): ANA under PRODUCAO (base 10.000,00, insured 600,00)
// and BRUNO under ESCRITORIO, a service taker (kind 1) with third parties at 2,5 %, base 2.000,00, insured
// 150,00, its invoice retention 300,00; the own work is left out.
//   "SEM RETENÇÃO NF", one call for GERAL at the establishment's rates: base 12.000,00, employer 2.400,00 +
//     RAT 360,00, third parties 5,8 % 696,00, insured 750,00, retention 300,00: total 3.906,00, box 6 3.210,00.
//   "COM RETENÇÃO NF", ESCRITORIO: 400 + RAT 60 + third parties 50 + 150 - 300 = 360,00; PRODUCAO: 2.000 + 300 +
//     580 + 600 = 3.480,00; box 9 50 + 580 = 630,00, box 11 3.840,00, box 6 3.840 - 630 = 3.210,00.
TEST_F(GpsTest, WithInvoiceRetentionsTheSingleGuideIsComputedTakerByTaker) {
    item(1, 1, 9011, "10000.00", "1.001", maio);
    item(1, 1, 5001, "600.00", "1.001", maio);
    item(2, 1, 9011, "2000.00", "1.002", maio);
    item(2, 1, 5001, "150.00", "1.002", maio);
    db.exec("update pcc set tomtip=1, tompte=2.5 where pccemp=5 and pcccod=3");
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftvre) values (1, '2026-05-01', 3, 'NF9', 300)");
    OpcoesDaGps o = opcoes(maio);
    const GuiaGps sem = guiasdagps(tdm.zco, 1, 5, 2, o).value(0);
    EXPECT_EQ(sem.terceiros.format(",0.00"), "696,00");
    EXPECT_EQ(sem.total.format(",0.00"), "3.906,00");
    EXPECT_EQ(sem.inss.format(",0.00"), "3.210,00");
    EXPECT_EQ(sem.retencao.format(",0.00"), "300,00");
    o.nftomadores = 1;
    const QList<GuiaGps> com = guiasdagps(tdm.zco, 1, 5, 2, o);
    ASSERT_EQ(com.size(), 1) << "still one guide";
    EXPECT_EQ(com[0].terceiros.format(",0.00"), "630,00");
    EXPECT_EQ(com[0].total.format(",0.00"), "3.840,00");
    EXPECT_EQ(com[0].inss.format(",0.00"), "3.210,00");
    EXPECT_EQ(com[0].rat.format(",0.00"), "360,00");
    EXPECT_EQ(com[0].patronal.format(",0.00"), "2.400,00");
    EXPECT_EQ(com[0].retencao.format(",0.00"), "300,00");
    EXPECT_EQ(com[0].codigo, "2100");
    EXPECT_EQ(com[0].obs1, "");
    // The form offers the choice on the first level only.
    Tfrelgps form;
    form.show();
    form.nftomadores->setCurrentIndex(1);
    EXPECT_EQ(form.opcoes().nftomadores, 1);
    form.nivel->setCurrentIndex(1);
    EXPECT_EQ(form.opcoes().nftomadores, 0);
    form.done(0);
}

// The consolidated listing (the first level) ends with "COOPERATIVA DE TRABALHO": the month's fgtsvpct of the
// monthly FGTS return, 150,00 (not the 40,00 of kind 1); for the 13th salary every kind, 190,00. The lines
// before it: ANA's base 10.000,00, net 3.480,00 as the guide's.
TEST_F(GpsTest, TheConsolidatedListingShowsTheWorkCooperatives) {
    item(1, 1, 9011, "10000.00", "1.001", maio);
    item(1, 1, 5001, "600.00", "1.001", maio);
    base(1, "ANA", "1.001", maio, "10000", "600");
    db.exec("insert into fgts (fgtsemp, fgtsmac, fgtsesp, fgtsvpct) values (1, '2026-05-01', 0, 150)");
    db.exec("insert into fgts (fgtsemp, fgtsmac, fgtsesp, fgtsvpct) values (1, '2026-05-01', 1, 40)");
    OpcoesDaGps o = opcoes(maio);
    o.opcao = 1;
    const QString t = textodalistagem(linhasdalistagem(tdm.zco, 1, 5, 2, o));
    EXPECT_TRUE(t.contains("COOPERATIVA DE TRABALHO 150,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("LÍQUIDO 3.480,00"));
    EXPECT_TRUE(t.contains("ANA 10.000,00 600,00"));
    EXPECT_FALSE(t.contains("TOTAL GERAL")) << "the consolidated listing has no general total";
    EXPECT_EQ(t.count("COOPERATIVA DE TRABALHO"), 1);
    o.calculo = 1;
    base(1, "ANA", "1.001", maio, "1000", "80", "0", 6);
    const QString d = textodalistagem(linhasdalistagem(tdm.zco, 1, 5, 2, o));
    EXPECT_TRUE(d.contains("COOPERATIVA DE TRABALHO 190,00")) << d.toStdString();
    // Per centre the centres' summaries leave the line out; the general total shows it.
    o.calculo = 0;
    o.nivel = 1;
    const QString c = textodalistagem(linhasdalistagem(tdm.zco, 1, 5, 2, o));
    EXPECT_EQ(c.count("COOPERATIVA DE TRABALHO"), 1) << c.toStdString();
    EXPECT_GT(c.indexOf("COOPERATIVA DE TRABALHO 150,00"), c.indexOf("TOTAL GERAL"));
}

// F7, wherever the focus is, opens the establishment picker; another establishment brings its levels, the
// month stays. Esc goes back to the month and then closes.
TEST_F(GpsTest, F7ChangesTheEstablishmentAndEscGoesBackToTheMonthThenCloses) {
    Establishment(1, 2).name("ACME FILIAL").cnpj("12345678000276").costCentres(6).insert(db);
    atual().empregadoratual = 1;
    for (int n = 1; n <= 3; ++n)
        db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (6, %1, '%2', 'C%1', %1)")
                    .arg(n)
                    .arg(QString("1").repeated(n)));
    Tfrelgps form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.nivel->count(), 2);
    form.mesinformado->setDate(QDate(2026, 7, 1));
    form.mesmudou();
    EXPECT_EQ(form.selecionarempresa->shortcut(), QKeySequence(Qt::Key_F7));
    // The picker closed on the same establishment: nothing changes.
    form.BtnColor1->setFocus();
    noseletor(0);
    form.selecionarempresa->trigger();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.nivel->count(), 2);
    EXPECT_EQ(form.focusWidget(), form.BtnColor1);
    // Another one, from the print button: its three levels, the focus on the month, the month kept.
    form.BtnColor1->setFocus();
    noseletor(2);
    QTest::keyClick(form.BtnColor1, Qt::Key_F7);
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.nivel->itemText(2), "003");
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_EQ(form.mesinformado->date(), QDate(2026, 7, 1));
    EXPECT_EQ(form.competencia->text(), "07/2026");
    // Esc: from elsewhere to the month, from the month out of the form.
    form.vcentro->setFocus();
    QTest::keyClick(form.vcentro, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(GpsTest, ADatabaseErrorShowsTheErrorWindowAndPrintsNothing) {
    Tfrelgps form;
    form.show();
    db.exec("drop procedure sp_resumosefip"); // which calls it
    db.exec("drop procedure sp_resumodoinss");
    form.imprimir();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "urelgps");
    form.done(0);
}

TEST_F(GpsTest, TheMenuOpensTheFormBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("guiadoinss"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace
