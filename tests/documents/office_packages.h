#pragma once
// Word processor packages (.docx, .odt) written and read back by the documents' tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A zip package `nome` in `pasta` holding the parts given; returns its path.
inline QString pacote(const QTemporaryDir& pasta, const QString& nome,
                      const std::vector<std::pair<const char*, QByteArray>>& partes) {
    const QString caminho = pasta.filePath(nome);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    EXPECT_NE(z, nullptr);
    for (const auto& [parte, bytes] : partes) {
        zip_source_t* s = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        EXPECT_GE(zip_file_add(z, parte, s, 0), 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    return caminho;
}

// The part `nome` of a package's bytes; empty when it has none.
inline QByteArray parte(const QByteArray& zipbytes, const char* nome) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* s = zip_source_buffer_create(zipbytes.constData(), zip_uint64_t(zipbytes.size()), 0, &erro);
    zip_t* z = zip_open_from_source(s, ZIP_RDONLY, &erro);
    if (!z) return {};
    zip_stat_t st;
    zip_stat_init(&st);
    QByteArray b;
    if (zip_stat(z, nome, 0, &st) == 0) {
        b.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen(z, nome, 0);
        zip_fread(f, b.data(), st.size);
        zip_fclose(f);
    }
    zip_discard(z);
    return b;
}
