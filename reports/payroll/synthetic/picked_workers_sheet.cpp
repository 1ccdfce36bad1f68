/*
 * Builds the SQL that offers centres and workers for picking, reads the picked ones into
 * folha.funcionarios and prints them. Three functions make the documents: a plain sheet, one
 * grouped by centre and one for the dot-matrix printer. They work on folha.funcionarios, which the
 * screen shows too, so it is reloaded after being narrowed to a centre. resumodosescolhidos adds
 * up the items of the picked workers, and its sums above zero pass through distribuiritens into
 * both the graphic and the dot-matrix summary.
 */
#include "reports/payroll/synthetic/picked_workers_sheet.h"

#include "frame/routines/date_routines.h"
#include "reports/payroll/analytic/payroll_sheet_dot_matrix.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"

#include <QMap>

namespace sqlselecionados {

QString centros(int calculo, int selecao) {
    // A centre is listed when something was calculated in the month on its account or on one below
    // it: centre 12 stays when the calculation is on 1205. The plan (:emp) and the company
    // (:cal_emp) are separate parameters, because the centres belong to the plan and the
    // calculations to the company.
    QString s = "select pccemp, pcccod, pccnom, pccniv, pcccta, tomtip, tomend, "
                "tommat, tomnum, tombai, tomcep, tomcid, tomest, tomcad "
                "from pcc p where pccemp=:emp and pccniv=:niv "
                "and exists (select first 1 c.calemp from cal c where c.calemp=:cal_emp and ";
    s += calculo == 7 ? "c.calmac=:mac and c.calesp in (1, 7) " : "c.calmac=:mac and c.calesp=:esp ";
    s += "and c.calccc like p.pcccta||'%') ";
    // Selection 9 adds no test on the worker type, so the caller must not set :tfu for it.
    if (selecao != 9)
        s += "and exists (select first 1 d.dmeemp from dme d where "
             "d.dmeemp=:cal_emp and d.funtfu=:tfu and d.functa like p.pcccta||'%') ";
    return s + "order by pccnom";
}

QString cadastrados(int calculo, int selecao, int estado, bool ultimonivel) {
    static const char* const ufs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "FN", "GO",
                                      "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ",
                                      "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    // A worker has one cal row per calculated item, so the join repeats the worker; distinct
    // brings this back to one row.
    QString s = "select distinct d.dmeemp, d.dmecod, d.funnom, d.funcpf, d.funcao, d.funadm, d.funsit, d.funcon, "
                "d.resafa, d.funmat, case f.funest";
    // Turns the stored number into the abbreviation, 0 into AC and 26 into SP. There is no else,
    // so another number or a worker without a fun row gives null.
    for (int i = 0; i < 28; ++i)
        s += QString(" when %1 then '%2'").arg(i, 2).arg(ufs[i]);
    s += " end as funest from dme d left join fun f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
         "inner join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and c.calmac=:mac and ";
    s += calculo == 7 ? "c.calesp in (1, 7)) " : "c.calesp=:esp) ";
    s += "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm ";
    // The left join keeps workers without a fun row only while no UF is chosen, as this comparison
    // is not true for null.
    if (estado < 28) s += "and f.funest=:est ";
    if (selecao != 9) s += "and d.funtfu=:tfu ";
    // At the last level the centre comes from the calculated rows, so a worker calculated on two
    // centres is offered under both. At the other levels it comes from the worker's own functa.
    s += ultimonivel ? "and d.funafp=1 and c.calccc like :cta and " : "and d.funafp=1 and d.functa like :cta and ";
    // The date limits differ by kind. For March, kind 6 takes resmrc from 1 to 31 March, both
    // included. Kinds 0 to 5 use a strict comparison, so funcon 95 with resmrc on 1 March is out
    // and on 2 March is in. Kind 7 mixes them: the month's range for 95, the strict test on resafa
    // for 99.
    if (calculo == 6)
        s += "d.funcon>=95 and d.resmrc is not null and d.resmrc>=:ini and d.resmrc<=:fin ";
    else if (calculo == 7)
        s += "((d.funcon<=83) or (d.funcon=99 and d.resafa>:dem) "
             "or (d.funcon=95 and d.resmrc is not null and d.resmrc>=:ini and d.resmrc<=:fin)) ";
    else
        s += "((d.funcon<=83) or (d.funcon=95 and d.resmrc>:dem) or (d.funcon=99 and d.resafa>:dem)) ";
    return s + "order by d.funnom ";
}

} // namespace sqlselecionados

