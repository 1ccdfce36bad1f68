/*
 * Assembles the monthly SEFIP records of one establishment, stores them in the `r00` to `r90`
 * tables and keeps the marks that choose what goes into the file. A run goes through
 * montarempresadomes: ler collects workers, bases, leaves, cost centres and invoices, planodomes
 * turns them into a plan in memory without touching the database, and the plan then replaces the
 * stored rows of the same run key (establishment, month, `esp`, FPAS). abrirsefipdomes has to come
 * first, because the listing and the marks work on the `son` rows it creates. The marking
 * functions at the end change only rows that a run has already stored.
 */
#include "files/statutory/sefip/monthly_records.h"

#include "files/statutory/sefip/sefip_values.h"
#include "frame/data/dataset.h"
#include "frame/data/snapshot_write.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

namespace {

using namespace sefip;

// Digits of the amount with two implied decimals, in fifteen places.
QString quinze(Money v) {
    // 123.45 is 12345 cents and becomes "000000000012345". The sign is dropped by qAbs, so a
    // caller that cares about negative amounts has to deal with them beforehand.
    return zeros(QString::number(qAbs(v.cents())), 15);
}
const QString quinzezeros = QString(15, u'0');
// Days from one date to another, both counted.
qint64 dias(const QDate& inicio, const QDate& fim) {
    // The 1st to the 15th gives 15, which is the first count that passes the "more than 14 days"
    // tests below. QDate::daysTo returns 0 when either date is invalid, so the result is then 1
    // and fails those tests.
    return inicio.daysTo(fim) + 1;
}
// "MM/AAAA" as the file's "AAAAMM".
QString aaaamm(const QString& mmaaaa) {
    // "03/2024" gives "2024" + "03" = "202403". Text that isn't seven characters long after
    // trimming gives an empty string rather than a broken period.
    const QString t = mmaaaa.trimmed();
    return t.size() == 7 ? t.mid(3, 4) + t.left(2) : QString();
}
// The counterpart of aaaamm: it produces the seven-character form that aaaamm expects, or an empty
// string without a date.
QString mmaaaa(const QDate& d) {
    return temdata(d) ? d.toString("MM/yyyy") : QString();
}

QString inscricao14(const EmpresaDaSefip& e) {
    return zeros(e.empcgc.trimmed(), 14);
}

// Passes each text column with a known width to conferirlargura, with the owner's description so
// that a message can name the record. Money values are left out because they aren't text of the
// file, and so are columns for which larguradacoluna gives no positive width.
void conferir(const ColunasSefip& colunas, const QString& dono) {
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it)
        if (it.value().metaType() != QMetaType::fromType<Money>() && larguradacoluna(it.key()) > 0)
            conferirlargura(it.key(), it.value().toString(), dono);
}

} // namespace

// The position in the list matches the `esp` used throughout: 0 to 2 are the monthly sheets, 3 and
// 4 the instalments of the 13th on their own and 5 the 13th-salary GPS. Changing the order would
// detach the texts from the branches on `esp` below. The list is built once and the reference
// stays valid for the whole program.
const QStringList& textosdafolha() {
    static const QStringList textos{QString::fromUtf8("SALARIO MENSAL"),
                                    QString::fromUtf8("SALARIO MENSAL + 1ª PARCELA DO 13º SALARIO"),
                                    QString::fromUtf8("SALARIO MENSAL + 2ª PARCELA DO 13º SALARIO"),
                                    QString::fromUtf8("1ª PARCELA DO 13º SALARIO"),
                                    QString::fromUtf8("2ª PARCELA DO 13º SALARIO "),
                                    QString::fromUtf8("GPS 13 SALARIO")};
    return textos;
}

// These are the `funesp` kinds whose bases ler adds up for the run. A monthly run with the first
// instalment (`esp` 1) takes kinds 1, 5 and 7 together, while `esp` 3 takes kind 5 alone. The
// default serves both 4 and 5.
QList<int> especiesdecalculo(int esp) {
    switch (esp) {
    case 0:
        return {1, 7};
    case 1:
        return {1, 5, 7};
    case 2:
        return {1, 6, 7};
    case 3:
        return {5};
    default:
        return {6};
    }
}

// The common form for comparing FPAS codes: spaces out, three places. A blank code becomes "000",
// which fpasdaempresa relies on to recognise an establishment without a code of its own.
QString fpasmostrado(const QString& codigo) {
    return zeros(retirarespacos(codigo), 3);
}

// `tomtip` is the position in the table: 0 gives 115, 1 gives 150 and 2 gives 155. A kind outside
// 0 to 5 gives 0, which stands for no code.
int codigodorecolhimento(int tomtip) {
    static const int codigos[] = {115, 150, 155, 130, 135, 211};
    return tomtip >= 0 && tomtip <= 5 ? codigos[tomtip] : 0;
}

// The establishment's registration goes back exactly as received, not zero-filled. planodomes
// passes it trimmed and later compares the keys with the same trimmed text to find the
// establishment's own rows, so padding it here would make the grouping miss them.
QString inscricaodalinha(int tomtip, const QString& tommat, const QString& empcgc) {
    if (tomtip == 0 || retirarespacos(tommat).isEmpty()) return empcgc;
    return zeros(tommat.trimmed(), 14);
}

// The establishment's own values serve in two cases: when the run's FPAS is its own, and when no
// taker row carries the code asked for. A taker with a zero rate inherits `emppat`, so the rate is
// never blanked merely because the taker's row lacks it.
FpasDaRun fpasdarun(const EmpresaDaSefip& e, const QString& fpa, const QList<FpasDoTomador>& tomadores) {
    // The taker's row is found by its code: the list's position need not match the rows' order.
    if (fpa != fpasmostrado(e.empcfp))
        for (const FpasDoTomador& t : tomadores)
            if (fpasmostrado(t.tomcfp) == fpa)
                return {t.tomcfp.trimmed(), t.tomcte, t.tomgps, t.tomrat.isZero() ? e.emppat : t.tomrat};
    return {e.empcfp.trimmed(), e.empcte, e.empcpg, e.emppat};
}

// For December 2024, `r00292` is "202412" in the monthly runs and "202413" in the 13th-salary GPS
// run (`esp` 5), which also leaves `r00301` blank. The two payment dates are filled only when
// their payment option is 1, so a date left over from another option doesn't reach the record.
ColunasSefip registro00domes(const EmpresaDaSefip& e, const ParametrosDoMes& p, const QDate& competencia) {
    // Position 0 is the blank modality, 1 gives "1" and 2 gives "9". The index is clamped to 0..2
    // where it is used, so a value out of range can't read past the array.
    static const QString modalidades[] = {"", "1", "9"};
    ColunasSefip r{
        {"r00055", QString::number(e.emptip + 1)},
        {"r00056", inscricao14(e)},
        {"r00070", e.empnom.left(30)},
        {"r00100", e.empras.left(20)},
        {"r00120", enderecodaempresa(e)},
        {"r00170", e.empbai.left(20)},
        {"r00190", e.empcep},
        {"r00198", e.empcid.left(20)},
        {"r00218", e.empnuf},
        {"r00220", telefonedaempresa(e)},
        {"r00232", e.empema},
        {"r00292", p.esp == 5 ? competencia.toString("yyyy") + "13" : competencia.toString("yyyyMM")},
        {"r00301", p.esp == 5 ? QString(" ") : QString::number(p.pagamento + 1)},
        {"r00302", modalidades[qBound(0, p.modalidade, 2)]},
        {"r00303", p.pagamento == 1 ? ddmmaaaa(p.datapagamento) : QString()},
        {"r00311", QString::number(p.pagamentogps + 1)},
        {"r00312", p.pagamentogps == 1 ? ddmmaaaa(p.datapagamentogps) : QString()}};
    conferir(r, QString::fromUtf8("do estabelecimento ") + e.empnom.trimmed());
    return r;
}

// Without a registration kind of 0 or 1 there is no record 10. registro12domes makes the same
// test, and montarempresadomes reads record 12 whenever record 10 exists, so the two conditions
// have to stay equal.
std::optional<ColunasSefip> registro10domes(const EmpresaDaSefip& e, const FpasDaRun& f, int esp) {
    if (e.emptip != 0 && e.emptip != 1) return std::nullopt;
    const QString fpas = f.fpas219.trimmed();
    const bool portuario = fpas == "744" || fpas == "779";
    QString rat;
    // The test drops the decimals of `emppat`: 0.50 counts as zero and gives "00". Otherwise, with
    // `empsim` 0, the run's rate is written with one decimal and no punctuation, so 2 becomes
    // "20". Any other `empsim` with a rate leaves the column empty.
    if (e.emppat.truncated(0).isZero())
        rat = "00";
    else if (e.empsim == 0)
        rat = retirarpontuacao(f.rat.toString(1));
    QString outras = e.empsim == 1 ? QString("    ") : f.fpas222;
    // This comes after the `empsim` choice on purpose: for FPAS 744 and 779 the value "0003"
    // replaces whatever was chosen, together with the 604 written in `r10219`.
    if (portuario) outras = "0003";
    // `r10230` is filled only for FPAS 639 with a positive `emppif`: 50 gives "050" + "00" =
    // "05000". In the other cases it is five zeros. `r10217` is forced to "0" in the `esp` 5 run.
    ColunasSefip r{
        {"r10003", QString::number(e.emptip + 1)},
        {"r10004", inscricao14(e)},
        {"r10054", e.empnom.left(40)},
        {"r10094", enderecodaempresa(e)},
        {"r10144", e.empbai.left(20)},
        {"r10164", e.empcep},
        {"r10172", e.empcid.left(20)},
        {"r10192", e.empnuf},
        {"r10194", telefonedaempresa(e)},
        {"r10207", e.empcnf},
        {"r10215", rat},
        {"r10217", esp == 5 ? QString("0") : QString::number(e.empcdf)},
        {"r10218", QString::number(e.empsim + 1)},
        {"r10219", portuario ? QString("604") : fpas},
        {"r10222", outras},
        {"r10226", f.fpas226},
        {"r10230", fpas == "639" && e.emppif > zero ? e.emppif.format("000") + "00" : QString("00000")}};
    conferir(r, QString::fromUtf8("do estabelecimento ") + e.empnom.trimmed());
    return r;
}

// Amounts are taken only under code 115 and when at least one of the three is above zero. The
// period then begins and ends in the month of the line itself. In any other case the structure
// stays at its defaults, and registro12domes and the guide step of planodomes read that as nothing
// to compensate.
CompensacaoDoMes compensacaodomes(int codigo, const std::optional<LinhaPropria>& propria) {
    CompensacaoDoMes c;
    if (codigo == 115 && propria &&
        (propria->cnfvia > zero || propria->cnfvta > zero || propria->cnfvco > zero)) {
        c.inss = propria->cnfvia;
        c.outras = propria->cnfvta;
        c.compensacao = propria->cnfvco;
        c.inicio = c.final = mmaaaa(propria->cnfmac);
    }
    return c;
}

// An empty text means there is nothing to ask; montarempresadomes calls the confirmation only when
// the text has content. The warning arises when the first code of the run is 150 and the
// establishment's own line still has a positive `cnfvco`, since record 12 takes the compensation
// only under 115.
QString avisodocodigo150(int codigo, const std::optional<LinhaPropria>& propria) {
    if (codigo != 150 || !propria || !(propria->cnfvco > zero)) return {};
    const QString cr = "\n"; // a line break of the message window
    return cr + QString::fromUtf8("FOI LOCALIZADO UM VALOR DE R$ ") + propria->cnfvco.format("#,##0.00") +
           QString::fromUtf8(" A COMPENSAR SEM QUE HAJA AO MENOS UM") + cr + cr +
           QString::fromUtf8("FUNCIONÁRIO ADMINISTRATIVO NO CÁLCULO PARA QUE A INFORMAÇÃO DO VALOR") + cr +
           cr + QString::fromUtf8("ACIMA SEJA DISCRIMINADA NO SEFIP. ") + cr + cr +
           QString::fromUtf8("REMANEJE UM FUNCIONÁRIO PARA UM CENTRO DE CUSTOS (CÓDIGO 115).") + cr + cr +
           QString::fromUtf8("CALCULE O FUNCIONÁRIO REMANEJADO NOVAMENTE.") + cr + cr +
           QString::fromUtf8("GERE OUTRA MONTAGEM DOS CÓDIGOS DO ARQUIVO SEFIP PARA QUE TODAS AS") + cr + cr +
           QString::fromUtf8("INFORMAÇÕES SEJAM GERADAS CORRETAMENTE.");
}

