// Raises from a spreadsheet on a real database: the three titled columns, the lines skipped, one commit
// per line, the import stopped by a bad key; and the raise sheet written for the user to fill in.
#include "controls/salary/salary_raise_import.h"

#include "frame/spreadsheet/spreadsheet_reader.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/payroll_builders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

SpreadsheetCell texto(int linha, int coluna, const QString& t) {
    SpreadsheetCell c;
    c.row = linha;
    c.column = coluna;
    c.text = t;
    return c;
}

SpreadsheetCell numero(int linha, int coluna, const QString& t) {
    SpreadsheetCell c = texto(linha, coluna, t);
    c.kind = SpreadsheetCell::Kind::Number;
    c.number = t.toDouble();
    return c;
}

// Five workers of company 21 whose salary is their code times 1000, so a changed entry in the list
// from salarios() stands out. PIS and registration differ, which lets a test look a worker up by
// either key. Worker 2 has a salary table and worker 4 has condition 90, which keep them from
// getting a raise; worker 5 has condition 82, the accepted side of that limit.
class SalaryRaiseImport : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        const struct {
            int cod;
            const char* pis;
            const char* mat;
            const char* sal;
            int funtab, funcon;
        } trabalhadores[] = {{1, "11111111111", "10", "1000", 0, 0},  {2, "22222222222", "20", "2000", 5, 0},
                             {3, "33333333333", "30", "3000", 0, 0},  {4, "44444444444", "40", "4000", 0, 90},
                             {5, "55555555555", "50", "5000", 0, 82}};
        for (const auto& t : trabalhadores) {
            // The worker row has to exist before the update below can fill in its registration,
            // table and condition. That update filters on funcod alone, which is enough because
            // the codes here do not repeat.
            Worker(21, t.cod).employer(3).pis(t.pis).salary(t.sal).insert(db);
            db.exec(QString("update fun set funmat='%1', funtab=%2, funcon=%3 where funcod=%4")
                        .arg(t.mat)
                        .arg(t.funtab)
                        .arg(t.funcon)
                        .arg(t.cod));
        }
    }
    // The flag chooses what the MATRICULA column is compared with: true for the PIS, false for the
    // registration in funmat. The name "ANA" ends up in tceope of the history row.
    ImportacaoAumento importacao(bool pis) const { return {21, QDate(2024, 3, 1), "ANA", pis}; }
    // The inner select sorts by code before LIST joins the values, so the position in the string
    // identifies the worker: the first entry is worker 1. The cast fixes two decimals, giving
    // "1000.00" whatever the scale of the column.
    QString salarios() {
        return db.scalar("select list (funsal, ' ') from (select cast (funsal as numeric (18,2)) as funsal "
                         "from fun order by funcod)");
    }
};

