/*
 * Storage and checks for a company's banks (ban) and the current accounts under them (cco). A
 * form's values become a Banco, are checked and then saved; as with the account, a row read before
 * goes through updateRecord and any other through an update-or-insert. The two tables overlap:
 * each account carries a copy of its bank's data, taken from ban when the account is saved. Saving
 * a bank also spreads its name to rows with the same number and its banraz to its accounts. The
 * bank should therefore be stored before its accounts.
 */
#include "registries/auxiliary/banks/banks.h"

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/number_routines.h"

QString sqlbancos() {
    return "select * from BAN where banemp=:emp order by bannom";
}

QString sqlcontascorrentes() {
    return "select * from CCO where ccoemp=:emp and ccocod=:cod";
}

// Brings a typed number to one form, so that "1" and "001" stand for the same bank. An empty text
// stays empty, and text that is not an integer comes back merely trimmed.
QString numerodobanco(const QString& digitado) {
    const QString t = digitado.trimmed();
    if (t.isEmpty()) return t;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? numerocomzeros(3, 0, n) : t;
}

// These names are the columns updateRecord compares and writes, so a column added here also needs
// its value set in gravarbanco and in bancodosvalores.
const RecordFields& camposbanco() {
    static const RecordFields campos = {
        textField("bannum", "Nº Banco\nFebraban", 3, "1"),
        textField("bannom", "Nome do Banco  (Curto)", 40),
        textField("bancmp", "Cód. Com-\npensação", 3),
        textField("agenum", "Cod. da\nAgência", 5, "A1"),
        textField("agenom", "Nome da Agência", 30),
        textField("agecid", "Cidade", 30),
        textField("ageest", "Uf", 2, "A"),
        textField("banraz", "Razão C/C", 5),
        textField("banide", "Id. Bancária", 15),
    };
    return campos;
}

// `bancod` is not among the values and is not set here; the caller supplies it for a change, since
// gravarbanco decides by it between a change and a new bank.
Banco bancodosvalores(const RecordValues& v) {
    Banco b;
    b.bannum = v.text("bannum");
    b.bannom = v.text("bannom");
    b.bancmp = v.text("bancmp");
    b.agenum = v.text("agenum");
    b.agenom = v.text("agenom");
    b.agecid = v.text("agecid");
    b.ageest = v.text("ageest");
    b.banide = v.text("banide");
    b.banraz = v.text("banraz");
    return b;
}

// Returns the first problem with the field it belongs to, or an empty refusal. The agency needs at
// least five characters after trimming, so "1234" is refused and "12345" passes; the clearing
// code, city, state, banraz and banide may be empty.
Refusal verificarbanco(const Banco& b) {
    if (b.bannum.trimmed().isEmpty()) return {"Informe o Código do Banco (001=Banco do Brasil - 104=Cef)", "bannum"};
    if (b.bannom.trimmed().isEmpty()) return {"Informe o Nome do Banco", "bannom"};
    if (b.agenum.trimmed().size() < 5)
        return {"Informe o Código da Agência Com 5 Posições (Cógigo da Agência + Digito)", "agenum"};
    if (b.agenom.trimmed().isEmpty()) return {"Informe o Nome da Agência", "agenom"};
    return {};
}

// Searches by number in every company, not just the current one, so a name registered elsewhere
// can be found. Gives an empty text when no row has the number.
QString nomedobanco(Connection& conexao, const QString& bannum) {
    Dataset q(conexao);
    q.setSql("select first 1 * from ban where bannum=:num");
    q.setParam("num", numerodobanco(bannum).toInt());
    q.open();
    return q.isEmpty() ? QString() : q.field("bannom").asString();
}

