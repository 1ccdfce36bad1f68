#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QWidget;

// The options of a form that keeps them in plain widgets of its own rather than in an option bar: a date
// picked from a calendar (dd/MM/yyyy), and a list showing its item `initial`, each named `name`.
QDateEdit* novadataopcao(QWidget* parent, const QString& name);
QComboBox* novalistaopcao(QWidget* parent, const QString& name, const QStringList& items, int initial = 0);
