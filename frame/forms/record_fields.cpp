#include "frame/forms/record_fields.h"

#include "frame/data/dataset.h"

namespace {

RecordField novo(const QString& column, const QString& caption, FieldKind kind, int width) {
    RecordField f;
    f.column = column;
    f.caption = caption;
    f.kind = kind;
    f.width = width;
    return f;
}

std::optional<int> inteirodotexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<Money> valordotexto(const QString& texto) {
    if (texto.trimmed().isEmpty()) return Money();
    return Money::parse(texto);
}

QString recusapadrao(const RecordField& f) {
    const QString legenda = f.caption.simplified();
    switch (f.kind) {
    case FieldKind::Amount:
        return "Valor Incorreto em " + legenda;
    case FieldKind::Integer:
        return "Número Incorreto em " + legenda;
    case FieldKind::Date:
        return "Data Incorreta em " + legenda;
    default:
        return legenda + " Incorreto";
    }
}

} // namespace

RecordField textField(const QString& column, const QString& caption, int width, const QString& keys) {
    RecordField f = novo(column, caption, FieldKind::Text, width);
    f.keys = keys;
    return f;
}

RecordField amountField(const QString& column, const QString& caption) {
    return novo(column, caption, FieldKind::Amount, 16);
}

RecordField integerField(const QString& column, const QString& caption, int width) {
    RecordField f = novo(column, caption, FieldKind::Integer, width);
    f.keys = "1";
    return f;
}

RecordField dateField(const QString& column, const QString& caption) {
    return novo(column, caption, FieldKind::Date, 10);
}

RecordField listField(const QString& column, const QString& caption, const QStringList& items) {
    RecordField f = novo(column, caption, FieldKind::List, 0);
    f.items = items;
    return f;
}

RecordField lookupField(const QString& column, const QString& caption, int width) {
    return novo(column, caption, FieldKind::Lookup, width);
}

RecordField shownField(const QString& column, const QString& caption) {
    RecordField f = novo(column, caption, FieldKind::Text, 0);
    f.readOnly = true;
    f.stored = false;
    return f;
}

int RecordValues::integer(const QString& name) const {
    return inteirodotexto(raw(name)).value_or(0);
}

Money RecordValues::amount(const QString& name) const {
    return valordotexto(raw(name)).value_or(Money());
}

QDate RecordValues::date(const QString& name) const {
    return datadocampo(raw(name)).value_or(QDate());
}

QString shownText(const RecordField& field, const Field& value) {
    switch (field.kind) {
    case FieldKind::List:
        return QString::number(value.asInteger());
    case FieldKind::Amount:
        return value.asMoney().format(field.format);
    default:
        break;
    }
    if (field.kind == FieldKind::Date || value.value().typeId() == QMetaType::QDate) {
        const QDate d = value.asDate();
        return d.isValid() && d != QDate(1899, 12, 30) ? d.toString("dd/MM/yyyy") : QString();
    }
    return value.asString();
}

RecordValues valuesOfRow(const RecordFields& fields, const Dataset& row) {
    RecordValues v;
    if (row.isEmpty()) return v;
    for (const RecordField& f : fields)
        if (row.hasField(f.column)) v.set(f.widgetName(), shownText(f, row.field(f.column)));
    return v;
}

Refusals checkTyped(const RecordFields& fields, const RecordValues& values) {
    Refusals r;
    for (const RecordField& f : fields) {
        const QString texto = values.raw(f.widgetName());
        bool aceito = true;
        if (f.kind == FieldKind::Amount)
            aceito = valordotexto(texto).has_value();
        else if (f.kind == FieldKind::Integer)
            aceito = inteirodotexto(texto).has_value();
        else if (f.kind == FieldKind::Date)
            aceito = datadocampo(texto).has_value();
        if (!aceito) r.append(Refusal{f.refusal.isEmpty() ? recusapadrao(f) : f.refusal, f.widgetName()});
    }
    return r;
}

QString sqlUpdate(const QString& table, const RecordFields& fields, const QString& where,
                  const QStringList& extra) {
    QStringList atribuicoes;
    for (const RecordField& f : fields)
        if (f.stored) atribuicoes << f.column + "=:" + f.column;
    atribuicoes << extra;
    return "update " + table + " set " + atribuicoes.join(", ") + " where " + where + " ";
}

QString sqlInsert(const QString& table, const RecordFields& fields, const QStringList& extraColumns) {
    QStringList colunas;
    for (const RecordField& f : fields)
        if (f.stored) colunas << f.column;
    colunas << extraColumns;
    QStringList parametros;
    for (const QString& c : colunas)
        parametros << ":" + c;
    return "insert into " + table + " (" + colunas.join(", ") + ") values (" + parametros.join(", ") + ") ";
}

void bindRecord(Dataset& statement, const RecordFields& fields, const RecordValues& values) {
    for (const RecordField& f : fields) {
        if (!f.stored) continue;
        const QString nome = f.widgetName();
        switch (f.kind) {
        case FieldKind::Amount:
            statement.setParam(f.column, values.amount(nome));
            break;
        case FieldKind::Integer:
        case FieldKind::List:
            statement.setParam(f.column, values.integer(nome));
            break;
        case FieldKind::Date:
            statement.setParam(f.column, values.date(nome));
            break;
        case FieldKind::Lookup:
            if (f.numericKey)
                statement.setParam(f.column, values.integer(nome));
            else
                statement.setParam(f.column, values.text(nome));
            break;
        case FieldKind::Text:
            statement.setParam(f.column, values.text(nome));
            break;
        }
    }
}
