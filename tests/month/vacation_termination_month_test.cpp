// The office's month of June 2025 with a vacation and a dismissal in it (tests/month/chain): ANA SOUZA
// enjoys 15 days from 16/06, BRUNO LIMA is dismissed without cause on 20/06 with his notice
// indemnified. Each document of the month must treat them as the calculation does, and a disagreement
// names the worker, the two documents and the two figures.
#include "frame/data/dataset.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/office_month.h"
#include "tests/month/chain/vacation_termination_month.h"

#include <gtest/gtest.h>

// Amounts shown as amounts when an expectation fails.
static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

std::string juntas(const QStringList& divergencias) {
    return divergencias.join("\n").toStdString();
}

Money reais(qint64 centavos) {
    return Money::fromCents(centavos);
}

// The month built once per test on a fresh database: registries, vacation, termination, "calcular todos".
class MonthWithVacationAndDismissal : public ::testing::Test, protected MesDoEscritorio {
protected:
    void SetUp() override { montarcomferiaserescisao(*this, escritorio); }
    // One item of one worker's calculation changed by `diferenca`, as a scratch copy is broken on purpose
    // after a document was made.
    void alteraritem(const QString& nome, int tipo, int item, Money diferenca) {
        db.exec(QString("update cal set calval=calval+%1 where calemp=%2 and calcod=%3 and calmac='%4' and "
                        "calesp=%5 and calpro=%6")
                    .arg(diferenca.format("0.00").replace(',', '.'))
                    .arg(empresa)
                    .arg(codigos.value(nome))
                    .arg(competencia.toString("yyyy-MM-dd"))
                    .arg(tipo)
                    .arg(item));
    }
};

// ANA by hand, with the law of June 2025. Salary 1,600.00; 15 days of vacation from 16/06 to 30/06
// of the period 01/03/2024-28/02/2025 (12 months, no absence: 30 days due), paid on Friday 13/06 (two
// days before the start, a Saturday, moved back).
// The vacation receipt (kind 3): 1,600.00 / 30 x 15 = 800.00 and its third 266.67, together 1,066.67;
// INSS 1,066.67 x 7.5 % (within the first band of 1,518.00) = 80.00; income tax: 1,066.67 - 80.00 is
// within the exempt band; net 986.67.
// The month (kind 1): the 15 days worked 800.00 and the family allowance of two children 2 x 65.00 =
// 130.00 (remuneration 1,866.67 up to 1,906.04). The INSS of the month is on all its remuneration,
// 800.00 + 1,066.67 = 1,866.67, band by band 1,518.00 x 7.5 % = 113.85 + 348.67 x 9 % = 31.38, 145.23,
// less the 80.00 the vacation withheld: 65.23. Net 800.00 + 130.00 - 65.23 = 864.77. FGTS 1,866.67 x 8 %
// = 149.33.
TEST_F(MonthWithVacationAndDismissal, TheVacationIsPaidApartAndTheMonthTakesItsInssAndFgts) {
    const QMap<int, Money> ferias = itensdocalculo(*this, trabalhadoremferias, 3);
    EXPECT_EQ(ferias.value(9), reais(80000));
    EXPECT_EQ(ferias.value(37), reais(26667));
    EXPECT_EQ(ferias.value(5001), reais(8000));
    EXPECT_FALSE(ferias.contains(5002)) << "income tax on an exempt vacation";
    EXPECT_EQ(ferias.value(9005), reais(98667));

    const QMap<int, Money> mes = itensdocalculo(*this, trabalhadoremferias, 1);
    EXPECT_EQ(mes.value(1), reais(80000));
    EXPECT_EQ(mes.value(99), reais(13000));
    EXPECT_EQ(mes.value(5001), reais(6523));
    EXPECT_EQ(mes.value(5001) + ferias.value(5001), reais(14523));
    EXPECT_EQ(mes.value(9005), reais(86477));
    EXPECT_EQ(mes.value(9006), reais(14933));
    // The vacation's items stay on its receipt: the month does not pay them again.
    EXPECT_FALSE(mes.contains(9)) << "the vacation paid again in the month";

    // Her receipt as the vacation workbench prints it: "r$ 986,67 (novecentos e oitenta e seis reais e
    // sessenta e sete centavos)," and each item.
    const QString recibo = recibodeferias(*this, trabalhadoremferias, QDate(2024, 3, 1));
    EXPECT_TRUE(recibo.contains("R E C I B O    D E    F É R I A S")) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains("GOZO: 16/06/2025 A 30/06/2025")) << recibo.toStdString();
    const QStringList r = conferirrecibodeferias(trabalhadoremferias, ferias, recibo);
    EXPECT_TRUE(r.isEmpty()) << juntas(r);
    QMap<int, Money> outro = ferias;
    outro[9005] += Money::fromInt(1);
    EXPECT_EQ(conferirrecibodeferias(trabalhadoremferias, outro, recibo).value(0).toStdString(),
              "ANA SOUZA: the vacation calculation's net 987,67 but the vacation receipt does not say \"r$ 987,67 "
              "(novecentos e oitenta e sete reais e sessenta e sete centavos),\"");
}

