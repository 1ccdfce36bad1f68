#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// A PKCS#12 file as eSocial certificates are: an RSA key and a self-signed X.509 certificate whose
// common name carries the holder's name and CNPJ ("EMPRESA TESTE:11222333000181").
struct CertificadoTeste {
    QByteArray pfx;
    QDateTime validade; // notAfter, UTC, whole seconds
};
// How the file is protected: as OpenSSL writes it today (AES with PBKDF2, SHA-256 integrity code), as
// Windows and the certifying authorities have long written it (triple DES, SHA-1), or with no integrity
// code at all. The password is UTF-8.
enum class ProtecaoTeste { Atual, Windows, SemCodigoDeIntegridade };
CertificadoTeste criarcertificadoteste(const QString& nomecomum, const QByteArray& senha,
                                       int diasvalidade = 365, ProtecaoTeste protecao = ProtecaoTeste::Atual);
