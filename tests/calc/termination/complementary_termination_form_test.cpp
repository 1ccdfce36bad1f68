#include "calc/plr/agreement_differences_form.h"
#include "calc/termination/complementary_termination_form.h"
#include "calc/termination/termination_workbench.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/calc/engine/engine_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

// The complementary termination form, offscreen, on the worker of the run's tests: dismissed without
// just cause on 20 May 2025 (termination month May) on 3,000.00; June 2025 is the competence.
namespace {

class ComplementaryTerminationForm : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        atual().tipodecalculo = 7;
        atual().titulosistema = "REMVARA";
        monthlyEmployee(db, 1, "3000", "2020-03-10", {"2025-05-01"});
        db.exec("update fun set funcon=99, resafa='2025-05-20', resavp='2025-05-20', resapi=30, rescau=1, "
                "resmcr='2025-05-01' where funcod=1");
    }

    std::unique_ptr<Tfcalcrco> abrir() {
        preparar(1);
        auto f = std::make_unique<Tfcalcrco>();
        f->show();
        QApplication::processEvents();
        return f;
    }
    QString s(const QString& sql) { return db.scalar(sql); }
    // Nothing of a complement was written.
    void nadagravado() {
        EXPECT_EQ(s("select count (*) from rco where calcod=1").toInt(), 0);
        EXPECT_EQ(s("select funcon || '/' || resqrc from fun where funcod=1"), "99/0");
        EXPECT_EQ(s("select count (*) from cal where calcod=1 and calesp=7").toInt(), 0);
    }
};

TEST_F(ComplementaryTerminationForm, OpeningRefusals) {
    // No termination data: the form says so and closes.
    db.exec("update fun set resafa=null where funcod=1");
    {
        auto f = abrir();
        EXPECT_EQ(mensagens.texts("information"), QStringList{"Dados da Rescisão Não Localizados"});
        EXPECT_FALSE(f->isVisible());
    }
    // A complement of an earlier month blocks the form, naming that month.
    mensagens.clear();
    db.exec("update fun set resafa='2025-05-20', resmrc='2025-03-01' where funcod=1");
    {
        auto f = abrir();
        EXPECT_EQ(mensagens.texts("information"),
                  QStringList{"Rescisão Complementar Já Calculada Em 03/2025"});
        EXPECT_FALSE(f->isVisible());
    }
    // Article 9 paid with the termination: asked; No closes, Yes goes on.
    mensagens.clear();
    db.exec("update fun set resmrc=null where funcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-05-01', 1, "
            "4008, "
            "3000)");
    for (bool sim : {false, true}) {
        sim ? mensagens.answerYes() : mensagens.answerNo();
        auto f = abrir();
        EXPECT_EQ(mensagens.texts("question"),
                  QStringList{"Artigo 9º Já Indenizado - Confirma Prosseguir Com o Cálculo?"});
        EXPECT_EQ(f->isVisible(), sim);
        if (sim) {
            EXPECT_EQ(f->diferenca->valor(), m("3000"));
            EXPECT_EQ(f->causarescisao->currentIndex(), 1);
            EXPECT_EQ(f->calculos.recordCount(), 1);
        }
        mensagens.clear();
    }
}

// Leaving the payment date empty asks for a date within the competence (the empty text does not fit
// the field's mask, so the field itself does not report its end); nothing is written.
TEST_F(ComplementaryTerminationForm, LeavingThePaymentDateEmptyAsksForIt) {
    auto f = abrir();
    ASSERT_TRUE(f->isVisible());
    mensagens.clear();
    f->datapagamento->setData(QDate());
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->datapagamento, &saida);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{QString::fromUtf8("Informe a Data do Pagamento Dentro da Competência")});
    nadagravado();
}

