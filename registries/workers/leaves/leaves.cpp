/*
 * Reads, checks and writes a worker's leaves in table faf. The field list in camposafastamento
 * serves both the form and the write paths, so its column names have to agree with the SQL here. A
 * save is first judged by verificarafastamento, which runs no query and compares the typed values
 * with a situation gathered by the caller, and then goes to gravarafastamento. Rows with ativo 1
 * are the current ones; a deletion removes the row or moves it to ativo 9. That deletion can take
 * several statements, which belong in one transaction of the caller.
 */
#include "registries/workers/leaves/leaves.h"

#include "frame/app/shared_routines.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace {
// Earliest return accepted while the list's current leave is still open. verificarafastamento
// repeats the date inside its message, so the two must change together.
const QDate inicioesocial(2018, 3, 1);
} // namespace

// Built on the first call and shared afterwards. The position in a listField is the stored code,
// so entries may not be reordered: funcau 4 is "Afastado Por Auxilio Maternidade", which the form
// tests before proposing a return, and origretif 3 is "Determinação Judicial", the one choice that
// requires a process number.
const RecordFields& camposafastamento() {
    static const RecordFields campos = {
        listField("funcau", "Motivo Para Fins de Cálculo Pelo Sistema",
                  {"Funcionário Ativo", "Afastado Com Direitos Integrais", "Afastado Por Acidente de Trabalho",
                   "Afastado Prestação de Serviço Militar", "Afastado Por Auxilio Maternidade",
                   "Afastado Por Auxilio Doença", "Afastado Sem Direitos"}),
        dateField("funafa", "Inicio"),
        dateField("funret", "Final"),
        lookupField("codmotafast", "Motivo ESocial", 2).locked(),
        shownField("emotivo", "Descrição do Motivo ESocial"),
        listField("mesmomtv", "Mesmo Motivo Afastamento \nAnterior (dentro de 60 dias)",
                  {"Não é Decorrente", "Sim - Decorrente"}),
        listField("afatat", "Tipo Acid. de Transito", {"Atropelamento", "Colisão", "Outros"}),
        textField("afaobs", "Observações (Licenca Não Remunerada ou Sem Vencimento)", 200),
        lookupField("afacid", "C.I.D.", 5).locked(),
        shownField("ciddsc", "Descrição do C.I.D."),
        integerField("afaqda", "Qtde Dias\ndo Atestado", 3).formatted("000"),
        listField("afaocl", "Orgão de Classe",
                  {"Conselho Regional de Medicina", "Conselho Regional de Odontologia",
                   "Registro do Ministério da Saúde"}),
        textField("afanoc", "Inscrição (Crm/Cro/Oms)", 14),
        textField("medico", "Nome do Profissional Emitente do Atestado", 60),
        textField("afaufo", "UF", 2, "A"),
        textField("cnpjcess", "CNPJ do Cessionário", 14, "1").registrationOf("CGC"),
        listField("onuscess", "Ônus da Cessão",
                  {"", "Ônus do Cedente", "Ônus do Cessionário", "Ônus do Cedente e do Cessionário"}),
        textField("cnpjsind", "CNPJ do Sindicato", 14, "1").registrationOf("CGC"),
        listField("onussind", "Ônus da Remuneração",
                  {"", "Apenas do Empregador", "Apenas do Sindicato",
                   "Parte do Empregador e Diferença / Complementação Paga Pelo Sindicato"}),
        listField("origretif", "Origem da Retificação",
                  {"", "Iniciativa do Empregador", "Revisão Administrativa", "Determinação Judicial"}),
        lookupField("retifnrproc", "Nº Processo Judicial", 21).locked(),
    };
    return campos;
}

// The worker is matched by company (funemp) as well as by employer. funadm and resafa are the
// limits that the form passes on to verificarafastamento.
QString sqltrabalhadorafastamentos() {
    return "select funnom, funadm, functa, funcon, resant, funsfe, resafa, enviado from fun "
           "where empreg=:emp and funemp=:cod and funcod=:fun and ativo=1 ";
}

// Left joins keep a leave that has no CID or eSocial reason in the list, with a null description.
// The numbers in the case must follow the order of the funcau list in camposafastamento. The
// company is not a filter, so the result covers the worker's code in the whole employer.
QString sqlafastamentos() {
    return "select a.*, c.ciddsc, m.descricao as emotivo, "
           "case when funcau is null then '' "
           "when funcau = 0     then 'Ativo' "
           "when funcau = 1     then 'Afastado Com Direitos Integrais' "
           "when funcau = 2     then 'Afastado Por Acidente de Trabalho' "
           "when funcau = 3     then 'Prestação de Serviço Militar' "
           "when funcau = 4     then 'Auxilio Maternidade' "
           "when funcau = 5     then 'Auxilio Doença' "
           "when funcau = 6     then 'Afastado Sem Direitos' else '' end as motivo "
           "from faf a "
           "left join cid c on c.cidcod=a.afacid "
           "left join maf m on m.codigo=a.codmotafast "
           "where empreg=:empreg and funcod=:funcod and ativo=1 order by funafa ";
}

