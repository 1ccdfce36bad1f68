/*
 * Drives the periodic-data screens as a user would and checks the messages they show, the rows
 * they leave in a temporary database and what they list afterwards. The tests share one fixture,
 * which sets the current employer, company and month and opens the connection held by the global
 * dm. A test fills fields with definir, queues the answer to the confirmation and saves by F4 or
 * by a direct call. The answer has to be queued before the save, because the question is asked
 * inside it. Rows inserted by SQL carry the fixture's employer and month so that the screens find
 * them.
 */
#include "esocial/forms/periodic_data/casual_workers_form.h"
#include "esocial/forms/periodic_data/complementary_information_form.h"
#include "esocial/forms/periodic_data/period_control_forms.h"
#include "esocial/forms/periodic_data/periodic_register_lists.h"
#include "esocial/forms/periodic_data/union_contribution_form.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// F4 as the user presses it, on the field that has the focus.
void teclaf4(QWidget& janela) {
    // Focus is settled by the event loop, so the window is activated and pending events run before
    // focusWidget is read. If no widget has the focus, the key goes to the window itself.
    janela.activateWindow();
    QApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : &janela, Qt::Key_F4);
}

// gtest builds a new fixture object for each test, so each one starts with its own database.
// atual() and dm are shared by the whole process instead, and are set again in SetUp for that
// reason.
class DadosPeriodicos : public ::testing::Test {
protected:
    TempDatabase db;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
    void SetUp() override {
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().competenciaatual = QDate(2026, 12, 1);
        atual().titulosistema = "REMVARA";
        modulo = std::make_unique<Tdm>();
        // dm does not own the module; modulo does. It has to be set before a screen is built.
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).registration("11222333000181").set("empcgc", "11222333000181").insert(db);
        // The contact is complete except for the e-mail. The closing test relies on that gap for
        // its warning, and the contingency test fills it.
        db.exec("update empreg set nmctt='MARIA SILVA', cpfctt='52998224725', dddfone='19', fonefixo='32345678', "
                "email='' where codigo=1");
        db.exec("insert into sin (sinemp, sincod, sinnom, sincgc) values (10, 1, 'SINDICATO RURAL', '04252011000110')");
    }
    void TearDown() override {
        // The module goes while db still exists, because fixture members are destroyed after
        // TearDown. Clearing dm keeps it from dangling until the next SetUp.
        modulo.reset();
        dm = nullptr;
    }
};

TEST_F(DadosPeriodicos, UnionContributionRefusesAnInvalidRegistryCnpjAndUpdatesTheSameUnionAndKind) {
    Tfselcsp f;
    f.show();
    // F4 with the box disabled: nothing asked, nothing written.
    teclaf4(f);
    EXPECT_TRUE(mensagens.shown().isEmpty());

    f.inserir->trigger();
    ASSERT_TRUE(f.box->isEnabled());
    // The check digits of 042520110001 are 1 and 0: the weighted sums are 65 and 67, which leave
    // 10 and 1 modulo 11, giving 11 - 10 = 1 and, for a remainder below 2, 0. The ending 11
    // therefore fails on its last digit.
    f.cnpjsindic = "04252011000111"; // as the union registry holds it
    f.definir("sinnom", "SINDICATO ERRADO");
    // No answer is queued here: the refusal has to come before the confirmation, and the exact
    // list of texts proves that nothing else was asked.
    teclaf4(f);
    EXPECT_EQ(mensagens.texts(), QStringList{"O Cnpj Informado é Incorreto"});
    EXPECT_EQ(db.scalar("select count(*) from csp"), "0");

    // Both passes use the same union CNPJ and kind 1 and differ in the amount alone. Two live rows
    // would make list give 1:100.00,1:250.00, so the single 1:250.00 shows that the second save
    // took the place of the first.
    for (const char* valor : {"100,00", "250,00"}) {
        f.inserir->trigger();
        f.cnpjsindic = "04252011000110";
        f.definir("sinnom", "SINDICATO RURAL");
        f.definir("tpcontribsind", "1");
        f.definir("vlrcontribsind", valor);
        mensagens.answerYes();
        f.gravar();
    }
    EXPECT_EQ(db.scalar("select list (tpcontribsind || ':' || vlrcontribsind) from csp where ativo=1"), "1:250.00");
    ASSERT_EQ(f.lista.recordCount(), 1);
    EXPECT_EQ(f.lista.field("sinnom").asString(), "SINDICATO RURAL");
    EXPECT_EQ(f.lista.field("contribuicao").asString(), "Contribuição Associativa");
    EXPECT_FALSE(f.box->isEnabled()); // back in the grid
}

