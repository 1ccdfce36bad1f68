/*
 * Screen on which the user marks establishments and dismissed workers for the unemployment
 * insurance of one month. `primeiraExibicao` fixes the month, prepares its rows of marks and opens
 * the establishments; from then on a change of the current establishment reopens the workers
 * through `abrirfuncionarios`. The two dates limit the worker list: entering one closes that list,
 * and entering a grid checks the period and reads the list again. A mark goes straight to the
 * database and the grid is then refreshed, so the datasets never hold unsaved marks.
 */
#include "files/statutory/unemployment/unemployment_form.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/statutory_marks.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfsegurod* fsegurod = nullptr;

namespace {
// Unit name handed to the database reads and error messages of this screen.
const QString unidade = "usegurod";
}

// Both datasets are tied to `dm->zco` in the initialiser list, so the main data module must exist
// before this form is built.
Tfsegurod::Tfsegurod(QWidget* parent)
    : ModalForm("fsegurod", "  SEGURO DESEMPREGO", parent), empresas(dm->zco), funcionarios(dm->zco) {
    setGlobal(fsegurod);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    // Display only: the month is settled in `primeiraExibicao`, and the marks are written for
    // `competenciaseguro`, not for what this field shows.
    mesinformado->setEnabled(false);
    dia_ini = new CampoData(this);
    dia_ini->setObjectName("dia_ini");
    dia_fin = new CampoData(this);
    dia_fin->setObjectName("dia_fin");
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {
        {"Mês e Ano", mesinformado}, {"Inicio Demissão", dia_ini}, {"Final Demissão", dia_fin}};
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(new QLabel(campos[i].first, this), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    // The three fields fill columns 0 to 2; the empty column 3 takes the spare width, which keeps
    // them together on the left.
    topo->setColumnStretch(int(campos.size()), 1);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"empnom", "Empresas", 280}, {"empcgm", "Cnpj-Cei-Cpf", 130}, {"seguroson", "Opc", 40}});
    RxDBGrid1->setDataset(&empresas);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUN_NOM", "Nome", 320}, {"FUN_SON", "Opc", 40}});
    RxDBGrid2->setDataset(&funcionarios);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* menuempresas = menudagrade(RxDBGrid1);
    QMenu* menufuncionarios = menudagrade(RxDBGrid2);
    // Capturing by reference is enough because this helper is called only inside the constructor.
    // The handlers it connects outlive it, so they capture `this` and no local.
    const auto comando = [&](DataGrid* grade, QMenu* m, const char* nome, const QString& texto,
                             const QKeySequence& tecla, std::function<void()> f) {
        QAction* a = comandodagrade(grade, m, nome, texto, tecla);
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    // The unemployment-insurance file has no layout here: the command stays disabled.
    geraroarquivo = comando(RxDBGrid1, menuempresas, "geraroarquivo", "GERAR O ARQUIVO", Qt::Key_F2, [] {});
    geraroarquivo->setEnabled(false);
    // Delete removes nothing here: it flips the mark of the current row. Plain Insert does the
    // same, through `keyPressEvent`.
    comando(RxDBGrid1, menuempresas, "marcardesmarcarempresa", "MARCAR OU DESMARCAR EMPRESA", Qt::Key_Delete,
            [this] { marcardesmarcarempresaClick(); });
    comando(RxDBGrid1, menuempresas, "marcartodasempresas", "MARCAR TODAS AS EMPRESAS", Qt::CTRL | Qt::Key_Insert,
            [this] { marcartodasempresasClick(1); });
    comando(RxDBGrid1, menuempresas, "desmarcartodasempresas", "DESMARCAR TODAS AS EMPRESAS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodasempresasClick(0); });
    comando(RxDBGrid1, menuempresas, "localizarempresa", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, empresas, {"empnom", "empcgc"}); });
    comando(RxDBGrid2, menufuncionarios, "marcardesmarcarfuncionario", "MARCAR OU DESMARCAR FUNCIONÁRIO",
            Qt::Key_Delete, [this] { marcardesmarcarfuncionarioClick(); });
    comando(RxDBGrid2, menufuncionarios, "marcartodosfuncionarios", "MARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Insert, [this] { marcartodosfuncionariosClick(1); });
    comando(RxDBGrid2, menufuncionarios, "desmarcartodosfuncionarios", "DESMARCAR TODOS OS FUNCIONÁRIOS",
            Qt::CTRL | Qt::Key_Delete, [this] { marcartodosfuncionariosClick(0); });
    comando(RxDBGrid2, menufuncionarios, "localizarfuncionario", "LOCALIZAR", Qt::ALT | Qt::Key_L,
            [this] { localizarregistro(this, funcionarios, {"fun_nom"}); });
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarempresaClick(); });
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarfuncionarioClick(); });
    // Keeps the worker list on the current establishment. `abrirfuncionarios` closes the old list
    // first, so workers of the previous establishment do not stay beside the new one.
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { abrirfuncionarios(); });
    // These four widgets drive the period check: `eventFilter` compares the object with the two
    // dates and treats the rest as grids. Another widget added here would count as a grid.
    for (QWidget* w : {static_cast<QWidget*>(RxDBGrid1), static_cast<QWidget*>(RxDBGrid2),
                       static_cast<QWidget*>(dia_ini), static_cast<QWidget*>(dia_fin)})
        w->installEventFilter(this);

    setTabOrder(dia_ini, dia_fin);
    setTabOrder(dia_fin, RxDBGrid1);
    setTabOrder(RxDBGrid1, RxDBGrid2);
    empresas.setKeyFields("empcod");
    funcionarios.setKeyFields("fun_cod");
    closeOnDone(funcionarios);
    closeOnDone(empresas);
    setHome(RxDBGrid1);
    setEsc([this] { voltar(); });
    resize(1000, 560);
}

