#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class Dataset;

// The bank credit form's rules apart from its widgets: the layouts and their banks, file names and
// batch counters, the statement of the workers credited per cost centre, the marks, and the walk of the
// marked cost centres and their marked workers that every bank file and the credit list follow.

// The 26 layout choices ("BRADESCO (ARQUIVO)", ...) and the 12 calculation kinds ("MENSAL", ...).
const QStringList& leiautesdocredito();
const QStringList& calculosdecreditobancario();
// The bank number of a layout choice ("237", "001", ...).
QString febrabandoleiaute(int leiaute);
// The file name proposed for a layout on a day, in lower case; choices 8 and 9 (Caixa) take the six-digit
// code of the company account and the next batch of the `caixa` counter.
QString nomedoarquivodocredito(int leiaute, const QDate& hoje, const QString& codigo = {}, int lotecaixa = 0);
// The counter (column of `seq`) that Ctrl+D edits and a written file advances; empty for a layout
// without numbered batches.
QString colunadelote(int leiaute);

// The last batch of a counter for the establishment; 0 without a row. Throws DatabaseError.
int lersequencia(Connection& conexao, int empresa, const QString& coluna);
// The number typed for Ctrl+D: dots and blanks removed; nothing for an empty answer or one that is no
// whole number.
std::optional<int> numerodolote(const QString& resposta);
// Stores the number in the counter, inserting the establishment's row when it is missing. Throws
// DatabaseError (rolled back).
void gravarnumerodolote(Connection& conexao, int empresa, const QString& coluna, int numero);
// Advances the layout's counter by one (a missing row becomes 1); nothing for a layout without one.
// gravarsequencia in a write of its own, avancarsequencia inside the write already open.
void gravarsequencia(Connection& conexao, int empresa, int leiaute);
void avancarsequencia(Connection& conexao, int empresa, int leiaute);

// What the form lists.
struct SelecaoDoCredito {
    int empresa = 0;         // empresaatual
    int plano = 0;           // planocentro
    int nivel = 1;           // position of the level item plus one
    QDate mes;               // mesescolhido
    QDate competenciaatual;
    int selecao = 9;         // funtfu 0..8, 9 every kind
    int calculo = 0;         // index in calculosdecreditobancario()
    int leiaute = 0;         // index in leiautesdocredito()
    int cargo = 0;           // position filter (funcar); 0 for none
};

// One calculated item of a worker's payslip (table cal).
struct ItemDoCalculo {
    int calpro = 0;
    QString calnom;
    Money calval;
};

struct FuncionarioDoCredito {
    int funcod = 0;
    QString funmat, funnom, funcpf, funpis, funcag, funcco, funcef;
    QString funend, funnum, funcpm, funbai, funcid, funcep;
    int funest = 0;
    bool marcado = false;
    Money calval;
    // The personal data of the card registration and the payslip files.
    QDate funadm, funnct;
    int funtfu = 0, funapo = 0, funcom = 0, funsex = 0, funciv = 0, funnac = 0, funoem = 0;
    QString funrge, funmae, funcnc, funema, funddd, funfon, funcel, arqdig;
    Money funsal, funsem;
    // The month's data (dme): position, cost centre and dependants.
    QString funcao, centro;
    int dmeirf = 0, dmesfa = 0;
    // Read only for the layouts that carry them: the payslip's items of the calculation, in code order,
    // the totals by code (9003 ...) and the nationality's name of the country code funnac.
    QList<ItemDoCalculo> itens;
    QMap<int, Money> totais;
    QString nacionalidade;
    // The registration shown to the bank: funmat, or the code when it is empty.
    QString matricula() const;
};

struct CentroDoCredito {
    int pcccod = 0;
    QString pcccta, pccnom;
    bool marcado = false;
    QList<FuncionarioDoCredito> funcionarios; // in the list's order (by name)
};

// The worker statement of a cost centre (parameters emp, adm, mac, esp, tfu, cef, cta, nbc, car).
QString sqlfuncionariosdocredito(const SelecaoDoCredito& s);
// Sets the statement and its parameters on a dataset (the form's worker list), for the cost centre's account.
void prepararfuncionariosdocredito(Dataset& q, const SelecaoDoCredito& s, const QString& pcccta);
// The cost centres of the chosen level, by name, each with its listed workers (marked or not).
// Throws DatabaseError.
QList<CentroDoCredito> centrosdocredito(Connection& conexao, const SelecaoDoCredito& s);
QList<FuncionarioDoCredito> funcionariosdocredito(Connection& conexao, const SelecaoDoCredito& s,
                                                  const QString& pcccta);
// The marked cost centres, each with only its marked workers: what a file and the list take.
QList<CentroDoCredito> creditosmarcados(const QList<CentroDoCredito>& centros);
// The marked workers of the marked cost centres in order, as a writer walks them.
QList<FuncionarioDoCredito> funcionariosacreditar(const QList<CentroDoCredito>& centros);

// Marks (1) or unmarks (0) the workers, one transaction. Throws DatabaseError (rolled back).
void marcarfuncionarios(Connection& conexao, int empresa, const QList<int>& funcionarios, int marca);
// Each worker (code) with its own mark, one transaction (inverting the marks).
void marcarfuncionarios(Connection& conexao, int empresa, const QList<std::pair<int, int>>& marcas);
// The same for cost centres of the plan; with no codes every cost centre of the plan, all levels.
void marcarcentros(Connection& conexao, int plano, const QList<int>& centros, int marca);
