/*
 * Builds the printed layouts for profit sharing and collective-agreement differences and opens
 * them in the preview. Each constructor places bands and fields, then fills a TableSource and
 * hands it over with setSource; the field names in the bands must match the column names of that
 * table. Three layouts print rows the caller already worked out, while Tffrtdcc2 runs a stored
 * procedure for each marked worker. Amounts enter the tables as text from toSqlText and get their
 * printed form from the field formats. The constructors read dm, so it must exist before a layout
 * is built.
 */
#include "reports/plr/plr_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/data/dataset.h"
#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/text/amount_in_words.h"

namespace {
// One column of a listing. An empty formato marks a text column; it must not be null, because its
// first character is read to choose the alignment.
struct Coluna {
    const char* titulo;
    const char* campo;
    qreal x, largura;
    const char* formato;
};

// A column header in the column header band and its field in the detail.
void colunas(ReportLayout& l, std::initializer_list<Coluna> cs) {
    const QFont fonte = reportFont("Tahoma", 11);
    l.columnHeader.height = 18;
    l.data.detail.height = 14;
    for (const Coluna& c : cs) {
        // Columns with a number format go to the right and text goes to the left, header and value
        // alike, so both line up.
        const Qt::Alignment a = (*c.formato ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        l.columnHeader.label(QRectF(c.x, 2, c.largura, 14), QString::fromUtf8(c.titulo)).withFont(fonte).aligned(a);
        l.data.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, c.formato).withFont(fonte).aligned(a);
    }
    // Drawn at 17 in a band 18 high, just under the header labels, which end at 16.
    l.columnHeader.line(QLineF(0, 17, l.page.contentWidth(), 17));
}

// An invalid date gives an empty string, so the column stays blank.
QString datadaadmissao(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}
} // namespace

