// The 13th salary of the office's workers, paid as the office pays it after its month of June 2025
// (tests/month/chain/thirteenth_salary): the first instalment in November, the second in December. Every
// figure the documents print must agree with the calculation's, and a disagreement names the worker, the
// two documents and the two figures.
//
// The 13th by hand, with the law of 2025 (Lei 4.090/1962 and 4.749/1965): one twelfth of the month's salary
// for each month of the year with 15 days or more of work; the first instalment is half of it, paid by 30
// November with neither INSS nor income tax; the second, by 20 December, is the whole less the first, and
// the INSS (band by band, 7.5 % up to 1,518.00, 9 % up to 2,793.88, 12 % up to 4,190.83, 14 % up to the
// ceiling 8,157.41) and the income tax (exclusively at source on the 13th less its INSS and 189.59 a
// dependant) of the whole 13th are withheld from it. The union asks for no averages of variable pay.
//   ANA      1,600.00, 12 twelfths: first 800.00; INSS 113.85 + 82.00 x 9 % = 121.23; tax base 1,600.00 -
//            121.23 - 2 x 189.59 = 1,099.59, exempt; second 1,600.00 - 800.00 - 121.23 = 678.77.
//   BRUNO    2,800.00: first 1,400.00; INSS 113.85 + 114.8292 + 6.12 x 12 % = 229.4136, 229.41; tax
//            2,570.59 x 7.5 % - 182.16 = 10.63; second 2,800.00 - 1,400.00 - 229.41 - 10.63 = 1,159.96.
//   CARLA    4,500.00, one child: first 2,250.00; INSS 113.85 + 114.8292 + 167.634 + 309.17 x 14 % =
//            439.597, 439.60; tax base 4,500.00 - 439.60 - 189.59 = 3,870.81, x 22.5 % - 675.49 = 195.44;
//            second 4,500.00 - 2,250.00 - 439.60 - 195.44 = 1,614.96.
//   DANIEL   9,200.00: first 4,600.00; INSS at the ceiling 951.63; tax (9,200.00 - 951.63) x 27.5 % -
//            908.73 = 1,359.57; second 9,200.00 - 4,600.00 - 951.63 - 1,359.57 = 2,288.80.
//   EDUARDA  15.50 an hour over the shift's 220 hours, 3,410.00 a month, one child: first 1,705.00; INSS
//            113.85 + 114.8292 + 616.12 x 12 % = 302.61; tax (3,410.00 - 302.61 - 189.59) x 15 % - 394.16 =
//            43.51; second 3,410.00 - 1,705.00 - 302.61 - 43.51 = 1,358.88.
//   FABIO    3,100.00, admitted 16/06/2025: June (15 days) to December, 7 twelfths, the 13th 3,100.00 x
//            7 / 12 = 1,808.33; first 904.17; INSS 113.85 + 290.33 x 9 % = 139.98, exempt of tax;
//            second 1,808.33 - 904.17 - 139.98 = 764.18.
#include "tests/month/chain/thirteenth_salary.h"

#include "frame/data/dataset.h"
#include "reports/payslips/guides/darf_guide.h"
#include "reports/payslips/guides/gps_guide.h"

#include <QMap>

#include <gtest/gtest.h>

static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

std::string emreais(Money valor) {
    return valor.format(",0.00").toStdString();
}

Money reais(const char* valor) {
    return Money::parseTyped(QString::fromLatin1(valor)).value_or(Money());
}

Money soma(const QMap<QString, Money>& valores) {
    Money total;
    for (Money v : valores)
        total += v;
    return total;
}

// What the law gives each worker, worked out above.
struct DecimoDoTrabalhador {
    const char* nome;
    const char* primeira; // item 10, half of the 13th
    const char* integral; // item 11, the whole 13th
    const char* inss;     // item 5004
    const char* irf;      // item 5022
    const char* segunda;  // the second instalment's net pay
};
const DecimoDoTrabalhador decimos[] = {
    {"ANA SOUZA", "800,00", "1600,00", "121,23", "0,00", "678,77"},
    {"BRUNO LIMA", "1400,00", "2800,00", "229,41", "10,63", "1159,96"},
    {"CARLA DIAS", "2250,00", "4500,00", "439,60", "195,44", "1614,96"},
    {"DANIEL ROCHA", "4600,00", "9200,00", "951,63", "1359,57", "2288,80"},
    {"EDUARDA REIS", "1705,00", "3410,00", "302,61", "43,51", "1358,88"},
    {"FABIO COSTA", "904,17", "1808,33", "139,98", "0,00", "764,18"},
};

