/*
 * Tests the rules beneath the cost centre forms: plans and their masks, account codes, use by
 * workers, deletion and deactivation, and the data of takers with their addresses and texts. A
 * code is first checked against the mask, then against the accounts of the plan; a taker then goes
 * through prepararconta, which fills and corrects the account in place, before gravarconta writes
 * it. Part of the result comes from the database, which works out levels and the search form, so
 * those values are read back from the tables. In pcc, pccemp holds the plan's number and not an
 * establishment's.
 */
#include "registries/auxiliary/costcentres/account_rules.h"
#include "registries/auxiliary/costcentres/cost_centres.h"
#include "registries/auxiliary/costcentres/takers.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

// Plan 7, mask 9.999.999, with the accounts 1, 1.001, 1.001.001, 1.001.004, 1.1, 1.10 and 1.15.
class CostCentres : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // The 0 levels are replaced by the database, which counts 3 from the mask.
        db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc, cc0niv) values (7, 7, 'PLANO', '9.999.999', 0)");
        int cod = 1;
        // The codes follow this order, so 1.001.004 is account 4, the one that later tests use by
        // number.
        for (const char* cta : {"1", "1.001", "1.001.001", "1.001.004", "1.1", "1.10", "1.15"})
            conta(cod++, cta);
    }
    // Writes the row with a code chosen by the caller and does not use the plan's generator.
    // Without tomtip the account is no taker.
    void conta(int cod, const QString& cta, int tomtip = 0) {
        db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip) values (7, %1, '%2', 'CONTA %2', %3)")
                    .arg(cod)
                    .arg(cta)
                    .arg(tomtip));
    }
    // Shows the accounts still in the plan. Deleted ones stay in the table with another value in
    // ativo, so a plain count would include them.
    QString ativas() const {
        return db.scalar("select list(pcccta, ' ') from (select pcccta from pcc where pccemp=7 and ativo=1 "
                         "order by pcccta)");
    }
};

TEST_F(CostCentres, PlanMaskTakesOnlyDotsAndNines) {
    EXPECT_EQ(verificarplano("", "9.99").message, "Informe a Descrição do Centro de Custos");
    EXPECT_EQ(verificarplano("OBRAS", " ").message, "Informe a Mascara do Centro de Custos");
    const Refusal letra = verificarplano("OBRAS", "9.9A9");
    EXPECT_EQ(letra.message, "Informe Apenas \".\" e \"9\" Para a Mascara OK");
    EXPECT_EQ(letra.field, "cc0mcc");
    EXPECT_TRUE(verificarplano("OBRAS", "9.999.999").message.isEmpty());
}

TEST_F(CostCentres, TheDatabaseCountsThePlanLevelsFromItsMask) {
    // The name is trimmed and put in capitals, cc0pco takes the plan's own code, and the mask's
    // three groups give level 3.
    runWrite(tdm.zco, [&] { gravarplano(tdm.zco, 8, " obras ", "9.999.999"); });
    EXPECT_EQ(db.scalar("select cc0niv || '|' || cc0pco || '|' || cc0nom from cc0 where cc0cod=8"), "3|8|OBRAS");
    // Saving again with two groups recounts the levels to 2. Plan 7 must keep its 3, so the count
    // touches the saved plan alone.
    runWrite(tdm.zco, [&] { gravarplano(tdm.zco, 8, "OBRAS", "99.99"); });
    EXPECT_EQ(db.scalar("select cc0niv from cc0 where cc0cod=8"), "2");
    EXPECT_EQ(db.scalar("select cc0niv from cc0 where cc0cod=7"), "3");
}

TEST_F(CostCentres, TheDatabaseKeepsTheLevelAndTheSearchFormOfAnAccount) {
    // The search form is the code without its dots: 1.001.004 becomes 1001004.
    EXPECT_EQ(db.scalar("select pccniv || '|' || pccpsp from pcc where pccemp=7 and pcccta='1.001.004'"),
              "3|1001004");
}

TEST_F(CostCentres, APlanUsedByAnEstablishmentStaysAndAFreeOneGoesWithItsAccounts) {
    Establishment(1, 21).costCentres(7).insert(db);
    // An address of account 2, to show that the plan's deletion also clears the table of
    // addresses.
    db.exec("insert into pccend (pccemp, pcccod, pccseq, tomend) values (7, 2, 5, 'RUA A')");
    EXPECT_TRUE(planoemuso(tdm.zco, 7));
    // Releases the plan: its use is read from emppcc of the establishments.
    db.exec("update emp set emppcc=0");
    tdm.zco.commit(); // the next reading sees the change
    EXPECT_FALSE(planoemuso(tdm.zco, 7));
    runWrite(tdm.zco, [&] { excluirplano(tdm.zco, 7); });
    EXPECT_EQ(db.scalar("select count(*) from cc0 where cc0cod=7"), "0");
    EXPECT_EQ(db.scalar("select count(*) from pcc where pccemp=7"), "0");
    EXPECT_EQ(db.scalar("select count(*) from pccend where pccemp=7"), "0");
}

