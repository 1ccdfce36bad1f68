#include "frame/report/report_document.h"
#include "frame/report/report_values.h"
#include "frame/report/report_renderer.h"

#include <QDataStream>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::shared_ptr<TableSource> rows(const QStringList& columns, const std::vector<QStringList>& values) {
    auto t = std::make_shared<TableSource>(columns);
    for (const QStringList& v : values)
        t->addRow(v);
    return t;
}

QStringList textsOf(const ReportDocument& d, BandKind band) {
    QStringList out;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages[size_t(p)].ops)
            if (op.kind == DrawOp::Text && op.band == band) out << d.textOf(op, p);
    return out;
}

TEST(ReportValues, ParsesDecimalTextExactly) {
    struct Case {
        QString text;
        std::optional<qint64> units;
    };
    const Case cases[] = {
        {"1234.5600", 12345600}, {"-0.5", -5000},  {"1234,56", 12345600}, {"", 0},
        {"0.00005", 1},          {"-0.00005", -1}, {"12a", std::nullopt}, {"1.2.3", std::nullopt},
        {"-", std::nullopt},     {".5", 5000}};
    for (const Case& c : cases) {
        const auto a = reportAmount(c.text);
        ASSERT_EQ(a.has_value(), c.units.has_value()) << c.text.toStdString();
        if (a) {
            EXPECT_EQ(a->units(), *c.units) << c.text.toStdString();
        }
    }
    // Ten thousand times 0.1 is 1000 exactly, as a binary fraction sum would not be.
    Money sum;
    for (int i = 0; i < 10000; ++i)
        sum += *reportAmount("0.1000");
    EXPECT_EQ(sum.toSqlText(), "1000.0000");
}

TEST(ReportValues, DisplayFormats) {
    struct Case {
        QString value, format, shown;
    };
    const Case cases[] = {{"1234567.8950", "#,##0.00", "1.234.567,90"},
                          {"-1234.5", "#,##0.00", "-1.234,50"},
                          {"-0.001", "#,##0.00", "0,00"},
                          {"7", "00000", "00007"},
                          {"12.5", "0.0000", "12,5000"},
                          {"", "#,##0.00", ""},
                          {"ABC", "#,##0.00", "ABC"},
                          {"2018-11-05", "dd/MM/yyyy", "05/11/2018"},
                          {"1899-12-30", "dd/MM/yyyy", ""},
                          {"texto", "", "texto"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatReportValue(c.value, c.format), c.shown)
            << c.value.toStdString() << " " << c.format.toStdString();
}

TEST(ReportEngine, HiddenBandsAndWrappedMemoGrowingItsBand) {
    ReportLayout layout;
    layout.setSource(rows({"nome", "ativo", "obs"}, {{"ANA", "1", "curta"},
                                                     {"BETO", "0", ""},
                                                     {"CAIO", "1", QString("palavra ").repeated(80)},
                                                     {"DINA", "1", "fim"}}));
    layout.data.detail.height = 16;
    layout.data.detail.visibleWhen = [](const ReportRow& r) { return r.value("ativo") == "1"; };
    layout.data.detail.field(QRectF(0, 0, 100, 16), "nome");
    layout.data.detail.memoField(QRectF(100, 0, 300, 16), "obs").stretching();
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    std::map<QString, qreal> top;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.kind == DrawOp::Text && op.rect.left() < 100) top[op.text] = op.rect.top();
    EXPECT_EQ(top.count("BETO"), 0u);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_DOUBLE_EQ(top["CAIO"] - top["ANA"], 16);
    EXPECT_GT(top["DINA"] - top["CAIO"], 16 * 4) << "the long memo pushes the next row down";
}

