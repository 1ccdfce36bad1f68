// The procedures behind the worker reports, called with the statements the report forms send, on a real
// database; every amount and count below is worked out by hand from the payroll rules.
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <map>

namespace {

using Row = QVariantMap;

// First and last day of the month most of these tests ask about. Many calls bind them as a pair,
// dez as the month and fimdez as the end of the period, so the workers' dates below are picked
// around these two edges.
const QDate dez(2026, 12, 1);
const QDate fimdez(2026, 12, 31);

// Fixture with a temporary database and a connection to it for every test. Tests write their rows
// through db with SQL literals and read the procedures back through linhas on conn, which rolls
// back after each call. SetUp gives the two establishments and five cost centres that the workers
// and calculations hang on; movimentoDezembro adds a ready month of staff movement for the tests
// that compare centres.
class WorkerReports : public ::testing::Test {
protected:
    // Runs before each test, so the rows a test writes are not there for the next one. The centres
    // go in after the establishments that refer to them through costCentres(1).
    void SetUp() override {
        // The counter is static, so it goes on counting across tests of the same process and each
        // opens its connection under another name: worker_reports_1, worker_reports_2 and so on.
        static int seq = 0;
        conn = std::make_unique<Connection>(QString("worker_reports_%1").arg(++seq));
        conn->open(db.settings());
        // Two establishments of employer 1 sharing cost centre table 1. The pair lets a test see
        // both that a call for establishment 1 leaves out workers of 2 and that a call for
        // establishment 0 brings them together.
        Establishment(1, 1).name("ALFA MATRIZ").costCentres(1).insert(db);
        Establishment(1, 2).name("ALFA FILIAL").costCentres(1).insert(db);
        // Account and name of the centres, in two levels: "1" and "2" at the top, the dotted
        // accounts below them. Tests that group by level 2 see RH, TI and LINHA, and those at
        // level 1 see ADMINISTRAÇÃO and PRODUÇÃO.
        const char* centros[][2] = {
            {"1", "ADMINISTRAÇÃO"}, {"1.001", "RH"}, {"1.002", "TI"}, {"2", "PRODUÇÃO"}, {"2.001", "LINHA"}};
        // Centre codes follow the order of the list, 1 to 5. A test that adds a centre of its own
        // has to take another number, as the turnover test does with 9.
        int cod = 0;
        for (const auto& c : centros)
            db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, %1, '%2', '%3')")
                        .arg(++cod)
                        .arg(c[0], c[1]));
    }

    // A worker of establishment 1 at work in "1.001" since 2020 unless the columns given say otherwise
    // (column -> SQL literal).
    void funcionario(int cod, std::map<QString, QString> colunas) {
        // Values are SQL text, pasted in as they are, so strings and dates carry their own quotes
        // and numbers do not. The default name pads the code to two digits, as in 'FUNC 07'.
        std::map<QString, QString> v = {{"funemp", "1"},
                                        {"empreg", "1"},
                                        {"funnom", QString("'FUNC %1'").arg(cod, 2, 10, QChar('0'))},
                                        {"funadm", "'2020-01-01'"},
                                        {"functa", "'1.001'"},
                                        {"funcon", "0"},
                                        {"funsal", "2000"}};
        // The caller's columns go in after the defaults, so they replace a default of the same
        // name or add a new column: {"funsal", "3000"} overrides the 2000, {"funsin", "1"} is
        // simply added.
        for (const auto& [k, val] : colunas)
            v[k] = val;
        // The establishment is part of the worker's key and goes to the constructor. It has to be
        // read before the erase below, which keeps funemp from being given a second time as an
        // ordinary column.
        Worker trabalhador(v["funemp"].toInt(), cod);
        v.erase("funemp");
        for (const auto& [k, val] : v)
            trabalhador.literal(k, val);
        trabalhador.insert(db);
    }

    // Writes one calculated item of a worker in a month. In these tests esp 1 is the monthly
    // payroll, 3 a vacation calculation and 4 a termination. Amounts, hours and quantity come as
    // text, so "150.25" reaches the SQL exactly as typed instead of passing through a double. An
    // item measured in days is given hours "0" and its days in qtd.
    void calculo(int emp, int cod, const char* mes, int esp, int pro, const char* val, const char* hrs = "0",
                 const char* qtd = "0") {
        // The last three values are replaced by one arg call with three arguments, which fills %6,
        // %7 and %8 in a single pass.
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calhrs, calqtd) "
                        "values (%1, %2, '%3', %4, %5, %6, %7, %8)")
                    .arg(emp)
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(val, hrs, qtd));
    }

    // Rows of a statement with its parameters bound as the form binds them.
    QList<Row> linhas(const QString& sql, const QVariantMap& params, QStringList* colunas = nullptr) {
        // The call runs inside a transaction that is rolled back at the end, so whatever a
        // statement changes in the tables is undone and the next call does not inherit it. Tests
        // rely on this when they call the same procedure several times with other options.
        conn->ensureTransaction();
        QSqlQuery q(conn->database());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return a list. After a failure the function goes on and the caller most likely sees an
        // empty list as well, so the first message is the one to read.
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        // Keys of the map are the parameter names without the colon. QVariantMap keeps them in
        // alphabetical order, which does no harm since they are bound by name and not by position.
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QList<Row> out;
        // The column list comes from the statement and not from its rows, so it is filled even
        // when nothing is returned. Firebird gives unquoted names in upper case; here and in the
        // rows they are lowered, so tests look them up in lower case.
        const QSqlRecord r = q.record();
        if (colunas) {
            colunas->clear();
            for (int i = 0; i < r.count(); ++i)
                colunas->append(r.fieldName(i).toLower());
        }
        // Turns each record into a map from column name to value. A statement with two columns of
        // the same name would keep the last one.
        while (q.next()) {
            Row row;
            for (int i = 0; i < r.count(); ++i) {
                // decimals as text with the column's scale, so that amounts compare to the cent
                const QVariant v = q.value(i);
                // A value of 3303.6 in a column with two decimals becomes "3303.60", and 2000 in
                // one with four becomes "2000.0000", so the tests also check the scale. Nulls are
                // left as they are: formatted, they would turn into "0.00" and an empty percentage
                // could not be told from zero.
                row[r.fieldName(i).toLower()] =
                    v.metaType().id() == QMetaType::Double && !v.isNull()
                        ? QVariant(QString::number(v.toDouble(), 'f', r.field(i).precision()))
                        : v;
            }
            out << row;
        }
        // The query is finished before the rollback, so no open cursor is left on the transaction
        // that is about to end.
        q.finish();
        conn->rollback();
        return out;
    }

    // Trims because fixed-width text columns come padded with blanks. A null gives an empty
    // string, and so does a name that is not in the row, so comparing with "" does not prove that
    // the column exists; where null matters the tests ask isNull on the value itself.
    static QString txt(const Row& r, const char* c) { return r.value(c).toString().trimmed(); }

    // The month of December 2026 in three centres of level 2: a stay, a dismissal, hires, a move between
    // centres, a hire dismissed in the month, transfers in and out of the establishment, and workers who
    // must not count (dismissed the month before, admitted next month, of another establishment).
    void movimentoDezembro() {
        // ANA keeps the defaults and is the worker who simply stays in RH the whole month.
        funcionario(1, {{"funnom", "'ANA'"}});
        // BRUNO leaves RH on 10/12. The notice days in resapi, the payment date and the
        // registration number are there for the terminations sheet, which shows them as an
        // indemnified notice, 18/12 and "000123".
        funcionario(2, {{"funnom", "'BRUNO'"},
                        {"funcon", "99"},
                        {"resafa", "'2026-12-10'"},
                        {"rescau", "1"},
                        {"resapi", "30"},
                        {"respag", "'2026-12-18'"},
                        {"funmat", "'000123'"}});
        // CARLA is hired straight into TI on 5/12, so she counts as admitted there and is missing
        // from its previous balance.
        funcionario(3, {{"funnom", "'CARLA'"}, {"funadm", "'2026-12-05'"}, {"functa", "'1.002'"}});
        funcionario(4, {{"funnom", "'DAVI'"}, {"functa", "'1.002'"}});
        // The dme row holds the centre DAVI had in November, 1.001, while fun already has 1.002.
        // The difference between the two is what makes him leave RH and enter TI in December.
        db.exec("insert into dme (dmeemp, dmecod, dmemac, functa) values (1, 4, '2026-11-01', '1.001')");
        // EVA is hired on 2/12 and dismissed on 20/12, so she adds one to both the admissions and
        // the dismissals of TI and nothing to its balances. Her notice is in resapt, the worked
        // kind, unlike BRUNO's.
        funcionario(5, {{"funnom", "'EVA'"},
                        {"funadm", "'2026-12-02'"},
                        {"functa", "'1.002'"},
                        {"funcon", "99"},
                        {"resafa", "'2026-12-20'"},
                        {"rescau", "3"},
                        {"resapt", "30"}});
        // FABIO comes to the establishment on 15/12 by transfer. His admission date of 2015 must
        // not put him in the previous balance of LINHA: he counts as received there.
        funcionario(6, {{"funnom", "'FABIO'"},
                        {"funadm", "'2015-06-01'"},
                        {"functa", "'2.001'"},
                        {"funftr", "2"},
                        {"fundte", "'2026-12-15'"}});
        // GIL goes out by transfer on 1/12, with situation 90 and no dismissal date. He belongs to
        // the previous balance of LINHA and counts as transferred, not as dismissed.
        funcionario(7, {{"funnom", "'GIL'"},
                        {"functa", "'2.001'"},
                        {"funftr", "1"},
                        {"funcon", "90"},
                        {"fundtr", "'2026-12-01'"}});
        // HELIO left on 30/11, the last day before the month, so he is in neither balance of
        // December.
        funcionario(8,
                    {{"funnom", "'HELIO'"}, {"funcon", "99"}, {"resafa", "'2026-11-30'"}, {"rescau", "1"}});
        // IARA works in the same centre as FABIO and GIL but in establishment 2. She shows up when
        // the turnover is asked for establishment 0, where LINHA has 2 workers instead of 1.
        funcionario(9, {{"funnom", "'IARA'"}, {"funemp", "2"}, {"functa", "'2.001'"}});
        funcionario(10, {{"funnom", "'JOAO'"}, {"funadm", "'2027-01-05'"}});
    }

    // db is declared before conn because members are destroyed in reverse order: the connection
    // goes away first, while the temporary database it is attached to still exists.
    TempDatabase db;
    std::unique_ptr<Connection> conn;
};

