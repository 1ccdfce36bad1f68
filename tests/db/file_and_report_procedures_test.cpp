// The database procedures behind the statutory, benefit and accounting files and the vacation and
// termination reports, called with the statements the forms send; amounts worked out by hand.
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

using Row = QVariantMap;

qint64 cents(const QVariant& v) { return qRound64(v.toDouble() * 100); }

class FileAndReportProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        c.open(db.settings());
        db.exec("insert into empreg (codigo, nmrazao, tpinsc, nrinsc, emppcc) values (1, 'ALFA', 0, '11222333', 1)");
        db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, emppcc) "
                "values (1, 1, 'ALFA MATRIZ', 0, '11222333000181', 1)");
        db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, emppcc) "
                "values (1, 2, 'ALFA FILIAL', 0, '11222333000262', 1)");
        // Plan 1: centre 1 at level 1, 1.01 and 1.02 at level 2, 1.010 at level 2 as a trap for prefixes.
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 1, '1', 'GERAL', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '1.01', 'PRODUCAO', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 3, '1.02', 'VENDAS', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 4, '1.010', 'OUTRO', 2)");
    }

    // Runs a statement as a form does (parameters bound by name) and returns every row, columns in lower case.
    QList<Row> select(const QString& sql, const QVariantMap& params) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QList<Row> out;
        while (q.next()) {
            Row r;
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i).toLower(), q.value(i));
            out << r;
        }
        q.finish();
        c.commit();
        return out;
    }

    void worker(int emp, int cod, const QString& nome, const QString& colunas = {}, const QString& valores = {}) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, funadm%1) "
                        "values (%2, %3, 1, '%4', '%5', '2020-01-01'%6)")
                    .arg(colunas.isEmpty() ? "" : ", " + colunas)
                    .arg(emp)
                    .arg(cod)
                    .arg(nome)
                    .arg(QString::number(cod).rightJustified(4, '0'))
                    .arg(valores.isEmpty() ? "" : ", " + valores));
    }

    void item(int cod, const char* mac, int esp, int pro, const char* val, const QString& colunas = {},
              const QString& valores = {}, int emp = 1) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval%1) values (%2, %3, '%4', %5, "
                        "%6, %7%8)")
                    .arg(colunas.isEmpty() ? "" : ", " + colunas)
                    .arg(emp)
                    .arg(cod)
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(val)
                    .arg(valores.isEmpty() ? "" : ", " + valores));
    }

    TempDatabase db;
    Connection c{"file_and_report_procedures"};
};

const QDate marco(2024, 3, 1);

TEST_F(FileAndReportProcedures, AnAccountBelongsToItsCentreAndTheCentresAboveOnly) {
    const struct {
        const char* conta;
        const char* centro;
        int esperado;
    } casos[] = {
        {"1.01.003", "1.01", 1}, {"1.01", "1.01", 1}, {"1.010", "1.01", 0}, {"1.02", "1.01", 0},
        {"1.01", "", 1},         {"", "1.01", 0},     {"0102", "01", 1},    {"1.01.003", "1", 1},
    };
    for (const auto& k : casos)
        EXPECT_EQ(db.scalar(QString("select fc_pertenceaocentro ('%1', '%2') from rdb$database").arg(k.conta, k.centro)),
                  QString::number(k.esperado))
            << k.conta << " in " << k.centro;
}

// --- accounting entries ---------------------------------------------------------------------------

