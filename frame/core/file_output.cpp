#include "frame/core/file_output.h"

#include <QDir>

FileOutput::FileOutput(const QString& path) : path_(path), file_(path) {
    // Never the direct write that QSaveFile may fall back to in a folder where no temporary file fits.
    file_.setDirectWriteFallback(false);
    if (!file_.open(QIODevice::WriteOnly)) fail();
}

void FileOutput::setPermissions(QFileDevice::Permissions permissions) {
    if (!file_.setPermissions(permissions)) fail();
}

void FileOutput::write(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size()) fail();
}

void FileOutput::commit() {
    if (!file_.commit()) fail();
}

void FileOutput::fail() {
    const QString reason = file_.errorString();
    file_.cancelWriting();
    throw FileOutputError("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(path_) + ": " +
                          reason);
}

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    FileOutput out(path);
    out.write(bytes);
    out.commit();
}
