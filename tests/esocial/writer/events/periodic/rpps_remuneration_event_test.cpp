/*
 * Drives the S-1202 event from its two inputs, records filled in code and an INI text, and checks
 * the XML that each one yields. After GerarXML or LerArqIni succeeds, XML() holds the signed
 * document and confereAssinatura examines it. When the call fails, falhade returns the error text,
 * while Gerador still holds the generated XML and its alerts for inspection. The INI constant is
 * shared, so a test that needs a variant edits its own copy.
 */
#include "esocial/writer/events/periodic/rpps_remuneration_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// Section suffixes grow with nesting, each level adding its own counter to its parent's. Thus
// itensRemun010101001 is dmDev 01, establishment 01, remuneration 01, item 001. Counter widths
// differ: ideADC011 is dmDev 01 plus a one-digit 1, and idePeriodo011001 adds a three-digit 001. A
// wrong width would name a different section. Amounts appear with a comma and with a point on
// purpose, since both must be read.
const QString ini = iniPeriodico("evtRmnRPPS", 31) + QStringLiteral(R"([ideTrabalhador]
cpfTrab=52998224725
nisTrab=12345678919
qtdDepFP=2
[procJudTrab01]
tpTrib=1
nrProcJud=00012345620218260100
codSusp=3
[dmDev01]
ideDmDev=RPPS112021
[ideEstab0101]
tpInsc=1
nrInsc=11444777000161
[remunPerApur010101]
matricula=S0001
codCateg=301
[itensRemun010101001]
codRubr=001
ideTabRubr=REMVARA
vrRubr=4200,00
[detOper01010101]
cnpjOper=04252011000110
regANS=123456
vrPgTit=200
[detPlano0101010101]
cpfDep=11144477735
nmDep=ANA SILVA
dtNascto=10/05/2010
vlrPgDep=40
[ideADC011]
dtLei=01/07/2021
nrLei=1234/2021
dtEf=01/08/2021
[idePeriodo011001]
perRef=2021-08
[ideEstab01100101]
tpInsc=1
nrInsc=11444777000161
[remunPerAnt0110010101]
matricula=S0001
codCateg=301
[itensRemun0110010101001]
codRubr=020
ideTabRubr=REMVARA
vrRubr=310.10
)");

TEST(EventoS1202, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtRemunRPPS r(*c);
    preencherPeriodo(r.ideEvento, r.ideEmpregador);
    r.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
    r.ideTrabalhador.qtdDepFP = 1;
    s1202::TDMDevCollectionItem& dm = r.dmDev.Add();
    dm.ideDmDev = QStringLiteral("RPPS112021");
    s1202::TIdeEstabCollectionItem& estab = dm.infoPerApur().ideEstab.Add();
    estab.nrInsc = QStringLiteral("11444777000161");
    s1202::TRemunPer1202CollectionItem& rem = estab.remunPerApur.Add();
    rem.codCateg = 301;
    TRubricaCollectionItem& item = rem.itensRemun.Add();
    item.codRubr = QStringLiteral("001");
    item.ideTabRubr = QStringLiteral("REMVARA");
    item.vrRubr = DecimalExato(Money::fromCents(420000));
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtRmnRPPS");
    // nisTrab was left unset and must vanish rather than appear empty, and the closing tag right
    // after qtdDepFP shows that no judicial process group was written.
    EXPECT_TRUE(r.XML().contains(QStringLiteral("<cpfTrab>52998224725</cpfTrab><qtdDepFP>1</qtdDepFP></ideTrabalhador>")));

    TS1202Collection eventos(*c);
    TS1202CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1202);
    TEvtRemunRPPS& e = novo.evtRmnRPPS();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtRmnRPPS");
    // The match runs across several groups to pin their order as well as their values: 4200,00 in
    // the INI becomes 4200.00, and the health plan follows the last item directly.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><remunPerApur><matricula>S0001</matricula>"
        "<codCateg>301</codCateg><itensRemun><codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr>"
        "<vrRubr>4200.00</vrRubr></itensRemun><infoSaudeColet>")));
    // Day-first INI dates come out in ISO order, so 01/07/2021 becomes 2021-07-01, while perRef is
    // already year and month and passes unchanged.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<ideADC><dtLei>2021-07-01</dtLei><nrLei>1234/2021</nrLei><dtEf>2021-08-01</dtEf><idePeriodo><perRef>2021-08</perRef>")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<vrRubr>310.10</vrRubr></itensRemun></remunPerAnt>")));
    // tpDep missing reads as the first kind.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<detPlano><tpDep>01</tpDep>")));
}

