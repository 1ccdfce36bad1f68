/*
 * Calculates a worker's termination, records or simulates it, and undoes it, by SQL on the payroll
 * tables. The central path is executarrescisao: in one transaction it clears earlier results,
 * brings entries over, calls the stored procedure that calculates the items as kind 4 (calesp=4)
 * and, in an official run, has gravaroficial carry the outcome to the worker's row, to dfr and to
 * the monthly kind 1. A simulation commits too, so encerrarsimulacao has to follow it with the
 * month and entries the run returned. The remaining functions put a worker on notice, undo a
 * termination, or save values corrected on the printed statement.
 */
#include "calc/termination/termination_run.h"

#include "calc/engine/monthly_data.h"
#include "calc/termination/termination_statement.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QMap>

namespace {

// Months are handled as their first day, so that == and > between two dates compare months: 17
// March 2024 becomes 1 March 2024. An invalid date stays invalid. The competencia given to the
// functions below has to be a first day as well, or the comparisons with it fail.
QDate primeirodia(const QDate& d) {
    return QDate(d.year(), d.month(), 1);
}

// The termination's informed values kept in the worker's row: the columns both the notice and the run set.
const char* const colunasinformadas =
    "resmcr=:mcr, resafa=:afa, resavp=:avp, resapt=:apt, resapi=:api, rescau=:cau, "
    "ressfg=:sfg, respag=:pag, res009=:v009, res479=:v479, resant=:ant, fundem=:dem, "
    "resfma=:fma, resdsr=:dsr, resbcr=:bcr, reschi=:chi, resfpa=:fpa, funtct=:tct, "
    "resspa=:spa, resobs=:resobs, resdes=:resdes, resnco=:resnco, resnpt=:resnpt, proccs=:proccs, "
    "restav=:restav, indcumprparc=:indcumprparc, multafgts=:multafgts, dtfimquar=:dtfimquar ";

// The eSocial fields of the termination, kept in the worker's row and in its dfr record alike.
Comando& dadosdodesligamento(Comando& c, const RescisaoInformada& r) {
    // These names have to match the placeholders of colunasinformadas and of the dfr insert in
    // gravaroficial. A new field therefore needs its column in both statements and its value here;
    // adding it in one place leaves a placeholder without a value or a value without a
    // placeholder.
    return c.p("resobs", r.observacoes)
        .p("resdes", r.motivo)
        .p("resnco", r.certidao)
        .p("resnpt", r.processo)
        .p("proccs", r.processocs)
        .p("restav", r.tipoaviso)
        .p("indcumprparc", r.cumprimento)
        .p("multafgts", r.multafgts)
        .p("dtfimquar", r.fimquarentena);
}

// Fills the placeholders of colunasinformadas and hands the same command back, so that the caller
// can go on with the ones it appended itself (:emp, :cod, :thq and so on) before exec. mcr becomes
// the month of calculation in the row, and anterior the condition that excluirocalculodarescisao
// later puts back.
Comando& dadosinformados(Comando& c, const RescisaoInformada& r, const QDate& mcr, int anterior) {
    // fundem is the last day plus the days in trabalhados: 10 March with 30 days gives 9 April,
    // and with 0 days it is the last day itself.
    c.p("mcr", mcr)
        .p("afa", r.ultimodia)
        .p("avp", r.aviso)
        .p("apt", r.trabalhados)
        .p("api", r.indenizados)
        .p("cau", r.causa)
        .p("sfg", r.saldofgts)
        .p("pag", r.pagamento)
        .p("v009", r.artigo9)
        .p("v479", r.artigo479)
        .p("ant", anterior)
        .p("dem", r.ultimodia.addDays(r.trabalhados))
        .p("fma", r.fgtsmesanterior)
        .p("dsr", r.dsr)
        .p("bcr", r.basecalculo)
        .p("chi", r.chave)
        .p("fpa", r.pensao28)
        .p("tct", r.tipocontrato)
        .p("spa", r.pensao29);
    return dadosdodesligamento(c, r);
}

// Money read from a one-row query: zero for no row or null.
Money valor(Dataset& q, const char* coluna) {
    return q.isEmpty() ? Money() : q.field(coluna).asMoney();
}

// The monthly payroll's sums of the months before the termination, by month, in one pass over the items:
// its earnings (9003) and its absences and late arrivals (5012, 5038, 5051), which make a month's
// remuneration, and the fixed pay items of a month's salary for the unemployment insurance.
const char* const sqlmesesanteriores =
    "select calmac, "
    "       coalesce (sum (iif (calpro=9003, calval, 0)), 0) as proventos, "
    "       coalesce (sum (iif (calpro=5012 or calpro=5038 or calpro=5051, calval, 0)), 0) as faltas, "
    "       coalesce (sum (iif (calpro<5000 and calpro<>1 and calpro<>2 and calpro<>3 "
    "                           and calpro<>6 and calpro<>9 and calpro<>37 and calpro<>25 "
    "                           and calpro<>4002 and calpro<>13 and calpro<>38 and calpro<>40 "
    "                           and calpro<>21 and calpro<>23 and calpro<>24 and calpro<>33 "
    "                           and calpro<>34 and calpro<>35 and calpro<>36 "
    "                           and calpro<>75 and calpro<>76 and calpro<>77 and calpro<>78 "
    "                           and calpro<>89 and calpro<>90 and calpro<>91 and calpro<>92 "
    "                           and calsal=0 and calfgt=1, calval, 0)), 0) as salario "
    "from cal "
    "where calemp=:emp and calcod=:cod and calmac>=:ini and calmac<=:fim and calesp=1 "
    "group by calmac ";

// What the termination's record keeps of the months before it: the remuneration of the previous month
// (earnings less absences and late arrivals), the salaries of the last three months for the unemployment
// insurance (each month's fixed pay items and its monthly pay) and the weekly hours of the month.
struct MesesAnteriores {
    // Both maps are keyed by the month as stored in calmac and dmemac. Reading them with value()
    // gives zero for a month that had no rows, without adding a key.
    QMap<QDate, Money> remuneracao;
    QMap<QDate, Money> salario;
    // Stays at 44 when dme has no row for the termination month.
    int horassemanais = 44;
};

// Reads four months, from three before mes up to mes itself, because the three salaries end either
// in the month before the termination or in its own month, depending on the last day (see
// gravaroficial). For a termination in May the range is February to May. The items come from cal
// and the monthly pay from dme, so a month's salary is put together in two passes.
MesesAnteriores lermesesanteriores(int emp, int cod, const QDate& mes) {
    MesesAnteriores m;
    const QDate ini = mes.addMonths(-3);
    // abrir returns a reference, so the command is kept in a named variable for as long as its
    // rows are being read.
    Comando itens(sqlmesesanteriores);
    Dataset& c = itens.p("emp", emp).p("cod", cod).p("ini", ini).p("fim", mes).abrir();
    for (c.first(); !c.eof(); c.next()) {
        const QDate mac = c.field("calmac").asDate();
        m.remuneracao[mac] = c.field("proventos").asMoney() - c.field("faltas").asMoney();
        m.salario[mac] = c.field("salario").asMoney();
    }
    Comando dados("select dmemac, dmespm, vkt_rounddec (dmehpd*30, 2) as mensal from dme "
                  "where dmeemp=:emp and dmecod=:cod and dmemac>=:ini and dmemac<=:fim ");
    Dataset& d = dados.p("emp", emp).p("cod", cod).p("ini", ini).p("fim", mes).abrir();
    for (d.first(); !d.eof(); d.next()) {
        const QDate mac = d.field("dmemac").asDate();
        // value() gives zero when the month had no items in cal, so a month with nothing but its
        // monthly pay still counts: items of 300.00 and pay of 2,500.00 give 2,800.00, and no
        // items give 2,500.00.
        m.salario[mac] = m.salario.value(mac) + d.field("dmespm").asMoney();
        // Weekly hours are the hours of 30 days divided by 5 and cut to a whole number: 6 hours a
        // day give 180.00 and then 36. The query rounds to two decimals before the cut, and that
        // order matters: 7.3333 hours give 219.999, which becomes 220.00 and then 44, whereas
        // cutting the unrounded figure would give 43.
        if (mac == mes)
            m.horassemanais =
                d.field("mensal").asMoney().div(Money::fromInt(5), Rounding::Truncate, 0).toString().toInt();
    }
    return m;
}

// What the run reads of the worker's row before the procedure: the condition and the child-support mark
// that the termination's items carry.
struct FuncionarioLido {
    int funcon = 0;
    int resfpd = 0;
};

// The month's data of the worker brought up to date from his record; the run reads nothing of it back.
void atualizardadosdomes(int emp, int cod, const QDate& mes) {
    Comando(sqlmensais::atualizardados()).p("emp", emp).p("cod", cod).p("mac", mes).exec();
}

// Steps before the run: the previous result of the competence removed.
void limparanterior(const TrabalhadorEmRescisao& t, const QDate& competencia, bool simulada) {
    const int emp = atual().empresaatual;
    // An official recalculation of the same competence clears both kinds of cal from that month
    // on. Starting at competencia rather than at the termination month matters when the last day
    // falls later: with competence March and a last day in April, March's rows go here, while the
    // delete in executarrescisao starts at April.
    if (t.mesdocalculo == competencia && !simulada) {
        Comando("delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and (calesp=1 or calesp=4) ")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", competencia)
            .exec();
        // No calesp condition here: the averages of the other kinds go too, unlike in the delete
        // at the end of this function.
        Comando("delete from med where funemp=:emp and funcod=:cod and funmac>=:mac")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", competencia)
            .exec();
        return;
    }
    // A simulation spares the monthly payroll: only the termination's items and averages go.
    if (simulada)
        Comando("delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=4 ")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", competencia)
            .exec();
    // Reached by a simulation and by an official run whose stored month of calculation is another
    // month or none. In the second case cal has not been touched yet: executarrescisao clears it
    // from the termination month on, so if that month comes after the competence, the competence's
    // payroll stays.
    Comando("delete from med where funemp=:emp and funcod=:cod and funmac>=:mac and calesp=:esp ")
        .p("emp", emp)
        .p("cod", t.funcionario)
        .p("mac", competencia)
        .p("esp", 4)
        .exec();
}

// Copies the month's typed entries from kind 1 to kind 4, where the run works, leaving out items
// that already have a kind 4 entry so that what was typed for the termination prevails. Returns
// the items copied, which encerrarsimulacao needs to take them out again.
QList<int> copiardigitacaomensal(int emp, int cod, const QDate& mes) {
    QList<int> itens;
    // The list has to be read before the insert: afterwards each copied item has its kind 4 row,
    // and the same "not exists" would no longer find it. An item entered in several rows is copied
    // row by row but listed once.
    Comando consultadados("select distinct digpro from dig d where digemp=:emp and digcod=:cod and digmac=:mac and "
                         "digesp=:esp "
                         "and (not exists (select digemp from dig r where r.digemp=d.digemp and "
                         "r.digcod=d.digcod and "
                         "r.digmac=d.digmac and r.digpro=d.digpro and r.digesp=4)) ");
    Dataset& d = consultadados
                     .p("emp", emp)
                     .p("cod", cod)
                     .p("mac", mes)
                     .p("esp", 1)
                     .abrir();
    for (d.first(); !d.eof(); d.next())
        itens << int(d.field("digpro").asInteger());
    // diginc is written as 1 instead of being copied, because the delete in encerrarsimulacao asks
    // for diginc=1. The "not exists" must stay the same as in the query above, or the returned
    // list and the rows written would differ.
    Comando("insert into dig (digemp, digcod, digmac, digpro, digesp, digpcc, dignom, digcta, "
            "dignpc, digref, diginc, dighrs, digqtd, digpct, digval, digsal) select "
            "digemp, digcod, digmac, digpro, 4, digpcc, dignom, digcta, dignpc, digref, 1, "
            "dighrs, digqtd, digpct, digval, digsal from dig d "
            "where d.digemp=:emp and d.digcod=:cod and d.digmac=:mac and d.digesp=:esp and "
            "(not exists (select digemp from dig r where r.digemp=d.digemp and r.digcod=d.digcod "
            "and r.digmac=d.digmac and r.digpro=d.digpro and r.digesp=4)) ")
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", mes)
        .p("esp", 1)
        .exec();
    return itens;
}

// The bank-of-hours balance of the competence (scpmaq of item 2) as an entry of the termination: the item
// written, or 0.
int lancarbancodehoras(const TrabalhadorEmRescisao& t, int emp, const QDate& competencia, const QDate& mes,
                       const Money& saldo) {
    if (saldo == Money())
        return 0;
    const bool credito = saldo > Money();
    const int item = credito ? 100 : 5041;
    // The sign is carried by the item, and the hours are written as a positive figure: a balance
    // of -3.50 becomes item 5041 with 3.50 hours, and 3.50 becomes item 100 with 3.50.
    const Money horas = credito ? saldo : Money() - saldo;
    Comando consultadados("select digemp from dig d where digemp=:emp and digcod=:cod and digmac=:mac and digpro=:pro "
                         "                               and digesp=:esp ");
    Dataset& d = consultadados
                     .p("emp", emp)
                     .p("cod", t.funcionario)
                     .p("mac", mes)
                     .p("pro", item)
                     .p("esp", 4)
                     .abrir();
    // An entry of this item that is already there is kept as it stands. Returning 0 keeps it out
    // of the run's list of entries, so the end of a simulation does not delete something the run
    // did not write.
    if (!d.isEmpty())
        return 0;
    Comando("update or insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, "
            "digcta, dignpc, digref, diginc, dighrs) "
            "values (:emp, :mac, :cod, :esp, :pro, :pcc, :nom, :cta, :npc, :ref, :inc, :hrs) "
            "matching (digemp, digcod, digmac, digesp, digpro) ")
        .p("emp", emp)
        .p("mac", competencia)
        .p("cod", t.funcionario)
        .p("esp", 4)
        .p("pro", item)
        .p("pcc", t.centro)
        .p("nom", QString(credito ? "CREDITO BANCO DE HORAS" : "DEBITO BANCO DE HORAS"))
        .p("cta", QString(""))
        .p("npc", t.nomecentro)
        .p("ref", QString(""))
        .p("inc", 1)
        .p("hrs", horas)
        .exec();
    return item;
}

// Hands the informed values to the stored procedure that does the calculation. Nothing comes back
// through the call: the results are rows of cal, which the caller then adjusts and copies.
// Official and simulated runs make the same call, with condition 83 and kind 4 fixed, so they
// differ just in what executarrescisao does before and after it.
void chamarprocedimento(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& mes,
                        const QDate& competencia, int tipodecalculo) {
    // Two months go in: meseano is the month of the last day and mesemcalculo the competence being
    // processed. With March in process and a last day of 5 April they are April and March, so they
    // must not be swapped.
    Comando("execute procedure calculodarescisao (:emprega, :emp_cod, :fun_cod, :meseano, :condicao, "
            ":mesemcalculo, :datadoaviso, :ultimodiatrabalhado, :causarescisao, :pagarartigonono, "
            ":pagarartigo479, :fgtsmesanterior, :recgrfcpedido, :aptrabalhado, :apindenizado, "
            ":saldofgts, :esp_cal, :gravarpara, :calculoselecionado, :finalexperiencia1, "
            ":finalexperiencia2, :finalexp01, :finalexp02, :multafgts, :basecalculorescisao) ")
        .p("emprega", atual().empregadoratual)
        .p("emp_cod", atual().empresaatual)
        .p("fun_cod", t.funcionario)
        .p("meseano", mes)
        .p("condicao", 83)
        .p("mesemcalculo", competencia)
        .p("datadoaviso", r.aviso)
        .p("ultimodiatrabalhado", r.ultimodia)
        .p("causarescisao", r.causa)
        .p("pagarartigonono", r.artigo9)
        .p("pagarartigo479", r.artigo479)
        .p("fgtsmesanterior", r.fgtsmesanterior)
        .p("recgrfcpedido", 0)
        .p("aptrabalhado", r.trabalhados)
        .p("apindenizado", r.indenizados)
        .p("saldofgts", r.saldofgts)
        .p("esp_cal", 4)
        .p("gravarpara", 4)
        .p("calculoselecionado", tipodecalculo)
        .p("finalexperiencia1", r.finalexperiencia1 ? 1 : 0)
        .p("finalexperiencia2", r.finalexperiencia2 ? 1 : 0)
        .p("finalexp01", r.fimexperiencia1)
        .p("finalexp02", r.fimexperiencia2)
        .p("multafgts", r.multafgts)
        .p("basecalculorescisao", r.basecalculo)
        .exec();
}

// The official part of the run: the worker's row, the bases, the report rows, dfr and the monthly copy.
void gravaroficial(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& mes,
                   const QDate& competencia, int usuario, const FuncionarioLido& lido, ResultadoDaRescisao& res) {
    const int emp = atual().empresaatual;
    const int cod = t.funcionario;
    const MesesAnteriores anteriores = lermesesanteriores(emp, cod, mes);
    res.horassemanais = anteriores.horassemanais;
    // For a termination in May this is April's figure, or zero if April has no rows in cal.
    res.remuneracaoanterior = anteriores.remuneracao.value(mes.addMonths(-1));
    res.antepenultimo = r.antepenultimo;
    res.penultimo = r.penultimo;
    res.ultimo = r.ultimo;
    // The informed salaries are taken as a set: the calculated ones come in when all three are
    // zero. If one was informed and the other two left at zero, the zeros are recorded.
    if (r.antepenultimo == Money() && r.penultimo == Money() && r.ultimo == Money()) {
        // A last day before the 15th leaves the termination month out of the three: 10 May gives
        // February, March and April, while 15 May or 20 May gives March, April and May. The
        // earliest possible month is the start of what lermesesanteriores reads, so the two have
        // to change together.
        const QDate primeiro = mes.addMonths(r.ultimodia.day() < 15 ? -3 : -2);
        res.antepenultimo = anteriores.salario.value(primeiro);
        res.penultimo = anteriores.salario.value(primeiro.addMonths(1));
        res.ultimo = anteriores.salario.value(primeiro.addMonths(2));
    }
    QString condicao;
    // funcon follows in memory what the update of fun leaves in the row, as the items get the same
    // value further down. It starts from the value read because, when neither branch below
    // applies, the condition is not part of the update.
    int funcon = lido.funcon;
    if (mes == competencia) {
        condicao = "funsit=1, funcon=83, ";
        funcon = 83;
    } else if (mes == competencia.addMonths(1)) {
        // A last day in the month after the competence: days in trabalhados put the worker at
        // condition 81, and without them situation and condition go to 0. For months further away,
        // or before the competence, condicao stays empty and the row keeps both values.
        condicao = r.trabalhados > 0 ? "funcon=81, " : "funsit=0, funcon=0, ";
        funcon = r.trabalhados > 0 ? 81 : 0;
    }
    // The earlier of the stored and the present month is kept: March stored and April calculated
    // leaves March, while April stored and March calculated gives March. Without a stored month it
    // is the present one.
    const QDate mcr = t.mesdocalculo.isValid() && t.mesdocalculo < mes ? t.mesdocalculo : mes;
    // A condition above 80 was set by a notice or a termination, so the one to go back to is the
    // one already saved in resant. A worker at condition 1 saves 1; recalculated at 83 with resant
    // 1, he again saves 1. Saving 83 would make the undo bring back 83.
    const int anterior = t.condicao > 80 ? t.condicaoanterior : t.condicao;
    // The text is joined from pieces, so the commas matter: condicao is empty or ends with one,
    // colunasinformadas ends without one, and the piece after it starts with one.
    Comando atualizar("update fun set funtat=0, " + condicao + QString(colunasinformadas) +
                      ", ressda=:sda, ressdp=:sdp, ressdu=:sdu, funsem=:hse, resthq=:thq, rescfr=:cfr, "
                      "resrma=:rma where funemp=:emp and funcod=:cod ");
    dadosinformados(atualizar, r, mcr, anterior)
        .p("sda", res.antepenultimo)
        .p("sdp", res.penultimo)
        .p("sdu", res.ultimo)
        .p("hse", res.horassemanais)
        .p("thq", r.termo)
        .p("cfr", r.codigofgts)
        .p("rma", res.remuneracaoanterior)
        .p("emp", emp)
        .p("cod", cod)
        .exec();
    // The termination's items carry the worker's condition and cause as the run leaves them, as the
    // summaries tell a termination's rows (and its FGTS guide) from the month's by them: the update above
    // sets both (the cause as informed), and the run changes nothing else of the row they come from. A
    // recalculation's items mostly carry them already and are not rewritten.
    Comando("update cal set funcon=:con, rescau=:cau, resfpd=:fpd "
            "where calemp=:emp and calcod=:cod and calmac=:mac and calesp=4 "
            "and (funcon is distinct from :con or rescau is distinct from :cau or resfpd is distinct from :fpd) ")
        .p("con", funcon)
        .p("cau", r.causa)
        .p("fpd", lido.resfpd)
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", mes)
        .exec();
    // The month's payroll of the termination month was removed before the procedure, and its copy below
    // comes with no bases: its bases go too. (The totals of the month's rows, which sp_gravarrelatorio
    // would take again, have no rows to take them from; in the complementary termination's condition it
    // takes them from rco and leaves the bases of other centres alone.)
    if (t.condicao == 95) {
        Comando("delete from basefgts "
                "where funemp=:funemp and funmac=:funmac and funcod=:funcod and funpcc=:funpcc and "
                "      funesp=:funesp")
            .p("funemp", emp)
            .p("funmac", mes)
            .p("funcod", cod)
            .p("funpcc", t.centro)
            .p("funesp", 1)
            .exec();
        Comando("execute procedure sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd) ")
            .p("emp", emp)
            .p("mac", mes)
            .p("cod", cod)
            .p("esp", 1)
            .p("cnd", t.condicao)
            .exec();
    } else {
        // Here the bases go for the worker's month in whatever centre they are, while the branch
        // above keeps to t.centro.
        Comando("delete from basefgts where funemp=:emp and funmac=:mac and funcod=:cod and funesp=1 ")
            .p("emp", emp)
            .p("mac", mes)
            .p("cod", cod)
            .exec();
    }
    // There is one dfr record per company and worker: the matching clause makes a recalculation
    // overwrite it. dfrseq takes a new number from the generator at each write, and Firebird does
    // not give numbers back on a rollback, so gaps in the sequence are normal.
    Comando dfr("update or insert into dfr (dfremp, dfrusu, dfrmac, dfrseq, dfrcod, "
            "resavp, resapt, resapi, resafa, rescau, respag, res009, res479, resdsr, ressfg, "
            "resbcr, resfma, restco, resp28, resp29, restqh, resasa, respsa, resusa, resqme, "
            "reshse, resrma, reschv, rescaf, resobs, resdes, resnco, "
            "resnpt, proccs, restav, indcumprparc, multafgts, dtfimquar) "
            "values (:emp, :usu, :mac, gen_id (GEN_DFRSEQ_ID, 1), :cod, "
            ":avp, :apt, :api, :afa, :cau, :pag, :v009, :v479, :dsr, :sfg, :bcr, "
            ":fma, :tco, :p28, :p29, :tqh, :asa, :psa, :usa, :qme, :hse, "
            ":rma, :chv, :caf, :resobs, :resdes, :resnco, "
            ":resnpt, :proccs, :restav, :indcumprparc, :multafgts, :dtfimquar) "
            "matching (dfremp, dfrcod) ");
    // dfrmac holds the competence, not the month of the last day. The salaries, hours and
    // remuneration come from res, so the record matches what the update of fun has just written.
    dfr.p("emp", emp)
        .p("usu", usuario)
        .p("mac", competencia)
        .p("cod", cod)
        .p("avp", r.aviso)
        .p("apt", r.trabalhados)
        .p("api", r.indenizados)
        .p("afa", r.ultimodia)
        .p("cau", r.causa)
        .p("pag", r.pagamento)
        .p("v009", r.artigo9)
        .p("v479", r.artigo479)
        .p("dsr", r.dsr)
        .p("sfg", r.saldofgts)
        .p("bcr", r.basecalculo)
        .p("fma", r.fgtsmesanterior)
        .p("tco", r.tipocontrato)
        .p("p28", r.pensao28)
        .p("p29", r.pensao29)
        .p("tqh", r.termo)
        .p("asa", res.antepenultimo)
        .p("psa", res.penultimo)
        .p("usa", res.ultimo)
        .p("qme", r.meses)
        .p("hse", res.horassemanais)
        .p("rma", res.remuneracaoanterior)
        .p("chv", r.chave)
        .p("caf", r.codigofgts);
    // Fills the remaining placeholders of the insert and then runs it, so it has to be the last
    // step on dfr.
    dadosdodesligamento(dfr, r).exec();
    // Has to follow the update of fun, since the month's data are taken from the worker's record,
    // which has just changed.
    atualizardadosdomes(emp, cod, mes);
    // The termination's items are repeated as the month's payroll, kind 1. This needs two earlier
    // steps: executarrescisao has removed the month's kind 1 rows, or they would be doubled, and
    // the update of cal above has set funcon, rescau and resfpd, which are copied as they stand.
    // Items with calpro of zero or less are left out, and caltrg is written as 0 instead of being
    // copied.
    Comando("insert into cal (empreg, calemp, calcod, calmac, calpro, calpcc, calesp, calnom, calccc, calncc, "
            "                 calref, calsre, calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, "
            "                 calexc, caltip, caliap, calfgt, emppcc, caltrg, proemp, calirf, calcat, calfat, "
            "                 funtfu, funvem, espclc, tomtip, funcon, rescau, resfpd, ferper, feripa, calcpf) "
            "select empreg, calemp, calcod, calmac, calpro, calpcc, 1, calnom, calccc, calncc, calref, calsre, "
            "       calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, calexc, caltip, caliap, "
            "       calfgt, emppcc, 0, proemp, calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, funcon, "
            "       rescau, resfpd, ferper, feripa, calcpf from cal "
            "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>0 and calesp=4 ")
        .p("emp", emp)
        .p("cod", cod)
        .p("mac", mes)
        .exec();
}

} // namespace

