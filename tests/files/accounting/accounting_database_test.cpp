/*
 * Runs the accounting layouts, account registrations and postings against a temporary database and
 * compares the rows they leave with literal values. Three fixtures build on one another: the first
 * supplies establishments, layout rows and cost centres, the second a chart of accounts, the third
 * an open competence and a batch to post. The code under test works through conexao, with its
 * writes wrapped in runWrite except for contabilizardireto, which is called bare. Rows are
 * prepared with db.exec and read back with db.scalar. Several tests end conexao's read before
 * db.exec changes rows.
 */
#include "files/accounting/accounting_export.h"
#include "files/accounting/accounting_layout.h"
#include "files/accounting/accounting_plan.h"
#include "files/accounting/accounting_posting.h"
#include "files/accounting/ge_export.h"

#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/payitems/default_pay_items.h"
#include "registries/workers/registrycopy/registry_copy.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// Employer 1 with establishments 1 (head office of 11444777, plan 5) and 2 (its branch); employer 2 with
// establishment 3. Each has the 23 layout rows the registry makes. Plan 5: "01.01" ADMINISTRACAO (1) and
// "01.02" VENDAS (2) at level 2.
class AccountingDatabase : public ::testing::Test {
protected:
    // Employers go in before the establishments that refer to them, and conexao is opened once
    // those rows are in place. The derived fixtures call this first and build on its rows.
    void SetUp() override {
        Employer(1).insert(db);
        Employer(2).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        Establishment(1, 2).name("FILIAL").cnpj("11444777000242").costCentres(5).insert(db);
        Establishment(2, 3).name("OUTRA").cnpj("06990590000123").insert(db);
        // Establishment 1 gets the root and branch number of its own CNPJ, 11444777 and 0001. The
        // competence rows of the posting tests are keyed by that same root.
        db.exec("update emp set empcg1='11444777', empcg2='0001' where empcod=1");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '01.01', 'ADMINISTRACAO', 2)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '01.02', 'VENDAS', 2)");
        conexao.open(db.settings());
        // One write per establishment. The layout SQL receives the establishment's number twice,
        // as a number in emp and as text in cod.
        for (int emp : {1, 2, 3})
            runWrite(conexao, [&] {
                Dataset q(conexao);
                q.setSql(sqlleiautecontabilpadrao());
                q.setParam("emp", emp);
                q.setParam("cod", QString::number(emp));
                q.exec();
            });
    }
    // The derived fixtures inherit this, so a test closes by hand only a connection it opened
    // itself.
    void TearDown() override {
        conexao.endRead();
        conexao.close();
    }
    // Declared before conexao because members are destroyed in reverse order: the connection goes
    // first and the database it points to afterwards.
    TempDatabase db;
    Connection conexao{"accounting"};
};

