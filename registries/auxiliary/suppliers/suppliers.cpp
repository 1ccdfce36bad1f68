/*
 * Defines the supplier record and the rules and statements that check, store and delete it. The
 * checks return refusals, of which an empty list lets the save go on. The registration number is
 * compared and stored in one form, passed through retirarpontuacao and trimmed, and the duplicate
 * lookup relies on this. The two write functions run on the caller's connection and hold no state
 * of their own.
 */
#include "registries/auxiliary/suppliers/suppliers.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"
#include "registries/auxiliary/common/registry_writes.h"

const QStringList& tiposdecadastro() {
    static const QStringList t{"CNPJ", "CEI", "CPF"};
    return t;
}

const RecordFields& camposfornecedor() {
    static const RecordFields c = [] {
        RecordFields f{textField("pjunom", "Nome / Razão Social", 40, "A1"),
                       listField("pjutip", "Cadastro", tiposdecadastro()),
                       textField("pjucgc", "Cnpj / Cei / Cpf", 18),
                       textField("pjuend", "Endereço", 40, "A1"),
                       integerField("pjunum", "Nº", 6),
                       textField("pjubai", "Bairro", 20, "A1"),
                       textField("pjucid", "Municipio", 40, "A1"),
                       listField("pjuest", "Uf", siglasuf()),
                       textField("pjucep", "Cep", 8, "A1"),
                       textField("pjuddd", "Ddd", 2, "1"),
                       textField("pjufon", "Fone", 8, "1"),
                       textField("pjuddf", "Ddd", 2, "1"),
                       textField("pjufax", "Fax", 8, "1"),
                       textField("pjuddc", "Ddd", 2, "1"),
                       textField("pjucel", "Celular", 8, "1"),
                       textField("pjuema", "E-Mail", 60)};
        return f;
    }();
    return c;
}

// For example, "3" gives entry 3 of siglasuf(), while a number past the end of the list gives 0. A
// text such as "3x" also gives 0, because toInt returns 0 when the conversion fails.
int indiceestadofornecedor(const QString& coluna) {
    const QString t = coluna.trimmed();
    if (!t.isEmpty() && t.at(0).isDigit()) {
        const int i = t.toInt();
        return i >= 0 && i < siglasuf().size() ? i : 0;
    }
    return indiceuf(t);
}

Refusals verificardocumentofornecedor(int tipo, const QString& numero) {
    const QString n = retirarpontuacao(numero).trimmed();
    if (!n.isEmpty() && !validardocumento(n, tipo)) return {{"Código Informado É Incorreto, Verifique", "pjucgc"}};
    return {};
}

Refusals verificarfornecedor(const RecordValues& digitado) {
    if (digitado.text("pjunom").isEmpty()) return {{"Informe o Nome / Razão Social", "pjunom"}};
    // Emptiness is tested on the number as it would be stored, and before the check by kind, which
    // lets an empty number pass.
    if (retirarpontuacao(digitado.text("pjucgc")).trimmed().isEmpty())
        return {{"Cnpj / Cpf / Cei - Preenchimento Obrigatório", "pjucgc"}};
    return verificardocumentofornecedor(digitado.integer("pjutip"), digitado.text("pjucgc"));
}

QString outrofornecedorcomdocumento(Connection& conexao, int empresa, int codigo, const QString& numero) {
    Dataset q(conexao);
    // The supplier being edited is left out by its code, so its own number is not reported as a
    // repeat. The parameter must have the same form as gravarfornecedor stores, or equal numbers
    // would not match.
    q.setSql("select pjunom from pju where pjuemp=:emp and pjucod<>:cod and pjucgc=:cgc ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.setParam("cgc", retirarpontuacao(numero).trimmed());
    q.open();
    return q.isEmpty() ? QString() : q.field("pjunom").asString();
}

QString perguntadocumentorepetido(int tipo, const QString& nome) {
    // value() returns an empty text for a kind outside the list, where an index operator would be
    // out of range.
    const QString tipotexto = tiposdecadastro().value(tipo);
    return tipotexto + " Cadastrado Para " + nome + "\n\nConfirma Prosseguir Com Outro Cadastro e Mesmo " +
           tipotexto;
}

void gravarfornecedor(Connection& conexao, int empresa, int codigo, bool novo, const LoadedRecord& lido,
                      const RecordValues& digitado, const QDate& competencia) {
    RecordValues v = digitado;
    // Only the copy is normalized; the caller's typed values stay as they were.
    v.set("pjucgc", retirarpontuacao(digitado.text("pjucgc")).trimmed());
    gravarlinha(conexao, "pju", camposfornecedor(), {"pjuemp", "pjucod"}, {"pjuadm"}, novo, lido, v,
                [&](Dataset& q) {
                    q.setParam("pjuemp", empresa);
                    q.setParam("pjucod", codigo);
                    q.setParam("pjuadm", competencia);
                    // The e-mail is bound in lower case, whatever case was typed.
                    q.setParam("pjuema", v.text("pjuema").toLower());
                });
}

// The vre entries go first, so none is left pointing to a supplier already gone. Both deletes
// belong to the caller's transaction and should be committed together.
void excluirfornecedor(Connection& conexao, int empresa, int codigo) {
    Dataset q(conexao);
    q.setSql("delete from vre where vreemp=:emp and vrecod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.exec();
    q.setSql("delete from pju where pjuemp=:emp and pjucod=:cod ");
    // The new SQL text has its own parameters, so both are bound again.
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.exec();
}

QString sqlfornecedores() {
    return "select * from pju where pjuemp=:emp order by pjunom ";
}

QString sqlfornecedor() {
    return "select * from pju where pjuemp=:emp and pjucod=:cod ";
}
