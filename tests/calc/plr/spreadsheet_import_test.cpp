/*
 * Exercises the spreadsheet import at three levels: the parsing rules on sheets built in memory,
 * the write into the database, and the two forms on screen. A sheet goes from header names to a
 * column map, then to parsed lines, and from there into the tables, with a callback answering the
 * questions raised and a summary coming back. Parsing covers the whole sheet before a line is
 * written, so a bad cell leaves the tables untouched. The template tests run the opposite way,
 * from workers to a workbook, and feed the filled workbook into the same import. The form tests
 * swap static dialog hooks for lambdas and put the old ones back at the end.
 */
#include "calc/plr/spreadsheet_import.h"
#include "calc/plr/spreadsheet_import_form.h"
#include "calc/plr/spreadsheet_template_form.h"
#include "calc/plr/spreadsheet_template.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/text_routines.h"
#include "tests/calc/calc_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zip.h>

namespace {

// Takes a dot as the decimal mark, unlike the Brazilian text in the sheets: the cell "1.234,50" is
// expected to equal m("1234.50").
Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

// Row and column count from 0, while messages and parsed lines count from 1: row 1 here is
// reported as 00002.
SpreadsheetCell texto(int row, int column, const QString& text) {
    return {row, column, SpreadsheetCell::Kind::Text, text, 0};
}
// A number cell carries both the double and the text it was written as, so a test can feed either
// form to the reader.
SpreadsheetCell numero(int row, int column, double value, const QString& written) {
    return {row, column, SpreadsheetCell::Kind::Number, written, value};
}

// A sheet from rows of texts: row 0 the header; a cell "#1234.5" is a number cell written "1234.5".
Spreadsheet planilha(const QVector<QStringList>& linhas) {
    // An empty string adds no cell at all, which is how a sheet looks where the user typed
    // nothing.
    QVector<SpreadsheetCell> cells;
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c) {
            const QString& t = linhas[r][c];
            // "#1234.5" becomes the value 1234.5 with the text "1234.5". The conversion is locale
            // independent, so the dot works on every machine.
            if (t.startsWith('#'))
                cells << numero(r, c, t.mid(1).toDouble(), t.mid(1));
            else if (!t.isEmpty())
                cells << texto(r, c, t);
        }
    return Spreadsheet::fromCells(cells);
}

// The month a row falls back to when MES is empty. Its year also completes a row that gives just
// the month: MES 7 becomes 2025-07-01.
const QDate competencia{2025, 6, 1};

