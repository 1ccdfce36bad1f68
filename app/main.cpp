#include "app/program_start.h"
#include "cmake/sanitizer_options.h"
#include "frame/app/main_window.h"
#include "frame/core/database_engine.h"
#include "frame/core/end_signals.h"
#include "frame/core/ini_file.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepararPrograma(app);

    Tfprincip janela;
    instalarsinaisdesaida([&janela](int) { janela.encerrarPorSinal(); });
    int codigo = janela.iniciar(programFolder());
    if (codigo == 0) codigo = app.exec();
    // The connections end here, and the engine with them, within a limit: left to the clean-up at exit,
    // an engine that lost its database file (replaced under it) spins there for ever.
    janela.fecharBancos();
    if (!encerrarmotordobanco(5000)) {
        std::fflush(nullptr);
        _exit(codigo);
    }
    return codigo;
}
