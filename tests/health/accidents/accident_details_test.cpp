// The details of a work-accident communication (Tfcadcat) offscreen on a real database, opened from the
// two lists as a user does: a reopening prepared from its initial communication, the save's checks in
// order with the option pickers, the rules of the date of death and of the kind of place, the refusal
// of a communication already sent to eSocial and a database error.
#include "health/accidents/accident_details_form.h"
#include "health/accidents/work_accident_lists_form.h"

#include "frame/data/dataset.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/health/health_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// Fixture that reaches the details form through the lists. SetUp inserts the rows the checks look
// up, opens the worker list, selects worker 1 and opens the communication list. registrar() then
// adds a row through the entry line, and editor() puts the list's cursor on a row and opens the
// form. Tfcadcat takes no argument, so the cursor of comunicados decides which communication is
// edited.
class AccidentDetails : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
        // These two dates reappear as datact and datarg on the saved communication, which the
        // reopening test checks.
        db.exec("update fun set fundec='2025-01-05', fundrg='2010-06-07' where funcod=1");
        // Update or insert, so the setup also works when the municipality is already in the table.
        // Code 3550308 passes the save's lookup, while code 1 is refused as nonexistent.
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP')");
        // codigo separates the three option groups. Each group gets the one code that preencher()
        // uses, and catdsc is the text the form shows for it, such as MAO for 753030000.
        db.exec("insert into catopc (codigo, catcod, catdsc) values ('PCA', '753030000', 'MAO')");
        db.exec("insert into catopc (codigo, catcod, catdsc) values ('SGA', '200004300', 'IMPACTO')");
        db.exec("insert into catopc (codigo, catcod, catdsc) values ('ACA', '302010300', 'ESCADA')");
        lista = std::make_unique<Tfselcat>();
        lista->show();
        processar();
        // The worker is handed over through the shared atual(), so it must be set before the
        // communication list is created.
        atual().codigoselecionado = 1;
        comunicados = std::make_unique<Tfcatfun>();
        comunicados->show();
        processar();
    }
    void TearDown() override {
        // The lists close in the reverse order of opening, and before the base fixture is torn
        // down.
        comunicados.reset();
        lista.reset();
        HealthFormTest::TearDown();
    }
    void registrar(const QString& dataac, const QString& dataem, const QString& numero, int tipo) {
        comunicados->definir("dataac", dataac);
        comunicados->definir("dataem", dataem);
        comunicados->definir("catnum", numero);
        comunicados->definir("tipoco", QString::number(tipo));
        comunicados->gravarClick();
    }
    // The details of the communication of that kind, from the list's row.
    std::unique_ptr<Tfcadcat> editor(int tipo) {
        // The search starts from the first row because a save may have left the cursor anywhere.
        // It stops at the first row of that kind, so the test must have registered one before.
        comunicados->cat.first();
        while (comunicados->cat.field("tipoco").asInteger() != tipo && !comunicados->cat.eof())
            comunicados->cat.next();
        auto e = std::make_unique<Tfcadcat>();
        e->show();
        processar();
        return e;
    }
    // Fills the four codes the save insists on besides the accident date, which the entry line
    // already gave. The codes are set directly, without going through the pickers.
    static void preencher(Tfcadcat& e) {
        e.definir("codcmu", "3550308");
        e.definir("pcacod", "753030000");
        e.definir("sgacod", "200004300");
        e.definir("acacod", "302010300");
    }
    std::unique_ptr<Tfselcat> lista;
    std::unique_ptr<Tfcatfun> comunicados;
};

