#pragma once
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// The wait window that long operations show without waiting (the only modeless window besides the
// find dialog). Callers create it, show it, write their text into Label1 (or through
// mensagemdeespera) and free it at the end, usually with fecharespera.
class Tfsplash : public QWidget {
    Q_OBJECT
public:
    // Becomes the window of fsplash.
    explicit Tfsplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // the current wait text
};

// The open wait window; cleared by fecharespera and when the window is freed in any other way.
extern QPointer<Tfsplash> fsplash;

// Puts the text into the open wait window, shows it when it is still hidden, and lets the application
// process pending events so that it repaints during the caller's loop. Nothing happens when no wait
// window is open.
void mensagemdeespera(const QString& texto);
// The wait text of the eSocial forms.
void mensagemselecao();
// Frees the wait window and clears fsplash.
void fecharespera();

// True when a window of the class (or of a class derived from it) exists.
bool formaberto(const QMetaObject& classe);
template <class Form> bool formaberto() {
    return formaberto(Form::staticMetaObject);
}
