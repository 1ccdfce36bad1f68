/*
 * Drives the establishment editor and the list of establishments through their own fields and
 * click handlers, then compares the messages shown, the widget state and the rows left in a
 * temporary database. The fixture holds what the tests share: the database, the data module behind
 * the global `dm`, the process-wide current values and the scripted message box. A typical test
 * seeds rows, opens the editor on a code, types into columns by name, queues an answer and calls
 * the save. The order matters: answers are queued before the click that asks, and a modal driver
 * exists before the call that opens its dialog, because that call does not return until the dialog
 * closes.
 */
#include "registries/employers/establishment_form.h"
#include "registries/employers/establishment_picker.h"

#include "app/menu_modules.h"
#include "files/statutory/responsible_form.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/pickers/establishment_picker.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/tables/local_http_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notice that follows the confirmation on a first save. It is compared as a whole, so a change of
// wording in the editor has to be made here as well.
const QString complemente = "Complemente e Grave as Informações Abaixo, Necessárias Para os Cálculos";

// The member order counts: members are destroyed in reverse, so the data module and its connection
// go before the database they are opened on.
struct EstablishmentFormTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;
    QTemporaryDir pasta;

    // Leaves employer 1 current, with cost-centre plan 3 and no establishment, and employer 2 as
    // the stranger whose registration number must be refused. Tests that need an establishment add
    // it themselves.
    void SetUp() override {
        Employer(1).name("ALFA INDUSTRIA").registration("12345678000195").costCentres(3).insert(db);
        Employer(2).name("BETA").registration("11222333000181").insert(db);
        db.exec("insert into cc0 (cc0cod, cc0nom) values (3, 'PLANO PADRAO')");
        db.exec("update or insert into cna (cnacod, cnanom) values ('4711302', 'COMERCIO VAREJISTA') matching (cnacod)");
        db.exec("delete from pro where empreg=0"); // a small template of our own instead of the catalogue
        // These three codes under employer 0 are the template from which employer 1 gets its pay
        // items. The first-save test counts exactly three, so adding a code here changes that
        // expectation too.
        for (int cod : {1, 9, 5001})
            db.exec(QString("insert into pro (empreg, procod, pronom) values (0, %1, 'ITEM %1')").arg(cod));
        // The forms reach the connection through this global pointer, so it is set before any form
        // is built.
        dm = &tdm;
        dm->zco.open(db.settings());
        // The current values outlive a test, so they are cleared before the ones needed here are
        // set. Otherwise a selection left by an earlier test would still be in force.
        limparValoresAtuais();
        ValoresAtuais& v = atual();
        v.usuarioatual = 2;
        v.loginusuario = "SUPERVISOR";
        v.tipousuario = 2;
        // The first day of the current month is also what a save of the first tab puts in empmes,
        // which tests read back as 2024-05-01.
        v.competenciaatual = QDate(2024, 5, 1);
        v.empregadoratual = 1;
        v.razaoempregador = "ALFA INDUSTRIA";
        v.planocentroempregador = 3;
        v.nomeplanoempregador = "PLANO PADRAO";
    }
    // `dm` points at a member of the fixture, so it must not keep that address once the fixture is
    // destroyed.
    void TearDown() override { dm = nullptr; }

    // An establishment of employer 1 with its first tab saved.
    void existente(int cod = 10, const QString& empest = "") {
        // Written straight to the table, past the editor's checks. With the default empest the row
        // has no state, and the editor then refuses to close; tests that are not about that rule
        // pass 'PR'.
        db.exec(QString("insert into emp (empreg, empcod, empnom, empcgc, emptip, empcnf, emppat, empest) "
                        "values (1, %1, 'ALFA MATRIZ', '12345678000195', 0, '4711302', 2, '%2')")
                    .arg(cod)
                    .arg(empest));
    }

    // Opens the editor on an establishment, or on a new one when the code is 0. Callers have
    // already built the form, so the code is picked up when it is shown, not in the constructor;
    // it must therefore be set before show().
    void abrir(Tfcadestab& f, int codigo) {
        atual().codigoselecionado = codigo;
        f.show();
        QApplication::processEvents();
    }

    // Fills what the second tab demands before it will save, with the Gps code left to the caller
    // because it decides how the rates are stored. The tests that save with it first insert union
    // 1 for establishment 10 into sin. Fields such as empins, empceb and empsvg are not touched,
    // so a test can set those before or after.
    void preencherCalculo(Tfcadestab& f, const QString& gps) {
        f.definir("empmun", "4106902");
        f.definir("empcid", "CURITIBA");
        f.definir("empest", "PR");
        f.definir("empsin", "1");
        f.definir("empcpg", gps);
        f.definir("empcfp", "515");
        f.definir("emppte", "5,80");
        f.definir("emppfp", "20,00");
        f.definir("empvpa", "0,65");
        f.definir("emppea", "20,00");
    }

    // Writes the bytes into the temporary folder and returns the full path. The file is closed
    // when `f` goes out of scope, so the content is on disk before the caller passes the path on.
    // A name used twice overwrites the earlier file.
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }

    // Encodes a small image in memory, so the logo test needs no file of its own in the source
    // tree.
    QByteArray jpeg() {
        QImage img(16, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        // Where Qt has no JPEG writer, a bare header stands in. The length 11 is given explicitly
        // because the literal contains zero bytes; built without a length, the array would end at
        // the first of them, after 4 bytes.
        if (!img.save(&b, "JPG")) bytes = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
        return bytes;
    }
};

// The editor proposes the first 8 digits of the employer's 14-digit number: 12345678000195 gives
// 12345678. The cursor must stand at 8 with nothing selected, so that typing goes on with the
// remaining six digits instead of replacing the root.
TEST_F(EstablishmentFormTest, NewEstablishmentStartsWithTheEmployerRootAndOnlyTheFirstTab) {
    Tfcadestab f;
    abrir(f, 0);
    auto* numero = static_cast<QLineEdit*>(f.campo("empcgc"));
    EXPECT_EQ(numero->text(), "12345678");
    EXPECT_EQ(numero->cursorPosition(), 8);
    EXPECT_FALSE(numero->hasSelectedText());
    EXPECT_EQ(f.texto("empnom"), "ALFA INDUSTRIA");
    EXPECT_EQ(f.texto("emppccempregador"), "3");
    // The other tabs stay hidden while the establishment has no code, as there is no row yet for
    // them to update.
    EXPECT_FALSE(f.abas->isTabVisible(Tfcadestab::AbaCalculo));
    EXPECT_FALSE(f.abas->isTabVisible(Tfcadestab::AbaResponsavel));
    EXPECT_EQ(f.texto("empfap"), "1,0000");
    EXPECT_EQ(f.texto("contented"), "2");
}

