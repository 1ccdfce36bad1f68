/*
 * Calculates one worker's vacation for an acquisition period, and undoes such a calculation. A run
 * first refuses by worker and period status, then opens a write transaction, removes the earlier
 * calculation, goes through numbered checks against the database and the open forms' datasets,
 * feeds the collected values to the averages routine and saves the chosen options. The checks
 * leave day counts and the month in the object that runs them, and the later step reads these, so
 * the order is fixed. The free functions for absences, service months and entitlement hold the
 * arithmetic the checks rely on.
 */
#include "calc/vacation/vacation_calculation.h"

#include "calc/engine/monthly_data.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QDateTime>

namespace sqlcalculoferias {
// A row with fersta 9 stops the run before the transaction opens; ferdgo supplies the days already
// enjoyed that check 5 compares with 30.
QString periodoaquisitivo() {
    return "select fersta, ferdgo, ferdfa, ferhfa from fer where feremp=:emp and fercod=:cod and "
           "feripa=:ipa ";
}
// The ordering by ferper matters: verificar takes the first row as the current enjoyment, and
// check 15 adds that row's days when the second enjoyment is calculated.
QString gozos() {
    return "select * from fergozo where feremp=:emp and fercod=:cod and feripa=:ipa order by feripa, ferper";
}
// An empty result means the enjoyment has no calculated items in that month. Both the choice of
// the month to erase and check 6 depend on that reading.
QString itensdogozo() {
    return "select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9999 and "
           "calesp=3 "
           "and ferper=:per and feripa=:ipa order by calpro";
}
QString periodovencido() {
    return "select feripa from fer where feremp=:emp and fercod=:cod and feripa<:ini and fersta=0";
}
QString gozoseguinte() {
    return "select feremp from fer where feremp=:emp and fercod=:cod and feripa>:ipa and fersta=1";
}
QString dadosdomes() {
    return "select dmeemp from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac";
}
// Latest leaves first, cut to two rows, so check 9 looks no further back than the two most recent
// active ones.
QString afastamentos() {
    return "select first 2 f.* from faf f where funemp=:emp and funcod=:cod and ativo=1 order by funafa desc";
}
// Rows of the period being calculated come back too; check 12 skips them itself.
QString outrosgozos() {
    return "select feripa, ferigo, ferfgo from fergozo where feremp=:emp and fercod=:cod order by feripa "
           "desc";
}
QString primeiraparcela() {
    return "select calval from cal where calemp=:emp and calcod=:cod and calmac>=:ini and calmac<=:fin and "
           "calpro=:pro and calesp=:esp";
}
QString faltasdoperiodo() {
    return "select dias, ini, fin from calc_faltasdoperiodo (:emp, :cod, :ipa, :fpa)";
}
QString mesesdeafastamento() {
    return "execute procedure mesesdeafastamento (:emp, :cod, :ini, :fin)";
}
// A sum without grouping yields one row even when nothing matches, which is why the caller reads
// horas without testing for an empty result.
QString horasdoano() {
    return "select sum (calhrs) as horas from cal where calemp=:emp and calcod=:cod and calmac>=:ini and "
           "calmac<=:fin and (calpro=33 or calpro=34 or calpro=35 or calpro=36) and calesp=:esp";
}
// Recalculating the same enjoyment updates its row instead of adding another, because worker code,
// period start and enjoyment number form the match. The generator value is among the columns
// written, so dffseq changes on an update as well.
QString gravaropcoes() {
    return "update or insert into dff (dffusu, dffmac, dffseq, dffemp, dffcod, feripa, ferfpa, fercol, "
           "ferigo, "
           "ferabo, ferfgo, ferpgt, ferdec, ferpfd, feriam, ferida, fercnp, ferfgi, ferper) values (:usu, "
           ":mac, "
           "gen_id (GEN_DFFSEQ_ID, 1), :emp, :cod, :ipa, :fpa, :col, :igo, :abo, :fgo, :pgt, :dec, :pfd, "
           ":iam, "
           ":ida, :cnp, :fgi, :per) matching (dffcod, feripa, ferper)";
}
QString faltasdajanela() {
    return "select calmac, calpro, calqtd, calhrs, calval from cal where calemp=:emp and calcod=:cod and "
           "calmac>=:ini and calmac<=:fin and (calpro=5012 or calpro=5051) and calesp=1 order by calmac";
}
// With comdecimo the rows of funesp 2 join those of funesp 1. A row whose finper is null is
// accepted on iniper alone; otherwise both ends of the acquisition period must agree.
QString mediasdoferias(bool comdecimo) {
    return QString(
               comdecimo
                   ? "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp<=2 "
                   : "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=1 ") +
           "and iniper=:ini and (finper is null or finper is not null and finper=:fin) and calesp=3 " +
           "order by funemp, funcod, funmac, funesp, funseq ";
}
// Differs from the vacation query in reading calesp 0 and in what the flag widens: comabono lets
// in funesp values below 1 as well as 1.
QString mediasdomensal(bool comabono) {
    return QString(
               comabono
                   ? "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp<2 "
                   : "select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=1 ") +
           "and iniper=:ini and (finper is null or finper is not null and finper=:fin) and " +
           "calesp=0 order by funemp, funcod, funmac, funesp, funseq ";
}
} // namespace sqlcalculoferias

