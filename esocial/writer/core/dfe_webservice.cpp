#include "esocial/writer/core/dfe_webservice.h"

#include "esocial/writer/core/dfe_component.h"
#include "esocial/writer/core/dfe_exception.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

TDFeWebService::TDFeWebService(TVktDFe& AOwner) : owner_(AOwner) {
    SoapEnvelopeAtributtes = QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"");
}

TConfiguracoes& TDFeWebService::configuracoes() const { return owner_.ConfiguracoesBase(); }

void TDFeWebService::Clear() {
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    Msg.clear();
}

void TDFeWebService::FazerLog(const QString& Msg_, bool Exibir) {
    Q_UNUSED(Exibir); // no message box is shown from here: the forms show the call's outcome
    bool tratado = false;
    owner_.FazerLog(Msg_, tratado);
}

void TDFeWebService::GerarException(const QString& Msg_, const std::exception* E) { owner_.GerarException(Msg_, E); }

void TDFeWebService::InicializarServico() {
    Clear();
    DefinirURL();
    if (URL.isEmpty()) GerarException("URL não definida para: " + nomeClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty()) GerarException("Servico não definido para: " + nomeClasse());
    if (SoapAction.isEmpty()) GerarException("SoapAction não definido para: " + nomeClasse());
    if (SoapAction == u"*") SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction() {
    throw EVktDFeException("DefinirServicoEAction não implementado para: " + nomeClasse());
}
void TDFeWebService::DefinirURL() { throw EVktDFeException("DefinirURL não implementado para: " + nomeClasse()); }
void TDFeWebService::DefinirDadosMsg() {
    throw EVktDFeException("DefinirDadosMsg não implementado para: " + nomeClasse());
}
bool TDFeWebService::TratarResposta() {
    throw EVktDFeException("TratarResposta não implementado para: " + nomeClasse());
}
QString TDFeWebService::GerarVersaoDadosSoap() {
    throw EVktDFeException("GerarVersaoDadosSoap não implementado para: " + nomeClasse());
}

QString TDFeWebService::GerarUFSoap() {
    return "<cUF>" + QString::number(configuracoes().WebServices().UFCodigo()) + "</cUF>";
}

QString TDFeWebService::GerarCabecalhoSoap() { return GerarUFSoap() + GerarVersaoDadosSoap(); }

void TDFeWebService::DefinirEnvelopeSoap() {
    QString texto = '<' + SoapVersion + ":Envelope " + SoapEnvelopeAtributtes + '>';
    if (!HeaderElement.isEmpty())
        texto += '<' + SoapVersion + ":Header><" + HeaderElement + " xmlns=\"" + Servico + "\">" +
                 GerarCabecalhoSoap() + "</" + HeaderElement + "></" + SoapVersion + ":Header>";
    texto += '<' + SoapVersion + ":Body><" + BodyElement + " xmlns=\"" + Servico + "\">" + DadosMsg + "</" +
             BodyElement + "></" + SoapVersion + ":Body></" + SoapVersion + ":Envelope>";
    EnvelopeSoap = texto;
}

QString TDFeWebService::GerarPrefixoArquivo() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString TDFeWebService::PastaArquivos() {
    TArquivosConf& a = configuracoes().Arquivos();
    return a.GetPath(a.PathSalvar(), {}, {}, QDate::currentDate());
}

QString TDFeWebService::PrefixoLivre(const QString& pasta, const QString& stem) {
    const QString base = GerarPrefixoArquivo();
    QString prefixo = base;
    const QDir dir(pasta);
    if (!PreservarArquivos) return prefixo;
    for (int n = 1; dir.exists(prefixo + '-' + stem + ".xml") || dir.exists(prefixo + '-' + stem + "-soap.xml"); ++n)
        prefixo = base + '-' + QString::number(n);
    return prefixo;
}

void TDFeWebService::SalvarEnvio() {
    if (ArqEnv.isEmpty()) return;
    const bool geral = configuracoes().Geral().Salvar, soap = configuracoes().WebServices().Salvar;
    if (!geral && !soap) return;
    const QString pasta = PastaArquivos();
    const QString prefixo = PrefixoLivre(pasta, ArqEnv);
    if (geral) owner_.Gravar(prefixo + '-' + ArqEnv + ".xml", DadosMsg, pasta);
    if (soap) owner_.Gravar(prefixo + '-' + ArqEnv + "-soap.xml", EnvelopeSoap, pasta);
}

void TDFeWebService::SalvarResposta() {
    if (ArqResp.isEmpty()) return;
    const bool geral = configuracoes().Geral().Salvar, soap = configuracoes().WebServices().Salvar;
    if (!geral && !soap) return;
    const QString pasta = PastaArquivos();
    const QString prefixo = PrefixoLivre(pasta, ArqResp);
    if (geral) owner_.Gravar(prefixo + '-' + ArqResp + ".xml", RetWS, pasta);
    if (soap) owner_.Gravar(prefixo + '-' + ArqResp + "-soap.xml", RetornoWS, pasta);
}

void TDFeWebService::VerificarSemResposta() {
    if (!RetWS.isEmpty()) return;
    throw EVktDFeException(QStringLiteral("Erro ao obter resposta do webservice.") +
                           (RetornoWS.isEmpty() ? QString() : "\r\n" + RetornoWS));
}

void TDFeWebService::EnviarDados() {
    RetWS.clear();
    RetornoWS.clear();
    TConfiguracoes& c = configuracoes();
    TCertificadosConf& cert = c.Certificados();
    const bool configurado =
        !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty() || !cert.ArquivoPFX().isEmpty();
    if (configurado && cert.VerificarValidade) {
        if (!owner_.SSL.CertificadoCarregado()) owner_.SSL.CarregarCertificado();
        const QDateTime vencimento = owner_.SSL.CertDataVenc();
        if (vencimento.isValid() && QDateTime::currentDateTimeUtc() > vencimento)
            throw EVktDFeException("Data de Validade do Certificado já expirou: " +
                                   vencimento.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
    }
    QString envelope = EnvelopeSoap;
    // The text travels as UTF-8 (the facade encodes it); a declaration says so when it has none.
    if ((MimeType.isEmpty() || MimeType.contains(QStringLiteral("xml"), Qt::CaseInsensitive)) &&
        !envelope.contains(QStringLiteral("<signature"), Qt::CaseInsensitive) &&
        !envelope.left(50).contains(QStringLiteral("encoding=\"utf-8\""), Qt::CaseInsensitive))
        envelope.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    for (;;) {
        bool retentar = false, tratado = false;
        RetWS.clear();
        RetornoWS.clear();
        int http = 0, interno = 0;
        try {
            if (owner_.OnTransmit) {
                owner_.OnTransmit(envelope, URL, SoapAction, MimeType, RetornoWS, http, interno);
                if (interno != 0) throw EVktDFeException(QStringLiteral("Erro ao Transmitir"));
            } else {
                try {
                    RetornoWS = owner_.SSL.Enviar(envelope, URL, SoapAction, MimeType);
                } catch (...) {
                    http = owner_.SSL.HTTPResultCode;
                    interno = owner_.SSL.InternalErrorCode;
                    throw;
                }
            }
            return;
        } catch (...) {
            if (!owner_.OnTransmitError) throw;
            owner_.OnTransmitError(http, interno, URL, envelope, SoapAction, retentar, tratado);
            if (retentar) continue;
            if (tratado) return;
            throw;
        }
    }
}

bool TDFeWebService::Executar() {
    FazerLog("Inicio " + nomeClasse(), false);
    InicializarServico();
    bool resultado = false;
    struct Final {
        TDFeWebService& s;
        ~Final() { s.FinalizarServico(); }
    } final{*this};
    DefinirDadosMsg();
    DefinirEnvelopeSoap();
    SalvarEnvio();
    try {
        EnviarDados();
        resultado = TratarResposta();
        const QString mensagem = GerarMsgLog();
        if (!mensagem.isEmpty()) FazerLog(mensagem, true);
        SalvarResposta();
    } catch (const std::exception& e) {
        resultado = false;
        GerarException(GerarMsgErro(e), &e);
    }
    return resultado;
}
