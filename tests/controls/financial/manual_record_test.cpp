#include "controls/financial/financial_record.h"

#include "frame/data/write_transaction.h"
#include "tests/controls/financial/financial_fixture.h"

#include <stdexcept>

namespace {

using ManualRecord = FinancialTest;

// Only months before the saved competence (June 2025) are taken.
TEST(FinancialRecordMonth, OnlyMonthsBeforeTheCompetence) {
    const QDate junho(2025, 6, 1);
    struct Caso {
        QDate mes;
        bool aceito;
    };
    for (const Caso& c : {Caso{QDate(2025, 5, 1), true}, Caso{QDate(2024, 12, 1), true}, Caso{junho, false},
                          Caso{QDate(2025, 6, 20), false}, Caso{QDate(2025, 7, 1), false}}) {
        const auto r = verificarmesanterior(c.mes, junho);
        EXPECT_EQ(!r.has_value(), c.aceito) << c.mes.toString().toStdString();
        if (r) EXPECT_EQ(r->message, "Permitido Apenas Para Competências Anteriores ao Mês em Cálculo");
    }
}

// The month taken is the competence while the record is open; the saved one comes back on every way out,
// an exception included.
TEST_F(ManualRecord, TheSavedCompetenceComesBackOnEveryWayOut) {
    atual().competenciaatual = competencia;
    {
        CompetenciaDaFicha ficha(QDate(2025, 5, 17), competencia);
        EXPECT_EQ(atual().competenciaatual, maio);
    }
    EXPECT_EQ(atual().competenciaatual, competencia);
    try {
        CompetenciaDaFicha ficha(maio, competencia);
        EXPECT_EQ(atual().competenciaatual, maio);
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(atual().competenciaatual, competencia);
}

TEST(FinancialRecordCodes, OnlySomeInternalCodesMayBeTyped) {
    struct Caso {
        int item;
        bool interno;
    };
    for (const Caso& c : {Caso{1, false}, Caso{9002, false}, Caso{9003, true}, Caso{9005, true}, Caso{9006, false},
                          Caso{9010, true}, Caso{9048, false}, Caso{9990, false}, Caso{9998, false}, Caso{9999, true}})
        EXPECT_EQ(codigointerno(c.item), c.interno) << c.item;
}

// A worker is chosen only through his month's data; the search lists the month's workers up to condition
// 95, with the establishment and the month bound as parameters.
TEST_F(ManualRecord, TheWorkerComesFromTheMonthsData) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    cadastrarmaio(trabalhador(2, "BETO").set("funcon", 99).set("resafa", QDate(2025, 4, 10)), 2);
    trabalhador(3, "CAIO").insert(db); // no data of May
    ASSERT_TRUE(centrodomes(1, maio).has_value());
    EXPECT_EQ(centrodomes(1, maio)->nome, "ANA");
    EXPECT_FALSE(centrodomes(3, maio).has_value());

    const QString sql = sqlficha::pesquisa();
    EXPECT_FALSE(sql.contains("2025")) << "the month is bound, never pasted";
    Dataset q(tdm.zco);
    q.setSql(sql);
    q.setParam("emp", 1);
    q.setParam("mac", maio);
    q.open();
    QList<int> achados;
    for (q.first(); !q.eof(); q.next())
        achados << int(q.field("dmecod").asInteger());
    EXPECT_EQ(achados, QList<int>{1});
}

TEST(FinancialRecordDates, TheWorkerMustBelongToTheMonth) {
    const QDate mes(2025, 5, 1);
    struct Caso {
        QDate admissao;
        int condicao, transferido;
        QDate transferencia, demissao;
        QString recusa;
    };
    const Caso casos[] = {
        {QDate(2025, 5, 31), 0, 0, {}, {}, {}},
        {QDate(2025, 6, 1), 0, 0, {}, {}, "Data de Admissão (01/06/2025) Posterior a Data do Lançamento"},
        {QDate(2020, 1, 1), 99, 0, {}, QDate(2025, 5, 10), {}},
        {QDate(2020, 1, 1), 99, 0, {}, QDate(2025, 4, 30), "Data de Demissão (30/04/2025) Anterior a Data do Lançamento"},
        {QDate(2020, 1, 1), 99, 1, QDate(2025, 5, 2), {}, {}},
        {QDate(2020, 1, 1), 99, 1, QDate(2025, 5, 1), {},
         "Data de Transferência (01/05/2025) Anterior a Data do Lançamento"},
    };
    for (const Caso& c : casos) {
        const auto r = verificardatasdaficha(c.admissao, c.condicao, c.transferido, c.transferencia, c.demissao, mes);
        EXPECT_EQ(r ? r->message : QString(), c.recusa);
    }
}

// The refusals of "Gravar" come in order and write nothing.
TEST_F(ManualRecord, ARefusedSaveWritesNothing) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    trabalhador(2, "BETO").insert(db);
    LancamentoDaFicha l;
    l.funcionario = 2;
    l.item = 1;
    l.centro = 1;
    l.valor = m("100");
    EXPECT_EQ(verificarlancamento(l, maio)->message,
              "Dados do Funcionário Não Localizado.\r   Clique Com o Botão Direito e Escolha a Opção ATUALIZAR DADOS "
              "MENSAIS.");
    l.funcionario = 1;
    struct Caso {
        int item, centro;
        const char *dias, *horas, *valor;
        QString recusa, campo;
    };
    const Caso casos[] = {
        {0, 1, "0", "0", "100", "Informe o Código da Verba", "vprocod"},
        {9003, 1, "0", "0", "100", "Código Interno do Sistema", "vprocod"},
        {1, 0, "0", "0", "100", "Informe o Código do Centro de Custos", "vpcccod"},
        {1, 1, "1", "2", "100", "Informe Apenas Referência em Horas ou Quantidade", "vdighrs"},
        {1, 1, "0", "0", "0", "Informe o Valor a Ser Gravado", "vdigval"},
        {1, 1, "1", "0", "100", {}, {}},
        {1, 1, "0", "2", "100", {}, {}},
    };
    for (const Caso& c : casos) {
        l.item = c.item;
        l.centro = c.centro;
        l.dias = m(c.dias);
        l.horas = m(c.horas);
        l.valor = m(c.valor);
        const auto r = verificarlancamento(l, maio);
        EXPECT_EQ(r ? r->message : QString(), c.recusa);
        EXPECT_EQ(r ? r->field : QString(), c.campo);
    }
    EXPECT_EQ(consulta("select count(*) from cal"), "0");
}

