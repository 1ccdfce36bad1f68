// Teacher contracts (Tfcadcdp) and own-regime benefits (Tfcadbprp) offscreen on a real database: the
// limit of four contracts, their pay items, the coefficient's default, deleting the later contracts
// with one, and the benefit events that a change or an end adds.
#include "registries/workers/contracts/contract_forms.h"
#include "registries/workers/contracts/contracts.h"

#include "frame/app/main_data_module.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QGroupBox>
#include <QLineEdit>

#include <memory>

namespace {

// Drives the contract form and the benefit form by their fields and clicks, then checks the stored
// rows and the exact messages shown. SetUp inserts the worker and selects him before a form is
// opened; abrir then shows the form, and the helpers type a record and save it. Benefits builds on
// Contracts, so both groups of tests work on the same worker. Answers to questions are queued
// before the click or save that asks them, so their order in a test must follow the order of the
// questions.
class Contracts : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        Worker(21, 8).employer(3).name("PROFESSORA").kind(7).set("tpplanrp", 1).insert(db);
        // abrir passes no worker to the form, so this selection must name the row inserted above
        // before a form is opened.
        atual().codigoselecionado = 8;
    }
    // The test owns the form through the returned pointer, so it is destroyed at the end of the
    // test body, before the fixture is torn down.
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
    // A failed ASSERT in here leaves this helper alone, not the calling test, which runs on and
    // fails at its later checks.
    void contrato(Tfcadcdp& f, const QString& descricao, const QString& horas, const QString& valor,
                  const QString& coeficiente = "4,50") {
        f.inserirClick();
        ASSERT_TRUE(f.box->isEnabled());
        f.definir("cdpdsc", descricao);
        f.definir("cdphse", horas);
        f.definir("cdpsal", valor);
        f.definir("cdpaul", coeficiente);
        f.gravar();
    }
    // One entry per contract as number:description:pay item:coefficient, such as
    // 1:MATEMATICA:33:4.5000. The inner select sorts by contract number so that the joined text
    // can be compared literally.
    QString contratos() const {
        return db.scalar("select list(cdpctr || ':' || cdpdsc || ':' || cdppro || ':' || cdpaul, ' ') from "
                         "(select * from cdp order by cdpctr)");
    }
};

TEST_F(Contracts, PayItemsFollowFrom33AndAContractSavedAgainKeepsItsOwn) {
    auto f = abrir<Tfcadcdp>();
    EXPECT_EQ(f->windowTitle(), "   CONTRATO DE TRABALHO PROFESSOES   (PROFESSORA)");
    // Typed in lower case and expected in capitals below, so the text is also converted on its way
    // to the table.
    contrato(*f, "matematica", "20", "35,00");
    contrato(*f, "FISICA", "10", "40,00", "0");
    // 4.5 proposed for a new contract; a coefficient of 0 is stored as 4.5.
    EXPECT_EQ(contratos(), "1:MATEMATICA:33:4.5000 2:FISICA:34:4.5000");
    // Saving the first again keeps pay item 33 (not moved to 35).
    ASSERT_TRUE(f->lista.locate("cdpctr", {1}));
    // Altering works on the row where the list stands, hence the locate before it.
    f->alterarClick();
    EXPECT_EQ(f->texto("cdpsal"), "35,00");
    // The changed hours prove that the second save did write, so the unchanged pay item is not the
    // result of a save that did nothing.
    f->definir("cdphse", "22");
    f->gravar();
    EXPECT_EQ(contratos(), "1:MATEMATICA:33:4.5000 2:FISICA:34:4.5000");
    EXPECT_EQ(db.scalar("select cdphse || '' from cdp where cdpctr=1"), "22.0000");
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(Contracts, AFifthContractIsRefused) {
    // The rows go in directly, before the form opens, with pay items 33 to 36: contract n gets 32
    // + n, as the form numbers its first two contracts.
    for (int n = 1; n <= 4; ++n)
        db.exec(QString("insert into cdp (cdpemp, cdpcod, cdpctr, cdpdsc, cdpsal, cdppro) values (21, 8, %1, 'C%1', 10, %2)")
                    .arg(n)
                    .arg(32 + n));
    auto f = abrir<Tfcadcdp>();
    f->inserirClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"A Quantidade Limite de Contratos (4 no Total) Foi Atingida"}));
    // The refusal comes at the insert itself, so the edit area stays closed and nothing can be
    // typed.
    EXPECT_FALSE(f->box->isEnabled());
}

