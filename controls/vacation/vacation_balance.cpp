/*
 * Works out the balance of one vacation period: days earned up to a month, days taken, days lost
 * to absences, days pending and, on request, the forecast value. calcularsaldoferias does the
 * database work and passes plain values to saldodoperiodo and valordaprevisao, which touch no
 * dataset. The forecast goes through prepararprevisao, which leaves the shared dm2->funcionarios
 * and dm2->dados open; calcularsaldoferias closes them whether it succeeds or throws.
 */
#include "controls/vacation/vacation_balance.h"

#include "calc/engine/monthly_data.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"

#include <stdexcept>

namespace {
// Constants are parsed from text so that values such as 7.3334 do not pass through binary floating
// point.
Money dec(const char* texto) {
    return Money::parse(QString::fromLatin1(texto)).value();
}
// Every step of the balance: four decimals, ties to even.
Money passo(Money valor) {
    return valor.rounded(4, Rounding::HalfEven);
}
} // namespace

Money horasdiariaspadrao() {
    return dec("7.3334");
}

// Counts the months begun from feripa up to a cut, which is ferfpa or, if the limit month ends
// earlier, ferfpa's day within that month. For 10/03/2023 to 09/03/2024 and August 2023 the cut is
// 9 August: five months begin by then, and the 22 days left add a sixth. mes should be the first
// day of its month, since it is compared with the cut as a full date.
int mesesdedireito(const QDate& feripa, const QDate& ferfpa, const QDate& mes) {
    const QDate limite = ultimodiadomes(mes);
    QDate corte = ferfpa;
    if (limite < ferfpa)
        corte = QDate(mes.year(), mes.month(), qMin(ferfpa.day(), limite.day()));
    int meses = 0;
    for (QDate d = feripa; d <= corte; d = d.addMonths(1)) ++meses;
    // A period beginning after the limit month earns no fraction of it (the open ones are all listed).
    if (feripa <= limite && mes <= corte && corte <= limite && corte.daysTo(limite) >= 14) ++meses;
    return meses;
}

SaldoDeFerias saldodoperiodo(const PeriodoDoSaldo& p, const QDate& mes, Money horasdiarias) {
    SaldoDeFerias s;
    s.meses = mesesdedireito(p.feripa, p.ferfpa, mes);
    s.dias = passo(dec("2.5") * s.meses);
    // The count can reach 13 when the limit month is the one in which the period ends; 13 times
    // 2.5 is 32.5, cut here to 30.
    if (s.dias > Money::fromInt(30)) s.dias = Money::fromInt(30);

    s.diasgozados = p.ferdg1;
    if (p.ferdg2 > Money()) s.diasgozados += p.ferdg2;

    Money faltas;
    if (p.ferhfa > Money()) {
        // Checked only when there are hours to convert, so a missing daily figure does not stop a
        // period without them. As an example, 22 hours at 7.3334 give 3.00 days.
        if (horasdiarias <= Money())
            throw std::runtime_error("Horas Diárias do Mês Não Informadas Para Converter as Faltas em Dias");
        faltas = p.ferhfa.div(horasdiarias, Rounding::HalfEven).rounded(2, Rounding::HalfUp);
    }
    s.faltas = faltas + p.ferdfa;

    // The absences reduce the entitlement by bands; a proportional period loses per month.
    const bool proporcional = s.meses > 0 && s.meses < 12;
    // Absences may be fractional, so the bands use strict upper bounds: 5.99 costs nothing and 6
    // opens the next band. With 8 absences a full period drops from 30 to 24 days, and one of six
    // months from 15 to 12.
    const Money a = s.faltas;
    Money liquido;
    if (a < Money::fromInt(6))
        liquido = s.dias;
    else if (a < Money::fromInt(15))
        liquido = proporcional ? s.dias - passo(dec("0.5") * s.meses) : s.dias - Money::fromInt(6);
    else if (a < Money::fromInt(24))
        liquido = proporcional ? s.dias - Money::fromInt(s.meses) : s.dias - Money::fromInt(12);
    else if (a < Money::fromInt(33))
        liquido = proporcional ? s.dias - passo(dec("1.5") * s.meses) : s.dias - Money::fromInt(18);
    else
        liquido = Money();
    s.desconto = s.dias - liquido;
    // Not held at zero: 12.5 days earned and 20 taken, without absences, give -7.5.
    s.pendentes = s.dias - s.diasgozados - s.desconto;
    return s;
}

