#include "calc/monthly/calculation_control.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/calc_fixture.h"

#include <QDateTime>

namespace {

using CalculationControl = CalcTest;

TEST(CalculationCaption, FollowsTheKind) {
    EXPECT_EQ(legendadocalculo(1), "   CÁLCULO MENSAL ");
    EXPECT_EQ(legendadocalculo(2), "   CÁLCULO DO ADIANTAMENTO QUINZENAL ");
    EXPECT_EQ(legendadocalculo(5), "   CÁLCULO DA 1ª PARCELA 13º SALÁRIO ");
    EXPECT_EQ(legendadocalculo(6), "   CÁLCULO DA 2ª PARCELA 13º SALÁRIO ");
    EXPECT_EQ(legendadocalculo(7), "   CÁLCULO DE RESCISÃO (COMPLEMENTAR) ");
}

// Each kind lists the workers who take part in it.
TEST_F(CalculationControl, EachKindListsItsWorkers) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO").set("funadt", 1), 2);                  // takes the advance
    cadastrar(trabalhador(3, "CAIO").set("funadt", 1).set("funcat", 13), 3); // a category without advance
    cadastrar(trabalhador(4, "DORA").set("funcat", 17), 4);                  // no 13th salary
    cadastrar(trabalhador(5, "EDU").set("funcon", 90), 5);                   // condition above 89
    cadastrar(trabalhador(6, "FABIO").admitted(QDate(2025, 7, 1)), 6);      // admitted after the month
    trabalhador(7, "GIL").insert(db);                                        // no monthly data of the month
    // A complementary termination candidate: dismissed before the competence.
    cadastrar(trabalhador(8, "HELIO").set("funcon", 99).set("resafa", QDate(2025, 5, 10)), 8);
    // An intern and a director who is not an employee have no 13th salary (Lei 4.090/1962), unless the
    // director's registry grants it.
    cadastrar(trabalhador(9, "IARA").set("funtfu", 6), 9);
    cadastrar(trabalhador(10, "JONAS").set("funtfu", 1), 10);
    cadastrar(trabalhador(11, "KATIA").set("funtfu", 1).set("fun13d", 1), 11);

    abrirlista(1);
    EXPECT_EQ(listados(), (QList<int>{1, 2, 3, 4, 9, 10, 11}));
    abrirlista(2);
    EXPECT_EQ(listados(), (QList<int>{2}));
    abrirlista(5);
    EXPECT_EQ(listados(), (QList<int>{1, 2, 3, 11}));
    abrirlista(6);
    EXPECT_EQ(listados(), (QList<int>{1, 2, 3, 11}));
    abrirlista(7);
    EXPECT_EQ(listados(), (QList<int>{8}));
}

// The three filters: the cost centre (its account and every account below it), the registration range
// (ordered by registration) and the public-servant regime.
TEST_F(CalculationControl, TheListTakesOneFilter) {
    cadastrar(trabalhador(1, "ZECA").set("functa", "01.01"), 1);
    cadastrar(trabalhador(2, "ANA").set("functa", "01.02"), 2);
    cadastrar(trabalhador(3, "BIA").set("functa", "01.01.05").kind(8).set("funcom", 1), 3);
    cadastrar(trabalhador(4, "CELIA").set("functa", "02").kind(8).set("funcom", 0), 4);
    cadastrar(trabalhador(5, "DANI").kind(8).set("funapo", 1).set("funcom", 2), 5);

    FiltrosDaLista centro;
    centro.centroselecionado = 7;
    centro.contaselecionada = "01.01";
    abrirlista(1, centro);
    EXPECT_EQ(listados(), (QList<int>{3, 1}));

    FiltrosDaLista faixa;
    faixa.imatric = "0002";
    faixa.fmatric = "0004";
    abrirlista(1, faixa);
    EXPECT_EQ(listados(), (QList<int>{2, 3, 4})); // by registration, not by name

    struct Caso {
        int regime;
        QList<int> esperados;
    };
    for (const Caso& c : {Caso{0, {2, 3, 4, 5, 1}}, Caso{1, {4}}, Caso{2, {3}}, Caso{3, {5}}, Caso{4, {5}}}) {
        FiltrosDaLista regime;
        regime.faixaderegistros = c.regime;
        abrirlista(1, regime);
        EXPECT_EQ(listados(), c.esperados) << "regime " << c.regime;
    }
}