TEST_F(Contracts, TheChecksOfTheSave) {
    auto f = abrir<Tfcadcdp>();
    // With an empty list, altering and deleting each give the same message, which is why it is
    // expected twice.
    f->alterarClick();
    f->excluirClick();
    f->inserirClick();
    f->gravar();
    f->definir("cdpdsc", "ARTES");
    // No ends this save at the hours question, before the value is checked. The next save asks
    // again, and with Yes it goes on to the missing value.
    mensagens.answerNo(); // no hours: back to the hours
    f->gravar();
    mensagens.answerYes();
    f->gravar(); // no value per hour
    EXPECT_EQ(mensagens.texts(),
              QStringList({"É Necessário Cadastrar Contratos", "É Necessário Cadastrar Contratos",
                           "Descrição do Contrato (Preenchimento Obrigatório)", "Confirma Horas Semanais Sem Preenchimento?",
                           "Confirma Horas Semanais Sem Preenchimento?", "Valor Hora do Contrato (Preenchimento Obrigatório)"}));
    EXPECT_EQ(db.scalar("select count(*) from cdp"), "0");
}

TEST_F(Contracts, DeletingTheSecondOfThreeDeletesTheThird) {
    auto f = abrir<Tfcadcdp>();
    contrato(*f, "A", "1", "1");
    contrato(*f, "B", "1", "1");
    contrato(*f, "C", "1", "1");
    // Standing on contract 2 of 3, the deletion takes 2 and 3 and leaves 1, so the remaining
    // numbers have no gap.
    ASSERT_TRUE(f->lista.locate("cdpctr", {2}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts().last(),
              QString("Confirma Excluir o Contrato Selecionado?\r\rTodos os Contratos Subsequentes Serão Excluídos"));
    EXPECT_EQ(contratos(), "1:A:33:4.5000");
    EXPECT_EQ(f->lista.recordCount(), 1);
}

TEST_F(Contracts, AFailedSaveIsRolledBackAndShownWithTheUnit) {
    // Set before the form opens. The insert still enables the edit area, so the failure first
    // appears when gravar writes the row.
    falharGravacao("cdp");
    auto f = abrir<Tfcadcdp>();
    contrato(*f, "A", "1", "1");
    EXPECT_EQ(erros("ucadcdp"), 1);
    EXPECT_EQ(db.scalar("select count(*) from cdp"), "0");
}

class Benefits : public Contracts {
protected:
    void SetUp() override {
        Contracts::SetUp();
        // Codes 101 and 7 are the ones the tests pass to escolhertipo and escolhermotivo.
        db.exec("insert into tbrp (codigo, descricao) values (101, 'APOSENTADORIA POR IDADE')");
        db.exec("insert into mcbp (codigo, descricao) values (7, 'OBITO')");
    }
    // Adds the starting event. opcao is not typed and is stored as 0, which the list shows as
    // Inicio. The queued Yes answers the question of the save.
    void inicio(Tfcadbprp& f) {
        f.inserirClick();
        f.definir("databenef", "01/02/2024");
        f.escolhertipo(101, "APOSENTADORIA POR IDADE");
        f.definir("vrbenef", "3.000,00");
        f.definir("nrbenefic", "NB123");
        mensagens.answerYes();
        f.gravar();
    }
    // Events in order of sequence. meseano is 2024-03-01 even for a benefit dated 1 February, so
    // it does not come from the benefit date.
    QString eventos() const {
        return db.scalar("select list(sequencia || ':' || opcao || ':' || vrbenef || ':' || mtvfim || ':' || meseano || "
                         "':' || ativo, ' ') from (select * from bprp order by sequencia)");
    }
};

TEST_F(Benefits, AChangeAddsANewEventAndAnEndIsRewrittenOnlyInItsCompetence) {
    auto f = abrir<Tfcadbprp>();
    EXPECT_EQ(f->texto("tpplanrp"), "1");
    inicio(*f);
    ASSERT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("opcaocadastro").asString().trimmed(), "Inicio");
    EXPECT_EQ(f->lista.field("beneficio").asString(), "APOSENTADORIA POR IDADE");
    // A change never overwrites the selected event.
    f->alterarClick();
    f->definir("opcao", "1");
    f->definir("databenef", "01/03/2024");
    f->escolhertipo(101, "APOSENTADORIA POR IDADE");
    f->definir("vrbenef", "3.100,00");
    f->definir("nrbenefic", "NB123");
    mensagens.answerYes();
    f->gravar();
    // The first sequence is read back instead of being taken as 1; the change must then hold the
    // next number, s1 + 1.
    const QString s = db.scalar("select min(sequencia) from bprp");
    const int s1 = s.toInt();
    EXPECT_EQ(eventos(), QString("%1:0:3000.0000:0:2024-03-01:1 %2:1:3100.0000:0:2024-03-01:1").arg(s1).arg(s1 + 1));
    // The end copies the selected event; without a reason it is refused.
    ASSERT_TRUE(f->lista.locate("sequencia", {s1 + 1}));
    // The list must stand on the second event here: its value of 3.100,00 is what the end has to
    // copy, not the 3.000,00 of the first.
    f->finalizarClick();
    EXPECT_EQ(f->texto("opcao"), "2");
    EXPECT_EQ(f->texto("vrbenef"), "3.100,00");
    EXPECT_TRUE(f->campo("nrbenefic")->property("readOnly").toBool());
    // No answer is queued, because the missing reason stops the save before its confirmation.
    f->gravar();
    EXPECT_EQ(mensagens.texts().last(), QString("Informe o Motivo da Cessação do Benefício"));
    f->escolhermotivo(7, "OBITO");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(mtvfim) from bprp where opcao=2"), "1:7");
    // Changing an end is refused; finishing it again in its competence rewrites it.
    ASSERT_TRUE(f->lista.locate("opcao", {2}));
    // Keeping the sequence of the end lets the test see that finishing again reopens that same
    // row.
    const int fim = int(f->lista.field("sequencia").asInteger());
    f->alterarClick();
    EXPECT_EQ(mensagens.texts().last(), QString("Benefício Finalizado"));
    f->finalizarClick();
    EXPECT_EQ(f->sequencia, fim);
    f->definir("databenef", "15/03/2024");
    mensagens.answerYes();
    f->gravar();
    // The count stays at 1 while the date moves to the 15th, so the row was rewritten and not
    // added.
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(databenef) from bprp where opcao=2"), "1:2024-03-15");
    // In a later competence the end is final.
    mensagens.clear();
    // The end was stored with competence March; moving the current one to April is enough to have
    // it refused.
    atual().competenciaatual = QDate(2024, 4, 1);
    ASSERT_TRUE(f->lista.locate("opcao", {2}));
    f->finalizarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Benefício Já Finalizado"}));
    EXPECT_FALSE(f->box->isEnabled());
}

TEST_F(Benefits, TheChecksOfTheSaveAndTheDeletion) {
    auto f = abrir<Tfcadbprp>();
    f->excluirClick();
    f->inserirClick();
    // Each save stops at the first missing field, so the messages come in the order date, number,
    // value, type as the fields are filled one by one.
    f->gravar();
    f->definir("databenef", "01/02/2024");
    f->gravar();
    f->definir("nrbenefic", "9");
    f->gravar();
    f->definir("vrbenef", "10");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Inserir Benefícios", "Informe a Data do Benefício",
                                              "Informe o Nº do Benefício", "Informe o Valor do Benefício",
                                              "Informe o Tipo de Benefício Previdenciario"}));
    EXPECT_EQ(db.scalar("select count(*) from bprp"), "0");
    inicio(*f);
    mensagens.answerYes();
    f->excluirClick();
    // The deletion is logical: the row stays with ativo 9, and the list no longer shows it.
    EXPECT_EQ(db.scalar("select ativo from bprp"), "9");
    EXPECT_FALSE(f->temlinha());
}

} // namespace
