#include "app/menu_modules.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/module_registry.h"
#include "reports/vacation/vacation_documents_report.h"
#include "reports/vacation/vacation_reprint_form.h"
#include "tests/calc/vacation/vacation_fixture.h"
#include "tests/support/report_layout_checks.h"
#include "tests/support/report_pdf.h"

#include <QFontMetricsF>

// The vacation reprint on enjoyments calculated in June 2025 (salary 3,000.00, period 2024).
namespace {

class VacationReprint : public VacationTest {
protected:
    void TearDown() override {
        textosferias = TextosDasFerias{};
        VacationTest::TearDown();
    }
    void calcular(int cod, const QDate& inicio, int dias, int abono = 0) {
        PedidoDeFerias p = pedido(cod, inicio, dias, abono);
        p.coletivas = false;
        ASSERT_TRUE(calcularferias(p).calculado) << mensagens.texts().join("|").toStdString();
        if (tdm.zco.inTransaction()) tdm.zco.commit();
    }
    // The document's pages as its PDF reads, each on one line.
    QString pdf(const ReportDocument& d) { return pdfPages(d).join(' ').simplified(); }
};

// Only active workers with an enjoyment, condition not 8 and up to 80, kinds 0, 2, 7, 8, category not 17
// and funafp 1 are listed; enjoyments newest first.
TEST_F(VacationReprint, WhoIsListed) {
    const struct {
        int cod;
        const char* ajuste;
    } casos[] = {{1, ""},          {2, "funtfu=1"}, {3, "funcon=81"}, {4, "funcon=8"},
                 {5, "funcat=17"}, {6, "funafp=0"}, {7, "funtfu=7"},  {8, "funtfu=6"}};
    for (const auto& c : casos) {
        monthlyEmployee(db, c.cod, "3000.00", "2020-01-01");
        if (*c.ajuste) db.exec(QString("update fun set %1 where funcod=%2").arg(c.ajuste).arg(c.cod));
        db.exec(
            QString("insert into fergozo (feremp, fercod, feripa, ferper) values (1, %1, '2024-01-01', 1)")
                .arg(c.cod));
    }
    monthlyEmployee(db, 9, "3000.00", "2020-01-01"); // no enjoyment
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper) values (1, 1, '2023-01-01', 1)");
    Tfrelfer form;
    form.abrirlista();
    QList<int> listados;
    for (form.funcionarios.first(); !form.funcionarios.eof(); form.funcionarios.next())
        listados << int(form.funcionarios.field("funcod").asInteger());
    std::sort(listados.begin(), listados.end());
    EXPECT_EQ(listados, (QList<int>{1, 7}));
    form.funcionarios.locate("funcod", {1});
    ASSERT_EQ(form.ferias.recordCount(), 2);
    form.ferias.first();
    EXPECT_EQ(form.ferias.field("feripa").asDate(), QDate(2024, 1, 1));
    // Never calculated: nothing prints, silently.
    ReportDocument d;
    EXPECT_FALSE(form.documentos(d));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

// With 10 sold days: four documents; the request dated 15 days before the period end, the sold days'
// receipt on the notice's date (2 June 2025 - 30 days = Saturday 3 May, so Friday 2 May); the receipt lists
// every vacation item of the month, the absences the calculation counted (2 days in May 2024's payroll)
// as "FALTAS NAO JUSTIFICADAS: " and "R$ " before the lower-cased words.
TEST_F(VacationReprint, DocumentsOfAStoredEnjoymentWithSoldDays) {
    funcionario(1);
    db.exec("update emp set empcid='CAMPINAS' where empcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2024-05-01', 1, 5012, 2, 200)");
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 20, 10);
    EXPECT_EQ(db.scalar("select ferdfa from fer where fercod=1"), "0"); // the period's own counter, unused
    Tfrelfer form;
    form.abrirlista();
    ASSERT_FALSE(form.ferias.isEmpty());
    ImpressaoDasFerias imp;
    Dataset linhas(tdm.zco), itens(tdm.zco), medias(tdm.zco), abono(tdm.zco);
    ASSERT_TRUE(
        prepararreimpressaodeferias(imp, form.funcionarios, form.ferias, linhas, itens, medias, abono));
    EXPECT_EQ(imp.localedatasolicitacao, "CAMPINAS, 16 DE DEZEMBRO DE 2024.");
    EXPECT_EQ(imp.localedataabono, "CAMPINAS, 02 DE MAIO DE 2025.");
    EXPECT_EQ(imp.localedataaviso, "CAMPINAS, 02 DE MAIO DE 2025.");
    EXPECT_EQ(imp.faltas, "FALTAS NAO JUSTIFICADAS:  2,00");
    // Every kind-3 item of the month up to 9005, the sold days' ones included.
    const int todos =
        db.scalar("select count(*) from cal where calcod=1 and calmac='2025-06-01' and calesp=3 "
                  "and calpro<=9005")
            .toInt();
    EXPECT_EQ(itens.recordCount(), todos);
    EXPECT_TRUE(itens.locate("calpro", {13}));
    EXPECT_EQ(linhas.recordCount(), 11); // the notice asks for the work card

