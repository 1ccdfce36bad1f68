/*
 * Turns a month's accounting entries into the lines of an export file. Entries come from the
 * stored procedure, may be merged by account, and are then written either through a configurable
 * list of positional fields or as fixed-width records. The unificado flag set by the merge travels
 * with each entry and changes later steps: merged lines get no gap filling, so their layout has to
 * be contiguous. A running counter is passed by reference through the line builders, which makes
 * the order of the entries matter. All lines are built in memory before the file is written.
 */
#include "files/accounting/accounting_export.h"

#include "frame/data/dataset.h"
#include "frame/records/record_writer.h"

#include <algorithm>

// A type outside 0 to 2 gives an empty string.
QString tipodolancamento(int tipolcto) {
    return tipolcto == 0 ? "DEB" : tipolcto == 1 ? "CRE" : tipolcto == 2 ? "UNI" : QString();
}

const QStringList& calculosdacontabilizacao() {
    static const QStringList lista = {"CÁLCULO MENSAL", "ADTO. QUINZENAL", "1ª PARC. 13º SAL.", "2ª PARC. 13º SAL.",
                                      "RESC. COMPLEM."};
    return lista;
}

// Maps a position in the list above to the procedure's code, so both must keep the same order and
// length: position 3 gives 6. A position outside 0 to 4 falls back to 1, the monthly calculation.
int calculodaposicao(int posicao) {
    static const int kinds[] = {1, 2, 5, 6, 7};
    return posicao >= 0 && posicao < 5 ? kinds[posicao] : 1;
}

QList<LancamentoContabil> lancamentosdomes(Connection& conexao, const EntradasDaContabilizacao& e, bool comcontas) {
    Dataset q(conexao);
    q.setSql("select * from sp_contabilizacao (:emp, :mac, :tip, :niv, :esp, :lct, :lcp, :pis) ");
    q.setParam("emp", e.emp);
    q.setParam("mac", e.mac);
    q.setParam("tip", e.tip);
    q.setParam("niv", e.niv);
    q.setParam("esp", e.esp);
    q.setParam("lct", e.lct);
    q.setParam("lcp", e.lcp);
    q.setParam("pis", e.pis);
    q.open();
    QList<LancamentoContabil> r;
    for (q.first(); !q.eof(); q.next()) {
        // Rows without an entry type are no entries; they are dropped before any field is
        // converted.
        if (q.field("tipolcto").isNull()) continue;
        LancamentoContabil l;
        l.tipolcto = int(q.field("tipolcto").asInteger());
        l.lcp_pcc = int(q.field("lcp_pcc").asInteger());
        l.lcp_cta = q.field("lcp_cta").asString();
        l.pro_cod = int(q.field("pro_cod").asInteger());
        l.pro_nom = q.field("pro_nom").asString();
        l.pro_cde = q.field("pro_cde").asString();
        l.pro_ccd = q.field("pro_ccd").asString();
        l.pro_hpd = int(q.field("pro_hpd").asInteger());
        l.pro_dhd = q.field("pro_dhd").asString();
        l.pro_ccr = q.field("pro_ccr").asString();
        l.pro_ccc = q.field("pro_ccc").asString();
        l.pro_hpc = int(q.field("pro_hpc").asInteger());
        l.pro_dhc = q.field("pro_dhc").asString();
        l.cal_val = q.field("cal_val").asMoney();
        // Blank means empty after trimming, the same test that unificarcontas uses.
        if (comcontas && l.pro_cde.trimmed().isEmpty() && l.pro_ccr.trimmed().isEmpty()) continue;
        r << l;
    }
    return r;
}

// Field 19 is the D/C letter of the layout. When its lcoopc is 1 the result is 2, one side per
// line, so that the letter can be told for each line; when it is 0 the result is 1 and entries
// with both sides stay whole.
int lctdaexportacao(Connection& conexao, int emp, bool integrado) {
    if (integrado) return 2;
    Dataset q(conexao);
    q.setSql("select lcoopc from lco where lcoemp=:emp and lcoseq=19 ");
    q.setParam("emp", emp);
    q.open();
    return q.isEmpty() ? 2 : 1 + int(q.field("lcoopc").asInteger());
}