// A band whose row gives its height: each line takes it, and a stretching box the same height, while a
// plain box keeps its own.
TEST(ReportEngine, ABandTakesTheHeightItsRowGives) {
    ReportLayout layout;
    layout.setSource(rows({"nome", "altura"}, {{"ANA", "58"}, {"BETO", "118"}, {"CAIO", "58"}}));
    layout.data.detail.height = 10;
    layout.data.detail.heightFor = [](const ReportRow& r) { return r.value("altura").toDouble(); };
    layout.data.detail.box(QRectF(0, 0, 80, 10)).stretching();
    layout.data.detail.box(QRectF(80, 0, 40, 10));
    layout.data.detail.field(QRectF(0, 0, 80, 10), "nome");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    std::map<QString, qreal> top;
    QList<qreal> esticadas, fixas;
    for (const DrawOp& op : d.pages[0].ops) {
        if (op.kind == DrawOp::Text) top[op.text] = op.rect.top();
        if (op.kind == DrawOp::Box) (op.rect.width() == 80 ? esticadas : fixas) << op.rect.height();
    }
    EXPECT_DOUBLE_EQ(top["BETO"] - top["ANA"], 58);
    EXPECT_DOUBLE_EQ(top["CAIO"] - top["BETO"], 118);
    EXPECT_EQ(esticadas, QList<qreal>({58, 118, 58}));
    EXPECT_EQ(fixas, QList<qreal>({10, 10, 10}));
}

TEST(ReportEngine, DetailWithinDetailSumsTheSubRowsIntoTheMasterGroups) {
    auto workers =
        rows({"setor", "codigo", "nome"}, {{"A", "1", "ANA"}, {"A", "2", "BETO"}, {"B", "3", "CAIO"}});
    std::map<QString, std::shared_ptr<TableSource>> items;
    items["1"] = rows({"item", "valor"}, {{"SALARIO", "1000.0000"}, {"INSS", "-75.5000"}});
    items["2"] = rows({"item", "valor"}, {{"SALARIO", "2000.1000"}});
    items["3"] = rows({"item", "valor"}, {});
    ReportLayout layout;
    layout.setSource(workers);
    ReportGroup& g = layout.data.addGroup("setor");
    g.footer.height = 16;
    g.footer.sum(QRectF(0, 0, 200, 16), "valor").prefixed("SETOR ");
    layout.data.detail.height = 16;
    layout.data.detail.field(QRectF(0, 0, 200, 16), "nome");
    ReportLevel& sub =
        layout.data.addSubLevel([&](const ReportRow& r) { return items.at(r.value("codigo")); });
    sub.detail.height = 16;
    sub.detail.computed(QRectF(20, 0, 300, 16),
                        [](const ReportRow& r) { return r.value("nome") + " " + r.value("item"); });
    sub.footer.height = 16;
    sub.footer.sum(QRectF(0, 0, 200, 16), "valor").prefixed("LIQUIDO ");
    layout.summary.height = 16;
    layout.summary.sum(QRectF(0, 0, 200, 16), "valor").prefixed("GERAL ");

    const ReportDocument d = renderReport(layout);
    EXPECT_EQ(d.pageText(0).split('\n'),
              QStringList({"ANA", "ANA SALARIO", "ANA INSS", "LIQUIDO 924,50", "BETO", "BETO SALARIO",
                           "LIQUIDO 2.000,10", "SETOR 2.924,60", "CAIO", "SETOR 0,00", "GERAL 2.924,60"}));
}

TEST(ReportEngine, GroupOnNewPageAndPageFooterTotalsPerPage) {
    auto t = std::make_shared<TableSource>(QStringList{"grupo", "valor"});
    for (int i = 0; i < 6; ++i)
        t->addRow({i < 3 ? "X" : "Y", "1.0000"});
    ReportLayout layout;
    layout.setSource(t);
    layout.pageHeader.height = 20;
    layout.pageHeader.field(QRectF(0, 0, 200, 20), "grupo").prefixed("Grupo ");
    ReportGroup& g = layout.data.addGroup("grupo");
    g.newPage = true;
    layout.data.detail.height = 16;
    layout.data.detail.field(QRectF(0, 0, 100, 16), "valor", "0.00");
    layout.pageFooter.height = 16;
    layout.pageFooter.sum(QRectF(0, 0, 200, 16), "valor").prefixed("Soma da página ");
    layout.pageFooter.systemInfo(QRectF(300, 0, 100, 16), SystemInfoKind::PageNumber, "Pág. ");
    layout.pageFooter.systemInfo(QRectF(400, 0, 100, 16), SystemInfoKind::LastPageNumber, "de ");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(textsOf(d, BandKind::PageHeader), QStringList({"Grupo X", "Grupo Y"}));
    EXPECT_EQ(textsOf(d, BandKind::PageFooter), QStringList({"Soma da página 3,00", "Pág. 1", "de 2",
                                                             "Soma da página 3,00", "Pág. 2", "de 2"}));
    for (const DrawOp& op : d.pages[1].ops)
        if (op.band == BandKind::PageFooter) {
            EXPECT_NEAR(op.rect.bottom(), 1123 - 38, 0.5) << "footer at the bottom";
        }
}

