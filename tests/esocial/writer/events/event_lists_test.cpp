/*
 * Checks the event list of the component, which cuts a text into events, hands each piece to the
 * container that knows its type and saves the result in the same call. Listas gives each test its
 * own folder and component, and e() reaches the list that the component owns. Tests look at three
 * places that must agree: the collections, the Gerados entries and the files on disk. As loading
 * already saves, tests about a later save have to allow for what the load left behind.
 */
#include "esocial/writer/events/event_lists.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include "esocial/writer/core/esocial_component.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString afastamento = iniVinculo("evtAfastTemp", 9) + QStringLiteral(R"([iniAfastamento]
dtIniAfast=16/08/2021
codMotAfast=01
infoMesmoMtv=N
tpAcidTransito=2
)");

// The sequence goes into the event header; two texts with the same number ask for events whose Ids
// can coincide.
QString alteracaocontratual(int sequencial) {
    return iniVinculo("evtAltContratual", sequencial) + QStringLiteral(R"([altContratual]
dtAlteracao=01/06/2021
[vinculo]
tpRegPrev=1
[infoCeletista]
tpRegJor=1
natAtividade=1
dtBase=13
cnpjSindCategProf=11222333000181
[infoContrato]
codCargo=C002
codCateg=101
[remuneracao]
vrSalFx=3100,50
undSalFixo=5
[duracao]
tpContr=1
[localTrabGeral]
tpInsc=1
nrInsc=11444777000161
[horContratual]
qtdHrsSem=44
tpJornada=1
tmpParc=0
)");
}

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

// Unlike a setup that splits folders by employer or date, this one sets just the root path, and
// the files are expected directly in it.
struct Listas {
    QTemporaryDir raiz;
    std::unique_ptr<TVkteSocial> c = componenteteste();
    Listas() {
        c->Configuracoes.Arquivos().PatheSocial = raiz.path();
        c->Configuracoes.Geral().IdEmpregador = QStringLiteral("11444777000161");
    }
    TEventos& e() { return c->Eventos(); }
    // Looks at the root only, not at subfolders, and returns bare file names with their extension.
    QStringList arquivos() const {
        QStringList r;
        for (const QFileInfo& f : QDir(raiz.path()).entryInfoList(QDir::Files)) r << f.fileName();
        return r;
    }
};

TEST(ListasDeEventos, TwoEventsWithBlankLinesBetweenGiveTwoEventsAndTwoFiles) {
    Listas l;
    // This event and the next are built outside the list, only to obtain signed XML; they are not
    // part of what l.e() counts.
    TEvtAfastTemp a(*l.c);
    ASSERT_TRUE(a.LerArqIni(afastamento));
    TEvtTabRubrica r(*l.c);
    ASSERT_TRUE(r.LerArqIni(rubrica));
    // The gap mixes both kinds of line end with spaces, and the tail has no closing tag. Neither
    // may become a piece, so the count stays at 2.
    const QString texto = a.XML() + "\r\n\r\n   \n" + r.XML() + "\n\nresto sem fim de evento";

    ASSERT_TRUE(l.e().LoadFromString(texto));
    EXPECT_EQ(l.e().Count(), 2);
    EXPECT_EQ(l.e().NaoPeriodicos.S2230.Count(), 1);
    EXPECT_EQ(l.e().Tabelas.S1010.Count(), 1);
    ASSERT_EQ(l.e().Gerados.Count(), 2);
    // The table event comes first: the containers are saved in their order.
    EXPECT_EQ(l.e().Gerados.Items(0).TipoEvento, teS1010);
    EXPECT_EQ(l.e().Gerados.Items(1).TipoEvento, teS2230);
    // The entry bears the Id of the original event, so loading an XML does not give it a new one.
    EXPECT_EQ(l.e().Gerados.Items(1).idEvento, OnlyNumber(a.Id));
    EXPECT_EQ(l.arquivos().size(), 2);
    EXPECT_TRUE(l.arquivos().contains(OnlyNumber(a.Id) + "-S-2230-0.xml")) << l.arquivos().join(u' ').toStdString();
}

TEST(ListasDeEventos, ATextWithoutTheEndOfAnEventGivesFalseAndWritesNothing) {
    Listas l;
    // The inner event is closed but eSocial is not, so there is no complete piece to take.
    EXPECT_FALSE(l.e().LoadFromString(QStringLiteral("<eSocial><evtAfastTemp Id=\"ID1\"></evtAfastTemp>")));
    EXPECT_EQ(l.e().Count(), 0);
    EXPECT_EQ(l.e().Gerados.Count(), 0);
    EXPECT_TRUE(l.arquivos().isEmpty());
}