// Follows a first save from end to end: confirmation, new code, the move to the second tab, and
// the rows created along with the establishment.
TEST_F(EstablishmentFormTest, FirstSaveShowsTheSecondTabAndGivesTheEmployerItsPayItems) {
    Tfcadestab f;
    abrir(f, 0);
    f.definir("empcgc", "12345678000195");
    f.definir("empcnf", "4711302");
    f.definir("regpt", "3");
    msgs.answerYes();
    f.gravarestabelecimentoClick();
    EXPECT_EQ(msgs.texts(), (QStringList{"Confirma Atualizar os Dados do Estabelecimento?", complemente}));
    // The queries below are built with this code, so the test stops here if no row was created.
    ASSERT_GT(f.codigo(), 0);
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaCalculo);
    EXPECT_TRUE(f.abas->isTabVisible(Tfcadestab::AbaResponsavel));
    // Once stored, the number and its type can no longer be edited: the number becomes read-only
    // and the type list is disabled.
    EXPECT_TRUE(static_cast<QLineEdit*>(f.campo("empcgc"))->isReadOnly());
    EXPECT_FALSE(f.campo("emptip")->isEnabled());
    // The name was not typed: it is the employer's name proposed on opening. The month comes from
    // the current period.
    EXPECT_EQ(db.scalar(QString("select empnom || '|' || regpt || '|' || empmes from emp where empcod=%1")
                            .arg(f.codigo())),
              "ALFA INDUSTRIA|3|2024-05-01");
    // Employer 1 had no pay items before the save; the three of the template have been copied to
    // it.
    EXPECT_EQ(db.scalar("select count(*) from pro where empreg=1"), "3");
    EXPECT_EQ(db.scalar(QString("select count(*) from lco where lcoemp=%1").arg(f.codigo())), "23");
    EXPECT_EQ(f.texto("cnanom"), "COMERCIO VAREJISTA");
}

// Each case gives one type of registration and the complete list of messages expected, joined by
// '|'. The first two numbers differ only in the last digit: ending in 3 the number passes and just
// the missing kind is reported, ending in 4 both messages appear, so one refusal does not stop the
// later checks. No confirmation is in any list, so the save stops before asking.
TEST_F(EstablishmentFormTest, KindSpecificRefusalsWriteNothing) {
    struct Caso {
        int tipo;
        QString numero;
        QString mensagem;
    };
    for (const Caso& c :
         QList<Caso>{{1, "111222333443", "Informe o Tipo de Contribuíção Patronal de Obra"},
                     {1, "111222333444", "Cei Incorreto|Informe o Tipo de Contribuíção Patronal de Obra"},
                     {2, "12345678909", "Informe o Tipo de CAEPF"},
                     {0, "12345678000100", "Cnpj ou Caepf Incorreto"}}) {
        // The whole message list is compared below, so what the previous case showed has to go
        // first. The form is new in each round for the same reason: nothing typed carries over.
        msgs.clear();
        Tfcadestab f;
        abrir(f, 0);
        // The type is set before the number, since it decides how the number is checked.
        f.definir("emptip", QString::number(c.tipo));
        f.definir("empcgc", c.numero);
        f.definir("empcnf", "4711302");
        f.gravarestabelecimentoClick();
        EXPECT_EQ(msgs.texts(), c.mensagem.split('|'));
        EXPECT_EQ(f.codigo(), 0);
    }
    EXPECT_EQ(db.scalar("select count(*) from emp"), "0");
}

// The duplicate check runs twice: on leaving the number and again on saving. The save must not
// rely on the first one, because a user can go on after that message with the number still in the
// field.
TEST_F(EstablishmentFormTest, ANumberOfAnotherEmployerIsRefused) {
    Establishment(2, 50).name("BETA").cnpj("11222333000181").insert(db);
    Tfcadestab f;
    abrir(f, 0);
    f.definir("empcgc", "11222333000181");
    const QString outro = "Nº de Inscrição Cadastrado em Estabelecimento de Outro Empregador";
    // Called directly in place of moving the focus out of the number field.
    f.sairdainscricao();
    EXPECT_EQ(f.codigo(), 0);
    EXPECT_TRUE(msgs.saw(outro));
    msgs.clear();
    f.definir("empcnf", "4711302");
    f.gravarestabelecimentoClick();
    EXPECT_TRUE(msgs.saw(outro));
    EXPECT_FALSE(msgs.saw("Confirma Atualizar os Dados do Estabelecimento?"));
    // The one row is the establishment seeded for employer 2.
    EXPECT_EQ(db.scalar("select count(*) from emp"), "1");
}

// Typing the number of an establishment the employer already has turns a new entry into an edit:
// the code goes from 0 to 10, the stored name replaces the proposed one and the hidden tab
// appears. Without this a second row with the same number could be started.
TEST_F(EstablishmentFormTest, LeavingTheNumberOfAnOwnEstablishmentLoadsIt) {
    existente(10);
    Tfcadestab f;
    abrir(f, 0);
    f.definir("empcgc", "12345678000195");
    f.sairdainscricao();
    EXPECT_EQ(f.codigo(), 10);
    EXPECT_EQ(f.texto("empnom"), "ALFA MATRIZ");
    EXPECT_TRUE(f.abas->isTabVisible(Tfcadestab::AbaCalculo));
}

