// A whole month as an office runs it (tests/month/chain): every total the documents print must agree
// with the calculation's, and a disagreement names the two documents, the two figures and the worker.
#include "tests/month/chain/office_month.h"
#include "calc/monthly/calculation_control.h"
#include "frame/data/dataset.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payslips/guides/darf_guide.h"
#include "reports/payslips/guides/gps_guide.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Amounts shown as amounts when an expectation fails.
static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

QString emreais(Money valor) {
    return valor.format(",0.00");
}

// A printed amount ("12.345,67") as money; a text that is none fails the test.
Money valorimpresso(const QString& texto) {
    const std::optional<Money> m = Money::parseTyped(texto);
    EXPECT_TRUE(m.has_value()) << texto.toStdString();
    return m.value_or(Money());
}

// The last amount printed after `rotulo` on the pages, or nothing when the label is not there.
std::optional<Money> ultimovalorapos(const QString& paginas, const QString& rotulo) {
    const QRegularExpression re(QRegularExpression::escape(rotulo) + R"(\s*(-?[\d.]+,\d\d))");
    std::optional<Money> ultimo;
    for (auto it = re.globalMatch(paginas); it.hasNext();)
        ultimo = valorimpresso(it.next().captured(1));
    return ultimo;
}

// The office's month on a fresh database: every test starts from it, calculated.
class MonthEndToEnd : public ::testing::Test, protected MesDoEscritorio {
protected:
    void SetUp() override { montar(escritorio); }
};

Money soma(const QMap<QString, Money>& valores) {
    Money total;
    for (Money v : valores)
        total += v;
    return total;
}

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
    const QMap<QString, Money> recibos = liquidosdosrecibos();
    ASSERT_EQ(calculo.size(), escritorio.size());
    for (auto it = calculo.cbegin(); it != calculo.cend(); ++it)
        EXPECT_EQ(recibos.value(it.key()), it.value())
            << it.key().toStdString() << ": net pay of the calculation " << emreais(it.value()).toStdString()
            << " but the payslip's \"Líquido\" " << emreais(recibos.value(it.key())).toStdString();
    EXPECT_EQ(recibos.size(), calculo.size()) << "payslips of " << recibos.size() << " workers, calculation of "
                                              << calculo.size();
    const Money total = soma(calculo);
    EXPECT_EQ(soma(recibos), total) << "sum of the net pays " << emreais(total).toStdString()
                                    << " but the payslips' \"Líquido\" total " << emreais(soma(recibos)).toStdString();

    // The synthetic sheet's general summary: "9005 LIQUIDO A RECEBER <workers> <hours> <total>".
    const QString sintetica = folhasintetica();
    const QRegularExpression linha(R"(9005 LIQUIDO A RECEBER ([\d.]+,\d\d) ([\d.]+,\d\d) ([\d.]+,\d\d))");
    const QRegularExpressionMatch m = linha.match(sintetica);
    ASSERT_TRUE(m.hasMatch()) << "no net-pay line in the synthetic sheet:\n" << sintetica.toStdString();
    EXPECT_EQ(valorimpresso(m.captured(1)), Money::fromInt(escritorio.size()))
        << "the synthetic sheet's net pay counts " << m.captured(1).toStdString() << " workers";
    EXPECT_EQ(valorimpresso(m.captured(3)), total)
        << "sum of the net pays " << emreais(total).toStdString() << " but the synthetic sheet's net "
        << m.captured(3).toStdString();

    // The analytic sheet's grand total.
    const QString analitica = folhaanalitica();
    const std::optional<Money> liquido = ultimovalorapos(analitica, QString::fromUtf8("Líquido:"));
    ASSERT_TRUE(liquido.has_value()) << "no \"Líquido:\" in the analytic sheet:\n" << analitica.toStdString();
    EXPECT_EQ(*liquido, total) << "sum of the net pays " << emreais(total).toStdString()
                               << " but the analytic sheet's \"Líquido:\" " << emreais(*liquido).toStdString();
}