TEST_F(SalaryRaiseImport, TitlesAreFoundInAnyCaseAndWithBlanksAndMissingOnesAreToldInOrder) {
    const auto colunas = [](QStringList titulos) {
        // Puts the titles on row 0, one per column, so the index of a title in the list is the
        // column number expected back.
        QVector<SpreadsheetCell> c;
        for (int i = 0; i < titulos.size(); ++i)
            c << texto(0, i, titulos[i]);
        return colunasdoaumento(Spreadsheet::fromCells(c));
    };
    // " Matr icula " has blanks around and inside it and still counts as MATRICULA. NOVO appears
    // twice, at 2 and at 4, and the later one is kept.
    const ColunasAumento a = colunas({"nome", " Matr icula ", "novo", "MOTIVO", "Novo"});
    EXPECT_EQ(a.matricula, 1);
    EXPECT_EQ(a.novo, 4) << "the rightmost wins";
    EXPECT_EQ(a.motivo, 3);
    EXPECT_EQ(colunaausente(a), "");
    // A title must match as a whole: "NOVO SALARIO X" does not stand in for NOVO. With no titles,
    // three columns are missing but just the first, MATRICULA, is named.
    const struct {
        QStringList titulos;
        const char* mensagem;
    } casos[] = {
        {{"NOVO", "MOTIVO"}, "Obrigatório a Coluna da Matricula ou Pis dos Funcionários (MATRICULA)"},
        {{"MATRICULA", "NOVO SALARIO X", "MOTIVO"}, "Obrigatório a Coluna do Novo Salário (NOVO)"},
        {{"MATRICULA", "NOVO"}, "Obrigatório a Coluna do Motivo do Aumento (MOTIVO)"},
        {{}, "Obrigatório a Coluna da Matricula ou Pis dos Funcionários (MATRICULA)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(colunaausente(colunas(c.titulos)), QString::fromUtf8(c.mensagem)) << c.titulos.join(',').toStdString();
}

TEST_F(SalaryRaiseImport, OnlyLinesWithAWorkerWithoutTableADifferentSalaryAndAReasonApply) {
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "NOVO"), texto(0, 2, "MOTIVO"),
        texto(1, 0, "11111111111"), numero(1, 1, "1100.5"), texto(1, 2, "MERITO"),   // applies
        texto(2, 0, "0"), numero(2, 1, "9999"), texto(2, 2, "X"),                     // key 0
        texto(3, 0, "22222222222"), numero(3, 1, "2500"), texto(3, 2, "X"),           // salary table
        texto(4, 0, "33333333333"), texto(4, 1, "3.000,00"), texto(4, 2, "X"),        // equal salary
        texto(5, 0, "33333333333"), numero(5, 1, "3300"),                              // no reason
        texto(6, 0, "44444444444"), numero(6, 1, "4400"), texto(6, 2, "X"),           // condition 90
        texto(7, 0, "55555555555"), texto(7, 1, "5.500,00"), texto(7, 2, "ACORDO"),   // condition 82 applies
        texto(8, 0, "99999999999"), numero(8, 1, "1"), texto(8, 2, "X"),              // no such worker
    });
    QStringList andamento;
    // The result counts the raises applied, not the lines read: here the ones for workers 1 and 5.
    EXPECT_EQ(importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(true),
                               [&](const QString& s) { andamento << s; }),
              2);
    // Progress shows the sheet's own line number in five digits, so row 1 is 00002. Skipped lines
    // are told too: the last message is for row 8, whose worker does not exist.
    EXPECT_EQ(andamento.first(), "PROCESSANDO A LINHA 00002");
    EXPECT_EQ(andamento.last(), "PROCESSANDO A LINHA 00009");
    EXPECT_EQ(salarios(), "1100.50 2000.00 3000.00 4000.00 5500.00");
    // The history row keeps the old salary, the new one and the reason. A raise uses tcemot3 and
    // sets the third of the three option flags, hence 001; a cost-centre transfer uses tcemot1 and
    // 100.
    EXPECT_EQ(db.scalar("select list (tcecod||':'||tcesal1||':'||tcesal2||':'||tcemot3||':'||tceopc1||tceopc2||tceopc3"
                        "||':'||tceope, ' ') from (select * from tce order by tcecod)"),
              "1:1000.0000:1100.5000:MERITO:001:ANA 5:5000.0000:5500.0000:ACORDO:001:ANA");
    // funtat is set with the raise, so the three workers that were skipped must still be without
    // it.
    EXPECT_EQ(db.scalar("select count(*) from fun where funtat=1"), "2");
}

TEST_F(SalaryRaiseImport, ARegistrationKeyThatIsNoNumberStopsTheImportKeepingTheLinesBefore) {
    // The columns stand in another order than in the other sheets, so the import has to follow the
    // positions found by colunasdoaumento.
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MOTIVO"), texto(0, 1, "NOVO"), texto(0, 2, "MATRICULA"),
        texto(1, 0, "REAJUSTE"), numero(1, 1, "1200"), numero(1, 2, "10"),
        texto(2, 0, "REAJUSTE"), numero(2, 1, "3600"), texto(2, 2, "12A"),
        texto(3, 0, "REAJUSTE"), numero(3, 1, "3600"), numero(3, 2, "30"),
    });
    // The key "12A" on the second data line throws. The third data line is valid by itself, but it
    // is not reached.
    EXPECT_THROW(importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(false)), std::runtime_error);
    // Worker 1 keeps the 1200 from the line before the bad key, since that line was already
    // committed. Worker 3 stays at 3000 because reading stopped.
    EXPECT_EQ(salarios(), "1200.00 2000.00 3000.00 4000.00 5000.00");
}

