/*
 * Turns each worker's payroll items into printed payslips, internship settlements, signature lists
 * and payment receipts. Free functions first sort the items by code into rows and figures; each
 * layout's constructor then draws bands whose fields name the columns they print. Before printing,
 * beforePrint gathers those names into one table and calls the layout's montarlinhas, which fills
 * it worker by worker. Header and footer values are repeated on a receipt's rows, because bands
 * read them from a row, and columns such as RECIBO and PAGINA change value where a new receipt or
 * form must begin.
 */
#include "reports/payslips/payslip_layouts.h"
#include "reports/payslips/payslip_receipts.h"

#include "frame/app/shared_routines.h"
#include "frame/report/fortes_report.h"
#include "frame/routines/date_routines.h"
#include "frame/text/amount_in_words.h"

#include <QHash>

namespace {

// Converts millimetres to report units at 96 to the inch, so mm(25.4) gives 96. Band geometry is
// in these units; a bare millimetre value would come out about 3.8 times too small.
constexpr qreal mm(qreal v) { return v * 96.0 / 25.4; }

const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;

// Codes 9003, 9004 and 9005 are the totals of credits, of debits and the net. Layouts test for
// them because a total is printed even when it is zero, or has its place in the foot instead of
// among the items.
bool ehtotal(int calpro) { return calpro == 9003 || calpro == 9004 || calpro == 9005; }

// Gives an empty text for zero, so a padded row and an item without value both print blank.
// Negative values are formatted like the others.
QString valorouvazio(Money v) { return v.isZero() ? QString() : v.format(",0.00"); }

// One printed line of a layout, by column name.
using Linha = QHash<QString, QString>;

// Adds one row in the table's own column order. A column the line has no key for becomes an empty
// text, and a key that matches no column is dropped without notice, so a new value needs a field
// or a condition column before it can be used.
void acrescentar(TableSource& t, const Linha& l) {
    QStringList valores;
    for (const QString& c : t.columns())
        valores << l.value(c);
    t.addRow(valores);
}

// Places a field that prints the named column of the current row. The name given here is also what
// beforePrint later collects to build the table, so it must match the key set in montarlinhas
// exactly.
ReportElement& texto(ReportBand& b, qreal x, qreal y, qreal w, qreal h, const QString& coluna, int px = 11,
                     bool negrito = false, Qt::Alignment a = esquerda) {
    return b.field(QRectF(x, y, w, h), coluna).withFont(reportFont("Arial", px, negrito)).aligned(a);
}

// Places a fixed text, the same on all receipts. It takes the same arguments as texto, but here
// the text is printed as it stands and adds no column to the table.
ReportElement& rotulo(ReportBand& b, qreal x, qreal y, qreal w, qreal h, const QString& t, int px = 11,
                      bool negrito = false, Qt::Alignment a = esquerda) {
    return b.label(QRectF(x, y, w, h), t).withFont(reportFont("Arial", px, negrito)).aligned(a);
}

// The two-column summary of credits and debits: the column titles and one row of `resumo`, each side
// half the width.
void colunasdoresumo(ReportBand& titulos, ReportBand& linha, qreal w) {
    // The title band is a little taller than its labels (4.2 mm against 4.0), which leaves room
    // for the rule drawn at 4.1 mm.
    titulos.height = mm(4.2);
    const qreal metade = w / 2;
    const QStringList nomes = {"Cód.", "Descrição dos Créditos", "Ref.", "Valor",
                               "Cód.", "Descrição dos Débitos",  "Ref.", "Valor"};
    // Side 0 is the credits and side 1 the debits, shifted by half the width. The last column ends
    // at 75 + 19 = 94 mm, so with a width of 190 mm it stays inside its 95 mm half; widening a
    // column here can run the credits into the debits.
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x = lado * metade;
        rotulo(titulos, x, 0, mm(9), mm(4), nomes[lado * 4], 10, true);
        rotulo(titulos, x + mm(10), 0, mm(50), mm(4), nomes[lado * 4 + 1], 10, true);
        rotulo(titulos, x + mm(60), 0, mm(14), mm(4), nomes[lado * 4 + 2], 10, true, direita);
        rotulo(titulos, x + mm(75), 0, mm(19), mm(4), nomes[lado * 4 + 3], 10, true, direita);
    }
    titulos.line(QLineF(0, mm(4.1), w, mm(4.1)));
    linha.height = mm(3.7);
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x = lado * metade;
        // The letter selects the side's columns: CPRO, NCPR, CREF and CVAL on the left, DPRO,
        // NDPR, DREF and DVAL on the right. The layouts that use this summary must fill these
        // eight keys.
        const QString p = lado ? "D" : "C";
        texto(linha, x, 0, mm(9), mm(3.6), p + "PRO", 10);
        texto(linha, x + mm(10), 0, mm(50), mm(3.6), "N" + p + "PR", 10);
        texto(linha, x + mm(60), 0, mm(14), mm(3.6), p + "REF", 10, false, direita);
        texto(linha, x + mm(75), 0, mm(19), mm(3.6), p + "VAL", 10, false, direita);
    }
}

RowTest coluna(const QString& nome, const QString& valor = "1") {
    // Builds a visibility test that is true when the column holds exactly the given text. Name and
    // value are captured by copy, because the band keeps the test after this call has ended.
    return [nome, valor](const ReportRow& r) { return r.value(nome) == valor; };
}

QString bancocom(const ReciboDoTrabalhador& t, const QString& prefixo, bool agencia = true) {
    // Without a bank name the whole line is left out, even if an agency or account number is
    // present. With `agencia` false only the account is added after the name, for the form that
    // has no room for the agency.
    if (t.nbanco.isEmpty()) return {};
    return prefixo + t.nbanco + (agencia ? " AG: " + t.funcag + " C/C: " : QString(" - C/CORRENTE: ")) + t.funcco;
}

QString funcaocom(const ReciboDoTrabalhador& t) {
    // The occupation code is printed only together with a function name; alone it would give a
    // caption with nothing to describe.
    return t.funcao.isEmpty() ? QString() : "FUNÇÃO: " + t.funcbo + " " + t.funcao;
}

QString cpfcom(const ContextoDoRecibo& c, const ReciboDoTrabalhador& t, const QString& prefixo) {
    // The number is formatted first and the result tested, so the prefix never stands alone when
    // the worker has no number or the option `cpf_rge` is not 1.
    const QString n = cpfdorecibo(t.cpffun);
    return c.opcoes.cpf_rge == 1 && !n.isEmpty() ? prefixo + n : QString();
}

} // namespace

// ---- tables and figures -----------------------------------------------------------------------------

ResumoDuasColunas resumoduascolunas(const QList<ItemDaFolha>& itens, int liquidozerado) {
    // Codes whose values go to the figures under the items. These are the same 14 codes that
    // figurasduascolunas prints; a code added there but not here would show as zero.
    static const QList<int> comfigura = {9006, 9007, 9008, 9009, 9010, 9011, 9012, 9014,
                                         9015, 9016, 9020, 9021, 9023, 9048};
    ResumoDuasColunas r;
    // Finds the first row whose credit or debit side is still free, marked by code 0, and appends
    // a row if there is none. Both sides thus fill from the top independently: three credits and
    // one debit give three rows, the debit beside the first credit.
    const auto livre = [&](bool credito) {
        for (qsizetype i = 0; i < r.linhas.size(); ++i)
            if ((credito ? r.linhas[i].cpro : r.linhas[i].dpro) == 0) return i;
        r.linhas.append(LinhaPareada{});
        return r.linhas.size() - 1;
    };
    for (const ItemDaFolha& i : itens) {
        // Zero items are dropped unless `liquidozerado` is 1. This comes before the sorting by
        // code, so it applies to totals and figures as well as to items.
        if (liquidozerado != 1 && i.calval.isZero()) continue;
        // Codes up to 5000 are credits; 5001 to 9005 are debits, which puts the totals 9003 to
        // 9005 in the debit column below the real debits when they come last in the list. Codes
        // above that give no row.
        if (i.calpro <= 5000) {
            // The reference is taken after livre has done any append, since growing the list can
            // move its rows.
            LinhaPareada& l = r.linhas[livre(true)];
            l.cpro = i.calpro;
            l.ncpr = i.calnom;
            l.cref = i.calref;
            l.cval = i.calval;
        } else if (i.calpro <= 9005) {
            LinhaPareada& l = r.linhas[livre(false)];
            l.dpro = i.calpro;
            l.ndpr = i.calnom;
            l.dref = i.calref;
            l.dval = i.calval;
        } else if (comfigura.contains(i.calpro)) {
            // Four of the figures add up when their code comes more than once; for the others the
            // last value replaces the earlier one. Two items 9009 of 100 and 50 give 150, two
            // items 9020 of 100 and 50 give 50.
            const bool soma = i.calpro == 9009 || i.calpro == 9011 || i.calpro == 9014 || i.calpro == 9006;
            r.figuras[i.calpro] = soma ? r.figuras[i.calpro] + i.calval : i.calval;
        }
    }
    // Pads to 18 rows so that payslips keep one height. An empty list stays empty, because the
    // caller takes that as the sign to print no payslip; a list longer than 18 rows is left as it
    // is.
    if (!r.linhas.isEmpty())
        while (r.linhas.size() < 18)
            r.linhas.append(LinhaPareada{});
    return r;
}

const QList<QList<FiguraDoRecibo>>& figurasduascolunas() {
    // Three rows of five, a shape the drawing loop of Tffrtcrm relies on by fixed index. Code 0
    // marks the one figure that comes from the worker's record instead of the payroll items.
    static const QList<QList<FiguraDoRecibo>> f = {
        {{9009, "Sal. Cont. Inss:"}, {9011, "Sal. Base Inss:"}, {9014, "Base Fgts:"}, {9006, "Fgts:"},
         {9020, "Base I. Renda:"}},
        {{9012, "Base Inss 13º:"}, {9010, "Sal. Cont. 13º:"}, {9016, "Base Fgts 13º:"}, {9008, "Fgts 13º:"},
         {9023, "Base I.R.Férias:"}},
        {{9021, "Base Irf 13º:"}, {9015, "Base Fgts 1 P:"}, {9007, "Fgts 1ª P:"}, {9048, "Ded. Depend. Irf:"},
         {0, "Salário Base"}}};
    return f;
}

ResumoUmPorLinha resumoumporlinha(const QList<ItemDaFolha>& itens, int liquidozerado, int calculo) {
    ResumoUmPorLinha r;
    for (const ItemDaFolha& i : itens) {
        // The same rule for zero items as in the two-column summary, so a zero total or base is
        // skipped too and the figure keeps its starting value.
        if (liquidozerado != 1 && i.calval.isZero()) continue;
        // Items up to 9002 get a row each, in list order, with the value set on one side only:
        // above 5000 as a debit, otherwise as a credit. The unset side is what later prints blank.
        if (i.calpro <= 9002) {
            LinhaDoRecibo l;
            l.cpro = i.calpro;
            l.ncpr = i.calnom;
            l.cref = i.calref;
            (i.calpro > 5000 ? l.dval : l.cval) = i.calval;
            r.linhas << l;
            continue;
        }
        // The three totals keep the last value found, while the bases and the fund figures add up
        // several codes. With 9014 at 1000 and 9016 at 500, the base printed is 1500.
        switch (i.calpro) {
        case 9003: r.total903 = i.calval; break;
        case 9004: r.total904 = i.calval; break;
        case 9005: r.total905 = i.calval; break;
        case 9014: case 9015: case 9016: r.basefgts += i.calval; break;
        case 9006: case 9007: case 9008: r.fgts += i.calval; break;
        case 9009: r.inss += i.calval; break;
        // This code joins the figure only for calculation 3; in other calculations it is ignored.
        case 9010:
            if (calculo == 3) r.inss += i.calval;
            break;
        case 9020: case 9021: r.baseirrf += i.calval; break;
        default: break;
        }
    }
    // Decided before the padding, which would otherwise make each list look filled. With
    // `liquidozerado` 1 a worker without items still gets a payslip of blank rows.
    r.imprime = !r.linhas.isEmpty() || liquidozerado == 1;
    if (r.imprime) {
        // Two fixed lengths: up to 15 items are padded to 16 rows, 16 to 46 items to 47, and
        // longer lists are not padded. So 15 items give 16 rows, but 16 items already give 47. In
        // Tffrtsvc2 the short form leaves room for two payslips on an A4 page and the long one
        // fills a page.
        const qsizetype alvo = r.linhas.size() <= 15 ? 16 : r.linhas.size() <= 46 ? 47 : r.linhas.size();
        while (r.linhas.size() < alvo)
            r.linhas << LinhaDoRecibo{};
    }
    return r;
}

