// The meal and food card orders: the shared selection in rvv, each operator's moves, the Ticket settings,
// the Sodexo delivery data, the Alelo settings file, the printed list and the order file, on a real
// database and read back from the PDF and the file's bytes.
#include "files/benefits/card_order_forms.h"
#include "files/benefits/card_order_list.h"
#include "files/benefits/card_orders.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/options/option_files.h"
#include "frame/records/record_writer.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"
#include "tests/support/report_pdf.h"
#include "tests/support/row_drop.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// December 2026, establishment 1 (plan 5). Workers: ANA (employee), BRUNO (teacher), CARLA (public
// servant, in notice: condition 81), DIRCEU (director: kind 1), EDUARDO (in dismissal: condition 82).
class CardOrdersTest : public ::testing::Test {
protected:
    // The current values are cleared before they are filled, so nothing is carried over from an
    // earlier test. The global dm points at this fixture's tdm for the length of the test, and the
    // forms are built without arguments: they find the competence and the establishment in
    // atual().
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = dezembro;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        // The cost centre plan is numbered apart from the employer: the pcc rows of the Ticket
        // form test carry 5 in pccemp, while the workers and selections belong to employer 1.
        v.planocentro = 5;
        v.niveiscentro = 2;
        v.nomeempresa = "EMPRESA MODELO DE ALIMENTOS E SERVICOS LTDA";
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        pessoa(1, "ANA", 0, 0);
        pessoa(2, "BRUNO", 7, 0);
        pessoa(3, "CARLA", 8, 81);
        pessoa(4, "DIRCEU", 1, 0);
        pessoa(5, "EDUARDO", 0, 82);
    }
    // Whatever a test left uncommitted is rolled back before the connection closes. dm goes back
    // to null because tdm is a member and dies with the fixture, which would leave the global
    // dangling.
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }
    // Several columns derive from the code so that tests can tell where a stored value came from:
    // worker 1 gets funmat 0001, birth date 1990-05-01, funpcc 1, funciv 4 and funsex 1; worker 2
    // gets funciv 5 and funsex 0. The code is also a day of May, so it must stay between 1 and 31.
    void pessoa(int cod, const QString& nome, int tfu, int con, const QString& cta = "01.01",
                const QDate& adm = QDate(2024, 1, 1)) {
        Worker(1, cod).employer(1).name(nome).admitted(adm).kind(tfu).set("funcon", con).set("functa", cta)
            .set("funmat", QString::number(cod).rightJustified(4, u'0')).cpf("52998224725").pis("12345678919")
            .set("funnct", QDate(1990, 5, cod)).set("funpcc", cod).set("funciv", cod + 3).set("funsex", cod % 2)
            .insert(db);
    }
    // Binds each entry of the map by its name and returns funnom in the order the query gives, so
    // comparing the result checks the sorting as well as the filter. The names are copied out
    // before endRead() closes the reading.
    QStringList nomes(const QString& sql, const QVariantMap& p) {
        Dataset q(tdm.zco);
        q.setSql(sql);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("funnom").asString();
        tdm.zco.endRead();
        return r;
    }
    // The rows are sorted in the inner select because list() has no order of its own. The result
    // reads like "ANA=312.40 BRUNO=312.40", for employer 1 and December 2026 only.
    QString escolhidos() {
        return db.scalar("select list(rvvnom || '=' || cast(rvvvlr as varchar(20)), ' ') from "
                         "(select rvvnom, rvvvlr from rvv where rvvemp=1 and rvvmac='2026-12-01' order by rvvnom)");
    }
    // Fills only the code and the name. The other members keep their defaults, so a test that
    // needs an admission date or a PIS in the structure sets it afterwards.
    static FuncionarioDoCartao funcionario(int cod, const QString& nome) {
        FuncionarioDoCartao f;
        f.funcod = cod;
        f.funnom = nome;
        return f;
    }
    const QDate dezembro{2026, 12, 1};
    // Declared before tdm, so it is built first and destroyed last: the connection in tdm goes
    // away while the database still exists.
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};

