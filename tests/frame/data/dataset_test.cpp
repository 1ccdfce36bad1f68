/*
 * Runs Dataset against a real temporary database and checks what goes to the server and what comes
 * back: amounts, dates and texts, named parameters, cursor moves, sorting, locating and
 * refreshing. Work done through a Dataset stays in the transaction of its Connection, so the tests
 * commit before they look at it through the TempDatabase helper, which sees only committed rows.
 * The later tests concern statements kept prepared by their text, which must act as new ones after
 * a commit, a rollback, an error or a change of the schema.
 */
#include "frame/data/dataset.h"
#include "tests/support/temp_database.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// The text must be one that Money::parse accepts, with a point as decimal mark, since the result
// is dereferenced without a check.
Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

// Every test gets a new fixture, so changes to the rows do not reach the next test. The four
// people have the keys (1,1), (1,2), (1,3) and (2,1), with nulls in nascimento and causa, and many
// expected row numbers below depend on them. zco is declared after db and so is destroyed first,
// before the database it is connected to.
struct DatasetTest : ::testing::Test {
    TempDatabase db;
    Connection zco{"zco-dataset-test"};
    void SetUp() override {
        db.exec("create table amounts (id integer not null primary key, a numeric(18,4), b numeric(15,2))");
        db.exec("create table people (emp integer not null, cod integer not null, nome varchar(60), "
                "nascimento date, valor numeric(18,4), causa smallint, primary key (emp, cod))");
        db.exec("insert into people values (1, 1, 'ANA', '1990-05-01', 1234.56, 0)");
        db.exec("insert into people values (1, 2, 'BRUNO', '1899-12-30', 7, null)");
        db.exec("insert into people values (1, 3, 'CARLA', null, -0.5, 5)");
        db.exec("insert into people values (2, 1, 'ANA MARIA', '2024-02-29', 0, 7)");
        zco.open(db.settings());
    }
};
} // namespace

// Covers both signs, zero, the smallest step of each scale and amounts of fifteen digits. Two
// errors that cancel out, one in writing and one in reading, would pass a plain round trip, so the
// stored value is also compared as text made by the server.
TEST_F(DatasetTest, NumericAmountsRoundTripExactlyBothWays) {
    struct Case {
        const char* a; // numeric(18,4)
        const char* b; // numeric(15,2)
    } cases[] = {
        {"98765432109.8765", "9999999999999.99"},
        {"-98765432109.8765", "-9999999999999.99"},
        {"99999999999.9999", "0.01"},
        {"0.0001", "-0.01"},
        {"-0.0001", "0"},
        {"0", "1234.56"},
        {"1234.56", "0.10"},
        {"1", "123456789012.34"},
    };
    Dataset ins(zco);
    ins.sql().add("insert into amounts (id, a, b) values (:id, :a, :b)");
    int id = 0;
    for (const auto& c : cases) {
        ins.setParam("id", ++id);
        ins.setParam("a", m(c.a));
        ins.setParam("b", m(c.b));
        // For an insert exec returns the number of rows written, here one for each case.
        EXPECT_EQ(ins.exec(), 1);
    }
    zco.commit();

    Dataset q(zco);
    // The cast to varchar happens on the server, so atext and btext show the stored amount without
    // passing through the numeric reading that the fields a and b use.
    q.sql().add("select a, b, cast(a as varchar(30)) as atext, cast(b as varchar(30)) as btext from amounts "
                "order by id");
    q.open();
    ASSERT_EQ(q.recordCount(), int(std::size(cases)));
    for (const auto& c : cases) {
        // What the server stored, as its own text, and what the dataset reads.
        EXPECT_EQ(Money::parse(q.field("atext").asString()), m(c.a)) << c.a;
        EXPECT_EQ(Money::parse(q.field("btext").asString()), m(c.b)) << c.b;
        EXPECT_EQ(q.field("a").asMoney(), m(c.a)) << c.a;
        EXPECT_EQ(q.field("b").asMoney(), m(c.b)) << c.b;
        q.next();
    }
    // The loop calls next once more than there are rows to move to, and that last call must set
    // eof.
    EXPECT_TRUE(q.eof());
}

