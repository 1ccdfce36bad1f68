/*
 * Lays out and previews the salary-level, salary-correction and position reports. Three of the
 * layouts keep a reference to a dataset and copy its rows in beforePrint, so each printing shows
 * the dataset as it then stands. The report by cost centre instead receives finished tables,
 * because its positions dataset holds one centre at a time and must be copied while the centre
 * list is walked. The builder functions choose the layout and set its month and, for corrections,
 * its title. The preview function runs a builder and shows database errors raised on the way.
 */
#include "reports/controls/salary/salary_reports.h"

#include "controls/salary/positions_availability.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/report/report_values.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"


namespace {
// These lists name the columns copied for printing. A field bound to a column that is not in its
// list would have no data to show.
const QStringList colunasniveis = {"NIV_DES", "TAB_SAL"};
const QStringList colunascorrecao = {"FUN_NOM", "CEN_TRO", "FUN_ADM", "FUN_SAL", "SALARIO"};
const QStringList colunascargos = {"CARNOM", "CARQCD", "QTDE", "SALDO"};
const QStringList colunascargoscentro = {"TCCDSC", "TCCQTD", "QTDE", "SALDO"};

// A closed dataset gives an empty table with the same columns, so the report prints without rows
// instead of reading from a closed dataset.
std::shared_ptr<TableSource> copiade(const Dataset& d, const QStringList& colunas) {
    return d.isOpen() ? snapshotOf(d, colunas) : std::make_shared<TableSource>(colunas);
}

constexpr Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

// The position columns shared by both positions layouts: the name and the three quantities.
void colunasdecargos(ReportBand& titulos, ReportBand& linha, qreal w, const QString& nome, const QString& planejado) {
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    titulos.height = 18;
    // Positions are counted back from the right margin: three quantity columns of 100 with gaps of
    // 10 start at w - 320, w - 210 and w - 100, and the name gets what lies left of w - 330.
    titulos.label(QRectF(0, 1, w - 330, 15), "Cargo/Função").withFont(negrito);
    titulos.label(QRectF(w - 320, 1, 100, 15), "Disponível").withFont(negrito).aligned(direita);
    titulos.label(QRectF(w - 210, 1, 100, 15), "Preenchido").withFont(negrito).aligned(direita);
    titulos.label(QRectF(w - 100, 1, 100, 15), "Resultado").withFont(negrito).aligned(direita);
    titulos.line(QLineF(0, 17, w, 17));
    linha.height = 15;
    linha.field(QRectF(0, 0, w - 330, 14), nome).withFont(fonte);
    // Only the name and the planned quantity differ in column name between the two position
    // sources; QTDE and SALDO are common to both, so they are fixed here.
    linha.field(QRectF(w - 320, 0, 100, 14), planejado).withFont(fonte).aligned(direita);
    linha.field(QRectF(w - 210, 0, 100, 14), "QTDE").withFont(fonte).aligned(direita);
    linha.field(QRectF(w - 100, 0, 100, 14), "SALDO").withFont(fonte).aligned(direita);
}
} // namespace

// Only the reference to the list is kept here and no row is read yet, so the dataset must outlive
// the layout.
Tffrtniv::Tffrtniv(Dataset& lista)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), lista_(lista) {
    caption = "  NÍVEIS DE SALÁRIO";
    nomedorelatorio = "CADASTRO DE NÍVEIS DE SALÁRIO";
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    columnHeader.height = 18;
    columnHeader.label(QRectF(0, 1, 480, 15), "DESCRIÇÃO").withFont(negrito);
    columnHeader.label(QRectF(w - 130, 1, 130, 15), "SALÁRIO").withFont(negrito).aligned(direita);
    columnHeader.line(QLineF(0, 17, w, 17));
    data.detail.height = 15;
    data.detail.field(QRectF(0, 0, 480, 14), "NIV_DES").withFont(fonte);
    data.detail.field(QRectF(w - 130, 0, 130, 14), "TAB_SAL", "#,##0.00").withFont(fonte).aligned(direita);
}

void Tffrtniv::beforePrint() {
    Tffortes::beforePrint();
    // Copying at this point rather than in the constructor lets a second printing pick up changes
    // made to the list since the first.
    setSource(copiade(lista_, colunasniveis));
}

