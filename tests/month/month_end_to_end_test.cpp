// A whole month as an office runs it (tests/month/chain): every total the documents print must agree
// with the calculation's, and a disagreement names the two documents, the two figures and the worker.
#include "frame/data/dataset.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/office_month.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Amounts shown as amounts when an expectation fails.
static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

std::string juntas(const QStringList& divergencias) {
    return divergencias.join("\n").toStdString();
}

// The office's month on a fresh database: every test starts from it, calculated.
class MonthEndToEnd : public ::testing::Test, protected MesDoEscritorio {
protected:
    void SetUp() override { montar(escritorio); }
    InssDoCalculo inssdocalculo() { return {somadoitem(9011), somadoitem(5001), somadoitem(99)}; }
    QMap<int, Money> impostoretido() { return {{561, somadoitem(5002)}}; }
    // One item of one worker of the month changed by `diferenca`, as a scratch copy of the month is
    // broken on purpose after a document was made.
    void alteraritem(const QString& nome, int item, Money diferenca) {
        db.exec(QString("update cal set calval=calval+%1 where calemp=%2 and calcod=%3 and calmac='%4' and "
                        "calesp=1 and calpro=%5")
                    .arg(diferenca.format("0.00").replace(',', '.'))
                    .arg(empresa)
                    .arg(codigos.value(nome))
                    .arg(competencia.toString("yyyy-MM-dd"))
                    .arg(item));
    }
};

TEST_F(MonthEndToEnd, EveryWorkerIsCalculatedWithAPositiveNetPay) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    for (const Trabalhador& t : escritorio) {
        ASSERT_TRUE(calculo.contains(t.nome)) << t.nome.toStdString() << " has no net pay in the calculation";
        EXPECT_GT(calculo[t.nome].units(), 0) << t.nome.toStdString() << " nets " << emreais(calculo[t.nome]).toStdString();
    }
    // ANA by hand, with the law of June 2025: salary 1,600.00; family allowance 2 children x 65.00 =
    // 130.00 (pay up to 1,906.04); INSS band by band 1,518.00 x 7.5 % = 113.85 + (1,600.00 - 1,518.00) x
    // 9 % = 7.38, 121.23; income tax: 1,600.00 - 121.23 - 2 x 189.59 is within the exempt band. Net pay
    // 1,600.00 + 130.00 - 121.23 = 1,608.77.
    EXPECT_EQ(calculo.value("ANA SOUZA"), Money::fromCents(160877));
    // BRUNO's 10 overtime hours: 2,800.00 / 220 x 1.5 x 10 = 190.91, typed through the entries.
    Dataset q(tdm.zco);
    q.setSql("select calval from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=1 and calpro=500 ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigos.value("BRUNO LIMA"));
    q.setParam("mac", competencia);
    q.open();
    ASSERT_FALSE(q.isEmpty()) << "BRUNO LIMA has no overtime item";
    EXPECT_EQ(q.field("calval").asMoney(), Money::fromCents(19091));
    tdm.zco.endRead();
}

TEST_F(MonthEndToEnd, TheNetPaysAgreeWithThePayslipsAndBothSheets) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    const QMap<QString, Money> recibos = liquidosdosrecibos();
    EXPECT_EQ(recibos.size(), calculo.size()) << "payslips of " << recibos.size() << " workers";
    const QStringList doscontracheques = conferirrecibos(calculo, recibos);
    EXPECT_TRUE(doscontracheques.isEmpty()) << juntas(doscontracheques);
    const QStringList sintetica = conferirsintetica(calculo, folhasintetica());
    EXPECT_TRUE(sintetica.isEmpty()) << juntas(sintetica);
    const QStringList analitica = conferiranalitica(calculo, folhaanalitica());
    EXPECT_TRUE(analitica.isEmpty()) << juntas(analitica);
}

TEST_F(MonthEndToEnd, TheBankFileCreditsEveryNetPayAndItsTrailerTheirSum) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    const QStringList divergencias = conferirbanco(calculo, arquivodobanco());
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

