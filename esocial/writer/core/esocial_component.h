#pragma once
#include "esocial/writer/core/dfe_component.h"
#include "esocial/writer/core/esocial_configuration.h"
#include "esocial/writer/records/esocial_code_lists.h"

// The eSocial component that every eSocial form holds: its signing and transport facade (events are
// signed with SHA-256), its configuration and its services list. The events reach the configuration and
// the facade through it. The event lists and the web services join it with the batches.
class TVkteSocial : public TVktDFe {
    Q_OBJECT
public:
    // pastaprograma: the folder the path defaults and the services file are found in (the program's
    // when empty).
    explicit TVkteSocial(QObject* owner = nullptr, const QString& pastaprograma = {});

    TConfiguracoeseSocial& Configuracoes;

    QString About() const override { return QStringLiteral("VkteSocial Ver: 2.4.1"); }
    QString GetNomeModeloDFe() const override { return QStringLiteral("eSocial"); }
    // The namespace of the batch-sending service.
    QString GetNameSpaceURI() const override;

    // The address of a web-service layout in the environment of WebServices.Ambiente ("eSocial_H" for
    // restricted production, "eSocial_P" for production) and the number of the layout version.
    void LerServicoDeParams(TLayOut layout, double& Versao, QString& URL);
    using TVktDFe::LerServicoDeParams;
};