// A credit file's segment A credits by name and its batch trailer's total.
struct Creditos {
    QMap<QString, Money> porfuncionario;
    Money trailer;
    int registros = -1;
    int linhas = 0;
};
Creditos creditosdoarquivo(const QStringList& linhas) {
    Creditos c;
    c.linhas = int(linhas.size());
    for (const QString& l : linhas) {
        EXPECT_EQ(l.size(), 240) << "a record of " << l.size() << " columns: " << l.toStdString();
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A")
            c.porfuncionario[l.mid(43, 30).trimmed()] += Money::fromCents(l.mid(119, 15).toLongLong());
        if (l.mid(7, 1) == "5") {
            c.trailer = Money::fromCents(l.mid(23, 18).toLongLong());
            c.registros = l.mid(17, 6).toInt();
        }
    }
    return c;
}

// Each worker's record 30 of a SEFIP.RE: the remuneration without the 13th (positions 168-182) and the
// 13th's (183-197), in cents.
struct Remuneracao {
    Money sem13;
    Money decimo;
};
QMap<QString, Remuneracao> registros30(const QStringList& linhas) {
    QMap<QString, Remuneracao> r;
    for (const QString& l : linhas) {
        EXPECT_EQ(l.size(), 360) << "a record of " << l.size() << " positions: " << l.toStdString();
        if (!l.startsWith("30")) continue;
        Remuneracao& w = r[l.mid(53, 70).trimmed()];
        w.sem13 += Money::fromCents(l.mid(167, 15).toLongLong());
        w.decimo += Money::fromCents(l.mid(182, 15).toLongLong());
    }
    return r;
}

Money oitoporcento(Money base) {
    return (base * 8).div(Money::fromInt(100), Rounding::HalfUp, 2);
}

// The office's June, then November with its payroll and the first instalment: every test starts there.
class MonthThirteenthSalary : public ::testing::Test, protected MesDoEscritorio {
protected:
    void SetUp() override {
        montar(escritorio);
        pagarnovembro(*this);
    }

    // The month's DARF guides of income tax by their observation ("IRRF - 13 SALARIO" ...): the revenue
    // code and the principal.
    QMap<QString, GuiaDarf> darfs() {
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
        QMap<QString, GuiaDarf> guias;
        for (const GuiaDarf& g : guiasdadarf(q))
            if (!g.pis()) guias[g.observacao1.trimmed()] = g;
        tdm.zco.endRead();
        return guias;
    }

    // Each worker's net pay of an instalment = his payslip's "Líquido" (the payslips' calculation
    // `recibo`) = his credit in the bank's CNAB 240 file (the credit form's calculation `credito`, paid on
    // `pagamento`), and the payslips' total = the file's batch trailer.
    void conferirpagamento(const char* parcela, const QMap<QString, Money>& liquidos, int recibo, int credito,
                           const QDate& pagamento) {
        const QMap<QString, Money> recibos = liquidosdosrecibos(recibo);
        const Creditos banco = creditosdoarquivo(arquivodobanco(credito, pagamento));
        for (auto it = liquidos.cbegin(); it != liquidos.cend(); ++it) {
            const Money dorecibo = recibos.value(it.key());
            EXPECT_EQ(dorecibo, it.value())
                << it.key().toStdString() << ": the " << parcela << " instalment's net pay "
                << emreais(it.value()) << " but the payslip's \"Líquido\" " << emreais(dorecibo);
            EXPECT_EQ(banco.porfuncionario.value(it.key()), dorecibo)
                << it.key().toStdString() << ": the " << parcela << " instalment's payslip \"Líquido\" "
                << emreais(dorecibo) << " but the bank file credits "
                << emreais(banco.porfuncionario.value(it.key()));
        }
        EXPECT_EQ(recibos.size(), liquidos.size()) << "the " << parcela << " instalment's payslips";
        EXPECT_EQ(banco.porfuncionario.size(), liquidos.size())
            << "the " << parcela << " instalment's credits";
        EXPECT_EQ(banco.trailer, soma(recibos))
            << "the " << parcela << " instalment's payslips' \"Líquido\" total " << emreais(soma(recibos))
            << " but the bank file's trailer total " << emreais(banco.trailer);
        EXPECT_EQ(banco.registros, banco.linhas - 2) << "the records of the bank file's batch";
    }

