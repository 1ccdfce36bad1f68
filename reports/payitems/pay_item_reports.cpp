/*
 * Prints the pay-item registry in three layouts: the list with its incidence switches, a plain
 * list of codes and names, and the income-report and RAIS listing. montarrelatoriodeverbas picks
 * the layout, whose constructor only places labels and cells. The data arrives later, in
 * beforePrint, which fills the page header and then hands the report a source whose column names
 * must match those the cells ask for. The first layout borrows a dataset owned elsewhere, while
 * the other two own a query that they rebuild at each print.
 */
#include "reports/payitems/pay_item_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "registries/legaltables/monthly_indices.h"

namespace {

// One incidence column of model 1: the dataset column it reads and the two lines of its title.
// linha2 is an empty string, not null, for a one-line title, because the layout looks at its first
// character.
struct Incidencia {
    const char* coluna;
    const char* linha1;
    const char* linha2;
};

// The order here is the printed order from left to right. Both the cells and the list of columns
// asked of the dataset come from this table, so an entry added here reaches both, and takes
// another 35.5 units of page width.
const Incidencia incidencias[] = {
    {"PROIAP", "Inss", ""},        {"PROIDT", "Inss", "13º"},    {"PROIDR", "Inss", "13ºResc"},
    {"PROFGT", "Fgts", ""},        {"PROFPP", "Fgts", "1ªP"},    {"PROFDT", "Fgts", "2ªP"},
    {"PROFDR", "Fgts", "13ºResc"}, {"PROFDI", "Fgts", "13ºInd"}, {"PROFAP", "Fgts", "AvPrev"},
    {"PROIRF", "Irf", ""},         {"PROIRD", "Irf", "13º"},     {"PRORDR", "Irf", "13ºResc"},
    {"PROIFE", "Irf", "Férias"},   {"PROIFI", "Irf", "Fér Ind"},
};

} // namespace

// The size test keeps the count of zeros positive: "12" gets two and becomes "0012", a code of
// four or more characters comes back as it is, and an empty one becomes "0000".
QString codigodaverba(const QString& procod) {
    const QString c = procod.trimmed();
    return (c.size() < 4 ? replicar("0", 4 - int(c.size())) : QString()) + c;
}

// The comparison is made on the trimmed text, not on a number, so " 0 " gives "Não" while "2"
// gives "Sim".
QString incidenciadaverba(const QString& valor) {
    const QString v = valor.trimmed();
    return v.isEmpty() || v == "0" ? "Não" : "Sim";
}

LayoutDeVerbas::LayoutDeVerbas(const QString& caption, const QString& titulo)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::Empresas, true, true}) {
    this->caption = caption;
    nomedorelatorio = titulo;
}

// Starts from a blank header, so nothing of an earlier print survives if dm is null. The row of
// dm->empresas serves only when its code equals the current establishment, since that dataset may
// be standing on another one; otherwise the header is read through the connection.
void LayoutDeVerbas::lercabecalho() {
    empresas = {};
    if (!dm) return;
    Dataset& e = dm->empresas;
    if (e.isOpen() && !e.isEmpty() && e.hasField("empnom") && e.hasField("empcod") &&
        e.field("empcod").asInteger() == atual().empresaatual) {
        empresas.empnom = e.field("empnom").asString().trimmed();
        empresas.empeco = e.hasField("empeco") ? e.field("empeco").asString().trimmed() : QString();
        empresas.empcgm = e.hasField("empcgm") ? e.field("empcgm").asString().trimmed() : QString();
        // -1 marks a type that is missing or null, which keeps it apart from a stored 0.
        empresas.emptip =
            e.hasField("emptip") && !e.field("emptip").isNull() ? int(e.field("emptip").asInteger()) : -1;
        return;
    }
    empresas = lerCabecalhoEmpresa(dm->zco, atual().empresaatual);
}

// ---- model 1 ------------------------------------------------------------------------------------

