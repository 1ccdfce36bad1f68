/*
 * Checks the fixed-width records that banks receive for salary credits, from in-memory builders up
 * to a file generated from a database. Helpers fill an ArquivoDoCredito with layout, dates and
 * company account, and a FuncionarioDoCredito per worker; a bank's function turns them into a
 * QStringList with one record per entry, and gravararquivodocredito encodes such a list to disk.
 * Assertions cut records with mid(offset, length), offsets counted from zero, so an earlier field
 * that changes width breaks the later ones. A value too long for its field must throw
 * BankFileError. gerararquivodocredito joins these steps on a real selection of workers.
 */
#include "files/bank/bank_records.h"

#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/routines/state_codes.h"
#include "tests/support/full_disk.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Agency and account are kept as typed, punctuation included, because stripping and padding them
// is the builders' work. Each worker gets code 1, so records can be told apart by name, CPF or
// amount but not by code.
FuncionarioDoCredito funcionario(const QString& nome, const QString& cpf, const QString& agencia, const QString& conta,
                                 const char* valor) {
    FuncionarioDoCredito f;
    f.funcod = 1;
    f.funnom = nome;
    f.funcpf = cpf;
    f.funcag = agencia;
    f.funcco = conta;
    // The parse result is dereferenced unchecked, so valor must be a literal Money::parse accepts,
    // with a point before the cents.
    f.calval = *Money::parse(QString::fromLatin1(valor));
    f.marcado = true;
    return f;
}

// Payment (21 December) and creation (19 December) differ on purpose: a record that swaps the two
// dates cannot pass.
ArquivoDoCredito itq() {
    ArquivoDoCredito a;
    a.leiaute = 3;
    a.empresa.empcgc = "11444777000161";
    a.empresa.bannum = "237";
    a.pagamento = QDate(2026, 12, 21);
    a.remessa = QDate(2026, 12, 19);
    a.hora = QTime(10, 15, 30);
    return a;
}

// Builds on itq() for the CNPJ, dates and time and replaces the account. The values carry
// punctuation and check digits so that the split shows: agency "34567" becomes "03456" and "7",
// account "55123-9" becomes "000000055123" and "9", and "98.765-4" becomes "987654".
ArquivoDoCredito cnab240() {
    ArquivoDoCredito a = itq();
    a.leiaute = 25;
    a.empresa.empnom = "EMPRESA MODELO LTDA";
    a.empresa.bannum = "001";
    a.empresa.bancmp = "001";
    a.empresa.bannom = "BANCO DO BRASIL";
    a.empresa.agenum = "34567";
    a.empresa.banc_c = "55123-9";
    a.empresa.banide = "98.765-4";
    return a;
}

} // namespace

TEST(BradescoItq, WritesTheFortyColumnRecords) {
    // The detail reads 1, account 0456789 (from "45.678-9"), payment 20261221, 2.345,67 as cents
    // in 17 places, and record number 0000002. The trailer repeats the total in 18 places and
    // takes number 3.
    const QStringList l = bradescoitq(itq(), {funcionario("JOSE", "52998224725", "1234", "45.678-9", "2345.67")});
    EXPECT_EQ(l, (QStringList{"0201144477700016170202612191015300000001", "1045678920261221000000000002345670000002",
                              "9000000000000234567" + QString(14, ' ') + "0000003"}));
    // No worker: header and a zero trailer numbered 0000002.
    EXPECT_EQ(bradescoitq(itq(), {}).last(), "9000000000000000000" + QString(14, ' ') + "0000002");
}

