#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/provisions/provision_generation.h"

#include <QDate>
#include <QMap>

class CampoValor;
class DataGrid;
class QButtonGroup;
class QLabel;
class QPushButton;

// "  PROVISÃO DE FÉRIAS E 13º SALÁRIO": recalculates the provisions of every active worker of kinds 0, 2
// and 7, over their whole period or from a chosen month. Closes itself after a successful run.
class Tfopcprov : public ModalForm {
    Q_OBJECT
public:
    explicit Tfopcprov(QWidget* parent = nullptr);

    QButtonGroup* iniciocalculos = nullptr; // 0 "Período Total dos Funcionários", 1 "A Partir de Uma Competência Específica"
    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    Dataset funcionarios;

    void abrirlista();
    // The run of the button and of Ins; true when it ran to the end.
    bool calcular();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfopcprov* fopcprov;

// The worker whose balances a balance form shows.
struct TrabalhadorDoSaldo {
    int codigo = 0;
    QString nome;
    int centro = 0;  // funpcc
    QString conta;   // functa
    Money funsat;
    int funcat = 0;
};

// "SALDO ANTERIOR" of the competence: the six balances brought forward; the charges follow a typed value.
class Tfsalprov : public ModalForm {
    Q_OBJECT
public:
    Tfsalprov(const TrabalhadorDoSaldo& trabalhador, const QDate& mes, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    CampoValor *vlrferias = nullptr, *inssferias = nullptr, *fgtsferias = nullptr;
    CampoValor *vlrdecimo = nullptr, *inssdecimo = nullptr, *fgtsdecimo = nullptr;
    QPushButton* BitBtn1 = nullptr;
    LinhaDoSaldo lida;
    PercentuaisDoSaldo percentuais;

    void vlrferiasSaida();
    void vlrdecimoSaida();
    void gravar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TrabalhadorDoSaldo trabalhador_;
    QDate mes_;
};
extern Tfsalprov* fsalprov;

// "SALDO ANTERIOR" of an earlier month: brought forward, of the month and after it, by provision and charge.
class Tfsalpro2 : public ModalForm {
    Q_OBJECT
public:
    Tfsalpro2(const TrabalhadorDoSaldo& trabalhador, const QDate& mes, QWidget* parent = nullptr);

    // By the columns of colunasdosaldo(): vlrferias, inssferias, fgtsferias, vfsaprv ... vdfgatu.
    QMap<QString, CampoValor*> campos;
    QPushButton* BitBtn1 = nullptr;
    LinhaDoSaldo lida;
    PercentuaisDoSaldo percentuais;

    // Leaving a "VALOR" field: the "Anterior" charges from the brought-forward value.
    void valorSaida(bool decimo);
    // Entering a box: "do Mês" from "Anterior" / 12, "Saldo Final" as their sum.
    void entrarnomes(bool decimo);
    void entrarnosaldo(bool decimo);
    void gravar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TrabalhadorDoSaldo trabalhador_;
    QDate mes_;
    QString grupo_; // the box that has the focus
};
extern Tfsalpro2* fsalpro2;
