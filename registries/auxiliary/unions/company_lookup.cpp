/*
 * Looks up a company by its CNPJ in a configured web service protected by a captcha. The dialog
 * fetches the captcha image, sends the typed answer with the number, and turns the JSON reply into
 * hidden result fields before it closes as accepted. ClienteCnpj builds the requests and
 * interpretarRespostaCnpj reads the reply, both reporting failure as text instead of showing it.
 * The dialog displays those errors and stays open.
 */
#include "registries/auxiliary/unions/company_lookup.h"

#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/core/ini_file.h"
#include "frame/services/messages.h"
#include "registries/tables/http_client.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

Tfcadcnpj* fcadcnpj = nullptr;
// When not empty, this address takes the place of the one in the configuration file.
QString Tfcadcnpj::servico;

namespace {
// 512 * 1024 = 524288, passed to both the captcha and the lookup request.
constexpr qsizetype limiteCnpj = 512 * 1024;
const QString respostaInvalida = "Resposta Inválida do Serviço de Consulta de CNPJ";

// Accepts a value sent as text or as a number: 123 and "123" both give "123". A missing key gives
// an empty text, and runs of spaces are reduced to one.
QString texto(const QJsonObject& o, const char* chave) {
    const QJsonValue v = o.value(QLatin1String(chave));
    if (v.isDouble()) return QString::number(v.toInteger());
    return v.toString().simplified();
}
} // namespace

QString enderecoServicoCnpj(const QString& arquivoIni) {
    return IniDocument(arquivoIni).text("cnpj", "Servico");
}

// A body that is not a JSON object, or a status other than OK in any letter case, ends with an
// error. The service's own message is preferred, and the general one fills in when it is empty.
RespostaCnpj interpretarRespostaCnpj(const QByteArray& corpo) {
    RespostaCnpj r;
    const QJsonDocument doc = QJsonDocument::fromJson(corpo);
    if (!doc.isObject()) {
        r.erro = respostaInvalida;
        return r;
    }
    const QJsonObject o = doc.object();
    if (texto(o, "status").toUpper() != "OK") {
        r.erro = texto(o, "mensagem");
        if (r.erro.isEmpty()) r.erro = respostaInvalida;
        return r;
    }
    EmpresaCnpj& e = r.empresa;
    e.tipo = texto(o, "tipo");
    e.razaosocial = texto(o, "razao_social");
    e.fantasia = texto(o, "fantasia");
    e.endereco = texto(o, "logradouro");
    e.numero = texto(o, "numero");
    e.complemento = texto(o, "complemento");
    e.bairro = texto(o, "bairro");
    e.cidade = texto(o, "municipio");
    e.uf = texto(o, "uf");
    e.cep = texto(o, "cep");
    e.situacao = texto(o, "situacao");
    e.cnae1 = texto(o, "cnae_principal");
    // A date in another format becomes an invalid QDate, not an error.
    e.abertura = QDate::fromString(texto(o, "abertura"), "dd/MM/yyyy");
    // A missing list reads as an empty array, so the company simply has no secondary activities.
    for (const QJsonValue& v : o.value("cnae_secundarios").toArray())
        e.cnae2 << v.toString().simplified();
    r.ok = true;
    return r;
}

ClienteCnpj::ClienteCnpj(QString endereco, int prazoSegundos)
    : endereco_(std::move(endereco)), prazoSegundos_(prazoSegundos) {}

// Fills png on success and erro on failure; the other argument is left untouched.
bool ClienteCnpj::captcha(QByteArray& png, QString& erro) const {
    if (endereco_.isEmpty()) {
        erro = "Informe o Endereço do Serviço de Consulta de CNPJ no Arquivo de Configuração (Seção cnpj, Chave Servico)";
        return false;
    }
    const RespostaHttp h = requisicaohttp((endereco_ + "/captcha").toUtf8(), "CNPJ", prazoSegundos_, limiteCnpj, nullptr);
    if (!h.ok) {
        erro = h.erro;
        return false;
    }
    png = h.corpo;
    return true;
}

RespostaCnpj ClienteCnpj::consultar(const QString& cnpj, const QString& captcha) const {
    RespostaCnpj r;
    if (endereco_.isEmpty()) {
        r.erro = "Informe o Endereço do Serviço de Consulta de CNPJ no Arquivo de Configuração (Seção cnpj, Chave Servico)";
        return r;
    }
    // Drops the mask's separators: a full entry has 18 characters and 14 digits. An incomplete one
    // is sent with the digits it has.
    QString digitos;
    for (QChar c : cnpj)
        if (c.isDigit()) digitos += c;
    // The captcha is free text, so it is percent-encoded; an ampersand typed in it would otherwise
    // start another parameter.
    const QByteArray url = (endereco_ + "/consulta?cnpj=" + digitos + "&captcha=").toUtf8() +
                           QUrl::toPercentEncoding(captcha.trimmed());
    const RespostaHttp h = requisicaohttp(url, "CNPJ", prazoSegundos_, limiteCnpj, nullptr);
    if (!h.ok) {
        r.erro = h.erro;
        return r;
    }
    return interpretarRespostaCnpj(h.corpo);
}