// Saves the bank, then carries its name and banraz to the rows that repeat them, and returns its
// code. The two later updates run for a change and for a new bank alike.
int gravarbanco(Connection& conexao, int empresa, const Banco& b, const LoadedRecord& lido) {
    const int numero = numerodobanco(b.bannum).toInt();
    int codigo = b.bancod;
    if (b.bancod > 0 && !lido.isEmpty()) {
        RecordValues digitado;
        digitado.set("bannum", QString::number(numero));
        for (const auto& [coluna, valor] :
             {std::pair{"bannom", b.bannom}, {"bancmp", b.bancmp}, {"agenum", b.agenum}, {"agenom", b.agenom},
              {"agecid", b.agecid}, {"ageest", b.ageest}, {"banide", b.banide}, {"banraz", b.banraz}})
            digitado.set(coluna, valor);
        // The number is kept as a number: compared and written as one.
        LoadedRecord lidonumero = lido;
        // Both sides are turned into plain integers as text: a row shown as "001" and a typed "1"
        // both become "1", so the number does not count as changed.
        lidonumero.shown.set("bannum", QString::number(lido.shown.integer("bannum")));
        updateRecord(conexao, "ban", camposbanco(), "banemp=:banemp and bancod=:bancod", lidonumero, digitado,
                     [&](Dataset& q) {
                         q.setParam("bannum", numero);
                         q.setParam("banemp", empresa);
                         q.setParam("bancod", b.bancod);
                     });
    } else {
    Dataset q(conexao);
    q.sql().add("update or insert into ban (banemp, bancod, bannum, bannom, bancmp, agenum, agenom, ");
    q.sql().add("agecid, ageest, banide, banraz) ");
    // Code 0 draws a new one from the generator; any other code matches the company's own row.
    q.sql().add("values (:emp, case when :cod=0 then gen_id (GEN_BANCOS_ID, 1) else :cod end, :num, ");
    q.sql().add(":nom, :cmp, :age, :nag, :cid, :est, :ide, :raz) matching (banemp, bancod) ");
    q.sql().add("returning (bancod) ");
    q.setParam("emp", empresa);
    q.setParam("cod", b.bancod);
    q.setParam("num", numero);
    q.setParam("nom", b.bannom.trimmed());
    q.setParam("cmp", b.bancmp.trimmed());
    q.setParam("age", b.agenum.trimmed());
    q.setParam("nag", b.agenom.trimmed());
    q.setParam("cid", b.agecid.trimmed());
    q.setParam("est", b.ageest.trimmed());
    q.setParam("ide", b.banide.trimmed());
    q.setParam("raz", b.banraz.trimmed());
    q.exec();
    codigo = int(q.field("bancod").asInteger());
    }
    // The name follows the bank number, but only where the user may go: every establishment for the
    // supervisor, the establishments released to the user otherwise.
    const ValoresAtuais& v = atual();
    // Any one of the three tests is enough to reach every establishment.
    const bool todas = v.tipousuario == 2 || v.loginusuario == "SUPERVISOR" || v.usuarioatual == 1;
    Dataset r(conexao);
    // The current company is always included. For a user with companies 5 and 8 released, saving
    // bank 1 in company 5 renames bank 1 in 5 and 8 but not in 9; with :todas=1 it is renamed in
    // all of them.
    r.sql().add("update ban set bannom=:nom where bannum=:num and (banemp=:emp or :todas=1 or ");
    r.sql().add("banemp in (select aememp from aem where aemcod=:usu)) ");
    r.setParam("nom", b.bannom.trimmed());
    r.setParam("num", numero);
    r.setParam("emp", empresa);
    r.setParam("todas", todas ? 1 : 0);
    r.setParam("usu", v.usuarioatual);
    r.exec();
    r.sql().clear();
    r.clearParams();
    // Uses `codigo`, not b.bancod, which is still 0 for a new bank. Only banraz is passed on here;
    // the other copied columns are filled when an account is saved.
    r.setSql("update cco set banraz=:raz where ccoemp=:emp and ccocod=:cod ");
    r.setParam("raz", b.banraz.trimmed());
    r.setParam("emp", empresa);
    r.setParam("cod", codigo);
    r.exec();
    return codigo;
}

// Finds one employee of the company who uses the bank, whose name serves as the example in the
// refusal message. An empty result means none was found.
QString funcionariodobanco(Connection& conexao, int empresa, int bancod) {
    Dataset q(conexao);
    q.setSql("select first 1 funnom from fun where funemp=:emp and funbco=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", bancod);
    q.open();
    return q.isEmpty() ? QString() : q.field("funnom").asString();
}

QString recusadaexclusaodobanco(const QString& funcionario) {
    return "Cadastro utilizado anteriormente, processo cancelado\n\n   Ex: " + funcionario;
}

// Removes the row for good and does not check whether it is in use; funcionariodobanco has to be
// asked first.
void excluirbanco(Connection& conexao, int empresa, int bancod) {
    Dataset q(conexao);
    q.setSql("delete from BAN where banemp=:emp and bancod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", bancod);
    q.exec();
}

// The number is required, the linked document is optional. When given, its length chooses the
// check: 11 characters are validated as a CPF, 14 as a CNPJ, and any other length is refused
// before either runs.
Refusal verificarcontacorrente(const ContaCorrente& c) {
    if (c.banc_c.trimmed().isEmpty()) return {"Informe o Número da Conta Corrente", "banc_c"};
    const QString cgc = c.bancgc.trimmed();
    if (!cgc.isEmpty()) {
        if (cgc.size() != 11 && cgc.size() != 14) return {"Informe Cnpj ou Cpf para o Cnpj Vinculado", "bancgc"};
        if ((cgc.size() == 11 && !validarcpf(cgc)) || (cgc.size() == 14 && !validarcnpj(cgc)))
            return {"Cnpj/Cei Inválido", "bancgc"};
    }
    return {};
}

