/*
 * Builds the document first and ends the read on the shared connection before the modal preview or
 * the error window opens, so that neither keeps the read open.
 */
#include "reports/payroll/synthetic/summary_preview.h"

#include "frame/app/main_data_module.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"

void previsualizardocumento(QWidget* dono, const char* unidade, const std::function<ReportDocument()>& montar) {
    try {
        ReportDocument d = montar();
        dm->zco.endRead();
        ReportPreview preview(std::move(d), dono);
        preview.exec();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
}
