/*
 * Exercises the S-1210 payment event along both ways of filling it: records set in code and then
 * GerarXML, or an INI text handed to LerArqIni, which reads and generates in one call. Success
 * leaves the signed text in XML(). When the schema refuses the event, the tests look instead at
 * Gerador, whose ArquivoFormatoXML holds the text as written before signing and whose
 * ListaDeAlertas holds the alerts. Tests of faulty input copy the shared INI text and edit one key
 * in the copy.
 */
#include "esocial/writer/events/periodic/payments_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// Each section name carries the numbers of its parents before its own: penAlim010010101 is payment
// 01, detail 001, withheld rubric 01, pension 01. The widths differ by group, so detPgtoFer021 is
// payment 02 and vacation item 1. The three payments have kinds 1, 7 and 6 to reach different
// detail groups, and payment 02 says indResBr=N because its abroad section would otherwise not be
// written.
const QString ini = iniPeriodico("evtPgtos", 51) + QStringLiteral(R"([ideBenef]
cpfBenef=52998224725
[deps]
vrDedDep=189.59
[infoPgto01]
dtPgto=05/12/2021
tpPgto=1
indResBr=S
[detPgtoFl01001]
perRef=2021-11
ideDmDev=FOLHA112021
indPagtoTt=S
vrLiq=3100.25
[retPgtoTot0100101]
codRubr=001
ideTabRubr=REMVARA
vrRubr=3500
[penAlim010010101]
cpfBenef=11144477735
dtNasctoBenef=10/05/2010
nmBenefic=ANA SILVA
vlrPensao=350
[infoPgto02]
dtPgto=20/12/2021
tpPgto=7
indResBr=N
[detPgtoFer021]
codCateg=101
matricula=000123
dtIniGoz=03/01/2022
qtDias=30
vrLiq=3900
[detRubrFer02101]
codRubr=070
ideTabRubr=REMVARA
vrRubr=4666.67
[detPgtoAnt0201]
codCateg=101
[infoPgtoAnt020101]
tpBcIRRF=11
vrBcIRRF=1000
[idePgtoExt02]
codPais=105
indNIF=1
nifBenef=NIF123
dscLograd=RUA DO PORTO
nmCid=LISBOA
[infoPgto03]
dtPgto=20/12/2021
tpPgto=6
indResBr=S
[detPgtoBenPr03]
perRef=2021-11
ideDmDev=BEN112021
indPgtoTt=N
vrLiq=900
[infoPgtoParc0301]
codRubr=001
ideTabRubr=REMVARA
vrRubr=900
)");

