/*
 * Builds payslips in memory and checks the two dot-matrix printouts, the boxed one and the one for
 * a pre-printed form, as text on a character grid. item, trabalhador and contexto make the input;
 * recibomatricialcaixa or recibomatricialrapido turns it into a document plus a count of refused
 * texts; grade turns one page's text operations back into lines and columns. An expected string
 * therefore checks position, padding and content at once. The fast-print test also checks the
 * printer's control bytes.
 */
#include "reports/payslips/payslip_dot_matrix.h"

#include "frame/report/export_filters.h"

#include <gtest/gtest.h>

#include <map>

// The dot-matrix payslips on payslips built by hand: each text at its line and column of the grid.

namespace {

// The parse result is dereferenced unchecked, so valor must be text that Money::parse accepts. An
// empty nome becomes "ITEM " plus the code, which expected lines such as "0021 ITEM 21" rely on.
ItemDaFolha item(int calpro, const char16_t* valor, const QString& nome = {}, const QString& ref = "30,00") {
    ItemDaFolha i;
    i.calpro = calpro;
    i.calnom = nome.isEmpty() ? QString("ITEM %1").arg(calpro) : nome;
    i.calref = ref;
    i.calval = *Money::parse(valor);
    return i;
}

ReciboDoTrabalhador trabalhador(const QString& nome, const QList<ItemDaFolha>& itens) {
    ReciboDoTrabalhador t;
    t.dmecod = 3;
    t.funnom = nome;
    t.funmat = "77";
    t.funcao = "AUXILIAR";
    t.cpffun = "12345678901";
    t.funrge = "1234567";
    t.funsal = *Money::parse(u"2500.00");
    t.funadm = QDate(2001, 8, 10);
    t.itens = itens;
    return t;
}

ContextoDoRecibo contexto(int calculo = 0) {
    ContextoDoRecibo c;
    c.opcoes.calculo = calculo;
    c.opcoes.cpf_rge = 1;
    c.opcoes.liquidozerado = 0;
    // The month is held as its first day. An admission on 10 August 2001 still counts as 25 years
    // on 1 August 2026, so the greeting goes by the month and not by full years elapsed.
    c.mes = QDate(2026, 8, 1);
    c.empresa.empnom = "PADARIA MODELO LTDA";
    c.empresa.empcgm = "12.345.678/0001-90";
    c.mensagem.felicitartempo = 1;
    return c;
}

// line -> column -> text, for page `p`.
using Grade = std::map<int, std::map<int, QString>>;
Grade grade(const ReportDocument& d, int p) {
    Grade g;
    const qreal altura = 96.0 / d.linesPerInch;
    for (const DrawOp& op : d.pages[size_t(p)].ops)
        if (op.kind == DrawOp::Text) g[qRound(op.rect.top() / altura) + 1][qRound(op.rect.left() / 9.6) + 1] = op.text;
    return g;
}

} // namespace

