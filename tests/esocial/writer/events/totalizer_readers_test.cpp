/*
 * Feeds XML texts to the readers of the totalizer events S-5001, S-5002, S-5011 and S-5012 and
 * checks the trees they build. SetXml takes the text and parses it at once, Lido tells whether the
 * reading went through, and the event accessor then gives the filled structure. Repeated elements
 * become lists in document order, nested under the parent in which they appeared. A failed reading
 * is reported through Lido instead of an exception, and fields filled before the stop keep their
 * values.
 */
#include "esocial/writer/events/totalizer_readers.h"

#include <gtest/gtest.h>

namespace {

// The shape matters more than the amounts: the first establishment has one category (A1) and the
// second has three (B1, B2, B3), so a category attached to the wrong parent changes both lists. B2
// has no bases, and codSusp comes before infoCp, which the test of the interrupted reading depends
// on.
const QString s5001 = QStringLiteral(
    R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtBasesTrab/v02_04_02"><evtBasesTrab Id="ID1114447770000002021030508100000001">)"
    R"(<ideEvento><nrRecArqBase>1.2.0000000000012345678</nrRecArqBase><IndApuracao>1</IndApuracao><perApur>2021-02</perApur></ideEvento>)"
    R"(<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>)"
    R"(<ideTrabalhador><cpfTrab>52998224725</cpfTrab><procJudTrab><nrProcJud>00012345620214030000</nrProcJud><codSusp>7</codSusp></procJudTrab></ideTrabalhador>)"
    R"(<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>313.41</vrCpSeg><vrDescSeg>313.41</vrDescSeg></infoCpCalc>)"
    R"(<infoCp><ideEstabLot><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao>)"
    R"(<infoCategIncid><matricula>A1</matricula><codCateg>101</codCateg><infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>3500.00</valor></infoBaseCS></infoCategIncid>)"
    R"(</ideEstabLot><ideEstabLot><tpInsc>1</tpInsc><nrInsc>11444777000242</nrInsc><codLotacao>LOT02</codLotacao>)"
    R"(<infoCategIncid><matricula>B1</matricula><codCateg>101</codCateg><indSimples>2</indSimples>)"
    R"(<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>1200.50</valor></infoBaseCS><infoBaseCS><ind13>1</ind13><tpValor>12</tpValor><valor>100.00</valor></infoBaseCS>)"
    R"(<calcTerc><tpCR>121802</tpCR><vrCsSegTerc>12.34</vrCsSegTerc><vrDescTerc>12.34</vrDescTerc></calcTerc></infoCategIncid>)"
    R"(<infoCategIncid><matricula>B2</matricula><codCateg>721</codCateg></infoCategIncid>)"
    R"(<infoCategIncid><matricula>B3</matricula><codCateg>103</codCateg><infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>800.00</valor></infoBaseCS></infoCategIncid>)"
    R"(</ideEstabLot></infoCp></evtBasesTrab></eSocial>)");

TEST(TotalizadorS5001, EstablishmentsAndCategoriesComeInDocumentOrderUnderTheirParents) {
    TS5001 t;
    // No separate read call is needed: the structure is filled when SetXml returns.
    t.SetXml(s5001);
    ASSERT_TRUE(t.Lido());
    const TEvtBasesTrab& e = t.EvtBasesTrab();
    EXPECT_EQ(t.GetTipoEvento(), teS5001);
    EXPECT_EQ(e.Id, "ID1114447770000002021030508100000001");
    EXPECT_EQ(e.IdeEvento.nrRecArqBase, "1.2.0000000000012345678");
    EXPECT_EQ(e.IdeEvento.perApur, "2021-02");
    EXPECT_EQ(e.IdeEmpregador.NrInsc, "11444777");
    EXPECT_EQ(e.IdeTrabalhador.cpfTrab, "52998224725");
    // List sizes are asserted before an element is indexed, so a short list ends the test instead
    // of reading past its end.
    ASSERT_EQ(e.IdeTrabalhador.procJudTrab.size(), 1);
    EXPECT_EQ(e.IdeTrabalhador.procJudTrab[0].codSusp, 7);
    ASSERT_EQ(e.InfoCpCalc.size(), 1);
    // Amounts are compared through formatar(2), as exact decimal text, which avoids the rounding
    // of a floating-point comparison.
    EXPECT_EQ(e.InfoCpCalc[0].vrCpSeg.formatar(2), "313.41");

    ASSERT_EQ(e.InfoCp.IdeEstabLot.size(), 2);
    const TIdeEstabLotCollectionItem& primeiro = e.InfoCp.IdeEstabLot[0];
    const TIdeEstabLotCollectionItem& segundo = e.InfoCp.IdeEstabLot[1];
    EXPECT_EQ(primeiro.codLotacao, "LOT01");
    ASSERT_EQ(primeiro.InfoCategIncid.size(), 1);
    EXPECT_EQ(primeiro.InfoCategIncid[0].matricula, "A1");
    EXPECT_EQ(segundo.nrInsc, "11444777000242");
    ASSERT_EQ(segundo.InfoCategIncid.size(), 3);
    EXPECT_EQ(segundo.InfoCategIncid[0].matricula, "B1");
    EXPECT_EQ(segundo.InfoCategIncid[1].matricula, "B2");
    EXPECT_EQ(segundo.InfoCategIncid[2].matricula, "B3");
    // The value 2 in the XML maps to this enumerator. B1 is the sole category that carries the
    // element.
    EXPECT_EQ(segundo.InfoCategIncid[0].indSimples, idsNaosubstituida);
    // Two infoBaseCS elements in a row must give two entries. The second is recognised by its
    // tpValor of 12, the first by its 1200.50.
    ASSERT_EQ(segundo.InfoCategIncid[0].InfoBaseCS.size(), 2);
    EXPECT_EQ(segundo.InfoCategIncid[0].InfoBaseCS[1].tpValor, 12);
    EXPECT_EQ(segundo.InfoCategIncid[0].InfoBaseCS[0].valor.formatar(2), "1200.50");
    ASSERT_EQ(segundo.InfoCategIncid[0].CalcTerc.size(), 1);
    EXPECT_EQ(segundo.InfoCategIncid[0].CalcTerc[0].tpCR, 121802);
    // A category without bases keeps its place with an empty list. If it were skipped, B3 would
    // move from index 2 to index 1.
    EXPECT_TRUE(segundo.InfoCategIncid[1].InfoBaseCS.isEmpty());
    EXPECT_EQ(segundo.InfoCategIncid[2].codCateg, 103);
    EXPECT_EQ(segundo.InfoCategIncid[2].InfoBaseCS[0].valor.formatar(2), "800.00");
}

TEST(TotalizadorS5001, ASuspensionCodeWithLettersStopsTheReading) {
    TS5001 t;
    QString texto = s5001;
    // The digit 7 is followed by a letter, so a reader that accepted the leading digits would go
    // on with 7. The value has to be refused as a whole.
    texto.replace(QStringLiteral("<codSusp>7</codSusp>"), QStringLiteral("<codSusp>7A</codSusp>"));
    t.SetXml(texto);
    EXPECT_FALSE(t.Lido());
    EXPECT_EQ(t.EvtBasesTrab().IdeEvento.perApur, "2021-02"); // what was read before stays
    // infoCp follows the worker in the document, so nothing of it is reached once codSusp has
    // stopped the reading.
    EXPECT_TRUE(t.EvtBasesTrab().InfoCp.IdeEstabLot.isEmpty());
}

TEST(TotalizadorS5001, ATextWithoutItsRootLeavesTheIdEmpty) {
    TS5001 t;
    // The text is well formed but belongs to another event. The Id on evtCS must not be taken over
    // by the reader of evtBasesTrab.
    t.SetXml(QStringLiteral("<eSocial><evtCS Id=\"ID1\"></evtCS></eSocial>"));
    EXPECT_FALSE(t.Lido());
    EXPECT_TRUE(t.EvtBasesTrab().Id.isEmpty());
}

TEST(TotalizadorS5011, WithoutInfoCSOnlyTheIdentificationIsRead) {
    TS5011 t;
    // Unlike the S-5001 text, this one declares no namespace and still has to be read. The period
    // is a bare year, kept as text beside the annual indicator.
    t.SetXml(QStringLiteral(
        R"(<eSocial><evtCS Id="ID1114447770000002021030508100000009"><ideEvento><indApuracao>2</indApuracao><perApur>2020</perApur></ideEvento>)"
        R"(<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador></evtCS></eSocial>)"));
    ASSERT_TRUE(t.Lido());
    const TEvtCS& e = t.EvtCS();
    EXPECT_EQ(e.Id, "ID1114447770000002021030508100000009");
    EXPECT_EQ(e.IdeEvento.IndApuracao, ipaAnual); // a field in other letter case reads alike
    EXPECT_EQ(e.IdeEvento.perApur, "2020");
    EXPECT_EQ(e.IdeEmpregador.NrInsc, "11444777");
    // A missing infoCS is not an error: Lido stays true and the group keeps its empty initial
    // state.
    EXPECT_TRUE(e.InfoCS.nrRecArqBase.isEmpty());
    EXPECT_TRUE(e.InfoCS.ideEstab.isEmpty());
}

TEST(TotalizadorS5011, EstablishmentsLotationsAndBasesAreRead) {
    TS5011 t;
    // One element is given at each level, from establishment to lotation to remuneration basis to
    // amounts, so the chain of indexes below follows a single path down the tree.
    t.SetXml(QStringLiteral(
        R"(<eSocial><evtCS Id="ID2"><ideEvento><IndApuracao>1</IndApuracao><perApur>2021-02</perApur></ideEvento>)"
        R"(<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador><infoCS><nrRecArqBase>1.2.3</nrRecArqBase><indExistInfo>1</indExistInfo>)"
        R"(<infoContrib><classTrib>99</classTrib></infoContrib><ideEstab><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc>)"
        R"(<infoEstab><cnaePrep>4711302</cnaePrep><aliqRat>2</aliqRat><fap>1.0000</fap><aliqRatAjust>2.0000</aliqRatAjust></infoEstab>)"
        R"(<ideLotacao><codLotacao>LOT01</codLotacao><fpas>515</fpas><codTercs>0115</codTercs><basesRemun><indIncid>1</indIncid><codCateg>101</codCateg>)"
        R"(<basesCp><vrBcCp00>3500.00</vrBcCp00><vrSalFam>0.00</vrSalFam></basesCp></basesRemun></ideLotacao></ideEstab>)"
        R"(<infoCRContrib><tpCR>108202</tpCR><vrCR>700.00</vrCR></infoCRContrib></infoCS></evtCS></eSocial>)"));
    ASSERT_TRUE(t.Lido());
    const TInfoCS& cs = t.EvtCS().InfoCS;
    EXPECT_EQ(cs.nrRecArqBase, "1.2.3");
    EXPECT_EQ(t.EvtCS().IdeEvento.nrRecArqBase, ""); // S-5011 keeps it in infoCS
    ASSERT_EQ(cs.ideEstab.size(), 1);
    // The rate is read into an enumerator, not a number: the text 2 becomes arat2.
    EXPECT_EQ(cs.ideEstab[0].infoEstab.AliqRat, arat2);
    ASSERT_EQ(cs.ideEstab[0].ideLotacao.size(), 1);
    EXPECT_EQ(cs.ideEstab[0].ideLotacao[0].fpas, 515);
    ASSERT_EQ(cs.ideEstab[0].ideLotacao[0].basesRemun.size(), 1);
    // basesCp is a single group inside its basis and is reached without an index, unlike the lists
    // above it.
    EXPECT_EQ(cs.ideEstab[0].ideLotacao[0].basesRemun[0].basesCp.vrBcCp00.formatar(2), "3500.00");
    ASSERT_EQ(cs.infoCRContrib.size(), 1);
    EXPECT_EQ(cs.infoCRContrib[0].vrCR.formatar(2), "700.00");
}

TEST(TotalizadoresS5002eS5012, IncomeTaxTreesAreRead) {
    // The two income tax readers keep the receipt number in different places. S-5002 takes 9.9
    // from ideEvento, while S-5012 takes 8.8 from infoIRRF.
    TS5002 b;
    b.SetXml(QStringLiteral(
        R"(<eSocial><evtIrrfBenef Id="ID3"><ideEvento><nrRecArqBase>9.9</nrRecArqBase><perApur>2021-02</perApur></ideEvento>)"
        R"(<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador><infoDep><vrDedDep>189.59</vrDedDep></infoDep>)"
        R"(<infoIrrf><codCateg>101</codCateg><basesIrrf><tpValor>11</tpValor><valor>3500.00</valor></basesIrrf>)"
        R"(<irrf><tpCR>056107</tpCR><vrIrrfDesc>39.76</vrIrrfDesc></irrf></infoIrrf></evtIrrfBenef></eSocial>)"));
    ASSERT_TRUE(b.Lido());
    ASSERT_EQ(b.EvtirrfBenef().InfoIrrf.size(), 1);
    EXPECT_EQ(b.EvtirrfBenef().InfoDep.vrDedDep.formatar(2), "189.59");
    EXPECT_EQ(b.EvtirrfBenef().InfoIrrf[0].irrf[0].vrIrrfDesc.formatar(2), "39.76");
    EXPECT_EQ(b.EvtirrfBenef().IdeEvento.nrRecArqBase, "9.9");

    TS5012 i;
    // This text has no ideEmpregador, and the reading is still expected to succeed.
    i.SetXml(QStringLiteral(
        R"(<eSocial><evtIrrf Id="ID4"><ideEvento><perApur>2021-02</perApur></ideEvento><infoIRRF><nrRecArqBase>8.8</nrRecArqBase>)"
        R"(<indExistInfo>1</indExistInfo><infoCRContrib><tpCR>056107</tpCR><vrCR>39.76</vrCR></infoCRContrib></infoIRRF></evtIrrf></eSocial>)"));
    ASSERT_TRUE(i.Lido());
    EXPECT_EQ(i.EvtIrrf().InfoIRRF.nrRecArqBase, "8.8");
    ASSERT_EQ(i.EvtIrrf().InfoIRRF.InfoCRContrib.size(), 1);
    // Here tpCR is text, so the leading zero of 056107 survives. In CalcTerc of S-5001 the field
    // of the same name is compared as a number.
    EXPECT_EQ(i.EvtIrrf().InfoIRRF.InfoCRContrib[0].tpCR, "056107");
}

TEST(TotalizadorS5001, TheSameTextTwiceIsReadOnce) {
    TS5001 t;
    t.SetXml(s5001);
    t.SetXml(s5001);
    // A second parse that appended to the lists would give 4 establishments. The count stays at
    // the 2 that the text contains.
    EXPECT_EQ(t.EvtBasesTrab().InfoCp.IdeEstabLot.size(), 2);
}

} // namespace
