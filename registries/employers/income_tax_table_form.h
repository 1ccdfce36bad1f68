#pragma once
#include <QDialog>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

// "TABELA DE IMPOSTO DE RENDA (MES/ANO)": the income-tax bands of the competence (dm->irf) with their
// editors, and the month's complements shown below them.
class Tfcadirf : public QDialog {
    Q_OBJECT
public:
    explicit Tfcadirf(QWidget* parent = nullptr);
    ~Tfcadirf() override;

    DataGrid* RxDBGrid1 = nullptr;
    CampoInteiro* vfaixa = nullptr; // hidden
    CampoValor* vinicial = nullptr;
    CampoValor* vvalor = nullptr;
    CampoValor* vpercentual = nullptr;
    CampoValor* vdeducao = nullptr;
    QGroupBox* complementares = nullptr;
    CampoValor* minimoirf = nullptr;
    CampoValor* dependenteirf = nullptr;
    CampoValor* adicional = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* dadoscomplementares = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick(); // only while the grid has the focus
    void dadoscomplementaresClick();
    void gravarClick();
    bool sairdovalor();
    void copiarfaixa();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool mostrado_ = false;
    bool esc_ = false;
};

// "  COMPLEMENTO IRF": minimum withholding and deduction per dependant of the month; the additional
// deduction is shown and written as 0.
class Tfirfcmp : public QDialog {
    Q_OBJECT
public:
    explicit Tfirfcmp(Tfcadirf* dono);

    CampoValor* minimoirf = nullptr;
    CampoValor* dependenteirf = nullptr;
    CampoValor* adicional = nullptr; // disabled
    QPushButton* BitBtn1 = nullptr;

    void gravarClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Tfcadirf* dono_;
};

extern Tfcadirf* fcadirf;
extern Tfirfcmp* firfcmp;
