/*
 * Rows written straight into auditoria and audmod are read back through the viewer's query
 * builders, through its sorting helpers and through the Tfauditar window itself. The window tests
 * call Grid1Enter, Grid2Enter and GridExit directly, or send Esc keys, because entering a grid
 * opens the query and leaving it closes the query. Both pages work on the same dataset,
 * f.auditoria. The window takes its starting dates from the trail and the current competence, so
 * rows and atual().competenciaatual are set before it is built.
 */
#include "frame/tools/audit_viewer.h"

#include "frame/fields/entry_fields.h"
#include "tests/frame/tools/tools_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class AuditViewer : public ToolsTest {
protected:
    // Table, key, column and action are fixed; a test varies what the viewer filters and sorts by.
    // The sequence number comes from the generator in order of insertion, so rows given out of
    // date order show whether the query sorts them. The values go between quotes in the SQL, so
    // they must not contain an apostrophe.
    void linha(const QString& dia, const QString& hora, const QString& usuario, const QString& antigo,
               const QString& novo) {
        db.exec(
            QString("insert into auditoria (seq, dia, hora, usuario, objeto, chave1, chave2, campo, acao, "
                    "antigo, novo) values (gen_id(GEN_AUDITORIA_ID, 1), '%1', '%2', '%3', 'FUN', '1', '2', "
                    "'FUNNOM', 'ALTERAÇÃO', '%4', '%5')")
                .arg(dia, hora, usuario, antigo, novo));
    }
    // The number fills %1 first, then both strings are put in together, so a percent sign in the
    // text is not taken for another placeholder.
    void acesso(int usuario, const QString& quando, const QString& texto) {
        db.exec(QString("insert into audmod (modseq, modusu, moddia, moddsc) values "
                        "(gen_id(GEN_AUDMOD_ID, 1), %1, '%2', '%3')")
                    .arg(usuario)
                    .arg(quando, texto));
    }
    // Goes through the whole dataset from its first row and leaves it at the end. Times are
    // formatted here so that the expected text does not depend on how the field writes them.
    static QStringList coluna(Dataset& q, const QString& nome) {
        QStringList valores;
        for (q.first(); !q.eof(); q.next()) {
            const QVariant v = q.field(nome).value();
            valores << (v.metaType().id() == QMetaType::QTime ? v.toTime().toString("HH:mm:ss")
                                                              : q.field(nome).asString());
        }
        return valores;
    }
};

// The days just outside, 30 April and 1 June, mark the limits of the period, and 1 May is inside.
// PEDRO comes first although he was inserted after MARIA, so the result follows the day.
TEST_F(AuditViewer, DataChangesOfThePeriodWithoutTheSupervisor) {
    linha("2024-05-02", "10:00:00", "MARIA", "JOSE", "JOSE DA SILVA");
    linha("2024-05-02", "09:00:00", "SUPERVISOR", "ANA", "ANA MARIA");
    linha("2024-05-01", "11:00:00", "PEDRO", "Centro", "NORTE");
    linha("2024-04-30", "08:00:00", "MARIA", "FORA", "DO PERIODO");
    linha("2024-06-01", "08:00:00", "MARIA", "FORA", "DO PERIODO");

    Dataset q(dm->zco);
    montarconsultaalteracoes(q, QDate(2024, 5, 1), QDate(2024, 5, 31), "");
    q.open();
    EXPECT_EQ(coluna(q, "usuario"), QStringList({"PEDRO", "MARIA"}));
    EXPECT_EQ(coluna(q, "meseano"), QStringList({"MAI/2024", "MAI/2024"}));

    // The text is looked for anywhere in the old or the new value, whatever its case.
    struct Case {
        // "CENTRO" finds the old value "Centro", "DA SIL" lies in the middle of a new value, and
        // "ANA" occurs only in the supervisor's row, so it finds nothing: the text does not bring
        // back a row that the user filter leaves out.
        QString texto;
        QStringList usuarios;
    } casos[] = {{"CENTRO", {"PEDRO"}}, {"DA SIL", {"MARIA"}}, {"ANA", {}}, {"O", {"PEDRO", "MARIA"}}};
    for (const Case& c : casos) {
        // The query is rebuilt on the dataset that is still open from the pass before, without
        // closing it here.
        montarconsultaalteracoes(q, QDate(2024, 5, 1), QDate(2024, 5, 31), c.texto);
        q.open();
        EXPECT_EQ(coluna(q, "usuario"), c.usuarios) << c.texto.toStdString();
    }
}

