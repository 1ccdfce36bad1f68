// The procedures behind the worker statistics and the salary, position, cost-centre and course
// histories, called with the statements of their reports on a real database.
#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

// Readable failure messages.
namespace {

using Rows = QList<QStringList>;

// Turns a field into the text the expected rows are written in. The null test has to come first: a
// null date or number would otherwise come out as an empty string or 0.0000, and the tests tell
// null apart from blank and from zero. Trimming drops the padding of fixed-width character
// columns.
QString texto(const QVariant& v) {
    if (v.isNull()) return "null";
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    // A timestamp is cut to its date, so an expected value such as 2024-03-01 matches whether the
    // column is a date or a timestamp.
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date().toString(Qt::ISODate);
    // The driver hands the exact decimals over as a double; four places show every stored digit.
    if (v.metaType().id() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 4);
    return v.toString().trimmed();
}

// Common ground of the tests: SetUp plants two employers with three establishments, a cost-centre
// plan and a region, and each test adds workers, monthly snapshots and payroll items. Rows go in
// through db and the procedures run through conexao. Insert everything before the first call of
// linhas, because the transaction it opens lasts until TearDown and, depending on its isolation,
// may not see rows written later.
class WorkerStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).name("ALFA").registration("11222333").insert(db);
        Employer(2).name("BETA").registration("44555666").insert(db);
        // Establishments 1 and 2 belong to employer 1 and establishment 3 to employer 2. Several
        // tests put a worker in 2 or 3 just to prove that a report for establishment 1 leaves him
        // out.
        estabelecimento(1, 1, "ALFA MATRIZ");
        estabelecimento(1, 2, "ALFA FILIAL");
        estabelecimento(2, 3, "BETA UNICA");
        // These rates are set on establishment 1 alone and feed the charges of the model 8 test:
        // 20% and 5.8% are used as they stand, while 2% is multiplied by 1.2345 to give 2.469%.
        db.exec("update emp set emppfp=20, emppte=5.8, emppat=2, empfap=1.2345 where empcod=1");
        // The account numbers form a tree by prefix: 1.001 and 1.002 lie under 1, and 2.001 under
        // 2. Reports show the name of the top account as the sector, so a worker on 1.001 is
        // expected under ADMINISTRATIVO. Renaming or renumbering an account changes expected rows
        // in several tests.
        const char* contas[][3] = {{"1", "1", "ADMINISTRATIVO"},
                                   {"2", "1.001", "FINANCEIRO"},
                                   {"3", "1.002", "PESSOAL"},
                                   {"4", "2", "PRODUCAO"},
                                   {"5", "2.001", "FABRICA"}};
        for (const auto& c : contas)
            db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (10, %1, '%2', '%3')")
                        .arg(c[0], c[1], c[2]));
        // A worker reaches this region through funrfa=1. One without it gets null for the region
        // and for its manager, supervisor and analyst.
        db.exec("insert into rfa (rfacod, rfanom, rfager, rfasup, rfaana) "
                "values (1, 'REGIAO SUL', 'ANA GERENTE', 'BETO SUPERVISOR', 'CARLA ANALISTA')");
        conexao.open(db.settings());
    }
    void TearDown() override {
        // linhas leaves its transaction open, so it is ended here before the connection closes.
        // Whatever a procedure did through conexao is discarded.
        conexao.rollback();
        conexao.close();
    }

    void estabelecimento(int empreg, int empcod, const QString& nome) {
        // Plan 10 is the one the accounts of SetUp are inserted under, and the one passed as pcc
        // in the summary test. The numbers must stay equal for a centre's name to be found.
        Establishment(empreg, empcod).name(nome).costCentres(10).insert(db);
    }
    // A worker of the registry; extra is a list of further "column=value" pairs.
    void trabalhador(int emp, int cod, const QString& nome, const QString& admissao,
                     const QString& extra = {}) {
        // The registration number is the code padded to four digits, so code 7 becomes 0007. Tests
        // that expect a matricula or fun_mat such as 0002 depend on this.
        Worker trabalhador(emp, cod);
        trabalhador.employer(1)
            .name(nome)
            .set("funadm", admissao)
            .set("funmat", QString::number(cod).rightJustified(4, '0'));
        // Pairs are cut at each semicolon and then at the first equals sign, so a value may
        // contain an equals sign but not a semicolon. Values are SQL literals: text and dates must
        // bring their own quotes, as in resafa='2024-03-05'.
        for (const QString& par : extra.split(';', Qt::SkipEmptyParts)) {
            if (par.trimmed().isEmpty()) continue;
            trabalhador.literal(par.section('=', 0, 0).trimmed(), par.section('=', 1).trimmed());
        }
        trabalhador.insert(db);
    }
    // The worker's snapshot of a month.
    void mes(int emp, int cod, const QString& mac, const QString& extra) {
        // Column list and value list grow side by side in the loop, one entry each per pair, so
        // that they stay matched in the insert. The format of extra is the one trabalhador takes.
        QString colunas = "dmeemp, dmecod, dmemac";
        QString valores = QString("%1, %2, '%3'").arg(emp).arg(cod).arg(mac);
        for (const QString& par : extra.split(';', Qt::SkipEmptyParts)) {
            // SkipEmptyParts drops only parts of zero length. A text ending in a semicolon and a
            // space, as the salary range test builds when its extra is empty, leaves a part
            // holding one blank, which would add a nameless column and break the insert.
            if (par.trimmed().isEmpty()) continue;
            colunas += ", " + par.section('=', 0, 0).trimmed();
            valores += ", " + par.section('=', 1).trimmed();
        }
        db.exec(QString("insert into dme (%1) values (%2)").arg(colunas, valores));
    }
    // The amount is passed as text and pasted into the statement, so 66.67 reaches the database as
    // an exact decimal and never goes through a binary double. The kind of payment esp and the
    // item code pro together decide which report column the amount lands in.
    void item(int emp, int cod, const QString& mac, int esp, int pro, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (%1, %2, '%3', %4, %5, %6)")
                    .arg(emp)
                    .arg(cod)
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    }

    // Runs a statement as the report does and gives the chosen columns of every row as text.
    Rows linhas(const QString& sql, const QVariantMap& params, const QStringList& colunas,
                QStringList* todas = nullptr) {
        // Statements of one test share this connection and its open transaction, which is how the
        // context set by set_contexto is in force for the report called after it.
        conexao.ensureTransaction();
        QSqlQuery q(conexao.database());
        // EXPECT is used because a fatal ASSERT can only stand in a function that returns void. A
        // failed statement is reported with the driver's message and the function still returns,
        // usually with no rows.
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        // Keys are given without the colon, which is added here. Values are bound by name, so the
        // alphabetical order in which the map yields them does not matter.
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        // Column names are read from the result's description, which is there even when no row
        // comes back. They are put in upper case so the comparison does not depend on the driver's
        // spelling.
        if (todas) {
            todas->clear();
            for (int i = 0; i < q.record().count(); ++i)
                todas->append(q.record().fieldName(i).toUpper());
        }
        Rows resultado;
        // A statement without result columns, as an execute procedure can be, has an empty record
        // and is not fetched from.
        while (!q.record().isEmpty() && q.next()) {
            QStringList linha;
            for (const QString& c : colunas) {
                // Columns are looked up by name, so a test may choose a few in the order it likes.
                // A missing name fails the test and puts a question mark in the row, which keeps
                // the remaining columns in their places.
                const int i = q.record().indexOf(c);
                EXPECT_GE(i, 0) << "column " << c.toStdString();
                linha << (i >= 0 ? texto(q.value(i)) : "?");
            }
            resultado << linha;
        }
        return resultado;
    }

    // The order of these two members matters: members are destroyed in reverse, so the connection
    // goes before the database it is open on.
    TempDatabase db;
    Connection conexao{"worker_statistics"};
};