QString sqlmotivosafastamento() {
    return "select codigo, descricao from maf";
}

// Searches the whole employer, while the form's own query before saving a new leave looks at one
// company. Rows without funafa are skipped, so a row found here has a start to show in the
// refusal.
QDate afastamentoaberto(Connection& conexao, int empregador, int funcionario) {
    Dataset q(conexao);
    q.setSql("select first 1 funafa from faf where empreg=:emp and funcod=:cod and ativo=1 "
             "and funafa is not null and funret is null ");
    q.setParam("emp", empregador);
    q.setParam("cod", funcionario);
    q.open();
    return q.isEmpty() ? QDate() : q.field("funafa").asDate();
}

QString recusaafastamentoaberto(const QDate& inicio) {
    return "Para Inserir Outro Afastamento de Forma Correta, Informe Primeiramente o\n"
           "Retorno do Afastamento em Aberto com Inicio em " +
           inicio.toString("dd/MM/yyyy");
}

// The start counts as the first day, so adding 119 gives the 120th. A start on 10/01/2024 gives
// 08/05/2024: proposed when the competence is May 2024, but not when it is April, because the save
// would refuse a return after the competence month.
QDate retornomaternidade(const QDate& inicio, const QDate& competencia) {
    if (!inicio.isValid()) return {};
    const QDate retorno = inicio.addDays(119);
    return retorno > ultimodiadomes(competencia) ? QDate() : retorno;
}

// The order decides which message the user gets, and later tests rely on earlier ones: the start
// is known to be valid before it is compared. A start on the admission day itself passes.
Refusals verificarafastamento(const RecordValues& v, const SituacaoDoAfastamento& s) {
    const QDate inicio = v.date("funafa");
    const QDate retorno = v.date("funret");
    const int tipo = v.integer("funcau");
    const QString motivo = v.text("codmotafast");
    if (!inicio.isValid()) return {{"Data de Inicio de Afastamento é Obrigatória", "funafa"}};
    if (s.funadm.isValid() && inicio < s.funadm)
        return {{"Afastamento Informado é Anterior a Data de Admissão", "funafa"}};
    // Kind 0 is refused here for a new leave and further down for a rectified one, with different
    // messages, because the form reacts to the second by restoring the stored values.
    if (s.afaseq == 0 && tipo == 0)
        return {{"Por Gentileza, Para Que a Remvara Faça o Cálculo Corretamente, Preencha o Motivo do Afastamento",
                 "funcau"}};
    if (motivo.isEmpty()) return {{"Informe o Motivo do Afastamento ESocial", "codmotafast"}};
    // Reason 06 can be typed only together with a return date; reason 15 is refused with or
    // without one.
    if (motivo == "06" && !retorno.isValid())
        return {{"Afastamento Informado é Definido Pelo Cálculo de Rescisão", "codmotafast"}};
    if (motivo == "15") return {{"Afastamento Informado é Definido Pelo Cálculo de Férias", "codmotafast"}};
    if (s.afaseq > 0 && tipo == 0) return {{kInformeApenasRetorno, "funcau"}};
    // An open leave with the same start does not block the new one. With one open since 10/05,
    // typing 10/05 passes this test and typing 12/05 is refused.
    if (s.afaseq == 0 && s.abertonaempresa.isValid() && s.abertonaempresa != inicio)
        return {{"Verifique Afastamento Anterior Sem Data de Retorno", "funafa"}};
    if (retorno.isValid()) {
        if (s.atualsemretorno && retorno < inicioesocial)
            return {{"A Data do Retorno Não Deve Ser Anterior ao Inicio de Envio do ESocial (\"01/03/2018\")",
                     "funret"}};
        // Together with the next test this bounds the return on both sides. For a start on
        // 10/05/2024 and competence May 2024, returns from 11/05 to 31/05 pass; 10/05 and 01/06
        // are refused.
        if (retorno > ultimodiadomes(s.competencia))
            return {{"A Data do Retorno Não Deve Ser Posterior ao Mês e Ano em Cálculo", "funret"}};
        if (inicio >= retorno) return {{"A Data do Retorno Deve Ser Posterior a Data de Afastamento", "funret"}};
        // The limit by resafa applies from condition 83 up, but a return becomes compulsory only
        // above 83, so a worker in exactly 83 may still have an open leave saved.
        if (s.funcon >= 83 && s.resafa.isValid() && retorno > s.resafa)
            return {{"A Data do Retorno Deve Ser Anterior a Data de Demissão", "funret"}};
    } else if (s.funcon > 83) {
        return {{"Funcionário Demitido. A Data de Retorno Deve Ser Informada", "funret"}};
    }
    if (v.integer("origretif") == 3 && v.text("retifnrproc").isEmpty())
        return {{"Informe o Nº do Processo Administrativo / Judicial", "retifnrproc"}};
    return {};
}

