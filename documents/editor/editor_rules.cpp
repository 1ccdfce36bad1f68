/*
 * Converts between Qt's document model and the editor's own terms: paragraph attributes in whole
 * points, ruler positions, menu names and file bytes. Paragraph settings make a round trip, read
 * from a block format into attributes, changed there and written back to the format. The two
 * directions must therefore mirror each other, tab stops included. Files make a similar trip,
 * written by the format their name implies but read by their content first. Nothing here touches a
 * widget, and failure to open a file is reported by exception.
 */
#include "documents/editor/editor_rules.h"

#include "frame/text/rtf_document.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBlockFormat>
#include <QTextDocument>

#include <cmath>

namespace {
// Leaders and bar tabs have no place in the document's tab stops: the dialog's tabs ride along as the
// paragraph property the rich-text files keep, and the document's stops are rebuilt from them.
constexpr int propriedadeTabs = rtfTabStopsProperty;

// Rounds to the nearest point, so whole points survive the trip through pixels: 10 pt becomes
// 13.33 px and comes back as 10.
int pontos(qreal pixels) { return int(std::lround(pixels * 3 / 4)); }
qreal pixels(int pontos) { return pontos * 4.0 / 3; }

// Any other alignment number falls back to a left tab; the number itself survives only in the
// stored paragraph property.
QTextOption::TabType tipoDaTab(int alinhamento) {
    switch (alinhamento) {
    case 1: return QTextOption::CenterTab;
    case 2: return QTextOption::RightTab;
    case 3: return QTextOption::DelimiterTab;
    default: return QTextOption::LeftTab;
    }
}
int alinhamentoDaTab(QTextOption::TabType tipo) {
    switch (tipo) {
    case QTextOption::CenterTab: return 1;
    case QTextOption::RightTab: return 2;
    case QTextOption::DelimiterTab: return 3;
    default: return 0;
    }
}
} // namespace

ParagraphAttributes atributosDoParagrafo(const QTextBlockFormat& f) {
    ParagraphAttributes p;
    // Undoes the sum made when writing: a left margin of 72 px with a text indent of -24 px gives
    // a first line at 36 pt and a left indent of 18 pt.
    p.firstIndent = pontos(f.leftMargin() + f.textIndent());
    p.leftIndent = pontos(-f.textIndent());
    p.rightIndent = pontos(f.rightMargin());
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    p.alignment = h & Qt::AlignRight ? 1 : h & Qt::AlignHCenter ? 2 : h & Qt::AlignJustify ? 3 : 0;
    p.spaceBefore = pontos(f.topMargin());
    p.spaceAfter = pontos(f.bottomMargin());
    // Other line height types leave the spacing fields at the defaults of the attributes.
    if (f.lineHeightType() == QTextBlockFormat::MinimumHeight) {
        p.lineSpacingRule = 3;
        p.lineSpacing = pontos(f.lineHeight());
    }
    const QVariantList guardadas = f.property(propriedadeTabs).toList();
    const QList<QTextOption::Tab> paradas = f.tabPositions();
    // The stored list holds position, alignment and leader for each stop, so two stops need six
    // entries. If the counts disagree, the tabs are rebuilt from the document's stops, with leader
    // 0.
    if (!guardadas.isEmpty() && guardadas.size() == 3 * paradas.size()) {
        for (int i = 0; i + 2 < guardadas.size(); i += 3)
            p.tabs.append({guardadas[i].toInt(), guardadas[i + 1].toInt(), guardadas[i + 2].toInt()});
    } else {
        for (const QTextOption::Tab& t : paradas) p.tabs.append({pontos(t.position), alinhamentoDaTab(t.type), 0});
    }
    return p;
}

