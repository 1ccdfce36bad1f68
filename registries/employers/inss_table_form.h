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

// "TABELA DE INSS (MES/ANO)": the INSS bands of the competence (dm->inss) with their editors, and the
// month's complements shown below them.
class Tfcadinss : public QDialog {
    Q_OBJECT
public:
    explicit Tfcadinss(QWidget* parent = nullptr);
    ~Tfcadinss() override;

    DataGrid* RxDBGrid1 = nullptr;
    CampoInteiro* vfaixa = nullptr; // hidden
    CampoValor* vinicial = nullptr;
    CampoValor* vvalor = nullptr;
    CampoValor* vpercentual = nullptr;
    QGroupBox* complementares = nullptr;
    CampoValor* tetosalariofamilia = nullptr;
    CampoValor* quotasalariofamilia = nullptr;
    CampoValor* teto2salariofamilia = nullptr;
    CampoValor* quota2salariofamilia = nullptr;
    CampoValor* minimoinss = nullptr;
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
    // Leaving "Até": false (message shown, focus back) when the limit is refused.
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

// "  COMPLEMENTO INSS": the family-allowance ceilings and quotas and the minimum INSS guide of the month,
// copied from the open Tfcadinss and copied back after a save.
class Tfinscmp : public QDialog {
    Q_OBJECT
public:
    explicit Tfinscmp(Tfcadinss* dono);

    CampoValor* tetosalariofamilia = nullptr;
    CampoValor* quotasalariofamilia = nullptr;
    CampoValor* teto2salariofamilia = nullptr;
    CampoValor* quota2salariofamilia = nullptr;
    CampoValor* minimoinss = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void gravarClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Tfcadinss* dono_;
};

extern Tfcadinss* fcadinss;
extern Tfinscmp* finscmp;

// The question of a band save and of a complement save.
QString perguntafaixainss();
QString perguntacomplemento();
