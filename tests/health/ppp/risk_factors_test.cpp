// The risk factors of an activity (Tfpppfri) offscreen on a real database: the checks against the table
// of environmental risk factors, the save with its period's columns, the import from the position and
// the factors copied from it listed with the typed ones.
#include "health/ppp/professiography_form.h"
#include "health/ppp/risk_factors.h"
#include "health/ppp/risk_factors_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <QGroupBox>

#include <memory>

namespace {

// Exercises the form that lists, adds, changes, deletes and imports the risk factors of one
// activity period. The fixture seeds a three-level table of factors, a position with two factors
// and one open period, and keeps the list of periods open behind the form under test. Tests type a
// factor and save it, or import those of the position, then compare the messages shown with the
// rows of lte whose opcaoc is 1. Such a row takes its dates, cost centre and exposure from the
// period.
class RiskFactors : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        centro(10, 3, "PRODUCAO", "12345678000199");
        cargo(1, "SOLDADOR", "724315");
        // One group with a single branch and two leaves. Only the level 3 codes can be saved;
        // levels 1 and 2 are there to be refused.
        for (const char* linha : {"('02', '02', 1, 'QUIMICO')", "('02.01', '02.01', 2, 'POEIRAS MINERAIS')",
                                  "('02.01.001', '02.01.001', 3, 'SILICA LIVRE')",
                                  "('02.01.002', '02.01.002', 3, 'ASBESTO')"})
            db.exec(QString("insert into fra (conta, matriz, nivel, descricao) values ") + linha);
        for (int seq : {1, 2})
            db.exec(QString("insert into carppp (empreg, carcod, carseq, codfat, rfrtip, rfrfat) values "
                            "(3, 1, %1, '02.01.00%1', 1, 'FATOR %1')")
                        .arg(seq));
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 1, 1)).insert(db);
        trabalhador(1, "ANA", QDate(2025, 1, 1));
        // An open period of position 1 in cost centre 10.
        db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lotpcc, lotset, lotcbo, "
                "lotcan, lotexp, ativo) values (3, 21, 1, 50, 1, 0, '2025-01-01', 10, 'PRODUCAO', '724315', "
                "'SOLDADOR', 2, 1)");
        lista = std::make_unique<Tfprofisf>();
        lista->show();
        processar();
        // Both shared values are set after the list has opened and before a test builds the
        // factors form. The selected code here is 1, not the period's lotcod 50.
        atual().codigoselecionado = 1;
        cargoatividade() = 1;
    }
    void TearDown() override {
        // The list form works on the fixture's database, so it is destroyed before the base class
        // tears that down.
        lista.reset();
        HealthFormTest::TearDown();
    }
    std::unique_ptr<Tfpppfri> abrir() {
        auto f = std::make_unique<Tfpppfri>();
        f->show();
        processar();
        return f;
    }
    // Starts a new entry and fills it without saving. The default certificate passes the check on
    // protective equipment, so a test about something else is not stopped by it.
    void digitar(Tfpppfri& f, const QString& codigo, const QString& ca = "12345") {
        f.inserirClick();
        f.definir("codfat", codigo);
        f.definir("rfrcep", ca);
    }
    std::unique_ptr<Tfprofisf> lista;
};

TEST_F(RiskFactors, TheCodeMustBeTheLastLevelOfItsGroup) {
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QString("   FATORES DE RISCO    (PPP - ANA  -  ADMISSÃO: 01/01/2025)"));
    // Four refusals with a message each: a level 1 code, a level 2 code, a code missing from the
    // table and a blank one. None of them may leave a row.
    digitar(*f, "02");
    f->gravar();
    digitar(*f, "02.01");
    f->gravar();
    digitar(*f, "99.01");
    f->gravar();
    digitar(*f, "");
    f->gravar();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe Sempre o Ultimo Fator de Risco do Grupo de Risco Ambiental",
                           "Informe o Ultimo Fator do Grupo de Risco Ambiental\n\n(Ex: 02.01.001)",
                           "Fator de Risco Ambiental Não Localizado", "Informe o Fator de Riscos Ambientais"}));
    EXPECT_EQ(f->focusWidget(), f->campo("codfat"));
    EXPECT_EQ(db.scalar("select count(*) from lte where opcaoc=1"), "0");
}

