#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The desktop programs of the tools menu (calculator and text editor) and the user manual.
//
// Each program may be set in the ini file "remvo7400demo.ini" of the program folder, section
// "programas", keys "Calculadora" and "BlocoDeNotas": a command line, the program followed by its
// arguments ("gnome-calculator", "gedit --new-window"). Without a setting the first of the usual
// Debian programs found in PATH is used:
//   Calculadora:  gnome-calculator, galculator, kcalc, mate-calc, qalculate-gtk, xcalc
//   BlocoDeNotas: mousepad, gedit, gnome-text-editor, kate, pluma, xed, featherpad, leafpad
// The program starts on its own; the main window does not wait for it.

inline const QString chaveCalculadora = QStringLiteral("Calculadora");
inline const QString chaveBlocoDeNotas = QStringLiteral("BlocoDeNotas");
inline const QString arquivoDoManual = QStringLiteral("ManualInicial.chm");

struct ComandoDoPrograma {
    QString programa;
    QStringList argumentos;
};

// The usual programs for a key, in order of preference.
QStringList programasPadrao(const QString& chave);

// The command of a key: the ini setting, or else the first usual program that `localizar` finds
// (it answers the full path, or empty when absent). Nothing when neither gives a program.
std::optional<ComandoDoPrograma> comandoDoPrograma(const QString& arquivoIni, const QString& chave,
                                                   const std::function<QString(const QString&)>& localizar);

// Starts the program of the key; shows a message and answers false when there is none or it could
// not be started.
bool iniciarprogramadesktop(const QString& chave, const QString& arquivoIni);

// Replaces how programs are started (tests); returns the previous way. The default starts the
// program detached, with its argument list (no shell).
using IniciadorDePrograma = std::function<bool(const QString& programa, const QStringList& argumentos)>;
IniciadorDePrograma definirIniciadorDePrograma(IniciadorDePrograma iniciador);

// The manual: "ManualInicial.chm" of the working folder, or else of the program folder. Empty when
// neither has it.
QString caminhoDoManual(const QString& pastaPrograma);
// Opens the manual with the desktop's viewer; a message when it is missing or cannot be opened.
bool abrirmanual(const QString& pastaPrograma);
