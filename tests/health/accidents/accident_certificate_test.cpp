// The medical certificate of a work-accident communication (Tfcatate) offscreen on a real database,
// opened from the lists as a user does: a new one's defaults, the save's checks in order, the disease
// code's checks on choice, on leaving and on saving, one certificate per communication, the physical
// deletion and a database error.
#include "health/accidents/accident_certificate.h"
#include "health/accidents/accident_certificate_form.h"
#include "health/accidents/work_accident_lists_form.h"

#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/health/health_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// Tests of the certificate form against stored rows, each starting from one worker with one saved
// communication and the certificate form open but not yet in edit. The tests drive the form by
// calling its click and leave handlers, then compare the messages shown, the focused field and the
// row in catate. Modal answers are queued before the call that opens the dialog, because that call
// does not return until the dialog is answered.
class AccidentCertificate : public HealthFormTest {
protected:
    // The steps build on each other: the worker is selected before the communications form opens,
    // and the communication is saved before the certificate form opens on it. Reading catcod
    // without a filter works because cat holds just that one row.
    void SetUp() override {
        HealthFormTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
        // The two codes differ in cidniv: S00, at level 0, is refused as a group, while S610, at
        // level 1, can be saved.
        db.exec("insert into cid (cidcod, ciddsc, cidniv) values ('S00', 'TRAUMATISMOS DA CABECA', 0)");
        db.exec("insert into cid (cidcod, ciddsc, cidniv) values ('S610', 'FERIMENTO DE DEDO', 1)");
        // The state is stored here as the number 26, while a certificate saved with this doctor is
        // expected to hold SP.
        db.exec("insert into medicos (crm, nome, uf, ddd1, fone1) values ('12345', 'DR JOSE', 26, '11', '5555')");
        lista = std::make_unique<Tfselcat>();
        lista->show();
        processar();
        atual().codigoselecionado = 1;
        comunicados = std::make_unique<Tfcatfun>();
        comunicados->show();
        processar();
        comunicados->definir("dataac", "05/03/2026");
        comunicados->definir("catnum", "111");
        comunicados->gravarClick();
        catcod = db.scalar("select catcod from cat");
        atestado = std::make_unique<Tfcatate>();
        atestado->show();
        processar();
    }
    // Forms are destroyed in the reverse of their opening order, and before the base fixture is
    // torn down.
    void TearDown() override {
        atestado.reset();
        comunicados.reset();
        lista.reset();
        HealthFormTest::TearDown();
    }
    // Starts an insertion and fills it without saving, so the caller can still queue an answer or
    // change a field. The date keeps its default of today and the disease stays empty, which the
    // save accepts. The double space in the description is deliberate input: a later test expects
    // it back unchanged.
    void preencher(const QString& unidade, const QString& hora) {
        atestado->inserirClick();
        atestado->definir("atecnes", unidade);
        atestado->definir("atehora", hora);
        atestado->definir("atedsc", "Corte  no dedo");
    }
    std::unique_ptr<Tfselcat> lista;
    std::unique_ptr<Tfcatfun> comunicados;
    std::unique_ptr<Tfcatate> atestado;
    QString catcod;
};

TEST_F(AccidentCertificate, ANewCertificateStartsTodayWithTheMedicalCouncil) {
    EXPECT_FALSE(atestado->entrada->isEnabled());
    atestado->inserirClick();
    EXPECT_TRUE(atestado->entrada->isEnabled());
    EXPECT_EQ(atestado->texto("atedia"), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(atestado->texto("atetoc"), "0");
    EXPECT_EQ(atestado->texto("ateint"), "0");
    EXPECT_EQ(atestado->texto("ateafa"), "0");
    EXPECT_EQ(atestado->texto("atedur"), "0");
    EXPECT_EQ(atestado->focusWidget(), atestado->campo("atecnes"));
}

TEST_F(AccidentCertificate, TheHourTakesItsDigitsAndTheStateOnlyACode) {
    atestado->inserirClick();
    auto* hora = qobject_cast<QLineEdit*>(atestado->campo("atehora"));
    ASSERT_NE(hora, nullptr);
    hora->setFocus();
    // Typing starts at the first position, so the letter is dropped and 1A0:30 becomes 10:30.
    hora->setCursorPosition(0);
    QTest::keyClicks(hora, "1A0:30");
    EXPECT_EQ(hora->text(), "10:30");
    auto* uf = qobject_cast<QLineEdit*>(atestado->campo("ateufcrm"));
    ASSERT_NE(uf, nullptr);
    uf->setFocus(Qt::TabFocusReason);
    uf->setText("XX");
    // Tab makes the field lose focus, which triggers the check; a refused state must take the
    // focus back.
    QTest::keyClick(uf, Qt::Key_Tab);
    EXPECT_EQ(mensagens.texts(), QStringList({"Informação Invalida"}));
    EXPECT_TRUE(uf->hasFocus());
    mensagens.clear();
    uf->setText("SP");
    QTest::keyClick(uf, Qt::Key_Tab);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(AccidentCertificate, TheSaveIsCheckedInOrderAndConfirmedWithYesAsDefault) {
    struct Caso {
        QString unidade, dia, hora, cid, mensagem, campo;
    };
    // Each row has one wrong field, and the expected list holds one message, so a refused save
    // must stop there without reaching the confirmation. An hour of just ":" counts as not filled
    // in.
    const QList<Caso> casos = {
        {"", "05/03/2026", "10:00", "", "Informe o Código da Unidade de Atendimento", "atecnes"},
        {"1234567", "", "10:00", "", "Informe a Data do Atestado", "atedia"},
        {"1234567", "05/03/2026", ":", "", "Informe a Hora de Emissão do Atestado", "atehora"},
        {"1234567", "05/03/2026", "10:00", "X99", kCidInexistente, "atecid"},
        {"1234567", "05/03/2026", "10:00", "S00", kCidDeGrupo, "atecid"},
    };
    // One insertion serves all the rows, so a refused save has to leave the form in edit.
    atestado->inserirClick();
    for (const Caso& c : casos) {
        mensagens.clear();
        atestado->definir("atecnes", c.unidade);
        atestado->definir("atedia", c.dia);
        atestado->definir("atehora", c.hora);
        atestado->definir("atecid", c.cid);
        atestado->gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList({c.mensagem})) << c.mensagem.toStdString();
        EXPECT_EQ(atestado->focusWidget(), atestado->campo(c.campo)) << c.mensagem.toStdString();
    }
    EXPECT_EQ(db.scalar("select count(*) from catate"), "0");
    mensagens.clear();
    // Only the disease changes; unit, date and hour remain from the last row of the table.
    atestado->definir("atecid", "S610");
    mensagens.answerYes();
    atestado->gravarClick();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown().first().text, "Confirma Atualizar o Atestado?");
    EXPECT_TRUE(mensagens.shown().first().defaultYes);
    // The date typed as 05/03/2026 is stored as 2026-03-05. The company, worker and communication
    // codes were never typed in this form, so they must come from the selection made in SetUp.
    EXPECT_EQ(db.scalar("select empcod || ' ' || funcod || ' ' || catcod || ' ' || tipoco || ' ' || atecnes || ' ' "
                        "|| atedia || ' ' || atehora || ' ' || atecid from catate"),
              "21 1 " + catcod + " 0 1234567 2026-03-05 10:00 S610");
    EXPECT_FALSE(atestado->entrada->isEnabled());
    EXPECT_EQ(atestado->lista.field("ciddsc").asString().trimmed(), "FERIMENTO DE DEDO");
}

