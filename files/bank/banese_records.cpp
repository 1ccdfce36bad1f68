// The Banese salary credit file: 81 columns, a header, one credit per worker, the company account's
// record with the total and a closing record. Credits are numbered in batches of 998 from batch 701.
#include "files/bank/bank_fields.h"
#include "files/bank/bank_records.h"

namespace {

// The account cut to seven characters, without punctuation: the rest right-aligned in six places and
// the last character as the check digit.
std::pair<QString, QString> contaedigito(const Campos& c, const QString& conta) {
    const QString t = retirarpontuacao(conta.trimmed().left(7));
    if (t.isEmpty()) return {espacos(6), " "};
    return {c.brancosaesquerda(t.left(t.size() - 1), 6, "conta corrente"), t.right(1)};
}

// Two characters: "vazio" when empty, a zero before a single one, the first two otherwise.
QString doiscaracteres(const QString& valor, const QString& vazio) {
    const QString t = valor.trimmed();
    if (t.isEmpty()) return vazio;
    if (t.size() == 1) return "0" + t;
    return t.left(2);
}

QString classe(const FuncionarioDoCredito& f) {
    if (f.funtfu == 6) return "07";
    if (f.funtfu >= 2 && f.funtfu <= 5) return "06";
    if (f.funtfu == 8) return f.funapo == 1 ? "05" : f.funcom == 1 ? "03" : "02";
    return "01";
}

class Numeracao {
public:
    // The next sequence: after 998 it starts again at 1 in the next batch.
    void proxima() {
        if (++sequencia_ > 998) {
            sequencia_ = 1;
            ++lote_;
        }
    }
    QString lote(const Campos& c) const { return c.numero(lote_, 3, "lote"); }
    QString sequencia(const Campos& c, int largura) const { return c.numero(sequencia_, largura, QString::fromUtf8("sequência")); }

private:
    int lote_ = 701;
    int sequencia_ = 0;
};

} // namespace

QStringList banese(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const QString agencia = empresa.zeros(e.agenum.trimmed().left(3), 3, QString::fromUtf8("agência"));
    const auto [conta, digito] = contaedigito(empresa, e.banc_c);
    const QString remessa = data(a.remessa, "yyyyMMdd"), pagamento = data(a.pagamento, "yyyyMMdd");
    QStringList linhas;
    linhas << (Registro(81) << "0" << "000000000" << "CCO606" << remessa << agencia << "03" << conta << digito << "1"
                            << doiscaracteres(e.banide, "AS") << agencia << "1" << espacos(6) << "V30" << espacos(29))
                  .linha();
    Numeracao numeracao;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        numeracao.proxima();
        total += f.calval;
        const auto [contadofuncionario, digitodofuncionario] = contaedigito(c, f.funcco);
        const QString cpf = c.zeros(retirarpontuacao(f.funcpf.trimmed()), 15, "CPF");
        linhas << (Registro(81) << "1" << c.zeros(f.funcag.trimmed().left(3), 3, QString::fromUtf8("agência"))
                                << numeracao.lote(c) << numeracao.sequencia(c, 3) << doiscaracteres(f.funcef, "01")
                                << contadofuncionario << digitodofuncionario << pagamento << "004"
                                << numeracao.sequencia(c, 6) << c.valor(f.calval, 13, "valor") << cpf << classe(f) << cpf)
                      .linha();
    }
    numeracao.proxima();
    linhas << (Registro(81) << "1" << agencia << numeracao.lote(empresa) << numeracao.sequencia(empresa, 3) << "03"
                            << conta << digito << remessa << "648" << numeracao.sequencia(empresa, 6)
                            << empresa.valor(total, 13, "total") << replicar("0", 15) << "00" << replicar("0", 15))
                  .linha();
    // The closing record counts every record of the file, itself included (the next sequence plus 2
    // counts them only below 998 credits).
    const int registros = int(linhas.size()) + 1;
    linhas << (Registro(81) << "9" << "999999999" << empresa.numero(registros, 5, "número de registros")
                            << empresa.valor(total + total, 15, "total") << espacos(51))
                  .linha();
    return linhas;
}