    GuiaGps gps(int calculo) {
        OpcoesDaGps o;
        o.mes = competencia;
        o.calculo = calculo;
        const QList<GuiaGps> guias = guiasdagps(tdm.zco, empresa, plano, 1, o);
        tdm.zco.endRead();
        EXPECT_EQ(guias.size(), 1) << "GPS guides of the establishment";
        return guias.value(0);
    }
};

// November: the first instalment of each worker is half of his 13th, with neither INSS nor income tax, and
// its net pay is what his payslip of the first instalment and the bank's credit file pay him.
TEST_F(MonthThirteenthSalary, TheFirstInstalmentIsHalfTheThirteenthAndItsPayslipsAndCreditFileAgree) {
    const QMap<QString, Money> primeira = itempornome(10, primeiraparcela);
    const QMap<QString, Money> liquidos = itempornome(9005, primeiraparcela);
    ASSERT_EQ(liquidos.size(), escritorio.size()) << "first instalments of " << liquidos.size() << " workers";
    for (const DecimoDoTrabalhador& d : decimos) {
        SCOPED_TRACE(d.nome);
        EXPECT_EQ(primeira.value(d.nome), reais(d.primeira))
            << d.nome << ": the first instalment by hand " << d.primeira << " but the calculation's item 10 "
            << emreais(primeira.value(d.nome));
        EXPECT_EQ(liquidos.value(d.nome), primeira.value(d.nome))
            << d.nome << ": the first instalment " << emreais(primeira.value(d.nome)) << " but its net pay "
            << emreais(liquidos.value(d.nome)) << " (no deduction is due on it)";
    }
    for (int item : {5001, 5002, 5004, 5022})
        EXPECT_EQ(somadoitem(item, primeiraparcela), Money())
            << "item " << item << " in the first instalment";

    conferirpagamento("first", liquidos, 2, 4, QDate(2025, 11, 28)); // "1ª PARC 13º", "1ª PARCELA 13º "
    // 800.00 + 1,400.00 + 2,250.00 + 4,600.00 + 1,705.00 + 904.17.
    EXPECT_EQ(soma(liquidos), reais("11659,17"));
}