// This query leaves out user 1 but keeps user 2, the supervisor, unlike the one for data changes.
// The upper limit is 23:59:00 of the last day, so the line at 23:59:30 is already outside, while
// the first day counts from midnight.
TEST_F(AuditViewer, ModuleLinesOfUsersAboveOneUpToOneMinuteBeforeMidnight) {
    db.exec("insert into usuarios (usu_id, usu_login) values (3, 'MARIA')");
    acesso(3, "2024-05-01 00:00:00", "ACESSO AO MODULO DE PRIMEIRO");
    acesso(3, "2024-05-10 23:59:00", "ACESSO AO MODULO DE ULTIMO");
    acesso(3, "2024-05-10 23:59:30", "ACESSO AO MODULO DE TARDE DEMAIS");
    acesso(3, "2024-05-11 08:00:00", "ACESSO AO MODULO DE DIA SEGUINTE");
    acesso(3, "2024-04-30 23:59:59", "ACESSO AO MODULO DE DIA ANTERIOR");
    acesso(1, "2024-05-05 10:00:00", "ACESSO AO MODULO DE INTERNO");
    acesso(2, "2024-05-05 11:00:00", "ACESSO AO MODULO DE SUPERVISOR");

    Dataset q(dm->zco);
    montarconsultamodulos(q, QDate(2024, 5, 1), QDate(2024, 5, 10));
    q.open();
    EXPECT_EQ(coluna(q, "moddsc"),
              QStringList({"ACESSO AO MODULO DE PRIMEIRO", "ACESSO AO MODULO DE SUPERVISOR",
                           "ACESSO AO MODULO DE ULTIMO"}));
    EXPECT_EQ(coluna(q, "usuario"), QStringList({"MARIA", "SUPERVISOR", "MARIA"}));
}

// The arguments are page and column. The clicked column leads, then day and time break ties
// without repeating it, so clicking the time gives just time and day. A column past the last one
// gives an empty list.
TEST_F(AuditViewer, TitleClicksOrderByTheirColumnsThenDateAndTime) {
    EXPECT_EQ(ordemdacoluna(1, 0), QStringList({"usuario", "dia", "hora"}));
    EXPECT_EQ(ordemdacoluna(1, 2), QStringList({"hora", "dia"}));
    EXPECT_EQ(ordemdacoluna(1, 9), QStringList({"novo", "dia", "hora"}));
    EXPECT_EQ(ordemdacoluna(2, 1), QStringList({"moddia", "usuario"}));
    EXPECT_TRUE(ordemdacoluna(1, 10).isEmpty());
    EXPECT_TRUE(ordemdacoluna(2, 3).isEmpty());

    linha("2024-05-02", "10:00:00", "MARIA", "A", "B");
    linha("2024-05-01", "11:00:00", "PEDRO", "A", "B");
    linha("2024-05-01", "09:00:00", "MARIA", "A", "B");
    linha("2024-05-03", "08:00:00", "ANA", "A", "B");
    Dataset q(dm->zco);
    montarconsultaalteracoes(q, QDate(2024, 5, 1), QDate(2024, 5, 31), "");
    q.open();
    ordenarpor(q, ordemdacoluna(1, 2)); // by hour, then day
    EXPECT_EQ(coluna(q, "hora"), QStringList({"08:00:00", "09:00:00", "10:00:00", "11:00:00"}));
    // The two MARIA rows tie on the user, so the day decides: 1 May at 09:00 goes ahead of 2 May
    // at 10:00, although it was inserted later.
    ordenarpor(q, ordemdacoluna(1, 0)); // by user, then day and hour
    EXPECT_EQ(coluna(q, "usuario"), QStringList({"ANA", "MARIA", "MARIA", "PEDRO"}));
    EXPECT_EQ(coluna(q, "hora"), QStringList({"08:00:00", "09:00:00", "10:00:00", "11:00:00"}));

    // A closed or empty query is left as it is.
    q.close();
    ordenarpor(q, ordemdacoluna(1, 3));
    EXPECT_FALSE(q.isOpen());
}

// With no trail to start from, both pages begin at the competence. The first ends today, the
// second on the last day of the competence's month, 29 February in a leap year. Showing the window
// runs no query.
TEST_F(AuditViewer, OpensOnTheCompetenceWhenTheTrailIsEmpty) {
    atual().competenciaatual = QDate(2024, 2, 1);
    Tfauditar f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "  AUDITORIA");
    EXPECT_EQ(f.paginas->currentIndex(), 0);
    EXPECT_EQ(f.inicio->date(), QDate(2024, 2, 1));
    EXPECT_EQ(f.inicio2->date(), QDate(2024, 2, 1));
    EXPECT_EQ(f.final->date(), QDate::currentDate());
    EXPECT_EQ(f.final2->date(), QDate(2024, 2, 29));
    EXPECT_FALSE(f.auditoria.isOpen());
}

TEST_F(AuditViewer, StartsAtTheFirstDayOfTheTrailAndQueriesWhileAGridHasTheFocus) {
    atual().competenciaatual = QDate(2024, 5, 1);
    linha("2024-03-15", "10:00:00", "MARIA", "JOSE", "JOAO");
    linha("2024-03-16", "10:00:00", "SUPERVISOR", "X", "Y");
    Tfauditar f;
    f.show();
    // The earliest day of the trail wins over the competence, on both pages. The end of the first
    // page is today, so the rows of 2024 fall inside the period.
    EXPECT_EQ(f.inicio->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f.inicio2->date(), QDate(2024, 3, 15));

    f.Grid1Enter();
    ASSERT_TRUE(f.auditoria.isOpen());
    // The trail holds two rows, but the supervisor's is left out.
    EXPECT_EQ(f.auditoria.recordCount(), 1);
    EXPECT_EQ(f.Grid1->model()->data(f.Grid1->model()->index(0, 0)).toString(), "MARIA");
    f.GridExit();
    EXPECT_FALSE(f.auditoria.isOpen());

    f.texto->setText("NADA");
    f.Grid1Enter();
    EXPECT_EQ(f.auditoria.recordCount(), 0);
    // A title click on an open query without rows must leave it as it is and not fail.
    f.tituloClicado(1, 0); // nothing to order
    EXPECT_EQ(f.auditoria.recordCount(), 0);
}

