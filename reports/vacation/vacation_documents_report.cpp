/*
 * Lays out the vacation papers of one worker: notice, receipt, sold-days request and receipt,
 * absence report and notice of lost vacation. Each layout builds its bands in beforePrint from
 * print data prepared by the caller, and several also read the global textosferias, which must be
 * filled first. Item rows pass through demonstrativo, whose net amount then enters the receipt
 * sentence in figures and words. encadear renders layouts in order and joins their pages, and
 * documentosdasferias chooses which ones to chain. The two absence layouts share the rows built
 * from dm2->faltas.
 */
#include "reports/vacation/vacation_documents_report.h"

#include "calc/engine/engine_totals.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/text/amount_in_words.h"

namespace {
const QFont fonte() {
    return reportFont("Arial", 12);
}
const QFont negrito() {
    return reportFont("Arial", 12, true);
}

// The form of address follows the sex flag: "123", true and "ANA" give "123 - SRA. ANA".
QString nomecompronome(const QString& matricula, bool feminino, const QString& nome) {
    return matricula + (feminino ? " - SRA. " : " - SR. ") + nome;
}

// The demonstrative's rows with their printed values.
std::shared_ptr<TableSource> demonstrativo(Dataset* itens, Money& liquido) {
    auto t = std::make_shared<TableSource>(QStringList{"CODIGO", "CALNOM", "CALREF", "VALOR"});
    // The totals start from zero on each call and grow in row order, so the rows with the total
    // codes must come after the credits and debits they sum up.
    TotaisDoRecibo totais;
    // A null or closed dataset gives a table without rows and a net amount of zero.
    if (itens && itens->isOpen())
        for (int i = 0; i < itens->recordCount(); ++i) {
            const int item = int(Field(itens, itens->columnIndex("calpro"), i).asInteger());
            const Money v = totais.valor(item, Field(itens, itens->columnIndex("calval"), i).asMoney());
            // Item 0 prints without a code, but its name, reference and value still appear.
            t->addRow({item == 0 ? QString() : numerocomzeros(4, 0, item),
                       Field(itens, itens->columnIndex("calnom"), i).asString(),
                       Field(itens, itens->columnIndex("calref"), i).asString(), v.format(",0.00")});
        }
    // The net comes from the running totals and not from a printed 9005 row, so it is right for
    // the sentence even when the items have no such row.
    liquido = totais.credito - totais.debito;
    return t;
}

// Fills both bands of the level: title at the top, column titles from 22 to 38 within the header's
// 40, and a detail line of 16.
void colunasdodemonstrativo(ReportLevel& nivel, qreal largura, const QString& titulo) {
    nivel.header.height = 40;
    nivel.header.label(QRectF(0, 0, largura, 18), titulo).withFont(negrito()).aligned(Qt::AlignCenter);
    // The value column takes the width left after 470; with a width of 700 it gets 230.
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, l;
        bool direita;
    } cols[] = {{"COD", "CODIGO", 0, 50, false},
                {"DESCRICAO", "CALNOM", 55, 300, false},
                {"REFERÊNCIA", "CALREF", 360, 100, true},
                {"VALOR", "VALOR", 470, largura - 470, true}};
    nivel.detail.height = 16;
    for (const auto& c : cols) {
        // Title and value share the alignment, so amounts stand under their titles at the right
        // edge.
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        nivel.header.label(QRectF(c.x, 22, c.l, 16), c.titulo).withFont(negrito()).aligned(a);
        nivel.detail.field(QRectF(c.x, 0, c.l, 16), c.campo).withFont(fonte()).aligned(a);
    }
}