// Snapshots and items are keyed by the first day of their month, so this date stands for the whole
// of March 2024.
const QDate marco(2024, 3, 1);

// ---------------------------------------------------------------- model 1

TEST_F(WorkerStatistics, SummaryByCostCentreWithSharesAndTotal) {
    // ANA and BRUNO are the rows that count for establishment 1. CARLOS is dismissed in the
    // snapshot, DIANA and EDUARDO belong elsewhere, and ANA's February snapshot must not be added
    // to March.
    trabalhador(1, 1, "ANA", "2020-01-10");
    trabalhador(1, 2, "BRUNO", "2021-03-01");
    trabalhador(1, 3, "CARLOS", "2019-06-01", "funcon=99; resafa='2024-03-05'");
    trabalhador(2, 7, "DIANA", "2018-02-01");
    trabalhador(3, 9, "EDUARDO", "2017-01-01");
    mes(1, 1, "2024-03-01", "funpcc=2; centro='FINANCEIRO'; dmesca=3000; dmesdm=3000; funcom=1; funvco=500");
    // hourly: the month's full salary counts; a commission without the commissioned flag does not
    mes(1, 2, "2024-03-01", "funpcc=3; centro='PESSOAL'; funpag=1; dmesca=12.5; dmesdm=2750; funvco=300");
    mes(1, 3, "2024-03-01", "funpcc=2; centro='FINANCEIRO'; dmesca=5000; funcon=99");
    mes(1, 1, "2024-02-01", "funpcc=2; centro='FINANCEIRO'; dmesca=2800; dmesdm=2800");
    mes(2, 7, "2024-03-01", "funpcc=5; centro='FABRICA'; dmesca=2000; dmesdm=2000; funcon=9");
    mes(3, 9, "2024-03-01", "funpcc=5; centro='FABRICA'; dmesca=9999; dmesdm=9999");

    const QString sql = "select * from sp_estatistica (:emp, :mac, :pcc) ";
    const QStringList cols = {"descricao", "qtde", "comissao", "salario", "qtdpctl", "vlrpctl"};
    // The shares are taken of the total row: 3000 of 5750 is 52.1739% and 2750 is 47.8261%, while
    // one worker of two is 50%. The commission of 500 is shown in its own column and does not
    // enter the salary share.
    EXPECT_EQ(linhas(sql, {{"emp", 1}, {"mac", marco}, {"pcc", 10}}, cols),
              (Rows{{"FINANCEIRO", "1", "500.0000", "3000.0000", "50.0000", "52.1739"},
                    {"PESSOAL", "1", "0.0000", "2750.0000", "50.0000", "47.8261"},
                    {"TOTAL GERAL", "2", "500.0000", "5750.0000", "100.0000", "100.0000"}}));

    // All establishments: those of the session's employer, each worker under his own plan's centre.
    linhas("execute procedure set_contexto (1, 2, 'SUPERVISOR', '2024-03-01', 'teste', 'base')", {}, {});
    // With emp 0, DIANA of establishment 2 joins and the total becomes 7750, so 2000 is 25.8065%.
    // EDUARDO's 9999 stays out because establishment 3 has another employer. The total says
    // 100.0000 although three times 33.3333 is 99.9999, so it must not be built by adding up the
    // rounded rows.
    EXPECT_EQ(linhas(sql, {{"emp", 0}, {"mac", marco}, {"pcc", 10}}, cols),
              (Rows{{"FABRICA", "1", "0.0000", "2000.0000", "33.3333", "25.8065"},
                    {"FINANCEIRO", "1", "500.0000", "3000.0000", "33.3333", "38.7097"},
                    {"PESSOAL", "1", "0.0000", "2750.0000", "33.3333", "35.4839"},
                    {"TOTAL GERAL", "3", "500.0000", "7750.0000", "100.0000", "100.0000"}}));

    EXPECT_TRUE(linhas(sql, {{"emp", 1}, {"mac", QDate(2024, 4, 1)}, {"pcc", 10}}, cols).isEmpty())
        << "a month without snapshots has no rows, not even a total";
}

