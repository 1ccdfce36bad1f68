/*
 * Finds the open vacation periods whose limit date has come by the end of a month and turns them,
 * centre by centre, into a report with balances and totals. The report reads each centre through
 * abrirperiodoslimite into a dataset of its own. Amounts are summed as Money, and the printed
 * texts are made from them without feeding back into the sums.
 */
#include "controls/vacation/limit_control.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// The where clause on f1 discards the rows that the right join yields for workers without a
// matching period, since their f1 columns are null.
QString sqllimite::periodos() {
    return "select f1.ferdfi as limite, f1.feripa, f1.ferfpa, f1.ferdg1, f1.ferdd1, f1.ferab1, f1.ferdg2, "
           "f1.ferhfa, f1.ferdfa, f2.funemp, f2.funcod, f2.funmat, f2.funnom, f2.funsin, f2.funcao "
           "from fer f1 right join fun f2 on (f2.funemp=f1.feremp and f2.funcod=f1.fercod and f2.funadm<=:adm "
           "and f2.funtfu=:tfu and f2.funcon<=89 and f2.functa like :cta) "
           "where f1.feremp=:emp and f1.fersta=0 and f1.ferdfi<=:dfi order by f1.ferdfi";
}

void abrirperiodoslimite(Dataset& periodos, int empresa, const QDate& mes, int tfu, const QString& pcccta) {
    const QDate fim = ultimodiadomes(mes);
    periodos.close();
    periodos.clearParams();
    periodos.setSql(sqllimite::periodos());
    periodos.setParam("emp", empresa);
    periodos.setParam("adm", fim);
    periodos.setParam("dfi", fim);
    periodos.setParam("tfu", tfu);
    // Blanks left before the % would have to match as well. Account "1.01 " becomes "1.01%", which
    // also takes in "1.01.002".
    periodos.setParam("cta", pcccta.trimmed() + "%");
    periodos.open();
}

QString titulolimite(const QDate& mes) {
    return "LIMITE GOZO DE FÉRIAS (ATÉ " + mesdacompetencia(mes) + ")";
}

bool limitevencido(const QDate& limite, const QDate& competencia) {
    // An invalid QDate sorts before the valid ones, so without the first test a missing limit
    // would count as expired. For competence 08/2024 a limit of 31/08/2024 counts and 01/09/2024
    // does not.
    return limite.isValid() && limite <= ultimodiadomes(competencia);
}

RelatorioDoLimite montarrelatoriolimite(Dataset& centros, bool somenteatual, const OpcoesDoLimite& o) {
    RelatorioDoLimite r;
    r.nomedorelatorio = titulolimite(o.mes);
    r.mesextenso = mesdacompetencia(o.competencia);
    r.primeironivel = o.primeironivel;
    r.mostrarfuncao = o.mostrarfuncao;
    // With no centres the title and month are already filled, while valortotal stays empty.
    if (!centros.isOpen() || centros.isEmpty()) return r;
    const int primeira = somenteatual ? centros.row() : 0;
    const int ultima = somenteatual ? centros.row() : centros.recordCount() - 1;
    Money totalcentro;
    for (int i = primeira; i <= ultima; ++i) {
        const Field nome(&centros, centros.columnIndex("pccnom"), i);
        const Field conta(&centros, centros.columnIndex("pcccta"), i);
        CentroDoLimite c;
        c.pccnom = nome.asString();
        // Forecasts of 100 in one centre and 50 in the next give centre totals of 100 and 50 with
        // this reset, and 100 and 150 without it.
        if (!o.primeironivel) totalcentro = Money(); // the title band starts the centre's total
        Dataset periodos(dm->zco);
        abrirperiodoslimite(periodos, o.empresa, o.mes, o.tfu, conta.asString());
        for (periodos.first(); !periodos.eof(); periodos.next()) {
            LinhaDoLimite l;
            l.feripa = periodos.field("feripa").asDate();
            l.ferfpa = periodos.field("ferfpa").asDate();
            l.limite = periodos.field("limite").asDate();
            l.funmat = periodos.field("funmat").asString().trimmed();
            l.funnom = periodos.field("funnom").asString();
            l.funcao = periodos.field("funcao").asString();
            l.saldo = calcularsaldoferias(periododalinha(periodos), int(periodos.field("funcod").asInteger()), o.mes,
                                          o.previsao);
            l.quantidadeferias = numeroformatado(l.saldo.pendentes, 5);
            // A period without a forecast keeps an empty text and changes neither total.
            if (l.saldo.previsao) {
                l.valorprevisao = numeroformatado(*l.saldo.previsao, 10);
                r.totalgeral += *l.saldo.previsao;
                totalcentro += *l.saldo.previsao;
            }
            c.linhas << l;
        }
        c.totalcentro = totalcentro;
        c.valortotalcentro = numeroformatado(totalcentro, 10);
        r.centros << c;
    }
    r.valortotal = numeroformatado(r.totalgeral, 10);
    return r;
}