TEST_F(AccidentDetails, AReopeningOpensWithItsInitialCommunicationsData) {
    registrar("05/03/2026", "06/03/2026", "1234567890123", 0);
    {
        // The block destroys the first editor before the next line is registered and the second
        // editor opens.
        auto e = editor(0);
        EXPECT_EQ(e->windowTitle(), "  COMUNICADO DE ACIDENTE DE TRABALHO  (Início)");
        preencher(*e);
        e->definir("horaac", "10:30");
        e->definir("locala", "RUA A");
        e->definir("lateral", "2");
        e->definir("nome01", "JOAO");
        e->gravarClick();
        ASSERT_EQ(e->result(), QDialog::Accepted);
    }
    // The number is the initial communication's, which is what links the two. The dates differ
    // from the initial's on purpose, so the values expected below can only have been copied from
    // it.
    registrar("20/04/2026", "21/04/2026", "1234567890123", 1);
    auto e = editor(1);
    EXPECT_EQ(e->windowTitle(), "  COMUNICADO DE ACIDENTE DE TRABALHO  (Reabertura)");
    // The origin date is the initial's registration date, 06/03/2026, not its accident date,
    // 05/03/2026.
    EXPECT_EQ(e->texto("dataor"), "06/03/2026");
    EXPECT_EQ(e->texto("catori"), "1234567890123");
    EXPECT_EQ(e->texto("dataac"), "05/03/2026");
    EXPECT_EQ(e->texto("horaac"), "10:30");
    EXPECT_EQ(e->texto("locala"), "RUA A");
    EXPECT_EQ(e->texto("lateral"), "2");
    EXPECT_EQ(e->texto("pcadsc"), "MAO");
    EXPECT_EQ(e->texto("nome01"), "JOAO");
    EXPECT_EQ(e->texto("tipoco"), "1");
    // The locks are the reverse of an initial communication's: here the accident date is fixed and
    // the origin date is open.
    EXPECT_TRUE(e->campo("dataac")->property("readOnly").toBool());
    EXPECT_FALSE(e->campo("dataor")->property("readOnly").toBool());
    e->gravarClick();
    ASSERT_EQ(e->result(), QDialog::Accepted);
    // Saved with them, the reopening keeps its origin and the initial's accident and registration dates.
    EXPECT_EQ(db.scalar("select dataor || ' ' || catori || ' ' || dataac || ' ' || dataem || ' ' || ntipoc || ' ' "
                        "|| funnom || ' ' || datact || ' ' || datarg from cat where tipoco=1"),
              "2026-03-06 1234567890123 2026-03-05 2026-03-06 Reabertura ANA 2025-01-05 2010-06-07");
}

// No communication numbered 999 of kind 0 exists, so nothing is copied: the accident date stays
// 20/04/2026 as entered and the origin stays empty.
TEST_F(AccidentDetails, AReopeningWithoutAnInitialOneOpensWithItsOwnValues) {
    registrar("20/04/2026", "21/04/2026", "999", 1);
    auto e = editor(1);
    EXPECT_EQ(e->texto("dataac"), "20/04/2026");
    EXPECT_EQ(e->texto("dataor"), "");
    EXPECT_EQ(e->texto("catori"), "");
}

TEST_F(AccidentDetails, AnInitialCommunicationsOriginCannotBeTyped) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    auto e = editor(0);
    EXPECT_TRUE(e->campo("dataor")->property("readOnly").toBool());
    EXPECT_TRUE(e->campo("catori")->property("readOnly").toBool());
    EXPECT_FALSE(e->campo("dataac")->property("readOnly").toBool());
}

TEST_F(AccidentDetails, TheHoursTakeOnlyTheirDigitsAndTheCodesOnlyTheirPickers) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    auto e = editor(0);
    for (const char* c : {"horaac", "horatr"}) {
        auto* hora = qobject_cast<QLineEdit*>(e->campo(c));
        ASSERT_NE(hora, nullptr) << c;
        hora->setFocus();
        // The cursor goes to the start after the focus is set, so that the keys fill the hour from
        // its first digit. The X is dropped without taking a place, and the typed colon does not
        // add a second one.
        hora->setCursorPosition(0);
        QTest::keyClicks(hora, "0X8:15");
        EXPECT_EQ(hora->text(), "08:15") << c;
    }
    // The codes of the country, the kind of accident, the options and the witnesses' municipalities come
    // from their pickers only.
    for (const char* c : {"nomepais", "tpacid", "pcadsc", "sgadsc", "acadsc", "cmute1", "cmute2"})
        EXPECT_TRUE(e->campo(c)->property("readOnly").toBool()) << c;
    // The codes are disabled, not just read-only, so they cannot take the focus. That is why a
    // missing option puts the focus on its description field instead.
    for (const char* c : {"pcacod", "sgacod", "acacod"})
        EXPECT_FALSE(e->campo(c)->isEnabled()) << c;
}