TEST_F(CostCentres, DeletingAnAccountTakesItsSubtreeOnly) {
    // 1.001 takes 1.001.001 and 1.001.004; 1.1 takes nothing else: 1.10 and 1.15 are siblings.
    runWrite(tdm.zco, [&] { excluirconta(tdm.zco, 7, "1.001"); });
    EXPECT_EQ(ativas(), "1 1.1 1.10 1.15");
    // "1.1" is also how "1.10" and "1.15" begin. A match on the leading text alone would take them
    // too; what lies below 1.1 has to begin with "1.1.".
    runWrite(tdm.zco, [&] { excluirconta(tdm.zco, 7, "1.1"); });
    EXPECT_EQ(ativas(), "1 1.10 1.15");
    // Deleting marks the rows instead of removing them: 1.001, 1.001.001, 1.001.004 and 1.1 make
    // four.
    EXPECT_EQ(db.scalar("select count(*) from pcc where ativo=9"), "4");
}

TEST_F(CostCentres, AnAccountIsInUseThroughTheWorkersOfItsSubtree) {
    Establishment(1, 21).costCentres(7).insert(db);
    // The worker points to the account by its code text in functa, so an account counts as used
    // when that text is its own code or lies below it.
    db.exec("insert into dme (dmeemp, dmecod, dmemac, emppcc, functa) values (21, 1, '2024-03-01', 7, '1.10')");
    EXPECT_TRUE(contaemuso(tdm.zco, 7, "1.10"));
    // 1.10 lies below 1, so the account above is in use as well.
    EXPECT_TRUE(contaemuso(tdm.zco, 7, "1"));
    EXPECT_FALSE(contaemuso(tdm.zco, 7, "1.1")); // 1.10 is no account below 1.1
    EXPECT_FALSE(contaemuso(tdm.zco, 7, "1.001"));
    db.exec("update emp set emppcc=0");
    EXPECT_FALSE(contaemuso(tdm.zco, 7, "1.10")); // no establishment uses the plan
}

TEST_F(CostCentres, OnlyLastLevelAccountsWithoutActiveWorkersDeactivate) {
    // The arguments are the account's level and the number of levels of the plan: 2 of 3 is
    // refused, 3 of 3 passes.
    EXPECT_EQ(recusadadesativacao(2, 3), "Permitido Desativar Somente Contas de Último Nível");
    EXPECT_TRUE(recusadadesativacao(3, 3).isEmpty());
    // The workers are looked for in every establishment that uses the plan, not in an establishment
    // numbered like the plan.
    Establishment(1, 21).costCentres(7).insert(db);
    Establishment(1, 22).costCentres(7).insert(db);
    // The worker is in the second establishment, so a search that stopped at the first one would
    // miss it. funpcc 4 is account 1.001.004.
    Worker(22, 5).set("funpcc", 4).set("funcon", 0).insert(db);
    EXPECT_TRUE(contacomfuncionariosativos(tdm.zco, 7, 4));
    EXPECT_FALSE(contacomfuncionariosativos(tdm.zco, 7, 3));
    // With 84 in funcon the worker no longer counts as active, and the account becomes free to
    // deactivate.
    db.exec("update fun set funcon=84");
    EXPECT_FALSE(contacomfuncionariosativos(tdm.zco, 7, 4));
    // The last argument is the value stored in pccafp; 0 deactivates.
    runWrite(tdm.zco, [&] { ativarconta(tdm.zco, 7, 4, 0); });
    EXPECT_EQ(db.scalar("select pccafp from pcc where pccemp=7 and pcccod=4"), "0");
}

TEST_F(CostCentres, TheTreeListsTheKindNumberOnTheLastLevelOnly) {
    // Both accounts get the same kind, so the difference in the list can come from their level
    // alone.
    db.exec("update pcc set tomtip=1 where pcccta in ('1.001', '1.001.004')");
    Dataset q(tdm.zco);
    q.setSql(sqlcontas());
    q.setParam("niv", 3);
    q.setParam("emp", 7);
    // Lists the accounts that have not been deactivated.
    q.setParam("afp", 1);
    q.open();
    ASSERT_TRUE(q.locate("pcccta", {"1.001.004"}));
    EXPECT_EQ(q.field("tipo").asString().trimmed(), "150");
    ASSERT_TRUE(q.locate("pcccta", {"1.001"}));
    EXPECT_EQ(q.field("tipo").asString().trimmed(), "");
}

