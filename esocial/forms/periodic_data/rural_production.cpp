/*
 * Checks, writes, deletes and lists an employer's rural acquisitions (tables starting with apr)
 * and commercialisations (starting with cpr). A head row carries month, kind and sequence, and the
 * persons (dp), invoices (nf) and the judicial process (cprpj) hang from it by those columns. The
 * gravar functions validate nothing, so the matching conferir function has to run first; the head
 * must also be written before its children, since its write returns the sequence they are keyed
 * by. Deleting only changes `ativo`. Nothing here begins or commits a transaction: statements that
 * belong together need the caller's.
 */
#include "esocial/forms/periodic_data/rural_production.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/text_routines.h"

namespace {

// Value of `ativo` in a deleted row. The lists ask for ativo=1, so the row disappears from them
// but stays in its table.
const int excluido = 9;

// A month is stored as the date of its first day: 17/05/2023 becomes 01/05/2023. Writes and
// lookups both pass through here, as the SQL compares `mac` by equality. An invalid date is
// returned unchanged.
QDate primeirodia(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : d; }

// The check digit of a CNPJ-like number over its digits so far (weights 2 to 9 from the right).
int digitocnpj(const QString& digitos) {
    // For 123456789012 the digits from the right are multiplied by 2, 3, 4 and so on up to 9, the
    // ninth digit starting again at 2; the sum is 272.
    int soma = 0, peso = 2;
    for (int i = int(digitos.size()) - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // 272 leaves 8 when divided by 11, so the digit is 11 - 8 = 3. Remainders 0 and 1 would give
    // 11 and 10, which are not single digits, and become 0.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// For the writes whose result nobody reads; the two that return a sequence call exec() themselves
// and read the field afterwards.
void executar(Dataset& q) { q.exec(); }

// A producer (apr) or acquirer (cpr) of one month, kind and sequence is deleted with his invoices there: they
// would otherwise come back, live, under the same inscription added again.
void excluirprodutoresuasnotas(Connection& c, const QString& t, int empreg, const QDate& mes, int tipoaq,
                               int sequencia, const QString& numcgc) {
    // Persons and invoices carry the same key columns, so one statement serves both tables: with
    // "apr" it runs on aprdp and then on aprnf. The names are joined into the text because a table
    // cannot be a parameter; `t` must therefore remain a constant of the program.
    for (const QString& tabela : {t + "dp", t + "nf"}) {
        Dataset q(c);
        q.sql()
            .add("update " + tabela + " set ativo=:ativo where empreg=:emp and " + t + "mac=:mac and tipoaq=:taq and ")
            .add(t + "seq=:seq and numcgc=:cgc and ativo=1 ");
        q.setParam("ativo", excluido);
        q.setParam("emp", empreg);
        q.setParam("mac", primeirodia(mes));
        q.setParam("taq", tipoaq);
        q.setParam("seq", sequencia);
        q.setParam("cgc", numcgc);
        executar(q);
    }
}

} // namespace

// Six entries: neighbouring literals with no comma between them join into one, as in the fifth. A
// comma put there would split the entry and shift the position of those after it. The list is
// static, so the reference returned stays valid.
const QStringList& tiposdeaquisicao() {
    static const QStringList itens{
        "Aquisição de Produtor Rural PESSOA FÍSICA ou Segurado Especial em Geral",
        "Aquisição de Produtor Rural PESSOA FÍSICA ou Segurado Especial em Geral por Entidade do PAA",
        "Aquisição de Produtor Rural PESSOA JURÍDICA por Entidade do PAA",
        "Aquisição de Produtor Rural PESSOA FÍSICA ou Segurado Especial em geral Produção Isenta Lei 13.606/2018",
        "Aquisição de Produtor Rural PESSOA FÍSICA ou segurado especial em geral por Entidade do PAA Produção "
        "Isenta Lei 13.606/2018",
        "Aquisição de Produtor Rural PESSOA JURÍDICA por Entidade do PAA Produção Isenta Lei 13.606/2018"};
    return itens;
}

// Five entries, the first joined from three literals and the second and fourth from two each; the
// same care with commas applies.
const QStringList& tiposdecomercializacao() {
    static const QStringList itens{
        "Comercialização da Produção efetuada diretamente no varejo a consumidor final ou a outro produtor "
        "rural pessoa física por Produtor Rural Pessoa Física, inclusive por Segurado Especial ou por Pessoa "
        "Física não produtor rural",
        "Comercialização da Produção por Prod. Rural PF/Seg. Especial - Vendas a PJ (exceto Entidade inscrita "
        "no Programa de Aquisição de Alimentos - PAA) ou a Intermediário PF",
        "Comercialização da Produção Isenta de acordo com a Lei nº 13.606/2018",
        "Comercialização da Produção da Pessoa Física/Segurado Especial para Entidade inscrita no Programa de "
        "Aquisição de Alimentos - PAA",
        "Comercialização da Produção no Mercado Externo"};
    return itens;
}

// Accepts the number with or without its mask, since limpardocumento() runs first, and then
// requires exactly 14 digits: 12 of base and 2 of check.
bool validarcaepf(const QString& numero) {
    const QString d = limpardocumento(numero);
    if (d.size() != 14) return false;
    // Needed before the sums: digitValue() gives -1 for a character that is not a digit, which
    // would quietly distort them.
    for (QChar c : d)
        if (!c.isDigit()) return false;
    const QString base = d.left(12);
    const int dv1 = digitocnpj(base);
    // The second digit is computed over the base with the first one appended, so the order of
    // these two lines matters.
    const int dv2 = digitocnpj(base + QString::number(dv1));
    // A CAEPF adds 12 to the pair a CNPJ would have. For 123456789012 the digits are 3 and 0, and
    // 30 + 12 gives 42, so 12345678901242 passes. A pair of 95 gives 107, reduced to 7 and
    // compared as "07", hence the padding below.
    const int dv = (dv1 * 10 + dv2 + 12) % 100;
    return d.right(2) == QString::number(dv).rightJustified(2, u'0');
}

// Type 0 is checked as a CNPJ whatever `caepf` says. For other types `caepf` selects between
// CAEPF, used for the holder of an acquisition, and CPF, used for a producer or acquirer.
bool inscricaovalida(const QString& numero, int tipo, bool caepf) {
    if (tipo == 0) return validarcnpj(numero);
    const QString d = limpardocumento(numero);
    if (caepf) return validarcaepf(d);
    return !d.isEmpty() && validarcpf(d);
}

// ---- acquisitions ----

std::optional<Refusal> conferirindicativo(const IndicativoAquisicao& i) {
    // The first failing test is the one reported, and the second member of the refusal names the
    // field concerned. Emptiness is tested before validity so that a blank field gets its own
    // message.
    const QString n = i.numcgc.trimmed();
    if (n.isEmpty()) return Refusal{"Informe o Nº da Inscrição do Adquirente da Produção", "numcgc"};
    if (!inscricaovalida(n, i.tipcgc, true)) return Refusal{"Cnpj ou Caepf Incorreto", "numcgc"};
    if (!i.mes.isValid()) return Refusal{"Informe o Mês e Ano Corretamente", "mesinformado"};
    return std::nullopt;
}

// Finds the sequence to write under. A known one is kept; otherwise an active acquisition with the
// same month, kind and inscription lends its own, so entering it again updates that row instead of
// duplicating it. 0 means there is none and a number must be drawn.
int sequenciadoindicativo(Connection& c, int empreg, const IndicativoAquisicao& i) {
    if (i.sequencia > 0) return i.sequencia;
    Dataset q(c);
    q.sql()
        .add("select aprseq from apr where empreg=:emp and aprmac=:mac and tipoaq=:taq and numcgc=:cgc ")
        .add("and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(i.mes));
    q.setParam("taq", i.tipoaq);
    q.setParam("cgc", limpardocumento(i.numcgc));
    q.open();
    return q.isEmpty() ? 0 : int(q.field("aprseq").asInteger());
}

// Writes the head row and returns its sequence. With 0 the SQL draws the next number from the
// generator, which matches no existing row and so inserts; with a known sequence the row is
// updated, and month, kind and inscription may all change. Firebird does not take a generator's
// number back on rollback, so gaps in the sequence are normal.
int gravarindicativo(Connection& c, int empreg, const IndicativoAquisicao& i) {
    const int sequencia = sequenciadoindicativo(c, empreg, i);
    Dataset q(c);
    q.sql()
        .add("update or insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) ")
        .add("values (:empreg, :aprmac, ")
        .add("case when cast(:aprseq as integer)=0 then gen_id (GEN_APRSEQ_ID, 1) else :aprseq end, ")
        .add(":tipoaq, :tipcgc, :numcgc) matching (empreg, aprseq) ")
        .add("returning aprseq ");
    q.setParam("empreg", empreg);
    q.setParam("aprmac", primeirodia(i.mes));
    q.setParam("aprseq", sequencia);
    q.setParam("tipoaq", i.tipoaq);
    q.setParam("tipcgc", i.tipcgc);
    q.setParam("numcgc", limpardocumento(i.numcgc));
    q.exec();
    // The `returning` clause makes the sequence readable here; for a new row this is the only
    // place where the drawn number becomes known.
    return int(q.field("aprseq").asInteger());
}

// The producers and invoices below are not touched. They do not resurface, because the lookup for
// a new acquisition ignores deleted rows and draws another sequence, and the lists of children ask
// for that sequence.
void excluirindicativo(Connection& c, int empreg, int sequencia) {
    Dataset q(c);
    q.setSql("update apr set ativo=:ativo where empreg=:emp and aprseq=:seq and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("seq", sequencia);
    executar(q);
}

// The message for an empty inscription comes from the caller, so each editor can word it for its
// own person. With `caepf` false, a type other than 0 is checked as a CPF.
std::optional<Refusal> conferirprodutor(const ProdutorRural& p, const QString& mensagemvazia) {
    const QString n = p.numcgc.trimmed();
    if (n.isEmpty()) return Refusal{mensagemvazia, "numcgc"};
    if (!inscricaovalida(n, p.tipcgc, false)) return Refusal{"Cnpj ou Caepf Incorreto", "numcgc"};
    if (p.nomepr.trimmed().isEmpty()) return Refusal{"Informe o Nome do Produtor Rural", "nomepr"};
    return std::nullopt;
}

// Saving the same inscription again under the same sequence updates the row. `ativo` is among the
// matching columns and goes in as 1, so a deleted row is never matched: it stays deleted and a new
// one is inserted beside it. The name is stored in capitals.
void gravarprodutor(Connection& c, int empreg, const ProdutorRural& p) {
    Dataset q(c);
    q.sql()
        .add("update or insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr, ")
        .add("npjapr, vcpret, ratret, senret, ativo) ")
        .add("values (:empreg, :aprmac, :tipoaq, :aprseq, :tipcgc, :numcgc, :nomepr, ")
        .add(":npjapr, :vcpret, :ratret, :senret, :ativo) ")
        .add("matching (empreg, aprmac, tipoaq, numcgc, aprseq, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("aprmac", primeirodia(p.mes));
    q.setParam("tipoaq", p.tipoaq);
    q.setParam("aprseq", p.sequencia);
    q.setParam("tipcgc", p.tipcgc);
    q.setParam("numcgc", limpardocumento(p.numcgc));
    q.setParam("nomepr", p.nomepr.trimmed().toUpper());
    q.setParam("npjapr", p.processo.trimmed());
    q.setParam("vcpret", p.vcpret);
    q.setParam("ratret", p.ratret);
    q.setParam("senret", p.senret);
    q.setParam("ativo", 1);
    executar(q);
}

void excluirprodutor(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc) {
    excluirprodutoresuasnotas(c, "apr", empreg, mes, tipoaq, sequencia, numcgc);
}

// Looks up a person's type and name by inscription. The query carries no employer, so the entry
// found does not depend on the current one. An empty number returns before any query.
std::optional<std::pair<int, QString>> produtorcadastrado(Connection& c, const QString& numcgc) {
    const QString n = limpardocumento(numcgc);
    if (n.isEmpty()) return std::nullopt;
    Dataset q(c);
    q.setSql("select tipcgc, nomepr from aprpr where numcgc=:cgc ");
    q.setParam("cgc", n);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return std::make_pair(int(q.field("tipcgc").asInteger()), q.field("nomepr").asString());
}

// Only the number and a total above zero are required; date, series and contribution amounts may
// be missing and are not refused.
std::optional<Refusal> conferirnota(const NotaRural& n) {
    if (n.numero.trimmed().isEmpty()) return Refusal{"Informe o Nº da Nota Fiscal", "numero"};
    if (n.vtotal <= Money()) return Refusal{"Informe o Total da Nota Fiscal", "vtotal"};
    return std::nullopt;
}

// Number and series together identify an invoice within its person, so number 10 of series 1 and
// number 10 of series 2 are two rows. A "new" invoice that repeats both overwrites the active one.
void gravarnota(Connection& c, int empreg, const NotaRural& n, bool aquisicao) {
    const QString t = aquisicao ? "apr" : "cpr";
    Dataset q(c);
    q.sql()
        .add("update or insert into " + t + "nf (empreg, " + t + "mac, " + t + "seq, tipoaq, tipcgc, numcgc, dataem, ")
        .add("numero, serie, vtotal, vlrcpr, vlrrat, vlrsen, ativo) ")
        .add("values (:empreg, :mac, :seq, :tipoaq, :tipcgc, :numcgc, :dataem, ")
        .add(":numero, :serie, :vtotal, :vlrcpr, :vlrrat, :vlrsen, :ativo) ")
        .add("matching (empreg, " + t + "mac, " + t + "seq, tipoaq, numcgc, numero, serie, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("mac", primeirodia(n.mes));
    q.setParam("seq", n.sequencia);
    q.setParam("tipoaq", n.tipoaq);
    q.setParam("tipcgc", n.tipcgc);
    // Stored as received, unlike the person's row, whose number passes through limpardocumento().
    // The caller has to hand over the number as that row holds it, or the invoice will not appear
    // under its person.
    q.setParam("numcgc", n.numcgc);
    q.setParam("dataem", n.dataem);
    q.setParam("numero", n.numero.trimmed());
    q.setParam("serie", n.serie.trimmed());
    q.setParam("vtotal", n.vtotal);
    q.setParam("vlrcpr", n.vlrcpr);
    q.setParam("vlrrat", n.vlrrat);
    q.setParam("vlrsen", n.vlrsen);
    q.setParam("ativo", 1);
    executar(q);
}

// Uses only the key members of `n`. Number and series are compared as given, so they should be the
// stored values, as a list row supplies them.
void excluirnota(Connection& c, int empreg, const NotaRural& n, bool aquisicao) {
    const QString t = aquisicao ? "apr" : "cpr";
    Dataset q(c);
    q.sql()
        .add("update " + t + "nf set ativo=:ativo where empreg=:emp and " + t + "mac=:mac and " + t + "seq=:seq and ")
        .add("tipoaq=:taq and numcgc=:cgc and numero=:num and serie=:ser and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(n.mes));
    q.setParam("seq", n.sequencia);
    q.setParam("taq", n.tipoaq);
    q.setParam("cgc", n.numcgc);
    q.setParam("num", n.numero);
    q.setParam("ser", n.serie);
    executar(q);
}

// ---- commercialisations ----

std::optional<Refusal> conferircomercializacao(const Comercializacao& com) {
    // No inscription type is consulted: only a CAEPF is accepted, in keeping with the fixed type
    // gravarcomercializacao() writes.
    const QString n = com.numcgc.trimmed();
    if (n.isEmpty()) return Refusal{"Informe o Nº da Inscrição do Adquirente da Produção", "numcgc"};
    if (!validarcaepf(n)) return Refusal{"Cnpj ou Caepf Incorreto", "numcgc"};
    if (!com.mes.isValid()) return Refusal{"Informe o Mês e Ano Corretamente", "mesinformado"};
    return std::nullopt;
}

// Unlike the acquisition's lookup, this one leaves the inscription out: a month holds one active
// commercialisation per kind, and saving the same kind again with sequence 0 reuses its row.
int sequenciadacomercializacao(Connection& c, int empreg, const Comercializacao& com) {
    if (com.sequencia > 0) return com.sequencia;
    Dataset q(c);
    q.setSql("select cprseq from cpr where empreg=:emp and cprmac=:mac and tipoaq=:taq and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(com.mes));
    q.setParam("taq", com.tipoaq);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("cprseq").asInteger());
}

// Works like gravarindicativo(), with 0 asking the generator for a number, but here kind and
// `ativo` also take part in the matching. A deleted commercialisation is therefore not revived by
// a later save.
int gravarcomercializacao(Connection& c, int empreg, const Comercializacao& com) {
    const int sequencia = sequenciadacomercializacao(c, empreg, com);
    Dataset q(c);
    q.sql()
        .add("update or insert into cpr (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, npjcpr, vcpret, ")
        .add("ratret, senret, ativo) ")
        .add("values (:empreg, :cprmac, :tipoaq, ")
        .add("case when cast(:cprseq as integer)=0 then gen_id (GEN_CPRSEQ_ID, 1) else :cprseq end, ")
        .add(":tipcgc, :numcgc, :npjcpr, :vcpret, :ratret, :senret, :ativo) ")
        .add("matching (empreg, tipoaq, cprseq, ativo) ")
        .add("returning cprseq ");
    q.setParam("empreg", empreg);
    q.setParam("cprmac", primeirodia(com.mes));
    q.setParam("tipoaq", com.tipoaq);
    q.setParam("cprseq", sequencia);
    // The holder is always a natural person here, so the type is fixed at 1; the lists choose the
    // mask from it.
    q.setParam("tipcgc", 1);
    q.setParam("numcgc", limpardocumento(com.numcgc));
    q.setParam("npjcpr", com.processo.trimmed());
    q.setParam("vcpret", com.vcpret);
    q.setParam("ratret", com.ratret);
    q.setParam("senret", com.senret);
    q.setParam("ativo", 1);
    q.exec();
    return int(q.field("cprseq").asInteger());
}

// Leaves acquirers, invoices and process as they are. A commercialisation of that kind entered
// later gets a fresh sequence, so the old children stay out of its lists.
void excluircomercializacao(Connection& c, int empreg, int tipoaq, int sequencia) {
    Dataset q(c);
    q.setSql("update cpr set ativo=:ativo where empreg=:emp and tipoaq=:taq and cprseq=:seq and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("seq", sequencia);
    executar(q);
}

// Searches the head table, not the acquirers: an active commercialisation of that month and kind
// whose own inscription equals this person's supplies the sequence. Otherwise the sequence already
// in `p` is returned.
int sequenciadoadquirente(Connection& c, int empreg, const ProdutorRural& p) {
    Dataset q(c);
    q.sql()
        .add("select cprseq from cpr where empreg=:emp and cprmac=:mac and tipoaq=:taq and numcgc=:cgc ")
        .add("and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(p.mes));
    q.setParam("taq", p.tipoaq);
    q.setParam("cgc", limpardocumento(p.numcgc));
    q.open();
    return q.isEmpty() ? p.sequencia : int(q.field("cprseq").asInteger());
}

// The sequence is written exactly as it stands in `p`; this function does not call
// sequenciadoadquirente(), so any lookup has to be done beforehand.
void gravaradquirente(Connection& c, int empreg, const ProdutorRural& p) {
    Dataset q(c);
    q.sql()
        .add("update or insert into cprdp (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, nomepr, ativo) ")
        .add("values (:empreg, :cprmac, :tipoaq, :cprseq, :tipcgc, :numcgc, :nomepr, :ativo) ")
        .add("matching (empreg, cprmac, tipoaq, cprseq, numcgc, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("cprmac", primeirodia(p.mes));
    q.setParam("tipoaq", p.tipoaq);
    q.setParam("cprseq", p.sequencia);
    q.setParam("tipcgc", p.tipcgc);
    q.setParam("numcgc", limpardocumento(p.numcgc));
    q.setParam("nomepr", p.nomepr.trimmed());
    q.setParam("ativo", 1);
    executar(q);
}

void excluiradquirente(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc) {
    excluirprodutoresuasnotas(c, "cpr", empreg, mes, tipoaq, sequencia, numcgc);
}

std::optional<Refusal> conferirprocesso(const ProcessoComercializacao& p) {
    if (p.nrprocjud.trimmed().isEmpty()) return Refusal{"Informe o Número do Processo Judicial", "nrprocjud"};
    return std::nullopt;
}

// The process number is not among the matching columns, so a commercialisation keeps a single
// active process: saving another number replaces the first. This is also why excluirprocesso()
// needs no number.
void gravarprocesso(Connection& c, int empreg, const ProcessoComercializacao& p) {
    Dataset q(c);
    q.sql()
        .add("update or insert into cprpj (empreg, tipoaq, cprmac, cprseq, nrprocjud, vrcpnret, ")
        .add("vrratnret, vrsenarnret, ativo) ")
        .add("values (:empreg, :tipoaq, :cprmac, :cprseq, :nrprocjud, :vrcpnret, :vrratnret, ")
        .add(":vrsenarnret, :ativo) matching (empreg, cprmac, cprseq, tipoaq, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("tipoaq", p.tipoaq);
    q.setParam("cprmac", primeirodia(p.mes));
    q.setParam("cprseq", p.sequencia);
    q.setParam("nrprocjud", p.nrprocjud.trimmed());
    q.setParam("vrcpnret", p.vrcpnret);
    q.setParam("vrratnret", p.vrratnret);
    q.setParam("vrsenarnret", p.vrsenarnret);
    q.setParam("ativo", 1);
    executar(q);
}

void excluirprocesso(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia) {
    Dataset q(c);
    q.sql()
        .add("update cprpj set ativo=:ativo where empreg=:emp and tipoaq=:taq and cprmac=:mac and ")
        .add("cprseq=:seq and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("mac", primeirodia(mes));
    q.setParam("seq", sequencia);
    executar(q);
}

// ---- the registers' lists ----

namespace {
// Selects the mask by inscription type; a type other than 0 or 1 yields null, as the `case` has no
// `else`. The fragment ends without a comma, so a list with further columns after it must add one.
const char* const inscricaomascarada = "case when tipcgc=0 then (select numero from sp_mascaras (1, numcgc)) "
                                       "when tipcgc=1 then (select numero from sp_mascaras (3, numcgc)) end as cnpj ";
}

// The caller's dataset is reused for each month, so it is closed and its old text cleared first:
// add() appends, and the earlier query would otherwise remain in front.
void abririndicativos(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    q.sql().clear();
    // The positions suit a date written year-month-day: in 2023-05-01 the month starts at 6 and
    // the year at 1, which gives 05/2023 as `meseano`.
    q.sql()
        .add("select empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, vtotal, vlrcpr, vlrrat, vlrsen, ")
        .add("vcpret, ratret, senret, vkt_copy (aprmac, 6, 2)||'/'||vkt_copy (aprmac, 1, 4) as meseano, ")
        .add(QString(inscricaomascarada) + ", ")
        .add("esocial_textoaquisicao (tipoaq) as aquisicao ")
        .add("from apr where empreg=:emp and aprmac=:mac and ativo=1 order by tipoaq, aprseq ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setKeyFields("aprseq");
    q.open();
}

// The month is not asked for: the sequence comes from a generator, so with employer and kind it
// already singles out one acquisition. Within it the inscription identifies a producer, hence the
// key field.
void abrirprodutores(Dataset& q, int empreg, int tipoaq, int sequencia) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr, vtotal, vlrcpr, vlrrat, vlrsen, ")
        .add("npjapr, vcpret, ratret, senret, ")
        .add(inscricaomascarada)
        .add("from aprdp where empreg=:emp and tipoaq=:taq and aprseq=:seq and ativo=1 order by nomepr ");
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("seq", sequencia);
    q.setKeyFields("numcgc");
    q.open();
}

// The inscription is compared without being cleaned, so it must come from the producer's row. Both
// number and series form the key, because the number alone can repeat in another series.
void abrirnotasaquisicao(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, ")
        .add("vlrrat, vlrsen, vcpret, ratret, senret from aprnf where empreg=:emp and tipoaq=:taq and aprmac=:mac and ")
        .add("aprseq=:seq and numcgc=:cgc and ativo=1 order by numero, serie ");
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("mac", primeirodia(mes));
    q.setParam("seq", sequencia);
    q.setParam("cgc", numcgc);
    q.setKeyFields("numero,serie");
    q.open();
}

// The kind can serve as key because a month holds one active commercialisation of each; the
// acquisitions, which may repeat a kind for different inscriptions, use the sequence instead.
void abrircomercializacoes(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, vtotal, vlrcpr, vlrrat, vlrsen, vcpret, ")
        .add("ratret, senret, npjcpr, vkt_copy (cprmac, 6, 2)||'/'||vkt_copy (cprmac, 1, 4) as meseano, ")
        .add(QString(inscricaomascarada) + ", ")
        .add("esocial_textocomercializacao (tipoaq) as aquisicao ")
        .add("from cpr where empreg=:emp and cprmac=:mac and ativo=1 order by tipoaq ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setKeyFields("tipoaq");
    q.open();
}

// Here the month is part of the filter, so it must be the month of the chosen commercialisation,
// along with its kind and sequence.
void abriradquirentes(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, nomepr, vtotal, vlrcpr, vlrrat, ")
        .add("vlrsen, npjcpr, vcpret, ratret, senret, ")
        .add(inscricaomascarada)
        .add("from cprdp ")
        .add("where empreg=:emp and tipoaq=:taq and cprmac=:mac and cprseq=:seq and ativo=1 order by nomepr ");
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("mac", primeirodia(mes));
    q.setParam("seq", sequencia);
    q.setKeyFields("numcgc");
    q.open();
}

// Has no ordering, since gravarprocesso() keeps at most one active row for these columns.
void abrirprocessos(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, cprmac, tipoaq, cprseq, nrprocjud, vrcpnret, vrratnret, vrsenarnret ")
        .add("from cprpj ")
        .add("where empreg=:emp and tipoaq=:taq and cprmac=:mac and cprseq=:seq and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("mac", primeirodia(mes));
    q.setParam("seq", sequencia);
    q.setKeyFields("tipoaq");
    q.open();
}

// Counterpart of abrirnotasaquisicao() over cprnf, with the same demand on the inscription: it is
// matched as stored in the acquirer's row.
void abrirnotascomercializacao(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia,
                               const QString& numcgc) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select empreg, cprmac, cprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, vlrcpr, vlrrat, ")
        .add("vlrsen from cprnf ")
        .add("where empreg=:emp and tipoaq=:taq and cprmac=:mac and cprseq=:seq and numcgc=:cgc and ativo=1 ")
        .add("order by numero, serie ");
    q.setParam("emp", empreg);
    q.setParam("taq", tipoaq);
    q.setParam("mac", primeirodia(mes));
    q.setParam("seq", sequencia);
    q.setParam("cgc", numcgc);
    q.setKeyFields("numero,serie");
    q.open();
}
