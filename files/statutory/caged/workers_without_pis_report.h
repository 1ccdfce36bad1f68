#pragma once
#include "files/statutory/caged/caged_reading.h"
#include "frame/report/fortes_report.h"

class Connection;

// Tffrtspis, "FUNCIONÁRIOS SEM PIS": the CAGED lines without PIS, name and admission, under the header of
// the program's current establishment, whichever establishment's lines they are.
class Tffrtspis : public Tffortes {
public:
    // `mes` the competence as the screen shows it ("05/2019").
    Tffrtspis(const QList<LinhaSemPis>& linhas, const QDate& competencia, const QString& mes, Connection* conexao);

protected:
    void beforePrint() override;

private:
    QList<LinhaSemPis> linhas_;
};
