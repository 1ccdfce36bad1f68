/*
 * Tests the registry of the single responsible from its checks to the database.
 * verificarresponsavel() is tried on plain data first; the form tests then run against a temporary
 * database that SetUp() opens through dm, with the answers to the message boxes queued before each
 * save. A save asks twice: whether to store the responsible in table rsp, then whether to copy the
 * data to the establishments in emp. The two steps are separate, so a copy that fails leaves the
 * saved responsible in place.
 */
#include "files/statutory/responsible_form.h"

#include "frame/app/main_data_module.h"
#include "frame/fields/entry_fields.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The exact texts of the two questions, in the order in which a save asks them.
const QString confirmaResponsavel = "Confirma Atualizar os Dados do Responsável?";
const QString atualizaEmpresas = "Deseja Atualizar o Cadastro de Todas as Empresas Com os Dados Cadastrados?";
const QString dataInvalida = "Data de Nascimento do Responsável Inválida ou Não Informada";

// Data that pass all the checks, so that a case which spoils one field gets the refusal of that
// field alone. The kind is 0 for CNPJ, 1 for CEI and 2 for CPF, and decides how emprcp is checked.
DadosResponsavel completo() {
    DadosResponsavel d;
    d.empras = "CONTABIL EXEMPLO LTDA";
    d.empndr = QDate(1970, 3, 15);
    d.emptip = 0;
    d.emprcp = "12.345.678/0001-95";
    d.empcmr = "4106902";
    return d;
}