TEST_F(EstablishmentFormTest, LogoMustBeAJpegAndIsStoredInImg) {
    Tfcadestab novo;
    abrir(novo, 0);
    // The file is a valid JPEG, so the refusal here can come only from the establishment having no
    // code to store the image under.
    novo.logotipoClick(arquivo("logo.jpg", jpeg()));
    EXPECT_EQ(msgs.texts(), QStringList{"É Necessário Gravar os Dados do Estabalecimento"});

    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    msgs.clear();
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    const QString caminhoPng = pasta.filePath("logo.png");
    ASSERT_TRUE(png.save(caminhoPng, "PNG"));
    // The PNG is read back as bytes so that the same content can be offered again under a .jpg
    // name.
    QFile lido(caminhoPng);
    lido.open(QIODevice::ReadOnly);
    const QByteArray bytesPng = lido.readAll();
    f.logotipoClick(caminhoPng);
    // A PNG renamed .jpg is no JPEG either.
    f.logotipoClick(arquivo("disfarce.jpg", bytesPng));
    // One refusal for each attempt. The second file has an accepted extension, so its content must
    // have been looked at too.
    EXPECT_EQ(msgs.texts(), (QStringList{"Permitido Somente Arquivos JPG ou JPEG",
                                         "Permitido Somente Arquivos JPG ou JPEG"}));
    EXPECT_EQ(db.scalar("select count(*) from img"), "0");

    msgs.clear();
    msgs.answerYes();
    const QByteArray bytes = jpeg();
    // The upper-case extension must pass, so the comparison of extensions ignores case.
    f.logotipoClick(arquivo("LOGO.JPEG", bytes));
    EXPECT_EQ(msgs.texts(), QStringList{"Confirma Gravar a Imagem Selecionada?"});
    // The stored length equals the file length, which shows the file's bytes were kept and not a
    // re-encoded picture.
    EXPECT_EQ(db.scalar("select octet_length(imagem) from img where imgcod=10"),
              QString::number(bytes.size()));
    // The image dataset is shared through `dm`, so it must be closed again after the save.
    EXPECT_FALSE(dm->imagens.isOpen());
}

// With Gps 2003 the save sets empsim to 1 and stores zero for emppte, emppat, emppfp and empvpa,
// whatever was typed: 5,80, 20,00 and 0,65 become 0.0000. The rate emppea is not among them and
// keeps its 20.0000. With 2100 the same typed rates are stored as they are and empsim goes back to
// 0.
TEST_F(EstablishmentFormTest, Gps2003StoresSimplesAndZeroRatesThenAnotherCodeStoresThemAsTyped) {
    existente(10);
    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO PATRONAL')");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    preencherCalculo(f, "2003");
    f.definir("empiat", "01/02/2020");
    msgs.answerYes();
    f.gravarcalculoClick();
    EXPECT_EQ(msgs.texts(),
              QStringList{"Confirma Atualizar os Dados Cadastrais e de Cálculos do Estabelecimento?"});
    EXPECT_EQ(
        db.scalar("select empsim || '|' || emppte || '|' || emppat || '|' || emppfp || '|' || empvpa || '|' "
                  "|| emppea from emp where empcod=10"),
        "1|0.0000|0.0000|0.0000|0.0000|20.0000");
    // empnuf was never typed: it takes the state from empest, hence PR twice. The date is read day
    // first, so 01/02/2020 is the first of February. The empty date is stored as null; without
    // coalesce that null would make the whole concatenation null.
    EXPECT_EQ(
        db.scalar("select empest || empnuf || empiat || coalesce(empdrj, 'nulo') from emp where empcod=10"),
        "PRPR2020-02-01nulo");
    EXPECT_EQ(f.texto("sinnom"), "SINDICATO PATRONAL");
    EXPECT_EQ(f.texto("emppfp"), "0,00");

    // The first save left zeros in the rate fields, so the rates have to be typed again before the
    // other code can show that they are kept.
    preencherCalculo(f, "2100");
    msgs.answerYes();
    f.gravarcalculoClick();
    EXPECT_EQ(
        db.scalar(
            "select empsim || '|' || emppte || '|' || emppfp || '|' || empvpa from emp where empcod=10"),
        "0|5.8000|20.0000|0.6500");
}

// The row has no state, which sets up both halves of the test: the refusals on the second tab,
// then the editor that will not close.
TEST_F(EstablishmentFormTest, SecondTabRefusalsWriteNothingAndTheEditorWillNotCloseWithoutAState) {
    existente(10);
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    f.definir("empins", "123");
    f.gravarcalculoClick();
    // The missing fields are reported together, not one per attempt, and the confirmation is not
    // asked.
    EXPECT_EQ(msgs.texts(),
              (QStringList{"Código do Municipio no Ibge é Obrigatório", "Sindicato Patronal é Obrigatório",
                           "Código Gps é Obrigatório", "Código Fpas é Obrigatório"}));
    EXPECT_EQ(db.scalar("select coalesce(empins, 'nada') from emp"), "nada");

    msgs.clear();
    // Moves away from the second tab first, so that the jump back to it when closing is refused
    // can be seen.
    f.abas->setCurrentIndex(Tfcadestab::AbaEstabelecimento);
    f.done(QDialog::Rejected);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaCalculo);
    EXPECT_EQ(msgs.texts(),
              QStringList{
                  "Por Gentileza, Evite Graves Erros Futuros Preenchendo Todos os Dados Solicitados Abaixo"});
    // Changes the stored row and leaves the form's fields alone. That the editor closes afterwards
    // shows the rule depends on the state in the database, not on what was typed.
    Dataset estado(dm->zco);
    estado.setSql("update emp set empest='PR'");
    estado.exec();
    dm->zco.commit();
    f.done(QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
}

// An amount typed with a letter is refused with its field focused, and nothing is written: never a 0.
TEST_F(EstablishmentFormTest, AnAmountThatIsNoNumberIsRefusedAndNothingIsWritten) {
    existente(10, "PR");
    // A value other than zero is stored beforehand, so a bad amount converted to 0 or to 12 would
    // show up in the comparison.
    db.exec("update emp set empceb=15.5 where empcod=10");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO PATRONAL')");
    Tfcadestab f;
    abrir(f, 10);
    f.activateWindow();
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    preencherCalculo(f, "2100");
    // empins is valid and typed together with the bad amount; it must stay null as well, because
    // the tab is saved as a whole or not at all.
    f.definir("empins", "123");
    f.definir("empceb", "12a,50");
    f.gravarcalculoClick();
    // The only message: an amount that cannot be read stops the save before the confirmation.
    EXPECT_EQ(msgs.texts(), QStringList{"Valor Incorreto em Cesta Básica: Valor"});
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaCalculo);
    EXPECT_EQ(f.focusWidget(), f.campo("empceb"));
    EXPECT_EQ(db.scalar("select cast(empceb as varchar(20)) || coalesce(empins, 'nada') from emp"),
              "15.5000nada");

    // Typed right, it is saved as typed.
    msgs.clear();
    f.definir("empceb", "12,50");
    msgs.answerYes();
    f.gravarcalculoClick();
    EXPECT_EQ(db.scalar("select cast(empceb as varchar(20)) || empins from emp"), "12.5000123");
}

// Shown when the row no longer holds what the tab read from it.
const QString alteradoPorOutro = "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente";