// Case folding covers plain a to z only, so "Mês" keeps its small ê and matches nothing. Capital
// accents are accepted name by name: "MÊS" and "REFERÊNCIA" pass, "MATRÍCULA" does not. An unknown
// header gives an empty name, and this is what lets the template's FUNCIONÁRIOS column be ignored
// on the way back.
TEST(SpreadsheetImportRules, HeadersAreUpperCasedFromAToZAndStrippedOfBlanks) {
    struct Case {
        const char* cabecalho;
        const char* nome;
    } cases[] = {{"mes", "MES"},         {"Mes", "MES"},           {"MÊS", "MES"},       {"Mês", ""},
                 {"QTD MESES", "QTDMESES"}, {" valor ", "VALOR"}, {"Referência", ""}, {"REFERÊNCIA", "REFERENCIA"},
                 {"Matricula", "MATRICULA"}, {"MATRÍCULA", ""},     {"FUNCIONÁRIOS", ""}, {"SALARIO", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(nomedacoluna(QString::fromUtf8(c.cabecalho)), QString::fromUtf8(c.nome)) << c.cabecalho;

    // Any order; a name given twice takes the later column.
    const ColunasDaPlanilha colunas = colunasdaplanilha(planilha({{"Valor", "matricula", "x", "VERBA", "valor"}}));
    // Columns count from 0. "Valor" in column 0 gives way to "valor" in column 4 and "x" is
    // dropped, so five headers leave three entries.
    EXPECT_EQ(colunas.value("MATRICULA"), 1);
    EXPECT_EQ(colunas.value("VERBA"), 3);
    EXPECT_EQ(colunas.value("VALOR"), 4);
    EXPECT_EQ(colunas.size(), 3);
}

TEST(SpreadsheetImportRules, HeaderWithoutTheRequiredColumnsIsRefused) {
    // Runs on a sheet with a header and no data rows, because the check needs nothing but the
    // column map.
    auto faltas = [](const QStringList& cab) { return faltasnocabecalho(colunasdaplanilha(planilha({cab}))); };
    // Each missing requirement adds its own message, in a fixed order. The worker's key sits under
    // MATRICULA even when it holds a PIS or a CPF.
    EXPECT_EQ(faltas({"VALOR"}), QStringList({"Obrigatório a Informação da Matricula, Pis ou Cpf dos Funcionários",
                                              "Obrigatório a Informação do Código da Verba"}));
    // DESCRICAO is a known column but no way of calculation, so it does not meet the third
    // requirement.
    EXPECT_EQ(faltas({"MATRICULA", "VERBA", "DESCRICAO"}),
              QStringList({"É Obrigatório a Informação de Pelo Menos Uma Forma de Cálculo\n\nPode Ser Em Percentual - "
                           "Em Quantidade (Dias) - Horas - Ou - Valor"}));
    // One way of calculation is enough; HORAS alone satisfies the rule.
    EXPECT_TRUE(faltas({"MATRICULA", "VERBA", "HORAS"}).isEmpty());
}

TEST(SpreadsheetImportRules, CellsAreReadAsTheirValuesAndOneWayOfCalculationIsKept) {
    // Numbers appear both as number cells and as texts on purpose, since users' sheets mix the
    // two. There is no ANO column, so the year has to come from the competence.
    const Spreadsheet p = planilha({
        {"MATRICULA", "VERBA", "VALOR", "HORAS", "QUANTIDADE", "PERCENTUAL", "QTD MESES", "REFERENCIA", "MES", "DIA"},
        {"123.456.789-01", "#1", "#1234.5", "#8", "", "", "", "REFERENCIA LONGA", "", ""},
        {"12345678901", "2", "1.234,50", "0", "3", "10", "#3", "", "7", "#31"},
        {"1234567890", "#5012", "", "8", "", "", "1", "", "", ""},
        {"", "#5", "#1", "", "", "", "", "", "", ""},
    });
    // The key kind decides how MATRICULA is cleaned: for a CPF the punctuation goes and missing
    // leading zeros come back.
    const QVector<LinhaDaPlanilha> l = linhasdaplanilha(p, colunasdaplanilha(p), competencia, ChaveDoTrabalhador::Cpf);
    ASSERT_EQ(l.size(), 4);
    // The amount wins over hours; the competence's month; the reference's first 8 characters.
    EXPECT_EQ(l[0].linha, 2);
    // "123.456.789-01" is stored as its eleven digits, the same key as the plain text in the next
    // row.
    EXPECT_EQ(l[0].chave, "12345678901");
    EXPECT_EQ(l[0].verba, 1);
    EXPECT_EQ(l[0].valor, m("1234.5"));
    // The sheet says 8 hours, but the amount was kept, so the hours are cleared rather than
    // carried along.
    EXPECT_EQ(l[0].horas, Money());
    EXPECT_EQ(l[0].mes, competencia);
    // An empty QTD MESES counts as one month.
    EXPECT_EQ(l[0].qtdmeses, 1);
    EXPECT_EQ(l[0].referencia, "REFERENC");
    // A text amount read as Brazilian; the quantity clears the percentage; July, day 31.
    EXPECT_EQ(l[1].chave, "12345678901");
    EXPECT_EQ(l[1].valor, m("1234.50"));
    // The row gives quantity 3, percentage 10 and an amount. The amount wins over both, so the
    // quantity is zero too.
    EXPECT_EQ(l[1].quantidade, Money());
    EXPECT_EQ(l[1].percentual, Money());
    EXPECT_EQ(l[1].qtdmeses, 3);
    EXPECT_EQ(l[1].mes, QDate(2025, 7, 1));
    EXPECT_EQ(l[1].dia, 31);
    // Ten digits of a CPF get one zero in front.
    EXPECT_EQ(l[2].chave, "01234567890");
    // With the amount empty, the 8 hours survive. This is the same cell content that was cleared
    // in the first row.
    EXPECT_EQ(l[2].horas, m("8"));
    // A missing key is neither padded to eleven zeros nor refused at this stage; the row still
    // yields a line, hence four lines in all.
    EXPECT_EQ(l[3].chave, "");
}

TEST(SpreadsheetImportRules, BadCellIsRefusedWithItsRowAndColumn) {
    // Each case is a full row in the order MATRICULA, VERBA, VALOR, MES, DIA, with one bad cell.
    // An item code must be a whole number, so 46.5 is refused although it is numeric, and a day is
    // checked against the month of its own row.
    struct Case {
        QStringList linha;
        const char* mensagem;
    } cases[] = {
        {{"1", "46", "DEZ REAIS", "", ""}, "Conteúdo Inválido na Linha 00002, Coluna VALOR"},
        {{"1", "X46", "10", "", ""}, "Conteúdo Inválido na Linha 00002, Coluna VERBA"},
        {{"1", "#46.5", "10", "", ""}, "Conteúdo Inválido na Linha 00002, Coluna VERBA"},
        {{"1", "46", "10", "13", ""}, "Conteúdo Inválido na Linha 00002, Coluna MES"},
        {{"1", "46", "10", "2", "30"}, "Conteúdo Inválido na Linha 00002, Coluna DIA"}, // 30 February
    };
    for (const Case& c : cases) {
        QVector<QStringList> linhas = {{"MATRICULA", "VERBA", "VALOR", "MES", "DIA"}};
        for (int i = 0; i < 10; ++i)
            linhas << QStringList{"1", "46", "10", "", ""};
        // The other nine rows stay valid, so the message can come only from the replaced one.
        linhas[1] = c.linha; // the first data row is row 2 ...
        const Spreadsheet p = planilha(linhas);
        try {
            linhasdaplanilha(p, colunasdaplanilha(p), competencia, ChaveDoTrabalhador::Matricula);
            // Reached only when nothing was thrown; without it a bad cell that slipped through
            // would pass the test.
            ADD_FAILURE() << c.mensagem;
        } catch (const ConteudoInvalido& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // ... and row 12 says 00012.
    QVector<QStringList> linhas = {{"MATRICULA", "VERBA", "VALOR"}};
    for (int i = 0; i < 10; ++i)
        linhas << QStringList{"1", "46", "10"};
    // The header plus ten good rows fill rows 1 to 11, which puts this one at row 12. The number
    // is padded to five digits.
    linhas << QStringList{"1", "46", "abc"};
    const Spreadsheet p = planilha(linhas);
    // The inner catch compares the message and throws again, so that both the text and the
    // exception type are checked.
    EXPECT_THROW(
        {
            try {
                linhasdaplanilha(p, colunasdaplanilha(p), competencia, ChaveDoTrabalhador::Pis);
            } catch (const ConteudoInvalido& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8("Conteúdo Inválido na Linha 00012, Coluna VALOR"));
                throw;
            }
        },
        ConteudoInvalido);
}

TEST(SpreadsheetImportRules, ItemRulesAskTheirQuestions) {
    // The four texts are percentage, quantity, hours and amount, in that order. An empty question
    // means the item accepts that way of calculation.
    struct Case {
        int verba;
        const char *pct, *qtd, *hrs, *val;
        const char* pergunta;
    } cases[] = {
        {61, "0", "0", "2", "0", "Para Refeição Somente em Quantidade ou Valor, Deseja Continuar a Importação?"},
        {61, "0", "2", "0", "0", ""},
        {30, "0", "0", "0", "5", "Emprestimo e Desconto Automáticos Não Devem Ser Informados, Deseja Continuar a "
                                 "Importação?"},
        {5025, "0", "0", "0", "5", "Emprestimo e Desconto Automáticos Não Devem Ser Informados, Deseja Continuar a "
                                   "Importação?"},
        {18, "0", "1", "0", "0", "Para Comissão Somente Será Aceito em Valor, Deseja Continuar a Importação?"},
        {26, "1", "0", "0", "0", "Diárias Serão Aceitas Somente em Valor, Deseja Continuar a Importação?"},
        {27, "0", "0", "0", "5", "Informe a Verba 27 Somente Com o Código 26, Deseja Continuar a Importação?"},
        {550, "0", "3", "0", "0", "Informe Horas Extras Somente em Horas, Deseja Continuar a Importação?"},
        {550, "0", "0", "3", "0", ""},
        {5012, "0", "0", "8", "0", ""},
        {5012, "0", "0", "0", "50", "Informe Faltas Apenas em Horas ou Dias, Deseja Continuar a Importação?"},
        {5020, "0", "0", "1", "0", "Informe Vale Transporte Apenas Zerado ou em Valor Para Desconto, Deseja "
                                   "Continuar a Importação?"},
        {5020, "0", "0", "0", "9", ""},
    };
    for (const Case& c : cases) {
        // A fresh line for each case keeps values of the previous one from leaking in. The rule
        // looks at the line alone and needs no database.
        LinhaDaPlanilha l;
        l.verba = c.verba;
        l.percentual = m(c.pct);
        l.quantidade = m(c.qtd);
        l.horas = m(c.hrs);
        l.valor = m(c.val);
        EXPECT_EQ(regradaverba(l), QString::fromUtf8(c.pergunta)) << c.verba;
    }
}

TEST(SpreadsheetImportRules, SummaryOpensCentredAndCountsTheLines) {
    ResumoDaImportacao r;
    r.importados = 3;
    r.naoimportados = 1;
    r.valor = m("1234.5");
    r.horas = m("8");
    // The items are separated by a blank line, so splitting there gives the title and six figures.
    const QStringList itens = textodoresumo(r).split("\n\n");
    ASSERT_EQ(itens.size(), 7);
    EXPECT_EQ(itens[0], centralizar(QString::fromUtf8("RESUMO DA IMPORTAÇÃO"), 100));
    EXPECT_EQ(itens[0].trimmed(), QString::fromUtf8("RESUMO DA IMPORTAÇÃO"));
    // The title has 20 characters, so even padding to 100 would put 40 blanks in front. The bound
    // is looser and only proves that the title is not flush left.
    EXPECT_GT(itens[0].indexOf('R'), 30);
    EXPECT_EQ(itens[1], QString::fromUtf8("QUANTIDADE DE EMPREGADOS IMPORTADOS: 00003"));
    // Totals are right-aligned in 11 characters after the colon: three blanks before "1.234,50",
    // seven before "8,00".
    EXPECT_EQ(itens[2], QString::fromUtf8("TOTAL EM VALOR IMPORTADOS:   1.234,50"));
    EXPECT_EQ(itens[3], QString::fromUtf8("TOTAL EM HORAS IMPORTADOS:       8,00"));
    EXPECT_EQ(itens[6], QString::fromUtf8("QUANTIDADE DE EMPREGADOS NÃO IMPORTADOS: 00001"));
    // The closing message follows the count of lines not imported; setting it to zero below is
    // enough to turn it into the success message.
    EXPECT_EQ(mensagemdofim(r), QString::fromUtf8("Nem Todos os Dados Foram Importados (Veja o Resumo a Seguir)"));
    r.naoimportados = 0;
    EXPECT_EQ(mensagemdofim(r), QString::fromUtf8("Importação Concluída Com Sucesso (Veja o Resumo a Seguir)"));
}

// The import into a database: workers of kinds 0, 3, 4 and 5 of establishment 1 with cost centre 1.
class SpreadsheetImport : public CalcTest {
protected:
    // The base set-up comes first because the rest uses its database and current state.
    void SetUp() override {
        CalcTest::SetUp();
        atual().planocentro = 1;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 1, '1', 'ADMINISTRACAO', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '2', 'FABRICA', 1)");
        int cod = 0;
        // Codes run from 1 in the order of the kinds: worker 1 is kind 0, worker 2 kind 3, worker
        // 3 kind 4 and worker 4 kind 5. The tests rely on this pairing to know which table a line
        // goes to.
        for (int tipo : {0, 3, 4, 5}) {
            ++cod;
            Worker w = trabalhador(cod, QString("TRABALHADOR %1").arg(cod));
            // Both keys are eleven digits ending in the worker's code, so worker 2 has CPF
            // 00000000002 and PIS 10000000002.
            w.kind(tipo).cpf(QString("0000000000%1").arg(cod)).pis(QString("1000000000%1").arg(cod));
            // Points at the first cost centre inserted above, which is the one an entry gets when
            // its row leaves CENTRO empty.
            w.set("funpcc", 1).set("functa", "1");
            w.insert(db);
        }
    }
    // Runs the chain from sheet to tables but skips the check for required columns, so callers
    // must pass a complete header.
    ResumoDaImportacao importar(const QVector<QStringList>& linhas, ChaveDoTrabalhador chave = ChaveDoTrabalhador::Cpf) {
        const Spreadsheet p = planilha(linhas);
        const QVector<LinhaDaPlanilha> l = linhasdaplanilha(p, colunasdaplanilha(p), competencia, chave);
        DestinoDaImportacao d{1, 1, 1, chave};
        // Each question is recorded before it is answered. Answers are taken from the front of the
        // list, and once it is empty the answer is Yes.
        return importarlinhas(tdm.zco, l, d, [this](const QString& q) {
            perguntas << q;
            return respostas.isEmpty() ? true : respostas.takeFirst();
        });
    }
    // One text per worker, each entry as item:amount:hours:centre:diginc:digesp. The ordered inner
    // select keeps the list in a stable order, so the tests can compare whole strings.
    QString dig(int cod) {
        return db.scalar(QString("select list(digpro || ':' || digval || ':' || dighrs || ':' || digpcc || ':' || "
                                 "diginc || ':' || digesp, ' ') from (select * from dig where digcod=%1 order by "
                                 "digpro, digpcc)")
                             .arg(cod));
    }
    QStringList perguntas;
    // Has to be filled before the import runs, since answers are consumed as questions come up.
    QList<bool> respostas;
};

TEST_F(SpreadsheetImport, EntriesAndProductionLinesGoToTheirTables) {
    const ResumoDaImportacao r = importar({
        {"MATRICULA", "VERBA", "VALOR", "HORAS", "QUANTIDADE", "DIA", "CENTRO", "DESCRICAO"},
        {"000.000.000-01", "1", "1.234,50", "8", "", "", "", ""},        // amount and hours: the amount
        {"1", "5012", "", "8", "", "", "2", ""},                          // CPF of one digit, cost centre 2
        {"00000000002", "28", "#10", "", "#3", "#5", "", "SACAS"},        // casual, day 5: pav (the amount wins)
        {"00000000003", "62", "#500", "", "", "#6", "", "RPA 12"},        // self-employed: pga
        {"00000000004", "64", "#700", "", "", "#7", "", ""},              // carrier: pta
        {"00000000004", "64", "#750", "", "", "#7", "", ""},              // the same day replaces it
        {"99999999999", "1", "#10", "", "", "", "", ""},                  // no such worker
    });
    // Counts lines, not workers or stored rows: both lines of worker 4 count, although the second
    // replaces the first.
    EXPECT_EQ(r.importados, 6);
    EXPECT_EQ(r.naoimportados, 1);
    // The replaced 700 stays in the total for the same reason, giving 3194.50 in all.
    EXPECT_EQ(r.valor, m("1234.5") + m("10") + m("500") + m("700") + m("750"));
    // Only the hours of item 5012 count. The 8 hours on the first line were cleared in favour of
    // its amount.
    EXPECT_EQ(r.horas, m("8"));
    EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join('|').toStdString();
    EXPECT_EQ(mensagemdofim(r), QString::fromUtf8("Nem Todos os Dados Foram Importados (Veja o Resumo a Seguir)"));

    // The one-digit key "1" was padded to the CPF of worker 1, so both lines land on the same
    // worker, the second with the centre its row named.
    EXPECT_EQ(dig(1), "1:1234.5000:0.0000:1:1:1 5012:0.0000:8.0000:2:1:1");
    // The entry also stores the centre's name, here that of centre 2 and not the worker's own.
    EXPECT_EQ(db.scalar("select dignpc from dig where digcod=1 and digpro=5012"), "FABRICA");
    // The sheet says quantity 3, but the amount won and the quantity was cleared. The row is
    // written with quantity 1, so 1 x 10 gives the total of 10.
    EXPECT_EQ(db.scalar("select pavdia || ':' || pavqtd || ':' || pavval || ':' || pavtot || ':' || pavref || ':' || "
                        "pavnpc from pav where pavcod=2"),
              "2025-06-05:1.0000:10.0000:10.0000:SACAS:ADMINISTRACAO"); // the line pays the amount imported
    EXPECT_EQ(db.scalar("select pgadia || ':' || pgaval || ':' || pgaref from pga where pgacod=3"),
              "2025-06-06:500.0000:RPA 12");
    // One row holding 750 shows a replacement rather than an addition. The section call drops the
    // sequence number, whose value is not fixed.
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(ptaval) || ':' || min(ptaseq) from pta where ptacod=4")
                  .section(':', 0, 1),
              "1:750.0000");
    // A casual worker's line goes to pav instead of dig, not to both.
    EXPECT_EQ(dig(2), "");
    EXPECT_GT(db.scalar("select pavseq from pav where pavcod=2").toInt(), 0); // numbered by the database
}

TEST_F(SpreadsheetImport, QuestionsRefuseTheLineAndNoStopsTheRun) {
    // The first answer goes to the absences line and the second to the unknown item. A Yes does
    // not import the questioned line; it only lets the run continue.
    respostas = {true, false};
    const ResumoDaImportacao r = importar({
        {"MATRICULA", "VERBA", "VALOR", "HORAS"},
        {"1", "5012", "#50", ""},  // absences with an amount: asked, Yes goes on
        {"1", "1", "#100", ""},
        {"1", "9876", "#1", ""},   // no such item: asked, No stops
        {"1", "2", "#5", ""},
    });
    EXPECT_EQ(perguntas, QStringList({"Informe Faltas Apenas em Horas ou Dias, Deseja Continuar a Importação?",
                                      "Verba 9876 Não Localizada, Deseja Continuar a Importação?"}));
    EXPECT_EQ(r.importados, 1);
    // Three lines were not written, yet the count is 1: stopping the run does not add the lines
    // never reached.
    EXPECT_EQ(r.naoimportados, 1);
    EXPECT_TRUE(r.problemas);
    EXPECT_EQ(dig(1), "1:100.0000:0.0000:1:1:1"); // the lines before the stop stay written
}

TEST_F(SpreadsheetImport, WorkersAreFoundByPisOrRegistrationNumber) {
    // PIS numbers go under the same MATRICULA header; only the key kind tells the import which
    // field of the worker to compare.
    importar({{"MATRICULA", "VERBA", "VALOR"}, {"10000000002", "1", "#7"}}, ChaveDoTrabalhador::Pis);
    EXPECT_EQ(dig(2), "1:7.0000:0.0000:1:1:1");
    // The import leaves this in the shared current state, so the value depends on which line was
    // processed last.
    EXPECT_EQ(atual().tipotrabalhador, 3); // the kind of the worker found
    // An unknown worker after the found one leaves the kind of the last worker found.
    importar({{"MATRICULA", "VERBA", "VALOR"}, {"#3", "1", "#9"}, {"#77", "1", "#9"}}, ChaveDoTrabalhador::Matricula);
    EXPECT_EQ(dig(3), "1:9.0000:0.0000:1:1:1");
    // Worker 3 has kind 4, and number 77 was not found, so it changed nothing.
    EXPECT_EQ(atual().tipotrabalhador, 4);
}

// Three items per worker: blocks from rows 2, 5 and 8, the fills alternating; filled in, it imports back.
TEST_F(SpreadsheetImport, TemplateHasABlockPerWorkerAndImportsBack) {
    OpcoesDoModelo o;
    o.empresa = 1;
    o.mesinformado = QDate(2025, 7, 1);
    o.competencia = competencia;
    // With this value the query returns workers of all four kinds in the fixture.
    o.tipo = 9;
    o.verba = 1;
    // Fills the MATRICULA column with the PIS, so the way back must use the PIS as key as well.
    o.pis = true;
    const QStringList colunas = {"MATRICULA", "VERBA", "MES", "ANO", "VALOR"};
    ModeloDaPlanilha modelo = modelodaplanilha(tdm.zco, colunas, o, 3);
    ASSERT_EQ(modelo.trabalhadores.size(), 4);
    // Three workers of three rows each plus the header give the ten rows checked below. The sixth
    // column is the names column put in front of the five requested.
    modelo.trabalhadores.resize(3);
    QTemporaryDir dir;
    const QString caminho = dir.filePath("modelo.xlsx");
    gravarmodelodaplanilha(modelo, caminho);

    const Spreadsheet p = readSpreadsheet(caminho);
    EXPECT_EQ(p.rowCount(), 10);
    EXPECT_EQ(p.columnCount(), 6);
    EXPECT_EQ(p.text(0, 0), QString::fromUtf8("FUNCIONÁRIOS"));
    EXPECT_EQ(p.text(0, 5), "VALOR");
    // A block starts at row 1 + 3k counting from 0, so the names change at 1, 4 and 7.
    for (int r : {1, 2, 3})
        EXPECT_EQ(p.text(r, 0), "TRABALHADOR 1");
    EXPECT_EQ(p.text(4, 0), "TRABALHADOR 2");
    EXPECT_EQ(p.text(7, 0), "TRABALHADOR 3");
    EXPECT_EQ(p.text(7, 1), "10000000003");
    // The month is written with two digits and must still be read as July on import.
    EXPECT_EQ(p.text(7, 3), "07");
    EXPECT_EQ(p.text(7, 4), "2025");
    // An unfilled cell gives a null pointer, so callers must test it before reading.
    EXPECT_EQ(p.cell(7, 5), nullptr); // left for the user

    // The style of each block's first cell: rows 2 and 8 alike, row 5 different; the amount format.
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(z, nullptr);
    // Usable only while the archive is open, so both parts are extracted before zip_close. The
    // buffer takes the uncompressed size from zip_stat.
    auto parte = [z](const char* nome) {
        zip_stat_t st;
        zip_stat(z, nome, 0, &st);
        QByteArray b(qsizetype(st.size), 0);
        zip_file_t* f = zip_fopen(z, nome, 0);
        zip_fread(f, b.data(), st.size);
        zip_fclose(f);
        return QString::fromUtf8(b);
    };
    const QString folha = parte("xl/worksheets/sheet1.xml");
    const QString estilos = parte("xl/styles.xml");
    zip_close(z);
    auto estilo = [&folha](const QString& ref) {
        // Expects the r attribute directly followed by s, as libxlsxwriter writes them. A cell
        // without a style gives an empty text.
        const QRegularExpression e("<c r=\"" + ref + "\" s=\"(\\d+)\"");
        return e.match(folha).captured(1);
    };
    // Comes before the comparisons because two cells that were not found would both give an empty
    // text and compare equal.
    EXPECT_FALSE(estilo("A2").isEmpty());
    EXPECT_EQ(estilo("A2"), estilo("A8"));
    EXPECT_NE(estilo("A2"), estilo("A5"));
    EXPECT_EQ(estilo("A2"), estilo("A4"));
    EXPECT_NE(estilo("F2"), estilo("A2"));
    EXPECT_TRUE(estilos.contains("Arial Narrow"));
    EXPECT_TRUE(estilos.contains("#,##0.00_);(#,##0.00)"));
    // Colours in styles.xml are ARGB: the leading FF is full opacity and the other six digits are
    // the colour.
    EXPECT_TRUE(estilos.contains("FFFFFFB0"));
    EXPECT_TRUE(estilos.contains("FFFFFFE1"));
    EXPECT_TRUE(estilos.contains("FF80FFFF"));

    // Filled in by the user and imported back (PIS): July, item 1.
    lxw_workbook* wb = workbook_new(QFile::encodeName(dir.filePath("preenchida.xlsx")).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < p.rowCount(); ++r)
        for (int c = 0; c < p.columnCount(); ++c)
            if (!p.text(r, c).isEmpty())
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), p.text(r, c).toUtf8().constData(), nullptr);
    // F2 and F5, the first rows of workers 1 and 2, one as a number and one as Brazilian text, to
    // cover both ways of typing an amount.
    worksheet_write_number(ws, 1, 5, 150.25, nullptr);
    worksheet_write_string(ws, 4, 5, "1.234,50", nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    const Spreadsheet preenchida = readSpreadsheet(dir.filePath("preenchida.xlsx"));
    const auto linhas = linhasdaplanilha(preenchida, colunasdaplanilha(preenchida), competencia, ChaveDoTrabalhador::Pis);
    // The three rows of each worker all parse, filled or not; rows without a value are turned away
    // by the import and not by the parser.
    ASSERT_EQ(linhas.size(), 9);
    const ResumoDaImportacao r = importarlinhas(tdm.zco, linhas, {1, 1, 1, ChaveDoTrabalhador::Pis},
                                                [](const QString&) { return true; });
    EXPECT_EQ(r.importados, 2);
    EXPECT_EQ(r.naoimportados, 7); // the rows left without a value
    // The entries carry July from the MES and ANO cells, although the parser was given June as the
    // competence.
    EXPECT_EQ(db.scalar("select list(digcod || ':' || digmac || ':' || digval, ' ') from (select * from dig order by "
                        "digcod)"),
              "1:2025-07-01:150.2500 2:2025-07-01:1234.5000");
}

