/*
 * Lists one establishment's workers and opens the other PPP forms for the one under the cursor.
 * The dataset's row signals feed linhamudou, which copies the row into the shared
 * trabalhadorppp(); the worker commands check that record first, so it has to be current before a
 * form opens. abrirfuncionarios does the loading, at the first showing, on the switch to the
 * dismissed and after a change of company. The destructor clears the shared worker again.
 */
#include "health/ppp/ppp_controls_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/exams/health_certificates_form.h"
#include "health/exams/medical_exams_form.h"
#include "health/ppp/ppp_controls.h"
#include "health/ppp/ppp_print_form.h"
#include "health/ppp/ppp_responsibles_form.h"
#include "health/ppp/ppp_worker.h"
#include "health/ppp/professiography_form.h"
#include "registries/auxiliary/unhealthy/unhealthy_conditions_form.h"

#include <QAction>
#include <QVBoxLayout>

Tfselppp* fselppp = nullptr;

// The dataset is bound to dm->zco in the initializer list, so the data module must exist before
// this form is created. No rows are read here; primeiraExibicao does the first load, once the
// signals are connected.
Tfselppp::Tfselppp(QWidget* parent)
    : ModalForm("fselppp", "  PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO  (CONTROLES)", parent, Keys::List),
      funcionarios(dm->zco) {
    setGlobal(fselppp);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"FUNMAT", "Matricula", 70},
                      {"FUNNOM", "Nome", 300},
                      {"FUNADM", "Admissão", 80},
                      {"FUNCAR", "", 40},
                      {"FUNCAO", "Cargo", 250}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    grid->setAlternatingRowColors(true);
    // Both columns are found by name in the list's query, so funafp and funcon must stay in its
    // select even though the grid does not show them.
    grid->setItemDelegate(new RowStyleDelegate(grid, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
        const int afp = d.value(linha, d.columnIndex("funafp")).toInt();
        const int con = d.value(linha, d.columnIndex("funcon")).toInt();
        if (linhaemvermelho(afp, con)) {
            o.palette.setColor(QPalette::Text, Qt::red);
            // A selected row is painted with HighlightedText, so setting Text alone would lose the
            // red under the cursor.
            o.palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    profissiografia = comandodagrade(grid, menu, "montarprofissiografia", "MONTAR PROFISSIOGRAFIA", Qt::Key_F3);
    impressao = comandodagrade(grid, menu, "impressaoppp", "IMPRESSÃO  DO  P.P.P", Qt::Key_F10);
    monitoramento = comandodagrade(grid, menu, "monitoramento", "MONITORAMENTO DA SAÚDE ", Qt::Key_F6);
    exames = comandodagrade(grid, menu, "exames", "EXAMES MÉDICOS E PERIÓDICOS", Qt::Key_F4);
    desligados = comandodagrade(grid, menu, "desligados", "MOSTRAR CADASTROS DE DESLIGADOS", Qt::Key_F2);
    periodicos = comandodagrade(grid, menu, "periodicos", "CADASTRAR EXAMES PERIÓDICOS  (TODOS)", Qt::Key_F8);
    responsaveis =
        comandodagrade(grid, menu, "responsaveis", "RESPONSAVEL PPP - MONITORACAO - REGISTROS", Qt::Key_F9);
    insalubridade = comandodagrade(grid, menu, "insalubridade",
                                   "INSALUBRIDADE, PERICULOSIDADE E APOSENTADORIA ESPECIAL", Qt::Key_F5);
    outraempresa = comandodagrade(grid, menu, "outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    localizar = comandodagrade(grid, menu, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(profissiografia, &QAction::triggered, this, [this] { abrirdotrabalhador(fprofisf); });
    connect(impressao, &QAction::triggered, this, [this] { abrirdotrabalhador(fimprime); });
    connect(monitoramento, &QAction::triggered, this, [this] { abrirdotrabalhador(fselaso); });
    connect(exames, &QAction::triggered, this, [this] { abrirdotrabalhador(fexamef); });
    connect(responsaveis, &QAction::triggered, this, [this] { abrirdotrabalhador(frespppp); });
    connect(insalubridade, &QAction::triggered, this, [this] {
        if (!temtrabalhador()) return;
        // This form also gets the worker's code through codigoselecionado, which has to be set
        // before it opens.
        atual().codigoselecionado = trabalhadorppp().funcod;
        abrirmodulo(fcadipap, this);
    });
    connect(desligados, &QAction::triggered, this, &Tfselppp::desligadosClick);
    connect(periodicos, &QAction::triggered, this, &Tfselppp::periodicosClick);
    connect(outraempresa, &QAction::triggered, this, &Tfselppp::outraempresaClick);
    connect(localizar, &QAction::triggered, this, [this] {
        // The search works on loaded rows, so it is ignored while the list is closed, as after a
        // failed read.
        if (!funcionarios.isOpen()) return;
        TDataSetLocate localizador(&funcionarios, "funnom", "funmat", this);
        localizador.Execute();
    });
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfselppp::linhamudou);
    connect(&funcionarios, &Dataset::rowsReset, this, &Tfselppp::linhamudou);
    setHome(grid);
    resize(820, 520);
}

Tfselppp::~Tfselppp() {
    // Closed before the reset: a row signal raised by the close runs linhamudou, which could
    // otherwise put a worker back.
    funcionarios.close();
    trabalhadorppp() = TrabalhadorPpp();
}

void Tfselppp::primeiraExibicao() {
    abrirfuncionarios(1);
    grid->setFocus();
}

void Tfselppp::abrirfuncionarios(int selecao) {
    modo = selecao;
    funcionarios.close();
    funcionarios.setKeyFields("funemp,funcod");
    funcionarios.setSql(sqlfuncionariosppp(selecao));
    funcionarios.setParam("emp", atual().empresaatual);
    // A failed read leaves with the list closed, before the grid and the current worker are
    // refreshed.
    if (!lernobanco(dm->zco, "uselppp", this, [&] { funcionarios.open(); })) return;
    grid->setDataset(&funcionarios);
    // Called directly so that the current worker matches the new rows without relying on a signal
    // from the opening.
    linhamudou();
}

bool Tfselppp::temtrabalhador() const {
    return trabalhadorppp().funcod != 0;
}

void Tfselppp::linhamudou() {
    trabalhadorppp() = trabalhadordoppp(funcionarios);
    // Without a worker the previous kind stays; otherwise it becomes 0 or 7, the kinds the list's
    // filter admits.
    if (temtrabalhador()) atual().tipotrabalhador = trabalhadorppp().funtfu;
}

// F is deduced from the form's global pointer, which goes on to abrirmodulo by reference. The
// definition can stay in this file because the constructor's lambdas are what instantiate it.
template <class F> void Tfselppp::abrirdotrabalhador(F*& variavel) {
    if (!temtrabalhador()) return;
    abrirmodulo(variavel, this);
}

void Tfselppp::desligadosClick() {
    abrirfuncionarios(modo == 1 ? 0 : 1);
}

void Tfselppp::periodicosClick() {
    if (!confirmarpadraonao(atual().titulosistema, perguntaperiodicosdetodos(atual().competenciaatual))) return;
    // The codes are copied out before the write starts, so the run does not depend on the
    // dataset's cursor.
    QList<TrabalhadorListado> lista;
    if (funcionarios.isOpen())
        for (int i = 0; i < funcionarios.recordCount(); ++i)
            lista << TrabalhadorListado{funcionarios.value(i, funcionarios.columnIndex("funcod")).toInt(),
                                        funcionarios.value(i, funcionarios.columnIndex("funcon")).toInt()};
    // One block surrounds the whole run; a false result leaves without moving the cursor or
    // showing the closing message.
    if (!gravarnobanco(dm->zco, "uselppp", this, [&] {
            cadastrarperiodicos(dm->zco, atual().empresaatual, atual().competenciaatual, lista);
        }))
        return;
    if (funcionarios.isOpen()) funcionarios.first();
    mensagem(atual().titulosistema, "Exames Periódicos Atualizados");
}

void Tfselppp::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // The comparison needs abrirmodulo to return after the picker has closed. The same company
    // keeps the list and its mode; a new one starts again with the current workers.
    if (atual().empresaatual != antes) abrirfuncionarios(1);
}
