#pragma once
#include <QList>
#include <QString>

#include <utility>

class CampoData;
class DataGrid;
class Dataset;
class QDialog;
class QGridLayout;
class QLayout;
class QMenu;
class QWidget;
class TQzComboBox;
struct GridColumn;

// What the statutory-file forms over cost centres, their workers and a worker's items share (the G.R.R.F.
// and HomologNet files).

// The fields of the top row, each under its caption, the space left after them.
void colocarnotopo(QGridLayout* topo, const QList<std::pair<QString, QWidget*>>& campos);

// The period of the terminations the file takes and the level of the centres listed.
struct CamposDoPeriodo {
    CampoData* inicio = nullptr;
    CampoData* final_ = nullptr;
    TQzComboBox* nivel = nullptr;
};
CamposDoPeriodo criarcamposdoperiodo(QWidget* dono);
// The period at the current competence's month, first to last day.
void mostrarmesdacompetencia(const CamposDoPeriodo& campos);

// The centres (RxDBGrid1), the selected centre's workers (RxDBGrid3, in `colunas`) and the selected worker's
// items (RxDBGrid2, only shown) side by side under `topo`, the first two with their pop-up menus.
struct GradesDoArquivo {
    DataGrid* centros = nullptr;
    DataGrid* funcionarios = nullptr;
    DataGrid* verbas = nullptr;
    QMenu* menudoscentros = nullptr;
    QMenu* menudosfuncionarios = nullptr;
};
GradesDoArquivo montargradesdoarquivo(QWidget* dono, QLayout* topo, Dataset& centro, int larguradocentro,
                                      Dataset& funcionarios, const QList<GridColumn>& colunas,
                                      Dataset& verbas);

// The levels of the current establishment's plan into `nivel`, the first chosen. Throws DatabaseError (a
// read of the caller's lernobanco).
void preencherniveisdoarquivo(TQzComboBox* nivel);
// After the establishment was read: one with a generic postal code (`recusado`) is refused with "Favor
// Ajustar o Cep da Empresa Para Prosseguir", `empresas` and then the form closed; otherwise `primeiro`
// takes the focus.
void conferircepdaempresa(QDialog* dono, Dataset& empresas, bool recusado, QWidget* primeiro);
// The centres of the chosen level, when they are closed; a failure shows the error window.
void abrircentrosdoarquivo(Dataset& centro, const TQzComboBox* nivel, const QString& unidade, QWidget* dono);
