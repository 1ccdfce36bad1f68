/*
 * Keeps one mark per establishment and month in the table son, with a column for each kind of
 * file. The month's rows are prepared first, and the marks are then changed singly or all
 * together. The updates create no rows, so a month not prepared has nothing to mark.
 */
#include "files/statutory/statutory_marks.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

namespace {
// A column name cannot be a bound parameter, so it goes into the SQL text from this fixed set.
QString coluna(MarcaDoSon arquivo) {
    switch (arquivo) {
    case MarcaDoSon::Caged: return "caged";
    case MarcaDoSon::Seguro: return "seguro";
    case MarcaDoSon::Rais: return "rais";
    }
    return "caged";
}
} // namespace

void prepararmarcasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes) {
    runWrite(conexao, [&] { escrevermarcasdoson(conexao, arquivo, mes); });
}

// Opens no transaction itself: the caller's must cover both statements, as prepararmarcasdoson
// does.
void escrevermarcasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes) {
    {
        Dataset q(conexao);
        // The month's row is looked for on its own: tested together with the establishment's empgam, the row
        // of an establishment with empgam 0 was inserted a second time.
        q.setSql(QString("insert into son (empresa, meseano, %1) select e.empcod, :mac, 1 from emp e where "
                         "e.empreg>0 and not exists (select s.empresa from son s where s.empresa=e.empcod and "
                         "s.meseano=:mac) ")
                     .arg(coluna(arquivo)));
        // Compared for equality with meseano, so every call for a month must pass the same day.
        q.setParam("mac", mes);
        q.exec();
        // Runs after the insert, which also adds establishments with empgam 0; the other way round
        // their rows would remain.
        q.setSql("delete from son s where (select e.empcod from emp e where e.empcod=s.empresa and e.empgam=0) "
                 "> 0 and s.meseano=:mac ");
        q.setParam("mac", mes);
        q.exec();
    }
}

void marcarempresadoson(Connection& conexao, MarcaDoSon arquivo, int emp, const QDate& mes, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(QString("update son set %1=:opc where empresa=:emp and meseano=:mac ").arg(coluna(arquivo)));
        q.setParam("opc", marca);
        q.setParam("emp", emp);
        q.setParam("mac", mes);
        q.exec();
    });
}

void marcartodasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(QString("update son set %1=:opc where meseano=:mac ").arg(coluna(arquivo)));
        q.setParam("opc", marca);
        q.setParam("mac", mes);
        q.exec();
    });
}
