// The procedures behind the payroll summaries, the DARF and GPS guides, the bank credit lists and the
// personnel controls, called with the statements the forms send, on rows whose results were worked out
// by hand.
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <map>

namespace {

// Items are stored under the first day of their month (calmac), so this date is both the month of
// most inserts and the month parameter of most procedures. sp_darf is the exception here: it is
// called with the last day.
const QDate marco(2024, 3, 1);
// The last day of the reference month: the month that sp_darf takes, the upper limit of the worker
// counts (:fme) and the :adm of the credit lists.
const QDate fimMarco(2024, 3, 31);

using Row = std::map<QString, QVariant>;

// An amount with at least two decimals ("12.5" becomes "12.50"). The driver hands scaled numbers over
// through a double, so the text is read back to the four decimals the database keeps.
QString cents(const QVariant& v) {
    // A null stays apart from zero: a column that comes back null gives "null" and fails against
    // an expected "0.00", so the tests also prove that the procedures fill their totals.
    if (v.isNull()) return "null";
    // Four fixed decimals remove the noise of the double and guarantee a decimal point, which the
    // loop below needs to count from.
    QString s = QString::number(v.toString().toDouble(), 'f', 4);
    // The subtraction counts the digits after the point. "1230.0000" loses two zeros and stops at
    // "1230.00", while "0.1250" stops at "0.125", so a third or fourth decimal that matters stays
    // visible and fails the comparison.
    while (s.size() - s.indexOf('.') - 1 > 2 && s.endsWith('0'))
        s.chop(1);
    return s;
}

} // namespace

namespace {

// Base of the fixtures below. Rows are inserted through db, and the procedures are called through
// c, a connection of its own to the same temporary database. The derived fixtures add their rows
// in SetUp after calling this one, and the helpers turn each result into plain text so that a
// whole result set can be compared at once.
class PayrollSummary : public ::testing::Test {
protected:
    void SetUp() override {
        // The registration 11222333 is the root shared by the establishments of this employer. The
        // establishment's CNPJ is that root plus branch 0001 plus check digits 81, and empcg1,
        // empcg2 and empcg3 repeat the three parts; the DARF tests use the root to join head
        // office and branches.
        Employer(1).name("ACME").registration("11222333").costCentres(1).insert(db);
        Establishment(1, 1)
            .name("ACME MATRIZ")
            .kind(0)
            .cnpj("11222333000181")
            .set("empcg1", "11222333")
            .set("empcg2", "0001")
            .set("empcg3", "81")
            .costCentres(1)
            .insert(db);
        // The connection takes its settings from the temporary database, so it can be opened only
        // once db exists. A derived SetUp that runs statements through c must call this SetUp
        // first.
        c.open(db.settings());
    }

    // The keys of params are the parameter names without the colon, which run adds when it binds.
    // The returned rows are keyed by lower-case column name.
    QList<Row> rows(const QString& sql, const QVariantMap& params = {}) { return run(sql, params, true); }

    // A statement that returns nothing (an execute procedure without outputs or a write), committed.
    void exec(const QString& sql, const QVariantMap& params = {}) { run(sql, params, false); }

    // Common path of rows and exec: open the transaction, prepare, bind, execute, read if asked,
    // commit. The checks are EXPECT and not ASSERT because GoogleTest's fatal assertions need a
    // function returning void; after a failed statement the caller therefore receives an empty
    // list and must check its size before indexing.
    QList<Row> run(const QString& sql, const QVariantMap& params, bool select) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        // Qt applies the precision policy at the next prepare or exec, so it has to be set before
        // the prepare below.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        QList<Row> out;
        // With select false the condition stops before next(), so a statement without a result set
        // is not fetched from and the list stays empty.
        while (select && q.next()) {
            Row r;
            // Firebird reports unquoted names in upper case, and the map is case-sensitive, so
            // names are lowered here. The tests read with at(), which throws on a missing name, so
            // a column dropped from a procedure breaks the test instead of reading as an empty
            // value.
            for (int i = 0; i < q.record().count(); ++i)
                r[q.record().fieldName(i).toLower()] = q.value(i);
            out << r;
        }
        // Reads are committed too, because a selectable procedure may write:
        // sp_funcionarioscredito stores the credit marks while it lists the workers. A rollback
        // here would lose those marks before the next call.
        c.commit();
        return out;
    }

    // A calculated item with the worker attributes the reports filter on.
    void item(int emp, int cod, QDate mac, int esp, int pro, const char* val, const char* ccc = "1.001",
              int tfu = 0, int rpp = 0) {
        // The worker's kind (funtfu) and regime (funrpp) are written on the item itself, so a test
        // can filter on them without a row in fun. The value is text placed unquoted in the SQL:
        // "1500.10" reaches the database as that exact decimal, and the argument must be a valid
        // numeric literal.
        db.exec(
            QString(
                "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funtfu, funrpp) "
                "values (%1, %2, '%3', %4, %5, %6, '%7', %8, %9)")
                .arg(emp)
                .arg(cod)
                .arg(mac.toString(Qt::ISODate))
                .arg(esp)
                .arg(pro)
                .arg(val)
                .arg(ccc)
                .arg(tfu)
                .arg(rpp));
    }

    // Account 1 is the parent of 1.001 and 1.002. Mind the two keys: items carry the account
    // ('1.001'), whereas invoices, compensations and the centre parameter of sp_darf carry the
    // code, which is 2 for production and 3 for the office.
    void centres() {
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, 1, '1', 'GERAL')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, 2, '1.001', 'PRODUCAO')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, 3, '1.002', 'ESCRITORIO')");
    }

    // Declared before c on purpose of lifetime: members are destroyed in reverse order, so the
    // connection object goes away before the database it is connected to.
    TempDatabase db;
    Connection c{"summary"};
};

// ---------------------------------------------------------------------------------------------------
// Every statement the forms send runs and returns the columns they read.

struct Statement {
    // The text goes to prepare as it stands, with the clauses that follow the call, so an "order
    // by" on a column that the procedure no longer returns fails as well.
    QString sql;
    QVariantMap params;
    // Names that must exist in the result. The list is empty for an "execute procedure" statement,
    // which is then checked only for preparing and running.
    QStringList columns;
};

