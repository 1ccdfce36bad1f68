/*
 * Places texts on a grid of 80 columns and turns each into a DrawOp in pixels, 96 to the inch.
 * escrever adds the text to the last page and opens the first page when there is none. imprimir
 * checks the limits before it calls escrever; escreverfim and escrevercentrado let escrever add
 * the text at column 1 and then move its rectangle.
 */
#include "frame/report/dot_matrix_pages.h"

#include "frame/report/report_layout.h"

namespace {

constexpr qreal colunanormal = 96.0 / 10;

int pitchde(FonteMatricial f) {
    switch (f) {
    case FonteMatricial::Condensada12:
    case FonteMatricial::Negrito12:
        return 12;
    case FonteMatricial::Condensada17:
        return 17;
    default:
        return 10;
    }
}

qreal larguradocaractere(FonteMatricial f) {
    return 96.0 / pitchde(f) * (f == FonteMatricial::NegritoExpandido ? 2 : 1);
}

} // namespace

PaginasMatriciais::PaginasMatriciais(const FormularioMatricial& formulario) : formulario_(formulario) {
    documento.linesPerInch = formulario.linhasporpolegada;
    documento.pageWidth = 80 * colunanormal;
    documento.pageHeight = formulario.linhas * (96.0 / formulario.linhasporpolegada);
    documento.printedAt = QDateTime::currentDateTime();
}

bool PaginasMatriciais::imprimir(int linha, int coluna, const QString& texto, FonteMatricial fonte) {
    // Columns of 10 characters an inch the text takes; 80 fill the line.
    const int vezes = fonte == FonteMatricial::NegritoExpandido ? 2 : 1;
    // Both sides are multiplied by the pitch to stay in whole numbers: at pitch 17 from column 41,
    // 40 * 17 + 68 * 10 = 1360 = 80 * 17, so 68 characters fit and 69 do not.
    const bool cabe = (coluna - 1) * pitchde(fonte) + texto.size() * 10 * vezes <= 80 * pitchde(fonte);
    if (linha < 1 || linha > formulario_.linhas || coluna < 1 || !cabe) {
        ++recusados;
        return false;
    }
    escrever(linha, coluna, texto, fonte);
    return true;
}

void PaginasMatriciais::novapagina() {
    documento.pages.emplace_back();
}

void PaginasMatriciais::escrever(int linha, int coluna, const QString& texto, FonteMatricial fonte) {
    if (documento.pages.empty()) novapagina();
    const bool expandida = fonte == FonteMatricial::NegritoExpandido;
    const qreal largura = larguradocaractere(fonte);
    const qreal alturadalinha = 96.0 / documento.linesPerInch;
    DrawOp op;
    op.kind = DrawOp::Text;
    op.rect = QRectF((coluna - 1) * colunanormal, (linha - 1) * alturadalinha, texto.size() * largura,
                     alturadalinha);
    op.text = texto;
    op.pitch = pitchde(fonte);
    op.expanded = expandida;
    op.clip = false;
    // A Courier character is 0.6 of its size wide, so pitch 10 gives 9.6 / 0.6 = 16 pixels; an
    // expanded text keeps that size and gets its double width from the stretch below.
    op.font = reportFont("Courier New", qMax(8, qRound(largura / 0.6 / (expandida ? 2 : 1))),
                         expandida || fonte == FonteMatricial::Negrito12 || fonte == FonteMatricial::Negrito);
    if (expandida) op.font.setStretch(200);
    documento.pages.back().ops.push_back(op);
}

void PaginasMatriciais::escreverfim(int linha, int colunafinal, const QString& texto, FonteMatricial fonte) {
    escrever(linha, 1, texto, fonte);
    DrawOp& op = documento.pages.back().ops.back();
    // Eight Normal characters ending at column 80 start at 768 - 76.8 = 691.2, the left edge of
    // column 73.
    op.rect.moveLeft(colunafinal * colunanormal - texto.size() * larguradocaractere(fonte));
}

void PaginasMatriciais::escrevercentrado(int linha, int coluna, const QString& texto, FonteMatricial fonte) {
    escrever(linha, 1, texto, fonte);
    DrawOp& op = documento.pages.back().ops.back();
    // The halving is an integer division: five Normal characters start two cells to the left,
    // which puts the third on the column.
    op.rect.moveLeft((coluna - 1) * colunanormal - (texto.size() / 2) * larguradocaractere(fonte));
}
