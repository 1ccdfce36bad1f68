/*
 * Shows cost centres, their workers and a worker's averages in three linked grids driven by focus
 * and row changes. Entering a grid opens the centres of the chosen level; a new centre row opens
 * its workers, and a new worker row has his averages recomputed and reopened. Returning to the
 * level closes all three lists, so the next entry reads them with the level, company and
 * competence then current. Printing reuses the averages dataset, so it holds back the row handlers
 * and restores the screen afterwards.
 */
#include "controls/other/averages_form.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <stdexcept>

Tfrelmme* frelmme = nullptr;
// Empty until a report preview is installed, which is why imprimirClick tests it before calling.
std::function<void(const QList<CentroDasMedias>&, QWidget*)> Tfrelmme::imprimir;

namespace {
const char* kUnidade = "urelmme";
}

Tfrelmme::Tfrelmme(QWidget* parent)
    : ModalForm("frelmme", "  CONTROLE DE MÉDIAS", parent), barra(this), centro(dm->zco), funcionarios(dm->zco),
      medias(dm->zco) {
    setGlobal(frelmme);
    auto* nivelbarra = new QGridLayout;
    barra.buildBeside(nivelbarra, {listOption("nivel", "Nível", {})});
    nivel = barra.widget<QComboBox>("nivel");
    nivel->installEventFilter(this);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Funcionário", 260}});
    RxDBGrid2->setDataset(&funcionarios);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"ORIGEM", "Cálculo", 90},
                           {"INICIO", "Inicio", 80},
                           {"FINAL", "Final", 80},
                           {"DIVISOR", "Div", 40},
                           {"HORAS", "Em Horas", 80},
                           {"VALOR", "Em Valor", 80},
                           {"REPETE", "Repetitivo", 80},
                           {"TOTAL", "Média", 80}});
    RxDBGrid3->setDataset(&medias);
    connect(&centro, &Dataset::currentRowChanged, this, &Tfrelmme::abrirfuncionarios);
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelmme::abrirmedias);

    // The grid's object name is appended to each command name, giving localizarRxDBGrid1 and
    // localizarRxDBGrid2, so the same command on the two grids keeps distinct names.
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        connect(comandodagrade(g, m, "localizar" + s, "LOCALIZAR FUNCIONÁRIO", Qt::ALT | Qt::Key_L), &QAction::triggered,
                this, &Tfrelmme::localizarClick);
        connect(comandodagrade(g, m, "outraempresa" + s, "SELECIONAR OUTRA EMPRESA"), &QAction::triggered, this,
                &Tfrelmme::outraempresaClick);
        connect(comandodagrade(g, m, "todos" + s, "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] { imprimirClick(EscopoDasMedias::Todos); });
        connect(comandodagrade(g, m, "centro" + s, "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimirClick(EscopoDasMedias::CentroSelecionado); });
        connect(comandodagrade(g, m, "funcionario" + s, "IMPRIMIR FUNCIONARIO SELECIONADO", Qt::ALT | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimirClick(EscopoDasMedias::FuncionarioSelecionado); });
    }
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2, RxDBGrid3})
        g->installEventFilter(this);
    // A window shortcut on the form itself, so F7 also works while the level box has the focus and
    // not just from a grid.
    auto* f7 = new QAction(this);
    f7->setShortcut(Qt::Key_F7);
    f7->setShortcutContext(Qt::WindowShortcut);
    addAction(f7);
    connect(f7, &QAction::triggered, this, &Tfrelmme::outraempresaClick);

    auto* topo = new QHBoxLayout;
    topo->addLayout(nivelbarra);
    topo->addStretch();
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(grades, 1);
    l->addWidget(RxDBGrid3, 1);
    resize(900, 600);
    // Esc goes back one stage at a time: from workers or averages to the centres, from the centres
    // to the level, and from the level out of the form. Arriving at the level also closes the
    // lists, through eventFilter.
    setEsc([this] {
        if (nivel->hasFocus())
            reject();
        else if (RxDBGrid2->hasFocus() || RxDBGrid3->hasFocus())
            RxDBGrid1->setFocus();
        else
            nivel->setFocus();
    });
    closeOnDone(medias);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    // Filling the levels needs the combo box built above. An error is shown here and goes no
    // further, so the constructor still completes.
    try {
        preenchernivel(nivel, atual().planocentro);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

Tfrelmme::~Tfrelmme() = default;

void Tfrelmme::primeiraExibicao() {
    nivel->setFocus();
}

bool Tfrelmme::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == nivel)
            fecharlistas();
        else if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3)
            abrirlistas();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// An open centro is left alone, so moving between grids keeps the current rows and runs no new
// query. The combo box counts from 0 and the levels from 1: its first entry asks for level 1.
void Tfrelmme::abrirlistas() {
    if (centro.isOpen()) return;
    try {
        abrircentrosdasmedias(centro, atual().planocentro, atual().empresaatual, atual().competenciaatual,
                              nivel->currentIndex() + 1);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

void Tfrelmme::fecharlistas() {
    medias.close();
    funcionarios.close();
    centro.close();
}

// Without a centre row both lower lists are closed, so they cannot go on showing the workers and
// averages of an earlier centre.
void Tfrelmme::abrirfuncionarios() {
    if (imprimindo_) return;
    if (!centro.isOpen() || centro.isEmpty()) {
        funcionarios.close();
        medias.close();
        return;
    }
    try {
        abrirfuncionariosdasmedias(funcionarios, atual().empresaatual, centro.field("pcccta").asString());
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

void Tfrelmme::abrirmedias() {
    if (imprimindo_) return;
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        medias.close();
        return;
    }
    try {
        atualizarmedias(funcionarios, medias, atual().empresaatual, atual().competenciaatual);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

void Tfrelmme::imprimirClick(EscopoDasMedias escopo) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    // The selected rows are remembered by key and not by row number, so they can be found again
    // even if a list is reopened in between.
    const QVariant pcccod = centro.field("pcccod").value();
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value()
                                                                              : QVariant();
    QList<CentroDasMedias> r;
    bool ok = true;
    // While this is set, abrirfuncionarios and abrirmedias return at once; otherwise a row change
    // during the report could reopen medias under the loop reading it. It is cleared after the
    // catch, so an error cannot leave the grids unlinked.
    imprimindo_ = true;
    try {
        r = montarrelatoriomedias(centro, funcionarios, medias, escopo, atual().empresaatual, atual().competenciaatual);
    } catch (const std::exception& e) {
        ok = false;
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
    imprimindo_ = false;
    if (ok && imprimir) imprimir(r, this);
    centro.locate("pcccod", {pcccod});
    if (funcod.isValid() && funcionarios.isOpen()) funcionarios.locate("funcod", {funcod});
    // The report left medias on the last worker it read. This reopens it for the selected one,
    // also after an error and even if locate found its row already current.
    abrirmedias();
}

// Open lists hold rows of the company they were read for, so fecharlistas is handed over as the
// callback. The grids fill again when one of them next gets the focus.
void Tfrelmme::outraempresaClick() {
    if (outroestabelecimento(this, kUnidade, [this] { fecharlistas(); }, nivel)) nivel->setFocus();
}

// Offered on both grids, but from either one it searches the workers of the current centre.
void Tfrelmme::localizarClick() {
    if (!funcionarios.isOpen()) return;
    TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
    l.Execute();
}
