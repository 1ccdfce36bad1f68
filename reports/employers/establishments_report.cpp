/*
 * Lets the user pick columns of emp from a list and prints the establishments with them. The
 * selection is held in the columns of RXDBGrid3: a change reads them with colunas(), edits the
 * copy through alternarcampo or removercoluna and puts it back with aplicarcolunas. Column 0 is a
 * hidden EMPCOD placeholder that is neither removed nor printed, so printed columns start at index
 * 1. Printing turns the grid's columns and widths into a Tfrpademp layout and copies the dataset's
 * rows into it as text. The query runs when the form is first shown, not in its constructor.
 */
#include "reports/employers/establishments_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

Tfrelgem* frelgem = nullptr;

// The order is the row order of the field list: alternar uses the row number as an index here. A
// field added here must also be in the select of abrirempresas, or its column prints empty.
const QList<CampoDeEmpresa>& camposdeempresa() {
    static const QList<CampoDeEmpresa> campos = {
        {"empnom", "Nome da Empresa"},
        {"empend", "Endereço"},
        {"empnum", "Nº"},
        {"empbai", "Bairro (Empresa)"},
        {"empcid", "Cidade"},
        {"empnuf", "Uf"},
        {"empcep", "Cep"},
        {"empcgm", "Cnpj / Cei / Cpf"},
        {"empins", "Insc. Estadual"},
        {"empddd", "Ddd"},
        {"empfon", "Fone"},
        {"empema", "E-mail"},
        {"empbre", "Bairro Responsável"},
        {"empcam", "Café da Manhã"},
        {"empcer", "Cep do Responsável"},
        {"empceb", "Cesta Básica"},
        {"empcre", "Cidade do Responsável"},
        {"empcnf", "Cnae Fiscal"},
        {"empcat", "Cód. Ac. Trab."},
        {"empcfp", "Cód. Fpas"},
        {"empcpg", "Cód. Gps"},
        {"empcte", "Cód. 3ºs"},
        {"empcfg", "Conta Fgts"},
        {"emprcp", "Cpf Responsável"},
        {"empdra", "Ddd Resp."},
        {"empdpc", "Dias P/Cálculo"},
        {"empere", "Endereço do Responsável"},
        {"empfra", "Fone Responsável"},
        {"empnat", "Nat. Jur."},
        {"empras", "Nome Responsável"},
        {"empnre", "Nº Resp."},
        {"empalm", "Refeições"},
        {"empufr", "Uf Resp."},
        {"emppat", "%Ac Trab"},
        {"empadq", "%Ad Quinz"},
        {"emppte", "%Terceiros"},
        {"emppea", "%Empr/Aut"},
        {"emppfp", "%Fpas"},
        {"emppif", "%Is. Fil."},
        {"empfap", "%Fap"},
    };
    return campos;
}

// Compares in upper case, so the lower-case names of the field list and upper-case ones give the
// same format. The result serves both the grid and the printed column.
QString formatodocampo(const QString& campo) {
    static const QStringList taxas = {"EMPPAT", "EMPADQ", "EMPPTE", "EMPPEA", "EMPPFP", "EMPPIF"};
    const QString c = campo.toUpper();
    if (taxas.contains(c)) return ",0.00";
    if (c == "EMPFAP") return ",0.0000";
    return {};
}

// Goes by the printed title, not the field, so a rate retitled in camposdeempresa must be retitled
// here too or it falls back to left alignment. The seven titles belong to the seven fields that
// formatodocampo gives a format.
bool alinhadoadireita(const QString& titulo) {
    static const QStringList titulos = {"%Ac Trab", "%Ad Quinz", "%Terceiros", "%Empr/Aut",
                                        "%Fpas",    "%Is. Fil.", "%Fap"};
    return titulos.contains(titulo);
}

// Works on the caller's list only; the grid changes when the list goes through aplicarcolunas.
void alternarcampo(QList<GridColumn>& colunas, const QString& campo, const QString& titulo) {
    // Starts at 1 so that the placeholder can never be matched and removed.
    for (int i = 1; i < colunas.size(); ++i)
        if (colunas[i].field.toUpper() == campo.toUpper()) {
            colunas.removeAt(i);
            return;
        }
    // Goes to the end, so columns print in the order they were picked. Width 0 means not set yet;
    // aplicarcolunas replaces it with larguraPadrao.
    colunas.append({campo, titulo, 0});
}

