/*
 * Checks the tax lotation table event through its three operations, then the conversions and
 * conditions that shape dadosLotacao. Records and INI text describe the same lotation, LOT01, so
 * the same expected identification serves both. Several tests start from the filled records,
 * change one field and read the outcome from the error text, the alerts and the text kept in
 * Gerador, as generation is not expected to succeed there.
 */
#include "esocial/writer/events/tax_lotations_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills a lotation with one third-party process. The inscription fields are not touched, which
// leaves each test free to set them.
void preencher(TevtTabLotacao& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.ideEmpregador);
    e.infoLotacao.ideLotacao.codLotacao = QStringLiteral("LOT01");
    e.infoLotacao.ideLotacao.iniValid = QStringLiteral("2021-03");
    TDadosLotacao& d = e.infoLotacao.dadosLotacao();
    d.tpLotacao = QStringLiteral("01");
    d.fPasLotacao.Fpas = QStringLiteral("507");
    d.fPasLotacao.codTercs = QStringLiteral("0115");
    TProcJudTerceiroCollectionItem& p = d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Add();
    p.codTerc = QStringLiteral("0001");
    p.nrProc = QStringLiteral("00012345620214030000");
    // Given with leading zeros on purpose: the writer treats the code as a whole number, so 0012
    // comes out as 12.
    p.codSusp = QStringLiteral("0012");
    if (modo == mlAlteracao) e.infoLotacao.novaValidade().IniValid = QStringLiteral("2022-01");
}

// infoEmprParcial has a contractor number but an empty contractor kind, which is the case where
// the whole group must be dropped despite having data.
const QString ini = iniCabecalho("evtTabLotacao") + QStringLiteral(R"([ideLotacao]
codLotacao=LOT01
iniValid=2021-03
[dadosLotacao]
tpLotacao=01
[fpasLotacao]
fpas=507
codTercs=0115
[procJudTerceiro01]
codTerc=0001
nrProcJud=00012345620214030000
codSusp=0012
[infoEmprParcial]
tpInscContrat=
nrInscContrat=11222333000181
)");

const char* const identificacao = "<ideLotacao><codLotacao>LOT01</codLotacao><iniValid>2021-03</iniValid></ideLotacao>";

TEST(EventoS1020, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TevtTabLotacao>(QStringLiteral("evtTabLotacao"), [](TevtTabLotacao& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                         QLatin1StringView(identificacao));
}

TEST(EventoS1020, IniFillsItsGroups) {
    auto c = componenteteste();
    TevtTabLotacao e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    // "0012" is the whole number 12; no contractor kind, no partial group without its contractor kind.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosLotacao")),
              "<tpLotacao>01</tpLotacao><fpasLotacao><fpas>507</fpas><codTercs>0115</codTercs>"
              "<infoProcJudTerceiros><procJudTerceiro><codTerc>0001</codTerc>"
              "<nrProcJud>00012345620214030000</nrProcJud><codSusp>12</codSusp></procJudTerceiro>"
              "</infoProcJudTerceiros></fpasLotacao>");

}

TEST(EventoS1020, InscriptionKindOnlyForLotationsOfTwoToNine) {
    // The rows sit on the edges of the range: 02 and 09 are the first and last kinds that write an
    // inscription, 01 and 10 lie just outside, and 05 is in the middle. The expected digit follows
    // the inscription kind: 4 for tiCNO, 3 for tiCAEPF, 1 for tiCNPJ.
    struct Caso {
        const char* tpLotacao;
        tpTpInsc tpInsc;
        const char* esperado; // null: no tpInsc
    };
    auto c = componenteteste();
    for (const Caso& k : {Caso{"01", tiCNPJ, nullptr}, Caso{"02", tiCNO, "4"}, Caso{"05", tiCAEPF, "3"},
                          Caso{"09", tiCNPJ, "1"}, Caso{"10", tiCNPJ, nullptr}}) {
        TevtTabLotacao e(*c);
        preencher(e);
        e.infoLotacao.dadosLotacao().tpLotacao = QString::fromLatin1(k.tpLotacao);
        e.infoLotacao.dadosLotacao().tpInsc = k.tpInsc;
        // The number is filled for every row, so where no inscription is written, the lotation
        // kind is the reason.
        e.infoLotacao.dadosLotacao().nrInsc = QStringLiteral("11222333000181");
        falhade([&] { e.GerarXML(); });
        // Read from the generator and not from XML(), so the text can be examined whether or not
        // the document was accepted.
        const QString texto = e.Gerador.ArquivoFormatoXML;
        // Both rows without an expected digit use tiCNPJ, so a 1 followed by this number is what
        // would appear if the range check let them through.
        if (k.esperado)
            EXPECT_TRUE(texto.contains(QStringLiteral("<tpLotacao>") + k.tpLotacao + "</tpLotacao><tpInsc>" +
                                       k.esperado + "</tpInsc><nrInsc>"))
                << k.tpLotacao;
        else
            EXPECT_FALSE(texto.contains(QStringLiteral("<tpInsc>") + "1</tpInsc><nrInsc>11222333000181"))
                << k.tpLotacao;
    }
}

TEST(EventoS1020, EmptyLotationKindFailsWithTheConversionErrorAfterTheId) {
    auto c = componenteteste();
    TevtTabLotacao e(*c);
    preencher(e);
    e.infoLotacao.dadosLotacao().tpLotacao.clear();
    const QString erro = falhade([&] { e.GerarXML(); });
    // Compared in full: the conversion's own message follows the Id line, without the general
    // validation text that the other failures carry. The lotation kind has to be turned into a
    // number to test its range, and an empty one cannot be.
    EXPECT_EQ(erro, "ID: " + e.Id + "\r\n '' não é um valor inteiro válido");
    // The Id already exists when the conversion fails, which is how the message can name it.
    EXPECT_EQ(e.Id.size(), 36);
}

// A suspension code that is no number was written as 0, naming a suspension the process never had.
TEST(EventoS1020, NonNumericSuspensionCodeIsRefusedNotWrittenAsZero) {
    auto c = componenteteste();
    TevtTabLotacao e(*c);
    preencher(e);
    // Digits followed by a letter: the code must be refused as a whole, not cut down to 12.
    e.infoLotacao.dadosLotacao().fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Items(0).codSusp =
        QStringLiteral("12A");
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtTabLotacao"))
        << erro.toStdString();
    // The alert quotes the rejected value, and the element is missing from the text, so no other
    // code takes its place.
    EXPECT_TRUE(erro.contains(QStringLiteral("/codSusp() - Conteúdo inválido [12A]."))) << erro.toStdString();
    EXPECT_FALSE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<codSusp>")));

    TevtTabLotacao b(*c);
    preencher(b);
    // Blanks count as no code at all, unlike 12A: the element is left out and no alert is raised.
    b.infoLotacao.dadosLotacao().fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Items(0).codSusp =
        QStringLiteral("   ");
    falhade([&] { b.GerarXML(); });
    // The process number is followed directly by the closing tag of its group, so not even an
    // empty codSusp was written.
    EXPECT_TRUE(b.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<nrProcJud>00012345620214030000</nrProcJud></procJudTerceiro>")));
    EXPECT_TRUE(b.Gerador.ListaDeAlertas.filter(QStringLiteral("codSusp")).isEmpty());
}

} // namespace
