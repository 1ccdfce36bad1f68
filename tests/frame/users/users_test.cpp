/*
 * Checks user accounts and rights: saving and deleting users, menu permissions, the supervisor and
 * code boxes, and the establishments a user may open. The main menu is turned into numbered
 * permission rows, which are stored per user in usuariofol and shown as a tree of check boxes; the
 * allowed establishments are rows of aem. Rules are called directly first and then through their
 * forms, which share the datasets of dm. Forms that wait for the user are driven by a ModalDriver
 * or a timer set up before they open, and message answers are queued beforehand.
 */
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/users/access_control_form.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/establishment_access_form.h"
#include "frame/users/password_hash.h"
#include "frame/users/permission_tree.h"
#include "frame/users/user_rules.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <openssl/evp.h>

namespace {

// A small main menu: two drop-down menus, one with a submenu, and direct items.
struct MenuDeTeste {
    QMenuBar barra;
    MenuDeTeste() {
        QMenu* calc = barra.addMenu(" CÁLCULOS ");
        calc->menuAction()->setObjectName("lancamentos");
        calc->addAction("CÁLCULO MENSAL")->setObjectName("menumensal");
        calc->addSeparator();
        calc->addAction("CÁLCULO DE FÉRIAS  (INDIVIDUAIS)")->setObjectName("menuferias");
        QMenu* ferr = barra.addMenu(" FERRAMENTAS ");
        ferr->menuAction()->setObjectName("menuferramentas");
        QMenu* backup = ferr->addMenu("BACKUP E RESTAURAÇÃO DE DADOS");
        backup->menuAction()->setObjectName("backup_restore");
        backup->addAction("&BACKUP / RESTORE  -  DADOS REMVARA")->setObjectName("copiabackup");
        ferr->addAction("CALCULADORA")->setObjectName("calculadora");
        ferr->addAction("sem nome");
        barra.addAction(" SELECIONAR ESTABELECIMENTO ")->setObjectName("selecionarempresa");
    }
};

// A user typed into the access-control form's fields.
RecordValues digitado(const DadosUsuario& u) {
    // Flags travel as "1" and "0" and the type as its number, since the record holds texts. The
    // user's id is not part of it and goes to gravarusuario separately.
    RecordValues v;
    v.set("login", u.login);
    v.set("senha", u.senha);
    v.set("confirma", u.confirmacao);
    v.set("tipo", QString::number(u.tipo));
    v.set("excluirempresa", u.excluirempresa ? "1" : "0");
    v.set("inserirfuncionario", u.inserirfuncionario ? "1" : "0");
    v.set("alterarfuncionario", u.alterarfuncionario ? "1" : "0");
    v.set("excluirfuncionario", u.excluirfuncionario ? "1" : "0");
    v.set("desligarfuncionario", u.desligarfuncionario ? "1" : "0");
    return v;
}

// Members are destroyed in reverse order, so the data module goes before the database it is
// connected to.
struct UsersTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;
    MenuDeTeste menu;

    void SetUp() override {
        dm = &tdm;
        dm->zco.open(db.settings());
        limparValoresAtuais();
        // The session belongs to the supervisor, user 2 with type 2, so users created by the tests
        // get higher ids.
        atual().usuarioatual = 2;
        atual().loginusuario = "SUPERVISOR";
        atual().tipousuario = 2;
    }
    void TearDown() override { dm = nullptr; }

    // Id 0 and an empty LoadedRecord mean a new user; the result is the id it was given. The user
    // starts with a permission row for each item of the test menu.
    int criar(const QString& login, const QString& senha, int tipo) {
        DadosUsuario u;
        u.login = login;
        u.senha = u.confirmacao = senha;
        u.tipo = tipo;
        return gravarusuario(0, digitado(u), LoadedRecord(), itensdomenu(&menu.barra));
    }
    // The user's row as the form reads it, which a change writes over.
    LoadedRecord lido(int id) {
        Dataset linha(dm->zco);
        linha.setSql("select * from usuarios where usu_id=:id");
        linha.setParam("id", id);
        linha.open();
        return loadedRecord(camposusuario(), linha);
    }
    // Reads one value as text, so numbers and joined columns are compared as strings in the tests.
    QString q(const QString& sql) const { return db.scalar(sql); }
};

TEST_F(UsersTest, MenuItemsBecomePermissionRowsInMenuOrder) {
    const QList<ItemMenu> itens = itensdomenu(&menu.barra);
    QStringList linhas;
    // A row reads sequence, parent, object, text. The numbers run from 1 in menu order and a
    // parent of -1 means the top level: copiabackup is 6 under 5, and backup_restore is 5 under 4.
    // Outer blanks and the & of a shortcut are dropped, while double blanks inside the text stay.
    for (const ItemMenu& i : itens)
        linhas << QString("%1 %2 %3 %4").arg(i.sequencia).arg(i.parent).arg(i.objeto, i.descricao);
    EXPECT_EQ(
        linhas,
        (QStringList{"1 -1 lancamentos CÁLCULOS", "2 1 menumensal CÁLCULO MENSAL",
                     "3 1 menuferias CÁLCULO DE FÉRIAS  (INDIVIDUAIS)", "4 -1 menuferramentas FERRAMENTAS",
                     "5 4 backup_restore BACKUP E RESTAURAÇÃO DE DADOS",
                     "6 5 copiabackup BACKUP / RESTORE  -  DADOS REMVARA", "7 4 calculadora CALCULADORA",
                     "8 -1 selecionarempresa SELECIONAR ESTABELECIMENTO"}));
}

