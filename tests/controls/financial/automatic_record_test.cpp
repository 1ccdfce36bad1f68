#include "controls/financial/automatic_record.h"

#include "frame/data/write_transaction.h"
#include "tests/controls/financial/financial_fixture.h"

namespace {

class AutomaticRecord : public FinancialTest {
protected:
    int itensdemaio(int cod, int esp) {
        return consulta(QString("select count(*) from cal where calcod=%1 and calmac='2025-05-01' and calesp=%2")
                            .arg(cod)
                            .arg(esp))
            .toInt();
    }
    void lista(int esp) { abrirfuncionariosdaficha(dm2->funcionarios, 1, esp, maio, QString()); }
};

// The first gap is asked first; Yes copies the saved competence's rows into the month in one statement, the
// shifts with turtat 0; a shift without its monthly journey stops the preparation.
TEST_F(AutomaticRecord, ThePreparationAsksForTheFirstGapAndCopiesTheCompetence) {
    const QDate abril(2025, 4, 1);
    for (const char* faixa : {"(1, 1518.00, 7.5)", "(2, 2793.88, 9)"})
        db.exec(QString("insert into ins (insmac, insfxa, insval, insper) values ('2025-06-01', %1, %2, %3)")
                    .arg(QString(faixa).mid(1, 1), QString(faixa).section(", ", 1, 1),
                         QString(faixa).section(", ", 2, 2).chopped(1)));
    db.exec("insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2025-06-01', 1, 2428.80, 0, 0)");
    db.exec("insert into ime (indmac, indsal) values ('2025-06-01', 1518)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turtat) values (1, 4, '2025-06-01', 'COMERCIAL', 1)");

    ASSERT_TRUE(primeiralacuna(abril).has_value());
    EXPECT_EQ(primeiralacuna(abril)->pergunta, "Necessário Cadastrar Tabelas do Inss, Confirma?");
    EXPECT_EQ(primeiralacuna(abril)->tabela, TabelaDoMes::Inss);
    runWrite(tdm.zco, [&] { copiartabeladomes(TabelaDoMes::Inss, abril, competencia); });
    EXPECT_EQ(db.scalar("select count(*) from ins where insmac='2025-04-01'"), "2");
    EXPECT_EQ(db.scalar("select cast(insval as varchar(20)) from ins where insmac='2025-04-01' and insfxa=2"),
              "2793.8800");
    EXPECT_EQ(primeiralacuna(abril)->pergunta, "Necessário Cadastrar Tabelas do Imposto de Renda, Confirma?");
    runWrite(tdm.zco, [&] { copiartabeladomes(TabelaDoMes::Irf, abril, competencia); });
    EXPECT_EQ(primeiralacuna(abril)->pergunta, "Necessário Cadastrar os Indices do Mês, Confirma?");
    runWrite(tdm.zco, [&] { copiartabeladomes(TabelaDoMes::Indices, abril, competencia); });
    EXPECT_EQ(primeiralacuna(abril)->pergunta, "Necessário Cadastrar Turno(s) do Mês, Confirma?");
    runWrite(tdm.zco, [&] { copiartabeladomes(TabelaDoMes::Turnos, abril, competencia); });
    EXPECT_EQ(db.scalar("select turnom || '/' || turtat from tur where turmac='2025-04-01' and turcod=4"), "COMERCIAL/0");
    EXPECT_EQ(primeiralacuna(abril)->pergunta, "Necessário Atualizar os Turno(s) do Mês, Confirma?");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 4, '2025-04-01', '2025-04-01')");
    EXPECT_FALSE(primeiralacuna(abril).has_value());

    // The salary tables are copied only by their own operation.
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) values "
            "(1, 1, 1, '2025-06-01', 'NIVEL', 'TABELA', 2000)");
    EXPECT_FALSE(tabeladomesexiste(TabelaDoMes::Salarios, abril));
    runWrite(tdm.zco, [&] { copiartabeladomes(TabelaDoMes::Salarios, abril, competencia); });
    EXPECT_TRUE(tabeladomesexiste(TabelaDoMes::Salarios, abril));
}