// Builds the worker from the current row of a list. Lists may lack some of the columns, so each is
// looked for first, and a missing one gives 0, an invalid date or an empty text instead of a
// failed read.
TrabalhadorEmRescisao trabalhadordalista(const Dataset& f) {
    TrabalhadorEmRescisao t;
    auto inteiro = [&f](const char* c) { return f.hasField(c) ? int(f.field(c).asInteger()) : 0; };
    auto data = [&f](const char* c) { return f.hasField(c) ? f.field(c).asDate() : QDate(); };
    t.empregador = inteiro("empreg");
    t.empresa = inteiro("funemp");
    t.funcionario = inteiro("funcod");
    t.condicao = inteiro("funcon");
    // A list that lacks resant leaves 0 here. For a worker whose condition is above 80, that 0 is
    // what gets saved as the previous condition and what the undo puts back, so such lists need
    // the column.
    t.condicaoanterior = inteiro("resant");
    t.tipo = inteiro("funtfu");
    t.centro = inteiro("funpcc");
    t.tomador = inteiro("tomtip");
    t.conta = f.hasField("functa") ? f.field("functa").asString() : QString();
    t.nomecentro = f.hasField("centro") ? f.field("centro").asString() : QString();
    t.admissao = data("funadm");
    t.mesdocalculo = data("resmcr");
    t.ultimodia = data("resafa");
    t.aviso = data("resavp");
    return t;
}

