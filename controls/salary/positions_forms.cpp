/*
 * Three list forms for planned positions: one by cost centre, one that chooses which positions a
 * centre has, and one for the employer as a whole. In the first, the current row of centros drives
 * everything: the right-hand grid follows it, and the selection form reads it through its lista
 * pointer. Changes go through the functions of positions_availability, after which the affected
 * query is run again so the grid shows what the database holds. The two forms with quantities
 * share the same prompt and the same red colouring of rows.
 */
#include "controls/salary/positions_forms.h"

#include "controls/salary/positions_availability.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tfcontcar* fcontcar = nullptr;
Tfcarpcc* fcarpcc = nullptr;
Tfcontca2* fcontca2 = nullptr;
// The print hooks are shared by all instances of a form and start empty. The print commands test
// them first, so until one is assigned they do nothing.
std::function<void(Tfcontcar*, bool)> Tfcontcar::imprimir;
std::function<void(Tfcontca2*)> Tfcontca2::imprimir;

namespace {
const char* const unidade = "ucontcar";

const QString& titulo() {
    return atual().titulosistema;
}

// Colours the text of the whole row and not just the SALDO cell. The rows painted are those with
// fewer workers than planned, such as 3 occupied of 5, which gives -2.
void pintarsaldo(DataGrid* grid) {
    grid->setItemDelegate(new RowStyleDelegate(grid, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
        if (saldonegativo(q, linha)) o.palette.setColor(QPalette::Text, Qt::red);
    }));
}

// The planned quantity typed by the user and confirmed; false when cancelled or not confirmed.
bool pedirquantidade(const QString& legenda, int& quantidade) {
    // The value passed in is the text first offered, so the user edits the current quantity.
    QString texto = QString::number(quantidade);
    int valor = 0;
    // A text that is no quantity is refused and asked again; only a cancel leaves.
    for (;;) {
        if (!entradadetexto("   CARGOS   (QUANTIDADE)", legenda + "\r\nQuantidade Disponível", texto)) return false;
        bool numero = false;
        // toInt sets numero to false for text such as "12a" or an empty entry. "-3" does convert,
        // which is why the sign is tested separately; 0 is accepted.
        valor = texto.trimmed().toInt(&numero);
        if (numero && valor >= 0) break;
        mensagem(titulo(), "Informe a Quantidade Corretamente (Somente Números)");
    }
    if (!confirmar(titulo(), "Confirma Atualizar a Quantidade Informada?")) return false;
    // The caller's variable changes only after the confirmation, so on false it still has the old
    // quantity.
    quantidade = valor;
    return true;
}
} // namespace

// Reads the given row without moving the dataset's current row, which matters because it runs
// while the grid is painting. A dataset without a saldo column counts as not negative.
bool saldonegativo(const Dataset& linhas, int linha) {
    const int c = linhas.columnIndex("saldo");
    return c >= 0 && Field(&linhas, c, linha).asInteger() < 0;
}

