/*
 * Prints the severance fund guide of a dismissed worker. imprimirgrrf first makes sure there is
 * something to print, then renders Tffrtgrfp and opens the preview. mesdagrrf chooses the month
 * and the kind of calculation, 1 or 7; the check and the drawing both call it, so they look at the
 * same month and kind in cal. beforePrint reads the items, lets valoresdagrrf distribute them over
 * boxes 25 to 34, and draws the whole form in one band with a running y. The rules on causes,
 * regime and amounts are plain functions without database access, so they can be followed from
 * their arguments alone.
 */
#include "reports/termination/grrf_guide_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/report/report_document.h"
#include "frame/report/report_preview.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"

#include <memory>

namespace {

// The rate is parsed from text, so it does not pass through a binary double. The product is
// rounded half up to cents: 1231.00 at 0.005 is 6.155 and becomes 6.16. The parse result is
// dereferenced unchecked, so taxa must be a literal that Money::parse accepts.
Money percentual(Money base, const char* taxa) {
    return base.mul(*Money::parse(QString(taxa)), Rounding::HalfUp, 2);
}

} // namespace

// Boxes 25 to 28 are the bases and 30 to 33 the amounts due on them. For May 2010, with items 9991
// of 1000.00 and 4032 of 80.00 and a contribution of 50.00, c26 is 1000.00, c31 is 80.00 and c33
// is 50.00, so c29 is 1000.00 and c34 is 130.00. The items must arrive with the 9993 rows in
// ascending value, because that box is assigned and not summed.
ValoresDaGrrf valoresdagrrf(const QList<QPair<int, Money>>& itens, const QDate& mes,
                            std::optional<Money> contribuicao, const RegimeDaGrrf& regime, int categoria) {
    ValoresDaGrrf v;
    // Each code that beforePrint selects has a branch here; any other code is ignored. A code
    // added to that query therefore needs a branch too, or its value will not reach the guide.
    for (const auto& [c, valor] : itens) {
        if (c == 9990 || c == 9994 || c == 9995)
            v.c25 += valor;
        else if (c == 9991 || c == 9996 || c == 9997)
            v.c26 += valor;
        else if (c == 9992 || c == 9998)
            v.c27 += valor;
        else if (c == 9993)
            // One 9993 per fine: its base. Box 28 is the balance for the termination, the fine's base on
            // the account (balance plus the previous month's deposits); the others are single deposits of
            // the month, so the items come by value and the largest, the balance, is the last.
            v.c28 = valor;
        else if (c == 4031 || c == 4036 || c == 4037)
            v.c30 += valor;
        else if (c == 4032 || c == 4033 || c == 4038)
            v.c31 += valor;
        else if (c == 4034 || c == 4035)
            v.c32 += valor;
        else if (c >= 4041 && c <= 4045)
            v.c33 += valor;
    }
    // From January 2007 the contribution comes ready as an argument, and its absence adds nothing.
    // For earlier months it is worked out here from the bases, and only for a regime with empsim 0
    // and either emppru 0, or emppru 1 with empfmm 0.
    if (mes >= QDate(2007, 1, 1)) {
        if (contribuicao) v.c33 += *contribuicao;
    } else if (regime.empsim == 0 && (regime.emppru == 0 || (regime.emppru == 1 && regime.empfmm == 0))) {
        // Half a percent of each base goes to the amount box under it: a c25 of 1000.00 adds 5.00
        // to c30.
        if (v.c25 > Money()) v.c30 += percentual(v.c25, "0.005");
        if (v.c26 > Money()) v.c31 += percentual(v.c26, "0.005");
        if (v.c27 > Money()) v.c32 += percentual(v.c27, "0.005");
        // The tenth on the balance goes into the fine's box, and category 6 is left out: a c28 of
        // 5000.00 adds 500.00 to c33.
        if (categoria != 6 && v.c28 > Money()) v.c33 += percentual(v.c28, "0.10");
    }
    // The totals come last because the contribution above still changes c30 to c33.
    v.c29 = v.c25 + v.c26 + v.c27 + v.c28;
    v.c34 = v.c30 + v.c31 + v.c32 + v.c33;
    return v;
}