// Each statement as a report form sends it runs and gives the columns the form reads; the sheets read
// their columns by position, so those come in the order of the sheet.
TEST_F(WorkerReports, EveryCallerStatementRunsAndGivesTheColumnsRead) {
    // These workers are enough for most of the statements to return rows; the two statements after
    // this one fill in for the calls that need something more.
    movimentoDezembro();
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 1, 'SALARIO MENSAL', 'SALARIO')");
    // Worker 1 becomes a CIPA member so that sp_estabilidades has someone to list: nobody in
    // centre 1.001 has a leave here, and workers without any stability are left out.
    db.exec("update fun set funcip=1 where funcod=1");
    // One entry per caller: the statement, the parameters with the types the form binds, the
    // columns it reads and whether their order counts. Types matter as much as names:
    // sp_tempodeempresa gets its month as a QDateTime and its centre as the pattern "1%", while
    // others get a QDate and a plain "1".
    const struct {
        QString sql;
        QVariantMap params;
        QStringList colunas;
        bool naOrdem;
    } casos[] = {
        {"select * from sp_afastadesliga (:emp, :cta, :ini, :fin)",
         {{"emp", 1}, {"cta", "1"}, {"ini", QDate(2026, 1, 1)}, {"fin", fimdez}},
         {"fun_cod", "fun_nom", "fun_adm", "fun_pis", "fun_sal", "res_afa", "tipoap", "fun_afa", "fun_ret",
          "motivo"},
         false},
        {"select * from sp_estabilidades (:emp, :mac, :cta) ",
         {{"emp", 1}, {"mac", dez}, {"cta", "1.001"}},
         {"fun_cod", "fun_nom", "acidente", "doenca", "maternidade", "militar", "rferias", "cipa"},
         false},
        {"select * from sp_tempodeempresa (:emp, :mac, :cta, :tmp) ",
         {{"emp", 1}, {"mac", QDateTime(dez, QTime(0, 0))}, {"cta", "1%"}, {"tmp", 0.0}},
         {"fun_cod", "fun_nom", "fun_mat", "tempo"},
         false},
        {"select * from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, :cta, :tfu) ",
         {{"emp", 1},
          {"mac", dez},
          {"mes", dez},
          {"opc", 2},
          {"ini", dez},
          {"fin", fimdez},
          {"adm", fimdez},
          {"cta", "1"},
          {"tfu", 9}},
         {"funnom",  "fun_cpf", "fun_pis",  "arqdig",  "funadm", "nnivel",  "nfaixa",  "funsal",  "fun_ctps",
          "funnct",  "funadt",  "funcag",   "fun_anu", "funipq", "funbai",  "funnbc",  "fun_bie", "funcrt",
          "res_cau", "funccm",  "funcbo",   "funcel",  "centro", "functa",  "funcep",  "funcid",  "funcnc",
          "funcip",  "fun_com", "fun_cond", "funcco",  "funcfg", "funhco",  "funddd",  "res_afa", "funend",
          "fun_esc", "fun_civ", "fun_vem",  "funcao",  "funfon", "funcmo",  "funvcm",  "idade",   "fun_tur",
          "fun_mat", "fun_nac", "nagenc",   "funmae",  "frepai", "nbanco",  "funnum",  "fun_pag", "fun_qui",
          "funcor",  "fun_alm", "funrge",   "fun_oem", "funssp", "fundrg",  "fun_vim", "funsec",  "fun_sex",
          "sin_nom", "funcef",  "funtit",   "fun_tri", "nturno", "fun_est", "funenc",  "fun_vat", "funzon",
          "funarm",  "funnar",  "funndc",   "funnpa",  "anuper", "fun_van", "bieper",  "fun_vbi", "triper",
          "fun_vtr", "quiper",  "fun_vqu",  "fun_ram", "depsfa", "depirf",  "depame",  "funcod",  "simounao"},
         true},
        {"select * from sp_basico (:emp, :pcc, :niv, :tfu, :mac, :fin, :smi, :cta, :cms) ",
         {{"emp", 1},
          {"pcc", 1},
          {"niv", 2},
          {"tfu", 0},
          {"mac", dez},
          {"fin", fimdez},
          {"smi", 1518.0},
          {"cta", "1.001"},
          {"cms", 0}},
         {"fun_cod", "fun_nom", "fun_adm", "fun_cao", "fun_nca", "fun_sal", "fun_vpe", "fun_vin", "fun_van",
          "fun_vbi", "fun_vtr", "fun_vqu", "fun_vto"},
         false},
        {"select * from sp_basicofolha (:emp, :pcc, :niv, :tfu, :mac, :fin, :cta, :sme, :ins, :com, :anu, "
         ":smi, "
         ":cnd, :maf, :est) ",
         {{"emp", 1},
          {"pcc", 1},
          {"niv", 2},
          {"tfu", 9},
          {"mac", QDate(2026, 1, 1)},
          {"fin", fimdez},
          {"cta", "1"},
          {"sme", 0},
          {"ins", 0},
          {"com", 0},
          {"anu", 0},
          {"smi", 1518.0},
          {"cnd", 0},
          {"maf", dez},
          {"est", 28}},
         {"fun_nom", "fun_mat", "fun_nca", "fun_cao", "fun_adm", "cal_001", "cal_002", "cal_003", "cal_004",
          "cal_005", "cal_006", "cal_007", "cal_008", "cal_009", "cal_010", "cal_011", "impressao"},
         false},
        {"select * from sp_mapahefaltas (:emp, :mac, :adm, :pro, :ant, :mhe) ",
         {{"emp", 1}, {"mac", dez}, {"adm", fimdez}, {"pro", 0}, {"ant", 0}, {"mhe", 0.0}},
         {"fun_nom", "qtd_hex", "pct_hex", "qtd_fta", "pct_fta", "qtd_eve", "pct_eve", "qtd_ant", "pct_ant",
          "qtd_tot", "pct_tot"},
         false},
        {"select * from sp_planilhadesligamentos (:emp, :mac) ",
         {{"emp", 1}, {"mac", dez}},
         {"matricula",
          "ramal",
          "nome",
          "filial",
          "setor",
          "ccustos",
          "regiao",
          "supervisor",
          "gerente",
          "analista",
          "admissao",
          "demissao",
          "mesdemissao",
          "iniciativa",
          "brutorescisao",
          "fgtsarecolher",
          "custototal",
          "liquidorescisao",
          "pagamentorescisao",
          "tiporescisao",
          "observacao"},
         true},
        {"select * from sp_planilhaturnover (:emp, :mac, :pcc, :niv) ",
         {{"emp", 1}, {"mac", dez}, {"pcc", 1}, {"niv", 2}},
         {"pcc_nom", "saldoanterior", "admitidos", "demitidos", "turnover", "recebidos", "transferidos",
          "movinterna", "taxadeslig", "saldoatual"},
         true},
        {"select * from sp_planilhaabsenteismo (:emp, :mac, :pcc, :niv) ",
         {{"emp", 1}, {"mac", dez}, {"pcc", 1}, {"niv", 2}},
         {"pcc_nom", "saldoatual", "horas", "minutos", "absenteismo"},
         true},
    };
    // One loop for all the cases; the trace puts the statement in the message, as the checks
    // themselves would not tell which call failed.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        QStringList colunas;
        const QList<Row> r = linhas(c.sql, c.params, &colunas);
        // A result without rows would show little more than that the statement could be prepared,
        // so each call has to return at least one.
        EXPECT_FALSE(r.isEmpty());
        // For sheets read by position the first columns must be exactly these in this order, and
        // extra ones are allowed after them. For the others it is enough that each name is present
        // somewhere.
        if (c.naOrdem)
            EXPECT_EQ(colunas.mid(0, c.colunas.size()), c.colunas);
        else
            for (const QString& col : c.colunas)
                EXPECT_TRUE(colunas.contains(col)) << col.toStdString();
    }
}

