#include "app/program_start.h"
#include "cmake/sanitizer_options.h"
#include "frame/app/main_window.h"
#include "frame/core/ini_file.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepararPrograma(app);

    Tfprincip janela;
    if (const int falha = janela.iniciar(programFolder())) return falha;
    return app.exec();
}
