/*
 * Runs SQL with named parameters, holds the whole result in memory and moves a cursor over it. The
 * text goes through prepared(), which writes a marker for each name that has a value, and then to
 * run(), which chooses the transaction, prepares or reuses the query and converts the cells by
 * their column's kind. open and refresh then sort, signal rowsReset and place the cursor, in that
 * order, so that listeners find finished rows. Prepared statements and column descriptions are
 * kept by the connection; rows, cursor and sort order belong to the dataset.
 */
#include "frame/data/dataset.h"

#include "frame/data/database_errors.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <memory>
#include <numeric>

namespace {
// Firebird's SQL types as the driver reports them in QSqlField::typeID (low bit = nullable).
constexpr int kSqlText = 452, kSqlVarying = 448, kSqlShort = 500, kSqlLong = 496, kSqlInt64 = 580;

// Largest raw integer (value times 10^scale) that survives the driver's trip through a double.
constexpr qint64 kExactLimit = 1000000000000000LL; // 10^15

// A digit cannot start a name, so the ":3" of an array slice "1:3" is not read as a parameter.
bool isIdentStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}


// "1e-04", "-1.5e+10" as plain decimal text.
QString plainDecimal(const QString& text) {
    // Shifts the decimal point by the exponent and fills with zeros. "1e-04" has its point at 1,
    // moved to -3; four zeros in front bring it back to 1 and give "0.0001". "-1.5e+10" becomes
    // the digits 15 with the point at 11, and nine zeros behind give "-15000000000".
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e < 0) return text;
    bool ok = false;
    const int exponent = text.mid(e + 1).toInt(&ok);
    // The bound of 40 limits the zeros that the loops below can add; an exponent past it, or one
    // that is no number, gives an empty text.
    if (!ok || exponent > 40 || exponent < -40) return QString();
    QString mantissa = text.left(e);
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    // The sign is set aside because the zeros go in front of the digits, and it returns at the
    // end.
    if (negative || mantissa.startsWith(QLatin1Char('+'))) mantissa.remove(0, 1);
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = mantissa.size();
    else
        mantissa.remove(point, 1);
    point += exponent;
    while (point <= 0) {
        mantissa.prepend(QLatin1Char('0'));
        ++point;
    }
    while (point > mantissa.size())
        mantissa.append(QLatin1Char('0'));
    if (point < mantissa.size()) mantissa.insert(point, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + mantissa;
}

Money moneyFromDriver(const QVariant& v, int scale, const QString& column) {
    const QString text = v.toString();
    std::optional<Money> m = Money::parse(plainDecimal(text), true);
    // Rounding to the column's own scale drops stray digits that the trip through a double may
    // leave behind it.
    if (m && scale < Money::kDecimals) m = m->rounded(scale, Rounding::HalfUp);
    qint64 raw = 0;
    if (m) {
        // Takes the amount back to the column's raw integer, the form the limit is written in. If
        // Money holds 4 decimals, 12.34 in a column of scale 2 is 123400 units, and two divisions
        // by ten give 1234.
        raw = m->units();
        for (int i = scale; i < Money::kDecimals; ++i)
            raw /= 10;
    }
    // An amount too large to be exact stops the read instead of coming out slightly wrong. At
    // scale 2 the limit is reached at 10,000,000,000,000.00, on either side of zero.
    if (!m || raw >= kExactLimit || raw <= -kExactLimit)
        throw DatabaseError(
            QStringLiteral("Valor grande demais para leitura exata na coluna %1: %2").arg(column, text));
    return *m;
}

int compareValues(const QVariant& a, const QVariant& b) {
    // A null is lower than any value and equal to another null, so nulls lead an ascending sort
    // and end a descending one.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.metaType() == QMetaType::fromType<Money>() && b.metaType() == QMetaType::fromType<Money>()) {
        const Money x = a.value<Money>(), y = b.value<Money>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.metaType().id() == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.metaType().id() == QMetaType::QString || a.metaType().id() == QMetaType::QByteArray)
        return a.toString().localeAwareCompare(b.toString());
    // Values that have no order between them count as equal; the sort then goes by its second
    // column or keeps the order the rows had.
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less) return -1;
    if (order == QPartialOrdering::Greater) return 1;
    return 0;
}

