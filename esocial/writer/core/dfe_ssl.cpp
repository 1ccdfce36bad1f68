/*
 * Loads the PKCS#12 certificate, reads the holder's data from it, signs and validates XML, and
 * posts documents over HTTPS with the certificate as client identity. Loading checks the password
 * and stores key, certificate and chain together in certificado_; signing and sending load it on
 * demand and then share it, while the readers of holder data return empty values when nothing is
 * loaded. OpenSSL's providers, xmlsec and libcurl are each started once per process, the providers
 * before the others. Failures throw EVktDFeException, except in schema validation, which returns
 * false with a message.
 */
#include "esocial/writer/core/dfe_ssl.h"

#include "esocial/writer/core/dfe_exception.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <openssl/asn1.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/pkcs7.h>
#include <openssl/tls1.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/base64.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <QStringList>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/pem.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Certificate files exported by older systems are protected with algorithms that OpenSSL 3 keeps in
// its legacy provider; load it beside the default one when it is there. The providers serve until the
// program ends and are unloaded then, before OpenSSL's own clean-up (set up earlier, so it runs later):
// a provider still held when that clean-up runs is never torn down, and its memory is lost.
void carregarprovedores() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        static OSSL_PROVIDER* padrao = OSSL_PROVIDER_load(nullptr, "default");
        static OSSL_PROVIDER* legado = OSSL_PROVIDER_load(nullptr, "legacy");
        // The legacy provider may be absent. The error its failed load leaves in OpenSSL's queue
        // is dropped so that it is not mistaken for the failure of a later operation.
        ERR_clear_error();
        std::atexit([] {
            if (legado) OSSL_PROVIDER_unload(legado);
            if (padrao) OSSL_PROVIDER_unload(padrao);
        });
    });
}

// OPENSSL_cleanse is used because a plain memset before release may be optimised away. data()
// detaches a shared buffer, so the wipe reaches just the copy this object owns.
void limpar(QByteArray& dados) {
    if (!dados.isEmpty()) OPENSSL_cleanse(dados.data(), size_t(dados.size()));
    dados.clear();
}

QString textoasn1(const ASN1_STRING* texto) {
    if (!texto) return {};
    unsigned char* utf8 = nullptr;
    // On success OpenSSL allocates the buffer, which has to be released with OPENSSL_free; a
    // negative result means that there is no text to read.
    const int n = ASN1_STRING_to_UTF8(&utf8, texto);
    if (n < 0) return {};
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return s;
}

QString nomecomum(X509* x509) {
    X509_NAME* nome = X509_get_subject_name(x509);
    // Starting from -1 finds the first common name of the subject; further ones are not looked at.
    const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (i < 0) return {};
    return textoasn1(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i)));
}

QString digitos(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// The ICP-Brasil certificates carry the holder's CNPJ (OID 2.16.76.1.3.3) or CPF data
// (2.16.76.1.3.1, CPF in characters 9 to 19) in the subject alternative name.
QString documentonoaltname(X509* x509) {
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(x509, NID_subject_alt_name, nullptr, nullptr));
    if (!nomes) return {};
    QString cnpj, cpf;
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes); ++i) {
        const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, i);
        if (g->type != GEN_OTHERNAME) continue;
        char oid[64];
        // The final 1 asks for the dotted numeric form even when OpenSSL has a name for the
        // identifier, which the comparisons below depend on.
        OBJ_obj2txt(oid, sizeof oid, g->d.otherName->type_id, 1);
        const ASN1_TYPE* v = g->d.otherName->value;
        QString valor;
        if (v && (v->type == V_ASN1_OCTET_STRING || v->type == V_ASN1_PRINTABLESTRING ||
                  v->type == V_ASN1_UTF8STRING || v->type == V_ASN1_IA5STRING))
            valor = QString::fromLatin1(
                reinterpret_cast<const char*>(ASN1_STRING_get0_data(v->value.asn1_string)),
                ASN1_STRING_length(v->value.asn1_string));
        if (qstrcmp(oid, "2.16.76.1.3.3") == 0) cnpj = digitos(valor);
        // Index 8 with length 11 covers characters 9 to 19, hence the minimum of 19. The Latin-1
        // reading above gives one character per byte, so these positions are byte positions too.
        if (qstrcmp(oid, "2.16.76.1.3.1") == 0 && valor.size() >= 19) cpf = digitos(valor.mid(8, 11));
    }
    GENERAL_NAMES_free(nomes);
    // A certificate that carries both numbers answers with the CNPJ.
    return !cnpj.isEmpty() ? cnpj : cpf;
}