TEST_F(UsersTest, CreateChangeAndDeleteAUserWithRights) {
    DadosUsuario u;
    u.login = "JOAO";
    u.senha = u.confirmacao = "ABC123";
    u.tipo = 1;
    u.inserirfuncionario = true;
    u.desligarfuncionario = true;
    // An empty text means the user may be saved; otherwise the text is the message to show.
    ASSERT_EQ(verificarusuario(u), "");
    ASSERT_EQ(usuariodigitado(0, digitado(u)).desligarfuncionario, true);
    const int id = gravarusuario(0, digitado(u), LoadedRecord(), itensdomenu(&menu.barra));
    EXPECT_GT(id, 2);
    const QString base = "select %1 from usuarios where usu_id=" + QString::number(id);
    EXPECT_EQ(q(base.arg("usu_login||'/'||usutipo||'/'||ativo")), "JOAO/1/1");
    // The five flags in the order of the select: only the second and the last were set, which
    // gives 01001.
    EXPECT_EQ(q(base.arg("excluirempresa||inserirfuncionario||alterarfuncionario||excluirfuncionario||"
                         "desligarfuncionario")),
              "01001");
    const QString hash = q(base.arg("usu_senha"));
    EXPECT_NE(hash, "ABC123");
    EXPECT_TRUE(conferirsenha("ABC123", hash));
    // One row for each of the eight menu items, all allowed to begin with.
    EXPECT_EQ(q("select count(*) from usuariofol where usu_permissao='S' and usu_id=" + QString::number(id)),
              "8");
    EXPECT_EQ(q("select usu_parent from usuariofol where usu_objeto='copiabackup' and usu_id=" +
                QString::number(id)),
              "5");

    // A change with blank password fields keeps the password.
    const LoadedRecord antes = lido(id);
    EXPECT_FALSE(antes.shown.has("senha")); // a password is never shown
    u.id = id;
    u.login = "JOAO SILVA";
    u.senha = u.confirmacao = "";
    u.tipo = 2;
    u.inserirfuncionario = false;
    u.excluirempresa = true;
    ASSERT_EQ(verificarusuario(u), "");
    EXPECT_EQ(gravarusuario(id, digitado(u), antes, itensdomenu(&menu.barra)), id);
    EXPECT_EQ(q(base.arg("usu_login||'/'||usutipo")), "JOAO SILVA/2");
    EXPECT_EQ(q(base.arg("excluirempresa||inserirfuncionario")), "10");
    EXPECT_EQ(q(base.arg("usu_senha")), hash);
    EXPECT_EQ(q("select count(*) from usuariofol where usu_id=" + QString::number(id)), "8"); // not doubled
    u.senha = u.confirmacao = "NOVA1";
    // The row is read again because the save above changed it; passing antes a second time would
    // be refused as out of date.
    gravarusuario(id, digitado(u), lido(id), {});
    EXPECT_TRUE(conferirsenha("NOVA1", q(base.arg("usu_senha"))));

    // Over a row another workstation changed since it was read: refused, nothing written.
    const LoadedRecord visto = lido(id);
    db.exec("update usuarios set usutipo=0 where usu_id=" + QString::number(id));
    u.alterarfuncionario = true;
    u.senha = u.confirmacao = "OUTRA";
    // The type changed after visto was read. The comparison must come before any write, otherwise
    // the new right and password would overwrite the other workstation's change.
    EXPECT_THROW(gravarusuario(id, digitado(u), visto, {}), RowChanged);
    EXPECT_FALSE(dm->zco.inTransaction());
    // The first 0 is the type set by the other change and the second is the right that was
    // refused.
    EXPECT_EQ(q(base.arg("usutipo||alterarfuncionario")), "00");
    EXPECT_TRUE(conferirsenha("NOVA1", q(base.arg("usu_senha"))));

    // Adds a row in aem, so the deletion below has something to remove there.
    liberarempresa(id, 10);
    EXPECT_EQ(verificarexclusaousuario(id, "JOAO SILVA"), "");
    excluirusuario(id);
    // The user's own row stays, marked 9 in ativo, while the permission and establishment rows are
    // really deleted.
    EXPECT_EQ(q(base.arg("ativo")), "9");
    EXPECT_EQ(q("select count(*) from usuariofol where usu_id=" + QString::number(id)), "0");
    EXPECT_EQ(q("select count(*) from aem where aemcod=" + QString::number(id)), "0");
}

