/*
 * Builds the lines of the RAIS file from structs already in memory, without database access, as
 * 551-character lines in the current layout or 428-character lines in the generic one. A single
 * driver serves both: it writes a header, then each establishment not marked NÃO followed by its
 * qualifying workers, then a trailer, under one running number. For each worker it works out
 * termination, 13th salary and monthly pay in that order, since the month loop may still add to
 * the 13th before it is tested and put in written form. Fields are placed by position, counted
 * from 1, and values that do not fit are refused. A refusal throws, so the caller gets the whole
 * list or nothing.
 */
#include "files/statutory/rais/rais_records.h"

#include "frame/records/record_writer.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"

#include <array>

namespace {

// Keeps the accented Portuguese literals intact; the messages and the comparison with NÃO depend
// on it.
QString u(const char* s) {
    return QString::fromUtf8(s);
}


// Being noreturn, it lets a caller go on without an else branch. The lines built so far are lost
// with the exception.
[[noreturn]] void recusar(const QString& texto) {
    throw RaisError(texto + u(": o arquivo não foi gerado."));
}

// A date may arrive as invalid or as 30 December 1899, the zero of the Delphi date scale. Testing
// isValid alone would let the second one into the file.
bool datavazia(const QDate& d) {
    return !d.isValid() || d == QDate(1899, 12, 30);
}

// An empty date gives empty text. Callers whose field must hold zeros pad it themselves with
// leftJustified.
QString ddmmyyyy(const QDate& d) {
    return datavazia(d) ? QString() : d.toString("ddMMyyyy");
}
// Does not test for an empty date; rescisao and afastamentos do so before they call it. 5 March
// gives 0503.
QString ddmm(const QDate& d) {
    return d.toString("ddMM");
}
QString doisdigitos(qint64 n) {
    return numerocomzeros(2, 0, n);
}

// One line being built, with whose line it is for the refusals.
class Linha {
public:
    // `dono` ends up in each refusal, so the user can tell which worker or establishment to
    // correct.
    Linha(int tamanho, QString dono) : r_(tamanho), dono_(std::move(dono)) {}

