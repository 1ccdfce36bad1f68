#include "esocial/writer/dfe_exception.h"
#include "esocial/writer/dfe_ssl.h"
#include "tests/esocial/writer/test_certificate.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString gravar(const QTemporaryDir& pasta, const QByteArray& dados) {
    const QString nome = pasta.filePath("empresa.pfx");
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(dados);
    return nome;
}

QString falha(TDFeSSL& ssl) {
    try {
        ssl.CarregarCertificado();
    } catch (const EVktDFeException& e) {
        return e.mensagem();
    }
    return {};
}

TEST(CertificadoDigital, FileIsLoadedWithItsExpiryAndCnpj) {
    const CertificadoTeste cert = criarcertificadoteste("EMPRESA TESTE:11222333000181", "1234");
    QTemporaryDir pasta;
    TDFeSSL ssl;
    ssl.ArquivoPFX = gravar(pasta, cert.pfx);
    ssl.setSenha("1234");
    ssl.CarregarCertificado();
    ASSERT_TRUE(ssl.CertificadoCarregado());
    EXPECT_EQ(ssl.CertCNPJ(), "11222333000181");
    EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE");
    EXPECT_EQ(ssl.CertDataVenc(), cert.validade);
    EXPECT_EQ(ssl.CertNumeroSerie(), "1A2B3C");
    ssl.DescarregarCertificado();
    EXPECT_FALSE(ssl.CertificadoCarregado());
    EXPECT_TRUE(ssl.CertCNPJ().isEmpty());
}

TEST(CertificadoDigital, RefusalsSayWhyAndNeverShowThePassword) {
    const QByteArray senha = "Segredo#987";
    const CertificadoTeste cert = criarcertificadoteste("EMPRESA TESTE:11222333000181", senha);
    QTemporaryDir pasta;
    const QString arquivo = gravar(pasta, cert.pfx);

    struct Caso {
        QString arquivo;
        QByteArray senha;
        TSSLCryptLib crypt;
        QString numero;
        QString esperado;
    };
    const QList<Caso> casos{
        {arquivo, "Segredo#98", cryOpenSSL, "", mensagenscertificado::senhainvalida},
        {arquivo, "", cryOpenSSL, "", mensagenscertificado::senhainvalida},
        {pasta.filePath("nenhum.pfx"), senha, cryOpenSSL, "",
         mensagenscertificado::arquivonaoencontrado + pasta.filePath("nenhum.pfx")},
        {"", senha, cryOpenSSL, "", mensagenscertificado::naoinformado},
        {"", senha, cryWinCrypt, "0A1B", mensagenscertificado::repositorio},
    };
    for (const Caso& c : casos) {
        TDFeSSL ssl;
        ssl.ArquivoPFX = c.arquivo;
        ssl.SSLCryptLib = c.crypt;
        ssl.NumeroSerie = c.numero;
        ssl.setSenha(c.senha);
        const QString mensagem = falha(ssl);
        EXPECT_EQ(mensagem, c.esperado);
        EXPECT_FALSE(mensagem.contains("Segredo"));
        EXPECT_FALSE(ssl.CertificadoCarregado());
    }

    TDFeSSL lixo;
    lixo.DadosPFX = "isto nao e um certificado";
    lixo.setSenha(senha);
    EXPECT_TRUE(falha(lixo).startsWith(mensagenscertificado::arquivoinvalido));
}

} // namespace
