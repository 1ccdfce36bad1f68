/*
 * Tests the rules that turn a worker's items into table rows and summary figures, and the layouts
 * that print them. The rule tests call the functions directly on short item lists and compare
 * rows, codes and sums. The layout tests build a context and workers, pass a layout to
 * renderReport and read the resulting ReportDocument, either as page text or, where position or
 * band matters, from its draw operations through linhas and sob. The last part covers the
 * internship settlement and the signature lists, which choose for themselves which workers to
 * print.
 */
#include "reports/payslips/payslip_layouts.h"

#include "frame/report/report_document.h"

#include <gtest/gtest.h>

// The payslip models' rules and printed pages, on payslips built by hand.

namespace {

ItemDaFolha item(int calpro, const QString& valor, const QString& nome = {}) {
    ItemDaFolha i;
    i.calpro = calpro;
    i.calnom = nome.isEmpty() ? QString("ITEM %1").arg(calpro) : nome;
    i.calref = "30";
    i.calval = *Money::parse(valor);
    return i;
}

// Earnings get the codes 1, 2, 3 and so on, deductions 5001 onwards. The totals are fixed amounts,
// not sums of the rows, and add three items to the list: itens(2, 4) holds nine. From 14
// deductions on the list includes 5014, which the internship settlement treats apart.
QList<ItemDaFolha> itens(int ganhos, int descontos, bool totais = true) {
    QList<ItemDaFolha> l;
    for (int i = 1; i <= ganhos; ++i)
        l << item(i, "100.00");
    for (int i = 1; i <= descontos; ++i)
        l << item(5000 + i, "10.00");
    if (totais) l << item(9003, "1000.00") << item(9004, "100.00") << item(9005, "900.00");
    return l;
}

// itens and linhas start out equal; the continuous form tests replace linhas alone, as that form
// prints its rows from linhas and its figures from itens. funsal and dmesdm differ so that a check
// can tell which of the two salaries was used.
ReciboDoTrabalhador trabalhador(const QString& nome, const QList<ItemDaFolha>& l) {
    ReciboDoTrabalhador t;
    t.dmecod = 1;
    t.funnom = nome;
    t.funmat = "0001";
    t.funadm = QDate(2020, 3, 2);
    t.funnct = QDate(1990, 1, 5);
    t.funsal = *Money::parse(u"2500.00");
    t.dmesdm = *Money::parse(u"2400.00");
    t.itens = l;
    t.linhas = l;
    return t;
}

// The title is worked out once from calculo. A test that changes opcoes.calculo afterwards must
// set titulo again.
ContextoDoRecibo contexto(int calculo = 0) {
    ContextoDoRecibo c;
    c.opcoes.calculo = calculo;
    c.mes = QDate(2026, 7, 1);
    c.titulo = titulodorecibo(calculo);
    c.mensagem.mensagem1 = "BOAS FERIAS";
    c.mensagem.mensagem2 = "SEGUNDA LINHA";
    c.empresa.empnom = "EMPRESA MODELO LTDA";
    c.empresa.emptip = 0;
    c.empresa.empcgm = "12.345.678/0001-95";
    c.empresa.empcep = "01310100";
    c.empresa.empcid = "SAO PAULO ";
    c.empresa.empnuf = "SP";
    return c;
}

QString todas(const ReportDocument& d) {
    QStringList p;
    for (int i = 0; i < d.pageCount(); ++i)
        p << d.pageText(i);
    return p.join("\n");
}

// The texts of a page's detail band (the item lines).
QStringList linhas(const ReportDocument& d, int pagina, const QString& prefixo) {
    QStringList out;
    // An empty prefix takes every text of the detail bands. pagina counts from zero and must be a
    // page that exists.
    for (const DrawOp& op : d.pages[size_t(pagina)].ops)
        if (op.kind == DrawOp::Text && op.band == BandKind::Detail && op.text.startsWith(prefixo)) out << op.text;
    return out;
}

// The texts printed right under each caption `legenda` (its figure), in page order.
QStringList sob(const ReportDocument& d, const QString& legenda) {
    QStringList out;
    for (int p = 0; p < d.pageCount(); ++p) {
        const auto& ops = d.pages[size_t(p)].ops;
        for (const DrawOp& l : ops) {
            if (l.kind != DrawOp::Text || l.text != legenda) continue;
            const DrawOp* melhor = nullptr;
            // A figure belongs to a caption when it lies in the same printed band, starts more
            // than 2 units lower and has its centre within 3 units sideways; of several, the
            // highest one wins. A caption without a figure gives <nada>, so the list keeps one
            // entry for each caption.
            for (const DrawOp& v : ops)
                if (v.kind == DrawOp::Text && v.bandSerial == l.bandSerial && v.rect.top() > l.rect.top() + 2 &&
                    qAbs(v.rect.center().x() - l.rect.center().x()) < 3 &&
                    (!melhor || v.rect.top() < melhor->rect.top()))
                    melhor = &v;
            out << (melhor ? melhor->text : QString("<nada>"));
        }
    }
    return out;
}

} // namespace

