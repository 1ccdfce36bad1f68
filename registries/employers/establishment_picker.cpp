/*
 * Shows the current employer's establishments in a grid and runs the commands on them, from the
 * menu, the keyboard or a double click. The editor learns which row to open from
 * atual().codigoselecionado, and the list is read again once it closes. Inserting and deleting can
 * also move atual().empresaatual, the current establishment, and then call carregarempresa to load
 * it. Exceptions thrown while a Click method works are shown by falha.
 */
#include "registries/employers/establishment_picker.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/pickers/establishment_choice.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/form_look.h"
#include "registries/employers/establishment_form.h"
#include "registries/employers/establishments_registry.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

Tfselestab* fselestab = nullptr;

namespace {
const QString semCadastro = "É Necessário o Cadastro do Estabelecimento";
} // namespace

Tfselestab::Tfselestab(QWidget* parent)
    : ModalForm("fselestab", "   CADASTRO DE ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS", parent,
                Keys::List),
      lista(dm->zco) {
    setGlobal(fselestab);
    setEsc([this] { voltar(); });
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"EMPCOD", QString(6, ' '), 40},
                      {"EMPNOM", "Estabelecimentos - Obras ou Unidades de Orgãos Públicos", 420},
                      {"EMPCGM", "Cnpj/Cno/Cpf/Caepf", 130}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    popmenu = new QMenu(this);
    popmenu->setObjectName("popmenu");
    menususpenso(grid, popmenu);
    inserir = acaodemenu(this, popmenu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = acaodemenu(this, popmenu, "alterar", "ALTERAR", Qt::Key_Return);
    // Replaces the single shortcut given above, so that Return and the keypad's Enter both open
    // the editor.
    alterar->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    excluir = acaodemenu(this, popmenu, "excluir", "EXCLUIR", Qt::Key_Delete);
    localizar = acaodemenu(this, popmenu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    outroempregador = acaodemenu(this, popmenu, "outroempregador", "SELECIONAR OUTRO EMPREGADOR", Qt::Key_F7);
    connect(inserir, &QAction::triggered, this, [this] { inserirClick(); });
    connect(alterar, &QAction::triggered, this, [this] { alterarClick(); });
    connect(excluir, &QAction::triggered, this, [this] { excluirClick(); });
    connect(localizar, &QAction::triggered, this, [this] {
        localizarregistro(this, lista, {"empnom", "empcgc"});
    });
    connect(outroempregador, &QAction::triggered, this, [this] { outroempregadorClick(); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { alterarClick(); });
    lista.setKeyFields("empcod");
    // The grid is tied to a query that is still closed. primeiraExibicao opens it, so that a read
    // error is shown by falha instead of escaping the constructor.
    grid->setDataset(&lista);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    resize(640, 480);
}

Tfselestab::~Tfselestab() {}

void Tfselestab::primeiraExibicao() {
    try {
        abrirlista();
    } catch (const std::exception& e) {
        falha(e);
    }
    grid->setFocus();
}

void Tfselestab::falha(const std::exception& erro) {
    // Ends the read on the shared connection before the message is put on the screen.
    dm->zco.endRead();
    mostrarerro(QString::fromUtf8(erro.what()), "uselestab", this);
}

void Tfselestab::abrirlista() {
    lista.setSql(sqllistaestabelecimentos());
    lista.setParam("emp", atual().empregadoratual);
    lista.open();
    // With no current establishment (0) there is nothing to look for, and the list stays where
    // open leaves it.
    if (atual().empresaatual > 0) lista.locate("empcod", {atual().empresaatual});
}

void Tfselestab::inserirClick() {
    try {
        atual().codigoselecionado = 0;
        abrirmodulo(fcadestab, this);
        lista.refresh();
        // Only when there is no current establishment is one chosen here; otherwise the insertion
        // leaves the current one alone.
        if (atual().empresaatual == 0) {
            const int primeiro = primeiroestabelecimento(dm->zco, atual().empregadoratual);
            // The new current establishment is loaded at once, so that the caption and the current
            // values never speak of another one.
            if (primeiro > 0) {
                atual().empresaatual = primeiro;
                carregarempresa();
            }
        }
        // Reading again also moves the list to the current establishment, which need not be the
        // one just inserted.
        abrirlista();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfselestab::alterarClick() {
    if (!lista.isOpen() || lista.isEmpty()) {
        mensagem(atual().titulosistema, semCadastro);
        return;
    }
    try {
        atual().codigoselecionado = int(lista.field("empcod").asInteger());
        abrirmodulo(fcadestab, this);
        lista.refresh();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfselestab::excluirClick() {
    if (!lista.isOpen() || lista.isEmpty()) {
        mensagem(atual().titulosistema, semCadastro);
        return;
    }
    try {
        // Permission comes first and the confirmation second; a no to either one leaves before
        // anything is written.
        if (!autorizacaosupervisorconcedida(atual().podeexcluirempresa)) return;
        if (!confirmarpadraonao(atual().titulosistema,
                                "Todos os Cadastros Vinculados ao Estabelecimento Serão Excluídos\n\n"
                                "Não Será Possível Recuperar Cadastros, Cálculos e Outros Vínculos\n\n"
                                "Confirma Excluir o Estabelecimento Selecionado?"))
            return;
        excluirestabelecimento(dm->zco, int(lista.field("empreg").asInteger()),
                               int(lista.field("empcod").asInteger()));
        lista.refresh();
        // The list now holds what is left. With no row, the employer chooser opens; otherwise the
        // row the list stands on after the refresh becomes current, even when the deleted
        // establishment was not the current one.
        if (lista.isEmpty())
            abrirmodulo(fselemp, this);
        else
            atual().empresaatual = int(lista.field("empcod").asInteger());
        carregarempresa();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfselestab::outroempregadorClick() {
    try {
        abrirmodulo(fselemp, this);
        // The list was read for the previous employer, so it is read again with the
        // empregadoratual in force after the chooser closes.
        abrirlista();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfselestab::voltar() {
    accept();
}
