/*
 * Loads three workers in two cost centres into a test database and checks their net pay and cash
 * change as text lines, as drawn pages and as the files the form writes. The tests share `listas`:
 * options are set on it, abrircentros() opens the centres and, through them, their workers, and
 * the line and report builders then read from it. For that reason the centres are opened again
 * after an option or an amount changes. The form tests use the form's own lists instead of this
 * shared one.
 */
#include "frame/fields/entry_fields.h"
#include "frame/report/report_document.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "reports/payroll/payments/net_pay_form.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFontMetricsF>

// June 2025, monthly payroll at level 002: PRODUCAO pays ANA 0,99 (account 5678-9, kind CC, BANCO DO
// BRASIL) and BRUNO 2,00 (no account); ESCRITORIO pays CARLA 1,00 (with account).
class NetPayTest : public ProvisionTest {
protected:
    // The base SetUp goes first because it opens the database and creates establishment 1 and the
    // cost-centre plan 5, which the rows and options below refer to.
    void SetUp() override {
        ProvisionTest::SetUp();
        pessoa(1, "ANA", "1.001", 1, "0.99", "12345678901");
        pessoa(2, "BRUNO", "1.001", 0, "2.00", "");
        pessoa(3, "CARLA", "1.002", 1, "1.00", "98765432100");
        listas.empresa = 1;
        listas.plano = 5;
        listas.mes = junho;
        // An index, not a depth: 1 lists the centres under the two-part accounts (1.001 and
        // 1.002), while 0, used in the change test, gathers everyone under the single top account
        // "1".
        listas.nivel = 1;
        listas.opcoes = {0, 9, 0, true};
        atual().niveiscentro = 2;
    }
    // Writes the worker's monthly row and the net pay as item 9005 of kind 1. Bank, branch and
    // account number are filled in for everybody, so `conta` (funccc) alone makes BRUNO a worker
    // without an account. The first arg(cod) replaces both places of %1, which turns '000%1' into
    // the registration 0001 for code 1.
    void pessoa(int cod, const QString& nome, const QString& cta, int conta, const QString& valor, const QString& cpf) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa, funccc, nbanco, funcag, funcco, "
                        "funcef, funmat, funcpf) values (1, %1, '2025-06-01', '%2', '2024-01-01', '%3', %4, "
                        "'BANCO DO BRASIL', '1234', '5678-9', 'CC', '000%1', '%5')")
                    .arg(cod)
                    .arg(nome, cta)
                    .arg(conta)
                    .arg(cpf));
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values "
                        "(1, %1, '2025-06-01', 1, 9005, %2, '%3')")
                    .arg(cod)
                    .arg(valor, cta));
    }
    ListasDoLiquido listas{tdm.zco};
};