// Amounts 10, 2.5 and 4 in group A and 7 in group B: average 16.5 / 3 = 5.50 and 7.00; minimum 2.50
// and 7.00; maximum 10.00 and 7.00; over the whole report 23.5 / 4 = 5.875, shown 5,88.
TEST(ReportEngine, AverageMinimumAndMaximumOverEachGroupAndTheSystemInformation) {
    auto t = rows({"grupo", "valor"}, {{"A", "10"}, {"A", "2.5"}, {"A", "4"}, {"B", "7"}});
    ReportLayout layout;
    layout.setTitle("VALORES");
    layout.setSource(t);
    ReportGroup& g = layout.data.addGroup("grupo");
    g.footer.height = 16;
    for (Aggregate a : {Aggregate::Average, Aggregate::Minimum, Aggregate::Maximum})
        g.footer.sum(QRectF(0, 0, 100, 16), "valor").aggregate = a;
    layout.data.detail.height = 16;
    layout.data.detail.systemInfo(QRectF(0, 0, 50, 16), SystemInfoKind::RecordNumber, "N ");
    layout.titleBand.height = 20;
    layout.titleBand.label(QRectF(0, 0, 200, 20), "TITULO");
    layout.summary.height = 16;
    layout.summary.sum(QRectF(0, 0, 100, 16), "valor").aggregate = Aggregate::Average;
    layout.summary.systemInfo(QRectF(100, 0, 100, 16), SystemInfoKind::DetailCount, "Registros: ");
    layout.summary.systemInfo(QRectF(200, 0, 100, 16), SystemInfoKind::ReportTitle);
    layout.summary.systemInfo(QRectF(300, 0, 100, 16), SystemInfoKind::PageOfPages, "Pag # de #");
    layout.summary.systemInfo(QRectF(400, 0, 200, 16), SystemInfoKind::FullDate);
    const ReportDocument d = renderReport(layout);
    EXPECT_EQ(textsOf(d, BandKind::GroupFooter),
              QStringList({"5,50", "2,50", "10,00", "7,00", "7,00", "7,00"}));
    EXPECT_EQ(textsOf(d, BandKind::Detail), QStringList({"N 1", "N 2", "N 3", "N 4"}));
    EXPECT_EQ(textsOf(d, BandKind::Title), QStringList{"TITULO"});
    const QStringList summary = textsOf(d, BandKind::Summary);
    ASSERT_EQ(summary.size(), 5);
    EXPECT_EQ(summary.mid(0, 4), QStringList({"5,88", "Registros: 4", "VALORES", "Pag 1 de 1"}));
    EXPECT_EQ(summary[4], QLocale(QLocale::Portuguese, QLocale::Brazil)
                              .toString(d.printedAt.date(), "d 'de' MMMM 'de' yyyy"));
    EXPECT_TRUE(summary[4].contains(" de ")) << summary[4].toStdString();
}

TEST(ReportEngine, EmptySourceStillPrintsOnePageWithZeroTotals) {
    ReportLayout layout;
    layout.setSource(std::make_shared<TableSource>(QStringList{"valor"}));
    layout.pageHeader.height = 20;
    layout.pageHeader.label(QRectF(0, 0, 100, 20), "TITULO");
    layout.summary.height = 16;
    layout.summary.sum(QRectF(0, 0, 100, 16), "valor");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.pageText(0), "TITULO\n0,00");
}

