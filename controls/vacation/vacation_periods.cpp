/*
 * Selects workers and their vacation periods by one of six criteria, maintains the forecast date
 * of those periods and assembles the printed report. Both the mass updates and the report go in
 * two steps: a query lists the workers, then a second query under the same filter lists each
 * worker's periods. The two SQL builders and the parameter binding must therefore agree for each
 * selection. The report passes each period through calcularsaldoferias and turns the result into
 * text with linhadoperiodo.
 */
#include "controls/vacation/vacation_periods.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

#include <stdexcept>

namespace {
// Tells whether the SQL of a selection contains :ini, as usafim does for :fin. Both opening
// functions bind by these answers, so a change to the parameters of a selection has to be made in
// both SQL builders and here.
bool usainicio(SelecaoDePeriodos s) {
    return s == SelecaoDePeriodos::PeriodoAquisitivo || s == SelecaoDePeriodos::PrevisaoDeGozo ||
           s == SelecaoDePeriodos::EmFeriasNoMes;
}
bool usafim(SelecaoDePeriodos s) {
    return s == SelecaoDePeriodos::PeriodoAquisitivo || s == SelecaoDePeriodos::PrevisaoDeGozo ||
           s == SelecaoDePeriodos::AbertosVencidos;
}
// The trailing space matters, since the callers glue the next condition straight on. The prefix is
// "f1." in the joined query and empty in the plain one.
QString condicao(bool ativos, const QString& prefixo) {
    return ativos ? "and " + prefixo + "funcon<=81 " : "and " + prefixo + "funcon<=89 ";
}
} // namespace

QString sqlperiodos::funcionarios(SelecaoDePeriodos s, bool ativos) {
    // This selection does not look at fer, so it also lists workers without a single period; the
    // report drops those later, when their period list comes back empty.
    if (s == SelecaoDePeriodos::TodosOsPeriodos)
        return "select funemp, funcod, funmat, funnom, funsin, funcao from FUN where funemp=:emp and ativo=1 " +
               condicao(ativos, "") + "and funadm<=:adm and funtfu=:tfu and functa starting with :cta order by funnom";
    QString juncao;
    switch (s) {
    case SelecaoDePeriodos::PeriodoAquisitivo:
        // Three alternatives, for a period that starts in the month, ends in it or covers it
        // whole. For March 2024, 15/03/2023 to 14/03/2024 enters by its end, and 10/01/2024 to
        // 09/01/2025 only by the third.
        juncao = "right join fer f2 on (f2.feremp=f1.funemp and f2.fercod=f1.funcod and (f2.feripa>=:ini and "
                 "f2.feripa<=:fin or f2.ferfpa>=:ini and f2.ferfpa<=:fin or f2.feripa<=:ini and f2.ferfpa>=:fin)) ";
        break;
    case SelecaoDePeriodos::PrevisaoDeGozo:
        juncao = "right join fer f2 on (f2.feremp=f1.funemp and f2.fercod=f1.funcod and (f2.ferprv>=:ini and "
                 "f2.ferprv<=:fin or f2.ferprv<=:ini and f2.ferprv>=:fin)) ";
        break;
    case SelecaoDePeriodos::EmFeriasNoMes:
        // Only :ini is compared: one of the two enjoyment ranges must start on or before it and
        // end on or after it.
        juncao = "right join fer f2 on (f2.feremp=f1.funemp and f2.fercod=f1.funcod and (f2.cfrmic1<=:ini and "
                 "f2.cfrmfc1>=:ini or f2.cfrmic2<=:ini and f2.cfrmfc2>=:ini)) ";
        break;
    case SelecaoDePeriodos::AbertosVencidos:
        juncao = "right join fer f2 on (f2.feremp=f1.funemp and f2.fercod=f1.funcod and f2.ferfpa<=:fin and "
                 "f2.fersta=0) ";
        break;
    default:
        juncao = "right join fer f2 on (f2.feremp=f1.funemp and f2.fercod=f1.funcod and f2.fersta=0) ";
        break;
    }
    // The distinct keeps a worker with several matching periods down to one row. The conditions on
    // f1 in the where clause also discard rows of the right join that found no worker, so it acts
    // as an inner join.
    return "select distinct f1.funemp, f1.funcod, f1.funmat, f1.funnom, f1.funsin, f2.fercod, f1.funcao from FUN f1 " +
           juncao + "where f1.funemp=:emp and f1.ativo=1 " + condicao(ativos, "f1.") +
           "and f1.funadm<=:adm and f1.funtfu=:tfu and f1.functa starting with :cta order by f1.funnom";
}

