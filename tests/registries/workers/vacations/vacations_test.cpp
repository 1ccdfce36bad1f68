// The vacation periods of a worker: the checks of enjoyment and abono, the period's end made from its
// start, the month marked for recalculation by every change, the authorisation code of a dismissed
// worker and the leaving question undone with the save only, offscreen with scripted answers.
#include "registries/workers/vacations/vacations.h"
#include "registries/workers/vacations/vacations_form.h"

#include "frame/data/write_transaction.h"
#include "frame/users/authorization_boxes.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>

#include <memory>

namespace {

// A period from 03/02/2022 with the typed enjoyments, as ferias() makes them for the save.
RecordValues periodo(const QMap<QString, QString>& campos) {
    RecordValues v;
    v.set("feripa", "03/02/2022");
    for (auto i = campos.begin(); i != campos.end(); ++i)
        v.set(i.key(), i.value());
    return ferias(v);
}

TEST(VacationRules, TheEndOfThePeriodAndTheAbonoAsWritten) {
    const RecordValues v = periodo({{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferab1", "-3"},
                                    {"ferab2", "-1"}, {"ferfg2", "30/03/2023"}});
    EXPECT_EQ(v.date("ferfpa"), QDate(2023, 2, 2)); // twelve months less one day
    EXPECT_EQ(v.integer("ferab1"), 0);
    EXPECT_EQ(v.text("ferfg2"), ""); // a second enjoyment without start is emptied
    // A year counted from its first day: from 29/02/2024 it ends on 28/02/2025 (no 29/02/2025: the year
    // expires on 01/03/2025, where the next period starts), from 01/03/2025 on 28/02/2026.
    const struct {
        QDate inicio, fim;
    } periodos[] = {{QDate(2023, 2, 28), QDate(2024, 2, 27)},
                    {QDate(2024, 2, 29), QDate(2025, 2, 28)},
                    {QDate(2025, 3, 1), QDate(2026, 2, 28)},
                    {QDate(2024, 3, 1), QDate(2025, 2, 28)}};
    for (const auto& p : periodos)
        EXPECT_EQ(fimdoperiodo(p.inicio), p.fim) << p.inicio.toString("dd/MM/yyyy").toStdString();
    EXPECT_EQ(periodo({{"feripa", "29/02/2024"}}).date("ferfpa"), QDate(2025, 2, 28));
    EXPECT_EQ(periodo({{"ferfpa", "01/01/2023"}}).date("ferfpa"), QDate(2023, 1, 1)); // a typed end stays
    // No first enjoyment: the second goes with it.
    EXPECT_EQ(periodo({{"ferig2", "01/04/2023"}, {"ferfg2", "05/04/2023"}}).text("ferig2"), "");
}

TEST(VacationRules, EnjoymentAndAbonoChecks) {
    const QDate admissao(2020, 2, 3);
    const QDate competencia(2024, 3, 1);
    const struct {
        const char* nome;
        QMap<QString, QString> campos;
        const char* recusa;
        const char* campo;
    } casos[] = {
        // 1 to 20 March: 20 days, with abono 10, 30 in all.
        {"20 days and abono 10", {{"ferig1", "01/03/2023"}, {"ferfg1", "20/03/2023"}, {"ferab1", "10"}}, nullptr,
         nullptr},
        {"21 days and abono 10", {{"ferig1", "01/03/2023"}, {"ferfg1", "21/03/2023"}, {"ferab1", "10"}},
         "Período de Gozo + Abono de Férias Excede a 30 (Trinta) Dias", "ferfg1"},
        {"abono 11", {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferab1", "11"}},
         "Abono de Férias Não Pode Ser Superior a 10 (Dez) Dias", "ferab1"},
        {"a one-day enjoyment", {{"ferig1", "01/03/2023"}, {"ferfg1", "01/03/2023"}},
         "Informe Final das Férias Superior ao Inicio das Férias", "ferfg1"},
        {"no end", {{"ferig1", "01/03/2023"}}, "Informe a Data Final das Férias", "ferfg1"},
        {"an enjoyment on the period's start", {{"ferig1", "03/02/2022"}, {"ferfg1", "10/02/2022"}},
         "Informe o Inicio de Gozo Após o Inicio do Período Aquisitivo", "ferig1"},
        // 10 days with abono 10 and 10 more days: 30.
        {"10 + 10 and 10 more",
         {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferab1", "10"}, {"ferig2", "01/04/2023"},
          {"ferfg2", "10/04/2023"}},
         nullptr, nullptr},
        {"10 + 10 and 11 more",
         {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferab1", "10"}, {"ferig2", "01/04/2023"},
          {"ferfg2", "11/04/2023"}},
         "Período de Gozo + Abono é Excedente de 30 (Trinta) Dias", "ferig2"},
        {"the second starting on the first's end",
         {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferig2", "10/03/2023"}, {"ferfg2", "15/03/2023"}},
         "Informe a Data de Inicio do 2º Período Posterior ao Retorno do 1º Período", "ferig2"},
        {"the second starting the next day",
         {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferig2", "11/03/2023"}, {"ferfg2", "15/03/2023"}},
         nullptr, nullptr},
        {"the second without end", {{"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferig2", "11/03/2023"}},
         "Informe a Data Final do 2º Período", "ferfg2"},
        {"second abono 11",
         {{"ferig1", "01/03/2023"}, {"ferfg1", "05/03/2023"}, {"ferig2", "11/03/2023"}, {"ferfg2", "15/03/2023"},
          {"ferab2", "11"}},
         "O Abono de Férias Não Pode Ser Superior a 10 (Dez) Dias", "ferab2"},
        {"a start after the competence", {{"feripa", "01/04/2024"}},
         "Informe Inicio de Período Aquisitivo Dentro do Período Máximo da Competência Atual\n\n"
         "Para Períodos Superiores a Competência Atual, o Sistema Fará o Controle e a Criação\n\n"
         "dos Períodos Automaticamente Quando for Efetuado o Fechamento da Competência.",
         "feripa"},
        {"a start before the admission", {{"feripa", "02/02/2020"}},
         "Informe Inicio de Período Igual ou Posterior a Data de Admissão", "feripa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Refusals r = verificarferias(periodo(c.campos), admissao, competencia);
        if (!c.recusa)
            EXPECT_TRUE(r.isEmpty()) << messagesOf(r).join('|').toStdString();
        else
            EXPECT_EQ(r, Refusals({{QString::fromUtf8(c.recusa), c.campo}}));
    }
    EXPECT_EQ(messagesOf(verificarinicio(QDate(2024, 4, 1), admissao, competencia)),
              QStringList({"Inicio de Período Superior a Competência Atual"}));
}

class Vacations : public RegistryFormTest {
protected:
    void trabalhador(int cod, int funcon = 0, int resant = 0) {
        Worker(21, cod)
            .employer(3)
            .name("ANA")
            .admitted(QDate(2020, 2, 3))
            .set("functa", "ADM")
            .set("funcon", funcon)
            .set("resant", resant)
            .insert(db);
        marcado(cod);
    }
    // The worker's month as calculated (provok 1).
    void marcado(int cod) {
        db.exec(QString("update or insert into dme (dmeemp, dmecod, dmemac, provok) values (21, %1, '2024-03-01', 1) "
                        "matching (dmeemp, dmecod, dmemac)")
                    .arg(cod));
    }
    QString provok(int cod) const {
        return db.scalar(QString("select provok from dme where dmecod=%1").arg(cod));
    }
    std::unique_ptr<Tfcadfer> formulario(int cod) {
        atual().codigoselecionado = cod;
        auto f = std::make_unique<Tfcadfer>();
        f->show();
        processar();
        return f;
    }
    // Types the fields in the order given, each one entered as the user would (leaving the previous).
    void digitar(Tfcadfer& f, const QList<QPair<QString, QString>>& campos) {
        for (const auto& [campo, valor] : campos) {
            f.campo(campo)->setFocus();
            f.definir(campo, valor);
        }
    }
};

// A new period saved with an empty end gets the start + 12 months - 1 day, a negative abono is stored
// as 0, the worker's cost centre goes with it and the month is marked; 21 days with abono 10 are
// refused and nothing is written.
TEST_F(Vacations, TheSaveWritesThePeriodAndMarksTheMonth) {
    trabalhador(1);
    auto f = formulario(1);
    EXPECT_EQ(f->windowTitle(), "   CONTROLE DE FÉRIAS   (ANA)");
    f->inserir->trigger();
    ASSERT_TRUE(f->box->isEnabled());
    digitar(*f, {{"feripa", "03/02/2022"}, {"ferig1", "01/03/2023"}, {"ferfg1", "21/03/2023"}, {"ferab1", "10"}});
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Período de Gozo + Abono de Férias Excede a 30 (Trinta) Dias"}));
    EXPECT_EQ(db.scalar("select count(*) from fer"), "0");
    EXPECT_EQ(provok(1), "1");

    mensagens.clear();
    digitar(*f, {{"ferfg1", "20/03/2023"}, {"ferab1", "-3"}});
    f->gravar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_EQ(db.scalar("select feripa || '/' || ferfpa || '/' || ferig1 || '/' || ferfg1 || '/' || ferab1 || '/' || "
                        "fersta || '/' || functa from fer"),
              "2022-02-03/2023-02-02/2023-03-01/2023-03-20/0/0/ADM");
    EXPECT_EQ(provok(1), "0");
    EXPECT_FALSE(f->box->isEnabled());

    // The next period starts the day after.
    f->inserir->trigger();
    EXPECT_EQ(f->texto("feripa"), "03/02/2023");
}

// Every change of a period marks the worker's month to be recalculated.
TEST_F(Vacations, EveryChangeMarksTheMonth) {
    trabalhador(1);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, ferig1, ferig2) values (21, 1, '2022-02-03', "
            "'2023-02-02', '2023-03-01', '2023-04-01')");
    const QDate ipa(2022, 2, 3), mes(2024, 3, 1);
    const struct {
        const char* nome;
        std::function<void()> mudanca;
        const char* linha;
    } casos[] = {
        {"save", [&] { gravarferias(tdm.zco, 21, 1, "ADM", mes, periodo({})); }, "0/0/0"},
        {"clear the first", [&] { limpargozo(tdm.zco, 21, 1, ipa, 1, "ADM", mes); }, "0/0/0"},
        {"clear the second", [&] { limpargozo(tdm.zco, 21, 1, ipa, 2, "ADM", mes); }, "0/0/0"},
        {"close", [&] { baixarperiodo(tdm.zco, 21, 1, ipa, true, mes); }, "1/1/0"},
        {"lost", [&] { marcarperdido(tdm.zco, 21, 1, ipa, mes); }, "9/2/1"}, // closed before
        {"delete", [&] { excluirperiodo(tdm.zco, 21, 1, ipa, mes); }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        marcado(1);
        runWrite(tdm.zco, c.mudanca);
        EXPECT_EQ(provok(1), "0");
        EXPECT_EQ(db.scalar("select fersta || '/' || (baixam + perdaf) || '/' || perdaf from fer"), c.linha);
    }
}

// "Faltas Hs" and "Faltas Dias" show the absences of the monthly payroll that cut the period, each entry
// once, as the vacation counts them: 2 days typed with their 16 hours in May 2022 and 8 hours alone in
// August (8 hours a day: 1 day) are 3 days and 24 hours; March 2023's absence is of the next months (the
// period ends on 02/02/2023, its February shared with the next period). Neither is written by a save.
TEST_F(Vacations, TheAbsencesShownAreThoseOfThePayroll) {
    trabalhador(1);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (21, 1, '2022-02-03', '2023-02-02')");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmehpd) values (21, 1, '2022-08-01', 8)");
    const struct {
        const char *mes, *dias, *horas;
    } faltas[] = {{"2022-05-01", "2", "16"}, {"2022-08-01", "0", "8"}, {"2023-03-01", "5", "40"}};
    for (const auto& l : faltas)
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) values "
                        "(21, 1, '%1', 1, 5012, %2, %3, 100)")
                    .arg(l.mes, l.dias, l.horas));
    auto f = formulario(1);
    EXPECT_EQ(f->texto("faltasdias"), "3,00");
    EXPECT_EQ(f->texto("faltashoras"), "24,00");

    f->gozo->trigger();
    digitar(*f, {{"ferig1", "01/03/2023"}, {"ferfg1", "20/03/2023"}});
    f->gravar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_EQ(db.scalar("select ferig1 || '/' || ferhfa || '/' || ferdfa from fer"), "2023-03-01/0.0000/0.0000");
    EXPECT_EQ(f->texto("faltasdias"), "3,00");

    // A new period shows none until it is saved.
    f->inserir->trigger();
    EXPECT_EQ(f->texto("faltasdias"), "0,00");
    EXPECT_EQ(f->texto("faltashoras"), "0,00");
}

// A dismissed worker (above 83): every save asks the authorisation code; without it nothing is written.
TEST_F(Vacations, ADismissedWorkerNeedsTheAuthorisationCode) {
    trabalhador(1, 90);
    auto f = formulario(1);
    {
        ModalDriver driver([](QWidget* w) {
            auto* caixa = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(caixa, nullptr);
            caixa->senha->setText("TRUVEX"); // the code of another group
            caixa->prosseguir->click();
        });
        f->inserir->trigger();
        digitar(*f, {{"feripa", "03/02/2022"}});
        f->gravar();
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(mensagens.texts(), QStringList({"Permitido Apenas Para Funcionários Ativos/Em Desligamento"}));
    EXPECT_EQ(db.scalar("select count(*) from fer"), "0");
    {
        ModalDriver driver([](QWidget* w) {
            auto* caixa = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(caixa, nullptr);
            caixa->senha->setText("PERMISSIVA");
            caixa->prosseguir->click();
        });
        f->inserir->trigger();
        digitar(*f, {{"feripa", "03/02/2022"}});
        f->gravar();
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(db.scalar("select ferfpa from fer"), "2023-02-02");
}

// A worker in termination: Yes to the leaving question and then a refusal leaves the termination as it
// was; a save that goes through undoes it with the period.
TEST_F(Vacations, TheTerminationIsUndoneOnlyByASaveThatGoesThrough) {
    trabalhador(1, 83, 4);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro) values (21, 1, '2024-03-01', 4, 1)");
    auto f = formulario(1);
    f->inserir->trigger();
    digitar(*f, {{"feripa", "03/02/2022"}, {"ferig1", "01/03/2023"}, {"ferfg1", "10/03/2023"}, {"ferab1", "11"}});
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                                              "Confirma Prosseguir Com a Atualização das Ferias?",
                                              "Abono de Férias Não Pode Ser Superior a 10 (Dez) Dias"}));
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    tdm.zco.commit(); // whatever the connection still held would last now
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "83");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "1");

    f->definir("ferab1", "10");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "4");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "0");
    EXPECT_EQ(db.scalar("select ferab1 from fer"), "10");
}

// A failed write rolls back and shows the error window with the form's unit.
TEST_F(Vacations, AFailedWriteShowsTheErrorWindow) {
    trabalhador(1);
    falharGravacao("fer");
    auto f = formulario(1);
    f->inserir->trigger();
    digitar(*f, {{"feripa", "03/02/2022"}});
    f->gravar();
    EXPECT_EQ(erros("ucadfer"), 1);
    tdm.zco.commit();
    EXPECT_EQ(provok(1), "1");
}

} // namespace
