#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/financial/financial_record.h"

#include <functional>

class DataGrid;
class QAction;
class QPushButton;
class TQzComboBox;

// "  SELEÇÃO DE EVENTOS": the user's own choice of pay items for the financial record (pff).
class Tfprovsel : public ModalForm {
    Q_OBJECT
public:
    explicit Tfprovsel(QWidget* parent = nullptr);
    ~Tfprovsel() override;

    Dataset proventos;
    Dataset selecionados;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QAction* localizar = nullptr;

    void incluir();
    void retirar();
    void limpar();

protected:
    void primeiraExibicao() override;
};
extern Tfprovsel* fprovsel;

// "  FICHA FINANCEIRA": each worker's pay items month by month over up to twelve months.
class Tfrelfin : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelfin(QWidget* parent = nullptr);
    ~Tfrelfin() override;

    OptionForm barra;
    CampoMes* mesinicial = nullptr;
    CampoMes* mesfinal = nullptr;
    TQzComboBox* verba = nullptr;
    QPushButton* botaodasverbas = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // the record
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    ListasDaFicha listas;
    QList<GridColumn> colunas;
    std::function<void(ReportLayout&)> mostrar;

    bool entrarnasgrades();
    void propormesfinal();
    void imprimir(bool todos);
    void fecharlista();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelfin* frelfin;