// BRUNO by hand, with the law of June 2025. Salary 2,800.00, admitted on 10/01/2019, dismissed without
// cause (eSocial reason 02) on 20/06/2025, notice given and ended the same day; six whole years give
// the legal notice 30 + 3 x 6 = 48 days (Lei 12.506/2011), indemnified, projected to 07/08/2025.
// - balance of salary, 20 days: 2,800.00 / 30 x 20 = 1,866.67; his 10 overtime hours of the month,
//   carried into the termination: 2,800.00 / 220 x 1.5 x 10 = 190.91, their rest days 190.91 / 25
//   working days x 5 Sundays = 38.18;
// - notice: 2,800.00 / 30 x 48 = 4,480.00;
// - 13th salary: January to June (20 days in June, 15 or more) 6/12 = 1,400.00, and July on the
//   notice's projection 1/12 = 233.33 (August's 7 days do not count);
// - vacation: the period from 10/01/2025, closed until 09/06 (5 months) and 11 days of June, fewer than
//   15: 5/12 = 12.5 days, 1,166.67; on the projection 10/06-09/07 and 10/07-07/08 (29 days): 2/12 = 5
//   days, 466.67; the third of both, 544.45 (1,166.67 + 466.67 = 1,633.34 / 3);
// - INSS on the month's pay 1,866.67 + 190.91 + 38.18 = 2,095.76: 113.85 + 577.76 x 9 % = 52.00, 165.85;
//   on the 13th 1,400.00 + 233.33 = 1,633.33: 113.85 + 115.33 x 9 % = 10.38, 124.23. Neither the notice
//   nor the vacation is an INSS base;
// - income tax: 2,095.76 - 165.85 = 1,929.91 and the 13th's 1,633.33 - 124.23 = 1,509.10 are within
//   the exempt band of 2,259.20; notice and indemnified vacation are exempt;
// - net: earnings 10,386.88 - 290.08 = 10,096.80;
// - FGTS 8 % on the month's pay 167.66, the 13th 112.00, the notice's 13th 18.67 and the notice
//   358.40: 656.73; the fine 40 % of the balance typed (15,000.00) and of these deposits: 6,000.00 +
//   67.06 + 44.80 + 7.47 + 143.36 = 6,262.69; the GRRF 656.73 + 6,262.69 = 6,919.42.
TEST_F(MonthWithVacationAndDismissal, TheDismissalWithoutCauseIsCalculatedByTheLaw) {
    const QMap<int, Money> r = itensdocalculo(*this, trabalhadordesligado, 4);
    const QList<std::pair<int, qint64>> esperados = {
        {1, 186667},   {500, 19091},  {1500, 3818},  {4002, 448000}, {4001, 140000}, {4006, 23333},
        {4004, 116667}, {4012, 46667}, {4005, 54445}, {5001, 16585},  {5004, 12423},  {9003, 1038688},
        {9004, 29008}, {9005, 1009680}, {4032, 16766}, {4033, 11200},  {4034, 1867},   {4035, 35840},
        {9006, 65673}, {4041, 6706},   {4042, 600000}, {4043, 4480},  {4044, 747},    {4045, 14336},
        {5026, 691942}};
    for (const auto& [item, centavos] : esperados)
        EXPECT_EQ(r.value(item), reais(centavos)) << "item " << item << " of BRUNO's termination";
    EXPECT_FALSE(r.contains(5002)) << "income tax withheld on an exempt termination";

    // The termination as the program records it: the worker in condition 83, its items copied into the
    // month's payroll, which "calcular todos" passed by.
    EXPECT_EQ(db.scalar(QString("select funcon || ' ' || resafa || ' ' || resdes from fun where funemp=%1 and funcod=%2")
                            .arg(empresa)
                            .arg(codigos.value(trabalhadordesligado))),
              "83 2025-06-20 02");
    const QMap<int, Money> copia = itensdocalculo(*this, trabalhadordesligado, 1);
    EXPECT_EQ(copia, r) << "the month's payroll carries the termination as calculated";
}

