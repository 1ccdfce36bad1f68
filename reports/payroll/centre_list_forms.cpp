/*
 * Builds the widgets shared by the payroll forms that list centres, workers and items. One
 * function fills the level option from a reader supplied by the caller; the other creates three
 * grids over the caller's datasets, sets them side by side and returns their pointers.
 */
#include "reports/payroll/centre_list_forms.h"

#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"

#include <QMenu>
#include <QVBoxLayout>

void preencherniveis(OptionForm& barra, const std::function<QStringList()>& niveis, const QString& unidade,
                     QWidget* dono) {
    QStringList lidos;
    try {
        lidos = niveis();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        // The read ends on failure too, before the error window opens. When `niveis` throws,
        // `lidos` is still empty, so the option below receives an empty list.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
    barra.setItems("nivel", lidos);
}

GradesDosCentros montargradesdoscentros(QWidget* dono, QVBoxLayout* corpo, Dataset& centro,
                                        Dataset& funcionarios, Dataset& cmensal, int larguradocentro) {
    GradesDosCentros g;
    g.centros = novagrade(dono, "RxDBGrid1", &centro, {{"PCCNOM", "Centro de Custos", larguradocentro}});
    g.funcionarios = novagrade(dono, "RxDBGrid3", &funcionarios, {{"FUNNOM", "Funcionários", 260}});
    g.itens = novagrade(dono, "RxDBGrid2", &cmensal,
                        {{"CALPRO", "Cód", 45},
                         {"CALNOM", "Descrição", 200},
                         {"CALREF", "Ref.", 60},
                         {"CALVAL", "Valor", 90}});
    colocarladoalado(corpo, {g.centros, g.funcionarios, g.itens});
    g.menu = menudagrade(g.centros);
    menususpenso(g.funcionarios, g.menu);
    return g;
}