TEST_F(DatasetTest, ManyFifteenDigitAmountsReadBackExactly) {
    Dataset ins(zco);
    ins.sql().add("insert into amounts (id, a, b) values (:id, :a, :b)");
    // The seed is fixed, so each run tests the same amounts and a failure can be repeated.
    quint64 seed = 12345;
    QList<Money> written;
    for (int i = 0; i < 400; ++i) {
        // The unsigned product wraps at 64 bits, which the language defines, and so gives the next
        // number of the sequence.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift drops the low bits, which vary least in such a sequence. The remainder keeps
        // the number within fifteen digits, and odd rounds are negative.
        const qint64 raw = qint64((seed >> 11) % 999999999999999ULL) * (i % 2 ? -1 : 1);
        const Money a = Money::fromUnits(raw); // up to 99 999 999 999,9999
        const Money b = Money::fromCents(raw); // up to 9 999 999 999 999,99
        // Row i leaves its a at index 2 * i and its b at the next one; the reading loop relies on
        // this order.
        written << a << b;
        ins.setParam("id", i);
        ins.setParam("a", a);
        ins.setParam("b", b);
        ins.exec();
    }
    // Nothing was committed: the rows are visible because q reads through the same connection.
    Dataset q(zco);
    q.setSql("select a, b from amounts order by id");
    q.open();
    int i = 0;
    // The order by id gives the rows in the order they were written, so i, moving two at a time,
    // stays in step with the list.
    for (q.first(); !q.eof(); q.next(), i += 2) {
        ASSERT_EQ(q.field("a").asMoney(), written[i]) << written[i].toString().toStdString();
        ASSERT_EQ(q.field("b").asMoney(), written[i + 1]) << written[i + 1].toString().toStdString();
    }
    // 400 rows of two amounts make 800. Without this check a result with missing rows at its end
    // would pass.
    EXPECT_EQ(i, 800);
}

TEST_F(DatasetTest, AmountBeyondExactReadingFailsInsteadOfGivingAWrongValue) {
    Dataset ins(zco);
    ins.setSql("insert into amounts (id, a) values (1, :a)");
    // Eighteen significant digits, three more than in the test before. The column holds them, but
    // reading must throw and leave the dataset closed, because a rounded amount would go
    // unnoticed.
    ins.setParam("a", m("99999999999999.9999"));
    ins.exec();
    zco.commit();
    // Written exactly ...
    EXPECT_EQ(db.scalar("select cast(a as varchar(30)) from amounts"), "99999999999999.9999");
    // ... but the driver cannot hand it over exactly.
    Dataset q(zco);
    q.setSql("select a from amounts");
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(q.isOpen());
}

TEST_F(DatasetTest, NamedParametersBindOnlyWhatWasGiven) {
    Dataset q(zco);
    // The text holds look-alikes of parameters inside two string literals, a block comment and a
    // line comment. The two dashes within a literal do not start a comment.
    q.sql().add("select nome, ':emp' as lit, '-- :emp' as lit2 from people /* :emp */");
    q.sql().add("where emp = :EMP and (cod = :cod or cod + 0 = :cod) -- :cod");
    q.setParam("emp", 1);
    q.setParam("Cod", 2);
    const auto p = q.prepared();
    // emp stands once and cod twice outside literals and comments, so the values are 1, 2, 2 in
    // the order of the text. The names match whatever their case: emp fills :EMP and Cod fills
    // :cod.
    EXPECT_EQ(p.values, (QVariantList{1, 2, 2}));
    EXPECT_TRUE(p.sql.contains("':emp' as lit")) << p.sql.toStdString();
    EXPECT_TRUE(p.sql.contains("/* :emp */"));
    EXPECT_TRUE(p.sql.contains("-- :cod"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("nome").asString(), "BRUNO");
    EXPECT_EQ(q.field("lit").asString(), ":emp");
}

// One text sent again and again with other values: each time only what was given binds, a money value
// as its text, and a name left without a value goes as written (the driver then binds it by name).
TEST_F(DatasetTest, OneTextSentAgainBindsWhatEachTimeGives) {
    const QString text = "select nome from people where emp = :emp and cod = :Cod";
    struct Caso {
        QVariant emp, cod;
        QString sql;
        QVariantList values;
    };
    // The amount travels as text, 1 as "1.0000", and the server turns it into a numeric, so it
    // does not pass through a floating point number on its way.
    const QString dinheiro = "cast(cast(? as varchar(24)) as numeric(18,4))";
    const std::vector<Caso> casos = {
        {1, 2, "select nome from people where emp = ? and cod = ?", {1, 2}},
        {QVariant::fromValue(m("1")), 2, "select nome from people where emp = " + dinheiro + " and cod = ?",
         {QString("1.0000"), 2}},
        {1, {}, "select nome from people where emp = ? and cod = :Cod", {1}},
        {{}, 2, "select nome from people where emp = :emp and cod = ?", {2}},
    };
    // The second pass sends texts already seen in the first, so anything remembered for a text
    // must not carry over which parameters had a value.
    for (int vez = 0; vez < 2; ++vez) {
        for (const Caso& c : casos) {
            Dataset q(zco);
            q.setSql(text);
            // An empty QVariant in the table means that the parameter is not set at all, which
            // differs from setting it to null.
            if (c.emp.isValid()) q.setParam("emp", c.emp);
            if (c.cod.isValid()) q.setParam("cod", c.cod);
            const auto p = q.prepared();
            EXPECT_EQ(p.sql, c.sql) << vez;
            EXPECT_EQ(p.values, c.values) << p.sql.toStdString();
        }
    }
    // The cases above only look at the prepared text; this one runs it, so the server must accept
    // the cast and find emp 1 with it.
    Dataset q(zco);
    q.setSql(text);
    q.setParam("emp", QVariant::fromValue(m("1")));
    q.setParam("cod", 2);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("nome").asString(), "BRUNO");
}

