/*
 * Tests the bank credit form and its printed list: the file names proposed, the batch counters
 * kept in seq, the marking of workers and the files written. The form tests fix the date, choose a
 * layout, call entrarnasgrades to reach the workers and then gerararquivo, whose dialogs are
 * replaced by functions set on the form. Messages, file bytes and the counter column are read back
 * afterwards. The list test needs no database and compares the report's lines as text.
 */
#include "files/bank/bank_credit_form.h"
#include "files/bank/credit_list.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// December 2026, establishment 1 (plan 5, level 1 "01" GERAL, marked), a Banco do Brasil account
// 55123-9 and two marked workers at bank 001: ANA (net 1.500,05) and BRUNO (net 2.000,00).
class BankCreditFormTest : public ::testing::Test {
protected:
    // Fills the globals before a test builds its form. No row is put in seq, so unless a test adds
    // one, the counters start from nothing and the first number stored also creates the row.
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = dezembro;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.planocentro = 5;
        v.niveiscentro = 1;
        v.usuarioatual = 1;
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 1, '01', 'GERAL', 1, 1)");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide) values "
                "(1, 1, '55123-9', '001', 'BANCO DO BRASIL', '001', '34567', '98.765-4')");
        pessoa(1, "ANA", "1500.05");
        pessoa(2, "BRUNO", "2000");
    }
    // Rolls back whatever a test left open before closing, then clears dm, which points into this
    // fixture.
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }
    // Adds a worker, the month's record and the net amount as item 9005. The amount is pasted into
    // the SQL as it stands, so it must use a decimal point, as in 1500.05.
    void pessoa(int cod, const QString& nome, const QString& valor) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2024, 1, 1)).cpf("52998224725")
            .set("funccc", 1).set("funnbc", "001").set("functa", "01").set("funson", 1)
            .set("funcag", "12345").set("funcco", "9876-0").insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa) values "
                        "(1, %1, '2026-12-01', '%2', '2024-01-01', '01')").arg(cod).arg(nome));
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values "
                        "(1, %1, '2026-12-01', 1, 9005, %2)").arg(cod).arg(valor));
    }
    void mostrar(Tfrelcre& f) {
        // Set before show() because the proposed file names carry the date; with the real one the
        // expected names would change every day.
        f.hoje = [] { return QDate(2026, 12, 19); };
        f.show();
        QApplication::processEvents();
    }
    // Delivers the key straight to the widget and returns after it was handled, so the test
    // depends neither on focus nor on an active window.
    static void ctrlD(QWidget* w) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
        QApplication::sendEvent(w, &k);
    }
    const QDate dezembro{2026, 12, 1};
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};

TEST_F(BankCreditFormTest, ProposesTheLayoutsFileNames) {
    // The counter stands at 41 and a second account, of bank 104, has the agreement number 123;
    // both reappear in the last name checked.
    db.exec("insert into seq (empresa, caixa) values (1, 41)");
    db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, agenum, banide) values (1, 2, '1-1', '104', '1', '123')");
    Tfrelcre f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), "  CRÉDITOS BANCÁRIOS");
    EXPECT_EQ(f.nomedoarq->text(), "fp1912.rem");
    f.leiaute->setCurrentIndex(3);
    // The layouts write 19 December 2026 differently: 1912 in the first name, 261219 with the year
    // in front here, 191226 in the next.
    EXPECT_EQ(f.nomedoarq->text(), "ap261219.rcb");
    EXPECT_EQ(f.febraban->text(), "237");
    f.leiaute->setCurrentIndex(22);
    EXPECT_EQ(f.nomedoarq->text(), "fp191226.txt");
    f.leiaute->setCurrentIndex(8);
    // Built from the full date, the number 123 in six digits and the next batch in five: 41 + 1
    // gives 00042.
    EXPECT_EQ(f.nomedoarq->text(), "acc.19122026.000123.00042.rem");
}

TEST_F(BankCreditFormTest, CtrlDEditsTheLayoutsBatchCounter) {
    Tfrelcre f;
    mostrar(f);
    f.leiaute->setCurrentIndex(12);
    ctrlD(&f);
    EXPECT_EQ(mensagens.texts().back(), "Este Layout Não Necessita de Numeração de Lote");
    f.leiaute->setCurrentIndex(11);
    // Blanks and the point are dropped, so " 1.5 " is stored as 15 and not rounded to 1 or 2.
    mensagens.answerText(" 1.5 ");
    ctrlD(&f);
    EXPECT_EQ(db.scalar("select santander from seq where empresa=1"), "15");
    // An answer without digits must leave the stored 15 alone.
    mensagens.answerText("abc");
    ctrlD(&f);
    EXPECT_EQ(db.scalar("select santander from seq where empresa=1"), "15");
    // Two answers are queued because zero leads to a second question; No there keeps the 15.
    mensagens.answerText("0");
    mensagens.answerNo();
    ctrlD(&f);
    EXPECT_EQ(mensagens.texts().back(), "Confirma Gravar Valor Zerado?");
    EXPECT_EQ(db.scalar("select santander from seq where empresa=1"), "15");
}

