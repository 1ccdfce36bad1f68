/*
 * Checks the individual vacation documents, from single dates and sentences up to the text and
 * alignment of rendered pages. Most tests create a worker, calculate an enjoyment and let
 * prepararimpressaodasferias fill an ImpressaoDasFerias and its datasets, which
 * documentosdasferias then turns into pages. The steps pass data through shared state: the dm2
 * datasets, the global textosferias and the collected mensagens. The order matters, because
 * abrirbancada reads rows that the calculation must already have written.
 */
#include "calc/vacation/vacation_workbench.h"
#include "reports/vacation/vacation_documents_report.h"
#include "tests/calc/vacation/vacation_fixture.h"

#include "tests/support/report_layout_checks.h"

#include <QFile>
#include <QTemporaryDir>

// The vacation documents of an enjoyment calculated in June 2025, as the workbench prints them: the texts
// it prepares and the pages of the chained layouts.
class VacationDocuments : public VacationTest {
protected:
    // These datasets are closed before the base class tears down its own setup. The global texts
    // go back to their defaults so that one test's sold days or dates cannot reach the next.
    void TearDown() override {
        for (Dataset* d : {&dm2->cferias, &dm2->fergozo, &dm2->calculos, &dm2->medias, &dm2->faltas})
            d->close();
        textosferias = TextosDasFerias{};
        VacationTest::TearDown();
    }
    // Calculates the enjoyment and opens the workbench's rows on it.
    void calcular(int cod, const QDate& inicio, int dias, int abono = 0, bool coletivas = false) {
        PedidoDeFerias p = pedido(cod, inicio, dias, abono);
        p.coletivas = coletivas;
        // A failed ASSERT leaves only this helper: abrirbancada is skipped, but the calling test
        // goes on. The collected messages are printed to show why the calculation refused.
        ASSERT_TRUE(calcularferias(p).calculado) << mensagens.texts().join("|").toStdString();
        abrirbancada(cod);
    }
    void abrirbancada(int cod) {
        // What the calculation wrote is committed before the queries below read it. A test that
        // calculated nothing may have no transaction open, hence the check.
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        Dataset& f = dm2->funcionarios;
        // Each dataset is closed before its SQL is replaced, so the helper can run again for
        // another worker, as the public-servant test does for each of its cases.
        f.close();
        // The left join keeps the worker even when dme has no row for June 2025.
        f.setSql(camposfuncionarioferias() +
                 "from fun f left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and "
                 "d.dmemac='2025-06-01') where f.funemp=1 and f.funcod=:cod");
        f.setParam("cod", cod);
        f.open();
        Dataset& c = dm2->cferias;
        c.close();
        // A period without a dff row still comes back, with feriam, ferida and fercnp null.
        c.setSql(
            "select f.*, d.feriam, d.ferida, d.fercnp from fer f left join dff d on (d.dffemp=f.feremp and "
            "d.dffcod=f.fercod and d.feripa=f.feripa) where f.feremp=1 and f.fercod=:cod");
        c.setParam("cod", cod);
        c.open();
        Dataset& g = dm2->fergozo;
        g.close();
        // The order puts the oldest period first and, within it, the lowest ferper.
        g.setSql("select * from fergozo where feremp=1 and fercod=:cod order by feripa, ferper");
        g.setParam("cod", cod);
        g.open();
        Dataset& k = dm2->calculos;
        k.close();
        // Month, kind and enjoyment number are fixed here. A test that calculates another month or
        // a second enjoyment would not see its items through this query.
        k.setSql("select * from cal where calemp=1 and calcod=:cod and calmac='2025-06-01' and calesp=3 and "
                 "ferper=1 order by calpro");
        k.setParam("cod", cod);
        k.open();
    }
    // The marker between pages keeps a searched phrase from matching across a page break.
    QString paginas(const ReportDocument& d) {
        QStringList t;
        for (int i = 0; i < d.pageCount(); ++i)
            t << d.pageText(i);
        return t.join("\n<pagina>\n");
    }
};

