/*
 * Checks a period of months, reads the casual workers' vacation rows for it and turns them into a
 * summary of all workers or a receipt for one. conferirperiododosavulsos should come before
 * abriravulsos, which does not test the period itself. The functions that use the open dataset
 * read it by row number and leave its cursor alone. colunasdosmeses and titulosdosmeses both start
 * at the initial month, so position i is the same month in the titles and the amounts. Tffrtpfa2
 * copies the finished receipt, defines its boxes on construction and produces its rows in
 * beforePrint.
 */
#include "reports/financial/casual_vacation.h"

#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/text/amount_in_words.h"

namespace {

// In calendar order, January at index 0; colunasdosmeses computes its positions from that.
const char* const colunasdoano[] = {"CAL_JAN", "CAL_FEV", "CAL_MAR", "CAL_ABR", "CAL_MAI", "CAL_JUN",
                                    "CAL_JUL", "CAL_AGO", "CAL_SET", "CAL_OUT", "CAL_NOV", "CAL_DEZ"};

QString mesano(const QDate& d) {
    return d.toString("MM/yyyy");
}

} // namespace

// Days are ignored. From 09/2025 to 08/2026 it is 1 * 12 + 8 - 9 + 1 = 12; from 05/2026 back to
// 03/2026 the sum is -1 and the result 0.
int mesesdoperiodo(const QDate& inicio, const QDate& fim) {
    const int n = (fim.year() - inicio.year()) * 12 + fim.month() - inicio.month() + 1;
    return std::max(0, n);
}

// The inverted period must be tested first: mesesdoperiodo gives 0 for it, which would pass the
// limit of 12. Since first days of months are compared, two dates in the same month are accepted
// in either order.
Refusals conferirperiododosavulsos(const QDate& inicio, const QDate& fim) {
    if (primeirodiadomes(inicio) > primeirodiadomes(fim))
        return {Refusal{"Período Incorreto, Favor Ajustar", "mesinicial"}};
    if (mesesdoperiodo(inicio, fim) > 12)
        return {Refusal{"Informe Período de 12 Meses Para o Relatório", "mesinicial"}};
    return {};
}

QStringList titulosdosmeses(const QDate& inicio, const QDate& fim) {
    QStringList t;
    // Stepping from the first of the month avoids the shortened dates addMonths gives from a 31st.
    // The limit of 12 matches the number of month columns.
    for (QDate d = primeirodiadomes(inicio); d <= primeirodiadomes(fim) && t.size() < 12; d = d.addMonths(1))
        t << nomedomes(d).trimmed().left(3).toLower() + "/" + d.toString("yy");
    return t;
}

QStringList colunasdosmeses(const QDate& inicio) {
    QStringList c;
    // For September the index starts at 8 (CAL_SET), and at i = 4 it is 12 % 12 = 0 (CAL_JAN). The
    // columns carry no year, so a thirteenth month would read the first one's column again. All
    // twelve are returned even for a shorter period.
    for (int i = 0; i < 12; ++i)
        c << colunasdoano[(inicio.month() - 1 + i) % 12];
    return c;
}

// The first matching row wins. A closed dataset never enters the loop and gives zero.
Money totaldoavulso(const Dataset& a, int funcod) {
    for (int i = 0; a.isOpen() && i < a.recordCount(); ++i)
        if (Field(&a, a.columnIndex("fun_cod"), i).asInteger() == funcod &&
            Field(&a, a.columnIndex("cal_nom"), i).asString().trimmed() == "TOTAL")
            return Field(&a, a.columnIndex("cal_tot"), i).asMoney();
    return Money();
}

QString valorporextensoentre(const Money& valor) {
    // value(0) takes the first text of the result and gives an empty one if there is none, which
    // leaves "()".
    return "(" + valorextenso("", 3, "*", 120, 1, "", valor).value(0).trimmed() + ")";
}

QString datadorecibo(const QString& cidade, const QString& uf, const QDate& dia) {
    return cidade.trimmed() + "/" + uf.trimmed() + " " + dia.toString("dd") + " DE " +
           nomedomes(dia).trimmed() + " DE " + QString::number(dia.year());
}

