// The accounts-payable list (TOTEM), the Caruana cardholders and the transport card selection, on a real
// database with the statements the forms send.
#include "files/benefits/payables_and_caruana.h"
#include "files/benefits/payables_and_caruana_forms.h"
#include "files/benefits/transport_card_forms.h"
#include "files/benefits/transport_cards.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture for the payables, Caruana and transport card tests. Each test gets its own temporary
// database and a Tdm connected to it, and the globals the forms read (dm and the current values)
// are pointed at company 1, December 2026. Tests insert workers and net pay through the helpers,
// then either run the list SQL directly or drive a form by focus changes and click handlers.
// ScriptedMessages supplies the answers to questions and records the texts shown.
class CardListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current values are global, so they are cleared before filling as well as in
        // TearDown; no test then depends on what ran before it.
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = dezembro;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        // Plan 5 with three levels has to agree with the costCentres(5) of the establishment below
        // and with the pcc rows that TransportCardsTest inserts.
        v.planocentro = 5;
        v.niveiscentro = 3;
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
    }
    void TearDown() override {
        // The connection ends its transaction and closes here, while the temporary database still
        // exists.
        tdm.zco.rollback();
        tdm.zco.close();
        // dm points at a member of this fixture, so it must not outlive the test.
        dm = nullptr;
        limparValoresAtuais();
    }
    // Inserts a worker of company 1. tfu goes in as the kind and con as funcon, the two values the
    // selections are tried with. extra is a list of column names and valores the matching SQL
    // literals in the same order, so text values carry their own quotes. The registration is the
    // code padded to four digits: 1 becomes "0001".
    void pessoa(int cod, const QString& nome, int tfu, int con, const QString& extra = {}, const QString& valores = {}) {
        Worker w(1, cod);
        w.employer(1).name(nome).admitted(QDate(2024, 1, 1)).kind(tfu).set("funcon", con)
            .set("funmat", QString::number(cod).rightJustified(4, u'0'));
        if (!extra.isEmpty()) w.literals(extra, valores);
        w.insert(db);
    }
    // Reads one column of every row in list order. It leaves the dataset past its last row, so a
    // caller that reads fields afterwards must position it again with first() or setRow().
    QStringList nomes(Dataset& q, const QString& coluna = "funnom") {
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field(coluna).asString();
        return r;
    }
    // Stores a net pay (item 9005) for calculation kind esp. The month is fixed to the same first
    // day as dezembro, and valor goes into the SQL as written, so it needs a decimal point:
    // "1234.5", not "1234,5".
    void liquido(int cod, int esp, const char* valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, '2026-12-01', "
                        "%2, 9005, %3)")
                    .arg(cod)
                    .arg(esp)
                    .arg(valor));
    }
    const QDate dezembro{2026, 12, 1};
    // Declared before tdm so that it is destroyed after it: members are torn down in reverse order
    // and the connection goes before its database.
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};