TEST_F(ComplementaryTerminationForm, TheCalculationRefusesWritingNothing) {
    auto f = abrir();
    ASSERT_TRUE(f->isVisible());
    // No payment date.
    f->datapagamento->setData(QDate());
    f->calculorescisaoClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe a Data do Pagamento do Complemento"});
    nadagravado();
    // Nothing to pay: the salary not above the old one and no entry of the complement.
    mensagens.clear();
    f->datapagamento->setData(QDate(2025, 6, 30));
    f->calculorescisaoClick();
    EXPECT_EQ(
        mensagens.texts("information"),
        QStringList{"Sem Diferença Determinada e Sem Digitação de Verba a Ser Calculada, Não É Possível "
                    "Calcular"});
    nadagravado();
    // With an entry of the complement (kind 7, month of the last day) the zero difference is asked; No.
    mensagens.clear();
    digitar(1, 1, "digval", "100", 7);
    db.exec("update dig set digmac='2025-05-01' where digcod=1 and digesp=7");
    mensagens.answerNo();
    f->calculorescisaoClick();
    ASSERT_EQ(mensagens.texts("question").size(), 1);
    EXPECT_TRUE(
        mensagens.texts("question")[0].startsWith("ATENÇÃO, NÃO HOUVE DIFERENÇA SALARIAL A SER CALCULADA."));
    nadagravado();
    // "1.5" is no amount: refused with its caption before anything is asked (it had gone out as 0).
    mensagens.clear();
    f->diferenca->setText("1.5");
    f->calculorescisaoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Sal. Base (Novo)"});
    nadagravado();
}

// An experience contract ended on the end of its first period (9 April 2025 for an admission on 10 March
// with 31 days) was not cut short: cause 8 becomes 6, and No stops.
TEST_F(ComplementaryTerminationForm, AnExperienceCauseIsAdjusted) {
    db.exec("update fun set funadm='2025-03-10', funex1=31, funex2=0, rescau=8, resafa='2025-04-09', "
            "resmcr='2025-05-01' where funcod=1");
    auto f = abrir();
    f->diferenca->setValor(m("3300"));
    mensagens.answerNo();
    f->calculorescisaoClick();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Motivo do Desligamento Incorreto e Será Ajustado"});
    EXPECT_EQ(mensagens.texts("question"),
              QStringList{"Confirma Prosseguir Com o Motivo do Desligamento Ajustado"});
    EXPECT_EQ(f->causarescisao->currentIndex(), 6);
    nadagravado();
}

// F10 calculates and shows the complement; Delete undoes it.
TEST_F(ComplementaryTerminationForm, CalculateAndUndo) {
    auto f = abrir();
    f->diferenca->setValor(m("3300"));
    f->calculorescisaoClick();
    EXPECT_EQ(erros().toStdString(), "");
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Cálculo da Rescisão Complementar Concluído"});
    EXPECT_GT(f->complementar.recordCount(), 3);
    EXPECT_EQ(s("select funcon from fun where funcod=1"), "95");

    mensagens.clear();
    mensagens.answerYes();
    f->descalculorescisaoClick();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"CONFIRMA EXCLUIR O CÁLCULO COMPLEMENTAR?"});
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Complemento Descalculado"});
    EXPECT_EQ(f->complementar.recordCount(), 0);
    EXPECT_EQ(s("select funcon from fun where funcod=1"), "99");
    EXPECT_EQ(s("select count (*) from rco where calcod=1").toInt(), 0);
}

// A failure during the run is shown with the form's unit and leaves nothing behind.
TEST_F(ComplementaryTerminationForm, AFailureIsShownAndRolledBack) {
    db.exec("create exception ex_teste 'falha no meio do cálculo'");
    db.exec(
        "create trigger tr_teste for cal before insert as begin if (new.calesp = 7) then exception ex_teste; "
        "end");
    auto f = abrir();
    f->diferenca->setValor(m("3300"));
    f->calculorescisaoClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "ucalcrco");
    EXPECT_FALSE(mensagens.saw("Cálculo da Rescisão Complementar Concluído"));
    EXPECT_EQ(s("select count (*) from rco where calcod=1").toInt(), 0);
    EXPECT_EQ(s("select funcon || '/' || resqrc from fun where funcod=1"), "99/0");
    EXPECT_EQ(s("select cast (cast (dmesca as numeric (18,2)) as varchar (20)) from dme where dmecod=1 and "
                "dmemac='2025-06-01'"),
              "3000.00");
}

