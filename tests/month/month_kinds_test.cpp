// The month of an office of 50 workers of the kinds an office keeps (tests/month/chain/office_kinds): every
// agreement of the month's documents with its calculation, and the kinds' own figures worked by hand.
#include "frame/data/dataset.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/office_kinds.h"
#include "tests/month/chain/office_month.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

namespace k = tiposdoescritorio;

std::string juntas(const QStringList& divergencias) {
    return divergencias.join("\n").toStdString();
}

// The office of 50 and its month, built once for the whole suite (two cores in CI): the tests read it.
class EscritorioCompleto : public MesDoEscritorio {
public:
    // One item of one worker of the month, by name (0 when he has none).
    Money item(const QString& nome, int codigo) { return itempornome(codigo).value(nome); }
    // The record 30 of one worker in the month's SEFIP.RE.
    QString registro30(const QStringList& sefip, const QString& nome) {
        for (const QString& l : sefip)
            if (l.startsWith("30") && l.mid(53, 70).trimmed() == nome) return l;
        return {};
    }
};

class MonthOfFiftyWorkers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        mes = std::make_unique<EscritorioCompleto>();
        mes->montar(escritoriocompleto());
    }
    static void TearDownTestSuite() { mes.reset(); }
    void SetUp() override { ASSERT_TRUE(mes) << "the month of the office was not built"; }
    static std::unique_ptr<EscritorioCompleto> mes;
};
std::unique_ptr<EscritorioCompleto> MonthOfFiftyWorkers::mes;

