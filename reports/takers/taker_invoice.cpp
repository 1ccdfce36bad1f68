/*
 * Computes, stores and prints the invoice of one taker for a month and a kind of calculation.
 * calcularfatura sums the billed items and the optional discounts, gravarfatura writes those
 * results and the typed fields into the dft row of the key, and linhasdafatura turns the stored
 * row into lines whose types layoutdafatura defines. Printed totals such as dfttot and dftliq are
 * taken from that row and not computed here, so the row must be written and read again before
 * printing.
 */
#include "reports/takers/taker_invoice.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

// Turns the position in the list into the stored kind: 0 gives 1, 1 gives 2, 2 gives 5 and 3 gives
// 6. Any other index, a negative one included, gives 1.
int especiedafatura(int item) {
    switch (item) {
    case 1:
        return 2;
    case 2:
        return 5;
    case 3:
        return 6;
    default:
        return 1;
    }
}

// Both ends count: 5001 and 9002 are deductions, 5000 and 9003 are not. valordosservicos and
// linhasdafatura share this test, so the sign printed beside an item matches the way it entered
// the sum.
bool deducaodafatura(int procod) { return procod >= 5001 && procod <= 9002; }

namespace sqlfatura {
QString tomadores() { return "select * from PCC where pccemp=:emp and pccniv=:niv and tomtip>=1 order by pccnom"; }
QString fatura() { return "select * from dft where dftemp=:emp and dfttom=:tom and dftmac=:mac and dftesp=:esp"; }
} // namespace sqlfatura

// Built once, on the first call. gravarfatura takes both its columns and its parameters from this
// list, so a field added here is also stored and needs its column in dft. Fields with a given name
// are looked up by it, as "taxaadm" is; the others by their column, which keeps the repeated
// labels apart.
const RecordFields& camposdafatura() {
    static const QStringList abater = {"NÃO ABATER", "ABATER"};
    static const QStringList imprimir = {"NÃO IMPRIMIR", "IMPRIMIR"};
    static const RecordFields campos = {
        amountField("dfttxa", "% Taxa Administ.").named("taxaadm"),
        textField("dftnom", "Descrição (Taxa Administrativa)", 40).named("nome"),
        amountField("dftadt", "Desconto Ad. Quinz.").named("adiantamento"),
        amountField("dftrvt", "Repasse V. Transporte").named("valetransporte"),
        amountField("dftrre", "Repasse Refeição").named("refeicao"),
        amountField("dftpin", "%Ret.Inss").named("retencao"),
        amountField("dftpir", "% I.Renda").named("imprenda"),
        amountField("dftpis", "% Iss").named("iss"),
        amountField("dftpco", "%Pis/Cof").named("piscofins"),
        amountField("dftout", "Outros (+)"),
        textField("dftnou", "Descrição de [Outros (+)]", 40),
        amountField("dftcr2", "Outros (+)"),
        textField("dftnc2", "Descrição de [Outros (+)]", 40),
        amountField("dftcr3", "Outros (+)"),
        textField("dftnc3", "Descrição de [Outros (+)]", 40),
        amountField("dftdsc", "Outros (-)"),
        textField("dftnds", "Descrição de [Outros (-)]", 40),
        amountField("dftde2", "Outros (-)"),
        textField("dftnd2", "Descrição de [Outros (-)]", 40),
        amountField("dftde3", "Outros (-)"),
        textField("dftnd3", "Descrição de [Outros (-)]", 40),
        listField("dftdvt", "6% ValeTransporte", abater).named("descontovt"),
        listField("dftdre", "Desconto Refeição", abater).named("descontorefeicao"),
        listField("dftipa", "% da Taxa Administrativa", imprimir).named("pctladministrativo"),
        listField("dftiqp", "Qtde Produzida (Avulsos)", imprimir).named("qtdeproduzida"),
        listField("dftisv", "Ítens Sem Valôr", imprimir).named("semvalores"),
    };
    return campos;
}

namespace {

// Returns the single sum a query gives for the key. A pro or esp of 0 means the SQL has no such
// parameter, and it is left unbound. The queries passed in use coalesce, so no matching rows gives
// 0 and not null.
Money soma(Connection& conexao, const QString& sql, const ChaveDaFatura& c, int pro, int esp) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    q.setParam("pcc", c.tomador);
    if (pro) q.setParam("pro", pro);
    if (esp) q.setParam("esp", esp);
    q.open();
    return q.fieldAt(0).asMoney();
}

} // namespace

