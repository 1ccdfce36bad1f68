/*
 * Records how far a periodic event has got on the one row its table keeps per employer, CPF and
 * competence. The event code picks the table and the journal's interno supplies the key. One entry
 * point writes the protocol when a batch is received, the other writes the outcome once a receipt
 * exists, and both branch on operation "E". For payments, the outcome also marks which
 * calculations the signed XML paid.
 */
#include "esocial/generation/periodic_send_state.h"

#include "esocial/generation/esocial_journal.h"
#include "esocial/generation/periodic_event_builders.h"
#include "frame/data/dataset.h"

#include <QRegularExpression>

namespace {

// The calculations a payments event paid, by the statements it names (ideDmDev "kind-…"): the
// record's markers.
struct MarcasDoPagamento {
    const char* coluna;
    int calesp;
    const char* marca;
};
// Each coluna is both a column of e1210 and the name of its SQL parameter, so a new entry needs a
// column of that name in the table.
const MarcasDoPagamento marcas[] = {
    {"mensal", 1, "M"},    {"quinzenal", 2, "Q"}, {"ferias", 3, "F"},        {"rescisao", 4, "R"},
    {"pparcela", 5, "1P"}, {"sparcela", 6, "2P"}, {"complementar", 7, "RC"},
};

// Compares the whole number before the hyphen: "<ideDmDev>4-" gives "R" for calesp 4, while "10-"
// does not count as 1. Repeated statements of one kind give a single mark, and none gives a null
// string.
QString marcadopagamento(const QString& xml, int calesp) {
    static const QRegularExpression demonstrativo(QStringLiteral("<ideDmDev>([0-9]+)-"));
    for (auto it = demonstrativo.globalMatch(xml); it.hasNext();)
        if (it.next().captured(1).toInt() == calesp)
            for (const MarcasDoPagamento& m : marcas)
                if (m.calesp == calesp) return QString::fromLatin1(m.marca);
    return {};
}

void chavedoregistro(Dataset& q, const EventoDoJournal& e) {
    const ChavePeriodica chave = lerchaveperiodica(e.interno);
    q.setParam("empreg", e.emprega);
    q.setParam("funcpf", chave.cpf);
    q.setParam("funmac", chave.competencia);
}

} // namespace

QString tabeladoestadoperiodico(const QString& tipo) {
    if (tipo == QLatin1String("S1200")) return QStringLiteral("e1200");
    if (tipo == QLatin1String("S1202")) return QStringLiteral("e1202");
    if (tipo == QLatin1String("S1210")) return QStringLiteral("e1210");
    return {};
}

// False means the code has no table here and nothing was written; true does not tell whether an
// exclusion found a live row to update.
bool gravarrecebimentoperiodico(Connection& c, const EventoDoJournal& e, const QString& protocolo) {
    const QString tabela = tabeladoestadoperiodico(e.tipo);
    if (tabela.isEmpty()) return false;
    Dataset q(c);
    if (e.operacao == QLatin1String("E")) {
        q.sql()
            .add(QStringLiteral("update %1 set protocoloexc=:protocolo ").arg(tabela))
            .add("where empreg=:empreg and funcpf=:funcpf and funmac=:funmac and ativo=1 ");
    } else {
        // Listed as sent, awaiting its answer: the protocol on a record that is not yet sent.
        q.sql()
            .add(QStringLiteral(
                     "update or insert into %1 (empreg, funcpf, funmac, ativo, enviado, protocolo, ")
                     .arg(tabela))
            .add("  protocoloexc, recibo) ")
            .add("values (:empreg, :funcpf, :funmac, 1, 0, :protocolo, null, null) ")
            .add("matching (empreg, funcpf, funmac) ");
    }
    chavedoregistro(q, e);
    q.setParam("protocolo", protocolo);
    q.exec();
    return true;
}

bool gravaraceiteperiodico(Connection& c, const EventoDoJournal& e, const QString& protocolo,
                           const QString& recibo) {
    const QString tabela = tabeladoestadoperiodico(e.tipo);
    if (tabela.isEmpty()) return false;
    Dataset q(c);
    if (e.operacao == QLatin1String("E")) {
        q.sql()
            .add(QStringLiteral("update %1 set ativo=9 ").arg(tabela))
            .add("where empreg=:empreg and funcpf=:funcpf and funmac=:funmac and ativo=1 ");
        // Only the key is bound, as this statement has no protocol or receipt parameter.
        chavedoregistro(q, e);
        q.exec();
        return true;
    }
    QString colunas = QStringLiteral("empreg, funcpf, funmac, ativo, enviado, protocolo, recibo, envio");
    QString valores =
        QStringLiteral(":empreg, :funcpf, :funmac, 1, 1, :protocolo, :recibo, current_timestamp");
    const bool pagamentos = tabela == QLatin1String("e1210");
    // Columns and values pair by position, so both lists grow in the same pass: ", mensal" beside
    // ", :mensal".
    if (pagamentos)
        for (const MarcasDoPagamento& m : marcas) {
            colunas += QStringLiteral(", ") + QLatin1String(m.coluna);
            valores += QStringLiteral(", :") + QLatin1String(m.coluna);
        }
    q.sql()
        .add(QStringLiteral("update or insert into %1 (%2) ").arg(tabela, colunas))
        .add(QStringLiteral("values (%1) matching (empreg, funcpf, funmac) ").arg(valores));
    chavedoregistro(q, e);
    q.setParam("protocolo", protocolo);
    q.setParam("recibo", recibo);
    // Every mark is bound, including the empty ones, so a resent payment replaces the marks left
    // by the earlier one.
    if (pagamentos)
        for (const MarcasDoPagamento& m : marcas)
            q.setParam(QString::fromLatin1(m.coluna), marcadopagamento(e.xmlassinado, m.calesp));
    q.exec();
    return true;
}
