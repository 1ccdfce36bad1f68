/*
 * Checks, numbers, stores and removes two kinds of record of a worker: hourly contracts in cdp and
 * benefit events in bprp. The write functions do not run the checks themselves, so a caller has to
 * do that first. Both writes split the same way: with a key and a row read earlier, updateRecord
 * works against that reading; otherwise an update or insert writes the whole row. The key is
 * returned because a new record gets it only during the write. No state is kept between calls
 * except the constant field lists.
 */
#include "registries/workers/contracts/contracts.h"

#include "frame/data/dataset.h"
#include "registries/workers/worker_subregisters.h"
#include "frame/routines/text_routines.h"

QString sqlcontratos() {
    return "select * from cdp where cdpemp=:emp and cdpcod=:cod order by cdppro ";
}

namespace {
// Runs an aggregate query and returns its one value. The SQL passed in must name its column ultimo
// and use both :emp and :cod. An aggregate without group by yields one row even when nothing
// matches, so the field is read without an empty test.
int maximo(Connection& conexao, const QString& sql, int empresa, int funcod) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.open();
    return int(q.field("ultimo").asInteger());
}
} // namespace

// Counts rows, which is separate from the highest cdpctr used to number a new contract.
int quantidadedecontratos(Connection& conexao, int empresa, int funcod) {
    return maximo(conexao, "select count(*) as ultimo from cdp where cdpemp=:emp and cdpcod=:cod", empresa, funcod);
}

// Stops at the first failure, so at most one refusal comes back, paired with the column it
// concerns. Missing hours are left to perguntarhoras().
Refusals verificarcontrato(const Contrato& c) {
    if (c.descricao.trimmed().isEmpty()) return {{"Descrição do Contrato (Preenchimento Obrigatório)", "cdpdsc"}};
    if (c.valor <= Money()) return {{"Valor Hora do Contrato (Preenchimento Obrigatório)", "cdpsal"}};
    return {};
}

bool perguntarhoras(const Contrato& c) {
    return c.horas <= Money();
}

// Zero and negative entries both fall back to the default: 0 gives 4.5, while 4 stays 4.
Money coeficientedocontrato(const Money& digitado) {
    return digitado > Money() ? digitado : *Money::parse(u"4.5");
}

// The columns compared and rewritten when a loaded contract is saved. The pay item cdppro is left
// out, so that route leaves it alone.
const RecordFields& camposdocontrato() {
    static const RecordFields campos{textField("cdpdsc", "Descrição do Contrato", 30), amountField("cdphse", "Horas Semanais"),
                                     amountField("cdpsal", "Valor Por Hora"), amountField("cdpaul", "Coeficiente Mensal")};
    return campos;
}

int gravarcontrato(Connection& conexao, int empresa, int funcod, const Contrato& c, const LoadedRecord& lido) {
    int numero = c.numero;
    int verba = 0;
    // Needs both an existing number and the row as it was read; a number alone goes on to the full
    // write below.
    if (numero > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("cdpdsc", c.descricao.trimmed().toUpper());
        v.setAmount("cdphse", c.horas);
        v.setAmount("cdpsal", c.valor);
        // The default is applied before the comparison, so clearing a coefficient that was stored
        // as 4.5 counts as no change.
        v.setAmount("cdpaul", coeficientedocontrato(c.coeficiente));
        updateRecord(conexao, "cdp", camposdocontrato(), "cdpemp=:emp and cdpcod=:cod and cdpctr=:ctr", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empresa);
                         q.setParam("cod", funcod);
                         q.setParam("ctr", numero);
                     });
        return numero;
    }
    if (numero == 0) {
        // Numbers start at 1 because coalesce turns no rows into 0; with contracts 1 and 2 stored,
        // the new one is 3.
        numero = maximo(conexao, "select coalesce (max (cdpctr), 0) as ultimo from cdp where cdpemp=:emp and cdpcod=:cod",
                        empresa, funcod) + 1;
        // The fallback of 32 makes the first pay item 33. With 33 and 34 in use the next is 35.
        verba = maximo(conexao,
                       "select coalesce (max (cdppro), 32) as ultimo from cdp where cdpemp=:emp and cdpcod=:cod ",
                       empresa, funcod) + 1;
    } else {
        // A contract saved again keeps the pay item it was given: moving it would leave its hours paid
        // under another item from then on.
        Dataset q(conexao);
        q.setSql("select cdppro from cdp where cdpemp=:emp and cdpcod=:cod and cdpctr=:ctr");
        q.setParam("emp", empresa);
        q.setParam("cod", funcod);
        q.setParam("ctr", numero);
        q.open();
        // If the row has vanished meanwhile, the contract keeps its number but takes the next pay
        // item, as a new one would.
        verba = q.isEmpty() ? maximo(conexao,
                                     "select coalesce (max (cdppro), 32) as ultimo from cdp where cdpemp=:emp and cdpcod=:cod ",
                                     empresa, funcod) + 1
                            : int(q.field("cdppro").asInteger());
    }
    Dataset q(conexao);
    q.sql().add("update or insert into cdp (cdpemp, cdpcod, cdpctr, cdpdsc, cdphse, cdpsal, cdppro, cdpaul) ");
    q.sql().add("values (:emp, :cod, :ctr, :dsc, :hse, :sal, :pro, :aul)");
    // The three key columns decide between the two outcomes: an existing contract is overwritten,
    // an unknown number is inserted.
    q.sql().add("matching (cdpemp, cdpcod, cdpctr) ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("ctr", numero);
    q.setParam("dsc", c.descricao.trimmed().toUpper());
    q.setParam("hse", c.horas);
    q.setParam("sal", c.valor);
    q.setParam("pro", verba);
    q.setParam("aul", coeficientedocontrato(c.coeficiente));
    q.exec();
    return numero;
}

