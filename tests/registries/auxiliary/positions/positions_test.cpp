/*
 * Tests the form that keeps positions, functions and careers on three pages, together with the
 * risk factor, exam and activity forms that belong to a position. Questions take the queued
 * answers in the order they are asked, and an unknown CBO raises two of them. The PPP forms find
 * their position in atual().codigoselecionado, which must be set before they are built. Positions
 * are stored by employer, 3 here, and exam links by establishment, 21 or 22. Some tests skip the
 * forms and call the data functions inside runWrite.
 */
#include "registries/auxiliary/positions/position_form.h"
#include "registries/auxiliary/positions/position_ppp_forms.h"
#include "registries/auxiliary/positions/positions.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/row_drop.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

class Positions : public RegistryFormTest {
protected:
    std::unique_ptr<Tfcadcar> registro() {
        auto f = std::make_unique<Tfcadcar>();
        f->show();
        processar();
        return f;
    }
    // The page number, 0 to 2, picks the field names from both lists, and the page is changed
    // first so that the insert applies to it. findChild returns null when no child has the name,
    // so a renamed field would crash here. The row is left unsaved for the caller.
    void novo(Tfcadcar& f, int pagina, const QString& cbo, const QString& nome) {
        f.mudarpagina(pagina);
        f.inserirClick();
        const QStringList cbos = {"carcbo", "carcbo2", "carcbo3"};
        const QStringList nomes = {"carnom", "carnom2", "carnom3"};
        f.findChild<QLineEdit*>(cbos[pagina])->setText(cbo);
        f.findChild<QLineEdit*>(nomes[pagina])->setText(nome);
    }
};

// A CBO missing from the catalogue asks, No being the default: No writes nothing, Yes saves.
TEST_F(Positions, AnUnknownCboAsksBeforeSaving) {
    db.exec("update or insert into cbo (codigo, cbocod, cbocro, cbonom) values ('252105', '2521', '05', 'ADMINISTRADOR') matching (codigo)");
    auto f = registro();
    novo(*f, 0, "999999", "analista");
    // One answer is enough: a No to the CBO question ends the save before the confirmation is
    // asked.
    mensagens.answerNo();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"O Cbo Informado Não Foi Localizado, Deseja Prosseguir Assim Mesmo?"});
    EXPECT_EQ(mensagens.shown().front().kind, "question");
    EXPECT_EQ(db.scalar("select count(*) from car"), "0");

    mensagens.clear();
    // The first Yes answers the CBO question, the second the confirmation.
    mensagens.answerYes();
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"O Cbo Informado Não Foi Localizado, Deseja Prosseguir Assim Mesmo?",
                                              "Confirma Atualizar o Cadastro Selecionado?"}));
    // In SQL a null turns the whole concatenation null, so coalesce is needed to show that spudle
    // is unset. The name typed as "analista" is stored in capitals, and a new row gets ativo 1.
    EXPECT_EQ(db.scalar("select carcbo || ' ' || carnom || ' ' || ativo || ' ' || coalesce(cast(spudle as varchar(10)), "
                        "'NULO') from car"),
              "999999 ANALISTA 1 NULO");

    // A known CBO asks nothing but the confirmation.
    mensagens.clear();
    novo(*f, 0, "252105", "ADMINISTRADOR");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Atualizar o Cadastro Selecionado?"});
    EXPECT_EQ(db.scalar("select count(*) from car"), "2");
}

// The form, on each of its pages, fits a 1366 x 768 screen with a title bar.
TEST_F(Positions, TheFormFitsTheScreenOnEveryPage) {
    auto f = registro();
    for (int pagina = 0; pagina < 3; ++pagina) {
        f->mudarpagina(pagina);
        processar();
        // The minimum height is tested along with the actual one, because a layout that needs more
        // than 730 pixels could not be shrunk to fit. 768 - 730 leaves 38 pixels for the title
        // bar.
        EXPECT_LE(f->minimumSizeHint().height(), 730) << pagina;
        EXPECT_LE(f->height(), 730) << pagina;
        EXPECT_LE(f->width(), 1366) << pagina;
    }
}

