/*
 * Shows three grids side by side: the takers of the plan, the employer's pay items and the items
 * billed by the selected taker. Moving to another taker reopens the third grid, and the insert and
 * delete commands write through gravarnobanco and reopen it when the write succeeds. The takers
 * are read by the cost-centre plan, the pay items by the employer and the billed items by the
 * establishment, so a change of establishment reloads all three.
 */
#include "registries/auxiliary/costcentres/billed_items_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "registries/auxiliary/costcentres/billed_items.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfcadfto* fcadfto = nullptr;
// 0 means no taker to select; another value is the pcccod to stand on at the first display, so it
// has to be set before that.
int Tfcadfto::tomadorinicial = 0;

namespace {
const char* const unidade = "ucadfto";
}

Tfcadfto::Tfcadfto(QWidget* parent)
    : ModalForm("fcadfto", "  FATURA TOMADORES", parent), centro(dm->zco), proventos(dm->zco), fto(dm->zco) {
    setGlobal(fcadfto);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 220}});
    RxDBGrid2->setDataset(&proventos);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setColumns({{"FTOPRO", "Cód", 50}, {"FTONOM", "Descrição", 220}});
    RxDBGrid3->setDataset(&fto);
    // Connected before any query is opened, so the first locate already brings the taker's items.
    connect(&centro, &Dataset::currentRowChanged, this, [this] { abrirfaturadas(); });

    auto* l = new QHBoxLayout(this);
    l->addWidget(RxDBGrid1, 1);
    l->addWidget(RxDBGrid2, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel("Verbas Definidas (Tomador Selecionado)", this));
    direita->addWidget(RxDBGrid3, 1);
    l->addLayout(direita, 1);

    // Alt+L, Delete and Ctrl+Delete occur in more than one grid, so each command is created for
    // its own grid and menu.
    QMenu* m1 = menudagrade(RxDBGrid1);
    localizarcentro = comandodagrade(RxDBGrid1, m1, "localizarcentro", "LOCALIZAR CENTRO DE CUSTOS", Qt::ALT | Qt::Key_L);
    connect(localizarcentro, &QAction::triggered, this, [this] {
        if (centro.isOpen()) localizarregistro(this, centro, {"pccnom"});
    });
    outraempresa = comandodagrade(RxDBGrid1, m1, "outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    connect(outraempresa, &QAction::triggered, this, &Tfcadfto::outraempresaClick);

    QMenu* m2 = menudagrade(RxDBGrid2);
    inserirtomador = comandodagrade(RxDBGrid2, m2, "inserirtomador", "INSERIR A VERBA (PARA O TOMADOR SELECIONADO)",
                                    Qt::Key_Insert);
    connect(inserirtomador, &QAction::triggered, this, [this] { inserir(false); });
    inserirtodos = comandodagrade(RxDBGrid2, m2, "inserirtodos", "INSERIR A VERBA (PARA TODOS OS TOMADORES)",
                                  Qt::CTRL | Qt::Key_Insert);
    connect(inserirtodos, &QAction::triggered, this, [this] { inserir(true); });
    excluirtomador = comandodagrade(RxDBGrid2, m2, "excluirtomador", "EXCLUIR A VERBA DO TOMADOR SELECIONADO",
                                    Qt::Key_Delete);
    // The first flag tells which grid gives the item, the second whether the deletion covers all
    // takers.
    connect(excluirtomador, &QAction::triggered, this, [this] { excluir(false, false); });
    excluirtodos = comandodagrade(RxDBGrid2, m2, "excluirtodos", "EXCLUIR A VERBA DE TODOS OS TOMADORES",
                                  Qt::CTRL | Qt::Key_Delete);
    connect(excluirtodos, &QAction::triggered, this, [this] { excluir(false, true); });
    localizarverba = comandodagrade(RxDBGrid2, m2, "localizarverba", "LOCALIZAR VERBA", Qt::ALT | Qt::Key_L);
    connect(localizarverba, &QAction::triggered, this, [this] {
        if (proventos.isOpen()) localizarregistro(this, proventos, {"pronom", "procod"});
    });

    QMenu* m3 = menudagrade(RxDBGrid3);
    excluirfaturada = comandodagrade(RxDBGrid3, m3, "excluirfaturada", "EXCLUIR A VERBA DO TOMADOR SELECIONADO",
                                     Qt::Key_Delete);
    connect(excluirfaturada, &QAction::triggered, this, [this] { excluir(true, false); });
    excluirfaturadatodos = comandodagrade(RxDBGrid3, m3, "excluirfaturadatodos",
                                          "EXCLUIR A VERBA DE TODOS OS TOMADORES", Qt::CTRL | Qt::Key_Delete);
    connect(excluirfaturadatodos, &QAction::triggered, this, [this] { excluir(true, true); });
    QAction* localizarfaturada =
        comandodagrade(RxDBGrid3, m3, "localizarfaturada", "LOCALIZAR VERBA", Qt::ALT | Qt::Key_L);
    connect(localizarfaturada, &QAction::triggered, this, [this] {
        if (fto.isOpen()) localizarregistro(this, fto, {"ftonom", "ftopro"});
    });

    // Esc goes back one grid at a time, from the billed items to the pay items to the takers, and
    // closes the form from there or from elsewhere.
    setEsc([this] {
        QWidget* f = focusWidget();
        if (f == RxDBGrid3)
            RxDBGrid2->setFocus();
        else if (f == RxDBGrid2)
            RxDBGrid1->setFocus();
        else
            reject();
    });
    closeOnDone(fto);
    closeOnDone(proventos);
    closeOnDone(centro);
    resize(900, 480);
}

