#pragma once
#include "frame/forms/modal_form.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The company-registration look-up by CNPJ: a captcha image fetched from the service, then the CNPJ with
// the captcha's text. The service's address is key "Servico" of section "cnpj" of the ini file; it
// answers GET <address>/captcha with a PNG image and GET <address>/consulta?cnpj=<digits>&captcha=<text>
// with a JSON object ("status" "OK" with the company's data, otherwise "mensagem").

QString enderecoServicoCnpj(const QString& arquivoIni);

struct EmpresaCnpj {
    QString tipo, razaosocial, fantasia, endereco, numero, complemento, bairro, cidade, uf, cep, situacao, cnae1;
    QDate abertura;
    QStringList cnae2;
};
struct RespostaCnpj {
    bool ok = false;
    QString erro;
    EmpresaCnpj empresa;
};
// Reads the service's answer to a query.
RespostaCnpj interpretarRespostaCnpj(const QByteArray& corpo);

// The client of the service, on the look-ups' HTTP client.
class ClienteCnpj {
public:
    explicit ClienteCnpj(QString endereco, int prazoSegundos = 15);
    // A new captcha image (PNG); false with the message in `erro`.
    bool captcha(QByteArray& png, QString& erro) const;
    RespostaCnpj consultar(const QString& cnpj, const QString& captcha) const;

private:
    QString endereco_;
    int prazoSegundos_;
};

// "Consulta de CNPJ": the caller fills EditCNPJ and shows it modally; Accepted after a query found the
// company, whose data are then in the hidden result edits.
class Tfcadcnpj : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcnpj(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* LabAtualizarCaptcha = nullptr;
    QLineEdit* EditCNPJ = nullptr;
    QLineEdit* EditCaptcha = nullptr;
    QPushButton* ButBuscar = nullptr;
    QLineEdit *EditTipo = nullptr, *EditRazaoSocial = nullptr, *EditAbertura = nullptr, *EditFantasia = nullptr,
              *EditEndereco = nullptr, *EditNumero = nullptr, *EditComplemento = nullptr, *EditBairro = nullptr,
              *EditCidade = nullptr, *EditUF = nullptr, *EditCEP = nullptr, *EditSituacao = nullptr,
              *EditCNAE1 = nullptr;
    QListWidget* ListCNAE2 = nullptr;
    QTimer* Timer1 = nullptr;

    // The service's address (tests point it to their own server); by default the ini file's.
    static QString servico;

    // "Atualizar Captcha".
    void atualizarcaptcha();
    // "Consultar" or Enter in the captcha.
    void consultar();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    ClienteCnpj cliente() const;
};

extern Tfcadcnpj* fcadcnpj;
