/*
 * Tests how TDFeSSL loads a PKCS#12 certificate, using files made during the run by
 * criarcertificadoteste. gravar puts the bytes on disk and falha turns the exception of a refused
 * load into its message, so a test can compare it with the texts in mensagenscertificado. The
 * settings (file or bytes, password, library) are given before CarregarCertificado is called.
 * Besides the identity read from a good file, the tests hold the refusals to telling a wrong
 * password from a damaged file and to keeping the password out of the message.
 */
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "tests/esocial/writer/test_certificate.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The name is fixed, so a second call with the same folder replaces the first file; whatever needs
// the earlier one must load it before that. The QFile is closed and flushed as the function
// returns, so the path given back can be read at once.
QString gravar(const QTemporaryDir& pasta, const QByteArray& dados) {
    const QString nome = pasta.filePath("empresa.pfx");
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(dados);
    return nome;
}

// An empty result means the certificate was loaded. Exceptions of another type are not caught and
// make the test fail.
QString falha(TDFeSSL& ssl) {
    try {
        ssl.CarregarCertificado();
    } catch (const EVktDFeException& e) {
        return e.mensagem();
    }
    return {};
}

// The common name has the holder and the CNPJ joined by a colon, and the two getters must return
// each side of it.
TEST(CertificadoDigital, FileIsLoadedWithItsExpiryAndCnpj) {
    const CertificadoTeste cert = criarcertificadoteste("EMPRESA TESTE:11222333000181", "1234");
    QTemporaryDir pasta;
    TDFeSSL ssl;
    ssl.ArquivoPFX = gravar(pasta, cert.pfx);
    ssl.setSenha("1234");
    ssl.CarregarCertificado();
    // Nothing after this means much without a certificate, so the test stops here on failure.
    ASSERT_TRUE(ssl.CertificadoCarregado());
    EXPECT_EQ(ssl.CertCNPJ(), "11222333000181");
    EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE");
    EXPECT_EQ(ssl.CertDataVenc(), cert.validade);
    EXPECT_EQ(ssl.CertNumeroSerie(), "1A2B3C");
    // Unloading must also clear the data read from the certificate, or the CNPJ of the former one
    // would remain visible.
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
        // With crypt and numero a case can point to a certificate by serial number in the Windows
        // store instead of a file.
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
        // A new object for each case, so no certificate or password is left over from the one
        // before.
        TDFeSSL ssl;
        ssl.ArquivoPFX = c.arquivo;
        ssl.SSLCryptLib = c.crypt;
        ssl.NumeroSerie = c.numero;
        ssl.setSenha(c.senha);
        const QString mensagem = falha(ssl);
        EXPECT_EQ(mensagem, c.esperado);
        // The right password and the wrong one tried both begin with "Segredo", so this catches
        // either of them in the message.
        EXPECT_FALSE(mensagem.contains("Segredo"));
        EXPECT_FALSE(ssl.CertificadoCarregado());
    }

    TDFeSSL lixo;
    // Bytes given in memory, with no file. Only the start of the message is compared, as the text
    // may go on after it.
    lixo.DadosPFX = "isto nao e um certificado";
    lixo.setSenha(senha);
    EXPECT_TRUE(falha(lixo).startsWith(mensagenscertificado::arquivoinvalido));
}