// Positions, functions and careers draw their codes from one generator.
TEST_F(Positions, PositionsFunctionsAndCareersNeverShareACode) {
    auto f = registro();
    for (int pagina = 0; pagina < 3; ++pagina) {
        novo(*f, pagina, "999999", QString("ROW %1").arg(pagina));
        // 999999 is not in the catalogue, so each page asks both questions and uses up two
        // answers.
        mensagens.answerYes();
        mensagens.answerYes();
        f->gravarClick();
    }
    // rdb$database has a single row, which lets the three subselects come back as one string.
    // Separate generators would give 1|1|1 here.
    EXPECT_EQ(db.scalar("select (select list(carcod) from car) || '|' || (select list(fnccod) from fnc) || '|' || "
                        "(select list(codcarreira) from cpub) from rdb$database"),
              "1|2|3");
    EXPECT_EQ(f->cargos.recordCount(), 1);
    // Saved again, the career keeps its code.
    f->alterarClick();
    f->carnom3->setText("CARREIRA");
    // The date is typed day first: 02/05/2020 is 2 May and is stored as 2020-05-02.
    f->dtleicarr->setText("02/05/2020");
    mensagens.answerYes();
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(db.scalar("select codcarreira || ' ' || dsccarreira || ' ' || dtleicarreira from cpub"),
              "3 CARREIRA 2020-05-02");
}

TEST_F(Positions, AnActiveWorkerBlocksTheDeletion) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
    // With funcon 83 the worker counts as active and blocks the deletion; after the change to 90
    // below, the same worker no longer does.
    Worker(21, 1).employer(3).set("funcar", 10).set("funcon", 83).insert(db);
    auto f = registro();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Cadastro Com Funcionário Ativo Vinculado, NÃO SERÁ POSSÍVEL EXCLUIR"});
    db.exec("update fun set funcon=90");
    mensagens.clear();
    mensagens.answerYes();
    f->excluirClick();
    // The deletion only marks the row: it stays in car with ativo 9 and drops out of the form's
    // list.
    EXPECT_EQ(db.scalar("select ativo from car"), "9");
    EXPECT_EQ(f->cargos.recordCount(), 0);
    f->mudarpagina(1);
    mensagens.clear();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Não é Possível a Exclusão"});
}

TEST_F(Positions, ThePppFormsAreForPositionsOnly) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
    auto f = registro();
    QStringList abertos;
    // Replacing the hook records the item and the selected code instead of opening a dialog. The
    // test never sets codigoselecionado, so the 10 in "fatores10" shows that the form stores the
    // code of the current row before it calls the hook.
    f->abrirdialogo = [&](const QString& item) { abertos << item + QString::number(atual().codigoselecionado); };
    f->fatores->trigger();
    EXPECT_EQ(abertos, QStringList{"fatores10"});
    // Page 2 holds the careers, where the PPP items answer with a message.
    f->mudarpagina(2);
    f->exames->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList{"Permitido Somente Para Cargos - Necessário Efetuar Cadastros"});
}

class PositionPpp : public RegistryFormTest {
protected:
    // Account codes extend the code of their parent: 01, 01.01, 01.01.001. Group 02 has nothing
    // below it and serves as the factor to be refused.
    void SetUp() override {
        RegistryFormTest::SetUp();
        db.exec("insert into fra (conta, matriz, nivel, descricao) values ('01', '01', 1, 'FISICO')");
        db.exec("insert into fra (conta, matriz, nivel, descricao) values ('01.01', '01.01', 2, 'RUIDO')");
        db.exec("insert into fra (conta, matriz, nivel, descricao) values ('01.01.001', '01.01.001', 3, 'CONTINUO')");
        db.exec("insert into fra (conta, matriz, nivel, descricao) values ('02', '02', 1, 'QUIMICO')");
    }
};