TEST_F(CardOrdersTest, VisaValeListsKindsZeroSevenEightUpToConditionEightyOne) {
    // DIRCEU drops out by kind 1 and EDUARDO by condition 82. CARLA's 81 sits on the limit and
    // must still be listed.
    EXPECT_EQ(nomes(sqlcartoes::funcionariosvisa(), {{"emp", 1}}), (QStringList{"ANA", "BRUNO", "CARLA"}));
    EXPECT_EQ(mesbeneficio(dezembro), "012027") << "the month after, across the year";
    // The second argument puts the slash in: February 2019 gives 03/2019, where the default form
    // runs the digits together as in 012027.
    EXPECT_EQ(mesbeneficio(QDate(2019, 2, 1), true), "03/2019");
}

TEST_F(CardOrdersTest, VisaValeInsertsOnceAndPrintsTheTitleAndTheTotal) {
    const Money v = Money::parse(u"312,40").value();
    inserirselecionado(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, funcionario(1, "ANA"), v);
    inserirselecionado(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, funcionario(2, "BRUNO"), v);
    // Code 0 stands for no worker, and the call must leave the selection as it was.
    inserirselecionado(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, funcionario(0, ""), v);
    EXPECT_EQ(escolhidos(), "ANA=312.40 BRUNO=312.40") << "no row with worker code 0";
    // The caller passes no mark, yet both rows come out with rvvopc 1.
    EXPECT_EQ(db.scalar("select list(rvvopc) from rvv"), "1,1");

    const QString titulo = titulovisavale("REFEIÇÃO", "COMPLEMENTAR", "012027");
    // The month is handed over as the six digits that mesbeneficio returns, and the title splits
    // them: 012027 becomes 01/2027.
    EXPECT_EQ(titulo.toStdString(), "VISAVALE - REFEIÇÃO - COMPLEMENTAR (01/2027)");
    Tffrtcartao lista({{"ANA", v}, {"BRUNO", v}}, titulo, dezembro, &tdm.zco);
    const QStringList paginas = pdfPages(lista);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(titulo)) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("DEZEMBRO/2026"));
    EXPECT_TRUE(paginas[0].contains("ANA 312,40"));
    // The amount is right-aligned in 11 characters after the colon: 624,80 has 6 and gets 5
    // spaces, 1.250,00 has 8 and gets 3.
    EXPECT_EQ(totaldocartao(v + v), "Total:     624,80");
    EXPECT_EQ(totaldocartao(Money::fromInt(1250)), "Total:   1.250,00");
    // The page text is searched with a single space before the amount, unlike the padded string
    // that totaldocartao returns.
    EXPECT_TRUE(paginas[0].contains("Total: 624,80")) << paginas[0].toStdString();
    // An empty selection prints the header, the column titles and a zero total.
    Tffrtcartao vazia({}, titulo, dezembro, &tdm.zco);
    const QString p = pdfPages(vazia).value(0);
    EXPECT_TRUE(p.contains("Funcionário") && p.contains("Total: 0,00")) << p.toStdString();

    // ">>>" adds the missing worker of the filter at the value typed and keeps the values given.
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, Money::fromInt(100)), 1);
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, Money::fromInt(100)), 0);
    EXPECT_EQ(escolhidos(), "ANA=312.40 BRUNO=312.40 CARLA=100.00");
}

TEST_F(CardOrdersTest, TheContractIsWrittenOnlyWhenItChanged) {
    // The result tells whether an update was made. Contract 0 on a freshly inserted employer
    // counts as unchanged.
    EXPECT_FALSE(gravarcontrato(tdm.zco, 1, 0));
    // This number does not fit in 32 bits, so a narrower type on the way to empncv would show in
    // the value read back.
    EXPECT_TRUE(gravarcontrato(tdm.zco, 1, 12345678901));
    EXPECT_EQ(db.scalar("select empncv from emp where empcod=1"), "12345678901");
    EXPECT_FALSE(gravarcontrato(tdm.zco, 1, 12345678901));
    // The statement is compared as a whole, down to its trailing space.
    EXPECT_EQ(sqlcartoes::gravarcontrato(), "update emp set empncv=:ncv where empcod=:emp ");
}

