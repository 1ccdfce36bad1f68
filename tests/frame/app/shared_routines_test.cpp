/*
 * Checks routines that several screens share: capitalizing names, looking for a duplicate bank
 * account, reading the catalogue, undoing a dismissal or a vacation, creating the default cost
 * plan and opening a registry from a search field. Apart from capitalizar() they work on a
 * temporary database through the global dm and take the current establishment, month and user from
 * atual(). A test writes its rows through db, calls the routine and reads the tables back through
 * db. Some routines end their own transaction, while others leave it to the caller, and the tests
 * pin down which.
 */
#include "frame/app/shared_routines.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

// Both texts are UTF-8 bytes and are decoded with fromUtf8 before use, since the cases contain
// accented letters.
struct CapitalizarCase {
    const char* texto;
    const char* esperado;
};

class CapitalizarTest : public ::testing::TestWithParam<CapitalizarCase> {};

TEST_P(CapitalizarTest, FirstLetterOfEachWordUpperTheRestLower) {
    const CapitalizarCase& c = GetParam();
    // The old content must be replaced, not extended, so the output starts with some text in it.
    QString resultado = "lixo anterior";
    capitalizar(QString::fromUtf8(c.texto), resultado);
    EXPECT_EQ(resultado, QString::fromUtf8(c.esperado));
    // The form that returns the text must agree with the form that fills a parameter.
    EXPECT_EQ(capitalizar(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
}

// Words are divided by spaces, and the first letter in each is raised even after digits or a
// bracket: "2A" and "(ANA)" give "2A" and "(Ana)". A hyphen or an apostrophe starts no new word,
// so "JOSÉ-SC" gives "José-sc" and "D'ÁVILA" gives "D'ávila". Repeated and outer spaces stay as
// they are.
INSTANTIATE_TEST_SUITE_P(
    Casos, CapitalizarTest,
    ::testing::Values(CapitalizarCase{"JOSÉ DA SILVA", "José Da Silva"}, CapitalizarCase{"maria", "Maria"},
                      CapitalizarCase{"2A VARA DO TRABALHO", "2A Vara Do Trabalho"},
                      CapitalizarCase{"RUA 15 DE NOVEMBRO, 2B", "Rua 15 De Novembro, 2B"},
                      CapitalizarCase{"ÉRICA ÁVILA", "Érica Ávila"},
                      CapitalizarCase{"JOÃO ÇAPÉ", "João Çapé"},
                      CapitalizarCase{"SÃO JOSÉ-SC", "São José-sc"}, CapitalizarCase{"D'ÁVILA", "D'ávila"},
                      CapitalizarCase{"(ANA) 1º ANDAR", "(Ana) 1º Andar"},
                      CapitalizarCase{"  DUAS  PALAVRAS ", "  Duas  Palavras "}, CapitalizarCase{"", ""},
                      CapitalizarCase{"123", "123"}));

// A database with the main data module on it, as the program has it.
struct SharedRoutinesDb : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages mensagens;
    // The current month of these tests. Rows dated 2024-05-01 belong to it, while rows of other
    // months serve as controls.
    const QDate competencia{2024, 5, 1};

    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        atual().competenciaatual = competencia;
        // Establishment 10 and employer 3 are the keys the tests use in their rows: 10 in fun, cal
        // and fergozo, 3 in efer.
        atual().empresaatual = 10;
        atual().empregadoratual = 3;
    }
    void TearDown() override {
        // Some tests register openers that capture the fixture, so the registry is emptied before
        // the fixture goes away.
        limparModulos();
        limparValoresAtuais();
    }
    // Reads one value as an integer, so it also serves for a flag and not just for count(*).
    int count(const QString& sql) const { return db.scalar(sql).toInt(); }
};

