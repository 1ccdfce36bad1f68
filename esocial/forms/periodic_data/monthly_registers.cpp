/*
 * Holds the SQL and input checks behind the monthly registers, over the tables csp, anp, infcep
 * and icop. Rows are kept by employer and month, the month stored as its first day, and a live row
 * has ativo=1. Deleting changes ativo instead of removing the row, and the lists read live rows
 * only. Saves use Firebird's UPDATE OR INSERT with ativo among the matching columns, so a deleted
 * row is not revived: a new live one is inserted beside it. The gravar functions do not run the
 * conferir checks; the caller does that first.
 */
#include "esocial/forms/periodic_data/monthly_registers.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/text_routines.h"

namespace {
// The value of ativo in a deleted row. The reads and updates here ask for ativo=1, so such a row
// drops out of them but stays in the table.
const int excluido = 9;
// Brings a date to the form in which months are stored and compared: 17/05/2024 becomes
// 01/05/2024. An invalid date passes through unchanged.
QDate primeirodia(const QDate& d) { return d.isValid() ? QDate(d.year(), d.month(), 1) : d; }
} // namespace

// ---- union contributions ----

const QStringList& tiposdecontribuicao() {
    static const QStringList itens{"Contribuição Sindical Compulsória", "Contribuição Associativa",
                                   "Contribuição Assistencial", "Contribuição Confederativa"};
    return itens;
}

// Returns nullopt when the entry is accepted. The empty number is tested first so that it gets its
// own message; both refusals name the field sinnom.
std::optional<Refusal> conferircontribuicao(const ContribuicaoSindical& c) {
    const QString cnpj = limpardocumento(c.cnpjsindic);
    if (cnpj.isEmpty()) return Refusal{"Informe o Nº da Inscrição da Entidade Sindical", "sinnom"};
    if (!validarcnpj(cnpj)) return Refusal{"O Cnpj Informado é Incorreto", "sinnom"};
    return std::nullopt;
}

