// The reinstatement of dismissed workers: the checks of a save on a table of cases, and the form
// offscreen on a real database (the list, the save, the cancel of every kind, refusals and a failing
// write), each question answered by the scripted message service.
#include "registries/workers/reinstatement/reinstatement.h"
#include "registries/workers/reinstatement/reinstatement_form.h"

#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/grid_columns.h"
#include "tests/support/payroll_builders.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <memory>

namespace {

// Competence March 2024; admission 10/01/2020.
TEST(ReinstatementChecks, EachCheckInItsOrder) {
    const QDate adm(2020, 1, 10), mac(2024, 3, 1);
    const struct {
        int tipo;
        const char* lei;
        QDate retorno, efeito;
        const char* mensagem; // "" accepted
        const char* campo;
    } casos[] = {
        {1, "", QDate(2024, 3, 5), QDate(2024, 3, 5), "Informe o Nº da Lei de Anistia", "reinla"},
        {1, "LEI 1", QDate(2024, 3, 5), QDate(2024, 3, 5), "", ""},
        {0, "", QDate(), QDate(2024, 3, 5), "Informe a Data da Reintegração", "reider"},
        // a return on the admission day is refused, the day after accepted
        {0, "", QDate(2020, 1, 10), QDate(2024, 3, 5), "Informe a Data Correta da Reintegração (Admissao: 10/01/2020)",
         "reider"},
        {0, "", QDate(2020, 1, 11), QDate(2024, 3, 5), "", ""},
        {0, "", QDate(2024, 4, 1), QDate(2024, 4, 1), "Data de Reintegração Permitida Somente na Competência Atual ",
         "reider"},
        {0, "", QDate(2024, 3, 31), QDate(2024, 3, 31), "", ""},
        {0, "", QDate(2024, 2, 20), QDate(2024, 2, 20), "", ""}, // an earlier month is accepted
        {0, "", QDate(2024, 3, 5), QDate(), "Informe a Data de Efeito da Reintegração", "reidef"},
        {0, "", QDate(2024, 3, 5), QDate(2024, 3, 4), "Informe a Data de Efeito da Reintegração Corretamente", "reidef"},
        {0, "", QDate(2024, 3, 5), QDate(2024, 4, 1),
         "Data de Efeito da Reintegração Permitida Somente na Competência Atual ", "reidef"},
    };
    for (const auto& c : casos) {
        Reintegracao r;
        r.reitre = c.tipo;
        r.reinla = QString::fromUtf8(c.lei);
        r.reider = c.retorno;
        r.reidef = c.efeito;
        const auto recusa = verificarreintegracao(r, adm, mac);
        const QString esperado = QString::fromUtf8(c.mensagem);
        if (esperado.isEmpty()) {
            EXPECT_FALSE(recusa) << recusa->message.toStdString();
        } else {
            ASSERT_TRUE(recusa) << c.mensagem;
            EXPECT_EQ(recusa->message, esperado);
            EXPECT_EQ(recusa->field, QString(c.campo));
        }
    }
}

TEST(ReinstatementChecks, WhoMayBeReinstatedOrCancelled) {
    const QDate mac(2024, 3, 1);
    EXPECT_TRUE(podereintegrar(99, QDate(), mac));
    EXPECT_TRUE(podereintegrar(99, mac, mac)); // dismissed again in the competence
    EXPECT_FALSE(podereintegrar(0, mac, mac));
    EXPECT_TRUE(podereintegrar(0, QDate(2023, 5, 1), mac));
    EXPECT_TRUE(podecancelar(0, mac, mac));
    EXPECT_FALSE(podecancelar(0, QDate(2024, 2, 1), mac));
    EXPECT_FALSE(podecancelar(0, QDate(), mac));
    EXPECT_FALSE(podecancelar(99, mac, mac));
}

class ReinstatementForm : public RegistryFormTest {
protected:
    // A worker of establishment 21 of employer 3 with the competence's data.
    void trabalhador(int cod, const QString& nome, int tipo, int funcon, const QDate& reimac = {}) {
        Worker w(21, cod);
        w.employer(3)
            .name(nome)
            .kind(tipo)
            .admitted(QDate(2020, 1, 10))
            .set("funcon", funcon)
            .set("funmac", QDate(2024, 3, 1))
            .set("enviado", 1)
            .set("funtat", 2);
        if (reimac.isValid()) w.set("reimac", reimac).set("reider", QDate(2024, 3, 4)).set("foirei", 1);
        w.insert(db);
    }

