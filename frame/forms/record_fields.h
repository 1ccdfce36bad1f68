#pragma once
#include "frame/data/money.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <stdexcept>

class Connection;
class Dataset;
class Field;

// The record-form kit, its half without widgets: a form's fields as one table, from which the widgets
// are built (frame/forms/record_form.h), a row is shown, typed values are read and checked, and the
// parameters of the record's statements are bound. Rules and tests use this half directly.

enum class FieldKind {
    Text,    // free text of `width` characters
    Amount,  // Money, shown with `format`
    Integer, // a whole number; empty reads as 0
    Date,    // dd/MM/yyyy, typed or chosen on the calendar with [F2]; empty reads as no date
    List,    // a value list: the position of the item chosen is the value
    Lookup,  // a code typed or chosen with [F2] (a search of a registry)
    Check,   // a box ticked (1) or not (0), its caption beside it
    Password, // typed unseen and kept as typed (not trimmed); not stored by default: the form hashes it
};

// One field of a record form. The column names the widget, the parameter of the statements and the
// column read from a row.
struct RecordField {
    QString column;
    QString caption;
    FieldKind kind = FieldKind::Text;
    int width = 0;            // characters of a text or code; 0 for the kind's own
    bool readOnly = false;    // never typed (a text read-only takes no focus; a list is disabled)
    bool stored = true;       // false: only shown (a description beside a code, a list no column keeps)
    QStringList items;        // of a value list
    QString keys;             // the keys a text field takes (TCampos: "1" digits, "A1" upper case, ...)
    QString format = ",0.00"; // of an amount; of a whole number, its digits ("00", "000")
    QString refusal;          // when the typed value does not parse; by default made from the caption
    QString name;             // the widget's name when a column is shown twice on one form
    bool numericKey = false;  // a look-up whose code is stored as a number
    QString registration;     // of a text holding a registration number: its kinds ("CGC", "CPF,CGC", ...),
                              // checked when the field is left (TCgcCpf)

    QString widgetName() const { return name.isEmpty() ? column : name; }

    RecordField& locked() {
        readOnly = true;
        return *this;
    }
    RecordField& notStored() {
        stored = false;
        return *this;
    }
    RecordField& named(const QString& widget) {
        name = widget;
        return *this;
    }
    RecordField& refusedAs(const QString& message) {
        refusal = message;
        return *this;
    }
    RecordField& formatted(const QString& f) {
        format = f;
        return *this;
    }
    RecordField& numeric() {
        numericKey = true;
        return *this;
    }
    RecordField& registrationOf(const QString& kinds) {
        registration = kinds;
        return *this;
    }
};

using RecordFields = QList<RecordField>;

RecordField textField(const QString& column, const QString& caption, int width, const QString& keys = {});
RecordField amountField(const QString& column, const QString& caption);
RecordField integerField(const QString& column, const QString& caption, int width);
RecordField dateField(const QString& column, const QString& caption);
RecordField listField(const QString& column, const QString& caption, const QStringList& items);
RecordField lookupField(const QString& column, const QString& caption, int width);
RecordField checkField(const QString& column, const QString& caption);
RecordField passwordField(const QString& column, const QString& caption, int width);
// A description shown beside a code: read-only and never stored.
RecordField shownField(const QString& column, const QString& caption);

// The values of a record as the fields show them, by widget name (a list's value is its position as
// text). Typed reads convert them; read them after checkTyped() found nothing to refuse.
class RecordValues {
public:
    void set(const QString& name, const QString& text) { texts_.insert(name.toLower(), text); }
    void setAmount(const QString& name, Money value, const QString& format = "0.0000") {
        set(name, value.format(format));
    }
    bool has(const QString& name) const { return texts_.contains(name.toLower()); }
    QString raw(const QString& name) const { return texts_.value(name.toLower()); }
    QString text(const QString& name) const { return raw(name).trimmed(); }
    int integer(const QString& name) const;  // 0 when empty or no number
    Money amount(const QString& name) const; // 0 when empty or no amount
    QDate date(const QString& name) const;   // invalid when empty or no date

private:
    QMap<QString, QString> texts_;
};

// The decimals an amount's format shows (",0.00" two, "0.0000" four).
int decimalsOf(const QString& format);

// The text a field shows for a column of a row: a list's position or a box's 0 or 1, an amount in its
// format, a date as
// dd/MM/yyyy (the empty date 1899-12-30 and null as nothing), any other value as text.
QString shownText(const RecordField& field, const Field& value);
// The values of the fields whose columns the dataset's current row has; a password is never shown.
RecordValues valuesOfRow(const RecordFields& fields, const Dataset& row);