// The new salary as the sheet holds it: a number cell is its number, a text cell is read as a person
// writes it ("1.500" is 1500,00, never 1,50), and a text that is no amount stops the import with its
// line and column, the lines before it kept.
TEST_F(SalaryRaiseImport, TheNewSalaryIsReadInBrazilianPortugueseAndABadOneIsToldWithItsLineAndColumn) {
    // In text the dot separates thousands and the comma decimals, so "1.500" is 1500.00 and
    // "1500,5" is 1500.50, while "1.5" fits neither use and is refused. The number cell gives
    // 1500.50 from its numeric value.
    const struct {
        SpreadsheetCell novo;
        const char* salario; // ANA's salary afterwards; nullptr: refused
    } casos[] = {
        {texto(1, 1, "1.500"), "1500.00"},     {texto(1, 1, "1.500,50"), "1500.50"},
        {numero(1, 1, "1500.5"), "1500.50"},   {texto(1, 1, "1500,5"), "1500.50"},
        {texto(1, 1, "1.5"), nullptr},         {texto(1, 1, "MIL"), nullptr},
    };
    for (const auto& c : casos) {
        // Three cases in a row end at 1500.50. Without going back to 1000, the second and third of
        // them would be skipped as equal salaries and pass without proving that the cell was
        // applied. The refused cases also compare against this 1000.
        db.exec("update fun set funsal=1000 where funcod=1");
        const Spreadsheet p = Spreadsheet::fromCells({
            texto(0, 0, "MATRICULA"), texto(0, 1, "NOVO"), texto(0, 2, "MOTIVO"),
            texto(1, 0, "11111111111"), c.novo, texto(1, 2, "MERITO"),
        });
        if (!c.salario) {
            try {
                importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(true));
                // Reached when the import accepts a salary it should refuse. The failure is
                // recorded with the cell's text and the remaining cases still run.
                ADD_FAILURE() << c.novo.text.toStdString();
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), "Novo Salário Inválido na Linha 2, Coluna B: " + c.novo.text);
            }
            // The first entry of the list is worker 1, whose salary must be untouched after a
            // refusal.
            EXPECT_EQ(salarios().section(' ', 0, 0), "1000.00");
            continue;
        }
        importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(true));
        EXPECT_EQ(salarios().section(' ', 0, 0), c.salario) << c.novo.text.toStdString();
    }
}

TEST_F(SalaryRaiseImport, ARegistrationIsFoundWithTheZerosTheRegistryPutsBeforeIt) {
    // The worker registry writes "000010"; the raise sheet carries the registration as the registry keeps
    // it, and a user may type 30 or 0030.
    db.exec("update fun set funmat='000010' where funcod=1");
    db.exec("update fun set funmat='0030' where funcod=3");
    // The first key is text with the same zeros as the registry. The second is a number cell,
    // which cannot carry zeros, and must still find "0030".
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "NOVO"), texto(0, 2, "MOTIVO"),
        texto(1, 0, "000010"), numero(1, 1, "1200"), texto(1, 2, "MERITO"),
        numero(2, 0, "30"), numero(2, 1, "3300"), texto(2, 2, "MERITO"),
    });
    EXPECT_EQ(importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(false)), 2);
    EXPECT_EQ(salarios(), "1200.00 2000.00 3300.00 4000.00 5000.00");
}

TEST_F(SalaryRaiseImport, ARegistrationKeptWithLeadingZerosIsFound) {
    db.exec("update fun set funmat='0010' where funcod=1");
    // Zeros are ignored on both sides: the number 10 finds "0010", and the typed text "0030" finds
    // worker 3, whose registration is plain "30".
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MOTIVO"), texto(0, 1, "NOVO"), texto(0, 2, "MATRICULA"),
        texto(1, 0, "REAJUSTE"), numero(1, 1, "1200"), numero(1, 2, "10"),
        texto(2, 0, "REAJUSTE"), numero(2, 1, "3300"), texto(2, 2, "0030"),
    });
    importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(false));
    EXPECT_EQ(salarios(), "1200.00 2000.00 3300.00 4000.00 5000.00");
}

TEST_F(SalaryRaiseImport, ASheetWithOnlyItsTitlesImportsNothing) {
    const Spreadsheet p = Spreadsheet::fromCells({texto(0, 0, "MATRICULA"), texto(0, 1, "NOVO"), texto(0, 2, "MOTIVO")});
    // Row 0 is taken as titles and never as data, so a sheet without further rows is a normal
    // empty import, not an error.
    EXPECT_EQ(importaraumentos(dm->zco, p, colunasdoaumento(p), importacao(true)), 0);
    EXPECT_EQ(db.scalar("select count(*) from tce"), "0");
}