    ReportDocument d;
    ASSERT_TRUE(form.documentos(d));
    EXPECT_EQ(d.pageCount(), 4);
    const QString texto = pdf(d);
    EXPECT_TRUE(texto.contains("FALTAS NAO JUSTIFICADAS: 2,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("importancia liquida de R$ "));
    EXPECT_FALSE(texto.contains("r$ "));
    EXPECT_TRUE(texto.contains("CAMPINAS, 16 DE DEZEMBRO DE 2024."));
    EXPECT_TRUE(texto.contains("20 dias de ferias"));
}

// Every text of the four documents fits its place and runs into no other text of its line: the sold
// days' receipt cut its closing sentence, and the receipt's base ran into the absences.
TEST_F(VacationReprint, EveryTextFitsItsPlace) {
    funcionario(1);
    db.exec("update emp set empcid='SAO JOSE DOS CAMPOS', empnom='ACME INDUSTRIA E COMERCIO DE PECAS' "
            "where empcod=1");
    preparar(1);
    calcular(1, QDate(2025, 6, 2), 20, 10);
    db.exec("update fer set ferdfa=12.5 where fercod=1");
    Tfrelfer form;
    form.abrirlista();
    ReportDocument d;
    ASSERT_TRUE(form.documentos(d));
    ASSERT_EQ(d.pageCount(), 4);
    // The establishment's header is the shared one; the documents' own bands are measured.
    EXPECT_EQ(textoslargosdemais(d, {BandKind::PageHeader}).join("\n").toStdString(), "");
    EXPECT_EQ(textoscortados(d).join("\n").toStdString(), "");
    EXPECT_EQ(textossobrepostos(d).join("\n").toStdString(), "");
    // Nor do the places of two texts of a band overlap, whatever their texts' widths.
    for (int p = 0; p < d.pageCount(); ++p) {
        std::vector<const DrawOp*> textos;
        for (const DrawOp& op : d.pages[p].ops)
            if (op.kind == DrawOp::Text && !op.text.trimmed().isEmpty() && op.band != BandKind::PageHeader)
                textos.push_back(&op);
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j) {
                const QRectF a = textos[i]->rect.adjusted(0.5, 0.5, -0.5, -0.5);
                const QRectF b = textos[j]->rect.adjusted(0.5, 0.5, -0.5, -0.5);
                EXPECT_FALSE(textos[i]->bandSerial == textos[j]->bandSerial && a.intersects(b))
                    << "page " << p + 1 << ": \"" << textos[i]->text.toStdString() << "\" over \""
                    << textos[j]->text.toStdString() << "\"";
            }
    }
}

// The days of the receipt drop only whole decimals: 20,05 days are not cut to 20.
TEST_F(VacationReprint, DaysTextKeepsItsDecimals) {
    EXPECT_EQ(textodosdias(*Money::parse(QString("20.05")), Money()), "20,05 dias de ferias");
    EXPECT_EQ(textodosdias(Money::fromInt(20), Money::fromInt(10)),
              "20 dias de ferias e 10 dias de licenca remunerada");
    EXPECT_EQ(textodosdias(*Money::parse(QString("20.50")), Money()), "20,50 dias de ferias");
    EXPECT_EQ(valordorecibo(Money::fromInt(10), true).left(12), "R$ 10,00 (de");
}

// "REIMPRESSÃO DE FÉRIAS" opens the reprint behind the module guard.
TEST_F(VacationReprint, MenuItemOpensTheReprintBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("reimpressaoferias"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace
