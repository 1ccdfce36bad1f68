/*
 * Ties three module keys to functions that hand a form and the main window to abrirmodulo, all
 * under the Acesso guard; the global form pointers are read when a function runs, not at
 * registration.
 */
#include "documents/timesheets/timesheets_menu.h"

#include "documents/receipts/voucher_receipts.h"
#include "documents/timesheets/schedule_board.h"
#include "documents/timesheets/time_sheet.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrardocumentosdoponto() {
    registrarModulo(
        "folhaponto", [] { abrirmodulo(frelfpo, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "quadrohorario", [] { abrirmodulo(fquadro, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "recibosdiversos", [] { abrirmodulo(frelvtr, fprincip); }, Guarda::Acesso);
}
