/*
 * Checks the printed forms of the payroll sheet, from the rows assembled for the graphic sheet,
 * through its rendered pages and the dot-matrix pages, to the lines of the text file. The tests
 * insert workers and items, open the lists with a set of options and hand those lists to one of
 * the builders. Small helpers turn each result into plain strings or find a drawn text on a page,
 * so that expectations read like the paper. Opening the lists again is what makes changed options
 * count, and the directors' names come from a global that a test must restore.
 */
#include <QFontMetricsF>
#include "frame/report/export_filters.h"
#include "reports/payroll/analytic/payroll_sheet_dot_matrix.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/directors_signature.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"

#include <QRegularExpression>

namespace {

// The rows of the printed lines, "KIND C1 C2 ..." with the empty columns left out, and a "--" row where a
// new page starts.
QStringList linhas(const FolhaGrafica& g) {
    // Spaces inside a column are kept, since totals are aligned with them; just the ends are
    // trimmed. The "--" row appears when BLOCO changes, and not before the first row, because
    // bloco is still empty there.
    QStringList r;
    QString bloco;
    for (int i = 0; i < g.linhas->rowCount(); ++i) {
        if (!bloco.isEmpty() && g.linhas->value(i, "BLOCO") != bloco) r << "--";
        bloco = g.linhas->value(i, "BLOCO");
        QStringList t{g.linhas->value(i, "TIPO")};
        for (int c = 1; c <= 10; ++c) {
            const QString v = g.linhas->value(i, QString("C%1").arg(c)).trimmed();
            if (!v.isEmpty()) t << v;
        }
        r << t.join(' ');
    }
    return r;
}

// The printer text of a page without its control codes.
QStringList linhasdaimpressora(const QByteArray& bytes) {
    QByteArray b = bytes;
    // The literals "\x1b" "E" and "\x1b" "F" are split because E and F are hex digits and would be
    // taken into the escape. The last entry has an explicit length of 3 to include the zero byte,
    // which a plain C string would lose.
    for (const QByteArray& codigo : {QByteArray("\x1bM\x12"), QByteArray("\x1bP\x12"), QByteArray("\x1bP\x0f"),
                                     QByteArray("\x1b" "E"), QByteArray("\x1b" "F"), QByteArray("\x1bW\x01"),
                                     QByteArray("\x1bW", 3)})
        b.replace(codigo, "");
    // Latin-1 maps each byte to one character, so positions in these strings are the printer's
    // columns.
    return QString::fromLatin1(b).split("\r\n");
}

// Gives the first match in drawing order, or null, which tests also use to assert that a text is
// absent. The pointer lies inside the document, so the document must outlive it.
const DrawOp* texto(const ReportDocument& d, int pagina, const QString& inicio) {
    for (const DrawOp& op : d.pages[size_t(pagina)].ops)
        if (op.text.startsWith(inicio)) return &op;
    return nullptr;
}

// Compares the whole text, trimmed, where the helper above takes a beginning. Titles need this,
// since a centre's name can also be part of a longer line.
const DrawOp* exato(const ReportDocument& d, int pagina, const QString& t) {
    for (const DrawOp& op : d.pages[size_t(pagina)].ops)
        if (op.text.trimmed() == t) return &op;
    return nullptr;
}

} // namespace

