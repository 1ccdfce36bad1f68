#include "registries/auxiliary/shifts/day_dialogs.h"
#include "registries/auxiliary/shifts/day_list.h"
#include "registries/auxiliary/shifts/rotation_form.h"
#include "registries/auxiliary/shifts/rotation_schedule.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/auxiliary/shifts/shifts.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/registries/auxiliary/shifts/shifts_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>

namespace {

// The shift list of the competence (March 2024) with shift 5 (calendar month) and shift 6 (from the 21st),
// both Monday to Friday 08:00-12:00 / 13:00-17:00, their days built by the database; shift 5 selected.
class DayDialogs : public ShiftTest {
protected:
    void SetUp() override {
        ShiftTest::SetUp();
        turno(5, "MENSAL");
        turno(6, "DIA 21", 21);
        lista = std::make_unique<Tfseltur>();
        lista->show();
        processar();
    }
    void TearDown() override {
        lista.reset();
        ShiftTest::TearDown();
    }
    // Selects the shift and one of its days in the lists.
    void selecionar(int turno, const QDate& dia = {}) {
        ASSERT_TRUE(dm2->turnos.locate("turcod", {turno}));
        if (dia.isValid()) ASSERT_TRUE(dm2->jornadamensal.locate("tmedia", {dia}));
    }
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
    QString dia(int turno, const QString& data, const QString& colunas = "tmesit") const {
        return db.scalar(QString("select %1 from tme where tmecod=%2 and tmedia='%3'").arg(colunas).arg(turno).arg(data));
    }
    std::unique_ptr<Tfseltur> lista;
};

// The day list draws each day in the colour of its condition: rest and simple rest red, compensation grey,
// holiday blue, normal and interval days in the list's own colour.
TEST_F(DayDialogs, TheDayListIsColouredByTheDaysCondition) {
    const QDate marco(2024, 3, 1);
    struct Caso {
        int dia, condicao;
        QColor cor;
    } casos[] = {
        {4, 3, QColor(0, 0, 255)},   {5, 5, QColor(255, 0, 0)}, {6, 4, QColor()},
        {7, 2, QColor(128, 128, 128)}, {8, 1, QColor(255, 0, 0)}, {11, 0, QColor()},
    };
    for (const Caso& c : casos)
        runWrite(tdm.zco, [&] { gravarcondicao(tdm.zco, 3, 5, marco, QDate(2024, 3, c.dia), c.condicao); });
    lista->atualizar();
    selecionar(5);
    DataGrid* grade = lista->RxDBGrid2;
    const QColor dalista = grade->palette().color(QPalette::Text);
    for (const Caso& c : casos) {
        ASSERT_TRUE(dm2->jornadamensal.locate("tmedia", {QDate(2024, 3, c.dia)}));
        const QModelIndex indice = grade->model()->index(dm2->jornadamensal.row(), 6);
        QStyleOptionViewItem opcao;
        opcao.palette = grade->palette();
        auto* delegado = dynamic_cast<CondicaoDoDia*>(grade->itemDelegate());
        ASSERT_NE(delegado, nullptr);
        delegado->initStyleOption(&opcao, indice);
        EXPECT_EQ(opcao.palette.color(QPalette::Text), c.cor.isValid() ? c.cor : dalista) << c.dia;
    }
}

// "  CONDIÇÃO DA DATA": No writes nothing; the selected shift's day, or the date in every shift.
TEST_F(DayDialogs, TheConditionOfADayForTheShiftOrForEveryShift) {
    const QDate doze(2024, 3, 12);
    selecionar(5, doze);
    {
        auto f = abrir<Tfturopc>();
        EXPECT_EQ(f->windowTitle().toStdString(), "   CONDIÇÃO DO DIA - (12/03/2024)");
        EXPECT_EQ(f->condicaododia->checkedId(), 0);
        f->condicaododia->button(3)->setChecked(true);
        mensagens.answerNo();
        f->gravarClick(false);
        EXPECT_EQ(mensagens.shown().last().text,
                  "A Opção Selecionada Foi Para Alterar o Dia 12/03/2024 Para o Turno MENSAL\n\nConfirma Efetuar a "
                  "Alteração?");
        EXPECT_FALSE(mensagens.shown().last().defaultYes);
        EXPECT_EQ(dia(5, "2024-03-12"), "0");
    }
    selecionar(5, doze);
    {
        auto f = abrir<Tfturopc>();
        f->condicaododia->button(3)->setChecked(true);
        mensagens.answerYes();
        f->gravarClick(false);
        EXPECT_EQ(dia(5, "2024-03-12") + dia(6, "2024-03-12"), "30");
        ASSERT_TRUE(dm2->jornadamensal.locate("tmedia", {doze}));
        EXPECT_EQ(dm2->jornadamensal.field("tmesit").asInteger(), 3); // the list read again
    }
    selecionar(5, doze);
    {
        auto f = abrir<Tfturopc>();
        f->condicaododia->button(2)->setChecked(true);
        mensagens.answerYes();
        f->gravarClick(true);
        EXPECT_TRUE(mensagens.shown().last().text.contains(" Para Todos os Turnos"));
        EXPECT_EQ(dia(5, "2024-03-12") + dia(6, "2024-03-12"), "22");
    }
}

// "  ALTERAR HORÁRIO": the times and condition saved for the selected day; the dialog stays open; a
// failed write rolls back and shows the error window.
TEST_F(DayDialogs, TheTimesOfADayAreSavedAndTheDialogStaysOpen) {
    selecionar(5, QDate(2024, 3, 12));
    auto f = abrir<Tfturalt>();
    EXPECT_EQ(f->windowTitle().toStdString(), "  ALTERAÇÃO DO HORÁRIO (12/03/2024)");
    EXPECT_EQ(f->entrada1->text(), "08:00");
    f->entrada1->setText("09:00");
    f->saida1->setText("13:00");
    f->entrada2->setText("  :  ");
    f->saida2->setText("  :  ");
    f->condicao->setCurrentIndex(5);
    f->gravarClick(false);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dia(5, "2024-03-12", "tmeman || '-' || tmealm || '|' || tmetde || '|' || tmesda || '|' || tmesit"),
              "09:00-13:00|||5");
    EXPECT_EQ(dia(6, "2024-03-12", "tmeman"), "08:00");
    EXPECT_EQ(dm2->jornadamensal.field("tmedia").asDate(), QDate(2024, 3, 12));

