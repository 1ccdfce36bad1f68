/*
 * Selects workers for a collective vacation, calculates it for all of them under one set of
 * options, and undoes it for one worker. Candidates that pass the checks are copied into calcfe,
 * the list a run works on. A run reads the common data of the whole selection first, then moves
 * the shared dm2->funcionarios row by row, checks each worker, hands his inputs to the vacation
 * routine and stores the outcome, with refusals and notices going to errofe. The selection, period
 * and items datasets of dm2 depend on each other and are opened in that order; un-calculating
 * starts from their current rows.
 */
#include "calc/vacation/collective/collective_vacation.h"

#include "calc/engine/engine_totals.h"
#include "calc/engine/monthly_data.h"
#include "calc/vacation/vacation_calculation.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QHash>
#include <QPair>
#include <QSignalBlocker>

#include <limits>
#include <optional>

namespace sqlcoletivas {
QString candidatos() {
    return "select * from sp_selecaoferias  (:emp, :mac, :adm, :cta) ";
}
// The selected row supplies the period and options, and the joined registry row the rest. The left
// join keeps a selected worker in the list, with nulls, even if his registry row is not found.
QString selecionados() {
    return "select a.funemp, a.funcod, a.funnom, a.feripa, a.ferfpa, a.periodof, a.funpcc, a.centro, a.sinsmc, "
           "a.sinsmc2, a.sinsmc3, a.sinsmc4, a.funnps, a.resrcc, a.funcao, a.dmehpd, a.funmat, a.funcon, "
           "a.ferigo, a.ferfgo, a.ferfgi, a.ferabo, a.cfrpag, a.decimo, a.ferfdo, a.medfer, a.meddec, "
           "a.periodo, a.ferdte, a.funrfe, case when a.medfer=0 then 'NÃO' else 'SIM' end as medferias, "
           "case when a.meddec=0 then 'NÃO' else 'SIM' end as meddecimo, f.funsfe, f.functp, f.funser, "
           "f.funufc, f.funcpm, f.funcat, f.funadm, f.fundem, f.funftr, f.functa, f.funtfu, f.fundfe, "
           "f.funpag, f.funsal, f.ncausa, f.funsin, f.funtur, f.funcbo, f.funciv, f.funesc, f.funccc, "
           "f.funbco, f.funcco, f.funcef, f.funniv, f.funtab, f.nnivel, f.nfaixa, f.nbanco, f.funnbc, "
           "f.funapo, f.funcom, f.funvco, f.tomtip, f.resafa, f.funsat, f.funpin, f.funmob, f.funcar, "
           "f.funafp, f.funvem, f.funcag, f.funper, f.funvat, f.funpen, f.funpva, f.funanu, f.funbie, "
           "f.funtri, f.funqui, f.fundms, f.rescau, f.resfpd, f.funtcp, f.funsex, f.funbpe, f.funape, "
           "f.funcpf, f.resmrc, f.funmac, f.funrpp, f.resrma, (select numero from sp_mascaras (4, f.funpis)) "
           "as funpis from calcfe a left join fun f on (f.funemp=a.funemp and f.funcod=a.funcod) order by "
           "a.funnom ";
}
namespace {
// The acquisition period with its first and second enjoyments side by side: the dates and months come
// from fer (kept in step by the enjoyment rows' trigger), the other values from the enjoyment rows.
const char* const kColunasDoPeriodo =
    "r.ferig1, r.ferig2, r.ferfg1, r.ferfg2, coalesce (g1.ferabo, 0) as ferab1, "
    "coalesce (g2.ferabo, 0) as ferab2, coalesce (g1.ferdte, 0) as ferdt1, coalesce (g2.ferdte, 0) "
    "as ferdt2, r.feripa, r.ferfpa, coalesce (g1.ferefe, 0) as feref1, r.ferdfa, r.ferdgo, r.fersta, "
    "r.ferhfa, g1.cfrpag as cfrpag1, g2.cfrpag as cfrpag2, g1.cfrfed as cfrfed1, g2.cfrfed as cfrfed2, "
    "r.cfrmac1, r.cfrmac2, coalesce (g1.cfrvba, 0) as cfrvba1, coalesce (g2.cfrvba, 0) as cfrvba2, "
    "coalesce (g1.cfrd09, 0) as cfrd091, coalesce (g2.cfrd09, 0) as cfrd092, coalesce (g1.cfrd69, 0) "
    "as cfrd691, coalesce (g2.cfrd69, 0) as cfrd692, coalesce (g1.cfrd13, 0) as cfrd131, "
    "coalesce (g2.cfrd13, 0) as cfrd132, coalesce (g1.ferddd, 0) as ferdd1, coalesce (g2.ferddd, 0) "
    "as ferdd2, g1.ferfgi as ferfgi1, g2.ferfgi as ferfgi2, coalesce (g1.mediaf, 0) as mediaf1, "
    "coalesce (g1.mediad, 0) as mediad1, coalesce (g2.mediaf, 0) as mediaf2, coalesce (g2.mediad, 0) "
    "as mediad2, coalesce (g1.ferspm, 0) as ferspm1, coalesce (g2.ferspm, 0) as ferspm2, case when "
    "r.fersta=0 then 'PENDENTE' when r.fersta=1 then 'GOZADA' when r.fersta=9 then 'PERDIDA' else "
    "'PENDENTE' end as situacao, case coalesce (g1.ferdte, 0) when 0 then 'NÃO' when 1 then 'SIM' end "
    "as decimo ";
// The left joins keep an acquisition period that has no enjoyment yet. Its amounts and day counts
// then read 0 through coalesce, while the dates taken from g1 and g2 stay null.
const char* const kGozosDoPeriodo =
    "left join fergozo g1 on (g1.feremp=r.feremp and g1.fercod=r.fercod and g1.feripa=r.feripa and "
    "g1.ferper=1) left join fergozo g2 on (g2.feremp=r.feremp and g2.fercod=r.fercod and "
    "g2.feripa=r.feripa and g2.ferper=2) ";
} // namespace
QString periodo() {
    return QString("select ") + kColunasDoPeriodo + "from fer r " + kGozosDoPeriodo +
           "where r.feremp=:emp and r.fercod=:cod and r.feripa=:ipa ";
}
// Returns the same columns as periodo(), preceded by the worker's key so the rows can be indexed.
// A selected worker whose period is not in fer yields no row here.
QString periodosdaselecao() {
    return QString("select a.funemp as selemp, a.funcod as selcod, ") + kColunasDoPeriodo +
           "from calcfe a join fer r on (r.feremp=:emp and r.fercod=a.funcod and r.feripa=a.feripa) " +
           kGozosDoPeriodo;
}
// Matching on establishment and worker keeps one row per worker: selecting another period of
// someone already in the list replaces his earlier choice instead of adding a second row.
QString gravarselecionado() {
    return "update or insert into calcfe (funemp, funcod, funmat, funnom, funcon, feripa, ferfpa, periodo, "
           "funpcc, sinsmc, sinsmc2, sinsmc3, sinsmc4, funnps, resrcc, funcao, dmehpd, funrfe, centro, ferigo, "
           "ferfgo, ferfgi, ferabo, cfrpag, ferdte, ferfdo, medfer, meddec, periodof, decimo) values (:emp, "
           ":cod, :mat, :nom, :cnd, :ipa, :fpa, :pdo, :pcc, :smc, :sm2, :sm3, :sm4, :nps, :rcc, :nca, :hpd, "
           ":rfe, :nce, :igo, :fgo, :fgi, :abo, :pag, :dte, :fdo, :mfe, :mde, :per, :dec) matching (funemp, "
           "funcod) ";
}
// The order matters to the reader of this list: LeiturasDaSelecao stores a first row and a count
// per worker, which works because a worker's rows come together.
QString outrosperiodosdaselecao() {
    return "select a.funemp as selemp, a.funcod as selcod, r.feripa, r.ferig1, r.ferig2, r.ferfg1, r.ferfg2 "
           "from calcfe a join fer r on (r.feremp=a.funemp and r.fercod=a.funcod) "
           "order by a.funemp, a.funcod, r.feripa desc ";
}
QString leiturasdaselecao() {
    return "select * from calc_leiturasdacoletiva (:ini, :fin, :mac, :ano, :adi) ";
}
QString dadosdasferias() {
    return "select dmemed, dmemme, dmeudi, dmesph, dmespm, dmespd "
           "from calc_dadosdasferias (:emp, :cod, :mac, :atu) ";
}
QString gravarcoletiva() {
    return "execute procedure calc_gravarcoletiva (:emp, :cod, :usu, :mac, :ipa, :fpa, :col, :igo, :fgo, :fgi, "
           ":abo, :pag, :dte, :fdo, :iam, :ida, :cnp, :mfe, :mde, :per, :dec) ";
}
QString limparlog() {
    return "delete from errofe ";
}
QString gravarlog() {
    return "insert into errofe (funemp, funcod, funmac, funnom, feripa, ferfpa, ferigo, ferfgo, ferper, "
           "descri, errseq) values (:emp, :cod, :mac, :nom, :ipa, :fpa, :igo, :fgo, :per, :dsc, :seq) ";
}
QString lerlog() {
    return "select * from errofe order by errseq ";
}
} // namespace sqlcoletivas

