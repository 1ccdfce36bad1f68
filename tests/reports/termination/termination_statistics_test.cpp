/*
 * Exercises the simulated termination statistics at three levels: the lists that compute the
 * amounts, the spreadsheet written from them, and the form that drives both. The centre list is
 * opened first, its current row picks the cost centre, and gerar then fills funcionarios or
 * returns the messages that refuse the run. An empty message list means success, even when the
 * centre has no worker. The spreadsheet is read back both through the reader and as raw XML,
 * because colours and number formats are checked in the XML.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "reports/termination/termination_statistics_form.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

namespace {

// December 2026, plan 5 at level 2: ANA earns 3.000,00 in PRODUCAO since 01/03/2024, with no acquisition
// period left open.
class TerminationStatisticsTest : public ReportDatabaseTest {
protected:
    // The month is opened before anything is inserted, and the plan's centres are created before
    // the worker whose functa, 1.001, places her in PRODUCAO.
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        Worker(1, 1)
            .employer(1)
            .name("ANA")
            .salary("3000")
            .admitted(QDate(2024, 3, 1))
            .set("functa", "1.001")
            .insert(db);
    }
    // Leaves opcaodata and datainicial at their defaults, a combination gerar accepts. Tests that
    // need another option change the returned copy.
    OpcoesDaEstatistica dezdedezembro() {
        OpcoesDaEstatistica o;
        o.datarescisao = QDate(2026, 12, 10);
        o.avprevio = 30;
        return o;
    }
    // Built together with the fixture, before SetUp inserts any row, so each test opens the
    // centres itself.
    ListasDaEstatistica listas{tdm.zco};
};

TEST_F(TerminationStatisticsTest, OptionOneWithoutAStartDateIsRefusedBeforeAnyQuery) {
    OpcoesDaEstatistica o = dezdedezembro();
    o.opcaodata = 1;
    listas.abrircentros(5, 2);
    EXPECT_EQ(messagesOf(listas.gerar(1, QDate(2026, 12, 1), o)),
              QStringList{"Informe a Data Inicial Para Contagem"});
    // A closed dataset shows that the refusal came before the query; an empty but open one would
    // mean that the query had run.
    EXPECT_FALSE(listas.funcionarios.isOpen());
    // Only the start date changes between the two calls, so it alone turns the refusal into a
    // result.
    o.datainicial = QDate(2026, 1, 1);
    EXPECT_TRUE(listas.gerar(1, QDate(2026, 12, 1), o).isEmpty());
    EXPECT_TRUE(listas.funcionarios.isOpen());
}

// Dismissed on 10/12/2026 with 30 days of notice, to 09/01/2027:
//   salary 10 days of 3.000,00 / 30 = 1.000,00; notice 30 days = 3.000,00;
//   13th: every month of 2026 (12/12 = 3.000,00), the 9 days of January 2027 make no twelfth;
//   vacation: period from 01/03/2026 to 09/01/2027 = 10/12 of 3.000,00 = 2.500,00, plus one third
//   833,33 = 3.333,33.
TEST_F(TerminationStatisticsTest, TheSimulatedTerminationOfTheWorkerOfTheCentre) {
    listas.abrircentros(5, 2);
    ASSERT_EQ(listas.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    // gerar works on the centre of the current row, so the row has to be set before the call. Row
    // 1 is PRODUCAO, where ANA works.
    listas.centro.setRow(1);
    ASSERT_TRUE(listas.gerar(1, QDate(2026, 12, 1), dezdedezembro()).isEmpty());
    ASSERT_EQ(listas.funcionarios.recordCount(), 1);
    const Dataset& f = listas.funcionarios;
    EXPECT_EQ(f.field("vlr_sal").displayText(), "1.000,00");
    EXPECT_EQ(f.field("vlr_avp").displayText(), "3.000,00");
    EXPECT_EQ(f.field("vlr_dec").displayText(), "3.000,00");
    EXPECT_EQ(f.field("vlr_fer").displayText(), "3.333,33");
    // The same lists are generated again for row 0. ANA's row must disappear, and an empty centre
    // still returns no message.
    listas.centro.setRow(0);
    ASSERT_TRUE(listas.gerar(1, QDate(2026, 12, 1), dezdedezembro()).isEmpty());
    EXPECT_TRUE(listas.funcionarios.isEmpty()) << "ESCRITORIO has no worker";
}

// Extracts one member of the xlsx, which is a zip archive: unzip -p writes it to standard output.
// If nothing can be extracted the result is an empty string, and the checks on its content fail.
QString parte(const QString& arquivo, const QString& nome) {
    QProcess unzip;
    unzip.start("unzip", {"-p", arquivo, nome});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST_F(TerminationStatisticsTest, TheSpreadsheetHoldsTheTitlesAndTheAmountsAsNumbers) {
    // A second worker is needed to see the alternating colours: one title row and two workers give
    // the three rows expected below.
    Worker(1, 2)
        .employer(1)
        .name("BRUNO")
        .salary("1500")
        .admitted(QDate(2026, 6, 1))
        .set("functa", "1.001")
        .insert(db);
    listas.abrircentros(5, 2);
    listas.centro.setRow(1);
    ASSERT_TRUE(listas.gerar(1, QDate(2026, 12, 1), dezdedezembro()).isEmpty());
    ASSERT_EQ(listas.funcionarios.recordCount(), 2);
    const QString arquivo = pasta.filePath("estatistica.xlsx");
    gravarplanilhadeestatistica(listas.funcionarios, arquivo);
    const Spreadsheet s = readSpreadsheet(arquivo);
    ASSERT_EQ(s.rowCount(), 3);
    ASSERT_EQ(s.columnCount(), 15);
    QStringList titulos;
    for (int c = 0; c < 15; ++c)
        titulos << s.text(0, c);
    EXPECT_EQ(titulos,
              (QStringList{"Funcionários", "Admissão", "Salário", "Av. Prévio", "13º Salário", "Férias",
                           "Ad. Insalub.", "- Adt. Quinz.", "- 13º Antec.", "Liq. Rescisão", "Inss Patronal",
                           "Fgts", "Multa Fgts", "Total Encargos", "Custo Total"}));
    EXPECT_EQ(s.text(1, 0), "ANA");
    EXPECT_EQ(s.text(1, 1), "01/03/2024");
    // Columns 0 and 1 hold the name and the admission date; the amounts start at 2. The pointer is
    // tested first because an absent cell has nothing to dereference.
    for (int c = 2; c < 15; ++c)
        EXPECT_TRUE(s.cell(1, c) && s.cell(1, c)->isNumber()) << c;
    // Column 5 is Férias with the third included: 2.500,00 + 833,33 = 3.333,33, or 333333 cents.
    EXPECT_EQ(cellAmount(s.cell(1, 5)), Money::fromCents(333333));
    EXPECT_EQ(s.text(2, 0), "BRUNO");
    const QString estilos = parte(arquivo, "xl/styles.xml");
    // The file stores the format with a comma for thousands and a point for decimals, whatever the
    // separators shown on screen.
    EXPECT_TRUE(estilos.contains("formatCode=\"#,##0.00\"")) << estilos.toStdString();
    EXPECT_TRUE(estilos.contains("Calibri"));
    // Row 1 on the titles' cyan, row 2 (the first worker) on the paler yellow, row 3 on the light yellow:
    // the cells of each row carry the style whose fill is that colour.
    const QString folha = parte(arquivo, "xl/worksheets/sheet1.xml");
    // Reads the style index of a cell: for <c r="A2" s="4"> it returns 4. The closing quote in the
    // search keeps A1 from matching A10. The cell must exist and carry its own s attribute after
    // r.
    const auto estilodacelula = [&](const QString& ref) {
        const int i = folha.indexOf("<c r=\"" + ref + "\"");
        const int s0 = folha.indexOf("s=\"", i) + 3;
        return folha.mid(s0, folha.indexOf('"', s0) - s0).toInt();
    };
    const auto preenchimento = [&](int estilo) {
        // cellXfs' n-th xf names its fill; the fill lists its foreground colour.
        const int xfs = estilos.indexOf("<cellXfs");
        // Starting at cellXfs skips the xf records of cellStyleXfs, which come earlier. Indexes
        // count from zero, so style 0 takes one step and style 2 takes three.
        int p = xfs;
        for (int k = 0; k <= estilo; ++k)
            p = estilos.indexOf("<xf ", p + 1);
        const int f0 = estilos.indexOf("fillId=\"", p) + 8;
        const int fill = estilos.mid(f0, estilos.indexOf('"', f0) - f0).toInt();
        // Searching for "<fill>" with its bracket keeps the enclosing "<fills" from being counted
        // as the first fill.
        int q = estilos.indexOf("<fills");
        for (int k = 0; k <= fill; ++k)
            q = estilos.indexOf("<fill>", q + 1);
        // The eight digits are alpha, red, green and blue, so an opaque colour begins with FF.
        const int c0 = estilos.indexOf("rgb=\"", q) + 5;
        return estilos.mid(c0, 8);
    };
    EXPECT_EQ(preenchimento(estilodacelula("A1")), "FF80FFFF");
    EXPECT_EQ(preenchimento(estilodacelula("A2")), "FFFFFFE1");
    // C2 holds an amount, so its style may differ from A2's, but the fill has to be the same
    // across the row.
    EXPECT_EQ(preenchimento(estilodacelula("C2")), "FFFFFFE1");
    EXPECT_EQ(preenchimento(estilodacelula("A3")), "FFFFFFB0");
}

TEST_F(TerminationStatisticsTest, TheFormRefusesAndExportsOnlyAGeneratedResult) {
    Tfestresc form;
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.datarescisao->date(), QDate::currentDate());
    EXPECT_EQ(form.avprevio->text().trimmed(), "30");
    EXPECT_EQ(form.nivel->currentText(), "002") << "the deepest level";
    // Counts how often a file name is asked for. With nothing generated the export must stop at
    // the message, before the question.
    int escolhas = 0;
    form.escolherplanilha = [&] {
        ++escolhas;
        return pasta.filePath("r.xlsx");
    };
    QString aberto;
    form.abrirplanilha = [&](const QString& a) { aberto = a; };
    form.planilhaexcelClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Pressione [INSERT] Para Gerar a Estatística"});
    EXPECT_EQ(escolhas, 0);
    EXPECT_FALSE(QFile::exists(pasta.filePath("r.xlsx")));

    form.opcaodata->setCurrentIndex(1);
    // The form has lists of its own, apart from the fixture's, so the checks below read
    // form.listas.
    form.gerarestatisticaClick();
    EXPECT_EQ(mensagens.texts().back(), "Informe a Data Inicial Para Contagem");
    EXPECT_FALSE(form.listas.funcionarios.isOpen());

    form.opcaodata->setCurrentIndex(0);
    form.datarescisao->setDate(QDate(2026, 12, 10));
    // Entering the grids comes before setRow, since the row is chosen in the form's centre list.
    ASSERT_TRUE(form.entrarnasgrades());
    form.listas.centro.setRow(1);
    form.gerarestatisticaClick();
    ASSERT_EQ(form.listas.funcionarios.recordCount(), 1);
    form.planilhaexcelClick();
    EXPECT_EQ(aberto, pasta.filePath("r.xlsx"));
    EXPECT_EQ(readSpreadsheet(aberto).text(1, 0), "ANA");
    form.done(0);
}

TEST_F(TerminationStatisticsTest, TheMenuItemIsBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    // Zero stands for no establishment selected. The item still counts as handled, hence true, but
    // the user gets only the message.
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("estatisticorescisoes"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace
