#pragma once
// What the tests of the lists' sending share: a database with employer 1 of the test certificate's
// CNPJ, a component configured for restricted production and pointed at the fake server of the test,
// and reads of the journal and of the files written.
#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/data/dataset.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/registration_numbers.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class EnvioDeEventosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        TDFeSSL::setSomenteLocal(true);
        conexao.open(db.settings());
        Employer(1).name("EMPRESA EXEMPLO").registration("11444777").set("empcgc", "11444777000161").insert(db);
    }
    std::unique_ptr<TVkteSocial> componente(const ServidoreSocialFalso& servidor) {
        auto c = componente();
        servidor.configurar(*c, programa.path());
        return c;
    }
    // Configured for building and signing only.
    std::unique_ptr<TVkteSocial> componente() {
        auto c = std::make_unique<TVkteSocial>(nullptr, programa.path());
        QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), programa.filePath(QStringLiteral("Schemas")));
        DadosESocialEmpregador d;
        d.localcertificado = autoridadeteste().pfx;
        d.senhacertificado = autoridadeteste().senha;
        d.empcgc = QStringLiteral("11444777000161");
        d.transmissor = QStringLiteral("11444777000161");
        d.empnuf = QStringLiteral("SP");
        aplicardadosesocial(d, 0, 1, programa.path(), *c);
        return c;
    }
    QString valor(const QString& sql) {
        conexao.endRead();
        return db.scalar(sql);
    }
    // The signed XML sent of the journal's newest event.
    QString ultimoxml() {
        Dataset q(conexao);
        q.setSql("select first 1 xmlassinado from loteevento order by lote desc, ordem desc ");
        q.open();
        const QString xml = QString::fromUtf8(q.field("xmlassinado").value().toByteArray());
        conexao.endRead();
        return xml;
    }
    // The signed XML of each journalled event, in the batch's order.
    QStringList xmls() {
        conexao.endRead();
        Dataset q(conexao);
        q.setSql("select xmlassinado from loteevento order by lote, ordem ");
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << QString::fromUtf8(q.field("xmlassinado").value().toByteArray());
        conexao.endRead();
        return r;
    }
    // The transactions the connection begins while `enviar` sends a batch; the batch is processed and
    // the server found no error in any request it received for it.
    template <class Enviar> quint64 transacoesdoenvio(const ServidoreSocialFalso& servidor, Enviar enviar) {
        const int pedidos = int(servidor.requisicoes().size());
        const quint64 antes = conexao.transactionsStarted();
        const RelatoDoEnvio r = enviar();
        const quint64 iniciadas = conexao.transactionsStarted() - antes;
        EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
        for (const QJsonObject& pedido : servidor.requisicoes().mid(pedidos))
            EXPECT_TRUE(pedido["erros"].toArray().isEmpty()) << QJsonDocument(pedido).toJson().toStdString();
        return iniciadas;
    }
    static QStringList arquivos(const QString& pasta) {
        QStringList r;
        QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) r << it.next();
        return r;
    }
    TempDatabase db;
    Connection conexao{QStringLiteral("envio")};
    QTemporaryDir programa;
};
