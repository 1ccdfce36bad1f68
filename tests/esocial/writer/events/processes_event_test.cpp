/*
 * Checks the process table event through inclusion, alteration and exclusion, then the rules that
 * decide which of its elements are written. The record helper describes an administrative process
 * and the INI text a judicial one, so between them they cover both branches. Where generation is
 * expected to fail, the tests read the text left in Gerador, which is still there after the error.
 */
#include "esocial/writer/events/processes_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include "esocial/writer/core/esocial_component.h"

#include <gtest/gtest.h>

namespace {

// Fills an administrative process. indAutoria is set although this kind does not write it, so a
// test can show that the process kind, not an empty field, leaves it out.
void preencher(TEvtTabProcesso& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    TIdeProcesso& ide = e.InfoProcesso.ideProcesso;
    ide.tpProc = tpAdministrativo;
    ide.nrProc = QStringLiteral("12345678901234567");
    ide.iniValid = QStringLiteral("2021-03");
    TDadosProc& d = e.InfoProcesso.dadosProc();
    d.indAutoria = iaOutraEntidade;
    d.observacao = QStringLiteral("Processo de teste");
    TInfoSuspCollectionItem& s = d.infoSusp().Add();
    s.codSusp = QStringLiteral("1");
    s.indSusp = siDepositoAdministrativo;
    s.dtDecisao = QDateTime(QDate(2021, 2, 10), QTime(0, 0));
    // Filled for an alteration alone, with the 2022-01 that confereOperacoes looks for in that
    // operation's XML.
    if (modo == mlAlteracao) e.InfoProcesso.novaValidade().IniValid = QStringLiteral("2022-01");
}

// The observacao line is there to be ignored: the exact comparison of dadosProc further down has
// no such element.
const QString ini = iniCabecalho("evtTabProcesso") + QStringLiteral(R"([ideProcesso]
tpProc=2
nrProc=00012345620214030000
iniValid=2021-03
[dadosProc]
indAutoria=1
indMatProc=1
observacao=Nao lida
[dadosProcJud]
UfVara=SP
codMunic=3550308
idVara=12
[infoSusp01]
codSusp=1
indSusp=01
dtDecisao=10/02/2021
indDeposito=N
)");

const char* const identificacao =
    "<ideProcesso><tpProc>1</tpProc><nrProc>12345678901234567</nrProc><iniValid>2021-03</iniValid></ideProcesso>";

TEST(EventoS1070, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    // The INI text is a judicial process; its exclusion identifies it by kind 2.
    QString texto = ini;
    // The two lines must stay adjacent in ini for this to match. Afterwards the text names the
    // same process as preencher, so one identificacao string serves the exclusions from records
    // and from INI.
    texto.replace(QStringLiteral("tpProc=2\nnrProc=00012345620214030000"), QStringLiteral("tpProc=1\nnrProc=12345678901234567"));
    confereOperacoes<TEvtTabProcesso>(QStringLiteral("evtTabProcesso"),
                                      [](TEvtTabProcesso& e, TModoLancamento modo) { preencher(e, modo); }, texto,
                                      QLatin1StringView(identificacao));
}

TEST(EventoS1070, JudicialProcessFromIniWritesAuthorshipAndCourtButNoObservation) {
    auto c = componenteteste();
    TEvtTabProcesso e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    // The whole content of the group is compared, so element order and absence count too. For
    // example, dtDecisao=10/02/2021 must come out as 2021-02-10, and nothing may stand between
    // dadosProcJud and infoSusp.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dadosProc")),
              "<indAutoria>1</indAutoria><indMatProc>1</indMatProc>"
              "<dadosProcJud><ufVara>SP</ufVara><codMunic>3550308</codMunic><idVara>12</idVara></dadosProcJud>"
              "<infoSusp><codSusp>1</codSusp><indSusp>01</indSusp><dtDecisao>2021-02-10</dtDecisao>"
              "<indDeposito>N</indDeposito></infoSusp>");
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtTabProcesso")));

    QString semVara = ini;
    // Only the state is emptied; codMunic and idVara keep their values. The court group must still
    // be absent, both from the record and from the generated text.
    semVara.replace(QStringLiteral("UfVara=SP"), QStringLiteral("UfVara="));
    TEvtTabProcesso f(*c);
    falhade([&] { f.LerArqIni(semVara); }); // a judicial process without its court is refused
    EXPECT_FALSE(f.InfoProcesso.dadosProc().dadosProcJudInst());
    EXPECT_FALSE(f.Gerador.ArquivoFormatoXML.contains(QStringLiteral("dadosProcJud")));
}

TEST(EventoS1070, AuthorshipOnlyForJudicialAndObservationByLayoutVersion) {
    auto c = componenteteste();
    TEvtTabProcesso adm(*c);
    preencher(adm);
    ASSERT_TRUE(adm.GerarXML());
    EXPECT_FALSE(adm.XML().contains(QStringLiteral("indAutoria")));
    // preencher never sets indMatProc, so the 1 expected here comes without any assignment.
    EXPECT_TRUE(adm.XML().contains(QStringLiteral("<indMatProc>1</indMatProc><observacao>Processo de teste</observacao>")));

    TEvtTabProcesso vazio(*c);
    preencher(vazio);
    vazio.InfoProcesso.dadosProc().observacao.clear();
    ASSERT_TRUE(vazio.GerarXML());
    EXPECT_FALSE(vazio.XML().contains(QStringLiteral("observacao")));

    // The layout version is set on the component, not on the event; the last check of this test
    // confirms that the event ends up with it.
    c->Configuracoes.Geral().VersaoDF = ve02_04_01;
    TEvtTabProcesso antigo(*c);
    preencher(antigo);
    falhade([&] { antigo.GerarXML(); }); // no 02_04_01 schema in the published set
    EXPECT_FALSE(antigo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("observacao")));
    EXPECT_EQ(antigo.VersaoDF, ve02_04_01);
}

TEST(EventoS1070, SuspensionWithoutDecisionDateWritesItEmpty) {
    auto c = componenteteste();
    TEvtTabProcesso e(*c);
    preencher(e);
    // A default QDateTime is null, which stands for a decision date that was never given.
    e.InfoProcesso.dadosProc().infoSusp().Items(0).dtDecisao = QDateTime();
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtTabProcesso"));
    // The alert raised while writing is carried in the error text too, after the line with the Id
    // and the general failure message.
    EXPECT_TRUE(erro.contains(QStringLiteral("/dtDecisao() - Nenhum valor informado"))) << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dtDecisao/>")));
}

} // namespace
