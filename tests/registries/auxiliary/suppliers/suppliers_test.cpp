/*
 * Drives the supplier list, the editor and their checks against a test database, then reads the
 * tables back with SQL to see what was really written. The editor learns from
 * atual().codigoselecionado whether it opens a new supplier (0) or an existing one, so that value
 * is set before the form is built. Answers to confirmation questions are queued in mensagens
 * before the call that asks them, and the same object records the texts shown. Supplier rows
 * belong to establishment 21.
 */
#include "registries/auxiliary/suppliers/supplier_forms.h"
#include "registries/auxiliary/suppliers/suppliers.h"

#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <QLineEdit>

namespace {

// Both numbers carry valid check digits. In the CNPJ the weighted sum of the first twelve digits
// is 102, 102 mod 11 is 3 and 11 - 3 gives the 8; the next sum is 120, which leaves 10 and gives
// the final 1. Changing a digit would turn the accepted cases into refusals.
const char* const cnpjvalido = "11222333000181";
const char* const cpfvalido = "52998224725";

class Suppliers : public RegistryFormTest {
protected:
    std::unique_ptr<Tfselpju> lista() {
        auto l = std::make_unique<Tfselpju>();
        l->show();
        processar();
        return l;
    }
    // The selection has to be in place before the form exists, because the form reads it while
    // opening.
    std::unique_ptr<Tfcadpju> editor(int codigoselecionado) {
        atual().codigoselecionado = codigoselecionado;
        auto f = std::make_unique<Tfcadpju>();
        f->show();
        processar();
        return f;
    }
    // Writes the row directly, past the checks and conversions of the save. That is how a test
    // gets a state stored as letters, or two suppliers with one number.
    void fornecedor(int cod, const QString& nome, int tipo, const QString& cgc, const QString& est = "18") {
        db.exec(QString("insert into pju (pjuemp, pjucod, pjunom, pjutip, pjucgc, pjuest) "
                        "values (21, %1, '%2', %3, '%4', '%5')")
                    .arg(cod)
                    .arg(nome)
                    .arg(tipo)
                    .arg(cgc, est));
    }
};

TEST_F(Suppliers, TheSaveRefusesByTheKindOfRegistration) {
    struct Caso {
        QString nome;
        int tipo;
        QString numero;
        QString recusa;
    };
    // The kind decides which number is accepted: 0 wants a CNPJ and 2 a CPF. The name is checked
    // before the number, and " ./- " counts as empty because nothing remains once the punctuation
    // is dropped.
    const QList<Caso> casos{
        {"", 0, cnpjvalido, "Informe o Nome / Razão Social"},
        {"ACME", 0, "", "Cnpj / Cpf / Cei - Preenchimento Obrigatório"},
        {"ACME", 0, " ./- ", "Cnpj / Cpf / Cei - Preenchimento Obrigatório"},
        {"ACME", 0, cpfvalido, "Código Informado É Incorreto, Verifique"}, // a CPF under the kind CNPJ
        {"ACME", 2, cnpjvalido, "Código Informado É Incorreto, Verifique"},
        {"ACME", 0, "11.222.333/0001-81", ""},
        {"ACME", 2, cpfvalido, ""},
    };
    for (const Caso& c : casos) {
        RecordValues v;
        v.set("pjunom", c.nome);
        v.set("pjutip", QString::number(c.tipo));
        v.set("pjucgc", c.numero);
        const Refusals r = verificarfornecedor(v);
        // Only the first refusal is compared, so the order of the checks matters; an empty recusa
        // means the record must pass.
        EXPECT_EQ(r.isEmpty() ? QString() : r.first().message, c.recusa) << c.numero.toStdString();
    }
}

TEST_F(Suppliers, TheStateIsReadAsAnIndexOrAsACode) {
    // Letters are looked up and give the position of the state, a numeral is taken as that
    // position already, and blank or unknown text falls back to 0.
    EXPECT_EQ(indiceestadofornecedor("SC"), 24);
    EXPECT_EQ(indiceestadofornecedor("18"), 18);
    EXPECT_EQ(indiceestadofornecedor(""), 0);
    EXPECT_EQ(indiceestadofornecedor("XX"), 0);
}

TEST_F(Suppliers, ANewSupplierTakesACodeAndTheEditorStaysOpenAfterTheSave) {
    // The generator is left at 40, so the first editor draws 41 and the second 42. The code is
    // taken on opening, not on saving, and an abandoned editor leaves a gap in the numbering.
    db.exec("alter sequence GEN_PJUCOD_ID restart with 40");
    editor(0).reset(); // a code drawn and not used
    auto f = editor(0);
    EXPECT_EQ(f->pjucod->text(), "42");
    EXPECT_EQ(f->texto("pjuest"), "18"); // "PR"
    f->definir("pjunom", "ACME LTDA");
    f->definir("pjucgc", "11.222.333/0001-81");
    f->definir("pjucid", "SAO JOSE DOS PINHAIS");
    f->gravar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_TRUE(f->isVisible());
    // The number is kept twice: digits alone in pjucgc and with its punctuation in pjucgm. The
    // date in pjuadm was not entered by this test.
    EXPECT_EQ(db.scalar("select pjucod || '|' || pjunom || '|' || pjucgc || '|' || pjuest || '|' || pjuadm || "
                        "'|' || pjucgm from pju"),
              "42|ACME LTDA|11222333000181|18|2024-03-01|11.222.333/0001-81");
    // Saving again writes the same row.
    f->definir("pjunom", "ACME SA");
    f->gravar();
    // Grouping by name would give one row per supplier name, so "1ACME SA" also shows that the old
    // name is gone.
    EXPECT_EQ(db.scalar("select count(*) || pjunom from pju group by pjunom"), "1ACME SA");
}

TEST_F(Suppliers, AStoredStateCodeOpensAsItsEntryAndIsSavedAsTheIndex) {
    fornecedor(5, "SUL", 0, cnpjvalido, "SC");
    fornecedor(6, "NORTE", 0, cnpjvalido, "18");
    auto l = lista();
    ASSERT_EQ(l->lista.recordCount(), 2);
    ASSERT_TRUE(l->lista.locate("pjucod", {6}));
    {
        // No supplier has code 1. Any existing selection only says "edit"; the record opened is
        // the one the list stands on, which is why locate comes first.
        atual().codigoselecionado = 1;
        Tfcadpju f;
        f.show();
        processar();
        EXPECT_EQ(f.texto("pjuest"), "18");
    }
    ASSERT_TRUE(l->lista.locate("pjucod", {5}));
    atual().codigoselecionado = 1;
    Tfcadpju f;
    f.show();
    processar();
    EXPECT_EQ(f.texto("pjuest"), "24");
    f.definir("pjunom", "SUL COMERCIO");
    f.gravar();
    // Only the name was edited, yet the state changes from "SC" to 24: the save writes the
    // converted index back.
    EXPECT_EQ(db.scalar("select pjuest || pjunom from pju where pjucod=5"), "24SUL COMERCIO");
}

TEST_F(Suppliers, ANumberAnotherSupplierHasAsksWithNoAsTheDefault) {
    fornecedor(5, "SUL", 0, cnpjvalido);
    auto f = editor(0);
    f->definir("pjucgc", cpfvalido);
    // A CPF under the default kind fails the digit check, so the search for another holder is not
    // reached and a single message appears.
    EXPECT_FALSE(f->saircgc());
    EXPECT_EQ(mensagens.texts(), QStringList({"Código Informado É Incorreto, Verifique"}));
    mensagens.clear();

    // Typed with punctuation but stored as digits, the number is still recognised as that of SUL.
    f->definir("pjucgc", "11.222.333/0001-81");
    mensagens.answerNo();
    EXPECT_FALSE(f->saircgc());
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].text,
              "CNPJ Cadastrado Para SUL\n\nConfirma Prosseguir Com Outro Cadastro e Mesmo CNPJ");
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    mensagens.answerYes();
    EXPECT_TRUE(f->saircgc());
    f->definir("pjunom", "OUTRA");
    f->gravar();
    // Two rows with one number are legal once the user has agreed; the table itself does not
    // forbid them.
    EXPECT_EQ(db.scalar("select count(*) from pju where pjucgc='11222333000181'"), "2");
}

