#pragma once
#include "calc/vacation/collective/collective_documents.h"
#include "frame/report/fortes_report.h"
#include "frame/report/report_document.h"

class Dataset;
class QWidget;
struct OpcoesDaColetiva;

// The documents of a collective vacation for every selected worker of the collective calculation form
// (dm2->funcionarios, each worker's period and items reloaded as the list is walked), each worker on pages
// of his own.

// The vacation notice and receipt of every worker with a calculated enjoyment.
class Tffrtavfe {
public:
    explicit Tffrtavfe(const EscolhasDosDocumentos& escolhas) : escolhas_(escolhas) {}
    ReportDocument documento();

private:
    EscolhasDosDocumentos escolhas_;
};

// The sold-days request and receipt of every worker whose enjoyment printed has sold days.
class Tffrtsoab {
public:
    explicit Tffrtsoab(const EscolhasDosDocumentos& escolhas) : escolhas_(escolhas) {}
    ReportDocument documento();

private:
    EscolhasDosDocumentos escolhas_;
};

// "  FALTAS": the absences of each worker's acquisition period in days, with the table of absences.
class Tffrtftac : public Tffortes {
public:
    Tffrtftac();
    void beforePrint() override;
};

// "  MÉDIAS" / "COMPOSIÇÃO DE MÉDIAS": the averages of each worker's enjoyment, of the vacation (kind 3)
// or, without them, of the monthly payroll (kind 0).
class Tffrtmedc : public Tffortes {
public:
    Tffrtmedc();
    void beforePrint() override;
    // After printing: no selected worker had an average to print.
    bool semmedias() const { return semmedias_; }

private:
    bool semmedias_ = false;
};

// "MENSAGENS DE ERROS E INFORMATIVO CÁLCULO DE FÉRIAS COLETIVAS": the log of the last run.
class Tffrterrofe : public Tffortes {
public:
    explicit Tffrterrofe(Dataset& erros);
    void beforePrint() override;

private:
    Dataset& erros_;
};

// The document choices of the collective calculation's options.
EscolhasDosDocumentos escolhasdacoletiva(const OpcoesDaColetiva& opcoes);

// The previews of the collective calculation form's prints and of its log window, over `dono`.
void imprimiravisosdacoletiva(const OpcoesDaColetiva& opcoes, QWidget* dono);
void imprimirabonosdacoletiva(const OpcoesDaColetiva& opcoes, QWidget* dono);
void imprimirmediasdacoletiva(QWidget* dono);
void imprimirfaltasdacoletiva(const QString& mes, QWidget* dono);
void imprimirlogdacoletiva(const QString& mes, Dataset& erros, QWidget* dono);