// Condition above 82, or 82 with the leaving date in the month, refuses the calculation with a message,
// silent in the runs over all; a leaving date in a later month is calculated.
TEST_F(CalculationControl, TheConditionRefusesTheCalculation) {
    cadastrar(trabalhador(1, "ANA").set("funcon", 83), 1);
    cadastrar(trabalhador(2, "BETO").set("funcon", 82).set("resafa", QDate(2025, 6, 20)), 2);
    cadastrar(trabalhador(3, "CAIO").set("funcon", 82).set("resafa", QDate(2025, 7, 5)), 3);
    abrirlista(1);
    const QString recusa = "A Condição Atual do Funcionário Não Permite Cálculo";

    ASSERT_TRUE(posicionar(1));
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_EQ(mensagens.texts("information"), QStringList{recusa});
    ASSERT_TRUE(posicionar(2));
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    ASSERT_TRUE(posicionar(3));
    EXPECT_TRUE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_EQ(mensagens.texts("information"), (QStringList{recusa, recusa}));

    mensagens.clear();
    calculandotodos = true;
    ASSERT_TRUE(posicionar(1));
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
}

// A teacher without contracts is refused with the message, also in the runs over all.
TEST_F(CalculationControl, ATeacherNeedsHisContracts) {
    cadastrar(trabalhador(1, "PROF ANA").kind(7), 1);
    abrirlista(1);
    ASSERT_TRUE(posicionar(1));
    calculandotodos = true;
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"É Necessário Cadastrar Contrato(s) de Trabalho Para o Professor"});

    tdm.zco.rollback(); // the refreshed monthly data, so that the contract typed meanwhile is read
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr) values (1, 1, 1)");
    mensagens.clear();
    EXPECT_TRUE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_TRUE(mensagens.texts("information").isEmpty()) << mensagens.texts().join('|').toStdString();
}

// A maternity leave of 120 days that ends by the end of the competence without its return is told, and
// the calculation goes on: 01/02/2025 + 120 days is 01/06/2025, within June; 10/03/2025 + 120 is
// 08/07/2025, after it; a leave with its return, or of another cause, tells nothing.
TEST_F(CalculationControl, AMaternityLeaveOf120DaysWithoutItsReturnIsTold) {
    struct Caso {
        const char* afastamento;
        int causa;
        const char* retorno;
        bool avisa;
    };
    const Caso casos[] = {
        {"2025-02-01", 4, nullptr, true},
        {"2025-03-10", 4, nullptr, false},
        {"2025-02-01", 4, "2025-06-01", false},
        {"2025-02-01", 1, nullptr, false},
    };
    cadastrar(trabalhador(1, "ANA"), 1);
    abrirlista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.afastamento) + " cause " + std::to_string(c.causa));
        tdm.zco.rollback();
        db.exec("delete from faf");
        db.exec(QString("insert into faf (funemp, funcod, afaseq, funafa, funcau, funret, ativo) values (1, 1, 1, "
                        "'%1', %2, %3, 1)")
                    .arg(c.afastamento)
                    .arg(c.causa)
                    .arg(c.retorno ? QString("'%1'").arg(c.retorno) : QString("null")));
        ASSERT_TRUE(posicionar(1));
        mensagens.clear();
        EXPECT_TRUE(verificacaoinicial(dm2->funcionarios, competencia, 1));
        EXPECT_EQ(mensagens.texts("information"),
                  c.avisa ? QStringList{"FUNCIONÁRIO COM RETORNO DE AUXILIO MATERNIDADE DE 120 DIAS NA COMPETÊNCIA, "
                                        "SEM RETORNO INFORMADO"}
                          : QStringList());
    }
}

// The monthly payroll of a vacation month without the vacation calculation: the month's result goes, the
// worker is unmarked, and (outside the runs over all) it is committed and the user told.
TEST_F(CalculationControl, AVacationMonthNeedsTheVacationCalculation) {
    cadastrar(trabalhador(1, "ANA").set("funsit", 1), 1);
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (1, 1, '2024-01-01', 1, '2025-06-01')");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 1, 1, 100)");
    abrirlista(1);
    ASSERT_TRUE(posicionar(1));
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Não Localizado o Cálculo de Férias, Verifique e Recalcule Novamente"});
    // Committed: another connection sees the month cleared.
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(db.scalar("select funsit from fun where funcod=1"), "0");

    // With the vacation calculated the month goes on.
    tdm.zco.rollback();
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 3, 1, 100)");
    mensagens.clear();
    EXPECT_TRUE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    EXPECT_TRUE(mensagens.texts("information").isEmpty()) << mensagens.texts().join('|').toStdString();
}