TEST_F(CardListsTest, TotemListsThePositiveNetPayOfTheChosenCalculationAndSelection) {
    pessoa(1, "ANA", 0, 0);
    pessoa(2, "BRUNO", 0, 81);
    pessoa(3, "CARLA", 7, 82);
    pessoa(4, "DAVI", 8, 83);
    pessoa(5, "ELIS", 0, 0);
    // Stops at 4 on purpose, because ELIS gets her own row of zero below.
    for (int c = 1; c <= 4; ++c)
        liquido(c, 1, "1000");
    liquido(5, 1, "0"); // a net pay of 0 is not listed
    // A second calculation for ANA alone, which shows that the lists do not mix kinds: 1000 under
    // kind 1 and 400 under kind 2.
    liquido(1, 2, "400");
    // Runs the query as the form would, with a new dataset for each call. The calculation is an
    // option index that calculodototem turns into the stored kind: 0 gives 1, 1 gives 2, 2 gives 5
    // and 3 gives 6.
    const auto lista = [&](int selecao, int calculo) {
        Dataset q(tdm.zco);
        q.setSql(sqltotem(selecao));
        q.setParam("emp", 1);
        q.setParam("mac", dezembro);
        q.setParam("esp", calculodototem(calculo));
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("funnom").asString() + " " + q.field("calval").asMoney().format(",0.00");
        return r;
    };
    EXPECT_EQ(lista(0, 0), (QStringList{"ANA 1.000,00", "BRUNO 1.000,00", "CARLA 1.000,00", "DAVI 1.000,00"}));
    EXPECT_EQ(lista(1, 0), (QStringList{"ANA 1.000,00"})) << "SOMENTE FUNCIONÁRIOS ATIVOS leaves out 81 and 82";
    EXPECT_EQ(lista(2, 0), (QStringList{"DAVI 1.000,00"})) << "FUNCIONÁRIOS EM DESLIGAMENTO: 83 only";
    EXPECT_EQ(lista(0, 1), (QStringList{"ANA 400,00"})) << "QUINZENAL: kind 2's 9005";
    EXPECT_EQ(calculodototem(2), 5);
    EXPECT_EQ(calculodototem(3), 6);
}