TEST(ReportEngine, AnAmountThatIsNotANumberStopsTheReport) {
    ReportLayout layout;
    layout.setSource(rows({"valor"}, {{"10.00"}, {"dez"}}));
    layout.summary.height = 16;
    layout.summary.sum(QRectF(0, 0, 100, 16), "valor");
    try {
        renderReport(layout);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("coluna valor"), -1) << e.what();
    }
}

TEST(ReportEngine, PageStreamKeepsEveryPage) {
    ReportLayout layout;
    auto t = std::make_shared<TableSource>(QStringList{"n"});
    for (int i = 0; i < 150; ++i)
        t->addRow({QString::number(i)});
    layout.setSource(t);
    layout.setTitle("TESTE");
    layout.data.detail.height = 16;
    layout.data.detail.field(QRectF(0, 0, 100, 16), "n");
    layout.data.detail.box(QRectF(0, 0, 100, 16));
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 3);
    const ReportDocument back = ReportDocument::fromPageStream(d.toPageStream());
    EXPECT_EQ(back.title, "TESTE");
    ASSERT_EQ(back.pageCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(back.pageText(p), d.pageText(p));
    EXPECT_EQ(back.pages[2].ops.back().kind, DrawOp::Box);
    EXPECT_THROW(ReportDocument::fromPageStream(d.toPageStream().left(200)), std::runtime_error);
    EXPECT_THROW(ReportDocument::fromPageStream("lixo"), std::runtime_error);
}

// A page stream whose values lie outside their enumerations (a damaged or forged file) is refused as a
// whole; the same page with sound values reads back.
TEST(ReportEngine, PageStreamRefusesValuesOutsideItsEnumerations) {
    const std::function<void(DrawOp&)> casos[] = {
        [](DrawOp& op) { op.kind = DrawOp::Kind(9); },
        [](DrawOp& op) { op.kind = DrawOp::Kind(-1); },
        [](DrawOp& op) { op.info = SystemInfoKind(10); },
        [](DrawOp& op) { op.band = BandKind(12); },
        [](DrawOp& op) { op.band = BandKind(-3); },
        [](DrawOp& op) { op.alignment = 0x10000; },
        [](DrawOp& op) { op.rotation = 360; },
        [](DrawOp& op) { op.rotation = -90; },
    };
    const auto documento = [](const std::function<void(DrawOp&)>& estragar) {
        ReportDocument d;
        d.title = "TESTE";
        RenderedPage pagina;
        DrawOp op;
        op.text = "ANA";
        op.band = BandKind::PageFooter;
        op.info = SystemInfoKind::Time;
        op.alignment = Qt::AlignRight | Qt::AlignBottom;
        if (estragar) estragar(op);
        pagina.ops.push_back(op);
        d.pages.push_back(pagina);
        return d.toPageStream();
    };
    const ReportDocument lida = ReportDocument::fromPageStream(documento({}));
    ASSERT_EQ(lida.pageCount(), 1);
    EXPECT_EQ(lida.pages[0].ops[0].band, BandKind::PageFooter);
    int i = 0;
    for (const auto& estragar : casos) {
        SCOPED_TRACE(i++);
        EXPECT_THROW(ReportDocument::fromPageStream(documento(estragar)), std::runtime_error);
    }
}

} // namespace

// A rotated label keeps its text and its turn through the page stream, and is painted turned: its
// ink runs along the height of its rectangle, not its width.
TEST(ReportEngine, RotatedLabelRunsAlongItsHeight) {
    ReportLayout layout;
    layout.setSource(rows({"n"}, {{"1"}}));
    layout.data.detail.height = 300;
    layout.data.detail.label(QRectF(0, 0, 20, 280), "A    S    S    I    N    A    T    U    R    A")
        .withFont(reportFont("Arial", 14, true))
        .rotated();
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    const DrawOp& op = d.pages[0].ops.front();
    EXPECT_EQ(op.rotation, 90);
    EXPECT_EQ(d.pageText(0), "A    S    S    I    N    A    T    U    R    A");
    EXPECT_EQ(ReportDocument::fromPageStream(d.toPageStream()).pages[0].ops.front().rotation, 90);

    QImage imagem(int(d.pageWidth), int(d.pageHeight), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        paintReportPage(p, d, 0);
    }
    int topo = imagem.height(), base = -1, esquerda = imagem.width(), direita = -1;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                topo = std::min(topo, y);
                base = std::max(base, y);
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
    ASSERT_GE(base, 0) << "nothing painted";
    EXPECT_GT(base - topo, 150) << "the text runs down the stub";
    EXPECT_LT(direita - esquerda, 25) << "one line wide";
}

