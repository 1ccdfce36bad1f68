/*
 * Holds the SQL of the voucher table and the operations that fill, recalculate, copy, delete and
 * list its rows. A row is identified by establishment, worker, month, transport company and line.
 * Each writing operation does its work inside a single runWrite call, going worker by worker and
 * then row by row. linhasdomes reads a worker's month into memory, a fare is looked up for each
 * line, and custodalinha turns vouchers and fare into the total.
 */
#include "controls/transport/transport_vouchers.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

// The left join keeps workers whose shift has no TUR row in the month; their diasuteis is then
// null. An admission date up to the end of the month (:adm) is enough to be listed.
QString sqlvale::funcionarios() {
    return "select funemp, funcod, funmat, funnom, funqvt, functa, funcon, t.turdme as diasuteis "
           "from FUN f left join TUR t on (t.empreg=f.empreg and t.turcod=f.funtur and t.turmac=:mac) "
           "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and f.funvat=1 and f.funcon<=89 "
           "order by f.funnom";
}
// Shared by the form's grid, linhasdomes and the report, which read the columns by name.
QString sqlvale::linhas() {
    return "select * from vtr where vtremp=:emp and vtrcod=:cod and vtrmac=:mac ";
}
// All five keys are needed: without company and line it would remove the worker's whole month.
QString sqlvale::excluir() {
    return "delete from vtr where vtremp=:emp and vtrcod=:cod and vtrmac=:mac and vtretr=:etr and vtrlin=:lin ";
}
// valeautomatico is where these eighteen parameters are bound; a change here needs the same change
// there.
QString sqlvale::vtransporte() {
    return "select * from sp_vtransporte (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, :alm, :dal, :ceb, :dcb, :cam, "
           ":dcm, :pct, :ant, :dmt, :cod, :fta) ";
}
QString sqlvale::tarifadalinha() {
    // The line's own latest month: a company's lines need not all be kept in the same months.
    return "select etrvpa from ETR where etremp=:emp and etrcod=:cod and etrlin=:lin "
           "and etrmac=(select max (etrmac) from etr where etremp=:emp and etrcod=:cod and etrlin=:lin) ";
}
// With rows saved in January and April, March finds January's and May finds April's. A month
// before January finds none, and callers then work with a zero fare.
QString sqlvale::linhaemvigor() {
    // The registry keeps a line's row only from the month it was saved: a month without its own row
    // takes the latest before it, as the month's company and line table shows it.
    return "select etrnom, etriti, etrvpa from ETR where etremp=:emp and etrcod=:cod and etrlin=:lin "
           "and etrmac=(select max (etrmac) from etr where etremp=:emp and etrcod=:cod and etrlin=:lin and etrmac<=:mac) ";
}

// Counts Monday to Friday, which are 1 to 5 in Qt, and takes off no holidays. February 2024 has 29
// days starting on a Thursday: four full weeks give 20, and the 29th, also a Thursday, makes 21.
int diasuteisdomes(const QDate& mes) {
    int dias = 0;
    for (QDate d = primeirodiadomes(mes); d <= ultimodiadomes(mes); d = d.addDays(1))
        if (d.dayOfWeek() <= 5) ++dias;
    return dias;
}

QString legendaregravardiasuteis(int dias) {
    return "REGRAVAR TODOS (UTILIZANDO " + numerocomzeros(2, 0, dias) + " DIAS ÚTEIS)";
}

// Ties go to the even digit: 4.12345 becomes 4.1234 and 4.12355 becomes 4.1236.
Money tarifaquatrocasas(Money tarifa) {
    return tarifa.rounded(4, Rounding::HalfEven);
}

// Rounds once, on the product, so the fraction of a cent in the fare counts for each voucher: 3 at
// 4.125 is 12.375, saved as 12.38.
Money custodalinha(int vales, Money tarifa) {
    return tarifa.mul(Money::fromInt(vales), Rounding::HalfUp, 2);
}

