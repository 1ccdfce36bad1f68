/*
 * Holds the SQL and the rules for a taker's addresses and additional text. An address write takes
 * one of two paths: a row read before is changed through updateRecord, others go through one
 * insert-or-update statement. The additional text needs criarinformacao before gravarinformacao,
 * since the latter can only update. Refusals are given as texts by a separate function, which
 * callers ask before writing or deleting.
 */
#include "registries/auxiliary/costcentres/takers.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

// A stored 01310100 comes out as 01310-100. An empty or null code gives nine spaces, the width of
// a formatted one.
QString sqlenderecos() {
    return "select e.*, "
           "case when e.tomcep <> '' then vkt_copy (e.tomcep, 1, 5) || '-' || vkt_copy (e.tomcep, 6, 3) else "
           "vkt_space (9) end as cep "
           "from pccend e "
           "where e.pccemp=:emp and e.pcccod=:cod order by e.pccseq ";
}

// The names are both widget names and column names: the form builds, clears and loads its editors
// from this list, and updateRecord writes from it.
const RecordFields& camposendereco() {
    static const RecordFields campos = {
        textField("tomcep", "Cep", 8, "1"),     textField("tomend", "Endereço", 40),
        textField("tomnum", "Nº", 6),           textField("tomcpl", "Complemento", 20),
        textField("tombai", "Bairro", 20),      textField("tomcid", "Cidade", 22),
        textField("tomest", "UF", 2, "A"),      textField("tomddd", "Ddd", 2, "1"),
        textField("tomfon", "Fone", 9, "1"),    textField("tomram", "Ramal", 2, "1"),
        textField("tomddd2", "Ddd", 2, "1"),    textField("tomfon2", "Fone", 9, "1"),
        textField("tomram2", "Ramal", 2, "1"),
    };
    return campos;
}

int gravarendereco(Connection& conexao, int plano, int pcccod, int sequencia, const RecordValues& v,
                   const LoadedRecord& lido) {
    // Having the row as read allows a comparison with it, so this path leaves before the full
    // write below, which would set all the address columns.
    if (sequencia > 0 && !lido.isEmpty()) {
        updateRecord(conexao, "pccend", camposendereco(), "pccemp=:emp and pcccod=:cod and pccseq=:seq", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", plano);
                         q.setParam("cod", pcccod);
                         q.setParam("seq", sequencia);
                     });
        return sequencia;
    }
    Dataset q(conexao);
    if (sequencia <= 0) {
        // RDB$DATABASE is Firebird's one-row system table, so the select yields exactly one
        // number. If the generator gives 58, the row is inserted with 58 and 58 is returned to the
        // form.
        q.setSql("select cast (GEN_ID (GEN_PCCEND_ID, 1) as integer) as ultimo from RDB$DATABASE");
        q.open();
        sequencia = int(q.field("ultimo").asInteger());
    }
    // The same dataset held the generator query, so its text has to go before the statement is
    // built.
    q.sql().clear();
    q.sql().add("update or insert into pccend (pccemp, pcccod, pccseq, tomend, tomnum, tomcpl, tombai, ");
    q.sql().add("tomcid, tomest, tomcep, tomddd, tomfon, tomram, tomddd2, tomfon2, tomram2) ");
    q.sql().add("values (:emp, :cod, :seq, :end, :num, :cpl, :bai, :cid, :est, :cep, :ddd, :fon, :ram, ");
    // Matching on the whole key makes a positive sequence without a read record update its row
    // when it exists and insert it otherwise.
    q.sql().add(":ddd2, :fon2, :ram2) matching (pccemp, pcccod, pccseq) ");
    q.setParam("emp", plano);
    q.setParam("cod", pcccod);
    q.setParam("seq", sequencia);
    q.setParam("end", v.text("tomend"));
    q.setParam("num", v.text("tomnum"));
    q.setParam("cpl", v.text("tomcpl"));
    q.setParam("bai", v.text("tombai"));
    q.setParam("cid", v.text("tomcid"));
    q.setParam("est", v.text("tomest"));
    q.setParam("cep", v.text("tomcep"));
    q.setParam("ddd", v.text("tomddd"));
    q.setParam("fon", v.text("tomfon"));
    q.setParam("ram", v.text("tomram"));
    q.setParam("ddd2", v.text("tomddd2"));
    q.setParam("fon2", v.text("tomfon2"));
    q.setParam("ram2", v.text("tomram2"));
    q.exec();
    return sequencia;
}

// The two cases differ below zero: for -1 a change is refused, while a deletion gets no refusal
// text.
QString recusadoendereco(int sequencia, bool exclusao) {
    if (exclusao) return sequencia == 0 ? "Endereço Principal do Tomador Não Pode Ser Excluído" : QString();
    return sequencia <= 0 ? "Endereço Principal Não Pode Ser Alterado" : QString();
}

// Does not look at the sequence itself; the main address is kept out by asking recusadoendereco
// first.
void excluirendereco(Connection& conexao, int plano, int pcccod, int sequencia) {
    executar(conexao, "delete from pccend where pccemp=:emp and pcccod=:cod and pccseq=:seq ",
             {{"emp", plano}, {"cod", pcccod}, {"seq", sequencia}});
}

// Inserts just the key, leaving the text column for gravarinformacao. An existing row is left
// untouched.
bool criarinformacao(Connection& conexao, int empresa, int pcccod) {
    Dataset q(conexao);
    q.setSql("select pcccod from PCCHIS where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", empresa);
    q.setParam("cod", pcccod);
    q.open();
    if (!q.isEmpty()) return false;
    q.setSql("insert into PCCHIS (pccemp, pcccod) values (:emp, :cod)");
    q.setParam("emp", empresa);
    q.setParam("cod", pcccod);
    q.exec();
    return true;
}

QString informacaodotomador(Connection& conexao, int empresa, int pcccod) {
    Dataset q(conexao);
    q.setSql("select * from PCCHIS where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", empresa);
    q.setParam("cod", pcccod);
    q.open();
    return q.isEmpty() ? QString() : q.field("pcchis").asString();
}

// Without a row for this key the update matches nothing and the text is not stored, hence the
// creation on opening.
void gravarinformacao(Connection& conexao, int empresa, int pcccod, const QString& texto) {
    executar(conexao, "update PCCHIS set pcchis=:his where pccemp=:emp and pcccod=:cod",
             {{"his", texto}, {"emp", empresa}, {"cod", pcccod}});
}