// The columns of a statement's rows as the driver describes them.
QVector<ResultColumn> columnsOf(const QSqlRecord& record) {
    using Kind = ResultColumn::Kind;
    QVector<ResultColumn> columns;
    for (int c = 0; c < record.count(); ++c) {
        const QSqlField f = record.field(c);
        ResultColumn col;
        col.name = f.name();
        // Clearing the low bit makes a nullable column look like one that is not: 497 becomes 496.
        const int type = f.typeID() & ~1;
        const bool integral = type == kSqlShort || type == kSqlLong || type == kSqlInt64;
        // For these types precision() is used as the number of decimals. Type 580 with 4 is a
        // Numeric of scale 4, and the same type with 0 is an Integer.
        if (integral && f.precision() > 0) {
            col.kind = Kind::Numeric;
            col.scale = f.precision();
        } else if (integral) {
            col.kind = Kind::Integer;
        } else if (type == kSqlText || type == kSqlVarying) {
            col.kind = Kind::Text;
            // The length is in bytes, four to a character: 40 gives 10 characters. At least 1 is
            // kept because run() reads 0 as a text of no fixed length.
            if (type == kSqlText) col.fixedChars = std::max(1, f.length() / 4);
        } else if (f.metaType().id() == QMetaType::QDate) {
            col.kind = Kind::Date;
        }
        columns.append(col);
    }
    return columns;
}

// No value means "not a number" to the callers: displayText then shows plain text and matches
// finds no match. A double is among the types refused.
std::optional<Money> toMoney(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return Money::fromInt(v.toLongLong());
    case QMetaType::QString:
        return Money::parse(v.toString());
    default:
        return std::nullopt;
    }
}
} // namespace

// ---- Field ------------------------------------------------------------------------------------------

QString Field::name() const {
    return dataset_->columnName(column_);
}

QVariant Field::value() const {
    // A negative row follows the dataset's cursor at the time of the call, so a Field kept across
    // next() reads the new row. The column is held by number, so a Field should not be kept across
    // a statement with other columns.
    return dataset_->value(row_ < 0 ? dataset_->row() : row_, column_);
}

bool Field::isNull() const {
    return value().isNull();
}