// Three levels of zeroing work together. The INSS, other amounts and cooperatives need a monthly
// run (`esp` up to 2), the compensation needs code 115 as well, and its period also needs an
// amount above zero. A zero period would otherwise stand beside a zero amount.
std::optional<ColunasSefip> registro12domes(const EmpresaDaSefip& e, const ParametrosDoMes& p, int codigo,
                                            const CompensacaoDoMes& c) {
    if (e.emptip != 0 && e.emptip != 1) return std::nullopt;
    static const QString origens[] = {"E", "P", "A"};
    const bool mensal = p.esp <= 2;
    const bool compensa = codigo == 115 && mensal;
    // The origin letter is written only beside a non-zero event income; its index is clamped to
    // the three letters. The rural production amounts and the event income don't depend on `esp`.
    ColunasSefip r{{"r12003", QString::number(e.emptip + 1)},
                   {"r12004", inscricao14(e)},
                   {"r12054", quinzezeros},
                   {"r12069", quinze(p.evento)},
                   {"r12084", p.evento.isZero() ? QString() : origens[qBound(0, p.origemevento, 2)]},
                   {"r12085", quinze(p.prodruralfisica)},
                   {"r12100", quinze(p.prodruraljuridica)},
                   {"r12147", compensa ? quinze(c.compensacao) : quinzezeros},
                   {"r12162", compensa && c.compensacao > zero ? aaaamm(c.inicio) : QString()},
                   {"r12168", compensa && c.compensacao > zero ? aaaamm(c.final) : QString()},
                   {"r12174", mensal ? quinze(c.inss) : quinzezeros},
                   {"r12189", mensal ? quinze(c.outras) : quinzezeros},
                   {"r12294", mensal ? quinze(p.cooperativas) : quinzezeros}};
    conferir(r, QString::fromUtf8("do estabelecimento ") + e.empnom.trimmed());
    return r;
}

// Turns one base row into the amounts the records use. One cent (`umcentavo`) works as a marker:
// it keeps the worker present where the base itself gives nothing to declare, and later steps test
// `> umcentavo` to tell a real base from the marker. Such tests have to be kept when an amount is
// changed here.
ValoresDoMes valoresdomes(const BaseDoMes& b, const TrabalhadorDoMes& t, int esp, const QDate& competencia) {
    ValoresDoMes v;
    const bool semfgts = entre(t.rescau, {1, 6, 8});
    // These categories take their INSS base from `binssout` instead of `binss`, and they don't get
    // the one-cent marker below.
    if (entre(t.funcat, {5, 11, 13, 15, 26})) {
        v.inss = positivo(b.binssout);
    } else {
        v.inss = positivo(b.binss);
        // A worker with `funcon` 83 but no termination cause and no base still gets one cent, so
        // linhasemvalor doesn't drop the row.
        if (v.inss.isZero() && t.funcon == 83 && t.rescau == 0) v.inss = umcentavo;
    }
    // The FGTS base is cleared only for a complementary termination (95) whose cause is 1, 6 or 8.
    // The 13th's FGTS base further down is cleared for 83 as well.
    v.fgts = t.funcon == 95 && semfgts ? zero : positivo(b.bfgts);
    // Three outcomes: a positive base is used, except in the `esp` 4 run where it becomes zero; a
    // negative base becomes one cent; zero stays zero. A base of -10.00 therefore enters the
    // records as 0.01.
    v.inss13 = b.binss13 > zero ? (esp == 4 ? zero : b.binss13) : b.binss13.isNegative() ? umcentavo : zero;
    v.fgts13 = b.bfgts13 > zero         ? ((t.funcon == 83 || t.funcon == 95) && semfgts ? zero : b.bfgts13)
               : b.bfgts13.isNegative() ? umcentavo
                                        : zero;
    v.vinss = positivo(b.vinss);
    v.vinss13 = esp == 4 ? zero : positivo(b.vinss13);
    v.sfamilia = positivo(b.sfamilia);
    v.salmat = positivo(b.salmat);
    // The monthly runs take the month's value, the `esp` 5 run takes the year's total that ler has
    // put in `salmat13doano`, and the instalment runs take zero.
    v.salmat13 = esp <= 2 ? positivo(b.salmat13) : esp == 5 ? b.salmat13doano : zero;
    v.comp13 = positivo(b.vcomp13);

    // A termination in the month: more than 14 days worked in it give the 13th one cent.
    const QDate primeiro = primeirodiadomes(competencia);
    if (v.inss13.isZero() && t.funcon >= 83 && temdata(t.resafa) && primeirodiadomes(t.resafa) == primeiro &&
        esp <= 2) {
        // The count begins at the admission when that falls after the 1st. Hired on the 10th and
        // leaving on the 24th is 15 days and gives the cent; leaving on the 23rd is 14 and gives
        // nothing. A termination without a cause gets zero even with enough days.
        const QDate inicio = temdata(t.funadm) && t.funadm > primeiro ? t.funadm : primeiro;
        if (dias(inicio, t.resafa) > 14) v.inss13 = t.rescau != 0 ? umcentavo : zero;
    }
    return v;
}

// True makes planodomes skip the base row before it reaches any total or record.
bool linhasemvalor(const ValoresDoMes& v, const TrabalhadorDoMes& t, int esp) {
    if (esp == 5 && v.inss.isZero() && v.inss13.isZero() && v.sfamilia.isZero()) return true;
    if ((esp == 3 || esp == 4) && v.fgts13.isZero()) return true;
    // An all-zero row isn't dropped by itself in a monthly run: a transferred worker (`funcon` 8
    // or 9) of an ordinary category stays, so the transfer movement can still be declared. Only
    // the listed categories and the terminations 83 and 95 lose their empty rows here.
    const bool nada =
        v.inss.isZero() && v.fgts.isZero() && v.inss13.isZero() && v.fgts13.isZero() && v.sfamilia.isZero();
    return nada && ((esp == 5 && !entre(t.funcon, {5, 6, 8})) || entre(t.funcat, {2, 13, 15, 90}) ||
                    t.funcon == 83 || t.funcon == 95);
}

// Spreads the amounts of one base row over the money columns of record 30. The steps depend on
// their order: R1 is settled first, the complementary termination may then move it to R3, and the
// last 13th-salary case copies R2 into R4. planodomes adds the results of the worker's several
// rows, so this function must return shares and not totals.
SomasDo30 somasdo30(const ValoresDoMes& v, const TrabalhadorDoMes& t, int esp, const QDate& competencia,
                    const QDate& competenciaatual) {
    SomasDo30 s;
    s.sfa = v.sfamilia;
    s.mat = v.salmat;
    s.mat13 = v.salmat13;
    // The withheld contribution is declared only for `funvem` above 4 or category 2, and only with
    // an INSS base. The 13th-salary GPS run takes the 13th's contribution alone; the others take
    // the sum of both.
    if ((t.funvem > 4 || t.funcat == 2) && (v.inss > zero || v.inss13 > zero))
        s.r30202 = esp == 5 ? v.vinss13 : v.vinss + v.vinss13;
    // The 13th-salary GPS run declares only the 13th's base in `r30232`, so the other remuneration
    // columns stay at zero.
    if (esp == 5) {
        s.r30232 = v.inss13;
        return s;
    }
    const QDate primeiro = primeirodiadomes(competencia);
    const QDate fim = ultimodiadomes(competencia);

    // R1: the remuneration without the 13th.
    Money r1 = v.inss;
    // For categories 1 to 7 a termination declares the FGTS base first and the INSS base only if
    // there is none. With FGTS 1,200.00 and INSS 1,000.00, R1 is 1,200.00. Without a termination
    // cause R1 stays at the INSS base.
    if (t.funcat >= 1 && t.funcat <= 7) {
        if (t.rescau != 0 && v.fgts > zero)
            r1 = v.fgts;
        else if (t.rescau != 0 && v.inss > zero)
            r1 = v.inss;
        else if ((t.funcon == 95 && t.rescau == 1) || entre(t.rescau, {6, 8}))
            r1 = v.inss > umcentavo ? v.inss : zero;
    }
    // R2: the 13th-salary remuneration.
    Money r2;
    // The 13th's FGTS base wins whenever it is positive. The INSS base of the 13th is a substitute
    // used only for `funcon` 83 and 95; any other worker without an FGTS base keeps R2 at zero.
    if (v.fgts13 > zero) {
        r2 = v.fgts13;
    } else if (v.inss13 > zero) {
        // For causes 1, 6 and 8, a 95 declares its INSS base but not less than one cent, and an 83
        // declares exactly one cent. An 83 with another cause declares nothing here.
        const bool semfgts = entre(t.rescau, {1, 6, 8});
        if (t.funcon == 95 && semfgts)
            r2 = v.inss13 > umcentavo ? v.inss13 : umcentavo;
        else if (t.funcon == 95)
            r2 = v.inss13;
        else if (t.funcon == 83 && semfgts)
            r2 = umcentavo;
    }
    // R3: the base of the contribution during an accident or military leave.
    bool acidente = false, militar = false;
    for (const AfastamentoDoMes& a : t.afastamentos) {
        // What passes is a leave that touches the month: it has a start, the start isn't after the
        // last day, and it didn't end before the 1st. A leave without a return date counts as
        // still running.
        if ((temdata(a.funret) && a.funret < primeiro) || !temdata(a.funafa) || a.funafa > fim) continue;
        acidente = acidente || a.funcau == 2;
        militar = militar || a.funcau == 3;
    }
    Money r3;
    if (acidente || militar) {
        r3 = v.inss;
    } else if (t.funcon == 95) {
        // The limit is the month before the program's current competence, not the month being
        // assembled. With the current competence 06/2024 it is 05/2024, so a termination of
        // 20/04/2024 falls under the second branch, as does one without a date.
        const QDate anterior = primeirodiadomes(competenciaatual).addMonths(-1);
        if (temdata(t.resafa) && primeirodiadomes(t.resafa) >= anterior) {
            r1 = t.rescau != 0 && v.inss > zero ? v.inss : zero;
        } else if (!entre(t.rescau, {2, 3, 4, 5, 6, 7, 9, 10})) {
            // The remuneration moves from R1 to R3 as a whole, so it isn't declared twice. The
            // same list of causes decides between "C" and blank for movement "V3" in
            // movimentosdomes, and the two should be changed together.
            r3 = r1;
            r1 = zero;
        }
    }
    // R4 and R5: the 13th-salary bases.
    const Money b13 = v.inss13, c13 = v.comp13, i2 = t.inssdasegunda;
    Money r4, r5;
    if (t.funcon == 83 || t.funcon == 95 || t.funcat == 2) {
        // The 13th's base is split between the part not yet declared and the second instalment.
        // With a base of 1,000.00, no `comp13` and a second instalment of 400.00, R4 is 600.00 and
        // R5 is 400.00. A base of exactly one cent is only the marker and goes on to the day
        // counts below.
        if (b13 > umcentavo && b13 + c13 - i2 > zero) {
            // In January, a departure up to the 14th counts as 14 days or fewer. R4 is then zero
            // while R5 still takes the second instalment; from the 15th on the normal split
            // applies.
            const bool janeirocurto = competencia.month() == 1 && dias(primeiro, t.resafa) <= 14 && esp <= 2;
            r4 = t.funcon == 95 || janeirocurto ? zero : b13 + c13 - i2;
            r5 = i2;
        } else if (temdata(t.funadm) && t.funadm >= primeiro) {
            r4 = dias(t.funadm, t.resafa) > 14 ? umcentavo : zero;
        } else if (dias(t.funadm, t.resafa) > 14) {
            // Hired before the month, with more than 14 days between admission and departure. An
            // 83 needs a termination cause to get the cent, a 95 gets nothing, and what remains is
            // category 2, which gets it.
            if (t.funcon == 83)
                r4 = t.rescau == 0 ? zero : umcentavo;
            else if (t.funcon != 95)
                r4 = umcentavo;
        } else if (t.funcon == 83) {
            // What is left is an 83 whose whole contract lasted 14 days or fewer. The cent then
            // depends on an FGTS base: on the 13th with a cause, or else on the salary, where the
            // days since the 1st are counted unless the run is an instalment one.
            if (v.fgts13 > zero && t.rescau > 0)
                r4 = umcentavo;
            else if (v.fgts > zero)
                r4 = dias(primeiro, t.resafa) > 14 || esp == 3 || esp == 4 ? umcentavo : zero;
        }
    } else {
        // Workers not covered above. In December the compensated 13th goes to R4 unless it equals
        // the FGTS base of the 13th, which would mean that there is no difference to declare.
        if (competencia.month() == 12 && v.fgts13 != c13) r4 = c13;
        if (esp <= 2 && c13 > zero && i2 > zero) {
            r5 = i2;
        } else if ((esp == 2 || esp == 4) && i2.isZero() && temdata(t.mesdasegunda) &&
                   primeirodiadomes(t.mesdasegunda) != primeirodiadomes(competenciaatual) &&
                   t.item9012domes > zero && r2 > zero) {
            r4 = r2;
            r5 = t.item9012domes;
        }
    }
    s.r30168 = r1;
    s.r30183 = r2;
    s.r30217 = r3;
    s.r30232 = r4;
    s.r30247 = r5;
    return s;
}

