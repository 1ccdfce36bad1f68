#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class TempDatabase;

// The rows a database test arranges: an employer (empreg), an establishment (emp), a worker (fun) and a
// month (mes). A builder starts from the row's key and a name, has named setters for what tests care
// about and set() for any other column, and writes one insert:
//   Employer(1).name("ACME").registration("11222333").insert(db);
//   Establishment(1, 1).name("ACME MATRIZ").cnpj("11222333000181").insert(db);
//   Worker(1, 7).employer(1).name("ANA").admitted(QDate(2024, 3, 1)).salary("2500.00").insert(db);
//   Month(QDate(2024, 3, 1)).insert(db);
// Columns not set keep the database's defaults.
class RowValues {
public:
    // The insert statement, columns in the order they were first set.
    QString statement() const;
    void insert(const TempDatabase& db) const;

protected:
    explicit RowValues(QString table) : table_(std::move(table)) {}
    // Text is quoted, a date written as 'yyyy-MM-dd', a number as it is, a null QVariant as null.
    void put(const QString& column, const QVariant& value);
    // A literal written as it stands (an exact amount such as "1518.00", or an expression).
    void putLiteral(const QString& column, const QString& literal);
    void putLiterals(const QString& columns, const QString& literals);

private:
    QString table_;
    QList<QPair<QString, QString>> values_; // column, SQL literal
};

template <class Self> class Row : public RowValues {
public:
    Self& set(const QString& column, const QVariant& value) {
        put(column, value);
        return static_cast<Self&>(*this);
    }
    // An SQL literal written as it stands: an exact amount ("2500.00"), 'quoted text', null, ...
    Self& literal(const QString& column, const QString& sql) {
        putLiteral(column, sql);
        return static_cast<Self&>(*this);
    }
    // Further columns and their SQL literals as comma-separated lists ("funsit, funcpf", "2, '123'").
    Self& literals(const QString& columns, const QString& sqlValues) {
        putLiterals(columns, sqlValues);
        return static_cast<Self&>(*this);
    }

protected:
    using RowValues::RowValues;
};

// An employer: codigo and nmrazao ("EMPREGADOR <codigo>").
class Employer : public Row<Employer> {
public:
    explicit Employer(int codigo);
    Employer& name(const QString& nmrazao) { return set("nmrazao", nmrazao); }
    // tpinsc 0 is a CNPJ (its root of 8 digits or all 14), 1 a CPF.
    Employer& registration(const QString& nrinsc, int tpinsc = 0) {
        set("tpinsc", tpinsc);
        return set("nrinsc", nrinsc);
    }
    Employer& costCentres(int emppcc) { return set("emppcc", emppcc); }
    Employer& active(bool ativo) { return set("ativo", ativo ? 1 : 0); }
};

// An establishment of an employer: empreg, empcod and empnom ("ESTABELECIMENTO <empcod>").
class Establishment : public Row<Establishment> {
public:
    Establishment(int empreg, int empcod);
    Establishment& name(const QString& empnom) { return set("empnom", empnom); }
    Establishment& cnpj(const QString& empcgc) { return set("empcgc", empcgc); }
    // emptip 0 CNPJ, 1 CEI, 2 CPF, ...
    Establishment& kind(int emptip) { return set("emptip", emptip); }
    Establishment& city(const QString& empcid, const QString& empest) {
        set("empcid", empcid);
        return set("empest", empest);
    }
    Establishment& costCentres(int emppcc) { return set("emppcc", emppcc); }
    Establishment& active(bool ativo) { return set("ativo", ativo ? 1 : 0); }
};

// A worker of an establishment: funemp, funcod and funnom ("TRABALHADOR <funcod>").
class Worker : public Row<Worker> {
public:
    Worker(int funemp, int funcod);
    Worker& employer(int empreg) { return set("empreg", empreg); }
    Worker& name(const QString& funnom) { return set("funnom", funnom); }
    Worker& admitted(const QDate& funadm) { return set("funadm", funadm); }
    Worker& dismissed(const QDate& fundem) { return set("fundem", fundem); }
    Worker& salary(const QString& funsal) { return literal("funsal", funsal); }
    // funtfu 0 employee, 1 director, 2 domestic, 3 casual, 4 self-employed, 5 carrier, 6 intern, ...
    Worker& kind(int funtfu) { return set("funtfu", funtfu); }
    Worker& cpf(const QString& funcpf) { return set("funcpf", funcpf); }
    Worker& pis(const QString& funpis) { return set("funpis", funpis); }
    Worker& active(bool ativo) { return set("ativo", ativo ? 1 : 0); }
};

// A month of the payroll: mesmac (the first day); messit and esocial keep their defaults (open, 0).
class Month : public Row<Month> {
public:
    explicit Month(const QDate& mesmac);
    Month& situation(int messit) { return set("messit", messit); }
    Month& esocial(int esocial) { return set("esocial", esocial); }
};

// A monthly employee of establishment 1 of employer 1 ("FUNCIONARIO <funcod>", kind 0, category 1, paid
// monthly) with the month's data for each of the months: a whole month of 30 days and 220 hours at the
// salary, the day's and the hour's rate rounded to four places, the children for the family allowance
// and the dependants for income tax.
void monthlyEmployee(const TempDatabase& db, int funcod, const QString& salary, const QString& admitted,
                     const QStringList& months = {"2025-06-01"}, int children = 0, int dependants = 0);

// A payroll to measure and to compare: employer 1's sequence of salary (1), hazard premium (8), overtime
// (500), paid rest (31), family allowance (99), INSS (5001), income tax (5002), vacation tax (5003) and
// absences (5012) in the standard order, and `count` monthly employees of establishment 1 (codes 1 to
// count, "FUNCIONARIO <code>") with their data of `month`, written by one statement. The salaries run
// from 1,200.00 to some 12,000.00 over the INSS and income-tax bands; every fifth worker has a hazard
// premium of 30 %, every seventh was admitted on the 10th of the month, every third has 10 overtime
// hours typed and every eleventh 2 days of absence typed. The employer and its tables come first
// (cadastrarempregadorcomtabelas2025).
void payrollOfWorkers(const TempDatabase& db, int count, const QDate& month);
