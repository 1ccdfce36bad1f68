/*
 * Lets the user pick workers for one month and calculation kind, then prints only those. Focus
 * drives the flow: entering the left grid copies the options into folha and opens centro, whose
 * current row decides which workers cadastrados offers, while entering an option field closes all
 * of it. Picks are kept as worker codes in escolhidos, and abrirescolhidos rebuilds
 * folha.funcionarios, the right grid's dataset, after a change to them. Printing reads the same
 * folha, so the document methods first open the lists when they are closed.
 */
#include "reports/payroll/synthetic/picked_workers_form.h"
#include "reports/payroll/list_helpers.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payroll/synthetic/picked_workers_sheet.h"
#include "reports/payroll/synthetic/summary_preview.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfrelfps* frelfps = nullptr;

namespace {
const char* const unidade = "urelfps";
} // namespace

Tfrelfps::Tfrelfps(QWidget* parent)
    : ModalForm("frelfps", "  RELATÓRIO FOLHA DE PAGAMENTO (FUNCIONÁRIOS SELECIONADOS)", parent), barra(this),
      oculta(this), centro(dm->zco), cadastrados(dm->zco), folha(dm->zco) {
    setGlobal(frelfps);
    folha.mensalapenas = true;
    auto* opcoesl = new QGridLayout;
    // The position of an entry is what the queries use: calculo 0 to 6 becomes calesp 1 to 7, and
    // the UF order has to equal the ufs table in sqlselecionados::cadastrados, where SP is 26 on
    // both sides. Position 28, TODAS, lies past the 28 abbreviations and turns the filter off.
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano"),
                 workersSelectionOption(9),
                 // Casual, self-employed and carrier workers have only the monthly payroll.
                 listOption("calculo", "Cálculo",
                            {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISÃO NORMAL", "1ª PARC. 13º SALARIO",
                             "2ª PARC. 13º SALARIO", "RESCISÃO COMPLEM.", "MENSAL + COMPLEM."})
                     .onlyWhen([](const OptionValues& o) {
                         // Selection 9, which the queries take as no filter on the worker type, is
                         // left out along with 3, 4 and 5.
                         const int s = o.index("selecao");
                         return s == 0 || s == 1 || s == 2 || s == 6 || s == 7 || s == 8;
                     }),
                 listOption("opcaoimpressao", "Impressão", {"SEQUÊNCIAL", "CÁLCULO CHEIO"}),
                 yesNoOption("bases", "Bases", 1), yesNoOption("assinatura", "Assinatura", 0),
                 listOption("estados", "UF",
                            {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "FN", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "TODAS"},
                            28)},
                7);
    // The visible options report their focus to eventFilter, so that going back to one of them
    // discards lists read with the old values.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    selecao = barra.widget<TQzComboBox>("selecao");
    calculo = barra.widget<TQzComboBox>("calculo");
    opcaoimpressao = barra.widget<TQzComboBox>("opcaoimpressao");
    bases = barra.widget<TQzComboBox>("bases");
    assinatura = barra.widget<TQzComboBox>("assinatura");
    estados = barra.widget<TQzComboBox>("estados");
    // The level is not shown nor kept in the option file: the form reads the report by its first level.
    auto* escondida = new QWidget(this);
    escondida->hide();
    // Built without entries because the levels depend on the plan of the current company;
    // preencherniveis fills them on the first showing and after a company change.
    oculta.build(new QGridLayout(escondida), {listOption("nivel", "Nível", {})}, 1);
    nivel = oculta.widget<TQzComboBox>("nivel");

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns(
        {{"FUNNOM", "Funcionários Cadastrados", 260}, {"FUNCAO", "Cargo", 160}, {"FUNEST", "UF", 40}});
    RxDBGrid1->setDataset(&cadastrados);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Funcionários Selecionados", 260}});
    RxDBGrid2->setDataset(&folha.funcionarios);
    for (QObject* o : {static_cast<QObject*>(RxDBGrid1), static_cast<QObject*>(RxDBGrid2)})
        o->installEventFilter(this);
    // Only a worker dragged from the available list.
    arrastarlinhas(RxDBGrid1, RxDBGrid2, [this] { escolher(); });
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfrelfps::escolher);

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* menu = menudagrade(RxDBGrid1);
    const auto comando = [&](QMenu* m, DataGrid* g, const char* nome, const QString& legenda,
                             const QKeySequence& t) { return comandodagrade(g, m, nome, legenda, t); };
    impressao = comando(menu, RxDBGrid1, "impressao", "IMPRIMIR (MODO GRÁFICO)", Qt::Key_F10);
    impressaomsdos =
        comando(menu, RxDBGrid1, "impressaomsdos", "IMPRIMIR (MODO MS-DOS)", Qt::CTRL | Qt::Key_T);
    selecionarempresa = comando(menu, RxDBGrid1, "selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    inserirfuncionario =
        comando(menu, RxDBGrid1, "inserirfuncionario", "INSERIR FUNCIONÁRIO SELECIONADO", Qt::Key_Insert);
    inserirtodos =
        comando(menu, RxDBGrid1, "inserirtodos", "INSERIR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert);
    localizarcentro = comando(menu, RxDBGrid1, "localizarcentro", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    QMenu* menu2 = menudagrade(RxDBGrid2);
    menu2->addAction(impressao);
    menu2->addAction(impressaomsdos);
    menu2->addAction(selecionarempresa);
    excluir = comando(menu2, RxDBGrid2, "excluir", "EXCLUIR FUNCIONÁRIO SELECIONADO", Qt::Key_Delete);
    menu2->addAction(localizarcentro);
    // Both menus share these four actions, so one handler serves both grids. The window context
    // and addAction on the form keep F10, Ctrl+T, F7 and Alt+L working while an option field has
    // the focus.
    for (QAction* a : {impressao, impressaomsdos, selecionarempresa, localizarcentro}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(impressao, &QAction::triggered, this, &Tfrelfps::imprimirgrafico);
    connect(impressaomsdos, &QAction::triggered, this, &Tfrelfps::imprimirmatricial);
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelfps::outraempresa);
    connect(inserirfuncionario, &QAction::triggered, this, &Tfrelfps::escolher);
    connect(inserirtodos, &QAction::triggered, this, &Tfrelfps::escolhertodos);
    connect(excluir, &QAction::triggered, this, &Tfrelfps::excluirescolhido);
    connect(localizarcentro, &QAction::triggered, this, [this] {
        // The search goes to the picked list only when its grid has the focus and the list is
        // open; otherwise it falls back to the available workers.
        if (RxDBGrid2->hasFocus() && folha.funcionarios.isOpen())
            localizarregistro(this, folha.funcionarios, {"funnom", "funmat"});
        else if (cadastrados.isOpen())
            localizarregistro(this, cadastrados, {"funnom", "funmat"});
    });
    // No grid shows centro, but its row sets the account prefix the available workers are read
    // for. If that reading fails only the available list is closed, so no worker of the previous
    // centre can be picked by mistake, and the picks already made stay.
    connect(&centro, &Dataset::currentRowChanged, this, [this] {
        if (!lernobanco(dm->zco, unidade, this, [&] { abrircadastrados(); })) {
            cadastrados.close();
        }
    });
    setEsc([this] { voltar(); });
    closeOnDone(centro);
    closeOnDone(cadastrados);
    closeOnDone(folha.funcionarios);
    resize(900, 560);
}

Tfrelfps::~Tfrelfps() = default;

OpcoesDaFolha Tfrelfps::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaFolha o;
    o.selecao = v.index("selecao");
    o.calculo = v.index("calculo");
    // An empty level list has index -1. It becomes 0 here and so level 1 in the query, which
    // receives nivel + 1.
    o.nivel = std::max(0, nivel->currentIndex());
    o.opcaoimpressao = v.index("opcaoimpressao");
    o.bases = v.index("bases");
    o.assinatura = v.index("assinatura");
    o.diretoria = 0;
    return o;
}

void Tfrelfps::preencherniveis() {
    QStringList niveis;
    // When the reading fails niveis stays empty, and the level list is emptied rather than left
    // with the levels of another plan.
    lernobanco(dm->zco, unidade, this, [&] { niveis = niveisdoresumo(dm->zco, atual().planocentro); });
    oculta.setItems("nivel", niveis);
}

void Tfrelfps::primeiraExibicao() {
    mesinformado->setDate(primeirodiadomes(atual().competenciaatual));
    preencherniveis();
    mesinformado->setFocus();
}

bool Tfrelfps::calculoSaida() {
    // Trainees are limited to the first two kinds, MENSAL and QUINZENAL. Another one, such as
    // FÉRIAS at index 2, is put back to 0 and the field takes the focus again.
    if (selecao->currentIndex() == 6 && calculo->currentIndex() >= 2) {
        mensagem(atual().titulosistema, "Tipo de Cálculo Selecionado Inexistente Para Estagiário");
        calculo->setCurrentIndex(0);
        calculo->setFocus();
        return false;
    }
    return true;
}

void Tfrelfps::fecharlistas() {
    centro.close();
    cadastrados.close();
    // The codes were picked for one company, month and kind. If they were kept, they would
    // reappear in the next picked list without having been offered there.
    escolhidos.clear();
    folha.funcionarios.close();
}

bool Tfrelfps::entrarnagrade() {
    if (!mostrarrecusas(barra.check())) return false;
    // folha is refilled even when the lists are already open, because documentomatricial leaves
    // its level at 0.
    folha.mes = primeirodiadomes(mesinformado->date());
    folha.opcoes = opcoes();
    folha.empresa = atual().empresaatual;
    folha.plano = atual().planocentro;
    folha.niveiscentro = atual().niveiscentro;
    // Open lists were read with the options still on screen, since focusing an option would have
    // closed them. Coming back from the picked grid therefore keeps both lists and picks.
    if (centro.isOpen()) return true;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            const OpcoesDaFolha& o = folha.opcoes;
            centro.clearParams();
            centro.setSql(sqlselecionados::centros(o.calculo, o.selecao));
            centro.setParam("emp", folha.plano);
            centro.setParam("cal_emp", folha.empresa);
            centro.setParam("mac", folha.mes);
            // The parameters must follow the same conditions as the text built by centros. Kind 7
            // has its calesp values 1 and 7 written into the SQL and so no :esp; the others use
            // the index plus one, FÉRIAS 2 giving 3.
            if (o.calculo != 7) centro.setParam("esp", o.calculo + 1);
            centro.setParam("niv", o.nivel + 1);
            if (o.selecao != 9) centro.setParam("tfu", o.selecao);
            centro.open();
            abrircadastrados();
            abrirescolhidos(folha, escolhidos);
        })) {
        // A partly opened state is undone, since a centro left open would make the next entry skip
        // the reading.
        fecharlistas();
        return false;
    }
    return true;
}