// The dismissed worker is paid by his termination statement, not by a payslip: the payslips carry the
// five others; the sheets and the bank file carry all six, BRUNO with his termination's net 10,096.80.
TEST_F(MonthWithVacationAndDismissal, TheNetPaysAgreeWithPayslipsSheetsAndBankFileTheDismissedByHisTermination) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    EXPECT_EQ(calculo.value(trabalhadordesligado), itensdocalculo(*this, trabalhadordesligado, 4).value(9005));
    EXPECT_EQ(calculo.value(trabalhadoremferias), reais(86477));

    const QMap<QString, Money> ativos = liquidosdosativos(*this);
    EXPECT_EQ(ativos.size(), escritorio.size() - 1);
    const QMap<QString, Money> recibos = liquidosdosrecibos();
    EXPECT_FALSE(recibos.contains(trabalhadordesligado)) << "a payslip for the dismissed worker";
    const QStringList doscontracheques = conferirrecibos(ativos, recibos);
    EXPECT_TRUE(doscontracheques.isEmpty()) << juntas(doscontracheques);

    const QStringList sintetica = conferirsintetica(calculo, folhasintetica());
    EXPECT_TRUE(sintetica.isEmpty()) << juntas(sintetica);
    const QStringList analitica = conferiranalitica(calculo, folhaanalitica());
    EXPECT_TRUE(analitica.isEmpty()) << juntas(analitica);
    const QStringList arquivo = arquivodobanco();
    const QStringList banco = conferirbanco(calculo, arquivo);
    EXPECT_TRUE(banco.isEmpty()) << juntas(banco);

    // His statement is the TRCT: its net is the termination's and the bank's credit.
    const TrctDoDesligado trct = trctdodesligado(*this, trabalhadordesligado);
    EXPECT_EQ(trct.liquido, reais(1009680));
    const QStringList termo = conferirtrct(trabalhadordesligado, calculo.value(trabalhadordesligado), trct, arquivo);
    EXPECT_TRUE(termo.isEmpty()) << juntas(termo);
}