// Collects the figures for the foot of the continuous and pre-printed forms. The totals stay unset
// when their code is absent, so a caller can tell a missing total from a zero one; the summed
// figures start at zero.
FigurasDoFormulario figurasdoformulario(const QList<ItemDaFolha>& itens, int tipocalculo) {
    FigurasDoFormulario f;
    for (const ItemDaFolha& i : itens) {
        switch (i.calpro) {
        case 9003: f.creditos = i.calval; break;
        case 9004: f.debitos = i.calval; break;
        case 9005: f.liquido = i.calval; break;
        case 9006: case 9007: case 9008: f.fgts += i.calval; break;
        // Codes 9009 and 9010 feed the same figure, but under separate conditions: the first for
        // calculation types up to 1, the second for types above 4. For types 2 to 4 the figure
        // stays at zero.
        case 9009:
            if (tipocalculo <= 1) f.contribuicaoinss += i.calval;
            break;
        case 9010:
            if (tipocalculo > 4) f.contribuicaoinss += i.calval;
            break;
        case 9014: case 9015: case 9016: f.basefgts += i.calval; break;
        case 9020: case 9021: f.baseirrf += i.calval; break;
        default: break;
        }
    }
    return f;
}

// Selects the lines of the pre-printed form without changing their order. The totals 9003 to 9005
// count as lines only with `liquidozerado` 1, and unlike the summaries above this keeps items with
// a zero value.
QList<ItemDaFolha> linhasestlab(const QList<ItemDaFolha>& itens, int liquidozerado) {
    QList<ItemDaFolha> l;
    for (const ItemDaFolha& i : itens)
        if (i.calpro <= (liquidozerado == 1 ? 9005 : 9002)) l << i;
    return l;
}

// Builds the settlement in the two-column form, but works out the totals itself instead of copying
// 9004 and 9005. Zero items are kept here; their value is left blank when printed.
ResumoDoEstagio resumodoestagio(const QList<ItemDaFolha>& itens) {
    ResumoDoEstagio r;
    const auto livre = [&](bool credito) {
        for (qsizetype i = 0; i < r.linhas.size(); ++i)
            if ((credito ? r.linhas[i].cpro : r.linhas[i].dpro) == 0) return i;
        r.linhas.append(LinhaPareada{});
        return r.linhas.size() - 1;
    };
    // Writes a debit in the first free debit side. It serves both the items and the totals added
    // at the end, so the totals follow directly under the last debit.
    const auto debito = [&](int codigo, const QString& nome, const QString& ref, Money valor) {
        LinhaPareada& l = r.linhas[livre(false)];
        l.dpro = codigo;
        l.ndpr = nome;
        l.dref = ref;
        l.dval = valor;
    };
    Money pagamento, proventos, deducoes;
    for (const ItemDaFolha& i : itens) {
        // The test for 5014 has to come before the one for the range up to 9002, which contains
        // it; otherwise it would be listed as a normal debit and not be taken out of the
        // discounts. Code 9005 and higher codes match no branch and are passed over.
        if (i.calpro <= 5000) {
            LinhaPareada& l = r.linhas[livre(true)];
            l.cpro = i.calpro;
            l.ncpr = i.calnom;
            l.cref = i.calref;
            l.cval = i.calval;
        } else if (i.calpro == 5014) {
            pagamento += i.calval;
        } else if (i.calpro == 9003) {
            proventos += i.calval;
        } else if (i.calpro == 9004) {
            deducoes += i.calval;
        } else if (i.calpro <= 9002) {
            debito(i.calpro, i.calnom, i.calref, i.calval);
        }
    }
    // The amount under 5014 is taken out of the deductions, and the net follows from that. With
    // credits of 1000, deductions of 300 and 200 under 5014, the discounts are 100 and the net is
    // 900.
    r.descontos = deducoes - pagamento;
    r.liquido = proventos - r.descontos;
    // Added after the loop, when the sums are complete and all debits have their rows. Even a
    // settlement without items gets these three lines.
    debito(9003, "TOTAL DE PROVENTOS", {}, proventos);
    debito(9004, "TOTAL DE DESCONTOS", {}, r.descontos);
    debito(9005, "TOTAL LIQUIDO", {}, r.liquido);
    // Pads to 16 rows for a constant height. Since the totals are already in place, the blank rows
    // come below them.
    while (r.linhas.size() < 16)
        r.linhas.append(LinhaPareada{});
    return r;
}

// True when the end date lies within the month of `mes`, first and last day included; the day in
// `mes` itself does not matter. An invalid date, as for a worker without an end date, gives false.
bool estagioterminanomes(const QDate& funtes, const QDate& mes) {
    return funtes.isValid() && funtes >= QDate(mes.year(), mes.month(), 1) && funtes <= ultimodiadomes(mes);
}

// Adds up all net items of a worker. No result means the worker does not go on the list, which is
// different from a net of zero.
std::optional<Money> liquidodalista(const QList<ItemDaFolha>& itens, int liquidozerado) {
    std::optional<Money> liquido;
    for (const ItemDaFolha& i : itens)
        if (i.calpro == 9005) liquido = liquido.value_or(Money()) + i.calval;
    if (!liquido) return std::nullopt;
    // Zero and negative nets are left off the list unless `liquidozerado` is 1; then both are
    // returned as they are.
    if (liquidozerado != 1 && !(*liquido > Money())) return std::nullopt;
    return liquido;
}

// ---- the base -----------------------------------------------------------------------------------------

LayoutDoRecibo::LayoutDoRecibo(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos)
    : ctx_(contexto), recibos_(std::move(recibos)) {}

// Columns that steer groups and visibility. No field prints them, so the scan of the bands would
// not find them and acrescentar would drop their values.
QStringList LayoutDoRecibo::colunasbase() { return {"TRAB", "RECIBO", "PAGINA", "ULTIMO", "TIPO", "RODAPE"}; }

// Builds the row table from the finished bands, so fields must be placed in the constructor; a
// field added after this point would have no column. The columns come first, then montarlinhas
// fills the rows, and only then is the table handed to the report.
void LayoutDoRecibo::beforePrint() {
    QStringList colunas = colunasbase() + colunasdascondicoes();
    // Every column a band of the layout names.
    const auto juntar = [&](const ReportBand& b) {
        // Labels, lines and boxes carry no column name and are passed over. A column used by
        // several bands is entered once.
        for (const ReportElement& e : b.elements)
            if (!e.column.isEmpty() && !colunas.contains(e.column)) colunas << e.column;
    };
    // Walks the groups as well as the level's own bands, because most receipts keep their header
    // and footer fields in groups.
    const std::function<void(const ReportLevel&)> nivel = [&](const ReportLevel& l) {
        for (const ReportGroup& g : l.groups) {
            juntar(g.header);
            juntar(g.footer);
        }
        juntar(l.header);
        juntar(l.detail);
        juntar(l.footer);
    };
    nivel(data);
    juntar(pageFooter);
    juntar(pageHeader);
    auto t = std::make_shared<TableSource>(colunas);
    montarlinhas(*t);
    setSource(t);
}

// ---- Tffrtcrm / Tffrtcrml: A4, two payslips a page, items in two columns ------------------------------

Tffrtcrm::Tffrtcrm(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool comlogo)
    : LayoutDoRecibo(contexto, std::move(recibos)), comlogo_(comlogo) {
    setTitle("RECIBO DE PAGAMENTO");
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = mm(10);
    const qreal w = page.contentWidth();
    // All three groups break on the same column and so begin and end together. They exist to give
    // a payslip three header bands and three footer bands, with the items between them.
    ReportGroup& g1 = data.addGroup("RECIBO");
    ReportGroup& g4 = data.addGroup("RECIBO");
    ReportGroup& g2 = data.addGroup("RECIBO");
    // RLBand1: the logo and the title.
    ReportBand& b1 = g1.header;
    b1.height = mm(24.6);
    // Without a logo the space stays empty and the band keeps its height, so the title does not
    // move.
    if (comlogo_ && !ctx_.empresa.logo.isNull()) b1.image(QRectF(0, 0, mm(189.4), mm(16.9)), ctx_.empresa.logo);
    texto(b1, 0, mm(19), w, mm(5), "nomedorelatorio", 13, true, centro);
    // RLBand4: the worker's two lines.
    ReportBand& b4 = g4.header;
    b4.height = mm(7.9);
    texto(b4, 0, 0, mm(14), mm(3.8), "funmat", 10, true, direita);
    texto(b4, mm(16), 0, mm(70), mm(3.8), "funnom", 10, true);
    texto(b4, mm(86), 0, mm(70), mm(3.8), "banco", 9);
    texto(b4, w - mm(34), 0, mm(34), mm(3.8), "mesextenso", 10, true, direita);
    texto(b4, mm(16), mm(3.9), mm(70), mm(3.8), "funcao", 9);
    texto(b4, mm(86), mm(3.9), mm(26), mm(3.8), "admissao", 9);
    texto(b4, mm(112), mm(3.9), mm(34), mm(3.8), "cpf", 9);
    texto(b4, w - mm(44), mm(3.9), mm(44), mm(3.8), "centro", 9, false, direita);
    // RLBand2: the column titles; RLBand3: one row of resumo.
    colunasdoresumo(g2.header, data.detail, w);
    // RLBand5: three lines of figures; RLBand7: the messages and the signature; RLBand6: a spacer.
    ReportBand& b5 = g2.footer;
    b5.height = mm(13.5);
    b5.line(QLineF(0, mm(0.5), w, mm(0.5)));
    const auto& figuras = figurasduascolunas();
    // Five equal cells to a row. The caption takes up to 55% of a cell and the value, aligned
    // right, ends at 97%, which keeps it off the next caption.
    const qreal par = w / 5;
    for (int l = 0; l < 3; ++l)
        for (int p = 0; p < 5; ++p) {
            const FiguraDoRecibo& f = figuras[l][p];
            // Derives the column name from the code: 9009 becomes verba909. montarlinhas uses the
            // same formula, and the two must stay alike or the figures print empty.
            const QString nome = f.codigo ? QString("verba%1").arg(f.codigo - 9000 + 900) : QString("salariobase");
            rotulo(b5, p * par, mm(1 + l * 4), par * 0.55, mm(4), f.legenda, 9);
            texto(b5, p * par + par * 0.5, mm(1 + l * 4), par * 0.47, mm(4), nome, 9, false, direita);
        }
    ReportBand& b7 = g4.footer;
    b7.height = mm(14.8);
    for (int i = 0; i < 4; ++i)
        texto(b7, 0, mm(0.5 + i * 3.5), w * 0.62, mm(3.5), QString("texto%1").arg(i + 1), 9);
    rotulo(b7, w * 0.64, mm(3), w * 0.36, mm(4), comlogo_ ? "DATA        /       /            " : "DATA      /      /          ", 10);
    rotulo(b7, w * 0.64, mm(9), w * 0.36, mm(4), "ASSINATURA", 10, false, centro);
    b7.line(QLineF(w * 0.64, mm(9), w, mm(9)));
    // This spacer closes the payslip. With the usual 18 rows the bands add up to 24.6 + 7.9 + 4.2
    // + 66.6 + 13.5 + 14.8 + 6.4 = 138 mm, so two payslips take 276 of the 277 mm that an A4 page
    // has between these margins. Any band made taller pushes the second one to the next page.
    g1.footer.height = mm(6.4);
}

