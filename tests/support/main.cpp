// Every test program runs under one QApplication on the offscreen platform.
#include "cmake/sanitizer_options.h"
#include "frame/core/database_engine.h"
#include "frame/users/form_look.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
// A test that ends the program (QApplication::exit with no loop running) leaves Qt's "quit now" mark
// set, and every later modal dialog or event loop of the same process would return at once. Running
// the application's loop for a moment clears it, so each test starts as the program does.
class ClearPendingQuit : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
    }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The embedded Firebird of every process on the machine shares one folder of lock files, whose shared
    // memory stays locked for good when a process dies holding it (a test ended by its timeout). Each test
    // program keeps its own, unless the caller chose one; the programs it starts inherit it.
    QTemporaryDir travas(QDir::tempPath() + "/remvara-testes-fb-XXXXXX");
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && travas.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(travas.path()));
    QApplication app(argc, argv);
    // The forms are measured in the faces the program draws them with.
    substituirFontesDasJanelas();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearPendingQuit);
    const int resultado = RUN_ALL_TESTS();
    // Every connection ends here, and the embedded engine with them, within a limit, before the
    // application does: left to QtSql's clean-up under ~QApplication, the engine's end has spun there.
    for (const QString& nome : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    if (!encerrarmotordobanco(10000)) {
        std::fprintf(stderr, "O motor do Firebird não terminou em 10 segundos.\n");
        std::fflush(nullptr);
        _exit(resultado);
    }
    // The application object is left standing: Qt's post routines under ~QApplication have been seen to
    // loop for good once the engine is down (a spin at full processor until the test's time limit), and a
    // test program has nothing to release that the process's end does not.
    std::fflush(nullptr);
    std::exit(resultado);
}
