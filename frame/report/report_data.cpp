/*
 * Keeps report rows as text in one flat list and fills such tables from datasets. snapshotOf finds
 * the columns, turns each value into text and adds it row by row; a ReportRow later reads a value
 * by name, climbing through its masters until a source has the column.
 */
#include "frame/report/report_data.h"

#include "frame/data/dataset.h"

TableSource::TableSource(QStringList columns) : columns_(std::move(columns)) {}

void TableSource::addRow(const QStringList& values) {
    const qsizetype n = columns_.size();
    // Exactly one cell per column is stored, padding short rows and dropping surplus values,
    // because value() finds a cell by row * columns + column: with 3 columns, row 2 and column 1
    // is cell 7.
    for (qsizetype c = 0; c < n; ++c)
        cells_.push_back(c < values.size() ? values.at(c) : QString());
    ++rows_;
}

int TableSource::indexOf(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TableSource::value(int row, const QString& column) const {
    const int c = indexOf(column);
    if (c < 0 || row < 0 || row >= rowCount()) return QString();
    return cells_[size_t(row) * size_t(columns_.size()) + size_t(c)];
}

QString ReportRow::value(const QString& column) const {
    // The first source that has the column answers, even with empty text.
    for (const ReportRow* r = this; r != nullptr; r = r->master_.get())
        if (r->isValid() && r->source_->hasColumn(column)) return r->source_->value(r->row_, column);
    return QString();
}

namespace {

QString reportText(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().toSqlText();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODate);
    return v.toString();
}

} // namespace

std::shared_ptr<TableSource> snapshotOf(const Dataset& dataset, const QStringList& columns) {
    QVector<int> indexes;
    for (const QString& c : columns) {
        const int i = dataset.columnIndex(c);
        if (i < 0) throw DatabaseError(QStringLiteral("Campo %1 não encontrado").arg(c));
        indexes << i;
    }
    auto table = std::make_shared<TableSource>(columns);
    for (int r = 0; r < dataset.recordCount(); ++r) {
        QStringList values;
        for (int i : indexes)
            values << reportText(dataset.value(r, i));
        table->addRow(values);
    }
    return table;
}