// Both limits go in as the first day of their month, so the days the user typed make no
// difference. The amounts get their display format once the query is open.
void abriravulsos(Dataset& a, int empresa, const QDate& inicio, const QDate& fim) {
    a.setSql("select * from sp_feriasavulso (:emp, :ini, :fin) ");
    a.setParam("emp", empresa);
    a.setParam("ini", primeirodiadomes(inicio));
    a.setParam("fin", primeirodiadomes(fim));
    a.open();
    for (const char* c : colunasdoano)
        a.setDisplayFormat(c, ",0.00");
    a.setDisplayFormat("CAL_TOT", ",0.00");
}

// Covers every worker in the dataset's row order, so the rule falls between workers only if the
// rows already come grouped with TOTAL last.
std::unique_ptr<Tffrtlinhas> resumodosavulsos(const Dataset& a, const QDate& inicio, const QDate& fim,
                                              Connection* conexao) {
    auto r = std::make_unique<Tffrtlinhas>(
        "  FÉRIAS AVULSOS", QStringList{"Nome do Funcionário Avulso", "", "", "Valor"}, true, conexao);
    r->nomedorelatorio = "FÉRIAS AVULSOS (" + mesano(inicio) + " A " + mesano(fim) + ")";
    for (int i = 0; a.isOpen() && i < a.recordCount(); ++i) {
        const QString nome = Field(&a, a.columnIndex("fun_nom"), i).asString().trimmed();
        const QString descricao = Field(&a, a.columnIndex("cal_nom"), i).asString().trimmed();
        // The name takes the first heading, so the numbered cells begin after it: 0 is the
        // description and 2 falls under "Valor".
        r->linhas << linhadorelatorio(
            "D", nome,
            {{0, descricao}, {2, Field(&a, a.columnIndex("cal_tot"), i).asMoney().format(",0.00")}});
        if (descricao == "TOTAL") r->linhas << linhadorelatorio("S", "");
    }
    return r;
}

// Leaves emitente, cnpj and datalocal empty for the caller. The first two have a fallback when
// printing, but an empty datalocal prints as a blank line.
ReciboDoAvulso recibodoavulso(const Dataset& a, int funcod, const QDate& inicio, const QDate& fim) {
    ReciboDoAvulso r;
    r.total = totaldoavulso(a, funcod);
    r.periodo = mesano(inicio) + " A " + mesano(fim);
    r.titulos = titulosdosmeses(inicio, fim);
    // Must be set before the loop, which reads each row's months in this order.
    r.colunas = colunasdosmeses(inicio);
    for (int i = 0; a.isOpen() && i < a.recordCount(); ++i) {
        if (Field(&a, a.columnIndex("fun_cod"), i).asInteger() != funcod) continue;
        const auto campo = [&](const QString& c) { return Field(&a, a.columnIndex(c), i); };
        // Filled from each of the worker's rows, before TOTAL is skipped, so a worker with nothing
        // but a TOTAL row still has his name and documents on the receipt.
        r.nome = campo("fun_nom").asString().trimmed();
        r.ctps = campo("fun_ctp").asString().trimmed();
        r.serie = campo("fun_ser").asString().trimmed();
        r.rg = campo("fun_rge").asString().trimmed();
        const QString descricao = campo("cal_nom").asString().trimmed();
        if (descricao == "TOTAL") continue;
        ReciboDoAvulso::Linha l;
        l.descricao = descricao;
        for (const QString& c : r.colunas)
            l.meses << campo(c).asMoney();
        l.total = campo("cal_tot").asMoney();
        r.linhas << l;
    }
    return r;
}

