// The report store's dialog offscreen on a real database, answered through the scripted messages: the
// tree of groups and reports, opening (and what cannot be opened), saving as new, importing a file,
// renaming and deleting nodes.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "reports/designer/report_opener.h"
#include "reports/designer/report_store.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Drives Tfabrerel by calling its click handlers directly, then checks the messages raised, the
// dialog's result, the caller's design and name, and the rows in the tables. SetUp stores PESSOAL
// with two openable reports, FOLHA with one that has no file, and VAZIO with none, and each test
// starts from those rows. The dialog takes no connection in its constructor, so dm must point to
// an open Tdm before a dialog is built. Replies are queued in messages before the step that asks
// for them.
class ReportOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'PESSOAL')");
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'FOLHA')");
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'VAZIO')");
        QString nome;
        for (const char* r : {"FICHAS", "RECIBOS"}) {
            ReportDesign d = threePages();
            EXPECT_EQ(salvarrelatorionovo(tdm.zco, "PESSOAL", r, d, nome), std::nullopt);
        }
        // Relreg 2 is FOLHA, the second group inserted above, so this report hangs under a group
        // other than PESSOAL. Its empty relarq is what makes opening it fail.
        db.exec("insert into rel (relcod, relreg, relnom, relarq) values (gen_id(GEN_RELCOD_ID,1), 2, 'SEM ARQUIVO', '')");
    }
    // Runs before the members are destroyed, so dm is cleared while tdm still exists and nothing
    // can reach a dead module through it.
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }
    static ReportDesign threePages() {
        ReportDesign d;
        d.addQuery("FUNC", "SELECT FUNNOM AS \"NOME\" FROM FUN WHERE FUNEMP = # ");
        for (int i = 0; i < 3; ++i)
            criarpagina(d);
        return d;
    }
    // Searches children as well as top-level items, since reports sit below their groups. Returns
    // nullptr when no text matches, which the deletion checks rely on.
    static QTreeWidgetItem* noDe(QTreeWidget* t, const QString& texto) {
        const QList<QTreeWidgetItem*> achados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return achados.isEmpty() ? nullptr : achados.first();
    }

    // Declared before tdm so that it is destroyed after it: the database outlives the module
    // connected to it.
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages messages;
    ReportDesign design;
    QString nomerelatorio;
};

TEST_F(ReportOpenerTest, TheTreeOpensAReportAndRefusesGroupsAndEmptyDesigns) {
    // One page in the caller's design, against three in the stored reports, shows whether an open
    // replaced it.
    criarpagina(design);
    Tfabrerel f(design, nomerelatorio, true);
    EXPECT_EQ(f.windowTitle(), "ABRIR RELATÓRIO");
    ASSERT_EQ(f.arvore->topLevelItemCount(), 3);
    // Groups come sorted by name: FOLHA was inserted second but is listed first.
    EXPECT_EQ(f.arvore->topLevelItem(0)->text(0), "FOLHA");
    EXPECT_EQ(f.arvore->topLevelItem(1)->childCount(), 2);

    f.arvore->setCurrentItem(noDe(f.arvore, "PESSOAL"));
    f.abrirClick();
    f.arvore->setCurrentItem(noDe(f.arvore, "SEM ARQUIVO"));
    f.abrirClick();
    EXPECT_EQ(messages.texts(),
              QStringList({"Item selecionado não é um relatório.", "Não existe arquivo para este relatório."}));
    EXPECT_EQ(design.pages.size(), 1u);
    EXPECT_TRUE(nomerelatorio.isEmpty());
    EXPECT_NE(f.result(), QDialog::Accepted);

    f.arvore->setCurrentItem(noDe(f.arvore, "RECIBOS"));
    f.abrirClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(nomerelatorio, "RECIBOS");
    EXPECT_EQ(f.legenda, "GERADOR DE RELATÓRIOS - [RECIBOS]");
    EXPECT_EQ(design.pages.size(), 3u);
    EXPECT_EQ(design.activePage, 0);

    // The tree is filled in the constructor, so the rows must go before the second dialog is
    // built.
    db.exec("delete from rel");
    db.exec("delete from reg");
    Tfabrerel vazio(design, nomerelatorio, true);
    messages.clear();
    vazio.abrirClick();
    EXPECT_EQ(messages.texts(), QStringList{"Não há relatórios disponíveis."});
}