TEST(BancoDoBrasilCnab240, WritesHeadersSegmentsAndTrailers) {
    // Three workers with two segments each, plus two headers and two trailers, make the ten
    // records expected below.
    FuncionarioDoCredito jose = funcionario("JOSE DE SOUZA", "52998224725", "12345", "9876-0", "1500.05");
    // The state is stored as an index, so it goes through indiceuf; segment B must turn it back
    // into "SP".
    jose.funest = indiceuf("SP");
    const QStringList l = brasilcnab240(cnab240(), {jose, funcionario("MARIA", "11144477735", "12345", "1-1", "2000"),
                                                    funcionario("PEDRO", "", "1234", "22", "0.10")});
    for (const QString& r : l) EXPECT_EQ(r.size(), 240) << r.toStdString();
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0].mid(17, 55), "2" "11444777000161" "987654" + QString(14, ' ') + "03456" "7" "000000055123" "9 ");
    EXPECT_EQ(l[0].mid(157, 14), "000000" "084" "00000");
    // The batch header repeats the company's registration, agency and account at the same columns
    // as the file header.
    EXPECT_EQ(l[1].mid(17, 55), l[0].mid(17, 55));
    EXPECT_EQ(l[1].left(17), "00100011C3001045 ");
    // The whole segment A is compared, which makes it the reference for the columns other tests
    // check in slices: agency at 23, account at 29, name at 43, CPF at 73, payment date at 93,
    // amount at 119, and date and amount again at 154.
    EXPECT_EQ(l[2], "0010001300001A0000010010123450000000098760 JOSE DE SOUZA" + QString(17, ' ') + "52998224725" +
                        QString(9, ' ') + "21122026BRL" + QString(15, '0') + "000000000150005" + QString(20, ' ') +
                        "21122026000000000150005" + QString(40, ' ') + "01" + QString(10, ' ') + "0" +
                        QString(10, ' '));
    // Segment numbers run on through the batch instead of restarting per worker: JOSE has A 1 and
    // B 2, MARIA 3 and 4, PEDRO 5 and 6. The "1" before the padded CPF is its document kind.
    EXPECT_EQ(l[3].left(32), "0010001300002B   100052998224725");
    EXPECT_EQ(l[3].mid(125, 25), "SP21122026000000000150005");
    // An agency without its check digit writes a blank there; no CPF: the PIS kind "3".
    EXPECT_EQ(l[6].mid(8, 5), "00005");
    EXPECT_EQ(l[6].mid(23, 6), "01234 ");
    EXPECT_EQ(l[7].mid(8, 10), "00006B   3");
    // The batch trailer counts itself and its header: 1 + 6 segments + 1 = 8. The total is 1500.05
    // + 2000 + 0.10 = 3500.15, written as 350015 cents. The file trailer below counts one batch
    // and ten records.
    EXPECT_EQ(l[8], "00100015" + QString(9, ' ') + "000008" "000000000000350015" + QString(18, '0') + QString(181, ' '));
    EXPECT_EQ(l[9], "00199999" + QString(9, ' ') + "000001000010" + QString(211, ' '));
}

TEST(BancoDoBrasilCnab240, AnOverLongValueRefusesTheFileNamingWhoseAndWhichField) {
    // Fourteen digits before the hyphen cannot fit the twelve places of the account. Cutting them
    // would credit another account, so the whole file is refused.
    FuncionarioDoCredito f = funcionario("JOSE DE SOUZA", "52998224725", "12345", "12345678901234-5", "1");
    try {
        brasilcnab240(cnab240(), {f});
        FAIL() << "an account of 14 digits was written";
    } catch (const BankFileError& e) {
        // The message has to name both the worker and the field, since the user must find the
        // record to correct among many.
        EXPECT_NE(e.message().indexOf("JOSE DE SOUZA"), -1) << e.message().toStdString();
        EXPECT_NE(e.message().indexOf("conta corrente"), -1);
    }
    ArquivoDoCredito a = itq();
    // The account's own registration is measured as well, and in the header: sixteen digits refuse
    // the file even without a worker.
    a.empresa.bancgc = "1234567890123456";
    EXPECT_THROW(bradescoitq(a, {}), BankFileError);
}

