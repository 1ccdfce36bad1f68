/*
 * Exercises the container that holds the periodic events: loading from INI or XML text,
 * generating, counting, and saving to files. Loading picks the collection by the kind of event,
 * and an INI text is generated at once, so an event has its Id and XML before anything is saved.
 * Saving goes through the kinds in their order, writes a file for each event and records it in the
 * shared list of generated files. A failure on the way must leave neither files nor records
 * behind.
 */
#include "esocial/writer/events/periodic/periodic_events_container.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

#include "esocial/writer/core/esocial_component.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// ideProdutor10001 is producer 0001 of acquisition 1.
const QString aquisicao = iniPeriodico("evtAqProd", 0) + QStringLiteral(R"([ideEstabAdquir]
tpInscAdq=1
nrInscAdq=11444777000161
[tpAquis1]
indAquis=1
vlrTotAquis=100
[ideProdutor10001]
tpInscProd=2
nrInscProd=52998224725
vlrBruto=100
)");

const QString pagamento = iniPeriodico("evtPgtos", 0) + QStringLiteral(R"([ideBenef]
cpfBenef=52998224725
[infoPgto01]
dtPgto=05/12/2021
tpPgto=1
[detPgtoFl01001]
perRef=2021-11
ideDmDev=FOLHA112021
vrLiq=10
)");

const QString contribuicao = iniPeriodico("evtContrSindPatr", 0) + QStringLiteral(R"([contribSind001]
cnpjSindic=04252011000110
tpContribSind=1
vlrContribSind=10
)");

// A kind that has no place in this container, used to see what loading does when it adds nothing.
const QString admissao = QStringLiteral("<eSocial><evtAdmissao Id=\"ID1\"></evtAdmissao></eSocial>");

// Gives each test its own temporary folder, component and list of generated files. raiz is
// declared first and so destroyed last, which keeps the folder in place while the other members
// are still alive.
struct Montagem {
    QTemporaryDir raiz;
    std::unique_ptr<TVkteSocial> c = componenteteste();
    TGeradosCollection gerados;
    Montagem() {
        TArquivosConfeSocial& arq = c->Configuracoes.Arquivos();
        arq.PatheSocial = raiz.path();
        // Adds the employer's number as a folder under the root. pasta() builds the same path by
        // hand, so the two have to change together.
        arq.SepararPorCNPJ = true;
        c->Configuracoes.Geral().IdEmpregador = QStringLiteral("11444777000161");
    }
    QString pasta() const { return raiz.path() + QStringLiteral("/11444777000161/"); }
};

TEST(ContainerPeriodicos, SavesEachEventUnderItsIdKindAndIndexInTheKindsOrder) {
    Montagem m;
    TPeriodicos periodicos(*m.c, m.gerados);
    EXPECT_EQ(periodicos.Count(), 0);
    periodicos.SaveToFiles();
    EXPECT_EQ(m.gerados.Count(), 0);
    // False because nothing was added and the container is still empty. The same text gives true
    // further down, once events are held.
    EXPECT_FALSE(periodicos.LoadFromString(admissao));
    EXPECT_FALSE(periodicos.LoadFromIni(QStringLiteral("[evtAdmissao]\nSequencial=1\n")));

    // The S-1300 event is loaded first and the S-1210 event last, the reverse of the order
    // expected in the files.
    ASSERT_TRUE(periodicos.LoadFromIni(contribuicao));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(periodicos.LoadFromIni(aquisicao));
    ASSERT_TRUE(periodicos.LoadFromIni(pagamento)); // generated at once
    EXPECT_FALSE(periodicos.S1210.Items(0).evtPgtos().XML().isEmpty());
    EXPECT_EQ(periodicos.Count(), 5);
    EXPECT_TRUE(periodicos.LoadFromString(admissao)); // nothing added, but events are held
    EXPECT_EQ(periodicos.Count(), 5);

    periodicos.SaveToFiles();
    ASSERT_EQ(m.gerados.Count(), 5);
    const QString pasta = m.pasta();
    // A file name is the digits of the event's Id, then its kind, then its index within that
    // kind's collection. The index starts at 0 again for each kind.
    auto digitos = [](const TeSocialEvento& e) { return OnlyNumber(e.Id); };
    const QStringList esperados = {
        pasta + digitos(periodicos.S1210.Items(0).evtPgtos()) + "-S-1210-0",
        pasta + digitos(periodicos.S1250.Items(0).EvtAqProd()) + "-S-1250-0",
        pasta + digitos(periodicos.S1250.Items(1).EvtAqProd()) + "-S-1250-1",
        pasta + digitos(periodicos.S1250.Items(2).EvtAqProd()) + "-S-1250-2",
        pasta + digitos(periodicos.S1300.Items(0).EvtContrSindPatr()) + "-S-1300-0",
    };
    const TTipoEvento tipos[] = {teS1210, teS1250, teS1250, teS1250, teS1300};
    for (int i = 0; i < 5; ++i) {
        const TGeradoCollectionItem& g = m.gerados.Items(i);
        EXPECT_EQ(g.PathNome, esperados[i]);
        EXPECT_EQ(g.TipoEvento, tipos[i]);
        EXPECT_EQ(g.idEvento.size(), 34);
        QFile f(esperados[i] + ".xml");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << esperados[i].toStdString();
        // The file must match the recorded XML byte for byte in UTF-8, since any change after
        // signing would break the signature.
        EXPECT_EQ(f.readAll(), g.XML.toUtf8());
    }
    // Entry 0 is the payment, so entry 2 is the second of the three acquisitions.
    confereAssinatura(m.gerados.Items(2).XML, "evtAqProd");

    periodicos.Clear();
    EXPECT_EQ(periodicos.Count(), 0);
}

