#pragma once
#include "frame/data/dataset.h"
#include "frame/report/fortes_report.h"

#include <QString>

class QWidget;

// The printed code of models 1 and 2: zeros in front up to four characters ("0007").
QString codigodaverba(const QString& procod);
// An incidence switch as model 1 prints it: "0" (or nothing) "Não", any other value "Sim".
QString incidenciadaverba(const QString& valor);

// What the three pay-item layouts share: the base page header with a wide title (the incidence listing's is
// the longest) and the registration number always prefixed, over the header row that lercabecalho() fills.
class LayoutDeVerbas : public Tffortes {
public:
    LayoutDeVerbas(const QString& caption, const QString& titulo);

protected:
    // The header's establishment: the current row of dm->empresas when it is open on the current
    // establishment, else read for it.
    void lercabecalho();
};

// Model 1: the registry's list dm->proventos as it stands, with the fourteen incidences of each item.
class Tffrtprov : public LayoutDeVerbas {
public:
    explicit Tffrtprov(Dataset& proventos);
    void beforePrint() override;
    void afterPrint() override;

private:
    Dataset& lista_;
};

// Model 2: codes and names of the system items, in code order.
class Tffrtprv2 : public LayoutDeVerbas {
public:
    explicit Tffrtprv2(Connection& conexao);
    Dataset proventos;
    void beforePrint() override;
    void afterPrint() override;
};

// The income-report and RAIS listing of every item, in code order.
class Tffrtpinc : public LayoutDeVerbas {
public:
    explicit Tffrtpinc(Connection& conexao);
    ~Tffrtpinc() override;
    Dataset pro;
    void beforePrint() override;
};

enum class RelatorioDeVerbas { Modelo1, Modelo2, Incidencias };

// The layout of a report, ready to render or preview, with the competence text set.
std::unique_ptr<LayoutDeVerbas> montarrelatoriodeverbas(RelatorioDeVerbas relatorio);
// The registry's print command: builds the layout, shows its preview modally and frees it; a database
// failure is shown in the error window.
void imprimirverbas(RelatorioDeVerbas relatorio, QWidget* dono);