void Tffrtcrm::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    int n = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        const ResumoDuasColunas resumo = resumoduascolunas(r.itens, o.liquidozerado);
        // Nothing to print for this worker. The check comes before the counter, so the payslips
        // are numbered without gaps.
        if (resumo.linhas.isEmpty()) continue;
        Linha cab;
        // The number rises with each payslip, which is what makes the groups break, even between
        // two workers with equal data.
        cab["RECIBO"] = QString::number(++n);
        cab["nomedorelatorio"] = titulodotrabalhador(o.calculo, r.funtfu, ctx_.titulo);
        cab["funmat"] = r.funmat;
        cab["funnom"] = r.funnom;
        cab["banco"] = bancocom(r, "CRÉD: ");
        cab["mesextenso"] = mesextensodorecibo(ctx_.mes);
        cab["funcao"] = funcaocom(r);
        cab["admissao"] = "ADM: " + r.funadm.toString("dd/MM/yyyy");
        cab["cpf"] = cpfcom(ctx_, r, "CPF: ");
        cab["centro"] = o.centrofuncionario == 1 ? r.centro : QString();
        for (const auto& linha : figurasduascolunas())
            for (const FiguraDoRecibo& f : linha) {
                // The base salary has no code and is set separately below. A figure the worker has
                // no item for prints as zero, not blank.
                if (!f.codigo) continue;
                const auto it = resumo.figuras.find(f.codigo);
                cab[QString("verba%1").arg(f.codigo - 9000 + 900)] = valor10(it == resumo.figuras.end() ? Money() : it->second);
            }
        cab["salariobase"] = valor10(r.funsal);
        cab["texto1"] = ctx_.mensagem.mensagem1;
        cab["texto2"] = ctx_.mensagem.mensagem2;
        cab["texto3"] = felicitacaotempo(r.funadm, ctx_.mes, ctx_.mensagem.felicitartempo, "  PARABÉNS PELOS ");
        cab["texto4"] = felicitacaoaniversario(r.funnct, ctx_.mes, ctx_.mensagem.felicitaraniversario);
        // Each row starts from a copy of the header values, as the group headers and footers have
        // no other source for them.
        for (const LinhaPareada& p : resumo.linhas) {
            Linha l = cab;
            const bool total = ehtotal(p.dpro);
            l["CPRO"] = codigodoitem(p.cpro);
            l["NCPR"] = p.ncpr;
            l["CREF"] = p.cref;
            // A zero credit is normally blank, but is printed when a total stands on the same row.
            // The test on the code keeps the credit side empty where the row has only the total.
            l["CVAL"] = total && p.cpro ? p.cval.format(",0.00") : valorouvazio(p.cval);
            l["DPRO"] = codigodoitem(p.dpro);
            l["NDPR"] = p.ndpr;
            l["DREF"] = p.dref;
            l["DVAL"] = total ? p.dval.format(",0.00") : valorouvazio(p.dval);
            acrescentar(t, l);
        }
    }
}

// ---- Tffrtrec1 / Tffrtrec2: continuous forms 215 x 280 mm, lines from sp_reciboduplo --------------------

Tffrtrec1::Tffrtrec1(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool comlogo)
    : LayoutDoRecibo(contexto, std::move(recibos)), comlogo_(comlogo) {
    // The form leaves 270 mm between its margins. With the logo, a payslip of 15 lines takes 38.1
    // + 63 + 8.5 + 23.5 = 133.1 mm, so two full ones fit with under 4 mm to spare; without it, one
    // takes 126.4 mm.
    setTitle("RECIBO DE PAGAMENTO");
    page.width = mm(215);
    page.height = mm(280);
    page.topMargin = page.bottomMargin = mm(5);
    page.leftMargin = page.rightMargin = mm(10);
    const qreal w = page.contentWidth();
    const bool cc = ctx_.opcoes.descricaocentro == 1;
    // A new page when a payslip goes past its 15th line: the header comes again over the rest.
    ReportGroup& quebra = data.addGroup("PAGINA");
    // This group is added before the others so that it encloses them: when PAGINA changes, the
    // payslip's groups start again on the new page and repeat the header.
    quebra.newPage = true;
    ReportGroup& g1 = data.addGroup("RECIBO");
    ReportGroup& g4 = data.addGroup("RECIBO");
    ReportBand& b1 = g1.header;
    qreal y = 0;
    // The two variants print the same worker data at different places. The plain one adds the
    // employer's name, address and registration as text, which the logo variant leaves to the
    // image.
    if (comlogo_) {
        b1.height = mm(38.1);
        if (!ctx_.empresa.logo.isNull()) b1.image(QRectF(0, 0, mm(189.4), mm(16.9)), ctx_.empresa.logo);
        texto(b1, 0, mm(17.5), w * 0.6, mm(4.5), "nomedorelatorio", 12, true);
        texto(b1, w * 0.6, mm(17.5), w * 0.4, mm(4.5), "mesextenso", 12, true, direita);
        y = mm(22.5);
        texto(b1, 0, y, mm(16), mm(3.8), "funmat", 10);
        texto(b1, mm(17), y, mm(90), mm(3.8), "funnom", 10, true);
        texto(b1, w - mm(80), y, mm(80), mm(3.8), "centro", 9, false, direita);
        texto(b1, 0, y + mm(4), mm(30), mm(3.8), "admissao", 9);
        texto(b1, mm(30), y + mm(4), mm(60), mm(3.8), "funcao", 9);
        texto(b1, mm(90), y + mm(4), mm(30), mm(3.8), "cpf", 9);
        texto(b1, w - mm(75), y + mm(4), mm(75), mm(3.8), "banco", 9, false, direita);
    } else {
        b1.height = mm(32.8);
        rotulo(b1, w * 0.55, 0, w * 0.45, mm(5), "RECIBO DE PAGAMENTO DE SALÁRIO", 12, true, direita);
        texto(b1, 0, 0, w * 0.55, mm(5.5), "empnom", 14, true);
        texto(b1, 0, mm(5.5), w * 0.6, mm(4), "empeco", 9);
        texto(b1, 0, mm(9.5), w * 0.6, mm(4), "empcgm", 9);
        texto(b1, w * 0.5, mm(5.5), w * 0.5, mm(4), "centro", 9, false, direita);
        texto(b1, 0, mm(13.5), w, mm(4.5), "nomedorelatorio", 12, true, centro);
        texto(b1, w * 0.7, mm(13.5), w * 0.3, mm(4.5), "mesextenso", 12, true, direita);
        y = mm(18.5);
        texto(b1, 0, y, mm(16), mm(3.8), "funmat", 10);
        texto(b1, mm(17), y, mm(90), mm(3.8), "funnom", 10, true);
        texto(b1, w - mm(80), y, mm(80), mm(3.8), "banco", 9, false, direita);
        texto(b1, 0, y + mm(4), mm(32), mm(3.8), "admissao", 9);
        texto(b1, mm(32), y + mm(4), mm(70), mm(3.8), "funcao", 9);
        texto(b1, mm(102), y + mm(4), mm(40), mm(3.8), "cpf", 9);
    }
    // The column titles are placed from the bottom of the band, so they sit directly above the
    // first item in both variants. This needs b1.height to be set already.
    const qreal ty = b1.height - mm(4.5);
    b1.line(QLineF(0, ty - mm(0.3), w, ty - mm(0.3)));
    rotulo(b1, 0, ty, mm(10), mm(4), "Cód", 10, true);
    rotulo(b1, mm(11), ty, mm(70), mm(4), "Descrição", 10, true);
    if (cc) rotulo(b1, mm(82), ty, mm(50), mm(4), "Centro de Custos ", 10, true);
    rotulo(b1, mm(133), ty, mm(25), mm(4), "Ref.", 10, true, direita);
    rotulo(b1, mm(160), ty, w - mm(160), mm(4), "Valor", 10, true, direita);
    // RLBand2: the lines as the procedure returns them.
    ReportBand& b2 = data.detail;
    b2.height = comlogo_ ? mm(4.2) : mm(4.0);
    texto(b2, 0, 0, mm(10), mm(3.8), "calpro", 10);
    texto(b2, mm(11), 0, mm(70), mm(3.8), "calnom", 10);
    if (cc) texto(b2, mm(82), 0, mm(50), mm(3.8), "calncc", 9);
    texto(b2, mm(133), 0, mm(25), mm(3.8), "calref", 10, false, direita);
    texto(b2, mm(160), 0, w - mm(160), mm(3.8), "calval", 10, false, direita);
    // RLBand4: the figures; RLBand3: the messages; both only under the payslip's last line.
    ReportBand& b4 = g4.footer;
    b4.height = mm(8.5);
    // When a long payslip is cut at a page, its groups also close there. The rows before the break
    // carry ULTIMO 0, which keeps the figures and messages from printing in the middle of the
    // payslip.
    b4.visibleWhen = coluna("ULTIMO");
    b4.line(QLineF(0, mm(0.3), w, mm(0.3)));
    const QStringList legendas = {"Salário Base", "Salário Contr. Inss", "Base Cálculo Fgts", "Valor Fgts",
                                  "Base Cálculo Irrf"};
    const QStringList figuras = {"salariobase", "contribuicaoinss", "basefgts", "valorfgts", "baseirrf"};
    for (int i = 0; i < 5; ++i) {
        rotulo(b4, i * w / 5, mm(0.8), w / 5 - mm(2), mm(3.8), legendas[i], 9, false, centro);
        texto(b4, i * w / 5, mm(4.4), w / 5 - mm(2), mm(3.8), figuras[i], 10, false, centro);
    }
    ReportBand& b3 = g1.footer;
    b3.height = comlogo_ ? mm(23.5) : mm(25.1);
    b3.visibleWhen = coluna("ULTIMO");
    texto(b3, 0, mm(0.8), w / 2, mm(3.8), "texto1", 9);
    texto(b3, w / 2, mm(0.8), w / 2, mm(3.8), "texto2", 9);
    texto(b3, 0, mm(4.8), w / 2, mm(3.8), "texto3", 9);
    texto(b3, w / 2, mm(4.8), w / 2, mm(3.8), "texto4", 9);
    texto(b3, 0, mm(8.8), w, mm(3.8), "sindicato", 9);
    rotulo(b3, 0, mm(15), w / 2, mm(4), "DATA        /       /            ", 10);
    b3.line(QLineF(w / 2, mm(15), w, mm(15)));
    rotulo(b3, w / 2, mm(15.5), w / 2, mm(4), "ASSINATURA", 10, false, centro);
}

