#pragma once
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Connection;

// A cost centre of the establishment's plan as the transfer reads it.
struct CentroDeCustos {
    int pcccod = 0;
    QString pcccta;
    QString pccnom;
    int tomtip = 0;
};
std::optional<CentroDeCustos> lercentrodecustos(Connection& conexao, int planocentro, int codigo);

struct RecusaTransferencia {
    QString mensagem;
    QString campo; // "centro", "centro2", "motivo1"
    bool vazia() const { return mensagem.isEmpty(); }
};
// The checks before the transfer, in order: origin, destination, distinct centres, a reason of at least
// 8 characters once trimmed.
RecusaTransferencia verificartransferencia(int origem, int destino, const QString& motivo);

struct Transferencia {
    int empresa = 0;
    QDate competencia;
    QString login;
    CentroDeCustos origem;
    CentroDeCustos destino;
    QString motivo;
};
// Moves every active worker of the origin (conditions up to 80, kinds 0, 7 and 8) to the destination,
// each with its history row, and commits once for all. `andamento` hears each worker's name. Returns how
// many moved.
int transferircentrodecustos(Connection& conexao, const Transferencia& t,
                             const std::function<void(const QString&)>& andamento = {});
