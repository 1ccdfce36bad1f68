/*
 * Turns column settings into one SQL insert per row and builds two ready-made payroll arrangements
 * for tests. The setters all end in putLiteral(), which keeps a single literal per column;
 * statement() joins the literals and insert() executes the text. monthlyEmployee() uses a builder
 * for the worker and plain SQL for the months, while payrollOfWorkers() leaves the row loop to the
 * database.
 */
#include "tests/support/payroll_builders.h"

#include "tests/support/temp_database.h"

#include <QStringList>

#include <stdexcept>

void RowValues::putLiteral(const QString& column, const QString& literal) {
    // A column set again keeps its place and takes the new literal, which is how name() replaces
    // the constructor's default. Appending would name the column twice in the insert. Case is
    // ignored, as SQL does for unquoted names.
    for (auto& v : values_)
        if (v.first.compare(column, Qt::CaseInsensitive) == 0) {
            v.second = literal;
            return;
        }
    values_ << qMakePair(column, literal);
}

void RowValues::putLiterals(const QString& columns, const QString& literals) {
    if (columns.trimmed().isEmpty()) return;
    // The values split at the commas outside quotes and parentheses.
    QStringList values;
    QString current;
    bool quoted = false;
    int depth = 0;
    for (const QChar c : literals) {
        // A doubled quote inside a text flips the flag twice and so leaves it as it was: 'D''A, B'
        // stays one value. Likewise "round(1, 2), 'a,b'" gives two values, not four.
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == '(') ++depth;
        if (!quoted && c == ')') --depth;
        if (c == ',' && !quoted && depth == 0) {
            values << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    values << current.trimmed();
    const QStringList names = columns.split(',');
    // Checked before anything is stored, so a mismatch leaves the row as it was.
    if (names.size() != values.size())
        throw std::invalid_argument(
            ("columns and values differ in number: " + columns + " / " + literals).toStdString());
    for (int i = 0; i < names.size(); ++i)
        putLiteral(names[i].trimmed(), values[i]);
}

void RowValues::put(const QString& column, const QVariant& value) {
    // Quotes inside a text are doubled to keep the literal closed: D'OESTE becomes 'D''OESTE'.
    QString literal;
    if (value.isNull())
        literal = "null";
    else if (value.typeId() == QMetaType::QDate)
        literal = "'" + value.toDate().toString("yyyy-MM-dd") + "'";
    else if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        literal = "'" + value.toString().replace("'", "''") + "'";
    else if (value.typeId() == QMetaType::Bool)
        literal = value.toBool() ? "1" : "0";
    else
        literal = value.toString();
    putLiteral(column, literal);
}

QString RowValues::statement() const {
    QStringList columns, literals;
    for (const auto& v : values_) {
        columns << v.first;
        literals << v.second;
    }
    return "insert into " + table_ + " (" + columns.join(", ") + ") values (" + literals.join(", ") + ")";
}

void RowValues::insert(const TempDatabase& db) const {
    db.exec(statement());
}

Employer::Employer(int codigo) : Row("empreg") {
    set("codigo", codigo);
    set("nmrazao", QString("EMPREGADOR %1").arg(codigo));
}

Establishment::Establishment(int empreg, int empcod) : Row("emp") {
    set("empreg", empreg);
    set("empcod", empcod);
    set("empnom", QString("ESTABELECIMENTO %1").arg(empcod));
}

// Sets the establishment but not the employer: empreg is absent from the insert until employer()
// is called.
Worker::Worker(int funemp, int funcod) : Row("fun") {
    set("funemp", funemp);
    set("funcod", funcod);
    set("funnom", QString("TRABALHADOR %1").arg(funcod));
}

Month::Month(const QDate& mesmac) : Row("mes") {
    set("mesmac", mesmac);
}

void monthlyEmployee(const TempDatabase& db, int funcod, const QString& salary, const QString& admitted,
                     const QStringList& months, int children, int dependants) {
    Worker(1, funcod)
        .employer(1)
        .name(QString("FUNCIONARIO %1").arg(funcod))
        .kind(0)
        .set("funadm", admitted)
        .salary(salary)
        .set("funpag", 0)
        .set("funcat", 1)
        .insert(db);
    // The cast gives the division enough decimals, since Firebird derives a quotient's scale from
    // its operands: 2500.00 / 30 would stop at 83.33, while the cast yields 83.3333, and 11.3636
    // for the hour. The arg calls fill the lowest markers left, so their order must follow the
    // numbers; the salary replaces %3 wherever it occurs. An empty list of months leaves the
    // worker without monthly data.
    for (const QString& month : months)
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmeudi, dmespd, dmesdm, dmehpd, dmehrs, "
                        "dmesph, dmespm, dmecme, dmesfa, dmeirf) values (1, %1, '%2', 30, "
                        "round (cast (%3 as numeric (18,8)) / 30, 4), %3, 7.3333, 220, "
                        "round (cast (%3 as numeric (18,8)) / 220, 4), %3, 220, %4, %5)")
                    .arg(funcod)
                    .arg(month, salary)
                    .arg(children)
                    .arg(dependants));
}

void payrollOfWorkers(const TempDatabase& db, int count, const QDate& month) {
    // The position in the list becomes scmseq, so code 500 gets 3; reordering the list changes the
    // sequence stored.
    int seq = 0;
    for (int c : {1, 8, 500, 31, 99, 5001, 5002, 5003, 5012})
        db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    db.exec("execute procedure recodificarscm (1)");
    // The whole loop runs inside the database, saving a round trip per worker. Values depend only
    // on the code and the month, so runs are repeatable: worker 7 earns 1200 + mod(55433, 10800) +
    // 0.59 = 2633.59 and is admitted nine days after the given date, which must therefore be the
    // first of the month to give the 10th. Worker 33 gets both typed entries, being divisible by 3
    // and by 11. The procedure for the monthly data comes after the worker's own insert, and a
    // count of 0 adds no workers.
    db.exec(QString("execute block as declare i integer = 1; declare mac date = '%1'; begin "
                    "while (i <= %2) do begin "
                    "  insert into fun (funemp, funcod, empreg, funnom, funmat, funtfu, funadm, funsal, funpag, "
                    "                   funcat, funper) "
                    "  values (1, :i, 1, 'FUNCIONARIO ' || :i, lpad(:i, 6, '0'), 0, "
                    "          iif(mod(:i, 7) = 0, dateadd(9 day to :mac), '2020-01-01'), "
                    "          1200 + mod(:i * 7919, 10800) + mod(:i * 37, 100) / 100.00, 0, 1, "
                    "          iif(mod(:i, 5) = 0, 30, 0)); "
                    "  if (mod(:i, 3) = 0) then insert into dig (digemp, digcod, digmac, digesp, digpro, dighrs) "
                    "    values (1, :i, :mac, 1, 500, 10); "
                    "  if (mod(:i, 11) = 0) then insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) "
                    "    values (1, :i, :mac, 1, 5012, 2); "
                    "  execute procedure sp_dadosdofuncionario (1, :i, :mac); "
                    "  i = i + 1; "
                    "end end")
                .arg(month.toString(Qt::ISODate))
                .arg(count));
}
