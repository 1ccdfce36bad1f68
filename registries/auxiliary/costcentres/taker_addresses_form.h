#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QPushButton;
struct RespostaCep;

// "  ENDEREÇOS  (<account>)": the further addresses and telephones of the last-level account selected
// in the tree (fselpcc), for the plan of the current establishment. The main address (sequence 0) is
// neither changed nor deleted here.
class Tfendtom : public ModalForm {
    Q_OBJECT
public:
    explicit Tfendtom(QWidget* parent = nullptr);
    ~Tfendtom() override;

    Dataset enderecos;
    DataGrid* JvDBGrid1 = nullptr;
    QPushButton* BtnColor1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    bool inclusao = false;

    RecordForm& kit() { return kit_; }
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravarClick();
    void sairdocep();
    void aplicarenderecos(const RespostaCep& resposta);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinha();
    int conta() const;
    RecordForm kit_;
};

extern Tfendtom* fendtom;