TEST(EventoS1210, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtPgtos r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    r.IdeBenef.CpfBenef = QStringLiteral("52998224725");
    s1210::TInfoPgtoItem& pgto = r.IdeBenef.InfoPgto.Add();
    pgto.DtPgto = QDate(2021, 12, 5);
    s1210::TdetPgtoFlItem& fl = pgto.detPgtoFl().Add();
    fl.perRef = QStringLiteral("2021-11");
    fl.ideDmDev = QStringLiteral("FOLHA112021");
    // 310025 cents is 3100.25, the text expected in vrLiq.
    fl.vrLiq = DecimalExato(Money::fromCents(310025));
    fl.retPagtoTot(); // read, left empty
    TRubricaCollectionItem& parc = fl.infoPgtoParc().Add();
    parc.codRubr = QStringLiteral("001");
    parc.ideTabRubr = QStringLiteral("REMVARA");
    parc.vrRubr = DecimalExato(qint64(100));
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtPgtos");
    // indPgtoTt is never set above, so the S comes from the record's initial value. TpPgto is not
    // set either, and its initial value must be a kind that writes detPgtoFl.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<indPgtoTt>S</indPgtoTt><vrLiq>3100.25</vrLiq><infoPgtoParc><codRubr>001</codRubr>")))
        << r.XML().toStdString();
    // Calling retPagtoTot() above without adding an item must not produce a tag.
    EXPECT_FALSE(r.XML().contains(QStringLiteral("retPgtoTot")));

    TS1210Collection eventos(*c);
    TS1210CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1210);
    TEvtPgtos& e = novo.evtPgtos();
    // No GerarXML call follows: the reading itself must leave XML() filled and signed.
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtPgtos");
    const QString xml = e.XML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<deps><vrDedDep>189.59</vrDedDep></deps>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<retPgtoTot><codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>3500.00</vrRubr><penAlim>"
        "<cpfBenef>11144477735</cpfBenef><dtNasctoBenef>2010-05-10</dtNasctoBenef><nmBenefic>ANA SILVA</nmBenefic>"
        "<vlrPensao>350.00</vlrPensao></penAlim></retPgtoTot>")));
    // INI dates are day first, so 03/01/2022 becomes 2022-01-03. Codes keep their leading zeros,
    // while amounts gain two decimals.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<detPgtoFer><codCateg>101</codCateg><matricula>000123</matricula><dtIniGoz>2022-01-03</dtIniGoz>"
        "<qtDias>30</qtDias><vrLiq>3900.00</vrLiq><detRubrFer><codRubr>070</codRubr>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<detPgtoAnt><codCateg>101</codCateg><infoPgtoAnt><tpBcIRRF>11</tpBcIRRF><vrBcIRRF>1000.00</vrBcIRRF>"
        "</infoPgtoAnt></detPgtoAnt><idePgtoExt><idePais><codPais>105</codPais>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<tpPgto>6</tpPgto><indResBr>S</indResBr><detPgtoBenPr><perRef>2021-11</perRef><ideDmDev>BEN112021</ideDmDev>"
        "<indPgtoTt>N</indPgtoTt><vrLiq>900.00</vrLiq><infoPgtoParc>")));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join(u'\n').toStdString();
}

// The same detPgtoFl item is filled for each kind, so the kind alone decides. For 6 and 7 the item
// is dropped without an error: GerarXML must still return true.
TEST(EventoS1210, PayrollDetailsAreWrittenOnlyForTheKindsThatHaveStatements) {
    auto c = componenteteste();
    struct Caso {
        tpTpPgto tipo;
        const char* codigo;
        bool escrito;
    };
    const Caso casos[] = {{tpPgtoRemun1200, "1", true},   {tpPgtoResc2299, "2", true},
                          {tpPgtoResc2399, "3", true},    {tpPgtoRemun1202, "5", true},
                          {tpPgtoBenefPrev1207, "6", false}, {tpPgtoFerias, "7", false}};
    for (const Caso& caso : casos) {
        // Names the kind's code in a failure message, since the same checks run for each row of
        // the table.
        SCOPED_TRACE(caso.codigo);
        TEvtPgtos e(*c);
        preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
        e.IdeBenef.CpfBenef = QStringLiteral("52998224725");
        s1210::TInfoPgtoItem& pgto = e.IdeBenef.InfoPgto.Add();
        pgto.DtPgto = QDate(2021, 12, 5);
        pgto.TpPgto = caso.tipo;
        s1210::TdetPgtoFlItem& fl = pgto.detPgtoFl().Add();
        fl.ideDmDev = QStringLiteral("D1");
        fl.vrLiq = DecimalExato(qint64(10));
        ASSERT_TRUE(e.GerarXML());
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<tpPgto>") + caso.codigo + QStringLiteral("</tpPgto>")));
        // Compared with the flag in both directions: a group written for kind 7 fails just as one
        // missing for kind 1 does.
        EXPECT_EQ(e.XML().contains(QStringLiteral("<detPgtoFl>")), caso.escrito);
    }
}

