/*
 * Exercises the S-1035 career table event for its operations, from records and from an INI text,
 * with the comparison itself delegated to confereOperacoes. Both sources must share the same code
 * and start of validity, since one identification fragment is expected from either. A separate
 * test covers a missing law date.
 */
#include "esocial/writer/events/careers_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Leaves leiCarr unset, so record-based output has no such element, while the INI supplies 987.
// The status also differs: 3 here, 2 in the INI.
void preencher(TEvtTabCarreira& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.InfoCarreira.ideCarreira.codCarreira = QStringLiteral("MAG");
    e.InfoCarreira.ideCarreira.iniValid = QStringLiteral("2021-03");
    e.InfoCarreira.dadosCarreira.dscCarreira = QStringLiteral("MAGISTERIO");
    e.InfoCarreira.dadosCarreira.dtLeiCarr = QDate(2019, 3, 15);
    e.InfoCarreira.dadosCarreira.sitCarr = scReestruturacao;
    // NovaValidade is touched for a change alone, so the other operations carry no new validity
    // period.
    if (modo == mlAlteracao) e.InfoCarreira.NovaValidade().IniValid = QStringLiteral("2022-01");
}

// The law date's key spelled as the text writes it, letter case aside.
const QString ini = iniCabecalho("evtTabCarreira") + QStringLiteral(R"([ideCarreira]
codCarreira=MAG
iniValid=2021-03
[dadosCarreira]
dscCarreira=MAGISTERIO
leiCarr=987
dtLeiCarr=15/03/2019
sitCarr=2
)");

const char* const identificacao = "<ideCarreira><codCarreira>MAG</codCarreira><iniValid>2021-03</iniValid></ideCarreira>";

TEST(EventoS1035, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabCarreira>(QStringLiteral("evtTabCarreira"),
                                      [](TEvtTabCarreira& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                      QLatin1StringView(identificacao));
    auto c = componenteteste();
    TEvtTabCarreira e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosCarreira")),
              "<dscCarreira>MAGISTERIO</dscCarreira><leiCarr>987</leiCarr><dtLeiCarr>2019-03-15</dtLeiCarr>"
              "<sitCarr>2</sitCarr>");
}

TEST(EventoS1035, CareerWithoutLawDateWritesItEmptyWithAnAlert) {
    auto c = componenteteste();
    TEvtTabCarreira e(*c);
    preencher(e);
    // A null date stands for "not given". Unlike the unset leiCarr, which is left out, this field
    // still gets an empty element.
    e.InfoCarreira.dadosCarreira.dtLeiCarr = QDate();
    falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<dscCarreira>MAGISTERIO</dscCarreira><dtLeiCarr/><sitCarr>3</sitCarr>")))
        << e.Gerador.ArquivoFormatoXML.toStdString();
    // The slash and the parenthesis pin the filter to the alert path ending in this field, so
    // exactly one entry must match.
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("/dtLeiCarr("));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Nenhum valor informado")));
}

} // namespace
