/*
 * Installs a send handler that offers the previewed document to the mail dialog as callbacks; call
 * it before a preview is built, since the constructor enables its send button from the installed
 * handler.
 */
#include "frame/report/report_mailing.h"

#include "frame/mail/send_mail_options.h"
#include "frame/report/export_filters.h"
#include "frame/report/report_preview.h"

void ligarEnvioDeRelatorios() {
    setReportSendHandler([](const ReportDocument& documento, const QString& titulo) {
        MailableReport relatorio;
        relatorio.title = titulo;
        relatorio.hasFilter = [](ReportFileFormat formato) {
            return findExportFilter(reportFileExtension(formato)) != nullptr;
        };
        // Captures the document by reference, so it must outlive every call.
        relatorio.exportPages = [&documento](ReportFileFormat formato, const QString& arquivo) {
            exportReport(documento, arquivo, findExportFilter(reportFileExtension(formato)));
        };
        relatorio.pageStream = [&documento] { return documento.toPageStream(); };
        TFormSendMailOptions::CreateShowAndFree(relatorio);
    });
}