bool removercoluna(QList<GridColumn>& colunas, int indice) {
    // Index 0 is the placeholder; a negative index, such as that of an invalid model index, is
    // refused as well.
    if (indice < 1 || indice >= colunas.size()) return false;
    colunas.removeAt(indice);
    return true;
}

// Can be called again: the dataset is closed and its old text cleared first, since add() appends
// and would otherwise leave two statements in one.
void abrirempresas(Dataset& empresas) {
    empresas.close();
    empresas.sql().clear();
    empresas.sql().add(
        "select empreg, empcod, empnom, empbai, empbre, empcam, empcep, empcer, empceb, empcid, empcre, ");
    empresas.sql().add(
        "empcnf, empcgm, empcat, empctb, empcfp, empcpg, empcte, empcfg, emprcp, empddd, empdra, empdpc, ");
    empresas.sql().add(
        "empend, empere, empema, empfon, empfra, empins, empnat, empras, empnum, empnre, empalm, empnuf, ");
    // emptip and empeco are not offered in the field list; they are selected because montarcolunas
    // reads them for every report.
    empresas.sql().add(
        "empufr, emppat, empadq, emppte, emppea, emppfp, emppif, empfap, empcgc, emptip, empeco ");
    empresas.sql().add("from EMP where empreg>0 order by empnom");
    empresas.open();
    for (const char* c : {"emppat", "empadq", "emppte", "emppea", "emppfp", "emppif", "empfap"})
        empresas.setDisplayFormat(c, formatodocampo(c));
}

namespace {

constexpr int larguraPadrao = 100;

// The rows of the dataset as the report reads them: amounts as plain decimal text.
std::shared_ptr<TableSource> linhasdorelatorio(Dataset& dados, const QStringList& colunas) {
    auto tabela = std::make_shared<TableSource>(colunas);
    if (!dados.isOpen()) return tabela;
    // The loop moves the cursor of the dataset the grid shows; the row is kept here and restored
    // afterwards.
    const int atual = dados.row();
    for (dados.first(); !dados.eof(); dados.next()) {
        QStringList valores;
        for (const QString& c : colunas) {
            // An unknown column still gets an empty cell: skipping it would shift the later values
            // one column to the left.
            if (!dados.hasField(c)) {
                valores << QString();
                continue;
            }
            const Field f = dados.field(c);
            const QVariant v = f.value();
            // Money goes in without its display format because the detail field applies
            // formatodocampo itself when printing.
            valores << (v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toSqlText()
                                                                     : f.asString());
        }
        tabela->addRow(valores);
    }
    // A negative row means there was no current one, so there is nothing to go back to.
    if (atual >= 0) dados.setRow(atual);
    return tabela;
}

} // namespace

Tfrpademp::Tfrpademp() : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::Linha}) {}

