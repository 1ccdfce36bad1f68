#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class Connection;
class DataGrid;
class QPushButton;

// The reduction of the income tax withheld (table irr), one row per competence from which it holds:
// the income up to which the tax is cancelled (irrisn), the income up to which it is lowered (irrlim)
// by irrcon - irrfat x income. The calculation takes the latest row starting on or before its month.

// The fields of a row, in the form's order. The factor has six decimals, more than an amount field
// keeps, so it is typed as text ("0,133145").
RecordFields camposreducaoirf();

// The typed row's refusals: the competence and the amounts that do not parse, a factor that is no
// number of up to six decimals. The database's own rules (no negative value, the upper limit not below
// the exempt one) are checked when the row is written.
Refusals verificarreducaoirf(const RecordValues& valores);

// The factor as the database takes it ("0.133145"), or an empty text when the typed one is no number.
QString fatordareducao(const QString& digitado);

// Writes the row of the competence (its first day): a new one, or the one already there changed.
// Throws DatabaseError (with the database's refusal) on failure; the caller owns the transaction.
void gravarreducaoirf(Connection& conexao, const RecordValues& valores);

// "REDUÇÃO DO IMPOSTO DE RENDA RETIDO (LEI 15.270/2025)": the grid of the rows, newest first, and the
// fields of the selected one; F4 writes the fields as the row of their competence.
class Tfcadirr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadirr(QWidget* parent = nullptr);

    QWidget* campo(const QString& coluna) const { return kit_.widget(coluna); }
    QString texto(const QString& coluna) const { return kit_.text(coluna); }
    void definir(const QString& coluna, const QString& valor) { kit_.setText(coluna, valor); }

    // Checks, asks, writes in one transaction and shows the row; a refusal of the database is shown in
    // the error window and nothing is written.
    void gravarClick();

    DataGrid* grade = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Dataset linhas; // the rows of irr

protected:
    void primeiraExibicao() override;

private:
    void mostrarlinha();

    RecordForm kit_;
};

extern Tfcadirr* fcadirr;
