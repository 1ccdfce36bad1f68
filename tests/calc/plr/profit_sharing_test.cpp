#include "calc/calc_menu.h"
#include "calc/plr/profit_sharing.h"
#include "calc/plr/profit_sharing_form.h"
#include "frame/app/module_registry.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QTableWidget>

namespace {

Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

TEST(ProfitSharingRules, MonthsOfServiceCountFromTheDayBeforeAdmission) {
    struct Case {
        QDate admissao, competencia;
        int meses;
    } cases[] = {
        // 31/12/2024 to 01/12/2025: 335 days / 30.4375 = 11.006
        {{2025, 1, 1}, {2025, 12, 1}, 11},
        // admitted in the competence month: 09/06 to 01/06 is 8 days
        {{2025, 6, 10}, {2025, 6, 1}, 0},
        // 30/09/2023 to 01/06/2025: 610 days / 30.4375 = 20.04
        {{2023, 10, 1}, {2025, 6, 1}, 20},
        // 01/05/2025 to 01/06/2025: 31 days = 1.018
        {{2025, 5, 2}, {2025, 6, 1}, 1},
        // 30 days are not a month yet: 02/05 to 01/06
        {{2025, 5, 3}, {2025, 6, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mesesdeservico(c.admissao, c.competencia), c.meses) << c.admissao.toString().toStdString();
}

TEST(ProfitSharingRules, BandIsTheFirstOfTheMonthsWhoseAbsenceLimitIsNotBelow) {
    // In the order tried (plrqmf, plrfta).
    const QVector<FaixaPlr> faixas = {{3, 6, 6, 0, m("10")}, {1, 12, 12, 2, m("50")}, {2, 12, 12, 5, m("25")}};
    struct Case {
        int meses;
        const char* faltas;
        int faixa; // 0: none
    } cases[] = {{12, "0", 1}, {12, "2", 1}, {12, "2.01", 2}, {12, "3.5", 2}, {12, "5", 2},
                 {12, "5.01", 0}, {6, "0", 3}, {6, "0.5", 0}, {11, "0", 0}};
    for (const Case& c : cases) {
        const auto f = faixadoplr(faixas, c.meses, m(c.faltas));
        EXPECT_EQ(f ? f->plrfxa : 0, c.faixa) << c.meses << " " << c.faltas;
    }
    // Four decimals, not cents, the half to even: 3,333.33 x 12.5 % = 416.66625 -> 416.6662, and
    // 3,333.35 x 12.5 % = 416.66875 -> 416.6688.
    EXPECT_EQ(valordoplr(m("3333.33"), m("12.5")), m("416.6662"));
    EXPECT_EQ(valordoplr(m("3333.35"), m("12.5")), m("416.6688"));
}

// The establishment's table, the tax table and the workers of the workbench, over the June 2025
// competence of the calculation fixture.
class ProfitSharing : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().titulosistema = "Remvara";
        // Bands for 12 months: 50 % up to 2 absence days, 25 % up to 5; for 6 months 10 % without absences.
        for (const char* f : {"(1, '2025-06-01', 1, 12, 12, 2, 50)", "(1, '2025-06-01', 2, 12, 12, 5, 25)",
                              "(1, '2025-06-01', 3, 6, 6, 0, 10)"})
            db.exec(QString("insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf, plrfta, plrpct) values %1")
                        .arg(f));
        // A tax table made to show the bands plainly: exempt up to 1,000.00, 10 % up to 2,000.00, 20 % less
        // 100.00 up to 3,000.00 (and no band past 3,000.00).
        irp("2025-01-01", {{1, "1000", "0", "0"}, {2, "2000", "10", "0"}, {3, "3000", "20", "100"}});
    }
    struct Faixa {
        int fxa;
        const char *val, *per, *ded;
    };
    void irp(const QString& mes, std::initializer_list<Faixa> faixas) {
        for (const Faixa& f : faixas)
            db.exec(QString("insert into irp (irpmac, irpfxa, irpval, irpper, irpded) values ('%1', %2, %3, %4, %5)")
                        .arg(mes)
                        .arg(f.fxa)
                        .arg(f.val, f.per, f.ded));
    }
    void funcionario(int cod, const QString& nome, const QString& salario, const QDate& admissao) {
        Worker w = trabalhador(cod, nome, salario);
        w.admitted(admissao);
        cadastrar(w, cod);
        db.exec(QString("update dme set dmehpd=8, dmesdm=%1 where dmeemp=1 and dmecod=%2").arg(salario).arg(cod));
    }
    void falta(int cod, const QString& mes, int item, const QString& qtd, const QString& hrs, int esp = 1) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs) values "
                        "(1, %1, '%2', %3, %4, %5, %6)")
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(item)
                    .arg(qtd, hrs));
    }
    ImpostoPlr imposto(const char* valor, const QDate& mes = {2025, 6, 1}) {
        return impostodoplr(tdm.zco, mes, m(valor));
    }
    QString digitado(int cod) {
        return db.scalar(QString("select coalesce(max(digval), -1) || '/' || count(*) from dig where digemp=1 and "
                                 "digcod=%1 and digmac='2025-06-01' and digesp=1 and digpro=46")
                             .arg(cod));
    }
};