// Tells whether copiardigitacaomensal would have something to copy, which is what a caller needs
// to know before choosing transportardigitacao. Its conditions repeat that function's query and
// have to change with it.
bool existedigitacaomensal(int empresa, int funcionario, const QDate& mes) {
    return !Comando("select digemp from dig d where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp "
                    "and (not exists (select digemp from dig r where r.digemp=d.digemp and r.digcod=d.digcod and "
                    "r.digmac=d.digmac and r.digpro=d.digpro and r.digesp=4)) ")
                .p("emp", empresa)
                .p("cod", funcionario)
                .p("mac", mes)
                .p("esp", 1)
                .abrir()
                .isEmpty();
}

// The order is fixed: clear, read, bring in entries, calculate, adjust, record. The writes share
// one transaction, committed at the end, so the deletes and the new rows take effect together. The
// result carries the month and the entries the run added; the salaries, weekly hours and previous
// remuneration are filled in an official run, and after a simulation they keep their initial
// values.
ResultadoDaRescisao executarrescisao(const TrabalhadorEmRescisao& t, const RescisaoInformada& r,
                                     const QDate& competencia, bool simulada, bool transportardigitacao,
                                     int usuario, int tipodecalculo) {
    const int emp = atual().empresaatual;
    ResultadoDaRescisao res;
    // The month calculated is that of the last day, which may lie before or after the competence.
    res.mes = primeirodia(r.ultimodia);
    // Opened before the first delete, as the old result must not disappear without the new one.
    WriteTransaction escrita(dm->zco);
    limparanterior(t, competencia, simulada);
    // What the run reads before it writes, in one statement: whether the month has its data, the worker's
    // condition and child-support mark, the establishment's income-tax regime and the
    // competence's bank-of-hours balance.
    Comando consulta("select f.funcon, f.resfpd, e.emprir, "
                     "       (select count (*) from dme d where d.dmeemp=f.funemp and d.dmecod=f.funcod "
                     "                                     and d.dmemac=:mac) as dados, "
                     "       (select s.scpmaq from scp s where s.scpemp=f.funemp and s.scpcod=f.funcod "
                     "                                     and s.scpmac=:cmp and s.scppro=2) as saldo "
                     "from fun f join emp e on e.empcod=f.funemp where f.funemp=:emp and f.funcod=:cod ");
    // The join gives no row if the worker or his company is not found, and the values below then
    // become zero or false. The balance is a subselect used as a single value, so scp may hold at
    // most one row of item 2 for a worker and month; Firebird raises an error on a second one.
    Dataset& f = consulta.p("emp", emp).p("cod", t.funcionario).p("mac", res.mes).p("cmp", competencia).abrir();
    const bool achado = !f.isEmpty();
    const FuncionarioLido lido{achado ? int(f.field("funcon").asInteger()) : 0,
                               achado ? int(f.field("resfpd").asInteger()) : 0};
    const bool regimedecaixa = achado && f.field("emprir").asInteger() == 1;
    const bool temdados = achado && f.field("dados").asInteger() > 0;
    const Money saldodebancodehoras = valor(f, "saldo");
    // Makes sure the month has its data before the procedure runs. Data already there are left as
    // they are at this point, and an official run refreshes them after updating the worker's row.
    if (!temdados)
        atualizardadosdomes(emp, t.funcionario, res.mes);
    if (transportardigitacao)
        res.entradas << copiardigitacaomensal(emp, t.funcionario, res.mes);
    // Comes after the transport of the monthly entries: if one of them was item 100 or 5041, its
    // kind 4 copy is found and no second entry is made from the balance.
    if (const int banco = lancarbancodehoras(t, emp, competencia, res.mes, saldodebancodehoras))
        res.entradas << banco;
    // Starts at the termination month, where limparanterior starts at the competence, so it also
    // covers a last day in an earlier month. An official run must lose kind 1 here because
    // gravaroficial inserts the termination's items under that kind; a simulation keeps the
    // monthly payroll.
    Comando(simulada ? "delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=4 "
                     : "delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and (calesp=1 or "
                       "calesp=4) ")
        .p("emp", emp)
        .p("cod", t.funcionario)
        .p("mac", res.mes)
        .exec();
    // No totals or bases are written before the run: calculodarescisao replaces the kind's rows and bases
    // and writes them itself (resc_totais).
    // The income tax of the cash regime (calc_irf) decides by the payment date: the one informed for this
    // run, which it finds in the transaction's context before the worker's row (where a former run left
    // its own). The row is not written for it: the official run's one update of the wide row after the
    // procedure records the date with the rest, and a simulation leaves the row alone. An empty value
    // stands for a run with no payment date; the value ends with the run's transaction.
    if (regimedecaixa)
        Comando("select rdb$set_context ('USER_TRANSACTION', :nome, "
                "                        coalesce (cast (cast (:pag as date) as varchar (10)), '')) "
                "from rdb$database ")
            .p("nome", QString("PAGAMENTO_DA_RESCISAO_%1_%2").arg(emp).arg(t.funcionario))
            .p("pag", r.pagamento)
            .abrir();
    // Needs the entries in dig and the payment date in the transaction's context by now, since
    // neither is passed as a parameter.
    chamarprocedimento(t, r, res.mes, competencia, tipodecalculo);
    // Removes items above 9005 that came out negative. It has to run before gravaroficial, which
    // would otherwise copy them into the month's payroll.
    Comando("delete from cal "
            "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>9005 and calesp=:esp and calval<0")
        .p("emp", emp)
        .p("cod", t.funcionario)
        .p("mac", res.mes)
        .p("esp", 4)
        .exec();
    if (!simulada)
        gravaroficial(t, r, res.mes, competencia, usuario, lido, res);
    escrita.commit();
    return res;
}