TEST(EventoS1202, TwentyFiveEstablishmentsAreWrittenAndTheAlertNamesTheRegistrations) {
    auto c = componenteteste();
    TEvtRemunRPPS e(*c);
    preencherPeriodo(e.ideEvento, e.ideEmpregador);
    e.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
    s1202::TDMDevCollectionItem& dm = e.dmDev.Add();
    dm.ideDmDev = QStringLiteral("D1");
    // One establishment more than the maximum of 24. The rest of each entry is filled so that the
    // count is what stands out.
    for (int i = 0; i < 25; ++i) {
        s1202::TIdeEstabCollectionItem& estab = dm.infoPerApur().ideEstab.Add();
        estab.nrInsc = QStringLiteral("11444777000161");
        s1202::TRemunPer1202CollectionItem& rem = estab.remunPerApur.Add();
        rem.codCateg = 301;
        TRubricaCollectionItem& item = rem.itensRemun.Add();
        item.codRubr = QStringLiteral("001");
        item.ideTabRubr = QStringLiteral("REMVARA");
        item.vrRubr = DecimalExato(qint64(1));
    }
    // An earlier period's health plan is not written.
    s1202::TIdeADCCollectionItem& lei = dm.infoPerAnt().ideADC.Add();
    lei.DtLei = QDate(2021, 7, 1);
    lei.nrLei = QStringLiteral("1234");
    s1202::TIdePeriodoCollectionItem& periodo = lei.idePeriodo.Add();
    periodo.perRef = QStringLiteral("2021-08");
    s1202::TRemunPer1202CollectionItem& ant = periodo.ideEstab.Add().remunPerAnt.Add();
    ant.codCateg = 301;
    ant.infoSaudeColet().detOper.Add().cnpjOper = QStringLiteral("04252011000110");
    const QString erro = falhade([&] { e.GerarXML(); });
    // Id is read after the call, so the comparison uses the identifier the event holds once
    // generation has run.
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação")) << erro.toStdString();
    const QString texto = e.Gerador.ArquivoFormatoXML;
    // The 25 current establishments plus the one under the earlier period make 26: the excess is
    // reported, not cut off.
    EXPECT_EQ(texto.count(QStringLiteral("<ideEstab>")), 26);
    EXPECT_EQ(texto.count(QStringLiteral("infoSaudeColet")), 0);
    const QStringList alertas = alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("ideEstab"));
    // Both periods have an ideEstab list, but the earlier one holds a single entry, so only the
    // list of 25 may raise an alert.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(QStringLiteral(
        "/ideEstab(Lista de remunPerApur) - Número de ocorrências maior que o máximo permitido - Máximo 24.")))
        << alertas[0].toStdString();
}

TEST(EventoS1202, ALawWithoutADateIsAnEmptyRequiredDate) {
    auto c = componenteteste();
    TEvtRemunRPPS e(*c);
    QString texto = ini;
    // A date of 0 keeps the key present but gives it no date, which is a different case from
    // removing the line.
    texto.replace(QStringLiteral("dtLei=01/07/2021"), QStringLiteral("dtLei=0"));
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n")) << erro.toStdString();
    // The law must still be in the list: 0 does not end the reading of ideADC, it only leaves the
    // date empty. That empty date is then written as an empty element and raises one alert.
    ASSERT_EQ(e.dmDev.Items(0).infoPerAnt().ideADC.Count(), 1);
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<ideADC><dtLei/>")));
    EXPECT_EQ(alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("dtLei")).size(), 1);
}

} // namespace
