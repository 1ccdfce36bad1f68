#pragma once
#include <QByteArray>
#include <QString>

// A certifying authority and an employer's A1 certificate made with the openssl command, once per test
// program: the CA's certificate (for xmlsec1 --trusted-pem), the employer's PKCS#12 with its password as
// OpenSSL writes it today, and the same exported with -legacy (RC2/3DES, as older systems wrote it).
// The subject's common name carries the employer's name and a valid CNPJ.
struct AutoridadeTeste {
    QString pasta;
    QString caPem;
    QString pfx;
    QString pfxLegado;
    QByteArray senha;
    QString cnpj;
};
const AutoridadeTeste& autoridadeteste();
// A server certificate for 127.0.0.1 (PEM files) issued by the test CA or, with outraautoridade, by an
// authority of its own that no client trusts.
struct CertificadoServidor {
    QString certificado;
    QString chave;
};
const CertificadoServidor& certificadoservidor(bool outraautoridade = false);
// Runs a program, gives its exit code and its output (standard output and error together).
int executar(const QString& programa, const QStringList& argumentos, QString* saida = nullptr);