Tfcadfto::~Tfcadfto() = default;

// The takers are opened first, because locate needs their rows; a failed opening skips the
// selection.
void Tfcadfto::primeiraExibicao() {
    abrircentros();
    if (tomadorinicial && centro.isOpen()) centro.locate("pcccod", {tomadorinicial});
    abrirverbas(true);
    RxDBGrid1->setFocus();
}

// The billed items are closed first, so those of the old plan's taker do not stay on screen when
// the new query fails or finds no taker.
void Tfcadfto::abrircentros() {
    fto.close();
    centro.close();
    centro.setSql(sqlfto::tomadores());
    centro.setParam("emp", atual().planocentro);
    centro.setParam("niv", atual().niveiscentro);
    if (!abrirconsulta(centro, unidade, this)) return;
    abrirfaturadas();
}

void Tfcadfto::abrirverbas(bool com9047) {
    proventos.close();
    proventos.setSql(sqlfto::verbas(com9047));
    proventos.setParam("emp", atual().empregadoratual);
    abrirconsulta(proventos, unidade, this);
}

// Closes before it tests, so with no taker the third grid is left empty.
void Tfcadfto::abrirfaturadas() {
    fto.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    fto.setSql(sqlfto::faturadas());
    fto.setParam("emp", atual().empresaatual);
    fto.setParam("tom", int(centro.field("pcccod").asInteger()));
    abrirconsulta(fto, unidade, this);
}

void Tfcadfto::inserir(bool todos) {
    if (!centro.isOpen() || centro.isEmpty() || !proventos.isOpen() || proventos.isEmpty()) return;
    const int procod = int(proventos.field("procod").asInteger());
    const QString pronom = proventos.field("pronom").asString().trimmed();
    QList<int> tomadores;
    if (todos) {
        // Reads the rows by index without moving the current one, so the selected taker stays and
        // the third grid is not reopened for each row.
        const int coluna = centro.columnIndex("pcccod");
        for (int r = 0; r < centro.recordCount(); ++r)
            tomadores << centro.value(r, coluna).toInt();
    } else {
        tomadores << int(centro.field("pcccod").asInteger());
    }
    // One taker or many take the same path in a single gravarnobanco call; takers that already
    // bill the item are left as they are.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            inserirverbaparatodos(dm->zco, atual().empresaatual, tomadores, procod, pronom);
        }))
        abrirfaturadas();
}

void Tfcadfto::excluir(bool dafaturada, bool todos) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    Dataset& origem = dafaturada ? fto : proventos;
    if (!origem.isOpen() || origem.isEmpty()) return;
    const int procod = int(origem.field(dafaturada ? "ftopro" : "procod").asInteger());
    const int tomador = todos ? 0 : int(centro.field("pcccod").asInteger());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirverbadotomador(dm->zco, atual().empresaatual, tomador, procod); }))
        abrirfaturadas();
}

void Tfcadfto::outraempresaClick() {
    const int antes = atual().empresaatual;
    // The picker works through atual(), so a change shows by comparing the establishment before
    // and after; choosing the same one, or none, leaves the grids alone.
    abrirmodulo(fselemp);
    if (atual().empresaatual == antes) return;
    abrircentros();
    abrirverbas(false);
    RxDBGrid1->setFocus();
}
