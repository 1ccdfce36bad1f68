#pragma once
#include "controls/salary/salary_correction.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QList>

#include <functional>

class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "  CORREÇÃO SALARIAL": raises by one percentage the registry salaries of a selection of workers or
// the amounts of the salary tables; simulates on entering the list, then makes it effective or cancels
// an effective one.
class Tfaumento : public ModalForm {
    Q_OBJECT
public:
    explicit Tfaumento(QWidget* parent = nullptr);
    ~Tfaumento() override;

    OptionForm opcoes;
    TCampos* percentual = nullptr;
    TCampos* arredondar = nullptr;
    TQzComboBox* opcao = nullptr;
    TCampos* motivo = nullptr;
    TQzComboBox* tipofuncionario = nullptr;
    TQzComboBox* pagamento = nullptr;
    TQzComboEdit* vpcccod = nullptr;
    QLineEdit* vpccnom = nullptr;
    TQzComboEdit* vfuncbo = nullptr;
    QLineEdit* nomedocargo = nullptr;
    int carcod = 0;
    TQzComboEdit* vfunniv = nullptr;
    QLineEdit* nomedonivel = nullptr;
    int vfuntab = 0;
    QLineEdit* nomedafaixa = nullptr;
    QLineEdit* vfunsal = nullptr;
    TCampos* salariocadastro = nullptr;
    TQzComboEdit* sincod = nullptr;
    QLineEdit* sinnom = nullptr;
    QGroupBox* proporcional = nullptr;
    QList<TCampos*> percentuais; // [k-1]: percentual01 ... percentual11
    Dataset funcionarios;        // the procedure's rows
    DataGrid* RxDBGrid1 = nullptr;
    QAction* atualizar = nullptr;
    QAction* atualizarfuncionario = nullptr;
    QAction* excluircorrecao = nullptr;
    bool teclaesc = false;

    // What the fields hold.
    ParametrosCorrecao parametros() const;
    void percentualsaiu();
    void opcaosaiu();   // fills the proportional table
    void opcaomudou();  // enabling, grid titles, reload
    void simular();     // on entering the list
    void atualizarClick();
    void atualizarfuncionarioClick();
    void excluircorrecaoClick();
    void imprimirClick();

    // The layouts, installed by the reports when they register.
    static std::function<void(Tfaumento*)> imprimir;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void efetivar(bool todos);
    void dadosdoaumento(bool qualquerOpcao = false);
    void mostrarparametros(const ParametrosCorrecao& p);
    void habilitar();
};
extern Tfaumento* faumento;
