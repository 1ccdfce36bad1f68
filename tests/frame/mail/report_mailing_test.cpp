/*
 * Sends a fake report through mailReport() and checks both ways out: SMTP to a local server, or a
 * replaced runner in place of the desktop mail program. writeIni() supplies the SMTP settings,
 * request() picks the way through openMessage, and report and messages keep the exported path and
 * the dialogs for later checks. After SMTP the exported file is gone once mailReport() returns;
 * after a successful hand-over it stays until discardHandedOverAttachments(). Helper classes put
 * back the process-wide runner and current folder. The other tests cover argument lists, error
 * texts, the self-printing layout and the options form.
 */
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/mail/desktop_mail.h"
#include "frame/mail/self_printing_file.h"
#include "frame/mail/send_mail.h"
#include "frame/mail/send_mail_options.h"
#include "tests/support/local_smtp_server.h"
#include "tests/support/mime_reader.h"
#include "tests/support/scripted_messages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 3016 bytes in all (9 + 3000 + 7). The 0xAB filler is outside ASCII, so the attachment matches
// only if its transfer encoding is undone byte for byte.
const QByteArray pdfBytes = QByteArray("%PDF-1.4\n") + QByteArray(3000, '\xAB') + "\n%%EOF\n";

// A report whose exporter writes known bytes and remembers where, and whether the folder was private.
struct FakeReport {
    // Stays empty until exportPages runs, which tells "never exported" from "exported and
    // removed".
    QString exportedTo;
    bool folderPrivate = false;
    bool existedDuringSend = false;

    // The exportPages lambda captures this, so the FakeReport must outlive the returned
    // MailableReport.
    MailableReport mailable() {
        MailableReport r;
        r.title = "RELATORIO";
        r.hasFilter = [](ReportFileFormat) { return true; };
        r.exportPages = [this](ReportFileFormat, const QString& path) {
            exportedTo = path;
            // Read during the export, because after an SMTP send the folder no longer exists.
            const auto perms = QFileInfo(QFileInfo(path).absolutePath()).permissions();
            // True only when none of the six group and other bits is set: mode 0700 passes, 0750
            // does not.
            folderPrivate = (perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)) == 0;
            QFile f(path);
            // A failed ASSERT_TRUE leaves only this lambda; the test goes on with the failure
            // recorded.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(pdfBytes);
        };
        r.pageStream = [] { return QByteArray("PAGES"); };
        return r;
    }
};

class ReportMailing : public ::testing::Test {
protected:
    void SetUp() override {
        // The current values are process-wide, so whatever an earlier test left there is cleared
        // first.
        limparValoresAtuais();
        ASSERT_TRUE(dir.isValid());
        iniFile = dir.filePath("remvo7400demo.ini");
    }
    void writeIni(int port, const QString& extra = {}) {
        IniDocument ini(iniFile);
        ini.setValue("smtp", "Host", "127.0.0.1");
        ini.setValue("smtp", "Port", QString::number(port));
        ini.setValue("smtp", "TLS", "nao");
        ini.setValue("smtp", "Sender", "folha@empresa.com.br");
        // Splits at the first '=' only: "User=folha" gives the key User and the value folha, and a
        // value may itself contain '='.
        if (!extra.isEmpty()) ini.setValue("smtp", extra.section('=', 0, 0), extra.section('=', 1));
        ini.save();
    }
    ReportMailRequest request(const QString& recipients, bool openMessage = false) {
        return {"RELATORIO", recipients, ReportFileFormat::Pdf, openMessage, iniFile};
    }

    QTemporaryDir dir;
    QString iniFile;
    ScriptedMessages messages;
    FakeReport report;
};