// Checks the interface and not the values: parameter count, parameter types and column names. No
// worker or item is inserted, and none is needed, since the record of an executed select describes
// its columns even when it returns no row.
TEST_F(PayrollSummary, EveryStatementOfTheFormsRunsAndReturnsTheColumnsRead) {
    const QList<Statement> statements = {
        {"select * from sp_resumodoinss (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, :pcc_emp, "
         ":pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, :nivel, :ultimo, "
         ":emp_dom) ",
         {{"emp_cod", 1},
          {"meseano", marco},
          {"cal_esp", 0},
          {"pcc_cta", "1.001"},
          {"regime", 0},
          {"pcc_emp", 1},
          {"pct_pat", 3.0},
          {"pct_pte", 5.8},
          {"emp_sim", 0},
          {"emp_pfp", 20.0},
          {"emp_prp", 0.0},
          {"emp_pea", 20.0},
          {"tomtip", 0},
          {"geral", "N"},
          {"nivel", 1},
          {"ultimo", 2},
          {"emp_dom", 0}},
         {"binsssal",
          "baseterceiros",
          "insssalemp",
          "insssaltc",
          "insssalrat",
          "binssfer",
          "inssferemp",
          "inssfertc",
          "inssferrat",
          "binss13",
          "inss13emp",
          "inss13tc",
          "inss13rat",
          "empresa",
          "segurados",
          "terceiros",
          "descontos",
          "retencoes",
          "reembolso",
          "reembolsofamilia",
          "totalinss",
          "abatersegurados",
          "abaterempresa",
          "abaterdescontos",
          "compensacao",
          "retencao",
          "tfamilia",
          "tmaternidade",
          "inssanterior",
          "tercanterior",
          "binsssal_s",
          "binssfer_s",
          "binss13_s",
          "binssout_s",
          "binssout",
          "compensacoes",
          "compensacaoanterior",
          "cooperativa"}},
        {"select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, :cgm, "
         ":pct, "
         ":pis) order by imposto",
         {{"cod", 1},
          {"mes", fimMarco},
          {"cen", 1},
          {"niv", 1},
          {"reg", 0},
          {"pcc", 0},
          {"cg1", "11222333"},
          {"unf", 0},
          {"opc", 0},
          {"nom", "ACME"},
          {"fon", "FONE: (41) 3333"},
          {"cgm", "11.222.333/0001-81"},
          {"pct", 0.65},
          {"pis", 0}},
         {"empresa", "fone", "periodoinicial", "cnpj", "codreceita", "vencimento", "valorprincipal",
          "valormulta", "valorjuros", "valortotal", "observacao1", "observacao2", "centro", "imposto"}},
        {"select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, :cgm, "
         ":pct, "
         ":pis) order by imposto, fun_nom ",
         {{"cod", 1},
          {"mes", fimMarco},
          {"cen", 1},
          {"niv", 2},
          {"reg", 0},
          {"pcc", 2},
          {"cg1", "11222333"},
          {"unf", 1},
          {"opc", 1},
          {"nom", "ACME"},
          {"fon", ""},
          {"cgm", ""},
          {"pct", 0},
          {"pis", 0}},
         {"fun_nom", "virf", "tipo", "imposto"}},
        {"select * from sp_qtdefuncionarios (:emp, :mac, :cta, :tfu, :fme, :man) ",
         {{"emp", 1}, {"mac", marco}, {"cta", ""}, {"tfu", 0}, {"fme", fimMarco}, {"man", QDate(2024, 2, 1)}},
         {"movimento"}},
        {"select * from sp_resumocc (:emp, :mac, :esp, :cta) ",
         {{"emp", 1}, {"mac", marco}, {"esp", 1}, {"cta", ""}},
         {"rfp_ccc", "rfp_ncc", "rfp_cre", "rfp_deb", "rfp_liq"}},
        {"select * from sp_bancoscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, :slc, :cta) ",
         {{"emp", 1},
          {"mac", marco},
          {"adm", fimMarco},
          {"ini", QDate(1899, 12, 30)},
          {"fin", QDate(1899, 12, 30)},
          {"tfu", 9},
          {"esp", 1},
          {"bco", 1},
          {"slc", 9},
          {"cta", "1%"}},
         {"ban_num", "ban_nom", "age_num", "age_nom"}},
        {"select * from sp_funcionarioscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, :slc, :nba, "
         ":age, "
         ":cta, :son) ",
         {{"emp", 1},
          {"mac", marco},
          {"adm", fimMarco},
          {"ini", marco},
          {"fin", fimMarco},
          {"tfu", 9},
          {"esp", 4},
          {"bco", 0},
          {"slc", 9},
          {"nba", "1"},
          {"age", ""},
          {"cta", "1%"},
          {"son", 2}},
         {"dme_cod", "fun_mat", "fun_nom", "fun_cpf", "fun_cco", "fun_cag", "cal_val", "fun_crb"}},
        {"select * from sp_reciboduplo (:emp, :cod, :mac, :esp, :opc)",
         {{"emp", 1}, {"cod", 1}, {"mac", marco}, {"esp", 1}, {"opc", 0}},
         {"calpro", "calnom", "calref", "calval", "calncc"}},
        {"select * from sp_relbancos (:emp) ",
         {{"emp", 1}},
         {"ban_nom", "age_num", "age_nom", "age_cid", "age_est", "ban_cmp", "ban_ide", "ban_c_c"}},
        {"execute procedure sp_caged (:emp, :mac)", {{"emp", 1}, {"mac", marco}}, {}},
        {"select * from sp_seguro (:emp, :mac, :ini, :fin)",
         {{"emp", 1}, {"mac", marco}, {"ini", marco}, {"fin", fimMarco}},
         {"fun_emp", "fun_cod", "fun_nom", "fun_son"}},
        {"select * from sp_transferencias (:emp, :fun, :ftr, :adm) order by fun_dtr ",
         {{"emp", 1}, {"fun", 1}, {"ftr", 0}, {"adm", QDate(2020, 1, 1)}},
         {"fun_etr", "fun_nco", "fun_dtr"}},
        {"execute procedure sp_vencimentoexames (:emp, :mac, :cod, :car, :opc) ",
         {{"emp", 1}, {"mac", marco}, {"cod", 1}, {"car", 0}, {"opc", 1}},
         {}},
    };
    // The whole list runs in one transaction that ends in the rollback below, so this loop
    // prepares its own queries instead of calling run, which commits after each statement.
    c.ensureTransaction();
    for (const Statement& s : statements) {
        SCOPED_TRACE(s.sql.toStdString());
        QSqlQuery q(c.database());
        // A fatal check is possible here because a test body returns void. It stops at the first
        // statement that fails, and the trace above names it.
        ASSERT_TRUE(q.prepare(s.sql)) << q.lastError().text().toStdString();
        for (auto it = s.params.begin(); it != s.params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // indexOf ignores the case of field names and gives -1 for an unknown one, so the
        // lower-case names match what Firebird returns.
        for (const QString& column : s.columns)
            EXPECT_GE(q.record().indexOf(column), 0) << "column " << column.toStdString();
    }
    // Discards what sp_caged, sp_vencimentoexames and the credit list may have written.
    c.rollback();
}

// ---------------------------------------------------------------------------------------------------
// INSS summary of a month.

class InssSummary : public PayrollSummary {
protected:
    // The items are chosen so that each filter of the summary has something to leave out. The
    // amounts of the excluded rows (1500, 4000, 9999, 7777, 8888) are all different, so a wrong
    // total points to the row that slipped in.
    void SetUp() override {
        PayrollSummary::SetUp();
        centres();
        // Employee of production: salary base 3000 of which 1000 vacation, INSS 250, family allowance 60.
        item(1, 1, marco, 1, 9011, "3000.00", "1.001");
        // Item 9 is the vacation part of the 3000 above, not an addition to it: the summary is
        // expected to take 1000 out of the salary base and show it as vacation base, leaving 2000
        // of salary for this worker.
        item(1, 1, marco, 1, 9, "1000.00", "1.001");
        item(1, 1, marco, 1, 5001, "250.00", "1.001");
        item(1, 1, marco, 1, 99, "60.00", "1.001");
        // Employee of the office on maternity pay: base 2000, INSS 160, maternity pay 2000.
        item(1, 2, marco, 1, 9011, "2000.00", "1.002");
        item(1, 2, marco, 1, 5001, "160.00", "1.002");
        // Maternity pay is deducted from what the employer owes. At 2000 it exceeds the office's
        // own contributions, which forces the reimbursement case in the tests.
        item(1, 2, marco, 1, 6, "2000.00", "1.002");
        // Director of production: base 5000, INSS 550.
        item(1, 3, marco, 1, 9011, "5000.00", "1.001", 1);
        item(1, 3, marco, 1, 5001, "550.00", "1.001", 1);
        // Not in the general summary: a domestic worker, a worker of the own regime, another kind,
        // another month, another establishment.
        item(1, 4, marco, 1, 9011, "1500.00", "1.001", 2);
        item(1, 4, marco, 1, 5001, "120.00", "1.001", 2);
        item(1, 5, marco, 1, 9011, "4000.00", "1.001", 0, 1);
        item(1, 5, marco, 1, 5042, "440.00", "1.001", 0, 1);
        // The same worker with kind 2, the fortnightly advance. It must stay out of the monthly
        // summary and is the only base found when the advance itself is asked for.
        item(1, 1, marco, 2, 9011, "9999.00", "1.001");
        item(1, 1, QDate(2024, 2, 1), 1, 9011, "7777.00", "1.001");
        item(2, 1, marco, 1, 9011, "8888.00", "1.001");
        // A vacation calculation and a complementary termination of the month.
        item(1, 1, marco, 3, 9011, "1500.00", "1.001");
        item(1, 1, marco, 3, 5001, "120.00", "1.001");
        // Kind 7 adds 100.00 of base and 7.50 of INSS to the office. These count only in the case
        // that asks for the month together with the complementary terminations: 2000 + 100 = 2100
        // and 160 + 7.50 = 167.50.
        item(1, 2, marco, 7, 9011, "100.00", "1.002");
        item(1, 2, marco, 7, 5001, "7.50", "1.002");
        // Retention of 110 on an invoice to production; compensation and earlier months there too.
        db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftvre) "
                "values (1, '2024-03-01', 2, '10', 1000, 110)");
        db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco, cnfvia, cnfvta) "
                "values (1, '2024-03-01', '11222333000181', 2, 0, 50, 30, 10)");
    }

    // Calls the summary for March of establishment 1 with fixed rates: 3% RAT, 5.8% third parties,
    // 20% employer share and 11% for the own regime. With domesticos 1 the employer share sent is
    // 12%, so that 1500 of domestic base gives 180. The arguments are the parameters that vary
    // from case to case.
    Row resumo(int calEsp, const QString& cta, int regime, int simples, const QString& geral,
               int domesticos = 0) {
        const auto r =
            rows("select * from sp_resumodoinss (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, "
                 ":pcc_emp, :pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, "
                 ":nivel, :ultimo, :emp_dom) ",
                 {{"emp_cod", 1},
                  {"meseano", marco},
                  {"cal_esp", calEsp},
                  {"pcc_cta", cta},
                  {"regime", regime},
                  {"pcc_emp", 1},
                  {"pct_pat", 3.0},
                  {"pct_pte", 5.8},
                  {"emp_sim", simples},
                  {"emp_pfp", domesticos == 1 ? 12.0 : 20.0},
                  {"emp_prp", 11.0},
                  {"emp_pea", 20.0},
                  {"tomtip", 0},
                  {"geral", geral},
                  {"nivel", 1},
                  {"ultimo", 2},
                  {"emp_dom", domesticos}});
        // The summary is one row per call. If it returned none, value(0) would give an empty map
        // and the first at() of the caller would throw.
        EXPECT_EQ(r.size(), 1);
        return r.value(0);
    }
};

TEST_F(InssSummary, ContributionsDeductionsAndNettingByCase) {
    // Expected values as "column value" pairs.
    const struct {
        const char* caso;
        // Not the kind stored in calesp: as the cases show, 0 reads the items of kind 1, 1 those
        // of kind 2 and 2 those of kind 3, while 7 reads kind 7 together with kind 1.
        int calEsp;
        const char* cta;
        int regime;
        int simples;
        const char* geral;
        // Only the columns named here are compared, so a case lists what it is about. The order of
        // the pairs does not matter.
        const char* esperado;
        // Last in the struct and with a default, so the cases that do not deal with domestic
        // workers can leave it out.
        int domesticos = 0;
    } casos[] = {
        {"whole establishment, monthly payroll", 0, "1", 0, 0, "S",
         // the director's 5000 is in the salary base; the employer pays 20% of it, no RAT nor third parties
         "binsssal 9000.00 binssfer 1000.00 binss13 0.00 binssout 5000.00 baseterceiros 5000.00 "
         "insssalemp 1800.00 inssferemp 200.00 insssalrat 120.00 inssferrat 30.00 insssaltc 232.00 "
         "inssfertc 58.00 empresa 2150.00 terceiros 290.00 segurados 960.00 tfamilia 60.00 tmaternidade "
         "2000.00 "
         "descontos 2060.00 retencao 110.00 retencoes 110.00 "
         // 960 + 2150 + 290 - 2060 - 110; earlier months and compensations are not netted here
         "totalinss 1230.00 reembolso 0.00 reembolsofamilia 0.00 compensacao 50.00 inssanterior 30.00 "
         "tercanterior 10.00"},
        {"office only: maternity pay larger than what the office owes, third parties untouched", 0, "1.002",
         0, 0, "N",
         "binsssal 2000.00 empresa 460.00 terceiros 116.00 segurados 160.00 descontos 2000.00 retencao 0.00 "
         "totalinss 116.00 reembolsofamilia 1380.00 reembolso 0.00 compensacao 0.00"},
        {"simplified regime: no employer share, bases in the simplified set, the retention left over", 0, "1",
         0, 1, "S",
         "binsssal_s 9000.00 binssfer_s 1000.00 binssout_s 5000.00 empresa 0.00 terceiros 0.00 segurados "
         "960.00 "
         "totalinss 0.00 reembolsofamilia 1100.00 reembolso 110.00"},
        {"own regime: its workers only, its employer rate, no RAT nor third parties", 0, "1", 1, 0, "S",
         "binsssal 4000.00 insssalemp 440.00 insssalrat 0.00 terceiros 0.00 segurados 440.00 totalinss "
         "770.00"},
        {"vacation calculation: the whole base is vacation", 2, "1", 0, 0, "S",
         "binsssal 0.00 binssfer 1500.00 inssferemp 300.00 inssferrat 45.00 inssfertc 87.00 segurados 120.00 "
         "totalinss 442.00"},
        {"monthly payroll with the complementary terminations", 7, "1.002", 0, 0, "N",
         "binsssal 2100.00 segurados 167.50 empresa 483.00 terceiros 121.80 totalinss 121.80 "
         "reembolsofamilia 1349.50"},
        {"fortnightly advance has no contribution of the month", 1, "1", 0, 0, "S",
         "binsssal 9999.00 segurados 0.00"},
        {"domestic workers alone, at the domestic employer's 12%", 0, "1", 0, 0, "S",
         "binsssal 1500.00 binssout 0.00 insssalemp 180.00 segurados 120.00", 1},
    };
    // The netting behind the expected totals runs in steps. Office: 160 insured + 460 employer -
    // 2000 maternity pay = -1380, so 1380 becomes reembolsofamilia and the 116 of third parties is
    // still due. Simplified regime: 960 - 2060 = -1100 goes to reembolsofamilia, and the 110
    // retained finds nothing to offset and goes to reembolso. Own regime: 440 + 440 - 110 = 770.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const Row r = resumo(caso.calEsp, caso.cta, caso.regime, caso.simples, caso.geral, caso.domesticos);
        // Empty parts are skipped because the literals above are joined over several lines and may
        // leave a trailing or double space, which would otherwise shift names against values.
        const QStringList pares = QString(caso.esperado).split(' ', Qt::SkipEmptyParts);
        // Steps over name and value together. The bound i + 1 keeps a name without a value from
        // reading past the end of the list.
        for (qsizetype i = 0; i + 1 < pares.size(); i += 2)
            EXPECT_EQ(cents(r.at(pares[i])), pares[i + 1]) << pares[i].toStdString();
    }
}