// The kinds' own figures, by hand with the law of June 2025 (INSS bands 1,518.00 / 2,793.88 / 4,190.83 /
// 8,157.41 at 7.5 / 9 / 12 / 14 %; income tax exempt up to 2,428.80, then 7.5 % - 182.16, 15 % - 394.16,
// 22.5 % - 675.49, 27.5 % - 908.73, or the simplified discount of 607.20 when it is larger).
// - HELENA, director without FGTS (category 722, SEFIP 11): pro-labore 12,000.00 (item 48); the individual
//   contributor's 11 % up to the ceiling (Lei 8.212/1991 art. 21, withheld by the company, Lei 10.666/2003
//   art. 4): 8,157.41 x 11 % = 897.3151, 897.32; income tax (12,000.00 - 897.32) x 27.5 % - 908.73 =
//   2,144.51; net 12,000.00 - 897.32 - 2,144.51 = 8,958.17; no FGTS.
// - IGOR, apprentice (category 103, SEFIP 07): 1,100.00; INSS 7.5 % = 82.50; no tax; net 1,017.50; FGTS 2 %
//   (Lei 8.036/1990 art. 15 § 7) = 22.00.
// - JULIA, intern (category 901, kind 6): the grant 1,200.00 (item 19), no INSS (Lei 11.788/2008 art. 12:
//   no mandatory insurance), no FGTS (no employment), exempt: net 1,200.00.
// - KLEBER, teacher (kind 7): his contract's 20 class hours a week x 4.5 weeks = 90 hours x 45.00 =
//   4,050.00 (item 33) and the weekly rest of one sixth, 675.00 (item 43): 4,725.00.
// - LUCAS, alimony of 20 % of the month's salary without deductions: 3,000.00 x 20 % = 600.00 (item 5010);
//   INSS 113.85 + 114.8292 + (3,000.00 - 2,793.88) x 12 % = 24.7344, 253.41; the tax base 3,000.00 - 253.41
//   - 600.00 = 2,146.59 is exempt; net 3,000.00 - 253.41 - 600.00 = 2,146.59.
// - MARINA, transport vouchers: 6 % of 2,500.00 = 150.00 (item 5020, Lei 7.418/1985 art. 4), less than
//   the month's vouchers cost (2 a day x 22 days x 5.50 = 242.00); INSS 113.85 + 88.38 = 202.23; no tax;
//   net 2,500.00 - 202.23 - 150.00 = 2,147.77.
// - NATALIA, health plan: the discount typed, 180.00 (item 5034); INSS 113.85 + 114.8292 + 84.7344 =
//   313.41; tax (3,500.00 - 607.20) x 15 % - 394.16 = 39.76; net 3,500.00 - 313.41 - 39.76 - 180.00 =
//   2,966.83.
TEST_F(MonthOfFiftyWorkers, EveryKindIsCalculatedAsTheLawHasIt) {
    const QMap<QString, Money> liquidos = mes->liquidosdocalculo();
    ASSERT_EQ(liquidos.size(), 50);
    for (const Trabalhador& t : escritoriocompleto())
        EXPECT_GT(liquidos.value(t.nome).units(), 0) << t.nome.toStdString() << " has no positive net pay";

    EXPECT_EQ(mes->item(k::diretor, 48), Money::fromCents(1200000));
    EXPECT_EQ(mes->item(k::diretor, 5001), Money::fromCents(89732));
    EXPECT_EQ(mes->item(k::diretor, 5002), Money::fromCents(214451));
    EXPECT_EQ(liquidos.value(k::diretor), Money::fromCents(895817));
    EXPECT_EQ(mes->item(k::diretor, 9006), Money());

    EXPECT_EQ(mes->item(k::aprendiz, 5001), Money::fromCents(8250));
    EXPECT_EQ(mes->item(k::aprendiz, 9006), Money::fromCents(2200));
    EXPECT_EQ(liquidos.value(k::aprendiz), Money::fromCents(101750));

    EXPECT_EQ(mes->item(k::estagiaria, 19), Money::fromCents(120000));
    EXPECT_EQ(mes->item(k::estagiaria, 5001), Money());
    EXPECT_EQ(mes->item(k::estagiaria, 9006), Money());
    EXPECT_EQ(liquidos.value(k::estagiaria), Money::fromCents(120000));

    EXPECT_EQ(mes->item(k::professor, 33), Money::fromCents(405000));
    EXPECT_EQ(mes->item(k::professor, 43), Money::fromCents(67500));

    EXPECT_EQ(mes->item(k::pensao, 5010), Money::fromCents(60000));
    EXPECT_EQ(liquidos.value(k::pensao), Money::fromCents(214659));
    EXPECT_EQ(mes->item(k::vales, 5020), Money::fromCents(15000));
    EXPECT_EQ(liquidos.value(k::vales), Money::fromCents(214777));
    EXPECT_EQ(mes->item(k::planodesaude, 5034), Money::fromCents(18000));
    EXPECT_EQ(liquidos.value(k::planodesaude), Money::fromCents(296683));
}