// Records a notice without calculating anything: the informed values go to the worker's row and
// cal is cleared from the month of the last day on. Both writes are in one transaction, so a
// worker does not end up on notice with old items left behind.
void colocaremaviso(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& competencia) {
    const int emp = atual().empresaatual;
    const QDate mes = primeirodia(r.ultimodia);
    QString sql = "update fun set funtat=0, ";
    // A last day in a month after the competence gives 81, otherwise 82. With competence March, 10
    // April gives 81 and 28 March gives 82. The undo looks at 82 to decide whether the
    // competence's payroll goes too.
    sql += mes >= competencia.addMonths(1) ? "funcon=81, " : "funcon=82, ";
    // funsit is left alone when the last day is in another month and the notice itself starts
    // after the competence. With competence March, a notice of 2 April ending on 30 April leaves
    // it; a notice of 20 March ending in April sets it to 0.
    if (!(mes != competencia && primeirodia(r.aviso) > competencia))
        sql += "funsit=0, ";
    sql += QString(colunasinformadas) + "where funemp=:emp and funcod=:cod ";
    runWrite(dm->zco, [&] {
        Comando atualizar(sql);
        dadosinformados(atualizar, r, mes, t.condicao > 80 ? t.condicaoanterior : t.condicao)
            .p("emp", emp)
            .p("cod", t.funcionario)
            .exec();
        Comando("delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and (calesp=1 or calesp=4) ")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", mes)
            .exec();
    });
}