// Daily rate times days, plus one third. With 3000 of dmespm, an average of 150, 30 days in the
// month and 15 days of vacation: 3150 / 30 = 105, times 15 = 1575, plus 525 = 2100.00. Rounding to
// cents is left to the end.
Money valordaprevisao(Money dmespm, Money mediaferias, int dmeudi, Money dias) {
    if (dmeudi <= 0)
        throw std::runtime_error("Dias do Mês Não Informados nos Dados Mensais do Funcionário");
    const Money base = passo(dmespm + mediaferias);
    const Money valor = base.div(Money::fromInt(dmeudi), Rounding::HalfEven).mul(dias, Rounding::HalfEven);
    const Money terco = valor.div(Money::fromInt(3), Rounding::HalfEven);
    return (valor + terco).rounded(2, Rounding::HalfUp);
}

QString sqlsaldo::horasdiarias() {
    return "select dmehpd from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac";
}

QString sqlsaldo::faltas() {
    return "select dias from calc_faltasdoperiodo (:emp, :cod, :ipa, :fpa)";
}

QString sqlsaldo::funcionario() {
    return "select funemp, funcod, funnom, funsfe, funpcc, functp, funser, funufc, funcat, funadm, funftr, "
           "functa, funcon, funtfu, fundfe, funpag, funsal, centro, ncausa, funcao, funmat, funsin, funtur, "
           "funcbo, funpcc, funciv, funesc, funccc, funbco, funcco, funcef, funniv, funtab, nnivel, nfaixa, "
           "nbanco, funnbc, funapo, funcom, funvco, tomtip, resafa, funsat, funpin, funmob, funcar, funafp, "
           "funvem, funcag, funper, funvat, funpen, funpva, funanu, funbie, funtri, funqui, fundms, rescau, "
           "resfpd, funtcp, funsex, funbpe, funape, funcpf, resmrc, funrpp from fun where funemp=:emp and "
           "funcod=:cod";
}

QString sqlsaldo::medias() {
    return "select * from calcularmedias (:emp_cod, :fun_cod, :meseano, :esp_cal, :mediaferias, :mediadecimo, "
           ":mediaaviso, :fer_ipa, :fer_fpa, :fun_adm, :dme_mme, :provisao, :fun_ftr, :dme_sph, :dme_spm, "
           ":fer_per, :gravar)";
}

QString sqlsaldo::apagarmedias() {
    return "delete from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=:esp and iniper=:ipa "
           "and finper=:fpa and calesp=:cal";
}

