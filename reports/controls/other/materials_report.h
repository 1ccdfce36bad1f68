#pragma once
#include "controls/other/materials_control.h"
#include "frame/report/fortes_report.h"

// The three printed models of the materials control.

// Model 1, "RELAÇÃO DE MATERIAIS - UNIFORMES - EPI'S": each worker's issues with their situation and his total.
class Tffrtmate : public Tffortes {
public:
    explicit Tffrtmate(const QList<TrabalhadorDosMateriais>& trabalhadores);
};

// Model 2: the signature sheet of the issues, then "MATERIAIS - UNIFORMES - EPI'S (NÃO DEVOLVIDOS)".
class Tffrtmat : public Tffortes {
public:
    explicit Tffrtmat(const QList<TrabalhadorDosMateriais>& trabalhadores);
};

// Model 3, "RECEBIMENTO DE EPI": the responsibility term of each worker.
struct EmpresaDoTermo {
    QString empnom, empcgm, empcid, empnuf;
};
class Tffrtmat2 : public Tffortes {
public:
    Tffrtmat2(const QList<TrabalhadorDosMateriais>& trabalhadores, const EmpresaDoTermo& empresa, const QDate& recibo);
};

void imprimirmateriais(ModeloDosMateriais modelo, const QDate& recibo, const QList<TrabalhadorDosMateriais>& t,
                       QWidget* dono);
