/*
 * Checks the registration change event from records and from INI text, mainly which worker fields
 * are read, which are written and under which layout version. The INI text carries values that
 * must not reach the XML, such as a second CPF, so that their absence can be tested. Tests that
 * need other data edit a copy of that text or change the filled records before generating.
 */
#include "esocial/writer/events/registration_change_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills a worker with a Brazilian address. The CPF goes into IdeTrabalhador and
// Trabalhador.CpfTrab is left alone, matching what reading the INI text does.
void preencher(TEvtAltCadastral& e) {
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.IdeTrabalhador.cpfTrab = QStringLiteral("52998224725");
    e.dtAlteracao = QDate(2021, 6, 1);
    TTrabalhador& t = e.Trabalhador;
    t.NisTrab = QStringLiteral("12345678919");
    t.NmTrab = QStringLiteral("JOSE DOS SANTOS");
    t.Sexo = QStringLiteral("M");
    t.GrauInstr = QStringLiteral("07");
    t.Nascimento.dtNascto = QDate(1990, 5, 17);
    t.Nascimento.PaisNascto = QStringLiteral("105");
    t.Nascimento.PaisNac = QStringLiteral("105");
    t.Endereco.Brasil.TpLograd = QStringLiteral("R");
    t.Endereco.Brasil.DscLograd = QStringLiteral("DAS FLORES");
    t.Endereco.Brasil.NrLograd = QStringLiteral("100");
    t.Endereco.Brasil.Cep = QStringLiteral("01001000");
    t.Endereco.Brasil.CodMunic = 3550308;
    t.Endereco.Brasil.UF = ufSP;
    TInfoDeficiencia& d = t.InfoDeficiencia;
    d.DefFisica = d.DefVisual = d.DefAuditiva = d.DefMental = d.DefIntelectual = d.ReabReadap = tpNao;
    t.Aposentadoria.TrabAposent = tpNao;
}

// Two different CPFs are given on purpose: 52998224725 under ideTrabalhador and 11144477735 under
// dadosTrabalhador. Whichever one appears in the XML tells which section it was read from.
const QString ini = QStringLiteral(R"([evtAltCadastral]
Sequencial=2
[ideEvento]
indRetif=1
tpAmb=2
verProc=Remvara 1.0
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[ideTrabalhador]
cpfTrab=52998224725
[alteracao]
dtAlteracao=01/06/2021
[dadosTrabalhador]
cpfTrab=11144477735
indPriEmpr=S
nisTrab=12345678919
nmTrab=JOSE DOS SANTOS
sexo=M
racaCor=1
estCiv=2
grauInstr=07
[nascimento]
dtNascto=17/05/1990
paisNascto=105
paisNac=105
[enderecoBrasil]
tpLograd=R
dscLograd=DAS FLORES
nrLograd=100
cep=01001000
codMunic=3550308
uf=SP
[dependente01]
tpDep=03
nmDep=PEDRO DOS SANTOS
dtNascto=02/02/2015
depIRRF=S
depSF=S
incTrab=N
)");

TEST(EventoS2205, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtAltCadastral r(*c);
    preencher(r);
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtAltCadastral"), &saida)) << saida.toStdString();
    // The fragment crosses from one group into the next: nisTrab must follow the opening of
    // dadosTrabalhador directly, so a CPF repeated inside that group would break the match.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador><alteracao><dtAlteracao>2021-06-01"
        "</dtAlteracao><dadosTrabalhador><nisTrab>12345678919</nisTrab>")))
        << r.XML().toStdString();

    TS2205Collection eventos(*c);
    TS2205CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2205);
    TEvtAltCadastral& e = item.EvtAltCadastral();
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAltCadastral"), &saida)) << saida.toStdString();
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<dependente><tpDep>03</tpDep><nmDep>PEDRO DOS SANTOS</nmDep>")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<estCiv>2</estCiv>")));
    // The INI text has no section for disability or retirement, and the groups are then left out
    // altogether, not written empty.
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoDeficiencia")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("aposentadoria")));
}

// The CPF comes only from [ideTrabalhador]; the first-job flag is neither read nor written.
TEST(EventoS2205, CpfAndFirstJobOfDadosTrabalhadorAreNotRead) {
    auto c = componenteteste();
    TEvtAltCadastral e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(e.Trabalhador.CpfTrab.isEmpty());
    // Compared with a freshly built record, so the check does not depend on knowing the starting
    // value.
    EXPECT_EQ(e.Trabalhador.IndPriEmpr, TTrabalhador().IndPriEmpr);
    // The single occurrence is the one in ideTrabalhador; the next check rules out the other
    // number by value.
    EXPECT_EQ(e.XML().count(QStringLiteral("<cpfTrab>")), 1);
    EXPECT_FALSE(e.XML().contains(QStringLiteral("11144477735")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("indPriEmpr")));
}

TEST(EventoS2205, BirthIsWrittenFromLayout02_04_02Only) {
    auto c = componenteteste();
    TEvtAltCadastral atual(*c);
    preencher(atual);
    // Generated with the component's version untouched, this is the counterpart for the older
    // layout below: the same records, with nascimento present.
    ASSERT_TRUE(atual.GerarXML());
    EXPECT_TRUE(atual.XML().contains(QStringLiteral("<nascimento><dtNascto>1990-05-17</dtNascto>")));

    c->Configuracoes.Geral().VersaoDF = ve02_04_01;
    TEvtAltCadastral antigo(*c);
    preencher(antigo);
    falhade([&] { antigo.GerarXML(); }); // no 02_04_01 schema in the published set
    // Finding dadosTrabalhador first shows that the writer got as far as the worker's data.
    // Without this, a missing nascimento could just mean that generation stopped early.
    EXPECT_TRUE(antigo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dadosTrabalhador>")));
    EXPECT_FALSE(antigo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("nascimento")));
}

// A foreign address in the text is the one written (it was read and then dropped for the Brazilian one).
TEST(EventoS2205, IniForeignAddressIsWritten) {
    auto c = componenteteste();
    TEvtAltCadastral e(*c);
    QString texto = ini;
    // The removed block must match ini character for character, line order included. If the
    // address lines in ini change, change them here as well, or the Brazilian address stays in the
    // text.
    texto.remove(QStringLiteral("[enderecoBrasil]\ntpLograd=R\ndscLograd=DAS FLORES\nnrLograd=100\ncep=01001000\n"
                                "codMunic=3550308\nuf=SP\n"));
    // The section is appended after the dependant's; its own header ends that section, so its
    // place in the text does not matter.
    ASSERT_TRUE(e.LerArqIni(texto + "[enderecoExterior]\npaisResid=063\ndscLograd=AV CORRIENTES\nnrLograd=1200\n"
                                    "nmCid=BUENOS AIRES\n"));
    // The country code keeps its leading zero: 063 is written as it was read.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<endereco><exterior><paisResid>063</paisResid>")))
        << e.XML().toStdString();
    EXPECT_FALSE(e.XML().contains(QStringLiteral("<brasil>")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAltCadastral")));
}

// The schema takes an empty NIS: a missing sex is what it refuses, after the writer's alert.
TEST(EventoS2205, MissingSexIsAlertedAndTheSchemaRefusalNamesTheId) {
    auto c = componenteteste();
    TEvtAltCadastral e(*c);
    preencher(e);
    // All other fields stay as preencher left them, so the sex is the only value missing.
    e.Trabalhador.Sexo.clear();
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtAltCadastral"))
        << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<sexo/>")));
    // The filter keeps the alerts that mention sexo; a size of 1 means that the gap is reported,
    // and reported once.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("sexo")).size(), 1);
}

} // namespace