// The signature block under a document: place and date, a line, the name and the work card.
void assinatura(ReportBand& banda, qreal y, qreal largura, const QString& localedata, const QString& nome,
                const QString& carteira) {
    // The block runs from y to y + 94, with the signature line and the texts under it on the right
    // half. The band must be that high: a block at 104 ends at 198, which is why what follows it
    // starts at 204.
    banda.label(QRectF(0, y, largura, 18), localedata).withFont(fonte());
    banda.line(QLineF(largura / 2, y + 60, largura, y + 60));
    banda.label(QRectF(largura / 2, y + 62, largura / 2, 16), nome).withFont(fonte());
    banda.label(QRectF(largura / 2, y + 78, largura / 2, 16), carteira).withFont(fonte());
}

// The worker's name, his cost centre to the right and the establishment below, from `y` down.
void trabalhadoreempresa(ReportBand& banda, qreal y, qreal largura, const ImpressaoDasFerias& imp) {
    banda.label(QRectF(0, y, largura * 0.65, 18), nomecompronome(imp.matricula, imp.feminino, imp.nome))
        .withFont(negrito());
    banda.label(QRectF(largura * 0.65, y, largura * 0.35, 18), imp.centro)
        .withFont(fonte())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    banda.label(QRectF(0, y + 20, largura, 18), imp.empresa).withFont(fonte());
}

// The public-servant reference lines, one under the other from `y` down.
void referencialegal(ReportBand& banda, qreal y, qreal largura, const QStringList& linhas) {
    // Each line takes 16, so three lines from 204 end at 252. An empty list draws nothing and
    // callers need no check.
    for (int i = 0; i < linhas.size(); ++i)
        banda.label(QRectF(0, y + 16 * i, largura, 16), linhas[i]).withFont(fonte());
}

// A source of exactly one row, which makes a detail band made of fixed labels print once. No band
// reads the column; it is there only to give the row a value.
std::shared_ptr<TableSource> umalinha() {
    auto t = std::make_shared<TableSource>(QStringList{"UM"});
    t->addRow({"1"});
    return t;
}
} // namespace

// Sorts an item by its code and returns the value to print. Codes up to 5000, 0 included, add to
// the credits, and 5001 to 9002 to the debits. 9003, 9004 and 9005 return credits, debits and net
// so far. With 1000 under item 1 and 110 under item 5001, they give 1000, 110 and 890.
Money TotaisDoRecibo::valor(int item, Money v) {
    if (item <= 5000) {
        credito += v;
        return v;
    }
    if (item <= 9002) {
        debito += v;
        return v;
    }
    // For these three codes the amount passed in is ignored and nothing is added, so a total row
    // never counts twice. Codes above 9005 fall through with their own value, also outside the
    // totals.
    if (item == 9003) return credito;
    if (item == 9004) return debito;
    if (item == 9005) return credito - debito;
    return v;
}

// Gives the amount in figures, then in words between brackets, closed by a comma so that the
// receipt sentence can run on after it.
QString valordorecibo(Money liquido, bool reimpressao) {
    const QString palavras = valorextenso("", 3, " ", 200, 1, "", liquido).value(0).trimmed();
    const QString texto = (liquido.format(",0.00") + " (" + palavras + "),").toLower();
    // The currency sign is added after the lower-casing, so the capital of a reprint survives it.
    return (reimpressao ? "R$ " : "r$ ") + texto;
}

Tffrtafe::Tffrtafe(const ImpressaoDasFerias& impressao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), imp_(impressao) {
    caption = "IMPRESSÃO DAS FERIAS";
    nomedorelatorio = "A V I S O    D E    F É R I A S";
}

