#include "app/menu_modules.h"
#include "frame/app/ini_file.h"
#include "frame/app/main_window.h"
#include "frame/report/report_mailing.h"
#include "frame/services/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Remvara");
    QApplication::setApplicationDisplayName("Remvara");
    instalarTraducoes(app);
    registrarModulosDoMenu();
    ligarEnvioDeRelatorios();

    Tfprincip janela;
    if (!janela.FormCreate(programFolder())) return 1;
    janela.show();
    janela.FormShow();
    return app.exec();
}
