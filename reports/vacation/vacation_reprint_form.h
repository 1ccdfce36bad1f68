#pragma once
#include "calc/vacation/vacation_documents.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/report/report_document.h"

#include <QHash>

class DataGrid;
class QAction;

namespace sqlreimpressao {
QString funcionarios(); // :emp, :adm
QString ferias();       // :emp, :cod
QString itens();        // :emp, :cod, :mac
QString abono();        // :emp, :cod, :mac
} // namespace sqlreimpressao

// The vacation documents of a stored enjoyment (the current row of `ferias`, of the worker of
// `funcionario`) prepared again from the calculation: the notice's lines into this connection's relafe,
// `itens` on every vacation item of the calculation month, `medias` on the averages and, with sold days,
// `abono` on the month's sold-days items. False, silently, when the enjoyment has no items of its month.
// Throws DatabaseError.
bool prepararreimpressaodeferias(ImpressaoDasFerias& impressao, const Dataset& funcionario,
                                 const Dataset& ferias, Dataset& linhas, Dataset& itens, Dataset& medias,
                                 Dataset& abono);

// "   REIMPRESSÃO DE FÉRIAS": the workers with a stored enjoyment, their enjoyments newest first, the items
// of the selected one, and the print of its notice, receipt and sold-days documents (F10).
class Tfrelfer : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelfer(QWidget* parent = nullptr);
    ~Tfrelfer() override;

    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // enjoyments
    DataGrid* RxDBGrid3 = nullptr; // items
    Dataset funcionarios;
    Dataset ferias;
    Dataset cferias;
    Dataset medias;
    Dataset abo;
    Dataset clientdataset1;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }
    void abrirlista();
    // The documents of the selected enjoyment in one document; false when it has nothing to print.
    bool documentos(ReportDocument& documento);
    void imprimirClick(); // F10

protected:
    void primeiraExibicao() override;

private:
    void abrirferias();
    void abrircalculos();
    QHash<QString, QAction*> comandos_;
};
extern Tfrelfer* frelfer;
