#include "tests/calc/vacation/vacation_fixture.h"

// The calculation of one enjoyment period as the calculation form runs it: the checks, the entitlement and
// the hand-over to the vacation routine. Workers have twelve months of service in the acquisition period
// 2024 unless a test says otherwise; June 2025 has 30 days.
class VacationCalculation : public VacationTest {
protected:
    // The calculation with the routine replaced by one that keeps what it received.
    ResultadoDasFerias simular(PedidoDeFerias& p) {
        return calcularferias(p, nullptr, [this](const EntradasDasFerias& e) { recebidas = e; });
    }
    void faltas(int cod, const QString& mes, const QString& qtd, const QString& horas = "0") {
        db.exec(
            QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval, caltip) "
                    "values (1, %1, '%2', 1, 5012, %3, %4, 100, 0)")
                .arg(cod)
                .arg(mes, qtd, horas));
    }
    int gozos(int cod) {
        return escalar(QString("select count(*) from fergozo where fercod=%1").arg(cod)).toInt();
    }

    EntradasDasFerias recebidas;
};

TEST_F(VacationCalculation, TwelveMonthsWithoutAbsencesGiveThirtyDaysWithoutAQuestion) {
    funcionario(1);
    preparar(1);
    PedidoDeFerias p = pedido(1);
    const ResultadoDasFerias r = simular(p);
    EXPECT_TRUE(r.calculado) << mensagens.texts().join("|").toStdString();
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
    EXPECT_EQ(r.direito, m("30"));
    EXPECT_EQ(recebidas.diasgozo, m("30"));
    EXPECT_EQ(recebidas.diasfaltas, Money());
    EXPECT_EQ(recebidas.diastotais, m("30"));
    EXPECT_EQ(recebidas.diaslicenca, Money());
    EXPECT_EQ(recebidas.mes, QDate(2025, 6, 1));
    EXPECT_EQ(recebidas.dmespm, m("3000"));
}

TEST_F(VacationCalculation, AbsencesCutTheEntitlementAtSixDaysExactly) {
    // Normal regime, 12 months: 2.5 x 12 = 30 days; 6 absence days or more take 6 days off (24), 14 too
    // (CLT art. 130 II). A typed day entry is written with the hours it stands for: 5 days with their
    // 36.67 hours count 5, not 10 (30 days and no question).
    const struct {
        const char* faltas;
        const char* horas;
        const char* direito;
        bool pergunta;
    } casos[] = {{"5.99", "0", "30", false}, {"5", "36.67", "30", false}, {"6", "0", "24", true},
                 {"14", "102.67", "24", true}};
    int cod = 0;
    for (const auto& c : casos) {
        ++cod;
        funcionario(cod);
        faltas(cod, "2024-05-01", c.faltas, c.horas);
        preparar(cod);
        mensagens.clear();
        if (c.pergunta) mensagens.answerNo();
        PedidoDeFerias p = pedido(cod);
        const ResultadoDasFerias r = simular(p);
        EXPECT_EQ(r.direito, m(c.direito)) << c.faltas;
        EXPECT_EQ(!mensagens.texts("question").isEmpty(), c.pergunta) << c.faltas;
        EXPECT_EQ(r.calculado, !c.pergunta) << c.faltas;
    }
    // The question names the entitlement and the days asked; No leaves nothing written, focus on the start.
    const QString pergunta = mensagens.texts("question").value(0);
    EXPECT_EQ(
        pergunta.toStdString(),
        "Funcionário Com Direito a 24,00 Dias No Período Aquisitivo\r\rO Período Já Gozado + Gozo Informado "
        "Tem 30,00 Dias\r\rConfirma Calcular Com os Dados Informados?");
    EXPECT_EQ(gozos(3), 0);
    EXPECT_EQ(escalar("select count(*) from dff where dffcod=3"), "0");
}

TEST_F(VacationCalculation, AnEstablishmentThatDiscountsCutsTheEndToTheEntitlement) {
    funcionario(1);
    faltas(1, "2024-05-01", "6");
    db.exec("update emp set ftafer=1 where empcod=1");
    preparar(1);
    PedidoDeFerias p = pedido(1);
    const ResultadoDasFerias r = simular(p);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.foco, "vfunig");
    EXPECT_EQ(
        mensagens.texts("information").value(0).toStdString(),
        "O Período Informado Excede ao Direito Adquirido do Funcionário \r\rFuncionário Com Direito a 24,00");
    EXPECT_EQ(p.fimgozo, QDate(2025, 6, 24)); // start + 23
    EXPECT_EQ(gozos(1), 0);
}

