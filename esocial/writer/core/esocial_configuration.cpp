/*
 * Keeps the settings in four groups (general, web services, certificates, files) under one root
 * and passes those that concern the connection on to the TDFeSSL facade as they change. The root
 * builds its general and files groups through factories, which is how the eSocial root puts in its
 * own. Reading an INI, writing one and copying another root run through the groups in the same
 * order, and values the facade must know go through setters on the way in. The services list is
 * loaded as plain lines into Params. GetPath turns the files group's flags into an output folder
 * and creates it.
 */
#include "esocial/writer/core/esocial_configuration.h"

#include "esocial/writer/core/dfe_exception.h"
#include "frame/core/ini_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTime>

#include <openssl/crypto.h>

#include <array>

const QString TGeralConf::formatoalertapadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

namespace {

// One preset: a library choice and the three libraries it stands for. The table is read both ways,
// from lib to the three in setSSLLib and from the three to lib in recalcularSSLLib.
struct Bibliotecas {
    TSSLLib lib;
    TSSLCryptLib crypt;
    TSSLHttpLib http;
    TSSLXmlSignLib xmlsign;
};

// The three libraries together differ from row to row, so a combination names one preset at most.
// libCustom has no row: it is the answer when none matches.
constexpr std::array<Bibliotecas, 5> tabelabibliotecas{{
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
}};

// A state's letters and number sit in one row so that setUF changes UF_ and UFCodigo_ together.
struct Estado {
    const char* sigla;
    int codigo;
};

constexpr std::array<Estado, 27> estados{{
    {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53},
    {"ES", 32}, {"GO", 52}, {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15},
    {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22}, {"RJ", 33}, {"RN", 24}, {"RS", 43},
    {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17},
}};

// XORs each byte with a key byte and a byte that depends on the position, so a second run with the
// same key gives the text back. With key "1", "A" (0x41) becomes 0x41 ^ 0x31 ^ 0x5A = 0x2A, and
// 0x2A ^ 0x31 ^ 0x5A is 0x41 again. The key must not be empty when there is text, as the index is
// taken modulo its size.
QByteArray embaralhar(const QByteArray& texto, const QByteArray& chave) {
    QByteArray r(texto.size(), '\0');
    for (int i = 0; i < texto.size(); ++i)
        r[i] = char(texto[i] ^ chave[i % chave.size()] ^ char(0x5A + i));
    return r;
}

// OPENSSL_cleanse is used because the compiler may drop an ordinary fill of memory that is not
// read again. data() detaches a shared buffer first, so another array holding the same bytes is
// left unchanged.
void limpar(QByteArray& dados) {
    if (!dados.isEmpty()) OPENSSL_cleanse(dados.data(), size_t(dados.size()));
    dados.clear();
}

// Trims the text and makes it end in a slash: " /docs " gives "/docs/". Blank text would give "/",
// so the callers put their default in its place beforehand.
QString pasta(const QString& valor) {
    QString p = valor.trimmed();
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

} // namespace

// ---- general ----------------------------------------------------------------------------------

void TGeralConf::passarCrypt(TSSLCryptLib valor) {
    // Without a facade only the field is kept. This function and the two after it leave SSLLib_
    // alone, so the caller must bring it in line, either by setting it or through
    // recalcularSSLLib.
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

// Goes through the passar functions and not the public setters, which would work SSLLib_ out again
// after each library, from a half-changed combination. A value without a row, such as libCustom,
// leaves the three libraries as they are.
void TGeralConf::setSSLLib(TSSLLib valor) {
    for (const Bibliotecas& b : tabelabibliotecas)
        if (b.lib == valor) {
            passarCrypt(b.crypt);
            passarHttp(b.http);
            passarXmlSign(b.xmlsign);
        }
    SSLLib_ = valor;
}

// Starts from libCustom and replaces it when a row matches all three fields. After libOpenSSL, a
// change of the HTTP library to httpWinHttp leaves cryOpenSSL, httpWinHttp and xsLibXml2, which is
// no row, so the result is libCustom.
void TGeralConf::recalcularSSLLib() {
    SSLLib_ = libCustom;
    for (const Bibliotecas& b : tabelabibliotecas)
        if (b.crypt == SSLCryptLib_ && b.http == SSLHttpLib_ && b.xmlsign == SSLXmlSignLib_) {
            SSLLib_ = b.lib;
            return;
        }
}

void TGeralConf::setSSLCryptLib(TSSLCryptLib valor) {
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
    // One marker is enough to accept the format: "%MSG%" is kept, while "Erro" would show nothing
    // of the alert and gives way to the default. The stored text is not changed.
    for (const char* marca : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"})
        if (FormatoAlerta_.contains(QLatin1String(marca))) return FormatoAlerta_;
    return formatoalertapadrao;
}

// ---- web services -----------------------------------------------------------------------------

void TWebServicesConf::setUF(const QString& valor) {
    // The comparison is exact: "SP" sets the code 35, while "sp" or unknown letters leave both the
    // state and its code as they were.
    for (const Estado& e : estados)
        if (valor == QLatin1String(e.sigla)) {
            UF_ = valor;
            UFCodigo_ = e.codigo;
            return;
        }
}

// An unchanged value returns before the facade is told, so group and facade must start from the
// same value. The setters from here to setProxyPass follow this pattern.
void TWebServicesConf::setTimeOut(int valor) {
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

// Has no test for an unchanged value: each call hands the file on to the facade, even when the
// name is the same.
void TWebServicesConf::setArquivoCA(const QString& valor) {
    ArquivoCA_ = valor;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->ArquivoCA = valor;
}

// ---- certificates -----------------------------------------------------------------------------

TCertificadosConf::~TCertificadosConf() {
    // Both buffers are overwritten before their memory is given back, so that neither the password
    // nor the certificate data stays behind in it.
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

// Normalizes before comparing, so the same number typed another way is no change: "12 ab 3f" and
// "12AB3F" both give "12AB3F". The facade gets the normalized form too.
void TCertificadosConf::setNumeroSerie(const QString& valor) {
    QString n = valor;
    n.remove(u' ');
    n = n.toUpper().trimmed();
    if (n == NumeroSerie_) return;
    NumeroSerie_ = n;
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->NumeroSerie = n;
}

// Builds the plain password afresh at each call. The array belongs to the caller, who should wipe
// it after use as Assign does. An empty key means that no password was set, and returning here
// also keeps embaralhar from an empty key.
QByteArray TCertificadosConf::Senha() const {
    if (chave_.isEmpty()) return {};
    return embaralhar(senhaembaralhada_, chave_);
}

void TCertificadosConf::setSenha(const QByteArray& valor) {
    if (!chave_.isEmpty()) {
        // The new password is scrambled with the current key and the scrambled forms are compared,
        // so the stored one need not be turned back into plain text.
        QByteArray nova = embaralhar(valor, chave_);
        const bool igual = nova == senhaembaralhada_;
        limpar(nova);
        if (igual) return;
    }
    // Each change takes a new key of nine digits from the time of day: 14:05:09.007 gives
    // "140509007". The key must be in place before embaralhar runs, and the old scrambled bytes
    // are dropped because the new key could not restore them.
    chave_ = QTime::currentTime().toString("hhmmsszzz").toLatin1();
    limpar(senhaembaralhada_);
    senhaembaralhada_ = embaralhar(valor, chave_);
    if (TDFeSSL* ssl = configuracoes_.SSL()) ssl->setSenha(valor);
}

// ---- files ------------------------------------------------------------------------------------

QString TArquivosConf::PathSalvar() const {
    // The blank test comes before pasta, which would turn blank text into "/". With the program in
    // "/opt/app/", a blank setting gives "/opt/app/Docs/".
    return pasta(PathSalvar_.trimmed().isEmpty() ? configuracoes_.PastaPrograma() + "Docs" : PathSalvar_);
}

QString TArquivosConf::PathSchemas() const {
    return pasta(PathSchemas_.trimmed().isEmpty() ? configuracoes_.PastaPrograma() + "Schemas"
                                                  : PathSchemas_);
}

// A name set by hand is used as it stands, apart from trimming. Otherwise the list is looked for
// beside the program, under the resource name the root was built with.
QString TArquivosConf::IniServicos() const {
    if (!IniServicos_.trimmed().isEmpty()) return IniServicos_.trimmed();
    return configuracoes_.PastaPrograma() + configuracoes_.WebServices().ResourceName + ".ini";
}

// Keeps the rule that separation by day implies separation by month: month off switches day off,
// and setSepararPorDia switches month on. GetPath relies on it, as it adds the day level only
// inside the month level.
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

// The factories get the root while it is still being built: ssl_ and pastaprograma_ are set, but
// while geral runs the other three groups do not exist yet. A group may keep the reference in its
// constructor but must not reach for a later group there.
TConfiguracoes::TConfiguracoes(TDFeSSL* ssl, QString pastaprograma, const FabricaGeral& geral,
                               const QString& resourceName, const FabricaArquivos& arquivos)
    : ssl_(ssl), pastaprograma_(std::move(pastaprograma)) {
    geral_ = geral(*this);
    webservices_ = std::make_unique<TWebServicesConf>(*this, resourceName);
    certificados_ = std::make_unique<TCertificadosConf>(*this);
    arquivos_ = arquivos(*this);
}

TConfiguracoes::~TConfiguracoes() = default;

// Ends in a slash, so callers append a name directly. With no folder given, the one of the running
// executable is used, which needs the application object to exist.
QString TConfiguracoes::PastaPrograma() const {
    QString p = pastaprograma_.isEmpty() ? QCoreApplication::applicationDirPath() : pastaprograma_;
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

// The resource name serves twice: as the default file name beside the program and as the name of
// the built-in list that LerParams falls back on.
TConfiguracoeseSocial::TConfiguracoeseSocial(TDFeSSL* ssl, QString pastaprograma)
    : TConfiguracoes(
          ssl, std::move(pastaprograma),
          [](TConfiguracoes& c) { return std::make_unique<TGeralConfeSocial>(c); },
          QStringLiteral("VkteSocialServicos"),
          [](TConfiguracoes& c) { return std::make_unique<TArquivosConfeSocial>(c); }) {}

// ---- services list ----------------------------------------------------------------------------

void TWebServicesConf::LerParams() {
    // A file on disk takes precedence over the built-in list. If it exists but cannot be opened
    // the call fails, rather than quietly using the built-in addresses.
    const QString arquivo = configuracoes_.Arquivos().IniServicos();
    QString texto;
    if (QFileInfo::exists(arquivo)) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) throw EVktDFeException("Não foi possível ler o arquivo " + arquivo);
        const QByteArray bytes = f.readAll();
        // UTF-8 is tried first because accented Windows-1252 text is seldom valid UTF-8: "ção" is
        // E7 E3 6F there, and E3 cannot follow E7. The error flag then sends the same bytes
        // through the other decoder.
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        if (utf8.hasError()) texto = deWindows1252(bytes); // an "ANSI" list of older installations
    } else {
        const QDir recursos(QStringLiteral(":/esocial"));
        // Resource paths are case-sensitive, so the folder is listed and the names compared
        // without regard to case. A resource that cannot be opened leaves the text empty and ends
        // in the exception below.
        for (const QString& nome : recursos.entryList(QDir::Files))
            if (nome.compare(ResourceName + ".ini", Qt::CaseInsensitive) == 0) {
                QFile f(recursos.filePath(nome));
                if (f.open(QIODevice::ReadOnly)) texto = deWindows1252(f.readAll());
            }
        if (texto.isEmpty())
            throw EVktDFeException("Recurso não encontrado no programa: " + ResourceName);
    }
    // Without this, lines of a Windows file would keep a carriage return at the end after the
    // split.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Params = texto.split(u'\n');
}

// Replaces the whole of Params with the lines of the named file, read as UTF-8 with no second
// decoder. A missing or unreadable file throws before Params is touched.
void TConfiguracoes::LerParams(const QString& NomeArqParams) {
    QFile f(NomeArqParams);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        throw EVktDFeException("Arquivo de Parâmetro não encontrado: " + NomeArqParams);
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    WebServices().Params = texto.split(u'\n');
}

// ---- paths ------------------------------------------------------------------------------------

QString DisplayName(TTagOrdenacaoPath item) {
    switch (item) {
    case opNenhum:
        return QStringLiteral("(nenhum)");
    case opCNPJ:
        return QStringLiteral("CNPJ");
    case opModelo:
        return QStringLiteral("Modelo");
    case opData:
        return QStringLiteral("Data");
    case opLiteral:
        return QStringLiteral("Literal");
    }
    return {};
}

// Starts from APath, or from PathSalvar when it is blank, and adds a folder level for each item of
// OrdenacaoPath that has a value. The folder exists on return, and the slashes at the end of the
// base are taken off first because each level brings its own.
QString TArquivosConf::GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ, QDate Data,
                               const QString& ModeloDescr) {
    QString caminho = (APath.trimmed().isEmpty() ? PathSalvar() : APath.trimmed());
    while (caminho.size() > 1 && caminho.endsWith(u'/')) caminho.chop(1);
    // The order is worked out from the flags only while the list is empty, and then kept for later
    // calls. A list filled beforehand is used in its own order, without looking at the CNPJ, model
    // and literal flags.
    if (OrdenacaoPath.isEmpty()) {
        if (SepararPorCNPJ) OrdenacaoPath << opCNPJ;
        if (SepararPorModelo) OrdenacaoPath << opModelo;
        if (SepararPorAno || SepararPorMes() || SepararPorDia()) OrdenacaoPath << opData;
        if (AdicionarLiteral) OrdenacaoPath << opLiteral;
    }
    const auto nivel = [&caminho](const QString& n) { caminho += u'/' + n; };
    for (TTagOrdenacaoPath item : OrdenacaoPath) {
        switch (item) {
        case opCNPJ: {
            QString digitos = OnlyNumber(CNPJ);
            // Without digits from the caller, the certificate's CNPJ is used, but only when a
            // certificate is already loaded, so building a path does not ask for one. If there is
            // still none, the level is left out.
            if (digitos.isEmpty())
                if (TDFeSSL* ssl = configuracoes_.SSL(); ssl && ssl->CertificadoCarregado())
                    digitos = OnlyNumber(ssl->CertCNPJ());
            if (!digitos.isEmpty()) nivel(digitos);
            break;
        }
        case opModelo: {
            const QString modelo = ModeloDescr.isEmpty() ? configuracoes_.NomeModelo() : ModeloDescr;
            if (!modelo.isEmpty()) nivel(modelo);
            break;
        }
        case opData: {
            // A null or invalid date stands for today.
            const QDate d = Data.isValid() ? Data : QDate::currentDate();
            if (SepararPorAno) nivel(d.toString(QStringLiteral("yyyy")));
            if (SepararPorMes()) {
                // The month carries the year when the year has no level of its own, which keeps
                // the same month of two years apart: July 2030 gives "2030/07" with SepararPorAno
                // and "203007" without.
                nivel(d.toString(SepararPorAno ? QStringLiteral("MM") : QStringLiteral("yyyyMM")));
                if (SepararPorDia()) nivel(d.toString(QStringLiteral("dd")));
            }
            break;
        }
        case opLiteral:
            // Avoids doubling a folder: "/docs/eSocial" with the literal "eSocial" stays as it is.
            // Only the end of the path counts, so "/docs/eSocial/2030" still gets the level.
            if (!ALiteral.isEmpty() && !caminho.endsWith(ALiteral)) nivel(ALiteral);
            break;
        case opNenhum: break;
        }
    }
    // mkpath also creates missing parents and succeeds when the folder is already there, so
    // repeated calls for one path are fine.
    if (!QDir().mkpath(caminho)) throw EVktDFeException("Não foi possível criar a pasta " + caminho);
    return caminho;
}

QString TArquivosConfeSocial::GetPatheSocial(QDate Data, const QString& CNPJ) {
    // "eSocial" is both literal and model. When the model level comes directly before the literal,
    // the test in GetPath keeps a single folder.
    return GetPath(PatheSocial, QStringLiteral("eSocial"), CNPJ, Data, QStringLiteral("eSocial"));
}

// ---- INI storage ------------------------------------------------------------------------------

namespace {

// Section shared between document components. Settings of one component go to the section
// SessaoIni names, and the base groups skip these when that name is empty.
const QString dfe = QStringLiteral("DFe");

QString booleano(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Only a missing key keeps the current value. A key that is present but holds neither "1" nor
// "true", blank text included, gives false.
bool lerBooleano(const IniDocument& ini, const QString& secao, const QString& chave, bool atual) {
    const auto v = ini.value(secao, chave);
    if (!v) return atual;
    return v->trimmed() == u"1" || v->trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

// Text that is not a whole number, the empty text included, keeps the current value.
int lerInteiro(const IniDocument& ini, const QString& secao, const QString& chave, int atual) {
    bool ok = false;
    const int v = ini.text(secao, chave).trimmed().toInt(&ok);
    return ok ? v : atual;
}

// An ordinal within 0..ultimo, else the current value.
template <class E>
E lerOrdinal(const IniDocument& ini, const QString& secao, const QString& chave, E atual, int ultimo) {
    // Callers pass the last accepted enumerator as ultimo. A value added after it in the
    // enumeration is refused on reading until that argument is raised as well.
    const int v = lerInteiro(ini, secao, chave, int(atual));
    return v >= 0 && v <= ultimo ? E(v) : atual;
}

} // namespace

// The enumerations are stored as ordinals, so reordering one changes the meaning of INI files
// already written. SSLLib_ is not stored, because reading the three libraries works it out again.
void TGeralConf::GravarIni(IniDocument& ini) const {
    ini.setValue(dfe, "SSLCryptLib", QString::number(int(SSLCryptLib_)));
    ini.setValue(dfe, "SSLHttpLib", QString::number(int(SSLHttpLib_)));
    ini.setValue(dfe, "SSLXmlSignLib", QString::number(int(SSLXmlSignLib_)));
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    ini.setValue(s, "FormaEmissao", QString::number(int(FormaEmissao)));
    ini.setValue(s, "SalvarGer", booleano(Salvar));
    ini.setValue(s, "ExibirErroSchema", booleano(ExibirErroSchema));
    // Writes the format in effect: if the stored one is empty or has no marker, the default text
    // goes into the file.
    ini.setValue(s, "FormatoAlerta", FormatoAlerta());
    ini.setValue(s, "RetirarAcentos", booleano(RetirarAcentos));
    ini.setValue(s, "RetirarEspacos", booleano(RetirarEspacos));
    ini.setValue(s, "IdentarXML", booleano(IdentarXML));
    ini.setValue(s, "ValidarDigest", booleano(ValidarDigest));
}

void TGeralConf::LerIni(const IniDocument& ini) {
    // Each setter works SSLLib_ out again, so it may pass through libCustom on the way. Going from
    // libNone to the OpenSSL libraries, it is libCustom after the first two and libOpenSSL after
    // the third.
    setSSLCryptLib(lerOrdinal(ini, dfe, "SSLCryptLib", SSLCryptLib_, int(cryWinCrypt)));
    setSSLHttpLib(lerOrdinal(ini, dfe, "SSLHttpLib", SSLHttpLib_, int(httpIndy)));
    setSSLXmlSignLib(lerOrdinal(ini, dfe, "SSLXmlSignLib", SSLXmlSignLib_, int(xsLibXml2)));
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    FormaEmissao = lerOrdinal(ini, s, "FormaEmissao", FormaEmissao, int(teOffLine));
    Salvar = lerBooleano(ini, s, "SalvarGer", Salvar);
    ExibirErroSchema = lerBooleano(ini, s, "ExibirErroSchema", ExibirErroSchema);
    setFormatoAlerta(ini.text(s, "FormatoAlerta", FormatoAlerta()));
    RetirarAcentos = lerBooleano(ini, s, "RetirarAcentos", RetirarAcentos);
    RetirarEspacos = lerBooleano(ini, s, "RetirarEspacos", RetirarEspacos);
    IdentarXML = lerBooleano(ini, s, "IdentarXML", IdentarXML);
    ValidarDigest = lerBooleano(ini, s, "ValidarDigest", ValidarDigest);
}

void TGeralConfeSocial::GravarIni(IniDocument& ini) const {
    TGeralConf::GravarIni(ini);
    const QString s = configuracoes_.SessaoIni();
    // Stored as the ordinal of the version, not as its text, so new versions belong at the end of
    // the enumeration.
    ini.setValue(s, "VersaoDF", QString::number(int(VersaoDF)));
    ini.setValue(s, "IdTransmissor", IdTransmissor);
    ini.setValue(s, "IdEmpregador", IdEmpregador);
    ini.setValue(s, "TipoEmpregador", QString::number(int(TipoEmpregador)));
}

void TGeralConfeSocial::LerIni(const IniDocument& ini) {
    TGeralConf::LerIni(ini);
    const QString s = configuracoes_.SessaoIni();
    VersaoDF = lerOrdinal(ini, s, "VersaoDF", VersaoDF, int(ve02_05_00));
    IdTransmissor = ini.text(s, "IdTransmissor", IdTransmissor);
    IdEmpregador = ini.text(s, "IdEmpregador", IdEmpregador);
    TipoEmpregador = lerOrdinal(ini, s, "TipoEmpregador", TipoEmpregador, int(teOrgaoPublicoAutonomoFederal));
}

// The proxy password, the CA file and the services list in Params are not written, and LerIni does
// not touch them either: they must be set separately after a restart.
void TWebServicesConf::GravarIni(IniDocument& ini) const {
    ini.setValue(dfe, "UF", UF_);
    ini.setValue(dfe, "TimeZone.Modo", QString::number(int(TimeZoneConf.ModoDeteccao())));
    ini.setValue(dfe, "TimeZone.Str", TimeZoneConf.TimeZoneStr());
    ini.setValue(dfe, "Proxy.Host", ProxyHost_);
    ini.setValue(dfe, "Proxy.Port", ProxyPort_);
    ini.setValue(dfe, "Proxy.User", ProxyUser_);
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    ini.setValue(s, "Ambiente", QString::number(int(Ambiente)));
    ini.setValue(s, "SalvarWS", booleano(Salvar));
    ini.setValue(s, "Timeout", QString::number(TimeOut_));
    ini.setValue(s, "TimeoutPorThread", booleano(TimeOutPorThread_));
    ini.setValue(s, "Visualizar", booleano(Visualizar));
    ini.setValue(s, "AjustaAguardaConsultaRet", booleano(AjustaAguardaConsultaRet));
    ini.setValue(s, "AguardarConsultaRet", QString::number(AguardarConsultaRet));
    ini.setValue(s, "IntervaloTentativas", QString::number(IntervaloTentativas_));
    ini.setValue(s, "Tentativas", QString::number(Tentativas_));
    ini.setValue(s, "SSLType", QString::number(int(SSLType_)));
    ini.setValue(s, "QuebradeLinha", QuebradeLinha);
}

// Values the facade needs pass through the setters, which hand them on when they differ. An
// unknown state in the file is ignored by setUF, so the former state stays.
void TWebServicesConf::LerIni(const IniDocument& ini) {
    setUF(ini.text(dfe, "UF", UF_));
    TimeZoneConf.setModoDeteccao(lerOrdinal(ini, dfe, "TimeZone.Modo", TimeZoneConf.ModoDeteccao(), int(tzManual)));
    TimeZoneConf.setTimeZoneStr(ini.text(dfe, "TimeZone.Str", TimeZoneConf.TimeZoneStr()));
    setProxyHost(ini.text(dfe, "Proxy.Host", ProxyHost_));
    setProxyPort(ini.text(dfe, "Proxy.Port", ProxyPort_));
    setProxyUser(ini.text(dfe, "Proxy.User", ProxyUser_));
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    Ambiente = lerOrdinal(ini, s, "Ambiente", Ambiente, int(taHomologacao));
    Salvar = lerBooleano(ini, s, "SalvarWS", Salvar);
    setTimeOut(lerInteiro(ini, s, "Timeout", TimeOut_));
    setTimeOutPorThread(lerBooleano(ini, s, "TimeoutPorThread", TimeOutPorThread_));
    Visualizar = lerBooleano(ini, s, "Visualizar", Visualizar);
    AjustaAguardaConsultaRet = lerBooleano(ini, s, "AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
    AguardarConsultaRet = lerInteiro(ini, s, "AguardarConsultaRet", AguardarConsultaRet);
    setIntervaloTentativas(lerInteiro(ini, s, "IntervaloTentativas", IntervaloTentativas_));
    setTentativas(lerInteiro(ini, s, "Tentativas", Tentativas_));
    setSSLType(lerOrdinal(ini, s, "SSLType", SSLType_, int(LT_SSHv2)));
    QuebradeLinha = ini.text(s, "QuebradeLinha", QuebradeLinha);
}

// Neither the password nor the certificate data held in memory is written. After LerIni the
// program still has to call setSenha for a certificate that needs one.
void TCertificadosConf::GravarIni(IniDocument& ini) const {
    ini.setValue(dfe, "ArquivoPFX", ArquivoPFX_);
    ini.setValue(dfe, "NumeroSerie", NumeroSerie_);
    ini.setValue(dfe, "VerificarValidade", booleano(VerificarValidade));
}

void TCertificadosConf::LerIni(const IniDocument& ini) {
    setArquivoPFX(ini.text(dfe, "ArquivoPFX", ArquivoPFX_));
    setNumeroSerie(ini.text(dfe, "NumeroSerie", NumeroSerie_));
    VerificarValidade = lerBooleano(ini, dfe, "VerificarValidade", VerificarValidade);
}

// The path fields are written as set, not as their getters resolve them. A blank path thus stays
// blank and keeps following the program folder if that moves.
void TArquivosConf::GravarIni(IniDocument& ini) const {
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    ini.setValue(s, "PathSalvar", PathSalvar_);
    ini.setValue(s, "PathSchemas", PathSchemas_);
    ini.setValue(s, "IniServicos", IniServicos_);
    ini.setValue(s, "SalvarArq", booleano(Salvar));
    ini.setValue(s, "AdicionarLiteral", booleano(AdicionarLiteral));
    ini.setValue(s, "SepararPorCNPJ", booleano(SepararPorCNPJ));
    ini.setValue(s, "SepararPorModelo", booleano(SepararPorModelo));
    ini.setValue(s, "SepararPorAno", booleano(SepararPorAno));
    ini.setValue(s, "SepararPorMes", booleano(SepararPorMes_));
    ini.setValue(s, "SepararPorDia", booleano(SepararPorDia_));
}

void TArquivosConf::LerIni(const IniDocument& ini) {
    const QString s = configuracoes_.SessaoIni();
    if (s.isEmpty()) return;
    PathSalvar_ = ini.text(s, "PathSalvar", PathSalvar_);
    PathSchemas_ = ini.text(s, "PathSchemas", PathSchemas_);
    IniServicos_ = ini.text(s, "IniServicos", IniServicos_);
    Salvar = lerBooleano(ini, s, "SalvarArq", Salvar);
    AdicionarLiteral = lerBooleano(ini, s, "AdicionarLiteral", AdicionarLiteral);
    SepararPorCNPJ = lerBooleano(ini, s, "SepararPorCNPJ", SepararPorCNPJ);
    SepararPorModelo = lerBooleano(ini, s, "SepararPorModelo", SepararPorModelo);
    SepararPorAno = lerBooleano(ini, s, "SepararPorAno", SepararPorAno);
    // Month must be read before day. With month 0 and day 1 in the file, the first call clears
    // both and the second switches both on; in the reverse order both would end up off.
    setSepararPorMes(lerBooleano(ini, s, "SepararPorMes", SepararPorMes_));
    setSepararPorDia(lerBooleano(ini, s, "SepararPorDia", SepararPorDia_));
}

void TArquivosConfeSocial::GravarIni(IniDocument& ini) const {
    TArquivosConf::GravarIni(ini);
    const QString s = configuracoes_.SessaoIni();
    ini.setValue(s, "EmissaoPatheSocial", booleano(EmissaoPatheSocial));
    // This is the base folder GetPatheSocial passes to GetPath; when blank, the general PathSalvar
    // takes its place.
    ini.setValue(s, "PatheSocial", PatheSocial);
}

void TArquivosConfeSocial::LerIni(const IniDocument& ini) {
    TArquivosConf::LerIni(ini);
    const QString s = configuracoes_.SessaoIni();
    EmissaoPatheSocial = lerBooleano(ini, s, "EmissaoPatheSocial", EmissaoPatheSocial);
    PatheSocial = ini.text(s, "PatheSocial", PatheSocial);
}

void TConfiguracoes::GravarIni(IniDocument& ini) const {
    geral_->GravarIni(ini);
    webservices_->GravarIni(ini);
    certificados_->GravarIni(ini);
    arquivos_->GravarIni(ini);
}

// The values now held serve as defaults, so reading into a root already in use keeps earlier
// settings for absent keys, whereas a newly built root keeps its initial ones.
void TConfiguracoes::LerIni(const IniDocument& ini) {
    geral_->LerIni(ini);
    webservices_->LerIni(ini);
    certificados_->LerIni(ini);
    arquivos_->LerIni(ini);
}

// ---- copies -----------------------------------------------------------------------------------

void TGeralConf::Assign(const TGeralConf& o) {
    IdentarXML = o.IdentarXML;
    // SSLLib_ is not copied, since these three setters derive it, and they also hand the libraries
    // to this object's own facade.
    setSSLCryptLib(o.SSLCryptLib_);
    setSSLHttpLib(o.SSLHttpLib_);
    setSSLXmlSignLib(o.SSLXmlSignLib_);
    FormaEmissao = o.FormaEmissao;
    Salvar = o.Salvar;
    ExibirErroSchema = o.ExibirErroSchema;
    // Copies the stored text, not the one in effect, so an unset format stays unset.
    setFormatoAlerta(o.FormatoAlerta_);
    RetirarAcentos = o.RetirarAcentos;
    RetirarEspacos = o.RetirarEspacos;
    ValidarDigest = o.ValidarDigest;
}

void TGeralConfeSocial::Assign(const TGeralConf& o) {
    TGeralConf::Assign(o);
    // A source of the base class has no eSocial fields; the common ones are then copied and the
    // four here keep their values.
    if (const auto* e = dynamic_cast<const TGeralConfeSocial*>(&o)) {
        VersaoDF = e->VersaoDF;
        IdTransmissor = e->IdTransmissor;
        IdEmpregador = e->IdEmpregador;
        TipoEmpregador = e->TipoEmpregador;
    }
}

void TWebServicesConf::Assign(const TWebServicesConf& o) {
    setSSLType(o.SSLType_);
    setTimeOut(o.TimeOut_);
    setTimeOutPorThread(o.TimeOutPorThread_);
    TimeZoneConf.Assign(o.TimeZoneConf);
    Visualizar = o.Visualizar;
    // Sets the state code as well, so UFCodigo_ needs no line of its own.
    setUF(o.UF_);
    Ambiente = o.Ambiente;
    setProxyHost(o.ProxyHost_);
    setProxyPort(o.ProxyPort_);
    setProxyUser(o.ProxyUser_);
    setProxyPass(o.ProxyPass_);
    setArquivoCA(o.ArquivoCA_);
    AguardarConsultaRet = o.AguardarConsultaRet;
    setTentativas(o.Tentativas_);
    setIntervaloTentativas(o.IntervaloTentativas_);
    AjustaAguardaConsultaRet = o.AjustaAguardaConsultaRet;
    Salvar = o.Salvar;
    // Copies the lines already loaded, without reading a file again. ResourceName is not copied,
    // so a later LerParams still looks for this object's own list.
    Params = o.Params;
    QuebradeLinha = o.QuebradeLinha;
}

void TCertificadosConf::Assign(const TCertificadosConf& o) {
    setDadosPFX(o.DadosPFX_);
    // The scrambled bytes are of no use without the source's key, so the password is taken in
    // plain form, scrambled again under this object's own key, and the temporary copy wiped. A
    // source without a password gives an empty one.
    QByteArray senha = o.Senha();
    setSenha(senha);
    limpar(senha);
    setNumeroSerie(o.NumeroSerie_);
    setArquivoPFX(o.ArquivoPFX_);
    VerificarValidade = o.VerificarValidade;
}

void TArquivosConf::Assign(const TArquivosConf& o) {
    // The three paths are copied unresolved, so a blank one follows the program folder of this
    // root, not that of the source.
    PathSalvar_ = o.PathSalvar_;
    PathSchemas_ = o.PathSchemas_;
    IniServicos_ = o.IniServicos_;
    Salvar = o.Salvar;
    AdicionarLiteral = o.AdicionarLiteral;
    SepararPorCNPJ = o.SepararPorCNPJ;
    SepararPorModelo = o.SepararPorModelo;
    OrdenacaoPath = o.OrdenacaoPath;
    SepararPorAno = o.SepararPorAno;
    // Month before day, as in LerIni, because the month setter can clear the day flag.
    setSepararPorMes(o.SepararPorMes_);
    setSepararPorDia(o.SepararPorDia_);
}

void TArquivosConfeSocial::Assign(const TArquivosConf& o) {
    TArquivosConf::Assign(o);
    // As with the general group, the eSocial fields are copied only from a source that has them.
    if (const auto* e = dynamic_cast<const TArquivosConfeSocial*>(&o)) {
        EmissaoPatheSocial = e->EmissaoPatheSocial;
        PatheSocial = e->PatheSocial;
    }
}

// The facade and the program folder are not copied: this root keeps its own, and the setters of
// the groups pass the copied connection settings on to that facade.
void TConfiguracoes::Assign(const TConfiguracoes& o) {
    geral_->Assign(*o.geral_);
    webservices_->Assign(*o.webservices_);
    certificados_->Assign(*o.certificados_);
    arquivos_->Assign(*o.arquivos_);
}