Tffrtaum::Tffrtaum(Dataset& resultado, bool tabelas)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco),
      resultado_(resultado) {
    caption = "  IMPRESSÃO";
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);
    columnHeader.height = 18;
    data.detail.height = 15;
    // Both variants read the same result columns. For tables, FUN_NOM carries the level's
    // description and CEN_TRO the table's, and the admission date is left out; for workers they
    // are the name and the cost centre.
    if (tabelas) {
        columnHeader.label(QRectF(0, 1, 250, 15), "Descrição do Nível").withFont(negrito);
        columnHeader.label(QRectF(255, 1, 250, 15), "Descrição da Tabela").withFont(negrito);
        columnHeader.label(QRectF(w - 200, 1, 95, 15), "Valor Anterior").withFont(negrito).aligned(direita);
        columnHeader.label(QRectF(w - 100, 1, 100, 15), "Valor Corrigido").withFont(negrito).aligned(direita);
        data.detail.field(QRectF(0, 0, 250, 14), "FUN_NOM").withFont(fonte);
        data.detail.field(QRectF(255, 0, 250, 14), "CEN_TRO").withFont(fonte);
    } else {
        columnHeader.label(QRectF(0, 1, 230, 15), "Funcionário").withFont(negrito);
        columnHeader.label(QRectF(235, 1, 190, 15), "C. de Custos").withFont(negrito);
        columnHeader.label(QRectF(430, 1, 70, 15), "Admissão").withFont(negrito);
        columnHeader.label(QRectF(w - 200, 1, 95, 15), "Sal. Anterior").withFont(negrito).aligned(direita);
        columnHeader.label(QRectF(w - 100, 1, 100, 15), "Sal. Corrigido").withFont(negrito).aligned(direita);
        data.detail.field(QRectF(0, 0, 230, 14), "FUN_NOM").withFont(fonte);
        data.detail.field(QRectF(235, 0, 190, 14), "CEN_TRO").withFont(fonte);
        data.detail.field(QRectF(430, 0, 70, 14), "FUN_ADM", "dd/MM/yyyy").withFont(fonte);
    }
    columnHeader.line(QLineF(0, 17, w, 17));
    // The old and corrected amounts share position and format in both variants, so they are bound
    // once, outside the choice.
    data.detail.field(QRectF(w - 200, 0, 95, 14), "FUN_SAL", "#,##0.00").withFont(fonte).aligned(direita);
    data.detail.field(QRectF(w - 100, 0, 100, 14), "SALARIO", "#,##0.00").withFont(fonte).aligned(direita);
}

void Tffrtaum::beforePrint() {
    Tffortes::beforePrint();
    // The result is copied anew at each printing, so the dataset passed to the constructor must
    // still exist then.
    setSource(copiade(resultado_, colunascorrecao));
}

// The two arguments go together by position: cargos[i] holds the positions of row i of centros.
// Both are ready tables, so this layout needs no beforePrint of its own.
Tffrtcarc::Tffrtcarc(std::shared_ptr<TableSource> centros, std::vector<std::shared_ptr<TableSource>> cargos)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO";
    nomedorelatorio = "CONTROLE DE CARGOS POR CENTRO DE CUSTOS";
    const qreal w = page.contentWidth();
    // Each centre row carries its position count, so that its bands all stay out when it has none.
    auto comcargos = std::make_shared<TableSource>(QStringList{"PCCNOM", "CENTRO", "CARGOS"});
    for (int i = 0; i < centros->rowCount(); ++i) {
        // A missing or null table counts as zero positions. With tables of 3 and 0 rows, the
        // centres get CARGOS 3 and 0, and the second one's name band stays out.
        const int n = i < int(cargos.size()) && cargos[size_t(i)] ? cargos[size_t(i)]->rowCount() : 0;
        comcargos->addRow({centros->value(i, "PCCNOM"), QString::number(i), QString::number(n)});
    }
    setSource(comcargos);
    const RowTest temcargos = [](const ReportRow& r) { return r.value("CARGOS").toInt() > 0; };
    data.detail.height = 20;
    data.detail.visibleWhen = temcargos;
    data.detail.field(QRectF(0, 2, w, 16), "PCCNOM").withFont(reportFont("Arial", 12, true));
    // The tables are captured by value so that they remain available while printing; CENTRO,
    // written above as the row number, picks the right one.
    ReportLevel& posicoes = data.addSubLevel([cargos](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        const int i = r.value("CENTRO").toInt();
        return i >= 0 && i < int(cargos.size()) ? cargos[size_t(i)] : nullptr;
    });
    // The titles and the closing band of a level without rows do not print.
    colunasdecargos(posicoes.header, posicoes.detail, w, "TCCDSC", "TCCQTD");
    posicoes.footer.height = 6;
    posicoes.footer.line(QLineF(0, 3, w, 3));
}

Tffrtcar2::Tffrtcar2(Dataset& cargos)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), cargos_(cargos) {
    caption = "  IMPRESSÃO";
    nomedorelatorio = "CONTROLE DE CARGOS  (NORMAL)";
    const qreal w = page.contentWidth();
    // With a single level of data, the shared columns go straight into the page's column header
    // and the main detail band.
    colunasdecargos(columnHeader, data.detail, w, "CARNOM", "CARQCD");
    summary.height = 20;
    // This rule must stay the first and only element put in the summary here, because beforePrint
    // keeps exactly one element and adds the totals after it.
    summary.line(QLineF(w - 330, 1, w, 1));
}