TEST(PayslipRules, OptionsOfTheSelection) {
    // The option's position in the dialog is not the calculation type: positions 0 to 3 stand for
    // types 1, 2, 5 and 6. The context holds the position, while figurasdoformulario takes the
    // type.
    EXPECT_EQ((QList<int>{tipocalculorecibo(0), tipocalculorecibo(1), tipocalculorecibo(2), tipocalculorecibo(3)}),
              (QList<int>{1, 2, 5, 6}));
    EXPECT_EQ(calculosdaselecao(3), (QStringList{"MENSAL", "QUINZENAL"}));
    EXPECT_EQ(calculosdaselecao(0).size(), 4);
    // modelopadrao returns a position in the list of modelosdaselecao, so the two must change
    // together.
    EXPECT_EQ(modelosdaselecao(1).at(modelopadrao(1)), "RECIBO DE PRÓ-LABORE");
    EXPECT_EQ(modelopadrao(0), 0);
    EXPECT_EQ(modelopadrao(3), 0);
    for (int s = 0; s <= 9; ++s)
        EXPECT_EQ(modelosdaselecao(s).contains(QString("RECIBO DE QUITAÇÃO ESTAGIÁRIO (RESCISÃO)")), s == 6) << s;
    // The same page option means different things from model to model: position 1 is one worker a
    // page for model 9 but two copies for model 2.
    EXPECT_EQ(paginasdomodelo(9).at(1), "1 FUNCIONÁRIO POR PÁGINA");
    EXPECT_EQ(paginasdomodelo(2).at(1), "DUPLICADO (2 RECIBOS MESMO FUNCIONÁRIO)");
}

TEST(PayslipRules, GreetingsCodesAndTitles) {
    const QDate julho(2026, 7, 1);
    // The years are the payslip's year less the admission year, 2026 - 2001 = 25, with two digits
    // at least. One year has a fixed sentence that ignores the prefix passed in, and the admission
    // month itself, with zero years, gives no greeting.
    EXPECT_EQ(felicitacaotempo(QDate(2001, 7, 10), julho, 1, "  PARABÉNS PELOS "), "  PARABÉNS PELOS 25 ANOS NA EMPRESA");
    EXPECT_EQ(felicitacaotempo(QDate(2021, 7, 10), julho, 1, "  PARABÉNS PELOS "), "  PARABÉNS PELOS 05 ANOS NA EMPRESA");
    EXPECT_EQ(felicitacaotempo(QDate(2025, 7, 1), julho, 1, "  PARABÉNS PELOS "), "PARABÉNS PELO PRIMEIRO ANO NA EMPRESA");
    EXPECT_EQ(felicitacaotempo(QDate(2026, 7, 1), julho, 1, "x"), "");
    EXPECT_EQ(felicitacaotempo(QDate(2001, 7, 10), julho, 0, "x"), "") << "switch off";
    EXPECT_EQ(felicitacaotempo(QDate(2001, 6, 10), julho, 1, "x"), "") << "another month";
    // The date printed is the birthday in the payslip's year, not the date of birth.
    EXPECT_EQ(felicitacaoaniversario(QDate(1985, 7, 9), julho, 1), "EM 09/07/2026, DESEJAMOS PARABÉNS PELO SEU ANIVERSÁRIO.");
    EXPECT_EQ(felicitacaoaniversario(QDate(1985, 7, 9), julho, 0), "");
    EXPECT_EQ(felicitacaoaniversario(QDate(1985, 8, 9), julho, 1), "");
    EXPECT_EQ(codigodoitem(48), "0048");
    EXPECT_EQ(codigodoitem(9005), "9005");
    EXPECT_EQ(codigodoitem(0), "");
    EXPECT_EQ(cpfdorecibo("12345678901"), "123.456.789-01");
    // Worker type 6 changes the title only in the monthly calculation, where the title passed in
    // is ignored. In the 13th salary that title comes back as it is, even for an intern.
    EXPECT_EQ(titulodotrabalhador(0, 6, "x"), "Folha de Pagamento (Bolsa Estágio)");
    EXPECT_EQ(titulodotrabalhador(0, 0, "x"), "Folha de Pagamento (Mensal)");
    EXPECT_EQ(titulodotrabalhador(2, 6, "1ª Parcela 13º Salário"), "1ª Parcela 13º Salário");
    EXPECT_EQ(mesextensodorecibo(QDate(2018, 3, 1)), "MARCO/2018");
    EXPECT_EQ(valor10(*Money::parse(u"1250")), "  1.250,00");
}