    // Text cut to its field.
    void texto(int posicao, int largura, const QString& valor) { r_.text(posicao, largura, valor); }
    // Digits zero-filled on the left; a longer value would push every later field.
    void numero(int posicao, int largura, const QString& digitos, const QString& campo) {
        // Tested before the text is placed. Twelve digits for the PIS, 11 wide at position 24, are
        // refused with positions 24 to 34 (24 + 11 - 1).
        if (digitos.size() > largura)
            recusar(u("%1 %2 (%3) tem mais de %4 dígitos (posições %5 a %6)")
                        .arg(campo, dono_, digitos)
                        .arg(largura)
                        .arg(posicao)
                        .arg(posicao + largura - 1));
        // Shorter digits move to the right end: 123 in a field of 6 becomes 000123.
        r_.text(posicao, largura, digitos, FieldAlignment::Right, u'0');
    }
    // An amount, digits only with two implied decimals. `negativo`: a negative total is written as zero;
    // otherwise (salary, union contributions) it refuses the file.
    void valor(int posicao, int largura, Money v, const QString& campo, bool negativozero = true) {
        // `v` is a copy, so setting it to zero here does not change the caller's total.
        if (v.isNegative()) {
            if (negativozero) v = Money();
            else
                recusar(u("%1 %2 tem valor negativo (%3)").arg(campo, dono_, v.format(",0.00")));
        }
        const QString t = valorcomzeros(largura, v);
        // Nine positions hold at most 9,999,999.99 and eight at most 999,999.99, as the last two
        // digits are the decimals. A larger amount is refused and not cut.
        if (t.size() > largura)
            recusar(u("%1 %2 (%3) não cabe nas %4 posições do campo (posições %5 a %6)")
                        .arg(campo, dono_, v.format(",0.00"))
                        .arg(largura)
                        .arg(posicao)
                        .arg(posicao + largura - 1));
        r_.text(posicao, largura, t);
    }
    QString linha() const { return r_.line(); }

private:
    FixedWidthRecord r_;
    QString dono_;
};

QString sequencia(int n) {
    return numerocomzeros(6, 0, n);
}

// The registration of every record: the linked one while filled, otherwise the establishment's.
QString inscricao(const EmpresaRais& e, const OpcoesRais& o) {
    // A linked registration of blanks alone counts as not filled. The trailer repeats the value
    // used for the last establishment written.
    return retirarpontuacao(o.cnpjvinculado.trimmed().isEmpty() ? e.empcgc : o.cnpjvinculado);
}

QString daempresa(const EmpresaRais& e) {
    return u("da empresa ") + e.empnom.trimmed();
}
QString dotrabalhador(const TrabalhadorRais& t) {
    return u("do trabalhador ") + t.funnom.trimmed();
}

// ---- what both layouts compute for a worker ----

struct Rescisao {
    bool aplica = false;
    // These defaults are what the record shows for a worker without a termination in the year, so
    // returning an untouched struct is enough.
    QString causa = "00", diames = "0000";
    Money decimo, aviso, ferias, banco, multas;
    // Months covered by the hours bank, the leaving month included; 0 while there is no positive
    // hours-bank amount.
    int mesesdobanco = 0;
    bool temitens = false;
};

// Twelve causes, indexed from 0, several sharing a code: 0 gives 10, 4 gives 70, and 1, 8, 10 and
// 11 all give 11. A value outside 0 to 11 gives 00, the same as no termination.
QString causadarescisao(int rescau) {
    static const std::array<const char*, 12> codigos = {"10", "11", "20", "21", "70", "60",
                                                        "12", "12", "11", "21", "11", "11"};
    return rescau >= 0 && rescau < int(codigos.size()) ? QString::fromLatin1(codigos[rescau]) : "00";
}

// Sorts the items of the leaving month into the record's separate fields. The amounts are added
// whether or not the item is flagged for RAIS, and ignorado keeps most of these codes out of the
// monthly pay.
Rescisao rescisao(const TrabalhadorRais& t, const OpcoesRais& o, bool atual) {
    Rescisao r;
    const QDate inicio(o.ano, 1, 1), fim(o.ano, 12, 31);
    // funcon 83 is accepted only while the current competence is December of the base year; with
    // 99 the competence does not matter.
    const bool emcurso = t.funcon == 83 && o.competenciaatual == QDate(o.ano, 12, 1);
    // Both ends of the year are included: for 2023, leaving on 1 January or 31 December still
    // counts. Outside it the defaults go back.
    if (!(t.funcon == 99 || emcurso) || datavazia(t.resafa) || t.resafa < inicio || t.resafa > fim) return r;
    r.aplica = true;
    r.causa = causadarescisao(t.rescau);
    r.diames = ddmm(t.resafa);
    for (const ItemRais& i : t.itensdarescisao) {
        const int c = i.codigo;
        // For a casual worker item 11 joins the 13th salary, and item 12 too in the current
        // layout. The tests form one else chain, so an item lands in one total at most.
        if (c == 4001 || c == 4006 || (c >= 4009 && c <= 4011) || (t.funcat == 2 && (c == 11 || (atual && c == 12))))
            r.decimo += i.valor;
        else if (c == 4002) r.aviso += i.valor;
        else if (c >= 4003 && c <= 4005) r.ferias += i.valor;
        else if (c == 100) r.banco += i.valor;
        else if (c >= 4041 && c <= 4045) r.multas += i.valor;
    }
    r.temitens = !t.itensdarescisao.isEmpty();
    if (r.banco > Money() && (!atual || r.temitens)) {
        // Starts at 1 for the leaving month and adds the balances before the first one that is not
        // positive. Balances of 10, 4, 0 and 7 give 1 + 2 = 3; the 7 is not reached.
        r.mesesdobanco = 1;
        for (const Money& saldo : t.saldosdobanco) {
            if (!(saldo > Money())) break;
            ++r.mesesdobanco;
        }
    }
    return r;
}

// Without a positive amount the count is written as 00, so amount and months agree.
QString mesesdobanco(const Rescisao& r) {
    return r.banco > Money() ? doisdigitos(qMax(1, r.mesesdobanco)) : "00";
}

// Working values of the 13th salary. Month 0 means that no month is known; decimoescrito turns it
// into the text of the field.
struct Decimo {
    Money adiantamento, final;
    int mesadiantamento = 0, mesfinal = 0;
};

// Steps 1 to 4 of the 13th salary; the month loop then adds item 11 of a casual worker.
Decimo decimo(const TrabalhadorRais& t, const Rescisao& r, bool atual) {
    // Works out what is left for the final instalment after the advance. With dtevpr 1000, dtevse
    // 2500 and dtevco 0 the advance is 1000 and the final 1500. A termination amount of 3000
    // replaces the two table values and leaves 2000.
    Decimo d;
    d.final = r.decimo;
    // Only the current layout starts from the leaving month; the generic one waits for a date in
    // the table. dtemse, when filled, replaces it below.
    if (atual && r.temitens && !r.decimo.isNegative()) d.mesfinal = t.resafa.month();
    if (t.decimo) {
        const DecimoRais& x = *t.decimo;
        // dtevpr comes first and dtevan counts only when dtevpr is not positive; the two are not
        // added together.
        if (x.dtevpr > Money()) {
            d.adiantamento = x.dtevpr;
            d.mesadiantamento = datavazia(x.dtempr) ? 0 : x.dtempr.month();
        } else if (x.dtevan > Money()) {
            d.adiantamento = x.dtevan;
            d.mesadiantamento = datavazia(x.dteman) ? 0 : x.dteman.month();
        }
        // A 13th salary from the termination items takes the place of dtevse plus dtevco. The
        // advance comes off either one, as it has a field of its own.
        d.final = d.final.isZero() ? x.dtevse + x.dtevco - d.adiantamento : d.final - d.adiantamento;
        if (!(d.final > Money())) {
            d.final = Money();
            d.mesfinal = 0;
        } else if (!datavazia(x.dtemse)) {
            d.mesfinal = x.dtemse.month();
        }
    }
    if (d.adiantamento.isZero()) d.mesadiantamento = 0;
    // Repeated outside the block above for the worker without a table row, whose final amount
    // comes from the termination alone.
    if (!(d.final > Money())) {
        d.final = Money();
        d.mesfinal = 0;
    }
    // An advance with nothing after it becomes the final instalment and keeps its month. With 1000
    // paid in February and no other value, the final is 1000 in month 2 and the advance is zero.
    if (d.final.isZero() && d.adiantamento > Money()) {
        d.final = d.adiantamento;
        d.mesfinal = d.mesadiantamento;
        d.adiantamento = Money();
        d.mesadiantamento = 0;
    }
    return d;
}

// The writing step: the advance and its month, the final instalment and its month.
struct DecimoEscrito {
    Money adiantamento, final;
    QString mesadiantamento, mesfinal;
};
// Takes a copy, so the figures already tested by temregistro stay unchanged. Call it after the
// month loop, which may have raised the final amount.
DecimoEscrito decimoescrito(Decimo d, const TrabalhadorRais& t) {
    // Cleared before the merge, or a negative advance would reduce the final amount.
    if (d.adiantamento.isNegative()) d.adiantamento = Money();
    // Two payments in the same month go out as one: 1000 and 1500, both in month 12, become a
    // final 2500 and an advance of zero with month 00. Two unknown months, 0 and 0, are equal too
    // and merge the same way.
    if (d.mesadiantamento == d.mesfinal) {
        d.final += d.adiantamento;
        d.adiantamento = Money();
        d.mesadiantamento = 0;
    }
    DecimoEscrito e;
    e.adiantamento = d.adiantamento;
    e.mesadiantamento = doisdigitos(d.mesadiantamento);
    if (d.final.isNegative()) d.final = Money();
    e.final = d.final;
    // A casual worker with a final amount gets 99 in place of a month. For the others an amount
    // without a known month is put in December, and no amount at all gives 00.
    if (d.final > Money() && t.funcat == 2) e.mesfinal = "99";
    else if (d.final > Money() && d.mesfinal == 0) e.mesfinal = "12";
    else e.mesfinal = doisdigitos(d.mesfinal);
    return e;
}

// The three leaves the record has room for, already as text, and the total days. A cause of 00
// marks a free slot.
struct Afastamentos {
    std::array<QString, 3> causa{"00", "00", "00"}, inicio{"0000", "0000", "0000"}, fim{"0000", "0000", "0000"};
    int dias = 0;
};

// The empty text returned for other causes is the sign on which afastamentos skips the row.
QString causadoafastamento(int funcau) {
    switch (funcau) {
    case 2: return "10";
    case 3: return "60";
    case 4: return "50";
    case 5: return "40";
    case 6: return "70";
    default: return QString();
    }
}

// Leaves of the base year; causes 0 and 1 are not reported, nor a cause the list does not have.
Afastamentos afastamentos(const TrabalhadorRais& t, int ano) {
    Afastamentos a;
    const QDate inicio(ano, 1, 1), fim(ano, 12, 31);
    for (const AfastamentoRais& f : t.afastamentos) {
        const QString codigo = causadoafastamento(f.causa);
        if (codigo.isEmpty() || datavazia(f.inicio) || f.inicio > fim) continue;
        const bool semretorno = datavazia(f.retorno);
        if (!semretorno && f.retorno < inicio) continue;
        // Cuts the leave to the base year. For 2023, 20 December 2022 to 10 January 2023 becomes
        // 0101 to 1001; a leave with no return date runs to 31 December.
        const QDate de = f.inicio < inicio ? inicio : f.inicio;
        const QDate ate = !semretorno && f.retorno <= fim ? f.retorno : fim;
        // Both end days count, hence the 1: 1 to 10 January is 9 + 1 = 10 days. The sum comes
        // before the search for a slot, so a fourth leave adds its days although it has no place
        // in the record.
        a.dias += int(de.daysTo(ate)) + 1;
        for (int s = 0; s < 3; ++s)
            if (a.causa[s] == "00") {
                a.causa[s] = codigo;
                a.inicio[s] = ddmm(de);
                a.fim[s] = ddmm(ate);
                break;
            }
    }
    return a;
}

// The month loop of the remuneration, with the contractual salary, the overtime hours and the union
// contributions it feeds.
struct Remuneracao {
    // Both arrays are indexed by month minus one, January at 0, and collect all the worker's
    // registrations.
    std::array<Money, 12> meses{};
    std::array<Money, 12> horasextras{};
    // The hourly wage is not written; it serves to turn overtime amounts into hours in the current
    // layout.
    Money salario, salariohora;
    Money socio, sindical, assistencial, confederativa; // 5036, 5007, 5008, 5017
};

// Tells which items the month loop passes over. The termination codes have fields of their own and
// would otherwise be counted again as pay. Item 4012 is left out only in the generic layout, and
// item 11 counts only for a casual worker.
bool ignorado(int c, const TrabalhadorRais& t, bool atual) {
    if (c == 10 || c == 12 || c == 20 || c == 100 || (c >= 4001 && c <= 4006) || (c >= 4009 && c <= 4011) ||
        (c >= 4041 && c <= 4045) || c == 5009 || c == 5011 || c == 5015)
        return true;
    if (!atual && c == 4012) return true;
    return c == 11 && t.funcat != 2;
}

// Takes the salary from the latest monthly data, with the registered salary when dmesca is not
// positive: dmesca 0 and funsal 1800 give 1800. A casual worker without either falls back on
// dmespm and then on the month's avulsos. The month loop calls it again until a salary is found.
void salarioatual(Remuneracao& r, const TrabalhadorRais& t, const MesRais& mes) {
    if (t.dmeultimo) {
        r.salario = t.dmeultimo->dmesca > Money() ? t.dmeultimo->dmesca : t.funsal;
        if (r.salario > Money()) {
            r.salariohora = t.dmeultimo->dmesph;
            // The hourly wage goes with the salary just found, so the casual worker's rule below
            // must not replace it.
            return;
        }
    }
    if (t.funcat == 2) {
        const Money pm = t.dmeultimo ? t.dmeultimo->dmespm : Money();
        r.salario = pm > Money() ? pm : mes.avulsos;
        r.salariohora = t.dmeultimo && t.dmeultimo->dmesph > Money() ? t.dmeultimo->dmesph : Money();
    }
}

// Works from the data of the month passed in and not from dmeultimo. When several registrations
// have data, a later one replaces the salary, except for a casual worker who already has one.
void salariogenerico(Remuneracao& r, const TrabalhadorRais& t, const MesRais& mes) {
    if (!mes.dme) return;
    if (t.funcat != 2 || r.salario.isZero())
        r.salario = mes.dme->dmesca > Money() ? mes.dme->dmesca : t.funsal;
    if (t.funcat == 2 && !(r.salario > Money()))
        r.salario = mes.dme->dmespm > Money() ? mes.dme->dmespm : mes.avulsos;
}

// Adds up each month over all registrations. `d` is changed too: the casual worker's item 11 goes
// into its final amount, so decimo must run before this function and temregistro and decimoescrito
// after it.
Remuneracao remuneracao(const TrabalhadorRais& t, const OpcoesRais& o, Decimo& d, bool atual) {
    Remuneracao r;
    // Declared outside the loops because `m` may refer to it.
    const MesRais vazio;
    for (const PeriodoRais& p : t.periodos) {
        for (const QDate& mes : mesesdoperiodo(o.diainicial, o.diafinal, t.funadm)) {
            const auto it = p.meses.constFind(mes);
            const MesRais& m = it == p.meses.constEnd() ? vazio : *it;
            // Done before the items of the month, since the overtime below divides by the hourly
            // wage found here.
            if (atual && r.salario.isZero()) salarioatual(r, t, m);
            if (!atual && mes == o.diainicial) salariogenerico(r, t, m);
            Money horas;
            for (const ItemRais& i : m.itens) {
                if (ignorado(i.codigo, t, atual)) continue;
                if (i.codigo == 11 && t.funcat == 2) d.final += i.valor;
                // The range may reach beyond the base year, and pay from such a month would land
                // in the wrong position of the array.
                if (i.rais && mes.year() == o.ano) {
                    // Codes up to 5000 are earnings and 5001 to 9001 are deductions; above 9001
                    // nothing is added. Flagged items of 2000 and 100 on the two sides leave 1900.
                    if (i.codigo <= 5000) r.meses[mes.month() - 1] += i.valor;
                    else if (i.codigo <= 9001) r.meses[mes.month() - 1] -= i.valor;
                }
                // The rest feeds overtime and union fields, which the generic record does not
                // have.
                if (!atual) continue;
                if (i.codigo >= 500 && i.codigo <= 599) {
                    // Recorded hours win. Otherwise they are worked back from the amount: 150.00
                    // at 150 percent with an hourly wage of 10.00 gives 150 * 100 / 150 = 100, and
                    // 100 / 10 = 10 hours. The tests on percentage and wage also prevent a
                    // division by zero.
                    if (i.horas > Money()) horas += i.horas;
                    else if (i.valor > Money() && i.rais && i.percentual > Money() && r.salariohora > Money())
                        horas += (i.valor * 100)
                                     .div(i.percentual, Rounding::HalfUp)
                                     .div(r.salariohora, Rounding::HalfUp, 2);
                } else if (i.codigo == 5036) r.socio += i.valor;
                else if (i.codigo == 5007) r.sindical += i.valor;
                else if (i.codigo == 5008) r.assistencial += i.valor;
                else if (i.codigo == 5017) r.confederativa += i.valor;
            }
            // Added and not assigned, as another registration may have hours in the same month.
            r.horasextras[mes.month() - 1] += horas.rounded(2, Rounding::HalfUp);
        }
    }
    return r;
}

// Whether the worker's record is written: pay in the year, or a leave row.
bool temregistro(const TrabalhadorRais& t, const Remuneracao& r, const Decimo& d) {
    // Uses the unclipped months, so a negative month lowers the sum. A leave row counts here
    // whatever its year or cause, even if afastamentos then reports nothing for it.
    Money soma = d.adiantamento + d.final;
    for (const Money& m : r.meses)
        soma += m;
    return soma > Money() || !t.afastamentos.isEmpty();
}

// The order of the tests is the rule: category 5 gives 80 before anything else, then multafgts
// gives 90 in the current layout, and only then is funvim looked up. funvim 3 gives 25; outside 0
// to 14 the field holds two blanks.
QString vinculo(const TrabalhadorRais& t, bool atual) {
    if (t.funcat == 5) return "80";
    if (atual && t.multafgts != 0) return "90";
    static const std::array<const char*, 15> codigos = {"10", "15", "20", "25", "30", "31", "40", "50",
                                                        "55", "60", "65", "70", "75", "80", "90"};
    return t.funvim >= 0 && t.funvim < int(codigos.size()) ? QString::fromLatin1(codigos[t.funvim])
                                                           : QString("  ");
}

QString tipodesalario(const TrabalhadorRais& t) {
    if (t.funcat == 2) return "6";
    return t.funpag == 0 ? "1" : "5";
}

// CPF: digits, cut to 11 or zeros on the right.
QString cpfdotrabalhador(const QString& funcpf) {
    QString c = retirarpontuacao(funcpf);
    if (c.isEmpty()) c = QString(11, u'0');
    return c.left(11).leftJustified(11, u'0');
}
QString ctps(const QString& valor, int largura) {
    // A value that is too long is cut, not refused: a series of 123456 becomes 12345. A short one
    // is filled with zeros by numero.
    const QString c = retirarpontuacao(valor);
    return c.isEmpty() ? QString(largura, u'0') : c.left(largura);
}

// Looks at qualification alone, before pay is known, so an establishment can count as having
// employees while temregistro leaves out each of their records.
bool qualificados(const EmpresaRais& e, int ano) {
    for (const TrabalhadorRais& t : e.trabalhadores)
        if (trabalhadorqualificado(t, ano)) return true;
    return false;
}

// ---- the current layout ----

QString registrodocabecalhoatual(int seq, const EmpresaRais& e, const OpcoesRais& o) {
    // The responsible's data comes from the first establishment written. Errors name him and not
    // the establishment.
    Linha l(551, u("do responsável ") + e.empras.trimmed());
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "0");
    l.texto(24, 1, "1");
    // The type written at 39 follows from the length of these digits, so punctuation has to go
    // first.
    const QString responsavel = retirarpontuacao(e.empcpa);
    l.numero(25, 14, responsavel, u("A inscrição"));
    l.texto(39, 1, tipodoresponsavel(responsavel));
    l.texto(40, 40, e.empras);
    l.texto(80, 40, e.empere);
    const QString numero = retirarpontuacao(e.empnre);
    // A missing number is left as blanks; passing it to numero would fill the field with zeros.
    if (numero.isEmpty()) l.texto(120, 6, espacos(6));
    else l.numero(120, 6, numero, u("O número do endereço"));
    l.texto(147, 19, e.empbre);
    l.numero(166, 8, retirarpontuacao(e.empcer), u("O CEP"));
    l.numero(174, 7, retirarpontuacao(e.empcmr), u("O código do município"));
    l.texto(181, 30, e.empcre);
    l.texto(211, 2, e.empufr);
    const QString ddd = retirarpontuacao(e.empdra), fone = retirarpontuacao(e.empfra);
    l.numero(213, 2, ddd.isEmpty() ? "00" : ddd, u("O DDD"));
    l.numero(215, 9, fone.isEmpty() ? "000000000" : fone, u("O telefone"));
    l.texto(224, 1, o.retificacao ? "1" : "2");
    // A rectification with an empty date still gets eight zeros, as the field is digits only.
    l.texto(225, 8, o.retificacao ? ddmmyyyy(o.dataretificacao).leftJustified(8, u'0') : "00000000");
    l.texto(233, 8, ddmmyyyy(o.datageracao));
    l.texto(241, 45, e.empemr);
    l.texto(286, 52, e.empras);
    l.texto(362, 11, e.empcpa.trimmed());
    l.texto(373, 12, QString(12, u'0'));
    l.texto(385, 8, ddmmyyyy(e.empndr));
    return l.linha();
}

