/*
 * Fills in and saves PLR bands, which are kept in tabplr by establishment and month, and tests the
 * checks, the warning and the deletion. Insert or change opens the editing group, the fields are
 * filled, an answer is queued and gravar() writes the band. The checks come before the warning, so
 * a band they refuse needs no answer.
 */
#include "registries/auxiliary/plr/plr_form.h"
#include "registries/auxiliary/plr/plr_table.h"

#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>

namespace {

class PlrTable : public RegistryFormTest {
protected:
    std::unique_ptr<Tfcadplr> formulario() {
        auto f = std::make_unique<Tfcadplr>();
        f->show();
        processar();
        return f;
    }
    // Leaves the band typed but not saved: the caller still has to queue an answer and call
    // gravar().
    void faixa(Tfcadplr& f, const QString& ini, const QString& fim, const QString& faltas, const QString& pct) {
        f.inserirClick();
        f.definir("plrqmi", ini);
        f.definir("plrqmf", fim);
        f.definir("plrfta", faltas);
        f.definir("plrpct", pct);
    }
};

TEST_F(PlrTable, TheMonthsWorkedMustRiseAndOverlappingBandsAreKept) {
    // Bands 7 and 9 belong to another month and another establishment. The new bands still come
    // out as 1 and 2, so the numbering ignores both.
    db.exec("insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf) values (21, '2024-02-01', 7, 1, 1)");
    db.exec("insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf) values (22, '2024-03-01', 9, 1, 1)");
    auto f = formulario();
    EXPECT_EQ(f->windowTitle(), "TABELA DE P.L.R. (MARCO/2024)");
    EXPECT_EQ(f->plr.recordCount(), 0); // other months and establishments
    EXPECT_FALSE(f->grupo->isEnabled());
    faixa(*f, "6", "3", "0", "5");
    EXPECT_TRUE(f->grupo->isEnabled());
    f->gravar();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe \"CORRETAMENTE\" a Quantidade Inicial e Final de Mêses Trabalhados "}));
    // The refused band is still open, so one field is enough to correct it. 6 to 6 passes: the
    // final month may equal the initial one.
    f->definir("plrqmf", "6");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(mensagens.shown().last().text, kPerguntaPlr);
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    EXPECT_FALSE(f->grupo->isEnabled());
    // 4 to 12 contains the 6 to 6 of band 1 and is still stored.
    faixa(*f, "4", "12", "2", "7,5");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select list(plrfxa || ':' || plrqmi || '-' || plrqmf || ':' || plrfta || ':' || plrpct, ' ') "
                        "from (select * from tabplr where plremp=21 and plrmac='2024-03-01' order by plrfxa)"),
              "1:6-6:0:5.0000 2:4-12:2:7.5000");
    EXPECT_EQ(f->plr.recordCount(), 2);

    // A No to the warning writes nothing.
    faixa(*f, "1", "2", "0", "1");
    mensagens.answerNo();
    f->gravar();
    // The 3 rows are the two saved for March and band 7 of February.
    EXPECT_EQ(db.scalar("select count(*) from tabplr where plremp=21"), "3");
}

TEST_F(PlrTable, TheChecksComeInOrder) {
    struct Caso {
        int ini, fim;
        const char* pct;
        QString recusa;
    };
    // Each case gets past the checks of the one before it. {2, 0} also runs downwards, yet the
    // missing final quantity is reported, so that check comes before the comparison of the two.
    for (const Caso& c : QList<Caso>{{0, 3, "1", "Informe a Quantidade Inicial de Mêses Trabalhados "},
                                     {2, 0, "1", "Informe a Quantidade Final de Mêses Trabalhados "},
                                     {2, 3, "0", "Informe o Percentual a Ser Aplicado "},
                                     {2, 3, "0,01", ""}}) {
        FaixaPlr f;
        f.mesesinicial = c.ini;
        f.mesesfinal = c.fim;
        // The parse result is dereferenced unchecked, so each percentage in the list has to be a
        // valid number.
        f.percentual = *Money::parse(QString(c.pct));
        const Refusals r = verificarfaixaplr(f);
        EXPECT_EQ(r.isEmpty() ? QString() : r.first().message, c.recusa);
    }
}

TEST_F(PlrTable, DeletingABandDeletesOnlyThatBand) {
    for (int b = 1; b <= 3; ++b)
        db.exec(QString("insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf, plrpct) "
                        "values (21, '2024-03-01', %1, %1, %1, 1)")
                    .arg(b));
    auto f = formulario();
    ASSERT_TRUE(f->plr.locate("plrfxa", {2}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    // Band 3 keeps its number, so a deletion leaves a gap.
    EXPECT_EQ(db.scalar("select list(plrfxa) from (select plrfxa from tabplr order by plrfxa)"), "1,3");
    // A change keeps the band's number.
    ASSERT_TRUE(f->plr.locate("plrfxa", {3}));
    f->alterarClick();
    EXPECT_EQ(f->texto("plrqmi"), "3");
    f->definir("plrpct", "9");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select '' || plrpct from tabplr where plrfxa=3"), "9.0000");
    EXPECT_EQ(db.scalar("select count(*) from tabplr"), "2");
}

} // namespace