// conferircampo judges a field before it is saved and returns a corrected copy, so the size
// compared is the one in the result. A month of size 1 with a separator is refused and comes back
// as 3, two digits plus the separator. The CNPJ field must be exactly 14. Field 8 with size 0
// needs a confirmation, and passes once the flag is true. Field 19 is cut from 4 to 1 without a
// message.
TEST_F(AccountingDatabase, ALayoutFieldIsSavedWithItsFinalPosition) {
    const struct {
        CampoDoLeiaute campo;
        bool confirmado;
        ConferenciaDoCampo::Passo passo;
        const char* mensagem;
        int tamanho;
    } casos[] = {
        {{1, 1, 12, 10}, false, ConferenciaDoCampo::Gravar, "", 10},
        {{4, 1, 5, 1, 0, 0, 2}, false, ConferenciaDoCampo::Recusar, "Para Adicionar Separador de Data Informe Tamanho + 1", 3},
        {{4, 1, 5, 2, 0, 0, 0}, false, ConferenciaDoCampo::Gravar, "", 2},
        {{22, 1, 1, 15}, false, ConferenciaDoCampo::Recusar, "Tamanho Informado Para o Cnpj é Incorreto, Verifique", 15},
        {{22, 1, 1, 14}, false, ConferenciaDoCampo::Gravar, "", 14},
        {{8, 1, 0, 0}, false, ConferenciaDoCampo::ConfirmarZerado, "Confirma o Preenchimento Zerado", 0},
        {{8, 1, 0, 0}, true, ConferenciaDoCampo::Gravar, "", 0},
        {{19, 1, 40, 4}, false, ConferenciaDoCampo::Gravar, "", 1},
    };
    for (const auto& k : casos) {
        const ConferenciaDoCampo r = conferircampo(k.campo, k.confirmado);
        EXPECT_EQ(r.passo, k.passo) << k.campo.seq;
        EXPECT_EQ(r.mensagem, k.mensagem);
        EXPECT_EQ(r.campo.tam, k.tamanho);
    }
    EXPECT_TRUE(conferircampo({4, 1, 5, 1, 0, 0, 2}, false).focotamanho);
    // The end position is derived on saving: start 12 and size 10 give 12 + 10 - 1 = 21.
    runWrite(conexao, [&] { gravarcampo(conexao, 1, {1, 1, 12, 10, 3, 0, 0}); });
    EXPECT_EQ(db.scalar("select lcopfi || '/' || lcopre from lco where lcoemp=1 and lcoseq=1"), "21/3");
    // A start of 0 means the field has no position, so the end is saved as 0 and not as 0 + 3 - 1
    // = 2.
    runWrite(conexao, [&] { gravarcampo(conexao, 1, {2, 1, 0, 3}); });
    EXPECT_EQ(db.scalar("select lcopfi from lco where lcoemp=1 and lcoseq=2"), "0");
    EXPECT_EQ(posicaoproposta(conexao, 1, 0), 1); // no row saved with that kind yet
    conexao.endRead();
    // With the rows moved to kind 0, field 1 ending at 21 counts, and the next free position
    // proposed is 22.
    db.exec("update lco set lcotip=0 where lcoemp=1");
    EXPECT_EQ(posicaoproposta(conexao, 1, 0), 22);
}

// "EMPRESA" entered: lcotip 0 in all 23 rows; nothing written when nothing changed.
TEST_F(AccountingDatabase, TheSettingsGoIntoEveryRow) {
    ConfiguracaoDoLeiaute c = lerconfiguracao(conexao, 1);
    ASSERT_TRUE(c.existe);
    // The registry's rows carry another kind, so 0 is a real change and the first save has
    // something to write.
    c.lcotip = 0;
    c.lconiv = 1;
    c.lcoarq = "CONTAB.TXT";
    EXPECT_TRUE(runWrite(conexao, [&] { return gravarconfiguracao(conexao, 1, "1", c); }));
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=1 and lcotip=0 and lconiv=1 and lcoarq='CONTAB.TXT'"), "23");
    // The same values again: the result is false because the rows already hold them.
    EXPECT_FALSE(runWrite(conexao, [&] { return gravarconfiguracao(conexao, 1, "1", c); }));
    // Establishment 2 has the same layout rows, which shows that the save is limited to the
    // establishment given.
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=2 and lcotip=0"), "0");
}