namespace {

// The part of a voucher row that the recalculations need: qdv is vouchers a day, qtd the vouchers
// of the month and dia the days.
struct LinhaVale {
    int etr = 0, lin = 0, qdv = 0, qtd = 0;
    Money dia;
    QString net, iti, nom;
};

// Copies the rows into a list so that callers can insert into and update vtr while looping, with
// no query open on those same rows.
QList<LinhaVale> linhasdomes(Connection& conexao, int emp, int cod, const QDate& mac) {
    Dataset q(conexao);
    q.setSql(sqlvale::linhas());
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("mac", mac);
    q.open();
    QList<LinhaVale> r;
    for (q.first(); !q.eof(); q.next())
        r << LinhaVale{int(q.field("vtretr").asInteger()), int(q.field("vtrlin").asInteger()),
                       int(q.field("vtrqdv").asInteger()), int(q.field("vtrqtd").asInteger()), q.field("qtddia").asMoney(),
                       q.field("vtrnet").asString(), q.field("vtriti").asString(), q.field("vtrnom").asString()};
    return r;
}

// Serves both fare queries. Here cod is the transport company, not the worker. No row found means
// a zero fare, and so a zero total.
Money tarifa(Connection& conexao, const QString& sql, int emp, int cod, int lin, const QDate& mac = {}) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.setParam("lin", lin);
    // tarifadalinha has no :mac parameter, so the month is bound only when a caller passes one.
    if (mac.isValid()) q.setParam("mac", mac);
    q.open();
    return q.isEmpty() ? Money() : q.field("etrvpa").asMoney();
}

// Shared by the automatic run and the copy. vtrtat and the vacation, leave and absence counts are
// not in the list, so an inserted row gets the table's defaults for them.
QString inserir() {
    return "insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqdv, vtrqtd, qtddia, vtruni, "
           "vtrtot, vtrcta, vtrnom, vtrcon) values (:emp, :cod, :mac, :etr, :lin, :net, :iti, :qdv, :qtd, :dia, :uni, "
           ":tot, :cta, :nom, :con)";
}

} // namespace

// Both codes must be positive, so the empty struct that linhadatabela gives without a current row
// is refused here.
std::optional<Refusal> recusavalemanual(const LinhaDaTabela& l) {
    if (l.empresa <= 0 || l.linha <= 0) return Refusal{"Informe a Empresa e Linha de Transporte", "RxDBGrid3"};
    return std::nullopt;
}

// Saves one line of one worker, updating the row if it exists and inserting it if not, so saving
// twice does not create a second row.
void gravarvalemanual(Connection& conexao, int emp, const QDate& mac, const TrabalhadorVale& t,
                      const LinhaDaTabela& l, const ValeManual& v) {
    // The total is the amount typed by the user, not vouchers times fare; zero or a negative
    // amount is saved as 0.
    const Money total = v.valor > Money() ? v.valor : Money();
    runWrite(conexao, [&] {
        Dataset u(conexao);
        u.setSql("update vtr set vtrtat=1, vtrqdv=:qdv, vtrqtd=:qtd, vtruni=:uni, vtrtot=:tot, vtrcta=:cta, vtrnom=:nom "
                 "where vtremp=:emp and vtrcod=:cod and vtrmac=:mac and vtretr=:etr and vtrlin=:lin");
        u.setParam("qdv", v.quantidade);
        // The month's count is days times vouchers a day: 22 days at 2 a day save 44.
        u.setParam("qtd", v.dias * v.quantidade);
        u.setParam("uni", l.tarifa);
        u.setParam("tot", total);
        u.setParam("cta", t.conta);
        u.setParam("nom", t.nome);
        u.setParam("emp", emp);
        u.setParam("cod", t.codigo);
        u.setParam("mac", mac);
        u.setParam("etr", l.empresa);
        u.setParam("lin", l.linha);
        // exec gives the number of rows changed; any above zero means the line was already there.
        if (u.exec() > 0) return;
        Dataset i(conexao);
        i.setSql("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrnet, vtriti, vtrqdv, vtrqtd, vtruni, vtrtot, vtrmac, "
                 "vtrcta, vtrnom, vtrcon) values (:emp, :cod, :etr, :lin, :net, :iti, :qdv, :qtd, :uni, :tot, :mac, :cta, "
                 ":nom, :con)");
        i.setParam("emp", emp);
        i.setParam("cod", t.codigo);
        i.setParam("etr", l.empresa);
        i.setParam("lin", l.linha);
        // Company name, itinerary and the worker's condition are written only on insert; an update
        // leaves the stored ones as they were.
        i.setParam("net", l.nome);
        i.setParam("iti", l.itinerario);
        i.setParam("qdv", v.quantidade);
        i.setParam("qtd", v.dias * v.quantidade);
        i.setParam("uni", l.tarifa);
        i.setParam("tot", total);
        i.setParam("mac", mac);
        i.setParam("cta", t.conta);
        i.setParam("nom", t.nome);
        i.setParam("con", t.condicao);
        i.exec();
    });
}

// Removes one company and line from the worker's month; a key that matches no row changes nothing.
void excluirlinhavale(Connection& conexao, int emp, int cod, const QDate& mac, int etr, int lin) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sqlvale::excluir());
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("mac", mac);
        q.setParam("etr", etr);
        q.setParam("lin", lin);
        q.exec();
    });
}

