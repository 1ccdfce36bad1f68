/*
 * Checks what the database scripts define by running SQL against real databases: stored functions
 * and procedures, the rows a new database is born with, and the municipality list. Most tests open
 * a TempDatabase and compare the text that its scalar call returns; exact row counts and first
 * generator values hold only because the database starts unused. Tests that need one attachment
 * across transactions, a network connection or another list open their own Connection, after
 * DatabaseCreator has built the file where one is needed. The server tests skip themselves when no
 * Firebird 3 server is installed.
 */
#include "db/creator/database_creator.h"
#include "tests/support/firebird_server.h"
#include "tests/support/temp_database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(VktFunctions, GiveTheResultsTheStatementsRelyOn) {
    TempDatabase db;
    // Each expression is placed in a one-row select and its result compared as text, so the format
    // counts too. The rows fix edge behaviour: a copy from position 0 for 2 characters yields only
    // "A", because position 0 holds nothing; a month added to 31 January stops at 29 February;
    // padding never cuts a longer text; and 10.4449 rounds once to 10.44, not by way of 10.445 to
    // 10.45.
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"vkt_copy ('12345678909', 1, 3)", "123"},
        {"vkt_copy ('12345678909', 10, 5)", "09"},
        {"vkt_copy ('ABC', 0, 2)", "A"},
        {"vkt_copy ('ABC', 5, 2)", ""},
        {"vkt_copy (cast ('2024-03-01' as date), 6, 2)||'/'||vkt_copy (cast ('2024-03-01' as date), 1, 4)",
         "03/2024"},
        {"vkt_len ('')", "0"},
        {"vkt_len ('11222333')", "8"},
        {"vkt_year (cast ('2024-02-29' as date))", "2024"},
        {"vkt_month (cast ('2024-02-29' as date))", "2"},
        {"'[' || vkt_space (3) || ']'", "[   ]"},
        {"vkt_len (vkt_space (14))", "14"},
        {"vkt_space (0)", ""},
        {"vkt_monthstart (2024, 2)", "2024-02-01"},
        {"vkt_monthend (2024, 2)", "2024-02-29"},
        {"vkt_monthend (2023, 12)", "2023-12-31"},
        {"vkt_incmonth (cast ('2024-03-14' as date), 2)", "2024-05-14"},
        {"vkt_incmonth (cast ('2024-01-31' as date), 1)", "2024-02-29"},
        {"vkt_incmonth (cast ('2024-03-01' as date), -3)", "2023-12-01"},
        {"vkt_incday (cast ('2024-02-28' as date), 120)", "2024-06-27"},
        {"vkt_incday (cast ('2024-03-01' as date), -1)", "2024-02-29"},
        {"'[' || vkt_trim ('  08:00 ') || ']'", "[08:00]"},
        {"vkt_padl ('5', '0', 2)", "05"},
        {"vkt_padl ('123', '0', 2)", "123"},
        {"vkt_padl ('', '0', 3)", "000"},
        {"vkt_encdate (1899, 12, 30)", "1899-12-30"},
        {"vkt_encdate (2024, 2, 29)", "2024-02-29"},
        {"vkt_monthyearname (cast ('2024-03-15' as date))", "MARCO/2024"},
        {"vkt_monthyearname (cast ('2023-12-01' as date))", "DEZEMBRO/2023"},
        {"cast (vkt_rounddec (2.345, 2) as varchar (20))", "2.3500"},
        {"cast (vkt_rounddec (-2.345, 2) as varchar (20))", "-2.3500"},
        {"cast (vkt_rounddec (10.4449, 2) as varchar (20))", "10.4400"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.scalar(QString("select %1 from rdb$database").arg(c.expression)), QString(c.expected))
            << c.expression;
    // 29 February exists in 2024, as the table above shows, but not in 2023: an impossible date
    // must raise an error, not roll over to 1 March.
    EXPECT_THROW(
        db.exec("insert into ajustes (codigo) select vkt_year (vkt_encdate (2023, 2, 29)) from rdb$database"),
        DatabaseError);
    // A null argument gives null, not the empty text that a start past the end gives; coalesce
    // makes the two distinguishable here.
    EXPECT_EQ(db.scalar("select coalesce (vkt_copy (null, 1, 2), 'nulo') from rdb$database"), "nulo");
}

