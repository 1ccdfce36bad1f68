/*
 * Builds a throwaway certificate for tests entirely in memory: it generates a 2048-bit key, signs
 * with it a certificate holding the public half, packs both into a password-protected container
 * and returns the encoded bytes with the expiry. The certificate has to be complete before it is
 * signed, and signed before it is packed.
 */
#include "tests/esocial/writer/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>

CertificadoTeste criarcertificadoteste(const QString& nomecomum, const QByteArray& senha, int diasvalidade,
                                       ProtecaoTeste protecao) {
    EVP_PKEY* chave = EVP_RSA_gen(2048);
    if (!chave) throw std::runtime_error("RSA key");
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 0x1A2B3C);
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QDateTime fim = agora.addDays(diasvalidade);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    // Encoded times carry no fraction of a second here, so this and the returned validade both
    // come from fim in whole seconds and agree. With diasvalidade -1 the end falls a day before
    // the start, which gives an already expired certificate.
    ASN1_TIME_set(X509_getm_notAfter(x), time_t(fim.toSecsSinceEpoch()));
    X509_set_pubkey(x, chave);
    X509_NAME* nome = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1,
                               0);
    const QByteArray cn = nomecomum.toUtf8();
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509_set_issuer_name(x, nome);
    X509_sign(x, chave, EVP_sha256());

    const int cifra = protecao == ProtecaoTeste::Windows ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0;
    // OpenSSL takes 0 as its own default, while -1 as the iteration count leaves the integrity
    // code out.
    const int integridade = protecao == ProtecaoTeste::SemCodigoDeIntegridade ? -1 : 0;
    PKCS12* p12 =
        PKCS12_create(senha.constData(), "certificado", chave, x, nullptr, cifra, cifra, 0, integridade, 0);
    if (p12 && protecao == ProtecaoTeste::Windows) PKCS12_set_mac(p12, senha.constData(), -1, nullptr, 0, 0, EVP_sha1());
    if (!p12) throw std::runtime_error("PKCS12_create");
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12, &der);
    CertificadoTeste r{QByteArray(reinterpret_cast<const char*>(der), n),
                       QDateTime::fromSecsSinceEpoch(fim.toSecsSinceEpoch(), Qt::UTC)};
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(x);
    EVP_PKEY_free(chave);
    return r;
}
