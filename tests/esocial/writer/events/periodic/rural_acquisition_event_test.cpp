/*
 * Checks the S-1250 event along both routes, records and INI, then two list rules: too many
 * acquisition kinds, and an invoice that lacks its series. Data nests as acquirer, acquisition,
 * producer, then invoices and judicial processes, and the expected XML fragments follow that
 * order. Failed generation is examined through the text and alerts left in Gerador.
 */
#include "esocial/writer/events/periodic/rural_acquisition_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// The suffix widths differ by level: acquisition 1, producer 0001, invoice 0001, process 01. So
// nfs100010001 reads as 1, 0001, 0001 and infoProcJud1000101 as 1, 0001, 01, both under the same
// producer.
const QString ini = iniPeriodico("evtAqProd", 61) + QStringLiteral(R"([ideEstabAdquir]
tpInscAdq=1
nrInscAdq=11444777000161
[tpAquis1]
indAquis=1
vlrTotAquis=10000
[ideProdutor10001]
tpInscProd=2
nrInscProd=52998224725
vlrBruto=10000
vrCPDescPR=120
vrRatDescPR=10
vrSenarDesc=20
[nfs100010001]
serie=1
nrDocto=12345
dtEmisNF=10/11/2021
vlrBruto=10000
vrCPDescPR=120
vrRatDescPR=10
vrSenarDesc=20
[infoProcJud1000101]
nrProcJud=00012345620218260100
codSusp=2
vrCPNRet=5
vrRatNRet=1
vrSenarNRet=2
)");

// Appends a producer identified by CPF and returns a reference to the entry in the list, so a
// caller can go on filling it. The monetary values are left untouched.
s1250::TIdeProdutorItem& produtor(s1250::TTpAquisItem& aquis) {
    s1250::TIdeProdutorItem& p = aquis.IdeProdutor.Add();
    p.tpInscProd = tiCPF;
    p.nrInscProd = QStringLiteral("52998224725");
    return p;
}

TEST(EventoS1250, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtAqProd r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    s1250::TIdeEstabAdquir& estab = r.InfoAquisProd.IdeEstabAdquir;
    estab.nrInscAdq = QStringLiteral("11444777000161");
    s1250::TTpAquisItem& aquis = estab.TpAquis.Add();
    // This enumerator is written as indAquis 3, and the 500050 cents below as 5000.50.
    aquis.indAquis = iaAquiProducaoProdutorRuralPessoaJurEntPAA;
    aquis.vlrTotAquis = DecimalExato(Money::fromCents(500050));
    produtor(aquis); // every value 0
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtAqProd");
    // The producer's four amounts are required, so zeros appear as 0.00 instead of being omitted,
    // whereas the empty invoice and process lists leave no element at all.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<tpAquis><indAquis>3</indAquis><vlrTotAquis>5000.50</vlrTotAquis><ideProdutor><tpInscProd>2</tpInscProd>"
        "<nrInscProd>52998224725</nrInscProd><vlrBruto>0.00</vlrBruto><vrCPDescPR>0.00</vrCPDescPR>"
        "<vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc></ideProdutor></tpAquis>")))
        << r.XML().toStdString();

    TS1250Collection eventos(*c);
    TS1250CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1250);
    TEvtAqProd& e = novo.EvtAqProd();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtAqProd");
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<vrSenarDesc>20.00</vrSenarDesc><nfs><serie>1</serie><nrDocto>12345</nrDocto><dtEmisNF>2021-11-10</dtEmisNF>")));
    // The process group comes after the invoices have closed, although both belong to the same
    // producer.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "</nfs><infoProcJud><nrProcJud>00012345620218260100</nrProcJud><codSusp>2</codSusp><vrCPNRet>5.00</vrCPNRet>")));
}

TEST(EventoS1250, FourKindsOfAcquisitionAreWrittenWithTheAlert) {
    auto c = componenteteste();
    TEvtAqProd e(*c);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    e.InfoAquisProd.IdeEstabAdquir.nrInscAdq = QStringLiteral("11444777000161");
    // Four entries exceed the maximum of 3 by one. All four are still written, and the failure
    // comes from validation afterwards.
    for (int i = 0; i < 4; ++i) produtor(e.InfoAquisProd.IdeEstabAdquir.TpAquis.Add());
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação")) << erro.toStdString();
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<tpAquis>")), 4);
    const QStringList alertas = alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("tpAquis"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(QStringLiteral(
        "(Lista de Aquisições) - Número de ocorrências maior que o máximo permitido - Máximo 3.")));
}

TEST(EventoS1250, AnInvoiceWithoutItsSeriesEndsTheInvoiceList) {
    auto c = componenteteste();
    TEvtAqProd e(*c);
    QString texto = ini;
    // The pattern includes the section header because serie=1 alone would not say which section
    // loses it. If the INI text above changes so that the pattern no longer matches, replace does
    // nothing and the count below fails.
    texto.replace(QStringLiteral("[nfs100010001]\nserie=1\n"), QStringLiteral("[nfs100010001]\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    // The section still holds nrDocto, the date and the amounts, yet without serie it adds no
    // invoice. Reading succeeds all the same, since a producer may have none.
    EXPECT_EQ(e.InfoAquisProd.IdeEstabAdquir.TpAquis.Items(0).IdeProdutor.Items(0).Nfs.Count(), 0);
    EXPECT_FALSE(e.XML().contains(QStringLiteral("<nfs>")));
}

} // namespace