QDateTime datahora(const ASN1_TIME* t) {
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
    // struct tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 is January
    // 2025. The ASN.1 time is in UTC and is kept so.
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

// Whether bytes that OpenSSL could not read as PKCS#12 start as one does (a DER sequence naming PKCS#7
// data near its beginning): a certificate file cut short or changed, rather than some other file.
bool pareceumpfx(const QByteArray& dados) {
    static const QByteArray dadospkcs7("\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x07\x01", 11);
    return dados.startsWith('\x30') && dados.left(64).contains(dadospkcs7);
}

// What the password does to the protected parts of a file: opens one (the password is right), opens
// none (wrong, or every protected part damaged), or the parts cannot even be told apart (damaged).
enum class ConteudoPfx { Aberto, Fechado, Ilegivel };

// Stops at the first part the password opens. Reading an unencrypted part proves nothing about the
// password; just a decrypted part or a decrypted key bag sets aberto.
ConteudoPfx abrirconteudo(PKCS12* p12, const char* senha, int tamanho) {
    STACK_OF(PKCS7)* partes = PKCS12_unpack_authsafes(p12);
    if (!partes) return ConteudoPfx::Ilegivel;
    bool aberto = false;
    bool legivel = true;
    for (int i = 0; i < sk_PKCS7_num(partes) && !aberto; ++i) {
        PKCS7* parte = sk_PKCS7_value(partes, i);
        STACK_OF(PKCS12_SAFEBAG)* bolsas = nullptr;
        if (PKCS7_type_is_data(parte)) {
            bolsas = PKCS12_unpack_p7data(parte);
            if (!bolsas) legivel = false;
        } else if (PKCS7_type_is_encrypted(parte)) {
            bolsas = PKCS12_unpack_p7encdata(parte, senha, tamanho);
            aberto = bolsas != nullptr;
        }
        for (int j = 0; bolsas && j < sk_PKCS12_SAFEBAG_num(bolsas) && !aberto; ++j) {
            const PKCS12_SAFEBAG* bolsa = sk_PKCS12_SAFEBAG_value(bolsas, j);
            if (PKCS12_SAFEBAG_get_nid(bolsa) != NID_pkcs8ShroudedKeyBag) continue;
            PKCS8_PRIV_KEY_INFO* chave = PKCS12_decrypt_skey(bolsa, senha, tamanho);
            aberto = chave != nullptr;
            PKCS8_PRIV_KEY_INFO_free(chave);
        }
        // Runs for a null stack as well, which OpenSSL accepts, so parts of other types need no
        // special case.
        sk_PKCS12_SAFEBAG_pop_free(bolsas, PKCS12_SAFEBAG_free);
    }
    sk_PKCS7_pop_free(partes, PKCS7_free);
    ERR_clear_error();
    // One opened part outweighs an unreadable one: the password is then known to be right,
    // whatever else is broken.
    if (aberto) return ConteudoPfx::Aberto;
    return legivel ? ConteudoPfx::Fechado : ConteudoPfx::Ilegivel;
}

// The key and the certificates of a file without an integrity code, read part by part with the password
// (PKCS12_parse of this OpenSSL refuses such a file whenever a password is given). The holder's
// certificate is the one that matches the key; the others are its chain. True when every part was read
// (the key or the certificate may still be missing).
bool lersemcodigo(PKCS12* p12, const char* senha, int tamanho, EVP_PKEY** chave, X509** certificado,
                  STACK_OF(X509) * *cadeia) {
    STACK_OF(PKCS7)* partes = PKCS12_unpack_authsafes(p12);
    if (!partes) return false;
    bool ok = true;
    // Certificates are collected first and sorted out after the loop, because the key they are
    // compared with may come in a later bag or part.
    std::vector<X509*> certificados;
    for (int i = 0; i < sk_PKCS7_num(partes) && ok; ++i) {
        PKCS7* parte = sk_PKCS7_value(partes, i);
        STACK_OF(PKCS12_SAFEBAG)* bolsas = nullptr;
        if (PKCS7_type_is_data(parte))
            bolsas = PKCS12_unpack_p7data(parte);
        else if (PKCS7_type_is_encrypted(parte))
            bolsas = PKCS12_unpack_p7encdata(parte, senha, tamanho);
        // A null stack means a part that could not be read or decrypted, or one of a type not
        // handled above; either ends the reading as a failure.
        if (!bolsas) {
            ok = false;
            break;
        }
        for (int j = 0; j < sk_PKCS12_SAFEBAG_num(bolsas) && ok; ++j) {
            const PKCS12_SAFEBAG* bolsa = sk_PKCS12_SAFEBAG_value(bolsas, j);
            EVP_PKEY* lida = nullptr;
            switch (PKCS12_SAFEBAG_get_nid(bolsa)) {
            case NID_keyBag:
                lida = EVP_PKCS82PKEY(PKCS12_SAFEBAG_get0_p8inf(bolsa));
                ok = lida != nullptr;
                break;
            case NID_pkcs8ShroudedKeyBag:
                if (PKCS8_PRIV_KEY_INFO* p8 = PKCS12_decrypt_skey(bolsa, senha, tamanho)) {
                    lida = EVP_PKCS82PKEY(p8);
                    PKCS8_PRIV_KEY_INFO_free(p8);
                }
                ok = lida != nullptr;
                break;
            case NID_certBag:
                if (PKCS12_SAFEBAG_get_bag_nid(bolsa) == NID_x509Certificate) {
                    X509* x = PKCS12_SAFEBAG_get1_cert(bolsa);
                    ok = x != nullptr;
                    if (x) certificados.push_back(x);
                }
                break;
            default:
                break;
            }
            // The first key found goes to the caller and later ones are freed. For bags without a
            // key lida is null, which EVP_PKEY_free ignores.
            if (lida && !*chave)
                *chave = lida;
            else
                EVP_PKEY_free(lida);
        }
        sk_PKCS12_SAFEBAG_pop_free(bolsas, PKCS12_SAFEBAG_free);
    }
    sk_PKCS7_pop_free(partes, PKCS7_free);
    // Gives every collected certificate one owner: the first that matches the key becomes the
    // holder's, the others join the chain, and any that cannot be placed is freed. After a failed
    // read all of them are freed, while a key already stored in *chave stays with the caller.
    for (X509* x : certificados) {
        if (ok && *chave && !*certificado && X509_check_private_key(x, *chave)) {
            *certificado = x;
            continue;
        }
        if (ok && !*cadeia) *cadeia = sk_X509_new_null();
        if (!ok || !*cadeia || !sk_X509_push(*cadeia, x)) X509_free(x);
    }
    ERR_clear_error();
    return ok;
}

} // namespace

