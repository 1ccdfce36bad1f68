#pragma once
#include "frame/data/money.h"
#include "frame/report/fortes_report.h"

#include <QList>

class Connection;

// One line of a card order's printed list: the worker's name and the value of his credit.
struct LinhaDoCartao {
    QString rvvnom;
    Money rvvvlr;
};

// "Total: " and the total as "%10.2n": thousands separated, right-aligned in ten places.
QString totaldocartao(Money total);

// The printed list of a meal or food card order (Tffrtvisa, Tffrttick, Tffrtsodexo, Tffrtalelo: one layout,
// each form giving its selected list): the chosen workers with their values and the total, under the
// current establishment's header.
class Tffrtcartao : public Tffortes {
public:
    Tffrtcartao(const QList<LinhaDoCartao>& linhas, const QString& titulo, const QDate& competencia,
                Connection* conexao);

protected:
    void beforePrint() override;

private:
    QList<LinhaDoCartao> linhas_;
};
