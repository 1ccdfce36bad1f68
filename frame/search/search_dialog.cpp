/*
 * Runs a modal search window over one dataset: it opens a statement, shows the rows in a grid and
 * reopens the statement with a condition when a filter box changes. Mostrar opens the data first,
 * then builds or updates the window, chooses the filter column and order from the loaded fields,
 * and blocks until the window closes. Typing and title clicks both work on Dados, whose current
 * row is the result. The order in force is remembered so that it survives each reopening. Closing
 * empties the column set-up, so the caller must fill it again before the next showing.
 */
#include "frame/search/search_dialog.h"

#include "frame/core/colors.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/date_routines.h"
#include "frame/search/search_statement.h"
#include "frame/services/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace {

QFont fonteCampos() {
    return QFont(QStringLiteral("Tahoma"), 8);
}

void visualDeCampo(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QColor(Qt::darkBlue));
    w->setPalette(p);
    w->setFont(fonteCampos());
}

// Odd records on the tooltip background, even ones on the form colour, unless selected.
class Zebra final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The background is filled before the base class paints, so the text lands on top of it. A
        // selected row is left to the base class, which draws the highlight.
        if (!(option.state & QStyle::State_Selected)) {
            // Rows count from 0 and records from 1: row 0 is record 1 and takes the tooltip
            // colour, row 1 is record 2 and takes the form colour.
            const QColor cor = (index.row() + 1) % 2 == 1
                                   ? QApplication::palette().color(QPalette::ToolTipBase)
                                   : colorFromBgr(corFormulario);
            painter->fillRect(option.rect, cor);
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// The window: hidden by its close, and it tells its owner.
class JanelaPesquisa final : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> aoFechar;
    // focusNextPrevChild is protected in QWidget; this opens it to the owner's key handling.
    void moverFoco(bool adiante) { focusNextPrevChild(adiante); }

protected:
    // accept(), reject() and the title bar's close button all end in done(), so this one override
    // catches each way out. The callback runs once the window is hidden and before exec() returns
    // to Mostrar.
    void done(int resultado) override {
        QDialog::done(resultado);
        if (aoFechar) aoFechar();
    }
};

} // namespace

TPesquisaZ::TPesquisaZ(Connection& conexao, QObject* parent)
    : QObject(parent), Dados(conexao), conexao_(conexao) {}

// The window has no Qt parent, so nothing else deletes it. It has to go before the members do,
// because its grid points at Dados.
TPesquisaZ::~TPesquisaZ() {
    delete janela_;
}

// The common way to open both the base statement and a filtered one. Parameters are cleared first,
// since the new text may name different ones.
void TPesquisaZ::abrirDados(const QString& sql, const QVariantMap& extras) {
    Dados.close();
    Dados.clearParams();
    Dados.setSql(sql);
    // Works on a copy, so filter values never stay in Parametros; an extra value replaces a base
    // value of the same name.
    QVariantMap todos = Parametros;
    for (auto it = extras.begin(); it != extras.end(); ++it)
        todos.insert(it.key(), it.value());
    for (auto it = todos.begin(); it != todos.end(); ++it) {
        if (it.value().metaType().id() == QMetaType::QDate)
            Dados.setParam(it.key(), it.value().toDate());
        else
            Dados.setParam(it.key(), it.value());
    }
    // With ActiveOnShow off, the statement and its parameters are ready but the dataset stays
    // closed.
    if (!ActiveOnShow) return;
    Dados.open();
    // A new opening brings the rows in the statement's own order, so the order in force is applied
    // again before the cursor goes to the top row.
    if (!ordem_.isEmpty()) ordenar(ordem_);
    Dados.first();
    aplicarMascaras();
}

// Forgets the last order, so the rows come as the statement gives them until aoMostrar sorts them.
void TPesquisaZ::executaSQL() {
    ordem_.clear();
    abrirDados(sql_, {});
}

void TPesquisaZ::aplicarMascaras() {
    for (const QString& campo : GridFieldsMask)
        Dados.setDisplayFormat(campo, GridMask);
}

// A closed dataset is left closed, so the pop-up commands can call this in either state.
void TPesquisaZ::RefreshPesquisa() {
    if (Dados.isOpen()) Dados.refresh();
}

// The data must be open before aoMostrar, which looks at its fields and values to choose the
// filter column and the kind of box. If the opening throws, the window is not shown and PesqOK
// stays false.
void TPesquisaZ::Mostrar() {
    PesqOK = false;
    executaSQL();
    if (AutoAjusteHorizontal) {
        // Each column counts its width plus 1, and 37 is added at the end: columns of 300 and 80
        // give 301 + 81 + 37 = 419.
        int soma = 0;
        for (const QString& largura : GridColLargura)
            soma += largura.toInt() + 1;
        Width = soma + 37;
    }
    montarJanela();
    aoMostrar();
    janela_->exec();
}

