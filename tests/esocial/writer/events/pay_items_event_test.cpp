/*
 * Exercises the S-1010 pay item table event (evtTabRubrica), whose operation is chosen by
 * ModoLancamento. One filler and one INI text describe the same pay item, and the shared operation
 * check runs over both. The remaining tests alter a single detail of the filled records and look
 * at the generator's text: which empty values are still written, which are dropped, and what
 * happens when a list passes its limit.
 */
#include "esocial/writer/events/pay_items_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills a complete pay item for the given operation, an inclusion unless told otherwise. Tests
// that want a defect start from this and then change one field.
void preencher(TEvtTabRubrica& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    TIdeRubrica& ide = e.InfoRubrica.ideRubrica;
    ide.CodRubr = QStringLiteral("001");
    ide.ideTabRubr = QStringLiteral("REMVARA");
    ide.iniValid = QStringLiteral("2021-03");
    TDadosRubrica& d = e.InfoRubrica.DadosRubrica();
    d.dscRubr = QStringLiteral("SALARIO BASE");
    d.natRubr = 1000;
    d.codIncCP = cicBasedeCalculodoSalariodeContribuicaoMensal;
    d.codIncIRRF = ciiBasedeCalculoIRRFRemMensal;
    d.codIncFGTS = cdfBasedeCalculoFGTS;
    d.codIncSIND = cisBasedecalculo;
    // extDecisao is not set here and comes out as 1, which the blank suspension code test relies
    // on in its expected text.
    TIdeProcessoCPCollectionItem& cp = d.IdeProcessoCP().Add();
    cp.tpProc = tpJudicial;
    cp.nrProc = QStringLiteral("00012345620214030000");
    cp.codSusp = QStringLiteral("12");
    d.IdeProcessoFGTS().Add().nrProc = QStringLiteral("00012345620214030001");
    // The new validity belongs to a change, so its accessor is not touched for the other
    // operations.
    if (modo == mlAlteracao) e.InfoRubrica.novaValidade().IniValid = QStringLiteral("2022-01");
}

// The processes are numbered from 01 within each group. The SIND one has a codSusp on purpose, to
// show that it is not carried into the XML.
const QString ini = iniCabecalho("evtTabRubrica") + QStringLiteral(R"([ideRubrica]
codRubr=001
ideTabRubr=REMVARA
iniValid=2021-03
[dadosRubrica]
dscRubr=SALARIO BASE
natRubr=1000
tpRubr=1
codIncCP=11
codIncIRRF=11
codIncFGTS=11
codIncSIND=11
observacao=Base
[ideProcessoCP01]
tpProc=2
nrProc=00012345620214030000
extDecisao=2
codSusp=12
[ideProcessoIRRF01]
nrProc=00012345620214030001
codSusp=5
[ideProcessoIRRF02]
nrProc=00012345620214030002
codSusp=7
[ideProcessoSIND01]
nrProc=00012345620214030003
codSusp=9
)");

// Expected for the records and for the INI text alike, so preencher and ini must keep the same
// code, table and start of validity.
const char* const identificacao =
    "<ideRubrica><codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr><iniValid>2021-03</iniValid></ideRubrica>";

TEST(EventoS1010, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    // The filler receives the mode as an argument, so one set of records serves the different
    // operations.
    confereOperacoes<TEvtTabRubrica>(QStringLiteral("evtTabRubrica"), [](TEvtTabRubrica& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                         QLatin1StringView(identificacao));
}

TEST(EventoS1010, IniFillsItsGroups) {
    auto c = componenteteste();
    TEvtTabRubrica e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    // The union list reads no codSusp.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<observacao>Base</observacao><ideProcessoCP><tpProc>2</tpProc><nrProc>00012345620214030000</nrProc>"
        "<extDecisao>2</extDecisao><codSusp>12</codSusp></ideProcessoCP>"
        "<ideProcessoIRRF><nrProc>00012345620214030001</nrProc><codSusp>5</codSusp></ideProcessoIRRF>"
        "<ideProcessoIRRF><nrProc>00012345620214030002</nrProc><codSusp>7</codSusp></ideProcessoIRRF>"
        "<ideProcessoSIND><nrProc>00012345620214030003</nrProc></ideProcessoSIND></dadosRubrica>")))
        << e.XML().toStdString();

}

TEST(EventoS1010, ZeroNatureIsWrittenAndAnEmptyTableIdIsLeftOut) {
    auto c = componenteteste();
    TEvtTabRubrica e(*c);
    preencher(e);
    // Zero is a value here and not a sign of absence, so the element is written and left for the
    // schema to refuse. An empty ideTabRubr, in contrast, loses its element.
    e.InfoRubrica.DadosRubrica().natRubr = 0;
    e.InfoRubrica.ideRubrica.ideTabRubr.clear();
    const QString erro = falhade([&] { e.GerarXML(); });
    // Both refused by the schema, with the event's Id in front.
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtTabRubrica"))
        << erro.toStdString();
    const QString& texto = e.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(texto.contains(QStringLiteral("<natRubr>0</natRubr>")));
    // iniValid following codRubr directly proves that no empty table element stands between them.
    EXPECT_TRUE(texto.contains(QStringLiteral("<codRubr>001</codRubr><iniValid>2021-03</iniValid>")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ideTabRubr")));
}

TEST(EventoS1010, BlankSuspensionCodeIsLeftOut) {
    auto c = componenteteste();
    TEvtTabRubrica e(*c);
    preencher(e);
    TDadosRubrica& d = e.InfoRubrica.DadosRubrica();
    // Replaces the 12 set by preencher. Spaces count as blank, so the process closes right after
    // extDecisao.
    d.IdeProcessoCP().Items(0).codSusp = QStringLiteral("   ");
    TProcesso& irrf = d.IdeProcessoIRRF().Add();
    irrf.nrProc = QStringLiteral("00012345620214030001");
    irrf.codSusp = QStringLiteral("  ");
    falhade([&] { e.GerarXML(); }); // the IRRF code is required by the schema
    const QString& texto = e.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(texto.contains(QStringLiteral("<extDecisao>1</extDecisao></ideProcessoCP>")));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("<ideProcessoIRRF><nrProc>00012345620214030001</nrProc></ideProcessoIRRF>")));
    // The FGTS process was never given a code, so with the CP and IRRF ones blank the name must
    // not occur anywhere.
    EXPECT_FALSE(texto.contains(QStringLiteral("codSusp")));
}

TEST(EventoS1010, HundredIrrfProcessesRaiseOneAlertNamingTheGroup) {
    auto c = componenteteste();
    TEvtTabRubrica e(*c);
    preencher(e);
    // One more than the limit of 99. preencher adds no IRRF process, so the list holds exactly
    // these 100, numbered 1 to 100.
    for (int i = 0; i < 100; ++i) e.InfoRubrica.DadosRubrica().IdeProcessoIRRF().Add().nrProc = QString::number(i + 1);
    falhade([&] { e.GerarXML(); });
    // Passing the limit does not cut the list: all 100 entries are written, and the excess shows
    // as an alert.
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<ideProcessoIRRF>")), 100);
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo 99"));
    // One alert for the list, not one per extra entry. The test must stop here on an empty result,
    // as the next check reads the first element.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("/ideProcessoIRRF(Lista de Processos: ideProcessoIRRF) - ")))
        << alertas[0].toStdString();
}

} // namespace
