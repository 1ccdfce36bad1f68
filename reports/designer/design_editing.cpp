/*
 * Edits a report design in memory: inserts bands and controls, moves, reorders and deletes
 * selected controls, and carries them through clipboard bytes. A selection entry holds a band
 * pointer and a control name rather than a control pointer, so each operation finds its controls
 * again by name, and a name that is gone is passed over. Names are therefore the key that ties the
 * operations together, which is why insertion and pasting both take theirs from nomelivre. The
 * order of a band's control list is also its stacking order, the start of the list being the back.
 */
#include "reports/designer/design_editing.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

QRectF& retangulo(DesignControl& c) {
    return c.element.rect;
}

// Bands and controls share one set of names, so a control cannot take a band's name either. The
// comparison is case-sensitive.
bool nomeusado(const DesignReport& report, const QString& nome) {
    for (const DesignBand& b : report.bands) {
        if (b.name == nome) return true;
        for (const DesignControl& c : b.controls)
            if (c.name == nome) return true;
    }
    return false;
}

} // namespace

QSizeF pixelsdopapel(QPageSize::PageSizeId papel) {
    // A4's 210 mm gives 793.70 and its 297 mm gives 1122.52, rounded here to whole pixels.
    const QSizeF mm = QPageSize(papel).size(QPageSize::Millimeter);
    return {qreal(qRound(mm.width() * 96 / 25.4)), qreal(qRound(mm.height() * 96 / 25.4))};
}

QSizeF areadabanda(const DesignReport& report, const DesignBand& band) {
    QSizeF papel = pixelsdopapel(report.paperSize);
    // Turned before the margins come off, so in landscape they reduce the long side: A4 with 40
    // pixel margins leaves 1123 - 80 = 1043.
    if (report.landscape) papel.transpose();
    return {papel.width() - report.leftMargin - report.rightMargin, band.height};
}

QString nomelivre(const DesignReport& report, const QString& className) {
    // Counting starts at 1 each time, so gaps are filled: with Label1 and Label3 taken, the result
    // is Label2.
    for (int n = 1;; ++n) {
        const QString nome = className + QString::number(n);
        if (!nomeusado(report, nome)) return nome;
    }
}

DesignBand& inserirbanda(DesignReport& report, const QString& className) {
    DesignBand b;
    b.className = className;
    b.name = nomelivre(report, className);
    b.height = kAlturaDaBanda;
    // The other classes start as Detail; the preview recognises sub-details and grids by class
    // name before it looks at the kind.
    b.kind = className == designclass::group ? BandKind::GroupHeader : BandKind::Detail;
    report.bands.push_back(std::move(b));
    return report.bands.back();
}

DesignControl& inserircontrole(DesignReport& report, DesignBand& band, const QString& className, QPointF ponto) {
    DesignControl c;
    c.className = className;
    c.name = nomelivre(report, className);
    c.element.rect = QRectF(ponto, QSizeF(className == designclass::image ? 100 : 120, className == designclass::image ? 100 : 17));
    if (className == designclass::label) c.element.text = "Legenda";
    if (className == designclass::angleLabel) c.element.text = "Legenda em Ângulo";
    if (className == designclass::dataMemo) c.element.wordWrap = true;
    if (className == designclass::dataResult) c.element.aggregate = Aggregate::Sum;
    band.controls.push_back(std::move(c));
    return band.controls.back();
}

// The pointer reaches into the band's own list, so it must not be kept across an insertion,
// deletion or reordering there. Null means no band or no control of that name.
DesignControl* controleselecionado(const Selecionado& s) {
    if (!s.band) return nullptr;
    for (DesignControl& c : s.band->controls)
        if (c.name == s.nome) return &c;
    return nullptr;
}

