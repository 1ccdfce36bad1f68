// The leaves of a worker: the checks of a save, the maternity return, one open leave at a time, the
// save under the number that the insert or the rectification opened, the deletion of sent and unsent
// leaves with the worker's condition, and a failed write, offscreen with scripted answers.
#include "registries/workers/leaves/leaves.h"
#include "registries/workers/leaves/leaves_form.h"

#include "frame/data/write_transaction.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QGroupBox>

#include <memory>

namespace {

const QString kCritica = "ATENÇÃO - HOUVE ALTERAÇÃO CRÍTICA NOS DADOS CADASTRAIS DO FUNCIONÁRIO\n\n"
                         "O Cálculo Mensal ou Rescisão Efetuado No Mês Será Excluído Para Adequação\n\n"
                         "Aos Novos Dados Informados - Confirma Prosseguir Com a Alteração dos Dados?";

TEST(LeaveRules, AMaternityLeaveProposesTheStartPlus119DaysWithinTheCompetence) {
    // 10/01 + 119 days: 21 days to the end of January, 28 of February, 31 of March, 30 of April and 9
    // of May.
    EXPECT_EQ(retornomaternidade(QDate(2023, 1, 10), QDate(2023, 5, 1)), QDate(2023, 5, 9));
    EXPECT_EQ(retornomaternidade(QDate(2023, 1, 10), QDate(2023, 4, 1)), QDate()); // after April
    EXPECT_EQ(retornomaternidade(QDate(), QDate(2023, 5, 1)), QDate());
}

TEST(LeaveRules, TheChecksOfASaveInTheirOrder) {
    struct Caso {
        const char* nome;
        QMap<QString, QString> campos; // over a leave of kind 5 from 10/01/2018, reason "01"
        std::function<void(SituacaoDoAfastamento&)> situacao;
        const char* recusa; // nullptr: accepted
        const char* campo;
    };
    auto nada = [](SituacaoDoAfastamento&) {};
    const Caso casos[] = {
        {"no start", {{"funafa", ""}}, nada, "Data de Inicio de Afastamento é Obrigatória", "funafa"},
        {"before the admission", {{"funafa", "31/12/2014"}}, nada, "Afastamento Informado é Anterior a Data de Admissão",
         "funafa"},
        {"a new leave of kind 0", {{"funcau", "0"}}, nada,
         "Por Gentileza, Para Que a Remvara Faça o Cálculo Corretamente, Preencha o Motivo do Afastamento", "funcau"},
        {"no eSocial reason", {{"codmotafast", ""}}, nada, "Informe o Motivo do Afastamento ESocial", "codmotafast"},
        {"reason 06 open", {{"codmotafast", "06"}}, nada, "Afastamento Informado é Definido Pelo Cálculo de Rescisão",
         "codmotafast"},
        {"reason 06 closed", {{"codmotafast", "06"}, {"funret", "01/03/2018"}}, nada, nullptr, nullptr},
        {"reason 15 closed", {{"codmotafast", "15"}, {"funret", "01/03/2018"}}, nada,
         "Afastamento Informado é Definido Pelo Cálculo de Férias", "codmotafast"},
        {"a rectified leave set to kind 0", {{"funcau", "0"}}, [](SituacaoDoAfastamento& s) { s.afaseq = 4; },
         "Informe Apenas a Data de Retorno Ao Trabalho", "funcau"},
        {"another open leave in the establishment", {},
         [](SituacaoDoAfastamento& s) { s.abertonaempresa = QDate(2017, 12, 1); },
         "Verifique Afastamento Anterior Sem Data de Retorno", "funafa"},
        {"the same open leave", {}, [](SituacaoDoAfastamento& s) { s.abertonaempresa = QDate(2018, 1, 10); }, nullptr,
         nullptr},
        {"closing on 28/02/2018", {{"funret", "28/02/2018"}},
         [](SituacaoDoAfastamento& s) { s.atualsemretorno = true; },
         "A Data do Retorno Não Deve Ser Anterior ao Inicio de Envio do ESocial (\"01/03/2018\")", "funret"},
        {"closing on 01/03/2018", {{"funret", "01/03/2018"}},
         [](SituacaoDoAfastamento& s) { s.atualsemretorno = true; }, nullptr, nullptr},
        {"28/02/2018 when the current leave is closed", {{"funret", "28/02/2018"}}, nada, nullptr, nullptr},
        {"a return after the competence", {{"funret", "01/04/2018"}}, nada,
         "A Data do Retorno Não Deve Ser Posterior ao Mês e Ano em Cálculo", "funret"},
        {"a return on the start", {{"funret", "10/01/2018"}}, nada,
         "A Data do Retorno Deve Ser Posterior a Data de Afastamento", "funret"},
        {"a return the day after", {{"funret", "11/01/2018"}}, nada, nullptr, nullptr},
        {"a return after the dismissal", {{"funret", "25/02/2018"}},
         [](SituacaoDoAfastamento& s) {
             s.funcon = 83;
             s.resafa = QDate(2018, 2, 20);
         },
         "A Data do Retorno Deve Ser Anterior a Data de Demissão", "funret"},
        {"a dismissed worker without return", {}, [](SituacaoDoAfastamento& s) { s.funcon = 90; },
         "Funcionário Demitido. A Data de Retorno Deve Ser Informada", "funret"},
        {"a judicial origin without process", {{"origretif", "3"}}, nada,
         "Informe o Nº do Processo Administrativo / Judicial", "retifnrproc"},
        {"a judicial origin with its process", {{"origretif", "3"}, {"retifnrproc", "0001234"}}, nada, nullptr,
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RecordValues v;
        v.set("funafa", "10/01/2018");
        v.set("funcau", "5");
        v.set("codmotafast", "01");
        for (auto i = c.campos.begin(); i != c.campos.end(); ++i)
            v.set(i.key(), i.value());
        SituacaoDoAfastamento s;
        s.funadm = QDate(2015, 1, 1);
        s.competencia = QDate(2018, 3, 1);
        c.situacao(s);
        const Refusals r = verificarafastamento(v, s);
        if (!c.recusa) {
            EXPECT_TRUE(r.isEmpty()) << messagesOf(r).join('|').toStdString();
            continue;
        }
        EXPECT_EQ(r, Refusals({{QString::fromUtf8(c.recusa), c.campo}}));
    }
}

class Leaves : public RegistryFormTest {
protected:
    void trabalhador(int cod, int funcon = 0, int resant = 0) {
        Worker(21, cod)
            .employer(3)
            .name("ANA")
            .admitted(QDate(2020, 2, 3))
            .set("funcon", funcon)
            .set("resant", resant)
            .insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, provok) values (21, %1, '2024-03-01', 1)").arg(cod));
    }
    void afastamento(int cod, int seq, const QString& inicio, int tipo, const QString& retorno, int enviado = 0) {
        db.exec(QString("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, funret, codmotafast, "
                        "enviado) values (3, 21, %1, %2, '%3', %4, %5, '01', %6)")
                    .arg(cod)
                    .arg(seq)
                    .arg(inicio)
                    .arg(tipo)
                    .arg(retorno.isEmpty() ? "null" : "'" + retorno + "'")
                    .arg(enviado));
    }
    std::unique_ptr<Tfcadafa> formulario(int cod) {
        atual().codigoselecionado = cod;
        auto f = std::make_unique<Tfcadafa>();
        f->show();
        processar();
        return f;
    }
    QString folhas() const {
        return db.scalar("select list(afaseq || ':' || funafa || ':' || coalesce(funret, '-') || ':' || ativo, ' ') "
                         "from (select * from faf order by afaseq)");
    }
};

// While a leave is open the insert is refused, naming its start, and the edit area stays disabled.
TEST_F(Leaves, InsertIsRefusedWhileALeaveIsOpen) {
    trabalhador(1);
    afastamento(1, 1, "2024-01-15", 5, "");
    auto f = formulario(1);
    EXPECT_EQ(f->windowTitle(), "   CONTROLE DE AFASTAMENTOS   (ANA)");
    f->inserir->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({"Para Inserir Outro Afastamento de Forma Correta, Informe Primeiramente "
                                              "o\nRetorno do Afastamento em Aberto com Inicio em 15/01/2024"}));
    EXPECT_FALSE(f->box->isEnabled());
}