// Places the columns side by side, each taking its width plus 15. With widths 100 and 60 after the
// placeholder, the first starts at x 0, the second at 115 and a third would start at 190. Nothing
// checks the sum against the page width.
void Tfrpademp::montarcolunas(const QList<GridColumn>& colunas, const QList<int>& larguras, Dataset& dados) {
    // Both bands are emptied so that a second call replaces the columns instead of printing over
    // the earlier ones.
    columnHeader.elements.clear();
    data.detail.elements.clear();
    columnHeader.height = 20;
    data.detail.height = 17;
    const QFont tahoma = reportFont("Tahoma", 11);
    // Read whether chosen or not, ahead of the chosen fields.
    QStringList lidas = {"EMPNOM", "EMPECO", "EMPCGM", "EMPTIP"};
    qreal x = 0;
    for (int i = 1; i < colunas.size(); ++i) {
        const GridColumn& c = colunas[i];
        // A missing or zero width becomes 100; otherwise the value's box would be only 5 wide.
        const int largura = i < larguras.size() && larguras[i] > 0 ? larguras[i] : larguraPadrao;
        columnHeader.label(QRectF(x, 4, largura + 15, 15), c.caption).withFont(tahoma);
        const Qt::Alignment alinhamento =
            (alinhadoadireita(c.caption) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // The value's box is 10 narrower than its title's, which keeps a right-aligned rate apart
        // from the left-aligned text of the next column.
        data.detail.field(QRectF(x, 2, largura + 5, 15), c.field, formatodocampo(c.field))
            .withFont(tahoma)
            .aligned(alinhamento);
        // A chosen field that is already read, such as empnom, is not added twice; the names are
        // compared in upper case.
        if (!lidas.contains(c.field.toUpper())) lidas << c.field.toUpper();
        x += largura + 15;
    }
    setSource(linhasdorelatorio(dados, lidas));
}

// Needs a grid with a dataset set, as it is dereferenced here. Widths are taken from the grid at
// this moment, so columns the user has resized print as they look.
void Tfrpademp::PrintDBGrid(DataGrid* grid, const QString& titulo) {
    nomedorelatorio = titulo;
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const QList<GridColumn> colunas = grid->datasetModel()->columns();
    QList<int> larguras;
    for (int i = 0; i < colunas.size(); ++i)
        larguras << grid->columnWidth(i);
    montarcolunas(colunas, larguras, *grid->dataset());
    previewReport(*this, grid->window());
}

// The orientation is applied here and not in the constructor because callers set tipoimpressao
// after creating the layout.
void Tfrpademp::beforePrint() {
    page.landscape = tipoimpressao == 1;
    montarcabecalho();
    Tffortes::beforePrint();
}

// Needs dm to exist already, since the dataset is built on its connection. Only the widgets are
// set up here; the establishments are read in primeiraExibicao.
Tfrelgem::Tfrelgem(QWidget* parent)
    : ModalForm("frelgem", "   CADASTRO DE EMPRESAS POR CAMPOS SELECIONADOS", parent), barra(this),
      empresas(dm->zco) {
    setGlobal(frelgem);
    closeOnDone(empresas);
    resize(1000, 600);

    auto* l = new QGridLayout(this);
    RxDBGrid1 = new QTableWidget(int(camposdeempresa().size()), 1, this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setHorizontalHeaderLabels({"Dados  (Duplo Clique Marca/Desmarca)"});
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->verticalHeader()->hide();
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < camposdeempresa().size(); ++i)
        RxDBGrid1->setItem(i, 0, new QTableWidgetItem(camposdeempresa()[i].titulo));
    l->addWidget(RxDBGrid1, 0, 0, 4, 1);

    RXDBGrid3 = new DataGrid(this);
    RXDBGrid3->setObjectName("RXDBGrid3");
    RXDBGrid3->setDataset(&empresas);
    // The selection starts with the placeholder alone, so the grid shows no column until a field
    // is picked.
    aplicarcolunas({{"EMPCOD", QString(), 0}});
    // A click on a title removes the column instead of ordering by it.
    QObject::disconnect(RXDBGrid3->horizontalHeader(), SIGNAL(sectionClicked(int)), RXDBGrid3, nullptr);
    connect(RXDBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { removerdaselecao(coluna); });
    // Clicking a cell removes its column just as clicking the title does.
    connect(RXDBGrid3, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { removerdaselecao(i.column()); });
    l->addWidget(RXDBGrid3, 0, 1, 1, 3);

    l->addWidget(new QLabel("Ajuste a Largura do Campo Para Impressão"), 1, 1);
    l->addWidget(new QLabel("Clique No Título do Campo Para Excluir da Seleção"), 1, 2);
    auto* modo = new QGridLayout;
    barra.build(modo, {listOption("tipoimpressao", "Imprimir Modo", {"RETRATO", "PAISAGEM"})}, 1);
    tipoimpressao = barra.widget<TQzComboBox>("tipoimpressao");
    l->addLayout(modo, 2, 1, 2, 1);
    l->setColumnStretch(3, 1);
    l->setRowStretch(0, 1);

    connect(RxDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { alternar(linha); });
    PopupMenu1 = new QMenu(this);
    auto* imprimiracao = acaodemenu(this, PopupMenu1, "imprimir", "IMPRIMIR", QKeySequence(Qt::Key_F10));
    connect(imprimiracao, &QAction::triggered, this, &Tfrelgem::imprimir);
    auto* localizaracao =
        acaodemenu(this, PopupMenu1, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(localizaracao, &QAction::triggered, this, &Tfrelgem::localizar);
    menususpenso(RxDBGrid1, PopupMenu1);
    // Esc goes to the print mode first, and closes the form from there.
    setHome(tipoimpressao);
    // Installed on the application, so eventFilter sees the events of every widget and has to
    // narrow them down itself.
    qApp->installEventFilter(this);
}

// Takes the filter off while the form is still whole, before its members and base classes are
// destroyed.
Tfrelgem::~Tfrelgem() {
    qApp->removeEventFilter(this);
}

// A failed query is shown as a message and the form still opens, with the field list focused on
// its first row.
void Tfrelgem::primeiraExibicao() {
    try {
        abrirempresas(empresas);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "urelgem", this);
    }
    RxDBGrid1->setCurrentCell(0, 0);
    RxDBGrid1->setFocus();
}

// Overwrites the stored widths with those on screen. Without this, adding or removing one column
// would put the others back to their earlier widths.
QList<GridColumn> Tfrelgem::colunas() const {
    QList<GridColumn> c = RXDBGrid3->datasetModel()->columns();
    for (int i = 0; i < c.size(); ++i)
        c[i].width = RXDBGrid3->columnWidth(i);
    return c;
}

// Widths of zero or less become 100, except for the placeholder, whose width doesn't matter. It is
// hidden again each time because the whole column set has just been replaced.
void Tfrelgem::aplicarcolunas(const QList<GridColumn>& novas) {
    QList<GridColumn> c = novas;
    for (int i = 1; i < c.size(); ++i)
        if (c[i].width <= 0) c[i].width = larguraPadrao;
    RXDBGrid3->setColumns(c);
    RXDBGrid3->setColumnHidden(0, true);
}

void Tfrelgem::alternar(int linha) {
    // The table's currentRow() is -1 when no cell is current, so Ins can arrive here with that
    // value.
    if (linha < 0 || linha >= camposdeempresa().size()) return;
    QList<GridColumn> c = colunas();
    alternarcampo(c, camposdeempresa()[linha].campo, camposdeempresa()[linha].titulo);
    aplicarcolunas(c);
}

void Tfrelgem::removerdaselecao(int coluna) {
    QList<GridColumn> c = colunas();
    // A click that removes nothing leaves the grid as it is, without a rebuild.
    if (removercoluna(c, coluna)) aplicarcolunas(c);
}

// Takes the same steps as imprimir and PrintDBGrid but returns the layout instead of previewing
// it; a change to the title or the widths has to be made in both paths.
std::unique_ptr<Tfrpademp> Tfrelgem::montarrelatorio() {
    auto relatorio = std::make_unique<Tfrpademp>();
    relatorio->tipoimpressao = barra.values().index("tipoimpressao");
    relatorio->nomedorelatorio = "RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS)";
    relatorio->mesextenso = mesdacompetencia(atual().competenciaatual);
    const QList<GridColumn> c = colunas();
    QList<int> larguras;
    for (const GridColumn& g : c)
        larguras << g.width;
    relatorio->montarcolunas(c, larguras, empresas);
    return relatorio;
}

void Tfrelgem::imprimir() {
    // One layout per print, freed when its preview closes.
    Tfrpademp relatorio;
    relatorio.tipoimpressao = barra.values().index("tipoimpressao");
    relatorio.PrintDBGrid(RXDBGrid3, "RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS)");
}

void Tfrelgem::localizar() {
    FindDialog dialogo(this);
    int achados = 0;
    RxDBGrid1->setCurrentCell(0, 0);
    // The lambda holds achados and the dialog by reference. That holds because the dialog is the
    // connection's context and exec() keeps this function running while it is in use.
    connect(&dialogo, &FindDialog::findNext, &dialogo, [this, &dialogo, &achados] {
        const FindOptions opcoes = dialogo.options();
        const int passo = opcoes.down ? 1 : -1;
        // Until something is found the search includes the current row, so a match on row 0
        // counts. After a match it starts one row further: from row 3, at 4 going down or at 2
        // going up.
        int linha = RxDBGrid1->currentRow() + (achados > 0 ? passo : 0);
        for (; linha >= 0 && linha < RxDBGrid1->rowCount(); linha += passo)
            if (findTextMatches(RxDBGrid1->item(linha, 0)->text(), dialogo.findText(), opcoes)) {
                RxDBGrid1->setCurrentCell(linha, 0);
                ++achados;
                return;
            }
        // Reached when the rows run out; the current row stays on the last match.
        mensagem(atual().titulosistema, "Pesquisa Concluída");
    });
    dialogo.exec();
    activateWindow();
    RxDBGrid1->setFocus();
}

// The widget test comes before the cast, as windows that are not widgets also pass through an
// application filter. The focus test drops key events handed up to parent widgets, so one key
// press is handled once. Ins on the field list is consumed here; everything else goes on to
// ModalForm.
bool Tfrelgem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        watched == (QApplication::focusWidget() ? QApplication::focusWidget() : this)) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Insert && watched == RxDBGrid1) {
            alternar(RxDBGrid1->currentRow());
            return true;
        }
    }
    return ModalForm::eventFilter(watched, event);
}
