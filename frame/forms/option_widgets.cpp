/*
 * Makes a date edit and a combo box owned by the given parent; the caller lays them out and
 * connects them.
 */
#include "frame/forms/option_widgets.h"

#include <QComboBox>
#include <QDateEdit>

QDateEdit* novadataopcao(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
    return d;
}

QComboBox* novalistaopcao(QWidget* parent, const QString& name, const QStringList& items, int initial) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // Comes after addItems: a position without an item leaves nothing chosen.
    c->setCurrentIndex(initial);
    return c;
}
