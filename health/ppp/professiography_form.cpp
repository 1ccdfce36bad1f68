/*
 * Lists the activity periods of one worker in a modal grid and starts what can be done with them:
 * insert, change, delete, open the risk factors, or rebuild everything from the history. The forms
 * it opens get their subject through shared state, not arguments: a number in
 * atual().codigoselecionado, the position in cargoatividade(), and the whole period through the
 * global fprofisf. That state therefore has to be set before abrirmodulo is called. Database
 * writes go through gravarnobanco, and the list is read again only when the write succeeded.
 */
#include "health/ppp/professiography_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/ppp/activity_period_form.h"
#include "health/ppp/ppp_worker.h"
#include "health/ppp/risk_factors_form.h"

#include <QAction>
#include <QVBoxLayout>

// Tfpppfri copies the selected period through this pointer and tests it for null first.
Tfprofisf* fprofisf = nullptr;

// The static lives for the whole run and is handed out by reference, so fatoresClick assigns to
// the call itself and Tfpppfri::primeiraExibicao reads the same integer. It is 0 until the first
// assignment.
int& cargoatividade() {
    static int cargo = 0;
    return cargo;
}

// lotacao is bound to dm->zco in the initializer list, so dm must exist before this form is built.
// No row is read here; that waits for primeiraExibicao.
Tfprofisf::Tfprofisf(QWidget* parent)
    : ModalForm("fprofisf", "   DESCRIÇÃO DE ATIVIDADES", parent, Keys::List), lotacao(dm->zco) {
    setGlobal(fprofisf);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"LOTDIN", "Início", 80},
                      {"LOTDTE", "Final", 80},
                      {"LOTSET", "Setor", 250},
                      {"LOTCAR", "", 40},
                      {"LOTCAN", "Cargo", 250}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR DESCRIÇÃO DE ATIVIDADE", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR DESCRIÇÃO SELECIONADA");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR DESCRIÇÃO SELECIONADA", Qt::Key_Delete);
    fatores = comandodagrade(grid, menu, "fatores", "FATORES DE RISCO DA ATIVIDADE SELECIONADA", Qt::Key_F3);
    automatico = comandodagrade(grid, menu, "automatico",
                                "GRAVAR ATIVIDADE E FATORES DO FUNCIONÁRIO AUTOMÁTICAMENTE", Qt::Key_F2);
    connect(inserir, &QAction::triggered, this, &Tfprofisf::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfprofisf::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfprofisf::excluirClick);
    connect(fatores, &QAction::triggered, this, &Tfprofisf::fatoresClick);
    connect(automatico, &QAction::triggered, this, &Tfprofisf::automaticoClick);
    grid->installEventFilter(this);
    setHome(grid);
    resize(760, 420);
}

// The grid is a child widget, deleted by the base class after lotacao is gone, so the dataset is
// closed here while the grid that shows it still exists.
Tfprofisf::~Tfprofisf() {
    lotacao.close();
}

void Tfprofisf::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    setWindowTitle("   DESCRIÇÃO DE ATIVIDADES    (PPP - " + t.funnom + "  -  ADMISSÃO: " +
                   t.funadm.toString("dd/MM/yyyy") + ")");
    atualizar();
    grid->setFocus();
}

// The first call sets the SQL and its parameters and opens the list; later calls only refresh it.
// Employer, establishment and worker thus stay those of the opening. If the opening fails, the
// grid gets no dataset.
void Tfprofisf::atualizar() {
    if (!lotacao.isOpen()) {
        lotacao.setKeyFields("lotcod");
        lotacao.setSql(sqlprofissiografia());
        lotacao.setParam("emp", atual().empregadoratual);
        lotacao.setParam("est", atual().empresaatual);
        lotacao.setParam("cod", trabalhadorppp().funcod);
        if (!lernobanco(dm->zco, "uprofisf", this, [&] { lotacao.open(); })) return;
        grid->setDataset(&lotacao);
        return;
    }
    lernobanco(dm->zco, "uprofisf", this, [&] { lotacao.refresh(); });
}

