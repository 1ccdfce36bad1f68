#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

class QTextDocument;

// Rich text (RTF) for QTextDocument: the document models are kept, edited and filled in this format.
//
// What travels both ways: font family and size, bold, italic, underline, strike-out, text colour,
// paragraph alignment, first-line, left and right indents, space before and after, tab stops (left,
// centre, right), bulleted paragraphs, line breaks, tabs and pictures (PNG and JPEG). Lengths are
// written in twips, 15 to a document pixel. Text outside ASCII is written as \uN with a code page 1252
// fallback; the reader takes \uN, \'xx (code page 1252) and plain 8-bit text.

class RtfError : public std::runtime_error {
public:
    explicit RtfError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Text escaped for the body of an RTF group: \, { and } get a backslash, a line break becomes \line,
// anything outside ASCII \uN?.
QByteArray rtfEscaped(const QString& text);

QByteArray writeRtf(const QTextDocument& document);

// Reads a whole RTF text into a new document. A damaged text (not RTF, unbalanced groups, bad hex
// digits, a picture that does not decode) throws RtfError with a message for the user; nothing of it is
// kept. Control words this reader does not know are skipped, as RTF asks.
std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf);

// readRtf on a file; a file that cannot be read throws RtfError naming it.
std::unique_ptr<QTextDocument> readRtfFile(const QString& path);
