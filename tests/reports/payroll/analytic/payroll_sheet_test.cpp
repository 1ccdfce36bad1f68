#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"

namespace {

ItemDaFolha it(int pro, const char* valor, int funcon = 0) {
    ItemDaFolha i;
    i.calpro = pro;
    i.calnom = QString("ITEM %1").arg(pro);
    i.calval = Money::parse(QString::fromLatin1(valor)).value();
    i.funcon = funcon;
    return i;
}

// "credit | debit" of each paired line, by codes.
QStringList pares(const FolhaDoTrabalhador& f) {
    QStringList l;
    for (const LinhaPareada& p : f.linhas)
        l << QString("%1|%2").arg(p.cpro).arg(p.dpro);
    return l;
}

} // namespace

TEST(PayrollSheetTitles, KindOfCalculationAndOfWorker) {
    const struct {
        int calculo, selecao;
        const char* titulo;
    } casos[] = {
        {0, 0, "Folha de Pagamento Analítica (Mensal) - Funcionários"},
        {1, 1, "Folha de Pagamento Analítica (Adiantamento Quinzenal) - Diretores"},
        {2, 4, "Folha de Pagamento Analítica (Cálculos de Férias) - Autônomos"},
        {5, 8, "Folha de Pagamento Analítica (2ª Parcela 13º Salário) - Servidores Públicos"},
        {6, 6, "Folha de Pagamento Analítica (Rescisões Complementares) - Estagiários"},
        {7, 9, "Folha de Pagamento Analítica (Mensal + Rescisões Complementares)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(titulodafolha(c.calculo, c.selecao), QString::fromUtf8(c.titulo)) << c.calculo << "/" << c.selecao;
}

TEST(PayrollSheetPairing, CreditsLeftDebitsAndTotalsRightInCodeOrder) {
    // Five credits and two debits: five lines; the right column holds 5001, 5002, then 9003, 9004, 9005.
    const FolhaDoTrabalhador a = parearitens({it(1, "2500"), it(2, "100"), it(3, "50"), it(4, "10"), it(5, "5"),
                                              it(5001, "200"), it(5002, "30"), it(9003, "2665"), it(9004, "230"),
                                              it(9005, "2435")},
                                             true);
    EXPECT_EQ(pares(a), QStringList({"1|5001", "2|5002", "3|9003", "4|9004", "5|9005"}));
    // Two credits and six debits: six lines, the last four with an empty left side.
    const FolhaDoTrabalhador b = parearitens({it(1, "2500"), it(2, "100"), it(5001, "1"), it(5002, "1"),
                                              it(5003, "1"), it(9003, "2600"), it(9004, "3"), it(9005, "2597")},
                                             true);
    EXPECT_EQ(pares(b), QStringList({"1|5001", "2|5002", "0|5003", "0|9003", "0|9004", "0|9005"}));
    // Items not above 0 up to 9002 are dropped; the totals stay even at 0.
    const FolhaDoTrabalhador c =
        parearitens({it(1, "0"), it(2, "-5"), it(5001, "0"), it(9003, "0"), it(9004, "0"), it(9005, "0")}, true);
    EXPECT_EQ(pares(c), QStringList({"0|9003", "0|9004", "0|9005"}));
    EXPECT_TRUE(c.linhas[2].dval.isZero());
}

TEST(PayrollSheetPairing, BasesSumOrTakeTheLastRow) {
    // Kinds 1 and 7 of one month both carry 9011, 9014 and 9009: the graphic sheets add 9011 and 9014 and take
    // the last 9009; the dot-matrix sheet takes the last row of all three.
    const QList<ItemDaFolha> itens = {it(9009, "1000"), it(9009, "300"),  it(9011, "1000"), it(9011, "300"),
                                      it(9014, "1000"), it(9014, "300"),  it(9006, "80"),   it(9006, "24"),
                                      it(9047, "5", 82), it(9047, "7", 83), it(9048, "189.59")};
    const FolhaDoTrabalhador g = parearitens(itens, true);
    EXPECT_EQ(g.bases[0], Money::fromInt(300));  // "Sal. Cont. Inss:" the last 9009
    EXPECT_EQ(g.bases[1], Money::fromInt(1300)); // "Sal. Base Inss:" 1000 + 300
    EXPECT_EQ(g.bases[2], Money::fromInt(1300)); // "Base Fgts:" 1000 + 300
    // "Fgts:" 80 + 24 + 5 (9047 of a stored condition of 82); the 7 of condition 83 does not count.
    EXPECT_EQ(g.bases[3], Money::fromInt(109));
    EXPECT_EQ(g.bases[19], Money::parse(u"189.59").value());
    const FolhaDoTrabalhador m = parearitens(itens, false);
    EXPECT_EQ(m.bases[1], Money::fromInt(300));
    EXPECT_EQ(m.bases[2], Money::fromInt(300));
    EXPECT_EQ(m.bases[3], Money::fromInt(109));
    EXPECT_TRUE(parearitens({it(9003, "0")}, true).basesvazias());
    EXPECT_EQ(rotulosdasbases()[3], "Fgts:");
    EXPECT_EQ(rotulosdasbasesmatricial()[19], "Ded. Dep. IRF: ");
}

TEST(PayrollSheetPageFill, AWorkerBlockStartsANewPageFrom55Lines) {
    const struct {
        int linhas, contadas;
        bool bases, assinatura;
        int n;
        bool quebra;
    } casos[] = {
        {40, 10, true, true, 59, true}, // 40 + 10 + 3 + 4 + 2
        {40, 10, false, false, 53, false},
        {40, 10, true, false, 57, true},
        {36, 10, true, true, 55, true},
        {35, 10, true, true, 54, false},
        {0, 0, false, false, 3, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhasdotrabalhador(c.linhas, c.contadas, c.bases, c.assinatura), c.n);
        EXPECT_EQ(quebraantesdotrabalhador(c.linhas, c.contadas, c.bases, c.assinatura), c.quebra) << c.n;
    }
}

TEST(PayrollSheetPageFill, AmountsAsTheSheetWritesThem) {
    EXPECT_EQ(valorn(Money::parse(u"1234.5").value(), 10), "  1.234,50");
    EXPECT_EQ(valorn(Money(), 12), "        0,00");
    EXPECT_EQ(valorn(Money::parse(u"1234567.891").value(), 10), "1.234.567,89");
}

TEST_F(PayrollSheetTest, WorkersOfEachKindOfCalculation) {
    trabalhador({1, "ANA"});
    folhamensal(1);
    item(1, 7, 5001, "10.00");
    trabalhador({2, "BRUNO", "1.001", 99, 0, "2025-06-10"}); // dismissed after the first day: listed
    folhamensal(2);
    trabalhador({3, "CARLA", "1.001", 99, 0, "2025-06-01"}); // dismissed on the first day: not listed
    folhamensal(3);
    trabalhador({4, "DANIEL", "1.001", 0, 0, "null", "null", "2025-07-01"}); // admitted after the month
    folhamensal(4);
    trabalhador({5, "EDUARDO", "1.001", 0, 0, "null", "null", "2020-01-01", 0}); // not on the sheets
    folhamensal(5);
    trabalhador({6, "FABIO", "1.001", 95, 0, "null", "2025-06-15"}); // complementary termination in June
    folhamensal(6, "1.001", 7);
    trabalhador({7, "GILDA", "1.002"}); // vacation of June, no kind-1 items
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic) values (1, 7, '2024-01-01', 1, "
            "'2025-06-01')");
    trabalhador({8, "HELENA", "1.001", 0, 1}); // a director
    folhamensal(8);

    const struct {
        int calculo, selecao;
        const char* lista;
    } casos[] = {
        {0, 0, "GERAL: ANA, BRUNO"},
        {0, 9, "GERAL: ANA, BRUNO, HELENA"},
        {0, 1, "GERAL: HELENA"},
        {2, 0, "GERAL: GILDA"},
        {6, 0, "GERAL: FABIO"},
        {7, 0, "GERAL: ANA, BRUNO, FABIO"},
        {1, 0, "GERAL: "},
    };
    for (const auto& c : casos) {
        DadosDaFolha f(tdm.zco);
        OpcoesDaFolha o;
        o.calculo = c.calculo;
        o.selecao = c.selecao;
        abrir(f, o);
        EXPECT_EQ(listados(f), QString::fromUtf8(c.lista)) << c.calculo << "/" << c.selecao;
    }
    // Index 0 lists ANA through kind 1 and her items of kinds 1 and 7 in code order.
    DadosDaFolha f(tdm.zco);
    abrir(f, OpcoesDaFolha{});
    ASSERT_TRUE(f.funcionarios.locate("dmecod", {1}));
    QStringList itens;
    for (f.cmensal.first(); !f.cmensal.eof(); f.cmensal.next())
        itens << QString("%1/%2").arg(f.cmensal.field("calpro").asInteger()).arg(f.cmensal.field("calesp").asInteger());
    EXPECT_EQ(itens, QStringList({"1/1", "5001/1", "5001/7", "9003/1", "9004/1", "9005/1"}));
    EXPECT_EQ(f.fun2.recordCount(), 1);
    EXPECT_EQ(f.dados.field("funmat").asString(), "0001");
    EXPECT_EQ(f.dados.field("dmesca").displayText(), "2.500,00");
}

TEST_F(PayrollSheetTest, AtTheLastLevelAWorkerIsPlacedByTheAccountOfHisItems) {
    // IVO's own account is 1.001, but his items are split between both centres.
    trabalhador({9, "IVO", "1.001"});
    item(9, 1, 1, "1000.00", "1.001");
    item(9, 1, 2, "500.00", "1.002");
    trabalhador({10, "JULIA", "1.002"});
    folhamensal(10, "1.002");
    trabalhador({11, "KAREN", "1.002"}); // no items
    DadosDaFolha f(tdm.zco);
    OpcoesDaFolha o;
    o.nivel = 1; // level 2, the last of the mask
    abrir(f, o);
    EXPECT_EQ(listados(f), "ESCRITORIO: IVO, JULIA | PRODUCAO: IVO");
    // Above the last level the worker's own account places him, once.
    o.nivel = 0;
    abrir(f, o);
    EXPECT_EQ(listados(f), "GERAL: IVO, JULIA");
    // Only the centres with items of the kind; "TODOS" leaves the kind of worker out.
    o.nivel = 1;
    o.selecaocentro = 1;
    o.selecao = 1;
    abrir(f, o);
    EXPECT_EQ(f.centro.recordCount(), 0);
    o.selecao = 9;
    abrir(f, o);
    EXPECT_EQ(f.centro.recordCount(), 2);
    db.exec("delete from cal where calccc='1.002'");
    abrir(f, o);
    EXPECT_EQ(listados(f), "PRODUCAO: IVO");
    EXPECT_EQ(f.niveis(), QStringList({"001", "002"}));
}

TEST_F(PayrollSheetTest, ClosingTheCentresClosesEveryListUnderThem) {
    trabalhador({1, "ANA"});
    folhamensal(1);
    DadosDaFolha f(tdm.zco);
    abrir(f, OpcoesDaFolha{});
    ASSERT_TRUE(f.cmensal.isOpen());
    EXPECT_EQ(f.cmensal.recordCount(), 5);
    f.fechar();
    for (const Dataset* d : {&f.funcionarios, &f.dados, &f.cmensal, &f.fun2})
        EXPECT_FALSE(d->isOpen());
}