TEST_F(CardOrdersTest, OneSelectionSharedByTheOperators) {
    FuncionarioDoCartao ana = funcionario(1, "ANA");
    ana.funadm = QDate(2024, 1, 1);
    ana.funmat = "0001";
    inserirselecionado(tdm.zco, OperadoraCartao::Sodexo, 1, dezembro, ana, Money::fromInt(180));
    Dataset s(tdm.zco);
    // The query is bound by employer and competence alone. With no operator among its parameters,
    // a row that Sodexo stored is the same row VisaVale reads and changes.
    s.setSql(sqlcartoes::selecionados());
    s.setParam("emp", 1);
    s.setParam("mac", dezembro);
    s.open();
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.field("rvvvlr").asMoney(), Money::fromInt(180)) << "the VisaVale list shows the Sodexo value";
    tdm.zco.endRead();
    // The structure carries another name and has no admission date or registration, so a
    // replacement that touched more than the value would show in the joined text below.
    inserirselecionado(tdm.zco, OperadoraCartao::VisaVale, 1, dezembro, funcionario(1, "OUTRO NOME"), Money::fromInt(200));
    EXPECT_EQ(db.scalar("select rvvnom || ' ' || rvvvlr || ' ' || rvvadm || ' ' || rvvmat from rvv"),
              "ANA 200.00 2024-01-01 0001")
        << "VisaVale's > replaces the value only";
    db.exec("insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom) values (1, 2, '2026-11-01', 'BRUNO')");
    // Two rows exist by now, one in December and one in November; the count returned covers only
    // those deleted from the competence given.
    EXPECT_EQ(excluirtodos(tdm.zco, 1, dezembro), 1);
    EXPECT_EQ(db.scalar("select count(*) from rvv"), "1") << "another competence's rows stay";
}

TEST_F(CardOrdersTest, TicketCarriesTheSettingsOverOnceAndRewritesTheCentresValues) {
    // tktmes counts months from 0, so the December settings hold 0, JANEIRO, the month after the
    // competence.
    db.exec("insert into tkt (tktemp, tktmac, tktmes, tktdge, tktdli, tktctr, cidade, estado, tktvlr) values "
            "(1, '2026-12-01', 0, '2026-12-05', '2026-12-10', '123', 'CURITIBA', 'PR', 25.5)");
    const QDate janeiro(2027, 1, 1);
    // The last argument is the month index for the new row: 1 is FEVEREIRO, the month after
    // January. The result is the number of rows copied, so the repeat returns 0 once January has
    // its own row.
    EXPECT_EQ(copiarticketanterior(tdm.zco, 1, janeiro, 1), 1);
    EXPECT_EQ(copiarticketanterior(tdm.zco, 1, janeiro, 1), 0) << "the second opening copies nothing";
    ConfiguracaoTicket t;
    ASSERT_TRUE(lerticket(tdm.zco, 1, janeiro, t));
    tdm.zco.endRead();
    EXPECT_EQ(mesesticket.value(t.tktmes), "FEVEREIRO");
    EXPECT_EQ(t.tktdge, QDate(2026, 12, 5)) << "the old dates";
    EXPECT_EQ(t.tktdli, QDate(2026, 12, 10));
    EXPECT_EQ(t.cidade, "CURITIBA");
    // Street types are addressed by position, and tkt keeps such a number in lograd. The size and
    // two positions are pinned because an entry added in the middle would shift the ones after it.
    EXPECT_EQ(logradouros.size(), 94);
    EXPECT_EQ(logradouros.value(logradouropadrao), "R RUA");
    EXPECT_EQ(logradouros.value(31), "ESTESTRADA");

    // ">>>" on a centre of 5 workers, 2 chosen at another value: all 5 end at the settings' value.
    for (int c = 6; c <= 10; ++c)
        pessoa(c, "CENTRO " + QString::number(c), 0, 0, "01.02.01");
    // This row and the next are inserted without rvvopc and with values other than 25.5. The last
    // count asks for both the value and the mark 1 on them too.
    db.exec("insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr) values (1, 6, '2026-12-01', 'CENTRO 6', 9)");
    db.exec("insert into rvv (rvvemp, rvvcod, rvvmac, rvvnom, rvvvlr) values (1, 7, '2026-12-01', 'CENTRO 7', 8)");
    Dataset w(tdm.zco);
    w.setSql(sqlcartoes::funcionariosticket());
    w.setParam("emp", 1);
    w.setParam("cta", "01.02");
    w.open();
    // The workers are read into a list and the reading is ended before anything is written. The
    // list then goes to inserirtodos, so the rows written are those of the centre shown.
    QList<FuncionarioDoCartao> lista;
    for (w.first(); !w.eof(); w.next())
        lista << funcionariodalista(w);
    tdm.zco.endRead();
    ASSERT_EQ(lista.size(), 5) << "centre 01.02 lists the workers of 01.02...";
    // The count takes in rewritten rows as well as new ones: 3 inserted plus 2 changed give 5.
    // VisaVale's version leaves existing rows alone and counts only the missing workers.
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::Ticket, 1, dezembro, t.tktvlr, false, lista), 5);
    EXPECT_EQ(db.scalar("select count(*) from rvv where rvvvlr=25.5 and rvvopc=1"), "5");
}

