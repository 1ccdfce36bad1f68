/*
 * Spells amounts of money in Portuguese words and lays them out as print lines of a fixed width.
 * The valorextenso overloads for text and Money reduce their amount to cents and call the one that
 * takes cents, which checks kind and range, has porextenso build the words, then stretches, fills
 * and slices them. centena spells one group of three digits, inteirosporextenso joins up to three
 * such groups, and extensoplus reuses that for salaries in lower case. The range checks must come
 * first, because the helpers index their word tables unchecked.
 */
#include "frame/text/amount_in_words.h"

#include <stdexcept>
#include <utility>

namespace {

// The index is the digit itself. Entry 0 only keeps the positions aligned: centena tests for a
// zero digit before it looks here.
const char* const nomesunidades[] = {"", "UM", "DOIS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE"};
const char* const dezadezenove[] = {"DEZ",    "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                    "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const char* const dezenas[] = {"",          "",         "VINTE",   "TRINTA",  "QUARENTA",
                               "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
// "CENTO" serves 101 to 199; exactly 100 is answered by centena before this table is used.
const char* const centenas[] = {"",           "CENTO",      "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
                                "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
// Indexed by currency kind. Kind 0 is turned into 3 before porextenso is called, so entry 0 is not
// reached.
const char* const moedasingular[] = {"", "CRUZEIRO", "DÓLAR", "REAL", "DIA"};
const char* const moedaplural[] = {"", "CRUZEIROS", "DÓLARES", "REAIS", "DIAS"};

// 1 to 999 in words, hundreds, tens and units joined by " E " ("CENTO E VINTE E TRÊS"); empty for 0.
QString centena(int n) {
    if (n == 100) return "CEM";
    QStringList partes;
    if (n / 100 != 0) partes << centenas[n / 100];
    const int dezena = n % 100;
    // 10 to 19 are single words, so they replace both the tens and the units: 115 gives "CENTO"
    // and "QUINZE", joined as "CENTO E QUINZE".
    if (dezena >= 10 && dezena <= 19) {
        partes << dezadezenove[dezena - 10];
    } else {
        if (dezena / 10 != 0) partes << dezenas[dezena / 10];
        if (dezena % 10 != 0) partes << nomesunidades[dezena % 10];
    }
    return partes.join(" E ");
}

// The whole part: millions, thousands and units one after the other, with " E " only before the last
// group when that group is below one hundred or a round hundred ("MIL E OITENTA", "MIL E TREZENTOS",
// but "MIL TREZENTOS E OITENTA").
QString inteirosporextenso(qint64 inteiros) {
    // 1 234 567 splits into 1, 234 and 567. The callers keep the amount below 1 000 000 000, so
    // that the millions also fit the three digits centena can spell.
    const int milhoes = int(inteiros / 1'000'000);
    const int milhares = int(inteiros / 1'000 % 1'000);
    const int unidades = int(inteiros % 1'000);
    // The number stays beside its words because the joining rule below depends on the value, not
    // on the text.
    QList<std::pair<int, QString>> grupos;
    if (milhoes != 0) grupos.append({milhoes, centena(milhoes) + (milhoes == 1 ? " MILHÃO" : " MILHÕES")});
    if (milhares != 0) grupos.append({milhares, centena(milhares) + " MIL"});
    if (unidades != 0) grupos.append({unidades, centena(unidades)});
    QString texto;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        if (i > 0) {
            const int valor = grupos[i].first;
            // The last group may also be the thousands: 2 050 000 gives "DOIS MILHÕES E CINQUENTA
            // MIL", since 50 is below one hundred.
            texto += i == grupos.size() - 1 && (valor < 100 || valor % 100 == 0) ? " E " : " ";
        }
        texto += grupos[i].second;
    }
    return texto;
}

// The amount in words with its currency: "ZERO REAIS", "UM REAL", "UM MILHÃO DE REAIS",
// "DOIS REAIS E CINQUENTA CENTAVOS", "CINQUENTA CENTAVOS".
QString porextenso(qint64 centavos, int tipomoeda) {
    const qint64 inteiros = centavos / 100;
    const int cents = int(centavos % 100);
    if (inteiros == 0 && cents == 0) return QString("ZERO ") + moedaplural[tipomoeda];
    QString texto;
    // With no whole units the currency name is left out. The test also keeps 0 away from the
    // whole-millions check, which it would pass.
    if (inteiros != 0) {
        texto = inteirosporextenso(inteiros);
        // Whole millions take "DE" before the currency.
        texto += inteiros % 1'000'000 == 0 ? " DE " : " ";
        texto += inteiros == 1 ? moedasingular[tipomoeda] : moedaplural[tipomoeda];
    }
    if (cents != 0) {
        if (inteiros != 0) texto += " E ";
        texto += centena(cents) + (cents == 1 ? " CENTAVO" : " CENTAVOS");
    }
    return texto;
}

// Doubles the last `faltam` blanks of s (every blank when there are fewer).
QString dobrarbrancos(const QString& s, qsizetype faltam) {
    QString r;
    r.reserve(s.size() + faltam);
    // With 3 blanks and 2 characters missing, blanks 2 and 3 are doubled. If more are missing than
    // there are blanks, the difference is negative and every blank qualifies.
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
        // Slices are cut by position, not at word boundaries; past the end of the text mid gives
        // an empty string.
        QString s = texto.mid(qsizetype(k) * largura, largura);
        while (s.endsWith(u' '))
            s.chop(1);
        // One pass can at most double the blanks, so it repeats: "UM REAL" at width 10 grows from
        // 7 to 8 and then to 10 characters. A slice without blanks could never grow, hence the
        // break; a closing period or more than 20 missing characters also leaves it unstretched.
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
    // A fill of one character already covers the whole area when repeated this often; the excess
    // is cut off below.
    if (!preenchimento.isEmpty()) saida += preenchimento.repeated(total);
    return saida.left(total);
}

QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, qint64 centavos) {
    if (tipomoeda < 0 || tipomoeda > 4)
        throw std::invalid_argument("Tipo de moeda inválido para o valor por extenso: " +
                                    std::to_string(tipomoeda));
    // This bound keeps the whole part within nine digits, as inteirosporextenso needs.
    if (centavos < 0 || centavos > maiorvalorextenso)
        throw std::out_of_range("Valor fora do limite do valor por extenso (0 a 999.999.999,99): " +
                                std::to_string(centavos) + " centavos");

    QString resultado = prefixo + porextenso(centavos, tipomoeda == 0 ? 3 : tipomoeda);
    if (tipomoeda <= 3) {
        resultado += sufixo;
        resultado = justificarlinhas(resultado, linhas, largura, preenchimento);
    }

    // The caller gets one entry per requested line even when the text is shorter; lines past its
    // end are empty.
    QStringList saida;
    for (int k = 0; k < linhas; ++k)
        saida += largura > 0 ? resultado.mid(qsizetype(k) * largura, largura) : QString();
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
            // A second separator is refused, so "1.234,56" yields no value instead of a guess.
            if (separador >= 0) return std::nullopt;
            separador = i;
        } else if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    const QString inteira = separador < 0 ? t : t.left(separador);
    const QString decimais = separador < 0 ? QString() : t.mid(separador + 1);
    // One side of the separator is enough: ",5" is 50 cents and "5," is 500, but "," or "-" alone
    // is no number.
    if (inteira.isEmpty() && decimais.isEmpty()) return std::nullopt;
    // More digits than any amount can have: too large, whatever they say.
    QString semzeros = inteira;
    // Leading zeros must not count towards the digit limit, which in turn keeps the multiplication
    // by 100 within qint64.
    while (semzeros.startsWith(u'0'))
        semzeros.remove(0, 1);
    if (semzeros.size() > 15) return std::nullopt;
    qint64 centavos = semzeros.isEmpty() ? 0 : semzeros.toLongLong() * 100;
    const QString dois = (decimais + "00").left(2);
    centavos += dois.toInt();
    // Rounding works on the magnitude, before the sign is applied: "0,995" becomes 99 + 1 = 100
    // cents and "-0,005" becomes -1.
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

QString extensoplus(Money valor) {
    const qint64 unidades = valor.units();
    if (unidades < 0 || unidades >= 1'000'000'000 * Money::kUnit)
        throw std::out_of_range("Salário fora do limite do valor por extenso (0 a 999.999.999,9999): " +
                                valor.toString(4).toStdString());
    const qint64 inteiros = unidades / Money::kUnit;
    qint64 fracao = unidades % Money::kUnit;
    if (inteiros == 0 && fracao == 0) return "zero reais";
    int casas = 4;
    // Drops trailing zeros but keeps at least two decimals: 1250 becomes 125 with three
    // ("milésimos"), while 5000 stops at 50 with two ("centavos"), not at 5.
    while (fracao != 0 && fracao % 10 == 0 && casas > 2) {
        fracao /= 10;
        --casas;
    }
    QString texto;
    if (inteiros != 0) {
        texto = inteirosporextenso(inteiros).toLower();
        texto += inteiros % 1'000'000 == 0 ? " de " : " ";
        texto += inteiros == 1 ? "real" : "reais";
    }
    if (fracao != 0) {
        if (inteiros != 0) texto += " e ";
        // Four decimals can reach 9999, beyond centena, so the fraction is spelled like a whole
        // number with thousands.
        texto += inteirosporextenso(fracao).toLower() + " ";
        if (casas == 2) texto += fracao == 1 ? "centavo" : "centavos";
        else if (casas == 3) texto += fracao == 1 ? "milésimo" : "milésimos";
        else texto += fracao == 1 ? "décimo de milésimo" : "décimos de milésimo";
    }
    return texto;
}
