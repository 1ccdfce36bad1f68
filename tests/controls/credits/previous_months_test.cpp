// The salary and condition of previous months over a real database: the range corrected with its
// history row, the months filled in and the dismissed months switched back.
#include "controls/credits/previous_months.h"

#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class PreviousMonths : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2023, 11, 20)).salary("1500").insert(db);
    }
    // The salary fills both funsal and dmesca through the repeated %2. The 'X' in ncausa is a
    // marker: a month that still shows it has not had its condition rewritten.
    void mes(const QString& mac, const QString& sal = "1500", int con = 0, int afp = 1) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funsal, dmesca, funcon, ncausa, funafp, funniv, "
                        "funtab, nnivel, nfaixa) values (21, 1, '%1', 'ANA', %2, %2, %3, 'X', %4, 3, 2, 'NIVEL 3', 'FAIXA B')")
                    .arg(mac, sal).arg(con).arg(afp));
    }
    // One entry for each month, in date order: month, whole salary, condition, its text and the
    // status. The year is left out, so December 2023 shows as 12 ahead of January's 1.
    QString meses() {
        return db.scalar("select list(r, ' ') from (select extract(month from dmemac)||':'||cast(funsal as integer)||'/'||"
                         "funcon||'/'||trim(ncausa)||'/'||funafp as r from dme where dmecod=1 order by dmemac)");
    }
};

TEST_F(PreviousMonths, ConditionPositionsMapToCodesBothWays) {
    const int codigos[] = {0, 1, 2, 3, 4, 5, 6, 82, 83, 99};
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(codigodacondicao(p), codigos[p]) << p;
    EXPECT_EQ(posicaoanterior(82), 7);
    EXPECT_EQ(posicaoanterior(83), 8);
    // A code outside the table, such as 95, falls on the last position, 9, the one of 99.
    EXPECT_EQ(posicaoanterior(95), 9);
    EXPECT_EQ(posicaonova(82), 0);
    EXPECT_EQ(posicaonova(5), 5);
    EXPECT_FALSE(condicaoalteravel(8));
    EXPECT_FALSE(condicaoalteravel(9));
    EXPECT_TRUE(condicaoalteravel(82));
    EXPECT_TRUE(statusalteravel(1));
    EXPECT_FALSE(statusalteravel(0));
    EXPECT_FALSE(statusalteravel(2));
    EXPECT_EQ(condicoesanteriores()[7], "EM DESLIGAMENTO (A CALCULAR)");
}

TEST_F(PreviousMonths, ARangeIsRefusedAfterTheCompetenceOrReversed) {
    const QDate c(2024, 3, 1);
    struct Caso {
        QDate ini, fin;
        QString mensagem;
    } casos[] = {{QDate(2024, 4, 1), QDate(2024, 4, 1), "Informe Inicio Anterior ou Igual ao Mês em Processamento"},
                 {QDate(2024, 1, 1), QDate(2024, 4, 1), "Informe Final Anterior ou Igual ao Mês em Processamento"},
                 {QDate(2024, 2, 1), QDate(2024, 1, 1), "Informe o Período Corretamente"}};
    // The start is checked first: in the first case both months are past March, yet only the
    // message about the start comes. The last case is refused for its order alone.
    for (const Caso& k : casos)
        EXPECT_EQ(messagesOf(recusaperiodo(k.ini, k.fin, c)), QStringList{k.mensagem});
    EXPECT_TRUE(recusaperiodo(QDate(2024, 1, 1), QDate(2024, 3, 1), c).isEmpty());
    EXPECT_EQ(perguntaperiodo(QDate(2024, 1, 1), QDate(2024, 2, 1)), "Confirma Alterar os Dados de 01/2024 a 02/2024");
}