// The statement kept for a text holds the values of its last execution; each run sends what it is given:
// a value equal to the last one but of another type (a text that reads as the same number), a typed
// null after a value, an empty text after a null, whichever of two Datasets of the text runs.
TEST_F(DatasetTest, EachRunOfAKeptTextSendsItsOwnValuesWhateverTheLastRunLeftBound) {
    const QString text = "select cast(:a as varchar(20)) as a, cast(:d as date) as d from rdb$database";
    const QDate dia(2026, 12, 20);
    // These two variants are null but carry a type, unlike an empty QVariant, which has none.
    const QVariant textonulo(QMetaType::fromType<QString>());
    const QVariant datanula(QMetaType::fromType<QDate>());
    struct Caso {
        QVariant a, d;
        bool anulo;
        QString a_;
        QDate d_;
    };
    // The order matters, as each case is chosen for what the one before left bound. The number 1.5
    // follows the text "1.50" and must give "1.5"; a comparison by numeric value alone would keep
    // the old text and give "1.50".
    const std::vector<Caso> casos = {
        {QString("1.50"), dia, false, "1.50", dia},
        {QString("1.50"), dia, false, "1.50", dia},
        {1.5, dia, false, "1.5", dia},
        {1.5, datanula, false, "1.5", {}},
        {textonulo, datanula, true, "", {}},
        {QString(""), dia.addDays(1), false, "", dia.addDays(1)},
        {qlonglong(2), dia.addDays(1), false, "2", dia.addDays(1)},
        {QString("1.50"), dia, false, "1.50", dia},
    };
    Dataset primeiro(zco), segundo(zco);
    primeiro.setSql(text);
    segundo.setSql(text);
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        // Cases 2 and 5 go through segundo and the others through primeiro, so the statement also
        // passes from one dataset to the other between runs.
        Dataset& q = i % 3 == 2 ? segundo : primeiro;
        q.setParam("a", c.a);
        q.setParam("d", c.d);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << i;
        // A null and an empty text both read as "" through asString, so only isNull tells case 4
        // from case 5.
        EXPECT_EQ(q.field("a").isNull(), c.anulo) << i;
        EXPECT_EQ(q.field("a").asString(), c.a_) << i;
        EXPECT_EQ(q.field("d").asDate(), c.d_) << i;
    }
}

// A Q-literal holds quotes and colons of its own: neither ends it nor binds a parameter, whatever its
// delimiter, and its text reaches the server as written; a parameter after it still binds.
TEST_F(DatasetTest, QLiteralsAreLeftAlone) {
    // An opening bracket is closed by its partner and a quote, any other delimiter by itself and a
    // quote. In q'{it's :emp}' the quote after "it" therefore ends nothing, and the literal runs
    // on to }'.
    const struct {
        QString literal, texto;
    } casos[] = {
        {"q'{it's :emp}'", "it's :emp"},
        {"Q'(a) :cod (b)'", "a) :cod (b"},
        {"q'[a'b:emp]'", "a'b:emp"},
        {"q'<:emp>'", ":emp"},
        {"q'#don't :cod#'", "don't :cod"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.literal.toStdString());
        Dataset q(zco);
        q.setSql("select " + c.literal + " as lit, nome from people where emp = 2 and cod = :emp");
        q.setParam("emp", 1);
        q.setParam("cod", 2);
        const auto p = q.prepared();
        // cod has a value but appears only inside literals, so just the emp at the end of the
        // statement binds. The row found is emp 2, cod 1.
        EXPECT_EQ(p.values, QVariantList{1});
        EXPECT_EQ(p.sql.count('?'), 1) << p.sql.toStdString();
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.field("lit").asString(), c.texto);
        // Ends the reading transaction, so the next literal starts without one open.
        zco.endRead();
    }
}

