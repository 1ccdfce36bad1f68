#include "frame/core/file_output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
        FAIL() << "written";
    } catch (const FileOutputError& e) {
        EXPECT_TRUE(
            e.message().startsWith("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(path)))
            << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
