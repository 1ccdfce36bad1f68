// The worker's personnel acts (Tfatosfun), medical and dental plan (Tfassmedo) and payroll loans
// (Tfccfgts) offscreen on a real database.
#include "registries/workers/acts/worker_act_forms.h"
#include "registries/workers/acts/worker_acts.h"

#include "frame/app/main_data_module.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QGroupBox>
#include <QLineEdit>

#include <memory>

namespace {

// Puts worker 6 of employer 3 in the database as the selected worker, together with two acts of
// type 40 (PORTARIA), so that the forms have someone to open on and something to link.
class WorkerActs : public RegistryFormTest {
protected:
    void SetUp() override {
        // The base set-up comes first: the lines below use the database and the current values it
        // prepares.
        RegistryFormTest::SetUp();
        Worker(21, 6).employer(3).name("CARLOS").insert(db);
        // The forms take no worker as an argument; they open on the one selected here.
        atual().codigoselecionado = 6;
        db.exec("insert into tipoatos (codigo, descricao) values (40, 'PORTARIA')");
        db.exec("insert into atos (empreg, sequencia, datadoato, tipodoato, numerodoato) values (3, 1, '2024-01-10', 40, 'P-1')");
        db.exec("insert into atos (empreg, sequencia, datadoato, tipodoato, numerodoato) values (3, 2, '2024-02-10', 40, 'P-2')");
    }
    // Opens a form and lets its pending events run, so the tests find its list and fields filled.
    // Rows the form should show at once must be inserted before this call. The caller owns the
    // form.
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
};

// Links carry the competence in which they were made, and the current one is March 2024. Act 1 was
// linked in February, so its removal is refused, while act 2 is linked here and can be removed.
TEST_F(WorkerActs, AnActSavedTwiceIsLinkedOnceAndAnEarlierLinkCannotBeRemoved) {
    db.exec("insert into atosfun (empreg, funemp, funcod, sequencia, meseano) values (3, 21, 6, 1, '2024-02-01')");
    auto f = abrir<Tfatosfun>();
    EXPECT_EQ(f->windowTitle(), "  ATOS DE PESSOAL   (CARLOS)");
    ASSERT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("descricao").asString(), "PORTARIA");
    // Recorded in February: not removable in March.
    f->excluirClick();
    f->inserirClick();
    // Saving right after inserirClick, with no act chosen, gives the second message.
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Cadastrar Atos de Pessoal ou Registro Fora de Competência",
                                              "Informe o Nº do Ato de Pessoal"}));
    for (int vez = 0; vez < 2; ++vez) {
        f->inserirClick();
        f->escolherato(2, "P-2");
        // The answer must be set before gravar, since the question comes up inside that call.
        mensagens.answerYes();
        f->gravar();
    }
    // Two saves of act 2 leave a count of 1, stamped with the first day of the competence.
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(meseano) from atosfun where sequencia=2"), "1:2024-03-01");
    EXPECT_EQ(f->lista.recordCount(), 2);
    // A link of the competence can be removed.
    ASSERT_TRUE(f->lista.locate("sequencia", {2}));
    mensagens.answerYes();
    f->excluirClick();
    // Removal keeps the row and sets ativo to 9: act 1 stays at 1, act 2 goes to 9, and the list
    // then leaves act 2 out.
    EXPECT_EQ(db.scalar("select list(sequencia || ':' || ativo) from (select * from atosfun order by sequencia)"),
              "1:1,2:9");
    EXPECT_EQ(f->lista.recordCount(), 1);
}

// The holder is a row of the list without having one in fde: no dependent is stored here, and the
// list still has one record.
TEST_F(WorkerActs, AWorkerWithoutDependentsShowsOnlyTheHolder) {
    auto f = abrir<Tfassmedo>();
    ASSERT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("parente").asString(), "Titular");
    EXPECT_EQ(f->windowTitle(), QString("  ASSISTÊNCIA MÉDICA E ODONTOLÓGICA   (CARLOS)"));
}

