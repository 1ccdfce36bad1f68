// The work-card labels: the sheet walk, the texts of the data labels and their sheets, and the label form
// on a real database (competence 12/2026, establishment 1 ACME, plan 5 with PRODUCAO 1.001 and
// ESCRITORIO 1.002).
#include "documents/labels/ctps_labels_form.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

// Labels on each sheet.
QList<int> contagens(const QList<QVector<int>>& folhas) {
    QList<int> c;
    for (const QVector<int>& f : folhas)
        c << int(std::count_if(f.begin(), f.end(), [](int i) { return i >= 0; }));
    return c;
}

} // namespace

TEST(EtiquetasCtps, PercursoDasFolhas) {
    struct Caso {
        const char* nome;
        int selecionados, inicio, porfolha;
        QList<int> fora; // rows not in the list on screen
        QList<int> porfolhaesperado;
    };
    const QList<Caso> casos = {
        {"8296 from position 5, 6 workers", 6, 4, 9, {}, {5, 1}},
        {"8099F, 21 workers", 21, 0, 10, {}, {10, 10, 1}},
        {"blank form, 5 workers", 5, 0, 2, {}, {2, 2, 1}},
        {"8099F, 11 workers", 11, 0, 10, {}, {10, 1}},
        {"8099F from 4, 3 workers", 3, 3, 10, {}, {3}},
        {"one outside takes no place", 4, 0, 2, {1}, {2, 1}},
        {"nobody found", 3, 0, 9, {0, 1, 2}, {}},
        {"a start beyond the sheet is its first place", 2, 9, 9, {}, {2}},
    };
    for (const Caso& c : casos) {
        const auto f = percorrerfolhas(
            c.selecionados, [&](int i) { return !c.fora.contains(i); }, c.inicio, c.porfolha);
        EXPECT_EQ(contagens(f), c.porfolhaesperado) << c.nome;
    }
    // 8296 from 5: positions 5 to 9 hold rows 0 to 4, the second sheet's first position row 5.
    const auto f = percorrerfolhas(
        6, [](int) { return true; }, 4, 9);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0], QVector<int>({-1, -1, -1, -1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(f[1][0], 5);
    // Outside rows keep the order of the others.
    const auto g = percorrerfolhas(
        4, [](int i) { return i != 1; }, 0, 2);
    EXPECT_EQ(g[0], QVector<int>({0, 2}));
    EXPECT_EQ(g[1], QVector<int>({3, -1}));
}

TEST(EtiquetasCtps, Textos) {
    EXPECT_EQ(salariodaetiqueta(Money::parse(u"2500").value(), 0), "  2.500,00 - (MENSAL)");
    EXPECT_EQ(salariodaetiqueta(Money::parse(u"12.3456").value(), 1), "   12,3456 - (P/HORA)");
    EXPECT_EQ(admissaodaetiqueta(QDate(2025, 2, 10)), "10 DE FEVEREIRO DE 2025");
    EXPECT_EQ(admissaodaetiqueta(QDate(2018, 3, 5)), "05 DE MARCO DE 2018");
    EmpresaDaEtiqueta e;
    e.empend = "RUA XV ";
    e.empnum = " 10";
    e.empbai = " CENTRO ";
    e.empcep = "80010100";
    EXPECT_EQ(enderecodaetiqueta(e, ModeloCtps::Etiqueta8099F), "RUA XV, 10 CENTRO");
    EXPECT_EQ(enderecodaetiqueta(e, ModeloCtps::Etiqueta8296), "RUA XV, 10");
    e.empnum = "";
    EXPECT_EQ(enderecodaetiqueta(e, ModeloCtps::FormularioBranco), "RUA XV CENTRO");
    EXPECT_EQ(cepdaetiqueta(e.empcep), "80010-100");
    TrabalhadorDaEtiqueta t;
    t.funcod = "7";
    EXPECT_EQ(numerodaetiqueta(t), "7");
    t.funmat = "000007";
    EXPECT_EQ(numerodaetiqueta(t), "000007");
}

// The salary in words: 2.500,00 is "dois mil e quinhentos reais" (27 characters).
TEST(EtiquetasCtps, ExtensoPorModelo) {
    const Money m = Money::parse(u"2500").value();
    // 8296: the words fit line 1, which ends with ")"; the variable pay alone on line 2.
    EXPECT_EQ(extensodaetiqueta(ModeloCtps::Etiqueta8296, m, true),
              qMakePair(QString("(dois mil e quinhentos reais)"), QString(" + VARIÁVEIS")));
    EXPECT_EQ(extensodaetiqueta(ModeloCtps::Etiqueta8296, m, false),
              qMakePair(QString("(dois mil e quinhentos reais)"), QString()));
    // 8099F: " + Variáveis." right after the parenthesis, before the cut.
    EXPECT_EQ(extensodaetiqueta(ModeloCtps::Etiqueta8099F, m, true),
              qMakePair(QString("(dois mil e quinhentos reais) + Variáveis."), QString()));
    // A long amount: 8099F cuts after the last blank within 60 characters.
    const Money longo = Money::parse(u"987654.32").value();
    const auto l = extensodaetiqueta(ModeloCtps::Etiqueta8099F, longo, false);
    EXPECT_LE(l.first.size(), 60);
    EXPECT_TRUE(l.first.endsWith(' '));
    EXPECT_TRUE(l.second.endsWith(')'));
    EXPECT_EQ(
        l.first + l.second,
        "(novecentos e oitenta e sete mil seiscentos e cinquenta e quatro reais e trinta e dois centavos)");
    // The blank form: 62 characters of words on line 1, the rest (to its last character) on line 2.
    const auto b = extensodaetiqueta(ModeloCtps::FormularioBranco, longo, true);
    EXPECT_EQ(b.first.size(), 63);
    EXPECT_EQ(b.first.mid(1) + b.second, "novecentos e oitenta e sete mil seiscentos e cinquenta e quatro "
                                         "reais e trinta e dois centavos) + VARIÁVEIS");
}

namespace {

TrabalhadorDaEtiqueta pessoa(const QString& nome) {
    TrabalhadorDaEtiqueta t;
    t.funcod = "1";
    t.funnom = nome;
    t.funmat = "000001";
    t.funcao = "SOLDADOR";
    t.funcbo = "724315";
    t.funadm = QDate(2025, 2, 10);
    t.funsal = Money::parse(u"2500").value();
    return t;
}

EmpresaDaEtiqueta acme() {
    return {"ACME INDUSTRIA",  "11.222.333/0001-81", "RUA XV", "10", "CENTRO", "80010100", "CURITIBA", "PR",
            "JOSE RESPONSAVEL"};
}

} // namespace

// The 8296 sheet is a page of 217 × 280 mm without margins; positions follow the margin.
TEST(EtiquetasCtps, Folha8296EMargem) {
    FolhaDeEtiquetas f(9);
    f[4] = pessoa("ANA");
    Tffrtetc2 l(acme(), {f}, 18, false);
    EXPECT_EQ(l.page.width, 820);
    EXPECT_EQ(l.page.height, 1058);
    EXPECT_EQ(l.page.leftMargin, 0);
    EXPECT_EQ(l.posicoes[4], QPointF(281, 338));
    const ReportDocument d = renderReport(l);
    ASSERT_EQ(d.pageCount(), 1);
    const QString p = d.pageText(0);
    for (const char* s :
         {"ANA", "10 DE FEVEREIRO DE 2025", "2.500,00 - (MENSAL)", "724315 SOLDADOR",
          "Matricula:", "CENTRO - CEP 80010-100", "CURITIBA/PR", "(dois mil e quinhentos reais)"})
        EXPECT_TRUE(p.contains(s)) << s << "\n" << p.toStdString();
    EXPECT_EQ(p.count("ACME INDUSTRIA"), 2) << "one label: its header and the name under the line";
    EXPECT_FALSE(p.contains("JOSE RESPONSAVEL"));
    Tffrtetc2 m(acme(), {f}, 30, true);
    EXPECT_EQ(m.posicoes[3].x(), 30);
    EXPECT_EQ(m.posicoes[4].x(), 291);
    EXPECT_EQ(m.posicoes[5].x(), 552);
    EXPECT_TRUE(renderReport(m).pageText(0).contains("JOSE RESPONSAVEL"));
}

// 8099F: margin 60 moves both columns, the bottom row too; "IMPRIMIR" as responsible replaces the
// worker's name at the bottom.
TEST(EtiquetasCtps, Folha8099FResponsavel) {
    FolhaDeEtiquetas f(10);
    f[0] = pessoa("ANA");
    Tffrtetct a(acme(), {f}, 50, false);
    EXPECT_EQ(a.posicoes[8], QPointF(50, 761));
    const QString pa = renderReport(a).pageText(0);
    EXPECT_TRUE(pa.contains("ANA"));
    EXPECT_TRUE(pa.contains("Matr: 000001"));
    EXPECT_FALSE(pa.contains("JOSE RESPONSAVEL"));
    Tffrtetct b(acme(), {f}, 60, true);
    EXPECT_EQ(b.posicoes[8], QPointF(60, 761));
    EXPECT_EQ(b.posicoes[9], QPointF(380, 761));
    const QString pb = renderReport(b).pageText(0);
    EXPECT_TRUE(pb.contains("JOSE RESPONSAVEL"));
    EXPECT_FALSE(pb.contains("ANA"));
}

namespace {

class EtiquetasCtpsTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        for (int i = 1; i <= 6; ++i)
            funcionario(i, "PRODUCAO " + QString::number(i), "1.001");
        funcionario(9, "ESCRITORIO 9", "1.002");
    }
    void funcionario(int cod, const QString& nome, const QString& cta) {
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcao, funcon, funadm, "
                "funmac, funtfu, ativo, funsal, funcbo) values (1, %1, 1, '%2', '00000%1', '%3', 'SOLDADOR', "
                "0, "
                "'2025-02-10', '2025-01-01', 0, 1, 2500, '724315')")
                .arg(cod)
                .arg(nome, cta));
    }
    void abrirlistas(Tfrelctps& f, const QString& centro = "PRODUCAO") {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f.RxDBGrid1, &e);
        ASSERT_TRUE(f.centro.locate("pccnom", {centro}));
    }
    void escolher(Tfrelctps& f, int cod) {
        ASSERT_TRUE(f.funcionarios.locate("funcod", {cod}));
        f.escolhidos.selecionarClick();
    }
    int paginas = 0;
    QString texto;
};

} // namespace