void Tfrelfps::abrircadastrados() {
    // Closing comes before the test, so an empty centre list does not leave the workers of an
    // earlier centre in the grid.
    cadastrados.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const OpcoesDaFolha& o = folha.opcoes;
    const int c = o.calculo;
    cadastrados.clearParams();
    cadastrados.setSql(
        sqlselecionados::cadastrados(c, o.selecao, estados->currentIndex(), folha.ultimonivel()));
    cadastrados.setParam("emp", folha.empresa);
    cadastrados.setParam("mac", folha.mes);
    // For a report month of March, adm is 31 March while mac is 1 March: a worker admitted on any
    // day of the month is still offered.
    cadastrados.setParam("adm", ultimodiadomes(folha.mes));
    if (c != 7) cadastrados.setParam("esp", c + 1);
    if (estados->currentIndex() < 28) cadastrados.setParam("est", estados->currentIndex());
    if (o.selecao != 9) cadastrados.setParam("tfu", o.selecao);
    // The trailing % takes in the accounts below the centre: with pcccta 12, accounts 12 and 1205
    // match and 21 does not.
    cadastrados.setParam("cta", centro.field("pcccta").asString() + "%");
    if (c != 6) cadastrados.setParam("dem", folha.mes);
    // Kinds 6 and 7 test resmrc against both ends of the month. Kind 7 also uses :dem, which the
    // text for kind 6 does not name, hence the two separate conditions.
    if (c == 6 || c == 7) {
        cadastrados.setParam("ini", folha.mes);
        cadastrados.setParam("fin", ultimodiadomes(folha.mes));
    }
    cadastrados.open();
}

