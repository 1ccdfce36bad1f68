/*
 * Lets the user build a worker report by picking data items, ordering and sizing their columns in
 * the grid, and leaving out individual workers. The grid header is itself the record of the
 * choice: colunasescolhidas reads it and mostrarcolunas lays it out again, and printing and both
 * exports start from that reading. Excluded workers are kept by code in excluidos, which the print
 * layout applies. Column 0 is a hidden placeholder throughout, so real columns start at 1.
 */
#include "reports/workers/selected_fields_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/database_errors.h"
#include "frame/forms/form_commands.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QBoxLayout>
#include <QUrl>

Tfrelfcs* frelfcs = nullptr;

namespace {
// The data items as a list of the database's own, so that the grid and "LOCALIZAR" work on it as on
// any list.
QString sqldoscampos() {
    QStringList partes;
    // The counter numbers the items from 1 and becomes the third column, which the final "order by
    // 3" uses to keep the order of the item list.
    int seq = 0;
    // Each item becomes a one-row select on the system table rdb$database. Names and titles must
    // fit in 50 characters. Quotes in titles are doubled for the SQL literal, and a title may
    // contain a percent sign but not one followed by a digit, which the second arg call would take
    // as a place marker.
    for (const CampoSelecionavel& c : camposselecionaveis())
        partes << QString("select cast('%1' as varchar(50)) as campo, cast('%2' as varchar(50)) as titulo, %3 as seq "
                          "from rdb$database")
                      .arg(c.campo, QString(c.titulo).replace('\'', "''"))
                      .arg(++seq);
    return partes.join(" union all ") + " order by 3";
}
} // namespace

Tfrelfcs::Tfrelfcs(QWidget* parent)
    : WorkerReportForm("frelfcs", "   CADASTRO DE FUNCIONÁRIOS POR CAMPOS SELECIONADOS", parent), campos(dm->zco) {
    setGlobal(frelfcs);
    RxDBGrid2campos = new DataGrid(this);
    // The object names cross the member names: this grid is called "RxDBGrid2", and the member
    // RxDBGrid2 is named "RXDBGrid3" further down. Code that finds a grid by object name must
    // allow for this.
    RxDBGrid2campos->setObjectName("RxDBGrid2");
    RxDBGrid2campos->setColumns({{"TITULO", "Dados  (Duplo Clique Marca/Desmarca)", 230}});
    RxDBGrid2campos->setBoldTitle(0);
    RxDBGrid2campos->setDataset(&campos);
    QuadroDoRelatorio q;
    q.opcoes = {workersSelectionOption(9, "SERVID. PÚBLICOS"), listOption("nivel", "Nível", {}),
                listOption("tipoimpressao", "Modo Impressão", {"NORMAL", "PAISAGEM"}),
                listOption("opcao", "Opção",
                           {"ATIVOS", "EM DESLIGAMENTO", "ATIVOS - EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS", "TODOS"},
                           2),
                monthOption("mesinformado", "Mês e Ano")};
    // The worker grid starts with the placeholder alone, so nothing is chosen until the user adds
    // an item.
    q.colunas = {{"", "", 0}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"funnom", "fun_mat"};
    q.naofecham = {"tipoimpressao"};
    q.gradesdomeio = {{RxDBGrid2campos, &campos, {"titulo", "titulo"}}};
    montar(q);
    RxDBGrid2->setObjectName("RXDBGrid3");
    RxDBGrid2->setColumnHidden(0, true);
    // Dragging a title is how the user sets the printed order, since the columns are later read in
    // visual order.
    RxDBGrid2->horizontalHeader()->setSectionsMovable(true);
    RxDBGrid2->setItemDelegate(new RowStyleDelegate(RxDBGrid2, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
        const int c = d.columnIndex("simounao");
        // Only a present, non-null zero in "simounao" turns the row red, selected or not; a
        // missing column or a null leaves the usual colours.
        if (c >= 0 && !d.value(linha, c).isNull() && d.value(linha, c).toInt() == 0) {
            o.palette.setColor(QPalette::Text, Qt::red);
            o.palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }));
    imprimirselecionado->setShortcut(Qt::Key_F10);
    imprimir->setText("IMPRIMIR TODOS OS CENTROS");
    imprimir->setShortcut(Qt::CTRL | Qt::Key_F10);
    excluirfuncionario =
        comandodagrade(RxDBGrid2, popmenu, "excluirfuncionario", "EXCLUIR O FUNCIONÁRIO SELECIONADO", Qt::Key_Delete);
    connect(excluirfuncionario, &QAction::triggered, this, &Tfrelfcs::excluirfuncionarioClick);
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, &Tfrelfcs::excluirfuncionarioClick);
    connect(RxDBGrid2->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int logico) { removercoluna(logico); });
    connect(RxDBGrid2campos, &QAbstractItemView::doubleClicked, this, &Tfrelfcs::RxDBGrid2DblClick);
    auto* inserir = new QAction(RxDBGrid2campos);
    inserir->setObjectName("inserircampo");
    inserir->setShortcut(Qt::Key_Insert);
    // Insert acts only while the item list itself has the focus, so the key stays free in the
    // other grid.
    inserir->setShortcutContext(Qt::WidgetShortcut);
    RxDBGrid2campos->addAction(inserir);
    connect(inserir, &QAction::triggered, this, &Tfrelfcs::RxDBGrid2DblClick);
    // Gives the exports a window-wide key without a place in the menu list below.
    const auto tecla = [this](const char* nome, const QKeySequence& k, void (Tfrelfcs::*f)()) {
        auto* a = new QAction(this);
        a->setObjectName(nome);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, f);
    };
    montarmenuprincipal({localizar, imprimir, imprimirselecionado, selecionarempresa, excluirfuncionario});
    opcoesdisponiveis.last()->setVisible(false);
    tecla("exportarcsv", Qt::CTRL | Qt::Key_T, &Tfrelfcs::exportarcsv);
    tecla("exportarexcel", Qt::CTRL | Qt::Key_X, &Tfrelfcs::exportarplanilha);
    auto* dicas = new QHBoxLayout;
    for (const char* d : {"Clique no Título Para Ordenar", "Ajuste a Largura do Campo Para Impressão",
                          "Duplo Clique No Ítem Para Inserir ou Excluir"})
        dicas->addWidget(new QLabel(QString::fromUtf8(d), this));
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertLayout(1, dicas);
    // The workers left out stay out until the centres' list closes.
    connect(&centro, &Dataset::rowsReset, this, [this] {
        if (!centro.isOpen()) excluidos.clear();
    });
    closeOnDone(campos);
}

