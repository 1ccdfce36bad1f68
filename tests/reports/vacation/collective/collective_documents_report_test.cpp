#include "reports/vacation/collective/collective_documents_report.h"
#include "tests/calc/vacation/collective/collective_fixture.h"
#include "tests/support/report_layout_checks.h"
#include "tests/support/report_pdf.h"

// The collective documents of the selected workers, read back as text.
class CollectiveDocuments : public CollectiveTest {
protected:
    void TearDown() override {
        for (Dataset* d : {&dm2->calculos, &dm2->medias, &dm2->faltas})
            d->close();
        CollectiveTest::TearDown();
    }
    QString texto(const ReportDocument& d) {
        QStringList t;
        for (int i = 0; i < d.pageCount(); ++i)
            t << d.pageText(i);
        return t.join("\n<pagina>\n");
    }
    // The selected workers calculated for real from Monday 2 June 2025 (paid on Friday 30 May).
    void calcular(std::initializer_list<int> codigos, int dias = 30, int abono = 0) {
        for (int cod : codigos)
            trabalhador(cod);
        preparar(*codigos.begin());
        selecionar(codigos);
        OpcoesDaColetiva o = opcoes(dias, abono);
        o.inicio = QDate(2025, 6, 2);
        o.fim = o.inicio.addDays(dias - 1);
        o.fimretorno = o.fim;
        abrirselecionados();
        const ResultadoDaColetiva r = calcularcoletivas(o);
        ASSERT_EQ(r.calculados, int(codigos.size())) << log().join("\n").toStdString();
        abrirselecionados();
    }
    void media(int cod, int funesp, int calesp, const char* item) {
        db.exec(QString("insert into med (funemp, funcod, iniper, finper, funmac, funesp, calesp, funseq, pronom, "
                        "calmac, calmed, caltot) values (1, %1, '2024-01-01', '2024-12-31', '2025-06-01', %2, %3, "
                        "%2, '%4', '2025-03-01', 'MEDIA', 100)")
                    .arg(cod)
                    .arg(funesp)
                    .arg(calesp)
                    .arg(item));
    }
};

TEST_F(CollectiveDocuments, NoticeDatesAndDaysText) {
    // Monday 1 October 2018: 30 days back is Saturday 1 September, so Friday 31 August.
    EXPECT_EQ(dataporextenso(datadoaviso(QDate(2018, 10, 1))), "31 DE AGOSTO DE 2018.");
    // 30 October 2018: 30 September is a Sunday, so Friday 28 September.
    EXPECT_EQ(dataporextenso(datadoaviso(QDate(2018, 10, 30))), "28 DE SETEMBRO DE 2018.");
    EXPECT_EQ(textodosdias(m("22.5"), Money()), "22,50 dias de ferias");
    EXPECT_EQ(textodosdias(m("30"), Money()), "30 dias de ferias");
    // The enjoyment printed is recognised by the month of the items.
    const QDate jun(2025, 6, 1), jul(2025, 7, 1);
    EXPECT_EQ(gozodacoletiva(jul, jun, jul), 2);
    EXPECT_EQ(gozodacoletiva(jun, jun, QDate()), 1);
    EXPECT_EQ(gozodacoletiva(jul, jun, QDate()), 0);
    EXPECT_EQ(gozodacoletiva(QDate(), jun, QDate()), 0);
}

