// The preliminary registrations offscreen on a real database: the checks of the save in order, new codes
// from the generator, the list of the competence to send or sent, the lock and the withdrawal of a sent
// row, and a database failure shown in the error window.
#include "registries/workers/preliminary/preliminary_registration_form.h"

#include "frame/fields/typed_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Tests the preliminary registrations at two levels: verificarpreliminar is called directly on
// filled records, and the form is driven through its actions with the pre table read back. Rows
// come either from linha, which inserts them straight into the table before the form opens, or
// from preencher, which types them into a form whose edit area inserir has opened. Confirmations
// are answered in advance, so answerYes or answerNo comes before the click that asks.
const char* const cpfbom = "52998224725";
// 1,2,0,4,5,6,7,8,9,0 weighed 3,2,9,8,7,6,5,4,3,2 sum 204; 204 mod 11 = 6; 11 - 6 = 5.
const char* const nisbom = "12045678905";

class PreliminaryRegistration : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        Employer(3).registration("11222333").insert(db);
        // The first code drawn after this restart is expected to be 41, which the save test
        // checks.
        db.exec("alter sequence GEN_PRECOD_ID restart with 40");
    }

    // Rows differ only in code, month, name and the two flags; the CPF, the NIS and the dates are
    // the same in each. Without the last argument a row is live (ativo 1).
    void linha(int codigo, const QString& nome, const QString& mes, int enviado, int ativo = 1) {
        db.exec(QString("insert into pre (empreg, codigo, meseano, nome, cpftrab, nistrab, dtnascto, dtadm, "
                        "enviado, ativo) values (3, %1, '%2', '%3', '%4', '%5', '1990-05-01', '2024-03-10', %6, %7)")
                    .arg(codigo)
                    .arg(mes, nome, cpfbom, nisbom)
                    .arg(enviado)
                    .arg(ativo));
    }

    std::unique_ptr<Tfprecadastro> formulario() {
        auto f = std::make_unique<Tfprecadastro>();
        f->show();
        processar();
        return f;
    }

    // Reads the dataset behind the grid, in its own order. The grid's model is checked apart, by
    // its row count.
    static QStringList nomes(const Tfprecadastro& f) {
        QStringList r;
        for (int i = 0; i < f.lista.recordCount(); ++i)
            r << f.lista.value(i, f.lista.columnIndex("nome")).toString();
        return r;
    }

    static void preencher(Tfprecadastro& f, const QString& nome, const QString& cpf, const QString& nis) {
        f.nome->setText(nome);
        f.cpftrab->setText(cpf);
        f.nistrab->setText(nis);
        f.dtadm->setData(QDate(2024, 3, 15));
        f.dtnascto->setData(QDate(2001, 7, 2));
    }

    QString s(const QString& sql) const { return db.scalar(sql); }
};

// Each case passes the check that refused the one before. The third has both a wrong CPF and no
// NIS and is refused for the NIS: both numbers must be present before either one's digits are
// examined. 52998224726 fails on the last digit: the first ten weighed 11 down to 2 sum 347, 347
// mod 11 = 6, and 11 - 6 = 5, not 6. The last case expects an empty Refusal, meaning accepted.
TEST_F(PreliminaryRegistration, TheChecksOfTheSaveRunInOrder) {
    const struct {
        const char *nome, *cpf, *nis;
        QDate adm, nascto;
        Refusal recusa;
    } casos[] = {
        {" ", "", "", {}, {}, {"Informe o Nome do Trabalhador", "nome"}},
        {"ANA", "", "", {}, {}, {"Cpf, Preenchimento Obrigatório", "cpftrab"}},
        {"ANA", "52998224726", "", {}, {}, {"Nis, Preenchimento Obrigatório", "nistrab"}},
        {"ANA", "52998224726", nisbom, {}, {}, {"Cpf Incorreto", "cpftrab"}},
        {"ANA", cpfbom, "12045678906", {}, {}, {"Pis Incorreto", "nistrab"}},
        {"ANA", cpfbom, nisbom, {}, {}, {"Data de Admissão, Preenchimento Obrigatório", "dtadm"}},
        {"ANA", cpfbom, nisbom, QDate(2024, 3, 1), {}, {"Data de nascimento, Preenchimento Obrigatório", "dtnascto"}},
        {"ANA", cpfbom, nisbom, QDate(2024, 3, 1), QDate(2000, 1, 1), {}},
    };
    for (const auto& c : casos) {
        RegistroPreliminar r;
        r.nome = c.nome;
        r.cpftrab = c.cpf;
        r.nistrab = c.nis;
        r.dtadm = c.adm;
        r.dtnascto = c.nascto;
        EXPECT_EQ(verificarpreliminar(r), c.recusa) << c.nome << c.cpf << c.nis;
    }
}

