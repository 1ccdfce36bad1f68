/*
 * Exercises the rules for calling up intermittent workers, first through the free functions and
 * then through the form. A Convocacao is checked by verificarconvocacao, which also normalises it
 * in place, and is then stored in cti by gravarconvocacao inside runWrite. Workers are linked to
 * the stored code through rows in cpti, whose ativo and enviado columns decide what may still
 * change. The fixture supplies the workers, the hours and a valid call-up, and each test reads the
 * tables back with SQL to confirm what was really written.
 */
#include "controls/other/intermittent_callups.h"
#include "controls/other/intermittent_callups_forms.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {
// Employer 1, competence August 2024: ANA and BIA are intermittent (category 111) and active, CAIO is
// intermittent but dismissed (condition 99), DORA is of another category.
class IntermittentCallups : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        trabalhador(1, "ANA");
        trabalhador(2, "BIA", "2020-01-01", "3000.00", "02");
        trabalhador(3, "CAIO");
        trabalhador(4, "DORA");
        db.exec("update fun set cateso='111' where funcod in (1, 2, 3)");
        db.exec("update fun set cateso='101' where funcod=4");
        db.exec("update fun set funcon=99 where funcod=3");
        // Hours 2 have two periods, so their text has a morning and an afternoon part.
        db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 2, '08:00', '12:00', "
                "'13:00', '17:00')");
        // Hours 3 cross midnight and have no second period; ':' is how an empty time is stored
        // here.
        db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 3, '22:00', '06:00', "
                "':', ':')");
    }
    // A call-up that passes every check on its description alone, with no contractual hours, so a
    // test can spoil one thing at a time. The lower case and the accent matter: ChecksInOrder
    // expects the text back in upper case.
    Convocacao convocacao() const {
        Convocacao c;
        c.dtinicio = QDate(2024, 8, 5);
        c.dtfim = QDate(2024, 8, 9);
        c.dtprevpgto = QDate(2024, 8, 15);
        c.dscjornada = "plantão de fim de semana";
        return c;
    }
    // Stores a new call-up and returns the code it received. Taking the maximum is enough because
    // the tests that use it store no other call-up.
    int codconv() {
        runWrite(tdm.zco, [&] { gravarconvocacao(tdm.zco, 1, competencia, convocacao()); });
        return db.scalar("select max(codconv) from cti").toInt();
    }
    // One "funcod:ativo:enviado" group per row, so "1:9:0 2:1:0" reads as worker 1 detached,
    // worker 2 attached, neither sent. The inner select does the ordering, as list() has none of
    // its own.
    QString cpti() {
        return db.scalar("select list(funcod || ':' || ativo || ':' || enviado, ' ') from (select * from cpti order by "
                         "funcod)");
    }
};
} // namespace

// The checks in order: the three dates, then hours or a description (either is enough), then the address
// of a place outside the establishment, whose empty number becomes "S/N".
TEST_F(IntermittentCallups, ChecksInOrder) {
    struct Caso {
        std::function<void(Convocacao&)> mudar;
        const char* mensagem;
        const char* campo;
    };
    // The first case spoils both the start date and the description yet expects a single refusal,
    // which proves that checking stops at the first failure.
    const Caso casos[] = {
        {[](Convocacao& c) { c.dtinicio = QDate(); c.dscjornada.clear(); }, "Data de Inicio da Convocação é Obrigatória",
         "dtinicio"},
        {[](Convocacao& c) { c.dtfim = QDate(); }, "Data Final da Convocação é Obrigatória", "dtfim"},
        {[](Convocacao& c) { c.dtprevpgto = QDate(); }, "Data de Previsão do Pagamento", "dtprevpgto"},
        {[](Convocacao& c) { c.dscjornada = "  "; }, "Informe o Horário Contratual ou Descreva as Jornadas", "dscjornada"},
        {[](Convocacao& c) { c.indlocal = 1; c.tplograd = "R"; c.dsclograd = "DAS FLORES"; c.cep = "01001000"; },
         "Preencha as Informações Referente ao Local de Trabalho Intermitente", "cepcpti"},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case, since both the change and the check may alter the record.
        Convocacao x = convocacao();
        c.mudar(x);
        const Refusals r = verificarconvocacao(x);
        // Must be an ASSERT: the next lines index r[0], which an empty list would not have.
        ASSERT_EQ(r.size(), 1) << c.mensagem;
        EXPECT_EQ(r[0].message, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r[0].field, c.campo);
    }
    Convocacao horas = convocacao();
    horas.dscjornada.clear();
    horas.codhorcontrat = 2;
    EXPECT_TRUE(verificarconvocacao(horas).isEmpty());
    Convocacao fora = convocacao();
    fora.indlocal = 1;
    fora.tplograd = "R";
    fora.dsclograd = "DAS FLORES";
    fora.cep = "01001000";
    // The municipality is the only thing this record has that the refused address above lacks, so
    // it alone turns the refusal into acceptance.
    fora.codmunic = 3550308;
    EXPECT_TRUE(verificarconvocacao(fora).isEmpty());
    EXPECT_EQ(fora.nrlograd, "S/N");
    EXPECT_EQ(fora.dscjornada.toStdString(), "PLANTÃO DE FIM DE SEMANA");
}

