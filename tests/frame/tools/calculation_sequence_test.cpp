/*
 * Checks the calculation sequence of an employer: rows of scm with a position and a code, in a
 * first zone numbered from 1 and a second numbered from 501. The tests write rows straight into a
 * temporary database, then move, renumber or reorder them, either by calling the functions on the
 * data module's connection or by triggering the form's actions. Results are read back on a second
 * connection, so they count only once committed. The form tests also follow dm->sequencia, the
 * dataset whose current row the actions work on, and script the answers to the questions before
 * triggering.
 */
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/tools/calculation_sequence.h"
#include "frame/tools/calculation_sequence_form.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Linhas = std::vector<std::pair<int, int>>; // (position, code)

// Gives each test its own database, message script and data module, with the global dm pointing at
// that module. Helpers write through db and read through a connection of their own, so a test
// never depends on what the module's connection has pending.
class SequenciaTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        // Employer 1 is also the default of gravar and ler, so the form and the helpers look at
        // the same rows.
        atual().empregadoratual = 1;
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
    }
    void TearDown() override {
        // Whatever transaction a test left open ends here, before the module that owns the
        // connection is destroyed.
        dm->zco.rollback();
        modulo.reset();
        dm = nullptr;
    }

    // Inserts the rows as given, gaps and misplaced codes included. The marker %3 stands twice in
    // the text and one arg() fills both, so code 400 gets the name 'VERBA 400', which the find
    // test relies on.
    void gravar(const Linhas& linhas, int empregador = 1) const {
        for (const auto& [seq, cod] : linhas)
            db.exec(
                QString("insert into scm (empreg, scmseq, scmcod, scmnom) values (%1, %2, %3, 'VERBA %3')")
                    .arg(empregador)
                    .arg(seq)
                    .arg(cod));
    }
    // Returns the employer's rows in position order, so comparing two lists checks positions,
    // codes and the absence of extra rows at once. It opens a separate connection because the
    // module's own would also show changes not yet committed.
    Linhas ler(int empregador = 1) const {
        Connection c("leitura");
        c.open(db.settings());
        Dataset q(c);
        q.setSql("select scmseq, scmcod from scm where empreg=:emp order by scmseq");
        q.setParam("emp", empregador);
        q.open();
        Linhas r;
        for (q.first(); !q.eof(); q.next())
            r.emplace_back(int(q.field("scmseq").asInteger()), int(q.field("scmcod").asInteger()));
        c.rollback();
        return r;
    }

    TempDatabase db;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
};

// Two pay items left in the second zone, around the calculation's own items.
const Linhas zonas{{1, 1}, {2, 5}, {3, 8}, {501, 5001}, {502, 400}, {503, 5002}, {504, 5003}};

// One move and its outcome: the rows before, the position moved, the direction, the expected
// return value and the rows after. A destino of 0 means nothing moved, and depois then equals
// antes.
struct Movimento {
    const char* caso;
    Linhas antes;
    int posicao;
    bool subir;
    int destino;
    Linhas depois;
};

class MovimentoTest : public SequenciaTest, public ::testing::WithParamInterface<Movimento> {};

// Runs one row of the table below. The return value is compared as well as the rows, because a
// caller uses it to find the row again after positions have shifted.
TEST_P(MovimentoTest, MovesAndRenumbersAsTheZonesRequire) {
    const Movimento& m = GetParam();
    gravar(m.antes);
    gravar({{1, 99}, {2, 98}}, 2); // another employer's sequence never moves
    EXPECT_EQ(moververbasequencia(dm->zco, 1, m.posicao, m.subir), m.destino);
    EXPECT_EQ(ler(), m.depois);
    EXPECT_EQ(ler(2), (Linhas{{1, 99}, {2, 98}}));
}

