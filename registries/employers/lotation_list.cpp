/*
 * Lists the current employer's active tax lotations and starts their insertion, change and
 * exclusion. The chosen code travels to the editor through atual().codigoselecionado, with 0
 * asking for a new lotation, and once the editor returns atualizar() reads the list again.
 * Choosing another employer closes and reopens the list, because the employer is a parameter fixed
 * when the query opens. Handlers that need a row first check that the dataset is open and not
 * empty.
 */
#include "registries/employers/lotation_list.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/form_look.h"
#include "registries/employers/lotation_form.h"
#include "registries/employers/lotations.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

Tfsellotacao* fsellotacao = nullptr;

namespace {
const char* const unidade = "usellotacao";
const char* const semlotacao = "É Necessário o Cadastro da Lotação Tributária";
} // namespace

Tfsellotacao::Tfsellotacao(QWidget* parent)
    : ModalForm("fsellotacao", "   CADASTRO DE LOTAÇÕES TRIBUTÁRIAS", parent), lotacoes(dm->zco) {
    setGlobal(fsellotacao);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    // CNPJ and TIPOLOTACAO are not columns of the table but aliases computed in sqllotacoes();
    // renaming one there means renaming it here.
    grid->setColumns({{"CODLOTACAO", "", 50},
                      {"NMRAZAO", "Nome - Razão Social", 300},
                      {"CNPJ", "Nº Inscrição", 140},
                      {"TIPOLOTACAO", "Tipo da Lotação", 420}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);

    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR", Qt::Key_Delete);
    selecionarempregador =
        comandodagrade(grid, menu, "selecionarempregador", "SELECIONAR OUTRO EMPREGADOR", Qt::Key_F7);
    localizar = comandodagrade(grid, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(inserir, &QAction::triggered, this, &Tfsellotacao::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfsellotacao::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfsellotacao::excluirClick);
    connect(selecionarempregador, &QAction::triggered, this, &Tfsellotacao::selecionarempregadorClick);
    connect(localizar, &QAction::triggered, this, &Tfsellotacao::localizarClick);
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tfsellotacao::alterarClick);
    lotacoes.setKeyFields("codlotacao");
    qApp->installEventFilter(this); // after the navigation, so that Enter on the grid opens the lotation
    resize(960, 480);
}

Tfsellotacao::~Tfsellotacao() {
    lotacoes.close();
}

void Tfsellotacao::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A window can be shown more than once; the list is read and focused only while it is still
    // closed.
    if (lotacoes.isOpen()) return;
    abrirlista();
    grid->setFocus();
}

// On failure the error is shown and the grid gets a closed dataset, which the handlers recognise
// through isOpen().
void Tfsellotacao::abrirlista() {
    lotacoes.setSql(sqllotacoes());
    lotacoes.setParam("cod", atual().empregadoratual);
    try {
        lotacoes.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    grid->setDataset(&lotacoes);
}

// abrirlista() reports its own open failures, so the catch here serves the refresh, and returning
// skips the locate on a list that could not be read. Code 0 means no row to look for. The code is
// passed as text, as it is in the queries on this table.
void Tfsellotacao::atualizar(int codlotacao) {
    try {
        if (!lotacoes.isOpen())
            abrirlista();
        else
            lotacoes.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (codlotacao > 0) lotacoes.locate("codlotacao", {QString::number(codlotacao)});
}

// The editor does not hand back the code of a new lotation, so the list is refreshed without
// moving to it.
void Tfsellotacao::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadlotacao, this);
    atualizar();
}

void Tfsellotacao::alterarClick() {
    if (!lotacoes.isOpen() || lotacoes.isEmpty()) {
        mensagem(atual().titulosistema, semlotacao);
        return;
    }
    // Kept in a local variable so that the list can return to this row whatever happens to atual()
    // while the editor is open.
    const int codigo = int(lotacoes.field("codlotacao").asInteger());
    atual().codigoselecionado = codigo;
    abrirmodulo(fcadlotacao, this);
    atualizar(codigo);
}

// The checks run in a fixed order: a row must exist, no worker may be linked to it, a supervisor
// must authorize, and the user must confirm. A lotation in use is thus turned down before anyone
// is asked for authorization.
void Tfsellotacao::excluirClick() {
    if (!lotacoes.isOpen() || lotacoes.isEmpty()) {
        mensagem(atual().titulosistema, semlotacao);
        return;
    }
    const int codigo = int(lotacoes.field("codlotacao").asInteger());
    try {
        if (lotacaocomtrabalhador(dm->zco, atual().empregadoratual, codigo)) {
            mensagem(atual().titulosistema,
                     "Lotação Selecionada Com Trabalhador Vinculado, Não Será Possível Excluir");
            return;
        }
    } catch (const DatabaseError& e) {
        // Ends the read before the message waits for the user, so that no transaction stays open
        // meanwhile.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // Cleared first so that an authorization left by an earlier operation does not count for this
    // one.
    atual().autorizacaosupervisor = false;
    if (!autorizacaosupervisorconcedida(atual().podeexcluirempresa)) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Lotação Tributária Selecionada?"))
        return;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirlotacao(dm->zco, atual().empregadoratual, codigo); }))
        atualizar();
}

void Tfsellotacao::selecionarempregadorClick() {
    // The list has to be closed so that abrirlista() can open it with the employer now current; if
    // that did not change, the same list is read again.
    abrirmodulo(fselemp);
    lotacoes.close();
    abrirlista();
}

void Tfsellotacao::localizarClick() {
    if (!lotacoes.isOpen()) return;
    TDataSetLocate localizador(&lotacoes, "nmrazao", "nrinsc", this);
    localizador.Execute();
}

// The filter sits on the application, so it sees events of other objects too and passes grid for
// enternagrade() to test against. Qt calls the filter installed last first; returning true stops
// the Enter there.
bool Tfsellotacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}
