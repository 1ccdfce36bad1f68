/*
 * Checks the containers that hold events by type, from loading a text to the files on disk. A load
 * sends an INI or XML text to the collection of its event type and refuses a text with no event of
 * its own kinds; SaveToFiles then writes a file for each event and adds an entry to the shared
 * gerados list. Montagem supplies the folder, the component and that list, so it must be declared
 * before a container and outlive it. An event filled by hand goes through GerarXMLs before it is
 * saved.
 */
#include "esocial/writer/events/initial_events_container.h"
#include "esocial/writer/events/table_events_container.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include "esocial/writer/core/esocial_component.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString rubrica = iniCabecalho("evtTabRubrica", false) + QStringLiteral(R"([ideRubrica]
codRubr=001
ideTabRubr=REMVARA
iniValid=2021-03
[dadosRubrica]
dscRubr=SALARIO BASE
natRubr=1000
codIncCP=11
codIncIRRF=11
codIncFGTS=11
codIncSIND=11
)");

// An exclusion carries the identification only, so no data group follows.
const QString processo = comModo(iniCabecalho("evtTabProcesso", false), "exclusao") + QStringLiteral(R"([ideProcesso]
tpProc=1
nrProc=12345678901234567
iniValid=2021-03
)");

// Foreign to TTabelas and native to TIniciais, this text serves both the refusal and the
// acceptance tests.
const QString empregador = comModo(iniCabecalho("evtInfoEmpregador", false), "exclusao") + QStringLiteral(R"([idePeriodo]
iniValid=2021-03
)");

// raiz is declared first and so destroyed last: the temporary folder is removed only after the
// component and the list are gone.
struct Montagem {
    QTemporaryDir raiz;
    std::unique_ptr<TVkteSocial> c = componenteteste();
    TGeradosCollection gerados;
    Montagem() {
        TArquivosConfeSocial& arq = c->Configuracoes.Arquivos();
        arq.PatheSocial = raiz.path();
        arq.SepararPorCNPJ = true;
        arq.SepararPorModelo = true;
        arq.SepararPorAno = true;
        arq.setSepararPorMes(true);
        arq.setSepararPorDia(true);
        // Given with punctuation on purpose: the folder name expected in pasta has the digits
        // alone, 11444777000161.
        c->Configuracoes.Geral().IdEmpregador = QStringLiteral("11.444.777/0001-61");
    }
    // Follows the switches set in the constructor: employer, model, then year, month and day as
    // three nested folders. The trailing slash lets callers append a file name directly.
    QString pasta() const {
        return raiz.path() + QStringLiteral("/11444777000161/eSocial/") +
               QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")) + u'/';
    }
};

// File names use the Id without its leading letters.
QString digitos(const QString& id) { return OnlyNumber(id); }

TEST(ContainerTabelas, SavesEachEventUnderItsIdTypeAndIndexAndListsThemInOrder) {
    Montagem m;
    TTabelas tabelas(*m.c, m.gerados);
    EXPECT_FALSE(tabelas.LoadFromIni(empregador)); // not a table event
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tabelas.LoadFromIni(rubrica));
    ASSERT_TRUE(tabelas.LoadFromIni(processo));
    EXPECT_EQ(tabelas.Count(), 4);
    EXPECT_EQ(tabelas.S1010.Count(), 3);
    EXPECT_EQ(tabelas.S1070.Count(), 1);

    tabelas.SaveToFiles();
    const QString pasta = m.pasta();
    // The last number is the position within the event's own collection, so S-1070 starts again at
    // 0 although three S-1010 events come before it.
    const QStringList esperados = {
        pasta + digitos(tabelas.S1010.Items(0).EvtTabRubrica().Id) + "-S-1010-0",
        pasta + digitos(tabelas.S1010.Items(1).EvtTabRubrica().Id) + "-S-1010-1",
        pasta + digitos(tabelas.S1010.Items(2).EvtTabRubrica().Id) + "-S-1010-2",
        pasta + digitos(tabelas.S1070.Items(0).EvtTabProcesso().Id) + "-S-1070-0",
    };
    ASSERT_EQ(m.gerados.Count(), 4);
    const TTipoEvento tipos[] = {teS1010, teS1010, teS1010, teS1070};
    for (int i = 0; i < 4; ++i) {
        const TGeradoCollectionItem& g = m.gerados.Items(i);
        EXPECT_EQ(g.PathNome, esperados[i]);
        EXPECT_EQ(g.TipoEvento, tipos[i]);
        // The Id has 36 characters, the letters ID and 34 digits; the entry keeps the digits.
        EXPECT_EQ(g.idEvento.size(), 34);
        // PathNome holds no extension; the file on disk has .xml added.
        QFile f(esperados[i] + ".xml");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << esperados[i].toStdString();
        // Compared byte for byte: a byte order mark or a changed line end would fail here, and
        // would also differ from the text that was signed.
        EXPECT_EQ(f.readAll(), g.XML.toUtf8());
    }
    // Guards against extra files, which the loop above would not notice.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(m.gerados.Items(3).XML, tabelas.S1070.Items(0).EvtTabProcesso().XML());
    EXPECT_TRUE(assinaturaconfere(m.gerados.Items(3).XML, QStringLiteral("evtTabProcesso")));

    tabelas.Clear();
    EXPECT_EQ(tabelas.Count(), 0);
}

