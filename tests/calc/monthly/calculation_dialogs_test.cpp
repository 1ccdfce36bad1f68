/*
 * Drives three dialogs by setting their widgets and calling their click handlers directly: the
 * final month of the 13th salary, the switch of calculation kind and the registration range. The
 * dialogs take their context from shared state, so a test sets the current worker, user or kind
 * before it constructs one. Results are then read back from the tables dte and cal, from that
 * shared state, from the recorded messages or from the dialog's result.
 */
#include "calc/monthly/calculation_choices.h"
#include "calc/monthly/calculation_dialogs.h"
#include "frame/fields/entry_fields.h"
#include "tests/calc/calc_fixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Both listed workers get a 9003 item of kinds 1, 5 and 6, so a test can see the instalments go
// while the monthly payroll stays.
class CalculationDialogs : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().tipodecalculo = 5;
        cadastrar(trabalhador(1, "ANA"), 1);
        cadastrar(trabalhador(2, "BETO"), 2);
        abrirfuncionarios(dm2->funcionarios, 5, {}, 1, competencia);
        for (int cod : {1, 2})
            for (int esp : {1, 5, 6})
                db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, "
                                "'2025-06-01', %2, 9003, 100)")
                            .arg(cod)
                            .arg(esp));
    }
    // Nulls become 'nulo' because in SQL one null operand would make the whole concatenation null.
    QString dte(int cod) {
        return db.scalar(QString("select coalesce(cast(dtemfi as varchar(10)), 'nulo') || ' ' || "
                                 "coalesce(cast(dtempr as varchar(10)), 'nulo') from dte where dtecod=%1")
                             .arg(cod));
    }
};

// Without a row of the year the dialog shows 1 November; a new worker's row keeps the month chosen, and
// both instalments of the competence go.
TEST_F(CalculationDialogs, TheFinalMonthOfANewWorkerIsStored) {
    ASSERT_TRUE(posicionar(1));
    Tffinalpp f;
    EXPECT_EQ(f.mes->date(), QDate(2025, 11, 1));
    f.mes->setDate(QDate(2025, 10, 1));
    f.gravarselecionadoClick();
    EXPECT_EQ(erros(), "");
    // The month is stored as its last day: 01/10/2025 becomes 31/10/2025.
    EXPECT_EQ(dte(1), "2025-10-31 nulo");
    EXPECT_EQ(itenscomitados(1, 5), 0);
    EXPECT_EQ(itenscomitados(1, 6), 0);
    EXPECT_EQ(itenscomitados(1, 1), 1);
    EXPECT_EQ(itenscomitados(2, 5), 1); // the other worker keeps his
}

// The same month again changes nothing; another month updates the row and clears the instalments' data.
TEST_F(CalculationDialogs, TheSameFinalMonthAgainChangesNothing) {
    db.exec("insert into dte (dteemp, dtecod, dteano, dtemfi, dtempr, dtevpr) values (1, 1, 2025, '2025-10-31', "
            "'2025-06-01', 100)");
    ASSERT_TRUE(posicionar(1));
    {
        Tffinalpp f;
        EXPECT_EQ(f.mes->date(), QDate(2025, 10, 31));
        f.mes->setDate(QDate(2025, 10, 1));
        // Only the month counts in the comparison: the stored 31/10 and the chosen 01/10 are the
        // same, so the instalments stay.
        f.gravarselecionadoClick();
    }
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Nenhuma Alteração Efetuada"});
    EXPECT_EQ(itenscomitados(1, 5), 1);
    {
        Tffinalpp f;
        f.mes->setDate(QDate(2025, 12, 1));
        f.gravarselecionadoClick();
    }
    EXPECT_EQ(dte(1), "2025-12-31 nulo");
    EXPECT_EQ(itenscomitados(1, 5), 0);
}

// F4: every listed worker, even with the same month.
TEST_F(CalculationDialogs, TheFinalMonthForEveryWorker) {
    // Worker 1 already has the chosen month and worker 2 has no row, so the run meets both an
    // existing row and a new one.
    db.exec("insert into dte (dteemp, dtecod, dteano, dtemfi) values (1, 1, 2025, '2025-11-30')");
    Tffinalpp f;
    f.mes->setDate(QDate(2025, 11, 1));
    f.gravartodosClick();
    EXPECT_EQ(dte(1), "2025-11-30 nulo");
    EXPECT_EQ(dte(2), "2025-11-30 nulo");
    EXPECT_EQ(itenscomitados(1, 5) + itenscomitados(2, 5) + itenscomitados(1, 6) + itenscomitados(2, 6), 0);
}

// The user with id 1 switches freely; any other user only to a kind whose menu item he may use.
TEST_F(CalculationDialogs, TheKindSwitchFollowsThePermissions) {
    // The second argument is the zero-based row of the list, not the kind: row 1 gives kind 2 and
    // row 3 gives kind 6. The third is the current kind, returned when the switch is refused.
    EXPECT_EQ(trocartipodecalculo(1, 1, 5), 2);
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) values (3, 1, 'menuquinzenal', "
            "'N')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) values (3, 2, 'menusegunda', "
            "'S')");
    EXPECT_EQ(trocartipodecalculo(3, 1, 5), 5);
    EXPECT_EQ(trocartipodecalculo(3, 3, 5), 6);
    EXPECT_EQ(trocartipodecalculo(3, 0, 5), 5); // no row for "menumensal"

    atual().usuarioatual = 3;
    atual().tipodecalculo = 1;
    Tfselcalc f;
    EXPECT_EQ(f.lista->currentItem()->text(), "MENSAL");
    f.lista->setCurrentRow(3);
    f.prosseguirClick();
    EXPECT_EQ(atual().tipodecalculo, 6);
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(CalculationDialogs, TheRegistrationRangeNeedsBothNumbers) {
    Tffaixamat f;
    f.prosseguirClick();
    // A QDialog's result starts as Rejected, so this shows that the click did not accept it.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    f.inicial->setText("0001");
    f.prosseguirClick();
    // Each click reports only the first number missing, hence one message per click.
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Informe a Matricula Inicial Para Prosseguir", "Informe a Matricula Final Para Prosseguir"}));
    f.final_->setText("0009");
    f.prosseguirClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