// The compared columns are plain sums. totalinss is left out because it is netted centre by
// centre: production gives 800 + 1690 + 174 - 60 - 110 = 2494 and the office 116, together 2610,
// while the whole establishment owes 1230, the difference being the office's 1380 that offsets
// nothing within its own centre.
TEST_F(InssSummary, CentresOfTheLastLevelAddUpToTheWholeEstablishment) {
    // Each use is a scalar subquery, with %1 for the column and %2 for the account. Adding the two
    // centres inside the database compares the exact decimals, without a sum of doubles in the
    // test.
    const QString chamada =
        "(select %1 from sp_resumodoinss (1, '2024-03-01', 0, '%2', 0, 1, 3, 5.8, 0, 20, 0, 20, "
        "0, 'N', 1, 2, 0))";
    for (const char* coluna : {"binsssal", "binssfer", "binssout", "empresa", "terceiros", "segurados",
                               "descontos", "retencao", "compensacao"}) {
        const auto r = rows(
            QString("select %1 + %2 as partes, %3 as todos from rdb$database")
                .arg(chamada.arg(coluna, "1.001"), chamada.arg(coluna, "1.002"), chamada.arg(coluna, "1")));
        // Checked before r[0] is read, as a failed statement gives an empty list.
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(cents(r[0].at("partes")), cents(r[0].at("todos"))) << coluna;
    }
    // The invoice and the compensation were inserted with centre code 2, which is account 1.001,
    // so production alone must show their full amounts.
    const Row producao = resumo(0, "1.001", 0, 0, "N");
    EXPECT_EQ(cents(producao.at("retencao")), "110.00");
    EXPECT_EQ(cents(producao.at("compensacao")), "50.00");
}