TEST_F(VacationCalculation, ProportionalMonthsAndPartTimeRegimes) {
    // Seven months (20 Nov 2024 to 19 Jun 2025, counted to the day of the acquisition end in June: 11 days
    // left in June, fewer than 14) with 16 absence days: 2.5 x 7 - 1 x 7 = 10.5.
    funcionario(1, "3000.00", "2024-11-20", "2025-11-19");
    faltas(1, "2025-03-01", "16");
    preparar(1);
    PedidoDeFerias p = pedido(1, QDate(2025, 6, 1), 10);
    p.inicioaquisitivo = QDate(2024, 11, 20);
    p.fimaquisitivo = QDate(2025, 11, 19);
    ResultadoDasFerias r = simular(p);
    EXPECT_TRUE(r.calculado);
    EXPECT_EQ(r.direito, m("10.5"));
    EXPECT_EQ(recebidas.diasfaltas, m("16"));

    // Part-time up to 15 weekly hours (regime 4): 12 days, halved with 8 absence days.
    funcionario(2);
    db.exec("update fun set funrfe=4 where funcod=2");
    db.exec("update dme set funrfe=4 where dmecod=2");
    faltas(2, "2024-05-01", "8");
    preparar(2);
    PedidoDeFerias q = pedido(2, QDate(2025, 6, 1), 6);
    r = simular(q);
    EXPECT_TRUE(r.calculado);
    EXPECT_EQ(r.direito, m("6"));
}

TEST_F(VacationCalculation, TheEntitlementRules) {
    const struct {
        int meses;
        const char* faltas;
        const char* direito;
    } normal[] = {{12, "0", "30"},   {12, "5.99", "30"}, {12, "6", "24"},  {12, "14.99", "24"},
                  {12, "15", "18"},  {12, "24", "12"},   {12, "32", "12"}, {12, "33", "0"},
                  {7, "16", "10.5"}, {7, "6", "14"},     {7, "24", "7"},   {0, "0", "0"}};
    for (const auto& c : normal)
        EXPECT_EQ(direitonormal(c.meses, m(c.faltas)), m(c.direito)) << c.meses << " " << c.faltas;
    bool excedente = false;
    const struct {
        int regime;
        const char* horas;
        const char* faltas;
        const char* direito;
        bool excede;
    } parcial[] = {{2, "0", "0", "8", false},     {4, "0", "7", "12", false},  {4, "0", "8", "6", false},
                   {7, "0", "0", "18", false},    {9, "0", "0", "18", false},  {1, "270", "0", "8", false},
                   {1, "1350", "0", "18", false}, {1, "1404", "0", "0", true}, {1, "0", "0", "0", false}};
    for (const auto& c : parcial) {
        EXPECT_EQ(direitoparcial(c.regime, m(c.horas), m(c.faltas), excedente), m(c.direito))
            << c.regime << " " << c.horas;
        EXPECT_EQ(excedente, c.excede) << c.regime << " " << c.horas;
    }
    // Months of service: a whole year; counted to the end of the calculation month, plus one when 15 days
    // or more of that month remain; a collective vacation counts the fraction before its start.
    EXPECT_EQ(
        mesesdeservico(QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 6, 1), false, QDate(2025, 6, 1)),
        12);
    EXPECT_EQ(
        mesesdeservico(QDate(2024, 11, 20), QDate(2025, 11, 19), QDate(2025, 6, 1), false, QDate(2025, 6, 1)),
        7);
    EXPECT_EQ(
        mesesdeservico(QDate(2024, 11, 10), QDate(2025, 11, 9), QDate(2025, 6, 1), false, QDate(2025, 6, 1)),
        8);
    EXPECT_EQ(
        mesesdeservico(QDate(2024, 11, 10), QDate(2025, 11, 9), QDate(2025, 6, 1), true, QDate(2025, 6, 20)),
        7);
    EXPECT_EQ(
        mesesdeservico(QDate(2024, 11, 10), QDate(2025, 11, 9), QDate(2025, 6, 1), true, QDate(2025, 6, 26)),
        8);
}

