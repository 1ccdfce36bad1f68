/*
 * Drives a list form from its first show to its last refresh. The first show calls atualizar,
 * which asks the subclass for the statement, opens the list and attaches the grid; later calls
 * refresh the same dataset. Enter and a double click share one action, `abrir_`, which the
 * subclass gives through aoabrir.
 */
#include "registries/auxiliary/common/registry_list.h"

#include "frame/app/main_data_module.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>

RegistryList::RegistryList(const QString& objectName, const QString& caption, const QString& unidade,
                           const QList<GridColumn>& colunas, QWidget* parent)
    : ModalForm(objectName, caption, parent), lista(dm->zco), unidade_(unidade) {
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns(colunas);
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    menu = menudagrade(grid);
    setHome(grid);
    // `abrir_` is looked up at each double click, since aoabrir can set it only after this
    // constructor has run.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (abrir_) abrir_();
    });
    qApp->installEventFilter(this); // after the navigation, so that Enter on the grid opens the row
    resize(640, 480);
}

RegistryList::~RegistryList() {
    fecharaosair(lista);
}

QAction* RegistryList::comando(const QString& nome, const QString& legenda, const QKeySequence& atalho,
                               std::function<void()> acao) {
    QAction* a = comandodagrade(grid, menu, nome, legenda, atalho);
    connect(a, &QAction::triggered, this, [acao = std::move(acao)] { acao(); });
    return a;
}

void RegistryList::primeiraExibicao() {
    atualizar();
    grid->setFocus();
}

void RegistryList::atualizar(const QString& campo, const QVariant& valor) {
    try {
        if (!lista.isOpen()) {
            prepararlista();
            lista.open();
            grid->setDataset(&lista);
        } else {
            lista.refresh();
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
        // A failed read stops here, so the list is not searched for a row.
        return;
    }
    // Moving needs both a column name and a valid value; the defaults leave the row to the
    // refresh.
    if (!campo.isEmpty() && valor.isValid()) lista.locate(campo, {valor});
}

void RegistryList::localizar(const QString& campo, const QString& opcional) {
    if (!lista.isOpen()) return;
    TDataSetLocate localizador(&lista, campo, opcional, this);
    localizador.Execute();
}

bool RegistryList::eventFilter(QObject* objeto, QEvent* evento) {
    // This filter sits on the whole application, so it also sees events of other objects; those
    // that enternagrade does not take must go on to ModalForm.
    if (abrir_ && enternagrade(objeto, evento, grid, abrir_)) return true;
    return ModalForm::eventFilter(objeto, evento);
}