// The amounts, whole numbers and dates whose text does not parse, in the table's order: each one a
// refusal naming its field, never a 0.
Refusals checkTyped(const RecordFields& fields, const RecordValues& values);

// "update <table> set c1=:c1, c2=:c2, ... where <where>" over the stored fields, with `extra`
// assignments ("empnuf=:empest") after them.
QString sqlUpdate(const QString& table, const RecordFields& fields, const QString& where,
                  const QStringList& extra = {});
// "insert into <table> (c1, c2, ...) values (:c1, :c2, ...)" over the stored fields and the extra
// columns (bound by the caller).
QString sqlInsert(const QString& table, const RecordFields& fields, const QStringList& extraColumns = {});
// A new row's code: the next value of the generator (its name as declared, "GEN_ELOT_ID").
int nextCode(Connection& connection, const QString& generator);
// Binds each stored field's value as the parameter named after its column, typed by its kind: text
// trimmed, a password as typed, amounts as Money, whole numbers, list positions and boxes as integers,
// dates (null when empty).
void bindRecord(Dataset& statement, const RecordFields& fields, const RecordValues& values);

// Saving a row read before: only what was typed is written, and never over another user's change.
//
//   LoadedRecord lido = loadedRecord(campos, linha);       // RecordForm::load keeps it as loaded()
//   ...the user types...
//   runWrite(conexao, [&] {
//       updateRecord(conexao, "emp", campos, "empreg=:empreg and empcod=:empcod", lido, digitado,
//                    [&](Dataset& q) { q.setParam("empreg", emp); q.setParam("empcod", cod); });
//   });
//
// The update sets the stored columns whose typed value differs from the one shown when the row was
// read, and only where each stored column of the table still holds the value read ("is not distinct
// from", bound exactly: NUMERIC as Money, dates, texts as the server gave them). No row updated: the
// row was changed or removed by another user meanwhile, and the save is refused with RowChanged.

// The refusal of a save over a row changed by another user since the form read it.
inline const QString kRowChangedMessage = "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente";

// Thrown by updateRecord (inside the caller's write transaction, which then rolls back: nothing of
// the save is written). gravarnobanco shows it as a message, not as the error window.
class RowChanged : public std::runtime_error {
public:
    RowChanged() : std::runtime_error(kRowChangedMessage.toStdString()) {}
    QString message() const { return kRowChangedMessage; }
};

// A row as a form read it: each stored column's value as the database gave it (null as an invalid
// QVariant; by lower-case column) and the texts the fields showed.
struct LoadedRecord {
    QVariantMap stored;
    RecordValues shown;
    bool isEmpty() const { return stored.isEmpty(); }
};
// The stored columns of the fields that the dataset's current row has, and what the fields show of it.
LoadedRecord loadedRecord(const RecordFields& fields, const Dataset& row);

// The stored fields whose typed value differs from the one shown when the row was read: texts compared
// trimmed, amounts, whole numbers, list positions and dates as values ("1,5" is "1,50"). A field the
// row did not show counts as changed. Read after checkTyped() found nothing to refuse.
RecordFields changedFields(const RecordFields& fields, const LoadedRecord& loaded, const RecordValues& typed);

// "update <table> set c=:c, ...[, extra] where (<where>) and k is not distinct from :was_k ..." setting
// the `changed` fields and checking every stored column of `checked` that the row was read with.
QString sqlUpdateChanged(const QString& table, const RecordFields& changed, const RecordFields& checked,
                         const LoadedRecord& loaded, const QString& where, const QStringList& extra = {});

// Writes the typed values of `fields` that changed over the row `where` selects, with the `extra`
// assignments ("empnuf=:empest", written only with a change), if the row still holds every stored
// column of `fields` as `loaded` read it. `bind` binds the parameters of `where` and `extra`; it runs
// after the typed values are bound and may bind one of them again (a text stored cut, in lower case).
// Returns false, running nothing, when nothing changed. Throws RowChanged when the row changed or is
// gone, DatabaseError on a failure. Run it inside the save's WriteTransaction (runWrite), before the
// save's other statements: it begins the transaction anew so that the check sees what others committed
// up to now, which a transaction that has written cannot do (a row changed by anyone since it began is
// then refused, whatever column changed).
bool updateRecord(Connection& connection, const QString& table, const RecordFields& fields,
                  const QString& where, const LoadedRecord& loaded, const RecordValues& typed,
                  const std::function<void(Dataset&)>& bind, const QStringList& extra = {});
