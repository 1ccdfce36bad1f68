#pragma once
#include "reports/payroll/line_report.h"

#include <QList>
#include <QString>

#include <memory>

class ListasDaProvisao;

// The provision reports of the workbench. Each walks the workbench's lists (centres, then workers, then
// provision rows) into printed lines (LinhaDoRelatorio), which Tffrtlinhas draws.
struct CentrosDaProvisao {
    bool primeironivel = true; // the first level prints no centre bands nor centre totals
    bool umcentro = false;     // the one-centre flag: only the current centre
};

// Tffrtprm: the integral and monthly kinds. Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdaprovisaomensal(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtprv: the monthly balance kind. Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdosaldodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtrpr: the month's provisions per centre and for the establishment. Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdoresumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtcprv: the 13th-salary balances of the month before and of the month, from `consistencia`.
QList<LinhaDoRelatorio> linhasdaconsistencia(ListasDaProvisao& listas);
// The column titles of the provision report by provision and kind (text column first).
QStringList titulosdorelatorio(int opcao, int tipo);

// "  PROVISÃO" integral and monthly (Tffrtprm), "  PROVISÃO" balance (Tffrtprv), "   RESUMO DA PROVISÃO"
// (Tffrtrpr), "  CONSISTENCIA PROVISÕES" (Tffrtcprv): the layout with its lines.
std::unique_ptr<Tffrtlinhas> relatoriodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                   Connection* conexao);
std::unique_ptr<Tffrtlinhas> resumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                Connection* conexao);
std::unique_ptr<Tffrtlinhas> consistenciadaprovisao(ListasDaProvisao& listas, Connection* conexao);
