/*
 * Sends event batches to the eSocial web services and asks for their results, each as one SOAP 1.1
 * call. The common base supplies the envelope, the extraction of the result element, the service
 * address and the status shown on the owner; the two derived calls fill in the action, the data
 * message and the reading of the answer. The data message must exist before the envelope is built,
 * because the envelope embeds DadosMsg, and the raw answer in RetornoWS is cut down to RetWS
 * before it is parsed into retorno_. A call that reports failure is turned into an exception
 * through the owner.
 */
#include "esocial/writer/transport/web_services.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

// ---- the eSocial call base -------------------------------------------------------------------------

TeSocialWebService::TeSocialWebService(TVkteSocial& AOwner)
    : TDFeWebService(AOwner), status_(stIdle), owner_(AOwner) {
    SoapVersion = QStringLiteral("soap");
    HeaderElement = QStringLiteral("Header");
    BodyElement = QStringLiteral("Body");
    MimeType = QStringLiteral("text/xml");
}

TConfiguracoeseSocial& TeSocialWebService::configuracoeseSocial() const { return owner_.Configuracoes; }

// The derived Clear methods call this first and set their own status afterwards; the other way
// round they would announce stIdle during a call.
void TeSocialWebService::Clear() {
    TDFeWebService::Clear();
    status_ = stIdle;
}

void TeSocialWebService::InicializarServico() {
    TDFeWebService::InicializarServico();
    owner_.SetStatus(status_);
}

// The owner goes back to idle while status_ keeps its value, so the same object can announce its
// status again on the next call without a Clear.
void TeSocialWebService::FinalizarServico() { owner_.SetStatus(stIdle); }

// Both values are emptied before the lookup, so nothing of an earlier call stays in them. The
// version number is written with two decimals: 1.1 becomes "1.10".
void TeSocialWebService::DefinirURL() {
    VersaoServico.clear();
    URL.clear();
    double versao = 0;
    owner_.LerServicoDeParams(layout_, versao, URL);
    VersaoServico = QString::number(versao, 'f', 2);
}

QString TeSocialWebService::PastaArquivos() {
    TArquivosConfeSocial& a = owner_.Configuracoes.Arquivos();
    return a.GetPath(a.PathSalvar(), {}, owner_.Configuracoes.Geral().IdEmpregador, QDate::currentDate());
}

QString TeSocialWebService::GerarVersaoDadosSoap() {
    if (VersaoServico.isEmpty()) VersaoServico = QStringLiteral("v2.1.0");
    return {};
}

void TeSocialWebService::envelope(const QString& namespaceservico, const QString& operacao,
                                  const QString& parametro) {
    SoapEnvelopeAtributtes = " xmlns:soap=\"" + enderecosesocial::soap11 + "\"  xmlns:v1=\"" + namespaceservico + "\"";
    // DadosMsg goes in as markup, unescaped, so it has to be a well-formed element without an XML
    // declaration of its own.
    EnvelopeSoap = "<soap:Envelope " + SoapEnvelopeAtributtes + "><soap:Body><v1:" + operacao + "><v1:" + parametro +
                   ">" + DadosMsg + "</v1:" + parametro + "></v1:" + operacao + "></soap:Body></soap:Envelope>";
}