QString sqlperiodos::periodos(SelecaoDePeriodos s) {
    // Each selection adds its own condition to this one. Alternatives joined by "or" need their
    // parentheses: "and" binds tighter, and without them periods of other workers would come in.
    QString q = "select f.* from fer f where feremp=:emp and fercod=:cod ";
    switch (s) {
    case SelecaoDePeriodos::PeriodoAquisitivo:
        // As the workers' join: a period running through the whole month is in it too.
        q += "and (feripa>=:ini and feripa<=:fin or ferfpa>=:ini and ferfpa<=:fin or feripa<=:ini and "
             "ferfpa>=:fin) ";
        break;
    case SelecaoDePeriodos::PrevisaoDeGozo:
        q += "and ferprv>=:ini and ferprv<=:fin ";
        break;
    case SelecaoDePeriodos::EmFeriasNoMes:
        q += "and (cfrmic1<=:ini and cfrmfc1>=:ini or cfrmic2<=:ini and cfrmfc2>=:ini) ";
        break;
    case SelecaoDePeriodos::AbertosVencidos:
        q += "and ferfpa<=:fin and fersta=0 ";
        break;
    case SelecaoDePeriodos::AbertosTodos:
        q += "and fersta=0 ";
        break;
    default:
        break;
    }
    return q + (s == SelecaoDePeriodos::PrevisaoDeGozo ? "order by ferprv desc" : "order by feripa desc");
}

void abrirfuncionariosdosperiodos(Dataset& f, const FiltroDePeriodos& filtro) {
    f.close();
    f.clearParams();
    f.setSql(sqlperiodos::funcionarios(filtro.selecao, filtro.ativos));
    f.setParam("emp", filtro.empresa);
    // Workers admitted up to the last day of the month are included, so one admitted on 20/03 is
    // listed for March.
    f.setParam("adm", ultimodiadomes(filtro.mes));
    f.setParam("tfu", filtro.tfu);
    // The account is matched as a prefix, so padding spaces left at its end would count as part of
    // it and shut out longer accounts.
    f.setParam("cta", filtro.pcccta.trimmed());
    if (usainicio(filtro.selecao)) f.setParam("ini", filtro.mes);
    if (usafim(filtro.selecao)) f.setParam("fin", ultimodiadomes(filtro.mes));
    f.open();
}

void abrirperiodosdofuncionario(Dataset& p, const FiltroDePeriodos& filtro, int funcod) {
    p.close();
    p.clearParams();
    p.setSql(sqlperiodos::periodos(filtro.selecao));
    p.setParam("emp", filtro.empresa);
    p.setParam("cod", funcod);
    if (usainicio(filtro.selecao)) p.setParam("ini", filtro.mes);
    if (usafim(filtro.selecao)) p.setParam("fin", ultimodiadomes(filtro.mes));
    p.open();
    p.setKeyFields("feremp,fercod,feripa");
}

QDate previsaoproposta(const QDate& ferprv, const QDate& ferfpa) {
    // A stored forecast wins; otherwise the proposal follows the period end, also across the year:
    // an end of 31/12/2024 proposes 01/01/2025.
    if (ferprv.isValid()) return ferprv;
    return primeirodiadomes(ferfpa).addMonths(1);
}

namespace {
// Takes a QVariant so that a null one clears the date. It opens no transaction itself: both
// callers run it inside runWrite.
void atualizarprevisao(int empresa, int funcod, const QDate& feripa, const QVariant& previsao) {
    Dataset q(dm->zco);
    q.setSql("update fer set ferprv=:prv where feremp=:emp and fercod=:cod and feripa=:ipa");
    q.setParam("prv", previsao);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("ipa", feripa);
    q.exec();
}
} // namespace

QString gravarprevisao(int empresa, int funcod, const QDate& feripa, const QDate& ferfpa, const QDate& data) {
    // The end date itself is accepted: for a period ending 14/03/2024, 13/03 is refused and 14/03
    // is written. An invalid date skips the check, as it means clearing. An empty return means
    // written; a database failure leaves as an exception instead.
    if (data.isValid() && ferfpa.isValid() && ferfpa > data) return "Data Anterior ao Vencimento do Período";
    runWrite(dm->zco, [&] { atualizarprevisao(empresa, funcod, feripa, data.isValid() ? QVariant(data) : QVariant()); });
    return {};
}

