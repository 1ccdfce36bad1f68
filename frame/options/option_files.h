#pragma once
#include "frame/core/ini_file.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;
class QWidget;

// Per-user option files: the last choices of an option form, one ini section per form (named after
// the form's object name), one key per option control (named after the control).
//
// File format, line by line ("\r\n" is read as well):
//   [frelrec]
//   selecao=2              combo box: its item index (-1 when nothing is chosen)
//   mensagem1=FELIZ NATAL  line edit (entry fields, combo edits, currency edits): its text
//   datapagamento=05/01/2025  date edit: its date as dd/MM/yyyy
// The file is read and written as an IniDocument (frame/core/ini_document.h): sections and keys are
// matched without regard to case, values kept as typed, other lines of the file kept as they are.

// The option file of a name: the folder + the name without surrounding blanks + ".ini".
QString arquivoopcoes(const QString& nome, const QString& pasta = programFolder());

enum class TipoOpcao { Nenhum, Indice, Texto, Data };
// How a control is kept in the option file; Nenhum for everything that is not an option control.
TipoOpcao tipoopcao(const QObject* controle);
// The form's option controls in the form's component order.
QList<QWidget*> controlesopcao(const QWidget* formulario);

// The text an option control is written as.
QString valoropcao(const QWidget* controle);

// Mode 0: every control when the form's section is new, otherwise only the missing keys; mode 1: every
// control, replacing what is there; mode 2: only the controls whose key is missing. The file is written
// whole to a temporary file renamed over the old one. When it cannot be written (a full disk, a folder
// that refuses it) the user is told why, the old file is left as it was, and the result is false. Any
// other mode throws std::invalid_argument.
bool gravaropcoes(QWidget* formulario, const QString& nome, int modo, const QString& pasta = programFolder());

// The same modes over values already made (key and text, in the order a new section lists them), for
// a bar whose table says how each option is written (frame/forms/option_form.h).
bool gravarvaloresopcoes(const QList<std::pair<QString, QString>>& valores, const QString& secao,
                         const QString& nome, int modo, const QString& pasta = programFolder());

// The values of one section of an option file.
class SecaoOpcoes {
public:
    SecaoOpcoes() = default;
    explicit SecaoOpcoes(QList<std::pair<QString, QString>> valores) : valores_(std::move(valores)) {}

    bool existe() const { return !valores_.isEmpty(); }
    bool contem(const QString& chave) const { return valor(chave).has_value(); }
    std::optional<QString> valor(const QString& chave) const;
    QString texto(const QString& chave, const QString& padrao = {}) const;
    // The padrao when the key is missing or holds no whole number.
    int inteiro(const QString& chave, int padrao = 0) const;
    // The padrao when the key is missing or holds no date in dd/MM/yyyy.
    QDate data(const QString& chave, const QDate& padrao = {}) const;
    QStringList chaves() const;

private:
    QList<std::pair<QString, QString>> valores_;
};

SecaoOpcoes lersecaoopcoes(const QString& nome, const QString& secao, const QString& pasta = programFolder());

// Sets each option control of the form from its key in the form's section of the option file; a control
// whose key is missing or holds an unusable value (an index beyond the list, a date that is no date)
// keeps what it has. False when the file has no section for the form.
bool leropcoes(QWidget* formulario, const QString& nome, const QString& pasta = programFolder());