QString TeSocialWebService::resultado(const QString& elemento) const {
    // The capture is greedy and "." also matches line breaks, so the content runs to the last
    // closing tag of that name. The element name enters the pattern as it is and must hold no
    // regex metacharacters. Without a match the result is empty.
    const QRegularExpression re("<(?:[\\w.-]+:)?" + elemento + "(?:\\s[^>]*)?>(.*)</(?:[\\w.-]+:)?" + elemento + "\\s*>",
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(RetornoWS);
    if (!m.hasMatch()) return {};
    QString conteudo = m.captured(1).trimmed();
    // A document sent as text inside the element ("&lt;eSocial …").
    if (!conteudo.contains(u'<')) conteudo = DecodificarTextoXML(conteudo);
    return conteudo;
}

QString TeSocialWebService::mensagemposresposta(const TStatus& status, const TDadosRecepcaoLote& recepcao) const {
    const TConfiguracoeseSocial& c = owner_.Configuracoes;
    // Each arg call fills the lowest marker still open, so the order of the calls has to follow %1
    // to %5.
    QString m = QString("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                        "Status Descrição: %5 \r\n")
                    .arg(TVersaoeSocialToStr(owner_.Configuracoes.Geral().VersaoDF))
                    .arg(c.WebServices().AmbienteCodigo())
                    .arg(recepcao.versaoAplicRecepcao)
                    .arg(status.cdResposta)
                    .arg(status.descResposta);
    if (recepcao.dhRecepcao.isValid())
        m += "Recebimento: " + recepcao.dhRecepcao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + " \r\n";
    return m;
}

// ---- sending a batch -------------------------------------------------------------------------------

TEnvioLote::TEnvioLote(TVkteSocial& AOwner) : TeSocialWebService(AOwner), Lote(AOwner) { Clear(); }

// AGrupo and Lote are left alone, so events already put in the batch survive the Clear that Envia
// makes before sending.
void TEnvioLote::Clear() {
    TeSocialWebService::Clear();
    layout_ = LayEnvioLoteEventos;
    status_ = stEnvLoteEventos;
    ArqEnv = QStringLiteral("env-lot");
    ArqResp = QStringLiteral("rec");
    versao_.clear();
    retorno_ = TRetEnvioLote();
}

void TEnvioLote::DefinirServicoEAction() {
    Servico = esocial().GetNameSpaceURI() + "/ServicoEnviarLoteEventos/EnviarLoteEventos";
    SoapAction = Servico.trimmed();
}

void TEnvioLote::DefinirDadosMsg() {
    const TGeralConfeSocial& g = configuracoeseSocial().Geral();
    // A 14-character inscription is taken as a CNPJ whatever the employer type; a shorter or
    // longer one counts as a CPF when the employer is a natural person, and as a CNPJ otherwise.
    Lote.IdeEmpregador.TpInsc =
        (g.IdEmpregador.size() != 14 && g.TipoEmpregador == tePessoaFisica) ? tiCPF : tiCNPJ;
    Lote.IdeEmpregador.NrInsc = g.IdEmpregador;
    Lote.IdeTransmissor.TpInsc = g.IdTransmissor.size() == 14 ? tiCNPJ : tiCPF;
    Lote.IdeTransmissor.NrInsc = g.IdTransmissor;
    // The identifications above must be set before the XML is generated, since the message is
    // taken from Lote.XML right afterwards.
    Lote.GerarXML(AGrupo);
    DadosMsg = Lote.XML;
    if (esocial().OnTransmissaoEventos) esocial().OnTransmissaoEventos(DadosMsg, eseEnvioLote);
}

void TEnvioLote::DefinirEnvelopeSoap() {
    envelope(enderecosesocial::servicoenvio, QStringLiteral("EnviarLoteEventos"), QStringLiteral("loteEventos"));
}

bool TEnvioLote::TratarResposta() {
    RetWS = resultado(QStringLiteral("EnviarLoteEventosResult"));
    VerificarSemResposta();
    // A fresh object is parsed into, so fields absent from this answer cannot keep the values of
    // the previous one. The callback further down gets the answer once it has been read
    // successfully.
    retorno_ = TRetEnvioLote();
    retorno_.Leitor.Arquivo = RetWS;
    if (!retorno_.LerXml())
        throw EVktDFeException("Erro ao obter resposta do webservice.\r\n" + RetornoWS);
    if (esocial().OnTransmissaoEventos) esocial().OnTransmissaoEventos(RetWS, eseRetornoLote);
    return true;
}

QString TEnvioLote::GerarMsgLog() { return mensagemposresposta(retorno_.Status, retorno_.DadosRecLote); }

QString TEnvioLote::GerarMsgErro(const std::exception& E) {
    Q_UNUSED(E);
    return "WebService: " + Servico + "\r\n- Inativo ou Inoperante tente novamente.";
}

// The prefix is the local time to the second, such as 20240305140709; two calls within one second
// get the same prefix.
QString TEnvioLote::GerarPrefixoArquivo() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
}

// ---- querying a batch ------------------------------------------------------------------------------

TConsultaLote::TConsultaLote(TVkteSocial& AOwner) : TeSocialWebService(AOwner) {
    PreservarArquivos = false; // the query's files keep their fixed names
    Clear();
}

void TConsultaLote::Clear() {
    TeSocialWebService::Clear();
    layout_ = LayConsultaLoteEventos;
    status_ = stConsultaLote;
    ArqEnv = QStringLiteral("ped-sit");
    ArqResp = QStringLiteral("sit");
    retorno_ = TRetConsultaLote();
}

void TConsultaLote::DefinirServicoEAction() {
    // The leading space stays in Servico and is trimmed off for the SOAP action.
    Servico = " " + enderecosesocial::servicoconsulta + "/ServicoConsultarLoteEventos/ConsultarLoteEventos";
    SoapAction = Servico.trimmed();
}

void TConsultaLote::DefinirDadosMsg() {
    // The protocol as typed, its XML characters escaped: it is text, never markup.
    QString protocolo = Protocolo;
    // The ampersand has to be replaced first: "a<b" gives "a&lt;b", whereas replacing it last
    // would turn that into "a&amp;lt;b".
    protocolo.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    DadosMsg = "<eSocial xmlns=\"" + enderecosesocial::consulta + "\"><consultaLoteEventos><protocoloEnvio>" +
               protocolo + "</protocoloEnvio></consultaLoteEventos></eSocial>";
    if (esocial().OnTransmissaoEventos) esocial().OnTransmissaoEventos(DadosMsg, eseEnvioConsulta);
}

void TConsultaLote::DefinirEnvelopeSoap() {
    envelope(enderecosesocial::servicoconsulta, QStringLiteral("ConsultarLoteEventos"), QStringLiteral("consulta"));
}

bool TConsultaLote::TratarResposta() {
    RetWS = resultado(QStringLiteral("ConsultarLoteEventosResult"));
    VerificarSemResposta();
    retorno_ = TRetConsultaLote();
    retorno_.Leitor.Arquivo = RetWS;
    if (!retorno_.LerXml())
        throw EVktDFeException("Erro ao obter resposta do webservice.\r\n" + RetornoWS);
    // With saving switched on, each totalizer that came with XML goes to its own file, named from
    // the event's Id and the totalizer's type. This happens before the callback, so the files have
    // been handed over for writing when the listener hears of the answer.
    if (configuracoeseSocial().Arquivos().Salvar)
        for (const TRetEventosCollectionItem& evento : retorno_.RetEventos)
            for (const TtotCollectionItem& tot : evento.tot)
                if (!tot.XML.isEmpty()) esocial().Gravar(evento.Id + '-' + tot.tipo + ".xml", tot.XML);
    if (esocial().OnTransmissaoEventos) esocial().OnTransmissaoEventos(RetWS, eseRetornoConsulta);
    return true;
}

QString TConsultaLote::GerarMsgLog() { return mensagemposresposta(retorno_.Status, retorno_.DadosRecLote); }

// ---- the two services --------------------------------------------------------------------------------

TWebServices::TWebServices(TVkteSocial& AOwner) : VkteSocial(AOwner), EnvioLote(AOwner), ConsultaLote(AOwner) {}

// The answer of the previous batch is dropped before the call, so after a failure RetEnvioLote
// holds no stale result.
bool TWebServices::Envia(int AGrupo) {
    EnvioLote.Clear();
    EnvioLote.AGrupo = AGrupo;
    if (!EnvioLote.Executar()) VkteSocial.GerarException(EnvioLote.Msg);
    return true;
}

// Unlike Envia there is no Clear here: the previous answer stays readable through RetConsultaLote
// until TratarResposta replaces it.
bool TWebServices::Consultar(const QString& AProtocolo) {
    ConsultaLote.Protocolo = AProtocolo;
    if (!ConsultaLote.Executar()) VkteSocial.GerarException(ConsultaLote.Msg);
    return true;
}
