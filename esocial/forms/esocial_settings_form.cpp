/*
 * Lets the user view and change the current employer's eSocial settings, and warns before a change
 * that cannot be undone. The first display reads the stored row into lida_ and fills the widgets;
 * the save collects the widgets into a second configuration and compares both through the rules
 * functions. The stored copy therefore has to stay unchanged while the form is open, as it decides
 * the warning, the question and the values written. The certificate password travels apart from
 * the row, through a session store in memory. A small blinking form gives the production warning.
 */
#include "esocial/forms/esocial_settings_form.h"

#include "esocial/writer/core/dfe_ssl.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/option_files.h"
#include "frame/services/messages.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <openssl/crypto.h>

Tfconfigesocial* fconfigesocial = nullptr;
Tfesocialblink* fesocialblink = nullptr;

namespace {
const QString unidade = "uconfigesocial";
const QStringList ambientes{"Produção", "Produção Restrita"};

// Returns the text as stored, punctuation included, because conferircertificado strips everything
// but digits before comparing. An employer code without a row gives an empty string, which that
// check refuses.
QString cnpjdoempregador(int empregador) {
    Dataset q(dm->zco);
    // The employer's CNPJ, or its registration root when the CNPJ is not filled in.
    q.sql().add("select iif (coalesce (empcgc, '')<>'', empcgc, nrinsc) as cnpj from empreg where codigo=:codigo ");
    q.setParam("codigo", empregador);
    q.open();
    const QString cnpj = q.isEmpty() ? QString() : q.field("cnpj").asString();
    q.close();
    return cnpj;
}
} // namespace

GrupoRadioESocial::GrupoRadioESocial(const QString& nome, const QString& legenda, const QStringList& itens,
                                     int padrao, QWidget* parent)
    : QGroupBox(legenda, parent), grupo_(new QButtonGroup(this)) {
    setObjectName(nome);
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], this);
        // The button id is the position in the list, which makes itemIndex() equal to the stored
        // code. Reordering the captions would change the meaning of the values already in the
        // database.
        grupo_->addButton(b, i);
        l->addWidget(b);
    }
    setItemIndex(padrao);
}

int GrupoRadioESocial::itemIndex() const { return grupo_->checkedId(); }

// An index without a button is ignored and the earlier choice stays: a stored 5 in a group of two
// leaves the default set by the constructor.
void GrupoRadioESocial::setItemIndex(int indice) {
    if (QAbstractButton* b = grupo_->button(indice)) b->setChecked(true);
}

void GrupoRadioESocial::travar(bool travado) {
    travado_ = travado;
    for (QAbstractButton* b : grupo_->buttons()) {
        // The checked button stays enabled so that the current choice remains readable, and with
        // the others disabled the user cannot move it. The lock follows the choice of this moment,
        // so travar must come after setItemIndex; in the other order the enabled button would be
        // the old one.
        b->setEnabled(!travado || b->isChecked());
        b->setFocusPolicy(travado ? Qt::NoFocus : Qt::StrongFocus);
    }
}

QList<QAbstractButton*> GrupoRadioESocial::botoes() const { return grupo_->buttons(); }

