// The data-source dialog and the filter dialog offscreen, answered through the scripted messages: sources
// made and refused by name, statements built by toggling fields and linking sources, the filter rows
// with the value controls of their columns' types (read from a real database) and the statement "OK"
// gives back to the data-source dialog.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "reports/designer/data_source_dialog.h"
#include "reports/designer/filter_dialog.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Works both dialogs through their lists, combo boxes and handlers, and compares much of the SQL
// they build with exact strings, spaces included. A table is chosen first, its fields are then
// toggled into the selected query, a link may add a join condition, and OK stores the editor's
// text in the design. The filter dialog takes that statement without its conditions and appends
// new ones from its rows. The two dialogs share the global pointer ffiltro: creating a Tffiltro
// sets it, and choosing a table in the data-source dialog empties the rows behind it.
class SourceDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
    }
    void TearDown() override {
        // The dialog goes while the connection is still open. In a test that made none the pointer
        // is null, and delete does nothing.
        delete ffiltro;
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // Rows are looked up by caption so that the tests don't depend on the order of the list. An
    // unknown caption marks the test as failed but returns -1 and lets it run on.
    static int linhaDe(QListWidget* lista, const QString& texto) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text() == texto) return i;
        ADD_FAILURE() << "no " << texto.toStdString();
        return -1;
    }
    static void escolher(QListWidget* lista, const QString& texto) { lista->setCurrentRow(linhaDe(lista, texto)); }
    // The handler is called explicitly after the row is set. It fills campos, which alternar
    // searches, so a table must be chosen before fields are toggled.
    static void clicartabela(TfrmDataSource& d, const QString& tabela) {
        escolher(d.tabelas, tabela);
        d.selecionartabela(d.tabelas->currentRow());
    }
    static void alternar(TfrmDataSource& d, const QString& campo) { d.alternarcampo(linhaDe(d.campos, campo)); }
    static void ligar(TfrmDataSource& d, const QString& fonte) {
        const int i = d.ligacao->findText(fonte);
        d.ligacao->setCurrentIndex(i);
        d.escolherligacao(i);
    }

    TempDatabase db;
    Tdm tdm;
    ScriptedMessages messages;
};