void Tffrtafe::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    // The worker's block starts at 4 and ends at 42, inside the band's 44.
    data.header = ReportBand(BandKind::ColumnHeader, 44);
    trabalhadoreempresa(data.header, 4, w, imp_);
    // A line that ends a sentence (its last character a period) prints left-aligned; every other line is
    // justified to the band's width.
    data.detail = ReportBand(BandKind::Detail, 18);
    // Makes the two fields below, which lie on the same rectangle. For each row one of them
    // returns the line and the other an empty text, so they never print over each other: a line
    // ending "do período." goes to the left-aligned field, one ending "do período" to the
    // justified one. The flag is captured by value because the inner function outlives this call.
    auto linha = [](bool fimdefrase) {
        return [fimdefrase](const ReportRow& r) {
            const QString l = r.value("LINHA");
            return l.endsWith('.') == fimdefrase ? l : QString();
        };
    };
    data.detail.computed(QRectF(0, 0, w, 18), linha(true)).withFont(fonte());
    data.detail.computed(QRectF(0, 0, w, 18), linha(false))
        .withFont(fonte())
        .aligned(Qt::AlignJustify | Qt::AlignVCenter);
    // Two signatures side by side, the company's on the left and the worker's on the right, with a
    // gap of 20 between the lines. The legal reference starts at 124, below both.
    summary = ReportBand(BandKind::Summary, 200);
    summary.label(QRectF(0, 10, w, 18), imp_.localedataaviso).withFont(fonte());
    summary.line(QLineF(0, 80, w / 2 - 20, 80));
    summary.label(QRectF(0, 82, w / 2 - 20, 16), imp_.empresa).withFont(fonte());
    summary.label(QRectF(0, 98, w / 2 - 20, 16), imp_.responsavel).withFont(fonte());
    summary.line(QLineF(w / 2, 80, w, 80));
    summary.label(QRectF(w / 2, 82, w / 2, 16), imp_.matricula + " " + imp_.nome).withFont(fonte());
    summary.label(QRectF(w / 2, 98, w / 2, 16), imp_.carteira).withFont(fonte());
    referencialegal(summary, 124, w, imp_.referencialegal);
    // Without an open dataset the source has the LINHA column but no rows, so no text line prints
    // between the worker's block and the signatures.
    setSource(imp_.linhas && imp_.linhas->isOpen() ? snapshotOf(*imp_.linhas, {"LINHA"})
                                                   : std::make_shared<TableSource>(QStringList{"LINHA"}));
}

Tffrtrfe::Tffrtrfe(const ImpressaoDasFerias& impressao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), imp_(impressao) {
    caption = "RECIBO DE FERIAS";
    nomedorelatorio = "R E C I B O    D E    F É R I A S";
}

