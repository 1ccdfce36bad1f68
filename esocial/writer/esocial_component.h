#pragma once
#include "esocial/writer/dfe_ssl.h"
#include "esocial/writer/esocial_configuration.h"

#include <QObject>

// The eSocial component that every eSocial form holds: its signing and transport facade and its
// configuration. The event lists and the web services join it with the eSocial writer.
class TVkteSocial : public QObject {
    Q_OBJECT
public:
    explicit TVkteSocial(QObject* owner = nullptr, const QString& pastaprograma = {})
        : QObject(owner), Configuracoes(&SSL, pastaprograma) {}

    TDFeSSL SSL;
    TConfiguracoeseSocial Configuracoes;
};
