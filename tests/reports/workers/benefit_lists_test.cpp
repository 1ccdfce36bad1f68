// The cost allowance and benefit lists on a real database, competence 12/2026, establishment 1 on plan 5.
//
// Cost allowance (funadc), employees (funtfu 0):
//   PRODUCAO: ANA 1.234,56 active; BRUNO 100,00 on leave (funcon 3); CARLA 0 (no allowance).
//   ESCRITORIO: DIEGO 50,00 on leave only.
//   "SOMENTE ATIVOS": both centres listed (DIEGO, on leave, still receives), PRODUCAO with ANA alone:
//   centre total 1.234,56, ESCRITORIO no lines, grand total 1.234,56.
//   "ATIVOS E AFASTADOS": PRODUCAO 1.234,56 + 100,00 = 1.334,56; ESCRITORIO 50,00; grand 1.384,56.
// Benefits in PRODUCAO: ANA health plan 200,00 and life insurance 15,00; BRUNO dental 40,00; CARLA no
//   benefit but 999,00 stored as a health-plan amount. "TODAS AS OPÇÕES": ANA and BRUNO print; CARLA is left
//   out and her 999,00 adds nothing: health 200,00, dental 40,00, life 15,00.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/benefit_lists.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

TEST(ListasDeBeneficios, Total) {
    EXPECT_EQ(totaldalista(Money::fromCents(123456)), "  1.234,56");
    EXPECT_EQ(totaldalista(Money()), "      0,00");
}

class ListasDeBeneficiosTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        trabalhador(1, "ANA", "1.001", 0, "1234.56", "funame=1, funvam=200, funsvg=1, funvsv=15");
        trabalhador(2, "BRUNO", "1.001", 3, "100", "funaod=1, funvao=40");
        trabalhador(3, "CARLA", "1.001", 0, "0", "funvam=999");
        trabalhador(4, "DIEGO", "1.002", 3, "50", "funame=0");
    }
    void trabalhador(int cod, const QString& nome, const QString& cta, int condicao, const QString& ajuda,
                     const QString& beneficios) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funftr, funadc, ativo) values (1, %1, 1, '%2', '%3', '%4', %5, '2020-03-02', 0, 0, %6, 1)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'), cta)
                    .arg(condicao)
                    .arg(ajuda));
        db.exec(QString("update fun set %1 where funcod=%2").arg(beneficios).arg(cod));
    }
};

TEST_F(ListasDeBeneficiosTest, AjudaDeCusto) {
    auto f = formulario<Tfreladc>();
    EXPECT_FALSE(f->imprimirselecionado->isVisible());
    EXPECT_FALSE(f->localizar->isEnabled());
    entrar(f->RxDBGrid1);
    EXPECT_EQ(coluna(f->centro, "pccnom"), (QStringList{"ESCRITORIO", "PRODUCAO"}));
    EXPECT_TRUE(f->funcionarios.isEmpty()) << "ESCRITORIO's only receiver is on leave";
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"ANA"});
    f->imprimir->trigger();
    EXPECT_EQ(paginas, 2) << "every centre on a page of its own, ESCRITORIO without lines";
    for (const QString& t : QStringList{"RELATÓRIO AJUDA DE CUSTO", "ESCRITORIO", "PRODUCAO", "ANA", "1.234,56", "Valor Ajuda",
                          "Total do Centro de Custos:   1.234,56", "Total Geral:   1.234,56"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();

    entrar(f->barra.widget("opcao"));
    f->barra.setValue("opcao", "1");
    entrar(f->RxDBGrid1);
    f->imprimir->trigger();
    for (const QString& t : QStringList{"BRUNO", "DIEGO", "Total do Centro de Custos:   1.334,56", "Total do Centro de Custos:      50,00",
                          "Total Geral:   1.384,56"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
}

TEST_F(ListasDeBeneficiosTest, Beneficios) {
    auto f = formulario<Tfrelasv>();
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), (QStringList{"ANA", "BRUNO", "CARLA"}));
    EXPECT_EQ(coluna(f->funcionarios, "funame"), (QStringList{"SIM", "NÃO", "NÃO"}));
    f->imprimirselecionado->trigger();
    for (const QString& t : QStringList{"ASSISTÊNCIA MÉDICA - ASSISTENCIA ODONTOLÓGICA - SEGURO DE VIDA", "ANA", "BRUNO",
                          "TOTALIZAÇÃO", "    200,00", "     40,00", "     15,00"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("CARLA")));
    EXPECT_FALSE(textos.contains(QString("  1.199,00"))) << "CARLA's amount is not in the totals";

    // A variant: the health plan alone lists only its holders and prints only its amount and total.
    entrar(f->barra.widget("opcaodesejada"));
    f->barra.setValue("opcaodesejada", "1");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"ANA"});
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains(QString("RELATÓRIO ASSISTÊNCIA MÉDICA")));
    EXPECT_TRUE(textos.contains(QString("    200,00")));
    EXPECT_FALSE(textos.contains(QString("15,00")));
    EXPECT_FALSE(textos.contains(QString("Ass. Odont.")));

    // Alt+F10: the worker under the cursor only.
    entrar(f->barra.widget("opcaodesejada"));
    f->barra.setValue("opcaodesejada", "0");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->funcionarios.locate("funnom", {"BRUNO"}));
    f->imprimirfuncionario->trigger();
    EXPECT_TRUE(textos.contains(QString("BRUNO")));
    EXPECT_FALSE(textos.contains(QString("ANA")));
    EXPECT_TRUE(textos.contains(QString("     40,00")));
}

} // namespace
