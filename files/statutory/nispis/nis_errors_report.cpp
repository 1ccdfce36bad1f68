/*
 * Lays out and feeds the report of the records refused in the NIS return. The constructor draws a
 * detail band whose fields name columns, and beforePrint supplies a table with those same columns,
 * one row per error. A column renamed in one place has to be renamed in the other.
 */
#include "files/statutory/nispis/nis_errors_report.h"

#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

// The report keeps its own list of errors, so a later change to the caller's does not reach it.
Tffrtnis::Tffrtnis(const QList<ErroDoRetornoNis>& erros, const QDate& competencia, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), erros_(erros) {
    caption = "  IMPRESSÃO";
    nomedorelatorio = "LEITURA ARQUIVO DE RETORNO NIS";
    mesextenso = nomedomes(competencia).trimmed() + "/" + QString::number(competencia.year());
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    const qreal w = page.contentWidth(), h = 13;
    auto& d = data.detail;
    // The name takes the width left by the four pieces on the right: 40 + 40 + 45 + 55 = 180.
    d.field(QRectF(0, 2, w - 180, h), "FUNNOM").withFont(negrito);
    d.label(QRectF(w - 180, 2, 40, h), "Erro: ").withFont(fonte);
    d.field(QRectF(w - 140, 2, 40, h), "MSGERRO").withFont(fonte);
    d.label(QRectF(w - 100, 2, 45, h), "Campo: ").withFont(fonte);
    d.field(QRectF(w - 55, 2, 55, h), "CAMPOERRO").withFont(fonte);
    const struct {
        const char* legenda;
        const char* coluna;
    } linhas[] = {{"Campo:", "INFORMACAO"}, {"Erro:", "DESCRICAO"}, {"Ação:", "ACAO"}, {"Conteúdo:", "CONTEUDO"}};
    // With h = 13 the first line starts at 17 and the four of them end at 69, which puts the rule
    // at 71 and the band height at 73. A new entry in `linhas` moves both by itself.
    qreal y = h + 4;
    for (const auto& l : linhas) {
        d.label(QRectF(0, y, 70, h), QString::fromUtf8(l.legenda)).withFont(fonte);
        auto& e = d.field(QRectF(70, y, w - 70, h), l.coluna).withFont(fonte);
        if (QString(l.coluna) == "CONTEUDO") e.aligned(Qt::AlignRight);
        y += h;
    }
    d.line(QLineF(0, y + 2, w, y + 2));
    d.height = y + 4;
}

void Tffrtnis::beforePrint() {
    Tffortes::beforePrint();
    // Values are matched to these names by position, so addRow below has to keep the same order.
    auto tabela = std::make_shared<TableSource>(
        QStringList{"FUNNOM", "INFORMACAO", "DESCRICAO", "ACAO", "MSGERRO", "CAMPOERRO", "CONTEUDO"});
    for (const ErroDoRetornoNis& e : erros_)
        tabela->addRow({e.funnom, e.informacao, e.descricao, e.acao, e.msgerro, e.campoerro, e.conteudo.trimmed()});
    setSource(tabela);
}
