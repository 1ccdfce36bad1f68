#pragma once
#include "frame/data/money.h"

#include <QString>
#include <QVector>

#include <optional>
#include <stdexcept>

// The one way the program reads a spreadsheet the user brings (an import of amounts, of raises, of other
// credits): the first sheet of an Excel workbook, .xlsx or .xls (told apart by the file's first bytes, not
// by its name), as a plain grid of cells. No widget and no database: the importing form decides what each
// column means.

// Why a spreadsheet could not be read: "Não foi possível ler a planilha <path>: <reason>".
class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// One cell that holds something. Rows and columns count from 0 (cell A1 is row 0, column 0).
// A number keeps the text it was written with in the file ("1234.5", "0.1"), so that an amount is read
// exactly; a date is the number Excel keeps for it (days since 1899-12-30). A boolean is the number 0 or 1;
// a formula is its last computed value. A text is never turned into a number here: "1.234,50" typed as
// text stays a text.
struct SpreadsheetCell {
    enum class Kind { Text, Number };
    int row = 0;
    int column = 0;
    Kind kind = Kind::Text;
    QString text;      // the text, or the number as written in the file
    double number = 0; // the number (0 for a text)

    bool isNumber() const { return kind == Kind::Number; }
};

// The used range of the first sheet and the cells that hold something, by row and then by column.
class Spreadsheet {
public:
    int rowCount() const { return rows_; }       // last used row + 1 (0 for an empty sheet)
    int columnCount() const { return columns_; } // last used column + 1
    const QVector<SpreadsheetCell>& cells() const { return cells_; }

    // The cell at (row, column), or nullptr for an empty one.
    const SpreadsheetCell* cell(int row, int column) const;
    // The cell's text (a number as written in the file), trimmed; "" for an empty cell.
    QString text(int row, int column) const;

    // Builds the grid from cells in any order; a later cell at the same place replaces an earlier one.
    static Spreadsheet fromCells(QVector<SpreadsheetCell> cells);

private:
    QVector<SpreadsheetCell> cells_;
    int rows_ = 0;
    int columns_ = 0;
};

// What a workbook may cost the reader; past any of them it is refused, so that a hostile file (a zip bomb,
// nested entities, a cell in row 2,147,483,647) costs a second and a few megabytes at most. Rows and
// columns are Excel's own limits; the others lie well above any import (100,000 workers' rows read).
struct SpreadsheetLimits {
    static constexpr qint64 maxPartBytes = 128 * 1024 * 1024;     // one XML part, as declared and as read
    static constexpr qint64 maxTextCharacters = 16 * 1024 * 1024; // the texts of all the parts together
    static constexpr qsizetype maxCells = 2'000'000; // cells that hold something (and shared texts)
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384; // XFD
};

// Reads the first sheet of the workbook at `path`; throws SpreadsheetError for a missing, unreadable,
// damaged, oversized or non-Excel file.
Spreadsheet readSpreadsheet(const QString& path);

// An amount in a cell: a number exactly as written in the file (rounded half-up to four decimals), or a
// text the way users type amounts ("1.234,50", "1234,5"). Empty cell or text that is not an
// amount: nullopt.
std::optional<Money> cellAmount(const SpreadsheetCell* cell);
