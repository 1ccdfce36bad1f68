#pragma once
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Everything the program says to the user or asks of him goes through one service: Qt dialogs in the
// program, a scripted answerer in the tests.
class MessageService {
public:
    virtual ~MessageService() = default;
    // Information box with an OK button, under the given title.
    virtual void information(const QString& title, const QString& text) = 0;
    // Yes/No question under the given caption; returns true for Yes.
    virtual bool question(const QString& caption, const QString& text, bool defaultYes) = 0;
    // Standard dialog whose buttons carry the given captions; returns the pressed button's result.
    virtual int buttonDialog(const QString& text, QMessageBox::Icon icon,
                             QMessageBox::StandardButtons buttons, const QStringList& captions) = 0;
    // One-line input box; true and the new value when OK was pressed.
    virtual bool textInput(const QString& caption, const QString& prompt, QString& value) = 0;
    // The same box for a secret: what is typed is not shown. A service that shows nothing on screen
    // answers it as a text input.
    virtual bool secretInput(const QString& caption, const QString& prompt, QString& value) {
        return textInput(caption, prompt, value);
    }
    // The error window, modal.
    virtual void error(const QString& message, const QString& unitName, QWidget* form) = 0;
    // A tone (the desktop's beep where tones cannot be played).
    virtual void tone(int frequency, int duration) = 0;
};

// The service in force (the Qt one unless a test installed another). Never null.
MessageService& messageService();
// Installs a service (nullptr restores the Qt one); returns the previous one.
MessageService* setMessageService(MessageService* service);

// The shared routines every form uses.

// Information box with OK under the title as given (callers pass atual().titulosistema). Always true.
bool mensagem(const QString& titulo, const QString& texto);
// Yes/No question under atual().titulosistema whatever title is passed; Yes is the default button.
// True only when Yes was pressed.
bool confirmar(const QString& titulo, const QString& pergunta);
// The same question with No as the default button.
bool confirmarpadraonao(const QString& titulo, const QString& pergunta);
// Message box captioned with the message itself; its buttons, taken in the order Yes, No, OK, Cancel,
// Abort, Retry, Ignore, No to all, Yes to all, Help, Close, receive the captions in turn (buttons left
// over keep their standard text). Returns the QMessageBox::StandardButton pressed, or
// QMessageBox::NoButton when the box was closed without one.
int dialogocombotoes(const QString& mensagem, QMessageBox::Icon tipo, QMessageBox::StandardButtons botoes,
                     const QStringList& legendas);
// One-line input box. OK: the typed text becomes the value and the result is true; otherwise the value
// is left untouched and the result is false.
bool entradadetexto(const QString& legenda, const QString& rotulo, QString& valor);
// The input box for a password: the typed characters are not shown.
bool entradadesenha(const QString& legenda, const QString& rotulo, QString& valor);
// Required field: ok is false, the message is shown and the focus goes to the field when the value is
// empty or blank.
void campoobrigatorio(QWidget* campo, const QString& valor, const QString& mensagem, bool& ok);
// The error window (Tferros), modal.
void mostrarerro(const QString& mensagem, const QString& nomeunit, QWidget* formulario);
// Beeps: kind 0 1175 Hz, 1 1857 Hz, 2 40 Hz (500 ms), 3 1047 Hz; any other kind is silent.
void sinalsonoro(int tipo);
// A tone of the given frequency (Hz) and duration (ms); a duration below -1 is taken as 0.
void emitirsom(int frequencia, int duracao);