Tfsegurod::~Tfsegurod() = default;

// Takes the month from the prompt, or the current competence when the prompt left no valid date,
// and stores it as day 1. A month given as 17/03 becomes 01/03, the form under which the rows of
// marks are looked up.
void Tfsegurod::primeiraExibicao() {
    const QDate mes = competenciainformada.isValid() ? competenciainformada : atual().competenciaatual;
    competenciaseguro = QDate(mes.year(), mes.month(), 1);
    mesinformado->setDate(competenciaseguro);
    const QDate c = atual().competenciaatual;
    dia_ini->setData(c);
    dia_fin->setData(QDate(c.year(), c.month(), c.daysInMonth()));
    try {
        prepararseguro(dm->zco, competenciaseguro);
    } catch (const DatabaseError& e) {
        // The wait window goes before the error is shown. The failure does not end the opening:
        // the establishments are still listed, and one with no row for the month shows an empty
        // mark.
        fecharespera();
        mostrarerro(e.message(), unidade, this);
    }
    mensagemdeespera("Um Momento.. Selecionando Apenas as Empresas Com Movimento");
    lernobanco(dm->zco, unidade, this, [&] {
        abrirempresasdoseguro(empresas, competenciaseguro);
        // Starts on the establishment in use, if there is one; with code 0 no search is made.
        if (atual().empresaatual > 0) empresas.locate("empcod", {atual().empresaatual});
    });
    fecharespera();
    RxDBGrid1->setFocus();
}

PeriodoDoSeguro Tfsegurod::periodo() const {
    return {dia_ini->data(), dia_fin->data()};
}

// The only place that tells the user why a period is refused. Moving the focus to the first date
// also passes through `eventFilter`, which closes the worker list, so no list of an earlier period
// stays on screen.
bool Tfsegurod::conferirperiodo() {
    if (const auto recusa = recusadoperiodo(periodo(), competenciaseguro)) {
        mensagem(atual().titulosistema, *recusa);
        dia_ini->setFocus();
        return false;
    }
    return true;
}

