/*
 * Decides, without touching a widget, which typed characters a field takes, which values it may be
 * left with and where its help note goes. The filters answer one character at a time, with the
 * character to insert or a null QChar. The exit check answers with the message to show, an empty
 * text meaning that the field may be left.
 */
#include "frame/fields/field_rules.h"

#include "frame/fields/registration_checks.h"

#include <algorithm>

namespace {

bool isUpperLetter(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isEditingKey(QChar c) {
    return c == u'\b' || c == u'\r' || c == u' ';
}
// Only a to z change: "ã" stays as it is and so fails the letter filters, which take A to Z alone.
QChar upperAscii(QChar c) {
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

// Whether a character (already upper case) belongs to the class a filter names; true for the kinds
// that filter nothing.
bool inClass(const QString& tipo, QChar c) {
    if (isEditingKey(c)) return true;
    if (tipo == u"A") return isUpperLetter(c);
    if (tipo == u"1") return isDigit(c);
    if (tipo == u"A1") return isUpperLetter(c) || isDigit(c);
    // An amount: digits, the thousands dot, the decimal comma and the sign.
    if (tipo == u"V") return isDigit(c) || c == u'.' || c == u',' || c == u'-';
    return true;
}

bool isClassFilter(const QString& tipo) {
    return tipo == u"A" || tipo == u"1" || tipo == u"A1" || tipo == u"V";
}

} // namespace

QChar filterCamposKey(const QString& tipo, QChar key) {
    const QChar c = tipo.isEmpty() ? key : upperAscii(key);
    // The apostrophe is dropped even under a kind that filters nothing, an empty one included.
    if (!inClass(tipo, c) || c == u'\'') return QChar();
    return c;
}

QChar filterLabel1Key(const QString& tipo, QChar key) {
    if (tipo.isEmpty() || !isClassFilter(tipo)) return key;
    // Upper case serves the test only: under "A" a typed "b" is matched as "B" but returned as
    // "b", where filterCamposKey returns "B".
    return inClass(tipo, upperAscii(key)) ? key : QChar();
}

QChar filterCgcCpfKey(QChar key) {
    const QChar c = upperAscii(key);
    return (isDigit(c) || isEditingKey(c)) ? c : QChar();
}

bool isAllowedValue(const QStringList& validacao, const QString& text) {
    return validacao.isEmpty() || validacao.contains(text, Qt::CaseSensitive);
}

QString registrationNumberRefusal(const QString& tipo, const QString& text) {
    const QString number = text.trimmed();
    if (number.isEmpty()) return {};
    const QString kind = tipo.toUpper();
    static const QString cnpj = QStringLiteral("Cnpj Inválido");
    static const QString cpf = QStringLiteral("Cpf Inválido");
    if (kind == u"CGC") return validarcnpj(number) ? QString() : cnpj;
    if (kind == u"CPF") return validarcpf(number) ? QString() : cpf;
    if (kind == u"CGC,CPF" || kind == u"CPF,CGC") {
        if (number.size() == 11) return validarcpf(number) ? QString() : cpf;
        if (number.size() == 14) return validarcnpj(number) ? QString() : cnpj;
        return {};
    }
    if (kind == u"PIS") return validarpis(number) ? QString() : QStringLiteral("Pis Inválido");
    return {};
}

QSize helpNoteSize(const QStringList& lines, const QFontMetrics& metrics) {
    int height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        height += metrics.height(); // an empty line as high as "A"
    // The longest line is chosen by character count and only that one is measured; with no lines
    // the note is 20 by 20.
    const auto longest = std::max_element(
        lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const int width = longest == lines.end() ? 0 : metrics.horizontalAdvance(*longest);
    return QSize(width + 20, height + 20);
}

QRect helpNoteGeometry(const QRect& field, const QSize& note, const QSize& form) {
    int left = field.left();
    int top = field.top() + field.height() + 30;
    // Past the form's right edge, the note is moved to end 2 pixels inside the field's right edge:
    // field left 500 and width 100, note 200 wide, form 640 gives 500 + 100 - 200 - 2 = 398.
    if (left + note.width() > form.width())
        left = std::max(5, field.left() + field.width() - note.width() - 2);
    if (top + note.height() > form.height()) top = std::max(5, field.top() - note.height());
    return QRect(QPoint(left, top), note);
}
