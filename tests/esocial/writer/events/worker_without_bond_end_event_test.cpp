/*
 * Checks the evtTSVTermino event, whose amounts form a deep tree: statements, establishments, pay
 * items, health plan operators and dependants. Records build that tree with nested Add calls,
 * while the INI expresses it through numbers in the section names. The tests compare the written
 * content of infoTSVTermino and then probe the reading: where a list ends, which parent a section
 * needs and what happens when the numbering runs out.
 */
#include "esocial/writer/events/worker_without_bond_end_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// The extra text follows dtTerm directly, so it may begin with further keys of [infoTSVTermino],
// as mtvDesligTSV=01 does in one test, or with a new section.
QString iniTermino(const QString& resto) {
    return QStringLiteral("[evtTSVTermino]\nSequencial=9\n[ideEvento]\nindRetif=1\ntpAmb=2\nprocEmi=1\n"
                          "verProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n"
                          "[ideTrabSemVinculo]\ncpfTrab=52998224725\nnisTrab=12345678919\ncodCateg=721\n"
                          "[infoTSVTermino]\ndtTerm=30/11/2021\n") +
           resto;
}

// Each section name carries the numbers of its parents and then its own. Here detPlano01010010101
// reads as statement 01, establishment 01, pay item 001, operator 01, dependant 01. Pay items use
// three digits and the other levels two, so a wrong width points to another section or to none.
const QString demonstrativo = QStringLiteral(R"([dmDev01]
ideDmDev=TERM112021
[ideEstabLot0101]
nrInsc=11444777000161
codLotacao=LOT01
[detVerbas0101001]
codRubr=001
ideTabRubr=REMVARA
vrRubr=15000.00
[detOper010100101]
cnpjOper=04252011000110
regANS=123456
vrPgTit=150.00
[detPlano01010010101]
cpfDep=11144477735
tpDep=03
nmDep=ANA SILVA
dtNascto=10/05/2010
vlrPgDep=50.00
[detPlano01010010102]
nmDep=SEM CPF ENCERRA A LISTA
[infoAgNocivo0101001]
grauExp=3
)");

TEST(EventoS2399, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtTSVTermino r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeTrabSemVInc.cpfTrab = QStringLiteral("52998224725");
    r.IdeTrabSemVInc.codCateg = 721;
    r.InfoTSVTermino.dtTerm = QDate(2021, 11, 30);
    r.InfoTSVTermino.mtvDesligTSV = QStringLiteral("01");
    r.InfoTSVTermino.quarentena.dtFimQuar = QDate(2022, 5, 30);
    // The court case is added before the statement, yet the expected XML has dmDev first: the
    // output order is that of the event, not of the calls.
    TProcJudTrabCollectionItem& p = r.InfoTSVTermino.verbasResc.procJudTrab().Add();
    p.tpTrib = tptPrevidenciaria;
    p.nrProcJud = QStringLiteral("00012345620218260100");
    p.codSusp = 1;
    s2399::TDmDevCollectionItem& dm = r.InfoTSVTermino.verbasResc.dmDev.Add();
    dm.ideDmDev = QStringLiteral("T1");
    // tpInsc is left unset on the establishment and still appears in the XML as 1.
    TideEstabLotItem& l = dm.ideEstabLot.Add();
    l.nrInsc = QStringLiteral("11444777000161");
    l.codLotacao = QStringLiteral("L1");
    TRubricaCollectionItem& rubrica = l.detVerbas.Add();
    rubrica.codRubr = QStringLiteral("001");
    rubrica.ideTabRubr = QStringLiteral("REMVARA");
    rubrica.vrRubr = DecimalExato(qint64(10));
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtTSVTermino");
    EXPECT_EQ(
        conteudo(r.XML(), QStringLiteral("infoTSVTermino")),
        QStringLiteral(
            "<dtTerm>2021-11-30</dtTerm><mtvDesligTSV>01</mtvDesligTSV><verbasResc><dmDev><ideDmDev>T1"
            "</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>L1"
            "</codLotacao><detVerbas><codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>10.00"
            "</vrRubr></detVerbas></ideEstabLot></dmDev><procJudTrab>"
            "<tpTrib>2</tpTrib><nrProcJud>00012345620218260100</nrProcJud><codSusp>1</codSusp>"
            "</procJudTrab></verbasResc><quarentena><dtFimQuar>2022-05-30</dtFimQuar></quarentena>"));

    TS2399Collection eventos(*c);
    TS2399CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2399);
    TEvtTSVTermino& e = item.EvtTSVTermino();
    // The operator and the harmful agent sections are numbered under pay item 001, but in the XML
    // infoSaudeColet and infoAgNocivo stand beside detVerbas, as children of the establishment.
    ASSERT_TRUE(
        e.LerArqIni(iniTermino(demonstrativo + "[infoMV]\nindMV=1\n[remunOutrEmpr01]\ntpInsc=1\n"
                                               "nrInsc=04252011000110\ncodCateg=101\nvlrRemunOE=800\n")));
    confereAssinatura(e.XML(), "evtTSVTermino");
    // No reason: left out. The dependant section without cpfDep ends the list, though it has a name.
    EXPECT_EQ(
        conteudo(e.XML(), QStringLiteral("infoTSVTermino")),
        QStringLiteral(
            "<dtTerm>2021-11-30</dtTerm><verbasResc><dmDev><ideDmDev>TERM112021</ideDmDev><ideEstabLot>"
            "<tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao><detVerbas>"
            "<codRubr>001</codRubr><ideTabRubr>REMVARA</ideTabRubr><vrRubr>15000.00</vrRubr></detVerbas>"
            "<infoSaudeColet><detOper><cnpjOper>04252011000110</cnpjOper><regANS>123456</regANS>"
            "<vrPgTit>150.00</vrPgTit><detPlano><tpDep>03</tpDep><cpfDep>11144477735</cpfDep><nmDep>"
            "ANA SILVA</nmDep><dtNascto>2010-05-10</dtNascto><vlrPgDep>50.00</vlrPgDep></detPlano>"
            "</detOper></infoSaudeColet><infoAgNocivo><grauExp>3</grauExp></infoAgNocivo></ideEstabLot>"
            "</dmDev><infoMV><indMV>1</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>04252011000110"
            "</nrInsc><codCateg>101</codCateg><vlrRemunOE>800.00</vlrRemunOE></remunOutrEmpr></infoMV>"
            "</verbasResc>"))
        << e.XML().toStdString();
}

