#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

// The complementary termination of one dismissed worker: what he still has to receive, in the
// competence, after his termination was calculated (a raise granted afterwards, items typed by hand).
// The items are the termination's own rules (the resc_* procedures, which the normal termination runs
// too) routed by the engine for condition 95, so that they land in rco at the competence, on the
// competence's monthly data that carry the salary difference.

// What the calculation is told, in the order the form hands it.
struct EntradasDoComplemento {
    int funcionario = 0;
    int causa = 1;           // index of the termination cause
    int artigo9 = 0;         // 1 pays the additional indemnity of art. 9 of law 7238/84 when it applies
    QDate mes;               // the month of the normal termination (resmcr)
    QDate aviso;             // notice date
    QDate ultimodia;         // last day worked
    QDate pagamento;         // payment date (not used by the calculation)
    int artigo479 = 0;       // 1 values the early-termination indemnity
    int fgtsmesanterior = 0; // no effect in condition 95
    int fgtspedido = 0;      // 1 also values the FGTS of a resignation or retirement
    int categoria = 0;       // funcat
    Money trabalhados, indenizados; // notice days
    Money saldofgts;                // the FGTS balance of the fine on deposits
    QString texto;                  // not used
    int especielida = 1, especiegravada = 1;
    bool fimexperiencia1 = false, fimexperiencia2 = false; // last day = end of the first period / extension
    QDate fimexp1, fimexp2;
    Money basecalculo; // the base typed for vacation, 13th salary and notice; 0 when not typed
    int multafgts = 0; // 1 a dismissal by agreement (art. 484-A CLT): half the notice and a 20 % fine
};

// Runs the whole calculation for the worker of dm2->funcionarios (condition 95) with dm2->dados on his
// monthly data of the competence. Writes only; the caller's write transaction commits or rolls back.
void calcularrescisaocomplementar(const EntradasDoComplemento& e);

// What the complement's form holds when it runs the calculation.
struct PedidoDoComplemento {
    int funcionario = 0;
    int funpag = 0;
    QDate mesrescisao; // resmcr
    Money novosalario; // the new base salary typed ("Sal. Base (Novo)")
    Money salarioanterior;
    Money basecalculo;  // "Base Cálc. Férias 13º e Av. Prévio"
    int dissidio = 0;   // resrcc
    int campo21 = 0;    // resc21
    QString texto21;    // resv21
    int quitacao = 0;   // resthq
    int codigofgts = 0; // rescfr
    QDate pagamento;
    EntradasDoComplemento calculo;
    // The worker's values the bases are written with.
    int centro = 0, tipo = 0, tomador = 0;
    QString conta, nomecentro;
};

// What stops a run before anything is written: the termination month or the competence without
// monthly data (the form closes on the first).
struct RecusaDoComplemento {
    Refusal recusa;
    bool fechar = false;
};

// The run of the complement, in one write: the competence's monthly data become the complement month
// (the difference as salaries, condition 95), the worker is marked, the competence's earlier results are
// removed, the bases and the calculation written, the termination month restored, negative totals
// removed, the complement copied to cal as kind 7 and the report rows made. A refusal writes nothing; an
// error rolls everything back and is thrown on (DatabaseError).
std::optional<RecusaDoComplemento> executarcomplemento(const PedidoDoComplemento& p,
                                                       const QDate& competencia);

// The undo of the competence's complement: its monthly data, its items of kinds 1, 4 and 7 and its rco
// rows deleted and the worker back to condition 99, in one write.
void descalcularcomplemento(int funcionario, const QDate& competencia);

// The salary difference the zero-difference question looks at: an hourly rate is turned into a month's
// pay with the termination month's hours.
Money diferencasalarial(const Money& novo, const Money& anterior, int funpag, const Money& horasdomes);
