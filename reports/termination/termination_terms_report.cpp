/*
 * Builds the printed term that accompanies a contract termination, in one of two versions:
 * homologation or discharge. Before printing it loads the worker and the company, picks the
 * wording, replaces the marker words in it with the net amount and the payment date, and then
 * draws the whole page into the summary band. The drawing runs from top to bottom with a running
 * height, so each block's position depends on those before it. The free functions turn stored
 * codes and values into the texts the page needs. The net amount is read from liquidorescisao and
 * not worked out here, so it must be set before beforePrint runs.
 */
#include "reports/termination/termination_terms_report.h"

#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/text/amount_in_words.h"

#include <memory>

// Gives the amount in figures followed by the same amount in words in brackets. The lower case
// covers only the part after "R$ ", so the currency sign keeps its capital. Only the first entry
// of the words is used; an empty list leaves the brackets empty.
QString valorliquidodotermo(Money liquido) {
    const QString palavras = valorextenso("", 3, " ", 200, 1, "", liquido).value(0).trimmed();
    return "R$ " + (liquido.format(",0.00") + " (" + palavras + ")").toLower();
}

// Replaces every occurrence in place, ignoring case. A marker must lie within one list entry to be
// found; string literals written side by side count as one entry.
void substituir(QStringList& linhas, const QString& palavra, const QString& valor) {
    for (QString& l : linhas) {
        qsizetype i;
        qsizetype de = 0;
        while ((i = l.indexOf(palavra, de, Qt::CaseInsensitive)) >= 0) {
            l.replace(i, palavra.size(), valor);
            // The search goes on after the inserted text. A value that contains the word itself is
            // therefore not replaced again, which would otherwise never end.
            de = i + valor.size();
        }
    }
}

// Joins the three parts with " - " and leaves out a blank second or third one, so no separator
// stands before a missing number.
QString assinaturadoresponsavel(const QString& emprsp, const QString& empcpa, const QString& empcra) {
    QString t = emprsp;
    if (!empcpa.trimmed().isEmpty()) t += " - " + cpfformatado(empcpa.trimmed());
    if (!empcra.trimmed().isEmpty()) t += " - " + empcra;
    return t;
}

// Gives the text and the code that the term prints for the cause of leaving. The category is
// tested first, so category 2 gets its own text and code whatever the cause is.
CausaDoAfastamento causadotermo(int causa, int categoria, int multafgts, int rescfr) {
    if (categoria == 2) return {"Suspensão trabalhador avulso mais de 90 dias", " 06", false};
    // Also guards the table below, which has an entry for each cause from 0 to 11. Cause 12 prints
    // as "12" with an empty code. A new cause needs both a text and a higher limit here.
    if (causa < 0 || causa > 11) return {QString::number(causa), QString(), false};
    // The position is the cause number, so the order must not change. Causes 2 and 3 share a text,
    // as do 6 and 7.
    static const char* const textos[] = {"Despedida por justa causa, pelo empregador",
                                         "Despedida sem justa causa, pelo empregador",
                                         "Rescisão contratual a pedido do empregado",
                                         "Rescisão contratual a pedido do empregado",
                                         "Aposentadoria",
                                         "Rescisão do contrato de trabalho por falecimento do empregado",
                                         "Extinção normal do contrato de trabalho por prazo determinado",
                                         "Extinção normal do contrato de trabalho por prazo determinado",
                                         "Rescisão antec. pelo empregador, contrato por prazo determinado",
                                         "Rescisão antec. pelo empregado, contrato por prazo determinado",
                                         "Rescisão por culpa recíproca",
                                         "Suspensão trabalho avulso mais de 90 dias"};
    // A dismissal by agreement is no dismissal without cause: the terms name it and code it as the TRCT.
    const QString texto =
        causa == 1 && multafgts == 1 ? QString("Saque Acordo") : QString::fromUtf8(textos[causa]);
    // The code is derived from the cause number and not from the text, so causes with the same
    // text can still get different codes.
    return {texto, codigodoafastamento(causa, multafgts, rescfr), false};
}

