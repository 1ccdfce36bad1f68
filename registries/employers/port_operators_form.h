#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCampos;

// "   OPERADORES PORTUÁRIOS     (RAT- FAP)": the employer's port operators and, for the selected one,
// its RAT rates and FAP factors.
class Tfselopfap : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselopfap(QWidget* parent = nullptr);
    ~Tfselopfap() override;

    Dataset operadores;
    Dataset aliquotas;
    DataGrid* grid1 = nullptr; // operators
    DataGrid* grid2 = nullptr; // rates
    QGroupBox* painel = nullptr;
    QLineEdit* codigo = nullptr; // hidden: the rate's code, 0 for a new one
    TCampos* aliqrat = nullptr;
    TCampos* fap = nullptr;
    QPushButton* gravar = nullptr;
    QAction* inseriroperador = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravarClick();
    // Entering either grid: the panel is disabled and reset to RAT 0 and FAP 1,0000.
    void entrarnagrade();
    // The field brings the typed RAT rate and FAP factor within their bounds.
    void ajustarcampos();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abriraliquotas();
    // The operator the panel's rate belongs to (taken when the panel is opened).
    QString codlotacao_;
    QString nrinsc_;
    RecordForm kit_;
};

extern Tfselopfap* fselopfap;
