// The Unibanco accounts-payable remittance: 320 columns, header "0", one detail "2" per credit with its
// control number, trailer "9". Choice 13 credits an account, choice 14 a salary card.
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"

namespace {

// The company's fields at their column widths, used both for the records and for the control
// number, so the two agree.
struct EmpresaUnibanco {
    QString agencia, agenciacurta, conta, banco, codigo;
};

EmpresaUnibanco empresaunibanco(const EmpresaDoCredito& e) {
    const Campos empresa(contadaempresa());
    EmpresaUnibanco u;
    u.agencia = empresa.zeros(e.agenum, 4, QString::fromUtf8("agência"));
    // Takes the first three digits after the agency has been filled to four: 1234 gives 123, but
    // 123 is first 0123 and gives 012.
    u.agenciacurta = empresa.zeros(u.agencia.left(3), 3, QString::fromUtf8("agência"));
    u.conta = empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 7, "conta corrente");
    u.banco = empresa.zeros(e.bannum, 3, "banco");
    u.codigo = empresa.zeros(retirarpontuacao(e.banide.trimmed().left(4)), 4, QString::fromUtf8("código da empresa"));
    return u;
}

// Choice 13: the account without its last character (the check digit), in ten digits.
QString contasemdigito(const Campos& c, const FuncionarioDoCredito& f) {
    // The check digit is removed before the cut to ten, so 123456 becomes 0000012345.
    // digitodaconta supplies the removed character, which the detail record carries apart from the
    // account.
    const QString t = retirarpontuacao(f.funcco.trimmed());
    return c.zeros(t.left(qMax<qsizetype>(0, t.size() - 1)).left(10), 10, "conta corrente");
}
QString digitodaconta(const FuncionarioDoCredito& f) {
    const QString t = retirarpontuacao(f.funcco.trimmed());
    return t.isEmpty() ? QString(" ") : t.right(1);
}
// Choice 14: the card account in six digits.
QString contadocartao(const Campos& c, const FuncionarioDoCredito& f) {
    return c.zeros(retirarpontuacao(f.funcco.trimmed().left(6)).left(6), 6, "conta corrente");
}

// A part of the control number: the number times five written as an amount (its digits and "00").
QString parte(qint64 numero, int largura) { return valorcomzeros(largura, Money::fromInt(numero * 5)); }

} // namespace

// Joins two parts of 18 characters in all. The amount in cents is added to one of them before the
// multiplication, so a change of the credit changes the number. For a card with short agency 012
// and a credit of 150.00, the second part is 1200 + 15000 = 16200, times five 81000, written
// 08100000.
QString controledounibanco(const ArquivoDoCredito& a, const FuncionarioDoCredito& f) {
    const EmpresaUnibanco u = empresaunibanco(a.empresa);
    const Campos c(funcionariocomo(f));
    QString numero;
    if (a.leiaute == 14) {
        numero = parte(c.lido(u.codigo + contadocartao(c, f), "conta corrente"), 10) +
                 parte(c.lido(u.agenciacurta + "00", QString::fromUtf8("agência")) + f.calval.cents(), 8);
    } else {
        const QString agencia = c.zeros(f.funcag.trimmed().left(4), 4, QString::fromUtf8("agência"));
        // For an account, bank and agency form the first part and the amount goes with the account
        // number: bank 001 and agency 0123 read as 10123, times five 50615, written 05061500.
        numero = parte(c.lido(u.banco + agencia, QString::fromUtf8("agência")), 8) +
                 parte(c.lido(contasemdigito(c, f), "conta corrente") + f.calval.cents(), 10);
    }
    // A part wider than its place comes with one zero in front: the control number is then
    // characters 2 to 19 of the joined parts.
    return numero.size() > 18 ? numero.mid(1, 18) : numero;
}

QStringList unibanco(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const bool cartao = a.leiaute == 14;
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const EmpresaUnibanco u = empresaunibanco(e);
    const QString remessa = data(a.remessa, "ddMMyy"), pagamento = data(a.pagamento, "ddMMyy");
    QStringList linhas;
    linhas << (Registro(320) << "0" << "1" << "REMESSA" << "08" << "CONTAS A PAGAR" << u.agencia << u.conta
                             << Campos::cortado(e.empnom, 30) << u.banco << Campos::cortado(e.bannom, 15) << remessa
                             << espacos(224) << "000001")
                  .linha();
    // The header is record 000001, so the counter starts at 1 and the first credit is record 2.
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        const QString valor = c.valor(f.calval, 13, "valor");
        const QString matricula = c.zeros(f.matricula().trimmed().left(15), 15, QString::fromUtf8("matrícula"));
        const QString controle = controledounibanco(a, f);
        Registro r(320);
        // Both branches below must add the same 282 columns to these 32, so that the record number
        // always falls in columns 315 to 320. The control number also starts at column 263 in
        // both.
        r << "2" << u.agencia << u.conta << espacos(20);
        if (cartao) {
            r << u.codigo << contadocartao(c, f) << "00" << "0" << u.agenciacurta << "00" << "5051" << valor << matricula
              << remessa << pagamento << Campos::cortado(f.funnom, 30) << espacos(30) << "000" << espacos(77) << "14"
              << espacos(11) << replicar("0", 11) << "01" << espacos(2) << controle << espacos(34);
        } else {
            const QString cpf = retirarpontuacao(f.funcpf.trimmed());
            // The flag before the CPF is 00 when the worker has none and 01 otherwise. The check
            // digit comes last, at column 314, far from its account in columns 41 to 50.
            r << "0" << u.banco << c.zeros(f.funcag.trimmed().left(4), 4, QString::fromUtf8("agência"))
              << contasemdigito(c, f) << "4051" << valor << matricula << remessa << pagamento
              << Campos::cortado(f.funnom, 30) << espacos(110) << "14" << espacos(11) << replicar("0", 11) << "01" << "0"
              << " " << controle << (cpf.isEmpty() ? "00" : "01") << c.zeros(cpf, 14, "CPF") << espacos(10) << "00000"
              << espacos(2) << digitodaconta(f);
        }
        r << empresa.numero(numero, 6, QString::fromUtf8("número do registro"));
        linhas << r.linha();
    }
    // Counts the trailer itself. Taking off header and trailer gives the credits: three credits
    // are records 2 to 4, the trailer is 5, and 5 - 2 = 3. The total number of records is also the
    // trailer's own number, so it is written twice.
    ++numero;
    const QString registros = empresa.numero(numero, 6, QString::fromUtf8("número de registros"));
    linhas << (Registro(320) << "9" << empresa.numero(numero - 2, 6, QString::fromUtf8("número de créditos"))
                             << empresa.valor(total, 13, "total") << registros << espacos(288) << registros)
                  .linha();
    return linhas;
}
