// The basic pay composition reports on a real database, competence 12/2026, establishment 1 on the plan 5.
//
// PRODUCAO (1.001): ANA, registry salary 2.100,00; her monthly payroll of 11/2026: item 1 2.000,00, item
// 5001 160,00. BRUNO: nothing calculated. ESCRITORIO (1.002): nobody.
// Calculated composition 11/2026 to 12/2026, synthetic, items 1 and 5001 chosen:
//   ANA: CAL_001 2.000,00, CAL_002 160,00, total 2.000 - 160 = 1.840,00 (a deduction subtracts), kind 1;
//   BRUNO: no value in the period, one line of kind 0 (registration and name only).
// Registry composition 12/2026: ANA's salary 2.100,00 and total 2.100,00 (no premium, no additional).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/pay_composition.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

// The proposal is the twelfth month counted from the start, held to the competence. From 03/2026
// it would be 02/2027, so 12/2026 is given; 01/2026 lands exactly on the limit.
TEST(ComposicaoBasica, MesFinalProposto) {
    const QDate competencia(2026, 12, 1);
    EXPECT_EQ(mesfinalproposto(QDate(2026, 3, 1), competencia), QDate(2026, 12, 1));
    EXPECT_EQ(mesfinalproposto(QDate(2026, 12, 1), competencia), QDate(2026, 12, 1));
    EXPECT_EQ(mesfinalproposto(QDate(2026, 1, 1), competencia), QDate(2026, 12, 1));
    // Twelve months before the competence: the month before it.
    EXPECT_EQ(mesfinalproposto(QDate(2025, 12, 1), competencia), QDate(2026, 11, 1));
    // Far enough back the competence plays no part: 01/2025 plus eleven months is 12/2025.
    EXPECT_EQ(mesfinalproposto(QDate(2025, 1, 1), competencia), QDate(2025, 12, 1));
}

// An empty text means the item is accepted. The codes sit on both sides of each edge: 8998 passes
// and 8999 does not, 9003 to 9005 pass between the refused 9002 and 9006.
TEST(ComposicaoBasica, VerbasAceitas) {
    for (int c : {1, 500, 8998, 9003, 9004, 9005})
        EXPECT_TRUE(recusadaverba(c).isEmpty()) << c;
    for (int c : {8999, 9000, 9002, 9006, 9011})
        EXPECT_EQ(recusadaverba(c), "Opção Disponível Para Verbas de Cálculo") << c;
}

// The grid has twelve columns whatever is chosen: the name at 0, the items' places from 1 to 10
// and the total at 11. Unused places keep an empty field and caption, so the total does not move.
TEST(ComposicaoBasica, ColunasDaGrade) {
    const QList<GridColumn> vazia = colunasdacomposicao({});
    ASSERT_EQ(vazia.size(), 12);
    EXPECT_EQ(vazia[0].field, "FUN_NOM");
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(vazia[n].field.isEmpty() && vazia[n].caption.isEmpty()) << n;
    EXPECT_EQ(vazia[11].field, "CAL_011");
    EXPECT_EQ(vazia[11].caption, "TOTAL");
    // The caption comes from the item's code, padded to four digits, but the field comes from its
    // position: 5001 is ninth in the list and reads CAL_009.
    const QList<GridColumn> nove = colunasdacomposicao({1, 2, 7, 8, 14, 15, 16, 17, 5001});
    EXPECT_EQ(nove[1].caption, "0001");
    EXPECT_EQ(nove[1].field, "CAL_001");
    EXPECT_EQ(nove[9].caption, "5001");
    EXPECT_EQ(nove[9].field, "CAL_009");
    EXPECT_TRUE(nove[10].field.isEmpty()) << "the tenth column is always empty";
}

// Both workers share a centre, one with calculated values and one without, so a single printed
// centre shows both kinds of line.
class ComposicaoBasicaTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        // The registry salary of 2100 differs from the 2000 calculated below, so an amount in the
        // output tells which of the two sources it came from.
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funftr, "
                "funsal, ativo) values (1, 1, 1, 'ANA', '000001', '1.001', 0, '2020-03-02', 0, 0, 2100, 1)");
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funftr, "
                "funsal, ativo) values (1, 2, 1, 'BRUNO', '000002', '1.001', 0, '2020-03-02', 0, 0, 1800, 1)");
        // The rows are dated 11/2026, the first month of the period Calculada asks for, so they
        // also show that the start month is included.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 1, 2000)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 5001, 160)");
    }
};