// Empty intensity and certificate are stored "NA"; a group (level 1) is no factor.
TEST_F(PositionPpp, RiskFactors) {
    FatorDeRisco f;
    f.codfat = "01.01.001";
    preencherdescricoes(tdm.zco, f);
    // The code alone is enough to find the description of each level above it; descr4 stays empty
    // because the account ends at level 3.
    EXPECT_EQ(QStringList({f.descr1, f.descr2, f.descr3, f.descr4}), QStringList({"FISICO", "RUIDO", "CONTINUO", ""}));
    EXPECT_EQ(f.rfrtip, 0);
    EXPECT_TRUE(verificarfatordocargo(tdm.zco, f).isEmpty());
    runWrite(tdm.zco, [&] { gravarfatordocargo(tdm.zco, 3, 10, f); });
    // gen_id with a step of 0 reads the generator without advancing it, so 'S' means that carseq
    // holds the last number drawn. rfrfat stores the level 2 description, RUIDO, although the
    // factor chosen is at level 3.
    EXPECT_EQ(db.scalar("select rfrico || ' ' || rfrcep || ' ' || rfrfat || ' ' || iif(carseq = gen_id(GEN_ULTIMOFUN_ID, 0), 'S', 'N') "
                        "from carppp"),
              "NA NA RUIDO S");

    EXPECT_EQ(messagesOf(verificarfatorescolhido(1)),
              QStringList{"Fator Selecionado é o Grupo, Informe o Fator de Nível 2"});
    EXPECT_TRUE(verificarfatorescolhido(2).isEmpty());
    FatorDeRisco grupo;
    grupo.codfat = "02";
    // Only codfat is filled in at this point, so the refusal does not depend on an earlier call to
    // preencherdescricoes.
    EXPECT_EQ(messagesOf(verificarfatordocargo(tdm.zco, grupo)),
              QStringList{"Informe Sempre Fator de Nív3l 2 do Grupo de Risco Ambiental"});
    FatorDeRisco nenhum;
    EXPECT_EQ(messagesOf(verificarfatordocargo(tdm.zco, nenhum)),
              QStringList{"Pesquise e Informe o Fator de Riscos Ambientais"});
    preencherdescricoes(tdm.zco, grupo);
    EXPECT_EQ(grupo.rfrtip, 1);
}

// Exam links belong to the establishment: the same position shows other links in another establishment.
TEST_F(PositionPpp, ExamLinksBelongToTheEstablishment) {
    db.exec("insert into exames (codigo, sequencia, descricao) values (1, 1, 'AUDIOMETRIA')");
    db.exec("insert into exames (codigo, sequencia, descricao) values (2, 2, 'HEMOGRAMA')");
    runWrite(tdm.zco, [&] { vincularexame(tdm.zco, 21, 10, 1, "AUDIOMETRIA"); });
    // The call returns the number of links it added: 2 at first, since the link of establishment
    // 21 does not count for 22, then 0, because existing links are not repeated.
    EXPECT_EQ(runWrite(tdm.zco, [&] { return vinculartodososexames(tdm.zco, 22, 10); }), 2);
    EXPECT_EQ(runWrite(tdm.zco, [&] { return vinculartodososexames(tdm.zco, 22, 10); }), 0);
    runWrite(tdm.zco, [&] { desvincularexame(tdm.zco, 22, 10, 1); });
    EXPECT_EQ(db.scalar("select list(efuemp || '/' || efucod || ' ' || efudsc) from (select * from efu order by efuemp, "
                        "efucod)"),
              "21/1 AUDIOMETRIA,22/2 HEMOGRAMA");
    // The one link left is exam 2 of establishment 22.
    runWrite(tdm.zco, [&] { desvinculartodososexames(tdm.zco, 21, 10); });
    EXPECT_EQ(db.scalar("select count(*) from efu"), "1");
}

