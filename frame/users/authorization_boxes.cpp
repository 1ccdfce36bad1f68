/*
 * Asks for approval before an operation goes on, either by a supervisor's login and password or by
 * a code typed for a group of operations. The supervisor path answers through the shared flag
 * atual().autorizacaosupervisor, cleared before the box opens and set by okClick on acceptance.
 * The code path returns the typed text from a local box and lets autorizacaoconfere judge it. Both
 * call aguardarantesdasenha before checking and report outcomes through contarsenha.
 */
#include "frame/users/authorization_boxes.h"

#include "frame/app/module_access.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"
#include "frame/users/user_rules.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

Tfsenhaut* fsenhaut = nullptr;

// Enter is the box's own: from the login to the password, and from the password it presses OK.
Tfsenhaut::Tfsenhaut(QWidget* parent) : ModalForm("fsenhaut", "   SENHA DE AUTORIZAÇÃO", parent, Keys::Own) {
    setGlobal(fsenhaut);
    usuario = new TCampos(this);
    usuario->setObjectName("usuario");
    usuario->setMaxLength(20);
    senha = new TCampos(this);
    senha->setObjectName("senha");
    senha->setEchoMode(QLineEdit::Password);
    usu_id = new QLineEdit(this);
    usu_id->setObjectName("usu_id");
    usu_id->hide();
    ok = new QPushButton("&OK", this);
    sair = new QPushButton("Sai&r", this);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press one of
    // them; with this off, eventFilter alone decides what Enter does in the two fields.
    ok->setAutoDefault(false);
    sair->setAutoDefault(false);
    auto* form = new QFormLayout(this);
    form->addRow("&Usuário", usuario);
    form->addRow("&Senha", senha);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ok);
    botoes->addWidget(sair);
    form->addRow(botoes);
    connect(ok, &QPushButton::clicked, this, &Tfsenhaut::okClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(usuario, &QLineEdit::textChanged, this, &Tfsenhaut::atualizarBotao);
    connect(senha, &QLineEdit::textChanged, this, &Tfsenhaut::atualizarBotao);
    usuario->installEventFilter(this);
    senha->installEventFilter(this);
    // No text has changed yet, so the signals have not run; this call makes OK start disabled.
    atualizarBotao();
}

Tfsenhaut::~Tfsenhaut() {}

void Tfsenhaut::atualizarBotao() {
    ok->setEnabled(!usuario->text().isEmpty() && !senha->text().isEmpty());
}

void Tfsenhaut::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    usuario->setFocus();
}

void Tfsenhaut::okClick() {
    ValoresAtuais& v = atual();
    ResultadoSupervisor r;
    try {
        aguardarantesdasenha(this);
        r = verificarsupervisor(usuario->text(), senha->text());
        // Only a wrong password or an acceptance is reported; a refusal with neither flag set
        // leaves the count alone.
        if (r.senhaincorreta || r.aceito) contarsenha(r.aceito);
    } catch (const std::exception& e) {
        // The box never raises: a failed look-up is a refusal the user can retry.
        r.mensagem = "Não Foi Possível Verificar o Usuário: " + QString::fromUtf8(e.what());
    }
    if (!r.aceito) {
        mensagem(v.titulosistema, r.mensagem);
        if (r.focoNaSenha) {
            senha->setFocus();
        } else {
            // Back into the login: it starts empty, as every entry into it does.
            usuario->clear();
            usuario->setFocus();
        }
        return;
    }
    usu_id->setText(QString::number(r.usuId));
    // Set before the box closes, because the caller reads it as soon as the box is gone. Leaving
    // through Sair never reaches this line, so the flag stays as the caller cleared it.
    v.autorizacaosupervisor = true;
    accept();
}

bool Tfsenhaut::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the login clears it; the window coming back active (after a message) is no entering.
    if (objeto == usuario && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Closing a popup, such as the field's context menu, also returns the focus here, and
        // clearing then would wipe a login just pasted from it.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) usuario->clear();
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == usuario)
                senha->setFocus();
            else if (objeto == senha && ok->isEnabled())
                ok->click();
            // Enter is consumed even when OK is disabled, so it does nothing in the password field
            // while the login is blank.
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tftelaaut::Tftelaaut(QWidget* parent) : ModalForm("ftelaaut", "   AUTORIZAÇÃO PARA EXCLUSÃO", parent) {
    senha = new TCampos(this);
    senha->setObjectName("senha");
    senha->setEchoMode(QLineEdit::Password);
    prosseguir = new QPushButton("&Prosseguir", this);
    prosseguir->setAutoDefault(false);
    auto* form = new QFormLayout(this);
    form->addRow("&Senha de Autorização", senha);
    form->addRow(prosseguir);
    // Accepts whatever was typed, even nothing; judging the text is left to the caller.
    connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);
}

void Tftelaaut::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    senha->setFocus();
}

QString pedircodigoautorizacao(const QString& legenda) {
    Tftelaaut caixa;
    if (!legenda.isEmpty()) caixa.setWindowTitle(legenda);
    // Cancelling and confirming an empty field both give an empty text, so callers cannot tell
    // them apart.
    return caixa.exec() == QDialog::Accepted ? caixa.senha->text() : QString();
}

bool autorizacaoliberada(GrupoAutorizacao grupo, const QString& legenda) {
    const QString digitado = pedircodigoautorizacao(legenda);
    // Leaves before the wait and the count, so a cancelled box is not recorded as a failed
    // attempt.
    if (digitado.isEmpty()) return false;
    aguardarantesdasenha(nullptr);
    const bool liberada = autorizacaoconfere(grupo, digitado);
    contarsenha(liberada);
    return liberada;
}

bool autorizacaosupervisorconcedida(bool direitoDoUsuario) {
    if (direitoDoUsuario) return true;
    // Without this, a grant left over from an earlier operation would approve this one even if the
    // box is cancelled.
    atual().autorizacaosupervisor = false;
    abrirmodulo(fsenhaut);
    return atual().autorizacaosupervisor;
}

void instalarautorizacaoeventoexclusivo() {
    definirautorizacaoeventoexclusivo(
        [](const QString& legenda) { return autorizacaoliberada(GrupoAutorizacao::Calculos, legenda); });
}