TEST_F(DatasetTest, ExecuteBlockKeepsItsOwnVariables) {
    Dataset q(zco);
    // Only the :n and :v of the header are parameters to bind. After "as" a colon marks a variable
    // of the block itself, and replacing it there would break the body.
    q.sql().add("execute block (n integer = :n, v numeric(18,4) = :v) returns (total integer, dobro "
                "numeric(18,4)) as");
    q.sql().add("declare variable i integer = 0;");
    q.sql().add("begin");
    q.sql().add("  total = 0;");
    q.sql().add("  while (i < :n) do begin i = i + 1; total = :total + i; end");
    q.sql().add("  dobro = :v * 2;");
    q.sql().add("  suspend;");
    q.sql().add("end");
    q.setParam("n", 4);
    q.setParam("v", m("1234.5678"));
    q.setParam("total", 999); // a bound name that the body also uses stays the body's variable
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    // With n = 4 the loop adds 1 + 2 + 3 + 4 = 10. Had the given 999 been bound in the body, the
    // sum would be wrong.
    EXPECT_EQ(q.field("total").asInteger(), 10);
    EXPECT_EQ(q.field("dobro").asMoney(), m("2469.1356"));
}

TEST_F(DatasetTest, ReturningGivesItsRowBackAndParametersTakeEveryType) {
    Dataset q(zco);
    // The key (3, 1) does not exist yet, so the first run inserts; the second finds it and updates
    // the same row.
    q.setSql("update or insert into people (emp, cod, nome, nascimento, valor, causa) "
             "values (:emp, :cod, :nome, :nasc, :valor, :causa) matching (emp, cod) returning cod, nome, "
             "nascimento, valor, causa");
    q.setParam("emp", qlonglong(3));
    q.setParam("cod", 1);
    q.setParam("nome", "SÃO JOSÉ");
    // An invalid QDate is stored as null, as the check of nascimento below shows.
    q.setParam("nasc", QDate());
    q.setParam("valor", m("-1234.5678"));
    q.setParam("causa", true);
    EXPECT_EQ(q.exec(), 1);
    // The returned row leaves the dataset open after exec, with its fields readable as after a
    // query.
    EXPECT_TRUE(q.isOpen());
    EXPECT_EQ(q.field("cod").asInteger(), 1);
    EXPECT_EQ(q.field("nome").asString(), "SÃO JOSÉ");
    EXPECT_TRUE(q.field("nascimento").isNull());
    EXPECT_EQ(q.field("valor").asMoney(), m("-1234.5678"));
    EXPECT_EQ(q.field("causa").asInteger(), 1);

    // Here an empty QVariant is set explicitly, so it binds a null. The parameters not set again,
    // such as emp and cod, keep their values from the first run.
    q.setParam("causa", QVariant());
    q.setParam("nasc", QDate(1899, 12, 30));
    q.setParam("nome", "AÇÃO");
    q.exec();
    EXPECT_TRUE(q.field("causa").isNull());
    EXPECT_EQ(q.field("nascimento").asDate(), QDate(1899, 12, 30));
    EXPECT_EQ(q.field("nascimento").asString(), "30/12/1899");
    zco.commit();
    // Stored in the WIN1252 database as the same letters, found by them.
    EXPECT_EQ(db.scalar("select nome from people where nome = 'AÇÃO'"), "AÇÃO");
    // The four letters take one byte each in WIN1252; the same word in UTF-8 would take six.
    EXPECT_EQ(
        db.scalar(
            "select octet_length(cast(nome as varchar(60) character set win1252)) from people where emp = 3"),
        "4");

    Dataset r(zco);
    r.setSql("select nome from people where nascimento = :d");
    r.setParam("d", QDate(1899, 12, 30));
    r.open();
    // BRUNO of the fixture has this date and so does the row just written, which makes two.
    EXPECT_EQ(r.recordCount(), 2);
    // A new value and another open are enough: the dataset need not be closed between runs.
    r.setParam("d", QDate(2024, 2, 29));
    r.open();
    EXPECT_EQ(r.field("nome").asString(), "ANA MARIA");
}