// Recalculates the month for each worker from the stored procedure's day counts. A worker with no
// rows in the month first gets copies of the latest month's lines, and these then go through the
// same calculation as existing ones. The result carries the code of the first worker who has no
// rows at all.
ResultadoAutomatico valeautomatico(Connection& conexao, const ValeAutomatico& a,
                                   const QList<TrabalhadorVale>& trabalhadores, const QList<LinhaDaTabela>& tabela) {
    ResultadoAutomatico r;
    runWrite(conexao, [&] {
        for (const TrabalhadorVale& t : trabalhadores) {
            QList<LinhaVale> linhas = linhasdomes(conexao, a.empresa, t.codigo, a.mes);
            if (linhas.isEmpty()) {
                Dataset m(conexao);
                // No month limit is needed to skip the current month, as it has no rows at this
                // point. For an old month the latest one found may be a later month.
                m.setSql("select max (vtrmac) as mac from vtr where vtremp=:emp and vtrcod=:cod ");
                m.setParam("emp", a.empresa);
                m.setParam("cod", t.codigo);
                m.open();
                // An aggregate query returns one row even with nothing to count; its null shows
                // here as an invalid date.
                const QDate ultimo = m.field("mac").asDate();
                if (!ultimo.isValid()) {
                    r.semlinhas = t.codigo;
                    // Ends the whole run, not just this worker: those after it in the list are not
                    // processed. It is a normal return from the lambda, not an exception.
                    return;
                }
                Dataset i(conexao);
                i.setSql(inserir());
                for (const LinhaVale& o : linhasdomes(conexao, a.empresa, t.codigo, ultimo)) {
                    QString net = o.net, iti = o.iti;
                    // Takes the current name and itinerary from the company table; a line no
                    // longer listed there keeps the texts of the copied row.
                    for (const LinhaDaTabela& e : tabela)
                        if (e.empresa == o.etr && e.linha == o.lin) {
                            net = e.nome.trimmed();
                            iti = e.itinerario.trimmed();
                            break;
                        }
                    i.setParam("emp", a.empresa);
                    i.setParam("cod", t.codigo);
                    i.setParam("mac", a.mes);
                    i.setParam("etr", o.etr);
                    i.setParam("lin", o.lin);
                    i.setParam("net", net);
                    i.setParam("iti", iti);
                    i.setParam("qdv", o.qdv);
                    i.setParam("qtd", o.qtd);
                    // Days, fare and total start at zero because the loop below fills them for
                    // these same rows.
                    i.setParam("dia", Money());
                    i.setParam("uni", Money());
                    i.setParam("tot", Money());
                    i.setParam("cta", t.conta);
                    i.setParam("nom", o.nom);
                    i.setParam("con", t.condicao);
                    i.exec();
                }
                // Reads the month again so that the rows just inserted are the ones calculated
                // below.
                linhas = linhasdomes(conexao, a.empresa, t.codigo, a.mes);
            }
            for (const LinhaVale& l : linhas) {
                // This fare is the line's latest one whatever month is being processed, unlike
                // regravarvale, which stops at the competence month.
                const Money uni = tarifaquatrocasas(tarifa(conexao, sqlvale::tarifadalinha(), a.empresa, l.etr, l.lin));
                Dataset p(conexao);
                // The procedure is asked about the worker, not the line, so the lines of one
                // worker get the same day counts and differ by l.qdv and fare.
                p.setSql(sqlvale::vtransporte());
                p.setParam("emp", a.empresa);
                p.setParam("pcc", a.plano);
                p.setParam("tfu", 99);
                p.setParam("mac", a.mes);
                p.setParam("cen", QString());
                p.setParam("fin", ultimodiadomes(a.mes));
                p.setParam("tre", 0);
                p.setParam("alm", Money());
                p.setParam("dal", 0);
                p.setParam("ceb", Money());
                p.setParam("dcb", 0);
                p.setParam("cam", Money());
                p.setParam("dcm", 0);
                p.setParam("pct", Money());
                // Tells the procedure that the month is before the competence month: February
                // against a competence of 15 March gives 1, March itself gives 0.
                p.setParam("ant", a.mes < primeirodiadomes(a.competencia) ? 1 : 0);
                p.setParam("dmt", 0);
                p.setParam("cod", t.codigo);
                p.setParam("fta", a.descontarfaltas ? 1 : 0);
                p.open();
                // A procedure that returns no row counts as zero days, so the line is still
                // updated, with no vouchers and a zero total.
                auto inteiro = [&p](const char* c) { return p.isEmpty() ? 0 : int(p.field(c).asInteger()); };
                // Each line its own count: the days left times the line's vouchers a day (the worker's
                // count only for a line that has none).
                const int vales = l.qdv > 0 ? inteiro("qtdedia") * l.qdv : inteiro("qtdevtr");
                Dataset u(conexao);
                u.setSql("update vtr set vtrtat=1, vtrqdv=:qdv, vtrqtd=:qtd, vtruni=:uni, vtrtot=:tot, vtrcta=:cta, "
                         "vtrnom=:nom, qtddia=:dia, qtdfer=:fer, qtdafa=:afa, qtdfta=:fta "
                         "where vtremp=:emp and vtrcod=:cod and vtrmac=:mac and vtretr=:etr and vtrlin=:lin");
                u.setParam("qdv", l.qdv);
                u.setParam("qtd", vales);
                u.setParam("uni", uni);
                // With 20 days left, 2 vouchers a day and a fare of 4.50, vales is 40 and the
                // total 180.00.
                u.setParam("tot", custodalinha(vales, uni));
                u.setParam("cta", t.conta);
                u.setParam("nom", t.nome);
                u.setParam("dia", inteiro("qtdedia"));
                u.setParam("fer", inteiro("qtdefer"));
                u.setParam("afa", inteiro("qtdeafa"));
                u.setParam("fta", inteiro("qtdefta"));
                u.setParam("emp", a.empresa);
                u.setParam("cod", t.codigo);
                u.setParam("mac", a.mes);
                u.setParam("etr", l.etr);
                u.setParam("lin", l.lin);
                u.exec();
            }
        }
    });
    return r;
}

