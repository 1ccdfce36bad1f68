// Probation expiry and positions by cost centre on a real database, competence 12/2026, plan 5.
//
// Probation (admission + days − 1; the second period follows the first whole):
//   ANA   02/02/2026, funex1 45, funex2 45: first 02/02 + 44 = 18/03/2026, second 02/02 + 89 = 02/05/2026.
//   BRUNO 02/02/2026, funex1 0 (90 days), funex2 30: first 02/02 + 89 = 02/05/2026, second 02/02 + 119 =
//         01/06/2026 (not 02/02 + 29 = 03/03/2026, which counted the default first period as 0).
//   CARLA 01/03/2026, funex1 0, funex2 0: first 01/03 + 89 = 29/05/2026, no second period.
//   DIEGO 01/03/2026 like CARLA but deleted (ativo 0): never listed.
// Positions in 12/2026 (dme), all in PRODUCAO: ANA and BRUNO AUXILIAR (1.500,00 and 1.700,00: count 0002,
// total 3.200,00), CARLA VENDEDOR 2.000,00.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/probation_and_positions.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

// The day of admission counts as the first day, hence the minus one: 02/02 with 45 days ends on
// 18/03. A first period of 0 stands for 90 days, also when the second is added to it (90 + 30 - 1
// = 119 days after 02/02), whereas a second period of 0 gives an invalid date.
TEST(Experiencia, Terminos) {
    EXPECT_EQ(terminodaexperiencia1(QDate(2026, 2, 2), 45), QDate(2026, 3, 18));
    EXPECT_EQ(terminodaexperiencia2(QDate(2026, 2, 2), 45, 45), QDate(2026, 5, 2));
    EXPECT_EQ(terminodaexperiencia1(QDate(2026, 3, 1), 0), QDate(2026, 5, 29));
    EXPECT_EQ(terminodaexperiencia2(QDate(2026, 2, 2), 0, 30), QDate(2026, 6, 1));
    EXPECT_FALSE(terminodaexperiencia2(QDate(2026, 2, 2), 45, 0).isValid());
}

// Fixture for both forms: the probation dates come from the worker rows in fun, the positions and
// salaries from the month rows in dme. DIEGO gets no month row.
class ExperienciaTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        trabalhador(1, "ANA", "2026-02-02", 45, 45, 1);
        trabalhador(2, "BRUNO", "2026-02-02", 0, 30, 1);
        trabalhador(3, "CARLA", "2026-03-01", 0, 0, 1);
        trabalhador(4, "DIEGO", "2026-03-01", 0, 0, 0);
        // The first pair is spelled out because the loop takes its element type from it; bare
        // braces alone would not compile.
        for (auto [cod, nome] : {std::pair{4, "AUXILIAR"}, {6, "VENDEDOR"}})
            db.exec(QString("insert into car (empreg, carcod, carnom) values (1, %1, '%2')").arg(cod).arg(nome));
        mes(1, "ANA", 4, "1500");
        mes(2, "BRUNO", 4, "1700");
        mes(3, "CARLA", 6, "2000");
    }
    // Puts the worker in centre 1.001, PRODUCAO. The arg calls fill the lowest markers left, so
    // their order must follow the numbering: the code, then three texts at once for %2 to %4, then
    // the numbers. Code 1 gives the registration 000001.
    void trabalhador(int cod, const QString& nome, const QString& admissao, int ex1, int ex2, int ativo) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funftr, funex1, funex2, ncausa, funcao, ativo) values (1, %1, 1, '%2', '%3', '1.001', 0, "
                        "'%4', 0, 0, %5, %6, 'NORMAL', 'AJUDANTE', %7)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'), admissao)
                    .arg(ex1)
                    .arg(ex2)
                    .arg(ativo));
    }
    // Writes the 12/2026 row. The admission is fixed at 02/02/2026 for everyone, so CARLA's
    // differs from the one in her fun row; keep this in mind before checking admissions in the
    // positions report.
    void mes(int cod, const QString& nome, int cargo, const QString& salario) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funmat, funadm, funcar, funsal, funcon, "
                        "funtfu, funafp, functa, ncausa) values (1, %1, '2026-12-01', '%2', '%3', '2026-02-02', %4, %5, "
                        "0, 0, 1, '1.001', 'NORMAL')")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'))
                    .arg(cargo)
                    .arg(salario));
    }
    // Enters the period field, sets both dates and enters the grid, which loads the lists for the
    // new period. The workers returned are those of PRODUCAO. "sem centro" keeps a missing centre
    // apart from a centre with no expiries, which gives an empty list.
    QStringList noperiodo(Tfrelexp& f, const QString& inicio, const QString& final) {
        entrar(f.barra.widget("inicio"));
        f.barra.setValue("inicio", inicio);
        f.barra.setValue("final", final);
        entrar(f.RxDBGrid1);
        if (!f.centro.locate("pccnom", {"PRODUCAO"})) return {"sem centro"};
        return coluna(f.funcionarios, "funnom");
    }
};

