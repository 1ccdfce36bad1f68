/*
 * Keeps the preliminary registrations of workers in table pre: the list query, the checks before a
 * save, the save and the deletion. CPF and NIS may be typed with punctuation, but they are
 * validated and stored without it. Rows with ativo 1 are current, and a sent record is moved to
 * ativo 9 instead of being deleted. No function calls another to check first, so the caller has to
 * run verificarpreliminar before gravarpreliminar.
 */
#include "registries/workers/preliminary/preliminary_registration.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"

namespace {
// The document validator ignores the punctuation of a typed number.
QString semseparadores(QString numero) {
    // 111.222.333-44 becomes 11122233344, which fits the 11 characters of the field. Other
    // characters, inner blanks included, are left for the validator.
    numero.remove('.');
    numero.remove('/');
    numero.remove('-');
    return numero;
}
} // namespace

// :pre selects either the sent or the unsent records of one month. The join with empreg is an
// inner one, so a record whose employer is not registered does not appear. CPF and NIS come both
// as stored and as returned by sp_mascaras.
QString sqlpreliminares() {
    return "select a.empreg, a.codigo, a.meseano, a.nome, cpfTrab, nisTrab, dtnascto, dtadm, a.opcao, \n"
           "       case when a.opcao=0 then 'NAO' else 'SIM' end as sn, a.enviado, \n"
           "       b.tpinsc, b.nrinsc, \n"
           "       (select numero from sp_mascaras (3, cpftrab)) as cpf, \n"
           "       (select numero from sp_mascaras (4, nistrab)) as pis \n"
           "from pre a, empreg b \n"
           "  where a.empreg=:emp and a.meseano=:mac and a.ativo=1 and a.enviado=:pre and b.codigo=a.empreg \n"
           "order by nome ";
}

// Returns the first problem with the field it concerns, or an empty Refusal when all is well.
// Blank fields are tested before the validators, so a missing CPF is reported as missing and not
// as incorrect.
Refusal verificarpreliminar(const RegistroPreliminar& r) {
    if (r.nome.trimmed().isEmpty()) return {"Informe o Nome do Trabalhador", "nome"};
    if (r.cpftrab.trimmed().isEmpty()) return {"Cpf, Preenchimento Obrigatório", "cpftrab"};
    if (r.nistrab.trimmed().isEmpty()) return {"Nis, Preenchimento Obrigatório", "nistrab"};
    if (!validarcpf(semseparadores(r.cpftrab.trimmed()))) return {"Cpf Incorreto", "cpftrab"};
    if (!r.nistrab.trimmed().isEmpty() && !validarpis(semseparadores(r.nistrab.trimmed())))
        return {"Pis Incorreto", "nistrab"};
    if (!r.dtadm.isValid()) return {"Data de Admissão, Preenchimento Obrigatório", "dtadm"};
    if (!r.dtnascto.isValid()) return {"Data de nascimento, Preenchimento Obrigatório", "dtnascto"};
    return {};
}

// The columns updateRecord handles; their names must match the keys set in gravarpreliminar.
const RecordFields& campospreliminar() {
    static const RecordFields campos{textField("nome", "Nome", 70), textField("cpftrab", "Nº Cpf", 11),
                                     textField("nistrab", "Nº Nis", 11), dateField("dtnascto", "Nascimento"),
                                     dateField("dtadm", "Admissão")};
    return campos;
}

void gravarpreliminar(Connection& conexao, int empregador, const QDate& competencia, const RegistroPreliminar& r,
                      const LoadedRecord& lido) {
    // Only a record with a code and its values as read takes this path; otherwise the statement
    // below inserts or updates the whole row.
    if (r.codigo > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("nome", r.nome.trimmed());
        v.set("cpftrab", semseparadores(r.cpftrab.trimmed()));
        v.set("nistrab", semseparadores(r.nistrab.trimmed()));
        // RecordValues takes dates as text in the form's dd/MM/yyyy format, while the direct
        // statement below binds the QDate itself.
        v.set("dtnascto", r.dtnascto.toString("dd/MM/yyyy"));
        v.set("dtadm", r.dtadm.toString("dd/MM/yyyy"));
        updateRecord(conexao, "pre", campospreliminar(), "empreg=:empreg and codigo=:codigo and ativo=1", lido, v,
                     [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("codigo", r.codigo);
                         q.setParam("meseano", competencia);
                     },
                     {"meseano=:meseano"});
        return;
    }
    Dataset q(conexao);
    // Code 0 draws a number from the generator inside the statement, and that number is not handed
    // back to the caller.
    q.sql()
        .add("update or insert into pre (empreg, codigo, meseano, nome, cpfTrab, nisTrab, dtnascto, ")
        .add("dtadm, ativo) ")
        .add("values (:empreg, case when :codigo=0 then gen_id (GEN_PRECOD_ID, 1) else :codigo end, ")
        .add(":meseano, :nome, :cpfTrab, :nisTrab, :dtnascto, :dtadm, :ativo) ")
        .add("matching (empreg, codigo, ativo) ");
    q.setParam("empreg", empregador);
    q.setParam("codigo", r.codigo);
    q.setParam("meseano", competencia);
    q.setParam("nome", r.nome.trimmed());
    q.setParam("cpfTrab", semseparadores(r.cpftrab.trimmed()));
    q.setParam("nisTrab", semseparadores(r.nistrab.trimmed()));
    q.setParam("dtnascto", r.dtnascto);
    q.setParam("dtadm", r.dtadm);
    q.setParam("ativo", 1);
    q.exec();
}

void excluirpreliminar(Connection& conexao, int empregador, int codigo, bool enviado) {
    Dataset q(conexao);
    // With ativo 9 the record leaves the list, because sqlpreliminares asks for ativo 1, but the
    // row is kept.
    if (enviado) {
        q.setSql("update pre set ativo=:ativo where empreg=:emp and codigo=:cod ");
        q.setParam("ativo", 9);
    } else {
        q.setSql("delete from pre where empreg=:emp and codigo=:cod ");
    }
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.exec();
}

// An empty text means the change is allowed. The missing row is tested first, since enviado has a
// meaning only for an existing record.
QString recusaalterarpreliminar(bool temlinha, bool enviado) {
    if (!temlinha) return "É Necessário Cadastrar Registros Preliminares";
    if (enviado) return "Registro Preliminar Já Enviado, Não Será Possível Efetuar Alterações";
    return {};
}
