#pragma once
#include "frame/data/connection.h"
#include "frame/data/money.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <map>

class Dataset;

// One column of the current row of a Dataset. Reads of an empty dataset give null values; a closed
// dataset has no columns.
class Field {
public:
    // row -1 follows the dataset's current row.
    Field(const Dataset* dataset, int column, int row = -1) : dataset_(dataset), column_(column), row_(row) {}

    QString name() const;   // as the server names it (upper case)
    QVariant value() const; // Money for NUMERIC/DECIMAL columns, QDate, QString, qlonglong, ...
    bool isNull() const;
    QString asString() const;    // "" for null; Money as "1234,56"; dates as dd/MM/yyyy (HH:mm:ss)
    qlonglong asInteger() const; // 0 for null or text that is no number
    QDate asDate() const;        // invalid for null
    Money asMoney() const;       // zero for null; integers and numeric text convert exactly
    bool asBool() const;         // non-zero
    // The text a grid shows: the column's value-to-text routine, else its display format, else asString.
    QString displayText() const;

private:
    const Dataset* dataset_;
    int column_;
    int row_;
};

// A query as the forms use it: SQL text set line by line, named parameters (":emp") bound by name,
// rows read into memory on open, a current row, typed field reads, display formats, refresh by key
// columns. Every statement runs inside the connection's transaction; the caller commits.
//
//   Dataset q(conn);
//   q.sql().add("select funcod, funnom, funsal from fun");
//   q.sql().add("where funemp = :emp and ativo = 1 order by funnom");
//   q.setParam("emp", atual().empresaatual);
//   q.open();
//   for (q.first(); !q.eof(); q.next()) total += q.field("funsal").asMoney();
//
// Parameters: ":name" outside strings and comments becomes a placeholder only when "name" was bound
// (case-insensitive; one name may appear many times), so PSQL variables of an "execute block" body
// stay as they are. In an "execute block" only its header (before the first "as") takes parameters.
// Money binds exactly, as "cast(cast(? as varchar(24)) as numeric(18,4))".
//
// NUMERIC columns read back exactly for values of up to 15 significant digits (with four decimals,
// below 100 billion); the driver passes them through a double, so a larger value makes open() fail
// instead of handing over a wrong amount.
//
// Errors throw DatabaseError with the server's message; the dataset is then closed.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };

    // SQL text, one line per add(); changing it closes the dataset.
    class Lines {
    public:
        void clear();
        Lines& add(const QString& line);
        QString text() const { return lines_.join('\n'); }
        const QStringList& lines() const { return lines_; }

    private:
        friend class Dataset;
        explicit Lines(Dataset* owner) : owner_(owner) {}
        Dataset* owner_;
        QStringList lines_;
    };

    explicit Dataset(Connection& connection, QObject* parent = nullptr);
    ~Dataset() override;

    Lines& sql() { return sql_; }
    void setSql(const QString& text); // clear() then add(text)

    void setParam(const QString& name, const QVariant& value); // null QVariant binds NULL
    void setParam(const QString& name, const QString& value) { setParam(name, QVariant(value)); }
    void setParam(const QString& name, const char* value) {
        setParam(name, QVariant(QString::fromUtf8(value)));
    }
    void setParam(const QString& name, int value) { setParam(name, QVariant(value)); }
    void setParam(const QString& name, qlonglong value) { setParam(name, QVariant(value)); }
    void setParam(const QString& name, const QDate& value); // invalid date binds NULL
    void setParam(const QString& name, bool value) { setParam(name, QVariant(value ? 1 : 0)); }
    void setParam(const QString& name, Money value) { setParam(name, QVariant::fromValue(value)); }
    void clearParams();

    // Runs the statement and reads its rows; the cursor stands on the first row. On an open dataset
    // it reads the rows again.
    void open();
    void close();
    bool isOpen() const { return open_; }
    // Runs a statement without rows and returns the rows affected. With "returning" its row is
    // readable afterwards through field() (the dataset counts as open).
    int exec();
    // Runs the statement again and puts the cursor back on the row with the same key values
    // (setKeyFields), else on the same position.
    void refresh();
    // Opens the dataset on rows the form holds in memory (no statement runs): the columns by name and kind,
    // each row a value per column. On an open dataset the cursor goes back to the row with the same key
    // values (setKeyFields), else to the same position, as refresh() does.
    void openRows(const QVector<ResultColumn>& columns, const QVector<QVector<QVariant>>& rows);

    // Cursor. eof() is true after next() on the last row (or when empty); bof() after prior() on
    // the first row, after first() and on open.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int row() const { return row_; } // 0-based current row, -1 when empty
    void setRow(int row);

    // Moves to the first row whose columns (separated by ',' or ';') equal the values; false and no
    // move when none does. PartialKey: text columns need only start with the value.
    bool locate(const QString& columns, const QVariantList& values, int options = 0);

    Field field(const QString& name) const; // case-insensitive; throws DatabaseError when missing
    bool hasField(const QString& name) const { return columnIndex(name) >= 0; }
    int columnCount() const { return int(columns_.size()); }
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;
    Field fieldAt(int column) const { return Field(this, column); }
    QVariant value(int row, int column) const;
    QString displayText(int row, int column) const;

    // Display format of a column (such as "00", "000", ",0.00"); kept across open and close.
    void setDisplayFormat(const QString& column, const QString& format);
    // Routine that turns a column's value into its text (a code into its description).
    void setDisplayText(const QString& column, std::function<QString(const Field&)> routine);
    // Key columns for refresh(), "funemp,funcod".
    void setKeyFields(const QString& columns);

    // Orders the rows in memory by a column (kept across refresh); the cursor stays on its row. Rows
    // alike in that column follow the column named `thenBy` (in ascending order) when one is given.
    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder, const QString& thenBy = QString());
    // Takes a row out of the rows read (the database is not touched); the cursor moves to the row that
    // follows it, or to the new last row.
    void removeRow(int row);

    // A plain select reads (anything else may write, "select ... for update" and blocks too); a text that
    // changes the schema is never kept prepared; all but selects and blocks give at most one row.
    struct StatementKind {
        bool readOnly = false;
        bool changesSchema = false;
        bool singleRow = false;
    };
    // Exposed for tests and diagnostics: the statement as sent, with its values in order.
    struct Prepared {
        QString sql;
        QVariantList values;
        StatementKind kind;
    };
    Prepared prepared() const;

