#pragma once
#include "controls/vacation/vacation_balance.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class Dataset;
class QComboBox;
class QWidget;

// What the vacation controls and the averages control share: the cost-centre levels of the plan and the
// centres of a level, and the reading of a period row for its balance.

// The distinct levels of cost-centre plan `plano`, each as three digits ("001"), in the order the
// database gives them. Throws DatabaseError.
QStringList niveisdocentro(int plano);
// Fills the level list (first entry selected); the level passed to the queries is the position plus one.
void preenchernivel(QComboBox* nivel, int plano);
// Lets the user choose another establishment; when the choice changed it, closes the form's lists
// (`fecharlistas`), refills the levels of the new establishment's plan (a failure shows the error window
// with `unidade`) and returns true.
bool outroestabelecimento(QWidget* dono, const char* unidade, const std::function<void()>& fecharlistas,
                          QComboBox* nivel);

namespace sqlcontroleferias {
QString centros(); // :emp (plan), :niv
} // namespace sqlcontroleferias

// Opens the centres of level `nivel` (position of the entry plus one) of plan `plano`, by name.
void abrircentros(Dataset& centro, int plano, int nivel);

// The period of the current row of a dataset that carries feripa, ferfpa, ferdg1, ferdg2, ferhfa, ferdfa.
PeriodoDoSaldo periododalinha(const Dataset& periodos);