void Tffrtrec1::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    int n = 0, pagina = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        // The printed lines come from `linhas` and the figures from `itens`, two separate lists. A
        // worker without lines is skipped, even if the items would give figures.
        if (r.linhas.isEmpty()) continue;
        const FigurasDoFormulario f = figurasdoformulario(r.itens, ctx_.tipocalculo());
        // Here `pagina` 1 asks for two copies of each payslip; in Tffrtsvc2 the value 2 does that
        // and 1 has another meaning. Each copy takes its own number, as otherwise both would run
        // together in one group.
        const int copias = o.pagina == 1 ? 2 : 1;
        for (int copia = 0; copia < copias; ++copia) {
            Linha cab;
            cab["RECIBO"] = QString::number(++n);
            cab["empnom"] = ctx_.empresa.empnom;
            cab["empeco"] = ctx_.empresa.empeco;
            cab["empcgm"] = inscricaoComPrefixo(ctx_.empresa.emptip, ctx_.empresa.empcgm);
            cab["centro"] = o.centrofuncionario == 1 ? r.centro : QString();
            // Only the first copy has the title adapted to the worker's type; the second carries
            // the general title.
            cab["nomedorelatorio"] = copia == 0 ? titulodotrabalhador(o.calculo, r.funtfu, ctx_.titulo) : ctx_.titulo;
            cab["mesextenso"] = mesextensodorecibo(ctx_.mes);
            cab["funmat"] = r.funmat;
            cab["funnom"] = r.funnom;
            cab["admissao"] = (comlogo_ ? "ADM: " : "ADMISSÃO: ") + r.funadm.toString("dd/MM/yyyy");
            cab["funcao"] = funcaocom(r);
            cab["cpf"] = cpfcom(ctx_, r, "CPF: ");
            cab["banco"] = bancocom(r, comlogo_ ? "CRÉD: " : "CRÉDITO: ");
            cab["salariobase"] = valor10(salariobasedorecibo(r));
            cab["contribuicaoinss"] = valor10(f.contribuicaoinss);
            cab["basefgts"] = valor10(f.basefgts);
            cab["valorfgts"] = valor10(f.fgts);
            cab["baseirrf"] = valor10(f.baseirrf);
            cab["texto1"] = ctx_.mensagem.mensagem1;
            cab["texto2"] = ctx_.mensagem.mensagem2;
            cab["texto3"] = felicitacaotempo(r.funadm, ctx_.mes, ctx_.mensagem.felicitartempo,
                                             comlogo_ ? "  PARABÉNS PELOS " : "PARABÉNS PELOS ");
            cab["texto4"] = felicitacaoaniversario(r.funnct, ctx_.mes, ctx_.mensagem.felicitaraniversario);
            cab["sindicato"] = r.filiado ? "FILIADO AO " + r.sindic : QString();
            for (qsizetype i = 0; i < r.linhas.size(); ++i) {
                // Moves to a new page inside a long payslip. With 15 lines to a form, 32 lines
                // break at i = 15 and i = 30 and give parts of 15, 15 and 2. The counter does not
                // move between payslips, so the next one continues on the same page where it fits.
                if (i > 0 && i % linhasporformulario == 0) ++pagina;
                const ItemDaFolha& it = r.linhas[i];
                Linha l = cab;
                l["PAGINA"] = QString::number(pagina);
                // Set on the final line alone; the footer bands test it to know that the payslip
                // is complete.
                l["ULTIMO"] = i == r.linhas.size() - 1 ? "1" : "0";
                l["calpro"] = QString::number(it.calpro);
                l["calnom"] = it.calnom;
                l["calncc"] = it.calncc;
                l["calref"] = it.calref;
                // The value is formatted directly, so a zero line prints as zero here, while the
                // A4 layouts leave it blank.
                l["calval"] = it.calval.format(",0.00");
                acrescentar(t, l);
            }
        }
    }
}

// ---- Tffrtsvc2: the standard A4 payslip with the signature stub ----------------------------------------

QString Tffrtsvc2::titulo(int calculo) {
    // Calculations other than 1 to 3 count as ordinary salary, so an unknown number still gives a
    // usable title.
    switch (calculo) {
    case 1: return "Recibo de Adiantamento Quinzenal";
    case 2: return "Recibo de Pagamento da 1ª Parcela 13º Salário";
    case 3: return "Recibo de Pagamento da 2ª Parcela 13º Salário";
    default: return "Recibo de Pagamento de Salário";
    }
}

Tffrtsvc2::Tffrtsvc2(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos)
    : LayoutDoRecibo(contexto, std::move(recibos)) {
    caption = "  RECIBO DE PAGAMENTOS";
    setTitle("Recibo de Pagamento");
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = mm(10);
    const qreal w = mm(175); // the payslip; the stub stands to its right
    // "1 FUNCIONÁRIO POR PÁGINA": every worker starts a page.
    ReportGroup& trabalhador = data.addGroup("TRAB");
    // Both copies of a worker share one TRAB value, so this break falls between workers and never
    // between copies. In other settings the payslips follow one another and a page can hold two.
    trabalhador.newPage = ctx_.opcoes.pagina == 1;
    // Three groups on one column again, to stack three header and three footer bands around the
    // items of one payslip.
    ReportGroup& g1 = data.addGroup("RECIBO");
    ReportGroup& g4 = data.addGroup("RECIBO");
    ReportGroup& g2 = data.addGroup("RECIBO");
    // RLBand1: the establishment in its box, and the stub beside the whole payslip.
    ReportBand& b1 = g1.header;
    b1.height = mm(18);
    b1.box(QRectF(0, mm(1), w, mm(16.5)));
    texto(b1, mm(2), mm(2), w * 0.6, mm(4.5), "nomedaempresa", 12, true);
    texto(b1, mm(2), mm(6.8), w * 0.6, mm(4), "enderecodaempresa", 10);
    texto(b1, mm(2), mm(11.3), w * 0.6, mm(4), "cidadedaempresa", 10);
    texto(b1, w * 0.6, mm(2), w * 0.4 - mm(2), mm(4.5), "cnpjdaempresa", 10, false, direita);
    texto(b1, w * 0.6, mm(11.3), w * 0.4 - mm(2), mm(4.5), "mesextenso", 10, true, direita);
    const qreal stub = w + mm(0.5);
    // The stub is drawn from the first header band but reaches far below it, beside the bands that
    // follow. With 16 rows these add up to 18 + 14.6 + 4.2 + 67.2 + 16.4 + 9.5 = 129.9 mm, which
    // matches a stub from 1 to 129 mm. A change to a band height or to the 16 rows needs a new
    // height here; on the 47-row form the stub ends partway down.
    const qreal altura = mm(128);
    b1.box(QRectF(stub, mm(1), mm(3.7), altura));
    b1.label(QRectF(stub, mm(1), mm(3.7), altura), "Declaro ter recebido a importância líquida deste recibo")
        .withFont(reportFont("Arial", 8))
        .aligned(centro)
        .rotated();
    b1.label(QRectF(stub + mm(4.5), mm(1), mm(4), altura * 0.65), "A    S    S    I    N    A    T    U    R    A")
        .withFont(reportFont("Arial", 10, true))
        .aligned(centro)
        .rotated();
    b1.label(QRectF(stub + mm(8.5), mm(1), mm(4), altura * 0.65), QString(65, '_'))
        .withFont(reportFont("Arial", 9))
        .aligned(centro)
        .rotated();
    b1.label(QRectF(stub + mm(4.5), mm(1) + altura * 0.7, mm(4), altura * 0.3), "DATA")
        .withFont(reportFont("Arial", 10, true))
        .aligned(centro)
        .rotated();
    b1.label(QRectF(stub + mm(8.5), mm(1) + altura * 0.7, mm(4), altura * 0.3), QString(23, '_'))
        .withFont(reportFont("Arial", 9))
        .aligned(centro)
        .rotated();
    // RLBand4: the worker and the title.
    ReportBand& b4 = g4.header;
    b4.height = mm(14.6);
    texto(b4, 0, 0, mm(80), mm(4), "funnom", 10, true);
    texto(b4, mm(80), 0, mm(40), mm(4), "cpf", 9);
    texto(b4, mm(120), 0, w - mm(120), mm(4), "centro", 9, false, direita);
    texto(b4, 0, mm(4.2), mm(30), mm(4), "admissao", 9);
    texto(b4, mm(30), mm(4.2), mm(20), mm(4), "cbo", 9);
    texto(b4, mm(50), mm(4.2), mm(50), mm(4), "funcao", 9);
    texto(b4, mm(100), mm(4.2), w - mm(100), mm(4), "banco", 9, false, direita);
    b4.line(QLineF(0, mm(8.6), w, mm(8.6)));
    b4.box(QRectF(0, mm(9), w, mm(5.4)));
    texto(b4, 0, mm(9.4), w, mm(4.6), "nomedorelatorio", 11, true, centro);
    // RLBand2: the column titles; RLBand3: one item a row.
    ReportBand& b2 = g2.header;
    b2.height = mm(4.2);
    // Left edges of the five columns, with the right edge of the payslip as a sixth value, so that
    // a column's width is xs[i + 1] - xs[i]. Titles, values and vertical rules all use it and stay
    // in line.
    const qreal xs[] = {0, mm(12), mm(100), mm(125), mm(150), w};
    const QStringList titulos = {"Cód.", "Descrição", "Referências", "Vencimentos", "Descontos"};
    for (int i = 0; i < 5; ++i)
        rotulo(b2, xs[i] + mm(0.5), 0, xs[i + 1] - xs[i] - mm(1), mm(4), titulos[i], 9, true, i >= 2 ? direita : esquerda);
    b2.box(QRectF(0, 0, w, mm(4.2)));
    ReportBand& b3 = data.detail;
    b3.height = mm(4.2);
    const QStringList colunas = {"CPRO", "NCPR", "CREF", "CVAL", "DVAL"};
    for (int i = 0; i < 5; ++i) {
        texto(b3, xs[i] + mm(0.5), 0, xs[i + 1] - xs[i] - mm(1), mm(4), colunas[i], 9, false, i >= 2 ? direita : esquerda);
        // Each row draws its own piece of the column rules over its full height, so consecutive
        // rows join into unbroken lines. Blank padding rows draw them too and carry the grid down
        // to the totals.
        b3.line(QLineF(xs[i], 0, xs[i], mm(4.2)));
    }
    b3.line(QLineF(w, 0, w, mm(4.2)));
    // RLBand5: totals and messages; RLBand7: figures; RLBand6: the spacer.
    ReportBand& b5 = g2.footer;
    b5.height = mm(16.4);
    b5.box(QRectF(0, 0, w, mm(16.2)));
    for (int i = 0; i < 4; ++i)
        texto(b5, mm(1), mm(0.5 + i * 3.8), mm(98), mm(3.8), QString("texto%1").arg(i + 1), 8);
    rotulo(b5, mm(101), mm(0.5), mm(24), mm(3.5), "Total dos Vencimentos", 7, false, centro);
    texto(b5, mm(101), mm(4), mm(24), mm(4), "verba903", 10, false, direita);
    rotulo(b5, mm(126), mm(0.5), mm(24), mm(3.5), "Total dos Descontos", 7, false, centro);
    texto(b5, mm(150), mm(4), w - mm(151), mm(4), "verba904", 10, false, direita);
    rotulo(b5, mm(101), mm(10.5), mm(40), mm(4.5), "Valor Liquido -->", 10, true);
    b5.box(QRectF(mm(143), mm(10), w - mm(143), mm(5.5)));
    texto(b5, mm(144), mm(10.5), w - mm(145), mm(4.5), "verba905", 11, true, direita);
    ReportBand& b7 = g4.footer;
    b7.height = mm(9.5);
    b7.box(QRectF(0, 0, w, mm(9.3)));
    const QStringList legendas = {"Salário Base", "Base Inss", "Base Cálculo Fgts", "Fgts do Mês", "Base de Cálculo IRRF",
                                  "Faixa IRRF"};
    const QStringList figuras = {"salariobase", "verba909", "verba914", "verba906", "verba920", QString()};
    for (int i = 0; i < 6; ++i) {
        rotulo(b7, i * w / 6, mm(0.5), w / 6 - mm(1), mm(3.8), legendas[i], 8, false, centro);
        // An empty column name means the cell has a caption but no field; a field with an empty
        // name must not be created.
        if (!figuras[i].isEmpty()) texto(b7, i * w / 6, mm(4.8), w / 6 - mm(1), mm(4), figuras[i], 10, false, centro);
    }
    // With this spacer a 16-row payslip takes 137.8 mm and two take 275.6 of the 277 mm on an A4
    // page. One of 47 rows takes 268 mm and has the page to itself.
    g1.footer.height = mm(7.9);
}

