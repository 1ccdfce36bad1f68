// The exams due on a real database: establishment 1 on the two-level plan 5 ("1" GERAL above "1.001"
// PRODUCAO and "1.002" ESCRITORIO); ANA in PRODUCAO (pcccod 2), BRUNO in ESCRITORIO (3).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/exams_due.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Each test starts from the same three exam rows and drives the form through its toolbar fields.
// The preview is replaced by a capture, so a test reads what was printed in textos and what was
// refused in mensagens.
class ExamesTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        // functa and funpcc name the same centre in two ways, by account and by code. They must
        // agree with the rows centrosdoplano inserts, or the filter by centre 2 would not find
        // ANA.
        db.exec("insert into fun (funemp, funcod, empreg, funnom, functa, funpcc, funadm, ativo) values "
                "(1, 1, 1, 'ANA', '1.001', 2, '2020-01-02', 1)");
        db.exec("insert into fun (funemp, funcod, empreg, funnom, functa, funpcc, funadm, ativo) values "
                "(1, 2, 1, 'BRUNO', '1.002', 3, '2020-01-02', 1)");
        // The days go in as 10, 5 and 20, and the earliest belongs to the second worker, so
        // neither insertion order nor worker order can pass for date order. Only the last row has
        // situacao 1.
        exame(1, 1, "2026-12-10", "AUDIOMETRIA", 1, 0);
        exame(2, 1, "2026-12-05", "HEMOGRAMA", 0, 0);
        exame(1, 2, "2026-12-20", "ACUIDADE VISUAL", 1, 1);
    }
    // cod counts within the worker: ANA has exams 1 and 2, BRUNO has his own 1. QString::arg fills
    // the lowest marker left, so the calls must keep the order of %1 to %6.
    void exame(int fun, int cod, const QString& dia, const QString& nome, int tipo, int situacao) {
        db.exec(QString("insert into rmb (rmbemp, rmbfun, rmbcod, rmbdia, rmbdsc, rmbtip, situacao) values "
                        "(1, %1, %2, '%3', '%4', %5, %6)")
                    .arg(fun)
                    .arg(cod)
                    .arg(dia, nome)
                    .arg(tipo)
                    .arg(situacao));
    }
    // The handler captures the fixture, so the form must not outlive the test.
    std::unique_ptr<Tfrelvcte> formulario() {
        auto f = std::make_unique<Tfrelvcte>();
        f->visualizar = [this](ReportLayout& l, QWidget*) {
            const ReportDocument d = renderReport(l);
            // Cleared on each print, so a second print in the same test is judged alone.
            textos.clear();
            for (int p = 0; p < d.pageCount(); ++p)
                for (const DrawOp& op : d.pages[size_t(p)].ops)
                    textos << d.textOf(op, p);
        };
        f->show();
        return f;
    }
    // setText does not move the focus, so nothing tied to leaving a field runs here; a test that
    // needs it calls the exit method itself.
    static void digitar(Tfrelvcte& f, const QString& chave, const QString& texto) {
        f.barra.widget<QLineEdit>(chave)->setText(texto);
    }
    QStringList textos;
};

// The check gives a refusal or nothing, and the arrow is only valid on a refusal. An end equal to
// the start passes; one day earlier, 02/12 to 01/12, does not.
TEST_F(ExamesTest, PeriodoRecusado) {
    EXPECT_EQ(conferirperiododosexames(std::nullopt, QDate(2026, 12, 31))->message, "Informe o Inicio do Período");
    EXPECT_EQ(conferirperiododosexames(QDate(2026, 12, 1), std::nullopt)->message, "Informe o Final do Período");
    EXPECT_EQ(conferirperiododosexames(QDate(2026, 12, 2), QDate(2026, 12, 1))->message, "Informe o Período Corretamente");
    // One day is a period.
    EXPECT_FALSE(conferirperiododosexames(QDate(2026, 12, 1), QDate(2026, 12, 1)));

    auto f = formulario();
    digitar(*f, "inicio", "01/12/2026");
    f->imprimirClick();
    EXPECT_TRUE(mensagens.saw("Informe o Final do Período"));
    // Still empty means the preview was never reached, since any print with text would have filled
    // it.
    EXPECT_TRUE(textos.isEmpty());
}

