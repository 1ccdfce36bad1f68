/*
 * Tests the payroll's bank credit list, from the rows in the database to the printed page and the
 * text file. Each test starts from the same three workers at two banks. Some drive ListasDoCredito
 * directly: abrircentros fills centres, banks and workers, and linhasdocredito turns them into
 * lines that are compared as text. Others drive the form and the period dialog, with the form's
 * questions replaced by lambdas so that no window waits for an answer. Messages are read back from
 * mensagens, which is why some tests clear it before the step they check.
 */
#include "frame/fields/entry_fields.h"
#include "reports/payroll/directors_signature.h"
#include "reports/payroll/payments/bank_credit.h"
#include "reports/payroll/payments/bank_credit_form.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

// June 2025, monthly payroll: ANA (registration 0000) nets 1.234,56 and BRUNO 2.000,00 at BANCO DO BRASIL,
// branch CENTRO; CARLA 500,00 at ITAU. ANA is marked for the list, the others are not.
class BankCreditTest : public ProvisionTest {
protected:
    // The base fixture is set up before the rows go in. Nothing is opened here: a test calls
    // abrircentros itself, after the rows and the company, plan and month of listas are in place.
    void SetUp() override {
        ProvisionTest::SetUp();
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 1, 1, 'BANCO DO BRASIL', "
                "'1234', 'CENTRO')");
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 2, 341, 'ITAU', '9999', "
                "'SUL')");
        // The fourth argument is the bancod of the bank, not its bannum: CARLA's 2 leads to ITAU,
        // whose number is 341.
        pessoa(1, "ANA", "0000", 1, "S", "1234.56");
        pessoa(2, "BRUNO", "0102", 1, "N", "2000");
        pessoa(3, "CARLA", "0103", 2, "N", "500");
        listas.empresa = 1;
        listas.plano = 5;
        listas.mes = junho;
    }
    // Inserts what the list needs of a worker: the fun row with bank, account and mark, the dme
    // row of June 2025, and the net amount. The CPF is 123456789 plus the code in two digits, so
    // code 1 gives 12345678901, printed as 123.456.789-01. The month is fixed in the SQL, so
    // listas.mes must stay on June.
    void pessoa(int cod, const QString& nome, const QString& mat, int banco, const QString& marca, const QString& valor) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2024, 1, 1)).cpf(QString("123456789%1").arg(cod, 2, 10, QChar('0')))
            .set("funmat", mat)
            .set("funbco", banco)
            .set("funccc", 1)
            .set("funcrb", marca)
            .set("funafp", 1)
            .set("funcco", "111-1")
            .set("funcag", "12345")
            .set("functa", "1.001")
            .insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa) values (1, %1, '2025-06-01', "
                        "'%2', '2024-01-01', '1.001')")
                    .arg(cod)
                    .arg(nome));
        // The net is item 9005 of kind 1. valor goes in unquoted, so it must be a number as SQL
        // writes it, with a point: 1234.56, not 1.234,56.
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values "
                        "(1, %1, '2025-06-01', 1, 9005, %2, '1.001')")
                    .arg(cod)
                    .arg(valor));
    }
    // Built from tdm, which belongs to the base class and so exists before this member is
    // initialised.
    ListasDoCredito listas{tdm.zco};
};

TEST_F(BankCreditTest, OnlyMarkedWorkersPrintAndABankWithoutThemPrintsNothing) {
    listas.abrircentros();
    ASSERT_EQ(listas.centro.recordCount(), 1);
    ASSERT_EQ(listas.bancos.recordCount(), 2);
    EXPECT_EQ(listas.bancos.field("ban_nom").asString(), "BANCO DO BRASIL");
    // The worker list holds BRUNO too, though he is marked "N": the mark is applied when the lines
    // are made, not when the list is opened.
    ASSERT_EQ(listas.funcionarios.recordCount(), 2);
    EXPECT_EQ(textodaslinhas(linhasdocredito(listas, true, false, nullptr)).toStdString(),
              QString::fromUtf8("C BANCO: BANCO DO BRASIL   AG: CENTRO | GERAL\n"
                                "H FUNCIONÁRIO | CPF VALOR MATRÍCULA C/CORRENTE\n"
                                "D ANA | 123.456.789-01 1.234,56 1 111-1\n"
                                "T QTDE. FUNCIONÁRIOS 0001 | TOTAL 1.234,56\n"
                                "T QTDE. FUNCIONÁRIOS GERAL 0001 | TOTAL À PAGAR 1.234,56")
                  .toStdString());
    // By bank only the branch is a column of its own.
    listas.opcoes.agrupamento = 0;
    // Opened again so that the lists follow the new grouping before the lines are built.
    listas.abrircentros();
    const QString porbanco = textodaslinhas(linhasdocredito(listas, false, false, nullptr));
    EXPECT_TRUE(porbanco.contains("D ANA | 123.456.789-01 1.234,56 1 111-1 1234-5")) << porbanco.toStdString();
}