// The widgets are created at the first showing and then reused. What follows the first block runs
// at every showing, so that changes to the caption, size, menu and grid options take effect.
void TPesquisaZ::montarJanela() {
    if (!janela_) {
        auto* janela =
            new JanelaPesquisa(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        janela->aoFechar = [this] { aoFechar(); };
        janela_ = janela;
        auto* layout = new QVBoxLayout(janela);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* painel = new QFrame(janela);
        painel->setFixedHeight(50);
        painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        titulo_ = new QLabel(painel);
        titulo_->move(10, 5);
        campos1_ = new TCampos(painel);
        campos1_->setObjectName(QStringLiteral("campos1"));
        campos1_->setMaxLength(20);
        campos1_->setFrame(false);
        datainicio_ = new QLineEdit(painel);
        datainicio_->setObjectName(QStringLiteral("datainicio"));
        datafinal_ = new QLineEdit(painel);
        datafinal_->setObjectName(QStringLiteral("datafinal"));
        for (QLineEdit* data : {datainicio_, datafinal_}) {
            data->setInputMask(QStringLiteral("99/99/9999"));
            data->setFixedWidth(90);
            data->setFrame(false);
            visualDeCampo(data);
            // textChanged also fires when code sets the text, which is why the methods that fill
            // or clear the boxes block signals first.
            connect(data, &QLineEdit::textChanged, this, [this] { filtrar(); });
            data->installEventFilter(this);
        }
        datainicio_->move(10, 20);
        datafinal_->move(120, 20);
        rotuloA_ = new QLabel(QStringLiteral("a"), painel);
        rotuloA_->move(106, 25);
        connect(campos1_, &QLineEdit::textChanged, this, [this] { filtrar(); });
        campos1_->installEventFilter(this);
        layout->addWidget(painel);
        grade_ = new DataGrid(janela);
        grade_->setObjectName(QStringLiteral("grade"));
        visualDeCampo(grade_);
        grade_->setFrameStyle(QFrame::NoFrame);
        grade_->setDataset(&Dados);
        // Tab then leaves the grid instead of walking through its cells.
        grade_->setTabKeyNavigation(false);
        grade_->installEventFilter(this);
        connect(grade_, &QAbstractItemView::doubleClicked, this, [this] { escolher(); });
        connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int coluna) { clicarTitulo(coluna); });
        layout->addWidget(grade_);
        // Enter and the arrow keys in the boxes follow this chain through moverFoco, and Qt passes
        // over the boxes that are hidden.
        QWidget::setTabOrder(campos1_, grade_);
        QWidget::setTabOrder(datainicio_, datafinal_);
        QWidget::setTabOrder(datafinal_, grade_);
    }
    janela_->setWindowTitle(Caption);
    janela_->setFixedSize(Width, Height);
    if (const QScreen* tela = QApplication::primaryScreen())
        janela_->move(tela->geometry().center() - QPoint(Width / 2, Height / 2));
    campos1_->setFixedWidth(WidthTCampos);
    campos1_->move(10, 20);
    for (QWidget* w : {static_cast<QWidget*>(campos1_), static_cast<QWidget*>(datainicio_),
                       static_cast<QWidget*>(datafinal_), static_cast<QWidget*>(grade_)}) {
        w->setContextMenuPolicy(GridPopupMenu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
        // The window is reused, so without this each showing would add one more connection and a
        // right click would open the menu several times.
        disconnect(w, &QWidget::customContextMenuRequested, this, nullptr);
        if (GridPopupMenu)
            connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
                // Tested again because GridPopupMenu is public and may have been cleared since the
                // connection was made.
                if (GridPopupMenu) GridPopupMenu->exec(w->mapToGlobal(p));
            });
    }
    grade_->setShowGrid(GridShowLines);
    grade_->setAlternatingRowColors(!GridZebrar);
    // A view does not delete the delegate it gives up, so the former one is removed here, but only
    // if the grid owns it. Otherwise one would be left behind at each showing.
    QAbstractItemDelegate* anterior = grade_->itemDelegate();
    grade_->setItemDelegate(GridZebrar ? new Zebra(grade_) : new QStyledItemDelegate(grade_));
    if (anterior && anterior->parent() == grade_) anterior->deleteLater();
}

// Returns the name trimmed and in upper case, the form the comparisons rely on, or an empty string
// for an index outside the list.
QString TPesquisaZ::campoDaColuna(int coluna) const {
    return coluna >= 0 && coluna < GridFields.size() ? GridFields[coluna].trimmed().toUpper() : QString();
}