// Several codes carry leading blanks that are printed as they stand, so " I1" of cause 8 and "I1"
// of cause 1 are different strings to any comparison. The category matters for cause 1 only, and a
// cause outside 0 to 11 gives an empty text.
QString codigodemovimentacao(int causa, int categoria) {
    switch (causa) {
    case 0:
    case 2:
    case 3:
    case 9:
        return "NAO";
    case 1:
        return categoria == 6 ? "I4" : "I1";
    case 4:
        return " U1";
    case 5:
        return " S2";
    case 6:
    case 7:
        return " I3";
    case 8:
        return " I1";
    case 10:
        return " I2";
    case 11:
        return "  L";
    default:
        return {};
    }
}

// empsim equal to 1 decides alone, whatever the other two fields hold. Otherwise emppru 1 with
// empfmm 0 gives "4", and every other combination gives "1".
QString simplesdagrrf(const RegimeDaGrrf& regime) {
    if (regime.empsim == 1) return "2";
    return regime.emppru == 1 && regime.empfmm == 0 ? "4" : "1";
}

// Causes 0, 2, 5 and 9 are refused outright. Causes 3 and 4 are refused only when resfpd is 0;
// with another value the guide is printed.
bool causasemgrrf(int causa, int resfpd) {
    return causa == 0 || causa == 2 || causa == 5 || causa == 9 ||
           ((causa == 3 || causa == 4) && resfpd == 0);
}

// Pairs the month with the calesp that its items are stored under: resmrc with 7 and resmcr with
// 1. The complementar flag counts only when origemimpressao is 1; with 2 the answer is
// complementary regardless of it.
MesDaRescisao mesdagrrf(const ImpressaoDaRescisao& impressao, const QDate& resmcr, const QDate& resmrc) {
    // The reprint follows its selection: a complementary row prints the complementary guide.
    if (impressao.origemimpressao == 2 || (impressao.origemimpressao == 1 && impressao.complementar))
        return {resmrc, 7};
    return {resmcr, 1};
}

Tffrtgrfp::Tffrtgrfp(Connection& conexao, const ImpressaoDaRescisao& impressao)
    : conexao_(conexao), impressao_(impressao) {
    setTitle("  GRFP");
}

namespace {

constexpr qreal largura = 718;

// An amount box prints nothing for zero.
QString quantia(Money v) {
    // The comparison is made on the formatted text, so whatever would print as 0,00 leaves the box
    // blank.
    const QString t = v.format(",0.00");
    return t == "0,00" ? QString() : t;
}

} // namespace