void excluircontrato(Connection& conexao, int empresa, int funcod, int numero) {
    Dataset q(conexao);
    // The >= removes the tail of the list: deleting 2 out of 1 to 4 leaves only 1, and the next
    // new contract is 2 again. The number must be that of a real contract, since 0 would match all
    // of the worker's contracts.
    q.setSql("delete from cdp where cdpemp=:emp and cdpcod=:cod and cdpctr>=:ctr");
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.setParam("ctr", numero);
    q.exec();
}

// The left joins keep an event in the list when its kind or reason has no match, as with the
// reason 0 stored for events that are not an end.
QString sqlbeneficios() {
    return "select b.empreg, funemp, funcod, sequencia, meseano, opcao, tpplanrp, tpbenef, nrbenefic, "
           "databenef, vrbenef, idquota, cpfinst, mtvfim, "
           "t.descricao as beneficio, m.descricao as motivo, "
           "case when opcao=0 then 'Inicio' "
           "     when opcao=1 then 'Alteração' "
           "     when opcao=2 then 'Final' end as opcaocadastro "
           "from bprp b "
           "left join tbrp t on (t.codigo=b.tpbenef) "
           "left join mcbp m on (m.codigo=b.mtvfim) "
           "where b.empreg=:emp and funemp=:cod and funcod=:fun and b.ativo=1 order by sequencia ";
}

// Returns the first failure only. Date and kind are judged by the text typed, not by b.data or
// b.tipo.
Refusals verificarbeneficio(const Beneficio& b) {
    if (limpardocumento(b.datadigitada).trimmed().isEmpty()) return {{"Informe a Data do Benefício", "databenef"}};
    if (b.numero.trimmed().isEmpty()) return {{"Informe o Nº do Benefício", "nrbenefic"}};
    if (b.valor <= Money()) return {{"Informe o Valor do Benefício", "vrbenef"}};
    if (b.tipodigitado.trimmed().isEmpty()) return {{"Informe o Tipo de Benefício Previdenciario", "beneficio"}};
    if (b.opcao == kFinalDoBeneficio && b.motivo == 0)
        return {{"Informe o Motivo da Cessação do Benefício", "motivo"}};
    return {};
}

const RecordFields& camposbeneficio() {
    static const RecordFields campos{
        integerField("opcao", "Opção", 1),           integerField("tpplanrp", "Tipo de Plano", 1),
        integerField("tpbenef", "Tipo de Benefício", 4), textField("nrbenefic", "Nº do Benefício", 20),
        dateField("databenef", "Data  Benefício"),   amountField("vrbenef", "Valor do Benefício"),
        textField("idquota", "Identificação da quota", 30), textField("cpfinst", "Cpf Instituidor", 11),
        integerField("mtvfim", "Motivo da Cessação", 4)};
    return campos;
}