TEST(ContainerPeriodicos, AReadyTextIsTakenByItsKind) {
    Montagem m;
    TPeriodicos origem(*m.c, m.gerados);
    ASSERT_TRUE(origem.LoadFromIni(pagamento));
    const QString assinado = origem.S1210.Items(0).evtPgtos().XML();

    // An already signed text is stored as it is, keeping its Id.
    TPeriodicos periodicos(*m.c, m.gerados);
    ASSERT_TRUE(periodicos.LoadFromString(assinado));
    ASSERT_EQ(periodicos.S1210.Count(), 1);
    EXPECT_EQ(periodicos.S1210.Items(0).evtPgtos().XML(), assinado);
    EXPECT_EQ(periodicos.S1210.Items(0).evtPgtos().Id, origem.S1210.Items(0).evtPgtos().Id);
    EXPECT_FALSE(periodicos.S1210.Items(0).evtPgtos().Id.isEmpty());

    // An unsigned one is signed, validated and its Id read.
    TEvtContrSindPatr& sindical = origem.S1300.Add().EvtContrSindPatr();
    ASSERT_TRUE(sindical.LerArqIni(contribuicao));
    // The text as written before signing. It comes from an event that was already generated, so
    // the Id read back from it can be compared with that event's own.
    const QString semassinatura = sindical.Gerador.ArquivoFormatoXML;
    ASSERT_TRUE(periodicos.LoadFromString(semassinatura));
    ASSERT_EQ(periodicos.S1300.Count(), 1);
    EXPECT_EQ(periodicos.S1300.Items(0).EvtContrSindPatr().Id, sindical.Id);
    confereAssinatura(periodicos.S1300.Items(0).EvtContrSindPatr().XML(), "evtContrSindPatr");

    // A failure of one event ends the generation of the rest.
    TPeriodicos falha(*m.c, m.gerados);
    falha.S1200.Add(); // an empty remuneration: refused by its schema
    // S-1300 comes after S-1200 in the order of the kinds, so its empty XML shows that generation
    // stopped at the first failure.
    TEvtContrSindPatr& depois = falha.S1300.Add().EvtContrSindPatr();
    EXPECT_TRUE(falhade([&] { falha.GerarXMLs(); }).startsWith(QStringLiteral("ID: ")));
    EXPECT_TRUE(depois.XML().isEmpty());
}

TEST(ContainerPeriodicos, AFileThatCannotBeWrittenLeavesNoneOfTheSet) {
    Montagem m;
    TPeriodicos periodicos(*m.c, m.gerados);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(periodicos.LoadFromIni(aquisicao));
    ASSERT_TRUE(periodicos.LoadFromIni(contribuicao));
    const QString pasta = m.pasta();
    // A folder bearing the name of the last file makes that write fail after both S-1250 events
    // have had their turn. The path can be worked out here because loading already gave the event
    // its Id.
    ASSERT_TRUE(QDir().mkpath(pasta + OnlyNumber(periodicos.S1300.Items(0).EvtContrSindPatr().Id) + "-S-1300-0.xml"));
    const QString erro = falhade([&] { periodicos.SaveToFiles(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível gravar o arquivo "))) << erro.toStdString();
    // Hidden files are listed too, so a temporary file left behind would also be found. The
    // blocking folder is not a file and does not count.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(m.gerados.Count(), 0);
    // The events themselves stay loaded after the failed save.
    EXPECT_EQ(periodicos.Count(), 3);
}

} // namespace
