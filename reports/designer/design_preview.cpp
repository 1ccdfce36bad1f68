/*
 * Turns a report design and its queries into printable pages. lerfontes runs each statement in the
 * form instrucaodopreview gives it and keeps the rows in memory by query name; leiautedapagina
 * then builds a layout over those rows, with juntar copying each design band into its layout band,
 * and documentodacadeia renders the reports in turn into one document. Links between a detail and
 * its master are taken out of the SQL that runs and applied afterwards in memory, so the design
 * must still hold the statements with their link conditions when the layout is built. ConverteSQL
 * overwrites the statements, so setSQLOriginal has to come before it and getSQLOriginal after the
 * work is done.
 */
#include "reports/designer/design_preview.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "reports/designer/design_editing.h"
#include "reports/workers/post_assembled.h"

#include <QPageSize>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

namespace designer {

namespace {

// Matches a link such as FDECOD = :"COD. FUNCIONARIO", capturing the detail's column and the
// master's column name. Both the rewriting of the statement and the reading of its links use this
// one pattern, so a condition removed from the SQL is also one that is matched in memory.
const QRegularExpression& condicaodeligacao() {
    static const QRegularExpression re(R"re(([A-Za-z_][A-Za-z0-9_]*)\s*=\s*:"([^"]*)")re");
    return re;
}

// A data source may name its query directly or with LNK_ in front; both forms lead to the same
// entry in the rows read.
QString nomedaconsulta(const QString& fonte) {
    return fonte.startsWith("LNK_") ? fonte.mid(4) : fonte;
}

// The name the statement's SELECT list gives a column ("FDECOD AS "COD. FUNCIONARIO"" gives
// "COD. FUNCIONARIO"); the column itself when it has no name.
QString nomedacoluna(const QString& sql, const QString& coluna) {
    // Links name the column as the statement writes it, while the rows are looked up by result
    // column name, so the alias has to be found here. Escaping keeps the column's characters
    // literal in the pattern.
    const QRegularExpression re(QRegularExpression::escape(coluna) + R"re(\s+AS\s+"([^"]*)")re",
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : coluna;
}

// Rows kept with the names of the columns that hold amounts.
class Linhas : public TableSource {
public:
    using TableSource::TableSource;
    // Filled by lerfontes and read while the layout is built, to give those columns two decimals.
    QStringList quantias;
};

// One row without columns, so that a report with no rows source still has a row to lay its bands
// over.
std::shared_ptr<const TableSource> umalinha() {
    auto t = std::make_shared<TableSource>(QStringList{});
    t->addRow({});
    return t;
}

// Classes not named here, the angle label among them, become plain labels. A result and a data
// text share a kind, so juntar still tells them apart by class.
ElementKind tipodoelemento(const QString& className) {
    using namespace designclass;
    if (className == dataText || className == dataResult) return ElementKind::DataText;
    if (className == dataMemo) return ElementKind::Memo;
    if (className == image) return ElementKind::Image;
    if (className == systemInfo) return ElementKind::SystemInfo;
    return ElementKind::Label;
}

// The borders of a band, a control or a page's area as lines on `destino` around `r`.
void bordas(ReportBand& destino, const DesignBorders& b, const QRectF& r) {
    const auto linha = [&](const QLineF& l) { destino.line(l, b.width).color = b.color; };
    if (b.drawLeft) linha(QLineF(r.topLeft(), r.bottomLeft()));
    if (b.drawTop) linha(QLineF(r.topLeft(), r.topRight()));
    if (b.drawRight) linha(QLineF(r.topRight(), r.bottomRight()));
    if (b.drawBottom) linha(QLineF(r.bottomLeft(), r.bottomRight()));
}

// A band's or a page's background, as a picture on `destino` over `r`; nothing when it paints nothing.
void fundo(ReportBand& destino, const DesignBackground& f, const QRectF& r) {
    const QImage imagem = imagemdofundo(f, r.size());
    if (!imagem.isNull()) destino.image(r, imagem);
}

// A band's controls added under what the layout's band holds already. A data control bound to a source
// other than the rows the band prints (`fonteDaBanda`) shows that source's first row, as a dataset's
// current row.
void juntar(ReportBand& destino, const DesignBand& banda, qreal largura, const QStringList& quantias,
            const QString& fonteDaBanda = {}, const std::function<std::shared_ptr<const TableSource>(const QString&)>&
                                                      linhasDe = {}) {
    // Several design bands can land in one layout band: after a first one 45 high, the next starts
    // at 45 and its controls shift down by that much.
    const qreal topo = destino.height;
    const QRectF area(0, topo, largura, banda.height);
    // The background is added first, then the controls in list order, and the band's borders last,
    // so the elements run from back to front.
    fundo(destino, banda.background, area);
    for (const DesignControl& c : banda.controls) {
        // A copy, so the changes below stay out of the design.
        ReportElement e = c.element;
        e.kind = tipodoelemento(c.className);
        e.rect.translate(0, topo);
        if (e.kind == ElementKind::DataText || e.kind == ElementKind::Memo) {
            e.column = c.StrDataField;
            // The text typed in the designer is dropped for a data text only; memos and results
            // keep theirs.
            if (c.className == designclass::dataText) e.text.clear();
            if (e.kind == ElementKind::DataText &&
                (c.className == designclass::dataResult || quantias.contains(e.column, Qt::CaseInsensitive)))
                e.displayFormat = "#,##0.00";
            // An aggregate left on any other class is cleared, so only results total their column.
            if (c.className != designclass::dataResult) e.aggregate = Aggregate::None;
            if (linhasDe && !c.StrDataSource.isEmpty() && c.StrDataSource != fonteDaBanda &&
                c.className != designclass::dataResult) {
                // Looked up once, now. The expression below holds the shared pointer, so the rows
                // live as long as the element does, and it ignores the row being printed. A source
                // that was not read or has no rows shows as empty text.
                const std::shared_ptr<const TableSource> outra = linhasDe(c.StrDataSource);
                const QString coluna = e.column;
                if (const auto l = std::dynamic_pointer_cast<const Linhas>(outra);
                    l && l->quantias.contains(coluna, Qt::CaseInsensitive))
                    e.displayFormat = "#,##0.00";
                e.expression = [outra, coluna](const ReportRow&) {
                    return outra && outra->rowCount() > 0 ? outra->value(0, coluna) : QString();
                };
            }
        }
        if (e.kind != ElementKind::Image && e.kind != ElementKind::Memo) e.autoSize = c.autoSize;
        if (e.kind == ElementKind::Memo && c.integralHeight) {
            // Only whole lines: the memo keeps the height of the lines that fit in it, one at least.
            const qreal linha = QFontMetricsF(e.font).lineSpacing();
            // With a line spacing of 16, a memo 50 high holds 3.125 lines and becomes 48; one 10
            // high holds none and is raised to 16.
            e.rect.setHeight(std::max(1.0, std::floor(e.rect.height() / linha)) * linha);
        }
        if (c.className == designclass::angleLabel)
            e.rotation = ((qRound(c.angle) % 360) + 360) % 360;
        destino.elements.push_back(std::move(e));
        // Works from the design's own rectangle because e has just been moved from, so a memo
        // trimmed to whole lines keeps its border at the designed height.
        bordas(destino, c.borders, c.element.rect.translated(0, topo));
    }
    bordas(destino, banda.borders, area);
    // Grows by the band's designed height, even when a control reaches past it.
    destino.height += banda.height;
}

} // namespace

QImage imagemdofundo(const DesignBackground& f, const QSizeF& tamanho) {
    const QSize t = tamanho.toSize();
    // An area that rounds to zero pixels or a background with neither gradient nor picture gives a
    // null image, which fundo takes as nothing to add.
    if (t.isEmpty() || (f.direction == DirecaoDoDegrade::None && f.picture.isNull())) return {};
    QImage imagem(t, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it lets whatever lies below show where the
    // picture does not reach.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    if (f.direction != DirecaoDoDegrade::None) {
        // From the band's own colour, white, to the opposite one, in steps of `granularity` pixels.
        const bool horizontal = f.direction == DirecaoDoDegrade::Horizontal;
        const int extensao = horizontal ? t.width() : t.height();
        // At least 1, or the loop below would never advance.
        const int passo = std::clamp(f.granularity, 1, 100);
        const QColor de = Qt::white, para = f.oppositeColor;
        for (int i = 0; i < extensao; i += passo) {
            // Each strip takes the colour at its starting pixel. Over 100 pixels in steps of 30,
            // strips start at 0, 30, 60 and 90 with k at 0, 0.30, 0.61 and 0.91, so the full
            // opposite colour appears only when a strip starts on the last pixel. A single pixel
            // stays white and avoids dividing by zero.
            const qreal k = extensao > 1 ? qreal(i) / qreal(extensao - 1) : 0;
            const QColor cor = QColor::fromRgbF(float(de.redF() + (para.redF() - de.redF()) * k),
                                                float(de.greenF() + (para.greenF() - de.greenF()) * k),
                                                float(de.blueF() + (para.blueF() - de.blueF()) * k));
            // The last strip is cut to what remains: 10 pixels in that example.
            const int n = std::min(passo, extensao - i);
            p.fillRect(horizontal ? QRect(i, 0, n, t.height()) : QRect(0, i, t.width(), n), cor);
        }
    }
    if (!f.picture.isNull()) {
        const QImage& fig = f.picture;
        // Stretching overrides the arrangement and ignores the picture's proportions.
        if (f.stretch)
            p.drawImage(QRect(QPoint(0, 0), t), fig);
        else
            switch (f.arrange) {
            case ArranjoDoFundo::Aligned:
                p.drawImage(QPoint(0, 0), fig);
                break;
            case ArranjoDoFundo::Center:
                // A picture larger than the area gets a negative offset and loses the same amount
                // on both sides.
                p.drawImage(QPoint((t.width() - fig.width()) / 2, (t.height() - fig.height()) / 2), fig);
                break;
            case ArranjoDoFundo::Distributed: {
                // Scaled, proportions kept, to fill the area, centred.
                const QImage escalada = fig.scaled(t, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                // The scaled picture fits inside the area and can leave part of it uncovered: 200
                // x 100 in an area of 100 x 100 becomes 100 x 50, drawn 25 down.
                p.drawImage(QPoint((t.width() - escalada.width()) / 2, (t.height() - escalada.height()) / 2),
                            escalada);
                break;
            }
            case ArranjoDoFundo::SideBySide:
                // The steps cannot be zero, since a picture that is not null has a width and a
                // height. Tiles that cross the right or bottom edge are cut off there.
                for (int y = 0; y < t.height(); y += fig.height())
                    for (int x = 0; x < t.width(); x += fig.width())
                        p.drawImage(QPoint(x, y), fig);
                break;
            }
    }
    return imagem;
}

SqlOriginal setSQLOriginal(const ReportDesign& design) {
    SqlOriginal original;
    for (const auto& q : design.queries)
        original[q->name] = q->sql;
    return original;
}

// Queries are matched by name, so one added or renamed since the copy was taken keeps the
// statement it has now.
void getSQLOriginal(ReportDesign& design, const SqlOriginal& original) {
    for (const auto& q : design.queries)
        if (original.contains(q->name)) q->sql = original[q->name];
}

// No "#" is left afterwards, so converting for another establishment has no effect until the
// originals are put back.
void ConverteSQL(ReportDesign& design, int empresa) {
    for (const auto& q : design.queries)
        q->sql.replace('#', QString::number(empresa));
}

QString ExtrairTabela(const QString& sql) {
    const qsizetype from = sql.indexOf("FROM");
    if (sql.isEmpty() || from < 0) return {};
    // Skips the four letters and the one character after them, then reads up to the next space:
    // "SELECT X FROM CAL WHERE Y" gives "CAL". A statement ending in FROM gives an empty name.
    QString resto = sql.mid(from + 5);
    const qsizetype branco = resto.indexOf(' ');
    if (branco >= 0) resto = resto.left(branco);
    return resto.trimmed();
}

QString instrucaodopreview(const QString& sql, int plano) {
    const QString tabela = ExtrairTabela(sql);
    QString texto = sql;
    // Replaced by a condition that always holds rather than cut out, so the WHERE or AND around it
    // stays valid SQL.
    texto.replace(condicaodeligacao(), "1 = 1");
    // The month and the plan are the program's own values, never typed text.
    texto.replace(":MAC", tabela == "CAL" ? QStringLiteral(":mac") : QStringLiteral("NULL"));
    // The plan is written in as digits. On any other table the marker becomes NULL, and an
    // equality against NULL matches no row.
    texto.replace(":CENTRODECUSTO", tabela == "PCC" ? QString::number(plano) : QStringLiteral("NULL"));
    return texto;
}

QList<LigacaoDaFonte> ligacoesdainstrucao(const QString& sql) {
    QList<LigacaoDaFonte> ligacoes;
    for (QRegularExpressionMatchIterator it = condicaodeligacao().globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ligacoes.append({m.captured(1), m.captured(2)});
    }
    return ligacoes;
}

LinhasDasFontes lerfontes(Connection& somenteLeitura, const ReportDesign& design, int empresa, const QDate& mes,
                          int plano, int limite) {
    LinhasDasFontes linhas;
    for (const auto& q : design.queries) {
        // A blank query leaves no entry in the result, so looking it up later gives null rather
        // than an empty table.
        if (q->sql.trimmed().isEmpty()) continue;
        Dataset consulta(somenteLeitura);
        // The rewritten statement exists only for this call; the design keeps its own, whose links
        // are read again when the layout is built.
        executarconsulta(somenteLeitura, consulta, instrucaodopreview(q->sql, plano), empresa, mes, limite);
        QStringList colunas;
        for (int i = 0; i < consulta.columnCount(); ++i)
            colunas << consulta.columnName(i);
        const std::shared_ptr<TableSource> lidas = snapshotOf(consulta, colunas);
        // The snapshot is copied into a Linhas because a plain TableSource has nowhere to record
        // which columns hold amounts.
        auto tabela = std::make_shared<Linhas>(colunas);
        for (int r = 0; r < lidas->rowCount(); ++r) {
            QStringList valores;
            for (const QString& c : colunas)
                valores << lidas->value(r, c);
            tabela->addRow(valores);
        }
        // A column counts as an amount once any of its rows holds a Money value. Looking down the
        // rows rather than at the first alone covers columns that begin with nulls; a query
        // without rows marks none.
        for (int i = 0; i < consulta.columnCount(); ++i)
            for (int r = 0; r < consulta.recordCount(); ++r)
                if (consulta.value(r, i).userType() == qMetaTypeId<Money>()) {
                    tabela->quantias << colunas[i];
                    break;
                }
        linhas[q->name] = tabela;
    }
    return linhas;
}

QList<const DesignReport*> cadeiadorelatorio(const ReportDesign& design) {
    QList<const DesignReport*> cadeia;
    const DesignReport* r = design.pages.empty() ? nullptr : design.pages.front().get();
    // Stops at a report already listed, so page 1 leading to B and B back to page 1 gives just
    // those two. The pointers belong to the design, which must outlive the list.
    while (r && !cadeia.contains(r)) {
        cadeia << r;
        r = r->StrNextReport.isEmpty() ? nullptr : design.reportNamed(r->StrNextReport);
    }
    return cadeia;
}

std::unique_ptr<ReportLayout> leiautedapagina(const ReportDesign& design, const DesignReport& report,
                                              const LinhasDasFontes& linhas) {
    auto layout = std::make_unique<ReportLayout>();
    // Passed on unturned with the landscape flag beside it, unlike areadabanda, which turns the
    // size itself.
    const QSizeF papel = pixelsdopapel(report.paperSize);
    layout->page.width = papel.width();
    layout->page.height = papel.height();
    layout->page.landscape = report.landscape;
    layout->page.leftMargin = report.leftMargin;
    layout->page.topMargin = report.topMargin;
    layout->page.rightMargin = report.rightMargin;
    layout->page.bottomMargin = report.bottomMargin;
    layout->setTitle(report.title);
    layout->firstPageNumber = std::max(1, report.firstPageNumber);

    // A name with no rows gives a null pointer, which the callers below test for. juntar calls
    // this lambda at once and stores only the pointer it returns, so capturing by reference is
    // enough.
    const auto linhasdafonte = [&](const QString& fonte) -> std::shared_ptr<const TableSource> {
        return linhas.value(nomedaconsulta(fonte));
    };
    const auto quantiasde = [&](const QString& fonte) {
        const auto t = std::dynamic_pointer_cast<const Linhas>(linhasdafonte(fonte));
        return t ? t->quantias : QStringList{};
    };
    const qreal largura = layout->page.contentWidth();
    // The page's background and borders cover the area inside the margins, not the whole sheet.
    const QRectF pagina(0, 0, largura,
                        layout->page.pageHeight() - layout->page.topMargin - layout->page.bottomMargin);
    fundo(layout->pageBackdrop, report.background, pagina);
    bordas(layout->pageBackdrop, report.borders, pagina);
    // The backdrop is given a height only when something was added to it.
    if (!layout->pageBackdrop.elements.empty()) layout->pageBackdrop.height = pagina.height();
    const std::shared_ptr<const TableSource> principal = linhasdafonte(report.StrDataSource);
    // The single blank row stands in only when the source was not read; a query that ran and found
    // nothing keeps its empty table.
    layout->setSource(principal ? principal : umalinha());
    const QStringList quantias = quantiasde(report.StrDataSource);

    // The class is checked before the kind, so groups, sub-details and grids never reach the
    // switch. Bands that share a destination stack in the report's order.
    for (const DesignBand& b : report.bands) {
        if (b.className == designclass::group) {
            ReportGroup& g = layout->data.addGroup(b.StrDataField);
            juntar(g.header, b, largura, quantias, report.StrDataSource, linhasdafonte);
            g.newPage = b.pageBreakBefore;
            continue;
        }
        if (b.className == designclass::subDetail) {
            const DesignQuery* detalhe = design.queryNamed(nomedaconsulta(b.StrDataSource));
            const std::shared_ptr<const TableSource> todas = linhasdafonte(b.StrDataSource);
            // The statement supplies the links and the table supplies the rows, so the band is
            // left out when either is missing.
            if (!detalhe || !todas) continue;
            const QList<LigacaoDaFonte> ligacoes = ligacoesdainstrucao(detalhe->sql);
            const QString sql = detalhe->sql;
            // Called with a master row after this function may have returned, so it holds the
            // rows, the links and the statement by value.
            ReportLevel& sub = layout->data.addSubLevel([todas, ligacoes, sql](const ReportRow& mestre) {
                auto filtradas = std::make_shared<TableSource>(todas->columns());
                for (int r = 0; r < todas->rowCount(); ++r) {
                    // A row must match on every link, compared as text: a master whose COD.
                    // FUNCIONARIO is "12" keeps the detail rows with "12". Without links every row
                    // belongs to every master.
                    bool pertence = true;
                    for (const LigacaoDaFonte& l : ligacoes)
                        pertence = pertence && todas->value(r, nomedacoluna(sql, l.coluna)) == mestre.value(l.nomeNoMestre);
                    if (!pertence) continue;
                    QStringList valores;
                    for (const QString& c : todas->columns())
                        valores << todas->value(r, c);
                    filtradas->addRow(valores);
                }
                return std::shared_ptr<const ReportDataSource>(filtradas);
            });
            juntar(sub.detail, b, largura, quantiasde(b.StrDataSource), b.StrDataSource, linhasdafonte);
            continue;
        }
        if (b.className == designclass::detailGrid) {
            // The rows in the grid's columns: across each line of columns, or down each column.
            ReportBand& detalhe = layout->data.detail;
            detalhe.columns = std::max(1, b.colCount);
            detalhe.columnSpacing = std::max<qreal>(0, b.colSpacing);
            detalhe.columnWidth = std::max<qreal>(0, b.colWidth);
            detalhe.downFirst = !b.inRows;
            // A width set on the grid wins; otherwise the columns share what the gaps leave. Three
            // columns over 700 pixels with gaps of 20 get (700 - 40) / 3 = 220 each.
            const qreal coluna = detalhe.columnWidth > 0
                                     ? detalhe.columnWidth
                                     : (largura - (detalhe.columns - 1) * detalhe.columnSpacing) / detalhe.columns;
            juntar(detalhe, b, coluna, quantias, report.StrDataSource, linhasdafonte);
            continue;
        }
        switch (b.kind) {
        case BandKind::PageHeader:
            juntar(layout->pageHeader, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        case BandKind::Title:
            juntar(layout->titleBand, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        case BandKind::ColumnHeader:
            juntar(layout->columnHeader, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        case BandKind::LevelFooter:
            juntar(layout->data.footer, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        case BandKind::Summary:
            juntar(layout->summary, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        case BandKind::PageFooter:
            juntar(layout->pageFooter, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        // Detail bands end here, as does a band marked GroupHeader whose class is not the group's.
        default:
            juntar(layout->data.detail, b, largura, quantias, report.StrDataSource, linhasdafonte);
            break;
        }
    }
    return layout;
}

ReportDocument documentodacadeia(const ReportDesign& design, const LinhasDasFontes& linhas,
                                 const ProgressoDaCadeia& progresso) {
    ReportDocument documento;
    const QList<const DesignReport*> cadeia = cadeiadorelatorio(design);
    // The first report's setting decides for the whole chain, and an empty callback switches
    // progress off.
    const bool mostrar = progresso && !cadeia.isEmpty() && cadeia.first()->showProgress;
    if (mostrar) progresso(0, int(cadeia.size()));
    int feitos = 0;
    for (const DesignReport* r : cadeia) {
        const std::unique_ptr<ReportLayout> layout = leiautedapagina(design, *r, linhas);
        ReportDocument parte = renderReport(*layout);
        // The document-wide values come from the first report that yields a page. While none has,
        // each report overwrites the one before.
        if (documento.pages.empty()) {
            documento.title = parte.title;
            documento.landscape = parte.landscape;
            documento.pageWidth = parte.pageWidth;
            documento.pageHeight = parte.pageHeight;
            documento.printedAt = parte.printedAt;
            documento.firstPageNumber = parte.firstPageNumber;
        }
        for (RenderedPage& p : parte.pages)
            documento.pages.push_back(std::move(p));
        // With the call before the loop, a chain of three reports is announced as 0, 1, 2 and 3 of
        // 3.
        if (mostrar) progresso(++feitos, int(cadeia.size()));
    }
    return documento;
}

} // namespace designer