QString Field::asString() const {
    const QVariant v = value();
    if (v.isNull()) return QString();
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().toString();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (v.metaType().id() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

qlonglong Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    // Decimals are cut, not rounded: 7.90 gives 7. The text "7.9" is no whole number and gives 0,
    // as a null does, so isNull is what tells a null from a zero.
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().truncated(0).units() / Money::kUnit;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QDate Field::asDate() const {
    const QVariant v = value();
    // Text is not parsed as a date here: it gives an invalid QDate, as a null does.
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate();
}

Money Field::asMoney() const {
    const QVariant v = value();
    if (v.isNull()) return Money();
    return toMoney(v).value_or(Money());
}

bool Field::asBool() const {
    // Goes through the integer, so 0.5 and any text that is not a whole number read as false.
    return asInteger() != 0;
}

QString Field::displayText() const {
    return dataset_->displayText(row_ < 0 ? dataset_->row() : row_, column_);
}

// ---- Dataset ----------------------------------------------------------------------------------------

void Dataset::Lines::clear() {
    // The dataset closes before its text changes, so rows from the old text do not stay beside the
    // new one. Listeners hear of the close while the old lines are still there.
    owner_->close();
    lines_.clear();
}

Dataset::Lines& Dataset::Lines::add(const QString& line) {
    owner_->close();
    lines_.append(line);
    return *this;
}

Dataset::Dataset(Connection& connection, QObject* parent)
    : QObject(parent), connection_(connection), sql_(this) {}

Dataset::~Dataset() = default;

void Dataset::setSql(const QString& text) {
    // The parameters are left as they are: a name in the new text that already has a value will
    // use it, unless clearParams runs first.
    sql_.clear();
    sql_.add(text);
}

void Dataset::setParam(const QString& name, const QVariant& value) {
    // Stored in lower case to meet the names that templateOf cuts out of the text. A new value
    // takes effect at the next run; the rows on hand stay.
    params_[name.isLower() ? name : name.toLower()] = value;
}

void Dataset::setParam(const QString& name, const QDate& value) {
    // An invalid date is sent as a null.
    setParam(name, value.isValid() ? QVariant(value) : QVariant());
}

void Dataset::clearParams() {
    params_.clear();
}

namespace {
// A statement's text cut where its named parameters stand, once per text: the pieces between them go
// to the server as they are, and each ":name" becomes a marker only when the statement has its value.
struct StatementTemplate {
    QStringList pieces; // one more than the names: the text before each name, and the rest
    QStringList names;  // lower-case
    QStringList spelled; // ":Name" as written, kept when no value is given
    bool isBlock = false;
    Dataset::StatementKind kind;
    // The text last sent and what each name was in it (0 no value, 1 a value, 2 money): the same
    // statement runs again and again with the same names given.
    mutable QByteArray lastShape;
    // Both caches are written through a const template; the templates are kept per thread, so no
    // other thread writes them at the same time.
    mutable QString lastText;
};

// What a text does, read from its start (and a plain select's locking clauses) once per text.
Dataset::StatementKind kindOf(const QString& sql) {
    static const QRegularExpression leitura(QStringLiteral("^\\s*(select|with)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bloqueio(QStringLiteral("\\bfor\\s+update\\b|\\bwith\\s+lock\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression esquema(
        QStringLiteral("^\\s*(create|alter|drop|recreate|comment|grant|revoke|declare)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cursor(QStringLiteral("^\\s*(select|with|execute\\s+block)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // "insert ... returning" comes out as not read-only with a single row; "select ... for update"
    // as not read-only with many rows. The locking words are searched in the whole text, so
    // finding them inside a literal merely sends a select to the writing transaction.
    Dataset::StatementKind k;
    k.readOnly = leitura.match(sql).hasMatch() && !bloqueio.match(sql).hasMatch();
    k.changesSchema = esquema.match(sql).hasMatch();
    k.singleRow = !cursor.match(sql).hasMatch();
    return k;
}

StatementTemplate templateOf(const QString& sql) {
    static const QRegularExpression executeBlock(QStringLiteral("^\\s*execute\\s+block\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const bool isBlock = executeBlock.match(sql).hasMatch();
    bool paramsAllowed = true;
    int depth = 0;
    // For "a = :Cod and b = ':x'" the result is the pieces "a = " and " and b = ':x'", the name
    // "cod" and the spelling ":Cod". The literal goes by as a whole, so its ":x" is not a name.
    StatementTemplate out;
    out.isBlock = isBlock;
    out.kind = kindOf(sql);
    QString piece;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        piece += sql.mid(i, end - i);
        i = end;
    };
    // Each branch takes one whole unit (literal, comment, word, parameter or single character) and
    // moves i past it; the order of the tests decides what a character begins.
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c)
                        j += 2; // doubled quote inside
                    else
                        break;
                } else {
                    ++j;
                }
            }
            // An unclosed literal leaves j at n, and the min keeps the copy from running past the
            // end.
            copyUntil(std::min(n, j + 1));
        } else if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && next == QLatin1Char('\'') && i + 2 < n &&
                   (i == 0 || !isIdentChar(sql[i - 1]))) {
            // A Q-literal (q'{it's :not a parameter}'): it ends where its delimiter, or the closing one
            // of a bracket, meets a quote. It goes on as the plain literal of the same text: the driver's
            // own look for named parameters knows plain quotes only, and would bind a ":name" that
            // follows a quote inside it.
            const QChar abre = sql[i + 2];
            // This branch stands before the one for words, which would take the q as a name and
            // leave the quote to open a plain literal.
            const qsizetype par = QStringView(u"([{<").indexOf(abre);
            const QChar fecha = par >= 0 ? QStringView(u")]}>")[par] : abre;
            const qsizetype end = sql.indexOf(QString(fecha) + QLatin1Char('\''), i + 3);
            if (end < 0) {
                copyUntil(n);
            } else {
                QString texto = sql.mid(i + 3, end - i - 3);
                // Quotes are doubled because the text now stands between plain quotes: q'{it's}'
                // becomes 'it''s'.
                texto.replace(QLatin1Char('\''), QLatin1String("''"));
                piece += QLatin1Char('\'') + texto + QLatin1Char('\'');
                i = end + 2;
            }
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            copyUntil(end < 0 ? n : end);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            copyUntil(end < 0 ? n : end + 2);
        } else if (isIdentStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            // Depth 0 matters because the header may hold an "as" inside parentheses, as in
            // "cast(:x as integer)", which must not end the block's parameters.
            if (isBlock && depth == 0 &&
                sql.mid(i, j - i).compare(QLatin1String("as"), Qt::CaseInsensitive) == 0)
                paramsAllowed = false; // the block's body: its ":var" are its own
            copyUntil(j);
        } else if (c == QLatin1Char(':') && paramsAllowed && isIdentStart(next)) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            out.pieces.append(piece);
            piece.clear();
            out.names.append(sql.mid(i + 1, j - i - 1).toLower());
            out.spelled.append(sql.mid(i, j - i));
            i = j;
        } else {
            // Parentheses inside literals and comments do not reach this count, as the branches
            // above have taken them.
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            piece += c;
            ++i;
        }
    }
    // Added even when empty, so there is one piece more than there are names and pieces.last()
    // exists for a text without parameters.
    out.pieces.append(piece);
    return out;
}
} // namespace