TEST_F(DatasetTest, StatementsRunInTheConnectionsTransactionUntilCommit) {
    Dataset q(zco);
    q.setSql("delete from people where emp = :emp");
    q.setParam("emp", 1);
    EXPECT_EQ(q.exec(), 3);
    EXPECT_TRUE(zco.inTransaction());
    // The helper reads through another connection, so it still counts all four rows while the
    // delete of three is pending.
    EXPECT_EQ(db.scalar("select count(*) from people"), "4");
    zco.rollback();
    EXPECT_EQ(db.scalar("select count(*) from people"), "4");
    // After the rollback the same statement runs again with the parameter it already has; only
    // this second delete is committed, leaving the one row of emp 2.
    q.exec();
    zco.commit();
    EXPECT_EQ(db.scalar("select count(*) from people"), "1");
}

TEST_F(DatasetTest, ErrorsCarryTheServersMessage) {
    Dataset q(zco);
    q.setSql("select * from nosuchtable");
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("NOSUCHTABLE", Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_FALSE(q.isOpen());
    q.setSql("insert into people (emp, cod) values (1, 1)");
    // The key (1, 1) is already in the fixture, so the insert breaks the primary key. The dataset
    // then runs another query without being made anew.
    EXPECT_THROW(q.exec(), DatabaseError);
    q.setSql("select nome from people");
    q.open();
    EXPECT_THROW(q.field("nosuch"), DatabaseError);
    // A column is found in any mix of cases, but its name is given back as the server reports it,
    // in capitals.
    EXPECT_EQ(q.field("NoMe").name(), "NOME");
}

TEST_F(DatasetTest, CursorMovesAndSignalsTheCurrentRow) {
    Dataset q(zco);
    QSignalSpy changes(&q, &Dataset::currentRowChanged);
    q.setSql("select cod, nome from people where emp = 1 order by cod");
    q.open();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.row(), 0);
    q.next();
    q.next();
    EXPECT_EQ(q.field("cod").asInteger(), 3);
    EXPECT_EQ(changes.count(), 3);
    // A next on the last row only sets eof: the cursor stays on cod 3 and no signal is sent. That
    // is why the prior after it lands on cod 2 and not on 3 again.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.field("cod").asInteger(), 3);
    EXPECT_EQ(changes.count(), 3);
    q.prior();
    EXPECT_EQ(q.field("cod").asInteger(), 2);
    q.first();
    q.prior();
    EXPECT_TRUE(q.bof());
    q.last();
    EXPECT_EQ(q.row(), 2);
    EXPECT_EQ(q.recordCount(), 3);
    q.close();
    EXPECT_FALSE(q.hasField("cod"));
    EXPECT_EQ(q.row(), -1);
    // Opening, two moves forward, prior, first and last make six signals. The test asks for at
    // least that many, so it does not fix whether close sends one as well.
    EXPECT_GE(changes.count(), 6);

    q.setSql("select cod from people where emp = 99");
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    // With no row at all the column is still known, so its field reads as zero instead of throwing
    // as an unknown name does.
    EXPECT_EQ(q.field("cod").asInteger(), 0);
}

TEST_F(DatasetTest, RefreshStaysOnTheRowWithTheSameKey) {
    Dataset q(zco);
    q.setSql("select emp, cod, nome from people order by nome");
    q.setKeyFields("emp, cod");
    q.open();
    // Column lists may be separated by commas, as in the keys above, or by semicolons.
    ASSERT_TRUE(q.locate("emp;cod", {1, 2}));
    EXPECT_EQ(q.row(), 2); // ANA, ANA MARIA, BRUNO, CARLA

    Dataset upd(zco);
    upd.setSql("update people set nome = 'ZECA' where emp = 1 and cod = 2");
    upd.exec();
    q.refresh();
    // ZECA now sorts last, so the person moved from row 2 to row 3 and the cursor followed the
    // key.
    EXPECT_EQ(q.row(), 3);
    EXPECT_EQ(q.field("nome").asString(), "ZECA");
    EXPECT_EQ(q.field("cod").asInteger(), 2);

    // Without keys the cursor keeps its position, whatever row is there now.
    q.setKeyFields("");
    q.first();
    upd.setSql("update people set nome = 'AAA' where emp = 1 and cod = 3");
    upd.exec();
    q.refresh();
    // The cursor was on ANA at row 0. CARLA, renamed AAA, now sorts first, so the same position
    // shows another person.
    EXPECT_EQ(q.row(), 0);
    EXPECT_EQ(q.field("nome").asString(), "AAA");
}

