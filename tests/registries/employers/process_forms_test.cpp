/*
 * Drives the editor Tfcadpaj and the list Tfselpaj with scripted answers, then reads table paj
 * through db to see what was written. A save passes the field checks, a confirmation and a
 * comparison with the row as it was read; a refusal or failure on the way leaves the editor
 * unaccepted. An answer must be queued before the click that asks for it.
 */
#include "registries/employers/process_form.h"
#include "registries/employers/process_list.h"

#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <QLineEdit>

namespace {

class ProcessForms : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
    }
    // The code is set before the form is built, because the constructor takes no argument and the
    // form finds its process in the current values; 0 opens a new one.
    std::unique_ptr<Tfcadpaj> editor(int codigo) {
        atual().codigoselecionado = codigo;
        auto f = std::make_unique<Tfcadpaj>();
        f->show();
        processar();
        return f;
    }
    // Fills enough to pass the required-field checks. The state is left out, since it comes from
    // the municipality, whose cmu row SetUp provides.
    void preencher(Tfcadpaj& f, const QString& numero) {
        f.pajnum->setText(numero);
        f.pajtip->setCurrentIndex(1);
        f.pajvar->setText("12");
        f.pajmun->setText("3550308");
        f.pajsus->setCurrentIndex(3);
        f.tributo2->setCurrentIndex(3);
    }
};

TEST_F(ProcessForms, ASavedProcessAppearsInTheListAndCanBeOpened) {
    auto f = editor(0);
    EXPECT_EQ(f->indmatproc->currentIndex(), 8);
    preencher(*f, "0001234-56.2020.5");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(tdm.zco.inTransaction());
    const QString codigo = db.scalar("select pajcod from paj");
    // A step of 0 reads the generator without advancing it, so the saved code must be the last one
    // drawn.
    EXPECT_EQ(codigo, db.scalar("select gen_id(GEN_PROCESSOS_ID, 0) from rdb$database"));
    // 21 is the current establishment and SP comes from the municipality. The missing date is
    // stored as null, and without coalesce that null would make the whole concatenated text null.
    EXPECT_EQ(db.scalar("select pajemp || ' ' || pajuf || ' ' || tributo2 || ' ' || coalesce(cast(pajdec as "
                        "varchar(10)), 'NULO') from paj"),
              "21 SP 3 NULO");

    Tfselpaj lista;
    lista.show();
    processar();
    ASSERT_EQ(lista.processos.recordCount(), 1);
    EXPECT_EQ(lista.grid->model()->rowCount(), 1);
    EXPECT_EQ(lista.processos.field("pajnum").asString(), "0001234-56.2020.5");
    EXPECT_EQ(lista.processos.field("suspensao").asString(), "Antecipacao de Tutela");

    // Opened again: number and type locked, fields loaded; saving keeps the code.
    auto g = editor(codigo.toInt());
    EXPECT_TRUE(g->pajnum->isReadOnly());
    EXPECT_FALSE(g->pajtip->isEnabled());
    EXPECT_EQ(g->pajnum->text(), "0001234-56.2020.5");
    EXPECT_EQ(g->cmunom->text(), "SAO PAULO");
    EXPECT_EQ(g->pajsus->currentIndex(), 3);
    g->pajdec->setText("02/05/2024");
    mensagens.answerYes();
    g->gravarClick();
    // A count of 1 with the same highest code shows that the row was updated and no second one
    // inserted.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(pajcod) || ' ' || max(pajdec) from paj"),
              "1 " + codigo + " 2024-05-02");
}

TEST_F(ProcessForms, UnknownMunicipalityBlocksTheSaveAndEmptiesItsFields) {
    auto f = editor(0);
    preencher(*f, "A1");
    f->pajmun->setText("9999999");
    // Stale values are put in by hand, so that finding them empty afterwards proves the form
    // cleared them.
    f->cmunom->setText("ANTIGA");
    f->pajuf->setText("RJ");
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("O Código do Municipio Informado É Inexistente"));
    EXPECT_EQ(f->pajmun->text(), "");
    EXPECT_EQ(f->cmunom->text(), "");
    EXPECT_EQ(f->pajuf->text(), "");
    EXPECT_EQ(db.scalar("select count(*) from paj"), "0");
    EXPECT_NE(f->result(), QDialog::Accepted);
}