TEST_F(MonthEndToEnd, TheBankFileCreditsEveryNetPayAndItsTrailerTheirSum) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    const QStringList linhas = arquivodobanco();
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas)
        ASSERT_EQ(l.size(), 240) << "a record of " << l.size() << " columns: " << l.toStdString();

    // Segment A (column 14 "A"): the name in columns 44 to 73, the amount in 120 to 134, in cents.
    QMap<QString, Money> creditos;
    QString trailer;
    for (const QString& l : linhas) {
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A")
            creditos[l.mid(43, 30).trimmed()] += Money::fromCents(l.mid(119, 15).toLongLong());
        if (l.mid(7, 1) == "5") trailer = l;
    }
    for (auto it = calculo.cbegin(); it != calculo.cend(); ++it)
        EXPECT_EQ(creditos.value(it.key()), it.value())
            << it.key().toStdString() << ": net pay of the calculation " << emreais(it.value()).toStdString()
            << " but the bank file credits " << emreais(creditos.value(it.key())).toStdString();
    EXPECT_EQ(creditos.size(), calculo.size());

    // The batch trailer (record 5): the records of the batch in columns 18 to 23, the sum of the
    // credits in 24 to 41.
    ASSERT_FALSE(trailer.isEmpty()) << "the bank file has no batch trailer";
    const Money total = soma(calculo);
    const Money dotrailer = Money::fromCents(trailer.mid(23, 18).toLongLong());
    EXPECT_EQ(dotrailer, total) << "sum of the net pays " << emreais(total).toStdString()
                                << " but the bank file's trailer total " << emreais(dotrailer).toStdString();
    EXPECT_EQ(trailer.mid(17, 6).toInt(), linhas.size() - 2) << trailer.toStdString();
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
    const Money bases = somadoitem(9011);
    const Money segurados = somadoitem(5001);
    const Money familia = somadoitem(99);
    EXPECT_EQ(bases, Money::fromCents(2335726));
    EXPECT_EQ(segurados, Money::fromCents(217349));

    ContextoDoResumo c;
    c.mes = competencia;
    c.competencia = competencia;
    c.empresa = empresa;
    c.plano = plano;
    c.niveiscentro = 1;
    const BlocoInss b = blocoinssgeral(tdm.zco, c, lerempresadoresumo(tdm.zco, empresa));
    OpcoesDaGps o;
    o.mes = competencia;
    const QList<GuiaGps> guias = guiasdagps(tdm.zco, empresa, plano, 1, o);
    tdm.zco.endRead();
    ASSERT_EQ(guias.size(), 1);
    const GuiaGps& g = guias[0];

    EXPECT_EQ(b.binsssal, bases) << "the INSS bases of the calculation " << emreais(bases).toStdString()
                                 << " but the synthetic sheet's base " << emreais(b.binsssal).toStdString();
    EXPECT_EQ(b.segurados, segurados) << "the employees' INSS of the calculation " << emreais(segurados).toStdString()
                                      << " but the synthetic sheet's " << emreais(b.segurados).toStdString();
    EXPECT_EQ(g.segurados, b.segurados) << "the synthetic sheet's employees' INSS " << emreais(b.segurados).toStdString()
                                        << " but the GPS's " << emreais(g.segurados).toStdString();
    EXPECT_EQ(b.empresa, Money::fromCents(513860));
    EXPECT_EQ(g.patronal + g.rat, b.empresa)
        << "the synthetic sheet's employer INSS " << emreais(b.empresa).toStdString() << " but the GPS's employer "
        << emreais(g.patronal).toStdString() << " + RAT " << emreais(g.rat).toStdString();
    EXPECT_EQ(b.terceiros, Money::fromCents(135472));
    EXPECT_EQ(g.terceiros, b.terceiros) << "the synthetic sheet's third parties " << emreais(b.terceiros).toStdString()
                                        << " but the GPS's box 9 " << emreais(g.terceiros).toStdString();
    EXPECT_EQ(g.familia, familia) << "the family allowance of the calculation " << emreais(familia).toStdString()
                                  << " but the GPS's " << emreais(g.familia).toStdString();
    EXPECT_EQ(g.inss, Money::fromCents(718209));
    EXPECT_EQ(g.inss, b.empresa + b.segurados - familia)
        << "the GPS's box 6 " << emreais(g.inss).toStdString() << " but the sheet's employer + employees - family "
        << emreais(b.empresa + b.segurados - familia).toStdString();
    EXPECT_EQ(g.total, b.totalinss) << "the synthetic sheet's INSS \"TOTAL\" " << emreais(b.totalinss).toStdString()
                                    << " but the GPS's total " << emreais(g.total).toStdString();
    EXPECT_EQ(g.total, Money::fromCents(853681));
}

