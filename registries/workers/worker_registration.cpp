/*
 * Proposes, pads and checks workers' registration numbers. testarmatricula ties the steps
 * together: it trims the typed text, asks proximamatricula for a number when nothing was typed,
 * pads the result, stops on an all-zero one and otherwise asks donodamatricula who else holds it.
 * The database is only read here, so a proposed number is not reserved until a worker is saved
 * with it.
 */
#include "registries/workers/worker_registration.h"

#include "frame/data/dataset.h"

#include <QRegularExpression>

QString normalizarmatricula(const QString& matricula) {
    if (matricula.isEmpty() || matricula.size() >= 6) return matricula;
    return matricula.rightJustified(6, '0');
}

bool matriculaembranco(const QString& matricula) {
    static const QRegularExpression zeros("^0{1,10}$");
    return matricula.trimmed().isEmpty() || zeros.match(matricula.trimmed()).hasMatch();
}

namespace sqlmatricula {
QString maior() {
    // The case has no else, so registrations with a non-digit give null, which max ignores, and
    // the cast never sees text it would fail on.
    return "select coalesce (max (case when vkt_copy (funmat, 1, 6) similar to '[0-9]+' "
           "then cast (vkt_copy (funmat, 1, 6) as integer) end), 0) as maior "
           "from fun "
           "where empreg=:emp and funemp=:cod and funmat<>'' ";
}
QString duplicada() {
    // The worker's own code is left out, so saving again with an unchanged registration does not
    // count as a duplicate.
    return "select funnom from fun where empreg=:emp and funcod<>:fun and funmat=:mat ";
}
} // namespace sqlmatricula

QString proximamatricula(Connection& connection, int empregador, int empresa) {
    Dataset q(connection);
    q.setSql(sqlmatricula::maior());
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.open();
    return normalizarmatricula(QString::number(q.field("maior").asInteger() + 1));
}

QString donodamatricula(Connection& connection, int empregador, int funcionario, const QString& matricula,
                        bool* encontrado) {
    Dataset q(connection);
    q.setSql(sqlmatricula::duplicada());
    q.setParam("emp", empregador);
    q.setParam("fun", funcionario);
    q.setParam("mat", matricula.trimmed());
    q.open();
    if (encontrado) *encontrado = !q.isEmpty();
    return q.isEmpty() ? QString() : q.field("funnom").asString();
}

TesteDaMatricula testarmatricula(Connection& connection, int empregador, int empresa, int funcionario,
                                 const QString& digitada) {
    TesteDaMatricula t;
    t.matricula = digitada.trimmed();
    if (t.matricula.isEmpty()) {
        t.matricula = proximamatricula(connection, empregador, empresa);
        t.proposta = true;
    }
    // Padding comes before the zero test and the search: "7" must be looked up as "000007", the
    // form in which it is stored.
    t.matricula = normalizarmatricula(t.matricula);
    if (matriculaembranco(t.matricula)) {
        t.recusa = {"Informe a Matricula \"Em Branco\" ou Matricula Dentro de Um Padrão", "funmat"};
        return t;
    }
    t.nome = donodamatricula(connection, empregador, funcionario, t.matricula, &t.duplicada);
    return t;
}