Tffrtprov::Tffrtprov(Dataset& proventos)
    : LayoutDeVerbas("  PROVENTOS E DESCONTOS", "Cadastro de Proventos e Descontos"), lista_(proventos) {
    const QFont fonte = reportFont("Tahoma", 10);
    // Fourteen columns share the width left by a 30-character name: their two-line titles ("13ºResc")
    // take a smaller font than the rows.
    const QFont fontetitulos = reportFont("Tahoma", 8);
    columnHeader.height = 30;
    data.detail.height = 15;
    columnHeader.label(QRectF(0, 14, 32, 15), "Cód").withFont(fonte);
    columnHeader.label(QRectF(34, 14, 184, 15), "Descrição").withFont(fonte);
    data.detail
        .computed(QRectF(0, 0, 32, 15), [](const ReportRow& r) { return codigodaverba(r.value("PROCOD")); })
        .withFont(fonte);
    data.detail.field(QRectF(34, 0, 184, 15), "PRONOM").withFont(fonte);
    // The name ends at 34 + 184 = 218, so the incidences start at 220. With fourteen columns of
    // 35.5 the last one begins at 681.5 and ends at 717.
    qreal x = 220;
    const qreal largura = 35.5;
    for (const Incidencia& i : incidencias) {
        columnHeader.label(QRectF(x, 0, largura, 14), i.linha1)
            .withFont(fontetitulos)
            .aligned(Qt::AlignCenter);
        if (*i.linha2)
            columnHeader.label(QRectF(x, 14, largura, 15), i.linha2)
                .withFont(fontetitulos)
                .aligned(Qt::AlignCenter);
        // The cell's function runs when rows are rendered, after this loop is over, so it captures
        // its own copy of the column name and not a reference to a loop variable.
        const QString coluna = i.coluna;
        data.detail
            .computed(QRectF(x, 0, largura, 15),
                      [coluna](const ReportRow& r) { return incidenciadaverba(r.value(coluna)); })
            .withFont(fonte)
            .aligned(Qt::AlignCenter);
        x += largura;
    }
    columnHeader.line(QLineF(0, 29, page.contentWidth(), 29));
}

// Takes the rows at print time, so the report shows the list as it is then, not as it was when the
// layout was built.
void Tffrtprov::beforePrint() {
    lercabecalho();
    QStringList colunas = {"PROCOD", "PRONOM"};
    for (const Incidencia& i : incidencias)
        colunas << i.coluna;
    // A closed list still gives a source with the same columns and no rows, so the cells find the
    // names they ask for.
    setSource(lista_.isOpen() ? snapshotOf(lista_, colunas) : std::make_shared<TableSource>(colunas));
}

// Only the header is cleared. lista_ belongs to the caller and stays open.
void Tffrtprov::afterPrint() {
    empresas = {};
}

// ---- model 2 ------------------------------------------------------------------------------------

Tffrtprv2::Tffrtprv2(Connection& conexao)
    : LayoutDeVerbas("  PROVENTOS E DESCONTOS", "Cadastro de Proventos e Descontos"), proventos(conexao) {
    const QFont fonte = reportFont("Tahoma", 11);
    columnHeader.height = 18;
    data.detail.height = 15;
    columnHeader.label(QRectF(0, 1, 50, 15), "Código").withFont(fonte);
    columnHeader.label(QRectF(60, 1, 300, 15), "Descrição").withFont(fonte);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail
        .computed(QRectF(0, 0, 50, 15), [](const ReportRow& r) { return codigodaverba(r.value("PROCOD")); })
        .withFont(fonte);
    data.detail.field(QRectF(60, 0, 300, 15), "PRONOM").withFont(fonte);
}

// Closes and rewrites the query at each print, so the same layout can be printed again after the
// current employer changes.
void Tffrtprv2::beforePrint() {
    lercabecalho();
    proventos.close();
    proventos.sql().clear();
    // In SQL "and" binds tighter than "or", so this reads as three ranges: 1 to 2000, 4001 to
    // 5999, and 9002 upwards. Code 3000 is left out and 9002 is kept. The outer parentheses make
    // the employer and active conditions hold for all three ranges; without them they would apply
    // to the first one alone.
    proventos.sql().add(
        "select procod, pronom from pro where empreg=:emp and ativo=1 and (procod>=1 and procod <=2000 or ");
    proventos.sql().add("procod>=4001 and procod<=5999 or procod>=9002) order by procod ");
    // Pay items are read by employer, whereas the page header is read by establishment.
    proventos.setParam("emp", atual().empregadoratual);
    proventos.open();
    setSource(snapshotOf(proventos, {"PROCOD", "PRONOM"}));
}

void Tffrtprv2::afterPrint() {
    proventos.close();
    empresas = {};
}

// ---- income report and RAIS listing -------------------------------------------------------------

