#include "controls/financial/manual_record_forms.h"

#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "registries/workers/worker_form.h"
#include "registries/workers/worker_form_hook.h"
#include "tests/controls/financial/financial_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>

#include <QTest>

namespace {

class ManualRecordForms : public FinancialTest {
protected:
    void SetUp() override {
        FinancialTest::SetUp();
        atual().competenciaatual = competencia; // the prompt opens on the competence
    }
};

// The prompt refuses the competence and later months; the month taken is the competence while Tfficha is
// open, and the saved one comes back when it closes. A worker without the month's data is refused there.
TEST_F(ManualRecordForms, ThePromptOpensTheRecordOnThePastMonth) {
    trabalhador(3, "CAIO").insert(db);
    Tfcompffi prompt;
    prompt.show();
    for (const QDate& mes : {competencia, QDate(2025, 8, 1)}) {
        prompt.mesinformado->setDate(mes);
        prompt.prosseguirClick();
    }
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Permitido Apenas Para Competências Anteriores ao Mês em Cálculo",
                           "Permitido Apenas Para Competências Anteriores ao Mês em Cálculo"}));
    EXPECT_EQ(atual().competenciaatual, competencia);

    mensagens.clear();
    QDate durante;
    QString mostrado;
    prompt.mesinformado->setDate(maio);
    ModalDriver ficha([&](QWidget* w) {
        durante = atual().competenciaatual;
        auto* f = qobject_cast<Tfficha*>(w);
        ASSERT_NE(f, nullptr);
        mostrado = f->mesinformado->text();
        f->vfuncod->setValor(3);
        f->selecionarfuncionario();
        f->reject();
    });
    prompt.prosseguirClick();
    EXPECT_TRUE(ficha.acted());
    EXPECT_EQ(durante, maio);
    EXPECT_EQ(mostrado, "05/2025");
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"É Necessário Preencher os Dados do Mês na Ficha Financeira Automática"});
    EXPECT_EQ(atual().competenciaatual, competencia);
    prompt.reject();
    EXPECT_EQ(atual().competenciaatual, competencia);
}

// A worker with the month's data is chosen, his items listed; a save through the form writes the item.
TEST_F(ManualRecordForms, AWorkerOfTheMonthIsChosenAndAnItemSaved) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    atual().competenciaatual = maio;
    item(1, 5001, "30");
    Tfficha f;
    f.show();
    f.vfuncod->setValor(1);
    f.selecionarfuncionario();
    EXPECT_EQ(f.vfunnom->text(), "ANA");
    ASSERT_TRUE(f.financeira.isOpen());
    EXPECT_EQ(f.financeira.recordCount(), 1);
    EXPECT_FALSE(f.comando("grrfautomatica")->isEnabled());

    f.vprocod->setValor(1);
    f.vpcccod->setValor(1);
    f.vdigqtd->setValor(m("1"));
    f.vdighrs->setValor(m("2"));
    f.vdigval->setValor(m("500"));
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe Apenas Referência em Horas ou Quantidade"});
    EXPECT_EQ(valor(1, 1), "");
    // Hours typed "1.5" are no amount: refused with the field's caption, not saved as 0 hours.
    mensagens.clear();
    f.vdigqtd->setValor(Money());
    f.vdighrs->setText("1.5");
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Horas"});
    EXPECT_EQ(valor(1, 1), "");
    f.vdighrs->setValor(m("2"));
    f.gravarClick();
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
    EXPECT_EQ(db.scalar("select calval from cal where calcod=1 and calpro=1 and calmac='2025-05-01'"), "500");
    EXPECT_EQ(f.financeira.recordCount(), 5); // 1, 5001 and the three totals
    // 500,00 stored, 650,00 typed: 150,00 more is written, and the value field shows it.
    f.vprocod->setValor(1);
    f.vpcccod->setValor(1);
    f.vdigval->setValor(m("650"));
    f.gravarClick();
    EXPECT_EQ(f.vdigval->text(), "150,00");
}

// The worker code starts empty and takes the code typed: 1 is worker 1, not 1000.
TEST_F(ManualRecordForms, TheWorkerCodeStartsEmptyAndTakesTheCodeTyped) {
    Tfficha f;
    f.show();
    EXPECT_EQ(f.vfuncod->text(), "");
    f.vfuncod->setFocus();
    QTest::keyClicks(f.vfuncod, "1a");
    EXPECT_EQ(f.vfuncod->text(), "1");
    EXPECT_EQ(f.vfuncod->valor(), 1);
}