TEST_F(MonthEndToEnd, TheSameRunASecondTimeChangesNothing) {
    const QStringList itens = itensdomes();
    ASSERT_GT(itens.size(), 6 * 5); // each worker's earnings, deductions, totals and bases at least
    const QStringList arquivo = arquivodobanco();
    const Money recibos = soma(liquidosdosrecibos());
    const QStringList sefip = arquivodosefip();

    calcular();
    const QStringList novamente = itensdomes();
    EXPECT_EQ(novamente.size(), itens.size());
    for (int i = 0; i < qMin(itens.size(), novamente.size()); ++i)
        EXPECT_EQ(novamente[i], itens[i]) << "item " << i << " of the month calculated a second time";
    EXPECT_EQ(soma(liquidosdosrecibos()), recibos) << "the payslips' \"Líquido\" total of the second run";

    // The file of the second run carries the same records after its header (whose batch number a
    // written file may advance).
    const QStringList outro = arquivodobanco();
    ASSERT_EQ(outro.size(), arquivo.size());
    EXPECT_EQ(outro.mid(1), arquivo.mid(1));
    // The SEFIP.RE prepared and written again holds the same bytes.
    EXPECT_EQ(arquivodosefip(), sefip);
}

// The INSS of June 2025, worked by hand from the calculation's items (each worker's base 9011, INSS 5001,
// family allowance 99, read back): bases 1,600.00 + 3,029.09 + 4,200.00 + 9,344.96 + 3,633.21 + 1,550.00 =
// 23,357.26; employer 20 % = 4,671.45 and RAT 2 % x FAP 1.0000 = 467.15, together 5,138.60; third parties
// 5.8 % = 1,354.72; the employees' INSS 121.23 + 256.90 + 397.60 + 951.63 + 329.40 + 116.73 = 2,173.49;
// family allowance 130.00. The GPS's box 6 is 5,138.60 + 2,173.49 - 130.00 = 7,182.09 and its total with
// the third parties 8,536.81, the synthetic sheet's "TOTAL".
TEST_F(MonthEndToEnd, TheInssOfThePayrollAgreesWithTheSummaryAndTheGps) {
    const InssDoCalculo c = inssdocalculo();
    EXPECT_EQ(c.bases, Money::fromCents(2335726));
    EXPECT_EQ(c.segurados, Money::fromCents(217349));
    const BlocoInss b = blocoinssdomes(*this);
    const QList<GuiaGps> guias = guiasgpsdomes(*this);
    const QStringList divergencias = conferirinss(c, b, guias);
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
    EXPECT_EQ(b.empresa, Money::fromCents(513860));
    EXPECT_EQ(b.terceiros, Money::fromCents(135472));
    ASSERT_EQ(guias.size(), 1);
    EXPECT_EQ(guias[0].inss, Money::fromCents(718209));
    EXPECT_EQ(guias[0].total, Money::fromCents(853681));
}

