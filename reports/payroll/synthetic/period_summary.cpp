/*
 * Builds the payroll summary of up to twelve months, centre by centre. The text helpers name the
 * months, and sqlperiodo::linhas chooses between three sources for the items according to the
 * options. The two opening functions bind exactly the parameters that the chosen text contains, so
 * query and binding have to change together. Tffrtrfg2 reuses the band and the row builder of the
 * monthly summaries: its beforePrint walks the centres, opens the lines of each and writes them
 * while the running total of the bases grows from one page to the next.
 */
#include "reports/payroll/synthetic/period_summary.h"

#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"

// Each month is counted from the first one, at day 1, so adding months never has to shorten a
// date. A start on 15/11/2017 gives 01/11/2017 to 01/10/2018.
QList<QDate> mesesdoperiodo(const QDate& inicio) {
    QList<QDate> m;
    const QDate primeiro = primeirodiadomes(inicio);
    for (int i = 0; i < 12; ++i)
        m << primeiro.addMonths(i);
    return m;
}

QString mesdalista(const QDate& mes) { return nomedomes(mes).trimmed() + "/" + QString::number(mes.year()); }

QString textodoperiodo(const QList<QDate>& meses, const QList<int>& marcados) {
    QStringList t;
    for (int i : marcados)
        if (i >= 0 && i < meses.size())
            t << nomedomes(meses[i]).trimmed().left(3) + "/" + QString::number(meses[i].year());
    return t.join(" - ");
}

// Derived from the monthly title by replacing its opening words; a title without "Sintética ("
// would come back unchanged.
QString titulodoperiodo(int calculo) {
    return QString(titulodoresumo(calculo)).replace("Sintética (", "Sintética Por Período (");
}

namespace sqlperiodo {

QString centros() {
    return "select distinct pccemp, pcccod, pccnom, pccniv, pcccta, tomend, tommat, tomnum, tombai, "
           "tomcep, tomcid, tomest, tomcad, tomrat, tompte, tomtip from pcc where pccemp=:emp and "
           "pccniv=:niv order by pccnom ";
}

// Grouped lines of the normal selection come from `rfp`, already stored per level. Grouped lines
// for domestic workers are summed from `cal` with the item's name taken from `pro`, and individual
// items are summed from `cal` under the name stored there. The three return the same column names,
// so the grid and the report need not know the source.
QString linhas(const OpcoesDoResumo& o, int opcaoverbas, const QList<int>& marcados) {
    const bool agrupadasnormal = opcaoverbas == 0 && o.selecao == 0;
    // Kind 0 is never bound elsewhere, since the options start at kind 1; this text has the
    // parameters emp and mac alone.
    if (marcados.isEmpty())
        return opcaoverbas == 0
                   ? "select first 1 rfppro, rfpnom, rfpval, rfpqtd, rfphrs from RFP where rfpemp=:emp "
                     "and rfpmac=:mac and rfpesp=0 "
                   : "select first 1 calpro as rfppro, calnom as rfpnom, calval as rfpval, calqtd as rfpqtd, "
                     "calhrs as rfphrs from cal where calemp=:emp and calmac=:mac and calesp=0 ";
    const QString coluna = agrupadasnormal ? "rfpmac" : "calmac";
    QString meses;
    // Parameters are numbered from 1: ticked positions 0 and 2 give "=:mac1 or ... =:mac3". The
    // queries put the list in parentheses because "or" binds more loosely than the "and"
    // conditions around it.
    for (int i : marcados)
        meses += (meses.isEmpty() ? "" : " or ") + coluna + "=:mac" + QString::number(i + 1);
    // The column is filled in later, as it is `rfprpp` in one table and `funrpp` in the other.
    // With both regimes the condition is empty.
    const QString rpp = o.regimeproprio == 0 || o.regimeproprio == 1 ? QString("and %1=:rpp ") : QString();
    // Calculation 7 adds up kinds 1 and 7, which are positions 0 and 6 of the list. "starting
    // with" also takes in the accounts below the centre: "01" includes "0102".
    if (agrupadasnormal)
        return "select rfppro, rfpnom, sum (rfpval) as rfpval, sum (rfpqtd) as rfpqtd, "
               "sum (rfphrs) as rfphrs from rfp where rfpemp=:emp and (" +
               meses + ")" + "and rfpccc starting with :pcc " +
               (o.calculo == 7 ? "and rfpesp in (1, 7) " : "and rfpesp=:esp ") + rpp.arg("rfprpp") +
               "and rfpniv=:niv and rfpval>0 group by rfppro, rfpnom ";
    if (opcaoverbas == 0)
        return "select calpro as rfppro, "
               "p.pronom as rfpnom, "
               "sum (calval) as rfpval, sum (calqtd) as rfpqtd, sum (calhrs) as rfphrs from cal c "
               "left join pro p on (p.empreg=c.proemp and p.procod=calpro) "
               "where calemp=:emp and (" +
               meses + ") " + (o.calculo == 7 ? "and (calesp=1 or calesp=7) " : "and calesp=:esp ") +
               "and calval>0 and funtfu=2 " + rpp.arg("funrpp") + "and calccc starting with :pcc " +
               "and tomtip<>2 group by 1, 2 ";
    const bool domesticos = o.selecao == 1;
    return "select calpro as rfppro, calnom as rfpnom, sum (calval) as rfpval, "
           "sum (calqtd) as rfpqtd, sum (calhrs) as rfphrs from cal " +
           QString("where calemp=:emp and (") + meses + ")" +
           (o.calculo == 7 ? "and (calesp=1 or calesp=7) and calval>0 " : "and calesp=:esp ") +
           (domesticos ? "and funtfu=2 " : "") + rpp.arg("funrpp") + "and calccc starting with :pcc " +
           (domesticos ? "and tomtip<>2 " : "") + "group by calpro, calnom ";
}

} // namespace sqlperiodo

