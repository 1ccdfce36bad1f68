/*
 * Cross-checks one month's payroll results against the documents made from them: payslips,
 * synthetic and analytic sheets, bank file, GPS and DARF guides, and the SEFIP file. Each conferir
 * function returns one line of text per disagreement, so an empty list means agreement. Figures
 * are compared exactly, without tolerance, and a figure absent from one side counts as a default
 * amount. The three functions at the end read the INSS block and the guides for the month from the
 * database, ready to be handed to those checks.
 */
#include "tests/month/chain/month_agreements.h"

#include "frame/data/dataset.h"
#include "tests/month/chain/office_month.h"

#include <QRegularExpression>

QString emreais(Money valor) {
    return valor.format(",0.00");
}

Money soma(const QMap<QString, Money>& valores) {
    Money total;
    // Iterating a QMap this way visits its values, not its keys.
    for (Money v : valores)
        total += v;
    return total;
}

namespace {

std::optional<Money> impresso(const QString& texto) {
    return Money::parseTyped(texto);
}

// "<who>: <first document> <a> but <second document> <b>", when a and b differ.
void comparar(QStringList& divergencias, const QString& quem, const QString& primeiro, Money a,
              const QString& segundo, Money b) {
    if (a == b) return;
    // All five parts go into a single arg() call, which replaces them in one pass, so a percent
    // sign inside a label or name is not taken for a placeholder.
    divergencias << QString("%1%2 %3 but %4 %5")
                        .arg(quem.isEmpty() ? QString() : quem + ": ", primeiro, emreais(a), segundo, emreais(b));
}

// Every worker of either side, each figure against the other's.
void compararporfuncionario(QStringList& divergencias, const QMap<QString, Money>& calculo,
                            const QString& primeiro, const QMap<QString, Money>& documento,
                            const QString& segundo) {
    // Names of the calculation come first, then those found only in the document, so someone
    // missing from either side is still compared. The missing side yields a default amount; a
    // worker whose figure is zero and who is absent from the other side gives no line.
    QStringList nomes = calculo.keys();
    for (const QString& n : documento.keys())
        if (!calculo.contains(n)) nomes << n;
    for (const QString& n : nomes)
        comparar(divergencias, n, primeiro, calculo.value(n), segundo, documento.value(n));
}

} // namespace

QStringList conferirrecibos(const QMap<QString, Money>& calculo, const QMap<QString, Money>& recibos) {
    QStringList d;
    compararporfuncionario(d, calculo, "net pay of the calculation", recibos, "the payslip's \"Líquido\"");
    // The payslip total is added up here from the same map. One worker's difference therefore
    // gives two lines, the worker's and the sum's, unless other differences cancel it.
    comparar(d, QString(), "sum of the net pays", soma(calculo), "the payslips' \"Líquido\" total", soma(recibos));
    return d;
}

QStringList conferirsintetica(const QMap<QString, Money>& calculo, const QString& sintetica) {
    // The line carries three figures. The first is the number of workers and the third the amount;
    // the second is matched only to reach the third.
    const QRegularExpression linha(R"(9005 LIQUIDO A RECEBER ([\d.]+,\d\d) ([\d.]+,\d\d) ([\d.]+,\d\d))");
    const QRegularExpressionMatch m = linha.match(sintetica);
    if (!m.hasMatch()) return {"no net-pay line \"9005 LIQUIDO A RECEBER\" in the synthetic sheet"};
    QStringList d;
    // The sheet prints the head count with two decimals, such as 12,00, so it is read as an amount
    // and compared with the number of workers turned into one.
    const Money trabalhadores = impresso(m.captured(1)).value_or(Money());
    if (trabalhadores != Money::fromInt(calculo.size()))
        d << QString("the calculation pays %1 workers but the synthetic sheet's net pay counts %2")
                 .arg(calculo.size())
                 .arg(m.captured(1));
    comparar(d, QString(), "sum of the net pays", soma(calculo), "the synthetic sheet's net",
             impresso(m.captured(3)).value_or(Money()));
    return d;
}

QStringList conferiranalitica(const QMap<QString, Money>& calculo, const QString& analitica) {
    // The blank run may include line breaks, so the figure may stand on the line after its label.
    // A negative figure is accepted.
    const QRegularExpression re(QRegularExpression::escape(QString::fromUtf8("Líquido:")) + R"(\s*(-?[\d.]+,\d\d))");
    std::optional<Money> ultimo;
    // The label can occur many times in the text; each match overwrites the one before, so the
    // last figure is the one held against the sum.
    for (auto it = re.globalMatch(analitica); it.hasNext();)
        ultimo = impresso(it.next().captured(1));
    if (!ultimo) return {"no \"Líquido:\" in the analytic sheet"};
    QStringList d;
    comparar(d, QString(), "sum of the net pays", soma(calculo), "the analytic sheet's \"Líquido:\"", *ultimo);
    return d;
}