// The files are written once, after the last piece: an event that fails in the middle of a text leaves
// no file of the pieces before it (they stay held, as the text gave them).
TEST(ListasDeEventos, AFailingPieceLeavesNoFileOfThePiecesBeforeIt) {
    Listas l;
    TEvtAfastTemp a(*l.c);
    ASSERT_TRUE(a.LerArqIni(afastamento));
    // This piece ends properly and names a known event, so it is accepted as a piece; the failure
    // comes from its content.
    const QString quebrado = QStringLiteral("<eSocial xmlns=\"x\"><evtTabRubrica Id=\"ID1\"><nada/></evtTabRubrica></eSocial>");
    EXPECT_FALSE(falhade([&] { l.e().LoadFromString(a.XML() + "\n" + quebrado); }).isEmpty());
    EXPECT_EQ(l.e().NaoPeriodicos.S2230.Count(), 1);
    EXPECT_TRUE(l.arquivos().isEmpty()) << l.arquivos().join(u' ').toStdString();
    EXPECT_EQ(l.e().Gerados.Count(), 0);
}

TEST(ListasDeEventos, AnS2230IniGoesToItsCollectionAndIsGeneratedAtOnce) {
    Listas l;
    ASSERT_TRUE(l.e().LoadFromStringINI(afastamento));
    ASSERT_EQ(l.e().NaoPeriodicos.S2230.Count(), 1);
    const TEvtAfastTemp& e = l.e().NaoPeriodicos.S2230.Items(0).EvtAfastTemp();
    EXPECT_EQ(e.Id.size(), 36);
    EXPECT_TRUE(assinaturaconfere(e.XML(), "evtAfastTemp"));
    ASSERT_EQ(l.e().Gerados.Count(), 1);
    // PathNome is the path without .xml, and the index is 0 as this is the first S-2230.
    EXPECT_EQ(l.e().Gerados.Items(0).PathNome, l.raiz.path() + u'/' + OnlyNumber(e.Id) + "-S-2230-0");
}

TEST(ListasDeEventos, AnElementNamedOnlyAsAKeyIsNoIniOfThatEvent) {
    Listas l;
    // evtDeslig (S-2299) only as a key and a value: no container takes the text.
    EXPECT_FALSE(l.e().LoadFromStringINI(QStringLiteral("[geral]\nevtDeslig=1\nnome=evtAfastTemp\n")));
    EXPECT_EQ(l.e().Count(), 0);
    // A text of a kind no container holds (S-2305 has no event) is ignored too.
    EXPECT_FALSE(l.e().NaoPeriodicos.LoadFromIni(QStringLiteral("[S-2305]\nSequencial=1\n")));
    EXPECT_EQ(l.e().Count(), 0);
}

TEST(ListasDeEventos, TwoEventsOfEqualIdsAreSavedWithIndexesZeroAndOne) {
    Listas l;
    ASSERT_TRUE(l.e().LoadFromStringINI(alteracaocontratual(4)));
    ASSERT_TRUE(l.e().LoadFromStringINI(alteracaocontratual(4)));
    TS2206Collection& s = l.e().NaoPeriodicos.S2206;
    ASSERT_EQ(s.Count(), 2);
    // Equal Ids (the same sequence within one second gives them): the index keeps the files apart.
    s.Items(1).EvtAltContratual().Id = s.Items(0).EvtAltContratual().Id;
    // Both loads have already saved once. Gerados must still end with 2 entries, so a save does
    // not pile up on the entries of earlier ones.
    l.e().SaveToFiles();
    const QString id = OnlyNumber(s.Items(0).EvtAltContratual().Id);
    ASSERT_EQ(l.e().Gerados.Count(), 2);
    EXPECT_EQ(l.e().Gerados.Items(0).PathNome, l.raiz.path() + u'/' + id + "-S-2206-0");
    // The last nine characters are exactly the type and the index, whatever the Id is.
    EXPECT_EQ(l.e().Gerados.Items(1).PathNome.right(9), QStringLiteral("-S-2206-1"));
    EXPECT_TRUE(QFile::exists(l.raiz.path() + u'/' + id + "-S-2206-0.xml"));
}

TEST(ListasDeEventos, GenerationTakesTheEmployerKindAndClearEmptiesEverything) {
    Listas l;
    ASSERT_TRUE(l.e().LoadFromStringINI(afastamento));
    // Changed after the load, so the new kind can reach the list only through GerarXMLs.
    l.c->Configuracoes.Geral().TipoEmpregador = teOrgaoPublico;
    l.e().GerarXMLs();
    EXPECT_EQ(l.e().TipoEmpregador, teOrgaoPublico);
    l.e().Clear();
    EXPECT_EQ(l.e().Count(), 0);
    EXPECT_EQ(l.e().Gerados.Count(), 0);
}

TEST(ListasDeEventos, SigningEventsWithoutSavingWritesNoFile) {
    Listas l;
    ASSERT_TRUE(l.e().LoadFromStringINI(afastamento));
    // The load wrote a file and an entry; both are removed so that the checks below start from
    // nothing.
    QFile::remove(l.e().Gerados.Items(0).PathNome + ".xml");
    l.e().Gerados.Clear();
    l.c->Configuracoes.Geral().Salvar = false;
    l.c->AssinarEventos();
    EXPECT_TRUE(l.arquivos().isEmpty());
    EXPECT_EQ(l.e().Gerados.Count(), 0);
    // The same events are signed again with saving on. The one file that appears shows that the
    // setting, and not a missing event, kept the folder empty before.
    l.c->Configuracoes.Geral().Salvar = true;
    l.c->AssinarEventos();
    EXPECT_EQ(l.arquivos().size(), 1);
}

} // namespace
