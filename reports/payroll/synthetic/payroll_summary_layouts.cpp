/*
 * Turns a month's payroll figures into the rows of one table and prints them through a single
 * detail band. LinhasDoResumo appends the rows, and its block methods all write through `linha`.
 * The two functions that build the summaries query the items and the contribution blocks and hand
 * them over in printing order. The band holds elements for the different kinds of row, stacked on
 * the same strip, and each one stays empty on rows of other kinds. The report classes set up the
 * band in their constructors and build the table in beforePrint, so options set in between still
 * count.
 */
#include "reports/payroll/synthetic/payroll_summary_layouts.h"

#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

const QStringList colunas = {"BLOCO", "TIPO", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "BASES"};

// Pads to four digits, so 12 prints as "0012"; a longer code keeps its digits. A code of zero or
// less means this side of the line has no item, and it prints blank.
QString codigo(int pro) { return pro > 0 ? QString("%1").arg(pro, 4, 10, QChar('0')) : QString(); }

// The code decides, not the quantity: an item with quantity 0 still prints a zero, while an absent
// item leaves the cell empty. `valor` follows the same rule.
QString quantidade(qint64 qtd, int pro) { return pro > 0 ? Money::fromInt(qtd).format(",0.00") : QString(); }

QString valor(Money v, int pro) { return pro > 0 ? v.format(",0.00") : QString(); }

} // namespace

LinhasDoResumo::LinhasDoResumo() : tabela(std::make_shared<TableSource>(colunas)) {}

// Brings any list to the table's width: short ones are filled with empty texts, long ones cut at
// ten. The row then has 1 + 1 + 10 + 1 = 13 cells, in the order of `colunas`.
void LinhasDoResumo::linha(const QString& tipo, const QStringList& textos) {
    QStringList t = textos;
    while (t.size() < 10)
        t << QString();
    // `bases` is written as it stands at this moment, so an amount must be added before the row
    // that should show it. The footer of the period summary parses this text back into an amount.
    tabela->addRow(QStringList{QString::number(bloco_), tipo} + t.mid(0, 10) + QStringList{bases.toSqlText()});
}

// A call before the first row changes nothing, so the report does not open with an empty block.
// The page break itself comes from the band's group on BLOCO, when a row with the new number
// arrives.
void LinhasDoResumo::novapagina() {
    if (tabela->rowCount() > 0) ++bloco_;
}

void LinhasDoResumo::itens(const QList<LinhaDoResumo>& linhas) {
    linha("CH", {});
    for (const LinhaDoResumo& l : linhas) {
        const bool total = l.dpro >= 9003 && l.dpro <= 9005;
        linha(total ? "IB" : "I",
              {codigo(l.cpro), l.ncpr, quantidade(l.cqtd, l.cpro), valor(l.chrs, l.cpro), valor(l.cval, l.cpro),
               codigo(l.dpro), l.ndpr, quantidade(l.dqtd, l.dpro), valor(l.dhrs, l.dpro), valor(l.dval, l.dpro)});
    }
}

void LinhasDoResumo::inss(const BlocoInss& b, bool cooperativa) {
    const auto v = valordoresumo;
    linha("H", {"", "SALÁRIO", "FÉRIAS", "13º SALÁRIO"});
    linha("L", {"I N S S", v(b.binsssal), v(b.binssfer), v(b.binss13)});
    linha("L", {"DESC. 3ºS-RAT", v(b.baseterceiros)});
    linha("L", {"EMPRESA", v(b.insssalemp), v(b.inssferemp), v(b.inss13emp)});
    linha("L", {"TERCEIROS", v(b.insssaltc), v(b.inssfertc), v(b.inss13tc)});
    linha("L", {b.rotulorat, v(b.insssalrat), v(b.inssferrat), v(b.inss13rat)});
    linha("P", {"SEGURADOS", v(b.segurados), "EMPRESA", v(b.empresa), "TERCEIROS", v(b.terceiros), "DEDUÇÕES",
                v(b.descontos)});
    // The cooperative's amount takes the third pair and moves the balance to the fourth. The
    // summary per centre passes false, which leaves three pairs with the balance in the third.
    if (cooperativa)
        linha("P", {"RET./COMP./DED.", v(b.retencoes), "TOTAL", v(b.totalinss), "COOP. TRABALHO", v(b.cooperativa),
                    "SALDO", v(b.reembolso)});
    else
        linha("P", {"RET./COMP./DED.", v(b.retencoes), "TOTAL", v(b.totalinss), "SALDO", v(b.reembolso)});
}