namespace {
// Qt's positional bind makes a ":N" name and looks it up in a hash for every value; the driver reads
// only the list of values, one per "?" of the prepared text, which every execution here gives whole.
struct QueryValues : QSqlResult {
    // boundValues is protected; a derived struct may name it, and the member pointer then works on
    // the query's own result. No QueryValues object is made.
    static QList<QVariant>& of(const QSqlQuery& q) { return (q.result()->*(&QueryValues::boundValues))(); }
};
} // namespace

Dataset::Prepared Dataset::prepared() const {
    // The programs send the same few hundred texts again and again; a text built with literal values
    // would make the kept ones grow without end, so they are forgotten past a bound.
    thread_local QHash<QString, std::shared_ptr<const StatementTemplate>> kept;
    const QString sql = sql_.text();
    auto found = kept.constFind(sql);
    if (found == kept.constEnd()) {
        if (kept.size() >= 4096) kept.clear();
        found = kept.insert(sql, std::make_shared<const StatementTemplate>(templateOf(sql)));
    }
    const StatementTemplate& t = **found;
    Prepared out;
    out.kind = t.kind;
    // One byte for each place a name stands. A name written twice has two bytes and its value is
    // sent twice, as the markers go by position.
    QByteArray shape(t.names.size(), Qt::Uninitialized);
    for (qsizetype k = 0; k < t.names.size(); ++k) {
        const auto value = params_.find(t.names[k]);
        if (value == params_.end()) {
            // The name without a value stays in the text as it was written, and no value is added
            // for it, so markers and values still agree in number.
            shape[k] = 0;
            continue;
        }
        const QVariant& v = value->second;
        if (v.metaType() == QMetaType::fromType<Money>()) {
            shape[k] = 2;
            out.values.append(v.value<Money>().toSqlText());
        } else {
            shape[k] = 1;
            out.values.append(v);
        }
    }
    // The same shape means the same text, with new values alone. The null test is for the first
    // run of a text without parameters, whose empty shape already equals the empty lastShape.
    if (shape == t.lastShape && !t.lastText.isNull()) {
        out.sql = t.lastText;
        return out;
    }
    out.sql.reserve(sql.size() + 16);
    for (qsizetype k = 0; k < t.names.size(); ++k) {
        out.sql += t.pieces[k];
        if (shape[k] == 0)
            out.sql += t.spelled[k];
        else if (shape[k] == 2)
            // Text reaches the server untouched; a numeric parameter would go through a double.
            out.sql += t.isBlock ? QStringLiteral("?")
                                 : QStringLiteral("cast(cast(? as varchar(24)) as numeric(18,4))");
        else
            out.sql += QLatin1Char('?');
    }
    out.sql += t.pieces.last();
    t.lastShape = shape;
    t.lastText = out.sql;
    return out;
}


