#pragma once
// "  COMPETÊNCIA ", "  FICHA FINANCEIRA" and "  SALDO FGTS (MULTA)"
#include "controls/financial/financial_record.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

// The month of the manual financial record: a month before the competence becomes the competence while
// Tfficha is open; closing it (or the prompt) brings the saved competence back.
class Tfcompffi : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcompffi(QWidget* parent = nullptr);
    ~Tfcompffi() override;
    void done(int result) override;

    OptionForm opcoes;
    CampoMes* mesinformado = nullptr;
    QPushButton* prosseguir = nullptr;
    QDate competenciasalva;

    void prosseguirClick();
};
extern Tfcompffi* fcompffi;

// The entry form: the worker of the month, the kind, his calculated items and a line to write one more.
class Tfficha : public ModalForm {
    Q_OBJECT
public:
    explicit Tfficha(QWidget* parent = nullptr);
    ~Tfficha() override;

    CampoInteiro* vfuncod = nullptr;
    QLineEdit* vfunnom = nullptr;
    QComboBox* calculo = nullptr;
    QLineEdit* mesinformado = nullptr;
    DataGrid* lista = nullptr; // the item list (its object name is "financeira")
    CampoInteiro* vprocod = nullptr;
    QLineEdit* nomedoprovento = nullptr;
    CampoInteiro* vpcccod = nullptr;
    QLineEdit* nomedocentro = nullptr;
    QLineEdit* vdigref = nullptr;
    CampoValor* vdigqtd = nullptr;
    CampoValor* vdighrs = nullptr;
    CampoValor* vdigval = nullptr;
    QPushButton* gravar = nullptr;
    QMenu* menu = nullptr;

    Dataset financeira;
    Money vdigpct;
    int pcc_atual = 0;
    QString centro_atual;
    QString cta_atual;
    bool teclaesc = false;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }
    int funcionario() const;
    int especie() const;

    void selecionarfuncionario();
    void entrarnalista();
    void codigodoeventoSaiu();
    void codigodocentroSaiu();
    void gravarClick();
    void lancardigitados();
    void excluirClick();
    void excluirtodasClick();
    void trocarcentroClick();
    void atualizardadosClick();
    void atualizarindicesClick();
    void refazprovisaoClick();
    void informarsaldoClick();
    void grrfautomaticaClick();
    void selecionarempresaClick();
    void focar(const QString& name) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAction* novo(const QString& nome, const QString& legenda, const QKeySequence& atalho);
    void limpar();
    void abrirlista();
    void lercentroatual(bool limpar);
    void mostrarcomandos(bool visivel);
    bool gravarlinha();
    QHash<QString, QAction*> comandos_;
};
extern Tfficha* fficha;

// The worker's FGTS balance for the fine.
class Tfsaldofg : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsaldofg(QWidget* parent = nullptr);
    ~Tfsaldofg() override;
    QLineEdit* nome = nullptr;
    CampoValor* saldofgts = nullptr;
    QPushButton* atualizar = nullptr;
    void atualizarClick();
};
extern Tfsaldofg* fsaldofg;
