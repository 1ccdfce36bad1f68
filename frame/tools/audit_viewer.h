#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QTabWidget;

// The statements of the audit viewer, built on its query.

// Page 1: the data changes of the period, without the supervisor's own, optionally only those whose old
// or new value contains the text.
void montarconsultaalteracoes(Dataset& auditoria, const QDate& inicio, const QDate& final,
                              const QString& texto);
// Page 2: the module lines of users above the built-in ones, from 00:00 of the first day to 23:59:00
// of the last.
void montarconsultamodulos(Dataset& auditoria, const QDate& inicio, const QDate& final);
// The first day of the trail (-> primeirodia), where the period starts.
QString sqlprimeirodiadaauditoria();
// The columns a click on a title of page 1 or 2 orders by ("usuario, dia, hora"); empty for none.
QStringList ordemdacoluna(int pagina, int coluna);
// Orders the open query's rows in memory by the columns, the first one leading.
void ordenarpor(Dataset& consulta, const QStringList& colunas);

// "  AUDITORIA": reads the database's data-change trail and the program's module log.
class Tfauditar : public ModalForm {
    Q_OBJECT
public:
    explicit Tfauditar(QWidget* parent = nullptr);
    ~Tfauditar() override;

    QTabWidget* paginas = nullptr;
    OptionForm filtro1; // page 1's period and text
    OptionForm filtro2; // page 2's period
    CampoDataCompleta* inicio = nullptr;
    CampoDataCompleta* final = nullptr;
    TCampos* texto = nullptr;
    DataGrid* Grid1 = nullptr;
    CampoDataCompleta* inicio2 = nullptr;
    CampoDataCompleta* final2 = nullptr;
    DataGrid* Grid2 = nullptr;

    Dataset auditoria;
    Dataset q1;

    // What the grids do on entering and leaving them (the query is open only while a grid has the focus).
    void Grid1Enter();
    void Grid2Enter();
    void GridExit();
    // A click on a title of the grid of a page.
    void tituloClicado(int pagina, int coluna);
    // Esc: steps back from field to field, and closes the form from the first one.
    void voltar();

protected:
    void primeiraExibicao() override { FormShow(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    // False (the user told which date) when a date of the page's period does not read.
    bool lerperiodo(const OptionForm& filtro);
    bool recusando_ = false;
};

extern Tfauditar* fauditar;
