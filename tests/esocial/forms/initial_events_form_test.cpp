/*
 * Exercises the form that lists initial events and registration updates, from its queries to the
 * sending of batches. The list tests insert rows in the source tables, press an event button and
 * compare the open list as read by linhas. The sending tests prepare a certificate, trigger the
 * insert action by menu, key or button, and check the form's text boxes and the database; two of
 * them also use a local fake server and inspect the requests it recorded. Certificate passwords
 * and the message service are shared by the whole process, so the tests that change them put them
 * back themselves.
 */
#include "esocial/forms/initial_events_form.h"
#include "esocial/forms/esocial_settings_rules.h"
#include "tests/esocial/forms/sending_program_folder.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/forms/option_form.h"
#include "frame/services/qt_message_service.h"
#include "frame/services/wait_window.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EventosIniciaisTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDFeSSL::setSomenteLocal(true);
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().usuarioatual = 1;
        atual().competenciaatual = QDate(2026, 12, 1);
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).name("ACME").registration("11222333").set("empcgc", "11222333").insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11222333000181").insert(db);
        // The form reads iniciais 0 as production. The sending tests change it to 1, restricted
        // production.
        db.exec("update or insert into dadosesocial (empreg, estab, iniciais) values (1, 0, 0) matching "
                "(empreg, estab)");
    }
    void TearDown() override {
        modulo.reset();
        dm = nullptr;
    }
    // The form takes its program folder from the fixture, so whatever a test puts in that folder
    // is what the form finds.
    std::unique_ptr<Tfiniciais> abrir() {
        auto f = std::make_unique<Tfiniciais>(nullptr, programa.path());
        f->show();
        return f;
    }
    // The open list, one "Op interno descricao" line per row.
    static QStringList linhas(Tfiniciais& f) {
        QStringList r;
        if (!f.eventos.isOpen()) return r;
        for (f.eventos.first(); !f.eventos.eof(); f.eventos.next())
            r << f.eventos.field("operacao").asString() + " " + f.eventos.field("interno").asString() + " " +
                     f.eventos.field("descricao").asString();
        return r;
    }
    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
};

TEST_F(EventosIniciaisTest, UmaLotacaoNuncaEnviadaEIDepoisAEAoExcluirE) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao) values (1, '3', 'OBRA NORTE')");
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), "   E-SOCIAL - EVENTOS INICIAIS E ATUALIZAÇÕES CADASTRAIS");
    EXPECT_EQ(f->mesinformado->date(), QDate(2026, 12, 1));
    EXPECT_EQ(f->ambiente->currentText(), "1 - Produção"); // dadosesocial.iniciais 0
    EXPECT_TRUE(f->botaogerar->isEnabled());
    EXPECT_EQ(f->grupos.size(), 11);

    f->botaodocodigo("S1020")->click();
    EXPECT_EQ(linhas(*f), QStringList{"I 3 OBRA NORTE"});
    // Only the button of the list on display carries the mark.
    EXPECT_TRUE(f->botaodocodigo("S1020")->property("escolhido").toBool());
    EXPECT_FALSE(f->botaodocodigo("S1000")->property("escolhido").toBool());

    // Once sent and holding a receipt, the lotation is no longer an inclusion, and the new name
    // has to go out as an alteration.
    db.exec("update elot set enviado=1, recibo='1.1.0000000000000000077' where empreg=1 and codlotacao='3'");
    db.exec("update elot set nmrazao='OBRA NORTE LTDA' where empreg=1 and codlotacao='3'");
    // Pressing the button again runs the query again; the list does not follow the table by
    // itself.
    f->botaodocodigo("S1020")->click();
    EXPECT_EQ(linhas(*f), QStringList{"A 3 OBRA NORTE LTDA"});
    // linhas left the cursor at the end, so it has to go back before the fields are read.
    f->eventos.first();
    EXPECT_EQ(f->eventos.field("reciboenvio").asString(), "1.1.0000000000000000077");
    EXPECT_EQ(f->eventos.field("evento").asInteger(), 1);

    // Nothing else changes, so ativo 9 alone turns the A of this row into an E.
    db.exec("update elot set ativo=9 where empreg=1 and codlotacao='3'");
    f->botaodocodigo("S1020")->click();
    EXPECT_EQ(linhas(*f), QStringList{"E 3 OBRA NORTE LTDA"});
}

