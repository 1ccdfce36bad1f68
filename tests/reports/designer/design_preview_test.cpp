// The preview of a design on a real database: establishment 1 (plan 7) with ANA and BRUNO, ANA's items of
// November and December 2026, BRUNO's dependant LIA; the statements as typed turned into those that run,
// read on a read-only connection, and the chain of pages that starts at page 1.
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/database_errors.h"
#include "reports/designer/data_sources.h"
#include "reports/designer/design_editing.h"
#include "reports/designer/design_preview.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QFontMetricsF>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace designer;

QStringList textsOf(const ReportDocument& d, BandKind band) {
    QStringList out;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages[size_t(p)].ops)
            if (op.kind == DrawOp::Text && op.band == band) out << d.textOf(op, p);
    return out;
}

class DesignPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1).name("ACME").costCentres(7).insert(db);
        Establishment(1, 2).name("BETA").insert(db);
        Worker(1, 1).employer(1).name("ANA").insert(db);
        Worker(1, 2).employer(1).name("BRUNO").insert(db);
        Worker(2, 1).employer(1).name("CARLOS").insert(db);
        for (const char* mes : {"2026-11-01", "2026-12-01"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom) values (1, 1, '%1', "
                            "1, 1, %2, 'SALARIO')")
                        .arg(mes, QString(mes) == "2026-11-01" ? "1500" : "1600"));
        db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom) values (1, 2, 1, 'LIA')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '1', 'ADMINISTRACAO', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (8, 1, '1', 'OUTRO PLANO', 1)");
        leitura.open(db.settings());
    }
    void TearDown() override { leitura.close(); }

    // A data text of the column on a new detail band of the page.
    static void campo(DesignReport& r, BandKind kind, const QString& fonte, const QString& coluna,
                      const QString& classe = designclass::band) {
        DesignBand& b = inserirbanda(r, classe);
        b.kind = kind;
        if (classe == designclass::subDetail) b.StrDataSource = fonte;
        DesignControl& c = inserircontrole(r, b, designclass::dataText, QPointF(0, 0));
        c.StrDataSource = fonte;
        c.StrDataField = coluna;
    }

    TempDatabase db;
    Connection leitura{"designer_preview"};
};

TEST_F(DesignPreviewTest, MarksBecomeTheEstablishmentTheMonthAndThePlanAndTheDesignKeepsThem) {
    ReportDesign design;
    const QString calculos = R"(SELECT CALEMP AS "COD. EMPRESA" , CALCOD AS "COD. CALCULO" ,CALVAL AS "VALOR"  FROM CAL  WHERE CALEMP = # AND CALMAC=:MAC )";
    design.addQuery("CALC", calculos);
    design.addQuery("MINUSC", R"(select calval AS "VALOR" from cal where calemp = # and calmac=:MAC )");
    design.addQuery("CENTROS", R"(SELECT PCCEMP AS "COD. EMPRESA" ,PCCCTA AS "CONTA" ,PCCNOM AS "DESCRICAO"  FROM PCC  WHERE PCCEMP = :CENTRODECUSTO )");
    DesignReport& page = criarpagina(design);
    page.StrDataSource = "LNK_CALC";
    campo(page, BandKind::Detail, "LNK_CALC", "VALOR");

    const SqlOriginal original = setSQLOriginal(design);
    ConverteSQL(design, 1);
    EXPECT_TRUE(design.queryNamed("CALC")->sql.contains("CALEMP = 1 AND"));
    EXPECT_EQ(ExtrairTabela(design.queryNamed("CALC")->sql), "CAL");
    EXPECT_EQ(ExtrairTabela(design.queryNamed("MINUSC")->sql), ""); // "from" in lower case is not found

    const LinhasDasFontes linhas = lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 60);
    ASSERT_EQ(linhas.value("CALC")->rowCount(), 1);
    EXPECT_EQ(linhas.value("CALC")->value(0, "VALOR"), "1600.0000");
    EXPECT_EQ(linhas.value("MINUSC")->rowCount(), 0); // no month
    ASSERT_EQ(linhas.value("CENTROS")->rowCount(), 1);
    EXPECT_EQ(linhas.value("CENTROS")->value(0, "DESCRICAO"), "ADMINISTRACAO");

    const ReportDocument d = documentodacadeia(design, linhas);
    EXPECT_EQ(textsOf(d, BandKind::Detail), QStringList{"1.600,00"});
    // A report with no source prints once, its data text showing its own source's first row.
    page.StrDataSource.clear();
    campo(page, BandKind::Summary, "LNK_CENTROS", "DESCRICAO");
    const ReportDocument semfonte = documentodacadeia(design, linhas);
    EXPECT_EQ(textsOf(semfonte, BandKind::Detail), QStringList{"1.600,00"});
    EXPECT_EQ(textsOf(semfonte, BandKind::Summary), QStringList{"ADMINISTRACAO"});

    getSQLOriginal(design, original);
    EXPECT_EQ(design.queryNamed("CALC")->sql, calculos); // the stored design keeps "#"
}