int gravarafastamento(Connection& conexao, const ChaveAfastamento& chave, const QDate& mes,
                      const RecordValues& digitado, const LoadedRecord& lido) {
    // Supplies updateRecord with the key and with the values that are not stored exactly as typed.
    // It has to agree with the setParam calls at the end of the function, or a leave would be
    // stored differently depending on the path taken.
    const auto ligar = [&](Dataset& q) {
        q.setParam("empreg", chave.empregador);
        q.setParam("funemp", chave.empresa);
        q.setParam("funcod", chave.funcionario);
        q.setParam("afaseq", chave.afaseq);
        q.setParam("funmac", mes);
        q.setParam("afaobs", digitado.text("afaobs").toUpper().left(200));
        q.setParam("afaufo", digitado.text("afaufo").toUpper());
        if (digitado.integer("origretif") != 3) q.setParam("retifnrproc", QString());
        q.setParam("esocau", digitado.text("codmotafast"));
        q.setParam("ativo", 1);
    };
    // A number alone is not enough for this path: without the record as read there is nothing to
    // compare with, and the call goes on to the update or insert.
    if (chave.afaseq != 0 && !lido.isEmpty()) {
        // funmac and esocau are not in camposafastamento, so they are passed as extra assignments
        // to be written along with the changed fields.
        updateRecord(conexao, "faf", camposafastamento(), "empreg=:empreg and funcod=:funcod and afaseq=:afaseq and ativo=1",
                     lido, digitado, ligar, {"funmac=:funmac", "esocau=:esocau"});
        return chave.afaseq;
    }
    const int afaseq = chave.afaseq != 0 ? chave.afaseq : nextCode(conexao, "GEN_AFASEQ_ID");
    Dataset q(conexao);
    // ativo takes part in the matching and is bound as 1, so a row kept under the same number with
    // ativo 9 is not overwritten.
    q.setSql("update or insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, funret, funmac, "
             "afatat, afaobs, afacid, afaqda, medico, afaocl, afanoc, afaufo, "
             "cnpjcess, onuscess, cnpjsind, onussind, codmotafast, origretif, "
             "retifnrproc, mesmomtv, esocau, ativo) "
             "values (:empreg, :funemp, :funcod, "
             "case when :afaseq=0 then gen_id (GEN_AFASEQ_ID, 1) else :afaseq end, "
             ":funafa, :funcau, :funret, :funmac, :afatat, :afaobs, :afacid, :afaqda, :medico, "
             ":afaocl, :afanoc, :afaufo, :cnpjcess, :onuscess, :cnpjsind, :onussind, :codmotafast, "
             ":origretif, :retifnrproc, :mesmomtv, :esocau, :ativo) "
             "matching (empreg, funcod, afaseq, ativo) ");
    // Has to come before the setParam calls below, which replace some of the typed values with
    // their stored form.
    bindRecord(q, camposafastamento(), digitado);
    q.setParam("empreg", chave.empregador);
    q.setParam("funemp", chave.empresa);
    q.setParam("funcod", chave.funcionario);
    q.setParam("afaseq", afaseq);
    q.setParam("funmac", mes);
    // The cut follows the uppercasing because toUpper can lengthen a text (ß becomes SS), and the
    // field holds 200 characters.
    q.setParam("afaobs", digitado.text("afaobs").toUpper().left(200));
    q.setParam("afaufo", digitado.text("afaufo").toUpper());
    if (digitado.integer("origretif") != 3) q.setParam("retifnrproc", QString());
    q.setParam("esocau", digitado.text("codmotafast"));
    q.setParam("ativo", 1);
    q.exec();
    return afaseq;
}

void excluirafastamento(Connection& conexao, int empregador, int empresa, int funcionario, int funcon,
                        const QDate& mes, const AfastamentoExcluido& a) {
    Dataset q(conexao);
    if (a.enviado != 0) {
        q.setSql("update faf set ativo=:ativo where empreg=:emp and funcod=:cod and ativo=1 and funafa=:afa "
                 "and funcau=:cau and afaseq=:seq ");
        q.setParam("ativo", 9);
    } else {
        q.setSql("delete from faf where empreg=:emp and funcod=:cod and funafa=:afa and funcau=:cau "
                 "and afaseq=:seq ");
    }
    q.setParam("emp", empregador);
    q.setParam("cod", funcionario);
    q.setParam("afa", a.funafa);
    q.setParam("cau", a.funcau);
    q.setParam("seq", a.afaseq);
    q.exec();
    // Above condition 80 the work ends with the leave itself: neither the worker's row nor the
    // month is touched.
    if (funcon > 80) return;
    // Runs after the deletion, so the leave just removed or moved to ativo 9 no longer counts as
    // open.
    q.setSql("select empreg from faf where empreg=:emp and funcod=:cod and ativo=1 and funret is null");
    q.setParam("emp", empregador);
    q.setParam("cod", funcionario);
    q.open();
    const bool aberto = !q.isEmpty();
    q.close();
    if (!aberto) {
        q.setSql("update fun set funtat=1, funcon=0 where funemp=:emp and funcod=:cod ");
        q.setParam("emp", empresa);
        q.setParam("cod", funcionario);
        q.exec();
    }
    // Done even when another leave is still open, since removing any leave affects the month's
    // calculation.
    q.setSql(sqlrotinas::desmarcarprovento());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();
}