// The worker's monthly data is loaded last; a worker without a row leaves it empty.
TEST_F(CalculationControl, TheMonthlyDataIsLoadedWhateverTheResult) {
    cadastrar(trabalhador(1, "ANA").set("funcon", 83), 1);
    abrirlista(1);
    ASSERT_TRUE(posicionar(1));
    EXPECT_FALSE(verificacaoinicial(dm2->funcionarios, competencia, 1));
    ASSERT_TRUE(dm2->dados.isOpen());
    EXPECT_EQ(dm2->dados.recordCount(), 1);
    EXPECT_EQ(dm2->dados.field("funcon").asInteger(), 83);

    // The list's worker removed meanwhile: no row of dme, dm2->dados open and empty.
    tdm.zco.rollback();
    db.exec("delete from dme where dmecod=1");
    db.exec("delete from fun where funcod=1");
    verificacaoinicial(dm2->funcionarios, competencia, 1);
    EXPECT_TRUE(dm2->dados.isOpen());
    EXPECT_TRUE(dm2->dados.isEmpty());
}

// Salary 3,000.00 for the whole month: item 1 is 3,000.00. The run over all visits every listed worker in
// one transaction and counts the refused ones too.
TEST_F(CalculationControl, TheRunOverAllCalculatesEveryListedWorkerInOneTransaction) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO").set("funcon", 83), 2);
    cadastrar(trabalhador(3, "CAIO", "1518.00"), 3);
    abrirlista(1);
    QStringList progresso;
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 1, true, [&](const QString& t) { progresso << t; });
    EXPECT_EQ(e.contador, 3);
    EXPECT_FALSE(calculandotodos);
    EXPECT_EQ(progresso.size(), 3);
    EXPECT_TRUE(progresso.first().contains("CALCULANDO: ANA"));
    EXPECT_EQ(db.scalar("select cast(calval as varchar(20)) from cal where calcod=1 and calmac='2025-06-01' and calesp=1 and calpro=1"),
              "3000.0000");
    EXPECT_EQ(db.scalar("select cast(calval as varchar(20)) from cal where calcod=3 and calmac='2025-06-01' and calesp=1 and calpro=1"),
              "1518.0000");
    EXPECT_EQ(itenscomitados(2, 1), 0);
    EXPECT_TRUE(mensagens.texts("information").isEmpty()); // refusals are silent in the run
}

// Kind 2 without the admitted workers skips those admitted on or after the competence, but counts them.
TEST_F(CalculationControl, TheAdvanceMaySkipTheWorkersAdmittedInTheMonth) {
    cadastrar(trabalhador(1, "ANA").set("funadt", 1), 1);
    cadastrar(trabalhador(2, "BETO").set("funadt", 1).admitted(QDate(2025, 6, 2)), 2);
    abrirlista(2);
    ASSERT_EQ(listados(), (QList<int>{1, 2}));
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 2, false, {});
    EXPECT_EQ(e.contador, 2);
    EXPECT_GT(itenscomitados(1, 2), 0);
    EXPECT_EQ(itenscomitados(2, 2), 0);
}