namespace {
// Runs `escrita` for every open listed period of every listed worker, one write each.
void paracadaperiodo(Dataset& funcionarios, const FiltroDePeriodos& filtro,
                     const std::function<bool(const Dataset&)>& escolher,
                     const std::function<void(Dataset&, int)>& escrita,
                     const std::function<void(const QString&)>& falha) {
    // Workers are read by row index, which leaves the current row of the caller's dataset where it
    // is.
    for (int i = 0; i < funcionarios.recordCount(); ++i) {
        const int funcod = int(Field(&funcionarios, funcionarios.columnIndex("funcod"), i).asInteger());
        Dataset periodos(dm->zco);
        // Outside the try: a failure to list a worker's periods ends the whole loop, while the
        // writes already committed stay.
        abrirperiodosdofuncionario(periodos, filtro, funcod);
        for (periodos.first(); !periodos.eof(); periodos.next()) {
            if (periodos.field("fersta").asInteger() != 0 || !escolher(periodos)) continue;
            try {
                runWrite(dm->zco, [&] { escrita(periodos, funcod); });
            } catch (const std::exception& e) {
                falha(QString::fromUtf8(e.what()));
            }
        }
    }
}
} // namespace

void gravarprevisaotodos(Dataset& funcionarios, const FiltroDePeriodos& filtro, int meses,
                         const std::function<void(const QString&)>& falha) {
    // Existing forecasts are overwritten, since the chooser accepts each open period. The database
    // computes the date from ferfpa: a period ending 14/03/2024 with meses = 2 gets 14/05/2024.
    paracadaperiodo(
        funcionarios, filtro, [](const Dataset&) { return true; },
        [&](Dataset& p, int funcod) {
            Dataset q(dm->zco);
            q.setSql("update fer set ferprv = vkt_incmonth (ferfpa, :qtd) where feremp=:emp and fercod=:cod and "
                     "feripa=:ipa");
            q.setParam("qtd", meses);
            q.setParam("emp", filtro.empresa);
            q.setParam("cod", funcod);
            q.setParam("ipa", p.field("feripa").asDate());
            q.exec();
        },
        falha);
}

void excluirprevisaotodos(Dataset& funcionarios, const FiltroDePeriodos& filtro,
                          const std::function<void(const QString&)>& falha) {
    // Periods without a forecast are passed over, which spares a write and a commit for each.
    paracadaperiodo(
        funcionarios, filtro, [](const Dataset& p) { return !p.field("ferprv").isNull(); },
        [&](Dataset& p, int funcod) { atualizarprevisao(filtro.empresa, funcod, p.field("feripa").asDate(), QVariant()); },
        falha);
}

QString perguntaprevisao(int meses) {
    return "Confirma Gravar " + numerocomzeros(2, 0, meses) + " Mês(es) Para Previsão";
}

LinhaDoPeriodo linhadoperiodo(const SaldoDeFerias& s, int fersta, const QDate& ferprv) {
    LinhaDoPeriodo l;
    l.quantidadeferias = "Férias: " + numeroformatado(s.dias, 5) + " - Faltas " + numeroformatado(s.faltas, 5) +
                         " Dias - Desconto " + numeroformatado(s.desconto, 5);
    // With 30 days, a discount of 12 and 10 enjoyed, the net is 18 and the balance 8. With 20
    // enjoyed it would be -2 and is raised to zero, unlike the pendentes of the balance.
    l.diasdesaldo = s.liquido() - s.diasgozados;
    if (l.diasdesaldo < Money()) l.diasdesaldo = Money();
    l.resumoferias = "Líquido: " + numeroformatado(s.liquido(), 5) + " - Gozo + Abono: " +
                     numeroformatado(s.diasgozados, 5) + " - Pendente: " + numeroformatado(l.diasdesaldo, 5);
    // A closed period shows "GOZADA" only when no days remain; with days left the text stays
    // blank, and its stored forecast date is not shown in either case.
    if (fersta == 1)
        l.ferprv = l.diasdesaldo > Money() ? QString() : QString("GOZADA");
    else
        l.ferprv = ferprv.isValid() ? ferprv.toString("dd/MM/yyyy") : QString();
    if (s.previsao) l.valorprevisao = numeroformatado(*s.previsao, 10);
    return l;
}

QString titulodosperiodos(SelecaoDePeriodos s) {
    switch (s) {
    case SelecaoDePeriodos::EmFeriasNoMes:
        return "EM FÉRIAS NO MÊS";
    case SelecaoDePeriodos::AbertosVencidos:
        return "FÉRIAS EM ABERTO (VENCIDAS)";
    case SelecaoDePeriodos::AbertosTodos:
        return "FÉRIAS EM ABERTO (TODAS)";
    default:
        return "VENCIMENTO DE FÉRIAS";
    }
}

