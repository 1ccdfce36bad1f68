/*
 * Drives one cycle shared by the report forms: focus on a grid validates the options and opens the
 * centres, a change of centre reloads its workers, and focus on an option closes both lists.
 * montar has to run before the form is shown, since it builds the grids, commands and connections
 * the other methods rely on. The datasets centro and funcionarios hold the state that the screen,
 * the export and the prints work from. A print reads workers through the same abrirfuncionarios
 * that fills the grid, so both follow the same options, and afterwards finds the current rows
 * again by key.
 */
#include "reports/workers/worker_report_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "reports/payroll/list_helpers.h"
#include "reports/workers/selected_fields.h"
#include "frame/core/file_output.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

WorkerReportForm::WorkerReportForm(const QString& objectName, const QString& caption, QWidget* parent)
    : ModalForm(objectName, caption, parent), barra(this), centro(dm->zco), funcionarios(dm->zco) {
    // These three callbacks hold every outside effect of printing and exporting, so replacing one
    // changes the behaviour without touching the methods that call it.
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    escolherarquivo = [this](const QString& filtro, const QString& extensao) {
        QString f = QFileDialog::getSaveFileName(this, QString(), QString(), filtro);
        // The extension is added only when missing, whatever its case: "lista" becomes
        // "lista.xlsx" and "LISTA.XLSX" stays. A cancelled dialog stays empty, which
        // exportarexcelClick takes as the sign to stop.
        if (!f.isEmpty() && !f.endsWith("." + extensao, Qt::CaseInsensitive)) f += "." + extensao;
        return f;
    };
    abrirarquivo = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
}

WorkerReportForm::~WorkerReportForm() {
    fecharaosair(funcionarios);
    fecharaosair(centro);
}

void WorkerReportForm::montar(const QuadroDoRelatorio& quadro) {
    // The copy is kept because the event filter, the prints and the export read it long after the
    // caller's table is gone.
    quadro_ = quadro;
    auto* opcoes = new QGridLayout;
    barra.build(opcoes, quadro.opcoes, quadro.porlinha);
    // The option widgets must exist before this loop; the filter on them is what closes the lists
    // when one gets the focus.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(quadro.colunas);
    RxDBGrid2->setDataset(&funcionarios);
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);
    for (const LocalizarNaGrade& g : quadro.gradesdomeio)
        g.grade->installEventFilter(this);
    for (DataGrid* g : quadro.gradesdofim)
        g->installEventFilter(this);

    popmenu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, popmenu);
    for (DataGrid* g : quadro.gradesdofim)
        menususpenso(g, popmenu);
    // Creates one action on the centre grid and adds the same object to the worker grid and the
    // grids after it, so a single connection serves them all.
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, popmenu, nome, legenda, tecla);
        RxDBGrid2->addAction(a);
        for (DataGrid* g : quadro_.gradesdofim)
            g->addAction(a);
        return a;
    };
    imprimir = comando("imprimir", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimirselecionado = comando("imprimirselecionado", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    // Without this option the pointer stays null, so code that uses imprimirfuncionario has to
    // test it first.
    if (quadro_.imprimirfuncionario) {
        imprimirfuncionario = comando("imprimirfuncionario", "IMPRIMIR FUNCIONARIO SELECIONADO", Qt::ALT | Qt::Key_F10);
        connect(imprimirfuncionario, &QAction::triggered, this, &WorkerReportForm::imprimirfuncionarioClick);
    }
    popmenu->addSeparator();
    selecionarempresa = comandooutraempresa(RxDBGrid1, popmenu, [this] { empresamudada(); });
    selecionarempresa->setText(quadro.selecionarempresa);
    popmenu->addSeparator();
    QList<LocalizarNaGrade> listas = {{RxDBGrid1, &centro, {"pccnom", "pccnom"}}};
    listas << quadro_.gradesdomeio;
    listas << LocalizarNaGrade{RxDBGrid2, &funcionarios, quadro_.localizar};
    localizar = comandolocalizar(popmenu, listas);
    if (quadro_.exportacao != QuadroDoRelatorio::Exportacao::Nenhuma) {
        exportarexcel = comando("exportarexcel", "EXPORTAR PLANILHA EXCEL", Qt::CTRL | Qt::Key_X);
        connect(exportarexcel, &QAction::triggered, this, &WorkerReportForm::exportarexcelClick);
    }
    connect(imprimir, &QAction::triggered, this, [this] { imprimirClick(false); });
    connect(imprimirselecionado, &QAction::triggered, this, [this] { imprimirClick(true); });
    // From here on, moving the cursor in the centre grid is enough to reload the workers. The
    // methods that open or restore the lists also call centroMudou directly and do not depend on
    // this signal.
    connect(&centro, &Dataset::currentRowChanged, this, &WorkerReportForm::centroMudou);

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoes);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    // Records the grids from left to right as they are laid out. The Esc handler captures the list
    // by value because this local is gone when the key is pressed.
    QList<QWidget*> ordem = {RxDBGrid1};
    for (const LocalizarNaGrade& g : quadro_.gradesdomeio) {
        grades->addWidget(g.grade, 1);
        ordem << g.grade;
    }
    grades->addWidget(RxDBGrid2, 2);
    ordem << RxDBGrid2;
    for (DataGrid* g : quadro_.gradesdofim) {
        grades->addWidget(g, 2);
        ordem << g;
    }
    l->addLayout(grades, 1);
    setEsc([this, ordem] {
        if (voltarnasgrades(focusWidget(), primeirocampo(), ordem)) reject();
    });
    closeOnDone(funcionarios);
    closeOnDone(centro);
    resize(1000, 560);
}

