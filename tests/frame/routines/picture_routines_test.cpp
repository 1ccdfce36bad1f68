/*
 * Checks that a field value holding a JPEG reaches a label or an image, and that a value without a
 * usable picture empties the target. Each clearing test loads a good picture first, so that an
 * empty target proves it was cleared.
 */
#include "frame/routines/picture_routines.h"

#include <QBuffer>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Builds the field content in memory. JPEG is lossy, so the tests compare sizes and not pixels.
QByteArray jpeg(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imagem.save(&buffer, "JPEG"));
    return bytes;
}

TEST(PictureRoutines, JpegFieldFillsTheScreenImage) {
    QLabel imagem;
    carregarimagem(QVariant(jpeg(40, 30)), &imagem);
    ASSERT_FALSE(imagem.pixmap().isNull());
    EXPECT_EQ(imagem.pixmap().size(), QSize(40, 30));
}

TEST(PictureRoutines, NullFieldClearsThePicture) {
    QLabel imagem;
    carregarimagem(QVariant(jpeg(10, 10)), &imagem);
    ASSERT_FALSE(imagem.pixmap().isNull());
    carregarimagem(QVariant(), &imagem);
    EXPECT_TRUE(imagem.pixmap().isNull());
}

TEST(PictureRoutines, ContentThatIsNotJpegClearsThePicture) {
    QImage relatorio;
    carregarimagemrelatorio(QVariant(jpeg(8, 8)), relatorio);
    ASSERT_FALSE(relatorio.isNull());
    carregarimagemrelatorio(QVariant(QByteArray("not a picture")), relatorio);
    EXPECT_TRUE(relatorio.isNull());
}

TEST(PictureRoutines, BadgePictureFromAField) {
    QImage cracha;
    carregarimagemcracha(QVariant(jpeg(12, 16)), cracha);
    EXPECT_EQ(cracha.size(), QSize(12, 16));
    // A value that is present but has no bytes counts as no picture.
    carregarimagemcracha(QVariant(QByteArray()), cracha);
    EXPECT_TRUE(cracha.isNull());
}

} // namespace
