/*
 * Ties the configuration, the event lists and the web services together under one eSocial
 * component and hands its calls on to them. The base constructor receives a factory, so that the
 * configuration it builds is the eSocial one. The status, the service address and the version
 * conversions are handled here.
 */
#include "esocial/writer/core/esocial_component.h"

#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/web_services.h"

// The factory must make a TConfiguracoeseSocial, as the static_cast behind Configuracoes relies on
// it. eventos_ and webservices_ are made in the body because they take the component with its base
// already built.
TVkteSocial::TVkteSocial(QObject* owner, const QString& pastaprograma)
    : TVktDFe(owner,
              [pastaprograma](TDFeSSL* ssl) { return std::make_unique<TConfiguracoeseSocial>(ssl, pastaprograma); }),
      Configuracoes(static_cast<TConfiguracoeseSocial&>(ConfiguracoesBase())) {
    SSL.SSLDgst = dgstSHA256;
    SSL.NameSpaceURI = GetNameSpaceURI();
    eventos_ = std::make_unique<TEventos>(*this);
    webservices_ = std::make_unique<TWebServices>(*this);
}

TVkteSocial::~TVkteSocial() = default;

QString TVkteSocial::GetNameSpaceURI() const {
    return QStringLiteral(" http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
}

QString TVkteSocial::GetNomeSchema(const QString& NomeServico) const {
    bool ok = false;
    const TLayOut layout = StrToTLayOut(ok, NomeServico);
    // The round trip through TLayOutToStr lets through only the exact name of a layout.
    return ok && TLayOutToStr(layout) == NomeServico ? TeSocialSchemaToStr(TLayOutToTeSocialSchema(layout)) : QString();
}

bool TVkteSocial::Enviar(int AGrupo) {
    webservices_->EnvioLote.Clear();
    return webservices_->Envia(AGrupo);
}

bool TVkteSocial::Consultar(const QString& AProtocolo) { return webservices_->Consultar(AProtocolo); }

void TVkteSocial::AssinarEventos() {
    eventos_->GerarXMLs();
    if (Configuracoes.Geral().Salvar) eventos_->SaveToFiles();
}

void TVkteSocial::SetStatus(TStatusVkteSocial stNewStatus) {
    if (stNewStatus == status_) return;
    // Stored before the call, so that a handler reading Status() sees the new value.
    status_ = stNewStatus;
    if (OnStatusChange) OnStatusChange(this);
}

void TVkteSocial::LerServicoDeParams(TLayOut layout, double& Versao, QString& URL) {
    const QString secao = Configuracoes.WebServices().Ambiente == taHomologacao ? QStringLiteral("eSocial_H")
                                                                                : QStringLiteral("eSocial_P");
    Versao = 0;
    LerServicoChaveDeParams(secao, TLayOutToStr(layout), Versao, URL);
    // The configured version replaces whatever the lookup left in Versao; only URL is taken from
    // it.
    Versao = TVersaoeSocialToDouble(Configuracoes.Geral().VersaoDF);
}

QString TVkteSocial::LerVersaoDeParams(TLayOut LayOutServico) {
    double versao = TVersaoeSocialToDouble(Configuracoes.Geral().VersaoDF);
    QString url;
    TVktDFe::LerServicoDeParams(GetNomeModeloDFe(), Configuracoes.WebServices().UF(),
                                Configuracoes.WebServices().Ambiente, TLayOutToStr(LayOutServico), versao, url);
    return QString::number(versao, 'f', 2);
}

QString TVkteSocial::VersaoNumeroParaTexto(double versao) {
    if (versao <= 0) return {};
    const QString digitos = QString::number(versao, 'f', 2).remove(u'.');
    // 2.04 becomes "2.04", "204", then "2_0_4".
    return digitos.left(3).split(QString(), Qt::SkipEmptyParts).join(u'_');
}

double TVkteSocial::VersaoTextoParaNumero(const QString& texto) {
    if (texto.isEmpty()) return 0;
    QString d = texto;
    d.remove(u'_');
    // Pads or cuts to three digits: "2_1" gives "21", "210" and 2.1.
    d = d.leftJustified(3, u'0', true);
    bool ok = false;
    const double v = (d.left(1) + u'.' + d.mid(1, 2)).toDouble(&ok);
    return ok ? v : 0;
}