TEST_F(ReportMailing, SmtpDeliversTheMessageWithItsAttachmentAndRemovesTheFile) {
    LocalSmtpServer server;
    // Without a listening port the rest would only test a failed connection, so the test stops
    // here.
    ASSERT_GT(server.port(), 0);
    writeIni(server.port());

    // One recipient of each kind; the lower-case "bcc:" after a blank has to be understood like
    // "CC:".
    EXPECT_TRUE(mailReport(report.mailable(), request("ana@a.com;CC:beto@b.com; bcc:caio@c.com")));
    server.finish();

    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(QFileInfo(report.exportedTo).fileName(), "RELATORIO.pdf");
    EXPECT_TRUE(report.folderPrivate);
    EXPECT_FALSE(QFile::exists(report.exportedTo));
    // The private folder made for the export has to go too, not just the file in it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(report.exportedTo).absolutePath()));

    EXPECT_EQ(server.mailFrom, "folha@empresa.com.br");
    EXPECT_EQ(server.recipients, (QStringList{"ana@a.com", "beto@b.com", "caio@c.com"}));
    const MimeReader mime(server.data);
    EXPECT_EQ(mime.header("Subject"), "RELATORIO");
    EXPECT_EQ(mime.header("To"), "ana@a.com");
    EXPECT_EQ(mime.header("Cc"), "beto@b.com");
    // The blind copy is in the envelope recipients above but must not appear anywhere in the
    // transmitted message.
    EXPECT_FALSE(server.data.contains("caio@c.com"));
    // ASSERT, because parts[1] is indexed next.
    ASSERT_EQ(mime.parts.size(), 2);
    EXPECT_EQ(mime.parts[1].header("Content-Disposition"), "attachment; filename=\"RELATORIO.pdf\"");
    EXPECT_EQ(mime.parts[1].decodedBody(), pdfBytes);
}

TEST_F(ReportMailing, RefusedSendIsToldToTheUserAndTheFileIsRemoved) {
    LocalSmtpServer server("550 5.7.1 Relaying denied");
    writeIni(server.port());

    EXPECT_FALSE(mailReport(report.mailable(), request("ana@a.com")));
    server.finish();

    EXPECT_EQ(messages.texts("information"),
              QStringList{"Não foi possível enviar o relatório por e-mail.\n"
                          "O servidor de e-mail recusou a mensagem: 550 5.7.1 Relaying denied"});
    EXPECT_EQ(messages.shown().value(0).title, atual().titulosistema);
    EXPECT_TRUE(server.data.isEmpty());
    // Shows that an export took place; with an empty path the next check would pass without
    // proving a removal.
    EXPECT_FALSE(report.exportedTo.isEmpty());
    EXPECT_FALSE(QFile::exists(report.exportedTo));
}

TEST_F(ReportMailing, ServerFailuresBeforeAnySend) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString recipients;
        QString expectedPart;
    };
    // No server runs in this test: each case has to end in its own message about the settings or
    // the recipients.
    const std::vector<Case> cases = {
        {"no server configured", [] {}, "ana@a.com", "informe-o na seção [smtp]"},
        {"invalid recipient", [this] { writeIni(25); }, "ana@a.com;beto", "Destinatário inválido: beto"},
        {"no recipient", [this] { writeIni(25); }, " ; ", "Informe ao menos um destinatário."},
        {"password without TLS",
         [this] {
             writeIni(25, "User=folha");
             // Opens the file again after writeIni() has saved it, since extra has room for one
             // key and User already took it.
             IniDocument ini(iniFile);
             ini.setValue("smtp", "Password", "segredo123");
             ini.save();
         },
         "ana@a.com", "só é enviada por conexão segura"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without an ini file, so settings written by the previous one cannot
        // decide its result.
        QFile::remove(iniFile);
        c.prepare();
        messages.clear();
        EXPECT_FALSE(mailReport(report.mailable(), request(c.recipients)));
        // ASSERT, because first() needs a list that is not empty.
        ASSERT_EQ(messages.texts("information").size(), 1);
        const QString shown = messages.texts("information").first();
        EXPECT_TRUE(shown.contains(c.expectedPart)) << shown.toStdString();
        EXPECT_FALSE(shown.contains("segredo123"));
        EXPECT_FALSE(QFile::exists(report.exportedTo));
    }
}

TEST(DesktopMail, ArgumentListForXdgEmail) {
    // A prefix covers just its own entry: dora, after the BCC entry, is a plain recipient again
    // and ends up beside ana.
    const MailRecipients r = parseRecipients("ana@a.com;CC:beto@b.com;BCC:caio@c.com;dora@d.com");
    EXPECT_EQ(desktopMailArguments("FOLHA -- 11/2018", {}, r, {"/tmp/x/FOLHA.pdf"}),
              (QStringList{"--utf8", "--subject", "FOLHA -- 11/2018", "--cc", "beto@b.com", "--bcc",
                           "caio@c.com", "--attach", "/tmp/x/FOLHA.pdf", "ana@a.com", "dora@d.com"}));
    // An empty body, no recipients and no attachments leave out their options altogether.
    EXPECT_EQ(desktopMailArguments("R", "corpo", MailRecipients{}, {}),
              (QStringList{"--utf8", "--subject", "R", "--body", "corpo"}));
}

