/*
 * Builds the header that the program's reports print and keeps its establishment and title current
 * from one printing to the next. The constructor lays the elements out once, with texts given as
 * lambdas that read `empresas`, `mesextenso` and `nomedorelatorio` when a page is laid, so these
 * members may be set after construction. beforePrint loads the establishment when the origin asks
 * for it, then sizes the title, which depends on the name and month text set by then; afterPrint
 * clears what was loaded.
 */
#include "frame/report/fortes_report.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

#include <QFontMetricsF>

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
    // The length tested includes the prefix: after "Cnpj: ", which takes 6 characters, a number of
    // 5 already passes, while a number without prefix needs 11 of its own.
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
        // A null kind stays apart as -1, because 0 already selects the "Cnpj: " prefix.
        c.emptip = q.field("emptip").isNull() ? -1 : int(q.field("emptip").asInteger());
    }
    return c;
}

CabecalhoEmpresa cabecalhoDaLinha(const ReportRow& linha) {
    const QString tipo = linha.value("EMPTIP");
    return {linha.value("EMPNOM"), linha.value("EMPECO"), linha.value("EMPCGM").trimmed(),
            tipo.isEmpty() ? -1 : tipo.toInt()};
}

QRectF larguraDoTitulo(qreal larguraDaPagina) {
    return QRectF(130, 25, larguraDaPagina - 260, 20);
}

Tffortes::Tffortes(Connection* conexao)
    : Tffortes(
          OpcoesDoCabecalho{conexao ? OrigemDoCabecalho::EstabelecimentoAtual : OrigemDoCabecalho::Empresas},
          conexao) {}

Tffortes::Tffortes(const OpcoesDoCabecalho& opcoes, Connection* conexao)
    : opcoes_(opcoes), conexao_(conexao) {
    montarcabecalho();
}

void Tffortes::montarcabecalho() {
    const qreal w = page.contentWidth();
    const QFont tahoma11 = reportFont("Tahoma", 11);
    const QFont tahoma13 = reportFont("Tahoma", 13);
    // Captured by value in the text lambdas below, since this local is gone when they run. The
    // origin is looked at on each call, for the row being printed then.
    const auto empresa = [this](const ReportRow& r) {
        return opcoes_.origem == OrigemDoCabecalho::Linha ? cabecalhoDaLinha(r) : empresas;
    };
    // Layouts call this again after turning the page; without the clear the header would hold each
    // element twice.
    pageHeader.elements.clear();
    pageHeader.height = 49;
    // First line: address at the left, name in the middle, registration number at the right.
    pageHeader.computed(QRectF(0, 2, 200, 20), [empresa](const ReportRow& r) { return empresa(r).empeco; })
        .withFont(tahoma11);
    pageHeader
        .computed(QRectF(200, 2, w - 400, 20), [empresa](const ReportRow& r) { return empresa(r).empnom; })
        .withFont(reportFont("Tahoma", 16))
        .aligned(Qt::AlignCenter);
    pageHeader
        .computed(QRectF(w - 200, 2, 200, 20),
                  [this, empresa](const ReportRow& r) {
                      const CabecalhoEmpresa e = empresa(r);
                      return opcoes_.inscricaosempre ? inscricaoComPrefixo(e.emptip, e.empcgm)
                                                     : inscricaoCabecalho(e.emptip, e.empcgm);
                  })
        .withFont(tahoma11)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    // Second line: month text, report name, page numbers. The name may run wider than the establishment's
    // name above it: it only has to clear the month text and the page numbers; a wide title takes the
    // room of narrower boxes around it.
    const qreal mes = opcoes_.titulolargo ? 140 : 200;
    // For a wide title the month box ends at 140 and the page-number box begins at w - 50 - 100,
    // which leaves the name the w - 290 between them.
    const qreal pagina = opcoes_.titulolargo ? 100 : 150;
    pageHeader.computed(QRectF(0, 25, mes, 20), [this](const ReportRow&) { return mesextenso; })
        .withFont(tahoma13);
    titulo_ = pageHeader.elements.size();
    pageHeader
        .computed(opcoes_.titulolargo ? QRectF(mes, 25, w - 290, 20) : larguraDoTitulo(w),
                  [this](const ReportRow&) { return nomedorelatorio; })
        .withFont(tahoma13)
        .aligned(Qt::AlignCenter);
    pageHeader.systemInfo(QRectF(w - 50 - pagina, 25, pagina, 20), SystemInfoKind::PageNumber, "Página:   ")
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    pageHeader.systemInfo(QRectF(w - 48, 25, 48, 20), SystemInfoKind::LastPageNumber, "/  ");
    pageHeader.line(QLineF(0, 48, w, 48));
}

QString Tffortes::title() const {
    const QString t = ReportLayout::title();
    return t.isEmpty() ? nomedorelatorio : t;
}

void Tffortes::beforePrint() {
    if (opcoes_.origem == OrigemDoCabecalho::EstabelecimentoAtual && conexao_)
        empresas = lerCabecalhoEmpresa(*conexao_, atual().empresaatual);
    ajustartitulo();
}

// A name wider than its box would be cut at both ends: it takes the room left between the month text and
// the page numbers, still centred, and only when even that is too narrow a smaller type.
void Tffortes::ajustartitulo() {
    if (titulo_ >= pageHeader.elements.size()) return;
    ReportElement& t = pageHeader.elements[titulo_];
    const qreal w = page.contentWidth();
    // Box and type go back to their starting values first, or a long name in one printing would
    // leave a short one in the next small.
    t.rect = opcoes_.titulolargo ? QRectF(140, 25, w - 290, 20) : larguraDoTitulo(w);
    t.font = reportFont("Tahoma", 13);
    if (QFontMetricsF(t.font).horizontalAdvance(nomedorelatorio) <= t.rect.width()) return;
    const qreal esquerda = QFontMetricsF(reportFont("Tahoma", 13)).horizontalAdvance(mesextenso);
    const qreal direita = 50 + QFontMetricsF(reportFont()).horizontalAdvance("Página:   999");
    // The wider side and a gap of 6 come off both sides to keep the name centred: w 700 with sides
    // of 100 and 110 leaves 700 - 2 * 116 = 468, more than the usual 440.
    const qreal livre = w - 2 * (std::max(esquerda, direita) + 6);
    if (livre > t.rect.width()) t.rect = QRectF((w - livre) / 2, t.rect.top(), livre, t.rect.height());
    // Goes from 12 down to 8 and stops there even when the name is still too wide.
    for (int px = 12; px >= 8 && QFontMetricsF(t.font).horizontalAdvance(nomedorelatorio) > t.rect.width(); --px)
        t.font = reportFont("Tahoma", px);
}

void Tffortes::afterPrint() {
    if (opcoes_.origem == OrigemDoCabecalho::EstabelecimentoAtual && conexao_) empresas = CabecalhoEmpresa{};
}
