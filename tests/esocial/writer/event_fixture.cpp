/*
 * Supplies the event cases with a ready component and with two ways to look at the result: an
 * external signature check and a simple text search. Certificate, password and CA all come from
 * autoridadeteste(), so what the component signs can be verified against the same authority.
 */
#include "tests/esocial/writer/event_fixture.h"

#include "tests/esocial/writer/test_ca.h"

#include <QFile>
#include <QTemporaryDir>

// An empty pfx selects the standard certificate. The password is the same in either case, so a
// file passed in must be protected with that one.
std::unique_ptr<TVkteSocial> componenteteste(TEmpregador tipo, const QString& pfx) {
    // No test reaches a host but this machine's.
    TDFeSSL::setSomenteLocal(true);
    auto c = std::make_unique<TVkteSocial>();
    TGeralConfeSocial& geral = c->Configuracoes.Geral();
    geral.VersaoDF = ve02_04_02;
    geral.TipoEmpregador = tipo;
    geral.setSSLLib(libOpenSSL);
    c->Configuracoes.Arquivos().setPathSchemas(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"));
    c->Configuracoes.Certificados().setArquivoPFX(pfx.isEmpty() ? autoridadeteste().pfx : pfx);
    c->Configuracoes.Certificados().setSenha(autoridadeteste().senha);
    return c;
}

// True only when xmlsec1 exits with 0. It is also false when the temporary file cannot be opened,
// and then `saida` is left as it was.
bool assinaturaconfere(const QString& xml, const QString& elemento, QString* saida) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("evento.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(xml.toUtf8());
    // The file is closed before the command starts, so that the other process finds all the bytes
    // on disk.
    f.close();
    return executar(QStringLiteral("xmlsec1"),
                    {"--verify", "--trusted-pem", autoridadeteste().caPem, "--id-attr:Id", elemento, arquivo},
                    saida) == 0;
}

// Matches the opening tag literally, so an element with attributes or in the short form <b/> is
// not found. For <b>x</b> the opening is at 0, the closing at 4 and the tag takes 3 characters,
// leaving a length of 1: x.
QString conteudo(const QString& xml, const QString& tag) {
    const QString abre = u'<' + tag + u'>';
    const qsizetype i = xml.indexOf(abre);
    if (i < 0) return {};
    const qsizetype j = xml.indexOf("</" + tag + u'>', i);
    return j < 0 ? QString() : QString(xml.mid(i + abre.size(), j - i - abre.size()));
}
