#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QPushButton;
class TCampos;

// "  EMPRESAS DE TRANSPORTE": a company's name and subsystem number.
class Tfemptra : public ModalForm {
    Q_OBJECT
public:
    explicit Tfemptra(QWidget* parent = nullptr);
    TCampos* descricao = nullptr;
    CampoInteiro* subsistema = nullptr;
    QPushButton* prosseguir = nullptr;
};

// "  CADASTRO DE EMPRESAS E LINHAS DE TRANSPORTE": the companies and lines of the current establishment
// in the competence month.
class Tfcadetr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadetr(QWidget* parent = nullptr);
    ~Tfcadetr() override;

    DataGrid* RXDBGrid1 = nullptr;
    TCampos* vetrnom = nullptr;
    TCampos* vetriti = nullptr;
    CampoValor* vetrvpa = nullptr;
    CampoInteiro* etrsub = nullptr;
    QPushButton* gravar = nullptr;
    QAction* inseriretr = nullptr;
    QAction* inserirlinha = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    int vetrcod = 0;
    int vetrlin = 0;

    Dataset ClientDataSet1;

    // Asks the company's name and subsystem (Tfemptra, modal); false on Cancel. Tests answer it.
    std::function<bool(QString& nome, int& subsistema)> pedirempresa;

    void linhaatual();
    void inseriretrClick();
    void inserirlinhaClick();
    void BitBtn1Click();
    void alterarClick();
    void excluirClick();

private:
    void reler();
    int linhadatabela() const;
    int empresadatabela() const;
};
extern Tfcadetr* fcadetr;
