/*
 * Tests the choice of dismissed workers for the unemployment insurance, first as functions and
 * then through the screen Tfsegurod. recusadoperiodo judges a typed period against the competence,
 * prepararseguro makes the month's rows in son, abrirfuncionariosdoseguro lists the workers, and
 * the marking functions write son.seguro for establishments and fun.funson for workers. The
 * fixture gives four workers on both sides of the rules, and its helpers turn the marks into one
 * text, so that an unwanted change to another worker shows up too.
 */
#include "files/statutory/unemployment/unemployment_form.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/statutory_marks.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/services/wait_window.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

const QDate maio(2019, 5, 1);
const char* inicial = "Informe a Data Inicial Dentro do Período da Competência Informada";
const char* final_ = "Informe a Data Final Dentro do Período da Competência Informada";
const char* periodo = "Informe o Período Inicial e Final Corretamente";

// An empty answer means the period is accepted. When both dates lie outside the month, as 01/06 to
// 02/06, the initial date is the one reported, because it is checked before the final one.
TEST(PeriodoDoSeguro, RefusedInTheOrderOfItsChecks) {
    const QDate vazio;
    struct Caso {
        // Two kinds of absence are told apart: a null QDate is a field left empty and switches the
        // checks off, while nullopt is text that makes no date and is refused.
        std::optional<QDate> ini, fin;
        const char* recusa;
    };
    const Caso casos[] = {
        {QDate(2019, 5, 2), QDate(2019, 5, 20), ""},
        {QDate(2019, 5, 20), QDate(2019, 5, 2), periodo},
        {QDate(2019, 4, 30), QDate(2019, 5, 20), inicial},
        {QDate(2019, 6, 1), QDate(2019, 6, 2), inicial},
        {QDate(2019, 5, 2), QDate(2019, 6, 1), final_},
        {vazio, QDate(2019, 7, 1), ""}, // an empty field: no check
        {QDate(2019, 1, 1), vazio, ""},
        {std::nullopt, QDate(2019, 5, 20), periodo}, // typed, but no date
    };
    for (const Caso& c : casos)
        EXPECT_EQ(recusadoperiodo({c.ini, c.fin}, maio).value_or(""), u(c.recusa))
            << (c.ini ? c.ini->toString("dd/MM").toStdString() : "?") << " "
            << (c.fin ? c.fin->toString("dd/MM").toStdString() : "?");
}

// Competence 05/2019, "ALFA" (1) and "GAMA" (3, empgam 0). ALFA dismissed ANA without just cause on the 10th
// and BRUNO at the end of his contract on the 25th, CARLOS resigned on the 15th and DAVI was dismissed in
// April: only ANA and BRUNO may have the insurance.
class SeguroTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(maio);
        // The competence is also kept in a global, which has to agree with the month the database
        // was opened at.
        competenciainformada = maio;
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").insert(db);
        Establishment(1, 3).name("GAMA").cnpj("55444333000122").set("empgam", 0).insert(db);
        demitido(1, "ANA", QDate(2019, 5, 10), 1);
        demitido(2, "BRUNO", QDate(2019, 5, 25), 6);
        demitido(3, "CARLOS", QDate(2019, 5, 15), 3);
        demitido(4, "DAVI", QDate(2019, 4, 30), 1);
    }
    // The cause decides as much as the date: 1 and 6 give a right to the insurance, 3 does not.
    // DAVI has cause 1 but falls out by his date, one day before the month.
    void demitido(int cod, const QString& nome, const QDate& afa, int causa) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2018, 1, 2)).set("resafa", afa).set("rescau", causa).insert(db);
    }
    QString marcas() {
        // LIST joins rows as they arrive, so the inner select puts them in order first; otherwise
        // the comparison with a fixed text could change from run to run.
        return db.scalar("select list(funcod || ':' || funson, ',') from (select * from fun order by funcod)");
    }
    QString empresasdomes() {
        return db.scalar("select list(empresa || ':' || seguro, ',') from (select * from son where "
                         "meseano='2019-05-01' order by empresa)");
    }
    static QStringList nomes(const Dataset& d) {
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << d.value(i, d.columnIndex("fun_nom")).toString() + ":" + d.value(i, d.columnIndex("fun_son")).toString();
        return r;
    }
    void mostrar(Tfsegurod& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
    }
};

TEST_F(SeguroTest, TheMonthsRowsTheDismissedAndTheMarks) {
    // GAMA has empgam 0, so this row for it should not survive the preparation.
    db.exec("insert into son (empresa, meseano, seguro) values (3, '2019-05-01', 1)");
    prepararseguro(tdm.zco, maio);
    marcarempresadoson(tdm.zco, MarcaDoSon::Seguro, 1, maio, 0);
    // Prepared a second time, as when the screen is opened again: ALFA's row must be neither
    // doubled nor set back from 0.
    prepararseguro(tdm.zco, maio);
    EXPECT_EQ(empresasdomes(), "1:0") << "one row, the mark kept; GAMA's goes";

    Dataset d(tdm.zco);
    // The 12th lies between the two dismissals, ANA's on the 10th and BRUNO's on the 25th.
    abrirfuncionariosdoseguro(d, 1, maio, {QDate(2019, 5, 1), QDate(2019, 5, 12)});
    EXPECT_EQ(nomes(d), QStringList({"ANA:NAO"}));
    abrirfuncionariosdoseguro(d, 1, maio, {QDate(), QDate()});
    EXPECT_EQ(nomes(d), QStringList({"ANA:NAO", "BRUNO:NAO"})) << "empty fields: the whole month";

    marcarfuncionarioseguro(tdm.zco, 1, 2, 1);
    EXPECT_EQ(marcas(), "1:0,2:1,3:0,4:0");
    // Marking everybody still follows the rules of the list: CARLOS and DAVI keep 0.
    marcartodosfuncionariosseguro(tdm.zco, 1, maio, 1);
    EXPECT_EQ(marcas(), "1:1,2:1,3:0,4:0") << "the whole month, whatever the period listed";
    marcartodosfuncionariosseguro(tdm.zco, 1, maio, 0);
    EXPECT_EQ(marcas(), "1:0,2:0,3:0,4:0");
    marcartodasdoson(tdm.zco, MarcaDoSon::Seguro, maio, 1);
    EXPECT_EQ(empresasdomes(), "1:1");
}