TEST_F(CardListsTest, TotemFormReadsTheListOnEnteringItAndWritesItsFile) {
    pessoa(1, "ANA", 0, 0, "funcpf, funnbc, funcag, funcco", "'52998224725', '001', '1234', '5678-9'");
    liquido(1, 1, "1234.5");
    Tftotem f;
    QTemporaryDir pasta;
    // Replaces the folder question, so the file lands in a temporary directory that is removed
    // with the test.
    f.escolherpasta = [&](const QString&) { return pasta.path(); };
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "    INTEGRAÇÃO CONTAS A PAGAR (TOTEM)");
    // Focus entering the grid is what loads the list. The events must be processed before the
    // dataset is checked.
    f.grade->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.lista.isOpen());
    ASSERT_EQ(f.lista.recordCount(), 1);
    f.opcoes.setValue("dataemissao", "20/12/2026");
    f.gerararquivoClick();
    // The name carries the month and year of the current competence, 12 and 2026.
    QFile a(pasta.filePath("TOTEM_122026.TXT"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << mensagens.texts().join("|").toStdString();
    // The empty field between CPF and bank is the identity document, which the worker was inserted
    // without. The stored 1234.5 is written with a comma and two decimals, and lines end in CR LF.
    EXPECT_EQ(a.readAll(), QByteArray("DATA EMISSAO;DIGITO;NOME;CPF;IDENTIDADE;BANCO;AGENCIA;CONTA;VALOR\r\n"
                                      "20/12/2026;0;ANA;52998224725;;001;1234;5678-9;1234,50\r\n"));
}

TEST_F(CardListsTest, CaruanaSelectionsLeavesAndConversions) {
    const QString pai = "JOAQUIM DA SILVA PEREIRA DE ALBUQUERQUE "; // 40 characters
    pessoa(1, "ANA", 0, 1, "funciv, funnac, frepai, funest, funoem", "7, 10, '" + pai + "', 15, 25");
    pessoa(2, "BRUNO", 0, 0, "funciv, funnac", "12, 20");
    pessoa(3, "CARLA", 0, 99, "funciv", "5");
    // ANA: a leave from November returning on 10/12/2026, condition still 1.
    db.exec("insert into faf (funemp, funcod, funafa, afaseq, funret, ativo) values (1, 1, '2026-11-15', 1, '2026-12-10', 1)");
    // Fills the caller's dataset instead of returning names, because cartaocaruana converts the
    // row that dataset is standing on. ini and fin bound the month: ANA's return on 10/12 falls
    // inside it, her leave's start on 15/11 does not.
    const auto lista = [&](int selecao, Dataset& q) {
        q.setSql(sqlcaruana(selecao));
        q.setParam("emp", 1);
        q.setParam("ini", dezembro);
        q.setParam("fin", QDate(2026, 12, 31));
        q.open();
    };
    Dataset q(tdm.zco);
    lista(3, q);
    ASSERT_EQ(nomes(q), (QStringList{"ANA"})) << "selection 3: returning in the month";
    q.first();
    CartaoCaruana c = cartaocaruana(q);
    EXPECT_EQ(c.DIAAFA, "15112026");
    EXPECT_EQ(c.DIARET, "10122026");
    EXPECT_EQ(c.FUNCIV, "08") << "funciv 7";
    EXPECT_EQ(c.FUNNAC, "01") << "funnac 10";
    // The father's name is cut at 30 characters, here in the middle of the last surname: "...
    // PEREIRA DE AL".
    EXPECT_EQ(c.FREPAI, pai.left(30));
    EXPECT_EQ(c.FREPAI.size(), 30);
    EXPECT_EQ(c.FUNEST, "PB") << "index 15";
    EXPECT_EQ(c.RESAFA, "") << "no leaving date";
    lista(2, q);
    EXPECT_TRUE(q.isEmpty()) << "selection 2: his leave did not start in the month";
    lista(0, q);
    ASSERT_EQ(nomes(q), (QStringList{"ANA", "BRUNO"}));
    // nomes left the dataset at its end, so the row is chosen explicitly before each conversion.
    q.setRow(0);
    EXPECT_EQ(cartaocaruana(q).DIAAFA, "15112026") << "filled in whichever selection lists him";
    q.setRow(1);
    EXPECT_EQ(cartaocaruana(q).FUNCIV, "01") << "funciv 12";
    EXPECT_EQ(cartaocaruana(q).FUNNAC, "02") << "funnac 20";
    lista(5, q);
    EXPECT_EQ(nomes(q), (QStringList{"CARLA"}));
    // In these cases the code is the index plus one with two digits: 5 gives "06", 8 gives "09".
    // The index 12 tried above does not follow this and gives "01".
    EXPECT_EQ(estadocivilcaruana(5), "06");
    EXPECT_EQ(estadocivilcaruana(0), "01");
    EXPECT_EQ(estadocivilcaruana(8), "09");
}

TEST_F(CardListsTest, CaruanaMarksLiveInMemoryAndANewSelectionMarksEveryWorker) {
    pessoa(1, "ANA", 0, 0);
    pessoa(2, "BRUNO", 0, 0);
    Tfcaruama f;
    QTemporaryDir pasta;
    f.escolherpasta = [&](const QString&) { return pasta.path(); };
    f.show();
    QApplication::processEvents();
    ASSERT_TRUE(f.lista.isOpen());
    EXPECT_EQ(f.lista.field("opcao").displayText(), "SIM");
    // Turns over the mark of the current row only: ANA becomes NÃO while BRUNO stays marked, which
    // is why the file below holds one worker.
    f.inverterClick();
    EXPECT_EQ(f.lista.field("opcao").displayText(), "NÃO");
    f.gerararquivoClick();
    QFile a(pasta.filePath("CARUANA_122026.TXT"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = a.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 3) << "the title, BRUNO and the end";
    // The file uses one byte per character: Ã is the single byte C3, where UTF-8 would need two.
    // The CNPJ comes from the establishment inserted in SetUp.
    EXPECT_TRUE(linhas[1].startsWith("INCLUS\xC3O;11444777000161;")) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].contains(";BRUNO;"));
    // Entering the options empties the list; the grid loads it again with every worker marked.
    f.opcoes.widget("opcaoselecionada")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.lista.isOpen());
    f.grade->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.lista.isOpen());
    // ANA's NÃO was never stored, so loading the list again brings her back as SIM.
    EXPECT_EQ(f.lista.field("opcao").displayText(), "SIM");
}

