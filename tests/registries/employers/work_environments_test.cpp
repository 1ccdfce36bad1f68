/*
 * Tests the environment and factor functions without a form: the checks on typed values, then
 * saving, deleting and listing through tdm.zco. The two gravardigitado overloads turn a structure
 * into the RecordValues that gravarambiente and gravarfator take. Codes returned by one save feed
 * the next, since a factor needs its environment's codamb, and changes are committed before db
 * reads the tables.
 */
#include "registries/employers/work_environments.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

// The environment and the factor as typed into their boxes, saved through their field tables (a saved
// one over whatever its row holds).
int gravardigitado(Connection& c, int empregador, const Ambiente& a) {
    RecordValues v;
    v.set("dscamb", a.dscamb);
    v.set("localamb", QString::number(a.localamb));
    v.set("tpinsc", QString::number(a.tpinsc));
    v.set("nrinsc", a.nrinsc);
    // A codamb of 0 inserts and returns the new code. The empty LoadedRecord means there is no
    // earlier reading to compare the row with.
    return gravarambiente(c, empregador, a.codamb, LoadedRecord(), v);
}

// codamb says which environment the factor belongs to, and a seqamb of 0 asks for a new factor.
int gravardigitado(Connection& c, int empregador, const FatorDoAmbiente& f) {
    RecordValues v;
    v.set("codfatris", f.codfatris);
    v.set("descricao", f.descricao);
    return gravarfator(c, empregador, f.codamb, f.seqamb, LoadedRecord(), v);
}

TEST(EnvironmentChecks, FirstFailureInOrder) {
    struct Caso {
        Ambiente ambiente;
        QString esperado;
    };
    // The description is checked before the number, and a missing number before a wrong one.
    // 11222333000182 differs from the valid number in its last check digit alone, and punctuation
    // in a number is accepted.
    const Caso casos[] = {
        {{0, "   ", 0, AmbienteCnpj, "11222333000181"}, "Informe a Descrição do Ambiente"},
        {{0, "GALPAO", 0, AmbienteCnpj, ""}, "Informe o Nº de Inscrição do Ambiente"},
        {{0, "GALPAO", 0, AmbienteCnpj, "11222333000182"}, "Cnpj ou Caepf Incorreto"},
        {{0, "GALPAO", 1, AmbienteCnpj, "11.222.333/0001-81"}, ""},
        // The CAEPF is checked by the CPF rule: 14 digits never pass, 11 valid ones do.
        {{0, "GALPAO", 0, AmbienteCaepf, "52998224725001"}, "Cnpj ou Caepf Incorreto"},
        {{0, "GALPAO", 0, AmbienteCaepf, "529.982.247-25"}, ""},
    };
    for (const Caso& c : casos) {
        const auto falha = verificarambiente(c.ambiente);
        // No failure becomes a null QString, which Qt compares as equal to the empty text expected
        // for a valid case.
        EXPECT_EQ(falha ? falha->message : QString(), c.esperado) << c.ambiente.nrinsc.toStdString();
    }
    EXPECT_EQ(verificarfator({1, 0, "", "  "})->message, "Informe a Descrição do Fator de Risco");
    EXPECT_FALSE(verificarfator({1, 0, "01.01.001", "RUIDO"}));
}

class WorkEnvironments : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        db.exec("insert into fra (conta, nivel, descricao) values ('01.01.001', 1, 'RUIDO')");
        db.exec("insert into fra (conta, nivel, descricao) values ('01.01.002', 1, 'CALOR')");
    }
    // Lists the descriptions of one environment's factors in the order of the query, which puts
    // CALOR before RUIDO even when RUIDO was saved first.
    QStringList fatores(int amb) {
        Dataset q(tdm.zco);
        q.setSql(sqlfatores());
        q.setParam("emp", 3);
        q.setParam("amb", amb);
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("descricao").asString();
        return r;
    }
};

TEST_F(WorkEnvironments, EnvironmentsAndFactorsShareTheGenerator) {
    const int amb = gravardigitado(tdm.zco, 3, Ambiente{0, "galpao", 1, AmbienteCnpj, "11222333000181"});
    const int f1 = gravardigitado(tdm.zco, 3, FatorDoAmbiente{amb, 0, "01.01.001", "RUIDO"});
    const int f2 = gravardigitado(tdm.zco, 3, FatorDoAmbiente{amb, 0, "01.01.002", "CALOR"});
    // The fourth draw from the one generator: with amb at n, the factors get n + 1 and n + 2 and
    // this environment n + 3.
    const int outro = gravardigitado(tdm.zco, 3, Ambiente{0, "ESCRITORIO", 0, AmbienteCnpj, "11222333000181"});
    tdm.zco.commit();
    EXPECT_EQ(f1, amb + 1);
    EXPECT_EQ(f2, f1 + 1);
    EXPECT_EQ(outro, f2 + 1);
    EXPECT_EQ(db.scalar("select dscamb || ' ' || localamb from amb where codamb=" + QString::number(amb)),
              "GALPAO 1");
    EXPECT_EQ(fatores(amb), QStringList({"CALOR", "RUIDO"}));

    // Altering a factor keeps its number.
    EXPECT_EQ(gravardigitado(tdm.zco, 3, FatorDoAmbiente{amb, f1, "01.01.002", "CALOR"}), f1);
    // f1 has just been changed to CALOR and f2 was CALOR already, so the single CALOR left in the
    // list is f1 with its new values.
    excluirfator(tdm.zco, 3, amb, f2);
    tdm.zco.commit();
    EXPECT_EQ(fatores(amb), QStringList({"CALOR"}));
}

TEST_F(WorkEnvironments, DeletingAnEnvironmentDeletesItsFactors) {
    const int amb = gravardigitado(tdm.zco, 3, Ambiente{0, "GALPAO", 0, AmbienteCnpj, "11222333000181"});
    // A second environment with the same number and the same kind of factor shows that the
    // deletion goes by codamb and leaves the others alone.
    const int outro = gravardigitado(tdm.zco, 3, Ambiente{0, "PATIO", 0, AmbienteCnpj, "11222333000181"});
    gravardigitado(tdm.zco, 3, FatorDoAmbiente{amb, 0, "01.01.001", "RUIDO"});
    gravardigitado(tdm.zco, 3, FatorDoAmbiente{outro, 0, "01.01.001", "RUIDO"});
    excluirambiente(tdm.zco, 3, amb);
    tdm.zco.commit();
    // Counts the rows still active, because deleted factors are marked through ativo.
    EXPECT_EQ(db.scalar("select count(*) from framb where codamb=" + QString::number(amb) + " and ativo=1"),
              "0");
    EXPECT_EQ(fatores(outro), QStringList({"RUIDO"}));
    Dataset q(tdm.zco);
    q.setSql(sqlambientes());
    q.setParam("emp", 3);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("dscamb").asString(), "PATIO");
}

} // namespace
