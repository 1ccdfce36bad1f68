#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TableSource;

// The synthetic payroll sheet's data: the summary lines of table `rfp` for a month, kind of calculation,
// cost-centre level and regime, laid out in two columns (earnings left, deductions right), and the
// contribution blocks of the general summary computed from `cal` and the database's procedures.

// The options as the form's combos hold them (item indexes).
struct OpcoesDoResumo {
    int calculo = 0;       // calesp = index + 1 for 0..6; 7 kinds 1 and 7 together
    int nivel = 0;         // position in the "Nível" list; the level is index + 1
    int regimeproprio = 0; // 0 RGPS, 1 own regime, 2 both
    int selecao = 0;       // 0 normal, 1 domestic workers
    int fontepequena = 0;
    int qtdefuncionarios = 2; // 0 none, 1 model I, 2 model II
};

// "Folha de Pagamento Sintética (Mensal)" and the others, by kind of calculation.
QString titulodoresumo(int calculo);
// "JUNHO/2025".
QString mesextensodoresumo(const QDate& mes);

namespace sqlresumo {
QString niveis();
// The centres of the level with a positive summary line of the kind and regime, or a positive
// service-taker invoice dated in the month.
QString centros(const OpcoesDoResumo& opcoes);
// The lines of the selected centre (its account and every account below it).
QString linhas(const OpcoesDoResumo& opcoes);
// The establishment's item totals (the first level).
QString geral(const OpcoesDoResumo& opcoes);
} // namespace sqlresumo

// The month, establishment and options a summary is printed for.
struct ContextoDoResumo {
    OpcoesDoResumo opcoes;
    QDate mes;            // first day
    QDate competencia;    // the program's current competence
    int empresa = 0;      // the current establishment
    int plano = 0;        // its cost-centre plan
    int niveiscentro = 0; // levels of the plan's mask
};

// The levels of the plan as the "Nível" list shows them ("001", ...). Throws DatabaseError.
QStringList niveisdoresumo(Connection& conexao, int plano);
// Opens the centres of the options. Throws DatabaseError.
void abrircentrosdoresumo(Dataset& centro, const ContextoDoResumo& contexto);
// Opens the lines of the current centre of `centro` (closes `resumo` when there is none). Throws
// DatabaseError.
void abrirlinhasdoresumo(Dataset& resumo, const Dataset& centro, const ContextoDoResumo& contexto);

// One summary line of an item: code, name and the totals of its value, quantity, hours and days.
struct ItemDoResumo {
    int pro = 0;
    QString nom;
    Money val, qtd, hrs, dia;
};
// The rows of a dataset with columns rfppro, rfpnom, rfpval, rfpqtd, rfphrs, rfpdia whose value is
// positive, in the dataset's order.
QList<ItemDoResumo> itensdoresumo(Dataset& linhas);

// A printed row of the item list: the n-th earning beside the n-th deduction (code 0: that side empty).
struct LinhaDoResumo {
    int cpro = 0;
    QString ncpr;
    Money cval, chrs, cdia;
    qint64 cqtd = 0;
    int dpro = 0;
    QString ndpr;
    Money dval, dhrs, ddia;
    qint64 dqtd = 0;
};
// Items above 5000 fill the right column and the others the left, each from the top in the items' order.
QList<LinhaDoResumo> distribuiritens(const QList<ItemDoResumo>& itens);

// The establishment's columns the summary reads (`dm.empresas` of the option form).
struct EmpresaDoResumo {
    int emptip = 0;
    QString empcgc, empcg1, empnom;
    Money emppat, empfap, emppte, emppfp, empprp, emppea, empvpa, empvia;
    int empsim = 0;
    int emprir = 0;
};
// The column list the option form loads into `dm.empresas`.
QString sqlempresasdoresumo();
EmpresaDoResumo empresadoresumo(const Dataset& empresas);
// Reads the establishment with sqlempresasdoresumo(). Throws DatabaseError.
EmpresaDoResumo lerempresadoresumo(Connection& conexao, int empresa);

// The INSS block: the sums of sp_resumodoinss over the centres, netted into the amount due ("TOTAL")
// and the balance to compensate ("SALDO").
struct BlocoInss {
    bool calculado = false; // false for the indexes 1 and 4 and for the regime 2
    Money binsssal, baseterceiros, insssalemp, insssaltc, insssalrat;
    Money binssfer, inssferemp, inssfertc, inssferrat;
    Money binss13, inss13emp, inss13tc, inss13rat;
    Money empresa, segurados, terceiros, descontos, retencoes, reembolso, totalinss;
    Money cooperativa;
    // What the GPS breaks down: family allowance, maternity pay, the invoices' retention and the amounts of
    // earlier months (the sheet nets none of them apart).
    Money tfamilia, tmaternidade, retencao, inssanterior, tercanterior, binssout, compensacao;
    Money empfap;    // the factor shown in the RAT caption
    QString rotulorat; // "RAT" before 2010, else "RAT (FAP=1,0000)"
    bool imprimir() const { return calculado && totalinss + reembolso > Money(); }
};

// The reducible part (total less third parties) absorbs the reimbursement plus the compensation; what
// is left of the reimbursement is the balance. Changes `totalinss` and `reembolso`.
void liquidarinss(BlocoInss& bloco, Money compensacao);

// One centre's rate and regime flag for sp_resumodoinss: the service taker's RAT (`tomrat`) or the
// establishment's, multiplied from January 2010 by the month's factor in `efm` (the establishment's
// without a row). Throws DatabaseError.
struct TaxasDoCentro {
    Money pct_pat, pct_pte, empfap;
    int empsim = 0;
};
TaxasDoCentro taxasdocentro(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa,
                            int tomtip, Money tomrat, Money tompte);

// One call of sp_resumodoinss for a centre, its results added to the block (and the factor of its rate
// kept for the RAT caption). Throws DatabaseError.
struct ChamadaDoInss {
    QString pcccta;
    int tomtip = 0;
    Money tomrat, tompte;
    Money emp_pfp;
    int nivel = 0;
    int emp_dom = 0;
};
void somarinss(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa,
               const ChamadaDoInss& chamada, BlocoInss& bloco);
// "RAT" before 2010, else "RAT (FAP=1,0000)".
QString rotulodorat(const QDate& mes, Money empfap);

// The general summary's INSS block over the centres of the plan's last level. Throws DatabaseError.
BlocoInss blocoinssgeral(Connection& conexao, const ContextoDoResumo& contexto, const EmpresaDoResumo& empresa);

// "%10.2n".
QString valordoresumo(Money valor);