TEST_F(AccidentCertificate, TheDiseaseIsCheckedOnLeavingAndOnChoosing) {
    atestado->inserirClick();
    atestado->definir("atecid", "X99");
    // Setting the text moves no focus, so the leave handler is called directly.
    atestado->sairdocid();
    EXPECT_EQ(mensagens.texts(), QStringList({kCidInexistente}));
    atestado->definir("atecid", "S610");
    atestado->sairdocid();
    EXPECT_EQ(atestado->texto("ciddsc"), "FERIMENTO DE DEDO");
    mensagens.clear();
    // The search opens inside the lambda and the entry matching the text is picked. The refused
    // group code S00 stays in the field, with the focus on it for correction.
    responderpesquisa([&] { atestado->escolherdoenca(); }, "TRAUMATISMOS");
    EXPECT_EQ(atestado->texto("atecid"), "S00");
    EXPECT_EQ(mensagens.texts(), QStringList({kCidDeGrupo}));
    EXPECT_EQ(atestado->focusWidget(), atestado->campo("atecid"));
}

TEST_F(AccidentCertificate, InsertOnACommunicationWithACertificateOpensItForChange) {
    preencher("1111111", "10:00");
    atestado->definir("atecrm", "12345");
    atestado->sairdocrm();
    EXPECT_EQ(atestado->texto("atemed"), "DR JOSE");
    mensagens.answerYes();
    atestado->gravarClick();
    const QString numero = db.scalar("select ateseq from catate");
    atestado->inserirClick();
    // The stored certificate is shown for change, not an empty one over it.
    EXPECT_EQ(atestado->texto("atecnes"), "1111111");
    // The same number shows that the form is editing the stored row.
    EXPECT_EQ(atestado->numero(), numero.toInt());
    atestado->definir("atecnes", "2222222");
    mensagens.answerYes();
    atestado->gravarClick();
    // With a count of 1, each max is simply that row's value. The unchanged number proves an
    // update in place, and the description, doctor and state must survive a change made only to
    // the unit.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(ateseq) || ' ' || max(atecnes) || ' ' || max(atedsc) || ' ' "
                        "|| max(atemed) || ' ' || max(ateufcrm) from catate"),
              "1 " + numero + " 2222222 Corte  no dedo DR JOSE SP");
}

TEST_F(AccidentCertificate, ADeletionAsksWithNoAndRemovesTheRow) {
    preencher("1111111", "10:00");
    mensagens.answerYes();
    atestado->gravarClick();
    mensagens.clear();
    // The first attempt is declined and must keep the row; the second, confirmed, removes it from
    // both the table and the form's list.
    mensagens.answerNo();
    atestado->excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from catate"), "1");
    mensagens.answerYes();
    atestado->excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from catate"), "0");
    EXPECT_EQ(atestado->lista.recordCount(), 0);
}

TEST_F(AccidentCertificate, ADatabaseErrorIsShownAndNothingIsWritten) {
    // The failure is set up before the save, so the checks and the confirmation still pass and
    // only the write fails. One error is expected, no row is left, and the focus ends on the grid.
    falharGravacao("catate");
    preencher("1111111", "10:00");
    mensagens.answerYes();
    atestado->gravarClick();
    EXPECT_EQ(erros("ucatate"), 1);
    EXPECT_EQ(db.scalar("select count(*) from catate"), "0");
    EXPECT_EQ(atestado->focusWidget(), static_cast<QWidget*>(atestado->grid));
}

} // namespace