class Accounting : public FileAndReportProcedures {
protected:
    void SetUp() override {
        FileAndReportProcedures::SetUp();
        db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO MENSAL')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
        item(1, "2024-03-01", 1, 1, "3000", "calccc", "'1.01'");
        item(2, "2024-03-01", 1, 1, "2000", "calccc", "'1.02'");
        item(3, "2024-03-01", 1, 1, "700", "calccc", "'1.010'");
        item(1, "2024-03-01", 1, 5001, "330", "calccc", "'1.01'");
        item(1, "2024-03-01", 1, 9003, "3000", "calccc", "'1.01'");
        item(2, "2024-03-01", 1, 9003, "2000", "calccc", "'1.02'");
        item(3, "2024-03-01", 1, 9003, "700", "calccc", "'1.010'");
        item(1, "2024-03-01", 2, 1, "1000", "calccc", "'1.01'");        // the advance is another calculation
        item(1, "2024-02-01", 1, 1, "2900", "calccc", "'1.01'");        // and February another month
        item(1, "2024-03-01", 1, 1, "50", "calccc", "'1.01'", 2); // another establishment
    }
    void conta(int tip, int pcc, const char* cta, int pro, const char* deb, const char* cre, int emp = 1) {
        db.exec(QString("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, "
                        "prodhd, prohpc, prodhc, proccd, proccc) values (%1, %2, %3, '%4', %5, '', '%6', '%7', 10, "
                        "'DEB HIST', 20, 'CRE HIST', 'CCD', 'CCC')")
                    .arg(emp)
                    .arg(tip)
                    .arg(pcc)
                    .arg(cta)
                    .arg(pro)
                    .arg(deb, cre));
    }
    QList<Row> lancamentos(int tip, int niv, int esp, int lct, double pis = 0) {
        return select("select * from sp_contabilizacao (:emp, :mac, :tip, :niv, :esp, :lct, :lcp, :pis) ",
                      {{"emp", 1}, {"mac", marco}, {"tip", tip}, {"niv", niv}, {"esp", esp}, {"lct", lct},
                       {"lcp", 1}, {"pis", pis}});
    }
};

TEST_F(Accounting, PerEstablishmentEachItemIsOneEntryOfItsSides) {
    conta(0, 0, "", 1, "3.1.1", "2.1.1");
    conta(0, 0, "", 5001, "", "2.1.3");
    conta(0, 0, "", 9006, "3.1.2", "2.1.4"); // no FGTS item this month: no entry
    conta(2, 0, "", 10011, "3.1.9", "2.1.9");
    const auto r = lancamentos(0, 1, 1, 1, 1.0);
    ASSERT_EQ(r.size(), 3);
    const struct {
        int tipo, pro;
        qint64 valor;
        const char *deb, *cre;
    } esperado[] = {{2, 1, 570000, "3.1.1", "2.1.1"}, {1, 5001, 33000, "", "2.1.3"}, {2, 10011, 5700, "3.1.9", "2.1.9"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]["tipolcto"].toInt(), esperado[i].tipo);
        EXPECT_EQ(r[i]["pro_cod"].toInt(), esperado[i].pro);
        EXPECT_EQ(cents(r[i]["cal_val"]), esperado[i].valor);
        EXPECT_EQ(r[i]["pro_cde"].toString(), esperado[i].deb);
        EXPECT_EQ(r[i]["pro_ccr"].toString(), esperado[i].cre);
        EXPECT_EQ(r[i]["lcp_pcc"].toInt(), 0);
    }
    EXPECT_EQ(r[0]["pro_nom"].toString(), "SALARIO MENSAL");
    EXPECT_EQ(r[0]["pro_hpd"].toInt(), 10);
    EXPECT_EQ(r[0]["pro_dhc"].toString(), "CRE HIST");
    // A credit-only entry carries nothing of the debit side.
    EXPECT_EQ(r[1]["pro_hpd"].toInt(), 0);
    EXPECT_EQ(r[1]["pro_ccd"].toString(), "");
    EXPECT_EQ(r[1]["pro_ccc"].toString(), "CCC");
}

TEST_F(Accounting, WithOneSidePerLineASingleEntryBecomesADebitAndACredit) {
    conta(0, 0, "", 1, "3.1.1", "2.1.1");
    conta(0, 0, "", 5001, "", "2.1.3");
    const auto r = lancamentos(0, 1, 1, 2);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["tipolcto"].toInt(), 0);
    EXPECT_EQ(r[0]["pro_cde"].toString(), "3.1.1");
    EXPECT_EQ(r[0]["pro_ccr"].toString(), "");
    EXPECT_EQ(r[1]["tipolcto"].toInt(), 1);
    EXPECT_EQ(r[1]["pro_cde"].toString(), "");
    EXPECT_EQ(r[1]["pro_ccr"].toString(), "2.1.1");
    EXPECT_EQ(cents(r[0]["cal_val"]), 570000);
    EXPECT_EQ(cents(r[1]["cal_val"]), 570000);
    EXPECT_EQ(r[2]["tipolcto"].toInt(), 1);
}

