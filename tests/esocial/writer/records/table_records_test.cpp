/*
 * Checks optional groups that are created by their first access and then kept, and that new items
 * start with empty or absent sub-records. The queries ending in Inst tell whether a group exists
 * without creating it.
 */
#include "esocial/writer/records/table_records.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistrosDeTabelas, OptionalGroupsAppearWhenFirstRead) {
    TAliqGilRat aliq;
    EXPECT_FALSE(aliq.procAdmJudRatInst());
    EXPECT_FALSE(aliq.procAdmJudFapInst());
    // Calling the accessor is what creates the group, so code that only wants to know must ask
    // procAdmJudRatInst() instead.
    TProcAdmJudRat& proc = aliq.ProcAdmJudRat();
    EXPECT_TRUE(aliq.procAdmJudRatInst());
    EXPECT_FALSE(aliq.procAdmJudFapInst());
    EXPECT_EQ(proc.tpProc, tpAdministrativo);
    EXPECT_TRUE(proc.nrProc.isEmpty());
    EXPECT_EQ(&aliq.ProcAdmJudRat(), &proc);

    TEpcEpi epcepi;
    EXPECT_FALSE(epcepi.epcInst());
    TEpcCollection& epc = epcepi.epc();
    epc.Add().dscEpc = QStringLiteral("EXAUSTOR");
    EXPECT_EQ(&epcepi.epc(), &epc);
    EXPECT_EQ(epcepi.epc().Count(), 1);
    EXPECT_FALSE(epcepi.epiInst());
}

TEST(RegistrosDeTabelas, NewItemsHoldTheirOwnSubRecords) {
    TideEstabLotCollection lotacoes;
    TideEstabLotItem& item = lotacoes.Add();
    EXPECT_EQ(item.detVerbas.Count(), 0);
    EXPECT_FALSE(item.infoSaudeColetInst());
    EXPECT_FALSE(item.infoAgNocivoInst());
    EXPECT_FALSE(item.infoSimplesInst());
    item.infoSimples().indSimples = idsIntegralmente;
    EXPECT_TRUE(item.infoSimplesInst());

    TEpiCollectionItem epi;
    // Each of these six flags starts at yes, so a no has to be set explicitly.
    for (tpSimNao v : {epi.eficEpi, epi.medProtecao, epi.condFuncto, epi.przValid, epi.periodicTroca, epi.higienizacao})
        EXPECT_EQ(v, tpSim);
}

} // namespace
