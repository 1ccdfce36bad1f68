/*
 * Keeps a hand-picked list of workers beside the rows of a worker report. A pick copies the form's
 * current row into linhas_, and mostrar then reloads the selecionados dataset, which the grid
 * displays, from linhas_. The vector is the master copy: picking, removing and clearing change it
 * first and call mostrar afterwards, so a change made straight to the dataset would be lost at the
 * next reload. The constructor only prepares the grid; ligar has to follow once the form's
 * actions, menu and grids exist.
 */
#include "reports/workers/chosen_workers.h"

#include "frame/app/main_data_module.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "reports/workers/worker_report_form.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// Case is ignored, so "funcod" finds FUNCOD; an unknown name gives -1, which the caller must test
// before using it as an index.
int posicaoda(const QVector<ResultColumn>& colunas, const QString& nome) {
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].name.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Converts by the column's declared kind, because the copied values are later handed to openRows
// together with those same column definitions.
QVariant lercoluna(const Dataset& linhas, const ResultColumn& coluna) {
    const Field campo = linhas.field(coluna.name.toLower());
    switch (coluna.kind) {
    case ResultColumn::Kind::Integer:
        return int(campo.asInteger());
    case ResultColumn::Kind::Date:
        return campo.asDate();
    case ResultColumn::Kind::Text:
        return campo.asString();
    default:
        return campo.value();
    }
}

} // namespace

TrabalhadoresEscolhidos::TrabalhadoresEscolhidos(WorkerReportForm& form, const QVector<ResultColumn>& colunas,
                                                 const QList<GridColumn>& grade, bool pornome)
    : selecionados(dm->zco), form_(form), colunas_(colunas), pornome_(pornome) {
    RxDBGrid3 = new DataGrid(&form);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns(grade);
    RxDBGrid3->setDataset(&selecionados);
}

// The form's own members are gone by now: the list is closed without telling it.
TrabalhadoresEscolhidos::~TrabalhadoresEscolhidos() {
    // Disconnecting has to come before close, otherwise the signals of the closing dataset could
    // reach slots of a form that is already partly destroyed.
    disconnect(&selecionados, nullptr, &form_, nullptr);
    selecionados.close();
}

void TrabalhadoresEscolhidos::ligar(const QString& imprimir, const QString& legendadeselecionar) {
    form_.imprimir->setText(imprimir);
    // Removes the handlers the action already has on the form; without this a click would run them
    // as well as the lambda connected next.
    disconnect(form_.imprimir, nullptr, &form_, nullptr);
    connect(form_.imprimir, &QAction::triggered, &form_, [this] { form_.imprimirClick(true); });
    form_.imprimirselecionado->setEnabled(false);
    form_.imprimirselecionado->setVisible(false);
    selecionar = comandodagrade(form_.RxDBGrid2, form_.popmenu, "selecionar", legendadeselecionar, Qt::Key_Insert);
    form_.RxDBGrid1->addAction(selecionar);
    form_.popmenu->insertAction(form_.imprimir, selecionar);
    connect(selecionar, &QAction::triggered, this, &TrabalhadoresEscolhidos::selecionarClick);
    connect(form_.RxDBGrid2, &QAbstractItemView::doubleClicked, this, &TrabalhadoresEscolhidos::selecionarClick);
    arrastarlinhas(form_.RxDBGrid2, RxDBGrid3, [this] { selecionarClick(); });
    QMenu* menu = menudagrade(RxDBGrid3);
    excluir = comandodagrade(RxDBGrid3, menu, "excluir", "EXCLUIR FUNCIONÁRIO SELECIONADO             ",
                             Qt::Key_Delete);
    connect(excluir, &QAction::triggered, this, &TrabalhadoresEscolhidos::excluirClick);
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, &TrabalhadoresEscolhidos::excluirClick);
    // An option entered, another level or establishment close the centres: the picked rows go with them.
    connect(&form_.centro, &Dataset::rowsReset, this, [this] {
        // A reset that leaves the centres open keeps the picks, and an empty list is not reloaded
        // for nothing.
        if (!form_.centro.isOpen() && !linhas_.isEmpty()) {
            linhas_.clear();
            mostrar();
        }
    });
    mostrar();
}

QVariant TrabalhadoresEscolhidos::value(int linha, const QString& coluna) const {
    const int i = posicaoda(colunas_, coluna);
    // QVector::value returns a default for an index out of range, so a bad row gives an invalid
    // QVariant, as an unknown column does.
    return i < 0 ? QVariant() : linhas_.value(linha).value(i);
}

void TrabalhadoresEscolhidos::mostrar() {
    if (pornome_) {
        // With pornome_ set, FUNNOM must be in colunas_, since the index is used unchecked. The
        // stable sort leaves workers of the same name in the order they already had.
        const int nome = posicaoda(colunas_, "FUNNOM");
        std::stable_sort(linhas_.begin(), linhas_.end(), [nome](const QVector<QVariant>& a, const QVector<QVariant>& b) {
            return a[nome].toString() < b[nome].toString();
        });
    }
    selecionados.setKeyFields("FUNCOD");
    selecionados.openRows(colunas_, linhas_);
}

void TrabalhadoresEscolhidos::selecionarClick() {
    Dataset& linhas = form_.funcionarios;
    if (!linhas.isOpen() || linhas.isEmpty()) return;
    const int cod = int(linhas.field("funcod").asInteger());
    // Element 0 is the worker's code, which is why FUNCOD must be the first column. A worker
    // already picked leaves the list untouched.
    for (const QVector<QVariant>& l : std::as_const(linhas_))
        if (l[0].toInt() == cod) return;
    QVector<QVariant> linha;
    for (const ResultColumn& c : std::as_const(colunas_))
        linha << lercoluna(linhas, c);
    linhas_.append(linha);
    mostrar();
    // The reload and the sort may have put the new row anywhere, so the cursor is moved to it by
    // key.
    selecionados.locate("FUNCOD", {cod});
}

void TrabalhadoresEscolhidos::excluirClick() {
    if (selecionados.isEmpty() || selecionados.field("FUNNOM").asString().isEmpty()) return;
    const int cod = int(selecionados.field("FUNCOD").asInteger());
    // selecionarClick refuses repeated codes, so this takes out one row at most.
    linhas_.erase(std::remove_if(linhas_.begin(), linhas_.end(),
                                 [cod](const QVector<QVariant>& l) { return l[0].toInt() == cod; }),
                  linhas_.end());
    mostrar();
}