// The monthly payroll's INSS holds the vacation enjoyed in the month, which stays on its own calculation
// (kind 3): ANA's 15 days of April 2024, 800.00 and their third 266.67 (both INSS items), withheld
// 80.00 on the vacation receipt; her month 800.00 with 65.23 withheld. The summary shows the vacation's
// 1,066.67 apart, its 20 % 213.33 (3 % RAT 32.00, 5.8 % third parties 61.87), and 145.23 for the insured.
TEST_F(InssSummary, TheMonthlyPayrollHoldsTheVacationEnjoyedInTheMonth) {
    const QDate abril(2024, 4, 1);
    // proiap 1 marks items 9 and 37 as subject to INSS. The vacation rows below have no 9011 base
    // of their own, so the summary has to build it from the marked items: 800.00 + 266.67 =
    // 1066.67.
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (1, 9, 'FERIAS', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (1, 37, '1/3 DE FERIAS', 1)");
    item(1, 6, abril, 1, 9011, "800.00", "1.001");
    item(1, 6, abril, 1, 5001, "65.23", "1.001");
    // The net amounts agree with the other rows: 800.00 - 65.23 = 734.77 here, and 1066.67 - 80.00
    // = 986.67 on the vacation receipt.
    item(1, 6, abril, 1, 9005, "734.77", "1.001");
    item(1, 6, abril, 3, 9, "800.00", "1.001");
    item(1, 6, abril, 3, 37, "266.67", "1.001");
    item(1, 6, abril, 3, 5001, "80.00", "1.001");
    item(1, 6, abril, 3, 9005, "986.67", "1.001");
    // Hides the fixture's resumo inside this test, because that one is tied to March; the rates
    // written into the call are the same 3%, 5.8% and 20%.
    const auto resumo = [&](int calesp) {
        const auto r = rows(QString("select * from sp_resumodoinss (1, '2024-04-01', %1, '1', 0, 1, 3, 5.8, 0, 20, 0, "
                                    "20, 0, 'S', 1, 2, 0)")
                                .arg(calesp));
        EXPECT_EQ(r.size(), 1);
        return r.value(0);
    };
    const Row mensal = resumo(0);
    EXPECT_EQ(cents(mensal.at("binsssal")), "800.00");
    EXPECT_EQ(cents(mensal.at("binssfer")), "1066.67");
    EXPECT_EQ(cents(mensal.at("inssferemp")), "213.33");
    EXPECT_EQ(cents(mensal.at("inssferrat")), "32.00");
    EXPECT_EQ(cents(mensal.at("inssfertc")), "61.87");
    // 65.23 withheld in the month plus 80.00 withheld on the vacation receipt. Reading kind 1
    // alone would give 65.23.
    EXPECT_EQ(cents(mensal.at("segurados")), "145.23");
    // The fortnightly advance has no vacation of its own.
    EXPECT_EQ(cents(resumo(1).at("binssfer")), "0.00");
}

// The forms read the first row without asking whether there is one, so an empty month must still
// give a row, and its amounts must be zero rather than null.
TEST_F(InssSummary, AMonthWithoutItemsGivesOneRowOfZeros) {
    const auto r =
        rows("select * from sp_resumodoinss (1, '2023-01-01', 0, '1', 0, 1, 3, 5.8, 0, 20, 0, 20, 0, "
             "'N', 1, 2, 0)");
    ASSERT_EQ(r.size(), 1);
    for (const char* coluna : {"empresa", "segurados", "terceiros", "descontos", "totalinss", "reembolso"})
        EXPECT_EQ(cents(r[0].at(coluna)), "0.00") << coluna;
}

// ---------------------------------------------------------------------------------------------------
// DARF.

class Darf : public PayrollSummary {
protected:
    // The rows feed one guide per kind of tax. Two establishments share the root 11222333 and a
    // third has another root; its 999.00 must not appear in a result. Worker kind 4 (BRUNO) goes
    // to the guide of code 0588.
    void SetUp() override {
        PayrollSummary::SetUp();
        centres();
        Establishment(1, 2)
            .name("ACME FILIAL")
            .cnpj("11222333000262")
            .set("empcg1", "11222333")
            .set("empcg2", "0002")
            .insert(db);
        Establishment(1, 3)
            .name("OUTRA")
            .cnpj("99888777000100")
            .set("empcg1", "99888777")
            .set("empcg2", "0001")
            .insert(db);
        Worker(1, 1).employer(1).name("ANA").kind(0).insert(db);
        Worker(1, 2).employer(1).name("BRUNO").kind(4).insert(db);
        Worker(2, 1).employer(1).name("CARLA").kind(0).insert(db);
        // 5002 and 5003 of the monthly payroll add up to 120.00 for ANA. With CARLA's 50.00 from
        // the branch the joined guide is 170.00.
        item(1, 1, marco, 1, 5002, "100.00", "1.001");
        item(1, 1, marco, 1, 5003, "20.00", "1.001");
        item(1, 2, marco, 1, 5002, "30.00", "1.002", 4);
        item(1, 1, marco, 2, 5021, "5.00", "1.001");
        item(1, 1, marco, 3, 5003, "40.00", "1.001");
        item(1, 1, marco, 4, 5002, "15.00", "1.001");
        item(1, 1, marco, 6, 5022, "25.00", "1.001");
        // Withheld in February: outside March under the normal regime, and the amount expected
        // when the cash regime is asked for.
        item(1, 1, QDate(2024, 2, 1), 1, 5002, "70.00", "1.001");
        item(2, 1, marco, 1, 5002, "50.00", "1.002");
        item(3, 1, marco, 1, 5002, "999.00", "1.001");
        // Base of the PIS on the payroll: 10000 here and 2000 in the branch, so 12000 joined and
        // 10000 for the head office alone. The 3000 under 9012 is the 13th salary's base and has a
        // guide apart.
        item(1, 1, marco, 1, 9011, "10000.00", "1.001");
        item(2, 1, marco, 1, 9011, "2000.00", "1.002");
        item(1, 1, marco, 6, 9012, "3000.00", "1.001");
    }

    // niv 1 gives guides without a centre and 2 splits them by centre; reg 1 is the cash regime;
    // pcc is a centre code, 0 for no restriction; unf 0 joins the establishments of the same root
    // and 1 keeps to the one asked; opc 0 returns guides and 1 worker lines. pct is the PIS rate
    // and pis the amount pending. ordem follows the call, so it may also hold a where clause.
    QList<Row> darf(int niv, int reg, int pcc, int unf, int opc, double pct, double pis,
                    const QString& ordem) {
        return rows(
            "select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, :cgm, "
            ":pct, :pis) " +
                ordem,
            {{"cod", 1},
             {"mes", fimMarco},
             {"cen", 1},
             {"niv", niv},
             {"reg", reg},
             {"pcc", pcc},
             {"cg1", "11222333"},
             {"unf", unf},
             {"opc", opc},
             {"nom", "ACME MATRIZ"},
             {"fon", "FONE: (41) 3333-4444"},
             {"cgm", "11.222.333/0001-81"},
             {"pct", pct},
             {"pis", pis}});
    }

    // One line per guide: kind of tax, revenue code, amount, due date, centre. The code comes back
    // as a number, so 561 is padded to "0561". At level 1 the centre is empty, which is why the
    // expected strings end in a space.
    static QStringList guias(const QList<Row>& r) {
        QStringList out;
        for (const Row& g : r)
            out << QString("%1 %2 %3 %4 %5")
                       .arg(g.at("imposto").toInt())
                       .arg(g.at("codreceita").toInt(), 4, 10, QChar('0'))
                       .arg(cents(g.at("valorprincipal")))
                       .arg(g.at("vencimento").toDate().toString("dd/MM/yyyy"))
                       .arg(g.at("centro").toString());
        return out;
    }
};

// 20 April 2024 is a Saturday: the income tax of 03/2024 is due on Friday 19 April.
TEST_F(Darf, HeadOfficeAndBranchesMakeOneGuidePerKindOfTax) {
    const auto r = darf(1, 0, 0, 0, 0, 1.0, 12.34, "order by imposto");
    EXPECT_EQ(guias(r),
              QStringList({"1 0561 170.00 19/04/2024 ", "2 0588 30.00 19/04/2024 ", "3 0561 5.00 19/04/2024 ",
                           "4 0561 40.00 19/04/2024 ", "5 0561 15.00 19/04/2024 ", "6 0561 25.00 19/04/2024 ",
                           // 1% of the 13th base 3000; 1% of 12000 plus the pending 12.34
                           "7 8301 30.00 25/04/2024 ", "8 8301 132.34 25/04/2024 "}));
    // Fatal, because the rows are indexed below. Ordered by imposto, rows 6 and 7 are the two PIS
    // guides.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r[0].at("empresa").toString(), "ACME MATRIZ");
    EXPECT_EQ(r[0].at("cnpj").toString(), "11.222.333/0001-81");
    // The period shown on the guide is the date passed as :mes, the last day of the month.
    EXPECT_EQ(r[0].at("periodoinicial").toDate(), fimMarco);
    EXPECT_EQ(cents(r[0].at("valortotal")), "170.00");
    EXPECT_EQ(cents(r[0].at("valormulta")), "0.00");
    EXPECT_EQ(r[6].at("observacao1").toString(), "PIS SOBRE 13 SALARIO");
    EXPECT_EQ(r[7].at("observacao1").toString(), "PIS SOBRE FOLHA");
}

// Income tax of 03/2024 is due on 20 April, a Saturday, so on Friday 19 April; the PIS on the 25th, a
// Thursday. Both guides are of the DCTFWeb's time (income tax from 05/2023, PIS from 01/2024), so
// they are conference copies.
TEST_F(Darf, DueDatesMoveBackToTheBusinessDayBeforeAndTheDctfwebGuidesAreMarked) {
    // Each case leaves a single item in the database, so the month and the item alone decide which
    // guide comes out and when it is due.
    struct Caso {
        QDate mes;       // the guide month
        int pro;         // item withheld, or 9011 for the PIS base
        QString esperado; // imposto, code, due date, observacao2
    };
    // Has a non-ASCII letter: QString reads the literal as UTF-8, so the file must stay in that
    // encoding for the comparison to hold.
    const QString marca = "CONFERÊNCIA - RECOLHER PELA DCTFWEB";
    const QList<Caso> casos = {
        // 20/09/2026 is a Sunday: Friday 18/09/2026.
        {QDate(2026, 8, 1), 5002, "1 0561 18/09/2026 " + marca},
        // 20/11/2025 is a Thursday, the national Black Consciousness holiday: Wednesday 19/11/2025.
        {QDate(2025, 10, 1), 5002, "1 0561 19/11/2025 " + marca},
        // 20/05/2023 is a Saturday: Friday 19/05/2023; 04/2023 is before the DCTFWeb took the income tax.
        {QDate(2023, 4, 1), 5002, "1 0561 19/05/2023 "},
        // 05/2023: the first income-tax month of the DCTFWeb; 20/06/2023 is a Tuesday.
        {QDate(2023, 5, 1), 5002, "1 0561 20/06/2023 " + marca},
        // PIS of 03/2026 (1 % of 10.000,00): 25/04/2026 is a Saturday, so Friday 24/04/2026.
        {QDate(2026, 3, 1), 9011, "8 8301 24/04/2026 " + marca},
        // PIS of 12/2023, before the DCTFWeb took it: 25/01/2024 is a Thursday.
        {QDate(2023, 12, 1), 9011, "8 8301 25/01/2024 "},
    };
    for (const Caso& k : casos) {
        // Clears the fixture's items and those of the case before, otherwise more than one guide
        // could come back. It goes through exec, which commits.
        exec("delete from cal");
        item(1, 1, k.mes, 1, k.pro, k.pro == 9011 ? "10000.00" : "100.00", "1.001");
        // Written out in full because darf sends March as the month. The last day is found from
        // the first: 01/08/2026 plus a month minus a day is 31/08/2026.
        const auto r = rows("select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, "
                            ":fon, :cgm, :pct, :pis) order by imposto",
                            {{"cod", 1},
                             {"mes", k.mes.addMonths(1).addDays(-1)},
                             {"cen", 1},
                             {"niv", 1},
                             {"reg", 0},
                             {"pcc", 0},
                             {"cg1", "11222333"},
                             {"unf", 1},
                             {"opc", 0},
                             {"nom", "ACME"},
                             {"fon", "FONE: (41) 3333"},
                             {"cgm", "11.222.333/0001-81"},
                             {"pct", 1.0},
                             {"pis", 0}});
        // Also shows that the two sources do not mix: an item withheld alone makes no PIS guide,
        // although the rate sent is 1%, and a PIS base alone makes no income-tax guide.
        ASSERT_EQ(r.size(), 1) << k.mes.toString("MM/yyyy").toStdString();
        // For the months before the DCTFWeb, observacao2 is empty and the line ends in a space, as
        // in the expected text of those cases.
        EXPECT_EQ(QString("%1 %2 %3 %4")
                      .arg(r[0].at("imposto").toInt())
                      .arg(r[0].at("codreceita").toInt(), 4, 10, QChar('0'))
                      .arg(r[0].at("vencimento").toDate().toString("dd/MM/yyyy"), r[0].at("observacao2").toString()),
                  k.esperado);
    }
}

TEST_F(Darf, TheBusinessDayBeforeSkipsWeekendsAndNationalHolidays) {
    struct Caso {
        QDate dia, esperado;
    };
    // Going back once is not enough when a holiday touches a weekend. 02/11/2026 falls on a
    // Monday: 01/11 is a Sunday and 31/10 a Saturday, so the answer is Friday 30/10. A holiday
    // also needs its first year: 20 November moves the date in 2025 and not in 2023.
    const QList<Caso> casos = {
        {QDate(2026, 9, 18), QDate(2026, 9, 18)},  // a Friday stays
        {QDate(2026, 9, 20), QDate(2026, 9, 18)},  // Sunday
        {QDate(2026, 6, 20), QDate(2026, 6, 19)},  // Saturday
        {QDate(2025, 11, 20), QDate(2025, 11, 19)}, // holiday on a Thursday
        {QDate(2023, 11, 20), QDate(2023, 11, 20)}, // not a national holiday before 2024
        {QDate(2026, 12, 20), QDate(2026, 12, 18)}, // the 13th salary's GPS of 2026: Sunday
        {QDate(2027, 9, 7), QDate(2027, 9, 6)},     // Independence Day on a Tuesday
        {QDate(2026, 11, 2), QDate(2026, 10, 30)},  // All Souls' Day on a Monday, the weekend before
    };
    for (const Caso& k : casos) {
        // rdb$database is Firebird's one-row system table, the usual way to call a function on its
        // own.
        const auto r = rows("select fn_diautilanterior (:dia) as dia from rdb$database", {{"dia", k.dia}});
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].at("dia").toDate(), k.esperado) << k.dia.toString("dd/MM/yyyy").toStdString();
    }
}

TEST_F(Darf, OneEstablishmentCashRegimeAndCentres) {
    // With unf 1 the branch stays out, so CARLA's 50.00 drops from the 170.00 of the joined guide.
    EXPECT_EQ(guias(darf(1, 0, 0, 1, 0, 0, 0, "order by imposto")).value(0), "1 0561 120.00 19/04/2024 ");
    // Under the cash regime the monthly payroll paid in March is February's.
    EXPECT_EQ(guias(darf(1, 1, 0, 1, 0, 0, 0, "order by imposto")).value(0), "1 0561 70.00 19/04/2024 ");
    // The second level splits the guides by centre; the pending PIS does not enter there.
    EXPECT_EQ(guias(darf(2, 0, 0, 1, 0, 1.0, 12.34, "order by centro, imposto")),
              QStringList({"2 0588 30.00 19/04/2024 ESCRITORIO", "1 0561 120.00 19/04/2024 PRODUCAO",
                           "3 0561 5.00 19/04/2024 PRODUCAO", "4 0561 40.00 19/04/2024 PRODUCAO",
                           "5 0561 15.00 19/04/2024 PRODUCAO", "6 0561 25.00 19/04/2024 PRODUCAO",
                           "7 8301 30.00 25/04/2024 PRODUCAO", "8 8301 100.00 25/04/2024 PRODUCAO"}));
    // Nothing withheld in the month: no guide, and no PIS guide without a rate or a pending amount.
    exec("delete from cal");
    // A rate without a base gives nothing, while the next call shows that a pending amount is
    // enough for a PIS guide of its own.
    EXPECT_TRUE(darf(1, 0, 0, 0, 0, 1.0, 0, "order by imposto").isEmpty());
    EXPECT_EQ(guias(darf(1, 0, 0, 0, 0, 0, 8.5, "order by imposto")),
              QStringList({"8 8301 8.50 25/04/2024 "}));
}

TEST_F(Darf, TheTaxOfATerminationIsPaidOnceUnderTheTermination) {
    // DANIEL is dismissed in March: his termination (kind 4) withholds 12,00 on the salary and 8,00 on the
    // 13th and nets 1.000,00 (5014); the calculation copies those items into the month's payroll (kind 1).
    // The guides: the payroll's stays ANA 100,00 + 20,00 + CARLA 50,00 = 170,00; the termination's is ANA's
    // 15,00 + DANIEL's 12,00 + 8,00 = 35,00 (without the copy's 20,00 counted again under the payroll).
    Worker(1, 3).employer(1).name("DANIEL").kind(0).insert(db);
    // Writes the same three rows twice, first as the termination and then as its copy in the
    // monthly payroll, which is how the calculation leaves them.
    for (int esp : {4, 1}) {
        item(1, 3, marco, esp, 5002, "12.00", "1.001");
        item(1, 3, marco, esp, 5022, "8.00", "1.001");
        item(1, 3, marco, esp, 5014, "1000.00", "1.001");
    }
    const QStringList g = guias(darf(1, 0, 0, 0, 0, 0, 0, "order by imposto"));
    // The indexes below rely on the guides coming in the order of imposto. Rate and pending amount
    // are zero, so no PIS guide is among them, and position 4 is the termination's guide.
    ASSERT_GE(g.size(), 5);
    EXPECT_EQ(g[0], "1 0561 170.00 19/04/2024 ");
    EXPECT_EQ(g[4], "5 0561 35.00 19/04/2024 ");
}

