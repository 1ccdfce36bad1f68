/*
 * Builds the SQL of the transport card lists and turns typed text into quantities and amounts. The
 * worker list and the full load call the same procedure, so both need :emp, :mac, :cta, :niv and
 * :opc; the worker list also needs :centro.
 */
#include "files/benefits/transport_cards.h"

namespace sqltransporte {

QString centros(bool admitidos) {
    // The account is compared by its beginning, so a worker on 010203 also keeps centre 0102 in
    // the list.
    return QString("select pccnom, pcccta from PCC where pccemp=:emp and pccniv=:niv and exists "
                   "(select first 1 f.funemp from fun f where f.funemp=:fun_emp and f.ativo=1 and f.funtfu "
                   "in (0, 3, 7, 8) and f.funvat=1 ") +
           (admitidos ? "and funadm>=:ini " : "") +
           "and f.funadm<=:fin and f.funcon<=82 and f.functa starting with pcccta) order by pccnom ";
}

namespace {
QString procedimento(bool metrocard) {
    return metrocard ? "sp_metrocardvt (:emp, :mac, :cta, :niv, :opc)" : "sp_urbs (:emp, :mac, :cta, :niv, :opc)";
}
} // namespace

QString funcionarios(bool metrocard) {
    return "select u.*, u.fun_cod as simounao, u.fun_cod as total, u.fun_cod as valor from " +
           procedimento(metrocard) + " u where u.fun_cta=:centro order by u.fun_nom ";
}

QString todos(bool metrocard) { return "select * from " + procedimento(metrocard) + " "; }

} // namespace sqltransporte

Money valorurbs(int quantidade, Money unitario) { return Money::fromInt(quantidade).mul(unitario, Rounding::HalfUp, 2); }

std::optional<int> quantidadedigitada(const QString& texto, bool& invalida) {
    invalida = false;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    // "0" is accepted; "-1", "2,5" and a number too large for an int are invalid.
    if (!ok || n < 0) {
        invalida = true;
        return std::nullopt;
    }
    return n;
}

std::optional<Money> valordigitado(const QString& texto, bool& invalido) {
    invalido = false;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const auto v = Money::parseTyped(t);
    if (!v) invalido = true;
    return v;
}
