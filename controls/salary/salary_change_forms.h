#pragma once
#include "controls/salary/salary_changes.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "   CENTRO DE CUSTOS - CARGOS - SALÁRIOS": the active workers (or the one of codigoselecionado) with
// their cost centre, position and salary; the history of the current one follows the list.
class Tfcecasa : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcecasa(QWidget* parent = nullptr);
    ~Tfcecasa() override;

    Dataset funcionarios;
    Dataset historico;
    DataGrid* RXDBGrid1 = nullptr;

    // The history report's options, kept while the list is open.
    int modelo = 0;       // 0 model 1, 1 model 2
    int opcaomes = 0;     // 0 all months, 1 the month below
    QDate mesrelatorio;
    int opcaofuncionario = 0; // 0 every worker of the list, 1 the current one

    void atualizarClick();
    void importarClick();
    void transferirClick();
    void imprimirClick();
    void localizarClick();
    void abrirfuncionarios();
    void abrirhistorico();

    // The history report, installed by the reports when they register (the control list and whether
    // only the current worker prints).
    static std::function<void(Tfcecasa*, bool somenteatual)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfcecasa* fcecasa;

// "  ATUALIZAÇÃO (CENTRO DE CUSTOS - CARGO - SALÁRIO)": changes the current worker of the control list.
class Tfcadccs : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadccs(Tfcecasa* lista, QWidget* parent = nullptr);
    ~Tfcadccs() override;

    Tfcecasa* lista;
    OptionForm campos;
    CargoSalario antigo; // the list's current row when the form opened
    CargoSalario novo;   // what the fields hold (the salary is read from its field on saving)
    QLabel* titulo = nullptr;
    TQzComboEdit* nfaixa = nullptr;
    TCampos* funsal = nullptr;
    TQzComboEdit* centro = nullptr;
    TQzComboEdit* funcbo = nullptr;
    QLineEdit* funcao = nullptr;
    TQzComboEdit* sindic = nullptr;
    TQzComboEdit* nturno = nullptr;
    TQzComboBox* mtvalter = nullptr;
    TCampos* motivo1 = nullptr;
    TCampos* motivo2 = nullptr;
    TCampos* motivo3 = nullptr;
    DataGrid* historicogrid = nullptr;
    QAction* imprimirajustes = nullptr;
    QAction* excluirajuste = nullptr;
    QPushButton* gravar = nullptr;

    void gravarClick();
    void excluirajusteClick();
    void faixaClick();
    void centroClick();
    void cboClick();

private:
    void mostrarvalores();
    void mostrarexclusao();
    TrabalhadorAlterado trabalhador() const;
};
extern Tfcadccs* fcadccs;
