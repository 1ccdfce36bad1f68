/*
 * Takes a month's DARF guides from the database procedure sp_darf to the printed page. The
 * establishment read by lerempresadadarf feeds fonedadarf, inscricaodadarf and pispendentedadarf,
 * whose results suit the inputs in ParametrosDaDarf. abrirdarf opens the query with those inputs,
 * and guiasdadarf then copies its rows into GuiaDarf values. From there the guides live in memory:
 * gravarguia changes only the value it is handed, and nothing here writes to the database.
 * linhasdadarf turns them into text rows, which Tffrtdar prints through the layout drawn by
 * copiadadarf.
 */
#include "reports/payslips/guides/darf_guide.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace {

// The order must match the values linhasdadarf passes to addRow, and the names must match the
// fields copiadadarf binds. A new printed field therefore needs all three changed together.
const QStringList colunasdaguia = {"empresa", "fone", "periodo", "cnpj", "codigo", "referencia", "vencimento",
                                   "principal", "multa", "juros", "total", "obs1", "obs2"};

// An invalid date prints as an empty field. Inside Tffrtdar the name data means the layout's
// member, not this function.
QString data(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }

// One copy of the guide, from the band's top `y`.
void copiadadarf(ReportBand& b, qreal y) {
    const QFont pequena = reportFont("Arial", 9);
    const QFont valor = reportFont("Arial", 12, true);
    // The columns add up to 718, the length of the line between the copies. Nine right-hand rows
    // of 36 make 324, exactly where the left boxes end (90 + 70 + 60 + 104), so the 80-high bottom
    // box starts there and a copy is 404 high.
    const qreal direita = 430, largura = 288, h = 36;
    b.box(QRectF(0, y, direita, 90));
    b.label(QRectF(8, y + 6, 414, 16), "MINISTÉRIO DA FAZENDA").withFont(reportFont("Arial", 12, true));
    b.label(QRectF(8, y + 22, 414, 16), "SECRETARIA DA RECEITA FEDERAL").withFont(reportFont("Arial", 11));
    b.label(QRectF(8, y + 40, 414, 26), "DARF").withFont(reportFont("Arial", 20, true));
    b.label(QRectF(8, y + 68, 414, 16), "Documento de Arrecadação de Receitas Federais")
        .withFont(reportFont("Arial", 11));
    b.box(QRectF(0, y + 90, direita, 70));
    b.label(QRectF(2, y + 92, 300, 12), " 01- NOME/TELEFONE").withFont(pequena);
    b.field(QRectF(8, y + 110, 414, 18), "empresa").withFont(reportFont("Arial", 12, true));
    b.field(QRectF(8, y + 132, 414, 18), "fone").withFont(reportFont("Arial", 11));
    b.box(QRectF(0, y + 160, direita, 60));
    b.field(QRectF(6, y + 164, 418, 18), "obs1").withFont(reportFont("Arial", 11));
    b.field(QRectF(6, y + 188, 418, 18), "obs2").withFont(reportFont("Arial", 11));
    b.box(QRectF(0, y + 220, direita, 104));
    b.label(QRectF(6, y + 224, 418, 96),
            "ATENÇÃO:  É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da "
            "Receita Federal cujo valor total seja inferior a R$ 10,00. Ocorrendo tal situação, adicione este "
            "valor ao tributo/contribuição de mesmo código de períodos subsequentes, até que o total seja igual "
            "ou superior a R$ 10,00.")
        .withFont(reportFont("Arial", 10))
        .wrapped();
    struct Campo {
        const char* titulo;
        const char* coluna;
        bool quantia;
    };
    const Campo campos[] = {{"02 - PERÍODO DE APURAÇÃO", "periodo", false},
                            {"03 - NÚMERO DO CPF OU CNPJ", "cnpj", false},
                            {"04 - CÓDIGO DA RECEITA", "codigo", false},
                            {"05 - NÚMERO DE REFERÊNCIA", "referencia", false},
                            {"06 - DATA DE VENCIMENTO", "vencimento", false},
                            {"07 - VALOR DO PRINCIPAL", "principal", true},
                            {"08 - VALOR DA MULTA", "multa", true},
                            {"09 - VALOR DOS JUROS E/OU\n        ENCARGOS DL - 1.025/69", "juros", true},
                            {"10 - VALOR TOTAL", "total", true}};
    // The bound is written by hand, so it must change with the number of entries in campos.
    // Another row would also push past 324 and overlap the bottom box.
    for (int i = 0; i < 9; ++i) {
        const qreal t = y + i * h;
        b.box(QRectF(direita, t, largura, h));
        b.label(QRectF(direita + 2, t + 1, 150, 34), campos[i].titulo).withFont(reportFont("Arial", 8)).wrapped();
        // The value box starts at 130, inside the title's box, which runs to 152. Right alignment
        // keeps the values toward the far edge, ending 6 units before the border.
        b.field(QRectF(direita + 130, t + 8, largura - 136, 20), campos[i].coluna)
            .withFont(valor)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    b.box(QRectF(0, y + 324, direita + largura, 80));
    b.label(QRectF(direita + 2, y + 326, largura - 4, 12), "12 - Autenticação Bancária (Somente nas 1ª e 2ª vias)")
        .withFont(reportFont("Arial", 8));
}

} // namespace