QString titulodosselecionados(int calculo, int selecao) {
    static const QStringList c = {"Mensal", "Adiantamento Quinzenal", "Cálculos de Férias", "Rescisões",
                                  "1ª Parcela 13º Salário", "2ª Parcela 13º Salário", "Rescisões Complementares",
                                  "Mensal+Complementar"};
    static const QStringList s = {" (Funcionários)", " (Diretores)", " (Domésticos)", " (Avulsos)", " (Autônomos)",
                                  " (Transportadores)", " (Estagiários)", " (Professores)", " (Serv. Públicos)",
                                  " (Todos)"};
    // value() gives an empty text for an index outside the list, so the title only loses that
    // part. Kind 1 with selection 6 gives "Folha de Pagamento Analítica Adiantamento Quinzenal
    // (Estagiários)".
    return "Folha de Pagamento Analítica " + c.value(calculo) + s.value(selecao);
}

QString titulodoresumodosselecionados(int calculo, int selecao) {
    // The mixed run of the monthly payroll and complementary terminations is named like the analytic sheet's.
    static const QStringList c = {"Mensal", "Ad. Quinzenal", "Férias", "Rescisões", "1ª Parc. 13º", "2ª Parc. 13º",
                                  "Resc. Compl.", "Mensal + Compl."};
    static const QStringList s = {" (Func. Selecionados)", " (Diret. Selecionados)", " (Domést. Selecionados)",
                                  " (Avulsos Selecionados)", " (Autônomos Selecionados)", " (Transport. Selecionados)",
                                  " (Estag. Selecionados)", " (Prof. Selecionados)", " (Serv. Púb. Selecionados)"};
    // The selections end at 8, so selection 9 adds nothing: kind 0 then gives "Resumo Folha de
    // Pagamento Mensal".
    return "Resumo Folha de Pagamento " + c.value(calculo) + s.value(selecao);
}

// Reopens folha.funcionarios on the picked codes, sorted by name whatever the order of picking. A
// null cta takes them all; otherwise only those under that account remain, tested as in
// cadastrados: on the calculated rows at the last level, on functa at the others.
void abrirescolhidos(DadosDaFolha& folha, const QList<int>& escolhidos, const QString& cta) {
    QStringList codigos;
    for (int c : escolhidos)
        codigos << QString::number(c);
    Dataset& f = folha.funcionarios;
    f.close();
    f.clearParams();
    QString centro;
    if (!cta.isNull()) {
        if (folha.ultimonivel())
            centro = QString("and exists (select first 1 c.calemp from cal c where c.calemp=d.dmeemp and "
                             "c.calcod=d.dmecod and c.calmac=:mac and ") +
                     (folha.opcoes.calculo == 7 ? "c.calesp in (1, 7) " : "c.calesp=:esp ") +
                     "and c.calccc like :cta) ";
        else
            centro = "and d.functa like :cta ";
    }
    // An empty "in ()" is not valid SQL, so without picks the condition becomes 1=0 and the list
    // opens with its columns and no rows.
    f.setSql("select d.dmeemp, d.dmecod, d.funnom, d.funcpf, d.funcao, d.funadm, d.funsit, d.funcon, d.resafa, "
             "d.funmat, d.funtfu from DME d where d.dmeemp=:emp and d.dmemac=:mac and " +
             (codigos.isEmpty() ? QString("1=0 ") : "d.dmecod in (" + codigos.join(", ") + ") ") + centro +
             "order by d.funnom ");
    f.setParam("emp", folha.empresa);
    f.setParam("mac", folha.mes);
    if (!centro.isEmpty()) {
        f.setParam("cta", cta + "%");
        // The text names :esp only at the last level and for kinds other than 7, so the text
        // itself is asked before setting it.
        if (centro.contains(":esp")) f.setParam("esp", folha.opcoes.calculo + 1);
    }
    f.open();
}