// One typed code and the exact message expected for it under the mask 9.999.999.
struct CasoDeConta {
    const char* digitado;
    const char* mensagem; // "" when the code passes
};

TEST_F(CostCentres, TheAccountCodeFollowsTheMask) {
    // Messages are compared to the last character: the one for "1001" ends in a space and the one
    // for "2" does not. "1.001.0010" has ten characters against the nine of the mask. "1.1" and
    // "1.10" pass because the last group may be shorter than its part of the mask.
    const CasoDeConta casos[] = {
        {"", "Informe a Conta Dentro do Padrão do Centro de Custos"},
        {"2", "A Primeira Conta de Nível 1 é Permitida Somente Para a Conta \"1\""},
        {"1001", "A Primeira Conta de Nível 1 é Permitida Somente Para a Conta \"1\" "},
        {"1.001.0010", "Informe a Conta Com o Tamanho Máximo Dentro do Padrão do Centro de Custos"},
        // Position 4: the mask has a digit where the code has a ".".
        {"1.1.001", "Favor Ajustar a Posição 4 Para Conteúdo Numérico de Acordo Com o Padrão do Centro de Custos"},
        // Position 6: the mask has a "." where the code has a digit.
        {"1.0001", "Favor Ajustar a Posição 6 Para \".\" de Acordo Com o Padrão do Centro de Custos"},
        {"1.1", ""},
        {"1.10", ""},
        {"1.001.002", ""},
    };
    for (const CasoDeConta& c : casos)
        EXPECT_EQ(verificarformatodaconta("9.999.999", c.digitado).recusa.message, QString::fromUtf8(c.mensagem))
            << c.digitado;
    // The level is the number of groups, and the ancestors are listed from the top down without
    // the code itself.
    const ContaVerificada v = verificarformatodaconta("9.999.999", "1.001.002");
    EXPECT_EQ(v.nivel, 3);
    EXPECT_EQ(v.ancestrais, QStringList({"1", "1.001"}));
}

TEST_F(CostCentres, EveryAncestorMustExistAndANewCodeMustBeFree) {
    // Removes the top account and leaves those below it, so 1.001 exists without its parent.
    db.exec("delete from pcc where pcccta='1'");
    EXPECT_EQ(verificarconta(tdm.zco, 7, "9.999.999", "1.001", false).recusa.message,
              "Conta Anterior a Conta Informada (1) é Inexistente, Informe Grupo Cadastrado");
    conta(20, "1");
    // The last argument tells whether the code is for a new account. With true an existing code is
    // refused, and the message shows the name of its holder; with false the same code passes.
    EXPECT_EQ(verificarconta(tdm.zco, 7, "9.999.999", "1.001", true).recusa.message,
              "Conta Informada Já Existe no Cadastro do Centro de Custos\n\n--> CONTA 1.001");
    EXPECT_TRUE(verificarconta(tdm.zco, 7, "9.999.999", "1.001", false).recusa.message.isEmpty());
    // Account 1 is there again, so the message names 1.002, the ancestor that is missing.
    EXPECT_EQ(verificarconta(tdm.zco, 7, "9.999.999", "1.002.001", true).recusa.message,
              "Conta Anterior a Conta Informada (1.002) é Inexistente, Informe Grupo Cadastrado");
    EXPECT_TRUE(verificarconta(tdm.zco, 7, "9.999.999", "1.001.002", true).recusa.message.isEmpty());
}

TEST_F(CostCentres, TheProposalIsTheNextSibling) {
    // The last group goes up by one and is padded to the width of its part of the mask: 001
    // becomes 002. A single group, 1, becomes 2.
    EXPECT_EQ(propostadeconta("1.001", "9.999.999"), "1.002");
    EXPECT_EQ(propostadeconta("1.001.004", "9.999.999"), "1.001.005");
    EXPECT_EQ(propostadeconta("1", "9.999.999"), "2");
}

