/*
 * Tests the shift checks, the shift editor, the deletion from the shift list and the manual DSR
 * dialog. The pure checks run on a Turno built in memory. The form tests insert rows, set the
 * current user or the selected code, open the form, act on it and then read the tables back, so
 * they also cover what the database derives from a saved shift. Message answers are queued before
 * the click that asks the question, and the texts shown are compared afterwards.
 */
#include "registries/auxiliary/shifts/manual_dsr_form.h"
#include "registries/auxiliary/shifts/shift_form.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/auxiliary/shifts/shifts.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/auxiliary/shifts/shifts_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString incorretos = "Preencha os Horários de Entrada e Saída Corretamente";
// Shared by the pure check and the editor test, so both expect the same refusal when only the
// second pair is filled.
const QString semintervalo = "É Obrigatório o Preenchimento da Primeira Entrada e Saída Para Turno Sem Intervalo";

// Fills every time of the week with the empty mask and then overwrites Monday's four. The
// description is set so that a refusal can only come from the times.
Turno turnodesegunda(const QString& man, const QString& alm, const QString& tde, const QString& sda) {
    Turno t;
    t.turnom = "NOTURNO";
    for (const QString& h : horariosdoturno())
        t.horarios[h] = "  :  ";
    t.horarios["turman"] = man;
    t.horarios["turalm"] = alm;
    t.horarios["turtde"] = tde;
    t.horarios["tursda"] = sda;
    return t;
}

// A pair whose exit is not later than its entry crosses midnight and may last up to 720 minutes.
TEST(ShiftChecks, TheSpanOfEachPairAndOfTheInterval) {
    // The times stand in the order first entry, first exit, second entry, second exit; an empty
    // message list means the shift is accepted. The 720-minute limit holds for the interval as
    // well as for a pair: 18:00 to 07:00 is 360 minutes up to midnight plus 420 after it, 780, and
    // is refused. Equal times count as a whole day, not as zero.
    struct Caso {
        QStringList horarios;
        QStringList mensagens;
    } casos[] = {
        {{"22:00", "06:00", "  :  ", "  :  "}, {}},                         // 480 minutes across midnight
        {{"22:00", "02:00", "03:00", "06:00"}, {}},                         // only the first pair crosses, 240
        {{"08:00", "12:00", "13:00", "17:00"}, {}},                         // a day shift
        {{"18:00", "07:00", "  :  ", "  :  "}, {incorretos}},               // 780 minutes
        {{"08:00", "08:00", "  :  ", "  :  "}, {incorretos}},               // 1,440 minutes
        {{"20:00", "23:00", "10:00", "11:00"}, {}},                         // the interval 23:00-10:00, 660
        {{"18:00", "22:00", "11:00", "12:00"}, {incorretos}},               // the interval 22:00-11:00, 780
        {{"  :  ", "  :  ", "13:00", "17:00"}, {semintervalo}},             // only the second pair
        {{"08:00", "  :  ", "  :  ", "  :  "}, {"Necessário o Preenchimento Correto de Entrada e Saída"}},
        {{" 8:00", "12:00", "  :  ", "  :  "}, {"Preencha o Horário Corretamente (EX: 08:00 - 12:00 - 00:00)"}},
        {{"24:00", "12:00", "  :  ", "  :  "}, {"Informe Hora Valida (Entre 00:00 e 23:59)"}},
        {{"08:60", "12:00", "  :  ", "  :  "}, {"Informe Minutos Validos (Entre 00 e 59)"}},
    };
    for (const Caso& c : casos) {
        // Built anew for each case because the check rewrites the times it is given.
        Turno t = turnodesegunda(c.horarios[0], c.horarios[1], c.horarios[2], c.horarios[3]);
        EXPECT_EQ(messagesOf(verificarturno(t)), c.mensagens) << c.horarios.join(" ").toStdString();
    }
    Turno a = turnodesegunda("20:00", "23:00", "10:00", "11:00");
    // 60 minutes up to midnight plus 600 after it: the interval of the accepted case above, under
    // the limit of 720.
    EXPECT_EQ(minutosdopar("23:00", "10:00"), 660);
    Turno semnome = turnodesegunda("08:00", "12:00", "  :  ", "  :  ");
    // A description of one blank counts as missing, and the refusal also carries the name of the
    // field concerned.
    semnome.turnom = " ";
    EXPECT_EQ(verificarturno(semnome), (Refusals{{"Informe a Descrição do Turno", "turnom"}}));
    // The blanks go: an empty time becomes ":".
    EXPECT_EQ(a.horarios.value("domsda"), "  :  ");
    // Called for its effect on the times; the refusals are of no interest here.
    verificarturno(a);
    EXPECT_EQ(a.horarios.value("domsda"), ":");
}