// open, refresh and exec all pass here. Rows and columns are gathered in local variables and
// handed over at the end, so a failure half way does not mix old and new; the callers then close
// the dataset. Sorting and signals are left to them.
void Dataset::run(bool wantRows, int* affected) {
    const Prepared p = prepared();
    // A plain select reads; anything else (including "select ... for update" and blocks) may write.
    const bool soLeitura = p.kind.readOnly;
    if (!soLeitura) {
        connection_.ensureTransaction();
        connection_.markWritten();
    } else if (connection_.readsWrite(p.sql)) {
        connection_.ensureFreshReadTransaction();
    } else {
        connection_.ensureReadTransaction();
    }
    // A select of a procedure that writes is refused by the reads' own transaction: it runs again in
    // a transaction that may write, as it ran before the reads had their own.
    const auto escreveNaLeitura = [&](const QSqlError& erro) {
        if (!soLeitura || !connection_.inReadTransaction() || connection_.somenteConsulta() ||
            !textodoservidor(erro).contains(QLatin1String("read-only transaction"), Qt::CaseInsensitive))
            return false;
        // Marking the text first sends the second run, and later runs of the same text, down the
        // readsWrite branch above.
        connection_.markReadsWrite(p.sql);
        return true;
    };
    // The values sent, named in the message of a failure only.
    const auto enviados = [this] {
        QList<ValorEnviado> valores;
        for (const auto& [nome, valor] : params_)
            valores.append(ValorEnviado{nome, valor});
        return valores;
    };
    const bool mudaesquema = p.kind.changesSchema;
    if (mudaesquema) {
        // Kept columns and prepared statements may describe tables as they were before this
        // change, so they go before it runs.
        connection_.statementColumns().clear();
        connection_.forgetStatements();
    }
    // A statement is prepared once for the connection; one that changes the schema every time.
    bool nova = true;
    const std::shared_ptr<QSqlQuery> preparada =
        mudaesquema ? std::make_shared<QSqlQuery>(connection_.database()) : connection_.preparedStatement(p.sql, nova);
    QSqlQuery& q = *preparada;
    if (nova) {
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        // One pass forward is enough, since the loop below copies the rows into memory.
        q.setForwardOnly(true);
        if (!q.prepare(p.sql)) {
            // A text that failed to prepare must not stay kept: the next call would receive it as
            // ready and execute it.
            connection_.forgetStatement(p.sql);
            throw erronobanco(q.lastError(), enviados());
        }
    }
    // The whole list is replaced, so no value of an earlier run of this shared query remains.
    QueryValues::of(q) = p.values;
    if (!q.exec()) {
        const QSqlError erro = q.lastError();
        connection_.forgetStatement(p.sql);
        if (escreveNaLeitura(erro)) return run(wantRows, affected);
        throw erronobanco(erro, enviados());
    }
    if (affected) *affected = q.numRowsAffected();

    QVector<Column> columns;
    QVector<QVector<QVariant>> rows;
    if (q.isSelect()) {
        auto& conhecidas = connection_.statementColumns();
        const auto conhecida = conhecidas.constFind(p.sql);
        // The description is kept by the final text, markers included, so the driver's record is
        // read the first time and not on later runs.
        if (conhecida != conhecidas.constEnd())
            columns = *conhecida;
        else
            conhecidas.insert(p.sql, columns = columnsOf(q.record()));
    }
    // A procedure without output parameters has no row to fetch (the driver would crash on it).
    if (!columns.isEmpty()) {
        // "insert/update/delete ... returning" and "execute procedure" give one row, which the driver
        // would hand over again on every next().
        const bool singleRow = p.kind.singleRow;
        while ((!singleRow || rows.isEmpty()) && q.next()) {
            QVector<QVariant> values(columns.size());
            for (int c = 0; c < columns.size(); ++c) {
                // The cell stays an empty QVariant, whatever its column's type, and the rest of
                // the class tests nulls by that.
                if (q.isNull(c)) continue;
                const QVariant v = q.value(c);
                switch (columns[c].kind) {
                case Kind::Numeric:
                    values[c] = QVariant::fromValue(moneyFromDriver(v, columns[c].scale, columns[c].name));
                    break;
                case Kind::Integer:
                    values[c] = v.toLongLong();
                    break;
                // A CHAR(2) holding "SP" comes with six more blanks, and left(2) gives "SP"; a
                // blank within the two characters stays.
                case Kind::Text:
                    // CHAR(n) arrives padded to its byte length in UTF-8 (four per letter).
                    values[c] = columns[c].fixedChars > 0 ? v.toString().left(columns[c].fixedChars) : v;
                    break;
                default:
                    values[c] = v;
                }
            }
            rows.append(values);
        }
        // next() answers false at the end and on an error alike. Without this test a fetch broken
        // off half way would pass for a short result.
        if (q.lastError().isValid()) {
            const QSqlError erro = q.lastError();
            connection_.forgetStatement(p.sql);
            if (escreveNaLeitura(erro)) return run(wantRows, affected);
            throw erronobanco(erro, enviados());
        }
    }
    // Frees the cursor but leaves the query prepared for the next run of the same text.
    q.finish();
    // A text run again gives the columns kept for it, the same vector: their index of names stays.
    if (columns.isEmpty() || columns.constData() != columns_.constData()) columnIndexes_.clear();
    // Assigning a QVector shares its buffer, which is what lets the test above recognise the kept
    // columns by address and spare the index.
    columns_ = columns;
    rows_ = rows;
    // A statement that gives no columns leaves the dataset closed under exec; open and refresh
    // mark it open in any case.
    if (wantRows || !columns_.isEmpty()) open_ = true;
}