TEST_F(CostCentres, APlanAccountGeneratorIsNamedFromItsCode) {
    // The plan's code is written with two digits: 7 gives CC07.
    EXPECT_EQ(geradordoplano(7), "GEN_CC07_ID");
    // The plan's accounts 1 to 7 were written without the generator: it moves past them.
    const int primeira = runWrite(tdm.zco, [&] { return novaconta(tdm.zco, 7); });
    const int segunda = runWrite(tdm.zco, [&] { return novaconta(tdm.zco, 7); });
    EXPECT_EQ(primeira, 8);
    // The second call goes on from the first, although no account 8 was written in between.
    EXPECT_EQ(segunda, 9);
}

// A last-level taker of plan 7 for establishment 21, whose GPS, third-parties and FPAS codes are
// 2100, 0115 and 515.
class Takers : public CostCentres {
protected:
    void SetUp() override {
        CostCentres::SetUp();
        Establishment(1, 21).costCentres(7).set("empcpg", "2100").set("empcte", "0115").set("empcfp", "515").insert(db);
        // The municipality may be in the table already, hence the update or insert. Its name has
        // 30 characters, longer than the city field of a taker keeps.
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO DA CAPITAL DO ESTADO', 'SP') matching (cmucod)");
    }
    // A taker that passes the checks for a third-level account: code 50 and 1.001.050 are free,
    // the parent 1.001 exists and the registration has right check digits. The GPS, third-parties
    // and FPAS codes are left empty, to be filled by prepararconta.
    Conta tomador(int tipo) const {
        Conta c;
        c.plano = 7;
        c.pcccod = 50;
        c.pcccta = "1.001.050";
        c.pccnom = "TOMADOR";
        c.tomtip = tipo;
        c.tommat = "11222333000181";
        c.tomfap = Money::parse(u"1,5").value();
        return c;
    }
};

TEST_F(Takers, EmptyCodesComeFromTheEstablishmentAndBadOnesAreRefused) {
    Conta c = tomador(1);
    // The account is changed in place. The three empty codes are now filled, so from here on a
    // refusal comes from the one code spoiled below.
    EXPECT_TRUE(prepararconta(tdm.zco, c, 3, 21).message.isEmpty());
    EXPECT_EQ(c.tomgps + "|" + c.tomcte + "|" + c.tomcfp, "2100|0115|515");
    c.tomgps = "0000";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message,
              "Pô Colega, Informe o Código da Gps Corretamente, Colabore Com Voce Mesmo no Futuro");
    // Three digits are refused too, and the refusal names the field to return to.
    c.tomgps = "210";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).field, "tomgps");
    // The space is taken out before the length is checked, so "2 631" passes as 2631 and is kept
    // that way.
    c.tomgps = "2 631";
    EXPECT_TRUE(prepararconta(tdm.zco, c, 3, 21).message.isEmpty());
    EXPECT_EQ(c.tomgps, "2631");
    c.tomcfp = "00";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message,
              "Caramba Colega, Faça Seu Trabalho Bem Feito. Informe o Código de Fpas Corretamente");
}

TEST_F(Takers, ATakerNeedsItsRegistrationAndOnlyCasualWorkersKeepTheFap) {
    Conta c = tomador(1);
    c.tommat.clear();
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message, "Cnpj - Preenchimento Obrigatório Para o Tipo (Sefip) Informado");
    // The check digits for this number should be 81.
    c.tommat = "11222333000182";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message, "Código Informado É Incorreto, Verifique");
    // Starts again from a valid taker, as the registration was spoiled above.
    c = tomador(1);
    ASSERT_TRUE(prepararconta(tdm.zco, c, 3, 21).message.isEmpty());
    // The FAP of 1,5 is set to zero without a refusal, because kind 1 does not keep it.
    EXPECT_EQ(c.tomfap, Money());
    Conta avulso = tomador(3);
    // Kind 3 passes without a registration, and its FAP stays.
    avulso.tommat.clear();
    ASSERT_TRUE(prepararconta(tdm.zco, avulso, 3, 21).message.isEmpty());
    EXPECT_EQ(avulso.tomfap, Money::parse(u"1,5").value());
    // Written: kind 1 with FAP 0, kind 3 with its FAP.
    runWrite(tdm.zco, [&] { gravarconta(tdm.zco, c, {}); });
    // tomador() gives both accounts the same code and number, so the second one needs its own
    // before it is written.
    avulso.pcccod = 51;
    avulso.pcccta = "1.001.051";
    runWrite(tdm.zco, [&] { gravarconta(tdm.zco, avulso, {}); });
    EXPECT_EQ(db.scalar("select list(pcccod || ':' || tomtip || ':' || tomfap, ' ') from "
                        "(select * from pcc where pcccod in (50, 51) order by pcccod)"),
              "50:1:0.0000 51:3:1.5000");
}