TEST_F(Accounting, PerCostCentreEachCentreOfTheLevelTakesItsOwnItems) {
    conta(1, 2, "1.01", 1, "3.1.1.01", "2.1.1");
    conta(1, 3, "1.02", 1, "3.1.1.02", "2.1.1");
    conta(1, 1, "1", 1, "3.1", "2.1"); // a level-1 account is not used at level 2
    conta(3, 2, "1.01", 10011, "3.9", "2.9");
    conta(1, 3, "1.02", 1, "9.9", "9.9", 2); // accounts of another establishment's layout
    const auto r = lancamentos(1, 2, 1, 1, 0.65);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["lcp_cta"].toString(), "1.01");
    EXPECT_EQ(r[0]["lcp_pcc"].toInt(), 2);
    EXPECT_EQ(cents(r[0]["cal_val"]), 300000) << "1.010 is not part of 1.01";
    EXPECT_EQ(r[1]["lcp_cta"].toString(), "1.01");
    EXPECT_EQ(r[1]["pro_cod"].toInt(), 10011);
    EXPECT_EQ(cents(r[1]["cal_val"]), 1950) << "0.65% of 3000.00";
    EXPECT_EQ(r[2]["lcp_cta"].toString(), "1.02");
    EXPECT_EQ(cents(r[2]["cal_val"]), 200000);
    EXPECT_EQ(r[2]["pro_cde"].toString(), "3.1.1.02");
}

TEST_F(Accounting, ProvisionsComeFromTheMonthsBalancesOfTheMonthlyCalculationOnly) {
    conta(2, 0, "", 10001, "3.5.1", "2.5.1");
    conta(2, 0, "", 10007, "2.5.3", "1.1.9");
    conta(2, 0, "", 10010, "3.5.9", "2.5.9");
    db.exec("update emp set emppfp=20, emppat=2, empfap=1.5, emppte=5.8 where empcod=1");
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv, ffeatu, ffesal) "
            "values (1, 1, '2024-03-01', 2, '1.01', 250, 80, 60)");
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv) values (1, 2, '2024-03-01', 3, '1.02', 166.67)");
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sprsit, sfeprv) "
            "values (1, 2, '2024-03-01', 2, '1.01', 0, 999)"); // deactivated row
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv) values (1, 1, '2024-02-01', 2, '1.01', 77)");
    item(1, "2024-03-01", 1, 9009, "3000.25");
    auto r = lancamentos(0, 1, 1, 1);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["pro_cod"].toInt(), 10001);
    EXPECT_EQ(cents(r[0]["cal_val"]), 41667);
    EXPECT_EQ(r[1]["pro_cod"].toInt(), 10007);
    EXPECT_EQ(cents(r[1]["cal_val"]), 2000) << "FGTS paid out of the vacation provision: 80 - 60";
    EXPECT_EQ(r[2]["pro_cod"].toInt(), 10010);
    EXPECT_EQ(cents(r[2]["cal_val"]), 86407) << "3000.25 x (20 + 2 x 1.5 + 5.8)% = 864.072";
    r = lancamentos(0, 1, 2, 1);
    EXPECT_TRUE(r.isEmpty()) << "the advance has no provisions and no contribution base";
}

// --- transport cards and benefit receipts --------------------------------------------------------

class Vouchers : public FileAndReportProcedures {
protected:
    void SetUp() override {
        FileAndReportProcedures::SetUp();
        const QString cols = "funtfu, funvat, funqvt, functa, funsic, funfon, funnum, funcao, funalm, funceb";
        worker(1, 1, "ANA", cols, "0, 1, 2, '1.01', '123456', '41999887766', '12A', 'TORNEIRA', 1, 0");
        worker(1, 2, "BRUNO", cols, "0, 1, 2, '1.02', '', '', '150', 'VENDEDOR', 0, 1");
        worker(1, 3, "CARLA", cols, "0, 0, 2, '1.01', '', '', '', '', 1, 1");   // no transport vouchers
        worker(1, 4, "DIRETOR", cols, "1, 1, 2, '1.01', '', '', '', '', 0, 0"); // directors get none
        worker(1, 5, "EVA", cols, "7, 1, 4, '1.010', '', '', '', '', 0, 0");
        db.exec("update fun set funadm='2024-03-10' where funcod=5");
        worker(1, 6, "FABIO", cols, "0, 1, 2, '1.01', '', '', '', '', 0, 0");
        db.exec("update fun set funadm='2024-04-02' where funcod=6"); // admitted after the month
        const char* vtr = "insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, "
                          "vtrtot, vtrcta) values ";
        db.exec(QString(vtr) + "(1, 1, '2024-03-01', 7, 2, 'VIACAO SUL', 'BAIRRO', 22, 5.00, 0, '1.01')");
        db.exec(QString(vtr) + "(1, 1, '2024-03-01', 7, 1, 'VIACAO SUL', 'CENTRO', 44, 4.50, 0, '1.01')");
        db.exec(QString(vtr) + "(1, 1, '2024-02-01', 7, 1, 'VIACAO SUL', 'CENTRO', 40, 4.50, 0, '1.01')");
        db.exec(QString(vtr) + "(1, 5, '2024-03-01', 8, 1, 'METRO', 'LINHA 1', 30, 4.00, 100.00, '1.010')");
    }
};