TEST(PayrollSheetTexts, ServiceTakerAndWorkerRegistrations) {
    EXPECT_EQ(enderecodotomador("RUA A", "12", " CENTRO ", "80010100", " CURITIBA ", "PR"),
              "RUA A, 12 CENTRO - CEP: 80010-100 - CURITIBA/PR");
    // Without a number the comma goes too; with the last argument true the comma and the empty
    // place stay, which gives the two spaces in "RUA A,  CENTRO".
    EXPECT_EQ(enderecodotomador("RUA A", "", "CENTRO", "80010100", "CURITIBA", "PR"),
              "RUA A CENTRO - CEP: 80010-100 - CURITIBA/PR");
    EXPECT_EQ(enderecodotomador("RUA A", "", "CENTRO", "80010100", "CURITIBA", "PR", true),
              "RUA A,  CENTRO - CEP: 80010-100 - CURITIBA/PR");
    // Kind 0 gets the CNPJ mask, kind 1 the CEI mask, and kind 4 is printed as it stands with no
    // label.
    EXPECT_EQ(inscricaodotomador(0, "12345678000195"), "Cnpj: 12.345.678/0001-95");
    EXPECT_EQ(inscricaodotomador(1, "123456789012"), "Cei: 12.345.678.901-2");
    EXPECT_EQ(inscricaodotomador(4, "ABC-1"), "ABC-1");
    EXPECT_EQ(cpfdafolha("12345678901"), "CPF: 123.456.789-01");
    // An empty number gives an empty text, so the label doesn't stand alone on the line.
    EXPECT_EQ(cpfdafolha(""), "");
}

TEST_F(PayrollSheetTest, GroupedSheetPrintsCentreHeadersTotalsAndTheGrandTotal) {
    // ESCRITORIO's first worker (ALICE) has no items: no header for that centre.
    trabalhador({1, "ANA"});
    folhamensal(1);
    trabalhador({2, "BRUNO", "1.002"});
    folhamensal(2, "1.002");
    // Row 2 of the plan is PRODUCAO. With these columns filled its header becomes a TM row
    // followed by a TE row, in place of the CC row that ESCRITORIO has.
    db.exec("update pcc set tomtip=1, tomend='RUA A', tomnum='12', tombai='CENTRO', tomcep='80010100', "
            "tomcid='CURITIBA', tomest='PR', tomcad=0, tommat='12345678000195' where pcccod=2");
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.nivel = 1;
    o.assinatura = 0;
    abrir(f, o);
    const FolhaGrafica g = montarfolhagrafica(f, true, false, junho);
    const QStringList l = linhas(g);
    ASSERT_GE(l.size(), 12) << l.join('\n').toStdString();
    // Centres are printed in name order, so BRUNO's page comes before ANA's although his account
    // is the higher one.
    EXPECT_EQ(l[0], "CC ESCRITORIO");
    EXPECT_TRUE(l.contains("TC TOTAL ESCRITORIO Créditos:     2.500,00 Débitos:       200,00 Líquido:     2.300,00"));
    // The taker's address and registration under its name, on a line of their own (they were cut short
    // beside the centred name).
    const int tm = int(l.indexOf("TM PRODUCAO"));
    ASSERT_GE(tm, 0) << l.join('\n').toStdString();
    // The blank-padded helper texts are joined into one TE line, right after the name; the lookup
    // by position would fail if another row came between them.
    EXPECT_EQ(l.value(tm + 1), "TE RUA A, 12 CENTRO - CEP: 80010-100 - CURITIBA/PR Cnpj: 12.345.678/0001-95");
    EXPECT_EQ(l.count("--"), 1) << "each centre header starts a page";
    // Both workers have the same payroll, so the totals are 2 x 2.500 = 5.000 in credits and 2 x
    // 2.300 = 4.600 net.
    EXPECT_EQ(g.tcredito, Money::fromInt(5000));
    EXPECT_EQ(g.tliquido, Money::fromInt(4600));
    // Bases: lines 1 to 3 only when a base is not zero; line 4 always, then empty (one per worker).
    EXPECT_EQ(l.count("B"), 2);

    // The rendered sheet: "Total Geral" with the sums of every centre.
    Tffrtfol layout(f, true, false, &tdm.zco);
    const ReportDocument d = renderReport(layout);
    QString todas;
    for (int p = 0; p < d.pageCount(); ++p)
        todas += d.pageText(p) + "\n";
    EXPECT_TRUE(todas.contains("Total Geral")) << todas.toStdString();
    EXPECT_TRUE(todas.contains("Créditos:     5.000,00"));
    EXPECT_TRUE(todas.contains("EMPRESA MODELO LTDA"));
    EXPECT_TRUE(todas.contains("RUA A, 12 CENTRO - CEP: 80010-100 - CURITIBA/PR")) << todas.toStdString();
    EXPECT_TRUE(todas.contains("Cnpj: 12.345.678/0001-95"));
    // Drawn whole in its box, clear of the centred name.
    for (const RenderedPage& p : d.pages)
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.text.startsWith("RUA A, 12")) {
                // Measured with the font the text was drawn in, so a smaller box or a larger font
                // that cut the address would fail here.
                EXPECT_LE(QFontMetricsF(op.font).horizontalAdvance(op.text), op.rect.width());
                // The bold filter picks the centred heading and passes over PRODUCAO where it
                // appears in ordinary text on the page.
                for (const DrawOp& nome : p.ops)
                    if (nome.kind == DrawOp::Text && nome.text == "PRODUCAO" && nome.font.bold())
                        EXPECT_FALSE(nome.rect.intersects(op.rect));
            }
}

