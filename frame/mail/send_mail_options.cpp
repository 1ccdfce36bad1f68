/*
 * Mails a report as an attachment, from a dialog that asks for recipients, subject and format.
 * `CreateShowAndFree` runs the dialog and passes its `request` to `mailReport`, which writes the
 * report into a temporary folder and sends it with `TSendMail`. The folder is deleted on return
 * unless the desktop's mail program was given the attachment; then it moves to the list behind
 * `handedOver` and stays until `discardHandedOverAttachments` runs. The dialog can also write a
 * self-printing file straight into the current folder, without mailing it.
 */
#include "frame/mail/send_mail_options.h"

#include "frame/core/current_values.h"
#include "frame/mail/mail_message.h"
#include "frame/mail/self_printing_file.h"
#include "frame/mail/send_mail.h"
#include "frame/services/messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <vector>

namespace {

// Owns the folders that must outlive `mailReport`. Destroying a `QTemporaryDir` deletes its folder
// from disk, so an entry's lifetime here is the attachment's lifetime.
std::vector<std::unique_ptr<QTemporaryDir>>& handedOver() {
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    return folders;
}

void tell(const QString& text) {
    mensagem(atual().titulosistema, text);
}

// Writes the report's file; false (and the user told why) when it could not.
bool writeReportFile(const MailableReport& report, ReportFileFormat format, const QString& path) {
    if (format == ReportFileFormat::SelfPrinting) {
        // Looks in the current folder and then in the program's, whereas `gerarExecutavel` accepts
        // only the current one.
        const QString viewer = findReportViewer();
        if (viewer.isEmpty()) {
            tell("O visualizador \"Preview.exe\" não foi encontrado: escolha outro formato.");
            return false;
        }
        QString error;
        if (!writeSelfPrintingFile(viewer, report.pageStream ? report.pageStream() : QByteArray(), path,
                                   &error)) {
            tell(error);
            return false;
        }
        return true;
    }
    try {
        // Caught just below, so a report without an exporter is told to the user in the same way
        // as an export that failed.
        if (!report.exportPages) throw std::runtime_error("formato indisponível");
        report.exportPages(format, path);
    } catch (const std::exception& e) {
        tell("Não foi possível gerar o arquivo do relatório: " + QString::fromUtf8(e.what()));
        return false;
    }
    // An exporter can return normally and still leave no file. Checking here stops the mailing
    // before `TSendMail` is given a path that does not exist.
    if (!QFileInfo(path).isFile()) {
        tell("Não foi possível gerar o arquivo do relatório.");
        return false;
    }
    return true;
}

} // namespace

QString reportFileExtension(ReportFileFormat format) {
    switch (format) {
    case ReportFileFormat::SelfPrinting:
        return QStringLiteral(".exe");
    case ReportFileFormat::Pdf:
        return QStringLiteral(".pdf");
    case ReportFileFormat::Rtf:
        return QStringLiteral(".rtf");
    case ReportFileFormat::Html:
        return QStringLiteral(".htm");
    }
    // Reached only by a value outside the enumeration; each named format returns above.
    return {};
}

// The self-printing format starts checked whenever the viewer exists, whatever filters there are.
// Without it the first available of PDF, RTF and HTML is taken: with only the RTF and HTML
// filters, `checked` is Rtf. With none of the four, `checked` is empty.
FormatChoices formatChoices(bool viewerExists, bool pdfFilter, bool rtfFilter, bool htmlFilter) {
    FormatChoices c{viewerExists, pdfFilter, rtfFilter, htmlFilter, ReportFileFormat::SelfPrinting};
    if (!viewerExists) {
        if (pdfFilter)
            c.checked = ReportFileFormat::Pdf;
        else if (rtfFilter)
            c.checked = ReportFileFormat::Rtf;
        else if (htmlFilter)
            c.checked = ReportFileFormat::Html;
        else
            c.checked.reset();
    }
    return c;
}

