#include "db/creator/database_creator.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

// The demonstration settings on a full disk: the creation fails with a message and leaves no settings
// file at all, never an empty or half one that a later start would read as settings.
TEST(DemoFiles, AFullDiskLeavesNoSettingsFileAndSaysSo) {
    QTemporaryDir dir;
    {
        // The database is there already: only the settings are written.
        QFile db(dir.filePath("remvo7400demo.fdb"));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.write("x");
    }
    QString erro;
    {
        FullDisk full;
        try {
            ensureDemoFiles(dir.path(), sourcePath("db/sql"));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    }
    EXPECT_TRUE(erro.startsWith("Não foi possível gravar ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("remvo7400demo.ini")) << erro.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"remvo7400demo.fdb"});
}
