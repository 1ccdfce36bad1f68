/*
 * Checks the risk exposure event, whose data nests four deep: environments, their risk factors,
 * and the collective or individual equipment of each factor. The records describe a changed
 * condition and the INI text an initial one, so the two paths write different groups under
 * infoExpRisco. The remaining tests cover how numbered INI sections find their parent, what ends a
 * list or drops an item, and how a collection of environments is replaced.
 */
#include "esocial/writer/events/risk_factors_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Shared by both pieces of individual equipment in ini. The test on missing flags removes this
// same string, so the text there and here must stay identical.
const QString flags = QStringLiteral("eficEpi=S\nmedProtecao=S\ncondFuncto=N\nprzValid=S\nperiodicTroca=S\nhigienizacao=S\n");

// Section numbers carry the path to the parent. In epi0200102 the 02 is the environment, 001 its
// risk factor and the last 02 the second piece of equipment; fatRisco02001 is the factor it
// belongs to.
const QString ini = iniVinculo("evtExpRisco", 6) + QStringLiteral(R"([iniExpRisco]
dtIniCondicao=01/03/2021
[infoAmb01]
codAmb=AMB01
[infoAtiv01]
dscAtivDes=OPERACAO DE PRENSA
[fatRisco01001]
codFatRis=02.01.001
intConc=85
tecMedicao=DOSIMETRIA
utilizEPC=2
utilizEPI=2
[epc0100101]
dscEpc=ENCLAUSURAMENTO
[infoAmb02]
codAmb=AMB02
[infoAtiv02]
dscAtivDes=PINTURA
[fatRisco02001]
codFatRis=01.01.001
utilizEPI=2
[epi0200101]
caEPI=11111
)") + flags + QStringLiteral("[epi0200102]\ncaEPI=22222\n") + flags + QStringLiteral(R"([respReg1]
dtIni=01/01/2021
nisResp=12345678919
nrOc=123456
ufOC=SP
)");

void preencher(TEvtExpRisco& e) {
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    // The date is given to altExpRisco alone, and that is the group expected in the XML, with
    // iniExpRisco absent.
    e.infoExpRisco.altExpRisco.dtCondicao = QDate(2021, 7, 1);
    TInfoAmbItem& amb = e.infoExpRisco.altExpRisco.InfoAmb.Add();
    amb.codAmb = QStringLiteral("AMB01");
    amb.InfoAtiv.dscAtivDes = QStringLiteral("OPERACAO DE PRENSA");
    TFatRiscoItem& fator = amb.FatRisco.Add();
    fator.codFatRis = QStringLiteral("02.01.001");
    fator.epcEpi.utilizEPI = uEPIUtilizado;
    fator.epcEpi.epi().Add().caEPI = QStringLiteral("11111");
    TRespRegItem& r = e.infoExpRisco.respReg.Add();
    r.dtIni = QDate(2021, 1, 1);
    r.nisResp = QStringLiteral("12345678919");
    r.nrOc = QStringLiteral("123456");
}

TEST(EventoS2240, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtExpRisco r(*c);
    preencher(r);
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtExpRisco"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral("<infoExpRisco><altExpRisco><dtAltCondicao>2021-07-01</dtAltCondicao>")));
    EXPECT_FALSE(r.XML().contains(QStringLiteral("iniExpRisco")));

    TS2240Collection eventos(*c);
    TS2240CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2240);
    TEvtExpRisco& e = item.EvtExpRisco();
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtExpRisco"), &saida)) << saida.toStdString();
    // The INI text gives the collective equipment no eficEpc, and S is written for it. This
    // differs from individual equipment, which is left out when its flags are missing.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<fatRisco><codFatRis>02.01.001</codFatRis><intConc>85</intConc><tecMedicao>DOSIMETRIA</tecMedicao>"
        "<epcEpi><utilizEPC>2</utilizEPC><utilizEPI>2</utilizEPI><epc><dscEpc>ENCLAUSURAMENTO</dscEpc>"
        "<eficEpc>S</eficEpc></epc></epcEpi></fatRisco>")))
        << e.XML().toStdString();
    EXPECT_TRUE(e.Alertas.isEmpty()) << e.Alertas.toStdString();
}