// Provision 12 stores code 10012, kind 2 and its text; saving again updates the row.
TEST_F(AccountingDatabase, AccountsOfTheEstablishment) {
    // A new ContaDoItem has neither a debit nor a credit account, and that is refused. One side is
    // enough, as the later check with just a debit shows.
    ContaDoItem conta;
    EXPECT_EQ(conferircontasdaempresa(conta)->message, "Informe Conta Débito ou Conta Crédito");
    // Provisions are numbered from 1 but provisoes() is indexed from 0, so provision 12 takes its
    // text from index 11. Its code is 10000 + 12, which contabilizacaodocodigo turns back into 12.
    conta.procod = codigodacontabilizacao(12, 0);
    conta.pronom = provisoes()[11];
    conta.procde = "3101";
    conta.protde = 1;
    EXPECT_FALSE(conferircontasdaempresa(conta).has_value());
    runWrite(conexao, [&] { gravarcontasdaempresa(conexao, 1, conta); });
    EXPECT_EQ(db.scalar("select procod || '/' || lcptip || '/' || pronom || '/' || protde from lcp where lcpemp=1"),
              "10012/2/PROVISAO ABONO PECUNIÁRIO/1");
    EXPECT_EQ(contabilizacaodocodigo(10012), 12);
    // Just the credit account changes. The count of 1 shows that the second save found the
    // existing row instead of adding another.
    conta.proccr = "2101";
    runWrite(conexao, [&] { gravarcontasdaempresa(conexao, 1, conta); });
    EXPECT_EQ(db.scalar("select count(*) || '/' || max(proccr) from lcp where lcpemp=1"), "1/2101");
    // The row is addressed by establishment 1, kind 2, centre 0 and code 10012, the same values it
    // was stored under.
    runWrite(conexao, [&] { excluirconta(conexao, 1, 2, 0, 10012); });
    EXPECT_EQ(db.scalar("select count(*) from lcp"), "0");
}

// Mended: the copies reach only the current employer's other establishments and keep the kinds of debit and
// credit; a centre copy keeps the establishment's own rows (lcppcc 0).
TEST_F(AccountingDatabase, CopiesKeepToTheEmployerAndKeepWhatIsNotCopied) {
    // Establishment 1 itself is left out, and so is 3, which belongs to employer 2.
    EXPECT_EQ(outrosestabelecimentos(conexao, 1, 1), QList<int>{2});
    conexao.endRead();
    // The source rows get recognisable values: a start equal to their sequence and the code XX.
    // The target keeps its own code B and loses the rows above 10, so the copy has to update some
    // rows and insert others.
    db.exec("update lco set lcopin=lcoseq, lcotam=1, lcocod='XX' where lcoemp=1");
    db.exec("update lco set lcocod='B' where lcoemp=2");
    db.exec("delete from lco where lcoemp=2 and lcoseq>10");
    runWrite(conexao, [&] { copiarleiaute(conexao, 1, 2); });
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=2 and lcopin=lcoseq"), "23");
    // Sequences 0 to 10 are the 11 rows that survived in the target. They still hold B, so lcocod
    // is not copied over an existing row, while the positions are copied in all 23.
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=2 and lcocod='B'"), "11");

    ContaDoItem conta;
    conta.procod = 1;
    conta.pronom = "SALARIO";
    conta.procde = "3101";
    conta.protde = 1;
    conta.protcr = 1;
    // The same item is stored twice: once for the establishment (lcppcc 0) and once for centre 1
    // under account 01.01.
    runWrite(conexao, [&] {
        gravarcontasdaempresa(conexao, 1, conta);
        gravarcontasdocentro(conexao, 1, 1, "01.01", conta);
    });
    conexao.endRead();
    // A row that exists just in the target. The count of 2 after the copy shows that it was
    // replaced, not kept beside the two copied rows.
    db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod) values (2, 0, 0, '', 99)");
    runWrite(conexao, [&] { copiarcontas(conexao, 1, 2); });
    EXPECT_EQ(db.scalar("select count(*) || '/' || min(protde) || '/' || min(protcr) from lcp where lcpemp=2"), "2/1/1");
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=3"), "0");

    // Copies centre 1 to centre 2. The new row takes the target's account 01.02 and keeps the
    // debit account 3101.
    runWrite(conexao, [&] { copiarcontasdocentro(conexao, 1, 1, 2, "01.02"); });
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=1 and lcppcc=0"), "1");
    EXPECT_EQ(db.scalar("select lcpcta || '/' || procde from lcp where lcpemp=1 and lcppcc=2"), "01.02/3101");
}