// Fills the identification columns of record 30; the money comes separately from somasdo30. Under
// code 115 a worker without a taker keeps the two taker columns empty, and planodomes fills them
// later if the grouping moves the worker under 150 or 155.
ColunasSefip colunasdo30(const EmpresaDaSefip& e, const TrabalhadorDoMes& t, const CentroDoSefip& c, int codigo,
                         const QString& inscricao) {
    QString tipotomador, tomador;
    if (c.tomtip >= 1 && c.tomtip <= 5) {
        tipotomador = QString::number(c.tomcad + 1);
        tomador = zeros(inscricao, 14);
    } else if (codigo != 115) {
        tipotomador = QString::number(e.emptip + 1);
        tomador = inscricao14(e);
    }
    // The work-card number and series go together: the listed categories, or a blank number, leave
    // both columns empty. The number keeps its first seven characters, zero-filled to seven
    // places, and the series is filled to five.
    const bool comctps =
        !entre(t.funcat, {5, 11, 12, 13, 15, 17, 19, 20, 21}) && !t.functp.trimmed().isEmpty();
    QString opcao = t.funcat >= 1 && t.funcat <= 7 ? ddmmaaaa(t.funadm) : QString();
    // For category 6 an admission before 1 March 2000 is declared with that date as the option
    // date, so an admission of 15/06/1998 gives "01032000". A later admission keeps its own date.
    if (t.funcat == 6 && temdata(t.funadm) && t.funadm < QDate(2000, 3, 1)) opcao = "01032000";
    // `r30163` is a zero followed by the first four characters of the occupation code: "411010"
    // gives "04110". Category 6 has the fixed value "05121" whatever is registered. The admission
    // and birth columns each have their own list of categories, so they can't be merged into one
    // test.
    ColunasSefip r{{"r30003", QString::number(e.emptip + 1)},
                   {"r30004", inscricao14(e)},
                   {"r30018", tipotomador},
                   {"r30019", tomador},
                   {"r30033", t.funpis.trimmed()},
                   {"r30044", entre(t.funcat, {1, 3, 4, 5, 6, 7, 11, 12, 19, 20, 21, 26}) ? ddmmaaaa(t.funadm)
                                                                                          : QString()},
                   {"r30052", doisdigitos(t.funcat)},
                   {"r30054", t.funnom},
                   {"r30124", ""},
                   {"r30135", comctps ? zeros(t.functp.trimmed().left(7), 7) : QString()},
                   {"r30142", comctps ? zeros(t.funser.trimmed(), 5) : QString()},
                   {"r30147", opcao},
                   {"r30155", entre(t.funcat, {1, 2, 3, 4, 5, 6, 7, 12, 19, 20, 21, 26}) ? ddmmaaaa(t.funnct)
                                                                                         : QString()},
                   {"r30163", t.funcat == 6 ? QString("05121") : "0" + t.funcbo.trimmed().left(4)},
                   {"r30200", t.funvem != 0 ? doisdigitos(t.funvem) : QString()}};
    conferir(r, QString::fromUtf8("do trabalhador ") + t.funnom.trimmed());
    return r;
}

// The order of the tests matters for cause 1: `multafgts` 1 gives "I5" even for category 6, which
// would otherwise give "I4", and "I1" is what remains. `resfpd` 1 replaces any result with "L ". A
// cause that isn't listed gives an empty code, and the callers then write no movement.
QString codigodedesligamento(int rescau, int multafgts, int funcat, int resfpd) {
    QString codigo;
    if (rescau == 1 && multafgts == 1) codigo = "I5";
    else if (rescau == 1 && funcat == 6) codigo = "I4";
    else if (rescau == 1 || rescau == 8) codigo = "I1";
    else if (rescau == 10) codigo = "I2";
    else if (rescau == 6 || rescau == 7) codigo = "I3";
    else if (rescau == 3 || rescau == 9) codigo = "J ";
    else if (rescau == 2) codigo = "K ";
    else if (rescau == 4) codigo = "U1";
    else if (rescau == 5) codigo = "S2";
    else if (rescau == 0) codigo = "H ";
    if (resfpd == 1) codigo = "L ";
    return codigo;
}

// The codes are compared with their padding: "L " carries its blank just as codigodedesligamento
// returns it, and a trimmed "L" wouldn't match.
bool codigodedispensa(const QString& codigo) {
    static const QStringList dispensas = {"I1", "I2", "I3", "I4", "I5", "L "};
    return dispensas.contains(codigo);
}

// Returns the movements of one worker in one cost centre, in this order: leaves with their
// returns, transfers, a termination of the next month and the termination of this one. It returns
// none outside the runs 0 to 4 or for the categories not listed.
QList<ColunasSefip> movimentosdomes(const EmpresaDaSefip& e, const TrabalhadorDoMes& t, const CentroDoSefip& c,
                                    int codigo, const QString& inscricao, int esp, const QDate& competencia,
                                    const QDate& competenciaatual) {
    QList<ColunasSefip> linhas;
    if (esp < 0 || esp > 4 || !entre(t.funcat, {1, 2, 3, 4, 5, 6, 7, 11, 12, 19, 20, 21, 26})) return linhas;
    const QDate primeiro = primeirodiadomes(competencia), fim = ultimodiadomes(competencia);
    const bool tomador = c.tomtip >= 1 && c.tomtip <= 5;
    // Builds one row and adds it to the result. `inicio` marks the start of a leave, which under
    // code 211 is declared without a taker. An absent `indicador` leaves `r32134` out of the row
    // altogether, while " " writes a blank in it; the two transfers use the absent form.
    const auto linha = [&](const QString& movimento, const QDate& data, const std::optional<QString>& indicador,
                           bool inicio) {
        QString tipotomador, inscricaotomador;
        if (tomador) {
            if (!(inicio && codigo == 211)) {
                tipotomador = QString::number(c.tomcad + 1);
                inscricaotomador = zeros(inscricao, 14);
            }
        } else if (codigo != 115) {
            tipotomador = QString::number(e.emptip + 1);
            inscricaotomador = inscricao14(e);
        }
        ColunasSefip r{{"r32003", QString::number(e.emptip + 1)},
                       {"r32004", inscricao14(e)},
                       {"r32018", tipotomador},
                       {"r32019", inscricaotomador},
                       {"r32033", t.funpis.trimmed()},
                       {"r32044", t.funcat == 2 ? QString() : ddmmaaaa(t.funadm)},
                       {"r32052", doisdigitos(t.funcat)},
                       {"r32054", t.funnom},
                       {"r32124", movimento},
                       {"r32126", ddmmaaaa(data)}};
        if (indicador) r.insert("r32134", *indicador);
        conferir(r, QString::fromUtf8("do trabalhador ") + t.funnom.trimmed());
        linhas << r;
    };
    const auto dentro = [](const QDate& d, const QDate& inicio, const QDate& final) {
        return temdata(d) && d >= inicio && d <= final;
    };

    // Leaves that start in the competence or last into it, and their returns within it.
    for (const AfastamentoDoMes& a : t.afastamentos) {
        // The cause is the index of the two lists below, so this test also keeps the index within
        // 2 to 6. The empty first two places exist only to line the codes up with the cause
        // numbers.
        if (a.funcau <= 1 || a.funcau > 6) continue;
        if (temdata(a.funafa) && a.funafa > fim) continue;
        if (temdata(a.funret) && a.funret < primeiro) continue;
        static const QStringList saidas = {"", "", "O1", "R ", "Q1", "P1", "X "};
        static const QStringList retornos = {"", "", "Z2", "Z4", "Z1", "Z5", "Z5"};
        // The start is repeated in each month the leave reaches, with its original date. A leave
        // from 10 January to 20 March gives only the start in February, and the start and the
        // return in March.
        linha(saidas[a.funcau], a.funafa, QString(" "), true);
        if (dentro(a.funret, primeiro, fim)) linha(retornos[a.funcau], a.funret, QString(" "), false);
    }

    // Transfers between establishments.
    if (t.funcon == 8 && t.fundtr == primeiro)
        linha("N2", ultimodiadomes(t.fundtr.addMonths(-1)), std::nullopt, false);
    // "N3" carries the transfer day itself, while "N2" carries the last day of the month before: a
    // departure dated 1 May is declared on 30 April. Both need the transfer to be dated exactly on
    // the first of the competence.
    if (t.funcon == 9 && t.fundte == primeiro) linha("N3", t.fundte, std::nullopt, false);

    const QString desligamento = codigodedesligamento(t.rescau, t.multafgts, t.funcat, t.resfpd);
    // A termination in the next month whose previous month's FGTS the termination adds to the GRRF.
    const QDate proximo = primeiro.addMonths(1);
    if (t.resfma == 1 && t.funcon >= 83 && dentro(t.resafa, proximo, ultimodiadomes(proximo)) &&
        !desligamento.isEmpty())
        linha(desligamento, t.resafa, QString(codigodedispensa(desligamento) ? "S" : " "), false);

    // The termination of the competence, and the complementary termination whatever its date.
    if ((t.funcon >= 83 && dentro(t.resafa, primeiro, fim)) || t.funcon == 95) {
        // Here too the month before the current competence is the reference. A complementary
        // termination (95) dated within it keeps its own termination code, and one of any other
        // date is declared as "V3". An 83 and the like use their code in either case.
        const QDate anterior = primeirodiadomes(competenciaatual).addMonths(-1);
        const bool domesanterior = dentro(t.resafa, anterior, ultimodiadomes(anterior));
        const QString movimento = t.funcon != 95 || domesanterior ? desligamento : QString("V3");
        QString indicador = " ";
        // In the instalment runs the question for a dismissal code is whether the 13th was already
        // calculated: `decimoterceiro` above zero gives "N", otherwise "S". ler fills that total
        // only for `esp` 3 and 4, so it can't be used in the other branches.
        if (esp == 3 || esp == 4) {
            if (codigodedispensa(movimento)) indicador = t.decimoterceiro > zero ? "N" : "S";
        } else if (codigodedispensa(movimento)) {
            // In the monthly runs the category decides for a dismissal code: "S" for the six
            // listed and "N" for the rest. Codes that are neither a dismissal nor "V3" keep the
            // blank.
            indicador = entre(t.funcat, {1, 3, 4, 5, 6, 7}) ? "S" : "N";
        } else if (movimento == "V3") {
            indicador = entre(t.rescau, {2, 3, 4, 5, 6, 7, 9, 10}) ? " " : "C";
        }
        if (!movimento.isEmpty()) linha(movimento, t.resafa, indicador, false);
    }
    return linhas;
}

