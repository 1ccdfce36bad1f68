#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/sefip/sefip_conference.h"

#include <functional>

class DataGrid;
class QAction;
class TQzComboBox;

// "   RELATÓRIO DE CONFERÊNCIA SEFIP   (FOLHA DE PAGAMENTO)": the SEFIP conference by the calculations of a
// month, by cost centre, in model 1 or 2, followed by the general summary in the same preview.
class Tfrelsefi : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelsefi(QWidget* parent = nullptr);
    ~Tfrelsefi() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* modelo = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid4 = nullptr; // workers
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* localizar = nullptr;
    ListasDaConferencia listas;
    // The preview; tests replace it to read the document.
    std::function<void(ReportDocument&)> mostrar;
    // The month being printed.
    QDate mesdorelatorio;

    bool entrarnasgrades();
    void imprimir(bool centroselecionado);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelsefi* frelsefi;