TEST_F(PayrollSheetTest, GroupedSheetSkipsTheHeaderOfACentreWhoseFirstWorkerHasNoItems) {
    // Vacation sheets list workers by their vacation records: AARAO, first of ESCRITORIO, has no items.
    for (int cod : {2, 4})
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (1, %1, '2024-01-01', "
                        "1, '2025-06-01')")
                    .arg(cod));
    // AARAO is inserted with no calculated item and sorts before BRUNO, so the centre begins with
    // a worker who has nothing to print.
    trabalhador({4, "AARAO", "1.002"});
    trabalhador({2, "BRUNO", "1.002"});
    // Kind 3 is the one the sheet reads when calculo is 2; items of the monthly kind 1 would leave
    // BRUNO without rows too.
    folhamensal(2, "1.002", 3);
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.calculo = 2;
    o.nivel = 1;
    abrir(f, o);
    const QStringList l = linhas(montarfolhagrafica(f, true, false, junho));
    // The header goes with the centre's first worker, so it is missing here, while the total below
    // still prints from BRUNO's items.
    EXPECT_FALSE(l.contains("CC ESCRITORIO")) << l.join('\n').toStdString();
    EXPECT_FALSE(l.join('\n').contains("AARAO")) << "a worker without items, at work, prints nothing";
    EXPECT_TRUE(l.contains("TC TOTAL ESCRITORIO Créditos:     2.500,00 Débitos:       200,00 Líquido:     2.300,00"));
    EXPECT_EQ(l.count("CC PRODUCAO") + l.count("TC TOTAL PRODUCAO"), 0) << "nobody in PRODUCAO";
}