QString registrodaempresaatual(int seq, const EmpresaRais& e, const OpcoesRais& o, bool semempregados) {
    Linha l(551, daempresa(e));
    // Decides both the establishment's type and where its own registration goes.
    const bool vinculado = !o.cnpjvinculado.trimmed().isEmpty();
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "1");
    l.texto(24, 52, e.empnom);
    l.texto(76, 40, e.empend);
    const QString numero = e.empnum.trimmed().isEmpty() ? "000000" : e.empnum.trimmed();
    l.numero(116, 6, numero, u("O número do endereço"));
    // Padding before the comparison makes 0, 00 and a blank number all count as no number, and S/N
    // goes into the complement.
    l.texto(122, 21, numero.rightJustified(6, u'0') == "000000" ? "S/N" : QString());
    l.texto(143, 19, e.empbai);
    l.numero(162, 8, retirarpontuacao(e.empcep), u("O CEP"));
    l.numero(170, 7, retirarpontuacao(e.empmun.left(7)), u("O código do município"));
    l.texto(177, 30, tiraracentos(e.empcid.left(30)));
    l.texto(207, 2, e.empnuf);
    l.numero(209, 2, retirarpontuacao(e.empddd), u("O DDD"));
    const QString fone = retirarpontuacao(e.empfon);
    l.numero(211, 9, fone.isEmpty() ? "000000000" : fone.left(9), u("O telefone"));
    l.texto(220, 45, e.empema);
    l.numero(265, 7, retirarespacos(e.empcnf), u("O CNAE"));
    l.numero(272, 4, retirarpontuacao(e.empnat), u("A natureza jurídica"));
    l.texto(276, 4, numerocomzeros(4, 0, qMax(0, e.empqts)));
    l.texto(280, 2, e.sindis ? doisdigitos(*e.sindis) : "00");
    // With emptip 1 and no linked registration the type is 3 and the establishment's own number
    // heads the record. Once linked, the type is 1 and that number moves to the field at 286.
    l.texto(282, 1, e.emptip == 1 && !vinculado ? "3" : "1");
    l.texto(283, 1, semempregados ? "1" : "0");
    l.texto(284, 2, "00");
    l.numero(286, 12, e.emptip == 1 && vinculado ? retirarpontuacao(e.empcgc) : "000000000000",
             u("O CEI vinculado"));
    l.numero(298, 4, QString::number(o.ano), u("O ano-base"));
    // empppo is tested first, so an establishment with both marks is written as 2.
    l.texto(302, 1, e.empppo == 1 ? "2" : (e.empmem == 1 ? "1" : "3"));
    l.texto(303, 1, e.empsim != 0 ? "1" : "2");
    l.texto(304, 1, e.empepa != 0 ? "1" : "2");
    // Negative settings become zero, as a sign has no place in a digits field. A number too long
    // for its width is still refused, under the name given.
    const auto pat = [&](int posicao, int largura, int valor, const char* campo) {
        l.numero(posicao, largura, numerocomzeros(largura, 0, qMax(0, valor)), u(campo));
    };
    pat(305, 6, e.empva5, "Os vínculos PAT até 5 salários mínimos");
    pat(311, 6, e.empvd5, "Os vínculos PAT acima de 5 salários mínimos");
    pat(317, 3, e.emppsp, "A porcentagem de serviço próprio");
    pat(320, 3, e.emppac, "A porcentagem de administração de cozinha");
    pat(323, 3, e.empprc, "A porcentagem de refeição convênio");
    pat(326, 3, e.empprt, "A porcentagem de refeição transportada");
    pat(329, 3, e.emppca, "A porcentagem de cesta alimento");
    pat(332, 3, e.emppal, "A porcentagem de alimentação convênio");
    l.texto(335, 1, o.encerramento ? "1" : "2");
    l.texto(336, 8, o.encerramento ? ddmmyyyy(o.dataencerramento).leftJustified(8, u'0') : "00000000");
    l.texto(344, 14, QString(14, u'0'));
    l.texto(358, 9, QString(9, u'0'));
    QString registrosindical(14, u'0');
    Money contribuicao;
    // Needs the union found by the establishment's own code, plus a contribution or a filled code.
    // If either part is missing, registration and amount both stay zero, so neither appears
    // without a reason for the other.
    if ((e.patronal > Money() || e.empsinpositivo) && e.sindicatopatronal) {
        registrosindical = retirarespacos(*e.sindicatopatronal);
        contribuicao = e.patronal;
    }
    l.numero(367, 14, registrosindical, u("A inscrição do sindicato patronal"));
    l.valor(381, 9, contribuicao, u("A contribuição sindical patronal"), false);
    l.texto(390, 14, QString(14, u'0'));
    l.texto(404, 9, QString(9, u'0'));
    l.texto(413, 14, QString(14, u'0'));
    l.texto(427, 9, QString(9, u'0'));
    l.texto(436, 1, semempregados ? "2" : "1");
    l.texto(437, 1, "2");
    l.texto(438, 14, QString(14, u'0'));
    l.texto(452, 1, "2");
    l.numero(453, 2, doisdigitos(e.empscp), u("O sistema de controle de ponto"));
    return l.linha();
}