TEST(VerificarResponsavelTest, ChecksInOrderAndTheBirthDateAlways) {
    struct Caso {
        const char* nome;
        std::function<void(DadosResponsavel&)> mudar;
        // The birth date as typed, passed apart from the QDate because an impossible date such as
        // 31/02/1970 leaves no valid QDate behind.
        QString data;
        QStringList mensagens;
    };
    // The checks do not stop at the first failure: without name and date both messages come, the
    // date last. A registration of blanks counts as missing, and a valid CPF is refused while the
    // kind says CNPJ. The date 30/12/1899 exists in the calendar but stands for an empty one, so
    // it is refused too.
    const Caso casos[] = {
        {"completo com cnpj", [](DadosResponsavel&) {}, "15/03/1970", {}},
        {"cpf com pontuacao",
         [](DadosResponsavel& d) { d.emptip = 2, d.emprcp = "123.456.789-09"; },
         "15/03/1970",
         {}},
        {"sem nome nem data",
         [](DadosResponsavel& d) { d.empras = "", d.empndr = {}; },
         "  /  /    ",
         {"Nome ou Razão Social do Responsável é Obrigatório", dataInvalida}},
        {"sem registro",
         [](DadosResponsavel& d) { d.emprcp = " "; },
         "15/03/1970",
         {"Cnpj ou Cei ou Cpf do Responsável é Obrigatório"}},
        {"cnpj errado",
         [](DadosResponsavel& d) { d.emprcp = "12.345.678/0001-96"; },
         "15/03/1970",
         {"Cnpj ou Cpf Incorreto"}},
        {"cpf como cnpj",
         [](DadosResponsavel& d) { d.emprcp = "12345678909"; },
         "15/03/1970",
         {"Cnpj ou Cpf Incorreto"}},
        {"cpf errado",
         [](DadosResponsavel& d) { d.emptip = 2, d.emprcp = "12345678900"; },
         "15/03/1970",
         {"Cnpj ou Cpf Incorreto"}},
        {"cei errado",
         [](DadosResponsavel& d) { d.emptip = 1, d.emprcp = "123456789012"; },
         "15/03/1970",
         {"Cei Incorreto"}},
        {"sem municipio",
         [](DadosResponsavel& d) { d.empcmr = ""; },
         "15/03/1970",
         {"Código de Municipio no Ibge é Obrigatório"}},
        {"data vazia do banco",
         [](DadosResponsavel& d) { d.empndr = QDate(1899, 12, 30); },
         "30/12/1899",
         {dataInvalida}},
        {"data impossivel", [](DadosResponsavel& d) { d.empndr = {}; }, "31/02/1970", {dataInvalida}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosResponsavel d = completo();
        c.mudar(d);
        QStringList mensagens;
        for (const Refusal& f : verificarresponsavel(d, c.data))
            mensagens << f.message;
        // Compares the whole list, so an additional message or another order also fails.
        EXPECT_EQ(mensagens, c.mensagens);
    }
}

struct ResponsavelTest : ::testing::Test {
    // Declared before tdm and therefore destroyed after it: the database outlives the connection
    // opened on it.
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;

    void SetUp() override {
        Employer(1).name("ALFA").insert(db);
        Employer(2).name("BETA").insert(db);
        // Two companies with establishments of different kinds, 0 and 1, so that a copy that
        // touched the kind would be noticed.
        Establishment(1, 10).name("ALFA MATRIZ").kind(0).insert(db);
        Establishment(2, 20).name("BETA OBRA").kind(1).insert(db);
        db.exec("delete from cmu"); // a list of one municipality, not the IBGE list the template holds
        db.exec("insert into cmu (cmucod, cmunom, cmuest) values (4106902, 'CURITIBA', 'PR')");
        // Set before any form is built, since the forms reach the database through it. TearDown()
        // clears it because tdm ends with the fixture.
        dm = &tdm;
        dm->zco.open(db.settings());
    }
    void TearDown() override { dm = nullptr; }

    // For the tests that look at focus or visibility: Qt reports a focus widget just for the
    // active window. The ASSERT leaves this helper, not the calling test, which goes on after a
    // failure.
    void mostrar(Tfcadresp& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Fills a CPF, kind 2, which differs from the kinds of both establishments. The municipality's
    // name has 32 characters, more than the 20 that get stored.
    void preencher(Tfcadresp& f, const QString& nome = "CONTABIL EXEMPLO LTDA") {
        f.empras->setText(nome);
        f.empndr->setText("15/03/1970");
        f.emptip->setCurrentIndex(2);
        f.emprcp->setText("12345678909");
        f.empcmr->setText("4106902");
        f.empcre->setText("MUNICIPIO DE NOME MUITO COMPRIDO");
        f.empufr->setText("PR");
        f.empnre->setText("123");
    }
    // `colunas` goes into the statement as it is, so it may be an expression joining several
    // columns. The responsible is the row with codigo 0.
    QString rsp(const QString& colunas) const {
        return db.scalar("select " + colunas + " from rsp where codigo = 0");
    }
    // Every change of the schema, by any connection, advances it.
    QString esquema() const { return db.scalar("select gen_id(gen_esquema, 0) from rdb$database"); }
};

TEST_F(ResponsavelTest, FirstSaveInsertsTheRowLaterSavesUpdateIt) {
    {
        // In a block of its own, so this form is gone before the next one is built; what the
        // second shows must come from the table.
        Tfcadresp f;
        EXPECT_EQ(f.windowTitle(), "  RESPONSÁVEL ÚNICO");
        EXPECT_EQ(f.emptip->currentText(), "CNPJ");
        preencher(f);
        // Answers are used in the order they are queued: yes to saving, no to the copy.
        msgs.answerYes();
        msgs.answerNo();
        f.gravarClick();
        EXPECT_EQ(msgs.texts("question"), QStringList({confirmaResponsavel, atualizaEmpresas}));
        EXPECT_EQ(f.result(), 0) << "No to the copy keeps the registry open";
    }
    EXPECT_EQ(db.scalar("select count(*) from rsp"), "1");
    // Joined with || a null column would make the whole result null, so this also shows that none
    // of the five was left empty.
    EXPECT_EQ(rsp("empras || '|' || emptip || '|' || emprcp || '|' || empnre || '|' || empndr"),
              "CONTABIL EXEMPLO LTDA|2|12345678909|123|1970-03-15");
    // Cut to 20 characters instead of refused.
    EXPECT_EQ(rsp("empcre"), "MUNICIPIO DE NOME MU");
    EXPECT_EQ(db.scalar("select count(*) from emp where empras is not null"), "0");

    Tfcadresp f;
    EXPECT_EQ(f.empras->text(), "CONTABIL EXEMPLO LTDA");
    EXPECT_EQ(f.emptip->currentText(), "CPF");
    EXPECT_EQ(f.empndr->text(), "15/03/1970");
    f.empras->setText("OUTRO NOME");
    msgs.answerYes();
    msgs.answerNo();
    f.gravarClick();
    // Still one row: the second save found the first one's row and changed it.
    EXPECT_EQ(db.scalar("select count(*) from rsp"), "1");
    EXPECT_EQ(rsp("empras"), "OUTRO NOME");
}

TEST_F(ResponsavelTest, CopyChangesEveryEstablishmentButNotItsKindAndCloses) {
    // Taken before the form exists, to compare after the copy.
    const QString antes = esquema();
    Tfcadresp f;
    preencher(f);
    msgs.answerYes();
    msgs.answerYes();
    f.gravarClick();
    // Checked first, so that a database error is printed here and not hidden behind the count that
    // would fail next.
    EXPECT_TRUE(msgs.texts("error").isEmpty()) << msgs.texts("error").join("\n").toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select count(*) from emp where empras = 'CONTABIL EXEMPLO LTDA' and "
                        "emprcp = '12345678909' and empcre = 'MUNICIPIO DE NOME MU' and empnre = 123 and "
                        "empndr = '1970-03-15' and empcmr = '4106902'"),
              "2");
    // The form held kind 2, yet each establishment keeps its own. The inner query sorts by company
    // so that the list has a fixed order.
    EXPECT_EQ(db.scalar("select list(emptip, ',') from (select emptip from emp order by empcod)"), "0,1");
    EXPECT_EQ(esquema(), antes) << "the copy changes no trigger or other part of the schema";
    EXPECT_FALSE(dm->zco.inTransaction());
}