void LinhasDoResumo::fgts(const BlocoFgts& b) {
    const auto v = valordoresumo;
    linha("T", {"F G T S"});
    linha("H", {"", "SALÁRIO", "FÉRIAS", "13º SALÁRIO"});
    linha("L", {"BASE", v(b.basesalario), v(b.baseferias), v(b.base13)});
    linha("L", {"VLR. FGTS", v(b.valorsalario), v(b.valorferias), v(b.valor13)});
    linha("P", {"BASE GRRF", v(b.basegrrf), "VLR. GRRF", v(b.valorgrrf), "BASE 13º ", v(b.base13salario)});
    linha("P", {"VALOR FGTS", v(b.valorfgts), "CONTRIBUIÇÃO SOCIAL", v(b.contribuicao), "TOTAL", v(b.total)});
}

// Both arrays share one index: 0 to 2 are the previous month's salary, vacation and 13th salary, 3
// to 5 the same for the current month, 6 to 8 the indemnified notice, the indemnified 13th and the
// fine. Thus y[4] prints under x[4], the current month's vacation base.
void LinhasDoResumo::grrf(const BlocoGrrf& b) {
    const auto v = valordoresumo;
    const auto& x = b.bases;
    const auto& y = b.valores;
    linha("T", {"G R R F"});
    linha("H", {"", "SALÁRIO", "FÉRIAS", "13º SALÁRIO"});
    linha("L", {"MÊS ANTERIOR", v(x[0]), v(x[1]), v(x[2])});
    linha("L", {"VLR. FGTS", v(y[0]), v(y[1]), v(y[2])});
    linha("L", {"MÊS ATUAL", v(x[3]), v(x[4]), v(x[5])});
    linha("L", {"VLR. FGTS", v(y[3]), v(y[4]), v(y[5])});
    linha("H", {"", "AVISO INDENIZADO", "13º SALÁRIO IND.", "MULTA"});
    linha("L", {"BASE", v(x[6]), v(x[7]), v(x[8])});
    linha("L", {"VLR. FGTS", v(y[6]), v(y[7]), v(y[8])});
    linha("P", {"VALOR FGTS", v(b.valorfgts), "CONTRIBUIÇÃO SOCIAL", v(b.contribuicao), "TOTAL", v(b.total)});
}

void LinhasDoResumo::irf(const BlocoIrf& b) {
    const auto v = valordoresumo;
    linha("T", {"I R F"});
    linha("P", {"FOLHA DE PAGAMENTO+PLR", v(b.folha), "ADTO. QUINZENAL", v(b.quinzenal), "FÉRIAS", v(b.ferias),
                "13º SALÁRIO", v(b.decimo)});
    linha("P", {"RESCISÃO", v(b.rescisao), "AUTÔNOMOS/TRANSP.", v(b.autonomos), "TOTAL", v(b.total())});
}

void LinhasDoResumo::pis(const BlocoPis& b) {
    const auto v = valordoresumo;
    linha("T", {"P I S  SOBRE FOLHA"});
    // A pending contribution blanks the second pair but keeps its two places. The earlier pending
    // amount and the total, when `anterior` adds them, therefore land in the third and fourth
    // pairs (C5 to C8) in both cases.
    QStringList t = {b.pendente ? "PENDENTE" : "SALÁRIO", v(b.salario), b.pendente ? "" : "13º SALÁRIO",
                     b.pendente ? "" : v(b.decimo)};
    if (b.anterior) t << "PENDENTE ANTERIOR" << v(b.pendenteanterior) << "TOTAL" << v(b.total);
    linha("P", t);
}

void LinhasDoResumo::quantidades(const QuantidadesModeloI& q) {
    const auto n = [](int v) { return QString("%1").arg(v, 5, 10, QChar('0')); };
    linha("T", {"QUANTIDADE DE FUNCIONÁRIOS"});
    linha("P", {"MÊS ANTERIOR:", n(q.anterior), "ADMISSÕES:", n(q.admissoes), "DEMISSÕES:", n(q.demissoes)});
    linha("P", {"TRANSF. DE ENTRADA:", n(q.entradas), "TRANSF. DE SAÍDA:", n(q.saidas), "QUANTIDADE ATUAL:",
                n(q.atual())});
}

