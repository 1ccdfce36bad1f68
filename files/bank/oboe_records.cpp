// The Oboé salary card files: the deposits that load each worker's card (choice 18) and the
// registration of the workers with a CPF (choice 19).
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"
#include "frame/routines/state_codes.h"

namespace {

// Cut to the width or zeros on the left (the company code and the card account).
QString cortadoouzeros(const QString& valor, int largura) {
    // Keeps the leftmost characters when the value is too long: with width 10, 123 becomes
    // 0000000123, while a twelve-character value loses its last two. Blanks inside the value count
    // towards the width, since nothing is trimmed here.
    return valor.size() > largura ? valor.left(largura) : replicar("0", largura - int(valor.size())) + valor;
}

QString estado(int indice) {
    const QString uf = siglauf(indice);
    // Anything that is not a two-letter code becomes two blanks, so the fields after the state
    // stay in their columns.
    return uf.size() == 2 ? uf : QString("  ");
}

// Every worker received gets a deposit, with or without a CPF, so the trailer can count the list
// itself. An empty list gives just the header and a trailer with zero deposits.
QStringList depositos(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios,
                      const QString& codigo) {
    const Campos empresa(contadaempresa());
    QStringList linhas;
    linhas << (Registro(60) << "0" << "02" << "001" << codigo << data(a.remessa, "ddMMyyyy")
                            << a.hora.toString("HHmmss") << data(a.pagamento, "ddMMyyyy") << espacos(22))
                  .linha();
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        // The deposit record is 62 columns wide (1 + 20 + 10 + 6 + 2 + 23), while its header and
        // trailer have 60.
        linhas << (Registro(62) << "1" << cortadoouzeros(f.funcco, 20) << c.valor(f.calval, 10, "valor")
                                << data(a.mes, "MMyyyy") << "01" << espacos(23))
                      .linha();
    }
    linhas << (Registro(60) << "9" << empresa.numero(funcionarios.size(), 7, QString::fromUtf8("número de depósitos"))
                            << empresa.valor(total, 15, "total") << espacos(37))
                  .linha();
    return linhas;
}

QStringList cadastro(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios,
                     const QString& codigo) {
    const Campos empresa(contadaempresa());
    // The header already carries the number of registrations, so the workers with a CPF are
    // gathered before anything is written. The pointers refer to elements of funcionarios, which
    // must stay unchanged until the loop below ends.
    QList<const FuncionarioDoCredito*> comcpf;
    for (const FuncionarioDoCredito& f : funcionarios)
        if (!f.funcpf.trimmed().isEmpty()) comcpf << &f;
    const QString quantidade = empresa.numero(comcpf.size(), 7, QString::fromUtf8("número de cadastros"));
    QStringList linhas;
    linhas << (Registro(413) << "0" << "01" << "001" << codigo << data(a.remessa, "ddMMyyyy")
                             << a.hora.toString("HHmmss") << quantidade << espacos(376))
                  .linha();
    for (const FuncionarioDoCredito* p : comcpf) {
        const FuncionarioDoCredito& f = *p;
        const Campos c(funcionariocomo(f));
        const QString nacionalidade = f.nacionalidade.isEmpty() ? QString("BRASILEIRA") : f.nacionalidade;
        // The worker has a single area code, which is written before both the telephone and the
        // mobile number.
        const QString ddd = c.zeros(f.funddd, 2, "DDD");
        // The marital status counts from 0 in the worker's data and from 1 in the file, in one
        // column: 0 gives 1 and 8 gives 9. A value outside 0 to 8 becomes 1, which also prevents a
        // second digit from shifting the rest of the record. For the sex, 0 is M and any other
        // value F.
        linhas << (Registro(413) << "1" << cortadoouzeros(f.funcco, 20) << Campos::cortado(f.funnom, 40)
                                 << datasemponto(f.funadm) << "Q" << "05" << "20"
                                 << c.zeros(retirarpontuacao(f.funcpf.trimmed()), 11, "CPF")
                                 << Campos::cortado(f.funrge, 13) << Campos::cortado(f.funmae, 40) << espacos(8)
                                 << "SSP       " << estado(f.funoem) << datasemponto(f.funnct)
                                 << (f.funsex == 0 ? "M" : "F")
                                 << QString::number(f.funciv >= 0 && f.funciv <= 8 ? f.funciv + 1 : 1)
                                 << Campos::cortado(f.funcnc, 20) << Campos::cortado(nacionalidade.left(20), 20)
                                 << Campos::cortado(f.funema, 35)
                                 << c.brancos(retirarpontuacao(f.funcep.trimmed()).left(8), 8, "CEP")
                                 << c.zeros(f.funnum, 5, QString::fromUtf8("número do endereço")) << espacos(20)
                                 << Campos::cortado(f.funend, 40) << Campos::cortado(f.funbai, 30)
                                 << Campos::cortado(f.funcid, 30) << estado(f.funest) << ddd
                                 << c.zeros(f.funfon, 8, "telefone") << ddd << c.zeros(f.funcel, 8, "celular") << "E"
                                 << espacos(14))
                      .linha();
    }
    // Repeats the header's count; the 15 zeros stand where the deposit file writes its total, as
    // registrations carry no amount. This trailer has 60 columns, against 413 in the other records
    // of the file.
    linhas << (Registro(60) << "9" << quantidade << replicar("0", 15) << espacos(37)).linha();
    return linhas;
}

} // namespace

// Both files identify the company by banide, brought to ten characters once here. A layout other
// than 18 or 19 returns an empty list, without even a header.
QStringList oboecard(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const QString codigo = cortadoouzeros(a.empresa.banide, 10);
    if (a.leiaute == 18) return depositos(a, funcionarios, codigo);
    if (a.leiaute == 19) return cadastro(a, funcionarios, codigo);
    return {};
}