TEST_F(BankCreditFormTest, DelUnmarksAWorkerAndTheFileCreditsTheMarkedOnes) {
    Tfrelcre f;
    mostrar(f);
    f.leiaute->setCurrentIndex(25);
    ASSERT_TRUE(f.entrarnasgrades());
    EXPECT_TRUE(f.gerar->isEnabled());
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    f.funcionarios.setRow(1); // BRUNO
    // Unmarking writes both funson 0 and funtat 2 to the worker's record, and the grid must stay
    // on BRUNO afterwards.
    f.marcarfuncionario(-1);
    EXPECT_EQ(db.scalar("select funson || '/' || funtat from fun where funcod=2"), "0/2");
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");
    QTemporaryDir pasta;
    // These two functions replace the dialogs for the dates and the folder, so the run goes
    // through without a user.
    f.perguntardatas = [] { return std::make_optional(std::make_pair(QDate(2026, 12, 21), QDate(2026, 12, 19))); };
    f.escolherpasta = [&] { return pasta.path(); };
    f.gerararquivo();
    const QString caminho = pasta.path() + "/cnvdsk11.rem";
    EXPECT_EQ(mensagens.texts().back(), "Arquivo " + caminho + " Gerado Com Sucesso");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // Six records and the empty piece after the last line break. With BRUNO included there would
    // be two more segments.
    ASSERT_EQ(linhas.size(), 7); // ANA's segments A and B between the headers and trailers
    // The batch trailer counts 4 records (its header, A, B and itself) and carries the sum in
    // cents over 18 digits: 1.500,05 becomes 150005. BRUNO's 2.000,00 is not in it.
    EXPECT_EQ(linhas[4].left(41), "00100015" + QByteArray(9, ' ') + "000004" "000000000000150005");
    EXPECT_EQ(db.scalar("select brasil from seq where empresa=1"), "1");
    // Writing again asks before replacing; No keeps the file and the counter.
    mensagens.answerNo();
    f.gerararquivo();
    EXPECT_EQ(db.scalar("select brasil from seq where empresa=1"), "1");
}

// The payslip layout of Banco do Brasil: a calculation without a payslip is refused and writes nothing;
// "MENSAL" writes RECIBOBB.REM with batch 1 and moves the brasilrecibo counter to 1.
TEST_F(BankCreditFormTest, BancoDoBrasilPayslipsRefuseACalculationWithoutPayslip) {
    Tfrelcre f;
    mostrar(f);
    f.selecao->setCurrentIndex(0); // FUNCIONÁRIOS: the calculation is chosen
    f.calculo->setCurrentIndex(7); // MENSAL+1ª PARC. 13º
    f.leiaute->setCurrentIndex(5); // BANCO DO BRASIL (HOLERITE)
    EXPECT_EQ(f.nomedoarq->text(), "recibobb.rem");
    ASSERT_TRUE(f.entrarnasgrades());
    QTemporaryDir pasta;
    f.perguntardatas = [] { return std::make_optional(std::make_pair(QDate(2026, 12, 21), QDate(2026, 12, 19))); };
    f.escolherpasta = [&] { return pasta.path(); };
    f.gerararquivo();
    EXPECT_EQ(mensagens.texts().back(), "Leiaute Sem Holerite Para Este Cálculo");
    EXPECT_FALSE(QFile::exists(pasta.path() + "/recibobb.rem"));
    // Choosing another calculation is followed by entering the grids again before the file is
    // generated.
    f.calculo->setCurrentIndex(0);
    ASSERT_TRUE(f.entrarnasgrades());
    f.gerararquivo();
    QFile arquivo(pasta.path() + "/recibobb.rem");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_EQ(bytes.mid(56, 6), "000001");
    // Thirteen pieces for each payslip and three beyond them make 29; a missing payslip would
    // leave 16.
    EXPECT_EQ(bytes.split('\n').size(), 2 * 13 + 3); // two payslips of the total 9005 and 11 lines each
    // The value is 1 and not 2, so the refused run before it used up no number.
    EXPECT_EQ(db.scalar("select brasilrecibo from seq where empresa=1"), "1");
}