namespace {
Money lerhorasdiarias(int empresa, int funcod, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql(sqlsaldo::horasdiarias());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("mac", mes);
    q.open();
    // The default stands in only when the month has no row; a row's own figure is used as it is,
    // even zero.
    return q.isEmpty() ? horasdiariaspadrao() : q.field("dmehpd").asMoney();
}

struct DadosDaPrevisao {
    Money dmespm;
    int dmeudi = 0;
    Money media;
};

// The monthly data refreshed and the vacation average of the period asked for, its averages rows
// deleted: one write.
DadosDaPrevisao prepararprevisao(const PeriodoDoSaldo& p, int empresa, int funcod, const QDate& mes) {
    return runWrite(dm->zco, [&] {
        Dataset& funcionario = dm2->funcionarios;
        funcionario.close();
        funcionario.clearParams();
        funcionario.setSql(sqlsaldo::funcionario());
        funcionario.setParam("emp", empresa);
        funcionario.setParam("cod", funcod);
        funcionario.open();
        // Must come before the reads below, which take dmespm, dmeudi and the other figures from
        // dm2->dados.
        carregardadosmensais(empresa, funcod, mes);
        const Dataset& dados = dm2->dados;

        DadosDaPrevisao d;
        d.dmespm = dados.field("dmespm").asMoney();
        // Drops the fraction, then turns the scaled units into a plain integer.
        d.dmeudi = int(dados.field("dmeudi").asMoney().truncated(0).units() / Money::kUnit);

        Dataset medias(dm->zco);
        medias.setSql(sqlsaldo::medias());
        medias.setParam("emp_cod", empresa);
        medias.setParam("fun_cod", funcod);
        medias.setParam("meseano", mes);
        medias.setParam("esp_cal", 3);
        medias.setParam("mediaferias", 1);
        medias.setParam("mediadecimo", 0);
        medias.setParam("mediaaviso", 0);
        medias.setParam("fer_ipa", p.feripa);
        medias.setParam("fer_fpa", p.ferfpa);
        medias.setParam("fun_adm", funcionario.field("funadm").asDate());
        medias.setParam("dme_mme", int(dados.field("dmemme").asInteger()));
        medias.setParam("provisao", 0);
        medias.setParam("fun_ftr", int(funcionario.field("funftr").asInteger()));
        medias.setParam("dme_sph", dados.field("dmesph").asMoney());
        medias.setParam("dme_spm", d.dmespm);
        medias.setParam("fer_per", 0);
        medias.setParam("gravar", 0);
        medias.open();
        // Without a row the average stays zero and the forecast rests on dmespm alone.
        if (!medias.isEmpty()) d.media = medias.field("valormediaferias").asMoney();

        Dataset apagar(dm->zco);
        apagar.setSql(sqlsaldo::apagarmedias());
        apagar.setParam("emp", empresa);
        apagar.setParam("cod", funcod);
        apagar.setParam("mac", mes);
        apagar.setParam("esp", 1);
        apagar.setParam("ipa", p.feripa);
        apagar.setParam("fpa", p.ferfpa);
        apagar.setParam("cal", 3);
        // Runs after the average was copied into d.media, so the deletion does not affect the
        // result.
        apagar.exec();
        return d;
    });
}
} // namespace

SaldoDeFerias calcularsaldoferias(const PeriodoDoSaldo& periodo, int funcod, const QDate& mes, bool previsao,
                                  LeituraDasHoras leitura) {
    const int empresa = atual().empresaatual;
    Money horas;
    // prepararprevisao refreshes the monthly data, so the daily hours may differ before and after
    // it; the caller chooses which reading counts. Without a forecast both choices read the same
    // row.
    if (leitura == LeituraDasHoras::AntesDaPrevisao) horas = lerhorasdiarias(empresa, funcod, mes);
    std::optional<DadosDaPrevisao> dados;
    if (previsao) {
        try {
            dados = prepararprevisao(periodo, empresa, funcod, mes);
        } catch (...) {
            // The shared datasets are closed before the exception goes on, so a failed forecast
            // does not leave them open for the next user.
            dm2->funcionarios.close();
            dm2->dados.close();
            throw;
        }
    }
    if (leitura == LeituraDasHoras::DepoisDaPrevisao) horas = lerhorasdiarias(empresa, funcod, mes);

    // The absences are those of the monthly payroll, counted as the vacation calculation counts them.
    PeriodoDoSaldo comasfaltas = periodo;
    {
        Dataset q(dm->zco);
        q.setSql(sqlsaldo::faltas());
        q.setParam("emp", empresa);
        q.setParam("cod", funcod);
        q.setParam("ipa", periodo.feripa);
        q.setParam("fpa", periodo.ferfpa);
        q.open();
        // Replaces the absences that came with the period. With the hours set to zero below,
        // saldodoperiodo skips the conversion and counts only these days.
        comasfaltas.ferdfa = q.isEmpty() ? Money() : q.field("dias").asMoney();
        comasfaltas.ferhfa = Money();
    }
    SaldoDeFerias s = saldodoperiodo(comasfaltas, mes, horas);
    if (dados) {
        // Closed before the value is computed, because valordaprevisao throws when dmeudi is not
        // positive. The value is based on the days earned, not on the pending ones.
        dm2->funcionarios.close();
        dm2->dados.close();
        s.previsao = valordaprevisao(dados->dmespm, dados->media, dados->dmeudi, s.dias);
    }
    return s;
}

QString numeroformatado(Money valor, int largura) {
    // Pads with spaces on the left; a text longer than largura is kept whole and not cut.
    return valor.format(",0.00").rightJustified(largura);
}
