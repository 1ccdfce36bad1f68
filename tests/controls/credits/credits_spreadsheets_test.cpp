// The other credits spreadsheets: the titled columns, the import into ocr line by line, the sheet built
// for the user to fill in, and the import form offscreen.
#include "controls/credits/credits_spreadsheet_forms.h"
#include "controls/credits/credits_spreadsheets.h"

#include "frame/fields/entry_fields.h"
#include "frame/data/dataset.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

namespace {

// Rows and columns count from zero, so row 0 is the title line and row 1 is the line the import
// reports as 00002. Only the text is filled in, so amounts go in as the user would write them,
// such as "150,5".
SpreadsheetCell texto(int linha, int coluna, const QString& t) {
    SpreadsheetCell c;
    c.row = linha;
    c.column = coluna;
    c.text = t;
    return c;
}

// Gives each test four workers whose PIS, registration and CPF all differ, so a search by the
// wrong identifier finds nobody instead of passing by chance. Workers 1 and 2 can receive credits,
// worker 3 carries the dismissed condition 99, and worker 4 is inactive although its condition is
// 0; this lets the two exclusions be checked apart.
class CreditsSpreadsheets : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        const struct {
            int cod;
            const char* pis;
            const char* mat;
            const char* cpf;
            int funcon, ativo;
        } trabalhadores[] = {{1, "11111111111", "10", "12345678901", 0, 1},
                             {2, "22222222222", "20", "22233344455", 0, 1},
                             {3, "33333333333", "30", "33344455566", 99, 1},
                             {4, "44444444444", "40", "44455566677", 0, 0}};
        for (const auto& t : trabalhadores) {
            Worker(21, t.cod).employer(3).name(QString("T%1").arg(t.cod)).admitted(QDate(2020, 1, 6)).pis(t.pis)
                .cpf(t.cpf).active(t.ativo == 1).insert(db);
            // The row must already exist, as these columns are set by an update on funcod alone.
            // The account 1.01 is what ties the workers to the centre that the sheet form's test
            // inserts.
            db.exec(QString("update fun set funmat='%1', funcon=%2, functa='1.01' where funcod=%3")
                        .arg(t.mat).arg(t.funcon).arg(t.cod));
        }
    }
    // Returns the month's credits as "code=amount" pairs, for example "1=150.5000 2=77.0000". The
    // inner select sorts by worker so that the joined text is stable, and coalesce turns the null
    // that list gives for no rows into an empty string. A worker with two rows would appear twice,
    // so duplicates show up too.
    QString creditos() {
        return db.scalar("select coalesce(list(ocrcod||'='||ocrval, ' '), '') from "
                         "(select * from ocr where ocrmac='2024-03-01' order by ocrcod)");
    }
    // The month must stay the one creditos() filters on, otherwise written rows would not be seen.
    // Dismissed workers are left out unless a test asks for them.
    ImportacaoOutrosCreditos importacao(IdentificadorCredito id, bool demitidos = false) {
        return {21, QDate(2024, 3, 1), id, demitidos};
    }
};

TEST_F(CreditsSpreadsheets, TitlesCountInUpperCaseWithoutBlanksAndEachMissingOneIsTold) {
    // Columns 2 and 3 both reduce to VALOR, one with a blank before it and one with blanks between
    // its letters, which sets up the duplicate title checked below.
    const Spreadsheet p = Spreadsheet::fromCells({texto(0, 0, "Nome"), texto(0, 1, "Matricula "), texto(0, 2, " valor"),
                                                  texto(0, 3, "V A L O R")});
    const ColunasOutrosCreditos c = colunasoutroscreditos(p);
    EXPECT_EQ(c.matricula, 1);
    EXPECT_EQ(c.valor, 3); // the later column wins
    EXPECT_TRUE(colunasausentesoutroscreditos(c).isEmpty());
    // MATRICULA sits in column 0 here, so this also shows that index 0 counts as found and is not
    // taken for a missing column.
    EXPECT_EQ(colunasausentesoutroscreditos(colunasoutroscreditos(Spreadsheet::fromCells({texto(0, 0, "MATRICULA")}))),
              QStringList{"Obrigatório a Coluna do Valor de Outros Créditos (VALOR)"});
    EXPECT_EQ(colunasausentesoutroscreditos({}),
              (QStringList{"Obrigatório a Coluna da Matricula ou Pis dos Funcionários (MATRICULA)",
                           "Obrigatório a Coluna do Valor de Outros Créditos (VALOR)"}));
}