TEST_F(BankCreditTest, MarksToggleAndTheSelectedBankPrintsAlone) {
    listas.abrircentros();
    // Moving the bank row is enough to bring in that bank's workers; no list is reopened before
    // CARLA is read.
    listas.bancos.setRow(1); // ITAU
    ASSERT_EQ(listas.funcionarios.field("fun_nom").asString(), "CARLA");
    marcarcredito(tdm.zco, 1, {3}, "S");
    // marcarcredito writes to the database by company and worker code, so the list is read again
    // to show the new mark.
    listas.abrirfuncionarios();
    EXPECT_EQ(listas.funcionarios.field("fun_crb").asString(), "S");
    EXPECT_EQ(db.scalar("select funtat from fun where funcod=3"), "2");
    // The third argument limits the lines to the current bank. ANA is still marked but belongs to
    // the other bank, so the general total counts CARLA alone: 0001 and 500,00.
    const QString l = textodaslinhas(linhasdocredito(listas, true, true, nullptr));
    EXPECT_TRUE(l.startsWith("C BANCO: ITAU")) << l.toStdString();
    EXPECT_FALSE(l.contains("ANA"));
    EXPECT_TRUE(l.endsWith(QString::fromUtf8("T QTDE. FUNCIONÁRIOS GERAL 0001 | TOTAL À PAGAR 500,00"))) << l.toStdString();
    EXPECT_EQ(listas.bancos.row(), 1); // back on the bank that was current
}

TEST_F(BankCreditTest, TheListPrintsWithTheDirectorsSignatures) {
    listas.abrircentros();
    AssinaturaDiretoria a;
    a.assinante = {"JOAO", "", "", ""};
    a.funcaoassinante = {"DIRETOR", "", "", ""};
    a.dataassinatura = QDate(2025, 6, 30);
    auto layout = relacaodecredito(listas, false, &a, &tdm.zco);
    // Set before pdfPages draws the layout, since the month is looked for in the page text below.
    layout->mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(*layout);
    ASSERT_GE(paginas.size(), 1);
    const QString tudo = paginas.join('\n');
    for (const char* t : {"RELAÇÃO DE CRÉDITO BANCÁRIO - MENSAL", "BANCO: BANCO DO BRASIL", "ANA", "123.456.789-01",
                          "1.234,56", "TOTAL À PAGAR", "Data 30/06/2025", "JOAO", "DIRETOR", "JUNHO/2025"})
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t << "\n" << tudo.toStdString();
    EXPECT_FALSE(tudo.contains("BRUNO"));
}