TEST_F(EventosIniciaisTest, RubricasAte9002PeloCodigoEHorariosSemEntradaFicamFora) {
    // The codes and names are chosen so that each possible order differs: by name 100, 9002, 20;
    // by code as text 100, 20, 9002; by code as a number 20, 100, 9002. Only the last passes. Code
    // 9005 lies just above the limit and must not be listed.
    db.exec("insert into pro (empreg, procod, pronom) values (1, 9002, 'B')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 9005, 'LIQUIDO')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 20, 'Z')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 100, 'A')");
    // A lone colon is a blank time. This schedule has no entry time and is left out, while the
    // next one lacks only its second period and stays.
    db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 1, ':', '12:00', "
            "'13:00', "
            "'17:00')");
    db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 2, '08:00', "
            "'12:00', ':', ':')");
    auto f = abrir();
    f->botaodocodigo("S1010")->click();
    const QStringList rubricas = linhas(*f);
    const int z = rubricas.indexOf("I 20 Z"), a = rubricas.indexOf("I 100 A"),
              b = rubricas.indexOf("I 9002 B");
    // indexOf gives -1 for a missing row. With z at least 0, the two comparisons below also prove
    // that the other rows are present.
    ASSERT_GE(z, 0);
    EXPECT_LT(z, a);
    EXPECT_LT(a, b);
    // The code is the second word of each line, so "I 20 Z" gives 20. The whole list is checked,
    // not only the rows inserted here.
    for (const QString& r : rubricas)
        EXPECT_LE(r.section(' ', 1, 1).toInt(), 9002) << r.toStdString();

    f->botaodocodigo("S1050")->click();
    // The blank second period leaves just the separating space at the end.
    EXPECT_EQ(linhas(*f), QStringList{"I 2 08:00-12:00 "});
}

TEST_F(EventosIniciaisTest, UmErroAoAbrirALinhaMostraAJanelaDeErroENenhumaListaFicaAberta) {
    auto f = abrir();
    // A list that opens properly comes first, so the later check proves that the failure also
    // closes the previous list.
    f->botaodocodigo("S1030")->click();
    ASSERT_TRUE(f->eventos.isOpen());
    modulo->zco.close(); // the list's statement fails
    f->botaodocodigo("S1020")->click();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown().front().kind, "error");
    EXPECT_EQ(mensagens.shown().front().title, "uiniciais");
    EXPECT_FALSE(f->eventos.isOpen());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(fsplash, nullptr); // the wait window is closed
}

TEST_F(EventosIniciaisTest, AsConfiguracoesSoParaQuemTemODireito) {
    atual().tipousuario = 2; // the supervisor holds the right
    auto f = abrir();
    QString aberto;
    {
        ModalDriver driver([&](QWidget* w) {
            aberto = w->objectName();
            // Only which form opens matters here; a key could reach it before its window is active.
            QMetaObject::invokeMethod(w, "reject");
        });
        f->configuracoes->trigger();
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(aberto, "fconfigesocial");

    // The user changes as well, because user 1 holds the right whatever the tipousuario.
    atual().usuarioatual = 2;
    atual().tipousuario = 0;
    aberto.clear();
    // Should a form open by mistake, this driver closes it, and the test fails on the check below
    // instead of hanging.
    ModalDriver driver([&](QWidget* w) {
        aberto = w->objectName();
        QMetaObject::invokeMethod(w, "reject");
    });
    f->configuracoes->trigger();
    // The menu action does nothing and says nothing here, unlike abrirconfiguracoesesocial, which
    // shows a message.
    EXPECT_FALSE(driver.acted());
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_TRUE(f->isVisible());
}

} // namespace

