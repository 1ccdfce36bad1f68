/*
 * Prints prepared lines in which the kind of each line decides where its cells sit. The
 * constructor lays the cells of all kinds over one another in one detail band, and a cell gives
 * text only when the row's TIPO is its own kind. Callers fill linhas before printing; beforePrint
 * turns it into the table the band reads.
 */
#include "reports/sefip/sefip_lines_layout.h"

#include "frame/report/report_data.h"

Tffrtposicional::Tffrtposicional(const QString& legenda, const QString& titulo,
                                 const QMap<QString, ModeloDaLinha>& tipos, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao) {
    caption = legenda;
    nomedorelatorio = titulo;
    ReportGroup& pagina = data.addGroup("PAGINA");
    pagina.newPage = true;
    ReportBand& b = data.detail;
    b.height = 13;
    b.omitEmptyTexts = true;
    for (auto t = tipos.begin(); t != tipos.end(); ++t) {
        const QString tipo = t.key();
        celulas_ = std::max(celulas_, int(t.value().size()));
        for (int i = 0; i < t.value().size(); ++i) {
            const CelulaDaLinha& c = t.value()[i];
            const QString coluna = QString("C%1").arg(i);
            b.computed(QRectF(c.x, 0, c.largura, 12),
                       [tipo, coluna](const ReportRow& r) { return r.value("TIPO") == tipo ? r.value(coluna) : QString(); })
                .withFont(reportFont("Arial", 8, c.negrito))
                .aligned(c.alinhamento);
        }
    }
}

void Tffrtposicional::beforePrint() {
    Tffortes::beforePrint();
    QStringList colunas = {"TIPO", "PAGINA"};
    for (int i = 0; i < celulas_; ++i)
        colunas << QString("C%1").arg(i);
    auto tabela = std::make_shared<TableSource>(colunas);
    int pagina = 0;
    bool primeira = true;
    for (const LinhaPosicional& l : linhas) {
        // The flags false, true, false give pages 0, 1, 1; a flag on the very first line changes
        // nothing.
        if (l.novapagina && !primeira) ++pagina;
        primeira = false;
        QStringList row = {l.tipo, QString::number(pagina)};
        row << l.celulas.mid(0, celulas_);
        tabela->addRow(row);
    }
    setSource(tabela);
}
