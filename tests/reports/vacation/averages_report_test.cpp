#include "calc/monthly/calculation_form.h"
#include "frame/app/module_access.h"
#include "frame/data/data_grid.h"
#include "frame/users/form_look.h"
#include "reports/reports_menu.h"
#include "reports/vacation/averages_report.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/report_pdf.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>

namespace {

class AveragesReport : public CalcTest {
protected:
    // An average of the 13th salary (funesp 2) written by the monthly payroll (calesp 1) of June 2025.
    void media(int cod, const char* item, const char* total) {
        db.exec(QString("insert into med (funemp, funcod, iniper, funmac, funesp, calesp, funseq, pronom, calmac, "
                        "calmed, caltot) values (1, %1, '2025-01-01', '2025-06-01', 2, 1, 1, '%2', '2025-03-01', "
                        "'MEDIA', %3)")
                    .arg(cod)
                    .arg(item, total));
    }
};

TEST(AveragesKind, FollowsTheKindAndTheMonth) {
    EXPECT_EQ(especiedamedia(1, QDate(2025, 6, 1)), 2);
    EXPECT_EQ(especiedamedia(5, QDate(2025, 6, 1)), 2);
    EXPECT_EQ(especiedamedia(6, QDate(2025, 6, 1)), 2);
    EXPECT_EQ(especiedamedia(2, QDate(2025, 6, 1)), 1);
    EXPECT_EQ(especiedamedia(1, QDate(2025, 12, 1)), 2);
    EXPECT_EQ(especiedamedia(5, QDate(2025, 12, 1)), 1);
    EXPECT_EQ(especiedamedia(6, QDate(2025, 12, 1)), 2);
    EXPECT_EQ(mesdasmedias(QDate(2025, 6, 1)), "JUNHO/2025");
}

// Every listed worker with averages gets a page of his own; a worker without any is skipped.
TEST_F(AveragesReport, EveryWorkerWithAveragesGetsAPage) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BETO"), 2);
    cadastrar(trabalhador(3, "CAIO"), 3);
    media(1, "HORAS EXTRAS 50%", "321.50");
    media(3, "ADIC. NOTURNO", "88.10");
    abrirlista(1);
    mediastodos = true;
    Tffrtmed layout;
    layout.mesextenso = mesdasmedias(competencia);
    const QStringList paginas = pdfPages(layout);
    mediastodos = false;
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("ANA"));
    EXPECT_TRUE(paginas[0].contains("HORAS EXTRAS 50%"));
    EXPECT_TRUE(paginas[0].contains("321,50"));
    EXPECT_TRUE(paginas[0].contains("COMPOSIÇÃO DE MÉDIAS"));
    EXPECT_TRUE(paginas[0].contains("JUNHO/2025"));
    EXPECT_FALSE(paginas[0].contains("BETO"));
    EXPECT_TRUE(paginas[1].contains("CAIO"));
    EXPECT_TRUE(paginas[1].contains("ADIC. NOTURNO"));
}

// Ctrl+M of the calculation form opens the composition on the selected worker's averages (kind 1 outside
// December: funesp 1).
TEST_F(AveragesReport, TheCalculationFormOpensTheSelectedWorkersComposition) {
    registrarrelatorios();
    cadastrar(trabalhador(1, "ANA"), 1);
    db.exec("insert into med (funemp, funcod, iniper, funmac, funesp, calesp, funseq, pronom, caltot) values "
            "(1, 1, '2025-01-01', '2025-06-01', 1, 1, 1, 'COMISSOES', 10)");
    db.exec("insert into med (funemp, funcod, iniper, funmac, funesp, calesp, funseq, pronom, caltot) values "
            "(1, 1, '2025-01-01', '2025-06-01', 1, 3, 2, 'FERIAS', 10)");
    Tfcalculo f;
    f.show();
    ASSERT_TRUE(f.comando("mediasselecionado")->isEnabled());
    int linhas = -1;
    QString legenda;
    ModalDriver composicao([&](QWidget* w) {
        legenda = w->windowTitle();
        linhas = dm2->medias.recordCount();
        static_cast<QDialog*>(w)->reject();
    });
    f.mediasClick(false);
    EXPECT_TRUE(composicao.acted());
    EXPECT_EQ(legenda, "  COMPOSIÇÃO DE MÉDIAS");
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(dm2->medias.isOpen());
    Tfcalculo::imprimirmedias = nullptr;
}

// The composition shows its titles and a month whole: "Mês/Ano" holds a date such as 01/04/2025 and no
// title ("Tipo da Média", "Valor Anterior", "Vlr Atual/Média" ...) is cut by its column.
TEST_F(AveragesReport, TheCompositionShowsItsTitlesAndMonthsWhole) {
    substituirFontesDasJanelas();
    Tfcompmed f;
    f.show();
    auto* grade = f.findChild<DataGrid*>("grade");
    ASSERT_NE(grade, nullptr);
    QFont negrito = grade->horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics titulo(negrito), celula(grade->font());
    const int margens = 8; // the cell's margins, as the date columns of the lists leave them
    const int colunas = grade->model()->columnCount();
    ASSERT_EQ(colunas, 9);
    for (int c = 0; c < colunas; ++c) {
        const QString legenda = grade->model()->headerData(c, Qt::Horizontal).toString();
        SCOPED_TRACE(legenda.toStdString());
        EXPECT_LE(titulo.horizontalAdvance(legenda) + margens, grade->horizontalHeader()->sectionSize(c));
    }
    EXPECT_LE(celula.horizontalAdvance("01/04/2025") + margens, grade->horizontalHeader()->sectionSize(1));
    EXPECT_GE(f.width(), grade->columnsWidth());
}

} // namespace
