/*
 * Runs the port operators' rate form against the database: the operator current in operadores
 * decides which rates aliquotas shows and which operator a new rate belongs to. Inserting or
 * altering opens the panel, and saving brings the values within bounds, asks for confirmation and
 * writes opfap. Rows and forced failures are set up before the form is opened, since it reads the
 * operators on opening.
 */
#include "registries/employers/port_operators_form.h"

#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>
#include <QTest>

namespace {

class PortOperatorsForm : public RegistryFormTest {
protected:
    void abrir() {
        form = std::make_unique<Tfselopfap>();
        form->show();
        processar();
    }
    // Two lotations of kind 08 and one of kind 01; the last must stay off the form, which is why
    // the tests expect two operators.
    void operadores() {
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(3, '1', 'PORTO A', '08', '11222333000181')");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(3, '2', 'PORTO B', '08', '11444777000161')");
        db.exec(
            "insert into elot (empreg, codlotacao, nmrazao, tplotacao) values (3, '3', 'ATIVIDADE', '01')");
    }
    // Saves a rate for whichever operator is current. Setting the text directly skips the filter
    // on keystrokes, so a value such as 2,5 reaches the save and its bounds are tested there.
    void novaTaxa(const QString& rat, const QString& fap) {
        form->inserirClick();
        form->aliqrat->setText(rat);
        form->fap->setText(fap);
        mensagens.answerYes();
        form->gravarClick();
    }
    // The form goes first because it holds datasets on the database that the base class takes
    // down.
    void TearDown() override {
        form.reset();
        RegistryFormTest::TearDown();
    }
    std::unique_ptr<Tfselopfap> form;
};

// The only lotation is of another kind, so there is nobody to give a rate to and the panel stays
// disabled.
TEST_F(PortOperatorsForm, NoOperatorsNoRates) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao) values (3, '3', 'ATIVIDADE', '01')");
    abrir();
    EXPECT_EQ(form->operadores.recordCount(), 0);
    form->inserirClick();
    EXPECT_TRUE(mensagens.saw("Necessário Cadastrar Operadores Portuários"));
    EXPECT_FALSE(form->painel->isEnabled());
}

// The rate takes a whole number and the FAP an amount: letters are refused as they are typed.
TEST_F(PortOperatorsForm, TheRateAndTheFapRefuseLettersAsTheyAreTyped) {
    operadores();
    abrir();
    form->inserirClick();
    // The rate holds one digit.
    for (auto [campo, esperado] : {std::pair{form->aliqrat, "1"}, std::pair{form->fap, "12,5"}}) {
        campo->setFocus();
        campo->clear();
        // Typing filters characters but not size: the FAP drops A and B and keeps 12,5, although a
        // saved FAP is held to 2.
        QTest::keyClicks(campo, "12A,5B");
        EXPECT_EQ(campo->text(), esperado) << campo->objectName().toStdString();
    }
}

TEST_F(PortOperatorsForm, RatZeroStoresFapOneAndTheFieldKeepsTheBounds) {
    operadores();
    abrir();
    ASSERT_EQ(form->operadores.recordCount(), 2);
    ASSERT_TRUE(form->operadores.locate("codlotacao", {"1"}));
    EXPECT_EQ(form->fap->text(), "1,0000");
    novaTaxa("0", "1,7");
    EXPECT_TRUE(mensagens.saw("Confirma Atualizar os Percentuais Informados?"));
    novaTaxa("2", "2,5");
    // A rate of 0 forces the FAP to 1, so the 1,7 typed is stored as 1.0000; with rate 2 the 2,5
    // is cut to 2.0000. The number comes from the operator and the month from the current
    // competence.
    EXPECT_EQ(db.scalar("select list(aliqrat || '/' || fap || '/' || nrinsc || '/' || meseano, ' ') from "
                        "(select * from opfap order by codigo)"),
              "0/1.0000/11222333000181/2024-03-01 2/2.0000/11222333000181/2024-03-01");
    ASSERT_EQ(form->aliquotas.recordCount(), 2);
    // The adjusted rate is the rate times the stored FAP, 2 x 2.0000 = 4,0000, not the 5 that the
    // typed 2,5 would give.
    EXPECT_EQ(form->aliquotas.field("aliqratajust").displayText(), "4,0000");

    form->fap->setText("0,1234");
    // The lower bound of the FAP is 0,5 and the highest rate is 3, so 0,1234 rises and 9 falls.
    form->ajustarcampos();
    EXPECT_EQ(form->fap->text(), "0,5000");
    form->aliqrat->setText("9");
    form->ajustarcampos();
    EXPECT_EQ(form->aliqrat->text(), "3");
}

TEST_F(PortOperatorsForm, EachOperatorKeepsItsOwnRates) {
    operadores();
    abrir();
    form->operadores.locate("codlotacao", {"1"});
    novaTaxa("1", "1,1");
    form->operadores.locate("codlotacao", {"2"});
    // Moving to the other operator reloads the rates, so the one just saved for the first must not
    // show.
    EXPECT_EQ(form->aliquotas.recordCount(), 0);
    novaTaxa("3", "0,9");
    ASSERT_EQ(form->aliquotas.recordCount(), 1);

    // Alter operator B's rate at a new competence.
    atual().competenciaatual = QDate(2024, 4, 1);
    form->alterarClick();
    EXPECT_EQ(form->aliqrat->text(), "3");
    EXPECT_EQ(form->fap->text(), "0,9000");
    form->fap->setText("1,05");
    mensagens.answerYes();
    form->gravarClick();
    // The alteration rewrites the row instead of adding one for the new competence: there are
    // still two rates, and perapur moves to 2024-04-01.
    EXPECT_EQ(db.scalar("select count(*) from opfap"), "2");
    EXPECT_EQ(db.scalar("select codlotacao || ' ' || fap || ' ' || perapur from opfap where aliqrat=3"),
              "2 1.0500 2024-04-01");
    form->operadores.locate("codlotacao", {"1"});
    ASSERT_EQ(form->aliquotas.recordCount(), 1);
    EXPECT_EQ(form->aliquotas.field("fap").asMoney(), Money::parse(QStringLiteral("1,1")).value());

    mensagens.answerYes();
    form->excluirClick();
    EXPECT_EQ(form->aliquotas.recordCount(), 0);
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
}

TEST_F(PortOperatorsForm, AFailedSaveRollsBackAndShowsTheError) {
    operadores();
    falharGravacao("opfap");
    abrir();
    novaTaxa("1", "1,2");
    EXPECT_EQ(erros("uselopfap"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from opfap"), "0");
}

// A rate changed by another workstation since it was opened for alteration is not written over.
TEST_F(PortOperatorsForm, AlteringARateChangedMeanwhileIsRefused) {
    operadores();
    abrir();
    form->operadores.locate("codlotacao", {"1"});
    novaTaxa("1", "1,1");
    form->alterarClick();
    // Made after alterarClick has read the rate, so the row no longer matches what the form
    // loaded. The two edits touch different columns and the save is still refused, leaving 1 and
    // 1.3000.
    db.exec("update opfap set fap=1.3 where codlotacao='1'");
    form->aliqrat->setText("2");
    mensagens.clear();
    mensagens.answerYes();
    form->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Percentuais Informados?",
                                              "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"}));
    EXPECT_EQ(db.scalar("select aliqrat || ' ' || fap from opfap"), "1 1.3000");
}

} // namespace
