/*
 * Makes test certificates by running the openssl command in one temporary folder, and offers a
 * general program runner. autoridadeteste() builds the CA and the employer's files on first use;
 * certificadoservidor() calls it first, then signs a server certificate with that CA or with a
 * second one. Results are kept in function-local statics, so later calls give the same files. A
 * failing openssl throws, while executar returns -1.
 */
#include "tests/esocial/writer/test_ca.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

int executar(const QString& programa, const QStringList& argumentos, QString* saida) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    // -1 stands for no start, no end within 60 seconds (60000 ms) or a crash; saida is left
    // untouched in the first two cases.
    if (!p.waitForStarted() || !p.waitForFinished(60000)) return -1;
    if (saida) *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

namespace {

void openssl(const QString& pasta, const QStringList& argumentos) {
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), argumentos);
    // A program that didn't start also fails waitForFinished, so it needs no check of its own.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error(("openssl " + argumentos.join(u' ') + ": " + QString::fromUtf8(p.readAll())).toStdString());
}

AutoridadeTeste criar() {
    // static keeps the folder until the program ends. The returned struct holds only paths into
    // it, and a plain local would delete the files on return.
    static QTemporaryDir dir;
    const QString pasta = dir.path();
    AutoridadeTeste a;
    a.pasta = pasta;
    a.senha = "s3nh@ A1";
    a.cnpj = QStringLiteral("11444777000161");
    openssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                    "-days", "3650", "-subj", "/C=BR/O=AC TESTE/CN=AC TESTE RAIZ", "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    openssl(pasta, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "empresa.key", "-out", "empresa.csr", "-subj",
                    "/C=BR/O=ICP-Brasil/CN=EMPRESA EXEMPLO LTDA:" + a.cnpj});
    openssl(pasta, {"x509", "-req", "-in", "empresa.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                    "-out", "empresa.pem", "-days", "365"});
    // Arguments go to openssl as a list with no shell between, so the space in the password needs
    // no quoting.
    const QString passe = "pass:" + QString::fromUtf8(a.senha);
    openssl(pasta, {"pkcs12", "-export", "-inkey", "empresa.key", "-in", "empresa.pem", "-certfile", "ca.pem", "-out",
                    "empresa.pfx", "-passout", passe});
    openssl(pasta, {"pkcs12", "-export", "-legacy", "-inkey", "empresa.key", "-in", "empresa.pem", "-certfile",
                    "ca.pem", "-out", "empresa-legado.pfx", "-passout", passe});
    a.caPem = pasta + "/ca.pem";
    a.pfx = pasta + "/empresa.pfx";
    a.pfxLegado = pasta + "/empresa-legado.pfx";
    return a;
}

} // namespace

namespace {

CertificadoServidor criarservidor(bool outra) {
    const QString pasta = autoridadeteste().pasta;
    const QString nome = outra ? QStringLiteral("servidor-outra") : QStringLiteral("servidor");
    QString ca = QStringLiteral("ca.pem"), chaveca = QStringLiteral("ca.key");
    if (outra) {
        // Both authorities share one folder, so the second one's files need names of their own.
        openssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "outra-ca.key", "-out",
                        "outra-ca.pem", "-days", "3650", "-subj", "/C=BR/O=OUTRA AC/CN=OUTRA AC RAIZ", "-addext",
                        "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        ca = QStringLiteral("outra-ca.pem");
        chaveca = QStringLiteral("outra-ca.key");
    }
    QFile extensoes(pasta + "/" + nome + ".ext");
    if (!extensoes.open(QIODevice::WriteOnly)) throw std::runtime_error("extensions file");
    // TLS clients check the address against subjectAltName; the common name alone is not enough
    // for current ones.
    extensoes.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
    extensoes.close();
    openssl(pasta, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out", nome + ".csr", "-subj",
                    "/C=BR/O=SERVICO TESTE/CN=127.0.0.1"});
    openssl(pasta, {"x509", "-req", "-in", nome + ".csr", "-CA", ca, "-CAkey", chaveca, "-CAcreateserial", "-out",
                    nome + ".pem", "-days", "30", "-extfile", nome + ".ext"});
    return {pasta + "/" + nome + ".pem", pasta + "/" + nome + ".key"};
}

} // namespace

const CertificadoServidor& certificadoservidor(bool outraautoridade) {
    if (outraautoridade) {
        // A static for each case, so the second authority is made only when asked for.
        static const CertificadoServidor c = criarservidor(true);
        return c;
    }
    static const CertificadoServidor c = criarservidor(false);
    return c;
}

const AutoridadeTeste& autoridadeteste() {
    // If criar throws, the static stays unset and the next call tries again.
    static const AutoridadeTeste a = criar();
    return a;
}
