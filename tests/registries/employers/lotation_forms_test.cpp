/*
 * Drives the lotation editor and the lotation list through their click handlers, then reads back
 * the widgets, the recorded messages and the tables elot and elotpj. The lotation to open travels
 * through atual().codigoselecionado, and an answer is set on mensagens before the click that asks
 * the question. A lotation has to be saved before its processes tab appears, so the tests of that
 * tab start from a saved or loaded one. The list tests reuse the same setup and add two lotations,
 * one of them tied to a worker.
 */
#include "registries/employers/lotation_form.h"
#include "registries/employers/lotation_list.h"

#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Seeds the lookup rows that the editor turns into descriptions: kind 02, street kind AV and
// municipality 3548500 with its state.
class LotationForms : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        db.exec("insert into lotacoes (lotcod, lotnom) values ('02', 'OBRA DE CONSTRUCAO CIVIL')");
        db.exec("insert into lograd (codigo, descricao, resumo) values ('1', 'AVENIDA', 'AV')");
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3548500, 'SANTOS', 'SP') matching (cmucod)");
    }
    // The editor's constructor takes no code, so the code has to be in atual() before the form is
    // built. Code 0 gives a blank lotation, and any other loads that row. Events are processed
    // before the form is handed over, so the tests read it after it has settled.
    std::unique_ptr<Tfcadlotacao> editor(int codigo) {
        atual().codigoselecionado = codigo;
        auto f = std::make_unique<Tfcadlotacao>();
        f->show();
        processar();
        return f;
    }
    // Fills what the save demands except the registration number: kind 02 with type 3 is refused
    // until nrinsc is typed, so each test decides whether to add it.
    void preencher(Tfcadlotacao& f) {
        f.tplotacao->setText("02");
        f.tpinsc->setCurrentIndex(3);
        f.nmrazao->setText("OBRA CENTRO");
        f.fpas->setText("507");
        f.codtercs->setText("0079");
    }
    // Tab 1 holds the processes. It stays hidden on a new lotation and shows after a successful
    // save or when a saved one is loaded.
    bool processosVisiveis(Tfcadlotacao& f) { return f.paginas->isTabVisible(1); }
};

TEST_F(LotationForms, AWorkWithoutItsCnoIsRefused) {
    auto f = editor(0);
    EXPECT_FALSE(processosVisiveis(*f));
    preencher(*f);
    f->gravar1Click();
    // The whole list is compared, so this also proves that the confirmation was never asked: the
    // checks run before the question.
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Nº do Cno da Obra"}));
    EXPECT_EQ(db.scalar("select count(*) from elot"), "0");
    EXPECT_FALSE(processosVisiveis(*f));
}

TEST_F(LotationForms, SavedLotationOpensItsProcessesTab) {
    auto f = editor(0);
    preencher(*f);
    f->nrinsc->setText("112223334446");
    f->tpinscprop->setCurrentIndex(1);
    f->nrinscprop->setText("52998224725");
    mensagens.answerYes();
    f->gravar1Click();
    EXPECT_TRUE(mensagens.saw("Confirma Atualizar os Dados da Lotação Tributária?"));
    EXPECT_FALSE(tdm.zco.inTransaction());
    const QString codigo = db.scalar("select codlotacao from elot");
    // The form takes over the code the save generated, so it matches the row just written.
    EXPECT_EQ(f->codlotacao->text(), codigo);
    EXPECT_TRUE(processosVisiveis(*f));
    // The columns are joined with no separator: type 3, number 112223334446, owner type 1, owner
    // number 52998224725 and third-party code 0079. The two combo indexes are stored as they
    // stand, and the leading zeros of 0079 survive because it is kept as text.
    EXPECT_EQ(db.scalar("select tpinsc || nrinsc || tpinscprop || nrinscprop || codtercs from elot"),
              "3112223334446152998224725"
              "0079");

    // The processes tab of the saved lotation.
    f->paginas->setCurrentIndex(1);
    processar();
    EXPECT_TRUE(f->processos.isOpen());
    // With no process on the list there is nothing to alter, so only a message appears; inserting
    // is what enables the panel.
    f->alterarprocessoClick();
    EXPECT_TRUE(mensagens.saw("Necessário Cadastrar Processos Jurídicos"));
    f->inserirprocessoClick();
    ASSERT_TRUE(f->painelprocesso->isEnabled());
    // Both empty fields are reported by a single save, and nothing closes the panel, so the same
    // entry is completed and saved below.
    f->gravar2Click();
    EXPECT_TRUE(mensagens.saw("Código de Terceiros é Obrigatório"));
    EXPECT_TRUE(mensagens.saw("Número do Processo Judicial é Obrigatório"));
    f->codterc->setText("0079");
    f->nrprocjud->setText("5000123-45.2020.4");
    mensagens.answerYes();
    f->gravar2Click();
    EXPECT_FALSE(f->painelprocesso->isEnabled());
    ASSERT_EQ(f->processos.recordCount(), 1);
    EXPECT_EQ(
        db.scalar("select codlotacao || ' ' || codterc || ' ' || nrprocjud || ' ' || ativo from elotpj"),
        codigo + " 0079 5000123-45.2020.4 1");

    mensagens.answerYes();
    // Deleting a process only marks it: ativo goes from 1 to 9, the row stays in elotpj and the
    // list stops showing it.
    f->excluirprocessoClick();
    EXPECT_TRUE(mensagens.saw("Processo Jurídico Excluído Com Sucesso"));
    EXPECT_EQ(f->processos.recordCount(), 0);
    EXPECT_EQ(db.scalar("select ativo from elotpj"), "9");
}

