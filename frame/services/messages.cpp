/*
 * Routes the messages, questions, input boxes and beeps of the forms to the message service in
 * force. The free functions hold little logic of their own: they choose the title or default
 * button, check a required field or pick a tone, and then call messageService(). The one piece of
 * shared state is the pointer to an installed service.
 */
#include "frame/services/messages.h"

#include "frame/core/current_values.h"
#include "frame/services/qt_message_service.h"

#include <QWidget>

namespace {

// Null means that no service is installed and the Qt one answers. The pointer does not own the
// service, so the installer must keep it alive while it is in force.
MessageService* current = nullptr;

} // namespace

MessageService& messageService() {
    static QtMessageService qtService;
    return current ? *current : qtService;
}

MessageService* setMessageService(MessageService* service) {
    // Read before the change, and never null: with nothing installed it is the Qt service, which
    // can be handed back later to restore the same state.
    MessageService* previous = &messageService();
    current = service;
    return previous;
}

bool mensagem(const QString& titulo, const QString& texto) {
    messageService().information(titulo, texto);
    return true;
}

bool confirmar(const QString&, const QString& pergunta) {
    return messageService().question(atual().titulosistema, pergunta, true);
}

bool confirmarpadraonao(const QString&, const QString& pergunta) {
    return messageService().question(atual().titulosistema, pergunta, false);
}

int dialogocombotoes(const QString& mensagem, QMessageBox::Icon tipo, QMessageBox::StandardButtons botoes,
                     const QStringList& legendas) {
    return messageService().buttonDialog(mensagem, tipo, botoes, legendas);
}

bool entradadetexto(const QString& legenda, const QString& rotulo, QString& valor) {
    return messageService().textInput(legenda, rotulo, valor);
}

bool entradadesenha(const QString& legenda, const QString& rotulo, QString& valor) {
    return messageService().secretInput(legenda, rotulo, valor);
}

void campoobrigatorio(QWidget* campo, const QString& valor, const QString& texto, bool& ok) {
    ok = true;
    if (!valor.trimmed().isEmpty()) return;
    ok = false;
    mensagem(atual().titulosistema, texto);
    // The focus moves after the message has been closed, so that it lands on the field and not on
    // the box.
    if (campo) campo->setFocus();
}

void mostrarerro(const QString& texto, const QString& nomeunit, QWidget* formulario) {
    messageService().error(texto, nomeunit, formulario);
}

void sinalsonoro(int tipo) {
    switch (tipo) {
    case 0:
        emitirsom(1175, 100);
        break;
    case 1:
        emitirsom(1857, 100);
        break;
    case 2:
        emitirsom(40, 500);
        break;
    case 3:
        emitirsom(1047, 100);
        break;
    default:
        break;
    }
}

void emitirsom(int frequencia, int duracao) {
    // Exactly -1 passes through unchanged, while -2 becomes 0.
    messageService().tone(frequencia, duracao < -1 ? 0 : duracao);
}