// Rewrites a loaded event in place or writes a full row, where sequence 0 creates a new event.
// Callers choose between the two through b.sequencia, for an end by way of sequenciadofinal().
int gravarbeneficio(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                    const Beneficio& b, const LoadedRecord& lido) {
    if (b.sequencia > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("opcao", QString::number(b.opcao));
        v.set("tpplanrp", QString::number(b.plano));
        v.set("tpbenef", QString::number(b.tipo));
        v.set("nrbenefic", b.numero.trimmed());
        v.set("databenef", b.data.toString("dd/MM/yyyy"));
        v.setAmount("vrbenef", b.valor);
        v.set("idquota", b.quota.trimmed());
        v.set("cpfinst", b.cpf.trimmed());
        // A reason is stored only with an end; for a start or a change it is forced to 0, even if
        // one was chosen earlier.
        v.set("mtvfim", QString::number(b.opcao == kFinalDoBeneficio ? b.motivo : 0));
        updateRecord(conexao, "bprp", camposbeneficio(),
                     "empreg=:empreg and funemp=:funemp and funcod=:funcod and sequencia=:sequencia and ativo=1", lido,
                     v,
                     [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("funemp", empresa);
                         q.setParam("funcod", funcod);
                         q.setParam("sequencia", b.sequencia);
                         // Feeds the extra assignment meseano=:meseano, not the where clause: the
                         // competence is not among the typed fields, so it is passed separately.
                         q.setParam("meseano", competencia);
                     },
                     {"meseano=:meseano"});
        return b.sequencia;
    }
    Dataset q(conexao);
    q.sql().add("update or insert into bprp (empreg, funemp, funcod, sequencia, meseano, opcao, tpplanrp, ");
    q.sql().add("tpbenef, nrbenefic, databenef, vrbenef, idquota, cpfinst, mtvfim, ativo) ");
    q.sql().add("values (:empreg, :funemp, :funcod, ");
    // Sequence 0 draws the next generator value inside the statement, and returning hands it back,
    // so no second query is needed to learn the key.
    q.sql().add("case when :sequencia=0 then gen_id (GEN_BPRP_ID, 1) else :sequencia end, :meseano, :opcao, ");
    q.sql().add(":tpplanrp, :tpbenef, :nrbenefic, :databenef, :vrbenef, :idquota, :cpfinst, :mtvfim, :ativo) ");
    q.sql().add("matching (empreg, funemp, funcod, sequencia) returning sequencia");
    q.setParam("empreg", empregador);
    q.setParam("funemp", empresa);
    q.setParam("funcod", funcod);
    q.setParam("sequencia", b.sequencia);
    q.setParam("meseano", competencia);
    q.setParam("opcao", b.opcao);
    q.setParam("tpplanrp", b.plano);
    q.setParam("tpbenef", b.tipo);
    q.setParam("nrbenefic", b.numero.trimmed());
    q.setParam("databenef", b.data);
    q.setParam("vrbenef", b.valor);
    q.setParam("idquota", b.quota.trimmed());
    q.setParam("cpfinst", b.cpf.trimmed());
    q.setParam("mtvfim", b.opcao == kFinalDoBeneficio ? b.motivo : 0);
    q.setParam("ativo", 1);
    q.exec();
    return int(q.field("sequencia").asInteger());
}

void excluirbeneficio(Connection& conexao, int empregador, int empresa, int funcod, int sequencia) {
    marcarexcluido(conexao, "bprp", empregador, empresa, funcod, sequencia);
}

QString recusaalterarbeneficio(int opcao) {
    return opcao == kFinalDoBeneficio ? QStringLiteral("Benefício Finalizado") : QString();
}

// An end may be redone only within its own competence: one recorded in March is refused in April
// but accepted in March. Starts and changes pass in any month. Whole dates are compared, so both
// must use the same day to stand for a month.
QString recusafinalizarbeneficio(int opcao, const QDate& meseano, const QDate& competencia) {
    return opcao == kFinalDoBeneficio && meseano != competencia ? QStringLiteral("Benefício Já Finalizado") : QString();
}

// For event 57, an end returns 57 and is rewritten, while a start or change returns 0, so
// gravarbeneficio() adds the end as a new event and the history stays.
int sequenciadofinal(int opcao, int sequencia) {
    return opcao == kFinalDoBeneficio ? sequencia : 0;
}
