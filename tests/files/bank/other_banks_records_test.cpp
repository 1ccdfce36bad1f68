/*
 * Checks the record builders of the remaining banks, among them Caixa, Unibanco, Itaú, HSBC,
 * Banese and Oboé, and the payslip files that Itaú and Banco do Brasil receive. The first tests
 * feed hand-made structs to one builder at a time and compare slices by zero-based offset. The
 * OtherBankGeneration fixture then runs the path from database rows to a file, to show which
 * fields are read for a layout and calculation and when a counter moves. Two rules recur: a value
 * that does not fit refuses the file, and a failed generation leaves neither a file nor an
 * advanced counter.
 */
#include "files/bank/bank_records.h"

#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/records/record_writer.h"
#include "tests/support/full_disk.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns n blanks, which keeps the width of filler fields readable in the expected texts.
const QString b(int n) { return QString(n, ' '); }

// Registration, account kind and operation stay unset; a test that needs them assigns them
// afterwards.
FuncionarioDoCredito funcionario(const QString& nome, const QString& agencia, const QString& conta, const char* valor) {
    FuncionarioDoCredito f;
    f.funcod = 1;
    f.funnom = nome;
    f.funcpf = "52998224725";
    f.funcag = agencia;
    f.funcco = conta;
    f.calval = *Money::parse(QString::fromLatin1(valor));
    f.marcado = true;
    return f;
}

// Sets neither agency, account nor covenant, because each bank formats them differently. Creation,
// payment and competence are three different dates, so a record shows which one it uses.
ArquivoDoCredito arquivo(int leiaute) {
    ArquivoDoCredito a;
    a.leiaute = leiaute;
    a.empresa.empnom = "EMPRESA MODELO LTDA";
    a.empresa.empcgc = "11444777000161";
    a.empresa.bannom = "BANCO";
    a.pagamento = QDate(2026, 12, 21);
    a.remessa = QDate(2026, 12, 19);
    a.hora = QTime(10, 15, 30);
    a.mes = QDate(2026, 12, 1);
    return a;
}

// The record itself is printed on failure, since a wrong length alone does not tell which one it
// was.
void todos(const QStringList& linhas, int comprimento) {
    for (const QString& l : linhas) EXPECT_EQ(l.size(), comprimento) << l.toStdString();
}

// Both sides become std::string so that a failure prints plain text. An argument may be a literal,
// a QString or a sum of both, and adjacent literals are joined by the compiler, which lets the
// expected texts be split at field borders.
#define EXPECT_TEXT(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

} // namespace

// Caixa choice 7: covenant 12345 → "012345" + the choice's suffix; the company account "12.345.678-9"
// cut to nine ("12.345.67") and stripped → "1234567" → "001234567".
TEST(CaixaFiles, SalaryOnTheExtendedBaseHeaderDetailsAndTrailer) {
    ArquivoDoCredito a = arquivo(7);
    a.empresa.banide = "12345";
    a.empresa.agenum = "0612";
    a.empresa.banc_c = "12.345.678-9";
    a.empresa.bannom = "CAIXA ECONOMICA FEDERAL";
    a.lote = 41;
    FuncionarioDoCredito ana = funcionario("ANA LIMA", "0612", "00012345-6", "1200");
    ana.funcef = "013";
    FuncionarioDoCredito bia = funcionario("BIA", "612", "1-1", "0.50");
    const QStringList l = caixaeconomica(a, {ana, bia});
    ASSERT_EQ(l.size(), 4);
    todos(l, 150);
    // Covenant 12345 fills six places, and the choice's 060001 and eight blanks complete the
    // twenty.
    EXPECT_TEXT(l[0].left(22), "A1012345060001" + b(8));
    // The bank's name is cut to twenty characters, "CAIXA ECONOMICA FEDE", and lote 41 is written
    // as 000041 as given.
    EXPECT_TEXT(l[0].mid(22, 76), "EMPRESA MODELO LTDA 104CAIXA ECONOMICA FEDE20261219"
                                  "00004104FOLHA PAGAMENTO  ");
    EXPECT_TEXT(l[0].mid(98), "0612003001234567PP" + b(27) + "000000 ");
    // Operation 013 takes three places and leaves nine for the account: "00012345-6" becomes
    // 000123456. The amount 1200 is 120000 cents, and the record is number 2 because the header
    // counts as 1.
    EXPECT_TEXT(l[1], "EANA LIMA" + b(17) + "0612013000123456" + b(2) + "2026122100000000012000003" + b(60) + "000002" +
                          b(8) + "0000020");
    // No operation: "00" and a ten-digit account.
    EXPECT_TEXT(l[2].mid(26, 16), "0612000000000011");
    // The trailer counts all four records; 1200 + 0.50 gives 120050 cents.
    EXPECT_TEXT(l[3].left(24), "Z000004" "00000000000120050");
    EXPECT_TEXT(l[3].mid(143), "000004 ");
    EXPECT_TEXT(caixaeconomica(a, {}).last().left(7), "Z000002");
}

TEST(CaixaFiles, TheChoicesDifferInCovenantClientTailAndTrailer) {
    ArquivoDoCredito a = arquivo(6);
    a.empresa.banide = "123";
    a.empresa.agenum = "0612";
    a.empresa.banc_c = "123456789012";
    FuncionarioDoCredito ana = funcionario("ANA LIMA", "0612", "00012345-6", "1200");
    ana.funmat = "A7";
    ana.funcef = "CC";
    QStringList l = caixaeconomica(a, {ana});
    todos(l, 150);
    EXPECT_TEXT(l[0].mid(2, 20), "000123020001" + b(8));
    // Choice 6 leaves the tail of the header blank, where choice 7 writes agency and account.
    EXPECT_TEXT(l[0].mid(98), b(52));
    // A two-letter kind is copied as it is and leaves ten places for the account, against nine
    // after a three-digit operation.
    EXPECT_TEXT(l[1].mid(26, 16), "0612CC0000123456");
    EXPECT_TEXT(l[1].mid(69), b(80) + "2");
    EXPECT_TEXT(l[2].mid(143), "000003 ");

    // SIACC: the registration as client, the name of 60, the record before it at 144-149.
    a.leiaute = 8;
    l = caixaeconomicasiacc(a, {ana, ana});
    todos(l, 150);
    EXPECT_TEXT(l[0].mid(2, 20), "000123060001" + b(8));
    EXPECT_TEXT(l[0].mid(98, 18), "0612003123456789PP"); // only the digits of the first nine characters
    // The client field holds the registration, so the name moves to the sixty characters after
    // column 69.
    EXPECT_TEXT(l[1].mid(1, 25), "A7" + b(23));
    EXPECT_TEXT(l[1].mid(69), "ANA LIMA" + b(52) + "000002" + b(8) + "0000010");
    EXPECT_TEXT(l[2].mid(129), "000003" + b(8) + "0000020");
    // The trailer is the fourth record but carries 3, the number of the one before it; in choice 6
    // above it carried its own number.
    EXPECT_TEXT(l[3].mid(143), "000003 ");

    // SICOV 150: always blanks after the covenant, "037" and nine digits, zeros before the total.
    a.empresa.banide = "1234567";
    // The layout in a is still 8 here, so the differences checked below come from the function
    // called.
    l = caixaeconomicasicov150(a, {ana});
    todos(l, 150);
    EXPECT_TEXT(l[0].mid(2, 20), "1234567" + b(13));
    // The operation 037 is fixed: the worker's "CC" is not used.
    EXPECT_TEXT(l[1].mid(26, 16), "0612037000123456");
    EXPECT_TEXT(l[2].left(41), "Z000003" + QString(17, '0') + "00000000000120000");
    // A covenant of seven digits is followed by blanks in the other choices too.
    a.leiaute = 7;
    EXPECT_TEXT(caixaeconomica(a, {})[0].mid(2, 20), "1234567" + b(13));
}