TEST_F(SharedRoutinesDb, ContaDuplicadaWithoutBankAsksNothing) {
    // ANA has bank 0 and empty account texts, the very values asked for below. A search would find
    // her, so the false result shows that a bank of 0 or less is not searched at all.
    Worker(11, 1)
        .name("ANA")
        .cpf("11111111111")
        .set("funbco", 0)
        .set("funcag", "")
        .set("funcco", "")
        .insert(db);
    EXPECT_FALSE(contaduplicada("22222222222", 0, "", ""));
    EXPECT_FALSE(contaduplicada("22222222222", -1, "", ""));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(SharedRoutinesDb, ContaDuplicadaNamesTheOtherEstablishmentsWorkerAndNoMeansDoNotSave) {
    // The worker is in establishment 11 while 10 is current, so the search has to cross
    // establishments.
    Worker(11, 7)
        .name("ANA SOUZA")
        .cpf("11111111111")
        .set("funbco", 237)
        .set("funcag", "1234")
        .set("funcco", "55555-1")
        .insert(db);
    mensagens.answerNo();
    // The result answers "is it a duplicate that must not be saved": No gives true, and Yes,
    // further down, gives false.
    EXPECT_TRUE(contaduplicada("22222222222", 237, "1234", "55555-1"));
    ASSERT_EQ(mensagens.shown().size(), 1);
    const auto& pergunta = mensagens.shown().first();
    EXPECT_EQ(pergunta.kind, "question");
    // No is the default button, so accepting the dialog without thought does not save the
    // duplicate.
    EXPECT_FALSE(pergunta.defaultYes);
    EXPECT_EQ(pergunta.title, atual().titulosistema);
    EXPECT_EQ(pergunta.text,
              QString::fromUtf8("11\nFuncionário: ANA SOUZA\n"
                                "Cadastrado Com o Mesmo Banco, Conta Corrente e Agencia Informados\n\n"
                                "Confirma Cadastrar Assim Mesmo???"));

    mensagens.answerYes();
    EXPECT_FALSE(contaduplicada("22222222222", 237, "1234", "55555-1"));
}

TEST_F(SharedRoutinesDb, ContaDuplicadaIgnoresSameCpfDeletedWorkersAndOtherAccounts) {
    Worker(10, 1)
        .name("ANA")
        .cpf("11111111111")
        .set("funbco", 237)
        .set("funcag", "1234")
        .set("funcco", "555")
        .insert(db);
    // BRUNO has the searched account and another CPF; ativo 9 marks him as deleted and is the one
    // reason to skip him.
    Worker(10, 2)
        .name("BRUNO")
        .cpf("33333333333")
        .set("funbco", 237)
        .set("funcag", "1234")
        .set("funcco", "555")
        .set("ativo", 9)
        .insert(db);
    Worker(10, 3)
        .name("CARLA")
        .cpf("44444444444")
        .set("funbco", 237)
        .set("funcag", "1234")
        .set("funcco", "556")
        .insert(db);
    // ANA is skipped because the CPF is her own, BRUNO because he is deleted, and CARLA because
    // her account ends in 556.
    EXPECT_FALSE(contaduplicada("11111111111", 237, "1234", "555"));
    EXPECT_FALSE(contaduplicada("22222222222", 237, "1234", "557"));
    // Agency and account match here but the bank does not; all three have to be equal.
    EXPECT_FALSE(contaduplicada("22222222222", 1, "1234", "555"));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(SharedRoutinesDb, CampoExisteReadsTheCatalogue) {
    // An empty coluna asks for the table alone. The names are compared without regard to case, and
    // a name containing a quote must give false instead of breaking the statement.
    struct Case {
        const char* tabela;
        const char* coluna;
        bool existe;
    } cases[] = {
        {"AUDESP", "", false},       {"fun", "", true},           {"FUN", "funnom", true},
        {"fun", "naoexiste", false}, {"ajustes", "CODIGO", true}, {"fun'; --", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(campoexiste(c.tabela, c.coluna), c.existe) << c.tabela << "." << c.coluna;
    db.exec("create table audesp (codigo integer)");
    // Ends the transaction in which the catalogue was read before, so that the next call sees the
    // new table.
    tdm.zco.commit();
    EXPECT_TRUE(campoexiste("AUDESP"));
}

TEST_F(SharedRoutinesDb, DesfazerDesligamentoRestoresTheWorkerAndWithdrawsTheMonthsItems) {
    // Each field the undo has to reset starts with a value different from its reset value, so a
    // field left out would show up below.
    Worker(10, 5)
        .name("ANA")
        .set("funcon", 83)
        .set("funtat", 4)
        .set("funres", 1)
        .dismissed(QDate(2024, 5, 20))
        .set("resmcr", "2024-05-01")
        .set("resfma", 1)
        .set("resfpd", 1)
        .set("resafa", "2024-04-20")
        .set("resavp", "2024-04-21")
        .set("respag", "2024-05-25")
        .set("resc21", 3)
        .literal("resdsr", "12.5")
        .set("resv21", "X")
        .literal("resbcr", "99.9")
        .set("funsit", 7)
        .insert(db);
    // A second worker with the same funcon and funsit, to show that the update is limited to one
    // worker.
    Worker(10, 6).name("BRUNO").set("funcon", 83).set("funsit", 7).insert(db);
    // Of these three kinds of May items, 1 and 4 must go and 3 must stay.
    for (int esp : {1, 3, 4}) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (10, 5, '2024-05-01', %1, 1, 100)")
                    .arg(esp));
    }
    // The April item, and the May item of worker 6 below, match on all but one key and must both
    // survive.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (10, 5, '2024-04-01', "
            "1, 1, 1)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (10, 6, '2024-05-01', "
            "4, 1, 1)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, provok) values (10, 5, '2024-05-01', 1)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, provok) values (10, 5, '2024-04-01', 1)");

    desfazerdesligamento(10, 5, 0, competencia);
    // The routine leaves its transaction open, so the changes are committed here before db reads
    // them.
    tdm.zco.commit();

    EXPECT_EQ(
        db.scalar(
            "select funtat || '|' || funres || '|' || funcon || '|' || resfma || '|' || resfpd || '|' || "
            "resc21 || '|' || resdsr || '|' || resv21 || '|' || resbcr || '|' || funsit from fun "
            "where funemp=10 and funcod=5"),
        "2|0|0|0|0|0|0.0000||0.0000|0");
    // The dates have to become null, which cannot be read in the joined text above, so they are
    // tested in the condition of a count.
    EXPECT_EQ(
        count("select count(*) from fun where funemp=10 and funcod=5 and fundem is null and resmcr is null "
              "and resafa is null and resavp is null and respag is null"),
        1);
    EXPECT_EQ(db.scalar("select funcon || '|' || funsit from fun where funcod=6"), "83|7");
    EXPECT_EQ(db.scalar("select list(calesp, ',') from (select calesp from cal where calcod=5 and "
                        "calmac='2024-05-01' order by calesp)"),
              "3");
    EXPECT_EQ(count("select count(*) from cal where calcod=5 and calmac='2024-04-01'"), 1);
    EXPECT_EQ(count("select count(*) from cal where calcod=6"), 1);
    // The flag is cleared for the month of the dismissal and kept for April.
    EXPECT_EQ(count("select provok from dme where dmecod=5 and dmemac='2024-05-01'"), 0);
    EXPECT_EQ(count("select provok from dme where dmecod=5 and dmemac='2024-04-01'"), 1);
}

TEST_F(SharedRoutinesDb, DesfazerDesligamentoLeavesTheTransactionToTheCaller) {
    Worker(10, 5).name("ANA").set("funcon", 83).insert(db);
    desfazerdesligamento(10, 5, 2, competencia);
    // The rollback must bring back 83. If the routine committed by itself, a caller could no
    // longer undo it together with its own writes.
    tdm.zco.rollback();
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=5"), "83");
}

TEST_F(SharedRoutinesDb, AjustesAreRecordedOnce) {
    EXPECT_FALSE(ajusteexistente(1202));
    registrarajuste(1202);
    // The second call must neither fail nor add a row.
    registrarajuste(1202);
    EXPECT_TRUE(ajusteexistente(1202));
    EXPECT_FALSE(ajusteexistente(659));
    EXPECT_EQ(count("select count(*) from ajustes"), 1);
}

TEST_F(SharedRoutinesDb, CriarCentroPadraoCreatesOnePlanWithItsTenAccounts) {
    criarcentropadrao();
    // Unlike desfazerdesligamento(), this routine finishes its own transaction.
    EXPECT_FALSE(tdm.zco.inTransaction());

    EXPECT_EQ(db.scalar("select cc0cod || '|' || cc0pco || '|' || cc0nom || '|' || cc0mcc from cc0"),
              "1|1|PADRAO VKT|9.999.999");
    EXPECT_EQ(count("select count(*) from cc0"), 1);
    // One expected account. The codes have one, two or three groups, such as 1, 1.001 and
    // 1.001.001, which fit the mask 9.999.999 of the plan.
    struct Conta {
        int cod;
        const char* cta;
        const char* nom;
        int tomtip;
        const char* lotcod;
        int lotseq;
    } contas[] = {
        {1, "1", "CENTRO DE CUSTOS", 0, "", 0},
        {2, "1.001", "ADMINISTRAÇÃO", 0, "", 0},
        {3, "1.001.001", "RECURSOS HUMANOS", 0, "", 0},
        {4, "1.001.002", "CONTABILIDADE", 0, "", 0},
        {5, "1.001.003", "FINANCEIRO", 0, "", 0},
        {6, "1.001.004", "CONTAS A PAGAR E RECEBER", 0, "", 0},
        {7, "1.002", "TOMADORES DE SERVICOS", 0, "", 0},
        {8, "1.002.001", "TOMADOR DE SERVICOS 001", 1, "04", 0},
        {9, "1.003", "OBRAS PROPRIAS", 0, "", 0},
        {10, "1.003.001", "OBRA PROPRIA 001", 2, "01", 3},
    };
    EXPECT_EQ(count("select count(*) from pcc"), 10);
    Dataset q(tdm.zco);
    // Sorting by pcccod gives the rows in the order of contas[], so the loop can advance both
    // together.
    q.setSql("select * from pcc where pccemp=1 order by pcccod");
    q.open();
    ASSERT_EQ(q.recordCount(), 10);
    for (const Conta& c : contas) {
        SCOPED_TRACE(c.cta);
        EXPECT_EQ(q.field("pcccod").asInteger(), c.cod);
        EXPECT_EQ(q.field("pcccta").asString(), c.cta);
        EXPECT_EQ(q.field("pccnom").asString(), QString::fromUtf8(c.nom));
        EXPECT_EQ(q.field("tomtip").asInteger(), c.tomtip);
        EXPECT_EQ(q.field("lotcod").asString(), c.lotcod);
        // Accounts without a lotcod keep an empty text and not a null, so the column is tested
        // apart from its text.
        EXPECT_FALSE(q.field("lotcod").isNull());
        EXPECT_EQ(q.field("lotseq").asInteger(), c.lotseq);
        q.next();
    }
    // The plan's own generator stands after its last account.
    EXPECT_EQ(db.scalar("select gen_id(GEN_CC01_ID, 0) from rdb$database"), "10");
}

TEST_F(SharedRoutinesDb, CriarCentroPadraoAgainMakesAnotherPlanWithItsOwnAccounts) {
    criarcentropadrao();
    criarcentropadrao();
    EXPECT_EQ(db.scalar("select list(cc0cod, ',') from (select cc0cod from cc0 order by cc0cod)"), "1,2");
    EXPECT_EQ(count("select count(*) from pcc where pccemp=2"), 10);
    // The accounts of the second plan start at 1 again instead of going on at 11.
    EXPECT_EQ(db.scalar("select min(pcccod) || '-' || max(pcccod) from pcc where pccemp=2"), "1-10");
}

TEST_F(SharedRoutinesDb, CriarCentroPadraoTakesTheCodeAfterPlansTheGeneratorLagsBehind) {
    // Plans 5 and 7 exist in each round. The new code is one above the larger of the highest plan
    // and the generator: with 0, 6 or 7 in the generator it is 7 + 1 = 8, with 8 it is 9.
    struct Case {
        int geradorantes; // current value of GEN_CC0COD_ID
        int novo;
    } cases[] = {{0, 8}, {6, 8}, {7, 8}, {8, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geradorantes);
        // Each round starts again from the same two plans, because the plan created in the round
        // before would raise the highest code.
        db.exec("delete from pcc");
        db.exec("delete from cc0");
        db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom) values (5, 5, 'A')");
        db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom) values (7, 7, 'B')");
        db.exec(QString("alter sequence GEN_CC0COD_ID restart with %1").arg(c.geradorantes));
        criarcentropadrao();
        EXPECT_EQ(db.scalar("select max(cc0cod) from cc0"), QString::number(c.novo));
        // The generator is left standing on the code just used, so the next plan does not get it
        // again.
        EXPECT_EQ(db.scalar("select gen_id(GEN_CC0COD_ID, 0) from rdb$database"), QString::number(c.novo));
        EXPECT_EQ(count(QString("select count(*) from pcc where pccemp=%1").arg(c.novo)), 10);
    }
}