void abrircentrosdoperiodo(Dataset& centro, const PeriodoDoResumo& p) {
    centro.close();
    centro.clearParams();
    centro.setSql(sqlperiodo::centros());
    centro.setParam("emp", p.contexto.plano);
    centro.setParam("niv", p.contexto.opcoes.nivel + 1);
    centro.open();
    centro.first();
}

// Leaves `resumo` closed when there is no current centre. The conditions below mirror the branches
// of sqlperiodo::linhas: level is bound for the `rfp` query alone, and with no month ticked
// neither account, kind nor regime is.
void abrirlinhasdoperiodo(Dataset& resumo, const Dataset& centro, const PeriodoDoResumo& p) {
    resumo.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const OpcoesDoResumo& o = p.contexto.opcoes;
    resumo.clearParams();
    resumo.setSql(sqlperiodo::linhas(o, p.opcaoverbas, p.marcados));
    resumo.setParam("emp", p.contexto.empresa);
    if (p.marcados.isEmpty()) {
        resumo.setParam("mac", ultimodiadomes(p.contexto.competencia));
    } else {
        for (int i : p.marcados)
            resumo.setParam("mac" + QString::number(i + 1), p.meses.value(i));
        resumo.setParam("pcc", centro.field("pcccta").asString());
        if (o.calculo != 7) resumo.setParam("esp", o.calculo + 1);
        if (o.regimeproprio < 2) resumo.setParam("rpp", o.regimeproprio);
        if (p.opcaoverbas == 0 && o.selecao == 0) resumo.setParam("niv", o.nivel + 1);
    }
    for (const char* f : {"rfpval", "rfpqtd", "rfphrs"})
        resumo.setDisplayFormat(f, ",0.00");
    resumo.open();
}

Tffrtrfg2::Tffrtrfg2(const PeriodoDoResumo& periodo, Dataset& centro, bool centroapenas, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), periodo_(periodo),
      centro_(centro), centroapenas_(centroapenas), conexao_(conexao) {
    caption = "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO (POR PERÍODO)";
    nomedorelatorio = titulodoperiodo(periodo.contexto.opcoes.calculo);
    montarbandadoresumo(*this, false);
    const qreal w = page.contentWidth();
    columnHeader.height = 18;
    // Reads the text when the header is printed, so the caller may set `periodoselecionado` after
    // construction.
    columnHeader.computed(QRectF(0, 0, w, 16), [this](const ReportRow&) { return periodoselecionado; })
        .withFont(reportFont("Arial", 11, true))
        .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    if (periodo.contexto.opcoes.selecao == 1) {
        // The running total as of the page's last row.
        pageFooter.height = 20;
        const QFont f = reportFont("Arial", 11, true);
        pageFooter.computed(QRectF(0, 2, w / 2, 16), [](const ReportRow& r) {
             return "TOTAL DAS BASES.: " + valordoresumo(Money::parse(r.value("BASES")).value_or(Money()));
         }).withFont(f);
        pageFooter.computed(QRectF(w / 2, 2, w / 2, 16), [](const ReportRow& r) {
             const Money b = Money::parse(r.value("BASES")).value_or(Money());
             // The domestic employer's contribution of LC 150/2015 art. 34 I: 8 % of the bases.
             return "8% SÔBRE A BASE: " + valordoresumo(b.mul(Money::parse(u"0.08").value(), Rounding::HalfEven, 4));
         }).withFont(f).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Tffrtrfg2::beforePrint() {
    Tffortes::beforePrint();
    LinhasDoResumo r;
    if (conexao_ && centro_.isOpen() && !centro_.isEmpty()) {
        Dataset linhas(*conexao_);
        const auto secao = [&] {
            abrirlinhasdoperiodo(linhas, centro_, periodo_);
            if (linhas.isEmpty()) return;
            r.novapagina();
            r.linha("T", {centro_.field("pccnom").asString()});
            r.linha("CP", {});
            for (linhas.first(); !linhas.eof(); linhas.next()) {
                const int pro = int(linhas.field("rfppro").asInteger());
                const Money val = linhas.field("rfpval").asMoney();
                // Added before the row is written, so the row already includes its own amount: 911
                // with 1000 and then 912 with 500 carry 1000 and 1500. The sum is not reset
                // between centres.
                if (pro >= 911 && pro <= 913) r.bases += val;
                r.linha("IP", {pro > 0 ? QString("%1").arg(pro, 4, 10, QChar('0')) : QString(),
                               linhas.field("rfpnom").asString(), linhas.field("rfpqtd").asMoney().format(",0.00"),
                               linhas.field("rfphrs").asMoney().format(",0.00"), val.format(",0.00")});
            }
            linhas.close();
        };
        if (centroapenas_)
            secao();
        else
            for (centro_.first(); !centro_.eof(); centro_.next())
                secao();
    }
    totaldasbases = r.bases;
    setSource(r.tabela);
}