TEST_F(DatasetTest, DisplayFormatsAndValueToText) {
    Dataset q(zco);
    q.setSql("select emp, cod, valor, causa, nascimento, nome from people order by emp, cod");
    q.setDisplayFormat("cod", "000");
    q.setDisplayFormat("EMP", "00");
    q.setDisplayFormat("valor", ",0.00");
    // The function replaces the text shown for a code. A null and a code it does not know, such as
    // the 7 of ANA MARIA, both come out empty.
    q.setDisplayText("causa", [](const Field& f) {
        if (f.isNull()) return QString();
        switch (f.asInteger()) {
        case 0:
            return QStringLiteral("ATIVO");
        case 5:
            return QStringLiteral("AUXILIO DOENÇA");
        default:
            return QString();
        }
    });
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int c = 0; c < q.columnCount(); ++c)
            cells << q.fieldAt(c).displayText();
        rows << cells.join('|');
    }
    EXPECT_EQ(rows, (QStringList{"01|001|1.234,56|ATIVO|01/05/1990|ANA", "01|002|7,00||30/12/1899|BRUNO",
                                 "01|003|-0,50|AUXILIO DOENÇA||CARLA", "02|001|0,00||29/02/2024|ANA MARIA"}));
    q.first();
    // The formats affect displayText alone: asString keeps the decimal comma but adds no thousands
    // point and no leading zeros.
    EXPECT_EQ(q.field("valor").asString(), "1234,56");
    EXPECT_EQ(q.field("cod").asString(), "1");
}

TEST_F(DatasetTest, MomentsReadAsTheUserWritesThem) {
    Dataset q(zco);
    q.setSql("select cast ('2026-12-17 14:48:38.1230' as timestamp) as momento, cast ('08:05:09' as time) as hora "
             "from rdb$database");
    q.open();
    // The fraction of a second is dropped from the text, and asDate below takes only the day of
    // the moment.
    EXPECT_EQ(q.field("momento").asString(), "17/12/2026 14:48:38");
    EXPECT_EQ(q.field("hora").asString(), "08:05:09");
    EXPECT_EQ(q.field("momento").asDate(), QDate(2026, 12, 17));
}

TEST_F(DatasetTest, LocateWithOptions) {
    Dataset q(zco);
    q.setSql("select emp, cod, nome, valor, nascimento from people order by emp, cod");
    q.open();
    EXPECT_TRUE(q.locate("nome", {"ANA MARIA"}));
    EXPECT_EQ(q.row(), 3);
    EXPECT_FALSE(q.locate("nome", {"ana maria"}));
    // A search that finds nothing leaves the cursor on the row it had.
    EXPECT_EQ(q.row(), 3);
    EXPECT_TRUE(q.locate("nome", {"ana maria"}, Dataset::CaseInsensitive));
    // Without PartialKey the whole text must match; with it, the beginning is enough.
    EXPECT_FALSE(q.locate("nome", {"BRU"}));
    EXPECT_TRUE(q.locate("nome", {"BRU"}, Dataset::PartialKey));
    EXPECT_EQ(q.field("cod").asInteger(), 2);
    EXPECT_TRUE(q.locate("nome", {"car"}, Dataset::PartialKey | Dataset::CaseInsensitive));
    EXPECT_EQ(q.row(), 2);
    EXPECT_TRUE(q.locate("valor", {QVariant::fromValue(m("1234.56"))}));
    EXPECT_EQ(q.row(), 0);
    // Values are compared by what they mean in the column's type: the text "7" finds the amount 7,
    // and "2" below finds the integer 2.
    EXPECT_TRUE(q.locate("valor", {"7"}));
    EXPECT_EQ(q.row(), 1);
    EXPECT_TRUE(q.locate("nascimento", {QDate(2024, 2, 29)}));
    EXPECT_EQ(q.row(), 3);
    EXPECT_TRUE(q.locate("emp,cod", {"2", 1}));
    // There is an emp 2 and there is a cod 2, but not in one row; all the columns of the list must
    // match together.
    EXPECT_FALSE(q.locate("emp,cod", {2, 2}));
    EXPECT_THROW(q.locate("nosuch", {1}), DatabaseError);
}

