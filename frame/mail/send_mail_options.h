#pragma once
#include "frame/forms/modal_form.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

enum class ReportFileFormat { SelfPrinting, Pdf, Rtf, Html };

// ".exe", ".pdf", ".rtf", ".htm".
QString reportFileExtension(ReportFileFormat format);

// What the preview hands to the mailing dialog: the report's title and ways to write its pages.
struct MailableReport {
    QString title;
    // Whether the report layer has a save filter for PDF, RTF or HTM.
    std::function<bool(ReportFileFormat)> hasFilter;
    // Writes every page in the format (PDF, RTF or HTM) to the file; throws std::exception on failure.
    std::function<void(ReportFileFormat, const QString& filePath)> exportPages;
    // The previewed pages in the report layer's page-storage stream, for the self-printing file.
    std::function<QByteArray()> pageStream;
};

// Which formats the dialog offers and which one starts checked.
struct FormatChoices {
    bool selfPrinting = false;
    bool pdf = false;
    bool rtf = false;
    bool html = false;
    std::optional<ReportFileFormat> checked;
};
FormatChoices formatChoices(bool viewerExists, bool pdfFilter, bool rtfFilter, bool htmlFilter);

struct ReportMailRequest {
    QString subject;    // also the attachment's file name
    QString recipients; // separated by ";"
    ReportFileFormat format = ReportFileFormat::Pdf;
    bool openMessage = true; // hand the message to the desktop's mail program
    QString settingsFile;    // empty: the program's ini file
};

// Writes the report into a private temporary folder under a name made from the subject, mails it and
// removes it. A failure is told to the user; returns whether the message went out (or was handed over).
bool mailReport(const MailableReport& report, const ReportMailRequest& request);

// Attachments handed to the desktop's mail program stay until the program ends (the user may send the
// message long after); this removes them, and runs by itself when the program closes.
void discardHandedOverAttachments();

// "Enviar relatório via E-mail": recipients, subject, format and how to send.
class TFormSendMailOptions : public ModalForm {
    Q_OBJECT
public:
    explicit TFormSendMailOptions(MailableReport aPages, QWidget* parent = nullptr);

    // The whole mailing dialog: shows the form and, on "&Enviar", mails the report.
    static void CreateShowAndFree(const MailableReport& aPages, QWidget* parent = nullptr);

    ReportMailRequest request() const;
    std::optional<ReportFileFormat> checkedFormat() const;
    void gerarExecutavel();

    QLineEdit* EditDestinatarios;
    QLineEdit* EditAssunto;
    QGroupBox* GroupBoxFormato;
    QRadioButton* RadioButtonEXE;
    QRadioButton* RadioButtonPDF;
    QRadioButton* RadioButtonRTF;
    QRadioButton* RadioButtonHTM;
    QCheckBox* CheckBoxAbrir;
    QPushButton* BitBtnEnviar;
    QPushButton* BitBtnCancelar;
    QPushButton* Button1;

private:
    MailableReport Pages;
};