QString racacor(int funcor) {
    // The position in the list is the stored value: 0 gives 1 and 2 gives 4.
    static const std::array<const char*, 6> codigos = {"1", "2", "4", "6", "8", "9"};
    // A colour the list does not have is written as not informed.
    return funcor >= 0 && funcor < int(codigos.size()) ? QString::fromLatin1(codigos[funcor]) : "9";
}

// Places one worker in the 551 positions from figures already worked out; what is decided here is
// defaults and limits. Fields follow each other closely, so changing one width means moving those
// after it.
QString registrodotrabalhadoratual(int seq, const EmpresaRais& e, const TrabalhadorRais& t,
                                   const OpcoesRais& o, const Rescisao& res, const Remuneracao& rem,
                                   const DecimoEscrito& dec, const Afastamentos& af) {
    Linha l(551, dotrabalhador(t));
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição da empresa"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "2");
    const QString pis = retirarpontuacao(t.funpis);
    l.numero(24, 11, pis.isEmpty() ? QString(11, u'0') : pis, u("O PIS"));
    l.texto(35, 52, t.funnom);
    l.texto(87, 8, ddmmyyyy(t.funnct));
    l.texto(95, 2, t.funnac > 99 ? "99" : doisdigitos(qMax(0, t.funnac)));
    // The year of arrival is written only when the nationality code is not 10 and a date exists;
    // otherwise zeros.
    l.texto(97, 4,
            doisdigitos(qMax(0, t.funnac)) != "10" && !datavazia(t.funche) ? numerocomzeros(4, 0, t.funche.year())
                                                                           : "0000");
    // The stored value counts from 0 and the file's from 1, up to 11: 0 gives 01, 10 gives 11, and
    // 12 also gives 11.
    l.texto(101, 2, doisdigitos(qBound(1, t.funesc + 1, 11)));
    l.texto(103, 11, cpfdotrabalhador(t.funcpf));
    l.numero(114, 8, ctps(t.functp, 8), u("O número da CTPS"));
    l.numero(122, 5, ctps(t.funser, 5), u("A série da CTPS"));
    l.texto(127, 8, ddmmyyyy(t.funadm));
    l.texto(135, 2, doisdigitos(qBound(1, t.funpre + 1, 99)));
    l.valor(137, 9, rem.salario, u("O salário contratual"), false);
    l.texto(146, 1, tipodesalario(t));
    l.texto(147, 2, horassemanais(t.horasmensais));
    l.numero(149, 6, t.funcbo.trimmed(), u("O CBO"));
    l.texto(155, 2, vinculo(t, true));
    l.texto(157, 2, res.causa);
    l.texto(159, 4, res.diames);
    static const char* nomes[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                    "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // Twelve fields of nine positions from 163: March (m = 2) starts at 181 and December at 262,
    // ending at 270, just before the advance.
    for (int m = 0; m < 12; ++m)
        l.valor(163 + 9 * m, 9, rem.meses[m], u("A remuneração de ") + u(nomes[m]));
    l.valor(271, 9, dec.adiantamento, u("O adiantamento do 13º salário"));
    l.texto(280, 2, dec.mesadiantamento);
    l.valor(282, 9, dec.final, u("A parcela final do 13º salário"));
    l.texto(291, 2, dec.mesfinal);
    l.texto(293, 1, racacor(t.funcor));
    l.texto(294, 1, t.fundef != 0 ? "1" : "2");
    l.texto(295, 1, QString::number(qBound(0, t.fundef, 9)));
    l.texto(296, 1, t.funalv == 1 ? "1" : "2");
    l.valor(297, 9, res.aviso, u("O aviso prévio indenizado"));
    // Limited to 8 before adding 1, so the result keeps to one digit.
    l.texto(306, 1, QString::number(qBound(0, t.funsex, 8) + 1));
    // Each leave takes ten positions, 2 + 4 + 4, starting at 307, 317 and 327; the days follow at
    // 337.
    for (int s = 0; s < 3; ++s) {
        l.texto(307 + 10 * s, 2, af.causa[s]);
        l.texto(309 + 10 * s, 4, af.inicio[s]);
        l.texto(313 + 10 * s, 4, af.fim[s]);
    }
    l.numero(337, 3, numerocomzeros(3, 0, af.dias), u("Os dias de afastamento"));
    l.valor(340, 8, res.ferias, u("As férias indenizadas"));
    l.valor(348, 8, res.banco, u("O banco de horas"));
    l.texto(356, 2, mesesdobanco(res));
    l.texto(358, 8, QString(8, u'0'));
    l.texto(366, 2, "00");
    l.texto(368, 8, QString(8, u'0'));
    l.texto(376, 2, "00");
    l.valor(378, 8, res.multas, u("As multas do FGTS"));
    // The union's registration appears only beside a positive amount; otherwise fourteen zeros. A
    // negative total refuses the file, because the last argument switches off the change to zero.
    const auto contribuicao = [&](int posicao, Money total, const char* campo) {
        const QString inscricao =
            !t.sindicato.trimmed().isEmpty() && total > Money() ? t.sindicato.trimmed() : QString(14, u'0');
        l.numero(posicao, 14, inscricao, u("A inscrição do sindicato (") + u(campo) + ")");
        l.valor(posicao + 14, 8, total, u(campo), false);
    };
    contribuicao(386, rem.socio, "A contribuição associativa");
    l.texto(408, 14, QString(14, u'0'));
    l.texto(422, 8, QString(8, u'0'));
    contribuicao(430, rem.sindical, "A contribuição sindical");
    contribuicao(452, rem.assistencial, "A contribuição assistencial");
    contribuicao(474, rem.confederativa, "A contribuição confederativa");
    l.numero(496, 7, retirarpontuacao(e.empmun.left(7)), u("O município do local de trabalho"));
    for (int m = 0; m < 12; ++m) {
        const Money escrito = rem.meses[m].isNegative() ? Money() : rem.meses[m];
        // Overtime goes out only for a month whose written pay is above zero, so a month closed as
        // negative shows neither. The hours stop at 999, the most three digits can hold.
        Money horas = escrito.isZero() ? Money() : rem.horasextras[m];
        if (horas > Money::fromInt(999)) horas = Money::fromInt(999);
        l.texto(503 + 3 * m, 3, numerocomzeros(3, 0, horas));
    }
    l.texto(539, 1, rem.socio.isZero() ? "2" : "1");
    l.texto(540, 1, t.aprgravida != 0 ? "1" : "2");
    l.texto(541, 1, t.trabparcial != 0 ? "1" : "2");
    l.texto(542, 1, t.teletrabalho != 0 ? "1" : "2");
    l.texto(543, 1, t.trabintermit != 0 ? "1" : "2");
    return l.linha();
}

// ---- the generic layout ----

QString registrodocabecalhogenerico(int seq, const EmpresaRais& e, const OpcoesRais& o) {
    // Much like the current header, but the rectification is marked with an X or a blank, and a
    // layout mark and the line length are written at 338 and 358.
    Linha l(428, u("do responsável ") + e.empras.trimmed());
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "0");
    l.texto(24, 1, "X");
    const QString responsavel = retirarpontuacao(e.empcpa);
    l.numero(25, 14, responsavel, u("A inscrição"));
    l.texto(39, 1, tipodoresponsavel(responsavel));
    l.texto(40, 40, e.empras);
    l.texto(80, 40, e.empere);
    const QString numero = retirarpontuacao(e.empnre);
    if (numero.isEmpty()) l.texto(120, 6, espacos(6));
    else l.numero(120, 6, numero, u("O número do endereço"));
    l.texto(147, 19, e.empbre);
    l.numero(166, 8, retirarpontuacao(e.empcer), u("O CEP"));
    l.numero(174, 7, retirarpontuacao(e.empcmr), u("O código do município"));
    l.texto(181, 30, e.empcre);
    l.texto(211, 2, e.empufr.trimmed().isEmpty() ? QString() : e.empufr.trimmed().rightJustified(2, u'0'));
    const QString ddd = e.empdra.trimmed();
    // A one-digit area code gets a zero after it, so 1 becomes 10; an empty one stays blank.
    l.texto(213, 2, ddd.size() == 1 ? ddd + "0" : ddd);
    l.texto(215, 9, e.empfra.trimmed());
    l.texto(224, 1, o.retificacao ? "X" : " ");
    l.texto(225, 8, o.retificacao ? ddmmyyyy(o.dataretificacao).leftJustified(8, u'0') : "00000000");
    l.texto(233, 8, ddmmyyyy(o.datageracao));
    l.texto(241, 45, e.empemr);
    l.texto(286, 52, e.empras);
    l.texto(338, 3, "G14");
    l.texto(358, 4, "0428");
    l.numero(362, 11, retirarpontuacao(e.empcpa.trimmed()), u("O CPF"));
    l.texto(385, 8, ddmmyyyy(e.empndr));
    return l.linha();
}