TEST_F(UsersTest, ChecksOfAUserBeforeSaving) {
    criar("MARIA", "XYZ", 0);
    // The id is looked up because the rule applies to the stored user, whose login must not
    // change.
    const QString supervisor = q("select usu_id from usuarios where usu_login='SUPERVISOR'");
    struct Caso {
        int id;
        QString login, senha, confirmacao;
        int tipo;
        QString mensagem;
    };
    // Each case breaks one rule, and an id of 0 stands for a new user. The types run from 0 to 2,
    // so 3 is refused. The supervisor's case has no password, which is allowed for an existing
    // user, so it reaches the rule about the login. The last case passes and gives an empty
    // message.
    for (const Caso& c :
         {Caso{0, "  ", "A", "A", 0, "Informe o Login do Usuário"},
          Caso{0, "NOVO", "", "", 0, "Informe a Senha do Usuário"},
          Caso{0, "NOVO", "A", "B", 0, "Senhas Não Conferem! Favor Digitá-la Novamente!"},
          Caso{0, "MARIA", "A", "A", 0, "Login Já Cadastrado Para Outro Usuário"},
          Caso{0, "NOVO", "A", "A", 3, "Informe o Tipo do Cadastro"},
          Caso{supervisor.toInt(), "OUTRO", "", "", 2, "O Login SUPERVISOR Não Pode Ser Alterado"},
          Caso{0, "NOVO", "A", "A", 2, ""}}) {
        DadosUsuario u;
        u.id = c.id;
        u.login = c.login;
        u.senha = c.senha;
        u.confirmacao = c.confirmacao;
        u.tipo = c.tipo;
        EXPECT_EQ(verificarusuario(u), c.mensagem) << c.login.toStdString();
    }
    // The administrator is refused here without a stored row, as the test database has no user 1
    // at this point.
    EXPECT_EQ(verificarexclusaousuario(1, "ADMIN"), "O Administrador do Sistema Não Pode Ser Excluído");
    EXPECT_EQ(verificarexclusaousuario(supervisor.toInt(), "SUPERVISOR"),
              "O Usuário SUPERVISOR Não Pode Ser Excluído");
}

TEST_F(UsersTest, TwoUsersWithOnePasswordGetDifferentHashes) {
    const int a = criar("ANA", "SENHA1", 0);
    const int b = criar("BIA", "SENHA1", 0);
    const QString ha = q("select usu_senha from usuarios where usu_id=" + QString::number(a));
    const QString hb = q("select usu_senha from usuarios where usu_id=" + QString::number(b));
    // Equal passwords give different hashes, so the table does not show that two users share one.
    EXPECT_NE(ha, hb);
    EXPECT_NE(ha, "SENHA1");
    EXPECT_TRUE(conferirsenha("SENHA1", ha));
    EXPECT_TRUE(conferirsenha("SENHA1", hb));
}

TEST_F(UsersTest, NewMenuItemsAreAddedUnderTheirMenu) {
    const int id = criar("ANA", "S", 0);
    // Withdraws item 2 before the menu grows, to show later that adding items leaves earlier
    // choices alone.
    gravarpermissao(id, 2, "N");
    QMenu* calc = menu.barra.findChild<QAction*>("lancamentos")->menu();
    calc->addAction("CÁLCULO MENSAL NOVO")->setObjectName("menunovo");
    // Returns how many items were added. The second call finds all of them stored and returns 0,
    // so it can run again at each start without doubling rows.
    EXPECT_EQ(atualizarmenusadicionados(id, itensdomenu(&menu.barra)), 1);
    EXPECT_EQ(atualizarmenusadicionados(id, itensdomenu(&menu.barra)), 0);
    const QString sid = QString::number(id);
    // The new item stands third in the menu but gets 9, the next free number, so existing numbers
    // stay valid. Its parent is still 1, and it starts as allowed.
    EXPECT_EQ(q("select usu_sequencia||'/'||usu_parent||'/'||trim(usu_permissao) from usuariofol where "
                "usu_objeto='menunovo' "
                "and usu_id=" +
                sid),
              "9/1/S");
    EXPECT_EQ(q("select trim(usu_permissao) from usuariofol where usu_sequencia=2 and usu_id=" + sid), "N");
}

TEST_F(UsersTest, SupervisorCheckRefusesWithTheMessagesInOrder) {
    // Type 2 is a supervisor and type 1 is not. Both have the same password, so only the type
    // tells their cases apart.
    const int chefe = criar("CHEFE", "ABC123", 2);
    criar("GERENTE", "ABC123", 1);
    struct Caso {
        QString login, senha, mensagem;
        // Says which field gets the focus after the refusal: true for the password, false for the
        // login.
        bool naSenha;
    };
    // The order matters: blank login, the reserved login, blank password, wrong login or password,
    // and the type last. GERENTE gives the right password and is refused only then, so the message
    // about supervisors is not shown to someone who does not know the password.
    for (const Caso& c :
         {Caso{"  ", "ABC123", "Informe o Nome do Usuário Autorizante", false},
          Caso{"SUPERVISOR", "ABC123", "Obrigatório Informar Usuário Autorizante Diferente de \"SUPERVISOR\"",
               false},
          Caso{"CHEFE", " ", "Informe a Senha do Usuário Autorizante", true},
          // An unknown login and a wrong password are not told apart.
          Caso{"NINGUEM", "ABC123", "Usuário ou Senha Incorretos, Tente Novamente!", true},
          Caso{"CHEFE", "ABC124", "Usuário ou Senha Incorretos, Tente Novamente!", true},
          Caso{"GERENTE", "ABC123", "Permitido Somente Para Supervisores!", false}}) {
        const ResultadoSupervisor r = verificarsupervisor(c.login, c.senha);
        EXPECT_FALSE(r.aceito) << c.login.toStdString();
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.focoNaSenha, c.naSenha) << c.login.toStdString();
    }
    const ResultadoSupervisor ok = verificarsupervisor("CHEFE", "ABC123");
    EXPECT_TRUE(ok.aceito);
    EXPECT_EQ(ok.usuId, chefe);
    // The stored hash typed as the password is refused too.
    EXPECT_FALSE(
        verificarsupervisor("CHEFE", q("select usu_senha from usuarios where usu_login='CHEFE'")).aceito);
}