// Two workstations edit one establishment: the other saves the same tab first through its own
// attachment; this save is refused with nothing written, and the tab shown again saves over the change.
TEST_F(EstablishmentFormTest, ASaveOverAnEstablishmentChangedByAnotherWorkstationIsRefused) {
    existente(10, "PR");
    db.exec("update emp set empceb=15.5, empins='111' where empcod=10");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO PATRONAL')");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);

    // A second connection with its own name plays the other workstation. Its save is committed
    // apart from `dm->zco`, as a real colleague's would be.
    Connection outra("zco-outra-estacao");
    outra.open(db.settings());
    Dataset linha(outra);
    abrirdadosdaempresa(linha, 1, 10);
    const LoadedRecord lido = loadedRecord(camposcalculo(), linha);
    // The other save starts from the values as read, so empins is the change that matters here;
    // `lido` goes along as the state the row is expected to be in still.
    RecordValues dela = lido.shown;
    dela.set("empins", "222");
    dela.set("emptip", "0");
    dela.set("empsim", "0");
    // This has to happen after the tab was loaded above and before the click below; in any other
    // order there is no conflict to detect.
    gravarcalculo(outra, 1, 10, lido, dela);

    preencherCalculo(f, "2100");
    f.definir("empceb", "20,00");
    msgs.answerYes();
    f.gravarcalculoClick();
    // The question comes first and the refusal after it, so the comparison with the stored row is
    // made at the time of writing.
    EXPECT_EQ(msgs.texts(),
              (QStringList{"Confirma Atualizar os Dados Cadastrais e de Cálculos do Estabelecimento?",
                           alteradoPorOutro}));
    // Only the other workstation's 222 is there: the typed 20,00 and the Gps code 2100 were not
    // written.
    EXPECT_EQ(db.scalar("select empins || '|' || cast(empceb as varchar(20)) || '|' || coalesce(empcpg, '') "
                        "from emp"),
              "222|15.5000|");
    // A refused save must end its transaction; one left open would carry over into the next save
    // on this shared connection.
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(f.texto("empceb"), "20,00"); // what was typed stays

    // Shown again, the tab has the other's change and saves over it.
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    // Coming back to the tab reads the row again, which gives the next save a fresh state to
    // compare with. It also drops what was typed, so the fields are filled in again below.
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    EXPECT_EQ(f.texto("empins"), "222");
    preencherCalculo(f, "2100");
    f.definir("empceb", "20,00");
    msgs.clear();
    msgs.answerYes();
    f.gravarcalculoClick();
    EXPECT_EQ(db.scalar("select empins || '|' || cast(empceb as varchar(20)) || '|' || empcpg from emp"),
              "222|20.0000|2100");
}

// Each tab writes only its changed columns and checks only its own: the other workstation's change to
// another tab survives; a change to this tab's columns (here the name, on the first tab) refuses it.
TEST_F(EstablishmentFormTest, EachTabWritesOnlyItsChangedColumnsOverTheRowItRead) {
    // The form reads the row before each outside update below, so every save meets a row that has
    // changed since. What decides is whether a changed column belongs to the tab being saved.
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    db.exec("update emp set empras='JOSE' where empcod=10"); // the other workstation, on the third tab
    f.definir("regpt", "2");
    msgs.answerYes();
    f.gravarestabelecimentoClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Confirma Atualizar os Dados do Estabelecimento?"});
    EXPECT_EQ(db.scalar("select regpt || '|' || empras || '|' || empnom || '|' || empmes from emp"),
              "2|JOSE|ALFA MATRIZ|2024-05-01");

    // The name belongs to the first tab, so this save is refused although the user changed only
    // regpt, which stays at 2.
    db.exec("update emp set empnom='ALFA MATRIZ LTDA' where empcod=10");
    f.definir("regpt", "3");
    msgs.clear();
    msgs.answerYes();
    f.gravarestabelecimentoClick();
    EXPECT_EQ(msgs.texts(), (QStringList{"Confirma Atualizar os Dados do Estabelecimento?", alteradoPorOutro}));
    // The conflict is a plain refusal and must not be reported through the error window.
    EXPECT_EQ(msgs.texts("error"), QStringList());
    EXPECT_EQ(db.scalar("select regpt || '|' || empnom from emp"), "2|ALFA MATRIZ LTDA");

    // The person in charge: the other workstation's change to the second tab survives a third-tab save.
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    // Done after the third tab is shown, so the tab has already read the row without this change.
    db.exec("update emp set empins='333' where empcod=10");
    f.definir("empndr", "10/03/1975");
    msgs.clear();
    msgs.answerYes();
    f.gravarresponsavelClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Confirma Atualizar os Dados do Responsável?"});
    EXPECT_EQ(db.scalar("select empins || '|' || empndr || '|' || empras from emp"), "333|1975-03-10|JOSE");
}

// Each switch loads the tab from the database. The typed 999 is gone after going away and back,
// and the stored 111 is shown again, with no question asked about it in between.
TEST_F(EstablishmentFormTest, SwitchingTabsDropsUnsavedEdits) {
    existente(10, "PR");
    db.exec("update emp set empins='111' where empcod=10");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    f.definir("empins", "999");
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    EXPECT_EQ(f.texto("empins"), "111");
}

// An incorrect Cpf on this tab is a warning, not a refusal: the message appears, the question
// still follows and the number is stored as typed. Compare the first tab, where a wrong
// registration number stops the save.
TEST_F(EstablishmentFormTest, PersonInChargeIsWarnedAboutAndSaved) {
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    f.definir("empras", "MARIA DA SILVA");
    f.definir("empndr", "10/03/1975");
    f.definir("emprcp", "12345678900");
    f.definir("empcre", "SAO JOSE DOS QUATRO MARCOS");
    f.definir("empnre", "120");
    msgs.answerYes();
    f.gravarresponsavelClick();
    EXPECT_EQ(msgs.texts(),
              (QStringList{"Cpf do Responsável é Incorreto", "Confirma Atualizar os Dados do Responsável?"}));
    // The city is cut to 20 characters on saving, so "SAO JOSE DOS QUATRO MARCOS" ends with the
    // space after QUATRO.
    EXPECT_EQ(
        db.scalar(
            "select empras || '|' || emprcp || '|' || empndr || '|' || empnre || '|' || empcre from emp"),
        "MARIA DA SILVA|12345678900|1975-03-10|120|SAO JOSE DOS QUATRO ");
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaResponsavel);
}

