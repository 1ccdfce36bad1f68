/*
 * Builds printable sheets of employee badges and of numbered bar code labels. The constructors cut
 * their input into bands of two or four, draw the bar pictures up front where the layout has bars,
 * and then describe a single detail band. The report source carries nothing but a band number per
 * row; the closures given to the elements use that number to look up the worker, text or picture.
 * Those lists sit behind shared pointers because the closures run after the constructor has
 * returned.
 */
#include "documents/badges/badge_layouts.h"

#include "documents/badges/interleaved_bars.h"
#include "frame/report/report_data.h"
#include "frame/routines/number_routines.h"

#include <QPainter>

namespace {

// The label sheet: 101,6 × 50,8 mm labels, two a row and five rows on A4.
constexpr qreal larguradocracha = 384, alturadocracha = 192;

// isDigit also accepts the digits of other scripts, so the comparison with '9' narrows the test to
// 0 to 9. Empty text counts as not numeric.
bool sodigitos(const QString& v) {
    if (v.isEmpty()) return false;
    for (const QChar c : v)
        if (!c.isDigit() || c.unicode() > '9') return false;
    return true;
}

// A source of one row per band: the layouts read their badges by the band's number.
std::shared_ptr<TableSource> linhasdasbandas(qsizetype quantas) {
    auto s = std::make_shared<TableSource>(QStringList{"BANDA"});
    for (qsizetype i = 0; i < quantas; ++i)
        s->addRow({QString::number(i)});
    return s;
}

// Turns the row's text back into the index the closures use, so lists read through it must keep
// the order of the bands they were built from.
int banda(const ReportRow& r) {
    return r.value("BANDA").toInt();
}

// The bars at their own size on a white strip as wide as their box, centred.
QImage nafaixa(const QImage& barras, int largura, int altura) {
    // A missing bar picture stays a null image instead of becoming a blank white strip.
    if (barras.isNull()) return {};
    QImage faixa(largura, altura, QImage::Format_RGB888);
    faixa.fill(Qt::white);
    QPainter p(&faixa);
    // Bars wider than the strip start at its left edge instead of at a negative position, and what
    // passes the right edge is cut. Bars 100 wide in a strip of 340 start at 120.
    p.drawImage(QPoint(std::max(0, (largura - barras.width()) / 2), 0), barras);
    return faixa;
}

// The last band keeps what is left over: five items by two give bands of 2, 2 and 1. Readers must
// therefore check a band's size before indexing it. porbanda must be above zero or the loop would
// not advance.
template <typename T> QList<QList<T>> embandas(const QList<T>& itens, int porbanda) {
    QList<QList<T>> b;
    for (qsizetype i = 0; i < itens.size(); i += porbanda)
        b.append(itens.mid(i, porbanda));
    return b;
}

} // namespace

QString valordabarra(const QString& funmat, const QString& funcod) {
    const QString m = funmat.trimmed();
    return m.isEmpty() ? funcod.trimmed() : m;
}

// An unlisted type prints the number with no caption.
QString inscricaodocracha(int emptip, const QString& empcgm) {
    switch (emptip) {
    case 0:
        return "CNPJ: " + empcgm;
    case 1:
        return "CEI: " + empcgm;
    case 2:
        return "CPF: " + empcgm;
    default:
        return empcgm;
    }
}