QStringList conferirbanco(const QMap<QString, Money>& calculo, const QStringList& arquivo) {
    if (arquivo.isEmpty()) return {"the bank file is empty"};
    QStringList d;
    // Segment A (column 14 "A"): the name in columns 44 to 73, the amount in 120 to 134, in cents.
    QMap<QString, Money> creditos;
    QString trailer;
    for (const QString& l : arquivo) {
        // A record of the wrong length is reported but still read, so its credit takes part in the
        // comparisons below.
        if (l.size() != 240) d << QString("the bank file has a record of %1 columns: %2").arg(l.size()).arg(l);
        // Positions in mid() count from zero, one less than the columns: mid(43, 30) is columns 44
        // to 73. Digits 000000000123456 are 1234.56. Credits with the same name are added up.
        // Names of the calculation must fit in 30 columns to match.
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A")
            creditos[l.mid(43, 30).trimmed()] += Money::fromCents(l.mid(119, 15).toLongLong());
        // The last record 5 wins, so the checks on the trailer expect a file with one batch.
        if (l.mid(7, 1) == "5") trailer = l;
    }
    compararporfuncionario(d, calculo, "net pay of the calculation", creditos, "the bank file credits");
    // The batch trailer (record 5): the records of the batch in columns 18 to 23, the sum of the credits
    // in 24 to 41.
    if (trailer.isEmpty()) return d << "the bank file has no batch trailer";
    // Checks the total the file states about itself, apart from the credits added up above.
    comparar(d, QString(), "sum of the net pays", soma(calculo), "the bank file's trailer total",
             Money::fromCents(trailer.mid(23, 18).toLongLong()));
    // The batch count includes the batch's own header and trailer but not those of the file, hence
    // minus 2. With three detail records the file has seven lines and the trailer must say 5.
    if (trailer.mid(17, 6).toInt() != arquivo.size() - 2)
        d << QString("the bank file's trailer counts %1 records of the batch but the file has %2")
                 .arg(trailer.mid(17, 6).toInt())
                 .arg(arquivo.size() - 2);
    return d;
}

QStringList conferirinss(const InssDoCalculo& c, const BlocoInss& b, const QList<GuiaGps>& guias) {
    QStringList d;
    // The figures are followed along a chain, from the calculation to the synthetic sheet and from
    // there to the GPS, so a line shows at which step they part.
    comparar(d, QString(), "the INSS bases of the calculation", c.bases, "the synthetic sheet's base", b.binsssal);
    comparar(d, QString(), "the employees' INSS of the calculation", c.segurados, "the synthetic sheet's",
             b.segurados);
    // With no guide, or more than one, there is no single GPS to compare, so the check stops after
    // the sheet's two lines.
    if (guias.size() != 1) return d << QString("the month has %1 GPS, one expected").arg(guias.size());
    const GuiaGps& g = guias[0];
    comparar(d, QString(), "the synthetic sheet's employees' INSS", b.segurados, "the GPS's", g.segurados);
    // The sheet holds the employer's share as one figure while the guide splits it into employer
    // and RAT, so the two parts are added before comparing.
    comparar(d, QString(), "the synthetic sheet's employer INSS", b.empresa,
             QString("the GPS's employer %1 + RAT %2 =").arg(emreais(g.patronal), emreais(g.rat)), g.patronal + g.rat);
    comparar(d, QString(), "the synthetic sheet's third parties", b.terceiros, "the GPS's box 9", g.terceiros);
    comparar(d, QString(), "the family allowance of the calculation", c.familia, "the GPS's", g.familia);
    // Box 6 is net of the family allowance: with 2000 from the employer, 800 from the employees
    // and an allowance of 60 it must show 2740.
    comparar(d, QString(), "the synthetic sheet's employer + employees - family allowance",
             b.empresa + b.segurados - c.familia, "the GPS's box 6", g.inss);
    comparar(d, QString(), "the synthetic sheet's INSS \"TOTAL\"", b.totalinss, "the GPS's total", g.total);
    return d;
}

QStringList conferirdarf(const QMap<int, Money>& retido, const QList<GuiaDarf>& guias) {
    // Several guides may share a code, so their principals are added per code. PIS guides are left
    // out, because the other side holds only income tax withheld. A guide without a code is
    // counted under 0.
    QMap<int, Money> porcodigo;
    for (const GuiaDarf& g : guias)
        if (!g.pis()) porcodigo[g.codreceita.value_or(0)] += g.principal;
    QStringList d;
    // Codes found on only one side are compared too, so a guide with no withholding behind it is
    // reported, and so is a withholding without a guide.
    QList<int> codigos = retido.keys();
    for (int c : porcodigo.keys())
        if (!retido.contains(c)) codigos << c;
    // The code is padded to four digits in the text, so 561 appears as 0561.
    for (int c : codigos)
        comparar(d, QString(), QString("the income tax withheld by the calculation under %1").arg(c, 4, 10, QChar('0')),
                 retido.value(c), QString("the DARF %1's principal").arg(c, 4, 10, QChar('0')), porcodigo.value(c));
    return d;
}