// Owns the three OpenSSL objects. Their free functions accept null, so a partly filled object left
// by a failed load can simply be destroyed.
struct TDFeSSL::Certificado {
    X509* x509 = nullptr;
    EVP_PKEY* chave = nullptr;
    STACK_OF(X509) * cadeia = nullptr;
    ~Certificado() {
        X509_free(x509);
        EVP_PKEY_free(chave);
        sk_X509_pop_free(cadeia, X509_free);
    }
};

TDFeSSL::TDFeSSL() = default;

TDFeSSL::~TDFeSSL() {
    DescarregarCertificado();
    limpar(senha_);
}

void TDFeSSL::setSenha(const QByteArray& senha) {
    limpar(senha_);
    senha_ = senha;
    // Takes a private buffer. While the buffer were still shared with the caller, the later wipe
    // would detach first and clean a fresh copy instead of the stored password.
    senha_.detach();
}

void TDFeSSL::DescarregarCertificado() {
    certificado_.reset();
}

bool TDFeSSL::CertificadoCarregado() const {
    return certificado_ != nullptr;
}

// Drops the current certificate before anything else and stores the new one as the last step, so
// after an exception no certificate is loaded.
void TDFeSSL::CarregarCertificado() {
    DescarregarCertificado();
    // Refuses the Windows store libraries and also a configuration where a serial number is the
    // only thing given, because this loader reads just bytes or a file.
    if (SSLCryptLib == cryWinCrypt || SSLCryptLib == cryCapicom ||
        (DadosPFX.isEmpty() && ArquivoPFX.trimmed().isEmpty() && !NumeroSerie.trimmed().isEmpty()))
        throw EVktDFeException(mensagenscertificado::repositorio);

    // Bytes in memory take precedence; ArquivoPFX is read only when DadosPFX is empty.
    QByteArray dados = DadosPFX;
    if (dados.isEmpty()) {
        const QString arquivo = ArquivoPFX.trimmed();
        if (arquivo.isEmpty()) throw EVktDFeException(mensagenscertificado::naoinformado);
        if (!QFileInfo(arquivo).isFile())
            throw EVktDFeException(mensagenscertificado::arquivonaoencontrado + arquivo);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw EVktDFeException(mensagenscertificado::arquivonaoencontrado + arquivo + "\n" +
                                   f.errorString());
        dados = f.readAll();
    }
    const QString origem =
        DadosPFX.isEmpty() ? ArquivoPFX.trimmed() : QStringLiteral("(dados do certificado)");

    carregarprovedores();
    // d2i_PKCS12 advances the pointer it is given, so it works on p and leaves dados as it was.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(dados.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, long(dados.size()));
    if (!p12) {
        ERR_clear_error();
        throw EVktDFeException((pareceumpfx(dados) ? mensagenscertificado::arquivodanificado
                                                   : mensagenscertificado::arquivoinvalido) +
                               origem);
    }
    // The password as OpenSSL expects it for PKCS#12 files: UTF-8, which it turns into the Unicode
    // form the files are protected with (the form Windows and the certifying authorities use).
    const char* senha = senha_.constData();
    const int tamanho = int(senha_.size());
    // A password is checked against the file's integrity code before anything is decrypted. When the
    // code does not match, the file was changed or the password is wrong: a password that opens a
    // protected part of the file is right, and then the file is the one at fault.
    const bool integro = !PKCS12_mac_present(p12) || PKCS12_verify_mac(p12, senha, tamanho);
    // The code does not match here. If the password still opens a part, or the parts cannot be
    // told apart, the file is reported as damaged; if it opens none, the password is reported as
    // wrong.
    if (!integro) {
        const ConteudoPfx conteudo = abrirconteudo(p12, senha, tamanho);
        PKCS12_free(p12);
        ERR_clear_error();
        throw EVktDFeException(conteudo == ConteudoPfx::Aberto || conteudo == ConteudoPfx::Ilegivel
                                   ? mensagenscertificado::arquivodanificado + origem
                                   : mensagenscertificado::senhainvalida);
    }
    // Held by unique_ptr from the start, so whatever the parser has already filled in is released
    // if one of the checks below throws.
    auto novo = std::make_unique<Certificado>();
    const bool comcodigo = PKCS12_mac_present(p12);
    const bool ok = comcodigo ? PKCS12_parse(p12, senha, &novo->chave, &novo->x509, &novo->cadeia) == 1
                              : lersemcodigo(p12, senha, tamanho, &novo->chave, &novo->x509, &novo->cadeia);
    // Without an integrity code only the decryption tells a wrong password from a damaged file.
    const ConteudoPfx conteudo = ok || comcodigo ? ConteudoPfx::Aberto : abrirconteudo(p12, senha, tamanho);
    PKCS12_free(p12);
    ERR_clear_error();
    // For a file with an integrity code the password was already confirmed above, so conteudo is
    // set to Aberto and a parse failure counts as damage.
    if (!ok)
        throw EVktDFeException(conteudo == ConteudoPfx::Fechado ? mensagenscertificado::senhainvalida
                                                                : mensagenscertificado::arquivodanificado +
                                                                      origem);
    // A file can be read without error and still hold just certificates or just a key. The rest of
    // the class dereferences both without checking, so both are required here.
    if (!novo->x509 || !novo->chave) throw EVktDFeException(mensagenscertificado::arquivoinvalido + origem);
    certificado_ = std::move(novo);
}