// Closing comes first so that each early return leaves an empty list instead of an outdated one. A
// refused period is dropped without a message, since this also runs on a mere change of row;
// `conferirperiodo` does the telling.
void Tfsegurod::abrirfuncionarios() {
    funcionarios.close();
    if (!empresas.isOpen() || empresas.isEmpty() || empresas.field("empcod").isNull()) return;
    if (recusadoperiodo(periodo(), competenciaseguro)) return; // a refused period lists nobody
    lernobanco(dm->zco, unidade, this, [&] {
        abrirfuncionariosdoseguro(funcionarios, int(empresas.field("empcod").asInteger()), competenciaseguro,
                                  periodo());
    });
}

// Entering a date closes the workers, because the period may be about to change. Entering a grid
// reopens them only if they are closed, so going from one grid to the other costs no new read. The
// event is passed on in either case, leaving the normal focus handling intact.
bool Tfsegurod::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == dia_ini || objeto == dia_fin) funcionarios.close();
        else if (conferirperiodo() && !funcionarios.isOpen()) abrirfuncionarios();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Receives only keys the focused widget left unhandled. Any focus other than the establishment
// grid is taken as the worker grid; with that list closed or empty, the handler returns without
// writing.
void Tfsegurod::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Insert && evento->modifiers() == Qt::NoModifier) {
        if (focusWidget() == RxDBGrid1) marcardesmarcarempresaClick();
        else marcardesmarcarfuncionarioClick();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

void Tfsegurod::marcardesmarcarfuncionarioClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || funcionarios.field("fun_nom").asString().isEmpty()) return;
    // `sp_seguro` gives "NAO" without the tilde, while the establishment query gives "NÃO"; each
    // handler must compare with its own spelling. "NAO" leads to 1, and "SIM" or anything else to
    // 0.
    const int marca = funcionarios.field("fun_son").asString() == "NAO" ? 1 : 0;
    try {
        marcarfuncionarioseguro(dm->zco, int(funcionarios.field("fun_emp").asInteger()),
                                int(funcionarios.field("fun_cod").asInteger()), marca);
    } catch (const DatabaseError& e) {
        // Returning here skips the refresh, so the grid goes on showing the mark as it was before
        // the failed write.
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { funcionarios.refresh(); });
}

// The displayed list only supplies the establishment and must have a row. The write covers the
// whole month: with a list from the 10th to the 15th, an eligible worker dismissed on the 20th is
// marked too.
void Tfsegurod::marcartodosfuncionariosClick(int marca) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || funcionarios.field("fun_nom").asString().isEmpty()) return;
    try {
        marcartodosfuncionariosseguro(dm->zco, int(funcionarios.field("fun_emp").asInteger()), competenciaseguro,
                                      marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { funcionarios.refresh(); });
}

void Tfsegurod::marcardesmarcarempresaClick() {
    if (!empresas.isOpen() || empresas.isEmpty()) return;
    // An establishment without a row for the month has a null `seguroson`, which is not "NÃO" and
    // so asks for 0.
    const int marca = empresas.field("seguroson").asString() == "NÃO" ? 1 : 0;
    try {
        marcarempresadoson(dm->zco, MarcaDoSon::Seguro, int(empresas.field("empcod").asInteger()), competenciaseguro,
                           marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

// Needs no current row, as the write goes by month and not by what the grid shows.
void Tfsegurod::marcartodasempresasClick(int marca) {
    try {
        marcartodasdoson(dm->zco, MarcaDoSon::Seguro, competenciaseguro, marca);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { empresas.refresh(); });
}

// Esc walks backwards: from the workers or the final date to the establishments, from there to the
// first date, and from the first date out of the screen. From the worker grid that makes three
// presses.
void Tfsegurod::voltar() {
    QWidget* foco = focusWidget();
    if (foco == dia_ini) reject();
    else if (foco == RxDBGrid1) dia_ini->setFocus();
    else RxDBGrid1->setFocus();
}
