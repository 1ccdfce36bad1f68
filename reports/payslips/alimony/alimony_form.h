#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/payslips/alimony/alimony_receipts.h"

class CampoData;
class CampoMes;
class DataGrid;
class QAction;
class TQzComboBox;

// "    RECIBO DE PAGAMENTO PENSÃO ALIMENTÍCIA": the month's alimony items of a kind of calculation,
// listed when the focus enters the grid and dropped when it leaves for the options; F10 previews one
// receipt per listed item, Alt+L finds a worker in the list by name or registration. Opened through
// abrirmodulo.
class Tfrelpda : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelpda(QWidget* parent = nullptr);

    OptionForm barra;
    CampoData* dataimpressao = nullptr;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    DataGrid* grid = nullptr;
    QAction* imprimir = nullptr;
    QAction* localizar = nullptr;
    // The list (abrirpensoes), open while the grid has the focus.
    Dataset funcionarios;

    bool listaaberta() const { return aberta_; }
    // Entering the grid: the list, its messages (none found; alimony without beneficiary register).
    void montarlista();
    void fecharlista();
    // What F10 previews. Throws DatabaseError.
    ReportDocument documento() const;
    void imprimirrecibos();
    void localizarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
    bool aberta_ = false;
};
extern Tfrelpda* frelpda;
