#pragma once
#include <QChar>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of the data-entry fields, kept apart from the widgets that apply them.

// Key filters: the character the field takes for a typed character, or a null QChar when the field
// drops it. Backspace ('\b'), Enter ('\r') and the blank pass every filter. The kinds: "1" digits, "A"
// letters, "A1" both, "V" an amount (digits, "." ",", "-").
QChar filterCamposKey(const QString& tipo, QChar key); // TCampos
QChar filterLabel1Key(const QString& tipo, QChar key); // TLabel1
QChar filterCgcCpfKey(QChar key);                      // TCgcCpf

// A field with a list of allowed values can be left only with one of them (compared exactly).
bool isAllowedValue(const QStringList& validacao, const QString& text);
inline const QString informacaoInvalida = QStringLiteral("Informação Invalida");

// The message that refuses a registration number on leaving a TCgcCpf of the given kind ("CGC", "CPF",
// "CGC,CPF", "CPF,CGC", "PIS", "CEI", any case), or an empty text when the number is accepted.
QString registrationNumberRefusal(const QString& tipo, const QString& text);

// Size and place of the help note shown under a focused field: the field's rectangle and the form's
// size in the form's coordinates.
QSize helpNoteSize(const QStringList& lines, const QFontMetrics& metrics);
QRect helpNoteGeometry(const QRect& field, const QSize& note, const QSize& form);
