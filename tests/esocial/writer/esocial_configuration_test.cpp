/*
 * Checks the rules that the configuration setters apply beyond storing a value: normalising text,
 * replacing values out of range, keeping linked options consistent and passing choices on to the
 * SSL facade. Each case builds a component with /programa as its folder and reads the results back
 * through the getters.
 */
#include "esocial/writer/core/esocial_component.h"

#include <gtest/gtest.h>

namespace {

// The combined choice and the three separate libraries must agree. Replacing only the HTTP library
// fits no preset, so SSLLib becomes libCustom; putting it back completes the OpenSSL set and the
// preset returns.
TEST(ConfiguracaoeSocial, LibrarySettersKeepTheCombinedChoice) {
    TVkteSocial c(nullptr, "/programa");
    auto& g = c.Configuracoes.Geral();
    g.setSSLLib(libOpenSSL);
    EXPECT_EQ(g.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(g.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(g.SSLXmlSignLib(), xsLibXml2);
    g.setSSLHttpLib(httpIndy);
    EXPECT_EQ(g.SSLLib(), libCustom);
    EXPECT_EQ(c.SSL.SSLHttpLib, httpIndy); // passed on to the facade
    g.setSSLHttpLib(httpOpenSSL);
    EXPECT_EQ(g.SSLLib(), libOpenSSL);
    g.setSSLLib(libCustom); // leaves the three libraries as they are
    EXPECT_EQ(g.SSLCryptLib(), cryOpenSSL);
}

// Nothing here raises an exception: an unusable value is either ignored or replaced.
TEST(ConfiguracaoeSocial, SettersRefuseOrMendValuesOutOfRange) {
    TVkteSocial c(nullptr, "/programa");
    auto& ws = c.Configuracoes.WebServices();
    ws.setUF("sp");
    EXPECT_EQ(ws.UF(), "SP");
    ws.setUF("RJ");
    EXPECT_EQ(ws.UF(), "RJ");
    EXPECT_EQ(ws.UFCodigo(), 33);
    // An empty state is ignored and the last valid one stays.
    ws.setUF("");
    EXPECT_EQ(ws.UF(), "RJ");
    // Zero attempts become 5, and an interval of 500 is lifted to 1000.
    ws.setTentativas(0);
    EXPECT_EQ(ws.Tentativas(), 5);
    ws.setIntervaloTentativas(500);
    EXPECT_EQ(ws.IntervaloTentativas(), 1000);
    EXPECT_EQ(ws.ResourceName, "VkteSocialServicos");

    auto& g = c.Configuracoes.Geral();
    // A format without any mark would lose the message, so the default takes its place; %MSG%
    // alone is enough to be accepted.
    g.setFormatoAlerta("sem marcas");
    EXPECT_EQ(g.FormatoAlerta(), TGeralConf::formatoalertapadrao);
    g.setFormatoAlerta("%MSG%");
    EXPECT_EQ(g.FormatoAlerta(), "%MSG%");

    auto& a = c.Configuracoes.Arquivos();
    // Folders per day lie within folders per month: switching day on switches month on, and
    // switching month off takes day with it.
    a.setSepararPorDia(true);
    EXPECT_TRUE(a.SepararPorMes());
    a.setSepararPorMes(false);
    EXPECT_FALSE(a.SepararPorDia());
    EXPECT_EQ(a.PathSalvar(), "/programa/Docs/");
    EXPECT_EQ(a.PathSchemas(), "/programa/Schemas/");
    EXPECT_EQ(a.IniServicos(), "/programa/VkteSocialServicos.ini");
    // Outer blanks are trimmed and the closing slash is added, so file names can be appended
    // directly.
    a.setPathSalvar(" /outra/Enviados ");
    EXPECT_EQ(a.PathSalvar(), "/outra/Enviados/");

    auto& cert = c.Configuracoes.Certificados();
    // Blanks are removed, inner ones too, and letters become capitals before the number reaches
    // the facade.
    cert.setNumeroSerie(" 0a 1b ff ");
    EXPECT_EQ(cert.NumeroSerie(), "0A1BFF");
    EXPECT_EQ(c.SSL.NumeroSerie, "0A1BFF");
}

// Only the round trip is visible here: whatever form is stored, Senha() must return the exact
// bytes last set, and an empty array before the first set.
TEST(ConfiguracaoeSocial, PasswordIsKeptScrambledAndReadBackInClear) {
    TVkteSocial c(nullptr, "/programa");
    auto& cert = c.Configuracoes.Certificados();
    EXPECT_TRUE(cert.Senha().isEmpty());
    cert.setSenha("s3nh@Forte");
    EXPECT_EQ(cert.Senha(), QByteArray("s3nh@Forte"));
    cert.setSenha("s3nh@Forte"); // the same password again changes nothing
    EXPECT_EQ(cert.Senha(), QByteArray("s3nh@Forte"));
    cert.setSenha("outra");
    EXPECT_EQ(cert.Senha(), QByteArray("outra"));
}

} // namespace
