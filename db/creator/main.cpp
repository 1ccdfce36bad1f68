// remvara-dbcreate: creates the payroll database from db/sql, with the public reference lists.
//   remvara-dbcreate [--scripts DIR] [LISTS] --replace DATABASE
//   remvara-dbcreate [--scripts DIR] [LISTS] --demo PROGRAM_FOLDER
//   remvara-dbcreate [LISTS] --load-reference DATABASE   (writes the lists into an existing database)
//   remvara-dbcreate [--scripts DIR] --isql-script FILE   (the statements as one isql script)
// LISTS: --reference FILE_OR_FOLDER (repeated; a file by its list's name, a folder for the lists it holds)
// and --municipalities FILE; with no --reference, the lists of ../shared/reference when it is there.
#include "cmake/sanitizer_options.h"
#include "db/creator/database_creator.h"
#include "frame/core/database_engine.h"
#include "frame/core/end_signals.h"
#include "db/creator/reference_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include <unistd.h>

namespace {
QString defaultScriptsDir() {
    return QDir(QStringLiteral(REMVARA_SOURCE_DIR_FOR_CREATOR)).filePath("db/sql");
}

// The lists named: a folder stands for the lists it holds.
QStringList referenceFiles(const QStringList& named) {
    if (named.isEmpty()) return referencelists::inFolder(QStringLiteral(REMVARA_REFERENCE_DIR_FOR_CREATOR));
    QStringList files;
    for (const QString& n : named) {
        if (QFileInfo(n).isDir()) {
            const QStringList inside = referencelists::inFolder(n);
            if (inside.isEmpty())
                throw std::runtime_error(("Nenhuma lista de referência em " + n).toStdString());
            files << inside;
        } else if (QFileInfo(n).isFile()) {
            files << n;
        } else {
            throw std::runtime_error(("Arquivo não encontrado: " + n).toStdString());
        }
    }
    return files;
}
} // namespace

namespace {
// Ends the program with `codigo` once the engine is down; an engine that does not end in time (stuck on a
// lock) is left behind, as the clean-up at exit would wait on it for ever.
int encerrar(int codigo) {
    if (!encerrarmotordobanco(5000)) {
        std::fflush(nullptr);
        _exit(codigo);
    }
    return codigo;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    terminarnossinaisdesaida();
    QStringList args = app.arguments().mid(1);
    QString scriptsDir = defaultScriptsDir();
    QString municipalities;
    QString replace;
    QString demo;
    QString isql;
    QString load;
    QStringList named;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--scripts" && hasValue) scriptsDir = args[++i];
        else if (a == "--municipalities" && hasValue) municipalities = args[++i];
        else if (a == "--replace" && hasValue) replace = args[++i];
        else if (a == "--reference" && hasValue) named << args[++i];
        else if (a == "--load-reference" && hasValue) load = args[++i];
        else if (a == "--demo" && hasValue) demo = args[++i];
        else if (a == "--isql-script" && hasValue)
            isql = args[++i];
        else {
            std::fprintf(stderr, "uso: remvara-dbcreate [--scripts DIR] [--reference ARQ_OU_PASTA ...] "
                                 "[--municipalities ARQ] (--replace BANCO | --demo PASTA | --load-reference BANCO | "
                                 "--isql-script ARQ)\n");
            return 2;
        }
    }
    try {
        if (!load.isEmpty()) {
            const QString path = QFileInfo(load).absoluteFilePath();
            if (!QFileInfo::exists(path)) throw std::runtime_error(("Banco não encontrado: " + path).toStdString());
            DatabaseCreation connection;
            DatabaseCreator::loadReference(path, connection.user, connection.password, referenceFiles(named),
                                           municipalities);
            std::printf("Listas de referência carregadas: %s\n", qPrintable(path));
        } else if (!replace.isEmpty()) {
            const QString path = QFileInfo(replace).absoluteFilePath();
            DatabaseCreation creation;
            creation.path = path;
            creation.scriptsDir = scriptsDir;
            creation.municipalitiesFile = municipalities;
            creation.referenceFiles = referenceFiles(named);
            DatabaseCreator::replace(creation);
            std::printf("Banco criado: %s\n", qPrintable(path));
        } else if (!isql.isEmpty()) {
            QFile out(isql);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(DatabaseCreator::isqlScript(scriptsDir).toUtf8()) < 0)
                throw std::runtime_error(("Não foi possível gravar " + isql).toStdString());
        } else if (!demo.isEmpty()) {
            const DemoFiles files = ensureDemoFiles(demo, scriptsDir, municipalities, referenceFiles(named));
            if (files.databaseCreated) std::printf("Banco de demonstração criado: %s\n", qPrintable(files.databasePath));
            if (files.iniCreated) std::printf("Arquivo de configuração criado: %s\n", qPrintable(files.iniPath));
        } else {
            std::fprintf(stderr, "informe --replace BANCO, --demo PASTA ou --load-reference BANCO\n");
            return 2;
        }
    } catch (const EngineNotAnswering& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::fflush(nullptr);
        _exit(1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return encerrar(1);
    }
    return encerrar(0);
}