TEST(BanestesFile, HeaderDetailAndTrailer) {
    ArquivoDoCredito a = arquivo(10);
    // A payment in February 2027 while the competence stays December 2026: the header's "022027"
    // shows that it follows the payment date.
    a.pagamento = QDate(2027, 2, 28);
    a.empresa.banide = "77";
    a.empresa.banc_c = "123.456-7";
    FuncionarioDoCredito f = funcionario("ANA LIMA", "0612", "12.345-6", "1500.05");
    f.funmat = "A12";
    f.funcef = "CC";
    FuncionarioDoCredito g = f;
    g.funcef = "7";
    const QStringList l = banestes(a, {f, g});
    ASSERT_EQ(l.size(), 4);
    todos(l, 120);
    EXPECT_TEXT(l[0].left(87), "100000100077EMPRESA MODELO LTDA" + b(11) + "11444777000161" "00001234567" "20261219C1" +
                                   b(3) + "022027P");
    // The registration "A12" contains a letter and is still padded with zeros on the left to nine
    // places.
    EXPECT_TEXT(l[1].left(91), "2000002000000A12ANA LIMA" + b(22) + "3" "00000123456" "00052998224725" "20270228"
                                                                        "00000150005");
    // The kind is one character: "CC" was translated to 3 above, and "7" is copied.
    EXPECT_TEXT(l[2].mid(46, 1), "7");
    // Two credits of 1500.05 make 3000.10, or 300010 cents.
    EXPECT_TEXT(l[3].left(30), "9999999" + b(6) + "00000000000300010");
    // No worker: the header and a trailer with a zero total.
    const QStringList vazio = banestes(a, {});
    ASSERT_EQ(vazio.size(), 2);
    EXPECT_TEXT(vazio[1].left(30), "9999999" + b(6) + QString(17, '0'));
}

// Unibanco choice 13, bank 341, the worker's agency 0456 and account 98765-4, 2.500,00: part one
// 3410456 × 5 = 17052280 → "1705228000" (ten places, one zero in front: "01705228000"); part two
// (98765 + 250000) × 5 = 1743825 → "0174382500"; characters 2 to 19 of the 21 → "170522800001743825".
TEST(UnibancoFiles, AccountCreditWithItsControlNumber) {
    ArquivoDoCredito a = arquivo(13);
    a.empresa.bannum = "341";
    a.empresa.bannom = "UNIBANCO";
    a.empresa.agenum = "123";
    a.empresa.banc_c = "4567-8";
    a.empresa.banide = "99";
    FuncionarioDoCredito f = funcionario("ANA LIMA", "0456", "98765-4", "2500");
    f.funmat = "77";
    // The copy differs only in the CPF, so a difference between the two records must come from
    // that.
    FuncionarioDoCredito semcpf = f;
    semcpf.funcpf = "";
    const QStringList l = unibanco(a, {f, semcpf});
    ASSERT_EQ(l.size(), 4);
    todos(l, 320);
    // Agency and account fill four and seven places: 0123 and 0045678, the check digit joined to
    // the account.
    EXPECT_TEXT(l[0].left(90), "01REMESSA08CONTAS A PAGAR01230045678EMPRESA MODELO LTDA" + b(11) + "341UNIBANCO" + b(7) +
                                   "191226");
    EXPECT_TEXT(l[0].right(6), "000001");
    // The worker's side reads bank 0341, agency 0456 and account 98765 in ten places, followed by
    // its check digit 4.
    EXPECT_TEXT(l[1].left(54), "201230045678" + b(20) + "034104560000098765" "4051");
    EXPECT_TEXT(l[1].mid(54, 40), "0000000250000" "000000000000077" "191226" "211226");
    EXPECT_TEXT(l[1].mid(262, 18), "170522800001743825");
    EXPECT_TEXT(l[1].mid(280, 16), "0100052998224725");
    EXPECT_TEXT(l[1].mid(306, 14), "00000  4000002");
    // Without a CPF the document kind turns from 01 to 00 and the number to zeros, but the credit
    // is still written and counted.
    EXPECT_TEXT(l[2].mid(280, 16), "00" + QString(14, '0'));
    // The trailer holds the number of credits, 2, their sum 5000.00 and the number of records, 4.
    // An empty file keeps them apart: 0 credits, 2 records.
    EXPECT_TEXT(l[3].left(26), "9000002" "0000000500000" "000004");
    EXPECT_TEXT(l[3].right(6), "000004");
    EXPECT_TEXT(unibanco(a, {}).last().left(26), "9000000" + QString(13, '0') + "000002");
}

