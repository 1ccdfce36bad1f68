// Stability, time in company and birthdays on a real database: establishment 1 on the two-level plan 5
// ("1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/stability_reports.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <gtest/gtest.h>

namespace {

class EstabilidadeTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
    void trabalhador(int cod, const QString& nome, const QString& nascimento, int con = 0, const QString& cta = "1.001") {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, functa, funcon, funadm, funnct, ativo) "
                        "values (1, %1, 1, '%2', '%3', %4, '2020-03-02', '%5', 1)")
                    .arg(cod)
                    .arg(nome, cta)
                    .arg(con)
                    .arg(nascimento));
    }
    QStringList textosde(ReportLayout& l) {
        const ReportDocument d = renderReport(l);
        QStringList t;
        for (int p = 0; p < d.pageCount(); ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                t << d.textOf(op, p);
        return t;
    }
};

// December birthdays: by name, or by day (BRUNO on the 3rd before ANA on the 20th); a dismissed worker
// (83) and a November birthday are left out; the print shows "dd/mm".
TEST_F(EstabilidadeTest, AniversariantesDoMes) {
    trabalhador(1, "ANA", "1990-12-20");
    trabalhador(2, "BRUNO", "1985-12-03");
    trabalhador(3, "CARLA", "1980-12-10", 83);
    trabalhador(4, "DAVI", "1980-11-10");
    Dataset d(dm->zco);
    abriraniversariantes(d, 1, 12, "1", 0);
    ASSERT_EQ(d.recordCount(), 2);
    EXPECT_EQ(d.field("funnom").asString(), "ANA");
    abriraniversariantes(d, 1, 12, "1", 1);
    EXPECT_EQ(d.field("funnom").asString(), "BRUNO");

    Dataset centro(dm->zco);
    abrircentrosdonivel(centro, 5, 2);
    const QList<CentroImpresso> c = lercentrosdaimpressao(dm->zco, centro, false, [](Dataset& l, const QString& cta) {
        abriraniversariantes(l, 1, 12, cta, 0);
    });
    Tffrtaniv l(c);
    const QStringList t = textosde(l);
    EXPECT_TRUE(t.contains("20/12"));
    EXPECT_TRUE(t.contains("PRODUCAO"));
    EXPECT_FALSE(t.contains("ESCRITORIO")); // no birthdays there
}

// The stability and time-in-company procedures run with the Part's inputs; a stability row without any
// stability does not print.
TEST_F(EstabilidadeTest, EstabilidadeETempoDeEmpresa) {
    trabalhador(1, "ANA", "1990-12-20");
    Dataset d(dm->zco);
    EXPECT_NO_THROW(abrirestabilidades(d, 1, QDate(2026, 12, 1), "1.001"));
    EXPECT_NO_THROW(abrirtempodeempresa(d, 1, QDate(2026, 12, 1), "1.001", 0));
    auto semnada = std::make_shared<TableSource>(QStringList{"ACIDENTE", "DOENCA", "MATERNIDADE", "MILITAR", "RFERIAS", "CIPA"});
    semnada->addRow({"", "", "", "", "", "NAO"});
    semnada->addRow({"", "", "", "", "", "SIM"});
    semnada->addRow({"", "ATÉ 10/01/2027", "", "", "", ""});
    EXPECT_FALSE(temestabilidade(ReportRow(semnada, 0, nullptr)));
    EXPECT_TRUE(temestabilidade(ReportRow(semnada, 1, nullptr)));
    EXPECT_TRUE(temestabilidade(ReportRow(semnada, 2, nullptr)));
}

} // namespace