TEST_F(DesignPreviewTest, ADetailPrintsTheRowsOfItsMastersRowAndThePreviewFollowsTheChainFromPageOne) {
    ReportDesign design;
    QString trabalhadores;
    for (const char* c : {"NOME"})
        for (const DictionaryField& f : camposdatabela("FUNCIONARIOS"))
            if (f.caption == c) trabalhadores = alternarcampo(trabalhadores, "FUNCIONARIOS", f, false);
    design.addQuery("FUNC", trabalhadores + " ORDER BY FUNNOM");
    QString dependentes;
    for (const DictionaryField& f : camposdatabela("DEPENDENTES"))
        if (f.caption == "NOME") dependentes = alternarcampo(dependentes, "DEPENDENTES", f, false);
    design.addQuery("DEPE", ligarfonte(dependentes, "DEPENDENTES", trabalhadores), "LNK_FUNC");
    ASSERT_EQ(ligacoesdainstrucao(design.queryNamed("DEPE")->sql).size(), 2);

    DesignReport& first = criarpagina(design);
    DesignReport& second = criarpagina(design);
    DesignReport& third = criarpagina(design);
    first.StrDataSource = "LNK_FUNC";
    campo(first, BandKind::Detail, "LNK_FUNC", "NOME");
    campo(first, BandKind::Detail, "LNK_DEPE", "NOME", designclass::subDetail);
    first.StrNextReport = "Report3";
    DesignBand& titulo = inserirbanda(third, designclass::band);
    titulo.kind = BandKind::Title;
    inserircontrole(third, titulo, designclass::label, QPointF(0, 0)).element.text = "PAGINA TRES";
    DesignBand& outra = inserirbanda(second, designclass::band);
    inserircontrole(second, outra, designclass::label, QPointF(0, 0)).element.text = "PAGINA DOIS";
    ativarpagina(design, third); // previewing from page 3 still starts at page 1
    ConverteSQL(design, 1);

    const LinhasDasFontes linhas = lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 60);
    EXPECT_EQ(cadeiadorelatorio(design), (QList<const DesignReport*>{&first, &third}));
    const ReportDocument d = documentodacadeia(design, linhas);
    EXPECT_EQ(textsOf(d, BandKind::Detail), QStringList({"ANA", "BRUNO", "LIA"}));
    EXPECT_EQ(textsOf(d, BandKind::Title), QStringList{"PAGINA TRES"});
    EXPECT_EQ(d.pageCount(), 2);

    // The first report's "Apresentar Progresso na Impressão" shows the chain's progress, report by report;
    // switched off (on the first report: the third's own setting does not count) nothing is heard.
    QStringList ouvido;
    const auto ouvir = [&](int feitos, int total) { ouvido << QString("%1/%2").arg(feitos).arg(total); };
    ASSERT_TRUE(first.showProgress);
    documentodacadeia(design, linhas, ouvir);
    EXPECT_EQ(ouvido, QStringList({"0/2", "1/2", "2/2"}));
    ouvido.clear();
    first.showProgress = false;
    documentodacadeia(design, linhas, ouvir);
    EXPECT_TRUE(ouvido.isEmpty()) << ouvido.join(' ').toStdString();
}

TEST_F(DesignPreviewTest, AStatementThatWritesFailsAndNothingIsWritten) {
    ReportDesign design;
    design.addQuery("APAGA", "delete from fun");
    EXPECT_THROW(lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 60), DatabaseError);
    design.queries[0]->sql = "select * from fun; delete from fun";
    EXPECT_THROW(lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 60), DatabaseError);
    EXPECT_EQ(db.scalar("select count(*) from fun"), "3");
}

TEST_F(DesignPreviewTest, AStatementPastTheTimeLimitIsCancelledWithAMessage) {
    ReportDesign design;
    design.addQuery("LENTA", "select count(*) as n from rdb$fields a, rdb$fields b, rdb$fields c, rdb$fields d");
    try {
        lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 1);
        ADD_FAILURE() << "not cancelled";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Consulta Cancelada: o Tempo Limite de 1 Segundos Foi Excedido");
    }
    design.queries[0]->sql = R"(SELECT FUNNOM AS "NOME" FROM FUN WHERE FUNEMP = 1)";
    EXPECT_EQ(lerfontes(leitura, design, 1, QDate(2026, 12, 1), 7, 60).value("LENTA")->rowCount(), 2);
}

} // namespace