QDateTime TDFeSSL::CertDataVenc() const {
    return certificado_ ? datahora(X509_get0_notAfter(certificado_->x509)) : QDateTime();
}

QString TDFeSSL::CertCNPJ() const {
    if (!certificado_) return {};
    const QString doc = documentonoaltname(certificado_->x509);
    // The alternative name takes precedence; the common name is the fallback for certificates
    // without these entries.
    if (!doc.isEmpty()) return doc;
    // "RAZAO SOCIAL:11222333000181": the digits after the last colon.
    const QString cn = nomecomum(certificado_->x509);
    const int i = cn.lastIndexOf(u':');
    if (i < 0) return {};
    const QString d = digitos(cn.mid(i + 1));
    // A CNPJ has 14 digits and a CPF 11; any other count after the colon is taken as no document,
    // and the result is empty.
    return (d.size() == 14 || d.size() == 11) ? d : QString();
}

QString TDFeSSL::CertRazaoSocial() const {
    if (!certificado_) return {};
    const QString cn = nomecomum(certificado_->x509);
    const int i = cn.lastIndexOf(u':');
    // Without a colon the whole common name is the company name; with one, the part after the last
    // colon is left out, so an earlier colon stays in the name.
    return (i < 0 ? cn : cn.left(i)).trimmed();
}

QString TDFeSSL::CertNumeroSerie() const {
    if (!certificado_) return {};
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificado_->x509), nullptr);
    if (!bn) return {};
    // Gives two digits per byte, so a serial number of 10 reads "0A" and not "A". The string
    // belongs to OpenSSL's allocator and is freed by it.
    char* hex = BN_bn2hex(bn);
    const QString s = QString::fromLatin1(hex).toUpper();
    OPENSSL_free(hex);
    BN_free(bn);
    return s;
}

QString TDFeSSL::CertSubjectName() const {
    if (!certificado_) return {};
    // With a null buffer OpenSSL allocates the line itself, so it is neither cut to a fixed size
    // nor freed by other means than OPENSSL_free.
    char* linha = X509_NAME_oneline(X509_get_subject_name(certificado_->x509), nullptr, 0);
    const QString s = QString::fromUtf8(linha);
    OPENSSL_free(linha);
    return s;
}

// The same floor that Enviar sets on its connection through CURLOPT_SSLVERSION; change the two
// together.
int TDFeSSL::VersaoMinimaTLS() const { return TLS1_2_VERSION; }

// ---- XML signature and schema validation ---------------------------------------------------------