    std::unique_ptr<Tfcadrei> abrir() {
        auto f = std::make_unique<Tfcadrei>();
        f->show();
        processar();
        return f;
    }

    static QStringList nomes(const Tfcadrei& f) {
        QStringList n;
        for (int i = 0; i < f.lista.recordCount(); ++i)
            n << f.lista.value(i, f.lista.columnIndex("funnom")).toString();
        return n;
    }

    std::string linha(int cod, const QString& colunas) const {
        return db.scalar("select " + colunas + " from fun where funemp=21 and funcod=" + QString::number(cod))
            .toStdString();
    }

    static void preencher(Tfcadrei& f, int tipo, const QString& retorno, const QString& efeito) {
        f.definir("reitre", QString::number(tipo));
        f.definir("reider", retorno);
        f.definir("reidef", efeito);
    }
};

TEST_F(ReinstatementForm, ListsTheDismissedAndThoseReinstatedInTheCompetence) {
    trabalhador(1, "ANA", 0, 99);
    trabalhador(2, "BRUNO", 7, 99);
    trabalhador(3, "CARLA", 0, 0);                      // at work
    trabalhador(4, "DANIEL", 8, 0, QDate(2024, 3, 1)); // reinstated in the competence
    trabalhador(5, "EDUARDA", 3, 99);                   // a casual worker is not listed
    trabalhador(6, "FABIO", 0, 0, QDate(2024, 2, 1));  // reinstated last month
    auto f = abrir();
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BRUNO", "DANIEL"}));
    EXPECT_EQ(f->windowTitle(), QString("   REINTEGRAÇÃO"));
    ASSERT_TRUE(f->lista.locate("funcod", {1}));
    EXPECT_FALSE(f->cancelar->isEnabled());
    ASSERT_TRUE(f->lista.locate("funcod", {4}));
    EXPECT_TRUE(f->cancelar->isEnabled());
    EXPECT_EQ(f->texto("reider"), "04/03/2024");
}

// The list's dates and the masked NIS show whole, titles included, in the grid's own fonts.
TEST_F(ReinstatementForm, TheListShowsWholeDatesAndNumbers) {
    trabalhador(1, "ANA", 0, 99);
    auto f = abrir();
    for (const auto& [coluna, amostra] : {std::pair{1, "00/00/0000"}, std::pair{2, "000.00000.00-0"},
                                          std::pair{3, "00/00/0000"}, std::pair{4, "00/00/0000"}})
        EXPECT_GE(f->grid->columnWidth(coluna), larguranecessaria(*f->grid, coluna, amostra)) << coluna;
}

TEST_F(ReinstatementForm, SavingReturnsTheWorkerToWorkAndMarksItForSending) {
    trabalhador(1, "ANA", 0, 99);
    auto f = abrir();
    EXPECT_FALSE(f->box->isEnabled());
    f->reintegrar->trigger();
    ASSERT_TRUE(f->box->isEnabled());
    // The law is typed only for an amnesty.
    auto* lei = qobject_cast<QLineEdit*>(f->campo("reinla"));
    EXPECT_TRUE(lei->isReadOnly());
    preencher(*f, 1, "11/03/2024", "");
    EXPECT_FALSE(lei->isReadOnly());
    f->definir("reinla", "  LEI 6683  ");
    f->definir("reirpj", "1");
    // Entering the empty effect date proposes the return date.
    f->entrarnoefeito();
    EXPECT_EQ(f->texto("reidef"), "11/03/2024");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar a Reintegração do Trabalhador?"}));
    EXPECT_EQ(linha(1, "funcon || ',' || foirei || ',' || enviado || ',' || funtat || ',' || reitre || ',' || "
                       "reinla || ',' || reider || ',' || reidef || ',' || reirpj || ',' || reimac"),
              "0,1,0,1,1,LEI 6683,2024-03-11,2024-03-11,1,2024-03-01");
    EXPECT_FALSE(f->box->isEnabled());
    // Still listed (reinstated in the competence), now cancellable and no more reinstatable.
    ASSERT_TRUE(f->lista.locate("funcod", {1}));
    EXPECT_TRUE(f->cancelar->isEnabled());
    mensagens.clear();
    f->reintegrar->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({kReintegracaoNaoPermitida}));
    EXPECT_FALSE(f->box->isEnabled());
}

