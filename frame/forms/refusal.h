#pragma once
#include <QList>
#include <QString>

// A rule's "no": the message the form shows and the field (its object name, the column it shows) that
// takes the focus; an empty field leaves the focus where it is. Rules return refusals; the forms show
// them and ask the questions.
struct Refusal {
    QString message;
    QString field;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

using Refusals = QList<Refusal>;

// The messages of the refusals, in order (for logs and tests).
inline QStringList messagesOf(const Refusals& refusals) {
    QStringList r;
    for (const Refusal& x : refusals)
        r << x.message;
    return r;
}
