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

QString sqlfatores() {
    return "select r.*, f.descricao from framb r left join fra f on (f.conta=r.codfatris) \n"
           "where empreg=:emp and codamb=:amb and ativo=1 order by f.descricao ";
}

std::optional<Refusal> verificarambiente(const Ambiente& a) {
    if (a.dscamb.trimmed().isEmpty())
        return Refusal{"Informe a Descrição do Ambiente", campoambiente::dscamb};
    QString numero = a.nrinsc;
    numero.remove('.').remove('/').remove('-');
    numero = numero.trimmed();
    if (numero.isEmpty()) return Refusal{"Informe o Nº de Inscrição do Ambiente", campoambiente::nrinsc};
    // The validator has no rule of its own for a CAEPF and applies the CPF rule.
    const bool valido = a.tpinsc == AmbienteCnpj ? validarcnpj(numero) : validarcpf(numero);
    if (!valido) return Refusal{"Cnpj ou Caepf Incorreto", campoambiente::nrinsc};
    return std::nullopt;
}

std::optional<Refusal> verificarfator(const FatorDoAmbiente& f) {
    if (f.descricao.trimmed().isEmpty() || f.codfatris.trimmed().isEmpty())
        return Refusal{"Informe a Descrição do Fator de Risco", campoambiente::descricao};
    return std::nullopt;
}

int gravarambiente(Connection& conexao, int empregador, const Ambiente& a) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into amb (empreg, codamb, dscamb, localamb, tpinsc, nrinsc, ativo) ")
        .add("values (:empreg, case when :codamb=0 then gen_id (GEN_AMBCOD_ID, 1) else :codamb end, ")
        .add(":dscamb, :localamb, :tpinsc, :nrinsc, :ativo) matching (empreg, codamb) returning (codamb) ");
    q.setParam("empreg", empregador);
    q.setParam("codamb", a.codamb);
    q.setParam("dscamb", a.dscamb.trimmed().toUpper());
    q.setParam("localamb", a.localamb);
    q.setParam("tpinsc", a.tpinsc);
    q.setParam("nrinsc", a.nrinsc.trimmed());
    q.setParam("ativo", 1);
    q.exec();
    return int(q.field("codamb").asInteger());
}

int gravarfator(Connection& conexao, int empregador, const FatorDoAmbiente& f) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into framb (empreg, codamb, seqamb, codfatris, ativo) ")
        .add(
            "values (:empreg, :codamb, case when :seqamb=0 then gen_id (GEN_AMBCOD_ID, 1) else :seqamb end, ")
        .add(":codfatris, :ativo) matching (empreg, codamb, seqamb) returning (seqamb) ");
    q.setParam("empreg", empregador);
    q.setParam("codamb", f.codamb);
    q.setParam("seqamb", f.seqamb);
    q.setParam("codfatris", f.codfatris.trimmed());
    q.setParam("ativo", 1);
    q.exec();
    return int(q.field("seqamb").asInteger());
}

void excluirambiente(Connection& conexao, int empregador, int codamb) {
    Dataset q(conexao);
    q.setSql("update amb set ativo=:ativo where empreg=:cod and codamb=:amb ");
    q.setParam("ativo", 9);
    q.setParam("cod", empregador);
    q.setParam("amb", codamb);
    q.exec();
}

void excluirfator(Connection& conexao, int empregador, int codamb, int seqamb) {
    Dataset q(conexao);
    q.setSql("update framb set ativo=:ativo where empreg=:emp and codamb=:amb and seqamb=:seq ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("amb", codamb);
    q.setParam("seq", seqamb);
    q.exec();
}