namespace {

// The preview paints what the design sets behind and around its bands and pages: a band's horizontal
// gradient from white to the opposite colour over the band's area, its borders on the band's edges, the
// report's background picture over the whole area inside the margins on every page, and an angle label
// turned by its own angle.
TEST(DesignPreviewPaint, BackgroundsGradientsBordersAndAnglesReachThePages) {
    ReportDesign design;
    DesignReport& page = criarpagina(design);
    page.background.picture = QImage(10, 10, QImage::Format_RGB32);
    page.background.picture.fill(Qt::red);
    page.background.stretch = true;
    page.borders.drawTop = true;
    DesignBand& cabecalho = inserirbanda(page, designclass::band);
    cabecalho.kind = BandKind::PageHeader;
    DesignBand& banda = inserirbanda(page, designclass::band);
    banda.kind = BandKind::Summary;
    banda.height = 40;
    banda.background.direction = DirecaoDoDegrade::Horizontal;
    banda.background.oppositeColor = Qt::black;
    banda.borders.drawLeft = banda.borders.drawBottom = true;
    banda.borders.color = Qt::blue;
    banda.borders.width = 3;
    DesignControl& angulo = inserircontrole(page, banda, designclass::angleLabel, QPointF(0, 0));
    angulo.angle = 45;
    DesignControl& menos = inserircontrole(page, banda, designclass::angleLabel, QPointF(100, 0));
    menos.angle = -90;

    const ReportDocument d = documentodacadeia(design, {});
    ASSERT_EQ(d.pageCount(), 1);
    const std::vector<DrawOp>& ops = d.pages[0].ops;
    const qreal largura = d.pageWidth - page.leftMargin - page.rightMargin;
    // The page's picture first, over the area inside the margins, stretched; then its top border.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOp::Image);
    EXPECT_EQ(ops[0].rect, QRectF(page.leftMargin, page.topMargin, largura,
                                  d.pageHeight - page.topMargin - page.bottomMargin));
    EXPECT_EQ(ops[0].image.pixelColor(ops[0].image.width() - 1, ops[0].image.height() - 1), QColor(Qt::red));
    EXPECT_EQ(ops[1].kind, DrawOp::Line);
    EXPECT_EQ(ops[1].line, QLineF(page.leftMargin, page.topMargin, page.leftMargin + largura, page.topMargin));

    const auto daBanda = [&](DrawOp::Kind k) {
        std::vector<const DrawOp*> r;
        for (const DrawOp& op : ops)
            if (op.band == BandKind::Summary && op.kind == k) r.push_back(&op);
        return r;
    };
    const auto imagens = daBanda(DrawOp::Image);
    ASSERT_EQ(imagens.size(), 1u);
    const QRectF area(page.leftMargin, imagens[0]->rect.top(), largura, 40);
    EXPECT_EQ(imagens[0]->rect, area);
    const QImage& degrade = imagens[0]->image;
    EXPECT_GT(qGray(degrade.pixel(0, 20)), 245);                     // white at the left
    EXPECT_LT(qGray(degrade.pixel(degrade.width() - 1, 20)), 10);   // the opposite colour at the right
    EXPECT_NEAR(qGray(degrade.pixel(degrade.width() / 2, 20)), 128, 8);
    const auto linhas = daBanda(DrawOp::Line);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0]->line, QLineF(area.topLeft(), area.bottomLeft()));
    EXPECT_EQ(linhas[1]->line, QLineF(area.bottomLeft(), area.bottomRight()));
    EXPECT_EQ(linhas[1]->color, QColor(Qt::blue));
    EXPECT_EQ(linhas[1]->penWidth, 3);
    const auto textos = daBanda(DrawOp::Text);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0]->text, "Legenda em Ângulo");
    EXPECT_EQ(textos[0]->rotation, 45);
    EXPECT_EQ(textos[1]->rotation, 270);

    // Nothing set, nothing painted: no picture on the page or the band.
    page.background = {};
    banda.background = {};
    const ReportDocument liso = documentodacadeia(design, {});
    for (const DrawOp& op : liso.pages[0].ops)
        EXPECT_NE(op.kind, DrawOp::Image);
}

