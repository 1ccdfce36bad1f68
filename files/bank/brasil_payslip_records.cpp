// Banco do Brasil's payslip file: 100 columns, a header, per worker an identification record and the
// numbered lines of 48 characters of the payslip, and a trailer with the number of payslips.
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"
#include "frame/routines/date_routines.h"

namespace {

// Counts the seven lines of cabecalho plus the four that brasilrecibo adds per worker (name,
// admission, function, rule). Adding or removing a text line means changing this number too, since
// the announced line count and the item limit both rest on it.
constexpr int linhasdecabecalho = 11;
constexpr int maximodeverbas = 99 - linhasdecabecalho; // line numbers have two digits

// Indexed directly by calculo, 0 to 6, so the order must follow the calculation numbers and the
// range check in brasilrecibo must match the length.
const char* const titulos[] = {"FOLHA DE PAGAMENTO MENSAL", "ADIANTAMENTO QUINZENAL", "FERIAS NORMAIS",
                               "RESCISÃO DE TRABALHO",      "1ª PARCELA 13º SALARIO", "2ª PARCELA 13º SALARIO",
                               "RESCISAO COMPLEMENTAR"};

// The account without its last character (the check digit), zeros on the left to 11.
QString contasemdigito(const Campos& c, const QString& conta) {
    // The last character is dropped after the clean-up, so "123456" becomes "12345" and goes out
    // as "00000012345". For an empty account qMax keeps the length at 0 instead of -1.
    const QString t = retirarpontuacao(conta.trimmed());
    return c.zeros(t.left(qMax<qsizetype>(0, t.size() - 1)), 11, "conta corrente");
}

QString cpfdoholerite(const QString& cpf) {
    // Slices by position: "12345678901" gives "123.456.789-01". A shorter text does not fail,
    // because mid past the end yields nothing, but the separators still appear.
    return cpf.mid(0, 3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.mid(9, 2);
}

} // namespace

QStringList brasilrecibo(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    // Refused before a line is built; the same bounds keep titulos[a.calculo] inside its array.
    if (a.calculo < 0 || a.calculo > 6)
        throw BankFileError(QString::fromUtf8("Leiaute Sem Holerite Para Este Cálculo"));
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    QStringList linhas;
    // The key column holds zeros here and nines in the trailer, where workers have their
    // registration. A stored counter of 7 goes out as batch 8; this function does not advance the
    // counter itself.
    linhas << (Registro(100) << replicar("0", 20) << "00" << "0"
                             << empresa.zeros(e.agenum.trimmed().left(4), 4, QString::fromUtf8("agência"))
                             << contasemdigito(empresa, e.banc_c) << "EDO001"
                             << empresa.zeros(retirarpontuacao(e.banedo.trimmed()), 12, "contrato do holerite")
                             << empresa.numero(a.lote + 1, 6, QString::fromUtf8("número do lote")) << "00315" << "00001"
                             << data(a.mes, "yyyy") << data(a.mes, "MM") << "00" << data(a.pagamento, "ddMMyyyy")
                             << espacos(12))
                  .linha();
    const QString inscricao = e.emptip == 1 ? "CEI " : e.emptip == 2 ? "CPF " : "CNPJ ";
    // Built once and copied into each worker's payslip. Entries may be longer than 48 characters,
    // as they are cut when the line record is written.
    const QStringList cabecalho = {
        "         RECIBO DE PAGAMENTO DE SALARIO         ",
        e.empnom.trimmed(),
        e.empend.trimmed() + ", " + e.empnum + " " + e.empbai.trimmed(),
        "CEP: " + e.empcep + " - " + e.empcid.trimmed() + "/" + e.empnuf,
        inscricao + e.empcgm,
        QString::fromUtf8(titulos[a.calculo]) + " - " + nomedomes(a.mes).trimmed() + "/" + QString::number(a.mes.year()),
        QString(48, '-')};
    int holerites = 0;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        // 88 items plus 11 fixed lines make 99; one more would need a three-digit line number. The
        // exception discards the lines gathered so far, including those of earlier workers.
        if (f.itens.size() > maximodeverbas)
            throw BankFileError(QString::fromUtf8("O holerite de %1 tem %2 verbas e o arquivo do Banco do Brasil "
                                                  "comporta %3; o arquivo não foi gerado.")
                                    .arg(f.funnom.trimmed())
                                    .arg(f.itens.size())
                                    .arg(maximodeverbas));
        // Repeated on the identification record and on each text line, which ties a payslip's
        // records together.
        const QString chave = c.zeros(f.matricula().trimmed(), 20, QString::fromUtf8("matrícula"));
        const QString nome = Campos::cortado(f.funnom, 40);
        const QString cpf = c.brancos(retirarpontuacao(f.funcpf.trimmed()), 11, "CPF");
        // The announced line count must equal textos.size() below: 5 items give 16.
        linhas << (Registro(100) << chave << "00" << "1"
                                 << c.zeros(f.funcag.trimmed().left(4), 4, QString::fromUtf8("agência"))
                                 << contasemdigito(c, f.funcco)
                                 << c.numero(f.itens.size() + linhasdecabecalho, 2, "linhas do holerite") << nome << cpf
                                 << espacos(9))
                      .linha();
        QStringList textos = cabecalho;
        textos << f.matricula().trimmed() + " " + nome.trimmed()
               << "ADMISSAO: " + f.funadm.toString("dd/MM/yyyy") + espacos(9) + "CPF: " + cpfdoholerite(cpf)
               << QString::fromUtf8("FUNÇÃO: ") + f.funcao << QString(48, '-');
        // An item's name is cut so that its value always shows.
        for (const ItemDoCalculo& item : f.itens)
            textos << Campos::cortado(item.calnom, 35) +
                          c.brancosaesquerda(item.calval.format(",0.00"), 13, "valor da verba");
        // Numbers run from 01 without gaps, fixed lines first and items after them. An item fills
        // the 48 columns exactly: 35 for the name and 13 for the value.
        for (int k = 0; k < textos.size(); ++k)
            linhas << (Registro(100) << chave << numerocomzeros(2, 0, k + 1) << "2" << Campos::cortado(textos[k], 48)
                                     << "0" << espacos(28))
                          .linha();
        ++holerites;
    }
    // Counts payslips, not records: two workers with 16 lines each give 2. With no workers the
    // file is just the header and this trailer, with a count of zero.
    linhas << (Registro(100) << replicar("9", 20) << "99" << "9" << replicar("9", 15)
                             << empresa.numero(holerites, 11, "número de holerites") << espacos(51))
                  .linha();
    return linhas;
}
