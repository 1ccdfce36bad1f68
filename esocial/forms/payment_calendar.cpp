/*
 * Holds the payment calendar's rules and its access to table calend, apart from any window. The
 * kind of calculation travels as a number through all of it: it is an index in
 * calculosdocalendario, the case that datasugerida decides on, and part of the key that
 * abrircalendario lists and gravarcalendario writes.
 */
#include "esocial/forms/payment_calendar.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// The positions are stored in calend.calculo and are named again in the case expression of
// abrircalendario, so a change of order or wording has to be made in both places.
const QStringList& calculosdocalendario() {
    static const QStringList itens{"Cálculo Mensal", "Adiantamento Quinzenal", "1ª Parcela do 13º Salário",
                                   "2ª Parcela do 13º Salário"};
    return itens;
}

const QStringList& opcoesdocalendario() {
    static const QStringList itens{"Dentro do Mês (Competência)", "5º Dia Útil   (Regime de Caixa)"};
    return itens;
}

// The day within mes is ignored. For March 2024, monthly with option 0 gives the 31st, a Sunday,
// and so Friday the 29th; option 1 gives 5 April, a Friday, which stays.
std::optional<QDate> datasugerida(int calculo, int opcao, const QDate& mes) {
    if (!mes.isValid()) return std::nullopt;
    const QDate inicio(mes.year(), mes.month(), 1);
    QDate dia;
    if (calculo == 0)
        dia = opcao == 0 ? inicio.addMonths(1).addDays(-1) : inicio.addMonths(1).addDays(4);
    else if (calculo == 1)
        dia = inicio.addDays(opcao == 0 ? 14 : 19);
    else
        return std::nullopt;
    return diautilanterior(dia);
}

void abrircalendario(Dataset& q, int empregador) {
    q.sql().clear();
    q.sql()
        .add("select empreg, meseano, calculo, datapag, ")
        .add("vkt_monthyearname (meseano) as nmeseano, ")
        .add("case when calculo=0 then 'Cálculo Mensal' ")
        .add("when calculo=1 then 'Adiantamento Quinzenal' ")
        .add("when calculo=2 then '1ª Parcela do 13º Salário' ")
        .add("when calculo=3 then '2ª Parcela do 13º Salário' end as ncalculo ")
        .add("from calend ")
        .add("where empreg=:empreg order by meseano desc, calculo ");
    q.setParam("empreg", empregador);
    // Month and kind are enough as a key because the statement is limited to one employer.
    q.setKeyFields("meseano,calculo");
    q.open();
}

// The single employer is also looked up in the table, so a code that is not there gives an empty
// list and nothing is written.
QList<int> empregadoresdocalendario(Connection& c, bool todos, int empregadoratual) {
    Dataset q(c);
    if (todos)
        q.setSql("select codigo from empreg where ativo=1 order by codigo ");
    else {
        q.setSql("select codigo from empreg where codigo=:codigo ");
        q.setParam("codigo", empregadoratual);
    }
    q.open();
    QList<int> codigos;
    for (q.first(); !q.eof(); q.next())
        codigos.append(int(q.field("codigo").asInteger()));
    return codigos;
}

void gravarcalendario(Connection& c, const QList<int>& empregadores, const QDate& mes, int calculo,
                      const QDate& datapag) {
    Dataset q(c);
    q.sql()
        .add("update or insert into calend (empreg, meseano, calculo, datapag) ")
        .add("values (:empreg, :meseano, :calculo, :datapag) ")
        .add("matching (empreg, meseano, calculo) ");
    for (int empregador : empregadores) {
        q.setParam("empreg", empregador);
        // The month is always stored as its first day. As it is part of the matching key, 15 March
        // and 1 March would otherwise make two rows for the same month.
        q.setParam("meseano", QDate(mes.year(), mes.month(), 1));
        q.setParam("calculo", calculo);
        q.setParam("datapag", datapag);
        q.exec();
    }
}
