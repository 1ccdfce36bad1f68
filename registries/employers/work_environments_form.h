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
class TQzComboBox;
class TQzComboEdit;

// "   AMBIENTE DE TRABALHO - FATORES DE RISCO": the employer's work environments on the left, the risk
// factors of the selected one on the right, each with its edit box.
class Tfcadamb : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadamb(QWidget* parent = nullptr);
    ~Tfcadamb() override;

    Dataset ambiente;
    Dataset fator;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;

    QGroupBox* box1 = nullptr;
    TCampos* dscamb = nullptr;
    QLineEdit* codamb = nullptr; // hidden
    TQzComboBox* localamb = nullptr;
    TQzComboBox* tpinsc = nullptr;
    TCampos* nrinsc = nullptr;
    QPushButton* botao1 = nullptr;

    QGroupBox* box2 = nullptr;
    TQzComboEdit* descricao = nullptr;
    QLineEdit* codfatris = nullptr; // hidden
    QLineEdit* seqamb = nullptr;    // hidden
    QPushButton* botao2 = nullptr;

    QAction* inserirambiente = nullptr;
    QAction* alterarambiente = nullptr;
    QAction* excluirambiente = nullptr;
    QAction* inserirfator = nullptr;
    QAction* alterarfator = nullptr;
    QAction* excluirfator = nullptr;

    // The handlers, public so that the tests act as the menus and buttons do.
    void inserirambienteClick();
    void alterarambienteClick();
    void excluirambienteClick();
    void inserirfatorClick();
    void alterarfatorClick();
    void excluirfatorClick();
    void botao1Click();
    void botao2Click();
    // Entering either grid: both boxes disabled and cleared.
    void entrarnagrade();
    // F2 on the factor: the registry search of risk factors.
    void pesquisarfator();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirambientes();
    void abrirfatores();
    void focar(const QString& campo) override;

    RecordForm kitambiente_;
    RecordForm kitfator_;
};

extern Tfcadamb* fcadamb;
