/*
 * Checks the fixed-width payslip text, from the file name down to the blanks that end a line.
 * Workers built by hand go through linhasdoarquivodorecibo two at a time, and the lines that come
 * back are compared whole or by length. A pair takes five heading lines, as many item lines as its
 * longer list and eight closing lines, so a line's index follows from the item counts. Expected
 * lines are put together from the printed fields and counted runs of blanks, so a change in one
 * column's width moves whatever follows it and fails here.
 */
#include "reports/payslips/payslip_text_file.h"

#include <gtest/gtest.h>

// The payslip text file's lines, on payslips built by hand: every width counted from the layout.

namespace {

// The amount is written with a decimal point and has to parse, because the result is dereferenced
// at once; the lines print it with a comma.
ItemDaFolha item(int calpro, const QString& valor, const QString& nome, const QString& ref = "30,00") {
    ItemDaFolha i;
    i.calpro = calpro;
    i.calnom = nome;
    i.calref = ref;
    i.calval = *Money::parse(valor);
    return i;
}

ReciboDoTrabalhador trabalhador(const QString& nome, const QList<ItemDaFolha>& itens) {
    ReciboDoTrabalhador t;
    t.dmecod = 7;
    t.funnom = nome;
    t.funmat = "123";
    // Has 28 characters, so the lines show it cut to 18 in a column of 19.
    t.funcao = "AUXILIAR DE ESCRITORIO GERAL";
    t.funsal = *Money::parse(u"2500.00");
    t.pcccod = 12;
    t.pccnom = "ADMINISTRACAO";
    t.itens = itens;
    return t;
}

EmpresaDoRecibo empresa() {
    EmpresaDoRecibo e;
    e.empnom = "PADARIA MODELO LTDA";
    e.empcgm = "12.345.678/0001-90"; // 18 characters
    return e;
}

QString b(int n) { return QString(n, u' '); }

} // namespace

TEST(PayslipTextFile, NameMonthAndAccountAsTheLayoutWritesThem) {
    // The codes pick the words of the name: 2 and 0 give 1PA and FUN, 3 and 7 give 2PA and PRO.
    // The third number is filled to three digits and a longer one stays whole, 1 becoming 001 and
    // 1234 remaining as it is.
    EXPECT_EQ(nomedoarquivodorecibo(1, 1, 12, QDate(2026, 8, 1)), "HOL_QUI_DIR_012_08_2026.txt");
    EXPECT_EQ(nomedoarquivodorecibo(2, 0, 1, QDate(2018, 3, 1)), "HOL_1PA_FUN_001_03_2018.txt");
    EXPECT_EQ(nomedoarquivodorecibo(3, 7, 1234, QDate(2026, 12, 1)), "HOL_2PA_PRO_1234_12_2026.txt");
    // The month is pushed to the right of 12 characters: AGOSTO/26 has nine and gets three blanks,
    // MARCO/18 has eight and gets four.
    EXPECT_EQ(mesdoarquivodorecibo(QDate(2026, 8, 1)), "   AGOSTO/26");
    EXPECT_EQ(mesdoarquivodorecibo(QDate(2018, 3, 1)), "    MARCO/18");
    // Bank, branch and account are filled with zeros to 3, 6 and 13 digits. A value already longer
    // is kept whole with one zero before it, so 0341 prints as 00341. With funccc 0 the text
    // CHEQUE-SALARIO replaces the numbers even when they are filled in, padded to the same 26
    // characters as an ordinary account.
    const struct {
        int funccc;
        QString banco, agencia, conta, esperado;
    } casos[] = {{1, "341", "123", "45678", "341/000123/0000000045678  "},
                 {1, "1", "", "", "001/000000/0000000000000  "},
                 {1, "0341", "1234567", "12345678901234", "00341/01234567/012345678901234  "},
                 {0, "341", "123", "45678", "CHEQUE-SALARIO" + b(12)}};
    for (const auto& c : casos) {
        ReciboDoTrabalhador t;
        t.funccc = c.funccc;
        t.funnbc = c.banco;
        t.funcag = c.agencia;
        t.funcco = c.conta;
        EXPECT_EQ(contadoarquivodorecibo(t), c.esperado) << c.banco.toStdString();
    }
}

