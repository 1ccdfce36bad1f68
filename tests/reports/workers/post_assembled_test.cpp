// The post-assembled reports on a real database: establishment 1 with ANA and BRUNO; the users' statements
// run on the second connection, read-only.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_document.h"
#include "reports/workers/post_assembled.h"
#include "reports/workers/post_assembled_form.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture with two open connections to one database: db writes the test data and counts the rows,
// while the users' statements go through the second connection. A count read through db therefore
// shows whether a statement sent on the other connection changed anything.
class PosMontadoTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        // Has to follow abrirbanco, since it takes its settings from the database opened there.
        tdm.SQLConnection1.open(db.settings());
        Establishment(1, 1).name("ACME").insert(db);
        Worker(1, 1).employer(1).name("ANA").salary("1500").insert(db);
        Worker(1, 2).employer(1).name("BRUNO").salary("2000").insert(db);
    }
    void TearDown() override {
        // The second connection ends its transaction and closes before the base fixture's
        // teardown, the reverse of the order in SetUp.
        tdm.SQLConnection1.rollback();
        tdm.SQLConnection1.close();
        ReportDatabaseTest::TearDown();
    }
    // Saves a report through the program's own routine, then takes the highest rpmcod as its code,
    // which holds as long as a new report gets a higher code than those before it.
    int relatorio(const QString& nome, const QString& sql) {
        gravarrelatoriomontado(dm->zco, 0, nome, sql);
        return db.scalar("select max(rpmcod) from rpm").toInt();
    }
};

TEST(ConsultaDoUsuario, SomenteUmaConsulta) {
    // An accepted statement gives a result that tests false; a refused one gives this message.
    const QString recusa = "Somente Consultas (SELECT) São Permitidas";
    // Letter case, leading spaces and a closing semicolon do not matter. A semicolon inside a
    // string, or a delete inside a comment, does not count as a second statement.
    for (const char* ok : {"select * from fun", "  SELECT 1 from rdb$database;", "with x as (select 1 a from rdb$database) select a from x",
                           "select ';' from rdb$database", "select 1 /* ; delete */ from rdb$database"})
        EXPECT_FALSE(recusadaconsulta(ok)) << ok;
    // Finding the word select is not enough: one text starts with a select and goes on to a
    // delete, another has it just in a comment line above the delete. An empty text is refused
    // like the rest.
    for (const char* nao : {"delete from rpm", "update fun set funsal=0", "execute procedure x",
                            "select 1 from rdb$database; delete from rpm", "", "-- select\ndelete from rpm",
                            "execute block as begin end"})
        EXPECT_EQ(recusadaconsulta(nao), recusa) << nao;
}

// "delete from rpm" is refused unrun; ":emp" bound; a procedure that writes fails in the read-only
// transaction and writes nothing.
TEST_F(PosMontadoTest, ConsultasRecusadasEParametros) {
    // The one stored row makes the counts below meaningful: it must still be there after both
    // attempts to delete it.
    relatorio("A", "select 1 from rdb$database");
    Dataset m(dm->SQLConnection1);
    // The try block lets the message be compared; ADD_FAILURE reports the case where no exception
    // comes.
    try {
        executarconsulta(dm->SQLConnection1, m, "delete from rpm", 1, QDate(2026, 12, 1));
        ADD_FAILURE() << "not refused";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Somente Consultas (SELECT) São Permitidas");
    }
    EXPECT_EQ(db.scalar("select count(*) from rpm"), "1");

    executarconsulta(dm->SQLConnection1, m, "select funnom from fun where funemp=:emp order by funnom", 1,
                     QDate(2026, 12, 1));
    EXPECT_EQ(m.recordCount(), 2);
    // Employer 2 has no workers, but an aggregate still returns one row, so n can be read and is
    // 0.
    executarconsulta(dm->SQLConnection1, m, "select count(*) as n from fun where funemp=:emp", 2, QDate(2026, 12, 1));
    EXPECT_EQ(m.field("n").asInteger(), 0);

    // A selectable procedure that writes: the read-only transaction refuses its write.
    db.exec("create or alter procedure sp_escreve returns (n integer) as begin delete from rpm; n = 1; suspend; end");
    // The text starts with select and passes the check on statements, so here the transaction is
    // the barrier under test.
    EXPECT_THROW(executarconsulta(dm->SQLConnection1, m, "select * from sp_escreve", 1, QDate(2026, 12, 1)),
                 DatabaseError);
    EXPECT_EQ(db.scalar("select count(*) from rpm"), "1");
}

// A statement running past its limit is cancelled with a message; the connection still runs the next one.
TEST_F(PosMontadoTest, ConsultaAlemDoLimiteCancelada) {
    Dataset m(dm->SQLConnection1);
    // A product of four copies of rdb$fields with no join condition: the rows grow with the fourth
    // power, so 200 fields would give 1,600,000,000 combinations, far more than one second allows.
    const QString lenta = "select count(*) as n from rdb$fields a, rdb$fields b, rdb$fields c, rdb$fields d";
    try {
        // The last argument is the limit in seconds, which the message repeats; the other calls
        // leave it at its default.
        executarconsulta(dm->SQLConnection1, m, lenta, 1, QDate(2026, 12, 1), 1);
        ADD_FAILURE() << "not cancelled";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Consulta Cancelada: o Tempo Limite de 1 Segundos Foi Excedido");
    }
    // The same dataset is used again on purpose: the cancelled run must leave both it and the
    // connection usable.
    executarconsulta(dm->SQLConnection1, m, "select 7 as n from rdb$database", 1, QDate(2026, 12, 1));
    EXPECT_EQ(m.field("n").asInteger(), 7);
}

