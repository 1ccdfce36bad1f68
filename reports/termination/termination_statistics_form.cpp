/*
 * Collects the options of the termination simulation, shows the cost centres in one grid and the
 * simulated workers in the other, and exports the latter to Excel. Focus drives the lists:
 * entering a grid checks the options and opens the centres, while returning to one of the date,
 * notice, level, salary or counting fields closes both lists. The Insert command opens the centres
 * if needed and runs the simulation for the current one; the export works on the result already
 * open. The worker and position codes are kept beside their text fields and change with them.
 */
#include "reports/termination/termination_statistics_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "reports/payroll/list_helpers.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

Tfestresc* festresc = nullptr;

namespace {
const char* const unidade = "uestresc";
}

// The lists take their connection from the main data module, so dm must exist before this form is
// created.
Tfestresc::Tfestresc(QWidget* parent)
    : ModalForm("festresc", "   ESTATISTICO DE RESCISÕES", parent), barra(this), listas(dm->zco) {
    setGlobal(festresc);
    // An empty name means cancelled and stays empty. Otherwise the extension is added when
    // missing, whatever its case: "custos" becomes "custos.xlsx", and "CUSTOS.XLSX" is kept.
    escolherplanilha = [this] {
        QString f = QFileDialog::getSaveFileName(this, QString(), QString(), "Arquivo Excel (*.xlsx)");
        if (!f.isEmpty() && !f.endsWith(".xlsx", Qt::CaseInsensitive)) f += ".xlsx";
        return f;
    };
    abrirplanilha = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
    auto* campos = new QGridLayout;
    // The keys given here are used again to fetch the widgets below and to read the values in
    // opcoes(), so a renamed key must change in all these places.
    barra.build(campos,
                {dateOption("datarescisao", "Data Rescisões"),
                 integerOption("avprevio", "Av. Prévio Indenizado", 3, 30), listOption("nivel", "Nível", {}),
                 listOption("salarios", "Salário do Período Trabalhado (desde adm)",
                            {"NÃO INSERIR", "INSERIR SALÁRIOS"}),
                 listOption("opcaodata", "Inicio de Contagem   (Opção)",
                            {"DATA DE ADMISSÃO", "DATA INICIAL INFORMADA"}),
                 dateOption("datainicial", "Data Inicial Para Contagem"),
                 lookupOption("funnom", "Funcionário Específico   (Pressione [F2])", 50),
                 lookupOption("funcbo", "Cargo Específico   (Pressione [F2])", 10)},
                6);
    datarescisao = barra.widget<CampoDataCompleta>("datarescisao");
    avprevio = barra.widget<QLineEdit>("avprevio");
    nivel = barra.widget<TQzComboBox>("nivel");
    salarios = barra.widget<TQzComboBox>("salarios");
    opcaodata = barra.widget<TQzComboBox>("opcaodata");
    datainicial = barra.widget<CampoDataCompleta>("datainicial");
    funnom = barra.widget<TQzComboEdit>("funnom");
    funcbo = barra.widget<TQzComboEdit>("funcbo");
    // Shows the name of the chosen position. It is disabled because only the search fills it.
    funcao = new QLineEdit(this);
    funcao->setObjectName("funcao");
    funcao->setMaxLength(30);
    funcao->setEnabled(false);
    // The cell is fixed by hand in the grid that the option bar has filled, so check it when
    // options are added or moved.
    campos->addWidget(funcao, 3, 2, 1, 2);
    // Closing a search without a choice empties what it fills.
    connect(funnom, &TQzComboEdit::buttonClicked, this, [this] {
        const bool escolhido = escolhernapesquisa("funcionario", unidade, this);
        // The code is what the simulation receives; the text is only for the user. Both are set
        // together so that they cannot name different workers.
        funcod = escolhido ? int(Pesquisa1().Dados.field("funcod").asInteger()) : 0;
        funnom->setText(escolhido ? Pesquisa1().Dados.field("funnom").asString() : QString());
    });
    connect(funcbo, &TQzComboEdit::buttonClicked, this, [this] {
        const bool escolhido = escolhernapesquisa("cargo", unidade, this);
        funcar = escolhido ? int(Pesquisa1().Dados.field("carcod").asInteger()) : 0;
        funcbo->setText(escolhido ? Pesquisa1().Dados.field("carcbo").asString() : QString());
        funcao->setText(escolhido ? Pesquisa1().Dados.field("carnom").asString() : QString());
    });
    // A name or code typed over the chosen one no longer names it.
    connect(funnom, &QLineEdit::textEdited, this, [this] { funcod = 0; });
    // textEdited fires for typing but not for setText, so filling the field from the search does
    // not reset the code just stored.
    connect(funcbo, &QLineEdit::textEdited, this, [this] {
        funcar = 0;
        funcao->clear();
    });

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid1->setDataset(&listas.centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    // The list is still empty only when the first column is added, so the name gets a width of 240
    // and the others 90.
    QList<GridColumn> colunas;
    for (const ColunaDaEstatistica& c : colunasdaestatistica())
        colunas.append({c.coluna, c.titulo, colunas.isEmpty() ? 240 : 90});
    RxDBGrid2->setColumns(colunas);
    RxDBGrid2->setDataset(&listas.funcionarios);
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    // Both grids share this one menu, so a command added to it appears in each.
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, texto, tecla);
        // With the window context the keys do not depend on focus being in the first grid, to
        // which the actions belong.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    gerarestatistica = comando("gerarestatistica", "GERAR ESTATÍSTICA", Qt::Key_Insert);
    planilhaexcel = comando("planilhaexcel", "GERAR PLANILHA EXCEL               ", Qt::CTRL | Qt::Key_X);
    localizar = comandolocalizar(
        menu, {{RxDBGrid1, &listas.centro, {"pccnom"}}, {RxDBGrid2, &listas.funcionarios, {"fun_nom"}}});
    connect(gerarestatistica, &QAction::triggered, this, &Tfestresc::gerarestatisticaClick);
    connect(planilhaexcel, &QAction::triggered, this, &Tfestresc::planilhaexcelClick);
    setEsc([this] { voltar(); });
    closeOnDone(listas.centro);
    closeOnDone(listas.funcionarios);
    resize(1000, 600);
}