Tffrtpinc::Tffrtpinc(Connection& conexao)
    : LayoutDeVerbas("    INCIDENCIAS PROVENTOS E DESCONTOS (RAIS - DIRF)",
                     "Cadastro de Proventos e Descontos (Incidências Dirf - Rais)"),
      pro(conexao) {
    const QFont fonte = reportFont("Tahoma", 11);
    columnHeader.height = 18;
    data.detail.height = 15;
    columnHeader.label(QRectF(0, 1, 50, 15), "Código").withFont(fonte);
    columnHeader.label(QRectF(60, 1, 220, 15), "Descrição").withFont(fonte);
    columnHeader.label(QRectF(290, 1, 280, 15), "Dirf").withFont(fonte);
    columnHeader.label(QRectF(580, 1, 130, 15), "Rais").withFont(fonte);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail
        .computed(QRectF(0, 0, 50, 15),
                  [](const ReportRow& r) {
                      // toLongLong gives 0 for text that is not a whole number, so ok is tested to
                      // print a blank instead of a zero code.
                      bool ok = false;
                      const qlonglong codigo = r.value("PROCOD").toLongLong(&ok);
                      return ok ? numerocomzeros(4, 0, codigo) : QString();
                  })
        .withFont(fonte);
    data.detail.field(QRectF(60, 0, 220, 15), "PRONOM").withFont(fonte);
    // The texts of the case expressions come padded to the longest one.
    data.detail
        .computed(QRectF(290, 0, 280, 15), [](const ReportRow& r) { return r.value("DIRF").trimmed(); })
        .withFont(fonte);
    data.detail
        .computed(QRectF(580, 0, 130, 15), [](const ReportRow& r) { return r.value("RAIS").trimmed(); })
        .withFont(fonte);
}

// This layout has no afterPrint of its own, so its query stays open after a print until the next
// beforePrint or until here.
Tffrtpinc::~Tffrtpinc() {
    pro.close();
}

void Tffrtpinc::beforePrint() {
    lercabecalho();
    pro.close();
    pro.sql().clear();
    // Neither case has an else, so a value outside the listed ones gives null, for example a
    // procdc of 14. The aliases dirf and rais are the names the snapshot and the cells use, and
    // must change together with them. There is no lower limit on the code, so items 2001 to 4000,
    // absent from model 2, are listed here.
    for (const char* linha : {
             "select procod, pronom, ",
             "case when procdc= 0 then 'NÃO ACUMULAR' ",
             "     when procdc= 1 then 'ACUMULAR EM SALÁRIOS' ",
             "     when procdc= 2 then 'PENSÃO DE ALIMENTOS' ",
             "     when procdc= 3 then 'ASSISTÊNCIA MÉDICA' ",
             "     when procdc= 4 then 'IMPOSTO DE RENDA' ",
             "     when procdc= 5 then 'PREVIDÊNCIA PRIVADA' ",
             "     when procdc= 6 then 'INDENIZAÇÃO TRCT' ",
             "     when procdc= 7 then 'DIÁRIAS/AJUDA DE CUSTO' ",
             "     when procdc= 8 then 'DECIMO TERCEIRO SALÁRIO' ",
             "     when procdc= 9 then 'CONTRIBUIÇÃO PREVIDENCIÁRIA OFICIAL' ",
             "     when procdc=10 then 'FÉRIAS' ",
             "     when procdc=11 then 'ABONO DE FÉRIAS' ",
             "     when procdc=12 then 'PLR' ",
             "     when procdc=13 then 'IMPOSTO DE RENDA PLR' end as dirf, ",
             "case when prorai= 0 then 'NÃO INFORMAR' ",
             "     when prorai= 1 then 'INFORMAR' end as rais ",
             "from pro where empreg=:emp and procod<=9002 and ativo=1 order by procod ",
         })
        pro.sql().add(QString::fromUtf8(linha));
    pro.setParam("emp", atual().empregadoratual);
    pro.open();
    setSource(snapshotOf(pro, {"PROCOD", "PRONOM", "DIRF", "RAIS"}));
}

// ---- printing -----------------------------------------------------------------------------------

std::unique_ptr<LayoutDeVerbas> montarrelatoriodeverbas(RelatorioDeVerbas relatorio) {
    std::unique_ptr<LayoutDeVerbas> layout;
    // Each enumerator needs its case, because layout is dereferenced right after the switch. dm
    // must already exist, and model 1 keeps a reference to dm->proventos, which therefore has to
    // outlive the layout.
    switch (relatorio) {
    case RelatorioDeVerbas::Modelo1:
        layout = std::make_unique<Tffrtprov>(dm->proventos);
        break;
    case RelatorioDeVerbas::Modelo2:
        layout = std::make_unique<Tffrtprv2>(dm->zco);
        break;
    case RelatorioDeVerbas::Incidencias:
        layout = std::make_unique<Tffrtpinc>(dm->zco);
        break;
    }
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

void imprimirverbas(RelatorioDeVerbas relatorio, QWidget* dono) {
    // The queries run in beforePrint and not in the constructors, so the try has to enclose the
    // preview as well as the building of the layout.
    try {
        auto layout = montarrelatoriodeverbas(relatorio);
        previewReport(*layout, dono);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadpro", dono);
    }
}
