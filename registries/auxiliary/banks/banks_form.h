#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

#include <functional>

class DataGrid;
class QAction;
class QLineEdit;
class QPushButton;
class TCampos;

// "  CADASTRO DE BANCOS E AGÊNCIAS": the banks and agencies of the current establishment (dm->bancos),
// with their current accounts (Tfcadcco) and the list print.
class Tfcadban : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadban(QWidget* parent = nullptr);
    ~Tfcadban() override;

    DataGrid* grid = nullptr;
    QLineEdit* bancod = nullptr; // hidden, "000"
    TCampos* bannum = nullptr;
    TCampos* agenum = nullptr;
    QPushButton* BtnColor1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* contacorrente = nullptr;
    QAction* imprimirbancos = nullptr;
    QAction* outraempresa = nullptr;
    QAction* localizar = nullptr;
    bool teclaesc = false;
    int codpesquisa = 3;

    // The bank list print, installed by the reports (reports/auxiliary/banks).
    static std::function<void(QWidget*)> imprimir;

    RecordForm& kit() { return kit_; }
    void selecionarbancos();
    // Leaving the bank number and the agency (not by Esc).
    bool sairdonumero();
    bool sairdaagencia();
    void inserirClick();
    void alterarClick();
    void gravarClick();
    void excluirClick();
    void contacorrenteClick();
    void localizarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinha();
    RecordForm kit_;
};

extern Tfcadban* fcadban;

// "  CONTAS-CORRENTES": the establishment's own current accounts at the bank selected in the banks form.
class Tfcadcco : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcco(QWidget* parent = nullptr);
    ~Tfcadcco() override;

    DataGrid* grid = nullptr;
    TCampos* banc_c = nullptr;
    TCampos* banide = nullptr;
    TCampos* banedo = nullptr;
    TCampos* bancgc = nullptr;
    QLineEdit* dadosdobanco = nullptr; // the bank's number, name, clearing code and agency, read-only
    QPushButton* BtnColor1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    int bancod = 0;
    LoadedRecord lidaconta_; // the account shown, as read; empty for a new one

    void inserirClick();
    void alterarClick();
    void gravarClick();
    void excluirClick();

protected:
    void primeiraExibicao() override;

private:
    void mostrarlinha();
};

extern Tfcadcco* fcadcco;
