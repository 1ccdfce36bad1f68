#pragma once
#include "frame/report/fortes_report.h"

#include <memory>

class Dataset;
class Tfcadcar;

// "  CARGOS": the rows of the positions registry's list (positions, functions or careers) in its order.
class Tffrtcar : public Tffortes {
public:
    explicit Tffrtcar(Dataset& cargos);

protected:
    void beforePrint() override;

private:
    Dataset& cargos_;
};

// The layout of the registry's page, with its month and its title ("CADASTRO DE CARGOS", "... FUNÇÕES",
// "... CARREIRAS PÚBLICAS").
std::unique_ptr<Tffrtcar> montarrelatoriodecargos(Tfcadcar& registro);
// IMPRIMIR of the registry: the preview of that layout.
void imprimircargos(Tfcadcar* registro);