TEST(PayslipRules, TwoColumnTableFillsLeftThenRightAndPadsTo18) {
    // 2 earnings on the left; 4 deductions and the three totals on the right (7 rows); 11 blank rows.
    ResumoDuasColunas r = resumoduascolunas(itens(2, 4), 0);
    // Rows are counted from zero. Row 2 has no earning left but still a deduction, rows 4 to 6
    // hold the totals, and row 7 is the first blank one. A code of 0 marks an empty side, which
    // codigodoitem prints as nothing.
    ASSERT_EQ(r.linhas.size(), 18);
    EXPECT_EQ(r.linhas[1].cpro, 2);
    EXPECT_EQ(r.linhas[2].cpro, 0);
    EXPECT_EQ(r.linhas[3].dpro, 5004);
    EXPECT_EQ(r.linhas[6].dpro, 9005);
    EXPECT_EQ(r.linhas[7].dpro, 0);
    // 20 deductions and the totals: 23 rows, none blank.
    r = resumoduascolunas(itens(1, 20), 0);
    ASSERT_EQ(r.linhas.size(), 23);
    EXPECT_EQ(r.linhas[22].dpro, 9005);
    // Two 9014 rows add up; of two 9021 rows the second stands.
    QList<ItemDaFolha> l = itens(1, 1);
    l << item(9014, "1000.00") << item(9014, "250.00") << item(9021, "300.00") << item(9021, "410.00");
    r = resumoduascolunas(l, 0);
    EXPECT_EQ(r.figuras[9014].toSqlText(), "1250.0000");
    EXPECT_EQ(r.figuras[9021].toSqlText(), "410.0000");
    // Only the items of no value drop: a negative one is taken, as the totals hold it.
    l = {item(1, "1000.00"), item(2, "0"), item(5001, "-50.00"), item(9005, "1050.00")};
    // Here 1.000,00 less -50,00 gives the net of 1.050,00; without the negative row the printed
    // items would not lead to that total.
    r = resumoduascolunas(l, 0);
    EXPECT_EQ(r.linhas[0].dpro, 5001);
    EXPECT_EQ(r.linhas[1].cpro, 0) << "the zero item is passed over";
    EXPECT_EQ(resumoduascolunas(l, 1).linhas[1].cpro, 2) << "unless zero net pay is printed";
    // When no item is left the table stays empty and is not padded to 18 rows.
    EXPECT_TRUE(resumoduascolunas({item(1, "0")}, 0).linhas.isEmpty());
}