void Dataset::open() {
    try {
        run(true, nullptr);
    } catch (...) {
        close();
        throw;
    }
    // The chosen order outlives the statement: it is applied again after each opening, and rows
    // whose columns lack the sort column stay as the server sent them.
    applySort();
    emit rowsReset();
    resetCursor(rows_.isEmpty() ? -1 : 0);
}

int Dataset::exec() {
    int affected = 0;
    const bool wasOpen = open_;
    // Cleared first, so that after run() the flag tells whether this statement gave columns.
    // wasOpen covers the other case, where the rows that listeners still show have just been
    // replaced by none.
    open_ = false;
    try {
        run(false, &affected);
    } catch (...) {
        close();
        throw;
    }
    if (open_ || wasOpen) {
        emit rowsReset();
        resetCursor(rows_.isEmpty() ? -1 : 0);
    }
    return affected;
}

void Dataset::close() {
    // The flag alone is not enough: exec clears it before a run that may fail, with the old rows
    // still there. Closing a dataset that is already empty sends no signal, so building a text
    // line by line is quiet after the first line.
    const bool wasOpen = open_ || !rows_.isEmpty() || !columns_.isEmpty();
    open_ = false;
    rows_.clear();
    columns_.clear();
    columnIndexes_.clear();
    row_ = -1;
    eof_ = bof_ = true;
    if (wasOpen) {
        emit rowsReset();
        emit currentRowChanged();
    }
}

void Dataset::keyOfCurrentRow(QStringList& keys, QVariantList& values) const {
    keys.clear();
    values.clear();
    if (row_ < 0) return;
    for (const QString& k : keyFields_) {
        const int c = columnIndex(k);
        // One missing column voids the whole key, because half a key could find the wrong row; the
        // position is used instead.
        if (c < 0) {
            keys.clear();
            values.clear();
            return;
        }
        keys << k;
        values << rows_[row_][c];
    }
}

int Dataset::rowOfKey(const QStringList& keys, const QVariantList& values, int oldRow) const {
    // The fallback when no key is given or found: old row 7 with five rows left gives 4, and old
    // row -1 gives 0. With no rows it is -1.
    int target = rows_.isEmpty() ? -1 : std::clamp(oldRow, 0, int(rows_.size()) - 1);
    if (!keys.isEmpty()) {
        for (int r = 0; r < rows_.size(); ++r) {
            bool all = true;
            for (int k = 0; k < keys.size() && all; ++k)
                all = matches(r, columnIndex(keys[k]), values[k], 0);
            if (all) return r;
        }
    }
    return target;
}

void Dataset::refresh() {
    QVariantList keyValues;
    QStringList keys;
    const int oldRow = row_;
    // The key is read before run() replaces the rows, and oldRow is kept because applySort moves
    // row_.
    keyOfCurrentRow(keys, keyValues);
    try {
        run(true, nullptr);
    } catch (...) {
        close();
        throw;
    }
    applySort();
    emit rowsReset();
    resetCursor(rowOfKey(keys, keyValues, oldRow));
}

void Dataset::openRows(const QVector<ResultColumn>& columns, const QVector<QVector<QVariant>>& rows) {
    QVariantList keyValues;
    QStringList keys;
    const int oldRow = open_ ? row_ : 0;
    if (open_) keyOfCurrentRow(keys, keyValues);
    columns_ = columns;
    columnIndexes_.clear();
    rows_ = rows;
    // A short row is filled with nulls and a long one cut, so that any column number is valid in
    // any row, as matches and applySort take for granted.
    for (auto& r : rows_)
        r.resize(columns_.size());
    open_ = true;
    applySort();
    emit rowsReset();
    resetCursor(rowOfKey(keys, keyValues, oldRow));
}

// Signals even when the row number is the same as before, because after a new set of rows another
// record may stand there.
void Dataset::resetCursor(int row) {
    row_ = row;
    bof_ = true;
    eof_ = rows_.isEmpty();
    emit currentRowChanged();
}

void Dataset::first() {
    bof_ = true;
    eof_ = rows_.isEmpty();
    if (!rows_.isEmpty()) setRow(0);
}