TEST_F(EstablishmentFormTest, AFailedSaveRollsBackAndShowsTheErrorWindow) {
    existente(10, "PR");
    db.exec("create exception ex_recusa 'gravacao recusada'");
    // The trigger makes the database itself refuse the update, and only for this one name, so the
    // seeding above and the loading of the form are not affected.
    db.exec("create trigger tr_recusa for emp before update as begin "
            "if (new.empras = 'FALHA') then exception ex_recusa; end");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    f.definir("empras", "FALHA");
    f.definir("empndr", "10/03/1975");
    msgs.answerYes();
    f.gravarresponsavelClick();
    // The question and then the error. The test stops here otherwise, because the checks below
    // index the second message.
    ASSERT_EQ(msgs.shown().size(), 2);
    EXPECT_EQ(msgs.shown()[1].kind, "error");
    EXPECT_EQ(msgs.shown()[1].title, "ucadestab");
    EXPECT_TRUE(msgs.shown()[1].text.contains("gravacao recusada"));
    // The column is still null, so the failed update was rolled back; the user stays on the tab
    // with the chance to try again.
    EXPECT_EQ(db.scalar("select coalesce(empras, 'nada') from emp"), "nada");
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaResponsavel);
}

// The caption of a field: the label whose buddy it is.
QString legenda(const Tfcadestab& f, const QString& coluna) {
    // A column whose field has no label gives an empty string, which fails the comparison in the
    // caller. The column must have a widget: a null one would match the first label without a
    // buddy.
    for (const QLabel* l : f.findChildren<QLabel*>())
        if (l->buddy() == f.campo(coluna)) return l->text();
    return QString();
}

// Covers three fields with different rules: an amount that is saved, a list that is shown but
// disabled, and a list that is hidden yet still goes through the save with its value unchanged.
TEST_F(EstablishmentFormTest, LifeInsuranceUnionMembershipAndDaysOfTheMonthOnTheSecondTab) {
    existente(10, "PR");
    db.exec("update emp set empsvg=12.34, empdpc=0, empins='111' where empcod=10");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO PATRONAL')");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    EXPECT_EQ(legenda(f, "empsvg"), "Seg. de Vida");
    EXPECT_EQ(f.texto("empsvg"), "12,34");
    auto* sind = qobject_cast<QComboBox*>(f.campo("sindicalizacao"));
    ASSERT_NE(sind, nullptr);
    EXPECT_EQ(legenda(f, "sindicalizacao"), "Sindicalização");
    EXPECT_EQ(sind->itemText(0), "Não Sindicalizada");
    EXPECT_EQ(sind->itemText(1), "Empresa Sindicalizada");
    EXPECT_TRUE(sind->isVisibleTo(&f));
    EXPECT_FALSE(sind->isEnabled()); // no column keeps it
    auto* dias = qobject_cast<QComboBox*>(f.campo("empdpc"));
    ASSERT_NE(dias, nullptr);
    EXPECT_EQ(legenda(f, "empdpc"), "Dias do Mês");
    // The list has a single entry, so the stored 0 shows as "30 (Sempre)" and is written back as
    // 0.
    EXPECT_EQ(dias->count(), 1);
    EXPECT_EQ(dias->currentText(), "30 (Sempre)");
    EXPECT_FALSE(dias->isVisibleTo(&f));

    preencherCalculo(f, "2100");
    // The point separates thousands and the comma decimals, so this is stored as 1234.5600 and
    // shown again in the same form.
    f.definir("empsvg", "1.234,56");
    msgs.answerYes();
    f.gravarcalculoClick();
    EXPECT_EQ(db.scalar("select cast(empsvg as varchar(20)) || '|' || empdpc from emp where empcod=10"),
              "1234.5600|0");
    EXPECT_EQ(f.texto("empsvg"), "1.234,56");

    // Switching tabs shows the stored amount again.
    f.definir("empsvg", "5,00");
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    EXPECT_EQ(f.texto("empsvg"), "1.234,56");
}

// The factor is held between 0,5 and 2 and rounded to four decimals: 2,5 becomes 2,0000, 0,1
// becomes 0,5000 and 1,23456 becomes 1,2346. Text that is no number falls back to 1,0000, the
// value a new establishment starts with.
TEST_F(EstablishmentFormTest, FapFieldKeepsTheFactorWithinItsBounds) {
    Tfcadestab f;
    abrir(f, 0);
    auto* fap = static_cast<QLineEdit*>(f.campo("empfap"));
    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    for (const Caso& c : {Caso{"2,5", "2,0000"}, Caso{"0,1", "0,5000"}, Caso{"1,23456", "1,2346"},
                          Caso{"0,5", "0,5000"}, Caso{"x", "1,0000"}}) {
        fap->setText(c.digitado);
        // setText does not emit this signal, so it is sent by hand, as if the user had left the
        // field.
        emit fap->editingFinished();
        EXPECT_EQ(f.texto("empfap"), c.mostrado) << c.digitado;
    }
    // A value typed and saved without leaving the field is stored within the bounds as well.
    f.definir("empcgc", "12345678000195");
    f.definir("empcnf", "4711302");
    // The signal is left out on purpose here: the save has to apply the bounds itself, turning 3
    // into 2.0000.
    fap->setText("3");
    msgs.answerYes();
    f.gravarestabelecimentoClick();
    ASSERT_GT(f.codigo(), 0);
    EXPECT_EQ(db.scalar("select cast(empfap as varchar(20)) from emp"), "2.0000");
    EXPECT_EQ(f.texto("empfap"), "2,0000");
}