void Tffrtsvc2::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    const EmpresaDoRecibo& e = ctx_.empresa;
    const QString cep = e.empcep;
    int n = 0, trab = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        const ResumoUmPorLinha resumo = resumoumporlinha(r.itens, o.liquidozerado, o.calculo);
        // The decision comes from the summary and not from the row count, because the padding has
        // filled the rows by then.
        if (!resumo.imprime) continue;
        ++trab;
        // A setting of 2 prints each payslip twice. It cannot be combined with the page per
        // worker, which is the value 1 of the same option.
        const int copias = o.pagina == 2 ? 2 : 1;
        for (int copia = 0; copia < copias; ++copia) {
            Linha cab;
            cab["TRAB"] = QString::number(trab);
            cab["RECIBO"] = QString::number(++n);
            cab["nomedaempresa"] = e.empnom;
            cab["enderecodaempresa"] = e.empend + ", " + e.empnum;
            // Splits the postal code after five digits: 12345678 becomes 12345-678. A shorter code
            // does no harm, as mid past the end gives an empty text, but the hyphen is still
            // printed.
            cab["cidadedaempresa"] = "CEP: " + cep.mid(0, 5) + "-" + cep.mid(5, 3) + " - " + e.empcid.trimmed() + "/" + e.empnuf;
            cab["cnpjdaempresa"] = inscricaoComPrefixo(e.emptip, e.empcgm);
            cab["mesextenso"] = "Período: " + mesextensodorecibo(ctx_.mes);
            // Here the first copy has the plain title and the second the one adapted to the
            // worker's type, the reverse of Tffrtrec1. The copies also differ in the cost centre,
            // which is recapitalised on the first one only.
            cab["nomedorelatorio"] = copia == 0 ? titulo(o.calculo) : titulodotrabalhador(o.calculo, r.funtfu, titulo(o.calculo));
            cab["funnom"] = r.funnom;
            cab["cpf"] = cpfcom(ctx_, r, "Cpf: ");
            cab["centro"] = o.centrofuncionario != 1 ? QString() : copia == 0 ? capitalizar(r.centro) : r.centro;
            cab["admissao"] = "Admissão: " + r.funadm.toString("dd/MM/yyyy");
            cab["cbo"] = "Cbo: " + r.funcbo;
            cab["funcao"] = r.funcao.isEmpty() ? QString() : capitalizar(r.funcao);
            cab["banco"] = r.nbanco.isEmpty() ? QString()
                                              : "Crédito: " + capitalizar(r.nbanco) + " Ag: " + r.funcag + " C/c: " + r.funcco;
            cab["verba903"] = valor10(resumo.total903);
            cab["verba904"] = valor10(resumo.total904);
            cab["verba905"] = valor10(resumo.total905);
            cab["verba909"] = valor10(resumo.inss);
            cab["verba914"] = valor10(resumo.basefgts);
            cab["verba906"] = valor10(resumo.fgts);
            cab["verba920"] = valor10(resumo.baseirrf);
            cab["salariobase"] = valor10(r.funsal);
            cab["texto1"] = ctx_.mensagem.mensagem1;
            cab["texto2"] = ctx_.mensagem.mensagem2;
            cab["texto3"] = felicitacaotempo(r.funadm, ctx_.mes, ctx_.mensagem.felicitartempo, "  PARABÉNS PELOS ");
            cab["texto4"] = felicitacaoaniversario(r.funnct, ctx_.mes, ctx_.mensagem.felicitaraniversario);
            for (const LinhaDoRecibo& i : resumo.linhas) {
                Linha l = cab;
                l["CPRO"] = codigodoitem(i.cpro);
                l["NCPR"] = i.ncpr;
                l["CREF"] = i.cref;
                // An unset side prints blank, and so does a zero value; the row then shows its
                // code and description alone.
                l["CVAL"] = i.cval ? valorouvazio(*i.cval) : QString();
                l["DVAL"] = i.dval ? valorouvazio(*i.dval) : QString();
                acrescentar(t, l);
            }
        }
    }
}

// ---- Tffrtlabf / Tffrtlabc: the pre-printed EST LAB 02, 430 x 140 mm -----------------------------------

Tffrtlab::Tffrtlab(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool porcentro)
    : LayoutDoRecibo(contexto, std::move(recibos)), porcentro_(porcentro) {
    caption = "   RECIBO DE PAGAMENTO";
    setTitle("RECIBO DE PAGAMENTO");
    page.width = mm(430);
    page.height = mm(140);
    // The left margin must equal x0 below, as the helpers subtract it to turn a position on the
    // paper into one inside the band.
    page.leftMargin = mm(7);
    page.topMargin = 0;
    page.rightMargin = page.bottomMargin = mm(10);
    const qreal x0 = mm(7); // positions are measured from the paper's edge
    // Places a text by its left edge. Mind the mixed units: x and y are plain millimetres on the
    // paper, while the width must already be converted with mm.
    const auto esq = [&](ReportBand& b, qreal x, qreal y, qreal w, const QString& c, int px = 11) -> ReportElement& {
        return texto(b, mm(x) - x0, mm(y), w, mm(3.6), c, px);
    };
    // Places a text by its right edge, to line up amounts in the printed boxes. A position of
    // 149.8 with a width of 30 mm covers 119.8 to 149.8 mm on the paper, or 112.8 to 142.8 mm
    // inside the band.
    const auto dir = [&](ReportBand& b, qreal x, qreal y, qreal w, const QString& c, int px = 11) -> ReportElement& {
        return texto(b, mm(x) - x0 - w, mm(y), w, mm(3.6), c, px, false, direita);
    };
    // Each form: the worker block, repeated on a worker's continuation forms.
    ReportGroup& formulario = data.addGroup("PAGINA");
    formulario.newPage = true;
    ReportBand& b1 = formulario.header;
    b1.height = mm(36.2);
    b1.visibleWhen = [](const ReportRow& r) { return !r.value("TIPO").isEmpty(); };
    esq(b1, 8.2, 0.3, mm(120), "avulso", 13);
    esq(b1, 8.2, 4.8, mm(120), "empnom", 12);
    esq(b1, 8.2, 9.3, mm(120), "empeco");
    dir(b1, 185.7, 9.3, mm(70), "centro");
    esq(b1, 8.2, 13.5, mm(60), "empcgm");
    // Centred on 101.9 mm from the paper's edge: the box starts half its 70 mm width to the left.
    texto(b1, mm(101.9) - x0 - mm(35), mm(13.5), mm(70), mm(4), "nomedorelatorio", 13, false, centro);
    dir(b1, 185.7, 13.5, mm(40), "mesextenso", 13);
    esq(b1, 8.5, 21.2, mm(15), "funmat");
    esq(b1, 24.3, 21.2, mm(100), "funnom");
    esq(b1, 8.5, 24.9, mm(60), "admissao");
    // A casual worker's function stands where the admission of the others does.
    esq(b1, 72.5, 24.9, mm(70), "funcao");
    // Shares its place with the admission date. montarlinhas fills one of the two and leaves the
    // other empty, so they never print over each other.
    esq(b1, 8.5, 24.9, mm(64), "funcaoavulso");
    dir(b1, 185.5, 24.9, mm(40), "cpf");
    esq(b1, 8.5, 29.1, mm(150), "banco");
    // The item line.
    ReportBand& b4 = data.detail;
    b4.height = mm(4.5);
    // A row of type V exists for a worker without items. It fails this test, so the form gets its
    // header and foot but no item line.
    b4.visibleWhen = coluna("TIPO", "I");
    esq(b4, 10.6, 0.5, mm(8.5), "codigo");
    esq(b4, 19.3, 0.5, mm(50), "calnom");
    esq(b4, 69.6, 0.5, mm(30), "calncc", 10);
    dir(b4, 115.1, 0.5, mm(15), "calref");
    dir(b4, 149.8, 0.5, mm(30), "credito");
    dir(b4, 184.7, 0.5, mm(30), "debito");
    // The foot of each form, from its last line.
    ReportBand& pe = pageFooter;
    // Header, foot and 15 item lines take 36.2 + 25.1 + 67.5 = 128.8 mm of the 130 mm above the
    // bottom margin. One more line would not fit, so the number of lines to a form depends on
    // these heights.
    pe.height = mm(25.1);
    // The page foot may be tested without a current row, hence the check that the row is valid
    // before its value is read.
    pe.visibleWhen = [](const ReportRow& r) { return r.isValid() && r.value("RODAPE") == "1"; };
    const auto esqp = [&](qreal x, qreal y, qreal w, const QString& c) { esq(pe, x, y, w, c); };
    esqp(9.5, 0.8, mm(110), "texto1");
    esqp(9.5, 4.8, mm(110), "texto2");
    esqp(9.5, 8.7, mm(110), "texto3");
    esqp(9.5, 12.7, mm(110), "texto4");
    esqp(9.5, 16.7, mm(110), "sindicato");
    dir(pe, 150.5, 2.9, mm(30), "creditos");
    dir(pe, 185.2, 2.9, mm(30), "debitos");
    dir(pe, 185.2, 11.4, mm(30), "liquido");
    const QList<std::pair<qreal, QString>> figuras = {
        {38.1, "salariobase"}, {64.3, "contribuicaoinss"}, {101.1, "basefgts"}, {124.4, "valorfgts"}, {165.4, "baseirrf"}};
    for (const auto& [x, c] : figuras)
        dir(pe, x, 20.9, mm(24), c);
}