void Dataset::next() {
    bof_ = false;
    // At the last row the cursor stays and eof_ alone tells: with three rows, calls from row 0
    // give 1, 2 and then 2 with eof_ set. An empty dataset has row_ at -1 and ends at once.
    if (row_ + 1 >= rows_.size()) {
        eof_ = true;
        return;
    }
    setRow(row_ + 1);
}

void Dataset::prior() {
    eof_ = false;
    // The mirror of next(): at row 0 the cursor stays and bof_ is set.
    if (row_ <= 0) {
        bof_ = true;
        return;
    }
    setRow(row_ - 1);
}

void Dataset::last() {
    eof_ = true;
    bof_ = rows_.isEmpty();
    if (!rows_.isEmpty()) setRow(int(rows_.size()) - 1);
}

void Dataset::setRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    // The same row gives no signal and leaves eof_ and bof_ alone, which also ends an exchange
    // between listeners that set each other's row.
    if (row != row_) {
        row_ = row;
        eof_ = bof_ = false;
        emit currentRowChanged();
    }
}

bool Dataset::matches(int row, int column, const QVariant& value, int options) const {
    const QVariant& cell = rows_[row][column];
    // A null matches another null and nothing else, so a search for null finds the first empty
    // cell.
    if (cell.isNull() || value.isNull()) return cell.isNull() && value.isNull();
    switch (columns_[column].kind) {
    case Kind::Numeric: {
        // Compared as amounts, so the integer 10 finds 10.00; a value that is no number matches
        // nothing.
        const auto m = toMoney(value);
        return m && *m == cell.value<Money>();
    }
    case Kind::Integer: {
        bool ok = false;
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        return ok && n == cell.toLongLong();
    }
    case Kind::Date:
        return value.toDate() == cell.toDate();
    default: {
        const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // The options count for text alone: with PartialKey "Mar" finds "Maria", and with
        // CaseInsensitive as well "mar" does too.
        const QString text = cell.toString(), wanted = value.toString();
        return (options & PartialKey) ? text.startsWith(wanted, cs) : text.compare(wanted, cs) == 0;
    }
    }
}

