#pragma once
#include "esocial/writer/core/dfe_webservice.h"
#include "esocial/writer/transport/batch_replies.h"
#include "esocial/writer/transport/event_batch.h"

#include <memory>

class TVkteSocial;
class TConfiguracoeseSocial;

// The two SOAP 1.1 services of eSocial on the call base: the envelope and its namespaces, the
// component's status while a call runs, the address from the services list and the file names.
class TeSocialWebService : public TDFeWebService {
public:
    explicit TeSocialWebService(TVkteSocial& AOwner);
    TStatusVkteSocial Status() const { return status_; }
    TLayOut Layout() const { return layout_; }
    void Clear() override;

protected:
    TVkteSocial& esocial() const { return owner_; }
    TConfiguracoeseSocial& configuracoeseSocial() const;
    void InicializarServico() override;
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    // PathSalvar with the folder separation, under the employer's inscription.
    QString PastaArquivos() override;
    // The envelope of both services: the body element `operacao` of the service namespace `v1`, holding
    // `parametro` with the data message.
    void envelope(const QString& namespaceservico, const QString& operacao, const QString& parametro);
    // The result element's content (any namespace prefix, letter case aside), entity-decoded when the
    // document inside it came escaped.
    QString resultado(const QString& elemento) const;
    QString mensagemposresposta(const TStatus& status, const TDadosRecepcaoLote& recepcao) const;

    TStatusVkteSocial status_;
    TLayOut layout_ = LayEnvioLoteEventos;

private:
    TVkteSocial& owner_;
};

class TEnvioLote : public TeSocialWebService {
public:
    explicit TEnvioLote(TVkteSocial& AOwner);
    int AGrupo = 0;
    TLoteEventos Lote;
    // The answer of the last call, a value: a copy taken stays as it was.
    const TRetEnvioLote& RetEnvioLote() const { return retorno_; }
    void Clear() override;

protected:
    QString nomeClasse() const override { return QStringLiteral("TEnvioLote"); }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& E) override;
    QString GerarVersaoDadosSoap() override { return {}; }
    QString GerarPrefixoArquivo() override;

private:
    TRetEnvioLote retorno_;
    QString versao_;
};

class TConsultaLote : public TeSocialWebService {
public:
    explicit TConsultaLote(TVkteSocial& AOwner);
    QString Protocolo;
    const TRetConsultaLote& RetConsultaLote() const { return retorno_; }
    void Clear() override;

protected:
    QString nomeClasse() const override { return QStringLiteral("TConsultaLote"); }
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override { return QStringLiteral("eSocial"); }

private:
    TRetConsultaLote retorno_;
};

class TWebServices {
public:
    explicit TWebServices(TVkteSocial& AOwner);
    TVkteSocial& VkteSocial;
    TEnvioLote EnvioLote;
    TConsultaLote ConsultaLote;

    // Sends the events held as a batch of the group; true, or an exception.
    bool Envia(int AGrupo);
    bool Consultar(const QString& AProtocolo);
};

// The addresses of the eSocial government site the namespaces and actions are built on.
namespace enderecosesocial {
inline const QString lote = QStringLiteral("http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1");
inline const QString consulta =
    QStringLiteral("http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0");
inline const QString servicoenvio = QStringLiteral("http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
inline const QString servicoconsulta = QStringLiteral(
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0");
inline const QString soap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
} // namespace enderecosesocial
