#pragma once
#include "files/statutory/sefip/sefip_establishment.h"
#include "files/statutory/sefip/sefip_records.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Connection;

// Collection code 650 of the SEFIP: the complementary terminations (kind of calculation 7, condition
// 95) of one establishment and competence, with the data of the process behind them. The preparation
// reads the registry, the monthly records, the kind-7 bases and items, works out every row of the record
// tables and writes them in one transaction, replacing what the tables held for the establishment,
// competence, kind 7 and FPAS.

inline constexpr int esp650 = 7;
inline constexpr int codigo650 = 650;

// What the workbench's fields hold.
struct ProcessoDo650 {
    QString empcgc; // the registration written into every record (14 digits)
    QString processo;
    int ano = 0;
    int vara = 0;
    QString inicio, final; // MMAAAA
    QString codigogps;
    int modalidade = 1;
    QString fpa; // the FPAS key of every row
};
// The six checks, in order: the first failure, naming its field (empcgc, processo, anoprocesso,
// varajcj, inicioprocesso, finalprocesso).
std::optional<Refusal> verificarprocesso(const ProcessoDo650& p);

// The establishment's row as the preparation reads it.
// One kind-7 base row of a worker (one cost centre).
struct BaseDo650 {
    Money binss, binssout, bfgts, binss13, bfgts13, vinss, vinss13, vcomp13;
};

struct TrabalhadorDo650 {
    int funcod = 0;
    QString funnom, funpis, functp, funser, funcbo;
    int funcat = 0, rescau = 0, resfpd = 0, funvem = 0;
    QDate funadm, funnct, resafa;
    std::optional<Money> item9013; // item 9013 of kind 7 in the competence
    bool segundaparcela = false;   // an item 9012 or 9013 of kind 6 in the competence
    QList<BaseDo650> bases;
};

// The amounts A to H of one base row.
struct ValoresDaBase {
    Money a, b, c, d, e, f, g, h;
    bool conta() const { return a > Money() || b > Money() || c > Money() || d > Money(); }
};
ValoresDaBase valoresdabase(const BaseDo650& base, const TrabalhadorDo650& t, const QDate& competencia);

// The movement of a worker: its code, date (DDMMAAAA) and FGTS indicator; nothing for a cause outside the
// table of codes (no movement is declared for it).
struct MovimentoDo650 {
    QString codigo, data, indicador;
};
std::optional<MovimentoDo650> movimentodo650(const TrabalhadorDo650& t, const QDate& competenciaatual);

// The rows to write: each a table's columns by name, texts as they go into the positional columns.
using ColunasDo650 = QHash<QString, QVariant>;
struct TrabalhadorDoPlano {
    int funcod = 0;
    QString nome;
    ColunasDo650 r30;
    std::optional<ColunasDo650> r32;
};
struct PlanoDo650 {
    ColunasDo650 r00;
    std::optional<ColunasDo650> r10, r12; // none for an establishment registered by CPF
    ColunasDo650 r20, r21;
    QList<TrabalhadorDoPlano> trabalhadores; // those with a counted base row, in the order read
};
// Works out every row. A text that would not fit its positional column is refused here (SefipError),
// naming the field and whose value it is, before anything is written.
PlanoDo650 planodo650(const EmpresaDaSefip& empresa, const ProcessoDo650& p,
                      const QList<TrabalhadorDo650>& trabalhadores, const QDate& competencia,
                      const QDate& competenciaatual);

// The establishment's workers of the competence in condition 95 (admitted by the month's
// end, not interns, in the payroll, `funrpp` 0, `resrcc` 1) with their kind-7 bases and items, ordered by
// PIS and admission.
QList<TrabalhadorDo650> lertrabalhadoresdo650(Connection& conexao, int empresa, const QDate& competencia);

// Writes the plan in one transaction: the `fgts` row (code 650 flagged when a worker counted), the
// guide code, r00, and r10 ... r32 replaced. `situacao` is told each step and worker. A failure writes
// nothing. Throws DatabaseError.
void gravarplanodo650(Connection& conexao, int empresa, const QDate& competencia, const QString& fpa,
                      const PlanoDo650& plano, const std::function<void(const QString&)>& situacao = {});

// The whole preparation. Throws SefipError (a value that does not fit) or DatabaseError; either leaves
// the tables as they were.
void montarcodigo650(Connection& conexao, int empresa, const ProcessoDo650& p, const QDate& competencia,
                     const QDate& competenciaatual, const std::function<void(const QString&)>& situacao = {});

// The workbench's openings: the negative kind-7 bases of one establishment and competence set to 0.
void zerarbasesnegativas(Connection& conexao, int empresa, const QDate& competencia);