Tfestresc::~Tfestresc() = default;

// Sets the starting values: today as the termination date, no start date, and the last level of
// the plan.
void Tfestresc::primeiraExibicao() {
    datarescisao->setDate(QDate::currentDate());
    datainicial->setDate(QDate());
    ::preencherniveis(nivel, atual().planocentro, unidade, this);
    // With no levels this is index -1, no selection, which entrarnasgrades() reads as level 1.
    nivel->setCurrentIndex(nivel->count() - 1);
    datarescisao->setFocus();
}

// Turns the fields into the values the simulation takes. It is read anew at each run, so a worker
// or position chosen after the centres were opened still counts.
OpcoesDaEstatistica Tfestresc::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaEstatistica o;
    o.datarescisao = v.date("datarescisao");
    o.avprevio = v.integer("avprevio");
    // A list with no selection gives -1, which is taken as the first choice, 0.
    o.salarios = std::max(0, v.index("salarios"));
    o.opcaodata = std::max(0, v.index("opcaodata"));
    o.datainicial = o.opcaodata == 1 ? v.date("datainicial") : QDate();
    // A blank field means all workers, whatever code is still stored.
    o.funcionario = funnom->text().trimmed().isEmpty() ? 0 : funcod;
    o.cargo = funcbo->text().trimmed().isEmpty() ? 0 : funcar;
    return o;
}

// Returns true when the centres are open. It is called both on entering a grid and by the Insert
// command, which may be pressed before any grid had focus.
bool Tfestresc::entrarnasgrades() {
    // Open lists are kept without a new check or query, which preserves the current centre. A
    // changed level takes effect because focusing its field closed the lists.
    if (listas.centro.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            // The list index starts at 0 and the levels at 1, so index 2 opens level 3.
            listas.abrircentros(atual().planocentro, std::max(0, nivel->currentIndex()) + 1);
        })) {
        // Closing both lists makes the next entry start again from the check.
        listas.fechar();
        return false;
    }
    return true;
}

void Tfestresc::gerarestatisticaClick() {
    // Counting from admission uses no start date, so the field is cleared before the check and
    // does not show a date that has no effect.
    if (opcaodata->currentIndex() == 0) datainicial->setDate(QDate());
    if (!entrarnasgrades()) return;
    // Filled inside the database call and shown only after it succeeded; a failed read returns
    // before any refusal is displayed.
    Refusals r;
    if (!lernobanco(dm->zco, unidade, this,
                    [&] { r = listas.gerar(atual().empresaatual, atual().competenciaatual, opcoes()); }))
        return;
    mostrarrecusas(r);
}

void Tfestresc::planilhaexcelClick() {
    // The export does not run the simulation itself; it needs a result with at least one row.
    if (!listas.funcionarios.isOpen() || listas.funcionarios.isEmpty()) {
        mensagem("", "Pressione [INSERT] Para Gerar a Estatística");
        return;
    }
    // With no callback set, this counts as a cancelled dialog.
    const QString arquivo = escolherplanilha ? escolherplanilha() : QString();
    if (arquivo.isEmpty()) return;
    try {
        gravarplanilhadeestatistica(listas.funcionarios, arquivo);
    } catch (const FileOutputError& e) {
        // After a failed write the method ends here, so the file is not opened.
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (abrirplanilha) abrirplanilha(arquivo);
}

// The worker and position fields are left out of the test, so the search can be used there without
// closing the centres or losing the current one. The event is always passed on, as the widget
// still needs its focus handling.
bool Tfestresc::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else if (objeto == datarescisao || objeto == avprevio || objeto == nivel || objeto == salarios ||
                 objeto == opcaodata || objeto == datainicial)
            listas.fechar();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Esc steps back one stage at a time. From the results it goes to the centres, from there to the
// date, and from the date it closes the form. These moves also trigger the focus rules above:
// reaching the date closes the lists, and reaching the centres from another option field opens
// them.
void Tfestresc::voltar() {
    QWidget* foco = focusWidget();
    if (foco == datarescisao) {
        reject();
        return;
    }
    if (foco == RxDBGrid1) {
        datarescisao->setFocus();
        return;
    }
    RxDBGrid1->setFocus();
}