// Two workstations open one lotation: the other's committed change to a column of the editor refuses
// this save with nothing written and what was typed left on the form; the editor's own saves follow
// one another, each over the row the one before wrote. The same for a process of the lotation.
TEST_F(LotationForms, ASaveOverARowChangedByAnotherUserIsRefused) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, fpas, codtercs) "
            "values (3, '7', 'OBRA SUL', '01', 3, '507', '0079')"); // a kind that needs no number
    db.exec("insert into elotpj (empreg, codlotacao, codigo, codterc, nrprocjud) "
            "values (3, '7', 1, '0079', '5000123')");
    auto f = editor(7);
    ASSERT_EQ(f->nmrazao->text(), "OBRA SUL");
    // The other user changes fpas while this form changes nmrazao. The save is refused even though
    // the two edits touch different columns, because the comparison covers columns this user left
    // alone.
    db.exec("update elot set fpas='515' where codlotacao='7'");
    f->nmrazao->setText("OBRA NORTE");
    mensagens.answerYes();
    f->gravar1Click();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Confirma Atualizar os Dados da Lotação Tributária?",
                           "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"}));
    // A refusal for a changed row is not counted as an error of the form, unlike the failed write
    // tested further down, which counts one.
    EXPECT_EQ(erros("ucadlotacao"), 0);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(f->nmrazao->text(), "OBRA NORTE");
    EXPECT_EQ(db.scalar("select nmrazao || '|' || fpas from elot"), "OBRA SUL|515");

    // A newly opened editor reads the row with fpas 515, so its save has nothing to object to.
    auto g = editor(7);
    g->nmrazao->setText("OBRA NORTE");
    mensagens.answerYes();
    g->gravar1Click();
    // The second save follows without reloading. It passes only if the first save renewed the
    // values the form compares with; otherwise the form would take its own change of name for
    // another user's.
    g->codtercssusp->setText("0015");
    // Drops the messages of the first save, so the exact list below holds those of the second
    // alone.
    mensagens.clear();
    mensagens.answerYes();
    g->gravar1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados da Lotação Tributária?"}));
    EXPECT_EQ(db.scalar("select nmrazao || '|' || fpas || '|' || codtercssusp from elot"),
              "OBRA NORTE|515|0015");

    g->paginas->setCurrentIndex(1);
    processar();
    ASSERT_EQ(g->processos.recordCount(), 1);
    g->alterarprocessoClick();
    EXPECT_EQ(g->codterc->text(), "0079");
    // The change has to come after alterarprocessoClick, which is when the process is read into
    // the panel. Made earlier, it would be part of the loaded values and the save would go
    // through.
    db.exec("update elotpj set nrprocjud='5000999' where codigo=1");
    g->codterc->setText("0015");
    mensagens.clear();
    mensagens.answerYes();
    g->gravar2Click();
    EXPECT_TRUE(mensagens.saw("Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"));
    EXPECT_EQ(db.scalar("select codterc || '|' || nrprocjud from elotpj"), "0079|5000999");
}

// The row is stored with an empty uf, so the SP on the form comes from the municipality's own row.
TEST_F(LotationForms, LoadingShowsDescriptionsAndTheMunicipalityState) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, fpas, tplograd, codmunic, uf) "
            "values (3, '7', 'OBRA SUL', '02', 3, '507', 'AV', '3548500', '')");
    auto f = editor(7);
    EXPECT_EQ(f->nmrazao->text(), "OBRA SUL");
    EXPECT_EQ(f->nomelotacao->text(), "OBRA DE CONSTRUCAO CIVIL");
    EXPECT_EQ(f->nomelogr->text(), "AVENIDA");
    EXPECT_EQ(f->cidade->text(), "SANTOS");
    EXPECT_EQ(f->uf->text(), "SP");
    EXPECT_EQ(f->tpinsc->currentIndex(), 3);
    EXPECT_TRUE(processosVisiveis(*f));
}

