// The salary, position and cost-centre histories on a real database: establishment 1 on the two-level plan
// 5 ("1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO), the months of each worker in dme.
//
// ANA (PRODUCAO): 01/2026 1.500,00 AUXILIAR in 1.001; 02/2026 the same; 03/2026 1.650,00 ASSISTENTE in 1.002.
//   Salary history, newest first: 03/2026 from 1.500,00 to 1.650,00, 150 / 1.500 = 10,00 %;
//   01/2026 the start (previous 0, no percentage). Positions and centres, oldest first: 01/2026 and 03/2026.
// BRUNO (PRODUCAO): no month on file, so no history: not even his name prints.
// CARLA (ESCRITORIO): 02/2026 2.000,00 ANALISTA in 1.002, one line each.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/histories.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HistoricosTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        trabalhador(1, "ANA", "1.001");
        trabalhador(2, "BRUNO", "1.001");
        trabalhador(3, "CARLA", "1.002");
        mes(1, "2026-01-01", "1500", "AUXILIAR", "1.001");
        mes(1, "2026-02-01", "1500", "AUXILIAR", "1.001");
        mes(1, "2026-03-01", "1650", "ASSISTENTE", "1.002");
        mes(3, "2026-02-01", "2000", "ANALISTA", "1.002");
    }
    void trabalhador(int cod, const QString& nome, const QString& cta) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funftr, ativo) values (1, %1, 1, '%2', '%3', '%4', 0, '2020-03-02', 0, 0, 1)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'), cta));
    }
    void mes(int cod, const QString& mac, const QString& salario, const QString& cargo, const QString& cta) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funcao, functa, centro) "
                        "values (1, %1, '%2', %3, '%4', '%5', 'C%5')")
                    .arg(cod)
                    .arg(mac, salario, cargo, cta));
    }
    // The form with its lists open on the second level.
    template <class F> std::unique_ptr<F> aberto() {
        auto f = formulario<F>();
        entrar(f->RxDBGrid1);
        return f;
    }
};

TEST(Historicos, MesImpresso) {
    EXPECT_EQ(mesdohistorico(Historico::Salarial, "2026-03-01"), "03/2026");
    EXPECT_EQ(mesdohistorico(Historico::Centros, "2026-03-01"), "03/2026");
    EXPECT_EQ(mesdohistorico(Historico::Cargos, "2026-03-01"), "01/03/2026");
}

// The history follows the worker under the cursor, newest month first, amounts as ",0.00"; a worker
// without months leaves it empty; the period runs from the earliest month on file to the competence.
TEST_F(HistoricosTest, HistoricoSalarialAcompanhaOFuncionario) {
    auto f = aberto<Tfrelasa>();
    EXPECT_EQ(f->mesinicial, QDate(2026, 1, 1));
    EXPECT_EQ(f->mesfinal, QDate(2026, 12, 1));
    ASSERT_EQ(f->centro.field("pccnom").asString(), "ESCRITORIO");
    EXPECT_EQ(coluna(f->historico, "dme_sca"), QStringList{"2.000,00"});

    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f->funcionarios.field("funnom").asString(), "ANA");
    EXPECT_EQ(coluna(f->historico, "dme_mac"), (QStringList{"01/03/2026", "01/01/2026"}));
    EXPECT_EQ(coluna(f->historico, "asa_ant"), (QStringList{"1.500,00", "0,00"}));
    EXPECT_EQ(coluna(f->historico, "asa_pct"), (QStringList{"10,00", "0,00"}));
    EXPECT_EQ(coluna(f->historico, "fun_cao"), (QStringList{"ASSISTENTE", "AUXILIAR"}));

    ASSERT_TRUE(f->funcionarios.locate("funcod", {2}));
    EXPECT_TRUE(f->historico.isOpen());
    EXPECT_TRUE(f->historico.isEmpty());

    // Esc walks back from the history to the workers, the centres and the first option, which closes all.
    f->RxDBGrid3->setFocus();
    QTest::keyClick(f->RxDBGrid3, Qt::Key_Escape);
    EXPECT_EQ(f->focusWidget(), f->RxDBGrid2);
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(f->focusWidget(), f->RxDBGrid1);
    QTest::keyClick(f->RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(f->focusWidget(), f->barra.widget("selecao"));
    entrar(f->barra.widget("selecao"));
    EXPECT_FALSE(f->historico.isOpen());
}

// F10: every centre, the newest month first as "mm/yyyy"; BRUNO, without history, not even named.
// Alt+F10 on ANA: the header, her centre's title and her block only; the cursor is back on her.
TEST_F(HistoricosTest, ImpressaoDeTodosEDoFuncionario) {
    auto f = aberto<Tfrelasa>();
    f->imprimir->trigger();
    EXPECT_TRUE(textos.contains("EVOLUÇÃO SALARIAL"));
    EXPECT_TRUE(textos.contains("ESCRITORIO"));
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("CARLA"));
    EXPECT_FALSE(textos.contains("BRUNO"));
    for (const QString& t : QStringList{"Mês/Ano", "Anterior", "Pctl", "Atual", "Motivo", "1.650,00", "10,00", "ASSISTENTE"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    ASSERT_TRUE(textos.contains("03/2026"));
    EXPECT_LT(textos.indexOf("03/2026"), textos.indexOf("01/2026"));

    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f->imprimirfuncionario->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F10));
    EXPECT_EQ(f->imprimirfuncionario->text(), "IMPRIMIR FUNCIONARIO SELECIONADO");
    f->imprimirfuncionario->trigger();
    EXPECT_TRUE(textos.contains("EVOLUÇÃO SALARIAL"));
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("ANA"));
    EXPECT_FALSE(textos.contains("ESCRITORIO"));
    EXPECT_FALSE(textos.contains("CARLA"));
    EXPECT_EQ(f->centro.field("pccnom").asString(), "PRODUCAO");
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "ANA");

    // Ctrl+F10 on PRODUCAO: both its workers' blocks would print, but BRUNO has none.
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains("ANA"));
    EXPECT_FALSE(textos.contains("BRUNO"));
    EXPECT_FALSE(textos.contains("CARLA"));
}

// Positions print the whole date, centres "mm/yyyy", both oldest first; the main menu's copies stay
// disabled until a grid has the focus.
TEST_F(HistoricosTest, CargosECentros) {
    auto cargos = aberto<Tfrelcgo>();
    ASSERT_TRUE(cargos->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(cargos->historico, "car_nom"), (QStringList{"AUXILIAR", "ASSISTENTE"}));
    cargos->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains("EVOLUÇÃO DE CARGOS"));
    ASSERT_TRUE(textos.contains("01/01/2026"));
    EXPECT_LT(textos.indexOf("01/01/2026"), textos.indexOf("01/03/2026"));
    EXPECT_TRUE(textos.contains("Cargo"));

    auto centros = aberto<Tfrelcen>();
    ASSERT_EQ(centros->opcoesdisponiveis.size(), 5);
    EXPECT_EQ(centros->opcoesdisponiveis[3]->text(), "IMPRIMIR FUNCIONÁRIO SELECIONADO");
    ASSERT_TRUE(centros->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(centros->historico, "fun_cta"), (QStringList{"1.001", "1.002"}));
    centros->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains("TRANSFERÊNCIA CENTRO DE CUSTOS"));
    ASSERT_TRUE(textos.contains("01/2026"));
    EXPECT_LT(textos.indexOf("01/2026"), textos.indexOf("03/2026"));
    EXPECT_TRUE(textos.contains("C1.002"));
}

} // namespace
