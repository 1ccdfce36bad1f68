/*
 * Tests the invoice rules without a form: the retention arithmetic, the checks on a NotaFiscal,
 * the count of workers on a taker, and the queries behind the two lists. The checks return a
 * message that is empty when the data passes. Writes run inside runWrite, which hands back the
 * result of the function it is given. The month of the invoice date decides both which workers
 * count and where the invoice is stored.
 */
#include "registries/auxiliary/invoices/invoices.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// Establishment 21 on plan 7 (three levels) with the taker 8 (kind 1, CNPJ 11222333000181).
class Invoices : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        Establishment(1, 21).costCentres(7).insert(db);
        db.exec("insert into cc0 (cc0cod, cc0nom, cc0mcc) values (7, 'PLANO', '9.999.999')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip, tomcad, tommat) "
                "values (7, 8, '1.002.001', 'TOMADOR', 1, 0, '11222333000181')");
    }
    // A worker of kind `tipo` on the taker in March 2024.
    void alocado(int cod, int tipo, const QString& admissao = "2024-01-10", const QString& saida = "null") {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funadm, funtfu, resafa, funpcc) "
                        "values (21, %1, '2024-03-01', '%2', %3, %4, 8)")
                    .arg(cod)
                    .arg(admissao)
                    .arg(tipo)
                    .arg(saida));
    }
};

TEST_F(Invoices, TheRetentionIsRoundedOnceHalfAwayFromZero) {
    // 1,000.00 x 11 / 100 = 110.00; 10.05 x 11 / 100 = 1.1055 -> 1.11; 0.05 x 11 / 100 = 0.0055 -> 0.01.
    EXPECT_EQ(retencaoproposta(valor("1000,00"), valor("11")), valor("110,00"));
    EXPECT_EQ(retencaoproposta(valor("10,05"), valor("11")), valor("1,11"));
    EXPECT_EQ(retencaoproposta(valor("0,05"), valor("11")), valor("0,01"));
    EXPECT_EQ(retencaoproposta(valor("10,04"), valor("11")), valor("1,10")); // 1.1044
}

TEST_F(Invoices, TheChecksComeInOrder) {
    // One invoice is completed step by step, so each message must name the first thing still
    // missing. Taker comes before date in the first check; number, base and percentage follow in
    // the second.
    NotaFiscal n;
    EXPECT_EQ(verificartomadoredata(n).message, "É Necessário Cadastrar Tomadores/Obra Propria ou Cooperativa");
    n.pcccod = 8;
    EXPECT_EQ(verificartomadoredata(n).message, "Informe a Data da Emissão da Nota Fiscal");
    n.nftdia = QDate(2024, 3, 5);
    EXPECT_TRUE(verificartomadoredata(n).message.isEmpty());
    EXPECT_EQ(verificarvalores(n).message, "Informe o Nº da Nota Fiscal");
    n.nftnum = 15;
    EXPECT_EQ(verificarvalores(n).message, "Informe o Valor Base da Nota Fiscal");
    n.nftval = valor("100");
    EXPECT_EQ(verificarvalores(n).message, "Informe o Percentual de Retenção da Nota Fiscal");
    n.nftpct = valor("11");
    EXPECT_TRUE(verificarvalores(n).message.isEmpty());
    // The second date stands for its whole month: 31 March belongs to it, while the days just
    // before and after March do not.
    EXPECT_FALSE(foradacompetencia(QDate(2024, 3, 31), QDate(2024, 3, 1)));
    EXPECT_TRUE(foradacompetencia(QDate(2024, 4, 1), QDate(2024, 3, 1)));
    EXPECT_TRUE(foradacompetencia(QDate(2024, 2, 29), QDate(2024, 3, 1)));
}

