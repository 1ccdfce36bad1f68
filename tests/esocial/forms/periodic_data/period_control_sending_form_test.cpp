#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/forms/periodic_data/period_control_forms.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The closing and contingency screens of employer 1 (the test certificate's CNPJ), competence 12/2026,
// their periodic events in restricted production, the program's folder pointing at the fake server.
class TelasDoControleDoPeriodo : public ::testing::Test {
protected:
    void SetUp() override {
        TDFeSSL::setSomenteLocal(true);
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().usuarioatual = 1;
        atual().competenciaatual = QDate(2026, 12, 1);
        atual().titulosistema = "REMVARA";
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).name("ACME").registration("11444777").set("empcgc", "11444777000161").insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11444777000161").insert(db);
        db.exec("update empreg set transmissor='11444777000161', nmctt='MARIA SILVA', cpfctt='52998224725', "
                "dddfone='19', fonefixo='32345678', email='maria@empresa.com.br' where codigo=1");
        db.exec(QString("update or insert into dadosesocial (empreg, estab, periodicos, localcertificado) "
                        "values (1, 0, 1, '%1') matching (empreg, estab)")
                    .arg(autoridadeteste().pfx));
        guardarsenhacertificado(1, autoridadeteste().senha);
        QFile servicos(programa.filePath("VkteSocialServicos.ini"));
        ASSERT_TRUE(servicos.open(QIODevice::WriteOnly));
        servicos.write(servidor.listadeservicos().toUtf8());
        servicos.close();
        QFile ini(programa.filePath("remvo7400demo.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[eSocial]\nArquivoCA=" + autoridadeteste().caPem + "\n").toUtf8());
        ini.close();
        QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), programa.filePath("Schemas"));
        pastaanterior = programFolder();
        definirPastaPrograma(programa.path());
    }
    void TearDown() override {
        definirPastaPrograma(pastaanterior);
        esquecersenhascertificado();
        modulo.reset();
        dm = nullptr;
    }
    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
    ServidoreSocialFalso servidor{QStringLiteral("aceito"), QStringLiteral("eco")};
    QString pastaanterior;
};

TEST_F(TelasDoControleDoPeriodo, TheClosingScreenSendsItsBoxesAndThenTheReopening) {
    Tffechamento f(nullptr, programa.path());
    f.show();
    EXPECT_EQ(f.ambiente->currentText(), "2 - Produção Restrita");
    ASSERT_TRUE(f.botaogerar->isEnabled());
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

    f.opcaodeenvio->setItemIndex(1);
    f.botaogerar->click();
    EXPECT_EQ(db.scalar("select enviado || ' ' || recibo from s1298 where meseano='2026-12-01'"),
              "1 1.2.0000000000000000002");
    const QList<QJsonObject> pedidos = servidor.requisicoes();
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

    f.evtpgtos->setChecked(true);
    f.botaogerar->click();
    EXPECT_EQ(f.mmoRet->toPlainText(),
              "S1299 2026-12/0 2026-12: Período 12/2026 Já Fechado (Recibo 1.2.0000000000000000001): Envie a "
              "Reabertura dos Eventos Antes de Outro Fechamento\nNenhum Evento Para Enviar");
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(servidor.requisicoes().size(), 2);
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
    const QJsonArray eventos = servidor.requisicoes().value(0)["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtTotConting");
    EXPECT_TRUE(eventos[0].toObject()["assinatura"].toBool());
}

} // namespace
