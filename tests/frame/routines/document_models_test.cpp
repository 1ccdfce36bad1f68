// The document models kept per establishment in the data folder, written from table cto when missing.
#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/routines/document_models.h"
#include "tests/support/temp_database.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DocumentModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dados.path().toLocal8Bit());
        conexao.open(db.settings());
    }
    void TearDown() override {
        conexao.close();
        qputenv("XDG_DATA_HOME", antes);
    }
    static QByteArray ler(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray antes;
    QTemporaryDir dados;
    TempDatabase db;
    Connection conexao{"modelos"};
};

TEST_F(DocumentModelsTest, EachEstablishmentHasItsOwnFolderInTheDataFolder) {
    const QString raiz = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(raiz.startsWith(dados.path()));
    const std::pair<int, const char*> modelos[] = {
        {0, "EXPERIENCIA.RTF"},      {1, "TEMPORARIO.RTF"},   {2, "DEPENDENTES.RTF"},
        {3, "RESPONSABILIDADE.RTF"}, {4, "CARTEIRA.RTF"},     {5, "INDENIZADO.RTF"},
        {6, "TRABALHADO.RTF"},       {7, "PRORROGACAO.RTF"},  {8, "TRANSPORTE.RTF"},
        {9, "NAOBENEFICIARIO.RTF"},  {12, "COMPENSACAO.RTF"}, {16, "PEDIDO.RTF"}};
    for (const auto& [tipo, arquivo] : modelos) {
        EXPECT_EQ(modelortf(tipo, 7), raiz + "/modelos/7/" + arquivo) << tipo;
        EXPECT_EQ(modelortf(tipo, 8), raiz + "/modelos/8/" + arquivo) << tipo;
    }
    for (int tipo : {-1, 10, 11, 13, 14, 15, 17, 18, 19, 20}) {
        EXPECT_EQ(modelortf(tipo, 7), "") << tipo;
        EXPECT_EQ(colunadomodelo(tipo), "") << tipo;
    }
}

// Without a row of its own the establishment gets the standard text of row 0; with its own text, that
// one; a row of its own without a text for the kind falls back to row 0.
TEST_F(DocumentModelsTest, AMissingModelIsWrittenFromTheEstablishmentsRowOrRowZero) {
    const QByteArray padrao = db.scalar("select ctrexp from cto where ctremp=0").toLatin1();
    ASSERT_TRUE(padrao.startsWith("{\\rtf1"));

    const QString semlinha = garantirmodelo(conexao, 0, 7);
    EXPECT_EQ(semlinha, modelortf(0, 7));
    EXPECT_EQ(ler(semlinha), padrao);

    db.exec("insert into cto (ctremp, ctrexp) values (8, '{\\rtf1\\ansi PROPRIO trfun}')");
    EXPECT_EQ(ler(garantirmodelo(conexao, 0, 8)), "{\\rtf1\\ansi PROPRIO trfun}");
    const QByteArray temporario = db.scalar("select ctrtmp from cto where ctremp=0").toLatin1();
    EXPECT_EQ(ler(garantirmodelo(conexao, 1, 8)), temporario);
}

// A model the user already has is his: it is never written over.
TEST_F(DocumentModelsTest, AnExistingModelIsKept) {
    const QString caminho = garantirmodelo(conexao, 16, 7);
    {
        FileOutput f(caminho);
        f.write("{\\rtf1 EDITADO}");
        f.commit();
    }
    EXPECT_EQ(garantirmodelo(conexao, 16, 7), caminho);
    EXPECT_EQ(ler(caminho), "{\\rtf1 EDITADO}");
}

TEST_F(DocumentModelsTest, AKindWithoutAModelIsRefused) {
    EXPECT_THROW(garantirmodelo(conexao, 13, 7), std::runtime_error);
    EXPECT_TRUE(textopadraodomodelo(conexao, 13, 7).isEmpty());
}

} // namespace
