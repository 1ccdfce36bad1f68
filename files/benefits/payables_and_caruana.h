#pragma once
#include "files/benefits/card_orders.h"
#include "frame/data/money.h"

#include <QDate>
#include <QSet>
#include <QString>

class Dataset;

// --- the accounts-payable list (TOTEM) ------------------------------------------------------------------

// The kind of calculation of "Cálculo"'s position: 1 monthly, 2 fortnightly advance, 5 and 6 the 13th's
// instalments.
int calculodototem(int posicao);
// The workers with a positive net pay (9005) in the calculation of the competence (:mac, :esp), by
// "Seleção dos Funcionários": 0 up to condition 83, 1 up to 80 (leaves out notice and dismissal), 2 in
// termination (83) only. Parameters :emp, :mac, :esp.
QString sqltotem(int selecao);
// The integration file of the list: the issue date, then per worker his registration numbers, bank
// account and net pay.
PedidoDeCartao pedidototem(Dataset& lista, const QDate& emissao);

// --- Caruana cardholders --------------------------------------------------------------------------------

// The registry's workers of one of the six selections (0 all up to 83, 1 active up to 80, 2 on a leave
// starting in the month, 3 on a leave returning in the month, 4 in termination, 5 dismissed), with the
// latest active leave that starts or ends in the month (`funafa`/`funret` as diaafa/diaret), ordered by
// name. Parameters :emp, :ini, :fin.
QString sqlcaruana(int selecao);

// A worker as the cardholder file takes him.
struct CartaoCaruana {
    int FUNCOD = 0;
    QString FUNNOM, EMPCGC, FUNCPF, FUNNCT, FUNRGE, FUNSSP, FUNOEM, FUNDRG, FREPAI, FUNMAE, FUNCIV, FUNNAC,
        FUNSEX, FUNEND, FUNNUM, FUNCNC, FUNCPM, FUNBAI, FUNCID, FUNEST, FUNCEP, FUNFON, FUNCEL, FUNEMA, FUNCAO;
    Money FUNSAL;
    int ARQDIG = 0;
    int FUNCON = 0;
    QString FUNADM, RESAFA, DIAAFA, DIARET, FUNMAT;
};
// The current row of the list, converted: texts cut to their lengths, dates as ddmmyyyy (the empty date
// as an empty text), marital status "01" to "09" (any other "01"), nationality "01" Brazilian or "02",
// sex "M"/"F", the state's code.
CartaoCaruana cartaocaruana(const Dataset& lista);
QString estadocivilcaruana(int funciv);
QString nacionalidadecaruana(int funnac);
// The cardholder file of the marked workers ("INCLUSÃO" or "ALTERAÇÃO" as its first field).
PedidoDeCartao pedidocaruana(Dataset& lista, const QSet<int>& desmarcados, const QString& opcaoarquivo);
