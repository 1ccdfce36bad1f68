#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/payment_calendar.h"
#include "esocial/forms/payment_calendar_form.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/option_form.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CalendarioDePagamentos, SugereODiaDoPagamentoRecuandoDoFimDeSemanaParaASexta) {
    const struct {
        int calculo, opcao;
        QDate mes;
        QDate esperado; // invalid: no suggestion, the date typed stays
    } casos[] = {
        // Monthly, within the month: 31/05/2026 is a Sunday, back two days to Friday 29/05.
        {0, 0, QDate(2026, 5, 1), QDate(2026, 5, 29)},
        // Monthly, cash regime: the 5th of the next month, 05/06/2026, a Friday, stays.
        {0, 1, QDate(2026, 5, 1), QDate(2026, 6, 5)},
        // December: 05/01/2027 is a Tuesday, of the next year.
        {0, 1, QDate(2026, 12, 1), QDate(2027, 1, 5)},
        // 30/04/2026 is a Thursday.
        {0, 0, QDate(2026, 4, 1), QDate(2026, 4, 30)},
        // Fortnightly advance, within the month: 15/08/2026 is a Saturday, back to Friday 14/08.
        {1, 0, QDate(2026, 8, 1), QDate(2026, 8, 14)},
        // Fortnightly advance, cash regime: the 20th, 20/08/2026 a Thursday; 20/09/2026 a Sunday -> 18/09.
        {1, 1, QDate(2026, 8, 1), QDate(2026, 8, 20)},
        {1, 1, QDate(2026, 9, 1), QDate(2026, 9, 18)},
        // The 13th-salary instalments have none.
        {2, 0, QDate(2026, 11, 1), QDate()},
        {3, 1, QDate(2026, 12, 1), QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(
            QString("%1/%2 %3").arg(c.calculo).arg(c.opcao).arg(c.mes.toString("MM/yyyy")).toStdString());
        const auto sugestao = datasugerida(c.calculo, c.opcao, c.mes);
        EXPECT_EQ(sugestao.value_or(QDate()), c.esperado);
    }
}

class CalendarioFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().competenciaatual = QDate(2026, 5, 1);
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).name("PRIMEIRA").insert(db);
        Employer(2).name("SEGUNDA").insert(db);
        Employer(3).name("EXCLUIDA").set("ativo", 9).insert(db);
    }
    void TearDown() override {
        modulo.reset();
        dm = nullptr;
    }
    std::unique_ptr<Tfcalendario> abrir() {
        auto f = std::make_unique<Tfcalendario>();
        f->show();
        return f;
    }
    QString calendario() const {
        return db.scalar(
            "select list (linha, ' ') from (select empreg || ':' || meseano || ':' || calculo || ':' || "
            "datapag as linha from calend order by empreg, meseano, calculo)");
    }
    TempDatabase db;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
};

TEST_F(CalendarioFormTest, GravaParaOEmpregadorEGravarDeNovoTrocaOData) {
    auto f = abrir();
    f->activateWindow();
    EXPECT_EQ(f->windowTitle(), "   CALENDÁRIO DE PAGAMENTOS");
    EXPECT_EQ(f->mesinformado->date(), QDate(2026, 5, 1));
    EXPECT_EQ(f->calculo->itemIndex(), 0);
    EXPECT_EQ(f->opcao->itemIndex(), 1);
    // Entering the empty date field suggests the day: monthly, 5th day -> 05/06/2026.
    f->datapag->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 6, 5));
    f->opcao->botoes()[0]->click();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 5, 29));

    mensagens.answerYes();
    f->botao1->click();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Atualizar os Dados Informados?"});
    EXPECT_EQ(calendario(), "1:2026-05-01:0:2026-05-29");
    EXPECT_EQ(f->calend.recordCount(), 1);
    EXPECT_EQ(f->calend.field("ncalculo").asString().trimmed(), "Cálculo Mensal");
    EXPECT_EQ(f->calend.field("nmeseano").asString(), "MAIO/2026");

    // The same month and kind again replaces the date; No writes nothing.
    f->datapag->setData(QDate(2026, 5, 28));
    mensagens.answerNo();
    f->botao1->click();
    EXPECT_EQ(calendario(), "1:2026-05-01:0:2026-05-29");
    mensagens.answerYes();
    f->botao1->click();
    EXPECT_EQ(calendario(), "1:2026-05-01:0:2026-05-28");
    EXPECT_EQ(f->calend.recordCount(), 1);
}

TEST_F(CalendarioFormTest, UmaDataDigitadaFicaAoEntrarDeNovoNoCampo) {
    auto f = abrir();
    f->activateWindow();
    const auto entrarnadata = [&] {
        f->mesinformado->setFocus();
        f->datapag->setFocus();
        QApplication::processEvents();
    };
    entrarnadata();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 6, 5));
    // A suggestion not typed over follows the month: 05/09/2026 is a Saturday -> Friday 04/09.
    f->mesinformado->setDate(QDate(2026, 8, 1));
    entrarnadata();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 9, 4));
    // A date typed by hand stays.
    f->datapag->setText("03/09/2026");
    entrarnadata();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 9, 3));
    // A click on a kind or an option suggests again; the 13th-salary kinds keep the date.
    f->calculo->botoes()[1]->click(); // fortnightly advance, the 20th: 20/08/2026 a Thursday
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 8, 20));
    f->calculo->botoes()[2]->click();
    EXPECT_EQ(f->datapag->data().value_or(QDate()), QDate(2026, 8, 20));
}

TEST_F(CalendarioFormTest, SemDataNadaEGravadoEParaTodosSoOsEmpregadoresAtivos) {
    auto f = abrir();
    f->datapag->setData(QDate());
    f->botao1->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Informar a Data do Pagamento"});
    EXPECT_EQ(f->focusWidget(), f->datapag);
    EXPECT_EQ(calendario(), "");

    f->mesinformado->setDate(QDate(2026, 8, 1));
    f->calculo->setItemIndex(1);
    f->datapag->setData(QDate(2026, 8, 14));
    mensagens.answerYes();
    f->botao2->click();
    EXPECT_EQ(calendario(), "1:2026-08-01:1:2026-08-14 2:2026-08-01:1:2026-08-14");
}

TEST_F(CalendarioFormTest, InserirOsSelecionadosParaTodosCopiaALinhaDaGrade) {
    auto f = abrir();
    f->grid1->setFocus();
    f->inserirparatodos->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"É Necessário Cadastrar Competência, Cálculo e Data de Pagamento Para Exportar"});
    EXPECT_EQ(calendario(), "");

    db.exec(
        "insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-11-01', 2, '2026-11-30')");
    db.exec(
        "insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-12-01', 3, '2026-12-18')");
    f->calend.refresh();
    ASSERT_EQ(f->calend.recordCount(), 2);
    f->calend.setRow(1); // 11/2026, first instalment: the newest month comes first
    mensagens.clear();
    mensagens.answerYes();
    f->inserirparatodos->trigger();
    EXPECT_EQ(f->calculo->itemIndex(), 2);
    EXPECT_EQ(f->mesinformado->date(), QDate(2026, 11, 1));
    EXPECT_EQ(calendario(), "1:2026-11-01:2:2026-11-30 1:2026-12-01:3:2026-12-18 2:2026-11-01:2:2026-11-30");
}

} // namespace
