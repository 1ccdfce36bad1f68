/*
 * Checks, loads and stores the details of one responsible person and can spread them over the rows
 * of emp. verificarresponsavel works on the values alone, without the database; the other public
 * functions take the caller's connection. Both writers bind their shared columns through
 * ligarcolunas, so a new shared column has to be added there, in both SQL texts and in
 * lerresponsavel.
 */
#include "files/statutory/responsible.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"

#include <QRegularExpression>

namespace {

const QString dataVazia = "30/12/1899";

QString semPontuacao(const QString& numero) {
    QString limpo = numero.trimmed();
    limpo.remove('.').remove('/').remove('-');
    return limpo;
}

// CNPJ and CPF are measured and checked without punctuation: "11.222.333/0001-81" becomes
// "11222333000181", 14 characters, before validarcnpj sees it. Any other tipo falls to the CEI
// check, which receives the number as typed.
bool registroValido(int tipo, const QString& numero) {
    const QString limpo = semPontuacao(numero);
    switch (tipo) {
    case DocumentoCnpj:
        return limpo.size() == 14 && validarcnpj(limpo);
    case DocumentoCpf:
        return limpo.size() == 11 && validarcpf(limpo);
    default:
        return validarcei(numero);
    }
}

} // namespace

// The else-if chain gives at most one refusal and the date at most one more, so the result holds
// zero to two entries.
Refusals verificarresponsavel(const DadosResponsavel& d, const QString& textoNascimento) {
    Refusals falhas;
    if (d.empras.trimmed().isEmpty())
        falhas.push_back({"Nome ou Razão Social do Responsável é Obrigatório", "empras"});
    else if (d.emprcp.trimmed().isEmpty())
        falhas.push_back({"Cnpj ou Cei ou Cpf do Responsável é Obrigatório", "emprcp"});
    else if (!registroValido(d.emptip, d.emprcp))
        falhas.push_back({d.emptip == DocumentoCei ? "Cei Incorreto" : "Cnpj ou Cpf Incorreto", "emprcp"});
    else if (d.empcmr.trimmed().isEmpty())
        falhas.push_back({"Código de Municipio no Ibge é Obrigatório", "empcmr"});

    // A date that does not read as one would be stored as no date at all, so it fails like an empty one.
    const bool temDigito = textoNascimento.contains(QRegularExpression("[0-9]"));
    // Three cases need three tests: an empty masked field still reads "//", so digits are looked
    // for; 30/12/1899 is a real date, so its text is compared; and 31/02/2020 has digits but gives
    // an invalid QDate.
    if (!temDigito || textoNascimento.trimmed() == dataVazia || !d.empndr.isValid())
        falhas.push_back({"Data de Nascimento do Responsável Inválida ou Não Informada", "empndr"});
    return falhas;
}

std::optional<DadosResponsavel> lerresponsavel(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select * from rsp where codigo = 0 ");
    q.open();
    if (q.isEmpty()) return std::nullopt;
    DadosResponsavel d;
    d.empras = q.field("empras").asString();
    d.empctc = q.field("empctc").asString();
    d.empndr = q.field("empndr").asDate();
    d.empdra = q.field("empdra").asString();
    d.empfra = q.field("empfra").asString();
    d.emptip = int(q.field("emptip").asInteger());
    d.emprcp = q.field("emprcp").asString();
    d.empcra = q.field("empcra").asString();
    d.empere = q.field("empere").asString();
    d.empnre = q.field("empnre").asString();
    d.empbre = q.field("empbre").asString();
    d.empcmr = q.field("empcmr").asString();
    d.empcre = q.field("empcre").asString();
    d.empufr = q.field("empufr").asString();
    d.empcer = q.field("empcer").asString();
    d.empemr = q.field("empemr").asString();
    return d;
}

namespace {
// The columns that rsp and emp share, bound from the fields.
void ligarcolunas(Dataset& q, const DadosResponsavel& d) {
    q.setParam("empras", d.empras);
    q.setParam("empctc", d.empctc);
    q.setParam("empndr", d.empndr);
    q.setParam("empdra", d.empdra);
    q.setParam("empfra", d.empfra);
    q.setParam("emprcp", d.emprcp);
    q.setParam("empcra", d.empcra);
    q.setParam("empere", d.empere);
    // The number is text in the struct but goes to the query as an integer: " 12 " binds 12, and
    // blank text binds a null instead of 0.
    q.setParam("empnre", d.empnre.trimmed().isEmpty() ? QVariant() : QVariant(d.empnre.trimmed().toInt()));
    q.setParam("empbre", d.empbre);
    q.setParam("empcmr", d.empcmr);
    // The cut applies to both tables, since both writers come through here; the form's field holds
    // up to 60 characters.
    q.setParam("empcre", d.empcre.left(20));
    q.setParam("empufr", d.empufr);
    q.setParam("empcer", d.empcer);
    q.setParam("empemr", d.empemr);
}
} // namespace

void gravarresponsavel(Connection& conexao, const DadosResponsavel& d) {
    Dataset q(conexao);
    q.sql().add(
        "update or insert into rsp (codigo, empras, empdra, empfra, emptip, emprcp, empcra, empere, ");
    q.sql().add("empnre, empbre, empcmr, empcre, empufr, empcer, empemr, empctc, empndr) ");
    q.sql().add("values (0, :empras, :empdra, :empfra, :emptip, :emprcp, :empcra, :empere, ");
    q.sql().add(":empnre, :empbre, :empcmr, :empcre, :empufr, :empcer, :empemr, :empctc, :empndr) ");
    q.sql().add("matching (codigo) ");
    ligarcolunas(q, d);
    // emptip is bound here because ligarcolunas also serves the emp update, whose SQL has no such
    // parameter.
    q.setParam("emptip", d.emptip);
    q.exec();
}

int copiarresponsavelparaempresas(Connection& conexao, const DadosResponsavel& d) {
    Dataset q(conexao);
    q.sql().add("update emp set empras=:empras, empdra=:empdra, empfra=:empfra, emprcp=:emprcp, ");
    q.sql().add("empcra=:empcra, empere=:empere, empnre=:empnre, empbre=:empbre, empcmr=:empcmr, ");
    q.sql().add("empcre=:empcre, empufr=:empufr, empcer=:empcer, empemr=:empemr, empctc=:empctc, ");
    q.sql().add("empndr=:empndr ");
    ligarcolunas(q, d);
    return q.exec();
}