    falharGravacao("tme");
    f->entrada1->setText("10:00");
    f->gravarClick(true);
    EXPECT_EQ(erros("uturalt"), 1);
    EXPECT_EQ(dia(5, "2024-03-12", "tmeman"), "09:00");
    EXPECT_FALSE(tdm.zco.inTransaction());
}

// "  INSERIR NOVA DATA" and "  TROCAR DATA": a date outside the shift's days is refused with nothing
// written; a missing date comes back as a normal day; a day moves to a free date.
TEST_F(DayDialogs, AMissingDateIsInsertedAndADayMoved) {
    selecionar(5, QDate(2024, 3, 12));
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql("delete from tme where empreg=3 and tmecod=5 and tmedia='2024-03-15'");
        q.exec();
    });
    lista->atualizar();
    {
        auto f = abrir<Tfnovadta>();
        EXPECT_EQ(f->inicio1->text(), "01/03/2024");
        EXPECT_EQ(f->final1->text(), "31/03/2024");
        f->inicio->setText("01/04/2024");
        f->gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{"Informe Período Inicial Dentro do Mês e Ano em Cálculo"});
        EXPECT_TRUE(f->isVisible());
        f->inicio->setText("15/03/2024");
        mensagens.answerYes();
        f->gravarClick();
        EXPECT_EQ(mensagens.shown().last().text, "Confirme Inserir a Data de 15/03/2024");
        EXPECT_EQ(dia(5, "2024-03-15", "tmesit || '|' || tmeman || '|' || tmeemp"), "0||21");
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    mensagens.clear();
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql("delete from tme where empreg=3 and tmecod=5 and tmedia='2024-03-16'");
        q.exec();
    });
    lista->atualizar();
    selecionar(5, QDate(2024, 3, 12));
    auto f = abrir<Tftrocadt>();
    EXPECT_EQ(f->inicio1->text(), "12/03/2024");
    f->inicio->setText("  /  /    ");
    // Leaving the new date empty is refused at once.
    f->iniciosaiu();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Data Corretamente"});
    mensagens.clear();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Data Inicial Corretamente"});
    f->inicio->setText("16/03/2024");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(dia(5, "2024-03-16", "tmeman"), "08:00");
    EXPECT_EQ(dia(5, "2024-03-12", "count(*)"), "0");
}