// Builds the two grids with their menus and ties the positions to the centres. No query runs here;
// the centres are opened in primeiraExibicao.
Tfcontcar::Tfcontcar(QWidget* parent)
    : ModalForm("fcontcar", "  CONTROLE DE CARGOS POR CENTRO DE CUSTOS", parent, Keys::List), centros(dm->zco),
      cargos(dm->zco) {
    setGlobal(fcontcar);
    gridcentros = new DataGrid(this);
    gridcentros->setObjectName("gridcentros");
    gridcentros->setColumns({{"PCCNOM", "Descrição", 260}});
    gridcargos = new DataGrid(this);
    gridcargos->setObjectName("gridcargos");
    gridcargos->setColumns({{"TCCCAR", "Cód", 50},
                            {"TCCDSC", "Cargos do Centro Selecionado", 240},
                            {"TCCQTD", "Qtde Disp.", 70},
                            {"QTDE", "Preenchido", 70},
                            {"SALDO", "Resultado", 70}});
    pintarsaldo(gridcargos);
    QMenu* m = menudagrade(gridcentros);
    connect(comandodagrade(gridcentros, m, "cargosdocentro", "CARGOS DO CENTRO SELECIONADO        ", Qt::Key_Insert),
            &QAction::triggered, this, &Tfcontcar::cargosdocentroClick);
    connect(comandodagrade(gridcentros, m, "inserirtodos",
                           "INSERIR TODOS OS CARGOS PARA TODOS OS CENTROS                   ", Qt::CTRL | Qt::Key_Insert),
            &QAction::triggered, this, &Tfcontcar::inserirtodosClick);
    connect(comandodagrade(gridcentros, m, "excluirtodos", "EXCLUIR TODOS OS CARGOS PARA TODOS OS CENTROS",
                           Qt::CTRL | Qt::Key_Delete),
            &QAction::triggered, this, &Tfcontcar::excluirtodosClick);
    QMenu* m2 = menudagrade(gridcargos);
    connect(comandodagrade(gridcargos, m2, "quantidade", "EDITAR QUANTIDADE DO CARGO SELECIONADO            ",
                           Qt::Key_Insert),
            &QAction::triggered, this, &Tfcontcar::quantidadeClick);
    // The print commands are created once per grid, each in that grid's own menu, so they can be
    // used from either side. The flag given to imprimir is false for all centres and true for the
    // selected one.
    for (auto [grade, menu] : {std::pair{gridcentros, m}, std::pair{gridcargos, m2}}) {
        connect(comandodagrade(grade, menu, "imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] {
                    if (imprimir) imprimir(this, false);
                });
        connect(comandodagrade(grade, menu, "imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::ALT | Qt::Key_F10),
                &QAction::triggered, this, [this] {
                    if (imprimir) imprimir(this, true);
                });
    }
    // Both signals are needed: one covers a move to another centre, the other a reload of the
    // list, where the centre under the cursor may differ although no row was chosen.
    connect(&centros, &Dataset::currentRowChanged, this, &Tfcontcar::abrircargos);
    connect(&centros, &Dataset::rowsReset, this, &Tfcontcar::abrircargos);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(gridcentros, 1);
    raiz->addWidget(gridcargos, 2);
    setHome(gridcentros);
    closeOnDone(cargos);
    closeOnDone(centros);
    resize(860, 480);
}

Tfcontcar::~Tfcontcar() = default;

void Tfcontcar::primeiraExibicao() {
    abrircentros();
    gridcentros->setFocus();
}

// Lists the plan's centres at the level in niveiscentro only, so centres at other levels can't be
// given positions from this form. If the query fails, the grid keeps its state and the positions
// are not opened.
void Tfcontcar::abrircentros() {
    centros.close();
    centros.setSql("select * from pcc where pccemp=:emp and pccniv=:niv order by pcccta ");
    centros.setParam("emp", atual().planocentro);
    centros.setParam("niv", atual().niveiscentro);
    centros.setKeyFields("pcccod");
    if (!abrirconsulta(centros, unidade, this)) return;
    gridcentros->setDataset(&centros);
    abrircargos();
}

// Closing first means that an empty list of centres leaves the right-hand query closed, not
// showing the positions of an earlier centre. The other commands therefore test isOpen as well as
// isEmpty.
void Tfcontcar::abrircargos() {
    cargos.close();
    if (!centros.isOpen() || centros.isEmpty()) return;
    cargos.setSql(sqlcargosdocentro());
    cargos.setParam("emp", atual().empresaatual);
    cargos.setParam("mac", atual().competenciaatual);
    cargos.setParam("pcc", centros.field("pcccod").asInteger());
    cargos.setKeyFields("tcccar");
    if (!abrirconsulta(cargos, unidade, this)) return;
    gridcargos->setDataset(&cargos);
}

void Tfcontcar::cargosdocentroClick() {
    if (!centros.isOpen() || centros.isEmpty()) return;
    // The selection form receives this form as its lista and works on the centre current here,
    // which is why an empty list is turned away first.
    abrirmodulo(fcarpcc, this, this);
    // The selection form writes to tcc through its own datasets, so this grid's rows have to be
    // read again.
    abrircargos();
}

void Tfcontcar::inserirtodosClick() {
    if (!centros.isOpen() || centros.isEmpty()) return;
    if (!confirmar(titulo(), "Confirma Inserir Todos os Cargos Para Todos os Centros")) return;
    // The insertion walks centros itself and would leave the user on the last centre; the row is
    // remembered here and restored below, also after a database error.
    const int lembrado = centros.row();
    try {
        inserircargosparatodososcentros(dm->zco, atual().empresaatual, atual().empregadoratual, centros);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    centros.setRow(lembrado);
    abrircargos();
}

void Tfcontcar::excluirtodosClick() {
    if (!confirmar(titulo(), "Confirma Excluir Todos os Cargos Para Todos os Centros")) return;
    try {
        // Centre 0 selects the deletion for the whole establishment, quantities included,
        // whichever centre is current.
        excluircargosdocentro(dm->zco, atual().empresaatual, 0, 0);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrircargos();
}

void Tfcontcar::quantidadeClick() {
    if (!centros.isOpen() || centros.isEmpty() || !cargos.isOpen() || cargos.isEmpty()) return;
    const int centro = int(centros.field("pcccod").asInteger());
    const int cargo = int(cargos.field("tcccar").asInteger());
    // A centre of 0 would make gravarquantidadecargo write to car, the employer's quantity,
    // instead of to this centre's row.
    if (centro <= 0 || cargo <= 0) return;
    int quantidade = int(cargos.field("tccqtd").asInteger());
    // The dialog shows the centre and the position on separate lines, and quantidade goes in with
    // the current value and comes back with the new one.
    if (!pedirquantidade(centros.field("pccnom").asString() + "\r\n" + cargos.field("tccdsc").asString(), quantidade))
        return;
    try {
        gravarquantidadecargo(dm->zco, atual().empresaatual, atual().empregadoratual, centro, cargo, quantidade);
        cargos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Needs a lista that outlives this form and has a current centre, since the constructor already
// reads it through atualizar(). The employer's positions on the left are read once; only the
// right-hand side is read again after each change.
Tfcarpcc::Tfcarpcc(Tfcontcar* lista_, QWidget* parent)
    : ModalForm("fcarpcc", "  SELEÇÃO DE CARGOS POR CENTRO DE CUSTOS", parent, Keys::List), lista(lista_),
      empregador(dm->zco), docentro(dm->zco) {
    setGlobal(fcarpcc);
    gridesquerda = new DataGrid(this);
    gridesquerda->setObjectName("gridesquerda");
    gridesquerda->setColumns({{"CARCOD", "Cód", 50}, {"CARNOM", "Cargos", 220}});
    griddireita = new DataGrid(this);
    griddireita->setObjectName("griddireita");
    griddireita->setColumns({{"TCCCAR", "Cód", 50}, {"TCCDSC", "Cargos Selecionados", 220}});
    auto* botoes = new QVBoxLayout;
    // Pairs each caption with its handler; the array's order is the order of the buttons from top
    // to bottom.
    const std::pair<const char*, void (Tfcarpcc::*)()> acoes[] = {{">", &Tfcarpcc::inserirClick},
                                                                   {">>>", &Tfcarpcc::inserirtodosClick},
                                                                   {"<", &Tfcarpcc::retirarClick},
                                                                   {"<<<", &Tfcarpcc::retirartodosClick}};
    for (const auto& [legenda, acao] : acoes) {
        auto* b = new QPushButton(legenda, this);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    }
    // A double click does the same as the single-arrow button on that side: left adds, right
    // removes.
    connect(gridesquerda, &QAbstractItemView::doubleClicked, this, &Tfcarpcc::inserirClick);
    connect(griddireita, &QAbstractItemView::doubleClicked, this, &Tfcarpcc::retirarClick);
    QMenu* menu = menudagrade(griddireita);
    connect(comandodagrade(griddireita, menu, "excluir", "EXCLUIR O CARGO SELECIONADO               ", Qt::Key_Delete),
            &QAction::triggered, this, &Tfcarpcc::retirarClick);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(gridesquerda, 1);
    raiz->addLayout(botoes);
    raiz->addWidget(griddireita, 1);
    setHome(gridesquerda);
    closeOnDone(empregador);
    closeOnDone(docentro);
    empregador.setSql("select carcod, carnom from car where empreg=:emp order by carnom ");
    empregador.setParam("emp", atual().empregadoratual);
    if (abrirconsulta(empregador, unidade, this)) gridesquerda->setDataset(&empregador);
    atualizar();
    resize(720, 420);
}

Tfcarpcc::~Tfcarpcc() = default;

// Reads the centre from lista each time and keeps no copy, so this grid and the writes below refer
// to the same row.
void Tfcarpcc::atualizar() {
    docentro.close();
    docentro.setSql("select * from tcc where tccemp=:emp and tcccod=:cod order by tccdsc ");
    docentro.setParam("emp", atual().empresaatual);
    docentro.setParam("cod", lista->centros.field("pcccod").asInteger());
    if (abrirconsulta(docentro, unidade, this)) griddireita->setDataset(&docentro);
}

// Takes the position from the left grid and the centre from lista. Choosing a position the centre
// already has is harmless: inserircargonocentro finds it and leaves its quantity alone.
void Tfcarpcc::inserirClick() {
    if (!empregador.isOpen() || empregador.isEmpty()) return;
    const Dataset& c = lista->centros;
    try {
        inserircargonocentro(dm->zco, atual().empresaatual, int(c.field("pcccod").asInteger()),
                             c.field("pcccta").asString(), c.field("pccnom").asString(),
                             int(empregador.field("carcod").asInteger()), empregador.field("carnom").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    atualizar();
}

void Tfcarpcc::inserirtodosClick() {
    const Dataset& c = lista->centros;
    try {
        // A separate dataset holding just this centre lets the routine for many centres serve one.
        // Passing lista->centros would add the positions to every centre and move its current row.
        Dataset umcentro(dm->zco);
        umcentro.setSql("select * from pcc where pccemp=:emp and pcccod=:cod");
        umcentro.setParam("emp", atual().planocentro);
        umcentro.setParam("cod", c.field("pcccod").asInteger());
        umcentro.open();
        inserircargosparatodososcentros(dm->zco, atual().empresaatual, atual().empregadoratual, umcentro);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    atualizar();
}

void Tfcarpcc::retirarClick() {
    // The code must be positive because excluircargosdocentro takes cargo 0 as a request to remove
    // all positions of the centre.
    if (!docentro.isOpen() || docentro.isEmpty() || docentro.field("tcccar").asInteger() <= 0) return;
    try {
        excluircargosdocentro(dm->zco, atual().empresaatual, int(lista->centros.field("pcccod").asInteger()),
                              int(docentro.field("tcccar").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    atualizar();
}

void Tfcarpcc::retirartodosClick() {
    try {
        // Here cargo 0 is intended: it clears the centre and leaves the other centres' rows in
        // place.
        excluircargosdocentro(dm->zco, atual().empresaatual, int(lista->centros.field("pcccod").asInteger()), 0);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    atualizar();
}

// The employer-wide form has a single grid and no centre, so its quantities are those of car and
// its counts cover the whole establishment.
Tfcontca2::Tfcontca2(QWidget* parent)
    : ModalForm("fcontca2", "  CONTROLE DE CARGOS  (N0RMAL)", parent, Keys::List), cargos(dm->zco) {
    setGlobal(fcontca2);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"CARCOD", "Cód", 50},
                      {"CARNOM", "Cargos do Centro Selecionado", 260},
                      {"CARQCD", "Qtde Disp.", 70},
                      {"QTDE", "Preenchido", 70},
                      {"SALDO", "Resultado", 70}});
    pintarsaldo(grid);
    QMenu* menu = menudagrade(grid);
    connect(comandodagrade(grid, menu, "quantidade", "EDITAR QUANTIDADE DO CARGO SELECIONADO               ",
                           Qt::Key_Insert),
            &QAction::triggered, this, &Tfcontca2::quantidadeClick);
    connect(comandodagrade(grid, menu, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this, [this] {
        if (imprimir) imprimir(this);
    });
    connect(comandodagrade(grid, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this,
            [this] {
                // The locator works on rows already loaded, so it is not started while the query
                // is closed.
                if (!cargos.isOpen()) return;
                TDataSetLocate localizador(&cargos, "carnom", "carcod", this);
                localizador.Execute();
            });
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grid, 1);
    setHome(grid);
    closeOnDone(cargos);
    resize(620, 480);
}

Tfcontca2::~Tfcontca2() = default;

void Tfcontca2::primeiraExibicao() {
    abrircargos();
    grid->setFocus();
}

// The employer chooses which positions are listed, while the establishment and the competence only
// limit the workers counted. A position without workers in that month still appears, with 0
// occupied.
void Tfcontca2::abrircargos() {
    cargos.close();
    cargos.setSql(sqlcargosnormal());
    cargos.setParam("empreg", atual().empregadoratual);
    cargos.setParam("emp", atual().empresaatual);
    cargos.setParam("mac", atual().competenciaatual);
    cargos.setKeyFields("carcod");
    if (abrirconsulta(cargos, unidade, this)) grid->setDataset(&cargos);
}

void Tfcontca2::quantidadeClick() {
    if (!cargos.isOpen() || cargos.isEmpty() || cargos.field("carcod").asInteger() <= 0) return;
    int quantidade = int(cargos.field("carqcd").asInteger());
    if (!pedirquantidade(cargos.field("carnom").asString(), quantidade)) return;
    try {
        // Centre 0 directs the write to car.carqcd, the column this grid shows as planned; the
        // quantities kept by centre in tcc don't change.
        gravarquantidadecargo(dm->zco, atual().empresaatual, atual().empregadoratual, 0,
                              int(cargos.field("carcod").asInteger()), quantidade);
        // Occupation and balance are computed by the query, so it is run again to show a balance
        // that matches the new quantity.
        cargos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}
