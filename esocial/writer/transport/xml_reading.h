#pragma once
#include "esocial/writer/core/conversions.h"
#include "esocial/writer/core/leitor.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The field readings of the answers and totalizers, on the reader's group cut last: fields found
// without regard to letter case, integers by their digits, decimals with ".", dates "YYYY-MM-DD", dates
// and times "YYYY-MM-DDThh:nn:ss"; a missing field is empty, 0 or the empty date. A date that is no
// date throws (the reading then ends with false).
struct LeituraXml {
    TLeitor& l;
    QString texto(const QString& tag) const { return l.rCampo(tcStr, tag).toString(); }
    qint64 inteiro(const QString& tag) const { return l.rCampo(tcInt, tag).toLongLong(); }
    DecimalExato decimal(const QString& tag) const {
        return DecimalExato::ler(l.rCampo(tcDe2, tag).toString()).value_or(DecimalExato());
    }
    QDate data(const QString& tag) const {
        const QVariant v = l.rCampo(tcDat, tag);
        return v.typeId() == QMetaType::QDate ? v.toDate() : QDate();
    }
    QDateTime datahora(const QString& tag) const {
        const QVariant v = l.rCampo(tcDatHor, tag);
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
    }
    // Through the code list: a code not in it gives its first value.
    template <class E>
    E codigo(E (*conversao)(bool&, const QString&), const QString& tag) const {
        bool ok = false;
        return conversao(ok, texto(tag));
    }
    // The item-th group at the level; false when absent.
    bool grupo(int nivel, const QString& tag, int item = 1) const { return !l.rExtrai(nivel, tag, {}, item).isEmpty(); }
};
