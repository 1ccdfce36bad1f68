/*
 * Checks the limits on a rat and fap pair and the storing of such pairs in opfap, kept apart by
 * the operator's codlotacao. The plain tests call the limiting functions alone; the fixture adds
 * two elot rows for employer 3 and goes through gravaraliquota, excluiraliquota and the list
 * query. Writes go through tdm.zco and are committed before db reads the table.
 */
#include "registries/employers/port_operators.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

Money m(const char* texto) {
    return Money::parse(QString::fromLatin1(texto)).value();
}

// The rat is held to 0 through 3 and the fap to 0.5 through 2, so 7 becomes 3 and 0.4999 becomes
// 0.5. A value inside its range keeps all four decimals.
TEST(PortOperatorRates, BoundsOfTheFields) {
    EXPECT_EQ(limitarrat(-1), 0);
    EXPECT_EQ(limitarrat(2), 2);
    EXPECT_EQ(limitarrat(7), 3);
    EXPECT_EQ(limitarfap(m("2,0001")), m("2"));
    EXPECT_EQ(limitarfap(m("0,4999")), m("0,5"));
    EXPECT_EQ(limitarfap(m("1,2345")), m("1,2345"));
}

// A rat of 0 wins over the fap: whatever was given, 1 is stored. With another rat the fap is
// limited as usual, so 9 becomes 2.
TEST(PortOperatorRates, RatZeroStoresFapOne) {
    EXPECT_EQ(fapagravar(0, m("1,7321")), m("1"));
    EXPECT_EQ(fapagravar(0, m("0,5")), m("1"));
    EXPECT_EQ(fapagravar(2, m("1,7321")), m("1,7321"));
    EXPECT_EQ(fapagravar(3, m("9")), m("2"));
}

class PortOperators : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(3, '1', 'PORTO A', '08', '11222333000181')");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(3, '2', 'PORTO B', '08', '11444777000161')");
    }
    // Gives each listed rate of one operator as rat/fap/adjusted rate, the last being rat x fap: 3
    // x 1.2345 = 3.7035.
    QStringList taxas(const QString& lot) {
        Dataset q(tdm.zco);
        q.setSql(sqlaliquotasdooperador());
        q.setParam("emp", 3);
        q.setParam("lot", lot);
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("aliqrat").asString() + "/" + q.field("fap").asMoney().format("0.0000") + "/" +
                     q.field("aliqratajust").asMoney().format("0.0000");
        return r;
    }
};

TEST_F(PortOperators, RatesAreExactAndKeptPerOperator) {
    const QDate marco(2024, 3, 1);
    // A leading 0 asks for a new row, and the call returns its code. With rat 0, the 1.8 given
    // here is stored as 1.
    const int a1 = gravaraliquota(tdm.zco, 3, marco, {0, "1", "11222333000181", 0, m("1,8")});
    const int a2 = gravaraliquota(tdm.zco, 3, marco, {0, "1", "11222333000181", 3, m("1,2345")});
    const int b1 = gravaraliquota(tdm.zco, 3, marco, {0, "2", "11444777000161", 2, m("0,5")});
    tdm.zco.commit();
    EXPECT_EQ(a2, a1 + 1);
    EXPECT_EQ(b1, a2 + 1);
    EXPECT_EQ(db.scalar("select cast(fap as varchar(20)) from opfap where codigo=" + QString::number(a1)),
              "1.0000");
    EXPECT_EQ(taxas("1"), QStringList({"0/1,0000/0,0000", "3/1,2345/3,7035"}));
    EXPECT_EQ(taxas("2"), QStringList({"2/0,5000/1,0000"}));

    // An alteration at a new competence keeps the operator and moves both competence columns.
    const QDate abril(2024, 4, 1);
    EXPECT_EQ(gravaraliquota(tdm.zco, 3, abril, {a2, "1", "11222333000181", 1, m("1,1")}), a2);
    tdm.zco.commit();
    EXPECT_EQ(db.scalar("select codlotacao || ' ' || meseano || ' ' || perapur from opfap where codigo=" +
                        QString::number(a2)),
              "1 2024-04-01 2024-04-01");

    // Deletion keeps the row and sets ativo to 9, which takes a1 off the list.
    excluiraliquota(tdm.zco, 3, "1", a1);
    tdm.zco.commit();
    EXPECT_EQ(taxas("1"), QStringList({"1/1,1000/1,1000"}));
    EXPECT_EQ(db.scalar("select ativo from opfap where codigo=" + QString::number(a1)), "9");
}

} // namespace