// A new call-up takes the next GEN_CPTI_ID; saved again with its code it is updated, and its place of work
// is kept with it; the list shows the contractual hours' text.
TEST_F(IntermittentCallups, NewCallupTakesTheGeneratorAndIsUpdated) {
    db.exec("alter sequence GEN_CPTI_ID restart with 40");
    // Gives the abbreviation "R" a street type to resolve to; the list shows it below as "RUA".
    db.exec("insert into lograd (codigo, descricao, resumo) values ('1', 'RUA', 'R')");
    Convocacao c = convocacao();
    c.codhorcontrat = 2;
    runWrite(tdm.zco, [&] { gravarconvocacao(tdm.zco, 1, competencia, c); });
    EXPECT_EQ(db.scalar("select codconv from cti"), "41");
    // The code is what turns the next save from an insert into an update.
    c.codconv = 41;
    c.indlocal = 1;
    c.tplograd = "R";
    c.dsclograd = "DAS FLORES";
    c.cep = "01001000";
    c.codmunic = 3550308;
    c.uf = "SP";
    // Has to run before the save: it is the check that fills the empty number with "S/N", which
    // the row is then expected to hold.
    ASSERT_TRUE(verificarconvocacao(c).isEmpty());
    runWrite(tdm.zco, [&] { gravarconvocacao(tdm.zco, 1, competencia, c); });
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(codconv) || ':' || max(nrlograd) || ':' || max(dsclograd) || ':' "
                        "|| max(indlocal) from cti"),
              "1:41:S/N:DAS FLORES:1");
    Dataset q(tdm.zco);
    abrirconvocacoes(q, 1, competencia);
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("horariocontratual").asString(), "08:00-12:00 13:00-17:00");
    EXPECT_EQ(q.field("nomelograd").asString(), "RUA");
    // The list is bound to its competence, so the August call-up is absent in September.
    abrirconvocacoes(q, 1, QDate(2024, 9, 1));
    EXPECT_EQ(q.recordCount(), 0);
    // With the second period empty only the first is written, but the separating space after it
    // remains.
    EXPECT_EQ(textodohorario("22:00", "06:00", ":", ":"), "22:00-06:00 ");
}

