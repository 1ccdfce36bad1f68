#include "calc/termination/termination_checks.h"
#include "tests/calc/calc_fixture.h"

// The checks before a normal termination, with the answers scripted. ANA (funcod 1) earns 3,000.00;
// June 2025 is the competence.
namespace {

class TerminationChecks : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-01-01', '2024-12-31')");
    }
    void admitir(const QDate& admissao) {
        db.exec(QString("update fun set funadm='%1' where funcod=1").arg(admissao.toString("yyyy-MM-dd")));
    }
    RescisaoInformada dados(int causa, int trabalhados, int indenizados) {
        RescisaoInformada r;
        r.aviso = QDate(2025, 6, 20);
        r.ultimodia = trabalhados > 0 ? r.aviso.addDays(trabalhados) : r.aviso;
        r.pagamento = QDate(2025, 6, 27);
        r.causa = causa;
        r.trabalhados = trabalhados;
        r.indenizados = indenizados;
        r.motivo = " 02 ";
        return r;
    }
    ConferenciaDaRescisao conferir(const RescisaoInformada& r, bool simulada = false, int usuario = 1) {
        return conferirrescisao(lerficha(1, 1), r, 1, simulada, usuario, competencia);
    }
};

// Users other than user 1 meet the three eSocial checks in order: pending registry events, a
// termination already sent, a termination event waiting for its exclusion.
TEST_F(TerminationChecks, ESocialPendingWorkInOrder) {
    const QString pendente = "Trabalhador Com Evento a Ser Enviado Para o Ambiente do ESocial\r\rPARA CALCULAR A "
                             "RESCISÃO SERÁ NECESSÁRIO ENVIAR O(S) EVENTO(S) PENDENTES";
    const QString enviada = "Rescisão Já Comunicada ao ESocial, Não Será Possível Recalcular\r\rPARA RECALCULAR SERÁ "
                            "NECESSÁRIO EXCLUIR O EVENTO DE ENVIO";
    const QString exclusao = "Rescisão Pendente de Exclusão do Evento S-2299 ou S-2399 \r\rNÃO SERÁ PERMITIDO O "
                             "RECALCULO ANTES DA EXCLUSÃO DO EVENTO JUNTO AO E-SOCIAL";
    EXPECT_EQ(pendenciaesocial(2, 1, 1, 1, 83), "");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, cadastro, enviado) values (1, 'S2299', 1, 1, 34, 0)");
    EXPECT_EQ(pendenciaesocial(2, 1, 1, 1, 83), exclusao);
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado) values (1, 1, 1, '2025-06-20', 1)");
    EXPECT_EQ(pendenciaesocial(2, 1, 1, 1, 83), enviada);
    EXPECT_EQ(pendenciaesocial(2, 1, 1, 1, 81), exclusao); // a sent notice stops only a finished termination
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, cadastro, enviado) values (2, 'S2206', 1, 1, 0, 0)");
    EXPECT_EQ(pendenciaesocial(2, 1, 1, 1, 83), pendente);
    EXPECT_EQ(pendenciaesocial(1, 1, 1, 1, 83), ""); // user 1 skips them all
}

TEST_F(TerminationChecks, NoticeOrTerminationUnderWayOpensOfficial) {
    for (int condicao : {81, 82, 83})
        EXPECT_TRUE(abreoficial(condicao)) << condicao;
    for (int condicao : {0, 5, 80, 95, 99})
        EXPECT_FALSE(abreoficial(condicao)) << condicao;
}