QString TPesquisaZ::tituloDoCampo(const QString& campo) const {
    for (int i = 0; i < GridFields.size(); ++i)
        if (GridFields[i].trimmed().toUpper() == campo) return GridDisplay.value(i);
    return {};
}

void TPesquisaZ::aoMostrar() {
    QList<GridColumn> colunas;
    // value(i) yields an empty title or a width of 0 where a list is shorter than GridFields,
    // instead of failing.
    for (int i = 0; i < GridFields.size(); ++i)
        colunas.append({GridFields[i].trimmed(), GridDisplay.value(i), GridColLargura.value(i).toInt()});
    grade_->setColumns(colunas);

    // A substitute column left by a title click in an earlier showing would send this one's filter
    // to the wrong column.
    campoSubstituto_.clear();
    const QString foco = Focus.trimmed().toUpper();
    // A focus that names no listed column (a slip of the set-up) would break every filter: the grid's
    // focus column takes its place.
    if (!foco.isEmpty() && Dados.hasField(foco)) {
        colunaFiltro_ = foco;
        titulo_->setText(tituloDoCampo(foco));
    } else {
        colunaFiltro_ = campoDaColuna(GridColFocus);
        titulo_->setText(GridDisplay.value(GridColFocus));
    }
    titulo_->adjustSize();
    montarCaixas(colunaFiltro_);

    const QString inicial = campoDaColuna(GridColFocus);
    // The first order follows GridColFocus, not Focus. If that column is SINNOM and has no order
    // substitute, the result is "SINNOM ASC".
    ordenar(colunaDeOrdem(inicial, FieldOrderSelected, FieldOrderDefault) + " " +
            GridColFocusOrder.trimmed().toUpper());
    Dados.first();
    // In date mode the window opens already narrowed to the current month; in text mode it opens
    // with the rows of the base statement.
    if (modoData_) {
        mesCorrenteNasDatas();
        datainicio_->setFocus();
    } else {
        campos1_->clear();
        campos1_->setFocus();
    }
}

// Judges by the loaded rows: the first value that is not null decides. An unknown column, no rows
// or nothing but nulls count as not a date, which leads to the text box.
bool TPesquisaZ::colunaEhData(const QString& coluna) const {
    const int c = Dados.columnIndex(coluna);
    if (c < 0) return false;
    for (int linha = 0; linha < Dados.recordCount(); ++linha) {
        const QVariant v = Dados.value(linha, c);
        if (v.isNull()) continue;
        const int tipo = v.metaType().id();
        return tipo == QMetaType::QDate || tipo == QMetaType::QDateTime;
    }
    return false;
}

void TPesquisaZ::montarCaixas(const QString& coluna) {
    modoData_ = colunaEhData(coluna);
    // Clearing a box would otherwise run filtrar while the others still hold their old contents.
    const QSignalBlocker b1(campos1_), b2(datainicio_), b3(datafinal_);
    campos1_->setVisible(!modoData_);
    datainicio_->setVisible(modoData_);
    datafinal_->setVisible(modoData_);
    rotuloA_->setVisible(modoData_);
    campos1_->clear();
    datainicio_->clear();
    datafinal_->clear();
    if (!modoData_) campos1_->setFocus();
}

void TPesquisaZ::mesCorrenteNasDatas() {
    const QDate hoje = QDate::currentDate();
    {
        // Both dates are set silently and filtrar runs once afterwards, so no query pairs a new
        // start with an old end.
        const QSignalBlocker b1(datainicio_), b2(datafinal_);
        datainicio_->setText(primeirodiadomes(hoje).toString(QStringLiteral("dd/MM/yyyy")));
        datafinal_->setText(ultimodiadomes(hoje).toString(QStringLiteral("dd/MM/yyyy")));
    }
    filtrar();
}

// Takes a column and an optional direction; only a last word of DESC sorts downwards. The text is
// stored before the column is looked up, so an unknown column is remembered but leaves the rows
// unsorted.
void TPesquisaZ::ordenar(const QString& ordem) {
    ordem_ = ordem.trimmed();
    const QStringList partes = ordem_.split(' ', Qt::SkipEmptyParts);
    if (partes.isEmpty()) return;
    const int c = Dados.columnIndex(partes.first());
    if (c < 0) return;
    const bool descendente = partes.size() > 1 && partes.last().toUpper() == QLatin1String("DESC");
    Dados.sortBy(c, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Each run starts from the base statement, so a new condition replaces the previous one instead of
// adding to it. No condition in text mode, as with an empty box, brings the base rows back.
void TPesquisaZ::filtrar() {
    if (!janela_ || colunaFiltro_.isEmpty()) return;
    std::optional<CondicaoPesquisa> condicao;
    if (modoData_) {
        if (datainicio_->text().trimmed() == QLatin1String("/  /") ||
            datafinal_->text().trimmed() == QLatin1String("/  /"))
            return;
        condicao = condicaoData(colunaFiltro_, datainicio_->text(), datafinal_->text());
        // While a date is incomplete or invalid, the rows of the last filter stay on view.
        if (!condicao) return;
    } else if (!campoSubstituto_.isEmpty()) {
        condicao = condicaoConversao(campoSubstituto_, campos1_->text(), TabelaConversao);
    } else {
        condicao = condicaoTexto(colunaFiltro_, campos1_->text());
    }
    // This runs from Qt signals, and Qt does not support exceptions leaving a slot, so a database
    // error is shown here.
    try {
        if (condicao)
            abrirDados(sqlFiltrado(sql_, condicao->condicao), condicao->parametros);
        else
            abrirDados(sql_, {});
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), QStringLiteral("pesquisaz"), janela_);
    }
}