TEST_F(CardOrdersTest, TicketStoresItsSettingsAndRefusesWhatDoesNotRead) {
    ConfiguracaoTicket t;
    t.tktmes = 2;
    t.tktdge = QDate(2027, 1, 5);
    t.estado = "SP";
    t.tktvlr = Money::fromInt(30);
    gravarticket(tdm.zco, 1, dezembro, t);
    // The second call has the same employer and competence, so it must change the existing row; a
    // second insert would make the count 2.
    t.cidade = "SANTOS";
    gravarticket(tdm.zco, 1, dezembro, t);
    // The test sets no street type: 69 is what ConfiguracaoTicket starts with. max() only lets the
    // columns be read beside the count, as there is a single row.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(cidade) || ' ' || max(lograd) from tkt"), "1 SANTOS 69");

    struct Caso {
        TextoTicket texto;
        QStringList mensagens;
    };
    // The check gathers the refusals of all four fields in field order, so the last case yields
    // three messages at once. 31/02/2027 is well formed but is no day of the calendar, and it is
    // refused like any other bad date.
    const QList<Caso> casos{
        {{"05/01/2027", "", "SP", "30,00"}, {}},
        {{"", "", "", ""}, {}}, // empty fields store empty texts
        {{"31/02/2027", "", "SP", ""}, {"Data do Pedido Inválida"}},
        {{"05/01/2027", "1/1/27x", "XX", "abc"}, {"Data de Liberação Inválida", "UF Inválida", "Valor Incorreto em Valor"}}};
    for (const Caso& c : casos)
        EXPECT_EQ(messagesOf(conferirticket(c.texto)), c.mensagens) << c.texto.tktdge.toStdString();

    // The title names the month: March and May no longer read alike.
    EXPECT_EQ(tituloticket("TRE - TICKET RESTAURANTE ELETRÔNICO", 2).toStdString(), "TICKET - TRE - TICKET RESTAURANTE ELETRÔNICO (MARÇO)");
    EXPECT_EQ(tituloticket("TRE - TICKET RESTAURANTE ELETRÔNICO", 4).toStdString(), "TICKET - TRE - TICKET RESTAURANTE ELETRÔNICO (MAIO)");
}

TEST_F(CardOrdersTest, SodexoLeavesOutTheVacationOfTheMonthButInsertsAllAndAdmittedRemovesOnlyTheMonths) {
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values "
            "(1, 1, '2025-01-01', 1, '2026-11-20', '2026-12-10')");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values "
            "(1, 2, '2025-01-01', 1, '2026-11-20', '2027-01-10')"); // across the month: listed
    // The two dates are the first and last day of the competence. ANA's vacation ends on 10
    // December, inside them; BRUNO's ends on 10 January, outside.
    const QVariantMap p{{"emp", 1}, {"ini", dezembro}, {"fin", QDate(2026, 12, 31)}};
    EXPECT_EQ(nomes(sqlcartoes::funcionariossodexo(false), p), (QStringList{"BRUNO"}))
        << "ANA's vacation ends in the month; CARLA in notice";
    // The insertion does not follow the list on screen: ANA, on vacation, and CARLA, in notice,
    // are included although the query above leaves them out. DIRCEU and EDUARDO stay out here too.
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::Sodexo, 1, dezembro, Money::fromInt(50)), 3);
    EXPECT_EQ(escolhidos(), "ANA=50.00 BRUNO=50.00 CARLA=50.00");
    // No structure was passed for ANA, so the admission, registration, CPF and birth date come
    // from her registry row as pessoa wrote it.
    EXPECT_EQ(db.scalar("select rvvadm || ' ' || rvvmat || ' ' || rvvcpf || ' ' || rvvnct from rvv where rvvcod=1"),
              "2024-01-01 0001 52998224725 1990-05-01");

    // Admitted on 7 December, the only worker whose admission falls inside the competence. The
    // flag true in the next three calls narrows the list, the insertion and the removal to such
    // workers.
    pessoa(9, "NOVA", 0, 0, "01.01", QDate(2026, 12, 7));
    EXPECT_EQ(nomes(sqlcartoes::funcionariossodexo(true), p), (QStringList{"NOVA"}));
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::Sodexo, 1, dezembro, Money::fromInt(40), true), 1);
    EXPECT_EQ(excluirtodos(tdm.zco, 1, dezembro, true), 1);
    EXPECT_EQ(escolhidos(), "ANA=50.00 BRUNO=50.00 CARLA=50.00") << "earlier admissions stay";
    // The part between the hyphen and the parenthesis is empty, which leaves two spaces there; the
    // comparison holds them as they are.
    EXPECT_EQ(titulosodexo("01/2027"), "SODEXO -  (01/2027)");
}

