/*
 * Exercises the S-1270 event (evtContratAvNP), a periodic event built around a list of
 * remunerations. Records and INI text both lead to a signed document whose amounts have two
 * decimals. The last test generates a rectification with an empty list, which the schema refuses,
 * and reads the outcome from the generator.
 */
#include "esocial/writer/events/periodic/casual_workers_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// Builds one numbered remuneration section. The amounts mix a decimal comma (1000,10) with a
// decimal point (80.5) so that the reader is tested on both, and the expected XML has 1000.10 and
// 80.50.
QString item(const char* numero, const char* tpInsc) {
    return QStringLiteral("[remunAvNP") + QLatin1StringView(numero) + QStringLiteral("]\ntpInsc=") +
           QLatin1StringView(tpInsc) +
           QStringLiteral("\nnrInsc=11444777000161\ncodLotacao=LOT01\nvrBcCp00=1000,10\nvrBcCp15=1\nvrBcCp20=2\n"
                          "vrBcCp25=3\nvrBcCp13=4\nvrBcFgts=5\nvrDescCP=80.5\n");
}

TEST(EventoS1270, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtContratAvNP r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    s1270::TRemunAvNPItem& zerado = r.remunAvNp.Add();
    zerado.tpInsc = tiCAEPF;
    zerado.nrInsc = QStringLiteral("12345678901234");
    zerado.codLotacao = QStringLiteral("LOT01");
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtContratAvNP");
    // None of the seven amounts was set, yet each is written as 0.00: a zero amount is not
    // dropped.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<remunAvNP><tpInsc>3</tpInsc><nrInsc>12345678901234</nrInsc><codLotacao>LOT01</codLotacao>"
        "<vrBcCp00>0.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20><vrBcCp25>0.00</vrBcCp25>"
        "<vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts><vrDescCP>0.00</vrDescCP></remunAvNP>")));

    // 001 and 003 without 002: one item. "3" reads as CAEPF, "9" as the first kind.
    TS1270Collection eventos(*c);
    TS1270CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1270);
    TEvtContratAvNP& e = novo.EvtContratAvNP();
    // The reader counts sections upwards and stops at the first gap, so 003 is never reached.
    // Numbers in a real text must therefore run on without holes.
    ASSERT_TRUE(e.LerArqIni(iniPeriodico("evtContratAvNP", 81) + item("001", "3") + item("003", "1")));
    confereAssinatura(e.XML(), "evtContratAvNP");
    ASSERT_EQ(e.remunAvNp.Count(), 1);
    EXPECT_EQ(e.remunAvNp.Items(0).tpInsc, tiCAEPF);
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<vrBcCp00>1000.10</vrBcCp00>")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<vrBcFgts>5.00</vrBcFgts><vrDescCP>80.50</vrDescCP>")));
    TEvtContratAvNP outro(*c);
    ASSERT_TRUE(outro.LerArqIni(iniPeriodico("evtContratAvNP", 82) + item("001", "9")));
    EXPECT_EQ(outro.remunAvNp.Items(0).tpInsc, tiCNPJ);
}

TEST(EventoS1270, ARectificationWritesItsReceiptAndAnEmptyListIsRefused) {
    auto c = componenteteste();
    TEvtContratAvNP e(*c);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    e.IdeEvento.indRetif = ireRetificacao;
    e.IdeEvento.NrRecibo = QStringLiteral("1.2.0000000000000000001");
    // The missing remunerations cause the refusal. The generated text remains available for the
    // checks that follow.
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação")) << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo>")));
    // The event closes straight after the employer, so an empty list leaves no empty element
    // behind.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("</ideEmpregador></evtContratAvNP>")));
    // An empty list raises no alert, which makes the schema's message the sole sign of the
    // omission.
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty());
}

} // namespace