TEST_F(VacationDocuments, DatesAndLinesOfTheDocuments) {
    // An enjoyment from Monday 4 June 2018: 30 days back is Saturday 5 May, so the notice is of Friday 4 May.
    EXPECT_EQ(dataporextenso(datadoaviso(QDate(2018, 6, 4))), "04 DE MAIO DE 2018.");
    // The day keeps its leading zero and the month is written without the cedilla.
    EXPECT_EQ(dataporextenso(QDate(2018, 3, 5)), "05 DE MARCO DE 2018.");
    // From a Sunday 30 days back: the Friday before.
    EXPECT_EQ(datadoaviso(QDate(2025, 7, 7)), QDate(2025, 6, 6));
    // The last argument chooses the collective form, which ends the period the day before the
    // enjoyment: 2 June gives 01/06/2025. Otherwise the period's own end, 31/12/2024, is printed.
    EXPECT_EQ(linhaaquisitiva(QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 6, 2), true),
              "PERIODO AQUISITIVO: 01/01/2024 A 01/06/2025");
    EXPECT_EQ(linhaaquisitiva(QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 6, 2), false),
              "PERIODO AQUISITIVO: 01/01/2024 A 31/12/2024");
    EXPECT_EQ(textodosdias(Money::fromInt(30), Money()), "30 dias de ferias");
    EXPECT_EQ(textodosdias(Money::fromInt(25), Money::fromInt(5)),
              "25 dias de ferias e 5 dias de licenca remunerada");
    // A whole number drops its decimals, while a fraction prints two places after a comma. Zero
    // days of leave add nothing to the sentence.
    EXPECT_EQ(textodosdias(Money::parse(u"12.5").value(), Money()), "12,50 dias de ferias");
    // The dates go in as period end, period start, enjoyment start, enjoyment end and payment. The
    // return date is not passed: it is the day after the end, so 01/07/2025 gives 02/07/2025.
    const QStringList aviso =
        substituirdatasdoaviso(linhasdoaviso(false, true), QDate(2024, 12, 31), QDate(2024, 1, 1),
                               QDate(2025, 6, 2), QDate(2025, 7, 1), QDate(2025, 5, 30));
    EXPECT_EQ(aviso.value(0),
              "Tendo Vossa Senhoria completado em 31/12/2024 o período aquisitivo de férias iniciado em");
    EXPECT_EQ(aviso.value(2),
              "1.535/77), comunicar-lhe que deverá sair em férias do dia 02/06/2025 ao dia 01/07/2025,");
    EXPECT_EQ(aviso.value(3), "devendo retornar ao trabalho no dia 02/07/2025.");
    EXPECT_EQ(aviso.value(7), "30/05/2025.");
    EXPECT_EQ(aviso.last(), "Recursos Humanos para as devidas anotações.");
    EXPECT_FALSE(linhasdoaviso(true, false).join(" ").contains("Carteira de Trabalho"));
    // The receipt's totals and sentence.
    TotaisDoRecibo t;
    // The calls share the totals kept in t, so their order counts. Item 9 adds 1,000.00 and item
    // 5001 deducts 75.00; then 9003 and 9005, called with zero, return the accumulated gross of
    // 1,000.00 and the net of 1,000.00 - 75.00 = 925.00.
    EXPECT_EQ(t.valor(9, Money::fromInt(1000)), Money::fromInt(1000));
    EXPECT_EQ(t.valor(5001, Money::fromInt(75)), Money::fromInt(75));
    EXPECT_EQ(t.valor(9003, Money()), Money::fromInt(1000));
    EXPECT_EQ(t.valor(9005, Money()), Money::fromInt(925));
    // Eleven characters reach just past the opening parenthesis, so the wording of the amount is
    // not compared.
    EXPECT_EQ(valordorecibo(Money::fromInt(925)).left(11), "r$ 925,00 (");
}

TEST_F(VacationDocuments, WithoutItemsNothingPrints) {
    // The worker exists but nothing is calculated, so the preparation returns false and leaves an
    // information message.
    funcionario(1);
    abrirbancada(1);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    EXPECT_FALSE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    EXPECT_EQ(mensagens.texts("information").value(0), "Sem Cálculo no Período Selecionado");
}