void Tffrtrfe::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    // The receipt itself is one row; the averages and the items print under it.
    data = ReportLevel{};
    // The worker's block ends at 40 and the lines below start at 42, 62 and, with a credit text,
    // 80; that last one ends at 98 of the band's 100.
    data.detail = ReportBand(BandKind::Detail, 100);
    ReportBand& d = data.detail;
    trabalhadoreempresa(d, 2, w, imp_);
    d.label(QRectF(0, 42, w / 2, 18), imp_.linhaaquisitiva).withFont(fonte());
    d.label(QRectF(w / 2, 42, w / 2, 18), imp_.linhagozo).withFont(fonte());
    d.label(QRectF(0, 62, w / 3, 18), imp_.salario).withFont(fonte());
    // The base ends where the absences begin: both are as wide as their ten-digit amounts.
    const qreal faltas = 490;
    // Without a credit text the base starts at 308. With one it starts at a third of the width,
    // which gives it more room (at a width of 700, 257 against 182), and the credit gets a line of
    // its own.
    if (imp_.credito.isEmpty()) {
        d.label(QRectF(308, 62, faltas - 308, 18), imp_.base).withFont(fonte());
    } else {
        d.label(QRectF(w / 3, 62, faltas - w / 3, 18), imp_.base).withFont(fonte());
        d.label(QRectF(0, 80, w, 18), imp_.credito).withFont(fonte());
    }
    d.label(QRectF(faltas, 62, w - faltas, 18), imp_.faltas).withFont(fonte());
    setSource(umalinha());

    // All four conditions must hold before the level is added; otherwise its heading would stand
    // over no rows. The pointer is tested before it is used.
    if (imp_.imprimirmedias && imp_.medias && imp_.medias->isOpen() && !imp_.medias->isEmpty()) {
        auto medias = snapshotOf(
            *imp_.medias, {"CALMAC", "CALPRO", "PRONOM", "CALHRS", "CALPCT", "CALVAL", "CALMED", "CALTOT"});
        // The function holds a share of the table, which keeps the rows alive until the level
        // prints. It ignores the parent row, because the receipt has only one.
        ReportLevel& m = data.addSubLevel([medias](const ReportRow&) { return medias; });
        m.header.height = 40;
        m.header.label(QRectF(0, 0, w, 18), "M É D I A S").withFont(negrito()).aligned(Qt::AlignCenter);
        const struct {
            const char* titulo;
            const char* campo;
            qreal x, l;
            const char* formato;
        } cols[] = {{"MES/ANO", "CALMAC", 0, 60, ""},      {"COD", "CALPRO", 62, 40, ""},
                    {"DESCRICAO", "PRONOM", 104, 200, ""}, {"HORAS", "CALHRS", 306, 60, ",0.00"},
                    {"%", "CALPCT", 368, 50, ",0.00"},     {"VALOR/QTDE", "CALVAL", 420, 90, ",0.00"},
                    {"TIPO", "CALMED", 512, 60, ""},       {"TOTAL", "CALTOT", 574, w - 574, ",0.00"}};
        m.detail.height = 16;
        for (const auto& c : cols) {
            m.header.label(QRectF(c.x, 22, c.l, 16), c.titulo).withFont(negrito());
            m.detail.field(QRectF(c.x, 0, c.l, 16), c.campo, c.formato).withFont(fonte());
        }
    }
    // Built here and not inside the level's function, because it also sets liquido_, which the
    // sentence below needs.
    auto itens = demonstrativo(imp_.itens, liquido_);
    ReportLevel& n = data.addSubLevel([itens](const ReportRow&) { return itens; });
    colunasdodemonstrativo(n, w, "D E M O N S T R A T I V O");

    // The words beginning with "v" are placeholders that the replacements below look up by exact
    // spelling and case, so a change to the wording must keep them.
    QString frase =
        "Recebi de vempresa a importancia liquida de vlrextenso conforme demonstrativo acima, referente a "
        "vdiasdeferias .";
    frase.replace("vempresa", imp_.empresa.trimmed());
    frase.replace("vlrextenso", valordorecibo(liquido_, imp_.reimpressao));
    frase.replace("vdiasdeferias", textosferias.diasferias);
    // Room for four lines of the sentence and the closing one above the place and date.
    summary = ReportBand(BandKind::Summary, imp_.referencialegal.isEmpty() ? 220 : 270);
    // The text ends at 100, just above the signature block at 104.
    summary.memo(QRectF(0, 10, w, 90), frase + "\n\nPara maior clareza, firmo o presente na forma da Lei.")
        .withFont(fonte())
        .wrapped();
    assinatura(summary, 104, w, imp_.localedatarecibo, imp_.matricula + " " + imp_.nome, imp_.carteira);
    // Starts below the signature block, which ends at 198. The band grows from 220 to 270 for
    // these lines, enough for four: 204 + 64 = 268.
    referencialegal(summary, 204, w, imp_.referencialegal);
}

Tffrtsab::Tffrtsab(const ImpressaoDasFerias& impressao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), imp_(impressao) {
    caption = "   SOLICITAÇÃO DE ABONO DE FÉRIAS";
    nomedorelatorio = "SOLICITAÇÃO DE ABONO DE FÉRIAS";
}

