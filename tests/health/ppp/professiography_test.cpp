// The professiography (Tfprofisf) and its period editor (Tfpppati) offscreen on a real database: the
// automatic filling from the monthly history, the deletion of one period, the editor's checks and save.
#include "health/ppp/activity_period_form.h"
#include "health/ppp/professiography.h"
#include "health/ppp/professiography_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <QPlainTextEdit>

#include <memory>

namespace {

// Drives the list of a worker's activity periods and the period editor, then reads lte back to see
// what they wrote. The first fixture seeds cost centres, positions with their risk factors, and
// one worker who exists both as a database row and as the shared current-worker record; tests that
// need monthly history add it themselves. In lte, opcaoc 0 is a period and 1 a risk factor, while
// ativo 1 marks a live row and 9 a deleted one. Answers to questions are given before the click
// that asks them. The second fixture adds the editor, which is told its period through the shared
// selected code.
class Professiography : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        // Centre 10 has a registration number of its own, centre 11 has none, and centre 2 stands
        // at level 2 instead of 3. The tests below rely on each of these differences.
        centro(10, 3, "PRODUCAO", "12345678000199");
        centro(11, 3, "EXPEDICAO");
        centro(2, 2, "FABRICA");
        cargo(1, "SOLDADOR", "724315", "SOLDA PECAS");
        cargo(2, "MONTADOR", "725105", "MONTA CONJUNTOS");
        // Position 1 gets two factors and position 2 one, so the number of factor rows under a
        // period shows which position they were taken from.
        for (int seq : {1, 2})
            db.exec(QString("insert into carppp (empreg, carcod, carseq, codfat, rfrtip, rfrfat) values "
                            "(3, 1, %1, '01.01.00%1', 0, 'FATOR %1')")
                        .arg(seq));
        db.exec("insert into carppp (empreg, carcod, carseq, codfat, rfrtip, rfrfat) values "
                "(3, 2, 1, '02.01.001', 1, 'SILICA')");
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 1, 1)).insert(db);
        // The fields are set through a reference to the shared record, and a new period in the
        // editor starts from them: centre 10 and position 2.
        TrabalhadorPpp& t = trabalhador(1, "ANA", QDate(2025, 1, 1));
        t.funpcc = 10;
        t.centro = "PRODUCAO";
        t.funcar = 2;
        t.funcao = "MONTADOR";
        t.funcbo = "725105";
    }
    // One month of the history: position, cost centre, exposure and account.
    void mes(int m, int car, int pcc, int vem, const QString& cta = "1.10") const {
        // The CBO and the two names differ from those in the registries, so a saved row shows
        // whether its values came from the month or from the registry. The position is the second
        // parameter but fills %5, the last placeholder; keep the arg() calls in placeholder order.
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funcbo, funpcc, funvem, functa, centro, funcao, "
                        "funcar, funadm) values (21, 1, '2025-%1-01', '000000', %2, %3, '%4', 'CENTRO DO MES', "
                        "'CARGO DO MES', %5, '2025-01-01')")
                    .arg(m, 2, 10, QChar('0'))
                    .arg(pcc)
                    .arg(vem)
                    .arg(cta)
                    .arg(car));
    }
    // Five months that must give three periods: January and February together, March alone because
    // of its exposure 2, then April and May together in position 2. February's other account must
    // not cut.
    void historia() const {
        mes(1, 1, 10, 0);
        mes(2, 1, 10, 0, "1.10.9"); // a change of account alone
        mes(3, 1, 10, 2);
        mes(4, 2, 10, 0);
        mes(5, 2, 10, 0);
    }
    // The active rows: "kind period position exposure cbo name [friseq]".
    QString linhas() const {
        // The inner ordering puts each period row directly before its factors. Only a null end
        // date is replaced, by "aberto"; a null in another column would make the whole
        // concatenation null, and list() would leave that row out.
        return db.scalar(
            "select list(opcaoc || ' ' || lotdin || '/' || coalesce(cast(lotdte as varchar(10)), 'aberto') || ' ' || "
            "lotcar || ' ' || lotexp || ' ' || lotcbo || ' ' || lotcan || ' ' || lotcgc || ' ' || friseq, '; ') from "
            "(select * from lte where ativo=1 order by lotdin, opcaoc, friseq)");
    }
    std::unique_ptr<Tfprofisf> abrir() {
        auto f = std::make_unique<Tfprofisf>();
        f->show();
        processar();
        return f;
    }
};

