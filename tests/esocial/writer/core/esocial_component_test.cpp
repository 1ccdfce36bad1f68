/*
 * Checks what the eSocial component adds to its base: status notices, schema names, version texts,
 * service lookups, and the lists and services it owns from construction. Most tests use a default
 * component with no arguments and read the result straight back.
 */
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/web_services.h"

#include <gtest/gtest.h>

namespace {

TEST(ComponenteESocial, AStatusChangeIsToldOnceAndTheSameStatusNever) {
    TVkteSocial c;
    int avisos = 0;
    c.OnStatusChange = [&](QObject* origem) {
        EXPECT_EQ(origem, &c);
        ++avisos;
    };
    // A new component is already idle, so this is no change and gives no notice.
    c.SetStatus(stIdle);
    EXPECT_EQ(avisos, 0);
    c.SetStatus(stConsultaLote);
    c.SetStatus(stConsultaLote);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(c.Status(), stConsultaLote);
}

TEST(ComponenteESocial, SchemaNamesOfTheServices) {
    TVkteSocial c;
    EXPECT_EQ(c.GetNomeSchema(QStringLiteral("EnviarLoteEventos")), "EnvioLoteEventos");
    EXPECT_EQ(c.GetNomeSchema(QStringLiteral("ConsultarLoteEventos")), "ConsultaLoteEventos");
    // The service name is matched with its letter case; an unknown name gives an empty text and no
    // exception.
    EXPECT_EQ(c.GetNomeSchema(QStringLiteral("enviarloteeventos")), "");
    EXPECT_EQ(c.About(), "VkteSocial Ver: 2.4.1");
}

TEST(ComponenteESocial, VersionTexts) {
    EXPECT_EQ(TVkteSocial::VersaoNumeroParaTexto(0), "");
    EXPECT_EQ(TVkteSocial::VersaoNumeroParaTexto(-1), "");
    // The text keeps two decimals, one digit to a part, so 2.0402 and 2.04 both give 2_0_4 and the
    // last part is lost on the way back.
    EXPECT_EQ(TVkteSocial::VersaoNumeroParaTexto(2.0402), "2_0_4");
    EXPECT_EQ(TVkteSocial::VersaoNumeroParaTexto(2.04), "2_0_4");
    EXPECT_DOUBLE_EQ(TVkteSocial::VersaoTextoParaNumero(""), 0);
    EXPECT_DOUBLE_EQ(TVkteSocial::VersaoTextoParaNumero("2_0_4"), 2.04);
    // Only the one-digit form is read as expected by the pair: the zero-padded layout text gives
    // 0.2 and not 2.0402.
    EXPECT_DOUBLE_EQ(TVkteSocial::VersaoTextoParaNumero("02_04_02"), 0.2);
    EXPECT_DOUBLE_EQ(TVkteSocial::VersaoTextoParaNumero("2"), 2);
    EXPECT_DOUBLE_EQ(TVkteSocial::VersaoTextoParaNumero("x_y"), 0);
}

TEST(ComponenteESocial, TheServiceVersionIsTheLayoutsWhateverTheList) {
    TVkteSocial c;
    c.Configuracoes.Geral().VersaoDF = ve02_04_02;
    // A start value that matches no layout, to show that the lookup overwrites versao instead of
    // using it.
    double versao = 9;
    QString url;
    c.LerServicoDeParams(LayConsultaLoteEventos, versao, url);
    EXPECT_DOUBLE_EQ(versao, 2.0402);
    EXPECT_TRUE(url.endsWith(QStringLiteral("/consultarloteeventos/WsConsultarLoteEventos.svc")));
}

TEST(ComponenteESocial, ThePerStateVersionLookupFindsNoSectionInTheServicesList) {
    TVkteSocial c;
    c.Configuracoes.WebServices().Ambiente = taHomologacao;
    // The lambda is called at once and gives the error text, or an empty one if nothing was
    // thrown. This lookup puts the state into the section name, eSocial_SP_H, while the services
    // list names its sections without one, as in eSocial_H.
    const std::string erro = [&] {
        try {
            c.LerVersaoDeParams(LayEnvioLoteEventos);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    }();
    EXPECT_EQ(erro, "Sessão \"eSocial_SP_H\", não encontrada no arquivo \"VkteSocialServicos\"");
}

TEST(ComponenteESocial, TheComponentHoldsItsListsAndServicesFromTheStart) {
    TVkteSocial c;
    EXPECT_EQ(c.Eventos().Count(), 0);
    EXPECT_EQ(c.Eventos().containers().size(), 4u);
    EXPECT_EQ(c.WebServices().EnvioLote.Status(), stEnvLoteEventos);
    EXPECT_EQ(c.WebServices().ConsultaLote.Layout(), LayConsultaLoteEventos);
    // The stems are set from the start; without one in ArqEnv the base call writes no request
    // file.
    EXPECT_EQ(c.WebServices().EnvioLote.ArqEnv, "env-lot");
    EXPECT_EQ(c.WebServices().ConsultaLote.ArqResp, "sit");
    EXPECT_EQ(c.WebServices().EnvioLote.MimeType, "text/xml");
}

} // namespace