// Traced with zonas, 501 down: the next item is 400 at 502, the first zone ends at 3, so 400 lands
// on 4, 5002 goes from 503 to 502 and 5003 from 504 to 503. The result is 4, where 400 landed,
// while 5001 stays at 501. The caso text becomes part of the test name, so it has to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, MovimentoTest,
    ::testing::Values(
        Movimento{"primeiro_nao_sobe", zonas, 1, true, 0, zonas},
        Movimento{"ultimo_nao_desce", zonas, 504, false, 0, zonas},
        Movimento{"troca_na_mesma_zona",
                  zonas,
                  2,
                  false,
                  3,
                  {{1, 1}, {2, 8}, {3, 5}, {501, 5001}, {502, 400}, {503, 5002}, {504, 5003}}},
        // The next item is a pay item: it goes after the last pay item, the gap from 503 on closes.
        Movimento{"desce_de_501_com_provento",
                  zonas,
                  501,
                  false,
                  4,
                  {{1, 1}, {2, 5}, {3, 8}, {4, 400}, {501, 5001}, {502, 5002}, {503, 5003}}},
        Movimento{"desce_de_501_com_verba_interna",
                  {{1, 1}, {501, 5001}, {502, 5002}},
                  501,
                  false,
                  502,
                  {{1, 1}, {501, 5002}, {502, 5001}}},
        // Code 400 up from 502: into the first zone, after its last pay item.
        Movimento{"sobe_400_de_502",
                  zonas,
                  502,
                  true,
                  4,
                  {{1, 1}, {2, 5}, {3, 8}, {4, 400}, {501, 5001}, {502, 5002}, {503, 5003}}},
        // Code 4000 up from 502: a plain swap with the item at 501.
        Movimento{"sobe_4000_de_502",
                  {{1, 1}, {501, 5001}, {502, 4000}},
                  502,
                  true,
                  501,
                  {{1, 1}, {501, 4000}, {502, 5001}}},
        // Up from 501: the item stays, the last pay item of the first zone comes right after it.
        Movimento{"sobe_de_501",
                  {{1, 1}, {2, 5}, {3, 8}, {501, 5001}, {502, 5002}},
                  501,
                  true,
                  501,
                  {{1, 1}, {2, 5}, {501, 5001}, {502, 8}, {503, 5002}}},
        // Down onto 501: the item goes right after the item at 501.
        Movimento{"desce_para_501",
                  {{1, 1}, {2, 5}, {3, 8}, {501, 5001}, {502, 5002}},
                  3,
                  false,
                  502,
                  {{1, 1}, {2, 5}, {501, 5001}, {502, 8}, {503, 5002}}},
        // A full first zone leaves no place after its last pay item: a plain swap, no shared position.
        Movimento{"primeira_zona_cheia",
                  {{500, 7}, {501, 5001}, {502, 400}},
                  502,
                  true,
                  501,
                  {{500, 7}, {501, 400}, {502, 5001}}}),
    [](const ::testing::TestParamInfo<Movimento>& info) { return std::string(info.param.caso); });

TEST_F(SequenciaTest, FailedSwapRollsBackEverything) {
    // A row left at the parking position makes the swap fail half-way.
    gravar({{1, 1}, {2, 5}, {9999, 77}});
    // Moving 1 down has to pass through 9999, which is taken, so the error comes after the move
    // has begun.
    EXPECT_THROW(moververbasequencia(dm->zco, 1, 1, false), DatabaseError);
    // The function ends its own transaction before the exception leaves it. The read below could
    // not show this alone, since a second connection does not see pending changes.
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(ler(), (Linhas{{1, 1}, {2, 5}, {9999, 77}}));
}

// The standard order ignores the positions the items had. Codes 93 and 550 come from the second
// zone into the first, while 5001 leaves position 1 for 503.
TEST_F(SequenciaTest, StandardOrderFollowsTheCalculationEngine) {
    // The zones are mixed on purpose: 5001 sits among the low codes, and 93 and 550 among the high
    // ones, so keeping each item in its zone would fail.
    gravar({{1, 5001},
            {2, 500},
            {3, 1},
            {4, 400},
            {5, 12},
            {6, 8},
            {7, 600},
            {501, 5002},
            {502, 93},
            {503, 5007},
            {504, 9000},
            {505, 5036},
            {506, 550}});
    recodificarsequencia(dm->zco, 1);
    // The order within a zone is not that of the codes: 12 comes before 1, 600 before 500, and
    // 5007 and 5036 before 5001. Each zone is numbered without gaps, 1 to 8 and 501 to 505.
    EXPECT_EQ(ler(), (Linhas{{1, 12},
                             {2, 1},
                             {3, 600},
                             {4, 500},
                             {5, 550},
                             {6, 8},
                             {7, 400},
                             {8, 93},
                             {501, 5007},
                             {502, 5036},
                             {503, 5001},
                             {504, 5002},
                             {505, 9000}}));
}

