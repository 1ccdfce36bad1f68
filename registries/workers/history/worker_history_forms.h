#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_fields.h"

class Dataset;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class CampoData;
class CampoValor;

// "   HISTÓRICO FUNCIONAL": the free text of the worker in codigoselecionado. A dated line is added on
// opening; closing asks to save only when the user changed the text.
class Tfcadhist : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadhist(QWidget* parent = nullptr);
    int funcod = 0;
    QPlainTextEdit* historico = nullptr;
    bool regravar = false;
    void done(int resultado) override;

protected:
    void primeiraExibicao() override;

private:
    bool carregando_ = false;
    bool perguntou_ = false;
    LoadedRecord lido_; // the history as read on opening; empty when the worker had none
};

// "     DADOS DE DESLIGAMENTO": the condition and termination data of the worker in codigoselecionado,
// read only.
class Tfdadosdesliga : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdadosdesliga(QWidget* parent = nullptr);
    QComboBox* condicaoatual = nullptr;
    QComboBox* causarescisao = nullptr;
    CampoData* datadoaviso = nullptr;
    CampoData* ultimodiatrabalhado = nullptr;

protected:
    void primeiraExibicao() override;
};

// "   CONTROLE AJUDA DE CUSTOS": the cost aid of the worker list's current row; the save updates the
// worker, the competence's monthly data and the list.
class Tfcadacu : public ModalForm {
    Q_OBJECT
public:
    Tfcadacu(QWidget* parent, Dataset& lista);
    QLineEdit* funnom = nullptr;
    CampoValor* funadc = nullptr;
    QPushButton* gravarbotao = nullptr;
    void gravarClick();

private:
    Dataset& lista_;
    int funcod_ = 0;
};

extern Tfcadhist* fcadhist;
extern Tfdadosdesliga* fdadosdesliga;
extern Tfcadacu* fcadacu;