// The workers of the record: a month's data of May, taking part, active up to condition 83 or dismissed in
// or after the month, transferred after it; each kind with its own filter.
TEST_F(AutomaticRecord, TheWorkbenchListsTheRecordsWorkers) {
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1), 1);
    cadastrarmaio(trabalhador(2, "BETO"), 2);
    cadastrarmaio(trabalhador(3, "CAIO").set("funcon", 90), 3);
    trabalhador(4, "DORA").insert(db); // no data of May
    cadastrarmaio(trabalhador(5, "EDU").set("funcon", 99).set("resafa", QDate(2025, 5, 12)), 5);
    lista(1);
    EXPECT_EQ(listados(), (QList<int>{1, 2, 5}));
    lista(2);
    EXPECT_EQ(listados(), QList<int>{1});
    abrirempresasdaficha(dm->empresas, 1, maio);
    EXPECT_EQ(dm->empresas.recordCount(), 1);
}

// Kind 2 with No to the admitted workers skips the one admitted on the month's first day and calculates the
// one admitted the day before.
TEST_F(AutomaticRecord, TheAdvanceSkipsTheWorkersAdmittedInTheMonth) {
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1).admitted(QDate(2025, 5, 1)), 1);
    cadastrarmaio(trabalhador(2, "BETO").set("funadt", 1).admitted(QDate(2025, 4, 30)), 2);
    lista(2);
    ASSERT_EQ(listados(), (QList<int>{1, 2}));
    const int calculados = runWrite(tdm.zco, [&] { return calculartodosdaficha(dm2->funcionarios, 2, maio, false, 0, {}); });
    EXPECT_EQ(calculados, 1);
    EXPECT_EQ(itensdemaio(1, 2), 0);
    EXPECT_GT(itensdemaio(2, 2), 0);
}

// The deletion of apagarcalculos and the calculations go together: a failure part-way keeps the month's
// earlier result, also after a worker's monthly data was refreshed.
TEST_F(AutomaticRecord, CalculatingAllIsOneTransaction) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    cadastrarmaio(trabalhador(2, "BETO"), 2);
    item(1, 1, "999");
    db.exec("update dme set dmehpd=0 where dmecod=1 and dmemac='2025-05-01'"); // refreshed before the calculation
    db.exec("create exception ex_teste_calculo 'falha de teste'");
    db.exec("create trigger tg_teste_calculo for cal before insert as begin "
            "if (new.calcod = 2) then exception ex_teste_calculo; end");
    lista(1);
    EXPECT_THROW(runWrite(tdm.zco, [&] { calculartodosdaficha(dm2->funcionarios, 1, maio, true, 0, {}); }),
                 DatabaseError);
    EXPECT_EQ(db.scalar("select cast(calval as varchar(20)) from cal where calcod=1 and calmac='2025-05-01'"),
              "999.0000");
    EXPECT_EQ(db.scalar("select dmehpd from dme where dmecod=1 and dmemac='2025-05-01'"), "0");
}

// A worker in dismissal is not calculated; a transferred one loses only the items of the kind calculated.
TEST_F(AutomaticRecord, TheChecksBeforeTheCalculation) {
    cadastrarmaio(trabalhador(1, "ANA").set("funcon", 83), 1);
    cadastrarmaio(trabalhador(2, "BETO").set("funcon", 8).set("funftr", 1).set("fundtr", QDate(2025, 6, 10)), 2);
    item(2, 1, "100", 1);
    item(2, 1, "40", 2);
    EXPECT_EQ(verificacaodaficha(1, 1, maio), VerificacaoDaFicha::Desligamento);
    EXPECT_EQ(verificacaodaficha(2, 1, maio), VerificacaoDaFicha::Passa);
    EXPECT_EQ(itensdemaio(2, 1), 0);
    EXPECT_EQ(itensdemaio(2, 2), 1);
}

// Deleting all results of kind 2 takes the kind-2 bases only; one worker's deletion of kind 2 takes the
// monthly calculation too; a worker in dismissal keeps his.
TEST_F(AutomaticRecord, DeletingResultsTakesTheKindsBases) {
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1), 1);
    cadastrarmaio(trabalhador(2, "BETO").set("funadt", 1), 2);
    for (int cod : {1, 2})
        for (int esp : {1, 2}) {
            item(cod, 1, "100", esp);
            db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp) values (1, %1, '2025-05-01', %2)")
                        .arg(cod)
                        .arg(esp));
        }
    lista(2);
    runWrite(tdm.zco, [&] { excluirtodososcalculosdaficha(dm2->funcionarios, 2, maio); });
    EXPECT_EQ(db.scalar("select list(funcod || '-' || funesp) from basefgts"), "1-1,2-1");
    EXPECT_EQ(itensdemaio(1, 1), 1);
    EXPECT_EQ(itensdemaio(1, 2), 0);

    runWrite(tdm.zco, [&] { excluircalculodaficha(1, 2, maio); });
    EXPECT_EQ(itensdemaio(1, 1), 0);
    EXPECT_EQ(db.scalar("select list(funcod || '-' || funesp) from basefgts"), "2-1");

    EXPECT_TRUE(desligamentoimpedeexclusao(83, {}, maio));
    EXPECT_TRUE(desligamentoimpedeexclusao(82, QDate(2025, 5, 20), maio));
    EXPECT_FALSE(desligamentoimpedeexclusao(82, QDate(2025, 4, 20), maio));
}