QList<ItemDoResumo> resumodosescolhidos(Connection& conexao, DadosDaFolha& folha) {
    // Keyed by item number, so values() hands the sums over in ascending calpro order, whichever
    // worker brought an item first.
    QMap<int, ItemDoResumo> geral;
    Dataset& f = folha.funcionarios;
    if (!f.isOpen()) return {};
    const int calculo = folha.opcoes.calculo;
    Dataset itens(conexao);
    itens.setSql(QString("select calpro, calnom, calval, calhrs from CAL where calemp=:emp and calcod=:cod and "
                         "calmac=:mac and calpro>=1 and ") +
                 (calculo == 7 ? "(calesp=1 or calesp=7) " : "calesp=:esp ") + "order by calpro");
    for (f.first(); !f.eof(); f.next()) {
        itens.close();
        itens.setParam("emp", folha.empresa);
        itens.setParam("cod", f.field("dmecod").value());
        itens.setParam("mac", folha.mes);
        if (calculo != 7) itens.setParam("esp", calculo + 1);
        itens.open();
        for (itens.first(); !itens.eof(); itens.next()) {
            const int pro = int(itens.field("calpro").asInteger());
            const Money val = itens.field("calval").asMoney();
            // Up to 9002 a row counts only when its value is above zero; beyond that, zero and
            // negative rows enter the sum too. Rows of 300 and -100 give 200 with quantity 2 on
            // item 9003, but 300 with quantity 1 on item 100.
            if (pro <= 9002 && !(val > Money())) continue;
            ItemDoResumo& g = geral[pro];
            g.pro = pro;
            g.nom = itens.field("calnom").asString();
            g.val += val;
            // Counts rows, not workers: in kind 7 a worker with the same item under calesp 1 and 7
            // counts twice.
            g.qtd += Money::fromInt(1);
            // Items 14 to 17 are summed in value and quantity, but their hours are not added.
            if (pro < 14 || pro > 17) g.hrs += itens.field("calhrs").asMoney();
        }
    }
    // The loop ran the shared list to its end; the next reader and the grid find it at the first
    // row again.
    f.first();
    return geral.values();
}

Tffrtrfgs::Tffrtrfgs(DadosDaFolha& folha, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), folha_(folha), conexao_(conexao) {
    caption = "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO";
    montarbandadoresumo(*this, false);
}

void Tffrtrfgs::beforePrint() {
    // The rows are worked out when printing starts, not in the constructor, so they follow
    // folha.funcionarios as it stands then. Without a connection the source is a table with no
    // rows.
    Tffortes::beforePrint();
    LinhasDoResumo r;
    if (conexao_) {
        QList<ItemDoResumo> positivos;
        for (const ItemDoResumo& i : resumodosescolhidos(*conexao_, folha_))
            if (i.val > Money()) positivos << i;
        const QList<LinhaDoResumo> itens = distribuiritens(positivos);
        if (!itens.isEmpty()) {
            r.linha("TG", {"RESUMO GERAL (FUNCIONÁRIOS SELECIONADOS)"});
            r.itens(itens);
        }
    }
    setSource(r.tabela);
}

ReportDocument folhadosescolhidos(DadosDaFolha& folha, Connection& conexao, const QString& mesextenso) {
    Tffrtfol folhagrafica(folha, false, false, &conexao);
    folhagrafica.caption = "  RELATORIO FOLHA DE PAGAMENTO";
    // With no centre dataset and no callback, the sheet takes the picked list as it was loaded by
    // the caller.
    folhagrafica.selecionados = FolhaDosSelecionados{nullptr, {}, &conexao};
    folhagrafica.mesextenso = mesextenso;
    folhagrafica.nomedorelatorio = titulodosselecionados(folha.opcoes.calculo, folha.opcoes.selecao);
    Tffrtrfgs resumo(folha, &conexao);
    resumo.mesextenso = mesextenso;
    resumo.nomedorelatorio = folhagrafica.nomedorelatorio;
    // The summary goes through the same worker list as the sheet, starting over from its first
    // row, and its pages are then placed behind those of the sheet.
    ReportDocument d = renderReport(folhagrafica);
    ReportDocument r = renderReport(resumo);
    for (RenderedPage& p : r.pages)
        d.pages.push_back(std::move(p));
    return d;
}

