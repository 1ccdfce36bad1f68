#pragma once
#include "frame/report/report_layout.h"
#include "reports/workers/worker_report_form.h"

#include <QDate>
#include <QHash>
#include <QString>

class Connection;
class Dataset;

// "QUADRO DE HORÁRIO": the working-hours board posted at the workplace, per cost centre a table of its
// workers with registration, name, position, work card, working hours and weekly rest, two lines of
// remarks and the employer's signature with place and date.

// The workers of a centre (by account prefix) in the current registry: active, condition up to 80,
// admitted by the competence's end; kind `tipo` (`funtfu`), or 9 "TODOS" for employees, teachers and
// public servants only.
void abrirfuncionariosdoquadro(Dataset& linhas, int empresa, int tipo, const QDate& competencia,
                               const QString& pcccta);

// A worker's hours and weekly rest on the board.
struct HorarioDoQuadro {
    QString horario, descanso;
};
// From the shift row of the competence: "C/Escala" and "Variável" for a rotation schedule (`turtip` 1),
// otherwise the four times and "Domingo"; both empty without a row.
HorarioDoQuadro lerhorariodoquadro(Connection& conexao, int empregador, int turno, const QDate& competencia);
// The registration as the board prints it: the worker's code when it has nothing but zeros.
QString matriculadoquadro(const QString& funmat, const QString& funcod);

using HorariosDoQuadro = QHash<QString, HorarioDoQuadro>; // by `funcod`

class Tffrtqho : public ReportLayout {
public:
    Tffrtqho(const QList<CentroImpresso>& centros, HorariosDoQuadro horarios);
    QString caption = "  QUADRO DE HORÁRIO";
    QString obs1, obs2, dataimp;
    QString title() const override { return "QUADRO DE HORÁRIO"; }
};

class Tfquadro : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfquadro(QWidget* parent = nullptr);
    ~Tfquadro() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    void primeiraExibicao() override;
    const char* unidade() const override { return "uquadro"; }
};
extern Tfquadro* fquadro;
