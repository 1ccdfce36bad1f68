/*
 * Runs the bank and current-account rules against a test database, writing through runWrite on
 * tdm.zco and reading the tables back. A bank is checked, saved and then looked up, renamed,
 * deleted or given current accounts. The user held in atual() is shared state that the save itself
 * consults: it decides which establishments a rename reaches, so it has to be set before saving.
 * The code returned by the first save ties the later steps to the same bank.
 */
#include "registries/auxiliary/banks/banks.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class Banks : public ToolsTest {
protected:
    // Gives a bank that passes verificarbanco as long as numero and nome are filled, so a test
    // spoils just the field it is about. bancod is not set here; a test that changes a stored bank
    // puts the code of the first save in it.
    static Banco banco(const QString& numero, const QString& nome) {
        Banco b;
        b.bannum = numero;
        b.bannom = nome;
        b.agenum = "12345";
        b.agenom = "CENTRO";
        b.banraz = "R1";
        return b;
    }
};

TEST_F(Banks, TheBankNumberIsWrittenWithThreeDigits) {
    EXPECT_EQ(numerodobanco("1"), "001");
    EXPECT_EQ(numerodobanco("104"), "104");
    // A blank stays empty instead of becoming "000", so it can still be told apart from a typed
    // number.
    EXPECT_EQ(numerodobanco(" "), "");
    const int cod = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, 21, banco("1", "BANCO DO BRASIL")); });
    EXPECT_GT(cod, 0);
    Dataset q(tdm.zco);
    q.setSql(sqlbancos());
    q.setParam("emp", 21);
    q.open();
    EXPECT_EQ(numerodobanco(q.field("bannum").asString()), "001");
    // Saved as "1" and found as "001": the three-digit form is the one to look up.
    EXPECT_EQ(nomedobanco(tdm.zco, "001"), "BANCO DO BRASIL");
}

TEST_F(Banks, TheChecksOfTheSave) {
    // Each case leaves one field wrong, so the message can come from that field alone.
    Banco b = banco("", "X");
    EXPECT_EQ(verificarbanco(b).message, "Informe o Código do Banco (001=Banco do Brasil - 104=Cef)");
    b = banco("1", "");
    EXPECT_EQ(verificarbanco(b).message, "Informe o Nome do Banco");
    b = banco("1", "BB");
    b.agenum = "1234";
    EXPECT_EQ(verificarbanco(b).message, "Informe o Código da Agência Com 5 Posições (Cógigo da Agência + Digito)");
    // "1234" is one position short. "1234X" has five, and the last one, the check digit, may be a
    // letter.
    b.agenum = "1234X";
    EXPECT_TRUE(verificarbanco(b).message.isEmpty());
    b.agenom.clear();
    EXPECT_EQ(verificarbanco(b).message, "Informe o Nome da Agência");
}

TEST_F(Banks, RenamingReachesOnlyTheEstablishmentsTheUserMayOpen) {
    // The three establishments get their own row for the same bank number. The code of the row in
    // 21 is kept because the rename starts from it.
    const int a = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, 21, banco("1", "BB")); });
    runWrite(tdm.zco, [&] { gravarbanco(tdm.zco, 22, banco("1", "BB")); });
    runWrite(tdm.zco, [&] { gravarbanco(tdm.zco, 23, banco("1", "BB")); });
    // User 5 may open establishments 21 and 22.
    atual().usuarioatual = 5;
    atual().loginusuario = "ANA";
    atual().tipousuario = 0;
    // An aem row pairs a user with an establishment. User 5 gets none for 23, which is why that
    // row still reads BB after the rename.
    db.exec("insert into aem (aemcod, aememp) values (5, 21)");
    db.exec("insert into aem (aemcod, aememp) values (5, 22)");
    Banco b = banco("1", "BANCO DO BRASIL");
    // With its code filled in, the save changes the stored row; the list below still has three
    // rows, not four.
    b.bancod = a;
    runWrite(tdm.zco, [&] { gravarbanco(tdm.zco, 21, b); });
    EXPECT_EQ(db.scalar("select list(banemp || ':' || bannom, ' ') from (select * from ban order by banemp)"),
              "21:BANCO DO BRASIL 22:BANCO DO BRASIL 23:BB");
    // The supervisor renames them all.
    atual().usuarioatual = 1;
    atual().loginusuario = "SUPERVISOR";
    b.bannom = "BB SA";
    // No aem row was inserted for user 1, yet 23 is renamed too: the supervisor's reach does not
    // depend on that table.
    runWrite(tdm.zco, [&] { gravarbanco(tdm.zco, 21, b); });
    EXPECT_EQ(db.scalar("select count(*) from ban where bannom='BB SA'"), "3");
}