// Leaves overlapping the period and dismissals within it; nothing else, nobody of another centre or
// establishment.
TEST_F(WorkerReports, LeavesAndDismissalsOfThePeriod) {
    // ANA has five leaves placed around the period 01/01 to 30/06/2026. The one from 10/02 to
    // 20/04 lies inside it and the one from 01/12/2025 to 15/01 reaches into it; those two are
    // expected.
    funcionario(1,
                {{"funnom", "'ANA'"}, {"funpis", "'12345678901'"}, {"funsal", "12.3456"}, {"funpag", "1"}});
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 1, '2026-02-10', 5, "
            "'2026-04-20')");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 1, '2025-12-01', 2, "
            "'2026-01-15')");
    // Ends on 31/12/2025, the day before the period starts, so it does not overlap it.
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 1, '2025-01-01', 6, "
            "'2025-12-31')");
    // Starts on 01/07, the day after the period ends. An open leave without a return date still
    // needs its start checked against the end of the period.
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 1, '2026-07-01', 4, null)");
    // Open since 01/05 and so inside the period by its dates, but with ativo 9, which keeps the
    // row off the report.
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2026-05-01', 3, "
            "null, 9)");
    // BRUNO is dismissed on 30/06, the last day of the period, and must be listed; CARLA,
    // dismissed one day later, must not. Together they fix the closing edge as inclusive.
    funcionario(2, {{"funnom", "'BRUNO'"},
                    {"funcon", "99"},
                    {"resafa", "'2026-06-30'"},
                    {"rescau", "1"},
                    {"resapt", "30"}});
    funcionario(3, {{"funnom", "'CARLA'"}, {"funcon", "99"}, {"resafa", "'2026-07-01'"}, {"rescau", "3"}});
    // DAVI and EVA are dismissed in the middle of the period, so the centre 2.001 and the
    // establishment 2 are the sole reasons for leaving them out.
    funcionario(4,
                {{"funnom", "'DAVI'"}, {"functa", "'2.001'"}, {"funcon", "99"}, {"resafa", "'2026-03-01'"}});
    funcionario(5, {{"funnom", "'EVA'"}, {"funemp", "2"}, {"funcon", "99"}, {"resafa", "'2026-03-01'"}});
    // The date 1899-12-30 stands for "no date". As a dismissal it must not list FABIO as
    // dismissed, and as the return of his leave it must come back empty, with the leave counted as
    // still open.
    funcionario(6, {{"funnom", "'FABIO'"}, {"resafa", "'1899-12-30'"}});
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret) values (1, 6, '2026-06-01', 1, "
            "'1899-12-30')");

    // The centre is asked as "1" and the workers are in "1.001", so the call has to take in the
    // accounts below the one given.
    const QList<Row> r =
        linhas("select * from sp_afastadesliga (:emp, :cta, :ini, :fin)",
               {{"emp", 1}, {"cta", "1"}, {"ini", QDate(2026, 1, 1)}, {"fin", QDate(2026, 6, 30)}});
    // A date left as {} is an invalid QDate, which is also what a null column converts to, so the
    // same comparison serves for filled and empty dates.
    struct Esperado {
        const char* nome;
        QDate afa, ret, resafa;
        const char* tipoap;
        const char* motivo;
    };
    // Rows come by name and then by start of leave: ANA's leave of December 2025 is first although
    // it was inserted second. The reason text comes from the cause of the leave or, for BRUNO,
    // from the cause of the dismissal, and his row is the one with a kind of notice.
    const Esperado esperado[] = {
        {"ANA", QDate(2025, 12, 1), QDate(2026, 1, 15), {}, "", "ACIDENTE DE TRABALHO"},
        {"ANA", QDate(2026, 2, 10), QDate(2026, 4, 20), {}, "", "AUXILIO DOENÇA"},
        {"BRUNO", {}, {}, QDate(2026, 6, 30), "AVISO PREVIO TRABALHADO", "DISPENSADO (SEM JUSTA CAUSA)"},
        {"FABIO", QDate(2026, 6, 1), {}, {}, "", "AFASTAMENTO COM DIREITOS INTEGRAIS"},
    };
    // ASSERT stops the test here, since the loop reads both lists by the same index.
    ASSERT_EQ(r.size(), std::size(esperado));
    for (int i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(txt(r[i], "fun_nom"), esperado[i].nome);
        EXPECT_EQ(r[i].value("fun_afa").toDate(), esperado[i].afa);
        EXPECT_EQ(r[i].value("fun_ret").toDate(), esperado[i].ret);
        EXPECT_EQ(r[i].value("res_afa").toDate(), esperado[i].resafa);
        EXPECT_EQ(txt(r[i], "tipoap"), esperado[i].tipoap);
        EXPECT_EQ(txt(r[i], "motivo"), esperado[i].motivo);
    }
    EXPECT_EQ(txt(r[0], "fun_sal"), "12.3456"); // an hourly salary keeps its four places
    EXPECT_EQ(txt(r[0], "fun_pis"), "12345678901");
}

// Stability in December 2026 by kind, with the union's terms; the worker without any is not listed.
TEST_F(WorkerReports, StabilityByKindInTheCompetence) {
    // Terms of the two unions. For SIND the expected dates show 2 months after a sick leave, 1
    // after a maternity leave, 1 after vacation and nothing for military service. OUTRO sets only
    // its accident term, 24 months, so its workers get no stability from sickness.
    db.exec("insert into sin (sinemp, sincod, sinnom, sinead, sineam, sineci, sinefe) values (1, 1, 'SIND', "
            "2, 1, 0, 1)");
    db.exec("insert into sin (sinemp, sincod, sinnom, sineat) values (1, 2, 'OUTRO', 24)");
    // What each leave gives in December 2026. Accident: 12 months from the return, 15/03/2026 to
    // 15/03/2027, or the union's 24. Maternity: the later of 5 months from the start and the
    // union's month from the return; for E, 01/01/2027 beats 28/12/2026, and for F, 20/12/2026
    // beats 10/12/2026. B and G ended in October 2026, and K starts after the month. A null coluna
    // means the worker is not listed.
    const struct {
        const char* nome;
        const char* faf; // funcau, funafa, funret
        int sindicato;
        const char* coluna;
        const char* texto;
    } casos[] = {
        {"A ACIDENTE", "2, '2026-01-05', '2026-03-15'", 1, "acidente", "ATÉ 15/03/2027"},
        {"B ACIDENTE VENCIDO", "2, '2025-09-01', '2025-10-10'", 1, nullptr, nullptr},
        {"C ACIDENTE CONVENCAO", "2, '2024-09-01', '2025-10-10'", 2, "acidente", "ATÉ 10/10/2027"},
        {"D ACIDENTE EM CURSO", "2, '2026-11-20', null", 1, "acidente", "EM AFASTAMENTO"},
        {"E MATERNIDADE", "4, '2026-08-01', '2026-11-28'", 1, "maternidade", "ATÉ 01/01/2027"},
        {"F MATERNIDADE CONVENCAO", "4, '2026-07-10', '2026-11-20'", 1, "maternidade", "ATÉ 20/12/2026"},
        {"G MATERNIDADE VENCIDA", "4, '2026-05-10', '2026-09-07'", 1, nullptr, nullptr},
        {"H DOENCA", "5, '2026-10-01', '2026-11-05'", 1, "doenca", "ATÉ 05/01/2027"},
        {"I DOENCA SEM CONVENCAO", "5, '2026-10-01', '2026-11-05'", 2, nullptr, nullptr},
        {"J MILITAR SEM CONVENCAO", "3, '2026-01-01', '2026-11-30'", 1, nullptr, nullptr},
        {"K FUTURO", "2, '2027-01-02', '2027-02-01'", 1, nullptr, nullptr},
    };
    // The counter goes on after the loop, so the extra workers below take the codes that follow
    // those of the table.
    int cod = 0;
    for (const auto& c : casos) {
        funcionario(++cod,
                    {{"funnom", QString("'%1'").arg(c.nome)}, {"funsin", QString::number(c.sindicato)}});
        // The text of a case fills three columns through the single %2, in the order funcau,
        // funafa, funret.
        db.exec(QString("insert into faf (funemp, funcod, funcau, funafa, funret) values (1, %1, %2)")
                    .arg(cod)
                    .arg(c.faf));
    }
    // CIPA membership is enough by itself: this worker has neither a union nor a leave.
    funcionario(++cod, {{"funnom", "'L CIPA'"}, {"funcip", "1"}});
    funcionario(++cod, {{"funnom", "'M FERIAS'"}, {"funsin", "1"}});
    // Vacation taken from 01/11 to 20/11/2026. One month of the union's term after its last day
    // gives the 20/12/2026 expected below.
    db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) "
                    "values (1, %1, '2025-03-01', 1, '2026-11-01', '2026-11-20')")
                .arg(cod));
    // N and O are CIPA members just like L, so what keeps them out can only be the centre of one
    // and the dismissal in November of the other.
    funcionario(++cod, {{"funnom", "'N OUTRO CENTRO'"}, {"funcip", "1"}, {"functa", "'2.001'"}});
    funcionario(++cod,
                {{"funnom", "'O DEMITIDO'"}, {"funcip", "1"}, {"funcon", "99"}, {"resafa", "'2026-11-10'"}});

    const QList<Row> r = linhas("select * from sp_estabilidades (:emp, :mac, :cta) ",
                                {{"emp", 1}, {"mac", dez}, {"cta", "1.001"}});
    // Indexed by name because the checks go by case and not by the order of the rows.
    std::map<QString, Row> porNome;
    for (const Row& row : r)
        porNome[txt(row, "fun_nom")] = row;
    // The columns that carry a text with a date. cipa is checked apart, since it says SIM or NÃO
    // instead of staying empty.
    const char* colunas[] = {"acidente", "doenca", "maternidade", "militar", "rferias"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The loop goes on to the next case here, because an unlisted worker has no expected text
        // to compare.
        if (!c.coluna) {
            EXPECT_EQ(porNome.count(c.nome), 0u);
            continue;
        }
        // Has to stop the test on failure: the map's [] would create an empty row for a missing
        // name and the messages after it would mislead.
        ASSERT_EQ(porNome.count(c.nome), 1u);
        // Goes through the five columns and expects the text in the case's own one and nothing in
        // the other four, so a leave that also gave stability of another kind would fail.
        for (const char* col : colunas)
            EXPECT_EQ(txt(porNome[c.nome], col), QString(col) == c.coluna ? c.texto : "") << col;
        EXPECT_EQ(txt(porNome[c.nome], "cipa"), "NÃO");
    }
    ASSERT_EQ(porNome.count("L CIPA"), 1u);
    EXPECT_EQ(txt(porNome["L CIPA"], "cipa"), "SIM");
    ASSERT_EQ(porNome.count("M FERIAS"), 1u);
    EXPECT_EQ(txt(porNome["M FERIAS"], "rferias"), "ATÉ 20/12/2026");
    EXPECT_EQ(porNome.count("N OUTRO CENTRO"), 0u);
    EXPECT_EQ(porNome.count("O DEMITIDO"), 0u);
}