// The INSS of June 2025 with the vacation and the termination, by hand from the calculation's items:
// the salary bases 9011 of the month 21,623.93 (BRUNO's 2,095.76 among them, ANA's 800.00 worked), ANA's
// vacation 1,066.67 apart (the month's share of her vacation calculation) and BRUNO's 13th 1,633.33; the
// insured's 5001 2,026.44 with BRUNO's 13th's 124.23 and the 80.00 ANA's vacation receipt withheld,
// 2,230.67; family allowance 130.00. Employer 20 %: 4,324.79 + 213.33 + 326.67; RAT 2 % x FAP 1.0000:
// 432.48 + 21.33 + 32.67; together 5,351.27. Third parties 5.8 %: 1,254.19 + 61.87 + 94.73 = 1,410.79.
// The GPS's box 6 5,351.27 + 2,230.67 - 130.00 = 7,451.94, its total 8,862.73. The income tax: the
// payroll's 1,603.94 alone, the termination and the vacation withholding nothing.
TEST_F(MonthWithVacationAndDismissal, TheInssAndIncomeTaxWithTheVacationAndTheTerminationAgreeWithTheGpsAndTheDarf) {
    const QMap<int, Money> ferias = itensdocalculo(*this, trabalhadoremferias, 3);
    const InssDoCalculo c{somadoitem(9011), somadoitem(5001) + somadoitem(5004) + ferias.value(5001), somadoitem(99)};
    EXPECT_EQ(c.bases, reais(2162393));
    EXPECT_EQ(c.segurados, reais(223067));
    const BlocoInss b = blocoinssdomes(*this);
    EXPECT_EQ(b.binssfer, ferias.value(9) + ferias.value(37)) << "the vacation's base in the summary";
    EXPECT_EQ(b.binss13, reais(163333)) << "the termination's 13th-salary base in the summary";
    EXPECT_EQ(b.empresa, reais(535127));
    EXPECT_EQ(b.terceiros, reais(141079));
    const QList<GuiaGps> gps = guiasgpsdomes(*this);
    const QStringList inss = conferirinss(c, b, gps);
    EXPECT_TRUE(inss.isEmpty()) << juntas(inss);
    ASSERT_EQ(gps.size(), 1);
    EXPECT_EQ(gps[0].inss, reais(745194));
    EXPECT_EQ(gps[0].total, reais(886273));

    EXPECT_EQ(somadoitem(5002), reais(160394));
    const QStringList darf = conferirdarf({{561, somadoitem(5002)}}, guiasdarfdomes(*this));
    EXPECT_TRUE(darf.isEmpty()) << juntas(darf);
}

// The month's FGTS as SEFIP's record 30 declares it, ANA's with her vacation: 1,866.67 x 8 % = 149.33;
// the dismissed worker's FGTS (the month's deposits and the fine) in the GRRF, and SEFIP marking him
// with movement I1 on his last day, the FGTS collected through the GRRF.
TEST_F(MonthWithVacationAndDismissal, TheTerminationsFgtsGoesInTheGrrfAndSefipMarksTheDismissal) {
    const QStringList sefip = arquivodosefip();
    QMap<QString, Money> fgts = itempornome(9006);
    fgts.remove(trabalhadordesligado);
    QStringList outros;
    for (const QString& l : sefip)
        if (!l.startsWith("30") || l.mid(53, 70).trimmed() != trabalhadordesligado) outros << l;
    EXPECT_EQ(fgts.value(trabalhadoremferias), reais(14933));
    const QStringList mes = conferirfgts(fgts, outros);
    EXPECT_TRUE(mes.isEmpty()) << juntas(mes);

    const QStringList movimento = conferirsefipdodesligado(trabalhadordesligado, QDate(2025, 6, 20), sefip);
    EXPECT_TRUE(movimento.isEmpty()) << juntas(movimento);
    const QMap<int, Money> rescisao = itensdocalculo(*this, trabalhadordesligado, 4);
    const QStringList grrf = conferirgrrf(trabalhadordesligado, rescisao, folhasintetica());
    EXPECT_TRUE(grrf.isEmpty()) << juntas(grrf);
}