TEST_F(Vouchers, TransportCardWorkersComeUnderTheirCentreOfTheLevelWithTheMonthsQuantity) {
    const QString sql = "select * from sp_urbs (:emp, :mac, :cta, :niv, :opc) ";
    auto r = select(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1.01"}, {"niv", 2}, {"opc", 0}});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    EXPECT_EQ(r[0]["fun_cta"].toString(), "1.01");
    EXPECT_EQ(r[0]["quantidade"].toInt(), 66) << "44 + 22 of the month's rows";
    EXPECT_EQ(r[0]["fun_sic"].toString(), "123456");
    EXPECT_EQ(r[0]["fun_ddd"].toString(), "41");
    EXPECT_EQ(r[0]["fun_fon"].toString(), "999887766");
    EXPECT_EQ(r[0]["fun_num"].toInt(), 0) << "a house number with letters is no number";
    EXPECT_EQ(r[1]["fun_nom"].toString(), "BRUNO");
    EXPECT_EQ(r[1]["fun_cta"].toString(), "1.02");
    EXPECT_EQ(r[1]["quantidade"].toInt(), 42) << "no rows: 2 a day on the 21 weekdays of March 2024";
    EXPECT_EQ(r[1]["fun_num"].toInt(), 150);
    EXPECT_EQ(r[2]["fun_nom"].toString(), "EVA");
    EXPECT_EQ(r[2]["fun_cta"].toString(), "1.010");

    r = select(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1"}, {"niv", 1}, {"opc", 1}});
    ASSERT_EQ(r.size(), 1) << "only those admitted in the month";
    EXPECT_EQ(r[0]["fun_nom"].toString(), "EVA");
    EXPECT_EQ(r[0]["fun_cta"].toString(), "1");
}

TEST_F(Vouchers, MetrocardValueIsTheMonthsVouchersAtTheirFareOrTheValueTyped) {
    const auto r = select("select * from sp_metrocardvt (:emp, :mac, :cta, :niv, :opc) ",
                          {{"emp", 1}, {"mac", marco}, {"cta", "1.01"}, {"niv", 2}, {"opc", 0}});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(cents(r[0]["vtr_tot"]), 30800) << "44 x 4.50 + 22 x 5.00";
    EXPECT_EQ(r[0]["vtr_net"].toString(), "VIACAO SUL");
    EXPECT_EQ(r[0]["vtr_sub"].toInt(), 1);
    EXPECT_EQ(r[0]["fun_cao"].toString(), "TORNEIRA");
    EXPECT_EQ(cents(r[1]["vtr_tot"]), 0);
    EXPECT_EQ(r[1]["vtr_net"].toString(), "");
    EXPECT_EQ(cents(r[2]["vtr_tot"]), 10000) << "the typed value wins over 30 x 4.00";
}

TEST_F(Vouchers, ReceiptsCarryTheChosenBenefitsOfTheCentresWorkers) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2024-03-01', 1, 5027, 20, 30)");
    const QString sql = "select * from sp_recibovt (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, :alm, :dal, :ceb, "
                        ":dcb, :ant, :dmt, :opc) ";
    QVariantMap p{{"emp", 1},   {"pcc", 1},      {"tfu", 0},    {"mac", marco}, {"cen", "1"},
                  {"fin", QDate(2024, 3, 31)}, {"tre", 3},   {"alm", 15.5}, {"dal", 2},     {"ceb", 120},
                  {"dcb", 1},   {"ant", 0},      {"dmt", 0},    {"opc", 1}};
    auto r = select(sql, p);
    // EVA is a teacher (not of kind 0), FABIO was admitted in April, the director gets no benefit.
    const struct {
        const char* nome;
        qint64 vtr, ref, ceb;
        int vat, alm, fceb;
    } esperado[] = {{"ANA", 30800, 31000, 12000, 1, 1, 0},  // 15.50 a day on the 20 days of item 5027
                    {"BRUNO", 0, 32550, 12000, 1, 0, 1},    // no item 5027: the 21 weekdays of March
                    {"CARLA", 0, 32550, 12000, 0, 1, 1}};
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(esperado[i].nome);
        EXPECT_EQ(r[i]["fun_nom"].toString(), esperado[i].nome);
        EXPECT_EQ(cents(r[i]["vlr_vtr"]), esperado[i].vtr);
        EXPECT_EQ(cents(r[i]["vlr_ref"]), esperado[i].ref);
        EXPECT_EQ(cents(r[i]["vlr_ceb"]), esperado[i].ceb);
        EXPECT_EQ(r[i]["fun_vat"].toInt(), esperado[i].vat);
        EXPECT_EQ(r[i]["fun_alm"].toInt(), esperado[i].alm);
        EXPECT_EQ(r[i]["fun_ceb"].toInt(), esperado[i].fceb);
    }
    EXPECT_EQ(r[0]["fun_mat"].toString(), "0001");

    // The transport receipt sets only the transport flag and leaves out whoever has no vouchers.
    p["tre"] = 0;
    p["cen"] = "1.01";
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    EXPECT_EQ(r[0]["fun_alm"].toInt(), 0);

    // Only those admitted in the month; a dismissed worker only when asked for.
    p["tre"] = 3;
    p["cen"] = "1";
    p["opc"] = 0;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 0) << "EVA is a teacher, not of kind 0";
    p["tfu"] = 99;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "EVA");
    db.exec("update fun set funcon=99, resafa='2024-03-15' where funcod=2");
    p["opc"] = 1;
    p["tfu"] = 0;
    EXPECT_EQ(select(sql, p).size(), 2) << "BRUNO dismissed in the month is left out";
    p["dmt"] = 1;
    EXPECT_EQ(select(sql, p).size(), 3);
}

