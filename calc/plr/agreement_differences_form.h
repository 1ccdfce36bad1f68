#pragma once
// "    CÁLCULO E DIGITAÇÃO PERCENTUAL CONVENÇÃO COLETIVA DE TRABALHO": the differences of a retroactive raise
// for the workers of the calculation form's list (or the one worker of a termination, modulochamador 23 and
// 24), posted as entries of the calculation in hand.
#include "calc/plr/agreement_differences.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;

class Tfdigiaum : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigiaum(QWidget* parent = nullptr);

    QLineEdit* percentual = nullptr;
    std::array<QLineEdit*, 11> proporcionais{}; // percentual01 ... percentual11
    OptionForm barra;
    CampoMes* mesinicial = nullptr;
    QLineEdit* pro_cod1 = nullptr;
    QLineEdit* pro_nom1 = nullptr;
    QLineEdit* pro_cod2 = nullptr;
    QLineEdit* pro_nom2 = nullptr;
    QLineEdit* dtacconv = nullptr;
    QComboBox* tpacconv = nullptr;
    QLineEdit* dtefacconv = nullptr;
    QLineEdit* dsc = nullptr;
    QComboBox* remunsuc = nullptr;
    QTableWidget* grade = nullptr;
    QVector<LinhaCct> linhas;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }
    void focar(const QString& name) override;

    // The settings as typed; false (with the message) when a number or a date does not read.
    bool lerajuste(AjusteCct& ajuste);
    void percentualChange();
    void mesinicialExit();
    bool verbaExit(int campo); // 1 or 2; false when refused
    // Insert (or a double click) in an item field: the item search; a choice fills the field and is checked.
    void pesquisarverba(int campo);
    void marcar(const QString& nome);
    void calculardiferencaClick();
    void efetuarlancamentosClick();
    void imprimirClick(bool analitico);

    // The reports install the printing: the synthetic and the analytic report (a command stays disabled
    // while its report is not installed).
    static std::function<void(const ImpressaoDaCct&, QWidget*)> imprimir;
    static std::function<void(const ImpressaoDaCct&, QWidget*)> imprimiranalitico;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrar();
    int sal1_ = 0, sal2_ = 0;
    // While one item field refuses its code, the other one's exit (the focus going back) is no check.
    bool recusandoverba_ = false;
    QHash<QString, QAction*> comandos_;
};
extern Tfdigiaum* fdigiaum;
