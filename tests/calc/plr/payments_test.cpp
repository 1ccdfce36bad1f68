/*
 * Checks the payment rules and their storage without any window. The rule tests call functions
 * that return refusals, each pairing a message with the field at fault; the storage tests write to
 * the fixture's database and read the result back as one string built in SQL. Storage calls take a
 * sequence number to delete a row, so the tests first read that number from the table.
 */
#include "calc/plr/other_jobs.h"
#include "calc/plr/payments.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/calc_fixture.h"

namespace {

// Amounts are written with a decimal point here, unlike the comma typed in the forms. The text
// must be a readable amount, since the parsed value is taken without a test.
Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

TEST(PaymentRules, PaymentNeedsADateAndAPositiveValue) {
    const QDate dia(2025, 6, 10);
    EXPECT_EQ(recusasdopagamento(pagamentoautonomo(), QDate(), m("100")),
              Refusals({{"Informe a Data da Emissão do RPA", "pgadia"}}));
    EXPECT_EQ(recusasdopagamento(pagamentoautonomo(), dia, Money()), Refusals({{"Informe o Valor Bruto do RPA", "pgaval"}}));
    // A negative amount gets the same refusal as zero.
    EXPECT_EQ(recusasdopagamento(pagamentoautonomo(), dia, m("-1")), Refusals({{"Informe o Valor Bruto do RPA", "pgaval"}}));
    // Date and value are both missing but only the date is reported: checking stops at the first
    // fault. The messages and field names come from the payment kind passed in.
    EXPECT_EQ(recusasdopagamento(pagamentotransportador(), QDate(), Money()),
              Refusals({{"Informe a Data da Emissão do Frete", "ptadia"}}));
    EXPECT_EQ(recusasdopagamento(pagamentotransportador(), dia, Money()), Refusals({{"Informe o Valor do Frete", "ptaval"}}));
    // One cent is enough to be accepted.
    EXPECT_TRUE(recusasdopagamento(pagamentotransportador(), dia, m("0.01")).isEmpty());

    ProducaoAvulso p{dia, m("2"), m("3.5"), "x", 0, {}, {}};
    EXPECT_TRUE(recusasdaproducao(p).isEmpty());
    // Faults pile up from the last check to the first: unit value, then quantity, then date. Each
    // new refusal hides the earlier ones, which proves the order date, quantity, unit value.
    p.unitario = Money();
    EXPECT_EQ(recusasdaproducao(p), Refusals({{"Informe o Valor Unitário", "pavval"}}));
    p.quantidade = Money();
    EXPECT_EQ(recusasdaproducao(p), Refusals({{"Informe a Quantidade", "pavqtd"}}));
    p.dia = QDate();
    EXPECT_EQ(recusasdaproducao(p), Refusals({{"Informe a Data do Lançamento", "pavdia"}}));
}

TEST(OtherJobsRules, SevenChecksInOrder) {
    // Starts with every field acceptable, so each later refusal comes from a field broken in the
    // loop.
    PagamentoMvi p{QDate(2025, 6, 5), 0, "12345678000190", "OUTRA EMPRESA", 1, m("1500"), "101"};
    EXPECT_TRUE(recusasdomvi(p).isEmpty());
    // Each step breaks one more field: the first refusal is always the earliest check.
    const Refusal esperadas[] = {
        {"Informe a Categoria do Trabalhador no Estabalecimento a Que se Refere o Pagamento", "cateso"},
        {"Informe o Valor", "mvivlr"},
        {"Informe o Tipo a Que se Refere o Pagamento", "indmv"},
        {"Informe a Razão Social do Estabalecimento a Que se Refere o Pagamento", "mvinom"},
        {"Informe o Cnpj ou Cei", "mvicgc"},
        {"Informe Somente Tipo de Inscrição \"Cnpj\" ou Tipo de Inscrição \"Cpf\"", "tpinsc"},
        {"Informe a Data do Lançamento", "mvidia"},
    };
    // Entry i breaks the field that entry i of the expected refusals names, so the two arrays must
    // keep the same order and length. A category of one blank counts as missing, and -1 stands for
    // no type chosen.
    const std::function<void(PagamentoMvi&)> quebrar[] = {
        [](PagamentoMvi& x) { x.cateso = " "; },  [](PagamentoMvi& x) { x.valor = Money(); },
        [](PagamentoMvi& x) { x.indmv = -1; },    [](PagamentoMvi& x) { x.nome = ""; },
        [](PagamentoMvi& x) { x.cgc = ""; },      [](PagamentoMvi& x) { x.tpinsc = 1; },
        [](PagamentoMvi& x) { x.dia = QDate(); },
    };
    for (int i = 0; i < 7; ++i) {
        // The breaks are never undone. At i = 2 the category, value and type are all bad, and only
        // the type is reported.
        quebrar[i](p);
        EXPECT_EQ(recusasdomvi(p), Refusals({esperadas[i]})) << i;
    }
    // Kind 7 is looked up under group 0, while kind 4 keeps its own number.
    EXPECT_EQ(sqlcategoriasmvi(7), "select codigo, descricao, categoria from categ where categoria=0");
    EXPECT_EQ(sqlcategoriasmvi(4), "select codigo, descricao, categoria from categ where categoria=4");
}

class Payments : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "AUTONOMO"), 1);
    }
    // Returns a single value, so queries over several rows fold them with list().
    QString linhas(const QString& sql) { return db.scalar(sql); }
};

