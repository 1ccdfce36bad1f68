/*
 * Drives the eSocial settings form through its widgets and checks what reaches the dadosesocial
 * row, what stays in memory and which messages appear. The fixture gives each test a temporary
 * database with one employer and one establishment, scripted answers to the questions and a newly
 * written certificate file. A typical test opens the form, fills in the certificate path and
 * password, queues an answer, clicks botao1 and reads the columns back. The certificate passwords,
 * the current values and dm are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/forms/esocial_menu.h"
#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "tests/esocial/writer/test_certificate.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Protects each certificate that gravarcertificado writes, so a test gets a wrong password only by
// typing a different one.
const QByteArray senha = "Pfx#Senha2024";

class ConfiguracoesESocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assignments below set only some of the current values, so the rest are cleared
        // first. Otherwise a tipousuario left by an earlier test could change who holds the right
        // to the settings.
        limparValoresAtuais();
        esquecersenhascertificado();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().usuarioatual = 1;
        atual().loginusuario = "SUPERVISOR";
        modulo = std::make_unique<Tdm>();
        // dm only borrows the module that modulo owns, which is why TearDown sets it to null once
        // the module is destroyed.
        dm = modulo.get();
        dm->zco.open(db.settings());
        // The certificate written below carries this same 14-digit number, which makes it the
        // employer's own. The registration holds just the first eight digits.
        Employer(1).name("EMPRESA TESTE").registration("11222333").set("empcgc", "11222333000181").insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11222333000181").set("empnuf", "RJ").insert(db);
        certificado = gravarcertificado("empresa.pfx", "EMPRESA TESTE:11222333000181");
    }
    void TearDown() override {
        esquecersenhascertificado();
        modulo.reset();
        dm = nullptr;
    }
    // Takes the holder as name:number and returns the path of the file written. Each call also
    // overwrites validade, so after a second call that field belongs to the newest file and no
    // longer to the one in certificado.
    QString gravarcertificado(const QString& nome, const QString& titular) {
        const CertificadoTeste c = criarcertificadoteste(titular, senha);
        validade = c.validade;
        const QString caminho = QDir(programa.path()).filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(c.pfx);
        return caminho;
    }
    // The column name is joined into the statement as text, so it must be a plain column name.
    // Only the row with estab 0 is read.
    QString coluna(const QString& nome) const {
        return db.scalar("select " + nome + " from dadosesocial where empreg=1 and estab=0");
    }
    std::unique_ptr<Tfconfigesocial> abrir() {
        auto f = std::make_unique<Tfconfigesocial>();
        f->show();
        return f;
    }
    // Changes the widgets only. Nothing is checked or stored until botao1 is clicked.
    void preencher(Tfconfigesocial& f, const QString& arquivo, const QByteArray& s) {
        f.localcertificado->setText(arquivo);
        f.senhacertificado->setText(QString::fromUtf8(s));
    }

    // Members are destroyed in reverse order, so the database outlives the module that is
    // connected to it.
    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
    QString certificado;
    QDateTime validade;
};

// No button is clicked before the columns are read, so the row and its values must exist as soon
// as the form is shown.
TEST_F(ConfiguracoesESocialTest, AnEmployerWithoutARowGetsTheCreationValues) {
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), "   CONFIGURAÇÕES GERAIS");
    EXPECT_EQ(coluna("tipocertificado"), "0");
    // Joining the columns lets one comparison check three flags: 1, 1 and 1 read as 111.
    EXPECT_EQ(coluna("iniciais") + coluna("naoperiodicos") + coluna("periodicos"), "111");
    EXPECT_EQ(coluna("iniciaisfinalizado") + coluna("grupodeenvio"), "01");
    EXPECT_EQ(f->tipocertificado->itemIndex(), 0);
    EXPECT_EQ(f->eventosperiodicos->itemIndex(), 1);
    EXPECT_EQ(f->grupoenvio->itemIndex(), 1);
    EXPECT_FALSE(f->eventosiniciais->travado());
    EXPECT_TRUE(f->finalizacao->isHidden());
}

TEST_F(ConfiguracoesESocialTest, TheCertificateFileOrNumberIsAskedForBeforeAnyQuestion) {
    struct Caso {
        int tipo;
        const char* mensagem;
        const char* campo;
    };
    for (const Caso& c : {Caso{0, "Informe a Localização e Nome do Certificado", "localcertificado"},
                          Caso{1, "Informe o Número do Certificado", "numerocertificado"}}) {
        // The list of messages keeps growing, so the second case would also see the first one's
        // message without this.
        mensagens.clear();
        auto f = abrir();
        f->tipocertificado->setItemIndex(c.tipo);
        f->botao1->click();
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_EQ(mensagens.texts("question"), QStringList());
        EXPECT_TRUE(f->isVisible());
        // Focus must land on the field the message is about. With no focused widget the name is
        // empty, so the check fails instead of dereferencing null.
        EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), c.campo);
    }
}

TEST_F(ConfiguracoesESocialTest, ProductionWarnsThenAsksAndNoSavesNothing) {
    auto f = abrir();
    preencher(*f, certificado, senha);
    // The new row started at index 1, so index 0 is a real change to production and brings up the
    // warning window.
    f->eventosnaoperiodicos->setItemIndex(0);
    mensagens.answerNo();
    QString aviso;
    // The click blocks while the warning window is open, so both the driver and the answer have to
    // be ready before it.
    ModalDriver driver([&](QWidget* w) {
        if (auto* a = w->findChild<QLabel*>("atencao")) aviso = a->text();
        QTest::keyClick(keyTarget(w), Qt::Key_Escape); // Esc still leads to the question
    });
    f->botao1->click();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(aviso, " A T E N Ç Ã O  SUPERVISOR");
    EXPECT_EQ(mensagens.texts("question"),
              QStringList{"ATENÇÃO - A MUDANÇA PARA AMBIENTE DE PRODUÇÃO NÃO TEM RETORNO\n\n"
                          "Confirma Atualizar os Dados Informados Com a Troca Para Produção?"});
    // After a No the row keeps its old values, while the form stays open with the user's choice
    // still selected.
    EXPECT_EQ(coluna("naoperiodicos"), "1");
    EXPECT_EQ(coluna("localcertificado"), "");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->eventosnaoperiodicos->itemIndex(), 0);
}

TEST_F(ConfiguracoesESocialTest, TheCertificateIsOpenedAtTheSaveAndThePasswordStaysInMemory) {
    // A row with an old password is needed here: in a new row an empty column after the save would
    // prove nothing.
    db.exec("update or insert into dadosesocial (empreg, estab, senhacertificado, iniciais) "
            "values (1, 0, 'velha', 1) matching (empreg, estab)");
    auto f = abrir();
    preencher(*f, certificado, senha);
    f->grupoenvio->setItemIndex(2);
    mensagens.answerYes();
    f->botao1->click();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Atualizar os Dados Informados"});
    EXPECT_FALSE(f->isVisible());
    // The click closed the form, but f still owns it and the label can be read. The expected date
    // is the one SetUp kept when it wrote this certificate.
    EXPECT_EQ(f->dadoscertificado->text(), QString("Titular: EMPRESA TESTE   CNPJ: 11222333000181   Validade: ") +
                                               validade.date().toString("dd/MM/yyyy"));
    EXPECT_EQ(coluna("localcertificado"), certificado);
    EXPECT_EQ(coluna("grupodeenvio"), "2");
    // The password is never stored: the column that held one is emptied.
    EXPECT_EQ(coluna("senhacertificado"), "");
    EXPECT_EQ(senhacertificado(1), senha);

    // Every eSocial form signs with it for the rest of the session.
    TVkteSocial componente;
    QComboBox ambiente;
    ambiente.addItems({"1 - Produção", "2 - Produção Restrita"});
    // No password is passed in and the column is already empty, so the certificate can load only
    // with the one kept in memory.
    ASSERT_TRUE(configuraresocial(2, 0, &ambiente, componente, nullptr, programa.path()));
    componente.SSL.CarregarCertificado();
    EXPECT_EQ(componente.SSL.CertCNPJ(), "11222333000181");

    // Shown again, the form holds it masked.
    auto g = abrir();
    EXPECT_EQ(g->senhacertificado->text().toUtf8(), senha);
    EXPECT_EQ(g->senhacertificado->echoMode(), QLineEdit::Password);
}

TEST_F(ConfiguracoesESocialTest, ACertificateOfAnotherEmployerOrAWrongPasswordIsRefused) {
    const QString outro = gravarcertificado("outro.pfx", "OUTRA EMPRESA:99888777000166");
    struct Caso {
        QString arquivo;
        QByteArray senha;
        QString mensagem;
    };
    // The first case opens with the right password but belongs to another number; the second is
    // the employer's own file with a wrong password.
    for (const Caso& c : {Caso{outro, senha, mensagemcertificadooutroempregador},
                          Caso{certificado, "errada", mensagenscertificado::senhainvalida}}) {
        mensagens.clear();
        auto f = abrir();
        preencher(*f, c.arquivo, c.senha);
        f->botao1->click();
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_TRUE(mensagens.texts("question").isEmpty());
        // A refusal must leave nothing behind, neither the path in the row nor the password in
        // memory.
        EXPECT_EQ(coluna("localcertificado"), "");
        EXPECT_TRUE(senhacertificado(1).isEmpty());
    }
}

TEST_F(ConfiguracoesESocialTest, AGroupStoredAsProductionIsReadOnlyAndStaysProduction) {
    // Only periodicos is stored as 0, production, so only that group may come up locked.
    db.exec("update or insert into dadosesocial (empreg, estab, iniciais, naoperiodicos, periodicos) "
            "values (1, 0, 1, 1, 0) matching (empreg, estab)");
    auto f = abrir();
    EXPECT_TRUE(f->eventosperiodicos->travado());
    EXPECT_FALSE(f->eventosiniciais->travado());
    for (QAbstractButton* b : f->eventosperiodicos->botoes())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    f->eventosperiodicos->setItemIndex(1); // forced past the lock
    preencher(*f, certificado, senha);
    mensagens.answerYes();
    f->botao1->click();
    // The group was already in production, so the plain question is expected, without the
    // production warning text.
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Atualizar os Dados Informados"});
    // The widget shows 1 after the forced change, yet the save keeps the stored 0.
    EXPECT_EQ(coluna("periodicos"), "0");
    EXPECT_EQ(coluna("iniciais"), "1");
}

TEST_F(ConfiguracoesESocialTest, A3SavesNoCertificateFileAndIsRefusedAtUse) {
    auto f = abrir();
    f->localcertificado->setText(certificado);
    // The path is filled in before the type changes, to show that the save drops it when the
    // certificate is chosen by number.
    f->tipocertificado->setItemIndex(1);
    f->numerocertificado->setText("0A1B2C");
    mensagens.answerYes();
    f->botao1->click();
    EXPECT_EQ(coluna("tipocertificado"), "1");
    EXPECT_EQ(coluna("localcertificado"), "");
    EXPECT_EQ(coluna("numerocertificado"), "0A1B2C");
    // Removes the save question, which would otherwise be in the exact list compared below.
    mensagens.clear();
    TVkteSocial componente;
    EXPECT_FALSE(configuraresocial(0, 0, nullptr, componente, nullptr, programa.path()));
    EXPECT_EQ(mensagens.texts(), QStringList{mensagemfalhaesocial + "\n\n" + mensagenscertificado::repositorio});
}

TEST_F(ConfiguracoesESocialTest, TheFileDialogListsCertificateFiles) {
    auto f = abrir();
    QStringList filtros;
    ModalDriver driver([&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            filtros = d->nameFilters();
            // The whole path typed in the name field: selectFile would wait for the folder to be read.
            auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nome, nullptr);
            nome->setText(certificado);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept");
        }
    });
    // Returns only after the dialog has closed, which is why the driver copies the filters out
    // while it is still open.
    QTest::keyClick(f->localcertificado, Qt::Key_F2);
    ASSERT_TRUE(driver.acted());
    ASSERT_FALSE(filtros.isEmpty());
    EXPECT_TRUE(filtros.first().contains("*.pfx") && filtros.first().contains("*.p12"));
    EXPECT_EQ(f->localcertificado->text(), certificado);
    EXPECT_TRUE(f->localcertificado->isReadOnly());
}

TEST_F(ConfiguracoesESocialTest, OnlyAUserHoldingTheRightOpensTheSettings) {
    EXPECT_TRUE(podeconfiguraresocial()); // the built-in administrator
    atual().usuarioatual = 2;
    atual().tipousuario = 2;
    EXPECT_TRUE(podeconfiguraresocial()); // a supervisor
    atual().tipousuario = 0;
    EXPECT_FALSE(podeconfiguraresocial());
    abrirconfiguracoesesocial(nullptr);
    EXPECT_EQ(mensagens.texts(), QStringList{"Usuário Sem Permissão Para as Configurações do eSocial"});
    // Without the right the form is not even created, so its global pointer stays null.
    EXPECT_EQ(fconfigesocial, nullptr);
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
            "values (2, 1, 'esocialconfiguracoes', 'S')");
    // The right is looked up again on each call: the same user passes as soon as the row exists.
    EXPECT_TRUE(podeconfiguraresocial());
}

} // namespace

namespace {
TEST_F(ConfiguracoesESocialTest, WithoutTheCNPJTheRegistrationRootIsCompared) {
    // With empcgc empty, the comparison falls back to nrinsc: 11222333 matches the first eight
    // digits of the certificate's 11222333000181.
    db.exec("update empreg set empcgc='', nrinsc='11222333' where codigo=1");
    auto f = abrir();
    preencher(*f, certificado, senha);
    mensagens.answerYes();
    f->botao1->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Atualizar os Dados Informados"});
    EXPECT_EQ(coluna("localcertificado"), certificado);
}
} // namespace