TEST_F(ComposicaoBasicaTest, Cadastro) {
    auto f = formulario<Tfbasico>();
    // Entering the first grid opens the lists, so it has to come before the locate calls. The
    // centre is located before the worker because the worker list follows the centre under the
    // cursor.
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->funcionarios.locate("fun_nom", {"ANA"}));
    EXPECT_EQ(f->funcionarios.field("fun_sal").displayText(), "2.100,00");
    EXPECT_EQ(f->funcionarios.field("fun_vto").displayText(), "2.100,00");
    f->imprimir->trigger();
    for (const QString& t : QStringList{"Composição Básica do Salário", "PRODUCAO", "Centro de Custos/Funcionário", "Insal/Peric",
                          "ANA", "2.100,00", "02/03/2020"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("ESCRITORIO"))) << "a centre without workers prints no title";
    // The print goes through the centres and their workers, yet the cursor must be back on the
    // worker selected before it.
    EXPECT_EQ(f->funcionarios.field("fun_nom").asString(), "ANA");
}

// Items: a refused code, a cancelled description and an item already chosen write nothing; a tenth is
// refused; each change rebuilds the worker grid's columns.
TEST_F(ComposicaoBasicaTest, VerbasEscolhidas) {
    // The two dialogs are replaced by functions that read escolhida and descricao by reference, so
    // setting these variables before inserirClick decides what the user picks and types. An empty
    // descricao stands for a cancelled dialog.
    auto f = formulario<Tfrelrba>();
    std::pair<int, QString> escolhida;
    std::optional<QString> descricao;
    f->escolherverba = [&]() -> std::optional<std::pair<int, QString>> { return escolhida; };
    f->descricaoreduzida = [&](const QString& inicial) {
        // The description proposed is the first 11 characters of the item's name: "SALARIO MENSAL
        // DO MES" gives "SALARIO MEN".
        EXPECT_EQ(inicial, escolhida.second.left(11));
        return descricao;
    };
    escolhida = {9001, "LIQUIDO"};
    f->inserirClick();
    EXPECT_TRUE(mensagens.saw("Opção Disponível Para Verbas de Cálculo"));
    EXPECT_TRUE(f->rba.isEmpty());

    escolhida = {1, "SALARIO MENSAL DO MES"};
    descricao.reset();
    f->inserirClick();
    EXPECT_TRUE(f->rba.isEmpty()) << "cancelled";

    // Typed in small letters, stored in capitals.
    descricao = "salario";
    f->inserirClick();
    ASSERT_EQ(f->rba.recordCount(), 1);
    EXPECT_EQ(f->rba.field("rbadsc").asString(), "SALARIO");
    EXPECT_EQ(f->rba.field("rbanom").asString(), "SALARIO MENSAL DO MES");
    descricao = "OUTRA";
    f->inserirClick();
    ASSERT_EQ(f->rba.recordCount(), 1);
    EXPECT_EQ(f->rba.field("rbadsc").asString(), "SALARIO") << "an item chosen keeps its first description";
    EXPECT_TRUE(f->centro.isOpen()) << "the centres are open again after an insert";
    EXPECT_EQ(f->RxDBGrid2->datasetModel()->columns()[1].caption, "0001");

    // The key holds in the database too.
    EXPECT_THROW(db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 1, 'X', 'X')"), std::exception);

    // With item 1 already there, these eight bring the list to nine, the most it takes.
    for (int c = 2; c <= 9; ++c) {
        escolhida = {c, "VERBA " + QString::number(c)};
        descricao = "V" + QString::number(c);
        f->inserirClick();
    }
    ASSERT_EQ(f->rba.recordCount(), 9);
    // The refusal of 9001 is still recorded; without clearing it the comparison with a list of one
    // message would fail.
    mensagens.clear();
    escolhida = {10, "DECIMA"};
    f->inserirClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Quantidade Máxima (9) Atingida"});
    EXPECT_EQ(f->rba.recordCount(), 9);
    const QList<GridColumn> colunas = f->RxDBGrid2->datasetModel()->columns();
    // Nine items fill places 1 to 9, and the tenth stays blank after the refused insert.
    EXPECT_EQ(colunas[9].caption, "0009");
    EXPECT_TRUE(colunas[10].caption.isEmpty());

    // excluirClick removes the row under the cursor, so the item is located first.
    ASSERT_TRUE(f->rba.locate("rbapro", {5}));
    f->excluirClick();
    EXPECT_EQ(f->rba.recordCount(), 8);
    EXPECT_FALSE(f->rba.locate("rbapro", {5}));
}

