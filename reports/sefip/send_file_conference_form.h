#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/sefip/send_file_conference.h"

#include <functional>

class DataGrid;
class QAction;
class TQzComboBox;

// "   RELATÓRIO DE CONFERÊNCIA SEFIP   (ARQUIVO DE ENVIO)": the records the month's SEFIP preparation wrote,
// by calculation choice, FPAS and collection code, taker by taker, and their conference list.
class Tfrelconf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelconf(QWidget* parent = nullptr);
    ~Tfrelconf() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* codigosfpas = nullptr;
    TQzComboBox* codigosgerados = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // takers
    DataGrid* RxDBGrid2 = nullptr; // workers
    QAction* imprimir = nullptr;
    QAction* localizar = nullptr;
    ListasDoArquivo listas;
    // The preview; tests replace it to read the document.
    std::function<void(ReportDocument&)> mostrar;

    // Entering a grid: the lists of the options on screen. A change of month, calculation or FPAS reads the
    // guide codes again; a change of code only the records. False when a read failed.
    bool entrarnasgrades();
    void imprimirconferencia();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelconf* frelconf;