// Swaps the process-wide mail runner for the length of a scope. The destructor puts the former one
// back, also when an ASSERT leaves the test early.
class DesktopRunner {
public:
    explicit DesktopRunner(std::function<int(const QStringList&)> runner)
        : previous_(setDesktopMailRunner(std::move(runner))) {}
    ~DesktopRunner() { setDesktopMailRunner(previous_); }

private:
    DesktopMailRunner previous_;
};

TEST_F(ReportMailing, OpeningTheMessageHandsItToTheDesktopMailProgram) {
    QStringList given;
    bool attachmentThere = false;
    DesktopRunner runner([&](const QStringList& args) {
        given = args;
        // Measured inside the runner, at the moment of hand-over. Without "--attach", indexOf
        // gives -1 and the path becomes args[0], "--utf8", whose size is not 3016.
        attachmentThere = QFile(args.value(args.indexOf("--attach") + 1)).size() == pdfBytes.size();
        return 0;
    });

    // No ini file is written here: with openMessage true the send has to work without SMTP
    // settings.
    EXPECT_TRUE(mailReport(report.mailable(), request("ana@a.com;CC:beto@b.com", true)));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(given, (QStringList{"--utf8", "--subject", "RELATORIO", "--cc", "beto@b.com", "--attach",
                                  report.exportedTo, "ana@a.com"}));
    EXPECT_TRUE(attachmentThere);
    // The user sends from the mail program later: the file stays until the program ends.
    EXPECT_TRUE(QFile::exists(report.exportedTo));
    discardHandedOverAttachments();
    EXPECT_FALSE(QFile::exists(report.exportedTo));
}

TEST_F(ReportMailing, MissingDesktopMailProgramIsToldAndTheFileRemoved) {
    // Exit code 3 has to lead to the "no mail program" text, and the file goes at once because
    // nobody took it over.
    DesktopRunner runner([](const QStringList&) { return 3; });
    EXPECT_FALSE(mailReport(report.mailable(), request("ana@a.com", true)));
    EXPECT_EQ(messages.texts("information"),
              QStringList{"Não foi possível enviar o relatório por e-mail.\n"
                          "Nenhum programa de e-mail foi encontrado neste computador (xdg-email)."});
    EXPECT_FALSE(QFile::exists(report.exportedTo));
}

TEST(SendMail, ErrorDescriptions) {
    EXPECT_EQ(TSendMail::MAPIErrorDescription(2), "General MAPI failure");
    EXPECT_EQ(TSendMail::MAPIErrorDescription(18), "Text too large.");
    EXPECT_EQ(TSendMail::MAPIErrorDescription(26), "Not supported");
    // A code without a text of its own is reported by its number.
    EXPECT_EQ(TSendMail::MAPIErrorDescription(7), "Unknown Error Code: 7");
}

TEST(SelfPrintingFile, ViewerPagesAndTrailer) {
    const QByteArray viewer(70000, 'V');
    const QByteArray file = selfPrintingFile(viewer, "PAGINAS");
    ASSERT_EQ(file.size(), 70000 + 7 + 15);
    EXPECT_TRUE(file.startsWith(viewer));
    EXPECT_EQ(file.mid(70000, 7), "PAGINAS");
    // The last four bytes are the viewer's length, low byte first: 0x00011170 = 70000, which is
    // where the pages start. The explicit 15 is needed because the literal contains zero bytes.
    EXPECT_EQ(file.right(15), QByteArray("@\0S\0E\0L\0F\0\0\x70\x11\x01\x00", 15));
}

TEST(FormatChoices, EnabledAndCheckedFormats) {
    using F = ReportFileFormat;
    struct Case {
        bool viewer, pdf, rtf, htm;
        std::optional<F> checked;
    };
    // The checked format is the first available one in the order self-printing, PDF, RTF, HTML,
    // and none when all are missing.
    const std::vector<Case> cases = {
        {true, true, true, true, F::SelfPrinting},  {false, true, true, true, F::Pdf},
        {false, false, true, true, F::Rtf},         {false, false, false, true, F::Html},
        {false, false, false, false, std::nullopt}, {true, false, false, false, F::SelfPrinting},
    };
    for (const Case& c : cases) {
        const FormatChoices f = formatChoices(c.viewer, c.pdf, c.rtf, c.htm);
        EXPECT_EQ(f.selfPrinting, c.viewer);
        EXPECT_EQ(f.pdf, c.pdf);
        EXPECT_EQ(f.checked, c.checked);
    }
}

