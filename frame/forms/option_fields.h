#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The option-form kit, its half without widgets: a report's options as one table, from which the bar
// is built (frame/forms/option_form.h), the user's last choices are kept in the option file, and the
// typed values are read back as one value that the report's rule takes.

enum class OptionKind {
    Month,   // MM/yyyy; kept in the option file as dd/MM/yyyy
    Date,    // dd/MM/yyyy
    List,    // a value list: the position of the item chosen is the value
    YesNo,   // a list of two items, "no" first
    Text,    // free text of `width` characters
    Integer, // a whole number
    Amount,  // Money, ",0.00"
    Lookup,  // a code typed or chosen with [F2] (a search of a registry)
};

class OptionValues;

// One option: its key is the control's object name and its key in the option file.
struct OptionField {
    QString key;
    QString caption;
    OptionKind kind = OptionKind::List;
    QStringList items;  // of a list
    QString initial;    // the default as the option file writes it (a list's position); a month or date
                        // without one takes the current competence
    int width = 0;      // characters of a text or code; 0 for the kind's own
    bool kept = true;   // false: written to the option file but never read back (a view that is chosen
                        // each time)
    std::function<bool(const OptionValues&)> appliesWhen; // empty: always
    QString whenOff;    // what a list shows while its rule keeps it off
    QString name;       // what a refusal calls it, when not its caption (a field without one)

    OptionField& notKept() {
        kept = false;
        return *this;
    }
    OptionField& named(const QString& refusalName) {
        name = refusalName;
        return *this;
    }
    // Enabled only while `rule` holds; off, it shows the position `off`.
    OptionField& onlyWhen(std::function<bool(const OptionValues&)> rule, int off = 0) {
        appliesWhen = std::move(rule);
        whenOff = QString::number(off);
        return *this;
    }
};

using OptionFields = QList<OptionField>;

OptionField monthOption(const QString& key, const QString& caption);
OptionField dateOption(const QString& key, const QString& caption);
OptionField listOption(const QString& key, const QString& caption, const QStringList& items, int initial = 0);
OptionField yesNoOption(const QString& key, const QString& caption, int initial,
                        const QStringList& items = {"NÃO", "SIM"});
OptionField textOption(const QString& key, const QString& caption, int width, const QString& initial = {});
OptionField integerOption(const QString& key, const QString& caption, int width, int initial = 0);
OptionField amountOption(const QString& key, const QString& caption, const QString& initial = {});
OptionField lookupOption(const QString& key, const QString& caption, int width);
// "Seleção": the kinds of worker (funtfu 0 to 8) and "TODOS" (9). The public servants' item reads as each
// form has always shown it ("SERV. PÚBLICOS" or "SERVID. PÚBLICOS").
OptionField workersSelectionOption(int initial = 0, const QString& publicServants = QStringLiteral("SERV. PÚBLICOS"));

// The options as the bar shows them, by key (a list's value is its position as text, a month its
// MM/yyyy). Read them after checkOptions() found nothing to refuse.
class OptionValues {
public:
    void set(const QString& key, const QString& text) { texts_.insert(key.toLower(), text); }
    bool has(const QString& key) const { return texts_.contains(key.toLower()); }
    QString text(const QString& key) const { return texts_.value(key.toLower()).trimmed(); }
    int index(const QString& key) const;     // -1 when nothing is chosen
    QDate month(const QString& key) const;   // the first day of the month; invalid when it does not parse
    QDate date(const QString& key) const;    // invalid when empty or no date
    int integer(const QString& key) const;   // 0 when empty or no number
    Money amount(const QString& key) const;  // 0 when empty or no amount

private:
    QMap<QString, QString> texts_;
};

// The month of a text typed as MM/yyyy; invalid when it is no month.
QDate mesdotexto(const QString& text);

// The months, dates, whole numbers and amounts whose text does not parse, in the table's order: each one
// a refusal naming its option, never a default put in its place.
Refusals checkOptions(const OptionFields& fields, const OptionValues& values);