TEST_F(Banks, ABankInUseNamesAWorker) {
    const int a = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, 21, banco("1", "BB")); });
    // An empty name means that no worker uses the bank.
    EXPECT_TRUE(funcionariodobanco(tdm.zco, 21, a).isEmpty());
    Worker(21, 7).name("ANA").set("funbco", a).insert(db);
    EXPECT_EQ(funcionariodobanco(tdm.zco, 21, a), "ANA");
    EXPECT_EQ(recusadaexclusaodobanco("ANA"), "Cadastro utilizado anteriormente, processo cancelado\n\n   Ex: ANA");
    // The deletion goes through although ANA still points to the bank. Asking funcionariodobanco
    // first is therefore up to the caller.
    runWrite(tdm.zco, [&] { excluirbanco(tdm.zco, 21, a); });
    EXPECT_EQ(db.scalar("select count(*) from ban"), "0");
}

TEST_F(Banks, CurrentAccountsAreKeyedByTheirNumberAndKeepTheBanksReason) {
    const int a = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, 21, banco("1", "BB")); });
    ContaCorrente c;
    EXPECT_EQ(verificarcontacorrente(c).message, "Informe o Número da Conta Corrente");
    c.banc_c = "12345-6";
    EXPECT_TRUE(verificarcontacorrente(c).message.isEmpty());
    // Twelve digits fit neither a Cpf (11) nor a Cnpj (14), so the length is refused before any
    // check digit counts.
    c.bancgc = "112223330001";
    EXPECT_EQ(verificarcontacorrente(c).message, "Informe Cnpj ou Cpf para o Cnpj Vinculado");
    // The right length, but the check digits for 112223330001 are 81, not 82.
    c.bancgc = "11222333000182";
    EXPECT_EQ(verificarcontacorrente(c).message, "Cnpj/Cei Inválido");
    c.bancgc = "52998224725";
    EXPECT_TRUE(verificarcontacorrente(c).message.isEmpty());
    c.banedo = "777";
    runWrite(tdm.zco, [&] { gravarcontacorrente(tdm.zco, 21, a, c); });
    // The same object saved under another number adds a second row and leaves the first as it was.
    c.banc_c = "99999-9";
    runWrite(tdm.zco, [&] { gravarcontacorrente(tdm.zco, 21, a, c); });
    // bannum and banraz were not set in c: the save copies them from the bank, the number in its
    // three-digit form.
    EXPECT_EQ(db.scalar("select list(banc_c || ':' || bannum || ':' || banedo || ':' || bancgc || ':' || banraz, ' ') "
                        "from (select * from cco order by banc_c)"),
              "12345-6:001:777:52998224725:R1 99999-9:001:777:52998224725:R1");
    Banco b = banco("1", "BB");
    b.bancod = a;
    b.banraz = "R2";
    // Saving the bank carries the new banraz to both of its current accounts, so the copies stay
    // equal to the bank's value.
    runWrite(tdm.zco, [&] { gravarbanco(tdm.zco, 21, b); });
    EXPECT_EQ(db.scalar("select count(*) from cco where banraz='R2'"), "2");
    runWrite(tdm.zco, [&] { excluircontacorrente(tdm.zco, 21, a, "12345-6"); });
    EXPECT_EQ(db.scalar("select list(banc_c) from cco"), "99999-9");
}

} // namespace