namespace {
const QDate kVazia(1899, 12, 30);

// A stored 30/12/1899 counts as no date, just like an invalid one. QDate::isValid alone would
// accept it, since it is a real calendar day.
bool temdata(const QDate& d) {
    return d.isValid() && d != kVazia;
}

// A statement's text and values set on a dataset, anew: a dataset kept for a statement run once per
// worker has its parameters set again, not made anew.
void definir(Dataset& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p) {
    // Clearing the parameters first keeps a value of the previous statement from staying bound
    // when the dataset takes on another text.
    q.close();
    q.clearParams();
    q.setSql(sql);
    for (const auto& [nome, valor] : p)
        q.setParam(nome, valor);
}
void consulta(Dataset& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p) {
    definir(q, sql, p);
    q.open();
}
void executar(Dataset& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p) {
    definir(q, sql, p);
    q.exec();
}
// For statements run now and then: the dataset lives for this call alone. The overload above takes
// a dataset that the caller keeps between calls.
void executar(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p) {
    Dataset q(dm->zco);
    executar(q, sql, p);
}
// Empty dates bind NULL.
QVariant data(const QDate& d) {
    // The null variant still carries the date type, so the parameter is bound as a date without a
    // value and not as an untyped one.
    return temdata(d) ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
QVariant dinheiro(Money m) {
    return QVariant::fromValue(m);
}
} // namespace

// ---- Selection ----

QStringList recusasdocandidato(const Dataset& c, int empresa, const QDate& competencia) {
    // Collects every reason against the candidate on the current row, in a fixed order, without
    // showing anything. An empty list means he may be selected; the form shows the first entry and
    // selecionartodos looks just at whether there are any.
    QStringList r;
    const int cod = int(c.field("funcod").asInteger());
    const QDate ipa = c.field("feripa").asDate();
    const int condicao = int(c.field("funcon").asInteger());
    if (condicao >= 81 && condicao <= 83) r << "Funcionário Em Desligamento, Não É Possível o Calculo das Férias";
    Dataset q(dm->zco);
    // An older acquisition period still at fersta 0 has to be calculated first. For a candidate
    // whose period starts on 01/03/2023, an open one starting on 01/03/2022 refuses him.
    consulta(q,
             "select feremp from fer where feremp=:emp and fercod=:cod and feripa<:ini and fersta=0 ",
             {{"emp", empresa}, {"cod", cod}, {"ini", ipa}});
    if (!q.isEmpty()) r << "Calcular Primeiro o Período Vencido \"Mais Antigo\"";

    const int periodof = int(c.field("periodof").asInteger());
    const QDate mac1 = c.field("cfrmac1").asDate(), mac2 = c.field("cfrmac2").asDate();
    // The month of the enjoyment the candidate row points at. With periodof other than 1 or 2 it
    // stays null, and then temitens finds nothing, because an SQL comparison with NULL matches no
    // row.
    const QDate meseano = periodof == 1 ? mac1 : periodof == 2 ? mac2 : QDate();
    // Tells whether that month has stored vacation items. Dates alone do not refuse a candidate
    // below; each of those checks also asks for items.
    auto temitens = [&] {
        Dataset i(dm->zco);
        consulta(i,
                 "select * from CAL where calemp=:emp and calcod=:cod and calmac=:meseano and calpro<=9005 "
                 "and calesp=3 order by calpro ",
                 {{"emp", empresa}, {"cod", cod}, {"meseano", data(meseano)}});
        return !i.isEmpty();
    };
    const QDate ig1 = c.field("ferig1").asDate(), ig2 = c.field("ferig2").asDate();
    // Two cases of an enjoyment begun before the competence: a first one with ferdgo at exactly 30
    // and no second, or a second one already present. In the competence 01/06/2024, a first
    // enjoyment of 10/05/2024 with ferdgo 30 is refused if its items exist.
    if (temdata(ig1)) {
        const QString anterior = "Férias Calculadas em Competência Anterior";
        if (!ig2.isValid() && c.field("ferdgo").asMoney() == Money::fromInt(30) && mac1.isValid() &&
            ig1 < competencia) {
            if (temitens()) r << anterior;
        } else if (c.field("fersta").asInteger() > 0 && mac2.isValid() && ig2.isValid() && ig2 < competencia) {
            if (temitens()) r << anterior;
        }
    }
    // The opposite direction of the first query: a later period already at fersta 1 blocks this
    // one, provided the month chosen above has items.
    consulta(q, "select feremp from FER where feremp=:emp and fercod=:cod and feripa>:ipa and fersta=1 ",
             {{"emp", empresa}, {"cod", cod}, {"ipa", ipa}});
    if (!q.isEmpty() && temitens()) r << "Cálculo Não Permitido, Detectado Férias Subsequente Já Calculada";
    return r;
}

namespace {
// Copies the current candidate row into calcfe. It opens no write of its own, so the caller
// decides whether one row or the whole list forms a unit; both callers wrap it in runWrite.
void gravarcandidato(const Dataset& c) {
    {
        Dataset q(dm->zco);
        q.setSql(sqlcoletivas::gravarselecionado());
        auto inteiro = [&](const char* f) { return QVariant(int(c.field(f).asInteger())); };
        q.setParam("emp", inteiro("empcod"));
        q.setParam("cod", inteiro("funcod"));
        q.setParam("mat", c.field("funmat").asString());
        q.setParam("nom", c.field("funnom").asString());
        q.setParam("cnd", inteiro("funcon"));
        q.setParam("ipa", data(c.field("feripa").asDate()));
        q.setParam("fpa", data(c.field("ferfpa").asDate()));
        q.setParam("pdo", c.field("periodo").asString());
        q.setParam("pcc", inteiro("funpcc"));
        q.setParam("smc", dinheiro(c.field("sinsmc").asMoney()));
        q.setParam("sm2", dinheiro(c.field("sinsmc2").asMoney()));
        q.setParam("sm3", dinheiro(c.field("sinsmc3").asMoney()));
        q.setParam("sm4", dinheiro(c.field("sinsmc4").asMoney()));
        q.setParam("nps", c.field("funnps").asString());
        q.setParam("rcc", inteiro("resrcc"));
        q.setParam("nca", c.field("funcao").asString());
        q.setParam("hpd", dinheiro(c.field("dmehpd").asMoney()));
        q.setParam("rfe", inteiro("funrfe"));
        q.setParam("nce", c.field("centro").asString());
        q.setParam("igo", data(c.field("ferigo").asDate()));
        q.setParam("fgo", data(c.field("ferfgo").asDate()));
        q.setParam("fgi", data(c.field("ferfgi").asDate()));
        q.setParam("abo", inteiro("ferabo"));
        q.setParam("pag", data(c.field("cfrpag").asDate()));
        q.setParam("dte", inteiro("ferdte"));
        q.setParam("fdo", inteiro("ferfdo"));
        q.setParam("mfe", dinheiro(c.field("medfer").asMoney()));
        q.setParam("mde", dinheiro(c.field("meddec").asMoney()));
        q.setParam("per", inteiro("periodof"));
        q.setParam("dec", c.field("decimo").asString());
        q.exec();
    }
}
} // namespace

void gravarofuncionario(const Dataset& c) {
    runWrite(dm->zco, [&] { gravarcandidato(c); });
}

// Walks the whole candidate list and returns how many were selected. Refused candidates are passed
// over silently. The walk moves the dataset's current row, which goes back to the first at the
// end.
int selecionartodos(Dataset& candidatos, int empresa, const QDate& competencia) {
    // One write for the whole list: its checks read inside it, and a failure selects none of them.
    int gravados = runWrite(dm->zco, [&] {
        int n = 0;
        for (candidatos.first(); !candidatos.eof(); candidatos.next())
            if (recusasdocandidato(candidatos, empresa, competencia).isEmpty()) {
                gravarcandidato(candidatos);
                ++n;
            }
        return n;
    });
    candidatos.first();
    return gravados;
}

void retirarfuncionario(int empresa, int funcionario) {
    runWrite(dm->zco, [&] {
        executar("delete from calcfe where funemp=:emp and funcod=:cod ", {{"emp", empresa}, {"cod", funcionario}});
    });
}

// Removes the rows of one establishment. limparselecao below empties calcfe without any condition
// and is what the selection form calls on closing.
void retirartodos(int empresa) {
    runWrite(dm->zco, [&] { executar("delete from calcfe where funemp=:emp ", {{"emp", empresa}}); });
}

void limparselecao() {
    runWrite(dm->zco, [&] { executar("delete from calcfe ", {}); });
}

// The competence is sent both as its month and as that month's last day: 01/06/2024 goes with
// 30/06/2024. An empty account brings the candidates of every centre.
void abrircandidatos(Dataset& c, int empresa, const QDate& competencia, const QString& conta) {
    consulta(c, sqlcoletivas::candidatos(),
             {{"emp", empresa}, {"mac", competencia}, {"adm", ultimodiadomes(competencia)}, {"cta", conta}});
    c.setDisplayFormat("ferhfa", ",0.00");
    c.setDisplayFormat("ferdfa", ",0.00");
}

// ---- The run ----

VerificacaoDaColetiva verificaropcoes(OpcoesDaColetiva& o, const QDate& competencia) {
    // Returns the first problem found, as a message and the name of the field concerned; an empty
    // result means the options are accepted. Presence is tested before the comparisons that use
    // each date. The run itself does not repeat these checks, so they have to be made before it.
    if (!temdata(o.inicio)) return {"Informe a Data de Inicio de Gozo", "vfunig"};
    if (o.inicio < competencia) return {"Cálculo Permitido Somente do Mês Atual e Mes Posterior", "vfunig"};
    // The start may lie in the competence or in the month after it: for 01/06/2024, from
    // 01/06/2024 to 31/07/2024.
    if (o.inicio > ultimodiadomes(competencia.addMonths(1)))
        return {"Cálculo Permitido Somente do Mês Atual e Mes Subsequente", "vfunig"};
    if (!temdata(o.fim)) return {"Informe a Data Final de Gozo", "vfunfg"};
    if (o.fim < o.inicio) return {"Preencha o Inicio e Final de Gozo Corretamente", "vfunig"};
    // A negative number of sold days is corrected in the caller's options rather than refused.
    // After that 0 and 10 are the two values accepted.
    if (o.abono < 0) o.abono = 0;
    if (o.abono != 0 && o.abono != 10) return {"Abono Não Pode Ser Inferior Nem Superior a 10 Dias", "vfunab"};
    if (!temdata(o.pagamento)) return {"Informe a Data de Pagamento", "vfunpa"};
    return {};
}

// Both end days count. From 01/07 to 20/07 there are 19 + 1 = 20 days, and with 10 sold the total
// of 30 passes; ending on 21/07 makes 31 and exceeds.
bool excedetrintadias(const OpcoesDaColetiva& o) {
    return o.inicio.daysTo(o.fim) + 1 + o.abono > 30;
}

QDate pagamentoproposto(const QDate& inicio) {
    return pagamentodasferias(inicio);
}

QDate fimproposto(const QDate& inicio, int abono) {
    return fimdogozo(inicio, abono);
}

// First of three openings that build on each other: abrirperiododoselecionado reads the current
// row opened here, and abrircalculosdoselecionado reads that row and the period. After a change of
// worker the other two have to be repeated.
void abrirselecionados() {
    Dataset& f = dm2->funcionarios;
    f.close();
    f.clearParams();
    f.setSql(sqlcoletivas::selecionados());
    f.setKeyFields("funemp,funcod");
    f.open();
}

void abrirperiododoselecionado(int empresa) {
    const Dataset& f = dm2->funcionarios;
    // Without a selected worker the query still runs, with worker 0 and a null period. The null
    // matches no row, so dm2->cferias ends up open and empty instead of keeping the previous
    // worker's period.
    const bool tem = f.isOpen() && !f.isEmpty();
    consulta(dm2->cferias, sqlcoletivas::periodo(),
             {{"emp", empresa},
              {"cod", tem ? int(f.field("funcod").asInteger()) : 0},
              {"ipa", data(tem ? f.field("feripa").asDate() : QDate())}});
}

void abrircalculosdoselecionado() {
    const Dataset& f = dm2->funcionarios;
    const Dataset& c = dm2->cferias;
    const bool tem = f.isOpen() && !f.isEmpty() && c.isOpen() && !c.isEmpty();
    const int periodo = tem ? int(f.field("periodof").asInteger()) : 0;
    // The month comes from the enjoyment number kept in the selected row. Any number other than 1
    // or 2, or a missing period, gives a null month and therefore an open dataset without items.
    const QDate mes = !tem ? QDate() : periodo == 1 ? c.field("cfrmac1").asDate()
                                   : periodo == 2 ? c.field("cfrmac2").asDate()
                                                  : QDate();
    consulta(dm2->calculos,
             "select * from cal where calemp=:emp and calcod=:cod and calmac=:meseano and calpro<=9005 and "
             "calesp=3 and feripa=:ipa order by calpro ",
             {{"emp", atual().empresaatual},
              {"cod", tem ? int(f.field("funcod").asInteger()) : 0},
              {"meseano", data(mes)},
              {"ipa", data(tem ? f.field("feripa").asDate() : QDate())}});
}

namespace {
// One row of a dataset read by name; a worker without a row reads nulls, as an empty dataset does.
class Linha {
public:
    // A missing worker arrives as row -1 and is turned into a row beyond any real one, so his
    // fields read as null rather than as the values of some other worker.
    Linha(const Dataset& d, int row) : d_(d), row_(row < 0 ? std::numeric_limits<int>::max() : row) {}
    Field field(const char* nome) const {
        const int coluna = d_.columnIndex(QString::fromLatin1(nome));
        if (coluna < 0) return d_.field(QString::fromLatin1(nome)); // throws, naming the column
        return Field(&d_, coluna, row_);
    }

private:
    const Dataset& d_;
    int row_;
};

using Chave = QPair<int, int>; // establishment, worker

// What the run reads of every selected worker before the first is calculated, one statement each: the
// acquisition period with its enjoyments, his other periods, and calc_leiturasdacoletiva (the leave in
// the enjoyment, the absences, the months lost by leaves, the competence's monthly data, a first 13th
// instalment in the year). A worker's calculation writes none of what another worker's checks read.
class LeiturasDaSelecao {
public:
    LeiturasDaSelecao() : periodos(dm->zco), outros(dm->zco), leituras(dm->zco) {}
    // Fills the three datasets and their indexes once per run, so a worker's checks become hash
    // lookups instead of queries. Called a second time on the same object it would add to the
    // counts in linhasdosoutros, which are not cleared.
    void abrir(int empresa, const OpcoesDaColetiva& o) {
        consulta(periodos, sqlcoletivas::periodosdaselecao(), {{"emp", empresa}});
        indexar(periodos, "selemp", "selcod", linhadoperiodo);
        consulta(outros, sqlcoletivas::outrosperiodosdaselecao(), {});
        for (int r = 0; r < outros.recordCount(); ++r) {
            // Columns 0 and 1 are selemp and selcod by their place in outrosperiodosdaselecao, so
            // that select list must keep them in front.
            const Chave k(int(outros.value(r, 0).toLongLong()), int(outros.value(r, 1).toLongLong()));
            auto& faixa = linhasdosoutros[k];
            // A count of zero marks the worker's first row. Rows 4, 5 and 6 of one worker are
            // stored as first row 4 and count 3.
            if (faixa.second == 0) faixa.first = r;
            ++faixa.second;
        }
        consulta(leituras, sqlcoletivas::leiturasdaselecao(),
                 {{"ini", o.inicio},
                  {"fin", o.fim},
                  {"mac", atual().competenciaatual},
                  {"ano", primeirodiadomes(o.inicio).year()},
                  {"adi", o.adiantamento}});
        indexar(leituras, "funemp", "funcod", linhadaleitura);
    }
    Linha periodo(const Chave& k) const { return Linha(periodos, linhadoperiodo.value(k, -1)); }
    Linha leitura(const Chave& k) const { return Linha(leituras, linhadaleitura.value(k, -1)); }
    // The worker's other periods, latest first: their first row and count.
    QPair<int, int> outrosperiodos(const Chave& k) const { return linhasdosoutros.value(k, {0, 0}); }

