/*
 * Checks TEvtExclusao, the event that asks for another event to be excluded, naming it by kind and
 * receipt number. iniExclusao builds the INI text, and the trabalhador and periodo sections are
 * appended to it as a test needs. The kind being excluded, together with the groups supplied,
 * decides whether the worker, the period or both are written. A kind that cannot be recognised
 * must stop the event before any XML exists.
 */
#include "esocial/writer/events/exclusion_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// tpEvento is inserted as given, so small letters, an empty value or an unknown code reach the
// reader unchanged. grupos comes last and has to bring its own section headers.
QString iniExclusao(const QString& tpEvento, const QString& grupos) {
    return QStringLiteral(
               "[evtExclusao]\nSequencial=3\n[ideEvento]\nindRetif=2\nnrRecibo=1.1.0000000000000000001\n"
               "tpAmb=2\nprocEmi=1\nverProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n"
               "[infoExclusao]\ntpEvento=") +
           tpEvento + QStringLiteral("\nnrRecEvt=1.2.0000000000012345678\n") + grupos;
}
// This text and the next end with a line break, so they can be joined in either order or left out.
const QString trabalhador = QStringLiteral("[ideTrabalhador]\ncpfTrab=52998224725\nnisTrab=12345678919\n");
const QString periodo = QStringLiteral("[ideFolhaPagto]\nindApuracao=1\nperApur=2021-11\n");

TEST(EventoS3000, ExcludingATerminationWithAPeriodNamesTheWorkerThenThePeriod) {
    auto c = componenteteste();
    TEvtExclusao r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.InfoExclusao.tpEvento = teS2299;
    r.InfoExclusao.nrRecEvt = QStringLiteral("1.2.0000000000012345678");
    // nisTrab and indApuracao are left unset: the fragment expected below has no nisTrab at all,
    // but writes indApuracao as 1.
    r.InfoExclusao.IdeTrabalhador.cpfTrab = QStringLiteral("52998224725");
    r.InfoExclusao.IdeFolhaPagto.perApur = QStringLiteral("2021-11");
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtExclusao");
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<infoExclusao><tpEvento>S-2299</tpEvento><nrRecEvt>1.2.0000000000012345678</"
        "nrRecEvt><ideTrabalhador>"
        "<cpfTrab>52998224725</cpfTrab></ideTrabalhador><ideFolhaPagto><indApuracao>1</indApuracao>"
        "<perApur>2021-11</perApur></ideFolhaPagto></infoExclusao>")))
        << r.XML().toStdString();

    // From INI: the code in small letters, a rectification asked in vain (the event has none).
    TS3000Collection eventos(*c);
    TS3000CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS3000);
    TEvtExclusao& e = item.EvtExclusao();
    ASSERT_TRUE(e.LerArqIni(iniExclusao(QStringLiteral("s-2299"), trabalhador + periodo)));
    confereAssinatura(e.XML(), "evtExclusao");
    EXPECT_EQ(e.InfoExclusao.tpEvento, teS2299);
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("nrRecEvt")), QStringLiteral("1.2.0000000000012345678"));
    // The INI text has indRetif=2 and a receipt in this group; the content must start at tpAmb,
    // with neither of them.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("ideEvento")),
              QStringLiteral("<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Remvara 1.0</verProc>"));
    EXPECT_LT(e.XML().indexOf(QStringLiteral("<ideTrabalhador>")),
              e.XML().indexOf(QStringLiteral("<ideFolhaPagto>")));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("ideTrabalhador")),
              QStringLiteral("<cpfTrab>52998224725</cpfTrab><nisTrab>12345678919</nisTrab>"));
}

// Each row gives the kind, the groups in the text and which of them must appear. S-1250 shows the
// choice best: the text holds both groups, yet only the period is written.
TEST(EventoS3000, TheKindExcludedChoosesTheWorkerOrThePeriod) {
    struct Caso {
        const char* tpEvento;
        QString grupos;
        bool trabalhador, periodo;
    } casos[] = {
        {"S-1200", trabalhador, true, false}, // a worker's pay without a period: the worker alone
        {"S-1200", trabalhador + periodo, true, true},  {"S-1210", trabalhador + periodo, true, true},
        {"S-1250", trabalhador + periodo, false, true}, // another kind with a period: the period alone
        {"S-2200", trabalhador, true, false},           // without a period: the worker
    };
    auto c = componenteteste();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tpEvento);
        TEvtExclusao e(*c);
        ASSERT_TRUE(e.LerArqIni(iniExclusao(QString::fromLatin1(k.tpEvento), k.grupos)));
        confereAssinatura(e.XML(), "evtExclusao");
        EXPECT_EQ(e.XML().contains(QStringLiteral("<ideTrabalhador>")), k.trabalhador);
        EXPECT_EQ(e.XML().contains(QStringLiteral("<ideFolhaPagto>")), k.periodo);
        // The code has to come back in the spelling it was read with, so a kind mapped to its
        // neighbour would be caught here.
        EXPECT_EQ(conteudo(e.XML(), QStringLiteral("tpEvento")), QString::fromLatin1(k.tpEvento));
    }
}

TEST(EventoS3000, AnEmptyOrUnknownKindIsRefusedNothingWritten) {
    // Read as the first kind it would ask the exclusion of the employer's S-1000.
    auto c = componenteteste();
    // Three ways to be wrong: no code, a well formed code that names no event, and a known number
    // without its S- prefix.
    for (const char* codigo : {"", "S-9999", "2299"}) {
        SCOPED_TRACE(codigo);
        TEvtExclusao e(*c);
        const QString erro =
            falhade([&] { e.LerArqIni(iniExclusao(QString::fromLatin1(codigo), trabalhador)); });
        // The Id already exists when the kind is refused. It starts with ID, the registration type
        // 1 and the first eight digits of the employer's number filled with zeros to fourteen:
        // 11444777000161 gives 11444777000000.
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ID: ID111444777000000"))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("tpEvento: \"") + QString::fromLatin1(codigo) + u'"'))
            << erro.toStdString();
        EXPECT_TRUE(e.XML().isEmpty());
        // The generator's own text is checked as well as the final XML, so the refusal must come
        // before the first element is written.
        EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.isEmpty());
    }
}

} // namespace
