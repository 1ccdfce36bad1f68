/*
 * Reads and writes the rows of table mat behind the materials list: the list's query, the checks
 * on what was typed, and the insertions, changes and deletions. A group's row has matcad 0, and an
 * item repeats its group's matcod beside a matcad of its own. A change begins with leritem, whose
 * result goes back into gravaritem so that the typed values can be compared with it. The writes
 * find rows by establishment, group and item; the month is stored but plays no part in the search.
 */
#include "registries/auxiliary/materials/materials.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

// The procedure's columns have an underscore (mat_cod, mat_cad) and the table's have none (matcod,
// matcad), so code on the list and code on the table must each keep to its own names.
QString sqlmateriais() {
    return "select * from sp_tabelademat (:emp, :mac)";
}

// Built once and shared by the form's fields, the read and the change. The insert statements below
// name their columns by hand, so a field added here has to be added there as well.
const RecordFields& camposmaterial() {
    static const RecordFields c{textField("matnca", "Descrição do Ítem", 25, "A1"),
                                textField("matesp", "Espécie", 20, "A1"),
                                integerField("matnum", "Nº", 3),
                                textField("matmod", "Modelo", 20, "A1"),
                                textField("matref", "Referência", 20, "A1"),
                                amountField("matuni", "Unitário"),
                                textField("matcam", "Autorização MTB (CA-MTE)", 20, "A1")};
    return c;
}

// Trimmed first, so a name made only of blanks is refused like an empty one.
Refusals verificargrupo(const QString& nome) {
    if (nome.trimmed().isEmpty()) return {{"Informe a Descrição do Grupo Para Prosseguir", ""}};
    return {};
}

Refusals verificaritem(const RecordValues& digitado) {
    if (digitado.text("matnca").isEmpty()) return {{"Informe a Descrição do Ítem", "matnca"}};
    return checkTyped(camposmaterial(), digitado);
}

int inserirgrupo(Connection& conexao, int empresa, const QDate& mes, const QString& nome) {
    Dataset q(conexao);
    q.setSql("insert into mat (matemp, matcod, matcad, matmac, matnom, matnca, matesp, "
             "matnum, matmod, matref, matqtd, matuni, matcam) "
             "values (:emp, gen_id (GEN_CADMAT_ID, 1), :cad, :mac, :nom, :nca, :esp, "
             ":num, :mod, :ref, :qtd, :uni, :cam) returning (matcod) ");
    q.setParam("emp", empresa);
    // matcad 0 makes this the group's own row: if the generator gives 57, the row is matcod 57,
    // matcad 0, and 57 is returned.
    q.setParam("cad", 0);
    q.setParam("mac", mes);
    q.setParam("nom", nome.trimmed().toUpper().left(30));
    for (const char* t : {"nca", "esp", "mod", "ref", "cam"})
        q.setParam(t, "");
    for (const char* n : {"num", "qtd", "uni"})
        q.setParam(n, 0);
    q.open();
    return int(q.field("matcod").asInteger());
}

void renomeargrupo(Connection& conexao, int empresa, int grupo, const QString& nome) {
    executar(conexao, "update mat set matnom=:nom where matemp=:emp and matcod=:cod ",
             {{"nom", nome.trimmed().toUpper().left(30)}, {"emp", empresa}, {"cod", grupo}});
}

LoadedRecord leritem(Connection& conexao, int empresa, int grupo, int item) {
    Dataset q(conexao);
    q.setSql("select * from mat where matemp=:emp and matcod=:cod and matcad=:cad ");
    q.setParam("emp", empresa);
    q.setParam("cod", grupo);
    q.setParam("cad", item);
    q.open();
    return loadedRecord(camposmaterial(), q);
}

int gravaritem(Connection& conexao, int empresa, int grupo, int item, const QDate& mes, const QString& nome,
               const RecordValues& digitado, const LoadedRecord& lido) {
    // Only an item that was read before takes this path. It leaves matnom alone, so `nome` has no
    // effect here.
    if (item > 0 && !lido.isEmpty()) {
        RecordValues v = digitado;
        // Upper-cased before the comparison, so that what is compared is the text that would be
        // stored.
        for (const RecordField& f : camposmaterial())
            if (f.kind == FieldKind::Text) v.set(f.column, digitado.text(f.column).toUpper());
        updateRecord(conexao, "mat", camposmaterial(), "matemp=:emp and matcod=:cod and matcad=:cad", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empresa);
                         q.setParam("cod", grupo);
                         q.setParam("cad", item);
                         q.setParam("mac", mes);
                     },
                     {"matmac=:mac"});
        return item;
    }
    // In group 12, item 0 with 57 from the generator gives the key (12, 57), which matches no row
    // and is inserted. An item code above 0 keeps its value and updates the row that has it.
    Dataset q(conexao);
    q.setSql("update or insert into mat "
             "(matemp, matcod, matcad, matmac, matnom, matnca, matesp, matnum, matmod, matref, "
             "matuni, matcam) "
             "values (:emp, :cod, case when cast(:cad as integer)=0 then gen_id (GEN_CADMAT_ID, 1) else :cad end, "
             ":mac, :nom, :nca, :esp, :num, :mod, :ref, :uni, :cam) "
             "matching (matemp, matcod, matcad) returning (matcad) ");
    q.setParam("emp", empresa);
    q.setParam("cod", grupo);
    q.setParam("cad", item);
    q.setParam("mac", mes);
    q.setParam("nom", nome.trimmed().left(40));
    q.setParam("nca", digitado.text("matnca").toUpper());
    q.setParam("esp", digitado.text("matesp").toUpper());
    q.setParam("num", digitado.integer("matnum"));
    q.setParam("mod", digitado.text("matmod").toUpper());
    q.setParam("ref", digitado.text("matref").toUpper());
    q.setParam("uni", digitado.amount("matuni"));
    q.setParam("cam", digitado.text("matcam").toUpper());
    q.open();
    return int(q.field("matcad").asInteger());
}

// For items only: with item 0 it would delete the group's row and leave its items behind. The form
// sends that case to excluirgrupo.
void excluiritem(Connection& conexao, int empresa, int grupo, int item) {
    executar(conexao, "delete from mat where matemp=:emp and matcod=:cod and matcad=:cad ",
             {{"emp", empresa}, {"cod", grupo}, {"cad", item}});
}

void excluirgrupo(Connection& conexao, int empresa, int grupo) {
    executar(conexao, "delete from mat where matemp=:emp and matcod=:cod ",
             {{"emp", empresa}, {"cod", grupo}});
}