// ---------------------------------------------------------------- models 2, 4, 7, 8: column order

// The spreadsheet writes the c-th result column under the c-th grid title, so the order is the grid's.
TEST_F(WorkerStatistics, SpreadsheetModelsReturnTheGridColumnsInOrder) {
    // No worker or item is inserted here: the names and their order come from the result's
    // description alone. Adding, dropping or moving an output column of one of these procedures
    // means changing its list here together with the grid.
    const struct {
        const char* sql;
        QStringList colunas;
    } modelos[] = {
        {"select * from sp_estatisticacustos (:emp, :mac) ",
         {"MATRICULA",
          "RAMAL",
          "NOME",
          "CPF",
          "CONDICAO",
          "SETOR",
          "CCUSTOS",
          "REGIAO",
          "FILIAL",
          "GERENTE",
          "SUPERVISOR",
          "ANALISTA",
          "SALARIO",
          "PREMIO",
          "DSRPREMIO",
          "TOTALPREMIO",
          "DEMAISVERBAS",
          "FERIAS",
          "RESCISAO",
          "BOLSAAUXILIO",
          "PREMIOESTAGIO",
          "DECIMO",
          "MATERNIDADE",
          "SFAMILIA",
          "FGTSARECOLHER",
          "RECOLHIMENTOGRFC",
          "TOTALFGTS",
          "BASEINSS",
          "VALORINSS",
          "BASEINSSDECIMO",
          "VALORINSSDECIMO",
          "TOTALINSS",
          "VALETRANSPORTE",
          "VALEREFEICAO"}},
        {"select * from sp_estatisticasimples (:emp, :mac, :dia) ",
         {"MATRICULA", "RAMAL", "NOME", "CPF", "FUNCAO", "NASCIMENTO", "ADMISSAO", "ESCOLARIDADE", "CONDICAO",
          "DEMISSAO", "SETOR", "CCUSTOS", "REGIAO", "FILIAL", "GERENTE", "SUPERVISOR", "ANALISTA"}},
        {"select * from sp_estatisticatransporte (:emp, :mac) ",
         {"MATRICULA", "RAMAL", "NOME", "CONDICAO", "SETOR", "CCUSTOS", "REGIAO", "FILIAL", "GERENTE",
          "SUPERVISOR", "ANALISTA", "VALETRANSPORTE", "VALEREFEICAO", "AME_CEM"}},
        {"select * from sp_estatisticaoito (:emp, :mac) ",
         {"MATRICULA", "NOME", "CCUSTOS", "BASEINSS", "VALORINSS", "TERCEIROS", "SEGURORAT", "SEGURADOS",
          "MATERNIDADE", "SFAMILIA"}},
    };
    for (const auto& m : modelos) {
        QStringList obtidas;
        QVariantMap p{{"emp", 1}, {"mac", marco}};
        // Only the worker list takes a day, so it is bound just where the statement has that
        // placeholder.
        if (QString(m.sql).contains(":dia")) p["dia"] = QDate(2024, 3, 15);
        linhas(m.sql, p, {}, &obtidas);
        EXPECT_EQ(obtidas, m.colunas) << m.sql;
    }
}

// ---------------------------------------------------------------- model 2

