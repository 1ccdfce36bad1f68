/*
 * Composes the payslip text file as lines of fixed-width fields, two workers side by side.
 * linhasdoarquivodorecibo walks the list in pairs, campos turns each worker into padded texts, and
 * escrevergrupo joins them with counted blanks. The widths set in campos and the blank counts in
 * escrevergrupo depend on each other, so a change to one side has to be carried to the other.
 */
#include "reports/payslips/payslip_text_file.h"

#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "reports/payroll/analytic/payroll_sheet_dot_matrix.h"

namespace {

QString brancos(int n) { return QString(n, u' '); }

// Padded with blanks to `largura`; a longer text is written whole.
QString ajustar(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', false); }

// Zeros in front up to the width; a number that already fills it gets none, a longer one a single "0".
QString comzeros(const QString& numero, int largura) {
    // With width 3, "12" becomes "012" and "1234" becomes "01234".
    if (numero.size() > largura) return "0" + numero;
    return numero.rightJustified(largura, u'0');
}

const QString recebi = "Recebi o valor liquido constante deste recibo, com os descontos acima por";
const QString autorizado = "mim autorizado....../...../.....Ass......................................";

// The fields of one worker, composed once.
struct Campos {
    QString empresa, funcao, numero, nome, centro, conta, salario;
    QStringList itens; // item parts, 90 characters
    QString fgts, proventos, descontos, liquido;
};

// The widths are 22 + 4 + 7 + 8 + 19 + 30 = 90. In the last 30 an earning (code up to 5000) takes
// the first 10 and a deduction the last 10, which makes the two value columns. The name is cut
// before padding because ajustar does not shorten.
QString partedoitem(const ItemDaFolha& i) {
    const QString valor = i.calpro <= 5000 ? valor10(i.calval) + brancos(20) : brancos(20) + valor10(i.calval);
    return ajustar(i.calnom.left(22), 22) + codigodoitem(i.calpro).rightJustified(4, u'0') + brancos(7) +
           i.calref.trimmed().rightJustified(8) + brancos(19) + valor;
}

Campos campos(const EmpresaDoRecibo& e, const ReciboDoTrabalhador& t) {
    Campos c;
    c.empresa = ajustar(e.empnom, 46) + e.empcgm;
    // Cut to 18 but padded to 19, so at least one blank separates the function from the number
    // after it.
    c.funcao = ajustar(t.funcao.left(18).trimmed(), 19);
    // A worker without a registration number is identified by dmecod.
    const QString matricula = t.funmat.trimmed();
    c.numero = ajustar(matricula.isEmpty() ? QString::number(t.dmecod) : matricula, 9);
    c.nome = ajustar(t.funnom.left(40), 40);
    c.centro = numerocomzeros(4, 0, t.pcccod) + " " + ajustar(t.pccnom.left(22), 23);
    c.conta = contadoarquivodorecibo(t);
    c.salario = valor10(t.funsal);
    // The FGTS rows 9006 to 9008 add up, while for 9003, 9004 and 9005 the last row read counts. A
    // figure with no row is written as zero.
    Money fgts, proventos, descontos, liquido;
    for (const ItemDaFolha& i : t.itens) {
        if (i.calpro <= 9002)
            c.itens << partedoitem(i);
        else if (i.calpro >= 9006 && i.calpro <= 9008)
            fgts += i.calval;
        else if (i.calpro == 9003)
            proventos = i.calval;
        else if (i.calpro == 9004)
            descontos = i.calval;
        else if (i.calpro == 9005)
            liquido = i.calval;
    }
    c.fgts = valor10(fgts);
    c.proventos = valor10(proventos);
    c.descontos = valor10(descontos);
    c.liquido = valor10(liquido);
    return c;
}

// The group of one or two workers. Every item of each gets its line (none is dropped after the 30th).
void escrevergrupo(QStringList& linhas, const Campos& a, const Campos* b, const QString& mes) {
    const QString vazio2 = " 2" + brancos(205);
    const QString vazio1 = " 1" + brancos(205);
    // Gives the right half, or `sozinho` blanks for a worker without partner. The argument is
    // evaluated before the call, so callers must still test `b` themselves before reading its
    // fields.
    const auto direita = [&](const QString& texto, int sozinho) { return b ? texto : brancos(sozinho); };
    linhas << "12" + a.empresa + brancos(52) + direita(b ? b->empresa + brancos(25) : QString(), 89);
    linhas << vazio2;
    linhas << " 2" + a.funcao + a.numero + " " + a.nome + brancos(47) +
                  direita(b ? b->funcao + b->numero + " " + b->nome + brancos(20) : QString(), 89);
    linhas << vazio2;
    // The 89 blanks equal the partner's half: centre 28, 2 blanks, account 26, month 12, 11 blanks
    // and salary 10.
    linhas << " 2" + a.centro + brancos(2) + a.conta + mes + brancos(11) + a.salario + brancos(27) +
                  direita(b ? b->centro + brancos(2) + b->conta + mes + brancos(11) + b->salario : QString(), 89);
    // Runs to the longer of the two lists and at least once, so the line opened by "21" is written
    // even when nobody has items.
    const qsizetype nitens = std::max<qsizetype>({1, a.itens.size(), b ? b->itens.size() : 0});
    for (qsizetype k = 0; k < nitens; ++k) {
        const QString prefixo = k == 0 ? "21" : " 1";
        const bool temA = k < a.itens.size();
        const bool temB = b && k < b->itens.size();
        QString linha = temA ? prefixo + a.itens[k] + brancos(27) : prefixo + brancos(116);
        if (temB)
            linha += b->itens[k];
        else if (!b || !temA)
            linha += brancos(89);
        linhas << linha;
    }
    // Here the partner's half is 86 wide: four values of 10 with gaps of 11, 16 and 19.
    linhas << "31   " + a.fgts + brancos(11) + a.proventos + brancos(16) + a.descontos + brancos(19) + a.liquido +
                  brancos(30) +
                  direita(b ? b->fgts + brancos(11) + b->proventos + brancos(16) + b->descontos + brancos(19) + b->liquido
                            : QString(),
                          86);
    linhas << vazio1 << vazio1;
    // The sentence has 73 characters, and with 7 blanks it fills the 80 left empty for a lone
    // worker.
    linhas << " 1" + brancos(5) + recebi + brancos(47) + direita(recebi + brancos(7), 80);
    linhas << " 1" + brancos(5) + autorizado + brancos(47) + direita(autorizado + brancos(7), 80);
    linhas << "42" + brancos(4) + a.funcao + a.numero + a.centro + mes + brancos(47) +
                  direita(b ? b->funcao + b->numero + b->centro + mes + brancos(18) : QString(), 86);
    linhas << vazio2;
    linhas << " 2" + brancos(4) + a.nome + brancos(76) + direita(b ? b->nome + brancos(45) : QString(), 85);
}

} // namespace

QString nomedoarquivodorecibo(int calculo, int selecao, int empresa, const QDate& mes) {
    return nomedoarquivodafolha(tipocalculorecibo(calculo) - 1, selecao, empresa, mes);
}

QString mesdoarquivodorecibo(const QDate& mes) {
    // "JULHO/26" gets four blanks in front and "FEVEREIRO/26" fills the 12 exactly.
    return (nomedomes(mes).trimmed() + "/" + mes.toString("yy")).rightJustified(12);
}

QString contadoarquivodorecibo(const ReciboDoTrabalhador& t) {
    // Both forms are 26 wide, 14 + 12 here and 3 + 1 + 6 + 1 + 13 + 2 below, which keeps the
    // fields after the account in place.
    if (t.funccc != 1) return "CHEQUE-SALARIO" + brancos(12);
    return comzeros(t.funnbc.trimmed(), 3) + "/" + comzeros(t.funcag.trimmed(), 6) + "/" +
           comzeros(t.funcco.trimmed(), 13) + brancos(2);
}

QStringList linhasdoarquivodorecibo(const EmpresaDoRecibo& empresa, const QDate& mes,
                                    const QList<ReciboDoTrabalhador>& trabalhadores) {
    QStringList linhas;
    const QString mestexto = mesdoarquivodorecibo(mes);
    // Five workers make the groups 0-1, 2-3 and 4 alone; an empty list gives no lines.
    for (qsizetype i = 0; i < trabalhadores.size(); i += 2) {
        const Campos a = campos(empresa, trabalhadores[i]);
        if (i + 1 < trabalhadores.size()) {
            const Campos b = campos(empresa, trabalhadores[i + 1]);
            escrevergrupo(linhas, a, &b, mestexto);
        } else {
            escrevergrupo(linhas, a, nullptr, mestexto);
        }
    }
    return linhas;
}