// The notice and the receipt of each calculated worker: the notice dated 30 days before the start (Friday
// 2 May for Monday 2 June), the dates of the enjoyment, the days and the net amount in words.
TEST_F(CollectiveDocuments, NoticeAndReceiptOfEveryCalculatedWorker) {
    db.exec("update emp set empcid='SAO PAULO' where empcod=1");
    calcular({1, 2});
    dm->empresas.refresh();
    const QString t = texto(Tffrtavfe(EscolhasDosDocumentos{}).documento());
    EXPECT_EQ(t.count("SAO PAULO, 02 DE MAIO DE 2025."), 2) << t.toStdString();
    EXPECT_EQ(t.count("FUNCIONARIO 1"), t.count("FUNCIONARIO 2"));
    EXPECT_TRUE(t.contains("02/06/2025")) << t.toStdString();
    EXPECT_TRUE(t.contains("GOZO: 02/06/2025 A 01/07/2025"));
    EXPECT_TRUE(t.contains("30 dias de ferias"));
    EXPECT_TRUE(t.contains("SAO PAULO, 30/05/2025")); // the receipt with the payment date
    EXPECT_FALSE(t.contains("ABONO"));
    // "Não Imprimir" the date: the notice has no place-and-date line, the receipt keeps its own.
    EscolhasDosDocumentos semdata;
    semdata.imprimirdata = 1;
    const QString s = texto(Tffrtavfe(semdata).documento());
    EXPECT_FALSE(s.contains("02 DE MAIO DE 2025."));
    EXPECT_TRUE(s.contains("SAO PAULO, 30/05/2025"));
}

// A worker short of a year of service: admitted 01/12/2024, on collective vacation from 02/06/2025 for 30
// days, has 6 months (01/12/2024 to 01/06/2025) = 6/12 x 30 = 15 days of vacation and the other 15 days as
// paid leave (item 69). The receipt he signs names both, as the individual receipt does, since its net
// amount pays both.
TEST_F(CollectiveDocuments, ReceiptNamesThePaidLeaveDaysOfAWorkerShortOfAYear) {
    trabalhador(3, "2024-12-01", "2024-12-01", "2025-11-30");
    preparar(3);
    selecionar({3});
    OpcoesDaColetiva o = opcoes(30);
    o.inicio = QDate(2025, 6, 2);
    o.fim = o.inicio.addDays(29);
    o.fimretorno = o.fim;
    abrirselecionados();
    const ResultadoDaColetiva r = calcularcoletivas(o);
    ASSERT_EQ(r.calculados, 1) << log().join("\n").toStdString();
    abrirselecionados();
    const QString t = texto(Tffrtavfe(EscolhasDosDocumentos{}).documento());
    EXPECT_TRUE(t.contains("referente a 15 dias de ferias e 15 dias de licenca remunerada")) << t.toStdString();
    EXPECT_TRUE(t.contains("PERIODO AQUISITIVO: 01/12/2024 A 01/06/2025")) << t.toStdString();
}

TEST_F(CollectiveDocuments, SoldDaysPagesOnlyWithSoldDays) {
    calcular({1});
    EXPECT_EQ(Tffrtsoab(EscolhasDosDocumentos{}).documento().pageCount(), 0);
}

TEST_F(CollectiveDocuments, SoldDaysRequestAndReceipt) {
    calcular({1}, 20, 10);
    const ReportDocument d = Tffrtsoab(EscolhasDosDocumentos{}).documento();
    ASSERT_EQ(d.pageCount(), 2);
    const QString t = texto(d);
    EXPECT_TRUE(t.contains("Solicito a Vossas Senhorias converter")) << t.toStdString();
    EXPECT_TRUE(t.contains("01/01/2024 a 31/12/2024"));
    EXPECT_TRUE(t.contains("RECIBO DE ABONO DE FERIAS"));
    EXPECT_TRUE(t.contains("FUNCIONARIO 1"));
}

// The collective notice and receipt and the sold days' pages as the page shows them: no text cut off, none
// running into another (the base of calculation printed against "FALTAS NAO JUSTIFICADAS").
TEST_F(CollectiveDocuments, NoTextIsCutOffOrRunsIntoAnother) {
    calcular({1}, 20, 10);
    for (const ReportDocument& d :
         {Tffrtavfe(EscolhasDosDocumentos{}).documento(), Tffrtsoab(EscolhasDosDocumentos{}).documento()}) {
        ASSERT_EQ(d.pageCount(), 2);
        EXPECT_EQ(textoscortados(d).join("\n").toStdString(), "");
        EXPECT_EQ(textossobrepostos(d).join("\n").toStdString(), "");
    }
}