Tfrelfcs::~Tfrelfcs() {
    fecharaosair(campos);
}

void Tfrelfcs::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    excluidos.clear();
    campos.setSql(sqldoscampos());
    // The cursor moves to the first item only if lernobanco reports that the list was opened.
    if (lernobanco(dm->zco, unidade(), this, [&] { campos.open(); })) campos.first();
}

OpcoesDosCampos Tfrelfcs::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDosCampos o;
    // A negative index, meaning no choice, becomes 0, so the defaults of OpcoesDosCampos do not
    // survive this function.
    o.selecao = std::max(0, v.index("selecao"));
    o.opcao = std::max(0, v.index("opcao"));
    o.mes = mesdorelatorio;
    // This comes from the session's current period, not from the month chosen in the bar.
    o.competencia = primeirodiadomes(atual().competenciaatual);
    return o;
}

void Tfrelfcs::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    // The options are read from the bar at each call, so every centre opened gets the values set
    // at that moment.
    abrircamposselecionados(linhas, opcoes(), atual().empresaatual, pcccta);
}

QList<GridColumn> Tfrelfcs::colunasescolhidas() const {
    const QList<GridColumn>& todas = RxDBGrid2->datasetModel()->columns();
    const QHeaderView* h = RxDBGrid2->horizontalHeader();
    QList<GridColumn> r;
    // Walking by visual position gives the order on screen: if logical columns 1, 2, 3 are name,
    // CPF and salary and salary is dragged to the front, the result is salary, name, CPF. The
    // current section size replaces the stored width, which carries the user's adjustment to the
    // print.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logico = h->logicalIndex(visual);
        if (logico <= 0 || logico >= todas.size()) continue;
        GridColumn c = todas[logico];
        c.width = h->sectionSize(logico);
        r << c;
    }
    return r;
}

void Tfrelfcs::mostrarcolunas(const QList<GridColumn>& escolhidas) {
    QList<GridColumn> colunas = {{"", "", 0}};
    colunas << escolhidas;
    RxDBGrid2->setColumns(colunas);
    // The columns are laid again in the order shown: the header's moves are undone.
    QHeaderView* h = RxDBGrid2->horizontalHeader();
    // Positions are settled from left to right. Moving a section to i shifts only those from i
    // onwards, so the ones already placed stay put.
    for (int i = 0; i < colunas.size(); ++i)
        if (h->visualIndex(i) != i) h->moveSection(h->visualIndex(i), i);
    for (int i = 1; i < colunas.size(); ++i)
        if (colunas[i].width > 0) RxDBGrid2->setColumnWidth(i, colunas[i].width);
    // The placeholder is hidden again each time because the columns have just been set anew.
    RxDBGrid2->setColumnHidden(0, true);
}