Tffrtplr::Tffrtplr(const ImpressaoDoPlr& p) : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO";
    mesextenso = p.mesextenso;
    nomedorelatorio = p.nomedorelatorio;
    // Each column starts 2 units after the end of the one before: the name takes 0 to 250 and the
    // admission starts at 252. The last ends at 582 + 136 = 718. A changed width moves the columns
    // after it.
    colunas(*this, {{"Funcionário", "FUN_NOM", 0, 250, ""},
                    {"Admissão", "FUN_ADM", 252, 70, ""},
                    {"Mêses", "QTD_MES", 324, 40, "000"},
                    {"Salário", "SALARIO", 366, 80, ",0.00"},
                    {"Percentual", "PLR_PCT", 448, 70, ",0.00"},
                    {"Faltas", "QTD_FTA", 520, 60, ",0.00"},
                    {"Valor PLR", "TOTAL", 582, 136, ",0.00"}});
    summary.height = 20;
    const QFont negrito = reportFont("Tahoma", 11, true);
    summary.line(QLineF(0, 1, page.contentWidth(), 1));
    summary.label(QRectF(0, 4, 200, 14), "TOTALIZAÇÃO").withFont(negrito);
    // The position and width repeat those of the "SALARIO" column above (366, 80), as the next sum
    // repeats "TOTAL" (582, 136). Move them together or the totals no longer stand under their
    // figures.
    summary.sum(QRectF(366, 4, 80, 14), "SALARIO", ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.sum(QRectF(582, 4, 136, 14), "TOTAL", ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    auto t = std::make_shared<TableSource>(
        QStringList{"FUN_NOM", "FUN_ADM", "QTD_MES", "SALARIO", "PLR_PCT", "QTD_FTA", "TOTAL"});
    // Unmarked rows are left out of the table itself, not just hidden, so the two sums cover only
    // what is printed.
    for (const LinhaPlr& l : p.linhas)
        if (l.marcado())
            t->addRow({l.funnom, datadaadmissao(l.funadm), QString::number(l.qtdmes), l.salario.toSqlText(), l.plrpct.toSqlText(),
                       l.qtdfta.toSqlText(), l.total.toSqlText()});
    setSource(t);
}

Tffrtdcc::Tffrtdcc(const ImpressaoDaCct& p) : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  PERCENTUAL CONVENCAO COLETIVA DE TRABALHO";
    mesextenso = p.mesextenso;
    nomedorelatorio = p.nomedorelatorio;
    colunas(*this, {{"Funcionário", "FUN_NOM", 0, 230, ""},
                    {"Admissão", "FUN_ADM", 232, 70, ""},
                    {"Percentual", "REAJUSTE", 304, 70, ",0.0000"},
                    {"Dif. Sem Média", "DIFERENCA1", 376, 110, ",0.00"},
                    {"Dif. Com Média", "DIFERENCA2", 488, 110, ",0.00"},
                    {"Total", "TOTAL", 600, 118, ",0.00"}});
    // Printed: marked rows with a difference; the totals take every row.
    data.detail.visibleWhen = [](const ReportRow& r) {
        // A total that cannot be read as money counts as zero, and the comparison is strict, so
        // rows with a zero, negative or unreadable total are not printed.
        return r.value("SIMOUNAO") == QLatin1String("SIM") && Money::parse(r.value("TOTAL")).value_or(Money()) > Money();
    };
    summary.height = 20;
    const QFont negrito = reportFont("Tahoma", 11, true);
    summary.line(QLineF(0, 1, page.contentWidth(), 1));
    // The sums use the same positions and widths as their three columns above, so they stand right
    // under them.
    for (auto [campo, x, w] : {std::tuple{"DIFERENCA1", 376.0, 110.0}, std::tuple{"DIFERENCA2", 488.0, 110.0},
                               std::tuple{"TOTAL", 600.0, 118.0}})
        summary.sum(QRectF(x, 4, w, 14), campo, ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    auto t = std::make_shared<TableSource>(
        QStringList{"FUN_NOM", "FUN_ADM", "REAJUSTE", "DIFERENCA1", "DIFERENCA2", "TOTAL", "SIMOUNAO"});
    // Unmarked rows go in as well, because the totals need them. "SIMOUNAO" has no printed column;
    // it is there for the visibility test above, and that test would hide every row without it.
    for (const LinhaCct& l : p.linhas)
        t->addRow({l.funnom, datadaadmissao(l.funadm), l.reajuste.toSqlText(), l.diferenca1.toSqlText(), l.diferenca2.toSqlText(),
                   l.total.toSqlText(), l.simounao});
    setSource(t);
}

QString localedatadorecibo(const QString& cidade, int uf, const QDate& pagamento) {
    return cidade.trimmed() + "/" + siglauf(uf) + " " + pagamento.toString("dd") + " DE " +
           nomedomes(pagamento).trimmed() + " DE " + QString::number(pagamento.year());
}

namespace {
// Puts a number into a mask: each 9 takes the next character and any other mask character is
// copied. "12345678901" with "999.999.999-99" gives "123.456.789-01". A short number is filled up
// with blanks, surplus characters are dropped, and a blank number gives an empty string. Pass bare
// digits, since punctuation in the number would use up places of the mask.
QString mascarado(const QString& numero, const QString& mascara) {
    if (numero.trimmed().isEmpty())
        return {};
    QString r;
    int i = 0;
    for (QChar c : mascara) {
        if (c == u'9')
            r += i < numero.size() ? numero[i++] : QChar(u' ');
        else
            r += c;
    }
    return r;
}
} // namespace

Tffrtpplr::Tffrtpplr(const ImpressaoDoPlr& p)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  RECIBO DE PAGAMENTO PLR";
    mesextenso = p.mesextenso;
    nomedorelatorio = "RECIBO DE PAGAMENTO PLR";
    const ValoresAtuais& v = atual();
    const char* const prefixos[] = {"CNPJ: ", "CEI: ", "CPF: "};
    // The clamp keeps the index inside the three prefixes: a type below 0 reads "CNPJ: " and one
    // above 2 reads "CPF: ".
    const QString inscricao =
        QString::fromUtf8(prefixos[std::clamp(v.tipoinscricao, 0, 2)]) + v.inscricaoformatada;
    const QString local = localedatadorecibo(v.cidadeempresa, v.ufempresa, p.pagamento);
    // Grouping by worker code with a new page gives each worker a sheet of his own, which holds
    // both copies of his receipt.
    ReportGroup& trabalhador = data.addGroup("FUNCOD");
    trabalhador.newPage = true;
    const qreal largura = page.contentWidth();
    const qreal copia = 420;
    // One detail row carries the whole sheet: two copies of 420 and a gap of 20 make 860.
    data.detail.height = 2 * copia + 20;
    const QFont texto = reportFont("Arial", 12);
    const QFont titulo = reportFont("Arial", 14, true);
    // The first copy starts at 0 and the second at 1 * (420 + 20) = 440. Every position below is
    // relative to y, so a change reaches both copies. The cut line at 430 falls in the middle of
    // the gap.
    for (int k = 0; k < 2; ++k) {
        const qreal y = k * (copia + 20);
        ReportBand& b = data.detail;
        b.label(QRectF(0, y, largura, 18), v.nomeempresa).withFont(titulo);
        b.label(QRectF(0, y + 20, largura, 16), inscricao).withFont(texto);
        b.label(QRectF(0, y + 46, largura, 18), "RECIBO DE PAGAMENTO DE LUCROS E RESULTADOS (PLR)")
            .withFont(titulo)
            .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
        // Without a period only this line is missing; the lines below keep their places.
        if (!p.periodo.isEmpty())
            b.label(QRectF(0, y + 68, largura, 16), p.periodo).withFont(texto).aligned(Qt::AlignHCenter | Qt::AlignVCenter);
        b.field(QRectF(0, y + 96, largura, 16), "FRASE").withFont(texto);
        b.field(QRectF(0, y + 114, largura, 16), "EXTENSO").withFont(texto);
        b.label(QRectF(0, y + 144, 200, 16), "CRÉDITOS").withFont(titulo);
        b.label(QRectF(0, y + 162, 300, 16), "VALOR DO LUCRO E RESULTADO").withFont(texto);
        b.label(QRectF(520, y + 162, 30, 16), "R$").withFont(texto);
        b.field(QRectF(550, y + 162, 168, 16), "TOTAL", ",0.00").withFont(texto).aligned(Qt::AlignRight | Qt::AlignVCenter);
        b.label(QRectF(0, y + 186, 200, 16), "DESCONTOS").withFont(titulo);
        b.label(QRectF(0, y + 204, 300, 16), "IMPOSTO DE RENDA NA FONTE").withFont(texto);
        b.label(QRectF(520, y + 204, 30, 16), "R$").withFont(texto);
        b.field(QRectF(550, y + 204, 168, 16), "IRENDA", ",0.00").withFont(texto).aligned(Qt::AlignRight | Qt::AlignVCenter);
        b.label(QRectF(0, y + 226, 300, 16), "VALOR LÍQUIDO").withFont(titulo);
        b.label(QRectF(520, y + 226, 30, 16), "R$").withFont(texto);
        b.field(QRectF(550, y + 226, 168, 16), "LIQUIDO", ",0.00").withFont(titulo).aligned(Qt::AlignRight | Qt::AlignVCenter);
        b.label(QRectF(0, y + 270, largura, 16), local).withFont(texto);
        b.line(QLineF(0, y + 340, 400, y + 340));
        b.field(QRectF(0, y + 344, 400, 16), "FUN_NOM").withFont(texto);
        b.field(QRectF(0, y + 362, 400, 16), "CPF").withFont(texto);
        b.field(QRectF(0, y + 380, 400, 16), "PIS").withFont(texto);
    }
    // The cut line between the two copies.
    data.detail.line(QLineF(0, copia + 10, largura, copia + 10), 0.5);
    // addRow takes its values by position, so the list below must follow this order of names.
    auto t = std::make_shared<TableSource>(
        QStringList{"FUNCOD", "FUN_NOM", "TOTAL", "IRENDA", "LIQUIDO", "FRASE", "EXTENSO", "CPF", "PIS"});
    for (const LinhaPlr& l : p.linhas) {
        if (l.liquido <= Money())
            continue;
        // The sentence, the amount in words and the "LIQUIDO" field all come from l.liquido, so
        // the receipt states one and the same value three times.
        const QString liquido = l.liquido.format(",0.00");
        t->addRow({QString::number(l.funcod), l.funnom, l.total.toSqlText(), l.irenda.toSqlText(), l.liquido.toSqlText(),
                   "Recebí da empresa acima identificada, pelo pagamento de lucros e resultados (PLR) a importância "
                   "de R$ " + liquido,
                   "(" + valorextenso("", 0, "", 112, 1, "", l.liquido).value(0).trimmed() + ")",
                   l.funcpf.isEmpty() ? "CPF: " : "CPF: " + mascarado(l.funcpf, "999.999.999-99"),
                   l.funpis.isEmpty() ? "PIS: " : "PIS: " + mascarado(l.funpis, "99.99999.999-9")});
    }
    setSource(t);
}

