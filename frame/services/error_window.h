#pragma once
#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTime>

class QLabel;
class QPlainTextEdit;

// The error window that every failed handler ends in. One instance serves the whole run: closing it
// only hides it, and the next error shows it again with the new message.
class Tferros : public QDialog {
    Q_OBJECT
public:
    // The one instance, created on first use (without owner) and kept until the program ends.
    static Tferros& instancia();
    // The instance when an error was already shown, otherwise nullptr.
    static Tferros* existente();

    QLabel* label7 = nullptr; // user
    QLabel* Label9 = nullptr; // version of the system
    QPlainTextEdit* ErrorMsg = nullptr;

    QPointer<QWidget> formulario; // the form on which the error happened (may be none)
    QString nome_unit;
    QString nome_formulario; // name path of formulario, taken on show
    QDate data;              // when the window was last shown
    QTime hora;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tferros();
};