TEST_F(EtiquetasCtpsTest, ModelosEMargem) {
    Tfrelctps f;
    f.show();
    EXPECT_EQ(f.barra.values().integer("margemesquerda"), 50);
    EXPECT_TRUE(f.Label2->text().contains("8099F"));
    f.barra.setValue("modelo", "1");
    EXPECT_EQ(f.barra.values().integer("margemesquerda"), 18);
    EXPECT_TRUE(f.Label2->text().contains("8296"));
    EXPECT_EQ(f.barra.widget<QComboBox>("inicio")->count(), 9) << "the nine-label sheet offers 1 to 9";
    f.barra.setValue("modelo", "2");
    EXPECT_TRUE(f.barra.widget("margemesquerda")->isHidden());
    EXPECT_EQ(f.barra.values().integer("margemesquerda"), 18) << "kept while hidden";
    EXPECT_EQ(f.barra.widget<QComboBox>("inicio")->count(), 10);
    f.barra.setValue("modelo", "4");
    EXPECT_FALSE(f.barra.widget("margemesquerda")->isHidden());
    EXPECT_TRUE(f.Label2->text().isEmpty());
}

// One worker chosen twice is one row; an option entered empties the selection; after a preview both
// grids stand where they stood; a worker of another centre gets no label and takes no place.
TEST_F(EtiquetasCtpsTest, SelecaoEImpressao) {
    Tfrelctps f;
    f.visualizar = [this](ReportLayout& l, QWidget*) {
        auto* e = dynamic_cast<LayoutDeEtiquetasCtps*>(&l);
        ASSERT_NE(e, nullptr);
        paginas = renderReport(l).pageCount();
        texto = renderReport(l).pageText(0);
    };
    f.show();
    f.barra.setValue("nivel", "1");
    f.barra.setValue("modelo", "1");
    f.barra.setValue("inicio", "4"); // position 5
    f.fecharlistas();
    abrirlistas(f, "ESCRITORIO");
    escolher(f, 9);
    abrirlistas(f);
    for (int cod : {1, 2, 2, 3, 4, 5, 6})
        escolher(f, cod);
    ASSERT_EQ(f.escolhidos.selecionados.recordCount(), 7);
    ASSERT_TRUE(f.funcionarios.locate("funcod", {3}));
    f.imprimir->trigger();
    EXPECT_EQ(paginas, 2) << "positions 5 to 9 and the first of sheet 2";
    EXPECT_FALSE(texto.contains("ESCRITORIO 9"));
    EXPECT_TRUE(texto.contains("PRODUCAO 5"));
    EXPECT_FALSE(texto.contains("PRODUCAO 6"));
    EXPECT_EQ(f.centro.field("pccnom").asString(), "PRODUCAO");
    EXPECT_EQ(f.funcionarios.field("funcod").asInteger(), 3);
    f.fecharlistas();
    EXPECT_EQ(f.escolhidos.selecionados.recordCount(), 0);
}