namespace {
// Shared by the two readers below, so the window and the number of days come from the same
// procedure with the same parameters.
void abrirfaltasdoperiodo(Dataset& q, int empresa, int funcionario, const QDate& inicioaquisitivo,
                              const QDate& fimaquisitivo) {
    q.setSql(sqlcalculoferias::faltasdoperiodo());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", inicioaquisitivo);
    q.setParam("fpa", fimaquisitivo);
    q.open();
}
} // namespace

// Hands back through inicio and fim the dates between which absences are counted. verificar reuses
// them as the range for summing the hours of a part-time worker.
void janeladefaltas(int empresa, int funcionario, const QDate& inicioaquisitivo, const QDate& fimaquisitivo,
                    QDate& inicio, QDate& fim) {
    Dataset q(dm->zco);
    abrirfaltasdoperiodo(q, empresa, funcionario, inicioaquisitivo, fimaquisitivo);
    inicio = q.field("ini").asDate();
    fim = q.field("fin").asDate();
}

Money faltasdoperiodo(int empresa, int funcionario, const QDate& inicioaquisitivo, const QDate& fimaquisitivo) {
    Dataset q(dm->zco);
    abrirfaltasdoperiodo(q, empresa, funcionario, inicioaquisitivo, fimaquisitivo);
    return q.field("dias").asMoney();
}

// Lists the absence items inside the window given by janeladefaltas. The dataset belongs to the
// caller and may still hold another query, hence the close and the clearing of parameters before
// the new statement.
void abrirfaltas(Dataset& faltas, int empresa, int funcionario, const QDate& inicioaquisitivo,
                 const QDate& fimaquisitivo) {
    QDate ini, fin;
    janeladefaltas(empresa, funcionario, inicioaquisitivo, fimaquisitivo, ini, fin);
    faltas.close();
    faltas.clearParams();
    faltas.setSql(sqlcalculoferias::faltasdajanela());
    faltas.setParam("emp", empresa);
    faltas.setParam("cod", funcionario);
    faltas.setParam("ini", ini);
    faltas.setParam("fin", fin);
    faltas.open();
}

// Tries the averages stored for the vacation first and falls back to the monthly ones when there
// are none. adiantamento affects just the first query and abono just the second; both look at the
// month in which the enjoyment starts.
void abrirmediasdogozo(Dataset& medias, int empresa, int funcionario, const QDate& iniciogozo,
                       const QDate& inicioaquisitivo, const QDate& fimaquisitivo, bool adiantamento,
                       bool abono) {
    auto abrir = [&](const QString& sql) {
        medias.close();
        medias.clearParams();
        medias.setSql(sql);
        medias.setParam("emp", empresa);
        medias.setParam("cod", funcionario);
        medias.setParam("mac", primeirodiadomes(iniciogozo));
        medias.setParam("ini", inicioaquisitivo);
        medias.setParam("fin", fimaquisitivo);
        medias.open();
    };
    abrir(sqlcalculoferias::mediasdoferias(adiantamento));
    if (medias.isEmpty()) abrir(sqlcalculoferias::mediasdomensal(abono));
}

// Entitlement is 2.5 days per month of service, reduced in bands by days of absence. For 12 months
// and 10 absences it is 30 - 6 = 24; for 8 months and 10 absences it is 20 - 8 x 0.50 = 16.
Money direitonormal(int meses, Money faltas) {
    Money direito = Money::fromCents(250) * meses;
    // The per-month cut and the fixed cut meet at 12 months: 12 x 0.50 = 6, 12 x 1.00 = 12, 12 x
    // 1.50 = 18. Changing one figure of a pair without the other would break that agreement.
    auto por = [&](qint64 centavosporMes, qint64 fixo) {
        return (meses >= 1 && meses <= 11) ? direito - Money::fromCents(centavosporMes) * meses
                                           : direito - Money::fromInt(fixo);
    };
    // The limits are exclusive upper bounds, so 5 absences cost nothing and 6 already fall into
    // the next band.
    if (faltas < Money::fromInt(6)) return direito;
    if (faltas < Money::fromInt(15)) return por(50, 6);
    if (faltas < Money::fromInt(24)) return por(100, 12);
    if (faltas < Money::fromInt(33)) return por(150, 18);
    // From 33 absences on, the entitlement is lost whatever the months of service.
    return Money();
}

