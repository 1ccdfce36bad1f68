/*
 * Drives the forms that reopen a past month for calculation: the one that prepares the month, and
 * the workbench where its workers are calculated. The month and the kind of calculation travel
 * through the shared atual(): the first form sets them, what it opens works on them, and the month
 * goes back to the competence afterwards. Tests that start at the workbench set both themselves
 * before creating it. Results are read from the database and from the recorded messages, and modal
 * windows are worked by a ModalDriver created before the click or key that opens them.
 */
#include "controls/financial/automatic_record_forms.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/authorization_codes.h"

#include <QKeyEvent>
#include <QPushButton>
#include "tests/controls/financial/financial_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>

namespace {

class AutomaticRecordForms : public FinancialTest {
protected:
    void SetUp() override {
        FinancialTest::SetUp();
        // Each test starts on the competence, so a form that moved the month and did not put it
        // back shows up in the later checks.
        atual().competenciaatual = competencia;
    }
    // May with every table the preparation checks.
    void maiocompleto() {
        db.exec("insert into ins (insmac, insfxa, insval, insper) values ('2025-05-01', 1, 1518.00, 7.5)");
        db.exec("insert into tur (empreg, turcod, turmac, turnom) values (1, 1, '2025-05-01', 'COMERCIAL')");
        db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 1, '2025-05-01', '2025-05-01')");
    }
};

// Every operation refuses the competence; "&Prosseguir" asks for the first gap and Yes copies the
// competence's rows into the month.
TEST_F(AutomaticRecordForms, ThePreparationRefusesTheCompetenceAndAsksForTheGap) {
    // The June row is what the copy for April is made from.
    db.exec("insert into ins (insmac, insfxa, insval, insper) values ('2025-06-01', 1, 1518.00, 7.5)");
    Tfcompfic f;
    f.show();
    f.mesinformado->setDate(competencia);
    f.botaoconfirmaClick();
    f.prepararTabela(TabelaDoMes::Inss);
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Permitido Apenas Para Competências Anteriores ao Mês em Cálculo",
                           "Permitido Apenas Para Competências Anteriores ao Mês em Cálculo"}));
    mensagens.clear();
    f.mesinformado->setDate(QDate(2025, 4, 1));
    mensagens.answerYes();
    f.botaoconfirmaClick();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Necessário Cadastrar Tabelas do Inss, Confirma?"});
    EXPECT_EQ(db.scalar("select count(*) from ins where insmac='2025-04-01'"), "1");
    // The form stays on April after the copy; closing it brings the competence back.
    EXPECT_EQ(atual().competenciaatual, QDate(2025, 4, 1));
    f.reject();
    EXPECT_EQ(atual().competenciaatual, competencia);
}

// "FÉRIAS" opens the individual vacation calculation; the other kinds the workbench, on the past month.
TEST_F(AutomaticRecordForms, TheKindChoosesWhatOpens) {
    maiocompleto();
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    QDate ferias;
    // The registered module notes the month while it runs; once botaoconfirmaClick returns, the
    // month is the competence again.
    registrarModulo("menuferias", [&] { ferias = atual().competenciaatual; });
    Tfcompfic f;
    f.show();
    f.mesinformado->setDate(maio);
    f.selecao->setCurrentIndex(2);
    f.botaoconfirmaClick();
    EXPECT_EQ(ferias, maio);
    EXPECT_EQ(atual().tipodecalculo, 3);
    EXPECT_EQ(atual().competenciaatual, competencia);

    QString legenda;
    QDate durante;
    int listados = -1;
    // botaoconfirmaClick returns only after the workbench closes, so the driver must exist
    // beforehand: it notes what the test checks and then rejects the window to let the click
    // return.
    ModalDriver bancada([&](QWidget* w) {
        auto* b = qobject_cast<Tfcalcfin*>(w);
        ASSERT_NE(b, nullptr);
        legenda = b->windowTitle();
        durante = atual().competenciaatual;
        listados = dm2->funcionarios.recordCount();
        b->reject();
    });
    f.selecao->setCurrentIndex(0);
    f.botaoconfirmaClick();
    EXPECT_TRUE(bancada.acted());
    EXPECT_EQ(legenda, "   FICHA FINANCEIRA MENSAL MAIO/2025");
    EXPECT_EQ(durante, maio);
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(atual().competenciaatual, competencia);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << erros().toStdString();
    // The module holds a reference to the local ferias, so it is removed before the test returns.
    limparModulos();
}