// Uses the same rules for number, type and linked registration as the current layout, at other
// positions. PAT settings and union contributions have no field here.
QString registrodaempresagenerico(int seq, const EmpresaRais& e, const OpcoesRais& o, bool semempregados) {
    Linha l(428, daempresa(e));
    const bool vinculado = !o.cnpjvinculado.trimmed().isEmpty();
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "1");
    l.texto(24, 52, e.empnom);
    l.texto(76, 40, e.empend);
    const QString numero = e.empnum.trimmed().isEmpty() ? "000000" : e.empnum.trimmed();
    l.numero(116, 6, numero, u("O número do endereço"));
    l.texto(122, 21, numero.rightJustified(6, u'0') == "000000" ? "S/N" : QString());
    l.texto(143, 19, e.empbai);
    l.numero(162, 8, retirarpontuacao(e.empcep), u("O CEP"));
    l.numero(170, 7, retirarpontuacao(e.empmun.left(7)), u("O código do município"));
    l.texto(177, 30, tiraracentos(e.empcid.left(30)));
    l.texto(207, 2, e.empnuf);
    l.numero(209, 2, retirarpontuacao(e.empddd), u("O DDD"));
    const QString fone = retirarpontuacao(e.empfon);
    // A short phone number is filled with zeros on the right, so 12345678 becomes 123456780; the
    // current layout fills on the left.
    l.texto(211, 9, fone.isEmpty() ? "000000000" : fone.left(9).leftJustified(9, u'0'));
    l.texto(220, 1, e.emptip == 1 && !vinculado ? "3" : "1");
    l.texto(221, 1, semempregados ? "1" : "0");
    l.texto(222, 2, "00");
    l.numero(224, 12, e.emptip == 1 && vinculado ? retirarpontuacao(e.empcgc) : "000000000000",
             u("O CEI vinculado"));
    l.numero(236, 4, QString::number(o.ano), u("O ano-base"));
    l.texto(240, 1, o.encerramento ? "X" : " ");
    l.texto(241, 8, o.encerramento ? ddmmyyyy(o.dataencerramento).leftJustified(8, u'0') : "00000000");
    l.numero(249, 4, retirarpontuacao(e.empnat), u("A natureza jurídica"));
    return l.linha();
}