TEST_F(PayrollSheetTest, SingleCentreSheetPairsItemsAndSignsForTheNamedDirectors) {
    // The fourth value is funcon, and being other than 0 it is what lets ANA print although all
    // her items are zero.
    trabalhador({1, "ANA", "1.001", 2}); // on leave: 9003 and 9004 of zero print no line
    item(1, 1, 9003, "0");
    item(1, 1, 9004, "0");
    item(1, 1, 9005, "0");
    trabalhador({2, "BRUNO"});
    // Five credits fill the left half. The right half gets two debits and three totals, also five,
    // so the rows pair off with no blank half.
    for (int c = 1; c <= 5; ++c)
        item(2, 1, c, "10.00");
    item(2, 1, 5001, "3.00");
    item(2, 1, 5002, "2.00");
    item(2, 1, 9003, "50.00");
    item(2, 1, 9004, "5.00");
    item(2, 1, 9005, "45.00");
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.bases = 0;
    abrir(f, o);
    const QStringList l = linhas(montarfolhagrafica(f, false, false, junho));
    // ANA takes five rows. Of her three zero items just 9005 remains, with its N mark, and no B
    // row appears because the bases are switched off.
    EXPECT_EQ(l.mid(0, 6), QStringList({"F1 0001 ANA BANCO DO BRASIL AG: 1234 C/C: 5678-9 PRODUCAO",
                                         "F2 ADM: 01/01/2020 AUXILIAR CPF: 123.456.789-01 SAL: 2.500,00",
                                         "I 9005 ITEM 9005 30 0,00 N", "R", "A Assinatura:",
                                         "F1 0002 BRUNO BANCO DO BRASIL AG: 1234 C/C: 5678-9 PRODUCAO"}))
        << l.join('\n').toStdString();
    // Starts at 7 because index 6 is BRUNO's second heading row. The halves are paired by
    // position, so 0003 stands beside 9003 with no other link between them.
    EXPECT_EQ(l.mid(7, 5), QStringList({"I 0001 ITEM 1 30 10,00 5001 ITEM 5001 30 3,00",
                                        "I 0002 ITEM 2 30 10,00 5002 ITEM 5002 30 2,00",
                                        "I 0003 ITEM 3 30 10,00 9003 ITEM 9003 30 50,00",
                                        "I 0004 ITEM 4 30 10,00 9004 ITEM 9004 30 5,00",
                                        "I 0005 ITEM 5 30 10,00 9005 ITEM 9005 30 45,00 N"}));

    // Two directors named: two rules, two names; the other slots print nothing.
    db.exec("insert into afp (afpcod, afpas1, afpfu1, afpas2, afpfu2, afpas3, afpdta) values (1, 'JOAO', 'DIRETOR', "
            "'MARIA', 'SOCIA', 'ANTIGO', '2025-06-30')");
    assinaturadiretoria = AssinaturaDiretoria{};
    // The signers come from this global and not from the table. The third slot is empty here, so
    // ANTIGO does not print although the row holds him; the function SOCIA and the date come from
    // the row.
    assinaturadiretoria.assinante = {"JOAO", "MARIA", "", ""};
    Tffrtfol layout(f, false, false, &tdm.zco);
    const ReportDocument d = renderReport(layout);
    // A credit's value, flush right in its column, stands apart from the debit code that starts the other half.
    const auto texto = [&](const QString& t, qreal y) -> const DrawOp* {
        // A negative y accepts any height. Otherwise the centres must lie within 1 of each other,
        // which means the same printed row.
        for (const DrawOp& op : d.pages[0].ops)
            if (op.kind == DrawOp::Text && d.textOf(op, 0) == t && (y < 0 || qAbs(op.rect.center().y() - y) < 1))
                return &op;
        return nullptr;
    };
    const DrawOp* codigo = texto("5001", -1);
    ASSERT_NE(codigo, nullptr);
    // The value 10,00 occurs five times, so it is looked up on the row of code 5001, where it is
    // the credit of item 0001.
    const DrawOp* valor = texto("10,00", codigo->rect.center().y());
    ASSERT_NE(valor, nullptr);
    EXPECT_GE(codigo->rect.left() - valor->rect.right(), 6);
    const QString ultima = d.pageText(d.pageCount() - 1);
    // The count includes overlapping matches, so a rule drawn longer than expected would give more
    // than two.
    EXPECT_EQ(ultima.count("___________________________"), 2) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("MARIA"));
    EXPECT_TRUE(ultima.contains("SOCIA"));
    EXPECT_FALSE(ultima.contains("ANTIGO"));
    EXPECT_TRUE(ultima.contains("30/06/2025"));
    // Put back so that no later test prints these names.
    assinaturadiretoria = AssinaturaDiretoria{};
}

