#pragma once
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>
#include <QString>

class Connection;
class QWidget;

// A worker entitled to the fortnightly advance whose month is calculated without it.
struct SemAdiantamento {
    QString funnom;
    QString funtfu;   // the kind of worker as text
    QString situacao; // "SEM ADIANTAMENTO"
    QString admissao; // dd/MM/yyyy
};
// The kind of worker as this list writes it ("FUNCIONÁRIO", "DIRETORES", ... "SERV. PÚBLICOS").
QString tipodetrabalhadorsemadiantamento(int funtfu);
// The active workers of the establishment with the advance flag (funadt 1), a condition up to 82,
// funsfe 0, a monthly-payroll item in the month and no item of the fortnightly advance, by name.
// Throws DatabaseError.
QList<SemAdiantamento> funcionariossemadiantamento(Connection& conexao, int empresa, const QDate& mes);

// "  FUNCIONÁRIOS SEM ADIANTAMENTO QUINZENAL CALCULADO": name and admission of each worker.
class Tfrelfsq : public Tffortes {
public:
    Tfrelfsq(QList<SemAdiantamento> linhas, Connection* conexao);

protected:
    void beforePrint() override;

private:
    QList<SemAdiantamento> linhas_;
};

// The menu item: the list of the competence of the current establishment, previewed.
void imprimirsemquinzenal(QWidget* dono);