// A new row takes its code from the generator and the competence; a refused save writes nothing.
TEST_F(PreliminaryRegistration, ANewRowIsCheckedThenSavedWithTheGeneratorsCode) {
    auto f = formulario();
    EXPECT_FALSE(f->caixa->isEnabled());
    f->inserir->trigger();
    EXPECT_TRUE(f->caixa->isEnabled());
    preencher(*f, "ANA", "", nisbom);
    f->gravar->click();
    EXPECT_EQ(mensagens.texts().last(), "Cpf, Preenchimento Obrigatório");
    // The edit area is still open after the refusal, so the fields can be filled again without
    // another inserir.
    preencher(*f, "ANA", "52998224700", nisbom);
    f->gravar->click();
    EXPECT_EQ(mensagens.texts().last(), "Cpf Incorreto");
    EXPECT_EQ(s("select count(*) from pre"), "0");

    preencher(*f, "ANA", cpfbom, nisbom);
    mensagens.answerYes();
    f->gravar->click();
    EXPECT_EQ(mensagens.texts().last(), "Confirma Atualizar os Dados Informados?");
    // The month, ativo and enviado are not typed: they come from the competence and from the
    // defaults of a new row.
    EXPECT_EQ(s("select codigo || '|' || meseano || '|' || nome || '|' || cpftrab || '|' || nistrab || '|' || "
                "dtadm || '|' || dtnascto || '|' || ativo || '|' || enviado from pre"),
              QString("41|2024-03-01|ANA|%1|%2|2024-03-15|2001-07-02|1|0").arg(cpfbom, nisbom));
    EXPECT_EQ(nomes(*f), QStringList({"ANA"}));
    // After a save the form holds no row: codigo is back to 0 and the fields are cleared, so the
    // next entry does not start from ANA's data.
    EXPECT_EQ(f->codigo, 0);
    EXPECT_TRUE(f->nome->text().isEmpty());
}

// Only the competence's rows appear, to send or (F3) sent; a sent row is locked; altering an unsent row
// rewrites the live row of its code.
TEST_F(PreliminaryRegistration, TheListShowsTheCompetenceAndSentRowsAreLocked) {
    linha(1, "BRUNO", "2024-03-01", 0);
    linha(2, "CARLA", "2024-03-01", 1);
    linha(3, "DANIEL", "2024-02-01", 0);
    linha(4, "EDUARDA", "2024-02-01", 1);
    // FABIO is sent and of the right month but withdrawn (ativo 9), so he must not appear in the
    // sent list beside CARLA.
    linha(5, "FABIO", "2024-03-01", 1, 9);
    auto f = formulario();
    EXPECT_EQ(nomes(*f), QStringList({"BRUNO"}));
    ASSERT_EQ(f->grid->model()->rowCount(), 1);
    f->alternar->trigger();
    EXPECT_EQ(nomes(*f), QStringList({"CARLA"}));
    EXPECT_EQ(f->grid->model()->rowCount(), 1);
    f->alterar->trigger();
    EXPECT_EQ(mensagens.texts().last(), "Registro Preliminar Já Enviado, Não Será Possível Efetuar Alterações");
    EXPECT_FALSE(f->caixa->isEnabled());
    // Back to the unsent rows, where BRUNO is the only one and can be altered.
    f->alternar->trigger();

    f->alterar->trigger();
    EXPECT_EQ(f->codigo, 1);
    EXPECT_EQ(f->nome->text(), "BRUNO");
    f->nome->setText("BRUNO SILVA");
    mensagens.answerYes();
    f->gravar->click();
    // Still five rows: the save updated code 1 instead of inserting a sixth row.
    EXPECT_EQ(s("select count(*) from pre"), "5");
    EXPECT_EQ(s("select nome from pre where codigo=1"), "BRUNO SILVA");
}

// Deleting asks with No as the default; a sent row stays withdrawn (ativo 9), an unsent one goes.
TEST_F(PreliminaryRegistration, DeletingWithdrawsASentRowAndRemovesAnUnsentOne) {
    linha(1, "BRUNO", "2024-03-01", 0);
    linha(2, "CARLA", "2024-03-01", 1);
    auto f = formulario();
    mensagens.answerNo();
    f->excluir->trigger();
    EXPECT_EQ(mensagens.shown().last().text, "Confirma Excluir o Registro Preliminar Selecionado?");
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(s("select count(*) from pre"), "2");
    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(s("select count(*) from pre where codigo=1"), "0");
    EXPECT_TRUE(nomes(*f).isEmpty());
    // With the list empty the action stops at a message. No answer is scripted here because no
    // question is expected.
    f->excluir->trigger();
    EXPECT_EQ(mensagens.texts().last(), "É Necessário Cadastrar Registros Preliminares");

    f->alternar->trigger();
    mensagens.answerYes();
    f->excluir->trigger();
    // The sent row stays in the table with ativo 9, yet it leaves the list just as a deleted one
    // does.
    EXPECT_EQ(s("select ativo from pre where codigo=2"), "9");
    EXPECT_TRUE(nomes(*f).isEmpty());
}

TEST_F(PreliminaryRegistration, ADatabaseFailureShowsTheErrorWindow) {
    auto f = formulario();
    f->inserir->trigger();
    preencher(*f, "ANA", cpfbom, nisbom);
    // The failure is armed once the form is open and filled, so it strikes the write of the save
    // and not the loading.
    falharGravacao("pre");
    mensagens.answerYes();
    f->gravar->click();
    EXPECT_EQ(erros("uprecadastro"), 1);
    EXPECT_EQ(s("select count(*) from pre"), "0");
    // The edit area stays open after the failure, unlike after a successful save.
    EXPECT_TRUE(f->caixa->isEnabled());
}

} // namespace
