/*
 * Describes the entry fields of an accident's medical certificate and reads, checks, writes and
 * deletes its row. The field names tie the parts together: they are the columns of the query, the
 * keys the checks read and the parameters of the save, so renaming one means changing the SQL as
 * well. gravaratestadodacat does not run the checks itself; the caller does that first.
 */
#include "health/accidents/accident_certificate.h"

#include "frame/data/dataset.h"

// Each name is a column of catate, except the two shown fields, cdldsc and ciddsc, which exist
// only as aliases in sqlatestadosdacat.
const RecordFields& camposdoatestadodacat() {
    static const RecordFields c = {
        textField("atecnes", "Unid. Atendimento", 7),
        dateField("atedia", "Data Atendimento"),
        textField("atehora", "Hora do\nAtendimento", 5),
        listField("ateint", "Internação", {"NÃO", "SIM"}),
        integerField("atedur", "Dias de\nTratamento", 4),
        listField("ateafa", "Houve\nAfastamento", {"NÃO", "SIM"}),
        lookupField("atecdl", "Natureza da Lesão", 15),
        shownField("cdldsc", ""),
        textField("atedsc", "Descrição Complementar da Lesão", 300),
        textField("atediag", "Diagnostico Provável", 100),
        lookupField("atecid", "C.I.D.", 5),
        shownField("ciddsc", "Classificação Internacional de Doenças"),
        textField("ateobs", "Observações", 100),
        listField("atetoc", "Orgão de Classe",
                  {"Conselho Regional de Medicina (CRM)", "Conselho Regional de Odontologia (CRO)",
                   "Registro do Ministério da Saúde (RMS)"}),
        textField("atecrm", "Inscrição (Crm/Cro)", 14),
        textField("atemed", "Nome do Profissional Emitente do Atestado", 60, "A"),
        textField("ateufcrm", "UF", 2),
    };
    return c;
}

// The left joins keep a certificate that has no disease or nature code, with an empty description.
// The test on 'NLE' belongs in the join: in the where clause it would drop those rows.
QString sqlatestadosdacat() {
    return "select c.*, d.ciddsc as ciddsc, n.catdsc as cdldsc from catate c "
           "left join cid d on (d.cidcod=c.atecid) "
           "left join catopc n on (n.codigo='NLE' and n.catcod=c.atecdl) "
           "where c.empcod=:emp and c.funcod=:cod and c.catcod=:cat ";
}

// Either pointer may be null when the caller does not need that value. When the code is not found,
// both targets are left as they were.
bool doencadocid(Connection& conexao, const QString& cid, QString* descricao, int* nivel) {
    Dataset q(conexao);
    q.setSql("select ciddsc, cidniv from cid where cidcod=:cid ");
    q.setParam("cid", cid);
    q.open();
    if (q.isEmpty()) return false;
    if (descricao) *descricao = q.field("ciddsc").asString().trimmed();
    if (nivel) *nivel = int(q.field("cidniv").asInteger());
    return true;
}

// Stops at the first problem, so the result holds at most one refusal, with the field it belongs
// to. The database is read only when a disease code was typed.
Refusals verificaratestadodacat(Connection& conexao, const RecordValues& v) {
    if (v.text("atecnes").isEmpty()) return {{"Informe o Código da Unidade de Atendimento", "atecnes"}};
    if (!v.date("atedia").isValid()) return {{"Informe a Data do Atestado", "atedia"}};
    // The entry mask of the hour leaves its ":" in an empty field, so the colon is taken out
    // before testing for blank.
    if (QString(v.text("atehora")).remove(':').trimmed().isEmpty())
        return {{"Informe a Hora de Emissão do Atestado", "atehora"}};
    const QString cid = v.text("atecid");
    if (!cid.isEmpty()) {
        int nivel = 0;
        if (!doencadocid(conexao, cid, nullptr, &nivel)) return {{kCidInexistente, "atecid"}};
        if (nivel <= 0) return {{kCidDeGrupo, "atecid"}};
    }
    return {};
}

// The row is matched by establishment, worker and communication only. Type and number are
// therefore among the values written: saving with 0 over an existing certificate replaces it and
// gives it a new number.
int gravaratestadodacat(Connection& conexao, int estabelecimento, int funcod, int catcod, int tipoco, int ateseq,
                        const RecordValues& v) {
    if (ateseq == 0) ateseq = nextCode(conexao, "GEN_CATATE_ID");
    Dataset q(conexao);
    q.sql()
        .add("update or insert into catate (empcod, funcod, catcod, tipoco, atecnes, atedia, atehora, ")
        .add("ateint, atedur, ateafa, atedsc, atediag, atecid, ateobs, atecrm, atemed, ateufcrm, ")
        .add("atecdl, atetoc, ateseq) values (:empcod, :funcod, :catcod, :tipoco, :atecnes, :atedia, :atehora, ")
        .add(":ateint, :atedur, :ateafa, :atedsc, :atediag, :atecid, :ateobs, :atecrm, :atemed, :ateufcrm, ")
        .add(":atecdl, :atetoc, :ateseq) matching (empcod, funcod, catcod) ");
    // Binds only the entry fields; the keys, the type and the number are not among them and are
    // set one by one below.
    bindRecord(q, camposdoatestadodacat(), v);
    q.setParam("empcod", estabelecimento);
    q.setParam("funcod", funcod);
    q.setParam("catcod", catcod);
    q.setParam("tipoco", tipoco);
    q.setParam("ateseq", ateseq);
    q.exec();
    return ateseq;
}

// Asks for the type and the number too, unlike the save. If the row has meanwhile been rewritten
// under another number, nothing is deleted and no error is raised.
void excluiratestadodacat(Connection& conexao, int estabelecimento, int funcod, int catcod, int tipoco,
                          int ateseq) {
    Dataset q(conexao);
    q.sql()
        .add("delete from catate where empcod=:empcod and funcod=:funcod and catcod=:catcod ")
        .add("and tipoco=:tipoco and ateseq=:ateseq ");
    q.setParam("empcod", estabelecimento);
    q.setParam("funcod", funcod);
    q.setParam("catcod", catcod);
    q.setParam("tipoco", tipoco);
    q.setParam("ateseq", ateseq);
    q.exec();
}