// The absences lower the salary the premiums, the family allowance, INSS and income tax are worked on:
// the standard order puts them with the pay items, right after the salary.
TEST_F(SequenciaTest, StandardOrderPutsTheAbsencesRightAfterTheSalary) {
    // Three codes above 5000, namely 5012, 5038 and 5051, must cross into the first zone behind
    // code 1. They are stored as 5051, 5012, 5038 and come out in ascending order, so the stored
    // order does not decide.
    gravar({{1, 99}, {2, 7}, {3, 1}, {501, 5001}, {502, 5051}, {503, 5012}, {504, 5038}, {505, 5002}});
    recodificarsequencia(dm->zco, 1);
    EXPECT_EQ(ler(), (Linhas{{1, 1},
                             {2, 5012},
                             {3, 5038},
                             {4, 5051},
                             {5, 7},
                             {6, 99},
                             {501, 5001},
                             {502, 5002}}));
}

// The alimony is a share of the pay left after INSS and is deducted from the income-tax bases: the
// standard order puts it after the contributions and before every income-tax item.
TEST_F(SequenciaTest, StandardOrderPutsTheAlimonyBetweenTheContributionAndTheIncomeTax) {
    // All seven items belong to the second zone, and numbering still starts at 501 with the first
    // zone empty. 5001 and 5004 move up from 505 and 506 to stand before 5010; 5002, 5022, 5003
    // and 5027 follow it.
    gravar({{501, 5003}, {502, 5002}, {503, 5010}, {504, 5022}, {505, 5001}, {506, 5004}, {507, 5027}});
    recodificarsequencia(dm->zco, 1);
    EXPECT_EQ(ler(), (Linhas{{501, 5001}, {502, 5004}, {503, 5010}, {504, 5002}, {505, 5022}, {506, 5003},
                             {507, 5027}}));
}

TEST_F(SequenciaTest, RenumberingKeepsOrderAndZones) {
    gravar({{3, 1}, {7, 5}, {40, 8}, {502, 5001}, {510, 400}, {600, 5002}});
    // Renumbering closes gaps only: 3, 7, 40 become 1, 2, 3 and 502, 510, 600 become 501, 502,
    // 503. Code 400 stays in the second zone, where the standard order would have taken it out.
    renumerarsequencia(dm->zco, 1);
    EXPECT_EQ(ler(), (Linhas{{1, 1}, {2, 5}, {3, 8}, {501, 5001}, {502, 400}, {503, 5002}}));
}

TEST_F(SequenciaTest, FormMovesTheSelectedItemAndFollowsIt) {
    gravar(zonas);
    Tfcadscm form;
    fcadscm = &form;
    form.show();
    // The action works on the dataset's current row, so the row has to be selected first.
    ASSERT_TRUE(dm->sequencia.locate("scmseq", {502}));
    // 400 goes from 502 to 4. The cursor must follow the item to its new position, otherwise a
    // second click would move whichever item now stands at 502.
    form.subindo->trigger();
    EXPECT_EQ(dm->sequencia.field("scmseq").asInteger(), 4);
    EXPECT_EQ(dm->sequencia.field("scmcod").asInteger(), 400);
    EXPECT_EQ(ler(), (Linhas{{1, 1}, {2, 5}, {3, 8}, {4, 400}, {501, 5001}, {502, 5002}, {503, 5003}}));
    form.descendo->trigger(); // 4 onto 501
    EXPECT_EQ(dm->sequencia.field("scmseq").asInteger(), 502);
    EXPECT_EQ(dm->sequencia.field("scmcod").asInteger(), 400);
}

