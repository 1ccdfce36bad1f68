// The employee registration record from the admission documents form: the front, the complete record
// with its histories and the back, offscreen on a real database.
#include "documents/admission/admission_documents_form.h"
#include "documents/admission/registration_record.h"
#include "frame/data/data_grid.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Prints the registration record through the real form and checks the text drawn on each page. The
// fixture seeds two workers who differ in kind and in form of pay; a test shows the form, gives
// the grid focus so that the worker's data is loaded, queues the answer to the orientation
// question and then prints. The preview is replaced by a callback that renders the layout and
// collects its text. Rules for single fields and the reading of leaves are tested directly,
// without the form.
class RegistrationRecordTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        // The models the form writes go to a data folder of the test's own.
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pasta.path().toLocal8Bit());
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        // ANA has funtfu 7 and BRUNO 0, while both have funhat 1, so only the kind can make their
        // activity hours differ.
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funhat, "
                "ativo) values (1, 1, 1, 'ANA', '4567', '1.001', 0, '2026-11-02', 7, 1, 1)");
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funhat, "
                "ativo) values (1, 2, 1, 'BRUNO', '2', '1.001', 0, '2026-11-02', 0, 1, 1)");
        // ANA has funpag 1 and a salary of 12.3456, which needs four decimals; BRUNO has funpag 0
        // and 2500, printed with two.
        db.exec("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro) values "
                "(1, 1, '2026-11-01', 12.3456, 1, 'PROFESSORA', 'PRODUCAO')");
        db.exec("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro) values "
                "(1, 2, '2026-11-01', 2500, 0, 'AUXILIAR', 'PRODUCAO')");
        // Two months of 30 in the same year, so a total by year must give 60,00.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-11-01', 1, 5036, 30)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-12-01', 1, 5036, 30)");
    }
    // The variable is put back after the base class has finished. If it was unset before, it comes
    // back empty, which the XDG base directory rules treat as unset.
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    QByteArray antes;
    // sendEvent runs the focus handler before it returns, so the test can read the loaded worker
    // on the next line without relying on real window focus offscreen.
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    // Returns one string per page, with the drawn texts joined by '|' in drawing order, so
    // "Salário:|12,3456" means that the value was drawn right after its caption. The result is
    // empty when the form never calls the preview.
    std::vector<QString> imprimir(Tfreladm& f, int tipo, bool todos) {
        f.modelo->setCurrentRow(tipo);
        std::vector<QString> p;
        // The callback holds a reference to the local p, so it is valid only during this call;
        // each call installs a new one before printing.
        f.visualizar = [&](ReportLayout& l) {
            const ReportDocument d = renderReport(l);
            for (int i = 0; i < d.pageCount(); ++i) {
                QStringList t;
                for (const DrawOp& op : d.pages[size_t(i)].ops)
                    if (op.kind == DrawOp::Text) t << d.textOf(op, i);
                p.push_back(t.join('|'));
            }
        };
        f.imprimir(todos);
        return p;
    }
};

TEST(RegistrationRecordRules, FieldsAsTheRecordPrintsThem) {
    // The number is padded to six digits, and a longer one is not cut. With an empty number the
    // flag decides: true gives six zeros, false leaves it empty.
    EXPECT_EQ(matriculadaficha("4567", true), "004567");
    EXPECT_EQ(matriculadaficha("123", false), "000123");
    EXPECT_EQ(matriculadaficha("1234567", true), "1234567");
    EXPECT_EQ(matriculadaficha("", true), "000000");
    EXPECT_EQ(matriculadaficha("", false), "");
    // Both conditions are needed, kind 7 and the mark 1.
    EXPECT_EQ(horaatividade("7", "1"), u"SIM");
    EXPECT_EQ(horaatividade("7", "0"), u"NÃO");
    EXPECT_EQ(horaatividade("0", "1"), u"NÃO");
    // The name chosen by code is used only when the pay item has no description of its own.
    EXPECT_EQ(contribuicaodaficha(5036, ""), "MENSAL. SINDICAL");
    EXPECT_EQ(contribuicaodaficha(5007, ""), "CONT. SINDICAL");
    EXPECT_EQ(contribuicaodaficha(5036, "MENSALIDADE DO SINDICATO"), "MENSALIDADE DO SINDICATO");
    // Pay form "1" keeps four decimals; "0" gives two, with a point for the thousands.
    EXPECT_EQ(salariodaficha("12.3456", "1"), "12,3456");
    EXPECT_EQ(salariodaficha("2500.0000", "0"), "2.500,00");
    // A zero second period is left out, and a zero first period empties the field even when the
    // second has days.
    EXPECT_EQ(experienciadaficha("45", "45"), "45d + 45d");
    EXPECT_EQ(experienciadaficha("30", "0"), "30d");
    EXPECT_EQ(experienciadaficha("0", "30"), "");
}