TEST_F(DadosPeriodicos, CasualWorkersNeedTheLotationAndTakeZeroAmounts) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao) values (1, 'L2', 'OBRA DOIS', '01')");
    Tfselanp f;
    f.show();
    f.inserir->trigger();
    teclaf4(f);
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Lotação Vinculada"});
    f.codlotacao = "L2";
    f.definir("nmrazao", "OBRA DOIS");
    mensagens.answerYes();
    teclaf4(f);
    // Amounts left untouched are stored as 0.00. In SQL a null operand makes the whole || result
    // null, so this comparison also proves that none of the four columns is null. The leading 10
    // is the current company's number, not employer 1.
    EXPECT_EQ(db.scalar("select codigo || ':' || codlotacao || ':' || vrbccp00 || ':' || vrdesccp from anp where ativo=1"),
              "10:L2:0.00:0.00");
    EXPECT_EQ(f.lista.recordCount(), 1);
}

TEST_F(DadosPeriodicos, ComplementaryInformationSavedTwiceKeepsOneRowWithTheFactorAsTyped) {
    Tfcadicep f;
    f.show();
    // No information yet: no operator.
    f.inseriroperador->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Cadastrar Indicativo e Valôres Primeiramente"});
    // The second pass enters the same indicator and credit with another factor. The live row goes
    // from 0.5000 to 0.1234 and stays single, or list would join two entries.
    for (const char* fator : {"0,5000", "0,1234"}) {
        f.inseririnformacoes->trigger();
        f.definirinformacao("indsubstpatr", "1");
        f.definirinformacao("percredcontrib", "10,50");
        f.definirinformacao("fatormes", fator);
        mensagens.answerYes();
        teclaf4(f);
    }
    EXPECT_EQ(db.scalar("select list (indsubstpatr || ':' || percredcontrib || ':' || fatormes) from infcep where ativo=1"),
              "1:10.50:0.1234");
    EXPECT_EQ(f.textoinformacao("fatormes"), "0,1234");
}

TEST_F(DadosPeriodicos, ClosingScreenShowsTheUnsentClosingAndWarnsOfAnIncompleteContact) {
    db.exec("insert into s1299 (empreg, meseano, indapuracao, evtremun, evtpgtos, evtaqprod, evtcomprod, "
            "evtcontratavnp, evtinfocomplper, protocolo, enviado) values (1, '2026-12-01', 0, 1, 0, 1, 0, 0, 1, "
            "'1.2.202612.0000001', 0)");
    QTemporaryDir pasta;
    Tffechamento f(nullptr, pasta.path());
    f.show();
    EXPECT_EQ(f.nmctt->text(), "MARIA SILVA");
    EXPECT_TRUE(f.evtremun->isChecked());
    EXPECT_FALSE(f.evtpgtos->isChecked());
    EXPECT_TRUE(f.evtaqprod->isChecked());
    EXPECT_FALSE(f.evtcomprod->isChecked());
    EXPECT_FALSE(f.evtcontratavnp->isChecked());
    EXPECT_TRUE(f.evtinfocomplper->isChecked());
    EXPECT_EQ(f.protocolofechamento->text(), "1.2.202612.0000001");
    // The warning comes from the blank e-mail left by SetUp. It informs without blocking: the
    // generate button stays enabled.
    EXPECT_TRUE(mensagens.saw("Os Dados Estão Incompletos, Atualize os Dados Para Gerar a Solicitação"));
    EXPECT_TRUE(f.botaogerar->isEnabled());
    // A month whose closing was sent shows nothing ticked.
    const SelecaoDoPeriodo reabertura = selecionarfechamento(dm->zco, 1, QDate(2026, 12, 1), 0, 1);
    // The row is still unsent at this point and the form above found it. The last argument, 1
    // instead of 0, is what leaves it out of this selection.
    EXPECT_FALSE(reabertura.temtabela);
    db.exec("update s1299 set enviado=1");
    const SelecaoDoPeriodo enviado = selecionarfechamento(dm->zco, 1, QDate(2026, 12, 1), 0, 0);
    EXPECT_FALSE(enviado.temtabela);
    EXPECT_EQ(enviado.evtremun, 0);
}

TEST_F(DadosPeriodicos, ContingencyScreenShowsTheContactAndAnEarlierUnsentRequest) {
    db.exec("update empreg set email='maria@empresa.com.br' where codigo=1");
    db.exec("insert into s1295 (empreg, meseano, protocolo, enviado) values (1, '2026-12-01', '1.2.202612.0000007', 0)");
    db.exec("insert into s1295 (empreg, meseano, protocolo, enviado) values (1, '2026-11-01', '1.2.202611.0000003', 1)");
    QTemporaryDir pasta;
    Tfcontingencia f(nullptr, pasta.path());
    f.show();
    EXPECT_EQ(f.email->text(), "maria@empresa.com.br");
    EXPECT_EQ(f.fonefixo->text(), "32345678");
    EXPECT_TRUE(f.selecionado.temtabela);
    EXPECT_EQ(f.selecionado.protocolo, "1.2.202612.0000007");
    EXPECT_EQ(f.protocolo->text(), "1.2.202612.0000007");
    EXPECT_TRUE(mensagens.shown().isEmpty());
    const SelecaoDoPeriodo novembro = selecionarcontingencia(dm->zco, 1, QDate(2026, 11, 1), 0, 0);
    EXPECT_FALSE(novembro.temtabela);
    EXPECT_TRUE(novembro.protocolo.isEmpty());
}