// The run over all reads what its checks need once for the establishment: every worker is checked as one
// by one. The list (by name): ANA is calculated; BETO, a teacher without contracts, is refused with the
// message; CAIO, a teacher with a contract, is calculated; DORA's maternity leave (01/02/2025 + 120 days
// = 01/06/2025, within June) is told and she is calculated; EDU enjoys a vacation in June without its
// calculation: his month is cleared and he is unmarked, silently; FABIO's vacation of June is calculated
// and he is calculated. Another establishment's contract, leave and vacation count for nobody here: GIL
// (kind 7, contract of establishment 2 only) is refused too. Last, dm2->dados holds GIL's month.
TEST_F(CalculationControl, TheRunOverAllChecksEveryWorkerAsOneByOne) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO PROF").kind(7), 2);
    cadastrar(trabalhador(3, "CAIO PROF").kind(7), 3);
    cadastrar(trabalhador(4, "DORA"), 4);
    cadastrar(trabalhador(5, "EDU").set("funsit", 1), 5);
    cadastrar(trabalhador(6, "FABIO"), 6);
    cadastrar(trabalhador(7, "GIL PROF").kind(7), 7);
    Establishment(1, 2).name("FILIAL").insert(db);
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (1, 3, 1, 20, 5, 12)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (2, 7, 1, 20, 5, 12)");
    db.exec("insert into faf (funemp, funcod, afaseq, funafa, funcau, ativo) values (1, 4, 1, '2025-02-01', 4, 1)");
    db.exec("insert into faf (funemp, funcod, afaseq, funafa, funcau, ativo) values (2, 1, 1, '2025-02-01', 4, 1)");
    for (int cod : {5, 6})
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (1, %1, '2024-01-01', 1, "
                        "'2025-06-01')").arg(cod));
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (2, 1, '2024-01-01', 1, '2025-06-01')");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 5, '2025-06-01', 1, 1, 100)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 6, '2025-06-01', 3, 1, 100)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (2, 5, '2025-06-01', 3, 1, 100)");
    abrirlista(1);
    ASSERT_EQ(listados(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));

    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 1, true, {});
    EXPECT_EQ(e.contador, 7);
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"É Necessário Cadastrar Contrato(s) de Trabalho Para o Professor",
                           "FUNCIONÁRIO COM RETORNO DE AUXILIO MATERNIDADE DE 120 DIAS NA COMPETÊNCIA, "
                           "SEM RETORNO INFORMADO",
                           "É Necessário Cadastrar Contrato(s) de Trabalho Para o Professor"}));
    for (int cod : {1, 3, 4, 6})
        EXPECT_GT(itenscomitados(cod, 1), 0) << cod;
    for (int cod : {2, 5, 7})
        EXPECT_EQ(itenscomitados(cod, 1), 0) << cod;
    EXPECT_EQ(db.scalar("select funsit from fun where funemp=1 and funcod=5"), "0");
    ASSERT_EQ(dm2->dados.recordCount(), 1);
    EXPECT_EQ(dm2->dados.field("funtfu").asInteger(), 7);
    EXPECT_EQ(dm2->dados.field("dmesdm").asMoney().toString(2), "3000,00");
}

// A failing worker ends the run and rolls every worker of it back.
TEST_F(CalculationControl, AFailureRollsTheWholeRunBack) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO"), 2);
    db.exec("create exception ex_teste_calculo 'falha de teste'");
    db.exec("create trigger tg_teste_calculo for cal before insert as begin "
            "if (new.calcod = 2) then exception ex_teste_calculo; end");
    abrirlista(1);
    EXPECT_THROW(calculartodos(dm2->funcionarios, 1, true, {}), DatabaseError);
    EXPECT_FALSE(calculandotodos);
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itens(1, 1), 0);
}

TEST(CalculationSummary, GivesTheCounterInFiveDigitsAndTheRate) {
    const QDateTime inicio(QDate(2025, 6, 1), QTime(10, 0, 0));
    ExecucaoDoCalculo e{inicio, inicio.addMSecs(800), 3};
    // Under one second the rate is the counter itself.
    EXPECT_EQ(funcionariosporsegundo(e), Money::fromInt(3));
    EXPECT_EQ(resumodocalculo(e), "Inicio dos Cálculos.....: 10:00:00\n\nFinal  dos Cálculos.....: 10:00:00\n\n"
                                  "Quantidade Funcionários.: 00003\n\nTempo de Cálculo........: 00:00:00\n\n"
                                  "Funcionários Por Segundo: 3");
    // 7 workers in 3 seconds: 2.3333 per second (four decimals).
    e = ExecucaoDoCalculo{inicio, inicio.addSecs(3), 7};
    EXPECT_EQ(funcionariosporsegundo(e), Money::fromUnits(23333));
    EXPECT_TRUE(resumodocalculo(e).endsWith("Tempo de Cálculo........: 00:00:03\n\nFuncionários Por Segundo: 2,3333"));
}

