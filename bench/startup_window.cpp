// Start-up to the main window, beside the floor of a bare Qt main window, each in a new process of its
// own, measured in the same run: from starting the process until its window has been painted. The
// program's folder is a new demonstration database (remvara-dbcreate --demo) with the walk data
// (scripts/walk-demo-data.sql), its establishment the supervisor's current one. Prints the medians and their ratio; it decides nothing.
//   bench_startup [RUNS]
#include "app/program_start.h"
#include "frame/app/main_window.h"
#include "frame/core/ini_document.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Says "pronta" and the window's caption on standard output once the window has painted, and ends the
// program.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            const QString title = static_cast<QWidget*>(watched)->windowTitle();
            QTimer::singleShot(0, [title] {
                std::printf("pronta %s\n", qPrintable(title));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

int programWindow(QApplication& app, const QString& folder) {
    prepararPrograma(app); // as the program's own main() does
    Tfprincip janela;
    FirstPaint paint;
    janela.installEventFilter(&paint);
    if (const int falha = janela.iniciar(folder)) return falha;
    return app.exec();
}

int bareWindow(QApplication& app) {
    QMainWindow janela;
    janela.menuBar()->addMenu("Arquivo");
    janela.statusBar()->showMessage("pronta");
    janela.resize(1024, 768);
    FirstPaint paint;
    janela.installEventFilter(&paint);
    janela.show();
    return app.exec();
}

// Milliseconds from starting the process until it says its window is painted.
double timeToWindow(const QStringList& args, QString* caption = nullptr) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        const QByteArray line = child.canReadLine() ? child.readLine() : QByteArray();
        if (line.startsWith("pronta")) {
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (caption) *caption = QString::fromUtf8(line.mid(7).trimmed());
            child.waitForFinished(30000);
            return ms;
        }
        if (!child.waitForReadyRead(30000) && child.state() == QProcess::NotRunning) break;
    }
    std::fprintf(stderr, "a janela não abriu: %s\n%s\n", qPrintable(args.join(' ')),
                 child.readAllStandardError().constData());
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "falhou: %s %s\n", qPrintable(program), qPrintable(args.join(' ')));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "--window") return args[2] == "bare" ? bareWindow(app) : programWindow(app, args.value(3));

    const int runs = std::max(1, args.value(1, "7").toInt());
    QTemporaryDir folder;
    const QString build = QDir(QCoreApplication::applicationDirPath()).filePath("..");
    if (!run(build + "/remvara-dbcreate", {"--demo", folder.path()})) return 1;
    const QString password =
        IniDocument(folder.filePath("remvo7400demo.ini")).value("dmzeos", "Password").value_or("masterkey");
    if (!run("isql-fb", {"-q", "-u", "SYSDBA", "-p", password, folder.filePath("remvo7400demo.fdb"), "-i",
                         QDir(QStringLiteral(REMVARA_SOURCE_DIR)).filePath("scripts/walk-demo-data.sql")}))
        return 1;
    // The supervisor's establishment, as after his first session: the window opens on it, as it does day
    // to day, without the establishment picker.
    QFile chosen(folder.filePath("estabelecimento.sql"));
    if (!chosen.open(QIODevice::WriteOnly) ||
        chosen.write("update usuarios set empcod=1 where usu_login='SUPERVISOR';\ncommit;\n") < 0)
        return 1;
    chosen.close();
    if (!run("isql-fb", {"-q", "-u", "SYSDBA", "-p", password, folder.filePath("remvo7400demo.fdb"), "-i",
                         chosen.fileName()}))
        return 1;
    std::vector<double> program, bare;
    QString caption;
    for (int i = 0; i < runs; ++i) {
        // Alternated, so that the machine's load weighs on both alike.
        program.push_back(timeToWindow({"--window", "remvara", folder.path() + "/"}, &caption));
        bare.push_back(timeToWindow({"--window", "bare"}));
        if (program.back() < 0 || bare.back() < 0) return 1;
    }
    const double p = median(program), b = median(bare);
    std::printf("Início até a janela principal (mediana de %d, plataforma %s): %.0f ms | piso (janela Qt vazia): "
                "%.0f ms | razão: %.2f×\n",
                runs, qgetenv("QT_QPA_PLATFORM").constData(), p, b, p / b);
    std::printf("  janela principal: \"%s\"\n", qPrintable(caption));
    return 0;
}
