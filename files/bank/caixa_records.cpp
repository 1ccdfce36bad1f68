// The Caixa 150-column credit files: header "A", one detail "E" per credit, trailer "Z".
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"

namespace {

// Choices 6 "PAGAMENTO SALÁRIO", 7 "SALÁRIO AMP. BASE", 8 "SIACC" and 9 "SICOV 150".
QStringList caixa(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    // The public writers below set leiaute in a copy, so the choice here is 6, 7, 8 or 9.
    const int escolha = a.leiaute;
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    // A short agreement code is filled to six characters, "1234" becoming "001234". Six characters
    // plus the 14-character suffix make the 20 columns; a longer code, or choice 9, takes no
    // suffix.
    QString convenio = retirarpontuacao(e.banide.trimmed());
    if (convenio.size() < 6) convenio = replicar("0", 6 - int(convenio.size())) + convenio;
    if (convenio.size() == 6 && escolha != 9)
        convenio += escolha == 6 ? QString("020001        ") : QString("060001        ");
    convenio = empresa.brancos(convenio, 20, QString::fromUtf8("convênio"));
    const bool agenciaeconta = escolha == 7 || escolha == 8;
    Registro cabecalho(150);
    cabecalho << "A" << "1" << convenio << Campos::cortado(e.empnom, 20) << "104" << Campos::cortado(e.bannom, 20)
              << data(a.remessa, "yyyyMMdd") << empresa.numero(a.lote, 6, QString::fromUtf8("número do lote")) << "04"
              << "FOLHA PAGAMENTO  ";
    // Both branches fill 52 columns (4 + 3 + 9 + 2 + 27 + 7 in the first), which completes the 150
    // after the common 98.
    if (agenciaeconta)
        cabecalho << empresa.zeros(retirarpontuacao(e.agenum.trimmed().left(4)), 4, QString::fromUtf8("agência"))
                  << "003" << empresa.zeros(retirarpontuacao(e.banc_c.trimmed().left(9)), 9, "conta corrente") << "PP"
                  << espacos(27) << "000000 ";
    else
        cabecalho << espacos(52);
    QStringList linhas{cabecalho.linha()};
    // The header is record 1, so the first credit is numbered 2.
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        // Choices 8 and 9 identify the worker by registration in these 25 columns; choice 8
        // carries the name further along the record.
        const QString nome = escolha == 6 || escolha == 7
                                 ? Campos::cortado(f.funnom, 25)
                                 : c.brancos(f.matricula().trimmed(), 25, QString::fromUtf8("identificação do cliente"));
        const QString conta = retirarpontuacao(f.funcco.trimmed());
        QString operacaoeconta;
        // Each form takes 12 columns: "037" or a three-character operation with a 9-digit account,
        // or a two-digit operation with a 10-digit account. The account's width therefore depends
        // on the length of the operation.
        if (escolha == 9) {
            operacaoeconta = "037" + c.zeros(conta.left(9), 9, "conta corrente");
        } else {
            const QString operacao = f.funcef.trimmed().left(3);
            operacaoeconta = operacao.size() == 3
                                 ? operacao + c.zeros(conta.left(9), 9, "conta corrente")
                                 : c.zeros(operacao, 2, QString::fromUtf8("operação")) + c.zeros(conta.left(10), 10, "conta corrente");
        }
        Registro r(150);
        r << "E" << nome << c.zeros(f.funcag.trimmed().left(4), 4, QString::fromUtf8("agência")) << operacaoeconta
          << espacos(2) << data(a.pagamento, "yyyyMMdd") << c.valor(f.calval, 15, "valor") << "03";
        const QString registro = empresa.numero(numero, 6, QString::fromUtf8("número do registro"));
        // Each ending adds 81 columns to the 69 already written. Choice 7 repeats the record
        // number, while choice 8 ends with the credit's own position: the first credit carries 2
        // and then 1.
        if (escolha == 7)
            r << espacos(60) << registro << espacos(8) << registro << "0";
        else if (escolha == 8)
            r << Campos::cortado(f.funnom.trimmed(), 60) << registro << espacos(8)
              << empresa.numero(numero - 1, 6, QString::fromUtf8("número do registro")) << "0";
        else
            r << espacos(80) << "2";
        linhas << r.linha();
    }
    // The trailer counts itself: three credits are records 2, 3 and 4, and the trailer reports 5.
    // Without credits it reports 2 and a zero total.
    ++numero;
    const QString registros = empresa.numero(numero, 6, QString::fromUtf8("número de registros"));
    Registro trailer(150);
    trailer << "Z" << registros;
    // Choice 9 has 17 zeros before the total, so the total sits in other columns than in the other
    // layouts. Choice 8 closes with the number less one, in step with its details.
    if (escolha == 9)
        trailer << replicar("0", 17) << empresa.valor(total, 17, "total") << espacos(109);
    else
        trailer << empresa.valor(total, 17, "total") << espacos(119)
                << (escolha == 8 ? empresa.numero(numero - 1, 6, QString::fromUtf8("número do registro")) : registros)
                << " ";
    linhas << trailer.linha();
    return linhas;
}

} // namespace

// Works on a copy, so the caller's data keeps its layout; a choice other than 7 is written as 6.
QStringList caixaeconomica(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    ArquivoDoCredito salario = a;
    salario.leiaute = a.leiaute == 7 ? 7 : 6;
    return caixa(salario, funcionarios);
}

// The choice is fixed here, whatever layout the caller's data holds.
QStringList caixaeconomicasiacc(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    ArquivoDoCredito siacc = a;
    siacc.leiaute = 8;
    return caixa(siacc, funcionarios);
}

QStringList caixaeconomicasicov150(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    ArquivoDoCredito sicov = a;
    sicov.leiaute = 9;
    return caixa(sicov, funcionarios);
}