// Describes the taker of one cost centre, or the establishment itself when the centre's kind isn't
// 1 to 5. The two amounts start as zeros; planodomes fills them from the invoices once the
// grouping is settled.
ColunasSefip colunasdo20(const EmpresaDaSefip& e, const CentroDoSefip& c, const QString& inscricao,
                         const QString& fpas226) {
    const bool tomador = c.tomtip >= 1 && c.tomtip <= 5;
    // Each address part falls back on its own to the establishment's. A taker with a city but no
    // district therefore shows its city with the establishment's district.
    const auto ou = [](const QString& v, const QString& outro) { return v.trimmed().isEmpty() ? outro : v; };
    ColunasSefip r{{"r20003", QString::number(e.emptip + 1)},
                   {"r20004", inscricao14(e)},
                   {"r20243", quinzezeros},
                   {"r20258", quinzezeros}};
    if (tomador) {
        r["r20018"] = QString::number(c.tomcad + 1);
        r["r20019"] = zeros(inscricao, 14);
        r["r20054"] = (c.sfpnom.trimmed().isEmpty() ? c.pccnom : c.sfpnom).left(40);
        r["r20094"] =
            c.tomend.trimmed().isEmpty() ? enderecodaempresa(e) : c.tomend.trimmed() + " " + c.tomnum.trimmed();
        r["r20144"] = ou(c.tombai, e.empbai).left(20);
        r["r20164"] = ou(c.tomcep, e.empcep);
        r["r20172"] = ou(c.tomcid, e.empcid).left(20);
        r["r20192"] = ou(c.tomest, e.empnuf);
        // Kind 1 leaves the GPS code empty. The other kinds use the taker's code filled to four
        // places, or the code of the run's FPAS when the taker has none.
        r["r20194"] = c.tomtip == 1                  ? QString()
                      : c.tomgps.trimmed().isEmpty() ? fpas226
                                                     : zeros(c.tomgps.trimmed(), 4);
    } else {
        r["r20018"] = QString::number(e.emptip + 1);
        r["r20019"] = inscricao14(e);
        r["r20054"] = e.empnom.left(40);
        r["r20094"] = enderecodaempresa(e);
        r["r20144"] = e.empbai.left(20);
        r["r20164"] = e.empcep;
        r["r20172"] = e.empcid.left(20);
        r["r20192"] = e.empnuf;
        r["r20194"] = "    ";
    }
    conferir(r, QString::fromUtf8("do tomador ") + r.value("r20054").toString().trimmed());
    return r;
}

ColunasSefip colunasdo21(const EmpresaDaSefip& e, const CentroDoSefip& c, const QString& inscricao) {
    const bool tomador = c.tomtip >= 1 && c.tomtip <= 5;
    // Zero-filled as record 20's registration: the guide step finds the row by it.
    return {{"r21003", QString::number(e.emptip + 1)},
            {"r21004", inscricao14(e)},
            {"r21018", QString::number(tomador ? c.tomcad + 1 : e.emptip + 1)},
            {"r21019", zeros(tomador ? inscricao : e.empcgc.trimmed(), 14)},
            {"r21054", quinzezeros}};
}

namespace {
// A movement of the same code and date replaces the earlier one, as its row in the table would.
void acrescentarmovimentos(QList<ColunasSefip>& movimentos, const QList<ColunasSefip>& novos) {
    for (const ColunasSefip& m : novos) {
        const auto igual = [&](const ColunasSefip& o) {
            return o.value("r32124") == m.value("r32124") && o.value("r32126") == m.value("r32126");
        };
        // The replacement keeps the earlier row's place in the list. Code and date are also the
        // last two columns of the match used when record 32 is stored, so the list already holds
        // what the table would keep.
        const auto it = std::find_if(movimentos.begin(), movimentos.end(), igual);
        if (it == movimentos.end()) movimentos << m;
        else *it = m;
    }
}
} // namespace

// Works on values already read and has no access to the database. It runs in three stages that
// can't be swapped: accumulate each base row, regroup the establishment's own rows, and then fill
// record 12 and the guide amounts, which depend on the codes left by the grouping.
PlanoDoMes planodomes(const EmpresaDaSefip& e, const ParametrosDoMes& p, const FpasDaRun& f,
                      const QList<TrabalhadorDoMes>& trabalhadores, const QHash<int, CentroDoSefip>& centros,
                      const std::optional<LinhaPropria>& propria, const QList<NotaDoMes>& notas,
                      const QDate& competencia, const QDate& competenciaatual) {
    PlanoDoMes plano;
    const int esp = p.esp;
    plano.r00 = registro00domes(e, p, competencia);
    plano.r10 = registro10domes(e, f, esp);

    for (const TrabalhadorDoMes& t : trabalhadores) {
        // The unit is the base row, one per worker and cost centre, so a worker with two cost
        // centres comes through twice. The rows meet again in `plano.r30` if both centres lead to
        // the same code and registration.
        for (const BaseDoMes& b : t.bases) {
            const ValoresDoMes v = valoresdomes(b, t, esp, competencia);
            // Skipping comes before the totals: a dropped row adds neither family allowance nor
            // maternity pay to record 10 and doesn't register its code.
            if (linhasemvalor(v, t, esp)) continue;
            plano.r10sfa += v.sfamilia;
            plano.r10mat += v.salmat;
            // The 13th's maternity pay enters record 12 in the 13th-salary GPS run, or in a
            // monthly run for an 83 that has a termination cause.
            if (esp == 5 || (esp <= 2 && t.funcon == 83 && t.rescau > 0)) plano.r12mat13 += v.salmat13;
            // A cost centre missing from `centros` is replaced by one that holds only its code, so
            // the worker isn't lost.
            const CentroDoSefip c = centros.value(b.funpcc, CentroDoSefip{b.funpcc});
            const int codigo = codigodorecolhimento(c.tomtip);
            const QString inscricao = inscricaodalinha(c.tomtip, c.tommat, e.empcgc.trimmed());
            plano.codigos[codigo] = true;
            // The key is code and registration, not the cost centre. Two centres with the same
            // taker share one record 20: the later one's columns replace the earlier one's, while
            // the family allowance is added up.
            const QPair<int, QString> tomador{codigo, inscricao};
            ColunasSefip r20 = colunasdo20(e, c, inscricao, f.fpas226);
            r20["r20pcc"] = c.pcccod;
            plano.r20[tomador] = r20;
            plano.r20sfa[tomador] += v.sfamilia;
            ColunasSefip r21 = colunasdo21(e, c, inscricao);
            r21["r21pcc"] = c.pcccod;
            plano.r21[tomador] = r21;

            const SomasDo30 s = somasdo30(v, t, esp, competencia, competenciaatual);
            // The subscript creates the line with zero sums on the first visit and returns the
            // same one afterwards. The columns are simply written again, but the sums grow: shares
            // of 600.00 and 400.00 from two centres of the same taker give 1,000.00.
            LinhaDoPlano& linha = plano.r30[{codigo, inscricao, t.funcod}];
            linha.colunas = colunasdo30(e, t, c, codigo, inscricao);
            if (esp != 5)
                acrescentarmovimentos(linha.movimentos, movimentosdomes(e, t, c, codigo, inscricao, esp,
                                                                        competencia, competenciaatual));
            // Each pair holds the address of a running sum and the share to add to it. A new money
            // column of SomasDo30 needs its pair here, its addition in the merge of moved lines
            // below and its place in the loop that stores record 30.
            for (auto [soma, parcela] : {std::pair{&linha.somas.r30168, s.r30168},
                                         {&linha.somas.r30183, s.r30183},
                                         {&linha.somas.r30202, s.r30202},
                                         {&linha.somas.r30217, s.r30217},
                                         {&linha.somas.r30232, s.r30232},
                                         {&linha.somas.r30247, s.r30247},
                                         {&linha.somas.sfa, s.sfa},
                                         {&linha.somas.mat, s.mat},
                                         {&linha.somas.mat13, s.mat13}})
                *soma += parcela;
        }
    }

    // The grouping: own workers beside a taker of 150 (or a work of 155) are declared under it.
    plano.guia = plano.codigos.keys();
    // Grouping needs code 115 together with 150 or 155, and 150 wins when all three are present.
    // With none of these combinations the result is 0 and the whole step is skipped.
    const int grupo = !plano.codigos.value(115)  ? 0
                      : plano.codigos.value(150) ? 150
                      : plano.codigos.value(155) ? 155
                                                 : 0;
    if (grupo) {
        const QString propriocgc = e.empcgc.trimmed();
        for (auto* tabela : {&plano.r20, &plano.r21}) {
            // Whether the group already has a row for the establishment is checked before the
            // walk. If it has, that row stays and the moved one is discarded; if not, the moved
            // row takes the group's code.
            const bool temnogrupo = tabela->contains({grupo, propriocgc});
            for (auto it = tabela->begin(); it != tabela->end();) {
                // Besides passing over other registrations, this test protects the walk: a row
                // inserted below carries the group's code, so it is left alone if the iterator
                // reaches it.
                if (it.key().second != propriocgc || it.key().first == grupo) {
                    ++it;
                    continue;
                }
                ColunasSefip colunas = it.value();
                it = tabela->erase(it);
                if (temnogrupo) continue;
                if (tabela == &plano.r20 && grupo == 155) colunas["r20194"] = e.empcpg;
                tabela->insert({grupo, propriocgc}, colunas);
            }
        }
        // The family allowance is moved separately and always added to the group's amount, even
        // when the record 20 row it belonged to was discarded. Otherwise the taker's total would
        // lose the own workers' share.
        for (auto it = plano.r20sfa.begin(); it != plano.r20sfa.end();) {
            if (it.key().second == propriocgc && it.key().first != grupo) {
                const Money v = it.value();
                it = plano.r20sfa.erase(it);
                plano.r20sfa[{grupo, propriocgc}] += v;
            } else {
                ++it;
            }
        }
        // The moved lines wait in a map of their own until the walk over `plano.r30` ends. The
        // merge can then tell a worker already in the group from one that has just arrived.
        QMap<PlanoDoMes::Chave30, LinhaDoPlano> movidos;
        for (auto it = plano.r30.begin(); it != plano.r30.end();) {
            if (it.key().inscricao != propriocgc || it.key().codigo == grupo) {
                ++it;
                continue;
            }
            LinhaDoPlano l = it.value();
            const PlanoDoMes::Chave30 chave{grupo, propriocgc, it.key().funcod};
            it = plano.r30.erase(it);
            // Under 115 the taker columns were empty. Below a group the establishment has to
            // appear as its own taker, so its kind and registration are copied from the first
            // columns of the record, in the movements as well.
            l.colunas["r30018"] = l.colunas.value("r30003");
            l.colunas["r30019"] = l.colunas.value("r30004");
            for (ColunasSefip& m : l.movimentos) {
                m["r32018"] = m.value("r32003");
                m["r32019"] = m.value("r32004");
            }
            movidos.insert(chave, l);
        }
        // A worker who already has a line in the group keeps its columns and receives only the
        // movements and the sums. A worker without one brings the whole line along.
        for (auto it = movidos.constBegin(); it != movidos.constEnd(); ++it) {
            auto existente = plano.r30.find(it.key());
            if (existente == plano.r30.end()) {
                plano.r30.insert(it.key(), it.value());
                continue;
            }
            acrescentarmovimentos(existente->movimentos, it.value().movimentos);
            SomasDo30& s = existente->somas;
            const SomasDo30& m = it.value().somas;
            s.r30168 += m.r30168, s.r30183 += m.r30183, s.r30202 += m.r30202, s.r30217 += m.r30217;
            s.r30232 += m.r30232, s.r30247 += m.r30247, s.sfa += m.sfa, s.mat += m.mat, s.mat13 += m.mat13;
        }
        plano.guia.removeAll(115);
    }

    // Record 12 under this run's first code (not the code list of an earlier run).
    const int corrente = plano.guia.isEmpty() ? 0 : plano.guia.first();
    const CompensacaoDoMes compensacao = compensacaodomes(corrente, propria);
    plano.aviso = avisodocodigo150(corrente, propria);
    plano.r12 = registro12domes(e, p, corrente, compensacao);

    // The guide: each taker's invoices, retention, compensation and earlier competences.
    const bool mensal = esp <= 2;
    for (int codigo : plano.guia) {
        // Code 115 has no taker of its own, so its record 20 and 21 rows keep the zeros they were
        // created with.
        if (codigo == 115) continue;
        for (auto it = plano.r20.begin(); it != plano.r20.end(); ++it) {
            if (it.key().first != codigo) continue;
            ColunasSefip& r20 = it.value();
            const QString tipo = r20.value("r20018").toString(), r20019 = r20.value("r20019").toString();
            // For kind "2" the first two of the 14 places are padding, and the invoice holds only
            // the 12 digits: "00123456789012" is looked up as "123456789012". Other kinds compare
            // all 14.
            const QString cgc = tipo == "2" ? r20019.mid(2, 12) : r20019;
            Money faturado, retencao, inss, outras, compensado;
            QString inicio, final;
            for (const NotaDoMes& n : notas) {
                if (n.cnfcgc.trimmed() != cgc) continue;
                // Invoiced, retained and other amounts count only for invoices of the run's FPAS.
                // The compensated value and its period are taken from every invoice of the taker,
                // whatever its FPAS.
                if (n.fpas == p.fpa) {
                    faturado += n.cnfvbn;
                    retencao += n.cnfvrn;
                    inss += n.cnfvia;
                    outras += n.cnfvta;
                }
                compensado += n.cnfvco;
                // The first invoice found sets the beginning and the last one the end, so `notas`
                // has to arrive in month order, which is how ler sorts it.
                if (inicio.isEmpty()) inicio = n.cnfmac.toString("yyyyMM");
                final = n.cnfmac.toString("yyyyMM");
            }
            // The two columns exclude each other: the retention belongs to codes 150 and 155 and
            // the invoiced total to 211. Code 130 or 135 leaves both at zero, as does any run that
            // isn't monthly.
            r20["r20243"] = (codigo == 150 || codigo == 155) && mensal ? quinze(retencao) : quinzezeros;
            r20["r20258"] = codigo == 211 && mensal ? quinze(faturado) : quinzezeros;
            // A compensation found on the establishment's own line replaces both the value and the
            // period gathered from the taker's invoices.
            if (compensacao.compensacao > zero) {
                compensado = compensacao.compensacao;
                inicio = aaaamm(compensacao.inicio);
                final = aaaamm(compensacao.final);
            }
            // Record 21 is found by the same key as record 20, and that works because both tables
            // were regrouped alike. Its period is written only beside a compensated value above
            // zero in a monthly run.
            auto r21 = plano.r21.find(it.key());
            if (r21 == plano.r21.end()) continue;
            (*r21)["r21054"] = mensal ? quinze(compensado) : quinzezeros;
            (*r21)["r21069"] = compensado > zero && mensal ? inicio : QString();
            (*r21)["r21075"] = compensado > zero && mensal ? final : QString();
            (*r21)["r21081"] = mensal ? quinze(inss) : quinzezeros;
            (*r21)["r21096"] = mensal ? quinze(outras) : quinzezeros;
        }
    }
    return plano;
}