TEST_F(VacationDocuments, WithoutSoldDaysOnlyTheNoticeAndTheReceiptPrint) {
    funcionario(1);
    db.exec("update emp set empcid='CAMPINAS', emprsp='JOSE RESPONSAVEL' where empcod=1");
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 30);
    // The caller owns the three datasets. They are declared before the rendering and stay alive
    // until the pages have been read.
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    EXPECT_EQ(textosferias.quantidadeabono, 0);
    // Without sold days this pointer stays null, and the last two checks confirm that neither
    // sold-days page is printed.
    EXPECT_EQ(imp.abono, nullptr);
    // Monday 2 June: 30 days back is Saturday 3 May, the notice is dated Friday 2 May.
    EXPECT_EQ(imp.localedataaviso, "CAMPINAS, 02 DE MAIO DE 2025.");
    // The receipt has a date of its own, not the notice's: Friday 30 May, the last weekday before
    // the Monday start.
    EXPECT_EQ(imp.localedatarecibo, "CAMPINAS, 30 DE MAIO DE 2025.");
    EXPECT_EQ(imp.linhaaquisitiva, "PERIODO AQUISITIVO: 01/01/2024 A 31/12/2024");
    // The first day counts, so 30 days from 2 June end on 1 July.
    EXPECT_EQ(imp.linhagozo, "GOZO: 02/06/2025 A 01/07/2025");
    EXPECT_EQ(textosferias.diasferias, "30 dias de ferias");
    // The notice's lines went through the connection's own relafe.
    EXPECT_EQ(linhas.recordCount(), 11);
    const ReportDocument d = documentosdasferias(imp);
    const QString texto = paginas(d);
    EXPECT_TRUE(texto.contains("A V I S O    D E    F É R I A S")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("R E C I B O    D E    F É R I A S"));
    EXPECT_TRUE(texto.contains("sair em férias do dia 02/06/2025 ao dia 01/07/2025,"));
    EXPECT_TRUE(texto.contains("CAMPINAS, 02 DE MAIO DE 2025."));
    EXPECT_TRUE(texto.contains("3.000,00"));
    // Two searches are needed: the request's title has the accent in FÉRIAS, while the receipt's
    // title is printed as FERIAS and would escape this one.
    EXPECT_FALSE(texto.contains("ABONO DE FÉRIAS"));
    EXPECT_FALSE(texto.contains("RECIBO DE ABONO"));
}

TEST_F(VacationDocuments, SoldDaysAddTheRequestAndItsReceipt) {
    funcionario(1);
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 20, 10);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    EXPECT_EQ(textosferias.quantidadeabono, 10);
    EXPECT_EQ(textosferias.diasabono, "10");
    // Requested 15 days before the end of the acquisition period, without the weekend rule.
    EXPECT_EQ(textosferias.datasolicitacaoabono, "16 DE DEZEMBRO DE 2024.");
    const QString texto = paginas(documentosdasferias(imp));
    EXPECT_TRUE(texto.contains("SOLICITAÇÃO DE ABONO DE FÉRIAS")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("RECIBO DE ABONO DE FERIAS"));
    // The sold days are left out of the vacation receipt: 2,000.00 of vacation and 1,000.00 of sold days.
    EXPECT_TRUE(texto.contains("2.000,00"));
    EXPECT_TRUE(texto.contains("1.000,00"));
}

// The four documents (notice, receipt, request and receipt of the sold days) as the page shows them: every
// wrapped text fits its box (the receipts' sentences lost their closing line) and no two texts of a line run
// into each other.
TEST_F(VacationDocuments, NoTextIsCutOffOrRunsIntoAnother) {
    funcionario(1);
    preparar(1);
    // Sold days are needed here because only they bring the request and its receipt into the
    // document.
    calcular(1, QDate(2025, 6, 2), 20, 10);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    const ReportDocument d = documentosdasferias(imp);
    // The page count comes first because the layout checks would find nothing to report in an
    // empty document.
    ASSERT_EQ(d.pageCount(), 4);
    // The check returns the offending texts, so comparing the joined list with an empty string
    // makes a failure print them.
    EXPECT_EQ(textoscortados(d).join("\n").toStdString(), "");
    EXPECT_EQ(textossobrepostos(d).join("\n").toStdString(), "");
}