QString categoriadotermo(int funcat) {
    switch (funcat) {
    case 1:
        return "01 - EMPREGADO";
    case 3:
        return "03 - TRABALHADOR NÃO VINCULADO AO RGPS, MAS COM DIREITO AO FGTS";
    case 4:
        return "04 - EMPREGADO - CONTRATO DE TRABALHO POR PRAZO DETERMINADO/INTERMITENTE)";
    case 6:
        return "06 - EMPREGADO DOMÉSTICO";
    case 7:
        return "07 - JOVEM APRENDIZ (LEI 10.097/2000)";
    // A category without its own text prints as the bare number: 5 gives "5", with no leading
    // zero.
    default:
        return QString::number(funcat);
    }
}

// Chooses which of two stored dates counts as the payment date. Origin 2 takes resprc, origin 1
// does so only for a complementary termination, and the remaining cases take respag. The result
// can be invalid when the column is empty; the caller handles that.
QDate datadaquitacao(const ImpressaoDaRescisao& impressao, const QDate& respag, const QDate& resprc) {
    if (impressao.origemimpressao == 2 || (impressao.origemimpressao == 1 && impressao.complementar))
        return resprc;
    return respag;
}

// Only stores what to print; the data is read in beforePrint.
Tffrthre::Tffrthre(Connection& conexao, const ImpressaoDaRescisao& impressao)
    : conexao_(conexao), impressao_(impressao) {
    setTitle("  TEMO DE HOMOLOGAÇÃO / QUITAÇÃO DE RESCISAO DE CONTRATO DE TRABALHO");
}

namespace {
// Width of the page content. The boxes of each row below add up to it, for example 250 + 150 + 120
// + 198 = 718, so widening one means narrowing another.
constexpr qreal largura = 718;
}

