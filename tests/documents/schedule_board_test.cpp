// The schedule board on a real database: competence 12/2026, establishment 1 ACME of CURITIBA/PR on plan
// 5. In PRODUCAO (1.001): ANA (employee, registration 000000, code 10) on the rotation schedule 2 (turtip
// 1), BRUNO (teacher, 000020) on shift 1, 08:00 12:00 13:00 17:00, CARLA (public servant, 000030) on a
// shift without a row for the competence, DIANA (domestic worker, kind 2) and EDU (employee, condition 90,
// out of the board).
#include "documents/timesheets/schedule_board.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

TEST(QuadroDeHorario, MatriculaOuCodigo) {
    EXPECT_EQ(matriculadoquadro("000000", "10"), "10");
    EXPECT_EQ(matriculadoquadro("", "10"), "10");
    EXPECT_EQ(matriculadoquadro("000020", "20"), "000020");
    EXPECT_EQ(matriculadoquadro("100", "20"), "100");
}

namespace {

class QuadroDeHorarioTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").city("CURITIBA", "18").costCentres(5).insert(db);
        db.exec("update emp set empnuf='PR' where empcod=1");
        centrosdoplano();
        trabalhador(10, "ANA", "000000", 0, 2, 0);
        trabalhador(20, "BRUNO", "000020", 7, 1, 0);
        trabalhador(30, "CARLA", "000030", 8, 9, 0);
        trabalhador(40, "DIANA", "000040", 2, 1, 0);
        trabalhador(50, "EDU", "000050", 0, 1, 90);
        db.exec("insert into tur (empreg, turcod, turmac, turnom, turman, turalm, turtde, tursda) "
                "values (1, 1, '2026-12-01', 'COMERCIAL', '08:00', '12:00', '13:00', '17:00')");
        db.exec("insert into tur (empreg, turcod, turmac, turnom, turtip) values (1, 2, '2026-12-01', "
                "'ESCALA', 1)");
    }
    void trabalhador(int cod, const QString& nome, const QString& mat, int tipo, int turno, int condicao) {
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcao, functp, funser, "
                "funcon, funadm, funtfu, funtur, ativo) values (1, %1, 1, '%2', '%3', '1.001', 'AUXILIAR', "
                "'12345', '002', %4, '2020-03-02', %5, %6, 1)")
                .arg(cod)
                .arg(nome, mat)
                .arg(condicao)
                .arg(tipo)
                .arg(turno));
    }
    QStringList paginas;
};

} // namespace

// "TODOS" lists the employees, teachers and public servants only; ANA's registration of zeros prints her
// code, her rotation schedule "C/Escala" and "Variável", BRUNO's shift its four times and "Domingo",
// CARLA without a shift row neither; the remarks and the place and date close the centre.
TEST_F(QuadroDeHorarioTest, QuadroDoCentro) {
    Tfquadro f;
    f.visualizar = [this](ReportLayout& l, QWidget*) { paginas = pdfPages(l); };
    f.show();
    EXPECT_EQ(f.barra.values().date("dataimpressao"), QDate(2026, 12, 1)) << "the competence";
    f.barra.setValue("dataimpressao", "20/12/2026");
    f.barra.setValue("Campos1", "INTERVALO DE 1 HORA");
    f.barra.setValue("selecao", "9");
    f.barra.setValue("nivel", "1");
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(f.RxDBGrid1, &e);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f.funcionarios.recordCount(), 3);
    f.imprimirselecionado->trigger();
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    for (const char* t : {"QUADRO DE HORÁRIO", "PRODUCAO", "Matr.", "Nome do Empregado", "Carteira Prof.",
                          "Série", "Horário de Trabalho", "Descanso", "Semanal", "Visto do", "Fiscal",
                          "10 ANA AUXILIAR 12345 002 C/Escala Variável",
                          "000020 BRUNO AUXILIAR 12345 002 08:00 12:00 13:00 17:00 Domingo",
                          "000030 CARLA AUXILIAR 12345 002", "INTERVALO DE 1 HORA",
                          "Assinatura do Empregador ou Seu Representante Legal", "CURITIBA/PR 20/12/2026"})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("CARLA AUXILIAR 12345 002 Domingo"));
    EXPECT_FALSE(p.contains("DIANA"));
    EXPECT_FALSE(p.contains("EDU"));

    // Another kind: DIANA alone.
    f.barra.setValue("selecao", "2");
    f.fecharlistas();
    QApplication::sendEvent(f.RxDBGrid1, &e);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "DIANA");
}