// The first save creates the totals; typing 150.00 over a stored 100.00 writes the difference; the totals,
// the provision flag and (for item 20) the year's 13th-salary control follow, in one transaction.
TEST_F(ManualRecord, TheSaveWritesTheDifferenceAndKeepsTheYearControl) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    db.exec("update dme set provok=1 where dmecod=1");
    LancamentoDaFicha l;
    l.funcionario = 1;
    l.item = 1;
    l.centro = 1;
    l.valor = m("100");
    runWrite(tdm.zco, [&] { gravarlancamentodaficha(l, maio); });
    for (int total : {9003, 9004, 9005})
        EXPECT_EQ(consulta(QString("select caltip from cal where calcod=1 and calpro=%1 and calesp=1").arg(total)), "2");
    EXPECT_EQ(valor(1, 1), "100,00");
    EXPECT_EQ(consulta("select caltip from cal where calcod=1 and calpro=1"), "4");

    l.valor = m("150");
    runWrite(tdm.zco, [&] { gravarlancamentodaficha(l, maio); });
    EXPECT_EQ(l.valor, m("50")); // what the screen shows
    EXPECT_EQ(valor(1, 1), "150,00");
    EXPECT_EQ(valor(1, 9003), "150,00");
    EXPECT_EQ(db.scalar("select provok from dme where dmecod=1 and dmemac='2025-05-01'"), "0");

    LancamentoDaFicha decimo = l;
    decimo.item = 20;
    decimo.valor = m("250");
    runWrite(tdm.zco, [&] { gravarlancamentodaficha(decimo, maio); });
    EXPECT_EQ(db.scalar("select dtemfi from dte where dteemp=1 and dtecod=1 and dteano=2025"), "2025-12-31");
    EXPECT_EQ(db.scalar("select dteman from dte where dtecod=1"), "2025-05-01");
    EXPECT_EQ(db.scalar("select dtevan from dte where dtecod=1"), "250");
}