// Completed months of service at the end of the month, in years; the limit keeps those with at least it.
TEST_F(WorkerReports, TimeInCompanyInYearsAtTheEndOfTheMonth) {
    const struct {
        const char* nome;
        const char* extra;
        int meses; // -1: not listed
        const char* tempo;
    } casos[] = {
        {"A", "funadm='2026-12-01'", 1, "0.08"},  // the whole month worked is one month
        {"B", "funadm='2026-12-02'", 0, "0.00"},  // not yet a month
        {"C", "funadm='2025-12-31'", 12, "1.00"}, // 31/12 to 30/12 of the next year
        {"D", "funadm='2021-06-15'", 66, "5.50"},
        {"E", "funadm='2016-01-01'", 132, "11.00"},
        {"F", "funadm='2027-01-01'", -1, nullptr},                                 // admitted later
        {"G", "funadm='2016-01-01', funcon=99, resafa='2026-11-30'", -1, nullptr}, // left before the month
        {"H", "funadm='2016-01-01', functa='2.001'", -1, nullptr},                 // other centre
        {"I", "funadm='2025-12-15', funcon=99, resafa='2026-12-10'", 11,
         "0.92"}, // counted to the last day worked
    };
    int cod = 0;
    for (const auto& c : casos) {
        // The worker is inserted with the defaults and then updated, so that extra can be written
        // as a plain SET list with one or several columns.
        funcionario(++cod, {{"funnom", QString("'%1'").arg(c.nome)}});
        db.exec(QString("update fun set %1 where funcod=%2").arg(c.extra).arg(cod));
    }
    const QString sql = "select * from sp_tempodeempresa (:emp, :mac, :cta, :tmp) ";
    // The limit of 0 keeps even B, who has no complete month yet, so this call shows the whole
    // list except those excluded for other reasons.
    const QList<Row> todos =
        linhas(sql, {{"emp", 1}, {"mac", QDateTime(dez, QTime(0, 0))}, {"cta", "1%"}, {"tmp", 0.0}});
    std::map<QString, Row> porNome;
    for (const Row& row : todos)
        porNome[txt(row, "fun_nom")] = row;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The value -1 is needed to mean "not listed" because 0 is a real result, the one of B.
        if (c.meses < 0) {
            EXPECT_EQ(porNome.count(c.nome), 0u);
            continue;
        }
        ASSERT_EQ(porNome.count(c.nome), 1u);
        EXPECT_EQ(porNome[c.nome].value("meses").toInt(), c.meses);
        EXPECT_EQ(txt(porNome[c.nome], "tempo"), c.tempo);
    }
    // D has exactly 5.50 years and stays with a limit of 5.5. E has 11.00, and the rest of the
    // workers in the centre have at most one year.
    const QList<Row> acima =
        linhas(sql, {{"emp", 1}, {"mac", QDateTime(dez, QTime(0, 0))}, {"cta", "1.001%"}, {"tmp", 5.5}});
    ASSERT_EQ(acima.size(), 2);
    EXPECT_EQ(txt(acima[0], "fun_nom"), "D");
    EXPECT_EQ(txt(acima[1], "fun_nom"), "E");
}

// The registry composition: monthly and hourly salary, commission, unhealthiness on the minimum wage or on
// the union's floor, danger on the salary (the larger premium only), seniority bands with their limits.
TEST_F(WorkerReports, RegistryPayCompositionToTheCent) {
    // Two floors for the union, so that a premium on the wrong one would show: 40% of 1850.50 is
    // 740.20, while 40% of 1700 would be 680.00.
    db.exec("insert into sin (sinemp, sincod, sinnom, sinsmc, sinsmc2) values (1, 1, 'SIND', 1700, 1850.50)");
    // one-year bands: nothing in the first year; 3% for those admitted up to 2010; then 2% + 10.00
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anulim) values "
            "(1, 1, '2020-01-01', 11, 0, 0, null)");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anulim) values "
            "(1, 2, '2020-01-01', 999, 3, 0, '2010-12-31')");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anulim) values "
            "(1, 3, '2020-01-01', 999, 2, 10, null)");
    // A single five-year band of 5% without a fixed amount. It applies to those with funqui set,
    // which here is just D.
    db.exec("insert into qui (quiemp, quifai, quimac, quiqtd, quiper, quival) values (1, 1, '2020-01-01', "
            "999, 5, 0)");
    // With funmob 0 the 20% is taken on the minimum wage given to the call, not on the 3000 of
    // salary: 1518.00 x 0.20 = 303.60.
    funcionario(1, {{"funnom", "'A MENSAL'"}, {"funsal", "3000"}, {"funpin", "20"}, {"funmob", "0"}});
    // An hourly worker with both premiums. His 40 weekly hours make 200 a month, and the column
    // fun_sal has to show the monthly amount, not the rate.
    funcionario(2, {{"funnom", "'B HORISTA'"},
                    {"funsal", "12.3456"},
                    {"funpag", "1"},
                    {"funsem", "40"},
                    {"funper", "30"},
                    {"funpin", "10"}});
    // Here the premium's base is the union's second floor, through funmob 2 and funnps 1. The
    // commission of 345.67 is stored as well but must appear only when the call asks for it, which
    // the end of the test checks.
    funcionario(3, {{"funnom", "'C PISO'"},
                    {"funsal", "2000"},
                    {"funpin", "40"},
                    {"funmob", "2"},
                    {"funsin", "1"},
                    {"funnps", "1"},
                    {"funcom", "1"},
                    {"funvco", "345.67"}});
    // Both kinds of seniority at once. The yearly and the five-year amounts are worked out
    // separately, 60.00 and 125.00, and then shown together as 185.00 in fun_van.
    funcionario(4, {{"funnom", "'D ANUENIO'"},
                    {"funsal", "2500"},
                    {"funadm", "'2021-12-01'"},
                    {"funanu", "1"},
                    {"funqui", "1"}});
    // The count starts at funipq, 12/2021, while the limit of the 3% band is compared with the
    // admission of 2009. The two dates are set far apart so that mixing them up would choose
    // another band. Without funqui there is no five-year amount.
    funcionario(5, {{"funnom", "'E ANUENIO ANTIGO'"},
                    {"funsal", "2500"},
                    {"funadm", "'2009-03-20'"},
                    {"funanu", "1"},
                    {"funipq", "'2021-12-01'"}});
    funcionario(
        6, {{"funnom", "'F PRIMEIRO ANO'"}, {"funsal", "2500"}, {"funadm", "'2026-01-01'"}, {"funanu", "1"}});
    // Admitted in January 2021 and retired in November of that year, so counting on to December
    // 2026 would put this worker in a later band with 2% + 10.00.
    funcionario(7, {{"funnom", "'G APOSENTADO'"},
                    {"funsal", "2500"},
                    {"funadm", "'2021-01-01'"},
                    {"funanu", "1"},
                    {"funapo", "1"},
                    {"fundap", "'2021-11-20'"}});

    const QString sql = "select * from sp_basico (:emp, :pcc, :niv, :tfu, :mac, :fin, :smi, :cta, :cms) ";
    // Calls the procedure with the given commission option and indexes its rows by name; the other
    // parameters stay the same, so a difference between the two calls comes from the commission.
    auto porNome = [&](int cms) {
        std::map<QString, Row> m;
        for (const Row& row : linhas(sql, {{"emp", 1},
                                           {"pcc", 1},
                                           {"niv", 2},
                                           {"tfu", 0},
                                           {"mac", dez},
                                           {"fin", fimdez},
                                           {"smi", 1518.0},
                                           {"cta", "1.001"},
                                           {"cms", cms}}))
            m[txt(row, "fun_nom")] = row;
        return m;
    };
    // fun_vin is the unhealthiness premium alone and fun_vpe the larger of it and the danger
    // premium. The total is salary + fun_vpe + fun_van; fun_vqu is not added again, as it is
    // already inside fun_van: for D, 2500.00 + 185.00 = 2685.00.
    const struct {
        const char* nome;
        const char *sal, *vin, *vpe, *van, *vqu, *vto;
    } casos[] = {
        // 20% of the minimum wage 1518.00
        {"A MENSAL", "3000.00", "303.60", "303.60", "0.00", "0.00", "3303.60"},
        // 12.3456 x 200 h = 2469.12; danger 30% = 740.736 -> 740.74 beats 10% of the minimum (151.80)
        {"B HORISTA", "2469.12", "151.80", "740.74", "0.00", "0.00", "3209.86"},
        // 40% of the union's second floor 1850.50
        {"C PISO", "2000.00", "740.20", "740.20", "0.00", "0.00", "2740.20"},
        // admitted in 2021, past the 3% band's limit: 2% + 10.00 = 60.00; five-year band 5% = 125.00
        {"D ANUENIO", "2500.00", "0.00", "0.00", "185.00", "125.00", "2685.00"},
        // counted from 12/2021 (60 months), admitted in 2009: the 3% band (75.00)
        {"E ANUENIO ANTIGO", "2500.00", "0.00", "0.00", "75.00", "0.00", "2575.00"},
        // 11 months: the first band, without percentage
        {"F PRIMEIRO ANO", "2500.00", "0.00", "0.00", "0.00", "0.00", "2500.00"},
        // a retired pensioner's count stops at the retirement month: 10 months, the first band
        {"G APOSENTADO", "2500.00", "0.00", "0.00", "0.00", "0.00", "2500.00"},
    };
    auto r = porNome(0);
    // The number of rows is checked first, so a missing worker stops the test before the map's []
    // makes up an empty row for the name.
    ASSERT_EQ(r.size(), std::size(casos));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Row& row = r[c.nome];
        EXPECT_EQ(txt(row, "fun_sal"), c.sal);
        EXPECT_EQ(txt(row, "fun_vin"), c.vin);
        EXPECT_EQ(txt(row, "fun_vpe"), c.vpe);
        EXPECT_EQ(txt(row, "fun_van"), c.van);
        EXPECT_EQ(txt(row, "fun_vqu"), c.vqu);
        EXPECT_EQ(txt(row, "fun_vto"), c.vto);
    }
    EXPECT_EQ(txt(r["B HORISTA"], "fun_nca"), "HORISTA");
    // With commission the commissioned worker's salary column carries it.
    auto comComissao = porNome(1);
    // 2000.00 + 345.67. The total goes up by the same amount, 2740.20 + 345.67 = 3085.87, since
    // the premium is on the floor and does not grow with the commission. A MENSAL has no
    // commission and keeps the salary.
    EXPECT_EQ(txt(comComissao["C PISO"], "fun_sal"), "2345.67");
    EXPECT_EQ(txt(comComissao["C PISO"], "fun_vto"), "3085.87");
    EXPECT_EQ(txt(comComissao["A MENSAL"], "fun_sal"), "3000.00");
}