TEST_F(ProfitSharing, TaxPaysNothingUpToTheExemptLimitAndTheFirstBandNotBelowAbove) {
    struct Case {
        const char *valor, *imposto, *percentual;
    } cases[] = {
        {"0", "0", "0"},
        {"1000.00", "0", "0"},        // the exempt limit itself
        {"1000.01", "100.00", "10"},  // 100.001 rounded
        {"2000.00", "200.00", "10"},  // the limit of band 2 is not below it
        {"2000.01", "300.00", "20"},  // 400.002 - 100
        {"2500.55", "400.11", "20"},  // 500.11 - 100
        // Past the last limit the last band still taxes (it used to pay nothing): 800 - 100.
        {"4000.00", "700.00", "20"},
    };
    for (const Case& c : cases) {
        const ImpostoPlr ir = imposto(c.valor);
        EXPECT_EQ(ir.valorirf, m(c.imposto)) << c.valor;
        EXPECT_EQ(ir.percentual, m(c.percentual)) << c.valor;
    }
}

TEST_F(ProfitSharing, TaxTableIsOfTheCompetenceOrTheLatestMonthBeforeIt) {
    // A later table at 50 % from September, and one of June 2025 itself in another test below.
    irp("2025-09-01", {{1, "1000", "0", "0"}, {2, "9000", "50", "0"}});
    // June takes January's table, not September's (the highest month) as it once did: 1,500 x 10 %.
    EXPECT_EQ(imposto("1500").valorirf, m("150"));
    // September and a later month take September's: 1,500 x 50 %.
    EXPECT_EQ(imposto("1500", {2025, 9, 1}).valorirf, m("750"));
    EXPECT_EQ(imposto("1500", {2026, 1, 1}).valorirf, m("750"));
    // No table up to the competence: an error, not a silent zero.
    try {
        imposto("1500", {2024, 12, 1});
        ADD_FAILURE() << "sem erro";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Tabela de Imposto de Renda Sobre PLR Não Cadastrada Até 12/2024"));
    }
}

