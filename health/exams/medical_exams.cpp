/*
 * Handles the medical exams of a worker in table RMB, from scheduling to result, together with the
 * searches that offer exams and clinics. A new exam needs its number from novonumerodeexame first,
 * because gravarexame writes rmbcod as it is given. aplicarregrasdoexame changes the record so
 * that its result fields agree, while the verificar functions only report a refusal, and
 * gravarexame calls none of them: the caller has to run them before saving. Unlike a status
 * change, excluirexame removes the row itself.
 */
#include "health/exams/medical_exams.h"

#include "frame/data/dataset.h"

// The position is the stored rmbtip, and sqlpesquisaexames uses the same position to choose its
// filter. Changing the order here would shift both.
const QStringList& tiposdeexame() {
    static const QStringList t = {"ADMISSIONAL",       "PERIÓDICO",           "RETORNO AO TRABALHO",
                                  "MUDANÇA DE FUNÇÃO", "MONITORAÇÃO PONTUAL", "DEMISSIONAL"};
    return t;
}
// The position is the stored situacao: 0 scheduled, 1 carried out.
const QStringList& situacoesdoexame() {
    static const QStringList t = {"AGENDAMENTO (EXAME A REALIZAR)", "EXAME REALIZADO (CONCLUÍDO)"};
    return t;
}
const QStringList& ordensdoexame() {
    static const QStringList t = {"REFERÊNCIAL", "SEQUENCIAL"};
    return t;
}
const QStringList& resultadosdoexame() {
    static const QStringList t = {"NORMAL", "ALTERADO"};
    return t;
}
const QStringList& condicoesdoexame() {
    static const QStringList t = {"SEM EFEITO", "ESTÁVEL", "AGRAVAMENTO"};
    return t;
}
const QStringList& caracteristicasdoexame() {
    static const QStringList t = {"SEM EFEITO", "OCUPACIONAL", "NÃO OCUPACIONAL"};
    return t;
}

// The texts are written out here in their own spelling, separate from the lists above, so a new
// option has to be added in both places. A value without a branch shows as null. The list runs
// from the oldest exam to the newest.
QString sqlexamesdotrabalhador() {
    return "select rmbemp, rmbfun, rmbcod, rmbdia, rmbdsc, "
           "trim(case rmbtip when 0 then 'ADMISSIONAL' when 1 then 'PERIODICO' when 2 then 'RETORNO AO TRABALHO' "
           "  when 3 then 'MUDANCA FUNCAO' when 4 then 'MONITORACAO PONTUAL' when 5 then 'DEMISSIONAL' end) as tipo, "
           "trim(case rmbexa when 0 then 'REFERENCIAL' when 1 then 'SEQUENCIAL' end) as exame, "
           "trim(case rmbre1 when 0 then 'NORMAL' when 1 then 'ALTERADO' end) as resultado, "
           "trim(case rmbre2 when 0 then 'SEM EFEITO' when 1 then 'ESTAVEL' when 2 then 'AGRAVAMENTO' end) as condicao, "
           "trim(case rmbre3 when 0 then 'SEM EFEITO' when 1 then 'OCUPACIONAL' when 2 then 'NAO OCUPACIONAL' end "
           "  ) as caracteristica, "
           "trim(case situacao when 0 then 'AGENDADO' when 1 then 'REALIZADO' end) as status "
           "from RMB where rmbemp=:emp and rmbfun=:cod order by rmbdia ";
}

// The order of the steps matters, because each result depends on the one before. A normal result
// (rmbre1 0) clears the condition, and any condition other than 2 clears the characteristic: 0, 2,
// 1 becomes 0, 0, 0 and 1, 1, 2 becomes 1, 1, 0, while 1, 2, 1 stays. With the last two steps
// swapped, the first example would keep its characteristic.
void aplicarregrasdoexame(ExameRealizado& e, bool novo) {
    // A new exam starts as scheduled, whatever situation was chosen.
    if (novo) e.situacao = 0;
    if (e.rmbre1 == 0) e.rmbre2 = 0;
    if (e.rmbre2 != 2) e.rmbre3 = 0;
}

// Type 0, the admission exam, may take place before the worker is admitted, so it is not tested.
// For the other types the admission day itself is accepted and the day before is refused.
Refusals verificardatadoexame(const QDate& dia, int tipo, const QDate& admissao) {
    if (dia.isValid() && tipo != 0 && admissao.isValid() && dia < admissao)
        return {{"Informe a Data Posterior a Data de Admissão do Funcionário", "rmbdia"}};
    return {};
}

Refusals verificarexame(const ExameRealizado& e) {
    if (!e.rmbdia.isValid()) return {{"Informe a Data de Início.", "rmbdia"}};
    // Codes of zero or below count as not chosen. Whether a code exists is not tested here;
    // descricaodoexame and nomedaclinica answer that through achado.
    if (e.rmbcex <= 0) return {{"Informe o Exame Realizado", "rmbcex"}};
    if (e.clinica <= 0) return {{"Informe a Clinica Para Realização do Exame", "clinica"}};
    return {};
}