// A worker with a vacation period calculated in a month: enjoyment periods, eSocial copies, averages,
// the 13th-salary advance paid with the vacation and the calculated items.
struct DescalcularFeriasTest : SharedRoutinesDb {
    // Start of the vacation period that the tests undo. It equals the feripa and iniper values of
    // the rows below.
    const QDate inicio{2023, 3, 1};
    void SetUp() override {
        // The base SetUp runs first: it clears the current values and opens the connection.
        SharedRoutinesDb::SetUp();
        // funtat 3, funsit 2 and funsfe 1 read together as "321", which the tests compare with
        // "200" after an undo. funmac equals the competence, a condition for resetting them.
        Worker(10, 5)
            .name("ANA")
            .set("funtat", 3)
            .set("funsit", 2)
            .set("funsfe", 1)
            .set("funmac", "2024-05-01")
            .insert(db);
        Worker(10, 6)
            .name("BRUNO")
            .set("funtat", 3)
            .set("funsit", 2)
            .set("funsfe", 1)
            .set("funmac", "2024-05-01")
            .insert(db);
        // Both workers get the same rows, so worker 6 shows what an update without the worker's
        // code would damage.
        for (int cod : {5, 6}) {
            for (int per : {1, 2}) {
                db.exec(
                    QString(
                        "insert into fergozo (feremp, fercod, feripa, ferper) values (10, %1, '2023-03-01', "
                        "%2)")
                        .arg(cod)
                        .arg(per));
                db.exec(
                    QString(
                        "insert into efer (empreg, fercod, feripa, ferper) values (3, %1, '2023-03-01', %2)")
                        .arg(cod)
                        .arg(per));
            }
            db.exec(
                QString("insert into med (funemp, funcod, iniper, calpro) values (10, %1, '2023-03-01', 1)")
                    .arg(cod));
            db.exec(QString("insert into dte (dteemp, dtecod, dteano, dteman, dtevan) values (10, %1, 2024, "
                            "'2024-05-01', 1500)")
                        .arg(cod));
            db.exec(
                QString("insert into dme (dmeemp, dmecod, dmemac, funsfe) values (10, %1, '2024-05-01', 1)")
                    .arg(cod));
        }
        // Differs from worker 5's row of the same period in the employer alone. The next rows
        // belong to the same worker but to the period that began in 2022.
        db.exec("insert into efer (empreg, fercod, feripa, ferper) values (4, 5, '2023-03-01', 1)");
        db.exec("insert into med (funemp, funcod, iniper, calpro) values (10, 5, '2022-03-01', 1)");
        db.exec("insert into fer (feremp, fercod, feripa) values (10, 5, '2022-03-01')");
        db.exec("insert into fer (feremp, fercod, feripa) values (10, 5, '2023-03-01')");
    }
    // Vacation items of both periods, the item outside the vacation range, a monthly item and another
    // month's vacation item.
    void itens(const QDate& mes, bool adiantamento13) {
        const QString m = mes.toString("yyyy-MM-dd");
        // Inserts one item for worker 5. The value comes before the period in the SQL, so the
        // arg() calls follow that order and not the order of the parameters.
        auto cal = [&](int esp, int pro, int per, const QString& mac, const char* val) {
            db.exec(
                QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, ferper, feripa) "
                        "values (10, 5, '%1', %2, %3, %4, %5, '2023-03-01')")
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(val)
                    .arg(per));
        };
        cal(3, 1, 1, m, "3000");
        cal(3, 2, 2, m, "100");
        // Number 10000 lies above the range of vacation items, so it has to survive the undo of
        // its own period.
        cal(3, 10000, 1, m, "1");
        // Item 20 is the 13th-salary advance. Its presence decides whether the averages and the
        // year's control are also undone for period 2.
        if (adiantamento13) cal(3, 20, 1, m, "1500");
        cal(1, 1, 0, m, "2000");
        cal(3, 1, 1, "2024-01-01", "50");
    }
    // Lists what is left as month/calesp/calpro/ferper. The sorting makes the text comparable
    // whatever order the rows were written in.
    QString calrestantes() const {
        return db.scalar(
            "select list(x, ',') from (select calmac || '/' || calesp || '/' || calpro || '/' || ferper "
            "as x from cal where calcod=5 order by calmac, calesp, calpro, ferper)");
    }
};