TEST_F(ProfitSharing, WorkersAreListedAndCalculatedFromTheirBandsAndAbsences) {
    funcionario(1, "ANA", "3000.00", {2020, 1, 1});
    funcionario(2, "BRUNO", "2000.00", {2025, 6, 10}); // admitted in the competence month
    funcionario(3, "CARLA", "1500.00", {2020, 1, 1});
    funcionario(4, "DAVI", "9000.00", {2024, 12, 1});   // 6 months: 30/11/2024 to 01/06/2025 = 183 days
    funcionario(5, "EVA", "4000.00", {2020, 1, 1});

    // ANA: 2 days in March (typed in days, written with the 16 hours they stand for: they count once) and
    // 12 hours in April of the monthly payroll: 2 + 12 / 8 = 3.50 days; what falls outside the 12 months
    // (May 2024), in another kind or is negative does not count.
    falta(1, "2025-03-01", 5012, "2", "16");
    falta(1, "2025-04-01", 5051, "0", "12");
    falta(1, "2024-05-01", 5012, "9", "0");
    falta(1, "2025-04-01", 5012, "9", "0", 2);
    falta(1, "2025-05-01", 5012, "-1", "-4");
    // CARLA: 6 absence days exceed every band of 12 months.
    falta(3, "2025-01-01", 5012, "6", "0");

    const QVector<FaixaPlr> faixas = faixasdoplr(tdm.zco, 1, competencia);
    ASSERT_EQ(faixas.size(), 3);
    EXPECT_EQ(maiormesesplr(faixas), 12);
    QVector<LinhaPlr> linhas = funcionariosdoplr(tdm.zco, 1, competencia, 12);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0].funnom, "ANA");
    EXPECT_EQ(linhas[0].salario, m("3000"));
    EXPECT_EQ(linhas[0].qtdmes, 65); // 31/12/2019 to 01/06/2025: 1979 days; above 12, it counts as 12
    EXPECT_EQ(linhas[1].qtdmes, 0);
    EXPECT_EQ(linhas[3].qtdmes, 6);
    linhas[4].simounao = QString::fromUtf8("NÃO"); // EVA unmarked: not calculated

    calcularplr(tdm.zco, 1, competencia, faixas, linhas);

    struct Esperado {
        const char *faltas, *pct, *total, *ir, *liquido;
    } esperado[] = {
        {"3.5", "25", "750", "0", "750"},     // band 2: 3,000 x 25 %; within the exempt limit
        {"0", "0", "0", "0", "0"},            // no month of service
        {"6", "0", "0", "0", "0"},            // no band
        {"0", "10", "900", "0", "900"},       // 6 months: 9,000 x 10 %
        {"0", "0", "0", "0", "0"},            // unmarked
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(linhas[i].funnom.toStdString());
        EXPECT_EQ(linhas[i].qtdfta, m(esperado[i].faltas));
        EXPECT_EQ(linhas[i].plrpct, m(esperado[i].pct));
        EXPECT_EQ(linhas[i].total, m(esperado[i].total));
        EXPECT_EQ(linhas[i].irenda, m(esperado[i].ir));
        EXPECT_EQ(linhas[i].liquido, m(esperado[i].liquido));
    }
}

TEST_F(ProfitSharing, TaxedValueKeepsItsNetAmount) {
    funcionario(1, "ANA", "5000.00", {2020, 1, 1});
    QVector<LinhaPlr> linhas = funcionariosdoplr(tdm.zco, 1, competencia, 12);
    calcularplr(tdm.zco, 1, competencia, faixasdoplr(tdm.zco, 1, competencia), linhas);
    ASSERT_EQ(linhas.size(), 1);
    // 5,000 x 50 % = 2,500.00: band 3, 500.00 - 100.00.
    EXPECT_EQ(linhas[0].total, m("2500"));
    EXPECT_EQ(linhas[0].irenda, m("400"));
    EXPECT_EQ(linhas[0].pctlirf, m("20"));
    EXPECT_EQ(linhas[0].liquido, m("2100"));
}

TEST_F(ProfitSharing, TaxIsOfTheYearsProfitSharingLessWhatItWithheld) {
    funcionario(1, "ANA", "5000.00", {2020, 1, 1});
    // March's payroll paid 1,200.00 of PLR and withheld 1,200.00 x 10 % = 120.00; December 2024's 900.00
    // belongs to another year and the fortnightly advance (kind 2) pays no PLR.
    auto item = [&](const QString& mes, int esp, int pro, const char* valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '%1', %2, %3, %4)")
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    };
    item("2025-03-01", 1, 46, "1200");
    item("2025-03-01", 1, 5048, "120");
    item("2024-12-01", 1, 46, "900");
    item("2025-04-01", 2, 46, "700");
    QVector<LinhaPlr> linhas = funcionariosdoplr(tdm.zco, 1, competencia, 12);
    calcularplr(tdm.zco, 1, competencia, faixasdoplr(tdm.zco, 1, competencia), linhas);
    ASSERT_EQ(linhas.size(), 1);
    // 2,500.00 + 1,200.00 = 3,700.00, past every band: x 20 % - 100.00 = 640.00, less the 120.00 withheld.
    EXPECT_EQ(linhas[0].total, m("2500"));
    EXPECT_EQ(linhas[0].irenda, m("520"));
    EXPECT_EQ(linhas[0].liquido, m("1980"));
}

