#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// The worker transfer apart from its forms: which workers the list offers, the checks before a transfer,
// recording it (the transfer record ftr, the copy of the registration and of its child rows under a new
// code in the destination, the marks on the origin and the reversal of the origin's provisions) and
// cancelling it. The writes leave the commit to the caller, who runs them in one WriteTransaction.

// The list of workers that may be transferred (:emp the current establishment, :adm the competence).
QString sqllistatransferencia();

// The destinations a transfer offers (:opcao the kind, :empreg the current employer, :empcod the current
// establishment): kind 0 every establishment of the other employers, kind 1 the employer's other ones.
QString sqldestinos();

// The worker as the list row holds him.
struct TrabalhadorTransferido {
    int empreg = 0;  // employer
    int funemp = 0;  // establishment (the origin)
    int funcod = 0;  // code in the origin
    int funcon = 0;  // condition
    int funftr = 0;  // transfer mark
    int funtfu = 0;  // kind of worker (7 teacher)
    int funpag = 0;  // 0 monthly, 1 hourly
    int funpcc = 0;  // cost centre
    QString functa;  // account of the cost centre
    int arqdig = 0;  // eSocial registration of the link
    QDate fundte;    // date of arrival by transfer
};

// The worker of the current row of the list (sqllistatransferencia).
TrabalhadorTransferido trabalhadordalinha(const Dataset& lista);

// Why the worker cannot be transferred in the competence (the refusal's field is empty), or no message:
// a registration that arrived or left by transfer in the month, a termination in progress, a leave open
// in the month, an enjoyment of vacation from the month on.
Refusal recusaelegibilidade(Connection& conexao, const TrabalhadorTransferido& t, const QDate& competencia);

// Where and how the worker goes: the choices of the transfer form.
struct DestinoDaTransferencia {
    int empreg = 0;        // destination employer
    int empcod = 0;        // destination establishment (0: none chosen)
    QString empcg1;        // destination's CNPJ root
    int pcccod = 0;        // destination cost centre (0: none chosen)
    QString pcccta;        // its account
    QString pccnom;        // its name
    int pccemp = 0;        // its plan
    // Allocation in the destination.
    int funtur = 0;
    QString nturno;
    int funniv = 0;
    QString nnivel;
    int funtab = 0;
    QString nfaixa;
    Money funsal;
    int funsin = 0;
    QString sindic;
    int funcar = 0;
    QString funcbo;
    QString funcao;
    QString lotacao;       // codlotacao of elot; empty: none
    // Bank.
    int funccc = 0;        // 0 "NÃO", 1 "SIM"
    int funbco = 0;
    QString nbanco, nagenc, funnbc, funcag, funcco, funcef;
    // Reason ("11", "12", "13" of cre) and kind (0 same group or consortium, 1 between establishments).
    QString resdes;
    int tipodes = 0;
};

// The checks of "TRANSFERIR", in order; the first that fails is the refusal (field: the form's widget).
// A level below 1 clears level, table and their names in `destino` and lets the transfer go on without
// a salary table.
Refusal verificartransferencia(Connection& conexao, const TrabalhadorTransferido& t,
                               DestinoDaTransferencia& destino, const QDate& competencia);

// Records the transfer in the competence (the transfer date is its first day) and returns the worker's
// code in the destination. `cnpjorigem` is the registration number of the origin establishment (the
// previous employer's number of a transfer to the same group).
int gravartransferencia(Connection& conexao, const TrabalhadorTransferido& t, const DestinoDaTransferencia& destino,
                        const QDate& competencia, const QString& cnpjorigem);

// The provision balances of the origin that a transfer reverses, rounded to four decimals (ties to even);
// in January the 13th-salary balances count as 0.
struct SaldosDaProvisao {
    Money sfeant, ifeant, ffeant, sdeant, ideant, fdeant;
};
SaldosDaProvisao saldosatransferir(const SaldosDaProvisao& lidos, const QDate& competencia);

// A recorded transfer, as its active ftr row tells it.
struct TransferenciaGravada {
    bool encontrada = false;
    int empreg = 0;     // employer of the origin
    int ftremp = 0;     // origin
    int ftrcod = 0;     // code in the origin
    int ftrcon = 0;     // condition before the transfer
    int ftrccc = 0;     // origin cost centre
    int ftrdes = 0;     // destination
    int ftrnco = 0;     // code in the destination
    int ftrccd = 0;     // destination cost centre
    QString ftrcde;     // its account
    QDate ftrmac;       // competence of the transfer
    QDate ftrdtr;       // transfer date
    QString resdes;     // reason
    QString descricao;  // its description
    int tipodes = 0;
    int empregdestino = 0; // employer of the destination
};
// The active transfer of the worker out of the establishment, when there is one.
TransferenciaGravada transferenciaativa(Connection& conexao, int empresa, int funcionario);

// Whether the transfer's own eSocial events were sent: the destination registration, written unsent by the
// transfer, has since received a send date, receipt or protocol.
bool transferenciaenviada(Connection& conexao, const TransferenciaGravada& t);

// Undoes a recorded transfer: the destination registration and every row copied with it go, the moved
// calculated items return to the origin, the transfer record is closed (ativo 9) and the origin gets
// back its condition with no transfer mark. Returns the refusal when the transfer was sent.
Refusal cancelartransferencia(Connection& conexao, const TransferenciaGravada& t, const QDate& competencia);

// The columns of each child table that a transfer copies, apart from the worker's key (tests).
QStringList colunascopiadas(const QString& tabela);
