/*
 * Shows the rows of a Dataset in a table view and keeps the view's current row and the dataset's
 * current row on the same record. The model stores no cells: it answers the view from the dataset,
 * after datasetColumn has turned a view column into a dataset column. A title click goes through
 * the model's sort to Dataset::sortBy, whose rowsReset signal comes back to the grid, which
 * reloads, sets the widths and selects the row again. The syncing_ flag keeps the two row signals
 * from calling each other in a circle. Dataset and columns may be given in either order.
 */
#include "frame/data/data_grid.h"

#include "frame/core/colors.h"

#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// ---- DatasetModel -----------------------------------------------------------------------------------

void DatasetModel::setDataset(Dataset* dataset) {
    beginResetModel();
    dataset_ = dataset;
    endResetModel();
}

void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    endResetModel();
}

void DatasetModel::reload() {
    // The dataset's rows have already changed when this runs; the empty pair makes the views drop
    // their old indexes and ask for counts and cells again.
    beginResetModel();
    endResetModel();
}

// With declared columns the match is by field name, so their order may differ from the
// statement's. A field the dataset lacks gives -1: its title still shows, over blank cells that
// cannot be sorted.
int DatasetModel::datasetColumn(int column) const {
    if (!dataset_) return -1;
    if (columns_.isEmpty()) return column < dataset_->columnCount() ? column : -1;
    return column < columns_.size() ? dataset_->columnIndex(columns_[column].field) : -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children. The dataset pointer turns
    // null when the dataset is destroyed, so the model then reports no rows.
    return parent.isValid() || !dataset_ ? 0 : dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !dataset_) return 0;
    return columns_.isEmpty() ? dataset_->columnCount() : int(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    const int column = datasetColumn(index.column());
    if (!index.isValid() || column < 0) return {};
    if (role == Qt::DisplayRole) return dataset_->displayText(index.row(), column);
    if (role == Qt::TextAlignmentRole) {
        // Alignment goes by the type of this one value and not by its column: a null in a numeric
        // column has neither type and goes left.
        const QVariant v = dataset_->value(index.row(), column);
        const bool numeric =
            v.metaType() == QMetaType::fromType<Money>() || v.metaType().id() == QMetaType::LongLong;
        return numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

void DatasetModel::setBoldTitle(int section) {
    boldTitle_ = section;
    // The whole range is announced because two titles may change, the one that loses the mark and
    // the one that gains it. The max keeps the last section at 0 when there are no columns.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void DatasetModel::setRedTitle(int section) {
    redTitle_ = section;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole && section == redTitle_)
        return QBrush(Qt::red);
    if (orientation == Qt::Horizontal && role == Qt::FontRole && section == boldTitle_) {
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!columns_.isEmpty()) return section < columns_.size() ? columns_[section].caption : QVariant();
    return dataset_ ? dataset_->columnName(section) : QVariant();
}

void DatasetModel::sort(int column, Qt::SortOrder order) {
    const int c = datasetColumn(column);
    // the dataset's rowsReset reloads the model
    if (c >= 0) dataset_->sortBy(c, order, column >= thenByFrom_ ? thenBy_ : QString());
}

// ---- DataGrid ---------------------------------------------------------------------------------------

namespace {
// Rows measured for a column's values: codes of one column have about one length.
constexpr int linhasmedidas = 100;

// The width of the widest value of a column of codes, numbers and dates (values without a space), as the
// first rows show them, in bold as a row style may show them; 0 for a column of words, whose declared
// width holds and whose long texts may be cut.
int larguradosvalores(const DataGrid& grade, int column) {
    const DatasetModel* model = grade.datasetModel();
    QFont fonte = grade.font();
    fonte.setBold(true);
    const QFontMetrics medida(fonte);
    int maior = 0;
    const int linhas = std::min(model->rowCount(), linhasmedidas);
    for (int r = 0; r < linhas; ++r) {
        const QString texto = model->index(r, column).data().toString().trimmed();
        // One value with a space among the measured rows makes the whole column one of words, and
        // the 0 then loses to the declared width in larguradacoluna.
        if (texto.contains(QLatin1Char(' '))) return 0;
        maior = std::max(maior, medida.horizontalAdvance(texto));
    }
    if (maior == 0) return 0;
    // The cell's text margins, its grid line and the text's fraction of a pixel: a text that only just
    // fits is elided.
    const int margem = grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1;
    // If the style gives a margin of 2, margem is 3, and a text 40 pixels wide asks for 40 + 6 + 2
    // = 48.
    return maior + 2 * margem + 2;
}

// The declared width of a column, widened to the whole of its title in the header's bold font, and to the
// whole of its codes, numbers and dates: no title is cut, nor a code ("2521…" for the CBO 2521 05).
int larguradacoluna(const DataGrid& grade, int column) {
    // The column must be an index into the declared columns; a grid without them has nothing to
    // read here, so the callers loop over columns().
    const DatasetModel* model = grade.datasetModel();
    const GridColumn& c = model->columns()[column];
    const QHeaderView* cabecalho = grade.horizontalHeader();
    // A selected row highlights every title, in bold.
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    const int margem = cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
    const int titulo = QFontMetrics(fonte).horizontalAdvance(c.caption) + 2 * margem;
    // The declared width is a minimum: 60 declared, 75 for the title and 48 for the codes give 75.
    return std::max({c.width, titulo, larguradosvalores(grade, column)});
}

// A width of 0 leaves the section as the header has it. The grid calls this after each reset too,
// so a width dragged by the user in a column with a declared width lasts until the next sort or
// reload.
void aplicarlarguras(DataGrid& grade) {
    const auto& columns = grade.datasetModel()->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0) grade.setColumnWidth(i, larguradacoluna(grade, i));
}

// A form gives its grid its font after laying the columns: the widths follow the new font.
class LargurasPelaFonte : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FontChange)
            if (auto* grade = qobject_cast<DataGrid*>(objeto)) aplicarlarguras(*grade);
        // False lets the event go on to the grid, which still has to handle its own font change.
        return false;
    }
};
} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new DatasetModel(this)) {
    // The selection model is created by setModel, so this comes before the connection to it below;
    // setting another model later would leave that connection on the old selection model.
    setModel(model_);
    installEventFilter(new LargurasPelaFonte(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, colorFromBgr(corFormulario));
    setPalette(p);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::onTitleClicked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Without the flag, setRow would signal currentRowChanged and selectDatasetRow
                // would set the selection again from inside this change. The current index is
                // invalid while the model is being reset, and the dataset's row must not follow
                // that.
                if (syncing_ || !dataset() || !current.isValid()) return;
                syncing_ = true;
                dataset()->setRow(current.row());
                syncing_ = false;
            });
}