// Builds the result by looking up each entry among the lines merged so far. The amount, the entry
// type and lcp_cta are not part of the key, so a debit of 100.00 and another of 50.00 with equal
// keys end as one line of 150.00.
QList<LancamentoContabil> unificarcontas(const QList<LancamentoContabil>& lancamentos) {
    const auto igual = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QList<LancamentoContabil> r;
    for (const LancamentoContabil& l : lancamentos) {
        if (l.pro_cde.trimmed().isEmpty() && l.pro_ccr.trimmed().isEmpty()) continue;
        auto it = std::find_if(r.begin(), r.end(), [&](const LancamentoContabil& u) {
            return u.lcp_pcc == l.lcp_pcc && igual(u.pro_ccr, l.pro_ccr) && u.pro_hpc == l.pro_hpc &&
                   igual(u.pro_dhc, l.pro_dhc) && igual(u.pro_ccc, l.pro_ccc) && igual(u.pro_cde, l.pro_cde) &&
                   u.pro_hpd == l.pro_hpd && igual(u.pro_dhd, l.pro_dhd) && igual(u.pro_ccd, l.pro_ccd);
        });
        // The line is rebuilt from the newest entry and takes over the old sum, so when texts
        // differ in letter case the last spelling wins. The pay item is cleared because the sum no
        // longer belongs to a single one.
        LancamentoContabil u = l;
        u.pro_cod = 0;
        u.pro_nom.clear();
        u.unificado = true;
        if (it != r.end()) u.cal_val = it->cal_val + l.cal_val;
        // The type is derived again from the accounts present instead of being taken from the
        // entry, and the texts of the missing side are cleared. Entries without any account were
        // skipped above, so the last branch means both sides are filled.
        const bool debito = !u.pro_cde.trimmed().isEmpty(), credito = !u.pro_ccr.trimmed().isEmpty();
        if (credito && !debito) {
            u.tipolcto = 1;
            u.pro_cde.clear();
            u.pro_dhd.clear();
            u.pro_ccd.clear();
        } else if (debito && !credito) {
            u.tipolcto = 0;
            u.pro_ccr.clear();
            u.pro_dhc.clear();
            u.pro_ccc.clear();
        } else {
            u.tipolcto = 2;
        }
        if (it != r.end())
            *it = u;
        else
            r << u;
    }
    // The sort is stable: lines with equal centre account, credit and debit account stay in the
    // order in which their keys first appeared. Unlike the matching above, it compares with regard
    // to letter case.
    std::stable_sort(r.begin(), r.end(), [](const LancamentoContabil& a, const LancamentoContabil& b) {
        if (a.lcp_cta != b.lcp_cta) return a.lcp_cta < b.lcp_cta;
        if (a.pro_ccr != b.pro_ccr) return a.pro_ccr < b.pro_ccr;
        return a.pro_cde < b.pro_cde;
    });
    return r;
}

QList<CampoDaExportacao> camposdaexportacao(Connection& conexao, int emp) {
    Dataset q(conexao);
    // The order by lcopin matters to the callers: lines are appended from left to right, the first
    // field is tested for position 1, and neighbours are compared for gaps.
    q.setSql("select * from lco where lcoemp=:emp and lcoopc=1 order by lcopin ");
    q.setParam("emp", emp);
    q.open();
    QList<CampoDaExportacao> r;
    for (q.first(); !q.eof(); q.next()) {
        CampoDaExportacao c;
        c.seq = int(q.field("lcoseq").asInteger());
        c.dsc = q.field("lcodsc").asString();
        c.pin = int(q.field("lcopin").asInteger());
        c.tam = int(q.field("lcotam").asInteger());
        c.pfi = int(q.field("lcopfi").asInteger());
        c.pre = int(q.field("lcopre").asInteger());
        c.ctv = int(q.field("lcoctv").asInteger());
        c.dta = int(q.field("lcodta").asInteger());
        r << c;
    }
    return r;
}

std::optional<QString> recusadoleiaute(const QList<CampoDaExportacao>& campos) {
    if (campos.isEmpty()) return QString("Nenhum Campo do Lay-Out Está Marcado Para Gravar (\"SIM\"), Verifique");
    if (campos.first().pin > 1) return QString("Favor Ajustar o Lay-Out. Posição Inicial Deve Ser 1 ");
    return std::nullopt;
}

// Compares each field with the end of the one before, so both gaps and overlaps raise a question:
// after a field ending at 10, a start at 12 is reported with 11 as the presumed position. It
// matters for merged entries because linhadoleiaute does not fill gaps for them, and later fields
// would shift.
QStringList perguntasdasposicoes(const QList<CampoDaExportacao>& campos) {
    QStringList r;
    for (int i = 1; i < campos.size(); ++i) {
        const int esperada = campos[i - 1].pfi + 1;
        if (campos[i].pin != esperada)
            r << "Layout Com Sequencia de Posições Desajustadas\r\r   " + campos[i].dsc +
                     " POSIÇÃO CADASTRADA: " + QString::number(campos[i].pin) +
                     "\r\r   POSIÇÃO CORRETA (PRESUMÍVEL): " + QString::number(esperada);
    }
    return r;
}