QList<ItemFaturado> itensdafatura(Connection& conexao, const ChaveDaFatura& c) {
    // Each billed item with its calculated rows of the month, kind and taker.
    Dataset q(conexao);
    // Grouping merges the rows of an item: three calculated rows of 100.00 are listed once, with
    // 300.00.
    q.setSql("select f.ftopro, f.ftonom, sum (c.calval) as valor from fto f join CAL c on (c.calemp=f.ftoemp and "
             "c.calmac=:mac and c.calpro=f.ftopro and c.calpcc=f.ftotom and c.calesp=:esp) "
             "where f.ftoemp=:emp and f.ftotom=:pcc group by f.ftopro, f.ftonom order by f.ftopro");
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    q.setParam("esp", c.especie);
    q.setParam("pcc", c.tomador);
    q.open();
    QList<ItemFaturado> l;
    for (q.first(); !q.eof(); q.next())
        l.push_back({int(q.field("ftopro").asInteger()), q.field("ftonom").asString().trimmed(),
                     q.field("valor").asMoney()});
    return l;
}

// Items 1 with 1,000.00, 5001 with 110.00 and 9047 with 200.00 give 1,000.00 - 110.00 + 200.00 =
// 1,090.00.
Money valordosservicos(const QList<ItemFaturado>& itens) {
    Money v;
    for (const ItemFaturado& i : itens)
        v += deducaodafatura(i.procod) ? -i.valor : i.valor;
    return v;
}

Money adiantamentodafatura(Connection& conexao, const ChaveDaFatura& c, Money taxa) {
    // The kind is fixed at 2 here, whatever kind the invoice's own key carries.
    const Money adiantamento =
        soma(conexao,
             "select coalesce (sum (calval), 0) as adquinzenal from CAL where calemp=:emp and calmac=:mac "
             "and calpro=:pro and calesp=:esp and calpcc=:pcc ",
             c, 98, 2);
    if (adiantamento <= Money() || taxa <= Money()) return adiantamento;
    // The product keeps four decimals and the division rounds to cents. An advance of 333.33 with
    // a fee of 7.5 gives 2,499.9750, then 25.00 after dividing by 100, and 358.33 in all.
    return adiantamento + adiantamento.mul(taxa, Rounding::HalfUp, 4).div(Money::fromInt(100), Rounding::HalfUp, 2);
}

QString descricaoanterior(Connection& conexao, const ChaveDaFatura& c) {
    Dataset q(conexao);
    // Only months before the key's count, so the row of the current invoice is never its own
    // source. A row with a blank description gives the same empty text as no row.
    q.setSql("select first 1 dftnom from dft where dftemp=:emp and dfttom=:tom and dftmac<:mac and "
             "dftesp=:esp order by dftmac desc ");
    q.setParam("emp", c.empresa);
    q.setParam("tom", c.tomador);
    q.setParam("mac", c.mes);
    q.setParam("esp", c.especie);
    q.open();
    return q.isEmpty() ? QString() : q.field("dftnom").asString().trimmed();
}

CalculoDaFatura calcularfatura(Connection& conexao, const ChaveDaFatura& c, bool abatervt, bool abaterrefeicao,
                               bool quantidade) {
    CalculoDaFatura r;
    r.itens = itensdafatura(conexao, c);
    r.valor = valordosservicos(r.itens);
    const QString desconto = "select coalesce (sum (calval), 0) as valor from cal where calemp=:emp "
                             "and calmac=:mac and calpro=:pro and calesp=:esp and calpcc=:pcc ";
    // A discount not asked for stays at zero, which also keeps its line off the print. The sums
    // come straight from cal, so they do not depend on these items being among the billed ones.
    if (abatervt) r.vvt = soma(conexao, desconto, c, 5020, c.especie);
    if (abaterrefeicao) r.vre = soma(conexao, desconto, c, 5027, c.especie);
    // The quantity is summed over the taker's month whatever the kind of the invoice; the query
    // has no :pro or :esp, hence the two zeros.
    if (quantidade)
        r.qtd = soma(conexao,
                     "select coalesce (sum (pavqtd), 0) as valor from pav where pavemp=:emp and pavmac=:mac "
                     "and pavpcc=:pcc ",
                     c, 0, 0);
    return r;
}

QString recusadafatura(const RecordValues& digitados) {
    // A negative fee is refused like a zero one; an empty text lets the generation go on.
    if (digitados.amount("taxaadm") <= Money()) return "Informe o Percentual Administrativo, Sem Ele, Não É Possível Prosseguir";
    return {};
}

