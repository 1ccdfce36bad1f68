/*
 * Each case fills one record, hands it to a shared group writer and compares the text and alerts
 * that collect in the object's Gerador. The component comes from the common fixture, and a small
 * subclass makes the writers callable without running a whole event. Nothing is validated or
 * signed here, so a record needs only the fields its group is checked for. Text from successive
 * calls piles up in the same Gerador, which is why independent expectations use separate objects.
 */
#include "esocial/writer/core/esocial_event.h"
#include "tests/esocial/writer/event_fixture.h"

#include <gtest/gtest.h>

namespace {

// The shared writers, reached from outside an event.
class GruposDeTeste : public TeSocialEvento {
public:
    using TeSocialEvento::TeSocialEvento;
    // The cases call the group writers directly, so this override builds nothing and reports
    // false.
    bool GerarXML() override { return false; }
    using TeSocialEvento::GerarAliqGilRat;
    using TeSocialEvento::GerarIdeEstabLot;
    using TeSocialEvento::GerarIdeEvento3;
    using TeSocialEvento::GerarIdeFolhaPagto;
    using TeSocialEvento::GerarIdeVinculo;
    using TeSocialEvento::GerarInfoMV;
    using TeSocialEvento::GerarTrabalhador;
};

// The text must be a readable decimal, because value() is taken with no check beforehand.
DecimalExato dec(const char* t) { return DecimalExato::ler(QString::fromLatin1(t)).value(); }

// Writes one item of each nested level, so the expected text also fixes the order of the groups:
// pay items first, then infoAgNocivo, inside ideEstabLot. tpInsc is never set in this function,
// yet it is expected as 1.
TEST(GruposComuns, EstablishmentLotationWithItsPayItemsAndOptionalGroups) {
    auto c = componenteteste();
    GruposDeTeste g(*c);
    TideEstabLotCollection lotacoes;
    TideEstabLotItem& l = lotacoes.Add();
    l.nrInsc = QStringLiteral("11444777000161");
    l.codLotacao = QStringLiteral("L01");
    TRubricaCollectionItem& r = l.detVerbas.Add();
    r.codRubr = QStringLiteral("1000");
    r.ideTabRubr = QStringLiteral("T1");
    r.qtdRubr = dec("30");
    // The third decimal is a 5 and rounds away from zero, so 2500.005 is expected as 2500.01,
    // while the whole quantity 30 is padded to 30.00.
    r.vrRubr = dec("2500.005");
    // Assigning through the accessor is enough to make the group appear; ge2 comes out as grauExp
    // 2.
    l.infoAgNocivo().grauExp = ge2;
    l.infoSimples(); // idsNenhum: the group is left out
    g.GerarIdeEstabLot(lotacoes);
    EXPECT_EQ(g.Gerador.ArquivoFormatoXML,
              "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>L01</codLotacao>"
              "<detVerbas><codRubr>1000</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>30.00</qtdRubr>"
              "<vrRubr>2500.01</vrRubr></detVerbas><infoAgNocivo><grauExp>2</grauExp></infoAgNocivo></ideEstabLot>");
    EXPECT_TRUE(g.Gerador.ListaDeAlertas.isEmpty());
}

// The limit is checked on the records in the list, not on the groups written: 11 records exceed 10
// and raise the alert, although only the first one, with 1000, reaches the text.
TEST(GruposComuns, OtherEmployersSkipZeroButCountTowardTheLimit) {
    auto c = componenteteste();
    GruposDeTeste g(*c);
    TInfoMV mv;
    mv.indMV = imvDescontadaoutras;
    for (int i = 0; i < 11; ++i) {
        TRemunOutrEmprCollectionItem& r = mv.remunOutrEmpr.Add();
        r.nrInsc = QStringLiteral("11222333000181");
        r.codCateg = 101;
        // Record 0 carries 1000.00; the other ten keep a default decimal, which counts as zero and
        // suppresses their whole group.
        r.vlrRemunOE = i == 0 ? dec("1000") : DecimalExato();
    }
    g.GerarInfoMV(mv);
    EXPECT_EQ(g.Gerador.ArquivoFormatoXML,
              "<infoMV><indMV>2</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
              "<codCateg>101</codCateg><vlrRemunOE>1000.00</vlrRemunOE></remunOutrEmpr></infoMV>");
    // One alert is expected for the list as a whole, not one for each record beyond the tenth.
    ASSERT_EQ(g.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(g.Gerador.ListaDeAlertas[0].endsWith(QStringLiteral(
        "/remunOutrEmpr(Lista de Informações de Remuneração) - Número de ocorrências maior que o máximo permitido - Máximo 10.")));
}

// Calls the writer twice with the same rate record, first without any process and then with one
// for the FAP, to see which parts depend on the employer and on the process.
TEST(GruposComuns, RateGroupWritesItsProcessesOnlyWhenPresent) {
    auto c = componenteteste();
    GruposDeTeste g(*c);
    TIdeEmpregador empregador;
    TAliqGilRat aliq;
    aliq.AliqRat = arat2;
    aliq.Fap = dec("1.2345");
    g.GerarAliqGilRat(empregador, aliq, QStringLiteral("aliqGilrat"));
    EXPECT_EQ(g.Gerador.ArquivoFormatoXML,
              "<aliqGilrat><aliqRat>2</aliqRat><fap>1.2345</fap></aliqGilrat>"); // an optional 0 is left out
    // Asking for the text must not bring a process into being: the Inst check still finds none
    // after the call.
    EXPECT_FALSE(aliq.procAdmJudRatInst());

    // A second object is needed because the first already holds the text of the earlier call.
    GruposDeTeste h(*c);
    // Fap is still 1.2345 from the first call, but with a CPF employer and the process present the
    // expected text has no fap element.
    empregador.TpInsc = tiCPF;
    aliq.ProcAdmJudFap().nrProc = QStringLiteral("123");
    h.GerarAliqGilRat(empregador, aliq, QStringLiteral("aliqGilrat"));
    EXPECT_EQ(h.Gerador.ArquivoFormatoXML,
              "<aliqGilrat><aliqRat>2</aliqRat><procAdmJudFap><tpProc>1</tpProc><nrProc>123</nrProc>"
              "</procAdmJudFap></aliqGilrat>");
}

// Three writers run on one object, so their output must follow the call order. The middle one gets
// an empty record and leaves no trace, which puts ideVinculo directly after ideEvento.
TEST(GruposComuns, PeriodicIdentificationAndBond) {
    auto c = componenteteste();
    GruposDeTeste g(*c);
    TIdeEvento3 ide;
    // A rectification carries the receipt number, so nrRecibo is expected right after indRetif 2.
    ide.indRetif = ireRetificacao;
    ide.NrRecibo = QStringLiteral("1.2.3");
    ide.perApur = QStringLiteral("2021-03");
    ide.VerProc = QStringLiteral("1.0");
    g.GerarIdeEvento3(ide);
    g.GerarIdeFolhaPagto(TIdeFolhaPagto{}); // no period: left out
    TIdeVinculo v;
    v.cpfTrab = QStringLiteral("52998224725");
    v.codCateg = 903;
    g.GerarIdeVinculo(v);
    EXPECT_EQ(g.Gerador.ArquivoFormatoXML,
              "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><indApuracao>1</indApuracao>"
              "<perApur>2021-03</perApur><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
              "<ideVinculo><cpfTrab>52998224725</cpfTrab><codCateg>903</codCateg></ideVinculo>");
    EXPECT_TRUE(g.Gerador.ListaDeAlertas.isEmpty());
}

// Runs the same record through two neighbouring layouts. Only the nascimento group may differ; the
// missing cpfTrab and indPriEmpr and the two declared groups must hold in both.
TEST(GruposComuns, ChangeOfPersonalDataWritesBirthOnlyFromLayout02_04_02) {
    for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02}) {
        auto c = componenteteste();
        // The writer receives no version as an argument, so the layout has to be set on the
        // component before the group is written.
        c->Configuracoes.Geral().VersaoDF = versao;
        GruposDeTeste g(*c);
        TTrabalhador t;
        t.NmTrab = QStringLiteral("JOSE");
        g.GerarTrabalhador(t, QStringLiteral("dadosTrabalhador"), 1);
        const QString& xml = g.Gerador.ArquivoFormatoXML;
        EXPECT_FALSE(xml.contains(QStringLiteral("<cpfTrab")));
        // Compares two booleans: under 02_04_01 both must be false, under 02_04_02 both true, so
        // one line checks absence and presence.
        EXPECT_EQ(xml.contains(QStringLiteral("<nascimento>")), versao == ve02_04_02);
        EXPECT_FALSE(xml.contains(QStringLiteral("indPriEmpr")));
        // A new record's defaults declare every disability and the retirement.
        EXPECT_TRUE(xml.contains(QStringLiteral("<infoDeficiencia><defFisica>S</defFisica>")));
        EXPECT_TRUE(xml.contains(QStringLiteral("<aposentadoria><trabAposent>S</trabAposent></aposentadoria>")));
    }
}

} // namespace