// Only active intermittent workers are offered; ">>>" twice adds nothing the second time; detaching sets
// ativo 9 and re-attaching updates the same row; a sent row is never changed.
TEST_F(IntermittentCallups, AttachAndDetach) {
    const int cod = codconv();
    Dataset d(tdm.zco);
    abrirdisponiveis(d, 1);
    QStringList nomes;
    for (d.first(); !d.eof(); d.next())
        nomes << d.field("funnom").asString();
    EXPECT_EQ(nomes, (QStringList{"ANA", "BIA"}));

    // The result is the number of workers attached by this run: 2 at first, then 0 as both are
    // already active.
    EXPECT_EQ(runWrite(tdm.zco, [&] { return vinculartodos(tdm.zco, 1, competencia, cod); }), 2);
    EXPECT_EQ(runWrite(tdm.zco, [&] { return vinculartodos(tdm.zco, 1, competencia, cod); }), 0);
    EXPECT_EQ(cpti(), "1:1:0 2:1:0");
    // "02" is the value BIA was created with in SetUp, carried into her row.
    EXPECT_EQ(db.scalar("select functa from cpti where funcod=2"), "02");

    runWrite(tdm.zco, [&] { desvincular(tdm.zco, 1, competencia, cod, 1); });
    EXPECT_EQ(cpti(), "1:9:0 2:1:0");
    runWrite(tdm.zco, [&] { vincular(tdm.zco, 1, competencia, cod, 1, "01"); });
    EXPECT_EQ(cpti(), "1:1:0 2:1:0");

    db.exec("update cpti set enviado=1 where funcod=2");
    // Worker 0 means everyone on the call-up: ANA goes to 9, while BIA's row, now sent, stays at
    // 1.
    runWrite(tdm.zco, [&] { desvincular(tdm.zco, 1, competencia, cod, 0); });
    EXPECT_EQ(cpti(), "1:9:0 2:1:1");
    // "99" differs from the stored "02" on purpose, so the functa check further down would reveal
    // an overwrite of the sent row.
    runWrite(tdm.zco, [&] { vincular(tdm.zco, 1, competencia, cod, 2, "99"); });
    EXPECT_EQ(runWrite(tdm.zco, [&] { return vinculartodos(tdm.zco, 1, competencia, cod); }), 1); // ANA again
    EXPECT_EQ(cpti(), "1:1:0 2:1:1");
    EXPECT_EQ(db.scalar("select functa from cpti where funcod=2"), "02");

    Dataset v(tdm.zco);
    abrirvinculados(v, 1, cod);
    ASSERT_EQ(v.recordCount(), 1); // the sent row is no longer listed here
    EXPECT_EQ(v.field("funnom").asString(), "ANA");
}

// The form: a call-up typed after "INSERIR" is asked and saved; "ALTERAR" loads it and saves it again on the
// same code; neither hours nor a description is refused without writing.
TEST_F(IntermittentCallups, FormInsertAndChange) {
    auto f = std::make_unique<Tfselcpti>();
    f->show();
    QApplication::processEvents();
    EXPECT_FALSE(f->entrada->isEnabled());
    f->alterarClick();
    EXPECT_TRUE(mensagens.saw("É Necessário Cadastrar Convocações"));
    f->trabalhadoresClick();
    EXPECT_TRUE(mensagens.saw("É Necessário Cadastrar a Convocação Para Vincular Trabalhadores"));
    f->inserirClick();
    EXPECT_TRUE(f->entrada->isEnabled());
    f->dtinicio->setData(QDate(2024, 8, 1));
    f->dtfim->setData(QDate(2024, 8, 2));
    f->dtprevpgto->setData(QDate(2024, 8, 10));
    // The dates are filled in, so the refusal comes from the missing description, before the
    // confirmation question is reached.
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("Informe o Horário Contratual ou Descreva as Jornadas"));
    EXPECT_EQ(db.scalar("select count(*) from cti"), "0");
    f->dscjornada->setText("SABADOS");
    // The answer has to be set before the click, because the question is asked during the save.
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("Confirma Atualizar os Dados de Convocação Para Trabalho Intermitente?"));
    ASSERT_EQ(f->cti.recordCount(), 1);
    EXPECT_FALSE(f->entrada->isEnabled());
    // Read back rather than assumed, as this test does not restart the generator.
    const QString cod = db.scalar("select codconv from cti");
    f->alterarClick();
    EXPECT_EQ(f->dscjornada->text(), "SABADOS");
    f->dscjornada->setText("DOMINGOS");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(codconv) || ':' || max(dscjornada) from cti"),
              "1:" + cod + ":DOMINGOS");
    EXPECT_EQ(erros(), "");
}