TEST(PayslipRules, OneItemARowTableAndItsFigures) {
    // The three totals that itens adds take no rows in this table, as 50 items give exactly 50.
    // Fifteen items are padded to 16 rows, but sixteen already go on to 47, so the short table is
    // left before it is full.
    for (auto [n, esperado] : {std::pair{12, 16}, {15, 16}, {16, 47}, {30, 47}, {46, 47}, {50, 50}}) {
        const ResumoUmPorLinha r = resumoumporlinha(itens(n, 0), 0, 0);
        EXPECT_EQ(r.linhas.size(), esperado) << n;
    }
    EXPECT_TRUE(resumoumporlinha({}, 1, 0).imprime);
    // With zero net pay printed, even a worker without items gets a payslip of 16 blank rows.
    EXPECT_EQ(resumoumporlinha({}, 1, 0).linhas.size(), 16);
    EXPECT_FALSE(resumoumporlinha({item(9005, "0")}, 0, 0).imprime);
    // The FGTS base adds 9014, 9015 and 9016; the income-tax base 9020 and 9021.
    QList<ItemDaFolha> l = {item(1, "1000.00"), item(9014, "1000.00"), item(9015, "300.00"), item(9020, "800.00"),
                            item(9021, "200.00"), item(9009, "1000.00"), item(9010, "500.00")};
    ResumoUmPorLinha r = resumoumporlinha(l, 0, 0);
    EXPECT_EQ(r.basefgts.toSqlText(), "1300.0000");
    EXPECT_EQ(r.baseirrf.toSqlText(), "1000.0000");
    EXPECT_EQ(r.inss.toSqlText(), "1000.0000");
    // The last argument is the dialog position, so 3 is the second instalment. There 9010 is added
    // to 9009, 1.000,00 + 500,00; in the monthly calculation above 9009 stands alone.
    EXPECT_EQ(resumoumporlinha(l, 0, 3).inss.toSqlText(), "1500.0000") << "9010 in the second instalment";
    // A negative item prints; a zero one does not.
    r = resumoumporlinha({item(1, "1000.00"), item(2, "0"), item(5001, "-50.00")}, 0, 0);
    // Earnings and deductions share one column of codes here, in list order; a deduction differs
    // by having its amount in dval.
    EXPECT_EQ(r.linhas[0].cpro, 1);
    EXPECT_EQ(r.linhas[1].cpro, 5001);
    EXPECT_EQ(r.linhas[1].dval->toSqlText(), "-50.0000");
    EXPECT_EQ(r.linhas[2].cpro, 0);
}

TEST(PayslipRules, ContinuousFormFigures) {
    const QList<ItemDaFolha> l = {item(9009, "1000.00"), item(9010, "1500.00"), item(9006, "80.00"),
                                  item(9008, "20.00"), item(9014, "1000.00"), item(9016, "250.00"),
                                  item(9020, "700.00"), item(9021, "300.00")};
    // The calculation type picks one INSS base and never adds the two: 9010 for type 5, 9009 for
    // type 1 and none for type 2. The other figures are sums, such as 9006 + 9008 = 100,00 for the
    // FGTS.
    EXPECT_EQ(figurasdoformulario(l, 5).contribuicaoinss.toSqlText(), "1500.0000") << "first 13th instalment";
    EXPECT_EQ(figurasdoformulario(l, 2).contribuicaoinss.toSqlText(), "0.0000") << "fortnightly advance";
    EXPECT_EQ(figurasdoformulario(l, 1).contribuicaoinss.toSqlText(), "1000.0000");
    EXPECT_EQ(figurasdoformulario(l, 1).fgts.toSqlText(), "100.0000");
    EXPECT_EQ(figurasdoformulario(l, 1).basefgts.toSqlText(), "1250.0000");
    EXPECT_EQ(figurasdoformulario(l, 1).baseirrf.toSqlText(), "1000.0000");
    ReciboDoTrabalhador t = trabalhador("PROF", {});
    t.funtfu = 7;
    // Without a contract salary the base is dmesdm, 2.400,00, and not the 2.500,00 of funsal. Once
    // salariocontrato is set it takes over for this worker of type 7.
    EXPECT_EQ(salariobasedorecibo(t).toSqlText(), "2400.0000");
    t.salariocontrato = *Money::parse(u"2100.00");
    EXPECT_EQ(salariobasedorecibo(t).toSqlText(), "2100.0000");
}

