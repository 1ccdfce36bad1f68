#pragma once
// "  CONTROLE DE PAGAMENTO INSS (MULTIPLOS VÍNCULOS)": what other employers paid the worker current in the
// calculation form's list in the competence.
#include "calc/plr/other_jobs.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tfpagmvi : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpagmvi(QWidget* parent = nullptr);

    QGroupBox* grupo = nullptr; // the input fields, enabled by "INSERIR PAGAMENTO"
    QLineEdit* mvidia = nullptr;
    QComboBox* tpinsc = nullptr;
    QLineEdit* mvicgc = nullptr;
    QLineEdit* mvinom = nullptr;
    QComboBox* indmv = nullptr;
    QLineEdit* mvivlr = nullptr;
    QLineEdit* cateso = nullptr;
    QLabel* descricaocategoria = nullptr;
    QPushButton* botao = nullptr;
    DataGrid* grade = nullptr;

    QAction* comando(const QString& nome) const;
    void inserirClick();
    void excluirClick();
    void importarClick();
    void botaoClick();
    void mvicgcExit();
    void catesoButtonClick();
    void limpar();

    // The category search (a test puts its own answer in place): the code chosen, "" when none.
    static std::function<QString(const QString& sql, QWidget*)> pesquisarcategoria;

protected:
    void primeiraExibicao() override;

private:
    void abrirlista();
    QList<QAction*> comandos_;
};
extern Tfpagmvi* fpagmvi;
