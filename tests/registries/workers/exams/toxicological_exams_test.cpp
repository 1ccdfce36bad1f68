// The toxicological exams (Tfcadetox) offscreen on a real database: the save asks, sets funtat 0 and
// stores empty dates as null.
#include "registries/workers/exams/toxicological_exams.h"
#include "registries/workers/exams/toxicological_exams_form.h"

#include "frame/app/main_data_module.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QLineEdit>

#include <memory>

namespace {

// Opens the exams form on one seeded worker, types into its fields, calls gravarClick and reads
// the fun table back to judge the save. The fixture inserts the worker and sets codigoselecionado
// before a form exists, because the form takes the worker to load from there. The answer to the
// confirmation is scripted before gravarClick, since the question is asked within that call.
class ToxicologicalExams : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        // funtat starts at 2, so a save (0) and a refused save (still 2) give different results.
        Worker(21, 4).employer(3).name("EDUARDO").set("funtat", 2).set("funcon", 99).insert(db);
        atual().codigoselecionado = 4;
    }
    std::unique_ptr<Tfcadetox> abrir() {
        auto f = std::make_unique<Tfcadetox>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(ToxicologicalExams, SavingEmptyExamsStoresNullDatesAndSetsFuntatZero) {
    db.exec("update fun set dtexames='2020-01-01', exames='OLD' where funcod=4");
    auto f = abrir();
    EXPECT_EQ(f->funnom->text(), "EDUARDO");
    EXPECT_EQ(f->texto("dtexames"), "01/01/2020");
    f->definir("dtexames", "");
    f->definir("exames", "");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados dos Exames Toxicológicos Informados?"}));
    // A null operand makes the whole || result null, hence the coalesce on each nullable column.
    // For exames it yields '', so null and empty text both pass as [].
    EXPECT_EQ(db.scalar("select funtat || ':' || coalesce(dtexamee, 'nulo') || ':' || coalesce(dtexames, 'nulo') || ':[' || "
                        "coalesce(exames, '') || ']' from fun"),
              "0:nulo:nulo:[]");
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(ToxicologicalExams, BothExamsAreWrittenAsTypedAndANoWritesNothing) {
    auto f = abrir();
    f->definir("examee", "AB123");
    f->definir("dtexamee", "10/01/2024");
    f->definir("crmexamee", "12345");
    f->definir("ufexamee", "SP");
    f->definir("exames", "ZX9");
    f->definir("dtexames", "12/03/2024");
    mensagens.answerNo();
    // The No leaves the typed values in the form, so the second gravarClick saves them without
    // typing again.
    f->gravarClick();
    EXPECT_EQ(db.scalar("select funtat || ':' || coalesce(examee, '') from fun"), "2:");
    mensagens.answerYes();
    f->gravarClick();
    // Dates typed as dd/MM/yyyy are stored in ISO order: 10/01/2024 is read back as 2024-01-10.
    EXPECT_EQ(db.scalar("select examee || ':' || dtexamee || ':' || crmexamee || ':' || ufexamee || ':' || exames || ':' || "
                        "dtexames from fun"),
              "AB123:2024-01-10:12345:SP:ZX9:2024-03-12");
}

TEST_F(ToxicologicalExams, ADatabaseErrorIsShownWithTheUnitAndKeepsTheForm) {
    falharGravacao("fun");
    auto f = abrir();
    f->definir("examee", "AB123");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(erros("ucadetox"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->texto("examee"), "AB123");
}

} // namespace
