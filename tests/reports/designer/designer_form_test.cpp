// The report designer offscreen on a real database, answered through the scripted messages: a new
// design, the palette's one insertion a click, the store's save and update, the closing question, the
// preview of the chain from page 1 with the chosen month, a statement that writes, the clipboard and the
// alignments, the export's bytes.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "reports/designer/data_source_dialog.h"
#include "reports/designer/designer_form.h"
#include "reports/designer/report_opener.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Drives the designer form through its own methods and reads the outcome from the design, the
// database, the recorded messages and the last previewed document. The fixture fills a temporary
// database, opens two connections on it and sets the current establishment and month before it
// creates the form. Callbacks on the form take the place of modal dialogs, the preview window and
// the choice of a file, and answers to questions are queued before the call that asks them. The
// last test needs none of this: it sends mouse events to a page view alone.
class DesignerFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        Employer(1).insert(db);
        Establishment(1, 1).name("ACME").insert(db);
        Worker(1, 1).employer(1).name("ANA").insert(db);
        // The two months carry different amounts, so a printed value tells which month was read:
        // 1500 for November, 1600 for December.
        for (const char* mes : {"2026-11-01", "2026-12-01"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom) values (1, 1, "
                            "'%1', 1, 1, %2, 'SALARIO')")
                        .arg(mes, QString(mes) == "2026-11-01" ? "1500" : "1600"));
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'PESSOAL')");
        tdm.zco.open(db.settings());
        tdm.SQLConnection1.open(db.settings());
        ValoresAtuais& v = atual();
        v.empresaatual = 1;
        v.competenciaatual = QDate(2026, 12, 1);
        f = std::make_unique<Tfgerador>();
        // By default every dialog counts as cancelled, so none waits for a user; a test that needs
        // more puts its own function here.
        f->executardialogo = [](QDialog&) { return int(QDialog::Rejected); };
        // Keeps a copy of the document for textos() and one page count for each preview, so the
        // size of previstos tells how often a preview was really shown.
        f->mostrarpreview = [this](const ReportDocument& d) {
            previstos.push_back(d.pageCount());
            documento = d;
        };
    }
    // The form is destroyed before the connections close and dm becomes null, so it does not
    // outlive the module it works on. The current values are cleared too, as they are shared
    // beyond this fixture.
    void TearDown() override {
        f->design.relatorioalterado = false;
        f.reset();
        tdm.zco.rollback();
        tdm.zco.close();
        tdm.SQLConnection1.close();
        dm = nullptr;
        limparValoresAtuais();
    }
    QAction* acao(const QString& t) const { return f->acao(t); }
    // Chooses a palette tool by the class name stored in its action. A name that no action carries
    // changes nothing, and the next click then acts with the tool chosen before.
    void pressionar(const QString& classe) const {
        for (QAction* a : f->paleta->actions())
            if (a->data().toString() == classe) a->setChecked(true);
    }
    // Gathers the texts of one kind of band from the last preview, page after page, in the order
    // they were drawn.
    QStringList textos(BandKind band) const {
        QStringList out;
        for (int p = 0; p < documento.pageCount(); ++p)
            for (const DrawOp& op : documento.pages[size_t(p)].ops)
                if (op.kind == DrawOp::Text && op.band == band) out << documento.textOf(op, p);
        return out;
    }

    TempDatabase db;
    Tdm tdm;
    ScriptedMessages messages;
    std::unique_ptr<Tfgerador> f;
    std::vector<int> previstos;
    ReportDocument documento;
};