void Tffrtsab::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    QString texto =
        "Nos termos da legislação vigente, solicito a conversão em abono pecuniário de,  um terço das Férias "
        "correspondentes ao período aquisitivo de iperiodo a fperiodo nos termos do Artigo 143, Parágrafo "
        "1º, da Consolidação das Leis do Trabalho (Redação dada pelo Decreto-Lei Nº 1.535/77).";
    // A prepared request text replaces the standard wording entirely. It is chosen before the
    // replacements, so it can use the same iperiodo and fperiodo placeholders.
    if (!imp_.textosolicitacao.isEmpty()) texto = imp_.textosolicitacao;
    texto.replace("fperiodo", textosferias.fimperiodoabono);
    texto.replace("iperiodo", textosferias.inicioperiodoabono);
    // The whole request is one detail band printed for a single row: text from 40 to 100,
    // signature block from 120 to 214.
    data.detail = ReportBand(BandKind::Detail, 260);
    ReportBand& d = data.detail;
    d.label(QRectF(0, 4, w, 18), imp_.para).withFont(negrito());
    d.memo(QRectF(0, 40, w, 60), texto).withFont(fonte()).wrapped();
    assinatura(d, 120, w, imp_.localedatasolicitacao, imp_.matricula + " " + imp_.nome, imp_.carteira);
    setSource(umalinha());
}

Tffrtrab::Tffrtrab(const ImpressaoDasFerias& impressao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), imp_(impressao) {
    caption = "RECIBO DE ABONO DE FERIAS";
    nomedorelatorio = "RECIBO DE ABONO DE FERIAS";
}

void Tffrtrab::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    data = ReportLevel{};
    // The worker's block ends at 40 and the base line at 60, within the band's 64.
    data.detail = ReportBand(BandKind::Detail, 64);
    ReportBand& d = data.detail;
    trabalhadoreempresa(d, 2, w, imp_);
    d.label(QRectF(0, 42, w, 18), imp_.baseabono).withFont(fonte());
    setSource(umalinha());
    // Works like the vacation receipt but on the sold-days items, and must likewise come before
    // the sentence, which prints the liquido_ set here.
    auto itens = demonstrativo(imp_.abono, liquido_);
    ReportLevel& n = data.addSubLevel([itens](const ReportRow&) { return itens; });
    colunasdodemonstrativo(n, w, "D E M O N S T R A T I V O");
    QString frase =
        "Recebi de vempresa a importancia liquida de vlrextenso referente ao Abono Pecuniário correspondente "
        "ao período aquisitivo de iperiodo a fperiodo nos termos do Artigo 143, Paragrafo Primeiro, da "
        "Consolidação das Leis do Trabalho (Redação dada pelo Decreto-Lei Nº 1.535/77), equivalente a "
        "vdiasdeabono dias.";
    // Each replacement searches the sentence as it stands, including what the earlier ones put in.
    frase.replace("vempresa", imp_.empresa.trimmed());
    frase.replace("vlrextenso", valordorecibo(liquido_, imp_.reimpressao));
    frase.replace("vdiasdeabono", textosferias.diasabono);
    frase.replace("iperiodo", textosferias.inicioperiodoabono);
    frase.replace("fperiodo", textosferias.fimperiodoabono);
    // No legal reference prints on this receipt, so 220 is enough for the text and a signature
    // block ending at 198.
    summary = ReportBand(BandKind::Summary, 220);
    summary.memo(QRectF(0, 10, w, 90), frase + "\n\nPara maior clareza firmo o presente na forma da Lei.")
        .withFont(fonte())
        .wrapped();
    assinatura(summary, 104, w, imp_.localedataabono, imp_.matricula + " " + imp_.nome, imp_.carteira);
}

