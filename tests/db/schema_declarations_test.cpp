// The schema is declared once: every table in one CREATE TABLE of db/sql/schema, and the database the
// scripts build is exactly what the declarations say. A column asked for a second time (an ALTER TABLE
// ... ADD, a call of sp_adicionarcoluna, a change of its type) fails here instead of being skipped or
// winning silently.
#include "db/creator/database_creator.h"
#include "db/creator/script_splitter.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One column in comparable form. parseColumn fills it from script text and builtModel from the
// system tables, so a rule added to one must be added to the other, or equal columns will be
// reported as different.
struct Column {
    QString type;        // canonical: INTEGER, NUMERIC(18,4), VARCHAR(40), BLOB SUB_TYPE 1, ...
    QString defaultText; // the default as written ("0", "''", "CURRENT_DATE"), empty when none
    bool notNull = false;
    QString where;       // the script that declares it
};

// Columns are keyed by upper-case name, the way Firebird stores unquoted names.
struct Table {
    bool temporary = false;
    QMap<QString, Column> columns;
};

// Only the reading of declarations adds to faults; a model read from a database leaves the list
// empty.
struct Model {
    QMap<QString, Table> tables;
    QStringList faults; // columns or tables declared twice, declarations not understood
};

const auto CI = QRegularExpression::CaseInsensitiveOption;
const auto DOT = QRegularExpression::DotMatchesEverythingOption;

// The items of a column list: commas inside parentheses or quotes do not separate.
QStringList topLevelItems(const QString& body) {
    // The quote variable holds the character that opened the current literal and is null outside
    // one. A doubled '' closes and reopens the literal, so the state stays right. "k INTEGER, v
    // NUMERIC(18,4) DEFAULT ','" gives two items.
    QStringList items;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar c : body) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            // Line breaks and runs of spaces collapse here, which lets declareTable split name
            // from definition at the first space. The continue keeps the separating comma out of
            // the next item.
            items << current.simplified();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last item has no comma after it. A blank remainder is dropped, so an empty body gives no
    // items.
    if (!current.trimmed().isEmpty()) items << current.simplified();
    return items;
}

// Brings different spellings of a type to the one that builtModel produces: "decimal ( 10 )"
// becomes DECIMAL(10), then NUMERIC(10), then NUMERIC(10,0). DECIMAL merges into NUMERIC because
// builtModel names both NUMERIC.
QString canonicalType(QString type) {
    type = type.simplified().toUpper();
    type.replace(QRegularExpression(R"(\s*\(\s*)"), "(").replace(QRegularExpression(R"(\s*,\s*)"), ",");
    type.replace(QRegularExpression(R"(\s*\))"), ")");
    type.replace(QRegularExpression("^DECIMAL"), "NUMERIC");
    type.replace(QRegularExpression(R"(^NUMERIC\((\d+)\)$)"), "NUMERIC(\\1,0)");
    // The system tables give a blob's subtype as a number, so the worded forms are turned into
    // numbers too.
    if (type == "BLOB SUB_TYPE TEXT") return "BLOB SUB_TYPE 1";
    if (type == "BLOB" || type == "BLOB SUB_TYPE BINARY") return "BLOB SUB_TYPE 0";
    return type;
}

// Splits "VARCHAR(40) DEFAULT '' NOT NULL" into type, default and null flag. The type part is lazy
// but the pattern is anchored at the end, so words it does not know stay in the type and later
// show up as a difference from the database.
bool parseColumn(const QString& definition, Column* column) {
    static const QRegularExpression re(
        R"(^(.+?)(?:\s+DEFAULT\s+('(?:[^']|'')*'|-?[\w.]+))?(\s+NOT\s+NULL)?$)", CI);
    // A computed column is compared by its being computed; its expression is the declaration's own.
    if (definition.simplified().startsWith("COMPUTED BY", Qt::CaseInsensitive)) {
        column->type = "COMPUTED";
        return true;
    }
    const auto m = re.match(definition.simplified());
    if (!m.hasMatch()) return false;
    column->type = canonicalType(m.captured(1));
    // A quoted default is data and keeps its case; a number or keyword is upper-cased. builtModel
    // treats the stored default the same way.
    column->defaultText = m.captured(2).startsWith('\'') ? m.captured(2) : m.captured(2).toUpper();
    column->notNull = !m.captured(3).isEmpty();
    return true;
}