void Tfrelfps::atualizarescolhidos() {
    lernobanco(dm->zco, unidade, this, [&] { abrirescolhidos(folha, escolhidos); });
}

void Tfrelfps::escolher() {
    if (!cadastrados.isOpen() || cadastrados.isEmpty()) return;
    const int cod = int(cadastrados.field("dmecod").asInteger());
    // Dragging, double click and Insert all end here, so a worker already picked is an ordinary
    // case and is ignored.
    if (escolhidos.contains(cod)) return;
    escolhidos << cod;
    atualizarescolhidos();
}

void Tfrelfps::escolhertodos() {
    if (!cadastrados.isOpen()) return;
    // Takes the workers now listed, those of the current centre and UF, and adds them to earlier
    // picks. The picked list is read once after the loop instead of once per worker.
    for (cadastrados.first(); !cadastrados.eof(); cadastrados.next()) {
        const int cod = int(cadastrados.field("dmecod").asInteger());
        if (!escolhidos.contains(cod)) escolhidos << cod;
    }
    cadastrados.first();
    atualizarescolhidos();
}

void Tfrelfps::excluirescolhido() {
    Dataset& f = folha.funcionarios;
    if (!f.isOpen() || f.isEmpty() || f.field("funnom").asString().isEmpty()) return;
    // Only the code is dropped; the row disappears when the list is read again from the codes that
    // remain.
    escolhidos.removeAll(int(f.field("dmecod").asInteger()));
    atualizarescolhidos();
}

