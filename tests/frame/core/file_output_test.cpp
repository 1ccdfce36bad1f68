/*
 * Checks that a file is replaced whole or not at all. Bytes written to a FileOutput become visible
 * at its path only after commit, and one destroyed before that leaves the old content in place;
 * writeFileAtomically does the same in a single call. Failures arrive as FileOutputError with a
 * Portuguese message. Each test works in its own temporary folder, so the listing of that folder
 * also shows whether leftovers remain.
 */
#include "frame/core/file_output.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker keeps a missing file apart from an empty one, which an empty result could not do.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

TEST(FileOutput, ReplacesTheFileOnlyWhenCommitted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saida.txt");
    writeFileAtomically(path, "primeira\n");
    EXPECT_EQ(fileBytes(path), "primeira\n");
    {
        // The inner block makes the destructor run before the content is compared again below.
        FileOutput out(path);
        out.write("segunda");
        EXPECT_EQ(fileBytes(path), "primeira\n") << "nothing changes before the commit";
        // Destroyed uncommitted, as when its writer throws.
    }
    EXPECT_EQ(fileBytes(path), "primeira\n");
    writeFileAtomically(path, "terceira\n");
    EXPECT_EQ(fileBytes(path), "terceira\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saida.txt"});
}

TEST(FileOutput, PermissionsAreTheFilesFromTheStart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("senha.ini");
    FileOutput out(path);
    // Set before the first byte is written, so that the password is not readable by others even
    // for a moment.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write("Password=segredo\n");
    out.commit();
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST(FileOutput, AFolderThatCannotTakeTheFileIsAPortugueseError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nao-existe/arquivo.txt");
    try {
        writeFileAtomically(path, "x");
        // FAIL returns from the test, so the check after the catch runs only when the error was
        // thrown.
        FAIL() << "written";
    } catch (const FileOutputError& e) {
        EXPECT_TRUE(
            e.message().startsWith("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(path)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

// A full disk fails the write, whether it shows in a write or only when the last bytes go out at the
// commit; the old file stays whole and no part of the new one is left in the folder.
TEST(FileOutput, AFullDiskFailsTheWriteAndLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        bool oldFile;
        // Split over two writes, the second taking the remainder so that odd sizes add up too: 100
        // gives 50 and 50, 300000 gives 150000 twice.
        qsizetype size;
    };
    const Case cases[] = {
        {"small file over an old one: fails at the commit", true, 100},
        {"large file over an old one: fails while writing", true, 300000},
        {"new file", false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("folha.txt");
        if (c.oldFile) writeFileAtomically(path, "antigo\n");
        // Stays empty if nothing is thrown, and then the comparison with the expected message
        // fails.
        QString message;
        {
            // Created after the old file is written, which needs a working disk, and gone before
            // the folder is inspected.
            FullDisk full;
            try {
                FileOutput out(path);
                out.write(QByteArray(c.size / 2, 'a'));
                out.write(QByteArray(c.size - c.size / 2, 'b'));
                out.commit();
            } catch (const FileOutputError& e) {
                message = e.message();
            }
        }
        EXPECT_EQ(message, "Não foi possível gravar o arquivo " + QDir::toNativeSeparators(path) +
                               ": não há espaço suficiente no disco");
        EXPECT_EQ(fileBytes(path), c.oldFile ? QByteArray("antigo\n") : QByteArray("<sem arquivo>"));
        // Hidden is included so that a leftover whose name starts with a dot is caught as well.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.oldFile ? QStringList{"folha.txt"} : QStringList{});
    }
}

TEST(FileOutput, AReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("opcoes.ini");
    FileOutput first(path);
    first.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    first.write("a=1\n");
    first.commit();
    // No permissions are given here: the new content has to take over those of the file it
    // replaces.
    writeFileAtomically(path, "a=2\n");
    EXPECT_EQ(fileBytes(path), "a=2\n");
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

} // namespace
