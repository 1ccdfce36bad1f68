// The salary evolution by position and the courses report on a real database, competence 12/2026, employer
// 1 with establishment 1.
//
// Positions of employer 1: 4 AUXILIAR, 5 GERENTE (nobody holds it), 6 VENDEDOR.
// dme of establishment 1 (funcar, dmesca):
//   ANA   11/2026 AUXILIAR 1.500,00; 12/2026 AUXILIAR 1.650,00
//   BRUNO 11/2026 AUXILIAR 1.500,00
//   CARLA 12/2026 VENDEDOR 2.000,00
// Period 11/2026 to 12/2026:
//   AUXILIAR synthetic: 11/2026 1.500,00 "2 FUNCIONÁRIOS", 12/2026 1.650,00 "1 FUNCIONÁRIO";
//   analytic: 11/2026 1.500,00 ANA and BRUNO, 12/2026 1.650,00 ANA. Double click on 11/2026: ANA, BRUNO.
//   GERENTE: no month at all, so no title in the report.
// Courses of establishment 1: 10 "PRIMEIROS SOCORROS" taken by ANA (40 h, 10/05/2026) and CARLA (12,5 h,
// 20/06/2026); 11 "EXCEL" taken by nobody.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/position_evolution.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EvolucaoPorCargos, Periodo) {
    const QDate competencia(2026, 12, 1);
    struct Caso {
        QDate inicial, final;
        QString mensagem, campo;
    } casos[] = {
        {QDate(2026, 11, 1), QDate(2026, 11, 1), "", ""}, // start equal to the end
        {QDate(2025, 11, 1), QDate(2026, 12, 1), "", ""},
        {QDate(2027, 1, 1), QDate(2027, 1, 1), "Data Inicial Incorreta (Posterior ao Mês e Ano em Cálculo)",
         "mesinicial"},
        {QDate(2026, 10, 1), QDate(2027, 1, 1), "Data Final Incorreta (Posterior ao Mês e Ano em Cálculo)",
         "mesfinal"},
        {QDate(2026, 11, 1), QDate(2026, 10, 1), "Informe Corretamente o Período", "mesinicial"},
    };
    for (const Caso& c : casos) {
        const Refusals r = conferirperiododaevolucao(c.inicial, c.final, competencia);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(r.isEmpty()) << c.inicial.toString().toStdString();
        } else {
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].message, c.mensagem);
            EXPECT_EQ(r[0].field, c.campo);
        }
    }
}

class EvolucaoPorCargosTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        for (auto [cod, nome] : {std::pair{4, "AUXILIAR"}, {5, "GERENTE"}, {6, "VENDEDOR"}})
            db.exec(QString("insert into car (empreg, carcod, carnom) values (1, %1, '%2')").arg(cod).arg(nome));
        trabalhador(1, "ANA");
        trabalhador(2, "BRUNO");
        trabalhador(3, "CARLA");
        mes(1, "2026-11-01", 4, "1500", "ANA");
        mes(1, "2026-12-01", 4, "1650", "ANA");
        mes(2, "2026-11-01", 4, "1500", "BRUNO");
        mes(3, "2026-12-01", 6, "2000", "CARLA");
        db.exec("insert into crs (crsemp, crscod, crsdsc) values (1, 10, 'PRIMEIROS SOCORROS')");
        db.exec("insert into crs (crsemp, crscod, crsdsc) values (1, 11, 'EXCEL')");
        db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudco, fcucho) "
                "values (1, 1, '2026-05-01', 1, 10, '2026-05-10', 40)");
        db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudco, fcucho) "
                "values (1, 3, '2026-06-01', 2, 10, '2026-06-20', 12.5)");
    }
    void trabalhador(int cod, const QString& nome) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funftr, ativo) values (1, %1, 1, '%2', '%3', '1.001', 0, '2020-03-02', 0, 0, 1)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0')));
    }
    void mes(int cod, const QString& mac, int cargo, const QString& salario, const QString& nome) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funcar, dmesca, funnom, funcon, ativo) "
                        "values (1, %1, '%2', %3, %4, '%5', 0, 1)")
                    .arg(cod)
                    .arg(mac)
                    .arg(cargo)
                    .arg(salario, nome));
    }
};

