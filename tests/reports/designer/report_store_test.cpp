// The report store on a real database: a design stored, reopened and updated by name; the refusals of a
// missing group, a name taken, an empty design and a design that cannot be written (nothing stored);
// groups made, renamed and deleted only when empty.
#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "reports/designer/report_store.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Calls the store's functions directly on a connection and checks both sides of each result: the
// refusal or stored name handed back, and the rows as read through db. Storing upper-cases names
// and clears relatorioalterado, and a later save uses that flag to decide whether to write at all.
// A refusal comes back as a value and leaves the caller's design and name as they were, while a
// failed write throws. PESSOAL and FOLHA get codes 1 and 2 from the order of insertion, and rows
// put straight into rel use code 1 as relreg.
class ReportStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        zco.open(db.settings());
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'PESSOAL')");
        db.exec("insert into reg (regcod, regnom) values (gen_id(GEN_REGCOD_ID,1), 'FOLHA')");
    }
    void TearDown() override {
        zco.rollback();
        zco.close();
    }

    // Two pages: workers on page 1, chained to page 2.
    static ReportDesign twoPages() {
        ReportDesign design;
        design.addQuery("FUNC", "SELECT FUNEMP AS \"COD. EMPRESA\" , FUNNOM AS \"NOME\" FROM FUN WHERE FUNEMP = # ");
        DesignReport& first = criarpagina(design);
        // Links are given by name here; abrirrelatorio turns them into the dataSource and
        // nextReport pointers that the first test checks. LNK_FUNC is the companion source that
        // comes with the query FUNC.
        first.StrDataSource = "LNK_FUNC";
        first.StrNextReport = "Report2";
        criarpagina(design);
        return design;
    }

    // The condition brings its own "where"; left out, the count covers the whole table. The result
    // is text, so it is compared with "1", not 1.
    QString count(const QString& where = {}) const { return db.scalar("select count(*) from rel " + where); }

    TempDatabase db;
    Connection zco{"zco"};
};

TEST_F(ReportStoreTest, ADesignStoredAsNewOpensAgainWithItsPagesAndIsUpdatedOnlyWhenChanged) {
    ReportDesign design = twoPages();
    QString nomerelatorio;
    // Lower case on purpose: the group is still found and the name is stored in upper case.
    EXPECT_EQ(salvarrelatorionovo(zco, "pessoal", "fichas", design, nomerelatorio), std::nullopt);
    EXPECT_EQ(nomerelatorio, "FICHAS");
    EXPECT_FALSE(design.relatorioalterado);
    EXPECT_EQ(count("where relnom='FICHAS' and relreg=(select regcod from reg where regnom='PESSOAL')"), "1");
    // The stored size must equal that of the serialised design, so nothing was cut or padded on
    // the way into relarq.
    EXPECT_EQ(db.scalar("select octet_length(relarq) from rel"), QString::number(designBytes(design).size()));

    ReportDesign opened;
    QString aberto;
    EXPECT_EQ(abrirrelatorio(zco, "fichas", opened, aberto), std::nullopt);
    EXPECT_EQ(aberto, "FICHAS");
    ASSERT_EQ(opened.pages.size(), 2u);
    EXPECT_EQ(opened.activePage, 0);
    EXPECT_EQ(opened.pages[0]->nextReport, opened.pages[1].get());
    ASSERT_NE(opened.pages[0]->dataSource, nullptr);
    EXPECT_EQ(opened.pages[0]->dataSource->dataset, opened.queryNamed("FUNC"));
    EXPECT_TRUE(opened.queryNamed("FUNC")->sql.contains("FUNEMP = # ")); // the mark is stored as typed
    EXPECT_FALSE(opened.relatorioalterado);

    // No change: nothing written.
    db.exec("update rel set relarq=null");
    // The design was just read and not touched, so its flag is false and the save skips the write;
    // the relarq blanked above would otherwise be filled again.
    EXPECT_FALSE(salvarrelatorio(zco, opened, aberto).gravado);
    EXPECT_EQ(db.scalar("select coalesce(octet_length(relarq), 0) from rel"), "0");

    criarpagina(opened); // a change
    const GravacaoDoRelatorio g = salvarrelatorio(zco, opened, aberto);
    EXPECT_TRUE(g.gravado);
    EXPECT_EQ(g.recusa, std::nullopt);
    EXPECT_FALSE(opened.relatorioalterado);
    ReportDesign again;
    // Reading back into a fresh design proves that the third page reached the table and replaced
    // the null.
    ASSERT_EQ(abrirrelatorio(zco, "FICHAS", again, aberto), std::nullopt);
    EXPECT_EQ(again.pages.size(), 3u);
}

