// The occupational health certificates (Tfselaso, Tfcadaso) offscreen on a real database: latest first,
// empty dates stored null, the doctor looked up, the checks, the logical deletion and a database error
// that keeps the editor open.
#include "health/exams/health_certificates.h"
#include "health/exams/health_certificates_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <memory>

namespace {

// Fixture with one worker, one doctor and the certificate list open. The worker is set through
// trabalhador(), because codigoselecionado carries the certificate's number to the editor here.
// editor() takes that number, or 0 for a new certificate, and novo() enters and saves a new one.
class HealthCertificates : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
        trabalhador(1, "ANA", QDate(2025, 2, 10));
        // The state is stored as the number 26 and the phone in two columns. A saved certificate
        // must hold them as SP and 11 55550000.
        db.exec("insert into medicos (crm, nome, uf, ddd1, fone1) values ('12345', 'DR JOSE', 26, '11', '55550000')");
        lista = std::make_unique<Tfselaso>();
        lista->show();
        processar();
    }
    void TearDown() override {
        lista.reset();
        HealthFormTest::TearDown();
    }
    std::unique_ptr<Tfcadaso> editor(int seq) {
        atual().codigoselecionado = seq;
        auto e = std::make_unique<Tfcadaso>();
        e->show();
        processar();
        return e;
    }
    void novo(const QString& dia, const QString& tipo) {
        auto e = editor(0);
        e->definir("asodia", dia);
        e->definir("asotip", tipo);
        e->definir("asocrm", "12345");
        // The doctor is looked up on leaving the registration field, and setting its text does not
        // leave it, so the handler is called here.
        e->sairdocrm();
        e->gravarClick();
        EXPECT_EQ(e->result(), QDialog::Accepted);
    }
    std::unique_ptr<Tfselaso> lista;
};

TEST_F(HealthCertificates, ListedLatestFirstWithEmptyDatesStoredNull) {
    // The older certificate is saved first, so a list in order of entry would fail the checks
    // below.
    novo("10/02/2025", "0");
    novo("15/03/2026", "5");
    EXPECT_EQ(lista->windowTitle(), "  ASO   (ANA)");
    ASSERT_EQ(lista->lista.recordCount(), 2);
    lista->lista.first();
    EXPECT_EQ(lista->lista.field("asodia").asDate(), QDate(2026, 3, 15));
    EXPECT_EQ(lista->lista.field("tipoatestado").asString(), "Demissional");
    lista->lista.last();
    EXPECT_EQ(lista->lista.field("tipoatestado").asString(), "Admissional");
    // The exam date followed the certificate's; the monitoring dates were left empty.
    EXPECT_EQ(db.scalar("select list(coalesce(asodte, 'nulo') || ' ' || coalesce(inimon, 'nulo') || ' ' || "
                        "coalesce(finmon, 'nulo') || ' ' || mednom || ' ' || ufcrm || ' ' || medfon || ' ' || asomac) "
                        "from (select * from aso order by asoseq)"),
              "2025-02-10 nulo nulo DR JOSE SP 11 55550000 2026-02-01,"
              "2026-03-15 nulo nulo DR JOSE SP 11 55550000 2026-02-01");
    EXPECT_EQ(db.scalar("select count(distinct asoseq) from aso"), "2");
}

TEST_F(HealthCertificates, AnEmptyExamDateIsStoredNull) {
    auto e = editor(0);
    e->definir("asodia", "10/02/2025");
    // Emptied after the certificate's date is set, because that date copies itself here.
    // Registration 999 belongs to no doctor in the table, yet the save accepts it and leaves the
    // name empty.
    e->definir("asodte", "");
    e->definir("asocrm", "999");
    e->gravarClick();
    EXPECT_EQ(db.scalar("select coalesce(asodte, 'nulo') || ' ' || coalesce(mednom, '') from aso"), "nulo ");
}

TEST_F(HealthCertificates, TheSaveNeedsTheDateAndTheDoctorsRegistration) {
    auto e = editor(0);
    e->gravarClick();
    e->definir("asodia", "10/02/2025");
    e->gravarClick();
    // The messages are not cleared between the saves, so the list proves the order: the date
    // first, then the doctor's registration.
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe a Data do Atestado", "Informe o Crm do Encarregado do Exame "}));
    EXPECT_EQ(e->focusWidget(), e->campo("asocrm"));
    EXPECT_EQ(db.scalar("select count(*) from aso"), "0");
}

TEST_F(HealthCertificates, AChangeKeepsTheNumberAndADeletionSetsAtivo9) {
    novo("10/02/2025", "0");
    // The number is read back from the table because the save assigns it; passing it to editor()
    // opens that certificate instead of a new one.
    const QString seq = db.scalar("select asoseq from aso");
    {
        auto e = editor(seq.toInt());
        EXPECT_EQ(e->texto("asodia"), "10/02/2025");
        e->definir("asores", "1");
        e->gravarClick();
    }
    // One row with the same number shows that the change updated the certificate and did not add
    // another.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(asoseq) || ' ' || max(asores) from aso"), "1 " + seq + " 1");
    mensagens.answerYes();
    lista->excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    // The row stays in the table with ativo 9 and only disappears from the list.
    EXPECT_EQ(db.scalar("select ativo from aso"), "9");
    EXPECT_EQ(lista->lista.recordCount(), 0);
}

TEST_F(HealthCertificates, ADatabaseErrorKeepsTheEditorOpenWithWhatWasTyped) {
    // Set before the save but after the list has loaded. Both required fields are filled, so the
    // save gets past its checks and reaches the failing write.
    falharGravacao("aso");
    auto e = editor(0);
    e->definir("asodia", "10/02/2025");
    e->definir("asocrm", "12345");
    e->gravarClick();
    EXPECT_EQ(erros("ucadaso"), 1);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->texto("asocrm"), "12345");
    EXPECT_EQ(e->focusWidget(), e->campo("asodia"));
}

} // namespace