// `folder` owns the temporary directory, so each early return also removes whatever was written
// into it.
bool mailReport(const MailableReport& report, const ReportMailRequest& request) {
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("remvara-email-XXXXXX")));
    if (!folder->isValid()) {
        tell("Não foi possível criar a pasta temporária do anexo.");
        return false;
    }
    // Set before the report is written, so that the file is created in a folder already limited to
    // its owner. The execute bit is what lets the owner enter the folder.
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path =
        folder->filePath(safeAttachmentName(request.subject, reportFileExtension(request.format)));
    // `writeReportFile` has already told the user why it failed, so nothing more is shown here.
    if (!writeReportFile(report, request.format, path)) return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    TSendMail mail;
    mail.Subject = request.subject;
    // Blank pieces are kept at this point: "a;;b" gives three entries, the middle one empty.
    // Sorting out blanks, prefixes and bad addresses is left to `classifyRecipients`, called by
    // `Send`.
    mail.Recipients = request.recipients.split(';');
    mail.Attachments = {path};
    mail.EditDialog = request.openMessage;
    mail.SettingsFile = request.settingsFile;
    const bool sent = mail.Send();
    // After a failed send `folder` is still owned here, so the attachment disappears on return
    // whichever route was tried.
    if (!sent) tell("Não foi possível enviar o relatório por e-mail.\n" + mail.LastErrorText);

    if (sent && request.openMessage) {
        // The mail program may read the attachment only when the user sends the message.
        static bool removedOnQuit = false;
        // The flag keeps later mailings from adding a second connection. Without an application
        // object it stays false, so a later call can still connect.
        if (!removedOnQuit && qApp) {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &discardHandedOverAttachments);
            removedOnQuit = true;
        }
        // Moving the pointer out keeps the folder on disk after this function returns. The server
        // route doesn't need this, because it reads the attachment into memory before `Send`
        // returns.
        handedOver().push_back(std::move(folder));
    }
    return sent;
}

void discardHandedOverAttachments() {
    // Destroying the entries deletes their folders. A second call finds an empty list and does
    // nothing.
    handedOver().clear();
}

// Enter presses "&Enviar", the default button.
TFormSendMailOptions::TFormSendMailOptions(MailableReport aPages, QWidget* parent)
    : ModalForm("FormSendMailOptions", "Enviar relatório via E-mail", parent, Keys::Own),
      Pages(std::move(aPages)) {

    auto* labelDestinatarios = new QLabel("Destinatário(s):", this);
    EditDestinatarios = new QLineEdit(this);
    EditDestinatarios->setObjectName("EditDestinatarios");
    EditDestinatarios->setToolTip("Separe vários destinatários com ponto-e-vírgula \";\".");
    labelDestinatarios->setBuddy(EditDestinatarios);

    auto* labelAssunto = new QLabel("Linha de assunto / Nome do Arquivo:", this);
    // The report's title is only a starting value; what the user leaves here becomes both the
    // message subject and the attachment's file name.
    EditAssunto = new QLineEdit(Pages.title, this);
    EditAssunto->setObjectName("EditAssunto");
    labelAssunto->setBuddy(EditAssunto);

    GroupBoxFormato = new QGroupBox(" Escolha o formato do relatório: ", this);
    GroupBoxFormato->setObjectName("GroupBoxFormato");
    RadioButtonEXE = new QRadioButton("Auto-imprimível", GroupBoxFormato);
    RadioButtonEXE->setObjectName("RadioButtonEXE");
    RadioButtonPDF = new QRadioButton("Documento PDF (Acrobat Reader)", GroupBoxFormato);
    RadioButtonPDF->setObjectName("RadioButtonPDF");
    RadioButtonRTF = new QRadioButton("Formato RichText (Word e OpenOffice)", GroupBoxFormato);
    RadioButtonRTF->setObjectName("RadioButtonRTF");
    RadioButtonHTM = new QRadioButton("Página Web (HTML)", GroupBoxFormato);
    RadioButtonHTM->setObjectName("RadioButtonHTM");
    auto* formatos = new QVBoxLayout(GroupBoxFormato);
    for (QRadioButton* b : {RadioButtonEXE, RadioButtonPDF, RadioButtonRTF, RadioButtonHTM})
        formatos->addWidget(b);

    CheckBoxAbrir = new QCheckBox("Abrir a mensagem para configurar outras opções", this);
    CheckBoxAbrir->setObjectName("CheckBoxAbrir");
    CheckBoxAbrir->setChecked(true);

    BitBtnEnviar = new QPushButton("&Enviar", this);
    BitBtnEnviar->setObjectName("BitBtnEnviar");
    BitBtnEnviar->setDefault(true);
    BitBtnCancelar = new QPushButton("&Cancelar", this);
    BitBtnCancelar->setObjectName("BitBtnCancelar");
    Button1 = new QPushButton("Gerar Executável", this);
    Button1->setObjectName("Button1");

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Button1);
    botoes->addStretch();
    botoes->addWidget(BitBtnEnviar);
    botoes->addWidget(BitBtnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelDestinatarios);
    layout->addWidget(EditDestinatarios);
    layout->addWidget(labelAssunto);
    layout->addWidget(EditAssunto);
    layout->addWidget(GroupBoxFormato);
    layout->addWidget(CheckBoxAbrir);
    layout->addLayout(botoes);
    // The window takes the size its layout asks for and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtnEnviar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Unlike the other two buttons, this one doesn't close the dialog, so the report can still be
    // mailed afterwards.
    connect(Button1, &QPushButton::clicked, this, &TFormSendMailOptions::gerarExecutavel);

    // A report without a `hasFilter` callback counts as having no filter, which disables the PDF,
    // RTF and HTML buttons. Testing the callback first also avoids calling an empty
    // `std::function`, which would throw.
    auto filter = [this](ReportFileFormat f) { return Pages.hasFilter && Pages.hasFilter(f); };
    const FormatChoices choices =
        formatChoices(!findReportViewer().isEmpty(), filter(ReportFileFormat::Pdf),
                      filter(ReportFileFormat::Rtf), filter(ReportFileFormat::Html));
    RadioButtonEXE->setEnabled(choices.selfPrinting);
    RadioButtonPDF->setEnabled(choices.pdf);
    RadioButtonRTF->setEnabled(choices.rtf);
    RadioButtonHTM->setEnabled(choices.html);
    // Radio buttons of one box uncheck each other; none checked needs the exclusivity off for a moment.
    RadioButtonEXE->setAutoExclusive(false);
    // An empty `checked` compares unequal to every format, so all four calls then pass false and
    // no button ends up checked.
    RadioButtonEXE->setChecked(choices.checked == ReportFileFormat::SelfPrinting);
    RadioButtonEXE->setAutoExclusive(true);
    RadioButtonPDF->setChecked(choices.checked == ReportFileFormat::Pdf);
    RadioButtonRTF->setChecked(choices.checked == ReportFileFormat::Rtf);
    RadioButtonHTM->setChecked(choices.checked == ReportFileFormat::Html);

    // The size must be settled before the move, because centring uses half of the window's own
    // rectangle.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Empty when no button is checked, which happens when no format is available; `CreateShowAndFree`
