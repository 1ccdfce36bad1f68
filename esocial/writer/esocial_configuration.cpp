/*
 * Keeps the component's settings and passes those that concern signing and transport on to the
 * shared TDFeSSL, when there is one. The setters store a value and forward it, so changes should
 * go through them to keep both sides equal. Paths are worked out when read, from the program
 * folder if none was set. TConfiguracoes builds and owns the four sections, and factories let
 * TConfiguracoeseSocial put its own general and file sections in place.
 */
#include "esocial/writer/esocial_configuration.h"

#include <QCoreApplication>
#include <QTime>

#include <openssl/crypto.h>

#include <array>

// Used by FormatoAlerta() when the stored format is empty or has none of the markers.
const QString TGeralConf::formatoalertapadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

namespace {

// One row ties a library choice to the three parts it stands for.
struct Bibliotecas {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xmlsign;
};

// Read in both directions: setSSLLib goes from lib to parts, recalcularSSLLib from parts to lib.
// The three parts must stay a unique combination, or the first matching row wins on the way back.
constexpr std::array<Bibliotecas, 5> tabelabibliotecas{{
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
}};

struct Estado {
    const char* sigla;
    int codigo;
};

// setUF compares exactly, so the abbreviations match only in capitals.
constexpr std::array<Estado, 27> estados{{
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
    {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
    {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
    {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17},
}};

// XOR undoes itself, so the same call with the same key masks and restores: 0x41 with key byte
// 0x31 at position 0 gives 0x2A, and 0x2A gives 0x41 again. The key repeats over longer texts and
// must not be empty, because its size is the divisor.
QByteArray embaralhar(const QByteArray& texto, const QByteArray& chave) {
    QByteArray r(texto.size(), '\0');
    for (int i = 0; i < texto.size(); ++i)
        r[i] = char(texto[i] ^ chave[i % chave.size()] ^ char(0x5A + i));
    return r;
}

void limpar(QByteArray& dados) {
    // OPENSSL_cleanse is used because a plain overwrite just before release may be optimised away.
    if (!dados.isEmpty()) OPENSSL_cleanse(dados.data(), size_t(dados.size()));
    dados.clear();
}

// The result ends in a slash, so file names can be appended directly. A blank value would become
// "/", so callers replace blanks first.
QString pasta(const QString& valor) {
    QString p = valor.trimmed();
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

} // namespace

// ---- general ----------------------------------------------------------------------------------

void TGeralConf::passarCrypt(TSSLCryptLib valor) {
    // Does not touch SSLLib_, so setSSLLib can pass all three parts without an intermediate state
    // being taken for custom.
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->SSLCryptLib = valor;
    SSLCryptLib_ = valor;
}

void TGeralConf::passarHttp(TSSLHttpLib valor) {
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->SSLHttpLib = valor;
    SSLHttpLib_ = valor;
}

void TGeralConf::passarXmlSign(TSSLXmlSignLib valor) {
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->SSLXmlSignLib = valor;
    SSLXmlSignLib_ = valor;
}

// A value without a row, such as libCustom, leaves the three parts as they are and is only
// recorded.
void TGeralConf::setSSLLib(TSSLLib valor) {
    for (const Bibliotecas& b : tabelabibliotecas)
        if (b.lib == valor) {
            passarCrypt(b.crypt);
            passarHttp(b.http);
            passarXmlSign(b.xmlsign);
        }
    SSLLib_ = valor;
}

void TGeralConf::recalcularSSLLib() {
    // Custom holds unless a row matches all three parts. Starting from libOpenSSL, a change to
    // httpWinHttp alone matches no row and gives libCustom.
    SSLLib_ = libCustom;
    for (const Bibliotecas& b : tabelabibliotecas)
        if (b.crypt == SSLCryptLib_ && b.http == SSLHttpLib_ && b.xmlsign == SSLXmlSignLib_) {
            SSLLib_ = b.lib;
            return;
        }
}

void TGeralConf::setSSLCryptLib(TSSLCryptLib valor) {
    // The part must be stored first, since the recalculation reads the members.
    passarCrypt(valor);
    recalcularSSLLib();
}

void TGeralConf::setSSLHttpLib(TSSLHttpLib valor) {
    passarHttp(valor);
    recalcularSSLLib();
}

void TGeralConf::setSSLXmlSignLib(TSSLXmlSignLib valor) {
    passarXmlSign(valor);
    recalcularSSLLib();
}

QString TGeralConf::FormatoAlerta() const {
    if (FormatoAlerta_.isEmpty()) return formatoalertapadrao;
    // One marker is enough to accept the stored format: "%MSG%" is kept, while "erro" gives way to
    // the default.
    for (const char* marca : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"})
        if (FormatoAlerta_.contains(QLatin1String(marca))) return FormatoAlerta_;
    return formatoalertapadrao;
}

// ---- web services -----------------------------------------------------------------------------

void TWebServicesConf::setUF(const QString& valor) {
    // An unknown abbreviation changes nothing, so UF_ and UFCodigo_ always move as a pair.
    for (const Estado& e : estados)
        if (valor == QLatin1String(e.sigla)) {
            UF_ = valor;
            UFCodigo_ = e.codigo;
            return;
        }
}

void TWebServicesConf::setTimeOut(int valor) {
    // An equal value returns early and does not reach the SSL object, so setting it again will not
    // restore a value changed there directly. The setters below work the same way.
    if (valor == TimeOut_) return;
    TimeOut_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->TimeOut = valor;
}

void TWebServicesConf::setTimeOutPorThread(bool valor) {
    if (valor == TimeOutPorThread_) return;
    TimeOutPorThread_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->TimeOutPorThread = valor;
}

void TWebServicesConf::setSSLType(TSSLType valor) {
    if (valor == SSLType_) return;
    SSLType_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->SSLType = valor;
}

void TWebServicesConf::setProxyHost(const QString& valor) {
    if (valor == ProxyHost_) return;
    ProxyHost_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ProxyHost = valor;
}

void TWebServicesConf::setProxyPort(const QString& valor) {
    if (valor == ProxyPort_) return;
    ProxyPort_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ProxyPort = valor;
}

void TWebServicesConf::setProxyUser(const QString& valor) {
    if (valor == ProxyUser_) return;
    ProxyUser_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ProxyUser = valor;
}

void TWebServicesConf::setProxyPass(const QString& valor) {
    if (valor == ProxyPass_) return;
    ProxyPass_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ProxyPass = valor;
}

// ---- certificates -----------------------------------------------------------------------------

TCertificadosConf::~TCertificadosConf() {
    // The masked password and the certificate bytes are overwritten before their memory is
    // released.
    limpar(senhaembaralhada_);
    limpar(DadosPFX_);
}

void TCertificadosConf::setArquivoPFX(const QString& valor) {
    if (valor == ArquivoPFX_) return;
    ArquivoPFX_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ArquivoPFX = valor;
}

void TCertificadosConf::setDadosPFX(const QByteArray& valor) {
    if (valor == DadosPFX_) return;
    DadosPFX_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->DadosPFX = valor;
}

void TCertificadosConf::setNumeroSerie(const QString& valor) {
    // Normalised before the comparison, so "0a 1b" and "0A1B" are the same serial number and the
    // second one changes nothing.
    QString n = valor;
    n.remove(u' ');
    n = n.toUpper().trimmed();
    if (n == NumeroSerie_) return;
    NumeroSerie_ = n;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->NumeroSerie = n;
}

// An empty key means that no password has been set. Otherwise the caller receives a new array in
// clear text.
QByteArray TCertificadosConf::Senha() const {
    if (chave_.isEmpty()) return {};
    return embaralhar(senhaembaralhada_, chave_);
}

void TCertificadosConf::setSenha(const QByteArray& valor) {
    // The new value is masked with the current key and compared in that form, so the stored
    // password need not be unmasked. The first call has no key and always goes on, even with an
    // empty password.
    if (!chave_.isEmpty()) {
        QByteArray nova = embaralhar(valor, chave_);
        const bool igual = nova == senhaembaralhada_;
        limpar(nova);
        if (igual) return;
    }
    // Each change takes a new key of nine digits, never empty, as embaralhar needs. Key and masked
    // text must be replaced together, or Senha() returns garbage.
    chave_ = QTime::currentTime().toString("hhmmsszzz").toLatin1();
    limpar(senhaembaralhada_);
    senhaembaralhada_ = embaralhar(valor, chave_);
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->setSenha(valor);
}

// ---- files ------------------------------------------------------------------------------------

QString TArquivosConf::PathSalvar() const {
    // With program folder "/app" and no path set, this gives "/app/Docs/".
    return pasta(PathSalvar_.trimmed().isEmpty() ? configuracoes_.PastaPrograma() + "Docs" : PathSalvar_);
}

QString TArquivosConf::PathSchemas() const {
    return pasta(PathSchemas_.trimmed().isEmpty() ? configuracoes_.PastaPrograma() + "Schemas"
                                                  : PathSchemas_);
}

// Names a file, so no slash is added. The default takes its name from the web service section,
// which differs between the two configuration classes.
QString TArquivosConf::IniServicos() const {
    if (!IniServicos_.trimmed().isEmpty()) return IniServicos_.trimmed();
    return configuracoes_.PastaPrograma() + configuracoes_.WebServices().ResourceName + ".ini";
}

// Separation by day requires separation by month: switching month off also clears day, and
// switching day on sets month.
void TArquivosConf::setSepararPorMes(bool valor) {
    SepararPorMes_ = valor;
    if (!valor) SepararPorDia_ = false;
}

void TArquivosConf::setSepararPorDia(bool valor) {
    SepararPorDia_ = valor;
    if (valor) SepararPorMes_ = true;
}

// ---- root -------------------------------------------------------------------------------------

TConfiguracoes::TConfiguracoes(TDFeSSL* ssl, QString pastaprograma)
    : TConfiguracoes(
          ssl, std::move(pastaprograma), [](TConfiguracoes& c) { return std::make_unique<TGeralConf>(c); },
          QStringLiteral("VktServicos"),
          [](TConfiguracoes& c) { return std::make_unique<TArquivosConf>(c); }) {}

// Sections are made by factories passed in because a virtual call from a base constructor would
// not reach the derived class.
TConfiguracoes::TConfiguracoes(TDFeSSL* ssl, QString pastaprograma, const FabricaGeral& geral,
                               const QString& resourceName, const FabricaArquivos& arquivos)
    : ssl_(ssl), pastaprograma_(std::move(pastaprograma)) {
    // Each section receives a reference to an object still under construction. The SSL pointer and
    // program folder are ready, but a section's constructor must not use a section created after
    // it.
    geral_ = geral(*this);
    webservices_ = std::make_unique<TWebServicesConf>(*this, resourceName);
    certificados_ = std::make_unique<TCertificadosConf>(*this);
    arquivos_ = arquivos(*this);
}

TConfiguracoes::~TConfiguracoes() = default;

// An empty folder means the directory of the executable, which needs a QCoreApplication to exist.
// The closing slash lets callers append names directly.
QString TConfiguracoes::PastaPrograma() const {
    QString p = pastaprograma_.isEmpty() ? QCoreApplication::applicationDirPath() : pastaprograma_;
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

// Passes its own factories and resource name, so the default service file becomes
// "VkteSocialServicos.ini".
TConfiguracoeseSocial::TConfiguracoeseSocial(TDFeSSL* ssl, QString pastaprograma)
    : TConfiguracoes(
          ssl, std::move(pastaprograma),
          [](TConfiguracoes& c) { return std::make_unique<TGeralConfeSocial>(c); },
          QStringLiteral("VkteSocialServicos"),
          [](TConfiguracoes& c) { return std::make_unique<TArquivosConfeSocial>(c); }) {}