// Changes the process's current folder for a scope. As a local of the test body it is destroyed
// before the fixture's dir, so the process has left the temporary folder when that is deleted.
class InFolder {
public:
    explicit InFolder(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

TEST_F(ReportMailing, OptionsFormCaptionsAndFormats) {
    InFolder here(dir.path());
    TFormSendMailOptions form(report.mailable());
    EXPECT_EQ(form.windowTitle(), "Enviar relatório via E-mail");
    QStringList labels;
    for (const QLabel* l : form.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Destinatário(s):"));
    EXPECT_TRUE(labels.contains("Linha de assunto / Nome do Arquivo:"));
    EXPECT_EQ(form.EditDestinatarios->toolTip(), "Separe vários destinatários com ponto-e-vírgula \";\".");
    EXPECT_EQ(form.EditAssunto->text(), "RELATORIO");
    EXPECT_EQ(form.GroupBoxFormato->title(), " Escolha o formato do relatório: ");
    EXPECT_EQ(form.RadioButtonEXE->text(), "Auto-imprimível");
    EXPECT_EQ(form.RadioButtonPDF->text(), "Documento PDF (Acrobat Reader)");
    EXPECT_EQ(form.RadioButtonRTF->text(), "Formato RichText (Word e OpenOffice)");
    EXPECT_EQ(form.RadioButtonHTM->text(), "Página Web (HTML)");
    EXPECT_EQ(form.CheckBoxAbrir->text(), "Abrir a mensagem para configurar outras opções");
    EXPECT_TRUE(form.CheckBoxAbrir->isChecked());
    EXPECT_EQ(form.BitBtnEnviar->text(), "&Enviar");
    EXPECT_TRUE(form.BitBtnEnviar->isDefault());
    EXPECT_EQ(form.BitBtnCancelar->text(), "&Cancelar");
    EXPECT_EQ(form.Button1->text(), "Gerar Executável");
    // No "Preview.exe" here nor in the program's folder: PDF is preselected.
    EXPECT_FALSE(form.RadioButtonEXE->isEnabled());
    EXPECT_EQ(form.checkedFormat(), ReportFileFormat::Pdf);

    form.EditDestinatarios->setText("ana@a.com;CC:beto@b.com");
    // The box starts checked, so clearing it shows that request() reads the form and not a
    // default.
    form.CheckBoxAbrir->setChecked(false);
    const ReportMailRequest r = form.request();
    EXPECT_EQ(r.recipients, "ana@a.com;CC:beto@b.com");
    EXPECT_EQ(r.subject, "RELATORIO");
    EXPECT_EQ(r.format, ReportFileFormat::Pdf);
    EXPECT_FALSE(r.openMessage);
}

TEST_F(ReportMailing, GenerateSelfPrintingFileInTheCurrentFolder) {
    InFolder here(dir.path());
    QFile viewer(dir.filePath("Preview.exe"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write("VIEWER");
    // Closing writes the buffered bytes to disk before the form and the button need the viewer.
    viewer.close();

    TFormSendMailOptions form(report.mailable());
    EXPECT_TRUE(form.RadioButtonEXE->isEnabled());
    EXPECT_EQ(form.checkedFormat(), ReportFileFormat::SelfPrinting);
    form.EditAssunto->setText("FOLHA 11/2018");
    // Set before the click, because the question is asked while click() is still running; "no"
    // keeps a file manager from opening.
    messages.answerNo();
    form.Button1->click();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, "question");
    EXPECT_EQ(messages.shown()[0].title, "Geração de Arquivo");
    EXPECT_EQ(messages.shown()[0].text, "Arquivo gerado com sucesso! Deseja abrir Windows Explorer?");
    // The '/' of the subject cannot be part of a file name and becomes '_'.
    QFile made(dir.filePath("FOLHA 11_2018.exe"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), selfPrintingFile("VIEWER", "PAGES"));

    // With another format checked the button does nothing.
    messages.clear();
    // Checking PDF unchecks the self-printing button, the only format Button1 acts on.
    form.RadioButtonPDF->setChecked(true);
    form.Button1->click();
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