// For 1.234,56 the results are "123456" with 0, "1234,56" with 1 and "1234.56" with 2; any other
// code keeps the thousands separators.
QString valordaexportacao(Money valor, int lcoctv) {
    QString t = valor.format(",0.00");
    if (lcoctv == 0) {
        t.remove(u'.');
        t.remove(u',');
    } else if (lcoctv == 1) {
        t.remove(u'.');
    } else if (lcoctv == 2) {
        // The thousands points must go before the comma becomes a point, otherwise the decimal
        // point would be removed with them.
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    return t;
}

namespace {
QString separadordadata(int dta) {
    switch (dta) {
    case 1: return "/";
    case 2: return "-";
    case 3: return ".";
    default: return {};
    }
}

// Pads and never cuts: a value longer than tam goes out whole and pushes the rest of the line to
// the right. With pre 3 and tam 5, "45" becomes "00045".
QString preencher(const QString& valor, int tam, int pre) {
    const int falta = tam - int(valor.size());
    if (falta <= 0) return valor;
    switch (pre) {
    case 1: return valor + QString(falta, u'0');
    case 2: return QString(falta, u' ') + valor;
    case 3: return QString(falta, u'0') + valor;
    default: return valor + QString(falta, u' ');
    }
}

// Field numbers that belong to one side: account, history code, history text and accounting
// centre, here for the debit and below for the credit.
bool dodebito(int seq) { return seq == 6 || seq == 11 || seq == 12 || seq == 20; }
bool docredito(int seq) { return seq == 7 || seq == 13 || seq == 14 || seq == 21; }
} // namespace

QString linhadoleiaute(const LancamentoContabil& l, const QList<CampoDaExportacao>& campos,
                       const OpcoesDaExportacao& o, int& contador) {
    QString linha;
    QString centro;
    for (const CampoDaExportacao& c : campos) {
        // Fills up to the field's start with spaces: a field at 11 after 7 characters gets 3. It
        // runs before the side checks, so a field left out still has its start reached and the
        // next field covers its width.
        if (!l.unificado && c.pin > 1 && linha.size() < c.pin - 1) linha += QString(c.pin - 1 - linha.size(), u' ');
        if (dodebito(c.seq) && l.tipolcto != 0 && l.tipolcto != 2) continue;
        if (docredito(c.seq) && l.tipolcto != 1 && l.tipolcto != 2) continue;
        if (c.seq == 19) {
            // An entry with both sides gets "C" here, as does a credit.
            if (c.tam >= 1) linha += l.tipolcto == 0 ? u'D' : u'C';
            continue;
        }
        QString valor;
        switch (c.seq) {
        case 1: valor = QString::number(o.empresa); break;
        case 2:
            valor = QString::number(l.lcp_pcc);
            // Kept for fields 6 and 7, which put the centre before the account when lcoagr is 1;
            // field 2 therefore has to come earlier in the layout.
            centro = valor;
            break;
        // The separator is part of the value and counts towards the width: day 5 with "/" , tam 3
        // and left zeros gives "05/".
        case 3: valor = QString::number(o.lancamento.day()) + separadordadata(c.dta); break;
        case 4: valor = QString::number(o.lancamento.month()) + separadordadata(c.dta); break;
        case 5:
            // A width of 2 asks for the short year, 2005 as "05"; any other width gets all the
            // digits.
            valor = (c.tam == 2 ? QString::number(o.lancamento.year() % 100).rightJustified(2, u'0')
                                : QString::number(o.lancamento.year())) +
                    separadordadata(c.dta);
            break;
        case 6: valor = o.lcoagr == 1 ? centro + " " + l.pro_cde : l.pro_cde; break;
        case 7: valor = o.lcoagr == 1 ? centro + " " + l.pro_ccr : l.pro_ccr; break;
        case 8: valor = valordaexportacao(l.cal_val, c.ctv); break;
        case 9: valor = l.unificado ? QString() : QString::number(l.pro_cod); break;
        case 10: valor = l.unificado ? QString() : l.pro_nom; break;
        case 11: valor = QString::number(l.pro_hpd); break;
        case 12: valor = l.pro_dhd; break;
        case 13: valor = QString::number(l.pro_hpc); break;
        case 14: valor = l.pro_dhc; break;
        // Counted before writing, so the caller passes a counter one below the first number
        // wanted. Without field 15 in the layout the counter does not move.
        case 15: valor = QString::number(++contador); break;
        case 16: valor = o.campofixo; break;
        case 17: valor = valordaexportacao(Money::fromInt(o.valorinicial), c.ctv); break;
        case 18: valor = valordaexportacao(o.valorfixo, c.ctv); break;
        case 20: valor = l.pro_ccd; break;
        case 21: valor = l.pro_ccc; break;
        case 22: valor = o.numerobasecgc; break;
        // An unknown field number still takes up its width, filled by the padding below.
        default: break;
        }
        linha += preencher(valor, c.tam, c.pre);
    }
    return linha;
}

namespace {
QString zerosafrente(const QString& t, int largura) { return t.size() >= largura ? t : t.rightJustified(largura, u'0'); }

// The widths add up to 163: date 8, batch 4, number 4, side 1, account 5, zeros 21, amount 16,
// history 4, complement 18 and name 82. Batch and number are padded but not cut, so the length
// holds for a batch of up to 4 characters and numbers up to 9999.
QString registrofixo(const LancamentoContabil& l, const OpcoesDaExportacao& o, int numero, bool debito) {
    const QString lote = zerosafrente(o.lote.trimmed(), 4);
    const QString conta = debito ? l.pro_cde : l.pro_ccr;
    const int historico = debito ? l.pro_hpd : l.pro_hpc;
    // The amount is rounded to cents first and written without its sign: 1234.5 becomes
    // "0000000001234.50".
    const qint64 centavos = l.cal_val.rounded(2, Rounding::HalfUp).cents();
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    const QString valor = QString::number(absoluto / 100).rightJustified(13, u'0') + "." +
                          QString::number(absoluto % 100).rightJustified(2, u'0');
    QString complemento(18, u' ');
    // The fixed text is read as a date typed DD/MM/YYYY and turned round: "31/01/2024" gives
    // "20240131" after the batch.
    if (!o.campofixo.trimmed().isEmpty())
        complemento = "LCTO  " + lote + o.campofixo.mid(6, 4) + o.campofixo.mid(3, 2) + o.campofixo.mid(0, 2);
    return o.lancamento.toString("yyyyMMdd") + lote + QString::number(numero).rightJustified(4, u'0') +
           (debito ? "D" : "C") + zerosafrente(conta.left(5), 5) + QString(21, u'0') + valor +
           zerosafrente(QString::number(historico).left(4), 4) + complemento +
           l.pro_nom.trimmed().leftJustified(82, u' ', true);
}
} // namespace

// The number is taken once per entry, before the sides are written, so the debit and credit
// records of one entry can be paired by it.
QStringList registrosfixos(const LancamentoContabil& l, const OpcoesDaExportacao& o, int& contador) {
    const int numero = ++contador;
    QStringList r;
    if (l.tipolcto == 0 || l.tipolcto == 2) r << registrofixo(l, o, numero, true);
    if (l.tipolcto == 1 || l.tipolcto == 2) r << registrofixo(l, o, numero, false);
    return r;
}

QStringList linhasdaexportacao(const QList<LancamentoContabil>& linhas, const QList<CampoDaExportacao>& campos,
                               const OpcoesDaExportacao& o) {
    // The first line answers for all, since a list comes either whole from unificarcontas or
    // without any merging.
    const bool unificadas = !linhas.isEmpty() && linhas.first().unificado;
    // The counter starts one below the first number: a start of 5 is kept as 4. Unmerged lines
    // never start below 1, so a typed 0 gives 1, while merged lines begin at the 0 typed.
    int contador = o.registrofixo ? 0 : o.valorinicial - 1;
    if (!o.registrofixo && !unificadas) contador = std::max(0, contador);
    QStringList r;
    for (const LancamentoContabil& l : linhas) {
        if (o.registrofixo) {
            r += registrosfixos(l, o, contador);
            continue;
        }
        const QString linha = linhadoleiaute(l, campos, o, contador);
        if (!linha.isEmpty()) r << linha;
    }
    return r;
}

void gravararquivocontabil(const QString& caminho, const QStringList& linhas) {
    RecordFile arquivo(caminho, RecordEncoding{"windows-1252", "\r\n"});
    for (const QString& l : linhas)
        arquivo.add(l);
    // Until this call the lines are merely collected; an exception before it leaves the function
    // without a commit.
    arquivo.commit();
}
