/*
 * Tests the RAIS reading and writing functions directly on a temporary database, without a form.
 * One path keeps the yearly marks, the responsible person and the PAT figures; the other reads
 * establishments with their workers, turns them into fixed-width records and writes these to disk.
 * The tests set up rows and check results through db, while the functions under test work through
 * conexao, which is opened on the same database. Marks must be prepared before a file is made for
 * all establishments, because they decide which of them are written.
 */
#include "files/statutory/rais/rais_reading.h"

#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/records/record_writer.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Employer 1 with the establishments 1 "ALFA" (11222333000181) and 2 "BETA"; 3 "GAMA" is not listed
// (empgam 0).
class RaisNoBanco : public ::testing::Test {
protected:
    // Everything is inserted before conexao opens, so the connection under test starts with the
    // establishments in place.
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").set("empmun", "3550308").insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").insert(db);
        Establishment(1, 3).name("GAMA").cnpj("55444333000122").set("empgam", 0).insert(db);
        conexao.open(db.settings());
    }
    // Work left pending is undone before the connection closes, including after a test that
    // stopped at a failed assertion.
    void TearDown() override {
        conexao.rollback();
        conexao.close();
    }
    QString marcas() {
        return db.scalar("select list(empresa || ':' || rais, ',') from (select empresa, rais from son where "
                         "meseano='2025-12-01' order by empresa)");
    }
    // Here emp is the establishment; the employer is fixed at 1. funrai and funcon are set to 1 so
    // that the worker is counted, and the PAT test later changes funcon to take some workers out.
    void trabalhador(int emp, int cod, const QString& nome, const QString& pis) {
        Worker(emp, cod)
            .employer(1)
            .name(nome)
            .pis(pis)
            .admitted(QDate(2020, 3, 2))
            .salary("2000")
            .set("funcat", 1)
            .set("funcon", 1)
            .set("funrai", 1)
            .set("funtfu", 0)
            .insert(db);
    }
    // Kind 1 is fixed in the statement. A row of another kind, such as the 13th salary with kind
    // 6, needs its own insert.
    void item(int emp, int cod, const QDate& mac, int pro, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (%1, %2, "
                        "'%3', 1, %4, %5, 0)")
                    .arg(emp)
                    .arg(cod)
                    .arg(mac.toString("yyyy-MM-dd"))
                    .arg(pro)
                    .arg(valor));
    }
    TempDatabase db;
    // Members are destroyed in reverse order, so declaring the connection after the database ends
    // it before the database goes away.
    Connection conexao{"rais"};
};

TEST_F(RaisNoBanco, TheYearsMarksArePreparedOnceAndTheUnlistedGo) {
    // GAMA gets a row by hand although it is not listed; preparing the year must delete it and not
    // merely skip it.
    db.exec("insert into son (empresa, meseano, rais) values (3, '2025-12-01', 1)");
    prepararmarcasrais(conexao, 2025);
    EXPECT_EQ(marcas(), "1:1,2:1");
    marcarempresarais(conexao, 2, 2025, 0);
    prepararmarcasrais(conexao, 2025); // the workbench opened again
    EXPECT_EQ(marcas(), "1:1,2:0") << "no second row, the mark kept";
    // Preparing 2025 writes under December 2025 alone and leaves the previous year without rows.
    EXPECT_EQ(db.scalar("select count(*) from son where meseano='2024-12-01'"), "0");
}

TEST_F(RaisNoBanco, MarkingOneAllOrAnEstablishmentWithoutARow) {
    prepararmarcasrais(conexao, 2025);
    marcarempresarais(conexao, 1, 2025, 0);
    EXPECT_EQ(marcas(), "1:0,2:1");
    marcarempresarais(conexao, 1, 2025, 1);
    EXPECT_EQ(marcas(), "1:1,2:1");
    db.exec("delete from son where empresa=2");
    marcarempresarais(conexao, 2, 2025, 0);
    EXPECT_EQ(marcas(), "1:1,2:0") << "the establishment without a row gets one";
    // No establishment 9 exists. Marking all goes by the month of the rows and not by the list of
    // establishments, so this row changes too.
    db.exec("insert into son (empresa, meseano, rais) values (9, '2025-12-01', 1)");
    marcartodasrais(conexao, 2025, 0);
    EXPECT_EQ(marcas(), "1:0,2:0,9:0") << "every row of the month";
}

