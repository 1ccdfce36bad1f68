#pragma once
#include "frame/forms/refusal.h"

#include <QString>

class Connection;

// Registration numbers ("matrícula") of the workers of an establishment, as the worker registry form
// proposes, normalises and checks them.

// A registration of 1 to 5 characters padded on the left with zeros to 6 ("7" is "000007"); a longer
// one, or an empty one, as it stands.
QString normalizarmatricula(const QString& matricula);
// Empty, or made only of zeros (one to ten of them): no registration at all.
bool matriculaembranco(const QString& matricula);

// The next registration of the establishment: the greatest number among the first six characters of
// its registrations, plus one, padded to 6 ("000124" after "000123"; "000001" with none). Only the
// registrations whose first six characters (or fewer, when shorter) are all digits count, so that one
// registration such as "000ABC" does not stop every later proposal.
QString proximamatricula(Connection& connection, int empregador, int empresa);

// The name of another worker of the employer (code other than `funcionario`) holding the registration;
// empty when none does. `encontrado` tells a worker without a name apart from none.
QString donodamatricula(Connection& connection, int empregador, int funcionario, const QString& matricula,
                        bool* encontrado = nullptr);

// The whole check the form runs on the registration field (the Insert key and the first tab's save):
// an empty field gets the next registration (and the time card follows it); a short one is padded; an
// all-zero one is refused with its message; else the registration is looked up among the employer's
// other workers.
struct TesteDaMatricula {
    QString matricula;   // as it stands after the proposal and the padding
    bool proposta = false; // the number was proposed: the time card takes it too
    Refusal recusa;      // the all-zero registration's message (empty when none)
    bool duplicada = false;
    QString nome;        // of the worker who holds it
};
TesteDaMatricula testarmatricula(Connection& connection, int empregador, int empresa, int funcionario,
                                 const QString& digitada);

namespace sqlmatricula {
QString maior();     // :emp, :cod -> maior
QString duplicada(); // :emp, :fun, :mat -> funnom
} // namespace sqlmatricula