// Enter on the grid acts as the change command; this relies on the filter installed on the grid in
// the constructor.
bool Tfprofisf::eventFilter(QObject* objeto, QEvent* evento) {
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}

// With no row to read, the result is a default period whose lotcod 0 means a new one, so callers
// must not take it for a stored period. The texts are trimmed except atides, which keeps its
// blanks and line breaks.
PeriodoDeAtividade Tfprofisf::atividadeselecionada() const {
    PeriodoDeAtividade p;
    if (!lotacao.isOpen() || lotacao.isEmpty()) return p;
    p.lotcod = int(lotacao.field("lotcod").asInteger());
    p.lotdin = lotacao.field("lotdin").asDate();
    p.lotdte = lotacao.field("lotdte").asDate();
    p.lottip = int(lotacao.field("lottip").asInteger());
    p.lotset = lotacao.field("lotset").asString().trimmed();
    p.lotcgc = lotacao.field("lotcgc").asString().trimmed();
    p.lotpcc = int(lotacao.field("lotpcc").asInteger());
    p.lotcta = lotacao.field("lotcta").asString().trimmed();
    p.lotfnc = lotacao.field("lotfnc").asString().trimmed();
    p.lotcar = int(lotacao.field("lotcar").asInteger());
    p.lotcbo = lotacao.field("lotcbo").asString().trimmed();
    p.lotcan = lotacao.field("lotcan").asString().trimmed();
    p.lotexp = int(lotacao.field("lotexp").asInteger());
    p.atides = lotacao.field("atides").asString();
    return p;
}

void Tfprofisf::inserirClick() {
    // Zero tells the editor to start a new period; alterarClick passes the row's lotcod in the
    // same place.
    atual().codigoselecionado = 0;
    abrirmodulo(fpppati, this);
}

void Tfprofisf::alterarClick() {
    if (!lotacao.isOpen() || lotacao.isEmpty()) return;
    atual().codigoselecionado = int(lotacao.field("lotcod").asInteger());
    abrirmodulo(fpppati, this);
}

void Tfprofisf::excluirClick() {
    if (!lotacao.isOpen() || lotacao.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "A DESCRIÇÃO E OS FATORES DE RISCO DA FUNÇÃO SERÃO EXCLUÍDOS\n\n"
                                                   "Confirma Excluir a Descrição de Atividades Selecionada?"))
        return;
    // The number is taken before the write, so the deletion does not depend on the list's current
    // row while it runs.
    const int lotcod = int(lotacao.field("lotcod").asInteger());
    if (gravarnobanco(dm->zco, "uprofisf", this, [&] {
            excluirperiodo(dm->zco, atual().empregadoratual, atual().empresaatual, trabalhadorppp().funcod, lotcod);
        }))
        atualizar();
}

void Tfprofisf::fatoresClick() {
    if (!lotacao.isOpen() || lotacao.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar as Atividades do Cargo Para Vincular Fator de Risco");
        return;
    }
    // Here the shared number is the worker's code (lotfun), not the period's lotcod as in
    // alterarClick: Tfpppfri takes it as its funcod_.
    atual().codigoselecionado = int(lotacao.field("lotfun").asInteger());
    cargoatividade() = int(lotacao.field("lotcar").asInteger());
    abrirmodulo(fpppfri, this);
}

void Tfprofisf::automaticoClick() {
    if (!confirmar(atual().titulosistema, "AS ATIVIDADES E FATORES DE RISCO EXISTENTES SERÃO EXCLUÍDOS\n\n"
                                          "Confirma Importar Atividades e Fatores de Risco do Cadastro de Cargos?"))
        return;
    if (!gravarnobanco(dm->zco, "uprofisf", this, [&] {
            montarprofissiografia(dm->zco, atual().empregadoratual, atual().empresaatual, atual().planocentro,
                                  trabalhadorppp());
        }))
        return;
    atualizar();
    mensagem(atual().titulosistema, "Atividades e Fatores de Risco Importados");
}