QStringList conferirfgts(const QMap<QString, Money>& fgts, const QStringList& sefip) {
    if (sefip.isEmpty()) return {"the SEFIP.RE is empty"};
    QStringList d;
    // Each record must have 360 positions and end in an asterisk. The message gives only the
    // length, so a line reported with 360 lacks the final asterisk.
    for (const QString& l : sefip)
        if (l.size() != 360 || !l.endsWith('*'))
            d << QString("the SEFIP.RE has a record of %1 positions: %2").arg(l.size()).arg(l);
    // The categories with FGTS (Lei 8.036/1990 art. 15 and 16): 01 to 07; the contributors of categories 11
    // and up (directors without FGTS, the self-employed, public agents) are declared for the INSS only.
    struct Declarado {
        Money base;
        // A percentage, not a fraction. It stays 8 unless a record of category 07 sets it to 2.
        int aliquota = 8;
        QString categoria;
    };
    const auto comfgts = [](const Declarado& r) { return r.categoria.toInt() >= 1 && r.categoria.toInt() <= 7; };
    QMap<QString, Declarado> declarados;
    for (const QString& l : sefip) {
        if (!l.startsWith("30")) continue;
        // The first record 30 of a name creates its entry and later ones add to its base. The
        // category kept is that of the last record read.
        Declarado& r = declarados[l.mid(53, 70).trimmed()];
        // Two neighbouring fields of 15 digits in cents, columns 168 to 182 and 183 to 197, form
        // the base together.
        r.base += Money::fromCents(l.mid(167, 15).toLongLong()) + Money::fromCents(l.mid(182, 15).toLongLong());
        r.categoria = l.mid(51, 2);
        if (r.categoria == "07") r.aliquota = 2;
    }
    // Looks from the file towards the calculation. A worker declared under a category without FGTS
    // may be absent from the calculation, so only categories 1 to 7 are reported.
    for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
        if (!fgts.contains(it.key()) && comfgts(it.value()))
            d << it.key() + ": a record 30 in SEFIP.RE but no FGTS in the calculation";
    // Grows only with workers that pass both checks below. One who is skipped there also shows up
    // as a difference in the final totals.
    Money total;
    for (auto it = fgts.cbegin(); it != fgts.cend(); ++it) {
        if (!declarados.contains(it.key())) {
            d << QString("%1: FGTS %2 in the calculation but no record 30 in SEFIP.RE").arg(it.key(), emreais(it.value()));
            continue;
        }
        const Declarado& r = declarados[it.key()];
        if (!comfgts(r)) {
            d << QString("%1: FGTS %2 in the calculation but SEFIP's record 30 declares category %3, without FGTS")
                     .arg(it.key(), emreais(it.value()), r.categoria);
            continue;
        }
        // Each worker's deposit is rounded to cents before it is added. A base of 1000.07 at 8 %
        // gives 80.0056, which becomes 80.01.
        const Money deposito = (r.base * r.aliquota).div(Money::fromInt(100), Rounding::HalfUp, 2);
        total += deposito;
        comparar(d, it.key(), "FGTS of the calculation", it.value(),
                 QString("SEFIP's record 30 base %1 x %2 % =").arg(emreais(r.base)).arg(r.aliquota), deposito);
    }
    comparar(d, QString(), "the month's FGTS of the calculation", soma(fgts), "SEFIP's record 30 bases x rate", total);
    return d;
}

BlocoInss blocoinssdomes(MesDoEscritorio& m) {
    ContextoDoResumo c;
    c.mes = m.competencia;
    c.competencia = m.competencia;
    c.empresa = m.empresa;
    c.plano = m.plano;
    c.niveiscentro = 1;
    const BlocoInss b = blocoinssgeral(m.tdm.zco, c, lerempresadoresumo(m.tdm.zco, m.empresa));
    // The block has been built by now, so the read can be ended before it is returned.
    m.tdm.zco.endRead();
    return b;
}

QList<GuiaGps> guiasgpsdomes(MesDoEscritorio& m) {
    OpcoesDaGps o;
    o.mes = m.competencia;
    const QList<GuiaGps> guias = guiasdagps(m.tdm.zco, m.empresa, m.plano, 1, o);
    m.tdm.zco.endRead();
    return guias;
}

QList<GuiaDarf> guiasdarfdomes(MesDoEscritorio& m) {
    // The company's record is read first, since most of the parameters below are taken from it.
    const EmpresaDaDarf e = lerempresadadarf(m.tdm.zco, m.empresa);
    ParametrosDaDarf p;
    p.cod = m.empresa;
    p.mes = m.competencia;
    p.cen = m.plano;
    p.niv = 1;
    p.reg = e.emprir;
    p.cg1 = e.empcg1;
    p.nom = e.empnom;
    p.fon = fonedadarf(e);
    p.cgm = inscricaodadarf(m.tdm.zco, e);
    p.pct = e.empvpa;
    p.pis = pispendentedadarf(m.tdm.zco, e, m.competencia, m.competencia);
    Dataset q(m.tdm.zco);
    abrirdarf(q, p);
    // The guides are built from the rows of the open dataset, so this must come before the read is
    // ended.
    const QList<GuiaDarf> guias = guiasdadarf(q);
    m.tdm.zco.endRead();
    return guias;
}