TEST_F(Vouchers, AnalyticLinesListEachWorkersCompaniesAndTheCentresTotal) {
    const QString sql = "select * from sp_totalvt (:emp, :mac, :etr, :cta, :tfu) ";
    auto r = select(sql, {{"emp", 1}, {"mac", marco}, {"etr", marco}, {"cta", "1.01"}, {"tfu", 0}});
    ASSERT_EQ(r.size(), 4);
    const struct {
        const char* nome;
        int qtd;
        qint64 uni, tot;
        int especie;
    } esperado[] = {{"ANA", 66, 0, 30800, 1},
                    {"VIACAO SUL - CENTRO", 44, 450, 19800, 2},
                    {"VIACAO SUL - BAIRRO", 22, 500, 11000, 2},
                    {"TOTAL", 66, 0, 30800, 3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]["fun_nom"].toString(), esperado[i].nome);
        EXPECT_EQ(r[i]["vtr_qtd"].toInt(), esperado[i].qtd);
        EXPECT_EQ(cents(r[i]["vtr_uni"]), esperado[i].uni);
        EXPECT_EQ(cents(r[i]["vtr_tot"]), esperado[i].tot);
        EXPECT_EQ(r[i]["especie"].toInt(), esperado[i].especie);
    }
    EXPECT_EQ(r[0]["fun_mat"].toString(), "0001");
    // A later month reads the competence's rows; a month without rows lists nothing.
    r = select(sql, {{"emp", 1}, {"mac", QDate(2024, 5, 1)}, {"etr", marco}, {"cta", "1"}, {"tfu", 99}});
    EXPECT_EQ(r.size(), 6);
    r = select(sql, {{"emp", 1}, {"mac", QDate(2024, 1, 1)}, {"etr", QDate(2024, 1, 1)}, {"cta", "1"}, {"tfu", 99}});
    EXPECT_TRUE(r.isEmpty());
}

} // namespace
