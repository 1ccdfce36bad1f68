/*
 * Sorts typed recipients and writes a message as MIME bytes. parseRecipients splits the text and
 * classifyRecipients puts each entry among the main, copy, blind copy or invalid ones.
 * buildMimeMessage writes the headers, then the body and each attachment as base64 parts, passing
 * the sender's name and the subject through encodeHeaderText and the file names through
 * safeAttachmentName. Addresses are written unchanged, so they have to be checked before the
 * message is built.
 */
#include "frame/mail/mail_message.h"

#include "frame/routines/text_routines.h"

#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Besides the control characters this takes in the invisible format ones, such as zero-width and
// direction marks, and the two Unicode line separators.
bool isControl(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Each such character becomes one space, which keeps the words around a line break apart. A break
// left in a header value would end that header and begin another.
QString withoutControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += isControl(c) ? QChar(' ') : c;
    return out;
}

bool isPlainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    // "=?" opens an encoded word, so text that holds it is encoded too; otherwise a mail reader
    // might decode what was meant literally.
    return !text.contains("=?");
}

QByteArray randomToken(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    for (auto& b : raw)
        b = static_cast<char>(QRandomGenerator::global()->bounded(256));
    // Each byte becomes two hex digits, so 12 bytes give 24 characters.
    return raw.toHex();
}

QByteArray base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Room for the text plus a line end for each line: 100 bytes encode to 136 characters, and 136
    // + 2 + 2 = 140 holds lines of 76 and 60 characters with their CRLFs.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

QByteArray rfc2822Date(const QDateTime& date) {
    // The C locale gives the English day and month names the header requires, whatever the user's
    // language.
    const QLocale c = QLocale::c();
    // The offset in minutes, split with the sign set apart: three hours behind UTC is -180 and
    // gives "-0300", while 330 gives "+0530". Without abs the hours would bring a second minus
    // sign.
    const int offset = date.offsetFromUtc() / 60;
    const QString zone = QString("%1%2%3")
                             .arg(offset < 0 ? '-' : '+')
                             .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    return (c.toString(date, "ddd, dd MMM yyyy hh:mm:ss ") + zone).toLatin1();
}

QByteArray addressList(const QStringList& addresses) {
    return addresses.join(", ").toLatin1();
}

// RFC 2231 form of a non-ASCII parameter value.
QByteArray extendedParameter(const QString& value) {
    // The gap between the two quotes is the language, left empty. Bytes outside letters, digits
    // and the listed marks become %XX, so "ã" is written "%C3%A3".
    return "UTF-8''" + value.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray fileNameParameters(const QString& fileName, const char* name) {
    // Inside quotes a quote or a backslash would need escaping, so names with either take the
    // extended form as well: "foto.pdf" gives name="foto.pdf", while "ação.pdf" gives
    // name*=UTF-8''a%C3%A7%C3%A3o.pdf.
    if (isPlainAscii(fileName) && !fileName.contains('"') && !fileName.contains('\\'))
        return QByteArray(name) + "=\"" + fileName.toLatin1() + "\"";
    return QByteArray(name) + "*=" + extendedParameter(fileName);
}

} // namespace

bool isPlausibleAddress(const QString& address) {
    static const QRegularExpression pattern(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$)");
    // An address with a leading hyphen is refused because xdg-email would read it as an option. A
    // domain without a dot passes.
    return !address.startsWith('-') && address.size() <= 254 && pattern.match(address).hasMatch();
}

MailRecipients classifyRecipients(const QStringList& entries) {
    MailRecipients result;
    for (const QString& entry : entries) {
        QString address = entry.trimmed();
        QStringList* target = &result.to;
        if (address.startsWith("BCC:", Qt::CaseInsensitive)) {
            target = &result.bcc;
            address = address.mid(4).trimmed();
        } else if (address.startsWith("CC:", Qt::CaseInsensitive)) {
            target = &result.cc;
            address = address.mid(3).trimmed();
        }
        // An entry that is blank, or only a prefix such as "cc:", is dropped and not counted as
        // invalid.
        if (address.isEmpty()) continue;
        // Keeps what stands between the last '<' and the final '>', and the 2 taken off are the
        // brackets themselves: in "Loja <x>" the size is 8 and open is 5, so one character is
        // taken from position 6.
        const qsizetype open = address.lastIndexOf('<');
        if (open >= 0 && address.endsWith('>'))
            address = address.mid(open + 1, address.size() - open - 2).trimmed();
        if (isPlausibleAddress(address))
            target->append(address);
        else
            result.invalid.append(entry.trimmed());
    }
    return result;
}

