#pragma once
#include "frame/report/fortes_report.h"
#include "registries/auxiliary/positions/positions.h"

#include <memory>

class Dataset;
class QWidget;

// "  CARGOS": the rows of the positions registry's list (positions, functions or careers) in its order.
class Tffrtcar : public Tffortes {
public:
    explicit Tffrtcar(Dataset& cargos);

protected:
    void beforePrint() override;

private:
    Dataset& cargos_;
};

// The layout of a page of the positions registry (its rows and the kind of position it lists), with its
// month and its title ("CADASTRO DE CARGOS", "... FUNÇÕES", "... CARREIRAS PÚBLICAS").
std::unique_ptr<Tffrtcar> montarrelatoriodecargos(Dataset& cargos, TipoDoCargo tipo);
// IMPRIMIR of the registry: the preview of that layout over `dono`.
void imprimircargos(Dataset& cargos, TipoDoCargo tipo, QWidget* dono);
