/*
 * Reads and writes the data behind three worker forms: the free-text history in fhi, the
 * termination data in fun, and the cost aid in fun and DME. For the history, the record filled by
 * lerhistorico has to be handed back to gravarhistorico, which uses it to choose between updating
 * the row as read and writing it whole. The termination part only reads, turning stored condition
 * codes into positions of a displayed list.
 */
#include "registries/workers/history/worker_history.h"

#include "frame/data/dataset.h"

const RecordFields& camposhistorico() {
    static const RecordFields campos{textField("fhihis", "Histórico", 0)};
    return campos;
}

bool lerhistorico(Connection& conexao, int empresa, int funcod, QString& texto, LoadedRecord* lido) {
    Dataset q(conexao);
    q.setSql("select * from fhi where fhiemp=:emp and fhicod=:cod");
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.open();
    // Without a row, texto and lido stay as the caller passed them, so a lido that was empty
    // before is still empty and selects the whole write in gravarhistorico.
    if (q.isEmpty()) return false;
    texto = q.field("fhihis").asString();
    if (lido) *lido = loadedRecord(camposhistorico(), q);
    return true;
}

QString historicoaoabrir(const QString& armazenado, bool existe, const QDate& hoje) {
    if (!existe) return {};
    QString t = armazenado;
    // The date must start its own line: a stored "a" gains a line break first, a text already
    // ending in one gains no second, and a row with empty text opens directly with the date.
    if (!t.isEmpty() && !t.endsWith('\n')) t += '\n';
    return t + hoje.toString("dd/MM/yyyy") + " - ";
}

void gravarhistorico(Connection& conexao, int empresa, int funcod, const QString& texto, const LoadedRecord& lido) {
    if (!lido.isEmpty()) {
        RecordValues v;
        v.set("fhihis", texto);
        updateRecord(conexao, "fhi", camposhistorico(), "fhiemp=:fhiemp and fhicod=:fhicod", lido, v, [&](Dataset& q) {
            q.setParam("fhiemp", empresa);
            q.setParam("fhicod", funcod);
            q.setParam("fhihis", texto); // the text as typed, its last line's blanks too
        });
        return;
    }
    Dataset q(conexao);
    // Matching on the two key columns lets one statement serve both cases: the row is inserted
    // when absent, and its text is replaced when present.
    q.sql().add("update or insert into fhi (fhiemp, fhicod, fhihis) values (:fhiemp, :fhicod, :fhihis) ");
    q.sql().add("matching (fhiemp, fhicod) ");
    q.setParam("fhiemp", empresa);
    q.setParam("fhicod", funcod);
    q.setParam("fhihis", texto);
    q.exec();
}

// Codes 0 to 6 are their own positions; after them the codes have gaps, so 8 gives 7, 81 gives 9
// and 95 gives 13, while 7 falls to the default 0. The results index kCondicoesDoDesligamento, so
// reordering that list means changing these returns too.
int itemdacondicao(int funcon, int funftr) {
    switch (funcon) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: return funcon;
    case 8: return 7;
    case 9: return 8;
    case 81: return 9;
    case 82: return 10;
    case 83: return 11;
    case 90: return 12;
    case 95: return 13;
    case 99: return funftr == 1 ? 15 : 14;
    default: return 0;
    }
}

DadosDoDesligamento lerdesligamento(Connection& conexao, int empregador, int empresa, int funcod) {
    Dataset q(conexao);
    q.sql().add("select funnom, funcon, funftr, fundtr, resafa, rescau, resavp from fun ");
    q.sql().add("where empreg=:emp and funemp=:cod and funcod=:fun ");
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.setParam("fun", funcod);
    q.open();
    DadosDoDesligamento d;
    // An unknown worker yields the defaults: no name, both positions 0 and null dates.
    if (q.isEmpty()) return d;
    d.nome = q.field("funnom").asString();
    const int funftr = int(q.field("funftr").asInteger());
    d.condicao = itemdacondicao(int(q.field("funcon").asInteger()), funftr);
    if (funftr == 1) {
        d.ultimodia = d.aviso = q.field("fundtr").asDate();
        d.causa = kTransferenciaMesmoGrupo;
    } else {
        d.ultimodia = q.field("resafa").asDate();
        d.aviso = q.field("resavp").asDate();
        // Unlike funcon, rescau is used as the list position itself, with no conversion.
        d.causa = int(q.field("rescau").asInteger());
    }
    return d;
}

void gravarajudadecustos(Connection& conexao, int empresa, int funcod, const QDate& competencia, const Money& valor) {
    Dataset q(conexao);
    q.setSql("update FUN set funtat=0, funadc=:adc where funemp=:emp and funcod=:cod ");
    q.setParam("adc", valor);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.exec();
    // If the worker has no DME row for this competence, the update matches nothing and raises no
    // error; the value then stands in fun alone.
    q.setSql("update DME set funadc=:adc where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
    q.setParam("adc", valor);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("mac", competencia);
    q.exec();
}