TEST(BankCreditFile, IsCp1252WithCrLfAndAFailedWriteLeavesTheOldFile) {
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath("cnvdsk11.rem");
    gravararquivodocredito(caminho, {QString::fromUtf8("AÇÃO"), "B"});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xC7\xC3O\r\nB\r\n"));
    // The same QFile is opened again further down, and open() fails on a file that is still open.
    f.close();
    // Built before the disk limit applies, so the exception below can come only from the writing.
    const QStringList linhas = brasilcnab240(cnab240(), {});
    {
        // A single record of 240 characters already exceeds the limit of 64, so the write fails
        // partway. The braces end the limit before the file is read back.
        FullDisk disco(64);
        EXPECT_THROW(gravararquivodocredito(caminho, linhas), FileOutputError);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xC7\xC3O\r\nB\r\n"));
    // The old file must also be alone in the folder: a temporary left behind by the failed write
    // would show up here.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"cnvdsk11.rem"});
}

// The whole generation on a database: establishment 1 without a seq row, its Banco do Brasil account, and
// three marked workers of the marked centre "01" (1.500,05 + 2.000,00 + 0,10 = 3.500,15).
TEST(BankCreditFile, GenerationWritesTheWalkAndAdvancesTheCounterOnce) {
    TempDatabase db;
    Employer(1).insert(db);
    Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
    // The same account values as in cnab240(), so the generated records can be compared with those
    // of the in-memory test.
    db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide) values "
            "(1, 1, '55123-9', '001', 'BANCO DO BRASIL', '001', '34567', '98.765-4')");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 1, '01', 'GERAL', 1, 1)");
    const char* valores[] = {"1500.05", "2000", "0.10"};
    for (int cod = 1; cod <= 3; ++cod) {
        Worker(1, cod).employer(1).name(QString("FUNC %1").arg(cod)).admitted(QDate(2024, 1, 1))
            .cpf("52998224725").set("funccc", 1).set("funnbc", "001").set("functa", "01").set("funson", 1)
            .set("funcag", "12345").set("funcco", "9876-0").insert(db);
        // Each worker needs a row of the month in dme and a calculated item 9005, whose calval is
        // the amount credited.
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa) values "
                        "(1, %1, '2026-12-01', 'F', '2024-01-01', '01')").arg(cod));
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values "
                        "(1, %1, '2026-12-01', 1, 9005, %2)").arg(cod).arg(valores[cod - 1]));
    }
    Connection conexao("bank_generation");
    conexao.open(db.settings());
    SelecaoDoCredito s;
    s.empresa = 1;
    s.plano = 5;
    s.nivel = 1;
    s.mes = s.competenciaatual = QDate(2026, 12, 1);
    s.leiaute = 25;
    ArquivoDoCredito a = cnab240();
    // Dates and time stay those of cnab240(), while the company part is replaced by what the
    // database holds for this bank and account.
    a.empresa = empresadocredito(conexao, 1, "001", "55123-9");
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath("cnvdsk11.rem");
    gerararquivodocredito(conexao, s, a, caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR at the end of each entry, so these lines are 241 bytes long
    // and are compared by slices, not by size.
    const QList<QByteArray> linhas = f.readAll().split('\n');
    f.close();
    ASSERT_EQ(linhas.size(), 11); // ten records and the empty rest after the last CR LF
    // Without a seq row the header carries zero; the counter becomes 1 only with this generation,
    // as the query below confirms.
    EXPECT_EQ(linhas[0].mid(157, 6), "000000");
    EXPECT_EQ(linhas[8].left(41), "00100015" + QByteArray(9, ' ') + "000008" "000000000000350015");
    EXPECT_EQ(db.scalar("select brasil from seq where empresa=1"), "1");
    // Banco do Brasil's salary file (and Banco Real's) carries the brasil counter as stored and moves none.
    s.leiaute = a.leiaute = 4;
    // The selection and the file data both carry a layout and must agree, which is why the two
    // were set together.
    gerararquivodocredito(conexao, s, a, caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The stored counter 1 fills the first six of these places, as 000001.
    EXPECT_EQ(f.readAll().mid(157, 9), "000001030");
    EXPECT_EQ(db.scalar("select brasil from seq where empresa=1"), "1");
    conexao.close();
}

// The other CNAB 240 credit files differ from Banco do Brasil's in a few fields: one worker, 1.500,05.
TEST(Cnab240Credit, SantanderBradescoAndSicrediFields) {
    const QList<FuncionarioDoCredito> jose = {funcionario("JOSE DE SOUZA", "52998224725", "12345", "9876-0", "1500.05")};
    ArquivoDoCredito a = cnab240();
    a.empresa.bannum = "33";
    a.empresa.agenum = "0987";
    a.empresa.banide = "45-678-9";
    a.empresa.cgcdamatriz = "11444777000161";
    a.empresa.empcgc = "11444777000242"; // a branch: the head office's CNPJ is written
    a.leiaute = 22;
    // Santander's credit file has one segment per worker, hence 2 headers + 1 + 2 trailers = 5.
    QStringList l = santandercnab240(a, jose);
    ASSERT_EQ(l.size(), 5); // no segment B
    // The company code joins bank, agency and covenant: 0033, 0987 and 00456789, the last from
    // "45-678-9" without hyphens and padded to eight.
    EXPECT_EQ(l[0].mid(17, 35), "211444777000161" + QString(4, ' ') + "0033098700456789");
    EXPECT_EQ(l[0].mid(102, 30), "Banco Santander Banespa       ");
    EXPECT_EQ(l[0].mid(163, 8), "06000000");
    // The worker's agency "12345" loses its fifth character and gets a blank there, where Banco do
    // Brasil writes "012345".
    EXPECT_EQ(l[2].mid(23, 6), "01234 ");
    EXPECT_EQ(l[2].mid(73, 20), "00000000052998224725");
    EXPECT_EQ(l[3].mid(59, 6), "      ");
    a.leiaute = 23;
    // Layout 23 shares the builder but writes the covenant as typed, hyphens kept, left-aligned in
    // twenty places.
    EXPECT_EQ(santandercnab240(a, jose)[0].mid(32, 20), "45-678-9" + QString(12, ' '));

    a = cnab240();
    a.empresa.bannum = "237";
    l = bradescocnab240(a, jose);
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0].mid(163, 8), "08901600");
    EXPECT_EQ(l[1].mid(212, 12), "00000000  01");
    EXPECT_EQ(l[2].mid(17, 3), "000");
    // Zeros stand where Banco do Brasil repeats the payment date and the amount.
    EXPECT_EQ(l[2].mid(154, 23), QString(23, '0'));
    EXPECT_EQ(l[2].mid(217, 2), "  ");
    EXPECT_EQ(l[4].mid(59, 6), "000000");

    a = cnab240();
    a.empresa.bannum = "748";
    a.empresa.cgcdamatriz = "99999999000191"; // Sicredi looks for no head office
    l = sicredi(a, jose);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].mid(18, 14), "11444777000161");
    EXPECT_EQ(l[0].mid(32, 20), "0009876540126" + QString(7, ' '));
    EXPECT_EQ(l[0].mid(58, 14), "000000055123-9"); // the account's last two characters set aside, unchanged
    EXPECT_EQ(l[0].mid(163, 8), "082     ");
    EXPECT_EQ(l[1].mid(172, 5), "00000");
    EXPECT_EQ(l[2].mid(23, 19), "0123450000000098760");
    EXPECT_EQ(l[2].mid(73, 20), QString(20, ' '));
    EXPECT_EQ(l[4].mid(29, 6), "000000");
    // Both lists come from the Sicredi account; for the Bradesco builder it serves only to measure
    // the record width.
    for (const QStringList& r : {l, bradescocnab240(a, jose)})
        for (const QString& x : r) EXPECT_EQ(x.size(), 240);
}

