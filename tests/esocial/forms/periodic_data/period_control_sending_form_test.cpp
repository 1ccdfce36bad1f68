/*
 * Drives the closing and contingency screens as a user would, pressing the send button and then
 * checking three places: the texts on the screen, the row stored for the month and the requests
 * that the fake server received. The shared fixture supplies the database, the server and the
 * message recorder. A closing leaves its receipt in the month's row, and that receipt decides
 * whether another closing may be sent.
 */
#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/periodic_data/period_control_forms.h"
#include "tests/esocial/forms/sending_form_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The closing and contingency screens of employer 1 (the test certificate's CNPJ), competence 12/2026,
// their periodic events in restricted production, the program's folder pointing at the fake server.
class TelasDoControleDoPeriodo : public TelaDeEnvioTeste {
protected:
    // The employer's data is completed between preparar and iniciar. The contact columns filled
    // here belong to the employer whose contingency request is sent below.
    void SetUp() override {
        preparar(10, QDate(2026, 12, 1), {"periodicos"});
        atual().titulosistema = "REMVARA";
        Establishment(1, 10).name("MATRIZ").cnpj("11444777000161").insert(db);
        db.exec("update empreg set nmctt='MARIA SILVA', cpfctt='52998224725', dddfone='19', fonefixo='32345678', "
                "email='maria@empresa.com.br' where codigo=1");
        iniciar();
    }
};

TEST_F(TelasDoControleDoPeriodo, TheClosingScreenSendsItsBoxesAndThenTheReopening) {
    Tffechamento f(nullptr, programa.path());
    f.show();
    EXPECT_EQ(f.ambiente->currentText(), "2 - Produção Restrita");
    ASSERT_TRUE(f.botaogerar->isEnabled());
    // Only two of the boxes are ticked, so the stored flags read back as "110": earnings and
    // payments set, evtaqprod left at 0.
    f.evtremun->setChecked(true);
    f.evtpgtos->setChecked(true);
    f.botaogerar->click();
    EXPECT_TRUE(f.mmoRet->toPlainText().contains("Protocolo: 1.2.202103.0000000000000000042"))
        << f.mmoRet->toPlainText().toStdString();
    EXPECT_TRUE(f.mmoRet->toPlainText().contains(": 201 - Sucesso. Recibo: 1.2.0000000000000000001"));
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<envioLoteEventos grupo=\"3\">"));
    EXPECT_FALSE(f.Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(f.mmoStatus->toPlainText().contains("201 - Lote Processado com Sucesso."));
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    EXPECT_EQ(f.protocolofechamento->text(), "1.2.202103.0000000000000000042");
    EXPECT_EQ(db.scalar("select evtremun || evtpgtos || evtaqprod || ' ' || enviado || ' ' || recibo from s1299 "
                        "where meseano='2026-12-01' and indapuracao=0"),
              "110 1 1.2.0000000000000000001");

    // Item 1 switches the same button from the closing to the reopening, which is stored in s1298
    // with a receipt of its own.
    f.opcaodeenvio->setItemIndex(1);
    f.botaogerar->click();
    EXPECT_EQ(db.scalar("select enviado || ' ' || recibo from s1298 where meseano='2026-12-01'"),
              "1 1.2.0000000000000000002");
    const QList<QJsonObject> pedidos = servidor->requisicoes();
    // Each of the two sendings made two requests, so index 2 is the first request of the
    // reopening. The assertion stops the test before that index is used on a shorter list.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_EQ(pedidos[2]["eventos"].toArray()[0].toObject()["elemento"].toString(), "evtReabreEvPer");
    // Nothing awaits an answer: the status query says so.
    f.consultastatus->click();
    EXPECT_EQ(f.mmoStatus->toPlainText(), "Nenhum Lote Aguardando Resposta Para Este Evento");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.mmoStatus);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts().join(u'|').toStdString();
}

TEST_F(TelasDoControleDoPeriodo, AMonthClosedIsNotClosedAgainAndTheScreenSaysWhy) {
    Tffechamento f(nullptr, programa.path());
    f.show();
    f.evtremun->setChecked(true);
    f.botaogerar->click();
    ASSERT_EQ(db.scalar("select enviado || ' ' || recibo from s1299"), "1 1.2.0000000000000000001");

    // The ticked boxes now differ from those already sent, which shows that a changed choice does
    // not get round the refusal.
    f.evtpgtos->setChecked(true);
    f.botaogerar->click();
    EXPECT_EQ(f.mmoRet->toPlainText(),
              "S1299 2026-12/0 2026-12: Período 12/2026 Já Fechado (Recibo 1.2.0000000000000000001): Envie a "
              "Reabertura dos Eventos Antes de Outro Fechamento\nNenhum Evento Para Enviar");
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    // The two requests are those of the first closing; the refused one never reached the server.
    EXPECT_EQ(servidor->requisicoes().size(), 2);
    // There is still one row and its evtpgtos is 0, so the new tick was not saved either. The
    // receipt's row keeps describing what was really sent.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(evtpgtos) from s1299"), "1 0");
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts().join(u'|').toStdString();
}

TEST_F(TelasDoControleDoPeriodo, TheContingencyScreenSendsTheRequestWithItsContact) {
    Tfcontingencia f(nullptr, programa.path());
    f.show();
    f.botaogerar->click();
    EXPECT_EQ(f.protocolo->text(), "1.2.202103.0000000000000000042") << f.mmoRet->toPlainText().toStdString();
    EXPECT_EQ(db.scalar("select enviado || ' ' || recibo from s1295 where meseano='2026-12-01'"),
              "1 1.2.0000000000000000001");
    // value(0) gives an empty object when nothing was requested, so the size check below fails
    // cleanly instead of reading past the end of the list.
    const QJsonArray eventos = servidor->requisicoes().value(0)["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtTotConting");
    // The server reports the event as signed, so the signature was in place before the batch went
    // out.
    EXPECT_TRUE(eventos[0].toObject()["assinatura"].toBool());
}

} // namespace