// The kind selects the mask. Text that is already masked, too short for its mask or empty comes
// back unchanged, so applying a mask twice does no harm.
TEST(Procedures, MasksEachKindOfRegistrationNumber) {
    TempDatabase db;
    const struct {
        int kind;
        const char* digits;
        const char* expected;
    } cases[] = {
        {1, "11222333000181", "11.222.333/0001-81"},
        {2, "123456789012", "12.345.67890/12"},
        {3, "12345678909", "123.456.789-09"},
        {4, "12045678909", "120.45678.90-9"},
        {5, "11222333", "11.222.333"},
        {1, "11.222.333/0001-81", "11.222.333/0001-81"},
        {1, "1122", "1122"},
        {3, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.scalar(QString("select numero from sp_mascaras (%1, '%2')").arg(c.kind).arg(c.digits)),
                  QString(c.expected))
            << c.kind << " " << c.digits;
}

TEST(Procedures, ListsTheOtherColumnsOfATable) {
    TempDatabase db;
    // The table name is accepted in lower case. The named key column is left out of the list and
    // empty arguments exclude nothing.
    EXPECT_EQ(db.scalar("select campos from sp_criartabela ('tme', 'EMPREG', '', '', '', '', '')"),
              "TMECOD,TMEMAC,TMEDIA,TMEEMP,TMEMAN,TMEALM,TMETDE,TMESDA,TMESIT,TMETHE,TMEEXT,TMESEX");
    // Two key columns are excluded here, given in lower case, and a null among the unused
    // arguments must not turn the whole list into null.
    EXPECT_EQ(db.scalar("select campos from sp_criartabela ('DTE', 'dteemp', 'dtecod', '', null, '', '')"),
              "DTEANO,DTEMAN,DTEVAN,DTEMFI,DTEMPR,DTEVPR,DTEMSE,DTEVSE,DTEVCO,DTEMCO");
    // The list pastes into an insert-select.
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 3, '2024-03-01', '2024-03-04')");
    const QString campos =
        db.scalar("select campos from sp_criartabela ('TME', 'EMPREG', '', '', '', '', '')");
    // The literal 2 takes the place of the omitted key, and the same list on both sides keeps the
    // columns aligned: the row of employer 1 is copied to employer 2 with its tmecod of 3 intact.
    db.exec("insert into tme (empreg, " + campos + ") select 2, " + campos + " from tme where empreg=1");
    EXPECT_EQ(db.scalar("select count(*) from tme where empreg=2 and tmecod=3"), "1");
}

// The worker row is the widest table: every one of its columns but the keys comes back, none cut.
TEST(Procedures, ListsEveryColumnOfTheWorkerRow) {
    TempDatabase db;
    const QStringList campos =
        db.scalar("select campos from sp_criartabela ('FUN', 'FUNEMP', 'FUNCOD', '', '', '', '')").split(',');
    // The expected list comes from the system tables in field position order. Names there are
    // padded with blanks, hence the trim before they are joined.
    const QStringList todas =
        db.scalar("select list(trim(rdb$field_name), ',') from (select rdb$field_name from rdb$relation_fields "
                  "where rdb$relation_name='FUN' order by rdb$field_position)")
            .split(',');
    // Guards the comparison below: a short or empty catalogue list would prove nothing about long
    // results being cut.
    ASSERT_GT(todas.size(), 300);
    QStringList semchaves = todas;
    semchaves.removeAll("FUNEMP");
    semchaves.removeAll("FUNCOD");
    // Compares order as well as content, since callers pair the list with values by position.
    EXPECT_EQ(campos, semchaves);
}

TEST(Procedures, ReportsTypeAndWidthOfAColumn) {
    TempDatabase db;
    EXPECT_EQ(db.scalar("select tamanho from retornatipo ('CMU', 'CMUNOM', 3)"), "60");
    EXPECT_EQ(db.scalar("select codtipo from retornatipo ('cmu', 'cmunom', 3)"), "37");
    EXPECT_EQ(db.scalar("select codtipo from retornatipo ('FUN', 'FUNADM', 3)"), "12");
    EXPECT_EQ(db.scalar("select codtipo from retornatipo ('FUN', 'FUNSAL', 3)"), "16");
    // An unknown column gives no row at all, rather than an error or a row of nulls, so the count
    // is what shows it.
    EXPECT_EQ(db.scalar("select count(*) from retornatipo ('FUN', 'NAOEXISTE', 3)"), "0");
}

