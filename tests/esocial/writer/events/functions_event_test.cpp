/*
 * Checks the XML of TEvtTabFuncao from filled records and from INI text. preencher and ini hold
 * the same function, which confereOperacoes takes with one identification fragment; the last test
 * removes a key from the text to see what is written in its place.
 */
#include "esocial/writer/events/functions_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

void preencher(TEvtTabFuncao& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.InfoFuncao.IdeFuncao.codFuncao = QStringLiteral("CHEFE");
    e.InfoFuncao.IdeFuncao.iniValid = QStringLiteral("2021-03");
    e.InfoFuncao.DadosFuncao().dscFuncao = QStringLiteral("CHEFE DE SECAO");
    e.InfoFuncao.DadosFuncao().codCBO = QStringLiteral("410105");
    // The new validity belongs to an alteration only.
    if (modo == mlAlteracao) e.InfoFuncao.NovaValidade().IniValid = QStringLiteral("2022-01");
}

const QString ini = iniCabecalho("evtTabFuncao") + QStringLiteral(R"([ideFuncao]
codFuncao=CHEFE
iniValid=2021-03
[dadosFuncao]
dscFuncao=CHEFE DE SECAO
codCBO=410105
)");

const char* const identificacao = "<ideFuncao><codFuncao>CHEFE</codFuncao><iniValid>2021-03</iniValid></ideFuncao>";

TEST(EventoS1040, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabFuncao>(QStringLiteral("evtTabFuncao"),
                                    [](TEvtTabFuncao& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                                    QLatin1StringView(identificacao));
}

TEST(EventoS1040, IniWithoutOccupationCodeWritesOne) {
    auto c = componenteteste();
    QString texto = ini;
    // The line break goes with the key, so no blank line is left in the section.
    texto.replace(QStringLiteral("codCBO=410105\n"), QString());
    TEvtTabFuncao e(*c);
    falhade([&] { e.LerArqIni(texto); }); // one digit is refused by the schema
    // The event is refused, so the text is read from the generator, where the missing code appears
    // as 1.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dscFuncao>CHEFE DE SECAO</dscFuncao><codCBO>1</codCBO>")));
}

} // namespace