// CREATE TABLE items, sp_adicionarcoluna calls and ALTER TABLE ... ADD all end here. The first
// declaration stays in the model and a later one only adds a fault. The table must already be
// declared, so the order of the scripts matters.
void declareColumn(Model& model, const QString& table, const QString& name, const QString& definition,
                   const QString& where) {
    auto t = model.tables.find(table);
    if (t == model.tables.end()) {
        model.faults << where + ": coluna " + table + "." + name + " de uma tabela não declarada";
        return;
    }
    if (t->columns.contains(name)) {
        model.faults << where + ": coluna " + table + "." + name + " declarada de novo (já em " +
                            t->columns[name].where + ")";
        return;
    }
    Column column;
    column.where = where;
    if (!parseColumn(definition, &column)) {
        model.faults << where + ": declaração não entendida: " + name + " " + definition;
        return;
    }
    t->columns.insert(name, column);
}

// A repeated table is one fault: its columns are not read, otherwise each shared column would add
// a fault of its own.
void declareTable(Model& model, const QString& name, const QString& body, bool temporary, const QString& where) {
    if (model.tables.contains(name)) {
        model.faults << where + ": tabela " + name + " declarada de novo";
        return;
    }
    // This creates the table's entry, which declareColumn looks up, so it must come before the
    // loop.
    model.tables[name].temporary = temporary;
    // Table-level constraints share the list with the columns and are skipped. The word boundary
    // keeps a column whose name merely begins with such a word, like CHECKED.
    static const QRegularExpression constraint(R"(^(CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK)\b)", CI);
    for (const QString& item : topLevelItems(body)) {
        if (constraint.match(item).hasMatch()) continue;
        const int space = item.indexOf(' ');
        declareColumn(model, name, item.left(space).toUpper(), item.mid(space + 1), where);
    }
}

// Undoes the doubling of quotes inside an SQL literal whose outer quotes the patterns have already
// left out: DEFAULT ''X'' becomes DEFAULT 'X'.
QString unquoted(const QString& literal) {
    QString text = literal;
    return text.replace("''", "'");
}

