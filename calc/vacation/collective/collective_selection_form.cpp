/*
 * Lets the user build the list of workers for a collective vacation and then opens the calculation
 * over it. Candidates sit in the left grid, and selecting one copies his row into calcfe, which
 * the right grid shows. Buttons, menu commands and double clicks all end in botaoClick, which
 * writes through the functions of collective_vacation and then reads the right grid again. The
 * establishment is loaded into dm->empresas on first showing, before the candidates, because the
 * later checks take its code from there. Closing the form empties the selection and closes these
 * datasets.
 */
#include "calc/vacation/collective/collective_selection_form.h"

#include "calc/vacation/collective/collective_calculation_form.h"
#include "calc/vacation/collective/collective_vacation.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfselfco* fselfco = nullptr;

namespace {
const char* const unidade = "uselfco";
const char* const titulo = "Cálculo de Férias Coletivas";
} // namespace

Tfselfco::Tfselfco(QWidget* parent)
    : ModalForm("fselfco", "   CÁLCULO DE FÉRIAS  (COLETIVAS - EM GRUPO) -  (SELEÇÃO DE FUNCIONÁRIOS)", parent,
                Keys::List) {
    setGlobal(fselfco);
    cferias = new Dataset(dm->zco, this);
    funcionarios = new Dataset(dm->zco, this);
    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setColumns({{"NOMEFU", "Funcionários", 280},
                         {"PERIODO", "Período Aquisitivo", 170},
                         {"SITUACAO", "Status", 120}});
    DBGrid2 = new DataGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setColumns({{"FUNNOM", "Funcionários Selecionados", 260}, {"PERIODO", "Período Selecionado", 170}});
    // Overdue and acquired periods in red, those still being acquired in black.
    DBGrid1->setItemDelegate(new RowStyleDelegate(DBGrid1, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
        // The status is read from the row being painted, not from the current one. Without the
        // column, or with a status other than 1, 2 or 3, the row keeps the grid's own colour.
        const int c = q.columnIndex("fer_sta");
        if (c < 0) return;
        const qlonglong s = Field(&q, c, linha).asInteger();
        if (s == 1 || s == 2) o.palette.setColor(QPalette::Text, Qt::red);
        if (s == 3) o.palette.setColor(QPalette::Text, Qt::black);
    }));

    auto botao = [this](const char* nome, const char* legenda, const char* dica) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        b->setToolTip(dica);
        // The buttons must not take the focus: the removal in botaoClick looks at which grid has
        // it to decide whose current row is meant, and a click would otherwise leave neither grid
        // focused.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, n = QString(nome)] { botaoClick(n); });
        return b;
    };
    inserirselecionado = botao("inserirselecionado", ">", "  Inserir Funcionário Selecionado  ");
    inserirtodos = botao("inserirtodos", ">>>", "  Inserir Todos os Funcionários  ");
    excluirselecionado = botao("excluirselecionado", "<", "  Excluir Funcionário Selecionado");
    excluirtodos = botao("excluirtodos", "<<<", "  Excluir Todos os Funcionários  ");

    // Each grid gets its own menu and actions for the same commands. Those of the right grid carry
    // the suffix "2", so comandos_ holds both "localizar" and "localizar2".
    for (DataGrid* g : {DBGrid1, DBGrid2}) {
        QMenu* m = menudagrade(g);
        const QString s = g == DBGrid1 ? "" : "2";
        auto novo = [&](const QString& nome, const QString& legenda, const QKeySequence& atalho) {
            QAction* a = comandodagrade(g, m, nome + s, legenda, atalho);
            comandos_.insert(nome + s, a);
            return a;
        };
        connect(novo("efetuarcalculos", "CÁLCULOS E IMPRESSÕES", Qt::Key_F10), &QAction::triggered, this,
                &Tfselfco::efetuarcalculosClick);
        connect(novo("selecionarcentro", "SELECIONAR CENTRO DE CUSTOS             ", Qt::Key_F2),
                &QAction::triggered, this, &Tfselfco::selecionarcentroClick);
        // The command presses the button instead of calling the slot, so a disabled button also
        // stops the key and the menu entry.
        connect(novo("inserirfun", "INSERIR FUNCIONÁRIO SELECIONADO                  ", Qt::Key_Insert),
                &QAction::triggered, inserirselecionado, &QPushButton::click);
        connect(novo("inserirtodosfun", "INSERIR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert),
                &QAction::triggered, inserirtodos, &QPushButton::click);
        connect(novo("excluirfun", "EXCLUIR FUNCIONÁRIO SELECIONADO", Qt::Key_Delete), &QAction::triggered,
                excluirselecionado, &QPushButton::click);
        connect(novo("excluirtodosfun", "EXCLUIR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Delete),
                &QAction::triggered, excluirtodos, &QPushButton::click);
        connect(novo("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this,
                &Tfselfco::localizarClick);
    }
    connect(DBGrid1, &QAbstractItemView::doubleClicked, inserirselecionado, &QPushButton::click);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, excluirselecionado, &QPushButton::click);

    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {inserirselecionado, inserirtodos, excluirselecionado, excluirtodos})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1, 3);
    layout->addLayout(botoes);
    layout->addWidget(DBGrid2, 2);
    setHome(DBGrid1);
    // Esc closes the form from the left grid alone. From the right grid the first press goes back
    // to the candidates and the second closes.
    setEsc([this] {
        if (DBGrid1->hasFocus())
            reject();
        else
            DBGrid1->setFocus();
    });
    // The grids are bound while both datasets are still closed; primeiraExibicao opens them.
    DBGrid1->setDataset(cferias);
    DBGrid2->setDataset(funcionarios);
    resize(1000, 560);
}

