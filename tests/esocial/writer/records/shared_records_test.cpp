/*
 * Checks that new records start at fixed defaults and that their collections keep items in the
 * order of adding, hand out the held item itself, and renumber after a deletion.
 */
#include "esocial/writer/records/shared_records.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistrosComuns, NewRecordsStartAtTheirDefaults) {
    const TIdeEmpregador e;
    EXPECT_EQ(e.TpInsc, tiCNPJ);
    EXPECT_FALSE(e.OrgaoPublico);
    EXPECT_TRUE(e.NrInsc.isEmpty());
    const TTrabalhador t;
    // An enum default is a real value: a new record already says tpSim before anything is filled
    // in.
    EXPECT_EQ(t.IndPriEmpr, tpSim);
    EXPECT_EQ(t.Dependente.Count(), 0);
    EXPECT_FALSE(t.ExtrangeiroSN);
    EXPECT_FALSE(t.Nascimento.dtNascto.isValid());
    const TIdeEvento2 ev;
    EXPECT_EQ(ev.TpAmb, TpTpAmb::taProducao);
    EXPECT_EQ(ev.indRetif, ireOriginal);
    const TVinculo v;
    EXPECT_TRUE(v.InfoContrato.Remuneracao.VrSalFx.zero());
    EXPECT_EQ(v.InfoContrato.HorContratual.horario.Count(), 0);
}

TEST(RegistrosComuns, CollectionsAddInOrderAndFillInPlace) {
    TTrabalhador t;
    TDependenteCollectionItem& primeiro = t.Dependente.Add();
    primeiro.nmDep = "Ana";
    TDependenteCollectionItem& segundo = t.Dependente.Add();
    segundo.nmDep = "Rui";
    ASSERT_EQ(t.Dependente.Count(), 2);
    EXPECT_EQ(t.Dependente.Items(0).nmDep, "Ana");
    EXPECT_EQ(t.Dependente.Items(1).nmDep, "Rui");
    EXPECT_EQ(&t.Dependente.Items(0), &primeiro); // the item added is the one held
    // Later items move down to fill the gap, so index 0 now gives "Rui"; an index kept from before
    // a Delete may mean another item.
    t.Dependente.Delete(0);
    EXPECT_EQ(t.Dependente.Items(0).nmDep, "Rui");
    t.Dependente.Clear();
    EXPECT_EQ(t.Dependente.Count(), 0);
}

} // namespace