// Choice 14: company code 0099 and the card account "12.345" → "012345": 99012345 × 5 = 495061725 →
// "49506172500" (one zero in front: "049506172500"); agency "012" + "00" = 1200, + 250000 = 251200 × 5 =
// 1256000 → "125600000" ("0125600000"); characters 2 to 19 of the 22 → "495061725000125600".
TEST(UnibancoFiles, SalaryCardKeepsTheRecordAtThreeHundredAndTwenty) {
    ArquivoDoCredito a = arquivo(14);
    a.empresa.bannum = "341";
    a.empresa.agenum = "123";
    a.empresa.banc_c = "4567-8";
    a.empresa.banide = "99";
    // The check digit after the hyphen is left out of the six-digit card account, and no CPF or
    // agency of the worker appears in the slices below.
    const FuncionarioDoCredito f = funcionario("ANA LIMA", "0456", "12.345-6", "2500");
    const QStringList l = unibanco(a, {f});
    todos(l, 320);
    EXPECT_TEXT(l[1].mid(32, 22), "0099012345000012005051");
    EXPECT_TEXT(l[1].mid(154, 3), "000");
    EXPECT_TEXT(l[1].mid(258, 22), "01  495061725000125600");
    // The columns that hold the CPF in choice 13 are blank for the card.
    EXPECT_TEXT(l[1].mid(280, 34), b(34));
}

TEST(UnibancoFiles, AnOverLongCompanyAccountOrANonNumericAgencyWritesNothing) {
    ArquivoDoCredito a = arquivo(13);
    a.empresa.bannum = "341";
    a.empresa.agenum = "123";
    // Eight digits against the seven places of the company account; the header alone refuses the
    // file, so no worker is needed.
    a.empresa.banc_c = "12345678";
    EXPECT_THROW(unibanco(a, {}), BankFileError);
    // A valid account again, so the next refusal can be caused only by the agency.
    a.empresa.banc_c = "4567-8";
    try {
        // The control number is a multiplication of agency and account, which a letter makes
        // impossible. The message names the worker, as for an over-long field.
        unibanco(a, {funcionario("ANA LIMA", "04X6", "98765-4", "1")});
        FAIL() << "an agency with a letter made a control number";
    } catch (const BankFileError& e) {
        EXPECT_NE(e.message().indexOf("ANA LIMA"), -1) << e.message().toStdString();
    }
}

TEST(ItauAndHsbc, AccountSplitDocumentAndAmountsWithoutTheHeadOffice) {
    ArquivoDoCredito a = arquivo(15);
    a.empresa.bannum = "341";
    a.empresa.agenum = "1234";
    a.empresa.banc_c = "5.678-9";
    a.empresa.banide = "01";
    a.empresa.empend = "RUA A";
    a.empresa.empnum = "12";
    a.empresa.empcid = "SAO PAULO";
    a.empresa.empcep = "01001000";
    a.empresa.empnuf = "SP";
    a.empresa.cgcdamatriz = "99999999000191"; // never looked up by either bank
    FuncionarioDoCredito f = funcionario("ANA LIMA", "456", "98765-4", "1500.05");
    f.funmat = "4567";
    QStringList l = itau(a, {f, f});
    ASSERT_EQ(l.size(), 6);
    todos(l, 240);
    // The twenty places after the CNPJ, where Banco do Brasil writes the covenant, are blank here
    // although banide is set. Agency, account and check digit are separated by blanks.
    EXPECT_TEXT(l[0].left(72), "34100000" + b(6) + "0802" "11444777000161" + b(20) + "01234 000000005678 9");
    EXPECT_TEXT(l[0].mid(157, 14), QString(14, '0'));
    EXPECT_TEXT(l[1].left(17), "34100011C3001040 ");
    // The address fields are street in 30, number in 5, complement in 15, city in 20, postal code
    // in 8 and state in 2; the empty complement still takes its width.
    EXPECT_TEXT(l[1].mid(142, 80), "RUA A" + b(25) + "00012" + b(15) + "SAO PAULO" + b(11) + "01001000SP");
    EXPECT_TEXT(l[2].left(43), "3410001300001A0000003410" "0456 000000098765 4");
    // The registration is left-aligned, followed by the payment date and the currency "REA".
    EXPECT_TEXT(l[2].mid(73, 31), "4567" + b(16) + "21122026REA");
    EXPECT_TEXT(l[2].mid(119, 15), "000000000150005");
    EXPECT_TEXT(l[2].mid(219, 5), "00004");
    // Two segments with the batch's header and trailer count 4; the sum is 3000.10 in 18 places.
    EXPECT_TEXT(l[4].left(41), "34100015" + b(9) + "000004" "000000000000300010");
    EXPECT_TEXT(l[5].left(29), "34199999" + b(9) + "000001000006");

    a.leiaute = 16;
    a.calculo = 1; // "QUINZENAL"
    a.lote = 7;    // the brasil counter
    a.empresa.bannum = "399";
    a.empresa.bancmp = "399";
    a.empresa.banide = "1234567";
    l = hsbc(a, {f});
    ASSERT_EQ(l.size(), 5);
    todos(l, 240);
    EXPECT_TEXT(l[0].mid(17, 55), "211444777000161" "123456" + b(14) + "01234 0000000056789 ");
    // Six places hold the covenant, so "1234567" loses its last digit instead of refusing the
    // file. The account is written with its check digit as one number, 56789.
    EXPECT_TEXT(l[0].mid(157, 20), "000007" "020" "01600CPGY2K");
    EXPECT_TEXT(l[1].mid(13, 4), "020 ");
    EXPECT_TEXT(l[2].mid(17, 26), "39939900456 0000000987654 ");
    // The worker's reference joins the registration and two digits chosen by the calculation: 4567
    // and 02 for calculation 1.
    EXPECT_TEXT(l[2].mid(73, 16), "0000000000456702");
    EXPECT_TEXT(l[2].mid(93, 41), "21122026R$ " + b(17) + "0000000150005");
    EXPECT_TEXT(l[3].left(41), "39900015" + b(9) + "000003" + b(3) + "000000000150005");
    EXPECT_TEXT(l[4].left(29), "39999999" + b(9) + "000001000005");
    a.calculo = 4;
    f.funmat = "";
    f.funcod = 123;
    // Without a registration the worker's code takes its place: 123, followed by 05 for
    // calculation 4.
    EXPECT_TEXT(hsbc(a, {f})[2].mid(73, 16), "0000000000012305");
}