const RecordFields& camposcontacorrente() {
    static const RecordFields campos{textField("banc_c", "Conta", 15), textField("banide", "", 20),
                                     textField("banedo", "", 20), textField("bancgc", "", 14)};
    return campos;
}

// Works in up to three steps: the user's own columns if the account was read before, then the copy
// of the bank's data, and last banraz.
void gravarcontacorrente(Connection& conexao, int empresa, int bancod, const ContaCorrente& c,
                         const LoadedRecord& lido) {
    // The account number is part of the key, so the row counts as read only while the number is
    // the same. If "123" was read and "456" is typed, the save goes to the update-or-insert under
    // the new number.
    const bool relida = !lido.isEmpty() && lido.shown.text("banc_c") == c.banc_c.trimmed();
    if (relida) {
        RecordValues v;
        v.set("banc_c", c.banc_c.trimmed());
        v.set("banide", c.banide.trimmed());
        v.set("banedo", c.banedo.trimmed());
        v.set("bancgc", c.bancgc.trimmed());
        // Runs before the bank's data are copied, so a row changed by someone else stops the save
        // here, with the exception leaving the method.
        updateRecord(conexao, "cco", camposcontacorrente(), "ccoemp=:emp and ccocod=:cod and banc_c=:c_c", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empresa);
                         q.setParam("cod", bancod);
                         q.setParam("c_c", c.banc_c.trimmed());
                     });
    }
    // The bank's columns come from its stored row and not from the caller, so the bank must
    // already exist.
    Dataset b(conexao);
    b.setSql("select * from ban where banemp=:emp and bancod=:cod ");
    b.setParam("emp", empresa);
    b.setParam("cod", bancod);
    b.open();
    Dataset q(conexao);
    if (relida) {
        // The bank's own data, copied as a new account's is.
        q.sql().add("update cco set bannum=:num, bannom=:nom, bancmp=:cmp, agenum=:age, agenom=:nag, agecid=:cid, ");
        q.sql().add("ageest=:est where ccoemp=:emp and ccocod=:cod and banc_c=:c_c ");
    } else {
        // Company, bank and account number together identify the row: an account already stored
        // under them is updated, otherwise one is inserted.
        q.sql().add("update or insert into cco (ccoemp, ccocod, bannum, bannom, bancmp, agenum, agenom, ");
        q.sql().add("                           agecid, ageest, banide, banc_c, banedo, bancgc) ");
        q.sql().add("values (:emp, :cod, :num, :nom, :cmp, :age, :nag, :cid, :est, :ide, :c_c, :edo, :cgc) ");
        q.sql().add("matching (ccoemp, ccocod, banc_c) ");
    }
    q.setParam("emp", empresa);
    q.setParam("cod", bancod);
    // ban keeps the number as a number; the account receives the text form that numerodobanco
    // gives.
    q.setParam("num", numerodobanco(b.field("bannum").asString()));
    q.setParam("nom", b.field("bannom").asString());
    q.setParam("cmp", b.field("bancmp").asString());
    q.setParam("age", b.field("agenum").asString());
    q.setParam("nag", b.field("agenom").asString());
    q.setParam("cid", b.field("agecid").asString());
    q.setParam("est", b.field("ageest").asString());
    q.setParam("ide", c.banide.trimmed());
    q.setParam("c_c", c.banc_c.trimmed());
    q.setParam("edo", c.banedo.trimmed());
    q.setParam("cgc", c.bancgc.trimmed());
    q.exec();
    // The reason is the bank's.
    q.sql().clear();
    // The same query object is reused, so the earlier statement's parameters are dropped before
    // the shorter one is set.
    q.clearParams();
    // Neither statement above writes banraz, so this one completes the copy for both paths.
    q.setSql("update cco set banraz=:raz where ccoemp=:emp and ccocod=:cod and banc_c=:c_c ");
    q.setParam("raz", b.field("banraz").asString());
    q.setParam("emp", empresa);
    q.setParam("cod", bancod);
    q.setParam("c_c", c.banc_c.trimmed());
    q.exec();
}

// The number is compared as passed, without trimming, while the save stores it trimmed; pass the
// value as it was read from the table.
void excluircontacorrente(Connection& conexao, int empresa, int bancod, const QString& banc_c) {
    Dataset q(conexao);
    q.setSql("delete from CCO where ccoemp=:emp and ccocod=:cod and banc_c=:c_c ");
    q.setParam("emp", empresa);
    q.setParam("cod", bancod);
    q.setParam("c_c", banc_c);
    q.exec();
}
