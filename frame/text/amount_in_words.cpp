#include "frame/text/amount_in_words.h"

#include <stdexcept>

namespace {

// The word tables, with the blanks they have always carried: the joined text gets two blanks before
// " TRES" ... " NOVE" and " DOZE" where an "E " precedes them.
const char* const nomesunidades[] = {"",        "UM ",    "DOIS ",  " TRES ", " QUATRO ",
                                     " CINCO ", " SEIS ", " SETE ", " OITO ", " NOVE "};
const char* const dezenas[] = {"",           "",          "VINTE ",   "TRINTA ",  "QUARENTA ",
                               "CINQUENTA ", "SESSENTA ", "SETENTA ", "OITENTA ", "NOVENTA "};
const char* const dezadezenove[] = {"DEZ ",    "ONZE ",      " DOZE ",     "TREZE ",   "QUATORZE ",
                                    "QUINZE ", "DEZESSEIS ", "DEZESSETE ", "DEZOITO ", "DEZENOVE "};
const char* const centenas[] = {"",
                                "CENTO ",
                                "DUZENTOS ",
                                "TREZENTOS ",
                                "QUATROCENTOS ",
                                "QUINHENTOS ",
                                "SEISCENTOS ",
                                "SETECENTOS ",
                                "OITOCENTOS ",
                                "NOVECENTOS "};
const char* const moedasingular[] = {"", "CRUZEIRO ", "DOLAR ", "REAL ", "DIA"};
const char* const moedaplural[] = {"", "CRUZEIROS ", "DOLARES ", "REAIS ", "DIAS"};

enum TipoGrupo { Milhoes = 1, Milhares = 2, Unidades = 3, Centavos = 4 };

// What the three routines share during one call.
struct Extenso {
    QString resultado;
    int tipomoeda = 3;
    int milhoes = 0;
    int milhares = 0;
    int unidades = 0;

