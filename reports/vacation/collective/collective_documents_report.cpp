/*
 * Gathers the vacation papers of the workers in dm2->funcionarios into one document per print and
 * opens it in a preview. paracadafuncionario moves the dataset's current row and reloads the
 * worker's data before each callback, so the callbacks read shared dm2 datasets and must take what
 * they need before the walk moves on. Notices and sold-days papers render a finished part per
 * worker and append its pages. Absences and averages collect all rows in one table, where a group
 * on FUNCOD breaks the pages. The error log prints the dataset it is given, without the walk.
 */
#include "reports/vacation/collective/collective_documents_report.h"

#include "calc/engine/engine_totals.h"
#include "calc/vacation/collective/collective_vacation.h"
#include "calc/vacation/vacation_calculation.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/vacation/vacation_documents_report.h"

namespace {
QFont fonte() {
    return reportFont("Arial", 9);
}
QFont negrito() {
    return reportFont("Arial", 9, true);
}

// Walks the selected workers from the first, each with his period and items loaded.
void paracadafuncionario(const std::function<void()>& acao) {
    // The walk moves the dataset's own current row and leaves it on the last worker. With the
    // dataset closed the action never runs, so the caller goes on with no pages or rows.
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen()) return;
    // The company comes from the open companies dataset; the current company stands in when that
    // dataset is closed or empty.
    const int empresa = dm->empresas.isOpen() && !dm->empresas.isEmpty()
                            ? int(dm->empresas.field("empcod").asInteger())
                            : atual().empresaatual;
    for (int i = 0; i < f.recordCount(); ++i) {
        // The row has to be set before the action runs, because the callbacks read the worker's
        // code, name and flags from the current row.
        f.setRow(i);
        abrirperiododoselecionado(empresa);
        abrircalculosdoselecionado();
        acao();
    }
}

// The first part to arrive is taken whole, except that a title already set on the document wins;
// later parts give only their pages. Workers with 2, 4 and 2 pages make a document of 8.
void acrescentar(ReportDocument& documento, ReportDocument parte) {
    if (documento.pages.empty()) {
        // The title is kept aside because the assignment below overwrites the whole document.
        const QString titulo = documento.title;
        documento = std::move(parte);
        if (!titulo.isEmpty()) documento.title = titulo;
        return;
    }
    for (RenderedPage& p : parte.pages)
        documento.pages.push_back(std::move(p));
}

QString mesano(const QDate& d) {
    return nomedomes(d).trimmed() + "/" + QString::number(d.year());
}
// Turns "2024-03-05" into "05/03/2024"; empty or unreadable text gives an empty string, so the
// words around the date still print.
QString datadoiso(const QString& iso) {
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

ReportDocument Tffrtavfe::documento() {
    ReportDocument documento;
    documento.title = "IMPRESSÃO DAS FERIAS";
    paracadafuncionario([&] {
        // Datasets and print data are local to one worker, so nothing carries over to the next.
        // The pages are rendered inside the callback, while these are still open.
        Dataset linhas(dm->zco), itens(dm->zco), abono(dm->zco);
        ImpressaoDasFerias imp;
        // Leaves only this callback: a worker that cannot be prepared adds no pages and the walk
        // goes on.
        if (!prepararcoletiva(imp, linhas, itens, abono, escolhas_)) return;
        Tffrtafe aviso(imp);
        Tffrtrfe recibo(imp);
        acrescentar(documento, encadear({&aviso, &recibo}, aviso.caption));
    });
    dm2->medias.close();
    return documento;
}

ReportDocument Tffrtsoab::documento() {
    ReportDocument documento;
    documento.title = "   SOLICITAÇÃO DE ABONO DE FÉRIAS";
    paracadafuncionario([&] {
        Dataset linhas(dm->zco), itens(dm->zco), abono(dm->zco);
        ImpressaoDasFerias imp;
        // The short-circuit reads the sold days only after the preparation succeeded. Zero or
        // fewer days skip the worker.
        if (!prepararcoletiva(imp, linhas, itens, abono, escolhas_) || textosferias.quantidadeabono <= 0) return;
        Tffrtsab solicitacao(imp);
        Tffrtrab recibo(imp);
        // Both layouts read the global textosferias while they render, so they must be rendered
        // here and not after the walk.
        acrescentar(documento, encadear({&solicitacao, &recibo}, solicitacao.caption));
    });
    dm2->medias.close();
    return documento;
}

Tffrtftac::Tffrtftac() : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  FALTAS";
    nomedorelatorio = "COMPOSIÇÃO DE FALTAS";
}

