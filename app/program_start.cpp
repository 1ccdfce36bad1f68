#include "app/program_start.h"

#include "app/menu_modules.h"
#include "frame/fields/wheel_guard.h"
#include "frame/report/report_mailing.h"
#include "frame/services/translations.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/form_look.h"

#include <QApplication>

void prepararPrograma(QApplication& app) {
    QApplication::setApplicationName("Remvara");
    // No display name: the platform would add it to every window's caption, which is the form's own text.
    instalarTraducoes(app);
    substituirFontesDasJanelas();
    registrarModulosDoMenu();
    ligarEnvioDeRelatorios();
    instalarautorizacaoeventoexclusivo();
    instalarprotecaodaroda(app);
}
