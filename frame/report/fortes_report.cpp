#include "frame/report/fortes_report.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

QString inscricaoComPrefixo(int emptip, const QString& empcgm) {
    switch (emptip) {
    case 0:
        return "Cnpj: " + empcgm;
    case 1:
        return "Cei: " + empcgm;
    case 2:
        return "Cpf: " + empcgm;
    default:
        return empcgm;
    }
}

QString inscricaoCabecalho(int emptip, const QString& empcgm) {
    const QString text = inscricaoComPrefixo(emptip, empcgm);
    return text.size() > 10 ? text : QString();
}

CabecalhoEmpresa lerCabecalhoEmpresa(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empnom, empeco, empcgm, emptip from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    CabecalhoEmpresa c;
    if (!q.isEmpty()) {
        c.empnom = q.field("empnom").asString().trimmed();
        c.empeco = q.field("empeco").asString().trimmed();
        c.empcgm = q.field("empcgm").asString().trimmed();
        c.emptip = q.field("emptip").isNull() ? -1 : int(q.field("emptip").asInteger());
    }
    return c;
}

QRectF larguraDoTitulo(qreal larguraDaPagina) {
    return QRectF(130, 25, larguraDaPagina - 260, 20);
}

Tffortes::Tffortes(Connection* conexao) : conexao_(conexao) {
    const qreal w = page.contentWidth();
    pageHeader.height = 49;
    const QFont tahoma11 = reportFont("Tahoma", 11);
    const QFont tahoma13 = reportFont("Tahoma", 13);
    // First line: address at the left, name in the middle, registration number at the right.
    pageHeader.computed(QRectF(0, 2, 200, 20), [this](const ReportRow&) { return empresas.empeco; })
        .withFont(tahoma11);
    pageHeader.computed(QRectF(200, 2, w - 400, 20), [this](const ReportRow&) { return empresas.empnom; })
        .withFont(reportFont("Tahoma", 16))
        .aligned(Qt::AlignCenter);
    pageHeader
        .computed(QRectF(w - 200, 2, 200, 20),
                  [this](const ReportRow&) { return inscricaoCabecalho(empresas.emptip, empresas.empcgm); })
        .withFont(tahoma11)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // Second line: month text, report name, page numbers.
    pageHeader.computed(QRectF(0, 25, 200, 20), [this](const ReportRow&) { return mesextenso; })
        .withFont(tahoma13);
    // The name may run wider than the establishment's name above it: it only has to clear the month
    // text and the page numbers.
    pageHeader.computed(larguraDoTitulo(w), [this](const ReportRow&) { return nomedorelatorio; })
        .withFont(tahoma13)
        .aligned(Qt::AlignCenter);
    pageHeader.systemInfo(QRectF(w - 200, 25, 150, 20), SystemInfoKind::PageNumber, "Página:   ")
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    pageHeader.systemInfo(QRectF(w - 48, 25, 48, 20), SystemInfoKind::LastPageNumber, "/  ");
    pageHeader.line(QLineF(0, 48, w, 48));
}

QString Tffortes::title() const {
    const QString t = ReportLayout::title();
    return t.isEmpty() ? nomedorelatorio : t;
}

void Tffortes::beforePrint() {
    if (conexao_) empresas = lerCabecalhoEmpresa(*conexao_, atual().empresaatual);
}

void Tffortes::afterPrint() {
    if (conexao_) empresas = CabecalhoEmpresa{};
}
