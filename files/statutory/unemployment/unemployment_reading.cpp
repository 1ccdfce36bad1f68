/*
 * Database side of the unemployment insurance screen: it prepares the month's marks, opens the two
 * lists, checks the period and writes the workers' marks. Each function takes any day of the month
 * and reduces it to the first or last day itself, so callers need not normalise it. The period
 * should pass `recusadoperiodo` before `abrirfuncionariosdoseguro`, which does no checking of its
 * own.
 */
#include "files/statutory/unemployment/unemployment_reading.h"

#include "files/statutory/statutory_marks.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

namespace {
QDate primeirodia(const QDate& mac) {
    return QDate(mac.year(), mac.month(), 1);
}
QDate ultimodia(const QDate& mac) {
    return QDate(mac.year(), mac.month(), mac.daysInMonth());
}
// Both ends belong to the month: for March, the 1st and the 31st are accepted and 1 April is not.
bool forademes(const QDate& dia, const QDate& mac) {
    return dia < primeirodia(mac) || dia > ultimodia(mac);
}
} // namespace

void prepararseguro(Connection& conexao, const QDate& mac) {
    prepararmarcasdoson(conexao, MarcaDoSon::Seguro, primeirodia(mac));
}

// The left join keeps establishments with no row of marks for the month; their `seguroson` is
// null, as it is for a mark other than 0 or 1.
void abrirempresasdoseguro(Dataset& empresas, const QDate& mac) {
    empresas.setSql("select e.empcod, e.empnom, e.emptip, e.empcgc, e.empend, e.empnum, e.empcep, e.empnuf, "
                    "e.empddd, e.empfon, e.empeco, e.empcgm, e.empras, e.emprcp, e.empemr, e.empcpa, "
                    "case s.seguro when 0 then 'NÃO' when 1 then 'SIM' end as seguroson from emp e "
                    "left join son s on (s.empresa=e.empcod and s.meseano=:mac) "
                    "where e.empreg>0 and e.empafp=1 and e.empgam=1 order by e.empnom ");
    empresas.setParam("mac", primeirodia(mac));
    empresas.open();
}

std::optional<QString> recusadoperiodo(const PeriodoDoSeguro& periodo, const QDate& mac) {
    // Tells an empty field (a value holding an invalid date) from one with no value at all. One
    // empty field accepts the period, and the other field is then not compared.
    const bool vazio = (periodo.inicio && !periodo.inicio->isValid()) || (periodo.fim && !periodo.fim->isValid());
    if (vazio) return std::nullopt;
    // A field that holds no date cannot make a period.
    if (!periodo.inicio || !periodo.fim || *periodo.fim < *periodo.inicio)
        return QString::fromUtf8("Informe o Período Inicial e Final Corretamente");
    if (forademes(*periodo.inicio, mac))
        return QString::fromUtf8("Informe a Data Inicial Dentro do Período da Competência Informada");
    if (forademes(*periodo.fim, mac))
        return QString::fromUtf8("Informe a Data Final Dentro do Período da Competência Informada");
    return std::nullopt;
}

void abrirfuncionariosdoseguro(Dataset& funcionarios, int emp, const QDate& mac, const PeriodoDoSeguro& periodo) {
    // Fills an empty end with the month's own: in February 2024 an empty final date becomes the
    // 29th.
    const auto dia = [](const std::optional<QDate>& d, const QDate& vazio) {
        return d && d->isValid() ? *d : vazio;
    };
    funcionarios.setSql("select * from sp_seguro (:emp, :mac, :ini, :fin)");
    funcionarios.setParam("emp", emp);
    funcionarios.setParam("mac", primeirodia(mac));
    funcionarios.setParam("ini", dia(periodo.inicio, primeirodia(mac)));
    funcionarios.setParam("fin", dia(periodo.fim, ultimodia(mac)));
    funcionarios.open();
}

void marcarfuncionarioseguro(Connection& conexao, int emp, int cod, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update fun set funson=:son where funemp=:emp and funcod=:cod");
        q.setParam("son", marca);
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.exec();
    });
}

// Selects by its own conditions on `fun` and not through `sp_seguro`. Workers outside them keep
// the mark they had.
void marcartodosfuncionariosseguro(Connection& conexao, int emp, const QDate& mac, int marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update fun set funson=:son where funemp=:emp and ativo=1 and funadm<=:fin "
                 "and (funtfu in (0, 7, 8) or (funtfu=2 and funfgd=1)) and resafa is not null "
                 "and resafa between :ini and :fin and rescau in (1, 6, 7, 8, 10) and funrpp=0");
        q.setParam("son", marca);
        q.setParam("emp", emp);
        q.setParam("ini", primeirodia(mac));
        q.setParam("fin", ultimodia(mac));
        q.exec();
    });
}