TEST_F(Darf, ProfitSharingTaxHasAGuideOfItsOwn) {
    // ANA's payroll withholds 60,00 on her PLR (5048) and DANIEL's termination 7,00 on his; PLR is taxed apart
    // and paid under revenue code 3562 (kind 9), while the payroll's guide stays 170,00. The copy of DANIEL's
    // termination in the month's payroll is not counted twice.
    Worker(1, 3).employer(1).name("DANIEL").kind(0).insert(db);
    // The guide of 67.00 is 60.00 from the payroll plus 7.00 from the termination. Counting the
    // copy as well would make it 74.00, and mixing the 60.00 into the payroll would turn 170.00
    // into 230.00.
    item(1, 1, marco, 1, 5048, "60.00", "1.001");
    for (int esp : {4, 1}) {
        item(1, 3, marco, esp, 5048, "7.00", "1.001");
        item(1, 3, marco, esp, 5014, "1000.00", "1.001");
    }
    const auto r = darf(1, 0, 0, 0, 0, 0, 0, "order by imposto");
    const QStringList g = guias(r);
    // Six income-tax guides from the fixture plus the new one. Kind 9 sorts last, hence position
    // 6.
    ASSERT_EQ(g.size(), 7);
    EXPECT_EQ(g[0], "1 0561 170.00 19/04/2024 ");
    EXPECT_EQ(g[6], "9 3562 67.00 19/04/2024 ");
    EXPECT_EQ(r[6].at("observacao1").toString(), "IRRF - PARTICIPACAO NOS LUCROS");
    QStringList linhas;
    // Uses the free text at the end of the call for a filter. The worker lines must name both
    // people with the same amounts that make up the guide.
    for (const Row& l : darf(1, 0, 0, 0, 1, 0, 0, "where imposto = 9 order by fun_nom "))
        linhas << l.at("fun_nom").toString() + " " + cents(l.at("virf")) + " " + l.at("tipo").toString();
    EXPECT_EQ(linhas, QStringList({"ANA 60.00 PLR", "DANIEL 7.00 PLR"}));
}

TEST_F(Darf, WorkerLinesOfTheConferenceListing) {
    QStringList linhas;
    // Centre code 2 with unf 1: production of the head office. ANA's 100.00 and 20.00 come as one
    // line, since a line is a worker within a kind of tax, and BRUNO is left out because his item
    // is on the office's account.
    for (const Row& r : darf(2, 0, 2, 1, 1, 0, 0, "order by imposto, fun_nom "))
        linhas << QString("%1 %2 %3 %4")
                      .arg(r.at("fun_nom").toString(), cents(r.at("virf")), r.at("tipo").toString())
                      .arg(r.at("imposto").toInt());
    EXPECT_EQ(linhas, QStringList({"ANA 120.00 FOLHA DE PAGAMENTO 1", "ANA 5.00 ADIANTAMENTO QUINZENAL 3",
                                   "ANA 40.00 FERIAS 4", "ANA 15.00 RESCISAO 5", "ANA 25.00 13 SALARIO 6"}));
    QStringList escritorio;
    // With unf 0 the same centre is read in the branch too, which brings in CARLA beside BRUNO.
    for (const Row& r : darf(2, 0, 3, 0, 1, 0, 0, "order by fun_nom "))
        escritorio << r.at("fun_nom").toString() + " " + cents(r.at("virf"));
    EXPECT_EQ(escritorio, QStringList({"BRUNO 30.00", "CARLA 50.00"}));
}

// ---------------------------------------------------------------------------------------------------
// Movements of the month: worker counts and CAGED lines.

class Movements : public PayrollSummary {
protected:
    // Each worker stands for one way in or out of the month. funpre tells first job (1) and
    // transfer in (2) from an ordinary admission (0), and rescau tells the kind of dismissal.
    // FABIO exists twice: registration 6 leaves establishment 1 on 05/03 and registration 7 enters
    // establishment 2 on the same day.
    void SetUp() override {
        PayrollSummary::SetUp();
        Establishment(1, 2)
            .name("ACME FILIAL")
            .cnpj("11222333000262")
            .set("empcg1", "11222333")
            .set("empcg2", "0002")
            .insert(db);
        worker(1, 1, "ANA", "2020-01-10", "null", 0, 0, 0, "1.001");
        worker(1, 2, "BRUNO", "2024-03-10", "null", 0, 0, 0, "1.001");
        // Gives BRUNO the personal data that the CAGED test looks for in its copied columns; the
        // counts do not use them. The code alone identifies him because the codes do not repeat
        // between the two establishments.
        db.exec("update fun set funpis='12345678901', funsex=1, funcbo='411010', funsal=2500 where funcod=2");
        worker(1, 3, "CARLA", "2024-03-15", "null", 0, 1, 0, "1.002");
        worker(1, 4, "DANIEL", "2019-05-02", "'2024-03-20'", 1, 0, 0, "1.002");
        worker(1, 5, "EVA", "2019-05-02", "'2024-02-29'", 3, 0, 0, "1.001");
        worker(1, 6, "FABIO", "2019-05-02", "null", 0, 0, 0, "1.001");
        db.exec("update fun set funftr=1, funetr=2, funnco=7, fundtr='2024-03-05', funcon=99 where funcod=6");
        worker(2, 7, "FABIO", "2019-05-02", "null", 0, 2, 0, "1.001");
        db.exec("update fun set funftr=2, fundtr='2024-03-05' where funemp=2 and funcod=7");
        worker(1, 8, "GLORIA", "2020-01-10", "null", 0, 0, 2, "1.001");
        worker(1, 9, "HUGO", "2024-03-02", "'2024-03-30'", 0, 0, 0, "1.001");
        worker(1, 10, "IVO", "2024-04-01", "null", 0, 0, 0, "1.001");
        worker(1, 11, "JOAO", "2024-03-04", "null", 0, 0, 1, "1.001");
    }

    // afa is passed on as SQL text: a date brings its own quotes, "'2024-03-20'", and a worker
    // still employed is the word null. cau and pre only carry a meaning together with the dates.
    void worker(int emp, int cod, const char* nome, const char* adm, const char* afa, int cau, int pre,
                int tfu, const char* cta) {
        Worker(emp, cod)
            .employer(1)
            .name(nome)
            .set("funadm", adm)
            .literal("resafa", afa)
            .set("rescau", cau)
            .set("funpre", pre)
            .kind(tfu)
            .set("functa", cta)
            .insert(db);
    }

    // Groups the names by movement code. tfu here is the parameter of the procedure and not the
    // stored kind of worker: 0 leaves out the domestic workers but keeps the director JOAO, and 1
    // returns the domestic ones alone.
    std::map<int, QStringList> contagem(int emp, const QString& cta, int tfu) {
        std::map<int, QStringList> out;
        for (const Row& r : rows("select * from sp_qtdefuncionarios (:emp, :mac, :cta, :tfu, :fme, :man) ",
                                 {{"emp", emp},
                                  {"mac", marco},
                                  {"cta", cta},
                                  {"tfu", tfu},
                                  {"fme", fimMarco},
                                  {"man", QDate(2024, 2, 1)}}))
            out[r.at("movimento").toInt()] << r.at("fun_nom").toString();
        // Sorted so that the comparisons do not depend on the order in which the procedure returns
        // the workers.
        for (auto& [mov, nomes] : out)
            nomes.sort();
        return out;
    }
};

TEST_F(Movements, CountsOfTheMonthByMovement) {
    auto todos = contagem(1, "", 0);
    EXPECT_EQ(todos[100],
              QStringList({"ANA", "DANIEL", "FABIO"})); // EVA left in February, GLORIA is domestic
    // HUGO is admitted on 02/03 and dismissed on 30/03, so he is counted under 10 and again under
    // 32 but not under 100. IVO, admitted on 01/04, appears nowhere.
    EXPECT_EQ(todos[10], QStringList({"BRUNO", "HUGO", "JOAO"}));
    EXPECT_EQ(todos[20], QStringList({"CARLA"}));
    EXPECT_EQ(todos[31], QStringList({"DANIEL"}));
    EXPECT_EQ(todos[40], QStringList());
    EXPECT_EQ(todos[32], QStringList({"HUGO"}));
    EXPECT_EQ(todos[80], QStringList({"FABIO"}));
    // count is used to test for absence, because the [] of a map would add the missing key. The
    // final count above is 3 + 3 + 1 - 1 - 1 - 1 = 4.
    EXPECT_EQ(todos.count(70), 0u);
    // The end of the month: previous + admissions - dismissals - transfers out = ANA, BRUNO, CARLA, JOAO.
    EXPECT_EQ(todos[100].size() + todos[10].size() + todos[20].size() - todos[31].size() - todos[32].size() -
                  todos[80].size(),
              4);
    // The office's account, the domestic workers and the branch that received the transfer.
    auto escritorio = contagem(1, "1.002%", 0);
    EXPECT_EQ(escritorio[100], QStringList({"DANIEL"}));
    EXPECT_EQ(escritorio[20], QStringList({"CARLA"}));
    EXPECT_EQ(escritorio[31], QStringList({"DANIEL"}));
    EXPECT_EQ(escritorio.count(10), 0u);
    auto domesticos = contagem(1, "", 1);
    EXPECT_EQ(domesticos.size(), 1u);
    EXPECT_EQ(domesticos[100], QStringList({"GLORIA"}));
    // From the branch's side FABIO is a transfer in and not part of the previous headcount,
    // although his admission is of 2019.
    auto filial = contagem(2, "", 0);
    EXPECT_EQ(filial[70], QStringList({"FABIO"}));
    EXPECT_EQ(filial.count(100), 0u);
}

