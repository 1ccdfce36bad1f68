// The selected-fields worker report on a real database: establishment 1 on the two-level plan 5 ("1"
// GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/selected_fields.h"
#include "reports/workers/selected_fields_form.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

class CamposTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
    void trabalhador(int cod, const QString& nome, const QString& salario, const QString& cta = "1.001") {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funcpf, "
                        "funtfu, funsal, ativo) values (1, %1, 1, '%2', '%1', '%3', 0, '2020-03-02', '12345678909', 0, "
                        "%4, 1)")
                    .arg(cod)
                    .arg(nome, cta, salario));
    }
    std::unique_ptr<Tfrelfcs> formulario() {
        auto f = std::make_unique<Tfrelfcs>();
        f->visualizar = [this](ReportLayout& l, QWidget*) {
            ++impressoes;
            const ReportDocument d = renderReport(l);
            textos.clear();
            for (int p = 0; p < d.pageCount(); ++p)
                for (const DrawOp& op : d.pages[size_t(p)].ops)
                    textos << d.textOf(op, p);
        };
        f->show();
        return f;
    }
    static void entrar(QWidget* w) {
        w->setFocus();
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    // The data item of that title put in (or taken out of) the worker grid.
    static void marcar(Tfrelfcs& f, const QString& titulo) {
        ASSERT_TRUE(f.campos.locate("titulo", {titulo})) << titulo.toStdString();
        f.RxDBGrid2DblClick();
    }
    static QStringList titulos(const Tfrelfcs& f) {
        QStringList t;
        for (const GridColumn& c : f.colunasescolhidas())
            t << c.caption;
        return t;
    }

    const QDate dezembro{2026, 12, 1};
    int impressoes = 0;
    QStringList textos;
};

// The 89 items in their order; a double-click puts one in the grid and a second takes it out, as does a
// double-click on its title.
TEST_F(CamposTest, OitentaENoveItensEODuploCliqueAlterna) {
    const auto& todos = camposselecionaveis();
    ASSERT_EQ(todos.size(), 89);
    EXPECT_EQ(todos[0].titulo, "Nome do Funcionário");
    EXPECT_EQ(todos[7].campo, "funsal");
    EXPECT_EQ(todos[7].titulo, "Salário");
    EXPECT_EQ(todos[60].titulo, "Rais (Vínculo Empregatício)");
    EXPECT_EQ(todos[88].campo, "funcod");
    EXPECT_EQ(todos[88].titulo, "Interno");

    trabalhador(1, "ANA", "3000");
    auto f = formulario();
    // "     OPÇÕES DISPONÍVEIS     " waits for a grid.
    ASSERT_EQ(f->opcoesdisponiveis.size(), 5);
    EXPECT_EQ(f->opcoesdisponiveis[1]->objectName(), "imprimir2");
    EXPECT_EQ(f->opcoesdisponiveis[1]->text(), "IMPRIMIR TODOS OS CENTROS");
    for (QAction* a : f->opcoesdisponiveis)
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    ASSERT_TRUE(f->campos.isOpen());
    ASSERT_EQ(f->campos.recordCount(), 89);
    for (int i = 0; i < 89; ++i)
        EXPECT_EQ(f->campos.value(i, f->campos.columnIndex("titulo")).toString(), todos[i].titulo) << i;
    // Every item is a column of the procedure.
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->funcionarios.isOpen());
    for (const CampoSelecionavel& c : todos)
        EXPECT_TRUE(f->funcionarios.hasField(c.campo)) << c.campo.toStdString();
    EXPECT_TRUE(f->opcoesdisponiveis[0]->isEnabled());

    marcar(*f, "Nome do Funcionário");
    marcar(*f, "Salário");
    EXPECT_EQ(titulos(*f), (QStringList{"Nome do Funcionário", "Salário"}));
    marcar(*f, "Salário");
    EXPECT_EQ(titulos(*f), (QStringList{"Nome do Funcionário"}));
    marcar(*f, "Salário");
    f->removercoluna(1); // the title of the name
    EXPECT_EQ(titulos(*f), (QStringList{"Salário"}));
}

