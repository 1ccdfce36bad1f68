/*
 * Checks the search for workers by name, PIS or a further code, within one establishment at a
 * time. Moving through the establishments in the form runs the query again for the current one,
 * and the current worker decides the transfer panel's text. The fixture holds one worker
 * transferred between two establishments, one plain match and one deleted worker, so each test can
 * tell filtering, status and transfer apart.
 */
#include "frame/tools/worker_search.h"

#include "frame/fields/entry_fields.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

namespace {

class WorkerSearch : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        Establishment(1, 1).name("MATRIZ").set("empcgm", "12.345.678/0001-95").insert(db);
        Establishment(2, 2).name("FILIAL NORTE").insert(db);
        // Belongs to employer 0, which the form leaves out, so three establishments are stored and
        // two are listed.
        Establishment(0, 3).name("MODELO").insert(db);
        // Ana left the head office for the northern branch, where she is worker 7.
        Worker(1, 4)
            .name("ANA PAULA SOUZA")
            .pis("12345678901")
            .set("funftr", 1)
            .set("funetr", 2)
            .set("funnco", 7)
            .set("fundtr", "2024-03-10")
            .set("ncausa", "ATIVO")
            .insert(db);
        Worker(2, 7)
            .name("ANA PAULA SOUZA")
            .pis("12345678901")
            .set("funftr", 2)
            .set("fundte", "2024-03-11")
            .kind(1)
            .insert(db);
        Worker(1, 5)
            .name("MARIANA LIMA")
            .pis("99988877766")
            .set("ncausa", "ATIVO")
            .set("arqdig", 12)
            .insert(db);
        // Her name contains ANA, so only the value 9 in ativo keeps her out of the results.
        Worker(1, 6).name("ANA EXCLUIDA").set("ativo", 9).insert(db);
    }
    // Gives an empty list for a closed dataset, where reading would have nothing to stand on. It
    // leaves the cursor past the last row.
    static QStringList nomes(Dataset& q) {
        QStringList r;
        if (!q.isOpen()) return r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("funnom").asString();
        return r;
    }
};

TEST_F(WorkerSearch, NoCriteriaNoQuery) {
    Dataset q(dm->zco);
    EXPECT_FALSE(montarconsultafuncionarios(q, 1, {}));
    // Empty texts together with -1 count as no criteria, just like the default values.
    EXPECT_FALSE(montarconsultafuncionarios(q, 1, {"", "", -1}));
    // The builder returns false before it touches the SQL, so a caller must check the result
    // before opening the dataset.
    EXPECT_TRUE(q.sql().lines().isEmpty());

    Tfpesqfun f;
    f.show();
    EXPECT_EQ(f.empresas.recordCount(), 2); // employer 0 is not listed
    // The list is in name order: FILIAL NORTE comes before MATRIZ although its code is higher.
    EXPECT_EQ(f.empresas.field("empnom").asString(), "FILIAL NORTE");
    // Moving the cursor and asking for a refresh are the two ways to start a query; without
    // criteria neither may open the workers.
    f.empresas.next();
    f.empresas.first();
    f.atualizarfuncionarios();
    EXPECT_FALSE(f.funcionarios.isOpen());
    EXPECT_TRUE(f.funcionarios.sql().lines().isEmpty());
}

// Each case searches establishment 1 only, so the Ana of establishment 2 never appears. "ANA"
// finds MARIANA too, as it matches inside the word, and "8887" is found in the middle of
// 99988877766. With a name and the code 12 both must hold, which leaves only Mariana.
TEST_F(WorkerSearch, NameBeforePisAndManadCodeCombined) {
    struct Case {
        CriteriosPesquisaFuncionario c;
        QStringList encontrados;
    } casos[] = {
        {{"ANA", "", 0}, {"ANA PAULA SOUZA", "MARIANA LIMA"}}, // anywhere in the name, active only
        {{"ana", "", 0}, {}},                                  // "like" is case-sensitive
        {{"", "8887", 0}, {"MARIANA LIMA"}},
        {{"LIMA", "12345", 0}, {"MARIANA LIMA"}}, // the name wins over the PIS
        {{"ANA", "", 12}, {"MARIANA LIMA"}},
        {{"", "", 12}, {"MARIANA LIMA"}},
        {{"ANA", "", 13}, {}},
    };
    Dataset q(dm->zco);
    for (const Case& c : casos) {
        ASSERT_TRUE(montarconsultafuncionarios(q, 1, c.c));
        q.open();
        EXPECT_EQ(nomes(q), c.encontrados) << c.c.nome.toStdString() << "/" << c.c.pis.toStdString();
    }
}