// One statement (or one text that an EXECUTE BLOCK hands to EXECUTE STATEMENT) of a script.
void readDeclaration(Model& model, const QString& statement, const QString& where) {
    // Group 1 is filled only for a global temporary table, group 2 is the name and group 3 the
    // column list. The list runs greedily to the last closing parenthesis, so those of
    // NUMERIC(18,4) or a constraint do not end it early.
    static const QRegularExpression createTable(
        R"re(^(?:CREATE\s+(GLOBAL\s+TEMPORARY\s+)?|RECREATE\s+)TABLE\s+"?(\w+)"?\s*\((.*)\)(?:\s*ON\s+COMMIT\s+\w+\s+ROWS)?$)re",
        CI | DOT);
    static const QRegularExpression addTable(
        R"(^EXECUTE\s+PROCEDURE\s+sp_adicionartabela\s*\(\s*'(\w+)'\s*,\s*'((?:[^']|'')*)'\s*\)$)", CI);
    static const QRegularExpression addColumn(
        R"(^EXECUTE\s+PROCEDURE\s+sp_adicionarcoluna\s*\(\s*'(\w+)'\s*,\s*'(\w+)'\s*,\s*'((?:[^']|'')*)'\s*\)$)", CI);
    // The lookahead keeps ADD CONSTRAINT from being read as a column named CONSTRAINT.
    static const QRegularExpression alterAdd(R"re(^ALTER\s+TABLE\s+"?(\w+)"?\s+ADD\s+(?!CONSTRAINT\b)"?(\w+)"?\s+(.*)$)re",
                                             CI | DOT);
    // Matches changes of type, default or null rule. A POSITION change matches nothing, as it
    // alters none of what is compared.
    static const QRegularExpression alterColumn(
        R"re(^ALTER\s+TABLE\s+"?(\w+)"?\s+ALTER\s+(?:COLUMN\s+)?"?(\w+)"?\s+(TYPE|SET|DROP)\b)re", CI);
    static const QRegularExpression executeBlock(R"(^EXECUTE\s+BLOCK\b)", CI);
    static const QRegularExpression executedText(R"(EXECUTE\s+STATEMENT\s+'((?:[^']|'')*)'\s*;)", CI);

    const QString s = statement.trimmed();
    if (executeBlock.match(s).hasMatch()) {
        // Each literal executed in the block is read as a statement of its own, whatever condition
        // surrounds it in the block.
        for (auto it = executedText.globalMatch(s); it.hasNext();)
            readDeclaration(model, unquoted(it.next().captured(1)), where);
        return;
    }
    // The first pattern that matches decides. A statement matching none, such as CREATE INDEX,
    // declares no column and is passed over.
    if (auto m = createTable.match(s); m.hasMatch())
        declareTable(model, m.captured(2).toUpper(), m.captured(3), !m.captured(1).isEmpty(), where);
    else if (auto m = addTable.match(s); m.hasMatch())
        declareTable(model, m.captured(1).toUpper(), unquoted(m.captured(2)), false, where);
    else if (auto m = addColumn.match(s); m.hasMatch())
        declareColumn(model, m.captured(1).toUpper(), m.captured(2).toUpper(), unquoted(m.captured(3)), where);
    else if (auto m = alterAdd.match(s); m.hasMatch())
        declareColumn(model, m.captured(1).toUpper(), m.captured(2).toUpper(), m.captured(3), where);
    else if (auto m = alterColumn.match(s); m.hasMatch())
        model.faults << where + ": coluna " + m.captured(1).toUpper() + "." + m.captured(2).toUpper() +
                            " alterada fora da sua declaração";
}

