/*
 * Checks the S-1207 benefit event, built from records and read from an INI text, down to the
 * signed XML. Each dmDev statement holds its own list of itens, and the same nesting has to appear
 * in the output. The two failing cases show a statement without items, which the schema refuses,
 * and a statement without its benefit number, which ends the reading of the list.
 */
#include "esocial/writer/events/periodic/pension_benefits_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// itens0102 is item 02 of statement 01. Its value of 0 is there to show that a zero amount is
// still written.
const QString ini = iniPeriodico("evtBenPrRP", 41) + QStringLiteral(R"([ideBenef]
cpfBenef=52998224725
[dmDev01]
tpBenef=1
nrBenefic=BEN0001
ideDmDev=APOS112021
[itens0101]
codRubr=001
ideTabRubr=REMVARA
vrRubr=2500.5
[itens0102]
codRubr=002
ideTabRubr=REMVARA
vrRubr=0
[dmDev02]
tpBenef=12
nrBenefic=BEN0002
ideDmDev=PENS112021
[itens0201]
codRubr=003
ideTabRubr=REMVARA
vrRubr=800
)");

TEST(EventoS1207, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtBenPrRP r(*c);
    preencherPeriodo(r.ideEvento, r.ideEmpregador);
    r.ideBenef.cpfBenef = QStringLiteral("52998224725");
    s1207::TDMDevCollectionItem& dm = r.dmDev.Add();
    // The benefit type is a number in the record and two digits in the XML: 3 becomes 03, while
    // the 12 of the INI text stays 12.
    dm.tpBenef = 3;
    dm.nrBenefic = QStringLiteral("BEN0001");
    dm.ideDmDev = QStringLiteral("APOS112021");
    s1207::TItensCollectionItem& item = dm.itens.Add();
    item.codRubr = QStringLiteral("001");
    item.ideTabRubr = QStringLiteral("REMVARA");
    item.vrRubr = DecimalExato(Money::fromCents(123456));
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtBenPrRP");
    EXPECT_TRUE(r.XML().contains(QStringLiteral("<dmDev><tpBenef>03</tpBenef><nrBenefic>BEN0001</nrBenefic>"
                                                "<ideDmDev>APOS112021</ideDmDev><itens><codRubr>001</codRubr>"
                                                "<ideTabRubr>REMVARA</ideTabRubr><vrRubr>1234.56</vrRubr></itens></dmDev>")));

    TS1207Collection eventos(*c);
    TS1207CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1207);
    TEvtBenPrRP& e = novo.evtBenPrRP();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtBenPrRP");
    EXPECT_EQ(e.dmDev.Count(), 2);
    // 2500.5 is filled up to 2500.50, and the zero of the second item appears as 0.00 instead of
    // being left out.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<vrRubr>2500.50</vrRubr></itens><itens><codRubr>002</codRubr>"
                                                "<ideTabRubr>REMVARA</ideTabRubr><vrRubr>0.00</vrRubr></itens>")));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<tpBenef>12</tpBenef>")));
}

// tpBenef is left unset, which is written as 00, and the empty item list adds no tag.
TEST(EventoS1207, AStatementWithoutItemsWritesItsThreeFieldsOnly) {
    auto c = componenteteste();
    TEvtBenPrRP e(*c);
    preencherPeriodo(e.ideEvento, e.ideEmpregador);
    e.ideBenef.cpfBenef = QStringLiteral("52998224725");
    s1207::TDMDevCollectionItem& dm = e.dmDev.Add();
    dm.nrBenefic = QStringLiteral("BEN0001");
    dm.ideDmDev = QStringLiteral("D1");
    const QString erro = falhade([&] { e.GerarXML(); }); // the schema wants an item
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação")) << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<dmDev><tpBenef>00</tpBenef><nrBenefic>BEN0001</nrBenefic><ideDmDev>D1</ideDmDev></dmDev>")));
}

// nrBenefic decides whether a statement is there. The list ends at the first section without it,
// so the complete dmDev02 is not reached and the count is 0, not 1.
TEST(EventoS1207, AFirstStatementWithoutItsBenefitNumberReadsNoStatement) {
    auto c = componenteteste();
    TEvtBenPrRP e(*c);
    QString texto = ini;
    texto.replace(QStringLiteral("nrBenefic=BEN0001\n"), QString());
    falhade([&] { e.LerArqIni(texto); });
    EXPECT_EQ(e.dmDev.Count(), 0);
}

} // namespace
