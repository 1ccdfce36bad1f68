/*
 * Tests what happens when an establishment becomes the current one: carregarempresa fills the
 * values returned by atual(), verificarbanco examines the database and warns or stops, and
 * verificaracesso decides whether the user may go on. Each test runs on a temporary database
 * reached through the global dm, with messages captured by ScriptedMessages instead of shown.
 * State is shared through dm and atual(), so SetUp must point dm at the test's module, open the
 * connection and clear the values before filling in a user and a competence.
 */
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

const QString inconsistente = "ATENÇÃO - BANCO DE DADOS INCONSISTENTE - ATUALIZE O BANCO DE DADOS NO MENU DE";
const QString municipios =
    "ATENÇÃO - ENTRE EM CONTATO COM O SUPORTE E SOLICITE O APLICATIVO QUE EFETUA O CADASTRO"
    "\nDE MUNICIPIOS BRASILEIROS ATUALIZADOS DE ACORDO COM AS EXIGENCIAS DO E-SOCIAL";

struct CurrentEstablishmentTest : ::testing::Test {
    TempDatabase db;
    // Declared after db and therefore destroyed before it, so the module with its open connection
    // goes before the database it uses.
    Tdm tdm;
    ScriptedMessages msgs;

    void SetUp() override {
        Employer(1).name("ALFA INDUSTRIA").registration("12345678000195").insert(db);
        Establishment(1, 10)
            .name("ALFA MATRIZ")
            .cnpj("12345678000195")
            .set("empcgm", "12.345.678/0001-95")
            .set("empcid", "CURITIBA")
            .set("empest", "PR")
            .insert(db);
        dm = &tdm;
        dm->zco.open(db.settings());
        // The current values outlive a test, so whatever an earlier one left is cleared before the
        // user and the competence are set.
        limparValoresAtuais();
        ValoresAtuais& v = atual();
        v.usuarioatual = 2;
        v.loginusuario = "SUPERVISOR";
        v.tipousuario = 2;
        v.competenciaatual = QDate(2024, 5, 1);
    }
    // tdm dies with the fixture; without this the global would point at a destroyed object.
    void TearDown() override { dm = nullptr; }

    // The texts of the information messages that start with the inconsistency line.
    QStringList avisos() const {
        QStringList r;
        // Keeps just the last paragraph, the text after the final blank line, because that is
        // where the warnings for triggers and for procedures differ.
        for (const QString& t : msgs.texts("information"))
            if (t.startsWith(inconsistente)) r << t.section("\n\n", -1);
        return r;
    }
    // Counts the whole system table, without leaving out the procedures Firebird marks as its own.
    int procedimentos() const { return db.scalar("select count(*) from rdb$procedures").toInt(); }
};

TEST_F(CurrentEstablishmentTest, LoadsTheEstablishmentItsEmployerAndTheCaption) {
    atual().empresaatual = 10;
    ASSERT_TRUE(carregarempresa());
    const ValoresAtuais& v = atual();
    EXPECT_EQ(v.empregadoratual, 1);
    EXPECT_EQ(v.nomeempresa, "ALFA MATRIZ");
    // The CNPJ 12345678000195 is split: the first eight digits are the root and the next four,
    // 0001, the branch.
    EXPECT_EQ(v.raizcnpj, "12345678");
    EXPECT_EQ(v.filialcnpj, "0001");
    EXPECT_EQ(v.empresamatriz, 10);
    // The caption fills the code with zeros to five places and uses the punctuated number of
    // empcgm, not the plain digits.
    EXPECT_EQ(legendaDoEstabelecimento(),
              "   MAIO/2024   -   (00010) - ALFA MATRIZ    (12.345.678/0001-95) - CURITIBA/PR");
    EXPECT_EQ(db.scalar("select empregador || '/' || empcod from usuarios where usu_id=2"), "1/10")
        << "the choice is remembered for the next start";
}

// The establishment exempt from the accounting layout's warnings is told by its own setting, not by a code
// and registration number fixed in the program.
TEST_F(CurrentEstablishmentTest, TheAccountingLayoutExemptionIsTheEstablishmentsSetting) {
    atual().empresaatual = 10;
    ASSERT_TRUE(carregarempresa());
    EXPECT_FALSE(atual().exportacaosemleiaute);
    // The value is held in atual(), so an update of the table is seen only after carregarempresa
    // runs again. The later change to 1 proves that a reload also takes the exemption away.
    db.exec("update emp set empecl=3 where empcod=10");
    ASSERT_TRUE(carregarempresa());
    EXPECT_TRUE(atual().exportacaosemleiaute);
    db.exec("update emp set empecl=1 where empcod=10");
    ASSERT_TRUE(carregarempresa());
    EXPECT_FALSE(atual().exportacaosemleiaute);
}

