#pragma once
#include "reports/payroll/synthetic/payroll_summary.h"

#include <QMap>

#include <array>

// The blocks of the general summary that follow the INSS block: FGTS, GRRF, income tax, PIS, worker
// counts and leaves, from the calculated items of `cal`, the monthly tables and the procedures sp_darf
// and sp_qtdefuncionarios. Each function throws DatabaseError.

// A cost centre of the per-centre summary: the blocks are restricted to its account (and the accounts
// below it); without one they cover the establishment.
struct CentroDoResumo {
    int pcccod = 0;
    QString pcccta;
    int tomtip = 0;
    Money tomrat, tompte;
};

// The INSS block of one centre: one call of sp_resumodoinss, shown as returned and netted with the
// centre's own reimbursements (no compensation, no earlier differences). Throws DatabaseError.
BlocoInss blocoinssdocentro(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa,
                            const CentroDoResumo& centro);

struct BlocoFgts {
    bool imprimir = false; // the regime below 2
    Money basesalario, baseferias, base13;    // C, VB, D
    Money valorsalario, valorferias, valor13; // A, VV, B
    Money basegrrf, valorgrrf, base13salario; // GB, GV, D - GB
    Money valorfgts, contribuicao, total;     // T - GV, CS, T + CS - GV
};
BlocoFgts blocofgts(Connection& conexao, const ContextoDoResumo& contexto, const CentroDoResumo* centro = nullptr);

struct BlocoGrrf {
    bool imprimir = false; // the regime below 2 and the indexes 0, 3, 5, 6, 7
    // Bases and values by the month's columns: previous month salary, vacation, 13th; current month salary,
    // vacation, 13th; notice in lieu, indemnified 13th, fine.
    std::array<Money, 9> bases{}, valores{};
    Money valorfgts, contribuicao, total;
};
BlocoGrrf blocogrrf(Connection& conexao, const ContextoDoResumo& contexto, const CentroDoResumo* centro = nullptr);
// The block from the month's sums by item (`somas`: 9990 to 9998 and 4031 to 4045) and its social contribution:
// the bases and values in the block's order, the fines 4041 to 4045 as one value, the FGTS their sum.
void preencherblocogrrf(BlocoGrrf& bloco, const QMap<int, Money>& somas, const Money& contribuicao);

// The income tax withheld by kind and the PIS the tax procedure returned, with the pending PIS that the
// PIS block prints.
struct BlocoIrf {
    bool imprimir = false; // the regime below 2 and neither index 4 nor 6
    Money folha, quinzenal, ferias, decimo, rescisao, autonomos;
    Money total() const { return folha + quinzenal + ferias + decimo + rescisao + autonomos; }
    Money pissalario, pisdecimo, pispendente, piscentro;
};
BlocoIrf blocoirf(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa,
                  const CentroDoResumo* centro = nullptr);

struct BlocoPis {
    bool imprimir = false;
    bool pendente = false;  // "PENDENTE" in place of "SALÁRIO", the 13th left empty
    bool anterior = false;  // "PENDENTE ANTERIOR" and "TOTAL" shown
    Money salario, decimo, pendenteanterior, total;
};
// Uses (and completes) the PIS figures the income-tax block left.
BlocoPis blocopis(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa,
                  BlocoIrf& irf, const CentroDoResumo* centro = nullptr);

struct QuantidadesModeloI {
    bool imprimir = false;
    int anterior = 0, admissoes = 0, demissoes = 0, entradas = 0, saidas = 0;
    int atual() const { return anterior + admissoes + entradas - demissoes - saidas; }
};
QuantidadesModeloI quantidadesmodeloi(Connection& conexao, const ContextoDoResumo& contexto,
                                      const CentroDoResumo* centro = nullptr);

// "FUNCIONÁRIOS ATIVOS: 12", "FUNCIONÁRIOS EM DESLIGAMENTO: 1", "TOTAL DE FUNCIONÁRIOS: 13".
QStringList quantidadesmodeloii(Connection& conexao, const ContextoDoResumo& contexto,
                                const CentroDoResumo* centro = nullptr);
// The six leave texts, "ACIDENTE DE TRABALHO: 0000" first.
QStringList afastamentos(Connection& conexao, const ContextoDoResumo& contexto, const CentroDoResumo* centro = nullptr);
