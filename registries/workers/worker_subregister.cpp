/*
 * Runs the shared part of a modal form that edits rows belonging to one worker. The first display
 * goes through atualizar, which asks the derived class for the statement through prepararlista,
 * opens `lista` and binds the grid, and then through voltaralista. After that, row changes and
 * grid focus both end in mostrarlinha, which the derived class supplies. The enabled state of
 * `box` is the shared switch between browsing and editing, and `fun` supplies the condition that
 * decides whether a change needs a confirmation.
 */
#include "registries/workers/worker_subregister.h"

#include "frame/app/main_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/workers/workers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

SubcadastroDoTrabalhador::SubcadastroDoTrabalhador(const QString& objectName, const QString& caption,
                                                   const QString& unidade, const QList<GridColumn>& colunas,
                                                   QWidget* parent)
    : ModalForm(objectName, caption, parent), lista(dm->zco), fun(dm->zco), unidade_(unidade) {
    funcionario = atual().codigoselecionado;
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns(colunas);
    aparenciaDaGrade(grid1, "Tahoma", 13);
    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addWidget(box);
    menu = menudagrade(grid1);
    setHome(grid1);
    setSave([this] {
        // The save command can arrive while the list has the focus. The button needs no such test,
        // because Qt disables it together with its parent box.
        if (box->isEnabled()) gravar();
    });
    grid1->installEventFilter(this);
    connect(&lista, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    box->setEnabled(false);
    closeOnDone(lista);
    closeOnDone(fun);
}

SubcadastroDoTrabalhador::~SubcadastroDoTrabalhador() {
    fecharaosair(lista);
    fecharaosair(fun);
}

int SubcadastroDoTrabalhador::condicao() const {
    return fun.isOpen() && !fun.isEmpty() ? int(fun.field("funcon").asInteger()) : 0;
}

int SubcadastroDoTrabalhador::condicaoanterior() const {
    return fun.isOpen() && !fun.isEmpty() ? int(fun.field("resant").asInteger()) : 0;
}

bool SubcadastroDoTrabalhador::emdesligamentoatual() const {
    return emdesligamento(condicao());
}

void SubcadastroDoTrabalhador::montarcaixa(const RecordFields& campos, int porlinha) {
    campos_ = campos;
    auto* g = new QGridLayout(box);
    kit_.build(g, campos_, porlinha);
    botao1 = new QPushButton("[F4]   &Gravar", box);
    botao1->setObjectName("botao1");
    g->addWidget(botao1, g->rowCount(), porlinha - 1);
    connect(botao1, &QPushButton::clicked, this, [this] { gravar(); });
}

bool SubcadastroDoTrabalhador::lertrabalhador(const QString& sql, const QString& legenda) {
    sqlfun_ = sql;
    fun.close();
    fun.setSql(sql);
    fun.setParam("emp", atual().empregadoratual);
    fun.setParam("cod", atual().empresaatual);
    // The worker stays the one taken at construction, while employer and establishment are read
    // from atual() at each call.
    fun.setParam("fun", funcionario);
    if (!abrirconsulta(fun, unidade_, this)) return false;
    setWindowTitle(legenda + "   (" + fun.field("funnom").asString() + ")");
    return true;
}

// An open list is only refreshed, so new parameters from prepararlista take effect only after the
// list has been closed. A DatabaseError is reported here and goes no further, and mostrarlinha
// still runs afterwards.
void SubcadastroDoTrabalhador::atualizar(const QString& campo, const QVariant& valor) {
    try {
        if (fun.isOpen()) fun.refresh();
        if (lista.isOpen()) {
            lista.refresh();
        } else {
            prepararlista();
            lista.open();
            grid1->setDataset(&lista);
        }
        if (!campo.isEmpty()) lista.locate(campo, {valor});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
    mostrarlinha();
}

void SubcadastroDoTrabalhador::primeiraExibicao() {
    atualizar();
    voltaralista();
}

void SubcadastroDoTrabalhador::voltaralista() {
    // Disabled first: the fields left now are not checked as if the user went on typing.
    box->setEnabled(false);
    grid1->setFocus();
    // Called directly because setFocus raises no FocusIn when the grid already has the focus.
    // Otherwise it can run twice, so mostrarlinha must be repeatable.
    entrarnalista();
}

void SubcadastroDoTrabalhador::entrarnalista() {
    box->setEnabled(false);
    mostrarlinha();
}

bool SubcadastroDoTrabalhador::confirmardesligamento(const QString& pergunta) {
    if (!emdesligamentoatual()) return true;
    if (confirmarpadraonao(atual().titulosistema, pergunta)) return true;
    voltaralista();
    return false;
}

void SubcadastroDoTrabalhador::desfazerdotrabalhador() {
    // `fun` must still hold the worker's row: closed or empty, it would give 0 as the condition to
    // restore.
    desfazerdesligamento(atual().empresaatual, funcionario, condicaoanterior(), atual().competenciaatual);
}

bool SubcadastroDoTrabalhador::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) entrarnalista();
    return ModalForm::eventFilter(objeto, evento);
}