bool Dataset::locate(const QString& columns, const QVariantList& values, int options) {
    QVector<int> cols;
    for (const QString& name :
         columns.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const int c = columnIndex(name.trimmed());
        if (c < 0) throw DatabaseError(QStringLiteral("Campo %1 não encontrado").arg(name.trimmed()));
        cols << c;
    }
    if (cols.size() != values.size())
        throw DatabaseError(QStringLiteral("Número de valores diferente do de campos"));
    // The search starts at the first row, not at the cursor, and takes the first match. When none
    // is found the cursor stays where it was.
    for (int r = 0; r < rows_.size(); ++r) {
        bool all = true;
        for (int k = 0; k < cols.size() && all; ++k)
            all = matches(r, cols[k], values[k], options);
        if (all) {
            setRow(r);
            // setRow leaves the flags alone when the match is already the current row, so they are
            // cleared here.
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

Field Dataset::field(const QString& name) const {
    const int c = columnIndex(name);
    if (c < 0) throw DatabaseError(QStringLiteral("Campo %1 não encontrado").arg(name));
    return Field(this, c);
}

QString Dataset::columnName(int column) const {
    return columns_.value(column).name;
}

int Dataset::columnIndex(const QString& name) const {
    // The routines read a row's fields by name, dozens of times per row of a run: the names are
    // indexed once per set of columns (the first of two equal names wins, as a reading in order finds).
    if (columnIndexes_.isEmpty())
        for (int c = columns_.size() - 1; c >= 0; --c)
            columnIndexes_.insert(columns_[c].name.toLower(), c);
    // The name as written is tried first, which saves a lower-case copy when the caller already
    // writes it so; otherwise it is trimmed and lowered to meet the index.
    const auto asWritten = columnIndexes_.constFind(name);
    if (asWritten != columnIndexes_.constEnd()) return *asWritten;
    return columnIndexes_.value(name.trimmed().toLower(), -1);
}

QVariant Dataset::value(int row, int column) const {
    // Out of range reads as null, so a Field of a closed dataset, whose row is -1, gives a null
    // and does not fail.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size()) return QVariant();
    return rows_[row][column];
}

QString Dataset::displayText(int row, int column) const {
    const auto routine = displayTexts_.find(keyOf(column));
    // The Field is fixed to this row, not to the cursor. The routine receives nulls as well, and
    // must not call displayText on that Field, which would come back here without end.
    if (routine != displayTexts_.end()) return routine->second(Field(this, column, row));
    const QVariant v = value(row, column);
    const auto format = displayFormats_.find(keyOf(column));
    if (format != displayFormats_.end() && !v.isNull()) {
        // A value that is no number ignores the format and is shown as plain text.
        if (const auto m = toMoney(v)) return m->format(format->second);
    }
    return Field(this, column, row).asString();
}

void Dataset::setDisplayFormat(const QString& column, const QString& format) {
    // Kept by name and untouched by close(), so a format set once holds for later statements with
    // a column of that name.
    displayFormats_[column.trimmed().toLower()] = format;
}

void Dataset::setDisplayText(const QString& column, std::function<QString(const Field&)> routine) {
    if (routine)
        displayTexts_[column.trimmed().toLower()] = std::move(routine);
    else
        displayTexts_.erase(column.trimmed().toLower());
}

void Dataset::setKeyFields(const QString& columns) {
    keyFields_.clear();
    // Names are not checked here: one that the columns lack makes refresh fall back to the row's
    // position.
    for (const QString& k : columns.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty()) keyFields_ << k.trimmed();
}

void Dataset::sortBy(int column, Qt::SortOrder order, const QString& thenBy) {
    if (column < 0 || column >= columns_.size()) return;
    sortColumn_ = keyOf(column);
    sortThenBy_ = thenBy.toLower();
    sortOrder_ = order;
    const int oldRow = row_;
    applySort();
    emit rowsReset();
    // applySort takes row_ along with its record: if the record of row 3 comes to stand first, the
    // cursor goes to 0 and listeners must hear of it.
    if (row_ != oldRow) emit currentRowChanged();
}

void Dataset::removeRow(int row) {
    if (row < 0 || row >= rows_.size()) return;
    rows_.remove(row);
    // With the cursor on 4, removing row 2 gives 3, the same record. Removing row 4 of five gives
    // 3, the new last row. Removing a row after the cursor changes nothing. The row leaves memory
    // alone; no statement is sent.
    const int atual = rows_.isEmpty() ? -1 : std::min(row_ > row ? row_ - 1 : row_, int(rows_.size()) - 1);
    emit rowsReset();
    // No real row has this number, so setRow sees a change and signals even if the cursor ends on
    // the number it had, where another record may now stand.
    row_ = -2;
    if (atual < 0)
        resetCursor(-1);
    else
        setRow(atual);
}

void Dataset::applySort() {
    const int column = columnIndex(sortColumn_);
    if (column < 0) return;
    // Row numbers are sorted instead of rows, so that the current record can be followed to its
    // new place.
    QVector<int> index(rows_.size());
    std::iota(index.begin(), index.end(), 0);
    const int depois = sortThenBy_.isEmpty() ? -1 : columnIndex(sortThenBy_);
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        const int cmp = compareValues(rows_[a][column], rows_[b][column]);
        // The second column goes ascending in both directions of the first.
        if (cmp == 0 && depois >= 0) return compareValues(rows_[a][depois], rows_[b][depois]) < 0;
        // Descending turns the comparison round instead of reversing the result, so rows that are
        // alike keep their order both ways.
        return sortOrder_ == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    QVector<QVector<QVariant>> sorted;
    sorted.reserve(rows_.size());
    int newRow = -1;
    for (int i = 0; i < index.size(); ++i) {
        sorted.append(rows_[index[i]]);
        // With the order 2, 0, 1 a cursor on row 0 moves to 1, where its record now stands.
        if (index[i] == row_) newRow = i;
    }
    rows_ = sorted;
    row_ = newRow;
}

QString identificadorsql(const QString& nome) {
    QString dentro = nome;
    // Inner quotes are doubled: A"B becomes "A""B". A quoted name is case-sensitive to the server,
    // so it must be given as the database stores it.
    return QLatin1Char('"') + dentro.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The detail is not opened here but at the master's next row signal, which a refresh of the master
// sends too. The connection ends with the context, and both datasets are held by reference, so the
// detail must live at least as long as the context or the master. The given routine does the whole
// opening, and it also runs for an open master without rows.
void followMaster(Dataset& master, Dataset& detail, QObject* context, std::function<void()> open) {
    QObject::connect(&master, &Dataset::currentRowChanged, context,
                     [&master, &detail, open = std::move(open)] {
                         if (master.isOpen())
                             open();
                         else
                             detail.close();
                     });
}