TEST_F(CardOrdersTest, SodexoDeliveryDataNeedsEveryFieldButTheComplement) {
    // The values follow the table's column order. The seventh, the complement, is empty and is
    // accepted; the ninth, the city, is empty and is refused.
    EntregaSodexo e{"001", "COMPRAS", "MARIA", "R", "DAS FLORES", "100", "", "CENTRO", "", "PR", "80000000"};
    // A refusal carries the field's name beside the message, which tells a form where to put the
    // focus.
    EXPECT_EQ(conferirentrega(e), (Refusals{{"Informe a Cidade", "depcid"}}));
    e.depcid = "CURITIBA";
    // With the number and the code both empty, only the code is reported, because it comes first.
    // Filling it brings up the refusal of the number, so the user meets one message at a time,
    // unlike the Ticket check.
    e.depnum = "";
    e.depcod = "";
    EXPECT_EQ(messagesOf(conferirentrega(e)), (QStringList{"Informe o Código do Departamento (Ex: 001, 002, 003, etc)"}))
        << "the first empty field in the table's order";
    e.depcod = "001";
    EXPECT_EQ(messagesOf(conferirentrega(e)), (QStringList{"Informe o Número do Endereço ou informe \"S/N\""}));
    e.depnum = "S/N";
    EXPECT_TRUE(conferirentrega(e).isEmpty());
    gravarentrega(tdm.zco, 1, e);
    e.depbai = "BATEL";
    // Same employer again: the row is updated, so the count stays 1 and BATEL takes the place of
    // CENTRO.
    gravarentrega(tdm.zco, 1, e);
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(depbai) || ' ' || max(depcid) from sodexo"), "1 BATEL CURITIBA");
}

TEST_F(CardOrdersTest, SodexoDeliveryFormRefusesAnEmptyCityAndStoresNothing) {
    Tfentrsod f;
    f.show();
    QApplication::processEvents();
    const QStringList v{"001", "COMPRAS", "MARIA", "R", "DAS FLORES", "100", "", "CENTRO", "", "PR", "80000000"};
    // The edits in campos stand in the same order as the members of EntregaSodexo, so index 8 is
    // the city.
    for (int i = 0; i < v.size(); ++i)
        f.campos[i]->setText(v[i]);
    EXPECT_FALSE(f.gravarClick());
    EXPECT_TRUE(mensagens.saw("Informe a Cidade"));
    // The focus can be checked only because the form was shown and its events were processed
    // beforehand.
    EXPECT_EQ(QApplication::focusWidget(), f.campos[8]);
    EXPECT_EQ(db.scalar("select count(*) from sodexo"), "0");
    f.campos[8]->setText("CURITIBA");
    EXPECT_TRUE(f.gravarClick());
    EXPECT_EQ(db.scalar("select depcid from sodexo where depemp=1"), "CURITIBA");
}