// valor is passed on by reference and may come back as the text actually drawn, so callers that
// print it must read it after this call. Text that is not numeric, or that the encoder refuses,
// gives a null image.
QImage barrasdocracha(QString& valor, int modulo, bool invertido) {
    QImage bitmap;
    if (!sodigitos(valor) || !I2of5BarCode(valor, bitmap)) return {};
    QImage copia = copiarbitmap(bitmap);
    // Stretches the width alone, by a whole factor and without smoothing, so each bar keeps sharp
    // edges and its proportion to the others.
    if (modulo > 1)
        copia = copia.scaled(copia.width() * modulo, copia.height(), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    return invertido ? girarbitmap(180, copia) : copia;
}

// Applies the same value and digit test that decides whether bars are drawn, so a worker named
// here gets a badge without them. A worker with neither registration number nor code is listed
// too, with empty quotes.
QStringList avisosdebarras(const QList<TrabalhadorDoCracha>& trabalhadores) {
    QStringList avisos;
    for (const TrabalhadorDoCracha& t : trabalhadores)
        if (!sodigitos(valordabarra(t.funmat, t.funcod)))
            avisos << "A Matrícula \"" + valordabarra(t.funmat, t.funcod) + "\" de " + t.funnom.trimmed() +
                          " Não é Numérica: o Crachá Será Impresso Sem o Código de Barras.";
    return avisos;
}

QList<QStringList> faixadebarras(int inicio, int final) {
    QStringList numeros;
    // The counter is wider than int so that the loop still ends when final is the largest int. A
    // start above the end gives no bands.
    for (qint64 n = inicio; n <= final; ++n)
        numeros << numerocomzeros(12, 0, n);
    QList<QStringList> b = embandas(numeros, 2);
    // Fills up an odd last pair, so both sides of a band can be indexed without a check: 5 to 7
    // gives (5, 6) and (7, empty).
    if (!b.isEmpty() && b.last().size() == 1) b.last() << QString();
    return b;
}

Tffrtcra::Tffrtcra(const EmpresaDoCracha& empresa, const QList<TrabalhadorDoCracha>& trabalhadores)
    : Tffrtcra(1, empresa, trabalhadores) {}

// Model 1 prints half-turned bars beside the photo; any other value prints captioned lines with
// wider bars across the foot of the badge.
Tffrtcra::Tffrtcra(int modelo, const EmpresaDoCracha& empresa,
                   const QList<TrabalhadorDoCracha>& trabalhadores) {
    setTitle("CRACHÁS");
    // Two labels of 384 plus both margins of 13 make 794, the width of A4 at 96 units an inch;
    // five rows of 192 plus the margins of 80 make 1120, just within its height.
    page.leftMargin = page.rightMargin = 13;
    page.topMargin = page.bottomMargin = 80;
    bandas = embandas(trabalhadores, 2);
    // Each badge's bars, worked out once: the value as drawn (with its leading "0") and the picture.
    struct Barras {
        QString valor;
        QImage imagem;
    };
    auto barras = std::make_shared<QList<QList<Barras>>>();
    for (const QList<TrabalhadorDoCracha>& b : bandas) {
        QList<Barras> linha;
        for (const TrabalhadorDoCracha& t : b) {
            // A copy, because drawing the bars may change it; model 1 then prints the changed text
            // under the bars.
            QString valor = valordabarra(t.funmat, t.funcod);
            if (modelo == 1) {
                const QImage img = barrasdocracha(valor, 1, true);
                linha.append({valor, nafaixa(img, 200, 48)});
            } else {
                // The padded number goes to the bars alone, while valor keeps the registration as
                // it is for the printed line. Twelve is an even count, which Interleaved 2 of 5
                // needs because it encodes digits in pairs. Text that is not numeric passes
                // unpadded and is refused by barrasdocracha.
                QString doze = sodigitos(valor) ? numerocomzeros(12, 0, valor) : valor;
                const QImage img = barrasdocracha(doze, 2, false);
                linha.append({valor, nafaixa(img, 340, 48)});
            }
        }
        barras->append(linha);
    }
    setSource(linhasdasbandas(bandas.size()));
    const auto lista = std::make_shared<QList<QList<TrabalhadorDoCracha>>>(bandas);
    ReportBand& d = data.detail;
    d.height = alturadocracha;
    const QString inscricao = inscricaodocracha(empresa.emptip, empresa.empcgm);
    const QString cidade = empresa.empcid.trimmed() + "/" + empresa.empnuf;
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x0 = lado * larguradocracha;
        // Hides the fixed texts and pictures on the right half when the last band holds a single
        // worker.
        const auto tem = [lista, lado](const ReportRow& r) { return lado < (*lista)[banda(r)].size(); };
        // Takes a pointer to a text field of the worker and returns the reader for this side,
        // which gives empty text where the band has no such worker.
        const auto campo = [lista, lado](QString TrabalhadorDoCracha::*c) {
            return [lista, lado, c](const ReportRow& r) {
                const auto& b = (*lista)[banda(r)];
                return lado < b.size() ? b[lado].*c : QString();
            };
        };
        // Adds x0 itself, so its rectangles are relative to the badge, unlike those passed
        // straight to the band. It captures by reference and must not outlive this pass of the
        // loop.
        const auto rotulo = [&](const QRectF& rect, const QString& texto, const QFont& f) -> ReportElement& {
            return d.label(rect.translated(x0, 0), texto).withFont(f).shownOnly(tem);
        };
        d.label(QRectF(x0 + 8, 6, 368, 16), empresa.empnom)
            .withFont(reportFont("Arial", 14, true))
            .aligned(Qt::AlignCenter)
            .shownOnly(tem);
        d.label(QRectF(x0 + 8, 22, 368, 14), inscricao)
            .withFont(reportFont("Arial", 11))
            .aligned(Qt::AlignCenter)
            .shownOnly(tem);
        d.rowImage(QRectF(x0 + 10, 42, 80, 100), [lista, lado](const ReportRow& r) {
             const auto& b = (*lista)[banda(r)];
             return lado < b.size() ? b[lado].foto : QImage();
         }).shownOnly(tem);
        const QFont texto = reportFont("Arial", 12), negrito = reportFont("Arial", 12, true);
        if (modelo == 1) {
            d.computed(QRectF(x0 + 100, 44, 276, 16), campo(&TrabalhadorDoCracha::funnom)).withFont(negrito);
            d.computed(QRectF(x0 + 100, 62, 276, 15), campo(&TrabalhadorDoCracha::funcao)).withFont(texto);
            d.computed(QRectF(x0 + 100, 78, 276, 15), campo(&TrabalhadorDoCracha::centro)).withFont(texto);
            d.rowImage(QRectF(x0 + 100, 98, 200, 48), [barras, lado](const ReportRow& r) {
                 const auto& b = (*barras)[banda(r)];
                 return lado < b.size() ? b[lado].imagem : QImage();
             }).shownOnly(tem);
            d.computed(QRectF(x0 + 100, 150, 276, 15), [barras, lado](const ReportRow& r) {
                 const auto& b = (*barras)[banda(r)];
                 return lado < b.size() ? "Matricula: " + b[lado].valor : QString();
             }).withFont(negrito);
        } else {
            rotulo(QRectF(8, 36, 368, 12), "Cidade: " + cidade, reportFont("Arial", 10))
                .aligned(Qt::AlignCenter);
            const QList<std::pair<QString, QString TrabalhadorDoCracha::*>> linhas = {
                {"Nome", &TrabalhadorDoCracha::funnom},
                {"Cargo", &TrabalhadorDoCracha::funcao},
                {"Setor", &TrabalhadorDoCracha::centro}};
            // The three lines fall at 52, 72 and 92, which leaves y at 112 for the registration
            // line; that one ends at 130, above the bars at 140.
            qreal y = 52;
            for (const auto& [legenda, c] : linhas) {
                rotulo(QRectF(100, y, 60, 18), legenda, reportFont("Arial", 10));
                d.computed(QRectF(x0 + 150, y, 226, 18), campo(c)).withFont(negrito);
                y += 20;
            }
            rotulo(QRectF(100, y, 60, 18), "Matricula", reportFont("Arial", 10));
            d.computed(QRectF(x0 + 150, y, 226, 18), [barras, lado](const ReportRow& r) {
                 const auto& b = (*barras)[banda(r)];
                 return lado < b.size() ? b[lado].valor : QString();
             }).withFont(negrito);
            // The box has the size of the strip made by nafaixa, and 22 on either side centres its
            // 340 in the label's 384.
            d.rowImage(QRectF(x0 + 22, 140, 340, 48), [barras, lado](const ReportRow& r) {
                 const auto& b = (*barras)[banda(r)];
                 return lado < b.size() ? b[lado].imagem : QImage();
             }).shownOnly(tem);
        }
    }
}