QString registrodotrabalhadorgenerico(int seq, const EmpresaRais& e, const TrabalhadorRais& t,
                                      const OpcoesRais& o, const Rescisao& res, const Remuneracao& rem,
                                      const DecimoEscrito& dec, const Afastamentos& af) {
    // Amounts are mostly 12 positions wide here, against 9 in the current layout, so figures
    // refused there may fit here.
    Linha l(428, dotrabalhador(t));
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    l.numero(7, 14, inscricao(e, o), u("A inscrição da empresa"));
    l.texto(21, 2, "01");
    l.texto(23, 1, "2");
    const QString pis = retirarpontuacao(t.funpis);
    l.numero(24, 11, pis.isEmpty() ? QString(11, u'0') : pis, u("O PIS"));
    l.texto(35, 52, t.funnom);
    l.texto(87, 8, ddmmyyyy(t.funnct));
    l.texto(95, 11, cpfdotrabalhador(t.funcpf));
    l.numero(107, 8, ctps(t.functp, 8), u("O número da CTPS"));
    l.numero(115, 5, ctps(t.funser, 5), u("A série da CTPS"));
    l.texto(120, 8, ddmmyyyy(t.funadm));
    l.texto(128, 2, doisdigitos(qBound(1, t.funpre + 1, 99)));
    l.valor(130, 12, rem.salario, u("O salário contratual"), false);
    l.texto(142, 1, tipodesalario(t));
    l.texto(143, 2, horassemanais(t.horasmensais));
    l.numero(145, 6, t.funcbo.trimmed(), u("O CBO"));
    // The false keeps multafgts from turning the link into 90, a rule of the current layout.
    l.texto(151, 2, vinculo(t, false));
    l.texto(153, 2, res.causa);
    l.texto(155, 4, res.diames);
    static const char* nomes[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                    "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // Twelve fields of twelve positions from 159; December starts at 291 and ends at 302, just
    // before the advance.
    for (int m = 0; m < 12; ++m)
        l.valor(159 + 12 * m, 12, rem.meses[m], u("A remuneração de ") + u(nomes[m]));
    l.valor(303, 12, dec.adiantamento, u("O adiantamento do 13º salário"));
    l.texto(315, 2, dec.mesadiantamento);
    l.valor(317, 12, dec.final, u("A parcela final do 13º salário"));
    l.texto(329, 2, dec.mesfinal);
    l.valor(331, 12, res.aviso, u("O aviso prévio indenizado"));
    l.texto(343, 1, t.fundef != 0 ? "1" : "2");
    l.texto(344, 1, QString::number(qBound(0, t.fundef, 9)));
    for (int s = 0; s < 3; ++s) {
        l.texto(345 + 10 * s, 2, af.causa[s]);
        l.texto(347 + 10 * s, 4, af.inicio[s]);
        l.texto(351 + 10 * s, 4, af.fim[s]);
    }
    l.numero(375, 3, numerocomzeros(3, 0, af.dias), u("Os dias de afastamento"));
    l.valor(378, 8, res.ferias, u("As férias indenizadas"));
    l.valor(386, 8, res.banco, u("O banco de horas"));
    l.texto(394, 2, mesesdobanco(res));
    l.texto(396, 8, QString(8, u'0'));
    l.texto(404, 2, "00");
    l.texto(406, 8, QString(8, u'0'));
    l.texto(414, 2, "00");
    l.valor(416, 8, res.multas, u("As multas do FGTS"));
    return l.linha();
}

// The counts are those of records written, so establishments marked NÃO and workers left out by
// temregistro are not in them.
QString trailer(int tamanho, int seq, const QString& inscricaofinal, bool algum, int empresas, int trabalhadores) {
    Linha l(tamanho, u("do arquivo"));
    l.numero(1, 6, sequencia(seq), u("O número do registro"));
    // With no establishment written the registration is zeros: the line keeps its length.
    l.numero(7, 14, inscricaofinal, u("A inscrição"));
    l.texto(21, 2, algum ? "01" : "00");
    l.texto(23, 1, "9");
    l.numero(24, 6, numerocomzeros(6, 0, empresas), u("O número de empresas"));
    l.numero(30, 6, numerocomzeros(6, 0, trabalhadores), u("O número de trabalhadores"));
    return l.linha();
}

// The single loop behind both layouts; `atual` picks the record builders and the rules that
// differ. No establishment to write gives a list with the trailer alone, as record 1.
QStringList registros(const QList<EmpresaRais>& empresas, const OpcoesRais& o, bool atual) {
    QStringList linhas;
    int seq = 0, escritas = 0, trabalhadores = 0;
    QString ultima;
    for (const EmpresaRais& e : empresas) {
        // Compares with the text produced by the SQL. A missing mark is not NÃO, so the
        // establishment is written.
        if (e.marca == u("NÃO")) continue;
        ++escritas;
        // The list is still empty only at the first establishment written, which therefore
        // supplies the header.
        if (linhas.isEmpty())
            linhas << (atual ? registrodocabecalhoatual(++seq, e, o) : registrodocabecalhogenerico(++seq, e, o));
        // Worked out before the establishment's line, because that line carries the flag and comes
        // before the workers.
        const bool semempregados = !qualificados(e, o.ano);
        linhas << (atual ? registrodaempresaatual(++seq, e, o, semempregados)
                         : registrodaempresagenerico(++seq, e, o, semempregados));
        if (!semempregados) {
            for (const TrabalhadorRais& t : e.trabalhadores) {
                if (!trabalhadorqualificado(t, o.ano)) continue;
                // Every figure is the worker's own: nothing is carried from the worker before.
                const Rescisao res = rescisao(t, o, atual);
                Decimo d = decimo(t, res, atual);
                // `d` may grow in this call, so the test below and decimoescrito must come after
                // it.
                const Remuneracao rem = remuneracao(t, o, d, atual);
                // Left out before ++seq is reached, so the numbering has no gaps.
                if (!temregistro(t, rem, d)) continue;
                const DecimoEscrito dec = decimoescrito(d, t);
                const Afastamentos af = afastamentos(t, o.ano);
                linhas << (atual ? registrodotrabalhadoratual(++seq, e, t, o, res, rem, dec, af)
                                 : registrodotrabalhadorgenerico(++seq, e, t, o, res, rem, dec, af));
                ++trabalhadores;
            }
        }
        ultima = inscricao(e, o);
    }
    linhas << trailer(atual ? 551 : 428, ++seq, escritas ? ultima : QString(14, u'0'), escritas > 0, escritas,
                      trabalhadores);
    return linhas;
}

} // namespace

