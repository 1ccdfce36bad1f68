/*
 * Checks opening, reading line by line and closing a text file through ArquivoTexto, and creating
 * a single folder level. The last argument of abrirarquivotexto and lerlinha selects how failure
 * is reported: true throws ErroArquivoTexto, false just returns false. In both cases the file
 * object must end up closed.
 */
#include "frame/options/text_files.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Returns the path so that a call can be nested in another. It uses EXPECT because ASSERT cannot
// be used in a function that returns a value.
QString gravar(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes) {
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
}

// Reads to the end and closes. As failures throw here, a false from lerlinha can only mean the end
// of the file, which fim() then confirms.
QStringList todasaslinhas(const QString& caminho, int modo = 0) {
    ArquivoTexto a;
    QStringList linhas;
    EXPECT_TRUE(abrirarquivotexto(caminho, a, modo, true));
    QString linha;
    while (lerlinha(caminho, a, linha, true))
        linhas += linha;
    EXPECT_TRUE(a.fim());
    EXPECT_TRUE(fechararquivotexto(a));
    EXPECT_FALSE(a.aberto());
    return linhas;
}

TEST(ArquivoTexto, ReadsEveryKindOfLineEnd) {
    QTemporaryDir pasta;
    // CRLF counts as one line end, so the doubled one gives a single empty line, and SEIS is
    // returned although nothing ends it: six lines.
    const QString c = gravar(pasta, "retorno.txt", "UM\r\nDOIS\nTRES\rQUATRO\r\n\r\nSEIS");
    EXPECT_EQ(todasaslinhas(c), (QStringList{"UM", "DOIS", "TRES", "QUATRO", "", "SEIS"}));
    EXPECT_EQ(todasaslinhas(c, 2).size(), 6);
}

TEST(ArquivoTexto, LatinOneAndUtf8Lines) {
    QTemporaryDir pasta;
    // The encoding is decided line by line: both lines must come out right although the first is
    // Latin-1 and the second UTF-8.
    const QString c = gravar(pasta, "nis.txt", QByteArray("JOS\xc9 DA CONCEI\xc7\xc3O\n") + "JOSÉ\n");
    EXPECT_EQ(todasaslinhas(c), (QStringList{"JOSÉ DA CONCEIÇÃO", "JOSÉ"}));
}

TEST(ArquivoTexto, EmptyFileHasNoLine) {
    QTemporaryDir pasta;
    EXPECT_TRUE(todasaslinhas(gravar(pasta, "vazio.txt", "")).isEmpty());
}

TEST(ArquivoTexto, OpenFailureThrownOrFalseAndFileLeftClosed) {
    QTemporaryDir pasta;
    ArquivoTexto a;
    const QString ausente = pasta.filePath("ausente.txt");
    EXPECT_FALSE(abrirarquivotexto(ausente, a, 0, false));
    EXPECT_FALSE(a.aberto());
    try {
        abrirarquivotexto(ausente, a, 0, true);
        FAIL() << "sem erro";
    } catch (const ErroArquivoTexto& e) {
        EXPECT_EQ(e.codigo(), codigoarquivo::naoencontrado);
        EXPECT_EQ(e.mensagem(),
                  "Não foi possível abrir o arquivo: \n" + ausente + "\n\nErro: 2 - Arquivo não encontrado");
    }
    EXPECT_FALSE(a.aberto());
    // Here the folder is missing as well, which has its own code, distinct from a missing file.
    const QString semcaminho = pasta.filePath("nada/ausente.txt");
    try {
        abrirarquivotexto(semcaminho, a, 0, true);
        FAIL() << "sem erro";
    } catch (const ErroArquivoTexto& e) {
        EXPECT_EQ(e.codigo(), codigoarquivo::caminhonaoencontrado);
    }
    try {
        // A folder opened as a file is reported as access denied.
        abrirarquivotexto(pasta.path(), a, 0, true);
        FAIL() << "sem erro";
    } catch (const ErroArquivoTexto& e) {
        EXPECT_EQ(e.codigo(), codigoarquivo::acessonegado);
    }
    const QString existe = gravar(pasta, "x.txt", "A\n");
    // Mode 1 is refused even though the file exists, whereas modes 0 and 2 open one.
    EXPECT_FALSE(abrirarquivotexto(existe, a, 1, false));
    EXPECT_FALSE(a.aberto());
}

TEST(ArquivoTexto, ReadFailureClosesTheFile) {
    QTemporaryDir pasta;
    ArquivoTexto a;
    QString linha = "ANTES";
    const QString c = gravar(pasta, "x.txt", "A\n");
    // Not open: nothing to read.
    EXPECT_FALSE(lerlinha(c, a, linha, false));
    try {
        lerlinha(c, a, linha, true);
        FAIL() << "sem erro";
    } catch (const ErroArquivoTexto& e) {
        EXPECT_TRUE(e.mensagem().startsWith("Não foi possível ler o arquivo: \n" + c + "\n\nErro: 103 - "));
    }
    // Failed reads leave the caller's variable as it was.
    EXPECT_EQ(linha, "ANTES");
    // The start of a process's memory cannot be read: the read fails past the open.
    ASSERT_TRUE(abrirarquivotexto("/proc/self/mem", a, 0, true));
    EXPECT_THROW(lerlinha("/proc/self/mem", a, linha, true), ErroArquivoTexto);
    EXPECT_FALSE(a.aberto());
    // The failed read closed the file, so it is opened again to check the same result without an
    // exception.
    ASSERT_TRUE(abrirarquivotexto("/proc/self/mem", a, 0, true));
    EXPECT_FALSE(lerlinha("/proc/self/mem", a, linha, false));
    EXPECT_FALSE(a.aberto());
}

TEST(CriarPasta, CreatesOneLevelOnly) {
    QTemporaryDir pasta;
    const QString nova = pasta.filePath("ESocial");
    EXPECT_TRUE(criarpasta(nova));
    EXPECT_TRUE(QFileInfo(nova).isDir());
    QFile marca(nova + "/marca.txt");
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_TRUE(criarpasta(nova)); // already there: untouched
    EXPECT_TRUE(QFile::exists(nova + "/marca.txt"));
    // The parent a does not exist, so the call fails and must not create a on the way.
    EXPECT_FALSE(criarpasta(pasta.filePath("a/b")));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("a")));
    EXPECT_FALSE(criarpasta(marca.fileName())); // a file stands in the way
}

} // namespace