TEST(PayslipTextFile, PairOfWorkersFillsBothHalvesOfEachLine) {
    // ANA: no item listed (only her totals); BIA: a salary and a deduction of 1.234,56, FGTS 200,00 +
    // 8,00 + 0,50 = 208,50, earnings 2.500,00, deductions 1.234,56, net 1.265,44.
    ReciboDoTrabalhador ana = trabalhador("ANA", {item(9005, "0", "LIQUIDO")});
    ReciboDoTrabalhador bia =
        trabalhador("BIA", {item(1, "2500.00", "SALARIO BASE"), item(5001, "1234.56", "INSS", "9,00"),
                            item(9003, "2500.00", "TOTAL"), item(9004, "1234.56", "DESCONTOS"),
                            item(9005, "1265.44", "LIQUIDO"), item(9006, "200.00", "FGTS"),
                            item(9007, "8.00", "FGTS 13"), item(9008, "0.50", "FGTS FERIAS")});
    bia.funccc = 1;
    bia.funnbc = "341";
    bia.funcag = "123";
    bia.funcco = "45678";
    // ANA takes the left half and BIA the right, in list order. Codes 9003 to 9008 feed the totals
    // line and get no item line, so BIA lists two items and ANA none.
    const QStringList l = linhasdoarquivodorecibo(empresa(), QDate(2026, 8, 1), {ana, bia});
    ASSERT_EQ(l.size(), 15) << "5 heading lines, 2 item lines, 8 closing lines";
    const QString cabecalho = QString("PADARIA MODELO LTDA").leftJustified(46) + "12.345.678/0001-90";
    // The first character marks where a block starts, 1 for the heading, 2 for the items, 3 for
    // the totals and 4 for the last block; it is blank on the other lines compared here. The width
    // adds up to 2 + 64 + 52 + 64 + 25 = 207.
    EXPECT_EQ(l[0], "12" + cabecalho + b(52) + cabecalho + b(25));
    EXPECT_EQ(l[1], " 2" + b(205));
    EXPECT_EQ(l[2], " 2" + QString("AUXILIAR DE ESCRIT").leftJustified(19) + "123      " + " " +
                        QString("ANA").leftJustified(40) + b(47) + QString("AUXILIAR DE ESCRIT").leftJustified(19) +
                        "123      " + " " + QString("BIA").leftJustified(40) + b(20));
    const QString centro = "0012 " + QString("ADMINISTRACAO").leftJustified(23);
    EXPECT_EQ(l[4], " 2" + centro + b(2) + "CHEQUE-SALARIO" + b(12) + "   AGOSTO/26" + b(11) + "  2.500,00" + b(27) +
                        centro + b(2) + "341/000123/0000000045678  " + "   AGOSTO/26" + b(11) + "  2.500,00");
    // ANA has no listed item: her half of item line 1 is "21" + 116 blanks, beside BIA's items.
    const QString salario = QString("SALARIO BASE").leftJustified(22) + "0001" + b(7) + "   30,00" + b(19) +
                            "  2.500,00" + b(20);
    const QString inss = QString("INSS").leftJustified(22) + "5001" + b(7) + "    9,00" + b(19) + b(20) + "  1.234,56";
    // A blank left half takes 116 characters, a filled one with its gap 117, so these two lines
    // have 2 + 116 + 90 = 208.
    EXPECT_EQ(l[5], "21" + b(116) + salario);
    EXPECT_EQ(l[6], " 1" + b(116) + inss);
    // In each half the order is FGTS, earnings, deductions, net. ANA has no 9003 or 9006 item, and
    // the missing amounts print as 0,00 instead of blanks.
    EXPECT_EQ(l[7], "31   " + QString("      0,00") + b(11) + "      0,00" + b(16) + "      0,00" + b(19) +
                        "      0,00" + b(30) + "    208,50" + b(11) + "  2.500,00" + b(16) + "  1.234,56" + b(19) +
                        "  1.265,44");
    EXPECT_EQ(l[8], " 1" + b(205));
    EXPECT_EQ(l[10].size(), 207);
    EXPECT_TRUE(l[10].startsWith(" 1     Recebi o valor liquido constante deste recibo, com os descontos acima por"));
    EXPECT_EQ(l[11].size(), 207);
    EXPECT_EQ(l[12], "42" + b(4) + QString("AUXILIAR DE ESCRIT").leftJustified(19) + "123      " + centro +
                         "   AGOSTO/26" + b(47) + QString("AUXILIAR DE ESCRIT").leftJustified(19) + "123      " + centro +
                         "   AGOSTO/26" + b(18));
    EXPECT_EQ(l[14], " 2" + b(4) + QString("ANA").leftJustified(40) + b(76) + QString("BIA").leftJustified(40) + b(45));
    // Indexes 5 and 6 are the item lines, one character longer, and stay out of this check.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(l[i].size(), 207) << "line " << i + 1;
}