// What the report and its controls set is applied, not only kept: the first page number starts the page
// count ("Pag # de #" too), a text that sizes itself widens to its text while one that does not keeps its
// width, a memo of whole lines keeps only the height of the lines that fit.
TEST(DesignPreviewPaint, FirstPageNumberAutoSizeAndIntegralHeightAreApplied) {
    ReportDesign design;
    DesignReport& page = criarpagina(design);
    page.firstPageNumber = 5;
    DesignBand& rodape = inserirbanda(page, designclass::band);
    rodape.kind = BandKind::PageFooter;
    DesignControl& pagina = inserircontrole(page, rodape, designclass::systemInfo, QPointF(0, 0));
    pagina.element.info = SystemInfoKind::PageNumber;
    pagina.element.text = "Página ";
    DesignControl& ultima = inserircontrole(page, rodape, designclass::systemInfo, QPointF(200, 0));
    ultima.element.info = SystemInfoKind::PageOfPages;
    ultima.element.text = "Pag # de #";
    DesignBand& banda = inserirbanda(page, designclass::band);
    banda.kind = BandKind::Summary;
    banda.height = 80;
    const QString longo = "UM TEXTO BEM MAIS LONGO QUE A SUA CAIXA";
    DesignControl& cresce = inserircontrole(page, banda, designclass::label, QPointF(0, 0));
    cresce.element.text = longo;
    cresce.element.rect.setSize(QSizeF(60, 16));
    cresce.autoSize = true;
    DesignControl& fixo = inserircontrole(page, banda, designclass::label, QPointF(0, 20));
    fixo.element.text = longo;
    fixo.element.rect.setSize(QSizeF(60, 16));
    DesignControl& memo = inserircontrole(page, banda, designclass::dataMemo, QPointF(300, 0));
    memo.element.rect.setSize(QSizeF(100, 40));
    memo.integralHeight = true;
    DesignControl& memointeiro = inserircontrole(page, banda, designclass::dataMemo, QPointF(420, 0));
    memointeiro.element.rect.setSize(QSizeF(100, 40));

    const ReportDocument d = documentodacadeia(design, {});
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(textsOf(d, BandKind::PageFooter), QStringList({"Página 5", "Pag 5 de 5"}));
    EXPECT_EQ(ReportDocument::fromPageStream(d.toPageStream()).pageText(0), d.pageText(0));

    std::vector<const DrawOp*> textos;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.band == BandKind::Summary && op.kind == DrawOp::Text) textos.push_back(&op);
    ASSERT_EQ(textos.size(), 4u);
    const qreal largura = QFontMetricsF(cresce.element.font).horizontalAdvance(longo);
    EXPECT_GE(textos[0]->rect.width(), largura);
    EXPECT_EQ(textos[0]->rect.left(), page.leftMargin); // grows away from its left alignment
    EXPECT_EQ(textos[1]->rect.width(), 60);
    const qreal linha = QFontMetricsF(memo.element.font).lineSpacing();
    EXPECT_EQ(textos[2]->rect.height(), std::floor(40 / linha) * linha);
    EXPECT_LT(textos[2]->rect.height(), 40);
    EXPECT_EQ(textos[3]->rect.height(), 40);
}

// A detail grid prints its rows in its columns: three across, each column as wide as the grid says, with
// the spacing between them, the fourth row on the next line.
TEST(DesignPreviewPaint, ADetailGridPrintsItsRowsInItsColumns) {
    ReportDesign design;
    DesignReport& page = criarpagina(design);
    page.StrDataSource = "LNK_FUNC";
    DesignBand& grade = inserirbanda(page, designclass::detailGrid);
    grade.height = 30;
    grade.colCount = 3;
    grade.colWidth = 150;
    grade.colSpacing = 10;
    grade.inRows = true;
    DesignControl& nome = inserircontrole(page, grade, designclass::dataText, QPointF(8, 0));
    nome.StrDataSource = "LNK_FUNC";
    nome.StrDataField = "NOME";
    auto func = std::make_shared<TableSource>(QStringList{"NOME"});
    for (const char* n : {"ANA", "BRUNO", "CARLOS", "DIANA"})
        func->addRow({n});
    LinhasDasFontes linhas;
    linhas["FUNC"] = func;

    const ReportDocument d = documentodacadeia(design, linhas);
    QStringList onde;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.kind == DrawOp::Text)
            onde << QString("%1@%2,%3").arg(op.text).arg(op.rect.left() - page.leftMargin).arg(op.rect.top() - page.topMargin);
    EXPECT_EQ(onde, QStringList({"ANA@8,0", "BRUNO@168,0", "CARLOS@328,0", "DIANA@8,30"}));
}

} // namespace