// Ctrl+A posts the month's typed entries that have a value, on the registry's cost centre.
TEST_F(ManualRecord, TypedEntriesArePostedLikeASave) {
    cadastrarmaio(trabalhador(1, "ANA").set("funpcc", 3), 1);
    db.exec("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, digval) values "
            "(1, '2025-05-01', 1, 1, 1, 3, 'SALARIO', 900)");
    db.exec("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, digval) values "
            "(1, '2025-05-01', 1, 1, 5001, 3, 'DESCONTO', 0)");
    const QList<LancamentoDaFicha> digitados = digitadosdaficha(1, 1, maio);
    ASSERT_EQ(digitados.size(), 1);
    EXPECT_EQ(digitados[0].item, 1);
    EXPECT_EQ(digitados[0].centro, 3);
    for (LancamentoDaFicha l : digitados)
        runWrite(tdm.zco, [&] { gravarlancamentodaficha(l, maio); });
    EXPECT_EQ(valor(1, 1), "900,00");
    EXPECT_EQ(consulta("select calpcc from cal where calcod=1 and calpro=1"), "3");
}

// Taking out an earning checks the net pay; the reversed row goes when it reaches 0, and no other row does:
// neither the totals nor another item already at 0.
TEST_F(ManualRecord, TakingOutAnItem) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    item(1, 1, "300");
    item(1, 9005, "200");
    const ItemDaFicha salario{1, 0, "", m("300")};
    EXPECT_EQ(verificarexclusao(1, 1, salario, maio)->message, "Líquido Negativo, Não É Possível Excluir");
    EXPECT_FALSE(verificarexclusao(1, 1, {5001, 0, "", m("900")}, maio).has_value()); // a deduction
    EXPECT_EQ(verificarexclusao(1, 1, {9003, 0, "", m("1")}, maio)->message, "Código Interno do Sistema");
    EXPECT_FALSE(verificarexclusao(1, 1, {9991, 0, "", m("1")}, maio).has_value());

    db.exec("delete from cal");
    item(1, 1, "100");
    item(1, 20, "100");
    item(1, 2, "0"); // left at 0 by an earlier correction
    item(1, 9003, "200");
    item(1, 9004, "0");
    item(1, 9005, "200");
    db.exec("insert into dte (dteemp, dtecod, dteano, dteman, dtevan) values (1, 1, 2025, '2025-05-01', 100)");
    runWrite(tdm.zco, [&] { excluirverbadaficha(1, 1, {20, 0, "", m("100")}, maio); });
    EXPECT_EQ(valor(1, 20), "");
    EXPECT_EQ(valor(1, 2), "0,00");
    EXPECT_EQ(valor(1, 9003), "100,00");
    EXPECT_EQ(valor(1, 9004), "0,00");
    EXPECT_EQ(db.scalar("select dteman from dte where dtecod=1"), "");
    EXPECT_EQ(db.scalar("select dtevan from dte where dtecod=1"), "0");

    runWrite(tdm.zco, [&] { excluirverbadaficha(1, 1, {1, 0, "", m("40")}, maio); });
    EXPECT_EQ(valor(1, 1), "60,00");
}

// "EXCLUIR TODAS AS VERBAS" takes the totals too; moving to the month's centre takes the termination along.
TEST_F(ManualRecord, TakingOutAllAndMovingToTheCentre) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    item(1, 1, "100", 1, 0, 5);
    item(1, 9003, "100");
    item(1, 1, "50", 4, 0, 5);
    item(1, 1, "70", 2, 0, 5);
    runWrite(tdm.zco, [&] { trocarcentrodaficha(1, 1, maio, {"ANA", 7, "PRODUCAO", "01.07"}); });
    // The monthly item, its total row and the termination's item.
    EXPECT_EQ(consulta("select count(*) from cal where calcod=1 and calpcc=7"), "3");
    EXPECT_EQ(consulta("select calncc from cal where calcod=1 and calpcc=7 and calesp=4"), "PRODUCAO");
    EXPECT_EQ(consulta("select calpcc from cal where calcod=1 and calesp=2"), "5");

    abrirtrabalhadordaficha(1, maio);
    runWrite(tdm.zco, [&] { excluirtodasdaficha(1, 1, maio); });
    EXPECT_EQ(consulta("select count(*) from cal where calcod=1 and calesp=1"), "0");
    EXPECT_EQ(consulta("select count(*) from cal where calcod=1"), "2");
}

class GrrfItems : public FinancialTest {
protected:
    // A worker in termination in May (cause `causa`) with 1000.00 of earnings of FGTS incidence 1.
    void desligado(int categoria, int causa, const char* saldo = "0") {
        cadastrarmaio(trabalhador(1, "ANA")
                          .set("funcat", categoria)
                          .set("funcon", 83)
                          .set("rescau", causa)
                          .set("resafa", QDate(2025, 5, 20))
                          .literal("ressfg", saldo),
                      1);
        item(1, 1, "1000", 1, 1);
        abrirtrabalhadordaficha(1, maio);
    }
    void gerar() {
        runWrite(tdm.zco, [&] { gerarverbasgrrf(1, maio); });
    }
};