// The abroad group is filled in both rounds and only the residence flag changes, so a resident's
// filled group has to be held back by the writer.
TEST(EventoS1210, ThePaymentAbroadIsWrittenOnlyForANonResident) {
    auto c = componenteteste();
    for (tpSimNao residente : {tpSim, tpNao}) {
        TEvtPgtos e(*c);
        preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
        e.IdeBenef.CpfBenef = QStringLiteral("52998224725");
        s1210::TInfoPgtoItem& pgto = e.IdeBenef.InfoPgto.Add();
        pgto.DtPgto = QDate(2021, 12, 5);
        pgto.TpPgto = tpPgtoFerias;
        pgto.IndResBr = residente;
        s1210::TPgtoExt& ext = pgto.IdePgtoExt();
        ext.idePais.codPais = QStringLiteral("105");
        ext.endExt.dscLograd = QStringLiteral("RUA DO PORTO");
        ext.endExt.nmCid = QStringLiteral("LISBOA");
        ASSERT_TRUE(e.GerarXML());
        // indNIF is not set above, and the 1 expected here is its initial value.
        EXPECT_EQ(e.XML().contains(QStringLiteral("<idePgtoExt><idePais><codPais>105</codPais><indNIF>1</indNIF></idePais>"
                                                  "<endExt><dscLograd>RUA DO PORTO</dscLograd><nmCid>LISBOA</nmCid>")),
                  residente == tpNao);
    }
}