// 11 years and 2 months of service, cause 1, 33 days typed: the legal notice is 63 and the question
// says so; No stops with the focus on the indemnified days, Yes goes on. 25 years give 90.
TEST_F(TerminationChecks, LegalNoticeQuestion) {
    admitir({2014, 4, 10});
    mensagens.answerNo();
    ConferenciaDaRescisao c = conferir(dados(1, 0, 33));
    EXPECT_FALSE(c.prosseguir);
    EXPECT_EQ(c.foco, "resapi");
    const QStringList perguntas = mensagens.texts("question");
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains("Aviso Prévio Informado = 33 Dias")) << perguntas[0].toStdString();
    EXPECT_TRUE(perguntas[0].contains("Quantidade Legal Pelo Tempo de Serviço = 63 Dias"));

    mensagens.clear();
    mensagens.answerYes(); // the legal notice
    mensagens.answerYes(); // the FGTS balance not typed
    c = conferir(dados(1, 0, 33));
    EXPECT_TRUE(c.prosseguir);
    EXPECT_EQ(c.dados.motivo, "02");

    admitir({2000, 6, 1});
    mensagens.clear();
    mensagens.answerNo();
    conferir(dados(1, 0, 33));
    ASSERT_FALSE(mensagens.texts("question").isEmpty());
    EXPECT_TRUE(mensagens.texts("question")[0].contains("Quantidade Legal Pelo Tempo de Serviço = 90 Dias"));

    // A worker of 25 years who resigns and works his 30 days owes no more: nothing is asked of the notice.
    mensagens.clear();
    mensagens.answerYes();
    mensagens.answerYes();
    conferir(dados(3, 30, 0));
    for (const QString& q : mensagens.texts("question"))
        EXPECT_FALSE(q.contains("Quantidade Legal")) << q.toStdString();
}

// A dismissed worker: user 1 is told "Supervisor Liberado OK!!!" and goes on; any other user is stopped
// without a word.
TEST_F(TerminationChecks, DismissedWorkerOnlyForUserOne) {
    db.exec("update fun set funcon=99, funadm='2025-01-10' where funcod=1");
    ConferenciaDaRescisao c = conferir(dados(0, 0, 0), false, 2);
    EXPECT_FALSE(c.prosseguir);
    EXPECT_TRUE(mensagens.shown().isEmpty());
    c = conferir(dados(0, 0, 0), false, 1);
    EXPECT_TRUE(c.prosseguir);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Supervisor Liberado OK!!!"});
}

// Bad input: each refusal with its message and focus, whatever the mode; a simulation skips the
// official-only ones.
TEST_F(TerminationChecks, RefusalsWithTheirFocus) {
    struct Caso {
        const char* nome;
        std::function<void(RescisaoInformada&)> mudar;
        bool simulada;
        const char *mensagem, *foco;
    };
    const Caso casos[] = {
        {"motivo", [](RescisaoInformada& r) { r.motivo = "  "; }, false, "Informe o Motivo do Desligamento ESocial",
         "resdes"},
        {"aviso", [](RescisaoInformada& r) { r.aviso = QDate(); }, true, "Informe a Data do Aviso-Prévio", "resavp"},
        {"antes", [](RescisaoInformada& r) { r.ultimodia = QDate(2025, 5, 30); }, true,
         "Cálculo Não Permitido. A Data Final é Anterior ao Mês em Cálculo", "resavp"},
        {"pagamento", [](RescisaoInformada& r) { r.pagamento = QDate(); }, false,
         "Informe a Data do Pagamento da Rescisão", "respag"},
        {"experiencia", [](RescisaoInformada& r) { r.causa = 6; }, true, "Causa da Rescisão Não Permite Aviso Prévio",
         "resavp"},
        {"obito", [](RescisaoInformada& r) { r.causa = 5; }, false,
         "Obrigatorio o Preenchimento do Nº da Certidão de Óbito", "resnco"},
    };
    admitir({2025, 1, 10});
    for (const Caso& c : casos) {
        mensagens.clear();
        RescisaoInformada r = dados(1, 0, 30);
        c.mudar(r);
        const ConferenciaDaRescisao resultado = conferir(r, c.simulada);
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(resultado.prosseguir);
        EXPECT_EQ(resultado.foco, c.foco);
        EXPECT_EQ(mensagens.texts("information"), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // The simulation goes on without the reason, the payment date and the death certificate.
    RescisaoInformada r = dados(5, 0, 30);
    r.motivo.clear();
    r.pagamento = QDate();
    mensagens.clear();
    EXPECT_TRUE(conferir(r, true).prosseguir);
}

} // namespace