// A date of the period that does not read is refused, naming it, and the page's query does not run.
TEST_F(AuditViewer, APeriodDateThatIsNoDateIsRefusedAndQueriesNothing) {
    atual().competenciaatual = QDate(2024, 5, 1);
    linha("2024-05-02", "10:05:07", "MARIA", "JOSE", "JOAO");
    // Each case has one wrong date and the name of the field it goes in: a day the month lacks, a
    // day zero, a month 13 and a day 32. The message names the start or the end of the period,
    // whichever is wrong.
    const struct {
        int pagina;
        const char* campo;
        const char* digitado;
        const char* recusa;
    } casos[] = {
        {1, "inicio", "31/02/2024", "Data Incorreta em Início do Período"},
        {1, "final", "00/05/2024", "Data Incorreta em Final do Período"},
        {2, "inicio2", "01/13/2024", "Data Incorreta em Início do Período"},
        {2, "final2", "32/05/2024", "Data Incorreta em Final do Período"},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        Tfauditar f;
        f.show();
        // The field is found by its object name and type, so renaming it in the window makes the
        // assertion fail before anything is typed.
        auto* campo = f.findChild<CampoDataCompleta*>(c.campo);
        ASSERT_TRUE(campo) << c.campo;
        const QString antes = campo->text();
        campo->setText(c.digitado);
        c.pagina == 1 ? f.Grid1Enter() : f.Grid2Enter();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.recusa)}) << c.campo;
        EXPECT_FALSE(f.auditoria.isOpen()) << c.campo;
        // With the original text back, the same call opens the query, which shows that the wrong
        // date alone had stopped it.
        campo->setText(antes);
        c.pagina == 1 ? f.Grid1Enter() : f.Grid2Enter();
        EXPECT_TRUE(f.auditoria.isOpen()) << c.campo;
    }
}

TEST_F(AuditViewer, GridsShowDayAndTimeAsTheUserReadsThem) {
    atual().competenciaatual = QDate(2024, 5, 1);
    linha("2024-05-02", "10:05:07", "MARIA", "JOSE", "JOAO");
    acesso(2, "2024-05-02 14:48:38", "ACESSO AO MODULO DE AUDITORIA");
    Tfauditar f;
    f.show();
    f.final->setDate(QDate(2024, 5, 31));
    f.Grid1Enter();
    const auto* m1 = f.Grid1->model();
    EXPECT_EQ(m1->data(m1->index(0, 1)).toString(), "02/05/2024");
    EXPECT_EQ(m1->data(m1->index(0, 2)).toString(), "10:05:07");
    // Grid2Enter puts the module query on the same dataset, so the cells of the first grid are
    // checked before this call.
    f.Grid2Enter();
    const auto* m2 = f.Grid2->model();
    ASSERT_EQ(m2->rowCount(), 1);
    EXPECT_EQ(m2->data(m2->index(0, 1)).toString(), "02/05/2024 14:48:38");
}

TEST_F(AuditViewer, EscStepsBackThroughBothPagesAndClosesFromTheFirstField) {
    atual().competenciaatual = QDate(2024, 5, 1);
    Tfauditar f;
    f.show();
    // Without an active window focusWidget() is null, and the key events would have nowhere to go.
    QApplication::setActiveWindow(&f);
    const auto esc = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); };
    // The focus may sit in a child of the widget, such as the editor inside a date field, so
    // descendants count as well. A null focus gives false unless null was asked for.
    const auto focado = [](QWidget* w) {
        QWidget* foco = QApplication::focusWidget();
        return foco == w || (foco && w->isAncestorOf(foco));
    };

    f.texto->setFocus();
    esc();
    EXPECT_TRUE(focado(f.Grid1));
    EXPECT_TRUE(f.auditoria.isOpen()) << "entering the grid runs the query";
    esc();
    EXPECT_TRUE(focado(f.inicio));
    EXPECT_FALSE(f.auditoria.isOpen());

    // Esc climbs the second page the same way, from the last field to the grid and then to the
    // first field. From there it returns to the first page, and only from that page's first field
    // does it close the window, as rejected.
    f.paginas->setCurrentIndex(1);
    f.final2->setFocus();
    esc();
    EXPECT_TRUE(focado(f.Grid2));
    esc();
    EXPECT_TRUE(focado(f.inicio2));
    esc();
    EXPECT_EQ(f.paginas->currentIndex(), 0);
    EXPECT_TRUE(focado(f.inicio));
    EXPECT_TRUE(f.isVisible());
    esc();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

} // namespace