// Puts the informed values into the worker's row so that they can be read from there, leaving
// condition, situation and funtat as they are. It overwrites what the row held in these columns
// and opens no write transaction of its own, so how long the values last is up to the caller.
void mostrardadosdasimulacao(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& mes) {
    Comando atualizar("update fun set " + QString(colunasinformadas) +
                      ", resthq=:thq, rescfr=:cfr where funemp=:emp and funcod=:cod ");
    dadosinformados(atualizar, r, mes, t.condicao > 80 ? t.condicaoanterior : t.condicao)
        .p("thq", r.termo)
        .p("cfr", r.codigofgts)
        .p("emp", atual().empresaatual)
        .p("cod", t.funcionario)
        .exec();
}

// Clears what a simulation left. mes and entradas have to be the ones executarrescisao returned:
// with another month the deletes miss the simulation's rows, and with another list they leave
// copied entries behind or remove the wrong ones. Kind 1 is not touched.
void encerrarsimulacao(int empresa, int funcionario, const QDate& mes, const QList<int>& entradas) {
    runWrite(dm->zco, [&] {
        Comando("delete from cal where calemp=:emp and calcod=:cod and calmac>=:mac and calesp=4 ")
            .p("emp", empresa)
            .p("cod", funcionario)
            .p("mac", mes)
            .exec();
        Comando("delete from med where funemp=:emp and funcod=:cod and funmac=:mac and calesp=:esp ")
            .p("emp", empresa)
            .p("cod", funcionario)
            .p("mac", mes)
            .p("esp", 4)
            .exec();
        // Items typed directly as kind 4 are not in the list, because the copying skips them, and
        // diginc=1 narrows the delete further. An empty list deletes no entries.
        for (int item : entradas)
            Comando("delete from dig where digemp=:emp and digcod=:cod and digmac=:mac and digesp=4 and "
                    "digpro=:pro and diginc=1")
                .p("emp", empresa)
                .p("cod", funcionario)
                .p("mac", mes)
                .p("pro", item)
                .exec();
    });
}

