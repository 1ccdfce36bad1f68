/*
 * Builds the file name and text lines of the GE export, keeps the lcp rows that say which items
 * take part in it, and lays out its printed listing. temleiautege looks for the rows that
 * registrarleiautege inserts, so the two must agree on the lcptip numbers: 1 and 3 per cost
 * centre, 0 and 2 for the establishment as a whole. The export lines and the listing both work on
 * a list of entries the caller has already calculated.
 */
#include "files/accounting/ge_export.h"

#include "files/accounting/accounting_layout.h"
#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"

// Spaces go before the cut to two characters, so " 7 " becomes "07", "123" becomes "12" and a
// blank text becomes "01".
QString numerodoarquivoge(const QString& numero) {
    QString n = numero.trimmed().left(2);
    if (n.isEmpty()) return "01";
    if (n.size() == 1) n.prepend(u'0');
    return n;
}

// With the folder "/dados", the number "3" and March 2024, the result is "/dados/CT", the
// registration number and then "032024.M03".
QString nomedoarquivoge(const QString& pasta, const QString& empcgc, const QString& numero, const QDate& mes) {
    QString p = pasta;
    if (!p.endsWith(u'/')) p += u'/';
    return p + "CT" + empcgc + numerodoarquivoge(numero) + QString::number(mes.year()) + ".M" +
           QString::number(mes.month()).rightJustified(2, u'0');
}

// The posting date goes on the IDE line and on each DADOS line, while `mes` is written apart as
// MM/yyyy. A centre code below 1 leaves its field empty but keeps the bars, so the later fields
// stay in place. With no entries the result is just the two opening lines.
QStringList linhasdoge(const QString& empcgc, const QString& empnom, const QDate& lancamento, const QTime& hora,
                       const QDate& mes, const QList<LancamentoContabil>& lancamentos) {
    const QString data = lancamento.toString("dd/MM/yyyy");
    const QString competencia = mes.toString("MM/yyyy");
    QStringList r = {"|GECONTABIL|", "|IDE|" + empcgc + "|" + empnom + "|" + data + "|" + hora.toString("HH:mm:ss") + "|"};
    for (const LancamentoContabil& l : lancamentos)
        r << "|DADOS|" + QString::number(l.pro_cod) + "|" + data + "|" + valorcomponto(l.cal_val) + "||" + competencia +
                 "|" + (l.lcp_pcc >= 1 ? QString::number(l.lcp_pcc) : QString()) + "|||VKT|" + l.pro_nom + "|";
    return r;
}

// One row is enough to answer. An lcotip other than 1 is looked up as the establishment as a
// whole, the same split registrarleiautege makes.
bool temleiautege(Connection& conexao, int emp, int lcotip) {
    Dataset q(conexao);
    q.setSql(lcotip == 1 ? "select first 1 lcpemp from lcp where lcpemp=:emp and (lcptip=1 or lcptip=3) "
                         : "select first 1 lcpemp from lcp where lcpemp=:emp and (lcptip=0 or lcptip=2) ");
    q.setParam("emp", emp);
    q.open();
    return !q.isEmpty();
}

namespace {
// Adds the missing rows in two passes: pay items under tipoitem, provisions under tipoitem + 2.
// The "not exists" test lets a second run add only what is new and leaves stored accounts
// untouched.
void registrarlinhas(Connection& conexao, int emp, int empregador, int tipoitem, int pcc, const QString& cta) {
    Dataset itens(conexao);
    itens.setSql("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prodhd, prodhc, "
                 "prohpd, prohpc, protde, protcr) "
                 "select :emp, :tip, :pcc, :cta, p.procod, p.pronom, '', '', '', '', 0, 0, 0, 0 from pro p "
                 "where p.empreg=:reg and not exists (select l.lcpemp from lcp l where l.lcpemp=:emp2 and "
                 "l.lcptip=:tip2 and l.lcppcc=:pcc2 and l.procod=p.procod) ");
    // emp and emp2, tip and tip2, pcc and pcc2 must carry the same values: with different ones the
    // test would look at other rows and an item could be inserted twice.
    itens.setParam("emp", emp);
    itens.setParam("tip", tipoitem);
    itens.setParam("pcc", pcc);
    itens.setParam("cta", cta);
    itens.setParam("reg", empregador);
    itens.setParam("emp2", emp);
    itens.setParam("tip2", tipoitem);
    itens.setParam("pcc2", pcc);
    itens.exec();
    const QStringList& nomes = provisoes();
    for (int i = 0; i < nomes.size(); ++i) {
        // rdb$database holds a single row, so the select gives one row to insert, or none when the
        // provision is already there.
        Dataset p(conexao);
        p.setSql("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prodhd, prodhc, "
                 "prohpd, prohpc, protde, protcr) "
                 "select :emp, :tip, :pcc, :cta, :cod, :nom, '', '', '', '', 0, 0, 0, 0 from rdb$database "
                 "where not exists (select l.lcpemp from lcp l where l.lcpemp=:emp2 and l.lcptip=:tip2 and "
                 "l.lcppcc=:pcc2 and l.procod=:cod2) ");
        p.setParam("emp", emp);
        p.setParam("tip", tipoitem + 2);
        p.setParam("pcc", pcc);
        p.setParam("cta", cta);
        // The code comes from the provision's place in provisoes(): the first is 10001, the second
        // 10002. Reordering that list would tie stored rows to other provisions.
        p.setParam("cod", 10001 + i);
        p.setParam("nom", nomes[i]);
        p.setParam("emp2", emp);
        p.setParam("tip2", tipoitem + 2);
        p.setParam("pcc2", pcc);
        p.setParam("cod2", 10001 + i);
        p.exec();
    }
}
} // namespace