// An instalment recorded in an earlier month of the year is left, silently; in its own month it goes with
// the second instalment and the year's control is emptied.
TEST_F(AutomaticRecord, DeletingTheFirstInstalment) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    item(1, 1, "500", 5);
    item(1, 1, "500", 6);
    db.exec("insert into dte (dteemp, dtecod, dteano, dtempr, dtevpr) values (1, 1, 2025, '2025-03-01', 500)");
    EXPECT_FALSE(runWrite(tdm.zco, [&] { return excluirparceladaficha(1, 5, maio); }));
    EXPECT_EQ(itensdemaio(1, 5), 1);
    EXPECT_TRUE(mensagens.shown().isEmpty());

    db.exec("update dte set dtempr='2025-05-01'");
    EXPECT_TRUE(runWrite(tdm.zco, [&] { return excluirparceladaficha(1, 5, maio); }));
    EXPECT_EQ(itensdemaio(1, 5), 0);
    EXPECT_EQ(itensdemaio(1, 6), 0);
    EXPECT_EQ(db.scalar("select coalesce(cast(dtempr as varchar(10)), 'nulo') || '/' || dtevpr from dte"), "nulo/0.0000");
}

// The month's data is created from the previous month's row (a missing funipq becomes the admission) or,
// without one, from the registry; workers dismissed by the month's end and those with the row are skipped.
TEST_F(AutomaticRecord, CreatingTheMonthsData) {
    trabalhador(1, "ANA").set("funsal", 3000).insert(db);
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-04-01')");
    db.exec("update dme set funsal=2500, funipq=null where dmecod=1 and dmemac='2025-04-01'");
    trabalhador(2, "BETO").insert(db);                                               // no earlier month
    trabalhador(3, "CAIO").set("resafa", QDate(2025, 5, 20)).insert(db);           // dismissed in May
    cadastrarmaio(trabalhador(4, "DORA"), 4);                                        // has May
    const int criados = runWrite(tdm.zco, [&] { return criardadosdomes(maio); });
    EXPECT_EQ(criados, 2);
    EXPECT_EQ(db.scalar("select cast(funsal as varchar(20)) from dme where dmecod=1 and dmemac='2025-05-01'"),
              "2500.0000");
    EXPECT_EQ(db.scalar("select funipq from dme where dmecod=1 and dmemac='2025-05-01'"), "2020-01-01");
    EXPECT_EQ(db.scalar("select count(*) from dme where dmecod=2 and dmemac='2025-05-01'"), "1");
    EXPECT_EQ(db.scalar("select count(*) from dme where dmecod=3 and dmemac='2025-05-01'"), "0");
}

// An item 9002 of 150.00 becomes an entry of the advance's item 98 (not 99, the family allowance), and the
// advance calculated takes it: 150.00, not its 40 % of the salary; an item that has its entry gets no second one.
TEST_F(AutomaticRecord, EntriesFromTheCalculatedItems) {
    db.exec("update emp set empadq=40");
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1).set("funpcc", 2), 1);
    item(1, 9002, "150", 1, 0, 0);
    item(1, 1, "3000", 1, 0, 2);
    db.exec("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, digval) values "
            "(1, '2025-05-01', 1, 1, 1, 2, 3000)");
    lista(1);
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {1}));
    runWrite(tdm.zco, [&] { lancamentosdoscalculos(dm2->funcionarios, false, maio); });
    EXPECT_EQ(db.scalar("select digesp || '/' || digpcc || '/' || cast(digval as varchar(20)) from dig where digpro=98"),
              "2/2/150.0000");
    EXPECT_EQ(db.scalar("select count(*) from dig where digpro=99"), "0");
    EXPECT_EQ(db.scalar("select count(*) from dig where digpro=1"), "1");
    EXPECT_EQ(db.scalar("select list(calpro || '=' || cast(calval as numeric(18,2)), ' ') from "
                        "(select * from cal where calcod=1 and calmac='2025-05-01' and calesp=2 and calpro in (98, 9005) "
                        "order by calpro)"),
              "98=150.00 9005=150.00");
}

} // namespace