TEST_F(ReportStoreTest, OpeningWhatCannotBeOpenedLeavesTheOpenDesignAsItWas) {
    db.exec("insert into rel (relcod, relreg, relnom, relarq) values (gen_id(GEN_RELCOD_ID,1), 1, 'VAZIO', '')");
    db.exec("insert into rel (relcod, relreg, relnom, relarq) values (gen_id(GEN_RELCOD_ID,1), 1, 'NULO', null)");
    db.exec("insert into rel (relcod, relreg, relnom, relarq) values (gen_id(GEN_RELCOD_ID,1), 1, 'LIXO', "
            "x'B507000003FFFF')");
    // Two pages and a name set beforehand, so that a partial load would show in the last checks.
    ReportDesign design = twoPages();
    QString nomerelatorio = "ANTERIOR";
    // VAZIO and NULO exist without content and share a message; SUMIDO has no row at all.
    const struct {
        QString nome;
        QString mensagem;
    } casos[] = {
        {"VAZIO", "Não existe arquivo para este relatório."},
        {"NULO", "Não existe arquivo para este relatório."},
        {"SUMIDO", "Nenhum Relatório Localizado Com Este Nome!"},
    };
    for (const auto& c : casos) {
        const std::optional<Refusal> r = abrirrelatorio(zco, c.nome, design, nomerelatorio);
        ASSERT_TRUE(r) << c.nome.toStdString();
        EXPECT_EQ(r->message, c.mensagem);
    }
    // Checked apart from the table because only the start of the message is compared.
    const std::optional<Refusal> lixo = abrirrelatorio(zco, "LIXO", design, nomerelatorio);
    ASSERT_TRUE(lixo);
    EXPECT_TRUE(lixo->message.startsWith("O arquivo de relatório está danificado")) << lixo->message.toStdString();
    EXPECT_EQ(design.pages.size(), 2u);
    EXPECT_EQ(nomerelatorio, "ANTERIOR");
}

TEST_F(ReportStoreTest, SavingAsNewIsRefusedWithoutGroupNameOrPagesAndUnderATakenName) {
    QString nomerelatorio;
    ReportDesign stored = twoPages();
    ASSERT_EQ(salvarrelatorionovo(zco, "FOLHA", "RESUMO", stored, nomerelatorio), std::nullopt);
    db.exec("delete from reg where regnom='PESSOAL'"); // deleted meanwhile on another workstation

    ReportDesign empty;
    // Each row breaks one rule and satisfies the others, so the expected refusal can come only
    // from that rule. The second string of recusa names the input concerned and is empty when it
    // is neither the group nor the name.
    const struct {
        QString grupo, nome;
        bool semPaginas;
        Refusal recusa;
    } casos[] = {
        {"", "X", false, {"Falta selecinar grupo que o relatório irá pertencer", "grupo"}},
        {"FOLHA", "", false, {"Falta informar nome do relatório", "nome"}},
        {"PESSOAL", "FICHAS", false, {"Grupo Inexistente!", "grupo"}},
        // Any group: names are the key by which reports are opened.
        {"FOLHA", "resumo", false, {"Já Existe Relatório Gravado Com Mesmo Nome. Favor alterar!", "nome"}},
        {"FOLHA", "OUTRO", true, {"Não Há Relatório Aberto Para Salvar: Crie ou Abra um Relatório.", ""}},
    };
    for (const auto& c : casos) {
        // A fresh design for each row: a save that went through would clear its flag and distort
        // the next row.
        ReportDesign design = twoPages();
        nomerelatorio.clear();
        const std::optional<Refusal> r =
            salvarrelatorionovo(zco, c.grupo, c.nome, c.semPaginas ? empty : design, nomerelatorio);
        ASSERT_TRUE(r) << c.nome.toStdString();
        EXPECT_EQ(*r, c.recusa);
        EXPECT_TRUE(nomerelatorio.isEmpty());
        EXPECT_TRUE(design.relatorioalterado) << c.recusa.message.toStdString();
    }
    EXPECT_EQ(count(), "1");

    // After "Fechar Relatório" the update has nothing to store either.
    limparpaginas(stored);
    // Set by hand so that the save does not stop at the unchanged check and reaches the refusal
    // for having no pages.
    stored.relatorioalterado = true;
    const GravacaoDoRelatorio g = salvarrelatorio(zco, stored, "RESUMO");
    EXPECT_FALSE(g.gravado);
    ASSERT_TRUE(g.recusa);
    // The bytes stored earlier survive: a design without pages must not overwrite a good report.
    EXPECT_NE(db.scalar("select octet_length(relarq) from rel"), "0");
}