void TPesquisaZ::clicarTitulo(int coluna) {
    if (!janela_ || coluna < 0 || coluna >= GridFields.size()) return;
    const QString campo = campoDaColuna(coluna);
    titulo_->setText(GridDisplay.value(coluna));
    titulo_->adjustSize();

    const QString substitutoOrdem = colunaDeOrdem(campo, FieldOrderSelected, FieldOrderDefault);
    const QStringList atual = ordem_.split(' ', Qt::SkipEmptyParts);
    // Clicking the column already in ascending order turns it to descending, and the next click
    // turns it back. A different column starts ascending.
    const bool jaAscendente = atual.size() == 2 && atual[0].toUpper() == substitutoOrdem.toUpper() &&
                              atual[1].toUpper() == QLatin1String("ASC");
    ordenar(substitutoOrdem + (jaAscendente ? " DESC" : " ASC"));

    campoSubstituto_.clear();
    // FieldSelected and FieldDefault are paired by index, and the last match wins.
    for (int i = 0; i < FieldSelected.size(); ++i)
        if (FieldSelected[i].trimmed().toUpper() == campo && i < FieldDefault.size())
            campoSubstituto_ = FieldDefault[i].trimmed().toUpper();
    colunaFiltro_ = campo;
    if (campoSubstituto_.isEmpty()) {
        // Columns may share a title, and the filter then goes to the first of them. With titles
        // "Código", "Nome", "Nome", a click on column 2 filters on column 1 but still orders by
        // column 2.
        const int primeira = GridDisplay.indexOf(GridDisplay.value(coluna));
        if (primeira >= 0) colunaFiltro_ = campoDaColuna(primeira);
    }
    montarCaixas(colunaFiltro_);
    if (modoData_) {
        mesCorrenteNasDatas();
        datainicio_->setFocus();
    }
    Dados.first();
}

// With no rows there is nothing to choose, so Enter or a double click leaves the window open.
void TPesquisaZ::escolher() {
    if (!janela_ || Dados.isEmpty()) return;
    PesqOK = true;
    janela_->accept();
}

// Dados stays open on its row because the caller reads the choice after Mostrar returns. Caption,
// Focus, the statement and Parametros also keep their values.
void TPesquisaZ::aoFechar() {
    GridFields.clear();
    GridDisplay.clear();
    GridColLargura.clear();
    GridFieldsMask.clear();
    FieldOrderSelected.clear();
    FieldOrderDefault.clear();
    FieldSelected.clear();
    FieldDefault.clear();
    TabelaConversao.clear();
    if (grade_) grade_->setColumns({});
    modoData_ = false;
}

// Handles the keys of the boxes and the grid before the widgets do; returning true consumes the
// key. The menu's shortcuts are tried first, so they win over the keys handled below.
bool TPesquisaZ::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !janela_) return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const QKeySequence sequencia(tecla->keyCombination());
    if (GridPopupMenu) {
        for (QAction* acao : GridPopupMenu->actions())
            if (!acao->isSeparator() && acao->isEnabled() && !acao->shortcut().isEmpty() &&
                acao->shortcut() == sequencia) {
                acao->trigger();
                return true;
            }
    }
    const int k = tecla->key();
    if (k == Qt::Key_Escape) {
        PesqOK = false;
        janela_->reject();
        return true;
    }
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // In the grid only Enter is taken over; the arrow keys pass through and move the current row.
    if (objeto == grade_) {
        if (enter) {
            escolher();
            return true;
        }
        return false;
    }
    if (qobject_cast<QAbstractButton*>(objeto)) return false;
    if (enter || k == Qt::Key_Down) {
        // The cast holds because montarJanela puts nothing but a JanelaPesquisa in janela_.
        static_cast<JanelaPesquisa*>(janela_.data())->moverFoco(true);
        return true;
    }
    if (k == Qt::Key_Up) {
        static_cast<JanelaPesquisa*>(janela_.data())->moverFoco(false);
        return true;
    }
    return false;
}
