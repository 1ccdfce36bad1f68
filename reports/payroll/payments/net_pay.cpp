/*
 * Prepares net pay lists: the query for each kind of calculation, the split of amounts into notes
 * and coins, and the titles, file names and fixed-width lines of the text output. The functions
 * keep no changing state; each takes values and returns text or a list, and the caller runs the
 * query and binds its parameters. The change for several envelopes is built from the change for a
 * single amount, and either result can be turned into text.
 */
#include "reports/payroll/payments/net_pay.h"

#include <algorithm>

#include "frame/routines/number_routines.h"
#include "reports/payroll/payments/bank_credit.h"

// The position in this list is the `calculo` number used elsewhere here: 4 leads to `case 4` in
// sqlliquidos and to "RES_" in the file name. Inserting or moving an entry means changing those
// places together.
const QStringList& calculosdoliquido() {
    static const QStringList c = {"MENSAL",
                                  "ADIANTAMENTO QUINZENAL",
                                  "1ª PARCELA DO 13º SALÁRIO",
                                  "2ª PARCELA DO 13º SALÁRIO",
                                  "RESCISÃO (NORMAL)",
                                  "FÉRIAS",
                                  "RESCISÃO COMPLEMENTAR",
                                  "G.R.R.F.",
                                  "OUTROS CRÉDITOS"};
    return c;
}

// The parameters present depend on the options. :emp, :mac, :adm and :cta are in every variant;
// :esp only in kinds 0 to 3, :ini and :fin in 4, 5 and 7, and :tfu only when the selection is not
// 9.
QString sqlliquidos(const OpcoesDoLiquido& o) {
    QString s = "select d.dmeemp as funemp, d.dmecod as funcod, d.funmat as funmat, "
                "d.funnom, d.funccc, d.nbanco, d.funcpf, d.funcag, d.funcco, d.funcef, ";
    // Compares the centre with the account stored in the calculation or with the worker's own.
    // Vacations and other credits do not read `cal`, so they use the worker's account in both
    // cases.
    const QString centro = o.ultimonivel ? "and c.calccc starting with :cta " : "and d.functa starting with :cta ";
    const QString tipo = o.selecao != 9 ? "and d.funtfu=:tfu " : "";
    const QString conta = o.ccorrente == 1 ? "and d.funccc=1 " : o.ccorrente == 2 ? "and d.funccc=0 " : "";
    switch (o.calculo) {
    case 0:
    case 1:
    case 2:
    case 3:
        // The conditions on `d` in the where clause drop calculations without a matching worker,
        // so the right join gives the same rows as an inner one. Only the monthly kind, 0, adds
        // the condition of semrescisaonomes.
        s += "c.calval from dme d "
             "right join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and "
             "                     c.calmac=:mac and c.calesp=:esp and c.calpro=9005 and c.calval>0) "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm " +
             centro + tipo + conta + (o.calculo == 0 ? semrescisaonomes() : QString());
        break;
    case 4:
        // The termination's net amount as the monthly run left it in the month.
        s += "c.calval from dme d "
             "right join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod "
             "and c.calmac=:mac and c.calesp=4 and c.calpro=5014 and c.calval>0) "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm " +
             centro + "and d.resafa>=:ini and d.resafa<=:fin " + tipo;
        break;
    case 5:
        // Adds two amounts of the vacation record, 900.00 and 100.00 giving 1000.00, and picks
        // records by start date. A worker with two vacations starting in the period appears twice.
        s += "(f.cfrvli + f.cfrv20) as calval, f.ferigo, f.cfrvli from dme d "
             "right join fergozo f on (f.feremp=d.dmeemp and f.fercod=d.dmecod and "
             "                        (f.ferigo>=:ini and f.ferigo<=:fin and f.cfrvli+cfrv20>0)) "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.functa starting with :cta and "
             "      d.funadm<=:adm " +
             tipo;
        break;
    case 6:
        // The month itself selects the terminations, through resmrc, so no search period is
        // needed.
        s += "c.calval, d.funcat from dme d "
             "right join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod "
             "and c.calmac=:mac and c.calesp=7 and c.calpro=5014 and c.calval>0) "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm " +
             centro + "and d.funcon = 95 and d.resmrc=:mac " + tipo;
        break;
    case 7:
        // Reads the same calesp as kind 4 but another calpro, which is what separates the two
        // amounts.
        s += "c.calval, d.funcat from dme d "
             "right join cal c on (c.calemp=d.dmeemp and c.calcod=d.dmecod "
             "and c.calmac=:mac and calesp=4 and c.calpro=5026 and c.calval>0) "
             "where d.dmeemp=:emp and d.dmemac=:mac " +
             centro + "and d.funadm<=:adm and d.resafa>=:ini and d.resafa<=:fin " + tipo + conta;
        break;
    default:
        // Also serves any number outside 0 to 7. The test on ocrval removes workers without a
        // credit, despite the left join.
        s += "o.ocrval as calval from dme d "
             "left join ocr o on (o.ocremp=d.dmeemp and o.ocrcod=d.dmecod and o.ocrmac=:mac) "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.funadm<=:adm and d.functa starting "
             "with :cta " +
             tipo + conta + "and o.ocrval>0 order by d.funnom";
        // Returns here because this text already has its order by; the one added below would be a
        // second.
        return s;
    }
    return s + "order by d.funnom";
}