Tfconfigesocial::Tfconfigesocial(QWidget* parent) : ModalForm("fconfigesocial", "   CONFIGURAÇÕES GERAIS", parent) {
    setGlobal(fconfigesocial);
    auto* l = new QGridLayout(this);
    int linha = 0;

    l->addWidget(new QLabel("Pasta e Nome do Certificado", this), linha++, 0, 1, 2);
    localcertificado = new QLineEdit(this);
    localcertificado->setObjectName("localcertificado");
    localcertificado->setReadOnly(true); // the name comes from the file dialog only
    localcertificado->installEventFilter(this);
    botaocertificado = new QToolButton(this);
    botaocertificado->setObjectName("botaocertificado");
    botaocertificado->setText("...");
    l->addWidget(localcertificado, linha, 0);
    l->addWidget(botaocertificado, linha++, 1);

    l->addWidget(new QLabel("Nº do Certificado   (Sómente Para Certificado Tipo A3)", this), linha++, 0, 1, 2);
    numerocertificado = new TCampos(this);
    numerocertificado->setObjectName("numerocertificado");
    spPathSchemas = new QToolButton(this);
    spPathSchemas->setObjectName("spPathSchemas");
    spPathSchemas->setText("...");
    l->addWidget(numerocertificado, linha, 0);
    l->addWidget(spPathSchemas, linha++, 1);

    l->addWidget(new QLabel("Senha do Certificado", this), linha++, 0, 1, 2);
    senhacertificado = new QLineEdit(this);
    senhacertificado->setObjectName("senhacertificado");
    senhacertificado->setMaxLength(50);
    senhacertificado->setEchoMode(QLineEdit::Password);
    l->addWidget(senhacertificado, linha++, 0, 1, 2);

    dadoscertificado = new QLabel(this);
    dadoscertificado->setObjectName("dadoscertificado");
    l->addWidget(dadoscertificado, linha++, 0, 1, 2);

    auto* grupos = new QGridLayout;
    // The captions follow the codes: index 0 is production and 1 restricted production, so a new
    // form starts on restricted production until the stored values arrive.
    eventosiniciais = new GrupoRadioESocial("eventosiniciais", "   AMBIENTE DOS EVENTOS INICIAIS   ", ambientes, 1, this);
    eventosnaoperiodicos = new GrupoRadioESocial("eventosnaoperiodicos", "   AMBIENTE DOS EVENTOS NÃO PERIÓDICOS   ",
                                                 ambientes, 1, this);
    eventosperiodicos = new GrupoRadioESocial("eventosperiodicos", "   AMBIENTE DOS EVENTOS PERIÓDICOS   ",
                                              ambientes, 1, this);
    tipocertificado = new GrupoRadioESocial("tipocertificado", "   Tipo do Certificado   ",
                                            {"Certificado A1", "Certificado A3"}, 0, this);
    grupoenvio = new GrupoRadioESocial("grupoenvio", "   Grupo de Envio   ",
                                       {"Primeiro Grupo", "Segundo Grupo", "Terceiro Grupo"}, 1, this);
    finalizacao = new GrupoRadioESocial("finalizacao", "  Finalização dos Eventos Iniciais   ",
                                        {"Eventos Iniciais Não Finalizados", "Eventos Iniciais FINALIZADO"}, 0, this);
    finalizacao->travar(true);
    // Hidden and locked, yet still part of the data: primeiraExibicao puts the stored value in it
    // and escolhida() reads it back, so a save carries the value through unchanged.
    finalizacao->hide();
    grupos->addWidget(eventosiniciais, 0, 0);
    grupos->addWidget(eventosnaoperiodicos, 0, 1);
    grupos->addWidget(eventosperiodicos, 0, 2);
    grupos->addWidget(tipocertificado, 1, 0);
    grupos->addWidget(grupoenvio, 1, 1);
    l->addLayout(grupos, linha++, 0, 1, 2);

    botao1 = new QPushButton("[F4]   &Gravar", this);
    botao1->setObjectName("botao1");
    l->addWidget(botao1, linha++, 0, 1, 2);

    connect(botao1, &QPushButton::clicked, this, &Tfconfigesocial::gravar);
    connect(botaocertificado, &QToolButton::clicked, this, &Tfconfigesocial::escolhercertificado);
    // The certificate store (A3) does not exist on this system: the picker has nothing to list.
    connect(spPathSchemas, &QToolButton::clicked, this,
            [] { mensagem(atual().titulosistema, mensagenscertificado::repositorio); });
    // The save command clicks the button instead of calling gravar(), so both ways in share one
    // path and a disabled button would block both.
    setSave([this] { botao1->click(); });
    setHome(localcertificado);
}