// The title is written even for an empty list. Seven texts make rows of 3, 3 and 1: `mid` returns
// the shorter rest and `linha` fills it up.
void LinhasDoResumo::textos(const QString& titulo, const QStringList& textos) {
    linha("T", {titulo});
    for (qsizetype i = 0; i < textos.size(); i += 3)
        linha("X", textos.mid(i, 3));
}

// The whole summary stays in one page block, since `novapagina` is not called. The item lines
// decide whether anything is printed; after them each contribution block is computed first and
// written only if it asks to be.
std::shared_ptr<TableSource> montarresumogeral(Connection& conexao, const ContextoDoResumo& c,
                                               const EmpresaDoResumo& empresa, bool blocos) {
    const OpcoesDoResumo& o = c.opcoes;
    Dataset geral(conexao);
    geral.setSql(sqlresumo::geral(o));
    geral.setParam("emp", c.empresa);
    geral.setParam("mac", c.mes);
    // The option counts from 0 and the bound kind from 1, so position 0 binds 1. Position 7 binds
    // no kind, just as regime 2 below binds no regime; the parameters must match the ones in the
    // query text.
    if (o.calculo != 7) geral.setParam("esp", o.calculo + 1);
    geral.setParam("niv", 1);
    if (o.regimeproprio < 2) geral.setParam("rpp", o.regimeproprio);
    geral.open();
    const QList<LinhaDoResumo> itens = distribuiritens(itensdoresumo(geral));
    geral.close();

    LinhasDoResumo r;
    // Without item lines the summary is the page header alone.
    if (itens.isEmpty()) return r.tabela;
    r.linha("TG", {"RESUMO GERAL"});
    r.itens(itens);
    if (blocos) {
        if (o.regimeproprio < 2) r.linha("T", {"RESUMO GERAL"});
        const BlocoInss inss = blocoinssgeral(conexao, c, empresa);
        if (inss.imprimir()) r.inss(inss);
        const BlocoFgts fgts = blocofgts(conexao, c);
        if (fgts.imprimir) r.fgts(fgts);
        const BlocoGrrf grrf = blocogrrf(conexao, c);
        if (grrf.imprimir) r.grrf(grrf);
        // Computed even when it is not printed, because the PIS block takes it as input and so has
        // to come after it.
        BlocoIrf irf = blocoirf(conexao, c, empresa);
        if (irf.imprimir) r.irf(irf);
        const BlocoPis pis = blocopis(conexao, c, empresa, irf);
        if (pis.imprimir) r.pis(pis);
        const QuantidadesModeloI q = quantidadesmodeloi(conexao, c);
        if (q.imprimir) r.quantidades(q);
    }
    if (o.qtdefuncionarios == 2) r.textos("QUANTIDADE DE FUNCIONÁRIOS", quantidadesmodeloii(conexao, c));
    r.textos("DEMONSTRATIVO DE AFASTAMENTOS", afastamentos(conexao, c));
    return r.tabela;
}