TEST_F(ExamesTest, CentroDeUltimoNivel) {
    // Centre 1 is GERAL, on the first of two levels, so it exists but cannot be chosen; 9 does not
    // exist at all. An accepted centre brings its name in nome, a refused one its message in
    // recusa.
    EXPECT_EQ(conferircentrodosexames(dm->zco, 5, 1, 2).recusa, "Informe Centro de Último Nivel");
    EXPECT_EQ(conferircentrodosexames(dm->zco, 5, 9, 2).recusa, "Centro de Custos Informado Não Localizado");
    EXPECT_EQ(conferircentrodosexames(dm->zco, 5, 2, 2).nome, "PRODUCAO");

    auto f = formulario();
    digitar(*f, "inicio", "01/12/2026");
    digitar(*f, "final", "31/12/2026");
    // The period is valid here, so only the centre can stop the print.
    digitar(*f, "centro", "1");
    f->imprimirClick();
    EXPECT_TRUE(mensagens.saw("Informe Centro de Último Nivel"));
    EXPECT_TRUE(textos.isEmpty());
}

// "Todos no Período" lists scheduled and done by date; a centre leaves the others' workers out and heads
// the page; "A Realizar" only the scheduled ones.
TEST_F(ExamesTest, ListaPorDataCentroESituacao) {
    auto f = formulario();
    digitar(*f, "inicio", "01/12/2026");
    digitar(*f, "final", "31/12/2026");
    f->barra.setValue("selecao", "2");
    f->imprimirClick();
    // indexOf gives -1 for a missing text. The assertion on the first index and the two
    // comparisons after it therefore also prove that the other exams were printed.
    const int bruno = textos.indexOf("HEMOGRAMA"), ana = textos.indexOf("AUDIOMETRIA"), feito = textos.indexOf("ACUIDADE VISUAL");
    ASSERT_GE(bruno, 0);
    EXPECT_LT(bruno, ana);
    EXPECT_LT(ana, feito);
    EXPECT_TRUE(textos.contains("VENCIMENTO DE EXAMES ENTRE 01/12/2026 E 31/12/2026"));
    EXPECT_TRUE(textos.contains("PERIODICO"));

    // The form keeps its period from the first print. HEMOGRAMA now drops out by its centre,
    // ACUIDADE VISUAL by its situacao, although it is ANA's too.
    digitar(*f, "centro", "2");
    f->barra.setValue("selecao", "0");
    f->imprimirClick();
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("AUDIOMETRIA"));
    EXPECT_FALSE(textos.contains("HEMOGRAMA"));
    EXPECT_FALSE(textos.contains("ACUIDADE VISUAL"));
}

// The clinic and the exam typed are found by code with their names beside them, an unknown one refused
// with its message and no print.
TEST_F(ExamesTest, ClinicaEExameConferidos) {
    db.exec("insert into clinicas (codigo, nome) values (4, 'CLINICA CENTRAL')");
    db.exec("insert into exames (sequencia, descricao) values (7, 'AUDIOMETRIA TONAL')");
    EXPECT_EQ(conferirclinicadosexames(dm->zco, 4).nome, "CLINICA CENTRAL");
    EXPECT_EQ(conferirclinicadosexames(dm->zco, 5).recusa, "Clinica Inexistente");
    EXPECT_EQ(conferirexamedosexames(dm->zco, 7).nome, "AUDIOMETRIA TONAL");
    EXPECT_EQ(conferirexamedosexames(dm->zco, 8).recusa, "Exame Inexistente");

    auto f = formulario();
    digitar(*f, "inicio", "01/12/2026");
    digitar(*f, "final", "31/12/2026");
    digitar(*f, "clinica", "4");
    EXPECT_TRUE(f->clinicaExit());
    EXPECT_EQ(f->nomeclinica->text(), "CLINICA CENTRAL");
    // No exit method is called for the exam, so the refusal has to come from imprimirClick itself.
    digitar(*f, "exame", "8");
    f->imprimirClick();
    EXPECT_TRUE(mensagens.saw("Exame Inexistente"));
    EXPECT_TRUE(textos.isEmpty());
    EXPECT_TRUE(f->nomeexame->text().isEmpty());
}

} // namespace
