/*
 * Declares two statistics by cost centre, each made of a function that opens the rows, a print
 * layout and a form joining them. The forms supply the option values and override the hooks of
 * WorkerReportForm, while the open functions depend only on their arguments.
 */
#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

// "ESTATÍSTICO (FUNÇÃO)" and "ESTATÍSTICO FAIXAS SALARIAIS": the positions and the salary ranges of each
// centre, counted by the database.

struct OpcoesDasFuncoes {
    int sel = 9;   // funtfu, 9 every kind
    int opc = 0;   // 1 only the active
    int aos = 1;   // 0 summary, 1 detail
    int modelo = 0; // 0 CELETISTAS (sp_funcoes), 1 SERV. PÚBLICOS (sp_funcoes2)
    // Starts as a null date, so it must be set before abrirfuncoes binds it; opcoes() fills it
    // from the form's month.
    QDate mac;
};
void abrirfuncoes(Dataset& linhas, const OpcoesDasFuncoes& o, int empresa, const QString& pcccta);
void abrirfaixassalariais(Dataset& linhas, int empresa, const QDate& mes, const QString& pcccta, Money faixa);

class Tffrtfunc : public Tffortes {
public:
    // `celetistas` adds the admission and salary columns.
    Tffrtfunc(const QList<CentroImpresso>& centros, bool celetistas);
};
class Tffrtsala : public Tffortes {
public:
    explicit Tffrtsala(const QList<CentroImpresso>& centros);
};

class Tfrelfunc : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelfunc(QWidget* parent = nullptr);
    ~Tfrelfunc() override;
    // Built anew from the option bar on each call, so later changes there do not reach a copy
    // already taken.
    OpcoesDasFuncoes opcoes() const;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelfunc"; }
};
extern Tfrelfunc* frelfunc;

class Tfrelsala : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelsala(QWidget* parent = nullptr);
    ~Tfrelsala() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelsala"; }
};
extern Tfrelsala* frelsala;
