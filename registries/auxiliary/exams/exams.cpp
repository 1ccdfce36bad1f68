/*
 * Provides the periodicity list, the check, the read and the write for exams. An exam is read by
 * lerexame, which can also hand back the row as stored. That row decides the path in gravarexame:
 * with it, only an update against the row as read is made; without it, the whole record is written
 * by key. The check is separate from the write, so the caller runs verificarexame first.
 */
#include "registries/auxiliary/exams/exams.h"

#include "frame/data/dataset.h"

// Built once, on the first call, then shared by reference. Positions 0 to 24 match the number of
// months, with 0 for no period; after that the position no longer equals the months: 25 is 36, 26
// is 48 and 27 is 60. Since positions are what gets stored, inserting or reordering items would
// change the meaning of saved exams.
const QStringList& periodosdeexame() {
    static const QStringList p = [] {
        QStringList l{"SEM PERÍODO", "1 MÊS"};
        for (int m = 2; m <= 24; ++m)
            l << QString::number(m) + " MÊSES";
        l << "36 MÊSES" << "48 MÊSES" << "60 MÊSES";
        return l;
    }();
    return p;
}

// A description made only of spaces counts as missing. The code may stay blank.
Refusals verificarexame(const Exame& e) {
    if (e.descricao.trimmed().isEmpty()) return {{"Informe a Descrição do Exame", "descricao"}};
    return {};
}

// The key sequencia is not listed, because gravarexame puts it in the condition of the update
// instead. A column added here also needs a value in the update branch there.
const RecordFields& camposdoexame() {
    static const RecordFields campos{
        textField("codigo", "Código", 12),       textField("descricao", "Descrição", 100),
        integerField("admissao", "", 1),         integerField("demissao", "", 1),
        integerField("periodico", "", 1),        integerField("mudanca", "", 1),
        integerField("retorno", "", 1),          integerField("periodo", "", 2),
        integerField("idade00", "", 1),          integerField("idade45", "", 1),
        integerField("idade70", "", 1)};
    return campos;
}

void gravarexame(Connection& conexao, const Exame& e, const LoadedRecord& lido) {
    if (!lido.isEmpty()) {
        RecordValues v;
        v.set("codigo", e.codigo.trimmed().toUpper());
        v.set("descricao", e.descricao.trimmed().toUpper());
        for (const auto& [coluna, marcado] :
             {std::pair{"admissao", e.admissao}, {"demissao", e.demissao}, {"periodico", e.periodico},
              {"mudanca", e.mudanca}, {"retorno", e.retorno}, {"idade00", e.idade00}, {"idade45", e.idade45},
              {"idade70", e.idade70}})
            v.set(coluna, marcado ? "1" : "0");
        v.set("periodo", QString::number(e.periodo));
        // The values are passed as text, flags as "1" or "0", to be compared with the row in lido.
        // The key is bound separately through the callback.
        updateRecord(conexao, "exames", camposdoexame(), "sequencia=:seq", lido, v,
                     [&](Dataset& q) { q.setParam("seq", e.sequencia); });
        return;
    }
    Dataset q(conexao);
    q.setSql("update or insert into exames (sequencia, codigo, descricao, admissao, "
             "demissao, periodico, mudanca, retorno, periodo, idade00, "
             "idade45, idade70) values (:seq, :cod, :dsc, :adm, :dem, "
             ":per, :mud, :ret, :tmp, :i00, :i45, :i70) "
             "matching (sequencia) ");
    q.setParam("seq", e.sequencia);
    q.setParam("cod", e.codigo.trimmed().toUpper());
    q.setParam("dsc", e.descricao.trimmed().toUpper());
    q.setParam("adm", e.admissao);
    q.setParam("dem", e.demissao);
    q.setParam("per", e.periodico);
    q.setParam("mud", e.mudanca);
    q.setParam("ret", e.retorno);
    q.setParam("tmp", e.periodo);
    q.setParam("i00", e.idade00);
    q.setParam("i45", e.idade45);
    q.setParam("i70", e.idade70);
    q.exec();
}

// Returns false with e and lido untouched when the key does not exist. A flag is true only when
// its column holds exactly 1, so a null or another number reads as false.
bool lerexame(Connection& conexao, int sequencia, Exame& e, LoadedRecord* lido) {
    Dataset q(conexao);
    q.setSql("select * from exames where sequencia=:seq ");
    q.setParam("seq", sequencia);
    q.open();
    if (q.isEmpty()) return false;
    e.sequencia = sequencia;
    e.codigo = q.field("codigo").asString();
    e.descricao = q.field("descricao").asString();
    e.admissao = q.field("admissao").asInteger() == 1;
    e.demissao = q.field("demissao").asInteger() == 1;
    e.periodico = q.field("periodico").asInteger() == 1;
    e.mudanca = q.field("mudanca").asInteger() == 1;
    e.retorno = q.field("retorno").asInteger() == 1;
    e.periodo = int(q.field("periodo").asInteger());
    e.idade00 = q.field("idade00").asInteger() == 1;
    e.idade45 = q.field("idade45").asInteger() == 1;
    e.idade70 = q.field("idade70").asInteger() == 1;
    if (lido) *lido = loadedRecord(camposdoexame(), q);
    return true;
}

QString sqlexames() {
    return "select sequencia, descricao from exames order by descricao ";
}