// The selected-fields list: which workers each option lists in December and in an earlier month, which
// are drawn as inactive, and the columns turned into texts.
TEST_F(WorkerReports, SelectedFieldsOptionsAndTexts) {
    // The worker whose texts are checked at the end. Documents are stored as plain digits and
    // states as numbers, and the birth on the last day of a year puts the change of age exactly on
    // a month's last day.
    funcionario(1, {{"funnom", "'ATIVO'"},
                    {"funcpf", "'12345678901'"},
                    {"funpis", "'12345678901'"},
                    {"funnct", "'1990-12-31'"},
                    {"funest", "18"},
                    {"funoem", "26"},
                    {"functp", "'1234567'"},
                    {"funser", "'001'"},
                    {"funufc", "18"},
                    {"funtfu", "0"}});
    // Dependants with different marks, so that the three counts come out different where they can:
    // 1, 2 and 1. The third has every mark but ativo 9; if it were counted they would be 2, 3 and
    // 2.
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdeins, fdeirf, fdeame) values (1, 1, 1, 1, 1, 0)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdeins, fdeirf, fdeame) values (1, 1, 2, 0, 1, 1)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdeins, fdeirf, fdeame, ativo) values (1, 1, 3, 1, 1, "
            "1, 9)");
    // Situation 83 with a date in December: on the way out but not yet dismissed, which the
    // options treat as a state of its own in the current month.
    funcionario(2, {{"funnom", "'EM DESLIGAMENTO'"}, {"funcon", "83"}, {"resafa", "'2026-12-20'"}});
    funcionario(
        3, {{"funnom", "'DESLIGADO DEZ'"}, {"funcon", "99"}, {"resafa", "'2026-12-05'"}, {"rescau", "2"}});
    funcionario(4, {{"funnom", "'DESLIGADO OUT'"}, {"funcon", "99"}, {"resafa", "'2026-10-15'"}});
    // Admitted inside December, and with another funtfu than the first worker, which lets the
    // tests separate the two by the last parameter.
    funcionario(5, {{"funnom", "'ADMITIDO DEZ'"}, {"funadm", "'2026-12-10'"}, {"funtfu", "6"}});
    funcionario(6, {{"funnom", "'ADMITIDO JAN'"}, {"funadm", "'2027-01-04'"}});
    // In centre 2.001, so none of the lists below, asked for "1", may have this name.
    funcionario(7, {{"funnom", "'OUTRO CENTRO'"}, {"functa", "'2.001'"}});

    // Lists the names for the month mes, while the parameter :mes stays at December as the current
    // month. Asking for October therefore asks about the past. When sim is given it also receives
    // the active mark of each name.
    auto nomes = [&](const QDate& mes, int opc, int tfu, std::map<QString, int>* sim = nullptr) {
        QStringList out;
        // Last day of the month asked: the first of the next month less one day, so it holds for
        // months of 28 to 31 days.
        const QDate fim = mes.addMonths(1).addDays(-1);
        for (const Row& row :
             linhas("select * from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, "
                    ":cta, :tfu) ",
                    {{"emp", 1},
                     {"mac", mes},
                     {"mes", dez},
                     {"opc", opc},
                     {"ini", mes},
                     {"fin", fim},
                     {"adm", fim},
                     {"cta", "1"},
                     {"tfu", tfu}})) {
            out << txt(row, "funnom");
            if (sim) (*sim)[txt(row, "funnom")] = row.value("simounao").toInt();
        }
        return out;
    };
    // Going by the results: 0 lists the active, 1 those on the way out, 2 both, 3 those dismissed
    // in the month, 4 those admitted in it, and 5 everyone admitted by its end, even those
    // dismissed before. The names are in alphabetical order, which the comparison also checks.
    const struct {
        QDate mes;
        int opc;
        QStringList esperado;
    } casos[] = {
        {dez, 0, {"ADMITIDO DEZ", "ATIVO"}},
        {dez, 1, {"EM DESLIGAMENTO"}},
        {dez, 2, {"ADMITIDO DEZ", "ATIVO", "EM DESLIGAMENTO"}},
        {dez, 3, {"DESLIGADO DEZ"}},
        {dez, 4, {"ADMITIDO DEZ"}},
        {dez, 5, {"ADMITIDO DEZ", "ATIVO", "DESLIGADO DEZ", "DESLIGADO OUT", "EM DESLIGAMENTO"}},
        // In October the ones who left later were still active; the one who left on 15/10 left in it.
        {QDate(2026, 10, 1), 0, {"ATIVO", "DESLIGADO DEZ", "EM DESLIGAMENTO"}},
        {QDate(2026, 10, 1), 3, {"DESLIGADO OUT"}},
    };
    // Options repeat between the two months, so the trace needs both the option and the month to
    // identify a case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opc);
        SCOPED_TRACE(c.mes.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(nomes(c.mes, c.opc, 9), c.esperado);
    }
    // The last parameter narrows the list to one funtfu; the value 9 used above lets all of them
    // through.
    EXPECT_EQ(nomes(dez, 5, 6), QStringList{"ADMITIDO DEZ"});
    std::map<QString, int> sim;
    nomes(dez, 5, 9, &sim);
    // The mark is 1 for the two active workers and 0 both for the one already dismissed and for
    // the one still on the way out.
    EXPECT_EQ(sim["ATIVO"], 1);
    EXPECT_EQ(sim["ADMITIDO DEZ"], 1);
    EXPECT_EQ(sim["EM DESLIGAMENTO"], 0);
    EXPECT_EQ(sim["DESLIGADO DEZ"], 0);

    const QList<Row> r =
        linhas("select * from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, :cta, "
               ":tfu) ",
               {{"emp", 1},
                {"mac", dez},
                {"mes", dez},
                {"opc", 3},
                {"ini", dez},
                {"fin", fimdez},
                {"adm", fimdez},
                {"cta", "1"},
                {"tfu", 9}});
    // Option 3 gives a single worker in December, and here the cause number 2 and the date of the
    // dismissal are checked as the list shows them.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(txt(r[0], "res_cau"), "PEDIDO DEMISSAO (POR JUSTA CAUSA)");
    EXPECT_EQ(r[0].value("res_afa").toDate(), QDate(2026, 12, 5));

    // Centre 1.001 and funtfu 0 leave out the worker admitted in December, who has 6, so this call
    // returns just the first worker.
    const QList<Row> a =
        linhas("select * from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, :cta, "
               ":tfu) ",
               {{"emp", 1},
                {"mac", dez},
                {"mes", dez},
                {"opc", 0},
                {"ini", dez},
                {"fin", fimdez},
                {"adm", fimdez},
                {"cta", "1.001"},
                {"tfu", 0}});
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(txt(a[0], "fun_cpf"), "123.456.789-01");
    EXPECT_EQ(txt(a[0], "fun_pis"), "123.45678.90-1");
    EXPECT_EQ(a[0].value("idade").toInt(), 36); // 36 on the month's last day
    // State numbers come out as letters: 18 as PR and 26 as SP. The work card joins its number,
    // series and state in one text.
    EXPECT_EQ(txt(a[0], "fun_est"), "PR");
    EXPECT_EQ(txt(a[0], "fun_oem"), "SP");
    EXPECT_EQ(txt(a[0], "fun_ctps"), "1234567/001-PR");
    // Counts of dependants by mark, without the one that has ativo 9.
    EXPECT_EQ(a[0].value("depsfa").toInt(), 1);
    EXPECT_EQ(a[0].value("depirf").toInt(), 2);
    EXPECT_EQ(a[0].value("depame").toInt(), 1);
    // The salary keeps four decimals in this list, whatever the kind of pay.
    EXPECT_EQ(txt(a[0], "funsal"), "2000.0000");
    EXPECT_EQ(txt(a[0], "res_cau"), "");
    // born on 31/12: in November still 35
    const QList<Row> nov =
        linhas("select idade from sp_camposselecionados (:emp, :mac, :mes, :opc, :ini, :fin, :adm, "
               ":cta, :tfu) ",
               {{"emp", 1},
                {"mac", QDate(2026, 11, 1)},
                {"mes", dez},
                {"opc", 0},
                {"ini", QDate(2026, 11, 1)},
                {"fin", QDate(2026, 11, 30)},
                {"adm", QDate(2026, 11, 30)},
                {"cta", "1.001"},
                {"tfu", 0}});
    // The row is needed for the age below; without this stop an empty list would be read out of
    // range.
    ASSERT_FALSE(nov.isEmpty());
    EXPECT_EQ(nov[0].value("idade").toInt(), 35);
}