// Just DiasUteis depends on the general day count; the other modes use the days from each worker's
// shift.
std::optional<Refusal> recusaregravacao(Regravacao modo, int diasgeral) {
    if (modo == Regravacao::DiasUteis && diasgeral <= 0)
        return Refusal{"Informe a Quantidade de Dias Uteis.", "diasuteisgeral"};
    return std::nullopt;
}

// Recalculates rows that already exist in the month and creates none, so a worker without rows is
// passed over.
void regravarvale(Connection& conexao, int emp, const QDate& competencia, const QDate& mac, Regravacao modo,
                  int diasgeral, const QList<TrabalhadorVale>& trabalhadores) {
    runWrite(conexao, [&] {
        for (const TrabalhadorVale& t : trabalhadores) {
            const int dias = modo == Regravacao::DiasUteis ? diasgeral : t.diasuteis;
            for (const LinhaVale& l : linhasdomes(conexao, emp, t.codigo, mac)) {
                // Uses the fare in force in the competence month even when the rows belong to
                // another month.
                const Money uni = tarifaquatrocasas(tarifa(conexao, sqlvale::linhaemvigor(), emp, l.etr, l.lin, competencia));
                const int pordia = modo == Regravacao::Selecionado ? t.qvt : l.qdv;
                Dataset u(conexao);
                // Vacation, leave and absence counts are not in this update, so they keep the
                // values already stored while the days are replaced.
                u.setSql("update vtr set vtrtat=1, vtrqdv=:qdv, vtrqtd=:qtd, qtddia=:dia, vtruni=:uni, vtrtot=:tot, "
                         "vtrcta=:cta, vtrnom=:nom "
                         "where vtremp=:emp and vtrcod=:cod and vtrmac=:mac and vtretr=:etr and vtrlin=:lin");
                u.setParam("qdv", pordia);
                u.setParam("qtd", dias * pordia);
                u.setParam("dia", dias);
                u.setParam("uni", uni);
                u.setParam("tot", custodalinha(dias * pordia, uni));
                u.setParam("cta", t.conta);
                u.setParam("nom", t.nome);
                u.setParam("emp", emp);
                u.setParam("cod", t.codigo);
                u.setParam("mac", mac);
                u.setParam("etr", l.etr);
                u.setParam("lin", l.lin);
                u.exec();
            }
        }
    });
}

