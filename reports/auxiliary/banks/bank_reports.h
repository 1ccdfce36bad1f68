#pragma once
#include "frame/data/dataset.h"
#include "frame/report/fortes_report.h"

// "CADASTRO DE BANCOS E AGÊNCIAS": the establishment's banks and agencies with their current accounts.
class Tffrtban : public Tffortes {
public:
    explicit Tffrtban(Connection& conexao);
    Dataset relatorio; // "select * from sp_relbancos (:emp) "
    void beforePrint() override;
    void afterPrint() override;
};

// Previews the establishment's banks and agencies (the banks form's print, installed by the reports' menu).
void imprimirbancos(QWidget* dono);