// The filter is taken by value because its account is replaced for each centre. An exception from
// a query or a balance abandons the report, but monthly data already refreshed and committed for
// earlier forecasts stays.
RelatorioDosPeriodos montarrelatorioperiodos(Dataset& centros, bool somenteatual, FiltroDePeriodos filtro,
                                             const QDate& competencia, bool primeironivel, bool previsao,
                                             bool mostrarfuncao) {
    RelatorioDosPeriodos r;
    r.nomedorelatorio = titulodosperiodos(filtro.selecao);
    r.mesextenso = mesdacompetencia(filtro.selecao == SelecaoDePeriodos::TodosOsPeriodos ? competencia : filtro.mes);
    r.primeironivel = primeironivel;
    r.mostrarfuncao = mostrarfuncao;
    r.mostrarprevisao = filtro.selecao != SelecaoDePeriodos::EmFeriasNoMes &&
                        filtro.selecao != SelecaoDePeriodos::AbertosVencidos &&
                        filtro.selecao != SelecaoDePeriodos::AbertosTodos;
    // Without centres the heading fields above are still filled, and the report has an empty body.
    if (!centros.isOpen() || centros.isEmpty()) return r;
    Money total, totalcentro;
    // For the current centre alone both bounds are its row, so the loop runs once.
    const int primeiro = somenteatual ? centros.row() : 0;
    const int ultimo = somenteatual ? centros.row() : centros.recordCount() - 1;
    for (int c = primeiro; c <= ultimo; ++c) {
        CentroDoRelatorio cr;
        cr.pccnom = Field(&centros, centros.columnIndex("pccnom"), c).asString();
        // With primeironivel the centre total is carried on: centres forecasting 100 and 50 show
        // 100 and 150. Otherwise each starts from zero and they show 100 and 50.
        if (!primeironivel) totalcentro = Money();
        filtro.pcccta = Field(&centros, centros.columnIndex("pcccta"), c).asString();
        Dataset funcionarios(dm->zco);
        Dataset periodos(dm->zco);
        abrirfuncionariosdosperiodos(funcionarios, filtro);
        for (funcionarios.first(); !funcionarios.eof(); funcionarios.next()) {
            const int funcod = int(funcionarios.field("funcod").asInteger());
            abrirperiodosdofuncionario(periodos, filtro, funcod);
            if (periodos.isEmpty()) continue;
            FuncionarioDoRelatorio fr;
            fr.funmat = funcionarios.field("funmat").asString().trimmed();
            fr.funnom = funcionarios.field("funnom").asString();
            fr.funcao = funcionarios.field("funcao").asString();
            for (periodos.first(); !periodos.eof(); periodos.next()) {
                const int fersta = int(periodos.field("fersta").asInteger());
                PeriodoDoRelatorio p;
                p.feripa = periodos.field("feripa").asDate();
                p.ferfpa = periodos.field("ferfpa").asDate();
                p.ferig1 = periodos.field("ferig1").asDate();
                p.ferfg1 = periodos.field("ferfg1").asDate();
                p.ferig2 = periodos.field("ferig2").asDate();
                p.ferfg2 = periodos.field("ferfg2").asDate();
                p.ferdfi = periodos.field("ferdfi").asDate();
                PeriodoDoSaldo ps;
                ps.feripa = p.feripa;
                ps.ferfpa = p.ferfpa;
                ps.ferdg1 = periodos.field("ferdg1").asMoney();
                ps.ferdg2 = periodos.field("ferdg2").asMoney();
                ps.ferhfa = periodos.field("ferhfa").asMoney();
                ps.ferdfa = periodos.field("ferdfa").asMoney();
                // Only open periods ask for a forecast, and asking makes the balance write to the
                // database. The daily hours are read after that refresh, so the absences are
                // converted with the refreshed monthly data.
                const SaldoDeFerias s = calcularsaldoferias(ps, funcod, filtro.mes, previsao && fersta == 0,
                                                            LeituraDasHoras::DepoisDaPrevisao);
                p.linha = linhadoperiodo(s, fersta, periodos.field("ferprv").asDate());
                // Absent for closed periods or when no forecast was requested, so those add
                // nothing to either total.
                if (s.previsao) {
                    total += *s.previsao;
                    totalcentro += *s.previsao;
                }
                fr.periodos << p;
            }
            cr.funcionarios << fr;
        }
        if (!cr.funcionarios.isEmpty() && totalcentro > Money()) cr.valortotalcentro = numeroformatado(totalcentro, 10);
        // A centre without listed workers is still added, with an empty list and no total.
        r.centros << cr;
    }
    if (total > Money()) r.valortotal = numeroformatado(total, 10);
    return r;
}