// "  INSERIR PERÍODO" and "  EXCLUIR PERÍODO": a shift from the 21st proposes the 21st to the month's end
// and accepts only a start on the 21st; a calendar-month shift has no final period.
TEST_F(DayDialogs, TheFinalPeriodOfAShiftFromThe21st) {
    selecionar(6, QDate(2024, 3, 1));
    {
        auto f = abrir<Tfnovoper>();
        EXPECT_EQ(QStringList({f->inicio->text(), f->final->text(), f->inicio1->text(), f->final1->text()}),
                  QStringList({"21/03/2024", "31/03/2024", "21/02/2024", "20/03/2024"}));
        f->inicio->setText("22/03/2024");
        f->gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{"Período Inicial Somente Igual a 21/03/2024"});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(dias(6), "29");
        f->inicio->setText("21/03/2024");
        mensagens.answerYes();
        f->gravarClick();
        EXPECT_EQ(mensagens.shown().last().text, "Confirme Inserir o Período de 21/03/2024 a 31/03/2024");
        EXPECT_EQ(dias(6), "40");
    }
    {
        auto f = abrir<Tfexcltme>();
        mensagens.answerYes();
        f->gravarClick();
        EXPECT_EQ(mensagens.shown().last().text, "Confirma Excluir o Período de 21/03/2024 a 31/03/2024");
        EXPECT_EQ(dias(6), "29");
    }
    mensagens.clear();
    selecionar(5, QDate(2024, 3, 1));
    auto f = abrir<Tfnovoper>();
    EXPECT_EQ(f->inicio->text(), "01/04/2024");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe Período Inicial Dentro do Mês e Ano em Cálculo"});
    EXPECT_EQ(dias(5), "31");
}

// "  HORA EXTRA PARA DESCANSO": the kind of overtime of a rest day, asked with Yes as the default.
TEST_F(DayDialogs, TheOvertimeKindOfARestDay) {
    runWrite(tdm.zco, [&] { gravarcondicao(tdm.zco, 3, 5, QDate(2024, 3, 1), QDate(2024, 3, 10), 1); });
    lista->atualizar();
    selecionar(5, QDate(2024, 3, 10));
    EXPECT_TRUE(lista->definirhoraextra->isVisible());
    auto f = abrir<Tfhedesc>();
    EXPECT_EQ(f->fap_dia->text(), "10/03/2024");
    f->tipodahoraextra->button(1)->setChecked(true);
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(dia(5, "2024-03-10", "tmethe"), "1");
    selecionar(5, QDate(2024, 3, 12));
    EXPECT_FALSE(lista->definirhoraextra->isVisible());
}

// Leaving a length or the start hour of the rotation builder completes the time with zeros; a time that
// does not read as one shows the error window and keeps the focus.
TEST(RotationTimes, ATimeLeftIsCompletedWithZeros) {
    struct Caso {
        QString digitado, resultado;
        bool valida;
    } casos[] = {
        {"730", "07:30", true}, {"7 :  ", "00:07", true}, {"12:00", "12:00", true},
        {"  :  ", "  :  ", true}, {"25:00", "25:00", false}, {"0799", "07:99", false},
    };
    for (const Caso& c : casos) {
        const HoraCompletada h = completarhora(c.digitado);
        EXPECT_EQ(h.texto, c.resultado) << c.digitado.toStdString();
        EXPECT_EQ(h.valida, c.valida) << c.digitado.toStdString();
    }
}

TEST_F(DayDialogs, TheRotationBuilderCompletesATimeOnLeavingIt) {
    selecionar(5);
    auto f = abrir<Tfescala>();
    const auto sair = [](QWidget* campo) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &e);
    };
    f->trabalhadas->setText("1200");
    sair(f->trabalhadas);
    EXPECT_EQ(f->trabalhadas->text(), "12:00");
    f->horainicial->setText("7");
    sair(f->horainicial);
    EXPECT_EQ(f->horainicial->text(), "00:07");
    f->primeira->setText("730");
    sair(f->primeira);
    EXPECT_EQ(f->primeira->text(), "07:30");
    EXPECT_TRUE(mensagens.shown().isEmpty());
    f->segunda->setText("2500");
    sair(f->segunda);
    EXPECT_EQ(erros("uescala"), 1);
}

} // namespace