void alinhar(const DesignReport& report, const QList<Selecionado>& selecao, Alinhamento alinhamento) {
    QList<std::pair<DesignControl*, QSizeF>> controles;
    for (const Selecionado& s : selecao)
        if (DesignControl* c = controleselecionado(s)) controles.append({c, areadabanda(report, *s.band)});
    if (controles.isEmpty()) return;
    // The guide is the first entry that still resolves to a control, which need not be the first
    // of the selection.
    const QRectF guia = retangulo(*controles.first().first);
    const auto igualar = [&](bool vertical) {
        // With two controls both ends are fixed and there is no middle one to move.
        if (controles.size() < 3) return;
        QList<DesignControl*> ordem;
        for (const auto& [c, area] : controles)
            ordem << c;
        std::sort(ordem.begin(), ordem.end(), [vertical](DesignControl* a, DesignControl* b) {
            return vertical ? a->element.rect.top() < b->element.rect.top()
                            : a->element.rect.left() < b->element.rect.left();
        });
        // The gaps between neighbours made equal, the first and the last staying where they are.
        qreal ocupado = 0;
        for (DesignControl* c : ordem)
            ocupado += vertical ? c->element.rect.height() : c->element.rect.width();
        const QRectF primeiro = ordem.first()->element.rect, ultimo = ordem.last()->element.rect;
        const qreal extensao = vertical ? ultimo.bottom() - primeiro.top() : ultimo.right() - primeiro.left();
        // Three controls 20 high at tops 0, 30 and 100 span 120 and fill 60, so each gap is 30 and
        // the middle one moves to 50. The gap turns negative when the controls need more room than
        // the span, and they then overlap evenly.
        const qreal espaco = (extensao - ocupado) / (ordem.size() - 1);
        qreal posicao = vertical ? primeiro.top() : primeiro.left();
        for (DesignControl* c : ordem) {
            QRectF& r = retangulo(*c);
            if (vertical) {
                r.moveTop(posicao);
                posicao += r.height() + espaco;
            } else {
                r.moveLeft(posicao);
                posicao += r.width() + espaco;
            }
        }
    };
    // Equal spacing needs the whole selection at once and ends here; the other alignments go on to
    // the loop, which moves each control by itself.
    switch (alinhamento) {
    case Alinhamento::IgualarEspacosNaVertical:
        igualar(true);
        return;
    case Alinhamento::IgualarEspacosNaHorizontal:
        igualar(false);
        return;
    default:
        break;
    }
    for (auto& [c, area] : controles) {
        QRectF& r = retangulo(*c);
        switch (alinhamento) {
        case Alinhamento::CentroDaJanelaNaVertical:
            r.moveTop((area.height() - r.height()) / 2);
            break;
        case Alinhamento::CentroDaJanelaNaHorizontal:
            r.moveLeft((area.width() - r.width()) / 2);
            break;
        case Alinhamento::CentroNaVertical:
            r.moveCenter(QPointF(r.center().x(), guia.center().y()));
            break;
        case Alinhamento::CentroNaHorizontal:
            r.moveCenter(QPointF(guia.center().x(), r.center().y()));
            break;
        case Alinhamento::Esquerda:
            r.moveLeft(guia.left());
            break;
        case Alinhamento::Direita:
            r.moveRight(guia.right());
            break;
        case Alinhamento::Topo:
            r.moveTop(guia.top());
            break;
        case Alinhamento::Embaixo:
            r.moveBottom(guia.bottom());
            break;
        default:
            break;
        }
    }
}

void alinharagrade(const QList<Selecionado>& selecao, int grade) {
    for (const Selecionado& s : selecao)
        if (DesignControl* c = controleselecionado(s)) {
            QRectF& r = retangulo(*c);
            // Only the corner snaps and the size stays: on a grid of 8, a left of 13 goes to 16
            // and 11 goes to 8. The grid must not be zero, since it divides.
            r.moveTopLeft(QPointF(std::round(r.left() / grade) * grade, std::round(r.top() / grade) * grade));
        }
}

namespace {
void reordenar(const QList<Selecionado>& selecao, bool paratras) {
    QList<DesignBand*> bandas;
    for (const Selecionado& s : selecao)
        if (s.band && !bandas.contains(s.band)) bandas << s.band;
    for (DesignBand* b : bandas) {
        QStringList nomes;
        for (const Selecionado& s : selecao)
            if (s.band == b) nomes << s.nome;
        // Controls for which the test holds go to the start, both halves keeping their order. With
        // B and D selected in A B C D, sending back gives B D A C and bringing forward gives A C B
        // D.
        std::stable_partition(b->controls.begin(), b->controls.end(), [&](const DesignControl& c) {
            return nomes.contains(c.name) == paratras;
        });
    }
}
} // namespace

void enviarparatras(const QList<Selecionado>& selecao) {
    reordenar(selecao, true);
}

void trazerparafrente(const QList<Selecionado>& selecao) {
    reordenar(selecao, false);
}

void excluirselecionados(const QList<Selecionado>& selecao) {
    for (const Selecionado& s : selecao)
        if (s.band) std::erase_if(s.band->controls, [&](const DesignControl& c) { return c.name == s.nome; });
}

QByteArray copiarselecionados(const QList<Selecionado>& selecao) {
    std::vector<const DesignControl*> controles;
    for (const Selecionado& s : selecao)
        if (const DesignControl* c = controleselecionado(s)) controles.push_back(c);
    // The controls go out in the order of the selection, not in their stacking order.
    return controlesembytes(controles);
}

QStringList colar(DesignReport& report, DesignBand& band, const QByteArray& bytes) {
    // Decoded in full before the band is touched, so bytes that throw leave the report as it was.
    std::vector<DesignControl> controles = controlesdebytes(bytes);
    QStringList nomes;
    for (DesignControl& c : controles) {
        // Each control joins the band before the next is checked, so two pasted together cannot
        // end up with the same name. A name that is still free is kept.
        if (nomeusado(report, c.name)) c.name = nomelivre(report, c.className);
        // A paste that lands on its original stays visible as a copy: a grid step down and right.
        for (const DesignControl& outro : band.controls)
            if (outro.element.rect.topLeft() == c.element.rect.topLeft()) c.element.rect.translate(kGrade, kGrade);
        c.dataSource = nullptr;
        // Taken after any renaming and before the control is moved away on the next line.
        nomes << c.name;
        band.controls.push_back(std::move(c));
    }
    return nomes;
}

} // namespace designer