// Replaces each worker's month with a copy of the latest other month that has rows, pricing it
// again from the company registry.
void copiarultimomes(Connection& conexao, int emp, const QDate& mac, const QList<TrabalhadorVale>& trabalhadores) {
    runWrite(conexao, [&] {
        for (const TrabalhadorVale& t : trabalhadores) {
            Dataset m(conexao);
            // Leaving out the target month keeps the delete below from removing the rows about to
            // be copied. The latest other month may also be a later one.
            m.setSql("select max (vtrmac) as mac from vtr where vtremp=:emp and vtrcod=:cod and vtrmac<>:mac ");
            m.setParam("emp", emp);
            m.setParam("cod", t.codigo);
            m.setParam("mac", mac);
            m.open();
            const QDate origem = m.field("mac").asDate();
            // Nothing to copy: the rows of the form month stay.
            if (!origem.isValid()) continue;
            Dataset d(conexao);
            // Clears the whole month first: a line that exists only there is lost, and the inserts
            // cannot duplicate a line.
            d.setSql("delete from vtr where vtremp=:emp and vtrcod=:cod and vtrmac=:mac ");
            d.setParam("emp", emp);
            d.setParam("cod", t.codigo);
            d.setParam("mac", mac);
            d.exec();
            Dataset i(conexao);
            i.setSql(inserir());
            for (const LinhaVale& o : linhasdomes(conexao, emp, t.codigo, origem)) {
                Dataset e(conexao);
                e.setSql(sqlvale::linhaemvigor());
                e.setParam("emp", emp);
                e.setParam("cod", o.etr);
                e.setParam("lin", o.lin);
                // Names and fare are those in force in the month copied from, not in the target
                // month.
                e.setParam("mac", origem);
                e.open();
                i.setParam("emp", emp);
                i.setParam("cod", t.codigo);
                i.setParam("mac", mac);
                i.setParam("etr", o.etr);
                i.setParam("lin", o.lin);
                // A line with no registry row up to that month is still copied, with blank texts
                // and a zero fare.
                i.setParam("net", e.isEmpty() ? QString() : e.field("etrnom").asString());
                i.setParam("iti", e.isEmpty() ? QString() : e.field("etriti").asString());
                i.setParam("qdv", o.qdv);
                i.setParam("qtd", o.qtd);
                i.setParam("dia", o.dia);
                const Money uni = e.isEmpty() ? Money() : e.field("etrvpa").asMoney();
                i.setParam("uni", uni);
                // Worked out again from the copied count and the fare just read; the stored total
                // of the source row is not carried over.
                i.setParam("tot", custodalinha(o.qtd, uni));
                i.setParam("cta", t.conta);
                // The name comes from the copied row, while the account and condition come from
                // the worker's present record.
                i.setParam("nom", o.nom);
                i.setParam("con", t.condicao);
                i.exec();
            }
        }
    });
}

// One text per total, in the order days, vacation, absences, leave, vouchers, amount. Each is
// padded on the left to 10 characters: a 6-character number gets four spaces, and a longer one
// than 10 is not cut.
QStringList RelatorioVale::totalizacao() const {
    QStringList r;
    for (Money v : {dias, ferias, faltas, afastamentos, vales, total})
        r << QString("%1").arg(v.format(",0.00"), 10);
    return r;
}

// Builds the listing from the stored rows without changing them, with one entry per worker given.
RelatorioVale montarrelatoriovale(Connection& conexao, int emp, const QDate& mac,
                                  const QList<TrabalhadorVale>& trabalhadores) {
    RelatorioVale r;
    r.mesextenso = nomedomes(mac).trimmed() + "/" + QString::number(mac.year());
    for (const TrabalhadorVale& t : trabalhadores) {
        Dataset q(conexao);
        q.setSql(sqlvale::linhas());
        q.setParam("emp", emp);
        q.setParam("cod", t.codigo);
        q.setParam("mac", mac);
        q.open();
        TrabalhadorRelatorioVale tr;
        tr.nome = t.nome;
        for (q.first(); !q.eof(); q.next()) {
            // Filled by position, so the order must follow the struct: absences (qtdfta) come
            // before leave (qtdafa).
            LinhaRelatorioVale l{q.field("vtrnet").asString().trimmed(), q.field("vtriti").asString().trimmed(),
                                 q.field("qtddia").asMoney(),          q.field("qtdfer").asMoney(),
                                 q.field("qtdfta").asMoney(),          q.field("qtdafa").asMoney(),
                                 q.field("vtrqtd").asMoney(),
                                 // The row's total is its vouchers at the fare: the re-record and the copy
                                 // write vtrtot as 0.
                                 q.field("vtrqtd").asMoney().mul(q.field("vtruni").asMoney(), Rounding::HalfUp, 2)};
            // These totals run over all the workers of the report, not per worker.
            r.dias += l.dias;
            r.ferias += l.ferias;
            r.faltas += l.faltas;
            r.afastamentos += l.afastamentos;
            r.vales += l.vales;
            r.total += l.total;
            tr.linhas << l;
        }
        // Added even when the worker had no rows in the month, so the entry may have an empty line
        // list.
        r.trabalhadores << tr;
    }
    // Comes after the last worker's query, so that the loop's reads are finished together.
    conexao.endRead();
    return r;
}