Tfselfco::~Tfselfco() = default;

void Tfselfco::primeiraExibicao() {
    try {
        funcionarios->setSql("select * from calcfe order by funnom ");
        funcionarios->setKeyFields("funemp,funcod");
        funcionarios->open();
        Dataset& e = dm->empresas;
        e.close();
        e.clearParams();
        e.setSql("select empreg, empcod, empnom, empadq, emparm, emparh, empaad, empsim, emprir, empalm, empcrf, "
                 "empdal, empceb, empccb, empdcb, empcam, empccm, empdcm, empvam, empsvg, empcid, empras, empcdf, "
                 "empcpm, empmun, emptip, empcgm, empeco, emprsp, empbcs, empvtr, empdpc, empprp, empsrp, empcgc, "
                 "ftafer from emp where empcod=:cod ");
        e.setParam("cod", atual().empresaatual);
        e.open();
        // The empty last argument asks for the candidates of every cost centre, as
        // selecionarcentroClick does when nothing is chosen.
        abrircandidatos(*cferias, atual().empresaatual, atual().competenciaatual, "");
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), unidade, this);
    }
    DBGrid1->setFocus();
}

// Database errors are shown but do not hold the form open: the grids' datasets are closed and the
// base class called after the try block either way.
void Tfselfco::done(int result) {
    try {
        dm->empresas.close();
        limparselecao();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    cferias->close();
    funcionarios->close();
    ModalForm::done(result);
}

bool Tfselfco::podecalcularferias(int modo) {
    if (!cferias->isOpen() || cferias->isEmpty()) return false;
    // The checks query the database for the current candidate. All refusals are collected, but the
    // user is shown just the first, and in mode 1 none.
    const QStringList recusas = recusasdocandidato(*cferias, int(dm->empresas.field("empcod").asInteger()),
                                                   atual().competenciaatual);
    if (recusas.isEmpty()) return true;
    if (modo == 0) {
        mensagem(titulo, recusas.first());
        DBGrid1->setFocus();
    }
    return false;
}

void Tfselfco::atualizarselecionados() {
    // The selection may still be closed when its opening failed on first showing, and then there
    // is nothing to refresh.
    if (funcionarios->isOpen()) funcionarios->refresh();
}

void Tfselfco::botaoClick(const QString& nome) {
    try {
        if (nome == "inserirselecionado") {
            // A refused candidate is not an error: the message has been shown, nothing is written,
            // and the refresh below still runs.
            if (podecalcularferias(0)) gravarofuncionario(*cferias);
        } else if (nome == "inserirtodos") {
            selecionartodos(*cferias, int(dm->empresas.field("empcod").asInteger()), atual().competenciaatual);
        } else if (nome == "excluirselecionado") {
            // Removal follows the focused grid. From the left one the candidate's worker is taken
            // out of the selection by his codes; if he was not selected, the delete finds no row
            // and changes nothing.
            if (DBGrid1->hasFocus() && !cferias->isEmpty() && cferias->field("funcod").asInteger() > 0)
                retirarfuncionario(int(cferias->field("empcod").asInteger()),
                                   int(cferias->field("funcod").asInteger()));
            else if (DBGrid2->hasFocus() && !funcionarios->isEmpty() &&
                     funcionarios->field("funcod").asInteger() > 0)
                retirarfuncionario(int(funcionarios->field("funemp").asInteger()),
                                   int(funcionarios->field("funcod").asInteger()));
        } else if (nome == "excluirtodos") {
            // The establishment comes from the current selected row, which is why an empty
            // selection has to be tested first.
            if (!funcionarios->isEmpty()) retirartodos(int(funcionarios->field("funemp").asInteger()));
        }
        atualizarselecionados();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfselfco::selecionarcentroClick() {
    // The candidates are closed before the search opens, so the left grid is empty until a centre
    // is chosen or the search is given up.
    cferias->close();
    // Without a choice every centre's candidates come back.
    const QString conta =
        escolhernapesquisa("centrocalculo", unidade, this) ? Pesquisa1().Dados.field("pcccta").asString() : QString();
    try {
        abrircandidatos(*cferias, atual().empresaatual, atual().competenciaatual, conta);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    DBGrid1->setFocus();
}

void Tfselfco::efetuarcalculosClick() {
    if (!funcionarios->isOpen() || funcionarios->isEmpty()) {
        mensagem(titulo, "É Necessário Selecionar Funcionário(s) ");
        return;
    }
    // The run stores enjoyments and updates the selected rows, so both lists are read again once
    // the calculation form returns.
    abrirmodulo(fcalcfco, this);
    try {
        cferias->refresh();
        atualizarselecionados();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfselfco::localizarClick() {
    // Among the selected workers the search gets both the name and the funmat column; among the
    // candidates it gets the name alone.
    if (DBGrid2->hasFocus()) {
        TDataSetLocate l(funcionarios, "funnom", "funmat", this);
        l.Execute();
    } else {
        TDataSetLocate l(cferias, "nomefu", "", this);
        l.Execute();
    }
}
