/*
 * Places payslip text by line and column on a printer's character grid, in one of two drawings:
 * values for a pre-printed form, or a complete box made of dashes and bars. Both public print
 * functions pass a page size and a drawing function to one template, which drops the workers not
 * to be printed, starts the pages and returns the document with the count of refused texts. The
 * drawings share one split of the payroll items: codes up to 9002 become item lines, and certain
 * higher codes become the totals at the foot.
 */
#include "reports/payslips/payslip_dot_matrix.h"

#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/report/dot_matrix_pages.h"

namespace {

// Pads but does not cut: a text longer than the width comes back whole and pushes what follows it
// on the line to the right. Use cortar where the next column must hold its place.
QString ajustar(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', false); }
QString cortar(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', true); }
// A negative count gives an empty string, so callers may subtract a text's length from a width
// without testing it first.
QString brancos(int n) { return QString(std::max(0, n), u' '); }

// The amounts of the items above 9002.
struct Totais {
    // A field whose code is missing from the worker's items keeps the value it was constructed
    // with.
    Money proventos, descontos, liquido, fgts, baseinss, baseinss9010, basefgts, baseirrf;
};

// Codes with a field of their own are assigned, so a repeated code leaves the last value; grouped
// codes are added. With 9006 at 80.00 and 9007 at 20.00, fgts ends at 100.00.
Totais totais(const ReciboDoTrabalhador& t) {
    Totais s;
    for (const ItemDaFolha& i : t.itens) {
        switch (i.calpro) {
        case 9003: s.proventos = i.calval; break;
        case 9004: s.descontos = i.calval; break;
        case 9005: s.liquido = i.calval; break;
        case 9006:
        case 9007:
        case 9008: s.fgts += i.calval; break;
        case 9009: s.baseinss = i.calval; break;
        case 9010: s.baseinss9010 = i.calval; break;
        case 9014:
        case 9015:
        case 9016: s.basefgts += i.calval; break;
        case 9020:
        case 9021: s.baseirrf += i.calval; break;
        default: break;
        }
    }
    return s;
}

// Keeps the order of the worker's items, and 9002 itself still counts as an item line.
QList<ItemDaFolha> listados(const ReciboDoTrabalhador& t) {
    QList<ItemDaFolha> l;
    for (const ItemDaFolha& i : t.itens)
        if (i.calpro <= 9002) l << i;
    return l;
}

// With the option off the result is empty, which cabecalhorapido takes as the sign to print no CPF
// line.
QString cpfimpresso(const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    return c.opcoes.cpf_rge == 1 ? cpfdorecibo(t.cpffun) : QString();
}

// Compares the month alone, so the day and the year play no part; an invalid date gives no
// greeting.
bool aniversario(const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    return c.mensagem.felicitaraniversario == 1 && t.funnct.isValid() && t.funnct.month() == c.mes.month();
}

// ---- fast EST LAB 02 -------------------------------------------------------------------------------

const char* const rotulos[] = {" SALARIO MENSAL        ", " AD. QUINZENAL         ", " 1a PARCELA 13-SALARIO ",
                               " 13-SALARIO            "};

// An empty result tells reciborapido to leave the line out. Years are padded to two digits: 5
// prints as "05", 12 as "12".
QString felicitacaorapida(const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    if (c.mensagem.felicitartempo != 1) return {};
    const int anos = anosdeempresa(t.funadm, c.mes);
    if (anos == 1) return " PARABENS PELO PRIMEIRO ANO NA EMPRESA";
    if (anos > 1) return " PARABENS PELOS " + QString("%1").arg(anos, 2, 10, QChar('0')) + " ANOS NA EMPRESA  ";
    return {};
}

// Draws the top of one form. It runs again after a page break, so a continued payslip carries the
// same heading on its further forms.
void cabecalhorapido(PaginasMatriciais& p, const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    const EmpresaDoRecibo& e = c.empresa;
    p.imprimir(2, 1, e.empnom, FonteMatricial::Negrito12);
    // The blanks depend on the street's length alone: a street of 20 characters gets 16 after the
    // number, one of 36 or more gets none. The number's own length therefore still shifts the
    // city.
    QString endereco = e.empend + ", " + e.empnum + brancos(36 - int(e.empend.size())) + e.empcid.trimmed() + "/" + e.empnuf;
    // Padding the address to 62 puts the centre at the 63rd character, unless the address is
    // already longer.
    endereco = ajustar(endereco, 62) + (c.opcoes.centrofuncionario == 1 ? cortar(t.centro.left(30), 30) : brancos(30));
    p.imprimir(3, 1, endereco, FonteMatricial::Condensada12);
    const bool avulso = t.funcat == 2;
    // The clamp keeps the index inside the four labels: a calculation of 5 takes the last one.
    const QString rotulo = avulso ? "REPASSE PAGTO DO TRABALHO AVULSO NAO PORTUARIO" : rotulos[std::clamp(c.opcoes.calculo, 0, 3)];
    // The widths go with the label's length. An ordinary label has 23 characters, so 33 + 23 + 10
    // puts the month after 66; the long one has 46, so 25 + 46 + 1 puts it after 72.
    p.imprimir(4, 1, ajustar(e.empcgm, avulso ? 25 : 33) + rotulo + brancos(avulso ? 1 : 10) + mesextensodorecibo(c.mes),
               FonteMatricial::Condensada12);
    if (t.funccc == 1)
        p.imprimir(7, 1, "CREDITO: " + ajustar(t.nbanco, 37) + "AG: " + ajustar(t.nagenc, 16) + "C/C: " + t.funcco,
                   FonteMatricial::Condensada17);
    // A blank registration falls back to the worker's numeric code, so the name is not left
    // without a number before it.
    const QString matricula = t.funmat.trimmed().isEmpty() ? QString::number(t.dmecod) : t.funmat.trimmed();
    p.imprimir(8, 1, ajustar(matricula, 7) + t.funnom, FonteMatricial::Condensada17);
    p.imprimir(8, 34,
               ajustar(t.funcao, 33) + "CBO: " + t.funcbo + " ADM: " + (t.funadm.isValid() ? t.funadm.toString("dd/MM/yyyy") : QString()),
               FonteMatricial::Condensada17);
    const QString cpf = cpfimpresso(c, t);
    if (!cpf.isEmpty()) p.imprimir(9, 40, brancos(23) + "CPF: " + cpf, FonteMatricial::Condensada17);
}

// Item lines run from 13 to 32, and the real totals go on the last form alone. The greetings are
// worked out once before the loop because an intermediate form prints them too.
void reciborapido(PaginasMatriciais& p, const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    const auto f12 = FonteMatricial::Condensada12;
    const Totais s = totais(t);
    // The contract salary replaces the base only for type 7 and only when it is present; the test
    // must come before the dereference.
    const Money base = t.funtfu == 7 && t.salariocontrato ? *t.salariocontrato : t.funsal;
    const QString tempo = felicitacaorapida(c, t);
    const QString parabens = aniversario(c, t) ? " PARABENS PELO SEU ANIVERSARIO     " : QString();
    const QList<ItemDaFolha> itens = listados(t);
    cabecalhorapido(p, c, t);
    int linha = 13;
    for (qsizetype k = 0; k < itens.size(); ++k) {
        const ItemDaFolha& i = itens[k];
        p.imprimir(linha, 1, codigodoitem(i.calpro).rightJustified(4, u'0') + " " + i.calnom, f12);
        p.imprimir(linha, 36, i.calref.trimmed().rightJustified(7), f12);
        p.imprimir(linha, i.calpro > 5000 ? 59 : 45, valor10(i.calval), f12);
        if (linha == 32 && k + 1 < itens.size()) {
            p.imprimir(34, 1, c.mensagem.mensagem1, f12);
            p.imprimir(35, 1, c.mensagem.mensagem2, f12);
            // Asterisks fill the places of the totals on a form that continues.
            p.imprimir(35, 45, "************", f12);
            p.imprimir(35, 59, "************", f12);
            if (!tempo.isEmpty()) p.imprimir(36, 1, tempo, f12);
            if (!parabens.isEmpty())
                p.imprimir(38, 1, parabens, f12);
            else
                p.imprimir(38, 59, "************", f12);
            p.novapagina();
            cabecalhorapido(p, c, t);
            linha = 13;
        } else {
            ++linha;
        }
    }
    p.imprimir(34, 1, c.mensagem.mensagem1, f12);
    p.imprimir(35, 1, c.mensagem.mensagem2, f12);
    p.imprimir(35, 46, valor10(s.proventos), f12);
    p.imprimir(35, 59, valor10(s.descontos), f12);
    if (!tempo.isEmpty()) p.imprimir(37, 1, tempo, f12);
    if (!parabens.isEmpty()) p.imprimir(38, 1, parabens, f12);
    p.imprimir(38, 59, valor10(s.liquido), f12);
    p.imprimir(40, 4, valor10(base), f12);
    // The calculation type picks which base is printed: 9010 for types above 1, otherwise 9009.
    p.imprimir(40, 16, valor10(c.tipocalculo() > 1 ? s.baseinss9010 : s.baseinss), f12);
    p.imprimir(40, 31, valor10(s.basefgts), f12);
    p.imprimir(40, 40, valor10(s.fgts), f12);
    p.imprimir(40, 52, valor10(s.baseirrf), f12);
}

// ---- boxed payslip ---------------------------------------------------------------------------------

QString felicitacaocaixa(const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    // Gives a blank where felicitacaorapida gives an empty text, since the box draws its greeting
    // line in either case.
    if (c.mensagem.felicitartempo != 1) return " ";
    const int anos = anosdeempresa(t.funadm, c.mes);
    if (anos == 1) return "PARABENS PELO PRIMEIRO ANO NA EMPRESA";
    if (anos > 1) return "PARABENS PELOS " + QString("%1").arg(anos, 2, 10, QChar('0')) + " ANOS NA EMPRESA";
    return " ";
}

// Draws frame and contents together, so the pieces of a line must add up to the same 79 characters
// as the border, or the right edge moves.
void recibocaixa(PaginasMatriciais& p, const ContextoDoRecibo& c, const ReciboDoTrabalhador& t) {
    const EmpresaDoRecibo& e = c.empresa;
    const QString traco = "+" + QString(77, u'-') + "+";
    const auto l = [&](int linha, const QString& texto) { p.imprimir(linha, 1, texto); };
    const auto dois = [](int n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
    l(2, traco);
    l(3, "| " + ajustar(e.empnom, 49) + "DEMONSTRATIVO DE PAGAMENTO |");
    l(4, "| CNPJ: " + ajustar(e.empcgm, 69) + " |");
    // Both branches give 79 characters: 20 + 57 + 2 with the centre, 1 + 19 + 57 + 2 without it.
    l(5, c.opcoes.centrofuncionario == 1 ? "| CENTRO DE CUSTOS: " + ajustar(t.centro, 57) + " |"
                                         : "|" + brancos(19) + brancos(57) + " |");
    l(6, "| BANCO: " + cortar(t.nbanco, 20) + " " + "AG: " + cortar(t.funcag + " " + t.nagenc, 30) + " " + "C/C " +
             ajustar(t.funcco, 9) + "|");
    l(7, "+-MATRICULA-+ +-NOME DO FUNCIONARIO---------------------+ +-DEP SF-+ +-DEP IR-+");
    l(8, "|   " + ajustar(t.funmat, 8) + "| | " + ajustar(t.funnom, 40) + "| |" + "   " + dois(t.dmesfa) + "   |" + " |   " +
             dois(t.dmeirf) + "   |");
    l(9, "+-----------+ +-----------------------------------------+ +--------+ +--------+");
    l(10, "+-CARGO/FUNCAO------------------+ +-CPF------------+ +-RG---------+ +-mes/ano-+");
    const bool documentos = c.opcoes.cpf_rge == 1;
    l(11, "| " + ajustar(t.funcao.left(30).trimmed(), 30) + "| | " + ajustar(documentos ? cpfdorecibo(t.cpffun) : QString(), 15) +
              "| | " + ajustar(documentos ? t.funrge : QString(), 11) + "| | " + c.mes.toString("MM/yyyy") + " |");
    l(12, "+-------------------------------+ +----------------+ +------------+ +---------+");
    l(13, "+-COD-+-DESCRICAO---------------------+-REFER.---+-PROVENTOS---+-DESCONTOS----+");
    int linha = 14;
    for (const ItemDaFolha& i : listados(t)) {
        // The amount goes in one of two cells and the other stays blank. The 13 blanks stand for 2
        // + 10 + 1 of the credit cell, given ten characters from valor10, so both forms end at the
        // same column.
        const QString valor = i.calpro > 5000 ? brancos(13) + "|   " + valor10(i.calval) + " |"
                                              : "  " + valor10(i.calval) + " |" + brancos(14) + "|";
        l(linha++, "| " + codigodoitem(i.calpro).rightJustified(4, u'0') + " | " + ajustar(i.calnom.left(30).trimmed(), 30) +
                       "| " + ajustar(i.calref.trimmed(), 9) + "|" + valor);
    }
    for (; linha <= 48; ++linha)
        l(linha, "|     |                               |          |             |              |");
    const Totais s = totais(t);
    // The lower part is placed relative to this line. With up to 35 items it is 49 and the
    // signature line falls on 64 of the 66; further items move the whole block down.
    const int L = linha;
    l(L, "+-----+-------------------------------+----------+-------------+--------------+");
    l(L + 1, "+---TOTAL DE CREDITOS---+  +--TOTAL DE DESCONTOS---+  +---LIQUIDO A RECEBER---+");
    l(L + 2, "|          " + valor10(s.proventos) + "   |  |          " + valor10(s.descontos) + "   |  |          " +
                 valor10(s.liquido) + "   |");
    l(L + 3, "+-----------------------+  +-----------------------+  +-----------------------+");
    l(L + 4, traco);
    l(L + 5, "|  " + centralizar(aniversario(c, t) ? "PARABENS PELO SEU ANIVERSARIO" : " ", 75) + "|");
    l(L + 6, "|  " + centralizar(felicitacaocaixa(c, t), 75) + "|");
    l(L + 7, "|  " + centralizar(c.mensagem.mensagem1 + " " + c.mensagem.mensagem2, 75) + "|");
    const QString divisao = "+--------------+---------------+---------------+---------------+--------------+";
    l(L + 8, divisao);
    l(L + 9, "|   SAL.BASE   | SAL.CONT.INSS |   BASE FGTS   |  FGTS DO MES  |   BASE IRRF  |");
    l(L + 10, "| " + valor10(t.funsal) + "   |    " + valor10(s.baseinss) + " |  " + valor10(s.basefgts) + "   |   " +
                  valor10(s.fgts) + "  |  " + valor10(s.baseirrf) + "  |");
    l(L + 11, divisao);
    l(L + 12, "| DATA DO RECEBIMENTO:    /   /   " + brancos(44) + "|");
    l(L + 13, "|  " + brancos(75) + "|");
    l(L + 14, "|  " + brancos(75) + "|");
    l(L + 15, "+ " + QString(50, u'-') + "ASSINATURA" + QString(16, u'-') + "+");
}

// The drawing function is a parameter, so filtering and paging are the same for both payslips.
template <class Recibo>
PaginasDoRecibo montar(const ContextoDoRecibo& c, const QList<ReciboDoTrabalhador>& lista, int linhas, int lpi,
                       Recibo recibo) {
    PaginasMatriciais p(linhas, lpi);
    bool primeiro = true;
    for (const ReciboDoTrabalhador& t : lista) {
        if (!imprimirtrabalhador(t, c.opcoes.liquidozerado)) continue;
        // The break comes before a worker and after the filter: skipped workers leave no blank
        // page, and none follows the last one.
        if (!primeiro) p.novapagina();
        primeiro = false;
        recibo(p, c, t);
    }
    return {std::move(p.documento), p.recusados};
}

} // namespace

// The first 9005 found decides. Without one the worker is left out, unless the option is 1, which
// needs nothing more than an item.
bool imprimirtrabalhador(const ReciboDoTrabalhador& t, int liquidozerado) {
    if (t.itens.isEmpty()) return false;
    if (liquidozerado == 1) return true;
    for (const ItemDaFolha& i : t.itens)
        if (i.calpro == 9005) return !i.calval.isZero();
    return false;
}

// For an admission on 15/03/2019, the payslip of March 2024 gives 5, and that of April 2024 gives
// 0 because the month differs.
int anosdeempresa(const QDate& admissao, const QDate& mes) {
    if (!admissao.isValid() || admissao.month() != mes.month() || admissao.year() == mes.year()) return 0;
    return mes.year() - admissao.year();
}

// 44 lines at 8 an inch make a form 5.5 inches high.
PaginasDoRecibo recibomatricialrapido(const ContextoDoRecibo& c, const QList<ReciboDoTrabalhador>& lista) {
    return montar(c, lista, 44, 8, reciborapido);
}

// 66 lines at 6 an inch make a page 11 inches high.
PaginasDoRecibo recibomatricialcaixa(const ContextoDoRecibo& c, const QList<ReciboDoTrabalhador>& lista) {
    return montar(c, lista, 66, 6, recibocaixa);
}
