/*
 * Drives the doctor editor against a test database and checks both the messages shown and the rows
 * written. Tests fill fields with definir and save with gravar, then look at visibility: a refused
 * or failed save leaves the editor open, a stored one closes it. The change test opens the list
 * form first, because the selection code says that a doctor is selected but carries no CRM.
 */
#include "registries/auxiliary/doctors/doctor_forms.h"
#include "registries/auxiliary/doctors/doctors.h"

#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

class Doctors : public RegistryFormTest {
protected:
    // Sets the shared selection code before the form exists, since the constructor is given
    // nothing: 0 opens a new doctor, 1 the doctor current in the list.
    std::unique_ptr<Tfcadmed> editor(int codigoselecionado) {
        atual().codigoselecionado = codigoselecionado;
        auto f = std::make_unique<Tfcadmed>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(Doctors, ANewDoctorWithARegisteredCrmIsRefused) {
    db.exec("insert into medicos (crm, nome, ddd1) values ('1234PR', 'ANA SOUZA', '41')");
    auto f = editor(0);
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Nº de Registro do Médico"}));
    // Lower case still has to match the stored 1234PR, so the refusal below does not depend on
    // case.
    f->definir("crm", "1234pr");
    f->gravar();
    EXPECT_EQ(mensagens.texts().last(), "Informe o Nome do Médico");
    f->definir("nome", "JOAO LIMA");
    f->gravar();
    EXPECT_EQ(mensagens.texts().last(),
              "Crm Já Cadastrado Para ANA SOUZA, Para Alterar Use [ALTERAR CADASTRO SELECIONADO]");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(db.scalar("select nome from medicos"), "ANA SOUZA");

    f->definir("crm", "999SC");
    f->gravar();
    EXPECT_FALSE(f->isVisible());
    // ANA SOUZA was inserted without uf, so her 18 comes from the database, not from the editor.
    EXPECT_EQ(db.scalar("select list(crm || '=' || nome || '=' || uf, ' ') from (select * from medicos order by crm)"),
              "1234PR=ANA SOUZA=18 999SC=JOAO LIMA=18");
}

TEST_F(Doctors, ChangingADoctorKeepsItsCrmAndItsHiddenAreaCode) {
    db.exec("insert into medicos (crm, nome, ddd1, fone1) values ('1234PR', 'ANA SOUZA', '41', '33334444')");
    Tfselmed lista;
    lista.show();
    processar();
    auto f = editor(1);
    EXPECT_EQ(f->texto("crm"), "1234PR");
    EXPECT_FALSE(f->campo("crm")->isEnabled());
    f->definir("nome", "ANA SOUZA LIMA");
    f->gravar();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(db.scalar("select nome || ddd1 || fone1 from medicos"), "ANA SOUZA LIMA4133334444");
    lista.atualizar();
    EXPECT_EQ(lista.lista.field("nome").asString(), "ANA SOUZA LIMA");
}

TEST_F(Doctors, AFailedSaveKeepsTheEditorOpen) {
    falharGravacao("medicos");
    auto f = editor(0);
    f->definir("crm", "1");
    f->definir("nome", "X");
    f->gravar();
    EXPECT_EQ(erros("ucadmed"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(db.scalar("select count(*) from medicos"), "0");
}

} // namespace
