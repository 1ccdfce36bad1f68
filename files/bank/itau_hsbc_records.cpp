// The 240-column credit files that Itaú and HSBC derive from CNAB 240, and Itaú's file that carries each
// worker's payslip (segments D, E and F after the credit's segment A). Neither bank's file looks up the
// head office: the registration is the account's, or the establishment's.
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"

namespace {

// Holds the company's texts already cut or filled to their column widths, so the record builders
// only join them. empresaitau builds it once per file, and the headers, segment A and the trailers
// of itau and itauholerite all read that one copy.
struct EmpresaItau {
    QString banco, inscricao, agencia, conta, digito, nome, nomedobanco, forma;
    QString endereco, numero, complemento, cidade, cep, estado;
    // Positions 18-102 of the headers.
    QString campos18a102(const QString& tipo, const QString& convenio) const {
        // The widths 1 + 14 + 20 + 5 + 1 + 12 + 1 + 1 + 30 make the 85 columns, so tipo must be
        // one character and convenio twenty. A piece of another width would shift everything after
        // it in the record.
        return tipo + inscricao + convenio + agencia + " " + conta + " " + digito + nome;
    }
};

EmpresaItau empresaitau(const EmpresaDoCredito& e) {
    const Campos empresa(contadaempresa());
    EmpresaItau i;
    i.banco = empresa.zeros(e.bannum, 3, "banco");
    i.inscricao = empresa.zeros(e.inscricao(), 14, "CNPJ/CPF");
    i.agencia = empresa.zeros(e.agenum.trimmed().left(5), 5, QString::fromUtf8("agência"));
    const QString conta = retirarpontuacao(e.banc_c.trimmed());
    // The last character left by retirarpontuacao is the check digit, and what precedes it is the
    // account: 123456 gives account 000000012345 and digit 6. With an empty account the size minus
    // one is negative, which QString::left takes as the whole string, so qMax holds it at zero;
    // the digit is then a blank.
    i.conta = empresa.zeros(conta.left(qMax<qsizetype>(0, conta.size() - 1)), 12, "conta corrente");
    i.digito = conta.isEmpty() ? QString(" ") : conta.right(1);
    i.nome = Campos::cortado(e.empnom, 30);
    i.nomedobanco = Campos::cortado(e.bannom, 30);
    // Itaú reads the payment form from the first two characters of banide. The same account field
    // serves hsbc as a six-character agreement code, so its content depends on the bank of the
    // layout.
    i.forma = empresa.zeros(retirarpontuacao(e.banide.trimmed().left(2)), 2, "forma de pagamento");
    i.endereco = Campos::cortado(e.empend, 30);
    i.numero = empresa.zeros(e.empnum, 5, QString::fromUtf8("número do endereço"));
    i.complemento = Campos::cortado(e.empcpl, 15);
    i.cidade = Campos::cortado(e.empcid, 20);
    i.cep = empresa.zeros(e.empcep.trimmed().left(8), 8, "CEP");
    i.estado = empresa.brancos(e.empnuf.trimmed(), 2, "UF");
    return i;
}

// The registration kind: the account's bantip where its registration is filled, otherwise by the
// establishment's kind (the same rule as the other files).
QString tipoitau(const EmpresaDoCredito& e) { return e.tipodeinscricao(); }

// versao fills positions 15 to 17 and is the only difference between the two Itaú file headers:
// itau passes 080 and itauholerite 081.
QString cabecalhodoarquivoitau(const ArquivoDoCredito& a, const EmpresaItau& i, const QString& versao) {
    return (Registro(240) << i.banco << "0000" << "0" << espacos(6) << versao
                          << i.campos18a102(tipoitau(a.empresa), espacos(20)) << i.nomedobanco << espacos(10) << "1"
                          << data(a.remessa, "ddMMyyyy") << a.hora.toString("HHmmss") << replicar("0", 9)
                          << replicar("0", 5) << espacos(69))
        .linha();
}

// Segment A of Itaú; `documento` fills positions 74-93.
QString segmentoaitau(const ArquivoDoCredito& a, const EmpresaItau& i, const FuncionarioDoCredito& f, int n,
                      const QString& documento) {
    const Campos c(funcionariocomo(f));
    QString conta = retirarpontuacao(f.funcco.trimmed()).left(13);
    // The account is filled to 13 places before it is split, so the check digit is at index 12
    // however short the number is: 123456 becomes 0000000123456, written as 000000012345, a blank
    // and 6.
    conta = c.zeros(conta, 13, "conta corrente");
    // The pieces before documento take 73 columns, so documento must be exactly 20 wide. itau
    // passes the registration there, itauholerite the payslip code of 15 columns and five blanks.
    return (Registro(240) << i.banco << "0001" << "3" << c.numero(n, 5, QString::fromUtf8("número do registro")) << "A"
                          << "000" << "000" << i.banco << "0"
                          << c.zeros(f.funcag.trimmed().left(4), 4, QString::fromUtf8("agência")) << " " << conta.left(12)
                          << " " << conta.mid(12, 1) << Campos::cortado(f.funnom, 30) << documento
                          << data(a.pagamento, "ddMMyyyy") << "REA" << replicar("0", 15) << c.valor(f.calval, 15, "valor")
                          << espacos(20) << replicar("0", 8) << replicar("0", 15) << espacos(20) << replicar("0", 6)
                          << replicar("0", 14) << espacos(2) << "00004" << espacos(5) << "0" << espacos(10))
        .linha();
}

// n is the number of detail records written, not of workers. The batch trailer adds its own header
// and trailer (n + 2), and the file trailer also counts the file's header and trailer (n + 4):
// three details give 5 and 7. The count of 000001 holds because every record goes in the single
// batch 0001.
QStringList trailersitau(const EmpresaItau& i, int n, Money total) {
    const Campos empresa(contadaempresa());
    return {(Registro(240) << i.banco << "0001" << "5" << espacos(9)
                           << empresa.numero(n + 2, 6, QString::fromUtf8("número de registros"))
                           << empresa.valor(total, 18, "total") << replicar("0", 18) << espacos(181))
                .linha(),
            (Registro(240) << i.banco << "9999" << "9" << espacos(9) << "000001"
                           << empresa.numero(n + 4, 6, QString::fromUtf8("número de registros")) << espacos(211))
                .linha()};
}

} // namespace