QWidget* WorkerReportForm::primeirocampo() const {
    return barra.widget(quadro_.primeirocampo);
}

void WorkerReportForm::primeiraExibicao() {
    mesdorelatorio = primeirodiadomes(atual().competenciaatual);
    if (!quadro_.mes.isEmpty()) {
        // The bar's signals are held back while the default month is filled in, so that nothing
        // connected to it takes this for a change made by the user.
        const QSignalBlocker b(&barra);
        barra.setValue(quadro_.mes, mesdorelatorio.toString("dd/MM/yyyy"));
    }
    preencherniveis();
    if (QWidget* w = barra.widget(quadro_.primeirocampo)) w->setFocus();
}

void WorkerReportForm::preencherniveis() {
    QStringList niveis;
    // Only the read runs under lernobanco. If it fails, niveis is still empty and the level list
    // is emptied too, rather than keeping the levels of another plan.
    lernobanco(dm->zco, unidade(), this, [&] { niveis = niveisdoplano(dm->zco, atual().planocentro); });
    const QSignalBlocker b(&barra);
    barra.setItems("nivel", niveis);
}

int WorkerReportForm::nivelescolhido() const {
    return barra.values().index("nivel") + 1;
}

QString WorkerReportForm::filtro(const QString& alias) const {
    return filtrodocentro(nivelescolhido(), atual().niveiscentro, alias);
}

QDate WorkerReportForm::mesdasopcoes() const {
    if (quadro_.mes.isEmpty()) return primeirodiadomes(atual().competenciaatual);
    return barra.values().month(quadro_.mes);
}

void WorkerReportForm::fecharlistas() {
    funcionarios.close();
    centro.close();
}

// Returns at once when the centres are already open, so going from one grid to another keeps the
// current rows and runs no query. New options take effect because entering their field closed the
// lists first.
bool WorkerReportForm::abrirlistas() {
    if (centro.isOpen()) return true;
    // Runs before the check, so the values validated are the ones the report has just put back.
    antesdeabrir();
    if (!mostrarrecusas(barra.check())) return false;
    mesdorelatorio = mesdasopcoes();
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrircentros(centro); })) {
        fecharlistas();
        return false;
    }
    // Called directly so that the first centre's workers are loaded even if opening the list
    // signals no row change.
    centroMudou();
    return true;
}

void WorkerReportForm::abrircentros(Dataset& centros) {
    abrircentrosdonivel(centros, atual().planocentro, nivelescolhido());
}

void WorkerReportForm::centroMudou() {
    // Closed before anything else, so that an empty centre list or a failed read never leaves the
    // previous centre's workers on screen.
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    // Read again for each centre, because an option named in naofecham can change while the lists
    // stay open.
    mesdorelatorio = mesdasopcoes();
    const QString cta = centro.field("pcccta").asString();
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrirfuncionarios(funcionarios, cta); }))
        funcionarios.close();
}

// Needs montar to have run, since the menu bar is attached to the layout created there. Text and
// visibility are copied once, so a later change to the original command does not reach its copy.
// The copies start disabled and are switched on by eventFilter when a grid gets the focus.
void WorkerReportForm::montarmenuprincipal(const QList<QAction*>& comandos) {
    MainMenu1 = new QMenuBar(this);
    layout()->setMenuBar(MainMenu1);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    for (QAction* c : comandos) {
        QAction* copia = opcoes->addAction(c->text());
        copia->setObjectName(c->objectName() + "2");
        copia->setVisible(c->isVisible());
        copia->setEnabled(false);
        connect(copia, &QAction::triggered, c, &QAction::trigger);
        opcoesdisponiveis << copia;
    }
}