// Loads the row and the CNPJ before touching any widget, so a database error leaves no half-filled
// form.
void Tfconfigesocial::primeiraExibicao() {
    const int empregador = atual().empregadoratual;
    try {
        lida_ = lerconfiguracaoesocial(dm->zco, empregador);
        cnpjempregador_ = cnpjdoempregador(empregador);
    } catch (const DatabaseError& e) {
        // The read is ended before the message box, which waits for the user for an unknown time.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        // The rejection is queued in the event loop, so this method and its caller finish before
        // the form closes.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    dm->zco.endRead();
    localcertificado->setText(lida_.localcertificado);
    numerocertificado->setText(lida_.numerocertificado);
    // The `::` is needed because the line edit member of the same name hides the free function.
    // The array shares its bytes with the session store until data() detaches it, so the wipe
    // below clears this copy and leaves the stored password usable.
    QByteArray senha = ::senhacertificado(empregador);
    senhacertificado->setText(QString::fromUtf8(senha));
    OPENSSL_cleanse(senha.data(), size_t(senha.size()));
    tipocertificado->setItemIndex(lida_.tipocertificado);
    eventosiniciais->setItemIndex(lida_.iniciais);
    eventosnaoperiodicos->setItemIndex(lida_.naoperiodicos);
    eventosperiodicos->setItemIndex(lida_.periodicos);
    finalizacao->setItemIndex(lida_.iniciaisfinalizado);
    grupoenvio->setItemIndex(lida_.grupodeenvio);
    // A group already in production (0) is locked, since that change has no return. The three
    // locks come after the setItemIndex calls: with a stored 0, only "Produção" stays enabled.
    eventosiniciais->travar(lida_.iniciais == 0);
    eventosnaoperiodicos->travar(lida_.naoperiodicos == 0);
    eventosperiodicos->travar(lida_.periodicos == 0);
    finalizacao->travar(true);
    localcertificado->setFocus();
}

// The path field is read-only, so F2 gives keyboard users the file dialog. Returning true consumes
// the key before the field or the form sees it.
bool Tfconfigesocial::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == localcertificado && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        escolhercertificado();
        return true;
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfconfigesocial::escolhercertificado() {
    // Cleared before the dialog opens, so cancelling leaves the path empty; an A1 save is then
    // refused until a file is chosen.
    localcertificado->clear();
    QFileDialog dialogo(this, "Certificado Digital", programFolder());
    dialogo.setObjectName("dialogocertificado");
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters({"Certificado Digital PKCS#12 (*.pfx *.p12 *.PFX *.P12)", "Todos os Arquivos (*)"});
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        localcertificado->setText(dialogo.selectedFiles().first());
}

// Takes the widgets as they stand, with no trimming or correction; configuracaoagravar applies the
// rules later. Each itemIndex() would be -1 if no button were checked, which the constructor
// defaults prevent.
ConfiguracaoESocial Tfconfigesocial::escolhida() const {
    ConfiguracaoESocial e;
    e.localcertificado = localcertificado->text();
    e.numerocertificado = numerocertificado->text();
    e.tipocertificado = tipocertificado->itemIndex();
    e.iniciais = eventosiniciais->itemIndex();
    e.naoperiodicos = eventosnaoperiodicos->itemIndex();
    e.periodicos = eventosperiodicos->itemIndex();
    e.iniciaisfinalizado = finalizacao->itemIndex();
    e.grupodeenvio = grupoenvio->itemIndex();
    return e;
}

// The order matters: field checks first, then the certificate, the irreversible-change warning,
// the question and the write. The password enters the session store only at the end, so a refusal
// at any step leaves the database and the earlier password as they were.
void Tfconfigesocial::gravar() {
    const ConfiguracaoESocial e = escolhida();
    if (!mostrarrecusas(conferirconfiguracaoesocial(e))) return;
    // This only empties the field on screen. The configuration in e was taken before and keeps the
    // old path, which configuracaoagravar drops for A3.
    if (e.tipocertificado == 1 && !e.localcertificado.isEmpty()) localcertificado->clear();
    QByteArray senha = senhacertificado->text().toUtf8();
    dadoscertificado->clear();
    // Only A1 has a file to open here; for A3 the password is kept without being tried.
    if (e.tipocertificado == 0) {
        CertificadoConferido c;
        const Refusals r = conferircertificado(e.localcertificado, senha, cnpjempregador_, c);
        // Tested before the refusals because the data is filled in even when the CNPJ belongs to
        // someone else, so the user sees whose certificate was opened. It stays empty when the
        // file could not be opened.
        if (!c.cnpj.isEmpty())
            dadoscertificado->setText(QString("Titular: %1   CNPJ: %2   Validade: %3")
                                          .arg(c.titular, c.cnpj, c.validade.toString("dd/MM/yyyy")));
        if (!mostrarrecusas(r)) {
            // Each exit after the password was copied out of the field wipes that copy, including
            // the refusals and a "no" to the question. A new return added below needs the same
            // line.
            OPENSSL_cleanse(senha.data(), size_t(senha.size()));
            return;
        }
    }
    bool aviso = false;
    const QString pergunta = perguntagravacaoesocial(lida_, e, aviso);
    // The warning form comes before the question, whose text also changes with the kind of
    // transition.
    if (aviso) abrirmodulo(fesocialblink, this);
    if (!confirmar(atual().titulosistema, pergunta)) {
        OPENSSL_cleanse(senha.data(), size_t(senha.size()));
        return;
    }
    const int empregador = atual().empregadoratual;
    // Merges the stored row with the choice, so one-way values hold even if a widget says
    // otherwise.
    const ConfiguracaoESocial valores = configuracaoagravar(lida_, e);
    // On a failed write the form stays open with the user's input, ready for another try.
    if (!gravarnobanco(dm->zco, unidade, this, [&] { gravarconfiguracaoesocial(dm->zco, empregador, valores); })) {
        OPENSSL_cleanse(senha.data(), size_t(senha.size()));
        localcertificado->setFocus();
        return;
    }
    // Stored only after the write succeeded. The store shares the bytes at first; the non-const
    // data() in the wipe below detaches the local array, so the stored password survives.
    guardarsenhacertificado(empregador, senha);
    OPENSSL_cleanse(senha.data(), size_t(senha.size()));
    accept();
}

Tfesocialblink::Tfesocialblink(QWidget* parent)
    : ModalForm("fesocialblink", "   AMBIENTE DE PRODUÇÃO", parent, Keys::Own) {
    setGlobal(fesocialblink);
    setFixedSize(930, 160);
    auto* l = new QVBoxLayout(this);
    auto* painel = new QWidget(this);
    painel->setAutoFillBackground(true);
    painel->setStyleSheet("background: black; color: lime;");
    auto* p = new QVBoxLayout(painel);
    atencao = new QLabel(" A T E N Ç Ã O  " + atual().loginusuario, painel);
    atencao->setObjectName("atencao");
    atencao->setAlignment(Qt::AlignCenter);
    atencao->setStyleSheet("font-weight: bold; font-size: 40px; color: lime;");
    lblScrolling = new QLabel(" Ambiente de Produção (Envio Oficial) Não Tem Retorno ", painel);
    lblScrolling->setObjectName("lblScrolling");
    lblScrolling->setStyleSheet("font-weight: bold; font-family: monospace; font-size: 22px; color: lime;");
    p->addWidget(atencao);
    p->addWidget(lblScrolling);
    l->addWidget(painel);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    l->addWidget(OKButton, 0, Qt::AlignCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    pisca_ = new QTimer(this);
    // The style sheet itself is the state: each tick looks for lime and swaps it with black, which
    // vanishes on the black panel. At 220 ms a tick, a full blink takes 440 ms.
    connect(pisca_, &QTimer::timeout, this, [this] {
        atencao->setStyleSheet(atencao->styleSheet().contains("color: lime")
                                   ? "font-weight: bold; font-size: 40px; color: black;"
                                   : "font-weight: bold; font-size: 40px; color: lime;");
    });
    pisca_->start(220);
    rola_ = new QTimer(this);
    // Moves the first character to the end, so "ABC" becomes "BCA" and the text returns to its
    // start after as many ticks as it has characters. The monospace font keeps the width steady
    // while it turns.
    connect(rola_, &QTimer::timeout, this, [this] {
        const QString t = lblScrolling->text();
        lblScrolling->setText(t.mid(1) + t.left(1));
    });
    rola_->start(500);
}
