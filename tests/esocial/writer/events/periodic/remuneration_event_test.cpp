/*
 * Checks the S-1200 remuneration event, whose data nest deepest: statement, establishment,
 * registration and rubrics, once for the current period and once more for earlier periods under an
 * agreement. Records and INI text both lead to the same writer, which picks some groups by the
 * layout version set in the component. Optional groups come into being when their accessor is
 * first called, and an untouched one leaves no tag. Numbering gaps, full numberings and lists that
 * are too long each have their own test, because they end in different ways.
 */
#include "esocial/writer/events/periodic/remuneration_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// The digits after a section name are the path to it: detPlano0100110101 is statement 01,
// establishment 001, registration 1, operator 01, plan 01. The earlier periods go through
// agreement and period first, so remunPerAnt0110010011 is statement 01, agreement 1, period 001,
// establishment 001, registration 1. The same group name can serve both paths, as infoAgNocivo
// does with six and ten digits. One amount has a decimal comma and the others a point, as both are
// accepted.
const QString ini = iniPeriodico("evtRemun", 21) + QStringLiteral(R"([ideTrabalhador]
cpfTrab=52998224725
nisTrab=12345678919
[infoMV]
indMV=2
[remunOutrEmpr01]
tpInsc=1
nrInsc=04252011000110
codCateg=101
vlrRemunOE=1500,50
[procJudTrab01]
tpTrib=2
nrProcJud=00012345620218260100
codSusp=1
[infoInterm]
qtdDiasInterm=12
[dmDev01]
ideDmDev=FOLHA112021
codCateg=101
[ideEstabLot01001]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
qtdDiasAv=0
[remunPerApur010011]
matricula=000123
indSimples=1
[itensRemun010011001]
codRubr=001
ideTabRubr=REMVARA
qtdRubr=30
vrRubr=3500.00
[itensRemun010011002]
codRubr=002
ideTabRubr=REMVARA
fatorRubr=1.5
vrUnit=20
vrRubr=300
[detOper01001101]
cnpjOper=04252011000110
regANS=123456
vrPgTit=150.00
[detPlano0100110101]
cpfDep=11144477735
tpDep=03
nmDep=ANA SILVA
dtNascto=10/05/2010
vlrPgDep=50.00
[infoAgNocivo010011]
grauExp=2
[ideADC011]
dtAcConv=15/10/2021
tpAcConv=A
compAcConv=2021-10
dtEfAcConv=01/09/2021
dsc=ACORDO COLETIVO DE REAJUSTE
remunSuc=N
[idePeriodo011001]
perRef=2021-09
[ideEstabLot011001001]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
[remunPerAnt0110010011]
matricula=000123
[itensRemun0110010011001]
codRubr=010
ideTabRubr=REMVARA
vrRubr=120.00
[infoAgNocivo0110010011]
grauExp=1
)");