// Months 01-02 in position 1, cost centre 10, exposure 0; 03 exposure 2; 04-05 position 2. The exposure
// cuts the first period on 28/02; the position cuts the second on 31/03, which then takes position 1's
// CBO and name from the registry; the last stays open. Each period gets its position's factors.
TEST_F(Professiography, TheAutomaticFillingCutsAtPositionCostCentreOrExposureChanges) {
    historia();
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QString("   DESCRIÇÃO DE ATIVIDADES    (PPP - ANA  -  ADMISSÃO: 01/01/2025)"));
    // The click asks its question and waits for the reply before it returns, so the reply has to
    // be ready beforehand.
    mensagens.answerYes();
    f->automaticoClick();
    ASSERT_EQ(mensagens.shown().size(), 2);
    EXPECT_TRUE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.shown()[1].text, QString("Atividades e Fatores de Risco Importados"));
    // Eight rows: three periods, plus two factors for each of the two periods in position 1 and
    // one for the period in position 2. Factor rows repeat the dates, position, exposure, CBO and
    // name of their period.
    const QString esperado =
        "0 2025-01-01/2025-02-28 1 0 000000 CARGO DO MES 12345678000199 0; "
        "1 2025-01-01/2025-02-28 1 0 000000 CARGO DO MES 12345678000199 1; "
        "1 2025-01-01/2025-02-28 1 0 000000 CARGO DO MES 12345678000199 2; "
        "0 2025-03-01/2025-03-31 1 2 724315 SOLDADOR 12345678000199 0; "
        "1 2025-03-01/2025-03-31 1 2 724315 SOLDADOR 12345678000199 1; "
        "1 2025-03-01/2025-03-31 1 2 724315 SOLDADOR 12345678000199 2; "
        "0 2025-04-01/aberto 2 0 000000 CARGO DO MES 12345678000199 0; "
        "1 2025-04-01/aberto 2 0 000000 CARGO DO MES 12345678000199 1";
    EXPECT_EQ(linhas(), esperado);
    EXPECT_EQ(f->lotacao.recordCount(), 3);
    EXPECT_EQ(db.scalar("select count(*) from lte where ativo=1 and lotemp=21 and lotfnc='NA'"), "8");
    // The activity text comes from the position's registry entry, even though the position name in
    // the same row comes from the month.
    EXPECT_EQ(db.scalar("select atides from lte where ativo=1 and opcaoc=0 and lotcar=2"), "MONTA CONJUNTOS");
    // A second run deletes the first one's rows and writes the same under new numbers.
    const QString numeros = db.scalar("select list(lotcod) from lte where ativo=1");
    mensagens.answerYes();
    f->automaticoClick();
    EXPECT_EQ(linhas(), esperado);
    // Deleting marks rows with ativo 9 instead of removing them, so the eight rows of the first
    // run can still be counted.
    EXPECT_EQ(db.scalar("select count(*) from lte where ativo=9"), "8");
    EXPECT_NE(db.scalar("select list(lotcod) from lte where ativo=1"), numeros);
}

TEST_F(Professiography, WithoutHistoryNoPeriodIsLeftAndATerminationClosesTheLast) {
    auto f = abrir();
    mensagens.answerYes();
    f->automaticoClick();
    // With no months to read the run still ends with its success message; it just writes no rows.
    EXPECT_EQ(linhas(), "");
    EXPECT_EQ(mensagens.texts().last(), QString("Atividades e Fatores de Risco Importados"));
    mes(1, 2, 10, 0);
    // The termination date is set on the shared record. It closes the last period on 20/01, where
    // the period would otherwise stay open.
    trabalhadorppp().resafa = QDate(2025, 1, 20);
    mensagens.answerYes();
    f->automaticoClick();
    // The count has no ativo filter, so it also proves that the earlier run without history left
    // nothing behind, not even deleted rows. The two rows are the period and the one factor of
    // position 2.
    EXPECT_EQ(db.scalar("select count(*) from lte"), "2") << mensagens.texts().join("|").toStdString();
    EXPECT_EQ(linhas(), "0 2025-01-01/2025-01-20 2 0 000000 CARGO DO MES 12345678000199 0; "
                        "1 2025-01-01/2025-01-20 2 0 000000 CARGO DO MES 12345678000199 1");
}

