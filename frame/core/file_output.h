#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <optional>
#include <stdexcept>

// Why a file could not be written: "Não foi possível gravar o arquivo <path>: <reason>".
class FileOutputError : public std::runtime_error {
public:
    explicit FileOutputError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The one way the program writes a file: all or nothing. The bytes go to a temporary file in the
// target's folder, which takes the target's name only when every write, the flush to the disk and the
// close went well. A failure of any of them (a full disk among them) throws and removes the temporary
// file; an existing file of that name stays as it was, and so it does when the output is destroyed
// uncommitted (its writer threw). A new file gets the permissions a new file gets in that folder; a
// replaced one keeps its own.
class FileOutput {
public:
    explicit FileOutput(const QString& path); // throws FileOutputError
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    const QString& path() const { return path_; }
    // Permissions of the file as it will be written (before any byte reaches the disk).
    void setPermissions(QFileDevice::Permissions permissions); // throws FileOutputError
    void write(const QByteArray& bytes);                       // throws FileOutputError
    void write(const char* data, qsizetype size);              // throws FileOutputError
    // Writes what is left, flushes it to the disk, closes and renames the temporary file to the target;
    // throws FileOutputError.
    void commit();

private:
    void writeBuffer();
    [[noreturn]] void fail(int error);
    void discard();

    QString path_;
    QByteArray target_;    // the target in the file system's encoding
    QByteArray temporary_; // the temporary file beside it
    QByteArray buffer_;
    int fd_ = -1;
};

// The file at `path` written whole with `bytes`, as FileOutput writes, its folder made first when missing;
// throws FileOutputError ("Não Foi Possível Criar a Pasta <folder>" when the folder cannot be made).
void gravararquivo(const QString& path, const QByteArray& bytes);

// A FileOutput as a write-only sequential device, for the writers that take a QIODevice (QPdfWriter): the
// bytes go straight to the file as they are written. The first failed write ends the writing: the device
// refuses every later byte and throwIfFailed() throws its reason.
class FileOutputDevice : public QIODevice {
public:
    explicit FileOutputDevice(FileOutput& output);
    bool isSequential() const override { return true; }
    void throwIfFailed() const; // throws FileOutputError

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    FileOutput& output_;
    std::optional<FileOutputError> error_;
};

// The whole file at once, all or nothing; throws FileOutputError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The reason of a failed write of a file, in Portuguese, for the number of a system error (errno).
QString motivoFalhaArquivo(int error);