// Writes the pages of one centre from the row `centro` stands on. With `centroapenas` that row is
// used and not moved; otherwise the loop starts at the first row and leaves `centro` at its end,
// so a caller that needs the position must restore it.
std::shared_ptr<TableSource> montarresumoporcentro(Connection& conexao, const ContextoDoResumo& c,
                                                   const EmpresaDoResumo& empresa, Dataset& centro, bool centroapenas,
                                                   bool blocos) {
    LinhasDoResumo r;
    if (!centro.isOpen() || centro.isEmpty()) return r.tabela;
    Dataset linhas(conexao);
    // For a centre with nothing to show this returns before `novapagina`, so neither a row nor a
    // new block number is left behind and no empty page appears.
    const auto secao = [&] {
        CentroDoResumo k;
        k.pcccod = int(centro.field("pcccod").asInteger());
        k.pcccta = centro.field("pcccta").asString();
        k.tomtip = int(centro.field("tomtip").asInteger());
        k.tomrat = centro.field("tomrat").asMoney();
        k.tompte = centro.field("tompte").asMoney();
        const QString nome = centro.field("pccnom").asString();
        const bool tomador = k.tomtip > 0;
        QStringList endereco;
        if (tomador)
            endereco = {enderecodotomador(centro.field("tomend").asString(), centro.field("tomnum").asString(),
                                          centro.field("tombai").asString(), centro.field("tomcep").asString(),
                                          centro.field("tomcid").asString(), centro.field("tomest").asString(), true),
                        inscricaodotomador(int(centro.field("tomcad").asInteger()), centro.field("tommat").asString())};
        abrirlinhasdoresumo(linhas, centro, c);
        const QList<LinhaDoResumo> itens = distribuiritens(itensdoresumo(linhas));
        linhas.close();
        if (itens.isEmpty()) {
            // For a centre that is not a service taker the invoices decide: one with a positive
            // value dated within the month is enough to keep it, and `itens` then writes just the
            // column header.
            if (tomador) return;
            Dataset n(conexao);
            n.setSql("select nftemp from nft where nftemp=:emp and nftpcc=:pcc and nftdia>=:ini and nftdia<=:fin and "
                     "nftval>0 ");
            n.setParam("emp", c.empresa);
            n.setParam("pcc", k.pcccod);
            n.setParam("ini", primeirodiadomes(c.mes));
            n.setParam("fin", ultimodiadomes(c.mes));
            n.open();
            if (n.isEmpty()) return;
        }
        r.novapagina();
        r.linha("T", {nome});
        if (tomador) r.linha("E", endereco);
        r.itens(itens);
        // Starts the centre's second page. Without `blocos` the name is not repeated, and the page
        // opens with the title of the texts written below.
        r.novapagina();
        if (blocos) {
            r.linha("T", {nome});
            if (tomador) r.linha("E", endereco);
            r.inss(blocoinssdocentro(conexao, c, empresa, k), false);
            const BlocoFgts fgts = blocofgts(conexao, c, &k);
            if (fgts.imprimir) r.fgts(fgts);
            const BlocoGrrf grrf = blocogrrf(conexao, c, &k);
            if (grrf.imprimir) r.grrf(grrf);
            BlocoIrf irf = blocoirf(conexao, c, empresa, &k);
            if (irf.imprimir) r.irf(irf);
            const BlocoPis pis = blocopis(conexao, c, empresa, irf, &k);
            if (pis.imprimir) r.pis(pis);
            const QuantidadesModeloI q = quantidadesmodeloi(conexao, c, &k);
            if (q.imprimir) r.quantidades(q);
        }
        if (c.opcoes.qtdefuncionarios == 2) r.textos("QUANTIDADE DE FUNCIONÁRIOS", quantidadesmodeloii(conexao, c, &k));
        r.textos("DEMONSTRATIVO DE AFASTAMENTOS", afastamentos(conexao, c, &k));
    };
    if (centroapenas) {
        secao();
    } else {
        for (centro.first(); !centro.eof(); centro.next())
            secao();
    }
    return r.tabela;
}