TEST_F(BankCreditTest, TheFormWritesTheCpfAndAmountFile) {
    Tfrelcred form;
    form.show();
    QApplication::processEvents();
    atual().nomeempresa = "EMPRESA MODELO LTDA";
    QString proposta;
    // Stands in for the folder dialog: it records the folder the form proposes and answers with
    // the test's own folder, where the file is then expected.
    form.escolherpasta = [&](const QString& p) {
        proposta = p;
        return pasta.path();
    };
    form.gerararquivo();
    EXPECT_TRUE(proposta.endsWith("/arquivos/EMPRESA MODELO LTDA/062025")) << proposta.toStdString();
    const QString caminho = pasta.path() + "/IMPORTACAO.TXT";
    EXPECT_EQ(mensagens.texts().back(), "Arquivo " + caminho + " Salvo Com Sucesso");
    QFile f(caminho);
    // A line is the CPF digits followed by the amount in cents, without separators: 12345678901
    // and 1.234,56 give 12345678901123456, ended by CR LF.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only ANA, the worker the list prints: BRUNO and CARLA, marked "N", are paid otherwise.
    EXPECT_EQ(f.readAll(), QByteArray("12345678901123456\r\n"));
    // An establishment's name that would climb out of arquivos/ is one folder inside it.
    atual().nomeempresa = "../../ACME/FILIAL";
    form.gerararquivo();
    // The three slashes come out as underscores and no ".." is left, so the name adds a single
    // level under arquivos.
    EXPECT_TRUE(proposta.endsWith("/arquivos/_._ACME_FILIAL/062025")) << proposta.toStdString();
    EXPECT_TRUE(QDir(proposta).exists());
    // A folder that cannot take the file.
    form.escolherpasta = [&](const QString&) { return pasta.path() + "/nao/existe"; };
    form.gerararquivo();
    EXPECT_EQ(mensagens.texts().back(), QString::fromUtf8("Não Foi Possível Criar o Arquivo"));
    // An empty path is the answer of a cancelled choice: the export ends without a success or an
    // error message.
    form.escolherpasta = [&](const QString&) { return QString(); };
    mensagens.clear();
    form.gerararquivo();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    form.done(0);
}

TEST_F(BankCreditTest, LeavingTheCalculationOfTheModalFormAsksThePeriod) {
    // The menu opens the form modally: leaving "Cálculo" on "RESCISÃO" must still ask the period (the
    // termination file reads only the terminations of the period), but not when the field opens its own
    // list, nor while another window is in front of the form.
    Tfrelcred form;
    // Set before show, because Qt does not apply a change of modality to a window that is already
    // visible.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    QApplication::processEvents();
    int perguntas = 0;
    form.perguntar = [&](const QDate&, bool, QDate& i, QDate& f, QWidget*) {
        ++perguntas;
        i = QDate(2025, 6, 1);
        f = QDate(2025, 6, 30);
    };
    form.calculo->setCurrentIndex(4);
    auto sair = [&](Qt::FocusReason motivo) {
        // The event is built by hand and sent straight to the field, so the test decides the
        // reason for the focus change instead of depending on the window system.
        QFocusEvent saida(QEvent::FocusOut, motivo);
        QApplication::sendEvent(form.calculo, &saida);
    };
    sair(Qt::PopupFocusReason);
    EXPECT_EQ(perguntas, 0);
    sair(Qt::TabFocusReason);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(form.listas.iniciopesq, QDate(2025, 6, 1));
    EXPECT_EQ(form.periodo->text(), QString::fromUtf8("De 01/06 à 30/06"));
    {
        // The block ends the second dialog's life before the form's, so it no longer stands in
        // front for the check that follows.
        QDialog outra(&form);
        outra.setWindowModality(Qt::ApplicationModal);
        outra.show();
        QApplication::processEvents();
        sair(Qt::ActiveWindowFocusReason);
        EXPECT_EQ(perguntas, 1);
    }
    // Same Tab reason that asked the period above, but on entering the field: the type of the
    // event counts, not just its reason.
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_FALSE(saidadocalculo(&entrada, &form));
    form.done(0);
}

// Enter in the end takes the period unless a date does not read; an empty date takes its limit.
TEST_F(BankCreditTest, EnterTakesThePeriodTypedAndRefusesADateThatIsNoDate) {
    // With both fields empty the start becomes 01/06, the first day allowed, and the end becomes
    // 01/06 too, not 30/06, because its lower limit is the start. 31/06 and month 13 are dates
    // that do not exist, and the message names the field at fault.
    const struct {
        const char* inicio;
        const char* final_;
        QString recusa;
        QDate aceitoinicio, aceitofinal;
    } casos[] = {
        {"10/06/2025", "20/06/2025", {}, QDate(2025, 6, 10), QDate(2025, 6, 20)},
        {"", "", {}, QDate(2025, 6, 1), QDate(2025, 6, 1)},
        {"31/06/2025", "20/06/2025", QString::fromUtf8("Data Incorreta em Início"), {}, {}},
        {"10/06/2025", "10/13/2025", "Data Incorreta em Final", {}, {}},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        // A new dialog for each case, so that neither the result nor the dates of the case before
        // carry over.
        Tfperiodo d(QDate(2025, 6, 1), QDate(2025, 6, 30));
        d.inicio->setText(c.inicio);
        d.final_->setText(c.final_);
        QTest::keyClick(d.final_, Qt::Key_Return);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.inicio;
            EXPECT_EQ(d.inicio->date(), c.aceitoinicio) << c.inicio;
            EXPECT_EQ(d.final_->date(), c.aceitofinal) << c.inicio;
            EXPECT_TRUE(mensagens.texts().isEmpty());
        } else {
            EXPECT_NE(d.result(), QDialog::Accepted) << c.inicio;
            EXPECT_EQ(mensagens.texts(), QStringList{c.recusa});
        }
    }
}

