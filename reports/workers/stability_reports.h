/*
 * Each report is split into a free function that opens the worker rows of a centre, a layout built
 * from the centres, and a form that joins the two through its overrides. The form supplies the
 * company, the month and the options, so the functions and layouts do not read the option bar
 * themselves.
 */
#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

// "ESTABILIDADE", "TEMPO DE EMPRESA" and "ANIVERSARIANTES": three short reports on the worker report frame.

// The statements, for the centre's account.
void abrirestabilidades(Dataset& linhas, int empresa, const QDate& competencia, const QString& pcccta);
// Any day of the month will do for mes, as it is moved back to the first.
void abrirtempodeempresa(Dataset& linhas, int empresa, const QDate& mes, const QString& pcccta, double tempo);
// ordenacao 0 by name, 1 by day of birth.
void abriraniversariantes(Dataset& linhas, int empresa, int mes, const QString& pcccta, int ordenacao);
// A worker of the stability list prints only with some stability.
bool temestabilidade(const ReportRow& linha);

// Hides the rows that fail temestabilidade when printing.
class Tffrtestabiliza : public Tffortes {
public:
    explicit Tffrtestabiliza(const QList<CentroImpresso>& centros);
};
class Tffrttemp : public Tffortes {
public:
    explicit Tffrttemp(const QList<CentroImpresso>& centros);
    // Sum of the rows of all the centres, filled by the constructor and printed in the summary.
    int qtd_fun = 0;
};
class Tffrtaniv : public Tffortes {
public:
    explicit Tffrtaniv(const QList<CentroImpresso>& centros);
};

// Works on the current month of the system and offers only the level as an option.
class Tfestabil : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfestabil(QWidget* parent = nullptr);
    ~Tfestabil() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "uestabil"; }
};
extern Tfestabil* festabil;

// Has its own month, and passes the amount typed as "tempo" to the procedure as a number.
class Tfreltemp : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfreltemp(QWidget* parent = nullptr);
    ~Tfreltemp() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "ureltemp"; }
};
extern Tfreltemp* freltemp;

// Takes the month from its option but uses only the month number in the query; the sort order
// comes from the option bar.
class Tfrelaniv : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelaniv(QWidget* parent = nullptr);
    ~Tfrelaniv() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelaniv"; }
};
extern Tfrelaniv* frelaniv;
