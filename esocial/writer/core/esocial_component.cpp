#include "esocial/writer/core/esocial_component.h"

TVkteSocial::TVkteSocial(QObject* owner, const QString& pastaprograma)
    : TVktDFe(owner,
              [pastaprograma](TDFeSSL* ssl) { return std::make_unique<TConfiguracoeseSocial>(ssl, pastaprograma); }),
      Configuracoes(static_cast<TConfiguracoeseSocial&>(ConfiguracoesBase())) {
    SSL.SSLDgst = dgstSHA256;
    SSL.NameSpaceURI = GetNameSpaceURI();
}

QString TVkteSocial::GetNameSpaceURI() const {
    return QStringLiteral(" http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
}

void TVkteSocial::LerServicoDeParams(TLayOut layout, double& Versao, QString& URL) {
    const QString secao = Configuracoes.WebServices().Ambiente == taHomologacao ? QStringLiteral("eSocial_H")
                                                                                : QStringLiteral("eSocial_P");
    Versao = 0;
    LerServicoChaveDeParams(secao, TLayOutToStr(layout), Versao, URL);
    Versao = TVersaoeSocialToDouble(Configuracoes.Geral().VersaoDF);
}