void Tffrtlab::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    const EmpresaDoRecibo& e = ctx_.empresa;
    const QString asteriscos = "**********";
    int pagina = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        const QList<ItemDaFolha> linhas = linhasestlab(r.itens, o.liquidozerado);
        // Without lines the worker is passed over, unless `liquidozerado` 1 asks for a form all
        // the same; that case is handled further down as a form of type V.
        if (linhas.isEmpty() && o.liquidozerado != 1) continue;
        const bool avulso = r.funtfu == 3;
        Linha cab;
        cab["avulso"] = avulso ? "REPASSE PGTO DO TRABALHO AVULSO NÃO PORTUÁRIO" : QString();
        cab["empnom"] = e.empnom;
        cab["empeco"] = e.empeco;
        cab["centro"] = o.centrofuncionario == 1 ? r.centro : QString();
        cab["empcgm"] = inscricaoComPrefixo(e.emptip, e.empcgm);
        cab["nomedorelatorio"] = porcentro_ ? ctx_.titulo : titulodotrabalhador(o.calculo, r.funtfu, ctx_.titulo);
        cab["mesextenso"] = mesextensodorecibo(ctx_.mes);
        cab["funmat"] = r.funmat;
        cab["funnom"] = r.funnom;
        cab["admissao"] = avulso ? QString() : "ADMISSÃO: " + r.funadm.toString("dd/MM/yyyy");
        const QString funcao = r.funcao.isEmpty() ? QString() : "FUNÇÃO: " + r.funcbo + " " + r.funcao;
        // The function goes to one of two columns according to the worker type; the key left unset
        // prints empty. For a casual worker the admission date is cleared above for the same
        // reason.
        cab[avulso ? "funcaoavulso" : "funcao"] = funcao;
        cab["cpf"] = cpfcom(ctx_, r, "CPF: ");
        cab["banco"] = bancocom(r, "CRÉDITO: ", false);
        cab["texto1"] = ctx_.mensagem.mensagem1;
        cab["texto2"] = ctx_.mensagem.mensagem2;
        cab["RODAPE"] = porcentro_ || !linhas.isEmpty() || o.liquidozerado == 1 ? "1" : "0";
        // What a form's foot shows: the worker's figures under his last line (under every line with
        // `liquidozerado` 1), asterisks on the forms before.
        const FigurasDoFormulario f = figurasdoformulario(r.itens, ctx_.tipocalculo());
        // Fills the foot values of one row. The foot prints from whichever row comes last on a
        // form, so each row has to carry them, whether as figures or as asterisks.
        const auto figuras = [&](Linha& l, bool ultima) {
            const bool calcula = ultima || o.liquidozerado == 1;
            for (const char* c : {"creditos", "debitos", "liquido", "salariobase", "valorfgts", "contribuicaoinss",
                                  "basefgts", "baseirrf"})
                l[c] = asteriscos;
            l["texto3"] = l["texto4"] = l["sindicato"] = QString();
            if (!calcula) return;
            // A total that is missing from the items keeps its asterisks even on the last form, so
            // a missing total is not shown as zero. The base salary depends on the net in the same
            // way.
            if (f.creditos) l["creditos"] = valor10(*f.creditos);
            if (f.debitos) l["debitos"] = valor10(*f.debitos);
            if (f.liquido) {
                l["liquido"] = valor10(*f.liquido);
                l["salariobase"] = valor10(salariobasedorecibo(r));
            }
            l["valorfgts"] = valor10(f.fgts);
            l["contribuicaoinss"] = valor10(f.contribuicaoinss);
            l["basefgts"] = valor10(f.basefgts);
            l["baseirrf"] = valor10(f.baseirrf);
            l["texto3"] = felicitacaotempo(r.funadm, ctx_.mes, ctx_.mensagem.felicitartempo, "  PARABENS PELOS ");
            // The shared function serves only to tell whether there is a birthday to mention; the
            // text printed is the fixed one below.
            l["texto4"] = felicitacaoaniversario(r.funnct, ctx_.mes, ctx_.mensagem.felicitaraniversario).isEmpty()
                              ? QString()
                              : "PARABÉNS PELO SEU ANIVERSÁRIO";
            l["sindicato"] = r.filiado ? "FILIADO AO " + r.sindic : QString();
        };
        // Moved on for each worker, so a form never holds two workers. Tffrtrec1 leaves its
        // counter alone here and lets payslips share a page.
        ++pagina;
        if (linhas.isEmpty()) {
            Linha l = cab;
            l["PAGINA"] = QString::number(pagina);
            l["TIPO"] = "V";
            // This single row is also the last of its form, so the foot shows the worker's
            // figures.
            figuras(l, true);
            acrescentar(t, l);
            continue;
        }
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // A further form begins after each full set of lines. A worker with 20 lines, at 15 to
            // a form, gets 15 on the first with asterisks in the foot and 5 on the second with the
            // figures, unless `liquidozerado` is 1.
            if (i > 0 && i % linhasporformulario == 0) ++pagina;
            const ItemDaFolha& it = linhas[i];
            const bool total = ehtotal(it.calpro);
            Linha l = cab;
            l["PAGINA"] = QString::number(pagina);
            l["TIPO"] = "I";
            l["codigo"] = total ? QString() : codigodoitem(it.calpro);
            // Totals reach this loop only with `liquidozerado` 1. Their amounts belong in the
            // foot, so the line shows no code and no value, and its description only on the lists
            // by cost centre.
            l["calnom"] = total && !porcentro_ ? QString() : it.calnom;
            l["calref"] = total && !porcentro_ ? QString() : it.calref;
            l["calncc"] = o.descricaocentro == 1 && !total ? it.calncc : QString();
            l["credito"] = it.calpro <= 5000 ? it.calval.format(",0.00") : QString();
            l["debito"] = it.calpro > 5000 && !total ? it.calval.format(",0.00") : QString();
            figuras(l, i == linhas.size() - 1);
            acrescentar(t, l);
        }
    }
}

// ---- Tffrtetgq: the internship settlement receipt ------------------------------------------------------

Tffrtetgq::Tffrtetgq(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos)
    : LayoutDoRecibo(contexto, std::move(recibos)) {
    setTitle("Recibo de Quitação de Estágio");
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = mm(10);
    const qreal w = page.contentWidth();
    // The bands are stacked as in Tffrtcrm, with the dates and the net in words where that one has
    // its figures.
    ReportGroup& g1 = data.addGroup("RECIBO");
    ReportGroup& g4 = data.addGroup("RECIBO");
    ReportGroup& g2 = data.addGroup("RECIBO");
    // RLBand1: the logo and the title.
    ReportBand& b1 = g1.header;
    b1.height = mm(24.6);
    if (!ctx_.empresa.logo.isNull()) b1.image(QRectF(0, 0, mm(189.4), mm(16.9)), ctx_.empresa.logo);
    texto(b1, 0, mm(19), w, mm(5), "nomedorelatorio", 13, true, centro);
    // RLBand4: the intern.
    ReportBand& b4 = g4.header;
    b4.height = mm(7.9);
    texto(b4, 0, 0, mm(14), mm(3.8), "funmat", 10, true, direita);
    texto(b4, mm(16), 0, mm(70), mm(3.8), "funnom", 10, true);
    texto(b4, mm(86), 0, mm(70), mm(3.8), "banco", 9);
    texto(b4, w - mm(34), 0, mm(34), mm(3.8), "mesextenso", 10, true, direita);
    texto(b4, mm(16), mm(3.9), mm(70), mm(3.8), "funcao", 9);
    texto(b4, mm(112), mm(3.9), mm(34), mm(3.8), "cpf", 9);
    texto(b4, w - mm(44), mm(3.9), mm(44), mm(3.8), "centro", 9, false, direita);
    // RLBand2: the column titles; RLBand3: one row of the summary.
    colunasdoresumo(g2.header, data.detail, w);
    // RLBand5: the internship's dates, the stipend and the net in words; RLBand7: messages and signature.
    ReportBand& b5 = g2.footer;
    b5.height = mm(13.5);
    b5.line(QLineF(0, mm(0.5), w, mm(0.5)));
    texto(b5, 0, mm(1), w / 3, mm(4), "inicioestagio", 9);
    texto(b5, w / 3, mm(1), w / 3, mm(4), "finalestagio", 9);
    rotulo(b5, w * 2 / 3, mm(1), mm(26), mm(4), "Bolsa Estágio:", 9);
    texto(b5, w * 2 / 3 + mm(26), mm(1), w / 3 - mm(26), mm(4), "bolsaestagio", 9, false, direita);
    texto(b5, 0, mm(6), w, mm(4), "valorliquido", 9);
    ReportBand& b7 = g4.footer;
    b7.height = mm(14.8);
    for (int i = 0; i < 4; ++i)
        texto(b7, 0, mm(0.5 + i * 3.5), w * 0.62, mm(3.5), QString("texto%1").arg(i + 1), 9);
    rotulo(b7, w * 0.64, mm(3), w * 0.36, mm(4), "DATA        /       /            ", 10);
    rotulo(b7, w * 0.64, mm(9), w * 0.36, mm(4), "ASSINATURA", 10, false, centro);
    b7.line(QLineF(w * 0.64, mm(9), w, mm(9)));
    // With 16 rows the settlement takes 24.6 + 7.9 + 4.2 + 59.2 + 13.5 + 14.8 + 6.4 = 130.6 mm, so
    // two fit on an A4 page.
    g1.footer.height = mm(6.4);
}

void Tffrtetgq::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    // Totals print even at zero, while ordinary debits of zero are blank. The settlement writes
    // its totals itself, so they are there in each receipt and a blank would look like an
    // omission.
    const auto valor = [](int codigo, Money v) { return ehtotal(codigo) ? v.format(",0.00") : valorouvazio(v); };
    int n = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        // The only filter of this layout: a worker is settled when the internship ends in the
        // month being printed. Missing items do not exclude anyone, as the three totals are
        // printed in any case.
        if (!estagioterminanomes(r.funtes, ctx_.mes)) continue;
        const ResumoDoEstagio resumo = resumodoestagio(r.itens);
        Linha cab;
        cab["RECIBO"] = QString::number(++n);
        cab["nomedorelatorio"] = "Recibo de Quitação de Estágio";
        cab["funmat"] = r.funmat;
        cab["funnom"] = r.funnom;
        cab["mesextenso"] = mesextensodorecibo(ctx_.mes);
        cab["funcao"] = "ESTAGIÁRIO";
        cab["cpf"] = cpfcom(ctx_, r, "CPF: ");
        cab["centro"] = o.centrofuncionario == 1 ? r.centro : QString();
        cab["banco"] = bancocom(r, "CRÉD: ");
        cab["inicioestagio"] = "Inicio Estágio: " + r.funadm.toString("dd/MM/yyyy");
        cab["finalestagio"] = "Final Estágio: " + r.funtes.toString("dd/MM/yyyy");
        cab["bolsaestagio"] = valor10(r.funsal);
        // The words come from the net worked out in resumodoestagio and not from item 9005, so
        // they agree with the total line above. If the conversion returns an empty list, value(0)
        // gives an empty text between the brackets.
        cab["valorliquido"] = "Valor Líquido Recebido: (" +
                              valorextenso("", 0, " ", 150, 1, "", resumo.liquido).value(0).trimmed() + ")";
        cab["texto4"] = felicitacaoaniversario(r.funnct, ctx_.mes, ctx_.mensagem.felicitaraniversario);
        for (const LinhaPareada& i : resumo.linhas) {
            Linha l = cab;
            l["CPRO"] = codigodoitem(i.cpro);
            l["NCPR"] = i.ncpr;
            l["CREF"] = i.cref;
            l["CVAL"] = i.cpro ? valorouvazio(i.cval) : QString();
            l["DPRO"] = codigodoitem(i.dpro);
            l["NDPR"] = i.ndpr;
            l["DREF"] = i.dref;
            l["DVAL"] = i.dpro ? valor(i.dpro, i.dval) : QString();
            acrescentar(t, l);
        }
    }
}

// ---- Tffrtla1 / Tffrtla2: the net-pay signature lists ---------------------------------------------------

Tffrtla::Tffrtla(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool detalhada,
                 const QDate& datapagamento)
    : LayoutDoRecibo(contexto, std::move(recibos)), detalhada_(detalhada), data_(datapagamento) {
    caption = detalhada ? "LISTA DE ASSINATURAS" : "  RELATORIO FOLHA DE PAGAMENTO";
    setTitle(detalhada ? "Lista de Assinaturas" : "Relatório Folha de Pagamento");
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = mm(10);
    const qreal w = page.contentWidth();
    ReportBand& b = data.detail;
    // The short list is one line per worker under a page header; the detailed form is a boxed
    // receipt per worker with no page header. Neither uses groups, since a worker has a single
    // row.
    if (!detalhada) {
        pageHeader.height = mm(22);
        const EmpresaDoRecibo& e = ctx_.empresa;
        // The page header uses labels, not fields: its content is the same on all pages and is
        // known when the layout is built.
        rotulo(pageHeader, 0, 0, w * 0.7, mm(5), e.empnom, 12, true);
        rotulo(pageHeader, 0, mm(5), w * 0.7, mm(4), e.empeco, 9);
        rotulo(pageHeader, 0, mm(9), w * 0.7, mm(4), inscricaoComPrefixo(e.emptip, e.empcgm), 9);
        rotulo(pageHeader, w * 0.7, mm(5), w * 0.3, mm(4), mesextensodorecibo(ctx_.mes), 10, true, direita);
        rotulo(pageHeader, 0, mm(15), w, mm(5), ctx_.titulo, 12, true, centro);
        pageHeader.systemInfo(QRectF(w * 0.7, 0, w * 0.3, mm(4.5)), SystemInfoKind::PageNumber, "Página:   ")
            .withFont(reportFont("Arial", 9))
            .aligned(direita);
        pageHeader.line(QLineF(0, mm(21.5), w, mm(21.5)));
        b.height = mm(16);
        texto(b, 0, mm(2), w * 0.5, mm(4.5), "funnom", 10, true);
        texto(b, w * 0.5, mm(2), mm(30), mm(4.5), "liquido", 10, true, direita);
        b.line(QLineF(w * 0.5 + mm(34), mm(8), w, mm(8)));
        rotulo(b, w * 0.5 + mm(34), mm(8.5), w * 0.5 - mm(34), mm(4), "assinatura", 8, false, centro);
        texto(b, 0, mm(8.5), w * 0.5, mm(4), "datarecibo", 9);
        b.line(QLineF(0, mm(15.5), w, mm(15.5)));
        // The rest of the constructor draws the detailed form in the same detail band, so it must
        // not run for the list.
        return;
    }
    // Six boxes of 46 mm take 276 mm, which just fits an A4 page with these margins.
    b.height = mm(46);
    b.box(QRectF(0, mm(1), w, mm(44)));
    texto(b, mm(2), mm(2), w - mm(4), mm(5), "empnom", 12, true, centro);
    texto(b, mm(2), mm(7.5), w - mm(4), mm(5), "nomedorelatorio", 11, true, centro);
    texto(b, mm(2), mm(14), mm(50), mm(4.5), "funmat", 10);
    texto(b, mm(2), mm(19), w * 0.6, mm(4.5), "funnom", 10, true);
    texto(b, w * 0.6, mm(19), w * 0.4 - mm(2), mm(4.5), "liquido", 11, true, direita);
    texto(b, mm(2), mm(24.5), w - mm(4), mm(4.5), "extenso", 9);
    b.line(QLineF(w * 0.35, mm(37), w - mm(10), mm(37)));
    texto(b, w * 0.35, mm(37.5), w * 0.65 - mm(10), mm(4), "assinante", 9, false, centro);
    texto(b, mm(2), mm(37.5), w * 0.33, mm(4), "datarecibo", 9);
}