// Regime 1 derives the days from the hours worked in the year; 2 to 7 pick a fixed number, and
// other values get 18. The caller comes here with a regime other than 0. excedente is an output
// that asks the caller to confirm, not a refusal.
Money direitoparcial(int regime, Money horasdoano, Money faltas, bool& excedente) {
    excedente = false;
    Money direito;
    if (regime == 1) {
        // With no hours recorded the entitlement stays zero and excedente stays false, so no
        // confirmation about exceeding hours is raised.
        if (horasdoano > Money()) {
            // weekly hours: the year's hours over 12 months of 4.5 weeks
            const Money semanais = horasdoano.div(Money::fromInt(12), Rounding::HalfEven)
                                       .div(Money::parse(u"4.5").value(), Rounding::HalfEven);
            // Upper limits are inclusive and must stay in ascending order, since the first match
            // wins. A year of 1080 hours gives 1080 / 12 / 4.5 = 20 weekly hours, hence 14 days.
            const struct {
                int ate;
                int dias;
            } faixas[] = {{5, 8}, {10, 10}, {15, 12}, {20, 14}, {22, 16}, {25, 18}};
            // Assumed true until a band matches. Above 25 weekly hours none does, and the function
            // returns zero days with the flag still set.
            excedente = true;
            for (const auto& f : faixas)
                if (semanais <= Money::fromInt(f.ate)) {
                    direito = Money::fromInt(f.dias);
                    excedente = false;
                    break;
                }
        }
    } else {
        const int dias[] = {8, 10, 12, 14, 16, 18};
        direito = Money::fromInt(regime >= 2 && regime <= 7 ? dias[regime - 2] : 18);
    }
    // More than 7 absences halve the days, so 14 become 7; exactly 7 absences change nothing.
    if (faltas > Money::fromInt(7)) direito = direito.div(Money::fromInt(2), Rounding::HalfEven);
    return direito;
}

namespace {
// End of the k-th month of service from `inicio`: the day before the start's day k months on (the last
// day of that month when it is shorter), or the last day of the month when the service began on the 1st.
// The acquisition end's own day cannot stand in for it: a period starting on 1 May ends on 30 April, and
// the 30th would cut every 31-day month one day short of a whole month.
QDate fimdomesdeservico(const QDate& inicio, int k) {
    // For a start on 1 May, k = 1 gives 31 May: the first month of service is the starting month
    // itself, hence k - 1.
    if (inicio.day() == 1) return ultimodiadomes(inicio.addMonths(k - 1));
    // Moving from the 1st of the month keeps addMonths from shortening the day; the limit is
    // applied below instead. A start on 15 January with k = 1 ends on 14 February, and a start on
    // 31 January ends on the last day of February.
    const QDate mes = primeirodiadomes(inicio).addMonths(k);
    return QDate(mes.year(), mes.month(), std::min(inicio.day() - 1, mes.daysInMonth()));
}
} // namespace

// Returns 0 to 12 months of service within the acquisition period, counting whole months and then
// rounding the remainder.
int mesesdeservico(const QDate& inicioaquisitivo, const QDate& fimaquisitivo, const QDate& mesdocalculo,
                   bool coletivas, const QDate& iniciogozo) {
    // Service counts up to the end of the calculation month; a collective vacation of a worker without a
    // whole period counts it up to the day before its start, where his new acquisition period begins.
    const QDate limite = coletivas ? iniciogozo.addDays(-1) : ultimodiadomes(mesdocalculo);
    // Once the acquisition period has ended by the limit, the month-by-month count is unnecessary.
    if (fimaquisitivo <= limite) return 12;
    int meses = 0;
    // Stops at the first service month that ends after the limit, leaving in meses the number of
    // complete ones.
    while (meses < 12 && !(fimdomesdeservico(inicioaquisitivo, meses + 1) > limite))
        ++meses;
    // Without a complete month the count starts from the day before service began, so that daysTo
    // includes the first day. From 10 January to a limit of 31 March there are two whole months,
    // ending on 9 March; the 22 days left add a third.
    const QDate fim = meses > 0 ? fimdomesdeservico(inicioaquisitivo, meses) : inicioaquisitivo.addDays(-1);
    // A fraction of more than 14 days counts as a whole month.
    if (fim.daysTo(limite) >= 15) ++meses;
    // The fraction may add one to a count that is already 12, so the result is capped.
    return std::min(meses, 12);
}

QDate pagamentodasferias(const QDate& iniciogozo) {
    return diautilanterior(iniciogozo.addDays(-2));
}

// Both ends count as days of vacation, hence 29 and not 30. A start on 1 March with 10 sold days
// ends on 20 March, which is 20 days.
QDate fimdogozo(const QDate& iniciogozo, int diasdeabono) {
    return iniciogozo.addDays(29 - diasdeabono);
}

namespace {
const char* const kTitulo = "Cálculo de Férias";
// Day zero of the OLE Automation date serial. A zero date that comes through as this day is
// treated as not filled in, like an invalid QDate.
const QDate kVazia(1899, 12, 30);

bool datavazia(const QDate& d) {
    return !d.isValid() || d == kVazia;
}
QString data(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}

struct Recusa {
    QString mensagem;
    QString foco;
};

// State of a single calculation. verificar fills mes_ and the day counts, and calcular reads them
// without testing them, so it may run just after verificar has returned true.
class Calculo {
public:
    Calculo(PedidoDeFerias& p, QWidget* janela, const std::function<void(const EntradasDasFerias&)>& rotina)
        : p_(p), janela_(janela), rotina_(rotina) {}