TEST_F(Movements, CagedLinesAreRebuiltKeepingTheUsersMarks) {
    // The first run builds the lines of the month from the workers. New lines come marked (cg2son
    // 1), and cg2dia holds the day of the month for dismissals and 0 for the other movements.
    exec("execute procedure sp_caged (:emp, :mac)", {{"emp", 1}, {"mac", marco}});
    QStringList linhas;
    for (const Row& r : rows("select cg2nom, cg2mov, cg2son, cg2dia, cg2dtr from cg2 where cg2emp=1 and "
                             "cg2mac='2024-03-01' order by cg2nom, cg2mov"))
        linhas << QString("%1 %2 %3 %4 %5")
                      .arg(r.at("cg2nom").toString())
                      .arg(r.at("cg2mov").toInt())
                      .arg(r.at("cg2son").toInt())
                      .arg(r.at("cg2dia").toInt())
                      .arg(r.at("cg2dtr").toDate().toString("dd/MM"));
    // Directors (JOAO) and domestic workers (GLORIA) are not in the CAGED.
    EXPECT_EQ(linhas, QStringList({"BRUNO 10 1 0 10/03", "CARLA 20 1 0 15/03", "DANIEL 31 1 20 20/03",
                                   "FABIO 80 1 0 05/03", "HUGO 10 1 0 02/03", "HUGO 32 1 30 30/03"}));
    const auto bruno = rows("select * from cg2 where cg2cod=2");
    ASSERT_EQ(bruno.size(), 1);
    EXPECT_EQ(bruno[0].at("cg2pis").toString(), "12345678901");
    EXPECT_EQ(bruno[0].at("cg2cgc").toString(), "11222333000181");
    EXPECT_EQ(bruno[0].at("cg2tip").toInt(), 1);
    EXPECT_EQ(bruno[0].at("cg2sex").toInt(), 1);
    EXPECT_EQ(bruno[0].at("cg2cbo").toString(), "411010");
    EXPECT_EQ(cents(bruno[0].at("cg2sal")), "2500.00");
    EXPECT_EQ(cents(bruno[0].at("cg2hse")), "44.00"); // 220 monthly hours without a shift
    EXPECT_EQ(bruno[0].at("cg2adm").toDate(), QDate(2024, 3, 10));

    // The user leaves DANIEL out; then his termination is undone and BRUNO's admission corrected.
    exec("update cg2 set cg2son=0 where cg2cod=4");
    exec("update cg2 set cg2son=0 where cg2cod=3");
    exec("update fun set resafa=null where funemp=1 and funcod=4");
    exec("update fun set funpre=4 where funemp=1 and funcod=2");
    exec("execute procedure sp_caged (:emp, :mac)", {{"emp", 1}, {"mac", marco}});
    QStringList depois;
    for (const Row& r : rows("select cg2cod, cg2mov, cg2son from cg2 where cg2emp=1 order by cg2cod, cg2mov"))
        depois << QString("%1 %2 %3")
                      .arg(r.at("cg2cod").toInt())
                      .arg(r.at("cg2mov").toInt())
                      .arg(r.at("cg2son").toInt());
    EXPECT_EQ(depois, QStringList({"2 35 1", "3 20 0", "6 80 1", "9 10 1", "9 32 1"}));
}

// ---------------------------------------------------------------------------------------------------
// Unemployment insurance, transfers and periodic exams.

TEST_F(PayrollSummary, UnemploymentInsuranceListsTheDismissalsThatGiveTheRight) {
    // Each row changes one condition of the right: cause, kind of worker, FGTS, own regime or
    // date. CARLA has the mark but not the right, which shows that the mark alone does not bring a
    // worker into the list.
    const struct {
        int cod;
        const char* nome;
        const char* afa;
        int cau;
        int tfu;
        int fgd;
        int rpp;
        int son;
    } trabalhadores[] = {
        {1, "ANA", "2024-03-10", 1, 0, 0, 0, 1},    // dismissed without just cause: listed, marked
        {2, "BRUNO", "2024-03-31", 10, 7, 0, 0, 0}, // teacher, reciprocal fault
        {3, "CARLA", "2024-03-12", 3, 0, 0, 0, 1},  // resigned: no right
        {4, "DANIEL", "2024-03-12", 0, 0, 0, 0, 0}, // just cause: no right
        {5, "EVA", "2024-03-12", 1, 2, 0, 0, 0},    // domestic without FGTS
        {6, "FABIO", "2024-03-12", 1, 2, 1, 0, 0},  // domestic with FGTS
        {7, "GLORIA", "2024-04-01", 1, 0, 0, 0, 0}, // out of the period
        {8, "HUGO", "2024-03-12", 1, 0, 0, 1, 0},   // own regime
        {9, "IVO", "2024-03-05", 8, 0, 0, 0, 0},    // early end of a fixed-term contract by the employer
        {10, "JOAO", "2024-03-05", 2, 0, 0, 0, 0},  // not among the causes the screen marks
    };
    for (const auto& t : trabalhadores)
        Worker(1, t.cod)
            .employer(1)
            .name(t.nome)
            .set("resafa", t.afa)
            .set("rescau", t.cau)
            .kind(t.tfu)
            .set("funfgd", t.fgd)
            .set("funrpp", t.rpp)
            .set("funson", t.son)
            .admitted(QDate(2020, 1, 1))
            .insert(db);
    // Takes QVariant rather than QDate so that a null can be sent for either end of the period.
    auto lista = [&](QVariant ini, QVariant fin) {
        QStringList out;
        for (const Row& r : rows("select * from sp_seguro (:emp, :mac, :ini, :fin)",
                                 {{"emp", 1}, {"mac", marco}, {"ini", ini}, {"fin", fin}}))
            out << r.at("fun_nom").toString() + " " + r.at("fun_son").toString();
        return out;
    };
    EXPECT_EQ(lista(marco, fimMarco), QStringList({"ANA SIM", "BRUNO NAO", "FABIO NAO", "IVO NAO"}));
    // Both ends count: EVA aside, 12/03 is the upper limit and FABIO is still listed. IVO (05/03)
    // and BRUNO (31/03) fall outside.
    EXPECT_EQ(lista(QDate(2024, 3, 6), QDate(2024, 3, 12)), QStringList({"ANA SIM", "FABIO NAO"}));
    // A null that keeps its date type, so it is bound as an SQL null. Without a period the month
    // passed as :mac decides, and the result equals that of 01/03 to 31/03.
    const QVariant semData(QMetaType(QMetaType::QDate));
    EXPECT_EQ(lista(semData, semData), QStringList({"ANA SIM", "BRUNO NAO", "FABIO NAO", "IVO NAO"}));
}

TEST_F(PayrollSummary, TransfersGiveThePeriodOfEachRegistration) {
    // One person in three registrations: 1/5 leaves for 2/7 on 01/06/2023, and 2/7 leaves for 3/9
    // on 01/02/2024. funetr and funnco of each registration point to the next one, so the
    // procedure has to follow the chain backwards from the last.
    Worker(1, 5)
        .name("ANA")
        .admitted(QDate(2015, 1, 10))
        .set("funftr", 1)
        .set("funetr", 2)
        .set("funnco", 7)
        .set("fundtr", "2023-06-01")
        .insert(db);
    Worker(2, 7)
        .name("ANA")
        .admitted(QDate(2015, 1, 10))
        .set("funftr", 1)
        .set("funetr", 3)
        .set("funnco", 9)
        .set("fundtr", "2024-02-01")
        .insert(db);
    Worker(3, 9)
        .name("ANA")
        .admitted(QDate(2015, 1, 10))
        .set("funftr", 2)
        .set("fundtr", "2024-02-01")
        .insert(db);
    Worker(1, 6).name("BRUNO").admitted(QDate(2020, 5, 4)).insert(db);
    auto periodos = [&](int emp, int fun, int ftr) {
        QStringList out;
        for (const Row& r : rows("select * from sp_transferencias (:emp, :fun, :ftr, :adm) order by fun_dtr ",
                                 {{"emp", emp}, {"fun", fun}, {"ftr", ftr}, {"adm", QDate(2015, 1, 10)}}))
            out << QString("%1/%2 %3")
                       .arg(r.at("fun_etr").toInt())
                       .arg(r.at("fun_nco").toInt())
                       .arg(r.at("fun_dtr").toDate().toString("dd/MM/yyyy"));
        return out;
    };
    // Each line is a registration with the day it began. The first begins on the admission date
    // passed in the call, and the later ones on the transfer date of the registration before.
    EXPECT_EQ(periodos(3, 9, 2), QStringList({"1/5 10/01/2015", "2/7 01/06/2023", "3/9 01/02/2024"}));
    // Asked from the middle of the chain, the list ends at that registration: the later move to
    // 3/9 is not shown.
    EXPECT_EQ(periodos(2, 7, 1), QStringList({"1/5 10/01/2015", "2/7 01/06/2023"}));
    // BRUNO has no transfer, so he gets one line, and its date is the :adm parameter (10/01/2015)
    // and not his own admission of 04/05/2020.
    EXPECT_EQ(periodos(1, 6, 0), QStringList({"1/6 10/01/2015"}));
}