// A workbook of texts (a cell "#12.5" a number) written by libxlsxwriter.
void gravarxlsx(const QString& caminho, const QVector<QStringList>& linhas) {
    // Follows the same "#" convention as the in-memory sheets, but goes through a real file so
    // that the form's own reading is covered.
    lxw_workbook* wb = workbook_new(QFile::encodeName(caminho).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c) {
            const QString& t = linhas[r][c];
            if (t.startsWith('#'))
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), t.mid(1).toDouble(), nullptr);
            else if (!t.isEmpty())
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), t.toUtf8().constData(), nullptr);
        }
    // The file is written on closing, so this result tells whether it exists in full.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// The import form offscreen: the file, the header, a bad cell, the end of the run.
TEST_F(SpreadsheetImport, FormRefusesBadFilesAndCellsAndSummarisesTheRun) {
    atual().titulosistema = "Remvara";
    QTemporaryDir dir;
    Tfdigixls form;
    form.show();
    form.utilizar->setCurrentIndex(2); // CPF
    // The hook is static and shared by every form, so the old one is kept to be restored at the
    // end of the test.
    const auto dialogo = Tfdigixls::dialogodoarquivo;
    // An empty path stands for a dialog the user cancelled. Together with the empty file name
    // field it leads to the message below.
    Tfdigixls::dialogodoarquivo = [](QWidget*) { return QString(); };

    form.importar->click();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Informe o Nome do Arquivo Para a Importação"}));

    // The extension is right but the content is plain text, so the refusal has to come from the
    // content.
    const QString texto = dir.filePath("texto.xlsx");
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MATRICULA;VERBA;VALOR\n");
    // Closing flushes the text to disk before the form reads it.
    f.close();
    mensagens.clear();
    form.filename->setText(texto);
    form.importar->click();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({"Arquivo Não Reconhecido Como Planilha Excel (.xlsx ou .xls)"}));

    // Row 12 holds a text in VALOR: nothing of rows 2 to 11 is written.
    QVector<QStringList> linhas = {{"MATRICULA", "VERBA", "VALOR"}};
    for (int i = 0; i < 10; ++i)
        linhas << QStringList{"00000000001", "1", "#10"};
    linhas << QStringList{"00000000001", "1", "DEZ"};
    const QString ruim = dir.filePath("ruim.xlsx");
    gravarxlsx(ruim, linhas);
    mensagens.clear();
    form.filename->setText(ruim);
    form.importar->click();
    EXPECT_EQ(erros(), QString::fromUtf8("Conteúdo Inválido na Linha 00012, Coluna VALOR"));
    EXPECT_EQ(unidadedoerro(), "udigixls");
    // The ten good rows came first in the sheet, so zero entries proves that the whole sheet is
    // parsed before the first write.
    EXPECT_EQ(db.scalar("select count(*) from dig").toInt(), 0);

    const QString boa = dir.filePath("boa.xlsx");
    gravarxlsx(boa, {{"MATRICULA", "VERBA", "VALOR", "HORAS"}, {"000.000.000-01", "#1", "#150.5", ""},
                     {"00000000001", "5012", "", "#8"}});
    mensagens.clear();
    form.filename->setText(boa);
    form.importar->click();
    const QStringList ditos = mensagens.texts("information");
    // Two messages in order: how the run ended, then the summary.
    ASSERT_EQ(ditos.size(), 2) << mensagens.texts().join('|').toStdString();
    EXPECT_EQ(ditos[0], QString::fromUtf8("Importação Concluída Com Sucesso (Veja o Resumo a Seguir)"));
    EXPECT_TRUE(ditos[1].startsWith(centralizar(QString::fromUtf8("RESUMO DA IMPORTAÇÃO"), 100) + "\n\n"));
    EXPECT_TRUE(ditos[1].contains(QString::fromUtf8("QUANTIDADE DE EMPREGADOS IMPORTADOS: 00002")));
    EXPECT_EQ(dig(1), "1:150.5000:0.0000:1:1:1 5012:0.0000:8.0000:1:1:1"); // committed: read by another connection
    Tfdigixls::dialogodoarquivo = dialogo;
}