TEST_F(PayrollSheetTest, FullPageModeBreaksBeforeAWorkerThatDoesNotFit) {
    // 50 item rows each: 50 + 0 + 3 + 4 + 2 = 59 for the first, which starts the sheet anyway; it counts
    // 2 + 50 + 1 + 4 + 2 = 59 lines, so the second needs 50 + 59 + 9 and starts a page.
    for (int cod = 1; cod <= 2; ++cod) {
        trabalhador({cod, QString("T%1").arg(cod)});
        // Fifty credits give each worker more rows than half a page, so two of them can't share
        // one in full-page mode.
        for (int c = 1; c <= 50; ++c)
            item(cod, 1, c, "1.00");
        item(cod, 1, 9003, "50.00");
        item(cod, 1, 9004, "0");
        item(cod, 1, 9005, "50.00");
        item(cod, 1, 9011, "50.00");
    }
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.opcaoimpressao = 1;
    abrir(f, o);
    const QStringList l = linhas(montarfolhagrafica(f, false, false, junho));
    ASSERT_EQ(l.count("--"), 1);
    // The break stands right before the second worker's heading row, so his block is moved whole
    // and not split.
    EXPECT_TRUE(l[l.indexOf("--") + 1].startsWith("F1 0002 T2"));
    o.opcaoimpressao = 0;
    // The same data opened again without the option gives no break, so the one found above comes
    // from the full-page rule.
    abrir(f, o);
    EXPECT_EQ(linhas(montarfolhagrafica(f, false, false, junho)).count("--"), 0);
}

TEST_F(PayrollSheetTest, DotMatrixSheetLaysEveryPageOnTheGrid) {
    // Nine workers of one credit, one debit and three totals, without bases and signature: 2 + 4 item
    // rows + 1 blank + 1 rule = 8 lines each. Seven fill lines 5 to 60; the eighth finds `linha` at 61
    // (above 57) and starts page 2 at line 5, the ninth follows at line 13.
    for (int cod = 1; cod <= 9; ++cod) {
        trabalhador({cod, QString("TRAB %1").arg(cod)});
        folhamensal(cod);
    }
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.bases = 0;
    o.assinatura = 0;
    abrir(f, o);
    const CabecalhoEmpresa e = lerCabecalhoEmpresa(tdm.zco, 1);
    const ReportDocument d = folhamatricial(f, false, e);
    ASSERT_EQ(d.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        const DrawOp* pag = texto(d, p, "PAG: ");
        ASSERT_NE(pag, nullptr);
        // The page number is padded to three digits, "PAG: 001", and set flush right so that its
        // end stays put.
        EXPECT_EQ(pag->text, QString("PAG: %1").arg(p + 1, 3, 10, QChar('0')));
        // Ten-to-the-inch columns are 9.6 units wide, so column 78 ends at 748.8 whatever the
        // pitch of the text.
        EXPECT_NEAR(pag->rect.right(), 78 * 9.6, 1e-6) << "ends at column 78";
        EXPECT_EQ(pag->pitch, 17);
        const DrawOp* nome = exato(d, p, "EMPRESA MODELO LTDA");
        ASSERT_NE(nome, nullptr);
        EXPECT_TRUE(nome->expanded);
        EXPECT_TRUE(nome->font.bold());
        EXPECT_DOUBLE_EQ(nome->rect.top(), 0);
    }
    const DrawOp* oitavo = texto(d, 1, "0008");
    ASSERT_NE(oitavo, nullptr);
    EXPECT_DOUBLE_EQ(oitavo->rect.top(), 4 * 16.0) << "line 5 of page 2";
    EXPECT_EQ(texto(d, 0, "0008"), nullptr);
    ASSERT_NE(texto(d, 1, "0009"), nullptr);
    EXPECT_DOUBLE_EQ(texto(d, 1, "0009")->rect.top(), 12 * 16.0);
    const DrawOp* total = texto(d, 1, "Total de Creditos: ");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->pitch, 12);
    // Nine workers give 9 x 2.500 = 22.500, 9 x 200 = 1.800 and 9 x 2.300 = 20.700. The spaces
    // between are part of the layout, so they are written out with their counts.
    EXPECT_EQ(total->text, "Total de Creditos:" + QString(4, ' ') + "22.500,00" + QString(2, ' ') +
                               "Total de Debitos:" + QString(5, ' ') + "1.800,00" + QString(3, ' ') +
                               "Total Liquido:" + QString(4, ' ') + "20.700,00");
    EXPECT_EQ(texto(d, 0, "Total de Creditos: "), nullptr);

    // The printer text: header lines, pitches and the items at their columns.
    const QByteArray prn = dotMatrixText(d, DotMatrixFamily::EpsonFx);
    EXPECT_TRUE(prn.contains("\x1bM\x12Total de Creditos:")) << "12 characters an inch";
    EXPECT_TRUE(prn.contains("\x1bW\x01")) << "the establishment's name expanded";
    // A form feed separates the pages. The page goes back to bytes for the helper, and Latin-1
    // makes that round trip without loss.
    const QStringList paginas = QString::fromLatin1(prn).split('\f');
    const QStringList primeira = linhasdaimpressora(paginas[0].toLatin1());
    EXPECT_TRUE(primeira[0].contains("EMPRESA MODELO LTDA"));
    EXPECT_TRUE(primeira[1].startsWith("RUA DAS FLORES, 10"));
    EXPECT_TRUE(primeira[1].endsWith("Cnpj: 12.345.678/0001-95"));
    EXPECT_TRUE(primeira[2].startsWith("JUNHO/2025"));
    EXPECT_TRUE(primeira[2].contains("Folha de Pagamento Analitica (Mensal) - Funcionarios"));
    EXPECT_TRUE(primeira[2].endsWith("PAG: 001"));
    EXPECT_EQ(primeira[3], QString(80, '-'));
    // The four lines before this one are the page heading. The worker's two lines follow at 4 and
    // 5, so his first item is on index 6.
    EXPECT_TRUE(primeira[4].startsWith("0001" + QString(7, ' ') + "TRAB 1"));
    EXPECT_TRUE(primeira[6].startsWith("0001 " + QString("SALARIO").leftJustified(30) + " " +
                                       QString("30").leftJustified(10) + " " + "  2.500,00"));
    EXPECT_TRUE(primeira[6].contains(QRegularExpression("2.500,00 {19,20}5001 INSS"))) << "the debit at column 46";
}