TEST_F(CardOrdersTest, AleloStoresTheCentrePisAndTheRegistrysCodes) {
    FuncionarioDoCartao ana = funcionario(1, "ANA");
    ana.funpcc = 1;
    ana.funpis = "12345678919";
    // The structure leaves funciv and funsex unset, yet the row holds 4 and 1, which pessoa
    // derived from code 1. The insertion therefore reads both from the registry.
    inserirselecionado(tdm.zco, OperadoraCartao::Alelo, 1, dezembro, ana, Money::fromInt(90));
    EXPECT_EQ(db.scalar("select rvvpcc || ' ' || rvvpis || ' ' || funciv || ' ' || funsex || ' ' || rvvopc from rvv"),
              "1 12345678919 4 1 1")
        << "funciv and funsex as the registry holds them";
    // ANA already has her row, so the 2 counts the other workers of the filter.
    EXPECT_EQ(inserirtodos(tdm.zco, OperadoraCartao::Alelo, 1, dezembro, Money::fromInt(90)), 2);
    EXPECT_EQ(db.scalar("select funciv || ' ' || funsex || ' ' || rvvpcc from rvv where rvvcod=2"), "5 0 2");
    EXPECT_EQ(tituloalelo(dezembro).toStdString(), "ALIMENTAÇÃO ALELO -  (DEZEMBRO )");
}

TEST_F(CardOrdersTest, AleloFormKeepsItsFieldsInAleloIniAndNarrowsToACentre) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("alelo.ini");
    {
        Tfalelo f;
        // The folder is set before show(), because opening the form is what looks for alelo.ini
        // and makes it when it is absent.
        f.pastaopcoes = pasta.path();
        f.show();
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(arquivo)) << "no file: made with the defaults";
        const SecaoOpcoes s = lersecaoopcoes("alelo", "falelo", pasta.path());
        EXPECT_EQ(s.texto("opcao"), "0");
        EXPECT_EQ(s.data("datapedido"), QDate::currentDate());
        EXPECT_EQ(f.cabecalho.values().date("efetivacao"), QDate::currentDate());
        f.cabecalho.setValue("valorrefeicao", "150,00");
        f.cabecalho.setValue("interlocutor", "JOSE");
        f.gradefuncionarios->setFocus();
        f.abrirlistas();
        // The form lists two workers, while inserting everyone in the test above brought the
        // selection to three.
        ASSERT_EQ(f.funcionarios.recordCount(), 2);
        // The button acts on the current row of the workers' list, so the row is chosen before
        // each click.
        f.funcionarios.setRow(0);
        f.botaoClick("inserirselecionado");
        f.funcionarios.setRow(1);
        f.botaoClick("inserirselecionado");
        EXPECT_EQ(f.selecionados.recordCount(), 2);
        // pessoa gives each worker a centre equal to the code, so centre 2 leaves just BRUNO out
        // of the two selected.
        f.restringiraocentro(2);
        ASSERT_EQ(f.selecionados.recordCount(), 1) << "narrowed by rvvpcc";
        EXPECT_EQ(f.selecionados.field("rvvnom").asString(), "BRUNO");
        const QString p = pdfPages(*f.relatorio()).value(0);
        EXPECT_TRUE(p.contains("ALIMENTAÇÃO ALELO - (DEZEMBRO )"))
            << p.toStdString();
        // One row of 150,00 remains after the narrowing. A total of 300,00 would mean the report
        // had ignored it.
        EXPECT_TRUE(p.contains("Total: 150,00")) << p.toStdString();
        f.reject();
    }
    EXPECT_EQ(lersecaoopcoes("alelo", "falelo", pasta.path()).texto("interlocutor"), "JOSE") << "closing writes back";
    // A stored empty date reads as today.
    gravarvaloresopcoes({{"datapedido", "30/12/1899"}}, "falelo", "alelo", 1, pasta.path());
    Tfalelo g;
    g.pastaopcoes = pasta.path();
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.cabecalho.values().date("datapedido"), QDate::currentDate());
    // Only datapedido was rewritten in the file, so the name kept by the first form must still be
    // there.
    EXPECT_EQ(g.cabecalho.values().text("interlocutor"), "JOSE");
}