TEST(EventoS2399, OtherEmployersAloneOpenNoAmounts) {
    auto c = componenteteste();
    TEvtTSVTermino e(*c);
    ASSERT_TRUE(e.LerArqIni(iniTermino("mtvDesligTSV=01\n[infoMV]\nindMV=3\n")));
    confereAssinatura(e.XML(), "evtTSVTermino");
    // The data were read and are held in the object, so their absence from the XML is a decision
    // of the writing: without a statement, infoMV alone does not open verbasResc.
    EXPECT_TRUE(e.InfoTSVTermino.verbasResc.infoMVInst());
    EXPECT_FALSE(e.XML().contains(QStringLiteral("verbasResc")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoMV")));
}

TEST(EventoS2399, TheHealthPlansOfAnEstablishmentAreReadUnderItsPayItems) {
    // Both operators get the same values, so the count in the list is the only thing that tells
    // the two readings apart.
    const QString operadora = QStringLiteral("cnpjOper=04252011000110\nregANS=123456\nvrPgTit=10\n");
    // The base holds one pay item, 001, but operators under two: detOper010100101 belongs to 001
    // and detOper010100201 to 002, which does not exist yet.
    const QString base =
        QStringLiteral("[dmDev01]\nideDmDev=T1\n[ideEstabLot0101]\nnrInsc=11444777000161\ncodLotacao=L1\n"
                       "[detVerbas0101001]\ncodRubr=001\nideTabRubr=REMVARA\nvrRubr=10\n"
                       "[detOper010100101]\n") +
        operadora + QStringLiteral("[detOper010100201]\n") + operadora;
    auto c = componenteteste();
    TEvtTSVTermino um(*c);
    // Operators are looked for only under pay items that were read. Item 002 is missing, so its
    // operator is passed over and the count is 1.
    ASSERT_TRUE(um.LerArqIni(iniTermino(base)));
    EXPECT_EQ(
        um.InfoTSVTermino.verbasResc.dmDev.Items(0).ideEstabLot.Items(0).infoSaudeColet().detOper.Count(), 1);

    TEvtTSVTermino dois(*c);
    // Adding pay item 002 makes the second operator reachable. Both end up in the one
    // infoSaudeColet of the establishment, which therefore counts 2.
    ASSERT_TRUE(
        dois.LerArqIni(iniTermino(base + "[detVerbas0101002]\ncodRubr=002\nideTabRubr=REMVARA\nvrRubr=5\n")));
    confereAssinatura(dois.XML(), "evtTSVTermino");
    EXPECT_EQ(
        dois.InfoTSVTermino.verbasResc.dmDev.Items(0).ideEstabLot.Items(0).infoSaudeColet().detOper.Count(),
        2);
}

TEST(EventoS2399, AStatementListThatFillsItsNumberingStopsAtItsLastNumberWithAnAlert) {
    // Two digits number the statements: the hundredth would be "dmDev10", the tenth again.
    auto c = componenteteste();
    TEvtTSVTermino e(*c);
    falhade([&] {
        // Fills the numbering exactly, 01 to 99, so the reader finds a section at its last
        // possible number and has to stop there by itself.
        e.LerArqIni(
            iniTermino(secoesNumeradas(QStringLiteral("dmDev"), 99, 2, QStringLiteral("ideDmDev=T%N\n"))));
    });
    // All 99 statements are kept, although the event admits 50: passing the maximum raises an
    // alert and does not shorten the list.
    EXPECT_EQ(e.InfoTSVTermino.verbasResc.dmDev.Count(), 99);
    const QStringList alertas = e.Alertas.split(QStringLiteral("\r\n"));
    // Alertas is one text with the entries parted by CR and LF; splitting it lets each alert be
    // counted. The end of the numbering must be reported once, not for each statement.
    EXPECT_EQ(alertas.filter(QStringLiteral("Leitura encerrada no último número da lista [dmDev99]")).size(),
              1)
        << e.Alertas.toStdString();
    // A separate alert from the one above: this concerns the 50 statements allowed, that one the
    // 99 the section names can number.
    EXPECT_EQ(alertasDe(alertas, QStringLiteral("dmDev")).filter(QStringLiteral("Máximo 50")).size(), 1);
}

} // namespace