void gravarfatura(Connection& conexao, const ChaveDaFatura& c, const RecordValues& digitados,
                  const CalculoDaFatura& calculo) {
    // These columns are bound one by one below, and the typed ones are added from camposdafatura.
    // Each parameter takes the name of its column, so a column added here needs its own setParam.
    QStringList colunas = {"dftemp", "dfttom", "dftmac", "dftesp", "dftopc", "dftval", "dftvvt", "dftvre", "dftqtd"};
    for (const RecordField& f : camposdafatura())
        colunas << f.column;
    QStringList valores;
    for (const QString& col : colunas)
        valores << ":" + col;
    Dataset q(conexao);
    // The key columns decide between insert and update: generating the same taker, month and kind
    // again overwrites the row instead of adding a second one.
    q.setSql("update or insert into dft (" + colunas.join(", ") + ") values (" + valores.join(", ") +
             ") matching (dftemp, dfttom, dftmac, dftesp)");
    // The texts are put in upper case and cut to 40 characters, their length in camposdafatura, on
    // a copy that leaves the caller's values as typed.
    RecordValues v = digitados;
    for (const char* t : {"nome", "dftnou", "dftnc2", "dftnc3", "dftnds", "dftnd2", "dftnd3"})
        v.set(t, v.text(t).toUpper().left(40));
    bindRecord(q, camposdafatura(), v);
    q.setParam("dftemp", c.empresa);
    q.setParam("dfttom", c.tomador);
    q.setParam("dftmac", c.mes);
    q.setParam("dftesp", c.especie);
    q.setParam("dftopc", 1);
    q.setParam("dftval", calculo.valor);
    q.setParam("dftvvt", calculo.vvt);
    q.setParam("dftvre", calculo.vre);
    q.setParam("dftqtd", calculo.qtd);
    q.exec();
}

namespace {

QString valor(Money m) { return m.format(",0.00"); }

QString percentual(const Dataset& d, const char* coluna) {
    return "Percentual: " + d.field(coluna).asMoney().format("0.00") + "%";
}

} // namespace

QList<LinhaPosicional> linhasdafatura(const QList<ItemFaturado>& itens, const Dataset& d) {
    QList<LinhaPosicional> l;
    const bool quantidade = d.field("dftiqp").asInteger() == 1;
    l.push_back({"IH", {"Cód", "Descrição", "Valor", "", quantidade ? "Quantidade" : ""}});
    // Codes are padded to four digits, so 28 prints as 0028, and that item alone shows the
    // produced quantity.
    for (const ItemFaturado& i : itens)
        l.push_back({"I",
                     {QString("%1").arg(i.procod, 4, 10, QChar('0')), i.nome, valor(i.valor),
                      deducaodafatura(i.procod) ? "-" : "+",
                      quantidade && i.procod == 28 ? valor(d.field("dftqtd").asMoney()) : QString()}});
    const bool semvalores = d.field("dftisv").asInteger() == 1;
    const auto m = [&](const char* c) { return d.field(c).asMoney(); };
    const auto linha = [&](bool imprime, const QString& rotulo, const QString& pct, Money v, const QString& sinal,
                           const QString& tipo = "R") {
        if (imprime) l.push_back({tipo, {rotulo, pct, valor(v), sinal}});
    };
    // With dftisv at 1 a line prints whatever its value; otherwise only an amount above zero
    // prints, so negative ones are left out as well.
    const auto regraA = [&](Money v) { return semvalores || v > Money(); };
    l.push_back({"R", {}});
    linha(regraA(m("dftval")), "Prestação dos Serviços", {}, m("dftval"), {});
    linha(regraA(m("dftvtx")), primeiramaiuscula(d.field("dftnom").asString().trimmed()),
          d.field("dftipa").asInteger() == 1 ? percentual(d, "dfttxa") : QString(), m("dftvtx"), {});
    linha(regraA(m("dfttot")), "SUB-TOTAL", {}, m("dfttot"), {}, "RB");
    linha(regraA(m("dftadt")), "Desconto de Adiantamento", {}, m("dftadt"), "-");
    linha(regraA(m("dftrvt")), "Repasse de Vale Transporte", {}, m("dftrvt"), "+");
    linha(regraA(m("dftrre")), "Repasse de Refeições", {}, m("dftrre"), "+");
    linha(regraA(m("dftvin")), "Retenção de Inss", percentual(d, "dftpin"), m("dftvin"), "-");
    linha(regraA(m("dftvir")), "Índice de IRRF", percentual(d, "dftpir"), m("dftvir"), "-");
    linha(regraA(m("dftvis")), "Índice de ISS", percentual(d, "dftpis"), m("dftvis"), "-");
    linha(regraA(m("dftvco")), "Pis / Cofins", percentual(d, "dftpco"), m("dftvco"), "-");
    linha(d.field("dftdvt").asInteger() == 1 && m("dftvvt") > Money(),
          "Vale Transporte Descontado em Folha de Pagamento", {}, m("dftvvt"), "-");
    linha(d.field("dftdre").asInteger() == 1 && m("dftvre") > Money(),
          "Valor Refeição Descontada em Folha de Pagamento", {}, m("dftvre"), "-");
    // dftisv plays no part in these lines: each needs an amount above zero, and a blank
    // description falls back to the default label.
    const auto outro = [&](const char* valorc, const char* nome, const QString& padrao, const QString& sinal) {
        const QString n = d.field(nome).asString().trimmed();
        linha(m(valorc) > Money(), n.isEmpty() ? padrao : primeiramaiuscula(n), {}, m(valorc), sinal);
    };
    outro("dftout", "dftnou", "Outros Créditos", "+");
    outro("dftcr2", "dftnc2", "Outros Créditos", "+");
    outro("dftcr3", "dftnc3", "Outros Créditos", "+");
    outro("dftdsc", "dftnds", "Outros Descontos", "-");
    outro("dftde2", "dftnd2", "Outros Descontos", "-");
    outro("dftde3", "dftnd3", "Outros Descontos", "-");
    // The net value prints even when it is zero or negative.
    linha(true, "VALOR LÍQUIDO DA FATURA", {}, m("dftliq"), {}, "RB");
    return l;
}

