#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"
#include "reports/termination/termination_form_report.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <optional>

class Connection;
class QWidget;

// The establishment's regime as the guide reads it.
struct RegimeDaGrrf {
    int empsim = 0; // 1 simplified tax regime
    int emppru = 0; // 1 rural producer
    int empfmm = 0;
};

// The guide's amounts: boxes 25 to 28 (bases) and 30 to 33 (deposits), with their sums 29 and 34.
struct ValoresDaGrrf {
    Money c25, c26, c27, c28, c29, c30, c31, c32, c33, c34;
};
// Groups the items of the termination (FGTS 4031 to 4038, fines 4041 to 4045, guide bases 9990 to 9998, in
// code order) into the boxes and completes the social contribution: item 9047 from January 2007 on, before
// it 0.5 % of the bases (unless the regime spares it) and, for a worker not domestic, 10 % of box 28.
ValoresDaGrrf valoresdagrrf(const QList<QPair<int, Money>>& itens, const QDate& mes,
                            std::optional<Money> contribuicao, const RegimeDaGrrf& regime, int categoria);
// The movement code of the cause ("Código").
QString codigodemovimentacao(int causa, int categoria);
// Box "13  Simples".
QString simplesdagrrf(const RegimeDaGrrf& regime);
// The causes without a guide: 0, 2, 5, 9, and 3 and 4 unless the FGTS is withdrawn (resfpd).
bool causasemgrrf(int causa, int resfpd);
// The month and kind of the guide's items: the complementary termination's (resmrc, kind 7) or the normal
// one's in the monthly payroll (resmcr, kind 1).
MesDaRescisao mesdagrrf(const ImpressaoDaRescisao& impressao, const QDate& resmcr, const QDate& resmrc);

// "  GRFP": the termination FGTS guide of the worker on one A4 page.
class Tffrtgrfp : public ReportLayout {
public:
    Tffrtgrfp(Connection& conexao, const ImpressaoDaRescisao& impressao);
    void beforePrint() override;
    const ValoresDaGrrf& valores() const { return valores_; }

private:
    Connection& conexao_;
    ImpressaoDaRescisao impressao_;
    ValoresDaGrrf valores_;
};

// Previews the guide of the worker; a cause without a guide shows "Para o Motivo do Desligamento Não é
// Impresso a GRRF" and a worker without the termination's items nothing. False when nothing was shown.
bool imprimirgrrf(const ImpressaoDaRescisao& impressao, QWidget* dono);