bool Tfrelfps::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Only the left grid loads the lists. Entering the right one changes nothing, so picks can
        // be removed without reading everything again.
        if (objeto == RxDBGrid1)
            entrarnagrade();
        else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado)
            fecharlistas();
        break;
    case QEvent::FocusOut:
        if (objeto == calculo) calculoSaida();
        break;
    default:
        break;
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelfps::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2})) reject();
}

void Tfrelfps::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Centres and picks belong to the company they were read for, so a real change discards them
    // and loads the levels of the new plan. Choosing the same company again keeps them.
    if (atual().empresaatual != antes) {
        fecharlistas();
        preencherniveis();
        mesinformado->setFocus();
    }
}

ReportDocument Tfrelfps::documentografico() {
    // Printing from an option field finds the lists closed, because that focus closed them; they
    // are then read with nothing picked.
    if (!centro.isOpen()) entrarnagrade();
    // Grouped by centre when the hidden level is not the first (a plan without levels) and the list does not
    // hold exactly one centre.
    if (nivel->currentIndex() != 0 && centro.recordCount() != 1)
        return folhaagrupadadosescolhidos(folha, centro, escolhidos, dm->zco, mesextensodoresumo(folha.mes));
    // Loads all the picks, with no centre filter, before the sheet goes through them.
    abrirescolhidos(folha, escolhidos);
    return folhadosescolhidos(folha, dm->zco, mesextensodoresumo(folha.mes));
}

ReportDocument Tfrelfps::documentomatricial() {
    if (!centro.isOpen()) entrarnagrade();
    // The sheet prints the one centre list of the first level over the picked workers.
    folha.opcoes.nivel = 0;
    // folha has its own centre list, apart from the form's centro, so the form's row is not moved
    // and folha.centro can be closed once the sheet is made. The level has to be set before this
    // call.
    folha.abrircentros();
    abrirescolhidos(folha, escolhidos);
    const CabecalhoEmpresa empresa = lerCabecalhoEmpresa(dm->zco, atual().empresaatual);
    ReportDocument d = folhamatricialdosescolhidos(folha, dm->zco, empresa);
    folha.centro.close();
    // The right grid shows this same dataset, so it is read again to show all the picks after the
    // run.
    abrirescolhidos(folha, escolhidos);
    return d;
}

void Tfrelfps::imprimirgrafico() {
    // The grouped sheet takes each group's account from the current row of centro, so a run can
    // end on another centre. The code saved here puts the row back, and with it the available
    // workers.
    const QVariant centroatual =
        centro.isOpen() && !centro.isEmpty() ? centro.field("pcccod").value() : QVariant();
    previsualizardocumento(this, unidade, [this] { return documentografico(); });
    if (centroatual.isValid() && centro.isOpen()) centro.locate("pcccod", {centroatual});
}

void Tfrelfps::imprimirmatricial() {
    previsualizardocumento(this, unidade, [this] {
        // Set inside the callback, so the wait cursor covers only the building of the document and
        // is gone once the callback returns.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The cursor comes back however the run ends.
        struct Restaurar {
            ~Restaurar() { QApplication::restoreOverrideCursor(); }
        } restaurar;
        return documentomatricial();
    });
}
