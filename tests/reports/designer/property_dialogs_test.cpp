// The property dialogs offscreen: what each fills from its component and applies on "&OK", the bindings
// that "Nenhum" keeps and a cancelled choice leaves live, the next report and the paper lists, the
// system-information kinds, the numbers refused with nothing applied, and the picture editor.
#include "reports/designer/property_dialogs.h"
#include "tests/support/scripted_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Two queries, one blank page and a cleared changed flag: gtest builds a new fixture for each
// test, so edits to the design and recorded messages do not carry over from one test to the next.
class PropertyDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quoted aliases are what the field lists must show. FUNEMP is offered as "COD.
        // EMPRESA", space and full stop included, so cutting the SELECT list at spaces would break
        // the lists expected below.
        design.addQuery("FUNC", R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNNOM AS "NOME" ,FUNSAL AS "SALARIO"  FROM FUN WHERE FUNEMP = #)");
        design.addQuery("DEPE", R"(SELECT FDENOM AS "NOME DEP"  FROM FDE WHERE  FDEEMP =:"COD. EMPRESA" )", "LNK_FUNC");
        criarpagina(design);
        // criarpagina marks the design as changed; with the flag cleared here, a test that finds
        // it true knows that a dialog set it.
        design.relatorioalterado = false;
    }
    // The alignment is justified on purpose: no button stands for it, so it shows which dialogs
    // overwrite an alignment on OK and which leave it alone.
    static DesignControl controle(const QString& className) {
        DesignControl c;
        c.className = className;
        c.name = className + "1";
        c.element.text = "Legenda";
        c.element.alignment = Qt::AlignJustify | Qt::AlignVCenter;
        return c;
    }
    // Chooses as a user would. Qt sends activated for a user's choice but not for setCurrentIndex,
    // so the signal is emitted by hand; without it, slots on activated would not run. The ASSERT
    // returns from this helper alone, and the calling test goes on after a text that is not found.
    static void escolher(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList itens(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    ReportDesign design;
    // Collects the texts the dialogs show. The tests compare the whole list, so a second,
    // unexpected message fails as well as a wrong one.
    ScriptedMessages messages;
};

// On OK a label takes the alignment of whichever button is checked, so justified becomes left
// although no button was touched. A data text writes an alignment when a button was clicked, and
// otherwise keeps justified.
TEST_F(PropertyDialogsTest, ALabelTakesTheButtonsAlignmentAndADataTextKeepsItsOwnUnlessOneIsClicked) {
    DesignControl label = controle(designclass::label);
    {
        TfrmRLLabel d(design, label);
        EXPECT_EQ(d.windowTitle(), "Legenda Simples");
        EXPECT_TRUE(d.alinharesquerda->isChecked()); // justified: the left button
        d.legenda->setText("Nome do Funcionário");
        // The preview follows the caption while it is typed, before OK.
        EXPECT_EQ(d.visualizacao->text(), "Nome do Funcionário");
        d.transparente->setChecked(false);
        d.esquerda->setChecked(true);
        d.espessura->setValue(3);
        d.okClick();
    }
    EXPECT_EQ(label.element.text, "Nome do Funcionário");
    EXPECT_EQ(label.element.alignment, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(label.transparent);
    EXPECT_TRUE(label.borders.drawLeft);
    EXPECT_EQ(label.borders.width, 3);
    EXPECT_TRUE(design.relatorioalterado);

    DesignControl text = controle(designclass::dataText);
    {
        TfrmRLDBText d(design, text);
        // The preview of a data text does not show the control's own text, which is "Legenda"
        // here.
        EXPECT_EQ(d.visualizacao->text(), "mkr2RLDBText");
        d.okClick();
    }
    EXPECT_EQ(text.element.alignment, Qt::AlignJustify | Qt::AlignVCenter);
    {
        TfrmRLDBText d(design, text);
        // click() sends the clicked signal as a user's press does, and that is what makes the data
        // text give up its own alignment.
        d.alinhardireita->click();
        d.okClick();
    }
    EXPECT_EQ(text.element.alignment, Qt::AlignRight | Qt::AlignVCenter);

    // Cancelled: nothing changes.
    DesignControl before = label;
    {
        TfrmRLLabel d(design, label);
        d.legenda->setText("OUTRA");
        d.alinhardireita->click();
        d.reject();
    }
    EXPECT_EQ(label.element.text, before.element.text);
    EXPECT_EQ(label.element.alignment, before.element.alignment);
}

// A binding is held twice: as names (StrDataSource, StrDataField) and as what they resolve to
// (dataSource, dataField). The tests follow both halves, because a cancelled choice can leave them
// apart until a dialog opens again.
TEST_F(PropertyDialogsTest, DataBindingsAreSetByNameAndReferenceTogetherAndNenhumKeepsThem) {
    DesignControl text = controle(designclass::dataText);
    {
        TfrmRLDBText d(design, text);
        EXPECT_EQ(itens(d.origem), QStringList({"Nenhum", "LNK_FUNC", "LNK_DEPE"}));
        EXPECT_EQ(d.origem->currentText(), "Nenhum");
        // No source means no fields; the list is filled when a source is chosen, which is why the
        // helper has to emit activated.
        EXPECT_EQ(d.campo->count(), 0);
        escolher(d.origem, "LNK_FUNC");
        EXPECT_EQ(itens(d.campo), QStringList({"COD. EMPRESA", "NOME", "SALARIO"}));
        d.campo->setCurrentText("NOME");
        d.okClick();
    }
    EXPECT_EQ(text.StrDataSource, "LNK_FUNC");
    EXPECT_EQ(text.StrDataField, "NOME");
    EXPECT_EQ(text.dataSource, design.dataSourceNamed("LNK_FUNC"));
    EXPECT_EQ(text.dataField, "NOME");

    {
        TfrmRLDBText d(design, text);
        EXPECT_EQ(d.origem->currentText(), "LNK_FUNC");
        EXPECT_EQ(d.campo->currentText(), "NOME");
        // Choosing "Nenhum" and confirming does not unbind: both the name and the reference stay
        // on LNK_FUNC.
        escolher(d.origem, "Nenhum");
        d.okClick();
    }
    EXPECT_EQ(text.StrDataSource, "LNK_FUNC");
    EXPECT_EQ(text.dataSource, design.dataSourceNamed("LNK_FUNC"));

    // Another source chosen and the dialog cancelled: bound to it, its names unchanged; opened again,
    // bound back by the names.
    {
        TfrmRLDBText d(design, text);
        escolher(d.origem, "LNK_DEPE");
        d.reject();
    }
    EXPECT_EQ(text.dataSource, design.dataSourceNamed("LNK_DEPE"));
    EXPECT_EQ(text.StrDataSource, "LNK_FUNC");
    {
        // Constructing the dialog is what binds again: no widget is touched, and the name LNK_FUNC
        // wins over the live LNK_DEPE reference.
        TfrmRLDBText d(design, text);
        EXPECT_EQ(text.dataSource, design.dataSourceNamed("LNK_FUNC"));
    }

    // A name that no source has any more: unbound, "Nenhum" shown and no fields.
    text.StrDataSource = "LNK_SUMIDA";
    // The control still points at LNK_FUNC from the dialog before, so the null below shows that
    // the constructor drops a reference whose name no longer resolves.
    TfrmRLDBText d(design, text);
    EXPECT_EQ(text.dataSource, nullptr);
    EXPECT_EQ(d.origem->currentText(), "Nenhum");
    EXPECT_EQ(d.campo->count(), 0);
}

TEST_F(PropertyDialogsTest, TheReportOffersTheOtherPagesAsNextReportAndStoresA4ForAnyOtherPaper) {
    DesignReport& one = *design.pages[0];
    {
        TfrmRLReport d(design, one);
        EXPECT_EQ(d.windowTitle(), "Propriedades do Relatório");
        // A report cannot be chained to itself from this list, so a design of one page offers
        // nothing but "Nenhum".
        EXPECT_EQ(itens(d.proximo), QStringList{"Nenhum"});
        EXPECT_EQ(d.papel->currentText(), "A4 210 x 297 mm");
        // The dialog offers the whole of listarpapeis, more than a hundred entries, although OK
        // stores A4 for those outside the range it knows.
        EXPECT_EQ(d.papel->count(), listarpapeis().size());
        EXPECT_GT(d.papel->count(), 100);
    }
    // SetUp made the first page, so eleven more give Report1 to Report12.
    for (int i = 1; i < 12; ++i)
        criarpagina(design);
    DesignReport& third = *design.pages[2];
    third.paperSize = QPageSize::Letter;
    // criarpagina leaves the last page active, and the list of next reports leaves out the active
    // page. Without this step Report12 would be left out instead of Report3.
    ativarpagina(design, third);
    {
        TfrmRLReport d(design, third);
        EXPECT_EQ(d.proximo->count(), 12); // "Nenhum" and the eleven other pages
        EXPECT_EQ(d.proximo->findText("Report3"), -1);
        // Letter has no description of its own and is shown as A4.
        EXPECT_EQ(d.papel->currentText(), "A4 210 x 297 mm");
        d.proximo->setCurrentText("Report12");
        d.papel->setCurrentText(indiceparapapel(QPageSize::A3));
        d.orientacao->setCurrentText("Paisagem");
        d.origem->setCurrentText("LNK_FUNC");
        d.titulo->setText("FICHA");
        d.primeirapagina->setValue(5);
        d.okClick();
    }
    EXPECT_EQ(third.StrNextReport, "Report12");
    // Names count from one and the vector from zero: Report12 is pages[11].
    EXPECT_EQ(third.nextReport, design.pages[11].get());
    EXPECT_EQ(third.paperSize, QPageSize::A3);
    EXPECT_TRUE(third.landscape);
    EXPECT_EQ(third.StrDataSource, "LNK_FUNC");
    EXPECT_EQ(third.dataSource, design.dataSourceNamed("LNK_FUNC"));
    EXPECT_EQ(third.title, "FICHA");
    EXPECT_EQ(third.firstPageNumber, 5);
    {
        TfrmRLReport d(design, third);
        d.proximo->setCurrentText("Nenhum");
        // Picks the entry that follows B2 in the list, whichever paper it is. The report was A3
        // until now, so the A4 found below was written by this OK.
        d.papel->setCurrentText(listarpapeis().value(listarpapeis().indexOf(indiceparapapel(QPageSize::B2)) + 1));
        d.okClick();
    }
    EXPECT_EQ(third.StrNextReport, "Report12"); // "Nenhum" keeps the chain
    EXPECT_EQ(third.paperSize, QPageSize::A4);  // a paper beyond A0 to B2
}

// One test for four dialogs: a band's kind and page break, a group's field taken from the page's
// source, a sub-detail bound by name, and a grid whose numbers are checked before anything is
// written.
TEST_F(PropertyDialogsTest, BandsGroupsSubDetailsAndGridsApplyTheirOwnSettings) {
    DesignBand band;
    band.className = designclass::band;
    band.kind = BandKind::Detail;
    {
        TfrmRLBand d(design, band);
        EXPECT_EQ(d.tipo->currentText(), "Detalhe - Repetição de Dados");
        EXPECT_EQ(d.quebrar->currentText(), "Não");
        d.tipo->setCurrentText("Título");
        d.quebrar->setCurrentText("Sim");
        // The gradient box is read by position: index 2 is Vertical.
        d.degrade->setCurrentIndex(2);
        d.okClick();
    }
    EXPECT_EQ(band.kind, BandKind::Title);
    EXPECT_TRUE(band.pageBreakBefore);
    EXPECT_EQ(band.background.direction, DirecaoDoDegrade::Vertical);

    // The group has no source of its own; its field list comes from the page's, so this must be
    // set before the dialog is built.
    design.pages[0]->dataSource = design.dataSourceNamed("LNK_FUNC");
    DesignBand group;
    group.className = designclass::group;
    auto dialog = dialogodepropriedades(design, *design.pages[0], &group, nullptr);
    // The factory chooses the dialog by the component's class name and the cast proves the choice.
    // The returned pointer owns the dialog, so g is valid while it lives.
    auto* g = dynamic_cast<TfrmRLGroup*>(dialog.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(itens(g->fontededados), QStringList({"COD. EMPRESA", "NOME", "SALARIO"}));
    // With no field stored, nothing is selected, not even the first entry.
    EXPECT_EQ(g->fontededados->currentIndex(), -1);
    EXPECT_EQ(g->superior->text(), "Topo");
    ASSERT_NE(g->formuladedados, nullptr);
    EXPECT_EQ(g->formuladedados->text(), "");
    g->formuladedados->setText("SOMA(SALARIO)"); // offered, never read
    g->fontededados->setCurrentText("NOME");
    g->granulometria->setValue(40);
    g->okClick();
    EXPECT_EQ(group.StrDataField, "NOME");
    EXPECT_EQ(group.dataFields, "NOME");
    EXPECT_EQ(group.background.granularity, 40);
    // The field's name is stored on the group, but the source it came from is not copied to it.
    EXPECT_EQ(group.StrDataSource, "");

    DesignBand sub;
    sub.className = designclass::subDetail;
    sub.StrDataSource = "LNK_DEPE";
    {
        TfrmRLSubDetail d(design, sub);
        // Only the name was set above; the constructor resolved it.
        EXPECT_EQ(sub.dataSource, design.dataSourceNamed("LNK_DEPE"));
        EXPECT_EQ(d.fontededados->currentText(), "LNK_DEPE");
        d.fontededados->setCurrentText("Nenhum");
        d.okClick();
    }
    EXPECT_EQ(sub.StrDataSource, "LNK_DEPE");

    DesignBand grid;
    grid.className = designclass::detailGrid;
    TfrmRLDetailGrid d(design, grid);
    EXPECT_EQ(d.espaco->text(), "0");
    d.colunas->setValue(3);
    // The decimal comma is accepted: "2,5" is applied below as 2.5.
    d.espaco->setText("2,5");
    // One bad entry after two good ones. The columns and the spacing must not be applied either,
    // so the dialog has to check its numbers before it writes the first value.
    d.largura->setText("abc");
    d.esquerda->setChecked(true);
    design.relatorioalterado = false;
    d.okClick();
    EXPECT_EQ(messages.texts(), QStringList{"Valor Incorreto em Largura da Coluna"});
    EXPECT_EQ(grid.colCount, 1); // nothing applied
    EXPECT_EQ(grid.colSpacing, 0);
    EXPECT_FALSE(grid.borders.drawLeft);
    EXPECT_FALSE(design.relatorioalterado);
    // The same dialog is still usable after the refusal and keeps its other entries: 3 columns and
    // "2,5" were not typed again, yet both are applied with the corrected width.
    d.largura->setText("120");
    d.organizacao->setCurrentText("goInRows");
    d.okClick();
    EXPECT_EQ(grid.colCount, 3);
    EXPECT_EQ(grid.colSpacing, 2.5);
    EXPECT_EQ(grid.colWidth, 120);
    EXPECT_TRUE(grid.inRows);
    EXPECT_TRUE(grid.borders.drawLeft);
}

TEST_F(PropertyDialogsTest, SystemInfoKindsComputedFieldsAndAnAngleThatIsNoNumber) {
    DesignControl info = controle(designclass::systemInfo);
    info.element.info = SystemInfoKind::Date;
    {
        TfrmRLSystemInfo d(design, info);
        EXPECT_EQ(d.informacao->count(), 10);
        EXPECT_EQ(d.informacao->currentText(), "Data");
        // Choosing a kind replaces the caption "Legenda" and the preview at once; OK then stores
        // the kind and the new text together.
        escolher(d.informacao, "Paginação (Ex.: Pag 1 de 10)");
        EXPECT_EQ(d.legenda->text(), "Pag # de #");
        EXPECT_EQ(d.visualizacao->text(), "Pag # de #");
        d.okClick();
    }
    EXPECT_EQ(info.element.info, SystemInfoKind::PageOfPages);
    EXPECT_EQ(info.element.text, "Pag # de #");

    DesignControl result = controle(designclass::dataResult);
    {
        TfrmRLDBResult d(design, result);
        EXPECT_EQ(d.windowTitle(), "Expressão Calculada");
        EXPECT_EQ(d.operacao->currentIndex(), -1); // none of the four
        d.operacao->setCurrentText("MÉDIA");
        d.legenda->setText("Média: ");
        escolher(d.origem, "LNK_FUNC");
        d.campo->setCurrentText("SALARIO");
        d.okClick();
    }
    EXPECT_EQ(result.element.aggregate, Aggregate::Average);
    // The caption is written to two places, StrDataFormula and the element's text, which must
    // agree.
    EXPECT_EQ(result.StrDataFormula, "Média: ");
    EXPECT_EQ(result.element.text, "Média: ");
    EXPECT_EQ(result.element.column, "SALARIO");

    DesignControl angled = controle(designclass::angleLabel);
    angled.angle = 45;
    TfrmRLAngleLabel d(design, angled);
    EXPECT_EQ(d.angulo->text(), "45");
    d.legenda->setText("NOVA");
    d.bordaangulo->setChecked(true);
    // Two commas are not a number even where a single comma is the decimal sign, as "22,5" below
    // shows. The caption and the borders set before it are held back too.
    d.angulo->setText("1,2,3");
    d.okClick();
    EXPECT_EQ(messages.texts(), QStringList{"Valor Incorreto em Ângulo"});
    EXPECT_EQ(angled.element.text, "Legenda"); // nothing applied
    EXPECT_FALSE(angled.angleBorders);
    EXPECT_EQ(angled.angle, 45);
    d.angulo->setText("22,5");
    d.okClick();
    EXPECT_EQ(angled.angle, 22.5);
    EXPECT_EQ(angled.element.text, "NOVA");
    EXPECT_TRUE(angled.angleBorders);
}

// Save and clear follow the picture: off when the editor opens, on after a load, off again after a
// clear. The second half drives the editor from an image dialog.
TEST_F(PropertyDialogsTest, ThePictureEditorEnablesSaveAndClearOnlyWithAPicture) {
    TPictureEditorDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Localizar Imagem");
    EXPECT_TRUE(dlg.imagem().isNull());
    EXPECT_FALSE(dlg.salvar->isEnabled());
    EXPECT_FALSE(dlg.limpar->isEnabled());
    // The empty panel reads "Nenhuma": its painting leaves ink in the middle of the panel.
    const QImage vazio = dlg.painel->grab().toImage();
    // Looks along one row of pixels at half height. Lightness runs from 0 to 255, so a value under
    // 128 is dark ink on a light panel; one such pixel is enough.
    bool tinta = false;
    for (int x = 0; x < vazio.width(); ++x)
        tinta = tinta || vazio.pixelColor(x, vazio.height() / 2).lightness() < 128;
    EXPECT_TRUE(tinta);

    QTemporaryDir pasta;
    QImage vermelha(30, 20, QImage::Format_ARGB32);
    // A QImage built from a size has undefined pixels until it is filled.
    vermelha.fill(Qt::red);
    ASSERT_TRUE(vermelha.save(pasta.filePath("v.png")));
    // Answers in place of the file chooser, which would otherwise wait for a user.
    dlg.arquivoparacarregar = [&] { return pasta.filePath("v.png"); };
    EXPECT_TRUE(dlg.carregarClick());
    EXPECT_EQ(dlg.imagem().size(), QSize(30, 20));
    EXPECT_TRUE(dlg.salvar->isEnabled());
    dlg.limparClick();
    EXPECT_FALSE(dlg.limpar->isEnabled());

    // An image control takes the picture the editor confirms, and keeps its own when it is cancelled.
    DesignControl image = controle(designclass::image);
    TfrmRLImage d(design, image);
    // The callback gets the editor when it is shown and plays the user: it sets the red picture
    // and confirms.
    d.editordeimagem.aoMostrar = [&](TPictureEditorDlg& e) {
        e.setImagem(vermelha);
        e.accept();
    };
    d.imagem->aoClicarDuasVezes();
    // Clears the picture inside the editor and then cancels. The 30 x 20 size found after OK
    // proves that the clearing stayed in the editor.
    d.editordeimagem.aoMostrar = [&](TPictureEditorDlg& e) {
        e.limparClick();
        e.reject();
    };
    d.imagem->aoClicarDuasVezes();
    d.ajustar->setChecked(true);
    d.okClick();
    EXPECT_EQ(image.element.image.size(), QSize(30, 20));
    EXPECT_TRUE(image.stretchPicture);
}

} // namespace
