/*
 * Holds the termination rules as functions that keep no state and work only on their arguments. A
 * proposed payment date is computed from the notice, then passes the weekend rule and last the
 * competence rule. The refusal functions test their conditions in order and return the text of the
 * first that applies, or an empty text. For the insurance sheet, valoresdotrabalhador prepares the
 * salary texts and the months, and the remaining functions format single lines, with linhasalario
 * relying on the text form that textosalario gives to a zero.
 */
#include "calc/termination/termination_rules.h"

#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"

QDate regrafimdesemana(QDate pagamento, QDate ultimodia) {
    if (!pagamento.isValid())
        return pagamento;
    // With the last day on Wednesday 6 March 2024, a payment on Sunday 10 March moves to Friday 8
    // March. Sunday is handled before Saturday because its fallback, the day after the last day
    // worked, can itself be a Saturday.
    if (pagamento.dayOfWeek() == Qt::Sunday)
        pagamento = pagamento.addDays(-2) > ultimodia ? pagamento.addDays(-2) : ultimodia.addDays(1);
    if (pagamento.dayOfWeek() == Qt::Saturday)
        pagamento = pagamento.addDays(-1) > ultimodia ? pagamento.addDays(-1) : ultimodia.addDays(2);
    return pagamento;
}

QDate regracompetencia(QDate pagamento, QDate competencia, QDate aviso) {
    // The comparison is strict, so a payment on the competence date itself is kept. An invalid
    // payment date comes back unchanged.
    return pagamento.isValid() && pagamento < competencia ? aviso : pagamento;
}

PropostaDeDatas proporaosairdoaviso(QDate aviso, int trabalhados, int indenizados, int causa,
                                    QDate competencia) {
    PropostaDeDatas p;
    // Worked days win when both counts are above zero.
    if (trabalhados > 0) {
        p.ultimodia = aviso.addDays(trabalhados);
        p.pagamento = p.ultimodia.addDays(1);
    } else if (indenizados > 0) {
        p.ultimodia = aviso;
        p.pagamento = aviso.addDays(9);
    } else {
        p.ultimodia = aviso;
        p.pagamento = aviso.addDays(causa == vencimentodispensa || causa == vencimentopedido ? 1 : 9);
    }
    // The competence rule must come last, because the weekend rule can move a date back over the
    // start of the competence. Nine days after a notice of 23 May 2024 is Saturday 1 June, which
    // moves to 31 May; with a competence of 1 June the result is the notice date, 23 May.
    p.pagamento = regracompetencia(regrafimdesemana(p.pagamento, p.ultimodia), competencia, aviso);
    return p;
}

int termoproposto(QDate admissao, QDate competencia) {
    const QDate fimdomes(competencia.year(), competencia.month(), competencia.daysInMonth());
    // For a competence in May 2024, an admission on 2 June 2023 is 364 days from the 31st and
    // gives 1, while 1 June 2023 is 365 days and gives 2. An invalid admission gives 2.
    return admissao.isValid() && admissao.daysTo(fimdomes) < 365 ? 1 : 2;
}

int avisolegal(QDate admissao, QDate aviso, int causa) {
    if (causa != semjustacausa && causa != pedidodemissao)
        return 0;
    if (!admissao.isValid() || !aviso.isValid())
        return 0;
    // This limit counts from the first day of the admission month, but the months below count from
    // the exact day. Someone admitted on 15 March 2023 with notice on 5 March 2024 passes here
    // with 11 whole months.
    if (aviso < QDate(admissao.year(), admissao.month(), 1).addMonths(12))
        return 0;
    // The proportional notice is the worker's right only: a worker who resigns owes thirty days.
    if (causa == pedidodemissao)
        return 30;
    // Whole months of service completed by the notice date: three days for each whole year (Lei
    // 12.506/2011), so 11 months and some days still give 30.
    int meses = 0;
    // Each step adds to the original admission date, so a start on the 31st is not shortened for
    // good by a short month. The limit of 240 months caps the result at 90 days. Admission on 15
    // March 2020 gives 36 days for a notice on 14 March 2023 and 39 for one a day later.
    while (meses < 240 && admissao.addMonths(meses + 1) <= aviso)
        ++meses;
    return 30 + 3 * (meses / 12);
}

QString perguntaavisolegal(int informado, int legal) {
    return "ATENÇÃO\r\rAviso Prévio Informado = " + numerocomzeros(2, 0, informado) + " Dias" + "\r" +
           "Quantidade Legal Pelo Tempo de Serviço = " + numerocomzeros(2, 0, legal) + " Dias" + "\r" + "\r" +
           "Confirma Prosseguir Com a Quantidade Informada?";
}

int mesestrabalhados(QDate admissao, QDate ultimodia, int informado) {
    if (informado > 0)
        return informado;
    if (!admissao.isValid() || !ultimodia.isValid())
        return 0;
    const QDate inicio(admissao.year(), admissao.month(), 1);
    const QDate fim(ultimodia.year(), ultimodia.month(), 1);
    int meses = 0;
    // Only months count, not days: 31 January to 1 February gives 2. A last day in a month before
    // the admission gives 0.
    for (QDate d = inicio; d <= fim && meses < 36; d = d.addMonths(1))
        ++meses;
    return meses;
}