TEST_F(GrrfItems, ACasualWorkerDepositsTheFullRate) {
    desligado(2, 6);
    gerar();
    EXPECT_EQ(valor(1, 4032), "80,00"); // category 2 is a casual worker: 1000.00 x 8 %
    EXPECT_EQ(referencia(1, 4032), " 8,00 ");
}

TEST_F(GrrfItems, TheDepositFollowsTheCategory) {
    desligado(7, 6); // an apprentice
    EXPECT_TRUE(grrfpermitida(83, 6, QDate(2025, 5, 20), maio, 1));
    EXPECT_FALSE(grrfpermitida(83, 2, QDate(2025, 5, 20), maio, 1));
    EXPECT_FALSE(grrfpermitida(83, 1, QDate(2025, 4, 20), maio, 1));
    EXPECT_FALSE(grrfpermitida(83, 1, QDate(2025, 5, 20), maio, 2));
    gerar();
    EXPECT_EQ(valor(1, 9991), "1000,00");
    EXPECT_EQ(valor(1, 4032), "20,00"); // 1000.00 x 2 %, the apprentice's rate
    EXPECT_EQ(referencia(1, 4032), " 2,00 ");
    // Cause 6: no fine, 5026 is the deposit.
    EXPECT_EQ(valor(1, 4041), "");
    EXPECT_EQ(valor(1, 9993), "");
    EXPECT_EQ(valor(1, 5026), "20,00");
}

TEST_F(GrrfItems, TheFinesOnTheDepositAndTheBalance) {
    desligado(1, 1, "500");
    gerar();
    // Deposit 1000.00 x 8 % = 80.00; fines 80.00 x 0.4 = 32.00 and 500.00 x 0.4 = 200.00; 9993 receives both
    // bases (80.00 + 500.00); 5026 = 80.00 + 32.00 + 200.00.
    EXPECT_EQ(valor(1, 4032), "80,00");
    EXPECT_EQ(referencia(1, 4032), " 8,00 ");
    EXPECT_EQ(valor(1, 4041), "32,00");
    EXPECT_EQ(referencia(1, 4041), "40,00 ");
    EXPECT_EQ(valor(1, 4042), "200,00");
    EXPECT_EQ(valor(1, 9993), "580,00");
    EXPECT_EQ(valor(1, 5026), "312,00");
    const QString liquido = valor(1, 5014);

    // A second run leaves one set.
    gerar();
    EXPECT_EQ(valor(1, 4032), "80,00");
    EXPECT_EQ(valor(1, 4041), "32,00");
    EXPECT_EQ(valor(1, 4042), "200,00");
    EXPECT_EQ(valor(1, 9993), "580,00");
    EXPECT_EQ(valor(1, 5026), "312,00");
    EXPECT_EQ(valor(1, 5014), liquido);
    EXPECT_EQ(consulta("select count(*) from cal where calcod=1 and calpro=4032"), "1");
}

// The run is one transaction: a failure part-way leaves nothing of it.
TEST_F(GrrfItems, AFailedRunLeavesNothing) {
    desligado(1, 1, "500");
    runWrite(tdm.zco, [] {}); // the worker is there for the run
    // The fine's base item cannot be written: the run stops after the deposits.
    db.exec("create exception ex_teste_grrf 'falha'");
    db.exec("create trigger tr_teste_grrf for cal before insert as begin if (new.calpro = 9993) then exception "
            "ex_teste_grrf; end");
    EXPECT_ANY_THROW(gerar());
    EXPECT_EQ(valor(1, 9991), "");
    EXPECT_EQ(valor(1, 4032), "");
    EXPECT_EQ(valor(1, 1), "1000,00");
}

TEST_F(ManualRecord, TheFgtsBalanceOfTheFine) {
    EXPECT_EQ(verificarsaldofgts(Money())->message, "Saldo do Fgts Não Informado");
    EXPECT_FALSE(verificarsaldofgts(m("-5")).has_value());
    trabalhador(1, "ANA").insert(db);
    runWrite(tdm.zco, [&] { gravarsaldofgts(1, m("1234,56")); });
    EXPECT_EQ(consulta("select ressfg from fun where funcod=1"), "1234,56");
}

} // namespace