// Loads the data and draws the form in one pass. The summary band is built anew here, and each row
// of boxes advances y, so a row inserted in the middle pushes down everything after it.
void Tffrtgrfp::beforePrint() {
    const int emp = atual().empresaatual;
    Dataset f(conexao_), e(conexao_);
    abrirtrabalhadoreempresa(f, e, impressao_.funcionario);
    auto texto = [](const Dataset& d, const char* c) { return d.field(c).asString(); };
    const MesDaRescisao m = mesdagrrf(impressao_, f.field("resmcr").asDate(), f.field("resmrc").asDate());
    // The literal can go straight into the SQL because mesdagrrf returns only 1 or 7.
    const QString especie = m.especie == 7 ? "and calesp=7 " : "and calesp=1 ";

    Dataset q(conexao_);
    // The ordering by calval is part of the calculation, not cosmetic: valoresdagrrf keeps the
    // last 9993 it meets. With 9993 rows of 300.00 and 5200.00, box 28 gets 5200.00; in another
    // order it could get the deposit. The parentheses keep the or terms from escaping the filters
    // on worker and month.
    q.setSql("select calpro, calval from cal where calemp=:emp and calcod=:cod and calmac=:mac "
             "and (calpro>=4031 and calpro<=4038 or calpro>=4041 and calpro<=4045 or "
             "     calpro>=9990 and calpro<=9998) " +
             especie + "order by calpro, calval ");
    q.setParam("emp", emp);
    q.setParam("cod", impressao_.funcionario);
    q.setParam("mac", m.mes);
    q.open();
    QList<QPair<int, Money>> itens;
    for (q.first(); !q.eof(); q.next())
        itens << qMakePair(int(q.field("calpro").asInteger()), q.field("calval").asMoney());
    // Stays empty when there is no 9047 row. The query is skipped for months before 2007, where
    // valoresdagrrf does not use the argument.
    std::optional<Money> contribuicao;
    if (m.mes >= QDate(2007, 1, 1)) {
        Dataset s(conexao_);
        s.setSql("select calval from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calpro=9047 " +
                 especie);
        s.setParam("emp", emp);
        s.setParam("cod", impressao_.funcionario);
        s.setParam("mac", m.mes);
        s.open();
        if (!s.isEmpty()) contribuicao = s.field("calval").asMoney();
    }
    // The same regime feeds both the amounts and box 13, so the two cannot disagree.
    const RegimeDaGrrf regime{int(e.field("empsim").asInteger()), int(e.field("emppru").asInteger()),
                              int(e.field("empfmm").asInteger())};
    const int categoria = int(f.field("funcat").asInteger());
    valores_ = valoresdagrrf(itens, m.mes, contribuicao, regime, categoria);
    const ValoresDaGrrf& v = valores_;

    const QPair<QString, QString> tomador =
        tomadordotrabalhador(conexao_, int(f.field("funpcc").asInteger()), texto(e, "empcgm"));
    // The CPF is appended only when it is filled in. The length of this text also sets the length
    // of the signature rule further down.
    QString signatario = texto(e, "emprsp");
    if (!texto(e, "empcpa").trimmed().isEmpty())
        signatario += " " + cpfformatado(texto(e, "empcpa").trimmed());
    // Two separate conditions. The heading and the omitted signatory depend on origemimpressao
    // being 2, while the payment date depends on the kind being 7. Reprinting a complementary row,
    // with origemimpressao 1, meets only the second: it takes the complementary date but has no
    // such heading.
    const bool complementar = impressao_.origemimpressao == 2;
    const bool datacomplementar = m.especie == 7;

    // The rows below add up to 472 of the 1040 reserved, the last being the 80 high signature and
    // authentication boxes that start at y 392.
    summary = ReportBand(BandKind::Summary, 1040);
    ReportBand& b = summary;
    const qreal h = 26;
    qreal y = 0;
    b.box(QRectF(0, y, largura, 44));
    b.label(QRectF(0, y + 4, 560, 16),
            "GRFC - GUIA  DE RECOLHIMENTO RESCISÓRIO DO FGTS E DA CONTRIBUIÇÃO SOCIAL")
        .withFont(reportFont("Arial", 11, true))
        .aligned(Qt::AlignCenter);
    if (complementar)
        b.label(QRectF(0, y + 22, 560, 16), "C O M P L E M E N T A R")
            .withFont(reportFont("Arial", 11, true))
            .aligned(Qt::AlignCenter);
    caixadarescisao(b, QRectF(560, y, 158, 44), "00  Para Uso da Caixa", QString());
    y += 44;
    barradarescisao(b, y, "DADOS DO EMPREGADOR");
    y += 14;
    caixadarescisao(b, QRectF(0, y, 518, h), "02  Razão Social/Nome", texto(e, "empnom"));
    // Twice the row height, so it also covers the right end of the next row; boxes 03 and 04 stop
    // at x 518 for that reason.
    caixadarescisao(b, QRectF(518, y, 200, h * 2), "01  Carimbo-CIEF", QString());
    y += h;
    caixadarescisao(b, QRectF(0, y, 200, h), "03  Cnpj/Cei", texto(e, "empcgm"));
    caixadarescisao(b, QRectF(200, y, 318, h), "04  Pessoa Contato          Ddd Telefone",
                    texto(e, "empras") + "   " + texto(e, "empddd") + " " + texto(e, "empfon"));
    y += h;
    // The comma and number appear only when both street and number are filled; otherwise the
    // street stands alone, even if empty.
    caixadarescisao(b, QRectF(0, y, 718, h), "05  Endereço (logradouro, nº, andar, apto)",
                    !texto(e, "empend").isEmpty() && !texto(e, "empnum").isEmpty()
                        ? texto(e, "empend") + ", " + texto(e, "empnum")
                        : texto(e, "empend"));
    y += h;
    caixadarescisao(b, QRectF(0, y, 250, h), "06  Bairro/Distrito", texto(e, "empbai"));
    caixadarescisao(b, QRectF(250, y, 268, h), "07  Município", texto(e, "empcid"));
    caixadarescisao(b, QRectF(518, y, 60, h), "08  Uf", texto(e, "empnuf"));
    caixadarescisao(b, QRectF(578, y, 140, h), "09  Cep", cepformatado(texto(e, "empcep")));
    y += h;
    caixadarescisao(b, QRectF(0, y, 200, h), "10  Tomador de Serviço (Cnpj/Cei)", tomador.first);
    caixadarescisao(b, QRectF(200, y, 318, h), "11  Tomador de Serviço (Razão Social)", tomador.second);
    caixadarescisao(b, QRectF(518, y, 60, h), "12  Fpas", texto(e, "empcfp"));
    caixadarescisao(b, QRectF(578, y, 60, h), "13  Simples", simplesdagrrf(regime));
    caixadarescisao(b, QRectF(638, y, 80, h), "14  Cnae", texto(e, "empcnf"));
    y += h;
    barradarescisao(b, y, "DADOS DO TRABALHADOR");
    y += 14;
    caixadarescisao(b, QRectF(0, y, 518, h), "15  Nome do Trabalhador", texto(f, "funnom"));
    caixadarescisao(b, QRectF(518, y, 200, h), "16  Nº Pis/Pasep", pisformatado(texto(f, "funpis")));
    y += h;
    caixadarescisao(b, QRectF(0, y, 110, h), "17  Data Admissão", datadacoluna(f, "funadm"));
    caixadarescisao(b, QRectF(110, y, 50, h), "18  Cat.", texto(f, "funcat"));
    caixadarescisao(b, QRectF(160, y, 120, h), "19  Data Movimentação", datadacoluna(f, "resafa"));
    caixadarescisao(b, QRectF(280, y, 60, h), "Código",
                    codigodemovimentacao(int(f.field("rescau").asInteger()), categoria));
    // The legends of boxes 20 and 21 go on the value's line: beside the caption they do not fit.
    caixadarescisao(b, QRectF(340, y, 150, h), "20  Av. Prévio", f.field("resapi").asInteger() > 0 ? "2" : "1");
    b.label(QRectF(360, y + 13, 126, 10), "1  Trabalhado  2  Indenizado").withFont(reportFont("Arial", 8));
    caixadarescisao(b, QRectF(490, y, 228, h), "21  Recolhimento dissídio/acordo", QString());
    b.label(QRectF(492, y + 13, 224, 10), "Data homologação/publicação").withFont(reportFont("Arial", 8));
    y += h;
    caixadarescisao(b, QRectF(0, y, 130, h), "22  Data de Nascimento", datadacoluna(f, "funnct"));
    caixadarescisao(b, QRectF(130, y, 260, h), "23  Cart. Trabalho (Nº/Série/Uf)",
                    texto(f, "functp") + "   " + texto(f, "funser") + "   " +
                        siglauf(int(f.field("funufc").asInteger())));
    // Only an admission before 05/10/1988 fills this box and shows its legend: 04/10/1988 is
    // printed, 05/10/1988 leaves it blank. A null date is ruled out first, so it is not compared
    // as if it were an early one.
    const bool opcao = !f.field("funadm").isNull() && f.field("funadm").asDate() < QDate(1988, 10, 5);
    caixadarescisao(b, QRectF(390, y, 130, h), "24 - Data Opção",
                    opcao ? datadacoluna(f, "funadm") : QString());
    if (opcao)
        b.label(QRectF(525, y + 2, 190, 22), "campo obrigatório\nadmissão anterior a 05/10/1988")
            .withFont(reportFont("Arial", 8))
            .wrapped();
    y += h;
    barradarescisao(b, y, "INFORMAÇÃO DE REMUNERAÇÃO/SALDO FINS RESCISÓRIOS");
    y += 14;
    // Five equal boxes of 143.6 fill the 718 of the page. The amounts due further down reuse w, so
    // each one sits under its base: 30 under 25, and so on up to 34 under 29.
    const qreal w = largura / 5;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    caixadarescisao(b, QRectF(0, y, w, h), "25  Mês Anterior à Rescisão", quantia(v.c25), false, direita);
    caixadarescisao(b, QRectF(w, y, w, h), "26  Mês da Rescisão", quantia(v.c26), false, direita);
    caixadarescisao(b, QRectF(2 * w, y, w, h), "27  Av. Prévio Indenizado", quantia(v.c27), false, direita);
    caixadarescisao(b, QRectF(3 * w, y, w, h), "28  Saldo p/fins rescisórios", quantia(v.c28), false,
                    direita);
    caixadarescisao(b, QRectF(4 * w, y, w, h), "29  Somatório (Campos 25 a 28)", quantia(v.c29), false,
                    direita);
    y += h + 4;
    b.label(QRectF(0, y, largura, 12),
            "Os valores lançados nos campos abaixo devem contemplar além daqueles devidos ao trabalhador a "
            "Contribuição  de  que")
        .withFont(reportFont("Arial", 9));
    b.label(QRectF(0, y + 12, largura, 12), "trata a Lei Complementar 110/2001, bem como todos os encargos "
                                            "legais por recolhimento em atraso, quando "
                                            "for o caso.")
        .withFont(reportFont("Arial", 9));
    y += 28;
    barradarescisao(b, y, "INFORMAÇÃO DE REMUNERAÇÃO/SALDO FINS RESCISÓRIOS");
    y += 14;
    caixadarescisao(b, QRectF(0, y, w, h), "30  Mês Anterior à Rescisão", quantia(v.c30), false, direita);
    caixadarescisao(b, QRectF(w, y, w, h), "31  Mês da Rescisão", quantia(v.c31), false, direita);
    caixadarescisao(b, QRectF(2 * w, y, w, h), "32  Av. Prévio Indenizado", quantia(v.c32), false, direita);
    caixadarescisao(b, QRectF(3 * w, y, w, h), "33  Multa Rescisória", quantia(v.c33), false, direita);
    caixadarescisao(b, QRectF(4 * w, y, w, h), "34  Total a Recolher", quantia(v.c34), false, direita);
    y += h;
    // The complementary guide has its own payment date. An invalid date leaves the city and the
    // comma with nothing after them, room for a date by hand.
    const QDate pagamento = datacomplementar ? f.field("resprc").asDate() : f.field("respag").asDate();
    b.box(QRectF(0, y, 430, 80));
    b.label(QRectF(3, y + 1, 200, 10), "Local e Data").withFont(reportFont("Arial", 8));
    b.label(QRectF(3, y + 13, 420, 14),
            texto(e, "empcid") + ", " + (pagamento.isValid() ? pagamento.toString("dd/MM/yyyy") : QString()))
        .withFont(reportFont("Arial", 10));
    // The rule is six characters longer than the signatory's text. It is drawn in every case,
    // while the name under it is left out of the complementary guide.
    b.label(QRectF(3, y + 40, 420, 14), replicar("_", int(signatario.size()) + 6))
        .withFont(reportFont("Arial", 10))
        .aligned(Qt::AlignCenter);
    if (!complementar)
        b.label(QRectF(3, y + 56, 420, 14), signatario)
            .withFont(reportFont("Arial", 10))
            .aligned(Qt::AlignCenter);
    caixadarescisao(b, QRectF(430, y, 288, 80), "Autenticação Mecanica", QString());
    // All the content is in the summary band, so the source is just a single row with one blank
    // column.
    auto linha = std::make_shared<TableSource>(QStringList{"X"});
    linha->addRow({""});
    setSource(linha);
}

