/*
 * Defines the fields of an operator and the statements that check, write and delete it for one
 * employer. The editor first passes the typed values through verificaroperadora, which completes
 * them with the pay item names, and then gives the same values to gravaroperadora. The order
 * matters, because the write stores those names as they stand in the values and does not look them
 * up again.
 */
#include "registries/auxiliary/healthplans/health_plan_operators.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "registries/auxiliary/common/registry_writes.h"

// The three name fields are declared as shown only. That holds for this shared list;
// gravaroperadora marks them as stored in a copy of its own.
const RecordFields& camposoperadora() {
    static const RecordFields c{textField("oppcgc", "Cnpj", 14, "1"),
                                textField("oppnom", "Razão Social", 100, "A1"),
                                textField("oppans", "Registro ANS", 6, "A1"),
                                integerField("opppro", "Evento 1", 4),
                                shownField("oppnpr", "").named("oppnpr"),
                                integerField("oppprv", "Evento 2", 4),
                                shownField("oppnpv", "").named("oppnpv"),
                                integerField("opppvt", "Evento 3", 4),
                                shownField("oppnpt", "").named("oppnpt")};
    return c;
}

// The name is trimmed, so a pay item whose name is blank gives the same empty result as one that
// does not exist, and the save refuses both.
QString nomedoprovento(Connection& conexao, int empregador, int codigo) {
    Dataset q(conexao);
    q.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.open();
    return q.isEmpty() ? QString() : q.field("pronom").asString().trimmed();
}

// Stops at the first refusal, with the checks that need no database first. With codes 5034, 0 and
// 777, the first is looked up and named, the second gets an empty name because it is optional, and
// the third is looked up; if absent, the refusal points to opppvt and the first two names stay in
// digitado.
Refusals verificaroperadora(Connection& conexao, int empregador, RecordValues& digitado) {
    const QString cnpj = digitado.text("oppcgc");
    if (cnpj.size() < 14) return {{"Informe o Número do Cnpj Corretamente", "oppcgc"}};
    if (!validardocumento(cnpj, DocumentoCnpj)) return {{"Código Cnpj É Incorreto, Verifique", "oppcgc"}};
    if (digitado.text("oppnom").isEmpty()) return {{"Informe a Razão Social da Operadora", "oppnom"}};
    digitado.set("oppans", digitado.text("oppans"));
    if (digitado.text("oppans").isEmpty()) return {{"Informe o Código da Operadora Junto a ANS", "oppans"}};
    if (digitado.integer("opppro") <= 0)
        return {{"Informe o Código do Evento de Desconto Para Assistencia Médica", "opppro"}};
    struct Evento {
        const char* codigo;
        const char* nome;
        bool obrigatorio;
    };
    for (const Evento& e : {Evento{"opppro", "oppnpr", true}, Evento{"oppprv", "oppnpv", false},
                            Evento{"opppvt", "oppnpt", false}}) {
        const int codigo = digitado.integer(e.codigo);
        if (!e.obrigatorio && codigo <= 0) {
            digitado.set(e.nome, "");
            continue;
        }
        const QString nome = nomedoprovento(conexao, empregador, codigo);
        if (nome.isEmpty()) return {{"Provento Não Localizado", e.codigo}};
        digitado.set(e.nome, nome);
    }
    return {};
}

// The field list is copied because the original is a shared constant. The row is keyed by employer
// and code, while empcgc is written alongside with the first 8 characters of raizcnpj:
// "12345678000195" gives "12345678".
void gravaroperadora(Connection& conexao, int empregador, int codigo, const QString& raizcnpj, bool novo,
                     const LoadedRecord& lido, const RecordValues& digitado) {
    // The names beside the pay items are written too.
    RecordFields campos = camposoperadora();
    for (RecordField& f : campos)
        f.stored = true;
    RecordValues v = digitado;
    v.set("oppnom", digitado.text("oppnom").toUpper());
    gravarlinha(conexao, "opp", campos, {"empreg", "oppcod"}, {"empcgc"}, novo, lido, v, [&](Dataset& q) {
        q.setParam("empreg", empregador);
        q.setParam("oppcod", codigo);
        q.setParam("empcgc", raizcnpj.left(8));
    });
}

// The employer is part of the condition because codes are told apart within an employer. Deleting
// a row already gone affects nothing and raises no error.
void excluiroperadora(Connection& conexao, int empregador, int codigo) {
    Dataset q(conexao);
    q.setSql("delete from opp where empreg=:emp and oppcod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.exec();
}

QString sqloperadoras() {
    return "select * from opp where empreg=:emp order by oppnom ";
}

QString sqloperadora() {
    return "select * from opp where empreg=:emp and oppcod=:cod ";
}