TEST_F(RaisNoBanco, TheResponsible) {
    EXPECT_EQ(conferirresponsavelrais(" ", QDate(1980, 5, 15)), u("Informe o Nº do Cpf do Responsável"));
    EXPECT_EQ(conferirresponsavelrais("12345678909", QDate()), u("Informe a Data de Nascimento do Responsável"));
    // 30/12/1899 is a valid QDate, yet it is treated like the null date and refused with the same
    // message.
    EXPECT_EQ(conferirresponsavelrais("12345678909", QDate(1899, 12, 30)),
              u("Informe a Data de Nascimento do Responsável"));
    // No message means that the data were accepted; the check itself stores nothing, and saving is
    // a separate call.
    EXPECT_FALSE(conferirresponsavelrais("12345678909", QDate(1980, 5, 15)));
    gravarresponsavelrais(conexao, 1, "12345678909", QDate(1980, 5, 15));
    EXPECT_EQ(db.scalar("select empcpa || ' ' || empndr from emp where empcod=1"), "12345678909 1980-05-15");
}

// 60 item-9003 rows within five minimum wages (5 workers × 12 months) and 9 counted workers: 60 ÷ 12 = 5
// up to five, 9 − 5 = 4 above.
TEST_F(RaisNoBanco, ThePatEstimateAndItsSettings) {
    for (int mes = 1; mes <= 12; ++mes)
        db.exec(QString("update or insert into ime (indmac, indsal) values ('2025-%1-01', 1518) matching (indmac)")
                    .arg(mes, 2, 10, QChar('0')));
    for (int cod = 1; cod <= 9; ++cod)
        trabalhador(1, cod, QString("T%1").arg(cod), QString("1000000000%1").arg(cod));
    for (int cod = 1; cod <= 5; ++cod)
        for (int mes = 1; mes <= 12; ++mes)
            item(1, cod, QDate(2025, mes, 1), 9003, "150");
    // Five times 1518 is 7590.00, so this row is one cent over the limit and stays out of the 60.
    item(1, 6, QDate(2025, 1, 1), 9003, "7590.01"); // above five minimum wages (7.590,00)
    const EstimativaPat e = calcularestimativapat(conexao, 1, 2025);
    EXPECT_EQ(e.ate5, 5);
    EXPECT_EQ(e.acima5, 4);
    gravarestimativapat(conexao, 1, e);
    EXPECT_EQ(db.scalar("select empva5 || '/' || empvd5 from emp where empcod=1"), "5/4");

    // 36 more rows of three workers dismissed before the year: 96 rows, 6 counted workers.
    for (int cod = 7; cod <= 9; ++cod) {
        db.exec(QString("update fun set funcon=99, resafa='2024-05-10' where funemp=1 and funcod=%1").arg(cod));
        for (int mes = 1; mes <= 12; ++mes)
            item(1, cod, QDate(2025, mes, 1), 9003, "150");
    }
    const EstimativaPat f = calcularestimativapat(conexao, 1, 2025);
    EXPECT_EQ(f.ate5, 8);
    // 96 / 12 = 8 is more than the 6 workers counted. The difference of -2 is held at zero, since
    // a count of people cannot be negative.
    EXPECT_EQ(f.acima5, 0);

    // The percentages all differ, so two columns exchanged in the write would show in the joined
    // text.
    DadosPat p;
    p.empepa = 1;
    p.empva5 = 8;
    p.empvd5 = 0;
    p.emppsp = 10;
    p.emppac = 20;
    p.empprc = 30;
    p.empprt = 40;
    p.emppca = 50;
    p.emppal = 60;
    p.empscp = 4;
    gravarpat(conexao, 1, p);
    EXPECT_EQ(db.scalar("select empepa||','||empva5||','||empvd5||','||emppsp||','||emppac||','||empprc||','||"
                        "empprt||','||emppca||','||emppal||','||empscp from emp where empcod=1"),
              "1,8,0,10,20,30,40,50,60,4");
    const DadosPat lido = lerpat(conexao, 1);
    EXPECT_EQ(lido.emppal, 60);
    EXPECT_EQ(lido.empscp, 4);
}

