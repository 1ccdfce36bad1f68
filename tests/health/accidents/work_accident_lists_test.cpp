// The work-accident lists (Tfselcat, Tfcatfun) offscreen on a real database: the workers of each mode,
// the entry line that keeps one communication per accident date and kind, its checks, the logical
// deletion, the refusal of a communication already sent to eSocial and a database error.
#include "health/accidents/work_accident_lists_form.h"
#include "health/accidents/work_accidents.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "health/health_menu.h"
#include "tests/health/health_fixture.h"

#include <QAction>
#include <memory>

namespace {

// Fixture with one worker, admitted on 10/02/2025, the date the admission check compares with. The
// lists are opened by each test and not here, because some tests first need more workers or a
// failing table.
class WorkAccidentLists : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
    }
    void TearDown() override {
        comunicados.reset();
        lista.reset();
        HealthFormTest::TearDown();
    }
    void abrirlista() {
        lista = std::make_unique<Tfselcat>();
        lista->show();
        processar();
    }
    // Opens the communication list without the worker list. The worker goes through the shared
    // atual(), which must be set before the form is created.
    void abrircomunicados(int funcod = 1) {
        atual().codigoselecionado = funcod;
        comunicados = std::make_unique<Tfcatfun>();
        comunicados->show();
        processar();
    }
    // Types a whole entry line and saves it. The accident date must come before the registration
    // date, which follows it whenever it changes.
    void linha(const QString& dataac, const QString& dataem, const QString& numero, int tipo) {
        comunicados->definir("dataac", dataac);
        comunicados->definir("dataem", dataem);
        comunicados->definir("catnum", numero);
        comunicados->definir("tipoco", QString::number(tipo));
        comunicados->gravarClick();
    }
    // All rows of cat as one text, in the order of their codes, to compare the table before and
    // after an action. A null column would make its row null, and list() would skip that row.
    QString linhas() const {
        return db.scalar("select list(catcod || ' ' || dataac || ' ' || dataem || ' ' || catnum || ' ' || tipoco "
                         "|| ' ' || ativo, '; ') from (select * from cat order by catcod)");
    }
    // The names in the order the list shows them, without surrounding blanks. Rows are read by
    // index.
    QStringList nomes() const {
        QStringList r;
        for (int i = 0; i < lista->funcionarios.recordCount(); ++i)
            r << lista->funcionarios.value(i, lista->funcionarios.columnIndex("funnom")).toString().trimmed();
        return r;
    }
    std::unique_ptr<Tfselcat> lista;
    std::unique_ptr<Tfcatfun> comunicados;
};

// Two workers must appear in neither mode: CAIO, whose kind 1 is neither employee nor teacher, and
// FABIO, whose funcon is 90. Codes 95 and 99 count as dismissed, while 82 is still active.
TEST_F(WorkAccidentLists, ActiveEmployeesAndTeachersThenTheDismissedOnes) {
    Worker(21, 2).employer(3).name("BIA").kind(7).insert(db);
    Worker(21, 3).employer(3).name("CAIO").kind(1).insert(db);
    Worker(21, 4).employer(3).name("DANI").insert(db);
    Worker(21, 5).employer(3).name("EVA").insert(db);
    Worker(21, 6).employer(3).name("FABIO").insert(db);
    db.exec("update fun set funcon=82 where funcod=1");
    db.exec("update fun set funcon=95 where funcod=4");
    db.exec("update fun set funcon=99 where funcod=5");
    db.exec("update fun set funcon=90 where funcod=6");
    abrirlista();
    EXPECT_EQ(lista->windowTitle(), "   ACIDENTE DE TRABALHO   (CAT)");
    EXPECT_EQ(nomes(), QStringList({"ANA", "BIA"}));
    EXPECT_EQ(lista->desligados->text(), "MOSTRAR FUNCIONÁRIOS DESLIGADOS");
    // The action switches between the modes, and its text names the mode the next trigger will
    // show, not the current one.
    lista->desligados->trigger();
    EXPECT_EQ(nomes(), QStringList({"DANI", "EVA"}));
    EXPECT_EQ(lista->desligados->text(), "MOSTRAR FUNCIONÁRIOS ATIVOS");
    lista->desligados->trigger();
    EXPECT_EQ(nomes(), QStringList({"ANA", "BIA"}));
    EXPECT_EQ(lista->desligados->text(), "MOSTRAR FUNCIONÁRIOS DESLIGADOS");
}