TEST_F(VacationDocuments, ACollectiveReceiptEndsThePeriodTheDayBeforeTheEnjoyment) {
    funcionario(1);
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 30, 0, true);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    // The preparation receives no collective flag, as its last argument concerns the public
    // servant. It has to find this out from what the calculation left behind.
    EXPECT_TRUE(imp.coletiva);
    EXPECT_EQ(imp.linhaaquisitiva, "PERIODO AQUISITIVO: 01/01/2024 A 01/06/2025");
    // The double spaces are part of the expected line and must be kept.
    EXPECT_TRUE(linhas.locate(
        "linha", {"Considerando-se a adoção do regime de férias coletivas, vimos  nos  termos do "
                  "artigo 135"}));
}

TEST_F(VacationDocuments, TheAbsencesOfThePeriodInDays) {
    funcionario(1);
    preparar(1);
    // Two days of absence in the payroll of March 2024, inside the period read below.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, caltip) values "
            "(1, 1, '2024-03-01', 1, 5012, 2, 200, 0)");
    abrirbancada(1);
    // Tffrtfta is given no dataset, so dm2->faltas must be open on the period before the layout is
    // rendered.
    abrirfaltas(dm2->faltas, 1, 1, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_EQ(dm2->faltas.recordCount(), 1);
    Tffrtfta layout;
    layout.mesextenso = "JUNHO/2025";
    const QString texto = paginas(renderReport(layout));
    EXPECT_TRUE(texto.contains("COMPOSIÇÃO DE FALTAS")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MARCO/2024"));
    EXPECT_TRUE(texto.contains("Total (Em Dias) 2,00"));
    // Two absences fall below this range, yet the line prints: the page shows the scale itself,
    // not just the worker's own bracket.
    EXPECT_TRUE(texto.contains("De     6,00  a  14,99  Faltas  -  24 dias"));
}

TEST_F(VacationDocuments, EachWorkstationKeepsItsOwnNoticeLines) {
    // Another workstation with a notice of its own being printed.
    Connection outra("outraestacao");
    // A second connection with the same settings reaches the same database and plays the other
    // workstation.
    outra.open(db.settings());
    {
        WriteTransaction t(outra);
        Dataset q(outra);
        q.setSql(sqldocumentos::inserirlinha());
        q.setParam("lin", "LINHA DA OUTRA ESTACAO");
        q.exec();
        // The line is committed, so a pending transaction cannot be the reason why the print below
        // does not see it.
        t.commit();
    }
    funcionario(1);
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 30);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    // This print emptied and read only its own lines, and the other workstation's line is still there.
    EXPECT_EQ(linhas.recordCount(), 11);
    EXPECT_FALSE(linhas.locate("linha", {"LINHA DA OUTRA ESTACAO"}));
    // The line is read back through the connection that wrote it, since the lines are kept apart
    // by connection.
    Dataset daoutra(outra);
    daoutra.setSql(sqldocumentos::lerlinhas());
    daoutra.open();
    EXPECT_EQ(daoutra.recordCount(), 1);
    daoutra.close();
    // The reading transaction is ended before the connection closes, after the dataset that used
    // it.
    outra.rollback();
    outra.close();
}

