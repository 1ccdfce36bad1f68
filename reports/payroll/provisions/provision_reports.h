#pragma once
#include "frame/data/money.h"
#include "frame/report/fortes_report.h"

#include <QList>
#include <QString>

#include <array>

class ListasDaProvisao;

// The provision reports of the workbench. Each walks the workbench's lists (centres, then workers, then
// provision rows) into printed lines, which the layouts draw: a line has a kind, a text (the worker's
// name or a total's label) and up to eight amounts in the report's columns.
struct LinhaDaProvisao {
    QString tipo;                   // "C" centre band, "H" column titles, "D" detail, "P" paid line, "T" total, "S" rule
    QString texto;                  // name, centre or label
    std::array<QString, 8> valores; // formatted "%10.2n" (or a date, a reference); empty when not printed
    bool novapagina = false;
};

struct CentrosDaProvisao {
    bool primeironivel = true; // the first level prints no centre bands nor centre totals
    bool umcentro = false;     // the one-centre flag: only the current centre
};

// Tffrtprm: the integral and monthly kinds. Throws DatabaseError.
QList<LinhaDaProvisao> linhasdaprovisaomensal(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtprv: the monthly balance kind. Throws DatabaseError.
QList<LinhaDaProvisao> linhasdosaldodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtrpr: the month's provisions per centre and for the establishment. Throws DatabaseError.
QList<LinhaDaProvisao> linhasdoresumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c);
// Tffrtcprv: the 13th-salary balances of the month before and of the month, from `consistencia`.
QList<LinhaDaProvisao> linhasdaconsistencia(ListasDaProvisao& listas);
// The column titles of the provision report by provision and kind (text column first).
QStringList titulosdorelatorio(int opcao, int tipo);

// A banded layout of provision lines under its column titles (the first column is the text).
class Tffrtprovisao : public Tffortes {
public:
    // `titulos`: the text column's and each value column's; `cabecalho`: they head every page.
    Tffrtprovisao(const QString& legenda, const QStringList& titulos, bool cabecalho, Connection* conexao);
    QList<LinhaDaProvisao> linhas;

protected:
    void beforePrint() override;
};

// "  PROVISÃO" integral and monthly (Tffrtprm), "  PROVISÃO" balance (Tffrtprv), "   RESUMO DA PROVISÃO"
// (Tffrtrpr), "  CONSISTENCIA PROVISÕES" (Tffrtcprv): the layout with its lines.
std::unique_ptr<Tffrtprovisao> relatoriodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                   Connection* conexao);
std::unique_ptr<Tffrtprovisao> resumodaprovisao(ListasDaProvisao& listas, const CentrosDaProvisao& c,
                                                Connection* conexao);
std::unique_ptr<Tffrtprovisao> consistenciadaprovisao(ListasDaProvisao& listas, Connection* conexao);