// An acquisition period from 15/03/2017 to 14/03/2018: March in both ends, so the window ends in
// February 2018.
TEST_F(CollectiveDocuments, AbsencesReadTheWindowOfThePeriod) {
    trabalhador(1, "2015-01-01", "2017-03-15", "2018-03-14");
    for (const char* mes : {"2017-02-01", "2017-03-01", "2018-02-01", "2018-03-01"})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval, caltip) "
                        "values (1, 1, '%1', 1, 5012, 2, 0, 200, 0)")
                    .arg(mes));
    selecionar({1});
    abrirselecionados();
    Tffrtftac layout;
    layout.mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    EXPECT_TRUE(p.contains("MARCO/2017")) << p.toStdString();
    EXPECT_TRUE(p.contains("FEVEREIRO/2018"));
    EXPECT_FALSE(p.contains("FEVEREIRO/2017"));
    EXPECT_FALSE(p.contains("MARCO/2018"));
    EXPECT_TRUE(p.contains("Período Aquisitivo: 01/03/2017 a 01/03/2018"));
    EXPECT_TRUE(p.contains("Total (Em Dias) 4,00"));
    EXPECT_TRUE(p.contains("COMPOSIÇÃO DE FALTAS"));
}

// The averages of the enjoyment's month: with the 13th advance those of funesp 1 and 2, without it only 1;
// a worker without averages of the vacation prints those of the monthly payroll (kind 0).
TEST_F(CollectiveDocuments, AveragesFollowTheAdvanceAndFallBackToTheMonthly) {
    for (int cod : {1, 2, 3})
        trabalhador(cod);
    for (int cod : {1, 2}) {
        media(cod, 1, 3, "HORAS EXTRAS FERIAS");
        media(cod, 2, 3, "HORAS EXTRAS DECIMO");
    }
    media(3, 1, 0, "ADICIONAL MENSAL");
    db.exec("update fer set ferig1='2025-06-01', ferfg1='2025-06-30' where fercod in (1, 2, 3)");
    selecionar({1, 2, 3});
    runWrite(tdm.zco, [] {
        Dataset q(dm->zco);
        q.setSql("update calcfe set ferdte=1 where funcod=1");
        q.exec();
    });
    abrirselecionados();
    Tffrtmedc layout;
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_TRUE(paginas[0].contains("HORAS EXTRAS FERIAS"));
    EXPECT_TRUE(paginas[0].contains("HORAS EXTRAS DECIMO"));
    EXPECT_TRUE(paginas[1].contains("FUNCIONARIO 2"));
    EXPECT_TRUE(paginas[1].contains("HORAS EXTRAS FERIAS"));
    EXPECT_FALSE(paginas[1].contains("HORAS EXTRAS DECIMO"));
    EXPECT_TRUE(paginas[2].contains("ADICIONAL MENSAL"));
    EXPECT_TRUE(paginas[0].contains("COMPOSIÇÃO DE MÉDIAS"));
}

TEST_F(CollectiveDocuments, TheLogReportPrintsEveryLineUnderItsTitle) {
    trabalhador(1);
    trabalhador(2);
    db.exec("insert into faf (funemp, funcod, funafa, funcau, ativo) values (1, 1, '2025-06-05', 5, 1)");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, ativo) values (1, 2, '2025-06-05', 5, 1)");
    selecionar({1, 2});
    rodar(opcoes());
    Dataset erros(tdm.zco);
    erros.setSql(sqlcoletivas::lerlog());
    erros.open();
    Tffrterrofe layout(erros);
    layout.mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    EXPECT_TRUE(p.contains("MENSAGENS DE ERROS E INFORMATIVO CÁLCULO DE FÉRIAS COLETIVAS")) << p.toStdString();
    EXPECT_EQ(p.count("Localizado Afastamento"), 2);
    EXPECT_TRUE(p.contains("Período Aquisitivo de 01/01/2024 A 31/12/2024"));
    EXPECT_TRUE(p.contains("Gozo de: 01/06/2025 A 30/06/2025"));
}
