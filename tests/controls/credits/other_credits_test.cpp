// The other credits control: its lists, writes and deletions over a real database, and its form offscreen.
#include "controls/credits/other_credits.h"
#include "controls/credits/other_credits_form.h"

#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/routines/date_routines.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>

#include <QTest>

namespace {

// Four workers of establishment 21 are spread over two of employer 3's level 2 centres, on
// conditions 0, 83 and 99, so that the filter options give different lists.
class OtherCredits : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 1, '1', 'EMPRESA', 1, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 2, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 11, '1.02', 'FABRICA', 2, 0)");
        // No worker is given account 1.03, so this centre must stay out of the lists of centres.
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 12, '1.03', 'VAZIO', 2, 0)");
        trabalhador(1, "ANA", "1.01", 0, "12345678901");
        trabalhador(2, "BRUNO", "1.01", 83, "");
        trabalhador(3, "CARLA", "1.02", 99, "98765432100");
        db.exec("update fun set funafp=0 where funcod=3");
        trabalhador(4, "DANIEL", "1.02", 0, "11122233344");
        // Admitted after the competence: never listed.
        Worker(21, 5).employer(3).name("EDUARDO").admitted(QDate(2024, 4, 2)).insert(db);
        // Put in VENDAS like ANA, so only the admission on 2 April, after the end of March, can
        // keep this worker out of the lists.
        db.exec("update fun set functa='1.01' where funcod=5");
    }
    // The builder inserts the row and the update then sets the remaining columns. %3 appears twice
    // in it, so funmat is the text of the worker's own code: '2' for worker 2.
    void trabalhador(int cod, const QString& nome, const QString& cta, int con, const QString& cpf) {
        Worker(21, cod).employer(3).name(nome).admitted(QDate(2020, 1, 6)).kind(0).cpf(cpf).insert(db);
        db.exec(QString("update fun set functa='%1', funcon=%2, funmat='%3' where funemp=21 and funcod=%3")
                    .arg(cta).arg(con).arg(cod));
    }
    // Values come back in the dataset's row order and without padding, so a comparison checks the
    // sorting as well as the contents. An empty dataset gives an empty list.
    QStringList nomes(const Dataset& f, const QString& coluna = "funnom") {
        QStringList r;
        for (int i = 0; i < f.recordCount(); ++i)
            r << f.value(i, f.columnIndex(coluna)).toString().trimmed();
        return r;
    }
    const QDate mar{2024, 3, 1};
    const QDate fim{2024, 3, 31};
};

// Each case gives an option and the workers expected in the two centres. Option 0 takes condition
// 0, option 1 takes 83, option 2 both of these, option 3 takes 99 and option 4 all of them; with
// option 1, VENDAS gives BRUNO and FABRICA gives nobody.
TEST_F(OtherCredits, TheOptionFiltersTheWorkersAndTheCentres) {
    struct Caso {
        int opcao;
        QStringList vendas;
        QStringList fabrica;
    } casos[] = {
        {0, {"ANA"}, {"DANIEL"}},
        {1, {"BRUNO"}, {}},
        {2, {"ANA", "BRUNO"}, {"DANIEL"}},
        {3, {}, {"CARLA"}},
        {4, {"ANA", "BRUNO"}, {"CARLA", "DANIEL"}},
    };
    for (const Caso& c : casos) {
        Dataset f(tdm.zco);
        abrirfuncionariosoutroscreditos(f, 21, mar, fim, "1.01", c.opcao);
        EXPECT_EQ(nomes(f), c.vendas) << c.opcao;
        abrirfuncionariosoutroscreditos(f, 21, mar, fim, "1.02", c.opcao);
        EXPECT_EQ(nomes(f), c.fabrica) << c.opcao;
        // Only the centres with a worker of the option are listed.
        Dataset centros(tdm.zco);
        abrircentrosoutroscreditos(centros, 21, 3, 2, fim, c.opcao);
        QStringList esperados;
        // FABRICA is expected first although its account, 1.02, comes after 1.01: the centres are
        // listed by name. With option 1 FABRICA has no worker, so VENDAS stands alone.
        if (!c.fabrica.isEmpty()) esperados << "FABRICA";
        if (!c.vendas.isEmpty()) esperados << "VENDAS";
        EXPECT_EQ(nomes(centros, "pccnom"), esperados) << c.opcao;
    }
}

