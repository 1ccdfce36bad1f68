/*
 * Declares the list form and its entry window; the two work together through public members and
 * the global pointers, so that Tfcadvpp reads the current rows and the year of Tfcadppc and calls
 * its abrirvalores.
 */
#pragma once
#include "controls/other/health_plan_values.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

class CampoInteiro;
class CampoValor;
class DataGrid;
class QComboBox;
class QLabel;
class QPushButton;

// "  PLANO PRIVADO COLETIVO (DEPENDENTES)": per year, the amounts each dependant cost in the employer's
// collective private health plan, by operator.
class Tfcadppc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadppc(QWidget* parent = nullptr);
    ~Tfcadppc() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    QComboBox* nivel = nullptr;
    CampoInteiro* anoinformacao = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    DataGrid* RxDBGrid3 = nullptr;
    DataGrid* RxDBGrid4 = nullptr;
    // Each list after the first is opened with a key from the current row of the one before it, so
    // a row may be read only while its list is open and not empty.
    Dataset centro, funcionarios, dependentes, valores;

    int ano() const;
    void abrirlistas();
    void fecharlistas();
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void abrirvalores();

protected:
    void primeiraExibicao() override;
    // Turns focus changes into the opening or closing of the lists.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirfuncionarios();
    void abrirdependentes();
};
extern Tfcadppc* fcadppc;

// "   VALOR DEPENDENTES   ( <year> )": adds (codigoselecionado 0) or changes (1) an amount.
class Tfcadvpp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadvpp(QWidget* parent = nullptr);
    ~Tfcadvpp() override;
    QLabel* fdenom = nullptr;
    DataGrid* operadoras = nullptr;
    CampoValor* valor = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick();

protected:
    void primeiraExibicao() override;
};
extern Tfcadvpp* fcadvpp;