// Calculate-all from the workbench: kind 2 with No to the admitted workers.
TEST_F(AutomaticRecordForms, TheWorkbenchCalculatesAll) {
    // An admission on 1 May falls in the month and one on 30 April just before it, so No to the
    // second question must leave out ANA and keep BETO.
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1).admitted(QDate(2025, 5, 1)), 1);
    cadastrarmaio(trabalhador(2, "BETO").set("funadt", 1).admitted(QDate(2025, 4, 30)), 2);
    atual().competenciaatual = maio;
    atual().tipodecalculo = 2;
    Tfcalcfin b;
    b.show();
    ASSERT_EQ(dm2->funcionarios.recordCount(), 2);
    // The answers are used in the order given: Yes to calculating all, No to the admitted workers.
    mensagens.answerYes();
    mensagens.answerNo();
    b.calculartodosClick();
    EXPECT_EQ(mensagens.texts("question"),
              (QStringList{"CONFIRMA CALCULAR TODOS OS FUNCIONÁRIOS?", "CALCULAR FUNCIONÁRIOS ADMITIDOS NO MÊS?"}));
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calesp=2"), "0");
    EXPECT_NE(db.scalar("select count(*) from cal where calcod=2 and calesp=2"), "0");
    EXPECT_FALSE(calculandotodos);
    EXPECT_TRUE(b.itens->isEnabled());
}

// Ctrl+L asks the authorisation code of the calculations: a wrong text changes nothing and says nothing; the
// code turns the item 9002 into an entry of the advance's item 98.
TEST_F(AutomaticRecordForms, EntriesFromResultsNeedTheAuthorisation) {
    cadastrarmaio(trabalhador(1, "ANA").set("funadt", 1), 1);
    item(1, 9002, "150");
    atual().competenciaatual = maio;
    atual().tipodecalculo = 1;
    Tfcalcfin b;
    b.show();
    ASSERT_TRUE(dm2->cmensal.isOpen());
    ASSERT_FALSE(dm2->cmensal.isEmpty());
    // The wrong text goes first on the same workbench, so the code is also shown to work after a
    // failed attempt, and the empty dig belongs to the refusal alone.
    for (const QString& codigo : {QString("ERRADO"), codigoautorizacao(GrupoAutorizacao::Calculos)}) {
        ModalDriver caixa([&](QWidget* w) {
            auto* t = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(t, nullptr);
            t->senha->setText(codigo);
            t->prosseguir->click();
        });
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
        // sendEvent delivers the key straight to the workbench, whatever has the focus, and
        // returns after the box is closed.
        QApplication::sendEvent(&b, &tecla);
        EXPECT_TRUE(caixa.acted());
        if (codigo == "ERRADO") {
            EXPECT_EQ(db.scalar("select count(*) from dig"), "0");
            EXPECT_TRUE(mensagens.shown().isEmpty());
        }
    }
    // The entry goes to kind 2, the advance, although the workbench is on kind 1.
    EXPECT_EQ(db.scalar("select digesp || '/' || digpro || '/' || cast(digval as varchar(20)) from dig"),
              "2/98/150.0000");
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Concluído a Digitação"});
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
}

// F7: when the chosen establishment cannot be loaded the workbench closes with its message and the
// program goes on.
TEST_F(AutomaticRecordForms, AnEstablishmentThatCannotBeLoadedClosesTheWorkbench) {
    cadastrarmaio(trabalhador(1, "ANA"), 1);
    Establishment(1, 2).name("ALFA FILIAL").set("empafp", 1).insert(db);
    Worker(2, 5).employer(1).name("EDU").admitted(QDate(2020, 1, 1)).salary("2000.00").insert(db);
    db.exec("execute procedure sp_dadosdofuncionario (2, 5, '2025-05-01')");
    atual().competenciaatual = maio;
    atual().tipodecalculo = 1;
    Tfcalcfin b;
    b.show();
    ASSERT_EQ(dm->empresas.recordCount(), 2);
    ModalDriver seletor([&](QWidget* w) {
        // The row is located before it is deleted, so the choice falls on an establishment still
        // in the loaded list and fails only when its data are needed.
        dm->empresas.locate("empcod", {2});
        // The establishment goes away meanwhile (another workstation).
        db.exec("delete from dme where dmeemp=2");
        db.exec("delete from fun where funemp=2");
        db.exec("delete from emp where empcod=2");
        static_cast<QDialog*>(w)->accept();
    });
    b.outraempresaClick();
    EXPECT_TRUE(seletor.acted());
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Dados da Empresa Não Localizados, Não É Possível Prosseguir"});
    EXPECT_FALSE(b.isVisible());
    // The failed change leaves establishment 1 as the current one.
    EXPECT_EQ(atual().empresaatual, 1);
}

} // namespace