TEST_F(WorkerStatistics, CostPerWorkerSplitsTheMonthsItemsByKindOfPayment) {
    // ANA has no snapshot for March, so her centre, sector and condition are expected from the
    // registry. CARLOS has one, and his condition DESLIGADO comes from it. EDUARDO works in
    // another establishment and must not appear.
    trabalhador(1, 1, "ANA", "2020-01-10",
                "funcpf='12345678901'; funrfa=1; functa='1.001'; centro='FINANCEIRO'; ncausa='TRABALHANDO'");
    trabalhador(1, 3, "CARLOS", "2019-06-01", "functa='2.001'; centro='FABRICA'; funcon=99");
    trabalhador(3, 9, "EDUARDO", "2017-01-01");
    // the month's snapshot gives the centre and condition of that month
    mes(1, 3, "2024-03-01", "functa='2.001'; centro='FABRICA'; ncausa='DESLIGADO'");
    // Items 700 and 701 are expected in the premio and dsrpremio columns, and their sum in
    // totalpremio: 400 + 66.67 = 466.67. Item 702 is registered but nobody is paid it, so
    // premioestagio stays zero.
    db.exec("insert into pro (empreg, procod, pronom) values (1, 700, 'PREMIO PRODUCAO')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 701, 'DSR PREMIO PRODUCAO')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 702, 'PREMIO ESTAGIO')");
    const QString m = "2024-03-01";
    // Salary takes the 3000 of item 1. Items 18 and 600 have no column of their own and fall into
    // demaisverbas: 500 + 150.25 = 650.25. Item 99 goes to sfamilia and must not be counted there
    // as well.
    item(1, 1, m, 1, 1, "3000");
    item(1, 1, m, 1, 18, "500");
    item(1, 1, m, 1, 600, "150.25");
    item(1, 1, m, 1, 700, "400");
    item(1, 1, m, 1, 701, "66.67");
    item(1, 1, m, 1, 99, "62.04");
    item(1, 1, m, 1, 9003, "4178.96"); // totals and bases are not pay
    item(1, 1, m, 1, 96, "3900");      // nor is the FGTS base of a leave
    // Vacation pay adds up to 1000 + 333.33 = 1333.33. Were the 110 of item 5001 taken for the
    // month's, valorinss would no longer be 428.82.
    item(1, 1, m, 3, 9, "1000");
    item(1, 1, m, 3, 37, "333.33");
    item(1, 1, m, 3, 5001, "110"); // the vacation's INSS is not the month's
    // The thirteenth salary is net of its advance: 1500 + 3000 - 1500 = 3000. Without the
    // deduction the first instalment would be counted twice.
    item(1, 1, m, 5, 10, "1500");
    item(1, 1, m, 6, 11, "3000");
    item(1, 1, m, 6, 5009, "1500"); // the first instalment deducted from the second
    // FGTS of the month and of the thirteenth salary are added, 240 + 240 = 480. The social
    // security figures stay apart, 3900 with 428.82 and 3000 with 255.53, and only totalinss joins
    // the two contributions, giving 684.35.
    item(1, 1, m, 1, 9006, "240");
    item(1, 1, m, 6, 9008, "240");
    item(1, 1, m, 1, 9011, "3900");
    item(1, 1, m, 1, 5001, "428.82");
    item(1, 1, m, 6, 9010, "3000");
    item(1, 1, m, 6, 5004, "255.53");
    item(1, 1, m, 1, 5020, "180");
    item(1, 1, m, 1, 5027, "95.5");
    item(1, 1, "2024-02-01", 1, 1, "2900");
    // The termination pay is 800 + 3000 + 2500 = 6300. Item 9003 holds the same 6300 as a total,
    // so adding it would double the figure. The guide column takes 960 + 80 = 1040, which is also
    // totalfgts because CARLOS has no monthly FGTS.
    item(1, 3, m, 4, 4003, "800");
    item(1, 3, m, 4, 4002, "3000");
    item(1, 3, m, 4, 4046, "2500");
    item(1, 3, m, 4, 4041, "960"); // termination FGTS goes to the guide, not to the pay
    item(1, 3, m, 4, 4032, "80");
    item(1, 3, m, 4, 9003, "6300");
    item(1, 3, m, 4, 9011, "3000");
    item(1, 3, m, 4, 5001, "300");
    item(3, 9, m, 1, 1, "7000");

    const QStringList cols = {"matricula", "ramal",  "nome",   "cpf",     "condicao",   "setor",
                              "ccustos",   "regiao", "filial", "gerente", "supervisor", "analista"};
    const QStringList valores = {"salario",        "premio",           "dsrpremio",       "totalpremio",
                                 "demaisverbas",   "ferias",           "rescisao",        "bolsaauxilio",
                                 "premioestagio",  "decimo",           "maternidade",     "sfamilia",
                                 "fgtsarecolher",  "recolhimentogrfc", "totalfgts",       "baseinss",
                                 "valorinss",      "baseinssdecimo",   "valorinssdecimo", "totalinss",
                                 "valetransporte", "valerefeicao"};
    const Rows r = linhas("select * from sp_estatisticacustos (:emp, :mac) ", {{"emp", 1}, {"mac", marco}},
                          cols + valores);
    // A fatal check, since the rows are indexed below and reading past the end of the list would
    // abort the whole run.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].mid(0, cols.size()),
              (QStringList{"0001", "1", "ANA", "12345678901", "TRABALHANDO", "ADMINISTRATIVO", "FINANCEIRO",
                           "REGIAO SUL", "ALFA MATRIZ", "ANA GERENTE", "BETO SUPERVISOR", "CARLA ANALISTA"}));
    EXPECT_EQ(r[0].mid(cols.size()),
              (QStringList{"3000.0000", "400.0000", "66.6700",  "466.6700",  "650.2500", "1333.3300",
                           "0.0000",    "0.0000",   "0.0000",   "3000.0000", "0.0000",   "62.0400",
                           "480.0000",  "0.0000",   "480.0000", "3900.0000", "428.8200", "3000.0000",
                           "255.5300",  "684.3500", "180.0000", "95.5000"}));
    // Blank and null are distinct here: CARLOS has an empty CPF, while the region and its three
    // names are null because he has no funrfa.
    EXPECT_EQ(r[1].mid(0, cols.size()),
              (QStringList{"0003", "3", "CARLOS", "", "DESLIGADO", "PRODUCAO", "FABRICA", "null",
                           "ALFA MATRIZ", "null", "null", "null"}));
    EXPECT_EQ(r[1].mid(cols.size()),
              (QStringList{"0.0000",    "0.0000",    "0.0000",    "0.0000",    "0.0000",   "0.0000",
                           "6300.0000", "0.0000",    "0.0000",    "0.0000",    "0.0000",   "0.0000",
                           "0.0000",    "1040.0000", "1040.0000", "3000.0000", "300.0000", "0.0000",
                           "0.0000",    "300.0000",  "0.0000",    "0.0000"}));
}

// ---------------------------------------------------------------- model 4

TEST_F(WorkerStatistics, WorkerListAsOfADate) {
    // Each case is one rule of the list, judged for the month of March and the date 2024-03-15.
    // Admission on that very day counts and the day after does not. DIANA is out because she had
    // moved to establishment 2 on the first of the month.
    const struct {
        const char* nome;
        const char* admissao;
        const char* extra;
        bool listado;
    } casos[] = {
        {"ANA", "2020-01-10", "funesc=6; funnct='1990-05-02'; funcao='ANALISTA'", true},
        {"CARLOS", "2019-06-01", "funcon=99; resafa='2024-02-29'", false}, // left before the month
        {"GABRIEL", "2019-06-01", "funcon=99; resafa='2024-03-01'", true}, // left within it: listed
        {"FABIO", "2024-03-16", "", false},                                // admitted after the date
        {"IRENE", "2024-03-15", "", true},                                 // admitted on the date
        {"DIANA", "2018-02-01", "funftr=1; funetr=2; funnco=7; fundtr='2024-03-01'", false},
        {"JOANA", "2018-02-01", "ativo=9", false}, // deleted registration
    };
    int cod = 0;
    for (const auto& c : casos)
        trabalhador(1, ++cod, c.nome, c.admissao, c.extra);
    // Code 20 keeps clear of the codes 1 to 7 that the loop hands out.
    trabalhador(2, 20, "KARINA", "2018-01-01"); // another establishment

    const Rows r = linhas("select * from sp_estatisticasimples (:emp, :mac, :dia) ",
                          {{"emp", 1}, {"mac", marco}, {"dia", QDate(2024, 3, 15)}},
                          {"nome", "funcao", "nascimento", "escolaridade", "demissao"});
    QStringList nomes;
    for (const auto& l : r)
        nomes << l[0];
    QStringList esperados;
    for (const auto& c : casos)
        if (c.listado) esperados << c.nome;
    // Only the expected names are sorted. The names from the procedure are compared as they came,
    // so the test also checks that it returns them in alphabetical order.
    esperados.sort();
    EXPECT_EQ(nomes, esperados);
    ASSERT_FALSE(r.isEmpty());
    // The schooling code 6 must come back as its description, and the accent in it also shows that
    // text survives the trip through the driver. ANA never left, so her dismissal date is null.
    EXPECT_EQ(r[0], (QStringList{"ANA", "ANALISTA", "1990-05-02", "Ensino Médio Completo", "null"}));
    EXPECT_EQ(r[1][4], "2024-03-01");
}