TEST_F(DatasetTest, SortingKeepsTheCurrentRowAndSurvivesRefresh) {
    Dataset q(zco);
    q.setSql("select emp, cod, nome, valor from people order by emp, cod");
    q.setKeyFields("emp,cod");
    q.open();
    q.locate("nome", {"CARLA"});
    q.sortBy(q.columnIndex("valor"));
    // By valor the order is CARLA -0.5, ANA MARIA 0, BRUNO 7, ANA 1234.56, so CARLA moves from row
    // 2 to row 0 and the cursor goes with her.
    EXPECT_EQ(q.row(), 0);
    EXPECT_EQ(q.field("nome").asString(), "CARLA");
    q.last();
    EXPECT_EQ(q.field("nome").asString(), "ANA");
    q.sortBy(q.columnIndex("nome"), Qt::DescendingOrder);
    EXPECT_EQ(q.row(), 3);
    q.first();
    q.refresh();
    EXPECT_EQ(q.field("nome").asString(), "CARLA");
    q.next();
    // In the query's own order ANA MARIA would follow CARLA; that BRUNO does shows the descending
    // sort by name was applied again after the refresh.
    EXPECT_EQ(q.field("nome").asString(), "BRUNO");
}

TEST(DatasetProcedures, ExecuteProcedureWithoutOutputRuns) {
    TempDatabase db;
    db.exec("create table ctx (v varchar(10))");
    db.exec("create procedure grava_ctx (v varchar(10)) as begin insert into ctx values (:v); end");
    Connection c("proc-test");
    c.open(db.settings());
    Dataset q(c);
    // The procedure returns no columns, so exec must accept a statement that gives no row back.
    q.setSql("execute procedure grava_ctx (:v) ");
    q.setParam("v", QString("ABC"));
    q.exec();
    c.commit();
    EXPECT_EQ(db.scalar("select v from ctx"), "ABC");
}

// A statement runs prepared once for the connection: run again with other values, in the same or a later
// transaction (after a commit, a rollback, a failed statement), it reads and writes as when new, in the
// transaction open at the time, never in the one it was prepared in.
TEST_F(DatasetTest, AStatementRunAgainInTheSameOrTheNextTransactionReadsAndWritesAsNew) {
    Dataset ins(zco);
    ins.setSql("insert into amounts (id, a, b) values (:id, :a, :b)");
    Dataset q(zco);
    q.setSql("select count(*) as n, sum(a) as a from amounts where id <= :id");
    // Gives the count and the sum as one text, so that a single comparison checks both; two rows
    // of 1.25 read as "2 2,5".
    auto soma = [&](int id) {
        q.setParam("id", id);
        q.open();
        return QString("%1 %2").arg(q.field("n").asInteger()).arg(q.field("a").asMoney().toString());
    };
    for (int id : {1, 2}) {
        ins.setParam("id", id);
        ins.setParam("a", m("1.25"));
        ins.setParam("b", m("2"));
        EXPECT_EQ(ins.exec(), 1);
    }
    EXPECT_EQ(soma(1), "1 1,25");
    EXPECT_EQ(soma(2), "2 2,5");
    zco.commit();
    EXPECT_EQ(soma(2), "2 2,5");
    // Only the id changes: a and b keep the values set in the loop above.
    ins.setParam("id", 3);
    EXPECT_EQ(ins.exec(), 1);
    zco.rollback();
    EXPECT_EQ(soma(3), "2 2,5");
    // The same insert fails on a key already there, and runs again afterwards.
    ins.setParam("id", 1);
    EXPECT_THROW(ins.exec(), DatabaseError);
    zco.rollback();
    ins.setParam("id", 4);
    EXPECT_EQ(ins.exec(), 1);
    zco.commit();
    // Ids 1, 2 and 4 remain: 3 was rolled back and the second insert of 1 failed.
    EXPECT_EQ(db.scalar("select count(*) from amounts"), "3");
}