TEST_F(ExperienciaTest, Vencimentos) {
    auto f = formulario<Tfrelexp>(-1);
    // The period starts out as the whole month of the competence.
    EXPECT_EQ(f->barra.values().date("inicio"), QDate(2026, 12, 1));
    EXPECT_EQ(f->barra.values().date("final"), QDate(2026, 12, 31));
    EXPECT_EQ(f->barra.widget<QComboBox>("nivel")->currentIndex(), 1) << "the last level";
    EXPECT_FALSE(f->selecionarempresa->isEnabled());

    // Start and end are the same day, so both limits are inclusive.
    EXPECT_EQ(noperiodo(*f, "18/03/2026", "18/03/2026"), QStringList{"ANA"});
    EXPECT_EQ(noperiodo(*f, "01/03/2026", "03/03/2026"), QStringList{});
    EXPECT_EQ(noperiodo(*f, "01/06/2026", "01/06/2026"), QStringList{"BRUNO"});
    EXPECT_EQ(noperiodo(*f, "29/05/2026", "29/05/2026"), QStringList{"CARLA"});
    // In May ANA is listed for her second period (02/05), BRUNO for his first (02/05) and CARLA
    // for her first (29/05).
    EXPECT_EQ(noperiodo(*f, "01/05/2026", "31/05/2026"), (QStringList{"ANA", "BRUNO", "CARLA"}));
    // Both dates are shown even when just one lies in the period: ANA's 18/03 and BRUNO's 01/06
    // are outside May.
    EXPECT_EQ(coluna(f->funcionarios, "termino1"), (QStringList{"18/03/2026", "02/05/2026", "29/05/2026"}));
    EXPECT_EQ(coluna(f->funcionarios, "termino2"), (QStringList{"02/05/2026", "01/06/2026", ""}));

    f->imprimir->trigger();
    for (const QString& t : QStringList{"VENCIMENTO DE EXPERIÊNCIA ENTRE 01/05/2026 E 31/05/2026", "PRODUCAO",
                                        "FUNCIONÁRIO", "ADMISSÃO", "DIAS", "VENCIMENTO", "CONDIÇÃO", "90", "45",
                                        "30", "01/06/2026", "NORMAL"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_EQ(textos.count(QString("90")), 2) << "BRUNO's and CARLA's default first period";
    // Texts are compared whole, so the "90" printed above does not count as a "0".
    EXPECT_FALSE(textos.contains(QString("0"))) << "CARLA's second period prints blank";
    EXPECT_FALSE(textos.contains(QString("DIEGO")));

    // With option 1 the job takes the place of the condition. NORMAL was in the previous print, so
    // its absence also shows that textos holds the latest print alone.
    f->barra.setValue("opcaorelatorio", "1");
    f->imprimir->trigger();
    EXPECT_TRUE(textos.contains(QString("FUNÇÃO")));
    EXPECT_TRUE(textos.contains(QString("AJUDANTE")));
    EXPECT_FALSE(textos.contains(QString("NORMAL")));
}

TEST_F(ExperienciaTest, CargosPorCentro) {
    auto f = formulario<Tfrelcar>(-1);
    EXPECT_EQ(f->barra.widget<QComboBox>("nivel")->currentIndex(), 1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->cargos, "carnom"), (QStringList{"AUXILIAR", "VENDEDOR"}));
    EXPECT_EQ(f->RxDBGrid3->model()->rowCount(), 2) << "the grid shows the positions";
    // The workers follow the current position, AUXILIAR at first; moving to VENDEDOR below changes
    // the list without entering the grid again.
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), (QStringList{"ANA", "BRUNO"}));
    ASSERT_TRUE(f->cargos.locate("carnom", {"VENDEDOR"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"CARLA"});

    // "QUEBRAR POR CARGO" (the default): the second position on a page of its own.
    f->imprimir->trigger();
    EXPECT_EQ(paginas, 2);
    // AUXILIAR has two workers, 1.500,00 + 1.700,00 = 3.200,00. The totals are padded on the left
    // to ten characters, and the leading spaces are part of the text compared.
    for (const QString& t : QStringList{"FUNCIONÁRIOS POR CARGO", "PRODUCAO", "AUXILIAR", "VENDEDOR", "Funcionário",
                                        "Condição", "Salário", "Admissão", "ANA", "1.500,00", "QUANTIDADE: 0002",
                                        "  3.200,00", "QUANTIDADE: 0001", "  2.000,00"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_EQ(textos.count(QString("PRODUCAO")), 1) << "the centre's title once, over its first position";
    // Printing goes through both positions, so the one selected before it, VENDEDOR, must be
    // selected again afterwards.
    EXPECT_EQ(f->cargos.field("carnom").asString(), "VENDEDOR") << "the position found again";

    // The option is changed from its own field and the grid entered again, which reloads the
    // lists; the centre is therefore located anew before printing.
    entrar(f->barra.widget("saltopagina"));
    f->barra.setValue("saltopagina", "0");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    f->imprimir->trigger();
    EXPECT_EQ(paginas, 1);

    // "IMPRIMIR CARGO SELECIONADO": one centre, one position and its workers with their count and total.
    ASSERT_TRUE(f->cargos.locate("carnom", {"VENDEDOR"}));
    EXPECT_EQ(f->imprimirfuncionario->text(), "IMPRIMIR CARGO SELECIONADO");
    // Prints from the current centre and position, so the locate above decides what comes out:
    // CARLA alone, with a count of one.
    f->imprimirfuncionario->trigger();
    EXPECT_TRUE(textos.contains(QString("VENDEDOR")));
    EXPECT_TRUE(textos.contains(QString("CARLA")));
    EXPECT_TRUE(textos.contains(QString("QUANTIDADE: 0001")));
    EXPECT_FALSE(textos.contains(QString("AUXILIAR")));
    EXPECT_FALSE(textos.contains(QString("ANA")));
}

} // namespace