namespace {
struct Denominacao {
    qint64 centavos;
    const char* nome;
};
// Must stay in descending order, since troco takes as many as it can of each from the top. The
// final one-cent entry ensures that the remainder reaches zero.
const Denominacao denominacoes[] = {{10000, "Cem Reais"},        {5000, "Cinquenta Reais"},
                                    {2000, "Vinte Reais"},       {1000, "Dez Reais"},
                                    {500, "Cinco Reais"},        {200, "Dois Reais"},
                                    {100, "Um Real"},            {50, "Cinquenta Centavos"},
                                    {25, "Vinte e Cinco Centavos"}, {10, "Dez Centavos"},
                                    {5, "Cinco Centavos"},       {1, "Um Centavo"}};
} // namespace

// For 188.40 it starts with 18840 cents and takes one each of 100, 50, 20, 10, 5, 2 and 1 real,
// leaving 40 cents, which become 25, 10 and 5. Zero or negative amounts give an empty list.
QList<Cedula> troco(const Money& valor) {
    // In whole cents the greedy split is exact: no quotient to round.
    qint64 resto = valor.rounded(2, Rounding::HalfEven).cents();
    QList<Cedula> lista;
    for (const Denominacao& d : denominacoes) {
        if (resto <= 0) break;
        const qint64 n = resto / d.centavos;
        if (n <= 0) continue;
        resto -= n * d.centavos;
        // The comparison is strict, so one real counts as a coin and notes begin at two reais.
        const QString tipo = d.centavos > 100 ? "Cédula" : "Moeda";
        lista.append({int(n), n > 1 ? tipo + "s" : tipo, QString::fromUtf8(d.nome), Money::fromCents(d.centavos)});
    }
    return lista;
}

// Two envelopes of 50.00 need two notes of fifty, whereas troco on their sum of 100.00 would give
// a single note of one hundred.
QList<Cedula> trocodosenvelopes(const QList<Money>& valores) {
    // Each envelope is filled on its own: the notes and coins of each amount, added up by denomination.
    QList<Cedula> soma;
    for (const Money& v : valores) {
        for (const Cedula& c : troco(v)) {
            auto it = std::find_if(soma.begin(), soma.end(), [&](const Cedula& s) { return s.valor == c.valor; });
            if (it == soma.end())
                soma.append(c);
            else
                it->quantidade += c.quantidade;
        }
    }
    // Denominations were added as they first appeared, so an envelope of 20.00 before one of
    // 100.00 would leave the smaller note first.
    std::sort(soma.begin(), soma.end(), [](const Cedula& a, const Cedula& b) { return b.valor < a.valor; });
    // The plural is worked out again because two single notes from different envelopes now make
    // "Cédulas".
    for (Cedula& c : soma) {
        const QString tipo = c.valor > Money::fromInt(1) ? "Cédula" : "Moeda";
        c.tipo = c.quantidade > 1 ? tipo + "s" : tipo;
    }
    return soma;
}

// The short form gives one line per denomination, such as "2 Cédulas de Cinquenta Reais"; the
// detailed form gives four labelled lines and a separator.
QString textodotroco(const QList<Cedula>& cedulas, bool detalhado) {
    QStringList linhas;
    for (const Cedula& c : cedulas) {
        if (!detalhado) {
            linhas << QString::number(c.quantidade) + " " + c.tipo + " de " + c.nome;
            continue;
        }
        linhas << "Quantidade: " + QString::number(c.quantidade) << "Descricao: " + c.nome << "Tipo: " + c.tipo
               << "Valor: " + c.valor.toString(2).replace('.', ',') << "--------------------------------------------";
    }
    return linhas.join('\n');
}

QString titulodoliquido(int calculo, bool troco) {
    static const char* const nomes[] = {"MENSAL", "ADIANTAMENTO QUINZENAL", "1ª PARCELA 13º SALÁRIO",
                                        "2ª PARCELA 13º SALÁRIO"};
    // Only kinds 0 to 3 have a title; the test also keeps the index inside the array.
    if (calculo < 0 || calculo > 3) return {};
    return QString("RELATÓRIO ") + (troco ? "TROCO" : "LÍQUIDOS") + " (" + QString::fromUtf8(nomes[calculo]) + ")";
}

QString nomedoarquivodeliquidos(int calculo, int selecao, int empresa, const QDate& mes) {
    // "G.R.R.F." has a code of its own, so that its file does not overwrite the complementary termination's.
    static const QStringList tipos = {"MEN_", "QUI_", "1PA_", "2PA_", "RES_", "FER_", "RCO_", "GRF_", "OCR_"};
    static const QStringList selecoes = {"FUN_", "DIR_", "DOM_", "AVU_", "AUT_", "TRA_", "EST_", "PRO_", "SER_"};
    return "CRE_" + tipos.value(calculo) + selecoes.value(selecao) + QString("%1").arg(empresa, 3, 10, QChar('0')) +
           "_" + QString("%1").arg(mes.month(), 2, 10, QChar('0')) + "_" + QString::number(mes.year()) + ".txt";
}

// Columns are padded but not cut: an 11-digit CPF gains three leading zeros, while a name over 50
// characters pushes the amount to the right.
QString linhadeliquido(int empresa, const QString& cpf, const QString& nome, const Money& valor) {
    return QString("%1").arg(empresa, 3, 10, QChar('0')) + " " + cpf.rightJustified(14, '0') + " " +
           nome.leftJustified(50, ' ') + " " + valorcomzeros(15, valor);
}

QString totaldeliquidos(const Money& total) {
    return "Total Geral " + valorcomzeros(15, total);
}