// Four badges side by side, with photo and texts over an optional background picture and no bars.
// The width of each comes from the page's content width, so a change of margins moves and resizes
// them.
Tffrtcra3::Tffrtcra3(const EmpresaDoCracha& empresa, const QList<TrabalhadorDoCracha>& trabalhadores) {
    setTitle("CRACHÁS");
    bandas = embandas(trabalhadores, 4);
    setSource(linhasdasbandas(bandas.size()));
    const auto lista = std::make_shared<QList<QList<TrabalhadorDoCracha>>>(bandas);
    ReportBand& d = data.detail;
    d.height = 317;
    const qreal largura = page.contentWidth() / 4;
    for (int i = 0; i < 4; ++i) {
        const qreal x0 = i * largura;
        const auto tem = [lista, i](const ReportRow& r) { return i < (*lista)[banda(r)].size(); };
        // Takes a function rather than a field pointer, since two of the lines put a caption
        // before the value.
        const auto texto = [lista, i](std::function<QString(const TrabalhadorDoCracha&)> f) {
            return [lista, i, f](const ReportRow& r) {
                const auto& b = (*lista)[banda(r)];
                return i < b.size() ? f(b[i]) : QString();
            };
        };
        // Added ahead of the photo and texts, which lie within its area. Without a background
        // picture the badge has just those.
        if (!empresa.cracha.isNull())
            d.image(QRectF(x0 + 2, 2, largura - 4, 313), empresa.cracha).shownOnly(tem);
        d.rowImage(QRectF(x0 + (largura - 85) / 2, 90, 85, 105), [lista, i](const ReportRow& r) {
             const auto& b = (*lista)[banda(r)];
             return i < b.size() ? b[i].foto : QImage();
         }).shownOnly(tem);
        d.computed(QRectF(x0 + 4, 205, largura - 8, 16),
                   texto([](const TrabalhadorDoCracha& t) { return t.funnom; }))
            .withFont(reportFont("Arial", 11, true))
            .aligned(Qt::AlignCenter);
        d.computed(QRectF(x0 + 4, 225, largura - 8, 14),
                   texto([](const TrabalhadorDoCracha& t) { return "CPF: " + t.funcpf; }))
            .withFont(reportFont("Arial", 10))
            .aligned(Qt::AlignCenter);
        d.computed(QRectF(x0 + 4, 241, largura - 8, 14),
                   texto([](const TrabalhadorDoCracha& t) { return "MATRICULA: " + t.funmat; }))
            .withFont(reportFont("Arial", 10))
            .aligned(Qt::AlignCenter);
    }
}