// Takes the termination back: the worker's row returns to its neutral values and the previous
// condition, and the items, bases and dfr record go, in one transaction. t has to carry the values
// from before the undo, as its month, dates and conditions choose what is deleted. origem decides
// three things: whether the cancellation date and reason are kept, whether the employer is part of
// the key, and whether the unsent notice is dropped.
void excluirocalculodarescisao(OrigemDoDesfazer origem, const TrabalhadorEmRescisao& t, const QDate& competencia,
                               const QDate& cancelamento, int motivo) {
    const int emp = atual().empresaatual;
    const QDate mac = t.mesdocalculo;
    runWrite(dm->zco, [&] {
        QString sql = "update fun set funtat=0, funres=0, fundem=null, funcon=:cnd, resmcr=null, resfma=0, "
                      "               resfpd=0, resafa=null, resavp=null, respag=null, resc21=0, resdsr=0, "
                      "               resv21='', resbcr=0, resiba=1, reschi='', resthq=0, rescfr=0, "
                      "               resrma=0, resdca=:dca, resmca=:mca, resobs='', resdes='', resnco='', "
                      "               resnpt='', restav=0, resapt=0, resapi=0, rescau=1, ressfg=0, res009=0, "
                      "               res479=0, resant=0, ressda=0, ressdp=0, ressdu=0, resfpa=0, funtct=0, "
                      "               resspa=0, indcumprparc=0 ";
        // The counterpart of the rule in colocaremaviso: where the notice left funsit alone, the
        // undo leaves it alone too. A missing last day or notice date makes the condition false,
        // and funsit then goes to 0.
        const bool outromes = t.ultimodia.isValid() && primeirodia(t.ultimodia) != competencia;
        const bool avisoadiante = t.aviso.isValid() && primeirodia(t.aviso) > competencia;
        if (!(outromes && avisoadiante))
            sql += ", funsit=0 ";
        // :empreg exists in the text for bancada alone, so its value is set further down under the
        // same condition; the two tests have to stay equal.
        sql += origem == OrigemDoDesfazer::bancada ? "where empreg=:empreg and funemp=:emp and funcod=:cod "
                                                   : "where funemp=:emp and funcod=:cod ";
        Comando u(sql);
        u.p("cnd", t.condicaoanterior).p("emp", emp).p("cod", t.funcionario);
        // The cancellation keeps its date and reason for the eSocial event; the others clear them.
        if (origem == OrigemDoDesfazer::cancelamento)
            u.p("dca", cancelamento).p("mca", motivo);
        else
            u.p("dca", QDate()).p("mca", 0);
        if (origem == OrigemDoDesfazer::bancada)
            u.p("empreg", atual().empregadoratual);
        u.exec();
        // A notice already sent (enviado=1) stays in avp. avisoenviado is how a caller can find
        // that out beforehand.
        if (origem == OrigemDoDesfazer::bancada)
            Comando("delete from avp "
                    "where empreg=:empreg and funemp=:funemp and funcod=:funcod and situacao=0 "
                    "      and ativo=1 and enviado=0 ")
                .p("empreg", atual().empregadoratual)
                .p("funemp", emp)
                .p("funcod", t.funcionario)
                .exec();
        // Kind 1 goes as well, being the copy of the termination's items. The monthly payroll that
        // the official run removed is not rebuilt here, so the month is left without one until it
        // is calculated again.
        Comando("delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=4) ")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", mac)
            .exec();
        Comando("delete from basefgts where funemp=:emp and funcod=:cod and funmac=:mac and (funesp=1 or "
                "funesp=4) ")
            .p("emp", emp)
            .p("cod", t.funcionario)
            .p("mac", mac)
            .exec();
        // Condition 82 is a notice that ends by the competence, so the competence's own payroll
        // goes too. It makes a difference when the month of calculation is an earlier one;
        // otherwise the delete above has already taken those rows.
        if (t.condicao == 82)
            Comando("delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=1 ")
                .p("emp", emp)
                .p("cod", t.funcionario)
                .p("mac", competencia)
                .exec();
        Comando("delete from dfr where dfremp=:emp and dfrcod=:cod ").p("emp", emp).p("cod", t.funcionario).exec();
    });
}

