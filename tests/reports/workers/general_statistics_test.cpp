// The general statistics and their sheets on a real database: establishment 1 on the two-level plan 5
// ("1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "reports/workers/general_statistics.h"
#include "reports/workers/general_statistics_form.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

class EstatisticaTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
    std::unique_ptr<Tfrelestf> formulario() {
        auto f = std::make_unique<Tfrelestf>();
        f->visualizar = [this](ReportLayout& l, QWidget*) {
            const ReportDocument d = renderReport(l);
            textos.clear();
            for (int p = 0; p < d.pageCount(); ++p)
                for (const DrawOp& op : d.pages[size_t(p)].ops)
                    textos << d.textOf(op, p);
        };
        f->arquivotemporario = [this] { return pasta.path() + "/estatistica.xlsx"; };
        f->abrirarquivo = [this](const QString& c) { abertos << c; };
        f->show();
        return f;
    }
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    QString parte(const QString& nome) const {
        return QString::fromUtf8(toolOutput("unzip", {"-p", pasta.path() + "/estatistica.xlsx", nome}));
    }
    const QDate dezembro{2026, 12, 1};
    QStringList textos, abertos;
};

// Model 6 over every establishment is refused with its message, the option put back, and runs for the
// current one; "Limite Férias" is open only with model 4.
TEST_F(EstatisticaTest, ModeloSeisSomenteDaEmpresaELimiteFeriasDoModeloQuatro) {
    auto f = formulario();
    QWidget* limite = f->barra.widget("datarelatorio");
    EXPECT_FALSE(limite->isEnabled());
    f->barra.widget<QComboBox>("modelo")->setCurrentIndex(3);
    EXPECT_TRUE(limite->isEnabled());
    f->barra.widget<QComboBox>("modelo")->setCurrentIndex(5);
    EXPECT_FALSE(limite->isEnabled());
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(1);
    EXPECT_TRUE(f->RxDBGrid1Enter());
    EXPECT_TRUE(mensagens.saw("Estatística Permitida Somente Para a Empresa Selecionada"));
    EXPECT_EQ(f->barra.values().index("opcao"), 0);
    ASSERT_TRUE(f->relatorio.isOpen());
    EXPECT_EQ(f->relatorio.prepared().values.value(0).toInt(), 1);
    // Another model over every establishment passes 0.
    entrar(f->barra.widget("modelo"));
    EXPECT_FALSE(f->relatorio.isOpen());
    f->barra.widget<QComboBox>("modelo")->setCurrentIndex(6);
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(1);
    EXPECT_TRUE(f->RxDBGrid1Enter());
    EXPECT_EQ(f->relatorio.prepared().values.value(0).toInt(), 0);
    EXPECT_TRUE(f->gerarplanilha->isVisible());
    EXPECT_FALSE(f->imprimir->isVisible());
}

// Model 5 for 12/2026: the sheet "DEZEMBRO  2026", A1 "DEZEMBRO/2026" on the month's colour, the titles in
// row 2, the centres from row 3 with their counts in three digits.
TEST_F(EstatisticaTest, ModeloCincoNaFolhaDoMes) {
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, ativo) "
            "values (1, 1, 1, 'ANA', '1', '1.001', 0, '2020-03-02', 0, 1)");
    auto f = formulario();
    f->barra.widget<QComboBox>("modelo")->setCurrentIndex(4);
    ASSERT_TRUE(f->RxDBGrid1Enter());
    ASSERT_EQ(f->relatorio.recordCount(), 1);
    EXPECT_EQ(f->relatorio.field("saldoatual").displayText(), "001");
    f->gerarplanilhaClick();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(parte("xl/workbook.xml").contains("name=\"DEZEMBRO  2026\""));
    const Spreadsheet s = readSpreadsheet(abertos[0]);
    EXPECT_EQ(s.text(0, 0), "DEZEMBRO/2026");
    EXPECT_EQ(s.text(1, 0), "Setor");
    EXPECT_EQ(s.text(1, 9), "Saldo Atual");
    EXPECT_EQ(s.text(2, 0), "PRODUCAO");
    ASSERT_NE(s.cell(2, 1), nullptr);
    EXPECT_TRUE(s.cell(2, 1)->isNumber());
    EXPECT_EQ(s.cell(2, 1)->number, 1); // saldo anterior
    EXPECT_EQ(s.rowCount(), 3);
    const QString estilos = parte("xl/styles.xml");
    EXPECT_TRUE(estilos.contains("formatCode=\"000\"")) << estilos.toStdString();
    EXPECT_TRUE(estilos.contains("FFFFFFB0")); // the month's row and row 3
    EXPECT_TRUE(estilos.contains("FF80FFFF")); // the titles
}

