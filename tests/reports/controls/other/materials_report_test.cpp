#include "reports/controls/other/materials_report.h"

#include "controls/other/materials_forms.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/support/report_pdf.h"
#include "frame/report/report_document.h"

#include <QApplication>

namespace {
Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}
ItemDosMateriais item(const char* nome, const char* total, int situacao, const QDate& devolucao = {}) {
    ItemDosMateriais i;
    i.fmudia = QDate(2024, 8, 12);
    i.matnom = nome;
    i.matnca = "12345";
    i.matqtd = valor("2");
    i.matuni = valor("8.5");
    i.mattot = valor(total);
    i.matsit = situacao;
    i.matdev = devolucao;
    return i;
}

// ANA holds a glove (returned) and boots (with her, 1,234.50 in total); BIA a cap with a total of 0.
class MaterialsReport : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        db.exec("update emp set empnom='EMPRESA MODELO' where empcod=1");
        TrabalhadorDosMateriais ana;
        ana.funnom = "ANA";
        ana.funcpf = "12345678901";
        ana.functp = "1234567";
        ana.funser = "00012";
        ana.funufc = 24;
        ana.funcao = "SOLDADORA";
        ana.itens = {item("LUVA DE RASPA", "0", 1, QDate(2024, 8, 20)), item("BOTINA", "1234.5", 0)};
        TrabalhadorDosMateriais bia;
        bia.funnom = "BIA";
        bia.itens = {item("BONE", "0", 0)};
        trabalhadores = {ana, bia};
    }
    QList<TrabalhadorDosMateriais> trabalhadores;
};
} // namespace

TEST_F(MaterialsReport, Texts) {
    EXPECT_EQ(cpfdotermo("12345678901"), "123.456.789-01");
    EXPECT_EQ(cpfdotermo(""), "");
    EXPECT_EQ(localedata("SAO PAULO  ", "SP", QDate(2018, 3, 5)), "SAO PAULO/SP 05 DE MARCO DE 2018");
    EXPECT_EQ(situacaodomaterial(0), "Normal");
    EXPECT_EQ(situacaodomaterial(1), "Devolvido");
}

// Model 1: each worker on his page, the situation in words and the total in "%19.2n", blank when 0 even
// after a worker with a total.
TEST_F(MaterialsReport, Model1) {
    Tffrtmate layout(trabalhadores);
    const QStringList p = pdfPages(layout);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains("RELAÇÃO DE MATERIAIS - UNIFORMES - EPI'S")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Data Descrição Autor. Mtb (Ca-Mte) Qtde Unitário Total Situação Data Dev."));
    EXPECT_TRUE(p[0].contains("12/08/2024 LUVA DE RASPA 12345 2,00 8,50 0,00 Devolvido 20/08/2024"));
    EXPECT_TRUE(p[0].contains("BOTINA 12345 2,00 8,50 1.234,50 Normal"));
    EXPECT_TRUE(p[0].contains("TOTAL 1.234,50"));
    EXPECT_TRUE(p[1].contains("BIA"));
    EXPECT_FALSE(p[1].contains("TOTAL 0,00"));
}

// Model 2: the signature list of every item, then the items not returned with their total, 0,00 included.
TEST_F(MaterialsReport, Model2) {
    Tffrtmat layout(trabalhadores);
    const QStringList p = pdfPages(layout);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains("Data Descrição Autorização MTB (CA-MTE) Qtde Assinatura")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("12/08/2024 LUVA DE RASPA 12345 2,00"));
    EXPECT_TRUE(p[0].contains("MATERIAIS - UNIFORMES - EPI'S (NÃO DEVOLVIDOS)"));
    const QString naodevolvidos = p[0].mid(p[0].indexOf("(NÃO DEVOLVIDOS)"));
    EXPECT_FALSE(naodevolvidos.contains("LUVA DE RASPA"));
    EXPECT_TRUE(naodevolvidos.contains("12/08/2024 2,00 BOTINA 8,50 1.234,50"));
    EXPECT_TRUE(naodevolvidos.contains("TOTAL (NÃO DEVOLVIDO) 1.234,50"));
    EXPECT_TRUE(p[1].contains("TOTAL (NÃO DEVOLVIDO) 0,00"));
    // The second list's titles stand on their own line, each over its column.
    const ReportDocument d = renderReport(layout);
    auto caixa = [&](const QString& texto) {
        for (const DrawOp& op : d.pages[0].ops)
            if (op.kind == DrawOp::Text && op.text == texto) return op.rect;
        return QRectF();
    };
    const QRectF titulo = caixa(QString::fromUtf8("MATERIAIS - UNIFORMES - EPI'S (NÃO DEVOLVIDOS)"));
    ASSERT_FALSE(titulo.isNull());
    for (const auto& [cabeca, valor] : {std::pair{"Quantidade", "2,00"}, {"Unitário", "8,50"}, {"Total", "1.234,50"}}) {
        const QRectF c = caixa(QString::fromUtf8(cabeca));
        ASSERT_FALSE(c.isNull()) << cabeca;
        EXPECT_GT(c.top(), titulo.top()) << cabeca;
        QRectF v;
        for (const DrawOp& op : d.pages[0].ops)
            if (op.kind == DrawOp::Text && op.text == valor && op.rect.top() > c.top()) v = op.rect;
        EXPECT_EQ(c.right(), v.right()) << cabeca;
    }
}

// Model 3: the term with the worker's CPF and work card, the items and the place and date of the receipt.
TEST_F(MaterialsReport, Model3) {
    Tffrtmat2 layout(trabalhadores, {"EMPRESA MODELO", "11222333000181", "SAO PAULO", "SP"}, QDate(2018, 3, 5));
    const QStringList p = pdfPages(layout);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains("TERMO DE RESPONSABILIDADE DE RECEBIMENTO E USO DE E.P.I.")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("123.456.789-01"));
    EXPECT_TRUE(p[0].contains("1234567-00012/"));
    EXPECT_TRUE(p[0].contains("SOLDADORA"));
    EXPECT_TRUE(p[0].contains("RECEBIMENTO"));
    EXPECT_TRUE(p[0].contains("DEVOLUÇÃO"));
    EXPECT_TRUE(p[0].contains("12/08/2024 BOTINA 12345 2,00"));
    EXPECT_TRUE(p[0].contains("SAO PAULO/SP 05 DE MARCO DE 2018"));
}

// The workers walked as the screen shows them: one without issues is left out; the selected mode takes the
// current worker only.
TEST_F(MaterialsReport, WorkersWalked) {
    atual().planocentro = 7;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
    trabalhador(1, "ANA");
    trabalhador(2, "BIA");
    db.exec("insert into fmu (fmuemp, fmucod, fmuseq, fmunom, matcod, matcad, matnom, matqtd, fmudia) values (1, 2, 0, "
            "'BIA', 5, 2, 'LUVA', 1, '2024-08-01')");
    Tfmatuni f;
    f.show();
    QApplication::processEvents();
    f.abrirlistas();
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    const auto r = montarrelatoriomateriais(f.funcionarios, f.materiais, [&] { f.abrirmateriais(); }, false);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].funnom, "BIA");
    EXPECT_EQ(r[0].itens[0].matsit, 0);
    f.funcionarios.first();
    EXPECT_TRUE(montarrelatoriomateriais(f.funcionarios, f.materiais, [&] { f.abrirmateriais(); }, true).isEmpty());
}
