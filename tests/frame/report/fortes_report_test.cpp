#include "frame/report/fortes_report.h"

#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/report/report_document.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

TEST(Tffortes, RegistrationPrefixByKindPrintedOnlyWhenLongerThanTenCharacters) {
    struct Case {
        int emptip;
        QString number, shown;
    };
    const Case cases[] = {{0, "12345678000195", "Cnpj: 12345678000195"},
                          {1, "123456789012", "Cei: 123456789012"},
                          {2, "12345678901", "Cpf: 12345678901"},
                          {1, "", ""},
                          {0, "1234", ""}, // "Cnpj: 1234" has 10 characters
                          {0, "12345", "Cnpj: 12345"},
                          {5, "12345678901", "12345678901"},
                          {5, "1234567890", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(inscricaoCabecalho(c.emptip, c.number), c.shown)
            << c.emptip << " " << c.number.toStdString();
}

TEST(Tffortes, HeaderCarriesMonthNameAndPageNumbers) {
    Tffortes layout;
    EXPECT_EQ(layout.caption, "  IMPRESSÃO");
    EXPECT_EQ(layout.title().toStdString(), "IMPRESSÃO DE RELATORIO");
    layout.empresas = {"PREFEITURA MODELO", "PRACA CENTRAL, 1", "123456789012", 1};
    layout.mesextenso = "NOVEMBRO/2018";
    layout.nomedorelatorio = "RELAÇÃO DE TURNOS";
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.title, "RELAÇÃO DE TURNOS");
    EXPECT_EQ(d.pageText(0).split('\n'),
              QStringList({"PRACA CENTRAL, 1", "PREFEITURA MODELO", "Cei: 123456789012", "NOVEMBRO/2018",
                           "RELAÇÃO DE TURNOS", "Página:   1", "/  1"}));
    // A long report name is printed whole, clear of the month text and the page numbers.
    layout.nomedorelatorio = "RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS)";
    const ReportDocument longo = renderReport(layout);
    const DrawOp& titulo = longo.pages[0].ops[4];
    const DrawOp& mes = longo.pages[0].ops[3];
    const DrawOp& pagina = longo.pages[0].ops[5];
    ASSERT_EQ(titulo.text, layout.nomedorelatorio);
    const qreal largura = QFontMetricsF(titulo.font).horizontalAdvance(titulo.text);
    EXPECT_LE(largura, titulo.rect.width());
    EXPECT_DOUBLE_EQ(titulo.rect.center().x(), layout.page.leftMargin + layout.page.contentWidth() / 2);
    EXPECT_GT(titulo.rect.center().x() - largura / 2,
              mes.rect.left() + QFontMetricsF(mes.font).horizontalAdvance("SETEMBRO/2018"));
    EXPECT_LT(titulo.rect.center().x() + largura / 2,
              pagina.rect.right() - QFontMetricsF(pagina.font).horizontalAdvance(longo.textOf(pagina, 0)));

    const DrawOp& name = d.pages[0].ops[1];
    EXPECT_EQ(name.font.family(), "Liberation Sans"); // the Tahoma of the reports
    EXPECT_EQ(name.font.pixelSize(), 16);
    EXPECT_TRUE(name.alignment & Qt::AlignHCenter);
}

TEST(Tffortes, ANameWiderThanItsBoxIsPrintedWholeBetweenTheMonthAndThePageNumbers) {
    // Names too wide for the title's own box: the first fits the room beside the month text in its own type,
    // the second only in a smaller one; neither is cut, and both stay centred.
    for (const QString& nome : {QString("MENSAGENS DE ERROS E INFORMATIVO CÁLCULO DE FÉRIAS COLETIVAS"),
                                QString("MENSAGENS DE ERROS E INFORMATIVO DO CÁLCULO DE FÉRIAS COLETIVAS EM GRUPO")}) {
        Tffortes layout;
        layout.empresas = {"ACME MATRIZ", "", "11222333000181", 0};
        layout.mesextenso = "DEZEMBRO/2026";
        layout.nomedorelatorio = nome;
        const ReportDocument d = renderReport(layout);
        const DrawOp& mes = d.pages[0].ops[3];
        const DrawOp& titulo = d.pages[0].ops[4];
        const DrawOp& pagina = d.pages[0].ops[5];
        ASSERT_EQ(titulo.text, nome);
        const qreal largura = QFontMetricsF(titulo.font).horizontalAdvance(titulo.text);
        EXPECT_LE(largura, titulo.rect.width()) << nome.toStdString();
        EXPECT_GE(titulo.font.pixelSize(), 8);
        EXPECT_DOUBLE_EQ(titulo.rect.center().x(), layout.page.leftMargin + layout.page.contentWidth() / 2);
        EXPECT_GT(titulo.rect.center().x() - largura / 2,
                  mes.rect.left() + QFontMetricsF(mes.font).horizontalAdvance(mes.text));
        EXPECT_LT(titulo.rect.center().x() + largura / 2,
                  pagina.rect.right() - QFontMetricsF(pagina.font).horizontalAdvance(d.textOf(pagina, 0)));
    }
}

TEST(Tffortes, ReadsTheCurrentEstablishmentBeforePrinting) {
    TempDatabase db;
    Establishment(1, 7)
        .name("OBRA CENTRO")
        .set("empeco", "AV. BRASIL, 500")
        .set("empcgm", "123456789012")
        .kind(1)
        .insert(db);
    Establishment(1, 8).name("SEM NUMERO").set("empeco", "RUA A").set("empcgm", "").kind(1).insert(db);
    Connection zco("fortes-test");
    zco.open(db.settings());
    limparValoresAtuais();

    atual().empresaatual = 7;
    Tffortes layout(&zco);
    ReportDocument d = renderReport(layout);
    EXPECT_TRUE(d.pageText(0).startsWith("AV. BRASIL, 500\nOBRA CENTRO\nCei: 123456789012\n"));
    EXPECT_TRUE(layout.empresas.empnom.isEmpty()) << "closed after printing";

    atual().empresaatual = 8;
    d = renderReport(layout);
    EXPECT_TRUE(d.pageText(0).startsWith("RUA A\nSEM NUMERO\n\n")) << d.pageText(0).toStdString();
    limparValoresAtuais();
}

TEST(Tffortes, AWideTitleAndARegistrationAlwaysPrefixed) {
    Tffortes layout(OpcoesDoCabecalho{OrigemDoCabecalho::Empresas, true, true});
    layout.empresas = {"OBRA", "RUA A", "1234", 0};
    layout.mesextenso = "SETEMBRO/2024";
    layout.nomedorelatorio = "Cadastro de Proventos e Descontos (Incidências Dirf - Rais)";
    const ReportDocument d = renderReport(layout);
    EXPECT_EQ(d.pageText(0).split('\n'), QStringList({"RUA A", "OBRA", "Cnpj: 1234", "SETEMBRO/2024",
                                                      layout.nomedorelatorio, "Página:   1", "/  1"}));
    // The month box narrows to 140 and the page-number box to 100, the title takes the room between them.
    const qreal w = layout.page.contentWidth();
    const qreal x = layout.page.leftMargin;
    EXPECT_EQ(d.pages[0].ops[3].rect.width(), 140);
    EXPECT_EQ(d.pages[0].ops[4].rect.left(), x + 140);
    EXPECT_EQ(d.pages[0].ops[4].rect.width(), w - 290);
    EXPECT_EQ(d.pages[0].ops[5].rect.left(), x + w - 150);
}

TEST(Tffortes, HeaderFromTheRowThatOpensEachPage) {
    auto linhas = std::make_shared<TableSource>(QStringList{"EMPNOM", "EMPECO", "EMPCGM", "EMPTIP", "NOME"});
    linhas->addRow({"ALFA", "RUA A", "12345678000195 ", "0", "PRIMEIRO"});
    linhas->addRow({"ALFA", "RUA A", "12345678000195 ", "0", "SEGUNDO"});
    linhas->addRow({"BETA", "RUA B", "", "1", "TERCEIRO"});
    Tffortes layout(OpcoesDoCabecalho{OrigemDoCabecalho::Linha});
    layout.empresas = {"NAO IMPRESSA", "", "", -1};
    layout.mesextenso = "MARCO/2024";
    layout.setSource(linhas);
    layout.data.addGroup("EMPNOM").newPage = true;
    layout.data.detail.height = 16;
    layout.data.detail.field(QRectF(0, 0, 200, 16), "NOME");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(d.pageText(0).startsWith("RUA A\nALFA\nCnpj: 12345678000195\nMARCO/2024\n"))
        << d.pageText(0).toStdString();
    EXPECT_TRUE(d.pageText(1).startsWith("RUA B\nBETA\n\nMARCO/2024\n")) << d.pageText(1).toStdString();
    EXPECT_TRUE(d.pageText(1).contains("TERCEIRO"));
}

} // namespace