// A page store written before rotated texts (version 2) still reads, its texts unturned.
TEST(ReportEngine, PageStreamOfVersion2ReadsOn) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    DrawOp op;
    op.text = "ANA";
    out << quint32(0x52565047) << quint16(2) << QString("TESTE") << qreal(794) << qreal(1123) << false
        << QDateTime(QDate(2026, 12, 1), QTime(10, 0)) << quint32(1) << quint32(1);
    out << qint32(op.kind) << op.rect << op.line << op.text << op.pageInfo << qint32(op.info) << op.font << op.color
        << qint32(op.alignment) << op.wordWrap << op.clip << qreal(op.penWidth) << op.image << qint32(op.band)
        << qint32(op.bandSerial) << op.rawValue << op.numeric << qint32(op.pitch) << op.expanded;
    const ReportDocument d = ReportDocument::fromPageStream(bytes);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.pageText(0), "ANA");
    EXPECT_EQ(d.pages[0].ops[0].rotation, 0);
}

// A label turned at an angle other than a quarter (an angle label of the designer) is painted along
// that angle: at 45 degrees its ink climbs to the right across a square box, at 315 it falls, and the
// page stream keeps the angle.
TEST(ReportEngine, ALabelTurnedAtAnyAngleRunsAlongIt) {
    struct Caso {
        int graus;
        bool sobe; // the right end of the ink stands higher than the left end
    };
    for (const Caso caso : {Caso{45, true}, Caso{30, true}, Caso{315, false}, Caso{135, false}}) {
        SCOPED_TRACE(caso.graus);
        ReportLayout layout;
        layout.setSource(rows({"n"}, {{"1"}}));
        layout.data.detail.height = 220;
        layout.data.detail.label(QRectF(0, 0, 200, 200), "MMMMMMMMMMMM")
            .withFont(reportFont("Arial", 16, true))
            .aligned(Qt::AlignCenter)
            .rotated(caso.graus);
        const ReportDocument d = renderReport(layout);
        EXPECT_EQ(ReportDocument::fromPageStream(d.toPageStream()).pages[0].ops.front().rotation, caso.graus);
        QImage imagem(int(d.pageWidth), int(d.pageHeight), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        {
            QPainter p(&imagem);
            paintReportPage(p, d, 0);
        }
        int esquerda = imagem.width(), direita = -1, yesquerda = 0, ydireita = 0, topo = imagem.height(), base = -1;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (qGray(imagem.pixel(x, y)) < 128) {
                    if (x < esquerda) esquerda = x, yesquerda = y;
                    if (x > direita) direita = x, ydireita = y;
                    topo = std::min(topo, y);
                    base = std::max(base, y);
                }
        ASSERT_GE(direita, 0) << "nothing painted";
        EXPECT_GT(base - topo, 60) << "turned, not level";
        EXPECT_GT(direita - esquerda, 60) << "turned, not upright";
        if (caso.sobe)
            EXPECT_LT(ydireita, yesquerda);
        else
            EXPECT_GT(ydireita, yesquerda);
    }
}

// The first page number starts the count of the page numbers, the last page number and "Pag # de #",
// and travels in the page stream.
TEST(ReportEngine, TheFirstPageNumberStartsTheCount) {
    ReportLayout layout;
    layout.firstPageNumber = 12;
    layout.setSource(rows({"n"}, {{"1"}, {"2"}}));
    layout.data.detail.height = 1000; // a page each
    layout.pageFooter.height = 20;
    layout.pageFooter.systemInfo(QRectF(0, 0, 100, 20), SystemInfoKind::PageNumber, "Pág. ");
    layout.pageFooter.systemInfo(QRectF(100, 0, 100, 20), SystemInfoKind::LastPageNumber, "/");
    layout.pageFooter.systemInfo(QRectF(200, 0, 100, 20), SystemInfoKind::PageOfPages, "Pag # de #");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.pageText(1), "Pág. 13\n/13\nPag 13 de 13");
    const ReportDocument lida = ReportDocument::fromPageStream(d.toPageStream());
    EXPECT_EQ(lida.firstPageNumber, 12);
    EXPECT_EQ(lida.pageText(0), "Pág. 12\n/13\nPag 12 de 13");
}

