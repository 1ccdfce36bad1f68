/*
 * Drives the form for kinds of act and the form for acts against the fixture's database, checking
 * both the messages shown and the rows left behind. Each test opens its form with abrir, fills
 * fields through definir or escolhertipo and saves with gravar, and mensagens.answerYes comes
 * before a step expected to ask for confirmation. Messages pile up in mensagens until clear is
 * called, so the expected lists cover everything since the last clear. The acts refer to the kinds
 * 37 and 38 that SetUp inserts.
 */
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/auxiliary/acts/personnel_acts.h"

#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>

namespace {

class PersonnelActs : public RegistryFormTest {
protected:
    void SetUp() override {
        // The base goes first because the inserts below use its db. They leave ativo out, and the
        // first test reads it back as 1.
        RegistryFormTest::SetUp();
        db.exec("insert into tipoatos (codigo, descricao) values (37, 'RESERVADO')");
        db.exec("insert into tipoatos (codigo, descricao) values (38, 'PORTARIA')");
    }
    // Runs the pending events after show, so a test gets a form that has already handled them. The
    // caller owns it.
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(PersonnelActs, TheReservedKindsCannotBeChangedNorDeleted) {
    auto f = abrir<Tftipoatos>();
    ASSERT_TRUE(f->lista.locate("codigo", {37}));
    f->alterarClick();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Faixa de Códigos Restritos do ESocial", "Faixa de Códigos Restritos do ESocial"}));
    EXPECT_FALSE(f->box->isEnabled());
    // Description and ativo joined: RESERVADO and 1 show that neither the change nor the deletion
    // reached the row.
    EXPECT_EQ(db.scalar("select descricao || ativo from tipoatos where codigo=37"), "RESERVADO1");

    ASSERT_TRUE(f->lista.locate("codigo", {38}));
    f->alterarClick();
    ASSERT_TRUE(f->box->isEnabled());
    f->definir("descricao", "  decreto ");
    mensagens.answerYes();
    f->gravar();
    // The brackets make blanks visible: "  decreto " loses its leading blanks and is put in
    // capitals, but keeps the trailing one.
    EXPECT_EQ(db.scalar("select '[' || descricao || ']' from tipoatos where codigo=38"), "[DECRETO ]");
    ASSERT_TRUE(f->lista.locate("codigo", {38}));
    mensagens.answerYes();
    f->excluirClick();
    // Deleting a kind keeps its row with ativo 9; only the list stops finding it.
    EXPECT_EQ(db.scalar("select ativo from tipoatos where codigo=38"), "9");
    EXPECT_FALSE(f->lista.locate("codigo", {38}));
}

TEST_F(PersonnelActs, ANewKindNeverTakesAReservedCode) {
    db.exec("delete from tipoatos where codigo=38");
    auto f = abrir<Tftipoatos>();
    f->inserirClick();
    // A description of blanks alone counts as missing, and the insertion stays open for the second
    // attempt.
    f->definir("descricao", "   ");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Descrição do Tipo de Ato de Pessoal"}));
    f->definir("descricao", "RESOLUCAO");
    mensagens.answerYes();
    f->gravar();
    // The generator starts past the reserved range: its first value is 38, and kind 37 is left alone.
    EXPECT_EQ(db.scalar("select list(codigo || descricao) from (select * from tipoatos order by codigo)"),
              "37RESERVADO,38RESOLUCAO");
}

TEST_F(PersonnelActs, AnActNeedsItsDateKindAndNumberAndANumberInUseIsRefused) {
    auto f = abrir<Tfcadatos>();
    f->alterarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Cadastrar Atos de Pessoal"}));
    mensagens.clear();
    f->inserirClick();
    // Each save stops at the first missing field, so three saves give three messages: date, kind,
    // number.
    f->gravar();
    f->definir("datadoato", "10/03/2024");
    f->gravar();
    f->escolhertipo(38, "PORTARIA");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Data do Ato", "Informe o Tipo do Ato de Pessoal",
                                              "Informe o Numero do Ato de Pessoal"}));
    f->definir("numerodoato", "  12/2024");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select empreg || '|' || datadoato || '|' || tipodoato || '|' || numerodoato || '|' || ativo "
                        "from atos"),
              "3|2024-03-10|38|12/2024|1");
    EXPECT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("descricao").asString(), "PORTARIA");

    // Another new act with the number of a live one is refused, nothing overwritten.
    mensagens.clear();
    f->inserirClick();
    f->definir("datadoato", "11/03/2024");
    f->escolhertipo(37, "RESERVADO");
    // Date and kind differ from the saved act's, so the number alone causes the refusal.
    f->definir("numerodoato", "12/2024");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Ato de Pessoal Nº 12/2024 Já Cadastrado, Verifique"}));
    // Count and date are joined without a separator: 1 and 2024-03-10 read as 12024-03-10.
    EXPECT_EQ(db.scalar("select count(*) || max(datadoato) from atos"), "12024-03-10");

    // Deleted, it comes back when an act with its number is saved again.
    ASSERT_TRUE(f->temlinha());
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(db.scalar("select ativo from atos"), "9");
    EXPECT_FALSE(f->temlinha());
    f->inserirClick();
    f->definir("datadoato", "11/03/2024");
    f->escolhertipo(37, "RESERVADO");
    f->definir("numerodoato", "12/2024");
    mensagens.answerYes();
    f->gravar();
    // The count stays 1: the deleted row itself takes the new date and returns to ativo 1, with no
    // second row.
    EXPECT_EQ(db.scalar("select count(*) || '|' || max(datadoato) || '|' || max(ativo) from atos"), "1|2024-03-11|1");
}

} // namespace