TEST(PayslipDotMatrix, BoxedPayslipDrawsTheFrameItemsAndEmptyLinesToLine48) {
    ContextoDoRecibo c = contexto();
    ReciboDoTrabalhador t = trabalhador("ANA", {item(1, u"2500.00", "SALARIO BASE"), item(5001, u"225.00", "INSS", "9,00"),
                                               item(9003, u"2500.00"), item(9004, u"225.00"), item(9005, u"2275.00"),
                                               item(9009, u"2500.00"), item(9014, u"2500.00"), item(9006, u"200.00")});
    const PaginasDoRecibo r = recibomatricialcaixa(c, {t, t});
    ASSERT_EQ(r.documento.pageCount(), 2) << "one payslip a page";
    EXPECT_EQ(r.documento.linesPerInch, 6);
    EXPECT_EQ(r.documento.pageHeight, 66 * 16.0);
    EXPECT_EQ(r.recusados, 0);
    Grade g = grade(r.documento, 0);
    EXPECT_EQ(g[2][1], "+" + QString(77, '-') + "+");
    EXPECT_EQ(g[3][1], "| " + QString("PADARIA MODELO LTDA").leftJustified(49) + "DEMONSTRATIVO DE PAGAMENTO |");
    EXPECT_EQ(g[11][1], "| AUXILIAR                      | | 123.456.789-01 | | 1234567    | | 08/2026 |");
    EXPECT_EQ(g[14][1], "| 0001 | SALARIO BASE                  | 30,00    |    2.500,00 |              |");
    EXPECT_EQ(g[15][1], "| 5001 | INSS                          | 9,00     |             |       225,00 |");
    for (int l = 16; l <= 48; ++l)
        EXPECT_EQ(g[l][1], "|     |                               |          |             |              |") << l;
    EXPECT_EQ(g[49][1], "+-----+-------------------------------+----------+-------------+--------------+");
    EXPECT_EQ(g[51][1], "|            2.500,00   |  |              225,00   |  |            2.275,00   |");
    // Admitted in August 2001: 25 years in August 2026.
    EXPECT_EQ(g[55][1], "|  " + QString("PARABENS PELOS 25 ANOS NA EMPRESA").rightJustified(54).leftJustified(75) + "|");
    EXPECT_EQ(g[59][1], "|   2.500,00   |      2.500,00 |    2.500,00   |       200,00  |        0,00  |");
    EXPECT_EQ(g[64][1], "+ " + QString(50, '-') + "ASSINATURA" + QString(16, '-') + "+");
    // CPF and RG blank with "NÃO IMPRIMIR".
    c.opcoes.cpf_rge = 0;
    g = grade(recibomatricialcaixa(c, {t}).documento, 0);
    EXPECT_EQ(g[11][1], "| AUXILIAR                      | |                | |            | | 08/2026 |");
}

TEST(PayslipDotMatrix, WorkersWithoutItemsOrWithoutNetPayAreNotPrinted) {
    const ReciboDoTrabalhador semitens = trabalhador("A", {});
    const ReciboDoTrabalhador zero = trabalhador("B", {item(1, u"0"), item(9005, u"0")});
    // Without 9005 (the quick view) the worker has no net pay to print: skipped, whatever his first item.
    const ReciboDoTrabalhador sem9005 = trabalhador("C", {item(1, u"100.00")});
    const ReciboDoTrabalhador bom = trabalhador("D", {item(1, u"100.00"), item(9005, u"100.00")});
    // The second argument decides on a net pay of zero: 0 skips the worker, 1 prints him. An empty
    // item list is refused even with 1. contexto carries 0, so only bom gets a page below.
    EXPECT_FALSE(imprimirtrabalhador(semitens, 1));
    EXPECT_FALSE(imprimirtrabalhador(zero, 0));
    EXPECT_TRUE(imprimirtrabalhador(zero, 1));
    EXPECT_FALSE(imprimirtrabalhador(sem9005, 0));
    EXPECT_TRUE(imprimirtrabalhador(sem9005, 1));
    EXPECT_TRUE(imprimirtrabalhador(bom, 0));
    EXPECT_EQ(recibomatricialcaixa(contexto(), {semitens, zero, sem9005, bom}).documento.pageCount(), 1);
}