TEST_F(DescalcularFeriasTest, PeriodOneInTheCompetenceUndoesEverythingOfThatPeriod) {
    itens(competencia, true);
    descalcularferias(10, 5, 1, "", inicio, competencia);

    EXPECT_TRUE(mensagens.shown().isEmpty()) << mensagens.texts().join("; ").toStdString();
    EXPECT_EQ(db.scalar("select list(ferper) from fergozo where fercod=5"), "2");
    // The eSocial copy is not deleted: period 1 gets ativo 9 and period 2 keeps 1.
    EXPECT_EQ(
        db.scalar("select list(ferper || ':' || ativo) from (select * from efer where empreg=3 and fercod=5 "
                  "order by ferper)"),
        "1:9,2:1");
    EXPECT_EQ(db.scalar("select ativo from efer where empreg=4"), "1");
    EXPECT_EQ(db.scalar("select list(iniper) from med where funcod=5"), "2022-03-01");
    // The row of the year stays with its date emptied and its value 0. coalesce turns the null
    // date into a word, since a null would wipe out the joined text.
    EXPECT_EQ(db.scalar("select coalesce(cast(dteman as varchar(10)), 'nulo') || '|' || dtevan from dte "
                        "where dtecod=5"),
              "nulo|0.0000");
    // Vacation items of the other period and above 9999, and other months, stay; the month's monthly
    // items go.
    EXPECT_EQ(calrestantes(), "2024-01-01/3/1/1,2024-05-01/3/2/2,2024-05-01/3/10000/1");
    // The three flags go from 321 to 200.
    EXPECT_EQ(db.scalar("select funtat || funsit || funsfe from fun where funcod=5"), "200");
    EXPECT_EQ(db.scalar("select funsfe from dme where dmecod=5"), "0");
    // The other worker is untouched.
    EXPECT_EQ(count("select count(*) from fergozo where fercod=6"), 2);
    EXPECT_EQ(count("select count(*) from efer where fercod=6 and ativo=1"), 2);
    EXPECT_EQ(count("select count(*) from med where funcod=6"), 1);
    EXPECT_EQ(db.scalar("select cast(dtevan as varchar(20)) from dte where dtecod=6"), "1500.0000");
    EXPECT_EQ(db.scalar("select funtat || funsit || funsfe from fun where funcod=6"), "321");
    EXPECT_FALSE(tdm.zco.inTransaction());
}