// An empty date and an amount written with points go to the sheet as empty and as text: the export is
// not stopped; a matricula keeps its leading zeros.
TEST_F(EstatisticaTest, ValoresQueNaoSeLeemNaoInterrompemAPlanilha) {
    Dataset d(dm->zco);
    d.setSql("select cast('000123' as varchar(10)) as matricula, '' as ramal, 'ANA' as nome, '' as filial, '' as "
             "setor, '' as ccustos, '' as regiao, '' as supervisor, '' as gerente, '' as analista, cast(null as date) "
             "as admissao, cast('2026-12-10' as date) as demissao, '12/2026' as mesdemissao, '' as iniciativa, "
             "cast('12.345' as varchar(10)) as brutorescisao, cast(null as numeric(18,2)) as fgtsarecolher, "
             "cast(1234.5 as numeric(18,2)) as custototal, cast(0 as numeric(18,2)) as liquidorescisao, "
             "cast(null as date) as pagamentorescisao, '' as tiporescisao, '' as observacao from rdb$database");
    d.open();
    const QString caminho = pasta.path() + "/estatistica.xlsx";
    ASSERT_NO_THROW(gravarplanilhadaestatistica(caminho, 3, d, colunasdaestatisticageral(3), dezembro));
    const Spreadsheet s = readSpreadsheet(caminho);
    EXPECT_EQ(s.text(0, 0), "Matricula");
    EXPECT_EQ(s.text(0, 14), "Bruto Rescisão");
    EXPECT_EQ(s.cell(1, 10), nullptr); // the empty admission
    ASSERT_NE(s.cell(1, 14), nullptr);
    EXPECT_FALSE(s.cell(1, 14)->isNumber());
    EXPECT_EQ(s.text(1, 14), "12.345");
    ASSERT_NE(s.cell(1, 16), nullptr);
    EXPECT_EQ(s.cell(1, 16)->number, 1234.5);
    ASSERT_NE(s.cell(1, 11), nullptr);
    EXPECT_TRUE(s.cell(1, 11)->isNumber()); // a date
    EXPECT_TRUE(parte("xl/styles.xml").contains("formatCode=\"000000\""));
    EXPECT_TRUE(parte("xl/styles.xml").contains("FFFFFFE1")); // row 2, even
}

// Model 1 prints a commission of 0,00 blank and the others as amounts.
TEST_F(EstatisticaTest, ModeloUmComissaoZeroEmBranco) {
    Dataset d(dm->zco);
    d.setSql("select 'PRODUCAO' as descricao, 2 as qtde, cast(0 as numeric(18,4)) as comissao, cast(3500 as "
             "numeric(18,4)) as salario, cast(100 as numeric(18,4)) as qtdpctl, cast(100 as numeric(18,4)) as vlrpctl "
             "from rdb$database union all select 'ESCRITORIO', 1, 150, 2000, 50, 36.3636 from rdb$database");
    d.open();
    Tffrtestf l(d);
    const ReportDocument doc = renderReport(l);
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const DrawOp& op : doc.pages[size_t(p)].ops)
            t << doc.textOf(op, p);
    EXPECT_TRUE(t.contains("3.500,00"));
    EXPECT_TRUE(t.contains("150,00"));
    EXPECT_FALSE(t.contains("0,00"));
    EXPECT_TRUE(t.contains("36,3636"));
    EXPECT_TRUE(t.contains("ESTATÍSTICA DE FUNCIONÁRIOS"));
    EXPECT_EQ(nomedafolha(dezembro), "DEZEMBRO  2026");
}

} // namespace