TEST_F(MonthOfFiftyWorkers, TheNetPaysAgreeWithThePayslipsBothSheetsAndTheBankFile) {
    const QMap<QString, Money> calculo = mes->liquidosdocalculo();
    ASSERT_EQ(calculo.size(), 50);
    const QMap<QString, Money> recibos = mes->liquidosdosrecibos();
    EXPECT_EQ(recibos.size(), 50) << "payslips of " << recibos.size() << " workers";
    QStringList divergencias = conferirrecibos(calculo, recibos);
    divergencias << conferirsintetica(calculo, mes->folhasintetica());
    divergencias << conferiranalitica(calculo, mes->folhaanalitica());
    divergencias << conferirbanco(calculo, mes->arquivodobanco());
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

// The employer pays 20 % on the employees' bases, RAT 2 % x FAP 1.0000 and the third parties' 5.8 % on
// them, and on the director's pro-labore only its own 20 % (Lei 8.212/1991 art. 22 III): 12,000.00 x 20 % =
// 2,400.00, without the ceiling, RAT or third parties.
TEST_F(MonthOfFiftyWorkers, TheInssAgreesWithTheSummaryAndTheGpsTheDirectorPayingTwentyPercent) {
    const InssDoCalculo c{mes->somadoitem(9011), mes->somadoitem(5001), mes->somadoitem(99)};
    const BlocoInss b = blocoinssdomes(*mes);
    const QList<GuiaGps> guias = guiasgpsdomes(*mes);
    const QStringList divergencias = conferirinss(c, b, guias);
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
    const Money empregados = c.bases - mes->item(k::diretor, 9011);
    const auto porcento = [](Money base, int taxa, int decimos = 0) {
        return (base * (taxa * 10 + decimos)).div(Money::fromInt(1000), Rounding::HalfUp, 2);
    };
    EXPECT_EQ(b.empresa, porcento(empregados, 20) + porcento(empregados, 2) + Money::fromCents(240000));
    EXPECT_EQ(b.terceiros, porcento(empregados, 5, 8));
}

TEST_F(MonthOfFiftyWorkers, TheIncomeTaxWithheldAgreesWithTheDarf) {
    const QStringList divergencias = conferirdarf({{561, mes->somadoitem(5002)}}, guiasdarfdomes(*mes));
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

// SEFIP declares the apprentice under category 07 (his deposit at 2 %), the director under 11 (no FGTS,
// his pro-labore declared for the INSS) and not the intern; each deposit is its record 30's base at its
// rate. The agreement broken on purpose names the worker, the documents and the figures: the apprentice's
// 22.00 taken as 88.00 (8 %), a deposit for the director.
TEST_F(MonthOfFiftyWorkers, TheFgtsIsSefipsRecord30BasesAtEightOrTwoPercent) {
    const QMap<QString, Money> fgts = mes->itempornome(9006);
    const QStringList sefip = mes->arquivodosefip();
    EXPECT_EQ(sefip.filter(QRegularExpression("^30")).size(), 49) << "SEFIP's records 30";
    const QStringList divergencias = conferirfgts(fgts, sefip);
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);

    const QString aprendiz = mes->registro30(sefip, k::aprendiz);
    ASSERT_FALSE(aprendiz.isEmpty()) << "no record 30 of the apprentice";
    EXPECT_EQ(aprendiz.mid(51, 2), "07");
    EXPECT_EQ(aprendiz.mid(167, 15).toLongLong(), 110000);
    const QString diretor = mes->registro30(sefip, k::diretor);
    ASSERT_FALSE(diretor.isEmpty()) << "no record 30 of the director";
    EXPECT_EQ(diretor.mid(51, 2), "11");
    EXPECT_EQ(diretor.mid(167, 15).toLongLong(), 1200000);
    EXPECT_TRUE(mes->registro30(sefip, k::estagiaria).isEmpty()) << "the intern is declared in SEFIP";

    QMap<QString, Money> quebrado = fgts;
    quebrado[k::aprendiz] = Money::fromCents(8800);
    quebrado[k::diretor] = Money::fromCents(96000);
    const QStringList quebradas = conferirfgts(quebrado, sefip);
    EXPECT_TRUE(quebradas.contains(
        "IGOR MENEZES: FGTS of the calculation 88,00 but SEFIP's record 30 base 1.100,00 x 2 % = 22,00"))
        << juntas(quebradas);
    EXPECT_TRUE(quebradas.contains(
        "HELENA PRADO: FGTS 960,00 in the calculation but SEFIP's record 30 declares category 11, without FGTS"))
        << juntas(quebradas);
}

// The month of the 50 calculated again gives the same items and files (so no test of the suite depends on
// the order it runs in).
TEST_F(MonthOfFiftyWorkers, TheSameRunASecondTimeChangesNothing) {
    const QStringList itens = mes->itensdomes();
    const QStringList sefip = mes->arquivodosefip();
    const QStringList banco = mes->arquivodobanco();
    mes->calcular();
    EXPECT_EQ(mes->itensdomes(), itens);
    EXPECT_EQ(mes->arquivodosefip(), sefip);
    EXPECT_EQ(mes->arquivodobanco().mid(1), banco.mid(1));
}

} // namespace
