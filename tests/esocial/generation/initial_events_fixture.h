#pragma once
#include "esocial/generation/event_sending.h"
#include "esocial/generation/initial_event_builders.h"
#include "tests/esocial/generation/event_sending_fixture.h"

#include <QList>

// The initial list's rows of one event code sent as the list sends them.
class ListaDeEventosIniciais : public EnvioDeEventosTeste {
protected:
    // The list's code ("S1020" unless a test chooses another).
    void escolhercodigo(const QString& codigo) { codigo_ = codigo; }
    QList<LinhaDeEvento> lista();
    // Builds and sends every row of the list; validade is the start typed for an inclusion.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor, const QString& validade = QStringLiteral("2026-05"));

private:
    QString codigo_ = QStringLiteral("S1020");
};