// The front in landscape ("Paisagem"): the registration with six digits, the teacher's activity hours,
// the hourly salary with four decimals; "NÃO IMPRIMIR" leaves out the centre and its caption.
TEST_F(RegistrationRecordTest, TheFrontAndItsDialog) {
    Tfreladm f;
    f.show();
    f.selecao->setCurrentIndex(9); // every kind: ANA is a teacher
    entrar(f.RXDBGrid1);
    ASSERT_EQ(f.dadoscontrato.nfuncionario, "ANA");
    // The answer is queued before printing because the question comes up during the call.
    mensagens.answerButton(QMessageBox::No); // "Paisagem"
    std::vector<QString> p = imprimir(f, 13, false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("Matrícula:|004567")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Hora Atividade:|SIM")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Salário:|12,3456")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Depart:|PRODUCAO")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Pgto:|P/HORA"));
    EXPECT_TRUE(p[0].contains("Polegar Direito"));

    f.ccustos->setCurrentIndex(0); // NÃO IMPRIMIR
    mensagens.answerButton(QMessageBox::No);
    p = imprimir(f, 13, false);
    EXPECT_FALSE(p[0].contains("Depart:"));
    EXPECT_FALSE(p[0].contains("PRODUCAO"));

    // Moving the cursor is enough for the next print to be BRUNO's; no new focus event is sent.
    f.funcionarios.next(); // BRUNO: another kind, activity hours marked all the same
    mensagens.answerButton(QMessageBox::No);
    p = imprimir(f, 13, false);
    EXPECT_TRUE(p[0].contains(u"Hora Atividade:|NÃO")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Salário:|2.500,00"));

    mensagens.answerButton(QMessageBox::Cancel); // "Cancelar" prints nothing
    // The helper returns a new vector, so an empty one proves that the preview was not called, not
    // that old pages were cleared.
    p = imprimir(f, 13, false);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");
}

// The complete record ("Retrato"): the union contribution without a pay-item row under its own name.
TEST_F(RegistrationRecordTest, TheCompleteRecordWithItsHistories) {
    // One acquisition period with two spells of leave taken, which must come out side by side on a
    // single line of the history.
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2025-01-10', '2026-01-09')");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values "
            "(1, 1, '2025-01-10', 1, '2026-02-02', '2026-02-11')");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values "
            "(1, 1, '2025-01-10', 2, '2026-07-01', '2026-07-20')");
    Tfreladm f;
    f.show();
    f.selecao->setCurrentIndex(9); // every kind: ANA is a teacher
    entrar(f.RXDBGrid1);
    mensagens.answerButton(QMessageBox::Yes); // "Retrato"
    const std::vector<QString> p = imprimir(f, 13, false);
    ASSERT_FALSE(p.empty());
    // The pages are joined so that the checks do not depend on which page a history falls on.
    QString tudo;
    for (const QString& pagina : p)
        tudo += pagina + "|";
    EXPECT_TRUE(tudo.contains("Matrícula|004567")) << tudo.toStdString();
    // 11/2026 and 12/2026: 30,00 each, by year.
    EXPECT_TRUE(tudo.contains("2026|MENSAL. SINDICAL|60,00")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("10/01/2025 A 09/01/2026|02/02/2026 A 11/02/2026|01/07/2026 A 20/07/2026"))
        << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("Tipo|Hora"));
    // Without dependants and leaves: the dependants' title prints, the leaves' does not.
    EXPECT_TRUE(tudo.contains("DEPENDENTES|Beneficiário|Nascimento|Sexo|Parentesco")) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains("ACIDENTE DE TRABALHO"));
}

// A leave names the place of the day's work-accident record only while that record is live.
TEST_F(RegistrationRecordTest, TheLeavesTakeThePlaceOfALiveAccidentRecordOnly) {
    // Both leaves have the same cause and an accident record on their first day. Only ativo tells
    // the accident records apart, 1 against 9, so the second leave must still be listed, but with
    // an empty place.
    db.exec("insert into faf (funemp, funcod, funafa, afaseq, funcau, funret, ativo) values "
            "(1, 1, '2026-03-02', 1, 2, '2026-03-20', 1)");
    db.exec("insert into faf (funemp, funcod, funafa, afaseq, funcau, funret, ativo) values "
            "(1, 1, '2026-05-04', 1, 2, '2026-05-10', 1)");
    db.exec("insert into cat (empreg, empcod, funcod, catcod, dataac, locala, ativo) values "
            "(1, 1, 1, 1, '2026-03-02', 'GALPAO 2', 1)");
    db.exec("insert into cat (empreg, empcod, funcod, catcod, dataac, locala, ativo) values "
            "(1, 1, 1, 2, '2026-05-04', 'APAGADA', 9)");
    const auto afastamentos = lerafastamentosdaficha(tdm.zco, 1, 1);
    ASSERT_EQ(afastamentos->rowCount(), 2);
    EXPECT_EQ(afastamentos->value(0, "locala"), "GALPAO 2");
    EXPECT_EQ(afastamentos->value(1, "locala"), "");
    EXPECT_EQ(causadafastamento(afastamentos->value(0, "funcau")), "AC. TRABALHO");
}

TEST_F(RegistrationRecordTest, TheBackForEveryWorker) {
    Tfreladm f;
    f.show();
    f.selecao->setCurrentIndex(9); // every kind: ANA is a teacher
    entrar(f.RXDBGrid1);
    // With true the form prints all the workers in one run: two workers give two pages, ordered as
    // in the list, each starting with the name.
    const std::vector<QString> p = imprimir(f, 14, true);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0].startsWith("ANA|")) << p[0].toStdString();
    EXPECT_TRUE(p[1].startsWith("BRUNO|"));
    EXPECT_TRUE(p[0].contains(u"ASSINATURA DO EMPREGADO"));
}

} // namespace
