#include "app/menu_modules.h"
#include "cmake/sanitizer_options.h"
#include "frame/app/main_window.h"
#include "frame/core/ini_file.h"
#include "frame/report/report_mailing.h"
#include "frame/services/translations.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/form_look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Remvara");
    // No display name: the platform would add it to every window's caption, which is the form's own text.
    instalarTraducoes(app);
    substituirFontesDasJanelas();
    registrarModulosDoMenu();
    ligarEnvioDeRelatorios();
    instalarautorizacaoeventoexclusivo();

    Tfprincip janela;
    if (const int falha = janela.iniciar(programFolder())) return falha;
    return app.exec();
}
