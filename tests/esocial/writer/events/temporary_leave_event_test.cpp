/*
 * Exercises the S-2230 leave event along both routes into it: record fields followed by GerarXML,
 * and INI text passed to LerArqIni, which fills the same records and leaves a finished XML behind.
 * Results are compared as fragments of the XML text, and assinaturaconfere additionally checks the
 * document in several of the successful cases. The tests share one INI text and work on edited
 * copies or extensions of it. Where generation has to fail, falhade wraps the call and the text is
 * taken from Gerador.ArquivoFormatoXML instead of XML().
 */
#include "esocial/writer/events/temporary_leave_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Later tests search this text for the exact strings "codMotAfast=01" and "tpAcidTransito=2", so
// rewording those lines would turn their replacements into no-ops. The closing newline matters as
// well, because other tests append a new section directly after it.
const QString ini = iniVinculo("evtAfastTemp", 9) + QStringLiteral(R"([iniAfastamento]
dtIniAfast=16/08/2021
codMotAfast=01
infoMesmoMtv=N
tpAcidTransito=2
[infoAtestado1]
codCID=S610
qtdDiasAfast=15
[emitente1]
nmEmit=MARIA MEDICA
ideOC=1
nrOc=98765
ufOC=SP
[infoAtestado2]
codCID=S611
qtdDiasAfast=10
)");

TEST(EventoS2230, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtAfastTemp r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    // Just the end of the leave is filled. The expected infoAfastamento holds fimAfastamento
    // alone, which shows that an untouched start group leaves no empty element.
    r.infoAfastamento.fimAfastamento.dtTermAfast = QDate(2021, 9, 1);
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtAfastTemp"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<infoAfastamento><fimAfastamento><dtTermAfast>2021-09-01</dtTermAfast></fimAfastamento></infoAfastamento>")));

    TS2230Collection eventos(*c);
    TS2230CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2230);
    TEvtAfastTemp& e = item.EvtAfastTemp();
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAfastTemp"), &saida)) << saida.toStdString();
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<codMotAfast>01</codMotAfast><infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>2</tpAcidTransito>"
        "<infoAtestado><codCID>S610</codCID><qtdDiasAfast>15</qtdDiasAfast><emitente><nmEmit>MARIA MEDICA</nmEmit>")))
        << e.XML().toStdString();
    // [infoAtestado2] has no [emitente2]: it is not read.
    EXPECT_EQ(e.XML().count(QStringLiteral("<infoAtestado>")), 1);
    EXPECT_FALSE(e.XML().contains(QStringLiteral("S611")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoRetif")));
}

// Repetition and traffic accident belong to the reasons 01 and 03 only; "not a traffic accident" is not
// written. Each case validates.
TEST(EventoS2230, ReasonDecidesRepetitionAndTrafficAccident) {
    // mesmo tells whether infoMesmoMtv must appear and escrito whether tpAcidTransito must. They
    // differ for 03 with kind 4: the repetition is written, the accident kind is not.
    struct Caso {
        const char* motivo;
        const char* transito;
        bool mesmo, escrito;
    };
    for (const Caso& caso : {Caso{"01", "1", true, true}, Caso{"03", "3", true, true}, Caso{"03", "4", true, false},
                             Caso{"15", "1", false, false}, Caso{"05", "2", false, false}}) {
        SCOPED_TRACE(testing::Message() << caso.motivo << "/" << caso.transito);
        auto c = componenteteste();
        TEvtAfastTemp e(*c);
        QString texto = ini;
        // For the case 15/1 the text becomes codMotAfast=15 and tpAcidTransito=1 while
        // infoMesmoMtv=N stays in place, so a missing element comes from the reason and not from
        // missing input.
        texto.replace(QStringLiteral("codMotAfast=01"), QStringLiteral("codMotAfast=") + caso.motivo);
        texto.replace(QStringLiteral("tpAcidTransito=2"), QStringLiteral("tpAcidTransito=") + caso.transito);
        ASSERT_TRUE(e.LerArqIni(texto));
        EXPECT_EQ(e.XML().contains(QStringLiteral("<infoMesmoMtv>N</infoMesmoMtv>")), caso.mesmo);
        EXPECT_EQ(e.XML().contains(QStringLiteral("<tpAcidTransito>")), caso.escrito);
        EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAfastTemp")));
    }
}

// An accident whose text does not say how a traffic accident happened declared a running over; it now
// declares none and says so.
TEST(EventoS2230, AccidentWithoutTrafficKindDeclaresNoneWithAnAlert) {
    auto c = componenteteste();
    TEvtAfastTemp e(*c);
    QString texto = ini;
    // The newline goes with the key, so no blank line is left inside the section.
    texto.remove(QStringLiteral("tpAcidTransito=2\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("tpAcidTransito")));
    ASSERT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("tpAcidTransito")).size(), 1);
    EXPECT_TRUE(e.Alertas.contains(QStringLiteral("Tipo de acidente de trânsito não informado")));
}

TEST(EventoS2230, RectificationOnlyWithItsOrigin) {
    auto c = componenteteste();
    TEvtAfastTemp zero(*c);
    // An origin of 0 drops the whole group, even though tpProc and nrProc are filled.
    ASSERT_TRUE(zero.LerArqIni(ini + "[infoRetif]\norigRetif=0\ntpProc=2\nnrProc=123\n"));
    EXPECT_FALSE(zero.XML().contains(QStringLiteral("infoRetif")));
    TEvtAfastTemp um(*c);
    // The twenty digits of nrProc must come out unchanged, which a conversion to a 64-bit integer
    // could not guarantee.
    ASSERT_TRUE(um.LerArqIni(ini + "[infoRetif]\norigRetif=2\ntpProc=2\nnrProc=12345678901234567890\n"));
    EXPECT_TRUE(um.XML().contains(QStringLiteral(
        "<infoRetif><origRetif>2</origRetif><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc></infoRetif>")))
        << um.XML().toStdString();
    // A certificate list never read is not written.
    TEvtAfastTemp r(*c);
    // A start date without a reason is not enough for a valid event, so GerarXML is expected to
    // fail here. infoAtestadoInst is then asked to confirm that generating did not create the
    // list.
    r.infoAfastamento.iniAfastamento.DtIniAfast = QDate(2021, 8, 16);
    falhade([&] { r.GerarXML(); });
    EXPECT_FALSE(r.infoAfastamento.iniAfastamento.infoAtestadoInst());
    EXPECT_FALSE(r.Gerador.ArquivoFormatoXML.contains(QStringLiteral("infoAtestado")));
}

} // namespace