    ResultadoDasFerias executar();

private:
    // Sets the statement, binds the named parameters and opens the query; meant for selects on a
    // fresh local dataset, as it neither closes nor clears what was there before.
    static void consulta(Dataset& q, const QString& sql,
                         std::initializer_list<std::pair<const char*, QVariant>> parametros) {
        q.setSql(sql);
        for (const auto& [nome, valor] : parametros)
            q.setParam(nome, valor);
        q.open();
    }
    // Returns false so that a check can show its message, record the field to focus and leave
    // verificar in one statement.
    bool recusar(const QString& texto, const QString& foco = "grid1") {
        mensagem(kTitulo, texto);
        r_.foco = foco;
        return false;
    }
    bool verificar(); // steps 4 to 22, inside the transaction
    void calcular();  // step 23

    // A reference to the caller's request, not a copy: the checks correct the sold days, the
    // thirteenth advance and the end date in it, and the caller sees those changes.
    PedidoDeFerias& p_;
    QWidget* janela_;
    std::function<void(const EntradasDasFerias&)> rotina_;
    ResultadoDasFerias r_;
    // First day of the month in which the enjoyment starts, set at check 11; it has no usable
    // value before that.
    QDate mes_;
    // In order: days of enjoyment, days of absence, enjoyment plus sold days, and the days of a
    // collective vacation that exceed the entitlement.
    Money g_, a_, g2_, x_;
};

// Refusals that need no deletion come before the transaction. After it opens, leaving without the
// commit restores what was erased.
ResultadoDasFerias Calculo::executar() {
    const QVariant emp = p_.empresa, cod = p_.funcionario;
    // Read from the current row of dm2->funcionarios, which must therefore already stand on the
    // worker named in the request.
    const int condicao = int(dm2->funcionarios.field("funcon").asInteger());
    // 1 and 2.
    if (condicao >= 81 && condicao <= 83) {
        recusar("Funcionário Em Desligamento, Não É Possível o Calculo das Férias");
        return r_;
    }
    {
        Dataset per(dm->zco);
        consulta(per, sqlcalculoferias::periodoaquisitivo(),
                 {{"emp", emp}, {"cod", cod}, {"ipa", p_.inicioaquisitivo}});
        // A period that is not found passes here; the refusal is for a row marked 9.
        if (!per.isEmpty() && per.field("fersta").asInteger() == 9) {
            recusar("Férias Perdidas, Não Será Possível Calcular");
            return r_;
        }
    }
    try {
        WriteTransaction t(dm->zco);
        // 3: the previous calculation of the period goes, in this transaction.
        QDate mes = p_.iniciogozo.isValid() ? primeirodiadomes(p_.iniciogozo) : QDate();
        {
            // The items to erase may lie in another month than the new start. If this enjoyment
            // was calculated in May and now starts in June, cfrmac leads the deletion to May; with
            // no items found, the month of the new start is used.
            Dataset g(dm->zco);
            consulta(g, sqlcalculoferias::gozos(),
                     {{"emp", emp}, {"cod", cod}, {"ipa", p_.inicioaquisitivo}});
            for (g.first(); !g.eof(); g.next())
                if (g.field("ferper").asInteger() == p_.periodo) {
                    const QDate cfrmac = g.field("cfrmac").asDate();
                    Dataset itens(dm->zco);
                    consulta(itens, sqlcalculoferias::itensdogozo(),
                             {{"emp", emp},
                              {"cod", cod},
                              {"mac", cfrmac},
                              {"per", p_.periodo},
                              {"ipa", p_.inicioaquisitivo}});
                    if (!itens.isEmpty()) mes = cfrmac;
                }
        }
        // With neither a start date nor earlier items there is no month to erase. The run still
        // goes on to verificar, which reports the missing date.
        if (mes.isValid())
            apagarcalculodeferias(p_.empresa, p_.funcionario, p_.periodo, p_.inicioaquisitivo, mes);
        // The checks run after the deletion on purpose of order: they read the tables as the
        // deletion left them, so moving them earlier would make them see the calculation being
        // replaced.
        if (!verificar()) return r_; // the transaction rolls back: the previous calculation stays
        calcular();
        t.commit();
        // Set after the commit, so a commit that throws does not report a calculation as done.
        r_.calculado = true;
        r_.foco = "grid1";
        sinalsonoro(0);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucalcfer", janela_);
        r_.foco = "grid1";
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "ucalcfer", janela_);
        r_.foco = "grid1";
    }
    return r_;
}