// A new leave takes its number from the generator; the rectification writes over the same number; once
// the list has the focus the edit area is disabled and F4 writes nothing, whatever row is shown.
TEST_F(Leaves, ASaveWritesOnlyTheLeaveTheInsertOrTheRectificationOpened) {
    trabalhador(1);
    afastamento(1, 900, "2023-05-02", 1, "2023-05-10");
    auto f = formulario(1);
    f->inserir->trigger();
    ASSERT_TRUE(f->box->isEnabled());
    f->definir("funcau", "5");
    f->definir("funafa", "01/03/2024");
    f->definir("codmotafast", "03");
    f->definir("afaobs", "  em casa  ");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({kCritica}));
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    const QString seq = db.scalar("select afaseq from faf where funafa='2024-03-01'");
    EXPECT_GT(seq.toInt(), 0);
    EXPECT_NE(seq, "900");
    EXPECT_EQ(db.scalar("select empreg || '/' || funemp || '/' || funcau || '/' || funmac || '/' || codmotafast || "
                        "'/' || esocau || '/' || afaobs || '/' || ativo from faf where funafa='2024-03-01'"),
              "3/21/5/2024-03-01/03/03/EM CASA/1");
    EXPECT_FALSE(f->box->isEnabled());
    EXPECT_EQ(f->lista.field("afaseq").asInteger(), seq.toInt());

    // The rectification closes the same leave.
    f->retificar->trigger();
    f->definir("funret", "20/03/2024");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select count(*) from faf"), "2");
    EXPECT_EQ(db.scalar("select funret from faf where afaseq=" + seq), "2024-03-20");

    // Rectify the older leave, then go back to the list and show the other one: F4 writes nothing.
    ASSERT_TRUE(f->lista.locate("afaseq", {900}));
    f->retificar->trigger();
    f->definir("funret", "11/05/2023");
    f->voltaralista();
    EXPECT_FALSE(f->box->isEnabled());
    ASSERT_TRUE(f->lista.locate("afaseq", {seq.toInt()}));
    mensagens.clear();
    f->gravar();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(db.scalar("select funret from faf where afaseq=900"), "2023-05-10");
    EXPECT_EQ(db.scalar("select funret from faf where afaseq=" + seq), "2024-03-20");
}