namespace {
// The absence rows of dm2->faltas with their days and the running total.
std::shared_ptr<TableSource> faltasemdias(Money& total) {
    auto t = std::make_shared<TableSource>(QStringList{"MES", "CALMAC", "CALHRS", "CALQTD", "DIAS", "TOTAL"});
    Dataset& f = dm2->faltas;
    // Cleared before the open check, so a closed dataset gives the caller zero along with an empty
    // table.
    total = Money();
    if (!f.isOpen()) return t;
    // The code comes from the current row of dm2->funcionarios, so that row must be the worker
    // whose absences are open in dm2->faltas.
    const int funcionario = int(dm2->funcionarios.field("funcod").asInteger());
    for (int i = 0; i < f.recordCount(); ++i) {
        const QDate mes = Field(&f, f.columnIndex("calmac"), i).asDate();
        const Money horas = Field(&f, f.columnIndex("calhrs"), i).asMoney();
        const Money qtd = Field(&f, f.columnIndex("calqtd"), i).asMoney();
        Money dias;
        // The conversion runs only for a month with hours or a quantity above zero; otherwise the
        // row prints with zero days and adds nothing to the total.
        if (horas > Money() || qtd > Money())
            quantidadeemdias(dias, atual().empresaatual, funcionario, mes,
                             int(Field(&f, f.columnIndex("calpro"), i).asInteger()));
        total += dias;
        // TOTAL holds the sum up to this row: months of 2 and 3.5 days give 2 and then 5.5, and
        // the caller receives the last value. The month is stored twice, as a name in MES for the
        // absence report and as a full date in CALMAC for the notice of lost vacation.
        t->addRow({nomedomes(mes).trimmed() + "/" + QString::number(mes.year()), mes.toString("dd/MM/yyyy"),
                   horas.format(",0.00"), qtd.format(",0.00"), dias.format(",0.00"), total.format(",0.00")});
    }
    return t;
}

} // namespace

// Prints the table as fixed text, which takes part in no calculation here. Title and five lines
// take 96 from y, so a start at 6 ends at 102 and fits the bands of 110.
void tabeladefaltas(ReportBand& banda, qreal y, qreal largura) {
    banda.label(QRectF(0, y, largura, 16), "Tabela de Faltas").withFont(negrito());
    const char* linhas[] = {
        "De     0,00   a   5,99  Faltas  -  30 dias", "De     6,00  a  14,99  Faltas  -  24 dias",
        "De   15,00  a  23,99  Faltas  -  18 dias", "De   24,00  a  32,99  Faltas  -  12 dias",
        "De  33,00 Faltas em diante  -    0 dias"};
    // The bound must match the number of lines above; the + 1 leaves the first 16 to the title.
    for (int i = 0; i < 5; ++i)
        banda.label(QRectF(0, y + 16 * (i + 1), largura / 2, 16), linhas[i]).withFont(fonte());
}

// Draws the absence columns for this report and the collective one. The title band must reach 38,
// the detail band must already have its height, and the source must offer MES, CALHRS, CALQTD and
// DIAS.
void colunasdasfaltas(ReportBand& titulos, ReportBand& detalhe) {
    // "Dias" shows the quantity as recorded and "Total Dias" the days after conversion. The first
    // column has no field, which selects the fixed text below.
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, l;
    } cols[] = {{"Descrição", "", 0, 180},
                {"Mês/Ano", "MES", 182, 120},
                {"Horas", "CALHRS", 304, 80},
                {"Dias", "CALQTD", 386, 80},
                {"Total Dias", "DIAS", 468, 100}};
    // Read from the band so that both callers can keep their own line height, 16 here and 14 in
    // the collective report.
    const qreal altura = detalhe.height;
    for (const auto& k : cols) {
        titulos.label(QRectF(k.x, 22, k.l, 16), k.titulo).withFont(negrito());
        if (*k.campo)
            detalhe.field(QRectF(k.x, 0, k.l, altura), k.campo).withFont(fonte());
        else
            detalhe.label(QRectF(k.x, 0, k.l, altura), "FALTAS E ATRASOS").withFont(fonte());
    }
}

Tffrtfta::Tffrtfta() : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  FALTAS";
    nomedorelatorio = "COMPOSIÇÃO DE FALTAS";
}