// ---------------------------------------------------------------- model 7

TEST_F(WorkerStatistics, VouchersListOnlyWorkersWhoHadThem) {
    trabalhador(1, 1, "ANA", "2020-01-10");
    trabalhador(1, 2, "BRUNO", "2020-01-10");
    trabalhador(1, 3, "CARLOS", "2020-01-10");
    // BRUNO is listed for item 5034 alone, with zeros in the two other voucher columns, while
    // ANA's ame_cem is null and not zero. CARLOS had a voucher in February but only salary in
    // March, so he is absent.
    item(1, 1, "2024-03-01", 1, 5020, "180");
    item(1, 1, "2024-03-01", 1, 5027, "95.5");
    item(1, 2, "2024-03-01", 1, 5034, "120");
    item(1, 3, "2024-03-01", 1, 1, "3000");
    item(1, 3, "2024-02-01", 1, 5020, "50");
    EXPECT_EQ(linhas("select * from sp_estatisticatransporte (:emp, :mac) ", {{"emp", 1}, {"mac", marco}},
                     {"nome", "valetransporte", "valerefeicao", "ame_cem"}),
              (Rows{{"ANA", "180.0000", "95.5000", "null"}, {"BRUNO", "0.0000", "0.0000", "120.0000"}}));
}

// ---------------------------------------------------------------- model 8

TEST_F(WorkerStatistics, SocialSecurityChargesAtTheEstablishmentsRates) {
    trabalhador(1, 1, "ANA", "2020-01-10", "centro='FINANCEIRO'");
    trabalhador(1, 3, "CARLOS", "2019-06-01", "centro='FABRICA'");
    // ANA's base is 3900 + 3000 = 6900, which gives 1380 at 20%, 400.20 at 5.8% and 170.361 at
    // 2.469%, rounded to 170.36. Adding the vacation's 1333.33 would raise the base to 8233.33.
    // The insured's own part is 428.82 + 255.53 = 684.35.
    item(1, 1, "2024-03-01", 1, 9011, "3900");
    item(1, 1, "2024-03-01", 6, 9010, "3000");
    item(1, 1, "2024-03-01", 1, 5001, "428.82");
    item(1, 1, "2024-03-01", 6, 5004, "255.53");
    item(1, 1, "2024-03-01", 1, 99, "62.04");
    item(1, 1, "2024-03-01", 3, 9011, "1333.33"); // the vacation's own base is in the month's
    // A termination's base is charged like a monthly one: 3000 gives 600, 174 and 74.07. Item 6
    // appears as maternity pay and does not enlarge the base.
    item(1, 3, "2024-03-01", 4, 9011, "3000");
    item(1, 3, "2024-03-01", 4, 5001, "300");
    item(1, 3, "2024-03-01", 1, 6, "2500");
    // Employer 20%, other entities 5.8%, RAT 2% x FAP 1.2345, each to the cent.
    EXPECT_EQ(linhas("select * from sp_estatisticaoito (:emp, :mac) ", {{"emp", 1}, {"mac", marco}},
                     {"nome", "ccustos", "baseinss", "valorinss", "terceiros", "segurorat", "segurados",
                      "maternidade", "sfamilia"}),
              (Rows{{"ANA", "FINANCEIRO", "6900.0000", "1380.0000", "400.2000", "170.3600", "684.3500",
                     "0.0000", "62.0400"},
                    {"CARLOS", "FABRICA", "3000.0000", "600.0000", "174.0000", "74.0700", "300.0000",
                     "2500.0000", "0.0000"}}));
}

// ---------------------------------------------------------------- positions