// Bad input is refused with its message before any question, and nothing is written.
TEST_F(Leaves, ARefusedLeaveWritesNothing) {
    trabalhador(1);
    auto f = formulario(1);
    f->inserir->trigger();
    f->definir("funcau", "5");
    f->definir("funafa", "01/03/2024");
    f->definir("funret", "10/03/2024");
    f->definir("codmotafast", "15");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Afastamento Informado é Definido Pelo Cálculo de Férias"}));
    EXPECT_TRUE(f->box->isEnabled());
    EXPECT_EQ(db.scalar("select count(*) from faf"), "0");
}

TEST_F(Leaves, EnteringTheReturnOfAMaternityLeaveProposesIt) {
    atual().competenciaatual = QDate(2023, 5, 1);
    trabalhador(1);
    auto f = formulario(1);
    f->inserir->trigger();
    f->definir("funcau", "4");
    f->definir("funafa", "10/01/2023");
    f->entrarnoretorno();
    EXPECT_EQ(f->texto("funret"), "09/05/2023");
}

// An unsent leave is deleted, a sent one kept with ativo 9; a worker in condition 80 or below becomes
// active when no open leave remains, and his month is to be recalculated; above 80 his condition stays.
TEST_F(Leaves, TheDeletionRemovesUnsentLeavesKeepsSentOnesAndActivatesTheWorker) {
    trabalhador(1, 5);
    afastamento(1, 1, "2023-02-01", 1, "2023-02-10", 1);
    afastamento(1, 2, "2024-02-20", 5, "");
    trabalhador(2, 82);
    afastamento(2, 3, "2024-02-20", 5, "");
    auto f = formulario(1);
    ASSERT_TRUE(f->lista.locate("afaseq", {2}));
    mensagens.answerNo();
    f->excluir->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Não Será Possível Restaurar Dados e Cálculos, Confirma Prosseguir a Exclusão?"}));
    EXPECT_TRUE(mensagens.shown().front().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from faf where funcod=1"), "2");

    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(folhas(), "1:2023-02-01:2023-02-10:1 3:2024-02-20:-:1");
    EXPECT_EQ(db.scalar("select funcon || '/' || funtat from fun where funcod=1"), "0/1");
    EXPECT_EQ(db.scalar("select provok from dme where dmecod=1"), "0");

    ASSERT_TRUE(f->lista.locate("afaseq", {1}));
    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(folhas(), "1:2023-02-01:2023-02-10:9 3:2024-02-20:-:1");
    EXPECT_EQ(f->lista.recordCount(), 0);
    // The fields no longer show the deleted leave.
    EXPECT_EQ(f->texto("funafa"), "");
    EXPECT_EQ(f->texto("funret"), "");

    runWrite(tdm.zco, [&] {
        excluirafastamento(tdm.zco, 3, 21, 2, 82, QDate(2024, 3, 1), {QDate(2024, 2, 20), 5, 3, 0});
    });
    EXPECT_EQ(db.scalar("select count(*) from faf where funcod=2"), "0");
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=2"), "82");
}

// A worker in termination: the undoing runs with the save; a write that fails rolls both back and
// shows the error window with the form's unit.
TEST_F(Leaves, ATerminationIsUndoneOnlyWithTheSaveAndAFailureRollsBoth) {
    trabalhador(1, 83, 0);
    falharGravacao("faf");
    auto f = formulario(1);
    f->inserir->trigger();
    f->definir("funcau", "5");
    f->definir("funafa", "01/03/2024");
    f->definir("codmotafast", "03");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(mensagens.texts().front(), "Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                                         "Confirma Prosseguir Com a Atualização dos Dependentes?");
    EXPECT_EQ(erros("ucadafa"), 1);
    tdm.zco.commit(); // whatever the connection still held would last now
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "83");
    EXPECT_EQ(db.scalar("select count(*) from faf"), "0");

    f.reset();
    db.exec("drop trigger tg_teste_falha");
    f = formulario(1);
    f->inserir->trigger();
    f->definir("funcau", "5");
    f->definir("funafa", "01/03/2024");
    f->definir("codmotafast", "03");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "0");
    EXPECT_EQ(db.scalar("select count(*) from faf"), "1");
}

} // namespace