    Dataset periodos;
    Dataset outros;
    Dataset leituras;

private:
    // Maps establishment and worker to a row number. Should a key come twice, the later row
    // replaces the earlier one, as QHash::insert does.
    static void indexar(const Dataset& d, const char* emp, const char* cod, QHash<Chave, int>& linhas) {
        const int e = d.columnIndex(emp), c = d.columnIndex(cod);
        for (int r = 0; r < d.recordCount(); ++r)
            linhas.insert(Chave(int(d.value(r, e).toLongLong()), int(d.value(r, c).toLongLong())), r);
    }
    QHash<Chave, int> linhadoperiodo;
    QHash<Chave, int> linhadaleitura;
    QHash<Chave, QPair<int, int>> linhasdosoutros;
};

// The six values of the worker's month that the vacation routine takes.
struct DadosDasFerias {
    int dmemed = 0;
    int dmemme = 0;
    Money dmeudi, dmesph, dmespm, dmespd;
};

// One run: the log's numbering and the per-worker steps.
class Coletiva {
public:
    // Options are held by reference and must outlive the object; the routine is copied. Both
    // datasets are kept for the whole run because their statements repeat for each worker.
    Coletiva(const OpcoesDaColetiva& o, const std::function<void(const EntradasDasFerias&)>& rotina)
        : o_(o), rotina_(rotina), dados_(dm->zco), gravacao_(dm->zco) {}
    ResultadoDaColetiva processar();

private:
    void log(const QString& texto);
    bool calcularofuncionario(); // false when refused (logged)
    EntradasDasFerias entradas(int adiantamento, int periodo, bool coletivo, const QDate& mes) const;