TEST_F(WorkerSearch, TransferredWorkersShowWhereTheyWentOrCameFrom) {
    // The first argument picks the wording: 1 for a worker who left, with the new number 7, 2 for
    // one who came in, without a number, and 0 for no transfer, which gives an empty text.
    EXPECT_EQ(textotransferencia(1, "10/03/2024", "7", "2-FILIAL NORTE"),
              "TRANSFERIDO 10/03/2024 P/ 7 2-FILIAL NORTE");
    EXPECT_EQ(textotransferencia(2, "11/03/2024", "0", "1-MATRIZ"), "TRANSFERÊNCIA 11/03/2024 DA 1-MATRIZ");
    EXPECT_EQ(textotransferencia(0, "", "0", ""), "");

    Tfpesqfun f;
    f.show();
    f.nomedofuncionario->setText("PAULA");
    // The text alone does not search here; changing the establishment does. Starting from FILIAL
    // NORTE, the move to 1 runs the query.
    ASSERT_TRUE(f.empresas.locate("empcod", {1}));
    ASSERT_TRUE(f.funcionarios.isOpen());
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    // Her row stores ATIVO, but the transfer takes its place in the column shown.
    EXPECT_EQ(f.funcionarios.field("ncausa").asString(), "Transf. Saída");
    EXPECT_EQ(f.funcionarios.field("emp_nom").asString(), "2-FILIAL NORTE");
    EXPECT_EQ(f.funcionarios.field("funtfu").asString().trimmed(), "Funcionário");
    EXPECT_FALSE(f.paineltransferencia->isHidden());
    EXPECT_EQ(f.empresadetransferencia->text(), "TRANSFERIDO 10/03/2024 P/ 7 2-FILIAL NORTE");
    EXPECT_EQ(f.fun_cod->value(), 4);
    // The number is padded to three digits for display while its value stays 4.
    EXPECT_EQ(f.fun_cod->text(), "004");

    ASSERT_TRUE(f.empresas.locate("empcod", {2}));
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("ncausa").asString(), "Transf. Entrada");
    EXPECT_EQ(f.funcionarios.field("funtfu").asString().trimmed(), "Diretor");
    EXPECT_EQ(f.empresadetransferencia->text(), "TRANSFERÊNCIA 11/03/2024 DA 1-MATRIZ");

    f.nomedofuncionario->setText("MARIANA");
    f.empresas.locate("empcod", {1});
    // The panel must be hidden and emptied when the new worker has no transfer, or the last
    // worker's text would remain.
    EXPECT_TRUE(f.paineltransferencia->isHidden());
    EXPECT_EQ(f.empresadetransferencia->text(), "");
    EXPECT_EQ(f.funcionarios.field("ncausa").asString(), "ATIVO");

    // Entering the name field starts over.
    f.novapesquisa();
    EXPECT_TRUE(f.nomedofuncionario->text().isEmpty());
    EXPECT_FALSE(f.funcionarios.isOpen());
    EXPECT_EQ(f.empresas.row(), 0);
    EXPECT_TRUE(f.paineltransferencia->isHidden());
}

TEST_F(WorkerSearch, EscGoesBackFromTheWorkersToTheEstablishmentsToTheNameAndCloses) {
    Tfpesqfun f;
    f.show();
    // Qt reports a focus widget only for the active window, and the Esc helper sends its key
    // there.
    QApplication::setActiveWindow(&f);
    const auto esc = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); };
    f.numerodopis->setFocus();
    esc();
    EXPECT_EQ(QApplication::focusWidget(), f.numerodopis) << "Esc does nothing in the other fields";
    f.RxDBGrid2->setFocus();
    esc();
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid1);
    esc();
    EXPECT_EQ(QApplication::focusWidget(), f.nomedofuncionario);
    EXPECT_TRUE(f.isVisible());
    esc();
    EXPECT_FALSE(f.isVisible());
}

} // namespace