TEST_F(WorkAccidentLists, TheMenuItemOpensTheWorkerList) {
    registrarmodulossaude();
    // Only the registration under this name is checked; no form is opened.
    EXPECT_TRUE(moduloRegistrado("acidentedetrabalho"));
}

TEST_F(WorkAccidentLists, TheSameDateAndKindKeepsOneRowAndAReopeningIsAnother) {
    abrircomunicados();
    EXPECT_EQ(comunicados->windowTitle(), QString("   COMUNICAÇÃO DE ACIDENTE DE TRABALHO - CAT   (ANA)"));
    linha("05/03/2026", "06/03/2026", "111", 0);
    // Same accident date and same kind, so this line updates the row: the registration date
    // becomes 07/03/2026 and the number 222, while catcod stays. The third line differs only by
    // its kind and gets a row and a code of its own.
    linha("05/03/2026", "07/03/2026", "222", 0);
    ASSERT_EQ(db.scalar("select count(*) from cat"), "1");
    const QString inicial = db.scalar("select catcod from cat");
    EXPECT_EQ(linhas(), inicial + " 2026-03-05 2026-03-07 222 0 1");
    linha("05/03/2026", "20/03/2026", "222", 1);
    EXPECT_EQ(db.scalar("select count(distinct catcod) || ' ' || list(tipoco) from (select * from cat order by tipoco)"), "2 0,1");
    EXPECT_EQ(db.scalar("select catcod from cat where tipoco=0"), inicial);
    ASSERT_EQ(comunicados->cat.recordCount(), 2);
    comunicados->cat.last();
    EXPECT_EQ(comunicados->cat.field("tipo").asString(), "Reabertura");
    EXPECT_EQ(comunicados->focusWidget(), static_cast<QWidget*>(comunicados->grid));
}

TEST_F(WorkAccidentLists, TheLineIsCheckedInOrderAndNothingIsWritten) {
    abrircomunicados();
    struct Caso {
        QString dataac, dataem, numero, mensagem, campo;
    };
    // Each case fills the line up to the field before the one missing, except that the number is
    // already there in the first two. The first empty field in the order accident date,
    // registration date, number gives the message.
    const QList<Caso> casos = {
        {"", "", "111", "Informe a Data do Acidente", "dataac"},
        {"05/03/2026", "", "111", "Informe a Data do Registro do Acidente", "dataem"},
        {"05/03/2026", "06/03/2026", "", "Informe o Número do Cat", "catnum"},
    };
    for (const Caso& c : casos) {
        mensagens.clear();
        comunicados->definir("dataac", c.dataac);
        // Set after the accident date, which has just copied itself here. In the second case this
        // is what empties the field again.
        comunicados->definir("dataem", c.dataem);
        comunicados->definir("catnum", c.numero);
        comunicados->gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList({c.mensagem})) << c.mensagem.toStdString();
        EXPECT_EQ(comunicados->focusWidget(), comunicados->campo(c.campo)) << c.mensagem.toStdString();
    }
    EXPECT_EQ(db.scalar("select count(*) from cat"), "0");
}