TEST_F(PreviousMonths, ASalaryChangeWritesTheRangeAndOneHistoryRow) {
    // December and March lie just outside the range and must keep 1500 and the 'X'.
    for (const char* m : {"2023-12-01", "2024-01-01", "2024-02-01", "2024-03-01"})
        mes(m);
    // Position 7 is turned into code 82 with its text, while the status 0 sent here is not written
    // because the third value, the kind of worker, is 0.
    CorrecaoMeses c{21, 1, 0, QDate(2024, 1, 1), QDate(2024, 2, 1), Money::fromInt(1500), Money::fromInt(1650), 7, 0, "ANA"};
    gravarmesesanteriores(tdm.zco, c);
    // An employee's status stays as it was.
    EXPECT_EQ(meses(), "12:1500/0/X/1 1:1650/82/EM DESLIGAMENTO (A CALCULAR)/1 2:1650/82/EM DESLIGAMENTO (A CALCULAR)/1 "
                       "3:1500/0/X/1");
    // The row is dated by the first month of the range and carries the old and the new salary; 2,
    // 3, FAIXA B and NIVEL 3 are the values mes() stored in the month.
    EXPECT_EQ(db.scalar("select tcemac||'|'||tcesal1||'|'||tcesal2||'|'||tcemot3||'|'||tceope||'|'||tceopc3||'|'||tcetab1||'|'||"
                        "tceniv2||'|'||tcenfa1||'|'||tcenni2 from tce"),
              "2024-01-01|1500.0000|1650.0000|MANUALMENTE SALARIOS ANTERIORES|ANA|1|2|3|FAIXA B|NIVEL 3");
    // Unchanged salary: no history; a director's status is written.
    CorrecaoMeses d{21, 1, 1, QDate(2023, 12, 1), QDate(2023, 12, 1), Money::fromInt(1500), Money::fromInt(1500), 8, 0, "ANA"};
    gravarmesesanteriores(tdm.zco, d);
    EXPECT_EQ(db.scalar("select count(*) from tce"), "1");
    // Position 8 gives 83, and with kind 1 the status 0 does reach funafp.
    EXPECT_EQ(db.scalar("select funcon||'/'||funafp from dme where dmemac='2023-12-01'"), "83/0");
}

TEST_F(PreviousMonths, AWorkerDismissedInMarchHasMarchActiveAndAprilDismissed) {
    const QDate resafa(2024, 3, 15);
    // The month of the dismissal still counts as active and 99 starts with the next one. With
    // condition 82 the date changes nothing: April is active too.
    EXPECT_EQ(condicaodomes(99, resafa, QDate(2024, 3, 1)).codigo, 0);
    EXPECT_EQ(condicaodomes(99, resafa, QDate(2024, 4, 1)).texto, "DESLIGADO");
    EXPECT_EQ(condicaodomes(82, resafa, QDate(2024, 4, 1)).codigo, 0);

    // Filling: admitted in November 2023, the competence April 2024; January already corrected stays.
    mes("2024-01-01", "1700", 5);
    mes("2024-02-01", "1500", 99);
    const int n = inserircompetencias(tdm.zco, 21, 1, 99, resafa, QDate(2023, 11, 20), QDate(2024, 2, 1), QDate(2024, 4, 1));
    // November to April is six months; January and February already exist and are left alone, so
    // four are added.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(meses(), "11:1500/0/ATIVO/1 12:1500/0/ATIVO/1 1:1700/5/X/1 2:1500/99/X/1 3:1500/0/ATIVO/1 "
                       "4:1500/99/DESLIGADO/1");
    // Switching the months on 99: February (before the dismissal) back to active, April stays dismissed.
    EXPECT_EQ(atualizardesligados(tdm.zco, 21, 1, 99, resafa), 2);
    EXPECT_EQ(meses(), "11:1500/0/ATIVO/1 12:1500/0/ATIVO/1 1:1700/5/X/1 2:1500/0/ATIVO/1 3:1500/0/ATIVO/1 "
                       "4:1500/99/DESLIGADO/1");
}

} // namespace