// The elements lie on top of one another between 0 and 14 of a band 15 high; the row's kind picks
// those that have text and `omitEmptyTexts` deals with the others. A new kind of row needs its own
// elements here, or its texts will not appear.
void montarbandadoresumo(ReportLayout& layout, bool fontepequena) {
    const qreal w = layout.page.contentWidth();
    layout.data.addGroup("BLOCO").newPage = true;
    ReportBand& b = layout.data.detail;
    b.height = 15;
    b.omitEmptyTexts = true;
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    const QFont item = reportFont("Arial", fontepequena ? 8 : 11);
    const QFont itemnegrito = reportFont("Arial", fontepequena ? 8 : 11, true);
    const QFont titulo = reportFont("Arial", 13, true);
    // The kinds and the column name are captured by value because the function runs for the rows
    // at printing time, when the arguments of this call are gone.
    const auto texto = [&](const QRectF& r, const QStringList& tipos, const char* coluna, const QFont& f,
                           Qt::Alignment a = Qt::AlignLeft) -> ReportElement& {
        const QString c = coluna;
        return b
            .computed(r, [tipos, c](const ReportRow& row) {
                return tipos.contains(row.value("TIPO")) ? row.value(c) : QString();
            })
            .withFont(f)
            .aligned(a | Qt::AlignVCenter);
    };
    // The amounts' columns are laid out for the figures of an office's month; a larger one (a total above
    // a million in 62 pixels) is drawn condensed, never cut: a printed amount keeps all its digits.
    const auto valores = [&](const QRectF& r, const QStringList& tipos, const char* coluna, const QFont& f) {
        texto(r, tipos, coluna, f, Qt::AlignRight).condensedToFit();
    };
    const auto rotulo = [&](const QRectF& r, const QString& tipo, const QString& t, const QFont& f,
                            Qt::Alignment a = Qt::AlignLeft) {
        b.computed(r, [tipo, t](const ReportRow& row) { return row.value("TIPO") == tipo ? t : QString(); })
            .withFont(f)
            .aligned(a | Qt::AlignVCenter);
    };
    texto(QRectF(0, 0, w, 14), {"TG", "T"}, "C1", titulo, Qt::AlignHCenter);

    // The item list: earnings on the left, deductions on the right.
    const qreal metade = w / 2;
    const qreal vao = 6;
    // The name gets what the code (30) and three amounts of 62 leave over. With w = 720 that is
    // 360 - 6 - 30 - 186 = 138: the left side runs from 0 to 354 and the right one from 366 to
    // 720, ending exactly at the margin.
    const qreal nome = metade - vao - 30 - 3 * 62;
    static const char* const lados[2][5] = {{"C1", "C2", "C3", "C4", "C5"}, {"C6", "C7", "C8", "C9", "C10"}};
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x = lado * (metade + vao);
        const QStringList cabecalho = {"Cód", "Descrição", "Quantidade", "Horas", "Total"};
        const qreal xs[5] = {x, x + 30, x + 30 + nome, x + 30 + nome + 62, x + 30 + nome + 124};
        const qreal ls[5] = {30, nome, 62, 62, 62};
        for (int i = 0; i < 5; ++i) {
            const Qt::Alignment a = i >= 2 ? Qt::AlignRight : Qt::AlignLeft;
            rotulo(QRectF(xs[i], 0, ls[i], 14), "CH", cabecalho[i], negrito, a);
            const auto celula = [&](const QStringList& tipos, const QFont& f) {
                if (i >= 2)
                    valores(QRectF(xs[i], 0, ls[i], 14), tipos, lados[lado][i], f);
                else
                    texto(QRectF(xs[i], 0, ls[i], 14), tipos, lados[lado][i], f, a);
            };
            // On the right side "I" and "IB" are two elements in the same place, one normal and
            // one bold, and the row's kind fills one of them.
            celula(lado == 0 ? QStringList{"I", "IB"} : QStringList{"I"}, item);
            if (lado == 1) celula({"IB"}, itemnegrito);
        }
    }
    // Blocks: a label and three amounts, or four label-amount pairs.
    const qreal coluna = (w - 160) / 3;
    texto(QRectF(0, 0, 158, 14), {"L"}, "C1", fonte);
    texto(QRectF(0, 0, 158, 14), {"H"}, "C1", negrito);
    static const char* const tres[] = {"C2", "C3", "C4"};
    // The label keeps 160 and three columns share the rest: w = 700 gives 180 each, starting at
    // 160, 340 and 520. Captions use the same rectangles as the amounts, so they stand over their
    // figures.
    for (int i = 0; i < 3; ++i) {
        valores(QRectF(160 + i * coluna, 0, coluna - 4, 14), {"L"}, tres[i], fonte);
        texto(QRectF(160 + i * coluna, 0, coluna - 4, 14), {"H"}, tres[i], negrito, Qt::AlignRight);
    }
    const qreal par = w / 4;
    static const char* const pares[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
    // The pairs' labels reach "FOLHA DE PAGAMENTO+PLR": a smaller type keeps four pairs on a line.
    const QFont rotulopar = reportFont("Arial", 9, true);
    const QFont valorpar = reportFont("Arial", 9);
    // Even so the first label is wider than its share: the first pair takes the room it needs from the
    // last one, whose labels are short ("DEDUÇÕES", "SALDO", "13º SALÁRIO").
    const qreal mais =
        std::max(0.0, QFontMetricsF(rotulopar).horizontalAdvance("FOLHA DE PAGAMENTO+PLR") + 2 - par * 0.63);
    // A pair gives 63 % to the label, 35 % to the amount and 2 % to space. With w = 720 a pair is
    // 180 and its label 113.4. If the long label measures 130, `mais` is 132 - 113.4 = 18.6: the
    // first label grows to 132, the second pair starts at 198.6 and the last label shrinks to
    // 94.8, so the last amount stays at 653.4, where it would be without the shift.
    for (int p = 0; p < 4; ++p) {
        const qreal x = p * par + (p > 0 ? mais : 0);
        const qreal rotulo = par * 0.63 + (p == 0 ? mais : 0) - (p == 3 ? mais : 0);
        texto(QRectF(x, 0, rotulo, 14), {"P"}, pares[2 * p], rotulopar);
        valores(QRectF(x + rotulo, 0, par * 0.35, 14), {"P"}, pares[2 * p + 1], valorpar);
    }
    for (int i = 0; i < 3; ++i)
        texto(QRectF(i * w / 3, 0, w / 3 - 4, 14), {"X"}, pares[i], fonte);
    // The one-column list of the period summary.
    const qreal xp[5] = {0, 40, w - 3 * 90, w - 2 * 90, w - 90};
    // The description fills the room between the code and the amounts: with w = 720 it is 410 wide
    // and ends at 450, where the quantity starts.
    const qreal lp[5] = {38, w - 40 - 3 * 90, 88, 88, 88};
    const QStringList cabecalhop = {"Cód", "Descrição", "Quantidade", "Horas", "Total"};
    for (int i = 0; i < 5; ++i) {
        const Qt::Alignment a = i >= 2 ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(QRectF(xp[i], 0, lp[i], 14), "CP", cabecalhop[i], negrito, a);
        if (i >= 2)
            valores(QRectF(xp[i], 0, lp[i], 14), {"IP"}, lados[0][i], item);
        else
            texto(QRectF(xp[i], 0, lp[i], 14), {"IP"}, lados[0][i], item, a);
    }
    texto(QRectF(0, 0, w * 0.7, 14), {"E"}, "C1", fonte);
    texto(QRectF(w * 0.7, 0, w * 0.3, 14), {"E"}, "C2", fonte, Qt::AlignRight);
}

