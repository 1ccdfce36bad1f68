/*
 * Holds the SQL, checks, field tables and writes for the environments (amb) and their risk factors
 * (framb). The form validates with the verificar functions and then saves through the gravar
 * functions, which update when the code is above 0 and otherwise insert under a newly drawn one.
 * Deleting sets ativo to 9, which the list queries leave out. The caller commits.
 */
#include "registries/employers/work_environments.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"

QStringList textosdolocal() {
    return {"Próprio", "De Terceiros"};
}

QStringList textosdainscricao() {
    return {"C.N.P.J.", "C.A.E.P.F."};
}

QString sqlambientes() {
    return "select * from amb where empreg=:emp and ativo=1 order by dscamb ";
}

// The left join keeps a factor whose code has no match in fra, with a null description.
QString sqlfatores() {
    return "select r.*, f.descricao from framb r left join fra f on (f.conta=r.codfatris) \n"
           "where empreg=:emp and codamb=:amb and ativo=1 order by f.descricao ";
}

// The checks run from description to number, and the first failure is returned, so one message is
// shown at a time.
std::optional<Refusal> verificarambiente(const Ambiente& a) {
    if (a.dscamb.trimmed().isEmpty())
        return Refusal{"Informe a Descrição do Ambiente", campoambiente::dscamb};
    QString numero = a.nrinsc;
    // Punctuation is removed from a local copy only: "12.345.678/0001-95" is checked as
    // "12345678000195", and text with nothing but punctuation counts as empty. The value to be
    // saved is not changed.
    numero.remove('.').remove('/').remove('-');
    numero = numero.trimmed();
    if (numero.isEmpty()) return Refusal{"Informe o Nº de Inscrição do Ambiente", campoambiente::nrinsc};
    // The validator has no rule of its own for a CAEPF and applies the CPF rule.
    const bool valido = a.tpinsc == AmbienteCnpj ? validarcnpj(numero) : validarcpf(numero);
    if (!valido) return Refusal{"Cnpj ou Caepf Incorreto", campoambiente::nrinsc};
    return std::nullopt;
}

std::optional<Refusal> verificarfator(const FatorDoAmbiente& f) {
    // Both are required because only the code is stored; a description without a code would save
    // nothing useful.
    if (f.descricao.trimmed().isEmpty() || f.codfatris.trimmed().isEmpty())
        return Refusal{"Informe a Descrição do Fator de Risco", campoambiente::descricao};
    return std::nullopt;
}

const RecordFields& camposambiente() {
    static const RecordFields campos = {
        textField("dscamb", "Descrição do Ambiente", 100),
        listField("localamb", "Local Ambiente", textosdolocal()),
        listField("tpinsc", "Tipo Inscrição", textosdainscricao()),
        textField("nrinsc", "Cnpj - Caepf", 14, "1"),
    };
    return campos;
}

const RecordFields& camposfator() {
    static const RecordFields campos = {
        textField("codfatris", "Código do Fator de Risco", 0),
        lookupField("descricao", "Fator de Risco", 0).locked().notStored(),
    };
    return campos;
}

int gravarambiente(Connection& conexao, int empregador, int codamb, const LoadedRecord& lido,
                   const RecordValues& digitado) {
    // Adds the keys and the description in capitals to what the field table binds.
    auto ligar = [&](Dataset& q) {
        q.setParam("dscamb", digitado.text("dscamb").toUpper());
        q.setParam("empreg", empregador);
        q.setParam("ativo", 1);
    };
    if (codamb > 0) {
        updateRecord(conexao, "amb", camposambiente(), "empreg=:empreg and codamb=:codamb and ativo=:ativo",
                     lido, digitado, [&](Dataset& q) {
                         ligar(q);
                         q.setParam("codamb", codamb);
                     });
        return codamb;
    }
    const int novo = nextCode(conexao, "GEN_AMBCOD_ID");
    Dataset q(conexao);
    q.setSql(sqlInsert("amb", camposambiente(), {"empreg", "codamb", "ativo"}));
    bindRecord(q, camposambiente(), digitado);
    // Comes after bindRecord so that the description in capitals is the one stored.
    ligar(q);
    q.setParam("codamb", novo);
    q.exec();
    return novo;
}

// A factor is found by employer, environment and its own seqamb together, so codamb must be the
// code of a saved environment even when the factor is new.
int gravarfator(Connection& conexao, int empregador, int codamb, int seqamb, const LoadedRecord& lido,
                const RecordValues& digitado) {
    auto ligar = [&](Dataset& q) {
        q.setParam("empreg", empregador);
        q.setParam("codamb", codamb);
        q.setParam("ativo", 1);
    };
    if (seqamb > 0) {
        updateRecord(conexao, "framb", camposfator(),
                     "empreg=:empreg and codamb=:codamb and seqamb=:seqamb and ativo=:ativo", lido, digitado,
                     [&](Dataset& q) {
                         ligar(q);
                         q.setParam("seqamb", seqamb);
                     });
        return seqamb;
    }
    const int novo = nextCode(conexao, "GEN_AMBCOD_ID");
    Dataset q(conexao);
    q.setSql(sqlInsert("framb", camposfator(), {"empreg", "codamb", "seqamb", "ativo"}));
    bindRecord(q, camposfator(), digitado);
    ligar(q);
    q.setParam("seqamb", novo);
    q.exec();
    return novo;
}

// Writes only to amb; the rows of framb are not touched by this statement.
void excluirambiente(Connection& conexao, int empregador, int codamb) {
    Dataset q(conexao);
    q.setSql("update amb set ativo=:ativo where empreg=:cod and codamb=:amb ");
    q.setParam("ativo", 9);
    q.setParam("cod", empregador);
    q.setParam("amb", codamb);
    q.exec();
}

// The environment's code is part of the condition, so a seqamb paired with another environment
// marks nothing.
void excluirfator(Connection& conexao, int empregador, int codamb, int seqamb) {
    Dataset q(conexao);
    q.setSql("update framb set ativo=:ativo where empreg=:emp and codamb=:amb and seqamb=:seq ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("amb", codamb);
    q.setParam("seq", seqamb);
    q.exec();
}