TEST_F(WorkAccidentLists, ADateBeforeTheAdmissionIsRefusedOnLeavingIt) {
    abrircomunicados();
    comunicados->definir("dataac", "09/02/2025");
    // Setting a field does not leave it, so the test calls the handler itself. The day before the
    // admission is refused.
    comunicados->sairdadatadoacidente();
    comunicados->definir("dataem", "01/01/2025");
    comunicados->sairdadatadoregistro();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Data Posterior a Data de Admissão do Funcionário",
                                              "Informe a Data Posterior a Data de Admissão do Funcionário"}));
    EXPECT_EQ(comunicados->focusWidget(), comunicados->campo("dataem"));
    mensagens.clear();
    // The admission day itself is accepted, although the message asks for a later date.
    comunicados->definir("dataac", "10/02/2025");
    comunicados->sairdadatadoacidente();
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(WorkAccidentLists, TypingARegisteredAccidentDateShowsItsCommunication) {
    abrircomunicados();
    linha("05/03/2026", "06/03/2026", "111", 2);
    // Emptied first, so that typing the same date again counts as a change and the registration
    // date follows it.
    comunicados->definir("dataac", "");
    comunicados->definir("dataac", "05/03/2026");
    EXPECT_EQ(comunicados->texto("dataem"), "05/03/2026"); // follows the accident date as typed
    // Leaving the field finds the stored communication, whose registration date 06/03/2026
    // replaces the copied 05/03/2026.
    comunicados->sairdadatadoacidente();
    EXPECT_EQ(comunicados->texto("dataem"), "06/03/2026");
    EXPECT_EQ(comunicados->texto("catnum"), "111");
    EXPECT_EQ(comunicados->texto("tipoco"), "2");
}

TEST_F(WorkAccidentLists, ADeletionAsksWithNoAndSetsAtivo9) {
    abrircomunicados();
    linha("05/03/2026", "06/03/2026", "111", 0);
    // Refusing the question must leave the row at ativo 1. Accepting it sets 9 and takes the row
    // out of the list, but not out of the table.
    mensagens.answerNo();
    comunicados->excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(mensagens.shown().last().text, "Confirma Excluir a CAT Selecionada? ");
    EXPECT_EQ(db.scalar("select ativo from cat"), "1");
    mensagens.answerYes();
    comunicados->excluirClick();
    EXPECT_EQ(db.scalar("select ativo from cat"), "9");
    EXPECT_EQ(comunicados->cat.recordCount(), 0);
    // A new line of that date and kind is a new communication: the deleted one stays deleted.
    linha("05/03/2026", "06/03/2026", "333", 0);
    // The rows are ordered by catcod, so 9,1 also shows that the new communication got the higher
    // code.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || list(ativo) from (select ativo from cat order by catcod)"),
              "2 9,1");
}

TEST_F(WorkAccidentLists, ACommunicationSentToESocialIsNeitherChangedNorDeleted) {
    abrircomunicados();
    linha("05/03/2026", "06/03/2026", "111", 0);
    // Marked as sent directly in the table, after the list was loaded.
    db.exec("update cat set enviado=1, protocolo='P1', recibo='R1'");
    const QString antes = linhas();
    mensagens.clear();
    // The line has the date and kind of the sent row, so saving it would be a change to that row
    // and not a new communication.
    linha("05/03/2026", "08/03/2026", "999", 0);
    EXPECT_EQ(mensagens.texts(), QStringList({"CAT Já Enviada ao eSocial"}));
    comunicados->atualizar();
    comunicados->excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"CAT Já Enviada ao eSocial", "CAT Já Enviada ao eSocial"}));
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(db.scalar("select enviado || protocolo || recibo from cat"), "1P1R1");
}

TEST_F(WorkAccidentLists, ADatabaseErrorIsShownAndNothingIsWritten) {
    // Only writing to cat fails, so the list still opens and the error comes from the save.
    falharGravacao("cat");
    abrircomunicados();
    linha("05/03/2026", "06/03/2026", "111", 0);
    EXPECT_EQ(erros("ucatfun"), 1);
    EXPECT_EQ(db.scalar("select count(*) from cat"), "0");
    // The typed line stays on screen after the error, so it need not be entered again.
    EXPECT_EQ(comunicados->texto("catnum"), "111");
    EXPECT_EQ(comunicados->focusWidget(), static_cast<QWidget*>(comunicados->grid));
}

} // namespace