// Judges by length alone: 14 characters give 1, 12 give 3, and anything else, an 11-digit CPF or
// an empty value included, gives 4.
QString tipodoresponsavel(const QString& inscricao) {
    const int n = retirarespacos(inscricao).size();
    return n == 14 ? "1" : (n == 12 ? "3" : "4");
}

// Lists the months from the later of the range's start and the admission month. For January to
// December with admission on 20 March it gives ten months, March first. An admission after the
// end, or an invalid limit, gives an empty list. diainicial must be the first of a month, since
// the dates are matched with monthly rows.
QList<QDate> mesesdoperiodo(const QDate& diainicial, const QDate& diafinal, const QDate& admissao) {
    QList<QDate> meses;
    if (!diainicial.isValid() || !diafinal.isValid()) return meses;
    QDate mes = diainicial;
    if (!datavazia(admissao)) {
        const QDate mesdaadmissao(admissao.year(), admissao.month(), 1);
        if (mesdaadmissao > mes) mes = mesdaadmissao;
    }
    for (; mes <= diafinal; mes = mes.addMonths(1))
        meses << mes;
    return meses;
}

// Decides who may appear in the base year, before any pay is looked at. An empty admission date
// does not exclude the worker.
bool trabalhadorqualificado(const TrabalhadorRais& t, int ano) {
    static const QList<int> categorias = {1, 2, 4, 5, 7, 12, 19, 20, 21};
    const QDate inicio(ano, 1, 1), fim(ano, 12, 31);
    if (!categorias.contains(t.funcat)) return false;
    if (!datavazia(t.funadm) && t.funadm > fim) return false;
    // With funcon 99 the worker is out if he left before 1 January or has funftr 1; an empty
    // leaving date alone does not exclude him.
    if (t.funcon == 99 && ((!datavazia(t.resafa) && t.resafa < inicio) || t.funftr == 1)) return false;
    for (const AfastamentoRais& a : t.afastamentos) {
        // A leave without a return date is not used to exclude anyone.
        if (datavazia(a.retorno) || datavazia(a.inicio)) continue;
        // Cause 5 excludes when the leave covers the year and began more than 14 days before it.
        // For 2023 the limit is 18 December 2022: a start on the 17th excludes, on the 18th it
        // does not. Cause 6 needs only a start by 1 January.
        if (a.causa == 5 && a.inicio < inicio.addDays(-14) && a.retorno > fim) return false;
        if (a.causa == 6 && a.inicio <= inicio && a.retorno > fim) return false;
    }
    return true;
}

