/*
 * Writes numbers as fixed-format text by working on their decimal digits. Text, whole cents and
 * Money are all turned into a Decimal, which arredondado brings to the wanted number of decimals;
 * the four helpers after it then differ only in how they put sign, whole part and fraction
 * together. The public overloads just choose the way into Decimal.
 */
#include "frame/routines/number_routines.h"

#include "frame/routines/text_routines.h"

#include <stdexcept>

namespace {

// A decimal number held as its digits, so that rounding is exact.
struct Decimal {
    // Kept apart from the digits, so rounding works on the magnitude alone; normalizar clears it
    // for zero.
    bool negativo = false;
    QString inteiro; // at least one digit, no leading zeros except a lone "0"
    QString fracao;

    // Reads an optional sign, digits and at most one separator. Either side of the separator may
    // be empty, but not both: ",5" gives "0" and "5", while "-" alone throws.
    static Decimal lido(const QString& texto) {
        const QString t = texto.trimmed();
        Decimal d;
        qsizetype i = 0;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            d.negativo = t[i] == QLatin1Char('-');
            ++i;
        }
        bool separador = false;
        for (; i < t.size(); ++i) {
            const QChar c = t[i];
            if (edigito(c)) {
                (separador ? d.fracao : d.inteiro) += c;
            } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separador) {
                // A later separator falls into the throw below, so "1.234,56" is refused; "1.234"
                // is read as one and 234 thousandths.
                separador = true;
            } else {
                throw std::invalid_argument(
                    QStringLiteral("Valor numérico inválido: \"%1\"").arg(texto).toStdString());
            }
        }
        if (d.inteiro.isEmpty() && d.fracao.isEmpty())
            throw std::invalid_argument(
                QStringLiteral("Valor numérico inválido: \"%1\"").arg(texto).toStdString());
        d.normalizar();
        return d;
    }

    static Decimal emcentavos(qint64 centavos) {
        Decimal d;
        // The sign is taken off the text rather than by negating the number, which would overflow
        // for the lowest qint64.
        QString digitos = QString::number(centavos);
        if (digitos.startsWith(QLatin1Char('-'))) {
            d.negativo = true;
            digitos.remove(0, 1);
        }
        // At least three digits are needed to leave one before the cents: 5 becomes "005", split
        // into "0" and "05".
        digitos = QString(3 - qMin<qsizetype>(3, digitos.size()), QLatin1Char('0')) + digitos;
        d.inteiro = digitos.left(digitos.size() - 2);
        d.fracao = digitos.right(2);
        d.normalizar();
        return d;
    }

    // Half away from zero, to exactly `casas` decimals.
    Decimal arredondado(int casas) const {
        casas = qMax(0, casas);
        Decimal d = *this;
        if (d.fracao.size() <= casas) {
            d.fracao += QString(casas - d.fracao.size(), QLatin1Char('0'));
            return d;
        }
        // The first dropped digit decides alone. The index is valid because shorter fractions have
        // returned above.
        const bool sobe = d.fracao[casas] >= QLatin1Char('5');
        QString digitos = d.inteiro + d.fracao.left(casas);
        if (sobe) {
            // Carries over the whole and decimal digits as one row: 9.995 to 2 decimals starts
            // from "999", turns into "000", gets a "1" in front and is split into "10" and "00".
            qsizetype i = digitos.size() - 1;
            while (i >= 0 && digitos[i] == QLatin1Char('9'))
                digitos[i--] = QLatin1Char('0');
            if (i >= 0)
                digitos[i] = QChar(digitos[i].unicode() + 1);
            else
                digitos.prepend(QLatin1Char('1'));
        }
        d.inteiro = digitos.left(digitos.size() - casas);
        d.fracao = digitos.right(casas);
        // Rounding can leave zero, and then the sign must go: -0.004 to 2 decimals is "0.00", not
        // "-0.00".
        d.normalizar();
        return d;
    }

    void normalizar() {
        while (inteiro.size() > 1 && inteiro[0] == QLatin1Char('0'))
            inteiro.remove(0, 1);
        if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
        bool zero = inteiro == QLatin1String("0");
        for (QChar c : fracao)
            zero = zero && c == QLatin1Char('0');
        if (zero) negativo = false;
    }

    QString sinal() const { return negativo ? QStringLiteral("-") : QString(); }
};

// The width counts the sign and the point too: -1.5 with width 8 and 2 decimals gives "000-1.50".
QString comzeros(int largura, const Decimal& d, int decimais) {
    const Decimal r = d.arredondado(decimais);
    QString texto = r.sinal() + r.inteiro;
    if (decimais > 0) texto += QLatin1Char('.') + r.fracao;
    return QString(qMax<qsizetype>(0, largura - texto.size()), QLatin1Char('0')) + texto;
}

QString emcentavoscomzeros(int largura, const Decimal& d) {
    const Decimal r = d.arredondado(2);
    const QString digitos = r.inteiro + r.fracao;
    // The count goes below zero for a value longer than the width and is handed to replicar
    // unclamped, unlike in comzeros.
    return replicar(QStringLiteral("0"), largura - int(digitos.size())) + digitos;
}

QString componto(const Decimal& d) {
    const Decimal r = d.arredondado(2);
    // Only a whole part of zero is dropped; the sign stays, so -0.5 gives "-.50" and zero gives
    // ".00".
    const QString inteiro = r.inteiro == QLatin1String("0") ? QString() : r.inteiro;
    return r.sinal() + inteiro + QLatin1Char('.') + r.fracao;
}

QString semmilhar(const Decimal& d) {
    const Decimal r = d.arredondado(2);
    return r.sinal() + r.inteiro + QLatin1Char('.') + r.fracao;
}

} // namespace

QString numeros::numerocomzeros(int largura, int decimais, qint64 valor) {
    Decimal d;
    d.inteiro = QString::number(valor);
    if (d.inteiro.startsWith(QLatin1Char('-'))) {
        d.negativo = true;
        d.inteiro.remove(0, 1);
    }
    return comzeros(largura, d, decimais);
}

QString numeros::valorcomzeros(int largura, qint64 centavos) {
    return emcentavoscomzeros(largura, Decimal::emcentavos(centavos));
}

QString numeros::valorcomponto(qint64 centavos) {
    return componto(Decimal::emcentavos(centavos));
}

QString numeros::valorsemmilhar(qint64 centavos) {
    return semmilhar(Decimal::emcentavos(centavos));
}

QString numerocomzeros(int largura, int decimais, const QString& valor) {
    return comzeros(largura, Decimal::lido(valor), decimais);
}

QString valorcomzeros(int largura, const QString& valor) {
    return emcentavoscomzeros(largura, Decimal::lido(valor));
}

QString valorcomponto(const QString& valor) {
    return componto(Decimal::lido(valor));
}

QString valorsemmilhar(const QString& valor) {
    return semmilhar(Decimal::lido(valor));
}

QString numerocomzeros(int largura, int decimais, Money valor) {
    // Goes through decimal text instead of cents(), because the caller may ask for more than two
    // decimals.
    return comzeros(largura, Decimal::lido(valor.toSqlText()), decimais);
}

QString valorcomzeros(int largura, Money valor) {
    // cents() has already rounded here, so the rounding to 2 decimals further on changes nothing.
    return numeros::valorcomzeros(largura, valor.cents());
}

QString valorcomponto(Money valor) {
    return numeros::valorcomponto(valor.cents());
}

QString valorsemmilhar(Money valor) {
    return numeros::valorsemmilhar(valor.cents());
}
