#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class TCampos;

// "  MÊS FINAL 1ª PARCELA": the final month of the count of the 13th salary's gross value, for the worker
// selected in dm2->funcionarios (F3) or for every listed worker (F4). A save clears both instalments of
// the competence.
class Tffinalpp : public ModalForm {
    Q_OBJECT
public:
    explicit Tffinalpp(QWidget* parent = nullptr);
    ~Tffinalpp() override;
    OptionForm opcoes;
    CampoMes* mes = nullptr;
    void gravarselecionadoClick();
    void gravartodosClick();
};
extern Tffinalpp* ffinalpp;

// "  SELECIONAR CÁLCULO": switches tipodecalculo among the kinds of the calculation control form, as the
// user's menu permissions allow.
class Tfselcalc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselcalc(QWidget* parent = nullptr);
    ~Tfselcalc() override;
    QListWidget* lista = nullptr;
    QPushButton* prosseguir = nullptr;
    void prosseguirClick();
};
extern Tfselcalc* fselcalc;

// "  FAIXA DE MATRICULAS": the first and last registration numbers of the worker list.
class Tffaixamat : public ModalForm {
    Q_OBJECT
public:
    explicit Tffaixamat(QWidget* parent = nullptr);
    TCampos* inicial = nullptr;
    TCampos* final_ = nullptr;
    void prosseguirClick();
};

// "  FAIXA DE REGIME   (SERVIDORES PÚBLICOS)": the public-servant regime of the worker list (0-4).
class Tffaixareg : public ModalForm {
    Q_OBJECT
public:
    explicit Tffaixareg(QWidget* parent = nullptr);
    int indice() const;
    void escolher(int indice);

private:
    QList<QRadioButton*> opcoes_;
};

// "   EXCLUSÃO DE DIGITAÇÃO MENSAL   (TODOS OS FUNCIONÁRIOS)": the warning before every typed entry of the
// month is deleted: a blinking line with the user's login and a line that scrolls.
class Tfblink : public ModalForm {
    Q_OBJECT
public:
    explicit Tfblink(QWidget* parent = nullptr);
    ~Tfblink() override;
    QLabel* atencao = nullptr;
    QLabel* rolagem = nullptr;
    QPushButton* ok = nullptr;

private:
    QTimer* pisca_ = nullptr;
    QTimer* rola_ = nullptr;
};
extern Tfblink* fblink;
