#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QGroupBox;

// "  TABELA DE P.L.R.": the profit-sharing bands of the current establishment and competence, with the
// band's fields in a group enabled by "INSERIR NOVA FAIXA" or "ALTERAR FAIXA SELECIONADA".
class Tfcadplr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadplr(QWidget* parent = nullptr);
    ~Tfcadplr() override;

    Dataset plr;
    DataGrid* grid = nullptr;
    QGroupBox* grupo = nullptr;
    int plrfxa = 0; // the band edited; 0 a new one
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravar();
    // Back to the list: the group disabled and its fields cleared.
    void entrarnalista();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    RecordForm kit_;
    RecordFields campos_;
};

extern Tfcadplr* fcadplr;