// ---- The database ----

void abrirsefipdomes(Connection& conexao, const QDate& competencia) {
    // The three statements share one transaction and run in this order: add a row, already marked,
    // for each eligible establishment that has none, remove the rows of those that left the
    // conditions, and reopen what an earlier run had set aside. The value 2 comes from
    // montarempresadomes when a run finds no worker; once calculations of kind 1, 5 or 6 exist,
    // the establishment returns to 1.
    runWrite(conexao, [&] {
        for (const char* comando :
             {"insert into son (empresa, meseano, sefip) select e.empcod, :mac, 1 from emp e where "
              "e.empreg > 0 and e.empgam = 1 and e.empafp = 1 and not exists (select 1 from son s where "
              "s.empresa = e.empcod and s.meseano = :mac)",
              "delete from son s where s.meseano = :mac and exists (select 1 from emp e where e.empcod = "
              "s.empresa and e.empmes = :mac and e.empgam = 0 and e.empafp = 0)",
              "update son s set s.sefip = 1 where s.meseano = :mac and s.sefip = 2 and exists (select 1 "
              "from cal c where c.calemp = s.empresa and c.calmac = :mac and c.calesp in (1, 5, 6))"}) {
            Dataset q(conexao);
            q.setSql(QString::fromLatin1(comando));
            q.setParam("mac", primeirodiadomes(competencia));
            q.exec();
        }
    });
}

// Establishments set aside with 2 don't appear; both 0 and 1 do, since the list shows marked and
// unmarked ones. The month needs its `son` rows before this is called.
QList<EmpresaDaLista> empresasdosefip(Connection& conexao, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select e.empcod, e.empnom, e.empcgm, e.empcfp, s.sefip from emp e join son s on s.empresa = "
             "e.empcod and s.meseano = :mac where e.empreg > 0 and e.empgam = 1 and e.empafp = 1 and s.sefip "
             "<> 2 order by e.empnom");
    q.setParam("mac", primeirodiadomes(competencia));
    q.open();
    QList<EmpresaDaLista> lista;
    for (q.first(); !q.eof(); q.next())
        lista << EmpresaDaLista{int(q.field("empcod").asInteger()), q.field("empnom").asString(),
                                q.field("empcgm").asString(), q.field("empcfp").asString(),
                                int(q.field("sefip").asInteger())};
    return lista;
}

namespace {

// Returns the chart of cost centres of the establishment and, if `niveis` isn't null, its number
// of levels. The left join keeps the establishment when the chart has no header row, and the
// number of levels is then 0.
int planodaempresa(Connection& conexao, int empresa, int* niveis) {
    Dataset q(conexao);
    q.setSql("select e.emppcc, coalesce(c.cc0niv, 0) as cc0niv from emp e left join cc0 c on c.cc0cod = "
             "e.emppcc where e.empcod = :emp");
    q.setParam("emp", empresa);
    q.open();
    if (niveis) *niveis = int(q.field("cc0niv").asInteger());
    return int(q.field("emppcc").asInteger());
}

} // namespace

// The establishment's own code comes first, followed by those of takers at the chart's last level
// that have workers in the current competence. A worker belongs to a taker when its `functa`
// begins with the taker's account. The first entry matters: parametrosdaempresa uses it as the
// default FPAS.
QStringList fpasdaempresa(Connection& conexao, int empresa, const QDate& competenciaatual) {
    int niveis = 0;
    const int plano = planodaempresa(conexao, empresa, &niveis);
    Dataset e(conexao);
    e.setSql("select coalesce(empcfp, '') as empcfp from emp where empcod = :emp");
    e.setParam("emp", empresa);
    e.open();
    const QString proprio = e.field("empcfp").asString();
    QStringList lista{fpasmostrado(proprio)};
    Dataset q(conexao);
    q.setSql(
        "select distinct p.tomcfp from pcc p where p.pccemp = :plano and p.pccniv = :niv and p.pccafp = 1 "
        "and coalesce(p.tomcfp, '') <> '' and p.tomcfp <> :proprio and exists (select 1 from dme d "
        "where d.dmeemp = :emp and d.dmemac = :mac and d.funcon <= 95 and d.functa starting with "
        "p.pcccta) order by p.tomcfp");
    q.setParam("plano", plano);
    q.setParam("niv", niveis);
    q.setParam("proprio", proprio);
    q.setParam("emp", empresa);
    q.setParam("mac", primeirodiadomes(competenciaatual));
    q.open();
    bool primeiro = true;
    for (q.first(); !q.eof(); q.next()) {
        // An establishment without a code starts the list with "000". As soon as one taker brings
        // a code that placeholder is removed, and the check is made only on the first row so that
        // nothing added later is cleared.
        if (primeiro && lista.first() == "000") lista.clear();
        primeiro = false;
        const QString c = fpasmostrado(q.field("tomcfp").asString());
        // The query compares the codes as stored, so two spellings of one code can both come
        // through. They become equal in the shown form, and this test keeps a single entry.
        if (!lista.contains(c)) lista << c;
    }
    return lista;
}

// `p` is a copy: the caller's values come back with the FPAS set and, if the month was assembled
// before, with the amounts stored then. The payment options and their dates aren't read back and
// stay as the caller gave them. Without a stored row only the FPAS changes.
ParametrosDoMes parametrosdaempresa(Connection& conexao, int empresa, ParametrosDoMes p,
                                    const QDate& competencia, const QDate& competenciaatual) {
    p.fpa = fpasdaempresa(conexao, empresa, competenciaatual).value(0, "000");
    Dataset f(conexao);
    f.setSql(
        "select * from fgts where fgtsemp = :emp and fgtsmac = :mac and fgtsesp = :esp and fgtsfpa = :fpa");
    f.setParam("emp", empresa);
    f.setParam("mac", primeirodiadomes(competencia));
    f.setParam("esp", p.esp);
    f.setParam("fpa", p.fpa);
    f.open();
    if (!f.eof()) {
        p.prodruralfisica = f.field("fgtscprpf").asMoney();
        p.prodruraljuridica = f.field("fgtscprpj").asMoney();
        p.evento = f.field("fgtsred").asMoney();
        p.cooperativas = f.field("fgtsvpct").asMoney();
        p.compensacao = f.field("fgtscomp").asMoney();
        p.compensacaoinicio = f.field("fgtsmai").asString();
        p.compensacaofinal = f.field("fgtsmaf").asString();
        p.retencoes = f.field("fgtsrnd").asMoney();
        p.alteraend = int(f.field("fgtsaee").asInteger());
        p.alterarcnae = int(f.field("fgtsacf").asInteger());
        p.origemevento = int(f.field("fgtsoed").asInteger());
    }
    return p;
}

