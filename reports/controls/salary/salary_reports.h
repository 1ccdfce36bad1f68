#pragma once
#include "frame/report/fortes_report.h"

#include <functional>
#include <memory>

class Dataset;
class QWidget;

// "  NÍVEIS DE SALÁRIO": the levels and bands of the salary tables' list as it stands.
class Tffrtniv : public Tffortes {
public:
    explicit Tffrtniv(Dataset& lista);

protected:
    void beforePrint() override;

private:
    Dataset& lista_;
};

// The collective correction's result list as it stands: the workers' salaries (Tffrtaum) or the tables'
// bands (Tffrtaumt), before and after the raise.
class Tffrtaum : public Tffortes {
public:
    explicit Tffrtaum(Dataset& resultado, bool tabelas = false);

protected:
    void beforePrint() override;

private:
    Dataset& resultado_;
};
class Tffrtaumt : public Tffrtaum {
public:
    explicit Tffrtaumt(Dataset& resultado) : Tffrtaum(resultado, true) {}
};

// "CONTROLE DE CARGOS POR CENTRO DE CUSTOS": each centre's positions planned and occupied; a centre without
// positions leaves no trace. `centros` holds PCCNOM, `cargos` (one table per centre, in the same order)
// TCCDSC, TCCQTD, QTDE and SALDO.
class Tffrtcarc : public Tffortes {
public:
    Tffrtcarc(std::shared_ptr<TableSource> centros, std::vector<std::shared_ptr<TableSource>> cargos);
};

// "CONTROLE DE CARGOS  (NORMAL)": the employer's positions with the totals of the printed lines.
class Tffrtcar2 : public Tffortes {
public:
    explicit Tffrtcar2(Dataset& cargos);

protected:
    void beforePrint() override;

private:
    Dataset& cargos_;
};

// The layouts as the forms print them, with the competence's month.
std::unique_ptr<Tffrtniv> montarrelatoriodeniveis(Dataset& lista);
// The correction's simulated result: the workers' salaries (`cadastro`) or the tables' bands, titled with
// the reason and the percentage as typed.
std::unique_ptr<Tffrtaum> montarrelatoriodacorrecao(Dataset& resultado, bool cadastro, const QString& motivo,
                                                    const QString& percentual);
// Walks the centres (all, or the current one only), `abrircargos` reading each one's positions into
// `cargos`, and puts the list back on the centre it was on. Throws DatabaseError.
std::unique_ptr<Tffrtcarc> montarrelatoriodecargosporcentro(Dataset& centros, Dataset& cargos,
                                                            const std::function<void()>& abrircargos,
                                                            bool somenteatual);
std::unique_ptr<Tffrtcar2> montarrelatoriodecargosnormal(Dataset& cargos);

// Previews what `montar` lays out over `dono`; a failed reading shows the error window with the form's
// unit.
void visualizarrelatorio(const std::function<std::unique_ptr<Tffortes>()>& montar, const char* unidade,
                         QWidget* dono);
