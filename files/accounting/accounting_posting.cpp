/*
 * Posts payroll lines into the accounting entries as one batch and prints what became of each. The
 * checks come first: conferirantesdacontabilizacao for the input, then conferircompetencia for the
 * month and the generators. contabilizardireto repeats the competence and duplicate-batch checks
 * inside its transaction, because another workstation may have acted in between. A line whose
 * centre, history or account is missing is recorded and skipped, while a thrown error undoes the
 * batch. The resulting lines feed listagemdacontabilizacao.
 */
#include "files/accounting/accounting_posting.h"

#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/report/dot_matrix_pages.h"

// The competence follows the posting date, not the loaded month: a posting on 5 March 2024 gives
// "03/2024" even when `mes` is February. The generators, in contrast, take their year from `mes`.
QString competenciadolote(const LoteDaContabilizacao& l) {
    return QString::number(l.lancamento.month()).rightJustified(2, u'0') + "/" + QString::number(l.lancamento.year());
}

QString geradordolancamento(int ano) { return "GEN_LCT" + QString::number(ano) + "COD_ID"; }
QString geradordolote(int ano) { return "GEN_LOTE" + QString::number(ano); }

namespace {
// The batch of that name posted in the posting date's month, if any.
std::optional<Refusal> loteexistente(Connection& conexao, const LoteDaContabilizacao& l) {
    Dataset q(conexao);
    // The same name may be used again in another month. A posting on 15/03/2024 looks from 01/03
    // to 31/03 and only at entries of origin "F", the mark contabilizardireto writes.
    q.setSql("select first 1 lctemp, lctlot, lctnlo, lctdia from lct where lctemp=:emp and lctdia>=:ini "
             "and lctdia<=:fin and lctori=:ori and lctnlo=:lot ");
    q.setParam("emp", l.empresamatriz);
    q.setParam("ini", primeirodiadomes(l.lancamento));
    q.setParam("fin", ultimodiadomes(l.lancamento));
    q.setParam("ori", QString("F"));
    q.setParam("lot", l.nomedolote.trimmed());
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return Refusal{"Necessário Excluir o Lote " + q.field("lctlot").asString() + "/" +
                       q.field("lctnlo").asString().trimmed() + " Importado Em " +
                       q.field("lctdia").asDate().toString("dd/MM/yyyy"),
                   "grade"};
}

bool geradorexiste(Connection& conexao, const QString& nome) {
    Dataset q(conexao);
    // Firebird keeps unquoted names in upper case, and the names built above are upper case
    // already, so they compare directly.
    q.setSql("select rdb$generator_name from rdb$generators where rdb$generator_name=:nome ");
    q.setParam("nome", nome);
    q.open();
    return !q.isEmpty();
}

int proximo(Connection& conexao, const QString& gerador) {
    Dataset q(conexao);
    // A generator's name cannot be a bound parameter, so it is joined into the text. GEN_ID works
    // outside transaction control: a number drawn in a write that rolls back is not given again,
    // which leaves gaps.
    q.setSql("select cast (GEN_ID (" + gerador + ", 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}

int maior(Connection& conexao, const QString& coluna, int emp, const QDate& ini, const QDate& fin) {
    Dataset q(conexao);
    // No entries in the range gives 0, so numbering starts at 1. The column name is joined into
    // the statement and must come from the code, not from typed text.
    q.setSql("select coalesce (max (" + coluna + "), 0) as ultimo from lct where lctemp=:emp and lctdia>=:ini and "
             "lctdia<=:fin");
    q.setParam("emp", emp);
    q.setParam("ini", ini);
    q.setParam("fin", fin);
    q.open();
    return int(q.field("ultimo").asInteger());
}

// The competence's row, locked for the rest of the write when `travar`: another workstation posting the same
// competence waits for this write and then finds its numbers taken.
std::optional<QString> competenciaaberta(Connection& conexao, const LoteDaContabilizacao& l, bool travar) {
    Dataset q(conexao);
    q.setSql(QString("select ctrsie from ctr where ctrcg1=:cg1 and ctrdte=:dte") + (travar ? " with lock" : ""));
    q.setParam("cg1", l.raizcnpj);
    q.setParam("dte", competenciadolote(l));
    q.open();
    // A competence without a row counts as closed too, so the accounting system must have created
    // it before anything is posted.
    if (q.isEmpty() || q.field("ctrsie").asString().trimmed().toUpper() == "FECHADO")
        return "Liberar a Competência " + competenciadolote(l) + " no Sistema Contabil";
    return std::nullopt;
}
} // namespace

std::optional<Refusal> conferirantesdacontabilizacao(Connection& conexao, bool integrado, bool carregado,
                                                     const LoteDaContabilizacao& l) {
    // The tests on plain values stand before the query, which needs the batch name and the company
    // that they check.
    if (!integrado) return Refusal{"Sistema Não Integrado Com a Contabilidade", ""};
    if (!carregado) return Refusal{"Sem Dados Para Exportação Contábil", "grade"};
    if (l.nomedolote.trimmed().isEmpty()) return Refusal{"Informe o Nome do Lote", "nomedolote"};
    if (l.empresamatriz == 0) return Refusal{"Matriz Para Lançamentos Não Localizada", ""};
    return loteexistente(conexao, l);
}

std::optional<QString> conferircompetencia(Connection& conexao, const LoteDaContabilizacao& l) {
    // This check takes no lock; contabilizardireto asks again with one.
    if (auto fechada = competenciaaberta(conexao, l, false)) return fechada;
    QStringList faltam;
    // Only this function checks the generators, so it must run before contabilizardireto, where a
    // missing one would raise a database error. Both names are tested before answering, so the
    // message lists what is missing in one go.
    for (const QString& g : {geradordolancamento(l.mes.year()), geradordolote(l.mes.year())})
        if (!geradorexiste(conexao, g)) faltam << g;
    if (!faltam.isEmpty())
        return "Geradores do Ano " + QString::number(l.mes.year()) + " Não Criados no Sistema Contabil: " +
               faltam.join(", ");
    return std::nullopt;
}

QString linhadalistagem(const LinhaContabilizada& l) {
    const QString valor = l.valor.format(",0.00").rightJustified(10, u' ');
    const QString conta = l.conta.leftJustified(30, u' ');
    // The value starts after 62 characters in all three layouts (30 for the account, a blank, 30
    // for the text, a blank), provided the account fits its 30. Only the history is cut to its
    // width; a longer account would push the rest to the right.
    if (l.recusa.isEmpty())
        return conta + " " + l.historico.leftJustified(30, u' ', true) + " " + valor + "  " + "lancamento importado";
    if (l.recusa == "C. DE CUSTOS NAO LOCALIZADO")
        return conta + " " + " C. DE CUSTOS NAO LOCALIZADO   " + valor + " " + "ERRO - NAO IMPORTADO";
    return conta + " " + l.recusa.leftJustified(30, u' ') + " " + valor + " " + "ERRO - NAO IMPORTADO";
}

ResultadoDaContabilizacao contabilizardireto(Connection& conexao, const LoteDaContabilizacao& l,
                                             const QList<LancamentoContabil>& linhas) {
    return runWrite(conexao, [&] {
        ResultadoDaContabilizacao r;
        // The lock comes before the duplicate check and the numbering, so a second workstation
        // waits here before it has read either.
        if (auto fechada = competenciaaberta(conexao, l, true)) throw DatabaseError(*fechada);
        if (auto repetido = loteexistente(conexao, l)) throw DatabaseError(repetido->message);
        const QDate ini = primeirodiadomes(l.lancamento), fin = ultimodiadomes(l.lancamento);
        int lctlte = 0, lctnum = 0;
        for (const LancamentoContabil& x : linhas) {
            // Each line posts one side: type 0 reads the debit fields, any other type the credit
            // fields.
            const bool debito = x.tipolcto == 0;
            LinhaContabilizada s;
            s.conta = (debito ? x.pro_cde : x.pro_ccr).trimmed();
            const int codigohistorico = debito ? x.pro_hpd : x.pro_hpc;
            s.historico = debito ? x.pro_dhd : x.pro_dhc;
            const QString centro = (debito ? x.pro_ccd : x.pro_ccc).trimmed();
            s.valor = x.cal_val;
            int pcccod = 0;
            QString pccnom;
            // The centre is optional; without one the entry gets centre code 0 and a blank name.
            if (!centro.isEmpty()) {
                Dataset c(conexao);
                c.setSql("select * from pcc where pccemp=:emp and pcccta=:cta");
                c.setParam("emp", l.codigoplanocentros);
                c.setParam("cta", centro);
                c.open();
                if (c.isEmpty()) {
                    // The listing has no centre column, so the missing centre takes the account's
                    // place to show what could not be found.
                    s.conta = centro;
                    s.recusa = "C. DE CUSTOS NAO LOCALIZADO";
                    r.linhas << s;
                    continue;
                }
                pcccod = int(c.field("pcccod").asInteger());
                pccnom = c.field("pccnom").asString();
            }
            // A history code above 0 replaces the line's own text with the registered one; without
            // a code the line's text is posted.
            if (codigohistorico > 0) {
                Dataset h(conexao);
                h.setSql("select hisnom from HIS where hisemp=:emp and hiscod=:cod ");
                h.setParam("emp", l.empresahistorico);
                h.setParam("cod", codigohistorico);
                h.open();
                if (h.isEmpty()) {
                    s.recusa = "HISTORICO NAO ENCONTRADO";
                    r.linhas << s;
                    continue;
                }
                s.historico = h.field("hisnom").asString();
            }
            Dataset p(conexao);
            p.setSql("select * from pco where pcoemp=:emp and pcocta=:cta ");
            p.setParam("emp", l.codigoplanocontas);
            // The account is only trimmed and no mask is applied, so it must already be written as
            // the chart stores it.
            p.setParam("cta", s.conta);
            p.open();
            if (p.isEmpty()) {
                s.recusa = "CONTA NAO LOCALIZADA";
                r.linhas << s;
                continue;
            }
            // Numbers are drawn at the first line that passes the checks. When every line is
            // refused, no generator moves and `lote` stays 0. The batch number continues the
            // posting year's highest, the entry number the month's: after 240, the first two
            // entries get 241 and 242.
            if (r.lancados == 0) {
                r.lote = 1 + maior(conexao, "lctlot", l.empresamatriz, primeirodiadoano(l.lancamento),
                                   ultimodiadoano(l.lancamento));
                lctlte = proximo(conexao, geradordolote(l.mes.year()));
                lctnum = maior(conexao, "lctnum", l.empresamatriz, ini, fin);
            }
            s.lctnum = ++lctnum;
            Dataset i(conexao);
            i.setSql("insert into lct ( "
                     "lctemp, lctcod, lctdia, lctnum, lctcgc, lctcgl, lcthis, "
                     "lctrpc, lctcpc, lctval, lctpco, lctori, lctlot, lctcde, lctln1, "
                     "lctln2, lctln3, lctln4, lctdlc, lctrcc, lctccc, lctncc, lctnlo, "
                     "lctncp, lctlte, lctdhi, lctpcc, lctcad) values ( "
                     ":emp, :cod, :dia, :num, :cgc, :cgl, :his, "
                     ":rpc, :cpc, :val, :pco, :ori, :lot, :cde, :ln1, "
                     ":ln2, :ln3, :ln4, :dlc, :rcc, :ccc, :ncc, :nlo, "
                     ":ncp, :lte, :dhi, :pcc, :cad) ");
            i.setParam("emp", l.empresamatriz);
            // The entry's code comes from the generator, apart from `lctnum`, which counts within
            // the month.
            i.setParam("cod", proximo(conexao, geradordolancamento(l.mes.year())));
            i.setParam("dia", l.lancamento);
            i.setParam("num", s.lctnum);
            i.setParam("cgc", l.numerobasecgc);
            i.setParam("cgl", l.numerobasecgc);
            i.setParam("his", codigohistorico);
            i.setParam("rpc", int(p.field("pcocod").asInteger()));
            i.setParam("cpc", s.conta);
            // Only the posted value is rounded, so 10.005 goes in as 10.01; the listing formats
            // the amount as loaded.
            i.setParam("val", x.cal_val.rounded(2, Rounding::HalfUp));
            i.setParam("pco", l.codigoplanocontas);
            i.setParam("ori", QString("F"));
            i.setParam("lot", r.lote);
            i.setParam("cde", x.tipolcto);
            i.setParam("ln1", s.historico);
            i.setParam("ln2", QString(""));
            i.setParam("ln3", QString(""));
            i.setParam("ln4", QString(""));
            i.setParam("dlc", l.competenciaatual);
            i.setParam("rcc", pcccod);
            i.setParam("ccc", centro);
            i.setParam("ncc", pccnom);
            i.setParam("nlo", l.nomedolote);
            i.setParam("ncp", p.field("pconom").asString());
            i.setParam("lte", lctlte);
            i.setParam("dhi", s.historico);
            i.setParam("pcc", l.codigoplanocentros);
            i.setParam("cad", 0);
            i.exec();
            // Counted after the insert, since a count of 0 is what makes the numbering step above
            // run.
            ++r.lancados;
            r.linhas << s;
        }
        return r;
    });
}

ReportDocument listagemdacontabilizacao(const QString& nomeempresa, const QDate& hoje, const QString& nomedolote,
                                        const QList<LinhaContabilizada>& linhas) {
    PaginasMatriciais p(66, 6);
    int linha = 0;
    const auto cabecalho = [&] {
        if (p.pagina() > 0) p.novapagina();
        // Expanded print doubles the width, so 40 characters span the 80 columns of the rule.
        p.escrever(2, 1, centralizar(nomeempresa.trimmed(), 40), FonteMatricial::NegritoExpandido);
        // Ten characters of date, 62 of title and eight of "PAG: 001" make up the 80 columns.
        p.escrever(3, 1,
                   hoje.toString("dd/MM/yyyy") + centralizar("EXPORTACAO CONTABIL (" + nomedolote + ")", 62) +
                       "PAG: " + QString::number(p.pagina()).rightJustified(3, u'0'),
                   FonteMatricial::Normal);
        p.escrever(4, 1, QString(80, u'-'), FonteMatricial::Normal);
        linha = 5;
    };
    cabecalho();
    for (const LinhaContabilizada& l : linhas) {
        if (linha > 57) cabecalho();
        // A posted line reaches 94 characters, too many for the header's 80 columns, hence the
        // condensed print.
        p.escrever(linha++, 1, linhadalistagem(l), FonteMatricial::Condensada17);
    }
    p.documento.title = "EXPORTAÇÃO CONTABIL";
    // The document is a member of a local object, which a plain return would copy, so it is moved
    // explicitly.
    return std::move(p.documento);
}
