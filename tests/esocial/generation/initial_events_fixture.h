#pragma once
#include "esocial/generation/event_sending.h"
#include "esocial/generation/initial_event_builders.h"

#include "esocial/writer/core/esocial_component.h"
#include "frame/data/connection.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/support/temp_database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The initial list's rows of one event code sent as the list sends them: employer 1 of the test
// certificate's CNPJ, the component configured for restricted production and pointed at the fake
// server of the test.
class ListaDeEventosIniciais : public ::testing::Test {
protected:
    void SetUp() override;
    // The list's code ("S1020" unless a test chooses another).
    void escolhercodigo(const QString& codigo) { codigo_ = codigo; }
    std::unique_ptr<TVkteSocial> componente(const ServidoreSocialFalso& servidor);
    // Configured for building and signing only.
    std::unique_ptr<TVkteSocial> componente();
    QList<LinhaDeEvento> lista();
    // Builds and sends every row of the list; validade is the start typed for an inclusion.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor, const QString& validade = QStringLiteral("2026-05"));
    QString valor(const QString& sql);
    // The signed XML sent of the journal's newest event.
    QString ultimoxml();
    static QStringList arquivos(const QString& pasta);

    TempDatabase db;
    Connection conexao{QStringLiteral("envio")};
    QTemporaryDir programa;

private:
    QString codigo_ = QStringLiteral("S1020");
};
