/*
 * Works the bank, account and municipality forms through their own widgets and compares what they
 * show with what reaches the tables. The bank tests start from preencher, which leaves a valid
 * entry unsaved, and then spoil one field, make the save fail or build on the saved bank. The
 * account test needs that saved bank first, since its row carries the bank's number.
 */
#include "registries/auxiliary/banks/banks_form.h"
#include "registries/auxiliary/municipalities/municipalities_form.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class BankForms : public RegistryFormTest {
protected:
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
    // Opens an insertion and fills it without saving; the caller decides when to press
    // gravarClick. The agency has five characters, and its last may be a letter, as in 1234X.
    void preencher(Tfcadban& f) {
        f.inserirClick();
        f.bannum->setText("1");
        f.kit().setText("bannom", "BANCO DO BRASIL");
        f.agenum->setText("1234X");
        f.kit().setText("agenom", "CENTRO");
    }
};

TEST_F(BankForms, OneIsShownAndStoredAs001) {
    auto f = abrir<Tfcadban>();
    preencher(*f);
    // Called directly, as setText alone does not stand for leaving the field; it turns 1 into 001.
    EXPECT_TRUE(f->sairdonumero());
    EXPECT_EQ(f->bannum->text(), "001");
    f->gravarClick();
    // The zeros are for display: ban gives back 1, while the field and the list show 001.
    EXPECT_EQ(db.scalar("select bannum || '|' || bannom || '|' || agenum from ban"), "1|BANCO DO BRASIL|1234X");
    ASSERT_EQ(dm->bancos.recordCount(), 1);
    EXPECT_EQ(f->bannum->text(), "001");
    EXPECT_EQ(dm->bancos.field("bannum").displayText(), "001"); // as the list shows it
}

TEST_F(BankForms, AnAgencyOfFourCharactersIsRefused) {
    auto f = abrir<Tfcadban>();
    preencher(*f);
    // One character short of the five that preencher gives, with everything else valid, so only
    // the agency can cause the refusal.
    f->agenum->setText("1234");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe o Código da Agência Com 5 Posições (Cógigo da Agência + Digito)"}));
    EXPECT_EQ(db.scalar("select count(*) from ban"), "0");
}

TEST_F(BankForms, ABankInUseIsNotDeleted) {
    auto f = abrir<Tfcadban>();
    preencher(*f);
    f->gravarClick();
    const QString codigo = db.scalar("select bancod from ban");
    // The worker's funbco holds the bank's generated code, which is what blocks the deletion; the
    // message quotes her name as the example.
    Worker(21, 7).name("ANA").set("funbco", codigo.toInt()).insert(db);
    f->grid->setFocus();
    processar();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts().last(), "Cadastro utilizado anteriormente, processo cancelado\n\n   Ex: ANA");
    EXPECT_EQ(db.scalar("select count(*) from ban"), "1");
}

TEST_F(BankForms, ALinkedRegistrationOfTwelveDigitsIsRefused) {
    auto f = abrir<Tfcadban>();
    preencher(*f);
    f->gravarClick();
    auto c = abrir<Tfcadcco>();
    c->inserirClick();
    c->banc_c->setText("5555-1");
    // Twelve digits fit neither a CPF (11) nor a CNPJ (14).
    c->bancgc->setText("112223330001");
    c->gravarClick();
    EXPECT_EQ(mensagens.texts().last(), "Informe Cnpj ou Cpf para o Cnpj Vinculado");
    EXPECT_EQ(db.scalar("select count(*) from cco"), "0");
    // The linked registration is optional: once emptied, the same entry saves.
    c->bancgc->clear();
    c->gravarClick();
    EXPECT_EQ(db.scalar("select banc_c || '|' || bannum from cco"), "5555-1|001");
}

TEST_F(BankForms, AFailedSaveRollsBackAndShowsTheErrorWindow) {
    // Set before the save, so that the write to ban fails and the table must still be empty
    // afterwards.
    falharGravacao("ban");
    auto f = abrir<Tfcadban>();
    preencher(*f);
    f->gravarClick();
    EXPECT_EQ(erros("ucadban"), 1);
    EXPECT_EQ(db.scalar("select count(*) from ban"), "0");
}

TEST_F(BankForms, TheMunicipalityChecks) {
    db.exec("delete from cmu"); // the registry starts empty, without the IBGE list the template holds
    auto f = abrir<Tfcadcmu>();
    f->inserirClick();
    f->gravarClick();
    f->cmuest->setText("SP");
    // One missing field is reported per save, in the order UF, code, name; only the complete entry
    // is given a Yes.
    f->gravarClick();
    f->cmucod->setText("3550308");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a UF", "Informe o Código do Municipio Junto ao Ibge",
                                              "Informe o Nome do Municipio"}));
    f->cmunom->setText("SAO PAULO");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(db.scalar("select cmunom from cmu where cmucod=3550308"), "SAO PAULO");
    EXPECT_EQ(f->municipios.recordCount(), 1);
}

} // namespace
