#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

// Why a file could not be written: "Não foi possível gravar o arquivo <path>: <reason>".
class FileOutputError : public std::runtime_error {
public:
    explicit FileOutputError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The one way the program writes a file: all or nothing. The bytes go to a temporary file in the
// target's folder, which takes the target's name only when every write, the flush and the close went
// well. Until then, and whenever something fails or the writer throws, an existing file of that name
// stays as it was, and the temporary file is removed when the output is destroyed uncommitted.
class FileOutput {
public:
    explicit FileOutput(const QString& path); // throws FileOutputError
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    const QString& path() const { return path_; }
    // Permissions of the file as it will be written (before any byte reaches the disk).
    void setPermissions(QFileDevice::Permissions permissions); // throws FileOutputError
    void write(const QByteArray& bytes);                       // throws FileOutputError
    // Flushes, closes and renames the temporary file to the target; throws FileOutputError.
    void commit();

private:
    [[noreturn]] void fail();
    QString path_;
    QSaveFile file_;
};

// The whole file at once, all or nothing; throws FileOutputError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);
