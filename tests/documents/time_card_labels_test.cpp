// The time-card labels: their lines, the rows of each centre and the geometry, and the form on a real
// database (competence 12/2026, establishment 1 ACME, plan 5 with PRODUCAO 1.001 and ESCRITORIO 1.002).
#include "documents/labels/time_card_labels.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

ReportRow linha(const QStringList& valores) {
    auto s = std::make_shared<TableSource>(
        QStringList{"FUNMAT", "FUNCOD", "FUNNOM", "FUNCAO", "FUNREL", "FUNCRT", "TURNO", "CENTRO"});
    s->addRow(valores);
    return ReportRow(s, 0, nullptr);
}

CentroImpresso centro(int trabalhadores) {
    CentroImpresso c;
    c.funcionarios = std::make_shared<TableSource>(QStringList{"FUNNOM"});
    for (int i = 0; i < trabalhadores; ++i)
        c.funcionarios->addRow({"T" + QString::number(i)});
    return c;
}

} // namespace

TEST(EtiquetasPonto, Linhas) {
    LinhasDaEtiqueta o;
    o.meseano = meseanodasetiquetas(true, "", QDate(2026, 12, 1));
    EXPECT_EQ(o.meseano, "DEZEMBRO/2026");
    EXPECT_EQ(meseanodasetiquetas(true, "NATAL/2026", QDate(2026, 12, 1)), "NATAL/2026");
    EXPECT_EQ(meseanodasetiquetas(false, "NATAL/2026", QDate(2026, 12, 1)), "");
    const ReportRow ana =
        linha({"", "7", "ANA", "OPERADORA DE MAQUINAS PESADAS", "3", "12", "08:00 - 12:00", "PRODUCAO"});
    EXPECT_EQ(linhasdaetiqueta(ana, "ACME", 0, "11.222.333/0001-81", o),
              QStringList({"7 ANA", "OPERADORA DE MAQUINA REL/CRT: 3/12", "08:00 - 12:00 HS", "ACME",
                           "PRODUCAO", "CNPJ: 11.222.333/0001-81  DEZEMBRO/2026"}));
    o.imprimircentro = false;
    o.cnpj = false;
    EXPECT_EQ(linhasdaetiqueta(ana, "ACME", 1, "X", o).last(), "DEZEMBRO/2026");
    // Every box cleared: one empty first line and nothing else.
    LinhasDaEtiqueta nada{false, false, false, false, false, false, false, false, false, true, ""};
    EXPECT_EQ(linhasdaetiqueta(ana, "ACME", 0, "X", nada), QStringList({""}));
}

TEST(EtiquetasPonto, QuatroPorLinhaECadaCentroNovaLinha) {
    const auto linhas =
        linhasdasetiquetas({centro(9), centro(2)}, 4, [](const ReportRow& r) { return r.value("FUNNOM"); });
    QList<int> tamanhos;
    for (const QStringList& l : linhas)
        tamanhos << int(l.size());
    EXPECT_EQ(tamanhos, QList<int>({4, 4, 1, 2}));
    EXPECT_EQ(linhas[3][0], "T0");
}

TEST(EtiquetasPonto, GeometriaRecusadaEMedidas) {
    GeometriaDaEtiqueta g;
    EXPECT_FALSE(recusadageometria(g).isEmpty()) << "width and height 0";
    g.largura = Money::parse(u"89").value();
    EXPECT_FALSE(recusadageometria(g).isEmpty()) << "height 0";
    g.altura = Money::parse(u"36.5").value();
    EXPECT_TRUE(recusadageometria(g).isEmpty());
    g.quantidade = 3;
    g.impressora = 1;
    Tffrtetq1 l(g, {{"A", "B", "C"}, {"D"}});
    EXPECT_EQ(l.larguradacaixa, 338);     // Round(89 × 3,8)
    EXPECT_EQ(l.alturadacaixa, 120);      // Round(36,5 × 3,3) = 120,45
    EXPECT_EQ(l.data.detail.height, 139); // Round(36,5 × 3,8) = 138,7
    const ReportDocument d = renderReport(l);
    EXPECT_EQ(d.pageText(0).split('\n', Qt::SkipEmptyParts).size(), 4);
    // A dot-matrix form: every row a page as high as the label.
    g.impressora = 0;
    Tffrtetq1 m(g, {{"A"}, {"B"}});
    EXPECT_EQ(renderReport(m).pageCount(), 2);
}

namespace {

class EtiquetasPontoTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        Establishment(1, 2).name("BETA").costCentres(5).insert(db);
        centrosdoplano();
        for (int i = 1; i <= 9; ++i)
            funcionario(i, "1.001");
        funcionario(10, "1.002");
    }
    void funcionario(int cod, const QString& cta) {
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcao, funcon, funadm, "
                "funtfu, ativo) values (1, %1, 1, 'T%2', '', '%3', 'AUX', 0, '2020-01-01', 0, 1)")
                .arg(cod)
                .arg(cod, 2, 10, QChar('0'))
                .arg(cta));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funcon) values (1, %1, '2026-12-01', 0)")
                    .arg(cod));
    }
    void abrirlistas(Tfreletiq& f) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f.RxDBGrid1, &e);
    }
    QList<QStringList> linhas;
    bool impresso = false;
};

} // namespace