signals:
    // The rows were read, cleared or reordered (open, close, refresh, sort).
    void rowsReset();
    // The current row changed, including on open and on close.
    void currentRowChanged();

private:
    using Kind = ResultColumn::Kind;
    using Column = ResultColumn;
    friend class Field;

    void run(bool wantRows, int* affected);
    void resetCursor(int row);
    // The key values of the current row (empty keys when it has none) and, after new rows, the row to stand on.
    void keyOfCurrentRow(QStringList& keys, QVariantList& values) const;
    int rowOfKey(const QStringList& keys, const QVariantList& values, int oldRow) const;
    void applySort(); // no signals
    QString keyOf(int column) const { return columns_.value(column).name.toLower(); }
    bool matches(int row, int column, const QVariant& value, int options) const;

    Connection& connection_;
    Lines sql_;
    std::map<QString, QVariant> params_; // lower-case names
    QVector<Column> columns_;
    mutable QHash<QString, int> columnIndexes_; // lower-case names, built on first look (columnIndex)
    QVector<QVector<QVariant>> rows_;
    std::map<QString, QString> displayFormats_;
    std::map<QString, std::function<QString(const Field&)>> displayTexts_;
    QStringList keyFields_;
    QString sortColumn_; // lower-case name
    QString sortThenBy_; // lower-case name; empty: none
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int row_ = -1;
    bool open_ = false;
    bool eof_ = true;
    bool bof_ = true;
};

// A list under another: each move of `master` runs `open` (which reopens `detail` for the new row), and
// `detail` closes with it. `context` ends the link.
void followMaster(Dataset& master, Dataset& detail, QObject* context, std::function<void()> open);

// A name of the database (a table, a trigger, ...) as the server keeps it, quoted for a statement, so
// that any name, also one with spaces, lower-case letters or quotes, names that object and no other.
QString identificadorsql(const QString& nome);