// A month typed that is no month is refused with its field named, and no workbook is asked for nor written.
TEST_F(SpreadsheetImport, TheTemplatesMonthThatIsNoMonthIsRefusedAndWritesNothing) {
    atual().titulosistema = "Remvara";
    // Counts how often the file dialog is opened; it hides the fixture's list of the same name
    // inside this test.
    int perguntas = 0;
    const auto dialogo = Tfplnxls::dialogodoarquivo;
    Tfplnxls::dialogodoarquivo = [&perguntas](QWidget*) {
        ++perguntas;
        return QString();
    };
    // Month 13, month 00 and a mask left blank. A new form for each keeps the previous text from
    // mattering.
    for (const char* digitado : {"13/2025", "00/2026", "  /    "}) {
        mensagens.clear();
        Tfplnxls form;
        form.show();
        form.mesinformado->setText(digitado);
        form.gerarplanilha->trigger();
        EXPECT_EQ(mensagens.texts("information"), QStringList{QString::fromUtf8("Mês e Ano Incorreto em Mês e Ano")})
            << digitado;
    }
    Tfplnxls::dialogodoarquivo = dialogo;
    // The month is validated before the file dialog, so a refused one never gets as far as asking
    // for a path.
    EXPECT_EQ(perguntas, 0);
}