// Runs the numbered checks and stops at the first refusal. Besides answering yes or no it loads
// dm2->dados, may alter the request and stores the figures calcular needs.
bool Calculo::verificar() {
    const QVariant emp = p_.empresa, cod = p_.funcionario;
    const QDate competencia = atual().competenciaatual;
    const Dataset& f = dm2->funcionarios;

    // The current enjoyment row: the first one left of the acquisition period.
    Dataset gozo(dm->zco);
    // Read again here because the deletion in executar has changed what the period holds.
    consulta(gozo, sqlcalculoferias::gozos(), {{"emp", emp}, {"cod", cod}, {"ipa", p_.inicioaquisitivo}});
    const bool temgozo = !gozo.isEmpty();
    const QDate ferigo = temgozo ? gozo.field("ferigo").asDate() : QDate();
    const QDate ferfgo = temgozo ? gozo.field("ferfgo").asDate() : QDate();
    bool temitens = false;
    if (temgozo) {
        Dataset itens(dm->zco);
        consulta(itens, sqlcalculoferias::itensdogozo(),
                 {{"emp", emp},
                  {"cod", cod},
                  {"mac", gozo.field("cfrmac").asDate()},
                  {"per", gozo.field("ferper").asInteger()},
                  {"ipa", p_.inicioaquisitivo}});
        temitens = !itens.isEmpty();
    }
    Dataset periodo(dm->zco);
    consulta(periodo, sqlcalculoferias::periodoaquisitivo(),
             {{"emp", emp}, {"cod", cod}, {"ipa", p_.inicioaquisitivo}});
    const Money diasgozados = periodo.isEmpty() ? Money() : periodo.field("ferdgo").asMoney();

    // 4.
    {
        Dataset q(dm->zco);
        // An earlier period still at status 0 blocks this one, so periods are calculated from the
        // oldest onwards.
        consulta(q, sqlcalculoferias::periodovencido(),
                 {{"emp", emp}, {"cod", cod}, {"ini", p_.inicioaquisitivo}});
        if (!q.isEmpty())
            return recusar("Calcule Primeiro o Período Vencido Mais Antigo (" +
                           data(q.field("feripa").asDate()) + ")" + "\r" + "   Processo Cancelado");
    }
    // 5.
    if (!datavazia(ferigo) && ferigo >= competencia && p_.iniciogozo.isValid()) {
        // Reached when the enjoyment on file starts in the current competence or later. An equal
        // start date passes both tests below.
        if (p_.iniciogozo < ferigo)
            return recusar(
                "Detectado Cálculo Com Data Posterior. Para Novo Cálculo, Descalcule o Cálculo Anterior");
        // A start after the end of the enjoyment on file is refused once 30 days have been
        // enjoyed; with fewer, it can be a further part of the same period.
        if (p_.iniciogozo > ferigo && ferfgo.isValid() && p_.iniciogozo > ferfgo &&
            diasgozados >= Money::fromInt(30))
            return recusar("Para Cálculo em Novo Período Descalcule o Cálculo Anterior");
    }
    // 6.
    if (temitens) {
        // While the current enjoyment still has items, a later period with status 1 blocks the
        // run, as it was calculated on top of this one.
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::gozoseguinte(),
                 {{"emp", emp}, {"cod", cod}, {"ipa", p_.inicioaquisitivo}});
        if (!q.isEmpty()) return recusar("Cálculo Não Permitido, Detectado Férias Subsequente Já Calculada");
    }
    // 7 and 8.
    if (datavazia(p_.iniciogozo)) return recusar("Informe o Inicio das Férias do Funcionário", "vfunig");
    // Together with the next test this limits the start to the current competence and the month
    // after it: with a competence of 1 May, dates from 1 May to 30 June pass.
    if (p_.iniciogozo < competencia)
        return recusar("Cálculo Permitido Somente do Mês Atual e Mes Posterior", "vfunig");
    if (p_.iniciogozo > ultimodiadomes(competencia.addMonths(1)))
        return recusar("Cálculo Permitido Somente Para o Mês Atual ou Subsequente", "vfunig");
    const QDate funmac = f.field("funmac").asDate();
    // A start in the following month has two further conditions: the worker's registry must be at
    // the current competence, and his monthly data for it must exist.
    if (p_.iniciogozo > ultimodiadomes(competencia)) {
        if (funmac != competencia)
            return recusar("Cálculo Permitido Somente Para Inicio No Mês Atual (Ficha Financeira)", "vfunig");
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::dadosdomes(), {{"emp", emp}, {"cod", cod}, {"mac", competencia}});
        if (q.isEmpty()) return recusar("Primeiramente Atualize os Dados do Funcionário", "vfunig");
    }
    // 9.
    {
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::afastamentos(), {{"emp", emp}, {"cod", cod}});
        for (q.first(); !q.eof(); q.next()) {
            // A leave without a return date refuses at once. A return date inside the enjoyment,
            // both ends included, refuses too; the end date is tested for validity because check
            // 10 has not yet run.
            const QDate retorno = q.field("funret").asDate();
            if (datavazia(retorno)) return recusar("Foi Localizado Afastamento Sem Retorno do Funcionário");
            if (p_.fimgozo.isValid() && p_.iniciogozo <= retorno && retorno <= p_.fimgozo)
                return recusar("Retorno de Afastamento é Posterior ao Ínicio das Férias");
        }
    }
    // 10.
    if (datavazia(p_.fimgozo)) return recusar("Informe o Final das Férias do Funcionário", "vfunfg");
    // The end must be strictly later, so a vacation of a single day is refused and g_ is at least
    // 2 from here on.
    if (!(p_.fimgozo > p_.iniciogozo))
        return recusar("Informe Inicio de Gozo Anterior ao Final de Gozo", "vfunig");
    // 11.
    mes_ = primeirodiadomes(p_.iniciogozo);
    // With the registry at the competence, the data is loaded for the month of the enjoyment,
    // which may be the next one. In the other branch check 8 has already refused a start after the
    // competence, so reading the competence's own row gives the right month.
    if (funmac == competencia) {
        carregardadosmensais(p_.empresa, p_.funcionario, mes_);
    } else {
        Dataset& d = dm2->dados;
        d.close();
        d.setSql(sqlmensais::dadosdomes());
        d.clearParams();
        d.setParam("emp", p_.empresa);
        d.setParam("cod", p_.funcionario);
        d.setParam("mac", competencia);
        d.open();
    }
    // The regime below and most of the inputs in calcular come from this row, so the run cannot
    // continue without it.
    if (dm2->dados.isEmpty())
        return recusar(
            "Utilize as Teclas [Ctrl+D] no Módulo Anterior e Atualize os Dados Para o Mês Selecionado");
    // 12.
    {
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::outrosgozos(), {{"emp", emp}, {"cod", cod}});
        for (q.first(); !q.eof(); q.next()) {
            // Enjoyments of the period being calculated are not conflicts here, and a row without
            // a start date has not been scheduled.
            if (q.field("feripa").asDate() == p_.inicioaquisitivo || datavazia(q.field("ferigo").asDate()))
                continue;
            const QDate fim = q.field("ferfgo").asDate();
            if (fim.isValid() && p_.iniciogozo <= fim && fim <= p_.fimgozo)
                return recusar("Período Informado Dentro de Outro Período Já Cálculado");
        }
    }
    // 13.
    if (p_.abono < 0) p_.abono = 0;
    if (p_.abono > 10) return recusar("Abono Não Pode Ser Superior a 10 Dias", "vfunab");
    // 14.
    if (p_.adiantamento == 1) {
        // If such an item already exists in the calendar year of the enjoyment, the advance is
        // switched off without a message and the calculation goes on. The change is made in the
        // request, so the caller and the saved options show 0.
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::primeiraparcela(),
                 {{"emp", emp},
                  {"cod", cod},
                  {"ini", primeirodiadoano(mes_)},
                  {"fin", ultimodiadoano(mes_)},
                  {"pro", 10},
                  {"esp", 5}});
        if (!q.isEmpty()) p_.adiantamento = 0;
    }
    // 15.
    const Money abono = Money::fromInt(p_.abono);
    // Both ends count: 1 to 20 March is 19 + 1 = 20 days.
    g_ = Money::fromInt(p_.iniciogozo.daysTo(p_.fimgozo) + 1);
    Money pedidos = g_ + abono;
    // For the second enjoyment the days of the row on file count against the same entitlement.
    // Asking for 10 days after 15 enjoyed and 5 sold gives 10 + 15 + 5 = 30.
    if (p_.periodo == 2 && temgozo && !datavazia(ferigo) && ferfgo.isValid())
        pedidos += Money::fromInt(ferigo.daysTo(ferfgo) + 1) + gozo.field("ferabo").asMoney();
    g2_ = p_.abono > 0 ? g_ + abono : g_;
    r_.pedidos = pedidos;
    // 16.
    int meses = mesesdeservico(p_.inicioaquisitivo, p_.fimaquisitivo, mes_, p_.coletivas, p_.iniciogozo);
    // 17 and 18.
    QDate w1, w2;
    // w1 and w2 are used further down, as the range of the hours query under regime 1.
    janeladefaltas(p_.empresa, p_.funcionario, p_.inicioaquisitivo, p_.fimaquisitivo, w1, w2);
    a_ = faltasdoperiodo(p_.empresa, p_.funcionario, p_.inicioaquisitivo, p_.fimaquisitivo);
    // 19.
    const int regime = int(dm2->dados.field("funrfe").asInteger());
    Money direito;
    if (regime == 0) {
        Dataset q(dm->zco);
        consulta(q, sqlcalculoferias::mesesdeafastamento(),
                 {{"emp", emp}, {"cod", cod}, {"ini", p_.inicioaquisitivo}, {"fin", p_.fimaquisitivo}});
        const int semdireito = q.isEmpty() ? 0 : int(q.field("mesessemdireito").asInteger());
        // Months lost to leave reduce the service months before the table is applied, and never
        // below zero. The message informs and does not stop the run.
        if (semdireito > 0) {
            const QString titulo = "PARA CONHECIMENTO";
            // Centres the title in a line of 100 characters: its 17 letters and space get 41
            // blanks before and 42 after.
            const int margem = (100 - int(titulo.size())) / 2;
            mensagem(kTitulo, QString(margem, ' ') + titulo +
                                  QString(100 - margem - int(titulo.size()), ' ') + "\r\r" +
                                  "Colaborador Com " + QString::number(semdireito) +
                                  " Mêses de Férias Descontadas Por Afastamento");
            meses = std::max(0, meses - semdireito);
        }
        direito = direitonormal(meses, a_);
    } else {
        Money horas;
        // The other part-time regimes have fixed days, so their hours stay at zero and are not
        // queried.
        if (regime == 1) {
            Dataset q(dm->zco);
            consulta(q, sqlcalculoferias::horasdoano(),
                     {{"emp", emp}, {"cod", cod}, {"ini", w1}, {"fin", w2}, {"esp", 1}});
            horas = q.field("horas").asMoney();
        }
        bool excedente = false;
        direito = direitoparcial(regime, horas, a_, excedente);
        // Accepting here leaves the entitlement at zero, so check 20 will also trigger, since the
        // days requested are above zero.
        if (excedente &&
            !confirmarpadraonao(kTitulo,
                                "TRABALHADOR COM REGIME DE TEMPO PARCIAL\r\rContrato Mensal Excedente de 25 "
                                "Horas Mensais\r\rConfirma Prosseguir Assim Mesmo?")) {
            r_.foco = "grid1";
            return false;
        }
    }
    r_.direito = direito;
    // 20.
    if (pedidos > direito) {
        const QString e = direito.format(",0.00"), rr = pedidos.format(",0.00");
        // With ftafer 0 the user may go beyond the entitlement after confirming. With another
        // value the excess is refused and a shorter end date is proposed.
        if (dm->empresas.field("ftafer").asInteger() == 0) {
            const QString texto = "Direito a " + e + " Dias No Período Aquisitivo" + "\r\r" +
                                  "O Período Já Gozado + Gozo Informado Tem " + rr + " Dias" + "\r\r" +
                                  "Confirma Calcular Com os Dados Informados?";
            const bool sim =
                regime == 0
                    ? confirmar(kTitulo, "Funcionário Com " + texto)
                    : confirmarpadraonao(
                          kTitulo, "TRABALHADOR COM REGIME DE TEMPO PARCIAL\r\rTrabalhador Com " + texto);
            if (!sim) {
                r_.foco = "vfunig";
                return false;
            }
        } else {
            mensagem(kTitulo, QString("O Período Informado Excede ao Direito Adquirido do Funcionário \r\r") +
                                  (regime == 0 ? "Funcionário" : "Trabalhador") + " Com Direito a " + e);
            // Whole days of the entitlement, both ends counted: 17.5 is cut to 17 and the end
            // becomes the start plus 16. The run still stops, so the user can look at the new date
            // and start again.
            p_.fimgozo = p_.iniciogozo.addDays(direito.truncated(0).units() / Money::kUnit - 1);
            r_.foco = "vfunig";
            return false;
        }
    }
    // 21.
    x_ = p_.coletivas && g_ > direito ? g_ - direito : Money();
    // 22.
    const int terco = int(g_.units() / Money::kUnit / 3);
    // The third is taken from the days of enjoyment and truncated: 20 days give 6, so 7 to 9 sold
    // days are refused. Ten sold days are outside this test and were accepted by check 13.
    if (p_.abono >= 1 && p_.abono <= 9 && p_.abono > terco)
        return recusar("Quantidade de Dias de Abono Incorreta (1/3 do Direito = " + QString::number(terco) +
                           "), Favor Corrigir",
                       "vfunab");
    return true;
}

