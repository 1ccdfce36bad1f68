#include "registries/employers/work_environments.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

TEST(EnvironmentChecks, FirstFailureInOrder) {
    struct Caso {
        Ambiente ambiente;
        QString esperado;
    };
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
    const int amb = gravarambiente(tdm.zco, 3, {0, "galpao", 1, AmbienteCnpj, "11222333000181"});
    const int f1 = gravarfator(tdm.zco, 3, {amb, 0, "01.01.001", "RUIDO"});
    const int f2 = gravarfator(tdm.zco, 3, {amb, 0, "01.01.002", "CALOR"});
    const int outro = gravarambiente(tdm.zco, 3, {0, "ESCRITORIO", 0, AmbienteCnpj, "11222333000181"});
    tdm.zco.commit();
    EXPECT_EQ(f1, amb + 1);
    EXPECT_EQ(f2, f1 + 1);
    EXPECT_EQ(outro, f2 + 1);
    EXPECT_EQ(db.scalar("select dscamb || ' ' || localamb from amb where codamb=" + QString::number(amb)),
              "GALPAO 1");
    EXPECT_EQ(fatores(amb), QStringList({"CALOR", "RUIDO"}));

    // Altering a factor keeps its number.
    EXPECT_EQ(gravarfator(tdm.zco, 3, {amb, f1, "01.01.002", "CALOR"}), f1);
    excluirfator(tdm.zco, 3, amb, f2);
    tdm.zco.commit();
    EXPECT_EQ(fatores(amb), QStringList({"CALOR"}));
}

TEST_F(WorkEnvironments, DeletingAnEnvironmentDeletesItsFactors) {
    const int amb = gravarambiente(tdm.zco, 3, {0, "GALPAO", 0, AmbienteCnpj, "11222333000181"});
    const int outro = gravarambiente(tdm.zco, 3, {0, "PATIO", 0, AmbienteCnpj, "11222333000181"});
    gravarfator(tdm.zco, 3, {amb, 0, "01.01.001", "RUIDO"});
    gravarfator(tdm.zco, 3, {outro, 0, "01.01.001", "RUIDO"});
    excluirambiente(tdm.zco, 3, amb);
    tdm.zco.commit();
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
