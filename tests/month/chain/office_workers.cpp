#include "tests/month/chain/office_workers.h"

#include <array>

namespace {

int digito(const QString& numero, int posicao) { return numero[posicao].digitValue(); }

// Modulus 11 of the digits weighed by `pesos`: 0 for a remainder below 2, else 11 less the remainder.
template <size_t N> int modulo11(const QString& numero, const std::array<int, N>& pesos) {
    int soma = 0;
    for (size_t i = 0; i < N; ++i)
        soma += digito(numero, int(i)) * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// A number written in capital letters, `largura` of them: A for 0, B for 1 … (base 26).
QString emletras(int numero, int largura) {
    QString letras(largura, u'A');
    for (int i = largura - 1; i >= 0; --i, numero /= 26)
        letras[i] = QChar(u'A' + numero % 26);
    return letras;
}

} // namespace

QString cpfcomdigitos(const QString& noveDigitos) {
    QString cpf = noveDigitos;
    cpf += QString::number(modulo11(cpf, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    cpf += QString::number(modulo11(cpf, std::array{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return cpf;
}

QString piscomdigito(const QString& dezDigitos) {
    return dezDigitos + QString::number(modulo11(dezDigitos, std::array{3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

QList<Trabalhador> escritoriode(int quantidade) {
    QList<Trabalhador> trabalhadores;
    trabalhadores.reserve(quantidade);
    const int tipos = int(escritorio.size());
    for (int i = 0; i < quantidade; ++i) {
        Trabalhador t = escritorio[i % tipos];
        // The n-th round of the kinds: "ANA SOUZA AAAA", "BRUNO LIMA AAAA", …, "ANA SOUZA AAAB", …
        const QString rodada = " " + emletras(i / tipos, 4);
        t.nome += rodada;
        for (QString& filho : t.filhos)
            filho += rodada;
        t.cpf = cpfcomdigitos(QString::number(200000000 + i));
        t.pis = piscomdigito(QString::number(1300000000 + i));
        trabalhadores << t;
    }
    return trabalhadores;
}