// Returns true only after the preview has been shown and closed. A worker not found and a month
// without items both return false without a message, so the caller cannot tell them apart; a
// refused cause and a database error are reported before returning false.
bool imprimirgrrf(const ImpressaoDaRescisao& impressao, QWidget* dono) {
    Connection& c = dm->zco;
    const QString unidade = "ufrtgrfp";
    ReportDocument documento;
    try {
        Dataset f(c);
        f.setSql("select rescau, resfpd, resmcr, resmrc from fun where funemp=:emp and funcod=:cod ");
        f.setParam("emp", atual().empresaatual);
        f.setParam("cod", impressao.funcionario);
        f.open();
        if (f.isEmpty()) return false;
        const MesDaRescisao m = mesdagrrf(impressao, f.field("resmcr").asDate(), f.field("resmrc").asDate());
        Dataset itens(c);
        // One row is enough to prove that the calculation exists. Any item of the month and kind
        // qualifies, not just the codes that the guide prints.
        itens.setSql("select first 1 calpro from cal where calemp=:emp and calcod=:cod and calmac=:mac and "
                     "calesp=:esp ");
        itens.setParam("emp", atual().empresaatual);
        itens.setParam("cod", impressao.funcionario);
        itens.setParam("mac", m.mes);
        itens.setParam("esp", m.especie);
        itens.open();
        if (itens.isEmpty()) return false;
        // Tested after the items, so a worker with nothing calculated gets the silent return and
        // not this message.
        if (causasemgrrf(int(f.field("rescau").asInteger()), int(f.field("resfpd").asInteger()))) {
            mensagem(atual().titulosistema, "Para o Motivo do Desligamento Não é Impresso a GRRF");
            return false;
        }
        // The guide runs its own queries while it is being prepared, so the rendering stays inside
        // the try. The title is copied here because guia does not survive the block.
        Tffrtgrfp guia(c, impressao);
        documento = renderReport(guia);
        documento.title = guia.title();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, dono);
        return false;
    }
    // Opened only after the try has ended, when the document is complete and no longer needs the
    // guide or its queries.
    ReportPreview preview(std::move(documento), dono);
    preview.exec();
    return true;
}