// The income tax withheld in June 2025 goes out in one DARF of revenue code 0561. CARLA by hand: pay
// 4,500.00 less 2 days of absence 300.00 = 4,200.00; INSS band by band 113.85 + 114.8292 + 167.634 +
// 1.2838 = 397.60; her legal deductions 397.60 + 189.59 = 587.19 are less than the simplified discount of
// 607.20, so the base is 4,200.00 - 607.20 = 3,592.80 and the tax 3,592.80 x 15 % - 394.16 = 144.76. With
// DANIEL's 1,399.44 and EDUARDA's 59.74 the month withholds 1,603.94.
TEST_F(MonthEndToEnd, TheIncomeTaxWithheldAgreesWithTheDarf) {
    const EmpresaDaDarf e = lerempresadadarf(tdm.zco, empresa);
    ParametrosDaDarf p;
    p.cod = empresa;
    p.mes = competencia;
    p.cen = plano;
    p.niv = 1;
    p.reg = e.emprir;
    p.cg1 = e.empcg1;
    p.nom = e.empnom;
    p.fon = fonedadarf(e);
    p.cgm = inscricaodadarf(tdm.zco, e);
    p.pct = e.empvpa;
    p.pis = pispendentedadarf(tdm.zco, e, competencia, competencia);
    Dataset q(tdm.zco);
    abrirdarf(q, p);
    const QList<GuiaDarf> guias = guiasdadarf(q);
    tdm.zco.endRead();
    EXPECT_EQ(somadoitem(5002), Money::fromCents(160394));
    QMap<int, Money> porcodigo;
    for (const GuiaDarf& g : guias)
        if (!g.pis()) porcodigo[g.codreceita.value_or(0)] += g.principal;
    EXPECT_EQ(porcodigo.keys(), QList<int>{561}) << "the DARF's revenue codes";
    EXPECT_EQ(porcodigo.value(561), somadoitem(5002))
        << "the income tax withheld by the calculation " << emreais(somadoitem(5002)).toStdString()
        << " but the DARF 0561's principal " << emreais(porcodigo.value(561)).toStdString();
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
    for (const QString& l : linhas) {
        ASSERT_EQ(l.size(), 360) << "a record of " << l.size() << " positions: " << l.toStdString();
        ASSERT_EQ(l.right(1), "*") << l.toStdString();
    }
    QStringList tipos;
    for (const QString& l : linhas)
        tipos << l.left(2);
    EXPECT_EQ(tipos.first(), "00");
    EXPECT_EQ(tipos.last(), "90");
    EXPECT_EQ(linhas.first().mid(291, 6), "202506") << "record 00's competence";
    EXPECT_EQ(linhas.first().mid(297, 3), "115") << "record 00's collection code";

    struct Declarado {
        Money base;
        int aliquota = 8;
    };
    QMap<QString, Declarado> sefip;
    for (const QString& l : linhas) {
        if (!l.startsWith("30")) continue;
        Declarado& d = sefip[l.mid(53, 70).trimmed()];
        d.base += Money::fromCents(l.mid(167, 15).toLongLong()) + Money::fromCents(l.mid(182, 15).toLongLong());
        if (l.mid(51, 2) == "07") d.aliquota = 2;
    }
    EXPECT_EQ(sefip.size(), escritorio.size()) << "SEFIP's record 30 names " << sefip.size() << " workers";
    Money totalsefip;
    for (auto it = fgts.cbegin(); it != fgts.cend(); ++it) {
        ASSERT_TRUE(sefip.contains(it.key())) << it.key().toStdString() << " has FGTS "
                                             << emreais(it.value()).toStdString()
                                             << " in the calculation but no record 30 in SEFIP.RE";
        const Declarado& d = sefip[it.key()];
        const Money deposito = (d.base * d.aliquota).div(Money::fromInt(100), Rounding::HalfUp, 2);
        totalsefip += deposito;
        EXPECT_EQ(deposito, it.value())
            << it.key().toStdString() << ": FGTS of the calculation " << emreais(it.value()).toStdString()
            << " but SEFIP's record 30 base " << emreais(d.base).toStdString() << " x " << d.aliquota << " % = "
            << emreais(deposito).toStdString();
    }
    EXPECT_EQ(totalsefip, soma(fgts)) << "the month's FGTS of the calculation " << emreais(soma(fgts)).toStdString()
                                      << " but SEFIP's record 30 bases x 8 % " << emreais(totalsefip).toStdString();
}

} // namespace