namespace {

// The last failure xmlsec reported, for the message of a failed signature (xmlsec would print it).
thread_local QString ultimoerroxmlsec;
void registrarerroxmlsec(const char* file, int line, const char* func, const char* errorObject,
                         const char* errorSubject, int reason, const char* msg) {
    Q_UNUSED(file);
    Q_UNUSED(line);
    Q_UNUSED(func);
    Q_UNUSED(errorObject);
    Q_UNUSED(reason);
    // xmlsec reports one failure several times while it unwinds, from the innermost function
    // outwards. Keeping the first report keeps the one nearest the cause; Assinar clears the text
    // before each signature.
    if (ultimoerroxmlsec.isEmpty())
        ultimoerroxmlsec = QString::fromUtf8(errorSubject ? errorSubject : "") +
                           (msg && *msg ? QStringLiteral(": ") + QString::fromUtf8(msg) : QString());
}

// xmlsec and its OpenSSL back-end, started once for the program's life. The base64 texts of the
// signature are written on one line: the events travel as one-line documents.
void iniciarxmlsec() {
    // The start is tried once. If it fails, ok stays false and each later call throws again
    // without another attempt.
    static std::once_flag feito;
    static bool ok = false;
    std::call_once(feito, [] {
        carregarprovedores();
        xmlInitParser();
        ok = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
             xmlSecCryptoInit() >= 0;
        // No line breaks inside the base64 texts (a line longer than any key or certificate) nor
        // around them.
        xmlSecBase64SetDefaultLineSize(1 << 20);
        xmlSecSetDefaultLineFeed(reinterpret_cast<const xmlChar*>(""));
        xmlSecErrorsSetCallback(registrarerroxmlsec);
    });
    if (!ok) throw EVktDFeException(QStringLiteral("Biblioteca de assinatura XML (xmlsec) não pôde ser iniciada"));
}

// The messages libxml2 reports while one document is read or validated.
struct ErrosXml {
    QStringList linhas;
    static void coletar(void* dados, const xmlError* erro) {
        if (!erro || !erro->message) return;
        // The events are one-line documents: a line number would tell nothing.
        static_cast<ErrosXml*>(dados)->linhas << QString::fromUtf8(erro->message).trimmed();
    }
    QString texto() const { return linhas.join(u'\n'); }
};
void coletarerro(void* dados, xmlErrorPtr erro) { ErrosXml::coletar(dados, erro); }

struct LiberarDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, LiberarDoc>;

// Returns null when the text cannot be parsed, with the reasons in erros. The explicit "UTF-8"
// overrides the encoding named in the declaration, since the callers pass text already converted.
// XML_PARSE_NONET keeps the parser off the network.
Doc lerxml(const QByteArray& utf8, ErrosXml& erros) {
    xmlParserCtxtPtr ctx = xmlNewParserCtxt();
    if (!ctx) return nullptr;
    xmlSetStructuredErrorFunc(&erros, coletarerro);
    xmlDoc* doc = xmlCtxtReadMemory(ctx, utf8.constData(), int(utf8.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    // The handler points at the caller's erros, so it is removed before that object can go out of
    // scope.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(ctx);
    return Doc(doc);
}

// libxml2 keeps the prefix apart from the name, so elements are matched by local name in whatever
// namespace they are.
bool nomeigual(const xmlChar* nome, const QString& esperado) {
    return QString::fromUtf8(reinterpret_cast<const char*>(nome)) == esperado;
}

// Searches depth first in document order, through the starting node, its descendants and its
// following siblings; the first match wins.
xmlNode* acharelemento(xmlNode* no, const QString& nome) {
    for (xmlNode* n = no; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (nomeigual(n->name, nome)) return n;
        if (xmlNode* f = acharelemento(n->children, nome)) return f;
    }
    return nullptr;
}

// Letter case is ignored, so a search for "Id" also finds "ID" or "id".
xmlAttr* acharatributo(xmlNode* no, const QString& nome) {
    for (xmlAttr* a = no->properties; a; a = a->next)
        if (QString::fromUtf8(reinterpret_cast<const char*>(a->name)).compare(nome, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

struct Algoritmos {
    xmlSecTransformId assinatura;
    xmlSecTransformId resumo;
};
// Each case pairs the RSA signature method with the digest of the same family, so both change
// together. dgstSHA is treated as SHA-1.
Algoritmos algoritmos(TSSLDgst dgst) {
    switch (dgst) {
    case dgstSHA256: return {xmlSecTransformRsaSha256Id, xmlSecTransformSha256Id};
    case dgstSHA512: return {xmlSecTransformRsaSha512Id, xmlSecTransformSha512Id};
    case dgstSHA:
    case dgstSHA1: return {xmlSecTransformRsaSha1Id, xmlSecTransformSha1Id};
    default:
        throw EVktDFeException(
            QStringLiteral("Algoritmo de resumo não suportado na assinatura XML: use SHA-1, SHA-256 ou SHA-512"));
    }
}

} // namespace

// Builds an empty signature template inside the parsed document, gives xmlsec a key made from the
// loaded certificate, lets it fill in the template and returns the document as text. The signed
// element must carry a non-empty identifier, because the signature refers to it by that value.
QString TDFeSSL::Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
                         const QString& SignatureNode, const QString& SelectionNamespaces,
                         const QString& IdSignature, const QString& IdAttr) {
    Q_UNUSED(SelectionNamespaces);
    if (!CertificadoCarregado()) CarregarCertificado();
    iniciarxmlsec();
    const Algoritmos alg = algoritmos(SSLDgst);

    ErrosXml erros;
    Doc doc = lerxml(ConteudoXML.toUtf8(), erros);
    if (!doc) throw EVktDFeException("XML inválido para assinatura: " + erros.texto());
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    const QString nomeraiz = docElement.isEmpty() ? QString() : docElement;
    if (!raiz || (!nomeraiz.isEmpty() && !nomeigual(raiz->name, nomeraiz)))
        throw EVktDFeException("Elemento " + docElement + " não encontrado no XML a assinar");
    // An empty infElement signs the root itself.
    xmlNode* assinado = infElement.isEmpty() ? raiz : acharelemento(raiz, infElement);
    if (!assinado) throw EVktDFeException("Elemento " + infElement + " não encontrado no XML a assinar");
    xmlAttr* atributo = acharatributo(assinado, IdAttr);
    xmlChar* id = atributo ? xmlNodeListGetString(doc.get(), atributo->children, 1) : nullptr;
    if (!id || !*id) {
        xmlFree(id);
        throw EVktDFeException("Atributo " + IdAttr + " do elemento " + infElement + " não encontrado no XML a assinar");
    }
    const QByteArray referencia = "#" + QByteArray(reinterpret_cast<const char*>(id));
    // Without a DTD libxml2 does not know that this attribute is an identifier. It has to be
    // registered for xmlsec to resolve the "#..." reference; xmlAddID gives null when it cannot
    // register the value.
    const bool registrado = xmlGetID(doc.get(), id) != nullptr || xmlAddID(nullptr, doc.get(), id, atributo);
    xmlFree(id);
    if (!registrado) throw EVktDFeException("Identificador do elemento " + infElement + " repetido no XML a assinar");

    xmlNode* pai = raiz;
    // When SignatureNode is empty or not found, the signature is appended to the root element.
    if (!SignatureNode.isEmpty())
        if (xmlNode* n = acharelemento(raiz, SignatureNode)) pai = n;
    const QByteArray idassinatura = IdSignature.toUtf8();
    xmlNode* assinatura = xmlSecTmplSignatureCreate(
        doc.get(), xmlSecTransformInclC14NId, alg.assinatura,
        idassinatura.isEmpty() ? nullptr : reinterpret_cast<const xmlChar*>(idassinatura.constData()));
    if (!assinatura) throw EVktDFeException(QStringLiteral("Falha ao montar a assinatura do XML"));
    // From here on the document owns the template, so the exceptions below release it together
    // with doc.
    xmlAddChild(pai, assinatura);
    xmlNode* ref = xmlSecTmplSignatureAddReference(assinatura, alg.resumo, nullptr,
                                                   reinterpret_cast<const xmlChar*>(referencia.constData()), nullptr);
    xmlNode* dadosx509 = nullptr;
    if (xmlNode* info = ref ? xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr) : nullptr)
        dadosx509 = xmlSecTmplKeyInfoAddX509Data(info);
    // Transforms run in the order they are added: the enveloped one first leaves the signature
    // itself out of the digest, then the remainder is canonicalised.
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId) || !dadosx509)
        throw EVktDFeException(QStringLiteral("Falha ao montar a assinatura do XML"));

    // The key and the certificate, as copies that the signing context owns and frees.
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    // Adopting consumes one reference. The extra one keeps the key alive in certificado_ after the
    // signing context is destroyed, and it is given back below if the adoption fails.
    EVP_PKEY_up_ref(certificado_->chave);
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(certificado_->chave);
    if (!valor) EVP_PKEY_free(certificado_->chave);
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    bool montada = chave && valor && x509 && xmlSecKeySetValue(chave, valor) >= 0;
    // If montada is false here, xmlSecKeySetValue either failed or was never reached, so valor
    // still has no other owner.
    if (!montada && valor) xmlSecKeyDataDestroy(valor);
    // The certificate as the key's own and as the one written into X509Data.
    for (int i = 0; montada && i < 2; ++i) {
        // Both adoptions take ownership of what they receive, so each needs its own duplicate;
        // certificado_ keeps the original.
        X509* copia = X509_dup(certificado_->x509);
        montada = copia && (i == 0 ? xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, copia)
                                   : xmlSecOpenSSLKeyDataX509AdoptCert(x509, copia)) >= 0;
        if (!montada) X509_free(copia);
    }
    // After a successful adoption the key frees this data. Clearing the pointer stops the line
    // below from freeing it a second time.
    if (montada && xmlSecKeyAdoptData(chave, x509) >= 0)
        x509 = nullptr;
    else
        montada = false;
    if (x509) xmlSecKeyDataDestroy(x509);
    if (!montada) {
        if (chave) xmlSecKeyDestroy(chave);
        ERR_clear_error();
        throw EVktDFeException(QStringLiteral("Falha ao preparar a chave do certificado para a assinatura"));
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
        xmlSecKeyDestroy(chave);
        throw EVktDFeException(QStringLiteral("Falha ao assinar o XML"));
    }
    // The context takes over the key, and xmlSecDSigCtxDestroy frees it; before this assignment
    // each error path has to destroy it by hand.
    ctx->signKey = chave;
    xmlSetStructuredErrorFunc(&erros, coletarerro);
    ultimoerroxmlsec.clear();
    const int r = xmlSecDSigCtxSign(ctx, assinatura);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSecDSigCtxDestroy(ctx);
    ERR_clear_error();
    // Messages collected from libxml2 are preferred; the text saved by the xmlsec callback serves
    // when there are none.
    if (r < 0)
        throw EVktDFeException("Falha ao assinar o XML: " +
                               (erros.linhas.isEmpty() ? ultimoerroxmlsec : erros.texto()));