std::unique_ptr<Tffrtposicional> layoutdafatura(int especie, const QString& mesextenso, const QString& tomador,
                                                const QDate& mes, Connection* conexao) {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment d = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment c = Qt::AlignCenter;
    QMap<QString, ModeloDaLinha> tipos;
    // The cells follow the order of the texts in linhasdafatura: five for the item lines here,
    // four for the summary lines below. A change in one needs the same change in the other.
    const auto item = [&](bool negrito) {
        return ModeloDaLinha{{0, 40, e, negrito}, {44, 330, e, negrito}, {380, 110, d, negrito},
                             {494, 14, c, negrito}, {520, 110, d, negrito}};
    };
    tipos["IH"] = item(true);
    tipos["I"] = item(false);
    const auto resumo = [&](bool negrito) {
        return ModeloDaLinha{{0, 300, e, negrito}, {300, 140, e, negrito}, {440, 150, d, negrito},
                             {594, 14, c, negrito}};
    };
    tipos["R"] = resumo(false);
    tipos["RB"] = resumo(true);
    // Stays as it is for a kind outside the cases below.
    QString titulo = "DEMONSTRATIVO DE FATURAMENTO";
    switch (especie) {
    case 1:
        titulo = "DEMONSTRATIVO DE FATURAMENTO  (CÁLCULO MENSAL)";
        break;
    case 2:
        titulo = "DEMONSTRATIVO DE FATURAMENTO  (ADIANTAMENTO QUINZENAL)";
        break;
    case 5:
        titulo = "DEMONSTRATIVO DE FATURAMENTO  (1ª PARCELA 13º SALÁRIO)";
        break;
    case 6:
        titulo = "DEMONSTRATIVO DE FATURAMENTO  (2ª PARCELA 13º SALÁRIO)";
        break;
    }
    auto r = std::make_unique<Tffrtposicional>("  FATURA TOMADORES", titulo, tipos, conexao);
    r->mesextenso = mesextenso;
    r->columnHeader.height = 14;
    r->columnHeader.label(QRectF(0, 0, 460, 12), tomador).withFont(reportFont("Arial", 8, true));
    // The period starts at mes exactly as given, so the caller must pass the first day of the
    // month; a later day would be printed as the start.
    r->columnHeader
        .label(QRectF(460, 0, 258, 12),
               "PERÍODO: " + mes.toString("dd/MM/yyyy") + " A " + ultimodiadomes(mes).toString("dd/MM/yyyy"))
        .withFont(reportFont("Arial", 8, true))
        .aligned(d);
    return r;
}
