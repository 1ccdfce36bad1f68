#pragma once
#include "files/statutory/nispis/nispis_reading.h"
#include "frame/report/fortes_report.h"

class Connection;

// Tffrtnis, "LEITURA ARQUIVO DE RETORNO NIS": one band per refused record of the NIS-PIS return (the worker,
// the field and the error with what to do, their codes and the content sent), below the current
// establishment's header.
class Tffrtnis : public Tffortes {
public:
    Tffrtnis(const QList<ErroDoRetornoNis>& erros, const QDate& competencia, Connection* conexao);

protected:
    void beforePrint() override;

private:
    QList<ErroDoRetornoNis> erros_;
};
