#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct MatchCase {
    const char* column;
    const char* find;
    bool wholeWord;
    bool matchCase;
    bool expected;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.column << " / " << c.find << (c.wholeWord ? " whole" : "") << (c.matchCase ? " case" : "");
}

class FindTextMatchesTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FindTextMatchesTest, FollowsTheDialogOptions) {
    const MatchCase& c = GetParam();
    FindOptions o;
    o.wholeWord = c.wholeWord;
    o.matchCase = c.matchCase;
    EXPECT_EQ(findTextMatches(QString::fromUtf8(c.column), QString::fromUtf8(c.find), o), c.expected)
        << c.column << " / " << c.find << " whole=" << c.wholeWord << " case=" << c.matchCase;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FindTextMatchesTest,
    ::testing::Values(
        // Prefix match, case folded.
        MatchCase{"SILVANA COSTA", "SIL", false, false, true}, MatchCase{"silva", "SIL", false, false, true},
        MatchCase{"JOAO SILVA", "SIL", false, false, false}, MatchCase{"SI", "SIL", false, false, false},
        MatchCase{"conceição", "CONCEIÇ", false, false, true},
        // Prefix match, case kept.
        MatchCase{"silva", "SIL", false, true, false}, MatchCase{"SILVA", "SIL", false, true, true},
        // Whole word: the texts must be equal.
        MatchCase{"SILVA", "SILVA", true, false, true}, MatchCase{"silva", "SILVA", true, false, true},
        MatchCase{"SILVANA", "SILVA", true, false, false}, MatchCase{"SILVA ", "SILVA", true, false, false},
        MatchCase{"silva", "SILVA", true, true, false}, MatchCase{"silva", "silva", true, true, true},
        // Empty column text (a null column).
        MatchCase{"", "A", false, false, false}));

// Rows in code order; the second column holds a nickname or nothing.
struct DatasetLocateTest : ::testing::Test {
    TempDatabase db;
    Connection zco{"zco-locate-test"};
    ScriptedMessages messages;
    std::unique_ptr<Dataset> q;

    void SetUp() override {
        db.exec(
            "create table locnom (cod integer not null primary key, nome varchar(50), apelido varchar(30))");
        db.exec("insert into locnom values (1, 'ANA SOUZA', null)");
        db.exec("insert into locnom values (2, 'SILVANA COSTA', 'BIA')");
        db.exec("insert into locnom values (3, 'silva', null)");
        db.exec("insert into locnom values (4, 'JOAO SILVA', 'SILVINHO')");
        db.exec("insert into locnom values (5, 'SILVA', null)");
        db.exec("insert into locnom values (6, 'PEDRO', 'ZECA')");
        zco.open(db.settings());
        q = std::make_unique<Dataset>(zco);
        q->setSql("select cod, nome, apelido from locnom order by cod");
        q->open();
    }

    int cod() const { return int(q->field("cod").asInteger()); }

    // Runs Execute() while `action` acts on the open dialog as a user would; the action closes it
    // (or it is closed after it, and a dialog left open by a hang fails the test).
    void run(TDataSetLocate& locate, const std::function<void(FindDialog*)>& action) {
        bool returned = false;
        QTimer::singleShot(0, [&] {
            FindDialog* d = locate.dialog();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the find dialog is modeless";
            EXPECT_FALSE(returned) << "Execute returned while the dialog was open";
            action(d);
            if (d->isVisible()) QTest::mouseClick(d->cancelar, Qt::LeftButton);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the find dialog stayed open";
            locate.dialog()->reject();
        });
        guard.start(5000);
        locate.Execute();
        returned = true;
        EXPECT_FALSE(locate.dialog()->isVisible());
    }

    static void type(FindDialog* d, const QString& text) {
        d->texto->clear();
        QTest::keyClicks(d->texto, text);
    }
    static void findNext(FindDialog* d) { QTest::mouseClick(d->localizarProxima, Qt::LeftButton); }
};

TEST_F(DatasetLocateTest, PrefixSearchWalksDownThroughBothColumnsAndEndsWhereTheLastHitWas) {
    DataGrid grid;
    grid.setDataset(q.get());
    grid.resize(400, 300);
    grid.show();
    q->setRow(3);
    TDataSetLocate locate(q.get(), "nome", "apelido", &grid);
    QList<int> hits;
    run(locate, [&](FindDialog* d) {
        EXPECT_EQ(cod(), 1) << "Execute starts on the first row";
        EXPECT_FALSE(d->localizarProxima->isEnabled()) << "nothing typed yet";
        type(d, "sil");
        for (int i = 0; i < 4; ++i) {
            findNext(d);
            hits << cod();
        }
        EXPECT_EQ(grid.currentIndex().row(), 4) << "the grid follows the row found";
        EXPECT_TRUE(messages.shown().isEmpty());
        findNext(d); // after the last hit
        EXPECT_EQ(locate.findCount(), 4);
    });
    // 4 matches only in its nickname.
    EXPECT_EQ(hits, (QList<int>{2, 3, 4, 5}));
    EXPECT_EQ(messages.texts("information"), QStringList{"Pesquisa Concluída"});
    EXPECT_EQ(cod(), 5);
    EXPECT_EQ(grid.currentIndex().row(), 4);
}

