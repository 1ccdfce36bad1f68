#pragma once
#include "reports/workers/selected_fields.h"
#include "reports/workers/worker_report_form.h"

#include <QSet>

#include <functional>

// "   CADASTRO DE FUNCIONÁRIOS POR CAMPOS SELECIONADOS": the kind of worker, level, print mode, option and
// month; the centres, the 89 data items (a double-click or Insert puts one in the worker grid or takes it
// out) and the workers of the centre with the chosen columns, which can be moved, widened, sorted and
// taken out by a double-click on their title. Delete or a double-click leaves a worker out of the print;
// Ctrl+T writes the grid to a CSV file and Ctrl+X to a spreadsheet.
class Tfrelfcs : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelfcs(QWidget* parent = nullptr);
    ~Tfrelfcs() override;

    Dataset campos;
    DataGrid* RxDBGrid2campos = nullptr; // the data items
    QAction* excluirfuncionario = nullptr;
    QSet<int> excluidos;

    OpcoesDosCampos opcoes() const;
    // The chosen columns as the grid shows them, left to right, with their widths.
    QList<GridColumn> colunasescolhidas() const;
    // The current data item in or out of the worker grid.
    void RxDBGrid2DblClick();
    // The column at the worker grid's position (from 1, after the hidden one) taken out.
    void removercoluna(int secao);
    // The current worker left out of the print (worker grid only).
    void excluirfuncionarioClick();
    void exportarcsv();
    void exportarplanilha();

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void depoisdaimpressao() override { excluidos.clear(); }
    void primeiraExibicao() override;
    const char* unidade() const override { return "urelfcs"; }

private:
    void mostrarcolunas(const QList<GridColumn>& escolhidas);
};
extern Tfrelfcs* frelfcs;