// The position's exam form: dragging an exam of the left list onto the right list links it for the
// establishment, as Ins does; a drag from elsewhere is refused.
TEST_F(PositionPpp, DraggingAnExamOntoTheLinkedListLinksIt) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
    db.exec("insert into exames (codigo, sequencia, descricao) values (1, 1, 'AUDIOMETRIA')");
    db.exec("insert into exames (codigo, sequencia, descricao) values (2, 2, 'HEMOGRAMA')");
    // Must come before the form is built, since this is how it learns which position to link to.
    atual().codigoselecionado = 10;
    Tfexafunc f;
    f.show();
    processar();
    ASSERT_TRUE(f.exames.locate("sequencia", {2}));
    EXPECT_FALSE(soltar(f.grid2, f.grid2));
    EXPECT_EQ(db.scalar("select count(*) from efu"), "0");
    EXPECT_TRUE(soltar(f.grid1, f.grid2));
    // Exam 2 is linked because it was the current row of the left list when it was dragged; 21 is
    // the current establishment and 10 the selected position.
    EXPECT_EQ(db.scalar("select list(efuemp || '/' || efucar || '/' || efucod || ' ' || efudsc) from efu"),
              "21/10/2 HEMOGRAMA");
    EXPECT_EQ(f.vinculados.recordCount(), 1);
}

TEST_F(PositionPpp, TheActivityDescription) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
    // A position without a text gives an empty string, not an error.
    EXPECT_EQ(descricaodasatividades(tdm.zco, 3, 10), "");
    runWrite(tdm.zco, [&] { gravardescricaodasatividades(tdm.zco, 3, 10, "Recebe e confere valores.\nFecha o caixa."); });
    EXPECT_EQ(descricaodasatividades(tdm.zco, 3, 10), "Recebe e confere valores.\nFecha o caixa.");
}

} // namespace

namespace {

// Adds a position to the risk factor accounts and selects it before a test builds a form.
class PppForms : public PositionPpp {
protected:
    void SetUp() override {
        PositionPpp::SetUp();
        db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
        atual().codigoselecionado = 10;
    }
};

// A failed save of the activity text keeps the form open with the text typed.
TEST_F(PppForms, TheActivityTextStaysOpenAfterAFailedSave) {
    Tfcarppp f;
    f.show();
    processar();
    f.atides->setPlainText("Confere valores.");
    // Writes to car now fail through a trigger, which stays in place until the test drops it
    // below.
    falharGravacao("car");
    f.gravarClick();
    EXPECT_EQ(erros("ucarppp"), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.atides->toPlainText(), "Confere valores.");
    db.exec("drop trigger tg_teste_falha");
    // The text is not typed again: the second save stores what the failed one left in the form.
    f.gravarClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(db.scalar("select atides from car"), "Confere valores.");
}

TEST_F(PppForms, TheRiskFormStoresNaAndRefusesAGroup) {
    Tfriscoppp f;
    f.show();
    processar();
    f.inserirClick();
    // The second argument is the level of the account. Level 1 is refused on choosing, so conta
    // stays empty and nothing has to be cleared before the next choice.
    f.escolherfator("01", 1);
    EXPECT_EQ(mensagens.texts(), QStringList{"Fator Selecionado é o Grupo, Informe o Fator de Nível 2"});
    EXPECT_EQ(f.conta->text(), "");
    f.escolherfator("01.01", 2);
    EXPECT_EQ(f.descr1->text(), "FISICO");
    EXPECT_EQ(f.descr2->text(), "RUIDO");
    f.gravarClick();
    // The test never touches utiepi and higien: the 1 in each is what the form gives a new row.
    EXPECT_EQ(db.scalar("select codfat || ' ' || rfrico || ' ' || rfrcep || ' ' || utiepi || ' ' || higien from carppp"),
              "01.01 NA NA 1 1");
    EXPECT_EQ(f.riscos.recordCount(), 1);
}

} // namespace
