#pragma once
#include "calc/termination/termination_run.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QHash>

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QLineEdit;
class QPushButton;
class TQzComboBox;
class TQzComboEdit;

// "   CÁLCULO DE RESCISÃO (NORMAL)": the termination data of the current worker of dm2.funcionarios and
// its calculation (F10, "&Calcular a Rescisão"), official (rescisaosimulada false: the data stay in the
// worker's row) or simulated (proposed values, and everything calculated is removed on closing).
class Tfcalcres : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalcres(QWidget* parent = nullptr);

    int codfuncionario = 0;
    QDate meseanodocalculo;

    CampoData *resavp = nullptr, *resafa = nullptr, *projecaoaviso = nullptr, *respag = nullptr,
              *dtfimquar = nullptr;
    CampoInteiro *resapt = nullptr, *resapi = nullptr, *resqme = nullptr, *reshse = nullptr;
    CampoValor *resbcr = nullptr, *resdsr = nullptr, *ressfg = nullptr, *resrma = nullptr, *ressda = nullptr,
               *ressdp = nullptr, *ressdu = nullptr;
    TQzComboBox *rescau = nullptr, *res009 = nullptr, *res479 = nullptr, *multafgts = nullptr, *restav = nullptr,
                *indcumprparc = nullptr, *resfma = nullptr, *resthq = nullptr, *rescaf = nullptr,
                *resfpa = nullptr, *resspa = nullptr, *funtct = nullptr;
    TQzComboEdit *resdes = nullptr, *resnpt = nullptr, *proccs = nullptr; // F2 or the button: the picker
    QLineEdit *resnco = nullptr, *reschi = nullptr, *resobs = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QPushButton* botaocalculo = nullptr;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void calcularClick(); // F10
    // The values of the controls, as the calculation takes them.
    RescisaoInformada informada() const;
    // Leaving the notice date or the cause: the last day worked and the payment date proposed.
    void proporpeloaviso();
    void atualizarcausarescisao();
    void cadastroClick();   // Ctrl+D
    void digitacaoClick();  // F2
    void mediasClick();     // Ctrl+M
    void escolhermotivo();  // F2 in resdes
    void escolherprocesso(QLineEdit* campo); // F2 in resnpt, proccs

protected:
    void primeiraExibicao() override;
    void done(int result) override;

private:
    bool podefechar();
    void reabrircalculos();
    void reabrirnagrade();
    void atualizarfuncionario();
    void focarcontrole(const QString& nome);
    QHash<QString, QAction*> comandos_;
    ResultadoDaRescisao simulacao_;
    // The worker and the values of the last simulation, for its documents.
    struct {
        TrabalhadorEmRescisao trabalhador;
        RescisaoInformada dados;
    } simuladocom_;
    bool simulou_ = false;
};
extern Tfcalcres* fcalcres;
// True while a termination is calculated as a simulation (set by the workbench and the mode dialog).
extern bool rescisaosimulada;
