/*
 * Holds the rules and statements for returning a dismissed worker to work, with no widgets
 * involved. The list statement picks the candidate rows, podereintegrar and podecancelar decide
 * from funcon and reimac what may be done with one of them, and verificarreintegracao checks the
 * typed data before gravarreintegracao stores it. The two updates move the row between the states
 * those tests read: funcon 0 with reimac at the competence, or funcon 99 with reimac cleared.
 */
#include "registries/workers/reinstatement/reinstatement.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// The position in this list is the value stored in reitre, and reintegracaoporanistia is position
// 1, so new kinds belong at the end; reordering would change the meaning of stored rows.
QStringList tiposdereintegracao() {
    return {"Reintegração Por Decisão Judicial", "Reintegração Por Anistia Legal", "Reversão de Servidor Público",
            "Recondução de Servidor Público",    "Reinclusão de Militar",          "Outros"};
}

QStringList pagamentosemjuizo() {
    return {"As Remunerações NÃO FORAM PAGAS em Juízo", "As Remunerações FORAM PAGAS em Juízo"};
}

RecordFields camposreintegracao() {
    using namespace camporeintegracao;
    return {
        listField(reitre, "Tipo de Reintegração", tiposdereintegracao()),
        lookupField(reipja, "Nº do Processo Judicial", 21).locked(),
        textField(reinla, "Lei de Anistia", 13),
        dateField(reider, "Efetivo Retorno"),
        dateField(reidef, "Data de Efeito"),
        listField(reirpj,
                  "Pagamento em Juízo das Remunerações e \r\nContribuições Entre o Desligamento e a Reintegração",
                  pagamentosemjuizo()),
    };
}

// "and" binds tighter than "or" in the last condition: a row enters with funcon 99, or with
// another funcon when its reimac is the competence asked for. That second branch keeps a worker
// listed after being reinstated, so that it can still be cancelled.
QString sqlreintegraveis() {
    return "select empreg, funemp, funmac, funcod, funnom, funcpf, funpis, funsex, funmat, funadm, funcon, "
           "       fundem, resafa, funcao, centro, reitre, reipja, reinla, reider, reidef, reirpj, reimac, "
           "       (select numero from sp_mascaras (3, funcpf)) as cpf, "
           "       (select numero from sp_mascaras (4, funpis)) as pis "
           "from fun "
           "where empreg=:emp and funemp=:cod and funmac=:mac and ativo=1 and funtfu in (0, 7, 8) and "
           "      (funcon=99 or funcon<>99 and reimac=:mac) order by funnom ";
}

// The later comparisons rely on the earlier validity tests. For competence March 2024 and
// admission 10/03/2024, a return on 10/03 is refused because it must come after the admission,
// while a return on 11/03 with effect on 11/03 passes; an effect on 10/03 would precede the return
// and is refused.
std::optional<Refusal> verificarreintegracao(const Reintegracao& r, const QDate& admissao,
                                             const QDate& competencia) {
    using namespace camporeintegracao;
    const QDate ultimodia = ultimodiadomes(competencia);
    if (r.reitre == reintegracaoporanistia && r.reinla.trimmed().isEmpty())
        return Refusal{"Informe o Nº da Lei de Anistia", reinla};
    if (!r.reider.isValid()) return Refusal{"Informe a Data da Reintegração", reider};
    // Without a valid admission date this comparison is skipped rather than refused.
    if (admissao.isValid() && r.reider <= admissao)
        return Refusal{"Informe a Data Correta da Reintegração (Admissao: " + admissao.toString("dd/MM/yyyy") + ")",
                       reider};
    if (r.reider > ultimodia) return Refusal{"Data de Reintegração Permitida Somente na Competência Atual ", reider};
    if (!r.reidef.isValid()) return Refusal{"Informe a Data de Efeito da Reintegração", reidef};
    if (r.reider > r.reidef) return Refusal{"Informe a Data de Efeito da Reintegração Corretamente", reidef};
    if (r.reidef > ultimodia)
        return Refusal{"Data de Efeito da Reintegração Permitida Somente na Competência Atual ", reidef};
    return std::nullopt;
}

// With funcon 0 and reimac equal to the competence this is false and podecancelar is true; with
// funcon 99 it is the reverse.
bool podereintegrar(int funcon, const QDate& reimac, const QDate& competencia) {
    return funcon == 99 || reimac != competencia;
}

bool podecancelar(int funcon, const QDate& reimac, const QDate& competencia) {
    return funcon == 0 && reimac.isValid() && reimac == competencia;
}

void gravarreintegracao(Connection& conexao, int emp, int cod, const Reintegracao& r, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("update fun set funtat=1, funcon=:funcon, foirei=:foirei, reitre=:reitre, reipja=:reipja, "
             "               reinla=:reinla, reider=:reider, reidef=:reidef, reirpj=:reirpj, reimac=:reimac, "
             "               enviado=0 "
             "where funemp=:emp and funcod=:cod ");
    q.setParam("funcon", 0);
    q.setParam("foirei", 1);
    q.setParam("reitre", r.reitre);
    q.setParam("reipja", r.reipja.trimmed());
    q.setParam("reinla", r.reinla.trimmed());
    q.setParam("reider", r.reider);
    q.setParam("reidef", r.reidef);
    q.setParam("reirpj", r.reirpj);
    // The competence stored here is what the list statement and podecancelar later compare with.
    q.setParam("reimac", competencia);
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.exec();
}

// Putting funcon back to 99 makes podereintegrar accept the worker again, whatever the competence.
void cancelarreintegracao(Connection& conexao, int emp, int cod) {
    Dataset q(conexao);
    q.setSql("update fun set "
             "reitre=:reitre, reimac=:mac, reipja=:reipja, reinla=:reinla, reider=:reider, reidef=:reidef, "
             "reirpj=:reirpj, funcon=99, foirei=0 where funemp=:emp and funcod=:cod ");
    q.setParam("reitre", 0);
    q.setParam("mac", QDate());
    q.setParam("reipja", QString(""));
    q.setParam("reinla", QString(""));
    q.setParam("reider", QDate());
    q.setParam("reidef", QDate());
    q.setParam("reirpj", 0);
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.exec();
}