// December: the second instalment is the whole 13th less the first (item 5009 is what the first paid in
// November), with the INSS and the income tax of the whole 13th; its net pay is its payslip's and the
// credit file's.
TEST_F(MonthThirteenthSalary, TheSecondInstalmentIsTheWholeLessTheFirstWithInssAndTax) {
    const QMap<QString, Money> primeira = itempornome(9005, primeiraparcela);
    pagardezembro(*this);
    const QMap<QString, Money> integral = itempornome(11, segundaparcela);
    const QMap<QString, Money> adiantado = itempornome(5009, segundaparcela);
    const QMap<QString, Money> inss = itempornome(5004, segundaparcela);
    const QMap<QString, Money> irf = itempornome(5022, segundaparcela);
    const QMap<QString, Money> liquidos = itempornome(9005, segundaparcela);
    ASSERT_EQ(liquidos.size(), escritorio.size())
        << "second instalments of " << liquidos.size() << " workers";
    for (const DecimoDoTrabalhador& d : decimos) {
        SCOPED_TRACE(d.nome);
        EXPECT_EQ(integral.value(d.nome), reais(d.integral))
            << d.nome << ": the 13th by hand " << d.integral << " but the calculation's item 11 "
            << emreais(integral.value(d.nome));
        EXPECT_EQ(adiantado.value(d.nome), primeira.value(d.nome))
            << d.nome << ": November's first instalment paid " << emreais(primeira.value(d.nome))
            << " but December's second instalment deducts " << emreais(adiantado.value(d.nome));
        EXPECT_EQ(inss.value(d.nome), reais(d.inss))
            << d.nome << ": the 13th's INSS by hand " << d.inss << " but the calculation's "
            << emreais(inss.value(d.nome));
        EXPECT_EQ(irf.value(d.nome), reais(d.irf)) << d.nome << ": the 13th's income tax by hand " << d.irf
                                                   << " but the calculation's " << emreais(irf.value(d.nome));
        EXPECT_EQ(liquidos.value(d.nome), reais(d.segunda))
            << d.nome << ": the second instalment's net pay by hand " << d.segunda
            << " but the calculation's " << emreais(liquidos.value(d.nome));
        const Money restante =
            integral.value(d.nome) - adiantado.value(d.nome) - inss.value(d.nome) - irf.value(d.nome);
        EXPECT_EQ(liquidos.value(d.nome), restante)
            << d.nome << ": the 13th less the first instalment, its INSS and its tax " << emreais(restante)
            << " but the second instalment's net pay " << emreais(liquidos.value(d.nome));
    }

    conferirpagamento("second", liquidos, 3, 5, QDate(2025, 12, 19)); // "2ª PARC 13º", "2ª PARCELA 13º"
    // 678.77 + 1,159.96 + 1,614.96 + 2,288.80 + 1,358.88 + 764.18.
    EXPECT_EQ(soma(liquidos), reais("7865,55"));

    // The year's 13th-salary control records each instalment paid, its month and its earnings: the
    // second instalment's alimony, the deletions and SEFIP read them there.
    const QMap<QString, Money>& proventosprimeira = primeira; // November's, nothing deducted from it
    const QMap<QString, Money> proventossegunda = itempornome(9003, segundaparcela);
    Dataset q(tdm.zco);
    q.setSql(
        "select f.funnom, d.dtempr, d.dtevpr, d.dtemse, d.dtevse from dte d join fun f on f.funemp=d.dteemp "
        "and f.funcod=d.dtecod where d.dteemp=:emp and d.dteano=2025 ");
    q.setParam("emp", empresa);
    q.open();
    int controlados = 0;
    for (q.first(); !q.eof(); q.next(), ++controlados) {
        const QString nome = q.field("funnom").asString().trimmed();
        EXPECT_EQ(q.field("dtempr").asDate(), QDate(2025, 11, 1)) << nome.toStdString();
        EXPECT_EQ(q.field("dtevpr").asMoney(), proventosprimeira.value(nome))
            << nome.toStdString() << ": the first instalment's earnings "
            << emreais(proventosprimeira.value(nome)) << " but the 13th control's "
            << emreais(q.field("dtevpr").asMoney());
        EXPECT_EQ(q.field("dtemse").asDate(), QDate(2025, 12, 1)) << nome.toStdString();
        EXPECT_EQ(q.field("dtevse").asMoney(), proventossegunda.value(nome))
            << nome.toStdString() << ": the second instalment's earnings "
            << emreais(proventossegunda.value(nome)) << " but the 13th control's "
            << emreais(q.field("dtevse").asMoney());
    }
    tdm.zco.endRead();
    EXPECT_EQ(controlados, escritorio.size())
        << "the 13th control of 2025 holds " << controlados << " workers";
}