void DataGrid::setDataset(Dataset* dataset) {
    // The old dataset may live on, and its signals would otherwise still reload this grid and move
    // its selection.
    disconnect(resetLink_);
    disconnect(rowLink_);
    model_->setDataset(dataset);
    if (dataset) {
        resetLink_ = connect(dataset, &Dataset::rowsReset, this, &DataGrid::onRowsReset);
        rowLink_ = connect(dataset, &Dataset::currentRowChanged, this, &DataGrid::selectDatasetRow);
    }
    applyWidths();
    selectDatasetRow();
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    model_->setColumns(columns);
    applyWidths();
    selectDatasetRow();
}

int DataGrid::columnsWidth() const {
    // The scroll bar counts even while hidden, by its size hint, so rows that come later do not
    // force a horizontal scroll. With a frame of 1, a bar of 16 and columns of 60 and 300 the
    // result is 2 + 16 + 360 = 378.
    int largura = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!verticalHeader()->isHidden()) largura += verticalHeader()->width();
    // The declared widths hold before a dataset gives the grid its columns.
    const auto& colunas = model_->columns();
    for (int c = 0; c < colunas.size(); ++c)
        largura += colunas[c].width > 0 ? larguradacoluna(*this, c) : horizontalHeader()->defaultSectionSize();
    if (colunas.isEmpty())
        for (int c = 0; c < model_->columnCount(); ++c)
            largura += horizontalHeader()->sectionSize(c);
    return largura;
}

void DataGrid::onRowsReset() {
    // The order matters: the widths are measured on the reloaded rows, and the selection comes
    // last because the model's reset clears it.
    model_->reload();
    applyWidths();
    if (sortSection_ >= 0) horizontalHeader()->setSortIndicator(sortSection_, sortOrder_);
    selectDatasetRow();
}

void DataGrid::selectDatasetRow() {
    if (syncing_) return;
    syncing_ = true;
    const int row = dataset() ? dataset()->row() : -1;
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearSelection();
    } else {
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        // The column stays where the user had it, held within the columns that exist: column 7
        // with five columns left becomes 4.
        const QModelIndex index =
            model_->index(row, std::min(column, std::max(0, model_->columnCount() - 1)));
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    syncing_ = false;
}

void DataGrid::onTitleClicked(int section) {
    if (!dataset() || model_->datasetColumn(section) < 0) return;
    // Clicks on titles 2, 2, 2 and 4 give ascending, descending, ascending and ascending.
    sortOrder_ = (section == sortSection_ && sortOrder_ == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
    // Stored before the sort, because onRowsReset runs inside it and reads both members to draw
    // the indicator.
    sortSection_ = section;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(section, sortOrder_);
    model_->sort(section, sortOrder_);
}


void DataGrid::applyWidths() {
    aplicarlarguras(*this);
}

// ---- RowStyleDelegate -------------------------------------------------------------------------------

RowStyleDelegate::RowStyleDelegate(QAbstractItemView* view, Style style)
    : QStyledItemDelegate(view), view_(view), style_(std::move(style)) {}

// Gives the option outside a paint. The selection and focus states are set before initStyleOption,
// so that the row's rule can read them.
QStyleOptionViewItem RowStyleDelegate::styled(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    option.initFrom(view_);
    option.widget = view_;
    if (view_->selectionModel() && view_->selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (view_->hasFocus()) option.state |= QStyle::State_HasFocus;
    initStyleOption(&option, index);
    return option;
}

void RowStyleDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const DatasetModel*>(index.model());
    // The model is reset on the dataset's signal, so an index may briefly point past the dataset's
    // rows. The rule runs after the base class has filled the option, and its colours and font
    // replace the ones set there.
    if (!model || !model->dataset() || !style_ || index.row() >= model->dataset()->recordCount()) return;
    style_(*model->dataset(), index.row(), *option);
}
