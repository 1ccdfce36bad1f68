/*
 * Checks the S-2299 termination event from its two inputs, record fields with GerarXML and INI
 * text with LerArqIni, through to the XML and the alerts. The INI route walks nested sections
 * whose numeric suffix joins the numbers of their parents, so a child is reached just through its
 * parent's number. The termination reason and the layout version set on the component decide which
 * groups are written. Cases that the schema refuses are wrapped in falhade, and what was read or
 * generated is then inspected in InfoDeslig, Alertas or Gerador.ArquivoFormatoXML.
 */
#include "esocial/writer/events/termination_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// resto must begin with its own section header, since it lands directly after the keys of
// [infoDeslig]. infoDeslig needs a closing newline for the same reason. With resto left out the
// event has no severance sections.
QString iniDesligamento(const QString& infoDeslig, const QString& resto = {}) {
    return iniVinculo("evtDeslig", 5) + QStringLiteral("[infoDeslig]\ndtDeslig=30/11/2021\n") + infoDeslig +
           resto;
}

// A statement of the month with two pay items, a health plan with one dependant, the harmful agent and
// the simplified-tax mark; an agreement of an earlier period with its period, establishment and item;
// a call-up; a court case; another employer; a court case on contributions.
const QString verbas = QStringLiteral(R"([dmDev01]
ideDmDev=RESC112021
[ideEstabLot0101]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
[detVerbas0101001]
codRubr=001
ideTabRubr=REMVARA
qtdRubr=30
vrRubr=3500.00
[detVerbas0101002]
codRubr=050
ideTabRubr=REMVARA
vrRubr=1166,67
[detOper010101]
cnpjOper=04252011000110
regANS=123456
vrPgTit=150.00
[detPlano01010101]
tpDep=03
cpfDep=11144477735
nmDep=ANA SILVA
dtNascto=10/05/2010
vlrPgDep=50.00
[infoAgNocivo0101]
grauExp=2
[infoSimples0101]
indSimples=1
[ideADC01011]
dtAcConv=15/10/2021
tpAcConv=c
compAcConv=2021-10
dtEfAcConv=01/09/2021
dsc=CONVENCAO COLETIVA DE REAJUSTE
[idePeriodo01011001]
perRef=2021-09
[ideEstabLot0101100101]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
[detVerbas0101100101001]
codRubr=010
ideTabRubr=REMVARA
vrRubr=120.00
[infoTrabInterm0101]
codConv=CONV01
[procJudTrab01]
tpTrib=2
nrProcJud=00012345620218260100
codSusp=1
[infoMV]
indMV=2
[remunOutrEmpr01]
tpInsc=1
nrInsc=04252011000110
codCateg=101
vlrRemunOE=1500,50
[ProcCS]
nrProcJud=00099999920218260100
)");