TEST(Procedures, ContextStaysInTheConnection) {
    TempDatabase db;
    // One connection serves both transactions, because USER_SESSION variables belong to the
    // attachment that set them.
    Connection c("contexto");
    c.open(db.settings());
    c.ensureTransaction();
    QSqlQuery q(c.database());
    ASSERT_TRUE(q.exec(
        "execute procedure set_contexto (7, 2, 'SUPERVISOR', '2024-03-01', '', '/dados/ESOCIAL7400.FDB')"));
    // The commit between writing and reading is the point of the test: session variables must
    // outlive the transaction that set them.
    c.commit();
    c.ensureTransaction();
    ASSERT_TRUE(q.exec(
        "select rdb$get_context ('USER_SESSION', 'EMPRESA'), rdb$get_context ('USER_SESSION', 'USUARIO'), "
        "rdb$get_context ('USER_SESSION', 'COMPETENCIA'), "
        "rdb$get_context ('USER_SESSION', 'BANCOESOCIAL') from rdb$database"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "7");
    EXPECT_EQ(q.value(1).toString(), "SUPERVISOR");
    EXPECT_EQ(q.value(2).toString(), "2024-03-01");
    EXPECT_EQ(q.value(3).toString(), "/dados/ESOCIAL7400.FDB");
    // Closes the open select before its transaction is committed.
    q.finish();
    c.commit();
}

TEST(Procedures, CreatesAGeneratorOnceAndRefusesOddNames) {
    TempDatabase db;
    // The name arrives as an expression that evaluates to GEN_CC07_ID, so the next call asks for
    // the same generator again and must pass without an error.
    db.exec("execute procedure sp_criargenerator ('GEN_CC0' || '7' || '_ID')");
    db.exec("execute procedure sp_criargenerator ('GEN_CC07_ID')");
    // A first increment that returns 1 shows that the generator exists and started from zero.
    EXPECT_EQ(db.scalar("select gen_id (GEN_CC07_ID, 1) from rdb$database"), "1");
    EXPECT_THROW(db.exec("execute procedure sp_criargenerator ('X; drop table fun')"), DatabaseError);
    // Confirms that the statement hidden in the refused name did not run.
    EXPECT_EQ(db.scalar("select count(*) from rdb$relations where rdb$relation_name='FUN'"), "1");
}

TEST(NewDatabase, HoldsOnlyTheSupervisorUser) {
    TempDatabase db;
    EXPECT_EQ(db.scalar("select count(*) from usuarios"), "1");
    // The filter also checks the id: as the table holds a single user, a match means that this
    // user's id is above 1. The joined text covers type, the five permission flags and the active
    // flag in one comparison.
    EXPECT_EQ(
        db.scalar("select usu_login || '|' || usutipo || '|' || excluirempresa || inserirfuncionario || "
                  "alterarfuncionario || excluirfuncionario || desligarfuncionario || '|' || ativo "
                  "from usuarios where usu_id > 1"),
        "SUPERVISOR|2|11111|1");
    // The municipalities are among the public lists a new database is born with (reference_lists_test).
    for (const char* table :
         {"mes", "empreg", "emp", "fun", "ajustes", "audmod", "auditoria", "aem"})
        EXPECT_EQ(db.scalar(QString("select count(*) from %1").arg(table)), "0") << table;
    // Pay items: only the template employer's copy of the system items.
    EXPECT_EQ(db.scalar("select count(*) from pro where empreg<>0"), "0");
    // An exact count ties this test to the scripts: adding or removing a system item there means
    // changing the number here.
    EXPECT_EQ(db.scalar("select count(*) from pro where empreg=0"), "238");
    // A new user takes the next id after the supervisor.
    EXPECT_EQ(db.scalar("select gen_id (GEN_USUARIOS_ID, 1) from rdb$database"), "3");
    // Printed for information only; neither count is checked.
    std::printf("triggers: %s, procedures: %s\n",
                qPrintable(db.scalar("select count (rdb$trigger_name) from rdb$triggers")),
                qPrintable(db.scalar("select count (rdb$procedure_name) from rdb$procedures")));
}

TEST(NewDatabase, AuditsTheModuleLogWithItsMoment) {
    TempDatabase db;
    // The insert leaves moddia out, so a value found there afterwards was supplied by the
    // database. The modseq of 1 relies on an unused generator.
    db.exec("insert into audmod (modmac, modusu, modseq, moddsc) values ('2024-03-01', 2, gen_id "
            "(GEN_AUDMOD_ID, 1), "
            "'ACESSO AO MODULO DE X')");
    EXPECT_EQ(db.scalar("select count(*) from audmod where moddia is not null and modseq=1"), "1");
}

namespace {

// A value read through a connection together with the remote protocol of that connection's own
// attachment (empty for the embedded engine); a failed query gives its error as the value.
struct OwnAttachment {
    QString value;
    QString remoteProtocol;
};

// The tables must include mon$attachments, which supplies the protocol and the filter on the
// current connection. Any other table is cross joined to that one row, and only the first result
// row is read.
OwnAttachment ownAttachment(const ConnectionSettings& settings, const QString& column,
                            const QString& tables) {
    Connection con("servidor");
    con.open(settings);
    QSqlQuery q(con.database());
    if (!q.exec("select " + column + ", mon$remote_protocol from " + tables +
                " where mon$attachment_id = current_connection"))
        return {"erro: " + q.lastError().text(), {}};
    // The marker text differs from any expected value, so a missing row shows up by name in the
    // failed comparison.
    if (!q.next()) return {"nenhuma linha", {}};
    return {q.value(0).toString(), q.value(1).toString()};
}

} // namespace

TEST(FirebirdServerTest, StartsOnItsOwnPortAndAcceptsConnections) {
    if (!FirebirdServer::available()) GTEST_SKIP() << "Firebird 3 server not installed";
    FirebirdServer server;
    ASSERT_GT(server.port(), 0);
    // The server's own security database, reached through host and port with the user it created.
    const OwnAttachment a =
        ownAttachment(server.settings("security3.fdb"), "current_user", "mon$attachments");
    EXPECT_EQ(a.value, "SYSDBA");
    EXPECT_FALSE(a.remoteProtocol.isEmpty()); // a network attachment, not the embedded engine
}

TEST(Municipalities, TheIbgeListLoadsInOneGo) {
    QTemporaryDir dir;
    DatabaseCreation c;
    c.path = dir.filePath("m.fdb");
    c.scriptsDir = sourcePath("db/sql");
    c.municipalitiesFile = sharedPath("reference/municipios.csv");
    // The fallback path is used only when the first one does not exist.
    if (!QFileInfo::exists(c.municipalitiesFile)) // a worktree one level deeper than the main checkout
        c.municipalitiesFile = sourcePath("../../shared/reference/municipios.csv");
    DatabaseCreator::create(c);
    ConnectionSettings s;
    s.database = c.path;
    s.user = "SYSDBA";
    s.password = "masterkey";
    Connection con("municipios");
    con.open(s);
    QSqlQuery q(con.database());
    ASSERT_TRUE(q.exec("select count(*), count(distinct cmuest) from cmu"));
    ASSERT_TRUE(q.next());
    QFile list(c.municipalitiesFile);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    // Starting at -1 discounts the header: a header, two rows and a blank line count to 1 + 1 = 2
    // - 1 + 0, that is -1, 0, 1 and finally 2 minus the header, matching the rows loaded.
    int rows = -1; // the header line
    while (!list.atEnd())
        if (!list.readLine().trimmed().isEmpty()) ++rows;
    // Without a lower bound, a truncated list would still agree with the table loaded from it.
    EXPECT_GT(rows, 5500);
    EXPECT_EQ(q.value(0).toInt(), rows);
    EXPECT_EQ(q.value(1).toInt(), 27);
    // One known row checks that code, name and state stay together and that the accented letter
    // survives the character set conversion.
    ASSERT_TRUE(q.exec("select cmunom, cmuest from cmu where cmucod=5200050"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString("ABADIA DE GOIÁS"));
    EXPECT_EQ(q.value(1).toString(), "GO");
    q.finish();
}

// The scripts need the WIN1252 character set on the private server.
TEST(FirebirdServerTest, CreatesAndConnectsThroughHostAndPort) {
    if (!FirebirdServer::available()) GTEST_SKIP() << "Firebird 3 server not installed";
    FirebirdServer server;
    EXPECT_GT(server.port(), 0);
    DatabaseCreation c;
    // The path names the server as well as the file, so the creator itself works over the network
    // here.
    c.path = server.remotePath("x.fdb");
    c.scriptsDir = sourcePath("db/sql");
    DatabaseCreator::create(c);
    // The cross join gives one row because a new database has a single user; reading the login
    // proves that the scripts ran in the database reached through the port.
    const OwnAttachment a = ownAttachment(server.settings("x.fdb"), "usu_login", "usuarios, mon$attachments");
    EXPECT_EQ(a.value, "SUPERVISOR");
    EXPECT_FALSE(a.remoteProtocol.isEmpty()); // a network attachment, not the embedded engine
}

TEST(SharedTableCreation, CreatesOnceAndRefusesTextThatIsNotADefinition) {
    TempDatabase db;
    db.exec("execute procedure sp_adicionartabela ('tabteste', 'a integer not null, b numeric(18,4)')");
    db.exec("insert into tabteste (a, b) values (1, 2.5)");
    // Asked again by another script, even with other columns: the table and its rows stay.
    db.exec("execute procedure sp_adicionartabela ('TABTESTE', 'a integer')");
    // The column is added to a table that already holds a row; the count below needs that row to
    // keep its 2.5 and to have null in the new column.
    db.exec("execute procedure sp_adicionarcoluna ('TABTESTE', 'C', 'VARCHAR(10)')");
    EXPECT_EQ(db.scalar("select count(*) from tabteste where b = 2.5 and c is null"), "1");
    EXPECT_ANY_THROW(db.exec("execute procedure sp_adicionartabela ('X; drop table emp', 'a integer')"));
    // Here the name is valid but the definition closes its parenthesis early to append another
    // statement. The check below shows that the text is refused whole: not even the table it
    // starts with is created.
    EXPECT_ANY_THROW(db.exec("execute procedure sp_adicionartabela ('TABOUTRA', 'a integer); drop table emp; --')"));
    EXPECT_EQ(db.scalar("select count(*) from rdb$relations where rdb$relation_name = 'TABOUTRA'"), "0");
}