// The editor asks the name; deleting asks first; three clicks on a title sort up, down, up; the print
// shows the rows.
TEST_F(PosMontadoTest, EditorExclusaoOrdenacaoEImpressao) {
    // An empty name with a valid statement, so the name alone is the reason for the refusal, and
    // no row is written.
    Tfmontapr sem(0, "", "select funnom from fun", nullptr);
    sem.gravar();
    EXPECT_TRUE(mensagens.saw("Informe o Nome do Relatório"));
    EXPECT_EQ(db.scalar("select count(*) from rpm"), "0");

    relatorio("NOMES", "select funnom, funsal from fun where funemp=:emp");
    Tfrelpre f;
    QStringList impresso;
    // Stands in for the preview: the layout is rendered in memory and the text of every drawing
    // operation is gathered, page by page, since textOf needs the page number.
    f.visualizar = [&](ReportLayout& l, QWidget*) {
        const ReportDocument d = renderReport(l);
        for (int p = 0; p < d.pageCount(); ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                impresso << d.textOf(op, p);
    };
    f.show();
    ASSERT_EQ(f.relatorios.recordCount(), 1);
    f.executar();
    ASSERT_EQ(f.montagem.recordCount(), 2);
    auto* titulos = f.RxDBGrid2->horizontalHeader();
    QStringList ordem;
    for (int i = 0; i < 3; ++i) {
        // Emits the header's signal directly, without a mouse. Section 0 is funnom, and the first
        // row after each click tells the direction: ANA when ascending, BRUNO when descending.
        emit titulos->sectionClicked(0);
        ordem << f.montagem.value(0, f.montagem.columnIndex("funnom")).toString();
    }
    EXPECT_EQ(ordem, QStringList({"ANA", "BRUNO", "ANA"}));
    f.imprimirClick();
    EXPECT_TRUE(impresso.contains("NOMES"));
    EXPECT_TRUE(impresso.contains("BRUNO"));

    // The answer has to be set before the click, because the question is asked and answered inside
    // the call.
    mensagens.answerNo();
    f.excluirrelatorioClick();
    EXPECT_TRUE(mensagens.saw("Confirma Excluir o Relatório Selecionado?"));
    EXPECT_EQ(db.scalar("select count(*) from rpm"), "1");
    mensagens.answerYes();
    f.excluirrelatorioClick();
    EXPECT_EQ(db.scalar("select count(*) from rpm"), "0");
}

TEST(PlanilhaMontada, TesteDeNumero) {
    // Passing this test does not prove that a text converts to a number: "12.345" passes here and
    // is still written to the sheet as text in the test below. The decimal sign is the comma, and
    // a leading minus fails.
    for (const char* sim : {"1234,5", "0", "12.345", "150", "abc"})
        EXPECT_TRUE(numeronaplanilha(sim)) << sim;
    for (const char* nao : {"", "ANA", "01/02/2018", "12:30", "-5", "1 2", "xA"})
        EXPECT_FALSE(numeronaplanilha(nao)) << nao;
}

// The rows to the sheet: an amount as a number, a code under "COD" as text in eleven digits' format, a
// date and a name as text, "12.345" as text instead of stopping the export; an empty result refused.
TEST_F(PosMontadoTest, PlanilhaDoResultado) {
    Tfrelpre f;
    f.show();
    const QString caminho = pasta.path() + "/montado.xlsx";
    QStringList abertos;
    // Both hooks are replaced, so the sheet goes to a known path in the test folder and its
    // opening is recorded instead of starting a program.
    f.arquivotemporario = [&] { return caminho; };
    f.abrirarquivo = [&](const QString& c) { abertos << c; };
    f.gerarplanilhaClick();
    EXPECT_TRUE(mensagens.saw("Necessário Gerar/Existir Dados Para a Planilha"));
    EXPECT_TRUE(abertos.isEmpty());

    // Fills the form's result directly, without a stored report. The two casts make text columns
    // that look like a date and a number, and the order by fixes ANA in sheet row 1 and BRUNO in
    // row 2, under the titles in row 0.
    executarconsulta(dm->SQLConnection1, f.montagem,
                     "select funcod, funnom, funsal, cast('01/02/2018' as varchar(10)) as dia, "
                     "cast('12.345' as varchar(10)) as ponto from fun where funemp=:emp order by funnom",
                     1, QDate(2026, 12, 1));
    f.RxDBGrid2->setColumns({{"FUNCOD", "FUNCOD", 60}, {"FUNNOM", "FUNNOM", 200}, {"FUNSAL", "FUNSAL", 80},
                             {"DIA", "DIA", 80}, {"PONTO", "PONTO", 80}});
    f.gerarplanilhaClick();
    ASSERT_EQ(abertos, QStringList{caminho});
    const Spreadsheet s = readSpreadsheet(caminho);
    EXPECT_EQ(s.text(0, 0), "FUNCOD");
    EXPECT_EQ(s.text(0, 4), "PONTO");
    EXPECT_EQ(s.text(1, 1), "ANA");
    // A cell that does not exist comes back as null, so this is asserted before the pointer is
    // used.
    ASSERT_NE(s.cell(1, 0), nullptr);
    EXPECT_FALSE(s.cell(1, 0)->isNumber());
    EXPECT_EQ(s.text(1, 0), "1");
    ASSERT_NE(s.cell(1, 2), nullptr);
    EXPECT_TRUE(s.cell(1, 2)->isNumber());
    EXPECT_EQ(s.cell(1, 2)->number, 1500);
    EXPECT_EQ(s.text(2, 2), "2000");
    EXPECT_FALSE(s.cell(1, 3)->isNumber());
    EXPECT_EQ(s.text(1, 3), "01/02/2018");
    EXPECT_FALSE(s.cell(1, 4)->isNumber());
    EXPECT_EQ(s.text(1, 4), "12.345");
}

} // namespace