namespace {
ArquivoDoCredito itaucomholerite() {
    ArquivoDoCredito a = arquivo(24);
    a.empresa.bannum = "341";
    a.empresa.agenum = "1234";
    a.empresa.banc_c = "5678-9";
    a.empresa.banide = "01";
    a.empresa.empnum = "1";
    a.empresa.empcpl = "SALA 2";
    a.empresa.empnuf = "SP";
    // June, unlike the December of arquivo(), so the competence in segment D must come from this
    // field.
    a.mes = QDate(2026, 6, 1);
    return a;
}
// Item amounts run 10, 20, 30 and so on, which identifies an item by its value. The totals are
// kept apart in totais and do not add up from the items, so segment D cannot be right by summing
// the items.
FuncionarioDoCredito comitens(int quantidade) {
    FuncionarioDoCredito f = funcionario("ANA LIMA", "456", "98765-4", "2700");
    f.arqdig = "15";
    f.centro = "ADMINISTRACAO";
    f.funcao = "AUXILIAR";
    f.dmeirf = 1;
    f.funsem = Money::fromInt(44);
    f.funsal = Money::fromInt(3000);
    for (int i = 1; i <= quantidade; ++i)
        f.itens << ItemDoCalculo{i, QString("VERBA %1").arg(i), Money::fromInt(i * 10)};
    f.totais = {{9003, Money::fromInt(3000)}, {9004, Money::fromInt(300)}, {9005, Money::fromInt(2700)},
                {9006, Money::fromInt(100)}, {9007, Money::fromInt(20)}};
    return f;
}
// Reduces a file to one character per record: the record type at column 7, or for type 3 the
// segment letter at column 13. A file with one credit and one segment E reads "01ADEF59".
QString segmentos(const QStringList& l) {
    QString s;
    for (const QString& r : l) s += r.mid(7, 1) == "3" ? r.mid(13, 1) : r.mid(7, 1);
    return s;
}
} // namespace

TEST(ItauWithPayslips, SegmentsDEAndFFollowEachCredit) {
    ArquivoDoCredito a = itaucomholerite();
    a.calculo = 4; // "1ª PARCELA 13º "
    // Four items fit in a segment E, so five items need two segments and eight fill two exactly.
    const QStringList l = itauholerite(a, {comitens(5), comitens(8)});
    todos(l, 240);
    EXPECT_EQ(segmentos(l).toStdString(), "01ADEEFADEEF59");
    EXPECT_TEXT(l[0].mid(14, 3), "081");
    EXPECT_TEXT(l[1].mid(17, 19), "211444777000161" "1707");
    // Calculation 4 is written as 04 here and calculation 2, further down, as 07, so this is a
    // translated code and not the number itself.
    EXPECT_TEXT(l[1].mid(102, 2), "04");
    EXPECT_TEXT(l[1].mid(172, 20), "00001SALA 2" + b(9));
    // The payslip code arqdig identifies the worker, not the registration.
    EXPECT_TEXT(l[2].mid(73, 20), "15" + b(18));
    // D: June 2026, the cost centre, the payslip code, the position, dependants and hours, the totals.
    EXPECT_TEXT(l[3].left(23), "3410001300002D   062026");
    EXPECT_TEXT(l[3].mid(23, 60), "ADMINISTRACAO  15" + b(13) + "AUXILIAR" + b(22));
    EXPECT_TEXT(l[3].mid(99, 6), "010044");
    // The second amount is the sum of two totals: 9006 (100) and 9007 (20) give 120.00. The third
    // is 9003, and 9004 and 9005 follow.
    EXPECT_TEXT(l[3].mid(105, 45), "000000000000000" "000000000012000" "000000000300000");
    EXPECT_TEXT(l[3].mid(150, 30), "000000000030000" "000000000270000");
    EXPECT_TEXT(l[3].mid(180, 15), "000000000300000");
    EXPECT_TEXT(l[3].mid(225, 2), "10");
    // An entry is 50 characters: name in 30, five blanks and 15 places of cents. The first starts
    // at column 18, so the fourth starts at 168.
    EXPECT_TEXT(l[4].mid(14, 54), b(4) + "VERBA 1" + b(23) + b(5) + "000000000001000");
    EXPECT_TEXT(l[4].mid(168, 50), "VERBA 4" + b(23) + b(5) + "000000000004000");
    // The second E: item 5 and three empty entries.
    EXPECT_TEXT(l[5].mid(18, 200), "VERBA 5" + b(23) + b(5) + "000000000005000" + b(150));
    // F: the title of 48 characters, 48 bytes in the file's code page.
    const QString titulo = QString::fromUtf8("Recibo de Adiantamento 13º Salário") + b(14);
    EXPECT_TEXT(l[6].mid(17, 48), titulo);
    QStringEncoder cp1252("windows-1252");
    // Each accented character is one byte in this code page but two in UTF-8, so counting bytes
    // after encoding proves that the field keeps its width in the file.
    EXPECT_EQ(QByteArray(cp1252.encode(l[6].mid(17, 48))).size(), 48);
    // A, D, E, E and F are numbered through the batch, so F is 5 here and 10 for the second
    // worker.
    EXPECT_TEXT(l[6].mid(8, 6), "00005F");
    // Eight items: two segments E and no empty one; the trailers count the ten segments.
    EXPECT_TEXT(l[11].mid(8, 6), "00010F");
    // Ten segments plus the batch's header and trailer are 12, and two credits of 2700 are
    // 5400.00.
    EXPECT_TEXT(l[12].mid(17, 24), "000012000000000000540000");
    EXPECT_TEXT(l[13].mid(23, 6), "000014");
}

TEST(ItauWithPayslips, AZeroItemShowsNoValueAndCalculationsWithoutTotalsWriteZeros) {
    ArquivoDoCredito a = itaucomholerite();
    a.calculo = 2; // "FÉRIAS "
    FuncionarioDoCredito f = comitens(1);
    // A zero amount keeps the item's name and blanks its fifteen places; writing zeros would print
    // a value on the payslip.
    f.itens[0].calval = Money();
    const QStringList l = itauholerite(a, {f});
    EXPECT_EQ(segmentos(l).toStdString(), "01ADEF59");
    EXPECT_TEXT(l[1].mid(102, 2), "07");
    // The worker still has totais filled, but for this calculation they are not used.
    EXPECT_TEXT(l[3].mid(105, 45), QString(45, '0'));
    EXPECT_TEXT(l[4].mid(18, 50), "VERBA 1" + b(23) + b(5) + b(15));
    // This calculation has no title, and the field stays blank at full width.
    EXPECT_TEXT(l[5].mid(17, 48), b(48));
    a.calculo = 7; // "MENSAL+1ª PARC. 13º": no items of a kind 8
    f.itens.clear();
    // Without items no segment E is written, while D and F remain.
    EXPECT_EQ(segmentos(itauholerite(a, {f})).toStdString(), "01ADF59");
}

