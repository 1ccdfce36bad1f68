/*
 * Prints one detail block per worker of the qualification return. The constructor sets the titles
 * and lays out the detail band, and beforePrint later turns the stored list into rows. The two
 * halves meet only through column names, so a name used by a band field must also come from
 * colunas(), and each row must keep its order.
 */
#include "files/statutory/qualification/qualification_return_report.h"

#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

namespace {
// C4 to C20 follow the four personal columns, 21 names in all.
QStringList colunas() {
    QStringList c = {"NOME", "CPF", "NIS", "DN"};
    for (int i = 4; i <= 20; ++i)
        c << "C" + QString::number(i);
    return c;
}
} // namespace

Tffrtqret::Tffrtqret(const QList<RetornoDaQualificacao>& lista, const QDate& competencia, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), lista_(lista) {
    caption = "   QUALIFICAÇÃO (RETORNO)";
    nomedorelatorio = "QUALIFICAÇÃO (RETORNO)";
    mesextenso = nomedomes(competencia).trimmed() + "/" + QString::number(competencia.year());
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    const qreal w = page.contentWidth();
    const qreal linha = 13;
    auto& d = data.detail;
    d.field(QRectF(0, 2, w * 0.4, linha), "NOME").withFont(negrito);
    d.label(QRectF(w * 0.4, 2, 30, linha), "Cpf: ").withFont(fonte);
    d.field(QRectF(w * 0.4 + 30, 2, 100, linha), "CPF").withFont(fonte);
    d.label(QRectF(w * 0.62, 2, 30, linha), "Nis: ").withFont(fonte);
    d.field(QRectF(w * 0.62 + 30, 2, 100, linha), "NIS").withFont(fonte);
    d.label(QRectF(w * 0.84, 2, 35, linha), "Ncto: ").withFont(fonte);
    d.field(QRectF(w * 0.84 + 35, 2, w * 0.16 - 35, linha), "DN").withFont(fonte);
    d.line(QLineF(0, linha + 4, w, linha + 4));
    // The codes two to a row, each caption beside its text (the longest texts take some sixty characters).
    const QStringList& legendas = legendasdaqualificacao();
    const qreal coluna = w / 2;
    for (int i = 0; i < legendas.size(); ++i) {
        // Even indexes go left and odd ones right: i = 3 lands at x = coluna, y = 13 + 7 + 13 =
        // 33.
        const qreal x = (i % 2) * coluna, y = linha + 7 + (i / 2) * linha;
        d.label(QRectF(x, y, 120, linha), legendas[i]).withFont(fonte);
        d.field(QRectF(x + 120, y, coluna - 122, linha), "C" + QString::number(i + 4)).withFont(fonte);
    }
    // Adding 1 before halving keeps a row for an odd last caption: 17 captions take 9 rows, so the
    // height is 20 + 117 + 4 = 141.
    d.height = linha + 7 + ((legendas.size() + 1) / 2) * linha + 4;
    d.line(QLineF(0, d.height - 2, w, d.height - 2));
}

void Tffrtqret::beforePrint() {
    Tffortes::beforePrint();
    auto tabela = std::make_shared<TableSource>(colunas());
    // Cells meet columns by position, so codigos has to begin with the value for C4.
    for (const RetornoDaQualificacao& r : lista_)
        tabela->addRow(QStringList{r.nome, r.cpf, r.nis, r.dn} + r.codigos);
    setSource(tabela);
}