// A band in columns: across, five rows of three columns fill two lines (rows 1-3 and 4-5) and the
// summary comes under the second; down, each column fills to the page's foot before the next one, and
// the page after the last column.
TEST(ReportEngine, ABandInColumnsGoesAcrossOrDown) {
    const auto posicoes = [](const ReportDocument& d) {
        QStringList out;
        for (int p = 0; p < d.pageCount(); ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                if (op.kind == DrawOp::Text)
                    out << QString("%1:%2@%3,%4").arg(p + 1).arg(op.text).arg(op.rect.left()).arg(op.rect.top());
        return out;
    };
    {
        ReportLayout layout;
        layout.page.leftMargin = layout.page.rightMargin = 0;
        layout.page.width = 300;
        layout.page.topMargin = 0;
        layout.setSource(rows({"n"}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
        layout.data.detail.height = 20;
        layout.data.detail.columns = 3;
        layout.data.detail.columnSpacing = 10; // (300 - 20) / 3 = 93.33 wide, a step of 103.33
        layout.data.detail.field(QRectF(0, 0, 50, 20), "n");
        layout.summary.height = 20;
        layout.summary.label(QRectF(0, 0, 50, 20), "FIM");
        const ReportDocument d = renderReport(layout);
        const qreal passo = (300.0 - 20) / 3 + 10;
        EXPECT_EQ(posicoes(d), QStringList({"1:1@0,0", QString("1:2@%1,0").arg(passo), QString("1:3@%1,0").arg(2 * passo),
                                            "1:4@0,20", QString("1:5@%1,20").arg(passo), "1:FIM@0,40"}));
    }
    {
        ReportLayout layout;
        layout.page.height = 100;
        layout.page.topMargin = layout.page.bottomMargin = layout.page.leftMargin = 0;
        std::vector<QStringList> linhas;
        for (int i = 1; i <= 10; ++i)
            linhas.push_back({QString::number(i)});
        layout.setSource(rows({"n"}, linhas));
        layout.data.detail.height = 40; // two to a column
        layout.data.detail.columns = 2;
        layout.data.detail.columnWidth = 120;
        layout.data.detail.downFirst = true;
        layout.data.detail.field(QRectF(0, 0, 50, 40), "n");
        const ReportDocument d = renderReport(layout);
        EXPECT_EQ(posicoes(d), QStringList({"1:1@0,0", "1:2@0,40", "1:3@120,0", "1:4@120,40", "2:5@0,0", "2:6@0,40",
                                            "2:7@120,0", "2:8@120,40", "3:9@0,0", "3:10@0,40"}));
    }
}

// Arial Narrow is the sans face at 82 % of Arial's width, measured and painted (left to fontconfig it was a
// face wider than Arial, which cut the texts laid out for it).
TEST(ReportFonts, ArialNarrowIsTheSansFaceDrawnNarrow) {
    const QFont arial = reportFont("Arial", 11), estreita = reportFont("Arial Narrow", 11);
    EXPECT_EQ(QFontInfo(estreita).family(), "Liberation Sans");
    const QString cep = "01010-000";
    const qreal razao =
        QFontMetricsF(estreita).horizontalAdvance(cep) / QFontMetricsF(arial).horizontalAdvance(cep);
    EXPECT_NEAR(razao, 0.82, 0.01);
    const auto tinta = [&](const QFont& f) {
        QImage img(200, 30, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, 20), cep);
        p.end();
        int ultima = -1;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) ultima = x;
        return ultima;
    };
    const int larga = tinta(arial), narrow = tinta(estreita);
    ASSERT_GT(larga, 40);
    EXPECT_NEAR(double(narrow) / larga, 0.82, 0.04) << narrow << " of " << larga;
}