TEST_F(Payments, TwoPaymentsOfADayStayTwoRowsAndDeletingOneKeepsTheOther) {
    const QDate dia(2025, 6, 10);
    runWrite(tdm.zco, [&] {
        // The reference goes in as lower case and is stored in capitals.
        gravarpagamento(tdm.zco, pagamentoautonomo(), 1, competencia, 1, dia, 12, "servico de junho", m("100"));
        gravarpagamento(tdm.zco, pagamentoautonomo(), 1, competencia, 1, dia, 13, "servico extra", m("50"));
    });
    // The inner select sorts the rows before list() joins them, which keeps the expected text
    // stable.
    EXPECT_EQ(linhas("select list(pganum || ':' || pgaref || ':' || pgaval, ' ') from (select * from pga order by "
                     "pganum)"),
              "12:SERVICO DE JUNHO:100.0000 13:SERVICO EXTRA:50.0000");
    // Both rows share worker and day, so the sequence is what tells them apart. It must be
    // positive and different for each row.
    const int primeira = linhas("select pgaseq from pga where pganum=12").toInt();
    EXPECT_GT(primeira, 0);
    EXPECT_NE(linhas("select pgaseq from pga where pganum=13").toInt(), primeira);
    runWrite(tdm.zco, [&] { excluirpagamento(tdm.zco, pagamentoautonomo(), 1, competencia, 1, primeira); });
    EXPECT_EQ(linhas("select list(pganum) from pga"), "13");

    runWrite(tdm.zco, [&] {
        // The same function writes to pta instead of pga, steered by the payment kind it is given.
        gravarpagamento(tdm.zco, pagamentotransportador(), 1, competencia, 1, dia, 7, "frete", m("300"));
    });
    EXPECT_EQ(linhas("select ptanum || ':' || ptaval from pta"), "7:300.0000");
}

