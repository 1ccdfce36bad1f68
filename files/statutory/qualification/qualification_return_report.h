#pragma once
#include "files/statutory/qualification/qualification_return.h"
#include "frame/report/fortes_report.h"

#include <QDate>

class Connection;

// Tffrtqret, "   QUALIFICAÇÃO (RETORNO)": one block per worker of the return, his four data and the texts of
// the seventeen codes under their captions, below the current establishment's header.
class Tffrtqret : public Tffortes {
public:
    Tffrtqret(const QList<RetornoDaQualificacao>& lista, const QDate& competencia, Connection* conexao);

protected:
    void beforePrint() override;

private:
    QList<RetornoDaQualificacao> lista_;
};

