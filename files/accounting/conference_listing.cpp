/*
 * Turns payroll accounting lines into report rows for checking before they are posted.
 * linhasdaconferencia makes either one group or one per cost centre, and each group carries its
 * own heading, detail rows and totals. The two Tffrt functions wrap such rows in a report form
 * that the caller then owns: one lists the entries, the other the accounts set up for them.
 */
#include "files/accounting/conference_listing.h"

#include "frame/data/dataset.h"

QList<CentroDaListagem> centrosdalistagem(Connection& conexao, int plano, int nivel) {
    Dataset q(conexao);
    // The order by name matters beyond this query: linhasdaconferencia prints its groups in the
    // order of this list.
    q.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    q.setParam("emp", plano);
    q.setParam("niv", nivel);
    q.open();
    QList<CentroDaListagem> r;
    for (q.first(); !q.eof(); q.next())
        r << CentroDaListagem{q.field("pcccta").asString(), q.field("pccnom").asString()};
    return r;
}

void TotaisDaConferencia::somar(const LancamentoContabil& l) {
    // Type 2 may carry both sides and counts on each side whose account is filled. A line of
    // 100.00 with both accounts adds 100.00 to debits and to credits and leaves the difference
    // unchanged.
    if (l.tipolcto == 0 || (l.tipolcto == 2 && !l.pro_cde.trimmed().isEmpty())) debitos += l.cal_val;
    if (l.tipolcto == 1 || (l.tipolcto == 2 && !l.pro_ccr.trimmed().isEmpty())) creditos += l.cal_val;
}

Money TotaisDaConferencia::diferenca() const {
    const Money d = debitos - creditos;
    // The sign is dropped, so the result tells how far the sides differ but not which is larger.
    return d.isNegative() ? -d : d;
}

namespace {
QString n102(Money m) { return m.format(",0.00").rightJustified(10, u' '); }

void grupo(QList<LinhaDoRelatorio>& r, const QString& titulo, const QList<LancamentoContabil>& linhas) {
    LinhaDoRelatorio c = linhadorelatorio("C", titulo);
    // Tested before the heading is added: the first group finds the list empty and starts without
    // a page break, later ones begin a new page.
    c.novapagina = !r.isEmpty();
    r << c;
    r << linhadorelatorio("H", "Descrição",
                          {{0, "Lcto"}, {1, "Cód."}, {2, "C. de Custos"}, {3, "Debitar"}, {4, "Creditar"},
                           {5, "Histórico Déb.  -  Créd."}, {6, "Valor"}});
    // The totals start from zero in each group, so every centre shows its own difference.
    TotaisDaConferencia t;
    for (const LancamentoContabil& l : linhas) {
        t.somar(l);
        // A unified line shows neither name nor code. The cell numbers must match those of the "H"
        // row above.
        r << linhadorelatorio("D", l.unificado ? QString() : l.pro_nom,
                              {{0, tipodolancamento(l.tipolcto)},
                               {1, l.unificado ? QString() : QString::number(l.pro_cod)},
                               {2, l.lcp_cta},
                               {3, l.pro_cde},
                               {4, l.pro_ccr},
                               {5, QString::number(l.pro_hpd) + " - " + QString::number(l.pro_hpc)},
                               {6, l.cal_val.format(",0.00")}});
    }
    r << linhadorelatorio("T", "Total de Débitos: " + n102(t.debitos))
      << linhadorelatorio("T", "Total de Créditos: " + n102(t.creditos))
      << linhadorelatorio("T", "Diferença: " + n102(t.diferenca()));
}
} // namespace

QList<LinhaDoRelatorio> linhasdaconferencia(const QList<LancamentoContabil>& lancamentos,
                                            const QList<CentroDaListagem>& centros, bool porcentro) {
    QList<LinhaDoRelatorio> r;
    if (!porcentro) {
        // The single group is made even without entries, giving a heading and zero totals.
        grupo(r, QString(), lancamentos);
        return r;
    }
    for (const CentroDaListagem& c : centros) {
        QList<LancamentoContabil> docentro;
        for (const LancamentoContabil& l : lancamentos)
            if (l.lcp_cta == c.pcccta) docentro << l;
        // A centre with no lines gets no group, so no empty page. Lines join a centre only when
        // `lcp_cta` equals its `pcccta` exactly.
        if (!docentro.isEmpty()) grupo(r, c.pccnom, docentro);
    }
    return r;
}

std::unique_ptr<Tffrtlinhas> Tffrtctb(const QList<LancamentoContabil>& lancamentos,
                                      const QList<CentroDaListagem>& centros, bool porcentro,
                                      const QString& mesextenso, Connection* conexao) {
    auto l = std::make_unique<Tffrtlinhas>(
        "  CONTABILIZAÇÃO",
        QStringList{"Descrição", "Lcto", "Cód.", "C. de Custos", "Debitar", "Creditar", "Histórico Déb.  -  Créd.",
                    "Valor"},
        false, conexao);
    l->nomedorelatorio = "Contabilização da Folha de Pagamento";
    l->mesextenso = mesextenso;
    // "Descrição" is each row's own title, so cell 0 falls under the second heading, "Lcto".
    l->linhas = linhasdaconferencia(lancamentos, centros, porcentro);
    return l;
}

std::unique_ptr<Tffrtlinhas> Tffrtlcp(const QList<QStringList>& contas, const QString& mesextenso, Connection* conexao) {
    auto l = std::make_unique<Tffrtlinhas>("  CONTABILIZAÇÃO",
                                           QStringList{"Descrição", "Cód", "Conta Débito", "Centro Débito", "Hist. Débito",
                                                       "Conta Crédito", "Centro Crédito", "Hist. Crédito"},
                                           true, conexao);
    l->nomedorelatorio = "CONTAS CONTÁBEIS ";
    l->mesextenso = mesextenso;
    // The input holds the code first and the description second, so those two swap places; from
    // the debit account on, cell n takes item n + 1. A short list is allowed, because value()
    // gives an empty text past the end.
    for (const QStringList& c : contas)
        l->linhas << linhadorelatorio("D", c.value(1),
                                      {{0, c.value(0)}, {1, c.value(2)}, {2, c.value(3)}, {3, c.value(4)},
                                       {4, c.value(5)}, {5, c.value(6)}, {6, c.value(7)}});
    return l;
}
