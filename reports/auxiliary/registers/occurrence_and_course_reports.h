#pragma once
#include "frame/report/fortes_report.h"

class Dataset;
class QWidget;

// "  IMPRESSÃO DO CADASTRO DE OCORRÊNCIAS": one line per row of the occurrence types' list.
class Tffrtoco2 : public Tffortes {
public:
    explicit Tffrtoco2(Dataset& lista);
    void beforePrint() override;

private:
    Dataset& lista_;
};

// "  IMPRESSÃO CADASTRO DE CURSOS": per course its name, its registration number and its content.
class Tffrtcrs : public Tffortes {
public:
    explicit Tffrtcrs(Dataset& lista);
    void beforePrint() override;

private:
    Dataset& lista_;
};

// The previews of the occurrence types' and the courses' lists, over the rows the list shows.
void imprimirtiposdeocorrencia(Dataset& lista, QWidget* dono);
void imprimircadastrodecursos(Dataset& lista, QWidget* dono);
