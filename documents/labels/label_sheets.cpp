/*
 * Turns selected workers into printed work-card labels. percorrerfolhas spreads the selected rows
 * over sheets and positions; the layout takes sheets already filled with workers and builds one
 * detail band holding the elements of every position, which the report repeats for each row of a
 * source that carries just the sheet's index. While printing, an element finds its worker by that
 * index and its own position, and a blank position shows nothing. The text models differ: each
 * worker's rich text is laid out while the layout is being built.
 */
#include "documents/labels/label_sheets.h"

#include "frame/report/report_data.h"
#include "frame/report/report_rich_text.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/document_models.h"
#include "frame/routines/number_routines.h"
#include "frame/text/amount_in_words.h"

#include <QTextDocument>

namespace {

// Report fonts are sized in points on the sheets' designs: 96 pixels an inch, 72 points.
QFont fonte(const QString& familia, int pontos, bool negrito = false) {
    // Whole pixels: 8 points give 10.67, so 11, and 5 points give 6.67, so 7.
    return reportFont(familia, qRound(pontos * 96.0 / 72.0), negrito);
}

// The text up to and including its last blank at or before `largura`, and the rest; no blank there:
// nothing, and the whole text.
QPair<QString, QString> cortarnobranco(const QString& texto, int largura) {
    if (texto.size() <= largura) return {texto, {}};
    // Only the first `largura` characters are searched, so the first part keeps within that width:
    // with 60, a blank at index 57 gives 58 characters, and the rest starts right after the blank.
    const int branco = int(texto.left(largura).lastIndexOf(QLatin1Char(' ')));
    if (branco < 0) return {{}, texto};
    return {texto.left(branco + 1), texto.mid(branco + 1)};
}

// A filled label text laid into its box on sheet `folha`: each line as the rich text lays it, the lines
// below the box left out (a label cannot grow).
void textonaetiqueta(ReportBand& d, QTextDocument& texto, const QRectF& caixa, int folha) {
    // All sheets share one band, so an element made for one worker's text is tied to its sheet;
    // otherwise the texts of all sheets would print over each other.
    const auto nafolha = [folha](const ReportRow& r) { return r.value("FOLHA").toInt() == folha; };
    for (const RichTextLine& linha : layRichText(texto, caixa.width())) {
        // The first line that passes the lower edge ends the text with all that follow. In a box
        // 154 high, a line at 140 with height 13 ends at 153 and stays; the next, at 153, is
        // dropped.
        if (linha.top + linha.height > caixa.height()) break;
        for (const DrawOp& op : linha.ops) {
            const QRectF r = op.rect.translated(caixa.topLeft());
            switch (op.kind) {
            case DrawOp::Text: {
                ReportElement& e = d.label(r, op.text).withFont(op.font).aligned(Qt::Alignment(op.alignment));
                e.color = op.color;
                e.clip = false;
                e.shownOnly(nafolha);
                break;
            }
            case DrawOp::Image:
                d.image(r, op.image).shownOnly(nafolha);
                break;
            case DrawOp::Line:
                d.line(op.line.translated(caixa.topLeft()), op.penWidth).shownOnly(nafolha);
                break;
            case DrawOp::Box:
                d.box(r, op.penWidth).shownOnly(nafolha);
                break;
            }
        }
    }
}

} // namespace

// Fills one sheet at a time. With 10 positions, start 8 and three rows found, the rows land in 8
// and 9 of the first sheet and in 0 of the second. `porfolha` must be at least 1, because a
// position is written before the sheet is checked for being full.
QList<QVector<int>> percorrerfolhas(int selecionados, const std::function<bool(int)>& presente, int inicio,
                                    int porfolha) {
    QList<QVector<int>> folhas;
    int p = inicio >= 0 && inicio < porfolha ? inicio : 0;
    QVector<int> folha(porfolha, -1);
    // Tells a begun sheet from the empty one made after a full sheet, so an exact fill adds no
    // blank sheet and no row found gives none.
    bool preenchida = false;
    for (int i = 0; i < selecionados; ++i) {
        if (!presente(i)) continue;
        folha[p++] = i;
        preenchida = true;
        if (p == porfolha) {
            folhas << folha;
            folha = QVector<int>(porfolha, -1);
            preenchida = false;
            p = 0;
        }
    }
    if (preenchida) folhas << folha;
    return folhas;
}

