#pragma once
#include <QImage>
#include <QVariant>

class QLabel;

// Pictures kept in blob fields (the workers' photos, the establishments' logos) are JPEG. A null field
// clears the picture; so does content that is not a JPEG image, rather than showing something wrong.

// The JPEG image of a blob field's value (a null image for a null field or other content).
QImage imagemdocampo(const QVariant& campo);
// A screen image (the badge form's photo, the establishment's logo).
void carregarimagem(const QVariant& campo, QLabel* imagem);
// The picture of a report image on the badge layouts.
void carregarimagemcracha(const QVariant& campo, QImage& imagem);
// The picture of a report image on other layouts (logo, photo).
void carregarimagemrelatorio(const QVariant& campo, QImage& imagem);