TEST_F(WorkerStatistics, PositionsOfACostCentreSummaryAndDetail) {
    trabalhador(1, 1, "ANA", "2020-01-10");
    trabalhador(1, 2, "HELENA", "2020-01-10");
    trabalhador(1, 3, "IVO", "2022-05-02");
    trabalhador(1, 4, "BRUNO", "2021-03-01");
    trabalhador(1, 5, "CARLOS", "2019-06-01");
    trabalhador(1, 6, "DORA", "2019-06-01");
    trabalhador(1, 7, "ESTER", "2019-06-01");
    // Ends in a semicolon so that further pairs can be appended directly.
    const QString a = "functa='1.001'; funcao='ANALISTA'; funcbo='252505'; ";
    mes(1, 1, "2024-03-01", a + "dmesca=3000; funcom=1; funvco=200");
    mes(1, 2, "2024-03-01", a + "dmesca=3000");
    mes(1, 3, "2024-03-01", a + "dmesca=3500");
    mes(1, 4, "2024-03-01", "functa='1.002'; funcao='AUXILIAR'; funcbo='411005'; dmesca=1800");
    mes(1, 5, "2024-03-01", a + "dmesca=4000; funcon=99");                     // dismissed in the month
    mes(1, 6, "2024-03-01", a + "dmesca=2000; funtfu=6");                      // an intern
    mes(1, 7, "2024-03-01", "functa='2.001'; funcao='OPERADOR'; dmesca=2100"); // another centre
    const QString sql = "select * from sp_funcoes (:emp, :cta, :sel, :mac, :opc, :aos) ";
    const QStringList cols = {"fun_cbo", "descricao", "admissao", "qtde", "salario", "comissao"};
    auto p = [](const char* cta, int sel, int opc, int aos) {
        return QVariantMap{{"emp", 1},     {"cta", cta}, {"sel", sel},
                           {"mac", marco}, {"opc", opc}, {"aos", aos}};
    };
    // Account 1 takes in 1.001 and 1.002 but not ESTER's 2.001. With sel 9 the intern DORA counts,
    // and with opc 1 the dismissed CARLOS does not: 3000 + 3000 + 3500 + 2000 = 11500 for four
    // people.
    EXPECT_EQ(linhas(sql, p("1", 9, 1, 0), cols),
              (Rows{{"252505", "ANALISTA", "null", "4", "11500.0000", "200.0000"},
                    {"411005", "AUXILIAR", "null", "1", "1800.0000", "0.0000"}}));
    // The switches are reversed: sel 0 drops DORA and opc 0 brings CARLOS back. With aos 1 each
    // position is split by admission date, so ANA and HELENA, both admitted on 2020-01-10, share a
    // row of 6000.
    EXPECT_EQ(linhas(sql, p("1", 0, 0, 1), cols),
              (Rows{{"252505", "ANALISTA", "2019-06-01", "1", "4000.0000", "0.0000"},
                    {"252505", "ANALISTA", "2020-01-10", "2", "6000.0000", "200.0000"},
                    {"252505", "ANALISTA", "2022-05-02", "1", "3500.0000", "0.0000"},
                    {"411005", "AUXILIAR", "2021-03-01", "1", "1800.0000", "0.0000"}}));
    EXPECT_EQ(linhas(sql, p("1.002", 9, 0, 0), cols),
              (Rows{{"411005", "AUXILIAR", "null", "1", "1800.0000", "0.0000"}}));

    const QString sql2 = "select * from sp_funcoes2 (:emp, :cta, :sel, :mac, :opc, :aos) ";
    EXPECT_EQ(linhas(sql2, p("1", 9, 1, 0), {"descricao", "qtde"}),
              (Rows{{"ANALISTA", "4"}, {"AUXILIAR", "1"}}));
    // Here aos 1 puts the names under each position's count. Interns and dismissed workers are
    // both left out, so the four analysts of the previous call become three.
    EXPECT_EQ(linhas(sql2, p("1", 0, 1, 1), {"descricao", "qtde"}), (Rows{{"ANALISTA", "3"},
                                                                          {"ANA", "1"},
                                                                          {"HELENA", "1"},
                                                                          {"IVO", "1"},
                                                                          {"AUXILIAR", "1"},
                                                                          {"BRUNO", "1"}}));
}

// ---------------------------------------------------------------- salary ranges