// Months of service worked by hand. A month of service ends the day before the start's day one month on
// (01/05 -> 31/05, 15/05 -> 14/06, 31/05 -> 30/06, 31/01 -> 28/02); a fraction left over counts when it
// has 15 days or more. The individual count runs to the end of the calculation month; the collective one
// to the day before the enjoyment start.
TEST(VacationMonthsOfService, WholeMonthsAndFractionsWorkedByHand) {
    const QDate nenhum;
    struct Caso {
        QDate ipa, fpa, mes;
        bool coletivas;
        QDate inicio;
        int meses;
        const char* conta;
    } casos[] = {
        // Individual, December 2026 (31 days).
        {QDate(2026, 4, 1), QDate(2027, 3, 31), QDate(2026, 12, 1), false, nenhum, 9, "April..December"},
        {QDate(2026, 5, 1), QDate(2027, 4, 30), QDate(2026, 12, 1), false, nenhum, 8,
         "May..December; the period's end day 30 is not where a month ends"},
        {QDate(2026, 3, 1), QDate(2027, 2, 28), QDate(2026, 12, 1), false, nenhum, 10,
         "March..December, period ending on 28 February"},
        {QDate(2027, 3, 1), QDate(2028, 2, 29), QDate(2027, 12, 1), false, nenhum, 10,
         "March..December, period ending on 29 February"},
        {QDate(2026, 5, 1), QDate(2027, 4, 30), QDate(2027, 1, 1), false, nenhum, 9, "May..January"},
        {QDate(2026, 5, 15), QDate(2027, 5, 14), QDate(2026, 12, 1), false, nenhum, 8,
         "7 to 14/12, 15/12..31/12 = 17 days"},
        {QDate(2026, 5, 16), QDate(2027, 5, 15), QDate(2026, 12, 1), false, nenhum, 8,
         "7 to 15/12, 16/12..31/12 = 16 days"},
        {QDate(2026, 5, 17), QDate(2027, 5, 16), QDate(2026, 12, 1), false, nenhum, 8,
         "7 to 16/12, 17/12..31/12 = 15 days"},
        {QDate(2026, 5, 18), QDate(2027, 5, 17), QDate(2026, 12, 1), false, nenhum, 7,
         "7 to 17/12, 18/12..31/12 = 14 days do not count"},
        {QDate(2026, 5, 31), QDate(2027, 5, 30), QDate(2026, 12, 1), false, nenhum, 7,
         "7 to 30/12, 31/12 = 1 day"},
        {QDate(2026, 5, 31), QDate(2027, 5, 30), QDate(2027, 2, 1), false, nenhum, 9,
         "9 to 28/02 (31/01..28/02 is a month)"},
        {QDate(2026, 12, 10), QDate(2027, 12, 9), QDate(2026, 12, 1), false, nenhum, 1,
         "10/12..31/12 = 22 days"},
        {QDate(2026, 3, 1), QDate(2027, 2, 28), QDate(2027, 2, 1), false, nenhum, 12,
         "the period ends in the calculation month"},
        // Collective: service up to the day before the start.
        {QDate(2026, 4, 1), QDate(2027, 3, 31), QDate(2026, 12, 1), true, QDate(2026, 12, 7), 8,
         "April..November, 01/12..06/12 = 6 days"},
        {QDate(2026, 5, 1), QDate(2027, 4, 30), QDate(2026, 12, 1), true, QDate(2026, 12, 7), 7,
         "May..November, 6 days"},
        {QDate(2026, 4, 15), QDate(2027, 4, 14), QDate(2026, 12, 1), true, QDate(2026, 12, 7), 8,
         "7 to 14/11, 15/11..06/12 = 22 days"},
        {QDate(2026, 4, 1), QDate(2027, 3, 31), QDate(2026, 12, 1), true, QDate(2026, 12, 16), 9,
         "8 to 30/11, 01/12..15/12 = 15 days"},
        {QDate(2026, 4, 1), QDate(2027, 3, 31), QDate(2026, 12, 1), true, QDate(2026, 12, 15), 8,
         "8 to 30/11, 01/12..14/12 = 14 days"},
        {QDate(2026, 7, 1), QDate(2027, 6, 30), QDate(2027, 1, 1), true, QDate(2027, 1, 4), 6,
         "July..December, 3 days"},
        {QDate(2026, 3, 1), QDate(2027, 2, 28), QDate(2027, 2, 1), true, QDate(2027, 2, 1), 11,
         "March..January, the period not yet complete at the start"},
        {QDate(2027, 3, 1), QDate(2028, 2, 29), QDate(2028, 2, 1), true, QDate(2028, 2, 16), 12,
         "11 to 31/01, 01/02..15/02 = 15 days"},
        {QDate(2027, 3, 1), QDate(2028, 2, 29), QDate(2028, 2, 1), true, QDate(2028, 2, 15), 11,
         "11 to 31/01, 14 days"},
        {QDate(2026, 5, 31), QDate(2027, 5, 30), QDate(2027, 3, 1), true, QDate(2027, 3, 1), 9,
         "9 to 28/02, no fraction"},
        {QDate(2026, 5, 31), QDate(2027, 5, 30), QDate(2027, 3, 1), true, QDate(2027, 3, 15), 9,
         "9 to 28/02, 01/03..14/03 = 14 days"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mesesdeservico(c.ipa, c.fpa, c.mes, c.coletivas, c.inicio), c.meses)
            << c.ipa.toString("dd/MM/yyyy").toStdString() << " " << c.mes.toString("MM/yyyy").toStdString()
            << (c.coletivas ? " collective from " + c.inicio.toString("dd/MM/yyyy").toStdString() : "") << ": "
            << c.conta;
}

TEST_F(VacationCalculation, SoldDaysAreCheckedBeforeAndAfterTheEntitlement) {
    funcionario(1);
    preparar(1);
    // More than 10 sold days: refused before any entitlement is worked out.
    PedidoDeFerias p = pedido(1, QDate(2025, 6, 1), 30, 11);
    ResultadoDasFerias r = simular(p);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.foco, "vfunab");
    EXPECT_EQ(r.direito, Money());
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    EXPECT_EQ(mensagens.texts("information").value(0), "Abono Não Pode Ser Superior a 10 Dias");
    // 9 sold days with 20 enjoyment days: more than a third of the 20 days.
    mensagens.clear();
    p = pedido(1, QDate(2025, 6, 1), 20, 9);
    r = simular(p);
    EXPECT_FALSE(r.calculado);
    EXPECT_EQ(r.foco, "vfunab");
    EXPECT_EQ(mensagens.texts("information").value(0),
              "Quantidade de Dias de Abono Incorreta (1/3 do Direito = 6), Favor Corrigir");
    EXPECT_EQ(gozos(1), 0);
    // Exactly 10 passes.
    p = pedido(1, QDate(2025, 6, 1), 20, 10);
    r = simular(p);
    EXPECT_TRUE(r.calculado);
    EXPECT_EQ(recebidas.diasdeabono, m("10"));
    EXPECT_EQ(recebidas.diastotais, m("30"));
}