void Tffrtftac::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    // One row per absence month. Name, period and total repeat on every row so that the group
    // bands can read them; MES, CALHRS, CALQTD and DIAS are the names colunasdasfaltas binds.
    auto tabela = std::make_shared<TableSource>(
        QStringList{"FUNCOD", "FUNNOM", "PERIODO", "MES", "CALHRS", "CALQTD", "DIAS", "TOTAL"});
    paracadafuncionario([&] {
        const Dataset& f = dm2->funcionarios;
        const Dataset& c = dm2->cferias;
        if (c.isEmpty()) return; // no acquisition period: nothing prints
        const int cod = int(f.field("funcod").asInteger());
        const QDate ipa = c.field("feripa").asDate(), fpa = c.field("ferfpa").asDate();
        abrirfaltas(dm2->faltas, atual().empresaatual, cod, ipa, fpa);
        const Dataset& q = dm2->faltas;
        // The printed period passes both ends through primeirodiadomes, while the absences above
        // are opened with the dates as stored.
        const QString periodo = "Período Aquisitivo: " + primeirodiadomes(ipa).toString("dd/MM/yyyy") + " a " +
                                primeirodiadomes(fpa).toString("dd/MM/yyyy");
        // The rows wait here until the worker's total is known. Both they and the total are local
        // to the callback, so each worker starts from zero.
        QList<QStringList> linhas;
        Money total;
        for (int i = 0; i < q.recordCount(); ++i) {
            const QDate mes = Field(&q, q.columnIndex("calmac"), i).asDate();
            const Money horas = Field(&q, q.columnIndex("calhrs"), i).asMoney();
            const Money qtd = Field(&q, q.columnIndex("calqtd"), i).asMoney();
            Money dias;
            // A row with neither hours nor quantity above zero skips the conversion and prints
            // with zero days.
            if (horas > Money() || qtd > Money())
                quantidadeemdias(dias, atual().empresaatual, cod, mes, int(Field(&q, q.columnIndex("calpro"), i).asInteger()));
            total += dias;
            linhas << QStringList{QString::number(cod), f.field("funnom").asString(), periodo, mesano(mes),
                                  horas.format(",0.00"), qtd.format(",0.00"), dias.format(",0.00")};
        }
        // Every row of the worker gets the same final total: months of 2 and 3.5 days both carry
        // 5.5. A worker without absences adds no row and so gets no page.
        for (QStringList& l : linhas) {
            l << total.format(",0.00");
            tabela->addRow(l);
        }
    });
    // The table holds its own text by now, so closing the dataset does not affect the print.
    dm2->faltas.close();
    setSource(tabela);

    // The walk adds a worker's rows one after the other, which keeps each group in one piece.
    ReportGroup& g = data.addGroup("FUNCOD");
    g.newPage = true;
    g.header.height = 40;
    g.header.field(QRectF(0, 0, w / 2, 16), "FUNNOM").withFont(negrito());
    g.header.field(QRectF(w / 2, 0, w / 2, 16), "PERIODO").withFont(fonte());
    // The height must be set before colunasdasfaltas, which reads it to size the detail columns.
    data.detail = ReportBand(BandKind::Detail, 14);
    colunasdasfaltas(g.header, data.detail);
    g.footer.height = 110;
    tabeladefaltas(g.footer, 6, w);
    g.footer.computed(QRectF(w / 2, 6, w / 2, 16), [](const ReportRow& r) { return "Total (Em Dias) " + r.value("TOTAL"); })
        .withFont(negrito())
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
}

Tffrtmedc::Tffrtmedc() : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  MÉDIAS";
    nomedorelatorio = "COMPOSIÇÃO DE MÉDIAS";
}

void Tffrtmedc::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    // The same list names the columns read from the dataset and, after FUNCOD and FUNNOM, those of
    // the table, so values and columns stay in step: 2 + 9 values per row.
    const QStringList colunas = {"PRONOM", "CALMAC", "CALMED", "CALHRS", "CALPCT", "CALVAL", "CALTOT", "FUNSDM1", "FUNSDM2"};
    auto tabela = std::make_shared<TableSource>(QStringList{"FUNCOD", "FUNNOM"} + colunas);
    paracadafuncionario([&] {
        const Dataset& f = dm2->funcionarios;
        const Dataset& c = dm2->cferias;
        if (c.isEmpty()) return;
        const int cod = int(f.field("funcod").asInteger());
        // The sources of the last two arguments are integer flags; any value other than zero
        // counts as true.
        abrirmediasdogozo(dm2->medias, atual().empresaatual, cod, c.field("ferig1").asDate(), c.field("feripa").asDate(),
                          c.field("ferfpa").asDate(), f.field("ferdte").asInteger() != 0,
                          f.field("ferabo").asInteger() != 0);
        // The rows are copied out before the next worker reopens dm2->medias.
        const auto linhas = snapshotOf(dm2->medias, colunas);
        for (int i = 0; i < linhas->rowCount(); ++i) {
            QStringList valores = {QString::number(cod), f.field("funnom").asString()};
            for (const QString& col : colunas)
                valores << linhas->value(i, col);
            tabela->addRow(valores);
        }
    });
    dm2->medias.close();
    // Known only once this method has run, so semmedias() must be asked after rendering.
    semmedias_ = tabela->rowCount() == 0;
    setSource(tabela);
    ReportGroup& g = data.addGroup("FUNCOD");
    g.newPage = true;
    g.header.height = 36;
    g.header.field(QRectF(0, 0, 500, 16), "FUNNOM").withFont(negrito());
    // The last column takes what is left of the page width after 621.
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, l;
        const char* formato;
    } cols[] = {{"Descrição", "PRONOM", 0, 170, ""},       {"Mês/Ano", "CALMAC", 172, 50, ""},
                {"Tipo", "CALMED", 224, 60, ""},           {"Horas", "CALHRS", 286, 45, ",0.00"},
                {"Pctl", "CALPCT", 333, 40, ",0.00"},      {"Valor Ant.", "CALVAL", 375, 75, ",0.00"},
                {"Valor Atual/Média", "CALTOT", 452, 90, ",0.00"}, {"Salário Ant.", "FUNSDM1", 544, 75, ",0.00"},
                {"Salário At.", "FUNSDM2", 621, w - 621, ",0.00"}};
    data.detail = ReportBand(BandKind::Detail, 14);
    for (const auto& k : cols) {
        // The format also decides the side: a column with a number format goes right, title and
        // value alike, and one without goes left.
        const Qt::Alignment a = (*k.formato ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        g.header.label(QRectF(k.x, 20, k.l, 14), k.titulo).withFont(fonte()).aligned(a);
        // The month arrives as ISO date text and prints as month and year: "2024-03-01" becomes
        // "03/2024", and an invalid date prints blank.
        if (QString(k.campo) == "CALMAC")
            data.detail.computed(QRectF(k.x, 0, k.l, 14), [](const ReportRow& r) {
                const QDate d = QDate::fromString(r.value("CALMAC"), Qt::ISODate);
                return d.isValid() ? d.toString("MM/yyyy") : QString();
            }).withFont(fonte());
        else
            data.detail.field(QRectF(k.x, 0, k.l, 14), k.campo, k.formato).withFont(fonte()).aligned(a);
    }
}

