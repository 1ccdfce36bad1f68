/*
 * Checks the S-1260 event from records and from INI, with attention to where judicial processes
 * end up. Buyers own their invoices, but processes hang from the commercialisation kind, so the
 * writer must finish the buyers before it emits them. The fragments compared span those boundaries
 * to prove the order.
 */
#include "esocial/writer/events/periodic/rural_commercialisation_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// In infoProcJud1000201 the suffix is kind 1, buyer 0002, process 01: the key passes through a
// buyer even though the process is stored on the kind. Invoice nfs10001001 is kind 1, buyer 0001,
// invoice 001.
const QString ini = iniPeriodico("evtComProd", 71) + QStringLiteral(R"([ideEstabel]
nrInscEstabRural=11444777000161
[tpComerc1]
indComerc=3
vrTotCom=8000
[ideAdquir10001]
tpInsc=1
nrInsc=04252011000110
vrComerc=5000
[nfs10001001]
serie=A
nrDocto=77
dtEmisNF=12/11/2021
vlrBruto=5000
vrCPDescPR=60
vrRatDescPR=5
vrSenarDesc=10
[ideAdquir10002]
tpInsc=2
nrInsc=52998224725
vrComerc=3000
[infoProcJud1000201]
nrProc=00012345620218260100
tpProc=2
codSusp=4
vrCPSusp=36
)");

TEST(EventoS1260, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtComProd r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    r.InfoComProd.IdeEstabel.nrInscEstabRural = QStringLiteral("11444777000161");
    s1260::TTpComercItem& comerc = r.InfoComProd.IdeEstabel.TpComerc.Add();
    comerc.indComerc = icComProdMercadoExterno;
    comerc.vrTotCom = DecimalExato(Money::fromCents(100));
    // A process filled before the buyer, with its suspended values 0.
    TInfoProcJudItem& proc = comerc.InfoProcJud.Add();
    proc.tpProc = tpJudicial;
    proc.nrProcJud = QStringLiteral("00012345620218260100");
    proc.codSusp = 1;
    s1260::TIdeAdquirItem& adq = comerc.IdeAdquir.Add();
    adq.nrInsc = QStringLiteral("04252011000110");
    adq.nfs(); // read, left empty
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtComProd");
    // The buyer comes first although the process was added first, so output order does not depend
    // on filling order. A zero vrComerc is written as 0.00, while zero suspended values are
    // omitted and codSusp closes the group. Reading the invoice list without adding to it leaves
    // no nfs element.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<tpComerc><indComerc>9</indComerc><vrTotCom>1.00</vrTotCom><ideAdquir><tpInsc>1</tpInsc>"
        "<nrInsc>04252011000110</nrInsc><vrComerc>0.00</vrComerc></ideAdquir><infoProcJud><tpProc>2</tpProc>"
        "<nrProc>00012345620218260100</nrProc><codSusp>1</codSusp></infoProcJud></tpComerc>")))
        << r.XML().toStdString();

    TS1260Collection eventos(*c);
    TS1260CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1260);
    TEvtComProd& e = novo.EvtComProd();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtComProd");
    // The process given under the second buyer belongs to the kind, after all its buyers.
    ASSERT_EQ(e.InfoComProd.IdeEstabel.TpComerc.Items(0).InfoProcJud.Count(), 1);
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<nrInsc>52998224725</nrInsc><vrComerc>3000.00</vrComerc></ideAdquir><infoProcJud><tpProc>2</tpProc>"
        "<nrProc>00012345620218260100</nrProc><codSusp>4</codSusp><vrCPSusp>36.00</vrCPSusp></infoProcJud>")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<nfs><serie>A</serie><nrDocto>77</nrDocto>")));
    // The second buyer has no invoice section, so the first buyer's must be the only one in the
    // document.
    EXPECT_EQ(e.XML().count(QStringLiteral("<nfs>")), 1);
}

} // namespace