TEST(PayslipLayouts, TwoColumnA4PrintsTheTableFiguresAndGreetings) {
    ContextoDoRecibo c = contexto();
    c.mensagem.felicitartempo = 1;
    c.mensagem.felicitaraniversario = 1;
    QList<ItemDaFolha> l = {item(48, "100.00", "HORAS EXTRAS"), item(5001, "10.00"), item(9003, "100.00"),
                            item(9004, "10.00"), item(9005, "90.00"), item(9014, "1000.00"), item(9014, "250.00")};
    ReciboDoTrabalhador ana = trabalhador("ANA", l);
    ana.funadm = QDate(2001, 7, 2);
    ana.funnct = QDate(1985, 7, 9);
    ReciboDoTrabalhador estagiario = trabalhador("BETO", l);
    estagiario.funtfu = 6;
    Tffrtcrm layout(c, {ana, estagiario, trabalhador("CAIO", l)});
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2) << "two payslips of 18 rows a page";
    const QString p1 = d.pageText(0);
    // The page text puts a line break between the texts drawn, so this also checks that the name
    // comes right after its code.
    EXPECT_TRUE(p1.contains("0048\nHORAS EXTRAS")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("Base Fgts:\n  1.250,00"));
    EXPECT_TRUE(p1.contains("BOAS FERIAS"));
    EXPECT_TRUE(p1.contains("SEGUNDA LINHA"));
    EXPECT_TRUE(p1.contains("  PARABÉNS PELOS 25 ANOS NA EMPRESA"));
    EXPECT_TRUE(p1.contains("EM 09/07/2026, DESEJAMOS PARABÉNS PELO SEU ANIVERSÁRIO."));
    EXPECT_TRUE(p1.contains("Folha de Pagamento (Mensal)"));
    EXPECT_TRUE(p1.contains("Folha de Pagamento (Bolsa Estágio)"));
    EXPECT_TRUE(p1.contains("JULHO/2026"));
    EXPECT_EQ(linhas(d, 0, "9005").size(), 2);
    // The logo twin prints the same texts.
    Tffrtcrml comlogo(c, {ana});
    EXPECT_TRUE(todas(renderReport(comlogo)).contains("Base Fgts:\n  1.250,00"));
}

TEST(PayslipLayouts, ContinuousFormContinuesAfter15LinesAndPrintsCopies) {
    ContextoDoRecibo c = contexto(2);
    QList<ItemDaFolha> l = itens(15, 0);
    l << item(9009, "1000.00") << item(9010, "1500.00");
    ReciboDoTrabalhador t = trabalhador("ANA", l);
    // The rows come from linhas, 15 items and three totals, while 9009 and 9010 are only in itens.
    // They are never listed but still feed the figures at the foot.
    t.linhas = itens(15, 0); // 18 lines with the totals
    Tffrtrec1 layout(c, {t});
    ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2);
    // Each item line draws four texts in the detail band, so the count is divided by four: 15
    // lines on the first page and 3 on the next.
    EXPECT_EQ(linhas(d, 0, "").size() / 4, 15);
    EXPECT_EQ(linhas(d, 1, "").size() / 4, 3);
    EXPECT_FALSE(d.pageText(0).contains("Salário Contr. Inss")) << "the figures close the payslip";
    EXPECT_EQ(sob(d, "Salário Contr. Inss"), QStringList{"  1.500,00"});
    EXPECT_TRUE(d.pageText(1).contains("ANA")) << "the header comes again";
    // A fortnightly advance counts neither 9009 nor 9010; "DUPLICADO" prints each worker twice.
    c = contexto(1);
    c.opcoes.pagina = 1;
    t.linhas = itens(2, 1);
    ReciboDoTrabalhador professor = trabalhador("PROF", l);
    professor.funtfu = 7;
    professor.salariocontrato = *Money::parse(u"2100.00");
    professor.linhas = itens(1, 1);
    // This worker comes first in the list, so the test also shows that skipping him does not stop
    // the report.
    ReciboDoTrabalhador semlinhas = trabalhador("SEM LINHAS", l);
    semlinhas.linhas.clear();
    Tffrtrec2 duplo(c, {semlinhas, t, professor});
    d = renderReport(duplo);
    const QString tudo = todas(d);
    EXPECT_EQ(tudo.count("\nANA\n"), 2) << tudo.toStdString();
    // Two workers with two copies each make four payslips. The salaries below come in pairs, so
    // both copies of one worker are printed before the next.
    EXPECT_EQ(sob(d, "Salário Contr. Inss"), QStringList(4, "      0,00"));
    EXPECT_EQ(sob(d, "Salário Base"), (QStringList{"  2.400,00", "  2.400,00", "  2.100,00", "  2.100,00"}));
    EXPECT_FALSE(tudo.contains("SEM LINHAS")) << "a worker without lines gets no payslip, the others print";
}

