/*
 * Derives and checks salted password hashes with OpenSSL. A stored hash carries its own iteration
 * count and salt, so a check first parses the text (separar) and then repeats the derivation
 * (derivar) with those values, not with today's constant. The questions about a stored value go
 * through the same parser, so one place decides what counts as a hash. A failure inside OpenSSL is
 * thrown, never reported as a wrong password.
 */
#include "frame/users/password_hash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {
const QString prefixo = "pbkdf2-sha256";
constexpr int tamanhoSal = 16;
constexpr int tamanhoHash = 32;

QByteArray derivar(const QString& senha, const QByteArray& sal, int voltas) {
    const QByteArray texto = senha.toUtf8();
    QByteArray saida(tamanhoHash, '\0');
    if (PKCS5_PBKDF2_HMAC(texto.constData(), int(texto.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()), voltas,
                          EVP_sha256(), int(saida.size()),
                          reinterpret_cast<unsigned char*>(saida.data())) != 1)
        throw std::runtime_error("Falha ao calcular o resumo da senha");
    return saida;
}

struct Partes {
    int voltas = 0;
    QByteArray sal;
    QByteArray hash;
};

// On false, p may be half filled (voltas is written before its range is checked), so its contents
// count only after true.
bool separar(const QString& armazenado, Partes& p) {
    const QStringList partes = armazenado.trimmed().split('$');
    if (partes.size() != 4 || partes[0] != prefixo) return false;
    bool ok = false;
    p.voltas = partes[1].toInt(&ok);
    // The count comes from the stored text: the upper bound keeps a damaged value from holding a
    // check for minutes.
    if (!ok || p.voltas < 1 || p.voltas > 10000000) return false;
    const auto sal =
        QByteArray::fromBase64Encoding(partes[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(partes[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The exact length matters: conferirsenha compares tamanhoHash bytes without looking at the
    // size again.
    if (!sal || !hash || sal.decoded.isEmpty() || hash.decoded.size() != tamanhoHash) return false;
    p.sal = sal.decoded;
    p.hash = hash.decoded;
    return true;
}
} // namespace

QString gerarhashsenha(const QString& senha) {
    QByteArray sal(tamanhoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), int(sal.size())) != 1)
        throw std::runtime_error("Falha ao gerar o sal da senha");
    return prefixo + "$" + QString::number(kIteracoesDaSenha) + "$" + QString::fromLatin1(sal.toBase64()) + "$" +
           QString::fromLatin1(derivar(senha, sal, kIteracoesDaSenha).toBase64());
}

bool conferirsenha(const QString& senha, const QString& armazenado) {
    Partes p;
    if (!separar(armazenado, p)) return false;
    const QByteArray calculado = derivar(senha, p.sal, p.voltas);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, unlike an ordinary
    // comparison.
    return CRYPTO_memcmp(calculado.constData(), p.hash.constData(), size_t(tamanhoHash)) == 0;
}

bool ehhashdesenha(const QString& armazenado) {
    Partes p;
    return separar(armazenado, p);
}

bool precisarefazerhash(const QString& armazenado) {
    Partes p;
    // A malformed value gives false here, not "needs a new hash".
    return separar(armazenado, p) && p.voltas < kIteracoesDaSenha;
}

void conferirsemusuario(const QString& senha) {
    static const QByteArray sal(tamanhoSal, '\x5A');
    (void)derivar(senha, sal, kIteracoesDaSenha);
}