// The letter opening each line is its kind: C a centre, H the column titles, D a worker, T a
// total. Centres come by name, so ESCRITORIO (1.002) precedes PRODUCAO (1.001). textodaslinhas()
// drops empty columns, which is why BRUNO's line ends at his registration. The totals add up as
// 0,99 + 2,00 = 2,99 and 2,99 + 1,00 = 3,99.
TEST_F(NetPayTest, NetAmountsByCentreWithTheirAccounts) {
    listas.abrircentros();
    ASSERT_EQ(listas.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    const QString l = textodaslinhas(linhasdeliquidos(listas, 0, false));
    EXPECT_EQ(l.toStdString(), QString::fromUtf8("C ESCRITORIO\n"
                                                 "H FUNCIONÁRIO | Líquido MATRIC. AGENCIA Nº C/C - TIPO BANCO\n"
                                                 "D CARLA | 1,00 0003 1234 5678-9 - CC BANCO DO BRASIL\n"
                                                 "T TOTAL DO CENTRO | 1,00 00001 Funcionários\n"
                                                 "C PRODUCAO\n"
                                                 "H FUNCIONÁRIO | Líquido MATRIC. AGENCIA Nº C/C - TIPO BANCO\n"
                                                 "D ANA | 0,99 0001 1234 5678-9 - CC BANCO DO BRASIL\n"
                                                 "D BRUNO | 2,00 0002\n"
                                                 "T TOTAL DO CENTRO | 2,99 00002 Funcionários\n"
                                                 "T TOTAL GERAL | 3,99 00003 Funcionários")
                                     .toStdString());
    // With "COM CONTA" BRUNO drops out; the current worker alone with range 2.
    listas.opcoes.ccorrente = 1;
    listas.abrircentros();
    // Row 1 is PRODUCAO, and the workers' list follows the centre's row: of its two workers, ANA
    // remains.
    listas.centro.setRow(1);
    EXPECT_EQ(listas.funcionarios.recordCount(), 1);
    listas.opcoes.ccorrente = 0;
    listas.abrircentros();
    listas.centro.setRow(1);
    // The range reads both positions, so the centre's row is set first and then the worker's:
    // PRODUCAO, then BRUNO. Even the general total covers just him, 2,00 and one worker.
    listas.funcionarios.setRow(1);
    const QString um = textodaslinhas(linhasdeliquidos(listas, 2, false));
    EXPECT_FALSE(um.contains("ANA"));
    EXPECT_TRUE(um.contains(QString::fromUtf8("T TOTAL GERAL | 2,00 00001 Funcionários"))) << um.toStdString();
}

// The printed total line: "00003 Funcionários" is wider than a value column; it must print whole and
// clear of the general total before it (it was cut and ran into "3,99").
TEST_F(NetPayTest, TheCountOfATotalPrintsWholeBesideItsAmount) {
    listas.abrircentros();
    auto layout = relatoriodeliquidos(listas, 0, 0, &tdm.zco);
    layout->mesextenso = "JUNHO/2025";
    const ReportDocument d = renderReport(*layout);
    ASSERT_EQ(d.pageCount(), 2);
    // Searches the last page, where the general total and PRODUCAO's workers are drawn. The result
    // points into `d`, so it holds only while `d` lives; it is null when the text was not drawn,
    // and the ASSERTs stop the test before such a pointer is used.
    const auto desenho = [&](const QString& t) -> const DrawOp* {
        for (const DrawOp& op : d.pages.back().ops)
            if (op.kind == DrawOp::Text && op.text == t) return &op;
        return nullptr;
    };
    // The drawn extent of a text in its box, as the renderer aligns it.
    const auto extensao = [](const DrawOp& op) {
        const qreal l = QFontMetricsF(op.font).horizontalAdvance(op.text);
        // A text wider than its box leaves it on the side away from its alignment. In a box from
        // 10 to 50, a text 60 wide spans -10 to 50 when aligned right and 10 to 70 when aligned
        // left, so one of the two bounds checked below would fail in either case.
        const qreal x = (op.alignment & Qt::AlignRight) ? op.rect.right() - l : op.rect.left();
        return std::pair<qreal, qreal>(x, x + l);
    };
    const DrawOp* quantidade = desenho(QString::fromUtf8("00003 Funcionários"));
    const DrawOp* total = desenho("3,99");
    ASSERT_TRUE(quantidade && total);
    const auto [qi, qf] = extensao(*quantidade);
    const auto [ti, tf] = extensao(*total);
    EXPECT_GE(qi, quantidade->rect.left() - 0.01);
    EXPECT_LE(qf, quantidade->rect.right() + 0.01); // not cut
    EXPECT_GT(qi, tf);                              // not over the amount
    // Equal tops show that both texts stand on one printed line; without that, comparing their
    // horizontal extents would prove nothing.
    EXPECT_NEAR(quantidade->rect.top(), total->rect.top(), 0.01);
    // A value that fits stays right-aligned under its title.
    const DrawOp* matricula = desenho("0002"); // BRUNO's registration
    ASSERT_TRUE(matricula);
    EXPECT_TRUE(matricula->alignment & Qt::AlignRight);
}

// Over the centres the establishment's page header prints only while there are workers: the first
// instalment of the 13th salary (kind 5), calculated for nobody, prints the general total alone.
TEST_F(NetPayTest, ThePageHeaderPrintsOnlyWithWorkersToList) {
    // Reopens the centres and builds a new layout at each call, so the page reflects the options
    // as they are at that moment.
    const auto primeirapagina = [&] {
        listas.abrircentros();
        auto layout = relatoriodeliquidos(listas, 0, 0, &tdm.zco);
        layout->mesextenso = "JUNHO/2025";
        return renderReport(*layout).pageText(0);
    };
    const QString mensal = primeirapagina();
    EXPECT_TRUE(mensal.contains("EMPRESA MODELO LTDA")) << mensal.toStdString();
    // The fixture writes items of kind 1 alone, so this calculation finds no worker. The month's
    // text is still set on the layout, so its absence below comes from the header not printing.
    listas.opcoes.calculo = 2;
    const QString vazio = primeirapagina();
    EXPECT_FALSE(vazio.contains("EMPRESA MODELO LTDA")) << vazio.toStdString();
    EXPECT_FALSE(vazio.contains("JUNHO/2025"));
    EXPECT_TRUE(vazio.contains("TOTAL GERAL")) << vazio.toStdString();
}

TEST_F(NetPayTest, ChangeOfTheCentresAndOfTheWhole) {
    listas.abrircentros();
    const QString l = textodaslinhas(linhasdetroco(listas, 0, false, false));
    // PRODUCAO 2,99 = 2,00 + 0,50 + 0,25 + 2 x 0,10 + 4 x 0,01; everyone 3,99 adds a real.
    EXPECT_TRUE(l.contains(QString::fromUtf8("C PRODUCAO\nT RESUMO DE NOTAS E MOEDAS DO CENTRO DE CUSTOS | 2,99\n"
                                             "D 1 Cédula de Dois Reais\nD 1 Moeda de Cinquenta Centavos\n"
                                             "D 1 Moeda de Vinte e Cinco Centavos\nD 2 Moedas de Dez Centavos\n"
                                             "D 4 Moedas de Um Centavo")))
        << l.toStdString();
    EXPECT_TRUE(l.contains(QString::fromUtf8("T RESUMO GERAL DE NOTAS E MOEDAS | 3,99\nD 1 Cédula de Dois Reais\n"
                                             "D 1 Moeda de Um Real\n")))
        << l.toStdString();
    // The third argument chooses the report: 1 prints the change, where the tests above pass 0 for
    // the net amounts.
    auto layout = relatoriodeliquidos(listas, 0, 1, &tdm.zco);
    layout->mesextenso = "JUNHO/2025";
    const QString tudo = pdfPages(*layout).join('\n');
    for (const char* t : {"RELATÓRIO TROCO (MENSAL)", "RESUMO GERAL DE NOTAS E MOEDAS", "1 Moeda de Um Real", "ESCRITORIO"})
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t << "\n" << tudo.toStdString();
    // A single centre: one band over its workers; nothing at all when they sum to nothing.
    listas.nivel = 0;
    // At level 0 the three workers fall under one centre, so a single summary of 3,99 takes the
    // place of the summaries by centre.
    listas.abrircentros();
    ASSERT_EQ(listas.centro.recordCount(), 1);
    const QString unico = textodaslinhas(linhasdetroco(listas, 0, true, false));
    EXPECT_TRUE(unico.startsWith("T RESUMO GERAL DE NOTAS E MOEDAS | 3,99")) << unico.toStdString();
    db.exec("update cal set calval=0");
    listas.abrircentros();
    EXPECT_TRUE(linhasdetroco(listas, 0, true, false).isEmpty());
}

// The form keeps its own `listas`, which entrarnasgrades() has to open before either export can
// write from it. Selection 9 puts no worker type in the file name; selection 0 would add FUN after
// MEN.
TEST_F(NetPayTest, TheFormWritesTheTextFileAndTheSpreadsheet) {
    Tfrelliq form;
    form.show();
    QApplication::processEvents();
    form.nivel->setCurrentIndex(1);
    form.ccorrente->setCurrentIndex(0);
    form.selecao->setCurrentIndex(9);
    ASSERT_TRUE(form.entrarnasgrades());
    form.gerararquivo();
    const QString nome = "CRE_MEN_001_06_2025.txt";
    EXPECT_EQ(mensagens.texts().back(), "Arquivo " + nome + " gerado na pasta " + pasta.path());
    QFile f(pasta.path() + "/" + nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Fixed-width fields: establishment in 3 digits, CPF filled with zeros to 14, name padded to
    // 50 (CARLA takes 45 spaces, ANA 47) and the amount in cents in 15 digits, so 0,99 ends in
    // 099. A missing CPF becomes zeros, and the lines follow the centres' order.
    const QString esperado = "001 00098765432100 CARLA" + QString(45, ' ') + " 000000000000100\r\n" +
                             "001 00012345678901 ANA" + QString(47, ' ') + " 000000000000099\r\n" +
                             "001 00000000000000 BRUNO" + QString(45, ' ') + " 000000000000200\r\n" +
                             "Total Geral 000000000000399\r\n";
    EXPECT_EQ(QString::fromLatin1(f.readAll()).toStdString(), esperado.toStdString());

    // The spreadsheet takes the current centre, unlike the text file: PRODUCAO gives a title row
    // plus ANA and BRUNO, three rows counted from 0.
    form.listas.centro.setRow(1);
    QString aberto;
    // These two callbacks supply the path and receive the finished file's name, so the export runs
    // without anyone answering a dialog.
    form.escolherplanilha = [&] { return pasta.path() + "/liquidos.xlsx"; };
    form.abrirplanilha = [&](const QString& a) { aberto = a; };
    form.gerarplanilhaClick();
    EXPECT_EQ(aberto, pasta.path() + "/liquidos.xlsx");
    const Spreadsheet s = readSpreadsheet(aberto);
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.text(0, 1), "Nome do Colaborador");
    EXPECT_EQ(s.text(1, 1), "ANA");
    EXPECT_EQ(cellAmount(s.cell(2, 5)), m("2"));
    form.done(0);
}

TEST_F(NetPayTest, TheChangeOptionsResetTheAccountChoices) {
    Tfrelliq form;
    form.show();
    // Moved away from 0 beforehand, so that the 0 read below proves that choosing a change option
    // reset the calculation.
    form.calculo->setCurrentIndex(2);
    form.troco->setCurrentIndex(2);
    EXPECT_EQ(form.ccorrente->itemText(0), QString::fromUtf8("ITAÚ"));
    EXPECT_EQ(form.calculo->currentIndex(), 0);
    form.troco->setCurrentIndex(0);
    EXPECT_EQ(form.ccorrente->itemText(2), "SEM CONTA");
    form.selecao->setCurrentIndex(4);
    EXPECT_FALSE(form.calculo->isEnabled());
    form.done(0);
}