TEST(PayslipTextFile, ItemLinesOfUnevenPairsAndTheLastWorkerAlone) {
    const auto com = [](const QString& nome, int n) {
        QList<ItemDaFolha> itens;
        for (int i = 1; i <= n; ++i)
            itens << item(i, "10.00", QString("ITEM %1").arg(i));
        return trabalhador(nome, itens);
    };
    // 3 and 5 items: three lines of 209, two of 208 whose left halves are blank. The third worker has
    // 32 items: each gets its line, none dropped after the 30th.
    const QStringList l = linhasdoarquivodorecibo(empresa(), QDate(2026, 8, 1), {com("A", 3), com("B", 5), com("C", 32)});
    // A and B share a group with as many item lines as the longer list, 5; C opens a second group
    // with 32.
    ASSERT_EQ(l.size(), (5 + 5 + 8) + (5 + 32 + 8));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(l[5 + k].size(), 209);
    for (int k = 3; k < 5; ++k) {
        EXPECT_EQ(l[5 + k].size(), 208);
        EXPECT_EQ(l[5 + k].left(118), " 1" + b(116));
    }
    // The third worker alone: 89 blanks after lines 1, 3, 5 and its items, 86 after T and T+5, 80 after
    // T+3 and T+4, 85 after T+7; the blank lines as they are.
    const int c = 18;
    for (int i : {0, 2, 4})
        EXPECT_EQ(l[c + i].size(), 118 + 89) << i + 1;
    EXPECT_TRUE(l[c].endsWith("12.345.678/0001-90" + b(52 + 89)));
    EXPECT_EQ(l[c + 1], " 2" + b(205));
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(l[c + 5 + k].size(), 119 + 89) << "item " << k + 1;
        // The blank after ITEM 1 keeps ITEM 10 from passing as the first item.
        EXPECT_TRUE(l[c + 5 + k].startsWith(k == 0 ? "21ITEM 1 " : " 1ITEM ")) << k + 1;
    }
    EXPECT_TRUE(l[c + 5 + 31].startsWith(" 1ITEM 32"));
    const int t = c + 5 + 32;
    // The padding brings the closing lines back to the width of a full pair: 121 + 86, 127 + 80
    // and 122 + 85 each make 207, while the item lines above end at 119 + 89 = 208.
    EXPECT_EQ(l[t].size(), 121 + 86);
    EXPECT_EQ(l[t + 3].size(), 127 + 80);
    EXPECT_EQ(l[t + 4].size(), 127 + 80);
    EXPECT_EQ(l[t + 5].size(), 121 + 86);
    EXPECT_EQ(l[t + 7].size(), 122 + 85);
    // Two workers without items: one item line, "21" and 205 blanks.
    const QStringList vazios = linhasdoarquivodorecibo(empresa(), QDate(2026, 8, 1), {com("A", 0), com("B", 0)});
    ASSERT_EQ(vazios.size(), 5 + 1 + 8);
    // The item block keeps one line even with both lists empty, and that line still carries the
    // block's 2.
    EXPECT_EQ(vazios[5], "21" + b(205));
}