TEST_F(CreditsSpreadsheets, PositiveAmountsAreWrittenAndTheRestLeftAlone) {
    // Worker 2 starts with a credit that both the zero amount and the negative amount further down
    // must leave untouched.
    db.exec("insert into ocr (ocremp, ocrcod, ocrmac, ocrval) values (21, 2, '2024-03-01', 77)");
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "VALOR"),
        texto(1, 0, "11111111111"), texto(1, 1, "150,5"),
        texto(2, 0, "22222222222"), texto(2, 1, "0,00"), // nothing written: 77 stays
        texto(3, 0, "0"), texto(3, 1, "10"),             // skipped
        texto(4, 0, ""), texto(4, 1, "10"),              // skipped
        texto(5, 0, "33333333333"), texto(5, 1, "10"),   // dismissed: not found
        texto(6, 0, "44444444444"), texto(6, 1, "10"),   // inactive row: never found
        texto(7, 0, "22222222222"), texto(7, 1, "-10"),
    });
    QStringList andamento;
    const int n = importaroutroscreditos(tdm.zco, p, colunasoutroscreditos(p), importacao(IdentificadorCredito::Pis),
                                         [&](const QString& t) { andamento << t; });
    // The result counts the lines written, not the lines read: of seven, only worker 1's 150,5
    // qualifies.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(creditos(), "1=150.5000 2=77.0000");
    // Progress is told for every data line, the skipped and unmatched ones included.
    ASSERT_EQ(andamento.size(), 7);
    EXPECT_EQ(andamento.first(), "PROCESSANDO A LINHA 00002");
    // Considering the dismissed finds condition 99, never the inactive row.
    importaroutroscreditos(tdm.zco, p, colunasoutroscreditos(p), importacao(IdentificadorCredito::Pis, true));
    // Worker 1 was imported a second time and still has a single 150.5000, so a repeated import
    // replaces the credit and neither adds to it nor duplicates it.
    EXPECT_EQ(creditos(), "1=150.5000 2=77.0000 3=10.0000");
}

TEST_F(CreditsSpreadsheets, ARegistrationThatIsNoNumberStopsTheImportAfterTheLinesBefore) {
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "VALOR"),
        texto(1, 0, "10"), texto(1, 1, "25"),
        texto(2, 0, "12A"), texto(2, 1, "30"),
        texto(3, 0, "20"), texto(3, 1, "35"),
    });
    EXPECT_THROW(importaroutroscreditos(tdm.zco, p, colunasoutroscreditos(p), importacao(IdentificadorCredito::Matricula)),
                 std::runtime_error);
    // The line before the bad one stays written, and worker 20 on the line after it is never
    // reached: a failure stops the import without undoing what it did.
    EXPECT_EQ(creditos(), "1=25.0000");
    // By CPF.
    const Spreadsheet c = Spreadsheet::fromCells({texto(0, 0, "MATRICULA"), texto(0, 1, "VALOR"),
                                                  texto(1, 0, "22233344455"), texto(1, 1, "1.234,56")});
    importaroutroscreditos(tdm.zco, c, colunasoutroscreditos(c), importacao(IdentificadorCredito::Cpf));
    // The point is read as the thousands separator and the comma as the decimal one, so "1.234,56"
    // becomes 1234.5600. The 25 of the earlier import remains, as only workers named in the sheet
    // are touched.
    EXPECT_EQ(creditos(), "1=25.0000 2=1234.5600");
}

TEST_F(CreditsSpreadsheets, ARegistrationIsFoundWhateverLeadingZerosEitherSideWrites) {
    // Registrations are often kept as "0010"; the sheet may carry 10 or "0020" (it was never found).
    db.exec("update fun set funmat='0010' where funcod=1");
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "VALOR"),
        texto(1, 0, "10"), texto(1, 1, "150,5"),
        texto(2, 0, "0020"), texto(2, 1, "40"),
        texto(3, 0, "100"), texto(3, 1, "5"), // no such registration: "0010" is not 100
    });
    EXPECT_EQ(importaroutroscreditos(tdm.zco, p, colunasoutroscreditos(p), importacao(IdentificadorCredito::Matricula)), 2);
    EXPECT_EQ(creditos(), "1=150.5000 2=40.0000");
}

TEST_F(CreditsSpreadsheets, TheSheetToFillInReadsBackWithItsTitlesAndZeros) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("creditos.xlsx");
    escreverplanilhaoutroscreditos(arquivo, {{"ANA", "11111111111"}, {"BRUNO", "22222222222"}}, IdentificadorCredito::Pis);
    const Spreadsheet p = readSpreadsheet(arquivo);
    ASSERT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.text(0, 0), "FUNCIONÁRIOS");
    EXPECT_EQ(p.text(0, 1), "MATRICULA");
    EXPECT_EQ(p.text(2, 0), "BRUNO");
    EXPECT_EQ(p.text(2, 1), "22222222222");
    // The amount column is filled with zeros, which the import does not write, so a worker the
    // user leaves alone gets no credit.
    EXPECT_EQ(p.text(2, 2), "0");
    // The written titles have to be recognised by the same lookup the import uses, or the
    // filled-in sheet could not be read back.
    const ColunasOutrosCreditos c = colunasoutroscreditos(p);
    EXPECT_EQ(c.matricula, 1);
    EXPECT_EQ(c.valor, 2);
    // A folder that does not exist: refused, nothing left.
    EXPECT_THROW(escreverplanilhaoutroscreditos(pasta.filePath("nada/x.xlsx"), {}, IdentificadorCredito::Pis),
                 std::runtime_error);
}