bool WorkerReportForm::eventFilter(QObject* objeto, QEvent* evento) {
    const bool grade = objeto == RxDBGrid1 || objeto == RxDBGrid2 ||
                       std::any_of(quadro_.gradesdomeio.begin(), quadro_.gradesdomeio.end(),
                                   [&](const LocalizarNaGrade& g) { return g.grade == objeto; }) ||
                       quadro_.gradesdofim.contains(objeto);
    // The main menu's commands act while a grid has the focus; a menu opened from it keeps them.
    if (grade && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        // Opening a menu takes the focus from the grid. Without the popup and menu bar reasons the
        // commands would be disabled just before the user could click one.
        const bool dentro = evento->type() == QEvent::FocusIn ||
                            static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason ||
                            static_cast<QFocusEvent*>(evento)->reason() == Qt::MenuBarFocusReason;
        for (QAction* a : std::as_const(opcoesdisponiveis))
            a->setEnabled(dentro);
    }
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || quadro_.gradesdofim.contains(objeto))
            abrirlistas();
        else if (auto* w = qobject_cast<QWidget*>(objeto);
                 w && barra.widget(w->objectName()) == w && !quadro_.naofecham.contains(w->objectName()))
            fecharlistas();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void WorkerReportForm::imprimirClick(bool somenteatual) {
    imprimirAlcance(somenteatual ? Alcance::Centro : Alcance::Todos);
}

void WorkerReportForm::imprimirfuncionarioClick() {
    imprimirAlcance(Alcance::Funcionario);
}

void WorkerReportForm::imprimirAlcance(Alcance alcance) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    if (alcance == Alcance::Funcionario && (!funcionarios.isOpen() || funcionarios.isEmpty())) return;
    const bool somenteatual = alcance != Alcance::Todos;
    // The keys are taken before the print because centroMudou later closes and reopens the
    // workers. With no current worker the variant stays invalid and the second search is skipped.
    const QVariant centroatual = centro.field(quadro_.chavedocentro).value();
    const QVariant funcionarioatual =
        funcionarios.isOpen() && !funcionarios.isEmpty() && funcionarios.hasField(quadro_.codigo)
            ? funcionarios.field(quadro_.codigo).value()
            : QVariant();
    QList<CentroImpresso> centros;
    const bool lido = lernobanco(dm->zco, unidade(), this, [&] {
        centros = lercentrosdaimpressao(dm->zco, centro, somenteatual,
                                        [this](Dataset& linhas, const QString& cta) { abrirfuncionarios(linhas, cta); });
        if (alcance == Alcance::Funcionario)
            for (CentroImpresso& c : centros)
                c.funcionarios = somenteolinha(*c.funcionarios, quadro_.codigo, funcionarioatual.toString());
    });
    std::unique_ptr<ReportLayout> layout;
    // A layout may read more of each worker (the leaves of each one) while it is built.
    if (lido && lernobanco(dm->zco, unidade(), this, [&] { layout = layoutdaimpressao(centros, somenteatual); }) &&
        layout)
        visualizar(*layout, this);
    // The print read the centres' rows again: the list is rebuilt and the cursor put back.
    if (centro.isOpen()) {
        // The order matters: the centre is found first, centroMudou then loads that centre's
        // workers, and only then can the worker be found among them.
        centro.locate(quadro_.chavedocentro, {centroatual});
        centroMudou();
        if (funcionarioatual.isValid() && funcionarios.isOpen()) funcionarios.locate(quadro_.codigo, {funcionarioatual});
    }
    // Reached also when the read failed or there was no layout, so an override cannot assume that
    // something was printed.
    depoisdaimpressao();
}

void WorkerReportForm::exportarexcelClick() {
    if (!funcionarios.isOpen()) return;
    const QString f = escolherarquivo("Arquivo Excel (*.xlsx)", "xlsx");
    if (f.isEmpty()) return;
    const QList<GridColumn> colunas = quadro_.planilha.isEmpty() ? RxDBGrid2->datasetModel()->columns() : quadro_.planilha;
    // After a write error the method ends here, so a file that was not fully written is not
    // opened.
    try {
        gravarplanilhadagrade(f, funcionarios, colunas);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    // Only Perguntando asks; with Simples the condition is false at once and the file opens
    // without a question.
    if (quadro_.exportacao == QuadroDoRelatorio::Exportacao::Perguntando &&
        !confirmar(atual().titulosistema, "Deseja Abrir o Arquivo Agora?"))
        return;
    abrirarquivo(f);
}

void WorkerReportForm::empresamudada() {
    // The lists go first because their rows belong to the previous establishment. The levels are
    // then read for the new plan, before empresamudou, so an override finds them already in the
    // bar.
    fecharlistas();
    preencherniveis();
    empresamudou();
    if (QWidget* w = barra.widget(quadro_.primeirocampo)) w->setFocus();
}