void aplicarAtributos(QTextBlockFormat& f, const ParagraphAttributes& p) {
    // The margin places the following lines, and the negative text indent pulls the first line
    // back from it. With a first line at 36 pt and a left indent of 18 pt, the margin is 72 px and
    // the indent -24 px.
    f.setLeftMargin(pixels(p.firstIndent + p.leftIndent));
    f.setTextIndent(-pixels(p.leftIndent));
    f.setRightMargin(pixels(p.rightIndent));
    static const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    // Clamped because the number indexes the table above, whose order must match the numbers given
    // when reading.
    f.setAlignment(alinhamentos[std::clamp(p.alignment, 0, 3)]);
    f.setTopMargin(pixels(p.spaceBefore));
    f.setBottomMargin(pixels(p.spaceAfter));
    // Any other rule resets the block to single height, which also clears an earlier minimum.
    if (p.lineSpacingRule == 3)
        f.setLineHeight(pixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else
        f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    QList<QTextOption::Tab> paradas;
    QVariantList guardadas;
    for (const TTabObj& t : p.tabs) {
        paradas.append(QTextOption::Tab(pixels(t.FPosition), tipoDaTab(t.FAlignment), QLatin1Char(',')));
        guardadas << t.FPosition << t.FAlignment << t.FLeader;
    }
    f.setTabPositions(paradas);
    // Without stops the property is removed, so a list from earlier tabs does not linger in the
    // format.
    if (guardadas.isEmpty())
        f.clearProperty(propriedadeTabs);
    else
        f.setProperty(propriedadeTabs, guardadas);
}

// Integer division drops the fraction, so a round trip can lose a point: 10 pt gives 13 px, and 13
// px gives 9 pt.
int recuoEmPixels(int pontos) { return pontos * 4 / 3; }
int pixelsEmRecuo(int pixels) { return pixels * 3 / 4; }

PosicoesDaRegua posicoesDaRegua(const ParagraphAttributes& p, int esquerda, int direita) {
    // With 36, 18 and 9 pt for first line, left and right, and a rectangle from 10 to 500, the
    // centres are 58, 82 and 488.
    return {esquerda + recuoEmPixels(p.firstIndent), esquerda + recuoEmPixels(p.leftIndent + p.firstIndent),
            direita - recuoEmPixels(p.rightIndent)};
}

QString nomeDoPasso(PassoDeEdicao passo) {
    switch (passo) {
    case PassoDeEdicao::Digitacao: return QStringLiteral("digitação");
    case PassoDeEdicao::Exclusao: return QStringLiteral("deletar");
    case PassoDeEdicao::ArrastarSoltar: return QStringLiteral("arrastar e soltar");
    case PassoDeEdicao::Recorte: return QStringLiteral("copiar");
    case PassoDeEdicao::Colagem: return QStringLiteral("colar");
    case PassoDeEdicao::Desconhecido: break;
    }
    return QString();
}

const QList<CorDoMenu>& coresDoMenu() {
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const QList<CorDoMenu> cores = {
        {"Black", QColor(0, 0, 0)},         {"Maroon", QColor(128, 0, 0)},    {"Green", QColor(0, 128, 0)},
        {"Olive", QColor(128, 128, 0)},     {"Navy", QColor(0, 0, 128)},      {"Purple", QColor(128, 0, 128)},
        {"Teal", QColor(0, 128, 128)},      {"Gray", QColor(128, 128, 128)},  {"Silver", QColor(192, 192, 192)},
        {"Red", QColor(255, 0, 0)},         {"Lime", QColor(0, 255, 0)},      {"Yellow", QColor(255, 255, 0)},
        {"Blue", QColor(0, 0, 255)},        {"Fuchsia", QColor(255, 0, 255)}, {"Aqua", QColor(0, 255, 255)},
        {"White", QColor(255, 255, 255)},   {"Automatico", QColor()},
    };
    return cores;
}

QString nomeDaCor(const QColor& cor) {
    if (!cor.isValid()) return QStringLiteral("Automatico");
    const QPalette paleta = QGuiApplication::palette();
    // Tested before the menu colours, so black is called "Automatico" rather than "Black" when the
    // palette's text is black.
    if (cor == paleta.color(QPalette::Text) || cor == paleta.color(QPalette::Base)) return QStringLiteral("Automatico");
    for (const CorDoMenu& c : coresDoMenu())
        if (c.cor.isValid() && c.cor.rgb() == cor.rgb()) return c.nome;
    // A colour outside the menu has an empty name.
    return QString();
}

QStringList tiposDeSublinhado() {
    // The position is the tag, and "Pontilhado" stands at both 4 and 6, so an item cannot be
    // identified by its text.
    return {QStringLiteral("Nenhum"),     QStringLiteral("Solido"),           QStringLiteral("Word"),
            QStringLiteral("Duplo"),      QStringLiteral("Pontilhado"),       QStringLiteral("Traço"),
            QStringLiteral("Pontilhado"), QStringLiteral("Pontilhado Duplo"), QStringLiteral("Onda"),
            QStringLiteral("Grosso")};
}

QString textoDaPosicao(int linha, int coluna) { return QString::asprintf("Linha: %3d  Col: %3d", linha, coluna); }

FormatoDeArquivo formatoDoArquivo(const QString& caminho) {
    // Only the part after the last dot counts, in any case: "nota.TXT" is plain text, while
    // "a.html.bak" or a name without a suffix is rich text.
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    if (sufixo == QLatin1String("txt")) return FormatoDeArquivo::Texto;
    if (sufixo == QLatin1String("htm") || sufixo == QLatin1String("html")) return FormatoDeArquivo::Html;
    return FormatoDeArquivo::Rtf;
}

QByteArray conteudoNoFormato(const QTextDocument& documento, FormatoDeArquivo formato) {
    switch (formato) {
    case FormatoDeArquivo::Texto: return documento.toPlainText().toUtf8();
    case FormatoDeArquivo::Html: return documento.toHtml().toUtf8();
    case FormatoDeArquivo::Rtf: break;
    }
    return writeRtf(documento);
}

std::unique_ptr<QTextDocument> lerDocumento(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw RtfError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    // The signature outranks the name: a .txt file that begins this way opens as rich text, and an
    // .rtf file without it is loaded as plain text below.
    if (bytes.startsWith("{\\rtf")) return readRtf(bytes);
    auto documento = std::make_unique<QTextDocument>();
    if (formatoDoArquivo(caminho) == FormatoDeArquivo::Html)
        documento->setHtml(QString::fromUtf8(bytes));
    else
        documento->setPlainText(QString::fromUtf8(bytes));
    return documento;
}