// The CNAB 240 salary files (segment A only): Banco do Brasil's as the base, Santander and Banco Real apart.
TEST(Cnab240Salary, BrasilSantanderAndRealFields) {
    FuncionarioDoCredito ana = funcionario("ANA", "52998224725", "12345", "9876-0", "1500.05");
    // The registration reaches only Real's records in these assertions; Santander writes the CPF
    // at the same columns.
    ana.funmat = "0042";
    const QList<FuncionarioDoCredito> dois = {ana, funcionario("BIA", "11144477735", "12345", "1-1", "2000")};
    ArquivoDoCredito a = cnab240();
    a.leiaute = 4;
    // The batch number is taken from lote as given: 7 appears in the header as 000007.
    a.lote = 7;
    QStringList l = brasil(a, dois);
    ASSERT_EQ(l.size(), 6);
    for (const QString& r : l) EXPECT_EQ(r.size(), 240);
    EXPECT_EQ(l[0].mid(32, 39), "0009876540126" + QString(7, ' ') + "0345670000000551239");
    EXPECT_EQ(l[0].mid(157, 9), "000007030");
    // With no segment B between them, the two workers are numbered 1 and 2.
    EXPECT_EQ(l[2].left(14) + "|" + l[3].left(14), "0010001300001A|0010001300002A");
    EXPECT_EQ(l[2].mid(23, 19), "0123450000000098760");
    EXPECT_EQ(l[4].mid(7, 16), "5         000004");
    EXPECT_EQ(l[5].mid(17, 18), "000001000006000000");
    // Without workers the batch is still written: both headers and both trailers, and the file
    // trailer counts four.
    EXPECT_EQ(brasil(a, {}).size(), 4);
    EXPECT_EQ(brasil(a, {})[3].mid(17, 12), "000001000004");

    a.empresa.bannum = "33";
    a.empresa.agenum = "0987";
    a.empresa.banide = "45-678-9";
    a.empresa.empcgc = "11444777000242";
    a.empresa.cgcdamatriz = "11444777000161";
    l = santander(a, dois);
    // After the company code only the agency 00987 follows; the places where Banco do Brasil has
    // the account stay blank.
    EXPECT_EQ(l[0].mid(18, 54), "11444777000161" + QString(4, ' ') + "0033098700456789" "00987" + QString(15, ' '));
    EXPECT_EQ(l[0].mid(163, 8), "06000000");
    EXPECT_EQ(l[1].mid(13, 3), "031");
    EXPECT_EQ(l[1].mid(172, 45), "00000" + QString(35, ' ') + "00000");
    // Here the worker's agency keeps all five characters and a blank follows, unlike "01234 " in
    // Santander's credit file.
    EXPECT_EQ(l[2].mid(23, 19), "12345 0000000098760");
    EXPECT_EQ(l[2].mid(73, 20), "00000000052998224725");
    EXPECT_EQ(l[2].mid(154, 23), "21122026000000000150005");
    EXPECT_EQ(l[2].mid(217, 2), "01");
    // 1500.05 + 2000 = 3500.05, written twice in 18 places each.
    EXPECT_EQ(l[4].mid(23, 36), "000000000000350005000000000000350005");
    // With bancgc the account's own registration stands.
    a.empresa.bancgc = "52998224725";
    // Eleven digits are taken as a CPF: kind 1 and padded to fourteen. bancgc wins over the head
    // office's CNPJ, which is still set.
    EXPECT_EQ(santander(a, dois)[0].mid(17, 15), "100052998224725");

    a = cnab240();
    a.empresa.bannum = "356";
    a.empresa.agenum = "1234";
    a.empresa.banide = "12.345.678";
    l = real(a, dois);
    EXPECT_EQ(l[0].mid(32, 40), "12340012345PG" + QString(7, ' ') + "01234 0000000551239 ");
    EXPECT_EQ(l[0].mid(163, 8), "04001600");
    EXPECT_EQ(l[1].mid(13, 3), "030");
    EXPECT_EQ(l[2].mid(23, 20), "12345 0000000098760 ");
    EXPECT_EQ(l[2].mid(73, 20), "00000000000000000042");
}