TEST_F(ProcessForms, RequiredFieldsAndAnUnreadableDateWriteNothing) {
    auto f = editor(0);
    f->gravarClick();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({"Nº do Processo Judicial é Obrigatório", "Vara do Processo Judicial é Obrigatória",
                           "Código Ibge do Municipio da Seção Judicial é Obrigatório"}));
    preencher(*f, "A1");
    // Has the shape of a date but does not exist. With the required fields now filled, the save
    // gets as far as the date and ends in an error titled ucadpaj.
    f->pajdec->setText("31/02/2024");
    f->gravarClick();
    EXPECT_EQ(erros("ucadpaj"), 1);
    EXPECT_EQ(db.scalar("select count(*) from paj"), "0");
}

// Two workstations open one process: the other's change to a column of the editor refuses this save
// with nothing written; a change to a column the editor does not hold survives a save of one column.
TEST_F(ProcessForms, ASavedProcessIsWrittenOnlyOverTheRowItRead) {
    auto f = editor(0);
    preencher(*f, "A1");
    mensagens.answerYes();
    f->gravarClick();
    const int codigo = db.scalar("select pajcod from paj").toInt();

    auto g = editor(codigo);
    // Changes pajvar from 12 to 99 after g has loaded the row. The user edits another field, yet
    // the save is refused, because pajvar is among the columns the editor holds.
    db.exec("update paj set pajvar='99' where pajcod=" + QString::number(codigo));
    g->observacao->setText("123");
    mensagens.clear();
    mensagens.answerYes();
    g->gravarClick();
    // The comparison comes after the Yes, so the question is listed first. The refusal is a
    // message of its own and does not count as an error.
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar o Processo Judicial?",
                                              "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"}));
    EXPECT_EQ(erros("ucadpaj"), 0);
    EXPECT_NE(g->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select pajvar || '|' || coalesce(observacao, '') from paj"), "99|");

    auto h = editor(codigo);
    // The editor holds no pajemp, so this change does not clash: the save writes observacao and
    // leaves the 7 in place, as well as the 99 that h read on opening.
    db.exec("update paj set pajemp=7 where pajcod=" + QString::number(codigo));
    h->observacao->setText("123");
    mensagens.answerYes();
    h->gravarClick();
    EXPECT_EQ(h->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select pajvar || '|' || observacao || '|' || pajemp || '|' || pajsus from paj"),
              "99|123|7|3");
}

TEST_F(ProcessForms, AFailedSaveRollsBackAndKeepsTheEditorOpen) {
    falharGravacao("paj");
    auto f = editor(0);
    preencher(*f, "A1");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(erros("ucadpaj"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->pajnum->text(), "A1");
}

TEST_F(ProcessForms, DeletionAsksWithNoByDefaultAndIsGuarded) {
    {
        Tfselpaj vazia;
        vazia.show();
        processar();
        vazia.excluirClick();
        EXPECT_TRUE(mensagens.saw("É Necessário Inserir Processos Para Exclusão"));
        // Ends any transaction the empty list left on tdm.zco, so that the next list reads the
        // rows added below in a new one.
        tdm.zco.rollback();
    }
    db.exec("insert into paj (empreg, pajcod, pajnum, pajemp) values (3, 5, 'A1', 21)");
    db.exec("insert into paj (empreg, pajcod, pajnum, pajemp) values (3, 6, 'B2', 21)");
    Tfselpaj lista;
    lista.show();
    processar();
    ASSERT_EQ(lista.processos.recordCount(), 2);
    // The deletion acts on the current row, so the list is first placed on process 5.
    ASSERT_TRUE(lista.processos.locate("pajcod", {5}));
    mensagens.answerNo();
    lista.excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(lista.processos.recordCount(), 2);

    mensagens.answerYes();
    lista.excluirClick();
    EXPECT_EQ(lista.processos.recordCount(), 1);
    EXPECT_EQ(db.scalar("select ativo from paj where pajcod=5"), "9");

    // Deletion is an update of ativo, so a trigger on inserts and updates stops it too. Process 6
    // is the one row left in the list, and its ativo must stay 1.
    falharGravacao("paj");
    mensagens.answerYes();
    lista.excluirClick();
    EXPECT_EQ(erros("uselpaj"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select ativo from paj where pajcod=6"), "1");
}

} // namespace
