#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class Dataset;

// The vacation and experience due dates of a month: the statements of the two lists and the texts of
// their report.

namespace sqlvencimentos {
QString ferias();      // :emp, :adm and :fin the last day of the month
QString experiencia(); // :emp, :inicio the month's first day, :final its last
} // namespace sqlvencimentos

// Open acquisition periods (employees, teachers, public servants admitted by then) that ended by the end
// of the month, by worker name; a worker with two such periods is listed twice.
void abrirvencimentosferias(Dataset& ferias, int empresa, const QDate& mes);
// Workers whose first experience period (admission + 89, or + funex1 - 1) or second one (+ funex1 +
// funex2 - 1) ends within the month, once each, by name, with both ends (termino1, termino2).
void abrirvencimentosexperiencia(Dataset& experiencia, int empresa, const QDate& mes);

// What the due-date report prints: the month text, the report's name, the three column titles and the
// fields under them.
struct ImpressaoDeVencimentos {
    QString mesextenso;
    QString nomedorelatorio;
    QStringList titulos;
    QStringList campos;
};
// "VENCIMENTOS DE FÉRIAS ATÉ 30/06/2024".
ImpressaoDeVencimentos impressaoferias(const QDate& mes);
// "VENCIMENTOS DE EXPERIÊNCIA ENTRE 01/05/2024 E 31/05/2024".
ImpressaoDeVencimentos impressaoexperiencia(const QDate& mes);
