#pragma once
#include "tests/month/chain/office_month.h"

#include <QList>
#include <QString>

// The office of 50 workers of the kinds an office keeps: the six of `escritorio` first, as they are, then
// monthly and hourly employees (some with children, overtime or absences), a director paid pro-labore
// (category 722, no FGTS), an apprentice (103), an intern (901), a teacher paid by his contract's class
// hours (kind 7), a worker paying alimony, one with transport vouchers and one with a health plan.
// Built on first use (after `escritorio`, whatever the order of the programs' initialisation).
const QList<Trabalhador>& escritoriocompleto();

// The names of the workers of the kinds, as escritoriocompleto() registers them.
namespace tiposdoescritorio {
inline const QString diretor = "HELENA PRADO";
inline const QString aprendiz = "IGOR MENEZES";
inline const QString estagiaria = "JULIA FARIAS";
inline const QString professor = "KLEBER NUNES";
inline const QString pensao = "LUCAS TAVARES";
inline const QString vales = "MARINA QUEIROZ";
inline const QString planodesaude = "NATALIA BORGES";
} // namespace tiposdoescritorio


// What the worker's sub-registries and the month's controls bring him, each through its own routine:
// the alimony beneficiary of the alimony registry, the health plan of the medical-assistance register (the
// office's operator registered once), a teacher's contract of the contracts registry, and the month's
// transport vouchers of the transport-voucher control (the office's company and line registered once).
void cadastrarcomplementos(MesDoEscritorio& m, int codigo, const Trabalhador& t);