TEST_F(CreditsSpreadsheets, ARegistrationIsFoundWithTheZerosTheRegistryPutsBeforeIt) {
    // The worker registry writes "000010"; the sheet may say 10 or 0010.
    db.exec("update fun set funmat='000010' where funcod=1");
    // The opposite case to worker 1: here the sheet's 000020 has more zeros than the registry's
    // 0020.
    db.exec("update fun set funmat='0020' where funcod=2");
    const Spreadsheet p = Spreadsheet::fromCells({
        texto(0, 0, "MATRICULA"), texto(0, 1, "VALOR"),
        texto(1, 0, "10"), texto(1, 1, "25"),
        texto(2, 0, "000020"), texto(2, 1, "30"),
    });
    EXPECT_EQ(importaroutroscreditos(tdm.zco, p, colunasoutroscreditos(p), importacao(IdentificadorCredito::Matricula)), 2);
    EXPECT_EQ(creditos(), "1=25.0000 2=30.0000");
}

TEST_F(CreditsSpreadsheets, ATypedFileNameKeepsItsSmallLetters) {
    // Typed into the field as keys; the form is not shown, so no window of this test stays active.
    Tfxlsocr f;
    QTest::keyClicks(f.filename, "/tmp/Creditos.xlsx");
    EXPECT_EQ(f.filename->text(), "/tmp/Creditos.xlsx");
}

TEST_F(CreditsSpreadsheets, TheImportFormTellsTheMissingColumnAndEndsASheetOfTitlesWithItsMessage) {
    QTemporaryDir pasta;
    // Writes a real file holding nothing but the title line, since the form reads its sheet from
    // the path in its field.
    auto planilha = [&](const QString& nome, const QStringList& titulos) {
        const QString arquivo = pasta.filePath(nome);
        // The library takes the file name as a plain C string, hence the local encoding, while
        // cell text must be UTF-8.
        lxw_workbook* livro = workbook_new(arquivo.toLocal8Bit().constData());
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        for (int i = 0; i < titulos.size(); ++i)
            worksheet_write_string(folha, 0, lxw_col_t(i), titulos[i].toUtf8().constData(), nullptr);
        // Closing is what saves the file and frees the workbook, so it has to come before the path
        // is handed to the form.
        workbook_close(livro);
        return arquivo;
    };
    Tfxlsocr f;
    f.show();
    f.filename->setText(planilha("sem.xlsx", {"MATRICULA", "NOME"}));
    f.BitBtn1Click();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Obrigatório a Coluna do Valor de Outros Créditos (VALOR)"});
    // Without this the first message would still be in the list when the second run is checked.
    mensagens.clear();
    f.filename->setText(planilha("titulos.xlsx", {"MATRICULA", "VALOR"}));
    f.BitBtn1Click();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Importação de Outros Créditos Concluído"});
    EXPECT_EQ(creditos(), "");
}

TEST_F(CreditsSpreadsheets, TheSheetFormWritesTheCentresWorkersByTheChosenIdentifier) {
    // Employer 3 and account 1.01 match the workers of the fixture, which is how they come to
    // belong to this centre.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 1, 0)");
    QTemporaryDir pasta;
    QStringList abertas;
    // The two hooks are static and so shared by every form of this type; their values are kept to
    // be put back at the end.
    const auto destino = Tfplnocr::destino;
    const auto abrir = Tfplnocr::abrirplanilha;
    // The name is taken from the number of sheets opened so far, giving p0.xlsx, p1.xlsx and
    // p2.xlsx, so no round reads the file of an earlier one.
    Tfplnocr::destino = [&](QWidget*) { return pasta.filePath(QString("p%1.xlsx").arg(abertas.size())); };
    Tfplnocr::abrirplanilha = [&](const QString& arquivo) { abertas << arquivo; };
    Tfplnocr f;
    f.show();
    processar();
    ASSERT_EQ(f.centros.recordCount(), 1);
    // The order follows the entries of the identifier box: PIS, registration, CPF.
    const QStringList esperados[] = {{"11111111111", "22222222222"}, {"10", "20"}, {"12345678901", "22233344455"}};
    for (int i = 0; i < 3; ++i) {
        f.utilizar->setCurrentIndex(i);
        ASSERT_TRUE(f.funcionarios.isOpen());
        f.gerarplanilhaClick();
        // One more opened sheet per click proves that the file was produced, and guards the last()
        // below against an empty list.
        ASSERT_EQ(abertas.size(), i + 1);
        const Spreadsheet p = readSpreadsheet(abertas.last());
        // The dismissed and the inactive are left out.
        ASSERT_EQ(p.rowCount(), 3) << i;
        EXPECT_EQ(p.text(1, 0), "T1");
        EXPECT_EQ((QStringList{p.text(1, 1), p.text(2, 1)}), esperados[i]) << i;
    }
    // The replacements refer to pasta and abertas, locals of this test, so they must not be called
    // once it has ended.
    Tfplnocr::destino = destino;
    Tfplnocr::abrirplanilha = abrir;
}

} // namespace