// Plan 5 of three levels: 01 (level 1), 01.1 and 01.2 (level 2), 01.1.1 (level 3).
class TransportCardsTest : public CardListsTest {
protected:
    // The base SetUp must run first, since it opens the connection and sets plan 5 with its three
    // levels. ANA and BRUNO share the level 3 account; CARLA sits on a level 2 account without
    // vouchers.
    void SetUp() override {
        CardListsTest::SetUp();
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '01', 'GERAL', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '01.1', 'FABRICA', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 3, '01.2', 'LOJA', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 4, '01.1.1', 'MONTAGEM', 3)");
        const QString c = "funvat, funqvt, functa, funsic";
        pessoa(1, "ANA", 0, 0, c, "1, 2, '01.1.1', '998877'");
        pessoa(2, "BRUNO", 0, 0, c, "1, 2, '01.1.1', ''"); // no card
        pessoa(3, "CARLA", 0, 0, c, "0, 2, '01.2', ''");   // no vouchers: LOJA is not listed
        // Only ANA has a voucher control row. Its total is 0, so the 154,00 expected below has to
        // be calculated from the quantity.
        db.exec("insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrqtd, vtruni, vtrtot) values "
                "(1, 1, '2026-12-01', 1, 1, 40, 3.85, 0)");
    }
};

TEST_F(TransportCardsTest, UrbsListsTheDeepestLevelInvertsToOneAndBackAndChangesQuantities) {
    Tfcadurbs f;
    f.show();
    QApplication::processEvents();
    f.opcoes.setValue("unitario", "3,85");
    f.gradecentros->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.centros.isOpen());
    EXPECT_EQ(nomes(f.centros, "pccnom"), (QStringList{"MONTAGEM"})) << "level 3";
    // Back from the end where nomes left it, so that the workers read next are those of MONTAGEM.
    f.centros.first();
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    f.funcionarios.first();
    EXPECT_EQ(f.funcionarios.field("fun_nom").asString(), "ANA");
    EXPECT_EQ(f.funcionarios.field("total").displayText(), "040");
    EXPECT_EQ(f.funcionarios.field("valor").displayText(), "154,00") << "40 x 3,85";
    EXPECT_EQ(f.funcionarios.field("simounao").displayText(), "SIM");
    f.funcionarios.next();
    EXPECT_EQ(f.funcionarios.field("simounao").displayText(), "NÃO") << "BRUNO has no card";

    f.funcionarios.first();
    // The answer is queued before the click, because the handler asks its question while it runs.
    // A refused text must leave both the quantity and the changed flag as they were.
    mensagens.answerText("12a");
    f.trocarquantidadeClick();
    EXPECT_TRUE(mensagens.saw("A Quantidade Informada é Inválida"));
    EXPECT_EQ(f.funcionarios.field("total").displayText(), "040");
    EXPECT_FALSE(f.alteroudados);
    mensagens.answerText("44");
    // The unit price changes together with the quantity, so 198,00 proves that the price typed in
    // the options is used: 44 x 4,50, where 3,85 would give 169,40.
    f.opcoes.setValue("unitario", "4,50");
    f.trocarquantidadeClick();
    EXPECT_EQ(f.funcionarios.field("valor").displayText(), "198,00");
    EXPECT_TRUE(f.alteroudados);

    // F9 takes the quantity of the voucher control again.
    f.importarquantidadeClick();
    EXPECT_EQ(f.funcionarios.field("total").displayText(), "040");
    // Only the quantity comes back from the voucher control; its stored unit price of 3.85 does
    // not replace the typed one.
    EXPECT_EQ(f.funcionarios.field("valor").displayText(), "180,00") << "40 x 4,50";

    // The main menu follows the list that has the focus.
    ASSERT_EQ(f.menuprincipal.size(), 9);
    f.gradefuncionarios->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.menuprincipal[0]->isEnabled());
    EXPECT_FALSE(f.menuprincipal[5]->isEnabled());
    f.gradecentros->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.menuprincipal[0]->isEnabled());
    EXPECT_TRUE(f.menuprincipal[5]->isEnabled());
    EXPECT_EQ(f.menuprincipal[5]->text().toStdString(), "INVERTER PARA CENTRO DE CUSTOS ÚNICO");

    // Switches the filter from the deepest level (3) to level 1, where the single centre GERAL
    // gathers the workers of 01.1.1. The menu entry and the button must both name the opposite
    // view.
    f.inverterClick();
    EXPECT_EQ(f.centrofiltrado, 1);
    EXPECT_EQ(f.menuprincipal[5]->text().toStdString(), "INVERTER PARA TODOS OS C. DE CUSTOS");
    EXPECT_EQ(f.inverter->text().toStdString(), "INVERTER PARA TODOS OS C. DE CUSTOS");
    EXPECT_EQ(nomes(f.centros, "pccnom"), (QStringList{"GERAL"}));
    EXPECT_FALSE(f.alteroudados) << "loaded again";
    f.centros.first();
    f.funcionarios.first();
    EXPECT_EQ(f.funcionarios.field("total").displayText(), "040") << "changed quantities are lost";
    f.inverterClick();
    EXPECT_EQ(f.centrofiltrado, 3);
    EXPECT_EQ(f.inverter->text().toStdString(), "INVERTER PARA CENTRO DE CUSTOS ÚNICO");
    EXPECT_EQ(nomes(f.centros, "pccnom"), (QStringList{"MONTAGEM"}));
}