// Each print saves the geometry first; four a row and 9 workers give rows of 4, 4, 1, and the next centre
// a new row; the month of an empty period is the report month.
TEST_F(EtiquetasPontoTest, ImprimirTodosGravaAGeometria) {
    Tfreletiq f;
    f.visualizar = [this](ReportLayout& l, QWidget*) {
        impresso = true;
        linhas = dynamic_cast<Tffrtetq1&>(l).linhas;
    };
    f.show();
    f.barra.setValue("nivel", "1");
    f.barra.setValue("impressora", "1");
    f.quantidade->setValue(4);
    f.largura->setText("89,000");
    f.altura->setText("36,5");
    f.margemesquerda->setValue(5);
    abrirlistas(f);
    EXPECT_EQ(f.barra.values().text("periodo"), "DEZEMBRO/2026");
    f.barra.setValue("periodo", "");
    ASSERT_EQ(f.centro.recordCount(), 2);
    f.imprimir->trigger();
    ASSERT_TRUE(impresso);
    QList<int> tamanhos;
    for (const QStringList& l : linhas)
        tamanhos << int(l.size());
    EXPECT_EQ(tamanhos, QList<int>({1, 4, 4, 1})) << "ESCRITORIO first by name, then PRODUCAO";
    EXPECT_TRUE(linhas[1][0].startsWith("1 T01\n"));
    EXPECT_TRUE(linhas[1][0].endsWith("DEZEMBRO/2026")) << linhas[1][0].toStdString();
    const auto g = lergeometria(tdm.zco, 1);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->quantidade, 4);
    EXPECT_EQ(g->largura, Money::parse(u"89").value());
    EXPECT_EQ(g->altura, Money::parse(u"36.5").value());
    EXPECT_EQ(g->esquerda, Money::fromInt(5));
    EXPECT_EQ(g->impressora, 1);
    EXPECT_EQ(g->centro, 1);
    // A second print updates the same row.
    f.quantidade->setValue(2);
    f.imprimir->trigger();
    EXPECT_EQ(lergeometria(tdm.zco, 1)->quantidade, 2);
    Dataset n(tdm.zco);
    n.setSql("select count(*) as n from etq");
    n.open();
    EXPECT_EQ(n.field("n").asInteger(), 1);
}

// A width of 0 is refused with a message, nothing saved and nothing printed.
TEST_F(EtiquetasPontoTest, LarguraZeroRecusada) {
    Tfreletiq f;
    f.visualizar = [this](ReportLayout&, QWidget*) { impresso = true; };
    f.show();
    f.barra.setValue("nivel", "1");
    f.altura->setText("30");
    abrirlistas(f);
    f.imprimir->trigger();
    EXPECT_FALSE(impresso);
    EXPECT_EQ(mensagens.texts("information").size(), 1);
    EXPECT_FALSE(lergeometria(tdm.zco, 1).has_value());
}

// The saved geometry comes back on opening; an establishment without a row keeps the one shown.
TEST_F(EtiquetasPontoTest, GeometriaPorEstabelecimento) {
    GeometriaDaEtiqueta g;
    g.quantidade = 3;
    g.largura = Money::parse(u"70.5").value();
    g.altura = Money::parse(u"30").value();
    g.qtdcolunas = 1;
    gravargeometria(tdm.zco, 1, g);
    Tfreletiq f;
    f.show();
    EXPECT_EQ(f.quantidade->value(), 3);
    EXPECT_EQ(f.largura->text(), "70,500");
    EXPECT_EQ(f.modeloimpressora->currentIndex(), 1);
    atual().empresaatual = 2;
    f.empresamudada();
    EXPECT_EQ(f.quantidade->value(), 3);
    EXPECT_EQ(f.largura->text(), "70,500");
}

// Ctrl+D lists the workers whose termination is in progress (condition 83 in the month's snapshot), and
// says so; a second time leaves them out again. A worker without the month's snapshot is never listed.
TEST_F(EtiquetasPontoTest, DemitidosComCtrlD) {
    db.exec("update dme set funcon=83 where dmecod=1");
    db.exec("delete from dme where dmecod=2");
    Tfreletiq f;
    f.show();
    f.barra.setValue("nivel", "1");
    abrirlistas(f);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(f.funcionarios.recordCount(), 7);
    f.alternardemitidos();
    EXPECT_TRUE(mensagens.saw("Imprimir Etiqueta de Funcionários Demitidos."));
    EXPECT_FALSE(f.centro.isOpen()) << "the lists closed for the new setting";
    abrirlistas(f);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(f.funcionarios.recordCount(), 8);
    f.alternardemitidos();
    EXPECT_TRUE(mensagens.saw("Não Imprimir Etiqueta de Funcionários Demitidos."));
    abrirlistas(f);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(f.funcionarios.recordCount(), 7);
}