// Only ';' separates entries, so a trailing one does no harm, but two bare addresses parted by a
// comma form a single invalid entry.
MailRecipients parseRecipients(const QString& text) {
    return classifyRecipients(text.split(';'));
}

// `extension` brings its own dot. It is added after the name is cleaned, and a subject that leaves
// nothing gives "relatorio".
QString safeAttachmentName(const QString& subject, const QString& extension) {
    QString name = nomedearquivo(subject);
    if (name.isEmpty()) name = QStringLiteral("relatorio");
    return name + extension;
}

QByteArray attachmentContentType(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "pdf") return "application/pdf";
    if (suffix == "rtf") return "application/rtf";
    if (suffix == "htm" || suffix == "html") return "text/html; charset=UTF-8";
    return "application/octet-stream";
}

QByteArray encodeHeaderText(const QString& text) {
    const QString clean = withoutControls(text);
    if (isPlainAscii(clean)) return clean.toLatin1();
    // Each encoded-word takes at most 39 bytes of UTF-8 (64 characters), never a character cut, so that even
    // the first line with its header name stays within 76 characters.
    QByteArray out;
    QByteArray chunk;
    // Closes the current encoded word. The line break and space before the next one fold the
    // header; readers drop the space between two encoded words, so the text joins up again without
    // gaps.
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < clean.size(); ++i) {
        QString unit(clean[i]);
        // A character beyond the basic plane is two QChars; converted separately, neither half
        // would give valid UTF-8.
        if (clean[i].isHighSurrogate() && i + 1 < clean.size()) unit += clean[++i];
        const QByteArray bytes = unit.toUtf8();
        // Twenty "ã" make 40 bytes: the first word closes at 38, since two more would pass 39, and
        // the twentieth goes into a second word.
        if (chunk.size() + bytes.size() > 39) flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QByteArray buildMimeMessage(const MailMessage& message, const QDateTime& date, QByteArray boundary) {
    // Base64 has no hyphen, so no line of an encoded part can be mistaken for the "--" delimiter.
    // A caller may pass its own boundary for a predictable one, though the Message-ID stays
    // random.
    if (boundary.isEmpty()) boundary = "=_remvara_" + randomToken(12);
    const QString domain = message.fromAddress.section('@', 1);

    QByteArray out;
    if (message.fromName.isEmpty())
        out += "From: " + message.fromAddress.toLatin1() + "\r\n";
    else
        out +=
            "From: " + encodeHeaderText(message.fromName) + " <" + message.fromAddress.toLatin1() + ">\r\n";
    if (!message.to.isEmpty()) out += "To: " + addressList(message.to) + "\r\n";
    // No Bcc header is written, as it would show the blind copies to every receiver.
    if (!message.cc.isEmpty()) out += "Cc: " + addressList(message.cc) + "\r\n";
    if (!message.replyTo.isEmpty()) out += "Reply-To: " + addressList(message.replyTo) + "\r\n";
    out += "Subject: " + encodeHeaderText(message.subject) + "\r\n";
    out += "Date: " + rfc2822Date(date) + "\r\n";
    out += "Message-ID: <" + randomToken(16) + "@" +
           (domain.isEmpty() ? QByteArray("localhost") : domain.toLatin1()) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    // The empty line ends the headers; whatever follows is body.
    out += "\r\n";

    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(message.body.toUtf8());

    for (MailAttachment attachment : message.attachments) {
        // The name the receiver's program saves it under: never a path, never "..".
        attachment.fileName = safeAttachmentName(attachment.fileName, {});
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " +
               (attachment.contentType.isEmpty() ? attachmentContentType(attachment.fileName)
                                                 : attachment.contentType) +
               "; " + fileNameParameters(attachment.fileName, "name") + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; " + fileNameParameters(attachment.fileName, "filename") +
               "\r\n\r\n";
        out += base64Lines(attachment.content);
    }
    // The two hyphens after the boundary mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}