// On show the period runs from 13 months before the competence to it; a period the competence does not
// hold is refused on entering the grid and nothing opens; entering an option closes the positions again.
TEST_F(EvolucaoPorCargosTest, PeriodoConferidoAoEntrarNaGrade) {
    auto f = formulario<Tfevocar>();
    EXPECT_EQ(f->barra.values().text("mesinicial"), "11/2025");
    EXPECT_EQ(f->barra.values().text("mesfinal"), "12/2026");
    for (QAction* a : f->opcoesdisponiveis)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    f->barra.setValue("mesinicial", "01/12/2026");
    f->barra.setValue("mesfinal", "01/11/2026");
    entrar(f->RXDBGrid1);
    EXPECT_TRUE(mensagens.saw("Informe Corretamente o Período"));
    EXPECT_FALSE(f->cargos.isOpen());

    mensagens.clear();
    f->barra.setValue("mesfinal", "01/01/2027");
    entrar(f->RXDBGrid1);
    EXPECT_EQ(mensagens.texts(), QStringList{"Data Final Incorreta (Posterior ao Mês e Ano em Cálculo)"});
    EXPECT_FALSE(f->cargos.isOpen());

    mensagens.clear();
    f->barra.setValue("mesinicial", "01/11/2026");
    f->barra.setValue("mesfinal", "01/12/2026");
    entrar(f->RXDBGrid1);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    ASSERT_TRUE(f->cargos.isOpen());
    EXPECT_EQ(coluna(f->cargos, "carnom"), (QStringList{"AUXILIAR", "GERENTE", "VENDEDOR"}));
    for (QAction* a : f->opcoesdisponiveis)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Analytic (the default): one row per worker, the months in order.
    EXPECT_EQ(coluna(f->evolucao, "dme_mac"), (QStringList{"11/2026", "11/2026", "12/2026"}));
    EXPECT_EQ(coluna(f->evolucao, "dme_sca"), (QStringList{"1.500,00", "1.500,00", "1.650,00"}));

    entrar(f->barra.widget("quebra"));
    EXPECT_FALSE(f->cargos.isOpen());
    EXPECT_FALSE(f->evolucao.isOpen());
    for (QAction* a : f->opcoesdisponiveis)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// Double click: the look-up opens only on a month with a salary; it lists who earned it.
TEST_F(EvolucaoPorCargosTest, PesquisaDoSalario) {
    auto f = formulario<Tfevocar>();
    f->barra.setValue("mesinicial", "01/10/2026");
    f->barra.setValue("opcaofuncionarios", "0");
    entrar(f->RXDBGrid1);
    ASSERT_TRUE(f->evolucao.isOpen());
    // 10/2026: nobody held AUXILIAR, a row without salary.
    EXPECT_EQ(coluna(f->evolucao, "dme_sca"), (QStringList{"", "1.500,00", "1.650,00"}));
    EXPECT_EQ(coluna(f->evolucao, "fun_nom"), (QStringList{"", "2 FUNCIONÁRIOS", "1 FUNCIONÁRIO"}));
    int aberturas = 0;
    f->abrirpesquisa = [&] { ++aberturas; };
    f->RxDBGrid2DblClick();
    EXPECT_EQ(aberturas, 0);
    f->evolucao.setRow(1);
    f->RxDBGrid2DblClick();
    EXPECT_EQ(aberturas, 1);

    Tfpesqevo pesquisa;
    pesquisa.show();
    EXPECT_EQ(coluna(pesquisa.salarios, "funnom"), (QStringList{"ANA", "BRUNO"}));
    EXPECT_EQ(coluna(pesquisa.salarios, "dmesca"), (QStringList{"1.500,00", "1.500,00"}));
}

// The synthetic layout prints salary and month, the analytic one adds the names; a position without months
// prints nothing; "IMPRIMIR CARGO SELECIONADO" only the current position; "QUEBRAR POR CARGO" a page each.
TEST_F(EvolucaoPorCargosTest, Impressao) {
    auto f = formulario<Tfevocar>();
    f->barra.setValue("mesinicial", "01/11/2026");
    entrar(f->RXDBGrid1);
    f->imprimir->trigger();
    for (const QString& t : QStringList{"EVOLUÇÃO SALARIAL POR CARGOS", "DEZEMBRO/2026", "AUXILIAR", "VENDEDOR", "Valor", "Mês/Ano",
                          "Funcionários", "ANA", "BRUNO", "CARLA", "1.500,00", "1.650,00", "2.000,00", "11/2026"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("GERENTE")));
    EXPECT_EQ(paginas, 1);

    f->barra.setValue("quebra", "1");
    f->imprimir->trigger();
    EXPECT_EQ(paginas, 2);

    f->barra.setValue("opcaofuncionarios", "0");
    entrar(f->RXDBGrid1);
    ASSERT_TRUE(f->cargos.locate("carnom", {"VENDEDOR"}));
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains(QString("VENDEDOR")));
    EXPECT_TRUE(textos.contains(QString("2.000,00")));
    EXPECT_FALSE(textos.contains(QString("1 FUNCIONÁRIO"))) << "the synthetic layout prints no names";
    EXPECT_FALSE(textos.contains(QString("AUXILIAR")));
    EXPECT_FALSE(textos.contains(QString("Funcionários")));
    EXPECT_EQ(f->imprimirselecionado->text(), "IMPRIMIR CARGO SELECIONADO");
    EXPECT_EQ(f->imprimirselecionado->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F10));
}

// The courses open with the form; a course's workers by name; the report prints a course only when it has
// workers, the current one alone with Ctrl+F10.
TEST_F(EvolucaoPorCargosTest, Cursos) {
    auto f = formulario<Tfevocrs>();
    ASSERT_TRUE(f->cursos.isOpen());
    EXPECT_EQ(coluna(f->cursos, "crsdsc"), (QStringList{"EXCEL", "PRIMEIROS SOCORROS"}));
    EXPECT_TRUE(f->funcionarios.isEmpty());
    ASSERT_TRUE(f->cursos.locate("crsdsc", {"PRIMEIROS SOCORROS"}));
    EXPECT_EQ(coluna(f->funcionarios, "fun_nom"), (QStringList{"ANA", "CARLA"}));
    EXPECT_EQ(coluna(f->funcionarios, "fcu_cho"), (QStringList{"40,00", "12,50"}));

    entrar(f->RXDBGrid1);
    for (QAction* a : f->opcoesdisponiveis)
        EXPECT_TRUE(a->isEnabled());
    f->imprimir->trigger();
    for (const QString& t : QStringList{"RELATÓRIO CURSOS E APERFEIÇOAMENTO", "PRIMEIROS SOCORROS", "Funcionários", "Conclusão",
                          "Carga", "ANA", "CARLA", "10/05/2026", "12,50"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("EXCEL")));

    ASSERT_TRUE(f->cursos.locate("crsdsc", {"EXCEL"}));
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains(QString("RELATÓRIO CURSOS E APERFEIÇOAMENTO")));
    EXPECT_FALSE(textos.contains(QString("PRIMEIROS SOCORROS")));
    EXPECT_FALSE(textos.contains(QString("ANA")));
}

} // namespace