// Union number and contribution type are part of the row's key. Changing type 1 to type 3 first
// deletes the old row; the upsert alone would leave both live. If only the value changes, the
// upsert updates the row in place. A key change takes two statements, so both belong in one
// transaction.
void gravarcontribuicao(Connection& c, int empreg, const QDate& mes, const ContribuicaoSindical& nova,
                        const std::optional<ContribuicaoSindical>& alterada) {
    const QString cnpj = limpardocumento(nova.cnpjsindic);
    // Both numbers pass through limpardocumento, so a difference that it removes does not count as
    // a change of key.
    if (alterada && (limpardocumento(alterada->cnpjsindic) != cnpj || alterada->tpcontribsind != nova.tpcontribsind))
        excluircontribuicao(c, empreg, mes, limpardocumento(alterada->cnpjsindic), alterada->tpcontribsind);
    Dataset q(c);
    q.sql()
        .add("update or insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind, ")
        .add("ativo) ")
        .add("values (:empreg, :meseano, :perapur, :cnpjsindic, :tpcontribsind, :vlrcontribsind, :ativo) ")
        .add("matching (empreg, meseano, cnpjsindic, tpcontribsind, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("meseano", primeirodia(mes));
    q.setParam("perapur", primeirodia(mes));
    q.setParam("cnpjsindic", cnpj);
    q.setParam("tpcontribsind", nova.tpcontribsind);
    q.setParam("vlrcontribsind", nova.vlrcontribsind);
    q.setParam("ativo", 1);
    q.exec();
}

// The number is compared as given, so the caller must pass it in the cleaned form in which
// gravarcontribuicao stores it. Without a live match nothing changes.
void excluircontribuicao(Connection& c, int empreg, const QDate& mes, const QString& cnpjsindic, int tipo) {
    Dataset q(c);
    q.sql()
        .add("update csp set ativo=:ativo where empreg=:emp and meseano=:mac and cnpjsindic=:cgc and ")
        .add("tpcontribsind=:tcs and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setParam("cgc", cnpjsindic);
    q.setParam("tcs", tipo);
    q.exec();
}

void abrircontribuicoes(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    // The caller's dataset is reused between reads, and add would append to the text left from the
    // previous one.
    q.sql().clear();
    // The union's name comes from a subselect, not a join: a contribution whose number is not in
    // sin is still listed, without a name, and several matches in sin do not repeat the row.
    q.sql()
        .add("select empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind, ")
        .add("esocial_textocontribuicao (tpcontribsind) as contribuicao, ")
        .add("(select first 1 sinnom from sin s where sincgc=cnpjsindic) as sinnom, ")
        .add("(select numero from sp_mascaras (1, cnpjsindic)) as cnpj ")
        .add("from csp c ")
        .add("where empreg=:emp and meseano=:mac and ativo=1 order by tpcontribsind, cnpjsindic ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setKeyFields("cnpj,tpcontribsind");
    q.setDisplayFormat("vlrcontribsind", ",0.00");
    q.open();
}

// ---- casual workers ----

std::optional<Refusal> conferircontratacao(const ContratacaoAvulsos& a) {
    const QString l = a.codlotacao.trimmed();
    // A lotation of "0" counts as not chosen, just like a blank one. The amounts are not checked,
    // so zeros pass.
    if (l.isEmpty() || l == u"0") return Refusal{"Informe a Lotação Vinculada", "nmrazao"};
    return std::nullopt;
}

// nova is taken by value because its codigo is replaced by that of the row under change; the
// caller's copy keeps its own.
void gravarcontratacao(Connection& c, int empreg, const QDate& mes, ContratacaoAvulsos nova,
                       const std::optional<ContratacaoAvulsos>& alterada) {
    if (alterada) {
        nova.codigo = alterada->codigo;
        // The lotation is part of the key. Moving (3, A) to B deletes (3, A) before (3, B) is
        // written; without this both would be live and the amounts would count twice in the list.
        if (alterada->codlotacao != nova.codlotacao)
            excluircontratacao(c, empreg, mes, alterada->codigo, alterada->codlotacao);
    }
    Dataset q(c);
    q.sql()
        .add("update or insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00, vrbccp15, ")
        .add("vrbccp20, vrbccp25, vrbccp13, vrbcfgts, vrdesccp, ativo) ")
        .add("values (:empreg, :anpmac, :codigo, :codlotacao, :vrbccp00, :vrbccp15, :vrbccp20, ")
        .add(":vrbccp25, :vrbccp13, :vrbcfgts, :vrdesccp, :ativo) ")
        .add("matching (empreg, anpmac, codigo, codlotacao, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("anpmac", primeirodia(mes));
    q.setParam("codigo", nova.codigo);
    q.setParam("codlotacao", nova.codlotacao.trimmed());
    q.setParam("vrbccp00", nova.vrbccp00);
    q.setParam("vrbccp15", nova.vrbccp15);
    q.setParam("vrbccp20", nova.vrbccp20);
    q.setParam("vrbccp25", nova.vrbccp25);
    q.setParam("vrbccp13", nova.vrbccp13);
    q.setParam("vrbcfgts", nova.vrbcfgts);
    q.setParam("vrdesccp", nova.vrdesccp);
    q.setParam("ativo", 1);
    q.exec();
}

// Only the live row with this exact codigo and lotation is marked; other lotations under the same
// codigo stay.
void excluircontratacao(Connection& c, int empreg, const QDate& mes, int codigo, const QString& codlotacao) {
    Dataset q(c);
    q.sql()
        .add("update anp set ativo=:ativo where empreg=:emp and anpmac=:mac and codigo=:cod ")
        .add("and codlotacao=:lot and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setParam("cod", codigo);
    q.setParam("lot", codlotacao);
    q.exec();
}

void abrircontratacoes(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    q.sql().clear();
    // The join with elot requires a live lotation, so a row whose lotation has been deleted there
    // does not appear, although it is still live in anp.
    q.sql()
        .add("select a.empreg, a.anpmac, a.codigo, a.codlotacao, a.vrbccp00, a.vrbccp15, a.vrbccp20, ")
        .add("a.vrbccp25, a.vrbccp13, a.vrbcfgts, a.vrdesccp, l.nmrazao ")
        .add("from anp a, elot l ")
        .add("where a.empreg=:emp and a.anpmac=:mac and a.ativo=1 and ")
        .add("l.empreg=a.empreg and l.codlotacao=a.codlotacao and l.ativo=1 ")
        .add("order by l.nmrazao, a.codigo ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    // A row is identified by both fields together, since neither is unique within the month.
    q.setKeyFields("codigo,codlotacao");
    for (const char* c : {"vrbccp00", "vrbccp15", "vrbccp20", "vrbccp25", "vrbccp13", "vrbcfgts", "vrdesccp"})
        q.setDisplayFormat(c, ",0.00");
    q.open();
}

// ---- complementary information ----

const QStringList& indicativosdesubstituicao() {
    static const QStringList itens{"Integralmente Substituída", "Parcialmente Substituída"};
    return itens;
}

// Matching on employer, month and ativo keeps one live record a month: a second save updates the
// first instead of adding another.
void gravarinformacoes(Connection& c, int empreg, const QDate& mes, const InformacoesComplementares& i) {
    Dataset q(c);
    q.sql()
        .add("update or insert into infcep (empreg, meseano, perapur, indsubstpatr, percredcontrib, ")
        .add("fatormes, fator13, ativo) ")
        .add("values (:empreg, :meseano, :perapur, :indsubstpatr, :percredcontrib, :fatormes, ")
        .add(":fator13, :ativo) ")
        .add("matching (empreg, meseano, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("meseano", primeirodia(mes));
    // An invalid perapur falls back to the month of the record, so a valid mes is enough to fill
    // both columns.
    q.setParam("perapur", i.perapur.isValid() ? primeirodia(i.perapur) : primeirodia(mes));
    q.setParam("indsubstpatr", i.indsubstpatr);
    q.setParam("percredcontrib", i.percredcontrib);
    q.setParam("fatormes", i.fatormes);
    q.setParam("fator13", i.fator13);
    q.setParam("ativo", 1);
    q.exec();
}

bool haminformacoes(Connection& c, int empreg, const QDate& mes) {
    Dataset q(c);
    q.setSql("select count(*) as n from infcep where empreg=:emp and meseano=:mac and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.open();
    // A count returns one row even when nothing matches, so the field can be read without testing
    // for an empty result.
    return q.field("n").asInteger() > 0;
}

// True when a live record was marked as deleted. A second call for the same month finds none and
// returns false.
bool excluirinformacoes(Connection& c, int empreg, const QDate& mes) {
    Dataset q(c);
    q.setSql("update infcep set ativo=:ativo where empreg=:emp and meseano=:mac and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    return q.exec() > 0;
}

void abririnformacoes(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    q.sql().clear();
    q.sql()
        .add("select perapur, indsubstpatr, percredcontrib, fatormes, fator13 ")
        .add("from infcep ")
        .add("where empreg=:emp and meseano=:mac and ativo=1 ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.open();
}

// Applies the same rule as conferircontratacao: blank or "0" means that nothing was chosen.
std::optional<Refusal> conferiroperador(const QString& codlotacao) {
    const QString l = codlotacao.trimmed();
    if (l.isEmpty() || l == u"0") return Refusal{"Informe o Operador Portuário", "nmrazao"};
    return std::nullopt;
}

// The registration number is not part of the match, so saving the same lotation again in a month
// updates its number instead of adding a second operator.
void gravaroperador(Connection& c, int empreg, const QDate& mes, const QDate& perapur, const QString& codlotacao,
                    const QString& inscricao) {
    Dataset q(c);
    q.sql()
        .add("update or insert into icop (empreg, meseano, perapur, codlotacao, cnpjopportuario, ativo) ")
        .add("values (:empreg, :meseano, :perapur, :codlotacao, :cnpjopportuario, :ativo) ")
        .add("matching (empreg, meseano, codlotacao, ativo) ");
    q.setParam("empreg", empreg);
    q.setParam("meseano", primeirodia(mes));
    q.setParam("perapur", perapur.isValid() ? primeirodia(perapur) : primeirodia(mes));
    q.setParam("codlotacao", codlotacao.trimmed());
    q.setParam("cnpjopportuario", limpardocumento(inscricao));
    q.setParam("ativo", 1);
    q.exec();
}

void excluiroperador(Connection& c, int empreg, const QDate& mes, const QString& codlotacao) {
    Dataset q(c);
    q.setSql("update icop set ativo=:ativo where empreg=:emp and meseano=:mac and codlotacao=:cod and ativo=1 ");
    q.setParam("ativo", excluido);
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    q.setParam("cod", codlotacao);
    q.exec();
}

void abriroperadores(Dataset& q, int empreg, const QDate& mes) {
    q.close();
    q.sql().clear();
    // The month is turned into text for the grid: two characters from position 6, a slash, then
    // four from position 1, so 2024-03-01 shows as 03/2024. The filter below uses i.meseano, the
    // stored date, not this text.
    q.sql()
        .add("select i.empreg, vkt_copy (i.meseano, 6, 2)||'/'||vkt_copy (i.meseano, 1, 4) as meseano, i.perapur, ")
        .add("i.codlotacao, i.cnpjopportuario, ")
        .add("e.nmrazao, ")
        .add("(select numero from sp_mascaras (1, cnpjopportuario)) as cnpj ")
        .add("from icop i, elot e ")
        .add("where i.empreg=:emp and i.meseano=:mac and i.ativo=1 and e.empreg=i.empreg and e.codlotacao=i.codlotacao ")
        .add("order by e.nmrazao ");
    q.setParam("emp", empreg);
    q.setParam("mac", primeirodia(mes));
    // One lotation appears once among the month's live operators, so it is enough to find the row
    // again.
    q.setKeyFields("codlotacao");
    q.open();
}

// Shared by the form's search and abrirlotacoesdeoperadores, so that both offer the same
// lotations. Whoever runs it must bind :empreg.
QString sqllotacoesdeoperadores() {
    return "select codlotacao, nmrazao, nrinsc from elot where empreg=:empreg and tplotacao='08' and ativo=1";
}

void abrirlotacoesdeoperadores(Dataset& q, int empreg) {
    q.close();
    q.setSql(sqllotacoesdeoperadores());
    q.setParam("empreg", empreg);
    q.open();
}
