#pragma once
// The payment forms of the worker current in the calculation form's list:
// "  PAGAMENTO AUTÔNOMOS" (Tfpagauto, receipts in pga), "  PAGAMENTO TRANSPORTADORES AUTÔNOMOS" (Tfpagtran,
// freights in pta), "  PAGAMENTO AVULSOS" (Tfpagavu, production in pav) and
// "  CONTROLE DE PAGAMENTO INSS (MULTIPLOS VÍNCULOS)" (Tfpagmvi, other jobs in mvi).
#include "calc/plr/payments.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The worker current in the calculation form's list (dm2.funcionarios).
int funcionariodospagamentos();

// The twin forms of pga and pta.
class Tfpagamentos : public ModalForm {
    Q_OBJECT
public:
    Tfpagamentos(const QString& nome, const QString& legenda, const TabelaDePagamento& tabela, QWidget* parent);

    QLineEdit* dia = nullptr; // dd/MM/yyyy
    QLineEdit* numero = nullptr;
    QLineEdit* valor = nullptr;
    QLineEdit* referente = nullptr;
    QPushButton* gravar = nullptr;
    DataGrid* grade = nullptr;
    Dataset consulta;
    QAction* excluir = nullptr;

    void gravarClick();
    void excluirClick();

protected:
    void primeiraExibicao() override;

private:
    const TabelaDePagamento& tabela_;
};

class Tfpagauto : public Tfpagamentos {
    Q_OBJECT
public:
    explicit Tfpagauto(QWidget* parent = nullptr);
};
extern Tfpagauto* fpagauto;

class Tfpagtran : public Tfpagamentos {
    Q_OBJECT
public:
    explicit Tfpagtran(QWidget* parent = nullptr);
};
extern Tfpagtran* fpagtran;

class Tfpagavu : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpagavu(QWidget* parent = nullptr);

    QLineEdit* pavdia = nullptr;
    QLineEdit* pavqtd = nullptr;
    QLineEdit* pavval = nullptr;
    QLineEdit* pavref = nullptr;
    QLineEdit* pcccod = nullptr; // the cost centre's code (0: the worker's own)
    QLineEdit* nomedocentro = nullptr;
    QPushButton* gravar = nullptr;
    DataGrid* grade = nullptr;
    Dataset consulta;
    QAction* excluir = nullptr;

    void BtnColor1Click();
    void excluirClick();
    void centrooriginal(); // F3
    void nomedocentroButtonClick(); // F2 or the centre field's button: the search of the plan's last level

protected:
    void primeiraExibicao() override;

private:
    CentroDaProducao proprio_;
    QString conta_;
};
extern Tfpagavu* fpagavu;