// Esc walks back in steps. From a later field it goes to the first field of the tab shown; from
// that one on the second or third tab it goes to the name on the first tab; from the name it goes
// to the registration number, and only there does it close the editor.
TEST_F(EstablishmentFormTest, EscMovesTheFocusByTabAndClosesFromTheRegistrationNumber) {
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.activateWindow();
    QApplication::processEvents();
    struct Caso {
        int aba;
        const char* foco;
        int abaDepois;
        const char* focoDepois;
    };
    for (const Caso& c :
         {Caso{Tfcadestab::AbaEstabelecimento, "empcnf", Tfcadestab::AbaEstabelecimento, "empnom"},
          Caso{Tfcadestab::AbaEstabelecimento, "empnom", Tfcadestab::AbaEstabelecimento, "empcgc"},
          Caso{Tfcadestab::AbaCalculo, "empins", Tfcadestab::AbaCalculo, "empiat"},
          Caso{Tfcadestab::AbaCalculo, "empiat", Tfcadestab::AbaEstabelecimento, "empnom"},
          Caso{Tfcadestab::AbaResponsavel, "empemr", Tfcadestab::AbaResponsavel, "empras"},
          Caso{Tfcadestab::AbaResponsavel, "empras", Tfcadestab::AbaEstabelecimento, "empnom"}}) {
        SCOPED_TRACE(c.foco);
        // Every case picks its own starting tab, so it does not depend on where the previous Esc
        // ended.
        f.abas->setCurrentIndex(c.aba);
        f.campo(c.foco)->setFocus();
        // The key is sent to whichever widget has the focus, so a wrong start would test another
        // field.
        ASSERT_EQ(f.focusWidget(), f.campo(c.foco));
        QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(f.abas->currentIndex(), c.abaDepois);
        EXPECT_EQ(f.focusWidget(), f.campo(c.focoDepois));
        EXPECT_TRUE(f.isVisible());
    }
    // Esc in the registration number closes the editor.
    f.campo("empcgc")->setFocus();
    // The row has a state, so the rule that keeps the editor open does not apply and no message
    // appears.
    QTest::keyClick(f.campo("empcgc"), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(msgs.shown().isEmpty());
}

// F4 normally opens the list of a combo box. Here it must start the save of the tab shown, from
// inside such a list. The first tab is complete and reaches its question, answered with no; the
// second lacks its required fields and stops at the refusal.
TEST_F(EstablishmentFormTest, F4InAValueListSavesTheTabShown) {
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.activateWindow();
    QApplication::processEvents();
    for (const auto& [aba, lista, pergunta] :
         {std::tuple{Tfcadestab::AbaEstabelecimento, "regpt",
                     "Confirma Atualizar os Dados do Estabelecimento?"},
          std::tuple{Tfcadestab::AbaCalculo, "empcpr", "Código do Municipio no Ibge é Obrigatório"}}) {
        SCOPED_TRACE(lista);
        msgs.clear();
        msgs.answerNo();
        f.abas->setCurrentIndex(aba);
        f.campo(lista)->setFocus();
        ASSERT_EQ(f.focusWidget(), f.campo(lista));
        QTest::keyClick(f.focusWidget(), Qt::Key_F4);
        EXPECT_TRUE(msgs.saw(pergunta)) << msgs.texts().join('|').toStdString();
    }
    // The save must replace the usual effect of the key, so the list may not have opened as well.
    EXPECT_FALSE(static_cast<QComboBox*>(f.campo("regpt"))->view()->isVisible());
}

TEST_F(EstablishmentFormTest, FirstTabFitsTheEditorWithoutSideScrolling) {
    Tfcadestab f;
    abrir(f, 0);
    auto* rolagem = qobject_cast<QScrollArea*>(f.abas->widget(Tfcadestab::AbaEstabelecimento));
    ASSERT_NE(rolagem, nullptr);
    // A maximum of 0 means the content is no wider than the visible area.
    EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0);
    const QRect visivel = rolagem->viewport()->rect();
    for (const char* c : {"emptip", "emppat", "contpcd"}) {
        SCOPED_TRACE(c);
        QWidget* w = f.campo(c);
        // The field is converted to viewport coordinates and must lie inside completely, so it may
        // not be cut off at the bottom either.
        EXPECT_TRUE(visivel.contains(QRect(w->mapTo(rolagem->viewport(), QPoint(0, 0)), w->size())));
    }
}

// Return in a dialog can trigger its default button, so this also guards against a save or a close
// while the user is just moving on.
TEST_F(EstablishmentFormTest, EnterMovesToTheNextField) {
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.activateWindow();
    QApplication::processEvents();
    struct Caso {
        int aba;
        const char* de;
        const char* para;
    };
    for (const Caso& c :
         {Caso{Tfcadestab::AbaCalculo, "empiat", "empdrj"}, Caso{Tfcadestab::AbaCalculo, "empddd", "empfon"},
          Caso{Tfcadestab::AbaResponsavel, "empcpa", "empcrr"}}) {
        SCOPED_TRACE(c.de);
        f.abas->setCurrentIndex(c.aba);
        f.campo(c.de)->setFocus();
        QTest::keyClick(f.campo(c.de), Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.campo(c.para));
    }
    // Enter only moves: it neither saves the tab nor closes the editor.
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_TRUE(f.isVisible());
}

// The picker sets three fields together: code, other entities and their rate. Leaving it with Esc
// must keep the stored 507, 0079 and 5,20; choosing a row replaces the three at once.
TEST_F(EstablishmentFormTest, FpasPickerFillsTheCodeTheOtherEntitiesAndTheirRate) {
    db.exec("insert into fpas (codigo, terc, aliq) values ('507', '0079', 5.2)");
    db.exec("insert into fpas (codigo, terc, aliq) values ('515', '0115', 5.8)");
    existente(10, "PR");
    db.exec("update emp set empcfp='507', empcte='0079', emppte=5.2 where empcod=10");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (10, 1, 'SINDICATO PATRONAL')");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    {
        // The inner block ends the life of this driver before the next one is created, so each
        // dialog is answered by its own.
        ModalDriver esc([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        f.pesquisarfpas();
        EXPECT_TRUE(esc.acted());
    }
    EXPECT_EQ(f.texto("empcfp") + "|" + f.texto("empcte") + "|" + f.texto("emppte"), "507|0079|5,20");
    {
        ModalDriver escolha([](QWidget* w) {
            auto* p = qobject_cast<Tfpesqfpas*>(w);
            ASSERT_NE(p, nullptr);
            p->grid->setFocus();
            // Row 1 is the second one, 515, as the list is in code order.
            p->grid->setCurrentIndex(p->grid->model()->index(1, 0));
            QTest::keyClick(p->grid, Qt::Key_Return);
        });
        f.pesquisarfpas();
        EXPECT_TRUE(escolha.acted());
    }
    EXPECT_EQ(f.texto("empcfp") + "|" + f.texto("empcte") + "|" + f.texto("emppte"), "515|0115|5,80");
    preencherCalculo(f, "2100");
    f.definir("empcfp", "515"); // as the picker left it
    f.definir("emppte", "5,80");
    msgs.answerYes();
    f.gravarcalculoClick();
    // empcte was not typed anywhere in the test: its 0115 comes from the picker and reaches the
    // row through the normal save.
    EXPECT_EQ(db.scalar("select empcfp || '|' || empcte || '|' || cast(emppte as varchar(20)) from emp"),
              "515|0115|5.8000");
}

// The street, city and district are longer than the fields and contain accents, so the test can
// see both the cutting and the removal of accents. The kind of street, Avenida, does not appear in
// the address that is filled in.
const QByteArray enderecoLongo =
    R"({"resultado":"1","uf":"MT","cidade":"São José dos Quatro Marcos","bairro":"Jardim Residencial )"
    R"(Primavera","tipo_logradouro":"Avenida","logradouro":"Marechal Cândido Rondon Esquina Principal"})";

