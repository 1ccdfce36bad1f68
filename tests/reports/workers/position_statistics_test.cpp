// Position and salary-range statistics on a real database: establishment 1 on the two-level plan 5
// ("1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/position_statistics.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class FuncoesTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
};

// "TODOS" sends 9, "SOMENTE ATIVOS" 1 as :opc, "SINTÉTICO" 0 as :aos; both procedures and the ranges run.
TEST_F(FuncoesTest, OpcoesEnviadasEProcedimentos) {
    Tfrelfunc f;
    f.show();
    OpcoesDasFuncoes o = f.opcoes();
    EXPECT_EQ(o.sel, 9);
    EXPECT_EQ(o.opc, 0);
    EXPECT_EQ(o.aos, 1);
    f.barra.widget<QComboBox>("opcao")->setCurrentIndex(1);
    f.barra.widget<QComboBox>("relato")->setCurrentIndex(0);
    o = f.opcoes();
    EXPECT_EQ(o.opc, 1);
    EXPECT_EQ(o.aos, 0);
    o.mac = QDate(2026, 12, 1);
    Dataset d(dm->zco);
    EXPECT_NO_THROW(abrirfuncoes(d, o, 1, "1.001"));
    o.modelo = 1;
    EXPECT_NO_THROW(abrirfuncoes(d, o, 1, "1.001"));
    EXPECT_NO_THROW(abrirfaixassalariais(d, 1, QDate(2026, 12, 1), "1.001", Money::fromInt(1000)));
}

} // namespace
