/*
 * Checks behaviour shared by the dialogs built on ModalForm, with real windows and simulated keys.
 * A table describes each form by how to make it, its caption, its home field and its global
 * pointer; one test walks that table through creation, display, Esc and destruction. A second test
 * covers Enter in two of the boxes. The fixture gives both a temporary database, a data module and
 * known current values. A new modal form joins the first test by gaining a row in the table.
 */
#include "files/statutory/responsible_form.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/mail/send_mail_options.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/tools/audit_viewer.h"
#include "frame/tools/calculation_sequence_form.h"
#include "frame/tools/menu_options.h"
#include "frame/tools/worker_search.h"
#include "frame/users/authorization_boxes.h"
#include "registries/payitems/esocial_nature_search.h"
#include "registries/tables/fpas_picker.h"
#include "reports/employers/establishments_report.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One form built on the modal form base: how it is made, its caption, the field Esc closes it from
// and its global pointer (none for the boxes that have none).
struct FormaModal {
    // Goes into the trace of the loop, so a failed check tells which form it belongs to.
    const char* nome;
    std::function<ModalForm*()> criar;
    QString legenda;
    // The field that has the focus when Esc is pressed; none: the key goes to the form itself.
    std::function<QWidget*(ModalForm*)> casa;
    // Gives the pointer's value at the moment of the call; an empty function skips both pointer
    // checks.
    std::function<const void*()> global;
};

// Captures the pointer variable by reference, so each call sees its present value: null, then the
// form, then null again. A captured copy would stay at its first value. The conversion to const
// void* lets forms of different classes share one table.
template <class F> std::function<const void*()> ponteiro(F*& global) {
    return [&global] { return static_cast<const void*>(global); };
}

// Built on the first call and then reused. The rows hold functions, so no form exists until criar
// is called. The casts rely on a row's casa receiving the form made by its own criar. Captions are
// compared exactly, including their leading spaces.
const std::vector<FormaModal>& formas() {
    static const std::vector<FormaModal> lista = {
        {"Tfselemp", [] { return new Tfselemp; },
         "   SELECIONAR EMPREGADORES - ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfselemp*>(f)->grid2; }, ponteiro(fselemp)},
        {"Tfempcalc", [] { return new Tfempcalc; }, "  SELECIONAR EMPRESA",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfempcalc*>(f)->RxDBGrid3; }, ponteiro(fempcalc)},
        {"Tfpesqfun", [] { return new Tfpesqfun; }, "  PESQUISAR FUNCIONÁRIOS",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfpesqfun*>(f)->nomedofuncionario; },
         ponteiro(fpesqfun)},
        {"Tfcadscm", [] { return new Tfcadscm; }, "  SEQUENCIA DE CÁLCULO",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfcadscm*>(f)->RxDBGrid1; }, ponteiro(fcadscm)},
        {"Tfmenucor", [] { return new Tfmenucor; }, "   OPÇÕES DE CORES E MENÚS DE ACESSO",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfmenucor*>(f)->itens[0]; }, ponteiro(fmenucor)},
        {"Taboutbox", [] { return new Taboutbox; }, "Sôbre o Programa", nullptr, ponteiro(aboutbox)},
        {"Tfauditar", [] { return new Tfauditar; }, "  AUDITORIA",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfauditar*>(f)->inicio; }, ponteiro(fauditar)},
        {"Tfsenhaut", [] { return new Tfsenhaut; }, "   SENHA DE AUTORIZAÇÃO",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfsenhaut*>(f)->usuario; }, ponteiro(fsenhaut)},
        {"Tftelaaut", [] { return new Tftelaaut; }, "   AUTORIZAÇÃO PARA EXCLUSÃO",
         [](ModalForm* f) -> QWidget* { return static_cast<Tftelaaut*>(f)->senha; }, nullptr},
        {"TFormSendMailOptions",
         [] {
             // The constructor needs a report to send; a name with the other fields empty is
             // enough for showing and closing the box.
             return new TFormSendMailOptions(MailableReport{"FOLHA", {}, {}, {}});
         },
         "Enviar relatório via E-mail",
         [](ModalForm* f) -> QWidget* { return static_cast<TFormSendMailOptions*>(f)->EditDestinatarios; },
         nullptr},
        {"ReportPreview", [] { return new ReportPreview(ReportDocument()); }, "  CONSULTA IMPRESSÃO",
         [](ModalForm* f) -> QWidget* { return f->findChild<QLineEdit*>(); }, nullptr},
        {"FindDialog", [] { return new FindDialog; }, "Localizar",
         [](ModalForm* f) -> QWidget* { return static_cast<FindDialog*>(f)->texto; }, nullptr},
        {"Tfpesqeso", [] { return new Tfpesqeso; }, "   PESQUISA NATUREZA DA RUBRICA (ESOCIAL) ",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfpesqeso*>(f)->rxdbgrid1; }, ponteiro(fpesqeso)},
        {"Tfdsceso", [] { return new Tfdsceso; }, "   DESCRIÇÃO COMPLETA DA RUBRICA   ()",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfdsceso*>(f)->descricao; }, ponteiro(fdsceso)},
        {"Tfpesqfpas", [] { return new Tfpesqfpas; }, "  PESQUISA CEP",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfpesqfpas*>(f)->grid; }, ponteiro(fpesqfpas)},
        {"Tfcadresp", [] { return new Tfcadresp; }, "  RESPONSÁVEL ÚNICO",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfcadresp*>(f)->empras; }, ponteiro(fcadresp)},
        {"Tfrelgem", [] { return new Tfrelgem; }, "   CADASTRO DE EMPRESAS POR CAMPOS SELECIONADOS",
         [](ModalForm* f) -> QWidget* { return static_cast<Tfrelgem*>(f)->tipoimpressao; },
         ponteiro(frelgem)},
    };
    return lista;
}