// One detail band serves every kind of row. The boxes lie over each other, and each gives an empty
// text unless TIPO is its own: T plain text, N bold, C centred, H month titles and V amounts. A
// new kind of row needs its own box here.
Tffrtpfa2::Tffrtpfa2(const ReciboDoAvulso& recibo, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), recibo_(recibo) {
    caption = "  RECIBO FÉRIAS AVULSOS";
    nomedorelatorio = "DECLARAÇÃO / RECIBO DE QUITAÇÃO";
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);
    const QFont pequena = reportFont("Arial", 8);
    ReportBand& b = data.detail;
    b.height = 16;
    const auto tipo = [](const ReportRow& r) { return r.value("TIPO"); };
    // The lambdas run when rows are printed, after the constructor has returned, so they capture
    // by value.
    b.computed(QRectF(0, 0, w, 15), [=](const ReportRow& r) {
         return tipo(r) == "T" ? r.value("TEXTO") : QString();
     }).withFont(fonte);
    b.computed(QRectF(0, 0, w, 15), [=](const ReportRow& r) {
         return tipo(r) == "N" ? r.value("TEXTO") : QString();
     }).withFont(negrito);
    b.computed(QRectF(0, 0, w, 15),
               [=](const ReportRow& r) { return tipo(r) == "C" ? r.value("TEXTO") : QString(); })
        .withFont(fonte)
        .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    // Twelve months and the total: M0 to M11 and M12. With a content width of 650 each column
    // takes 50 and its box 48, leaving a gap of 2.
    const qreal largura = w / 13;
    for (int i = 0; i < 13; ++i) {
        const QString c = QString("M%1").arg(i);
        b.computed(
             QRectF(i * largura, 0, largura - 2, 15),
             [=](const ReportRow& r) { return tipo(r) == "H" || tipo(r) == "V" ? r.value(c) : QString(); })
            .withFont(pequena)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Builds a new table on each call, so printing again does not repeat the rows.
void Tffrtpfa2::beforePrint() {
    Tffortes::beforePrint();
    QStringList colunas = {"TIPO", "TEXTO"};
    for (int i = 0; i < 13; ++i)
        colunas << QString("M%1").arg(i);
    auto t = std::make_shared<TableSource>(colunas);
    const ReciboDoAvulso& r = recibo_;
    // The receipt's own issuer comes first; empresas fills in only what was left empty, name and
    // number separately.
    const QString emitente = r.emitente.isEmpty() ? empresas.empnom : r.emitente;
    const QString cnpj = r.cnpj.isEmpty() ? empresas.empcgm : r.cnpj;
    const QString total = r.total.format(",0.00");
    // The items of the braced list must share one type, hence the plain literals wrapped in
    // QString. The empty last item prints a blank line before the table.
    for (const QString& linha :
         {"Eu, " + r.nome + " portador da Carteira de Trabalho e Previdencia Social nº " + r.ctps,
          "Série " + r.serie + " Rg Nº " + r.rg +
              " declaro para os devidos fins de direito e a quem possa interessar que, recebí do",
          emitente + " (CNPJ " + cnpj + "), a importância líquida de R$ " + total,
          valorporextensoentre(r.total),
          QString("a título de quitação de férias proporcionais acrescidas de 1/3 pelo tempo de serviços "
                  "prestados a "
                  "esta entidade sindical"),
          "durante o período de " + r.periodo + " conforme demonstrativo abaixo.",
          QString(
              "Declaro ainda estar de acordo e ficam assim quitados todos e quaisquer débitos existentes."),
          QString()})
        t->addRow({"T", linha});
    const int meses = int(r.titulos.size());
    for (const ReciboDoAvulso::Linha& l : r.linhas) {
        t->addRow({"N", l.descricao});
        QStringList h = {"H", ""};
        QStringList v = {"V", ""};
        // Always writes twelve cells so that the total lands in M12. A period of five months fills
        // M0 to M4 and leaves M5 to M11 blank, whatever amounts those columns hold.
        for (int i = 0; i < 12; ++i) {
            h << (i < meses ? r.titulos[i] : QString());
            v << (i < meses ? l.meses.value(i).format(",0.00") : QString());
        }
        h << "TOTAL";
        v << l.total.format(",0.00");
        t->addRow(h);
        t->addRow(v);
    }
    t->addRow({"T", ""});
    t->addRow({"T", "TOTAL: " + total});
    t->addRow({"T", ""});
    t->addRow({"C", "---------------------------------------------------------------------"});
    t->addRow({"C", r.nome});
    t->addRow({"C", r.datalocal});
    setSource(t);
}