TEST_F(DadosPeriodicos, ASelectionErrorShowsTheErrorWindowAndTheScreenStays) {
    QTemporaryDir pasta;
    Tffechamento f(nullptr, pasta.path());
    f.show();
    // Opening the screen has already shown the warning about the blank e-mail. It is cleared so
    // that the checks below concern the error alone.
    mensagens.clear();
    // The procedure is replaced after the screen has opened, so the failure hits a later
    // selection. Its body now does nothing but raise an exception.
    db.exec("alter procedure esocial_selecaofechamento (selecao integer, meseano date, calculo smallint, "
            "opcao smallint) returns (emprega integer) as begin exception ex_tabela_legal; end");
    EXPECT_FALSE(f.selecionar());
    EXPECT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(DadosPeriodicos, EachRegisterListOpensItsCodesRows) {
    Dataset eventos(dm->zco);
    EXPECT_FALSE(abrirlistadecadastro(eventos, "S1200", 1, QDate(2026, 12, 1)));
    for (const ListaDeCadastroPeriodico& l : listasdoscadastrosperiodicos()) {
        SCOPED_TRACE(l.codigo);
        ASSERT_TRUE(abrirlistadecadastro(eventos, l.codigo, 1, QDate(2026, 12, 1)));
        EXPECT_TRUE(eventos.isEmpty()); // no register row: an empty list
        for (const char* coluna : {"tabela", "descricao", "protocolo", "foi", "cgc", "valor", "calculado"})
            EXPECT_TRUE(eventos.hasField(coluna)) << coluna;
    }
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-12-01', '04252011000110', 3, 12.5)");
    ASSERT_TRUE(abrirlistadecadastro(eventos, "S1300", 1, QDate(2026, 12, 1)));
    ASSERT_EQ(eventos.recordCount(), 1);
    EXPECT_EQ(eventos.field("tabela").asString(), "S1300");
    EXPECT_EQ(eventos.field("descricao").asString(), "Contribuição Confederativa");
    // The list shows the root of the employer's CNPJ: the first eight digits of 11222333000181.
    EXPECT_EQ(eventos.field("cgc").asString(), "11.222.333");
    EXPECT_EQ(eventos.field("foi").asString(), "");
}

} // namespace

#include "esocial/forms/periodic_data/rural_acquisition_forms.h"
#include "frame/forms/option_form.h"