bool avisoenviado(int empregador, int funcionario) {
    return !Comando("select funcod from avp "
                    "where empreg=:empreg and funcod=:funcod and situacao=0 and ativo=1 and enviado=1 ")
                .p("empreg", empregador)
                .p("funcod", funcionario)
                .abrir()
                .isEmpty();
}

// Saves the three salaries together as soon as one of them differs from what is stored, and
// returns whether it wrote. With no difference no transaction is opened and funtat is not changed.
bool salvarsalarios(int empresa, int funcionario, const ValoresDaReimpressao& impressos,
                    const ValoresDaReimpressao& gravados) {
    if (impressos.antepenultimo == gravados.antepenultimo && impressos.penultimo == gravados.penultimo &&
        impressos.ultimo == gravados.ultimo)
        return false;
    runWrite(dm->zco, [&] {
        Comando("update FUN set funtat=2, ressda=:sda, ressdp=:sdp, ressdu=:sdu "
                "where funemp=:emp and funcod=:cod ")
            .p("sda", impressos.antepenultimo)
            .p("sdp", impressos.penultimo)
            .p("sdu", impressos.ultimo)
            .p("emp", empresa)
            .p("cod", funcionario)
            .exec();
    });
    return true;
}

// Compares the printed statement with the stored values and saves just what differs, in one
// transaction. The returned columns tell the caller what was saved; the list is empty when nothing
// changed, and "ressda" stands for the three salaries as a group.
QStringList salvarreimpressao(int empresa, int funcionario, const ValoresDaReimpressao& impressos,
                              const ValoresDaReimpressao& gravados) {
    QStringList salvos;
    runWrite(dm->zco, [&] {
        // nome has to be the placeholder used in sql, and each statement also needs :emp and :cod,
        // which are filled here. The column is added to the list after exec, so a failed update is
        // not reported as saved.
        auto salvar = [&](const QString& coluna, const QString& sql, const QString& nome, const QVariant& v) {
            Comando c(sql);
            c.p(nome, v).p("emp", empresa).p("cod", funcionario).exec();
            salvos << coluna;
        };
        if (impressos.antepenultimo != gravados.antepenultimo || impressos.penultimo != gravados.penultimo ||
            impressos.ultimo != gravados.ultimo) {
            Comando("update FUN set funtat=2, ressda=:sda, ressdp=:sdp, ressdu=:sdu where funemp=:emp and "
                    "funcod=:cod ")
                .p("sda", impressos.antepenultimo)
                .p("sdp", impressos.penultimo)
                .p("sdu", impressos.ultimo)
                .p("emp", empresa)
                .p("cod", funcionario)
                .exec();
            salvos << "ressda";
        }
        // Money is not one of QVariant's built-in types, hence fromValue here, while the values
        // below are passed as they are.
        if (impressos.remuneracaoanterior != gravados.remuneracaoanterior)
            salvar("resrma", "update fun set funtat=2, resrma=:rma where funemp=:emp and funcod=:cod ", "rma",
                   QVariant::fromValue(impressos.remuneracaoanterior));
        if (impressos.chave != gravados.chave)
            salvar("reschi", "update fun set funtat=2, reschi=:chi where funemp=:emp and funcod=:cod ", "chi",
                   impressos.chave);
        if (impressos.termo != gravados.termo)
            salvar("resthq", "update fun set funtat=2, resthq=:thq where funemp=:emp and funcod=:cod ", "thq",
                   impressos.termo);
        if (impressos.codigofgts != gravados.codigofgts)
            salvar("rescfr", "update FUN set funtat=2, rescfr=:cfr where funemp=:emp and funcod=:cod ", "cfr",
                   impressos.codigofgts);
    });
    return salvos;
}