namespace {

// All that one run needs from the database, gathered first so that planodomes can work without
// queries. `propria` stays empty when the month has no line of the establishment itself, which is
// different from a line with zero amounts.
struct Leitura {
    QList<TrabalhadorDoMes> trabalhadores;
    QHash<int, CentroDoSefip> centros;
    QList<FpasDoTomador> tomadores;
    std::optional<LinhaPropria> propria;
    QList<NotaDoMes> notas;
};

// Sums one item of one calculation kind in the month. An aggregate returns a row even with nothing
// to add, and coalesce makes it 0, so there is no need to test for the end of the query.
Money item(Connection& conexao, int empresa, int cod, const QDate& mes, int pro, int esp) {
    Dataset q(conexao);
    q.setSql(
        "select coalesce(sum(calval), 0) as v from cal where calemp = :emp and calcod = :cod and calmac = "
        ":mac and calpro = :pro and calesp = :esp");
    q.setParam("emp", empresa);
    q.setParam("cod", cod);
    q.setParam("mac", primeirodiadomes(mes));
    q.setParam("pro", pro);
    q.setParam("esp", esp);
    q.open();
    return q.field("v").asMoney();
}

// Reads the establishment's workers, their bases, leaves and items, its cost centres and invoices. The
// empty bases rows of workers transferred or terminating in the month are inserted here, in the run's
// transaction.
Leitura ler(Connection& conexao, const EmpresaDaSefip& e, const ParametrosDoMes& p, const FpasDaRun& f,
            const QDate& competencia, const QDate& competenciaatual) {
    Leitura l;
    const int empresa = e.empcod;
    const QDate mac = primeirodiadomes(competencia), fim = ultimodiadomes(competencia);
    int niveis = 0;
    const int plano = planodaempresa(conexao, empresa, &niveis);
    {
        Dataset q(conexao);
        // The whole chart is read, without filtering by level or state, because a base row may
        // point to any cost centre in it.
        q.setSql(
            "select pcccod, tomtip, tomcad, pccnom, sfpnom, tommat, tomend, tomnum, tombai, tomcep, tomcid, "
            "tomest, tomgps, tomcfp, tomcte, tomrat, pccniv, pccafp from pcc where pccemp = :plano");
        q.setParam("plano", plano);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const auto s = [&](const char* c) { return q.field(c).asString(); };
            CentroDoSefip c;
            c.pcccod = int(q.field("pcccod").asInteger());
            c.tomtip = int(q.field("tomtip").asInteger());
            c.tomcad = int(q.field("tomcad").asInteger());
            c.pccnom = s("pccnom");
            c.sfpnom = s("sfpnom");
            c.tommat = s("tommat");
            c.tomend = s("tomend");
            c.tomnum = s("tomnum");
            c.tombai = s("tombai");
            c.tomcep = s("tomcep");
            c.tomcid = s("tomcid");
            c.tomest = s("tomest");
            c.tomgps = s("tomgps");
            l.centros.insert(c.pcccod, c);
        }
    }
    // The establishment has takers of another FPAS: each run takes only the workers of its own.
    const QStringList codigos = fpasdaempresa(conexao, empresa, competenciaatual);
    // The list is compared in its shown form, so a different spelling of the same code doesn't
    // count as another FPAS. When this is false, the query below has no need to join the cost
    // centres.
    const bool fpasdiferente = std::any_of(codigos.begin(), codigos.end(),
                                           [&](const QString& c) { return c != fpasmostrado(e.empcfp); });
    // The limit on `funcon` lets the complementary terminations (95) in only when they were asked
    // for; otherwise it stops at 83.
    const int limite = p.complementares ? 95 : 83;
    Dataset q(conexao);
    q.sql()
        .add("select d.dmecod, d.funnom, d.funcat, d.funtfu, d.funafp, d.funcon, d.funpcc, d.tomtip, "
             "d.functa, ")
        .add("d.funrpp, d.funcbo, d.fundte, f.funadm, f.funpis as fun_pis, f.functp, f.funser, f.funnct, ")
        .add("f.fundtr, f.resafa as res_afa, f.rescau, f.funvem as fun_vem, f.multafgts, f.resfma, f.resfpd ")
        .add("from dme d left join fun f on ")
        .add("f.funemp = d.dmeemp and f.funcod = d.dmecod ");
    // With several FPAS the worker's cost centre decides the run, and the run of the
    // establishment's own code also takes the centres that have none. Without them no centre is
    // required, and workers with `funcon` 99 are accepted too if they are active and left within
    // the month.
    if (fpasdiferente)
        q.sql()
            .add("join pcc p on p.pccemp = :plano and p.pcccod = d.funpcc and p.pccniv = :niv and ")
            .add(f.fpas219 == e.empcfp.trimmed() ? "(p.tomcfp = :cfp or coalesce(p.tomcfp, '') = '') "
                                                 : "p.tomcfp = :cfp ")
            .add("where d.dmeemp = :emp and d.dmemac = :mac and d.funadm <= :fim and d.funtfu <> 6 and ")
            .add("d.funafp = 1 and d.funrpp = 0 and d.funcon <= :lim and coalesce(d.resrcc, 0) <> 1 and "
                 "f.ativo = 1 ");
    else
        q.sql()
            .add("where d.dmeemp = :emp and d.dmemac = :mac and d.funadm <= :fim and d.funtfu <> 6 and ")
            .add("d.funrpp = 0 and ((d.funafp = 1 and d.funcon <= :lim and coalesce(d.resrcc, 0) <> 1) or "
                 "(d.funcon = 99 ")
            .add("and f.resafa >= :mac and f.resafa <= :fim and f.ativo = 1)) ");
    q.sql().add("order by d.dmeemp, f.funpis, d.funadm");
    q.setParam("emp", empresa);
    q.setParam("mac", mac);
    q.setParam("fim", fim);
    q.setParam("lim", limite);
    // These three parameters exist only in the variant with the cost-centre join, so they are
    // bound under the same condition that added it.
    if (fpasdiferente) {
        q.setParam("plano", plano);
        q.setParam("niv", niveis);
        q.setParam("cfp", f.fpas219);
    }
    q.open();

    // The kinds become a literal list such as "1, 5, 7". They are integers fixed in
    // especiesdecalculo, so nothing typed by the user gets into the SQL.
    QStringList especies;
    for (int k : especiesdecalculo(p.esp))
        especies << QString::number(k);
    // Adds up the kinds of the run, giving one row per cost centre. The query is prepared once
    // outside the loop and opened again for each worker with other parameters.
    Dataset bases(conexao);
    bases.setSql(
        "select funpcc, sum(binss) as binss, sum(bfgts) as bfgts, sum(binss13) as binss13, "
        "sum(bfgts13) as bfgts13, sum(vinss) as vinss, sum(vinss13) as vinss13, sum(salmat) as salmat, "
        "sum(salmat13) as salmat13, sum(sfamilia) as sfamilia, sum(binssout) as binssout, "
        "sum(vcomp13) as vcomp13 from basefgts where funemp = :emp and funcod = :cod and funmac = :mac "
        "and funesp in (" +
        especies.join(", ") + ") group by funpcc order by funpcc");
    Dataset afastamentos(conexao);
    afastamentos.setSql("select funafa, funret, funcau from faf where funemp = :emp and funcod = :cod");
    const QList<int> semctps13 = {3, 5, 11, 13, 14, 15, 16, 17, 26, 90};

    for (q.first(); !q.eof(); q.next()) {
        const auto s = [&](const char* c) { return q.field(c).asString(); };
        const auto n = [&](const char* c) { return int(q.field(c).asInteger()); };
        TrabalhadorDoMes t;
        t.funcod = n("dmecod");
        t.funnom = s("funnom");
        t.funcat = n("funcat");
        t.funtfu = n("funtfu");
        t.funafp = n("funafp");
        t.funcon = n("funcon");
        t.rescau = n("rescau");
        t.multafgts = n("multafgts");
        t.resfma = n("resfma");
        t.resfpd = n("resfpd");
        t.funvem = n("fun_vem");
        t.funpis = s("fun_pis");
        t.functp = s("functp");
        t.funser = s("funser");
        t.funcbo = s("funcbo");
        t.funadm = q.field("funadm").asDate();
        t.funnct = q.field("funnct").asDate();
        t.resafa = q.field("res_afa").asDate();
        t.fundtr = q.field("fundtr").asDate();
        t.fundte = q.field("fundte").asDate();
        // These categories take no part in the 13th-salary runs, which are those with `esp` 3 or
        // more.
        if (p.esp >= 3 && semctps13.contains(t.funcat)) continue;
        if (entre(t.funtfu, {1, 3, 4, 5, 6}) && t.funafp == 0) continue;
        // A transferred worker enters only in the month whose first day is the transfer date.
        // movimentosdomes makes the same exact comparison before it writes "N2" or "N3".
        if (t.funcon == 8 && t.fundtr != mac) continue;
        if (t.funcon == 9 && t.fundte != mac) continue;

        const auto lerbases = [&] {
            bases.setParam("emp", empresa);
            bases.setParam("cod", t.funcod);
            bases.setParam("mac", mac);
            bases.open();
            // The list is emptied first because the function may run twice for one worker, the
            // second time after a base row has been inserted.
            t.bases.clear();
            for (bases.first(); !bases.eof(); bases.next()) {
                const auto v = [&](const char* c) { return bases.field(c).asMoney(); };
                BaseDoMes b;
                b.funpcc = int(bases.field("funpcc").asInteger());
                b.binss = v("binss"), b.bfgts = v("bfgts"), b.binss13 = v("binss13"),
                b.bfgts13 = v("bfgts13");
                b.vinss = v("vinss"), b.vinss13 = v("vinss13"), b.salmat = v("salmat");
                b.salmat13 = v("salmat13"), b.sfamilia = v("sfamilia"), b.binssout = v("binssout");
                b.vcomp13 = v("vcomp13");
                t.bases << b;
            }
        };
        lerbases();
        if (t.bases.isEmpty()) {
            // A worker without bases is left out, except for the transferred (8 and 9) and the
            // terminated (83), who may still have a movement to declare. They get an empty row so
            // that the plan has something to go through.
            if (!entre(t.funcon, {8, 9, 83})) continue;
            if (t.funcon == 8 || t.funcon == 9) {
                Dataset d(conexao);
                // The transfer date is looked up from the side of this establishment: a departure
                // by its own registration in `fun`, and an arrival through `funetr` and `funnco`,
                // which point here from the record at the origin. A date missing or before the
                // month leaves the worker out.
                d.setSql(t.funcon == 8 ? "select fundtr from fun where funemp = :emp and funcod = :cod"
                                       : "select fundtr from fun where funetr = :emp and funnco = :cod");
                d.setParam("emp", empresa);
                d.setParam("cod", t.funcod);
                d.open();
                const QDate transferencia = d.eof() ? QDate() : d.field("fundtr").asDate();
                if (!temdata(transferencia) || transferencia < mac) continue;
            }
            Dataset ins(conexao);
            ins.setSql(
                "insert into basefgts (funemp, funmac, funcod, funpcc, funesp, tomtip, functa, funrpp) "
                "values (:emp, :mac, :cod, :pcc, :esp, :tip, :cta, :rpp)");
            ins.setParam("emp", empresa);
            ins.setParam("mac", mac);
            ins.setParam("cod", t.funcod);
            ins.setParam("pcc", n("funpcc"));
            // The kind has to be one that especiesdecalculo lists for this `esp`, or the second
            // reading wouldn't find the new row: 1 for the monthly runs, 5 for `esp` 3 and 6 for
            // the others.
            ins.setParam("esp", p.esp <= 2 ? 1 : p.esp == 3 ? 5 : 6);
            ins.setParam("tip", n("tomtip"));
            ins.setParam("cta", s("functa"));
            ins.setParam("rpp", n("funrpp"));
            ins.exec();
            lerbases();
        }
        // The vacation enjoyed in the month is remuneration of the month: its INSS base (the month's share)
        // and what its receipt withheld stay on the vacation calculation (kind 3), while the month's FGTS
        // base holds it already.
        if (p.esp <= 2 && !t.bases.isEmpty()) {
            Dataset f(conexao);
            f.setSql("select valor, retido from calc_feriasdomes (:emp, :cod, :mac, 9011, 5001)");
            f.setParam("emp", empresa);
            f.setParam("cod", t.funcod);
            f.setParam("mac", mac);
            f.open();
            if (!f.eof()) {
                // The amounts go to the first row only, the one with the lowest cost centre, so
                // that a worker spread over several centres doesn't have the vacation counted more
                // than once.
                t.bases[0].binss += f.field("valor").asMoney();
                t.bases[0].vinss += f.field("retido").asMoney();
            }
        }
        if (p.esp == 5) {
            Dataset m(conexao);
            // The total runs from 1 January to the month of the run and covers calculation kind 6.
            // valoresdomes uses it only for `esp` 5, so the other runs don't need the query.
            m.setSql(
                "select coalesce(sum(salmat13), 0) as total from basefgts where funemp = :emp and funmac >= "
                ":ini and funmac <= :fin and funcod = :cod and funesp = 6");
            m.setParam("emp", empresa);
            m.setParam("ini", QDate(competencia.year(), 1, 1));
            m.setParam("fin", mac);
            m.setParam("cod", t.funcod);
            m.open();
            for (BaseDoMes& b : t.bases)
                b.salmat13doano = m.field("total").asMoney();
        }
        // All the worker's leaves are read without a limit on dates. somasdo30 and movimentosdomes
        // each decide which of them touch the month.
        afastamentos.setParam("emp", empresa);
        afastamentos.setParam("cod", t.funcod);
        afastamentos.open();
        for (afastamentos.first(); !afastamentos.eof(); afastamentos.next())
            t.afastamentos << AfastamentoDoMes{afastamentos.field("funafa").asDate(),
                                               afastamentos.field("funret").asDate(),
                                               int(afastamentos.field("funcau").asInteger())};
        // The second instalment of the 13th: its month and, when it is the competence, its INSS.
        t.mesdasegunda = primeirodiadomes(competenciaatual);
        Dataset dte(conexao);
        dte.setSql("select dtevse, dtemse from dte where dteemp = :emp and dtecod = :cod and dteano = :ano");
        dte.setParam("emp", empresa);
        dte.setParam("cod", t.funcod);
        dte.setParam("ano", competencia.year());
        dte.open();
        if (!dte.eof() && dte.field("dtevse").asMoney() > zero) {
            t.mesdasegunda = dte.field("dtemse").asDate();
            if (temdata(t.mesdasegunda) && primeirodiadomes(t.mesdasegunda) == mac)
                t.inssdasegunda = positivo(item(conexao, empresa, t.funcod, mac, 9012, 6));
        }
        if (t.funcon == 83) {
            t.item5011 = item(conexao, empresa, t.funcod, mac, 5011, 1);
            // For an 83, item 5011 is taken off the second instalment only if something remains:
            // 500.00 less 200.00 leaves 300.00, but with an item of 500.00 or more the instalment
            // stays as it was.
            if (t.item5011 > zero && t.inssdasegunda > t.item5011) t.inssdasegunda -= t.item5011;
        }
        // This reads the item in the month of the instalment, which may not be the month of the
        // run; `inssdasegunda` above is filled only when the two coincide.
        if (temdata(t.mesdasegunda))
            t.item9012domes = item(conexao, empresa, t.funcod, t.mesdasegunda, 9012, 6);
        if (p.esp == 3 || p.esp == 4) {
            // Needed only for the indicator of a dismissal in the instalment runs, where
            // movimentosdomes asks whether this total is above zero.
            Dataset d(conexao);
            d.sql()
                .add("select sum (calval) as total from cal where calemp=:emp and calcod=:cod ")
                .add("and calmac=:mac and calpro in (9015, 9016) and calesp in (5, 6) ");
            d.setParam("emp", empresa);
            d.setParam("cod", t.funcod);
            d.setParam("mac", mac);
            d.open();
            t.decimoterceiro = d.field("total").asMoney();
        }
        l.trabalhadores << t;
    }