// empecl decides whose layout an establishment uses. At first establishment 2 uses its own, number
// 2; the value 1 sends it to the shared layout, number 0; the value 2 selects the fixed record.
TEST_F(AccountingDatabase, TheSharedLayoutIsASettingOfTheEstablishment) {
    EXPECT_EQ(empresadoleiaute(conexao, 2), 2);
    db.exec("update emp set empecl=1 where empcod=2");
    EXPECT_EQ(empresadoleiaute(conexao, 2), 0);
    db.exec("update emp set empecl=2 where empcod=2");
    EXPECT_EQ(formacontabil(conexao, 2), FormaContabil::RegistroFixo);
}

// The chart: mask "9.9.99.999" (four levels), plan 7, linked centres of plan 8 under "9.99".
class AccountingPlan : public AccountingDatabase {
protected:
    // The base SetUp must come first, since establishment 1 is updated at the end.
    void SetUp() override {
        AccountingDatabase::SetUp();
        // An earlier year with another chart and shorter masks. The tests expect chart 7 and its
        // four levels, so a load that picked this row would be noticed.
        db.exec("insert into mscctb (mscemp, mscano, msccod, mscpco, mscccc, mscpcc) values (1, 2025, 6, '9.9', 6, '9')");
        db.exec("insert into mscctb (mscemp, mscano, msccod, mscpco, mscccc, mscpcc) values (1, 2026, 7, '9.9.99.999', 8, '9.99')");
        // Level 3 under a four-level mask: an account that exists but does not take entries.
        // pcopsp holds the same code without dots.
        db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01', '3101', 31, 'SALARIOS', 3)");
        db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.001', '3101001', 311, 'SALARIOS ADM', 4)");
        db.exec("insert into pccctb (pccemp, pcocta, pcccta, pcccod, pccnom, pccniv) values (8, '3101001', '1.01', 5, 'ADM', 2)");
        db.exec("insert into his (hisemp, hiscod, hisnom) values (0, 15, 'FOLHA DO MES')");
        db.exec("update emp set emphis=0, empflc=1 where empcod=1");
    }
};

// The loaded ValoresAtuais feeds the later checks: its masks, levels and plan numbers decide how a
// typed account, history or centre is completed or refused.
TEST_F(AccountingPlan, ChartLevelsHistoriesAndLinkedCentres) {
    ValoresAtuais v;
    // 99 is a marker. Establishment 2 has no row in mscctb, so its load fails and must leave the
    // values already held untouched.
    v.codigoplanocontas = 99;
    EXPECT_FALSE(carregarplanocontabil(conexao, 2, v)); // "Plano de Contas Inexistente, Contate Nosso Suporte"
    EXPECT_EQ(v.codigoplanocontas, 99);
    ASSERT_TRUE(carregarplanocontabil(conexao, 1, v));
    EXPECT_EQ(v.codigoplanocontas, 7);
    EXPECT_EQ(v.niveisconta, 4);
    EXPECT_EQ(v.niveiscentrocontabil, 2);
    EXPECT_EQ(v.ordemcentrovinculado, 1);

    EXPECT_EQ(codigocommascara("3101001", v.mascaraconta), "3.1.01.001");
    EXPECT_EQ(codigocommascara("31", v.mascaraconta), "3.1");
    // Typed without dots, the account is still found and completed to 3.1.01, then refused because
    // it is at level 3 of 4. The completed code is returned along with the refusal.
    SaidaDaConta s = sairdaconta(conexao, v, "3101", {});
    EXPECT_EQ(s.conta, "3.1.01");
    EXPECT_EQ(s.recusa, "Conta Informada Não é de Lançamento");
    s = sairdaconta(conexao, v, "3.1.01.001", {});
    EXPECT_TRUE(s.recusa.isEmpty());
    // A centre is demanded because this account has a linked centre in pccctb.
    EXPECT_TRUE(s.exigecentro);
    // No account 9 exists, so the callback supplies the choice: an account together with its
    // level, here 4, which makes it acceptable.
    s = sairdaconta(conexao, v, "9", [] { return std::make_optional(std::make_pair(QString("3.1.01.001"), 4)); });
    EXPECT_EQ(s.conta, "3.1.01.001");

    EXPECT_EQ(sairdohistorico(conexao, v, 77).recusa, "Historico Não Localizado");
    EXPECT_EQ(sairdohistorico(conexao, v, 15).texto, "FOLHA DO MES");
    // Code 0 stands for no history, so it yields neither a text nor a refusal, unlike the unknown
    // code 77.
    const SaidaDoHistorico zero = sairdohistorico(conexao, v, 0);
    EXPECT_TRUE(zero.texto.isEmpty() && zero.recusa.isEmpty());

    // Typed digits are put through the centre mask 9.99 first: 102 becomes 1.02, which is not
    // linked to the account, and 101 becomes 1.01, which is.
    EXPECT_EQ(sairdocentro(conexao, v, "102", "3.1.01.001", true, {}).recusa,
              "Centro Informado Não é Vinculado ao Plano Informado");
    EXPECT_EQ(sairdocentro(conexao, v, "101", "3.1.01.001", true, {}).centro, "1.01");
    // An empty centre is sent back through voltar alone, so a caller that looks just at recusa
    // would take it as accepted.
    const SaidaDoCentro vazio = sairdocentro(conexao, v, "", "3.1.01.001", true, {});
    EXPECT_TRUE(vazio.voltar);
    EXPECT_TRUE(vazio.recusa.isEmpty());
}

