#include "controls/other/health_plan_values.h"
#include "controls/other/health_plan_values_forms.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QApplication>

namespace {
Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// Competence March 2019 (the year proposed is 2018), plan 7 with centre "01" at level 1. ANA has a son,
// BIA (dismissed 15 June 2018) a daughter, CAIO (dismissed December 2017) a son; DORA has no dependant.
class HealthPlanValues : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        atual().competenciaatual = QDate(2019, 3, 1);
        atual().planocentro = 7;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
        trabalhador(1, "ANA", "2015-01-01");
        trabalhador(2, "BIA", "2015-01-01");
        trabalhador(3, "CAIO", "2015-01-01");
        trabalhador(4, "DORA", "2015-01-01");
        db.exec("update fun set funcon=99, resafa='2018-06-15' where funcod=2");
        db.exec("update fun set funcon=99, resafa='2017-12-20' where funcod=3");
        for (int cod : {1, 2, 3})
            db.exec(QString("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdepar, fdesex) values (1, %1, 1, "
                            "'FILHO %1', 1, 0)")
                        .arg(cod));
        db.exec("insert into opp (empreg, oppcod, oppnom) values (1, 3, 'SAUDE MAIS')");
    }
    ValorDoPlano valorde(const char* v) const {
        ValorDoPlano x;
        x.funcod = 1;
        x.fdenum = 1;
        x.ano = 2018;
        x.oppcod = 3;
        x.oppnom = "SAUDE MAIS";
        x.valor = valor(v);
        return x;
    }
};
} // namespace

// March 2019 proposes 2018; a worker dismissed in June 2018 is listed, one dismissed in December 2017 is not;
// a worker without dependants neither.
TEST_F(HealthPlanValues, YearAndWorkers) {
    EXPECT_EQ(anodoplano(atual().competenciaatual), 2018);
    Dataset c(tdm.zco), f(tdm.zco);
    abrircentrosdoplano(c, 7, 1, 1, 0, 2018);
    ASSERT_EQ(c.recordCount(), 1);
    abrirfuncionariosdoplano(f, 1, 0, 2018, "01");
    QStringList nomes;
    for (f.first(); !f.eof(); f.next())
        nomes << f.field("funnom").asString();
    EXPECT_EQ(nomes, (QStringList{"ANA", "BIA"}));
    Dataset d(tdm.zco);
    abrirdependentesdoplano(d, 1, 1);
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.field("parente").asString(), "FILHO(A)");
    EXPECT_EQ(d.field("sexo").asString(), "MASCULINO");
}

// An amount of 0 saves nothing; a second amount for the same dependant, year and operator adds a row; the
// change and the deletion reach only their own row.
TEST_F(HealthPlanValues, AmountsAddChangeDelete) {
    EXPECT_FALSE(runWrite(tdm.zco, [&] { return gravarvalordoplano(tdm.zco, 1, valorde("0"), false); }));
    EXPECT_EQ(db.scalar("select count(*) from ppc"), "0");
    runWrite(tdm.zco, [&] { gravarvalordoplano(tdm.zco, 1, valorde("120.50"), false); });
    runWrite(tdm.zco, [&] { gravarvalordoplano(tdm.zco, 1, valorde("80.00"), false); });
    EXPECT_EQ(db.scalar("select count(distinct oppseq) || ':' || sum(oppval) || ':' || max(oppnom) from ppc"),
              "2:200.5000:SAUDE MAIS");
    ValorDoPlano x = valorde("90.00");
    x.oppseq = db.scalar("select max(oppseq) from ppc").toInt();
    runWrite(tdm.zco, [&] { gravarvalordoplano(tdm.zco, 1, x, true); });
    EXPECT_EQ(db.scalar("select list(oppval, ' ') from (select oppval from ppc order by oppseq)"), "120.5000 90.0000");
    runWrite(tdm.zco, [&] { excluirvalordoplano(tdm.zco, 1, x); });
    EXPECT_EQ(db.scalar("select list(oppval) from ppc"), "120.5000");
}

// The form: without operators Insert asks for them; with them the dialog adds the amount typed for the
// current dependant and year, and an amount of 0 closes the dialog without a row.
TEST_F(HealthPlanValues, Form) {
    db.exec("delete from opp");
    auto f = std::make_unique<Tfcadppc>();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->anoinformacao->valor(), 2018);
    f->RxDBGrid3->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->dependentes.isOpen());
    ASSERT_EQ(f->dependentes.recordCount(), 1);
    f->inserirClick();
    EXPECT_TRUE(mensagens.saw("É Necessário Cadastrar Operadoras de Plano Privado"));
    f.reset();

    db.exec("insert into opp (empreg, oppcod, oppnom) values (1, 3, 'SAUDE MAIS')");
    f = std::make_unique<Tfcadppc>();
    f->show();
    QApplication::processEvents();
    f->RxDBGrid3->setFocus();
    QApplication::processEvents();
    atual().codigoselecionado = 0;
    {
        Tfcadvpp d;
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), "   VALOR DEPENDENTES   ( 2018 )");
        d.valor->setValor(Money());
        d.gravarClick();
    }
    EXPECT_EQ(db.scalar("select count(*) from ppc"), "0");
    {
        Tfcadvpp d;
        d.show();
        QApplication::processEvents();
        // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
        d.valor->setText("1.5");
        mensagens.clear();
        d.gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Valor"});
        EXPECT_EQ(db.scalar("select count(*) from ppc"), "0");
        d.valor->setValor(valor("55.10"));
        d.gravarClick();
    }
    EXPECT_EQ(db.scalar("select funcod || ':' || fdecod || ':' || oppano || ':' || oppcod || ':' || oppval from ppc"),
              "1:1:2018:3:55.1000");
    EXPECT_EQ(f->valores.recordCount(), 1);
    EXPECT_EQ(erros(), "");
}