TEST_F(ResponsavelTest, AFailedCopyIsRolledBackWholeAndTheFormStaysOpen) {
    // Lets the copy fail and not the save: the constraint is on emp alone. It accepts null because
    // the rows already there have no responsible yet.
    db.exec("alter table emp add constraint ck_emp_teste check (empras is null or empras <> 'RECUSADO')");
    Tfcadresp f;
    mostrar(f);
    preencher(f, "RECUSADO");
    msgs.answerYes();
    msgs.answerYes();
    f.gravarClick();
    ASSERT_EQ(msgs.texts("error").size(), 1);
    // The name of the constraint in the text shows that the error is the one provoked here and not
    // some other. The case is ignored because the database may store the name in capitals.
    EXPECT_TRUE(msgs.texts("error")[0].contains("CK_EMP_TESTE", Qt::CaseInsensitive));
    EXPECT_EQ(msgs.shown().last().title, "ucadresp");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.empras);
    EXPECT_EQ(rsp("empras"), "RECUSADO") << "the responsible was saved before the copy";
    // Neither establishment keeps any part of the copy.
    EXPECT_EQ(db.scalar("select count(*) from emp where empras is not null"), "0");
    EXPECT_FALSE(dm->zco.inTransaction());
}

TEST_F(ResponsavelTest, FailedChecksSaveNothingAndTheFocusEndsInTheBirthDate) {
    Tfcadresp f;
    mostrar(f);
    preencher(f);
    f.empras->clear();
    // Clears the last field checked as well as the first; the focus has to end in the later one,
    // the birth date.
    f.empndr->clear();
    f.gravarClick();
    EXPECT_EQ(msgs.texts("information"),
              QStringList({"Nome ou Razão Social do Responsável é Obrigatório", dataInvalida}));
    // With a check failed there is no question at all, so no answer is queued here.
    EXPECT_TRUE(msgs.texts("question").isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.empndr);
    EXPECT_EQ(db.scalar("select count(*) from rsp"), "0");
}

TEST_F(ResponsavelTest, WrongCeiIsRefusedWithTheFocusInTheRegistration) {
    Tfcadresp f;
    mostrar(f);
    preencher(f);
    // The same form as before except for the kind: with 1 the number is checked as a CEI, and
    // these twelve digits are not a valid one.
    f.emptip->setCurrentIndex(1);
    f.emprcp->setText("123456789012");
    f.gravarClick();
    EXPECT_EQ(msgs.texts("information"), QStringList({"Cei Incorreto"}));
    EXPECT_EQ(QApplication::focusWidget(), f.emprcp);
    EXPECT_EQ(db.scalar("select count(*) from rsp"), "0");
}

TEST_F(ResponsavelTest, EscGoesToTheNameFirstAndThenCloses) {
    Tfcadresp f;
    mostrar(f);
    // Starts away from the name, since Esc pressed in the name field closes the form at once.
    f.empcer->setFocus();
    QTest::keyClick(f.empcer, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.empras);
    QTest::keyClick(f.empras, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ResponsavelTest, TheMunicipalityPickerFillsCodeNameAndState) {
    Tfcadresp f;
    f.empcmr->setText("9999999");
    f.empcre->setText("ANTIGO");
    // Has to exist before the search is called: the dialog is modal and blocks the test, so the
    // keys must come from the driver. The target is asked for again at the second Return, as the
    // first may have moved the focus. SetUp() left one municipality, so there is nothing to
    // select.
    ModalDriver escolhe([](QWidget* dialog) {
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
    });
    f.pesquisarmunicipio();
    // Without this check, a search that opened no dialog would be harder to tell from one that
    // returned nothing.
    EXPECT_TRUE(escolhe.acted());
    EXPECT_EQ(f.empcmr->text(), "4106902");
    EXPECT_EQ(f.empcre->text(), "CURITIBA");
    EXPECT_EQ(f.empufr->text(), "PR");

    ModalDriver cancela([](QWidget* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Escape); });
    f.pesquisarmunicipio();
    // Leaving the picker with Esc empties the three fields instead of keeping CURITIBA. Their
    // joined text is empty just when each of them is.
    EXPECT_EQ(f.empcmr->text() + f.empcre->text() + f.empufr->text(), "");
}

TEST_F(ResponsavelTest, F4Saves) {
    Tfcadresp f;
    mostrar(f);
    preencher(f);
    msgs.answerYes();
    msgs.answerNo();
    // Sent to an ordinary entry field, not to the save button, to show that the key works while
    // the user is typing.
    QTest::keyClick(f.empcer, Qt::Key_F4);
    EXPECT_EQ(db.scalar("select count(*) from rsp"), "1");
}

} // namespace