namespace {
// The punctuated agency, accounts and CNPJ test two treatments: digits alone in the header, and
// the CNPJ as typed in the printed line.
ArquivoDoCredito holeritebb() {
    ArquivoDoCredito a = arquivo(5);
    a.empresa.agenum = "1234-5";
    a.empresa.banc_c = "55.123-9";
    a.empresa.banedo = "12.345";
    a.empresa.empnom = "ACME LTDA";
    a.empresa.empend = "RUA A";
    a.empresa.empnum = "12";
    a.empresa.empbai = "CENTRO";
    a.empresa.empcep = "01001000";
    a.empresa.empcid = "SAO PAULO";
    a.empresa.empnuf = "SP";
    a.empresa.empcgm = "11.444.777/0001-61";
    a.mes = QDate(2026, 6, 1);
    a.pagamento = QDate(2026, 6, 20);
    a.calculo = 1; // "QUINZENAL"
    a.lote = 4;    // brasilrecibo as stored
    return a;
}
// The totals 9003 to 9005 are ordinary items here and are printed as lines of their own, unlike
// Itaú's payslip, which takes them from totais.
FuncionarioDoCredito cincoitens() {
    FuncionarioDoCredito f = funcionario("ANA LIMA", "0612", "98765-4", "2700");
    f.funmat = "0042";
    f.funadm = QDate(2024, 3, 1);
    f.funcao = "AUXILIAR ADMINISTRATIVO";
    f.itens = {{1, "SALARIO", Money::fromInt(3000)},
               {5001, "INSS", Money::fromInt(300)},
               {9003, "TOTAL DE VENCIMENTOS", Money::fromInt(3000)},
               {9004, "TOTAL DE DESCONTOS", Money::fromInt(300)},
               {9005, "LIQUIDO", Money::fromInt(2700)}};
    return f;
}
} // namespace

TEST(BancoDoBrasilPayslip, HeaderWorkerLinesAndTrailer) {
    FuncionarioDoCredito semcpf = cincoitens();
    semcpf.funmat = "";
    semcpf.funcod = 7;
    semcpf.funcpf = "";
    const QStringList l = brasilrecibo(holeritebb(), {cincoitens(), semcpf});
    todos(l, 100);
    // A worker takes one record of identification and 16 lines: 11 of heading and one for each of
    // the five items.
    ASSERT_EQ(l.size(), 1 + 2 * 17 + 1);
    // The batch number is the stored one plus 1: lote 4 is written as 000005. The agency and the
    // account lose their check digits, and 202606 is the competence.
    EXPECT_TEXT(l[0], QString(20, '0') + "000" "1234" "00000055123" "EDO001" "000000012345" "000005" "00315" "00001"
                                         "202606" "00" "20062026" + b(12));
    // The "16" before the name announces how many lines follow, in two places.
    EXPECT_TEXT(l[1], "00000000000000000042" "001" "0612" "00000098765" "16" "ANA LIMA" + b(32) + "52998224725" + b(9));
    const auto linha = [&](int i) { return l[i].mid(23, 48); };
    EXPECT_TEXT(l[2].left(23), "00000000000000000042012");
    EXPECT_TEXT(linha(2), "         RECIBO DE PAGAMENTO DE SALARIO         ");
    EXPECT_TEXT(l[2].mid(71), "0" + b(28));
    // Heading lines are centred in the 48 columns, so they are compared without their margins.
    EXPECT_TEXT(linha(3).trimmed(), "ACME LTDA");
    EXPECT_TEXT(linha(4).trimmed(), "RUA A, 12 CENTRO");
    EXPECT_TEXT(linha(5).trimmed(), "CEP: 01001000 - SAO PAULO/SP");
    EXPECT_TEXT(linha(6).trimmed(), "CNPJ 11.444.777/0001-61");
    // The title depends on the calculation and the month name on the competence, not on the
    // payment date.
    EXPECT_TEXT(linha(7).trimmed(), "ADIANTAMENTO QUINZENAL - JUNHO/2026");
    EXPECT_TEXT(linha(8), QString(48, '-'));
    EXPECT_TEXT(linha(9).trimmed(), "0042 ANA LIMA");
    EXPECT_TEXT(linha(10), "ADMISSAO: 01/03/2024" + b(9) + "CPF: 529.982.247-25");
    EXPECT_TEXT(linha(11).trimmed(), QString::fromUtf8("FUNÇÃO: AUXILIAR ADMINISTRATIVO"));
    // An item line gives 35 characters to the name and 13 to the amount, right-aligned.
    EXPECT_TEXT(linha(13), "SALARIO" + b(28) + "     3.000,00");
    EXPECT_TEXT(l[17].left(23), "00000000000000000042162");
    EXPECT_TEXT(linha(17), "LIQUIDO" + b(28) + "     2.700,00");
    // Without funmat the key is the code; without CPF 11 blanks and the points around blanks.
    EXPECT_TEXT(l[18].left(23), "00000000000000000007001");
    EXPECT_TEXT(l[18].mid(80, 11), b(11));
    EXPECT_TEXT(linha(26), "7 ANA LIMA" + b(38));
    EXPECT_TEXT(linha(27), "ADMISSAO: 01/03/2024" + b(9) + "CPF:    .   .   -  ");
    // The nines sort the trailer after the workers' keys; the count is of workers, 2, not of
    // records.
    EXPECT_TEXT(l[35], QString(20, '9') + "999" + QString(15, '9') + "00000000002" + b(51));
    // No worker: the header and a trailer of 0.
    EXPECT_TEXT(brasilrecibo(holeritebb(), {}).last().mid(38, 11), "00000000000");
}

