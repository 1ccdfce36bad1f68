/*
 * Writes files through a temporary sibling that is renamed over the target at the end. Bytes pass
 * from write through buffer_ to the descriptor, and commit empties the buffer, syncs, closes and
 * renames, in that order. Every error goes through fail, which cleans up and then throws, so the
 * object accepts no more writes afterwards. FileOutputDevice turns those exceptions into QIODevice
 * error returns and keeps the first for later.
 */
#include "frame/core/file_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes gathered before they go to the disk in one write.
constexpr qsizetype bufferSize = 64 * 1024;

mode_t modeOf(QFileDevice::Permissions p) {
    mode_t m = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) m |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) m |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

} // namespace

QString motivoFalhaArquivo(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "não há espaço suficiente no disco";
    case EACCES:
    case EPERM:
        return "acesso negado";
    case ENOENT:
    case ENOTDIR:
        return "a pasta não existe";
    case EROFS:
        return "o disco é somente leitura";
    case EISDIR:
        return "há uma pasta com esse nome";
    case EIO:
        return "erro de entrada e saída no disco";
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

FileOutput::FileOutput(const QString& path) : path_(path) {
    QFileInfo target(path);
    // A link is followed: the file it names is the one replaced.
    if (target.isSymLink()) target = QFileInfo(target.symLinkTarget());
    target_ = QFile::encodeName(target.absoluteFilePath());
    struct stat existing {};
    const bool replaces = ::stat(target_.constData(), &existing) == 0;
    // fail cleans up by itself, which matters here: the destructor does not run when a constructor
    // throws.
    if (replaces && S_ISDIR(existing.st_mode)) fail(EISDIR);
    const QString folder = target.absolutePath() + '/';
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        // The temporary name is in the target's own folder because rename cannot cross file
        // systems.
        temporary_ = QFile::encodeName(folder + '.' + target.fileName() + '.' +
                                       QString::number(QRandomGenerator::global()->generate(), 36) + ".tmp");
        // O_EXCL refuses a name that is already taken; only that case draws another random name,
        // up to 100 times, and any other error ends the loop.
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // errno is copied first, since later calls may change it. The name is cleared so that
        // discard does not delete a file this object never created.
        const int error = errno;
        temporary_.clear();
        fail(error);
    }
    // Sets the mode explicitly because open applies the umask. The mask drops the file type bits:
    // 0100640 becomes 0640.
    if (replaces && ::fchmod(fd_, existing.st_mode & 07777) != 0) fail(errno);
}

FileOutput::~FileOutput() {
    discard();
}

void FileOutput::setPermissions(QFileDevice::Permissions permissions) {
    // No descriptor is left after a commit or a failure, so later use ends in EBADF.
    if (fd_ < 0) fail(EBADF);
    if (::fchmod(fd_, modeOf(permissions)) != 0) fail(errno);
}

void FileOutput::write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

void FileOutput::write(const char* data, qsizetype size) {
    if (fd_ < 0) fail(EBADF);
    buffer_.append(data, size);
    // The whole buffer goes out once it reaches 64 KiB, so a single large write may make it much
    // longer than that for a moment.
    if (buffer_.size() >= bufferSize) writeBuffer();
}

FileOutputDevice::FileOutputDevice(FileOutput& output) : output_(output) { open(QIODevice::WriteOnly); }

qint64 FileOutputDevice::writeData(const char* data, qint64 size) {
    if (error_) return -1;
    try {
        // The exception is stopped here and stored, because the QIODevice interface reports
        // failure by returning -1; the owner must call throwIfFailed to learn of it.
        output_.write(data, qsizetype(size));
    } catch (const FileOutputError& e) {
        error_ = e;
        setErrorString(e.message());
        return -1;
    }
    return size;
}

void FileOutputDevice::throwIfFailed() const {
    if (error_) throw *error_;
}

void FileOutput::writeBuffer() {
    const char* p = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        // One call may take only part of the bytes, so the pointer and the count advance by n; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd_, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) fail(ENOSPC);
        p += n;
        left -= n;
    }
    buffer_.clear();
}

void FileOutput::commit() {
    if (fd_ < 0) fail(EBADF);
    writeBuffer();
    // The disk may refuse the bytes only now (a full disk on a network share, a delayed allocation).
    if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
    const int fd = fd_;
    // Forgotten before the close, so that a failing close does not make discard close the same
    // number again.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
    if (::rename(temporary_.constData(), target_.constData()) != 0) fail(errno);
    // Once renamed, the temporary name must be forgotten, or the destructor would try to unlink
    // it.
    temporary_.clear();
    // The new name on the disk as well; a folder that cannot be synced changes nothing of the file.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target_)).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// May run repeatedly: each member is reset once released, so the destructor finds nothing to do
// after a commit or a failure.
void FileOutput::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
    buffer_.clear();
}

void FileOutput::fail(int error) {
    discard();
    throw FileOutputError("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(path_) + ": " +
                          motivoFalhaArquivo(error));
}

// The folder must already exist; a missing one fails with ENOENT, while gravararquivo creates it
// first.
void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    FileOutput out(path);
    out.write(bytes);
    out.commit();
}

void gravararquivo(const QString& path, const QByteArray& bytes) {
    const QString pasta = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(pasta)) throw FileOutputError("Não Foi Possível Criar a Pasta " + pasta);
    FileOutput saida(path);
    saida.write(bytes);
    saida.commit();
}
