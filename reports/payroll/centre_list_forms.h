#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/list_helpers.h"

#include <QList>

class DataGrid;
class Dataset;
class QMenu;
class QVBoxLayout;

// The widget side of the payroll report forms with a level, centre and worker lists: their grids, their
// "Nível" list and the opening of their centres.

// Fills the "nivel" option with the levels `niveis` reads (the read is then ended); a failure shows the
// error window and leaves the list empty.
void preencherniveis(OptionForm& barra, const std::function<QStringList()>& niveis, const QString& unidade,
                     QWidget* dono);

// The three lists side by side under the options: the cost centres (RxDBGrid1), the selected centre's workers
// (RxDBGrid3) and the selected worker's items (RxDBGrid2), each filtered by the form; one pop-up menu serves
// the first two.
struct GradesDosCentros {
    DataGrid* centros = nullptr;
    DataGrid* funcionarios = nullptr;
    DataGrid* itens = nullptr;
    QMenu* menu = nullptr;
};
GradesDosCentros montargradesdoscentros(QWidget* dono, QVBoxLayout* corpo, Dataset& centro,
                                        Dataset& funcionarios, Dataset& cmensal, int larguradocentro);

// The current establishment and its cost-centre plan (with the plan's levels where the lists keep them) into
// the lists of a report form (DadosDaFolha, DadosDoRecibo, ListasDoCredito, …).
template <class Listas> void tomarempresaatual(Listas& listas) {
    const ValoresAtuais& v = atual();
    listas.empresa = v.empresaatual;
    listas.plano = v.planocentro;
    if constexpr (requires { listas.niveiscentro; }) listas.niveiscentro = v.niveiscentro;
}

// Those lists take the current establishment and the plan's levels fill `nivel`; the options' rules run
// again over the new list.
template <class Listas>
void niveisdaempresaatual(Listas& listas, OptionForm& barra, QComboBox* nivel, const QString& unidade,
                          QWidget* dono) {
    tomarempresaatual(listas);
    preencherniveis(nivel, listas.plano, unidade, dono);
    barra.applyRules();
}

// Opens the cost centres of those lists for the current establishment (the read is then ended); a failure
// shows the error window and closes them. False when it failed.
template <class Listas> bool abrircentrosdaempresa(Listas& listas, const QString& unidade, QWidget* dono) {
    tomarempresaatual(listas);
    if (lernobanco(dm->zco, unidade, dono, [&] { listas.abrircentros(); })) return true;
    listas.fechar();
    return false;
}