// The notice's lines as the Part lays them out: a line that ends a sentence prints left-aligned, every
// other line is justified to the full width of the band.
TEST_F(VacationDocuments, TheNoticeJustifiesItsLinesExceptTheEndsOfSentences) {
    funcionario(1);
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 30);
    Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
    ImpressaoDasFerias imp;
    ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, false));
    const ReportDocument d = documentosdasferias(imp);
    // Looks on the first page, the notice, for a text equal to the whole line. The mask drops the
    // vertical flags, and -1 matches no expected alignment, so a missing line fails too.
    auto alinhamento = [&d](const QString& texto) {
        for (const DrawOp& op : d.pages.at(0).ops)
            if (op.kind == DrawOp::Text && d.textOf(op, 0) == texto)
                return op.alignment & Qt::AlignHorizontal_Mask;
        return -1;
    };
    // The texts carry the dates already filled in, because alinhamento compares whole lines.
    // Changing the enjoyment calculated above means changing them here.
    const struct {
        const char* linha;
        int esperado;
    } casos[] = {
        {"Tendo Vossa Senhoria completado em 31/12/2024 o período aquisitivo de férias iniciado em",
         Qt::AlignJustify},
        {"1.535/77), comunicar-lhe que deverá sair em férias do dia 02/06/2025 ao dia 01/07/2025,",
         Qt::AlignJustify},
        {"devendo retornar ao trabalho no dia 02/07/2025.", Qt::AlignLeft},
        {"30/05/2025.", Qt::AlignLeft},
        {"Solicitamos, outrossim, apresentar a sua Carteira de Trabalho ao nosso Departamento de",
         Qt::AlignJustify},
        {"Recursos Humanos para as devidas anotações.", Qt::AlignLeft},
    };
    for (const auto& c : casos)
        EXPECT_EQ(alinhamento(QString::fromUtf8(c.linha)), c.esperado) << c.linha;
}

// The public-servant reference of the installation: its four lines print under the notice and the receipt,
// and the notice asks for no work card, only for a worker of category 12 or 19 and above of an
// establishment of the configured municipality.
TEST_F(VacationDocuments, ThePublicServantReferencePrintsForItsCategoriesAndMunicipality) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile ini(pasta.filePath("remvo7400demo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[servidorpublico]\nMunicipio=3509502\nLinha1=REGIME JURIDICO UNICO DOS SERVIDORES\n"
              "Linha2=LEI MUNICIPAL 1.234/1990\nLinha3=CAPITULO IV - DAS FERIAS\nLinha4=ARTIGO 77\n");
    // The file is closed so that its content is on disk before it is read again by name.
    ini.close();
    // The reference is global and is not handed to the preparation, so it must be loaded before
    // the cases run.
    referenciadoservidor = lerreferenciadoservidor(ini.fileName());
    EXPECT_EQ(referenciadoservidor.municipio, "3509502");
    EXPECT_TRUE(referenciadoservidor.valepara("3509502"));
    EXPECT_FALSE(referenciadoservidor.valepara("3550308"));
    // 21 proves "19 and above", and 13 proves that 12 stands alone instead of opening a range. The
    // last case has a matching category but no servidor flag, so it gets no block.
    const struct {
        int categoria;
        bool servidor, bloco;
    } casos[] = {{12, true, true},  {19, true, true}, {21, true, true},
                 {13, true, false}, {1, true, false}, {12, false, false}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(QString("categoria %1, servidor %2").arg(c.categoria).arg(c.servidor).toStdString());
        // Each case gets a new worker, so its calculation meets no enjoyment stored by an earlier
        // case.
        funcionario(++cod);
        db.exec(QString("update fun set funcat=%1 where funcod=%2").arg(c.categoria).arg(cod));
        preparar(cod);
        calcular(cod, QDate(2025, 6, 2), 30);
        Dataset linhas(tdm.zco), itens(tdm.zco), abono(tdm.zco);
        ImpressaoDasFerias imp;
        ASSERT_TRUE(prepararimpressaodasferias(imp, linhas, itens, abono, c.servidor));
        EXPECT_EQ(imp.referencialegal.size(), c.bloco ? 4 : 0);
        const ReportDocument d = documentosdasferias(imp);
        ASSERT_GE(d.pageCount(), 2);
        // Without sold days the receipt closes the document, so the first and last pages are the
        // notice and the receipt.
        for (int p : {0, d.pageCount() - 1}) {
            EXPECT_EQ(d.pageText(p).contains("LEI MUNICIPAL 1.234/1990"), c.bloco) << p;
            EXPECT_EQ(d.pageText(p).contains("ARTIGO 77"), c.bloco) << p;
        }
        EXPECT_EQ(d.pageText(0).contains("Carteira de Trabalho"), !c.bloco);
    }
    // TearDown does not reset this global, and left loaded it could add the four lines to other
    // tests' documents.
    referenciadoservidor = ReferenciaDoServidor{};
}
