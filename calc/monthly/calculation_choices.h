#pragma once
#include <QDate>
#include <QString>

class Dataset;

// The rules of the small dialogs of the calculation control form: the final month of the 13th salary's
// count (Tffinalpp) and the switch of the calculation kind (Tfselcalc). They work on dm->zco with the
// current values.

// The final month shown for a worker: his dte row's dtemfi for the competence's year, or 1 November of
// that year when he has none.
QDate mesfinalmostrado(int funcionario);
// True when the worker's row of the year already holds that final month (the last day of `mes`).
bool mesfinalinalterado(int funcionario, const QDate& mes);
// Stores the final month (the last day of `mes`) for the worker and clears both instalments of the
// competence: the calculated items of kinds 5 and 6 go, and the year's row is updated or, for a worker
// without one, inserted with the final month. No commit.
void gravarmesfinal(int funcionario, const QDate& mes);
// The same for every worker of the list, from its first row. No commit.
void gravarmesfinaltodos(Dataset& funcionarios, const QDate& mes);

// The kinds of the switch, in the order of its list ("MENSAL", "QUINZENAL", "1ª PARCELA 13º SALÁRIO",
// "2ª PARCELA 13º SALÁRIO", "COMPLEMENTO RESCISÃO"), and the main-menu object whose permission each needs.
int tipodoitem(int indice);
int itemdotipo(int tipo); // -1 for a kind not listed
QString objetodoitem(int indice);
// The kind after choosing item `indice`: the user with id 1 always gets it; any other user only with
// the permission "S" of the item's menu object; otherwise the current kind stays.
int trocartipodecalculo(int usuario, int indice, int tipoatual);