EmpresaDaDarf lerempresadadarf(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empreg, empcod, empnom, empddd, empfon, empcgc, empvia, empvpa, emprir, empcgm, empcg1 "
             "from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    EmpresaDaDarf e;
    // With no matching row the caller gets a default EmpresaDaDarf, its codes 0 and its texts
    // empty, and no error.
    if (q.isEmpty()) return e;
    e.empreg = int(q.field("empreg").asInteger());
    e.empcod = int(q.field("empcod").asInteger());
    e.emprir = int(q.field("emprir").asInteger());
    e.empnom = q.field("empnom").asString();
    e.empddd = q.field("empddd").asString();
    e.empfon = q.field("empfon").asString();
    e.empcgc = q.field("empcgc").asString();
    e.empcgm = q.field("empcgm").asString();
    e.empcg1 = q.field("empcg1").asString();
    e.empvia = q.field("empvia").asMoney();
    e.empvpa = q.field("empvpa").asMoney();
    return e;
}

QString fonedadarf(const EmpresaDaDarf& e) { return "FONE: (" + e.empddd + ") " + e.empfon; }

// Expects the bare digits: "12345678000199" gives "0001", while a punctuated number would shift
// the positions and never match there. A text too short yields false.
bool ehmatriz(const QString& empcgc) { return empcgc.mid(8, 4) == "0001"; }

QString inscricaodadarf(Connection& conexao, const EmpresaDaDarf& e, bool digitos) {
    // A column name cannot be a bound parameter, so it is joined to the SQL below; it only ever
    // comes from these two literals.
    const QString coluna = digitos ? "empcgc" : "empcgm";
    if (ehmatriz(e.empcgc)) return digitos ? e.empcgc : e.empcgm;
    Dataset q(conexao);
    // A branch finds its head office through the shared empcg1 and the suffix "0001", among rows
    // with empreg above zero. The result is empty when there is none.
    q.setSql("select " + coluna + " from emp where empreg>0 and empcg1=:cg1 and empcg2=:cg2 ");
    q.setParam("cg1", e.empcg1);
    q.setParam("cg2", "0001");
    q.open();
    return q.isEmpty() ? QString() : q.field(coluna).asString();
}

Money pispendentedadarf(Connection& conexao, const EmpresaDaDarf& e, const QDate& mes, const QDate& competencia) {
    // Both dates are brought to the first of their month, so the day does not matter: 15 March and
    // 31 March count as the same competence.
    if (primeirodiadomes(mes) == primeirodiadomes(competencia)) return e.empvia.rounded(4, Rounding::HalfEven);
    Dataset q(conexao);
    q.setSql("select cnfpis from cnf where cnfemp=:emp and cnfmac=:mac and cnfcgc=:cgc "
             "and pcccod=0 and tomtip=0 ");
    q.setParam("emp", e.empcod);
    // cnfmac is matched against a first day of the month, so a guide for any day of April looks up
    // 1 March.
    q.setParam("mac", primeirodiadomes(mes).addMonths(-1));
    q.setParam("cgc", e.empcgc);
    q.open();
    return q.isEmpty() ? Money() : q.field("cnfpis").asMoney().rounded(4, Rounding::HalfEven);
}

QDate diautilanterior(Connection& conexao, const QDate& dia) {
    Dataset q(conexao);
    // rdb$database is Firebird's one-row system table, used here to call the function once.
    q.setSql("select fn_diautilanterior (:dia) as dia from rdb$database ");
    q.setParam("dia", dia);
    q.open();
    return q.field("dia").asDate();
}

QDate vencimentodadarf(Connection& conexao, const QDate& mes) {
    // Counting from the month's last day reaches the 20th whatever the month's length: 31 January
    // plus 20 days is 20 February, and 28 February plus 20 is 20 March.
    return diautilanterior(conexao, ultimodiadomes(mes).addDays(20));
}

// The procedure takes its arguments by position, so the placeholders must keep this order. `ordem`
// is appended as SQL text and has to be a complete clause or empty.
QString sqldadarf(const QString& ordem) {
    return "select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, :cgm, :pct, "
           ":pis) " +
           ordem;
}

