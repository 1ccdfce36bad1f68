#pragma once
#include "frame/core/ini_file.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/option_fields.h"

#include <QDate>
#include <QHash>
#include <QObject>

class QFormLayout;
class QGridLayout;
class QWidget;

// A month typed as MM/yyyy. It keeps the day of the date it was given, as a date edit showing only the
// month does; a text that is no month is kept as typed, for checkOptions to refuse.
class CampoMes : public TCampos {
    Q_OBJECT
public:
    explicit CampoMes(QWidget* parent = nullptr);
    void setDate(const QDate& date);
    // Invalid when the text is no month.
    QDate date() const;

signals:
    void dateChanged(const QDate& date);

private:
    int dia_ = 1;
};

// A whole date typed as dd/MM/yyyy ([F2] or its button opens the calendar). A text that is no date is
// kept as typed, for checkOptions to refuse.
class CampoDataCompleta : public CampoData {
    Q_OBJECT
public:
    explicit CampoDataCompleta(QWidget* parent = nullptr);
    // An invalid date empties it.
    void setDate(const QDate& date) { setData(date); }
    // Invalid when empty or no date.
    QDate date() const { return data().value_or(QDate()); }
};

// The option-form kit, its half with widgets: builds a report's option bar from its table (captions
// over fields, colocarcomlegenda, the record-form kit's builders for texts, numbers, amounts, dates,
// lists and look-ups), in the table's order, which is the tab and Enter order; keeps the options in the
// user's option file, in the section named after the form; runs the table's rules that turn options on
// and off; and reads the bar back as one value.
class OptionForm : public QObject {
    Q_OBJECT
public:
    // `form` names the section of the option file (its object name) and owns the widgets.
    explicit OptionForm(QWidget* form);

    // Builds the options into the grid, `perRow` to a row, from its first free row, each at its default.
    void build(QGridLayout* grid, const OptionFields& fields, int perRow = 6);
    // The same with each caption beside its field: `perRow` pairs of columns (caption, field) to a row.
    void buildBeside(QGridLayout* grid, const OptionFields& fields, int perRow = 1);
    // The same as rows of a form layout, caption and field.
    void buildBeside(QFormLayout* rows, const OptionFields& fields);

    QWidget* widget(const QString& key) const { return widgets_.value(key.toLower()); }
    template <class W> W* widget(const QString& key) const { return qobject_cast<W*>(widget(key)); }
    const OptionFields& fields() const { return fields_; }
    // Puts `filter` on every option's widget (a form that follows the focus entering its options).
    void filterEvents(QObject* filter) const;

    // A list's items, filled when the form knows them (the levels of the cost-centre plan); the list
    // shows `index`.
    void setItems(const QString& key, const QStringList& items, int index = 0);
    // An option's text as the option file writes it (a list's position, a month's date), set as chosen.
    void setValue(const QString& key, const QString& text);
    // Every option at its default.
    void reset();

    // What the bar shows, by key.
    OptionValues values() const;
    // The months, dates and numbers that do not parse, each naming its option; an option turned off is
    // not read, so it is not refused.
    Refusals check() const;

    // gravaropcoes' modes over the bar: 0 every option into a new section, otherwise only the missing
    // keys; 1 every option; 2 only the missing keys. False (the user told why) when it cannot be written.
    bool save(const QString& user, int mode, const QString& folder = programFolder()) const;
    // The kept options from the user's section; a missing key or one holding what the option cannot show
    // takes the default. The rules run after.
    void load(const QString& user, const QString& folder = programFolder());

    // Runs the table's rules: an option whose rule does not hold is off and shows its `whenOff`. The
    // option just `changed` keeps what it was given: its rule follows the others, not itself.
    void applyRules(const QString& changed = {});

signals:
    // An option was chosen or typed (also when the program set it).
    void changed(const QString& key);

private:
    QWidget* create(const OptionField& field);
    void showDefaults(const OptionFields& fields);
    void optionChanged(const QString& key);

    QString fileText(const OptionField& field) const;
    bool shows(const OptionField& field, const QString& text) const;
    QString initialOf(const OptionField& field) const;

    QWidget* form_;
    OptionFields fields_;
    QHash<QString, QWidget*> widgets_;
    bool applying_ = false;
};