Tffrtrfg::Tffrtrfg(const ContextoDoResumo& contexto, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), contexto_(contexto),
      conexao_(conexao) {
    caption = "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO";
    nomedorelatorio = titulodoresumo(contexto.opcoes.calculo);
    montarbandadoresumo(*this, contexto.opcoes.fontepequena == 1);
}

// Runs the inherited preparation first, then sets the source. Without a connection the report gets
// a table with its columns and no rows. `blocos` is read at this moment, not at construction.
void Tffrtrfg::beforePrint() {
    Tffortes::beforePrint();
    if (!conexao_) {
        setSource(LinhasDoResumo().tabela);
        return;
    }
    const EmpresaDoResumo empresa = lerempresadoresumo(*conexao_, contexto_.empresa);
    setSource(montarresumogeral(*conexao_, contexto_, empresa, blocos));
}

// `centro` is kept by reference: the dataset belongs to the caller, must outlive the printing, and
// is moved by it unless `centroapenas` is set.
Tffrtrfp::Tffrtrfp(const ContextoDoResumo& contexto, Dataset& centro, bool centroapenas, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), contexto_(contexto),
      centro_(centro), centroapenas_(centroapenas), conexao_(conexao) {
    caption = "  RELATORIO RESUMO FOLHA DE PAGAMENTO";
    nomedorelatorio = titulodoresumo(contexto.opcoes.calculo);
    montarbandadoresumo(*this, contexto.opcoes.fontepequena == 1);
}

void Tffrtrfp::beforePrint() {
    Tffortes::beforePrint();
    if (!conexao_) {
        setSource(LinhasDoResumo().tabela);
        return;
    }
    const EmpresaDoResumo empresa = lerempresadoresumo(*conexao_, contexto_.empresa);
    setSource(montarresumoporcentro(*conexao_, contexto_, empresa, centro_, centroapenas_, blocos));
}
