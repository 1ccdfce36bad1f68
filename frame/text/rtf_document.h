#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

#include <QTextFormat>

class QTextDocument;

// What a paragraph's tab stops are beyond QTextOption, which has no leaders and no bar tabs: a block
// property holding, for each of the block's tab positions in order, three numbers: the position in
// points, the alignment (0 left, 1 centre, 2 right, 3 decimal, 4 bar) and the leader (0 none, 1 dots,
// 2 dashes, 3 underline, 4 thick line, 5 double line). Set by the reader only when a stop has a leader or
// is a bar; the writer takes it when it matches the block's tab positions.
constexpr int rtfTabStopsProperty = QTextFormat::UserProperty + 1;

// Rich text (RTF) for QTextDocument: the document models are kept, edited and filled in this format.
//
// What travels both ways: font family and size, bold, italic, underline, strike-out, text colour,
// paragraph alignment, first-line, left and right indents, space before and after, the "at least" line
// spacing, tab stops (left, centre, right, decimal, bar, with their leaders), bulleted paragraphs, line
// breaks, tabs and pictures (PNG and JPEG). Lengths are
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