TEST_F(PayrollSheetTest, DotMatrixSheetOfDeeperLevelsTitlesEachCentreOnItsOwnPage) {
    trabalhador({1, "ANA"});
    folhamensal(1);
    trabalhador({2, "BRUNO", "1.002"});
    folhamensal(2, "1.002");
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.nivel = 1;
    abrir(f, o);
    const ReportDocument d = folhamatricial(f, false, lerCabecalhoEmpresa(tdm.zco, 1));
    // The two workers would fit on one page, so the second page comes from the change of centre
    // and not from lack of room.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_NE(exato(d, 0, "ESCRITORIO"), nullptr);
    EXPECT_NE(exato(d, 1, "PRODUCAO"), nullptr);
    // Bases and signature are left at their defaults here, both on, unlike in the test of the
    // grid, which turns them off to keep its line count simple.
    EXPECT_NE(texto(d, 0, "Sal. Cont Inss: "), nullptr);
    EXPECT_NE(exato(d, 0, QString(40, '-')), nullptr) << "the signature rule";
    EXPECT_NE(exato(d, 0, "BRUNO"), nullptr) << "the name under the signature rule";
}

TEST_F(PayrollSheetTest, DotMatrixSheetSkipsAWorkerWithoutItems) {
    for (int cod : {2, 4})
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (1, %1, '2024-01-01', "
                        "1, '2025-06-01')")
                    .arg(cod));
    trabalhador({4, "AARAO"});
    trabalhador({2, "BRUNO"});
    folhamensal(2, "1.001", 3);
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.calculo = 2;
    abrir(f, o);
    // Both workers are in the list because both have a vacation record, so the missing 0004 below
    // is the sheet's doing and not the query's.
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    const ReportDocument d = folhamatricial(f, false, lerCabecalhoEmpresa(tdm.zco, 1));
    EXPECT_EQ(texto(d, 0, "0004"), nullptr);
    EXPECT_NE(texto(d, 0, "0002"), nullptr);
}