// 3.000,00 and 2.500,00 with the second worker left out: the print totals 3.000,00 and leaves him out;
// after it he is back in the grid and no longer left out. "TODOS" sends 9.
TEST_F(CamposTest, TotalDeSalariosSemOExcluidoQueVoltaDepois) {
    trabalhador(1, "ANA", "3000");
    trabalhador(2, "BRUNO", "2500");
    auto f = formulario();
    EXPECT_EQ(f->opcoes().selecao, 9);
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f->funcionarios.recordCount(), 2);
    EXPECT_EQ(f->funcionarios.prepared().values.value(8).toInt(), 9);
    EXPECT_EQ(f->funcionarios.field("funsal").displayText(), "3.000,00");
    marcar(*f, "Nome do Funcionário");
    marcar(*f, "Salário");

    entrar(f->RxDBGrid2);
    ASSERT_TRUE(f->funcionarios.locate("funnom", {"BRUNO"}));
    f->excluirfuncionarioClick();
    EXPECT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_TRUE(f->excluidos.contains(2));

    f->imprimirClick(true);
    ASSERT_EQ(impressoes, 1);
    EXPECT_TRUE(textos.contains("Total Salários:   3.000,00")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("ANA"));
    EXPECT_FALSE(textos.contains("BRUNO"));
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("RELATORIO DE FUNCIONARIOS (CAMPOS SELECIONADOS)"));
    EXPECT_TRUE(textos.contains("DEZEMBRO/2026"));
    EXPECT_EQ(f->funcionarios.recordCount(), 2);
    EXPECT_TRUE(f->excluidos.isEmpty());
}

// "IMPRIMIR TODOS OS CENTROS" walks every centre of the level, each under its name.
TEST_F(CamposTest, ImprimirTodosOsCentrosPercorreCadaCentro) {
    trabalhador(1, "ANA", "3000", "1.001");
    trabalhador(2, "BRUNO", "2500", "1.002");
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    marcar(*f, "Nome do Funcionário");
    marcar(*f, "Salário");
    f->imprimirClick(false);
    EXPECT_TRUE(textos.contains("ANA"));
    EXPECT_TRUE(textos.contains("BRUNO"));
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("ESCRITORIO"));
    EXPECT_TRUE(textos.contains("Total Salários:   5.500,00"));
}

// The CSV: titles joined by ";", each value in quotes followed by ";", in windows-1252 ("JOÃO" is
// 4A 4F C3 4F), the grid's order kept.
TEST_F(CamposTest, CsvNaOrdemDaGradeEmWindows1252) {
    trabalhador(1, "JOÃO", "3000");
    trabalhador(2, "ANA \"X\"", "2500");
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    marcar(*f, "Nome do Funcionário");
    marcar(*f, "Salário");
    f->funcionarios.sortBy(f->funcionarios.columnIndex("funsal"), Qt::DescendingOrder);
    const QString caminho = pasta.path() + "/campos.csv";
    f->escolherarquivo = [&](const QString&, const QString& ext) {
        EXPECT_EQ(ext, "csv");
        return caminho;
    };
    f->exportarcsv();
    EXPECT_TRUE(mensagens.saw("Dados Exportados Para Texto OK!!!"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray esperado = QByteArray("Nome do Funcion\xE1rio;Sal\xE1rio\r\n") + "\"JO\xC3O\";\"3000\";\r\n" +
                                "\"ANA \"\"X\"\"\";\"2500\";\r\n";
    const QByteArray lido = arquivo.readAll();
    EXPECT_EQ(lido, esperado) << lido.toHex(' ').toStdString();
}

TEST(CamposSelecionados, TotalEmDezCasas) {
    EXPECT_EQ(totaldesalarios(*Money::parse(u"3000")), "Total Salários:   3.000,00");
    EXPECT_EQ(totaldesalarios(*Money::parse(u"1234567.5")), "Total Salários: 1.234.567,50");
}

} // namespace