TEST_F(AccidentDetails, TheSaveIsCheckedInOrderAndTheOptionPickersOpen) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    auto e = editor(0);
    // One step of the save: the field to set and its value, the message expected, the field that
    // must get the focus, and whether an option picker must open (pesquisa).
    struct Passo {
        QString campo, valor, mensagem, foco;
        bool pesquisa;
    };
    // The steps build on each other in one editor, so their order matters: each sets one field,
    // and a valid value moves the save on to the next check. Code 000 is in no option group and is
    // refused like an empty one, but with a capital in the message, and the texts are compared
    // exactly.
    const QList<Passo> passos = {
        {"dataac", "", "Informe a Data do Acidente", "dataac", false},
        {"dataac", "05/03/2026", "Informe o Código do Municipio", "codcmu", false},
        {"codcmu", "1", "O Código do Municipio Informado É Inexistente", "codcmu", false},
        {"codcmu", "3550308", "informe a Parte do Corpo Atingida", "pcadsc", true},
        {"pcacod", "000", "Informe a Parte do Corpo Atingida", "pcadsc", true},
        {"pcacod", "753030000", "Informe a Descrição da Situação Geradora do Acidente", "sgadsc", true},
        {"sgacod", "200004300", "informe o Agente Causador do Acidente", "acadsc", true},
    };
    for (const Passo& p : passos) {
        mensagens.clear();
        e->definir(p.campo, p.valor);
        // The driver must exist before the save, because a picker is modal and gravarClick() does
        // not return until it closes. Escape leaves the option unchosen, so the step ends with the
        // field still missing.
        ModalDriver cancela([](QWidget* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Escape); });
        e->gravarClick();
        processar();
        EXPECT_EQ(mensagens.texts(), QStringList({p.mensagem}));
        EXPECT_EQ(cancela.acted(), p.pesquisa) << p.mensagem.toStdString();
        EXPECT_EQ(e->focusWidget(), e->campo(p.foco)) << p.mensagem.toStdString();
    }
    EXPECT_TRUE(e->isVisible());
    // After seven refused saves the row still has no municipality, although a valid one was typed
    // from the fourth step on: nothing is written until every check passes.
    EXPECT_EQ(db.scalar("select coalesce(codcmu, 'nulo') from cat"), "nulo");
    e->definir("acacod", "302010300");
    e->gravarClick();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select codcmu || ' ' || pcacod || ' ' || sgacod || ' ' || acacod from cat"),
              "3550308 753030000 200004300 302010300");
}

TEST_F(AccidentDetails, NoDeathStoresNoDateOfDeathAndNoPlaceStoresMinusOne) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    {
        auto e = editor(0);
        preencher(*e);
        e->definir("houveo", "1");
        EXPECT_TRUE(e->campo("comuni")->isEnabled());
        e->definir("comuni", "07/03/2026");
        e->definir("area", "3");
        e->gravarClick();
    }
    EXPECT_EQ(db.scalar("select comuni || ' ' || nobi || ' ' || area || ' ' || narea from cat"),
              "2026-03-07 Sim 3 Via pública");
    // The codes are not filled again, since the first save stored them and this editor loads them.
    auto e = editor(0);
    e->definir("houveo", "0");
    EXPECT_FALSE(e->campo("comuni")->isEnabled());
    // Answering no disables the date but leaves its text on screen. The null stored below
    // therefore follows from houveo, not from an emptied field.
    EXPECT_EQ(e->texto("comuni"), "07/03/2026");
    e->definir("area", "-1");
    e->gravarClick();
    // The brackets make an empty narea visible, and the coalesce accepts either null or an empty
    // text there.
    EXPECT_EQ(db.scalar("select coalesce(comuni, 'nulo') || ' ' || nobi || ' ' || area || ' [' || "
                        "coalesce(narea, '') || ']' from cat"),
              "nulo Não -1 []");
}

TEST_F(AccidentDetails, ACommunicationSentToESocialIsNotChanged) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    db.exec("update cat set enviado=1");
    auto e = editor(0);
    // The required codes are filled so that no missing field can be what stops the save.
    preencher(*e);
    e->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"CAT Já Enviada ao eSocial"}));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(db.scalar("select coalesce(codcmu, 'nulo') from cat"), "nulo");
}

TEST_F(AccidentDetails, ADatabaseErrorKeepsTheEditorOpenWithWhatWasTyped) {
    registrar("05/03/2026", "06/03/2026", "111", 0);
    // Set only after registrar(), which has to write to cat itself.
    falharGravacao("cat");
    auto e = editor(0);
    preencher(*e);
    e->definir("locala", "RUA B");
    e->gravarClick();
    EXPECT_EQ(erros("ucadcat"), 1);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->texto("locala"), "RUA B");
    EXPECT_EQ(e->focusWidget(), e->campo("dataac"));
}

} // namespace