Tfcadcnpj::Tfcadcnpj(QWidget* parent) : ModalForm("fcadcnpj", "Consulta de CNPJ", parent, Keys::Own) {
    setGlobal(fcadcnpj);
    auto* g = new QGridLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setMinimumSize(180, 50);
    LabAtualizarCaptcha = new QLabel("<a href=\"#\">Atualizar Captcha</a>", this);
    LabAtualizarCaptcha->setObjectName("LabAtualizarCaptcha");
    EditCNPJ = new QLineEdit(this);
    EditCNPJ->setObjectName("EditCNPJ");
    // The zeros accept a digit without requiring one, and the underscore shows the empty
    // positions.
    EditCNPJ->setInputMask("00.000.000/0000-00;_");
    EditCaptcha = new QLineEdit(this);
    EditCaptcha->setObjectName("EditCaptcha");
    ButBuscar = new QPushButton("Consultar", this);
    ButBuscar->setObjectName("ButBuscar");
    // Keeps Enter in a field from pressing the button through the dialog; Enter in the captcha
    // field is handled by eventFilter.
    ButBuscar->setAutoDefault(false);
    g->addWidget(Image1, 0, 0, 1, 2);
    g->addWidget(LabAtualizarCaptcha, 1, 0);
    g->addWidget(new QLabel("Digite o CNPJ:", this), 2, 0);
    g->addWidget(EditCNPJ, 2, 1);
    g->addWidget(new QLabel("Digite o Captcha", this), 3, 0);
    g->addWidget(EditCaptcha, 3, 1);
    g->addWidget(ButBuscar, 4, 1);
    // The result fields are never laid out or shown; they only hold the values that consultar
    // writes.
    auto resultado = [this](QLineEdit*& e, const char* nome) {
        e = new QLineEdit(this);
        e->setObjectName(nome);
        e->hide();
    };
    resultado(EditTipo, "EditTipo");
    resultado(EditRazaoSocial, "EditRazaoSocial");
    resultado(EditAbertura, "EditAbertura");
    resultado(EditFantasia, "EditFantasia");
    resultado(EditEndereco, "EditEndereco");
    resultado(EditNumero, "EditNumero");
    resultado(EditComplemento, "EditComplemento");
    resultado(EditBairro, "EditBairro");
    resultado(EditCidade, "EditCidade");
    resultado(EditUF, "EditUF");
    resultado(EditCEP, "EditCEP");
    resultado(EditSituacao, "EditSituacao");
    resultado(EditCNAE1, "EditCNAE1");
    ListCNAE2 = new QListWidget(this);
    ListCNAE2->setObjectName("ListCNAE2");
    ListCNAE2->hide();
    // The first captcha is fetched 100 ms after the dialog is shown, because the request holds
    // this thread until it returns and would otherwise delay the show event.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] {
        atualizarcaptcha();
        // atualizarcaptcha leaves the focus in the captcha on success. At the opening the number
        // comes first, so the focus is moved after it.
        EditCNPJ->setFocus();
    });
    connect(LabAtualizarCaptcha, &QLabel::linkActivated, this, [this] { atualizarcaptcha(); });
    connect(ButBuscar, &QPushButton::clicked, this, &Tfcadcnpj::consultar);
    EditCaptcha->installEventFilter(this);
    setEsc([this] { reject(); });
}

// A client is built for each request, so a changed address takes effect at the next one.
ClienteCnpj Tfcadcnpj::cliente() const {
    return ClienteCnpj(servico.isEmpty() ? enderecoServicoCnpj(caminhoIni(programFolder())) : servico);
}

void Tfcadcnpj::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Spontaneous events come from the window system, as when a minimized window is restored, and
    // must not replace a captcha being answered.
    if (!evento->spontaneous()) Timer1->start();
}

bool Tfcadcnpj::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == EditCaptcha && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            consultar();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadcnpj::atualizarcaptcha() {
    QByteArray png;
    QString erro;
    setCursor(Qt::BusyCursor);
    const bool ok = cliente().captcha(png, erro);
    unsetCursor();
    if (!ok) {
        mostrarerro(erro, "ucadcnpj", this);
        return;
    }
    // The new image is decoded before the label is touched, so a failure leaves the previous image
    // and the typed text in place.
    QPixmap imagem;
    if (!imagem.loadFromData(png, "PNG")) {
        mostrarerro("Imagem do Captcha Inválida", "ucadcnpj", this);
        return;
    }
    Image1->setPixmap(imagem);
    // An answer typed for the old image is of no use with the new one.
    EditCaptcha->clear();
    EditCaptcha->setFocus();
}

void Tfcadcnpj::consultar() {
    if (EditCaptcha->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "É necessário digitar o captcha.");
        EditCaptcha->setFocus();
        return;
    }
    setCursor(Qt::BusyCursor);
    // The answer is sent in capitals, so the user may type it in either case.
    const RespostaCnpj r = cliente().consultar(EditCNPJ->text(), EditCaptcha->text().toUpper());
    unsetCursor();
    if (!r.ok) {
        // The dialog stays open: a new captcha and another try.
        mostrarerro(r.erro, "ucadcnpj", this);
        return;
    }
    const EmpresaCnpj& e = r.empresa;
    EditTipo->setText(e.tipo);
    EditRazaoSocial->setText(e.razaosocial);
    // An invalid opening date gives an empty text.
    EditAbertura->setText(e.abertura.toString("dd/MM/yyyy"));
    EditFantasia->setText(e.fantasia);
    EditEndereco->setText(e.endereco);
    EditNumero->setText(e.numero);
    EditComplemento->setText(e.complemento);
    EditBairro->setText(e.bairro);
    EditCidade->setText(e.cidade);
    EditUF->setText(e.uf);
    EditCEP->setText(e.cep);
    EditSituacao->setText(e.situacao);
    EditCNAE1->setText(e.cnae1);
    ListCNAE2->clear();
    ListCNAE2->addItems(e.cnae2);
    // Accepting comes last, so whoever opened the dialog finds every result field already filled.
    accept();
}
