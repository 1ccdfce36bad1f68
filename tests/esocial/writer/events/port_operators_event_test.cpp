/*
 * Checks the S-1080 port operator table event through inclusion, alteration and the other
 * operations that confereOperacoes runs, from records and from INI. A local filler builds a
 * complete event for a given mode, and further tests look closely at how the rates are written,
 * including a zero factor.
 */
#include "esocial/writer/events/port_operators_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills everything a valid event needs. The new validity is set for alteration only, as it
// replaces the period given in iniValid.
void preencher(TEvtTabOperPort& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.InfoOperPortuario.ideOperPortuario.cnpjOpPortuario = QStringLiteral("11222333000181");
    e.InfoOperPortuario.ideOperPortuario.iniValid = QStringLiteral("2021-03");
    TDadosOperPortuario& d = e.InfoOperPortuario.dadosOperPortuario();
    d.aliqRat = arat3;
    d.fap = DecimalExato::ler(QStringLiteral("1.5")).value();
    d.aliqRatAjust = DecimalExato::ler(QStringLiteral("4.5")).value();
    if (modo == mlAlteracao) e.InfoOperPortuario.novaValidade().IniValid = QStringLiteral("2022-01");
}

// The adjusted rate uses a decimal comma and the factor has no decimals, yet both must come out
// with four: 2,5 as 2.5000 and 1 as 1.0000.
const QString ini = iniCabecalho("evtTabOperPort") + QStringLiteral(R"([ideOperPortuario]
cnpjOpPortuario=11222333000181
iniValid=2021-03
[dadosOperPortuario]
aliqRat=2
fap=1
aliqRatAjust=2,5
)");

// The identification block expected from both inputs, so the filler and the INI must keep the same
// CNPJ and starting month.
const char* const identificacao =
    "<ideOperPortuario><cnpjOpPortuario>11222333000181</cnpjOpPortuario><iniValid>2021-03</iniValid></ideOperPortuario>";

TEST(EventoS1080, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabOperPort>(QStringLiteral("evtTabOperPort"),
                                      [](TEvtTabOperPort& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                      QLatin1StringView(identificacao));
    auto c = componenteteste();
    TEvtTabOperPort e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosOperPortuario")),
              "<aliqRat>2</aliqRat><fap>1.0000</fap><aliqRatAjust>2.5000</aliqRatAjust>");
}

TEST(EventoS1080, FactorAndAdjustedRateAreRequiredWithFourDecimals) {
    auto c = componenteteste();
    TEvtTabOperPort e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosOperPortuario")),
              "<aliqRat>3</aliqRat><fap>1.5000</fap><aliqRatAjust>4.5000</aliqRatAjust>");

    TEvtTabOperPort z(*c);
    preencher(z);
    // A default DecimalExato is zero. The factor must still be written, as 0.0000, rather than
    // dropped like an optional amount.
    z.InfoOperPortuario.dadosOperPortuario().fap = DecimalExato();
    // Generation fails with this value, so the text is taken from Gerador instead of the signed
    // XML.
    falhade([&] { z.GerarXML(); });
    EXPECT_TRUE(z.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<aliqRat>3</aliqRat><fap>0.0000</fap>")));
}

} // namespace