TEST(BancoDoBrasilPayslip, LongLinesAreCutAndPayslipsWithoutRoomOrTitleAreRefused) {
    ArquivoDoCredito a = holeritebb();
    // Sixty characters of street fill the 48 columns, so the number and the district no longer
    // appear on the line.
    a.empresa.empend = QString(60, 'R');
    FuncionarioDoCredito f = cincoitens();
    // The name is cut at 35 characters and not at the end of the line, which would lose the
    // amount.
    f.itens[0].calnom = "SALARIO " + QString(40, 'X');
    QStringList l = brasilrecibo(a, {f});
    todos(l, 100);
    EXPECT_TEXT(l[4].mid(23, 48), QString(48, 'R'));
    EXPECT_TEXT(l[13].mid(23, 48), "SALARIO " + QString(27, 'X') + "     3.000,00");
    // 84 more items make 89, and 11 + 89 = 100 lines no longer fit the two places of the line
    // count.
    for (int i = 0; i < 84; ++i) f.itens << ItemDoCalculo{10 + i, "VERBA", Money::fromInt(1)};
    ASSERT_EQ(f.itens.size(), 89);
    try {
        brasilrecibo(a, {f});
        FAIL() << "a payslip of 89 items was written";
    } catch (const BankFileError& e) {
        EXPECT_NE(e.message().indexOf("ANA LIMA"), -1) << e.message().toStdString();
    }
    // With 88 items there are exactly 99 lines, the highest count that can be written.
    f.itens.removeLast();
    l = brasilrecibo(a, {f});
    EXPECT_TEXT(l[1].mid(38, 2), "99");
    EXPECT_TEXT(l.at(l.size() - 2).mid(20, 3), "992");
    a.calculo = 7;
    try {
        // The calculation is checked before the workers: an empty list is refused too.
        brasilrecibo(a, {});
        FAIL() << "a payslip without a calculation kind was written";
    } catch (const BankFileError& e) {
        EXPECT_EQ(e.message().toStdString(), "Leiaute Sem Holerite Para Este Cálculo");
    }
}

TEST(BaneseFile, CreditsCompanyRecordAndClosing) {
    ArquivoDoCredito a = arquivo(17);
    a.empresa.agenum = "12";
    a.empresa.banc_c = "9876-5";
    a.empresa.banide = "7";
    FuncionarioDoCredito servidor = funcionario("ANA LIMA", "34", "1234567-8", "1000.10");
    // funtfu, funapo and funcom together choose the class written at column 64; the loop below
    // runs through the combinations.
    servidor.funtfu = 8;
    servidor.funcom = 1;
    FuncionarioDoCredito estagiario = funcionario("BIA", "34", "12345-6", "0.90");
    estagiario.funtfu = 6;
    estagiario.funcef = "5";
    QStringList l = banese(a, {servidor, estagiario});
    ASSERT_EQ(l.size(), 5);
    todos(l, 81);
    EXPECT_TEXT(l[0], "0000000000CCO60620261219012" "03" "  9876" "5" "1" "07" "012" "1" + b(6) + "V30" + b(29));
    // Read as 1, agency 034, batch 701 and sequence 001. The class 03 stands before the second
    // copy of the CPF.
    EXPECT_TEXT(l[1], "1034701001" "01" "123456" "7" "20261221" "004" "000001" "0000000100010" "000052998224725" "03"
                      "000052998224725");
    // The sequence goes on to 002, and the kind "5" is padded to 05.
    EXPECT_TEXT(l[2].left(19), "1034701002" "05" " 12345" "6");
    EXPECT_TEXT(l[2].mid(64, 2), "07");
    // The company's own record carries the sum of the credits, 1000.10 + 0.90 = 1001.00, takes the
    // next sequence number and is dated with the creation, not the payment.
    EXPECT_TEXT(l[3], "1012701003" "03" "  9876" "5" "20261219" "648" "000003" "0000000100100" + QString(15, '0') +
                          "00" + QString(15, '0'));
    // The closing counts its own record and adds the credits and the company record: 2 × 1001.00 =
    // 2002.00.
    EXPECT_TEXT(l[4], "9999999999" "00005" "000000000200200" + b(51));
    // Classes: servants retired 05, plain 02; domestic to carriers 06; the others 01.
    for (auto [tfu, apo, com, classe] : {std::tuple{8, 1, 1, "05"}, std::tuple{8, 0, 0, "02"}, std::tuple{3, 0, 0, "06"},
                                         std::tuple{0, 1, 1, "01"}}) {
        servidor.funtfu = tfu;
        servidor.funapo = apo;
        servidor.funcom = com;
        EXPECT_TEXT(banese(a, {servidor})[1].mid(64, 2), classe);
    }
    a.empresa.banide = "";
    EXPECT_TEXT(banese(a, {})[0].mid(37, 2), "AS");
}

// From 998 credits on the sequence starts again in the next batch, and the closing record still counts
// every record: 999 credits → header, 999 credits, company record, closing = 1.002.
TEST(BaneseFile, TheClosingCountsEveryRecordPastNineHundredAndNinetyEight) {
    ArquivoDoCredito a = arquivo(17);
    a.empresa.agenum = "12";
    a.empresa.banc_c = "9876-5";
    const QList<FuncionarioDoCredito> creditos(999, funcionario("ANA", "34", "12345-6", "1"));
    const QStringList l = banese(a, creditos);
    ASSERT_EQ(l.size(), 1002);
    EXPECT_TEXT(l[998].mid(4, 6), "701998");
    // The sequence has three places but restarts after 998, so credit 999 opens batch 702 as 001,
    // and the number at column 30 restarts with it.
    EXPECT_TEXT(l[999].mid(4, 6), "702001");
    EXPECT_TEXT(l[999].mid(30, 6), "000001");
    EXPECT_TEXT(l[1000].mid(4, 6), "702002");
    // The count does not restart: 1002 records, and 999 credits of 1.00 taken twice make 1998.00.
    EXPECT_TEXT(l[1001].mid(10, 20), "01002" "000000000199800");
}

