/*
 * Each of the two reads binds the current establishment and worker to a database procedure and
 * copies the row it returns into the caller's output arguments. Both clear their outputs before
 * the query opens, so a query without a row, or one that throws, leaves zeros and not the caller's
 * earlier numbers. Both need dm2->funcionarios to stand on the right worker first.
 */
#include "calc/engine/leave_days.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

namespace sqlafastamentos {
QString diasdomes() {
    return "select diasafastado, afastamentodomes, diasmaternidade from calc_diasdomes (:emp, :cod, :mac, :cmp) ";
}
QString mesesdoperiodo() {
    return "select acidente, militar, maternidade, doenca, semdireito from calc_mesesafastados (:emp, :cod, :ini, "
           ":fim, 2) ";
}
} // namespace sqlafastamentos

void diasdeafastamento(Money& diasafastado, Money& afastamentodomes, Money& diasmaternidade, const QDate& m) {
    diasafastado = afastamentodomes = diasmaternidade = Money();
    Dataset q(dm->zco);
    q.setSql(sqlafastamentos::diasdomes());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", int(dm2->funcionarios.field("funcod").asInteger()));
    q.setParam("mac", m);
    q.setParam("cmp", atual().competenciaatual);
    q.open();
    if (q.isEmpty()) return;
    diasafastado = q.field("diasafastado").asMoney();
    afastamentodomes = q.field("afastamentodomes").asMoney();
    diasmaternidade = q.field("diasmaternidade").asMoney();
}

// The worker argument is unnamed because the code comes from dm2->funcionarios: passing another
// code does not change whose leaves are counted. The five int outputs stand in a different order
// from the columns, so each is fetched by name.
void mesesafastadosporcausa(int /*funcionario*/, int& maternidade, int& acidente, const QDate& inicio,
                            const QDate& fim, int& doenca, int& militar, int& semdireito) {
    maternidade = acidente = doenca = militar = semdireito = 0;
    Dataset q(dm->zco);
    q.setSql(sqlafastamentos::mesesdoperiodo());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", int(dm2->funcionarios.field("funcod").asInteger()));
    q.setParam("ini", inicio);
    q.setParam("fim", fim);
    q.open();
    if (q.isEmpty()) return;
    acidente = int(q.field("acidente").asInteger());
    militar = int(q.field("militar").asInteger());
    maternidade = int(q.field("maternidade").asInteger());
    doenca = int(q.field("doenca").asInteger());
    semdireito = int(q.field("semdireito").asInteger());
}
