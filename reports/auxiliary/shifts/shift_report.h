#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/fortes_report.h"

#include <memory>

class Dataset;
class QButtonGroup;
class QPushButton;

// "  CADASTRO DE TURNOS": the listed shifts (dm2->turnos) with Monday's, Friday's and Saturday's times and,
// in the analytic report, the days of each shift under it.
class Tffrttur : public Tffortes {
public:
    Tffrttur(Dataset& turnos, bool analitico);

protected:
    void beforePrint() override;

private:
    Dataset& turnos_;
    bool analitico_;
};

// "   IMPRESSÃO TURNOS": analytic or synthetic, then the preview.
class Tfimptur : public ModalForm {
    Q_OBJECT
public:
    explicit Tfimptur(QWidget* parent = nullptr);
    QButtonGroup* RadioGroup1 = nullptr; // 0 "ANALÍTICO", 1 "SINTÉTICO"
    QPushButton* prosseguir = nullptr;
    // The layout of the choice, ready to render.
    std::unique_ptr<Tffrttur> montarrelatorio() const;
    void prosseguirClick();
};

extern Tfimptur* fimptur;