TEST_F(CurrentEstablishmentTest, InactiveTriggersAreMadeActiveAgain) {
    db.exec("alter trigger aud_empreg inactive");
    // Firebird stores unquoted names in capitals, so the catalogue has to be asked for AUD_EMPREG.
    // In its column 1 means inactive and 0 active.
    ASSERT_EQ(db.scalar("select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name='AUD_EMPREG'"),
              "1");
    verificarbanco();
    EXPECT_EQ(db.scalar("select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name='AUD_EMPREG'"),
              "0");
}

// The counts tell an outdated database: few triggers first, then few procedures.
TEST_F(CurrentEstablishmentTest, TriggerAndProcedureCountsGiveTheirOwnLastLine) {
    ASSERT_GT(db.scalar("select count(*) from rdb$triggers").toInt(), 50);
    // A new database carries the procedures it needs: no message.
    ASSERT_GT(procedimentos(), 100);
    EXPECT_TRUE(verificarbanco());
    EXPECT_TRUE(avisos().isEmpty());

    // An outdated one, with too few procedures: the newest that nothing else calls are dropped until 100
    // remain (the frame's own, older, stay).
    const QString procedimentosdobanco =
        db.scalar("select list(nome, '|') from (select trim(rdb$procedure_name) as nome from rdb$procedures "
                  "where coalesce(rdb$system_flag, 0)=0 order by rdb$procedure_id desc)");
    for (const QString& p : procedimentosdobanco.split('|', Qt::SkipEmptyParts)) {
        // Counted again on each turn, as some drops fail. The loop stops at exactly 100, which
        // verificarbanco already takes as too few.
        if (procedimentos() <= 100) break;
        try {
            db.exec("drop procedure " + p);
        } catch (const DatabaseError&) {
        }
    }
    ASSERT_LE(procedimentos(), 100);
    msgs.clear();
    EXPECT_TRUE(verificarbanco());
    EXPECT_EQ(avisos(), QStringList{"EM CASO DE DUVIDA CONTATE NOSSO SUPORTE"});

    // Too few triggers: the database's own ones gone.
    const QString nomes = db.scalar("select list(trim(rdb$trigger_name), '|') from rdb$triggers "
                                    "where coalesce(rdb$system_flag, 0)=0");
    for (const QString& t : nomes.split('|', Qt::SkipEmptyParts))
        db.exec("drop trigger " + t);
    msgs.clear();
    EXPECT_TRUE(verificarbanco());
    // The procedures are still at 100, so both counts are now low, yet a single warning comes: the
    // triggers are checked first. In both cases the result is true, since the warning does not
    // stop the user.
    EXPECT_EQ(avisos(),
              QStringList{"EM CASO DE ERRO NA ATUALIZAÇÃO, SAIA DO SISTEMA E CONTATE NOSSO SUPORTE"});
}

TEST_F(CurrentEstablishmentTest, AMunicipalityNameOfAnotherWidthStopsUnlessTheAdjustmentIsRecorded) {
    db.exec("alter table cmu alter cmunom type varchar(70)");
    // Unlike the low counts, this one returns false and holds the user back. Code 659 in ajustes
    // records the adjustment and lets him pass although the column keeps its new width.
    EXPECT_FALSE(verificarbanco());
    EXPECT_TRUE(msgs.saw(municipios));
    db.exec("insert into ajustes (codigo) values (659)");
    msgs.clear();
    EXPECT_TRUE(verificarbanco());
    EXPECT_FALSE(msgs.saw(municipios));
}

TEST_F(CurrentEstablishmentTest, ModuleGuardMessages) {
    // Establishment 11 is the outdated one by its cadoka of 2; the rows of aem give user 7 access
    // to both 10 and 11.
    Establishment(1, 11).name("ALFA DESATUALIZADA").set("cadoka", 2).insert(db);
    db.exec("insert into aem (aemcod, aememp) values (7, 10)");
    db.exec("insert into aem (aemcod, aememp) values (7, 11)");
    struct Caso {
        int empresa;
        int usuario;
        int tipo;
        const char* login;
        bool passa;
        const char* mensagem;
    } casos[] = {
        {0, 2, 2, "SUPERVISOR", false, "Pressione [F7] Para Selecionar Uma Empresa"},
        {10, 2, 2, "SUPERVISOR", true, nullptr},
        {10, 8, 0, "BIA", false, "Empresa Não Liberada Para BIA"},
        {10, 7, 0, "ANA", true, nullptr},
        {11, 7, 1, "ANA", false, "Atualize os Dados do Cadastro da Empresa"},
        {11, 9, 2, "CAIO", true, nullptr},
    };
    for (const Caso& c : casos) {
        ValoresAtuais& v = atual();
        v.empresaatual = c.empresa;
        v.usuarioatual = c.usuario;
        v.tipousuario = c.tipo;
        v.loginusuario = c.login;
        msgs.clear();
        EXPECT_EQ(verificaracesso(), c.passa) << c.login << "/" << c.empresa;
        EXPECT_EQ(msgs.texts("information"), c.mensagem ? QStringList{c.mensagem} : QStringList())
            << c.login << "/" << c.empresa;
    }
}

} // namespace