TEST(OboeCard, DepositsAndRegistrations) {
    ArquivoDoCredito a = arquivo(18);
    a.empresa.banide = "4321";
    // The card number contains a point, which must survive: it is padded to twenty characters but
    // not reduced to digits.
    FuncionarioDoCredito f = funcionario("ANA LIMA", "", "1234.5678", "987.65");
    FuncionarioDoCredito semcpf = funcionario("BIA", "", "1", "12.35");
    semcpf.funcpf = "";
    QStringList l = oboecard(a, {f, semcpf});
    ASSERT_EQ(l.size(), 4);
    EXPECT_TEXT(l[0], "0020010000004321" "19122026" "101530" "21122026" + b(22));
    // The amount has ten places, and the competence follows as month and year.
    EXPECT_TEXT(l[1], "1000000000001234.5678" "0000098765" "122026" "01" + b(23));
    // A deposit without a CPF is still made: 987.65 + 12.35 = 1000.00 over two deposits.
    EXPECT_TEXT(l[3], "9" "0000002" "000000000100000" + b(37));

    a.leiaute = 19;
    f.funadm = QDate(2024, 3, 1);
    f.funnct = QDate(1990, 5, 10);
    f.funsex = 1;
    f.funciv = 3;
    f.funrge = "12.345.678-9";
    f.funmae = "MARIA";
    f.funoem = 26; // SP
    f.funest = 26;
    f.funcnc = "CAMPINAS";
    f.nacionalidade = "ITALIANA";
    f.funema = "ana@x.com";
    f.funcep = "01001-000";
    f.funnum = "12";
    f.funend = "RUA A";
    f.funbai = "CENTRO";
    f.funcid = "SAO PAULO";
    f.funddd = "11";
    f.funfon = "33334444";
    f.funcel = "9999888";
    l = oboecard(a, {f, semcpf});
    // In the registration file the worker without a CPF is left out, so header, one registration
    // and trailer remain.
    ASSERT_EQ(l.size(), 3);
    // The trailer keeps its 60 columns while the header takes the 413 of a registration.
    todos(l.mid(0, 2), 413);
    EXPECT_EQ(l[2].size(), 60);
    // The number of registrations is already in the header, so the workers left out must be known
    // before it is written.
    EXPECT_TEXT(l[0].left(38), "0010010000004321" "19122026" "101530" "0000001 ");
    const QString r = l[1];
    EXPECT_TEXT(r.left(21), "1000000000001234.5678");
    EXPECT_TEXT(r.mid(21, 40), "ANA LIMA" + b(32));
    EXPECT_TEXT(r.mid(61, 24), "01032024Q0520" "52998224725");
    EXPECT_TEXT(r.mid(85, 13), "12.345.678-9 ");
    // Sex and civil status are written in the bank's codes: 1 becomes F and 3 becomes 4.
    EXPECT_TEXT(r.mid(138, 30), b(8) + "SSP       SP10051990F4");
    EXPECT_TEXT(r.mid(168, 40), "CAMPINAS" + b(12) + "ITALIANA" + b(12));
    EXPECT_TEXT(r.mid(243, 13), "01001000" "00012");
    // The area code is written before each of the two numbers, and a mobile number of seven digits
    // is padded to eight.
    EXPECT_TEXT(r.mid(376, 37), "SP" "11" "33334444" "11" "09999888" "E" + b(14));
    EXPECT_TEXT(l[2], "9" "0000001" + QString(15, '0') + b(37));
    // Civil status 9 ("Outros") is written as single.
    f.funciv = 9;
    EXPECT_TEXT(oboecard(a, {f})[1].mid(167, 1), "1");
    // No deposit: the header and a trailer of 0.
    a.leiaute = 18;
    EXPECT_TEXT(oboecard(a, {}).last(), "9" + QString(22, '0') + b(37));
}

TEST(OtherBankFiles, AnOverLongFieldRefusesTheFileInsteadOfALongerRecord) {
    ArquivoDoCredito a = arquivo(10);
    a.empresa.banc_c = "123456789012"; // twelve digits in eleven places
    EXPECT_THROW(banestes(a, {}), BankFileError);
    a = arquivo(7);
    a.empresa.banide = "1";
    // Fourteen digits and two of cents are 16, one more than the 15 places of the amount.
    EXPECT_THROW(caixaeconomica(a, {funcionario("ANA", "1", "1", "99999999999999")}), BankFileError);
    a = arquivo(17);
    // Twelve digits and the cents are 14 against 13 places.
    EXPECT_THROW(banese(a, {funcionario("ANA", "1", "1", "100000000000")}), BankFileError);
    a = arquivo(18);
    // Nine digits and the cents are 11 against the 10 places of a deposit.
    EXPECT_THROW(oboecard(a, {funcionario("ANA", "1", "1", "100000000")}), BankFileError);
}

namespace {

// December 2026, establishment 1 (plan 5, the marked centre "01"), accounts at Banco do Brasil, Itaú,
// HSBC and Oboé, and one marked worker per bank (ANA at 001 with her fortnightly payslip of three
// items, BIA at 341 with her monthly payslip, CAIO at 399, DIVA at 086 of nationality 40).
class OtherBankGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 1, '01', 'GERAL', 1, 1)");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide, banedo) values "
                "(1, 1, '55123-9', '001', 'BANCO DO BRASIL', '001', '3456', '1', '777')");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide) values "
                "(1, 2, '5678-9', '341', 'ITAU', '341', '1234', '01')");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide) values "
                "(1, 3, '5678-9', '399', 'HSBC', '399', '1234', '01')");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, bancmp, agenum, banide) values "
                "(1, 4, '1', '086', 'OBOE', '086', '1', '4321')");
        db.exec("insert into paises (codigo, nacion) values (40, 'ITALIANA')");
        // The fourth argument is the kind of calculation stored with the items: 2 for ANA's
        // fortnightly payment, 1 for the others. Selecting calculation 1 later finds kind 2, and 0
        // finds kind 1.
        pessoa(1, "ANA", "001", 2, {{1, "SALARIO", "1200"}, {5001, "INSS", "90"}, {9005, "LIQUIDO", "1110"}});
        pessoa(2, "BIA", "341", 1, {{1, "SALARIO", "3000"}, {9003, "TOTAL", "3000"}, {9005, "LIQUIDO", "2700"}});
        pessoa(3, "CAIO", "399", 1, {{9005, "LIQUIDO", "500"}});
        pessoa(4, "DIVA", "086", 1, {{9005, "LIQUIDO", "100"}});
        db.exec("update fun set funnac=40 where funcod=4");
        conexao.open(db.settings());
    }
    void TearDown() override { conexao.close(); }
    // Amounts are kept as text because they go unquoted into the SQL.
    struct Item {
        int calpro;
        const char* calnom;
        const char* calval;
    };
    void pessoa(int cod, const QString& nome, const QString& banco, int calesp, const QList<Item>& itens) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2024, 1, 1)).cpf("52998224725")
            .set("funccc", 1).set("funnbc", banco).set("functa", "01").set("funson", 1)
            .set("funcag", "1234").set("funcco", "9876-0").insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa) values "
                        "(1, %1, '2026-12-01', '%2', '2024-01-01', '01')").arg(cod).arg(nome));
        for (const Item& i : itens)
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values "
                            "(1, %1, '2026-12-01', %2, %3, '%4', %5)")
                        .arg(cod).arg(calesp).arg(i.calpro).arg(i.calnom).arg(i.calval));
    }
    // Leaves the batch and file details to conta(); the same layout must be given to both.
    SelecaoDoCredito selecao(int leiaute, int calculo) const {
        SelecaoDoCredito s;
        s.empresa = 1;
        s.plano = 5;
        s.mes = s.competenciaatual = QDate(2026, 12, 1);
        s.leiaute = leiaute;
        s.calculo = calculo;
        return s;
    }
    // Replaces the whole company part of arquivo() by the stored account. An account that does not
    // exist throws BankFileError here, before a file is involved.
    ArquivoDoCredito conta(int leiaute, const QString& banco, const QString& banc_c) {
        ArquivoDoCredito a = arquivo(leiaute);
        a.empresa = empresadocredito(conexao, 1, banco, banc_c);
        return a;
    }
    // Generates to caminho and reads the file back as records. The last CR LF leaves an empty
    // entry after it, which is removed so that the size equals the number of records.
    QStringList gerar(int leiaute, int calculo, const QString& banco, const QString& banc_c) {
        gerararquivodocredito(conexao, selecao(leiaute, calculo), conta(leiaute, banco, banc_c), caminho);
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList linhas = QString::fromLatin1(f.readAll()).split("\r\n");
        linhas.removeLast();
        return linhas;
    }
    TempDatabase db;
    // Declared after db, so the connection is destroyed before the database it uses.
    Connection conexao{"other_bank_generation"};
    QTemporaryDir pasta;
    // Built from pasta, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const QString caminho = QDir(pasta.path()).filePath("arquivo.rem");
};

} // namespace

