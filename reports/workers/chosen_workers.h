#pragma once
#include "frame/data/connection.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"

#include <QObject>
#include <QVariant>
#include <QVector>

class QAction;
class WorkerReportForm;

// The workers picked by hand out of a worker report's rows into a list of their own, after the rows:
// Insert, a double click or a row dragged across picks the current row (once); Delete or a double click
// on the list takes one out; the centres closed (an option entered) take the list with them. The report
// prints once, over the centre on screen, and reads the picked rows here.
class TrabalhadoresEscolhidos : public QObject {
    Q_OBJECT
public:
    // `colunas`: what each picked row keeps, read from the report's rows by the same names, FUNCOD (the
    // key) first and FUNNOM among them; `grade`: the list's columns; `pornome`: the list in name order,
    // otherwise in the order picked. Built before the form's frame, which takes `RxDBGrid3` among the
    // grids after the rows.
    TrabalhadoresEscolhidos(WorkerReportForm& form, const QVector<ResultColumn>& colunas,
                            const QList<GridColumn>& grade, bool pornome);
    ~TrabalhadoresEscolhidos() override;

    // Once the frame is built: "IMPRIMIR" (its caption `imprimir`) prints the centre on screen and
    // "IMPRIMIR CENTRO SELECIONADO" goes; the commands that pick and take out.
    void ligar(const QString& imprimir, const QString& legendadeselecionar);

    Dataset selecionados; // the picked rows, keyed by FUNCOD
    DataGrid* RxDBGrid3 = nullptr;
    QAction* selecionar = nullptr;
    QAction* excluir = nullptr;

    // The current row of the centre's list joins the picked ones (once).
    void selecionarClick();
    // The current picked row leaves.
    void excluirClick();

    int count() const { return int(linhas_.size()); }
    // The picked row `linha`'s column, named as in `colunas`.
    QVariant value(int linha, const QString& coluna) const;

private:
    void mostrar();

    WorkerReportForm& form_;
    QVector<ResultColumn> colunas_;
    bool pornome_;
    QVector<QVector<QVariant>> linhas_;
};