TEST_F(DescalcularFeriasTest, PeriodTwoKeepsTheAveragesUnlessThe13thAdvanceWasPaid) {
    itens(competencia, false);
    descalcularferias(10, 5, 2, "", inicio, competencia);
    // Both averages remain, because undoing period 2 without an advance leaves the averages to
    // period 1.
    EXPECT_EQ(count("select count(*) from med where funcod=5"), 2);
    EXPECT_EQ(db.scalar("select cast(dtevan as varchar(20)) from dte where dtecod=5"), "1500.0000");
    EXPECT_EQ(db.scalar("select list(ferper) from fergozo where fercod=5"), "1");

    // The advance is stored under period 1 while period 2 is undone, so it has to be looked for in
    // the month and not in the period. The second call also shows that an undo of a period already
    // withdrawn goes through.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, ferper, feripa) "
            "values (10, 5, '2024-05-01', 3, 20, 1500, 1, '2023-03-01')");
    descalcularferias(10, 5, 2, "", inicio, competencia);
    EXPECT_EQ(db.scalar("select list(iniper) from med where funcod=5"), "2022-03-01");
    EXPECT_EQ(db.scalar("select cast(dtevan as varchar(20)) from dte where dtecod=5"), "0.0000");
}

TEST_F(DescalcularFeriasTest, MonthOtherThanTheCompetenceLeavesMonthlyItemsAndFlags) {
    const QDate abril(2024, 4, 1);
    itens(abril, false);
    descalcularferias(10, 5, 1, "", inicio, abril);
    // April is not the competence: the vacation item of period 1 goes, but the monthly item 1/1/0
    // stays.
    EXPECT_EQ(calrestantes(), "2024-01-01/3/1/1,2024-04-01/1/1/0,2024-04-01/3/2/2,2024-04-01/3/10000/1");
    EXPECT_EQ(db.scalar("select funtat || funsit || funsfe from fun where funcod=5"), "321");
    EXPECT_EQ(db.scalar("select funsfe from dme where dmecod=5"), "1");
    // Without the 13th advance in that month the year's control stays.
    EXPECT_EQ(db.scalar("select cast(dtevan as varchar(20)) from dte where dtecod=5"), "1500.0000");
}

