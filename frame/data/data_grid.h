#pragma once
#include "frame/data/dataset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

// A column of a DataGrid: the dataset's column, its title and its width in pixels (0 = default).
struct GridColumn {
    QString field;
    QString caption;
    int width = 0;
};

// Table model over a Dataset: one row per dataset row, cells show Field::displayText.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return dataset_; }
    // No columns: every column of the dataset, titled by its name.
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return columns_; }
    int datasetColumn(int column) const; // -1 when the dataset lacks it
    void reload();                       // after the dataset's rows changed
    // The one column title written in bold (-1: none).
    void setBoldTitle(int section);
    int boldTitle() const { return boldTitle_; }
    // The one column title painted red, the others in the header's own colour (-1: none).
    void setRedTitle(int section);
    int redTitle() const { return redTitle_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Sorting by the columns from `fromColumn` on orders rows alike in that column by `thenBy`.
    void setSortThenBy(const QString& thenBy, int fromColumn = 0) {
        thenBy_ = thenBy;
        thenByFrom_ = fromColumn;
    }

private:
    QPointer<Dataset> dataset_;
    QList<GridColumn> columns_;
    int boldTitle_ = -1;
    int redTitle_ = -1;
    QString thenBy_;
    int thenByFrom_ = 0;
};

// The read-only list grid of the forms: whole-row selection, alternate rows in the form colour, the
// grid's current row and the dataset's current row follow each other, and a click on a column title
// orders the rows by that column (a second click reverses the order).
//
//   DataGrid grid;
//   grid.setColumns({{"funcod", "Código", 60}, {"funnom", "Nome", 300}});
//   grid.setDataset(&workers);
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return model_->dataset(); }
    void setColumns(const QList<GridColumn>& columns);
    DatasetModel* datasetModel() const { return model_; }
    // The one column title written in bold (-1: none).
    void setBoldTitle(int section) { model_->setBoldTitle(section); }
    // The one column title painted red (-1: none).
    void setRedTitle(int section) { model_->setRedTitle(section); }
    // The width that shows every column without a horizontal scroll: a form lays its grids out by it.
    int columnsWidth() const;

private:
    void onRowsReset();
    void selectDatasetRow();
    void onTitleClicked(int section);
    void applyWidths();

    DatasetModel* model_;
    QMetaObject::Connection resetLink_, rowLink_;
    bool syncing_ = false;
    int sortSection_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// Rows of a grid drawn by a rule of the row: the rule sets the colours and the font of each cell's
// option from the dataset's row (the palette's Text, and HighlightedText for the selected row; the
// option's widget is the grid, for a rule that follows its focus).
//
//   grid->setItemDelegate(new RowStyleDelegate(grid, [](const Dataset& rows, int row,
//                                                      QStyleOptionViewItem& option) { ... }));
class RowStyleDelegate : public QStyledItemDelegate {
public:
    using Style = std::function<void(const Dataset& rows, int row, QStyleOptionViewItem& option)>;
    RowStyleDelegate(QAbstractItemView* view, Style style);
    // The option a cell is drawn with (the grid's selection and focus included).
    QStyleOptionViewItem styled(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QAbstractItemView* view_;
    Style style_;
};