class ShiftForms : public ShiftTest {
protected:
    // Opens the editor on a shift code, where 0 starts a new shift. The code goes into the shared
    // state before the form is created, so it is in place whenever the form reads it.
    std::unique_ptr<Tfcadtur> editor(int codigo) {
        atual().codigoselecionado = codigo;
        auto f = std::make_unique<Tfcadtur>();
        f->show();
        processar();
        return f;
    }
};

// A new shift: Monday's times typed go to Tuesday-Friday, never to the weekend; divisor 0 is saved 220,
// maximum hours 0 saved 10; the save writes a normal shift and the database builds its days.
TEST_F(ShiftForms, ANewShiftCopiesMondayAndSavesTheDefaults) {
    auto f = editor(0);
    f->turnom->setText("ADMINISTRATIVO");
    // Key events insert at the cursor, so both fields start at the first position; the mask
    // supplies the colon and 0800 reads as 08:00.
    f->horario("turman")->setCursorPosition(0);
    f->horario("turalm")->setCursorPosition(0);
    QTest::keyClicks(f->horario("turman"), "0800");
    QTest::keyClicks(f->horario("turalm"), "1200");
    for (const char* d : {"ter", "qua", "qui", "sex"}) {
        EXPECT_EQ(f->horario(QString(d) + "man")->text(), "08:00") << d;
        EXPECT_EQ(f->horario(QString(d) + "alm")->text(), "12:00") << d;
    }
    // The weekend fields were never filled, and an empty masked time reads as a lone colon.
    EXPECT_EQ(f->horario("sabman")->text(), ":");
    EXPECT_EQ(f->horario("domman")->text(), ":");
    f->turmen->setText("0");
    f->turhmt->setText("0");
    f->gravarClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select turnom || ' ' || turmen || ' ' || turhmt || ' ' || turtip || ' ' || turtat || ' ' || "
                        "terman || ' ' || sexalm || ' ' || sabman from tur"),
              "ADMINISTRATIVO 220.0000 10 0 0 08:00 12:00 :");
    // March 2024: 31 days, 21 of them Monday to Friday.
    const QString codigo = db.scalar("select turcod from tur");
    EXPECT_EQ(dias(codigo.toInt()), "31");
    // The 1st to the 28th are four full weeks with 20 weekdays; the 29th is a Friday and adds one.
    EXPECT_EQ(db.scalar("select turdme from tur"), "21");
}

// Saving a rotation shift with a hand-set DSR makes it a normal shift again: turtip, turtat 0 and the
// DSR of the month's days (every day worked in March 2024: 0).
TEST_F(ShiftForms, SavingResetsARotationShiftWithAHandSetDsr) {
    // The row is inserted directly with all three values different from the expected ones, so each
    // must be changed by the save. Times on all seven days leave no rest day to count.
    QString sql = "insert into tur (empreg, turcod, turmac, turnom, turtip, turtat, turdsr";
    QString valores = " values (3, 4, '2024-03-01', 'TODOS OS DIAS', 1, 1, 5";
    for (const QString& d : diasdoturno()) {
        sql += QString(", %1man, %1alm").arg(d);
        valores += ", '08:00', '14:00'";
    }
    db.exec(sql + ")" + valores + ")");
    auto f = editor(4);
    // An existing shift opens with its description locked.
    EXPECT_TRUE(f->turnom->isReadOnly());
    EXPECT_EQ(f->horario("domman")->text(), "08:00");
    f->gravarClick();
    EXPECT_EQ(db.scalar("select turtip || ' ' || turtat || ' ' || turdsr from tur"), "0 0 0.0000");
}

TEST_F(ShiftForms, RefusedTimesAndAFailedWriteKeepTheEditorOpen) {
    auto f = editor(0);
    f->turnom->setText("X");
    // Only the second pair is filled, so the check refuses the shift before anything is written.
    f->horario("turtde")->setText("13:00");
    f->horario("tursda")->setText("17:00");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{semintervalo});
    EXPECT_EQ(db.scalar("select count(*) from tur"), "0");
    EXPECT_TRUE(f->isVisible());

    // With the first pair added the same open form passes the check, and the second save gets as
    // far as the write, which is made to fail.
    f->horario("turman")->setText("08:00");
    f->horario("turalm")->setText("12:00");
    falharGravacao("tur");
    f->gravarClick();
    EXPECT_EQ(erros("ucadtur"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_FALSE(tdm.zco.inTransaction());
}

// A worker up to condition 83 holds the shift; a dismissed one does not. The deletion marks only the
// competence's row.
TEST_F(ShiftForms, AnActiveWorkerBlocksTheDeletionOfHisShift) {
    turno(5, "NORMAL");
    // The same shift code in the month before; it must keep ativo 1 when the March row is deleted.
    turno(5, "NORMAL", 1, 0, QDate(2024, 2, 1));
    // 83 is the last condition that still blocks the deletion, so the test stands on the boundary.
    Worker(21, 1).employer(3).set("funtur", 5).set("funcon", 83).insert(db);
    abrirturnos();
    Tfseltur lista;
    lista.excluirturnoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Localizado Funcionário Ativo Vinculado ao Turno Selecionado, Não "
                                             "Será Possível Excluir"});
    EXPECT_EQ(db.scalar("select count(*) from tur where ativo=1"), "2");

    db.exec("update fun set funcon=90");
    mensagens.clear();
    mensagens.answerYes();
    lista.excluirturnoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Excluir o Turno Selecionado\n\nNão Será Possível Recuperar os Dados"});
    // Deleting sets ativo to 9 and leaves the row in the table. The ordered subselect fixes the
    // order of the list.
    EXPECT_EQ(db.scalar("select list(turmac || ':' || ativo) from (select * from tur order by turmac)"),
              "2024-02-01:1,2024-03-01:9");
}