TEST_F(DatasetTest, AStatementKeptAcrossTransactionsSeesOtherCommitsAndIsUndoneWithItsOwnTransaction) {
    const QString leitura = "select count(*) as n from amounts";
    // Whether the next transaction would run the statement prepared before.
    auto mantida = [&] {
        // The question is asked inside a new transaction, since it is the next transaction that
        // either takes over the kept statement or prepares it again.
        zco.ensureTransaction();
        bool nova = true;
        zco.preparedStatement(leitura, nova);
        // If the question itself caused a new preparation, that statement is dropped, so it cannot
        // pass for a kept one when the question is asked again.
        if (nova) zco.forgetStatement(leitura);
        zco.endRead();
        return !nova;
    };
    Dataset q(zco);
    q.setSql(leitura);
    for (int transacao = 0; transacao < 2; ++transacao) {
        q.open();
        EXPECT_EQ(q.field("n").asInteger(), 0);
        zco.endRead();
    }
    EXPECT_TRUE(mantida()) << "kept past the end of its transaction";
    // Another connection's commit is read by the kept statement in the next transaction.
    db.exec("insert into amounts (id, a, b) values (10, 1, 1)");
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 1);
    // A kept insert writes in the open transaction: its rollback takes the row back, the commit before
    // it keeps the first.
    Dataset ins(zco);
    ins.setSql("insert into amounts (id, a, b) values (:id, 0, 0)");
    ins.setParam("id", 11);
    ins.exec();
    zco.commit();
    ins.setParam("id", 12);
    ins.exec();
    zco.rollback();
    // Row 10 came from the other connection and 11 from the committed insert; 12 went with its
    // rollback.
    EXPECT_EQ(db.scalar("select list(id, ',') from (select id from amounts order by id)"), "10,11");
    // A binary value is written through the transaction open at the time.
    db.exec("create table fotos (id integer not null primary key, f blob sub_type 0)");
    zco.open(db.settings());
    Dataset foto(zco);
    foto.setSql("update or insert into fotos (id, f) values (:id, :f) matching (id)");
    for (int id : {1, 2}) {
        foto.setParam("id", id);
        foto.setParam("f", QVariant(QByteArray(3000, char('A' + id))));
        foto.exec();
        // Committing inside the loop makes the second value go through the same text in a later
        // transaction than the first.
        zco.commit();
    }
    EXPECT_EQ(db.scalar("select count(*) from fotos where octet_length(f) = 3000"), "2");
    // A change of the schema by another connection: the next transaction prepares its statements anew,
    // so that they run the new triggers and procedures.
    q.open();
    zco.endRead();
    // Confirms that the statement is still kept just before the trigger is created, so the
    // opposite answer afterwards can only come from the change of the schema.
    EXPECT_TRUE(mantida());
    db.exec("create trigger tr_amounts for amounts before insert as begin new.a = 99; end");
    EXPECT_FALSE(mantida());
}

// The columns of a statement are kept by its text: a change of the schema through the connection makes
// the same text read the new columns.
TEST_F(DatasetTest, TheSameTextReadsTheColumnsOfAChangedTable) {
    Dataset q(zco);
    // The star names no column, so the text stays the same while its columns change: apelido is
    // missing from the first run and must be there in the second.
    q.setSql("select * from people where emp = 1 and cod = 1");
    q.open();
    EXPECT_FALSE(q.hasField("apelido"));
    zco.endRead();
    Dataset ddl(zco);
    ddl.setSql("alter table people add apelido varchar(10)");
    ddl.exec();
    zco.commit();
    q.open();
    EXPECT_TRUE(q.hasField("apelido"));
    EXPECT_EQ(q.field("nome").asString(), "ANA");
}

TEST_F(DatasetTest, FieldsAreFoundByNameAfterEachTextAndEachRunOfIt) {
    // One dataset runs two texts whose columns stand in other places, each twice: a name finds its
    // column of the text that ran last, as written, in capitals or with spaces around it.
    const QString first = "select cod, nome from people where emp = :emp and cod = :cod";
    // Here nome is column 0 and cod column 2, while in the first text cod is 0 and nome 1. A
    // position remembered from the other text would read the wrong column.
    const QString second = "select nome, emp, cod from people where emp = :emp and cod = :cod";
    Dataset q(zco);
    // The second round returns to the first text after the second has run, so the switch is tested
    // in both directions.
    for (int round = 0; round < 2; ++round) {
        q.setSql(first);
        q.setParam("emp", 1);
        q.setParam("COD", 2);
        q.open();
        EXPECT_EQ(q.field("nome").asString(), "BRUNO");
        EXPECT_EQ(q.field(" Cod ").asInteger(), 2);
        // emp is only a parameter of the first text, not one of its columns.
        EXPECT_FALSE(q.hasField("emp"));
        q.setSql(second);
        q.setParam("emp", 2);
        q.setParam("cod", 1);
        q.open();
        EXPECT_EQ(q.field("NOME").asString(), "ANA MARIA");
        EXPECT_EQ(q.field("emp").asInteger(), 2);
        EXPECT_EQ(q.columnIndex("cod"), 2);
    }
}
