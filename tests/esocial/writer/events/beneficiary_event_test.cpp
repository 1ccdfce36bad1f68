/*
 * Exercises the S-2400 event along two routes that must give equally valid output: records filled
 * in code and passed to GerarXML, and an INI text passed to LerArqIni, which also generates and
 * signs. The base text has no benefit group, so a test appends the sections it needs and compares
 * what lands under infoBeneficio. Accepted events have their signature checked; the refused one is
 * examined through the generator's text and the alerts left on the event.
 */
#include "esocial/writer/events/beneficiary_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// The closing line break matters: tests append further sections directly, and a header must start
// on its own line.
const QString beneficiario = QStringLiteral(R"([evtCdBenPrRP]
Sequencial=11
[ideEvento]
indRetif=1
tpAmb=2
procEmi=1
verProc=Remvara 1.0
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[ideBenef]
cpfBenef=52998224725
nmBenefic=ANA PENSIONISTA
[dadosNasc]
dtNascto=17/05/1950
paisNascto=105
paisNac=105
[enderecoBrasil]
tpLograd=R
dscLograd=DAS FLORES
nrLograd=100
cep=01001000
codMunic=3550308
uf=SP
[infoBeneficio]
tpPlanRP=0
)");
const QString inicio =
    QStringLiteral("[iniBeneficio]\ntpBenef=1\nnrBenefic=B001\ndtIniBenef=01/01/2021\nvrBenef=3000\n");
const QString alteracao =
    QStringLiteral("[altBeneficio]\ntpBenef=1\nnrBenefic=B001\ndtIniBenef=01/01/2021\nvrBenef=3100\n");
// The quota has its own section, with no key saying whether it belongs to the start or the change
// of a benefit.
const QString cota = QStringLiteral("[infoPenMorte]\nidQuota=Q1\ncpfInst=11144477735\n");

TEST(EventoS2400, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtCdBenPrRP r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.ideBenef.cpfBenef = QStringLiteral("52998224725");
    r.ideBenef.nmBenefic = QStringLiteral("ANA PENSIONISTA");
    TNascimento& n = r.ideBenef.dadosBenef.dadosNasc;
    n.dtNascto = QDate(1950, 5, 17);
    n.PaisNascto = n.PaisNac = QStringLiteral("105");
    // A country of residence abroad: the foreign address.
    TExterior& ext = r.ideBenef.dadosBenef.endereco.Exterior;
    // Positional: the empty braces are optional address parts, and the expected XML below has no
    // element for them.
    ext = {QStringLiteral("063"),
           QStringLiteral("CALLE MAYOR"),
           QStringLiteral("5"),
           {},
           {},
           QStringLiteral("BUENOS AIRES"),
           {}};
    // A Brazilian street type is set as well, yet the expected endereco holds just exterior: with
    // both filled, the foreign address wins.
    r.ideBenef.dadosBenef.endereco.Brasil.TpLograd = QStringLiteral("R");
    r.infoBeneficio.fimBeneficio() = {1, QStringLiteral("B001"), QDate(2021, 12, 31), 2};
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtCdBenPrRP");
    EXPECT_EQ(
        conteudo(r.XML(), QStringLiteral("endereco")),
        QStringLiteral(
            "<exterior><paisResid>063</paisResid><dscLograd>CALLE MAYOR</dscLograd><nrLograd>5</nrLograd>"
            "<nmCid>BUENOS AIRES</nmCid></exterior>"));
    EXPECT_EQ(
        conteudo(r.XML(), QStringLiteral("infoBeneficio")),
        QStringLiteral("<tpPlanRP>0</tpPlanRP><fimBeneficio><tpBenef>1</tpBenef><nrBenefic>B001</nrBenefic>"
                       "<dtFimBenef>2021-12-31</dtFimBenef><mtvFim>2</mtvFim></fimBeneficio>"));

    TS2400Collection eventos(*c);
    TS2400CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2400);
    TEvtCdBenPrRP& e = item.evtCdBenPrRP();
    // No GerarXML call follows, because reading the text already produces the signed XML. The
    // value 3000 comes out as 3000.00 and 01/01/2021 as 2021-01-01.
    ASSERT_TRUE(e.LerArqIni(beneficiario + inicio + cota));
    confereAssinatura(e.XML(), "evtCdBenPrRP");
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<endereco><brasil><tpLograd>R</tpLograd>")));
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoBeneficio")),
              QStringLiteral(
                  "<tpPlanRP>0</tpPlanRP><iniBeneficio><tpBenef>1</tpBenef><nrBenefic>B001</nrBenefic>"
                  "<dtIniBenef>2021-01-01</dtIniBenef><vrBenef>3000.00</vrBenef><infoPenMorte><idQuota>Q1"
                  "</idQuota><cpfInst>11144477735</cpfInst></infoPenMorte></iniBeneficio>"));
    // The text has no [altBeneficio], so the quota section must not bring a change group into
    // being.
    EXPECT_FALSE(e.infoBeneficio.altBeneficioInst());
}

TEST(EventoS2400, WithoutBenefitGroupsOnlyThePlan) {
    auto c = componenteteste();
    TEvtCdBenPrRP e(*c);
    ASSERT_TRUE(e.LerArqIni(beneficiario + cota)); // the quota alone is not read
    confereAssinatura(e.XML(), "evtCdBenPrRP");
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoBeneficio")), QStringLiteral("<tpPlanRP>0</tpPlanRP>"));
    EXPECT_FALSE(e.infoBeneficio.iniBeneficioInst());
}

TEST(EventoS2400, OneQuotaSectionServesTheStartAndTheChange) {
    auto c = componenteteste();
    TEvtCdBenPrRP e(*c);
    ASSERT_TRUE(e.LerArqIni(beneficiario + inicio + alteracao + cota));
    confereAssinatura(e.XML(), "evtCdBenPrRP");
    // Both benefit groups hold an infoPenMorte, so the inner call first narrows the search to one
    // of them.
    EXPECT_EQ(conteudo(conteudo(e.XML(), QStringLiteral("altBeneficio")), QStringLiteral("infoPenMorte")),
              QStringLiteral("<idQuota>Q1</idQuota><cpfInst>11144477735</cpfInst>"));
    EXPECT_EQ(conteudo(conteudo(e.XML(), QStringLiteral("iniBeneficio")), QStringLiteral("infoPenMorte")),
              QStringLiteral("<idQuota>Q1</idQuota><cpfInst>11144477735</cpfInst>"));
}

TEST(EventoS2400, AnEmptyNameIsAnEmptyElementWithoutAlert) {
    auto c = componenteteste();
    TEvtCdBenPrRP e(*c);
    QString texto = beneficiario;
    texto.replace(QStringLiteral("nmBenefic=ANA PENSIONISTA"), QStringLiteral("nmBenefic="));
    // The schema asks two letters at least: the name is refused there, not by the writer.
    EXPECT_TRUE(falhade([&] { e.LerArqIni(texto); }).contains(QStringLiteral("nmBenefic")));
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<nmBenefic/>")));
    // Alertas is one string with CRLF between entries; it is split before filtering by field.
    EXPECT_TRUE(alertasDe(e.Alertas.split(QStringLiteral("\r\n")), QStringLiteral("nmBenefic")).isEmpty());
}

} // namespace