TEST(PayslipLayouts, StandardA4PadsRowsBreaksPagesAndSignsOnTheStub) {
    ContextoDoRecibo c = contexto();
    QList<ItemDaFolha> l = itens(2, 1);
    l << item(9014, "1000.00") << item(9015, "300.00");
    Tffrtsvc2 dois(c, {trabalhador("ANA", l), trabalhador("BETO", l)});
    ReportDocument d = renderReport(dois);
    EXPECT_EQ(d.pageCount(), 1) << "two payslips a page";
    // 9014 and 9015 add up to 1.300,00 on each of the two payslips.
    EXPECT_EQ(sob(d, "Base Cálculo Fgts"), (QStringList{"  1.300,00", "  1.300,00"}));
    EXPECT_TRUE(d.pageText(0).contains("Recibo de Pagamento de Salário"));
    EXPECT_TRUE(d.pageText(0).contains("Cnpj: 12.345.678/0001-95"));
    EXPECT_TRUE(d.pageText(0).contains("CEP: 01310-100 - SAO PAULO/SP"));
    int rotacionados = 0;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.text == "A    S    S    I    N    A    T    U    R    A") {
            EXPECT_EQ(op.rotation, 90);
            ++rotacionados;
        }
    // The signature text, turned by 90 degrees, must appear once for each payslip on the page.
    EXPECT_EQ(rotacionados, 2);
    c.opcoes.pagina = 1;
    Tffrtsvc2 umporpagina(c, {trabalhador("ANA", l), trabalhador("BETO", l)});
    d = renderReport(umporpagina);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(d.pageText(1).contains("BETO"));
    // On this model the two copies are option 2, and option 1 is a page for each worker. Both
    // copies must share the first page.
    c.opcoes.pagina = 2;
    Tffrtsvc2 duplicado(c, {trabalhador("ANA", l)});
    d = renderReport(duplicado);
    EXPECT_EQ(d.pageText(0).count("ANA"), 2);
}

TEST(PayslipLayouts, PrePrintedFormShowsAsterisksUntilTheWorkersLastForm) {
    ContextoDoRecibo c = contexto();
    QList<ItemDaFolha> l = itens(10, 10);
    l << item(9014, "1000.00");
    ReciboDoTrabalhador t = trabalhador("ANA", l);
    t.sindic = "SINDICATO DOS COMERCIARIOS";
    t.filiado = true;
    Tffrtlab layout(c, {t}, false);
    ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2);
    const QString p1 = d.pageText(0), p2 = d.pageText(1);
    // The twenty items and the totals do not fit one form. The first shows asterisks in the eight
    // figure boxes, and the amounts and the union line wait for the last form, so an unfinished
    // payslip cannot be read as complete.
    EXPECT_EQ(p1.count("**********"), 8) << p1.toStdString();
    EXPECT_FALSE(p1.contains("FILIADO AO"));
    EXPECT_TRUE(p2.contains("ANA")) << "the worker block repeats on the continuation";
    EXPECT_TRUE(p2.contains("  1.000,00")) << p2.toStdString();
    EXPECT_TRUE(p2.contains("FILIADO AO SINDICATO DOS COMERCIARIOS"));
    EXPECT_FALSE(p2.contains("**********"));
    EXPECT_TRUE(p1.contains("ADMISSÃO: 02/03/2020"));
    // A casual worker's form.
    ReciboDoTrabalhador avulso = trabalhador("CASUAL", itens(1, 1));
    avulso.funtfu = 3;
    Tffrtlab formulario(c, {avulso}, true);
    d = renderReport(formulario);
    EXPECT_TRUE(d.pageText(0).contains("REPASSE PGTO DO TRABALHO AVULSO NÃO PORTUÁRIO"));
    EXPECT_FALSE(d.pageText(0).contains("ADMISSÃO"));
}

// ---- the internship settlement and the signature lists ------------------------------------------------