// The documents print the complement: the check list (Ctrl+M) and the FGTS guide (Ctrl+G) only once it is
// calculated, the TRCT (Ctrl+F) as printed from this form with the term chosen; without the reports
// installed the commands are disabled.
TEST_F(ComplementaryTerminationForm, PrintCommandsHandTheComplement) {
    Tfselres::imprimirconferencia = nullptr;
    Tfselres::imprimirrescisao = nullptr;
    Tfselres::imprimirgrrf = nullptr;
    {
        auto f = abrir();
        for (const char* nome : {"impressaosemmiolo", "imprimir1621", "impressaogrfc"})
            EXPECT_FALSE(f->comando(nome)->isEnabled()) << nome;
    }
    QList<int> conferencias;
    QList<QList<int>> rescisoes, guias;
    Tfselres::imprimirconferencia = [&](bool complementar, QWidget*) { conferencias << complementar; };
    Tfselres::imprimirrescisao = [&](int origem, bool complementar, bool simulada, int termo, int campo56,
                                     QWidget*) {
        rescisoes << QList<int>{origem, complementar, simulada, termo, campo56};
    };
    Tfselres::imprimirgrrf = [&](int origem, bool complementar, QWidget*) {
        guias << QList<int>{origem, complementar};
    };
    {
        auto f = abrir();
        for (const char* nome : {"impressaosemmiolo", "imprimir1621", "impressaogrfc"})
            EXPECT_TRUE(f->comando(nome)->isEnabled()) << nome;
        // Nothing calculated yet: no check list, no guide.
        f->comando("impressaosemmiolo")->trigger();
        f->comando("impressaogrfc")->trigger();
        EXPECT_TRUE(conferencias.isEmpty());
        EXPECT_TRUE(guias.isEmpty());
        f->diferenca->setValor(m("3300"));
        f->calculorescisaoClick();
        ASSERT_EQ(mensagens.texts("information"), QStringList{"Cálculo da Rescisão Complementar Concluído"});
        f->quitacao->setCurrentIndex(2);
        f->comando("impressaosemmiolo")->trigger();
        f->comando("imprimir1621")->trigger();
        f->comando("impressaogrfc")->trigger();
        f->hide();
    }
    Tfselres::imprimirconferencia = nullptr;
    Tfselres::imprimirrescisao = nullptr;
    Tfselres::imprimirgrrf = nullptr;
    EXPECT_EQ(conferencias, QList<int>{true});
    // The complement always prints box 56 (its choice is hidden, on its first item).
    EXPECT_EQ(rescisoes, (QList<QList<int>>{{2, 1, 0, 2, 0}}));
    EXPECT_EQ(guias, (QList<QList<int>>{{2, 1}}));
}

// F5 opens the agreement form on this dismissed worker (called by the complement, 24: the list of the
// monthly calls stops at condition 82), and the calculation kind is the caller again afterwards.
TEST_F(ComplementaryTerminationForm, F5OpensTheAgreementFormForTheWorker) {
    auto f = abrir();
    ASSERT_TRUE(f->isVisible());
    QString aberto;
    int chamador = 0;
    QStringList nomes;
    {
        ModalDriver driver([&](QWidget* w) {
            aberto = w->objectName();
            chamador = atual().modulochamador;
            if (auto* d = qobject_cast<Tfdigiaum*>(w))
                for (const LinhaCct& l : d->linhas)
                    nomes << QString::number(l.funcod);
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        f->comando("diferencacctcomplementar")->trigger();
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(aberto, "fdigiaum");
    EXPECT_EQ(chamador, 24);
    EXPECT_EQ(nomes, QStringList{"1"});
    EXPECT_EQ(atual().modulochamador, 7);
    EXPECT_EQ(fdigiaum, nullptr);
}

// Esc from a field goes to the normal termination's grid; Esc there closes the form, but after a complement
// without its eSocial data (aumcct) only once the user confirms finishing without them.
TEST_F(ComplementaryTerminationForm, EscapeAsksForTheComplementsEsocialData) {
    auto f = abrir();
    f->diferenca->setValor(m("3300"));
    f->calculorescisaoClick();
    ASSERT_EQ(mensagens.texts("information"), QStringList{"Cálculo da Rescisão Complementar Concluído"});
    const QString pergunta = "A T E N Ç Ã O - OS DADOS DO COMPLEMENTO PARA O E-SOCIAL NÃO FORAM LOCALIZADOS\r\r"
                             "PARA ACESSAR E INFORMAR OS DADOS, PRESSIONE A TECLA [F5]\r\r"
                             "CONFIRMA FINALIZAR O CÁLCULO SEM PRESTAR INFORMAÇÕES SOBRE O COMPLEMENTO?";
    auto esc = [] {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, Qt::Key_Escape);
    };
    f->diferenca->setFocus();
    esc(); // to the grid
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    mensagens.answerNo();
    esc();
    EXPECT_EQ(mensagens.texts("question"), QStringList{pergunta});
    EXPECT_TRUE(f->isVisible());
    mensagens.answerYes();
    esc();
    EXPECT_FALSE(f->isVisible());
}

} // namespace
