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
CertificadoTeste criarcertificadoteste(const QString& nomecomum, const QByteArray& senha,
                                       int diasvalidade = 365);