// The posting: head office 1, root 11444777, chart 7, centres of plan 5, histories of 0.
class AccountingPosting : public AccountingPlan {
protected:
    void SetUp() override {
        AccountingPlan::SetUp();
        // The competence is found by CNPJ root and by month written as MM/YYYY. Without this row a
        // posting is refused.
        db.exec("insert into ctr (ctrcg1, ctrdte, ctrsie) values ('11444777', '06/2026', 'ABERTO')");
        // The sequences carry the year in their names, so these two serve months of 2026 and no
        // other year.
        db.exec("create sequence GEN_LCT2026COD_ID");
        db.exec("create sequence GEN_LOTE2026");
        l.lancamento = QDate(2026, 6, 30);
        l.nomedolote = "FOLHA06";
        l.mes = QDate(2026, 6, 1);
        l.competenciaatual = QDate(2026, 6, 1);
        l.empresamatriz = 1;
        l.raizcnpj = "11444777";
        l.numerobasecgc = "11444777000161";
        l.codigoplanocontas = 7;
        l.codigoplanocentros = 5;
    }
    // Builds a line with one account: type 0 fills the debit and the other types the credit. A
    // single entry, type 2, therefore needs its debit account set by the test. The value must be
    // readable by Money::parse, as the result is dereferenced unchecked.
    LancamentoContabil linha(int tipo, const QString& conta, const char* valor) {
        LancamentoContabil x;
        x.tipolcto = tipo;
        (tipo == 0 ? x.pro_cde : x.pro_ccr) = conta;
        x.cal_val = *Money::parse(QString::fromLatin1(valor));
        return x;
    }
    LoteDaContabilizacao l;
};

// Each case satisfies the checks that come before its own. The first call has both flags false and
// still reports the missing integration, which fixes the order.
TEST_F(AccountingPosting, RefusalsInOrderAndTheBatchAlreadyPosted) {
    EXPECT_EQ(conferirantesdacontabilizacao(conexao, false, false, l)->message, "Sistema Não Integrado Com a Contabilidade");
    EXPECT_EQ(conferirantesdacontabilizacao(conexao, true, false, l)->message, "Sem Dados Para Exportação Contábil");
    LoteDaContabilizacao semnome = l;
    // A name made of blanks counts as no name.
    semnome.nomedolote = "  ";
    EXPECT_EQ(conferirantesdacontabilizacao(conexao, true, true, semnome)->message, "Informe o Nome do Lote");
    LoteDaContabilizacao semmatriz = l;
    semmatriz.empresamatriz = 0;
    EXPECT_EQ(conferirantesdacontabilizacao(conexao, true, true, semmatriz)->message,
              "Matriz Para Lançamentos Não Localizada");
    EXPECT_FALSE(conferirantesdacontabilizacao(conexao, true, true, l).has_value());
    // Mended: the check reads the head office's entries, where the posting writes them.
    db.exec("insert into lct (lctemp, lctcod, lctdia, lctori, lctlot, lctnlo) values (1, 900, '2026-06-30', 'F', 3, 'FOLHA06')");
    // The number, name and date in the message come from the entry found, so the user knows which
    // batch to delete.
    EXPECT_EQ(conferirantesdacontabilizacao(conexao, true, true, l)->message,
              "Necessário Excluir o Lote 3/FOLHA06 Importado Em 30/06/2026");
}