void Tffrtcar2::beforePrint() {
    Tffortes::beforePrint();
    // The same copy feeds both the printed rows and the sums, so the totals agree with the lines
    // even if the dataset changes later.
    auto linhas = copiade(cargos_, colunascargos);
    setSource(linhas);
    // The totals are those of the printed lines, counted again at every printing.
    TotaisCargos totais;
    for (int i = 0; i < linhas->rowCount(); ++i)
        totais.somar(linhas->value(i, "CARQCD").toLongLong(), linhas->value(i, "QTDE").toLongLong(),
                     linhas->value(i, "SALDO").toLongLong());
    const qreal w = page.contentWidth();
    const QFont negrito = reportFont("Arial", 11, true);
    // Cutting back to the rule removes the totals of an earlier printing; without it a second
    // printing would draw the new figures over the old ones.
    summary.elements.resize(1);
    summary.label(QRectF(w - 320, 3, 100, 15), totais.texto(totais.disponivel)).withFont(negrito).aligned(direita);
    summary.label(QRectF(w - 210, 3, 100, 15), totais.texto(totais.preenchido)).withFont(negrito).aligned(direita);
    summary.label(QRectF(w - 100, 3, 100, 15), totais.texto(totais.resultado)).withFont(negrito).aligned(direita);
}

std::unique_ptr<Tffrtniv> montarrelatoriodeniveis(Dataset& lista) {
    auto layout = std::make_unique<Tffrtniv>(lista);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

std::unique_ptr<Tffrtaum> montarrelatoriodacorrecao(Dataset& resultado, bool cadastro, const QString& motivo,
                                                    const QString& percentual) {
    std::unique_ptr<Tffrtaum> layout;
    // The flag picks the layout here and the title below, so the two stay consistent.
    if (cadastro)
        layout = std::make_unique<Tffrtaum>(resultado);
    else
        layout = std::make_unique<Tffrtaumt>(resultado);
    // The parentheses around the choice matter: without them the reason and percentage would be
    // joined to the second title only. A reason "ACORDO" with "5,00" gives "CORREÇÃO SALARIAL
    // (ACORDO 5,00%)".
    layout->nomedorelatorio = (cadastro ? "CORREÇÃO SALARIAL (" : "CORREÇÃO TABELA SALARIAL (") + motivo + " " +
                              percentual + "%)";
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

// Returns a layout even when the centre list is closed or empty; it then has no rows.
std::unique_ptr<Tffrtcarc> montarrelatoriodecargosporcentro(Dataset& centros, Dataset& cargos,
                                                            const std::function<void()>& abrircargos,
                                                            bool somenteatual) {
    auto nomes = std::make_shared<TableSource>(QStringList{"PCCNOM"});
    std::vector<std::shared_ptr<TableSource>> porcentro;
    if (centros.isOpen() && !centros.isEmpty()) {
        const int atualnalista = centros.row();
        // For the current centre alone both ends are its row, so the loop runs once; otherwise it
        // goes from 0 to the last record.
        const int de = somenteatual ? atualnalista : 0;
        const int ate = somenteatual ? atualnalista : centros.recordCount() - 1;
        // Moving through the centres reloads each one's positions, as the form shows them.
        for (int i = de; i <= ate; ++i) {
            // No move happens when the list already stands on the wanted row, so the positions are
            // read explicitly in that case.
            if (centros.row() == i)
                abrircargos();
            else
                centros.setRow(i);
            // Name and positions are pushed in step, because the layout pairs them by position. A
            // closed positions dataset adds an empty table, which keeps the pairing and merely
            // hides that centre.
            nomes->addRow({centros.field("pccnom").asString()});
            porcentro.push_back(copiade(cargos, colunascargoscentro));
        }
        // Both branches leave the positions dataset loaded for the centre the list stood on at the
        // start: moving back reloads it, and without a move it is read again.
        if (centros.row() != atualnalista)
            centros.setRow(atualnalista);
        else
            abrircargos();
    }
    auto layout = std::make_unique<Tffrtcarc>(nomes, porcentro);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

std::unique_ptr<Tffrtcar2> montarrelatoriodecargosnormal(Dataset& cargos) {
    auto layout = std::make_unique<Tffrtcar2>(cargos);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

// Building and previewing share one try block, since rows may be read by the builder or later by
// beforePrint. The builder must return a layout, as it is dereferenced at once; unidade is handed
// on to the error window.
void visualizarrelatorio(const std::function<std::unique_ptr<Tffortes>()>& montar, const char* unidade,
                         QWidget* dono) {
    try {
        auto layout = montar();
        previewReport(*layout, dono);
    } catch (const DatabaseError& e) {
        // The read is ended before the message is shown, so it is not held open while the window
        // waits for the user.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
}
