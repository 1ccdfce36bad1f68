#pragma once
// "  IMPORTAR PLANILHA EXCEL": entries of pay items (and production lines of casual, self-employed and
// carrier workers) read from a spreadsheet into the month's entries.
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class Tfdigixls : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigixls(QWidget* parent = nullptr);

    QLineEdit* filename = nullptr;
    OptionForm opcoes;
    QComboBox* utilizar = nullptr; // 0 PIS, 1 MATRICULA, 2 CPF
    QPushButton* importar = nullptr;
    QPushButton* criarplanilha = nullptr;

    void BitBtn1Click();       // "&Importar Planilha"
    void criarplanilhaClick(); // "Criar Planilha &Excel": the template form
    void escolherarquivo();    // F2

    // The file dialog (a test puts its own answer in place): the chosen path, "" when none.
    static std::function<QString(QWidget*)> dialogodoarquivo;
};
extern Tfdigixls* fdigixls;