TEST_F(AccountingPosting, AClosedOrMissingCompetencePostsNothing) {
    EXPECT_FALSE(conferircompetencia(conexao, l).has_value());
    db.exec("update ctr set ctrsie='FECHADO'");
    EXPECT_EQ(conferircompetencia(conexao, l), QString("Liberar a Competência 06/2026 no Sistema Contabil"));
    // The posting tests the competence itself and throws, so a caller that skipped
    // conferircompetencia still writes nothing.
    EXPECT_THROW(contabilizardireto(conexao, l, {linha(0, "3.1.01.001", "10")}), DatabaseError);
    db.exec("delete from ctr");
    EXPECT_EQ(conferircompetencia(conexao, l), QString("Liberar a Competência 06/2026 no Sistema Contabil"));
    EXPECT_EQ(db.scalar("select count(*) from lct"), "0");
    db.exec("insert into ctr (ctrcg1, ctrdte, ctrsie) values ('11444777', '06/2026', '')");
    LoteDaContabilizacao outroano = l;
    // There is no competence row for 01/2027 either, yet the message names the sequences: they are
    // checked before the competence.
    outroano.mes = QDate(2027, 1, 1);
    EXPECT_EQ(conferircompetencia(conexao, outroano),
              QString("Geradores do Ano 2027 Não Criados no Sistema Contabil: GEN_LCT2027COD_ID, GEN_LOTE2027"));
}

// Three lines, the second's account missing from the chart: the first and the third posted with
// consecutive numbers in one batch; a single entry is posted once on its credit side with lctcde 2.
TEST_F(AccountingPosting, LinesPostedAndRefusedInOneBatch) {
    db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '2.1.01.001', '2101001', 211, 'SALARIOS A PAGAR', 4)");
    // An entry of another origin already in the month. Its number 41 and lot 8 are continued, so
    // the batch starts at 42 in lot 9.
    db.exec("insert into lct (lctemp, lctcod, lctdia, lctnum, lctori, lctlot) values (1, 900, '2026-06-10', 41, 'C', 8)");
    LancamentoContabil unico = linha(2, "2.1.01.001", "300");
    // linha put the account on the credit side, so the debit is added here to complete the single
    // entry.
    unico.pro_cde = "3.1.01.001";
    // Both a history code and a free text are given. lctln1 ends up as FOLHA DO MES, the text of
    // code 15, so the code prevails.
    unico.pro_hpc = 15;
    unico.pro_dhc = "TEXTO DA LINHA";
    const ResultadoDaContabilizacao r = contabilizardireto(
        conexao, l, {linha(0, "3.1.01.001", "1000"), linha(1, "9.9.99.999", "250"), unico});
    // Two of three lines. The refused one uses up no number, which is why 42 is followed directly
    // by 43.
    EXPECT_EQ(r.lancados, 2);
    EXPECT_EQ(r.lote, 9);
    EXPECT_EQ(db.scalar("select list(lctnum || ':' || lctlot || ':' || lctlte || ':' || lctcde || ':' || lctcpc || ':' "
                        "|| lctval, ' ') from (select * from lct where lctori='F' order by lctnum)"),
              "42:9:1:0:3.1.01.001:1000.00 43:9:1:2:2.1.01.001:300.00");
    // The reduced code 211 and the account's name are read from the chart, not from the line.
    EXPECT_EQ(db.scalar("select lctln1 || '/' || lctrpc || '/' || lctncp from lct where lctnum=43"),
              "FOLHA DO MES/211/SALARIOS A PAGAR");
    // Refused lines stay in the result in their original order, so the listing can show them
    // beside the posted ones.
    ASSERT_EQ(r.linhas.size(), 3);
    // The account column is 30 wide: 10 characters and 20 blanks.
    EXPECT_EQ(linhadalistagem(r.linhas[1]), "9.9.99.999" + QString(20, u' ') + " CONTA NAO LOCALIZADA           " +
                                                 "    250,00 ERRO - NAO IMPORTADO");
    EXPECT_EQ(linhadalistagem(r.linhas[0]),
              "3.1.01.001" + QString(20, u' ') + " " + QString(30, u' ') + "   1.000,00  lancamento importado");
    const ReportDocument d = listagemdacontabilizacao("EMPRESA MODELO LTDA", QDate(2026, 12, 19), "FOLHA06", r.linhas);
    EXPECT_TRUE(d.pageText(0).contains("EXPORTACAO CONTABIL (FOLHA06)"));
    EXPECT_TRUE(d.pageText(0).contains("ERRO - NAO IMPORTADO"));
}