    xmlChar* saida = nullptr;
    int tamanho = 0;
    // Format 0 adds no indentation. White space inserted into the signed element at this point
    // would change its digest and break the signature just made.
    xmlDocDumpFormatMemoryEnc(doc.get(), &saida, &tamanho, "UTF-8", 0);
    QString texto = QString::fromUtf8(reinterpret_cast<const char*>(saida), tamanho);
    xmlFree(saida);
    // libxml2 ends the declaration and the document with a line break.
    const qsizetype fimdeclaracao = texto.startsWith(u"<?xml") ? texto.indexOf(u"?>") : -1;
    // These line breaks lie outside the root element, so removing them leaves the signed content
    // untouched.
    if (fimdeclaracao >= 0 && texto.mid(fimdeclaracao + 2, 1) == u"\n") texto.remove(fimdeclaracao + 2, 1);
    while (texto.endsWith(u'\n')) texto.chop(1);
    return texto;
}

// Parses the schema, then the document, then checks one against the other. A missing file, a bad
// schema and a bad document all come back as false with the reason in MsgErro.
bool TDFeSSL::Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro) {
    MsgErro.clear();
    xmlInitParser();
    if (!QFileInfo(ArqSchema).isFile()) {
        MsgErro = "Arquivo de Schema não encontrado: " + ArqSchema;
        return false;
    }
    ErrosXml erros;
    // The schema and what it imports come from files only.
    const xmlExternalEntityLoader anterior = xmlGetExternalEntityLoader();
    // The entity loader is a setting of the whole process, so the previous one is saved and put
    // back as soon as the schema is parsed.
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    xmlSetStructuredErrorFunc(&erros, coletarerro);
    const QByteArray caminho = QFile::encodeName(ArqSchema);
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr schema = pctx ? xmlSchemaParse(pctx) : nullptr;
    if (pctx) xmlSchemaFreeParserCtxt(pctx);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetExternalEntityLoader(anterior);
    if (!schema) {
        MsgErro = "Schema inválido: " + ArqSchema + (erros.linhas.isEmpty() ? QString() : "\n" + erros.texto());
        return false;
    }
    // Warnings gathered while the schema was read are discarded, so the message speaks of the
    // document alone.
    erros.linhas.clear();
    Doc doc = lerxml(ConteudoXML.toUtf8(), erros);
    bool ok = false;
    if (doc) {
        xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
        xmlSchemaSetValidStructuredErrors(vctx, coletarerro, &erros);
        // Zero means valid. Positive results are validation errors and negative ones internal
        // errors, and both count as not valid.
        ok = xmlSchemaValidateDoc(vctx, doc.get()) == 0;
        xmlSchemaFreeValidCtxt(vctx);
    }
    xmlSchemaFree(schema);
    if (!ok) MsgErro = erros.linhas.isEmpty() ? QStringLiteral("XML inválido") : erros.texto();
    return ok;
}