// Answers the postal-code dialog: types the code, searches on the local server and takes the first row.
void escolherPrimeiroCep(QWidget* w, const QString& cep) {
    auto* d = qobject_cast<Tfpesqcep*>(w);
    ASSERT_NE(d, nullptr);
    d->numerocep->setText(cep);
    // Return follows immediately, so the search must have filled the grid by the time this click
    // returns.
    QTest::mouseClick(d->JvSpeedButton1, Qt::LeftButton);
    QTest::keyClick(d->grid, Qt::Key_Return);
}

TEST_F(EstablishmentFormTest, PostalCodeLookUpFillsTheAddressOfEitherTabCutToTheFields) {
    LocalHttpServer servidor(200, enderecoLongo);
    const QString url = servidor.url();
    // The search function is shared by the whole process. It is replaced here so that no real
    // service is called, and reset at the end, because the local server lives only as long as this
    // test. The address is captured by value.
    definirbuscacep([url](const QString& cep) { return ClienteCep(url, 2).buscarPorCep(cep); });
    // The answer from the server has no municipality code, so the 5107107 expected below has to be
    // found through this row.
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (5107107, 'SAO JOSE DOS QUATRO MARCOS', 'MT') matching (cmucod)");
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    // An old complement belongs to the old address and must be emptied by the look-up, not kept
    // beside the new street.
    f.definir("empcpl", "SALA 2");
    {
        ModalDriver usuario([](QWidget* w) { escolherPrimeiroCep(w, "78285000"); });
        // The argument chooses the target: false fills the establishment's address on the second
        // tab, true that of the person in charge on the third.
        f.pesquisarcep(false);
    }
    EXPECT_EQ(f.texto("empcep"), "78285000");
    EXPECT_EQ(f.texto("empend"), "Marechal Candido Rondon Esquin"); // 30
    EXPECT_EQ(f.texto("empcpl"), "");
    EXPECT_EQ(f.texto("empcid"), "Sao Jose dos Quatro Ma"); // 22
    EXPECT_EQ(f.texto("empbai"), "Jardim Residencial P");   // 20
    EXPECT_EQ(f.texto("empest"), "MT");
    EXPECT_EQ(f.texto("empmun"), "5107107");

    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    {
        ModalDriver usuario([](QWidget* w) { escolherPrimeiroCep(w, "78285000"); });
        f.pesquisarcep(true);
    }
    EXPECT_EQ(f.texto("empcer"), "78285000");
    EXPECT_EQ(f.texto("empere"), "Marechal Candido Rondon Esquin");
    EXPECT_EQ(f.texto("empcre"), "Sao Jose dos Quatro Ma");
    // The district here is one character shorter than on the second tab, so the cut falls right
    // after the space.
    EXPECT_EQ(f.texto("empbre"), "Jardim Residencial "); // 19
    EXPECT_EQ(f.texto("empufr"), "MT");
    EXPECT_EQ(f.texto("empcmr"), "5107107");
    f.definir("empndr", "10/03/1975");
    msgs.answerYes();
    f.gravarresponsavelClick();
    // The field shows 22 characters of the city but 20 are stored, so the saved text is shorter
    // than the one on screen.
    EXPECT_EQ(db.scalar("select empcre || '|' || empcmr || '|' || empufr from emp"),
              "Sao Jose dos Quatro |5107107|MT");
    definirbuscacep(nullptr);
}