void Tfrelfcs::RxDBGrid2DblClick() {
    if (!campos.isOpen() || campos.isEmpty()) return;
    const QString campo = campos.field("campo").asString().trimmed();
    // The choice is read before any change, so the order and widths set by the user survive the
    // new layout.
    QList<GridColumn> escolhidas = colunasescolhidas();
    for (int i = 0; i < escolhidas.size(); ++i)
        if (escolhidas[i].field.compare(campo, Qt::CaseInsensitive) == 0) {
            // An item already shown is taken out, which makes the same gesture both add and
            // remove.
            escolhidas.removeAt(i);
            mostrarcolunas(escolhidas);
            return;
        }
    const QString titulo = campos.field("titulo").asString().trimmed();
    // A new column shows its whole title; the user widens it further for the print.
    escolhidas << GridColumn{campo, titulo, std::max(80, RxDBGrid2->fontMetrics().horizontalAdvance(titulo) + 24)};
    mostrarcolunas(escolhidas);
}

void Tfrelfcs::removercoluna(int secao) {
    const QList<GridColumn>& todas = RxDBGrid2->datasetModel()->columns();
    if (secao <= 0 || secao >= todas.size()) return;
    // The name is copied because the list behind todas is replaced when mostrarcolunas sets the
    // columns.
    const QString campo = todas[secao].field;
    QList<GridColumn> escolhidas = colunasescolhidas();
    escolhidas.removeIf([&](const GridColumn& c) { return c.field == campo; });
    mostrarcolunas(escolhidas);
}

void Tfrelfcs::excluirfuncionarioClick() {
    // The command also comes from a menu and a key, so it acts only when the worker grid has the
    // focus.
    if (focusWidget() != RxDBGrid2) return;
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("funcod").asInteger());
    if (cod <= 0) return;
    // The code is read and kept before its row goes. The set drives the print, while removing the
    // row takes the worker off the grid and out of the exports, which write funcionarios as it
    // stands.
    excluidos.insert(cod);
    funcionarios.removeRow(funcionarios.row());
}

std::unique_ptr<ReportLayout> Tfrelfcs::layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) {
    QList<CentroImpresso> impressos = centros;
    // One centre prints the rows as the grid shows them, in its order.
    if (somenteatual && !impressos.isEmpty() && funcionarios.isOpen()) {
        // All columns are copied, not just the chosen ones, because the layout looks up FUNCOD to
        // exclude workers and FUNSAL for the total.
        QStringList colunas;
        for (int k = 0; k < funcionarios.columnCount(); ++k)
            colunas << funcionarios.columnName(k);
        impressos[0].funcionarios = snapshotOf(funcionarios, colunas);
    }
    const OptionValues v = barra.values();
    // The centre's name is printed from the second level on, and the second print mode, PAISAGEM,
    // turns the page.
    auto l = std::make_unique<Tfrpadrao>(impressos, colunasescolhidas(), excluidos, v.index("nivel") > 0,
                                         v.index("tipoimpressao") == 1,
                                         "RELATORIO DE FUNCIONARIOS (CAMPOS SELECIONADOS)");
    l->mesextenso = mesextensodorelatorio(mesdorelatorio);
    return l;
}

void Tfrelfcs::exportarcsv() {
    const QString f = escolherarquivo("Arquivo Texto (*.csv)", "csv");
    // An empty name means no file was chosen, and the export ends without a message.
    if (f.isEmpty()) return;
    try {
        gravarcsvdagrade(f, funcionarios, colunasescolhidas());
    } catch (const FileOutputError& e) {
        // Either failure is shown and returns early, so the success message below appears only
        // after a completed file.
        mostrarerro(e.message(), unidade(), this);
        return;
    } catch (const RecordError& e) {
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    mensagem(atual().titulosistema, "Dados Exportados Para Texto OK!!!");
}

void Tfrelfcs::exportarplanilha() {
    const QString f = escolherarquivo("Arquivo Excel (*.xlsx)", "xlsx");
    if (f.isEmpty()) return;
    try {
        gravarplanilhadagrade(f, funcionarios, colunasescolhidas());
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    // Here the finished workbook is opened in place of a success message.
    abrirarquivo(f);
}