// Errors roll the whole batch back: a centre missing is a refusal line, but a failing insert (a history
// text too long for lctln1) leaves nothing posted.
TEST_F(AccountingPosting, AFailingLineRollsTheWholeBatchBack) {
    LancamentoContabil centro = linha(0, "3.1.01.001", "5");
    // The account is valid and just the centre is missing. The listing then shows the centre's
    // code in the account column.
    centro.pro_ccd = "99.99";
    LancamentoContabil longo = linha(0, "3.1.01.001", "7");
    longo.pro_dhd = QString(80, u'X');
    const ResultadoDaContabilizacao r = contabilizardireto(conexao, l, {centro, linha(0, "3.1.01.001", "1")});
    EXPECT_EQ(linhadalistagem(r.linhas[0]),
              "99.99" + QString(25, u' ') + "  C. DE CUSTOS NAO LOCALIZADO         5,00 ERRO - NAO IMPORTADO");
    // A refusal does not undo the batch: the second line was posted.
    EXPECT_EQ(db.scalar("select count(*) from lct"), "1");
    LoteDaContabilizacao outro = l;
    // A batch named FOLHA06 already stands under this date.
    outro.nomedolote = "FOLHA06B";
    // The good line comes first on purpose. It is inserted before the long one fails, so a count
    // still at 1 proves that it was undone.
    EXPECT_THROW(contabilizardireto(conexao, outro, {linha(0, "3.1.01.001", "1"), longo}), DatabaseError);
    EXPECT_EQ(db.scalar("select count(*) from lct"), "1");
}

