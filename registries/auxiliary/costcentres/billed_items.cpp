/*
 * Keeps in table fto which pay items each service taker bills, one row per establishment, taker
 * and item, and supplies the queries that list takers, items and billed items. The insert looks
 * for the row first, so repeating it adds nothing.
 */
#include "registries/auxiliary/costcentres/billed_items.h"

#include "frame/data/dataset.h"

namespace sqlfto {

QString tomadores() { return "select * from PCC where pccemp=:emp and pccniv=:niv and tomtip>=1 order by pccnom"; }

// The parentheses keep the employer and active conditions on item 9047 too; and binds tighter than
// or.
QString verbas(bool com9047) {
    return com9047 ? "select procod, pronom from pro where empreg=:emp and ativo=1 and ((procod<=8999) or "
                     "(procod=9047)) order by procod"
                   : "select procod, pronom from pro where empreg=:emp and ativo=1 and procod<=8999 order by procod";
}

QString faturadas() { return "select ftopro, ftonom from fto where ftoemp=:emp and ftotom=:tom order by ftopro"; }

} // namespace sqlfto

bool inserirverbadotomador(Connection& conexao, int empresa, int tomador, int procod, const QString& pronom) {
    Dataset q(conexao);
    q.setSql("select * from fto where ftoemp=:emp and ftotom=:tom and ftopro=:pro");
    q.setParam("emp", empresa);
    q.setParam("tom", tomador);
    q.setParam("pro", procod);
    q.open();
    if (!q.isEmpty()) return false;
    Dataset i(conexao);
    i.setSql("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (:emp, :tom, :pro, :nom)");
    i.setParam("emp", empresa);
    i.setParam("tom", tomador);
    i.setParam("pro", procod);
    i.setParam("nom", pronom.left(30));
    i.exec();
    return true;
}

// With three takers of which one already bills the item, two rows are added and 2 is returned.
int inserirverbaparatodos(Connection& conexao, int empresa, const QList<int>& tomadores, int procod,
                          const QString& pronom) {
    int n = 0;
    for (int t : tomadores)
        n += inserirverbadotomador(conexao, empresa, t, procod, pronom) ? 1 : 0;
    return n;
}

void excluirverbadotomador(Connection& conexao, int empresa, int tomador, int procod) {
    Dataset q(conexao);
    // The :tom marker exists only for a given taker, so the parameter is set under the same
    // condition.
    q.setSql(QString("delete from fto where ftoemp=:emp ") + (tomador ? "and ftotom=:tom " : "") + "and ftopro=:pro ");
    q.setParam("emp", empresa);
    if (tomador) q.setParam("tom", tomador);
    q.setParam("pro", procod);
    q.exec();
}
