#pragma once
// What the tests of the screens that send eSocial events share: employer 1 of the test certificate's
// CNPJ (ACME, 11444777) as the current employer, its transmitter and its certificate kept with the
// password, a main data module open on a new database, and the program's folder pointed at a fake server
// once the test starts one.
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "tests/esocial/forms/sending_program_folder.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TelaDeEnvioTeste : public ::testing::Test {
protected:
    // The current establishment and competence; `eventos` the dadosesocial columns set to 1 (the kinds
    // of event sent in restricted production), e.g. "periodicos".
    void preparar(int estabelecimento, const QDate& competencia, const QStringList& eventos) {
        TDFeSSL::setSomenteLocal(true);
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = estabelecimento;
        atual().usuarioatual = 1;
        atual().competenciaatual = competencia;
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).name("ACME").registration("11444777").set("empcgc", "11444777000161").insert(db);
        db.exec("update empreg set transmissor='11444777000161' where codigo=1");
        db.exec(QString("update or insert into dadosesocial (empreg, estab, %1, localcertificado) "
                        "values (1, 0, %2'%3') matching (empreg, estab)")
                    .arg(eventos.join(", "), QString("1, ").repeated(eventos.size()), autoridadeteste().pfx));
        guardarsenhacertificado(1, autoridadeteste().senha);
    }
    // The fake server accepting every batch and answering the queries by `consulta`, named in the program
    // folder's services list.
    void iniciar(const QString& consulta = QStringLiteral("eco")) {
        pasta.reset();
        servidor = std::make_unique<ServidoreSocialFalso>(QStringLiteral("aceito"), consulta);
        pasta = std::make_unique<PastaDoProgramaParaEnvio>(programa.path(), *servidor);
    }
    void TearDown() override {
        pasta.reset();
        esquecersenhascertificado();
        modulo.reset();
        dm = nullptr;
    }
    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
    std::unique_ptr<ServidoreSocialFalso> servidor;
    std::unique_ptr<PastaDoProgramaParaEnvio> pasta;
};