// The GE registration: every pay item of the employer (not by establishment) and provision, per centre of
// the level; a second registration adds nothing and keeps what was typed. The entries of a month then come
// without accounts (lct 1).
TEST_F(AccountingDatabase, TheGeRegistrationAndItsEntries) {
    db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 9003, 'TOTAL PROVENTOS')");
    db.exec("insert into pro (empreg, procod, pronom) values (2, 7, 'OUTRO EMPREGADOR')");
    // Employer 1 has 2 pay items and plan 5 has 2 centres, hence 2 x 2 = 4 rows of kind 1. The 28
    // rows of kind 3 are 14 provisions for 2 centres. Employer 2's item 7 adds nothing.
    runWrite(conexao, [&] { registrarleiautege(conexao, 1, 1, 5, 1, 1); });
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=1 and lcptip=1"), "4");
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=1 and lcptip=3"), "28");
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=1 and lcotip=1 and lconiv=1"), "23");
    conexao.endRead();
    // Stands for an account typed by the user, which the second registration must not overwrite.
    db.exec("update lcp set procde='3101' where lcpemp=1 and procod=1 and lcppcc=1");
    // A third item gives 3 x 2 = 6 rows, so repeating the registration is also how new pay items
    // are added.
    db.exec("insert into pro (empreg, procod, pronom) values (1, 20, 'DIARIAS')");
    runWrite(conexao, [&] { registrarleiautege(conexao, 1, 1, 5, 1, 1); });
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=1 and lcptip=1"), "6");
    EXPECT_EQ(db.scalar("select procde from lcp where lcpemp=1 and procod=1 and lcppcc=1"), "3101");
    EXPECT_TRUE(temleiautege(conexao, 1, 1));
    EXPECT_FALSE(temleiautege(conexao, 1, 0));

    // An establishment without layout rows gets its row 0.
    conexao.endRead();
    db.exec("delete from lco where lcoemp=3");
    // Registered without a centre plan, the item gets one row and not one per centre. Employer 2
    // has a single pay item, hence the count of 1.
    runWrite(conexao, [&] { registrarleiautege(conexao, 3, 2, 0, 0, 0); });
    EXPECT_EQ(db.scalar("select lcoseq || '/' || lcotip from lco where lcoemp=3"), "0/0");
    EXPECT_EQ(db.scalar("select count(*) from lcp where lcpemp=3 and lcptip=0"), "1");

    // June 2026: total earnings 2.000,00 in the establishment, PIS 1 %.
    conexao.endRead();
    // A provision row without debit or credit accounts.
    db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom) values (1, 2, 0, '', 10011, 'PIS SOBRE FOLHA')");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-06-01', 1, 9003, 2000, '01.01')");
    EntradasDaContabilizacao e;
    e.emp = 1;
    e.mac = QDate(2026, 6, 1);
    e.tip = 0;
    e.lct = 1;
    e.lcp = 1;
    // The rate is a percentage: 1 % of 2.000,00 gives 20,00.
    e.pis = Money::fromInt(1);
    QList<LancamentoContabil> r = lancamentosdomes(conexao, e, false);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].pro_cod, 10011);
    EXPECT_EQ(r[0].cal_val.format(",0.00"), "20,00");
    EXPECT_TRUE(lancamentosdomes(conexao, e, true).isEmpty());
}

// Mended: the Part numbered each line by an unlocked max + 1 and committed line by line. The batch is one
// write that locks the competence: a second workstation posting meanwhile is refused with nothing written,
// and after the first has committed its numbers follow the first's.
TEST_F(AccountingPosting, ASecondWorkstationCannotTakeTheSameNumbers) {
    // A separate connection to the same database plays the second workstation.
    Connection estacaob{"estacaob"};
    estacaob.open(db.settings());
    {
        // Never committed, so the lock on the competence row lasts until this block ends and is
        // then released.
        WriteTransaction primeira(conexao);
        Dataset trava(conexao);
        trava.setSql("select ctrsie from ctr where ctrcg1='11444777' and ctrdte='06/2026' with lock");
        trava.open();
        // The other connection gets an error while the row is locked, so the caller has to post
        // again later.
        EXPECT_THROW(contabilizardireto(estacaob, l, {linha(0, "3.1.01.001", "10")}), DatabaseError);
    }
    EXPECT_EQ(db.scalar("select count(*) from lct"), "0");
    contabilizardireto(conexao, l, {linha(0, "3.1.01.001", "10"), linha(0, "3.1.01.001", "11")});
    LoteDaContabilizacao segunda = l;
    segunda.nomedolote = "FOLHA06B";
    // Posted after the first batch is committed, so it reads numbers 1 and 2 as taken and
    // continues with 3, in lot 2.
    contabilizardireto(estacaob, segunda, {linha(0, "3.1.01.001", "20")});
    EXPECT_EQ(db.scalar("select list(lctnum || '/' || lctlot || '/' || lctlte, ' ') from "
                        "(select * from lct order by lctnum)"),
              "1/1/1 2/1/1 3/2/2");
    // TearDown closes just conexao, so this connection is ended and closed here.
    estacaob.endRead();
    estacaob.close();
}
