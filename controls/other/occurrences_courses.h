#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Dataset;

// The occurrences and the courses of each worker: their lists, the checks of a record and its writes.

namespace sqlocorrencias {
QString funcionarios(); // :emp; employees, teachers and public servants
QString registros();    // :emp, :cod
QString inserir();
QString alterar();
QString excluir();   // :emp, :cod, :oco, :seq
QString descricao(); // :emp, :cod (the occurrence type)
} // namespace sqlocorrencias

namespace sqlcursos {
QString registros(); // :emp, :cod
QString inserir();
QString alterar(); // by the record's own month
QString excluir(); // :emp, :cod, :crs, :seq
QString curso();   // :emp, :cod
} // namespace sqlcursos

void abrirfuncionariosdoscontroles(Dataset& q, int empresa);

// 0 add, 1 change.
enum class ModoDoRegistro { Incluir = 0, Alterar = 1 };

struct Ocorrencia {
    int cod = 0; // the worker
    int seq = 0; // 0 for a new one: the database numbers it
    int oco = 0; // the occurrence type (0 none)
    QString nom;
    QDate ini, fin; // invalid when empty
    bool iniilegivel = false, finilegivel = false;
    QString obs;
};
// The start is required; a date typed that is no date is refused.
Refusals verificarocorrencia(const Ocorrencia& o);
// Inside the caller's write: the description read again from the registry when a type is given (cleared
// otherwise), then the insert or update.
void gravarocorrencia(Connection& c, int empresa, Ocorrencia& o, ModoDoRegistro modo);
void excluirocorrencia(Connection& c, int empresa, int cod, int oco, int seq);

struct Curso {
    int cod = 0;
    QDate mac; // the month the course was recorded in (its own when changed)
    int seq = 0;
    int crs = 0;
    QString dsc, ctd, ins;
    QDate dco;
    bool dcoilegivel = false;
    Money cho;
};
// The checks of a course: a course chosen, still in the registry (its description and content then
// replace the record's), an institution (trimmed). Reads the registry.
Refusals verificarcurso(Connection& c, int empresa, Curso& k);
void gravarcurso(Connection& c, int empresa, const Curso& k, ModoDoRegistro modo);
void excluircurso(Connection& c, int empresa, int cod, int crs, int seq);

// The printed records: per worker his name and his lines (the first-line columns and a second line).
// Occurrences: start, end, description, and the complement below; a record with neither description nor
// complement is left out. Courses: institution, description, conclusion, workload with " Hs", and the
// content below when there is one; a course without a description is left out. A worker with no record
// left prints nothing.
enum class TipoDeControle { Ocorrencias, Cursos };
struct LinhaDoControle {
    QStringList colunas;
    QString segunda;
};
struct TrabalhadorDoControle {
    QString funnom;
    QList<LinhaDoControle> linhas;
};
// Walks the workers (all, or only the current one), having each one's records read again
// (`abrirregistros`) as the screen does.
QList<TrabalhadorDoControle> montarrelatoriodocontrole(Dataset& funcionarios, Dataset& registros,
                                                       const std::function<void()>& abrirregistros,
                                                       TipoDeControle tipo, bool selecionado);