namespace {

TEST_F(DadosPeriodicos, AcquisitionEditorsSaveAnIndicatorAndRefuseAnInvoiceWithoutItsTotal) {
    // A new indicator: the editor with the month of the competence, saved as CNPJ of kind 2.
    {
        Tfcadapr editor({}, nullptr);
        editor.show();
        EXPECT_EQ(editor.mesinformado->date(), QDate(2026, 12, 1));
        // Inscription type 0 goes with a CNPJ and 1 with a CPF or CAEPF, here and in the tables.
        editor.definir("tipcgc", "0");
        editor.definir("numcgc", "11222333000181");
        editor.definir("tipoaq", "2");
        mensagens.answerYes();
        editor.gravarefechar();
        EXPECT_TRUE(editor.gravou);
    }
    EXPECT_EQ(db.scalar("select tipoaq || ':' || numcgc || ':' || ativo from apr"), "2:11222333000181:1");
    // The sequence is given out by the save, so it is read back. The producer row and the
    // invoice's context both need it.
    const int seq = db.scalar("select aprseq from apr").toInt();
    db.exec(QString("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values "
                    "(1, '2026-12-01', 2, %1, 0, '04252011000110', 'COOPERATIVA')")
                .arg(seq));
    ContextoAquisicao contexto{seq, QDate(2026, 12, 1), 2, "04252011000110", {}, {}};
    Tfnfiapr nota(contexto, nullptr);
    nota.show();
    EXPECT_EQ(nota.texto("nomepr"), "COOPERATIVA");
    nota.definir("numero", "123");
    nota.definir("vtotal", "0,00");
    mensagens.clear();
    nota.gravarefechar();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Total da Nota Fiscal"});
    EXPECT_FALSE(nota.gravou);
    // Without an issue date it is saved.
    nota.definir("vtotal", "1.250,00");
    mensagens.answerYes();
    nota.gravarefechar();
    EXPECT_TRUE(nota.gravou);
    // coalesce is needed because the date is null; without it the whole concatenation would be
    // null. The typed 1.250,00 loses its thousands dot and is stored as 1250.00.
    EXPECT_EQ(db.scalar("select coalesce (cast (dataem as varchar(10)), 'sem data') || ':' || cast (vtotal as varchar(20)) "
                        "from aprnf"),
              "sem data:1250.00");
    // Saving the invoice also carries its total up to the indicator.
    EXPECT_EQ(db.scalar("select cast (vtotal as varchar(20)) from apr"), "1250.00");
}

TEST_F(DadosPeriodicos, TheAcquisitionListShowsTheLinkedRowsOfTheIndicator) {
    db.exec("insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-12-01', 7, 0, 0, "
            "'11222333000181')");
    db.exec("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values "
            "(1, '2026-12-01', 0, 7, 1, '52998224725', 'JOSE')");
    db.exec("insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, numero, vtotal) values "
            "(1, '2026-12-01', 7, 0, 1, '52998224725', '55', 100)");
    Tfselapr f;
    f.show();
    ASSERT_EQ(f.apr.recordCount(), 1);
    EXPECT_EQ(f.apr.field("aquisicao").asString(),
              "Aquisição da produção de Produtor Rural PESSOA FÍSICA ou segurado especial em geral");
    EXPECT_EQ(f.apr.field("cnpj").asString(), "11.222.333/0001-81");
    ASSERT_EQ(f.dpr.recordCount(), 1);
    EXPECT_EQ(f.dpr.field("cnpj").asString(), "529.982.247-25");
    ASSERT_EQ(f.nf.recordCount(), 1);
    EXPECT_EQ(f.nf.field("numero").asString(), "55");
    // Deleting the invoice asks with No as the default; Yes marks it.
    mensagens.answerYes();
    // Deletion is a mark: the row stays in aprnf with ativo 9, and the list, read again, leaves it
    // out.
    f.excluirnotaselecionada();
    EXPECT_EQ(db.scalar("select ativo from aprnf"), "9");
    EXPECT_EQ(f.nf.recordCount(), 0);
}

} // namespace

#include "esocial/forms/periodic_data/rural_commercialisation_forms.h"

namespace {

TEST_F(DadosPeriodicos, CommercialisationKeepsOneLiveProcessAndTheSellersCaepf) {
    // CAEPF 529.982.247/001-25 (worked in rural_production_test.cpp).
    {
        Tfcadcru editor({}, nullptr);
        editor.show();
        EXPECT_EQ(editor.texto("tipcgc"), "1"); // always CAEPF
        // A bare CPF has 11 digits and is refused; the value accepted below is its nine-digit root
        // followed by 001 and the pair 25.
        editor.definir("numcgc", "52998224725");
        editor.gravarefechar();
        EXPECT_EQ(mensagens.texts(), QStringList{"Cnpj ou Caepf Incorreto"});
        editor.definir("numcgc", "52998224700125");
        editor.definir("tipoaq", "2");
        EXPECT_EQ(editor.memo->toPlainText(), "Comercialização da Produção Isenta de acordo com a Lei nº 13.606/2018");
        mensagens.answerYes();
        editor.gravarefechar();
        EXPECT_TRUE(editor.gravou);
    }
    EXPECT_EQ(db.scalar("select tipoaq || ':' || tipcgc || ':' || numcgc from cpr where ativo=1"), "2:1:52998224700125");
    const int seq = db.scalar("select cprseq from cpr").toInt();
    const ContextoComercializacao c{seq, QDate(2026, 12, 1), 2, {}, {}, {}};
    // A new form is opened for each pass, so the second one has to find the first process in the
    // database. The live amount goes from 10.00 to 20.00 with no second entry.
    for (const char* valor : {"10,00", "20,00"}) {
        Tfpjucpr processo(c, nullptr);
        processo.show();
        processo.definir("nrprocjud", "00000000000000000001");
        processo.definir("vrcpnret", valor);
        mensagens.answerYes();
        processo.gravarefechar();
        EXPECT_TRUE(processo.gravou);
    }
    EXPECT_EQ(db.scalar("select list (cast (vrcpnret as varchar(20))) from cprpj where ativo=1"), "20.00");
    Tfselcpr lista;
    lista.show();
    ASSERT_EQ(lista.cpr.recordCount(), 1);
    ASSERT_EQ(lista.pju.recordCount(), 1);
    EXPECT_EQ(lista.pju.field("vrcpnret").asMoney(), Money::fromCents(2000));
}

} // namespace
