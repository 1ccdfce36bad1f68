// The overtime and absence map: its titles, its shares and its statement on a real database.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/overtime_map.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class MapaTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
    }
    const QDate dezembro{2026, 12, 1};
};

// Pay item 0 keeps the titles "Evento" and "Pctl" and the layout reads "Ev. 0000"; item 12 names both
// columns; a share of 1234,56 prints with its thousands grouped instead of failing.
TEST_F(MapaTest, EventoZeroEPercentualComMilhar) {
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funsem, ativo) "
            "values (1, 1, 1, 'ANA', '1', '1.001', 0, '2020-03-02', 0, 44, 1)");
    Tfrelmhef f;
    f.show();
    int impressoes = 0;
    QStringList textos;
    f.visualizar = [&](ReportLayout& l, QWidget*) {
        ++impressoes;
        const ReportDocument d = renderReport(l);
        for (int p = 0; p < d.pageCount(); ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                textos << d.textOf(op, p);
    };
    // The main menu's commands wait for the grid.
    EXPECT_FALSE(f.imprimir2->isEnabled());
    EXPECT_FALSE(f.selecionarempresa2->isEnabled());
    QFocusEvent entrada(QEvent::FocusIn);
    QApplication::sendEvent(f.RxDBGrid1, &entrada);
    EXPECT_TRUE(f.imprimir2->isEnabled());
    ASSERT_TRUE(f.relatorio.isOpen());
    ASSERT_EQ(f.relatorio.recordCount(), 1);
    EXPECT_EQ(f.relatorio.field("fun_nom").asString(), "ANA");
    const QList<GridColumn> c = f.RxDBGrid1->datasetModel()->columns();
    EXPECT_EQ(c[5].caption, "Evento");
    EXPECT_EQ(c[6].caption, "Pctl");
    f.imprimirClick();
    ASSERT_EQ(impressoes, 1);
    EXPECT_TRUE(textos.contains("Ev. 0000"));
    EXPECT_TRUE(textos.contains("MAPA DE HORAS EXTRAS - FALTAS - OUTRAS VERBAS"));
    EXPECT_TRUE(textos.contains("DEZEMBRO/2026"));

    OpcoesDoMapa o;
    o.codigo = 12;
    const QList<GridColumn> d = colunasdomapa(o);
    EXPECT_EQ(d[5].caption, "Ev. 012");
    EXPECT_EQ(d[6].caption, "Pctl 012");
    EXPECT_EQ(d[7].caption, "Evento");
    EXPECT_EQ(percentualdomapa("1234.5600"), "  1.234,56");
    EXPECT_EQ(percentualdomapa("12.3456"), "     12,35");

    // A month after the competence is refused before the statement runs.
    f.relatorio.close();
    f.barra.setValue("mesinicial", "01/01/2027");
    EXPECT_FALSE(f.RxDBGrid1Enter());
    EXPECT_TRUE(mensagens.saw("Informe Competência Igual ou Anterior ao Mês e Ano em Cálculo"));
    EXPECT_FALSE(f.relatorio.isOpen());
}

} // namespace