// ---- HTTPS transport -----------------------------------------------------------------------------

namespace {

// Shared by all instances and atomic, so it can be switched while other threads are sending.
std::atomic<bool> somentelocal{false};

// The PEM text of what a memory BIO holds, the BIO freed.
QByteArray textodobio(BIO* bio) {
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    // The pointer refers to the BIO's own memory, so the bytes are copied before the BIO is freed.
    QByteArray r(dados, int(n));
    BIO_free(bio);
    return r;
}

// libcurl may call this several times for one answer, so the pieces are appended. Returning a
// count other than the one received would make it abort the transfer.
size_t receberresposta(char* dados, size_t tamanho, size_t quantidade, void* destino) {
    static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * quantidade));
    return tamanho * quantidade;
}

// libcurl does not copy the header list, so it is kept here until the handle is no longer used,
// and both are released on every way out.
struct Curl {
    CURL* h = curl_easy_init();
    curl_slist* cabecalhos = nullptr;
    ~Curl() {
        curl_slist_free_all(cabecalhos);
        if (h) curl_easy_cleanup(h);
    }
};

} // namespace

void TDFeSSL::setSomenteLocal(bool valor) { somentelocal = valor; }
bool TDFeSSL::SomenteLocal() { return somentelocal; }

// Posts one document and returns the body of the answer. Nothing is retried here: a failed
// transfer or a status outside 200 to 299 throws, with both result codes already stored for the
// caller.
QString TDFeSSL::Enviar(const QString& ConteudoXML, const QString& URL, const QString& SoapAction,
                        const QString& MimeType) {
    static std::once_flag iniciado;
    std::call_once(iniciado, [] {
        carregarprovedores();
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
    // Cleared first, so that an exception thrown before the transfer does not leave the codes of
    // the previous call.
    HTTPResultCode = 0;
    InternalErrorCode = 0;

    const QUrl endereco(URL.trimmed());
    if (!endereco.isValid() || endereco.scheme().compare(u"https", Qt::CaseInsensitive) != 0 ||
        endereco.host().isEmpty())
        throw EVktDFeException("Endereço do Serviço Inválido, Use Um Endereço https: " + URL);
    // The comparison is with the literal address, so even "localhost" is refused in this mode.
    if (somentelocal && endereco.host() != u"127.0.0.1")
        throw EVktDFeException("Endereço Recusado no Modo de Teste (Somente 127.0.0.1): " + endereco.host());

    if (!CertificadoCarregado()) CarregarCertificado();
    // The certificate with its chain and the key, as PEM texts in memory, wiped after the exchange.
    BIO* bio = BIO_new(BIO_s_mem());
    // The holder's certificate goes first and its chain after it, the order in which a TLS client
    // presents them.
    PEM_write_bio_X509(bio, certificado_->x509);
    for (int i = 0; certificado_->cadeia && i < sk_X509_num(certificado_->cadeia); ++i)
        PEM_write_bio_X509(bio, sk_X509_value(certificado_->cadeia, i));
    QByteArray certificado = textodobio(bio);
    bio = BIO_new(BIO_s_mem());
    // With no cipher given the key is written unencrypted, so libcurl needs no password for it;
    // this is why the text is wiped afterwards.
    PEM_write_bio_PrivateKey(bio, certificado_->chave, nullptr, nullptr, 0, nullptr, nullptr);
    QByteArray chave = textodobio(bio);
    // Declared before curl and therefore destroyed after it: the handle is gone before the buffers
    // it points to are wiped. The destructor also runs when one of the exceptions below is thrown.
    struct Limpeza {
        QByteArray& a;
        QByteArray& b;
        ~Limpeza() {
            limpar(a);
            limpar(b);
        }
    } limpeza{certificado, chave};

    Curl curl;
    if (!curl.h) throw EVktDFeException(QStringLiteral("Falha ao iniciar a conexão HTTPS"));
    const QByteArray url = endereco.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray corpo = ConteudoXML.toUtf8();
    QByteArray resposta;
    char erro[CURL_ERROR_SIZE] = {};
    // CURL_BLOB_NOCOPY makes libcurl read these buffers in place, so certificado and chave must
    // not be changed or released before the transfer ends.
    curl_blob blobcertificado{certificado.data(), size_t(certificado.size()), CURL_BLOB_NOCOPY};
    curl_blob blobchave{chave.data(), size_t(chave.size()), CURL_BLOB_NOCOPY};

    // An empty MimeType gives "application/soap+xml; charset=utf-8"; the charset is fixed because
    // the body is sent as UTF-8.
    const QString tipo = (MimeType.isEmpty() ? QStringLiteral("application/soap+xml") : MimeType) +
                         QStringLiteral("; charset=utf-8");
    curl.cabecalhos = curl_slist_append(curl.cabecalhos, ("Content-Type: " + tipo).toUtf8().constData());
    if (!SoapAction.isEmpty())
        curl.cabecalhos =
            curl_slist_append(curl.cabecalhos, ("SOAPAction: \"" + SoapAction + "\"").toUtf8().constData());
    // A header name without a value removes that header. Otherwise libcurl may send "Expect:
    // 100-continue" with larger bodies and wait for the server's consent.
    curl.cabecalhos = curl_slist_append(curl.cabecalhos, "Expect:");

    CURL* h = curl.h;
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Redirections are not followed, so the document goes to the checked address and no other; a
    // 302 ends as an HTTP error below.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl keeps just the pointer, so corpo has to live until the transfer ends. The size is
    // passed separately and the body is not measured by its terminator.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpo.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, curl.cabecalhos);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the server's certificate to match the host name, in addition to the
    // chain check above.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(ArquivoCA.trimmed());
    // Without a file of its own the connection uses libcurl's default certificate authorities.
    if (!ca.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &blobcertificado);
    curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &blobchave);
    curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
    // The limit is in milliseconds and covers the whole transfer: 5000 allows five seconds. With
    // zero or less the option is not set, and libcurl then applies no overall limit.
    if (TimeOut > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(TimeOut));
    // Host "proxy" with port "8080" gives "proxy:8080"; without a port the host stands alone, and
    // without a host the port is ignored.
    const QByteArray proxy = ProxyHost.trimmed().isEmpty()
                                 ? QByteArray()
                                 : (ProxyHost.trimmed() + (ProxyPort.trimmed().isEmpty() ? QString() : u':' + ProxyPort.trimmed()))
                                       .toUtf8();
    curl_easy_setopt(h, CURLOPT_PROXY, proxy.constData()); // "" also ignores the environment's proxy
    const QByteArray usuario = ProxyUser.toUtf8(), senhaproxy = ProxyPass.toUtf8();
    // Credentials are sent just when there is both a proxy and a user; a password without a user
    // is ignored.
    if (!proxy.isEmpty() && !usuario.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, usuario.constData());
        curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, senhaproxy.constData());
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receberresposta);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);

    const CURLcode r = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Both codes are stored before any exception, so the caller can tell a failed transfer, with a
    // non-zero InternalErrorCode, from an HTTP refusal, where it is 0 and HTTPResultCode holds the
    // status.
    HTTPResultCode = int(status);
    InternalErrorCode = int(r);
    // The error buffer holds the more detailed text but may be empty, in which case the general
    // description of the code is used.
    if (r != CURLE_OK)
        throw EVktDFeException(QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(r)).trimmed());
    const QString texto = QString::fromUtf8(resposta);
    if (status < 200 || status > 299) {
        QString detalhe = texto.trimmed();
        // The server's answer goes into the message because it often explains the refusal; beyond
        // 2000 characters it is cut and marked with an ellipsis.
        if (detalhe.size() > 2000) detalhe = detalhe.left(2000) + QStringLiteral("…");
        throw EVktDFeException(QString("Erro HTTP: %1").arg(status) +
                               (detalhe.isEmpty() ? QString() : QStringLiteral("\r\n") + detalhe));
    }
    return texto;
}
