/*
 * Prints the payroll sheet as pages of fixed rows and columns, and also produces its text-file
 * form with the file's name. Both walk the cursors of DadosDaFolha: each move to a centre or
 * worker reloads the lists below it, so the fields read next belong to the new row, and the
 * caller's current rows are moved. The printer keeps one running row number, which every block
 * advances and checks against its own limit before going to a new page. Workers add their totals
 * to sums that their centre prints at its end.
 */
#include "reports/payroll/analytic/payroll_sheet_dot_matrix.h"

#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

#include <QSet>

namespace {

// Cuts as well as pads, so a long name cannot shift the fields after it. valorn, by contrast, does
// not cut.
QString ajustado(const QString& texto, int largura) { return texto.leftJustified(largura, ' ', true); }

QString valorn10(Money m) { return valorn(m, 10); }

} // namespace

// Fills rows 1 to 4 of a fresh page, which is why the body starts at row 5. antes is the number of
// pages to count before this document.
void cabecalhomatricial(PaginasMatriciais& p, const CabecalhoEmpresa& e, const QDate& mes, const QString& titulo,
                        int antes) {
    p.novapagina();
    // Read after novapagina so that the new page is counted. With antes 2 and pagina() giving 1,
    // the heading shows "PAG: 003".
    const int n = antes + p.pagina();
    p.escrever(1, 1, centralizar(e.empnom, 40), FonteMatricial::NegritoExpandido);
    p.escrever(2, 1, e.empeco, FonteMatricial::Condensada17);
    static const char* const prefixos[] = {"Cnpj: ", "Cei: ", "Cpf: "};
    // An emptip outside 0 to 2 prints the number without a prefix.
    const QString prefixo = e.emptip >= 0 && e.emptip <= 2 ? prefixos[e.emptip] : "";
    p.escreverfim(2, 79, prefixo + e.empcgm, FonteMatricial::Condensada17);
    p.escrever(3, 1, retirarespacos(nomedomes(mes)) + "/" + QString::number(mes.year()), FonteMatricial::Condensada17);
    p.escrever(3, 15, centralizar(titulo, 80), FonteMatricial::Condensada17);
    p.escreverfim(3, 78, "PAG: " + QString("%1").arg(n, 3, 10, QChar('0')), FonteMatricial::Condensada17);
    p.escrever(4, 1, QString(80, '-'), FonteMatricial::Normal);
}

namespace {

// Holds references to the lists and the company heading, so both must outlive it. linha_ is the
// next free row of the current page.
class Impressao {
public:
    Impressao(DadosDaFolha& f, const CabecalhoEmpresa& e) : f_(f), e_(e) {
        titulo_ = titulodafolha(f.opcoes.calculo, f.opcoes.selecao);
    }

    void novapagina() {
        cabecalhomatricial(p_, e_, f_.mes, titulo_, 0);
        linha_ = 5;
    }

