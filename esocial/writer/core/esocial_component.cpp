#include "esocial/writer/core/esocial_component.h"

TVkteSocial::TVkteSocial(QObject* owner, const QString& pastaprograma)
    : TVktDFe(owner,
              [pastaprograma](TDFeSSL* ssl) { return std::make_unique<TConfiguracoeseSocial>(ssl, pastaprograma); }),
      Configuracoes(static_cast<TConfiguracoeseSocial&>(ConfiguracoesBase())) {}

void TVkteSocial::LerServicoDeParams(TLayOut layout, double& Versao, QString& URL) {
    const QString secao = Configuracoes.WebServices().Ambiente == taHomologacao ? QStringLiteral("eSocial_H")
                                                                                : QStringLiteral("eSocial_P");
    Versao = 0;
    LerServicoChaveDeParams(secao, TLayOutToStr(layout), Versao, URL);
    Versao = TVersaoeSocialToDouble(Configuracoes.Geral().VersaoDF);
}
