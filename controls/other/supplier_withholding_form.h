#pragma once
#include "controls/other/supplier_withholding.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QPushButton;

// "  RETENÇÃO IRF PESSOA JURÍDICA": month by month, the invoices of the establishment's suppliers on which
// it withheld income tax or a federal contribution, one row per invoice and revenue code.
class Tfretenpj : public ModalForm {
    Q_OBJECT
public:
    explicit Tfretenpj(QWidget* parent = nullptr);
    ~Tfretenpj() override;

    Dataset pju; // the suppliers; the invoices are dm->vretido
    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    DataGrid* rxdbgrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    CampoData* vvredia = nullptr;
    CampoInteiro* vvrenfi = nullptr;
    CampoValor* vvreval = nullptr;
    CampoValor* vvreout = nullptr;
    CampoValor* vvrevre = nullptr;
    QComboBox* descricao = nullptr;
    QLineEdit* vvrecre = nullptr;
    QPushButton* gravar = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* menuoutraempresa = nullptr;
    QAction* menulocalizar = nullptr;
    QAction* menuexcluir = nullptr;
    QDate mes; // the form's month

    // Entering a grid: the month taken from "Mês e Ano"; false (and the focus back there) when it is
    // after the competence.
    bool conferirmes();
    void entrarnosfornecedores();
    void entrarnasnotas();
    void abrirnotas();
    void gravarClick();
    void excluirClick();
    void outraempresaClick();
    // Leaving "Irf Retido" with more than the base: refused, the focus stays (false).
    bool sairdoretido();
    enum class Opcoes { Fornecedores, Notas, Nenhuma };
    void mostraropcoes(Opcoes opcoes);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfretenpj* fretenpj;