TEST_F(SeguroTest, TheScreenChecksThePeriodAndTogglesTheWorker) {
    int abertas = 0;
    // The screen is looked for until its opening is over (the wait window gone): the wait window lets the
    // events run while the screen is made and shown, and a dialog closed there would never leave exec().
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (fsegurod == nullptr || !fsegurod->isVisible() || !fsplash.isNull()) return;
        // Stopped before the dialog is closed, so that no later tick comes back to fsegurod. The
        // reject then ends the modal loop and lets abrirteladacompetencia return.
        espera.stop();
        abertas = fsegurod->empresas.recordCount();
        fsegurod->reject();
    });
    espera.start(10);
    abrirteladacompetencia(3, nullptr); // the prompt's kind 3, behind its wait window
    // Only ALFA is listed; the 0 set at the start would remain if the screen had not been reached.
    EXPECT_EQ(abertas, 1);

    Tfsegurod f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), "  SEGURO DESEMPREGO");
    EXPECT_EQ(f.dia_ini->data().value_or(QDate()), maio);
    EXPECT_EQ(f.dia_fin->data().value_or(QDate()), QDate(2019, 5, 31));
    const QList<std::pair<QString, QString>> casos = {
        {"20/05/2019", "02/05/2019"}, {"30/04/2019", "20/05/2019"}, {"02/05/2019", "01/06/2019"}};
    const QStringList esperadas = {u(periodo), u(inicial), u(final_)};
    // The check runs when the focus passes to the grid, so the focus is first put on the final
    // date. A refusal sends it back to dia_ini, even when the final date is the one at fault, as
    // with 01/06/2019.
    for (const auto& [ini, fin] : casos) {
        f.dia_ini->setText(ini);
        f.dia_fin->setText(fin);
        f.dia_fin->setFocus();
        f.RxDBGrid2->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.dia_ini);
    }
    EXPECT_EQ(mensagens.texts("information"), esperadas);
    // After three refusals the list of workers has still not been opened.
    EXPECT_FALSE(f.funcionarios.isOpen());

    f.dia_ini->setText("02/05/2019");
    // BRUNO left on the 25th and falls outside this period, so the list has ANA alone.
    f.dia_fin->setText("20/05/2019");
    f.dia_fin->setFocus();
    f.RxDBGrid2->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.funcionarios.isOpen());
    EXPECT_EQ(nomes(f.funcionarios), QStringList({"ANA:NAO"}));
    // Delete marks the current worker and the Insert below clears the mark again; BRUNO stays at 0
    // in both.
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "1:1,2:0,3:0,4:0") << "committed";
    EXPECT_EQ(nomes(f.funcionarios), QStringList({"ANA:SIM"}));
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Insert);
    EXPECT_EQ(marcas(), "1:0,2:0,3:0,4:0");
    EXPECT_FALSE(f.geraroarquivo->isEnabled());
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

// A refused write (here a trigger of the database) rolls back and shows the error window as of "usegurod";
// the mark stays as it was.
TEST_F(SeguroTest, AFailedMarkShowsTheScreensErrorWindowAndWritesNothing) {
    // The exception comes first because the trigger's body names it. The trigger stops updates of
    // fun, not inserts.
    db.exec("create exception e_recusa 'MARCA RECUSADA'");
    db.exec("create trigger tr_recusa for fun before update as begin exception e_recusa; end");
    prepararseguro(tdm.zco, maio);
    Tfsegurod f;
    mostrar(f);
    // No date is typed: the proposed period, the whole of May, is accepted and the list opens with
    // both workers.
    f.RxDBGrid2->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.funcionarios.isOpen());
    // Marking a single worker needs a current row.
    ASSERT_FALSE(f.funcionarios.isEmpty());
    f.marcardesmarcarfuncionarioClick();
    f.marcartodosfuncionariosClick(1);
    // One window for each of the two attempts, the single mark and the marking of the whole list.
    ASSERT_EQ(mensagens.shown().size(), 2);
    for (const auto& m : mensagens.shown()) {
        EXPECT_EQ(m.kind, "error");
        EXPECT_EQ(m.title, "usegurod");
        EXPECT_TRUE(m.text.contains("MARCA RECUSADA")) << m.text.toStdString();
    }
    EXPECT_EQ(marcas(), "1:0,2:0,3:0,4:0");
    EXPECT_EQ(nomes(f.funcionarios), QStringList({"ANA:NAO", "BRUNO:NAO"}));
}

} // namespace