ReportDocument folhaagrupadadosescolhidos(DadosDaFolha& folha, Dataset& centros, const QList<int>& escolhidos,
                                          Connection& conexao, const QString& mesextenso) {
    Tffrtfol layout(folha, true, false, &conexao);
    layout.caption = "  RELATORIO FOLHA DE PAGAMENTO (CENTRO DE CUSTOS)";
    layout.mesextenso = mesextenso;
    layout.nomedorelatorio = titulodosselecionados(folha.opcoes.calculo, folha.opcoes.selecao);
    // The callback narrows the picked list to the account of the current row of centros. It holds
    // references to this function's arguments, so the layout must not outlive the call.
    layout.selecionados = FolhaDosSelecionados{
        &centros, [&] { abrirescolhidos(folha, escolhidos, centros.field("pcccta").asString()); }, &conexao};
    ReportDocument d = renderReport(layout);
    // Without this the list, and the grid showing it, would stay limited to the last centre
    // loaded.
    abrirescolhidos(folha, escolhidos);
    return d;
}

ReportDocument folhamatricialdosescolhidos(DadosDaFolha& folha, Connection& conexao, const CabecalhoEmpresa& empresa) {
    const OpcoesDaFolha& o = folha.opcoes;
    ReportDocument d = folhamatricial(folha, false, empresa);
    // The closing summary: deductions (above 5000, totals and bases included) on the right.
    QList<ItemDoResumo> positivos;
    for (const ItemDoResumo& i : resumodosescolhidos(conexao, folha))
        if (i.val > Money()) positivos << i;
    const QList<LinhaDoResumo> linhas = distribuiritens(positivos);
    PaginasMatriciais p;
    const QString titulo = titulodoresumodosselecionados(o.calculo, o.selecao);
    // Taken before the summary pages are added, so the heading receives the page count of the
    // sheet alone.
    const int antes = d.pageCount();
    const auto cabecalho = [&] {
        cabecalhomatricial(p, empresa, folha.mes, titulo, antes);
        p.escrever(5, 1,
                   "COD-DESCRICAO             QTDE         VALOR     COD-DESCRICAO             QTDE         VALOR",
                   FonteMatricial::Condensada12);
        p.escrever(6, 1, QString(80, '-'), FonteMatricial::Normal);
    };
    // Makes one half of a line. Item 12 with quantity 3 prints as 0012 and 00003, and names are
    // cut or padded to 20 characters. Absent numbers become blanks of the same width, so the right
    // half keeps its column when the left one is empty.
    const auto lado = [](int pro, const QString& nome, qint64 qtd, Money val) {
        return (pro > 0 ? QString("%1").arg(pro, 4, 10, QChar('0')) : QString(4, ' ')) + " " +
               nome.leftJustified(20, ' ', true) + " " +
               (qtd > 0 ? QString("%1").arg(qtd, 5, 10, QChar('0')) : QString(5, ' ')) + "    " +
               (val > Money() ? valorn(val, 10) : QString(10, ' '));
    };
    // Comes before the loop, so a summary without items still prints its headings.
    cabecalho();
    int linha = 7;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaDoResumo& l = linhas[i];
        p.escrever(linha, 1, lado(l.cpro, l.ncpr, l.cqtd, l.cval) + "     " + lado(l.dpro, l.ndpr, l.dqtd, l.dval),
                   FonteMatricial::Condensada12);
        // Rows 7 to 61 hold 55 lines. The row advances only when another line follows, so 55 lines
        // end on row 61 without a further heading, while a 56th causes a new heading and prints on
        // row 7.
        if (i + 1 < linhas.size() && ++linha > 61) {
            cabecalho();
            linha = 7;
        }
    }
    for (RenderedPage& pg : p.documento.pages)
        d.pages.push_back(std::move(pg));
    return d;
}
