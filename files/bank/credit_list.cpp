/*
 * Turns the cost centres and their workers into the lines of the printed credit list, and wraps
 * them in a report. Unmarked centres and workers are skipped, and both counts and sums build up
 * from the marked workers during the same pass. The report puts the bank and account line first
 * and the list after it.
 */
#include "files/bank/credit_list.h"

#include "reports/payroll/payments/bank_credit.h"

// The padding never cuts: an amount wider than twelve characters is kept whole and takes more
// room.
QString valordocreditobancario(Money valor) { return valor.format(",0.00").rightJustified(12, u' '); }

QList<LinhaDoRelatorio> linhasdocreditobancario(const QList<CentroDoCredito>& centros) {
    QList<LinhaDoRelatorio> linhas;
    int quantidadegeral = 0;
    Money totalgeral;
    for (const CentroDoCredito& c : centros) {
        if (!c.marcado) continue;
        if (!c.funcionarios.isEmpty() && c.funcionarios.first().marcado) {
            LinhaDoRelatorio titulo = linhadorelatorio("C", c.pccnom);
            // The first title stays on the opening page, under the bank line that Tffrtcre adds;
            // later titles start a new page.
            titulo.novapagina = !linhas.isEmpty();
            linhas << titulo
                   << linhadorelatorio("H", "FUNCIONÁRIO",
                                       {{0, "MATRÍCULA"}, {1, "CPF"}, {2, "AGÊNCIA"}, {3, "C/CORRENTE"}, {4, "VALOR"}});
        }
        int quantidade = 0;
        Money total;
        for (const FuncionarioDoCredito& f : c.funcionarios) {
            if (!f.marcado) continue;
            // A blank CPF is passed on as it stands instead of being formatted.
            linhas << linhadorelatorio("D", f.funnom,
                                       {{0, matriculadocredito(f.funmat, f.funcod)},
                                        {1, f.funcpf.trimmed().isEmpty() ? f.funcpf : cpfdocredito(f.funcpf)},
                                        {2, f.funcag},
                                        {3, f.funcco},
                                        {4, f.calval.format(",0.00")}});
            ++quantidade;
            total += f.calval;
        }
        // A marked centre without marked workers leaves no subtotal.
        if (quantidade > 0)
            linhas << linhadorelatorio("T", "QTDE. FUNCIONÁRIOS " + quantidadedocredito(quantidade),
                                       {{3, "TOTAL"}, {4, valordocreditobancario(total)}});
        quantidadegeral += quantidade;
        totalgeral += total;
    }
    // Printed even when nothing was credited, with zero count and total.
    linhas << linhadorelatorio("T", "QTDE. FUNCIONÁRIOS GERAL " + quantidadedocredito(quantidadegeral),
                               {{3, "TOTAL À PAGAR"}, {4, valordocreditobancario(totalgeral)}});
    return linhas;
}

std::unique_ptr<Tffrtlinhas> Tffrtcre(const QList<CentroDoCredito>& centros, const QString& banco, const QString& conta,
                                      const QString& calculo, Connection* conexao) {
    auto l = std::make_unique<Tffrtlinhas>(
        "RELAÇÃO DE CRÉDITO BANCÁRIO",
        QStringList{"FUNCIONÁRIO", "MATRÍCULA", "CPF", "AGÊNCIA", "C/CORRENTE", "VALOR"}, false, conexao);
    l->nomedorelatorio = "RELAÇÃO DE CRÉDITO BANCÁRIO - " + calculo;
    l->linhas << linhadorelatorio("C", banco, {{3, conta}});
    l->linhas += linhasdocreditobancario(centros);
    return l;
}