// Deleting one period leaves the other periods of the same position and their factors.
TEST_F(Professiography, DeletingAPeriodDeletesOnlyItAndItsFactors) {
    historia();
    auto f = abrir();
    mensagens.answerYes();
    f->automaticoClick();
    // March shares position 1 with January and February, so a deletion that went by position alone
    // would take both periods.
    ASSERT_TRUE(f->lotacao.locate("lotdin", {QDate(2025, 3, 1)}));
    // Drops the messages of the filling, so that index 0 below is the deletion's question.
    mensagens.clear();
    mensagens.answerYes();
    f->excluirClick();
    // The deletion question defaults to No, unlike the one for the automatic filling.
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.shown()[0].text, QString("A DESCRIÇÃO E OS FATORES DE RISCO DA FUNÇÃO SERÃO EXCLUÍDOS\n\n"
                                                 "Confirma Excluir a Descrição de Atividades Selecionada?"));
    EXPECT_EQ(db.scalar("select list(distinct lotdin) from lte where ativo=9"), "2025-03-01");
    // The March period and its two factors. The three live rows checked next are the January to
    // February period with its own two.
    EXPECT_EQ(db.scalar("select count(*) from lte where ativo=9"), "3");
    EXPECT_EQ(db.scalar("select count(*) from lte where ativo=1 and lotcar=1"), "3");
    EXPECT_EQ(f->lotacao.recordCount(), 2);
}

TEST_F(Professiography, ThePeriodsAreThoseOfTheCurrentEstablishment) {
    // Both establishments belong to employer 3 and both rows carry worker number 1, so only lotemp
    // tells them apart.
    Establishment(3, 22).insert(db);
    db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, ativo) "
            "values (3, 22, 1, 900, 1, 0, '2024-01-01', 1)");
    db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, ativo) "
            "values (3, 21, 1, 901, 1, 0, '2025-01-01', 1)");
    auto f = abrir();
    ASSERT_EQ(f->lotacao.recordCount(), 1);
    EXPECT_EQ(f->lotacao.field("lotcod").asInteger(), 901);
    // The filling of establishment 21 leaves establishment 22's rows.
    mensagens.answerYes();
    f->automaticoClick();
    EXPECT_EQ(db.scalar("select ativo from lte where lotcod=900"), "1");
}

// The run deletes the old rows before it inserts new ones, so a failing insert must also undo the
// deletion. The history matters here: without months no insert would be tried and the trigger
// would not fire.
TEST_F(Professiography, AFailedFillingRollsBackTheWholeRun) {
    historia();
    db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, ativo) "
            "values (3, 21, 1, 901, 1, 0, '2025-01-01', 1)");
    // Row 901 goes in before the trigger exists, because the trigger refuses every insert into
    // lte, including the test's own.
    db.exec("create exception ex_teste_falha 'falha provocada'");
    db.exec("create trigger tg_teste_falha for lte before insert as begin exception ex_teste_falha; end");
    auto f = abrir();
    mensagens.answerYes();
    f->automaticoClick();
    EXPECT_EQ(erros("uprofisf"), 1);
    EXPECT_EQ(db.scalar("select ativo from lte where lotcod=901"), "1");
    EXPECT_FALSE(mensagens.saw("Atividades e Fatores de Risco Importados"));
}

TEST_F(Professiography, FactorsNeedAPeriod) {
    auto f = abrir();
    f->fatoresClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"É Necessário Cadastrar as Atividades do Cargo Para Vincular Fator de Risco"}));
}

class ActivityPeriod : public Professiography {
protected:
    std::unique_ptr<Tfpppati> editor(int lotcod = 0) {
        // The editor gets its period from this shared value, so it must be set before the form is
        // built. Zero opens a new period, another number the period with that lotcod.
        atual().codigoselecionado = lotcod;
        auto e = std::make_unique<Tfpppati>();
        e->show();
        processar();
        return e;
    }
};

TEST_F(ActivityPeriod, ANewPeriodStartsFromTheWorkerAndItsPosition) {
    auto e = editor();
    EXPECT_EQ(e->windowTitle(), QString("  DESCRIÇÃO DAS ATIVIDADES    (ANA)"));
    EXPECT_EQ(e->texto("lotdin"), "01/01/2025");
    EXPECT_EQ(e->texto("lotpcc"), "10");
    EXPECT_EQ(e->texto("lotset"), "PRODUCAO");
    EXPECT_EQ(e->texto("lotcar"), "2");
    EXPECT_EQ(e->atides->toPlainText(), "MONTA CONJUNTOS");
    // The period already has its number while the editor is open, before anything is saved.
    EXPECT_GT(e->numero(), 0);
    // The exposure offers the nine occurrence codes the worker registry keeps.
    auto* exposicao = qobject_cast<QComboBox*>(e->campo("lotexp"));
    ASSERT_EQ(exposicao->count(), 9);
    EXPECT_EQ(exposicao->itemText(8), "08 Exposto - aposentadoria 25 anos de serviço");
}