TEST_F(WorkerStatistics, SalaryRangesOfTheGivenWidth) {
    // The values sit on the edges of the ranges. 1999.994 lies between the printed end 1999.99 and
    // the next start 2000 and must still fall in the second range. The fifth case counts at its
    // monthly 2750, and a salary of zero belongs to no range.
    const struct {
        const char* conta;
        const char* salario; // dmesca; hourly workers carry the month's salary in dmesdm
        const char* mensal;
        const char* extra;
    } casos[] = {
        {"1.001", "999.99", "0", ""},        {"1.001", "1000", "0", ""},    {"1.002", "1999.994", "0", ""},
        {"1.001", "2000", "0", ""},          {"1.001", "12.5", "2750", ""}, {"1.001", "0", "0", ""},
        {"1.001", "1500", "0", "funcon=99"}, {"2.001", "1500", "0", ""},
    };
    int cod = 0;
    for (const auto& c : casos) {
        ++cod;
        trabalhador(1, cod, QString("T%1").arg(cod), "2020-01-01");
        mes(1, cod, "2024-03-01",
            QString("functa='%1'; dmesca=%2; dmesdm=%3; %4").arg(c.conta, c.salario, c.mensal, c.extra));
    }
    const QString sql = "select * from sp_estatisticasalarios (:emp, :mac, :cta, :vlr) ";
    const QStringList cols = {"descritivo", "faixa1", "faixa2", "quantidade"};
    // Here cta is a pattern with its own percent sign, unlike the plain account given to
    // sp_funcoes. Width 1000 puts 999.99 in the first range, 1000 and 1999.994 in the second, 2000
    // and 2750 in the third.
    EXPECT_EQ(linhas(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1%"}, {"vlr", 1000.0}}, cols),
              (Rows{{"FAIXA 001", "0.0000", "999.9900", "1"},
                    {"FAIXA 002", "1000.0000", "1999.9900", "2"},
                    {"FAIXA 003", "2000.0000", "2999.9900", "2"}}));
    EXPECT_EQ(
        linhas(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1.001%"}, {"vlr", 1500.0}}, cols),
        (Rows{{"FAIXA 001", "0.0000", "1499.9900", "2"}, {"FAIXA 002", "1500.0000", "2999.9900", "2"}}));
    // A width of zero cannot divide salaries into ranges, so the answer is no rows and no error.
    EXPECT_TRUE(linhas(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1%"}, {"vlr", 0.0}}, cols).isEmpty());
}

// ---------------------------------------------------------------- salary history

class SalaryHistory : public WorkerStatistics {
protected:
    void SetUp() override {
        // Must run first: it creates the establishments the two registrations refer to and opens
        // the connection.
        WorkerStatistics::SetUp();
        // Worker 5 of establishment 1 came to establishment 2 (code 8) in May 2024.
        trabalhador(1, 5, "MARIA", "2023-11-06", "funftr=1; funetr=2; funnco=8; fundtr='2024-05-01'");
        trabalhador(2, 8, "MARIA", "2023-11-06", "funftr=2; fundte='2024-05-01'");
        const struct {
            int emp, cod;
            const char* mes;
            const char* salario;
            const char* cargo;
            const char* conta;
        } meses[] = {
            {1, 5, "2023-11-01", "1412", "AUXILIAR", "1.001"},
            {1, 5, "2023-12-01", "1412", "AUXILIAR", "1.001"},
            {1, 5, "2024-01-01", "1550.75", "AUXILIAR", "1.001"},
            {1, 5, "2024-02-01", "1550.75", "ASSISTENTE", "1.002"},
            {1, 5, "2024-03-01", "1550.75", "ASSISTENTE", "1.002"},
            {1, 5, "2024-04-01", "1550.75", "ASSISTENTE", "1.002"},
            {1, 5, "2024-05-01", "1550.75", "ASSISTENTE", "1.002"}, // the origin's copy of the transfer month
            {2, 8, "2024-05-01", "1700", "ASSISTENTE", "2.001"},
            {2, 8, "2024-06-01", "1700", "ANALISTA", "2.001"},
        };
        // Placeholder 3 occurs twice and both places are filled, so account 1.001 yields the
        // centre name C1.001 that the cost-centre history expects.
        for (const auto& m : meses)
            mes(m.emp, m.cod, m.mes,
                QString("dmesca=%1; funcao='%2'; functa='%3'; centro='C%3'; funcbo='411010'")
                    .arg(m.salario, m.cargo, m.conta));
        // The reason of January goes with the salary change and is expected in asa_mot. The one of
        // February uses the other pair of columns and belongs to a month in which the salary did
        // not move, so it must not bring a row into the salary history.
        db.exec("insert into tce (tceemp, tcecod, tcemac, tceopc3, tcemot3) "
                "values (1, 5, '2024-01-01', 1, 'DISSIDIO COLETIVO')");
        db.exec("insert into tce (tceemp, tcecod, tcemac, tceopc1, tcemot1) "
                "values (1, 5, '2024-02-01', 1, 'REORGANIZACAO')");
    }
};

TEST_F(SalaryHistory, StartAndEveryChangeAcrossTheTransfer) {
    const QString sql = "select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac desc ";
    const QStringList cols = {"dme_mac", "asa_ant", "asa_pct", "asa_sal", "dme_sca",
                              "fun_cao", "asa_mot", "asa_mes", "asa_ano"};
    // Asked for the new registration with ftr 2, the history also takes the months of the old one.
    // Nine snapshots shrink to three rows, as a month with an unchanged salary is skipped. May
    // exists twice, and its change is measured against 1550.75 with 1700 as the new salary.
    const QVariantMap p{
        {"emp", 2}, {"cod", 8}, {"ini", QDate(2023, 11, 1)}, {"fin", QDate(2024, 12, 1)}, {"ftr", 2}};
    // 1412 -> 1550.75: 9.8265%; 1550.75 -> 1700: 9.6244% (half-way figures rounded to four places).
    EXPECT_EQ(
        linhas(sql, p, cols),
        (Rows{{"2024-05-01", "1550.7500", "9.6244", "149.2500", "1700.0000", "ASSISTENTE", "", "05", "2024"},
              {"2024-01-01", "1412.0000", "9.8265", "138.7500", "1550.7500", "AUXILIAR", "DISSIDIO COLETIVO",
               "01", "2024"},
              {"2023-11-01", "0.0000", "0.0000", "0.0000", "1412.0000", "AUXILIAR", "", "11", "2023"}}));

    // The registration sheet and the contribution relation read it oldest first.
    const Rows crescente =
        linhas("select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac", p, {"dme_mac"});
    EXPECT_EQ(crescente, (Rows{{"2023-11-01"}, {"2024-01-01"}, {"2024-05-01"}}));

    // Without the transfer flag only this registration's months count: its first month is a start.
    QVariantMap so = p;
    so["ftr"] = 0;
    EXPECT_EQ(linhas(sql, so, {"dme_mac", "asa_ant", "dme_sca"}),
              (Rows{{"2024-05-01", "0.0000", "1700.0000"}}));

    // The period limits what is shown, not what a change is measured against.
    QVariantMap periodo = p;
    // February opens the period but is no start row: its 1550.75 equals January's, which is still
    // looked at although it lies outside the period.
    periodo["ini"] = QDate(2024, 2, 1);
    periodo["fin"] = QDate(2024, 5, 1);
    EXPECT_EQ(linhas(sql, periodo, {"dme_mac", "asa_ant", "asa_pct"}),
              (Rows{{"2024-05-01", "1550.7500", "9.6244"}}));
    // The changes fall in January and May, so February to April has nothing to show.
    periodo["fin"] = QDate(2024, 4, 1);
    EXPECT_TRUE(linhas(sql, periodo, {"dme_mac"}).isEmpty());

    EXPECT_TRUE(
        linhas(sql,
               {{"emp", 1}, {"cod", 99}, {"ini", QDate(2023, 1, 1)}, {"fin", QDate(2024, 12, 1)}, {"ftr", 0}},
               cols)
            .isEmpty());
}

TEST_F(SalaryHistory, PositionAndCostCentreHistories) {
    const QVariantMap p{{"emp", 2}, {"cod", 8}, {"ftr", 2}};
    // A row appears when the position differs from the month before. The transfer in May keeps
    // ASSISTENTE and gives none, whereas the centre history below does change in May, to 2.001,
    // and not in June.
    EXPECT_EQ(linhas("select * from sp_evolucaodecargos (:emp, :cod, :ftr) order by meseano ", p,
                     {"meseano", "dme_mac", "car_nom"}),
              (Rows{{"2023-11-01", "2023-11-01", "AUXILIAR"},
                    {"2024-02-01", "2024-02-01", "ASSISTENTE"},
                    {"2024-06-01", "2024-06-01", "ANALISTA"}}));
    EXPECT_EQ(linhas("select * from sp_evolucaocentros (:emp, :cod, :ftr) order by dme_mac", p,
                     {"dme_mac", "fun_cta", "cen_tro"}),
              (Rows{{"2023-11-01", "1.001", "C1.001"},
                    {"2024-02-01", "1.002", "C1.002"},
                    {"2024-05-01", "2.001", "C2.001"}}));
    EXPECT_EQ(linhas("select * from sp_evolucaodecargos (:emp, :cod, :ftr) order by dme_mac",
                     {{"emp", 1}, {"cod", 5}, {"ftr", 1}}, {"car_nom"}),
              (Rows{{"AUXILIAR"}, {"ASSISTENTE"}}))
        << "the origin registration keeps only its own months";
}

// ---------------------------------------------------------------- salaries by position

TEST_F(WorkerStatistics, SalariesOfAPositionMonthByMonth) {
    trabalhador(1, 1, "ANA", "2020-01-10");
    trabalhador(1, 2, "BRUNO", "2020-01-10");
    trabalhador(1, 3, "CARLOS", "2020-01-10");
    // Only these two snapshots carry a name, which the double-click query reads straight from dme.
    // The detail list still expects names for the others, so those must come from the registry.
    mes(1, 1, "2024-01-01", "funcar=4; dmesca=3000; funnom='ANA'");
    mes(1, 2, "2024-01-01", "funcar=4; dmesca=3000; funnom='BRUNO'");
    mes(1, 3, "2024-01-01", "funcar=4; dmesca=3200; funcon=83");
    mes(1, 1, "2024-03-01", "funcar=4; dmesca=3300");
    mes(1, 2, "2024-03-01", "funcar=5; dmesca=3300"); // another position
    mes(2, 1, "2024-02-01", "funcar=4; dmesca=9999"); // another establishment
    const QString sql =
        "select * from sp_evolucaocargos (:emp, :cod, :ini, :fin, :opc, :cnd) order by mes_ano ";
    const QStringList cols = {"mes_ano", "dme_mac", "dme_sca", "fun_nom"};
    auto p = [](int cod, int opc, int cnd) {
        return QVariantMap{{"emp", 1},   {"cod", cod}, {"ini", QDate(2024, 1, 1)}, {"fin", QDate(2024, 3, 1)},
                           {"opc", opc}, {"cnd", cnd}};
    };
    // With opc 0, workers on the same salary are merged and counted, with singular and plural
    // wording. CARLOS, whose condition is 83, is left out by cnd 0. February has no holder in this
    // establishment, yet it keeps a row of nulls so the months run without a gap.
    EXPECT_EQ(linhas(sql, p(4, 0, 0), cols), (Rows{{"2024-01-01", "01/2024", "3000.0000", "2 FUNCIONÁRIOS"},
                                                   {"2024-02-01", "02/2024", "null", "null"},
                                                   {"2024-03-01", "03/2024", "3300.0000", "1 FUNCIONÁRIO"}}));
    // With opc 1 there is a row for each person, and cnd 1 lets CARLOS in with his 3200.
    Rows analitico = linhas(sql, p(4, 1, 1), cols);
    std::sort(analitico.begin(), analitico.end()); // the report orders by month only
    EXPECT_EQ(analitico, (Rows{{"2024-01-01", "01/2024", "3000.0000", "ANA"},
                               {"2024-01-01", "01/2024", "3000.0000", "BRUNO"},
                               {"2024-01-01", "01/2024", "3200.0000", "CARLOS"},
                               {"2024-02-01", "02/2024", "null", "null"},
                               {"2024-03-01", "03/2024", "3300.0000", "ANA"}}));
    // A summary row double-clicked lists who earned that salary in that month.
    EXPECT_EQ(
        linhas("select funnom, dmesca, funsal from dme where dmeemp=:emp and dmemac=:mac and funcar=:car "
               "and dmesca=:sca order by funnom ",
               {{"emp", 1}, {"mac", QDate(2024, 1, 1)}, {"car", 4}, {"sca", 3000.0}}, {"funnom"}),
        (Rows{{"ANA"}, {"BRUNO"}}));
    EXPECT_TRUE(linhas(sql, p(6, 1, 2), cols).isEmpty()) << "a position nobody held has no months";
    // A period that starts in April and ends in March yields no months, not even empty ones.
    QVariantMap invertido = p(4, 0, 2);
    invertido["ini"] = QDate(2024, 4, 1);
    EXPECT_TRUE(linhas(sql, invertido, cols).isEmpty());
}

// ---------------------------------------------------------------- courses

TEST_F(WorkerStatistics, WorkersWhoTookACourse) {
    // DIANA's registration was transferred away and she is left out, though CARLOS, dismissed,
    // still counts as having taken the course.
    trabalhador(1, 1, "BRUNO", "2020-01-10");
    trabalhador(1, 2, "ANA", "2020-01-10");
    trabalhador(1, 3, "DIANA", "2020-01-10", "funftr=1; funetr=2; funnco=7");
    trabalhador(1, 4, "CARLOS", "2020-01-10", "funcon=99");
    // The hours are passed as text and pasted unquoted, so 12.5 stays an exact decimal. The month
    // is the same for all rows, while the completion date varies and is what the report shows.
    auto curso = [&](int cod, int seq, int crs, const char* conclusao, const char* carga) {
        db.exec(QString("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudco, fcucho) "
                        "values (1, %1, '2024-01-01', %2, %3, '%4', %5)")
                    .arg(cod)
                    .arg(seq)
                    .arg(crs)
                    .arg(conclusao, carga));
    };
    curso(1, 1, 10, "2023-05-10", "40");
    curso(2, 2, 10, "2023-06-20", "12.5");
    curso(3, 3, 10, "2023-06-20", "40");
    curso(4, 4, 10, "2022-01-15", "8");
    // ANA's second course has another code and must not give her a second row.
    curso(2, 5, 11, "2023-07-01", "16");
    EXPECT_EQ(linhas("select * from sp_evolucaocursos (:emp, :cod) order by fun_nom ",
                     {{"emp", 1}, {"cod", 10}}, {"fun_nom", "fun_mat", "fcu_dco", "fcu_cho"}),
              (Rows{{"ANA", "0002", "2023-06-20", "12.5000"},
                    {"BRUNO", "0001", "2023-05-10", "40.0000"},
                    {"CARLOS", "0004", "2022-01-15", "8.0000"}}));
}

} // namespace