    Dataset c(conexao);
    c.setSql(
        "select c.cnfcgc, c.cnfmac, c.pcccod, c.tomtip, c.cnfvbn, c.cnfvrn, c.cnfvia, c.cnfvta, c.cnfvco, "
        "coalesce(p.tomcfp, '') as tom_cfp, coalesce(e.empcfp, '') as emp_cfp from cnf c left join pcc p "
        "on p.pccemp = :plano and p.pcccod = c.pcccod left join emp e on e.empcod = c.cnfemp where "
        "c.cnfemp = :emp and c.cnfmac = :mac order by c.cnfmac, c.cnfcgc, c.pcccod");
    c.setParam("plano", plano);
    c.setParam("emp", empresa);
    c.setParam("mac", mac);
    c.open();
    for (c.first(); !c.eof(); c.next()) {
        NotaDoMes n;
        n.cnfcgc = c.field("cnfcgc").asString().trimmed();
        n.cnfmac = c.field("cnfmac").asDate();
        // The invoice takes the FPAS of its cost centre and, if that is blank, the
        // establishment's. It is kept in the shown form because planodomes compares it directly
        // with the run's `fpa`.
        const QString tom = c.field("tom_cfp").asString().trimmed();
        n.fpas = fpasmostrado(tom.isEmpty() ? c.field("emp_cfp").asString() : tom);
        n.cnfvbn = c.field("cnfvbn").asMoney();
        n.cnfvrn = c.field("cnfvrn").asMoney();
        n.cnfvia = c.field("cnfvia").asMoney();
        n.cnfvta = c.field("cnfvta").asMoney();
        n.cnfvco = c.field("cnfvco").asMoney();
        l.notas << n;
        // The establishment's own line has cost centre 0, kind 0 and its own registration. It also
        // stays in `notas`, and is added here to `propria` for record 12 and the code 150 warning.
        if (c.field("pcccod").asInteger() == 0 && c.field("tomtip").asInteger() == 0 &&
            n.cnfcgc == e.empcgc) {
            // The first matching line creates the value with zeros and any further one adds to it,
            // while the month is that of the last line read.
            LinhaPropria& pr = l.propria ? *l.propria : l.propria.emplace();
            pr.cnfvia += n.cnfvia;
            pr.cnfvta += n.cnfvta;
            pr.cnfvco += n.cnfvco;
            pr.cnfmac = n.cnfmac;
        }
    }
    return l;
}

// Only active cost centres of the chart's last level count. Codes made up of zeros are treated
// like blank ones, so they can't be taken for a real FPAS in fpasdarun.
QList<FpasDoTomador> lertomadores(Connection& conexao, int empresa) {
    int niveis = 0;
    const int plano = planodaempresa(conexao, empresa, &niveis);
    Dataset q(conexao);
    q.setSql(
        "select distinct tomcfp, tomcte, tomgps, tomrat from pcc where pccemp = :plano and pccniv = :niv "
        "and pccafp = 1 and coalesce(tomcfp, '') not in ('', '0', '00', '000')");
    q.setParam("plano", plano);
    q.setParam("niv", niveis);
    q.open();
    QList<FpasDoTomador> lista;
    for (q.first(); !q.eof(); q.next())
        lista << FpasDoTomador{q.field("tomcfp").asString(), q.field("tomcte").asString(),
                               q.field("tomgps").asString(), q.field("tomrat").asMoney()};
    return lista;
}

// Money and dates are unpacked so that they go through their own setParam overloads; anything
// else, including a null value, is passed as the variant it is. The keys of `parametros` have to
// be the parameter names in the SQL.
void executar(Connection& conexao, const QString& comando, const QHash<QString, QVariant>& parametros) {
    Dataset q(conexao);
    q.setSql(comando);
    for (auto it = parametros.constBegin(); it != parametros.constEnd(); ++it) {
        if (it.value().metaType() == QMetaType::fromType<Money>())
            q.setParam(it.key(), it.value().value<Money>());
        else if (it.value().metaType() == QMetaType::fromType<QDate>())
            q.setParam(it.key(), it.value().toDate());
        else
            q.setParam(it.key(), it.value());
    }
    q.exec();
}

// Inserts (or updates, with `casamento`) a row of the columns given.
void gravar(Connection& conexao, const QString& tabela, const QHash<QString, QVariant>& colunas,
            const QString& casamento = {}) {
    // Each column name serves as the parameter name too: the columns `guiaemp` and `codigo` give
    // "(guiaemp, codigo) values (:guiaemp, :codigo)". The hash has no fixed order, but both lists
    // are filled in the same walk, so they correspond.
    QStringList nomes, parametros;
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it) {
        nomes << it.key();
        parametros << ":" + it.key();
    }
    executar(conexao,
             (casamento.isEmpty() ? "insert into " : "update or insert into ") + tabela + " (" +
                 nomes.join(", ") + ") values (" + parametros.join(", ") + ")" +
                 (casamento.isEmpty() ? QString() : " matching (" + casamento + ")"),
             colunas);
}

// The run key shared by the record tables. The prefix gives the column names, so "r20" produces
// `r20emp`, `r20mac`, `r20esp` and `r20fpa`. Two runs that differ only in `esp` or FPAS keep
// separate rows.
QHash<QString, QVariant> chave(const QString& prefixo, int empresa, const QDate& competencia,
                               const ParametrosDoMes& p) {
    return {{prefixo + "emp", empresa},
            {prefixo + "mac", QVariant(primeirodiadomes(competencia))},
            {prefixo + "esp", p.esp},
            {prefixo + "fpa", p.fpa}};
}

// Clears the rows of this run key from six tables, so that workers or takers who no longer belong
// to the run don't linger. `r00`, `r90` and `fgts` aren't in the list: montarempresadomes updates
// those rows in place.
void excluirregistros(Connection& conexao, int empresa, const QDate& competencia, const ParametrosDoMes& p,
                      const std::function<void(const QString&)>& dizer) {
    for (const char* registro : {"10", "12", "20", "21", "30", "32"}) {
        const QString t = "r" + QString::fromLatin1(registro);
        dizer("  Excluindo Dados da Tabela do Registro " + QString::fromLatin1(registro));
        executar(conexao,
                 "delete from " + t + " where " + t + "emp = :" + t + "emp and " + t + "mac = :" + t +
                     "mac and " + t + "esp = :" + t + "esp and " + t + "fpa = :" + t + "fpa",
                 chave(t, empresa, competencia, p));
    }
}

// A date that temdata rejects is stored as a null, not as whatever date the field holds.
QVariant dataounula(const QDate& d) {
    return temdata(d) ? QVariant(d) : QVariant();
}

} // namespace

