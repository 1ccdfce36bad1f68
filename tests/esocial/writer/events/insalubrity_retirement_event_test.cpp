/*
 * Exercises the S-2241 event (evtInsApo) along two routes, records filled in code and an INI text,
 * and compares fragments of the resulting XML. Filled records need a call to GerarXML() before
 * XML() is read, whereas LerArqIni() builds the document itself. The cases cover the start, the
 * change and the end of a condition, which differ in the name of the environment element and in
 * whether risk factors are written. The signature check runs on documents from both routes.
 */
#include "esocial/writer/events/insalubrity_retirement_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// The digits in the section names carry the nesting: fatRisco01002 is the second factor of
// infoAmb01, and fatRisco02001 the first of infoAmb02. The environments name no condition, so the
// change and the start of the special retirement both read the same two.
const QString ini = iniVinculo("evtInsApo", 7) + QStringLiteral(R"([altInsalPeric]
dtAltCondicao=01/07/2021
[iniAposentEsp]
dtIniCondicao=01/03/2021
[infoAmb01]
codAmb=AMB01
[fatRisco01001]
codFatRis=02.01.001
[fatRisco01002]
codFatRis=01.01.001
[infoAmb02]
codAmb=AMB02
[fatRisco02001]
codFatRis=09.01.001
)");

// Gives the condition one environment with one risk factor, whatever kind of condition it is. That
// lets the tests pass an end a factor and see it left out.
void ambiente(TInsPerApo& condicao, const char* codigo) {
    TInfoAmbItem& amb = condicao.InfoAmb.Add();
    amb.codAmb = QLatin1StringView(codigo);
    amb.FatRisco.Add().codFatRis = QStringLiteral("02.01.001");
}

TEST(EventoS2241, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtInsApo r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    r.InsalPeric.iniInsalPeric.dtCondicao = QDate(2021, 3, 1);
    ambiente(r.InsalPeric.iniInsalPeric, "AMB01");
    // The conditions not filled here leave no trace: the expected text opens aposentEsp straight
    // into fimAposentEsp.
    r.AposentEsp.fimAposentEsp.dtCondicao = QDate(2021, 9, 30);
    ambiente(r.AposentEsp.fimAposentEsp, "AMB03");
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtInsApo"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<insalPeric><iniInsalPeric><dtIniCondicao>2021-03-01</dtIniCondicao><infoAmb><codAmb>AMB01</codAmb>"
        "<fatRisco><codFatRis>02.01.001</codFatRis></fatRisco></infoAmb></iniInsalPeric></insalPeric>")));
    // An end writes its environments without their risk factors.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<aposentEsp><fimAposentEsp><dtFimCondicao>2021-09-30</dtFimCondicao><infoAmb><codAmb>AMB03</codAmb>"
        "</infoAmb></fimAposentEsp></aposentEsp>")))
        << r.XML().toStdString();

    TS2241Collection eventos(*c);
    TS2241CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2241);
    ASSERT_TRUE(item.EvtInsApo().LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(item.EvtInsApo().XML(), QStringLiteral("evtInsApo"), &saida)) << saida.toStdString();
}

// The change of a condition names its environments "infoamb", as its schema does.
TEST(EventoS2241, ChangeWritesItsEnvironmentsUnderInfoamb) {
    auto c = componenteteste();
    TEvtInsApo e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    const QString xml = e.XML();
    // Environments and factors keep the order of the INI text and are not sorted by code:
    // 02.01.001 comes before 01.01.001.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<insalPeric><altInsalPeric><dtAltCondicao>2021-07-01</dtAltCondicao><infoamb><codAmb>AMB01</codAmb>"
        "<fatRisco><codFatRis>02.01.001</codFatRis></fatRisco><fatRisco><codFatRis>01.01.001</codFatRis></fatRisco>"
        "</infoamb><infoamb><codAmb>AMB02</codAmb><fatRisco><codFatRis>09.01.001</codFatRis></fatRisco></infoamb>"
        "</altInsalPeric></insalPeric>")))
        << xml.toStdString();
    // The start of the special retirement reads the same environments, under infoAmb.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<aposentEsp><iniAposentEsp><dtIniCondicao>2021-03-01</dtIniCondicao><infoAmb><codAmb>AMB01</codAmb>")));
    EXPECT_EQ(e.AposentEsp.iniAposentEsp.InfoAmb.Count(), 2);
}

TEST(EventoS2241, EndWithRiskFactorsWritesTheEnvironmentsAlone) {
    auto c = componenteteste();
    TEvtInsApo e(*c);
    QString texto = ini;
    // The text to replace must match ini exactly, line breaks included. Otherwise nothing changes
    // and the test would read a change instead of an end.
    texto.replace(QStringLiteral("[altInsalPeric]\ndtAltCondicao=01/07/2021\n"),
                  QStringLiteral("[fimInsalPeric]\ndtFimCondicao=30/09/2021\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    // The text still has its fatRisco sections, so the count of 0 shows that the reader itself
    // skips them for an end.
    EXPECT_EQ(e.InsalPeric.fimInsalPeric.InfoAmb.Items(0).FatRisco.Count(), 0);
    // An end given risk factors in the records still writes none.
    ambiente(e.InsalPeric.fimInsalPeric, "AMB09");
    // The records changed after LerArqIni() built the XML, so it has to be generated again for
    // AMB09 to appear, after the two environments read.
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<fimInsalPeric><dtFimCondicao>2021-09-30</dtFimCondicao><infoAmb><codAmb>AMB01</codAmb></infoAmb>"
        "<infoAmb><codAmb>AMB02</codAmb></infoAmb><infoAmb><codAmb>AMB09</codAmb></infoAmb></fimInsalPeric>")))
        << e.XML().toStdString();
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtInsApo")));
}

} // namespace