TEST_F(SequenciaTest, FormFailureGoesToTheErrorWindow) {
    gravar({{1, 1}, {2, 5}, {9999, 77}});
    Tfcadscm form;
    form.show();
    // No row was selected, so the move starts from the first one. It fails on the row at 9999, and
    // the exception must end in the error window instead of leaving the action.
    form.descendo->trigger();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "ucadscm");
    EXPECT_EQ(ler(), (Linhas{{1, 1}, {2, 5}, {9999, 77}}));
}

TEST_F(SequenciaTest, FormRestoresAndRenumbersOnlyWhenConfirmed) {
    gravar({{1, 5001}, {2, 1}, {9, 8}});
    Tfcadscm form;
    form.show();
    // Answers are scripted before the trigger, because the question is asked while trigger() runs.
    mensagens.answerNo();
    form.recodificarsequencia->trigger();
    EXPECT_EQ(ler(), (Linhas{{1, 5001}, {2, 1}, {9, 8}}));

    mensagens.answerYes();
    form.recodificarsequencia->trigger();
    // 5001 leaves position 1 for 501, and codes 1 and 8 close up to 1 and 2.
    EXPECT_EQ(ler(), (Linhas{{1, 1}, {2, 8}, {501, 5001}}));
    EXPECT_TRUE(mensagens.saw("Sequencia Recodificada Pelo Padrão Original do Sistema"));
    // After the reorder the old row may be anywhere, so the list goes back to its first row.
    EXPECT_EQ(dm->sequencia.row(), 0);

    // The rows are already without gaps at this point, so this part checks the question and the
    // closing message, not a change of positions.
    mensagens.answerYes();
    form.renumerarsequencia->trigger();
    EXPECT_TRUE(mensagens.saw("Sequencia Renumerada"));
    EXPECT_TRUE(mensagens.saw("CONFIRMA RENUMERAR A SEQUÊNCIA DE CÁLCULOS?"));
    EXPECT_FALSE(mensagens.shown().first().defaultYes);
}

TEST_F(SequenciaTest, FindOpensTheFindDialogOnTheNameOrTheCode) {
    gravar({{1, 1}, {2, 5}, {501, 5001}, {502, 5002}});
    // The other names are 'VERBA' plus the code, so this text can match only the row at position
    // 2.
    db.exec("update scm set scmnom='SALARIO BASE' where scmseq=2");
    Tfcadscm form;
    form.show();
    EXPECT_EQ(form.localizar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // Must be called before the trigger: the find dialog keeps trigger() from returning, and the
    // zero timer fires in the dialog's event loop. Calling it afterwards would come too late to
    // type anything.
    const auto procurar = [](const QString& texto) {
        QTimer::singleShot(0, [texto] {
            FindDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FindDialog*>(w); f && f->isVisible()) d = f;
            ASSERT_NE(d, nullptr) << "no find dialog";
            QTest::keyClicks(d->texto, texto);
            QTest::mouseClick(d->localizarProxima, Qt::LeftButton);
            // Closing the dialog lets trigger() return, so the test can look at the row found.
            d->reject();
        });
    };
    procurar("SALARIO");
    form.localizar->trigger();
    EXPECT_EQ(dm->sequencia.field("scmseq").asInteger(), 2);
    procurar("5002");
    form.localizar->trigger();
    EXPECT_EQ(dm->sequencia.field("scmseq").asInteger(), 502);
    // A search that finds its text shows no message, so the list must still be empty after both.
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(SequenciaTest, ItemsAbove5000AreRed) {
    // The limit itself is tested: 5000 keeps the normal colour and 5001 is the first red one.
    gravar({{1, 5000}, {501, 5001}});
    Tfcadscm form;
    form.show();
    auto* delegate = qobject_cast<SequenciaDelegate*>(form.RxDBGrid1->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QAbstractItemModel* modelo = form.RxDBGrid1->model();
    ASSERT_EQ(modelo->rowCount(), 2);
    // The colour depends on the row's code, so it must hold in every column, not just the one
    // showing the code.
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        EXPECT_NE(delegate->opcoes(modelo->index(0, coluna)).palette.color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(delegate->opcoes(modelo->index(1, coluna)).palette.color(QPalette::Text), QColor(Qt::red));
    }
}

} // namespace