// The list joins the holder, kept in fun, with the dependents, kept in fde. The screen fields have
// the holder's column names in both cases, and the selected row decides which table is written.
TEST_F(WorkerActs, APlanNotDiscountedStoresOperatorZeroAndADiscountNeedsAnOperator) {
    db.exec("insert into opp (empreg, oppcod, oppnom) values (3, 4, 'SAUDE BOA')");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom, fdepar) values (21, 6, 1, 3, 'BIA', 1)");
    // ativo 9 keeps this dependent out of the list, so the count below is 2: the holder and BIA.
    db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom, fdepar, ativo) values (21, 6, 2, 3, 'OUT', 1, 9)");
    db.exec("update fun set funame=1, funvtam=300, funvam=100, oppame=4, proame=72 where funcod=6");
    auto f = abrir<Tfassmedo>();
    ASSERT_EQ(f->lista.recordCount(), 2);
    EXPECT_EQ(f->texto("nomeoppam"), "SAUDE BOA");
    ASSERT_TRUE(f->lista.locate("fdenum", {1}));
    EXPECT_EQ(f->lista.field("parente").asString(), "Filho/Filha");
    // A discount with no operator is refused even when the option is "Não Descontar".
    f->atualizarClick();
    ASSERT_TRUE(f->box->isEnabled());
    f->definir("funame", "0");
    f->definir("funvam", "50,00");
    // Each of the three saves is refused for one reason: first the operator, then the total cost
    // with option 1 chosen, then the discount once the total is filled. The messages are compared
    // together, in that order.
    f->gravar();
    f->definir("funame", "1");
    f->definir("funvam", "");
    f->gravar();
    f->definir("funvtam", "200,00");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Operadora", "Informe o Valor Total do Custo do Titular",
                                              "Informe o Valor Para o Desconto"}));
    f->definir("funvam", "50,00");
    f->escolheroperadora(true, 4, "SAUDE BOA");
    mensagens.answerYes();
    f->gravar();
    // The values typed in funame, funvtam and funvam arrive in the dependent's fdeame, fdevtam and
    // fdevam: option 1, cost 200, discount 50, operator 4.
    EXPECT_EQ(db.scalar("select fdeame || ':' || fdevtam || ':' || fdevam || ':' || oppame from fde where fdenum=1"),
              "1:200.0000:50.0000:4");
    // The holder set to "Não Descontar": its operator is stored as 0, its pay item written back as read.
    ASSERT_TRUE(f->lista.locate("fdenum", {0}));
    f->atualizarClick();
    EXPECT_EQ(f->texto("nomeoppam"), "SAUDE BOA");
    f->definir("funame", "0");
    mensagens.answerYes();
    f->gravar();
    // Only the option and the operator are cleared: the total of 300 and pay item 72 remain as
    // they were set at the start.
    EXPECT_EQ(db.scalar("select funame || ':' || funvtam || ':' || oppame || ':' || proame || ':' || funtat from fun"),
              "0:300.0000:0:72:1");
}

// The code is drawn once, when the loan is first stored. A later change finds the loan by that
// code and updates the row instead of adding another.
TEST_F(WorkerActs, LoansTakeTheirCodeFromTheGeneratorAndKeepItWhenSavedAgain) {
    db.scalar("select gen_id(GEN_CCFGTS_ID, 40) from rdb$database"); // the generator stands at 40
    auto f = abrir<Tfccfgts>();
    EXPECT_EQ(f->funnom->text(), "CARLOS");
    f->inserirClick();
    f->definir("insconsig", " 123 ");
    // Refused for want of a contract number, yet the field has already been trimmed from " 123 "
    // to "123".
    f->gravar();
    EXPECT_EQ(f->texto("insconsig"), "123");
    f->definir("nrcontr", " CT-9 ");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Nº do Contrato de Consignação",
                                              "Confirma Atualizar os Dados da Consignação?"}));
    // An increment of 0 reads the generator without moving it. It went from 40 to 41 although
    // gravar ran twice, so the refused save used up no code.
    EXPECT_EQ(db.scalar("select gen_id(GEN_CCFGTS_ID, 0) from rdb$database"), "41");
    EXPECT_EQ(db.scalar("select codigo || ':' || insconsig || ':' || nrcontr || ':' || idconsig || ':' || meseano from ccfgts"),
              "41:123:CT-9:1:2024-03-01");
    // Moving to May shows that a change stamps the loan with the competence in which it is saved,
    // while code 41 and the single row stay.
    atual().competenciaatual = QDate(2024, 5, 1);
    f->alterarClick();
    f->definir("nrcontr", "CT-10");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(codigo) || ':' || max(nrcontr) || ':' || max(meseano) from ccfgts"),
              "1:41:CT-10:2024-05-01");
}

} // namespace