// The INSS of the 13th goes in the GPS of competence 13/2025 (whose bases SEFIP's competence 13 declares
// worker by worker) and in no monthly guide; its income tax in the DARF of December under revenue code
// 0561 apart from the payroll's. By hand: the 13th's bases 1,600.00 +
// 2,800.00 + 4,500.00 + 9,200.00 + 3,410.00 + 1,808.33 = 23,318.33; employer 20 % = 4,663.67 and RAT 2 % x
// FAP 1.0000 = 466.37, together 5,130.04; third parties 5.8 % = 1,352.46; the employees' INSS 121.23 +
// 229.41 + 439.60 + 951.63 + 302.61 + 139.98 = 2,184.46 and no family allowance on the 13th. Box 6
// 5,130.04 + 2,184.46 = 7,314.50, the total with box 9 8,666.96. The tax 10.63 + 195.44 + 1,359.57 +
// 43.51 = 1,609.15.
TEST_F(MonthThirteenthSalary, TheThirteenthsInssGoesInTheGpsOfCompetence13AndItsTaxInTheDarf) {
    // November's first instalment withholds nothing: its DARF is the payroll's alone.
    const QMap<QString, GuiaDarf> novembro = darfs();
    EXPECT_EQ(novembro.keys(), QStringList{"IRRF - FOLHA DE PAGAMENTO"}) << "November's DARF guides";

    pagardezembro(*this);
    const Money bases = somadoitem(9012, segundaparcela);
    const Money segurados = somadoitem(5004, segundaparcela);
    EXPECT_EQ(bases, reais("23318,33"));
    EXPECT_EQ(segurados, reais("2184,46"));

    const GuiaGps g = gps(1); // "Guia Para Cálculo": the 13th salary
    EXPECT_EQ(g.competencia, "13/2025");
    EXPECT_EQ(g.segurados, segurados) << "the 13th's INSS of the second instalments " << emreais(segurados)
                                      << " but the GPS 13/2025's employees' " << emreais(g.segurados);
    EXPECT_EQ(g.familia, Money()) << "family allowance in the GPS 13/2025";
    // Each share rounded on its own, as the guide pays it.
    const Money patronal = (bases * 20).div(Money::fromInt(100), Rounding::HalfUp, 2);
    const Money rat = (bases * 2).div(Money::fromInt(100), Rounding::HalfUp, 2);
    EXPECT_EQ(g.patronal + g.rat, reais("5130,04"));
    EXPECT_EQ(g.patronal + g.rat, patronal + rat)
        << "20 % + RAT 2 % of the 13th's bases of the second instalments " << emreais(patronal) << " + "
        << emreais(rat) << " but the GPS 13/2025's employer " << emreais(g.patronal) << " + RAT "
        << emreais(g.rat);
    const Money terceiros = (bases * 58).div(Money::fromInt(1000), Rounding::HalfUp, 2);
    EXPECT_EQ(g.terceiros, terceiros)
        << "5.8 % of the 13th's bases of the second instalments " << emreais(terceiros)
        << " but the GPS 13/2025's box 9 " << emreais(g.terceiros);
    EXPECT_EQ(g.inss, reais("7314,50"));
    EXPECT_EQ(g.inss, g.patronal + g.rat + segurados)
        << "the 13th's employer, RAT and employees' INSS " << emreais(g.patronal + g.rat + segurados)
        << " but the GPS 13/2025's box 6 " << emreais(g.inss);
    EXPECT_EQ(g.total, reais("8666,96"));

    // SEFIP's competence 13 declares each worker's 13th in record 30's "base de cálculo 13º salário
    // previdência social" (positions 232-246): the GPS 13/2025's bases.
    const QStringList competencia13 = arquivodosefip(5); // "GPS 13 SALARIO"
    ASSERT_FALSE(competencia13.isEmpty());
    EXPECT_EQ(competencia13.first().mid(291, 6), "202513") << "record 00's competence";
    const QMap<QString, Money> integrais = itempornome(9012, segundaparcela);
    QMap<QString, Money> declarados;
    for (const QString& l : competencia13)
        if (l.startsWith("30"))
            declarados[l.mid(53, 70).trimmed()] += Money::fromCents(l.mid(231, 15).toLongLong());
    EXPECT_EQ(declarados.size(), integrais.size())
        << "SEFIP 13/2025's record 30 names " << declarados.size() << " workers";
    for (auto it = integrais.cbegin(); it != integrais.cend(); ++it)
        EXPECT_EQ(declarados.value(it.key()), it.value())
            << it.key().toStdString() << ": the 13th's INSS base of the second instalment "
            << emreais(it.value()) << " but SEFIP 13/2025's record 30 base "
            << emreais(declarados.value(it.key()));
    EXPECT_EQ(soma(declarados), bases)
        << "the GPS 13/2025's bases " << emreais(bases) << " but SEFIP 13/2025's record 30 bases "
        << emreais(soma(declarados));

    // December's monthly guide carries the payroll's INSS alone.
    const GuiaGps mensal = gps(0);
    EXPECT_EQ(mensal.competencia, "12/2025");
    EXPECT_EQ(mensal.segurados, somadoitem(5001))
        << "December's payroll INSS " << emreais(somadoitem(5001)) << " but the GPS 12/2025's employees' "
        << emreais(mensal.segurados);

    const QMap<QString, GuiaDarf> dezembro = darfs();
    const Money imposto = somadoitem(5022, segundaparcela);
    EXPECT_EQ(imposto, reais("1609,15"));
    ASSERT_TRUE(dezembro.contains("IRRF - 13 SALARIO")) << "December's DARF has no guide of the 13th's tax";
    const GuiaDarf& d = dezembro["IRRF - 13 SALARIO"];
    EXPECT_EQ(d.codreceita.value_or(0), 561) << "the 13th's DARF revenue code";
    EXPECT_EQ(d.principal, imposto) << "the 13th's income tax of the second instalments " << emreais(imposto)
                                    << " but the DARF 0561 \"IRRF - 13 SALARIO\"'s principal "
                                    << emreais(d.principal);
    ASSERT_TRUE(dezembro.contains("IRRF - FOLHA DE PAGAMENTO"));
    EXPECT_EQ(dezembro["IRRF - FOLHA DE PAGAMENTO"].principal, somadoitem(5002))
        << "December's payroll income tax " << emreais(somadoitem(5002))
        << " but the DARF 0561 \"IRRF - FOLHA DE PAGAMENTO\"'s principal "
        << emreais(dezembro["IRRF - FOLHA DE PAGAMENTO"].principal);
}