TEST_F(ReportStoreTest, ADesignThatCannotBeWrittenStoresNothing) {
    ReportDesign design = twoPages();
    QString nomerelatorio;
    {
        // Writes fail while this object lives; the block ends it before the table is checked.
        FullDisk full;
        EXPECT_THROW(salvarrelatorionovo(zco, "FOLHA", "RESUMO", design, nomerelatorio), FileOutputError);
    }
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(nomerelatorio.isEmpty());
    EXPECT_TRUE(design.relatorioalterado);
}

TEST_F(ReportStoreTest, GroupsAreMadeRenamedAndDeletedByNameAndReportsRenamedOnlyToAFreeName) {
    const NovoGrupo g = novogrupo(zco, "relatorios gerenciais de toda a empresa");
    EXPECT_EQ(g.recusa, std::nullopt);
    EXPECT_EQ(g.nome, "RELATORIOS GERENCIAIS DE TODA"); // 29 characters
    // Names are compared after upper-casing, so "folha" meets the FOLHA made in SetUp.
    EXPECT_EQ(novogrupo(zco, "folha").recusa->message, "Já Existe Grupo Cadastrado Com Mesmo Nome. Favor alterar!");
    EXPECT_EQ(db.scalar("select count(*) from reg"), "3");

    QString nomerelatorio;
    for (const char* nome : {"FICHAS", "RECIBOS"}) {
        ReportDesign d = twoPages();
        ASSERT_EQ(salvarrelatorionovo(zco, "PESSOAL", nome, d, nomerelatorio), std::nullopt);
    }
    ReportDesign d = twoPages();
    ASSERT_EQ(salvarrelatorionovo(zco, "FOLHA", "RESUMO", d, nomerelatorio), std::nullopt);

    // Groups are sorted by name, not by code: FOLHA, PESSOAL, then the new one, which is listed
    // although it has no reports.
    const QList<GrupoDeRelatorios> arvore = arvorederelatorios(zco);
    ASSERT_EQ(arvore.size(), 3);
    EXPECT_EQ(arvore[0].nome, "FOLHA");
    EXPECT_EQ(arvore[0].relatorios, QStringList{"RESUMO"});
    EXPECT_EQ(arvore[1].relatorios, QStringList({"FICHAS", "RECIBOS"}));
    EXPECT_EQ(arvore[2].relatorios, QStringList{});

    EXPECT_EQ(renomearrelatorio(zco, "fichas", "resumo")->message,
              "Já Existe Relatório Gravado Com Mesmo Nome. Favor alterar!"); // a report of another group
    EXPECT_EQ(renomearrelatorio(zco, "fichas", "fichas antigas"), std::nullopt);
    EXPECT_EQ(count("where relnom='FICHAS ANTIGAS'"), "1");
    EXPECT_EQ(renomeargrupo(zco, "folha", "pessoal")->message,
              "Já Existe Grupo Cadastrado Com Mesmo Nome. Favor alterar!");
    EXPECT_EQ(renomeargrupo(zco, "folha", "folha mensal"), std::nullopt);

    EXPECT_EQ(excluirgrupo(zco, "PESSOAL")->message,
              "Impossível. Localizado(s) 2 relatório(s) dependente(s) deste grupo.");
    // The shortened name has to be used, since that is the one stored.
    EXPECT_EQ(excluirgrupo(zco, g.nome), std::nullopt);
    EXPECT_EQ(db.scalar("select count(*) from reg"), "2");
    EXPECT_EQ(count(), "3");
    excluirrelatorio(zco, "recibos");
    EXPECT_EQ(count(), "2");
}

} // namespace