// A hash made by an older version (fewer iterations) still lets its user in and is made again with
// today's iterations on that successful check; a wrong password leaves it as it was.
TEST_F(UsersTest, AnOlderHashWorksAndIsMadeAgainOnTheNextSuccessfulCheck) {
    const int chefe = criar("CHEFE", "ABC123", 2);
    // Sixteen bytes of salt and a digest of 32 bytes, the output size of SHA-256, built by hand
    // with 120000 iterations in place of today's number.
    const QByteArray sal = "0123456789abcdef";
    QByteArray resumo(32, '\0');
    // The 6 is the length of the password in bytes. OpenSSL returns 1 on success, and without that
    // the test would store a digest of zeros.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC("ABC123", 6, reinterpret_cast<const unsigned char*>(sal.constData()),
                                int(sal.size()), 120000, EVP_sha256(), int(resumo.size()),
                                reinterpret_cast<unsigned char*>(resumo.data())),
              1);
    // The stored form has four parts divided by $: scheme, iterations, salt and digest, the last
    // two in base64. The iterations are read from the text, which is why an older hash can still
    // be checked.
    const QString antigo = "pbkdf2-sha256$120000$" + QString::fromLatin1(sal.toBase64()) + "$" +
                           QString::fromLatin1(resumo.toBase64());
    db.exec(QString("update usuarios set usu_senha='%1' where usu_id=%2").arg(antigo).arg(chefe));
    const QString armazenado = "select usu_senha from usuarios where usu_login='CHEFE'";

    EXPECT_FALSE(verificarsupervisor("CHEFE", "ABC124").aceito);
    EXPECT_EQ(q(armazenado), antigo);

    EXPECT_TRUE(verificarsupervisor("CHEFE", "ABC123").aceito);
    const QString novo = q(armazenado);
    EXPECT_TRUE(novo.startsWith(QString("pbkdf2-sha256$%1$").arg(kIteracoesDaSenha))) << novo.toStdString();
    EXPECT_EQ(kIteracoesDaSenha, 600000);
    // The new hash must count as current, otherwise it would be made again on each check.
    EXPECT_FALSE(precisarefazerhash(novo));
    EXPECT_TRUE(verificarsupervisor("CHEFE", "ABC123").aceito);
    EXPECT_EQ(q(armazenado), novo) << "a current hash is kept";
}

TEST_F(UsersTest, SupervisorBoxAcceptsASupervisorAndRefusesOthers) {
    criar("CHEFE", "ABC123", 2);
    criar("GERENTE", "ABC123", 1);
    atual().autorizacaosupervisor = false;
    // The driver has to exist before the box opens, since abrirmodulo returns only after the box
    // has closed. Its function runs while the box waits for input.
    ModalDriver driver([&](QWidget* w) {
        auto* f = qobject_cast<Tfsenhaut*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "   SENHA DE AUTORIZAÇÃO");
        // The button stays disabled until both fields have text.
        EXPECT_FALSE(f->ok->isEnabled());
        f->usuario->setText("GERENTE");
        f->senha->setText("ABC123");
        ASSERT_TRUE(f->ok->isEnabled());
        f->ok->click();
        // A refusal keeps the box open for another try; only an accepted supervisor closes it.
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(msgs.saw("Permitido Somente Para Supervisores!"));
        f->usuario->setText("CHEFE");
        f->senha->setText("ABC124");
        f->ok->click();
        EXPECT_TRUE(msgs.saw("Usuário ou Senha Incorretos, Tente Novamente!"));
        EXPECT_FALSE(atual().autorizacaosupervisor);
        f->senha->setText("ABC123");
        f->senha->setFocus();
        // Return in the password field confirms like the button, and this third try is the one
        // that grants the authorization.
        QTest::keyClick(f->senha, Qt::Key_Return);
    });
    abrirmodulo(fsenhaut);
    EXPECT_TRUE(driver.acted());
    EXPECT_TRUE(atual().autorizacaosupervisor);
    // The global pointer is cleared once the box has closed, so the next call creates a new one.
    EXPECT_EQ(fsenhaut, nullptr);
}