// A code outside the list does not stop the reading, unlike a category that is no number: the
// field falls back to ciiNaoeBasedeCalculo, 00 is written, and one alert gives the refused value
// and its section.
TEST(EventoS1210, AnIncomeTaxBaseCodeOutsideTheListReadsAsZeroWithAnAlert) {
    auto c = componenteteste();
    TEvtPgtos e(*c);
    QString texto = ini;
    // QString::replace changes nothing when the text is not found. If this key were respelled in
    // ini, the code would stay 11 and the check of the record below would fail.
    texto.replace(QStringLiteral("tpBcIRRF=11"), QStringLiteral("tpBcIRRF=16"));
    ASSERT_TRUE(e.LerArqIni(texto));
    // Items counts from 0 while sections count from 01: Items(1) is infoPgto02, and the two
    // Items(0) after it are detPgtoAnt0201 and infoPgtoAnt020101.
    EXPECT_EQ(e.IdeBenef.InfoPgto.Items(1).detPgtoAnt().Items(0).infoPgtoAnt.Items(0).tpBcIRRF, ciiNaoeBasedeCalculo);
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<tpBcIRRF>00</tpBcIRRF>")));
    const QStringList alertas = alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("tpBcIRRF"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Conteúdo inválido [16], lido como 00 [infoPgtoAnt020101]")))
        << alertas[0].toStdString();
    // A new reading starts without the earlier reading's alerts.
    TEvtPgtos outro(*c);
    ASSERT_TRUE(outro.LerArqIni(texto));
    ASSERT_TRUE(outro.LerArqIni(ini));
    EXPECT_EQ(alertasDe(outro.Gerador.ListaDeAlertas, QStringLiteral("tpBcIRRF")).size(), 0);
}

// Two separate limits are met here. Six items pass the five the layout takes, which the writer
// reports and the schema refuses; nine items use up the single digit of the section number, which
// ends the reading.
TEST(EventoS1210, VacationDetailsBeyondTheLimitAndAFullVacationList) {
    auto c = componenteteste();
    const QString cabecalho = iniPeriodico("evtPgtos", 52) +
                              QStringLiteral("[ideBenef]\ncpfBenef=52998224725\n[infoPgto01]\ndtPgto=20/12/2021\ntpPgto=7\n");
    // secoesNumeradas puts the section's number in place of %N, so qtDias tells which section an
    // item was read from.
    const QString ferias = QStringLiteral("codCateg=101\nmatricula=000123\ndtIniGoz=03/01/2022\nqtDias=%N\nvrLiq=100\n");
    auto rubricas = [](int quantidade) {
        QString texto;
        for (int i = 1; i <= quantidade; ++i)
            texto += QStringLiteral("[detRubrFer01%1" "01]\ncodRubr=070\nideTabRubr=REMVARA\nvrRubr=100\n").arg(i);
        return texto;
    };
    TEvtPgtos seis(*c);
    const QString erro =
        falhade([&] { seis.LerArqIni(cabecalho + secoesNumeradas(QStringLiteral("detPgtoFer01"), 6, 1, ferias) + rubricas(6)); });
    EXPECT_TRUE(erro.startsWith("ID: " + seis.Id + "\r\n Falha na validação")) << erro.toStdString();
    // The limit does not cut the list: all six items are written.
    EXPECT_EQ(seis.Gerador.ArquivoFormatoXML.count(QStringLiteral("<detPgtoFer>")), 6);
    QStringList alertas = alertasDe(seis.Gerador.ListaDeAlertas, QStringLiteral("detPgtoFer"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(QStringLiteral("Máximo 5."))) << alertas[0].toStdString();

    // Nine items fill the one digit: the tenth number would be cut to "1" and read the first again.
    TEvtPgtos nove(*c);
    // The refusal message is ignored, as nine items also pass the limit of five. What matters is
    // what was read before it.
    falhade([&] { nove.LerArqIni(cabecalho + secoesNumeradas(QStringLiteral("detPgtoFer01"), 9, 1, ferias) + rubricas(9)); });
    ASSERT_EQ(nove.IdeBenef.InfoPgto.Items(0).detPgtoFer().Count(), 9);
    // Items(8) is section detPgtoFer019, whose %N became 9.
    EXPECT_EQ(nove.IdeBenef.InfoPgto.Items(0).detPgtoFer().Items(8).qtDias, 9);
    // The writer's alert about the maximum names the same tag, so the filter keeps only the alert
    // raised by the reading.
    alertas = alertasDe(nove.Gerador.ListaDeAlertas, QStringLiteral("detPgtoFer")).filter(QStringLiteral("Leitura"));
    ASSERT_EQ(alertas.size(), 1) << nove.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(alertas[0].contains(
        QStringLiteral("(Lista de detPgtoFer) - Leitura encerrada no último número da lista [detPgtoFer019]")))
        << alertas[0].toStdString();
}

TEST(EventoS1210, GroupsTheIniFormLeavesOutOrCreatesEmpty) {
    auto c = componenteteste();
    // An abroad section without its country: no payment abroad.
    TEvtPgtos semPais(*c);
    QString texto = ini;
    texto.replace(QStringLiteral("codPais=105\n"), QString());
    ASSERT_TRUE(semPais.LerArqIni(texto));
    // Payment 02 still says indResBr=N, so it is the missing country, not residence, that keeps
    // the group out. The record must not have been created either.
    EXPECT_FALSE(semPais.IdeBenef.InfoPgto.Items(1).detidePgtoExtInst());
    EXPECT_FALSE(semPais.XML().contains(QStringLiteral("idePgtoExt")));

    // A benefit payment's items without its period: the group is written with its required fields empty.
    TEvtPgtos semPeriodo(*c);
    texto = ini;
    // The section header is part of the search because perRef=2021-11 also stands in
    // detPgtoFl01001, which has to stay as it is.
    texto.replace(QStringLiteral("[detPgtoBenPr03]\nperRef=2021-11\n"), QStringLiteral("[detPgtoBenPr03]\n"));
    falhade([&] { semPeriodo.LerArqIni(texto); });
    // Without perRef the rest of the section is ignored too: the text still has
    // ideDmDev=BEN112021, indPgtoTt=N and vrLiq=900, yet the initial values are written. The group
    // exists only because its item section infoPgtoParc0301 is still read.
    EXPECT_TRUE(semPeriodo.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<detPgtoBenPr><perRef/><ideDmDev/><indPgtoTt>S</indPgtoTt><vrLiq>0.00</vrLiq><infoPgtoParc>")))
        << semPeriodo.Gerador.ArquivoFormatoXML.toStdString();
}

// The category is written with a letter O in place of the zero. This raises an error naming
// section and key instead of leaving an alert.
TEST(EventoS1210, AVacationCategoryThatIsNoWholeNumberStopsTheReading) {
    auto c = componenteteste();
    TEvtPgtos e(*c);
    QString texto = ini;
    // codCateg=101 also stands in detPgtoAnt0201, so the header picks out the vacation section.
    texto.replace(QStringLiteral("[detPgtoFer021]\ncodCateg=101"), QStringLiteral("[detPgtoFer021]\ncodCateg=1O1"));
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_EQ(erro, QStringLiteral("'1O1' não é um número inteiro válido [detPgtoFer021/codCateg]"));
    // Both texts are empty because the reading fails before any XML is generated.
    EXPECT_TRUE(e.XML().isEmpty());
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.isEmpty());
}

} // namespace
