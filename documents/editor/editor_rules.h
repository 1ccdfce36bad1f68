#pragma once
#include "documents/editor/paragraph_rules.h"

#include <QColor>
#include <QList>
#include <QString>

class QTextBlockFormat;
class QTextDocument;

// The rules of the rich-text editor apart from its widgets: paragraph attributes to and from the text
// document, the ruler's mapping, the names of undo steps and colours, the texts of its status line.

// Document lengths are pixels at 96 dots per inch; the paragraph attributes are whole points. The first
// line and the left indent are taken as a word processor gives them: the first line from the margin, the
// left indent (the other lines) from the first line.
ParagraphAttributes atributosDoParagrafo(const QTextBlockFormat& formato);
void aplicarAtributos(QTextBlockFormat& formato, const ParagraphAttributes& paragrafo);

// Ruler mapping, truncating as the ruler does: points to pixels (× 4/3) and pixels to points (× 3/4).
int recuoEmPixels(int pontos);
int pixelsEmRecuo(int pixels);
// The centres of the three markers in the text's coordinates, for a formatting rectangle from `esquerda`
// to `direita`: first line, left and right.
struct PosicoesDaRegua {
    int primeiraLinha;
    int esquerda;
    int direita;
};
PosicoesDaRegua posicoesDaRegua(const ParagraphAttributes& paragrafo, int esquerda, int direita);

// Kinds of undo step and their names: unknown "", typing "digitação", deleting "deletar", drag and drop
// "arrastar e soltar", cutting "copiar", pasting "colar".
enum class PassoDeEdicao { Desconhecido, Digitacao, Exclusao, ArrastarSoltar, Recorte, Colagem };
QString nomeDoPasso(PassoDeEdicao passo);

// The 17 items of each colour menu: the 16 named colours and "Automatico" (an invalid colour, the
// default). The name of a colour: its item's, "Automatico" for the default and the system's window and
// window-text colours.
struct CorDoMenu {
    QString nome;
    QColor cor;
};
const QList<CorDoMenu>& coresDoMenu();
QString nomeDaCor(const QColor& cor);

// The underline kinds of the underline menu, by tag.
QStringList tiposDeSublinhado();

// "Linha:   3  Col:  12" for the caret on line 3 (from 1), column 12.
QString textoDaPosicao(int linha, int coluna);

// The file's format by its name: plain text for .txt, a web page for .htm and .html, rich text for
// anything else.
enum class FormatoDeArquivo { Rtf, Texto, Html };
FormatoDeArquivo formatoDoArquivo(const QString& caminho);
// The bytes of the document in that format.
QByteArray conteudoNoFormato(const QTextDocument& documento, FormatoDeArquivo formato);
// Reads a file into a new document: rich text when it begins as one, plain text otherwise. A file that
// cannot be read or a damaged RTF throws RtfError.
std::unique_ptr<QTextDocument> lerDocumento(const QString& caminho);