TEST(EventoS1200, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtRemun r(*c);
    preencherPeriodo(r.ideEvento, r.ideEmpregador);
    r.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
    r.ideTrabalhador.nisTrab = QStringLiteral("12345678919");
    // The first call creates the group, and the reference then fills it in place.
    s1200::TInfoComplem& complem = r.ideTrabalhador.infoComplem();
    complem.nmTrab = QStringLiteral("JOAO DA SILVA");
    complem.dtNascto = QDate(1980, 3, 1);
    complem.codCBO = QStringLiteral("252105");
    s1200::TSucessaoVinc& sucessao = complem.sucessaoVinc();
    sucessao.cnpjEmpregAnt = QStringLiteral("04252011000110");
    sucessao.dtAdm = QDateTime(QDate(2015, 2, 1), QTime(0, 0));
    r.ideTrabalhador.infoInterm().qtdDiasInterm = 12;
    s1200::TDMDevCollectionItem& dm = r.dmDev.Add();
    dm.ideDmDev = QStringLiteral("FOLHA112021");
    dm.codCateg = 101;
    s1200::TIdeEstabLotCollectionItem& l = dm.infoPerApur().ideEstabLot.Add();
    l.nrInsc = QStringLiteral("11444777000161");
    l.codLotacao = QStringLiteral("LOT01");
    l.qtdDiasAv = 3;
    s1200::TRemunPer1200CollectionItem& rem = l.remunPerApur.Add();
    rem.matricula = QStringLiteral("000123");
    TRubricaCollectionItem& item = rem.itensRemun.Add();
    item.codRubr = QStringLiteral("001");
    item.ideTabRubr = QStringLiteral("REMVARA");
    item.vrRubr = DecimalExato(Money::fromCents(350000));
    // This list belongs to the registration. The statement has a list of the same name, which is
    // used in the layout version test.
    rem.infoTrabInterm.Add().codConv = QStringLiteral("CONV01");
    s1200::TInfoComplCont& cont = dm.infoComplCont();
    cont.codCBO = QStringLiteral("252105");
    cont.natAtividade = navUrbano;
    cont.qtdDiasTrab = 22;
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtRemun");
    // The quantity, factor and unit value of the item were not set, so no tags for them stand
    // between the table and the amount.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<itensRemun><codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>3500.00</vrRubr></itensRemun>"
        "<infoTrabInterm><codConv>CONV01</codConv></infoTrabInterm></remunPerApur>")));

    TS1200Collection eventos(*c);
    TS1200CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1200);
    TEvtRemun& e = novo.evtRemun();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtRemun");
    // Sequencial=21 ends up as the last five digits of the Id, filled with zeros on the left.
    EXPECT_EQ(e.Id.right(5), QStringLiteral("00021"));
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<remunPerApur><matricula>000123</matricula><indSimples>1</indSimples><itensRemun><codRubr>001</codRubr>"
        "<ideTabRubr>REMVARA</ideTabRubr><qtdRubr>30.00</qtdRubr><vrRubr>3500.00</vrRubr></itensRemun>")));
    // The order of the tags is the writer's, not the input's: the INI section gives cpfDep before
    // tpDep, and the XML has them the other way round.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<detPlano><tpDep>03</tpDep><cpfDep>11144477735</cpfDep><nmDep>ANA SILVA</nmDep><dtNascto>2010-05-10</dtNascto>"
        "<vlrPgDep>50.00</vlrPgDep></detPlano></detOper></infoSaudeColet><infoAgNocivo><grauExp>2</grauExp>")));
    // The earlier period's section has no indSimples key, and the reading still gives 1. A record
    // built in code without it writes no tag, as the last test shows.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<remunPerAnt><matricula>000123</matricula><indSimples>1</indSimples><itensRemun><codRubr>010</codRubr>")));
    // The input was 1500,50 with a comma.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<vlrRemunOE>1500.50</vlrRemunOE>")));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join(u'\n').toStdString();
}

