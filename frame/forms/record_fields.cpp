/*
 * Works from a table of RecordField entries to show a row as texts, check what was typed, and
 * write and bind the SQL that saves it. For an existing row, loadedRecord keeps what was read,
 * changedFields compares it with what was typed, and updateRecord writes the difference if the row
 * still holds the values read. Texts are keyed by widget name, but statement parameters by column.
 * Checking, typed reads and comparison share the same parsers, so they agree on what is empty and
 * what is wrong. checkTyped must come before the typed reads, which give 0 or no date for a text
 * that does not parse.
 */
#include "frame/forms/record_fields.h"

#include "frame/data/dataset.h"

#include <QSet>

namespace {

RecordField novo(const QString& column, const QString& caption, FieldKind kind, int width) {
    RecordField f;
    f.column = column;
    f.caption = caption;
    f.kind = kind;
    f.width = width;
    return f;
}

// Empty is a valid 0, while a text that is no number, or too large for an int, gives nullopt: ""
// gives 0 and "12a" gives nullopt. checkTyped relies on that difference.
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
    return Money::parseTyped(texto);
}

QString recusapadrao(const RecordField& f) {
    // simplified() turns line breaks and runs of blanks in a caption into single spaces, so the
    // message stays on one line.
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

// The typed value of a field's text, for comparing what was shown with what was typed.
QVariant valortipado(const RecordField& f, const QString& texto) {
    // A text that does not parse leaves the switch and is returned trimmed, as a string, so it
    // cannot equal a parsed number, amount or date.
    switch (f.kind) {
    case FieldKind::Amount:
        if (const auto m = valordotexto(texto)) return QVariant::fromValue(*m);
        break;
    case FieldKind::Password:
        // Not trimmed: a blank at either end of a password counts as a difference.
        return texto;
    case FieldKind::Integer:
    case FieldKind::List:
    case FieldKind::Check:
        if (const auto n = inteirodotexto(texto)) return *n;
        break;
    case FieldKind::Date:
        // An empty date becomes an empty string, so two empty dates are equal and neither equals a
        // real one.
        if (const auto d = datadocampo(texto)) return d->isValid() ? QVariant(*d) : QVariant(QString());
        break;
    case FieldKind::Lookup:
        // With a numeric key "007" and "7" are the same code; without it they are compared as
        // texts and differ.
        if (f.numericKey)
            if (const auto n = inteirodotexto(texto)) return *n;
        break;
    case FieldKind::Text:
        break;
    }
    return texto.trimmed();
}

bool mesmovalor(const QVariant& a, const QVariant& b) {
    // Different types mean that one of the texts did not parse: 12 against "12a" is an int against
    // a string, which counts as a change.
    if (a.metaType() != b.metaType()) return false;
    if (a.metaType() == QMetaType::fromType<Money>()) return a.value<Money>() == b.value<Money>();
    return a == b;
}

// Keeps the value read apart from the new one in a single statement, as in price=:price beside
// price is not distinct from :was_price. Both sqlUpdateChanged and updateRecord take the name from
// here, so they cannot drift apart.
QString parametroanterior(const QString& coluna) {
    return "was_" + coluna.toLower();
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
    f.format = "00";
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

// The code is bound and compared as text unless the form also calls numeric() on the field.
RecordField lookupField(const QString& column, const QString& caption, int width) {
    return novo(column, caption, FieldKind::Lookup, width);
}

RecordField checkField(const QString& column, const QString& caption) {
    return novo(column, caption, FieldKind::Check, 0);
}

RecordField passwordField(const QString& column, const QString& caption, int width) {
    RecordField f = novo(column, caption, FieldKind::Password, width);
    // The SQL builders and bindRecord skip fields that are not stored, so the typed password stays
    // out of the statements unless the form sets this back.
    f.stored = false;
    return f;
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

int decimalsOf(const QString& format) {
    // The comma of the format plays no part: in ",0.00" the point is at index 2 of 5 characters,
    // so 5 - 2 - 1 = 2. Without a point there are no decimals.
    const int ponto = format.lastIndexOf('.');
    return ponto < 0 ? 0 : int(format.size() - ponto - 1);
}

QString shownText(const RecordField& field, const Field& value) {
    switch (field.kind) {
    case FieldKind::List:
    case FieldKind::Check:
        return QString::number(value.asInteger());
    case FieldKind::Amount:
        return value.asMoney().format(field.format);
    default:
        break;
    }
    // The type of the value is tested as well as the kind, so a text or look-up field over a date
    // column also shows dd/MM/yyyy.
    if (field.kind == FieldKind::Date || value.value().typeId() == QMetaType::QDate) {
        const QDate d = value.asDate();
        return d.isValid() && d != QDate(1899, 12, 30) ? d.toString("dd/MM/yyyy") : QString();
    }
    return value.asString();
}

RecordValues valuesOfRow(const RecordFields& fields, const Dataset& row) {
    RecordValues v;
    if (row.isEmpty()) return v;
    // Stored under the widget name, so a column shown twice gets an entry for each widget. A
    // column the row lacks gets none, which changedFields later takes as a change.
    for (const RecordField& f : fields)
        // A password (its hash) is never shown.
        if (f.kind != FieldKind::Password && row.hasField(f.column))
            v.set(f.widgetName(), shownText(f, row.field(f.column)));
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
        // The loop goes on after a refusal, so the user can be told of every wrong field at once.
        // The field's own message comes before the default one.
        if (!aceito) r.append(Refusal{f.refusal.isEmpty() ? recusapadrao(f) : f.refusal, f.widgetName()});
    }
    return r;
}

// Here extra holds whole assignments, unlike the bare column names of sqlInsert. At least one
// stored field or extra is needed, or the set clause would be empty.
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
    // An extra name serves as both column and parameter: "empcod" adds empcod to the columns and
    // :empcod to the values, which the caller must bind.
    colunas << extraColumns;
    QStringList parametros;
    for (const QString& c : colunas)
        parametros << ":" + c;
    return "insert into " + table + " (" + colunas.join(", ") + ") values (" + parametros.join(", ") + ") ";
}

int nextCode(Connection& connection, const QString& generator) {
    Dataset q(connection);
    // rdb$database has a single row, so the generator moves on exactly once. Firebird generators
    // stand outside transactions: a code drawn for a save that rolls back is not given again, and
    // gaps are normal.
    q.setSql("select gen_id (" + generator + ", 1) as codigo from rdb$database ");
    q.open();
    return int(q.field("codigo").asInteger());
}

void bindRecord(Dataset& statement, const RecordFields& fields, const RecordValues& values) {
    for (const RecordField& f : fields) {
        // The same test as in the SQL builders, so only parameters present in their statements are
        // bound. A statement built from part of the fields must be bound with that same part, as
        // updateRecord does with mudados.
        if (!f.stored) continue;
        const QString nome = f.widgetName();
        switch (f.kind) {
        case FieldKind::Amount:
            statement.setParam(f.column, values.amount(nome));
            break;
        case FieldKind::Password:
            statement.setParam(f.column, values.raw(nome));
            break;
        case FieldKind::Integer:
        case FieldKind::List:
        case FieldKind::Check:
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

LoadedRecord loadedRecord(const RecordFields& fields, const Dataset& row) {
    LoadedRecord r;
    if (row.isEmpty()) return r;
    r.shown = valuesOfRow(fields, row);
    // Keeps the database values beside the shown texts because a text may hold less, such as an
    // amount cut to two decimals; the check for other users' changes needs the exact value, null
    // included.
    for (const RecordField& f : fields)
        if (f.stored && row.hasField(f.column))
            r.stored.insert(f.column.toLower(), row.field(f.column).value());
    return r;
}

RecordFields changedFields(const RecordFields& fields, const LoadedRecord& loaded,
                           const RecordValues& typed) {
    RecordFields r;
    for (const RecordField& f : fields) {
        if (!f.stored) continue;
        const QString nome = f.widgetName();
        // Compares with the text shown, not with the database value: an amount of 1,2345 shown as
        // 1,23 and left alone is no change, so its hidden decimals are not overwritten. Both sides
        // go through valortipado, which makes "1,5" equal to "1,50".
        if (!loaded.shown.has(nome) ||
            !mesmovalor(valortipado(f, loaded.shown.raw(nome)), valortipado(f, typed.raw(nome))))
            r.append(f);
    }
    return r;
}

QString sqlUpdateChanged(const QString& table, const RecordFields& changed, const RecordFields& checked,
                         const LoadedRecord& loaded, const QString& where, const QStringList& extra) {
    QStringList atribuicoes;
    QSet<QString> postas;
    // A column may have two widgets, but SQL does not let one update set it twice, so the first
    // field wins.
    for (const RecordField& f : changed)
        if (f.stored && !postas.contains(f.column.toLower())) {
            postas.insert(f.column.toLower());
            atribuicoes << f.column + "=:" + f.column;
        }
    atribuicoes << extra;
    // The parentheses keep an "or" in the caller's condition from escaping the checks joined after
    // it with "and".
    QStringList condicoes{"(" + where + ")"};
    QSet<QString> vistas;
    for (const RecordField& f : checked) {
        const QString c = f.column.toLower();
        // A column that was not read has no old value to bind, so it gets no condition.
        if (!f.stored || vistas.contains(c) || !loaded.stored.contains(c)) continue;
        vistas.insert(c);
        // Unlike "=", this holds when both sides are null; with "=" a row with a null column would
        // never match and each save would be refused.
        condicoes << f.column + " is not distinct from :" + parametroanterior(c);
    }
    return "update " + table + " set " + atribuicoes.join(", ") + " where " + condicoes.join(" and ") + " ";
}

bool updateRecord(Connection& connection, const QString& table, const RecordFields& fields,
                  const QString& where, const LoadedRecord& loaded, const RecordValues& typed,
                  const std::function<void(Dataset&)>& bind, const QStringList& extra) {
    const RecordFields mudados = changedFields(fields, loaded, typed);
    // Returns before the transaction is touched; the extra assignments are not written either.
    if (mudados.isEmpty()) return false;
    // The check must see what other users committed up to now: a transaction that has only read is
    // begun anew.
    connection.ensureFreshReadTransaction();
    Dataset q(connection);
    // Sets only the changed fields but checks all of them: if the user typed a and someone else
    // changed b, the save is still refused.
    q.setSql(sqlUpdateChanged(table, mudados, fields, loaded, where, extra));
    bindRecord(q, mudados, typed);
    // Binds every value read, so loaded must come from this same field table: sqlUpdateChanged
    // writes a :was_ condition only for columns found in both.
    for (auto i = loaded.stored.cbegin(); i != loaded.stored.cend(); ++i)
        q.setParam(parametroanterior(i.key()), i.value());
    if (bind) bind(q);
    int linhas = 0;
    try {
        linhas = q.exec();
    } catch (const DatabaseError& e) {
        // Another user's change committed while this save waited for the row.
        const QString conflito = "update conflicts with concurrent update";
        // The conflict is known only by the server's wording, looked for in both texts of the
        // error. Any other database error goes on to the caller unchanged.
        if (e.serverText().contains(conflito, Qt::CaseInsensitive) ||
            e.message().contains(conflito, Qt::CaseInsensitive))
            throw RowChanged();
        throw;
    }
    // No row matched: it is gone, or one of its columns no longer holds the value read. The count
    // does not tell which, so both end in the same refusal.
    if (linhas == 0) throw RowChanged();
    return true;
}
