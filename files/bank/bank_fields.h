#pragma once
#include "files/bank/bank_records.h"
#include "frame/data/money.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"

#include <QDate>
#include <QString>

#include <stdexcept>

// The field rules that every bank-file writer shares. Fields are worked out whole before they are
// placed: a value longer than its field refuses the file (a bank reads every later field one place off
// otherwise), naming whose value and which field it is.
class Campos {
public:
    explicit Campos(QString dono) : dono_(std::move(dono)) {}

    // Numbers and codes: right-aligned, zeros on the left.
    QString zeros(const QString& valor, int largura, const QString& campo) const {
        const QString v = valor.trimmed();
        if (v.size() > largura) recusar(campo, v, largura);
        return replicar("0", largura - int(v.size())) + v;
    }
    // Codes that the layout left-aligns: blanks on the right.
    QString brancos(const QString& valor, int largura, const QString& campo) const {
        if (valor.size() > largura) recusar(campo, valor, largura);
        return valor + espacos(largura - int(valor.size()));
    }
    // Codes that the layout right-aligns with blanks.
    QString brancosaesquerda(const QString& valor, int largura, const QString& campo) const {
        if (valor.size() > largura) recusar(campo, valor, largura);
        return espacos(largura - int(valor.size())) + valor;
    }
    // Texts that the layout cuts (names, addresses).
    static QString cortado(const QString& valor, int largura) {
        const QString v = valor.left(largura);
        return v + espacos(largura - int(v.size()));
    }
    // An amount in cents, digits only, zeros on the left.
    QString valor(Money v, int largura, const QString& campo) const {
        const QString t = valorcomzeros(largura, v);
        if (t.size() > largura) recusar(campo, v.format(",0.00"), largura);
        return t;
    }
    QString numero(qint64 n, int largura, const QString& campo) const {
        return zeros(QString::number(n), largura, campo);
    }
    // A whole number read from the digits of a field (the agency and account of a control number).
    qint64 lido(const QString& digitos, const QString& campo) const {
        bool ok = false;
        const qint64 n = digitos.trimmed().toLongLong(&ok);
        if (!ok || n < 0)
            throw BankFileError(QString::fromUtf8("O valor de %1 de %2 (\"%3\") não é um número; o arquivo não foi gerado.")
                                    .arg(campo, dono_, digitos.trimmed()));
        return n;
    }
    [[noreturn]] void recusar(const QString& campo, const QString& valor, int largura) const {
        throw BankFileError(QString::fromUtf8("O valor de %1 de %2 (\"%3\") não cabe nas %4 posições do arquivo; "
                                              "o arquivo não foi gerado.")
                                .arg(campo, dono_, valor)
                                .arg(largura));
    }
    const QString& dono() const { return dono_; }

private:
    QString dono_;
};

// A record of the layout's length built from fields given in order; the engine checks that they fill it.
class Registro {
public:
    explicit Registro(int comprimento) : comprimento_(comprimento) {}
    Registro& operator<<(const QString& campo) {
        linha_ += campo;
        return *this;
    }
    Registro& brancos(int n) { return *this << espacos(n); }
    QString linha() const {
        if (linha_.size() != comprimento_)
            throw std::logic_error(QString("registro de %1 posições em vez de %2").arg(linha_.size()).arg(comprimento_)
                                       .toStdString());
        return linha_;
    }

private:
    int comprimento_;
    QString linha_;
};

inline const QString& contadaempresa() {
    static const QString t = QString::fromUtf8("a conta da empresa");
    return t;
}
inline QString funcionariocomo(const FuncionarioDoCredito& f) {
    return QString::fromUtf8("o funcionário ") + f.funnom.trimmed();
}
inline QString data(const QDate& d, const QString& formato) { return d.toString(formato); }
// A date of the registry as its digits (ddMMyyyy); blanks for the empty date.
inline QString datasemponto(const QDate& d) {
    return d.isValid() && d != QDate(1899, 12, 30) ? d.toString("ddMMyyyy") : espacos(8);
}