// Gathers the inputs from the request, the monthly data row, the worker's row and the figures left
// by verificar, then runs the routine and saves the options. It works inside the transaction of
// executar, so an exception here undoes the deletion too.
void Calculo::calcular() {
    const Dataset& d = dm2->dados;
    const Dataset& f = dm2->funcionarios;
    auto inteiro = [](const Dataset& ds, const char* c) { return int(ds.field(c).asInteger()); };
    // A reference into the result, so the caller receives the very inputs the routine was given.
    EntradasDasFerias& e = r_.entradas;
    e.empresa = atual().empresaatual;
    e.funcionario = p_.funcionario;
    // Taken after check 14, which may have turned the request's 1 into 0.
    e.adiantamentodecimo = p_.adiantamento;
    e.periodo = p_.periodo;
    e.dmemed = inteiro(d, "dmemed");
    e.dmemme = inteiro(d, "dmemme");
    e.funftr = inteiro(f, "funftr");
    e.diasdeabono = Money::fromInt(p_.abono);
    e.funpcc = inteiro(d, "funpcc");
    e.funcon = inteiro(d, "funcon");
    e.funtfu = inteiro(d, "funtfu");
    e.tomtip = inteiro(d, "tomtip");
    e.pagamentoemdobro = p_.dobro;
    e.funpag = inteiro(d, "funpag");
    e.dmeudi = d.field("dmeudi").asMoney();
    e.licencaremunerada = p_.coletivas ? 1 : 0;
    e.funsin = inteiro(d, "funsin");
    e.funrfe = inteiro(d, "funrfe");
    e.mes = mes_;
    e.inicioaquisitivo = p_.inicioaquisitivo;
    e.fimaquisitivo = p_.fimaquisitivo;
    e.admissao = f.field("funadm").asDate();
    e.iniciogozo = p_.iniciogozo;
    e.fimgozo = p_.fimgozo;
    e.pagamento = p_.pagamento;
    // Without a separate end date for this field, the end of the enjoyment stands in. The options
    // saved below keep the date as it was given, without this substitution.
    e.fimgozoferiados = p_.fimferiados.isValid() ? p_.fimferiados : p_.fimgozo;
    e.funmac = f.field("funmac").asDate();
    e.mediaferiasinformada = p_.mediaferiasinformada;
    e.mediadecimoinformada = p_.mediadecimoinformada;
    e.dmesph = d.field("dmesph").asMoney();
    e.dmespm = d.field("dmespm").asMoney();
    e.dmespd = d.field("dmespd").asMoney();
    // Zero outside collective vacations. A collective vacation of 20 days against an entitlement
    // of 12.5 gives 7.5 here.
    e.diaslicenca = x_;
    e.diasgozo = g_;
    e.diasfaltas = a_;
    e.diastotais = g2_;
    e.pisocategoria = d.field("sinsmc").asMoney();
    e.functa = d.field("functa").asString();
    e.centro = d.field("centro").asString();
    // A routine supplied by the caller replaces mediasdeferias entirely; the rest of the run stays
    // the same.
    if (rotina_)
        rotina_(e);
    else
        mediasdeferias(e);

    // Written after the routine and before the commit, so the saved options and the calculated
    // items stand or fall together.
    Dataset q(dm->zco);
    q.setSql(sqlcalculoferias::gravaropcoes());
    q.setParam("usu", atual().usuarioatual);
    q.setParam("mac", atual().competenciaatual);
    q.setParam("emp", int(f.field("funemp").asInteger()));
    q.setParam("cod", p_.funcionario);
    q.setParam("ipa", p_.inicioaquisitivo);
    q.setParam("fpa", p_.fimaquisitivo);
    q.setParam("col", p_.coletivas ? 1 : 0);
    q.setParam("igo", p_.iniciogozo);
    q.setParam("abo", p_.abono);
    q.setParam("fgo", p_.fimgozo);
    q.setParam("pgt", p_.pagamento);
    q.setParam("dec", p_.adiantamento);
    q.setParam("pfd", p_.dobro);
    q.setParam("iam", p_.imprimirmedias);
    q.setParam("ida", p_.imprimirdata);
    q.setParam("cnp", p_.coletivas ? 1 : 0);
    q.setParam("fgi", p_.fimferiados);
    q.setParam("per", p_.periodo);
    q.exec();
}
} // namespace