TEST(ContainerTabelas, LoadsOnlyItsOwnEventTypes) {
    Montagem m;
    TTabelas tabelas(*m.c, m.gerados);
    EXPECT_FALSE(tabelas.LoadFromString(QStringLiteral("<eSocial><outro/></eSocial>")));
    EXPECT_FALSE(tabelas.LoadFromIni(QStringLiteral("[semEvento]\nchave=1\n")));
    EXPECT_EQ(tabelas.Count(), 0);

    // A second container is used only to produce a signed XML that the first one can read back.
    TTabelas origem(*m.c, m.gerados);
    ASSERT_TRUE(origem.LoadFromIni(processo));
    const TEvtTabProcesso& lido = origem.S1070.Items(0).EvtTabProcesso();
    ASSERT_TRUE(tabelas.LoadFromString(lido.XML()));
    ASSERT_EQ(tabelas.S1070.Count(), 1);
    // The whole text must match, signature included: loading an XML keeps it as it came.
    EXPECT_EQ(tabelas.S1070.Items(0).EvtTabProcesso().XML(), lido.XML());
    EXPECT_EQ(tabelas.Count(), 1);

    // An INI file named by the string is read as its text.
    const QString arquivo = m.raiz.filePath(QStringLiteral("rubrica.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rubrica.toUtf8());
    // Closed before the load, so that the text is flushed and the container reads a complete file.
    f.close();
    ASSERT_TRUE(tabelas.LoadFromIni(arquivo));
    EXPECT_EQ(tabelas.S1010.Count(), 1);
    EXPECT_EQ(tabelas.Count(), 2);

    TIniciais iniciais(*m.c, m.gerados);
    EXPECT_FALSE(iniciais.LoadFromIni(rubrica));
    EXPECT_FALSE(iniciais.LoadFromString(lido.XML()));
    EXPECT_EQ(iniciais.Count(), 0);
    ASSERT_TRUE(iniciais.LoadFromIni(empregador));
    EXPECT_TRUE(iniciais.LoadFromIni(rubrica)); // nothing added, but it holds an event
    EXPECT_EQ(iniciais.Count(), 1);
}

TEST(ContainerIniciais, IndexCountsWithinEachEventType) {
    Montagem m;
    TIniciais iniciais(*m.c, m.gerados);
    ASSERT_TRUE(iniciais.LoadFromIni(empregador));
    ASSERT_TRUE(iniciais.LoadFromIni(empregador));
    // Added straight to the collection, without a text to load, so this event has no XML until
    // GerarXMLs runs.
    TEvtTabEstab& e = iniciais.S1005.Add().evtTabEstab();
    e.ModoLancamento = mlExclusao;
    preencherCabecalho(e.ideEvento, e.ideEmpregador);
    e.infoEstab.IdeEstab.nrInsc = QStringLiteral("11444777000242");
    e.infoEstab.IdeEstab.iniValid = QStringLiteral("2021-03");
    iniciais.GerarXMLs();
    iniciais.SaveToFiles();
    ASSERT_EQ(m.gerados.Count(), 3);
    EXPECT_TRUE(m.gerados.Items(0).PathNome.endsWith(QStringLiteral("-S-1000-0")));
    EXPECT_TRUE(m.gerados.Items(1).PathNome.endsWith(QStringLiteral("-S-1000-1")));
    // Third in the list but first of its type, hence index 0.
    EXPECT_TRUE(m.gerados.Items(2).PathNome.endsWith(QStringLiteral("-S-1005-0")));
    EXPECT_EQ(m.gerados.Items(2).TipoEvento, teS1005);
}

// A file that could not be written left the files saved before it on disk, with their entries: a set
// half sent. Now the set is written whole or not at all.
TEST(ContainerTabelas, FileThatCannotBeWrittenLeavesNoneOfTheSet) {
    Montagem m;
    TTabelas tabelas(*m.c, m.gerados);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tabelas.LoadFromIni(rubrica));
    ASSERT_TRUE(tabelas.LoadFromIni(processo));
    const QString pasta = m.pasta();
    // A folder with the name of the last file makes that write fail after the three S-1010 files
    // had their turn. mkpath also creates the day's folder, so the listing below looks at a real
    // one.
    ASSERT_TRUE(QDir().mkpath(pasta + digitos(tabelas.S1070.Items(0).EvtTabProcesso().Id) + "-S-1070-0.xml"));

    const QString erro = falhade([&] { tabelas.SaveToFiles(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível gravar o arquivo "))) << erro.toStdString();
    // Hidden files are listed too, so a leftover temporary file with a dot name would show. The
    // blocking folder itself is not counted, as only files are asked for.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(pasta).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    EXPECT_EQ(m.gerados.Count(), 0);
    EXPECT_EQ(tabelas.Count(), 4); // the events stay to be saved again
}

} // namespace
