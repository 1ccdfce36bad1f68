#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QHash>

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QLineEdit;
class TQzComboBox;

// "   CÁLCULO DE RESCISÃO (COMPLEMENTAR)": the complement of the current worker of dm2.funcionarios, a
// worker already dismissed: the items of his normal termination beside those of the complement, the new
// base salary and the document choices, the calculation (F10) and its undo (Delete).
class Tfcalcrco : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalcrco(QWidget* parent = nullptr);

    int codfuncionario = 0;
    Money salarioanterior;

    CampoData *datadoaviso = nullptr, *ultimodiatrabalhado = nullptr, *datapagamento = nullptr;
    CampoInteiro *aptrabalhado = nullptr, *apindenizado = nullptr;
    CampoValor *diferenca = nullptr, *vresbcc = nullptr;
    TQzComboBox *codigofgts = nullptr, *causarescisao = nullptr, *vresc21 = nullptr, *quitacao = nullptr,
                *resrcc = nullptr, *pagarartigonono = nullptr, *pagarartigo479 = nullptr, *campo56 = nullptr;
    QLineEdit* vresv21 = nullptr;
    DataGrid *RxDBGrid1 = nullptr, *RxDBGrid2 = nullptr;
    Dataset calculos, complementar;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void calculorescisaoClick();    // F10
    void descalculorescisaoClick(); // Delete
    void datapagamentoExit();
    void diferencacctcomplementarClick(); // F5
    void impressaosemmioloClick();        // Ctrl+M
    void imprimir1621Click();             // Ctrl+F
    void impressaogrfcClick();            // Ctrl+G

protected:
    void primeiraExibicao() override;
    void done(int result) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void reabrir();
    void fecharlogo();
    QHash<QString, QAction*> comandos_;
    bool fechando_ = false;
};
extern Tfcalcrco* fcalcrco;