TEST_F(Suppliers, DeletingASupplierDeletesItsWithholdingEntries) {
    fornecedor(5, "SUL", 0, cnpjvalido);
    fornecedor(6, "NORTE", 0, cnpjvalido);
    // Entry 1 matches both the establishment and the supplier. Entry 2 differs in supplier and
    // entry 3 in establishment, so a deletion missing either condition would take one of them too.
    db.exec("insert into vre (vreseq, vreemp, vremac, vrecod) values (1, 21, '2024-03-01', 5)");
    db.exec("insert into vre (vreseq, vreemp, vremac, vrecod) values (2, 21, '2024-03-01', 6)");
    db.exec("insert into vre (vreseq, vreemp, vremac, vrecod) values (3, 22, '2024-03-01', 5)");
    auto l = lista();
    ASSERT_TRUE(l->lista.locate("pjucod", {5}));
    mensagens.answerNo();
    l->excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(mensagens.shown().last().text,
              "Todos os Lançamentos Vinculados Serão Excluídos\n\nConfirma Excluir o Cadastro Selecionado?");
    EXPECT_EQ(db.scalar("select count(*) from pju"), "2");
    mensagens.answerYes();
    l->excluirClick();
    EXPECT_EQ(db.scalar("select list(pjucod) from pju"), "6");
    EXPECT_EQ(db.scalar("select list(vreseq) from (select vreseq from vre order by vreseq)"), "2,3");
    EXPECT_EQ(l->lista.recordCount(), 1);
}

TEST_F(Suppliers, AFailedSaveRollsBackAndShowsTheErrorWindow) {
    // The write has to fail inside the save, so the failure is armed before gravar. Afterwards no
    // transaction may stay open and the editor must still be there for another try.
    falharGravacao("pju");
    auto f = editor(0);
    f->definir("pjunom", "ACME");
    f->definir("pjucgc", cnpjvalido);
    f->gravar();
    EXPECT_EQ(erros("ucadpju"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from pju"), "0");
}

} // namespace