Tffrtcba::Tffrtcba(int inicio, int final) {
    setTitle("CRACHÁS");
    page.leftMargin = page.rightMargin = 13;
    page.topMargin = page.bottomMargin = 80;
    bandas = faixadebarras(inicio, final);
    auto imagens = std::make_shared<QList<QList<QImage>>>();
    for (const QStringList& b : bandas) {
        QList<QImage> linha;
        // n is a copy, so whatever barrasdocracha does to it leaves the number printed above the
        // bars unchanged. The empty filler of an odd last pair gets a null picture.
        for (QString n : b)
            linha << nafaixa(n.isEmpty() ? QImage() : barrasdocracha(n, 2, false), 340, 48);
        imagens->append(linha);
    }
    setSource(linhasdasbandas(bandas.size()));
    const auto lista = std::make_shared<QList<QStringList>>(bandas);
    ReportBand& d = data.detail;
    d.height = alturadocracha;
    // The two marks are centred on the line between the labels, at the top and bottom of each row.
    d.label(QRectF(larguradocracha - 4, 0, 8, 12), "|").aligned(Qt::AlignCenter);
    d.label(QRectF(larguradocracha - 4, alturadocracha - 12, 8, 12), "|").aligned(Qt::AlignCenter);
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x0 = lado * larguradocracha;
        // Both sides are indexed without a size check, which relies on faixadebarras always
        // returning full pairs.
        d.computed(QRectF(x0 + 22, 52, 340, 16),
                   [lista, lado](const ReportRow& r) { return (*lista)[banda(r)][lado]; })
            .withFont(reportFont("Arial", 12))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        d.rowImage(QRectF(x0 + 22, 72, 340, 48),
                   [imagens, lado](const ReportRow& r) { return (*imagens)[banda(r)][lado]; });
    }
}