TEST_F(Takers, AMunicipalityFillsCityAndStateAndAnUnknownOneIsRefused) {
    Conta c = tomador(1);
    // City and state were left empty and are taken from the municipality's row.
    c.tomcmu = "3550308";
    ASSERT_TRUE(prepararconta(tdm.zco, c, 3, 21).message.isEmpty());
    // The first 20 of the name's 30 characters.
    EXPECT_EQ(c.tomcid, "SAO PAULO DA CAPITAL");
    EXPECT_EQ(c.tomest, "SP");
    c.tomcmu = "1";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message, "Municipio Informado É Inexistente");
}

TEST_F(Takers, ADuplicateCodeIsRefusedAtSaving) {
    Conta c = tomador(0);
    // This code belongs to account 4, while the account being saved is 50. The message gives the
    // code of the holder.
    c.pcccta = "1.001.004";
    EXPECT_EQ(prepararconta(tdm.zco, c, 3, 21).message, "Conta Já Cadastrada Com o Código 4");
}

TEST_F(Takers, AKindUsedByWorkersStaysAsStored) {
    db.exec("update pcc set tomtip=1 where pcccod=4");
    // The kind chosen is 2, against the 1 stored for account 4.
    Conta c = tomador(2);
    c.pcccod = 4;
    c.pcccta = "1.001.004";
    // No worker uses the account yet, so the new kind stands.
    EXPECT_FALSE(manterotipo(tdm.zco, c, 3));
    EXPECT_EQ(c.tomtip, 2);
    db.exec("insert into dme (dmeemp, dmecod, dmemac, emppcc, funpcc) values (21, 1, '2024-03-01', 7, 4)");
    // Now a dme row points to account 4. The stored kind is put back in c, and the result tells
    // the caller that the choice was dropped.
    EXPECT_TRUE(manterotipo(tdm.zco, c, 3));
    EXPECT_EQ(c.tomtip, 1);
}

TEST_F(Takers, TheMainAddressIsNeitherChangedNorDeleted) {
    // The first argument is the address's sequence and the second tells a deletion (true) from a
    // change (false). Sequence 0 is the main address; 3 is an ordinary one and passes.
    EXPECT_EQ(recusadoendereco(0, true), "Endereço Principal do Tomador Não Pode Ser Excluído");
    EXPECT_EQ(recusadoendereco(0, false), "Endereço Principal Não Pode Ser Alterado");
    EXPECT_TRUE(recusadoendereco(3, true).isEmpty());
    RecordValues v;
    v.set("tomcep", "01310100");
    v.set("tomend", "AV PAULISTA");
    // Here 0 asks for a new address. The number returned is above 0, so it cannot be mistaken for
    // the main address.
    const int seq = runWrite(tdm.zco, [&] { return gravarendereco(tdm.zco, 7, 4, 0, v); });
    EXPECT_GT(seq, 0);
    Dataset q(tdm.zco);
    q.setSql(sqlenderecos());
    q.setParam("emp", 7);
    q.setParam("cod", 4);
    q.open();
    // Saved as eight digits and read back with the hyphen.
    EXPECT_EQ(q.field("cep").asString(), "01310-100");
    runWrite(tdm.zco, [&] { excluirendereco(tdm.zco, 7, 4, seq); });
    EXPECT_EQ(db.scalar("select count(*) from pccend"), "0");
}

TEST_F(Takers, TheAdditionalTextIsKeptPerEstablishment) {
    // True when the row was created. The second call finds it there and returns false, so opening
    // the same text twice is harmless.
    EXPECT_TRUE(runWrite(tdm.zco, [&] { return criarinformacao(tdm.zco, 21, 4); }));
    EXPECT_FALSE(runWrite(tdm.zco, [&] { return criarinformacao(tdm.zco, 21, 4); }));
    runWrite(tdm.zco, [&] { gravarinformacao(tdm.zco, 21, 4, "PAGA NO DIA 5"); });
    // The second establishment's text for the same taker is created and filled in one write, and
    // the text of 21 must not change.
    runWrite(tdm.zco, [&] {
        criarinformacao(tdm.zco, 22, 4);
        gravarinformacao(tdm.zco, 22, 4, "CONTRATO ANUAL");
    });
    EXPECT_EQ(informacaodotomador(tdm.zco, 21, 4), "PAGA NO DIA 5");
    EXPECT_EQ(informacaodotomador(tdm.zco, 22, 4), "CONTRATO ANUAL");
}

} // namespace