// The income tax withheld in June 2025 goes out in one DARF of revenue code 0561. CARLA by hand: pay
// 4,500.00 less 2 days of absence 300.00 = 4,200.00; INSS band by band 113.85 + 114.8292 + 167.634 +
// 1.2838 = 397.60; her legal deductions 397.60 + 189.59 = 587.19 are less than the simplified discount of
// 607.20, so the base is 4,200.00 - 607.20 = 3,592.80 and the tax 3,592.80 x 15 % - 394.16 = 144.76. With
// DANIEL's 1,399.44 and EDUARDA's 59.74 the month withholds 1,603.94.
TEST_F(MonthEndToEnd, TheIncomeTaxWithheldAgreesWithTheDarf) {
    EXPECT_EQ(somadoitem(5002), Money::fromCents(160394));
    const QList<GuiaDarf> guias = guiasdarfdomes(*this);
    QList<int> codigos;
    for (const GuiaDarf& g : guias)
        if (!g.pis() && !codigos.contains(g.codreceita.value_or(0))) codigos << g.codreceita.value_or(0);
    EXPECT_EQ(codigos, QList<int>{561}) << "the DARF's revenue codes";
    const QStringList divergencias = conferirdarf(impostoretido(), guias);
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

// The FGTS deposit of June 2025 (item 9006) is 8 % of each worker's FGTS base (2 % for an apprentice,
// category 07), and SEFIP declares that base in record 30's "remuneração sem 13º salário" (positions
// 168-182) and "remuneração do 13º salário" (183-197), in cents. By hand, the bases are the INSS bases of
// the month (no item of theirs is outside either): ANA 1,600.00 x 8 % = 128.00; BRUNO 3,029.09 x 8 % =
// 242.3272, 242.33; CARLA 4,200.00 = 336.00; DANIEL 9,344.96 = 747.5968, 747.60; EDUARDA 3,633.21 =
// 290.6568, 290.66; FABIO 1,550.00 = 124.00. The month's deposit 1,868.59.
TEST_F(MonthEndToEnd, TheFgtsOfThePayrollIsEightPercentOfSefipsRecord30Bases) {
    const QMap<QString, Money> fgts = itempornome(9006);
    ASSERT_EQ(fgts.size(), escritorio.size()) << "FGTS deposits of " << fgts.size() << " workers";
    EXPECT_EQ(soma(fgts), Money::fromCents(186859));

    const QStringList linhas = arquivodosefip();
    ASSERT_FALSE(linhas.isEmpty());
    QStringList tipos;
    for (const QString& l : linhas)
        tipos << l.left(2);
    EXPECT_EQ(tipos.first(), "00");
    EXPECT_EQ(tipos.last(), "90");
    EXPECT_EQ(linhas.first().mid(291, 6), "202506") << "record 00's competence";
    EXPECT_EQ(linhas.first().mid(297, 3), "115") << "record 00's collection code";
    EXPECT_EQ(linhas.filter(QRegularExpression("^30")).size(), escritorio.size()) << "SEFIP's records 30";
    const QStringList divergencias = conferirfgts(fgts, linhas);
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

// Each agreement, broken on purpose after its document was made (one worker's figure changed in the
// scratch month), names the worker, the two documents and the two figures. ANA's net pay is 1,608.77,
// her FGTS 128.00 on her base of 1,600.00; the month withholds 1,603.94 of income tax and its employees'
// INSS is 2,173.49.
TEST_F(MonthEndToEnd, EachAgreementBrokenOnPurposeNamesTheWorkerTheDocumentsAndTheFigures) {
    const QStringList banco = arquivodobanco();
    const QMap<QString, Money> recibos = liquidosdosrecibos();
    const QString sintetica = folhasintetica();
    const QStringList sefip = arquivodosefip();
    const QList<GuiaDarf> darf = guiasdarfdomes(*this);
    QList<GuiaGps> gps = guiasgpsdomes(*this);
    const BlocoInss bloco = blocoinssdomes(*this);
    ASSERT_TRUE(conferirbanco(liquidosdocalculo(), banco).isEmpty());

    alteraritem("ANA SOUZA", 9005, Money::fromInt(1));
    alteraritem("ANA SOUZA", 9006, Money::fromInt(1));
    alteraritem("DANIEL ROCHA", 5002, Money::fromInt(1));
    const QMap<QString, Money> calculo = liquidosdocalculo();
    EXPECT_EQ(conferirbanco(calculo, banco),
              (QStringList{"ANA SOUZA: net pay of the calculation 1.609,77 but the bank file credits 1.608,77",
                           "sum of the net pays " + emreais(soma(calculo)) + " but the bank file's trailer total " +
                               emreais(soma(calculo) - Money::fromInt(1))}));
    EXPECT_TRUE(conferirrecibos(calculo, recibos)
                    .contains("ANA SOUZA: net pay of the calculation 1.609,77 but the payslip's \"Líquido\" 1.608,77"))
        << juntas(conferirrecibos(calculo, recibos));
    EXPECT_EQ(conferirsintetica(calculo, sintetica),
              QStringList{"sum of the net pays " + emreais(soma(calculo)) + " but the synthetic sheet's net " +
                          emreais(soma(calculo) - Money::fromInt(1))});
    EXPECT_TRUE(conferirfgts(itempornome(9006), sefip)
                    .contains("ANA SOUZA: FGTS of the calculation 129,00 but SEFIP's record 30 base 1.600,00 x 8 % = 128,00"))
        << juntas(conferirfgts(itempornome(9006), sefip));
    EXPECT_EQ(conferirdarf(impostoretido(), darf),
              QStringList{"the income tax withheld by the calculation under 0561 1.604,94 but the DARF 0561's principal "
                          "1.603,94"});
    gps[0].segurados += Money::fromInt(1);
    EXPECT_TRUE(conferirinss(inssdocalculo(), bloco, gps)
                    .contains("the synthetic sheet's employees' INSS 2.173,49 but the GPS's 2.174,49"))
        << juntas(conferirinss(inssdocalculo(), bloco, gps));
}

} // namespace