void Tffrtla::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    const EmpresaDoRecibo& e = ctx_.empresa;
    int n = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        const std::optional<Money> liquido = liquidodalista(r.itens, o.liquidozerado);
        // No net to sign for: the worker has no net item, or it is not above zero and
        // `liquidozerado` is not 1.
        if (!liquido) continue;
        Linha l;
        l["RECIBO"] = QString::number(++n);
        l["funnom"] = detalhada_ ? "Nome: " + r.funnom : r.funnom;
        if (!detalhada_) {
            l["liquido"] = valor10(*liquido);
            l["datarecibo"] = data_.toString("dd/MM/yyyy");
        } else {
            l["empnom"] = e.empnom;
            // For calculation 0 the title depends on the worker's type; for the others it is the
            // general title followed by the month.
            l["nomedorelatorio"] = o.calculo == 0 ? titulodotrabalhador(0, r.funtfu, ctx_.titulo)
                                                  : ctx_.titulo + " " + mesextensodorecibo(ctx_.mes);
            l["funmat"] = "Matricula: " + r.funmat;
            l["liquido"] = "Valor: " + valor10(*liquido);
            // A negative net can arrive here when `liquidozerado` is 1. The words then say zero,
            // while the figure above keeps the negative value.
            const Money palavras = *liquido > Money() ? *liquido : Money();
            l["extenso"] = "(" + valorextenso("", 0, "", 100, 2, "", palavras).value(0) + ")";
            l["assinante"] = r.funnom;
            l["datarecibo"] = e.empcid.trimmed() + "/" + e.empnuf + ", " + data_.toString("dd/MM/yyyy");
        }
        acrescentar(t, l);
    }
}

// ---- Tffrtauto / Tffrtplab / Tffrtavul / Tffrtavu2: receipts of payments outside the payslip ------------

namespace {

// One amount line of a receipt, described as data so that the drawing and the filling use the same
// list and cannot get out of step.
struct LinhaDeValor {
    const char* coluna;    // the value's column; the label's is "r" + it
    const char* legenda;
    // Points to a member of LinhasDoRecibo, not to a value; the amount is read later for each
    // worker with v.*l.valor.
    Money LinhasDoRecibo::*valor;
};

// The lines of each model, in print order; credits first.
QList<LinhaDeValor> linhasdomodelo(ModeloDeRecibo m) {
    using L = LinhasDoRecibo;
    // The order is the print order, and the constructor puts the heading for the discounts before
    // the line `inss`. A credit placed after that line would be printed under the discounts.
    switch (m) {
    case ModeloDeRecibo::Autonomo:
        return {{"valorbruto", "I - VALOR DO SERVIÇO PRESTADO", &L::bruto},
                {"outroscreditos", "II - OUTROS CREDITOS ", &L::outroscreditos},
                {"inss", "III - INSS", &L::inss},
                {"impostoderenda", "IV - IMPOSTO DE RENDA NA FONTE", &L::impostoderenda},
                {"outrosdebitos", "V  - OUTROS DÉBITOS  ", &L::outrosdebitos}};
    case ModeloDeRecibo::ProLabore:
        return {{"valorbruto", "Valor Bruto", &L::bruto},
                {"inss", "I.n.s.s.", &L::inss},
                {"impostoderenda", "Imposto de Renda", &L::impostoderenda},
                {"outroscreditos", "Outros Valores de Crédito", &L::outroscreditos},
                {"outrosdebitos", "Outros Valores de Débito", &L::outrosdebitos}};
    // Covers both casual models, which share one list and differ in how their service line is
    // filled.
    default:
        return {{"valorservico", "VALOR DO SERVIÇO PRESTADO", &L::servico},
                {"valordsr", "DSR SERVIÇO PRESTADO", &L::dsr},
                {"valordecimo", "13º SALÁRIO", &L::decimo},
                {"valorferias", "FÉRIAS PROPORCIONAIS", &L::ferias},
                {"umterco", "1/3 DE FÉRIAS (PROPORCIONAIS)", &L::umterco},
                {"valornoturno", "ADICIONAL NOTURNO", &L::noturno},
                {"dsrnoturno", "DSR ADICIONAL NOTURNO", &L::dsrnoturno},
                {"outroscreditos", "OUTROS CREDITOS ", &L::outroscreditos},
                {"inss", "INSS", &L::inss},
                {"impostoderenda", "IMPOSTO DE RENDA NA FONTE", &L::impostoderenda},
                {"inss13salario", "INSS 13º SALÁRIO", &L::inss13salario},
                {"valetransporte", "VALE TRANSPORTE", &L::valetransporte},
                {"refeicao", "REFEICAO", &L::refeicao},
                {"outrosdebitos", "OUTROS DÉBITOS  ", &L::outrosdebitos}};
    }
}

// Formats an 11-character number: 12345678901 becomes 12.34567.890-1. Any other length is returned
// trimmed but otherwise unchanged, so incomplete data still shows.
QString pisdorecibo(const QString& pis) {
    const QString d = pis.trimmed();
    if (d.size() != 11) return d;
    return d.mid(0, 2) + "." + d.mid(2, 5) + "." + d.mid(7, 3) + "-" + d.mid(10, 1);
}

} // namespace

LayoutDeRecibo::LayoutDeRecibo(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos,
                               ModeloDeRecibo modelo, DadosDosRecibos dados)
    : LayoutDoRecibo(contexto, std::move(recibos)), modelo_(modelo), dados_(std::move(dados)) {
    const bool avulso = modelo != ModeloDeRecibo::Autonomo && modelo != ModeloDeRecibo::ProLabore;
    setTitle(modelo == ModeloDeRecibo::Autonomo ? "Recibo de Pagamento a Autônomo"
             : modelo == ModeloDeRecibo::ProLabore ? "Recibo de Pró-Labore"
                                                   : "Recibo de Pagamento");
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = mm(10);
    const qreal w = page.contentWidth();
    ReportGroup& g = data.addGroup("RECIBO");
    // Pro-labore receipts may share a page; the other models start a page for each worker.
    g.newPage = modelo != ModeloDeRecibo::ProLabore;
    ReportBand& b = g.header;
    // The receipt is drawn from top to bottom in a single header band, with y as the next free
    // position. A part that a model does not have simply does not move y, so the following parts
    // close up.
    qreal y = 0;
    texto(b, 0, y, w, mm(6), "titulo", 13, true, centro);
    y += mm(7);
    if (modelo != ModeloDeRecibo::ProLabore) {
        rotulo(b, 0, y, w * 0.65, mm(3.5), "NOME OU RAZÃO SOCIAL DA EMPRESA", 7);
        rotulo(b, w * 0.65, y, w * 0.35, mm(3.5), "MATRÍCULA (CNPJ OU INSS)", 7);
        y += mm(3.5);
    }
    texto(b, 0, y, w * 0.65, mm(5), "empnom", 11, true);
    texto(b, w * 0.65, y, w * 0.35, mm(5), "empcgm", 10);
    y += mm(7);
    for (int i = 0; i < 4; ++i, y += mm(4.5))
        texto(b, 0, y, w, mm(4.5), QString("frase%1").arg(i + 1), 10);
    y += mm(2);
    if (modelo != ModeloDeRecibo::ProLabore) {
        rotulo(b, 0, y, w, mm(4.5), "ESPECIFICAÇÃO", 10, true);
        y += mm(5);
    }
    for (const LinhaDeValor& l : linhasdomodelo(modelo)) {
        // The heading goes in just before the first discount. The name is made a QString so that
        // the texts are compared; two const char pointers would compare by address.
        if (avulso && QString(l.coluna) == "inss") {
            rotulo(b, 0, y, w, mm(4.5), "DESCONTOS", 10, true);
            y += mm(5);
        } else if (modelo == ModeloDeRecibo::Autonomo && QString(l.coluna) == "inss") {
            rotulo(b, 0, y, w, mm(4.5), "DESCONTOS", 10, true);
            y += mm(5);
        }
        // The description is a field and not a label, because its text can differ between workers;
        // montarlinhas fills it under the name of the value's column with an "r" before it.
        texto(b, mm(4), y, w * 0.6, mm(4.5), QString("r") + l.coluna, 10);
        rotulo(b, w * 0.62, y, mm(8), mm(4.5), "R$", 10);
        texto(b, w * 0.62 + mm(8), y, mm(40), mm(4.5), l.coluna, 10, false, direita);
        y += mm(4.8);
    }
    rotulo(b, mm(4), y, w * 0.6, mm(5), modelo == ModeloDeRecibo::ProLabore ? "Líquido Recebido" : "VALOR LÍQUIDO", 10, true);
    rotulo(b, w * 0.62, y, mm(8), mm(5), "R$", 10, true);
    texto(b, w * 0.62 + mm(8), y, mm(40), mm(5), "liquido", 10, true, direita);
    y += mm(7);
    if (modelo == ModeloDeRecibo::ProLabore) {
        texto(b, 0, y, w, mm(4.5), "declaracao1", 9);
        texto(b, 0, y + mm(4.5), w, mm(4.5), "declaracao2", 9);
        y += mm(10);
    }
    if (!avulso) {
        texto(b, 0, y, w * 0.5, mm(4.5), "datalocal", 10);
        rotulo(b, 0, y + mm(4.5), w * 0.5, mm(4), modelo == ModeloDeRecibo::ProLabore ? "Data/Local" : "DATA / LOCALIDADE", 8);
        b.line(QLineF(w * 0.52, y + mm(4.5), w, y + mm(4.5)));
        texto(b, w * 0.52, y + mm(5), w * 0.48, mm(4), "funnom", 9, false, centro);
        y += mm(10);
        texto(b, 0, y, w / 3, mm(4.5), "cpf", 9);
        texto(b, w / 3, y, w / 3, mm(4.5), "pis", 9);
        texto(b, w * 2 / 3, y, w / 3, mm(4.5), "centro", 9, false, direita);
        y += mm(5);
        if (modelo == ModeloDeRecibo::Autonomo) {
            rotulo(b, 0, y, w / 2, mm(4), "MATRICULA INSS", 8);
            rotulo(b, w / 2, y, w / 2, mm(4), "ORGÃO EMISSOR", 8);
            texto(b, 0, y + mm(4.5), w, mm(4.5), "carroplaca", 9);
            texto(b, 0, y + mm(9), w, mm(4.5), "notacarreteiro", 8, true);
            y += mm(14);
        }
    } else {
        const QStringList titulos = {"Data", "Quantidade", "Referente", "Unitário", "Total", "Centro de Custos"};
        // Column titles are fields too, so they stay empty when the receipt lists no entries. The
        // cost centre, the sixth, exists on Avulso2 only.
        for (int i = 0; i < (modelo == ModeloDeRecibo::Avulso2 ? 6 : 5); ++i)
            texto(b, i * w / 6, y, w / 6, mm(4.5), QString("titulo%1").arg(i), 9, true);
        y += mm(5);
    }
    // Known only now, after the optional parts have been placed. The detail lines start right
    // below this height.
    b.height = y;
    // The day entries.
    ReportBand& d = data.detail;
    d.height = mm(4.5);
    // A receipt without entries still has one row in the table, to carry its header; this keeps
    // that row from printing as an entry.
    d.visibleWhen = coluna("ENTRADA");
    const QStringList colunas = {"edia", "equantidade", "ereferencia", "eunitario", "etotal", "ecentro"};
    for (int i = 0; i < 6; ++i)
        texto(d, i * w / 6, 0, w / 6 - mm(1), mm(4.4), colunas[i], 9, false, i == 1 || i == 3 || i == 4 ? direita : esquerda);
    // The casual receipts' production summary and signature.
    ReportBand& f = g.footer;
    if (avulso) {
        f.height = mm(26);
        // ENTRADA and RESUMO are read by tests and printed by no field, so they reach the table
        // only through the condition columns that beforePrint adds.
        f.visibleWhen = coluna("RESUMO");
        rotulo(f, 0, mm(1), mm(40), mm(4.5), "TOTAL PRODUÇÃO", 9, true);
        texto(f, mm(40), mm(1), mm(25), mm(4.5), "RLLabel24", 9, true, direita);
        texto(f, w * 4 / 6, mm(1), w / 6 - mm(1), mm(4.5), "totalgeral", 9, true, direita);
        rotulo(f, 0, mm(7), w / 3, mm(4), "MATRICULA INSS", 8);
        texto(f, w / 3, mm(7), w / 3, mm(4), "cpf", 9);
        rotulo(f, 0, mm(11.5), w / 3, mm(4), "NÚMERO DO PIS", 8);
        texto(f, w / 3, mm(11.5), w / 3, mm(4), "pis", 9);
        texto(f, 0, mm(17), w * 0.45, mm(4.5), "datalocal", 10);
        rotulo(f, 0, mm(21.5), w * 0.45, mm(4), "DATA/LOCAL", 8);
        f.line(QLineF(w * 0.5, mm(21), w, mm(21)));
        texto(f, w * 0.5, mm(21.5), w * 0.5, mm(4), "funnom", 9, false, centro);
    }
}