// Ins and F3 of the list against the fake server: the employer of the test certificate, restricted
// production, the program's services list and authority in its folder.
TEST_F(EventosIniciaisTest, InsSendsTheListedLotationAndF3QueriesTheRowStillProcessing) {
    // The employer takes the number of the test certificate, since the certificate has to belong
    // to the employer that sends.
    db.exec("update empreg set empcgc='11444777000161', transmissor='11444777000161' where codigo=1");
    db.exec(QString("update dadosesocial set iniciais=1, localcertificado='%1' where empreg=1")
                .arg(autoridadeteste().pfx));
    // Stored in advance so that no password box interrupts the sending.
    guardarsenhacertificado(1, autoridadeteste().senha);
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, fpas, codtercs) values "
            "(1, 'LOT01', 'OBRA NORTE', '01', '515', '0115')");
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, fpas, codtercs) values "
            "(1, 'LOT02', 'OBRA SUL', '01', '515', '0115')");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
    // The lists configure their component from the program's folder.
    const PastaDoProgramaParaEnvio pasta(programa.path(), servidor);

    auto f = abrir();
    EXPECT_EQ(f->ambiente->currentText(), "2 - Produção Restrita");
    f->botaodocodigo("S1020")->click();
    ASSERT_EQ(linhas(*f), (QStringList{"I LOT01 OBRA NORTE", "I LOT02 OBRA SUL"}));
    EXPECT_EQ(f->gerarxml->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(f->consultar->shortcut(), QKeySequence(Qt::Key_F3));
    f->gerarxml->trigger();
    EXPECT_TRUE(f->mmoRet->toPlainText().contains("Protocolo: 1.2.202103.0000000000000000042"))
        << f->mmoRet->toPlainText().toStdString();
    EXPECT_TRUE(f->mmoStatus->toPlainText().contains("Lote Em Processamento"));
    EXPECT_TRUE(f->Memo1->toPlainText().contains("<envioLoteEventos grupo=\"1\">"));
    // Still processing: listed, with the protocol.
    ASSERT_EQ(f->eventos.recordCount(), 2);
    // The protocol is saved in the row as well as shown on screen, and that is what lets F3 ask
    // about the batch later.
    EXPECT_EQ(f->eventos.field("protocolo").asString(), "1.2.202103.0000000000000000042");

    f->consultar->trigger();
    EXPECT_TRUE(f->mmoRet->toPlainText().contains("Recibo: 1.2.0000000000000000002")) << f->mmoRet->toPlainText().toStdString();
    EXPECT_EQ(f->PageControl1->currentWidget(), f->mmoStatus);
    // With their receipts in, both lotations are marked as sent and leave the list.
    EXPECT_EQ(f->eventos.recordCount(), 0);
    EXPECT_EQ(db.scalar("select list(enviado, ',') from elot where codlotacao starting with 'LOT'"), "1,1");
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 3);
    // Both lotations travel in one batch. Sent one by one, the first request would hold a single
    // event.
    EXPECT_EQ(pedidos[0]["eventos"].toArray().size(), 2);
    EXPECT_TRUE(mensagens.shown().empty());
    // TearDown does not clear the passwords, so the test does it; otherwise the next one would
    // start with this password in memory.
    esquecersenhascertificado();
}

TEST_F(EventosIniciaisTest, TheCertificatePasswordIsAskedOnceWhenTheFirstSendingNeedsItAndNeverStored) {
    db.exec("update empreg set empcgc='11444777000161', transmissor='11444777000161' where codigo=1");
    // With the column empty and the memory cleared below, the form can get the password only by
    // asking for it.
    db.exec(QString("update dadosesocial set iniciais=1, localcertificado='%1', senhacertificado='' where empreg=1")
                .arg(autoridadeteste().pfx));
    esquecersenhascertificado();
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, fpas, codtercs) values "
            "(1, 'LOT01', 'OBRA NORTE', '01', '515', '0115')");
    auto f = abrir();
    f->botaodocodigo("S1020")->click();
    // No password given: nothing is built nor sent.
    mensagens.cancelText();
    f->gerarxml->trigger();
    EXPECT_EQ(mensagens.texts("input"), QStringList{"Senha do Certificado Digital"});
    EXPECT_EQ(db.scalar("select count(*) from loteesocial"), "0");
    // A cancelled box is not remembered as an answer, so the next Ins asks again.
    EXPECT_TRUE(senhacertificado(1).isEmpty());

    // Drops the cancelled request, so the count below covers only the two sendings that follow.
    mensagens.clear();
    mensagens.answerText(QString::fromUtf8(autoridadeteste().senha));
    // Only one answer is queued for two sendings; the second must find the password in memory.
    f->gerarxml->trigger();
    f->gerarxml->trigger();
    EXPECT_EQ(mensagens.texts("input").size(), 1); // once for the session
    EXPECT_EQ(senhacertificado(1), autoridadeteste().senha);
    EXPECT_EQ(db.scalar("select senhacertificado from dadosesocial where empreg=1"), "");
    // The certificate opened with it: no settings failure, the form stays open and built its event.
    EXPECT_TRUE(mensagens.texts("information").isEmpty()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(f->isVisible());
    // After ID1 come the leading digits of the employer's number, 114447770. No fake server runs
    // in this test, so it looks at the event that was built and not at a protocol.
    EXPECT_TRUE(f->mmoRet->toPlainText().startsWith("S1020 LOT01 OBRA NORTE: ID: ID1114447770")) << f->mmoRet->toPlainText().toStdString();
    esquecersenhascertificado();
}