TEST_F(ProfitSharing, PostingReplacesItem46OfMarkedWorkersUpToCondition82) {
    for (int cod = 1; cod <= 4; ++cod)
        db.exec(QString("insert into dig (digemp, digcod, digmac, digpro, digesp, digval) values "
                        "(1, %1, '2025-06-01', 46, 1, 11)").arg(cod));
    db.exec("insert into dig (digemp, digcod, digmac, digpro, digesp, digval) values (1, 1, '2025-06-01', 47, 1, 5)");
    auto linha = [](int cod, const char* total, int con, const char* marca) {
        LinhaPlr l;
        l.funcod = cod;
        l.total = m(total);
        l.funcon = con;
        l.funpcc = 7;
        l.centro = "FABRICA";
        l.simounao = QString::fromUtf8(marca);
        return l;
    };
    const QVector<LinhaPlr> linhas = {linha(1, "750.1234", 0, "SIM"), linha(2, "0", 0, "SIM"),
                                      linha(3, "900", 0, "NÃO"), linha(4, "900", 83, "SIM"),
                                      linha(5, "80", 82, "SIM")};
    runWrite(tdm.zco, [&] { lancarplr(tdm.zco, 1, 1, competencia, linhas); });

    EXPECT_EQ(digitado(1), "750.1234/1"); // replaced, at four decimals
    EXPECT_EQ(digitado(2), "-1.0000/0");       // marked with no value: its entry goes, none comes
    EXPECT_EQ(digitado(3), "11.0000/1");  // unmarked: untouched
    EXPECT_EQ(digitado(4), "11.0000/1");  // in dismissal: untouched
    EXPECT_EQ(digitado(5), "80.0000/1");
    EXPECT_EQ(db.scalar("select count(*) from dig where digcod=1 and digpro=47").toInt(), 1);
    ASSERT_FALSE(db.scalar("select pronom from pro where empreg=1 and procod=46").isEmpty());
    EXPECT_EQ(db.scalar("select digpcc || '|' || dignpc || '|' || diginc || '|' || dignom || '|' || digsal from dig "
                        "where digcod=1 and digpro=46"),
              db.scalar("select '7|FABRICA|1|' || pronom || '|' || prosal from pro where empreg=1 and procod=46"));
}