    qint64 inteiros() const { return qint64(milhoes) * 1'000'000 + milhares * 1'000 + unidades; }

    void centenaextenso(int grupo, TipoGrupo tipo) {
        if (grupo == 0) return;
        const int d1 = grupo / 100;
        const int d2 = grupo / 10 % 10;
        const int d3 = grupo % 10;
        const int d2d3 = grupo % 100;
        if (tipo == Centavos && inteiros() != 0) resultado += " E ";
        if (d1 != 0) resultado += grupo == 100 ? "CEM " : centenas[d1];
        if (d2d3 >= 10 && d2d3 <= 19) {
            if (d1 != 0) resultado += "E ";
            resultado += dezadezenove[d2d3 - 10];
        }
        if (d2 >= 2) {
            if (d1 != 0) resultado += "E ";
            resultado += dezenas[d2];
        }
        if (d3 != 0 && !(d2d3 >= 10 && d2d3 <= 19)) {
            if (d1 != 0 || d2 != 0) resultado += "E ";
            resultado += nomesunidades[d3];
        }
        switch (tipo) {
        case Milhoes:
            resultado += grupo == 1 ? "MILHAO " : "MILHOES ";
            break;
        case Milhares:
            resultado += "MIL ";
            break;
        case Unidades:
            resultado += inteiros() == 1 ? moedasingular[tipomoeda] : moedaplural[tipomoeda];
            break;
        case Centavos:
            resultado += grupo == 1 ? "CENTAVO" : "CENTAVOS";
            break;
        }
    }
};

// Doubles the last `faltam` blanks of s (every blank when there are fewer).
QString dobrarbrancos(const QString& s, qsizetype faltam) {
    QString r;
    r.reserve(s.size() + faltam);
    const qsizetype brancos = s.count(u' ');
    qsizetype marca = 0;
    for (QChar c : s) {
        r += c;
        if (c == u' ') {
            ++marca;
            if (marca > brancos - faltam) r += u' ';
        }
    }
    return r;
}

} // namespace

QString justificarlinhas(const QString& texto, int linhas, int largura, const QString& preenchimento) {
    if (linhas <= 0 || largura <= 0) return {};
    QString saida;
    for (int k = 0; k < linhas; ++k) {
        QString s = texto.mid(qsizetype(k) * largura, largura);
        while (s.endsWith(u' '))
            s.chop(1);
        while (s.size() < largura) {
            const qsizetype faltam = largura - s.size();
            if (faltam > 20 || s.endsWith(u'.') || !s.contains(u' ')) break;
            s = dobrarbrancos(s, faltam);
        }
        saida += s;
    }
    while (saida.endsWith(u' '))
        saida.chop(1);
    const qsizetype total = qsizetype(linhas) * largura;
    if (!preenchimento.isEmpty()) saida += preenchimento.repeated(total);
    return saida.left(total);
}

QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, qint64 centavos) {
    if (tipomoeda < 0 || tipomoeda > 4)
        throw std::invalid_argument("Tipo de moeda inválido para o valor por extenso: " +
                                    std::to_string(tipomoeda));
    if (centavos < 0 || centavos > maiorvalorextenso)
        throw std::out_of_range("Valor fora do limite do valor por extenso (0 a 999.999.999,99): " +
                                std::to_string(centavos) + " centavos");

    Extenso e;
    e.tipomoeda = tipomoeda == 0 ? 3 : tipomoeda;
    const qint64 inteiros = centavos / 100;
    e.milhoes = int(inteiros / 1'000'000);
    e.milhares = int(inteiros / 1'000 % 1'000);
    e.unidades = int(inteiros % 1'000);
    const int cents = int(centavos % 100);

    e.centenaextenso(e.milhoes, Milhoes);
    e.resultado.prepend(prefixo);
    e.centenaextenso(e.milhares, Milhares);
    if (e.milhares != 0 && e.unidades != 0 && cents == 0) e.resultado += "E ";
    e.centenaextenso(e.unidades, Unidades);
    if (e.unidades == 0 && (e.milhoes != 0 || e.milhares != 0)) e.resultado += moedaplural[e.tipomoeda];
    e.centenaextenso(cents, Centavos);

    if (tipomoeda <= 3) {
        e.resultado += sufixo;
        e.resultado = justificarlinhas(e.resultado, linhas, largura, preenchimento);
    }

    QStringList saida;
    for (int k = 0; k < linhas; ++k)
        saida += largura > 0 ? e.resultado.mid(qsizetype(k) * largura, largura) : QString();
    return saida;
}

std::optional<qint64> centavosdotexto(const QString& valor) {
    QString t = valor.trimmed();
    const bool negativo = t.startsWith(u'-');
    if (negativo) t.remove(0, 1);
    qsizetype separador = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u',' || c == u'.') {
            if (separador >= 0) return std::nullopt;
            separador = i;
        } else if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    const QString inteira = separador < 0 ? t : t.left(separador);
    const QString decimais = separador < 0 ? QString() : t.mid(separador + 1);
    if (inteira.isEmpty() && decimais.isEmpty()) return std::nullopt;
    // More digits than any amount can have: too large, whatever they say.
    QString semzeros = inteira;
    while (semzeros.startsWith(u'0'))
        semzeros.remove(0, 1);
    if (semzeros.size() > 15) return std::nullopt;
    qint64 centavos = semzeros.isEmpty() ? 0 : semzeros.toLongLong() * 100;
    const QString dois = (decimais + "00").left(2);
    centavos += dois.toInt();
    if (decimais.size() > 2 && decimais[2] >= u'5') ++centavos;
    return negativo ? -centavos : centavos;
}

QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, const QString& valor) {
    const auto centavos = centavosdotexto(valor);
    if (!centavos)
        throw std::invalid_argument("Valor inválido para o valor por extenso: " + valor.toStdString());
    return valorextenso(prefixo, tipomoeda, preenchimento, largura, linhas, sufixo, *centavos);
}

QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, Money valor) {
    return valorextenso(prefixo, tipomoeda, preenchimento, largura, linhas, sufixo, valor.cents());
}