TEST(EventoS2299, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtDeslig r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"),
                    0};
    // d refers to the event's own record, so the assignments below go straight into what GerarXML
    // reads.
    s2299::TInfoDeslig& d = r.InfoDeslig;
    d.mtvDeslig = QStringLiteral("02");
    d.dtDeslig = QDate(2021, 11, 30);
    d.dtProjFimAPI = QDate(2021, 12, 30);
    // The kind of alimony and its amount go together: this value is written as pensAlim 1 and is
    // followed by percAliment.
    d.pensAlim = paPercentualDePensaoAlimenticia;
    // ler returns a result that has to be dereferenced, which is fine for a constant that is known
    // to parse. The value 20 comes out with two decimals, as 20.00.
    d.percAliment = *DecimalExato::ler(QStringLiteral("20"));
    d.observacoes.Add().observacao = QStringLiteral("DISPENSA SEM JUSTA CAUSA");
    d.Quarentena.dtFimQuar = QDate(2022, 5, 30);
    s2299::TConsigFGTSItem& emprestimo = d.consigFGTS.Add();
    emprestimo.insConsig = QStringLiteral("00123");
    emprestimo.nrContr = QStringLiteral("123456789");
    // VerbasResc() creates the severance group on first use, so calling it is already a change to
    // the event. The later call for ProcCS reaches the same group: the XML has the statement and
    // the court case inside one verbasResc.
    s2299::TDMDevCollectionItem& dm = d.VerbasResc().dmDev.Add();
    dm.ideDmDev = QStringLiteral("RESC112021");
    TideEstabLotItem& l = dm.infoPerApur().ideEstabLot.Add();
    l.nrInsc = QStringLiteral("11444777000161");
    l.codLotacao = QStringLiteral("LOT01");
    TRubricaCollectionItem& item = l.detVerbas.Add();
    item.codRubr = QStringLiteral("001");
    item.ideTabRubr = QStringLiteral("REMVARA");
    item.vrRubr = DecimalExato(qint64(3500));
    // An agreement hangs from infoPerAnt of the statement in the records and carries its own
    // periods, each with establishments and items. In the INI text the same agreement is numbered
    // under an establishment of the month instead.
    s2299::TIdeADCItem& adc = dm.infoPerAnt().ideADC.Add();
    adc.dtAcConv = QDate(2021, 10, 15);
    adc.dtEfAcConv = QDate(2021, 9, 1);
    adc.dsc = QStringLiteral("ACORDO");
    s2299::TIdePeriodoItem& p = adc.idePeriodo.Add();
    p.perRef = QStringLiteral("2021-09");
    TideEstabLotItem& lp = p.ideEstabLot.Add();
    lp.nrInsc = QStringLiteral("11444777000161");
    lp.codLotacao = QStringLiteral("LOT01");
    // The pay item is assigned as a whole to a new element of another list, so the month and the
    // earlier period carry the same code, table and amount.
    lp.detVerbas.Add() = item;
    d.VerbasResc().ProcCS.nrProcJud = QStringLiteral("00099999920218260100");
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtDeslig");
    // indPagtoAPI and indCumprParc were never assigned, so S and 0 here are the records' initial
    // values. With S the projected end date is written right after it.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<mtvDeslig>02</mtvDeslig><dtDeslig>2021-11-30</dtDeslig><indPagtoAPI>S</indPagtoAPI>"
        "<dtProjFimAPI>2021-12-30</dtProjFimAPI><pensAlim>1</pensAlim><percAliment>20.00</percAliment>"
        "<indCumprParc>0</indCumprParc><observacoes><observacao>DISPENSA SEM JUSTA "
        "CAUSA</observacao></observacoes>"
        "<verbasResc><dmDev><ideDmDev>RESC112021</ideDmDev><infoPerApur><ideEstabLot>")))
        << r.XML().toStdString();
    // This fragment runs to the closing tag of infoDeslig, which fixes the order of the last
    // groups: court case, end of verbasResc, quarantine, loan.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<procCS><nrProcJud>00099999920218260100</nrProcJud></procCS></verbasResc><quarentena>"
        "<dtFimQuar>2022-05-30</dtFimQuar></quarentena><consigFGTS><insConsig>00123</insConsig>"
        "<nrContr>123456789</nrContr></consigFGTS></infoDeslig>")));

    TS2299Collection eventos(*c);
    TS2299CollectionItem& i = eventos.Add();
    EXPECT_EQ(i.TipoEvento(), teS2299);
    TEvtDeslig& e = i.EvtDeslig();
    // Section suffixes are read from left to right: two digits for the statement, two for the
    // establishment, one for the agreement, three for the period, two for its establishment and
    // three for the item. So detVerbas0101100101001 splits into 01, 01, 1, 001, 01 and 001.
    // Changing the width of one part would make the sections below it unreachable.
    ASSERT_TRUE(e.LerArqIni(iniDesligamento("mtvDeslig=02\nindPagtoAPI=N\n", verbas)));
    confereAssinatura(e.XML(), "evtDeslig");
    const QString v = conteudo(e.XML(), QStringLiteral("verbasResc"));
    // The whole content is compared, so an extra element or a changed order fails too. The
    // expected text also fixes the conversions: 1166,67 and 1500,50 with a comma become 1166.67
    // and 1500.50, 30 becomes 30.00, 10/05/2010 becomes 2010-05-10, and the agreement type c
    // becomes C. detOper has no parent section of its own in the INI, yet it is written inside
    // infoSaudeColet.
    EXPECT_EQ(
        v,
        QStringLiteral(
            "<dmDev><ideDmDev>RESC112021</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc>"
            "<nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao><detVerbas><codRubr>001</codRubr>"
            "<ideTabRubr>REMVARA</ideTabRubr><qtdRubr>30.00</qtdRubr><vrRubr>3500.00</vrRubr></"
            "detVerbas><detVerbas>"
            "<codRubr>050</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>1166.67</vrRubr></"
            "detVerbas><infoSaudeColet>"
            "<detOper><cnpjOper>04252011000110</cnpjOper><regANS>123456</regANS><vrPgTit>150.00</"
            "vrPgTit><detPlano>"
            "<tpDep>03</tpDep><cpfDep>11144477735</cpfDep><nmDep>ANA "
            "SILVA</nmDep><dtNascto>2010-05-10</dtNascto>"
            "<vlrPgDep>50.00</vlrPgDep></detPlano></detOper></infoSaudeColet><infoAgNocivo><grauExp>2</"
            "grauExp>"
            "</infoAgNocivo><infoSimples><indSimples>1</indSimples></infoSimples></ideEstabLot></infoPerApur>"
            "<infoPerAnt><ideADC><dtAcConv>2021-10-15</dtAcConv><tpAcConv>C</tpAcConv><compAcConv>2021-10</"
            "compAcConv>"
            "<dtEfAcConv>2021-09-01</dtEfAcConv><dsc>CONVENCAO COLETIVA DE "
            "REAJUSTE</dsc><idePeriodo><perRef>2021-09"
            "</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>LOT01</"
            "codLotacao>"
            "<detVerbas><codRubr>010</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>120.00</vrRubr></"
            "detVerbas>"
            "</ideEstabLot></idePeriodo></ideADC></infoPerAnt><infoTrabInterm><codConv>CONV01</codConv>"
            "</infoTrabInterm></dmDev><procJudTrab><tpTrib>2</tpTrib><nrProcJud>00012345620218260100</"
            "nrProcJud>"
            "<codSusp>1</codSusp></procJudTrab><infoMV><indMV>2</indMV><remunOutrEmpr><tpInsc>1</tpInsc>"
            "<nrInsc>04252011000110</nrInsc><codCateg>101</codCateg><vlrRemunOE>1500.50</vlrRemunOE></"
            "remunOutrEmpr>"
            "</infoMV><procCS><nrProcJud>00099999920218260100</nrProcJud></procCS>"))
        << v.toStdString();
    // indPagtoAPI "N": no projected end; no alimony: "0" and neither amount.
    EXPECT_FALSE(e.XML().contains(QStringLiteral("dtProjFimAPI")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<pensAlim>0</pensAlim><indCumprParc>0</indCumprParc>")));
}

TEST(EventoS2299, TheReasonChoosesTheCertificateTheCourtCaseTheSuccessorAndTheHolder) {
    // The certificate, the court case and the successor are given in all cases, so their absence
    // from the XML can be put down to the reason alone. The text ends inside [sucessaoVinc], which
    // is why the reason is placed before it and why extra opens a section of its own.
    const QString campos =
        QStringLiteral("nrCertObito=12345678901234567890123456789012\nnrProcTrab=00012345620218260100\n"
                       "[sucessaoVinc]\ncnpjEmpSucessora=04252011000110\n");
    // The four flags follow the order of the checks below: certificate, court case, successor,
    // holder. The holder depends on two things at once, reason 34 and a substitute in the input,
    // so the table has each of them without the other as well as both together.
    struct Caso {
        const char* motivo;
        QString extra;
        bool obito, processo, sucessao, titular;
    } casos[] = {
        {"09", {}, true, false, false, false},
        {"10", {}, true, false, false, false},
        {"02", {}, false, false, false, false},
        {"17", {}, false, true, false, false},
        {"12", {}, false, false, true, false},
        {"11", {}, false, false, true, false},
        {"34", {}, false, false, false, false}, // no substitute named: no holder group
        {"34", QStringLiteral("[transfTit]\ncpfSubstituto=11144477735\ndtNascto=01/02/1980\n"), false, false,
         false, true},
        {"02", QStringLiteral("[transfTit]\ncpfSubstituto=11144477735\ndtNascto=01/02/1980\n"), false, false,
         false, false},
    };
    // One component serves all cases, while each case gets a new event so that no group read
    // earlier carries over.
    auto c = componenteteste();
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.motivo << " " << k.extra.toStdString());
        TEvtDeslig e(*c);
        ASSERT_TRUE(e.LerArqIni(iniDesligamento(
            QStringLiteral("mtvDeslig=") + QLatin1StringView(k.motivo) + u'\n' + campos, k.extra)));
        confereAssinatura(e.XML(), "evtDeslig");
        EXPECT_EQ(e.XML().contains(QStringLiteral("<nrCertObito>")), k.obito);
        EXPECT_EQ(e.XML().contains(QStringLiteral("<nrProcTrab>")), k.processo);
        // The INI key is cnpjEmpSucessora but the element is cnpjSucessora, so the two names must
        // not be unified.
        EXPECT_EQ(
            e.XML().contains(QStringLiteral("<sucessaoVinc><cnpjSucessora>04252011000110</cnpjSucessora>")),
            k.sucessao);
        EXPECT_EQ(
            e.XML().contains(QStringLiteral("<transfTit><cpfSubstituto>11144477735</"
                                            "cpfSubstituto><dtNascto>1980-02-01</dtNascto></transfTit>")),
            k.titular);
        // No case contains a [dmDev01] section, and reading must not create the severance group on
        // its own.
        EXPECT_FALSE(e.XML().contains(QStringLiteral("verbasResc")));
    }
}