// Writes one segment A per worker, so here n is both the record number and the number of credits.
// An empty list still yields four lines: the two headers and the two trailers with a zero total.
QStringList itau(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaItau i = empresaitau(a.empresa);
    QStringList linhas{cabecalhodoarquivoitau(a, i, "080")};
    // The 15 blanks after the address number keep the place where itauholerite writes the address
    // complement; the city has to start at the same column in both batch headers.
    linhas << (Registro(240) << i.banco << "0001" << "1" << "C" << "30" << i.forma << "040" << " "
                             << i.campos18a102(tipoitau(a.empresa), espacos(20)) << espacos(40) << i.endereco << i.numero
                             << espacos(15) << i.cidade << i.cep << i.estado << espacos(18))
                  .linha();
    int n = 0;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        // The number is advanced before use, so the first detail is 1 and n ends as the count that
        // trailersitau needs.
        linhas << segmentoaitau(a, i, f, ++n, c.brancos(f.matricula().trimmed(), 20, QString::fromUtf8("matrícula")));
    }
    linhas << trailersitau(i, n, total);
    return linhas;
}

// Builds its records without EmpresaItau because the columns differ: the agreement code is filled
// in, the agency of the worker takes five digits instead of four, and accounts keep the check
// digit attached. The order is the same as in itau: two headers, one segment A per worker, two
// trailers.
QStringList hsbc(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const QString banco = empresa.zeros(e.bannum, 3, "banco");
    const QString compensacao = empresa.zeros(e.bancmp, 3, QString::fromUtf8("código de compensação"));
    // Shared by the file header and the batch header, which both put 17 columns before it. The
    // account goes whole into 13 digits, where Itaú uses 12 digits, a blank and the check digit;
    // both come to 85 columns.
    const QString campos18a102 =
        e.tipodeinscricao() + empresa.zeros(e.inscricao(), 14, "CNPJ/CPF") +
        empresa.zeros(retirarpontuacao(e.banide.trimmed().left(6)), 6, QString::fromUtf8("convênio")) + espacos(14) +
        empresa.zeros(e.agenum.trimmed().left(5), 5, QString::fromUtf8("agência")) + " " +
        empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 13, "conta corrente") + " " + Campos::cortado(e.empnom, 30);
    QStringList linhas;
    linhas << (Registro(240) << banco << "0000" << "0" << espacos(9) << campos18a102 << Campos::cortado(e.bannom, 30)
                             << espacos(10) << "1" << data(a.remessa, "ddMMyyyy") << a.hora.toString("HHmmss")
                             << empresa.numero(a.lote, 6, QString::fromUtf8("número do lote")) << "020"
                             << "01600CPGY2K" << espacos(63))
                  .linha();
    linhas << (Registro(240) << banco << "0001" << "1" << "C" << "30" << "01" << "020" << " " << campos18a102
                             << espacos(70) << "00000" << espacos(63))
                  .linha();
    // The calculation index counts from 0 and the file from 1, in two digits: index 0 gives 01 and
    // index 11 gives 12. It is appended to the registration in the document number, so the same
    // worker gets different numbers for different calculations: 1234 with 01 becomes 123401,
    // zero-filled to 16.
    const QString calculo = QString("%1").arg(a.calculo + 1, 2, 10, QChar('0'));
    int n = 0;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        ++n;
        // The amount has 13 digits after 17 blanks and ends at column 134, the same column where
        // Itaú's 15-digit amount ends.
        linhas << (Registro(240) << banco << "0001" << "3" << c.numero(n, 5, QString::fromUtf8("número do registro"))
                                 << "A" << "0" << "00" << compensacao << banco
                                 << c.zeros(f.funcag.trimmed().left(5), 5, QString::fromUtf8("agência")) << " "
                                 << c.zeros(retirarpontuacao(f.funcco.trimmed()).left(13), 13, "conta corrente") << " "
                                 << Campos::cortado(f.funnom, 30)
                                 << c.zeros((f.matricula().trimmed() + calculo).left(16), 16, "documento") << espacos(4)
                                 << data(a.pagamento, "ddMMyyyy") << "R$ " << espacos(17) << c.valor(f.calval, 13, "valor")
                                 << espacos(95) << "0" << espacos(10))
                      .linha();
    }
    // Only segment A records are counted in n, so two workers give 4 records in the batch and 6 in
    // the file.
    linhas << (Registro(240) << banco << "0001" << "5" << espacos(9)
                             << empresa.numero(n + 2, 6, QString::fromUtf8("número de registros")) << espacos(3)
                             << empresa.valor(total, 15, "total") << espacos(199))
                  .linha();
    linhas << (Registro(240) << banco << "9999" << "9" << espacos(9) << "000001"
                             << empresa.numero(n + 4, 6, QString::fromUtf8("número de registros")) << espacos(211))
                  .linha();
    return linhas;
}