TEST(EventoS2240, EquipmentSectionsNestByNumber) {
    auto c = componenteteste();
    TEvtExpRisco e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    TInfoAmbCollection& amb = e.infoExpRisco.iniExpRisco.InfoAmb;
    // Stops the test here if an environment is missing, since Items(1) is used next.
    ASSERT_EQ(amb.Count(), 2);
    TEpcEpi& segundo = amb.Items(1).FatRisco.Items(0).epcEpi;
    // Asked before epi() is used: preencher calls epi() on a new factor and adds to it straight
    // away, so reaching the collection does not prove that reading the text made one.
    ASSERT_TRUE(segundo.epiInst());
    ASSERT_EQ(segundo.epi().Count(), 2);
    EXPECT_EQ(segundo.epi().Items(1).caEPI, "22222"); // from [epi0200102]
    EXPECT_EQ(segundo.epi().Items(1).condFuncto, tpNao);
    // No [epc02001..] section: the codes and the individual equipment only; utilizEPC absent gives 0.
    EXPECT_FALSE(segundo.epcInst());
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<codFatRis>01.01.001</codFatRis><epcEpi><utilizEPC>0</utilizEPC><utilizEPI>2</utilizEPI><epi>"
        "<caEPI>11111</caEPI><eficEpi>S</eficEpi><medProtecao>S</medProtecao><condFuncto>N</condFuncto>")))
        << e.XML().toStdString();
    // Both environments have an infoAmb element; the nested lookup returns the code of the first,
    // which shows that they are written in the order of their numbers.
    EXPECT_EQ(conteudo(conteudo(e.XML(), QStringLiteral("infoAmb")), QStringLiteral("codAmb")), "AMB01");
}

TEST(EventoS2240, ResponsibleWithoutStartEndsTheList) {
    auto c = componenteteste();
    TEvtExpRisco e(*c);
    QString texto = ini;
    // Only the start date is emptied; the section itself remains, along with its other keys.
    texto.replace(QStringLiteral("[respReg1]\ndtIni=01/01/2021\n"), QStringLiteral("[respReg1]\ndtIni=\n"));
    // This second entry is complete, and the count of 0 below shows that reading stops at the
    // first entry without a start instead of skipping it.
    texto += "[respReg2]\ndtIni=01/02/2021\nnisResp=12345678919\nnrOc=1\n";
    // The schema requires one responsible: the event is refused, with nothing of the list written.
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtExpRisco"));
    EXPECT_EQ(e.infoExpRisco.respReg.Count(), 0);
    EXPECT_FALSE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("respReg")));
}

// An equipment the text gives without its flags is not declared protective: it is left out, with an
// alert, where it was once written with all six flags "S".
TEST(EventoS2240, EquipmentWithoutItsFlagsIsLeftOutWithAnAlert) {
    auto c = componenteteste();
    TEvtExpRisco e(*c);
    QString texto = ini;
    // The match begins at the section header because the same flags also follow the first piece of
    // equipment, which must keep its own. One item is then left, with caEPI 11111.
    texto.replace(QStringLiteral("[epi0200102]\ncaEPI=22222\n") + flags, QStringLiteral("[epi0200102]\ncaEPI=22222\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_EQ(e.infoExpRisco.iniExpRisco.InfoAmb.Items(1).FatRisco.Items(0).epcEpi.epi().Count(), 1);
    EXPECT_FALSE(e.XML().contains(QStringLiteral("22222")));
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("epi0200102"));
    // The index below needs this one alert to exist. It names the INI section, epi0200102, so the
    // user can find the entry in the text.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("EPI não declarado"))) << alertas[0].toStdString();
    EXPECT_TRUE(e.Alertas.contains(QStringLiteral("epi0200102")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtExpRisco")));
}

// The end of an exposure holds one collection: the one given replaces the one it had, which is gone.
TEST(EventoS2240, EndOfExposureOwnsTheEnvironmentsGivenToIt) {
    auto c = componenteteste();
    TEvtExpRisco e(*c);
    preencher(e);
    // preencher dated the changed condition; a null date keeps that group out, and the dated end
    // of exposure is written in its place.
    e.infoExpRisco.altExpRisco.dtCondicao = QDate();
    TfimExpRisco& fim = e.infoExpRisco.fimExpRisco;
    fim.dtFimCondicao = QDate(2021, 9, 30);
    // Added only so that the assignment below has something to replace; the final checks look for
    // its code in the XML.
    fim.infoAmb.Add().codAmb = QStringLiteral("ANTIGO");
    TInfoAmbCollection novos;
    novos.Add().codAmb = QStringLiteral("AMB07");
    // The collection is moved in, so novos is not used again after this line.
    fim.infoAmb = std::move(novos);
    ASSERT_EQ(fim.infoAmb.Count(), 1);
    ASSERT_TRUE(e.GerarXML());
    // fimExpRisco stands directly after the opening of infoExpRisco, which rules out the other two
    // groups, and the responsible filled by preencher still follows it.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<infoExpRisco><fimExpRisco><dtFimCondicao>2021-09-30</dtFimCondicao><infoAmb><codAmb>AMB07</codAmb>"
        "</infoAmb></fimExpRisco><respReg>")))
        << e.XML().toStdString();
    EXPECT_FALSE(e.XML().contains(QStringLiteral("ANTIGO")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtExpRisco")));
}

} // namespace