TEST_F(DatasetLocateTest, WholeWordAndMatchCase) {
    TDataSetLocate locate(q.get(), "nome", "apelido");
    QList<int> hits;
    run(locate, [&](FindDialog* d) {
        d->palavraInteira->setChecked(true);
        type(d, "SILVA");
        findNext(d);
        hits << cod();
        findNext(d);
        hits << cod();
        findNext(d);
        hits << cod();
        // Match case on, from the top again after a new search would not restart: go on from here.
        d->diferenciarMaiusculas->setChecked(true);
        d->acima->setChecked(true);
        type(d, "silva");
        findNext(d);
        hits << cod();
    });
    // SILVANA and JOAO SILVA are not whole-word hits; silva and SILVA are with case off; the third
    // find-next finds nothing and stays on 5; upwards with case on only the lower-case row is a hit.
    EXPECT_EQ(hits, (QList<int>{3, 5, 5, 3}));
    EXPECT_EQ(messages.texts("information"), QStringList{"Pesquisa Concluída"});
}

TEST_F(DatasetLocateTest, NotFoundPutsTheCursorBackAndTellsSo) {
    TDataSetLocate locate(q.get(), "nome", "nome");
    int changes = 0;
    run(locate, [&](FindDialog* d) {
        q->setRow(2); // the user picked a row in the grid meanwhile
        QObject::connect(q.get(), &Dataset::currentRowChanged, [&] { ++changes; });
        type(d, "ZZZ");
        findNext(d);
        EXPECT_EQ(cod(), 3);
        EXPECT_EQ(changes, 0) << "the search passes the rows unseen";
        // The nickname column is not searched here.
        type(d, "BIA");
        findNext(d);
        EXPECT_EQ(cod(), 3);
        type(d, "PED");
        findNext(d);
        EXPECT_EQ(cod(), 6);
        EXPECT_EQ(changes, 1) << "listeners hear the row found once";
        QTest::keyClick(d->texto, Qt::Key_Escape);
    });
    EXPECT_EQ(messages.texts("information"), (QStringList{"Pesquisa Concluída", "Pesquisa Concluída"}));
    EXPECT_EQ(messages.shown().first().title, atual().titulosistema);
}

TEST_F(DatasetLocateTest, SearchingUpBeforeAnyHitEndsAtOnce) {
    q->setRow(4);
    TDataSetLocate locate(q.get(), "nome", "apelido");
    run(locate, [&](FindDialog* d) {
        d->acima->setChecked(true);
        type(d, "ANA"); // the first row itself would match
        findNext(d);
        EXPECT_EQ(cod(), 1);
        EXPECT_EQ(messages.texts("information"), QStringList{"Pesquisa Concluída"});
        // Down then up: the search goes on from the row before the last hit.
        d->abaixo->setChecked(true);
        type(d, "SIL");
        findNext(d);
        findNext(d);
        EXPECT_EQ(cod(), 3);
        d->acima->setChecked(true);
        findNext(d);
        EXPECT_EQ(cod(), 2);
    });
}

TEST_F(DatasetLocateTest, AnEmptyDatasetAndAMissingColumnLeaveTheCursorAlone) {
    {
        TDataSetLocate locate(q.get(), "nome", "naoexiste");
        run(locate, [&](FindDialog* d) {
            q->setRow(2);
            type(d, "XYZ");
            findNext(d);
        });
        EXPECT_EQ(cod(), 3);
        ASSERT_EQ(messages.texts("error").size(), 1);
        EXPECT_TRUE(messages.texts("information").isEmpty());
    }
    messages.clear();
    q->setSql("select cod, nome, apelido from locnom where cod < 0");
    q->open();
    TDataSetLocate locate(q.get(), "nome", "apelido");
    run(locate, [&](FindDialog* d) {
        type(d, "A");
        findNext(d);
    });
    EXPECT_EQ(messages.texts("information"), QStringList{"Pesquisa Concluída"});
}

TEST_F(DatasetLocateTest, PlainRoutineFindsAndRestores) {
    FindOptions down;
    q->setRow(0);
    EXPECT_TRUE(findNextRow(*q, "nome", "apelido", "JOAO", down, false));
    EXPECT_EQ(cod(), 4);
    // Continuing skips the current row.
    EXPECT_FALSE(findNextRow(*q, "nome", "apelido", "JOAO", down, true));
    EXPECT_EQ(cod(), 4);
    EXPECT_TRUE(findNextRow(*q, "nome", "apelido", "JOAO", down, false)) << "the current row is tested first";
    FindOptions up;
    up.down = false;
    q->setRow(5);
    EXPECT_TRUE(findNextRow(*q, "nome", "apelido", "ana", up, false));
    EXPECT_EQ(cod(), 1);
}

} // namespace
