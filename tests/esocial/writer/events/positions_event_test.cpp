/*
 * Checks the S-1030 positions table event: its operations from records and INI, and the optional
 * public position with the law nested inside it. When reading an INI, acumCargo decides whether
 * the public position exists. When writing, a public position brings its law along, even an empty
 * one, which then fails validation.
 */
#include "esocial/writer/events/positions_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Builds a valid position without touching the public part, so tests that need one add it
// themselves. Only alteration receives a new validity.
void preencher(TEvtTabCargo& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.InfoCargo.IdeCargo.CodCargo = QStringLiteral("CARGO1");
    e.InfoCargo.IdeCargo.iniValid = QStringLiteral("2021-03");
    e.InfoCargo.DadosCargo().nmCargo = QStringLiteral("AUXILIAR ADMINISTRATIVO");
    e.InfoCargo.DadosCargo().codCBO = QStringLiteral("411005");
    if (modo == mlAlteracao) e.InfoCargo.NovaValidade().IniValid = QStringLiteral("2022-01");
}

// The sections carry no numeric suffix because an event describes a single position, with at most
// one public part and one law.
const QString ini = iniCabecalho("evtTabCargo") + QStringLiteral(R"([ideCargo]
codCargo=CARGO1
iniValid=2021-03
[dadosCargo]
nmCargo=PROFESSOR
codCBO=231105
[cargoPublico]
acumCargo=3
contagemEsp=2
dedicExcl=N
[leiCargo]
nrLei=1234
dtLei=15/03/2019
sitCargo=1
)");

// Both the filler and the INI must produce this block, so their code and starting month have to
// change together.
const char* const identificacao = "<ideCargo><codCargo>CARGO1</codCargo><iniValid>2021-03</iniValid></ideCargo>";

TEST(EventoS1030, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabCargo>(QStringLiteral("evtTabCargo"),
                                   [](TEvtTabCargo& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                   QLatin1StringView(identificacao));
}

TEST(EventoS1030, IniFillsThePublicPositionAndItsLaw) {
    auto c = componenteteste();
    TEvtTabCargo e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    // The entire content of dadosCargo is compared, so an extra, missing or misplaced element
    // fails. The law's date 15/03/2019 becomes 2019-03-15.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosCargo")),
              "<nmCargo>PROFESSOR</nmCargo><codCBO>231105</codCBO><cargoPublico><acumCargo>3</acumCargo>"
              "<contagemEsp>2</contagemEsp><dedicExcl>N</dedicExcl><leiCargo><nrLei>1234</nrLei>"
              "<dtLei>2019-03-15</dtLei><sitCargo>1</sitCargo></leiCargo></cargoPublico>");

    // Without acumCargo there is no public position, whatever the law's section holds.
    QString semAcumulo = ini;
    // Only this line goes. contagemEsp, dedicExcl and the whole leiCargo section stay in the text,
    // and they must be ignored along with it.
    semAcumulo.replace(QStringLiteral("acumCargo=3\n"), QString());
    TEvtTabCargo f(*c);
    ASSERT_TRUE(f.LerArqIni(semAcumulo));
    EXPECT_FALSE(f.XML().contains(QStringLiteral("cargoPublico")));
    EXPECT_FALSE(f.XML().contains(QStringLiteral("leiCargo")));
}

TEST(EventoS1030, PublicPositionWritesItsLawEvenWhenEmpty) {
    auto c = componenteteste();
    TEvtTabCargo e(*c);
    preencher(e);
    // Only acumCargo is set, which leaves the law's number and date empty while the public
    // position itself is present.
    e.InfoCargo.DadosCargo().cargoPublico().acumCargo = acProfessor;
    falhade([&] { e.GerarXML(); }); // the empty law is refused by the schema
    // Required fields without a value become empty elements, whereas sitCargo has a default and is
    // written as 1.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<leiCargo><nrLei/><dtLei/><sitCargo>1</sitCargo></leiCargo></cargoPublico>")))
        << e.Gerador.ArquivoFormatoXML.toStdString();
    // Two alerts in total, then one for each of the two empty fields, which shows that sitCargo
    // raised none and neither field was reported twice.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("Nenhum valor informado")).size(), 2);
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("/nrLei(")).size(), 1);
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("/dtLei(")).size(), 1);
}

} // namespace
