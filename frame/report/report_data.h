#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What a report runs over: rows with values by column name, as text (amounts as decimal text such as
// "1234.5600", dates as ISO text). Column names are compared without regard to case.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual int rowCount() const = 0;
    virtual bool hasColumn(const QString& column) const = 0;
    virtual QString value(int row, const QString& column) const = 0;
};

// Rows kept in memory: the sources of tests, of reports built from lists, and the snapshot of a dataset.
class TableSource : public ReportDataSource {
public:
    explicit TableSource(QStringList columns);
    void addRow(const QStringList& values); // missing trailing values are empty
    int rowCount() const override { return rows_; }
    bool hasColumn(const QString& column) const override { return indexOf(column) >= 0; }
    QString value(int row, const QString& column) const override;
    const QStringList& columns() const { return columns_; }

private:
    int indexOf(const QString& column) const;
    QStringList columns_;
    std::vector<QString> cells_; // row by row: a sheet's table holds some hundred thousand rows
    int rows_ = 0;
};

class Dataset;

// Reads the given columns of every row of an open dataset into a table: the adapter from the data
// layer's datasets to reports. Values take the report rows' text: amounts as decimal text with a point
// ("1234.5600"), dates as ISO text ("2018-11-05"), null as empty. The dataset's cursor does not move.
// A column the dataset lacks throws DatabaseError.
std::shared_ptr<TableSource> snapshotOf(const Dataset& dataset, const QStringList& columns);

// The row being printed, with the rows of the masters above it: a column not found in the row's own
// source is looked up in its master's row, and so on up.
class ReportRow {
public:
    ReportRow() = default;
    ReportRow(std::shared_ptr<const ReportDataSource> source, int row,
              std::shared_ptr<const ReportRow> master)
        : source_(std::move(source)), row_(row), master_(std::move(master)) {}

    bool isValid() const { return source_ != nullptr && row_ >= 0 && row_ < source_->rowCount(); }
    QString value(const QString& column) const;
    const ReportDataSource* source() const { return source_.get(); }
    int index() const { return row_; }
    const ReportRow* master() const { return master_.get(); }

private:
    std::shared_ptr<const ReportDataSource> source_;
    int row_ = -1;
    std::shared_ptr<const ReportRow> master_;
};