// Makes sure the monthly copy has an item 9005, which it may lack. Returns true if a row was
// added, and false both when one was already there and when the month has no 9003 row to build it
// from. A second call adds nothing.
bool garantirliquidodacopia(int empresa, int funcionario, const QDate& mes) {
    if (!Comando("select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calpro=9005 and "
                 "calesp=1")
             .p("emp", empresa)
             .p("cod", funcionario)
             .p("mac", mes)
             .abrir()
             .isEmpty())
        return false;
    return runWrite(dm->zco, [&] {
        // The new row repeats the 9003 row in the listed columns, with 9005 as its item and 0 as
        // its value. If 9003 is stored in several rows, each of them gives one.
        return Comando("insert into cal (calemp, calcod, calmac, calpro, calpcc, calesp, calnum, calnom, calccc, "
                       "calncc, proemp, calref, calsre, "
                       "calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, caliap, calfgt, calirf, "
                       "emppcc, calcat, calexc, calfat, caltrg, funtfu, funvem, espclc, tomtip, funcon, caltip, "
                       "resfpd, rescau) select calemp, calcod, calmac, 9005, calpcc, calesp, calnum, calnom, "
                       "calccc, calncc, proemp, calref, "
                       "calsre, calinc, calhrs, calqtd, calpct, 0, calmed, caldsr, calsal, caliap, calfgt, "
                       "calirf, emppcc, calcat, calexc, calfat, caltrg, funtfu, funvem, espclc, tomtip, funcon, "
                       "caltip, resfpd, rescau from cal where calemp=:emp and calcod=:cod and calmac=:mac and "
                       "calpro=9003 and calesp=1 ")
                   .p("emp", empresa)
                   .p("cod", funcionario)
                   .p("mac", mes)
                   .exec() > 0;
    });
}

// Recalculates the three last salaries from cal and dme, stores them and returns them from oldest
// to newest. mes is the last of the three: May gives March, April and May. The rule of the 15th
// used in gravaroficial is not applied here, so the caller has to pass the right final month.
QList<Money> atualizarultimossalarios(int empresa, int funcionario, const QDate& mes) {
    QList<Money> salarios;
    for (int atras = 2; atras >= 0; --atras) {
        const QDate m = mes.addMonths(-atras);
        Comando consulta("select coalesce (sum (calval), 0) as valor from cal where calemp=:emp and calcod=:cod and calmac=:mac "
                    "and calpro<5000 and calpro<>1 and calpro<>2 and calpro<>3 "
                    "and calpro<>6 and calpro<>9 and calpro<>37 and calpro<>25 "
                    "and calpro<>4002 and calpro<>13 and calpro<>38 and calpro<>40 "
                    "and calpro<>21 and calpro<>23 and calpro<>24 and calpro<>33 "
                    "and calpro<>34 and calpro<>35 and calpro<>36 and calpro<>43 "
                    "and calpro<>75 and calpro<>76 and calpro<>77 and calpro<>78 "
                    "and calpro<>89 and calpro<>90 and calpro<>91 and calpro<>92 "
                    "and calesp=1 and calfgt=1 and calsal=0 ");
        consulta.p("emp", empresa).p("cod", funcionario).p("mac", m);
        const Money itens = valor(consulta.abrir(), "valor");
        Comando dados("select dmespm from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        dados.p("emp", empresa).p("cod", funcionario).p("mac", m);
        // A month with no items or no dme row adds zero, so the list has three values in any case,
        // and the indexes 0 to 2 used below are valid.
        salarios << itens + valor(dados.abrir(), "dmespm");
    }
    runWrite(dm->zco, [&] {
        Comando("update fun set funtat=2, ressda=:sda, ressdp=:sdp, ressdu=:sdu where funemp=:emp and funcod=:cod ")
            .p("sda", salarios[0])
            .p("sdp", salarios[1])
            .p("sdu", salarios[2])
            .p("emp", empresa)
            .p("cod", funcionario)
            .exec();
    });
    return salarios;
}

// Recalculates the remuneration of the month before mes, stores it and returns it, by the same
// rule the official run uses: item 9003 less the absences and late arrivals.
Money atualizarremuneracaoanterior(int empresa, int funcionario, const QDate& mes) {
    const QDate anterior = mes.addMonths(-1);
    // Both fragments passed in have to use :esp, since its value is set for each of them. A sum
    // without "group by" gives one row even when nothing matches, with null in it, which valor
    // turns into zero.
    auto soma = [&](const QString& itens) {
        Comando c("select sum (calval) as salario from cal where calemp=:emp and calcod=:cod and calmac=:mac " + itens);
        c.p("emp", empresa).p("cod", funcionario).p("mac", anterior).p("esp", 1);
        return valor(c.abrir(), "salario");
    };
    // With mes in May, April's 9003 of 3,000.00 and absences of 100.00 and 50.00 give 2,850.00.
    const Money rma = soma("and calpro=9003 and calesp=:esp ") -
                      soma("and (calpro=5012 or calpro=5038 or calpro=5051) and calesp=:esp ");
    runWrite(dm->zco, [&] {
        Comando("update FUN set funtat=2, resrma=:rma where funemp=:emp and funcod=:cod ")
            .p("rma", rma)
            .p("emp", empresa)
            .p("cod", funcionario)
            .exec();
    });
    return rma;
}
