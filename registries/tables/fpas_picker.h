#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QLabel;
class QTimer;

// "  PESQUISA CEP" (the FPAS picker keeps that caption): the FPAS codes of table `fpas` with their
// other-entities codes and rates. Result Accepted (1) by Enter on the grid or a double click, with the
// chosen row current in `fpas` (`codigo`, `terc`, `aliq`; a null `codigo` means no row); Rejected (2)
// by Esc.
class Tfpesqfpas : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqfpas(QWidget* parent = nullptr);
    ~Tfpesqfpas() override;

    Dataset fpas; // "select * from fpas order by codigo, terc "
    QLabel* JvBehaviorLabel1 = nullptr;
    DataGrid* grid = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QTimer* pisca_ = nullptr;
};

extern Tfpesqfpas* fpesqfpas;

// What a caller takes from the picker.
struct EscolhaFpas {
    bool escolhido = false; // OK with a row
    QString codigo;
    QString terc;
    Money aliq;
};
// Reads the current row of an open picker after it closed with OK (escolhido false when it has none).
EscolhaFpas fpasescolhido(const Tfpesqfpas& picker, int resultado);
// Creates the picker, shows it modally, reads the choice and frees it.
EscolhaFpas escolherfpas(QWidget* parent = nullptr);