TEST_F(ActivityPeriod, TheFieldsRefuseDatesOutOfOrderAndACostCentreAboveTheLastLevel) {
    auto e = editor();
    // One day before the admission on 01/01/2025, the earliest start the editor accepts.
    e->definir("lotdin", "31/12/2024");
    e->sairdoinicio();
    // A valid start is put back first, because the end date is compared with it: 28/02 falls
    // before 01/03.
    e->definir("lotdin", "01/03/2025");
    e->definir("lotdte", "28/02/2025");
    e->sairdotermino();
    // Centre 2 is at level 2 while the last level is 3, so leaving the field refuses it and puts
    // the focus back there.
    e->escolhercentro(2, "FABRICA", "1.2", "", 0);
    e->sairdosetor();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe a Data Igual ou Maior Que a Admissão do Funcionário",
                           "Informe a Data Final Superior ou Igual a Data Inícial",
                           "Nivel da Conta Selecionada Inferior ao Último Nível\n\n         Último Nível: 03  -  "
                           "Nível da Conta: 02"}));
    EXPECT_EQ(e->focusWidget(), e->campo("lotset"));
}

// A blank function is saved "NA"; a cost centre without a taker's registration saves the
// establishment's; the row belongs to the establishment.
TEST_F(ActivityPeriod, SavingWritesThePeriodForTheEstablishment) {
    auto e = editor();
    e->definir("lotdte", "");
    e->definir("lotfnc", "  ");
    e->escolhercentro(11, "EXPEDICAO", "1.11", "", 0);
    e->definir("lotexp", "6");
    e->gravarClick();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    // The saved registration is the establishment's own, as centre 11 has none.
    EXPECT_EQ(db.scalar("select lotemp || ' ' || lotfnc || ' ' || lotcgc || ' ' || lotset || ' ' || lotexp || ' ' || "
                        "coalesce(cast(lotdte as varchar(10)), 'aberto') from lte"),
              "21 NA 11222333000181 EXPEDICAO 6 aberto");
}

TEST_F(ActivityPeriod, SaveRefusesAMissingStartCostCentreOrPosition) {
    auto e = editor();
    e->definir("lotdin", "");
    e->gravarClick();
    // Each step repairs what was refused before it, so the next save gets one check further: start
    // date, blank centre, unknown centre, unknown position. The refusal for an unknown position
    // speaks of its CBO.
    e->definir("lotdin", "01/01/2025");
    e->definir("lotpcc", "");
    e->gravarClick();
    e->escolhercentro(99, "NENHUM", "", "", 0);
    e->gravarClick();
    e->escolhercentro(10, "PRODUCAO", "1.10", "", 0);
    e->escolhercargo(77, "", "");
    e->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Data de Início.", "Informe o Centro de Custos.",
                                              "Centro de Custos Informado Não Localizado",
                                              "Cbo Informado É Inexistente"}));
    EXPECT_EQ(db.scalar("select count(*) from lte"), "0");
    EXPECT_TRUE(e->isVisible());
}

TEST_F(ActivityPeriod, AChangedPeriodTakesItsFactorsAlong) {
    historia();
    {
        auto f = abrir();
        mensagens.answerYes();
        f->automaticoClick();
        ASSERT_TRUE(f->lotacao.locate("lotdin", {QDate(2025, 4, 1)}));
        // The period's number goes through the shared selection before the editor is built, so the
        // editor opens April's period instead of a new one.
        atual().codigoselecionado = int(f->lotacao.field("lotcod").asInteger());
        Tfpppati e;
        e.show();
        processar();
        // The name stored by the filling is shown, not the registry's name for centre 10.
        EXPECT_EQ(e.texto("lotset"), "CENTRO DO MES");
        e.escolhercentro(11, "EXPEDICAO", "1.11", "", 0);
        e.gravarClick();
        EXPECT_EQ(e.result(), QDialog::Accepted);
    }
    // Both the period and its factor must have moved to centre 11. Without a separator argument
    // list() joins with a bare comma, hence no blank in the expected text.
    EXPECT_EQ(db.scalar("select list(opcaoc || ':' || lotpcc || ':' || lotset) from "
                        "(select * from lte where ativo=1 and lotcar=2 order by opcaoc)"),
              "0:11:EXPEDICAO,1:11:EXPEDICAO");
}

TEST_F(ActivityPeriod, ADatabaseErrorKeepsTheEditorOpenWithWhatWasTyped) {
    falharGravacao("lte");
    auto e = editor();
    e->definir("lotfnc", "ENCARREGADO");
    e->gravarClick();
    EXPECT_EQ(erros("upppati"), 1);
    // A failed save must not accept the dialog, and the typed function stays in its field so the
    // user can try again.
    EXPECT_NE(e->result(), QDialog::Accepted);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->texto("lotfnc"), "ENCARREGADO");
    EXPECT_EQ(db.scalar("select count(*) from lte"), "0");
}

} // namespace