TEST_F(PayrollSheetTest, TextFileNamesAndLines) {
    // The name is built from the calculation, the selection, the establishment in three digits,
    // the month and the year; calculation 0 gives MEN and selection 9 gives TOD.
    const struct {
        int calculo, selecao;
        const char* nome;
    } casos[] = {{0, 0, "HOL_MEN_FUN_001_06_2025.txt"},
                 {7, 0, "HOL_FCO_FUN_001_06_2025.txt"},
                 {0, 9, "HOL_MEN_TOD_001_06_2025.txt"},
                 {3, 6, "HOL_RES_EST_001_06_2025.txt"}};
    for (const auto& c : casos)
        EXPECT_EQ(nomedoarquivodafolha(c.calculo, c.selecao, 1, junho), c.nome);

    // IVO's items lie in both centres: he is written once. His GRRF item puts "EM GRRF" in both FGTS places.
    trabalhador({9, "IVO"});
    // The salary lies in PRODUCAO and the GRRF in ESCRITORIO. ESCRITORIO comes first by name, so
    // IVO is written there with both items, and PRODUCAO does not repeat him.
    item(9, 1, 1, "1000.00", "1.001", 0, "SALARIO");
    item(9, 1, 5026, "120.00", "1.002", 0, "GRRF");
    // "BASE INSS" is the base the calculation writes, 9011, not the contribution salary 9009.
    item(9, 1, 9009, "700.00");
    // Differs from the 700,00 of item 9009 on purpose, so that the base line shows which of the
    // two was used.
    item(9, 1, 9011, "1000.00");
    item(9, 1, 9014, "1000.00");
    // Gives FGTS an amount of its own, so that "EM GRRF" in the last line is seen to replace a
    // real value and not to fill a gap.
    item(9, 1, 9006, "80.00");
    item(9, 1, 9020, "850.00");
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.nivel = 1;
    abrir(f, o);
    const QStringList l = linhasdoarquivodafolha(f);
    // Three heading lines, two items and two base lines. The items from 9006 to 9020 feed the last
    // line and get no line of their own.
    ASSERT_EQ(l.size(), 7) << l.join('\n').toStdString();
    EXPECT_EQ(l[0], QString("IVO").leftJustified(50) + "      12345678909 001 06/2025");
    EXPECT_EQ(l[1], "1 ESCRITORIO");
    EXPECT_EQ(l[2], "1" + QString(33, ' ') + QString("AUXILIAR").leftJustified(35) + "01/01/2020");
    EXPECT_EQ(l[3], "1 " + QString("SALARIO").leftJustified(50) + "       30" + "        1.000,00");
    EXPECT_EQ(l[4], "5026 " + QString("GRRF").leftJustified(50) + "       30" + "          120,00");
    EXPECT_EQ(l[5], "1    SAL. BASE      BASE INSS      BASE FGTS      FGTS DO MES      BASE IRRF");
    // The first amount is the worker's registered salary of 2.500,00, not the 1.000,00 of his
    // SALARIO item. Amounts are padded on the left, so the strings here carry their leading
    // spaces.
    EXPECT_EQ(l[6], "1   " + QString("  2.500,00") + QString(5, ' ') + "  1.000,00" + QString(5, ' ') + "   EM GRRF" +
                        QString(7, ' ') + "   EM GRRF" + QString(5, ' ') + "    850,00");
}