// A return on the admission day is refused and nothing is written; the day after is accepted.
TEST_F(ReinstatementForm, BadInputIsRefusedAndWritesNothing) {
    trabalhador(1, "ANA", 0, 99);
    auto f = abrir();
    f->reintegrar->trigger();
    preencher(*f, 0, "10/01/2020", "10/01/2020");
    f->gravarClick();
    preencher(*f, 0, "05/03/2024", "04/03/2024");
    f->gravarClick();
    preencher(*f, 0, "05/03/2024", "31/02/2024"); // no date at all
    f->gravarClick();
    EXPECT_EQ(mensagens.texts().mid(0, 2),
              QStringList({"Informe a Data Correta da Reintegração (Admissao: 10/01/2020)",
                           "Informe a Data de Efeito da Reintegração Corretamente"}));
    EXPECT_EQ(mensagens.texts().size(), 3);
    EXPECT_EQ(linha(1, "funcon || ',' || foirei || ',' || coalesce(reimac, 'null')"), "99,0,null");
    mensagens.clear();
    preencher(*f, 0, "11/01/2020", "11/01/2020");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(linha(1, "funcon || ',' || reider"), "0,2020-01-11");
}

// The judicial kind is stored as 0: its cancel clears the rei* columns all the same and the worker is
// dismissed again.
TEST_F(ReinstatementForm, CancellingClearsEveryKindAndDismissesAgain) {
    for (int tipo = 0; tipo < 6; ++tipo) {
        const int cod = tipo + 1;
        trabalhador(cod, "TRABALHADOR " + QString::number(cod), 0, 99);
    }
    auto f = abrir();
    for (int tipo = 0; tipo < 6; ++tipo) {
        const int cod = tipo + 1;
        ASSERT_TRUE(f->lista.locate("funcod", {cod}));
        f->reintegrar->trigger();
        preencher(*f, tipo, "11/03/2024", "12/03/2024");
        f->definir("reinla", "LEI 1");
        f->definir("reipja", "0001234");
        mensagens.answerYes();
        f->gravarClick();
        ASSERT_EQ(linha(cod, "funcon || ',' || reitre"), "0," + std::to_string(tipo));
        ASSERT_TRUE(f->lista.locate("funcod", {cod}));
        mensagens.answerYes();
        f->cancelar->trigger();
        EXPECT_EQ(linha(cod, "funcon || ',' || foirei || ',' || reitre || ',' || coalesce(reimac, 'null') || ',' || "
                             "coalesce(reipja, 'null') || ',' || coalesce(reinla, 'null') || ',' || "
                             "coalesce(reider, 'null') || ',' || coalesce(reidef, 'null') || ',' || reirpj"),
                  "99,0,0,null,,,null,null,0")
            << tipo;
    }
    // Dismissed again, each can be reinstated anew.
    EXPECT_EQ(f->lista.recordCount(), 6);
    ASSERT_TRUE(f->lista.locate("funcod", {1}));
    EXPECT_FALSE(f->cancelar->isEnabled());
}

TEST_F(ReinstatementForm, WithoutRowsBothCommandsAskForWorkers) {
    auto f = abrir();
    f->reintegrar->trigger();
    EXPECT_FALSE(f->cancelar->isEnabled());
    f->cancelarClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"É Necessário Cadastrar Trabalhadores", "É Necessário Cadastrar Trabalhadores"}));
}

TEST_F(ReinstatementForm, ADatabaseErrorRollsBackAndShowsTheErrorWindow) {
    trabalhador(1, "ANA", 0, 99);
    auto f = abrir();
    f->reintegrar->trigger();
    preencher(*f, 0, "11/03/2024", "11/03/2024");
    falharGravacao("fun");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(erros("ucadrei"), 1);
    EXPECT_EQ(linha(1, "funcon || ',' || foirei"), "99,0");
    EXPECT_TRUE(f->box->isEnabled()); // what was typed stays
}

} // namespace