// The pointer must not be null, as it is written on every path. Callers have to look at it before
// reading an empty text as permission to go on.
QString recusadodescalculo(int condicao, QDate mesdocalculo, QDate competencia, QDate aviso, bool* ignorar) {
    *ignorar = false;
    if (condicao == 99)
        return "Trabalhador Desligado";
    if (!mesdocalculo.isValid()) {
        *ignorar = true;
        return {};
    }
    if (mesdocalculo < competencia)
        return "Calculo da Rescisão Anterior ao Mes Atual, Não Será Possível Cancelar o Aviso";
    // The condition is tested only when the calculation is of the competence month itself; a later
    // month goes on to the notice date.
    if (mesdocalculo == competencia && condicao <= 81)
        return "Trabalhador Não se Encontra em Rescisão ";
    if (!aviso.isValid())
        return "Data de Aviso Prévio Inexistente";
    return {};
}

QString recusadocancelamento(QDate cancelamento, QDate mesdocalculo, QDate ultimodia) {
    if (!cancelamento.isValid())
        return "Informe a Data de Cancelamento do Aviso Prévio";
    if (mesdocalculo.isValid() && cancelamento < mesdocalculo)
        return "Data de Cancelamento Anterior ao Mês do Aviso Prévio";
    // The limit is the end of the month, not the last day itself: with a last day on 10 March, 31
    // March is still accepted.
    if (ultimodia.isValid() && cancelamento > QDate(ultimodia.year(), ultimodia.month(), ultimodia.daysInMonth()))
        return "Data de Cancelamento Posterior ao Final do Mês do Afastamento";
    return {};
}

bool imprimegrrf(int causa, int resfpd) {
    if (causa == justacausa || causa == pedidojustacausa || causa == falecimento || causa == extincaopedido)
        return false;
    if ((causa == pedidodemissao || causa == aposentadoria) && resfpd == 0)
        return false;
    // Any other cause prints the guide, including a number outside the enumeration.
    return true;
}

namespace segurodesemprego {

ValoresDoSeguro valoresdotrabalhador(Money antepenultimo, Money penultimo, Money ultimo, QDate admissao,
                                     QDate ultimodia, int mesesinformados) {
    ValoresDoSeguro v;
    v.antepenultimo = textosalario(antepenultimo);
    v.penultimo = textosalario(penultimo);
    v.ultimo = textosalario(ultimo);
    v.meses = mesestrabalhados(admissao, ultimodia, mesesinformados);
    return v;
}

QString textosalario(Money salario) {
    // Short texts are padded on the left to ten characters; longer ones are not cut.
    return salario.format(",0.00").rightJustified(10, ' ');
}

QString linhasalario(int qual, const QString& texto, QDate ultimodia) {
    static const char* const rotulos[] = {"Antep. Salário: ", "Penultimo Salário: ", "Último Salário: "};
    const QString rotulo = rotulos[qual];
    // The text arrives padded, so the blanks are removed before it is compared with zero.
    if (retirarespacos(texto) == "0,00")
        return qual == 0 ? rotulo.trimmed() : rotulo;
    // Before the 15th the last salary is that of the previous month, from the 15th on that of the
    // same month. A last day on 10 May gives months 02, 03 and 04 for the three lines, and 20 May
    // gives 03, 04 and 05. The index must be 0 to 2, as it also picks the label without a check.
    const int volta = (ultimodia.day() < 15 ? -3 : -2) + qual;
    const QDate mes = ultimodia.addMonths(volta);
    return rotulo + numerocomzeros(2, 0, mes.month()) + " - " + texto;
}

QString linhafone(const QString& ddd, const QString& fone, const QString& celular) {
    if (!ddd.isEmpty() && !fone.isEmpty())
        return "Fone: (" + ddd + ") " + fone;
    // The mobile number is used only when there is no fixed one, and neither is printed without
    // the area code.
    if (!ddd.isEmpty() && !celular.isEmpty())
        return "Fone: (" + ddd + ") " + celular;
    return {};
}

QString escolaridade(const QString& codigo) {
    static const char* const nomes[] = {"ANALFABETO",
                                        "5º ANO INCOMPLETO",
                                        "5º ANO COMPLETO",
                                        "6º AO 9º ANO INCOMPLETO",
                                        "ENSINO FUND. COMPLETO",
                                        "ENSINO MÉDIO INCOMPLETO",
                                        "ENSINO MÉDIO COMPLETO",
                                        "ED. SUPERIOR INCOMPLETO",
                                        "ED. SUPERIOR COMPLETO",
                                        "POS-GRADUACAO COMPLETA",
                                        "MESTRADO COMPLETO",
                                        "DOUTORADO COMPLETO"};
    bool ok = false;
    const int n = codigo.toInt(&ok);
    // The comparison with the number written back accepts only the plain form: 1 finds its name,
    // while 01 is returned as it came.
    if (ok && n >= 0 && n <= 11 && codigo == QString::number(n))
        return QString::fromUtf8(nomes[n]);
    if (codigo == "12")
        return {};
    return codigo;
}

QString cep(const QString& texto) {
    if (texto.isEmpty())
        return {};
    // The pieces are cut by position with no check of length: 12345678 becomes 12345-678.
    return "Cep: " + texto.mid(0, 5) + "-" + texto.mid(5, 3);
}

QString pis(const QString& texto) {
    if (texto.isEmpty())
        return {};
    // Expects eleven digits without punctuation: 12345678901 becomes 12.34567.890-1.
    return "Pis: " + texto.mid(0, 2) + "." + texto.mid(2, 5) + "." + texto.mid(7, 3) + "-" + texto.mid(10, 1);
}

QString cpf(const QString& texto) {
    if (texto.isEmpty())
        return {};
    return texto.mid(0, 3) + "." + texto.mid(3, 3) + "." + texto.mid(6, 3) + "-" + texto.mid(9, 2);
}

QString uf(const QString& numero) {
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    return ok ? "Uf: " + siglauf(n) : QString("Uf: ");
}

} // namespace segurodesemprego