bool LayoutDeRecibo::comentradas() const {
    // Decides whether the entries are listed. Avulso1 has them for calculation 0 alone, Avulso2
    // for calculations up to 1, pro-labore never, and the remaining model in all cases. Titles,
    // rows and the production summary all follow this one answer.
    switch (modelo_) {
    case ModeloDeRecibo::Avulso1: return ctx_.opcoes.calculo == 0;
    case ModeloDeRecibo::Avulso2: return ctx_.opcoes.calculo <= 1;
    case ModeloDeRecibo::ProLabore: return false;
    default: return true;
    }
}

void LayoutDeRecibo::montarlinhas(TableSource& t) {
    const OpcoesDoRecibo& o = ctx_.opcoes;
    const EmpresaDoRecibo& e = ctx_.empresa;
    const bool avulso = modelo_ == ModeloDeRecibo::Avulso1 || modelo_ == ModeloDeRecibo::Avulso2;
    const bool autonomo = modelo_ == ModeloDeRecibo::Autonomo;
    const QString datalocal = datalocaldorecibo(e.empcid, e.empnuf, dados_.datapagamento);
    int n = 0;
    for (const ReciboDoTrabalhador& r : std::as_const(recibos_)) {
        const LinhasDoRecibo v = linhasdorecibo(r.itens, modelo_);
        // Entries are found by the worker's `dmecod`. A worker without any gets an empty list and
        // still gets a receipt; this layout skips nobody.
        const QList<EntradaDoRecibo> entradas = comentradas() ? dados_.entradas.value(r.dmecod) : QList<EntradaDoRecibo>{};
        // The sum of the quantities, not of the amounts, although it is held as Money. It stays at
        // zero when the receipt lists no entries.
        Money producao;
        for (const EntradaDoRecibo& en : entradas)
            producao += en.quantidade;
        Linha cab;
        cab["RECIBO"] = QString::number(++n);
        cab["titulo"] = autonomo                                 ? "RECIBO DE PAGAMENTO A AUTÔNOMO - R P A"
                        : modelo_ == ModeloDeRecibo::ProLabore   ? "Recibo de Pró-Labore"
                        : o.selecao == 3                         ? "RECIBO DE PAGAMENTO (TRABALHO AVULSO)"
                                                                 : "RECIBO DE PAGAMENTO";
        cab["empnom"] = e.empnom;
        // The shared function writes its prefix in mixed case; the receipts want capitals, so each
        // of the three prefixes is replaced and the number is left alone.
        cab["empcgm"] = inscricaoComPrefixo(e.emptip, e.empcgm).replace("Cnpj: ", "CNPJ: ").replace("Cei: ", "CEI: ").replace("Cpf: ", "CPF: ");
        // The words of a negative net are the words of zero.
        const Money palavras = v.liquido > Money() ? v.liquido : Money();
        const QString extenso =
            modelo_ == ModeloDeRecibo::ProLabore
                ? "(" + valorextenso("", 0, "*", 112, 1, "", palavras).value(0) + ")"
                : "(" + valorextenso("", 0, " ", 112, 1, "", palavras).value(0).trimmed() + ")";
        cab["extenso"] = extenso;
        // Trimmed because it goes into the middle of a sentence, where padding would leave a gap.
        // The amount columns below use the untrimmed form.
        const QString valor = valor10(v.liquido).trimmed();
        if (modelo_ == ModeloDeRecibo::ProLabore) {
            cab["frase1"] = "Recebí de " + e.empnom + " a importância supra de R$ " + valor;
            cab["frase2"] = extenso;
            cab["frase3"] = "referente ao meu Pro-Labore do mes de " + dados_.mesdigitado + " com os descontos exigidos em lei.";
            // The declaration is optional. When it is off the two columns are empty, but the
            // constructor has reserved their space, so the signature stays at the same height.
            if (dados_.correspondencia) {
                cab["declaracao1"] = "Declaro, outrossim, que o meu salário-base para fins de desconto das contribuições ao "
                                     "INSS é o equivalente a  ______";
                cab["declaracao2"] = "salários-Mínimos regionais que correspondem a R$  _______________";
            }
        } else {
            cab["frase1"] = autonomo ? "Recebí da empresa acima identificada, referente a " + dados_.textos.descritivorpa +
                                           " durante o mês de " + dados_.mesdigitado
                                     : "Recebí da empresa acima identificada, pela prestação de serviços diversos durante o mês de " +
                                           dados_.mesdigitado;
            cab["frase2"] = "a importância supra de R$ " + valor;
            cab["frase3"] = extenso;
            cab["frase4"] = "conforme discriminativo abaixo.";
        }
        for (const LinhaDeValor& l : linhasdomodelo(modelo_)) {
            const QString c = l.coluna;
            // The worker's own labels come first and the model's caption is the fallback. For the
            // two lines of other credits and debits the entered texts then replace both, except on
            // pro-labore receipts.
            QString legenda = v.rotulos.value(c, l.legenda);
            if (c == "outroscreditos" && modelo_ != ModeloDeRecibo::ProLabore) legenda = dados_.textos.outroscreditos;
            if (c == "outrosdebitos" && modelo_ != ModeloDeRecibo::ProLabore) legenda = dados_.textos.outrosdebitos;
            if (modelo_ == ModeloDeRecibo::ProLabore) legenda += "............R$";
            Money valorlinha = v.*l.valor;
            if (c == "valorservico") {
                const QString nome = v.rotulos.value(c, dados_.nomeservico);
                if (modelo_ == ModeloDeRecibo::Avulso2) {
                    valorlinha += v.dsr;
                    // The service line shows its name followed by the total quantity in brackets.
                    // With no quantity and no label of the worker's own, the name stands alone, so
                    // an empty production is not printed as zero.
                    legenda = producao.isZero() && !v.rotulos.contains(c)
                                  ? dados_.nomeservico
                                  : nome + " (" + valor10(producao).trimmed() + ")";
                } else {
                    legenda = nome.isEmpty() ? QString(l.legenda) : nome;
                }
            }
            cab["r" + c] = legenda;
            cab[c] = valor10(valorlinha);
        }
        cab["liquido"] = valor10(v.liquido);
        cab["datalocal"] = datalocal;
        cab["funnom"] = r.funnom;
        const QString cpf = o.cpf_rge == 1 ? cpfdorecibo(r.cpffun) : QString();
        // Casual receipts have a printed caption beside this field, so the value goes in bare; the
        // others need the prefix. The PIS number follows the same rule.
        cab["cpf"] = cpf.isEmpty() || avulso ? cpf : "CPF: " + cpf;
        const QString pis = r.funpis.trimmed().isEmpty() ? QString() : pisdorecibo(r.funpis);
        cab["pis"] = pis.isEmpty() || avulso ? pis : "PIS: " + pis;
        cab["centro"] = autonomo && o.centrofuncionario == 1 ? "CENTRO DE CUSTOS: " + r.centro : QString();
        cab["carroplaca"] = autonomo ? r.funcpl : QString();
        cab["notacarreteiro"] = autonomo && o.selecao == 5 ? "CARRETEIRO (VALOR BASE PARA CÁLCULO DO INSS)  APLICAR 20% SOBRE "
                                                             "O VALOR DA MÃO DE OBRA (20,00% DO FRETE)"
                                                           : QString();
        if (avulso) {
            const QStringList titulos = {"Data", "Quantidade", "Referente", "Unitário", "Total", "Centro de Custos"};
            if (comentradas())
                for (int i = 0; i < (modelo_ == ModeloDeRecibo::Avulso2 ? 6 : 5); ++i)
                    cab[QString("titulo%1").arg(i)] = titulos[i];
            // Shows or hides the footer of the casual receipts, in step with the column titles
            // above.
            cab["RESUMO"] = comentradas() ? "1" : "0";
            cab["RLLabel24"] = valor10(producao);
            cab["totalgeral"] = valor10(v.servico);
        }
        // One row is enough to make the group print its header. ENTRADA stays unset, so no entry
        // line appears.
        if (entradas.isEmpty()) {
            acrescentar(t, cab);
            continue;
        }
        // One row per entry, each with the full header values. Three entries give three rows with
        // the same RECIBO, and so one receipt with three lines.
        for (const EntradaDoRecibo& en : entradas) {
            Linha l = cab;
            l["ENTRADA"] = "1";
            // Casual entries fill a table with titles, so they hold bare values. The others have
            // no titles and carry a caption in the text itself, CTR for selection 5 and Nº
            // otherwise; they set no unit price.
            if (avulso) {
                l["edia"] = en.dia.toString("dd/MM/yyyy");
                l["equantidade"] = en.quantidade.format(",0.00");
                l["ereferencia"] = en.referencia;
                l["eunitario"] = en.unitario.format(",0.00");
                l["etotal"] = en.total.format(",0.00");
                if (modelo_ == ModeloDeRecibo::Avulso2) l["ecentro"] = en.centro;
            } else {
                l["edia"] = "DATA: " + en.dia.toString("dd/MM/yyyy");
                l["equantidade"] = (o.selecao == 5 ? "CTR: " : "Nº: ") + en.numero;
                l["ereferencia"] = "REF: " + en.referencia;
                l["etotal"] = en.total.format(",0.00");
            }
            acrescentar(t, l);
        }
    }
}
