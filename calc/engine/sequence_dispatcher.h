#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

#include <optional>

// The walk of the employer's calculation sequence in the program (the complementary termination runs
// it; the other calculations run the database's calcularsequencia). For each row of dm->sequencia the
// item code, the kinds and the worker choose whether a pay-item routine runs and which; after the last
// row the CPMF routine runs when the establishment (dm->empresas) has a CPMF rate. The dispatcher reads
// and writes no table and catches nothing: a routine's error ends the walk and reaches the caller, whose
// write transaction undoes the items written before it.

// The arguments of the walk after the worker and the month.
struct DiasDaSequencia {
    QDate ultimodiatrabalhado;
    Money diastrabalhados;
    Money diasdeferias;
    Money diasafastado;
    Money afastamentodomes;
    Money diasmaternidade;
};

// What the code table looks at besides the item code.
struct CondicoesDaSequencia {
    int esp_cal = 0;        // k, the kind read
    int tipodecalculo = 0;  // the program's calculation kind
    int tipotrabalhador = 0; // tipotrabalhadorselecionado, the kind of the worker selected in the form
    int funtfu = 0;
    int funcon = 0;
    int funanu = 0, funbie = 0, funtri = 0, funqui = 0, funhat = 0;
    Money funpva;
};

// One routine to run, as the code table chooses it. The shapes: 'A' (k, g, m); 'B' (k, g, m, days);
// 'C' (k, g, 0, m, m); 'D' (k, g, item, m); 'E' the salary with the walk's days; 'F' (item, k, g, m);
// 'V' calcularverbadigitada and 'P' calcularverbapercentual with their own arguments.
struct ChamadaDaSequencia {
    QString rotina;
    char forma = 'A';
    int item = 0;
    Money dias; // shape B
};

// The routine of one sequence row, or none (item 12, or its condition does not hold).
std::optional<ChamadaDaSequencia> rotinadasequencia(int codigo, const CondicoesDaSequencia& condicoes,
                                                    const DiasDaSequencia& dias);

// Runs the routines the walk chooses; the program's own runs the engine's pay-item routines.
class RotinasDaSequencia {
public:
    virtual ~RotinasDaSequencia() = default;
    virtual void executar(const ChamadaDaSequencia& chamada, int esp_cal, int gravarpara, int fun_cod,
                          const QDate& meseano, const DiasDaSequencia& dias) = 0;
};
// The engine's pay-item routines (calc/engine/item_routines.h).
RotinasDaSequencia& rotinasdoengine();

void executarsequencia(int esp_cal, int gravarpara, int fun_cod, const QDate& meseano,
                       const QDate& ultimodiatrabalhado, Money diastrabalhados, Money diasdeferias,
                       Money diasafastado, Money afastamentodomes, Money diasmaternidade);
// The same walk running the given routines.
void executarsequencia(RotinasDaSequencia& rotinas, int esp_cal, int gravarpara, int fun_cod, const QDate& meseano,
                       const DiasDaSequencia& dias);
