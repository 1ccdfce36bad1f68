#pragma once
#include "registries/auxiliary/common/registry_list.h"
#include "registries/workers/preliminary/preliminary_registration.h"

class CampoData;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "   REGISTRO PRELIMINAR DE TRABALHADORES": the preliminary registrations of workers of the current
// employer recorded in the competence, to send (enviado 0) or sent (F3 switches), with an edit box beside
// the list that is enabled by Insert or Alter and saved by "[F4]   &Gravar".
class Tfprecadastro : public RegistryList {
    Q_OBJECT
public:
    explicit Tfprecadastro(QWidget* parent = nullptr);
    ~Tfprecadastro() override;

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* estabelecimento = nullptr;
    QAction* alternar = nullptr;
    QGroupBox* caixa = nullptr;
    QLineEdit* nome = nullptr;
    QLineEdit* cpftrab = nullptr;
    QLineEdit* nistrab = nullptr;
    CampoData* dtadm = nullptr;
    CampoData* dtnascto = nullptr;
    QPushButton* gravar = nullptr;
    int codigo = 0;        // the hidden code: 0 for a new row
    LoadedRecord lido_;    // the row a change started from; empty for a new one
    int precadastro = 0;   // the list shown: 0 to send, 1 sent

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void estabelecimentoClick();
    void alternarClick();
    void gravarClick();
    // Empties the edit box (code 0).
    void limpar();

protected:
    void prepararlista() override;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfprecadastro* fprecadastro;