TEST(InternshipSettlement, TheSettlementPaymentLeavesTheDeductionsAndTheListAndTheTotalsCloseTheDebits) {
    // 9004 320,00 less 5014 200,00 = 120,00 of deductions; net 1.500,00 - 120,00 = 1.380,00.
    // 3 credits and 5 debits: rows 1-3 paired, 4-5 debits alone, the totals rows 6-8, empty rows to 16.
    QList<ItemDaFolha> l = {item(1, "1500.00"), item(2, "0.00"), item(3, "0.00")};
    for (int c : {5001, 5002, 5003, 5004})
        l << item(c, "30.00");
    l << item(5014, "200.00", "PAGAMENTO RESCISAO (QUITACAO)") << item(5020, "0.00") << item(9003, "1500.00")
      << item(9004, "320.00") << item(9005, "1180.00") << item(9014, "1500.00");
    // 9004 and 9005 are not printed as they stand: both still count the 200,00 of 5014, so the net
    // of 1.180,00 in the list becomes 1.380,00. Without this the totals would not match the rows,
    // from which 5014 is gone.
    const ResumoDoEstagio r = resumodoestagio(l);
    EXPECT_EQ(r.descontos, *Money::parse(u"120.00"));
    EXPECT_EQ(r.liquido, *Money::parse(u"1380.00"));
    ASSERT_EQ(r.linhas.size(), 16);
    // Items of no value keep their rows here, unlike in the two-column table, so 3 and 5020 are
    // both found.
    EXPECT_EQ(r.linhas[2].cpro, 3);
    EXPECT_EQ(r.linhas[3].cpro, 0);
    EXPECT_EQ(r.linhas[4].dpro, 5020);
    EXPECT_EQ(r.linhas[5].dpro, 9003);
    EXPECT_EQ(r.linhas[6].ndpr, "TOTAL DE DESCONTOS");
    EXPECT_EQ(r.linhas[7].ndpr, "TOTAL LIQUIDO");
    // Rows are counted from zero, so the totals fill 5 to 7 and the padding starts here.
    EXPECT_EQ(r.linhas[8].dpro, 0);
    for (const LinhaPareada& p : r.linhas)
        EXPECT_NE(p.dpro, 5014);
    // Twenty rows take no empty ones.
    EXPECT_EQ(resumodoestagio(itens(0, 18)).linhas.size(), 20) << "5001 to 5018 but 5014, and the totals";
}

TEST(InternshipSettlement, PrintsOnlyTheInternsWhoseInternshipEndsInTheMonth) {
    const QDate julho(2026, 7, 1);
    // The first and the last day of the month both count, and an empty date never does.
    EXPECT_TRUE(estagioterminanomes(QDate(2026, 7, 31), julho));
    EXPECT_TRUE(estagioterminanomes(QDate(2026, 7, 1), julho));
    EXPECT_FALSE(estagioterminanomes(QDate(2026, 8, 1), julho));
    EXPECT_FALSE(estagioterminanomes(QDate(2026, 6, 30), julho));
    EXPECT_FALSE(estagioterminanomes(QDate(), julho));

    ContextoDoRecibo c = contexto();
    c.mensagem.felicitaraniversario = 1;
    QList<ItemDaFolha> l = {item(1, "1500.00", "BOLSA ESTAGIO"), item(5001, "0.00", "FALTAS"),
                            item(5014, "200.00"), item(9003, "1500.00"), item(9004, "320.00"), item(9005, "1180.00")};
    ReciboDoTrabalhador sai = trabalhador("ANA ESTAGIARIA", l);
    sai.funtes = QDate(2026, 7, 31);
    sai.funnct = QDate(2001, 7, 9);
    sai.funsal = *Money::parse(u"1500.00");
    ReciboDoTrabalhador fica = trabalhador("BETO ESTAGIARIO", l);
    fica.funtes = QDate(2026, 8, 31);
    Tffrtetgq layout(c, {sai, fica});
    const ReportDocument d = renderReport(layout);
    const QString p = todas(d);
    EXPECT_TRUE(p.contains("ANA ESTAGIARIA"));
    EXPECT_FALSE(p.contains("BETO")) << "his internship ends in August";
    EXPECT_TRUE(p.contains("Recibo de Quitação de Estágio"));
    EXPECT_TRUE(p.contains("ESTAGIÁRIO"));
    EXPECT_TRUE(p.contains("Final Estágio: 31/07/2026"));
    EXPECT_TRUE(p.contains("Valor Líquido Recebido: (UM MIL TREZENTOS E OITENTA REAIS)")) << p.toStdString();
    EXPECT_TRUE(p.contains("EM 09/07/2026, DESEJAMOS PARABÉNS PELO SEU ANIVERSÁRIO."));
    // contains on a list compares whole texts, not parts of them. That is why 0,00 can be ruled
    // out although other amounts end in the same characters.
    const QStringList valores = linhas(d, 0, "");
    EXPECT_TRUE(valores.contains("TOTAL DE DESCONTOS"));
    EXPECT_TRUE(valores.contains("120,00"));
    EXPECT_TRUE(valores.contains("1.380,00"));
    EXPECT_TRUE(valores.contains("FALTAS")) << "a debit of no value keeps its code and name";
    EXPECT_TRUE(valores.contains("5001"));
    EXPECT_FALSE(valores.contains("5014"));
    EXPECT_FALSE(valores.contains("200,00"));
    EXPECT_FALSE(valores.contains("0,00")) << "only the totals print a value of zero";
}