TEST_F(PayrollSummary, PeriodicExamsFallingDueAreScheduledOnce) {
    // The four exams differ in one respect each: a yearly one, a six-monthly one for those over
    // 45, one that is not periodic and one with a longer interval. The third must not be scheduled
    // for either worker.
    db.exec("insert into exames (codigo, sequencia, descricao, periodico, periodo, idade00, idade45) "
            "values (1, 1, 'AUDIOMETRIA', 1, 12, 1, 0)");
    db.exec("insert into exames (codigo, sequencia, descricao, periodico, periodo, idade00, idade45) "
            "values (2, 2, 'ELETROCARDIOGRAMA', 1, 6, 0, 1)");
    db.exec("insert into exames (codigo, sequencia, descricao, periodico, periodo, idade00, idade45) "
            "values (3, 3, 'ADMISSIONAL CLINICO', 0, 12, 1, 0)");
    db.exec("insert into exames (codigo, sequencia, descricao, periodico, periodo, idade00, idade45) "
            "values (4, 4, 'ESPIROMETRIA', 1, 25, 1, 0)");
    // Ties the exams to role 10, the role of both workers below, which is how an exam comes to
    // apply to a worker.
    for (int exame : {1, 2, 3, 4})
        db.exec(QString("insert into efu (efuemp, efucar, efucod) values (1, 10, %1)").arg(exame));
    // Without an earlier exam the interval runs from the admission: 10/03/2023 plus twelve months
    // is 10/03/2024. At 33 she is not given the electrocardiogram, which by its six months would
    // already be overdue.
    Worker(1, 1)
        .name("ANA")
        .admitted(QDate(2023, 3, 10))
        .set("funnct", "1990-06-01")
        .set("funcar", 10)
        .insert(db);
    Worker(1, 2)
        .name("BRUNO")
        .admitted(QDate(2010, 1, 5))
        .set("funnct", "1970-03-31")
        .set("funcar", 10)
        .insert(db);
    // Exams already done, one per kind, from which the next date runs: 15/08/2023 plus six months
    // is 15/02/2024, 01/12/2023 plus twelve is 01/12/2024, and 20/03/2021 plus thirty-six is
    // 20/03/2024. Codes from 900 keep them out of what agenda reads.
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbcex, rmbdia, rmbtip, situacao) "
            "values (1, 2, 900, 2, '2023-08-15', 1, 1)");
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbcex, rmbdia, rmbtip, situacao) "
            "values (1, 2, 901, 1, '2023-12-01', 1, 1)");
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbcex, rmbdia, rmbtip, situacao) "
            "values (1, 2, 902, 4, '2021-03-20', 1, 1)");
    auto vencer = [&](int cod, QDate mac, int opc) {
        exec("execute procedure sp_vencimentoexames (:emp, :mac, :cod, :car, :opc) ",
             {{"emp", 1}, {"mac", mac}, {"cod", cod}, {"car", 0}, {"opc", opc}});
    };
    // Lists what the procedure scheduled, ordered by date and exam. The last two figures are the
    // type and the situation: 0 for a scheduled exam, against the 1 of those inserted as done.
    auto agenda = [&](int cod) {
        QStringList out;
        for (const Row& r :
             rows("select rmbcex, rmbdsc, rmbdia, rmbtip, situacao from rmb where rmbemp=1 and "
                  "rmbfun=:cod and rmbcod<900 order by rmbdia, rmbcex",
                  {{"cod", cod}}))
            out << QString("%1 %2 %3 %4")
                       .arg(r.at("rmbdsc").toString(), r.at("rmbdia").toDate().toString("dd/MM/yyyy"))
                       .arg(r.at("rmbtip").toInt())
                       .arg(r.at("situacao").toInt());
        return out;
    };
    vencer(1, QDate(2024, 2, 1), 1); // a year after admission is March
    vencer(1, marco, 0);             // only option 1 schedules
    EXPECT_EQ(agenda(1), QStringList());
    vencer(1, marco, 1);
    // The second call is the point of the test: the month can be processed again and the exam
    // already scheduled is not added twice.
    vencer(1, marco, 1);
    EXPECT_EQ(agenda(1), QStringList({"AUDIOMETRIA 10/03/2024 1 0"}));
    // Over 45: the six-monthly exam, overdue since February, goes to the first day of the month; the
    // yearly exam is not due before December and the 36-month one falls on 20/03/2024.
    vencer(2, marco, 1);
    EXPECT_EQ(agenda(2), QStringList({"ELETROCARDIOGRAMA 01/03/2024 1 0", "ESPIROMETRIA 20/03/2024 1 0"}));
}

// ---------------------------------------------------------------------------------------------------
// Bank credit lists.

class BankCredits : public PayrollSummary {
protected:
    // bancod is the key of an agency and bannum the number of the bank: codes 1 and 2 are two
    // agencies of bank 1. The workers' funbco holds the code. The amounts cover the cases of the
    // list: a net pay of zero, no bank, an intern, an advance and two terminations.
    void SetUp() override {
        PayrollSummary::SetUp();
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 1, 1, 'BANCO DO "
                "BRASIL', "
                "'12345', 'CENTRO')");
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 2, 1, 'BANCO DO "
                "BRASIL', "
                "'54321', 'BATEL')");
        db.exec(
            "insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 3, 104, 'CAIXA', "
            "'00011', 'PORTAO')");
        worker(1, "ANA", 1, 0);
        worker(2, "BRUNO", 2, 0);
        worker(3, "CARLA", 3, 0);
        worker(4, "DANIEL", 0, 0); // no bank
        worker(5, "EVA", 1, 6);    // intern
        worker(6, "FABIO", 1, 0);
        worker(7, "GLORIA", 3, 0);
        item(1, 1, marco, 1, 9005, "1500.10", "1.001");
        item(1, 2, marco, 1, 9005, "2000.00", "1.001");
        item(1, 3, marco, 1, 9005, "900.00", "1.002");
        item(1, 4, marco, 1, 9005, "800.00", "1.001");
        item(1, 5, marco, 1, 9005, "600.00", "1.001", 6);
        item(1, 6, marco, 1, 9005, "0", "1.001");
        item(1, 1, marco, 2, 9005, "400.00", "1.001");
        // Terminations are credited by item 5014 of kind 4. Both are of the March calculation, but
        // the last days differ, 18/03 for GLORIA and 28/02 for CARLA, and the last day decides who
        // is listed.
        item(1, 7, marco, 4, 5014, "3210.55", "1.001");
        item(1, 3, marco, 4, 5014, "100.00", "1.002");
        db.exec("update fun set resafa='2024-03-18' where funcod=7");
        db.exec("update fun set resafa='2024-02-28' where funcod=3");
    }

    // funccc 1 is what makes a worker eligible for the credit lists, and bco 0 leaves him without
    // a bank. The CPF is ten fixed digits plus the code, so codes must have one digit to give
    // eleven.
    void worker(int cod, const char* nome, int bco, int tfu) {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .set("funmat", QString::number(cod).rightJustified(6, '0'))
            .cpf(QString("1234567890%1").arg(cod))
            .set("funbco", bco)
            .set("funccc", 1)
            .set("funcag", "1234X")
            .set("funcco", QString("55-%1").arg(cod))
            .admitted(QDate(2020, 1, 1))
            .kind(tfu)
            .insert(db);
    }

    // bco 1 groups by bank and agency, 0 by bank alone. slc 9 takes the workers of both kinds used
    // here and 0 the employees alone. The account is a pattern ending in %. With 30/12/1899 at
    // both ends no period applies, and terminations are taken by the month.
    QVariantMap parametros(int esp, int bco, int slc, const QString& cta) {
        return {{"emp", 1},
                {"mac", marco},
                {"adm", fimMarco},
                {"ini", QDate(1899, 12, 30)},
                {"fin", QDate(1899, 12, 30)},
                {"tfu", slc},
                {"esp", esp},
                {"bco", bco},
                {"slc", slc},
                {"cta", cta}};
    }

    // Grouped by bank alone, the agency columns come back empty, and trimmed removes the spaces
    // they would leave. The bank number comes with three digits, "001", although 1 is stored.
    QStringList bancos(const QVariantMap& p) {
        QStringList out;
        for (const Row& r :
             rows("select * from sp_bancoscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, "
                  ":slc, :cta) ",
                  p))
            out << QString("%1 %2 %3 %4")
                       .arg(r.at("ban_num").toString(), r.at("ban_nom").toString(),
                            r.at("age_num").toString(), r.at("age_nom").toString())
                       .trimmed();
        return out;
    }

    // Takes the parameters by value, since it adds three keys to the set shared with bancos. son
    // is the initial mark: 0 for NÃO, 1 for SIM, 2 to leave the marks alone. Calling this is not a
    // pure read, as the mark is stored with the worker.
    QStringList trabalhadores(QVariantMap p, const QString& nba, const QString& age, int son) {
        p["nba"] = nba;
        p["age"] = age;
        p["son"] = son;
        QStringList out;
        for (const Row& r :
             rows("select * from sp_funcionarioscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, "
                  ":bco, :slc, :nba, :age, :cta, :son) ",
                  p))
            out << QString("%1 %2 %3 %4")
                       .arg(r.at("fun_nom").toString(), cents(r.at("cal_val")), r.at("fun_crb").toString(),
                            r.at("fun_mat").toString());
        return out;
    }
};

TEST_F(BankCredits, BanksAndWorkersCreditedByGroupingKindAndCentre) {
    EXPECT_EQ(bancos(parametros(1, 1, 9, "1%")),
              QStringList({"001 BANCO DO BRASIL 12345 CENTRO", "001 BANCO DO BRASIL 54321 BATEL",
                           "104 CAIXA 00011 PORTAO"}));
    EXPECT_EQ(bancos(parametros(1, 0, 9, "1%")), QStringList({"001 BANCO DO BRASIL", "104 CAIXA"}));
    // Only CARLA is on account 1.002, so the bank list shrinks to her agency.
    EXPECT_EQ(bancos(parametros(1, 1, 9, "1.002%")), QStringList({"104 CAIXA 00011 PORTAO"}));

    // By bank alone both agencies come together; the worker without a bank and a zero net pay are not
    // credited; the selection of employees leaves the intern out; the fortnightly advance is another kind.
    EXPECT_EQ(trabalhadores(parametros(1, 0, 9, "1%"), "1", "", 2),
              QStringList({"ANA 1500.10 S 000001", "BRUNO 2000.00 S 000002", "EVA 600.00 S 000005"}));
    EXPECT_EQ(trabalhadores(parametros(1, 1, 0, "1%"), "001", "12345", 2),
              QStringList({"ANA 1500.10 S 000001"}));
    EXPECT_EQ(trabalhadores(parametros(2, 1, 9, "1%"), "001", "12345", 2),
              QStringList({"ANA 400.00 S 000001"}));

    // Terminations: the net amount of those whose last day lies in the month, or in the period asked.
    EXPECT_EQ(trabalhadores(parametros(4, 0, 9, "1%"), "104", "", 2),
              QStringList({"GLORIA 3210.55 S 000007"}));
    // With real dates the period replaces the month for the last day: 20/02 to 29/02 takes CARLA's
    // 28/02 and drops GLORIA's 18/03, with the calculation month still March.
    QVariantMap periodo = parametros(4, 0, 9, "1%");
    periodo["ini"] = QDate(2024, 2, 20);
    periodo["fin"] = QDate(2024, 2, 29);
    EXPECT_EQ(trabalhadores(periodo, "104", "", 2), QStringList({"CARLA 100.00 S 000003"}));
}