QString horassemanais(const std::optional<Money>& horasmensais) {
    const Money mensais = horasmensais.value_or(Money::fromInt(220));
    // Turns monthly into weekly hours over a 30-day month with six working days: 220 * 6 / 30 =
    // 44, and 180 gives 36. An unknown value counts as 220.
    const Money semanais = (mensais * 6).div(Money::fromInt(30), Rounding::HalfUp, 2);
    const QString texto = semanais.toString();
    if (texto.isEmpty()) return "  ";
    if (texto.size() == 1) return "0" + texto;
    return texto.left(2);
}

// This and the generic entry below differ only in the flag passed on. Either may throw RaisError.
QStringList registrosraisatual(const QList<EmpresaRais>& empresas, const OpcoesRais& opcoes) {
    return registros(empresas, opcoes, true);
}

QStringList registrosraisgenerica(const QList<EmpresaRais>& empresas, const OpcoesRais& opcoes) {
    return registros(empresas, opcoes, false);
}

EstimativaPat estimativapat(int linhas9003, int trabalhadores) {
    EstimativaPat e;
    // The rows are one per worker and month, so twelve make one worker; the integer division drops
    // the rest, and 30 rows give 2.
    e.ate5 = qMax(0, linhas9003) / 12;
    // More rows than workers would propose a negative count above five minimum wages: none.
    e.acima5 = qMax(0, trabalhadores - e.ate5);
    return e;
}

// Only composes the question; saving is a separate call to gravarestimativapat. The carriage
// returns are line breaks for the message box.
QString perguntadaestimativapat(const EstimativaPat& e) {
    return u("RESULTADO ENCONTRADO\r\r     ATÉ 5 SALÁRIOS MÍNIMOS: ") + numerocomzeros(5, 0, e.ate5) +
           u("\rACIMA DE 5 SALÁRIOS MÍNIMOS: ") + numerocomzeros(5, 0, e.acima5) +
           u("\r\rCONFIRMA GRAVAR NO CADASTRO DA EMPRESA? ");
}