QString arquivodotextodaetiqueta(int empresa) {
    return pastadosmodelos(empresa) + "/CONTRATO CTPS.RTF";
}

QString textopadraodaetiqueta() {
    return "Admitido em caráter de experiência por trprz dias, podendo ser renovado por mais trpr2 dias. O "
           "mesmo pode ser rescindido por ambas as partes sem aviso prévio.";
}

// The padding only widens: "1.000.000,00", with 12 characters, is printed whole. Monthly pay has
// two decimals, hourly pay four.
QString salariodaetiqueta(Money funsal, int funpag) {
    if (funpag == 0) return funsal.format(",0.00").rightJustified(10) + " - (MENSAL)";
    return funsal.format(",0.0000").rightJustified(10) + " - (P/HORA)";
}

QString admissaodaetiqueta(const QDate& funadm) {
    if (!funadm.isValid()) return {};
    return numerocomzeros(2, 0, diadadata(funadm)) + " DE " + nomedomes(funadm).trimmed() + " DE " +
           QString::number(anodadata(funadm));
}

// The 8296 label prints the district on another line, beside the postal code, so it is left out
// here. A blank number takes its comma away with it.
QString enderecodaetiqueta(const EmpresaDaEtiqueta& e, ModeloCtps modelo) {
    const QString rua = e.empend.trimmed(), numero = e.empnum.trimmed(), bairro = e.empbai.trimmed();
    if (modelo == ModeloCtps::Etiqueta8296) return numero.isEmpty() ? rua : rua + ", " + numero;
    return numero.isEmpty() ? rua + " " + bairro : rua + ", " + numero + " " + bairro;
}

// Cuts by position and so expects digits without a dash: "80010100" becomes "80010-100".
// Characters past the eighth are dropped.
QString cepdaetiqueta(const QString& empcep) {
    const QString c = empcep.trimmed();
    return c.left(5) + "-" + c.mid(5, 3);
}

QString numerodaetiqueta(const TrabalhadorDaEtiqueta& t) {
    return t.funmat.trimmed().isEmpty() ? t.funcod : t.funmat;
}

// 8099F brackets the words first and cuts the whole at a blank within 60 characters, so the
// closing bracket and the suffix fall wherever the text ends. The other models cut the bare words
// and add the signs afterwards: 8296 at a blank within 67 characters, the rest after exactly 62,
// even inside a word.
QPair<QString, QString> extensodaetiqueta(ModeloCtps modelo, Money funsal, bool variaveis) {
    const QString palavras = extensoplus(funsal.rounded(4, Rounding::HalfEven));
    if (modelo == ModeloCtps::Etiqueta8099F)
        return cortarnobranco("(" + palavras + ")" + (variaveis ? " + Variáveis." : ""), 60);
    QPair<QString, QString> l = modelo == ModeloCtps::Etiqueta8296
                                    ? cortarnobranco(palavras, 67)
                                    : QPair<QString, QString>{palavras.left(62), palavras.mid(62)};
    // Coming after the cut, the signs can make a line longer than its width: 67 characters on one
    // line become 69 with both brackets.
    l.first.prepend("(");
    (l.second.isEmpty() ? l.first : l.second) += ")";
    // Goes to the second line even when that is empty: short words stand in brackets above and the
    // suffix stands alone below.
    if (variaveis) l.second += " + VARIÁVEIS";
    return l;
}

// Each count equals the number of corners the constructor lists for the model. A greater one would
// lose workers, as only positions with a corner are drawn.
int LayoutDeEtiquetasCtps::porfolha(ModeloCtps modelo) {
    switch (modelo) {
    case ModeloCtps::Etiqueta8099F:
        return 10;
    case ModeloCtps::Etiqueta8296:
    case ModeloCtps::Texto8296:
        return 9;
    case ModeloCtps::Texto8099F:
        return 10;
    default:
        return 2;
    }
}

