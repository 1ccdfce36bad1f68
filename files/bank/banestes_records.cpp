// The Banestes credit file: 120 columns, header "1", one detail "2" per credit, trailer "9".
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"

// Returns the whole file as a list of lines in the order they must be written. With no workers the
// header and the trailer still come out, with a zero total.
QStringList banestes(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    QStringList linhas;
    linhas << (Registro(120) << "1" << "000001"
                             << empresa.zeros(retirarpontuacao(e.banide.trimmed().left(5)), 5, QString::fromUtf8("convênio"))
                             << Campos::cortado(e.empnom, 30) << empresa.zeros(e.inscricao(), 14, "CNPJ/CPF")
                             << empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 11, "conta corrente")
                             << data(a.remessa, "yyyyMMdd") << "C" << "1" << espacos(3)
                             << data(a.pagamento, "MMyyyy") + "P" << espacos(33))
                  .linha();
    // The header has already used record number 1, so the counter is raised before each detail:
    // three credits are numbered 000002 to 000004.
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        // Only the first character decides: "71" gives "7", while "01" or an empty field falls
        // back to "3".
        const QString tipo = f.funcef.trimmed().left(1);
        linhas << (Registro(120) << "2" << empresa.numero(numero, 6, QString::fromUtf8("número do registro"))
                                 << c.zeros(f.matricula().trimmed().left(9), 9, QString::fromUtf8("matrícula"))
                                 << Campos::cortado(f.funnom, 30) << (tipo == "3" || tipo == "7" ? tipo : QString("3"))
                                 << c.zeros(retirarpontuacao(f.funcco.trimmed().left(11)), 11, "conta corrente")
                                 << c.zeros(retirarpontuacao(f.funcpf.trimmed()), 14, "CPF")
                                 << data(a.pagamento, "yyyyMMdd") << c.valor(f.calval, 11, "valor") << espacos(29))
                      .linha();
    }
    // The total is the sum of the same calval amounts written in the details, so both must keep
    // coming from one loop. The record number here is a fixed 999999, not the counter.
    linhas << (Registro(120) << "9" << "999999" << espacos(6) << empresa.valor(total, 17, "total") << espacos(90))
                  .linha();
    return linhas;
}