TEST_F(ReportOpenerTest, SavingAsNewAsksForAnExistingGroupAndAFreeName) {
    ReportDesign d = threePages();
    Tfabrerel f(d, nomerelatorio, false);
    EXPECT_EQ(f.windowTitle(), "SALVAR RELATÓRIO");
    EXPECT_EQ(f.grupo->count(), 3);
    EXPECT_EQ(f.grupo->currentIndex(), -1);
    // Neither group nor name is given here, and the missing group is what gets reported.
    f.salvarClick();
    f.grupo->setCurrentText("FOLHA");
    // RECIBOS is stored under PESSOAL, so its refusal under FOLHA shows that names are unique
    // across groups.
    f.nome->setText("RECIBOS");
    f.salvarClick();
    db.exec("delete from reg where regnom='VAZIO'"); // deleted on another workstation
    // The combo box was filled before the delete and still offers VAZIO, so the refusal has to
    // come from a look at the database at save time.
    f.grupo->setCurrentText("VAZIO");
    f.nome->setText("RESUMO");
    f.salvarClick();
    EXPECT_EQ(messages.texts(), QStringList({"Falta selecinar grupo que o relatório irá pertencer",
                                             "Já Existe Relatório Gravado Com Mesmo Nome. Favor alterar!",
                                             "Grupo Inexistente!"}));
    EXPECT_EQ(db.scalar("select count(*) from rel"), "3");
    EXPECT_TRUE(d.relatorioalterado);

    f.grupo->setCurrentText("FOLHA");
    f.salvarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(nomerelatorio, "RESUMO");
    EXPECT_EQ(f.legenda, "GERADOR DE RELATÓRIOS - [RESUMO]");
    EXPECT_FALSE(d.relatorioalterado);
    EXPECT_EQ(db.scalar("select r.relnom from rel r join reg g on g.regcod = r.relreg where g.regnom='FOLHA' "
                        "and r.relnom='RESUMO'"),
              "RESUMO");
}

TEST_F(ReportOpenerTest, AnImportLoadsTheFileAsAnUnstoredChangedDesign) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("folha.mkr2");
    ReportDesign origem = threePages();
    gravararquivorelatorio(arquivo, origem);
    // A name set beforehand makes it visible that the import clears it; the design then belongs to
    // no stored report.
    nomerelatorio = "FICHAS";
    Tfabrerel f(design, nomerelatorio, true);
    f.escolherarquivo = [&] { return arquivo; };
    f.importarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(design.pages.size(), 3u);
    EXPECT_TRUE(nomerelatorio.isEmpty());
    EXPECT_TRUE(design.relatorioalterado);
    EXPECT_EQ(f.legenda, "GERADOR DE RELATÓRIOS - [" + arquivo + "]");
    EXPECT_EQ(db.scalar("select count(*) from rel"), "3"); // nothing stored
}

TEST_F(ReportOpenerTest, NodesAreRenamedOnlyToFreeNamesAndGroupsDeletedOnlyWhenEmpty) {
    Tfabrerel f(design, nomerelatorio, true);
    QTreeWidgetItem* fichas = noDe(f.arvore, "FICHAS");
    // The reply is queued first because setText itself starts the rename: the item's change signal
    // leads to the question before setText returns.
    messages.answerYes();
    fichas->setText(0, "sem arquivo"); // a report of another group
    EXPECT_EQ(fichas->text(0), "FICHAS");
    messages.answerYes();
    fichas->setText(0, "fichas de registro");
    EXPECT_EQ(fichas->text(0), "FICHAS DE REGISTRO");
    messages.answerNo();
    fichas->setText(0, "OUTRO");
    EXPECT_EQ(fichas->text(0), "FICHAS DE REGISTRO");
    QTreeWidgetItem* folha = noDe(f.arvore, "FOLHA");
    messages.answerYes();
    folha->setText(0, "PESSOAL");
    EXPECT_EQ(folha->text(0), "FOLHA");
    EXPECT_EQ(messages.texts("information"), QStringList({"Já Existe Relatório Gravado Com Mesmo Nome. Favor alterar!",
                                                          "Já Existe Grupo Cadastrado Com Mesmo Nome. Favor alterar!"}));
    EXPECT_EQ(db.scalar("select count(*) from rel where relnom='FICHAS DE REGISTRO'"), "1");

    messages.clear();
    f.arvore->setCurrentItem(noDe(f.arvore, "PESSOAL"));
    // No reply is queued: the dependent reports are counted before any confirmation, and the
    // refusal is the single message.
    f.excluirClick();
    EXPECT_EQ(messages.texts(), QStringList{"Impossível. Localizado(s) 2 relatório(s) dependente(s) deste grupo."});
    messages.answerYes();
    f.arvore->setCurrentItem(noDe(f.arvore, "VAZIO"));
    f.excluirClick();
    EXPECT_EQ(noDe(f.arvore, "VAZIO"), nullptr);
    messages.answerYes();
    f.arvore->setCurrentItem(noDe(f.arvore, "RECIBOS"));
    f.excluirClick();
    EXPECT_EQ(noDe(f.arvore, "RECIBOS"), nullptr);
    EXPECT_EQ(db.scalar("select count(*) from reg"), "2");
    EXPECT_EQ(db.scalar("select count(*) from rel"), "2");

    messages.answerText("relatorios gerenciais de toda a empresa");
    f.novoGrupoClick();
    // The 39 characters typed are upper-cased and cut to 29, and the new group is also selected in
    // the combo box.
    EXPECT_NE(noDe(f.arvore, "RELATORIOS GERENCIAIS DE TODA"), nullptr);
    EXPECT_EQ(f.grupo->currentText(), "RELATORIOS GERENCIAIS DE TODA");
}

} // namespace
