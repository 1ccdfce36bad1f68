#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"

#include <functional>

class DataGrid;
class QAction;
class QCheckBox;
class TQzComboBox;

// "  NOTAS FISCAIS (TOMADORES)": the takers' invoices of a period (analytic) or the month's figures of
// each taker (synthetic).
class Tfrelnft : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelnft(QWidget* parent = nullptr);
    ~Tfrelnft() override;

    OptionForm barra;
    TQzComboBox* opcao = nullptr;
    CampoDataCompleta* inicio = nullptr;
    CampoDataCompleta* final = nullptr;
    CampoMes* mesinformado = nullptr;
    QCheckBox* impressaosequencial = nullptr;
    Dataset pcc; // the takers; the invoices of the current one are in dm->nfiscais
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QAction* localizar = nullptr;
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* outraempresa = nullptr;
    std::function<void(ReportDocument&)> mostrar;

    // Entering a list: the period checked, then the takers opened. False when refused.
    bool entrarnasgrades();
    void abrirnotas();
    void imprimir(bool centroselecionado);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelnft* frelnft;
