#pragma once
#include "frame/data/dataset.h"
#include "registries/payitems/pay_items.h"

#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TQzComboEdit;

// "   INCIDÊNCIAS": edits one pay item (the current row of dm->proventos) or creates a new earning or
// deduction, as `operacaoverba` asks when the form is made.
class Tfcadprov : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadprov(QWidget* parent = nullptr);
    ~Tfcadprov() override;

    QTabWidget* paginas = nullptr;
    QWidget* tab1 = nullptr;
    QWidget* tab2 = nullptr;
    QLineEdit* pro_cod = nullptr;
    QLineEdit* pro_nom = nullptr;
    QLineEdit* pro_pct = nullptr;
    QLineEdit* pro_val = nullptr;
    QComboBox* tprubr = nullptr;
    TQzComboEdit* nomeso = nullptr;
    QLineEdit* codeso = nullptr; // hidden
    QPlainTextEdit* ntplotacao = nullptr;
    TQzComboEdit* npj[4] = {};     // npjiap, npjirf, npjfgt, npjcsi (tags 0 to 3)
    TQzComboEdit* codigos[8] = {}; // codinccp ... codincsind, repdsr ... repaviso (tags 1 to 8)
    QLineEdit* descricoes[8] = {}; // ncodinccp ... nrepaviso
    QLineEdit* observacao = nullptr;
    QPushButton* botao1 = nullptr;
    QListWidget* lista[5] = {}; // lista1 ... lista5
    QLineEdit* vpropft = nullptr;
    QComboBox* vprocdc = nullptr;
    QComboBox* vprodec = nullptr;
    QComboBox* vprodig = nullptr;
    QPushButton* botao2 = nullptr;
    Dataset proeso;

    // The save of both buttons.
    void gravarClick();
    // Description of an eSocial incidence or repercussion code ("" for an empty code or none found).
    QString descricaoepro(int tributo, const QString& codigo);
    void selecionarproeso();
    // The nature picker (F2 on the nature); the choice when it ends with OK, otherwise the question
    // whether to drop the linked nature.
    void escolhernatureza();
    void aplicarnatureza(bool escolhida, int codigo, const QString& nome);
    // Code look-ups: the registry search on "epro" (tag 1 to 8) and on "paj" (tag 0 to 3).
    void escolhercodigo(int tag);
    void escolherprocesso(int tag);

    // The amounts typed that are no number, each a refusal on its field.
    Refusals conferirdigitado() const;
    Verba lerformulario() const;
    void escreverformulario(const Verba& v);
    bool segundapaginavisivel() const;
    // A field of the incidence lists, while the second page is hidden, sends the focus to the code.
    void focar(const QString& nome) override;

protected:
    void primeiraExibicao() override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void voltar();
    void mostrarsegundapagina(bool mostrar);

    RecordForm kit_;
    LoadedRecord lido_; // the item's row as read, which a save writes over
    int operacao_ = 0;
    bool inserida_ = false; // an item was created in this opening
};

extern Tfcadprov* fcadprov;
