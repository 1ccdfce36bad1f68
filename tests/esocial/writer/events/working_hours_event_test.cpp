/*
 * Checks the evtTabHorTur table event in each operation that confereOperacoes runs, from records
 * and from INI text. The working day has a list of breaks, and the kind of break decides what is
 * written: a fixed one has start and end times, a variable one only its length. The last test
 * covers the edges, with a fixed break that lacks its times and a day of zero minutes, and reads
 * the generator's text and alerts as well as the final XML.
 */
#include "esocial/writer/events/working_hours_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills a day that adds up: 0800 to 1700 is 540 minutes, and less the break of 60 gives the 480 of
// durJornada. The kind of the break is left unset and is written as 1, the fixed one. Only
// mlAlteracao receives a new validity.
void preencher(TEvtTabHorTur& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.InfoHorContratual.ideHorContratual.codHorContrat = QStringLiteral("H01");
    e.InfoHorContratual.ideHorContratual.iniValid = QStringLiteral("2021-03");
    TDadosHorContratual& d = e.InfoHorContratual.dadosHorContratual();
    d.hrEntr = QStringLiteral("0800");
    d.hrSaida = QStringLiteral("1700");
    d.durJornada = 480;
    d.perHorFlexivel = tpNao;
    THorarioIntervaloCollectionItem& h = d.horarioIntervalo.Add();
    h.durInterv = 60;
    h.iniInterv = QStringLiteral("1200");
    h.termInterv = QStringLiteral("1300");
    if (modo == mlAlteracao) e.InfoHorContratual.novaValidade().IniValid = QStringLiteral("2022-01");
}

// The two breaks differ in kind on purpose. The second, tpInterv 2, states its times 1500 and 1515
// so that the test can show they are read past and not written.
const QString ini = iniCabecalho("evtTabHorTur") + QStringLiteral(R"([ideHorContratual]
codHorContrat=H01
iniValid=2021-03
[dadosHorContratual]
hrEntr=0800
hrSaida=1700
durJornada=480
perHorFlexivel=N
[horarioIntervalo01]
tpInterv=1
durInterv=60
iniInterv=1200
termInterv=1300
[horarioIntervalo02]
tpInterv=2
durInterv=15
iniInterv=1500
termInterv=1515
)");

const char* const identificacao =
    "<ideHorContratual><codHorContrat>H01</codHorContrat><iniValid>2021-03</iniValid></ideHorContratual>";

TEST(EventoS1050, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabHorTur>(QStringLiteral("evtTabHorTur"),
                                    [](TEvtTabHorTur& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                    QLatin1StringView(identificacao));
    // The variable break writes its kind and length only, although its times are given.
    auto c = componenteteste();
    TEvtTabHorTur e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv><iniInterv>1200</iniInterv>"
        "<termInterv>1300</termInterv></horarioIntervalo>"
        "<horarioIntervalo><tpInterv>2</tpInterv><durInterv>15</durInterv></horarioIntervalo></dadosHorContratual>")));
}

TEST(EventoS1050, FixedBreakWithoutTimesAndZeroLengthDay) {
    auto c = componenteteste();
    TEvtTabHorTur e(*c);
    preencher(e);
    TDadosHorContratual& d = e.InfoHorContratual.dadosHorContratual();
    d.durJornada = 0;
    // Clearing the times leaves a fixed break with its length alone. The elements are still
    // written, but empty, and each one raises an alert; they are not dropped as for a variable
    // break.
    d.horarioIntervalo.Items(0).iniInterv.clear();
    d.horarioIntervalo.Items(0).termInterv.clear();
    falhade([&] { e.GerarXML(); });
    // The generator's own text is used because it holds the elements as they were built, whatever
    // became of the final XML.
    const QString& texto = e.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(texto.contains(QStringLiteral("<durJornada>0</durJornada>")));
    EXPECT_TRUE(texto.contains(QStringLiteral(
        "<tpInterv>1</tpInterv><durInterv>60</durInterv><iniInterv/><termInterv/>")))
        << texto.toStdString();
    // The filter text is the common ending of iniInterv and termInterv, so one alert for each
    // gives 2. The day of zero minutes must add none of its own to this count.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("Interv() - Nenhum valor informado")).size(), 2);

    // A day of 0 minutes alone is accepted by the schema.
    TEvtTabHorTur z(*c);
    // Starts again from a complete break, so that the zero is the only thing out of the ordinary
    // and GerarXML must succeed.
    preencher(z);
    z.InfoHorContratual.dadosHorContratual().durJornada = 0;
    ASSERT_TRUE(z.GerarXML());
    EXPECT_TRUE(z.XML().contains(QStringLiteral("<durJornada>0</durJornada>")));
}

} // namespace
