// The PPP responsibles (Tfrespppp) offscreen on a real database: one company responsible in every cost
// centre, the checks of the save, and the deletions.
#include "health/ppp/ppp_responsibles.h"
#include "health/ppp/ppp_responsibles_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <QGroupBox>

#include <memory>

namespace {

// Exercises the form that keeps the responsibles of each cost centre, on three centres of which
// only EXPEDICAO (11) starts with rows in rep. A test calls inserirClick(), fills the fields with
// definir() and saves with gravar(), which writes to every cost centre or to the one given by
// escolhercentro(), depending on the field forma. In rep, reptip 0 is the company's responsible
// and 1 a professional, and the same number may stand in several cost centres.
class PppResponsibles : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        centro(10, 3, "PRODUCAO");
        centro(11, 3, "EXPEDICAO");
        centro(12, 3, "ESCRITORIO");
        // Cost centre 11 has its company responsible already (number 4), and a professional (number 2).
        db.exec("insert into rep (repemp, repcod, reppcc, reptip, repncc, repnit, repnom) "
                "values (21, 4, 11, 0, 'EXPEDICAO', '12345678901', 'ANTIGO')");
        db.exec("insert into rep (repemp, repcod, reppcc, reptip, repncc, repnit, repnom, repdin) "
                "values (21, 2, 11, 1, 'EXPEDICAO', '12345678901', 'ENGENHEIRO', '2024-01-01')");
        trabalhador(1, "ANA", QDate(2025, 1, 1)).funpcc = 11;
    }
    std::unique_ptr<Tfrespppp> abrir() {
        auto f = std::make_unique<Tfrespppp>();
        f->show();
        processar();
        return f;
    }
    // Gives centre:number:name for each company responsible, sorted by cost centre and joined by
    // commas; professionals are left out.
    QString empresa() const {
        return db.scalar("select list(reppcc || ':' || repcod || ':' || repnom) from "
                         "(select * from rep where reptip=0 order by reppcc)");
    }
};

TEST_F(PppResponsibles, ACompanyResponsibleForTheWholeEstablishmentLeavesOneInEveryCostCentre) {
    auto f = abrir();
    EXPECT_EQ(f->lista.recordCount(), 2);
    f->inserirClick();
    f->definir("reptip", "0");
    // forma 0 means the whole establishment, so no cost centre has to be chosen.
    f->definir("forma", "0");
    f->definir("repnit", "12056412545");
    f->definir("repnom", "MARIA DIRETORA");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList());
    // New: the highest number (4) plus one; cost centre 11's own row keeps its number.
    EXPECT_EQ(empresa(), "10:5:MARIA DIRETORA,11:4:MARIA DIRETORA,12:5:MARIA DIRETORA");
    EXPECT_EQ(db.scalar("select repnom from rep where reptip=1"), "ENGENHEIRO");
    // Centres 10 and 12 share number 5, but each row carries the name of its own centre.
    EXPECT_EQ(db.scalar("select list(repncc) from (select * from rep where repcod=5 order by reppcc)"),
              "PRODUCAO,ESCRITORIO");
    // A company responsible is saved without a start date, which the next test shows to be
    // required of a professional.
    EXPECT_EQ(db.scalar("select count(*) from rep where reptip=0 and repdin is not null"), "0");
}

TEST_F(PppResponsibles, TheSaveRefusesWhatIsMissing) {
    auto f = abrir();
    f->inserirClick();
    // Each save stops at its first missing value, so one message is added per call and the list
    // below gives the order of the checks.
    f->gravar();
    f->definir("repnit", "12056412545");
    f->gravar();
    f->definir("repnom", "ENG");
    f->definir("reptip", "1");
    f->gravar();
    f->definir("repdin", "01/01/2025");
    f->definir("forma", "1");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o NIT", "Informe o Nome do Responsável",
                                              "Informe a Data de Início", "Selecione o Centro de Custos"}));
    // After a refusal the fields stay open, so the same entry can be completed and saved further
    // down.
    EXPECT_TRUE(f->box->isEnabled());
    EXPECT_EQ(db.scalar("select count(*) from rep"), "2");
    // One cost centre chosen, a professional without an end.
    f->escolhercentro(12, "ESCRITORIO", "1.12");
    f->gravar();
    // An open end is null, and joining a null would make the whole string null; coalesce puts
    // "vazia" in its place. Number 5 is again the highest, 4, plus one.
    EXPECT_EQ(db.scalar("select repcod || ' ' || reptip || ' ' || repdin || ' ' || coalesce(repdte, 'vazia') from rep "
                        "where reppcc=12"),
              "5 1 2025-01-01 vazia");
}

TEST_F(PppResponsibles, CtrlDeleteRemovesEveryResponsibleOfTheEstablishment) {
    // A third row in another cost centre, since the deletion has to reach beyond the centre of the
    // current worker.
    db.exec("insert into rep (repemp, repcod, reppcc, reptip, repnom) values (21, 7, 10, 0, 'OUTRO')");
    auto f = abrir();
    mensagens.answerNo();
    f->excluirtodosClick();
    EXPECT_EQ(db.scalar("select count(*) from rep"), "3");
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].text, QString(" Confirma Excluir Todos os Responsaveis Cadastrados?"));
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    mensagens.answerYes();
    f->excluirtodosClick();
    EXPECT_EQ(db.scalar("select count(*) from rep"), "0");
    EXPECT_EQ(f->lista.recordCount(), 0);
}

TEST_F(PppResponsibles, DeletingOneLeavesTheSameResponsibleInOtherCostCentres) {
    db.exec("insert into rep (repemp, repcod, reppcc, reptip, repnom) values (21, 4, 10, 0, 'ANTIGO')");
    auto f = abrir();
    // Number 4 now stands in centres 10 and 11, so the number alone does not identify a row. The
    // row of 11, the current worker's centre, goes and that of 10 stays.
    ASSERT_TRUE(f->lista.locate("repcod", {4}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(db.scalar("select list(reppcc) from rep where repcod=4"), "10");
}

TEST_F(PppResponsibles, ADatabaseErrorRollsBackAndShowsTheUnit) {
    falharGravacao("rep");
    auto f = abrir();
    f->inserirClick();
    f->definir("repnit", "12056412545");
    f->definir("repnom", "MARIA");
    f->gravar();
    EXPECT_EQ(erros("urespppp"), 1);
    // Centre 11 keeps the old name, and centres 10 and 12 have no row, so nothing of the failed
    // save is left.
    EXPECT_EQ(empresa(), "11:4:ANTIGO");
}

} // namespace