TEST_F(BankCredits, AWorkerNotPaidByBankCreditIsLeftOffTheList) {
    // HUGO has his bank and agency registered but "Créditar" NÃO (funccc 0): his 1.800,00 of December is
    // paid in cash or by cheque. Crediting it too would pay him twice. ANA and the intern EVA (credit in
    // account, the same agency) stay.
    worker(8, "HUGO", 1, 0);
    db.exec("update fun set funccc=0 where funcod=8");
    item(1, 8, marco, 1, 9005, "1800.00", "1.001");
    // FABIO belongs to the same agency with a net pay of zero. He is missing here and is not
    // counted in qtde below either.
    EXPECT_EQ(trabalhadores(parametros(1, 1, 9, "1%"), "001", "12345", 2),
              QStringList({"ANA 1500.10 S 000001", "EVA 600.00 S 000005"}));
    // Agency 12345 of bank 001 carries two credits: 1.500,10 + 600,00 = 2.100,10 (3.900,10 with HUGO's).
    const auto r = rows("select qtde, total from sp_bancoscredito (:emp, :mac, :adm, :ini, :fin, :tfu, :esp, :bco, "
                        ":slc, :cta) where age_num='12345'",
                        parametros(1, 1, 9, "1%"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.at(0).at("qtde").toInt(), 2);
    EXPECT_EQ(cents(r.at(0).at("total")), "2100.10");
}

TEST_F(BankCredits, AWorkerDismissedInTheMonthIsCreditedByTheTerminationListOnly) {
    // GLORIA's termination of 18/03 nets 3.210,55 (5014, kind 4) and copies its net pay and 5014 into the
    // month's payroll (kind 1). The monthly list of CAIXA would otherwise credit that amount a second time.
    // CARLA's kind-4 amount of March has no copy in her payroll: her own monthly 900,00 stays.
    item(1, 7, marco, 1, 9005, "3210.55", "1.001");
    item(1, 7, marco, 1, 5014, "3210.55", "1.001");
    // CAIXA stays among the banks of the monthly payroll because CARLA still has a credit there;
    // without her it would have no worker to list.
    EXPECT_EQ(bancos(parametros(1, 0, 9, "1%")), QStringList({"001 BANCO DO BRASIL", "104 CAIXA"}));
    EXPECT_EQ(trabalhadores(parametros(1, 0, 9, "1%"), "104", "", 2), QStringList({"CARLA 900.00 S 000003"}));
    EXPECT_EQ(trabalhadores(parametros(4, 0, 9, "1%"), "104", "", 2), QStringList({"GLORIA 3210.55 S 000007"}));
}

TEST_F(BankCredits, TheInitialMarkIsGivenOnceAndTheUsersMarksSurviveTheRefreshes) {
    const QVariantMap p = parametros(1, 1, 0, "1%");
    // The first reading with son 0 gives ANA the mark N and stores it, which the next line
    // confirms through the other connection.
    EXPECT_EQ(trabalhadores(p, "001", "12345", 0), QStringList({"ANA 1500.10 N 000001"}));
    EXPECT_EQ(db.scalar("select funcrb from fun where funcod=1"), "N");
    // The form marks ANA and refreshes its list, still with "NÃO" chosen.
    exec("update FUN set funtat=2, funcrb=:son where funemp=:emp and funcod=:cod",
         {{"son", "S"}, {"emp", 1}, {"cod", 1}});
    // The same choice as before must not be applied again, otherwise each refresh of the form
    // would undo the user's S.
    EXPECT_EQ(trabalhadores(p, "001", "12345", 0), QStringList({"ANA 1500.10 S 000001"}));
    // The other agency's list gets the initial mark the first time it is read.
    EXPECT_EQ(trabalhadores(p, "001", "54321", 0), QStringList({"BRUNO 2000.00 N 000002"}));
    // "NÃO MUDAR" keeps the stored marks; a new choice of "SIM" applies again.
    EXPECT_EQ(trabalhadores(p, "001", "54321", 2), QStringList({"BRUNO 2000.00 N 000002"}));
    EXPECT_EQ(trabalhadores(p, "001", "12345", 1), QStringList({"ANA 1500.10 S 000001"}));
    // The choice changed from 0 to 1, so BRUNO's stored N gives way to S. The rule is tied to a
    // change of choice, not to whether a mark is already stored.
    EXPECT_EQ(trabalhadores(p, "001", "54321", 1), QStringList({"BRUNO 2000.00 S 000002"}));
}

// ---------------------------------------------------------------------------------------------------
// Payslip lines, cost-centre summary and the bank registry list.

TEST_F(PayrollSummary, PayslipLinesInPrintingOrder) {
    db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO MENSAL')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
    // Inserted out of order and without names: the lines must come back by item code, with the
    // name taken from pro. 9011 is a base and is not printed, and item 20 has no value.
    item(1, 1, marco, 1, 5001, "220.00");
    item(1, 1, marco, 1, 1, "2500.00");
    item(1, 1, marco, 1, 20, "0");
    item(1, 1, marco, 1, 9011, "2500.00");
    item(1, 1, marco, 1, 9003, "2500.00");
    item(1, 1, marco, 1, 9004, "220.00");
    item(1, 1, marco, 1, 9005, "2280.00");
    // This name exists only on the item. 9004 and 9005 have none in either place, hence the two
    // spaces in their expected lines.
    db.exec("update cal set calnom='TOTAL DE PROVENTOS' where calpro=9003");
    auto linhas = [&](int cod, int opc) {
        QStringList out;
        for (const Row& r : rows("select * from sp_reciboduplo (:emp, :cod, :mac, :esp, :opc)",
                                 {{"emp", 1}, {"cod", cod}, {"mac", marco}, {"esp", 1}, {"opc", opc}}))
            out << QString("%1 %2 %3")
                       .arg(r.at("calpro").toInt())
                       .arg(r.at("calnom").toString(), cents(r.at("calval")));
        return out;
    };
    EXPECT_EQ(linhas(1, 0),
              QStringList({"1 SALARIO MENSAL 2500.00", "5001 INSS 220.00", "9003 TOTAL DE PROVENTOS 2500.00",
                           "9004  220.00", "9005  2280.00"}));
    // Only the items of no value drop: a negative one prints, as the totals hold it; with opc 1 the
    // zero item prints too. A name of 50 characters comes whole.
    item(1, 1, marco, 1, 5010, "-50.00");
    db.exec("update cal set calnom='DESCONTO DO ADIANTAMENTO SALARIAL DO MES ANTERIOR' where calpro=5010");
    EXPECT_EQ(linhas(1, 0),
              QStringList({"1 SALARIO MENSAL 2500.00", "5001 INSS 220.00",
                           "5010 DESCONTO DO ADIANTAMENTO SALARIAL DO MES ANTERIOR -50.00",
                           "9003 TOTAL DE PROVENTOS 2500.00", "9004  220.00", "9005  2280.00"}));
    // Seven lines: 1, 20, 5001, 5010, 9003, 9004 and 9005. The base 9011 stays out with opc 1 too.
    EXPECT_EQ(linhas(1, 1).size(), 7);
    EXPECT_EQ(linhas(1, 1).at(1), "20  0.00");
    // A calculation whose net pay is zero prints only when asked to.
    item(1, 2, marco, 1, 1, "100.00");
    item(1, 2, marco, 1, 5001, "100.00");
    item(1, 2, marco, 1, 9005, "0");
    EXPECT_EQ(linhas(2, 0), QStringList());
    EXPECT_EQ(linhas(2, 1), QStringList({"1 SALARIO MENSAL 100.00", "5001 INSS 100.00", "9005  0.00"}));
}

TEST_F(PayrollSummary, CostCentreSummaryTotalsEachAccountWithItsSubAccounts) {
    centres();
    // The items sit on the two sub-accounts and none on account 1, whose line must be their sum:
    // 3000.00 + 1800.50 = 4800.50 of credits, 330.00 + 12.25 = 342.25 of debits and 4458.25 net.
    item(1, 1, marco, 1, 1, "3000.00", "1.001");
    item(1, 1, marco, 1, 5001, "330.00", "1.001");
    item(1, 1, marco, 1, 9005, "2670.00", "1.001"); // a total, neither credit nor debit
    item(1, 1, marco, 1, 9011, "3000.00", "1.001");
    item(1, 2, marco, 1, 1, "1800.50", "1.002");
    item(1, 2, marco, 1, 5002, "12.25", "1.002");
    item(1, 2, marco, 2, 5021, "99.00", "1.002"); // another kind
    item(1, 2, QDate(2024, 4, 1), 1, 1, "99.00", "1.002");
    auto resumo = [&](const QString& cta, QDate mac) {
        QStringList out;
        for (const Row& r : rows("select * from sp_resumocc (:emp, :mac, :esp, :cta) ",
                                 {{"emp", 1}, {"mac", mac}, {"esp", 1}, {"cta", cta}}))
            out << QString("%1 %2 %3 %4 %5")
                       .arg(r.at("rfp_ccc").toString(), r.at("rfp_ncc").toString(), cents(r.at("rfp_cre")),
                            cents(r.at("rfp_deb")), cents(r.at("rfp_liq")));
        return out;
    };
    EXPECT_EQ(resumo("", marco),
              QStringList({"1 GERAL 4800.50 342.25 4458.25", "1.001 PRODUCAO 3000.00 330.00 2670.00",
                           "1.002 ESCRITORIO 1800.50 12.25 1788.25"}));
    EXPECT_EQ(resumo("1.002", marco), QStringList({"1.002 ESCRITORIO 1800.50 12.25 1788.25"}));
    // Unlike the INSS summary, a month without items gives no line at all, not even for the
    // centres that exist.
    EXPECT_EQ(resumo("", QDate(2024, 1, 1)), QStringList());
}

TEST_F(PayrollSummary, BankListShowsEachCurrentAccountOfABank) {
    db.exec(
        "insert into ban (banemp, bancod, bannum, bannom, agenum, agenom, agecid, ageest, bancmp, banide) "
        "values (1, 1, 1, 'BANCO DO BRASIL', '12345', 'CENTRO', 'CURITIBA', 'PR', '001', 'BB-ID')");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (1, 2, 104, 'CAIXA', "
            "'00011', "
            "'PORTAO')");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (2, 3, 237, 'BRADESCO', "
            "'00022', "
            "'X')");
    // The current account belongs to the first bank through its code. Its own identification,
    // CONV-1, is shown in place of the bank's BB-ID.
    db.exec("insert into cco (ccoemp, ccocod, banc_c, banide) values (1, 1, '7788-9', 'CONV-1')");
    QStringList linhas;
    for (const Row& r : rows("select * from sp_relbancos (:emp) ", {{"emp", 1}}))
        linhas << QStringList({r.at("ban_nom").toString(), r.at("age_num").toString(),
                               r.at("age_cid").toString(), r.at("ban_ide").toString(),
                               r.at("ban_c_c").toString()})
                      .join('|');
    // CAIXA has no current account and still gets a line, with city, identification and account
    // empty. The bank of establishment 2 is not listed.
    EXPECT_EQ(linhas, QStringList({"BANCO DO BRASIL|12345|CURITIBA|CONV-1|7788-9", "CAIXA|00011|||"}));
}

} // namespace