TEST(BradescoFiles, TwoHundredAndFiveHundredColumnRecords) {
    ArquivoDoCredito a = itq();
    a.empresa.empnom = "EMPRESA MODELO LTDA";
    a.empresa.agenum = "1234";
    a.empresa.banraz = "7050";
    a.empresa.banc_c = "12.345-6";
    a.empresa.banide = "321";
    a.lote = 4;
    FuncionarioDoCredito seis = funcionario("JOSE DE SOUZA", "52998224725", "5678", "45.678-9", "2345.67");
    seis.funmat = "42";
    seis.funcef = "07050";
    FuncionarioDoCredito dez = funcionario("MARIA", "11144477735", "5678", "1234567890", "1");
    // A funcef of "CS" yields 07380 in the five places where "07050" is copied for the other
    // worker.
    dez.funcef = "CS";
    a.leiaute = 0;
    QStringList l = bradesco(a, {seis, dez});
    ASSERT_EQ(l.size(), 4);
    for (const QString& r : l) EXPECT_EQ(r.size(), 200);
    EXPECT_EQ((l[0].left(51)).toStdString(), QString("01REMESSA03CREDITO C/C    012340705000123456  00321").toStdString());
    EXPECT_EQ((l[0].mid(76, 38)).toStdString(), QString("237BRADESCO       19122600000BPI211226").toStdString());
    // Agency 05678, then 07050, then the account in eight places, 00456789, and two blanks.
    EXPECT_EQ((l[1].mid(62, 20)).toStdString(), QString("056780705000456789  ").toStdString());
    EXPECT_EQ((l[1].mid(122, 22)).toStdString(), QString("0000420000000234567298").toStdString());
    EXPECT_EQ((l[2].mid(62, 18)).toStdString(), QString("056780738012345678").toStdString());
    // 2345.67 + 1.00 = 2346.67, so the total ends in 234667, and the last six places count four
    // records.
    EXPECT_EQ((l[3].left(14) + l[3].right(6)).toStdString(), QString("90000000234667000004").toStdString());
    a.leiaute = 1;
    l = bradesco(a, {seis});
    // Layout 1 writes both dates with a four-digit year, where layout 0 wrote 191226 and 211226.
    EXPECT_EQ((l[0].mid(94, 26)).toStdString(), QString("1912202601600BPI21122026 N").toStdString());
    // The same 22 characters as in layout 0, two columns earlier.
    EXPECT_EQ((l[1].mid(120, 22)).toStdString(), QString("0000420000000234567298").toStdString());
    EXPECT_EQ((bradesco(a, {}).last().right(6)).toStdString(), QString("000002").toStdString());

    a.leiaute = 2;
    l = bradesco(a, {seis});
    for (const QString& r : l) EXPECT_EQ(r.size(), 500);
    EXPECT_EQ((l[0].left(26)).toStdString(), QString("0000003212011444777000161E").toStdString());
    EXPECT_EQ((l[0].mid(65, 27)).toStdString(), QString("70100004     20261219101530").toStdString());
    EXPECT_EQ((l[0].mid(268, 13)).toStdString(), QString("0123400123456").toStdString());
    // The CPF is split as a fifteen-place document: nine digits 529982247, four zeros where a CNPJ
    // has its branch, and the check digits 25.
    EXPECT_EQ((l[1].mid(288, 42)).toStdString(), QString("0JOSE DE SOUZA             529982247000025").toStdString());
    // Read as 0000004, payment 20261221, account 0456789 and 15 places of cents; the "42" seen
    // there is not the registration but the 4 and the start of the year.
    EXPECT_EQ((l[1].mid(364, 37)).toStdString(), QString("0000004202612210456789000000000234567").toStdString());
    EXPECT_EQ((l[2].left(24)).toStdString(), QString("9000003" "00000000000234567").toStdString());
}
