// The transport voucher rows over a real database: the manual save, the automatic run through
// sp_vtransporte, the re-record, the copy of the latest month and the listing's totals.
#include "controls/transport/transport_vouchers.h"

#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class TransportVouchers : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        trabalhador(1, "ANA", 2);
        trabalhador(2, "BRUNO", 0);
        // Company 5, line 1 kept in January, line 2 in March (the competence).
        etr(5, 0, "2024-01-01", "", "0");
        etr(5, 1, "2024-01-01", "CENTRO", "3.456789");
        etr(5, 2, "2024-03-01", "BAIRRO", "5.10");
    }
    void trabalhador(int cod, const QString& nome, int qvt) {
        Worker(21, cod).employer(3).name(nome).admitted(QDate(2020, 1, 6)).insert(db);
        db.exec(QString("update fun set funvat=1, funqvt=%1, functa='1.01' where funcod=%2").arg(qvt).arg(cod));
    }
    void etr(int cod, int lin, const QString& mac, const QString& iti, const QString& vpa) {
        db.exec(QString("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etriti, etrvpa) values "
                        "(21, %1, %2, '%3', 'VIACAO SUL', '%4', %5)").arg(cod).arg(lin).arg(mac, iti, vpa));
    }
    void vtr(int cod, int lin, const QString& mac, int qdv, int qtd = 0) {
        db.exec(QString("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrqdv, vtrqtd, vtrnet, vtriti, vtrnom, qtddia) "
                        "values (21, %1, 5, %2, '%3', %4, %5, 'ANTIGA', 'VELHO', 'NOME ANTIGO', 7)")
                    .arg(cod).arg(lin).arg(mac).arg(qdv).arg(qtd));
    }
    TrabalhadorVale ana() const { return {1, "ANA", 2, "1.01", 0, 22}; }
    TrabalhadorVale bruno() const { return {2, "BRUNO", 0, "1.01", 0, 22}; }
    QString linhas(int cod, const QString& mac) {
        return db.scalar(QString("select coalesce(list(r, ' '), '') from (select vtrlin||':'||vtrqdv||'/'||vtrqtd||'/'||"
                                 "cast(qtddia as integer)||'/'||vtruni||'/'||vtrtot as r from vtr where vtrcod=%1 and "
                                 "vtrmac='%2' order by vtrlin)").arg(cod).arg(mac));
    }
    ValeAutomatico automatico(const QDate& mes) const { return {21, 3, QDate(2024, 3, 1), mes, false}; }
};

TEST_F(TransportVouchers, WorkingDaysCountMondayToFriday) {
    EXPECT_EQ(diasuteisdomes(QDate(2021, 2, 14)), 20);
    EXPECT_EQ(diasuteisdomes(QDate(2024, 2, 1)), 21);
    EXPECT_EQ(diasuteisdomes(QDate(2024, 3, 1)), 21);
    EXPECT_EQ(legendaregravardiasuteis(20), "REGRAVAR TODOS (UTILIZANDO 20 DIAS ÚTEIS)");
    EXPECT_EQ(legendaregravardiasuteis(0), "REGRAVAR TODOS (UTILIZANDO 00 DIAS ÚTEIS)");
}

TEST_F(TransportVouchers, TheManualSaveNeedsALineAndWritesDaysTimesVouchers) {
    const LinhaDaTabela empresa{5, 0, "VIACAO SUL", "", Money()};
    ASSERT_TRUE(recusavalemanual(empresa).has_value());
    EXPECT_EQ(recusavalemanual(empresa)->message, "Informe a Empresa e Linha de Transporte");
    const LinhaDaTabela linha{5, 2, "VIACAO SUL", "BAIRRO", Money::parse(u"5,10").value()};
    EXPECT_FALSE(recusavalemanual(linha).has_value());
    gravarvalemanual(tdm.zco, 21, QDate(2024, 3, 1), ana(), linha, {2, 22, Money::fromCents(-500)});
    EXPECT_EQ(linhas(1, "2024-03-01"), "2:2/44/0/5.1000/0.0000");
    EXPECT_EQ(db.scalar("select vtrnet||'|'||vtriti||'|'||vtrnom||'|'||vtrcon from vtr"), "VIACAO SUL|BAIRRO|ANA|0");
    // The same line again is updated, with the value typed.
    gravarvalemanual(tdm.zco, 21, QDate(2024, 3, 1), ana(), linha, {3, 20, Money::fromInt(90)});
    EXPECT_EQ(linhas(1, "2024-03-01"), "2:3/60/0/5.1000/90.0000");
    excluirlinhavale(tdm.zco, 21, 1, QDate(2024, 3, 1), 5, 2);
    EXPECT_EQ(linhas(1, "2024-03-01"), "");
}

