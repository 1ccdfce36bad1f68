#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

class CampoInteiro;
class DataGrid;
class Dataset;
class QLabel;
class QLineEdit;
class QWidget;

// What the entry forms (by worker and by batch) share about the entries of the chosen worker in
// dm2->dmensal.

// The grid of the worker's entries ("lancamentos"): code, description, centre, months, days, percentage,
// hours and value.
DataGrid* gradedoslancamentos(QWidget* dono);
// The entries of `funcionario` in the month, for the current establishment and kind of calculation.
// Throws DatabaseError.
void abrirlancamentosdofuncionario(const QVariant& funcionario, const QDate& mes);
// The entries read again after a save; a failure ends the read and shows the error window.
void lerlancamentosdenovo(const QString& unidade, QWidget* dono);
// The cost centre the current worker of dm2->funcionarios has in the month, into the centre's fields.
void mostrarcentrodofuncionario(CampoInteiro* codigo, QLineEdit* nome, const QDate& mes);
// "TROCAR COMPETÊNCIA PARA LANÇAMENTOS": the month dialog over the form; true when another month was chosen
// (it goes to `mes` and to `rotulo`). Cancelled or refused, the focus goes back to `lista`. The
// complementary termination types in its leaving month only.
bool trocarmesdigitacao(QWidget* dono, QDate& mes, QLabel* rotulo, QWidget* lista);