void Tffrtfta::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    Money total;
    // Has to run before the summary is built, because the label there fixes the total as text when
    // it is created.
    setSource(faltasemdias(total));
    const Dataset& c = dm2->cferias;
    // The name and period take the top 18 and colunasdasfaltas puts its titles from 22 to 38, so
    // the two do not overlap in the 40.
    data.header = ReportBand(BandKind::ColumnHeader, 40);
    data.header.label(QRectF(0, 0, w / 2, 18), dm2->funcionarios.field("funnom").asString())
        .withFont(negrito());
    data.header
        .label(QRectF(w / 2, 0, w / 2, 18),
               "Período Aquisitivo: " + c.field("feripa").asDate().toString("dd/MM/yyyy") + " a " +
                   c.field("ferfpa").asDate().toString("dd/MM/yyyy"))
        .withFont(fonte());
    data.detail = ReportBand(BandKind::Detail, 16);
    colunasdasfaltas(data.header, data.detail);
    summary = ReportBand(BandKind::Summary, 110);
    tabeladefaltas(summary, 6, w);
    // The total comes from the local variable and not from a row, so it also prints as zero when
    // there are no absences.
    summary.label(QRectF(w / 2, 6, w / 2, 16), "Total (Em Dias) " + total.format(",0.00"))
        .withFont(negrito())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
}

Tffrtperca::Tffrtperca(const ImpressaoDaPerda& impressao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), imp_(impressao) {
    caption = "IMPRESSÃO PERCA FERIAS";
    nomedorelatorio = "COMUNICAÇÃO DE PERDA DAS FÉRIAS";
}

void Tffrtperca::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    Money total;
    // The rows come from the same helper as the absence report, while the absence text in the
    // header is prepared by the caller in imp_.faltas.
    setSource(faltasemdias(total));
    // One tall header holds the whole letter: worker data down to 88, the text from 94 to 174 and
    // the column titles from 200 to 216.
    data.header = ReportBand(BandKind::ColumnHeader, 250);
    ReportBand& h = data.header;
    h.label(QRectF(0, 0, w, 16), "Capítulo VI, Título II da CLT").withFont(fonte()).aligned(Qt::AlignCenter);
    h.label(QRectF(0, 20, w * 0.65, 18), imp_.enderecado).withFont(negrito());
    h.label(QRectF(w * 0.65, 20, w * 0.35, 18), imp_.centro)
        .withFont(fonte())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(0, 40, w / 2, 16), imp_.numeroctps).withFont(fonte());
    h.label(QRectF(w / 2, 40, w / 2, 16), imp_.numeropis).withFont(fonte());
    h.label(QRectF(0, 56, w / 2, 16), imp_.funcao).withFont(fonte());
    h.label(QRectF(w / 2, 56, w / 2, 16), imp_.admissao).withFont(fonte());
    h.label(QRectF(0, 72, w / 2, 16), imp_.periodoaquisitivo).withFont(fonte());
    h.label(QRectF(w / 2, 72, w / 2, 16), imp_.faltas).withFont(fonte());
    h.memo(QRectF(0, 94, w, 80),
           "Comunicamos que de acordo com as informações acima, V. Sa. perdeu o direito às férias no periodo "
           "aquisitivo supracitado, tendo em vista o que preceitua o Art. 130 da CLT - Consolidação da "
           "Legislação "
           "Trabalhista, Decreto Nº 5.452 de 01 de Maio de 1942, conforme transcrição do texto legal abaixo "
           "para seu "
           "conhecimento.\n\nSolicitamos a gentileza de assinar a presente comunicação, ressalvado o direito "
           "de "
           "contestá-la mediante comprovação no prazo legal.")
        .withFont(fonte())
        .wrapped();
    // These titles and the detail fields below repeat the same positions and widths (0, 122, 204,
    // 286); a change to one needs the same change in the other.
    h.label(QRectF(0, 200, 120, 16), "Mês/Ano").withFont(negrito());
    h.label(QRectF(122, 200, 80, 16), "Horas").withFont(negrito());
    h.label(QRectF(204, 200, 80, 16), "Dias").withFont(negrito());
    h.label(QRectF(286, 200, 100, 16), "Total Dias").withFont(negrito());
    data.detail = ReportBand(BandKind::Detail, 16);
    data.detail.field(QRectF(0, 0, 120, 16), "CALMAC").withFont(fonte());
    data.detail.field(QRectF(122, 0, 80, 16), "CALHRS").withFont(fonte());
    data.detail.field(QRectF(204, 0, 80, 16), "CALQTD").withFont(fonte());
    data.detail.field(QRectF(286, 0, 100, 16), "DIAS").withFont(fonte());
    // The signatures end at 104 and the absence table runs from 130 to 226, within the 260.
    summary = ReportBand(BandKind::Summary, 260);
    summary.label(QRectF(0, 10, w, 18), imp_.localedata).withFont(fonte());
    summary.line(QLineF(0, 70, w / 2 - 20, 70));
    summary.label(QRectF(0, 72, w / 2 - 20, 16), imp_.empresa).withFont(fonte());
    summary.label(QRectF(0, 88, w / 2 - 20, 16), imp_.responsavel).withFont(fonte());
    summary.line(QLineF(w / 2, 70, w, 70));
    // The addressee text serves here as the worker's name after his registration, as it does alone
    // at the head of the letter.
    summary.label(QRectF(w / 2, 72, w / 2, 16), imp_.matricula + " " + imp_.enderecado).withFont(fonte());
    summary.label(QRectF(w / 2, 88, w / 2, 16), imp_.carteira).withFont(fonte());
    tabeladefaltas(summary, 130, w);
}