// Returns true when the run stored at least one worker. False has two meanings, told apart by
// `recusado`: no worker was found, or the user refused the warning. `situacao` and `recusado` may
// be left empty, but `confirmar` is called without a test and needs a target.
bool montarempresadomes(Connection& conexao, int empresa, const ParametrosDoMes& p, const QDate& competencia,
                        const QDate& competenciaatual, const std::function<bool(const QString&)>& confirmar,
                        const std::function<void(const QString&)>& situacao, bool* recusado) {
    const auto dizer = [&](const QString& texto) {
        if (situacao) situacao(texto);
    };
    if (recusado) *recusado = false;
    bool temtrabalhador = false;
    bool desistiu = false;
    // The month is read whole and then written, in one snapshot: a read before the first write would
    // begin the write's transaction anew, five times per worker.
    runSnapshotWrite(conexao, [&] {
        dizer("  Verificando Fpas");
        const EmpresaDaSefip e = lerempresadasefip(conexao, empresa);
        const FpasDaRun f = fpasdarun(e, p.fpa, lertomadores(conexao, empresa));
        const Leitura l = ler(conexao, e, p, f, competencia, competenciaatual);
        const PlanoDoMes plano = planodomes(e, p, f, l.trabalhadores, l.centros, l.propria, l.notas,
                                            competencia, competenciaatual);
        // The question comes before the stored records are replaced. The flag carries the answer
        // out of the lambda, since the return leaves only the lambda and the records have to be
        // cleared after this transaction ends.
        if (!plano.aviso.isEmpty() && !confirmar(plano.aviso)) {
            desistiu = true;
            return;
        }

        dizer("  Verificando a Tabela Fgts");
        QHash<QString, QVariant> fgts = chave("fgts", empresa, competencia, p);
        // Merges these columns into the run key. They are what parametrosdaempresa later reads
        // back as the proposed values, except for the payment options and dates, which are stored
        // but not read there.
        fgts.insert(QHash<QString, QVariant>{{"fgtscprpf", QVariant::fromValue(p.prodruralfisica)},
                                             {"fgtscprpj", QVariant::fromValue(p.prodruraljuridica)},
                                             {"fgtsred", QVariant::fromValue(p.evento)},
                                             {"fgtsvpct", QVariant::fromValue(p.cooperativas)},
                                             {"fgtscomp", QVariant::fromValue(p.compensacao)},
                                             {"fgtsmai", p.compensacaoinicio},
                                             {"fgtsmaf", p.compensacaofinal},
                                             {"fgtsrnd", QVariant::fromValue(p.retencoes)},
                                             {"fgtsaee", p.alteraend},
                                             {"fgtsacf", p.alterarcnae},
                                             {"fgtspfg", p.pagamento},
                                             {"fgtsdpf", dataounula(p.datapagamento)},
                                             {"fgtspgp", p.pagamentogps},
                                             {"fgtsdpg", dataounula(p.datapagamentogps)},
                                             {"fgtsoed", p.origemevento},
                                             {"fgtsfpgt", p.esp}});
        // The six flags are written on every run, zeros included, so that a code dropped since the
        // last run doesn't stay marked in a row that is only updated.
        for (int codigo : {115, 130, 135, 150, 155, 211})
            fgts.insert("fgts" + QString::number(codigo), plano.codigos.value(codigo) ? 1 : 0);
        gravar(conexao, "fgts", fgts, "fgtsemp, fgtsmac, fgtsesp, fgtsfpa");
        dizer("  Excluindo Dados da Tabela GuiaFgts");
        executar(
            conexao,
            "delete from guiafgts where guiaemp = :guiaemp and guiamac = :guiamac and guiaesp = :guiaesp and "
            "guiafpa = :guiafpa",
            chave("guia", empresa, competencia, p));
        dizer("  Criando Tabela do Registro 0");
        QHash<QString, QVariant> r00 = chave("r00", empresa, competencia, p);
        r00.insert(plano.r00);
        gravar(conexao, "r00", r00, "r00emp, r00mac, r00esp, r00fpa");
        excluirregistros(conexao, empresa, competencia, p, dizer);
        dizer("  Excluindo Dados da Tabela do Registro 90");
        // Record 90 has a single row per establishment and month, without `esp` or FPAS, so all
        // the runs of the month share it.
        gravar(conexao, "r90", {{"r90emp", empresa}, {"r90mac", QVariant(primeirodiadomes(competencia))}},
               "r90emp, r90mac");
        if (plano.r10) {
            dizer("  Inserindo Dados na Tabela de Registro 10");
            QHash<QString, QVariant> r10 = chave("r10", empresa, competencia, p);
            r10.insert(*plano.r10);
            r10.insert("r10sfa", QVariant::fromValue(plano.r10sfa));
            r10.insert("r10mat", QVariant::fromValue(plano.r10mat));
            gravar(conexao, "r10", r10);
            dizer("  Inserindo Dados na Tabela de Registro 12");
            QHash<QString, QVariant> r12 = chave("r12", empresa, competencia, p);
            // Record 12 is present whenever record 10 is, because both builders refuse the same
            // registration kinds; this dereference depends on that.
            r12.insert(*plano.r12);
            r12.insert("r12mat13", QVariant::fromValue(plano.r12mat13));
            gravar(conexao, "r12", r12);
        }
        // One row per code left after the grouping. A 115 absorbed by 150 or 155 therefore has no
        // row here, although its flag in `fgts` is set.
        for (int codigo : plano.guia) {
            QHash<QString, QVariant> g = chave("guia", empresa, competencia, p);
            g.insert("codigo", codigo);
            gravar(conexao, "guiafgts", g);
        }
        dizer("  Montando as Guias Geradas");
        for (auto it = plano.r20.constBegin(); it != plano.r20.constEnd(); ++it) {
            QHash<QString, QVariant> r20 = chave("r20", empresa, competencia, p);
            // The key columns and the planned columns use different names, so merging them loses
            // nothing. The code and registration of the map key are added as `r20rec` and
            // `r20cgc`, which the marking functions search by.
            r20.insert(it.value());
            r20.insert("r20rec", it.key().first);
            r20.insert("r20cgc", it.key().second);
            r20.insert("r20sfa", QVariant::fromValue(plano.r20sfa.value(it.key())));
            gravar(conexao, "r20", r20);
        }
        for (auto it = plano.r21.constBegin(); it != plano.r21.constEnd(); ++it) {
            QHash<QString, QVariant> r21 = chave("r21", empresa, competencia, p);
            r21.insert(it.value());
            r21.insert("r21rec", it.key().first);
            r21.insert("r21cgc", it.key().second);
            gravar(conexao, "r21", r21);
        }
        for (auto it = plano.r30.constBegin(); it != plano.r30.constEnd(); ++it) {
            dizer("  " + it.value().colunas.value("r30054").toString().trimmed());
            QHash<QString, QVariant> r30 = chave("r30", empresa, competencia, p);
            r30.insert(it.value().colunas);
            r30.insert("r30rec", it.key().codigo);
            r30.insert("r30cgc", it.key().inscricao);
            r30.insert("r30cod", it.key().funcod);
            const SomasDo30& s = it.value().somas;
            // Ties each sum to its column, as the money of record 30 travels outside `colunas`. A
            // sum left out of this list would be accumulated and never stored.
            for (auto [coluna, valor] : {std::pair{"r30168", s.r30168},
                                         {"r30183", s.r30183},
                                         {"r30202", s.r30202},
                                         {"r30217", s.r30217},
                                         {"r30232", s.r30232},
                                         {"r30247", s.r30247},
                                         {"r30sfa", s.sfa},
                                         {"r30mat", s.mat},
                                         {"r30mat13", s.mat13}})
                r30.insert(QString::fromLatin1(coluna), QVariant::fromValue(valor));
            gravar(conexao, "r30", r30);
            for (const ColunasSefip& m : it.value().movimentos) {
                QHash<QString, QVariant> r32 = chave("r32", empresa, competencia, p);
                r32.insert(m);
                r32.insert("r32rec", it.key().codigo);
                r32.insert("r32cgc", it.key().inscricao);
                r32.insert("r32cod", it.key().funcod);
                // Unlike the other detail records, this one is stored with a match, so a movement
                // with the same worker, taker, code and date updates the row instead of adding a
                // second one.
                gravar(conexao, "r32", r32,
                       "r32emp, r32mac, r32esp, r32fpa, r32cgc, r32cod, r32rec, r32124, r32126");
            }
        }
        dizer("  Finalizando os Dados da Empresa...");
        temtrabalhador = !plano.r30.isEmpty();
        // The value 2 takes the establishment off the list of empresasdosefip. It comes back
        // through abrirsefipdomes once the month has calculations.
        if (!temtrabalhador)
            executar(conexao, "update son set sefip = 2 where empresa = :emp and meseano = :mac",
                     {{"emp", empresa}, {"mac", QVariant(primeirodiadomes(competencia))}});
    });
    if (desistiu) {
        // The answer No: the run key keeps no records of an earlier run that the user has just refused.
        runWrite(conexao, [&] { excluirregistros(conexao, empresa, competencia, p, dizer); });
        if (recusado) *recusado = true;
        return false;
    }
    return temtrabalhador;
}

namespace {

void escrever(Connection& conexao, const QString& comando, const QHash<QString, QVariant>& parametros) {
    runWrite(conexao, [&] { executar(conexao, comando, parametros); });
}

// The parameter names here are those used in chave20 and chave30; a name changed in one place has
// to be changed in the others.
QHash<QString, QVariant> parametrosdachave(const ChaveDoMes& k, int codigo) {
    return {{"emp", k.empresa},
            {"mac", QVariant(primeirodiadomes(k.competencia))},
            {"esp", k.esp},
            {"fpa", k.fpa},
            {"rec", codigo}};
}

// Both texts begin with the blank and the "where", so a caller can put them right after the set
// clause and add further conditions with "and".
const QString chave20 =
    " where r20emp = :emp and r20mac = :mac and r20esp = :esp and r20fpa = :fpa and r20rec = :rec";
const QString chave30 =
    " where r30emp = :emp and r30mac = :mac and r30esp = :esp and r30fpa = :fpa and r30rec = :rec";

} // namespace

// 0 becomes 1 and any other value becomes 0, so calling it twice on a marked establishment returns
// it to 1.
void marcarempresa(Connection& conexao, int empresa, const QDate& competencia) {
    escrever(conexao,
             "update son set sefip = case when sefip = 0 then 1 else 0 end where empresa = :emp and meseano "
             "= :mac",
             {{"emp", empresa}, {"mac", QVariant(primeirodiadomes(competencia))}});
}

void marcartodasasempresas(Connection& conexao, const QDate& competencia, bool marcar) {
    escrever(conexao, "update son set sefip = :marca where meseano = :mac",
             {{"marca", marcar ? 1 : 0}, {"mac", QVariant(primeirodiadomes(competencia))}});
}

// The taker's present mark decides, and its opposite goes to the taker and to all its workers.
// With the taker marked and its workers mixed, every one of them ends unmarked. Toggling each
// worker separately would only have swapped the mixture.
void marcarcentro(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao) {
    QHash<QString, QVariant> par = parametrosdachave(k, codigo);
    par.insert("cgc", inscricao);
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("select r20son from r20" + chave20 + " and r20cgc = :cgc");
        for (auto it = par.constBegin(); it != par.constEnd(); ++it)
            if (it.value().metaType() == QMetaType::fromType<QDate>())
                q.setParam(it.key(), it.value().toDate());
            else
                q.setParam(it.key(), it.value());
        q.open();
        // Without the taker's row there is no mark to invert, and the workers are left as they
        // are.
        if (q.eof()) return;
        par.insert("marca", q.field("r20son").asInteger() == 0 ? 1 : 0);
        executar(conexao, "update r20 set r20son = :marca" + chave20 + " and r20cgc = :cgc", par);
        executar(conexao, "update r30 set r30son = :marca" + chave30 + " and r30cgc = :cgc", par);
    });
}

void marcartodososcentros(Connection& conexao, const ChaveDoMes& k, int codigo, bool marcar) {
    QHash<QString, QVariant> par = parametrosdachave(k, codigo);
    par.insert("marca", marcar ? 1 : 0);
    // Takers and workers are updated in one transaction, so a failure between the two can't leave
    // a marked taker with unmarked workers.
    runWrite(conexao, [&] {
        executar(conexao, "update r20 set r20son = :marca" + chave20, par);
        executar(conexao, "update r30 set r30son = :marca" + chave30, par);
    });
}

// Toggles a single worker under one taker and leaves the taker's own mark alone. A worker who
// appears under two takers has a line in each, and only the one given changes.
void marcartrabalhador(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao,
                       int funcod) {
    QHash<QString, QVariant> par = parametrosdachave(k, codigo);
    par.insert("cgc", inscricao);
    par.insert("cod", funcod);
    escrever(conexao,
             "update r30 set r30son = case when r30son = 0 then 1 else 0 end" + chave30 +
                 " and r30cgc = :cgc and r30cod = :cod",
             par);
}

// Sets the workers of one taker to the same mark without touching `r20son`, unlike marcarcentro,
// which changes both.
void marcartrabalhadoresdocentro(Connection& conexao, const ChaveDoMes& k, int codigo,
                                 const QString& inscricao, bool marcar) {
    QHash<QString, QVariant> par = parametrosdachave(k, codigo);
    par.insert("cgc", inscricao);
    par.insert("marca", marcar ? 1 : 0);
    escrever(conexao, "update r30 set r30son = :marca" + chave30 + " and r30cgc = :cgc", par);
}

// Only removes marks: workers who have a PIS keep whatever mark they had, so it can follow a
// manual selection without undoing it.
void desmarcarsempis(Connection& conexao, const ChaveDoMes& k, int codigo, const QString& inscricao) {
    QHash<QString, QVariant> par = parametrosdachave(k, codigo);
    par.insert("cgc", inscricao);
    escrever(conexao, "update r30 set r30son = 0" + chave30 + " and r30cgc = :cgc and trim(r30033) = ''",
             par);
}

// Reaches across all the runs of the month, since neither `esp`, FPAS nor code is in the
// condition. Only workers whose `funcon` is 95 in that month change, and only if the establishment
// is marked with 1; otherwise the update finds no rows.
void marcarcomplementares(Connection& conexao, int empresa, const QDate& competencia, bool marcar) {
    escrever(
        conexao,
        "update r30 r set r.r30son = :marca where r.r30emp = :emp and r.r30mac = :mac and exists (select 1 "
        "from son s where s.empresa = :emp and s.meseano = :mac and s.sefip = 1) and exists (select 1 from "
        "dme d where d.dmeemp = r.r30emp and d.dmecod = r.r30cod and d.dmemac = :mac and d.funcon = 95)",
        {{"marca", marcar ? 1 : 0}, {"emp", empresa}, {"mac", QVariant(primeirodiadomes(competencia))}});
}