TEST_F(UsersTest, SupervisorBoxIsSkippedWithTheRightAndCancelledWithEsc) {
    atual().autorizacaosupervisor = false;
    // With the right already given the answer comes at once. No driver exists yet, so a box opened
    // here would wait without end.
    EXPECT_TRUE(autorizacaosupervisorconcedida(true));
    ModalDriver driver([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
    // Esc closes the box without a check, and the caller gets false just as after a refusal.
    EXPECT_FALSE(autorizacaosupervisorconcedida(false));
    EXPECT_TRUE(driver.acted());
}

// After a refusal message the box becomes active again: the login typed stays; moving into the field
// (Tab, a click) clears it.
TEST_F(UsersTest, SupervisorBoxClearsTheLoginOnlyWhenTheUserEntersIt) {
    Tfsenhaut f;
    f.usuario->setText("CHEFE");
    // The event is sent straight to the field with the reason under test, because the real focus
    // would depend on the window system. Coming back to the window must not count as entering the
    // field.
    QFocusEvent voltaDaJanela(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.usuario, &voltaDaJanela);
    EXPECT_EQ(f.usuario->text(), "CHEFE");
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.usuario, &entrada);
    EXPECT_EQ(f.usuario->text(), "");
    // A refusal that sends the focus back to the login empties it; one about the login and password
    // keeps it, whether the login is unknown or the password wrong.
    criar("GERENTE", "ABC123", 1);
    f.usuario->setText("GERENTE");
    f.senha->setText("ABC123");
    f.okClick();
    EXPECT_TRUE(msgs.saw("Permitido Somente Para Supervisores!"));
    EXPECT_EQ(f.usuario->text(), "");
    f.usuario->setText("NINGUEM");
    f.senha->setText("ABC123");
    f.okClick();
    EXPECT_EQ(f.usuario->text(), "NINGUEM");
    criar("CHEFE", "ABC123", 2);
    f.usuario->setText("CHEFE");
    f.senha->setText("ABC124");
    f.okClick();
    EXPECT_EQ(f.usuario->text(), "CHEFE");
    // Once for the unknown login and once for the wrong password, so both cases showed the same
    // text.
    EXPECT_EQ(msgs.texts("information").count("Usuário ou Senha Incorretos, Tente Novamente!"), 2);
}

// Guessing costs time: from the fourth wrong password in a row each try waits before it is checked,
// 1 s doubling up to 30 s; a refusal of the login alone counts nothing; a right password after a
// wait starts the count again.
TEST_F(UsersTest, AfterThreeWrongPasswordsEachTryWaitsLonger) {
    QList<int> esperas;
    // Replaces the real pause with a list of the times asked for, so the test does not wait. The
    // former function is put back at the end, because the setting outlives this test.
    const auto anterior = definiresperadesenha([&](int ms) { esperas << ms; });
    criar("CHEFE", "ABC123", 2);
    Tfsenhaut f;
    const auto tentar = [&](const QString& login, const QString& senha) {
        f.usuario->setText(login);
        f.senha->setText(senha);
        f.okClick();
    };
    // Alternates an unknown login and a known one, and both count alike: ten failures in all.
    for (int vez = 0; vez < 10; ++vez)
        tentar(vez % 2 ? "CHEFE" : "NINGUEM", "ERRADA");
    tentar("SUPERVISOR", "ERRADA"); // refused for the login: it waits as a try, and counts nothing
    // The first three tries do not wait. Tries four to eight wait 1, 2, 4, 8 and 16 seconds, the
    // next would be 32 and is cut to 30, as is the tenth. The eighth entry is the SUPERVISOR try.
    EXPECT_EQ(esperas, (QList<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
    EXPECT_EQ(atual().senhaserradas, 10);
    // The box must be usable again after a wait.
    EXPECT_TRUE(f.isEnabled());
    esperas.clear();
    tentar("CHEFE", "ABC123");
    // Even the right password waits first, since the wait comes before the check and must not
    // reveal the outcome.
    EXPECT_EQ(esperas, QList<int>{30000});
    EXPECT_TRUE(atual().autorizacaosupervisor);
    EXPECT_EQ(atual().senhaserradas, 0);
    // The argument is the number of failures so far: two give no wait, three give the first
    // second.
    EXPECT_EQ(esperaantesdasenha(2), 0);
    EXPECT_EQ(esperaantesdasenha(3), 1000);
    definiresperadesenha(anterior);
}

TEST_F(UsersTest, AuthorisationBoxGivesTheTypedCodeOnlyWhenProceeding) {
    {
        // Each block has its own driver, because each opens one box and closes it with its own
        // ending.
        ModalDriver driver([](QWidget* w) {
            auto* f = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "ACESSO A EVENTOS EXCLUSIVOS ESOCIAL");
            QTest::keyClicks(f->senha, "truvex"); // the field is upper case
            f->prosseguir->click();
        });
        EXPECT_TRUE(autorizacaoliberada(GrupoAutorizacao::Calculos, "ACESSO A EVENTOS EXCLUSIVOS ESOCIAL"));
    }
    {
        ModalDriver driver([](QWidget* w) {
            auto* f = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "   AUTORIZAÇÃO PARA EXCLUSÃO");
            f->senha->setText("PERMISSIVA");
            QTest::keyClick(f->senha, Qt::Key_Escape);
        });
        // A valid code was typed, but Esc throws it away and the caller gets an empty text.
        EXPECT_EQ(pedircodigoautorizacao(), "");
    }
    {
        ModalDriver driver([](QWidget* w) {
            // This code is the default of the other group, so it must not open this one.
            qobject_cast<Tftelaaut*>(w)->senha->setText("TRUVEX");
            qobject_cast<Tftelaaut*>(w)->prosseguir->click();
        });
        EXPECT_FALSE(autorizacaoliberada(GrupoAutorizacao::RescisaoFerias));
    }
}

TEST_F(UsersTest, PermissionTreeSkipsTheToolsAndKeepsParentsFirst) {
    // The values are user, sequence, parent, text, object and permission. The five rows cover a
    // tool to be skipped, a menu, its child, a blank text to be skipped and a row whose parent 9
    // does not exist.
    db.exec("insert into usuariofol values (5, 1, -1, 'calculadora', 'calculadora', 'S')");
    db.exec("insert into usuariofol values (5, 2, -1, ' CÁLCULOS ', 'lancamentos', 'S')");
    db.exec("insert into usuariofol values (5, 3, 2, 'CÁLCULO MENSAL', 'menumensal', 'N')");
    db.exec("insert into usuariofol values (5, 4, 2, '  ', 'vazio', 'S')");
    db.exec("insert into usuariofol values (5, 5, 9, 'ORFAO', 'orfao', 'S')");
    Dataset linhas(dm->zco);
    // The order by sequence puts a menu before its items, so the parent's node exists when a child
    // is added.
    linhas.setSql("select * from usuariofol where usu_id=5 order by usu_sequencia");
    linhas.open();
    QTreeWidget arvore;
    montararvoremodulos(&arvore, linhas);
    ASSERT_EQ(arvore.topLevelItemCount(), 2);
    QTreeWidgetItem* calc = arvore.topLevelItem(0);
    EXPECT_EQ(calc->text(0), "CÁLCULOS");
    EXPECT_EQ(calc->checkState(0), Qt::Checked);
    ASSERT_EQ(calc->childCount(), 1);
    EXPECT_EQ(calc->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(arvore.topLevelItem(1)->text(0), "ORFAO"); // its parent is not in the tree
    EXPECT_EQ(localizarno(&arvore, 3), calc->child(0));
    // The calculator row was skipped, so looking for its number gives a null pointer; callers have
    // to expect that.
    EXPECT_EQ(localizarno(&arvore, 1), nullptr);
    EXPECT_FALSE(calc->isExpanded());
}

// Opens the access-control form on the test menu. The menu is handed over before the form is
// shown, and the window must be active for key presses and focus to work.
struct AccessFormTest : UsersTest {
    Tfmodulos* f = nullptr;
    void SetUp() override {
        UsersTest::SetUp();
        f = new Tfmodulos;
        f->definirMenu(&menu.barra);
        f->show();
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    void TearDown() override {
        // The form goes first, while dm still points to the module whose datasets it shows.
        delete f;
        UsersTest::TearDown();
    }
};

// The user list showed only part of its two columns beside the user's fields.
TEST_F(AccessFormTest, TheUserListShowsBothColumnsWhole) {
    f->resize(700, 520);
    // Lets the layout settle after the resize; before that the grid would still have its old
    // width.
    QApplication::processEvents();
    const int colunas = f->grid->columnWidth(0) + f->grid->columnWidth(1);
    EXPECT_GE(f->grid->viewport()->width(), colunas);
}

TEST_F(AccessFormTest, InsertsAUserFromTheFormAndNeverShowsAPassword) {
    ASSERT_TRUE(dm->usuarios.isOpen());
    EXPECT_EQ(f->windowTitle(), "  CONTROLE DE ACESSO");
    f->inserirClick();
    EXPECT_TRUE(f->caixa->isEnabled());
    // Typed in lower case on purpose: the field turns it into PEDRO, the form in which it is
    // stored.
    QTest::keyClicks(f->login, "pedro");
    f->senha->setText("P1");
    f->confirma->setText("P1");
    f->tipo->setCurrentIndex(2);
    f->excluirfuncionario->setChecked(true);
    // The answer has to be waiting before the save, which asks for confirmation while it runs.
    msgs.answerYes();
    f->gravarClick();
    ASSERT_EQ(msgs.texts("question"), QStringList{"Confirma Gravar os Dados do Usuário?"});
    EXPECT_FALSE(f->caixa->isEnabled());
    // After saving, the list stands on the new user, so the fields and the next change refer to
    // him.
    EXPECT_EQ(dm->usuarios.field("usu_login").asString(), "PEDRO");
    EXPECT_EQ(dm->usuarios.field("tipo").asString(), "SUPERVISOR");
    EXPECT_EQ(q("select excluirfuncionario from usuarios where usu_login='PEDRO'"), "1");
    // Both fields are emptied after the save, so the password does not stay on the screen.
    EXPECT_EQ(f->senha->text(), "");
    EXPECT_EQ(f->confirma->text(), "");
    EXPECT_EQ(f->codigo->text().size(), 4);
    EXPECT_TRUE(f->paginas->isTabEnabled(1));

    // Different confirmation: message, both fields cleared, nothing written.
    f->alterarClick();
    f->senha->setText("AAA");
    f->confirma->setText("BBB");
    f->gravarClick();
    EXPECT_TRUE(msgs.saw("Senhas Não Conferem! Favor Digitá-la Novamente!"));
    EXPECT_EQ(f->senha->text(), "");
    EXPECT_TRUE(conferirsenha("P1", q("select usu_senha from usuarios where usu_login='PEDRO'")));
}

TEST_F(AccessFormTest, TheBuiltInAdministratorHasNoModulesPage) {
    Dataset admin(dm->zco);
    admin.setSql("insert into usuarios (usu_id, usu_login, usutipo) values (1, 'ADMIN', 2)");
    admin.exec();
    // The row was written on the module's connection; the commit ends that transaction before the
    // list is read again.
    dm->zco.commit();
    dm->usuarios.refresh();
    ASSERT_TRUE(dm->usuarios.locate("usu_id", {1}));
    // Selecting a user is enough to switch the page off or on, as the next lookup shows.
    EXPECT_FALSE(f->paginas->isTabEnabled(1));
    ASSERT_TRUE(dm->usuarios.locate("usu_login", {"SUPERVISOR"}));
    EXPECT_TRUE(f->paginas->isTabEnabled(1));
}

TEST_F(AccessFormTest, ACheckBoxClickStoresThePermission) {
    const int id = criar("ANA", "S", 0);
    // The user was created behind the form's back, so the list must be read again before he can be
    // found.
    dm->usuarios.refresh();
    ASSERT_TRUE(dm->usuarios.locate("usu_id", {id}));
    f->mostrarModulos();
    EXPECT_EQ(f->paginas->currentIndex(), 1);
    EXPECT_EQ(f->painel->text(), "Usuário: ANA");
    int nos = 0;
    // Walks through all levels of the tree, so submenu items count too: eight nodes for eight menu
    // items.
    for (QTreeWidgetItemIterator it(f->arvore); *it; ++it)
        ++nos;
    EXPECT_EQ(nos, 8);
    QTreeWidgetItem* mensal = localizarno(f->arvore, 2);
    ASSERT_NE(mensal, nullptr);
    EXPECT_EQ(mensal->text(0), "CÁLCULO MENSAL");
    // Changing the state sends the same signal as a click, and the permission is stored at once,
    // without a save button.
    mensal->setCheckState(0, Qt::Unchecked);
    const QString sid = QString::number(id);
    EXPECT_EQ(q("select trim(usu_permissao) from usuariofol where usu_sequencia=2 and usu_id=" + sid), "N");
    // Exactly one row may change; the parent and the other items keep their S.
    EXPECT_EQ(q("select count(*) from usuariofol where usu_permissao='N' and usu_id=" + sid), "1");
    mensal->setCheckState(0, Qt::Checked);
    EXPECT_EQ(q("select trim(usu_permissao) from usuariofol where usu_sequencia=2 and usu_id=" + sid), "S");

    QTest::keyClick(f->arvore, Qt::Key_Escape);
    EXPECT_EQ(f->paginas->currentIndex(), 0);
}

TEST_F(AccessFormTest, DeletingAsksWithNoAsDefaultAndRefusesTheSupervisor) {
    const int id = criar("ANA", "S", 0);
    dm->usuarios.refresh();
    ASSERT_TRUE(dm->usuarios.locate("usu_login", {"SUPERVISOR"}));
    // Refused before any question is asked, so no answer is queued here.
    f->excluirClick();
    EXPECT_TRUE(msgs.saw("O Usuário SUPERVISOR Não Pode Ser Excluído"));
    ASSERT_TRUE(dm->usuarios.locate("usu_id", {id}));
    msgs.answerNo();
    f->excluirClick();
    EXPECT_FALSE(msgs.shown().last().defaultYes);
    EXPECT_EQ(q("select ativo from usuarios where usu_id=" + QString::number(id)), "1");
    msgs.answerYes();
    f->excluirClick();
    EXPECT_EQ(q("select ativo from usuarios where usu_id=" + QString::number(id)), "9");
    // Deleted users keep their row with a 9 but drop out of the list.
    EXPECT_FALSE(dm->usuarios.locate("usu_id", {id}));
}

TEST_F(UsersTest, AccessToEstablishmentsRowsAndTheirForm) {
    Employer(1).name("ALFA").insert(db);
    Establishment(1, 10).name("ALFA MATRIZ").insert(db);
    Establishment(1, 11).name("ALFA FILIAL").insert(db);
    // Neither this deleted establishment nor the model of employer 0 may be offered or allowed, so
    // 10 and 11 are the only candidates.
    Establishment(1, 12).name("ALFA EXCLUIDA").set("ativo", 9).insert(db);
    Establishment(0, 1).name("MODELO").insert(db);
    const int ana = criar("ANA", "S", 0);
    const int bia = criar("BIA", "S", 0);
    liberarempresa(ana, 11);
    liberarempresa(ana, 11); // twice is once
    EXPECT_EQ(q("select count(*) from aem where aemcod=" + QString::number(ana)), "1");
    // The result is the number of rows added: 10 and 11 the first time, none when both are already
    // there.
    EXPECT_EQ(liberartodasempresas(bia), 2);
    EXPECT_EQ(liberartodasempresas(bia), 0);
    excluirliberacao(bia, 10);
    EXPECT_EQ(q("select list(aememp) from aem where aemcod=" + QString::number(bia)), "11");

    Tfcadaem form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "   ACESSO AS EMPRESAS");
    ASSERT_TRUE(form.usuarios.locate("usu_id", {ana}));
    ASSERT_EQ(form.empresas.recordCount(), 1);
    EXPECT_EQ(form.empresas.field("empnom").asString(), "ALFA FILIAL");

    // Ins: the establishments not yet allowed are offered; the highlighted one is added after Yes.
    ModalDriver driver([](QWidget* w) {
        // 11 is already allowed to Ana and 12 is deleted, so only 10 is left to offer.
        EXPECT_EQ(dm->empresas.recordCount(), 1);
        EXPECT_EQ(dm->empresas.field("empcod").asInteger(), 10);
        qobject_cast<QDialog*>(w)->accept();
    });
    msgs.answerYes();
    form.inserirClick();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(form.empresas.recordCount(), 2);
    EXPECT_EQ(q("select count(*) from aem where aemcod=" + QString::number(ana)), "2");

    // Select the row to remove first, since the deletion works on the current one and asks before
    // it acts.
    form.empresas.locate("aememp", {10});
    msgs.answerYes();
    form.excluirClick();
    EXPECT_EQ(form.empresas.recordCount(), 1);
    EXPECT_EQ(q("select list(aememp) from aem where aemcod=" + QString::number(ana)), "11");
}

TEST_F(UsersTest, AllowingEveryEstablishmentIsAllOrNothing) {
    Employer(1).name("ALFA").insert(db);
    Establishment(1, 10).name("ALFA MATRIZ").insert(db);
    Establishment(1, 11).name("ALFA FILIAL").insert(db);
    const int ana = criar("ANA", "S", 0);
    db.exec("create exception ex_teste_aem 'falha de teste'");
    // The trigger lets 10 through and fails on 11, so the operation can break after part of the
    // work is done.
    db.exec("create trigger t_teste_aem for aem before insert as begin "
            "if (new.aememp = 11) then exception ex_teste_aem; end");

    Tfcadaem form;
    form.show();
    ASSERT_TRUE(form.usuarios.locate("usu_id", {ana}));
    msgs.answerYes();
    form.inserirTodasClick();
    ASSERT_EQ(msgs.texts("error").size(), 1);
    EXPECT_EQ(msgs.shown().last().title, "ucadaem");
    // The transaction must be closed as well as undone; the counts below show that 10 was not kept
    // either.
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(q("select count(*) from aem where aemcod=" + QString::number(ana)), "0");
    EXPECT_EQ(form.empresas.recordCount(), 0);
}

TEST_F(UsersTest, FindCommandSearchesTheListThatHasTheFocus) {
    Employer(1).name("ALFA").insert(db);
    Establishment(1, 10).name("ALFA MATRIZ").insert(db);
    Establishment(1, 11).name("BETA FILIAL").insert(db);
    criar("ANA", "S", 0);
    const int bia = criar("BIA", "S", 0);
    criar("CAIO", "S", 0);
    liberartodasempresas(bia);

    Tfcadaem form;
    form.show();
    // The focus decides which list is searched, and a field only has the focus in an active
    // window.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAction* localizar = nullptr;
    for (QAction* a : form.actions())
        if (a->text().trimmed() == "LOCALIZAR") localizar = a;
    ASSERT_NE(localizar, nullptr);
    EXPECT_EQ(localizar->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));

    // Types the text in the find dialog, finds once and closes it.
    const auto procurar = [](const QString& texto) {
        // The timer fires inside the dialog's event loop, so it must be started before the action
        // is triggered.
        QTimer::singleShot(0, [texto] {
            FindDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FindDialog*>(w); f && f->isVisible()) d = f;
            ASSERT_NE(d, nullptr) << "no find dialog";
            QTest::keyClicks(d->texto, texto);
            QTest::mouseClick(d->localizarProxima, Qt::LeftButton);
            d->reject();
        });
    };
    form.grid1->setFocus();
    ASSERT_TRUE(form.grid1->hasFocus());
    procurar("BI");
    localizar->trigger();
    EXPECT_EQ(form.usuarios.field("usu_login").asString(), "BIA");
    // Moving to BIA also loads her establishments, both of them, which the second search needs.
    ASSERT_EQ(form.empresas.recordCount(), 2);

    // The dialog took the activation from the form, so the window has to become active again
    // before the other list can get the focus.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.grid2->setFocus();
    ASSERT_TRUE(form.grid2->hasFocus());
    procurar("BETA");
    localizar->trigger();
    EXPECT_EQ(form.empresas.field("empnom").asString(), "BETA FILIAL");
    EXPECT_EQ(form.usuarios.field("usu_login").asString(), "BIA") << "the user list stays where it was";
}

} // namespace
