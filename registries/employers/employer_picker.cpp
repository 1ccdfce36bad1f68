/*
 * Lists the active employers and leads from a row to its editor or its deletion. The handlers talk
 * to the rest of the program through the shared values of atual(): they put the chosen code in
 * codigoselecionado before opening fcadempreg, and read the list again once that call returns. The
 * first show opens the list, and done() may take the current employer from the row under the
 * cursor.
 */
#include "registries/employers/employer_picker.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/form_look.h"
#include "registries/employers/employer_form.h"
#include "registries/employers/employers_registry.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

Tfselempreg* fselempreg = nullptr;

namespace {
const QString unidade = "uselempreg";
}

Tfselempreg::Tfselempreg(QWidget* parent)
    : ModalForm("fselempreg", "   SELEÇÃO EMPREGADORES", parent, Keys::List) {
    setGlobal(fselempreg);
    lista = new Dataset(dm->zco, this);
    lista->setKeyFields("codigo");
    auto* v = new QVBoxLayout(this);
    grade = new DataGrid(this);
    grade->setObjectName("grade");
    grade->setColumns({{"CODIGO", "", 60}, {"NMRAZAO", "", 420}, {"CNPJ", "Cnpj / Cpf  (Matriz)", 150}});
    grade->setDataset(lista);
    v->addWidget(grade);

    PopupMenu1 = new QMenu(this);
    auto item = [this](const QString& nome, const QString& legenda, const QKeySequence& atalho) {
        return acaodemenu(this, PopupMenu1, nome, legenda, atalho);
    };
    inserir = item("inserir", "INSERIR", QKeySequence(Qt::Key_Insert));
    alterar = item("alterar", "ALTERAR", QKeySequence(Qt::Key_Return));
    excluir = item("excluir", "EXCLUIR", QKeySequence(Qt::Key_Delete));
    localizar = item("localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(inserir, &QAction::triggered, this, &Tfselempreg::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselempreg::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselempreg::excluirClick);
    connect(localizar, &QAction::triggered, this, &Tfselempreg::localizarClick);
    connect(grade, &QAbstractItemView::doubleClicked, this, &Tfselempreg::alterarClick);
    menususpenso(grade, PopupMenu1);
    resize(680, 480);
}

Tfselempreg::~Tfselempreg() {}

// Puts the cursor on the current employer when there is one; with empregadoratual 0 it stays where
// open() left it. After a failure endRead() is called on the shared connection before the message
// is shown.
void Tfselempreg::abrirlista() {
    try {
        lista->setSql(empregadores::sqllistaempregadores());
        lista->open();
        if (atual().empregadoratual > 0) lista->locate("codigo", {atual().empregadoratual});
    } catch (const std::exception& e) {
        dm->zco.endRead();
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
}

// An earlier opening may have failed and left the list closed; the whole opening is then tried
// again instead of a refresh.
void Tfselempreg::lerlista() {
    if (lista->isOpen())
        lista->refresh();
    else
        abrirlista();
}

void Tfselempreg::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    if (!lista->isOpen()) abrirlista();
    grade->setFocus();
}

void Tfselempreg::inserirClick() {
    // Code 0 asks the editor for a new employer; a code left from an earlier edit would open that
    // one instead.
    atual().codigoselecionado = 0;
    abrirmodulo(fcadempreg, this);
    // A failure here is reported and goes no further, so the list is still read again below.
    try {
        carregarempresa();
    } catch (const std::exception& e) {
        dm->zco.endRead();
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
    lerlista();
}

void Tfselempreg::alterarClick() {
    if (!lista->isOpen() || lista->isEmpty()) {
        mensagem(atual().titulosistema, "Nada a Alterar");
        return;
    }
    atual().codigoselecionado = int(lista->field("codigo").asInteger());
    abrirmodulo(fcadempreg, this);
    lerlista();
}

void Tfselempreg::excluirClick() {
    if (!lista->isOpen() || lista->isEmpty()) return;
    // Taken before the authorization and the confirmation, so the code deleted is that of the row
    // chosen at the start.
    const int codigo = int(lista->field("codigo").asInteger());
    // The assignment also drops a grant left from an earlier action. The result of the box is not
    // used: the flag is tested again after it, so the deletion goes on only if the flag was set
    // meanwhile.
    atual().autorizacaosupervisor = atual().podeexcluirempresa;
    if (!atual().autorizacaosupervisor) autorizacaosupervisorconcedida(false);
    if (!atual().autorizacaosupervisor) {
        mensagem(atual().titulosistema, "Usuário Não Autorizado a Efetuar Exclusões");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Todos os Cadastros Vinculados ao Empregador Serão Excluídos\n\n"
                            "Não Será Possível Recuperar os Dados do Empregador e Seus Vínculos\n\n"
                            "Confirma Prosseguir a Excluisão do Empregador Selecionado?"))
        return;
    try {
        empregadores::excluirempregador(dm->zco, codigo);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
        grade->setFocus();
        return;
    }
    lerlista();
    mensagem(atual().titulosistema, "Empregador Excluído Com Sucesso");
}

void Tfselempreg::localizarClick() {
    if (!lista->isOpen()) return;
    TDataSetLocate localizador(lista, "nmrazao", "nrinsc", this);
    localizador.Execute();
}

// Fills the current employer only when none is set: with empregadoratual 0 and the cursor on code
// 7 it becomes 7, while a current 3 stays 3.
void Tfselempreg::done(int resultado) {
    if (lista->isOpen() && !lista->isEmpty() && atual().empregadoratual == 0)
        atual().empregadoratual = int(lista->field("codigo").asInteger());
    ModalForm::done(resultado);
}
