#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The rules of the reinstatement of dismissed workers, apart from the form: the list's statement, the
// checks of a save, what may be reinstated or cancelled, and the two writes on the worker's row.

namespace camporeintegracao {
inline const QString reitre = "reitre";
inline const QString reipja = "reipja";
inline const QString reinla = "reinla";
inline const QString reider = "reider";
inline const QString reidef = "reidef";
inline const QString reirpj = "reirpj";
} // namespace camporeintegracao

// The kind of reinstatement, stored as its position: 0 judicial decision ... 5 others.
QStringList tiposdereintegracao();
inline constexpr int reintegracaoporanistia = 1;
// Payment in court of what lies between the dismissal and the return: 0 not paid, 1 paid.
QStringList pagamentosemjuizo();

// The fields of the reinstatement box.
RecordFields camposreintegracao();

// The dismissed employees, teachers and public servants of the establishment, and those reinstated in
// the competence (parameters emp, cod, mac).
QString sqlreintegraveis();

// What the box holds when it is saved.
struct Reintegracao {
    int reitre = 0;
    QString reipja;
    QString reinla;
    QDate reider; // invalid: empty
    QDate reidef;
    int reirpj = 0;
};

// The checks of a save, in order; the first failed one.
std::optional<Refusal> verificarreintegracao(const Reintegracao& r, const QDate& admissao,
                                             const QDate& competencia);

// "REINTEGRAR": a dismissed worker, or one at work that was not reinstated in the competence.
bool podereintegrar(int funcon, const QDate& reimac, const QDate& competencia);
// "CANCELAR REINTEGRAÇÃO": a worker at work reinstated in the competence, whatever the kind (a judicial
// reinstatement is stored as kind 0, so the kind cannot tell a reinstatement apart).
bool podecancelar(int funcon, const QDate& reimac, const QDate& competencia);
inline const QString kReintegracaoNaoPermitida =
    "A Condição Atual e o Mês de Reintegração do Funcionário Não Permitem Reintegração";

// Writes the reinstatement on the worker's row: at work (funcon 0, funtat 1), reinstated (foirei 1) in
// the competence, to be sent to eSocial again (enviado 0). Runs in the caller's write transaction.
void gravarreintegracao(Connection& conexao, int emp, int cod, const Reintegracao& r, const QDate& competencia);
// Undoes a reinstatement of the competence: the rei* columns cleared, the worker dismissed again
// (funcon 99) and no longer marked as reinstated. Runs in the caller's write transaction.
void cancelarreintegracao(Connection& conexao, int emp, int cod);