    // Prints the current centre without moving the centre list. The sums are local, so each
    // centre's totals start from zero.
    void centro() {
        const OpcoesDaFolha& o = f_.opcoes;
        // At level index 0 the name is left out, unless a single centre was asked for.
        if (centroapenas_ || o.nivel != 0) {
            p_.escrever(linha_++, 1, centralizar(f_.centro.field("pccnom").asString(), 80), FonteMatricial::Normal);
            p_.escrever(linha_++, 1, QString(80, '-'), FonteMatricial::Normal);
        }
        Money cred, deb, liq;
        Dataset& fun = f_.funcionarios;
        int anteriores = -1; // rows of the worker printed last
        if (fun.isOpen())
            for (fun.first(); !fun.eof(); fun.next()) {
                // The worker list can hold people without items, for instance under calculation 2,
                // whose query does not look at CAL. They are skipped without touching anteriores.
                if (!f_.cmensal.isOpen() || f_.cmensal.isEmpty()) continue;
                // The value -1 means no worker has been printed yet in this centre, so the first
                // one does not cause a break here.
                if (anteriores >= 0) {
                    // With opcaoimpressao 1 and the bases on, row 45 after a worker of 10 item
                    // rows gives 45 + 10 + 2 + 6 = 63 and breaks, while row 44 gives 62 and does
                    // not. Otherwise the page is filled up to row 62.
                    const bool quebra = o.opcaoimpressao == 1
                                            ? linha_ + anteriores + 2 + (o.bases == 1 ? 6 : 0) >= 63
                                            : linha_ > 62;
                    if (quebra) novapagina();
                }
                anteriores = trabalhador(cred, deb, liq);
            }
        // Keeps the totals and the rule below them together on one page.
        if (linha_ > 59) novapagina();
        p_.escrever(linha_++, 1,
                    "Total de Creditos: " + valorn(cred, 12) + espacos(2) + "Total de Debitos: " + valorn(deb, 12) +
                        espacos(3) + "Total Liquido: " + valorn(liq, 12),
                    FonteMatricial::Condensada12);
        p_.escrever(linha_++, 1, QString(80, '-'), FonteMatricial::Normal);
    }

    // Prints the current worker; returns his item rows.
    int trabalhador(Money& cred, Money& deb, Money& liq) {
        const OpcoesDaFolha& o = f_.opcoes;
        const Dataset& fun = f_.funcionarios;
        const Dataset& d = f_.dados;
        // Passing false means that 9011 and 9014 show their last row here instead of a sum.
        const FolhaDoTrabalhador t = parearitens(itensdafolha(f_.cmensal), false);
        const auto c17 = FonteMatricial::Condensada17;
        // Checked before the two identification lines so that they are not split between pages.
        if (linha_ > 57) novapagina();
        p_.escrever(linha_++, 1,
                    ajustado(d.field("funmat").asString(), 10) + " " + ajustado(fun.field("funnom").asString(), 40) +
                        " " + ajustado(d.field("nbanco").asString(), 40) + " " +
                        d.field("centro").asString().left(40).rightJustified(40),
                    c17);
        // The 20 spaces for a worker still employed equal the label plus a ten-character date, so
        // the job title starts in the same column either way. An invalid date prints as ten blanks
        // for the same reason.
        const bool demitido = fun.field("funcon").asInteger() >= 83;
        p_.escrever(linha_++, 1,
                    "ADMISSAO: " + fun.field("funadm").asDate().toString("dd/MM/yyyy") + "  " +
                        (demitido ? "DEMISSAO: " + fun.field("resafa").asDate().toString("dd/MM/yyyy").leftJustified(10)
                                  : espacos(20)) +
                        "  " + ajustado(d.field("funcao").asString(), 30) + "  " + "SALARIO: " +
                        valorn(d.field("dmesca").asMoney(), 10) + "   " +
                        d.field("ncausa").asString().left(35).rightJustified(35),
                    c17);
        for (qsizetype i = 0; i < t.linhas.size(); ++i) {
            const LinhaPareada& l = t.linhas[i];
            // Credit and debit share one row, so linha_ moves on only after both sides. A side
            // with code 0 stays blank.
            if (l.cpro > 0)
                p_.escrever(linha_, 1,
                            QString("%1").arg(l.cpro, 4, 10, QChar('0')) + " " + ajustado(l.ncpr, 30) + " " +
                                ajustado(l.cref, 10) + " " + valorn(l.cval, 10),
                            c17);
            if (l.dpro > 0)
                p_.escrever(linha_, 46,
                            QString("%1").arg(l.dpro, 4, 10, QChar('0')) + " " + ajustado(l.ndpr, 30) + " " +
                                ajustado(l.dref, 10) + " " + valorn(l.dval, 10),
                            c17);
            // The totals are taken from the items 9003 to 9005, which parearitens puts on the
            // right side; the printed credits and debits are not added up again.
            if (l.dpro == 9003) cred += l.dval;
            if (l.dpro == 9004) deb += l.dval;
            if (l.dpro == 9005) liq += l.dval;
            ++linha_;
            // Item rows may run to row 64, and the page turns only if another item follows, so the
            // last one does not open a page by itself.
            if (i + 1 < t.linhas.size() && linha_ > 64) novapagina();
        }
        // The increment leaves a blank row after the items. If the last item is on row 60, linha_
        // goes from 61 to 62 and the rest continues on a new page.
        if (++linha_ > 61) novapagina();
        if (o.bases == 1) {
            const auto& rot = rotulosdasbasesmatricial();
            for (int l = 0; l < 4; ++l) {
                QStringList pares;
                for (int p = 0; p < basesporlinha; ++p) {
                    const size_t i = size_t(l * basesporlinha + p);
                    pares << rot[i] + valorn(t.bases[i], 10);
                }
                p_.escrever(linha_++, 1, pares.join("  "), c17);
                // No check after the fourth line, since the signature and the closing rule below
                // test the row themselves.
                if (l < 3 && linha_ > 61) novapagina();
            }
        }
        if (o.assinatura == 1) {
            // Two blank rows leave room to sign. When they pass row 61 they are skipped again on
            // the new page: from row 60 the line would fall on 62, so it goes to row 7 of the next
            // page.
            linha_ += 2;
            if (linha_ > 61) {
                novapagina();
                linha_ += 2;
            }
            p_.escrever(linha_++, 40, QString(40, '-'), FonteMatricial::Normal);
            p_.escrever(linha_++, 40, centralizar(fun.field("funnom").asString().trimmed(), 40), FonteMatricial::Normal);
        }
        // Past row 62 the rule is dropped. Nothing is lost by it: from row 63 on, the next worker
        // or the centre's totals start a new page, whose heading ends with a rule.
        if (linha_ <= 62) p_.escrever(linha_++, 1, QString(80, '-'), FonteMatricial::Normal);
        return int(t.linhas.size());
    }

