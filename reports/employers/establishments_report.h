#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/fortes_report.h"

#include <QList>
#include <QString>

class QMenu;
class QTableWidget;
class TQzComboBox;

// A column of emp that the establishments report may print, with its printed title.
struct CampoDeEmpresa {
    QString campo;
    QString titulo;
};

// The forty fields offered, in the list's order.
const QList<CampoDeEmpresa>& camposdeempresa();
// The display format of a column of the establishments list (rates), empty for the others.
QString formatodocampo(const QString& campo);
// Titles whose values print right-aligned (the rates).
bool alinhadoadireita(const QString& titulo);

// The columns chosen on the selection grid; the first one is an invisible placeholder and never removed.
// Toggling a field removes its column when there is one (names compared in upper case), else adds it.
void alternarcampo(QList<GridColumn>& colunas, const QString& campo, const QString& titulo);
// Removes the column at that position (not the placeholder); false when there is none.
bool removercoluna(QList<GridColumn>& colunas, int indice);

// Opens every establishment of every employer, by name, with the rates' display formats.
void abrirempresas(Dataset& empresas); // throws DatabaseError

// The layout of the establishments report, built at run time from the columns of a grid; its header shows
// the establishment of the row that opens the page.
class Tfrpademp : public Tffortes {
public:
    Tfrpademp();

    int tipoimpressao = 0; // 0 portrait, 1 landscape

    // Lays out one printed column per grid column from the second one, at the given widths (one per
    // column, placeholder included), over the rows of the dataset.
    void montarcolunas(const QList<GridColumn>& colunas, const QList<int>& larguras, Dataset& dados);
    // Builds the report from the grid (its columns, current widths and dataset) and shows its preview.
    void PrintDBGrid(DataGrid* grid, const QString& titulo);

protected:
    void beforePrint() override;
};

// "   CADASTRO DE EMPRESAS POR CAMPOS SELECIONADOS": every establishment with the fields the user picks.
class Tfrelgem : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelgem(QWidget* parent = nullptr);
    ~Tfrelgem() override;

    QTableWidget* RxDBGrid1 = nullptr; // the field list
    DataGrid* RXDBGrid3 = nullptr;     // the chosen fields over the establishments
    OptionForm barra;
    TQzComboBox* tipoimpressao = nullptr;
    QMenu* PopupMenu1 = nullptr; // of the field list: IMPRIMIR, LOCALIZAR
    Dataset empresas;

    // The chosen columns, placeholder first, with the widths the user gave them.
    QList<GridColumn> colunas() const;
    // Double click (or Ins) on a row of the field list.
    void alternar(int linha);
    // A click on a column (cell or title) of the selection grid.
    void removerdaselecao(int coluna);
    // The layout of the current selection, ready to render (the print previews it).
    std::unique_ptr<Tfrpademp> montarrelatorio();
    void imprimir();
    // The find dialog over the titles of the field list.
    void localizar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aplicarcolunas(const QList<GridColumn>& novas);
};

extern Tfrelgem* frelgem;