// ALFA with two workers paid in 2025, BETA marked NÃO: the file of the current layout from the database.
TEST_F(RaisNoBanco, TheFileFromTheDatabaseByteByByte) {
    trabalhador(1, 1, "ANA", "10000000001");
    trabalhador(1, 2, "BRUNO", "10000000002");
    trabalhador(2, 3, "CARLA", "10000000003");
    db.exec("update or insert into pro (empreg, procod, prorai) values (1, 1, 1) matching (empreg, procod)");
    for (int cod = 1; cod <= 3; ++cod)
        item(cod == 3 ? 2 : 1, cod, QDate(2025, 6, 1), 1, "2000");
    // BRUNO's 13th: the advance of July (item 20) and the second instalment of December (9003, kind 6).
    item(1, 2, QDate(2025, 7, 1), 20, "500");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 2, '2025-12-01', "
            "6, 9003, 1500, 0)");
    prepararmarcasrais(conexao, 2025);
    // BETA has a paid worker and is still read below, with the mark NÃO; it is left out only when
    // the records are built. That is why two establishments come back but there are five lines,
    // none for CARLA.
    marcarempresarais(conexao, 2, 2025, 0);
    OpcoesRais o;
    o.ano = 2025;
    o.datageracao = QDate(2026, 7, 10);
    o.diainicial = QDate(2025, 1, 1);
    // The period is given by the first days of its first and last months, the form in which calmac
    // stores a month.
    o.diafinal = QDate(2025, 12, 1);
    o.competenciaatual = QDate(2026, 7, 1);
    const QList<EmpresaRais> empresas = lerempresasrais(conexao, o);
    ASSERT_EQ(empresas.size(), 2);
    EXPECT_EQ(empresas[1].marca, u("NÃO"));
    const QStringList linhas = registrosraisatual(empresas, o);
    ASSERT_EQ(linhas.size(), 5);
    // The fields take 6 + 14 + 2 + 1 + 6 + 6 = 35 characters, and 516 blanks fill the record to
    // 551.
    EXPECT_EQ(linhas[4], "000005" + QString("11222333000181") + "01" + "9" + "000001" + "000002" +
                             QString(516, u' '));
    EXPECT_EQ(linhas[2].mid(207, 9), "000200000") << "June's pay of ANA";
    // The advance of 500 in July is written as 000050000 with month 07. The December instalment is
    // recorded as 1500 in full, so the advance comes off: 1500 - 500 = 1000, written as 000100000
    // with month 12.
    EXPECT_EQ(linhas[3].mid(270, 22), "000050000" + QString("07") + "000100000" + "12")
        << "BRUNO's 13th brought up to date from the payroll";

    QTemporaryDir pasta;
    // The establishment's name becomes a folder name. This one contains slashes and two dots, and
    // the path must still lie under arquivos.
    const QString caminho = QDir(pastadarais(pasta.path(), "ALFA / ../X", 2025)).filePath("RAIS.TXT");
    EXPECT_TRUE(caminho.startsWith(pasta.path() + "/arquivos/")) << caminho.toStdString();
    EXPECT_FALSE(caminho.contains("..")) << caminho.toStdString();
    // The writer does not create folders; without this step it would throw, as the last test
    // shows.
    QDir().mkpath(QFileInfo(caminho).path());
    gravararquivorais(caminho, linhas);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Each record takes 551 bytes plus the two of its line end, the last record included, so 5 ×
    // 553 = 2765.
    EXPECT_EQ(bytes.size(), 5 * 553);
    EXPECT_EQ(bytes.mid(551, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.right(2), QByteArray("\r\n"));
}

TEST_F(RaisNoBanco, OneWorkerAloneUnderHisEstablishment) {
    trabalhador(1, 1, "ANA", "10000000001");
    trabalhador(1, 2, "BRUNO", "10000000002");
    db.exec("update or insert into pro (empreg, procod, prorai) values (1, 1, 1) matching (empreg, procod)");
    item(1, 1, QDate(2025, 6, 1), 1, "2000");
    item(1, 2, QDate(2025, 6, 1), 1, "2000");
    OpcoesRais o;
    o.ano = 2025;
    o.diainicial = QDate(2025, 1, 1);
    o.diafinal = QDate(2025, 12, 1);
    // The selection names establishment 1 and worker 2. No marks were prepared in this test, and
    // the establishment is written all the same.
    const QList<EmpresaRais> empresas = lerempresasrais(conexao, o, SelecaoRais{1, 2});
    ASSERT_EQ(empresas.size(), 1);
    ASSERT_EQ(empresas[0].trabalhadores.size(), 1);
    EXPECT_EQ(empresas[0].trabalhadores[0].funnom, "BRUNO");
    const QStringList linhas = registrosraisgenerica(empresas, o);
    ASSERT_EQ(linhas.size(), 4);
    // After 6 + 14 + 2 + 1 = 23 characters come the two totals, one establishment and one worker:
    // ANA is not counted although she was paid.
    EXPECT_EQ(linhas[3].mid(23, 12), "000001000001");
}

TEST_F(RaisNoBanco, AFileThatCannotBeWrittenLeavesNothing) {
    QTemporaryDir pasta;
    const QString caminho = pasta.path() + "/nao/existe/RAIS.TXT";
    EXPECT_ANY_THROW(gravararquivorais(caminho, {"000001"}));
    EXPECT_FALSE(QFile::exists(caminho));
    // A refused line leaves no file either.
    const QString outro = pasta.path() + "/RAIS.TXT";
    // The first line could be written and the second has letters the file does not accept. The
    // whole file is given up, so no partial file with the good line remains.
    EXPECT_THROW(gravararquivorais(outro, {"000001", u("ŁÓDŹ")}), RecordError);
    EXPECT_FALSE(QFile::exists(outro));
}

} // namespace