// The real password box, answered from the keyboard: the Return that accepts it is pressed in the box
// and released wherever the focus went back to, as the keyboard delivers it. One Ins, one sending.
TEST_F(EventosIniciaisTest, ReturnInThePasswordBoxSendsOnce) {
    // Both ways of starting a sending are tried, since the released Return may land on the button
    // in one case and on the grid in the other.
    for (const bool pelobotao : {false, true}) {
        SCOPED_TRACE(pelobotao ? "clicking the button" : "Ins on the grid");
        // Both passes share one database. With the first pass's rows still there, the final count
        // would be two batches instead of one.
        db.exec("delete from loteevento");
        db.exec("delete from loteesocial");
        db.exec("delete from elot");
        db.exec("update empreg set empcgc='11444777000161', transmissor='11444777000161' where codigo=1");
        db.exec(QString("update dadosesocial set iniciais=1, localcertificado='%1', senhacertificado='' "
                        "where empreg=1")
                    .arg(autoridadeteste().pfx));
        esquecersenhascertificado();
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, fpas, codtercs) values "
                "(1, 'LOT01', 'OBRA NORTE', '01', '515', '0115')");
        // A new server for each pass starts with no recorded requests, so the sendings can be
        // counted from zero.
        ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
        const PastaDoProgramaParaEnvio pasta(programa.path(), servidor);
        QtMessageService caixasdeverdade;
        // Puts the previous message service back on any way out, including a failed ASSERT, which
        // returns from the test. It is declared after caixasdeverdade and so destroyed before it,
        // which keeps the global service from pointing at a dead object.
        struct Devolver {
            MessageService* anterior;
            ~Devolver() { setMessageService(anterior); }
        } devolver{setMessageService(&caixasdeverdade)};

        auto f = abrir();
        f->botaodocodigo("S1020")->click();
        ASSERT_EQ(linhas(*f), QStringList{"I LOT01 OBRA NORTE"});
        // The wait window of the opening came and went: the list is the active window again.
        f->activateWindow();
        // Simulated keys depend on the active window and its focus, so the test stops here if the
        // form does not get them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->grid1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f->grid1);
        int caixas = 0;
        // The password box runs its own event loop inside the click or key below, so only
        // something like a timer can answer it from within.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* caixa = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Passes over the form itself and modal windows without a text field, such as a wait
            // window, and tries again at the next tick.
            if (!caixa || caixa == f.get() || !caixa->findChild<QLineEdit*>()) return;
            // Stopped before typing, because the timer could otherwise fire again while the keys
            // are handled and answer the same box twice.
            vigia.stop();
            ++caixas;
            auto* senha = caixa->findChild<QLineEdit*>();
            QTest::keyClicks(senha, QString::fromUtf8(autoridadeteste().senha));
            QTest::keyPress(senha, Qt::Key_Return);
            // The press has already accepted the box, so the release goes to whatever holds the
            // focus now, or to the form when nothing does. That release must not start a second
            // sending.
            QWidget* foco = QApplication::focusWidget();
            QTest::keyRelease(foco ? foco : static_cast<QWidget*>(f.get()), Qt::Key_Return);
        });
        vigia.start();
        if (pelobotao)
            QTest::mouseClick(f->botaogerar, Qt::LeftButton);
        else
            QTest::keyClick(f->grid1, Qt::Key_Insert);
        // Keeps the event loop running long enough for an unwanted second sending to show up
        // before the counts are taken.
        QTest::qWait(200);

        EXPECT_EQ(caixas, 1);
        int envios = 0;
        // The server also records queries, so only requests of the sending service add one to the
        // count.
        for (const QJsonObject& pedido : servidor.requisicoes())
            envios += pedido["servico"].toString() == "envio";
        EXPECT_EQ(envios, 1);
        EXPECT_FALSE(f->mmoRet->toPlainText().contains("Já Enviado")) << f->mmoRet->toPlainText().toStdString();
        EXPECT_EQ(db.scalar("select count(*) from loteesocial"), "1");
        EXPECT_TRUE(f->mmoRet->toPlainText().contains("Protocolo: 1.2.202103.0000000000000000042"))
            << f->mmoRet->toPlainText().toStdString();
        esquecersenhascertificado();
    }
}