    const OpcoesDaColetiva& o_;
    std::function<void(const EntradasDasFerias&)> rotina_;
    LeiturasDaSelecao leituras_;
    Dataset dados_;
    Dataset gravacao_;
    DadosDasFerias d_;
    int sequencia_ = 0;
    // The result, like the log number above, runs through all workers. The four amounts below and
    // d_ belong to the current worker: calcularofuncionario sets them anew before entradas reads
    // them.
    ResultadoDaColetiva r_;
    Money g_, a_, g2_, x_;
};

// Writes one line for the worker on the current row of dm2->funcionarios, so that row must not
// move before the call. The number gives the order in which lerlog returns the lines.
void Coletiva::log(const QString& texto) {
    const Dataset& f = dm2->funcionarios;
    ++sequencia_;
    // The text is cut to 300 characters, which matters above all for database error messages,
    // whose length is not known beforehand.
    executar(sqlcoletivas::gravarlog(), {{"emp", int(f.field("funemp").asInteger())},
                                         {"cod", int(f.field("funcod").asInteger())},
                                         {"mac", primeirodiadomes(o_.inicio)},
                                         {"nom", f.field("funnom").asString()},
                                         {"ipa", data(f.field("feripa").asDate())},
                                         {"fpa", data(f.field("ferfpa").asDate())},
                                         {"igo", o_.inicio},
                                         {"fgo", o_.fim},
                                         {"per", int(f.field("periodof").asInteger())},
                                         {"dsc", texto.left(300)},
                                         {"seq", sequencia_}});
}

ResultadoDaColetiva Coletiva::processar() {
    // The old log is emptied in a write of its own, before the run's begins. If the run is then
    // abandoned, the log of the previous one does not come back.
    runWrite(dm->zco, [] { ::executar(sqlcoletivas::limparlog(), {}); });
    Dataset& f = dm2->funcionarios;
    const int empresa = int(dm->empresas.field("empcod").asInteger());
    // The run is one write, as the monthly payroll's: its statements are prepared once for every worker,
    // and each worker's own statements are taken back alone through his savepoint when he fails.
    WriteTransaction t(dm->zco);
    // Read inside the run's write and before any worker is calculated, so all workers are checked
    // against the state at the start.
    leituras_.abrir(empresa, o_);
    {
        // The selected row moves through the workers without the form following it (it would read each
        // worker's period and items); the form reads the first one again after the run.
        const QSignalBlocker quieto(&f);
        for (int linha = 0; linha < f.recordCount(); ++linha) {
            f.setRow(linha);
            // The log number is remembered because a rollback also removes the lines this worker
            // has logged.
            const int antes = sequencia_;
            std::optional<Savepoint> ponto;
            try {
                // The savepoint sits in an optional because its creation can fail too; in that
                // case there is none to roll back, and the worker is still logged and counted as
                // ignored.
                ponto.emplace(dm->zco);
                // The work is kept for a refused worker as well. Rolling back on a false result
                // would delete the log lines that explain the refusal.
                const bool calculado = calcularofuncionario();
                // The next worker's savepoint releases this one: a statement less per worker.
                ponto->keep();
                if (calculado)
                    ++r_.calculados;
                else
                    ++r_.ignorados;
            } catch (const std::exception& e) {
                // The worker's own statements are gone; the workers before him stay in the run.
                if (ponto) ponto->rollback();
                // Numbers of the lines just undone are used again, so the sequence has no gaps and
                // still equals the number of stored lines: two lines undone after number 7 make
                // the next one 8.
                sequencia_ = antes;
                ++r_.ignorados;
                const auto* erro = dynamic_cast<const DatabaseError*>(&e);
                const QString texto = erro ? erro->message() : QString::fromUtf8(e.what());
                // Logged after the rollback on purpose: written before it, the line would
                // disappear together with the worker's statements.
                log("Erro no Cálculo das Férias: " + texto);
            }
        }
    }
    // An exception outside the handling of a single worker, for example from the log line above,
    // leaves the function before this commit.
    t.commit();
    r_.linhas = sequencia_;
    // Comes after the signal blocker has ended, so the move to the first worker is announced and
    // the form can read his data again.
    if (f.recordCount() > 0) f.first();
    return r_;
}

// Checks and calculates the worker on the current row. A refusal logs its reason and returns
// false; database failures are thrown to processar, which undoes this worker alone. The order of
// the steps matters, as later ones use the enjoyment number, the month's data and the day counts
// fixed earlier.
bool Coletiva::calcularofuncionario() {
    const Dataset& f = dm2->funcionarios;
    const QDate competencia = atual().competenciaatual;
    const int empresa = int(f.field("funemp").asInteger());
    const int cod = int(f.field("funcod").asInteger());
    const Chave chave(empresa, cod);
    const Linha c = leituras_.periodo(chave);
    const Linha l = leituras_.leitura(chave);
    const QDate ipa = f.field("feripa").asDate(), fpa = f.field("ferfpa").asDate();
    const QDate s1 = c.field("ferig1").asDate();
    const QDate funmac = f.field("funmac").asDate();

    // 1. The enjoyment period of the run.
    int periodo = 1;
    // Decides between first and second enjoyment. In the competence 01/06/2024 with a first one
    // from 10/06 to 19/06, a start on 05/06 is refused, 15/06 calculates the first again, and
    // 25/06 becomes the second if ferdgo is at most 29.
    if (temdata(s1) && s1 >= competencia) {
        if (o_.inicio < s1) {
            log("Detectado Cálculo Com Data Posterior. Para Novo Cálculo, Descalcule o Cálculo Efetuado "
                "Anteriormente");
            return false;
        }
        const QDate fg1 = c.field("ferfg1").asDate();
        if (o_.inicio > s1 && fg1.isValid() && o_.inicio > fg1) {
            if (c.field("ferdgo").asMoney() > Money::fromInt(29)) {
                log("Para Cálculo em Novo Período Descalcular o Cálculo Anteriormente Efetuado");
                return false;
            }
            periodo = 2;
        }
    } else if (temdata(s1)) {
        // A first enjoyment that began before the competence is left alone, and the run goes to
        // the second. Without any first enjoyment the number stays 1.
        periodo = 2;
    }
    // 2.
    if (c.field("fersta").asInteger() == 9) {
        log("Férias Perdida - Não é Possível Efetuar o Cálculo da Mesma");
        return false;
    }
    // 3. A collective vacation before the first year of service.
    const QDate admissao = f.field("funadm").asDate();
    // This flag changes several later results: the count of months, the split into vacation and
    // paid leave, the licencaremunerada input, and the value stored with the enjoyment.
    const bool coletivo = admissao.isValid() && o_.inicio < fimdoprazo(admissao, 12);
    // 4. A start in the next month brings the competence's monthly data first when it has none.
    if (o_.inicio > ultimodiadomes(competencia)) {
        // A start in the next month is accepted just for a worker whose registry stands in the
        // competence itself; for the others the start has to lie within it.
        if (funmac != competencia) {
            log("Cálculo Permitido Somente Para Inicio No Mês Atual no Módulo de Ficha Financeira");
            return false;
        }
        // Has to come before the monthly data are read in step 6, which refuses the worker when it
        // finds none.
        if (l.field("temdados").asInteger() == 0) carregardadosmensais(empresa, cod, competencia);
    }
    // 5.
    if (l.field("afastado").asInteger() != 0) {
        log("Localizado Afastamento do Funcionário Dentro do Periodo Inicial e Final de Cálculo. Cálculo de "
            "Férias Não Efetuado");
        return false;
    }
    // 6. The month's data of the enjoyment start, brought up to date from the registry when the worker is
    // in the competence; else the competence's as they stand.
    const QDate mes = primeirodiadomes(o_.inicio);
    const bool atualizar = funmac == competencia;
    consulta(
        dados_, sqlcoletivas::dadosdasferias(),
        {{"emp", empresa}, {"cod", cod}, {"mac", atualizar ? mes : competencia}, {"atu", atualizar ? 1 : 0}});
    if (dados_.isEmpty()) {
        log("Dados Mensais da Competência Não Localizados. Cálculo de Férias Não Efetuado");
        return false;
    }
    // Copied out of the dataset because entradas takes them from d_ after the remaining checks.
    d_.dmemed = int(dados_.field("dmemed").asInteger());
    d_.dmemme = int(dados_.field("dmemme").asInteger());
    d_.dmeudi = dados_.field("dmeudi").asMoney();
    d_.dmesph = dados_.field("dmesph").asMoney();
    d_.dmespm = dados_.field("dmespm").asMoney();
    d_.dmespd = dados_.field("dmespd").asMoney();
    // 7.
    {
        const Dataset& q = leituras_.outros;
        // A worker without other periods gets the pair 0 and 0, so the loop below does not run.
        const auto [primeira, quantas] = leituras_.outrosperiodos(chave);
        bool dentro = false;
        for (int r = primeira; r < primeira + quantas; ++r) {
            const Linha o(q, r);
            // The period being calculated is skipped, since recalculating it must not clash with
            // its own dates, and so are periods without a first enjoyment.
            if (o.field("feripa").asDate() == ipa || !temdata(o.field("ferig1").asDate())) continue;
            const QDate fg1 = o.field("ferfg1").asDate(), fg2 = o.field("ferfg2").asDate();
            if (fg1.isValid() && o_.inicio <= fg1 && fg1 <= o_.fim) {
                log("Localizado o Período de Férias Informado Dentro de Outro Período de Férias Já "
                    "Cálculado");
                // The loop goes on after a clash so that each one found gets its own log line; the
                // refusal follows once all periods have been seen.
                dentro = true;
            }
            if (fg2.isValid() && o_.inicio <= fg2 && fg2 <= o_.fim) {
                log("Localizado Período de Férias Informado Dentro de Outro Período de Férias Já Cálculado");
                dentro = true;
            }
        }
        if (dentro) return false;
    }
    // 8.
    const Money abono = Money::fromInt(o_.abono);
    // Both end days count: 01/07 to 20/07 gives 20 days of enjoyment, and with 10 sold both
    // pedidos and g2_ start at 30.
    g_ = Money::fromInt(o_.inicio.daysTo(o_.fim) + 1);
    Money pedidos = g_ + abono;
    g2_ = o_.abono > 0 ? g_ + abono : g_;
    if (periodo == 2) {
        const QDate ig1 = c.field("ferig1").asDate(), fg1 = c.field("ferfg1").asDate();
        // For a second enjoyment the request is measured against the whole period, so the days
        // enjoyed and sold the first time are added. A first of 10 days with none sold and a
        // second of 20 make 30. g_ and g2_ keep this enjoyment's days alone.
        if (temdata(ig1) && fg1.isValid()) pedidos += Money::fromInt(ig1.daysTo(fg1) + 1);
        pedidos += c.field("ferab1").asMoney();
    }
    // 9.
    int meses = mesesdeservico(ipa, fpa, mes, coletivo, o_.inicio);
    // 10.
    a_ = l.field("faltas").asMoney();
    // 11. The entitlement, as the individual calculation counts it, without questions.
    const int regime = int(f.field("funrfe").asInteger());
    // This is a notice and not a refusal: it records that the days asked for exceed the
    // entitlement, and the calculation goes on with the options given.
    auto linhadodireito = [&](Money direito) {
        log("Funcionário Com Direito a " + QString("%1").arg(direito.format(",0.00"), 6) +
            " Dias No Período. O Período Gozado+Gozo Informado Tem " +
            QString("%1").arg(pedidos.format(",0.00"), 6) +
            " Dias. Cálculo Efetuado Com os Dados Informados");
    };
    Money direito;
    if (regime == 0) {
        const int semdireito = int(l.field("mesessemdireito").asInteger());
        if (semdireito > 0) {
            mensagem("Cálculo de Férias", "PARA CONHECIMENTO\r\r" + f.field("funnom").asString().trimmed() +
                                              "\rColaborador Com " + QString::number(semdireito) +
                                              " Mêses de Férias Descontadas Por Afastamento");
            // Months lost by leaves reduce the months counted but never below zero: 12 less 3
            // leaves 9, while 2 less 5 leaves 0.
            meses = std::max(0, meses - semdireito);
        }
        direito = direitonormal(meses, a_);
    } else {
        Money horasdoano;
        // Just regime 1 needs the hours worked in the window read from calc_leiturasdacoletiva;
        // any other non-zero regime passes zero hours to direitoparcial.
        if (regime == 1) {
            Dataset q(dm->zco);
            consulta(q, sqlcalculoferias::horasdoano(),
                     {{"emp", empresa},
                      {"cod", cod},
                      {"ini", l.field("janelaini").asDate()},
                      {"fin", l.field("janelafin").asDate()},
                      {"esp", 1}});
            horasdoano = q.field("horas").asMoney();
        }
        bool excedente = false;
        direito = direitoparcial(regime, horasdoano, a_, excedente);
        if (excedente) {
            // When direitoparcial reports an excess, its result is replaced by zero. Any sold days
            // are then refused below, because a third of nothing is 0.
            direito = Money();
            linhadodireito(direito);
        }
    }
    // Days sold: at most a third of the entitlement (CLT art. 143).
    const int tercododireito = int(direito.units() / Money::kUnit / 3);
    if (o_.abono > tercododireito) {
        log("Quantidade de Dias de Abono Incorreta (1/3 do Direito = " + QString::number(tercododireito) +
            "). Cálculo de Férias Não Efetuado");
        return false;
    }
    // 12.
    if (pedidos > direito) linhadodireito(direito);
    // 13. A worker short of a year enjoys his entitlement as vacation and the rest of the collective days
    // as paid leave (CLT art. 140); sold days are no vacation days and take none of them.
    x_ = coletivo && g_ > direito ? g_ - direito : Money();
    // 14.
    int adiantamento = o_.adiantamento;
    // An instalment already calculated in the year switches the advance off for this worker alone.
    // The change is made on a local copy, so the next worker starts again from the option chosen.
    if (adiantamento == 1 && l.field("primeiraparcela").asInteger() != 0) {
        adiantamento = 0;
        log("Adiantamento 13Sal Desconsiderado. Localizado Cálculo 13Sal Anterior");
    }
    // 15.
    const EntradasDasFerias e = entradas(adiantamento, periodo, coletivo, mes);
    // A routine given by the caller takes the place of the normal one; an empty std::function
    // means mediasdeferias. Either gets the finished inputs, after every check that can refuse the
    // worker.
    if (rotina_)
        rotina_(e);
    else
        mediasdeferias(e);
    // 16. The selected row keeps what the run applied, and the options are kept for the worker.
    executar(gravacao_, sqlcoletivas::gravarcoletiva(),
             {{"emp", empresa},
              {"cod", cod},
              {"usu", atual().usuarioatual},
              {"mac", competencia},
              {"ipa", data(c.field("feripa").asDate())},
              {"fpa", data(c.field("ferfpa").asDate())},
              {"col", coletivo ? 1 : 0},
              {"igo", o_.inicio},
              {"fgo", o_.fim},
              {"fgi", data(o_.fimretorno)},
              {"abo", o_.abono},
              {"pag", o_.pagamento},
              {"dte", o_.adiantamento},
              {"fdo", o_.dobro},
              {"iam", o_.imprimirmedias},
              {"ida", o_.imprimirdata},
              {"cnp", o_.novoperiodo},
              {"mfe", dinheiro(o_.mediaferias)},
              {"mde", dinheiro(o_.mediadecimo)},
              {"per", periodo},
              {"dec", adiantamento == 1 ? "SIM" : "NÃO"}});
    return true;
}

// Gathers the inputs from the current row, the options and the members set by the steps before,
// and writes nothing. It has to be called after the day counts and the leave days are known, or it
// would pass on the previous worker's.
EntradasDasFerias Coletiva::entradas(int adiantamento, int periodo, bool coletivo, const QDate& mes) const {
    const Dataset& f = dm2->funcionarios;
    auto inteiro = [](const Dataset& ds, const char* c) { return int(ds.field(c).asInteger()); };
    EntradasDasFerias e;
    e.empresa = atual().empresaatual;
    e.funcionario = inteiro(f, "funcod");
    e.adiantamentodecimo = adiantamento;
    e.periodo = periodo;
    e.dmemed = d_.dmemed;
    e.dmemme = d_.dmemme;
    e.funftr = inteiro(f, "funftr");
    e.diasdeabono = Money::fromInt(o_.abono);
    // The selected row's own values.
    e.funpcc = inteiro(f, "funpcc");
    e.funcon = inteiro(f, "funcon");
    e.funtfu = inteiro(f, "funtfu");
    e.tomtip = inteiro(f, "tomtip");
    e.funpag = inteiro(f, "funpag");
    e.funsin = inteiro(f, "funsin");
    e.funrfe = inteiro(f, "funrfe");
    e.functa = f.field("functa").asString();
    e.centro = f.field("centro").asString();
    e.pagamentoemdobro = o_.dobro;
    e.dmeudi = d_.dmeudi;
    e.licencaremunerada = coletivo ? 1 : 0;
    e.mes = mes;
    e.inicioaquisitivo = f.field("feripa").asDate();
    e.fimaquisitivo = f.field("ferfpa").asDate();
    e.admissao = f.field("funadm").asDate();
    e.iniciogozo = o_.inicio;
    e.fimgozo = o_.fim;
    e.pagamento = o_.pagamento;
    // Without a separate return date, the end of the enjoyment itself is used.
    e.fimgozoferiados = temdata(o_.fimretorno) ? o_.fimretorno : o_.fim;
    e.funmac = f.field("funmac").asDate();
    e.mediaferiasinformada = o_.mediaferias;
    e.mediadecimoinformada = o_.mediadecimo;
    e.dmesph = d_.dmesph;
    e.dmespm = d_.dmespm;
    e.dmespd = d_.dmespd;
    // With 20 collective days and an entitlement of 7.5, diaslicenca receives 12.5 and diasgozo
    // still the full 20. For a worker beyond his first year the leave is zero.
    e.diaslicenca = x_;
    e.diasgozo = g_;
    e.diasfaltas = a_;
    e.diastotais = g2_;
    e.pisocategoria = f.field("sinsmc").asMoney();
    return e;
}
} // namespace

ResultadoDaColetiva calcularcoletivas(const OpcoesDaColetiva& opcoes,
                                      const std::function<void(const EntradasDasFerias&)>& rotina) {
    // The object lives for this one call, which also covers the reference it keeps to the options.
    // dm2->funcionarios must already be open on the selection and dm->empresas on the
    // establishment.
    return Coletiva(opcoes, rotina).processar();
}

// ---- Un-calculation ----

std::optional<bool> descalculohabilitado(int funsfe, const QDate& funmac, int periodo, const QDate& mac1,
                                         const QDate& mac2, const QDate& competencia) {
    // A non-zero funsfe gets a yes or no just when it is 1 and the registry stands in the
    // competence; then either enjoyment month at or after the competence is enough. Otherwise the
    // result is empty, which callers must keep apart from false.
    if (funsfe != 0) {
        if (funsfe == 1 && funmac == competencia)
            return (mac1.isValid() && mac1 >= competencia) || (mac2.isValid() && mac2 >= competencia);
        return std::nullopt;
    }
    // In the competence 01/06/2024, a first enjoyment of 01/07 can be undone if the registry
    // stands in 01/06. One of 01/06 can be undone if it stands in another month.
    if (periodo == 1 && mac1.isValid()) return funmac != competencia ? mac1 == competencia : mac1 > competencia;
    if (periodo == 2 && mac2.isValid()) return mac2 > competencia;
    return std::nullopt;
}

// Undoes the enjoyment of the worker on the current rows of dm2->funcionarios and dm2->cferias. It
// returns false, before changing anything, when neither enjoyment month reaches the competence.
// All deletions form one write, so a failure leaves the calculation whole.
bool descalcularcoletiva() {
    const Dataset& f = dm2->funcionarios;
    const Dataset& c = dm2->cferias;
    const QDate competencia = atual().competenciaatual;
    const QDate mac1 = c.field("cfrmac1").asDate(), mac2 = c.field("cfrmac2").asDate();
    const bool depois1 = mac1.isValid() && mac1 >= competencia;
    const bool depois2 = mac2.isValid() && mac2 >= competencia;
    if (!depois1 && !depois2) return false;
    // The second enjoyment's month is preferred when both reach the competence. The month comes
    // from the period and the enjoyment number from the selected row, and the deletion of items
    // below needs both to fit the same enjoyment.
    const QDate mes = primeirodiadomes(depois2 ? mac2 : mac1);
    const int periodo = int(f.field("periodof").asInteger());
    const int empresa = atual().empresaatual;
    const int cod = int(f.field("funcod").asInteger());
    const QDate ipa = c.field("feripa").asDate();
    runWrite(dm->zco, [&] {
        executar("delete from fergozo where feremp=:emp and fercod=:cod and feripa=:ipa and ferper=:per ",
                 {{"emp", empresa}, {"cod", cod}, {"ipa", ipa}, {"per", periodo}});
        // The statement names the acquisition period but no enjoyment, so it removes the averages
        // of the whole period. It is run at once for a first enjoyment, and again below when a
        // 13th amount is found.
        const QString medias = "delete from med where funemp=:emp and funcod=:cod and iniper=:ipa ";
        if (periodo == 1) executar(medias, {{"emp", empresa}, {"cod", cod}, {"ipa", ipa}});
        Money decimo;
        // The total is placed in `decimo` and is taken before the month's items are deleted
        // further down.
        totalnoperiodo(3, 20, decimo, mes, mes);
        if (decimo > Money()) {
            Dataset q(dm->zco);
            consulta(q, "select dteemp from dte where dteemp=:emp and dtecod=:cod and dteano=:ano",
                     {{"emp", empresa}, {"cod", cod}, {"ano", mes.year()}});
            // The year's row in dte is kept and just its month and value are cleared; the month is
            // bound as NULL through data().
            if (!q.isEmpty())
                executar("update dte set dteman=:man, dtevan=:van where dteemp=:emp and dtecod=:cod and "
                         "dteano=:ano",
                         {{"man", data(QDate())}, {"van", 0}, {"emp", empresa}, {"cod", cod}, {"ano", mes.year()}});
            executar(medias, {{"emp", empresa}, {"cod", cod}, {"ipa", ipa}});
        }
        // Limited to this enjoyment and acquisition period, so vacation items of another period in
        // the same month are not touched by this statement.
        executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp and "
                 "ferper=:per and feripa=:ipa ",
                 {{"emp", empresa}, {"cod", cod}, {"mac", mes}, {"esp", 3}, {"per", periodo}, {"ipa", ipa}});
        // For an enjoyment in the competence itself the clearing goes further: items of calesp 1
        // and 3 of that month go as well, whatever their period. An enjoyment in a later month
        // leaves these and the worker's status alone.
        if (mes == competencia) {
            executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or "
                     "calesp=3) ",
                     {{"emp", empresa}, {"cod", cod}, {"mac", mes}});
            // The registry is reset just when it stands in the month being undone; the monthly row
            // in dme is reset in either case.
            if (f.field("funmac").asDate() == mes)
                executar("update FUN set funtat=2, funsit=0, funsfe=0 where funemp=:emp and funcod=:cod ",
                         {{"emp", empresa}, {"cod", cod}});
            executar("update dme set funsfe=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
                     {{"emp", empresa}, {"cod", cod}, {"mac", mes}});
        }
    });
    return true;
}