// Renders the layouts in list order and joins their pages. The pointers are only borrowed, so the
// layouts must live until the call returns. An empty list gives a document with a title and no
// pages.
ReportDocument encadear(const std::vector<ReportLayout*>& layouts, const QString& titulo) {
    ReportDocument documento;
    bool primeiro = true;
    for (ReportLayout* l : layouts) {
        ReportDocument parte = renderReport(*l);
        if (primeiro) {
            // The first document is taken whole, so whatever it holds besides pages applies to the
            // result; the later ones add only pages.
            documento = parte;
            primeiro = false;
        } else {
            for (RenderedPage& p : parte.pages)
                documento.pages.push_back(std::move(p));
        }
    }
    // Set last, because taking over the first document also brought its own title.
    documento.title = titulo;
    return documento;
}

ReportDocument documentosdasferias(const ImpressaoDasFerias& impressao) {
    Tffrtafe aviso(impressao);
    Tffrtrfe recibo(impressao);
    std::vector<ReportLayout*> cadeia = {&aviso, &recibo};
    // Declared outside the condition so that both layouts are still alive when encadear uses the
    // raw pointers in the chain.
    std::unique_ptr<Tffrtsab> solicitacao;
    std::unique_ptr<Tffrtrab> reciboabono;
    // Sold days extend the chain from two layouts to four, with request and receipt after the
    // vacation papers. The count comes from the global textosferias and not from the argument, so
    // it must belong to the same worker.
    if (textosferias.quantidadeabono > 0) {
        solicitacao = std::make_unique<Tffrtsab>(impressao);
        reciboabono = std::make_unique<Tffrtrab>(impressao);
        cadeia.push_back(solicitacao.get());
        cadeia.push_back(reciboabono.get());
    }
    return encadear(cadeia, aviso.caption);
}

void imprimirdocumentosdeferias(const ImpressaoDasFerias& impressao, QWidget* dono) {
    ReportPreview preview(documentosdasferias(impressao), dono);
    preview.exec();
}

void imprimirfaltasdoperiodo(const QString& mes, QWidget* dono) {
    Tffrtfta layout;
    // Set before the preview call, which takes the layout as it stands and renders it.
    layout.mesextenso = mes;
    previewReport(layout, dono);
}

void imprimirperdadeferias(const ImpressaoDaPerda& impressao, QWidget* dono) {
    Tffrtperca layout(impressao);
    previewReport(layout, dono);
}