// The calculated composition over a period in the chosen items (ascending code), analytic and synthetic,
// with a deduction subtracted in the total and the registry salary replacing the calculated one.
TEST_F(WorkerReports, CalculatedCompositionOverAPeriod) {
    // The items go in out of order on purpose for the test: columns must follow the code, 1, 500,
    // 5001, and not the order of insertion.
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 5001, 'INSS', 'INSS')");
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 1, 'SALARIO MENSAL', 'SALARIO')");
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (1, 500, 'HORAS EXTRAS', 'HE 50')");
    // An item of establishment 2. If it were taken, its code 8 would fall between 1 and 500 and
    // push overtime and INSS one column to the right.
    db.exec("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (2, 8, 'PERIC', 'PERIC')");
    // The registry salary of 2100 differs from the 2000 calculated below, so the results tell
    // which of the two was used.
    funcionario(1, {{"funnom", "'ANA'"}, {"funsal", "2100"}});
    // October gives 2000.00 + 150.25 - 180.10 = 1970.15 and November 2000.00 - 160.00 = 1840.00.
    // December is in the period but has no calculation.
    calculo(1, 1, "2026-10-01", 1, 1, "2000.00");
    calculo(1, 1, "2026-10-01", 1, 500, "150.25");
    calculo(1, 1, "2026-10-01", 1, 5001, "180.10");
    calculo(1, 1, "2026-11-01", 1, 1, "2000.00");
    calculo(1, 1, "2026-11-01", 1, 5001, "160.00");
    calculo(1, 1, "2026-11-01", 3, 1, "999.00");  // vacation calculation: not the monthly composition
    calculo(1, 1, "2026-09-01", 1, 1, "1900.00"); // before the period
    funcionario(2, {{"funnom", "'BRUNO'"}});      // nothing calculated
    // CARLA has state 18 and is the one left when the call asks for it; 28 in the last parameter
    // leaves the states unfiltered.
    funcionario(3, {{"funnom", "'CARLA'"}, {"funest", "18"}});

    // cnd 0 gives a line per calculated month and 1 a line per worker with the sums; sme 1 takes
    // the salary from the registry; est is the state. The period is October to December in all the
    // calls.
    auto chamar = [&](int cnd, int sme, int est) {
        return linhas(
            "select * from sp_basicofolha (:emp, :pcc, :niv, :tfu, :mac, :fin, :cta, :sme, :ins, :com, "
            ":anu, :smi, :cnd, :maf, :est) ",
            {{"emp", 1},
             {"pcc", 1},
             {"niv", 2},
             {"tfu", 9},
             {"mac", QDate(2026, 10, 1)},
             {"fin", fimdez},
             {"cta", "1.001"},
             {"sme", sme},
             {"ins", 0},
             {"com", 0},
             {"anu", 0},
             {"smi", 1518.0},
             {"cnd", cnd},
             {"maf", dez},
             {"est", est}});
    };
    // columns: 001 salary (item 1), 002 overtime (500), 003 INSS (5001)
    const QList<Row> analitica = chamar(0, 0, 28);
    // Two lines for ANA, none for December, and one line each for BRUNO and CARLA, who are listed
    // although nothing was calculated for them.
    ASSERT_EQ(analitica.size(), 4);
    EXPECT_EQ(txt(analitica[0], "fun_nom"), "ANA");
    EXPECT_EQ(analitica[0].value("mes").toDate(), QDate(2026, 10, 1));
    EXPECT_EQ(txt(analitica[0], "cal_001"), "2000.00");
    EXPECT_EQ(txt(analitica[0], "cal_002"), "150.25");
    EXPECT_EQ(txt(analitica[0], "cal_003"), "180.10");
    EXPECT_EQ(txt(analitica[0], "cal_011"), "1970.15");
    // impressao numbers the lines of a worker, 1 for October and 2 for November. A worker without
    // amounts has 0 instead, as BRUNO does below.
    EXPECT_EQ(analitica[0].value("impressao").toInt(), 1);
    EXPECT_EQ(analitica[1].value("mes").toDate(), QDate(2026, 11, 1));
    EXPECT_EQ(txt(analitica[1], "cal_011"), "1840.00");
    EXPECT_EQ(analitica[1].value("impressao").toInt(), 2);
    EXPECT_EQ(txt(analitica[2], "fun_nom"), "BRUNO");
    EXPECT_EQ(analitica[2].value("impressao").toInt(), 0);
    EXPECT_EQ(txt(analitica[3], "fun_nom"), "CARLA");

    const QList<Row> sintetica = chamar(1, 0, 28);
    ASSERT_EQ(sintetica.size(), 3);
    // Sums of the two months: 4000.00 + 150.25 - 340.10 = 3810.15. The columns without an item are
    // zero and not null, checked at the first and at the last of them.
    EXPECT_EQ(txt(sintetica[0], "cal_001"), "4000.00");
    EXPECT_EQ(txt(sintetica[0], "cal_002"), "150.25");
    EXPECT_EQ(txt(sintetica[0], "cal_003"), "340.10");
    EXPECT_EQ(txt(sintetica[0], "cal_004"), "0.00");
    EXPECT_EQ(txt(sintetica[0], "cal_010"), "0.00");
    EXPECT_EQ(txt(sintetica[0], "cal_011"), "3810.15");
    EXPECT_EQ(sintetica[0].value("impressao").toInt(), 1);

    // Registry salary: 2100.00 in each of the three months for every worker on the payroll.
    const QList<Row> cadastro = chamar(1, 1, 28);
    ASSERT_EQ(cadastro.size(), 3);
    // 2100.00 x 3 = 6300.00, December included although it has no calculation. Overtime and INSS
    // are still the calculated ones, so the total is 6300.00 + 150.25 - 340.10 = 6110.15.
    EXPECT_EQ(txt(cadastro[0], "cal_001"), "6300.00");
    EXPECT_EQ(txt(cadastro[0], "cal_011"), "6110.15");
    // BRUNO now gets 2000.00 x 3 from his registry salary, and having an amount changes his line
    // from kind 0 to kind 1.
    EXPECT_EQ(txt(cadastro[1], "cal_001"), "6000.00");
    EXPECT_EQ(cadastro[1].value("impressao").toInt(), 1);

    const QList<Row> parana = chamar(1, 0, 18);
    ASSERT_EQ(parana.size(), 1);
    EXPECT_EQ(txt(parana[0], "fun_nom"), "CARLA");

    // No item chosen: every worker has one line of kind 1 with the total 0, none of kind 0.
    db.exec("delete from rba where rbaemp=1");
    const QList<Row> semverbas = chamar(0, 0, 28);
    // With no items the calculated months no longer split ANA into two lines, even in the analytic
    // form, so there are as many lines as workers.
    ASSERT_EQ(semverbas.size(), 3);
    for (const Row& r : semverbas) {
        EXPECT_EQ(r.value("impressao").toInt(), 1) << txt(r, "fun_nom").toStdString();
        EXPECT_EQ(txt(r, "cal_011"), "0.00");
    }
}