TEST_F(VacationCalculation, TheDatesProposedForAStart) {
    // Monday 2 June 2025: paid on Friday 30 May; 30 days less the sold days.
    EXPECT_EQ(pagamentodasferias(QDate(2025, 6, 2)), QDate(2025, 5, 30));
    EXPECT_EQ(pagamentodasferias(QDate(2025, 6, 4)), QDate(2025, 6, 2));
    EXPECT_EQ(pagamentodasferias(QDate(2025, 6, 3)), QDate(2025, 5, 30)); // Sunday 1 June -> Friday
    EXPECT_EQ(fimdogozo(QDate(2025, 6, 2), 0), QDate(2025, 7, 1));
    EXPECT_EQ(fimdogozo(QDate(2025, 6, 2), 10), QDate(2025, 6, 21));
}

TEST_F(VacationCalculation, ACalculationWritesItsOptionsOncePerPeriod) {
    funcionario(1);
    preparar(1);
    PedidoDeFerias p = pedido(1);
    p.imprimirdata = 1;
    ASSERT_TRUE(calcularferias(p).calculado);
    EXPECT_EQ(gozos(1), 1);
    EXPECT_EQ(ferias(1, 9).toStdString(), "3000.00|30,00|D");
    const QString primeiro = escalar("select dffseq from dff where dffcod=1");
    // Again: the row of the period is replaced, with a new sequence number.
    ASSERT_TRUE(calcularferias(p).calculado);
    EXPECT_EQ(escalar("select count(*) from dff where dffcod=1"), "1");
    EXPECT_GT(escalar("select dffseq from dff where dffcod=1").toInt(), primeiro.toInt());
    EXPECT_EQ(
        escalar("select dffemp || '|' || ferigo || '|' || ferfgo || '|' || ferida || '|' || ferper || '|' || "
                "dffusu || '|' || dffmac from dff where dffcod=1")
            .toStdString(),
        "1|2025-06-01|2025-06-30|1|1|1|2025-06-01");
    EXPECT_EQ(gozos(1), 1);
}