void registrarleiautege(Connection& conexao, int emp, int empregador, int plano, int lcotip, int nivelposicao,
                        const std::function<void(const QString&)>& centro) {
    // The update reaches each lco row of the establishment, not just row 0. When it touches none,
    // row 0 is created to hold the kind and level.
    Dataset u(conexao);
    u.setSql("update lco set lcotip=:tip, lconiv=:niv where lcoemp=:emp ");
    u.setParam("tip", lcotip);
    u.setParam("niv", nivelposicao);
    u.setParam("emp", emp);
    if (u.exec() == 0) {
        Dataset i(conexao);
        i.setSql("insert into lco (lcoemp, lcoseq, lcocod, lcodsc, lcotip, lconiv) "
                 "values (:emp, 0, :cod, 'DADOS PRINCIPAIS', :tip, :niv) ");
        i.setParam("emp", emp);
        i.setParam("cod", QString::number(emp));
        i.setParam("tip", lcotip);
        i.setParam("niv", nivelposicao);
        i.exec();
    }
    if (lcotip == 1) {
        Dataset c(conexao);
        c.setSql("select pcccod, pcccta, pccnom from pcc where pccemp=:emp and pccniv=:niv order by pccnom");
        c.setParam("emp", plano);
        // The level arrives as a list position counted from 0, while pccniv counts from 1:
        // position 2 reads level 3.
        c.setParam("niv", nivelposicao + 1);
        c.open();
        for (c.first(); !c.eof(); c.next()) {
            if (centro) centro(c.field("pccnom").asString());
            registrarlinhas(conexao, emp, empregador, 1, int(c.field("pcccod").asInteger()),
                            c.field("pcccta").asString());
        }
    } else {
        registrarlinhas(conexao, emp, empregador, 0, 0, QString(""));
    }
}

// Codes above 9002 enter neither total: a provision such as 10001 is listed with its value but not
// added.
void TotaisDoGe::somar(const LancamentoContabil& l) {
    if (l.pro_cod <= 5000)
        creditos += l.cal_val;
    else if (l.pro_cod <= 9002)
        debitos += l.cal_val;
}

QList<LinhaDoRelatorio> linhasdalistagemge(const QList<LancamentoContabil>& lancamentos,
                                   const QList<CentroDaListagem>& centros, bool porcentro) {
    QList<LinhaDoRelatorio> r;
    // Appends one group to r: title, column headings, entries and totals. The new page depends on
    // r already having lines, so the first group stays on the opening page.
    const auto grupo = [&](const QString& titulo, const QList<LancamentoContabil>& linhas) {
        LinhaDoRelatorio c = linhadorelatorio("C", titulo);
        c.novapagina = !r.isEmpty();
        r << c << linhadorelatorio("H", "Descrição", {{0, "Cód."}, {1, "Valor"}});
        TotaisDoGe t;
        for (const LancamentoContabil& l : linhas) {
            t.somar(l);
            r << linhadorelatorio("D", l.pro_nom, {{0, QString::number(l.pro_cod)}, {1, l.cal_val.format(",0.00")}});
        }
        r << linhadorelatorio("T", "Total de Créditos: " + t.creditos.format(",0.00").rightJustified(10, u' ') +
                                       "     Total de Débitos: " + t.debitos.format(",0.00").rightJustified(10, u' '));
    };
    if (!porcentro) {
        // Without centres one untitled group takes the whole list; even an empty list prints its
        // headings and totals.
        grupo(QString(), lancamentos);
        return r;
    }
    for (const CentroDaListagem& c : centros) {
        QList<LancamentoContabil> docentro;
        // The match is on the centre's pcccta text, and the entries keep the order in which they
        // came.
        for (const LancamentoContabil& l : lancamentos)
            if (l.lcp_cta == c.pcccta) docentro << l;
        if (!docentro.isEmpty()) grupo(c.pccnom, docentro);
    }
    return r;
}

std::unique_ptr<Tffrtlinhas> Tffrtge(const QList<LancamentoContabil>& lancamentos,
                                     const QList<CentroDaListagem>& centros, bool porcentro,
                                     const QString& mesextenso, Connection* conexao) {
    auto l = std::make_unique<Tffrtlinhas>("  CONTABILIZAÇÃO", QStringList{"Descrição", "Cód.", "Valor"}, false, conexao);
    l->nomedorelatorio = "Contabilização da Folha de Pagamento";
    l->mesextenso = mesextenso;
    l->linhas = linhasdalistagemge(lancamentos, centros, porcentro);
    return l;
}