TEST_F(OtherBankGeneration, BancoDoBrasilPayslipsReadTheItemsAndAdvanceTheirCounter) {
    db.exec("insert into seq (empresa, brasilrecibo) values (1, 4)");
    const QStringList l = gerar(5, 1, "001", "55123-9");
    // Header, ANA's identification, 11 heading lines with 3 item lines, and trailer.
    ASSERT_EQ(l.size(), 1 + 1 + 14 + 1);
    // conta() sets no batch number, so 000005 shows that the generation read the stored 4 itself.
    EXPECT_TEXT(l[0].mid(44, 18), "000000000777" "000005");
    EXPECT_TEXT(l[1].mid(38, 2), "14");
    EXPECT_TEXT(l[7].mid(23, 48).trimmed(), "ADIANTAMENTO QUINZENAL - DEZEMBRO/2026");
    EXPECT_TEXT(l[13].mid(23, 48), "SALARIO" + b(28) + "     1.200,00");
    EXPECT_TEXT(l[15].mid(23, 48), "LIQUIDO" + b(28) + "     1.110,00");
    // The counter ends at the number written in the header.
    EXPECT_EQ(db.scalar("select brasilrecibo from seq where empresa=1"), "5");
}

TEST_F(OtherBankGeneration, APayslipLayoutWithoutAPayslipForTheCalculationWritesNothing) {
    EXPECT_THROW(gerar(5, 7, "001", "55123-9"), BankFileError);
    // The refusal comes before the file is created and before the counter row, which the next
    // query shows still missing.
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(db.scalar("select count(*) from seq"), "0");
}

TEST_F(OtherBankGeneration, ItauPayslipsAndHsbcBatchesComeFromTheDatabase) {
    QStringList l = gerar(24, 0, "341", "5678-9");
    // Only BIA has an account at this bank; her credit is the four segments A, D, E and F.
    ASSERT_EQ(l.size(), 2 + 4 + 2);
    EXPECT_TEXT(l[3].mid(135, 15), "000000000300000"); // 9003 read for "MENSAL"
    EXPECT_TEXT(l[3].mid(165, 15), "000000000270000");
    // The totals 9003 and 9005 were stored next to the salary but must not become entries: the
    // second entry is blank.
    EXPECT_TEXT(l[4].mid(18, 100), "SALARIO" + b(23) + b(5) + "000000000300000" + b(50));
    db.exec("insert into seq (empresa, brasil) values (1, 9)");
    l = gerar(16, 0, "399", "5678-9");
    ASSERT_EQ(l.size(), 5);
    EXPECT_TEXT(l[0].mid(157, 6), "000009");
    EXPECT_EQ(db.scalar("select brasil from seq where empresa=1"), "9"); // HSBC moves no counter
}

TEST_F(OtherBankGeneration, OboeRegistrationReadsTheNationality) {
    QStringList l = gerar(19, 0, "086", "1");
    ASSERT_EQ(l.size(), 3);
    EXPECT_TEXT(l[1].mid(188, 20), "ITALIANA" + b(12));
    // The fixture adds no country with code 41, so the text falls back to the Brazilian
    // nationality.
    db.exec("update fun set funnac=41 where funcod=4");
    l = gerar(19, 0, "086", "1");
    EXPECT_TEXT(l[1].mid(188, 20), "BRASILEIRA" + b(10));
}

TEST_F(OtherBankGeneration, AFailedWriteLeavesNoFileAndMovesNoCounter) {
    EXPECT_THROW(conta(7, "104", "x"), BankFileError); // no Caixa account
    db.exec("insert into cco (ccoemp, ccocod, banc_c, bannum, bannom, agenum, banide) values "
            "(1, 5, '1234-5', '104', 'CAIXA', '0612', '12345')");
    // ANA is moved to Caixa so that the selection has a credit to write.
    db.exec("update fun set funnbc='104' where funcod=1");
    const ArquivoDoCredito a = conta(7, "104", "1234-5");
    // The file's folder gone: no file and the counter where it was.
    EXPECT_THROW(gerararquivodocredito(conexao, selecao(7, 1), a, pasta.path() + "/sumiu/fp.txt"), FileOutputError);
    EXPECT_EQ(db.scalar("select count(*) from seq"), "0");
    // The same arguments with an existing folder succeed and create the counter at 1, so the
    // earlier failure was due to the path alone.
    gerararquivodocredito(conexao, selecao(7, 1), a, caminho);
    EXPECT_EQ(db.scalar("select caixa from seq where empresa=1"), "1");
}

// The disk fills after the header of a Caixa file: no file is left.
TEST(OtherBankFiles, ADiskThatFillsWhileWritingLeavesNoFile) {
    ArquivoDoCredito a = arquivo(7);
    a.empresa.banide = "12345";
    const QStringList linhas = caixaeconomica(a, {funcionario("ANA", "1", "1", "1")});
    QTemporaryDir pasta;
    {
        // The header takes 150 characters and CR LF, 152 bytes, so a limit of 200 is reached
        // inside the second record.
        FullDisk disco(200);
        EXPECT_THROW(gravararquivodocredito(QDir(pasta.path()).filePath("fp191226.txt"), linhas), FileOutputError);
    }
    // The folder must be completely empty: neither the partial file nor a temporary one may
    // remain.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{});
}