namespace {
// Builds a worker with fixed CPF, branch and account, so the lines differ only in what a test
// passes. The parsed amount is dereferenced at once, so valor must be a valid number with a
// decimal point.
FuncionarioDoCredito linha(int cod, const QString& nome, const QString& mat, bool marcado, const char* valor) {
    FuncionarioDoCredito f;
    f.funcod = cod;
    f.funnom = nome;
    f.funmat = mat;
    f.funcpf = "52998224725";
    f.funcag = "1234";
    f.funcco = "9876-0";
    f.marcado = marcado;
    f.calval = *Money::parse(QString::fromLatin1(valor));
    return f;
}
// Turns each report line into one line of text: type, text, then the values joined by bars. Empty
// values are left out, so a comparison does not show which column was blank.
QString texto(const QList<LinhaDoRelatorio>& linhas) {
    QStringList l;
    for (const LinhaDoRelatorio& x : linhas) {
        QStringList v;
        for (const QString& s : x.valores)
            if (!s.isEmpty()) v << s;
        l << x.tipo + " " + x.texto + (v.isEmpty() ? QString() : " | " + v.join('|'));
    }
    return l.join('\n');
}
} // namespace

TEST(BankCreditList, PrintsMarkedWorkersSubtotalsAndTheGrandTotal) {
    CentroDoCredito c;
    c.pccnom = "VENDAS";
    c.marcado = true;
    // A registration of only zeros prints the worker's code instead, here 7, while "0008" is
    // printed as it is. The amounts add up to 1.500,05 + 2.000,00 = 3.500,05.
    c.funcionarios = {linha(7, "ANA", "000000", true, "1500.05"), linha(8, "BRUNO", "0008", true, "2000")};
    const QString esperado =
        "C VENDAS\n"
        "H FUNCIONÁRIO | MATRÍCULA|CPF|AGÊNCIA|C/CORRENTE|VALOR\n"
        "D ANA | 7|529.982.247-25|1234|9876-0|1.500,05\n"
        "D BRUNO | 0008|529.982.247-25|1234|9876-0|2.000,00\n"
        "T QTDE. FUNCIONÁRIOS 0002 | TOTAL|    3.500,05\n"
        "T QTDE. FUNCIONÁRIOS GERAL 0002 | TOTAL À PAGAR|    3.500,05";
    EXPECT_EQ(texto(linhasdocreditobancario({c})).toStdString(), esperado.toStdString());
    // An unmarked first worker drops the centre's title, not the others; an unmarked centre adds nothing.
    c.funcionarios.prepend(linha(9, "AARAO", "", false, "10"));
    // Copied after the unmarked worker was added, so the two centres differ only in their mark.
    CentroDoCredito desmarcado = c;
    desmarcado.marcado = false;
    // Skipping two lines removes the title and the column headings. The rest must be equal, so the
    // unmarked worker's 10 enters neither the count of 2 nor the total.
    EXPECT_EQ(texto(linhasdocreditobancario({c, desmarcado})).toStdString(),
              esperado.section('\n', 2).toStdString());
}

TEST_F(BankCreditFormTest, ACounterTheDatabaseRefusesWritesNoFileAndAFileThatCannotBeWrittenMovesNoCounter) {
    Tfrelcre f;
    mostrar(f);
    f.leiaute->setCurrentIndex(25);
    ASSERT_TRUE(f.entrarnasgrades());
    QTemporaryDir pasta;
    f.perguntardatas = [] { return std::make_optional(std::make_pair(QDate(2026, 12, 21), QDate(2026, 12, 19))); };
    f.escolherpasta = [&] { return pasta.path(); };
    const QString caminho = pasta.path() + "/cnvdsk11.rem";

    db.exec("create exception e_teste_seq 'Contador recusado'");
    // Makes the database refuse any insert or update on seq, so the run fails exactly where the
    // counter is stored.
    db.exec("create trigger t_teste_seq for seq before insert or update as begin exception e_teste_seq; end");
    f.gerararquivo();
    ASSERT_FALSE(mensagens.shown().isEmpty());
    EXPECT_EQ(mensagens.shown().back().kind, "error");
    EXPECT_EQ(mensagens.shown().back().title, "urelcre");
    // Neither half may remain: no file that carries an unrecorded batch number, and no counter
    // row.
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(db.scalar("select count(*) from seq"), "0");

    // The file's folder gone: the counter stays where it was.
    db.exec("drop trigger t_teste_seq");
    // A folder that was never created inside the temporary one, so the file cannot be opened. The
    // trigger is gone by then, so a row in seq could be stored, and its absence shows that the
    // failed file kept the counter from moving.
    f.escolherpasta = [&] { return pasta.path() + "/sumiu"; };
    f.gerararquivo();
    EXPECT_TRUE(mensagens.texts().back().startsWith("Não Foi Possível Gravar o Arquivo"));
    EXPECT_EQ(db.scalar("select count(*) from seq"), "0");
}