// Overtime under the minimum does not count; absences typed in days become hours; the chosen items of the
// month and of the month before; percentages of the monthly hours.
TEST_F(WorkerReports, OvertimeAndAbsenceMap) {
    // ANA has no weekly hours set and is measured against 220 a month, the divisor of her
    // percentages below.
    funcionario(1, {{"funnom", "'ANA'"}});
    calculo(1, 1, "2026-12-01", 1, 500, "150.00", "10.5");
    // These 4 hours alone would be under the minimum of 5 used below, yet they are expected in the
    // 14.50: the minimum is compared with the month's overtime together, not with each item.
    calculo(1, 1, "2026-12-01", 1, 505, "200.00", "4");
    calculo(1, 1, "2026-12-01", 1, 5012, "90.00", "0", "2"); // two days at 220/30 hours
    calculo(1, 1, "2026-12-01", 1, 5051, "10.00", "1.5");
    // The chosen item of the month is given as a quantity, and its 22 enters the map as it is,
    // without being multiplied by the hours of a day.
    calculo(1, 1, "2026-12-01", 1, 61, "20.00", "0", "22");
    // In November, for the parameter that looks at the month before. Its hours join December's
    // total.
    calculo(1, 1, "2026-11-01", 1, 67, "30.00", "6");
    calculo(1, 1, "2026-12-01", 3, 500, "99.00", "50"); // not the monthly payroll
    // With 40 weekly hours BRUNO has 200 a month, against the 220 of ANA.
    funcionario(2, {{"funnom", "'BRUNO'"}, {"funsem", "40"}});
    calculo(1, 2, "2026-12-01", 1, 500, "30.00", "3");
    // CARLA belongs to another establishment and DAVI left before the month started, so the map
    // has two names.
    funcionario(3, {{"funnom", "'CARLA'"}, {"funemp", "2"}});
    funcionario(4, {{"funnom", "'DAVI'"}, {"funcon", "99"}, {"resafa", "'2026-11-30'"}});

    // pro is the item taken from the month asked, ant the one taken from the month before, and
    // minimo the hours of overtime from which they count. Zero in the first two means no item.
    auto mapa = [&](int pro, int ant, double minimo) {
        std::map<QString, Row> m;
        for (const Row& row :
             linhas("select * from sp_mapahefaltas (:emp, :mac, :adm, :pro, :ant, :mhe) ",
                    {{"emp", 1}, {"mac", dez}, {"adm", fimdez}, {"pro", pro}, {"ant", ant}, {"mhe", minimo}}))
            m[txt(row, "fun_nom")] = row;
        return m;
    };
    auto r = mapa(61, 67, 5.0);
    ASSERT_EQ(r.size(), 2u);
    const Row& ana = r["ANA"];
    // 10.5 + 4 hours, and 14.50 / 220 = 6.5909%.
    EXPECT_EQ(txt(ana, "qtd_hex"), "14.50");
    EXPECT_EQ(txt(ana, "pct_hex"), "6.5909");
    EXPECT_EQ(txt(ana, "qtd_fta"), "16.17"); // 14.6667 + 1.5
    // The percentage is taken on the rounded hours: 16.17 / 220 = 7.3500, while the unrounded
    // 16.1667 would give 7.3485.
    EXPECT_EQ(txt(ana, "pct_fta"), "7.3500");
    EXPECT_EQ(txt(ana, "qtd_eve"), "22.00");
    EXPECT_EQ(txt(ana, "qtd_ant"), "6.00");
    EXPECT_EQ(txt(ana, "pct_ant"), "2.7273");
    // Total of the four groups, 14.50 + 16.17 + 22.00 + 6.00 = 58.67, which is 26.6682% of 220.
    EXPECT_EQ(txt(ana, "qtd_tot"), "58.67");
    EXPECT_EQ(txt(ana, "pct_tot"), "26.6682");
    // 3 hours of overtime are under the minimum of 5
    EXPECT_EQ(txt(r["BRUNO"], "qtd_hex"), "0.00");
    EXPECT_EQ(txt(r["BRUNO"], "pct_tot"), "0.0000");

    // Items 61 and 67 are still in the calculations but were not chosen, so their columns are
    // zero. With a minimum of 0 the 3 hours of BRUNO now count.
    auto semEventos = mapa(0, 0, 0.0);
    EXPECT_EQ(txt(semEventos["ANA"], "qtd_eve"), "0.00");
    EXPECT_EQ(txt(semEventos["ANA"], "qtd_ant"), "0.00");
    EXPECT_EQ(txt(semEventos["BRUNO"], "qtd_hex"), "3.00");
    EXPECT_EQ(txt(semEventos["BRUNO"], "pct_hex"), "1.5000"); // of 200 monthly hours
}

// Per centre, December balances: previous + admitted + received - dismissed - transferred = current.
TEST_F(WorkerReports, TurnoverPerCentreBalances) {
    movimentoDezembro();
    // moved from RH to TI and dismissed in the same month: he leaves RH, where the month began for him
    funcionario(12,
                {{"funnom", "'LUCAS'"}, {"functa", "'1.002'"}, {"funcon", "99"}, {"resafa", "'2026-12-15'"}});
    // Like DAVI, LUCAS has 1.001 as his centre of November. Being dismissed in the same month, he
    // is counted once, as a dismissal of RH, and not as transferred from it or received in TI.
    db.exec("insert into dme (dmeemp, dmecod, dmemac, functa) values (1, 12, '2026-11-01', '1.001')");
    // Turnover of December indexed by centre name. Establishment 0 means all of them, and the
    // level chooses between the top accounts and those below.
    auto turnover = [&](int emp, int niv) {
        std::map<QString, Row> m;
        for (const Row& row : linhas("select * from sp_planilhaturnover (:emp, :mac, :pcc, :niv) ",
                                     {{"emp", emp}, {"mac", dez}, {"pcc", 1}, {"niv", niv}}))
            m[txt(row, "pcc_nom")] = row;
        return m;
    };
    // The percentages are over the previous balance. For RH: turnover (0 + 2) / 2 / 4 = 25.00,
    // internal movement (0 + 1) / 2 / 4 = 12.50, dismissals 2 / 4 = 50.00. TI starts the month
    // with nobody, so its three are empty rather than zero.
    const struct {
        int emp, niv;
        const char* centro;
        int anterior, admitidos, demitidos, recebidos, transferidos, atual;
        const char *turnover, *movinterna, *taxa; // "" for empty
    } casos[] = {
        {1, 2, "RH", 4, 0, 2, 0, 1, 1, "25.00", "12.50", "50.00"},
        {1, 2, "TI", 0, 2, 1, 1, 0, 2, "", "", ""},
        {1, 2, "LINHA", 1, 0, 0, 1, 1, 1, "0.00", "100.00", "0.00"},
        {0, 2, "LINHA", 2, 0, 0, 1, 1, 2, "0.00", "50.00", "0.00"},
        // the move from RH to TI stays inside ADMINISTRAÇÃO
        {1, 1, "ADMINISTRAÇÃO", 4, 2, 3, 0, 0, 3, "62.50", "0.00", "75.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.centro);
        SCOPED_TRACE(c.emp);
        auto r = turnover(c.emp, c.niv);
        // The centre must be there before its row is read, since [] on the map would add an empty
        // one and its balances would all read as 0.
        ASSERT_EQ(r.count(c.centro), 1u);
        const Row& row = r[c.centro];
        EXPECT_EQ(row.value("saldoanterior").toInt(), c.anterior);
        EXPECT_EQ(row.value("admitidos").toInt(), c.admitidos);
        EXPECT_EQ(row.value("demitidos").toInt(), c.demitidos);
        EXPECT_EQ(row.value("recebidos").toInt(), c.recebidos);
        EXPECT_EQ(row.value("transferidos").toInt(), c.transferidos);
        EXPECT_EQ(row.value("saldoatual").toInt(), c.atual);
        // Checks the expected numbers against each other, so a mistake in the table itself shows
        // up here and not as a fault of the procedure.
        EXPECT_EQ(c.anterior + c.admitidos + c.recebidos - c.demitidos - c.transferidos, c.atual);
        // A null percentage is turned into an empty text on purpose, so the "" in the table stands
        // for no value while "0.00" stands for a real zero.
        EXPECT_EQ(row.value("turnover").isNull() ? QString() : txt(row, "turnover"), c.turnover);
        EXPECT_EQ(row.value("movinterna").isNull() ? QString() : txt(row, "movinterna"), c.movinterna);
        EXPECT_EQ(row.value("taxadeslig").isNull() ? QString() : txt(row, "taxadeslig"), c.taxa);
    }
    // A centre with nobody is left out.
    EXPECT_EQ(turnover(1, 1).count("PRODUÇÃO"), 1u);
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, 9, '1.009', 'VAZIO')");
    // The new centre exists but has no workers, so it gets no line.
    EXPECT_EQ(turnover(1, 2).count("VAZIO"), 0u);
}

