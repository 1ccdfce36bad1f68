// The dependants and alimony report on a real database, competence 12/2026, establishment 1 on the plan 5.
//
// PRODUCAO (1.001):
//   ANA, CPF 52998224725, born 15/06/1990 (36 at 01/12/2026): dependants JOAO, son, born 20/12/2010 (15 on the
//   competence's first day: his 16th birthday comes on the 20th), family allowance and income tax; LIA,
//   spouse, born 01/12/1990 (36: her birthday is the first day itself).
//   BRUNO: no dependant, no alimony.
//   CARLA: alimony row with slots 1 (MARIA, 30 %, base "SAL. DO MÊS", "INSS - IRF", ATIVO) and 3 (PEDRO,
//   10 %); slot 2 unnamed, so two beneficiaries.
// ESCRITORIO (1.002): nobody.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/dependants_report.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

TEST(Dependentes, IdadeECpf) {
    const QDate competencia(2026, 12, 1);
    EXPECT_EQ(idadenacompetencia(QDate(2010, 12, 20), competencia), "15");
    EXPECT_EQ(idadenacompetencia(QDate(2010, 12, 1), competencia), "16");
    EXPECT_EQ(idadenacompetencia(QDate(2010, 11, 30), competencia), "16");
    EXPECT_EQ(idadenacompetencia(QDate(2024, 2, 29), competencia), "02");
    EXPECT_EQ(idadenacompetencia(QDate(), competencia), "");
    EXPECT_EQ(cpfdorelatorio("52998224725"), "529.982.247-25");
    EXPECT_EQ(cpfdorelatorio(""), "");
}

class DependentesTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        trabalhador(1, "ANA", "'52998224725'", "'1990-06-15'");
        trabalhador(2, "BRUNO", "''", "null");
        trabalhador(3, "CARLA", "''", "null");
        dependente(1, 1, "JOAO", "2010-12-20", 1, 1, 1);
        dependente(1, 2, "LIA", "1990-12-01", 0, 0, 0);
        db.exec("insert into fpa (fpaemp, fpacod, funndp1, funpen1, funbpe1, funape1, funsit1, funndp3, funpen3, "
                "funbpe3, funape3, funsit3) values (1, 3, 'MARIA', 30, 1, 0, 1, 'PEDRO', 10, 3, 1, 0)");
    }
    void trabalhador(int cod, const QString& nome, const QString& cpf, const QString& nascimento) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funftr, funcpf, funnct, ativo) values (1, %1, 1, '%2', '%3', '1.001', 0, '2020-03-02', 0, 0, "
                        "%4, %5, 1)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'), cpf, nascimento));
    }
    void dependente(int cod, int num, const QString& nome, const QString& nascimento, int parentesco, int salario,
                    int ir) {
        db.exec(QString("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeins, fdeirf, ativo) "
                        "values (1, %1, %2, '%3', '%4', %5, %6, %7, 1)")
                    .arg(cod)
                    .arg(num)
                    .arg(nome, nascimento)
                    .arg(parentesco)
                    .arg(salario)
                    .arg(ir));
    }
};

// The condition applies only to employees; the default filter lists the workers with dependants; the
// dependants of the worker under the cursor by kinship; the model with ages.
TEST_F(DependentesTest, ComDependentes) {
    auto f = formulario<Tfrelfde>();
    EXPECT_FALSE(f->barra.widget("opcao")->isEnabled()) << "TODOS";
    f->barra.setValue("selecao", "0");
    EXPECT_TRUE(f->barra.widget("opcao")->isEnabled());
    f->barra.setValue("selecao", "1");
    EXPECT_FALSE(f->barra.widget("opcao")->isEnabled());
    f->barra.setValue("selecao", "9");

    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"ANA"});
    EXPECT_EQ(coluna(f->dependentes, "fdenom"), (QStringList{"LIA", "JOAO"}));
    EXPECT_EQ(coluna(f->dependentes, "parente"), (QStringList{"Conjuge", "Filho(a)"}));

    f->imprimirselecionado->trigger();
    for (const QString& t : QStringList{"DEPENDENTES", "PRODUCAO", "ANA", "36", "15/06/1990", "529.982.247-25", "Dependente",
                          "C.p.f.", "JOAO", "20/12/2010", "15", "LIA", "Filho(a)", "Sim"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("16"))) << "JOAO is 15 until the 20th";
    EXPECT_FALSE(textos.contains(QString("SEM DEPENDENTES")));
    EXPECT_FALSE(textos.contains(QString("BRUNO")));

    // Only the children.
    entrar(f->barra.widget("tipodependente"));
    f->barra.setValue("tipodependente", "5");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->dependentes, "fdenom"), QStringList{"JOAO"});
}

// "TODOS OS FUNCIONÁRIOS": the workers without dependants as "SEM DEPENDENTES", no centre titles.
TEST_F(DependentesTest, TodosOsFuncionarios) {
    auto f = formulario<Tfrelfde>();
    f->barra.setValue("filtro", "1");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), (QStringList{"ANA", "BRUNO", "CARLA"}));
    f->imprimir->trigger();
    EXPECT_TRUE(textos.contains(QString("SEM DEPENDENTES")));
    EXPECT_TRUE(textos.contains(QString("BRUNO")));
    EXPECT_FALSE(textos.contains(QString("PRODUCAO")));
    EXPECT_FALSE(textos.contains(QString("ESCRITORIO")));

    // The model without ages.
    f->barra.setValue("idade", "0");
    entrar(f->RxDBGrid1);
    f->imprimir->trigger();
    EXPECT_TRUE(textos.contains(QString("SEM DEPENDENTES")));
    EXPECT_TRUE(textos.contains(QString("Parentesco")));
    EXPECT_FALSE(textos.contains(QString("C.p.f.")));
}

// Alimony: slot 1 always, the others only when named; a worker without a row has one empty line.
TEST_F(DependentesTest, PensaoDeAlimentos) {
    auto f = formulario<Tfrelfde>();
    f->barra.setValue("tipodependente", "11");
    ASSERT_TRUE(f->modopensao());
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"CARLA"});
    EXPECT_EQ(coluna(f->pensao, "funndp1"), (QStringList{"MARIA", "PEDRO"}));
    EXPECT_EQ(coluna(f->pensao, "funpen1"), (QStringList{"30,00", "10,00"}));
    EXPECT_EQ(coluna(f->pensao, "funbpe1"), (QStringList{"SAL. DO MÊS", "VERBAS DEFINIDAS"}));
    EXPECT_EQ(coluna(f->pensao, "funsit1"), (QStringList{"ATIVO", "INATIVO"}));
    f->imprimir->trigger();
    for (const QString& t : QStringList{"BENEFICIÁRIOS PENSÃO DE ALIMENTOS", "CARLA", "Beneficiário", "% Pensão", "MARIA", "PEDRO",
                          "30,00", "INSS - IRF", "S/DESCONTOS"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();

    entrar(f->barra.widget("filtro"));
    f->barra.setValue("filtro", "1");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->funcionarios.locate("funnom", {"BRUNO"}));
    ASSERT_EQ(f->pensao.recordCount(), 1);
    EXPECT_EQ(f->pensao.field("funndp1").asString(), "");
}

} // namespace