// With no item chosen only the total shows; a row of kind 0 prints registration and name only; the end
// month proposed on entering it.
TEST_F(ComposicaoBasicaTest, Calculada) {
    auto f = formulario<Tfrelrba>();
    // Entering the end month fills it from the start month: 03/2026 is held to the competence,
    // while 01/2025 gives a full twelve months.
    f->barra.setValue("mesinformado", "01/03/2026");
    entrar(f->barra.widget("mesfinal"));
    EXPECT_EQ(f->barra.values().text("mesfinal"), "12/2026");
    f->barra.setValue("mesinformado", "01/01/2025");
    entrar(f->barra.widget("mesfinal"));
    EXPECT_EQ(f->barra.values().text("mesfinal"), "12/2025");

    // Both months are set without entering the end month again, which would put a proposal in
    // place of the value wanted.
    f->barra.setValue("mesinformado", "01/11/2026");
    f->barra.setValue("mesfinal", "01/12/2026");
    f->barra.setValue("opcaoimpressao", "1");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    f->imprimirselecionado->trigger();
    // A refusal would leave textos without the report, so the messages are checked first and shown
    // if there are any.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
    EXPECT_TRUE(textos.contains(QString("COMPOSIÇÃO BÁSICA DO SALÁRIO  (11/2026 A 12/2026)")));
    EXPECT_TRUE(textos.contains(QString("TOTAL")));
    EXPECT_TRUE(textos.contains(QString("0,00"))) << "ANA's total in no item";
    // The 2.000,00 is on file for this period, but with no item chosen it must neither print nor
    // count in the total.
    EXPECT_FALSE(textos.contains(QString("2.000,00")));
    EXPECT_TRUE(textos.contains(QString("000002")));
    EXPECT_TRUE(textos.contains(QString("BRUNO")));

    // These rows go straight to the database, past the form, so the form does not know them until
    // empresamudada reads the items again.
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 5001, 'INSS', 'INSS')");
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 1, 'SALARIO', 'SALARIO')");
    f->empresamudada(); // reads the items again
    // The period is set again so that the result does not depend on what empresamudada leaves in
    // these fields.
    f->barra.setValue("mesinformado", "01/11/2026");
    f->barra.setValue("mesfinal", "01/12/2026");
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    // The grid is entered again so that the lists are built with the two items; the totals read
    // below depend on it.
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->funcionarios.locate("fun_nom", {"ANA"}));
    // The total is read from cal_011 although only two items are chosen, because its column is
    // fixed.
    EXPECT_EQ(f->funcionarios.field("cal_011").displayText(), "1.840,00");
    f->imprimirselecionado->trigger();
    for (const QString& t : QStringList{"SALARIO", "INSS", "TOTAL", "2.000,00", "160,00", "1.840,00", "CATEG: MENSALISTA", "ADM: 02/03/2020"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    // BRUNO (kind 0): his name, but no description, value or category of his own.
    EXPECT_EQ(textos.count(QString("SALARIO")), 1);
    // count matches whole texts, so exactly one means that ANA's line has the category and BRUNO's
    // does not.
    EXPECT_EQ(textos.count(QString("CATEG: MENSALISTA")), 1);
    EXPECT_EQ(f->funcionarios.field("fun_nom").asString(), "ANA");
}

} // namespace