TEST(SignatureLists, ListTheNetOfEachWorkerWithItsWordsAndLeaveOutTheUnpaid) {
    // An empty result means that the worker gets no line. The switch for zero net pay can bring
    // back a net of zero but not a missing 9005, and several 9005 rows add up, 900,00 + 100,00 =
    // 1.000,00.
    EXPECT_EQ(liquidodalista(itens(1, 1, false), 1), std::nullopt) << "no 9005, no line";
    EXPECT_EQ(liquidodalista({item(9005, "0.00")}, 0), std::nullopt);
    EXPECT_EQ(liquidodalista({item(9005, "0.00")}, 1), Money());
    EXPECT_EQ(liquidodalista({item(9005, "900.00"), item(9005, "100.00")}, 0), *Money::parse(u"1000.00"));

    ContextoDoRecibo c = contexto();
    c.empresa.empeco = "MODELO";
    const QList<ItemDaFolha> pago = {item(1, "1380.00"), item(9003, "1380.00"), item(9005, "1380.00")};
    ReciboDoTrabalhador estagiario = trabalhador("CARLA", pago);
    estagiario.funtfu = 6;
    // One worker for each case: paid, net of zero, no net item, and an intern who is paid.
    const QList<ReciboDoTrabalhador> lista = {trabalhador("ANA", pago), trabalhador("BETO", {item(9005, "0.00")}),
                                              trabalhador("DIRCEU", itens(1, 0, false)), estagiario};
    const QDate pagamento(2026, 8, 5);
    Tffrtla simples(c, lista, false, pagamento);
    QString p = todas(renderReport(simples));
    EXPECT_TRUE(p.contains("ANA"));
    EXPECT_TRUE(p.contains("  1.380,00"));
    EXPECT_TRUE(p.contains("05/08/2026"));
    EXPECT_TRUE(p.contains("Folha de Pagamento (Mensal)")) << p.toStdString();
    EXPECT_TRUE(p.contains("Cnpj: 12.345.678/0001-95"));
    EXPECT_TRUE(p.contains("assinatura"));
    EXPECT_FALSE(p.contains("BETO")) << "net 0 with NÃO IMPRIMIR";
    EXPECT_FALSE(p.contains("DIRCEU")) << "no net item";

    Tffrtla detalhada(c, lista, true, pagamento);
    p = todas(renderReport(detalhada));
    // The amount is padded to ten characters, which leaves three blanks after the colon.
    EXPECT_TRUE(p.contains("Valor:   1.380,00")) << p.toStdString();
    EXPECT_TRUE(p.contains("(UM MIL TREZENTOS E OITENTA REAIS)"));
    EXPECT_TRUE(p.contains("Matricula: 0001"));
    EXPECT_TRUE(p.contains("Nome: ANA"));
    EXPECT_TRUE(p.contains("SAO PAULO/SP, 05/08/2026"));
    EXPECT_TRUE(p.contains("Folha de Pagamento (Bolsa Estágio)")) << "the intern's band";
    EXPECT_FALSE(p.contains("BETO"));
    c.opcoes.liquidozerado = 1;
    c.opcoes.calculo = 1;
    // contexto set the title for the monthly calculation, so it has to be renewed along with
    // calculo or the list would carry the old one.
    c.titulo = titulodorecibo(1);
    Tffrtla quinzenal(c, lista, true, pagamento);
    p = todas(renderReport(quinzenal));
    EXPECT_TRUE(p.contains("BETO")) << "IMPRIMIR lists a net of zero";
    // Printing zero net pay does not help a worker without item 9005: there is no net to print.
    EXPECT_FALSE(p.contains("DIRCEU"));
    EXPECT_TRUE(p.contains("Adiantamento Quinzenal JULHO/2026")) << p.toStdString();
}