struct ModalFormsTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;
    void SetUp() override {
        // The global dm is set before anything is opened, since the forms reach the database
        // through it.
        dm = &tdm;
        dm->zco.open(db.settings());
        // The current values are global and outlast a test. They are cleared first and then filled
        // in; the other order would wipe what was just set.
        limparValoresAtuais();
        atual().titulosistema = "REMVARA";
        atual().usuarioatual = 1;
        atual().competenciaatual = QDate(2024, 5, 1);
    }
    void TearDown() override {
        // Open work is rolled back while the connection is still reachable through dm. The pointer
        // is then cleared, because tdm dies with the fixture and dm would be left pointing at it.
        dm->zco.rollback();
        dm = nullptr;
    }
};

// Each form shows its own caption and nothing after it, to the window system too; Esc from its home
// field closes it; and its global pointer names it while it lives and is cleared when it goes.
TEST_F(ModalFormsTest, CaptionEscAndGlobalPointerOfEveryForm) {
    for (const FormaModal& c : formas()) {
        SCOPED_TRACE(c.nome);
        // The unique_ptr owns the form, so it is also deleted when an ASSERT leaves the test
        // early.
        std::unique_ptr<ModalForm> f(c.criar());
        if (c.global) {
            EXPECT_EQ(c.global(), f.get());
        }
        f->show();
        // A widget only reports focus inside the active window, so the form is activated, and the
        // events are processed, before any focus is checked.
        QApplication::setActiveWindow(f.get());
        QApplication::processEvents();
        EXPECT_EQ(f->windowTitle(), c.legenda);
        // The native window exists only once the form has been shown. The ASSERT stops here on
        // null, since the next line goes through that pointer.
        ASSERT_NE(f->windowHandle(), nullptr);
        EXPECT_EQ(f->windowHandle()->title(), c.legenda);

        // Taboutbox has no home field: casa stays null, the focus check is skipped and Esc goes to
        // the form itself.
        QWidget* casa = c.casa ? c.casa(f.get()) : nullptr;
        if (casa) {
            casa->setFocus();
            QApplication::processEvents();
            EXPECT_TRUE(casa->hasFocus());
        }
        // Confirms the form is still open just before the key, so that the later check proves Esc
        // closed it.
        ASSERT_TRUE(f->isVisible());
        QTest::keyClick(casa ? casa : f.get(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(f->isVisible());

        // Esc only hides the form as far as this test is concerned. It is destroyed here,
        // explicitly, because the pointer must be checked after the destructor and before the next
        // row.
        f.reset();
        if (c.global) {
            EXPECT_EQ(c.global(), nullptr);
        }
    }
    // Looks at the messages gathered over the whole loop, so an error shown by any of the forms
    // fails the test, with the texts as the explanation.
    EXPECT_TRUE(msgs.texts("error").isEmpty()) << msgs.texts("error").join("\n").toStdString();
}

// The boxes keep Enter: in their field it presses the default button instead of moving on.
TEST_F(ModalFormsTest, EnterInABoxPressesItsDefaultButton) {
    {
        FindDialog f;
        // Counts the signals, so that a search started twice by one key press would fail as surely
        // as none.
        int procuras = 0;
        QObject::connect(&f, &FindDialog::findNext, [&procuras] { ++procuras; });
        f.show();
        QApplication::setActiveWindow(&f);
        f.texto->setFocus();
        QTest::keyClicks(f.texto, "ALFA");
        QTest::keyClick(f.texto, Qt::Key_Return);
        EXPECT_EQ(procuras, 1);
        // Focus still in the field shows that Enter did not also move on to the next one.
        EXPECT_TRUE(f.texto->hasFocus());
    }
    {
        TFormSendMailOptions f(MailableReport{"FOLHA", {}, {}, {}});
        f.show();
        QApplication::setActiveWindow(&f);
        f.EditDestinatarios->setFocus();
        // Nothing is typed first: with the recipients left blank, Enter must still close the box,
        // and with Accepted, which tells the default button from a cancel.
        QTest::keyClick(f.EditDestinatarios, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
}

} // namespace
