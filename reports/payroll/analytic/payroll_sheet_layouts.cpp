/*
 * Turns the open payroll lists into a flat table of text rows and lays that table out as the
 * graphic sheet. Montagem walks centres and workers, writing rows whose TIPO tells what they are
 * and whose BLOCO tells which page group they belong to, and adds up the totals on the way.
 * Tffrtfol has a single detail band where the texts of the different row kinds lie over each other
 * and each prints for its own kind. The table is built in beforePrint, not in the constructor, and
 * the summary is drawn after it because it needs the totals. Building moves the rows of the lists.
 */
#include "reports/payroll/analytic/payroll_sheet_layouts.h"

#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/directors_signature.h"

namespace {

// What C1 to C10 hold depends on TIPO, so a change to a row in Montagem needs the same change in
// the texts of Tffrtfol's constructor. Items use nine of them and bases up to ten.
const QStringList colunas = {"BLOCO", "TIPO", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};

QString digitos(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// The text with the separators put after the given digit counts ("2.3.3/4-2").
QString mascarar(const QString& numero, const QList<std::pair<int, QChar>>& partes) {
    QString r;
    int p = 0;
    for (const auto& [n, sep] : partes) {
        r += numero.mid(p, n);
        p += n;
        // A separator is added just when digits follow, so a short number has none dangling: "123"
        // with parts of 2 and 3 gives "12.3".
        if (!sep.isNull() && p < numero.size()) r += sep;
    }
    // Digits beyond the listed parts are appended here; that is how the check digits after the
    // last separator get in.
    return r + numero.mid(p);
}

// Values of `funcon` for which a worker is listed even without items.
bool condicaosemitens(int funcon) { return funcon == 1 || funcon == 2 || funcon == 3 || funcon == 6 || funcon == 8; }

// Builds the table in one pass. The lists are held by reference and must outlive it. The page
// group and the line tally carry over from one centre to the next, while the centre's totals start
// again with each.
class Montagem {
public:
    // A centre list supplied by the caller replaces the one in `folha`; without one the sheet's
    // own centres are walked.
    Montagem(DadosDaFolha& folha, bool agrupada, const QDate& competencia, const FolhaDosSelecionados* selecionados)
        : f_(folha), agrupada_(agrupada), competencia_(competencia), sel_(selecionados),
          centros_(selecionados && selecionados->centros ? *selecionados->centros : folha.centro),
          tabela_(std::make_shared<TableSource>(colunas)) {}

    void linha(const QString& tipo, const QStringList& textos) {
        tabela_->addRow(QStringList{QString::number(bloco_), tipo} + textos);
    }

    Dataset& centros() { return centros_; }

    // Writes the centre at the current row: title, workers, totals. It doesn't move the centre
    // list, so the caller can use it for one centre or in a loop.
    void centro() {
        const Dataset& c = centros_;
        // Runs before the workers are touched, so that a caller with its own centre list can bring
        // in those of this centre.
        if (sel_ && sel_->trabalhadoresdocentro) sel_->trabalhadoresdocentro();
        // A centre's header prints only when its first worker has items.
        if (f_.funcionarios.isOpen()) f_.funcionarios.first();
        // `cmensal` holds the items of the current worker, hence the move to the first one above.
        // The new page is part of this condition too.
        if (f_.cmensal.isOpen() && !f_.cmensal.isEmpty()) {
            novapagina();
            const QString nome = c.field("pccnom").asString();
            if (c.field("tomtip").asInteger() > 0) {
                // The service taker's address and registration take a line of their own under its name.
                linha("TM", {nome});
                linha("TE", {enderecodotomador(c.field("tomend").asString(), c.field("tomnum").asString(),
                                               c.field("tombai").asString(), c.field("tomcep").asString(),
                                               c.field("tomcid").asString(), c.field("tomest").asString(),
                                               sel_ != nullptr),
                             inscricaodotomador(int(c.field("tomcad").asInteger()), c.field("tommat").asString())});
            } else
                linha("CC", {nome});
            qtdeimpressa_ += 1;
        }
        // Zeroed before the workers are walked, since trabalhador adds to these and to the general
        // totals at once.
        ccred_ = cdeb_ = cliq_ = Money();
        trabalhadores();
        // A centre with neither credits nor debits gets no total line.
        if (ccred_ > Money() || cdeb_ > Money())
            linha("TC", {"TOTAL " + c.field("pccnom").asString(), "Créditos: " + valorn(ccred_, 12),
                         "Débitos: " + valorn(cdeb_, 12), "Líquido: " + valorn(cliq_, 12)});
    }

    // Moving the workers' row also brings the items, details and bases that trabalhador reads, so
    // it must be called with the row already in place.
    void trabalhadores() {
        Dataset& fun = f_.funcionarios;
        if (!fun.isOpen()) return;
        for (fun.first(); !fun.eof(); fun.next())
            trabalhador();
    }

    // Writes one worker in fixed order: two identification lines, items, a blank row, bases and
    // signature. A worker who fails the first test leaves no row and no count.
    void trabalhador() {
        const OpcoesDaFolha& o = f_.opcoes;
        const Dataset& fun = f_.funcionarios;
        const Dataset& d = f_.dados;
        const FolhaDoTrabalhador t = parearitens(itensdafolha(f_.cmensal), sel_ == nullptr);
        const int funcon = int(fun.field("funcon").asInteger());
        // A grouped sheet looks at the raw items, a plain one at the lines left after pairing.
        const bool temlinhas = agrupada_ ? !f_.cmensal.isEmpty() : !t.linhas.isEmpty();
        // On a plain sheet this situation counts just for months before the current one: a March
        // sheet qualifies when the current month is April, an April sheet doesn't.
        const bool funsit = fun.field("funsit").asInteger() == 1 && (agrupada_ || f_.mes < competencia_);
        if (!temlinhas && !condicaosemitens(funcon) && !funsit) return;
        // With "CÁLC. CHEIO" the worker's lines are weighed against those already printed, and the
        // page breaks before him if needed. In the other mode this step is skipped and his lines
        // simply follow on.
        if (o.opcaoimpressao == 1) {
            const int contadas = agrupada_ ? f_.cmensal.recordCount() : int(t.linhas.size());
            if (quebraantesdotrabalhador(contadas, qtdeimpressa_, o.bases == 1, o.assinatura == 1)) {
                qtdeimpressa_ = 0;
                novapagina();
            }
        }
        // The worker's two lines.
        QString banco;
        if (!d.field("nbanco").asString().trimmed().isEmpty())
            banco = d.field("nbanco").asString().trimmed() + " AG: " + d.field("funcag").asString().trimmed() +
                    " C/C: " + d.field("funcco").asString().trimmed();
        const QDate resafa = fun.field("resafa").asDate();
        // `f_.mes` is the first day of the month, so the leaving date is reduced likewise: 17/05
        // matches a sheet whose month is 01/05. A dismissal in another month prints no "DEM:".
        const bool demitido = funcon >= 83 && resafa.isValid() && primeirodiadomes(resafa) == f_.mes;
        const bool estagiario = !sel_ && fun.field("funtfu").asInteger() == 6;
        linha("F1", {d.field("funmat").asString(), fun.field("funnom").asString(), banco, d.field("centro").asString()});
        linha("F2", {"ADM: " + fun.field("funadm").asDate().toString("dd/MM/yyyy"),
                     demitido ? "DEM: " + resafa.toString("dd/MM/yyyy") : QString(),
                     estagiario ? QString() : d.field("funcao").asString(), cpfdafolha(fun.field("funcpf").asString()),
                     salario(), d.field("ncausa").asString()});
        qtdeimpressa_ += 2;
        // The items, credits on the left and debits and totals on the right.
        const bool paisagem = o.modoimpressao == 1;
        // Items 9003, 9004 and 9005 carry the worker's credits, debits and net pay. The totals are
        // taken from these and not by adding up the other items, which would count the same money
        // twice.
        for (const LinhaPareada& l : t.linhas) {
            if (l.dpro == 9003) {
                total_[0] += l.dval;
                ccred_ += l.dval;
            } else if (l.dpro == 9004) {
                total_[1] += l.dval;
                cdeb_ += l.dval;
            } else if (l.dpro == 9005) {
                total_[2] += l.dval;
                cliq_ += l.dval;
            }
            // For these workers a totals line with no amount is dropped. The credit is tested as
            // well because both halves share the row: a zero 9003 beside a credit of 150.00 must
            // still print, or the credit would be lost.
            if ((funcon == 2 || funcon == 3 || funcon == 5) && (l.dpro == 9003 || l.dpro == 9004) &&
                !(l.dval > Money() || l.cval > Money()))
                continue;
            // The landscape sheet has room for the extra text in brackets after the name; portrait
            // prints the name alone.
            const auto nome = [&](const QString& n, const QString& ncc) {
                return paisagem && !ncc.trimmed().isEmpty() ? n.trimmed() + " (" + ncc.trimmed() + ")" : n;
            };
            // Code 0 marks an unused half and leaves it blank, while 35 prints as "0035". A zero
            // credit is blank, but a zero on the right prints whenever it has a code. The "N" in
            // C9 marks the net pay, which the layout prints in bold.
            linha("I", {l.cpro > 0 ? QString("%1").arg(l.cpro, 4, 10, QChar('0')) : QString(), nome(l.ncpr, l.cncc),
                        l.cref, l.cval.isZero() ? QString() : l.cval.format(",0.00"),
                        l.dpro > 0 ? QString("%1").arg(l.dpro, 4, 10, QChar('0')) : QString(), nome(l.ndpr, l.dncc),
                        l.dref, l.dpro > 0 ? l.dval.format(",0.00") : QString(), l.dpro == 9005 ? "N" : QString()});
            qtdeimpressa_ += 1;
        }
        if (temlinhas) {
            // No text of the layout answers to "R", so this comes out as an empty line between
            // items and bases.
            linha("R", {});
            qtdeimpressa_ += 1;
        }
        // Bases and signature, once for a worker with items of the kind.
        if (!f_.fun2.isOpen() || f_.fun2.isEmpty()) return;
        if (o.bases == 1) {
            // Labels and values share one index, row times pairs per row plus position: with five
            // pairs, row 3 and position 2 give 17. When the bases are all empty the first three
            // rows are skipped and the fourth is written blank, which keeps some space before the
            // signature.
            const auto& rot = rotulosdasbases();
            const bool vazias = t.basesvazias();
            for (int l = 0; l < 4; ++l) {
                if (l < 3 && vazias) continue;
                QStringList textos;
                for (int p = 0; p < basesporlinha; ++p) {
                    const size_t i = size_t(l * basesporlinha + p);
                    textos << (vazias ? QString() : rot[i]) << (vazias ? QString() : valorn(t.bases[i], 10));
                }
                linha("B", textos);
                qtdeimpressa_ += 1;
            }
        }
        if (o.assinatura == 1) {
            linha("A", {"Assinatura:"});
            qtdeimpressa_ += 2;
        }
    }

    // For a caller's own selection, workers of kind 7 take the highest `cdpsal` from `cdp` instead
    // of the sheet's salary. The max with coalesce returns one row even when nothing matches, so
    // the result needs no test for empty; zero prints as "SAL: " without a figure.
    QString salario() const {
        const Dataset& d = f_.dados;
        if (!sel_ || d.field("funtfu").asInteger() != 7 || !sel_->conexao)
            return "SAL: " + d.field("dmesca").asMoney().format(",0.00");
        Dataset q(*sel_->conexao);
        q.setSql("select coalesce (max (cdpsal), 0) as salario from cdp where cdpemp=:emp and cdpcod=:cod ");
        q.setParam("emp", f_.empresa);
        q.setParam("cod", f_.funcionarios.field("dmecod").value());
        q.open();
        const Money s = q.field("salario").asMoney();
        return s > Money() ? "SAL: " + s.toString() : QString("SAL: ");
    }

    // Advances the group number, which the layout turns into a page break. While the table is
    // empty it stays at 0, so the first centre doesn't open the report with an extra page.
    void novapagina() {
        if (tabela_->rowCount() > 0) ++bloco_;
    }

    FolhaGrafica resultado() {
        return FolhaGrafica{tabela_, total_[0], total_[1], total_[2]};
    }

private:
    DadosDaFolha& f_;
    bool agrupada_;
    QDate competencia_;
    const FolhaDosSelecionados* sel_;
    Dataset& centros_;
    std::shared_ptr<TableSource> tabela_;
    int bloco_ = 0;
    // Lines written so far, as quebraantesdotrabalhador weighs them; reset when it asks for a
    // break.
    int qtdeimpressa_ = 0;
    // Credits, debits and net pay, in this order, over the whole report.
    Money total_[3];
    Money ccred_, cdeb_, cliq_;
};

} // namespace

// The postcode is reduced to its digits and split after five: 01234567 gives 01234-567. With
// `numerosempre` the comma is written even when the number is blank.
QString enderecodotomador(const QString& tomend, const QString& tomnum, const QString& tombai, const QString& tomcep,
                          const QString& tomcid, const QString& tomest, bool numerosempre) {
    QString e = tomend.trimmed();
    if (numerosempre || !tomnum.trimmed().isEmpty()) e += ", " + tomnum.trimmed();
    const QString cep = digitos(tomcep);
    return e + " " + tombai.trimmed() + " - " + "CEP: " + cep.left(5) + "-" + cep.mid(5, 3) + " - " + tomcid.trimmed() +
           "/" + tomest.trimmed();
}

QString inscricaodotomador(int tomcad, const QString& tommat) {
    const QString n = digitos(tommat);
    if (tomcad == 0) return "Cnpj: " + mascarar(n, {{2, '.'}, {3, '.'}, {3, '/'}, {4, '-'}});
    if (tomcad == 1) return "Cei: " + mascarar(n, {{2, '.'}, {3, '.'}, {3, '.'}, {3, '-'}});
    return tommat;
}

// Leading zeros lost in storage are put back before masking: 1234567890 gives 012.345.678-90. The
// empty case returns first, otherwise it would be padded into a CPF made of zeros.
QString cpfdafolha(const QString& cpf) {
    const QString n = digitos(cpf);
    if (n.isEmpty()) return {};
    return "CPF: " + mascarar(n.rightJustified(11, '0'), {{3, '.'}, {3, '.'}, {3, '-'}});
}

// A plain sheet takes the workers of the centre now selected and writes no centre titles. A
// grouped one writes either the current centre, without moving it, or the whole list from its
// first row. `centroapenas` has no effect unless `agrupada` is set.
FolhaGrafica montarfolhagrafica(DadosDaFolha& folha, bool agrupada, bool centroapenas, const QDate& competencia,
                                const FolhaDosSelecionados* selecionados) {
    Montagem m(folha, agrupada, competencia, selecionados);
    Dataset& centros = m.centros();
    if (!agrupada) {
        m.trabalhadores();
    } else if (centroapenas) {
        m.centro();
    } else if (centros.isOpen()) {
        for (centros.first(); !centros.eof(); centros.next())
            m.centro();
    }
    return m.resultado();
}

// Defines the band and its texts; no payroll row is read here. `folha` is kept by reference and
// must live until printing ends.
Tffrtfol::Tffrtfol(DadosDaFolha& folha, bool agrupada, bool centroapenas, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), folha_(folha),
      agrupada_(agrupada), centroapenas_(centroapenas), conexao_(conexao) {
    const OpcoesDaFolha& o = folha.opcoes;
    caption = agrupada ? "   RELATÓRIO FOLHA DE PAGAMENTO (CENTRO DE CUSTOS)" : "  RELATÓRIO FOLHA DE PAGAMENTO";
    nomedorelatorio = "Folha de Pagamento Mensal";
    if (o.modoimpressao == 1) {
        // Must come before contentWidth is read, as the positions below derive from it; the header
        // is laid out again for the wider page.
        page.landscape = true;
        montarcabecalho();
    }
    const qreal w = page.contentWidth();
    // The small font is honoured in portrait only.
    const int px = o.fontepequena == 1 && o.modoimpressao == 0 ? 8 : 11;
    const QFont fonte = reportFont("Tahoma", px);
    const QFont negrito = reportFont("Tahoma", px, true);
    ReportGroup& bloco = data.addGroup("BLOCO");
    // A change of BLOCO starts a new page.
    bloco.newPage = true;
    ReportBand& b = data.detail;
    b.height = 15;
    // Most texts are empty on a given row because they belong to other row kinds; leaving them out
    // lets the kinds share one band.
    b.omitEmptyTexts = true;
    const auto texto = [&](qreal x, qreal largura, const char* tipo, const char* coluna, const QFont& f,
                           Qt::Alignment a = Qt::AlignLeft) {
        // The strings are copied into the lambda because it runs at print time, after this
        // constructor has returned.
        const QString t = tipo, c = coluna;
        b.computed(QRectF(x, 0, largura, 14), [t, c](const ReportRow& r) { return r.value("TIPO") == t ? r.value(c) : QString(); })
            .withFont(f)
            .aligned(a | Qt::AlignVCenter);
    };
    const QFont titulo = reportFont("Tahoma", 12, true);
    // Centre titles.
    b.computed(QRectF(0, 0, w, 14), [](const ReportRow& r) {
         return r.value("TIPO") == "CC" || r.value("TIPO") == "TM" ? r.value("C1") : QString();
     }).withFont(titulo).aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    texto(0, w * 0.7, "TE", "C1", fonte);
    texto(w * 0.7, w * 0.3, "TE", "C2", fonte, Qt::AlignRight);
    // Worker.
    texto(0, 60, "F1", "C1", fonte);
    texto(62, w * 0.38, "F1", "C2", negrito);
    texto(64 + w * 0.38, w * 0.3, "F1", "C3", fonte);
    texto(w * 0.72, w * 0.28, "F1", "C4", fonte, Qt::AlignRight);
    texto(0, 95, "F2", "C1", fonte);
    texto(97, 95, "F2", "C2", fonte);
    texto(194, w * 0.25, "F2", "C3", fonte);
    texto(196 + w * 0.25, 120, "F2", "C4", fonte);
    texto(318 + w * 0.25, 110, "F2", "C5", fonte);
    texto(w * 0.75, w * 0.25, "F2", "C6", fonte, Qt::AlignRight);
    // Items.
    // A gap between the halves keeps a credit's value off the debit's code beside it.
    const qreal metade = w / 2;
    const qreal vao = 8;
    // What remains of a half after code, reference, value, small gaps and the middle gap. With a
    // width of 700, half is 350 and the name gets 350 - 169 = 181; the left value ends at 342, the
    // right half starts at 358 and its value ends at 700.
    const qreal nomel = metade - 30 - 50 - 75 - 6 - vao;
    for (int lado = 0; lado < 2; ++lado) {
        const qreal x = lado * (metade + vao);
        const char* c[] = {lado ? "C5" : "C1", lado ? "C6" : "C2", lado ? "C7" : "C3", lado ? "C8" : "C4"};
        texto(x, 30, "I", c[0], fonte);
        texto(x + 32, nomel, "I", c[1], fonte);
        texto(x + 34 + nomel, 50, "I", c[2], fonte, Qt::AlignRight);
        // The right value is left out here because it needs two fonts and is placed after the
        // loop.
        if (lado == 0)
            texto(x + 86 + nomel, 75, "I", c[3], fonte, Qt::AlignRight);
    }
    // The right value: bold for the net pay.
    b.computed(QRectF(metade + vao + 86 + nomel, 0, 75, 14), [](const ReportRow& r) {
         return r.value("TIPO") == "I" && r.value("C9").isEmpty() ? r.value("C8") : QString();
     }).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    b.computed(QRectF(metade + vao + 86 + nomel, 0, 75, 14), [](const ReportRow& r) {
         return r.value("TIPO") == "I" && !r.value("C9").isEmpty() ? r.value("C8") : QString();
     }).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // Bases: five label-value pairs.
    const QFont fontebases = reportFont("Tahoma", 9);
    const qreal par = w / basesporlinha;
    // Ten columns hold five pairs, so a larger `basesporlinha` would read past this array and past
    // the table's columns.
    static const char* const cb[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
    for (int p = 0; p < basesporlinha; ++p) {
        texto(p * par, par * 0.55, "B", cb[2 * p], fontebases);
        texto(p * par + par * 0.55, par * 0.42, "B", cb[2 * p + 1], fontebases, Qt::AlignRight);
    }
    texto(0, w, "A", "C1", fonte);
    texto(0, w * 0.4, "TC", "C1", negrito);
    texto(w * 0.4, w * 0.2, "TC", "C2", negrito, Qt::AlignRight);
    texto(w * 0.6, w * 0.2, "TC", "C3", negrito, Qt::AlignRight);
    texto(w * 0.8, w * 0.2, "TC", "C4", negrito, Qt::AlignRight);
    // Stays empty until montarresumo gives it its elements and real height.
    summary.height = 0;
}

// Runs when printing starts, so whatever the caller set after construction, such as
// `selecionados`, is taken into account. The result is kept in `impresso` because the summary
// reads its totals next.
void Tffrtfol::beforePrint() {
    Tffortes::beforePrint();
    impresso = montarfolhagrafica(folha_, agrupada_, centroapenas_, atual().competenciaatual,
                                  selecionados ? &*selecionados : nullptr);
    setSource(impresso.linhas);
    montarresumo();
}

void Tffrtfol::montarresumo() {
    // Cleared first, so that printing the same layout again doesn't draw the summary twice.
    summary.elements.clear();
    const qreal w = page.contentWidth();
    const QFont negrito = reportFont("Tahoma", 11, true);
    const QFont fonte = reportFont("Tahoma", 11);
    qreal y = 6;
    summary.line(QLineF(0, 2, w, 2));
    if (agrupada_) summary.label(QRectF(0, y, w * 0.4, 16), "Total Geral").withFont(negrito);
    summary.label(QRectF(w * 0.4, y, w * 0.2, 16), "Créditos: " + valorn(impresso.tcredito, 12))
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.label(QRectF(w * 0.6, y, w * 0.2, 16), "Débitos: " + valorn(impresso.tdebito, 12))
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.label(QRectF(w * 0.8, y, w * 0.2, 16), "Líquido: " + valorn(impresso.tliquido, 12))
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    y += 22;
    // Directors' signatures: only the slots named in the signature dialog.
    if (!agrupada_ && folha_.opcoes.diretoria == 1 && conexao_) {
        const AssinaturaDiretoria a = lerassinaturadiretoria(*conexao_, atual().empresaatual);
        y += 30;
        summary.label(QRectF(0, y, 40, 14), "Data").withFont(fonte);
        summary.label(QRectF(40, y - 14, 90, 14), a.dataassinatura.isValid() ? a.dataassinatura.toString("dd/MM/yyyy") : QString())
            .withFont(fonte);
        summary.label(QRectF(40, y, 90, 14), "__________").withFont(fonte);
        y += 40;
        const qreal vaga = w / 4;
        for (int i = 0; i < 4; ++i) {
            if (assinaturadiretoria.assinante[size_t(i)].isEmpty()) continue;
            // Each signer keeps the quarter of the width his slot has, so a skipped slot leaves a
            // gap instead of shifting the others.
            const qreal x = i * vaga;
            summary.label(QRectF(x, y, vaga - 6, 14), "___________________________").withFont(fonte);
            summary.label(QRectF(x, y + 15, vaga - 6, 14), a.assinante[size_t(i)]).withFont(fonte);
            summary.label(QRectF(x, y + 30, vaga - 6, 14), a.funcaoassinante[size_t(i)]).withFont(fonte);
        }
        y += 46;
    }
    // The height follows what was drawn: 6 + 22 = 28 without signatures, and 28 + 30 + 40 + 46 =
    // 144 with them.
    summary.height = y;
}