// The layout is a local object and lives only until previewReport returns.
void imprimirrecibosdoplr(const ImpressaoDoPlr& impressao, QWidget* dono) {
    Tffrtpplr layout(impressao);
    previewReport(layout, dono);
}

void imprimirlistagemdoplr(const ImpressaoDoPlr& impressao, QWidget* dono) {
    Tffrtplr layout(impressao);
    previewReport(layout, dono);
}

void imprimirdiferencascct(const ImpressaoDaCct& impressao, QWidget* dono) {
    Tffrtdcc layout(impressao);
    previewReport(layout, dono);
}

// Prints one group per marked worker, with his name, admission and percentage in the group header
// and one detail line for each row the stored procedure returns. The rows are read completely
// here, before setSource, so the preview works from the table and not from the open query.
Tffrtdcc2::Tffrtdcc2(const ImpressaoDaCct& p)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "    PERCENTUAL CONVENCAO COLETIVA DE TRABALHO";
    mesextenso = p.mesextenso;
    nomedorelatorio = p.nomedorelatorio;
    const QFont fonte = reportFont("Tahoma", 11);
    const QFont negrito = reportFont("Tahoma", 11, true);
    // The group follows changes of "FUN_COD", so the rows of one worker must stand together. The
    // loop below ensures this by adding them worker by worker.
    ReportGroup& trabalhador = data.addGroup("FUN_COD");
    trabalhador.header.height = 34;
    trabalhador.header.field(QRectF(0, 2, 300, 14), "FUN_NOM").withFont(negrito);
    trabalhador.header.field(QRectF(302, 2, 150, 14), "ADMISSAO").withFont(fonte);
    trabalhador.header.field(QRectF(454, 2, 150, 14), "PCTL").withFont(fonte);
    struct Coluna {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        const char* formato;
    };
    // The item code and name have no title, so the loop below prints no header label for them;
    // their values still print in the detail.
    const Coluna cols[] = {{"", "CAL_PRO", 0, 40, ""},
                           {"", "CAL_NOM", 42, 250, ""},
                           {"Total Período", "CAL_VAL", 294, 100, ",0.00"},
                           {"Dif. S/ Média", "DIFERENCA1", 396, 100, ",0.00"},
                           {"Dif. C/ Média", "DIFERENCA2", 498, 100, ",0.00"},
                           {"Total", "TOTAL", 600, 118, ",0.00"}};
    data.detail.height = 14;
    for (const Coluna& c : cols) {
        const Qt::Alignment a = (*c.formato ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // The titles go into the worker's group header at 18, under his name line, and not into a
        // column header band.
        if (*c.titulo)
            trabalhador.header.label(QRectF(c.x, 18, c.largura, 14), QString::fromUtf8(c.titulo)).withFont(fonte).aligned(a);
        data.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, c.formato).withFont(fonte).aligned(a);
    }
    trabalhador.footer.height = 6;
    trabalhador.footer.line(QLineF(0, 3, page.contentWidth(), 3));

    auto t = std::make_shared<TableSource>(QStringList{"FUN_COD", "FUN_NOM", "ADMISSAO", "PCTL", "CAL_PRO", "CAL_NOM",
                                                       "CAL_VAL", "DIFERENCA1", "DIFERENCA2", "TOTAL"});
    Dataset q(dm->zco);
    // The procedure is read like a table with 17 parameters: six named ones and the proportions
    // p01 to p11. The statement is set once and used again for each worker with new values.
    q.setSql("select * from sp_reajustecctanalitico (:emp, :cod, :ini, :fin, :adm, :pct, :p01, :p02, :p03, :p04, :p05, "
             ":p06, :p07, :p08, :p09, :p10, :p11) ");
    const AjusteCct& a = p.ajuste;
    for (const LinhaCct& l : p.linhas) {
        if (!l.marcado())
            continue;
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", l.funcod);
        q.setParam("ini", a.mesinicial);
        q.setParam("fin", a.mesfinal);
        q.setParam("adm", l.funadm);
        q.setParam("pct", a.percentual);
        // The number is padded to two digits to match the names in the statement: n = 1 sets "p01"
        // from index 0 and n = 11 sets "p11" from index 10. proporcionais must therefore hold at
        // least 11 values.
        for (int n = 1; n <= 11; ++n)
            q.setParam(QString("p%1").arg(n, 2, 10, QChar('0')), a.proporcionais[size_t(n - 1)]);
        q.open();
        // Declared inside the worker loop, so the percentage of one worker never carries over to
        // the next.
        QString pctl;
        for (q.first(); !q.eof(); q.next()) {
            // The percentage comes from the worker's first row and is repeated on his others, as
            // the text is no longer empty after that.
            if (pctl.isEmpty())
                pctl = "Pctl: " + q.field("reajuste").asMoney().format("0.000").trimmed() + "%";
            // The code is padded to four digits, so 7 prints as "0007". Code 0 becomes "0000",
            // which the row below turns into an empty text, so such a line shows no code.
            const QString item = QString("%1").arg(q.field("cal_pro").asInteger(), 4, 10, QChar('0'));
            // Only rows of the procedure are added, so a marked worker for whom it returns none
            // gets no group at all.
            t->addRow({QString::number(l.funcod), l.funnom, "Adm: " + q.field("admissao").asDate().toString("dd/MM/yyyy"),
                       pctl, item == QLatin1String("0000") ? QString() : item, q.field("cal_nom").asString(),
                       q.field("cal_val").asMoney().toSqlText(), q.field("diferenca1").asMoney().toSqlText(),
                       q.field("diferenca2").asMoney().toSqlText(), q.field("total").asMoney().toSqlText()});
        }
        // Closed before the next worker's parameters are set, as the same Dataset is opened again
        // for him.
        q.close();
    }
    setSource(t);
}

void imprimirdiferencascctanalitico(const ImpressaoDaCct& impressao, QWidget* dono) {
    Tffrtdcc2 layout(impressao);
    previewReport(layout, dono);
}