TEST_F(DescalcularFeriasTest, CompetenceThatIsNotTheWorkersMonthKeepsHisRowFlags) {
    // May is still the competence, but the worker's own row stands in April.
    db.exec("update fun set funmac='2024-04-01' where funcod=5");
    itens(competencia, false);
    descalcularferias(10, 5, 1, "", inicio, competencia);
    EXPECT_EQ(db.scalar("select funtat || funsit || funsfe from fun where funcod=5"), "321");
    // The two conditions are separate. The month's row in dme and the monthly items depend on the
    // competence, while the flags in fun also need funmac to match.
    EXPECT_EQ(db.scalar("select funsfe from dme where dmecod=5"), "0");
    EXPECT_EQ(count("select count(*) from cal where calcod=5 and calesp=1"), 0);
}

TEST_F(DescalcularFeriasTest, ViewsAreReadAgainAndTheVacationListStandsOnThePeriod) {
    itens(competencia, false);
    Dataset calculos(tdm.zco), cferias(tdm.zco);
    calculos.setSql("select * from cal where calcod=5 and calmac='2024-05-01'");
    calculos.open();
    // With these key fields the list can be placed on a row by establishment, worker and start of
    // the period.
    cferias.setKeyFields("feremp,fercod,feripa");
    cferias.setSql("select * from fer where fercod=5 order by feripa");
    cferias.open();
    // The list starts on the older period, so standing on 2023 afterwards proves that the cursor
    // was moved.
    ASSERT_EQ(cferias.field("feripa").asDate(), QDate(2022, 3, 1));

    // The list of views may contain a null pointer, which is skipped.
    descalcularferias(10, 5, 1, "", inicio, competencia, {nullptr, &calculos, &cferias});
    // May had four items; the vacation item of period 1 and the monthly item are gone, which
    // leaves two.
    EXPECT_EQ(calculos.recordCount(), 2);
    EXPECT_EQ(cferias.field("feripa").asDate(), inicio);
}

