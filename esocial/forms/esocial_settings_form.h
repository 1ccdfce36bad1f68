#pragma once
// "   CONFIGURAÇÕES GERAIS": the current employer's eSocial settings (certificate, environment of each group
// of events, sending group), and the production warning shown before a group goes to production.
#include "esocial/forms/esocial_settings_rules.h"
#include "frame/forms/modal_form.h"

#include <QGroupBox>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class TCampos;

// A captioned group of radio buttons whose item index is a stored code.
class GrupoRadioESocial : public QGroupBox {
    Q_OBJECT
public:
    GrupoRadioESocial(const QString& nome, const QString& legenda, const QStringList& itens, int padrao,
                      QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int indice);
    // Read-only and out of the tab order.
    void travar(bool travado);
    bool travado() const { return travado_; }
    QList<QAbstractButton*> botoes() const;

private:
    QButtonGroup* grupo_;
    bool travado_ = false;
};

class Tfconfigesocial : public ModalForm {
    Q_OBJECT
public:
    explicit Tfconfigesocial(QWidget* parent = nullptr);

    QLineEdit* localcertificado;
    QToolButton* botaocertificado;
    TCampos* numerocertificado;
    QToolButton* spPathSchemas;
    QLineEdit* senhacertificado;
    GrupoRadioESocial* eventosiniciais;
    GrupoRadioESocial* eventosnaoperiodicos;
    GrupoRadioESocial* eventosperiodicos;
    GrupoRadioESocial* tipocertificado;
    GrupoRadioESocial* grupoenvio;
    GrupoRadioESocial* finalizacao;
    QLabel* dadoscertificado; // holder, CNPJ and validity of the certificate opened at the save
    QPushButton* botao1;

    void gravar();
    void escolhercertificado();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ConfiguracaoESocial escolhida() const;
    ConfiguracaoESocial lida_;
    QString cnpjempregador_;
};

// The warning before a group goes to production: " A T E N Ç Ã O  " + the user's login, blinking, over a
// scrolling line. OK or Esc close it.
class Tfesocialblink : public ModalForm {
    Q_OBJECT
public:
    explicit Tfesocialblink(QWidget* parent = nullptr);
    QLabel* atencao;
    QLabel* lblScrolling;
    QPushButton* OKButton;

private:
    QTimer* pisca_;
    QTimer* rola_;
};

extern Tfconfigesocial* fconfigesocial;
extern Tfesocialblink* fesocialblink;