TEST_F(OtherCredits, TheWorkerListShowsTheCpfTheStatusAndTheValueOfTheMonth) {
    db.exec("insert into ocr (ocremp, ocrcod, ocrmac, ocrval) values (21, 1, '2024-03-01', 80.5)");
    // A February credit for BRUNO must not show in March, so the value checked for this worker
    // below is an empty Money and not 99.
    db.exec("insert into ocr (ocremp, ocrcod, ocrmac, ocrval) values (21, 2, '2024-02-01', 99)");
    db.exec("update fun set funftr=1 where funcod=3");
    Dataset f(tdm.zco);
    // Account "1" is the parent of 1.01 and 1.02, so one call brings the workers of both centres,
    // in name order.
    abrirfuncionariosoutroscreditos(f, 21, mar, fim, "1", 4);
    ASSERT_EQ(nomes(f), (QStringList{"ANA", "BRUNO", "CARLA", "DANIEL"}));
    EXPECT_EQ(nomes(f, "ncausa"), (QStringList{"ATIVO", "EM DESLIGAMENTO", "TRANSFERIDO", "ATIVO"}));
    f.first();
    EXPECT_EQ(f.field("funcpf").asString(), "123.456.789-01");
    EXPECT_EQ(f.field("ocrval").displayText(), "80,50");
    f.next();
    // A worker without a CPF gives 14 blanks, the width of a formatted one: 11 digits, two dots
    // and a dash.
    EXPECT_EQ(f.field("funcpf").asString(), QString(14, ' '));
    EXPECT_EQ(f.field("ocrval").asMoney(), Money());
}

// gravarClick(true) writes the value to both workers of the centre, gravarClick(false) only to the
// current one. The blocks build on each other: each leaves the rows that the next one starts from.
TEST_F(OtherCredits, TheDialogWritesTheWorkerOrTheWholeCentreAfterTheQuestion) {
    Tfcadocr l;
    l.show();
    processar();
    l.nivel->setCurrentIndex(1);
    l.opcao->setCurrentIndex(2); // with BRUNO, in termination
    l.abrirlistas();
    ASSERT_TRUE(l.centro.locate("pccnom", {"VENDAS"}));
    ASSERT_EQ(l.funcionarios.recordCount(), 2);
    l.funcionarios.locate("funnom", {"BRUNO"});
    {
        Tfoutroc d(&l);
        EXPECT_EQ(d.funnom->text(), "BRUNO");
        d.ocrval->setText("150,00");
        mensagens.answerNo();
        d.gravarClick(true);
    }
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Atualizar o Valor?"});
    EXPECT_EQ(db.scalar("select count(*) from ocr"), "0");
    {
        Tfoutroc d(&l);
        d.ocrval->setText("150,00");
        mensagens.answerYes();
        d.gravarClick(true);
    }
    EXPECT_EQ(db.scalar("select list(ocrcod||'='||ocrval, ' ') from (select * from ocr order by ocrcod)"),
              "1=150.0000 2=150.0000");
    {
        // "1.500" typed is one thousand five hundred, as a person writes it.
        Tfoutroc d(&l);
        d.ocrval->clear();
        d.ocrval->setFocus();
        // Sent as key events instead of setText, so the amount passes through the field's handling
        // of typing. The dot counts as the thousands separator, hence 1500 in both rows.
        QTest::keyClicks(d.ocrval, "1.500");
        mensagens.answerYes();
        d.gravarClick(true);
    }
    EXPECT_EQ(db.scalar("select list(ocrcod||'='||ocrval, ' ') from (select * from ocr order by ocrcod)"),
              "1=1500.0000 2=1500.0000");
    {
        // "1.5" is no amount: refused before the question, nothing written over the 1.500,00, the
        // dialog open on the field (it had gone out as 0,00).
        mensagens.clear();
        Tfoutroc d(&l);
        d.show();
        processar();
        d.ocrval->clear();
        d.ocrval->setFocus();
        QTest::keyClicks(d.ocrval, "1.5");
        d.gravarClick(true);
        EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Valor Outros Créditos"});
        EXPECT_TRUE(mensagens.texts("question").isEmpty());
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.ocrval->hasFocus());
        EXPECT_EQ(d.ocrval->text(), "1.5");
    }
    EXPECT_EQ(db.scalar("select list(ocrcod||'='||ocrval, ' ') from (select * from ocr order by ocrcod)"),
              "1=1500.0000 2=1500.0000");
    {
        Tfoutroc d(&l);
        d.ocrval->setText("0,00");
        mensagens.answerYes();
        // Only the current worker is written: BRUNO goes to 0 and ANA keeps 1500.
        d.gravarClick(false);
    }
    // 0 is written as 0, the row stays.
    EXPECT_EQ(db.scalar("select list(ocrcod||'='||ocrval, ' ') from (select * from ocr order by ocrcod)"),
              "1=1500.0000 2=0.0000");
}

TEST_F(OtherCredits, AFailedWriteOfTheCentreRollsBackEveryWorkerAndShowsTheErrorWindow) {
    db.exec("create exception ex_teste_ocr 'falha provocada'");
    // The trigger fails only the insert for worker 2. ANA's row would be accepted on its own, so
    // the empty table at the end shows that one failure undoes the whole centre.
    db.exec("create trigger tg_teste_ocr for ocr before insert as begin if (new.ocrcod = 2) then exception ex_teste_ocr; end");
    Tfcadocr l;
    l.show();
    processar();
    l.nivel->setCurrentIndex(1);
    l.opcao->setCurrentIndex(2);
    l.abrirlistas();
    ASSERT_TRUE(l.centro.locate("pccnom", {"VENDAS"}));
    ASSERT_EQ(l.funcionarios.recordCount(), 2);
    Tfoutroc d(&l);
    d.ocrval->setText("150,00");
    mensagens.answerYes();
    d.gravarClick(true);
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(mensagens.texts("error")[0].contains("falha provocada"));
    EXPECT_EQ(db.scalar("select count(*) from ocr"), "0");
}

