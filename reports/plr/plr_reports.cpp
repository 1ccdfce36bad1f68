#include "reports/plr/plr_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

namespace {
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
        const Qt::Alignment a = (*c.formato ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        l.columnHeader.label(QRectF(c.x, 2, c.largura, 14), QString::fromUtf8(c.titulo)).withFont(fonte).aligned(a);
        l.data.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, c.formato).withFont(fonte).aligned(a);
    }
    l.columnHeader.line(QLineF(0, 17, l.page.contentWidth(), 17));
}

QString datadaadmissao(const QDate& d) {
    return d.toString("dd/MM/yyyy");
}
} // namespace

Tffrtplr::Tffrtplr(const ImpressaoDoPlr& p) : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO";
    mesextenso = p.mesextenso;
    nomedorelatorio = p.nomedorelatorio;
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
    summary.sum(QRectF(366, 4, 80, 14), "SALARIO", ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.sum(QRectF(582, 4, 136, 14), "TOTAL", ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    auto t = std::make_shared<TableSource>(
        QStringList{"FUN_NOM", "FUN_ADM", "QTD_MES", "SALARIO", "PLR_PCT", "QTD_FTA", "TOTAL"});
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
        return r.value("SIMOUNAO") == QLatin1String("SIM") && Money::parse(r.value("TOTAL")).value_or(Money()) > Money();
    };
    summary.height = 20;
    const QFont negrito = reportFont("Tahoma", 11, true);
    summary.line(QLineF(0, 1, page.contentWidth(), 1));
    for (auto [campo, x, w] : {std::tuple{"DIFERENCA1", 376.0, 110.0}, std::tuple{"DIFERENCA2", 488.0, 110.0},
                               std::tuple{"TOTAL", 600.0, 118.0}})
        summary.sum(QRectF(x, 4, w, 14), campo, ",0.00").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    auto t = std::make_shared<TableSource>(
        QStringList{"FUN_NOM", "FUN_ADM", "REAJUSTE", "DIFERENCA1", "DIFERENCA2", "TOTAL", "SIMOUNAO"});
    for (const LinhaCct& l : p.linhas)
        t->addRow({l.funnom, datadaadmissao(l.funadm), l.reajuste.toSqlText(), l.diferenca1.toSqlText(), l.diferenca2.toSqlText(),
                   l.total.toSqlText(), l.simounao});
    setSource(t);
}

void imprimirlistagemdoplr(const ImpressaoDoPlr& impressao, QWidget* dono) {
    Tffrtplr layout(impressao);
    previewReport(layout, dono);
}

void imprimirdiferencascct(const ImpressaoDaCct& impressao, QWidget* dono) {
    Tffrtdcc layout(impressao);
    previewReport(layout, dono);
}
