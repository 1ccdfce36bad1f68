#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TCampos;
class Tfcadcnpj;

// "   CADASTRO DE SINDICATOS": the editor of one union of the current establishment, opened with
// atual().codigoselecionado (0 for a new one). It stays open after a save, showing the code written.
class Tfcadsin : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadsin(QWidget* parent = nullptr);

    QLabel* sincod = nullptr;
    TCampos* sinnom = nullptr;
    TCampos* sincgc = nullptr;
    QGroupBox* reversao = nullptr;
    QGroupBox* mesesreversao = nullptr;
    QPushButton* buscarnareceita = nullptr;
    QPushButton* BitBtn1 = nullptr;
    RecordForm kit;

    // "[F4] - Gravar".
    void gravarClick();
    // "Buscar Dados Rec. Federal".
    void buscarnareceitaClick();
    // Shows the look-up dialog modally and gives its result; tests replace it.
    std::function<int(Tfcadcnpj&)> mostrarconsulta;

protected:
    void primeiraExibicao() override;

private:
    void carregar();
};

extern Tfcadsin* fcadsin;