TEST(EventoS2299, TheLoansAndTheRemarksFollowTheLayout) {
    // Both loans carry idConsig=S, which the first half expects to be left out of the XML and
    // which the older layout does write for a single loan.
    const QString emprestimos = QStringLiteral("[consigFGTS01]\nidConsig=S\ninsConsig=00123\nnrContr=111\n"
                                               "[consigFGTS02]\nidConsig=S\ninsConsig=00456\nnrContr=222\n");
    auto c = componenteteste();
    TEvtDeslig posterior(*c);
    ASSERT_TRUE(
        posterior.LerArqIni(iniDesligamento("mtvDeslig=02\nobservacao=SO NO LEIAUTE ANTIGO\n", emprestimos)));
    confereAssinatura(posterior.XML(), "evtDeslig");
    EXPECT_TRUE(
        posterior.XML().contains(QStringLiteral("<consigFGTS><insConsig>00123</insConsig><nrContr>111</"
                                                "nrContr></consigFGTS><consigFGTS><insConsig>00456"
                                                "</insConsig><nrContr>222</nrContr></consigFGTS>")));
    EXPECT_FALSE(posterior.XML().contains(QStringLiteral("idConsig")));
    EXPECT_FALSE(posterior.XML().contains(QStringLiteral("observacao")));

    // Layout 02_04_01 (its schema is not published any more: the text is looked at as written).
    c->Configuracoes.Geral().VersaoDF = ve02_04_01;
    // The version was changed on the shared component, so it applies to this event and to the one
    // after it. The event for the newer layout therefore has to be read before that change.
    TEvtDeslig antigo(*c);
    falhade([&] {
        antigo.LerArqIni(
            iniDesligamento("mtvDeslig=02\nobservacao=SO NO LEIAUTE ANTIGO\n", emprestimos + verbas));
    });
    const QString xml = antigo.Gerador.ArquivoFormatoXML;
    // The same two loans that were written above leave no group in this layout, while observacao,
    // dropped above, now appears. The severance group stays but loses procCS, although the text
    // has a [ProcCS] section.
    EXPECT_FALSE(xml.contains(QStringLiteral("consigFGTS")));
    EXPECT_TRUE(xml.contains(
        QStringLiteral("<indCumprParc>0</indCumprParc><observacao>SO NO LEIAUTE ANTIGO</observacao>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<verbasResc>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("procCS")));
    // A single loan marked N is written here, with idConsig ahead of insConsig.
    TEvtDeslig um(*c);
    falhade([&] {
        um.LerArqIni(iniDesligamento("mtvDeslig=02\n", "[consigFGTS01]\nidConsig=N\ninsConsig=00123\n"));
    });
    EXPECT_TRUE(um.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<consigFGTS><idConsig>N</idConsig><insConsig>00123</insConsig></consigFGTS>")));
}

TEST(EventoS2299, FiftyOneStatementsAreAllWrittenWithOneAlert) {
    auto c = componenteteste();
    TEvtDeslig e(*c);
    ASSERT_TRUE(e.LerArqIni(iniDesligamento("mtvDeslig=02\n")));
    // This must be asked before VerbasResc() is first called, because that call creates the group
    // and the answer would change.
    EXPECT_FALSE(e.InfoDeslig.verbasRescInst());
    EXPECT_FALSE(e.XML().contains(QStringLiteral("verbasResc")));
    // Reading the group once makes it appear, empty.
    e.InfoDeslig.VerbasResc();
    // An empty verbasResc makes the generation fail, but the text built up to then stays available
    // in the generator.
    falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<verbasResc></verbasResc>")));

    // The group created above is still empty, so the identifiers D1 to D51 give exactly 51
    // statements, one above the limit of 50.
    for (int i = 1; i <= 51; ++i)
        e.InfoDeslig.VerbasResc().dmDev.Add().ideDmDev = QStringLiteral("D%1").arg(i);
    falhade([&] { e.GerarXML(); });
    // The limit leads to an alert and does not cut the list: statement 51 is still in the text.
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<dmDev>")), 51);
    // Alertas is one string with its entries separated by CR LF. It is split first so that the
    // entries for dmDev can be counted: one for the list, not one per surplus statement.
    const QStringList alertas = alertasDe(e.Alertas.split(QStringLiteral("\r\n")), QStringLiteral("dmDev"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Lista de Demonstrativos")));
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Máximo 50")));
}

TEST(EventoS2299, AgreementsAreReadInsideTheEstablishmentsOfTheMonth) {
    const QString acordo = QStringLiteral("dtAcConv=15/10/2021\ndtEfAcConv=01/09/2021\ndsc=ACORDO\n");
    // The text stops right after the header [ideADC01011] and then takes acordo as its content. A
    // further section can therefore be appended to it directly.
    const QString inicio =
        QStringLiteral("[dmDev01]\nideDmDev=RESC112021\n[ideEstabLot0101]\ntpInsc=1\n"
                       "nrInsc=11444777000161\ncodLotacao=LOT01\n[detVerbas0101001]\ncodRubr=001\n"
                       "ideTabRubr=REMVARA\nvrRubr=10\n[ideADC01011]\n") +
        acordo;
    auto c = componenteteste();
    // Agreements without their periods: the schema refuses them, what matters here is what was read.
    TEvtDeslig e(*c);
    // The suffix 01021 splits into statement 01, establishment 02 and agreement 1. Establishment
    // 02 is not in this text, so the reader never gets to that agreement.
    falhade([&] { e.LerArqIni(iniDesligamento("mtvDeslig=02\n", inicio + "[ideADC01021]\n" + acordo)); });
    s2299::TDMDevCollectionItem& dm = e.InfoDeslig.VerbasResc().dmDev.Items(0);
    EXPECT_EQ(dm.infoPerApur().ideEstabLot.Count(), 1);
    EXPECT_EQ(dm.infoPerAnt().ideADC.Count(), 1); // ideADC01021 needs ideEstabLot0102
    // The agreement gives no tpAcConv, so this is the value used when the key is absent.
    EXPECT_EQ(dm.infoPerAnt().ideADC.Items(0).tpAcConv, tacAcordoColTrab);

    // The same agreement becomes readable once [ideEstabLot0102] exists. Agreements found under
    // different establishments end up in the one infoPerAnt list of their statement, hence a count
    // of 2.
    TEvtDeslig dois(*c);
    falhade([&] {
        dois.LerArqIni(iniDesligamento(
            "mtvDeslig=02\n",
            inicio +
                "[ideEstabLot0102]\ntpInsc=1\nnrInsc=11444777000242\ncodLotacao=LOT02\n"
                "[detVerbas0102001]\ncodRubr=001\nideTabRubr=REMVARA\nvrRubr=10\n[ideADC01021]\n" +
                acordo));
    });
    EXPECT_EQ(dois.InfoDeslig.VerbasResc().dmDev.Items(0).infoPerAnt().ideADC.Count(), 2);
}

TEST(EventoS2299, AListThatFillsItsNumberingStopsAtItsLastNumberWithAnAlert) {
    // One digit numbers the agreements of an establishment: the tenth would read the first again.
    QString texto =
        QStringLiteral("[dmDev01]\nideDmDev=RESC112021\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=11444777000161\n"
                       "codLotacao=LOT01\n[detVerbas0101001]\ncodRubr=001\nideTabRubr=REMVARA\nvrRubr=10\n");
    // Nine sections are added, the last being [ideADC01019], which uses up the single digit.
    texto += secoesNumeradas(QStringLiteral("ideADC0101"), 9, 1,
                             QStringLiteral("dtAcConv=15/10/2021\ndtEfAcConv=01/09/2021\ndsc=ACORDO %N\n"));
    auto c = componenteteste();
    TEvtDeslig e(*c);
    // Reading and generating happen in the same call, so the records and alerts checked below are
    // those left behind by a failed LerArqIni.
    const QString erro = falhade([&] { e.LerArqIni(iniDesligamento("mtvDeslig=02\n", texto)); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha na validação dos dados do evento: evtDeslig")))
        << erro.toStdString();
    // Nine means that each section was read once: going on to a tenth number would have added a
    // repeated agreement.
    EXPECT_EQ(e.InfoDeslig.VerbasResc().dmDev.Items(0).infoPerAnt().ideADC.Count(), 9);
    const QStringList alertas = e.Alertas.split(QStringLiteral("\r\n"));
    // The alert names the last section read, so the user can tell which list reached its end.
    EXPECT_EQ(
        alertas.filter(QStringLiteral("Leitura encerrada no último número da lista [ideADC01019]")).size(), 1)
        << e.Alertas.toStdString();
    // Nine agreements are above the eight a statement may carry: the schema refuses the event, as it
    // refuses nine from the records.
    EXPECT_EQ(alertasDe(alertas, QStringLiteral("ideADC")).filter(QStringLiteral("Máximo 8")).size(), 1);
}

} // namespace