// A refusal shown over the list (its window takes the focus and gives it back) leaves the list open on the
// worker's items and the entry line as typed; only a move to another field of the form closes it.
TEST_F(ManualRecordForms, AMessageOverTheListKeepsItOpen) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    atual().competenciaatual = maio;
    // Earning 300.00 less 100.00 leaves a net pay of 200.00: taking the earning out would leave it negative.
    for (const auto& [pro, v] : {std::pair{1, "300"}, {5001, "100"}, {9003, "300"}, {9004, "100"}, {9005, "200"}})
        item(1, pro, v, 1, 0, 1);
    Tfficha f;
    f.show();
    f.vfuncod->setValor(1);
    f.selecionarfuncionario();
    ASSERT_TRUE(f.financeira.isOpen());
    for (f.financeira.first(); !f.financeira.eof() && f.financeira.field("calpro").asInteger() != 1;)
        f.financeira.next();
    ASSERT_EQ(f.financeira.field("calpro").asInteger(), 1);
    f.excluirClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Líquido Negativo, Não É Possível Excluir"});
    EXPECT_EQ(valor(1, 1), "300,00");

    f.vprocod->setValor(5001);
    QFocusEvent saida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f.lista, &saida);
    QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f.lista, &volta);
    QCoreApplication::sendEvent(f.vfuncod, &volta);
    EXPECT_TRUE(f.financeira.isOpen());
    EXPECT_EQ(f.financeira.recordCount(), 5);
    EXPECT_EQ(f.vprocod->valor(), 5001);
    EXPECT_TRUE(dm2->funcionarios.isOpen()); // the worker is kept, not cleared as on entering his code
}

// "ATUALIZAR DADOS MENSAIS" opens the worker registry editor on the worker's data of the month.
TEST_F(ManualRecordForms, TheMonthlyDataOpenTheRegistryOnTheMonthsSnapshot) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    db.exec("update dme set funnom='ANA DE MAIO' where dmecod=1 and dmemac='2025-05-01'");
    atual().competenciaatual = maio;
    registrarcadastrodotrabalhador();
    Tfficha f;
    f.show();
    f.vfuncod->setValor(1);
    f.selecionarfuncionario();
    QString nome;
    QDate mes;
    bool mensal = false;
    ModalDriver editor([&](QWidget* w) {
        auto* c = qobject_cast<Tfcadtrab*>(w);
        ASSERT_NE(c, nullptr);
        mensal = atual().cadastromensal;
        if (c->registro.isOpen()) {
            nome = c->registro.field("funnom").asString();
            mes = c->registro.field("funmac").asDate();
        }
        c->reject();
    });
    f.atualizardadosClick();
    EXPECT_TRUE(editor.acted());
    EXPECT_TRUE(mensal);
    EXPECT_EQ(nome, "ANA DE MAIO");
    EXPECT_EQ(mes, maio);
    EXPECT_FALSE(atual().cadastromensal);
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
    definirabrircadastrodotrabalhador(nullptr);
}

// The FGTS balance of the fine: 0 is refused; Yes stores the balance and the form closes.
TEST_F(ManualRecordForms, TheFgtsBalanceForm) {
    cadastrarmaio(trabalhador(1, "ANA").literal("ressfg", "10"), 1);
    atual().competenciaatual = maio;
    abrirtrabalhadordaficha(1, maio);
    Tfsaldofg f;
    f.show();
    EXPECT_EQ(f.saldofgts->valor(), m("10"));
    EXPECT_TRUE(f.nome->text().trimmed() == "ANA");
    f.saldofgts->setValor(Money());
    f.atualizarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Saldo do Fgts Não Informado"});
    EXPECT_TRUE(f.isVisible());
    f.saldofgts->setValor(m("750,25"));
    mensagens.answerYes();
    f.atualizarClick();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Atualizar o Saldo de Fgts Informado?"});
    EXPECT_EQ(db.scalar("select cast(ressfg as varchar(20)) from fun where funcod=1"), "750.2500");
    EXPECT_EQ(dm2->funcionarios.field("ressfg").asMoney(), m("750,25"));
    EXPECT_FALSE(f.isVisible());
}

} // namespace