TEST_F(SpreadsheetImport, TemplateFormSavesWhereTheUserSaysAndOpensIt) {
    atual().titulosistema = "Remvara";
    QTemporaryDir dir;
    const QString caminho = dir.filePath("modelo.xlsx");
    QString aberto;
    const auto dialogo = Tfplnxls::dialogodoarquivo;
    // Replaced so that no outside program is started; the lambda just notes the path it would
    // open.
    const auto abrir = Tfplnxls::abrirplanilha;
    // Both lambdas refer to locals of this test, so the hooks must be restored before those locals
    // go away.
    Tfplnxls::dialogodoarquivo = [&caminho](QWidget*) { return caminho; };
    Tfplnxls::abrirplanilha = [&aberto](const QString& c) { aberto = c; };
    {
        Tfplnxls form;
        form.show();
        ASSERT_GE(form.centros->rowCount(), 1);
        // The order of the clicks becomes the order of the columns in the workbook.
        for (const char* c : {"MATRICULA", "VERBA", "VALOR", "DIA"})
            form.botoes.value(c)->click();
        form.botoes.value("DIA")->click(); // clicked again: removed
        EXPECT_EQ(form.colunas(), QStringList({"MATRICULA", "VERBA", "VALOR"}));
        form.qtdeitens->setValue(2);
        form.selecao->setCurrentIndex(9);
        // May lies before the competence of June and is refused without writing a file. June
        // itself is accepted on the second trigger.
        form.mesinformado->setDate(QDate(2025, 5, 1));
        form.gerarplanilha->trigger();
        EXPECT_EQ(mensagens.texts("information"),
                  QStringList({"Informe Mês e Ano Somente Para Mêses Posteriores ao Mês e Ano em Cálculo"}));
        EXPECT_FALSE(QFile::exists(caminho));
        form.mesinformado->setDate(competencia);
        form.gerarplanilha->trigger();
    }
    Tfplnxls::dialogodoarquivo = dialogo;
    Tfplnxls::abrirplanilha = abrir;
    EXPECT_EQ(aberto, caminho);
    const Spreadsheet p = readSpreadsheet(caminho);
    // The first chosen column is at index 1 because the names take column 0.
    EXPECT_EQ(p.text(0, 1), "MATRICULA");
    EXPECT_EQ(p.rowCount(), 1 + 4 * 2); // four workers of the centre's account "1", two rows each
    // With two rows per worker, row 2 is the second of worker 1 and row 3 the first of worker 2.
    EXPECT_EQ(p.text(2, 0), "TRABALHADOR 1");
    EXPECT_EQ(p.text(3, 0), "TRABALHADOR 2");
}

} // namespace