// The same data go through two layout versions. The current one writes infoInterm and
// infoComplCont; 02_04_01 writes the occupation, activity and days inside infoComplem and the
// infoTrabInterm list at the end of the statement. What a version does not use is dropped without
// an error.
TEST(EventoS1200, TheLayoutVersionChoosesTheGroupsOfTheWorkerAndTheStatement) {
    auto c = componenteteste();
    // Fills the groups of both versions at once, so that what differs in the output can come only
    // from the version.
    auto preencher = [](TEvtRemun& e) {
        preencherPeriodo(e.ideEvento, e.ideEmpregador);
        e.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
        s1200::TInfoComplem& complem = e.ideTrabalhador.infoComplem();
        complem.nmTrab = QStringLiteral("JOAO DA SILVA");
        complem.dtNascto = QDate(1980, 3, 1);
        complem.codCBO = QStringLiteral("252105");
        complem.natAtividade = navRural;
        complem.qtdDiasTrab = 20;
        e.ideTrabalhador.infoInterm().qtdDiasInterm = 5;
        s1200::TDMDevCollectionItem& dm = e.dmDev.Add();
        dm.ideDmDev = QStringLiteral("D1");
        dm.codCateg = 101;
        dm.infoComplCont().codCBO = QStringLiteral("252105");
        dm.infoTrabInterm.Add().codConv = QStringLiteral("CONV09");
        s1200::TIdeEstabLotCollectionItem& l = dm.infoPerApur().ideEstabLot.Add();
        l.nrInsc = QStringLiteral("11444777000161");
        l.codLotacao = QStringLiteral("LOT01");
        TRubricaCollectionItem& item = l.remunPerApur.Add().itensRemun.Add();
        item.codRubr = QStringLiteral("001");
        item.ideTabRubr = QStringLiteral("REMVARA");
        item.vrRubr = DecimalExato(qint64(100));
    };
    TEvtRemun atual(*c);
    preencher(atual);
    ASSERT_TRUE(atual.GerarXML());
    const QString xml = atual.XML();
    // An empty NIS is left out; qtdDiasAv 0 is left out.
    EXPECT_TRUE(xml.contains(QStringLiteral("<cpfTrab>52998224725</cpfTrab><infoComplem><nmTrab>JOAO DA SILVA</nmTrab>"
                                            "<dtNascto>1980-03-01</dtNascto></infoComplem>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infoInterm><qtdDiasInterm>5</qtdDiasInterm></infoInterm>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infoComplCont><codCBO>252105</codCBO></infoComplCont>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<codLotacao>LOT01</codLotacao><remunPerApur>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("nisTrab")));
    // The list filled on the statement is not written in the current layout, where such a list
    // stands inside the registration.
    EXPECT_FALSE(xml.contains(QStringLiteral("CONV09")));
    confereAssinatura(xml, "evtRemun");

    // A category 0 is still written, "0", and the schema refuses it.
    TEvtRemun semcategoria(*c);
    preencher(semcategoria);
    semcategoria.dmDev.Items(0).codCateg = 0;
    EXPECT_TRUE(falhade([&] { semcategoria.GerarXML(); }).contains(QStringLiteral("codCateg")));
    EXPECT_TRUE(semcategoria.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<ideDmDev>D1</ideDmDev><codCateg>0</codCateg>")));

    // The version belongs to the component that all the events here share, so it may change only
    // after the events of the current layout have been generated.
    c->Configuracoes.Geral().VersaoDF = ve02_04_01;
    TEvtRemun antigo(*c);
    preencher(antigo);
    falhade([&] { antigo.GerarXML(); }); // no 02_04_01 schema in the published set
    const QString texto = antigo.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(texto.contains(QStringLiteral("<dtNascto>1980-03-01</dtNascto><codCBO>252105</codCBO>"
                                              "<natAtividade>2</natAtividade><qtdDiasTrab>20</qtdDiasTrab></infoComplem>")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<infoTrabInterm><codConv>CONV09</codConv></infoTrabInterm></dmDev>")));
    // The closing bracket is part of the search text. infoTrabInterm, which has to be present
    // here, does not match it.
    EXPECT_FALSE(texto.contains(QStringLiteral("infoInterm>")));
    EXPECT_FALSE(texto.contains(QStringLiteral("infoComplCont")));
}

// Two ways a numbered list ends: at the first missing number, without a word, or at the last
// number its digits can hold, with an alert. Neither makes the reading fail.
TEST(EventoS1200, AGapEndsAListAndAFullNumberingStopsWithAnAlert) {
    auto c = componenteteste();
    // The section number becomes the end of the process number, so each item shows which section
    // it came from.
    const QString processo = QStringLiteral("nrProcJud=0001234562021826%N\ntpTrib=1\ncodSusp=1\n");
    const QString base = iniPeriodico("evtRemun", 22) +
                         QStringLiteral("[ideTrabalhador]\ncpfTrab=52998224725\n[dmDev01]\nideDmDev=D1\ncodCateg=101\n");
    // 01, 02 and 04: the missing 03 ends the list.
    TEvtRemun lacuna(*c);
    // The helper numbers without gaps, so 01 and 02 come from it and 04 is added by hand.
    const QString comlacuna = base + secoesNumeradas(QStringLiteral("procJudTrab"), 2, 2, processo) +
                              QStringLiteral("[procJudTrab04]\n") + QString(processo).replace("%N", "04");
    ASSERT_TRUE(lacuna.LerArqIni(comlacuna));
    // Section 04 is complete, yet it is not read: the search stops at 03 and does not look
    // further.
    EXPECT_EQ(lacuna.ideTrabalhador.procJudTrab().Count(), 2);
    EXPECT_EQ(lacuna.XML().count(QStringLiteral("<procJudTrab>")), 2);

    // 99 processes fill the two digits: number 100 would be cut to "10" and read item 10 again.
    TEvtRemun cheia(*c);
    ASSERT_TRUE(cheia.LerArqIni(base + secoesNumeradas(QStringLiteral("procJudTrab"), 99, 2, processo)));
    EXPECT_EQ(cheia.ideTrabalhador.procJudTrab().Count(), 99);
    // Items(98) is section 99, whose process number ends in 99. A second reading of section 10
    // would have ended in 10.
    EXPECT_EQ(cheia.ideTrabalhador.procJudTrab().Items(98).nrProcJud, QStringLiteral("000123456202182699"));
    const QStringList alertas = alertasDe(cheia.Gerador.ListaDeAlertas, QStringLiteral("procJudTrab"));
    ASSERT_EQ(alertas.size(), 1) << cheia.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("(Lista de procJudTrab) - Leitura encerrada no último número da lista [procJudTrab99]")))
        << alertas[0].toStdString();
    // All 99 processes are within the schema's limit, so despite the alert the event is signed and
    // valid.
    confereAssinatura(cheia.XML(), "evtRemun");
}

// The succession lies inside infoComplem, so reading its section creates that group even though
// the text has no section for it. The worker's name and birth date are required there and come out
// as empty tags.
TEST(EventoS1200, ASuccessionWithoutTheWorkersNameGivesEmptyRequiredFields) {
    auto c = componenteteste();
    TEvtRemun e(*c);
    const QString texto = iniPeriodico("evtRemun", 23) +
                          QStringLiteral("[ideTrabalhador]\ncpfTrab=52998224725\n[sucessaoVinc]\ncnpjEmpregAnt=04252011000110\n"
                                         "dtAdm=01/02/2015\n[dmDev01]\nideDmDev=D1\ncodCateg=101\n");
    falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral(
        "<infoComplem><nmTrab/><dtNascto/><sucessaoVinc><cnpjEmpregAnt>04252011000110</cnpjEmpregAnt>"
        "<dtAdm>2015-02-01</dtAdm></sucessaoVinc></infoComplem>")))
        << e.Gerador.ArquivoFormatoXML.toStdString();
    // One alert for the name and one for the birth date.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("Nenhum valor informado")).size(), 2);
}

// The layout takes eight registrations. A ninth is neither cut off nor stopped by the writer: all
// nine are written, one alert reports the limit of 8, and the refusal comes from the schema.
TEST(EventoS1200, NineRegistrationsAreAllWrittenWithTheAlertAndTheSchemaRefusal) {
    auto c = componenteteste();
    TEvtRemun e(*c);
    preencherPeriodo(e.ideEvento, e.ideEmpregador);
    e.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
    s1200::TDMDevCollectionItem& dm = e.dmDev.Add();
    dm.ideDmDev = QStringLiteral("D1");
    dm.codCateg = 101;
    s1200::TIdeEstabLotCollectionItem& l = dm.infoPerApur().ideEstabLot.Add();
    l.nrInsc = QStringLiteral("11444777000161");
    l.codLotacao = QStringLiteral("LOT01");
    for (int i = 1; i <= 9; ++i) {
        s1200::TRemunPer1200CollectionItem& r = l.remunPerApur.Add();
        r.matricula = QString::number(i);
        TRubricaCollectionItem& item = r.itensRemun.Add();
        item.codRubr = QStringLiteral("001");
        item.ideTabRubr = QStringLiteral("REMVARA");
        item.vrRubr = DecimalExato(qint64(10));
    }
    const QString erro = falhade([&] { e.GerarXML(); });
    // The message gives the event's Id first and then the name of the schema, which carries the
    // layout version.
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtRemun-v02_04_02"))
        << erro.toStdString();
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<remunPerApur>")), 9);
    const QStringList alertas = alertasDe(e.Gerador.ListaDeAlertas, QStringLiteral("remunPerApur"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(QStringLiteral(
        "(Lista de remunPerApur) - Número de ocorrências maior que o máximo permitido - Máximo 8.")))
        << alertas[0].toStdString();
    EXPECT_TRUE(erro.contains(alertas[0])); // the refusal carries the writer's alerts
}

// Follows one event through three generations, each with more groups created, so every later text
// is the earlier one plus what was touched in between.
TEST(EventoS1200, UnreadGroupsAreLeftOutAndReadOnesAppear) {
    auto c = componenteteste();
    TEvtRemun e(*c);
    preencherPeriodo(e.ideEvento, e.ideEmpregador);
    e.ideTrabalhador.cpfTrab = QStringLiteral("52998224725");
    s1200::TDMDevCollectionItem& dm = e.dmDev.Add();
    dm.ideDmDev = QStringLiteral("D1");
    dm.codCateg = 101;
    falhade([&] { e.GerarXML(); }); // a statement without values: refused by the schema
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador><dmDev><ideDmDev>D1</ideDmDev>"
                       "<codCateg>101</codCateg></dmDev>")));
    // The returned references are not used, because the call alone creates the group. infoMV then
    // appears with its initial indMV of 1, although no value was given.
    e.ideTrabalhador.infoMV();
    e.ideTrabalhador.procJudTrab();
    falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infoMV><indMV>1</indMV></infoMV>")));

    // An earlier period's registration writes no health plan, even when one is filled.
    s1200::TIdeADCCollectionItem& a = dm.infoPerAnt().ideADC.Add();
    a.dsc = QStringLiteral("ACORDO");
    s1200::TIdePeriodoCollectionItem& p = a.idePeriodo.Add();
    p.perRef = QStringLiteral("2021-09");
    // The record type is the same as for a registration of the current period, so it offers a
    // health plan here too. Leaving it out for an earlier period is up to the writer.
    s1200::TRemunPer1200CollectionItem& ant = p.ideEstabLot.Add().remunPerAnt.Add();
    ant.infoSaudeColet().detOper.Add().cnpjOper = QStringLiteral("04252011000110");
    falhade([&] { e.GerarXML(); });
    // The registration has nothing but the health plan, so its element has to be empty. The
    // establishment's codLotacao was not set and appears as an empty tag.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<codLotacao/><remunPerAnt></remunPerAnt>")))
        << e.Gerador.ArquivoFormatoXML.toStdString();
    EXPECT_FALSE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("infoSaudeColet")));
}

} // namespace
