/*
 * Checks the S-1300 event, a flat list of union contributions, from records and from INI, then an
 * undersized union number and finally the exact text of a complete document. Alerts and schema
 * validation are separate: an alert may be recorded while generation still succeeds. Gerador holds
 * the text before signing and XML() the signed result, and both are compared here.
 */
#include "esocial/writer/events/periodic/union_contribution_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// Sections are numbered with three digits and read in sequence. The amount 250.4 has a single
// decimal so that padding to 250.40 can be checked.
const QString ini = iniPeriodico("evtContrSindPatr", 101) + QStringLiteral(R"([contribSind001]
cnpjSindic=04252011000110
tpContribSind=4
vlrContribSind=250.4
[contribSind002]
cnpjSindic=04252011000110
tpTpContribSind=2
vlrContribSind=30
[contribSind003]
cnpjSindic=11444777000161
vlrContribSind=10
)");

TEST(EventoS1300, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtContrSindPatr r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    // Two kinds for one union: two groups, in list order.
    for (tpTpContribSind tipo : {csContribConfederativa, csContribAssistencial}) {
        // The kinds are added as 4 and then 3, so a writer that sorted them or merged entries with
        // the same union number would fail the comparison below.
        s1300::TContribSindItem& item = r.ContribSind.Add();
        item.cnpjSindic = QStringLiteral("04252011000110");
        item.tpContribSind = tipo;
        item.vlrContribSind = DecimalExato(Money::fromCents(12345));
    }
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtContrSindPatr");
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<contribSind><cnpjSindic>04252011000110</cnpjSindic><tpContribSind>4</tpContribSind>"
        "<vlrContribSind>123.45</vlrContribSind></contribSind><contribSind><cnpjSindic>04252011000110</cnpjSindic>"
        "<tpContribSind>3</tpContribSind>")));

    // The kind is read from tpContribSind, and from the older key tpTpContribSind; absent, it is the first.
    TS1300Collection eventos(*c);
    TS1300CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1300);
    TEvtContrSindPatr& e = novo.EvtContrSindPatr();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtContrSindPatr");
    // The first two sections repeat one union number and must stay separate entries. Checking the
    // count first also keeps the indexed reads below within the list.
    ASSERT_EQ(e.ContribSind.Count(), 3);
    EXPECT_EQ(e.ContribSind.Items(0).tpContribSind, csContribConfederativa);
    EXPECT_EQ(e.ContribSind.Items(1).tpContribSind, csContribAssociativa);
    EXPECT_EQ(e.ContribSind.Items(2).tpContribSind, csContribSindical);
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<tpContribSind>4</tpContribSind><vlrContribSind>250.40</vlrContribSind>")));
}

TEST(EventoS1300, AShortUnionNumberIsWrittenWithItsAlert) {
    auto c = componenteteste();
    TEvtContrSindPatr e(*c);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    s1300::TContribSindItem& item = e.ContribSind.Add();
    // Thirteen digits, one short of a full CNPJ. The length check raises an alert, but the value
    // is neither padded nor rejected.
    item.cnpjSindic = QStringLiteral("0425201100011");
    ASSERT_TRUE(e.GerarXML()); // the schema takes 8 to 14 digits
    // Kind and value were never set, so this also fixes their defaults: the first kind, written as
    // 1, and an amount of 0.00.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<cnpjSindic>0425201100011</cnpjSindic><tpContribSind>1</tpContribSind><vlrContribSind>0.00</vlrContribSind>")));
    const QStringList alertas = alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("cnpjSindic"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Tamanho menor que o mínimo permitido [0425201100011]")))
        << alertas[0].toStdString();
}

} // namespace

namespace {

// The whole document before its signature, byte for byte.
TEST(EventoS1300, TheDocumentIsWrittenByteForByte) {
    auto c = componenteteste();
    TEvtContrSindPatr e(*c);
    e.Id = QStringLiteral("ID1114447770000002021120110000000001"); // 36 characters: kept
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    s1300::TContribSindItem& item = e.ContribSind.Add();
    item.cnpjSindic = QStringLiteral("04252011000110");
    item.tpContribSind = csContribAssociativa;
    // 100005 cents is 1000.05. The zero after the decimal point would expose a conversion that
    // drops leading zeros from the cents.
    item.vlrContribSind = DecimalExato(Money::fromCents(100005));
    ASSERT_TRUE(e.GerarXML());
    // Generation must not replace an identifier that already has full length, since the expected
    // text below repeats it.
    EXPECT_EQ(e.Id, QStringLiteral("ID1114447770000002021120110000000001"));
    // The comparison covers the declaration, the namespace, element order and the absence of
    // whitespace between elements. A change of schema version alters the namespace and therefore
    // this text. The document ends right after the event element, with no signature in it.
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
                             "evtContrSindPatr/v02_04_02\"><evtContrSindPatr Id=\"ID1114447770000002021120110000000001\">"
                             "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2021-11</perApur>"
                             "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Remvara 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador><contribSind>"
                             "<cnpjSindic>04252011000110</cnpjSindic><tpContribSind>2</tpContribSind>"
                             "<vlrContribSind>1000.05</vlrContribSind></contribSind></evtContrSindPatr></eSocial>"));
    // The signed form is examined separately, because a signature could not be part of a fixed
    // expected text here.
    confereAssinatura(e.XML(), "evtContrSindPatr");
}

} // namespace
