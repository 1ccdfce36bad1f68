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
    virtual int buttonDialog(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                             const QStringList& captions) = 0;
    // One-line input box; true and the new value when OK was pressed.
    virtual bool textInput(const QString& caption, const QString& prompt, QString& value) = 0;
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
bool mensagem(const QString& titulo, const QString& texto);
bool confirmar(const QString& titulo, const QString& pergunta);
bool confirmarpadraonao(const QString& titulo, const QString& pergunta);
int dialogocombotoes(const QString& mensagem, QMessageBox::Icon tipo, QMessageBox::StandardButtons botoes,
                     const QStringList& legendas);
bool entradadetexto(const QString& legenda, const QString& rotulo, QString& valor);
void campoobrigatorio(QWidget* campo, const QString& valor, const QString& mensagem, bool& ok);
void mostrarerro(const QString& mensagem, const QString& nomeunit, QWidget* formulario);
void sinalsonoro(int tipo);
void emitirsom(int frequencia, int duracao);