// The workbench offscreen: F5, unmarking, F6 and F11 through its commands, answered by the script.
TEST_F(ProfitSharing, WorkbenchCalculatesPostsAndSavesEveryRow) {
    funcionario(1, "ANA", "3000.00", {2020, 1, 1});
    funcionario(2, "BRUNO", "2000.00", {2020, 1, 1});
    db.exec("insert into calplr (funemp, meseano, funcod, funnom) values (1, '2025-06-01', 99, 'ANTIGO')");
    Tfdigiplr form;
    form.show();
    ASSERT_EQ(form.grade->rowCount(), 2);
    EXPECT_EQ(form.plr_qmi, 12);
    EXPECT_EQ(form.meseanodorelatorio, QDate(2024, 6, 1));
    EXPECT_EQ(form.grade->item(0, 8)->text(), "SIM");

    form.comando("calcularplr")->trigger();
    EXPECT_EQ(form.grade->item(0, 5)->text(), "1.500,00");
    EXPECT_EQ(form.grade->item(1, 5)->text(), "1.000,00");

    form.grade->setCurrentCell(1, 0);
    form.comando("desmarcarselecionado")->trigger();
    EXPECT_EQ(form.grade->item(1, 8)->text(), QString::fromUtf8("NÃO"));
    EXPECT_EQ(form.grade->currentRow(), 1);

    mensagens.answerYes();
    form.comando("efetuarlancamentos")->trigger();
    EXPECT_EQ(digitado(1), "1500.0000/1");
    EXPECT_EQ(digitado(2), "-1.0000/0");

    mensagens.answerYes();
    form.comando("gravarosvalores")->trigger();
    EXPECT_TRUE(mensagens.saw("Os Dados Foram Gravados no Banco de Dados")) << erros().toStdString();
    EXPECT_EQ(db.scalar("select list(funcod || ':' || simnao || ':' || total || ':' || qtdmes, ' ') from "
                        "(select * from calplr where funemp=1 and meseano='2025-06-01' order by funcod)"),
              QString::fromUtf8("1:SIM:1500.0000:65 2:NÃO:1000.0000:65"));

    // Answered No: nothing is written.
    form.comando("marcartodos")->trigger();
    mensagens.answerNo();
    form.comando("gravarosvalores")->trigger();
    EXPECT_EQ(db.scalar("select count(*) from calplr where simnao='SIM'").toInt(), 1);
}

TEST_F(ProfitSharing, FailedSaveRollsBackAndShowsTheErrorWindow) {
    funcionario(1, "ANA", "3000.00", {2020, 1, 1});
    db.exec("insert into calplr (funemp, meseano, funcod, funnom) values (1, '2025-06-01', 99, 'ANTIGO')");
    Tfdigiplr form;
    form.show();
    ASSERT_EQ(form.linhas.size(), 1);
    form.linhas.append(form.linhas[0]); // the same worker twice breaks the key halfway through
    mensagens.answerYes();
    form.gravarosvaloresClick();
    EXPECT_EQ(unidadedoerro(), "udigiplr");
    EXPECT_FALSE(mensagens.saw("Os Dados Foram Gravados no Banco de Dados"));
    EXPECT_EQ(db.scalar("select list(funcod) from calplr"), "99");
}

TEST_F(ProfitSharing, TheMenuItemOpensTheWorkbench) {
    registrarmoduloscalculo();
    QString legenda;
    {
        ModalDriver driver([&legenda](QWidget* w) {
            auto* f = qobject_cast<Tfdigiplr*>(w);
            ASSERT_NE(f, nullptr);
            legenda = f->windowTitle();
            f->reject();
        });
        EXPECT_TRUE(abrirModuloDoItem("calculoplr"));
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "    CÁLCULO P.L.R.");
    EXPECT_EQ(fdigiplr, nullptr);
}

// Ctrl+P: a payment date that does not read prints nothing; a good one hands the list, the date and the
// period to the receipts.
TEST_F(ProfitSharing, ReceiptsAskThePaymentDateAndPeriod) {
    funcionario(1, "ANA", "3000.00", {2020, 1, 1});
    const auto anterior = Tfdigiplr::imprimirrecibos;
    ImpressaoDoPlr impresso;
    int vezes = 0;
    Tfdigiplr::imprimirrecibos = [&](const ImpressaoDoPlr& p, QWidget*) {
        impresso = p;
        ++vezes;
    };
    Tfdigiplr form;
    form.show();
    mensagens.answerText("31/02/2025");
    form.comando("imprimirosrecibos")->trigger();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Erro na Informação da Data Para o Aviso"}));
    EXPECT_EQ(vezes, 0);
    mensagens.answerText("05/06/2025");
    mensagens.answerText("EXERCICIO 2024");
    form.comando("imprimirosrecibos")->trigger();
    Tfdigiplr::imprimirrecibos = anterior;
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(impresso.pagamento, QDate(2025, 6, 5));
    EXPECT_EQ(impresso.periodo, "EXERCICIO 2024");
    EXPECT_EQ(impresso.linhas.size(), 1);
}

} // namespace