// The S-2299 of BRUNO from the non-periodic list, built by the program's builder with the amounts
// paid, signed and valid against the schema of evtDeslig: reason 02, the last day, the indemnified
// notice with its projection (20/06 + 48 days = 07/08/2025), and every item of the termination up to
// 9002 under its code but what goes to the FGTS through the GRRF and the payment's record, as the
// statement "4-<establishment>-<worker>" that S-1210 pays.
TEST_F(MonthWithVacationAndDismissal, TheS2299DeclaresTheTerminationsItemsAndIsValid) {
    const EventoMontado e = s2299dodesligado(*this, trabalhadordesligado);
    ASSERT_TRUE(e.erro.isEmpty()) << e.erro.toStdString();
    ASSERT_FALSE(e.xmlassinado.isEmpty());
    EXPECT_TRUE(e.xmlassinado.contains("<Signature")) << "the event is not signed";
    EXPECT_TRUE(e.xmlassinado.contains(
        QString("<ideVinculo><cpfTrab>23456789173</cpfTrab><nisTrab>12056412553</nisTrab><matricula>%1</matricula>"
                "</ideVinculo><infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2025-06-20</dtDeslig><indPagtoAPI>S"
                "</indPagtoAPI><dtProjFimAPI>2025-08-07</dtProjFimAPI>")
            .arg(codigos.value(trabalhadordesligado))))
        << e.xmlassinado.toStdString();
    EXPECT_TRUE(e.xmlassinado.contains("<indCumprParc>4</indCumprParc>"));
    const QString demonstrativo = QString("4-%1-%2").arg(empresa).arg(codigos.value(trabalhadordesligado));
    const QStringList d =
        conferirs2299(trabalhadordesligado, itensdocalculo(*this, trabalhadordesligado, 4), e.xmlassinado, demonstrativo);
    EXPECT_TRUE(d.isEmpty()) << juntas(d);
}

// Each agreement of the part broken on purpose after its document was made names the worker, the two
// documents and the two figures: BRUNO's notice (4,480.00) and fine on the balance (6,000.00) changed
// after the S-2299 and the synthetic sheet; his record 32 read with another date.
TEST_F(MonthWithVacationAndDismissal, EachAgreementBrokenOnPurposeNamesTheWorkerTheDocumentsAndTheFigures) {
    const EventoMontado e = s2299dodesligado(*this, trabalhadordesligado);
    ASSERT_TRUE(e.erro.isEmpty()) << e.erro.toStdString();
    const QString sintetica = folhasintetica();
    QStringList sefip = arquivodosefip();
    const QString demonstrativo = QString("4-%1-%2").arg(empresa).arg(codigos.value(trabalhadordesligado));

    alteraritem(trabalhadordesligado, 4, 4002, Money::fromInt(1));
    alteraritem(trabalhadordesligado, 4, 4042, Money::fromInt(1));
    const QMap<int, Money> rescisao = itensdocalculo(*this, trabalhadordesligado, 4);
    EXPECT_EQ(conferirs2299(trabalhadordesligado, rescisao, e.xmlassinado, demonstrativo),
              (QStringList{"BRUNO LIMA: the termination's item 4002 4.481,00 but the S-2299's vrRubr of codRubr 4002 "
                           "4.480,00"}))
        << "the fine goes to the FGTS through the GRRF, not in the S-2299";
    EXPECT_EQ(conferirs2299(trabalhadordesligado, rescisao, e.xmlassinado, "4-9-9").value(0),
              QString("BRUNO LIMA: the termination's statement 4-9-9 but the S-2299's ideDmDev %1").arg(demonstrativo));
    EXPECT_EQ(conferirgrrf(trabalhadordesligado, rescisao, sintetica),
              QStringList{"BRUNO LIMA: the termination's FGTS fine (4041 to 4045) 6.263,69 but the synthetic sheet's "
                          "GRRF fine 6.262,69"});

    TrctDoDesligado trct = trctdodesligado(*this, trabalhadordesligado);
    QStringList banco = arquivodobanco();
    for (QString& l : banco)
        if (l.mid(13, 1) == "A" && l.mid(43, 30).trimmed() == trabalhadordesligado)
            l.replace(119, 15, QString::number(1009780).rightJustified(15, u'0'));
    EXPECT_EQ(conferirtrct(trabalhadordesligado, reais(1009680), trct, banco),
              QStringList{"BRUNO LIMA: the TRCT's net 10.096,80 but the bank file's credit 10.097,80"});

    for (QString& l : sefip)
        if (l.startsWith("32")) l.replace(125, 8, "21062025");
    EXPECT_EQ(conferirsefipdodesligado(trabalhadordesligado, QDate(2025, 6, 20), sefip),
              QStringList{"BRUNO LIMA: the termination's last day 20062025 but SEFIP's record 32 date 21062025"});
}

} // namespace