TEST_F(OtherCredits, DeletingOneValueAsksNothingAndACentreAsksWithNoPreselected) {
    // March credits go to ANA and BRUNO in VENDAS and to DANIEL in FABRICA, so that each wider
    // deletion still has a row to remove.
    gravaroutroscreditos(tdm.zco, 21, mar, {1, 2, 4}, Money::fromInt(50));
    // A February row for ANA must outlive all three deletions, which touch March alone.
    gravaroutroscreditos(tdm.zco, 21, QDate(2024, 2, 1), {1}, Money::fromInt(50));
    Tfcadocr l;
    l.show();
    processar();
    l.nivel->setCurrentIndex(1);
    l.opcao->setCurrentIndex(2);
    l.abrirlistas();
    ASSERT_TRUE(l.centro.locate("pccnom", {"VENDAS"}));
    l.funcionarios.locate("funnom", {"ANA"});
    l.excluirvalorClick(Tfcadocr::Exclusao::Funcionario);
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    EXPECT_EQ(db.scalar("select list(ocrcod||'/'||extract(month from ocrmac), ' ') from (select * from ocr order by ocrmac, ocrcod)"),
              "1/2 2/3 4/3");
    // The worker stays current.
    EXPECT_EQ(l.funcionarios.field("funnom").asString().trimmed(), "ANA");

    mensagens.answerNo();
    l.excluirvalorClick(Tfcadocr::Exclusao::Centro);
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].text, "Confirma Excluir o Valor de Todos os Funcionários do Centro Selecionado ??");
    // With No preselected, a stray Enter does not delete the centre's values.
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from ocr"), "3");
    mensagens.answerYes();
    l.excluirvalorClick(Tfcadocr::Exclusao::Centro);
    // BRUNO's March row goes with the centre; DANIEL's stays because it belongs to FABRICA.
    EXPECT_EQ(db.scalar("select list(ocrcod||'/'||extract(month from ocrmac), ' ') from (select * from ocr order by ocrmac, ocrcod)"),
              "1/2 4/3");
    mensagens.answerYes();
    l.excluirvalorClick(Tfcadocr::Exclusao::Todos);
    EXPECT_EQ(db.scalar("select count(*) from ocr"), "1");
    EXPECT_EQ(perguntaexcluircentro(true), "Confirma Excluir o Valor de Todos os Funcionários ??");
}

// Opened at its own size, the form shows every column of both grids: the value column was cut off at the
// right edge of the workers' grid.
TEST_F(OtherCredits, BothGridsShowAllTheirColumns) {
    Tfcadocr l;
    l.show();
    processar();
    l.nivel->setCurrentIndex(1);
    l.abrirlistas();
    processar();
    for (DataGrid* g : {l.RxDBGrid1, l.RxDBGrid2}) {
        // The header's length is the sum of its column widths; when the viewport is at least as
        // wide, no column is cut. A scroll bar maximum of 0 confirms it: there is nothing to
        // scroll to.
        EXPECT_GE(g->viewport()->width(), g->horizontalHeader()->length()) << g->objectName().toStdString();
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << g->objectName().toStdString();
    }
}

TEST_F(OtherCredits, TheListingLeavesOutACentreWithoutCreditsAndWorkersWithZero) {
    gravaroutroscreditos(tdm.zco, 21, mar, {1}, Money::parse(u"120,25").value());
    // A stored zero is a row of its own, unlike a worker with no row, and must still be left out,
    // which drops FABRICA from the report.
    gravaroutroscreditos(tdm.zco, 21, mar, {4}, Money());
    Dataset centros(tdm.zco);
    abrircentrosoutroscreditos(centros, 21, 3, 2, fim, 4);
    ASSERT_EQ(centros.recordCount(), 2);
    const RelatorioOutrosCreditos r = montarrelatoriooutroscreditos(tdm.zco, centros, false, {21, mar, 4});
    EXPECT_EQ(r.mesextenso, nomedomes(mar).trimmed() + "/2024");
    ASSERT_EQ(r.centros.size(), 1);
    EXPECT_EQ(r.centros[0].nome, "VENDAS");
    ASSERT_EQ(r.centros[0].creditos.size(), 1);
    EXPECT_EQ(r.centros[0].creditos[0].nome, "ANA");
    EXPECT_EQ(r.centros[0].total, Money::parse(u"120,25").value());
}

} // namespace
