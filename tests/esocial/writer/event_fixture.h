#pragma once
#include "esocial/writer/core/esocial_component.h"

#include <QString>

#include <memory>

// An eSocial component as the events find it: layout 02_04_02, the published schemas, OpenSSL and
// xmlsec, and the test employer's certificate.
std::unique_ptr<TVkteSocial> componenteteste(TEmpregador tipo = tePessoaJuridica, const QString& pfx = {});
// xmlsec1 --verify of the document with the test CA as the only trusted certificate; the element's Id
// attribute is registered as an ID. Gives the command's output in `saida`.
bool assinaturaconfere(const QString& xml, const QString& elemento, QString* saida = nullptr);
// The text between the first <tag> and its </tag>; a null text when the tag is absent.
QString conteudo(const QString& xml, const QString& tag);
// The message of the exception `acao` raises (empty when none).
template <class F>
QString falhade(F&& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