// Deleting the advance takes the month's payroll too; the averages of the vacation (calesp 3) stay.
TEST_F(CalculationControl, DeletingTheAdvanceTakesTheMonthlyPayrollAndKeepsOtherAverages) {
    cadastrar(trabalhador(1, "ANA").set("funsit", 1), 1);
    for (int esp : {1, 2, 3})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', "
                        "%1, 1, 100)")
                    .arg(esp));
    // Averages kept by the calculation that wrote them (calesp); funesp tells vacation from 13th salary.
    for (const char* linha : {"1, 1, 1", "2, 2, 1", "3, 1, 2"})
        db.exec(QString("insert into med (funemp, funcod, iniper, funmac, calesp, funesp, funseq) values (1, 1, "
                        "'2025-01-01', '2025-06-01', %1)")
                    .arg(linha));
    runWrite(tdm.zco, [] { excluircalculo(1, 2); });
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 2), 0);
    EXPECT_EQ(itenscomitados(1, 3), 1);
    EXPECT_EQ(db.scalar("select list(calesp) from med where funcod=1"), "3");
    EXPECT_EQ(db.scalar("select funsit from fun where funcod=1"), "0");
}

// Kind 1 deletes only its own result.
TEST_F(CalculationControl, DeletingTheMonthlyPayrollKeepsTheAdvance) {
    cadastrar(trabalhador(1, "ANA"), 1);
    for (int esp : {1, 2})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', "
                        "%1, 1, 100)")
                    .arg(esp));
    runWrite(tdm.zco, [] { excluircalculo(1, 1); });
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 2), 1);
}

// The first instalment takes the second one too and clears its month and value; it does nothing when
// paid in an earlier month or without its total 9003.
TEST_F(CalculationControl, DeletingTheFirstInstalmentTakesTheSecondAndClearsTheYear) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO"), 2);
    cadastrar(trabalhador(3, "CAIO"), 3);
    for (int cod : {1, 2, 3})
        for (int esp : {5, 6})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, "
                            "'2025-06-01', %2, 9003, 100)")
                        .arg(cod)
                        .arg(esp));
    db.exec("delete from cal where calcod=3 and calesp=5");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 3, '2025-06-01', 5, 1, 100)");
    db.exec("insert into dte (dteemp, dtecod, dteano, dtempr, dtevpr) values (1, 1, 2025, '2025-06-01', 100)");
    db.exec("insert into dte (dteemp, dtecod, dteano, dtempr, dtevpr) values (1, 2, 2025, '2025-05-01', 100)");
    db.exec("insert into med (funemp, funcod, iniper, funmac, calesp, funesp, funseq) values "
            "(1, 1, '2025-01-01', '2025-06-01', 5, 1, 1)");

    ExclusaoDoDecimo r{};
    runWrite(tdm.zco, [&] { r = excluirdecimo(1, 5); });
    EXPECT_EQ(r, ExclusaoDoDecimo::Excluido);
    EXPECT_EQ(itenscomitados(1, 5), 0);
    EXPECT_EQ(itenscomitados(1, 6), 0);
    EXPECT_EQ(db.scalar("select coalesce(cast(dtempr as varchar(10)), 'nulo') || ' ' || dtevpr from dte where dtecod=1"),
              "nulo 0.0000");
    EXPECT_EQ(db.scalar("select count(*) from med where funcod=1"), "0");

    runWrite(tdm.zco, [&] { r = excluirdecimo(2, 5); });
    EXPECT_EQ(r, ExclusaoDoDecimo::PagoAntes);
    EXPECT_EQ(itenscomitados(2, 5), 1);
    runWrite(tdm.zco, [&] { r = excluirdecimo(3, 5); });
    EXPECT_EQ(r, ExclusaoDoDecimo::SemTotal);
    EXPECT_EQ(itenscomitados(3, 5), 1);
    EXPECT_EQ(itenscomitados(3, 6), 1);
}

// Every listed worker: those whose condition forbids it are skipped.
TEST_F(CalculationControl, DeletingEveryCalculationSkipsTheWorkersInTermination) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO").set("funcon", 82).set("resafa", QDate(2025, 6, 3)), 2);
    for (int cod : {1, 2})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, '2025-06-01', "
                        "1, 1, 100)")
                    .arg(cod));
    abrirlista(1);
    runWrite(tdm.zco, [] { excluirtodososcalculos(dm2->funcionarios, 1); });
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(2, 1), 1);
}

TEST_F(CalculationControl, DeletingTheTypedEntriesTakesTheKindOfTheMonth) {
    for (const char* linha : {"1, '2025-06-01', 1", "2, '2025-06-01', 1", "1, '2025-06-01', 2", "1, '2025-07-01', 1"})
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro) values (1, %1, 10)").arg(linha));
    runWrite(tdm.zco, [] { excluirdigitacao(1); });
    EXPECT_EQ(db.scalar("select count(*) from dig"), "2");
}

} // namespace