// Two ways to come back without an address: the dialog accepted after a search that found nothing,
// and the dialog left with Esc. Neither may empty or change the stored address.
TEST_F(EstablishmentFormTest, PostalCodeLookUpChangesNothingWithoutAStreet) {
    LocalHttpServer servidor(200, R"({"resultado":"0","resultado_txt":"cep invalido"})");
    const QString url = servidor.url();
    definirbuscacep([url](const QString& cep) { return ClienteCep(url, 2).buscarPorCep(cep); });
    existente(10, "PR");
    db.exec("update emp set empcep='80000000', empend='RUA XV', empmun='4106902' where empcod=10");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaCalculo);
    {
        ModalDriver usuario([](QWidget* w) {
            auto* d = qobject_cast<Tfpesqcep*>(w);
            ASSERT_NE(d, nullptr);
            d->numerocep->setText("99999999");
            d->pesquisar();
            // Closes with Accepted although there is no row to take, so the caller cannot rely on
            // the result code alone.
            d->done(QDialog::Accepted);
        });
        f.pesquisarcep(false);
    }
    {
        ModalDriver esc([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        f.pesquisarcep(false);
    }
    EXPECT_EQ(f.texto("empcep") + "|" + f.texto("empend") + "|" + f.texto("empmun"),
              "80000000|RUA XV|4106902");
    definirbuscacep(nullptr);
}

// The data is taken from the rsp row after the dialog closes. Both dialogs are rejected here, yet
// the second call fills the fields, so the copy depends on the row being there and not on how the
// dialog ended.
TEST_F(EstablishmentFormTest, PersonInChargeIsCopiedFromTheSingleRegistryAfterItCloses) {
    existente(10, "PR");
    Tfcadestab f;
    abrir(f, 10);
    f.abas->setCurrentIndex(Tfcadestab::AbaResponsavel);
    f.definir("empras", "ANTIGO");
    f.definir("emprcp", "11144477735");
    // No one registered yet: the fields stay as they are.
    {
        ModalDriver fechar([](QWidget* w) {
            EXPECT_STREQ(w->metaObject()->className(), "Tfcadresp");
            static_cast<QDialog*>(w)->reject();
        });
        f.abrirresponsavel();
        EXPECT_TRUE(fechar.acted());
    }
    EXPECT_EQ(f.texto("empras") + "|" + f.texto("emprcp"), "ANTIGO|11144477735");

    db.exec(
        "insert into rsp (codigo, empras, empctc, empndr, empdra, empfra, emptip, emprcp, empcra, empere, "
        "empnre, empbre, empcmr, empcre, empufr, empcer, empemr) values (0, 'JOAO CONTADOR', 'ESCRITORIO', "
        "'1970-04-21', '41', '33334444', 2, '52998224725', 'CONTADOR', 'RUA DAS FLORES', 15, 'CENTRO', "
        "'4106902', 'CURITIBA', 'PR', '80010000', 'joao@escritorio.com.br')");
    // Typed before the copy, to show that a field with no counterpart in rsp is left alone.
    f.definir("empcpa", "11144477735");
    {
        ModalDriver fechar([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        f.abrirresponsavel();
        EXPECT_TRUE(fechar.acted());
    }
    QStringList campos;
    // The birth date is stored as 1970-04-21 and must arrive in the day-first form of the field.
    for (const char* c : {"empras", "empdra", "empfra", "emprcp", "empcra", "empndr", "empere", "empnre",
                          "empbre", "empcmr", "empcre", "empufr", "empcer", "empemr", "empctc"})
        campos << f.texto(c);
    EXPECT_EQ(campos, (QStringList{"JOAO CONTADOR", "41", "33334444", "52998224725", "CONTADOR", "21/04/1970",
                                   "RUA DAS FLORES", "15", "CENTRO", "4106902", "CURITIBA", "PR", "80010000",
                                   "joao@escritorio.com.br", "ESCRITORIO"}));
    EXPECT_EQ(f.texto("empcpa"), "11144477735"); // not a column of the single registry
    EXPECT_EQ(f.abas->currentIndex(), Tfcadestab::AbaResponsavel);
}

// The list of the employer's establishments.
struct EstablishmentListTest : EstablishmentFormTest {
    // Adds two establishments in use and one with ativo 9, the mark of a deleted one.
    // Establishment 10 is current and the user is allowed to delete.
    void SetUp() override {
        EstablishmentFormTest::SetUp();
        Establishment(1, 10).name("ALFA A").cnpj("12345678000195").set("empest", "PR").insert(db);
        Establishment(1, 11).name("ALFA B").cnpj("12345678000276").set("empest", "PR").insert(db);
        Establishment(1, 12).name("ALFA APAGADA").set("ativo", 9).insert(db);
        atual().empresaatual = 10;
        atual().podeexcluirempresa = true;
        // A failure here skips the test body, which would make no sense without a current
        // establishment. Loading may show warnings of its own, so the messages are cleared
        // afterwards.
        ASSERT_TRUE(carregarempresa());
        msgs.clear();
    }
};

// Establishment 12 is left out because of its mark, the cursor starts on the current one, and
// empcgm is the number with its punctuation added.
TEST_F(EstablishmentListTest, ListsTheEmployersEstablishmentsInUseOnTheCurrentOne) {
    Tfselestab f;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.lista.recordCount(), 2);
    EXPECT_EQ(f.lista.field("empcod").asInteger(), 10);
    EXPECT_EQ(f.lista.field("empcgm").asString(), "12.345.678/0001-95");
}

TEST_F(EstablishmentListTest, DeletingAnotherEstablishmentMakesTheListedOneCurrent) {
    Tfselestab f;
    f.show();
    QApplication::processEvents();
    // Moves to the establishment that is not current, since the list opens on 10 and the deletion
    // acts on the selected row.
    ASSERT_TRUE(f.lista.locate("empcod", {11}));
    msgs.answerYes();
    f.excluirClick();
    // Loading the establishment may warn about the database itself; the question is the only one asked.
    QList<ScriptedMessages::Shown> perguntas;
    for (const auto& m : msgs.shown())
        if (m.kind == "question") perguntas << m;
    ASSERT_EQ(perguntas.size(), 1);
    // No is the preselected answer, so pressing Enter by habit deletes nothing.
    EXPECT_FALSE(perguntas[0].defaultYes);
    EXPECT_EQ(perguntas[0].text, "Todos os Cadastros Vinculados ao Estabelecimento Serão Excluídos\n\n"
                                 "Não Será Possível Recuperar Cadastros, Cálculos e Outros Vínculos\n\n"
                                 "Confirma Excluir o Estabelecimento Selecionado?");
    // Deleting marks the row with 9 and leaves it in the table; the list drops it because of that
    // mark.
    EXPECT_EQ(db.scalar("select ativo from emp where empcod=11"), "9");
    EXPECT_EQ(f.lista.recordCount(), 1);
    EXPECT_EQ(atual().empresaatual, 10);
    EXPECT_EQ(atual().nomeempresa, "ALFA A");
}

TEST_F(EstablishmentListTest, DeletingTheLastOneOpensTheEstablishmentPicker) {
    // Marked before the list is opened, so that establishment 10 is the only one listed.
    db.exec("update emp set ativo=9 where empcod=11");
    Tfselestab f;
    f.show();
    QApplication::processEvents();
    msgs.answerYes();
    QString aberto;
    // Must exist before excluirClick, which opens the picker itself and waits for it. It notes the
    // class of the dialog and rejects it, so nothing is chosen.
    ModalDriver driver([&](QWidget* w) {
        aberto = w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
    });
    f.excluirClick();
    EXPECT_EQ(aberto, "Tfselemp");
    EXPECT_TRUE(f.lista.isEmpty());
}

TEST_F(EstablishmentListTest, NoDeletionWithoutConfirmation) {
    Tfselestab f;
    f.show();
    QApplication::processEvents();
    msgs.answerNo();
    f.excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from emp where ativo=1"), "2");
}

// The editor is cancelled, so nothing is added. With no establishment current, the list must still
// settle on its first one, 10, when the editor closes.
TEST_F(EstablishmentListTest, InsertWithoutACurrentEstablishmentMakesTheFirstOneCurrentAndLoadsIt) {
    atual().empresaatual = 0;
    Tfselestab f;
    f.show();
    QApplication::processEvents();
    QString aberto;
    ModalDriver driver([&](QWidget* w) {
        aberto = w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
    });
    f.inserirClick();
    EXPECT_EQ(aberto, "Tfcadestab");
    // 0 is the code that makes the editor start a new establishment.
    EXPECT_EQ(atual().codigoselecionado, 0);
    EXPECT_EQ(atual().empresaatual, 10);
    EXPECT_EQ(atual().nomeempresa, "ALFA A");
}

// The item counts as handled, hence true, even though it ends in a message and not in the list.
// The module registry is shared by the process, so it is emptied before and after.
TEST_F(EstablishmentListTest, MenuItemNeedsACurrentEmployer) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empregadoratual = 0;
    EXPECT_TRUE(abrirModuloDoItem("cadastroempresas"));
    EXPECT_EQ(msgs.texts(), QStringList{"É Necessário Cadastrar e Selecionar Estabelecimentos"});
    limparModulos();
}

} // namespace
