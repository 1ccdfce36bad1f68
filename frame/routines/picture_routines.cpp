/*
 * Decodes blob pictures through imagemdocampo alone, so that a label or a report image is emptied
 * when there is no readable picture, instead of keeping the one of the record shown before.
 */
#include "frame/routines/picture_routines.h"

#include <QLabel>
#include <QPixmap>

QImage imagemdocampo(const QVariant& campo) {
    if (campo.isNull()) return {};
    QImage imagem;
    if (!imagem.loadFromData(campo.toByteArray(), "JPEG")) return {};
    return imagem;
}

void carregarimagem(const QVariant& campo, QLabel* imagem) {
    const QImage lida = imagemdocampo(campo);
    if (lida.isNull())
        imagem->clear();
    else
        imagem->setPixmap(QPixmap::fromImage(lida));
}

void carregarimagemcracha(const QVariant& campo, QImage& imagem) {
    imagem = imagemdocampo(campo);
}

void carregarimagemrelatorio(const QVariant& campo, QImage& imagem) {
    imagem = imagemdocampo(campo);
}
