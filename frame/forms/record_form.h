#pragma once
#include "frame/forms/record_fields.h"

#include <QHash>

class Dataset;
class QGridLayout;
class QWidget;

// A caption above its field, on two rows of a form's grid from `row` (the label is the field's buddy).
// The one way every form puts a caption over a field.
void colocarcomlegenda(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
                       int span = 1);

// The record-form kit, its half with widgets: builds the widgets of a field table (TCampos for texts,
// amounts, whole numbers and dates, TCgcCpf for a registration number, TQzComboBox for lists,
// TQzComboEdit for look-ups, a read-only line for what is only shown), shows a row in them and reads the typed values back. A form may build
// several tables (one per tab) into one kit.
class RecordForm {
public:
    // Builds the fields into the grid, `perRow` captions-over-fields to a row, from its first free row.
    void build(QGridLayout* grid, const RecordFields& fields, int perRow = 3);
    // Builds one field's widget (owned by `parent`), without placing it.
    QWidget* create(const RecordField& field, QWidget* parent = nullptr);

    QWidget* widget(const QString& name) const { return widgets_.value(name.toLower()); }
    template <class W> W* widget(const QString& name) const { return qobject_cast<W*>(widget(name)); }
    const RecordFields& fields() const { return fields_; }

    // A field's text (a list's position as text; a masked field with nothing typed as ""); setting it
    // as if typed.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    // Shows the row's columns in every field whose column it has, and keeps them as loaded(): what
    // updateRecord writes over and checks.
    void load(const Dataset& row);
    const LoadedRecord& loaded() const { return loaded_; }
    // Keeps the row as loaded() without showing it: after a save, the fields already show what was
    // written, and the next save writes over the row as it is now.
    void keepLoaded(const Dataset& row) { loaded_ = loadedRecord(fields_, row); }
    // A new row, not read from the database: nothing loaded.
    void forget() { loaded_ = LoadedRecord(); }
    void show(const RecordValues& values);
    // Every field empty (a list at its first position): what a list with no row shows.
    void clear();
    // The values the fields of the table show. An amount typed with more decimals than its field shows
    // reads as the value rounded half up to them ("1.412,555" in a ",0.00" field is "1.412,56"): what
    // is stored is what the field shows.
    RecordValues values(const RecordFields& fields) const;

private:
    RecordFields fields_;
    LoadedRecord loaded_;
    QHash<QString, QWidget*> widgets_;
};