namespace {

// One row of the table below, chosen once per file from the calculation index; it applies to every
// worker in the file.
struct Holerite {
    const char* finalidade;
    const char* titulo;
    bool totais;
};

// By the item of "Cálculo": the batch's purpose, the payslip's title and whether segment D reads the
// totals of the calculation.
const Holerite holerites[] = {
    {"01", "Recibo de Pagamento de Salário", true},
    {"02", "Recibo de Adiantamento Quinzenal", true},
    {"07", "", false},
    {"08", "", false},
    {"04", "Recibo de Adiantamento 13º Salário", true},
    {"04", "Recibo de Pagamento 13-Salário", true},
    {"08", "", false},
    {"01", "", false},
    {"01", "", false},
    {"10", "", false},
    {"10", "", false},
    {"10", "", false},
};

// The rows follow the order of calculosdecreditobancario(), and the bound 12 has to equal the
// number of rows. An index outside 0 to 11 takes the first row instead of reading past the table.
const Holerite& holerite(int calculo) { return holerites[calculo >= 0 && calculo < 12 ? calculo : 0]; }

} // namespace

// Each worker gives a segment A, a D, as many E as the items need and an F, in that order, and all
// of them share the counter n. A worker with five items takes 1 + 1 + 2 + 1 = 5 records, so a file
// with that worker alone has 7 records in the batch and 9 in all.
QStringList itauholerite(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaItau i = empresaitau(a.empresa);
    const Holerite& h = holerite(a.calculo);
    const QString titulo = Campos::cortado(QString::fromUtf8(h.titulo), 48);
    QStringList linhas{cabecalhodoarquivoitau(a, i, "081")};
    // The same columns as the batch header of itau, with 1707 at the start of the 20 agreement
    // columns and the purpose of the calculation in the first two of the 40 that itau leaves
    // blank.
    linhas << (Registro(240) << i.banco << "0001" << "1" << "C" << "30" << i.forma << "040" << " "
                             << tipoitau(a.empresa) << i.inscricao << "1707" << espacos(16) << i.agencia << " " << i.conta
                             << " " << i.digito << i.nome << h.finalidade << espacos(38) << i.endereco << i.numero
                             << i.complemento << i.cidade << i.cep << i.estado << espacos(18))
                  .linha();
    int n = 0;
    Money total;
    // Begins a segment D, E or F with its first 14 columns. It advances n by reference on each
    // call, so it must be called exactly once per record; a second call would leave a gap in the
    // numbering and raise the trailer counts.
    const auto inicio = [&](const Campos& c, const char* segmento) {
        return i.banco + "0001" + "3" + c.numero(++n, 5, QString::fromUtf8("número do registro")) + segmento;
    };
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        // The same code goes into segment A (columns 74 to 88) and segment D (columns 39 to 53),
        // so both records of a worker carry one identifier.
        const QString arqdig = c.brancos(f.arqdig.trimmed(), 15, QString::fromUtf8("código do holerite"));
        linhas << segmentoaitau(a, i, f, ++n, arqdig + espacos(5));
        // Adds the payslip totals with the given codes; a code the worker lacks adds nothing.
        // Where the calculation's row has totais false, the sum stays zero and the field is still
        // written, which keeps the columns in place.
        const auto soma = [&](std::initializer_list<int> codigos) {
            Money s;
            if (h.totais)
                for (int codigo : codigos) s += f.totais.value(codigo);
            return c.valor(s, 15, "total do holerite");
        };
        // The salary comes from the worker's own record and not from soma, so it is written even
        // for calculations that leave the totals at zero.
        linhas << (Registro(240) << inicio(c, "D") << espacos(3) << data(a.mes, "MMyyyy") << Campos::cortado(f.centro, 15)
                                 << arqdig << Campos::cortado(f.funcao, 30) << espacos(16)
                                 << c.numero(f.dmeirf, 2, "dependentes de IR")
                                 << c.numero(f.dmesfa, 2, QString::fromUtf8("dependentes de salário-família"))
                                 << c.zeros(numerocomzeros(0, 0, f.funsem), 2, "horas semanais")
                                 << soma({9009, 9010}) << soma({9006, 9007, 9008}) << soma({9003}) << soma({9004})
                                 << soma({9005}) << c.valor(f.funsal, 15, QString::fromUtf8("salário"))
                                 << soma({9020, 9021, 9022, 9023}) << soma({9014, 9015, 9016}) << "10" << espacos(13))
                      .linha();
        // Four items to a segment E, the last one completed with empty entries.
        for (qsizetype k = 0; k < f.itens.size(); k += 4) {
            Registro e(240);
            e << inicio(c, "E") << espacos(4);
            for (qsizetype j = k; j < k + 4; ++j) {
                // Each entry takes 30 + 5 + 15 columns. With five items the second record holds
                // one item and three blank entries, so the record stays at 14 + 4 + 200 + 22 = 240
                // columns. A worker without items gets no segment E.
                if (j >= f.itens.size()) {
                    e << espacos(30) << espacos(5) << espacos(15);
                    continue;
                }
                const ItemDoCalculo& item = f.itens[j];
                // An item that is zero or negative keeps its name, but its amount is left as 15
                // blanks.
                e << Campos::cortado(item.calnom, 30) << espacos(5)
                  << (item.calval > Money() ? c.valor(item.calval, 15, "valor da verba") : espacos(15));
            }
            linhas << (e << espacos(22)).linha();
        }
        linhas << (Registro(240) << inicio(c, "F") << espacos(3) << titulo << espacos(175)).linha();
    }
    linhas << trailersitau(i, n, total);
    return linhas;
}