TEST_F(LotationForms, PostalCodeAndFpasPickersFillTheirFields) {
    auto f = editor(0);
    EscolhaCep cep;
    cep.escolhido = true;
    cep.cep = "11010000";
    cep.endereco.logradouro = "RUA DE UM NOME MUITO COMPRIDO QUE PASSA DE TRINTA";
    cep.endereco.bairro = "CENTRO HISTORICO DE SANTOS";
    cep.endereco.municipio = "SANTOS";
    cep.endereco.uf = "SP";
    cep.ibgemunicipio = "3548500";
    // Long texts are cut to the size of their fields: the street keeps 30 characters, counting the
    // trailing space, and the district keeps 20, which also ends in a space.
    f->aplicarcep(cep);
    EXPECT_EQ(f->cep->text(), "11010000");
    EXPECT_EQ(f->dsclograd->text(), "RUA DE UM NOME MUITO COMPRIDO ");
    EXPECT_EQ(f->bairro->text(), "CENTRO HISTORICO DE ");
    EXPECT_EQ(f->codmunic->text(), "3548500");
    EXPECT_EQ(f->uf->text(), "SP");

    EscolhaFpas fpas;
    fpas.escolhido = true;
    fpas.codigo = "515";
    fpas.terc = "0115";
    f->aplicarfpas(fpas);
    EXPECT_EQ(f->fpas->text(), "515");
    EXPECT_EQ(f->codtercs->text(), "0115");
    // A choice without escolhido set, as when the picker is left without choosing, must not blank
    // the fields already filled.
    f->aplicarfpas(EscolhaFpas{});
    EXPECT_EQ(f->fpas->text(), "515");
}

// The failure is set up before the save, with every check satisfied, so the write itself is what
// fails. The form must stay a new lotation, with code 0 and no processes tab, and keep what was
// typed so the user can try again.
TEST_F(LotationForms, AFailedSaveRollsBackAndShowsTheError) {
    falharGravacao("elot");
    auto f = editor(0);
    preencher(*f);
    f->nrinsc->setText("112223334446");
    mensagens.answerYes();
    f->gravar1Click();
    EXPECT_EQ(erros("ucadlotacao"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(f->codlotacao->text(), "0");
    EXPECT_FALSE(processosVisiveis(*f));
    EXPECT_EQ(f->nmrazao->text(), "OBRA CENTRO");
}

// Lotation 1 has a number and a worker, lotation 2 has neither, so one cannot be deleted and the
// other can.
class LotationList : public LotationForms {
protected:
    void SetUp() override {
        LotationForms::SetUp();
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(3, '1', 'USADA', '01', '11222333000181')");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao) values (3, '2', 'LIVRE', '01')");
        // A dismissed worker of another establishment of the employer.
        Worker(22, 1).employer(3).name("JOSE").dismissed(QDate(2020, 1, 31)).set("lotacao", "1").insert(db);
    }
};

TEST_F(LotationList, ALotationUsedByAWorkerCannotBeDeleted) {
    atual().podeexcluirempresa = true;
    Tfsellotacao lista;
    lista.show();
    processar();
    ASSERT_EQ(lista.lotacoes.recordCount(), 2);
    EXPECT_EQ(lista.grid->model()->rowCount(), 2);
    ASSERT_TRUE(lista.lotacoes.locate("codlotacao", {"1"}));
    EXPECT_EQ(lista.lotacoes.field("cnpj").asString(), "11.222.333/0001-81");
    lista.excluirClick();
    // The exact list shows that the refusal comes in place of the confirmation, not after it.
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Lotação Selecionada Com Trabalhador Vinculado, Não Será Possível Excluir"}));
    EXPECT_EQ(db.scalar("select ativo from elot where codlotacao='1'"), "1");

    ASSERT_TRUE(lista.lotacoes.locate("codlotacao", {"2"}));
    mensagens.answerNo();
    lista.excluirClick();
    // The question offers No as its default button, so pressing Enter by habit deletes nothing.
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(db.scalar("select ativo from elot where codlotacao='2'"), "1");
    mensagens.answerYes();
    lista.excluirClick();
    EXPECT_EQ(db.scalar("select ativo from elot where codlotacao='2'"), "9");
    // The list refreshes itself after the deletion: the row is still in elot with ativo 9, yet the
    // count falls from 2 to 1.
    EXPECT_EQ(lista.lotacoes.recordCount(), 1);
}

TEST_F(LotationList, AFailedDeletionRollsBackAndShowsTheError) {
    atual().podeexcluirempresa = true;
    falharGravacao("elot");
    Tfsellotacao lista;
    lista.show();
    processar();
    ASSERT_TRUE(lista.lotacoes.locate("codlotacao", {"2"}));
    mensagens.answerYes();
    lista.excluirClick();
    EXPECT_EQ(erros("usellotacao"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    // After the rollback the list still shows both lotations, matching what the table holds.
    EXPECT_EQ(lista.lotacoes.recordCount(), 2);
}

// The seeded lotations belong to employer 3, so employer 8 opens an empty list. Altering and
// deleting then stop at the same message, without touching a current row that does not exist.
TEST_F(LotationList, EmptyListCommands) {
    atual().empregadoratual = 8;
    Tfsellotacao lista;
    lista.show();
    processar();
    lista.alterarClick();
    lista.excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário o Cadastro da Lotação Tributária",
                                              "É Necessário o Cadastro da Lotação Tributária"}));
}

} // namespace