TEST_F(CardOrdersTest, VisaValeFormMovesByButtonsAndDragAndWritesTheContractOnClosing) {
    {
        Tfrefvisa f;
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.windowTitle().toStdString(), "  GERAÇÃO DE ARQUIVO REFEIÇÃO E ALIMENTAÇÃO VISAVALE");
        EXPECT_EQ(f.cabecalho.values().text("mesbeneficio"), "012027");
        ASSERT_EQ(f.funcionarios.recordCount(), 3);
        f.cabecalho.setValue("valorrefeicao", "312,40");
        // Index 1 is REFEIÇÃO in this combo and COMPLEMENTAR in the next one, as the report's
        // title shows further down.
        f.cabecalho.widget<QComboBox>("tipodovale")->setCurrentIndex(1);
        f.cabecalho.widget<QComboBox>("tipodopedido")->setCurrentIndex(1);
        f.funcionarios.setRow(0);
        f.botaoClick("inserirselecionado");
        f.funcionarios.setRow(1);
        // BRUNO's row is current when the drop happens, and he is the worker who must arrive at
        // the value typed in the header.
        ASSERT_TRUE(soltar(f.gradefuncionarios, f.gradeselecionados)) << "a drop does what > does";
        EXPECT_EQ(escolhidos(), "ANA=312.40 BRUNO=312.40");
        const QString p = pdfPages(*f.relatorio()).value(0);
        EXPECT_TRUE(p.contains("VISAVALE - REFEIÇÃO - COMPLEMENTAR (01/2027)")) << p.toStdString();
        EXPECT_TRUE(p.contains("Total: 624,80"));
        // A value that is no amount writes nothing.
        f.cabecalho.setValue("valorrefeicao", "1.5");
        // CARLA has no row yet, so a move that went through would add a third name to the
        // selection.
        f.funcionarios.setRow(2);
        f.botaoClick("inserirselecionado");
        EXPECT_EQ(escolhidos(), "ANA=312.40 BRUNO=312.40");
        // The contract is only typed here. It reaches emp when reject() closes the form, hence the
        // check after the block.
        f.cabecalho.setValue("numerodocontrato", "987");
        f.reject();
    }
    EXPECT_EQ(db.scalar("select empncv from emp where empcod=1"), "987");
}

TEST_F(CardOrdersTest, TicketFormCarriesOverListsTheLevelsAndTheCentresWorkersAndRefusesABadState) {
    // pccemp holds the plan number from atual().planocentro, not the employer. The three rows make
    // one centre of level 1 and two of level 2.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '01', 'GERAL', 1)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '01.01', 'PRODUCAO', 2)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 3, '01.02', 'VENDAS', 2)");
    // The settings belong to November and point at month 11, DEZEMBRO. Opening the form in
    // December carries them over and moves the month on, past the end of the year, to 0.
    db.exec("insert into tkt (tktemp, tktmac, tktmes, tktdge, estado, tktvlr) values (1, '2026-11-01', 11, "
            "'2026-11-05', 'PR', 25)");
    Tfreftick f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.cabecalho.values().text("tktmes"), "0") << "JANEIRO, the month after the competence";
    EXPECT_EQ(f.cabecalho.values().date("tktdge"), QDate(2026, 11, 5)) << "the old date";
    auto* nivel = f.cabecalho.widget<QComboBox>("nivel");
    ASSERT_EQ(nivel->count(), 2);
    EXPECT_EQ(nivel->itemText(0), "001");
    nivel->setFocus(); // entering a header field closes the lists
    QApplication::processEvents();
    EXPECT_FALSE(f.centros.isOpen());
    EXPECT_FALSE(f.gradefuncionarios->isEnabled());
    // Index 1 is level 2, so the list opened next holds 01.01 and 01.02 and leaves out 01. The
    // level is changed while the lists are closed, and they take it up on reopening.
    nivel->setCurrentIndex(1);
    f.gradecentros->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.centros.isOpen()) << "entering the centre list opens it";
    ASSERT_EQ(f.centros.recordCount(), 2);
    EXPECT_TRUE(f.gradefuncionarios->isEnabled() && f.gradeselecionados->isEnabled());
    EXPECT_EQ(f.centros.field("pccnom").asString(), "PRODUCAO");
    // All five workers of the fixture are on account 01.01, yet three are listed, so the centre is
    // not the only filter.
    EXPECT_EQ(f.funcionarios.recordCount(), 3) << "the workers of 01.01...";
    f.botaoClick("inserirtodos");
    // No value was typed: 25 is the amount carried over from November's settings.
    EXPECT_EQ(db.scalar("select count(*) from rvv where rvvvlr=25"), "3");
    f.cabecalho.setValue("estado", "XX");
    EXPECT_FALSE(f.gravarClick());
    EXPECT_TRUE(mensagens.saw(QString::fromUtf8("UF Inválida")));
    // The December row already exists, copied when the form opened, so a refused save must leave
    // the PR it brought along.
    EXPECT_EQ(db.scalar("select estado from tkt where tktmac='2026-12-01'"), "PR") << "nothing stored";
    f.cabecalho.setValue("estado", "SP");
    EXPECT_TRUE(f.gravarClick());
    EXPECT_EQ(db.scalar("select estado from tkt where tktmac='2026-12-01'"), "SP");
}