TEST_F(TransportCardsTest, MetrocardRefusesAValueThatIsNoNumberAndEscAsksAfterAChange) {
    Tfcadvtm f;
    f.show();
    QApplication::processEvents();
    f.gradecentros->setFocus();
    QApplication::processEvents();
    f.centros.first();
    f.funcionarios.first();
    mensagens.answerText("x");
    f.trocarquantidadeClick();
    EXPECT_TRUE(mensagens.saw("O Valor Informado é Inválido"));
    EXPECT_FALSE(f.alteroudados);
    f.marcacao("NÃO", true);
    EXPECT_TRUE(f.alteroudados);
    EXPECT_EQ(f.funcionarios.field("simounao").displayText(), "NÃO");
    // Esc back to "Opção" (which empties the lists), then the question.
    f.opcoes.widget("opcao")->setFocus();
    QApplication::processEvents();
    // Set by hand, so that the question is due whatever the focus change did to the flag.
    f.alteroudados = true;
    mensagens.answerNo();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the message and the still open form can be
    // checked at once. The answer No had to be queued beforehand.
    QApplication::sendEvent(f.opcoes.widget("opcao"), &esc);
    EXPECT_TRUE(mensagens.saw("As Alterações Efetuadas Serão Desfeitas\n\nConfirma Sair do Módulo? "))
        << mensagens.texts().join("|").toStdString();
    EXPECT_TRUE(f.isVisible());
}

TEST_F(CardListsTest, TypedQuantitiesAndValues) {
    // An empty result has two meanings, and ruim tells them apart: true for text that is no
    // number, false for an empty answer. The functions write it both ways, so one variable can
    // serve successive calls.
    bool ruim = false;
    EXPECT_EQ(quantidadedigitada("40", ruim), 40);
    EXPECT_FALSE(ruim);
    EXPECT_EQ(quantidadedigitada("12a", ruim), std::nullopt);
    EXPECT_TRUE(ruim);
    EXPECT_EQ(quantidadedigitada("", ruim), std::nullopt);
    EXPECT_FALSE(ruim) << "an empty answer changes nothing";
    EXPECT_EQ(valordigitado("123,45", ruim), Money::parse(u"123,45"));
    EXPECT_EQ(valordigitado("x", ruim), std::nullopt);
    EXPECT_TRUE(ruim);
    EXPECT_EQ(valorurbs(44, Money::parse(u"4,50").value()), Money::fromInt(198));
}

} // namespace
