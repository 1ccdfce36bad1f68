/*
 * Checks the XML that TEvtTabEstab produces, once from records filled in code and once from INI
 * text. preencher and ini describe the same establishment, so confereOperacoes can take both
 * sources together with one identification fragment. The other tests start from one of the two,
 * change a condition such as the employer kind, the apprentice quota or the list length, and
 * compare pieces of the result. Each event is built on a component, which has to exist first.
 */
#include "esocial/writer/events/establishments_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// DadosEstab is filled whatever the mode is, while NovaValidade is touched only for mlAlteracao,
// so in the other modes the sole validity is the iniValid of the identification.
void preencher(TEvtTabEstab& e, TModoLancamento modo = mlInclusao) {
    e.ModoLancamento = modo;
    e.Sequencial = 1;
    preencherCabecalho(e.ideEvento, e.ideEmpregador);
    e.infoEstab.IdeEstab.nrInsc = QStringLiteral("11444777000242");
    e.infoEstab.IdeEstab.iniValid = QStringLiteral("2021-03");
    TDadosEstab& d = e.infoEstab.DadosEstab();
    d.cnaePrep = QStringLiteral("4711302");
    d.aliqGilrat.AliqRat = arat2;
    d.aliqGilrat.Fap = DecimalExato(qint64(1));
    d.aliqGilrat.AliqRatAjust = DecimalExato(qint64(2));
    d.infoTrab.infoApr.contApr = caObrigado;
    // This entity already counts towards the list: the test with a hundred entities adds 99 more.
    d.infoTrab.infoApr.infoEntEduc.Add().nrInsc = QStringLiteral("11222333000181");
    if (modo == mlAlteracao) e.infoEstab.NovaValidade().IniValid = QStringLiteral("2022-01");
}

// fap has a decimal comma and aliqRatAjust a point on purpose: both must come out with a point,
// 1,0000 as 1.0000. In infoPCD the first key is empty but nrProcJud is filled, and the group must
// still be left out.
const QString ini = iniCabecalho("evtTabEstab") + QStringLiteral(R"([ideEstab]
tpInsc=1
nrInsc=11444777000242
iniValid=2021-03
[dadosEstab]
cnaePrep=4711302
[aliqGilrat]
aliqRat=2
fap=1,0000
aliqRatAjust=2.0000
[procAdmJudRat]
tpProc=2
nrProc=00012345620214030000
codSusp=1
[infoCaepf]
tpCaepf=
[infoObra]
indSubstPatrObra=
[infoTrab]
regPt=1
[infoApr]
contApr=2
contEntEd=S
[infoEntEduc01]
nrInsc=11222333000181
[infoPCD]
contPCD=
nrProcJud=123
)");

const char* const identificacao =
    "<ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000242</nrInsc><iniValid>2021-03</iniValid></ideEstab>";

TEST(EventoS1005, EveryOperationFromRecordsAndIniValidatesAndVerifies) {
    confereOperacoes<TEvtTabEstab>(QStringLiteral("evtTabEstab"), [](TEvtTabEstab& e, TModoLancamento modo) { preencher(e, modo); }, ini,
                         QLatin1StringView(identificacao));
}

TEST(EventoS1005, IniFillsItsGroups) {
    auto c = componenteteste();
    TEvtTabEstab e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("aliqGilrat")),
              "<aliqRat>2</aliqRat><fap>1.0000</fap><aliqRatAjust>2.0000</aliqRatAjust>"
              "<procAdmJudRat><tpProc>2</tpProc><nrProc>00012345620214030000</nrProc><codSusp>1</codSusp>"
              "</procAdmJudRat>");
    // Optional groups whose first key is empty are left out.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoTrab")),
              "<regPt>1</regPt><infoApr><contApr>2</contApr><contEntEd>S</contEntEd>"
              "<infoEntEduc><nrInsc>11222333000181</nrInsc></infoEntEduc></infoApr>");
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoCaepf")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoObra")));
}

TEST(EventoS1005, EmployerByCpfWritesTheRateAlone) {
    auto c = componenteteste(tePessoaFisica);
    TEvtTabEstab e(*c);
    preencher(e);
    e.ideEmpregador.TpInsc = tiCPF;
    e.ideEmpregador.NrInsc = QStringLiteral("52998224725");
    e.infoEstab.IdeEstab.tpInsc = tiCAEPF;
    e.infoEstab.IdeEstab.nrInsc = QStringLiteral("123456789012345");
    // tcProdRural is written as code 2, which the fragment below expects.
    e.infoEstab.DadosEstab().infoCaepf().tpCaepf = tcProdRural;
    ASSERT_TRUE(e.GerarXML());
    // preencher also set Fap and AliqRatAjust; for an employer identified by CPF neither may reach
    // the XML.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("aliqGilrat")), "<aliqRat>2</aliqRat>");
    // The closing and opening tags around infoCaepf pin its place between aliqGilrat and infoTrab,
    // not just its presence.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("</aliqGilrat><infoCaepf><tpCaepf>2</tpCaepf></infoCaepf><infoTrab>")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtTabEstab")));
}

TEST(EventoS1005, ApprenticeEntityFlagFollowsTheQuotaAndCodesZeroAreWritten) {
    struct Caso {
        tpContApr contApr;
        bool escreve;
    };
    auto c = componenteteste();
    for (const Caso& k : {Caso{caDispensado, false}, Caso{caDispensadoParcialmente, true}, Caso{caObrigado, true}}) {
        // A new event for each case, so no group written for one quota can show up in the next.
        TEvtTabEstab e(*c);
        preencher(e);
        TInfoTrab& trab = e.infoEstab.DadosEstab().infoTrab;
        trab.infoApr.contApr = k.contApr;
        // The flag is set in all three cases, so when it is missing for caDispensado the quota
        // alone is the reason.
        trab.infoApr.contEntEd = tpSim;
        trab.infoApr.infoEntEduc.Clear();
        trab.infoPCD().contPCD = cpcdDispensado;
        ASSERT_TRUE(e.GerarXML());
        EXPECT_EQ(e.XML().contains(QStringLiteral("<contEntEd>S</contEntEd>")), k.escreve) << int(k.contApr);
        // regPt was not set by preencher and comes out as 0; like contPCD below, a zero code is a
        // value and must not be dropped as empty.
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<infoTrab><regPt>0</regPt>")));
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<infoPCD><contPCD>0</contPCD></infoPCD>")));
    }
}

TEST(EventoS1005, HundredEducationalEntitiesAreWrittenWithOneAlert) {
    auto c = componenteteste();
    TEvtTabEstab e(*c);
    preencher(e);
    TInfoEntEducCollection& lista = e.infoEstab.DadosEstab().infoTrab.infoApr.infoEntEduc;
    for (int i = 1; i < 100; ++i) lista.Add().nrInsc = QStringLiteral("11222333000181");
    falhade([&] { e.GerarXML(); }); // the schema allows 99
    // GerarXML fails, but the generator keeps the text it had built, so the count is taken there.
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<infoEntEduc>")), 100);
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo 99"));
    // One alert stands for the whole list.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("/infoEntEduc(Lista de Informações das Entidades Educativas) - ")));
}

} // namespace
