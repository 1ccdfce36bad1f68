/*
 * Joins a viewer program and a report's pages into one file and saves it. The trailer goes last so
 * that a reader can start from the end of the file: the final four bytes hold the viewer's size,
 * which is also the offset of the first page byte.
 */
#include "frame/mail/self_printing_file.h"

#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

QByteArray selfPrintingFile(const QByteArray& viewer, const QByteArray& pages) {
    QByteArray out;
    out.reserve(viewer.size() + pages.size() + 15);
    out += viewer;
    out += pages;
    const char16_t marker[] = u"@SELF";
    // Low byte first, whatever the machine's byte order: "@" goes out as 40 00 in hex. Five units
    // make 10 bytes, and the zero byte and 4-byte size bring the trailer to the 15 reserved above.
    for (int i = 0; i < 5; ++i) {
        out += static_cast<char>(marker[i] & 0xff);
        out += static_cast<char>(marker[i] >> 8);
    }
    out += '\0';
    char size[4];
    qToLittleEndian<quint32>(static_cast<quint32>(viewer.size()), size);
    out += QByteArray(size, 4);
    return out;
}

QString findReportViewer(bool currentFolderOnly) {
    const QString name = QStringLiteral("Preview.exe");
    QString path = QDir::current().absoluteFilePath(name);
    if (QFile::exists(path)) return path;
    if (currentFolderOnly) return {};
    path = programFolder() + name;
    return QFile::exists(path) ? path : QString();
}

bool writeSelfPrintingFile(const QString& viewerPath, const QByteArray& pages, const QString& target,
                           QString* error) {
    QFile viewer(viewerPath);
    if (!viewer.open(QIODevice::ReadOnly)) {
        if (error) *error = "Não foi possível ler o visualizador " + viewerPath + ".";
        return false;
    }
    try {
        writeFileAtomically(target, selfPrintingFile(viewer.readAll(), pages));
    } catch (const FileOutputError&) {
        if (error) *error = "Não foi possível gravar o arquivo " + target + ".";
        return false;
    }
    return true;
}