TEST_F(DescalcularFeriasTest, FailureRollsBackAndShowsTheErrorWindow) {
    itens(competencia, true);
    // The vacation's procedure writes efer and the eSocial leaves' list reads it: they go first, so that
    // the table can go.
    db.exec("drop procedure calc_ferias");
    db.exec("drop procedure sp_esocial2230");
    // Without this table a statement of the undo fails, which forces the error path.
    db.exec("drop table efer");
    descalcularferias(10, 5, 1, "", inicio, competencia);

    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "uselfer");
    EXPECT_FALSE(tdm.zco.inTransaction());
    // Both enjoyment periods are still there, so the undo is applied as a whole or not at all.
    EXPECT_EQ(count("select count(*) from fergozo where fercod=5"), 2);
}

struct AbrirCadastroTest : SharedRoutinesDb {
    QStringList abertos;
    void SetUp() override {
        SharedRoutinesDb::SetUp();
        for (const char* item : {"cadastrodesindicatos", "cadastrodecargos", "cadastrocentro",
                                 "cadastrodeturnos", "cadastrodebancos", "Tfcadcmu", "provdescontos",
                                 "cadastroocorrencias", "cadastrocursos", "cadastrodecontabilidade"}) {
            // Each opener holds its own copy of the name, because it runs long after the loop has
            // moved on. It opens no screen and just notes the name in abertos.
            const QString nome = item;
            registrarModulo(nome, [this, nome] { abertos << nome; });
        }
    }
    void usuario(int id, int tipo) {
        atual().usuarioatual = id;
        atual().tipousuario = tipo;
    }
};