// A password is taken in UTF-8 whatever it holds (accents, the euro sign, other alphabets), for files
// protected as today and as Windows protects them, with or without an integrity code.
TEST(CertificadoDigital, APasswordOutsideAsciiOpensTheFile) {
    // The password goes as UTF-8 bytes both to the maker of the file and to setSenha, so the two
    // sides start from the same bytes.
    const QString senhas[] = {"Çédula€2024", "ação ñ ü", "пароль", "密码"};
    const std::pair<ProtecaoTeste, const char*> protecoes[] = {
        {ProtecaoTeste::Atual, "atual"},
        {ProtecaoTeste::Windows, "windows"},
        {ProtecaoTeste::SemCodigoDeIntegridade, "sem codigo"},
    };
    QTemporaryDir pasta;
    for (const auto& [protecao, nome] : protecoes) {
        for (const QString& senha : senhas) {
            SCOPED_TRACE(std::string(nome) + " " + senha.toStdString());
            const CertificadoTeste cert =
                criarcertificadoteste("EMPRESA TESTE:11222333000181", senha.toUtf8(), 365, protecao);
            TDFeSSL ssl;
            ssl.ArquivoPFX = gravar(pasta, cert.pfx);
            ssl.setSenha(senha.toUtf8());
            // Comparing with an empty text, and not just asking for success, makes a failure print
            // the reason.
            EXPECT_EQ(falha(ssl), "");
            EXPECT_TRUE(ssl.CertificadoCarregado());
            EXPECT_EQ(ssl.CertCNPJ(), "11222333000181");
            // Another password is still refused as such.
            TDFeSSL errada;
            // The same file, still on disk because gravar is called again only in the next round;
            // just one added letter makes the password wrong.
            errada.ArquivoPFX = ssl.ArquivoPFX;
            errada.setSenha((senha + "x").toUtf8());
            EXPECT_EQ(falha(errada), mensagenscertificado::senhainvalida);
        }
    }
}

// A file cut short or changed on the way says it is damaged, not that the password is wrong; a file that
// is no certificate says so; a wrong password on a sound file is still a wrong password.
TEST(CertificadoDigital, ADamagedFileIsNotAWrongPassword) {
    const QByteArray senha = "Segredo#987";
    QTemporaryDir pasta;
    // Works on its own copy, so pfx stays whole for the other cases. XOR with a nonzero value
    // changes the byte whatever it was.
    const auto trocado = [](QByteArray dados, qsizetype posicao) {
        dados[posicao] = char(dados[posicao] ^ 0x5A);
        return dados;
    };
    for (const ProtecaoTeste protecao : {ProtecaoTeste::Atual, ProtecaoTeste::SemCodigoDeIntegridade}) {
        const QByteArray pfx =
            criarcertificadoteste("EMPRESA TESTE:11222333000181", senha, 365, protecao).pfx;
        // The cuts and changes are placed relative to the size, which varies with the protection.
        // PKCS#12 puts the integrity code after the content, so n - 10 falls in it while the
        // thirds and the middle fall before the end.
        const qsizetype n = pfx.size();
        struct Caso {
            const char* nome;
            QByteArray dados;
            QByteArray senha;
            QString esperado;
        };
        QList<Caso> casos{
            {"cortado ao meio", pfx.left(n / 2), senha, mensagenscertificado::arquivodanificado},
            {"cortado no fim", pfx.left(n - 1), senha, mensagenscertificado::arquivodanificado},
            {"senha errada em arquivo inteiro", pfx, "Segredo#98", mensagenscertificado::senhainvalida},
            {"outro arquivo", "isto nao e um certificado", senha, mensagenscertificado::arquivoinvalido},
        };
        // A changed byte shows against the integrity code; without one it may pass unseen.
        if (protecao == ProtecaoTeste::Atual)
            casos.append({{"um byte trocado a um terco", trocado(pfx, n / 3), senha,
                           mensagenscertificado::arquivodanificado},
                          {"um byte trocado ao meio", trocado(pfx, n / 2), senha,
                           mensagenscertificado::arquivodanificado},
                          {"um byte trocado a dois tercos", trocado(pfx, 2 * n / 3), senha,
                           mensagenscertificado::arquivodanificado},
                          {"codigo de integridade trocado", trocado(pfx, n - 10), senha,
                           mensagenscertificado::arquivodanificado}});
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) +
                         (protecao == ProtecaoTeste::Atual ? " (com codigo)" : " (sem codigo)"));
            TDFeSSL ssl;
            ssl.ArquivoPFX = gravar(pasta, c.dados);
            ssl.setSenha(c.senha);
            const QString mensagem = falha(ssl);
            // The wrong-password message stands alone; the other refusals end with the path of the
            // file, so it is added to the expected text for them.
            EXPECT_EQ(mensagem, c.esperado == mensagenscertificado::senhainvalida ? c.esperado
                                                                                  : c.esperado + ssl.ArquivoPFX);
            EXPECT_FALSE(mensagem.contains("Segredo"));
            EXPECT_FALSE(ssl.CertificadoCarregado());
        }
    }
}

} // namespace
