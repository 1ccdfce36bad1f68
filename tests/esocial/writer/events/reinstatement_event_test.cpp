/*
 * Checks the reinstatement event, where the kind of reinstatement decides whether a court case
 * number, an amnesty law or neither is written. The INI texts are put together from the common
 * worker header and a few infoReintegr lines, so each test states just the fields it is about. The
 * records path and the INI path are both compared on the full content of the group, which fixes
 * element order and defaults.
 */
#include "esocial/writer/events/reinstatement_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// The argument becomes the body of the section, so it must hold whole key=value lines, each ended
// by a newline, with no header of its own.
QString iniReintegracao(const QString& infoReintegr) {
    return iniVinculo("evtReintegr", 4) + QStringLiteral("[infoReintegr]\n") + infoReintegr;
}
const QString datas = QStringLiteral("dtEfetRetorno=10/01/2022\ndtEfeito=15/12/2021\n");

TEST(EventoS2298, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtReintegr r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    // Filled by position; the first three values are the CPF, NIS and matricula that iniVinculo
    // puts in the INI text.
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"),
                    0};
    r.InfoReintegr.nrProcJud = QStringLiteral("00012345620218260100");
    r.InfoReintegr.dtEfetRetorno = QDate(2022, 1, 10);
    r.InfoReintegr.dtEfeito = QDate(2021, 12, 15);
    r.InfoReintegr.indPagtoJuizo = tpNao;
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtReintegr");
    // tpReint is not assigned above, so the expected 1 is the kind an untouched record gives.
    EXPECT_EQ(conteudo(r.XML(), QStringLiteral("infoReintegr")),
              QStringLiteral("<tpReint>1</tpReint><nrProcJud>00012345620218260100</nrProcJud>"
                             "<dtEfetRetorno>2022-01-10</dtEfetRetorno><dtEfeito>2021-12-15</dtEfeito>"
                             "<indPagtoJuizo>N</indPagtoJuizo>"));

    TS2298Collection eventos(*c);
    TS2298CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2298);
    TEvtReintegr& e = item.EvtReintegr();
    // Both a case number and a law are supplied, yet kind 2 writes the law alone. The law is given
    // in lower case and comes out in upper case, lei88781994 as LEI88781994.
    ASSERT_TRUE(e.LerArqIni(
        iniReintegracao("tpReint=2\nnrProcJud=00012345620218260100\nnrLeiAnistia=lei88781994\n" + datas)));
    confereAssinatura(e.XML(), "evtReintegr");
    // Without indPagtoJuizo: "S".
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoReintegr")),
              QStringLiteral("<tpReint>2</tpReint><nrLeiAnistia>LEI88781994</nrLeiAnistia>"
                             "<dtEfetRetorno>2022-01-10</dtEfetRetorno><dtEfeito>2021-12-15</dtEfeito>"
                             "<indPagtoJuizo>S</indPagtoJuizo>"));
}

TEST(EventoS2298, TheKindOfReinstatementChoosesTheCourtCaseOrTheLaw) {
    // Each row holds the code read, the code written, and whether the case number and the law
    // appear. In the last row 7 falls back to 1 and therefore brings the case number with it.
    struct Caso {
        const char* tpReint;
        const char* escrito;
        bool processo, lei;
    } casos[] = {
        {"1", "1", true, false},  {"2", "2", false, true}, {"3", "3", false, false},
        {"9", "9", false, false}, {"7", "1", true, false}, // a code not in the list reads "1"
    };
    auto c = componenteteste();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tpReint);
        // A new event for each row keeps values read for one kind from reaching the next.
        TEvtReintegr e(*c);
        // Both fields are present for every kind, so when one is absent from the XML, the kind
        // left it out and not a lack of data.
        ASSERT_TRUE(e.LerArqIni(
            iniReintegracao(QStringLiteral("tpReint=") + QLatin1StringView(k.tpReint) +
                            "\nnrProcJud=00012345620218260100\nnrLeiAnistia=LEI66831979\n" + datas)));
        confereAssinatura(e.XML(), "evtReintegr");
        EXPECT_EQ(conteudo(e.XML(), QStringLiteral("tpReint")), QString::fromLatin1(k.escrito));
        EXPECT_EQ(e.XML().contains(QStringLiteral("<nrProcJud>")), k.processo);
        EXPECT_EQ(e.XML().contains(QStringLiteral("<nrLeiAnistia>")), k.lei);
    }
}

TEST(EventoS2298, WithoutTheDateOfEffectAnEmptyElementAndItsAlert) {
    auto c = componenteteste();
    TEvtReintegr e(*c);
    const QString erro =
        falhade([&] { e.LerArqIni(iniReintegracao("tpReint=3\ndtEfetRetorno=10/01/2022\n")); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha na validação dos dados do evento: evtReintegr")))
        << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dtEfeito/>")));
    const QStringList alertas =
        alertasDe(e.Alertas.split(QStringLiteral("\r\n")), QStringLiteral("dtEfeito"));
    // This has to stop the test on failure, because alertas[0] is read next and would be out of
    // range on an empty list.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Nenhum valor informado")));
}

} // namespace