// FGTS is due on the 13th in the month each part is paid (Lei 8.036/1990 art. 15): SEFIP declares
// November's first instalment in November's record 30 "remuneração do 13º salário" (positions 183-197)
// beside the month's salary, and what the second instalment adds to it in December's; the two make the
// whole 13th, and each month's FGTS of the 13th (items 9007 and 9008) is 8 % of what its file declares.
// FABIO's by hand: 904.17 x 8 % = 72.33 in November; 1,808.33 - 904.17 = 904.16, x 8 % = 72.33 in December.
TEST_F(MonthThirteenthSalary, TheFgtsOfEachInstalmentIsDeclaredInItsMonthsSefip) {
    const QMap<QString, Money> salarios = itempornome(9011);
    const QMap<QString, Money> primeira = itempornome(9015, primeiraparcela);
    const QMap<QString, Money> fgtsprimeira = itempornome(9007, primeiraparcela);
    const QMap<QString, Remuneracao> novembro = registros30(arquivodosefip(1)); // "+ 1ª PARCELA DO 13º"
    ASSERT_EQ(novembro.size(), escritorio.size())
        << "November's SEFIP record 30 names " << novembro.size() << " workers";
    for (auto it = primeira.cbegin(); it != primeira.cend(); ++it) {
        const Remuneracao r = novembro.value(it.key());
        EXPECT_EQ(r.decimo, it.value())
            << it.key().toStdString() << ": the first instalment's FGTS base " << emreais(it.value())
            << " but November's SEFIP record 30 13th " << emreais(r.decimo);
        EXPECT_EQ(oitoporcento(r.decimo), fgtsprimeira.value(it.key()))
            << it.key().toStdString() << ": November's SEFIP record 30 13th " << emreais(r.decimo)
            << " x 8 % = " << emreais(oitoporcento(r.decimo)) << " but the first instalment's FGTS "
            << emreais(fgtsprimeira.value(it.key()));
        EXPECT_EQ(r.sem13, salarios.value(it.key()))
            << it.key().toStdString() << ": November's payroll INSS base "
            << emreais(salarios.value(it.key())) << " but November's SEFIP record 30 without the 13th "
            << emreais(r.sem13);
    }
    EXPECT_EQ(fgtsprimeira.value("FABIO COSTA"), reais("72,33"));

    pagardezembro(*this);
    const QMap<QString, Money> segunda = itempornome(9016, segundaparcela);
    const QMap<QString, Money> fgtssegunda = itempornome(9008, segundaparcela);
    const QMap<QString, Money> integral = itempornome(9012, segundaparcela);
    const QMap<QString, Remuneracao> dezembro = registros30(arquivodosefip(2)); // "+ 2ª PARCELA DO 13º"
    ASSERT_EQ(dezembro.size(), escritorio.size())
        << "December's SEFIP record 30 names " << dezembro.size() << " workers";
    for (auto it = segunda.cbegin(); it != segunda.cend(); ++it) {
        const Remuneracao r = dezembro.value(it.key());
        EXPECT_EQ(r.decimo, it.value())
            << it.key().toStdString() << ": the second instalment's FGTS base " << emreais(it.value())
            << " but December's SEFIP record 30 13th " << emreais(r.decimo);
        EXPECT_EQ(oitoporcento(r.decimo), fgtssegunda.value(it.key()))
            << it.key().toStdString() << ": December's SEFIP record 30 13th " << emreais(r.decimo)
            << " x 8 % = " << emreais(oitoporcento(r.decimo)) << " but the second instalment's FGTS "
            << emreais(fgtssegunda.value(it.key()));
        const Money ano = novembro.value(it.key()).decimo + r.decimo;
        EXPECT_EQ(ano, integral.value(it.key()))
            << it.key().toStdString() << ": the 13th of the second instalment "
            << emreais(integral.value(it.key()))
            << " but November's and December's SEFIP record 30 13th together " << emreais(ano);
    }
    EXPECT_EQ(segunda.value("FABIO COSTA"), reais("904,16"));
    EXPECT_EQ(fgtssegunda.value("FABIO COSTA"), reais("72,33"));
}

} // namespace