// Hours of absence per centre as hours and minutes, and as a share of the monthly hours of its payroll.
TEST_F(WorkerReports, AbsenteeismPerCentre) {
    movimentoDezembro();
    // Hours typed directly: ANA's 8.5 become 8 hours and 30 minutes for RH.
    calculo(1, 1, "2026-12-01", 1, 5012, "80.00", "8.5");
    calculo(1, 3, "2026-12-01", 1, 5012, "60.00", "0", "1"); // one day of 220/30 hours
    // A quarter of an hour in the other absence item. With CARLA's day of 7 h 20 min, TI has 7 h
    // 35 min.
    calculo(1, 4, "2026-12-01", 1, 5051, "2.00", "0.25");
    calculo(1, 8, "2026-11-01", 1, 5012, "60.00", "8"); // previous month
    std::map<QString, Row> r;
    for (const Row& row : linhas("select * from sp_planilhaabsenteismo (:emp, :mac, :pcc, :niv) ",
                                 {{"emp", 1}, {"mac", dez}, {"pcc", 1}, {"niv", 2}}))
        r[txt(row, "pcc_nom")] = row;
    // The balance and the divisor count different people: TI ends the month with 2 workers, but
    // its share is over 3 x 220 hours, as EVA was on the payroll before her dismissal. LINHA has
    // no absence and is listed with zeros.
    const struct {
        const char* centro;
        int atual, horas, minutos;
        const char* absenteismo;
    } casos[] = {
        {"RH", 1, 8, 30, "1.93"}, // 8.5 h of 2 x 220 h (the dismissed one was on the month's payroll)
        {"TI", 2, 7, 35, "1.15"}, // 7.3333 + 0.25 h of 3 x 220 h
        {"LINHA", 1, 0, 0, "0.00"},
    };
    // Three centres have people, and each one must have its line, with or without absences.
    ASSERT_EQ(r.size(), std::size(casos));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.centro);
        EXPECT_EQ(r[c.centro].value("saldoatual").toInt(), c.atual);
        EXPECT_EQ(r[c.centro].value("horas").toInt(), c.horas);
        EXPECT_EQ(r[c.centro].value("minutos").toInt(), c.minutos);
        EXPECT_EQ(txt(r[c.centro], "absenteismo"), c.absenteismo);
    }
}

// Terminations of the month with their amounts from the termination calculation; transfers and other
// months are not terminations of it.
TEST_F(WorkerReports, TerminationsSheetOfTheMonth) {
    movimentoDezembro();
    // BRUNO gets a centre name typed in his own record, which the sheet shows instead of the name
    // of his account. EVA has none and shows TI, the name of hers.
    db.exec("update fun set centro='RECURSOS HUMANOS', funram='2201' where funcod=2");
    // The termination amounts: 9003 is shown as the gross and 9005 as the net. Items 4031 and 4041
    // make up the FGTS, 400.00 + 160.00 = 560.00, and the total cost is the gross plus it, 5000.00
    // + 560.00 = 5560.00.
    calculo(1, 2, "2026-12-01", 4, 9003, "5000.00");
    calculo(1, 2, "2026-12-01", 4, 9005, "4200.50");
    calculo(1, 2, "2026-12-01", 4, 4031, "400.00");
    calculo(1, 2, "2026-12-01", 4, 4041, "160.00");
    calculo(1, 2, "2026-12-01", 4, 9004, "799.50");
    calculo(1, 2, "2026-12-01", 1, 9003, "1000.00"); // the month's payroll, not the termination
    // Dismissed in establishment 2 on the last day of the month, for the call that takes in all
    // the establishments.
    funcionario(11, {{"funnom", "'KATIA'"},
                     {"funemp", "2"},
                     {"funcon", "99"},
                     {"resafa", "'2026-12-31'"},
                     {"rescau", "5"}});
    const QString sql = "select * from sp_planilhadesligamentos (:emp, :mac) ";
    const QList<Row> r = linhas(sql, {{"emp", 1}, {"mac", dez}});
    // BRUNO and EVA. GIL went out by transfer and HELIO left in November, so neither is a
    // termination of December.
    ASSERT_EQ(r.size(), 2);
    const Row& b = r[0];
    EXPECT_EQ(txt(b, "nome"), "BRUNO");
    EXPECT_EQ(txt(b, "matricula"), "000123");
    EXPECT_EQ(txt(b, "ramal"), "2201");
    EXPECT_EQ(txt(b, "filial"), "ALFA MATRIZ");
    EXPECT_EQ(txt(b, "ccustos"), "RECURSOS HUMANOS");
    // Sector and region both show the name of the top account above 1.001.
    EXPECT_EQ(txt(b, "setor"), "ADMINISTRAÇÃO");
    EXPECT_EQ(txt(b, "regiao"), "ADMINISTRAÇÃO");
    EXPECT_EQ(b.value("admissao").toDate(), QDate(2020, 1, 1));
    EXPECT_EQ(b.value("demissao").toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(txt(b, "mesdemissao"), "12/2026");
    EXPECT_EQ(txt(b, "iniciativa"), "EMPREGADOR");
    EXPECT_EQ(txt(b, "brutorescisao"), "5000.00");
    EXPECT_EQ(txt(b, "fgtsarecolher"), "560.00");
    EXPECT_EQ(txt(b, "custototal"), "5560.00");
    EXPECT_EQ(txt(b, "liquidorescisao"), "4200.50");
    EXPECT_EQ(b.value("pagamentorescisao").toDate(), QDate(2026, 12, 18));
    EXPECT_EQ(txt(b, "tiporescisao"), "DISPENSADO (SEM JUSTA CAUSA)");
    // From the 30 days in resapi. The text would be another for a worked notice, which is kept in
    // resapt.
    EXPECT_EQ(txt(b, "observacao"), "AVISO PREVIO INDENIZADO");
    const Row& e = r[1];
    EXPECT_EQ(txt(e, "nome"), "EVA");
    EXPECT_EQ(txt(e, "iniciativa"), "EMPREGADO");
    EXPECT_EQ(txt(e, "ccustos"), "TI");
    // EVA has no termination calculation: she is still listed, with zero amounts, and her payment
    // date stays null.
    EXPECT_EQ(txt(e, "brutorescisao"), "0.00");
    EXPECT_TRUE(e.value("pagamentorescisao").isNull());

    // Establishment 0 takes in both, so KATIA joins the two of establishment 1.
    const QList<Row> todas = linhas(sql, {{"emp", 0}, {"mac", dez}});
    ASSERT_EQ(todas.size(), 3);
    EXPECT_EQ(txt(todas[0], "nome"), "KATIA"); // ALFA FILIAL comes first
    EXPECT_EQ(txt(todas[0], "iniciativa"), "FALECIMENTO");
    // Nobody was dismissed in October, which gives no lines instead of a line with empty values.
    EXPECT_TRUE(linhas(sql, {{"emp", 1}, {"mac", QDate(2026, 10, 1)}}).isEmpty());

    // With the session on an establishment, "all" are those of its employer: another employer's
    // establishment stays out.
    Employer(2).insert(db);
    // The new establishment uses the same cost centre table 1, so it differs from the other two by
    // its employer.
    Establishment(2, 3).name("BETA").costCentres(1).insert(db);
    // LEO is dismissed in December like the others and differs from them only in belonging to
    // establishment 3 and employer 2.
    funcionario(12, {{"funnom", "'LEO'"}, {"funemp", "3"}, {"empreg", "2"}, {"funcon", "99"},
                     {"resafa", "'2026-12-15'"}, {"rescau", "1"}});
    // No establishment is set in the session yet, so the four dismissals of both employers are
    // listed.
    EXPECT_EQ(linhas(sql, {{"emp", 0}, {"mac", dez}}).size(), 4);
    // Set through linhas because the variable belongs to the session of conn, the same one that
    // runs the procedure. In Firebird the USER_SESSION values last as long as the attachment, so
    // the rollback at the end of the call does not remove it.
    linhas("select rdb$set_context ('USER_SESSION', 'EMPRESA', '1') from rdb$database", {});
    const QList<Row> doempregador = linhas(sql, {{"emp", 0}, {"mac", dez}});
    // BRUNO, EVA and KATIA: the session is on establishment 1, but establishment 2 has the same
    // employer and stays in.
    ASSERT_EQ(doempregador.size(), 3);
    for (const Row& l : doempregador)
        EXPECT_NE(txt(l, "nome"), "LEO");
}

} // namespace