QString readText(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The expected schema, read from every script in the order the creator applies them.
Model declaredModel(const QString& scriptsDir) {
    // One model is carried through all scripts, so a repeat is found across files too. The
    // relative path becomes the place named in fault messages.
    Model model;
    for (const QString& file : DatabaseCreator::scripts(scriptsDir))
        for (const QString& statement : splitSqlScript(readText(file)))
            readDeclaration(model, statement, QDir(scriptsDir).relativeFilePath(file));
    return model;
}

// The schema a database holds, in the same canonical terms.
Model builtModel(const TempDatabase& db) {
    Model model;
    Connection con("declaracoes");
    con.open(db.settings());
    QSqlQuery q(con.database());
    // One row per column of each user table, views left out. The column's own null flag and
    // default take precedence over those of its domain, and trim removes the padding of system
    // names.
    const bool ok = q.exec(
        "select trim(r.rdb$relation_name), r.rdb$relation_type, trim(rf.rdb$field_name), f.rdb$field_type, "
        "       coalesce(f.rdb$field_sub_type, 0), coalesce(f.rdb$field_precision, 0), "
        "       coalesce(f.rdb$field_scale, 0), coalesce(f.rdb$character_length, 0), "
        "       coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0), "
        "       cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(200)), "
        "       iif(f.rdb$computed_blr is null, 0, 1) "
        "from rdb$relations r "
        "join rdb$relation_fields rf on rf.rdb$relation_name = r.rdb$relation_name "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null");
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed query the loop
    // reads nothing and the model comes back empty.
    EXPECT_TRUE(ok) << q.lastError().text().toStdString();
    while (q.next()) {
        // The first row of a table creates its entry; the following rows find it and add their
        // columns.
        Table& table = model.tables[q.value(0).toString()];
        table.temporary = q.value(1).toInt() == 4 || q.value(1).toInt() == 5;
        const int type = q.value(3).toInt(), subType = q.value(4).toInt(), precision = q.value(5).toInt(),
                  scale = q.value(6).toInt(), length = q.value(7).toInt();
        Column c;
        // Firebird stores NUMERIC and DECIMAL as scaled integers, told from plain ones by a
        // subtype or a scale. Type 16 with precision 18 and scale -4 is NUMERIC(18,4); with
        // subtype and scale both 0 it is BIGINT.
        const bool exact = (type == 7 || type == 8 || type == 16) && (subType != 0 || scale != 0);
        // Tested first because a computed column also has an ordinary type. A type missing from
        // the chain becomes "tipo N", which matches no declaration and is therefore reported.
        if (q.value(10).toInt() == 1)
            c.type = "COMPUTED";
        else if (exact)
            c.type = QString("NUMERIC(%1,%2)").arg(precision).arg(-scale);
        else if (type == 7) c.type = "SMALLINT";
        else if (type == 8) c.type = "INTEGER";
        else if (type == 16) c.type = "BIGINT";
        else if (type == 10) c.type = "FLOAT";
        else if (type == 27) c.type = "DOUBLE PRECISION";
        else if (type == 12) c.type = "DATE";
        else if (type == 13) c.type = "TIME";
        else if (type == 35) c.type = "TIMESTAMP";
        else if (type == 37) c.type = QString("VARCHAR(%1)").arg(length);
        else if (type == 14) c.type = QString("CHAR(%1)").arg(length);
        else if (type == 261) c.type = QString("BLOB SUB_TYPE %1").arg(subType);
        else c.type = QString("tipo %1").arg(type);
        c.notNull = q.value(8).toInt() == 1;
        c.defaultText = q.value(9).toString().simplified();
        // The stored source still begins with the keyword: "DEFAULT 0" becomes "0", as parseColumn
        // captures it.
        c.defaultText.remove(QRegularExpression("^DEFAULT\\s*", CI));
        if (!c.defaultText.startsWith('\'')) c.defaultText = c.defaultText.toUpper();
        table.columns.insert(q.value(2).toString(), c);
    }
    return model;
}

// Serves both as the comparison key and as the message text. The script's name is left out because
// a built column has none.
QString describe(const Column& c) {
    return c.type + (c.defaultText.isEmpty() ? "" : " DEFAULT " + c.defaultText) + (c.notNull ? " NOT NULL" : "");
}

// Every difference between the declarations and a built database, one line each.
QStringList differences(const Model& declared, const Model& built) {
    // Compares in both directions, since each side may hold tables or columns the other lacks. An
    // absent table gives one line, not one per column.
    QStringList out;
    for (auto t = declared.tables.begin(); t != declared.tables.end(); ++t) {
        if (!built.tables.contains(t.key())) {
            out << "tabela " + t.key() + " declarada e ausente do banco";
            continue;
        }
        // On a const map, operator[] returns a copy; the reference keeps that copy alive, so the
        // iterators over its columns below stay valid.
        const Table& b = built.tables[t.key()];
        if (b.temporary != t->temporary) out << "tabela " + t.key() + ": temporária ou não, diferente";
        for (auto c = t->columns.begin(); c != t->columns.end(); ++c) {
            if (!b.columns.contains(c.key()))
                out << t.key() + "." + c.key() + " declarada e ausente do banco";
            else if (describe(b.columns[c.key()]) != describe(*c))
                out << t.key() + "." + c.key() + ": declarada " + describe(*c) + " (" + c->where + "), banco " +
                           describe(b.columns[c.key()]);
        }
        for (auto c = b.columns.begin(); c != b.columns.end(); ++c)
            if (!t->columns.contains(c.key())) out << t.key() + "." + c.key() + " no banco sem declaração";
    }
    for (auto t = built.tables.begin(); t != built.tables.end(); ++t)
        if (!declared.tables.contains(t.key())) out << "tabela " + t.key() + " no banco sem declaração";
    return out;
}

// Opening for writing truncates, so a second call with the same path replaces the script.
void writeScript(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

} // namespace

TEST(SchemaDeclarations, EachTableAndColumnIsDeclaredOnce) {
    const Model declared = declaredModel(sourcePath("db/sql"));
    EXPECT_TRUE(declared.faults.isEmpty()) << declared.faults.join("\n").toStdString();
    // Guards against an empty pass: if no script were found or understood, there would be no
    // faults either.
    EXPECT_GT(declared.tables.size(), 100);
    for (const char* table : {"FUN", "DME", "EMP", "CAL"})
        EXPECT_GT(declared.tables.value(table).columns.size(), 20) << table;
}

// Faults are not looked at here. A repeated column leaves its first declaration in the model, and
// the test above reports the repeat.
TEST(SchemaDeclarations, TheBuiltDatabaseIsWhatTheDeclarationsSay) {
    TempDatabase db;
    const QStringList diff = differences(declaredModel(sourcePath("db/sql")), builtModel(db));
    EXPECT_TRUE(diff.isEmpty()) << diff.join("\n").toStdString();
}

// The checks themselves, on a small schema of their own: a column asked for again, with another type or
// default, is a fault even though the database built from it would silently keep the first.
TEST(SchemaDeclarations, AColumnAskedForAgainIsAFault) {
    QTemporaryDir dir;
    writeScript(dir.filePath("schema/a.sql"),
                "CREATE TABLE a (\n  k INTEGER NOT NULL,\n  nome VARCHAR(40) DEFAULT '' NOT NULL,\n"
                "  CONSTRAINT pk_a PRIMARY KEY (k)\n);\n");
    // The base script must be free of faults, so that the one counted below can only come from the
    // added statement.
    EXPECT_TRUE(declaredModel(dir.path()).faults.isEmpty()) << declaredModel(dir.path()).faults.join("\n").toStdString();

    const QStringList again = {
        "EXECUTE PROCEDURE sp_adicionarcoluna ('A', 'NOME', 'VARCHAR(50)');",
        "ALTER TABLE a ADD nome VARCHAR(40) DEFAULT 'X' NOT NULL;",
        "ALTER TABLE a ALTER COLUMN nome TYPE VARCHAR(60);",
        "SET TERM ^ ;\nEXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'ALTER TABLE a ADD k SMALLINT'; END^\nSET TERM ; ^\n",
        "CREATE TABLE a (k INTEGER);",
    };
    for (const QString& statement : again) {
        // The same file is overwritten each time, so the base script meets one repeat at a time.
        writeScript(dir.filePath("calc/100_b.sql"), statement + "\n");
        const Model model = declaredModel(dir.path());
        EXPECT_EQ(model.faults.size(), 1) << statement.toStdString();
    }
}

TEST(SchemaDeclarations, ADifferenceFromTheBuiltDatabaseIsReported) {
    Model declared, built;
    Column nome;
    nome.type = "VARCHAR(40)";
    nome.defaultText = "''";
    nome.notNull = true;
    declared.tables["A"].columns["NOME"] = nome;
    built.tables["A"].columns["NOME"] = nome;
    EXPECT_TRUE(differences(declared, built).isEmpty());
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // its own type and the list could not be deduced.
    for (auto change : {+[](Column& c) { c.type = "VARCHAR(50)"; }, +[](Column& c) { c.defaultText = "'X'"; },
                        +[](Column& c) { c.notNull = false; }, +[](Column& c) { c.type = "NUMERIC(18,2)"; }}) {
        // Starts from the unchanged column each time, so changes do not add up.
        Column other = nome;
        change(other);
        built.tables["A"].columns["NOME"] = other;
        EXPECT_EQ(differences(declared, built).size(), 1);
    }
    // NOME is made equal again, leaving OUTRA, present only in the built model, as the single
    // difference.
    built.tables["A"].columns["NOME"] = nome;
    built.tables["A"].columns["OUTRA"] = nome;
    EXPECT_EQ(differences(declared, built).size(), 1);
}