Tffrterrofe::Tffrterrofe(Dataset& erros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), erros_(erros) {
    caption = "IMPRESSÃO DE RELATORIO";
    nomedorelatorio = "MENSAGENS DE ERROS E INFORMATIVO CÁLCULO DE FÉRIAS COLETIVAS";
}

void Tffrterrofe::beforePrint() {
    Tffortes::beforePrint();
    const qreal w = page.contentWidth();
    // A closed log gives a table without rows, so the date columns it lacks are never asked for.
    setSource(erros_.isOpen() ? snapshotOf(erros_, {"FUNNOM", "DESCRI", "FERIPA", "FERFPA", "FERIGO", "FERFGO"})
                              : std::make_shared<TableSource>(QStringList{"FUNNOM", "DESCRI"}));
    data.detail = ReportBand(BandKind::Detail, 50);
    ReportBand& d = data.detail;
    d.field(QRectF(0, 0, w, 14), "FUNNOM").withFont(negrito());
    d.memoField(QRectF(0, 14, w, 20), "DESCRI").withFont(fonte()).wrapped();
    d.computed(QRectF(0, 34, w / 2, 14), [](const ReportRow& r) {
        return "Período Aquisitivo de " + datadoiso(r.value("FERIPA")) + " A    " + datadoiso(r.value("FERFPA"));
    }).withFont(fonte());
    d.computed(QRectF(w / 2, 34, w / 2, 14), [](const ReportRow& r) {
        return "Gozo de: " + datadoiso(r.value("FERIGO")) + " A   " + datadoiso(r.value("FERFGO"));
    }).withFont(fonte());
}

// Passes on only these three options; the rest of the structure stays as constructed.
EscolhasDosDocumentos escolhasdacoletiva(const OpcoesDaColetiva& o) {
    EscolhasDosDocumentos e;
    e.imprimirmedias = o.imprimirmedias;
    e.imprimirdata = o.imprimirdata;
    e.novoperiodo = o.novoperiodo;
    return e;
}

void imprimiravisosdacoletiva(const OpcoesDaColetiva& opcoes, QWidget* dono) {
    ReportPreview preview(Tffrtavfe(escolhasdacoletiva(opcoes)).documento(), dono);
    preview.exec();
}

void imprimirabonosdacoletiva(const OpcoesDaColetiva& opcoes, QWidget* dono) {
    ReportPreview preview(Tffrtsoab(escolhasdacoletiva(opcoes)).documento(), dono);
    preview.exec();
}

void imprimirmediasdacoletiva(QWidget* dono) {
    Tffrtmedc layout;
    auto documento = renderReport(layout);
    // The check has to follow renderReport, which fills the flag; with no averages a message takes
    // the place of an empty preview.
    if (layout.semmedias()) {
        mensagem(atual().titulosistema, "Médias Não Detectadas Para Impressão");
        return;
    }
    ReportPreview preview(std::move(documento), dono);
    preview.exec();
}

void imprimirfaltasdacoletiva(const QString& mes, QWidget* dono) {
    Tffrtftac layout;
    // Set before rendering, since the pages are finished once renderReport returns.
    layout.mesextenso = mes;
    ReportPreview preview(renderReport(layout), dono);
    preview.exec();
}

void imprimirlogdacoletiva(const QString& mes, Dataset& erros, QWidget* dono) {
    // The layout keeps a reference to the log, so the dataset must outlive the rendering.
    Tffrterrofe layout(erros);
    layout.mesextenso = mes;
    ReportPreview preview(renderReport(layout), dono);
    preview.exec();
}