TEST_F(DesignerFormTest, ANewDesignAndThePaletteInsertingOneComponentAClick) {
    EXPECT_EQ(f->windowTitle(), "GERADOR DE RELATÓRIOS -  []");
    EXPECT_FALSE(acao("Visualizar")->isEnabled());
    bool fontes = false;
    f->executardialogo = [&](QDialog& d) {
        // Once seen, the data source dialog stays noted, even if another dialog follows it during
        // the same call.
        fontes = fontes || qobject_cast<TfrmDataSource*>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    f->novo();
    EXPECT_TRUE(fontes);
    EXPECT_EQ(f->windowTitle(), " GERADOR DE RELATÓRIOS - [Report1]");
    EXPECT_EQ(f->pgcMain->count(), 1);
    EXPECT_EQ(f->pgcMain->tabText(0), "Report1");
    EXPECT_TRUE(acao("Visualizar")->isEnabled());
    EXPECT_TRUE(f->selecao->isChecked());

    DesignReport& r = *f->design.pages[0];
    // The null band stands for a click outside any band. The result tells whether something was
    // inserted.
    EXPECT_FALSE(f->clicarnapagina(QPointF(10, 10), nullptr)); // the selection tool inserts nothing
    pressionar(designclass::band);
    EXPECT_TRUE(f->clicarnapagina(QPointF(10, 10), nullptr));
    ASSERT_EQ(r.bands.size(), 1u);
    EXPECT_EQ(r.bands[0].height, 45);
    EXPECT_TRUE(f->selecao->isChecked()); // pressed again after one insertion
    // The tool has to be pressed again before each click, since every insertion goes back to the
    // selection tool.
    pressionar(designclass::dataText);
    // The point is off the grid of 8 on purpose: 13 goes to 16 and 6 goes to 8, the nearest steps.
    f->clicarnapagina(QPointF(13, 6), &r.bands[0]);
    pressionar(designclass::label);
    f->clicarnapagina(QPointF(200, 6), &r.bands[0]);
    pressionar(designclass::angleLabel);
    f->clicarnapagina(QPointF(300, 6), &r.bands[0]);
    ASSERT_EQ(r.bands[0].controls.size(), 3u);
    EXPECT_EQ(r.bands[0].controls[0].element.rect.topLeft(), QPointF(16, 8)); // on the grid
    EXPECT_EQ(r.bands[0].controls[1].element.text, "Legenda");
    EXPECT_EQ(r.bands[0].controls[2].element.text, "Legenda em Ângulo");
    EXPECT_TRUE(f->design.relatorioalterado);
    EXPECT_TRUE(acao("Salvar")->isEnabled());

    // Select all, align left to the first, copy and paste through the clipboard's own format.
    f->selecionarTudo();
    EXPECT_EQ(f->visaoativa()->selecao().size(), 3);
    f->alinhar(Alinhamento::Esquerda);
    // Comparing both with the third control shows that all three share one left edge, whatever its
    // value is.
    EXPECT_EQ(r.bands[0].controls[0].element.rect.left(), r.bands[0].controls[2].element.rect.left());
    EXPECT_EQ(r.bands[0].controls[1].element.rect.left(), r.bands[0].controls[2].element.rect.left());
    f->copiar();
    f->colar();
    // Three pasted copies make six controls. The deletion below brings them back to three, so
    // exactly three must still be selected after the paste.
    EXPECT_EQ(r.bands[0].controls.size(), 6u);
    messages.answerYes();
    f->excluir();
    EXPECT_EQ(messages.texts("question"), QStringList{"Excluir Objetos Selecionados"});
    EXPECT_EQ(r.bands[0].controls.size(), 3u);

    // The property dialog of the double-clicked control; with two selected nothing opens.
    QString aberto;
    // The dialog is cancelled at once; its title is enough to tell which property dialog the
    // control's class opened.
    f->executardialogo = [&](QDialog& d) {
        aberto = d.windowTitle();
        return int(QDialog::Rejected);
    };
    f->clicarduasvezesnapagina(&r.bands[0], &r.bands[0].controls[1]);
    EXPECT_EQ(aberto, "Legenda Simples");
}

TEST_F(DesignerFormTest, SavedAsNewThenUpdatedOnlyAfterAChangeAndClosingAsksOnce) {
    f->novo();
    // Fills in and confirms only the save dialog, and cancels any other. The value returned is the
    // one salvarClick left in the dialog, so a refused save would reach the form as such. The
    // group PESSOAL is the one inserted in SetUp.
    f->executardialogo = [](QDialog& d) {
        auto* salva = qobject_cast<Tfabrerel*>(&d);
        if (!salva) return int(QDialog::Rejected);
        salva->grupo->setCurrentText("PESSOAL");
        salva->nome->setText("FICHA");
        salva->salvarClick();
        return salva->result();
    };
    f->salvar();
    EXPECT_EQ(f->nomerelatorio, "FICHA");
    EXPECT_EQ(f->windowTitle(), "GERADOR DE RELATÓRIOS - [FICHA]");
    EXPECT_FALSE(f->design.relatorioalterado);
    EXPECT_EQ(db.scalar("select count(*) from rel where relnom='FICHA'"), "1");

    // Empties the stored design behind the form's back, as a probe: had the next save written
    // anything, the length would no longer be 0.
    db.exec("update rel set relarq=null");
    f->salvar(); // no change: nothing written
    EXPECT_EQ(db.scalar("select coalesce(octet_length(relarq), 0) from rel"), "0");
    // The first answer refuses the new page and the second accepts it, so the count stays at 1 and
    // then becomes 2.
    messages.answerNo();
    f->novoRelatorioAgrupado();
    EXPECT_EQ(f->pgcMain->count(), 1);
    messages.answerYes();
    f->novoRelatorioAgrupado();
    EXPECT_EQ(f->pgcMain->count(), 2);
    EXPECT_EQ(f->windowTitle(), "GERADOR DE RELATÓRIOS - [Report2]");
    f->salvar();
    // The added page counts as a change, so this time the save fills the emptied column again.
    EXPECT_NE(db.scalar("select coalesce(octet_length(relarq), 0) from rel"), "0");

    // "Fechar Relatório" and then "Salvar": a design without pages is not stored.
    messages.clear();
    // Answers are used up in the order they were queued: this one for closing the report, the next
    // for the question about unsaved changes, which the mark set by hand brings up.
    messages.answerYes(); // Fechar Relatorio
    f->design.relatorioalterado = true;
    messages.answerNo(); // do not save the changes
    f->fecharRelatorio();
    EXPECT_EQ(f->pgcMain->count(), 0);
    f->salvar();
    // value(0) gives an empty string when no message was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(messages.texts("information").value(0).startsWith("Não Há Relatório Aberto"));

    // Closing with changes asks once.
    f->novo();
    messages.clear();
    f->design.relatorioalterado = true;
    messages.answerNo();
    f->reject();
    // Comparing the whole list, not just its first entry, is what proves that the question came
    // once.
    EXPECT_EQ(messages.texts("question"), QStringList{"Deseja salvar relatório atual ?"});
}

TEST_F(DesignerFormTest, ThePreviewPrintsTheChainFromPageOneForTheChosenMonth) {
    f->novo();
    DesignReport& first = *f->design.pages[0];
    f->design.addQuery("CALC", R"(SELECT CALEMP AS "COD. EMPRESA" , CALCOD AS "COD. CALCULO" ,CALVAL AS "VALOR"  FROM CAL  WHERE CALEMP = # AND CALMAC=:MAC )");
    // The order matters: the statements are first kept as typed, then the open design's "#"
    // becomes 1. The other way round the kept copy would already have lost its mark.
    f->setSQLOriginal();
    f->ConverteSQL();
    first.StrDataSource = "LNK_CALC";
    DesignBand& b = inserirbanda(first, designclass::band);
    DesignControl& c = inserircontrole(first, b, designclass::dataText, QPointF(0, 0));
    c.StrDataSource = "LNK_CALC";
    c.StrDataField = "VALOR";
    messages.answerYes();
    f->novoRelatorioAgrupado();
    messages.answerYes();
    f->novoRelatorioAgrupado();
    // The chain jumps from the first page to the third, so the second must not print. The
    // reference to the first page is still good after two more were added, because the design
    // holds its pages through pointers.
    first.StrNextReport = "Report3";
    DesignReport& third = *f->design.pages[2];
    DesignBand& t = inserirbanda(third, designclass::band);
    inserircontrole(third, t, designclass::label, QPointF(0, 0)).element.text = "TERCEIRA";
    // The third page is the active one before the preview, which makes the return to the first
    // page below a real change.
    EXPECT_EQ(f->pgcMain->currentIndex(), 2);

    // The list counts from 0, so 10 is November. The current month is December, so 1.500,00 in the
    // output proves that the month chosen on the form was used.
    f->mesinformado->setCurrentIndex(10); // NOVEMBRO
    f->anoinformado->setValue(2026);
    f->visualizar();
    EXPECT_EQ(f->pgcMain->currentIndex(), 0);
    ASSERT_EQ(previstos.size(), 1u);
    EXPECT_EQ(textos(BandKind::Detail), QStringList({"1.500,00", "TERCEIRA"}));
    EXPECT_EQ(f->SqlOriginal.value("CALC").count('#'), 1); // the statement as typed keeps its mark

    // Exported, the file keeps "#" and begins with the signature and the three pages.
    QTemporaryDir pasta;
    // Takes the place of the file choice: it checks the proposed name and answers with a path in a
    // temporary folder that vanishes with the test.
    f->arquivoparaexportar = [&](const QString& proposto) {
        EXPECT_EQ(proposto, "Report3");
        return pasta.filePath("cadeia.mkr2");
    };
    f->exportar();
    QFile arquivo(pasta.filePath("cadeia.mkr2"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_EQ(bytes.left(5), QByteArray::fromHex("b507000003"));
    // Reads the bytes back into a design, so the mark is checked in what a later opening would get
    // and not only in memory.
    EXPECT_TRUE(designFromBytes(bytes).queryNamed("CALC")->sql.contains("CALEMP = # AND"));
    EXPECT_FALSE(f->design.relatorioalterado);
    EXPECT_TRUE(f->design.queryNamed("CALC")->sql.contains("CALEMP = 1 AND")); // the open design works converted

    // A statement that writes fails in its read-only reading; the design stays open and the rows stay.
    f->design.addQuery("APAGA", "delete from fun");
    messages.clear();
    f->visualizar();
    EXPECT_EQ(messages.texts(), QStringList{"Erro Somente Consultas (SELECT) São Permitidas"});
    // Still one: the statement failed before any document reached the preview.
    EXPECT_EQ(previstos.size(), 1u);
    EXPECT_EQ(f->design.pages.size(), 3u);
    EXPECT_EQ(db.scalar("select count(*) from fun"), "1");
}

// Every handle of a selected control resizes it on the grid, the opposite edges staying put; a drag
// from inside moves it whole; the design takes the new rectangle and hears of the change.
TEST(DesignSurface, EveryHandleResizesAndTheOppositeEdgesStay) {
    struct Caso {
        const char* alca;
        QPointF de;      // where the handle stands, relative to the control's rectangle (fractions)
        QPointF arrasto; // how far the mouse goes
        QRectF esperado;
    };
    // The edges are at 40, 120, 16 and 40, all multiples of 8, and so are the drags, so rounding
    // to the grid does not blur the expected numbers. For the top left handle, left becomes 40 -
    // 16 = 24 and top 16 - 8 = 8 while right and bottom stay, which gives 96 by 32. Dragging the
    // left edge by 200 would pass the right one; it stops at 120 - 8 = 112, leaving a width of 8.
    const QRectF inicial(40, 16, 80, 24);
    const Caso casos[] = {
        {"superior esquerda", {0, 0}, {-16, -8}, QRectF(24, 8, 96, 32)},
        {"superior", {0.5, 0}, {0, -8}, QRectF(40, 8, 80, 32)},
        {"superior direita", {1, 0}, {16, 8}, QRectF(40, 24, 96, 16)},
        {"direita", {1, 0.5}, {16, 0}, QRectF(40, 16, 96, 24)},
        {"inferior direita", {1, 1}, {16, 8}, QRectF(40, 16, 96, 32)},
        {"inferior", {0.5, 1}, {0, -8}, QRectF(40, 16, 80, 16)},
        {"inferior esquerda", {0, 1}, {16, 8}, QRectF(56, 16, 64, 32)},
        {"esquerda", {0, 0.5}, {200, 0}, QRectF(112, 16, 8, 24)}, // never narrower than the grid
        {"dentro: move", {0.5, 0.5}, {16, 8}, QRectF(56, 24, 80, 24)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.alca);
        // Each case gets its own design and view, so no drag starts from the result of another.
        ReportDesign design;
        DesignReport& report = criarpagina(design);
        DesignBand& banda = inserirbanda(report, designclass::band);
        banda.height = 120;
        DesignControl& c = inserircontrole(report, banda, designclass::label, QPointF(0, 0));
        c.element.rect = inicial;
        VisaoDoRelatorio visao;
        int alteracoes = 0;
        visao.aoAlterar = [&] { ++alteracoes; };
        // The view gets its size and is shown before any point is mapped, because mapFromScene
        // depends on the geometry of the viewport.
        visao.resize(1000, 400);
        visao.show();
        visao.desenhar(report, {c.name});
        // The control has to be selected before the press, as the handles belong to a selected
        // control.
        ASSERT_EQ(visao.selecao().size(), 1);
        // The control's own coordinates serve as scene coordinates here, which relies on this only
        // band starting at the scene's origin. The handle "direita", for example, is at 40 + 1 *
        // 80 = 120 and 16 + 0.5 * 24 = 28.
        const QPointF noControle(inicial.left() + caso.de.x() * inicial.width(),
                                 inicial.top() + caso.de.y() * inicial.height());
        const QPoint inicio = visao.mapFromScene(noControle);
        const QPoint fim = visao.mapFromScene(noControle + caso.arrasto);
        // The events go to the viewport, which is where a scrolling view receives its mouse input.
        // The stop halfway makes it a drag of several moves.
        QTest::mousePress(visao.viewport(), Qt::LeftButton, {}, inicio);
        QTest::mouseMove(visao.viewport(), (inicio + fim) / 2);
        QTest::mouseMove(visao.viewport(), fim);
        QTest::mouseRelease(visao.viewport(), Qt::LeftButton, {}, fim);
        EXPECT_EQ(c.element.rect, caso.esperado);
        // Two moves and one release still count as a single change.
        EXPECT_EQ(alteracoes, 1);
    }
}

} // namespace
