/*
 * Queries the cost centres and the workers offered for the qualification file. The centres are
 * opened first, into the caller's dataset, and the worker query is then run once for each of them,
 * matching by account prefix. Both statements are built from the same selection, so the optional
 * admission clause and its parameters must appear together in each.
 */
#include "files/statutory/qualification/qualification_sending.h"

#include "frame/data/dataset.h"

namespace {
// "funtfu in (:tfu0, :tfu1)" with each kind bound, never pasted into the statement.
QString tiposnosql(const QString& coluna, const QList<int>& tipos) {
    // An empty list would give "in ()", which SQL does not accept, so at least one kind is needed;
    // the form refuses an empty selection before coming here.
    QStringList nomes;
    for (int i = 0; i < tipos.size(); ++i)
        nomes << ":tfu" + QString::number(i);
    return coluna + " in (" + nomes.join(", ") + ")";
}
// Parameters are numbered by position in the list, not by kind: {0, 7} binds tfu0 = 0 and tfu1 =
// 7. The list must be the one given to tiposnosql.
void vinculartipos(Dataset& q, const QList<int>& tipos) {
    for (int i = 0; i < tipos.size(); ++i)
        q.setParam("tfu" + QString::number(i), tipos[i]);
}
QDate primeirodia(const QDate& d) {
    return QDate(d.year(), d.month(), 1);
}
QDate ultimodia(const QDate& d) {
    return QDate(d.year(), d.month(), d.daysInMonth());
}
} // namespace

QString listadetipos(const QList<int>& tipos) {
    QStringList t;
    for (const int tipo : tipos)
        t << QString::number(tipo);
    return t.join(", ");
}

void abrircentrosdaqualificacao(Dataset& centros, int emp, int plano, int posicao, const QDate& mac,
                                const SelecaoDaQualificacao& selecao) {
    // The prefix test lets a higher centre count the workers below it: an account 102 also matches
    // a functa of 102003.
    centros.setSql("select p.pcccod, p.pcccta, p.pccnom from pcc p where p.pccemp=:plano and p.pccniv=:niv "
                   "and exists (select 1 from dme d where d.dmeemp=:emp and d.dmemac=:mac and " +
                   tiposnosql("d.funtfu", selecao.tipos) + " and d.functa like p.pcccta || '%'" +
                   (selecao.admitidosnomes ? " and d.funadm between :ini and :fin" : "") + ") order by p.pccnom");
    centros.setParam("plano", plano);
    centros.setParam("niv", posicao);
    centros.setParam("emp", emp);
    centros.setParam("mac", primeirodia(mac));
    vinculartipos(centros, selecao.tipos);
    // These two parameters exist in the statement only when the admission clause was added.
    if (selecao.admitidosnomes) {
        centros.setParam("ini", primeirodia(mac));
        centros.setParam("fin", ultimodia(mac));
    }
    centros.open();
}

QList<TrabalhadorDaQualificacao> trabalhadoresdaqualificacao(Connection& conexao, int emp, const Dataset& centros,
                                                             const QDate& mac, const SelecaoDaQualificacao& selecao) {
    QList<TrabalhadorDaQualificacao> lista;
    Dataset q(conexao);
    // This reads fun, while the centres were chosen from the month's dme rows, so a listed centre
    // may gather nobody.
    q.setSql("select funcod, funmat, funpcc, funnom, funpis, funcpf, funnct from fun where funemp=:emp and ativo=1 "
             "and funcon<=83 and " +
             tiposnosql("funtfu", selecao.tipos) + (selecao.admitidosnomes ? " and funadm between :ini and :fin" : "") +
             " and functa starting with :cta order by funnom");
    const int cod = centros.columnIndex("pcccod"), cta = centros.columnIndex("pcccta");
    // Rows are read by index, so the centre the caller stands on does not move. A worker is added
    // once for each centre whose account begins his own, and funpcc takes that centre's code.
    for (int i = 0; i < centros.recordCount(); ++i) {
        q.setParam("emp", emp);
        vinculartipos(q, selecao.tipos);
        if (selecao.admitidosnomes) {
            q.setParam("ini", primeirodia(mac));
            q.setParam("fin", ultimodia(mac));
        }
        q.setParam("cta", centros.value(i, cta).toString());
        q.open();
        for (q.first(); !q.eof(); q.next())
            lista.append({int(q.field("funcod").asInteger()), q.field("funmat").asString(),
                          centros.value(i, cod).toInt(), q.field("funnom").asString(), true,
                          q.field("funpis").asString(), q.field("funcpf").asString(), q.field("funnct").asDate()});
    }
    return lista;
}