// The generator moves on at once and is not undone by a rollback, so numbers are unique but may
// have gaps.
int novonumerodeexame(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select cast (GEN_ID (GEN_EXAMEREALIZADO, 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}

ExameRealizado examelido(Connection& conexao, int estabelecimento, int funcod, int rmbcod) {
    Dataset q(conexao);
    q.setSql("select * from rmb where rmbemp=:emp and rmbfun=:fun and rmbcod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cod", rmbcod);
    q.open();
    ExameRealizado e;
    // The number is set before the test for a row, so a result with rmbcod filled in does not
    // prove that the exam exists.
    e.rmbcod = rmbcod;
    if (q.isEmpty()) return e;
    e.rmbcex = int(q.field("rmbcex").asInteger());
    e.rmbdsc = q.field("rmbdsc").asString().trimmed();
    e.rmbdia = q.field("rmbdia").asDate();
    e.rmbtip = int(q.field("rmbtip").asInteger());
    e.rmbexa = int(q.field("rmbexa").asInteger());
    e.rmbre1 = int(q.field("rmbre1").asInteger());
    e.rmbre2 = int(q.field("rmbre2").asInteger());
    e.rmbre3 = int(q.field("rmbre3").asInteger());
    e.rmbnat = q.field("rmbnat").asString();
    e.situacao = int(q.field("situacao").asInteger());
    e.clinica = int(q.field("clinica").asInteger());
    e.rmbncl = q.field("rmbncl").asString().trimmed();
    return e;
}

void gravarexame(Connection& conexao, int estabelecimento, int funcod, const ExameRealizado& e) {
    // The establishment, worker and exam number form the key: a known number overwrites the listed
    // columns, an unknown one inserts a row.
    Dataset q(conexao);
    q.sql()
        .add("update or insert into RMB (rmbemp, rmbfun, rmbcod, rmbcex, rmbdsc, rmbdia, rmbtip, rmbexa, rmbre1, ")
        .add("rmbre2, rmbre3, rmbnat, situacao, clinica, rmbncl) ")
        .add("values (:rmbemp, :rmbfun, :rmbcod, :rmbcex, :rmbdsc, :rmbdia, :rmbtip, :rmbexa, :rmbre1, :rmbre2, ")
        .add(":rmbre3, :rmbnat, :situacao, :clinica, :rmbncl) ")
        .add("matching (rmbemp, rmbfun, rmbcod) ");
    q.setParam("rmbemp", estabelecimento);
    q.setParam("rmbfun", funcod);
    q.setParam("rmbcod", e.rmbcod);
    q.setParam("rmbcex", e.rmbcex);
    q.setParam("rmbdsc", e.rmbdsc);
    q.setParam("rmbdia", e.rmbdia);
    q.setParam("rmbtip", e.rmbtip);
    q.setParam("rmbexa", e.rmbexa);
    q.setParam("rmbre1", e.rmbre1);
    q.setParam("rmbre2", e.rmbre2);
    q.setParam("rmbre3", e.rmbre3);
    q.setParam("rmbnat", e.rmbnat);
    q.setParam("situacao", e.situacao);
    q.setParam("clinica", e.clinica);
    q.setParam("rmbncl", e.rmbncl);
    q.exec();
}

void excluirexame(Connection& conexao, int estabelecimento, int funcod, int rmbcod) {
    Dataset q(conexao);
    // The row is gone after this; table RMB is used here without an ativo mark, so there is
    // nothing to restore it from. A key that matches no row deletes nothing.
    q.setSql("delete from RMB where rmbemp=:emp and rmbfun=:fun and rmbcod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cod", rmbcod);
    q.exec();
}

QString sqlpesquisaexames(int tipo) {
    // One column condition for each exam type, in the order of tiposdeexame. Type 4 has no column
    // of its own, so its entry is empty.
    static const QStringList flags = {"admissao=1", "periodico=1", "retorno=1", "mudanca=1", "", "demissao=1"};
    // QStringList::value gives an empty text for a position outside the list, so an unknown type
    // is handled like type 4 and offers the job's exams without a filter. Type 1 adds "and
    // periodico=1" to the join.
    const QString flag = flags.value(tipo);
    return "select ef.efucar, ex.sequencia, ex.descricao from efu ef "
           "inner join exames ex on (ex.sequencia=ef.efucod" +
           (flag.isEmpty() ? QString() : " and " + flag) +
           ") "
           "inner join car c on (c.empreg=:emp and c.carcod=ef.efucar) "
           "where ef.efuemp=:cod and ef.efucar=:car order by ef.efudsc ";
}

// The inner join leaves out entries whose clinic code is not in table clinicas.
QString sqlpesquisaclinicas() {
    return "select e.eclcli, c.nome from ecl e "
           "inner join clinicas c on (c.codigo=e.eclcli) "
           "where e.eclcod=:cod order by e.eclnom ";
}

QString descricaodoexame(Connection& conexao, int sequencia, bool* achado) {
    Dataset q(conexao);
    q.setSql("select * from exames where sequencia=:cod ");
    q.setParam("cod", sequencia);
    q.open();
    // The pointer may be null when the caller needs only the text. It tells an unknown exam from
    // one with a blank description, since both return an empty text.
    if (achado) *achado = !q.isEmpty();
    return q.isEmpty() ? QString() : q.field("descricao").asString().trimmed();
}

// Follows the same contract as descricaodoexame: empty text for an unknown code, with achado as
// the optional way to tell it from a blank name.
QString nomedaclinica(Connection& conexao, int codigo, bool* achado) {
    Dataset q(conexao);
    q.setSql("select nome from clinicas where codigo=:cod ");
    q.setParam("cod", codigo);
    q.open();
    if (achado) *achado = !q.isEmpty();
    return q.isEmpty() ? QString() : q.field("nome").asString().trimmed();
}
