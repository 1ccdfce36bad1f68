/*
 * Checks the evtTabAmbiente table event in each operation that confereOperacoes runs, from records
 * and from INI text. The records come from a filler that takes the operation as a parameter, and
 * the INI from a constant built on the common header. Two further checks look at the environment
 * data read from the INI and at the limits of the risk factor list, both when writing and when
 * reading.
 */
#include "esocial/writer/events/work_environments_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills the least the tests need, with one risk factor already in the list. A new validity is
// given for mlAlteracao alone; the other operations leave it untouched.
void preencher(TEvtTabAmbiente& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.ideEvento, e.ideEmpregador);
    e.infoAmbiente.ideAmbiente.codAmb = QStringLiteral("AMB01");
    e.infoAmbiente.ideAmbiente.iniValid = QStringLiteral("2021-03");
    TDadosAmbiente& d = e.infoAmbiente.dadosAmbiente();
    d.dscAmb = QStringLiteral("GALPAO DE PRODUCAO");
    d.nrInsc = QStringLiteral("11444777000161");
    d.fatorRisco.Add().codFatRis = QStringLiteral("01.01.001");
    if (modo == mlAlteracao) e.infoAmbiente.novaValidade().IniValid = QStringLiteral("2022-01");
}

// The numbered sections carry three digits, and the test of the list limit depends on that width.
// The values differ from those of preencher, for example LAVOURA with tpInsc 3, so the XML shows
// which source it came from.
const QString ini = iniCabecalho("evtTabAmbiente") + QStringLiteral(R"([ideAmbiente]
codAmb=AMB01
iniValid=2021-03
[dadosAmbiente]
dscAmb=LAVOURA
localAmb=1
tpInsc=3
nrInsc=123456789012345
[fatorRisco001]
codFatRis=01.01.001
[fatorRisco002]
codFatRis=02.01.001
)");

const char* const identificacao = "<ideAmbiente><codAmb>AMB01</codAmb><iniValid>2021-03</iniValid></ideAmbiente>";

TEST(EventoS1060, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabAmbiente>(QStringLiteral("evtTabAmbiente"),
                                      [](TEvtTabAmbiente& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                      QLatin1StringView(identificacao));
    auto c = componenteteste();
    TEvtTabAmbiente e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosAmbiente")),
              "<dscAmb>LAVOURA</dscAmb><localAmb>1</localAmb><tpInsc>3</tpInsc><nrInsc>123456789012345</nrInsc>"
              "<fatorRisco><codFatRis>01.01.001</codFatRis></fatorRisco>"
              "<fatorRisco><codFatRis>02.01.001</codFatRis></fatorRisco>");
}

TEST(EventoS1060, RiskFactorListAllowsNineHundredNinetyNine) {
    auto c = componenteteste();
    // One step either side of the limit: 999 factors must raise no alert on the list, 1000 exactly
    // one.
    for (int quantidade : {999, 1000}) {
        TEvtTabAmbiente e(*c);
        preencher(e);
        // preencher has already added one factor, so the loop below adds 998 or 999 more to reach
        // the wanted count.
        TFatorRiscoCollection& lista = e.infoAmbiente.dadosAmbiente().fatorRisco;
        while (lista.Count() < quantidade) lista.Add().codFatRis = QStringLiteral("09.01.001");
        // The error text is dropped on purpose of this check: what counts is the alert list,
        // filtered to the path of the list itself and not of its items.
        falhade([&] { e.GerarXML(); });
        const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("/fatorRisco("));
        if (quantidade == 999) {
            EXPECT_TRUE(alertas.isEmpty());
        } else {
            ASSERT_EQ(alertas.size(), 1);
            EXPECT_TRUE(alertas[0].contains(QStringLiteral(
                "/fatorRisco(Lista de Fator de Risco) - Número de ocorrências maior que o máximo permitido - Máximo 999")));
        }
    }
    // The INI form reads three-digit sections up to the 999th.
    QString texto = ini;
    // With two digits the second section no longer matches the name looked for, fatorRisco002, so
    // reading ends after the first and the count is 1.
    texto.replace(QStringLiteral("[fatorRisco002]"), QStringLiteral("[fatorRisco02]"));
    TEvtTabAmbiente f(*c);
    ASSERT_TRUE(f.LerArqIni(texto));
    EXPECT_EQ(f.infoAmbiente.dadosAmbiente().fatorRisco.Count(), 1);
}

} // namespace