void abrirdarf(Dataset& q, const ParametrosDaDarf& p, const QString& ordem) {
    // Closing and clearing first lets the same Dataset be reopened with other inputs. It is left
    // open for guiasdadarf to read.
    q.close();
    q.clearParams();
    q.setSql(sqldadarf(ordem));
    q.setParam("cod", p.cod);
    q.setParam("mes", ultimodiadomes(p.mes));
    q.setParam("cen", p.cen);
    q.setParam("niv", p.niv);
    q.setParam("reg", p.reg);
    q.setParam("pcc", p.pcc);
    q.setParam("cg1", p.cg1);
    q.setParam("unf", p.unf);
    q.setParam("opc", p.opc);
    q.setParam("nom", p.nom);
    q.setParam("fon", p.fon);
    q.setParam("cgm", p.cgm);
    q.setParam("pct", p.pct);
    q.setParam("pis", p.pis);
    q.open();
}

// Needs an open query. The cursor is rewound before reading and again afterwards, so the caller
// finds it on the first row wherever it stood.
QList<GuiaDarf> guiasdadarf(Dataset& q) {
    QList<GuiaDarf> guias;
    for (q.first(); !q.eof(); q.next()) {
        GuiaDarf g;
        g.empresa = q.field("empresa").asString();
        g.fone = q.field("fone").asString();
        g.cnpj = q.field("cnpj").asString();
        g.observacao1 = q.field("observacao1").asString();
        g.observacao2 = q.field("observacao2").asString();
        g.centro = q.field("centro").asString();
        g.periodo = q.field("periodoinicial").asDate();
        g.vencimento = q.field("vencimento").asDate();
        // A null revenue code stays unset instead of becoming 0; gravarguia and linhasdadarf both
        // depend on that difference.
        if (!q.field("codreceita").isNull()) g.codreceita = int(q.field("codreceita").asInteger());
        g.principal = q.field("valorprincipal").asMoney();
        g.multa = q.field("valormulta").asMoney();
        g.juros = q.field("valorjuros").asMoney();
        g.total = q.field("valortotal").asMoney();
        g.imposto = int(q.field("imposto").asInteger());
        guias << g;
    }
    q.first();
    return guias;
}

void gravarguia(GuiaDarf& g, const QDate& vencimento, Money multa, Money juros) {
    // A row without a revenue code is left untouched, with the values the procedure gave it.
    if (!g.codreceita) return;
    g.vencimento = vencimento;
    g.multa = multa;
    g.juros = juros;
    // Replaces the procedure's total: principal 100,00 with fine 2,00 and interest 1,00 gives
    // 103,00.
    g.total = g.principal + multa + juros;
}

// Padding does not hide a zero, because semzero compares the trimmed text: "0,00" behind six
// spaces still becomes empty. Texts longer than ten characters are kept whole.
QString campodadarf(Money valor) { return semzero(valor.format(",0.00").rightJustified(10, ' ')); }

// Only the comparison is trimmed; other texts return with their padding intact.
QString semzero(const QString& texto) { return texto.trimmed() == "0,00" ? QString() : texto; }

std::shared_ptr<TableSource> linhasdadarf(const QList<GuiaDarf>& guias) {
    auto t = std::make_shared<TableSource>(colunasdaguia);
    // Revenue codes are padded to four digits, so 561 prints as "0561", and an unset code prints
    // empty. Values follow the order of colunasdaguia.
    for (const GuiaDarf& g : guias)
        t->addRow({g.empresa, g.fone, data(g.periodo), g.cnpj,
                   g.codreceita ? QString::number(*g.codreceita).rightJustified(4, '0') : QString(),
                   semzero(g.referencia), data(g.vencimento), campodadarf(g.principal), campodadarf(g.multa),
                   campodadarf(g.juros), campodadarf(g.total), g.observacao1, g.observacao2});
    return t;
}

Tffrtdar::Tffrtdar(std::shared_ptr<TableSource> guias) {
    setTitle("DARF - DOCUMENTO DE ARRECADAÇÃO DE RECEITAS FEDERAIS");
    // The detail band fills the printable height less one unit, so each guide takes a page of its
    // own.
    data.detail = ReportBand(BandKind::Detail, page.pageHeight() - page.topMargin - page.bottomMargin - 1);
    copiadadarf(data.detail, 0);
    data.detail.line(QLineF(0, 470, 718, 470)).penWidth = 0.5;
    // The first copy ends at 404, the dividing line is at 470 and this copy runs from 500 to 904,
    // so the band must be at least that high. Both copies bind the same columns and so show the
    // same row.
    copiadadarf(data.detail, 500);
    setSource(std::move(guias));
}