TEST_F(VacationCalculation, ARefusalKeepsThePreviousCalculation) {
    funcionario(1);
    preparar(1);
    PedidoDeFerias p = pedido(1);
    ASSERT_TRUE(calcularferias(p).calculado);
    const QString itens = escalar("select count(*) from cal where calcod=1 and calesp=3");
    ASSERT_NE(itens, "0");
    // A recalculation refused after the deletion of the previous one rolls the deletion back.
    p = pedido(1, QDate(2025, 6, 1), 30, 11);
    EXPECT_FALSE(calcularferias(p).calculado);
    EXPECT_EQ(gozos(1), 1);
    EXPECT_EQ(escalar("select count(*) from cal where calcod=1 and calesp=3"), itens);
    EXPECT_EQ(escalar("select count(*) from efer where fercod=1 and ativo=1"), "1");
}

TEST_F(VacationCalculation, BadInputIsRefusedWithItsMessageAndFocus) {
    funcionario(1);
    preparar(1);
    const struct {
        QDate inicio;
        int dias;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {QDate(), 30, "Informe o Inicio das Férias do Funcionário", "vfunig"},
        {QDate(2025, 5, 31), 30, "Cálculo Permitido Somente do Mês Atual e Mes Posterior", "vfunig"},
        {QDate(2025, 8, 1), 30, "Cálculo Permitido Somente Para o Mês Atual ou Subsequente", "vfunig"},
        {QDate(2025, 6, 10), 0, "Informe Inicio de Gozo Anterior ao Final de Gozo", "vfunig"},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        PedidoDeFerias p = pedido(1, c.inicio.isValid() ? c.inicio : QDate(2025, 6, 1), c.dias);
        if (!c.inicio.isValid()) p.iniciogozo = QDate();
        const ResultadoDasFerias r = calcularferias(p);
        EXPECT_FALSE(r.calculado) << c.mensagem;
        EXPECT_EQ(mensagens.texts("information").value(0), c.mensagem);
        EXPECT_EQ(r.foco, c.foco) << c.mensagem;
    }
    // Empty end.
    mensagens.clear();
    PedidoDeFerias p = pedido(1);
    p.fimgozo = QDate();
    EXPECT_EQ(calcularferias(p).foco, "vfunfg");
    EXPECT_EQ(mensagens.texts("information").value(0), "Informe o Final das Férias do Funcionário");
    // A worker being dismissed.
    db.exec("update fun set funcon=82 where funcod=1");
    preparar(1);
    mensagens.clear();
    p = pedido(1);
    EXPECT_FALSE(calcularferias(p).calculado);
    EXPECT_EQ(mensagens.texts("information").value(0),
              "Funcionário Em Desligamento, Não É Possível o Calculo das Férias");
    EXPECT_EQ(gozos(1), 0);
    EXPECT_EQ(escalar("select count(*) from dff"), "0");
}

TEST_F(VacationCalculation, AnOlderPendingPeriodComesFirst) {
    funcionario(1);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2023-01-01', '2023-12-31')");
    preparar(1);
    PedidoDeFerias p = pedido(1);
    EXPECT_FALSE(calcularferias(p).calculado);
    EXPECT_EQ(mensagens.texts("information").value(0),
              "Calcule Primeiro o Período Vencido Mais Antigo (01/01/2023)\r   Processo Cancelado");
}

TEST_F(VacationCalculation, ADatabaseErrorRollsBackAndShowsTheErrorWindowOfTheForm) {
    funcionario(1);
    db.exec("delete from ins");
    preparar(1);
    PedidoDeFerias p = pedido(1);
    EXPECT_FALSE(calcularferias(p).calculado);
    EXPECT_EQ(unidadedoerro(), "ucalcfer");
    EXPECT_EQ(gozos(1), 0);
    EXPECT_EQ(escalar("select count(*) from cal where calcod=1 and calesp=3"), "0");
    EXPECT_EQ(escalar("select count(*) from dff"), "0");
}
