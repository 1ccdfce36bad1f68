/*
 * Splits a raw message at its first blank line into headers and body and, when Content-Type gives
 * a quoted boundary, cuts the body into parts with headers of their own. All parsing happens in
 * the constructor; message keeps the undivided body, and parts stays empty without such a
 * boundary. A multipart nested in a part is not opened and remains that part's body.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

// Reads back what the tests' messages hold: headers (unfolded), the parts of a multipart body, and the
// base64 content of each part.
class MimeReader {
public:
    struct Part {
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Returns the first match, ignoring case; a missing header and an empty one look the same
        // to the caller.
        QByteArray header(const QByteArray& name) const {
            for (const auto& [n, v] : headers)
                if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
            return {};
        }
        QByteArray decodedBody() const {
            return header("Content-Transfer-Encoding") == "base64" ? QByteArray::fromBase64(body) : body;
        }
    };

    explicit MimeReader(const QByteArray& raw) {
        const qsizetype split = raw.indexOf("\r\n\r\n");
        message = readPart(raw.left(split), raw.mid(split + 4));
        const QByteArray type = message.header("Content-Type");
        const qsizetype at = type.indexOf("boundary=\"");
        if (at < 0) return;
        // The 10 is the length of boundary=" itself: for boundary="ab" at position 0 the closing
        // quote is at 12, so 12 - 10 - 0 = 2 characters are taken, giving "--ab".
        const QByteArray boundary = "--" + type.mid(at + 10, type.indexOf('"', at + 10) - at - 10);
        const QList<QByteArray> pieces = ("\r\n" + message.body).split('\n');
        QByteArray current;
        bool inside = false;
        for (QByteArray line : pieces) {
            if (line.endsWith('\r')) line.chop(1);
            if (line == boundary || line == boundary + "--") {
                // A part is stored when the delimiter after it arrives, so text before the first
                // delimiter or after the closing one is dropped. The line break before the
                // delimiter stays in the part's body.
                if (inside) {
                    const qsizetype s = current.indexOf("\r\n\r\n");
                    parts.append(readPart(current.left(s), current.mid(s + 4)));
                }
                current.clear();
                inside = line == boundary;
                continue;
            }
            if (inside) current += line + "\r\n";
        }
    }

    QByteArray header(const QByteArray& name) const { return message.header(name); }

    Part message;
    QList<Part> parts;

private:
    static Part readPart(const QByteArray& head, const QByteArray& body) {
        Part p;
        for (QByteArray line : head.split('\n')) {
            if (line.endsWith('\r')) line.chop(1);
            // A folded line joins the previous header with its leading blank kept: "Subject: a"
            // followed by " b" reads "a b".
            if ((line.startsWith(' ') || line.startsWith('\t')) && !p.headers.isEmpty())
                p.headers.last().second += line;
            else if (const qsizetype colon = line.indexOf(':'); colon > 0)
                p.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        p.body = body;
        return p;
    }
};

inline QString decodeEncodedWords(const QByteArray& value) {
    static const QRegularExpression word(R"(=\?UTF-8\?B\?([^?]*)\?=)");
    // The bytes of all words are joined before the UTF-8 decoding, so a character split between
    // two words comes out whole. Text outside the encoded words is left out.
    QByteArray bytes;
    auto it = word.globalMatch(QString::fromLatin1(value));
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}