TEST_F(Payments, ProductionOfADayAndCostCentreReplacesItsLineAndTheAdvanceLosesItsCalculation) {
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '2', 'FABRICA', 1)");
    const CentroDaProducao proprio{1, "ADMINISTRACAO", "1"};
    // Centre 0 falls back to the worker's own centre, 2 is read from the plan just inserted, and
    // 9, which is in neither, gives no result.
    EXPECT_EQ(centrodaproducao(tdm.zco, 1, 0, proprio)->nome, "ADMINISTRACAO");
    EXPECT_EQ(centrodaproducao(tdm.zco, 1, 2, proprio)->conta, "2");
    EXPECT_FALSE(centrodaproducao(tdm.zco, 1, 9, proprio));

    // One item in each of kinds 1, 2 and 3, so that the deletion can be seen to spare kind 3.
    for (int esp : {1, 2, 3})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', "
                        "%1, 1, 100)").arg(esp));
    const QDate dia(2025, 6, 10);
    // Records one line at a fixed day and a unit value of 2.5; centre, quantity and calculation
    // kind vary.
    auto gravar = [&](int centro, const char* qtd, int tipo) {
        ProducaoAvulso p{dia, m(qtd), m("2.5"), "sacas", centro, QString::number(centro), "C"};
        runWrite(tdm.zco, [&] { gravarproducao(tdm.zco, 1, competencia, 1, tipo, p); });
    };
    gravar(1, "10", 1);
    EXPECT_EQ(itenscomitados(1, 1), 1); // the monthly payroll keeps its calculation
    gravar(2, "4", 1);
    gravar(1, "12", 1); // the same day and cost centre: replaced, its number kept
    // Centre 1 shows the second quantity, 12 x 2.5 = 30, not the 10 recorded first; centre 2 has 4
    // x 2.5 = 10.
    EXPECT_EQ(linhas("select list(pavpcc || ':' || pavqtd || ':' || pavtot || ':' || pavref, ' ') from (select * from "
                     "pav order by pavpcc)"),
              "1:12.0000:30.0000:SACAS 2:4.0000:10.0000:SACAS");
    // Three recordings leave two sequences, as the third reused the line of centre 1.
    EXPECT_EQ(linhas("select count(distinct pavseq) from pav"), "2");

    gravar(2, "5", 2); // recording in the advance deletes the monthly and advance items of the month
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 2), 0);
    EXPECT_EQ(itenscomitados(1, 3), 1);
    // Centre 2's line was recorded twice as well, so its sequence is read from the table just
    // before it is deleted.
    const int seq = linhas("select pavseq from pav where pavpcc=2").toInt();
    runWrite(tdm.zco, [&] { excluirproducao(tdm.zco, 1, competencia, 1, 1, seq); });
    EXPECT_EQ(linhas("select list(pavpcc) from pav"), "1");
}

TEST_F(Payments, OtherJobsAreRecordedNamedAgainAndCopiedWhole) {
    const PagamentoMvi p{QDate(2025, 5, 7), 0, "12345678000190", "outra empresa", 2, m("1500"), "101"};
    runWrite(tdm.zco, [&] {
        gravarmvi(tdm.zco, 1, QDate(2025, 5, 1), 1, 1, p);
        gravarmvi(tdm.zco, 1, QDate(2025, 5, 1), 1, 1, p); // a second payment is a second line
    });
    EXPECT_EQ(linhas("select count(distinct mviseq) from mvi"), "2");
    // The name was given in lower case and is proposed as stored, in capitals. An unknown number
    // proposes an empty name.
    EXPECT_EQ(nomepropostomvi(tdm.zco, 1, "12345678000190"), "OUTRA EMPRESA");
    EXPECT_EQ(nomepropostomvi(tdm.zco, 1, "99999999000199"), "");

    // Nothing before May for kind 1.
    bool copiou = true;
    // The flag starts as true, so a false afterwards can only come from the copy itself.
    runWrite(tdm.zco, [&] { copiou = copiarmvi(tdm.zco, 1, QDate(2025, 5, 1), 1, 1); });
    EXPECT_FALSE(copiou);

    // June already has a line: replaced by May's two, a month later, with every column.
    gravarmvi(tdm.zco, 1, competencia, 1, 1, {QDate(2025, 6, 1), 2, "12345678901", "OUTRO", 0, m("10"), "102"});
    runWrite(tdm.zco, [&] { copiou = copiarmvi(tdm.zco, 1, competencia, 1, 1); });
    EXPECT_TRUE(copiou);
    // The day is kept and the month moves on: 07/05 becomes 07/06. June's own line, with category
    // 102 and value 10, is gone.
    EXPECT_EQ(linhas("select list(mvidia || ':' || tpinsc || ':' || indmv || ':' || cateso || ':' || mvivlr, ' ') from "
                     "mvi where mvimac='2025-06-01'"),
              "2025-06-07:0:2:101:1500.0000 2025-06-07:0:2:101:1500.0000");
    // The two copies look alike in every column listed above, so one is picked by its lowest
    // sequence; deleting it must leave the other.
    const int seq = linhas("select min(mviseq) from mvi where mvimac='2025-06-01'").toInt();
    runWrite(tdm.zco, [&] { excluirmvi(tdm.zco, 1, competencia, 1, 1, seq); });
    EXPECT_EQ(linhas("select count(*) from mvi where mvimac='2025-06-01'"), "1");
}

} // namespace