// then mails nothing.
std::optional<ReportFileFormat> TFormSendMailOptions::checkedFormat() const {
    if (RadioButtonEXE->isChecked()) return ReportFileFormat::SelfPrinting;
    if (RadioButtonPDF->isChecked()) return ReportFileFormat::Pdf;
    if (RadioButtonRTF->isChecked()) return ReportFileFormat::Rtf;
    if (RadioButtonHTM->isChecked()) return ReportFileFormat::Html;
    return std::nullopt;
}

ReportMailRequest TFormSendMailOptions::request() const {
    ReportMailRequest r;
    r.subject = EditAssunto->text();
    r.recipients = EditDestinatarios->text();
    // The PDF fallback matters only to code that calls this without testing `checkedFormat` first,
    // as `CreateShowAndFree` does. `settingsFile` is left empty, which selects the program's ini
    // file.
    r.format = checkedFormat().value_or(ReportFileFormat::Pdf);
    r.openMessage = CheckBoxAbrir->isChecked();
    return r;
}

void TFormSendMailOptions::gerarExecutavel() {
    // The button stays enabled for the other formats, but it acts only while the self-printing one
    // is chosen.
    if (!RadioButtonEXE->isChecked()) return;
    const QString viewer = findReportViewer(true);
    if (viewer.isEmpty()) {
        tell("O visualizador \"Preview.exe\" não foi encontrado na pasta atual.");
        return;
    }
    // The file stays in the current folder, under a name made from the subject line; no temporary
    // folder is involved and nothing removes it later.
    const QString target = QDir::current().absoluteFilePath(safeAttachmentName(EditAssunto->text(), ".exe"));
    QString error;
    if (!writeSelfPrintingFile(viewer, Pages.pageStream ? Pages.pageStream() : QByteArray(), target,
                               &error)) {
        tell(error);
        return;
    }
    if (messageService().question("Geração de Arquivo",
                                  "Arquivo gerado com sucesso! Deseja abrir Windows Explorer?", true))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::currentPath()));
}

void TFormSendMailOptions::CreateShowAndFree(const MailableReport& aPages, QWidget* parent) {
    TFormSendMailOptions form(aPages, parent);
    // `exec` returns only once the dialog is closed, and `form` lives to the end of this function,
    // so its fields can still be read for the request.
    if (form.exec() != QDialog::Accepted || !form.checkedFormat()) return;
    mailReport(aPages, form.request());
}
