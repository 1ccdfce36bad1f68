#pragma once
#include "esocial/writer/core/dfe_component.h"
#include "esocial/writer/core/esocial_configuration.h"
#include "esocial/writer/records/esocial_code_lists.h"

#include <functional>
#include <memory>

class TEventos;
class TWebServices;

// The eSocial component that every eSocial form holds: its signing and transport facade (events are
// signed with SHA-256), its configuration, its services list, the event lists (Eventos) and the two
// web services that send a batch and query one (WebServices), with the status of the call running.
class TVkteSocial : public TVktDFe {
    Q_OBJECT
public:
    // pastaprograma: the folder the path defaults and the services file are found in (the program's
    // when empty).
    explicit TVkteSocial(QObject* owner = nullptr, const QString& pastaprograma = {});
    ~TVkteSocial() override;

    TConfiguracoeseSocial& Configuracoes;
    TEventos& Eventos() const { return *eventos_; }
    TWebServices& WebServices() const { return *webservices_; }
    TStatusVkteSocial Status() const { return status_; }
    // Called with every XML exchanged.
    std::function<void(const QString& AXML, TeSocialEventos ATipo)> OnTransmissaoEventos;

    QString About() const override { return QStringLiteral("VkteSocial Ver: 2.4.1"); }
    QString GetNomeModeloDFe() const override { return QStringLiteral("eSocial"); }
    // The namespace of the batch-sending service, with its leading blank.
    QString GetNameSpaceURI() const override;
    // "EnviarLoteEventos" gives "EnvioLoteEventos", "ConsultarLoteEventos" "ConsultaLoteEventos", any
    // other text the empty text.
    QString GetNomeSchema(const QString& NomeServico) const override;

    // Sends every event held as a batch of the group (1 initial and table events, 2 non-periodic,
    // 3 periodic); the answer in WebServices().EnvioLote.RetEnvioLote(). True, or an exception.
    bool Enviar(int AGrupo);
    // Queries the batch of the protocol; the answer in WebServices().ConsultaLote.RetConsultaLote().
    bool Consultar(const QString& AProtocolo);
    // Every event builds, signs and validates its XML; with Geral.Salvar the files are written.
    void AssinarEventos();
    // A change of status is told to OnStatusChange; the same status is not.
    void SetStatus(TStatusVkteSocial stNewStatus);

    // The address of a web-service layout in the environment of WebServices.Ambiente ("eSocial_H" for
    // restricted production, "eSocial_P" for production) and the number of the layout version.
    void LerServicoDeParams(TLayOut layout, double& Versao, QString& URL);
    using TVktDFe::LerServicoDeParams;
    // The version of a layout through the per-state lookup, as "0.00".
    QString LerVersaoDeParams(TLayOut LayOutServico);

    // 2.0402 gives "2_0_4"; 0 and below the empty text.
    static QString VersaoNumeroParaTexto(double versao);
    // "2_0_4" gives 2.04, "02_04_02" 0.2; empty or unreadable text 0.
    static double VersaoTextoParaNumero(const QString& texto);

private:
    std::unique_ptr<TEventos> eventos_;
    std::unique_ptr<TWebServices> webservices_;
    TStatusVkteSocial status_ = stIdle;
};