TEST_F(TransportVouchers, TheAutomaticRunCopiesTheLatestMonthAndCountsThroughTheProcedure) {
    // ANA's only rows are of January; February is computed (before the competence: ant 1 counts the
    // month's own absences, 2 days of item 5012).
    vtr(1, 1, "2024-01-01", 2, 40);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) "
            "values (21, 1, '2024-02-01', 1, 5012, 2, 0, 0)");
    const QList<LinhaDaTabela> tabela{{5, 1, "VIACAO SUL NOVA", "CENTRO NOVO", Money()}};
    const ResultadoAutomatico r = valeautomatico(tdm.zco, automatico(QDate(2024, 2, 1)), {ana()}, tabela);
    EXPECT_EQ(r.semlinhas, 0);
    // February 2024: 21 weekdays less 2 absences = 19 days, 2 vouchers a day = 38; the fare of the line's
    // own latest month (January, 3.456789 kept as 3.4568), not 0 for the company's March; the line costs
    // 38 x 3.4568 = 131.3584 -> 131.36.
    EXPECT_EQ(linhas(1, "2024-02-01"), "1:2/38/19/3.4568/131.3600");
    EXPECT_EQ(db.scalar("select vtrnet||'|'||vtriti||'|'||qtdfta||'|'||vtrtat from vtr where vtrmac='2024-02-01'"),
              "VIACAO SUL NOVA|CENTRO NOVO|2.0000|1");
    // In the competence the month's own absences are not counted (ant 0). Each line has its own count:
    // line 1's 2 a day, 21 x 2 = 42 at 3.4568 = 145.1856 -> 145.19; line 2's 1 a day, 21 at 5.10 = 107.10
    // (not the registry's 2 a day of the worker).
    vtr(1, 1, "2024-03-01", 2);
    vtr(1, 2, "2024-03-01", 1);
    valeautomatico(tdm.zco, automatico(QDate(2024, 3, 1)), {ana()}, tabela);
    EXPECT_EQ(linhas(1, "2024-03-01"), "1:2/42/21/3.4568/145.1900 2:1/21/21/5.1000/107.1000");
}

TEST_F(TransportVouchers, AWorkerWithoutRowsStopsTheRunAndWhatCameBeforeIsWritten) {
    vtr(1, 1, "2024-03-01", 1);
    const ResultadoAutomatico r = valeautomatico(tdm.zco, automatico(QDate(2024, 3, 1)), {ana(), bruno()}, {});
    EXPECT_EQ(r.semlinhas, 2);
    // The row keeps its 1 a day and its own count: 21 x 1 = 21 at 3.4568 = 72.5928 -> 72.59.
    EXPECT_EQ(linhas(1, "2024-03-01"), "1:1/21/21/3.4568/72.5900");
    EXPECT_EQ(linhas(2, "2024-03-01"), "");
}

TEST_F(TransportVouchers, TheReRecordTakesTheCompetenceFaresAndItsDaysAndVouchersByItem) {
    ASSERT_TRUE(recusaregravacao(Regravacao::DiasUteis, 0).has_value());
    EXPECT_EQ(recusaregravacao(Regravacao::DiasUteis, 0)->message, "Informe a Quantidade de Dias Uteis.");
    EXPECT_FALSE(recusaregravacao(Regravacao::Todos, 0).has_value());
    vtr(1, 1, "2024-02-01", 3);
    vtr(1, 2, "2024-02-01", 4);
    // The selected worker: his registered 2 a day, the shift's 22 days. Line 2's fare is March's own
    // (the competence, not February, where it did not exist yet); line 1, kept since January, is still
    // in force in March at 3.456789, written as 3.4568 (it was written as 0 for want of a March row).
    // Each line costs its count at its fare: 44 x 3.4568 = 152.0992 -> 152.10 and 44 x 5.10 = 224.40.
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 2, 1), Regravacao::Selecionado, 0, {ana()});
    EXPECT_EQ(linhas(1, "2024-02-01"), "1:2/44/22/3.4568/152.1000 2:2/44/22/5.1000/224.4000");
    db.exec("update vtr set vtrqdv=3 where vtrlin=1");
    // 60 x 3.4568 = 207.408 -> 207.41; 40 x 5.10 = 204.00.
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 2, 1), Regravacao::DiasUteis, 20, {ana()});
    EXPECT_EQ(linhas(1, "2024-02-01"), "1:3/60/20/3.4568/207.4100 2:2/40/20/5.1000/204.0000");
    // 66 x 3.4568 = 228.1488 -> 228.15.
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 2, 1), Regravacao::Todos, 0, {ana()});
    EXPECT_EQ(linhas(1, "2024-02-01"), "1:3/66/22/3.4568/228.1500 2:2/44/22/5.1000/224.4000");
    // A later fare of line 1 in April is not the competence's.
    etr(5, 1, "2024-04-01", "CENTRO", "9.99");
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 2, 1), Regravacao::Todos, 0, {ana()});
    EXPECT_EQ(linhas(1, "2024-02-01"), "1:3/66/22/3.4568/228.1500 2:2/44/22/5.1000/224.4000");
    // A line without any registry row up to the competence gets 0.
    vtr(1, 7, "2024-02-01", 1);
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 2, 1), Regravacao::Todos, 0, {ana()});
    EXPECT_EQ(linhas(1, "2024-02-01"),
              "1:3/66/22/3.4568/228.1500 2:2/44/22/5.1000/224.4000 7:1/22/22/0.0000/0.0000");
}

