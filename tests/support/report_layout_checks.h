#pragma once
#include "frame/report/report_document.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <vector>

// Checks of a rendered document's texts as the page shows them; each returns the faults found, one a line.

// Wrapped texts whose lines do not fit their box (the last lines would be cut off).
inline QStringList textoscortados(const ReportDocument& d) {
    QStringList r;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages.at(size_t(p)).ops) {
            if (op.kind != DrawOp::Text || !op.wordWrap) continue;
            const QString texto = d.textOf(op, p);
            const QRectF precisa = QFontMetricsF(op.font).boundingRect(
                QRectF(0, 0, op.rect.width(), 1e6), op.alignment | Qt::TextWordWrap, texto);
            if (precisa.height() > op.rect.height() + 0.5) r << QString("page %1: %2").arg(p + 1).arg(texto);
        }
    return r;
}

// Texts of one line wider than their box (each line of a text broken by hand is measured), leaving out
// the bands named in `fora` (e.g. the shared page header, measured by its own tests).
inline QStringList textoslargosdemais(const ReportDocument& d, std::initializer_list<BandKind> fora = {}) {
    QStringList r;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages.at(size_t(p)).ops) {
            if (op.kind != DrawOp::Text || op.wordWrap || op.pageInfo) continue;
            if (std::find(fora.begin(), fora.end(), op.band) != fora.end()) continue;
            for (const QString& linha : d.textOf(op, p).split('\n')) {
                const qreal largura = QFontMetricsF(op.font).horizontalAdvance(linha);
                if (largura > op.rect.width() + 0.5)
                    r << QString("page %1: \"%2\" needs %3 of %4").arg(p + 1).arg(linha).arg(largura).arg(op.rect.width());
            }
        }
    return r;
}

// Texts of one line (same top) that run into each other, with less than 4 pixels between them. The page
// number and its page count are one text printed in two parts.
inline QStringList textossobrepostos(const ReportDocument& d) {
    struct Trecho {
        qreal topo, inicio, fim;
        QString texto;
    };
    QStringList r;
    for (int p = 0; p < d.pageCount(); ++p) {
        std::vector<Trecho> trechos;
        for (const DrawOp& op : d.pages.at(size_t(p)).ops) {
            if (op.kind != DrawOp::Text || op.wordWrap || op.pageInfo) continue;
            const QString texto = d.textOf(op, p);
            if (texto.trimmed().isEmpty()) continue;
            const qreal largura =
                (op.alignment & Qt::AlignJustify)
                    ? op.rect.width()
                    : std::min(op.rect.width(), QFontMetricsF(op.font).horizontalAdvance(texto));
            qreal inicio = op.rect.left();
            if (op.alignment & Qt::AlignRight) inicio = op.rect.right() - largura;
            if (op.alignment & Qt::AlignHCenter) inicio = op.rect.center().x() - largura / 2;
            trechos.push_back({op.rect.top(), inicio, inicio + largura, texto});
        }
        for (size_t i = 0; i < trechos.size(); ++i)
            for (size_t j = i + 1; j < trechos.size(); ++j) {
                const Trecho& a = trechos[i];
                const Trecho& b = trechos[j];
                if (std::abs(a.topo - b.topo) <= 1 && a.fim + 4 > b.inicio && b.fim + 4 > a.inicio)
                    r << QString("page %1: \"%2\" and \"%3\"").arg(p + 1).arg(a.texto, b.texto);
            }
    }
    return r;
}