class ManualDsr : public ShiftTest {
protected:
    // Opens the query after the test has prepared its rows and moves to shift 5, because the
    // button "gravar" acts on the current shift. Shift 5 must therefore exist before the call.
    std::unique_ptr<Tfdsrman> dialogo() {
        abrirturnos();
        dm2->turnos.locate("turcod", {5});
        auto f = std::make_unique<Tfdsrman>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(ManualDsr, ZeroAndTheSameValueWriteNothing) {
    turno(5, "NORMAL");
    db.exec("update tur set turtat=1, turdsr=20");
    auto f = dialogo();
    EXPECT_EQ(f->percentual->text(), "20,00");
    f->percentual->setText("0");
    f->gravar->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"O Preenchimento do Percentual do Percentual é Obrigatório"});
    EXPECT_TRUE(f->isVisible());
    f->percentual->setText("20,00");
    f->gravar->click();
    // Typing the value already stored is not an error: the message appears and the dialog closes,
    // whereas zero kept it open.
    EXPECT_TRUE(mensagens.saw("Sem Alteração Detectada"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(db.scalar("select turdsr || '' from tur"), "20.0000");
}

// Each button sets turtat 1 and the percentage on its shifts. Employer 3 has shifts 5 (normal) and 6
// (rotation); employer 4 a rotation shift 7, employer 8 a rotation shift 9. The user 2 may open the
// establishments 21 of employer 3 and 41 of employer 4, not those of employer 8.
TEST_F(ManualDsr, EachButtonReachesItsShifts) {
    db.exec("insert into emp (empcod, empreg, empnom) values (41, 4, 'OUTRA')");
    db.exec("insert into emp (empcod, empreg, empnom) values (81, 8, 'ALHEIA')");
    // The aem rows list the establishments user 2 may open; 81 gets none, which keeps employer 8
    // out of reach.
    db.exec("insert into aem (aemcod, aememp) values (2, 21)");
    db.exec("insert into aem (aemcod, aememp) values (2, 41)");
    // The button is given by its object name, and the result as employer/shift pairs.
    // "gravartodos" stays within employer 3 whatever the kind of shift; "gravarrevesamentotodas"
    // crosses employers but takes rotation shifts only, so 3/5 is left out for its kind and 8/9
    // for the user's access.
    struct Caso {
        QString botao;
        QString alterados;
    } casos[] = {{"gravar", "3/5"},
                 {"gravartodos", "3/5,3/6"},
                 {"gravarrevesamento", "3/6"},
                 {"gravarrevesamentotodas", "3/6,4/7"}};
    for (const Caso& c : casos) {
        // Each button starts from fresh rows; otherwise the marks left by the previous one would
        // be counted as its own.
        db.exec("delete from tme");
        db.exec("delete from tur");
        turno(5, "NORMAL");
        turno(6, "ESCALA", 1, 1);
        db.exec("insert into tur (empreg, turcod, turmac, turnom, turtip) values (4, 7, '2024-03-01', 'R', 1)");
        db.exec("insert into tur (empreg, turcod, turmac, turnom, turtip) values (8, 9, '2024-03-01', 'R', 1)");
        atual().usuarioatual = 2;
        atual().loginusuario = "ANA";
        atual().tipousuario = 0;
        auto f = dialogo();
        f->percentual->setText("16,67");
        mensagens.answerYes();
        // The lookup goes by object name, so renaming a button in the form breaks this test.
        f->findChild<QPushButton*>(c.botao)->click();
        EXPECT_EQ(db.scalar("select list(empreg || '/' || turcod) from (select * from tur where turtat=1 and "
                            "turdsr=16.67 order by empreg, turcod)"),
                  c.alterados)
            << c.botao.toStdString();
        // Closed so that the next pass opens the query again on the rows it has just rebuilt.
        dm2->turnos.close();
    }
}

// Compares only the text of the statement. With the second argument true there is no condition on
// employer or user, so the competence and the rotation type alone choose the rows.
TEST(ManualDsrStatement, TheSupervisorReachesTheRotationShiftsOfEveryEmployer) {
    EXPECT_EQ(sqldsrmanual(AlcanceDsr::RevezamentoDeTodas, true),
              "update tur set turtat=1, turdsr=:dsr where turmac=:mac and turtip=1 ");
}

} // namespace