void Tffrthre::beforePrint() {
    const int emp = atual().empresaatual;
    // f holds the worker with the termination, e the company. Both end with this method, so what
    // the page needs is copied into texts and into the band before it returns.
    Dataset f(conexao_), e(conexao_);
    abrirtrabalhadoreempresa(f, e, impressao_.funcionario);
    auto texto = [](const Dataset& d, const char* c) { return d.field(c).asString(); };

    // Decides the wording, the title, the union boxes, the signatures and the spacing, so a change
    // to one version has to be followed through all of them.
    const bool q = quitacao();
    // The words valorliquido and datarescisao inside these texts are markers that are replaced
    // below; rewording must keep them intact. The list is assigned anew on each call, which brings
    // the markers back before the next replacement.
    if (q)
        memo_ = {
            // The assistance of § 1 of art. 477 was revoked by Lei 13.467/2017: the term cites the article only.
            "Foi realizada a rescisão do contrato de trabalho do trabalhador acima qualificado, nos termos "
            "do artigo nº 477 da Consolidação das Leis do Trabalho (CLT).",
            "",
            "No dia datarescisao foi realizado, nos termos do art. 23 da Instrução Normativa/SRT n.º "
            "15/2010, o "
            "efetivo pagamento das verbas rescisórias especificadas no corpo do TRCT, no valor líquido de "
            "valorliquido, o qual, devidamente rubricado pelas partes, é parte integrante do presente Termo "
            "de "
            "Quitação.",
            ""};
    else
        memo_ = {
            "Foi Prestada gratuitamente assistência na rescisão do contrato de trabalho, nos termos do "
            "artigo nº 477 da Consolidação das Leis do Trabalho (CLT), sendo comprovado neste ato o efetivo "
            "pagamento das verbas rescisórias especificadas no corpo do TRCT, no valor líquido de "
            "valorliquido, o "
            "qual, devidamente rubricado pelas partes, é parte integrante do presente Termo de Homologação.",
            "",
            "As partes assistidas no presente ato de rescisão contratual foram identificadas como legítimas "
            "conforme previsto na Instituição Normativa/SRT N.º 15/2010.",
            "",
            "Fica Ressalvado o direito de o trabalhador pleitear judicialmente os direitos informados no "
            "campo "
            "155 abaixo.",
            ""};
    substituir(memo_, "valorliquido", valorliquidodotermo(liquidorescisao));
    // Only the discharge wording contains the date marker.
    if (q) {
        const QDate pagamento =
            datadaquitacao(impressao_, f.field("respag").asDate(), f.field("resprc").asDate());
        // Without a valid date the marker is replaced by nothing, so the word itself does not get
        // printed.
        substituir(memo_, "datarescisao", pagamento.isValid() ? pagamento.toString("dd/MM/yyyy") : QString());
    }
    assinatura1 = texto(e, "empnom");
    assinatura2 = assinaturadoresponsavel(texto(e, "emprsp"), texto(e, "empcpa"), texto(e, "empcra"));
    const QPair<QString, QString> sindicato =
        sindicatodotrabalhador(conexao_, emp, int(f.field("funsin").asInteger()));
    const CausaDoAfastamento causa =
        causadotermo(int(f.field("rescau").asInteger()), int(f.field("funcat").asInteger()),
                     int(f.field("multafgts").asInteger()), int(f.field("rescfr").asInteger()));

    // A new band on each call, so that a repeated run does not draw over the earlier content. The
    // homologation version ends at a height of 840 and the discharge at 730, both within the 1040
    // reserved.
    summary = ReportBand(BandKind::Summary, 1040);
    ReportBand& b = summary;
    b.box(QRectF(0, 0, largura, 24));
    b.label(QRectF(0, 0, largura, 24), q ? "TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"
                                         : "TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO")
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignCenter);
    // Top of the next block, starting below the title box. A section bar takes 14 and a row of
    // boxes 26, so the first row starts at 38 and the next bar at 64.
    qreal y = 24;
    const qreal h = 26;
    barradarescisao(b, y, "EMPREGADOR");
    y += 14;
    caixadarescisao(b, QRectF(0, y, 200, h), "01  Cnpj/Cei", texto(e, "empcgm"));
    caixadarescisao(b, QRectF(200, y, 518, h), "02  Razão Social/Nome", texto(e, "empnom"));
    y += h;
    barradarescisao(b, y, "TRABALHADOR");
    y += 14;
    caixadarescisao(b, QRectF(0, y, 200, h), "10  Pis/Pasep", pisformatado(texto(f, "funpis")));
    caixadarescisao(b, QRectF(200, y, 518, h), "11  Nome", texto(f, "funnom"), true);
    y += h;
    caixadarescisao(b, QRectF(0, y, 250, h), "17  Carteira de Trabalho (Nº, Série, Uf)",
                    texto(f, "functp") + "   " + texto(f, "funser") + "   " +
                        siglauf(int(f.field("funufc").asInteger())));
    caixadarescisao(b, QRectF(250, y, 150, h), "18  Cpf", cpfformatado(texto(f, "funcpf")));
    caixadarescisao(b, QRectF(400, y, 120, h), "19  Data Nascimento", datadacoluna(f, "funnct"));
    caixadarescisao(b, QRectF(520, y, 198, h), "20  Nome da Mãe", texto(f, "funmae"));
    y += h;
    barradarescisao(b, y, "CONTRATO");
    y += 14;
    caixadarescisao(b, QRectF(0, y, 718, h), "22  Causa do Afastamento", causa.texto);
    y += h;
    caixadarescisao(b, QRectF(0, y, 130, h), "24 Data de Admissão", datadacoluna(f, "funadm"));
    caixadarescisao(b, QRectF(130, y, 130, h), "25 Data do Aviso Prévio", datadacoluna(f, "resavp"));
    caixadarescisao(b, QRectF(260, y, 130, h), "26 Data de Afastamento", datadacoluna(f, "resafa"));
    caixadarescisao(b, QRectF(390, y, 110, h), "27  Cód. Afastamento", causa.codigo);
    caixadarescisao(b, QRectF(500, y, 218, h), "29  Pensão Alimenticia (% Fgts)",
                    pensaodotrct(conexao_, emp, impressao_.funcionario, f.field("resspa").asInteger() == 1));
    y += h;
    caixadarescisao(b, QRectF(0, y, 718, h), "30 Categ. Trabalhador",
                    categoriadotermo(int(f.field("funcat").asInteger())));
    y += h;
    // The discharge term keeps the two union boxes but leaves them empty.
    caixadarescisao(b, QRectF(0, y, 150, h), "31  Código Sindical", q ? QString() : sindicato.first);
    caixadarescisao(b, QRectF(150, y, 568, h), "32  CNPJ e Nome da Entidade Sindical Laboral",
                    q ? QString() : sindicato.second);
    y += h + 12;
    // Each entry becomes a paragraph and the empty ones become blank lines. The area is fixed at
    // 190 high and the next block starts 200 further down whatever the text's length, so a longer
    // wording needs both numbers raised.
    b.memo(QRectF(0, y, largura, 190), memo_.join("\n"))
        .withFont(reportFont("Arial", 11))
        .aligned(Qt::AlignJustify | Qt::AlignTop)
        .wrapped();
    y += 200;
    b.label(QRectF(0, y, largura, 16),
            "_____________________________ / ____ , _____  de  _______________________  de  ________.")
        .withFont(reportFont("Arial", 11))
        .aligned(Qt::AlignCenter);
    // The discharge term's longer text pushes its signatures down.
    y += q ? 70 : 50;
    auto assinatura = [&](qreal x, qreal yy, const QString& legenda) {
        b.line(QLineF(x, yy, x + 330, yy));
        b.label(QRectF(x, yy + 2, 330, 12), legenda)
            .withFont(reportFont("Arial", 8))
            .aligned(Qt::AlignCenter);
    };
    assinatura(0, y, "150  Assinatura do Empregador ou Preposto");
    // The legend above ends at y + 14, where this line starts; the next one follows 13 lower, at y
    // + 27.
    b.label(QRectF(0, y + 14, 330, 13), assinatura1)
        .withFont(reportFont("Arial", 9))
        .aligned(Qt::AlignCenter);
    b.label(QRectF(0, y + 27, 330, 13), assinatura2)
        .withFont(reportFont("Arial", 9))
        .aligned(Qt::AlignCenter);
    assinatura(388, y, "151  Assinatura do Trabalhador");
    y += 70;
    assinatura(388, y, "152  Assinatura do Responsável Legal do Trabalhador");
    // Signature 153 stands on the same height as 152 at its left, which is why y has not moved
    // since that one. The homologation blocks add 60 + 30 + 80 = 170 to the height, against 40 for
    // the discharge.
    if (!q) {
        assinatura(0, y, "153  Carimbo e Assinatura do Assistente");
        y += 60;
        assinatura(0, y, "154  Nome do Orgão Homologador");
        y += 30;
        // The homologation wording refers to this box by its number, 155, so the two must change
        // together.
        b.box(QRectF(0, y, largura, 80));
        b.label(QRectF(3, y + 1, 200, 12), "155 Ressalvas").withFont(reportFont("Arial", 8));
        y += 80;
    } else
        y += 40;
    // From here on both versions draw the same blocks, only at different heights: 750 for the
    // homologation and 640 for the discharge.
    b.box(QRectF(0, y, largura, 40));
    b.label(QRectF(3, y + 1, 200, 12), "156 Informações à Caixa").withFont(reportFont("Arial", 8));
    b.label(QRectF(3, y + 16, largura - 6, 14), "CHAVE DE IDENTIFICAÇÃO: " + texto(f, "reschi"))
        .withFont(reportFont("Arial", 10));
    y += 44;
    b.box(QRectF(0, y, largura, 46));
    b.label(QRectF(0, y + 2, largura, 14), "A ASSISTÊNCIA NO ATO DE RESCISÃO CONTRATUAL E GRATUITA")
        .withFont(reportFont("Arial", 10, true))
        .aligned(Qt::AlignCenter);
    // One sentence is split by hand over two labels 13 apart, so a change in its length means
    // choosing the break again.
    b.label(QRectF(3, y + 17, largura - 6, 12), "Pode o trabalhador iniciar ação judicial quanto aos "
                                                "créditos resultantes das relações de trabalho até o "
                                                "limite de 2 anos após extinção do ")
        .withFont(reportFont("Arial", 8));
    b.label(QRectF(3, y + 30, largura - 6, 12),
            "contrato de trabalho (Inciso XXIX, Artigo 7º da Constituição Federal de 1988).")
        .withFont(reportFont("Arial", 8));
    // The page is drawn entirely in the summary band, so the source holds a single empty row and
    // none of the boxes read from it.
    auto linha = std::make_shared<TableSource>(QStringList{"X"});
    linha->addRow({""});
    setSource(linha);
}