TEST_F(BankCreditTest, ThePeriodStaysInsideTheMonthAndEscKeepsIt) {
    Tfperiodo d(QDate(2025, 6, 1), QDate(2025, 6, 30));
    EXPECT_EQ(d.Label3->text(), QString::fromUtf8("Informe Data da Saída. Dentro da Competência"));
    // setDate alone corrects nothing; the limits are applied by the exit handlers, called here
    // directly. 20/05 is before the month and rises to 01/06.
    d.inicio->setDate(QDate(2025, 5, 20));
    d.inicioSaida();
    EXPECT_EQ(d.inicio->date(), QDate(2025, 6, 1));
    d.inicio->setDate(QDate(2025, 6, 15));
    d.final_->setDate(QDate(2025, 6, 10));
    // A start of 15/06 after an end of 10/06 pushes the end forward to 15/06, so the period is
    // never left reversed.
    d.inicioSaida();
    EXPECT_EQ(d.final_->date(), QDate(2025, 6, 15));
    d.final_->setDate(QDate(2025, 7, 3));
    d.finalSaida();
    EXPECT_EQ(d.final_->date(), QDate(2025, 6, 30));
    EXPECT_EQ(textodoperiodo(QDate(2025, 6, 15), QDate(2025, 6, 30)), QString::fromUtf8("De 15/06 à 30/06"));
    // Enter takes the dates; Esc keeps the period asked for before.
    QDate i = QDate(2025, 6, 3), f = QDate(2025, 6, 4);
    // i and f are both input and output: they are overwritten on Accepted and left as they were
    // otherwise.
    aplicarperiodo(d, QDialog::Rejected, i, f);
    EXPECT_EQ(i, QDate(2025, 6, 3));
    EXPECT_EQ(f, QDate(2025, 6, 4));
    aplicarperiodo(d, QDialog::Accepted, i, f);
    EXPECT_EQ(i, QDate(2025, 6, 15));
    EXPECT_EQ(f, QDate(2025, 6, 30));

    Tfrelcred form;
    form.show();
    QApplication::processEvents();
    form.perguntar = [](const QDate&, bool ferias, QDate& i, QDate& f, QWidget*) {
        EXPECT_TRUE(ferias);
        i = QDate(2025, 6, 2);
        f = QDate(2025, 6, 20);
    };
    // Index 5 is the vacation calculation, for which the question receives ferias as true; the
    // dates it returns go to listas and to the label.
    form.calculo->setCurrentIndex(5);
    form.calculoSaida();
    EXPECT_EQ(form.listas.iniciopesq, QDate(2025, 6, 2));
    EXPECT_EQ(form.periodo->text(), QString::fromUtf8("De 02/06 à 20/06"));
    form.calculo->setCurrentIndex(0);
    form.calculoSaida();
    EXPECT_FALSE(form.periodo->isVisibleTo(&form));
    // Interns have no kind after the fortnightly advance.
    form.selecao->setCurrentIndex(6);
    form.calculo->setCurrentIndex(2);
    EXPECT_FALSE(form.entrarnasgrades());
    EXPECT_EQ(mensagens.texts().back(), QString::fromUtf8("Cálculo Inexistente Para Estagiários"));
    // Kinds of worker without other calculations are fixed to the monthly one.
    form.selecao->setCurrentIndex(1);
    // Choosing this kind of worker also moves the calculation from 2, left by the step above, back
    // to 0.
    EXPECT_FALSE(form.calculo->isEnabled());
    EXPECT_EQ(form.calculo->currentIndex(), 0);
    form.done(0);
}