// The request is taken by reference and may come back altered, even when the run is refused. A new
// object per call keeps figures from one calculation out of the next.
ResultadoDasFerias calcularferias(PedidoDeFerias& pedido, QWidget* janela,
                                  const std::function<void(const EntradasDasFerias&)>& rotina) {
    return Calculo(pedido, janela, rotina).executar();
}

// Undoes the enjoyment with this number and period start, taken from the open dm2->fergozo. It
// refuses when there is no such row, when its month is before the current competence, or when a
// later enjoyment depends on it.
void descalcularogozo(int periodo, const QDate& inicioaquisitivo, QWidget* janela) {
    Dataset& g = dm2->fergozo;
    // The locate also moves the dataset to the row; the reads of cfrmac and fercod below rely on
    // that position.
    const bool temgozo = g.isOpen() && g.locate("feripa;ferper", {inicioaquisitivo, periodo});
    if (!temgozo || datavazia(g.field("feripa").asDate())) {
        mensagem(kTitulo, "Não Detectado Cálculo de Férias Para Exclusão");
        return;
    }
    const QDate mac = g.field("cfrmac").asDate();
    bool permitido = mac.isValid() && mac >= atual().competenciaatual;
    // Enjoyments of one period are undone from the last to the first: the first cannot go while a
    // second exists. From the third on, no later one is looked for.
    if (permitido && periodo < 3) {
        Dataset q(dm->zco);
        q.setSql(
            "select feripa from fergozo where feremp=:emp and fercod=:cod and feripa=:ini and ferper>:per");
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", int(g.field("fercod").asInteger()));
        q.setParam("ini", inicioaquisitivo);
        q.setParam("per", periodo);
        q.open();
        permitido = q.isEmpty();
    }
    if (!permitido) {
        mensagem(kTitulo, "Por Alguma Razão Operacional, Não Será Possível Excluir Esse Cálculo de Férias");
        return;
    }
    if (!confirmarpadraonao(kTitulo, "Confirma Descalcular o Período de Férias Selecionado?")) return;
    const int funcionario = int(g.field("fercod").asInteger());
    descalcularferias(atual().empresaatual, funcionario, periodo,
                      dm2->funcionarios.field("funnom").asString(), inicioaquisitivo, mac,
                      {&dm2->funcionarios, &dm2->calculos, &dm2->cferias});
    try {
        // The un-calculation has already run at this point. An error here concerns reloading the
        // enjoyments and returning the period list to the same row, and is shown without undoing
        // anything.
        if (g.isOpen()) g.refresh();
        dm2->cferias.locate("feripa", {inicioaquisitivo});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucalcfer", janela);
    }
}
