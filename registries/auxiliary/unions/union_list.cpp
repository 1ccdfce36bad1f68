/*
 * Shows the unions of the current establishment in a grid and runs the commands on the selected
 * row. One dataset, sindicatos, feeds the grid and stays open while the window lives; showEvent
 * opens it and atualizar rereads it after a change. The editor learns which union to open from
 * atual().codigoselecionado, which must be set before abrirdialogo is called.
 */
#include "registries/auxiliary/unions/union_list.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/unions/union_form.h"
#include "registries/auxiliary/unions/unions.h"
#include "registries/auxiliary/unions/vacation_bands_form.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>

Tfselsind* fselsind = nullptr;

namespace {
const char* const unidade = "uselsind";
}

// The dataset is bound to the connection here, so dm must exist before this window is created.
Tfselsind::Tfselsind(QWidget* parent) : ModalForm("fselsind", "  CADASTRO DE SINDICATOS", parent), sindicatos(dm->zco) {
    setGlobal(fselsind);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns({{"SINCOD", "", 50}, {"SINNOM", "Sindicato", 480}});
    aparenciaDaGrade(RXDBGrid1, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RXDBGrid1);
    QMenu* menu = menudagrade(RXDBGrid1);
    inserir = comandodagrade(RXDBGrid1, menu, "inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert);
    alterar = comandodagrade(RXDBGrid1, menu, "alterar", "ALTERAR CADASTRO SELECIONADO");
    excluir = comandodagrade(RXDBGrid1, menu, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    tabela = comandodagrade(RXDBGrid1, menu, "tabela", "TABELA DE GRATIFICAÇÃO (FÉRIAS)", Qt::Key_F3);
    selecionarempresa = comandodagrade(RXDBGrid1, menu, "selecionarempresa", "SELECIONAR OUTRA EMPRESA",
                                       QKeySequence(Qt::CTRL | Qt::Key_E));
    // The commands ask for a window by key, "editor" or "tabela"; another key does nothing.
    abrirdialogo = [this](const QString& item) {
        if (item == "editor")
            abrirmodulo(fcadsin, this);
        else if (item == "tabela")
            abrirmodulo(fcadtfe, this);
    };
    connect(inserir, &QAction::triggered, this, &Tfselsind::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselsind::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselsind::excluirClick);
    connect(tabela, &QAction::triggered, this, &Tfselsind::tabelaClick);
    connect(selecionarempresa, &QAction::triggered, this, [this] {
        const int antes = atual().empresaatual;
        abrirmodulo(fselemp, this);
        // The dataset is closed first because atualizar binds the establishment only when it opens
        // the query; a refresh would go on with the old one.
        if (atual().empresaatual != antes) {
            sindicatos.close();
            atualizar();
        }
    });
    connect(RXDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfselsind::alterarClick);
    // Installed on the application, so eventFilter sees events of objects outside this window too
    // and has to tell which ones concern the grid.
    qApp->installEventFilter(this);
    setHome(RXDBGrid1);
    resize(620, 460);
}

// The grid is a child widget, deleted by the QWidget base after the members are gone, so the
// dataset is closed while both still exist.
Tfselsind::~Tfselsind() {
    sindicatos.close();
}

void Tfselsind::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A window shown again with its query open keeps its rows and focus.
    if (sindicatos.isOpen()) return;
    atualizar();
    RXDBGrid1->setFocus();
}

// Opens the query the first time and refreshes it afterwards. The grid gets the dataset only once
// the opening succeeded; after a failure sindicatos may be closed, which is why the commands test
// isOpen.
void Tfselsind::atualizar() {
    sindicatos.setKeyFields("sincod");
    try {
        if (sindicatos.isOpen()) {
            sindicatos.refresh();
        } else {
            sindicatos.setSql(sqlsindicatos());
            sindicatos.setParam("emp", atual().empresaatual);
            sindicatos.open();
            RXDBGrid1->setDataset(&sindicatos);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Code 0 makes the editor start a new union. The list is reread whether or not something was
// saved, because abrirdialogo returns no result.
void Tfselsind::inserirClick() {
    atual().codigoselecionado = 0;
    abrirdialogo("editor");
    atualizar();
}

void Tfselsind::alterarClick() {
    if (!sindicatos.isOpen() || sindicatos.isEmpty()) return;
    atual().codigoselecionado = int(sindicatos.field("sincod").asInteger());
    abrirdialogo("editor");
    atualizar();
}

void Tfselsind::tabelaClick() {
    if (!sindicatos.isOpen() || sindicatos.isEmpty()) return;
    abrirdialogo("tabela");
}

// Looks for uses of the union first, then asks, then deletes. An error during the first step ends
// the command, so nothing is deleted without a finished check. The two keys are copied from the
// row at the start, so the later steps don't depend on the grid's position.
void Tfselsind::excluirClick() {
    if (!sindicatos.isOpen() || sindicatos.isEmpty()) return;
    const int estabelecimento = int(sindicatos.field("sinemp").asInteger());
    const int codigo = int(sindicatos.field("sincod").asInteger());
    QString recusa;
    try {
        recusa = recusadaexclusaodosindicato(dm->zco, estabelecimento, codigo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
    } else if (confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Cadastro Selecionado?")) {
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluirsindicato(dm->zco, estabelecimento, codigo); }))
            atualizar();
    }
    RXDBGrid1->setFocus();
}

bool Tfselsind::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true consumes the key, so Enter on the grid opens the editor and goes no further.
    if (enternagrade(objeto, evento, RXDBGrid1, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}