    // With centroapenas the centre on the current row is printed; otherwise the list is walked
    // from its start. An empty centre list still gives one page with the heading.
    ReportDocument executar(bool centroapenas) {
        centroapenas_ = centroapenas;
        p_.documento.title = titulo_;
        novapagina();
        Dataset& c = f_.centro;
        if (centroapenas) {
            centro();
        } else if (c.isOpen() && !c.isEmpty()) {
            c.first();
            const bool primeironivel = f_.opcoes.nivel == 0;
            while (true) {
                centro();
                // At level index 0 a single centre is printed, the first of the list.
                if (primeironivel) break;
                c.next();
                // Tested before novapagina so that the last centre is not followed by an empty
                // page.
                if (c.eof()) break;
                novapagina();
            }
        }
        return p_.documento;
    }

private:
    DadosDaFolha& f_;
    const CabecalhoEmpresa& e_;
    QString titulo_;
    PaginasMatriciais p_;
    int linha_ = 5;
    bool centroapenas_ = false;
};

} // namespace

// A new printer for each call, so row, pages and title start afresh from the options as they are
// now.
ReportDocument folhamatricial(DadosDaFolha& folha, bool centroapenas, const CabecalhoEmpresa& empresa) {
    Impressao i(folha, empresa);
    return i.executar(centroapenas);
}