// The salary, position and CBO of the admission: the registry's when admitted after the last snapshot
// month or when the admission month has no snapshot, otherwise the admission month's snapshot.
TEST_F(EtiquetasCtpsTest, ValoresDaAdmissao) {
    db.exec("update fun set funmac='2026-12-01' where funcod in (1, 2)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcbo, funcao, centro) "
            "values (1, 2, '2025-02-01', 1800, 0, '111111', 'APRENDIZ', 'PRODUCAO')");
    Tfrelctps f;
    f.show();
    f.barra.setValue("nivel", "1");
    abrirlistas(f);
    ASSERT_TRUE(f.funcionarios.locate("funcod", {2}));
    EXPECT_EQ(f.funcionarios.field("funsal").asMoney(), Money::fromInt(1800));
    EXPECT_EQ(f.funcionarios.field("funcao").asString(), "APRENDIZ");
    ASSERT_TRUE(f.funcionarios.locate("funcod", {1}));
    EXPECT_EQ(f.funcionarios.field("funsal").asMoney(), Money::fromInt(2500)) << "no snapshot of 02/2025";
    EXPECT_EQ(f.funcionarios.field("funcao").asString(), "SOLDADOR");
    ASSERT_TRUE(f.funcionarios.locate("funcod", {3}));
    EXPECT_EQ(f.funcionarios.field("funcbo").asString(), "724315")
        << "admitted after the last snapshot month";
}