LayoutDeEtiquetasCtps::LayoutDeEtiquetasCtps(ModeloCtps modelo, const EmpresaDaEtiqueta& empresa,
                                             const QList<FolhaDeEtiquetas>& folhas, int margemesquerda,
                                             bool responsavel) {
    setTitle("ETIQUETA CTPS");
    ReportBand& d = data.detail;
    switch (modelo) {
    case ModeloCtps::Etiqueta8099F:
    case ModeloCtps::Texto8099F:
        d.height = 938;
        posicoes = {{51, 61},   {370, 62}, {51, 236},  {370, 237}, {51, 411},
                    {370, 411}, {51, 588}, {370, 588}, {50, 761},  {370, 761}};
        // A margin of 50 keeps the corners as listed, with their small differences. Another one
        // sets regular columns: 40 puts them at 40 and 360. The tops stay.
        if (margemesquerda != 50)
            for (int i = 0; i < posicoes.size(); ++i)
                posicoes[i].setX(margemesquerda + (i % 2) * 320);
        break;
    case ModeloCtps::Etiqueta8296:
    case ModeloCtps::Texto8296:
        // The 217 × 280 mm sheet, without margins.
        page.width = 820;
        page.height = 1058;
        page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 0;
        // Two bands of 932 do not fit the page height of 1058, so each sheet gets its own page.
        d.height = 932;
        posicoes = {{18, 48},   {281, 48}, {544, 48},  {18, 338}, {281, 338},
                    {544, 338}, {18, 623}, {281, 623}, {544, 623}};
        // Here 18 keeps the listed corners; 20 gives columns at 20, 281 and 542.
        if (margemesquerda != 18)
            for (int i = 0; i < posicoes.size(); ++i)
                posicoes[i].setX(margemesquerda + (i % 3) * 261);
        break;
    case ModeloCtps::FormularioBranco:
        // `margemesquerda` has no effect on this model.
        d.height = 255;
        posicoes = {{17, 11}, {362, 12}};
        break;
    }
    // The element functions are called after this constructor has returned, so they share a copy
    // of the sheets instead of referring to the argument.
    auto lista = std::make_shared<QList<FolhaDeEtiquetas>>(folhas);
    auto src = std::make_shared<TableSource>(QStringList{"FOLHA"});
    for (int i = 0; i < folhas.size(); ++i)
        src->addRow({QString::number(i)});
    setSource(src);

    const QString registro = empresa.empcgm, cidade = empresa.empcid.trimmed() + "/" + empresa.empnuf;
    const QString endereco = enderecodaetiqueta(empresa, modelo), cep = cepdaetiqueta(empresa.empcep);
    for (int p = 0; p < posicoes.size(); ++p) {
        const QPointF o = posicoes[p];
        // Keeps fixed texts, lines and boxes off blank positions. The size is checked before the
        // index because a sheet may hold fewer positions than the layout.
        const auto tem = [lista, p](const ReportRow& r) {
            const FolhaDeEtiquetas& f = (*lista)[r.value("FOLHA").toInt()];
            return p < f.size() && f[p].has_value();
        };
        // Turns a function of the worker into one of the row. A blank position gives an empty
        // text, so `variavel` needs no `tem`.
        const auto de = [lista, p](std::function<QString(const TrabalhadorDaEtiqueta&)> texto) {
            return [lista, p, texto](const ReportRow& r) {
                const FolhaDeEtiquetas& f = (*lista)[r.value("FOLHA").toInt()];
                return p < f.size() && f[p] ? texto(*f[p]) : QString();
            };
        };
        const auto fixo = [&](const QRectF& rect, const QString& texto, const QFont& f) -> ReportElement& {
            return d.label(rect.translated(o), texto).withFont(f).shownOnly(tem);
        };
        // Takes a centre instead of a left edge: centre 147 with width 287 spans 3.5 to 290.5. The
        // height is the font's pixel size plus 5.
        const auto centrado = [&](qreal centro, qreal topo, qreal largura, const QString& texto,
                                  const QFont& f) -> ReportElement& {
            return fixo(QRectF(centro - largura / 2, topo, largura, f.pixelSize() + 5), texto, f)
                .aligned(Qt::AlignCenter);
        };
        const auto variavel = [&](const QRectF& rect, std::function<QString(const TrabalhadorDaEtiqueta&)> t,
                                  const QFont& f) -> ReportElement& {
            return d.computed(rect.translated(o), de(std::move(t))).withFont(f);
        };
        const auto quadro = [&](const QRectF& rect) { d.box(rect.translated(o)).shownOnly(tem); };
        const auto linhas = [modelo](const TrabalhadorDaEtiqueta& t) {
            return extensodaetiqueta(modelo, t.funsal, t.funcom == 1);
        };
        if (modelo == ModeloCtps::Texto8099F || modelo == ModeloCtps::Texto8296) {
            const bool de8296 = modelo == ModeloCtps::Texto8296;
            // Both boxes end above the name printed under them: 4 + 203 = 207 against 210, and 4 +
            // 154 = 158 against 160.
            const QRectF caixa = de8296 ? QRectF(9, 4, 240, 203) : QRectF(5, 4, 287, 154);
            // The number and kind of elements differ from text to text, so one element filled by
            // row would not do: each sheet's text adds its own, bound to sheet `k`. A worker
            // without a text document adds none.
            for (int k = 0; k < folhas.size(); ++k)
                if (p < folhas[k].size() && folhas[k][p] && folhas[k][p]->texto)
                    textonaetiqueta(d, *folhas[k][p]->texto, caixa.translated(o), k);
            if (de8296) {
                const QFont sf = fonte("Small Fonts", 7);
                d.line(QLineF(o + QPointF(9, 226), o + QPointF(249, 226))).shownOnly(tem);
                variavel(
                    QRectF(13, 210, 236, 13), [](const TrabalhadorDaEtiqueta& t) { return t.funnom; }, sf);
                centrado(128, 227, 240, empresa.empnom, sf);
                if (responsavel) centrado(129, 239, 240, empresa.emprsp, sf);
            } else {
                variavel(
                    QRectF(9, 160, 280, 9), [](const TrabalhadorDaEtiqueta& t) { return t.funnom; },
                    fonte("Small Fonts", 5));
            }
        } else if (modelo == ModeloCtps::Etiqueta8099F) {
            const QFont arial = fonte("Arial", 8), negrito = fonte("Arial", 8, true);
            centrado(147, 3, 287, registro, fonte("Tahoma", 12, true));
            centrado(147, 25, 287, empresa.empnom, fonte("Tahoma", 8, true));
            fixo(QRectF(10, 38, 280, 14), endereco, fonte("Arial Narrow", 8));
            fixo(QRectF(10, 53, 48, 14), cep, fonte("Arial Narrow", 8));
            fixo(QRectF(58, 53, 230, 14), cidade, fonte("Arial Narrow", 8));
            fixo(QRectF(9, 70, 41, 14), "Função:", arial);
            variavel(
                QRectF(50, 70, 240, 14),
                [](const TrabalhadorDaEtiqueta& t) { return t.funcbo + " " + t.funcao; }, negrito);
            fixo(QRectF(9, 86, 160, 14), "Remuneração Específicada: R$", arial);
            variavel(
                QRectF(165, 86, 120, 14),
                [](const TrabalhadorDaEtiqueta& t) { return salariodaetiqueta(t.funsal, t.funpag); }, negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
            variavel(
                QRectF(9, 99, 280, 12), [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).first; },
                arial);
            variavel(
                QRectF(9, 110, 280, 12),
                [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).second; }, arial);
            fixo(QRectF(9, 125, 55, 14), "Admissão:", arial);
            variavel(
                QRectF(64, 125, 150, 14),
                [](const TrabalhadorDaEtiqueta& t) { return admissaodaetiqueta(t.funadm); }, negrito);
            variavel(
                QRectF(206, 125, 80, 14),
                [](const TrabalhadorDaEtiqueta& t) { return "Matr: " + numerodaetiqueta(t); }, arial)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
            // The responsible's name and the worker's take the same strip at the foot of the
            // label, so only one of them is printed.
            if (responsavel)
                centrado(148, 157, 287, empresa.emprsp, arial);
            else
                variavel(
                    QRectF(9, 160, 280, 9), [](const TrabalhadorDaEtiqueta& t) { return t.funnom; },
                    fonte("Small Fonts", 5));
        } else if (modelo == ModeloCtps::Etiqueta8296) {
            const QFont sf = fonte("Small Fonts", 7);
            d.line(QLineF(o + QPointF(9, 226), o + QPointF(249, 226))).shownOnly(tem);
            centrado(133, 6, 240, registro, fonte("Tahoma", 12, true));
            centrado(133, 27, 240, empresa.empnom, sf);
            centrado(133, 43, 240, endereco, sf);
            // Holds the district that enderecodaetiqueta leaves out for this model.
            centrado(133, 59, 240, empresa.empbai.trimmed() + " - CEP " + cep, sf);
            centrado(133, 75, 240, cidade, sf);
            variavel(
                QRectF(13, 93, 236, 13), [](const TrabalhadorDaEtiqueta& t) { return t.funnom; }, sf);
            fixo(QRectF(13, 107, 85, 13), "Data de Admissão:", sf);
            variavel(
                QRectF(98, 107, 150, 13),
                [](const TrabalhadorDaEtiqueta& t) { return admissaodaetiqueta(t.funadm); }, sf);
            fixo(QRectF(13, 121, 37, 13), "Função:", sf);
            variavel(
                QRectF(50, 121, 198, 13),
                [](const TrabalhadorDaEtiqueta& t) { return t.funcbo + " " + t.funcao; }, sf);
            fixo(QRectF(13, 135, 46, 13), "Matricula:", sf);
            variavel(QRectF(59, 135, 190, 13), numerodaetiqueta, sf);
            fixo(QRectF(13, 149, 82, 13), "Remuneração: R$", sf);
            variavel(
                QRectF(95, 149, 153, 13),
                [](const TrabalhadorDaEtiqueta& t) { return salariodaetiqueta(t.funsal, t.funpag); }, sf);
            variavel(
                QRectF(13, 160, 236, 10),
                [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).first; },
                fonte("Small Fonts", 5));
            variavel(
                QRectF(13, 170, 236, 10),
                [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).second; },
                fonte("Small Fonts", 5));
            centrado(128, 227, 240, empresa.empnom, sf);
            if (responsavel) centrado(129, 239, 240, empresa.emprsp, sf);
        } else {
            const QFont arial = fonte("Arial", 8), negrito = fonte("Arial", 8, true);
            // Neighbouring frames overlap by one pixel, so their borders meet without a gap: the
            // first inner frame ends at 4 + 75 = 79 and the next begins at 78; that one ends at 78
            // + 21 = 99 and the third begins at 98.
            quadro(QRectF(0, 0, 310, 203));
            quadro(QRectF(5, 4, 300, 75));
            quadro(QRectF(5, 78, 300, 21));
            quadro(QRectF(5, 98, 300, 39));
            quadro(QRectF(5, 136, 241, 35));
            quadro(QRectF(249, 136, 56, 34));
            centrado(148, 5, 296, registro, fonte("Tahoma", 14, true));
            centrado(151, 30, 296, empresa.empnom, fonte("Tahoma", 8, true));
            centrado(150, 47, 296, endereco, fonte("Arial Narrow", 8));
            fixo(QRectF(10, 63, 58, 14), cep, fonte("Arial Narrow", 8));
            fixo(QRectF(69, 63, 230, 14), cidade, fonte("Arial Narrow", 8));
            fixo(QRectF(9, 82, 40, 14), "Função", arial);
            variavel(
                QRectF(49, 82, 254, 14),
                [](const TrabalhadorDaEtiqueta& t) { return t.funcbo + " - " + t.funcao; }, negrito);
            fixo(QRectF(9, 99, 160, 14), "Remuneração Específicada", arial);
            variavel(
                QRectF(145, 100, 120, 14),
                [](const TrabalhadorDaEtiqueta& t) { return salariodaetiqueta(t.funsal, t.funpag); }, negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
            variavel(
                QRectF(9, 113, 294, 11), [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).first; },
                fonte("Small Fonts", 6));
            variavel(
                QRectF(9, 124, 294, 11),
                [linhas](const TrabalhadorDaEtiqueta& t) { return linhas(t).second; },
                fonte("Small Fonts", 6));
            fixo(QRectF(9, 139, 92, 14), "Data de Admissão", arial);
            variavel(
                QRectF(101, 140, 144, 14),
                [](const TrabalhadorDaEtiqueta& t) { return admissaodaetiqueta(t.funadm); }, negrito);
            variavel(
                QRectF(9, 161, 236, 9), [](const TrabalhadorDaEtiqueta& t) { return t.funnom; },
                fonte("Small Fonts", 5));
            fixo(QRectF(253, 139, 50, 14), "Matricula", arial);
            variavel(QRectF(249, 154, 56, 14), numerodaetiqueta, negrito).aligned(Qt::AlignCenter);
            if (responsavel) centrado(155, 188, 300, empresa.emprsp, arial);
        }
    }
}