// Calculation 0, selecao 9 and establishment 7 in March 2024 give "HOL_MEN_TOD_007_03_2024.txt".
// Unlike the title, the name has a tag for selecao 9; an index out of range leaves its tag out.
QString nomedoarquivodafolha(int calculo, int selecao, int empresa, const QDate& mes) {
    static const char* const calculos[] = {"MEN_", "QUI_", "FER_", "RES_", "1PA_", "2PA_", "RCO_", "FCO_"};
    static const char* const tipos[] = {"FUN_", "DIR_", "DOM_", "AVU_", "AUT_",
                                        "TRA_", "EST_", "PRO_", "SER_", "TOD_"};
    return QString("HOL_") + (calculo >= 0 && calculo <= 7 ? calculos[calculo] : "") +
           (selecao >= 0 && selecao <= 9 ? tipos[selecao] : "") + QString("%1").arg(empresa, 3, 10, QChar('0')) +
           "_" + mes.toString("MM") + "_" + mes.toString("yyyy") + ".txt";
}

// Returns no lines when the centres are closed. A worker without items is still written, with his
// heading lines and zero bases.
QStringList linhasdoarquivodafolha(DadosDaFolha& folha) {
    QStringList linhas;
    QSet<qlonglong> escritos;
    Dataset& c = folha.centro;
    Dataset& fun = folha.funcionarios;
    if (!c.isOpen()) return linhas;
    for (c.first(); !c.eof(); c.next()) {
        if (!fun.isOpen()) continue;
        for (fun.first(); !fun.eof(); fun.next()) {
            const qlonglong cod = fun.field("dmecod").asInteger();
            // At the last level a worker may be listed under several centres. He is written once,
            // under the first of them, because his items are read without regard to the centre and
            // would come out complete each time.
            if (escritos.contains(cod)) continue;
            escritos.insert(cod);
            linhas << ajustado(fun.field("funnom").asString(), 50) + espacos(6) +
                          fun.field("funcpf").asString().trimmed().rightJustified(11, '0') + " " +
                          QString("%1").arg(fun.field("dmeemp").asInteger(), 3, 10, QChar('0')) + " " +
                          folha.mes.toString("MM/yyyy");
            linhas << "1 " + c.field("pccnom").asString();
            linhas << "1" + espacos(33) + ajustado(fun.field("funcao").asString(), 35) +
                          fun.field("funadm").asDate().toString("dd/MM/yyyy");
            Money inss, basefgts, fgts, irrf;
            bool grrf = false;
            for (const ItemDaFolha& i : itensdafolha(folha.cmensal)) {
                // Includes the totals 9003 to 9005. Items of zero value are written too, since
                // this list does not go through parearitens.
                if (i.calpro < 9006)
                    linhas << QString::number(i.calpro) + " " + ajustado(i.calnom, 50) + " " +
                                  retirarespacos(i.calref).rightJustified(8) + " " + valorn(i.calval, 15);
                // The INSS base is the one the calculation writes: the month's base, item 9011.
                if (i.calpro == 9011) inss += i.calval;
                // Three codes add up here: 9014 with 1.000,00 and 9016 with 500,00 give 1.500,00.
                // In the printed sheet each of them has a place of its own.
                if (i.calpro >= 9014 && i.calpro <= 9016) basefgts += i.calval;
                if (i.calpro >= 9006 && i.calpro <= 9008) fgts += i.calval;
                if (i.calpro == 9020) irrf += i.calval;
                // The presence of item 5026 is enough, whatever its value. The flag is read after
                // the loop, so the position of the item does not matter.
                if (i.calpro == 5026) grrf = true;
            }
            linhas << "1    SAL. BASE      BASE INSS      BASE FGTS      FGTS DO MES      BASE IRRF";
            // The amounts end under the last letter of their headings, and the text that replaces
            // the two FGTS amounts has the same ten characters, so the columns hold in both cases.
            // A closed dados list gives a zero salary.
            linhas << "1   " + valorn10(folha.dados.isOpen() ? folha.dados.field("dmesdm").asMoney() : Money()) +
                          espacos(5) + valorn10(inss) + espacos(5) + (grrf ? "   EM GRRF" : valorn10(basefgts)) +
                          espacos(7) + (grrf ? "   EM GRRF" : valorn10(fgts)) + espacos(5) + valorn10(irrf);
        }
    }
    return linhas;
}