TEST_F(RiskFactors, AnEffectiveEpiNeedsItsCertificate) {
    auto f = abrir();
    // Blanks are ignored when the certificate is compared with "NA", so " N A " counts as no
    // certificate, just like an empty field.
    for (const char* ca : {"NA", " N A ", ""}) {
        digitar(*f, "02.01.001", ca);
        f->definir("rfrepi", "1");
        f->gravar();
    }
    EXPECT_EQ(mensagens.texts(), QStringList(3, "Informe o Número do Certificado do EPI"));
    EXPECT_EQ(f->focusWidget(), f->campo("rfrcep"));
    // Not effective, a blank certificate is saved as "NA".
    digitar(*f, "02.01.001", "");
    f->definir("rfrepi", "0");
    f->gravar();
    // The rfrico column was not typed either and is also saved as "NA".
    EXPECT_EQ(db.scalar("select rfrcep || ' ' || rfrico from lte where opcaoc=1"), "NA NA");
}

// Group "02" makes the factor chemical; the open period's factor ends on the empty date.
TEST_F(RiskFactors, ASavedFactorTakesItsLevelsAndItsPeriod) {
    auto f = abrir();
    digitar(*f, "02.01.001");
    // The typed type is overruled on saving: 0 goes in, but group 02 makes the stored value 1, the
    // chemical entry of the list checked below.
    f->definir("rfrtip", "0");
    f->gravar();
    EXPECT_EQ(tiposderisco().at(1), "Q - QUÍMICO");
    // Centre 10 and exposure 2 come from the period, the three descriptions from the levels of the
    // code, and rfrfat repeats the last of them. A typed factor has friseq 0; a copied one keeps
    // the number it has in the position.
    EXPECT_EQ(db.scalar("select lotemp || ' ' || lotdin || ' ' || lotdte || ' ' || lotpcc || ' ' || lotexp || ' ' || "
                        "rfrtip || ' ' || descr1 || ' / ' || descr2 || ' / ' || descr3 || ' / ' || rfrfat || ' ' || "
                        "friseq from lte where opcaoc=1"),
              "21 2025-01-01 1899-12-30 10 2 1 QUIMICO / POEIRAS MINERAIS / SILICA LIVRE / SILICA LIVRE 0");
    ASSERT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("risco").asString(), "QUIMICO");
    // A change rewrites the same row.
    f->alterarClick();
    f->definir("rfrico", "2 MG/M3");
    f->gravar();
    // One live row must remain after the change, now holding the new rfrico.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(rfrico) from lte where opcaoc=1 and ativo=1"), "1 2 MG/M3");
}

// The question says what the import does; copied factors are listed with their position's numbers, and
// a second import adds nothing.
TEST_F(RiskFactors, TheImportAddsThePositionsFactorsOnce) {
    auto f = abrir();
    mensagens.answerYes();
    f->importarClick();
    ASSERT_EQ(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.shown()[0].text, perguntaimportarfatores());
    // The import only adds, so its question must not announce a deletion.
    EXPECT_FALSE(mensagens.shown()[0].text.contains("EXCLUÍDOS"));
    EXPECT_TRUE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.shown()[1].text, QString("Os Fatores de Risco dos Cargos Foram Importados"));
    EXPECT_EQ(db.scalar("select list(friseq || ':' || lotdte) from (select * from lte where opcaoc=1 order by friseq)"),
              "1:1899-12-30,2:1899-12-30");
    EXPECT_EQ(f->lista.recordCount(), 2);
    mensagens.answerYes();
    f->importarClick();
    // Without an ativo filter the count also rules out that the second import deleted the first
    // copies and wrote them again.
    EXPECT_EQ(db.scalar("select count(*) from lte where opcaoc=1"), "2");
    // A copied factor is changed and deleted here like a typed one.
    ASSERT_TRUE(f->lista.locate("friseq", {2}));
    f->alterarClick();
    f->definir("rfrcep", "777");
    f->gravar();
    EXPECT_EQ(db.scalar("select rfrcep from lte where opcaoc=1 and friseq=2 and ativo=1"), "777");
    // The row is located again after the save, so that the deletion acts on factor 2 and leaves
    // factor 1.
    ASSERT_TRUE(f->lista.locate("friseq", {2}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(db.scalar("select list(friseq) from lte where opcaoc=1 and ativo=1"), "1");
}

TEST_F(RiskFactors, ADatabaseErrorRollsBackAndShowsTheUnit) {
    falharGravacao("lte");
    auto f = abrir();
    digitar(*f, "02.01.001");
    f->gravar();
    // The error is reported once, under the form's unit name, and no factor row remains.
    EXPECT_EQ(erros("upppfri"), 1);
    EXPECT_EQ(db.scalar("select count(*) from lte where opcaoc=1"), "0");
}

} // namespace