TEST_F(SourceDialogsTest, SourcesAreMadeByNameAndTheirStatementsBuiltByTogglingFields) {
    ReportDesign design;
    TfrmDataSource d(design);
    EXPECT_EQ(d.windowTitle(), "Origem do Dados");
    EXPECT_FALSE(d.editor->isVisible());

    // No source yet: the toggle asks for one first.
    messages.answerText(" func ");
    clicartabela(d, "CARGOS");
    alternar(d, "DESCRICAO");
    EXPECT_EQ(messages.texts("information"), QStringList{"Falta Criar Fonte de Dados"});
    // The typed " func " was trimmed and upper-cased, and the companion LNK_FUNC was made along
    // with the query.
    ASSERT_NE(design.queryNamed("FUNC"), nullptr);
    EXPECT_NE(design.dataSourceNamed("LNK_FUNC"), nullptr);
    EXPECT_EQ(d.ligacao->count(), 2); // "Nenhum", LNK_FUNC
    EXPECT_EQ(d.ligacao->currentIndex(), -1);

    messages.clear();
    // A source exists now, but making it did not select it, hence a different message from the
    // first toggle.
    alternar(d, "DESCRICAO");
    EXPECT_EQ(messages.texts(), QStringList{"Falta Selecionar Fonte de Dados"});

    escolher(d.fontes, "FUNC");
    clicartabela(d, "CARGOS");
    alternar(d, "DESCRICAO");
    // CARGOS gets no condition, whereas FUNCIONARIOS below brings its base condition on FUNEMP
    // without being asked.
    EXPECT_EQ(design.queryNamed("FUNC")->sql, R"(SELECT CARNOM AS "DESCRICAO"  FROM CAR )");
    EXPECT_EQ(d.campos->item(linhaDe(d.campos, "DESCRICAO"))->foreground().color(), QColor(Qt::red));
    alternar(d, "DESCRICAO"); // off again
    EXPECT_FALSE(design.queryNamed("FUNC")->sql.contains("CARNOM"));

    messages.clear();
    messages.answerText("Func");
    d.novafonte();
    EXPECT_EQ(messages.texts("information"), QStringList{"Já Existe Uma Fonte de Dados Com Esse Nome !"});
    EXPECT_EQ(design.queries.size(), 1u);

    // Reopened, the dialog finds the table and the marked fields in the statement.
    clicartabela(d, "FUNCIONARIOS");
    alternar(d, "NOME");
    alternar(d, "SALARIO");
    d.okClick();
    TfrmDataSource again(design);
    EXPECT_EQ(again.fontes->currentItem()->text(), "FUNC");
    EXPECT_EQ(again.legendadatabela(), "FUNCIONARIOS");
    EXPECT_EQ(again.tabelaatual(), "FUN");
    EXPECT_EQ(again.marcados(), QList<int>({2, 5}));
    EXPECT_EQ(again.editor->toPlainText(), design.queryNamed("FUNC")->sql);
    EXPECT_TRUE(design.queryNamed("FUNC")->sql.endsWith(" FROM FUN WHERE FUNEMP = #"))
        << design.queryNamed("FUNC")->sql.toStdString();

    // Ctrl+D shows the SQL editor.
    again.show();
    QTest::keyClick(&again, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(again.editor->isVisible());
}

TEST_F(SourceDialogsTest, LinkingADetailAppendsTheLinkAndNenhumKeepsOnlyTheBaseCondition) {
    ReportDesign design;
    design.addQuery("FUNC", R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME" FROM FUN  WHERE FUNEMP = # )");
    design.addQuery("DEPE", "");
    TfrmDataSource d(design);
    escolher(d.fontes, "DEPE");
    clicartabela(d, "DEPENDENTES");
    alternar(d, "NOME");
    const QString semligacao = design.queryNamed("DEPE")->sql;
    EXPECT_FALSE(semligacao.contains("WHERE"));
    ligar(d, "LNK_FUNC");
    EXPECT_EQ(d.editor->toPlainText(), semligacao.trimmed() + " WHERE " + getRelacionamento("FUN", "FDE"));
    EXPECT_EQ(design.queryNamed("DEPE")->masterSource, design.dataSourceNamed("LNK_FUNC"));
    d.okClick();
    EXPECT_EQ(design.queryNamed("DEPE")->sql, d.editor->toPlainText());

    // A workers' source linked to nothing keeps its base condition only.
    design.addQuery("OUTRO", QString(design.queryNamed("FUNC")->sql).replace("FUNEMP = # ", getRelacionamento("PCC", "FUN")));
    TfrmDataSource e(design);
    escolher(e.fontes, "OUTRO");
    ligar(e, "Nenhum");
    EXPECT_TRUE(e.editor->toPlainText().endsWith("FROM FUN   WHERE FUNEMP = # ")) << e.editor->toPlainText().toStdString();
    EXPECT_EQ(design.queryNamed("OUTRO")->masterSource, nullptr);

    // Removing a source frees its companion; the detail linked to it is unlinked.
    escolher(e.fontes, "FUNC");
    e.removerfonteselecionada();
    EXPECT_EQ(design.queryNamed("FUNC"), nullptr);
    EXPECT_EQ(design.dataSourceNamed("LNK_FUNC"), nullptr);
    EXPECT_EQ(design.queryNamed("DEPE")->masterSource, nullptr);
    EXPECT_EQ(e.ligacao->findText("LNK_FUNC"), -1);
}

TEST_F(SourceDialogsTest, TheFilterDialogBuildsTheStatementFromItsRowsOfEachColumnsType) {
    ReportDesign design;
    design.addQuery("FUNC", "");
    TfrmDataSource d(design);
    messages.clear();
    d.abrirfiltro(); // nothing chosen yet
    EXPECT_EQ(messages.texts(), QStringList{"Falta selecionar campos que farão parte do relatório"});

    clicartabela(d, "FUNCIONARIOS");
    alternar(d, "NOME");
    alternar(d, "ADMISSAO");
    ASSERT_EQ(ffiltro, nullptr);
    // The object isn't assigned because its constructor puts it in ffiltro; TearDown deletes it.
    new Tffiltro;
    // The filter dialog appends its own WHERE to this text, so the base condition is taken off
    // first; otherwise it would appear twice.
    const QString padrao = sqlsemfiltro(d.editor->toPlainText());
    ffiltro->preparar(d.legendadatabela(), padrao, {});
    EXPECT_EQ(ffiltro->camposordem->count(), 2); // the fields the statement selects
    EXPECT_EQ(ffiltro->camposfiltro->count(), int(camposdatabela("FUNCIONARIOS").size()));

    // Row numbers follow the order of adding: NOME is 0 and TIPO FUNCIONARIO is 4. The checks
    // below depend on it.
    for (const QString& c : {"NOME", "ADMISSAO", "NASCIMENTO", "SALARIO", "TIPO FUNCIONARIO"})
        ffiltro->adicionarlinha(c);
    messages.clear();
    ffiltro->adicionarlinha("NOME");
    EXPECT_EQ(messages.texts(), QStringList{"Este campo já consta no formulário"});
    ASSERT_EQ(ffiltro->filtro().linhas().size(), 5);
    // The value controls by the database's types: a text of FUNNOM's 50 characters, two dates, an amount,
    // the kinds of worker with the operator list disabled.
    auto* nome = qobject_cast<TCampos*>(ffiltro->controlesdalinha(0).value(0));
    // QList::value gives null for a row without controls and the cast passes it on, so this one
    // check covers both a missing control and one of another type.
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->objectName(), "FUNNOM");
    EXPECT_EQ(nome->maxLength(), 50);
    EXPECT_EQ(ffiltro->operadordalinha(0)->count(), 5);
    EXPECT_EQ(ffiltro->controlesdalinha(1).size(), 2);
    EXPECT_EQ(ffiltro->operadordalinha(1)->currentText(), "Intervalo");
    EXPECT_NE(qobject_cast<CampoValor*>(ffiltro->controlesdalinha(3).value(0)), nullptr);
    EXPECT_FALSE(ffiltro->operadordalinha(4)->isEnabled());
    // Rows are 55 pixels apart, starting at 55, so row 2 sits at 165.
    EXPECT_EQ(ffiltro->controlesdalinha(2).first()->y(), 55 + 55 * 2);

    ffiltro->operadordalinha(0)->setCurrentText("Começa com");
    nome->setText("MAR");
    qobject_cast<CampoData*>(ffiltro->controlesdalinha(1)[0])->setData(QDate(2026, 1, 1));
    qobject_cast<CampoData*>(ffiltro->controlesdalinha(1)[1])->setData(QDate(2026, 6, 30));
    qobject_cast<CampoData*>(ffiltro->controlesdalinha(2)[0])->setData(QDate(1980, 3, 5));
    qobject_cast<CampoData*>(ffiltro->controlesdalinha(2)[1])->setData(QDate(1990, 12, 31));
    // Brazilian notation: the dot groups thousands and the comma marks decimals, so the statement
    // gets 1500.5.
    qobject_cast<CampoValor*>(ffiltro->controlesdalinha(3)[0])->setText("1.500,50");
    ffiltro->operadordalinha(3)->setCurrentText("Maior que");
    // takeItem removes NOME from the list and hands over its ownership, which addItem then takes;
    // the ORDER BY follows ordemescolhida.
    ffiltro->ordemescolhida->addItem(ffiltro->camposordem->takeItem(0));
    ffiltro->desc->setChecked(true);
    ffiltro->okClick();
    EXPECT_EQ(ffiltro->result(), QDialog::Accepted);
    // Each interval becomes a pair of >= and <=, and "Começa com" becomes a like with a trailing
    // %. The row for the kind of worker, left as it was, adds no condition.
    EXPECT_EQ(ffiltro->sqlmontado(),
              padrao +
                  " WHERE FUNEMP = #  AND FUNNOM like 'MAR%' and FUNADM >= '2026/01/01' and FUNADM <= '2026/06/30' and "
                  "FUNNCT >= '1980/03/05' and FUNNCT <= '1990/12/31' and FUNSAL > '1500.5' ORDER BY FUNNOM DESC");

    // A rebuilt field list empties the rows; "OK" then gives back the base condition only.
    clicartabela(d, "FUNCIONARIOS");
    EXPECT_EQ(ffiltro->filtro().linhas().size(), 0);
    EXPECT_EQ(ffiltro->controlesdalinha(0).size(), 0);
    ffiltro->okClick();
    EXPECT_EQ(ffiltro->sqlmontado(), padrao + " WHERE FUNEMP = # ");
}

} // namespace