TEST_F(AbrirCadastroTest, EachSearchFieldOpensItsRegistryForTheAdministrator) {
    // Two fields, CC0NOM and cadcentro0, lead to the same registry. CTBNOM opens nothing although
    // an item for accounting is registered, and "sinnom" shows that the case of the field name
    // matters.
    struct Case {
        const char* campo;
        const char* item; // "" : nothing opens
    } cases[] = {
        {"SINNOM", "cadastrodesindicatos"},
        {"CARNOM", "cadastrodecargos"},
        {"CC0NOM", "cadastrocentro"},
        {"cadcentro0", "cadastrocentro"},
        {"TURNOM", "cadastrodeturnos"},
        {"BANNOM", "cadastrodebancos"},
        {"CMUNOM", "Tfcadcmu"},
        {"PRONOM", "provdescontos"},
        {"OCODSC", "cadastroocorrencias"},
        {"CRSDSC", "cadastrocursos"},
        {"CTBNOM", ""},
        {"SOCNOM", ""},
        {"sinnom", ""},
    };
    // User 1 passes without a permission row, even with type 0.
    usuario(1, 0);
    for (const Case& c : cases) {
        abertos.clear();
        abrircadastrodocampo(c.campo);
        EXPECT_EQ(abertos, QString(c.item).isEmpty() ? QStringList() : QStringList{c.item}) << c.campo;
    }
}

TEST_F(AbrirCadastroTest, UsersNeedThePermissionExceptSupervisorsAndMunicipalities) {
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
            "values (5, 1, 'cadastrodesindicatos', 'S')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
            "values (5, 2, 'cadastrodebancos', 'N')");
    // User 7 has no rows and user 5 has one S and one N. A registry opens for user 1, for type 2,
    // or with an S row; type 1 alone is not enough, as 7/1/CARNOM shows. CMUNOM opens without a
    // permission, even for user 0.
    struct Case {
        int id;
        int tipo;
        const char* campo;
        bool abre;
    } cases[] = {
        {7, 0, "CMUNOM", true}, {7, 0, "SINNOM", false}, {7, 1, "CARNOM", false}, {7, 2, "CARNOM", true},
        {5, 0, "SINNOM", true}, {5, 1, "SINNOM", true},  {5, 0, "BANNOM", false}, {5, 2, "BANNOM", true},
        {1, 1, "BANNOM", true}, {0, 0, "SINNOM", false}, {0, 0, "CMUNOM", true},
    };
    for (const Case& c : cases) {
        abertos.clear();
        usuario(c.id, c.tipo);
        abrircadastrodocampo(c.campo);
        EXPECT_EQ(abertos.size(), c.abre ? 1 : 0) << c.id << "/" << c.tipo << "/" << c.campo;
    }
}

TEST_F(AbrirCadastroTest, TheSearchRowsAreReadAgainAlsoWhenNothingOpens) {
    usuario(1, 2);
    Dataset dados(tdm.zco);
    dados.setSql("select sincod, sinnom from sin order by sincod");
    dados.open();
    ASSERT_TRUE(dados.isEmpty());
    // Registers the name again with an opener that stores and commits a row, as a registry screen
    // would while it is open.
    registrarModulo("cadastrodesindicatos", [this] {
        Dataset q(tdm.zco);
        q.setSql("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO DA CLASSE')");
        q.exec();
        tdm.zco.commit();
    });
    abrircadastrodocampo("SINNOM", &dados);
    // The search rows are read after the opener returns, so the row saved there is already in the
    // list.
    EXPECT_EQ(dados.recordCount(), 1);

    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 2, 'OUTRO')");
    // Ends the transaction of the earlier reading, so the second row can be seen by the next one.
    tdm.zco.commit();
    // No registry belongs to this field, yet the rows are read again: the count goes from 1 to 2.
    abrircadastrodocampo("CTBNOM", &dados);
    EXPECT_EQ(dados.recordCount(), 2);
}

TEST_F(AbrirCadastroTest, UnregisteredRegistryOpensNothing) {
    limparModulos();
    // Type 2 passes the permission check, so the empty registry is the one thing that stops the
    // opening.
    usuario(1, 2);
    abrircadastrodocampo("SINNOM");
    EXPECT_TRUE(abertos.isEmpty());
}

} // namespace
