// The analytic and synthetic payroll sheets of N workers (10,000 unless given) to PDF, each beside its
// floor measured in the same run: a bare QPainter drawing the same pages into a PDF, with none of the
// report layer's work. Prints the figures, their ratios, the peak memory and whether both PDFs read back
// (pdftotext) to the same text; it decides nothing.
//   bench_sheets [WORKERS] [--database FILE]
// --database keeps the calculated payroll in FILE for the next runs (built when missing); BENCH_MEMORY=1
// also prints the memory after the pages are laid out and after the PDFs.
#include "bench/bare_painter_pdf.h"
#include "bench/sheets_data.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/report/export_filters.h"
#include "frame/report/report_renderer.h"
#include "frame/users/form_look.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

ConnectionSettings settingsOf(const QString& path) {
    ConnectionSettings s;
    s.database = path;
    s.user = "SYSDBA";
    s.password = "masterkey";
    return s;
}

QByteArray pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return "<pdftotext falhou>";
    return p.readAllStandardOutput();
}

double megabytes(qint64 bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Renders the layout, exports its PDF through the preview's own filter (straight into the file) and the
// floor's, the best of `runs` each, and prints the figures.
void measure(const char* name, ReportLayout& layout, const QString& folder, int runs = 2) {
    const double memoryBefore = peakMemoryMb();
    double t0 = nowSeconds();
    const ReportDocument d = renderReport(layout);
    const double render = nowSeconds() - t0;
    if (qEnvironmentVariableIsSet("BENCH_MEMORY"))
        std::printf("  [memória] depois da montagem: pico %.0f MB, atual %.0f MB, heap em uso %.0f MB\n", peakMemoryMb(),
                    currentMemoryMb(), heapInUseMb());
    size_t ops = 0, texts = 0;
    for (const RenderedPage& p : d.pages) {
        ops += p.ops.size();
        for (const DrawOp& op : p.ops)
            texts += op.kind == DrawOp::Text;
    }
    const QString report = folder + "/relatorio.pdf", floor = folder + "/piso.pdf";
    double pdf = 1e9, bare = 1e9;
    for (int r = 0; r < runs; ++r) {
        t0 = nowSeconds();
        exportReport(d, report);
        pdf = std::min(pdf, nowSeconds() - t0);
        t0 = nowSeconds();
        barePainterPdf(d, floor);
        bare = std::min(bare, nowSeconds() - t0);
    }
    const double memoryPeak = peakMemoryMb();
    if (qEnvironmentVariableIsSet("BENCH_MEMORY"))
        std::printf("  [memória] depois dos PDFs: pico %.0f MB, atual %.0f MB, heap em uso %.0f MB\n", peakMemoryMb(),
                    currentMemoryMb(), heapInUseMb());
    const qint64 pdfSize = QFileInfo(report).size(), bareSize = QFileInfo(floor).size();
    const QByteArray reportText = pdfText(report), floorText = pdfText(floor);
    std::printf("%s: %d páginas, %zu operações de desenho (%zu textos)\n", name, d.pageCount(), ops, texts);
    std::printf("  montagem das páginas: %.2f s\n", render);
    std::printf("  PDF: %.2f s, %.1f MB | piso (QPainter direto): %.2f s, %.1f MB | razão: %.2f× no tempo, "
                "%.2f× no tamanho\n",
                pdf, megabytes(pdfSize), bare, megabytes(bareSize), pdf / bare, double(pdfSize) / double(bareSize));
    std::printf("  texto lido dos dois PDFs (pdftotext): %s (%lld caracteres)\n",
                reportText == floorText ? "igual" : "DIFERENTE", (long long)reportText.size());
    std::printf("  memória de pico do processo até o PDF: %.0f MB (antes do relatório: %.0f MB)\n", memoryPeak,
                memoryBefore);
    std::fflush(stdout);
}

void prepareCurrentValues(Tdm& tdm, const QString& database) {
    limparValoresAtuais();
    dm = &tdm;
    tdm.zco.open(settingsOf(database));
    ValoresAtuais& v = atual();
    v.competenciaatual = benchMonth;
    v.empresaatual = 1;
    v.empregadoratual = 1;
    v.planocentro = 5;
    v.niveiscentro = 2;
    v.usuarioatual = 1;
    v.loginusuario = "BENCH";
}

int measureAnalytic(const QString& database) {
    QTemporaryDir folder;
    definirPastaPrograma(folder.path() + "/");
    Tdm tdm;
    prepareCurrentValues(tdm, database);
    DadosDaFolha f(tdm.zco);
    f.opcoes = OpcoesDaFolha{}; // monthly, every centre's workers, bases and signature
    f.mes = benchMonth;
    f.empresa = 1;
    f.plano = 5;
    f.niveiscentro = 2;
    f.abrircentros(); // level 1: GERAL, every worker
    Tffrtfol layout(f, false, false, &tdm.zco);
    measure("Folha analítica", layout, folder.path());
    return 0;
}

int measureSynthetic(const QString& database) {
    QTemporaryDir folder;
    definirPastaPrograma(folder.path() + "/");
    Tdm tdm;
    prepareCurrentValues(tdm, database);
    ContextoDoResumo c;
    c.mes = benchMonth;
    c.competencia = benchMonth;
    c.empresa = 1;
    c.plano = 5;
    c.niveiscentro = 2;
    Tffrtrfg layout(c, &tdm.zco);
    layout.mesextenso = "JUNHO/2025";
    measure("Folha sintética (resumo geral)", layout, folder.path(), 5);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir locks(QDir::tempPath() + "/remvara-bench-fb-XXXXXX");
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && locks.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    QApplication app(argc, argv);
    substituirFontesDasJanelas();
    const QStringList args = app.arguments();
    try {
        // Each sheet is measured in a process of its own, so that its peak memory is its own.
        if (args.size() == 4 && args[1] == "--measure")
            return args[2] == "analytic" ? measureAnalytic(args[3]) : measureSynthetic(args[3]);
        int workers = 10000;
        QString kept;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == "--database" && i + 1 < args.size())
                kept = args[++i];
            else
                workers = args[i].toInt();
        }
        if (workers <= 0) {
            std::fprintf(stderr, "uso: bench_sheets [TRABALHADORES] [--database ARQUIVO]\n");
            return 2;
        }
        std::unique_ptr<TempDatabase> temporary;
        QString database = kept;
        if (kept.isEmpty() || !QFileInfo::exists(kept)) {
            temporary = std::make_unique<TempDatabase>();
            const double t0 = nowSeconds();
            buildCalculatedPayroll(*temporary, workers);
            std::printf("folha de %d trabalhadores calculada em %.0f s\n", workers, nowSeconds() - t0);
            database = temporary->path();
            if (!kept.isEmpty() && !QFile::copy(database, kept))
                std::fprintf(stderr, "não foi possível guardar o banco em %s\n", qPrintable(kept));
        }
        std::printf("banco: %s\n", qPrintable(database));
        std::fflush(stdout);
        for (const char* sheet : {"analytic", "synthetic"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"--measure", sheet, database});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
