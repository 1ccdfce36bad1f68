/*
 * Builds the FAP text lines of the establishments chosen for the month, and reads and writes the
 * retained-invoice amounts kept in `cnf`. The FAP side runs in two steps: linhasdofap selects the
 * establishments and asks for each factor, and gravarfap puts the finished lines in a file. The
 * `cnf` side rests on two private helpers, one reading `cnfvco` and one updating or inserting a
 * single column. The establishment and the work differ only in the cost centre, kind and month
 * they pass and in whether the registration takes part in the match.
 */
#include "files/statutory/sefip/fap_and_retained.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

// The record is built with a null separator, so the three parts run together. A registration of 12
// digits after cleaning gets two zeros in front to fill the 14 places.
QString linhadofap(int emptip, const QString& empcgc, Money fator) {
    const QString inscricao = limpardocumento(empcgc);
    DelimitedRecord r{QChar()};
    r.number(emptip + 1).text(replicar("0", 14 - int(inscricao.size())) + inscricao).text(fator.format(",0.00"));
    return r.line();
}

// Both dates are reduced to the first of their month before they are compared, so any day of the
// current month picks `emp`. Another month looks up `efm` by that first day.
Money fatordaempresa(Connection& conexao, int empresa, const QDate& competencia,
                     const QDate& competenciaatual) {
    Dataset q(conexao);
    if (primeirodiadomes(competencia) == primeirodiadomes(competenciaatual)) {
        q.setSql("select coalesce(empfap, 0) as fap from emp where empcod = :emp");
    } else {
        q.setSql("select empfap as fap from efm where empcod = :emp and empmac = :mac");
        q.setParam("mac", primeirodiadomes(competencia));
    }
    q.setParam("emp", empresa);
    q.open();
    return q.eof() ? Money() : q.field("fap").asMoney();
}

QStringList linhasdofap(Connection& conexao, const QDate& competencia, const QDate& competenciaatual) {
    Dataset q(conexao);
    q.setSql("select e.empcod, e.emptip, e.empcgc from emp e join son s on s.empresa = e.empcod and s.meseano = "
             ":mac where e.empreg > 0 and e.empgam = 1 and e.empafp = 1 and s.sefip = 1 order by e.emptip, "
             "e.empcgc");
    q.setParam("mac", primeirodiadomes(competencia));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << linhadofap(int(q.field("emptip").asInteger()), q.field("empcgc").asString(),
                             fatordaempresa(conexao, int(q.field("empcod").asInteger()), competencia,
                                            competenciaatual));
    return linhas;
}

void gravarfap(const QString& caminho, const QStringList& linhas) {
    RecordFile arquivo(caminho);
    for (const QString& l : linhas)
        arquivo.add(l);
    arquivo.commit();
}

QString perguntadovalorretido(Money valor) {
    return "Confirma Gravar o Valor Retido Anterior de R$ " + valor.format(",0.00") + " ?";
}

namespace {
// A null `cgc` leaves the registration out of the match, which is how a work's line is found by
// cost centre and kind alone. When no line matches, the result is zero.
Money valordalinha(Connection& conexao, int empresa, const QString* cgc, int pcccod, int tomtip,
                   const QDate& competencia) {
    Dataset q(conexao);
    q.setSql(QString("select cnfvco from cnf where cnfemp = :emp and cnfmac = :mac and pcccod = :pcc and tomtip = "
                     ":tip") +
             (cgc ? " and cnfcgc = :cgc" : ""));
    q.setParam("emp", empresa);
    q.setParam("mac", primeirodiadomes(competencia));
    q.setParam("pcc", pcccod);
    q.setParam("tip", tomtip);
    if (cgc) q.setParam("cgc", *cgc);
    q.open();
    return q.eof() ? Money() : q.field("cnfvco").asMoney();
}

// Updates the column of the line, or inserts the line with it.
void gravarcoluna(Connection& conexao, const QString& coluna, int empresa, const QString& cgc, int pcccod,
                  int tomtip, const QDate& competencia, Money valor, bool porinscricao) {
    Dataset q(conexao);
    // The column name is joined into the SQL because a name can't be a parameter; the callers here
    // pass only the literals `cnfsco` and `cnfvco`.
    q.setSql("update cnf set " + coluna + " = :val where cnfemp = :emp and cnfmac = :mac and pcccod = :pcc and "
             "tomtip = :tip" + (porinscricao ? QString(" and cnfcgc = :cgc") : QString()));
    q.setParam("val", valor);
    q.setParam("emp", empresa);
    q.setParam("mac", primeirodiadomes(competencia));
    q.setParam("pcc", pcccod);
    q.setParam("tip", tomtip);
    if (porinscricao) q.setParam("cgc", cgc);
    // The count of updated rows decides: above zero the line existed and the work is done,
    // otherwise the insert below creates it with this one amount.
    if (q.exec() > 0) return;
    q.setSql("insert into cnf (cnfemp, cnfcgc, cnfmac, pcccod, tomtip, " + coluna +
             ") values (:emp, :cgc, :mac, :pcc, :tip, :val)");
    q.setParam("val", valor);
    q.setParam("emp", empresa);
    q.setParam("cgc", cgc);
    q.setParam("mac", primeirodiadomes(competencia));
    q.setParam("pcc", pcccod);
    q.setParam("tip", tomtip);
    q.exec();
}
} // namespace

Money valorretidodaempresa(Connection& conexao, int empresa, const QString& empcgc, const QDate& competencia) {
    return valordalinha(conexao, empresa, &empcgc, 0, 0, competencia);
}

void gravarvalorretidodaempresa(Connection& conexao, int empresa, const QString& empcgc,
                                const QDate& competencia, Money valor) {
    // When the month has no line yet, the first call inserts it and the second finds it and
    // updates it, so both amounts end on the same row.
    runWrite(conexao, [&] {
        gravarcoluna(conexao, "cnfsco", empresa, empcgc, 0, 0, competencia, valor, true);
        gravarcoluna(conexao, "cnfvco", empresa, empcgc, 0, 0, competencia, valor, true);
    });
}

std::optional<QString> inscricaodaobra(Connection& conexao, int plano, int pcccod) {
    Dataset q(conexao);
    q.setSql("select tommat from pcc where pccemp = :plano and pcccod = :pcc and tomtip = 2");
    q.setParam("plano", plano);
    q.setParam("pcc", pcccod);
    q.open();
    // No row is told apart from a work whose registration is blank, which comes back as an empty
    // string.
    if (q.eof()) return std::nullopt;
    return q.field("tommat").asString().trimmed();
}

Money valorretidodaobra(Connection& conexao, int empresa, int pcccod, const QDate& competencia) {
    return valordalinha(conexao, empresa, nullptr, pcccod, 2, competencia);
}

void gravarvalorretidodaobra(Connection& conexao, int empresa, const QString& inscricao, int pcccod,
                             const QDate& competencia, Money valor) {
    // For competence 03/2024 the balance goes to the 02/2024 line and the retained value to the
    // 03/2024 one. The match ignores the registration here; it is used only when a line has to be
    // inserted.
    runWrite(conexao, [&] {
        gravarcoluna(conexao, "cnfsco", empresa, inscricao, pcccod, 2, primeirodiadomes(competencia).addMonths(-1),
                     valor, false);
        gravarcoluna(conexao, "cnfvco", empresa, inscricao, pcccod, 2, competencia, valor, false);
    });
}