TEST_F(CardOrdersTest, TheListsMenusOfEachOperator) {
    // The texts are collected in menu order, so the comparisons check the sequence as well as the
    // wording. The forms are not shown, which means the menus must be ready once the constructor
    // has run.
    const auto textos = [](QMenu* m) {
        std::vector<std::string> r;
        for (QAction* a : m->actions())
            r.push_back(a->text().toStdString());
        return r;
    };
    using V = std::vector<std::string>;
    Tfrefvisa v;
    EXPECT_EQ(textos(v.menufuncionarios), (V{"GERAR O ARQUIVO MAGNÉTICO", "IMPRIMIR"}));
    Tfsodexo s;
    const V sodexo{"GERAR A PLANILHA DE PEDIDO", "CADASTRAR DADOS PARA ENTREGA", "IMPRIMIR"};
    EXPECT_EQ(textos(s.menufuncionarios), sodexo);
    EXPECT_EQ(textos(s.menuselecionados), sodexo);
    Tfalelo a;
    const V alelo{"GERAR A PLANILHA DE PEDIDO", "GERAR ARQUIVO TEXTO DE PEDIDO", "SELECIONAR CENTRO DE CUSTOS", "IMPRIMIR"};
    EXPECT_EQ(textos(a.menufuncionarios), alelo);
    EXPECT_EQ(textos(a.menuselecionados), alelo);
}

TEST_F(CardOrdersTest, AFailingMoveIsRolledBackAndShownInTheErrorWindow) {
    Tfrefvisa f;
    f.show();
    QApplication::processEvents();
    // The exception and the trigger are created after the form has opened, so only the move itself
    // runs into them.
    db.exec("create exception nao_pode 'NAO PODE'");
    db.exec("create trigger tr_rvv_nao for rvv before insert as begin exception nao_pode; end");
    f.cabecalho.setValue("valorrefeicao", "10,00");
    f.botaoClick("inserirtodos");
    // Several workers pass the filter, but the first failing insert ends the move, so one error
    // window is expected and not one for each worker.
    EXPECT_EQ(mensagens.texts("error").size(), 1) << mensagens.texts().join(" | ").toStdString();
    EXPECT_EQ(db.scalar("select count(*) from rvv"), "0");
}

TEST_F(CardOrdersTest, TheOrderFileIsTheSelectionSeparatedBySemicolonsInCp1252) {
    PedidoDeCartao p;
    p.operadora = "VISAVALE";
    p.titulo = {"CONTRATO", "CODIGO", "NOME", "VALOR"};
    p.linhas << QStringList{"987", "1", "JOÃO", "312,40"} << QStringList{"987", "2", "BRUNO", "1250,00"};
    // The name takes the competence itself, 122026, not the month after it that the VisaVale title
    // shows.
    EXPECT_EQ(nomedopedido("VISAVALE", dezembro), "VISAVALE_122026.TXT");
    QTemporaryDir pasta;
    const QString caminho = gravarpedido(pasta.path(), dezembro, p);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In cp1252 the à is the single byte C3, where UTF-8 would need two. The O after it is no
    // hexadecimal digit, so the escape ends there. Each line closes with CR LF, the last one
    // included.
    EXPECT_EQ(f.readAll(), QByteArray("CONTRATO;CODIGO;NOME;VALOR\r\n987;1;JO\xC3O;312,40\r\n987;2;BRUNO;1250,00\r\n"));
    // A name holding the separator refuses the file: none is left.
    p.linhas << QStringList{"987", "3", "A;B", "1,00"};
    // January gives the file another name, so December's good file cannot be mistaken for it. The
    // first two lines are still valid, so a writer that stopped halfway would leave a partial file
    // behind.
    EXPECT_THROW(gravarpedido(pasta.path(), QDate(2027, 1, 1), p), RecordError);
    EXPECT_FALSE(QFile::exists(pasta.filePath("VISAVALE_012027.TXT")));
}

} // namespace