// Two lines of one worker, 2 vouchers a day at 4.40 and 1 a day at 5.05, re-recorded with 4 working days:
// counts 8 and 4, costs 35.20 and 20.20, 55.40 for the month, which caps the payroll's deduction 5020.
TEST_F(TransportVouchers, EachLineIsWrittenWithItsOwnCountAndCost) {
    etr(6, 1, "2024-03-01", "LINHA A", "4.40");
    etr(6, 2, "2024-03-01", "LINHA B", "5.05");
    db.exec("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrqdv) values (21, 2, 6, 1, '2024-03-01', 2)");
    db.exec("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrqdv) values (21, 2, 6, 2, '2024-03-01', 1)");
    regravarvale(tdm.zco, 21, QDate(2024, 3, 1), QDate(2024, 3, 1), Regravacao::DiasUteis, 4, {bruno()});
    EXPECT_EQ(linhas(2, "2024-03-01"), "1:2/8/4/4.4000/35.2000 2:1/4/4/5.0500/20.2000");
    EXPECT_EQ(db.scalar("select cast (cast (sum (vtrtot) as numeric (18,2)) as varchar (20)) from vtr where vtrcod=2").toStdString(),
              "55.40");
    EXPECT_EQ(custodalinha(3, Money::parse(u"3,4568").value()).toString(2).toStdString(), "10,37"); // 10.3704
}

TEST_F(TransportVouchers, TheCopyTakesTheLatestOtherMonthAndLeavesAWorkerWithNothingToCopy) {
    // ANA: rows in February (the form month) and in April, after it.
    vtr(1, 1, "2024-02-01", 1, 10);
    vtr(1, 1, "2024-04-01", 2, 30);
    vtr(1, 2, "2024-04-01", 3, 33);
    // BRUNO: only the form month.
    vtr(2, 2, "2024-02-01", 4, 44);
    vtr(1, 7, "2024-04-01", 1, 11);
    copiarultimomes(tdm.zco, 21, QDate(2024, 2, 1), {ana(), bruno()});
    // April has no etr rows of its own: lines 1 (January) and 2 (March) are those in force in April,
    // with their names and fares (the copy left them empty, and the fare 0, for want of an April row);
    // line 7 was never registered: empty names and fare 0. Vouchers and days from April, and what they
    // cost: 30 x 3.4568 = 103.704 -> 103.70, 33 x 5.10 = 168.30.
    EXPECT_EQ(linhas(1, "2024-02-01"),
              "1:2/30/7/3.4568/103.7000 2:3/33/7/5.1000/168.3000 7:1/11/7/0.0000/0.0000");
    EXPECT_EQ(db.scalar("select list(coalesce(trim(vtrnet), '')||'|'||coalesce(trim(vtriti), '')||'|'||vtrnom, ' ; ') "
                        "from (select * from vtr where vtrcod=1 and vtrmac='2024-02-01' order by vtrlin)"),
              "VIACAO SUL|CENTRO|NOME ANTIGO ; VIACAO SUL|BAIRRO|NOME ANTIGO ; ||NOME ANTIGO");
    EXPECT_EQ(linhas(2, "2024-02-01"), "2:4/44/7/0.0000/0.0000");
    // From January with its registry row: name, itinerary and fare of that month.
    db.exec("delete from vtr");
    vtr(1, 1, "2024-01-01", 2, 20);
    copiarultimomes(tdm.zco, 21, QDate(2024, 3, 1), {ana()});
    EXPECT_EQ(db.scalar("select vtrnet||'|'||vtriti||'|'||vtruni from vtr where vtrmac='2024-03-01'"),
              "VIACAO SUL|CENTRO|3.4568");
}

TEST_F(TransportVouchers, TheListingSumsSixColumns) {
    RelatorioVale vazio = montarrelatoriovale(tdm.zco, 21, QDate(2024, 3, 1), {ana(), bruno()});
    EXPECT_EQ(vazio.totalizacao(), QStringList(6, "      0,00"));
    vtr(1, 1, "2024-03-01", 2, 40);
    vtr(2, 2, "2024-03-01", 2, 1000);
    // The total of a row is its vouchers at the fare, whatever vtrtot holds (the re-record and the copy
    // write it 0): ANA 40 x 4,50 = 180,00; BRUNO 1000 x 1,2345 = 1234,50 (vtrtot left at 99).
    db.exec("update vtr set vtruni=4.5, vtrtot=0 where vtrcod=1");
    db.exec("update vtr set vtruni=1.2345, vtrtot=99, qtdfer=1, qtdafa=2, qtdfta=3 where vtrcod=2");
    const RelatorioVale r = montarrelatoriovale(tdm.zco, 21, QDate(2024, 3, 1), {ana(), bruno()});
    ASSERT_EQ(r.trabalhadores.size(), 2);
    EXPECT_EQ(r.trabalhadores[1].linhas.size(), 1);
    EXPECT_EQ(r.trabalhadores[0].linhas.value(0).total, Money::fromInt(180));
    EXPECT_EQ(r.totalizacao(), (QStringList{"     14,00", "      1,00", "      3,00", "      2,00", "  1.040,00",
                                            "  1.414,50"}));
}

} // namespace
