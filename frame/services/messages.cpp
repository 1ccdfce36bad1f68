#include "frame/services/messages.h"

#include "frame/app/current_values.h"

#include <QApplication>
#include <QInputDialog>
#include <QWidget>

namespace {

class QtMessageService final : public MessageService {
public:
    void information(const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    bool question(const QString& caption, const QString& text, bool defaultYes) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    int buttonDialog(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                     const QStringList& captions) override {
        QMessageBox box(icon, text, text, buttons, QApplication::activeWindow());
        const auto list = box.buttons();
        for (int i = 0; i < list.size() && i < captions.size(); ++i) list[i]->setText(captions[i]);
        return box.exec();
    }
    bool textInput(const QString& caption, const QString& prompt, QString& value) override {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok) value = answer;
        return ok;
    }
    void error(const QString& message, const QString& unitName, QWidget*) override {
        QMessageBox box(QMessageBox::Critical, " RELATORIO DE ERROS DO SISTEMA", message, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setInformativeText(unitName);
        box.exec();
    }
    void tone(int, int) override { QApplication::beep(); }
};

QtMessageService qtService;
MessageService* current = &qtService;

} // namespace

MessageService& messageService() { return *current; }

MessageService* setMessageService(MessageService* service) {
    MessageService* previous = current;
    current = service ? service : &qtService;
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

void campoobrigatorio(QWidget* campo, const QString& valor, const QString& texto, bool& ok) {
    ok = true;
    if (!valor.trimmed().isEmpty()) return;
    ok = false;
    mensagem(atual().titulosistema, texto);
    if (campo) campo->setFocus();
}

void mostrarerro(const QString& texto, const QString& nomeunit, QWidget* formulario) {
    messageService().error(texto, nomeunit, formulario);
}

void sinalsonoro(int tipo) {
    switch (tipo) {
    case 0: emitirsom(1175, 100); break;
    case 1: emitirsom(1857, 100); break;
    case 2: emitirsom(40, 500); break;
    case 3: emitirsom(1047, 100); break;
    default: break;
    }
}

void emitirsom(int frequencia, int duracao) { messageService().tone(frequencia, duracao < -1 ? 0 : duracao); }