TEST_F(SalaryRaiseImport, TheRaiseSheetCarriesTheColumnsFontFillsAndAmountFormat) {
    // The directory and whatever is in it are deleted when this object goes out of scope.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("aumento.xlsx");
    escreverplanilhaaumento(arquivo, {{"ANA", "11111111111", Money::fromCents(123456)}, {"BETO", "22222222222", Money::fromInt(2000)}},
                            "DISSIDIO");
    const Spreadsheet lida = readSpreadsheet(arquivo);
    // One title row and one row for each of the two workers.
    EXPECT_EQ(lida.rowCount(), 3);
    QStringList titulos;
    for (int c = 0; c < lida.columnCount(); ++c)
        titulos << lida.text(0, c);
    EXPECT_EQ(titulos, (QStringList{"FUNCIONÁRIOS", "MATRICULA", "ANTERIOR", "NOVO", "MOTIVO"}));
    EXPECT_EQ(lida.text(1, 0), "ANA");
    // 123456 cents is 1234.56; reading it back as an amount shows that the cents survive the trip
    // through the file.
    EXPECT_EQ(cellAmount(lida.cell(1, 2)), Money::fromCents(123456));
    // The NOVO cell is absent rather than zero, leaving it for the user to fill in.
    EXPECT_EQ(lida.cell(1, 3), nullptr);
    // The reason is given once to the writer and still appears on the second worker's row, so a
    // filled-in sheet has it ready where the import looks for it.
    EXPECT_EQ(lida.text(2, 4), "DISSIDIO");
    // The sheet read back through the import finds its own three columns.
    EXPECT_EQ(colunaausente(colunasdoaumento(lida)), "");

    // An xlsx file is a zip archive, and the formats are checked in its style part directly. This
    // needs the unzip program on the machine; -p sends the entry to standard output without
    // creating files.
    QProcess unzip;
    unzip.start("unzip", {"-p", arquivo, "xl/styles.xml"});
    // Also false when the program could not be started, so the test ends here instead of failing
    // on empty styles below.
    ASSERT_TRUE(unzip.waitForFinished());
    const QString estilos = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(estilos.contains("formatCode=\"#,##0.00_);(#,##0.00)\"")) << estilos.toStdString();
    EXPECT_TRUE(estilos.contains("Arial Narrow"));
    EXPECT_TRUE(estilos.contains("<sz val=\"10\"/>"));
    // Fill colours are written as alpha, red, green and blue, so the leading FF means opaque.
    for (const char* cor : {"FF80FFFF", "FFFFFFB0", "FFFFFFE1"})
        EXPECT_TRUE(estilos.contains(cor)) << cor;
}

} // namespace

namespace {

// On a full disk the raise sheet is not written at all: the sheet already there stays as it was and
// nothing is left beside it.
TEST(RaiseSheetFile, AFullDiskKeepsTheOldSheetAndLeavesNothingElse) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("aumento.xlsx");
    escreverplanilhaaumento(arquivo, {{"ANA", "11111111111", Money::fromInt(1000)}}, "ANTERIOR");
    QFile antes(arquivo);
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    // The old file is compared byte by byte later, which catches a partial overwrite that a reader
    // might still accept.
    const QByteArray anterior = antes.readAll();
    antes.close();
    QList<LinhaPlanilhaAumento> linhas;
    // Two thousand rows make the new sheet far larger than the one already there, so it cannot fit
    // by chance in the space the old one took.
    for (int i = 0; i < 2000; ++i)
        linhas.append({QString("TRABALHADOR %1").arg(i), QString::number(10000 + i), Money::fromInt(1500 + i)});
    QString erro;
    {
        // The enclosing block ends this object's life before the files are read back and compared.
        FullDisk cheio(4096);
        try {
            escreverplanilhaaumento(arquivo, linhas, "DISSIDIO");
        } catch (const std::runtime_error& e) {
            // If nothing is thrown, erro stays empty and the message check below fails, so a
            // silent success is caught as well.
            erro = QString::fromUtf8(e.what());
        }
    }
    EXPECT_TRUE(erro.startsWith("Não foi possível gravar")) << erro.toStdString();
    QFile depois(arquivo);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), anterior);
    // Hidden and system entries are listed too, because a leftover temporary file could have a
    // name starting with a dot and would otherwise go unseen.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"aumento.xlsx"});
    EXPECT_EQ(readSpreadsheet(arquivo).text(1, 4), "ANTERIOR");
}

} // namespace
