// The work-card update data on a real database: establishment 1 on the two-level plan 5 ("1" GERAL above
// "1.001" PRODUCAO and "1.002" ESCRITORIO).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/work_card_data.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

// The tests insert their workers by SQL and then drive the form as a user would: pick the level,
// enter the grid, print.
class DadosCtpsTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
    // The first arg fills both places of %1, so funcod and funmat hold the same number; the later
    // arg call puts nome and cta in together.
    void trabalhador(int cod, const QString& nome, const QString& cta) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "sindic, ativo) values (1, %1, 1, '%2', '%1', '%3', 0, '2020-03-02', 0, 'SINDICATO X', 1)")
                    .arg(cod)
                    .arg(nome, cta));
    }
    // sendEvent delivers the event before it returns, so the checks after the call already see
    // what the form did on focus. It needs no active window.
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    const QDate dezembro{2026, 12, 1};
};

// Every worker of the centre from a new page; one without vacations, leaves or history prints the
// section titles only; a leave prints its cause as text; only centres with workers are listed.
TEST_F(DadosCtpsTest, CadaFuncionarioNumaPaginaETitulosSemLinhas) {
    trabalhador(1, "ANA", "1.001");
    trabalhador(2, "BRUNO", "1.001");
    // The leave and the history below belong to worker 2 alone, which keeps ANA as the case with
    // no rows under her section titles.
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 2, '2026-05-04', "
            "'2026-06-01', 5, 1)");
    db.exec("insert into fhi (fhiemp, fhicod, fhihis) values (1, 2, 'PROMOVIDO A ENCARREGADO')");
    Tfdadosfr f;
    f.show();
    std::vector<QStringList> paginas;
    // Takes the place of the preview. The texts are kept per page, to show which worker is on
    // which page, and cleared at each print, so the page count is that of the last print.
    f.visualizar = [&](ReportLayout& l, QWidget*) {
        const ReportDocument d = renderReport(l);
        paginas.clear();
        for (int p = 0; p < d.pageCount(); ++p) {
            QStringList t;
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                t << d.textOf(op, p);
            paginas.push_back(t);
        }
    };
    // Index 1 chooses the second level, where PRODUCAO and ESCRITORIO are. Both workers are in
    // 1.001, so one centre remains in the list.
    f.barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f.RxDBGrid1);
    ASSERT_TRUE(f.centro.isOpen());
    EXPECT_EQ(f.centro.recordCount(), 1); // PRODUCAO only
    EXPECT_EQ(f.centro.field("pccnom").asString(), "PRODUCAO");
    ASSERT_EQ(f.funcionarios.recordCount(), 2);

    f.imprimirdados(true);
    ASSERT_EQ(paginas.size(), 2u);
    const QStringList& ana = paginas[0];
    EXPECT_TRUE(ana.contains("ANA"));
    EXPECT_FALSE(ana.contains("BRUNO"));
    EXPECT_TRUE(ana.contains("ALTERAÇÕES SALARIAIS"));
    EXPECT_TRUE(ana.contains("HISTÓRICO FUNCIONAL"));
    EXPECT_TRUE(ana.contains("ALTERAÇÕES DE CARGOS / FUNÇÕES"));
    EXPECT_FALSE(ana.contains("AUXILIO DOENÇA"));
    const QStringList& bruno = paginas[1];
    EXPECT_TRUE(bruno.contains("BRUNO"));
    EXPECT_TRUE(bruno.contains("AUXILIO DOENÇA"));
    EXPECT_TRUE(bruno.contains("04/05/2026"));
    // The list's own contains wants a whole text to match; joined, the history is also found
    // inside a longer text.
    EXPECT_TRUE(bruno.join("|").contains("PROMOVIDO A ENCARREGADO"));

    // F10: the worker under the cursor only.
    ASSERT_TRUE(f.funcionarios.locate("funnom", {"BRUNO"}));
    f.imprimirdados(false);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(paginas[0].contains("BRUNO"));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");
}

// A text that is empty or just blanks gives way to the name known for the code. A given text is
// printed as it is, and a code without a name, such as 123, prints its number.
TEST(DadosCtps, NomeDaContribuicao) {
    EXPECT_EQ(nomedacontribuicao(5007, ""), "CONTRIBUIÇÃO SINDICAL");
    EXPECT_EQ(nomedacontribuicao(5036, " "), "MENSALIDADE SINDICAL");
    EXPECT_EQ(nomedacontribuicao(5008, "ASSISTENCIAL 2026"), "ASSISTENCIAL 2026");
    EXPECT_EQ(nomedacontribuicao(123, ""), "123");
}

} // namespace