TEST(PayslipDotMatrix, FastPrintFillsThePrePrintedFormAndContinuesPast20Items) {
    QList<ItemDaFolha> itens;
    for (int i = 1; i <= 21; ++i)
        itens << item(i, u"10.00");
    itens << item(9003, u"210.00") << item(9004, u"0") << item(9005, u"210.00") << item(9009, u"210.00")
          << item(9010, u"999.00");
    ReciboDoTrabalhador professor = trabalhador("JOSE", itens);
    professor.funtfu = 7;
    professor.salariocontrato = *Money::parse(u"3100.00");
    ContextoDoRecibo c = contexto(3); // "2ª PARC 13º"
    const PaginasDoRecibo r = recibomatricialrapido(c, {professor});
    EXPECT_EQ(r.documento.linesPerInch, 8);
    EXPECT_EQ(r.documento.pageHeight, 44 * 12.0);
    ASSERT_EQ(r.documento.pageCount(), 2) << "20 items on the first form, the 21st on the second";
    Grade g = grade(r.documento, 0);
    EXPECT_EQ(g[2][1], "PADARIA MODELO LTDA");
    EXPECT_EQ(g[4][1], QString("12.345.678/0001-90").leftJustified(33) + " 13-SALARIO            " + QString(10, ' ') +
                           "AGOSTO/2026");
    EXPECT_EQ(g[9][40], QString(23, ' ') + "CPF: 123.456.789-01");
    EXPECT_EQ(g[13][1], "0001 ITEM 1");
    EXPECT_EQ(g[13][36], "  30,00");
    EXPECT_EQ(g[13][45], "     10,00");
    EXPECT_EQ(g[32][1], "0020 ITEM 20");
    EXPECT_EQ(g[35][45], "************");
    EXPECT_EQ(g[36][1], " PARABENS PELOS 25 ANOS NA EMPRESA  ");
    Grade h = grade(r.documento, 1);
    EXPECT_EQ(h[2][1], "PADARIA MODELO LTDA") << "the header again";
    EXPECT_EQ(h[13][1], "0021 ITEM 21");
    EXPECT_EQ(h[35][46], "    210,00");
    EXPECT_EQ(h[37][1], " PARABENS PELOS 25 ANOS NA EMPRESA  ");
    EXPECT_EQ(h[38][59], "    210,00");
    // Line 40: a teacher's base is his greatest contract salary; above "MENSAL" the INSS salary is 9010.
    EXPECT_EQ(h[40][4], "  3.100,00");
    EXPECT_EQ(h[40][16], "    999,00");
    c.opcoes.calculo = 0;
    EXPECT_EQ(grade(recibomatricialrapido(c, {professor}).documento, 1)[40][16], "    210,00");
    // The bold 12-pitch name prints bold in the printer's bytes.
    const QByteArray bytes = dotMatrixText(r.documento, DotMatrixFamily::EpsonFx);
    // The literals are split because a hex escape takes every hex digit that follows: "\x1b0"
    // would be read as one number, and C and E are hex digits too.
    EXPECT_TRUE(bytes.contains("\x1b" "0")) << "8 lines an inch";
    EXPECT_TRUE(bytes.contains(QByteArray("\x1b" "C") + char(44))) << "44 lines a page";
    EXPECT_TRUE(bytes.contains("\x1b" "EPADARIA MODELO LTDA"));
}

TEST(PayslipDotMatrix, TextOffThePageIsLeftOutAndThePrintGoesOn) {
    ContextoDoRecibo c = contexto();
    c.empresa.empnom = QString(70, 'X'); // 70 bold characters at 12 an inch do not fit 80 columns at 10
    const PaginasDoRecibo r = recibomatricialrapido(c, {trabalhador("ANA", {item(1, u"10.00"), item(9005, u"10.00")})});
    EXPECT_EQ(r.recusados, 0) << "70 at 12 an inch take 58 columns";
    c.empresa.empnom = QString(100, 'X');
    // 100 characters at 12 an inch take 8.33 inches, about 83 columns at 10 an inch, so the name
    // passes column 80 and is the one text refused.
    const PaginasDoRecibo s = recibomatricialrapido(c, {trabalhador("ANA", {item(1, u"10.00"), item(9005, u"10.00")})});
    EXPECT_EQ(s.recusados, 1);
    Grade g = grade(s.documento, 0);
    // count looks without inserting, whereas g[2][1] would create the missing cell as an empty
    // text.
    EXPECT_EQ(g[2].count(1), 0u);
    EXPECT_EQ(g[13][1], "0001 ITEM 1") << "the rest is printed";
    // A boxed payslip whose items run past the 66th line loses the lines off the page.
    QList<ItemDaFolha> muitos;
    for (int i = 1; i <= 40; ++i)
        muitos << item(i, u"1.00");
    muitos << item(9005, u"40.00");
    const PaginasDoRecibo caixa = recibomatricialcaixa(contexto(), {trabalhador("BIA", muitos)});
    EXPECT_EQ(grade(caixa.documento, 0)[53][1].left(7), "| 0040 ");
    EXPECT_EQ(caixa.recusados, (54 + 15) - 66) << "the lines below the 66th";
}
