/*
 * Reads, checks and writes the condition events of a worker. A save takes one of two paths: an
 * event read before is compared with its row and updated, and any other goes through an insert
 * that can also number it. Events are matched by employer, establishment, worker and sequence, and
 * the list shows just those with ativo=1. The two refusal functions decide from the stored option
 * whether an event may be altered or ended.
 */
#include "registries/auxiliary/unhealthy/unhealthy_conditions.h"

#include "frame/data/dataset.h"
#include "registries/workers/worker_subregisters.h"
#include "frame/routines/text_routines.h"

QString sqlcondicoes() {
    // The left joins keep an event in the list even when its environment or risk factor has no
    // row; those texts then come back null. The case expressions turn the stored numbers into the
    // grid's words.
    return "select i.empreg, funemp, funcod, sequencia, meseano, tipo, opcao, ipdata, i.codamb, "
           "i.fator, a.dscamb as ambiente, f.descricao as risco, "
           "case when tipo=0 then 'Insalubridade - Periculosidade' else 'Apos. Especial' end as condicao, "
           "case when opcao=0 then 'Inicio' when opcao=1 then 'Alteração' else 'Final' end as opcaocondicao "
           "from ipap i "
           "left join amb a on (a.empreg=i.empreg and a.codamb=i.codamb) "
           "left join fra f on (f.conta=i.fator) "
           "where i.empreg=:emp and funemp=:cod and funcod=:fun and i.ativo=1 order by sequencia ";
}

QString sqlambientesefatores() {
    return "select a.codamb, a.dscamb, r.codfatris, f.descricao from amb a "
           "left join framb r on (r.empreg=a.empreg and r.codamb=a.codamb) "
           "left join fra f on (f.conta=r.codfatris) where a.empreg=:emp order by a.dscamb ";
}

Refusals verificarcondicao(const Condicao& c) {
    // The typed text is tested, not the parsed date, so an untouched date field is told apart from
    // a badly typed one.
    if (limpardocumento(c.datadigitada).trimmed().isEmpty()) return {{"Informe a Data da Condição", "ipdata"}};
    // Environment 0 means none chosen. An environment without any risk factor arrives with an
    // empty factor and is refused here too.
    if (c.ambiente <= 0 || c.fator.trimmed().isEmpty())
        return {{"Informe o Ambiente de Trabalho e Fator de Risco", "ambiente"}};
    return {};
}

const RecordFields& camposcondicao() {
    static const RecordFields campos{integerField("tipo", "", 1), integerField("opcao", "", 1), dateField("ipdata", ""),
                                     integerField("codamb", "", 6), textField("fator", "", 20)};
    return campos;
}

int gravarcondicao(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                   const Condicao& c, const LoadedRecord& lido) {
    // Both conditions are needed: without the values read before there is nothing to compare the
    // typed ones with.
    if (c.sequencia > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("tipo", QString::number(c.tipo));
        v.set("opcao", QString::number(c.opcao));
        v.set("ipdata", c.data.toString("dd/MM/yyyy"));
        v.set("codamb", QString::number(c.ambiente));
        v.set("fator", c.fator.trimmed());
        // The condition on ativo=1 keeps an event excluded meanwhile from being rewritten. The
        // competence is not among the compared fields, so it is set by the extra assignment at the
        // end.
        updateRecord(conexao, "ipap", camposcondicao(),
                     "empreg=:empreg and funemp=:funemp and funcod=:funcod and sequencia=:sequencia and ativo=1", lido,
                     v,
                     [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("funemp", empresa);
                         q.setParam("funcod", funcod);
                         q.setParam("sequencia", c.sequencia);
                         q.setParam("meseano", competencia);
                     },
                     {"meseano=:meseano"});
        return c.sequencia;
    }
    Dataset q(conexao);
    q.sql().add("update or insert into ipap (empreg, funemp, funcod, sequencia, meseano, tipo, opcao, ipdata, ");
    q.sql().add("codamb, fator, ativo) ");
    q.sql().add("values (:empreg, :funemp, :funcod, ");
    // With sequence 0 the generator supplies the number, so the matching clause compares a fresh
    // value and a row is inserted. A sequence of 7 is kept and updates row 7 if it exists.
    q.sql().add("case when :sequencia=0 then gen_id (GEN_IPAP_ID, 1) else :sequencia end, ");
    q.sql().add(":meseano, :tipo, :opcao, :ipdata, :codamb, :fator, :ativo) ");
    q.sql().add("matching (empreg, funemp, funcod, sequencia) returning sequencia");
    q.setParam("empreg", empregador);
    q.setParam("funemp", empresa);
    q.setParam("funcod", funcod);
    q.setParam("sequencia", c.sequencia);
    q.setParam("meseano", competencia);
    q.setParam("tipo", c.tipo);
    q.setParam("opcao", c.opcao);
    q.setParam("ipdata", c.data);
    q.setParam("codamb", c.ambiente);
    q.setParam("fator", c.fator.trimmed());
    q.setParam("ativo", 1);
    q.exec();
    // The returning clause is the only way to learn a number drawn from the generator.
    return int(q.field("sequencia").asInteger());
}

void excluircondicao(Connection& conexao, int empregador, int empresa, int funcod, int sequencia) {
    marcarexcluido(conexao, "ipap", empregador, empresa, funcod, sequencia);
}

QString recusaalterarcondicao(int opcao) {
    return opcao == kFinalDaCondicao ? QStringLiteral("Condição Finalizada") : QString();
}

// An end recorded in March can be finalized again while the current competence is March; in April
// it is refused. The dates are compared whole, day included.
QString recusafinalizarcondicao(int opcao, const QDate& meseano, const QDate& competencia) {
    return opcao == kFinalDaCondicao && meseano != competencia ? QStringLiteral("Condição Já Finalizada") : QString();
}