TEST_F(Invoices, OnlyEmployeesDirectorsTeachersAndServantsInTheMonthCount) {
    // Kinds 2 to 6 are within the month and on the right taker, so their kind alone keeps them out
    // of the count.
    for (int tipo : {2, 3, 4, 5, 6})
        alocado(tipo, tipo);
    // Kind 0 does count, as the form's tests save an invoice with such a worker, so here it is the
    // dates that exclude these two.
    alocado(20, 0, "2024-04-02");               // admitted after the month
    alocado(21, 0, "2023-01-02", "'2024-02-28'"); // gone before it
    EXPECT_EQ(funcionariosalocados(tdm.zco, 21, 8, QDate(2024, 3, 20)), 0);
    // Leaving on 1 March still counts, because the worker was there on the first day of the month.
    // Asking for 20 March finds rows dated 1 March, so the date is taken as a month.
    alocado(30, 7, "2024-01-10", "'2024-03-01'");
    EXPECT_EQ(funcionariosalocados(tdm.zco, 21, 8, QDate(2024, 3, 20)), 1);
    EXPECT_EQ(funcionariosalocados(tdm.zco, 21, 8, QDate(2024, 4, 1)), 0);
}

TEST_F(Invoices, ARetentionAboveTheBaseIsRefused) {
    EXPECT_EQ(recusadaretencao(valor("100"), valor("120")), "Valor Retido Não Pode Ser Maior Que a Base de Cálculo.");
    EXPECT_TRUE(recusadaretencao(valor("100"), valor("100")).isEmpty());
    // With no base there is nothing to compare against, so any retention passes.
    EXPECT_TRUE(recusadaretencao(Money(), valor("120")).isEmpty());
}

TEST_F(Invoices, AnInvoiceIsStoredUnderItsOwnMonthAndReplacedByItsNumber) {
    NotaFiscal n;
    n.pcccod = 8;
    n.nftdia = QDate(2024, 4, 10);
    n.nftnum = 15;
    n.nftval = valor("10,05");
    n.nftpct = valor("11");
    // nftvre is still zero, so it is computed: 10.05 at 11 percent gives 1.11, which is also the
    // value returned.
    EXPECT_EQ(runWrite(tdm.zco, [&] { return gravarnota(tdm.zco, 21, n); }), valor("1,11"));
    // 10 April is filed under 1 April. The CNPJ and tomtip are not set on n; they come from the
    // taker's row in pcc.
    EXPECT_EQ(db.scalar("select nftmac || '|' || nftdia || '|' || nftvre || '|' || nftcgc || '|' || tomtip from nft"),
              "2024-04-01|2024-04-10|1.1100|11222333000181|1");
    // Same number, taker and month, so the row is replaced, not added. The retention of 50 is kept
    // although 11 percent of 1000 would be 110: only a zero is computed.
    n.nftval = valor("1000");
    n.nftvre = valor("50");
    runWrite(tdm.zco, [&] { gravarnota(tdm.zco, 21, n); });
    EXPECT_EQ(db.scalar("select count(*) || '|' || max(nftvre) from nft"), "1|50.0000");
    Dataset q(tdm.zco);
    q.setSql(sqlnotas());
    q.setParam("emp", 21);
    q.setParam("pcc", 8);
    q.open();
    // The table holds bare digits; the query adds the punctuation.
    EXPECT_EQ(q.field("nft_cgc").asString(), "11.222.333/0001-81");
    runWrite(tdm.zco, [&] { excluirnota(tdm.zco, 21, QDate(2024, 4, 1), 8, "15"); });
    EXPECT_EQ(db.scalar("select count(*) from nft"), "0");
}

TEST_F(Invoices, TheTakersListHoldsLastLevelTakersSitesAndCooperatives) {
    // Three rows test the filter: CENTRO has kind 0 and is left out, COOP has kind 5 and stays,
    // GRUPO has an accepted kind but its account 1.003 stops at the second of three levels. COOP
    // has no tommat, so its CNPJ reads as empty.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip) values (7, 9, '1.002.002', 'CENTRO', 0)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip) values (7, 10, '1.002.003', 'COOP', 5)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip) values (7, 11, '1.003', 'GRUPO', 1)");
    Dataset q(tdm.zco);
    q.setSql(sqltomadores());
    q.setParam("emp", 7);
    q.setParam("niv", 3);
    q.open();
    QStringList nomes;
    for (q.first(); !q.eof(); q.next())
        nomes << q.field("pccnom").asString() + ":" + q.field("cnpj").asString();
    EXPECT_EQ(nomes, QStringList({"COOP:", "TOMADOR:11.222.333/0001-81"}));
}

} // namespace
