#pragma once
#include <QByteArray>
#include <QString>

// A report that prints itself: the viewer program's bytes, the previewed pages as the report layer's page
// stream, and a 15-byte trailer ("@SELF" in UTF-16LE, a zero byte, the viewer's size as a 32-bit
// little-endian integer) through which the viewer finds its pages.
QByteArray selfPrintingFile(const QByteArray& viewer, const QByteArray& pages);

// The viewer "Preview.exe": in the current folder, or else in the program's folder; empty when neither.
QString findReportViewer(bool currentFolderOnly = false);

// Writes the self-printing file whole or not at all; false and the reason when it could not.
bool writeSelfPrintingFile(const QString& viewerPath, const QByteArray& pages, const QString& target,
                           QString* error = nullptr);
