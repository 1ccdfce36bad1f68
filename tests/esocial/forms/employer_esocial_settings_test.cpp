/*
 * Checks how an employer's stored eSocial settings reach the signing and sending component. Each
 * test starts from a fixture with a temporary database, a data module published through the global
 * `dm` and a generated certificate file. `configurar` writes the settings row, `aplicar` runs the
 * function under test on it, and the assertions then read the environment list, the component and
 * the recorded messages. The order matters: rows are written before `aplicar`, and the certificate
 * is opened by a separate `CarregarCertificado` afterwards, so a bad password shows up only at
 * that later step.
 */
#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "tests/esocial/writer/test_certificate.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Protects the generated certificate and is the default password in the settings row, so the two
// match unless a test passes another one.
const QByteArray senha = "Pfx#Senha2024";

class ConfiguraESocialTest : public ::testing::Test {
protected:
    // Leaves employer 1 and establishment 10 current, with their rows inserted but no settings
    // row; a test that wants one calls `configurar`.
    void SetUp() override {
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        modulo = std::make_unique<Tdm>();
        // `dm` only borrows the module that `modulo` owns, so TearDown has to clear it once the
        // module is destroyed.
        dm = modulo.get();
        dm->zco.open(db.settings());
        // The position in the list is the environment: index 0 is production and index 1
        // restricted production, the same 0 and 1 that `configurar` stores for each group.
        ambiente.addItems({"1 - Produção", "2 - Produção Restrita"});

        const CertificadoTeste cert = criarcertificadoteste("EMPRESA TESTE:11222333000181", senha);
        certificado = QDir(programa.path()).filePath("empresa.pfx");
        // The file is closed when `f` goes out of scope at the end of SetUp, so the whole
        // certificate is on disk before a test loads it.
        QFile f(certificado);
        f.open(QIODevice::WriteOnly);
        f.write(cert.pfx);
        validade = cert.validade;

        Employer(1)
            .name("EMPRESA TESTE")
            .registration("11222333")
            .set("empcgc", "11222333000181")
            .set("transmissor", "")
            .set("tipoempregador", 0)
            .insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11222333000181").set("empnuf", "RJ").insert(db);
    }
    // Rolls back while the connection object still exists, then destroys the module and clears the
    // global pointer, so nothing is left dangling for the next test.
    void TearDown() override {
        dm->zco.rollback();
        modulo.reset();
        dm = nullptr;
    }

    // The certificate kind decides which columns are filled: 0 stores the file path and no serial
    // number, any other value a serial number and no path. The row is matched on employer and
    // establishment 0, so a second call overwrites it instead of adding another.
    void configurar(int tipocertificado, int iniciais, int naoperiodicos, int periodicos,
                    const QString& senhagravada = QString::fromLatin1(senha)) {
        db.exec(
            QString("update or insert into dadosesocial (empreg, estab, localcertificado, senhacertificado, "
                    "numerocertificado, tipocertificado, iniciais, naoperiodicos, periodicos, grupodeenvio) "
                    "values (1, 0, '%1', '%2', '%3', %4, %5, %6, %7, 1) matching (empreg, estab)")
                .arg(tipocertificado == 0 ? certificado : QString(), senhagravada,
                     tipocertificado == 0 ? QString() : "0A 1b 2C")
                .arg(tipocertificado)
                .arg(iniciais)
                .arg(naoperiodicos)
                .arg(periodicos));
    }
    // The group picks the stored environment to use: 0 takes `iniciais`, 1 `naoperiodicos` and 2
    // `periodicos`. The temporary folder stands as the program folder, so the working folders are
    // created there and vanish with it.
    bool aplicar(int grupo, QWidget* formulario = nullptr) {
        return configuraresocial(grupo, 0, &ambiente, componente, formulario, programa.path());
    }
    QString pasta(const QString& nome) const { return QDir(programa.path()).filePath(nome) + "/"; }
    // Looks through titles as well as texts, for the real password only; a test that stores a
    // different one has to check that one itself.
    void semsenhanasmensagens() const {
        for (const ScriptedMessages::Shown& s : mensagens.shown()) {
            EXPECT_FALSE(s.text.contains(QString::fromLatin1(senha))) << s.text.toStdString();
            EXPECT_FALSE(s.title.contains(QString::fromLatin1(senha)));
        }
    }

    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
    QComboBox ambiente;
    TVkteSocial componente;
    QString certificado;
    QDateTime validade;
};

TEST_F(ConfiguraESocialTest, PeriodicEventsInRestrictedProductionWithTheEmployersOwnTransmitter) {
    configurar(0, 0, 0, 1);
    ASSERT_TRUE(aplicar(2));
    EXPECT_TRUE(mensagens.shown().isEmpty());

    EXPECT_EQ(ambiente.currentIndex(), 1);
    auto& cfg = componente.Configuracoes;
    EXPECT_EQ(cfg.Geral().IdEmpregador, "11222333000181");
    // `transmissor` is empty in the employer's row, so the employer's own number is used for the
    // transmitter too.
    EXPECT_EQ(cfg.Geral().IdTransmissor, "11222333000181");
    EXPECT_EQ(cfg.Geral().TipoEmpregador, tePessoaJuridica);
    EXPECT_EQ(cfg.Geral().VersaoDF, ve02_04_02);
    EXPECT_EQ(cfg.Geral().SSLLib(), libCustom); // OpenSSL, then Indy for HTTP
    EXPECT_EQ(cfg.Geral().SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(cfg.Geral().SSLHttpLib(), httpIndy);
    EXPECT_EQ(cfg.WebServices().Ambiente, taHomologacao);
    // "RJ" is stored only in establishment 10's row, although the settings row is kept under
    // establishment 0.
    EXPECT_EQ(cfg.WebServices().UF(), "RJ");
    EXPECT_EQ(cfg.WebServices().Tentativas(), 10);
    EXPECT_EQ(cfg.WebServices().IntervaloTentativas(), 3000);
    EXPECT_EQ(cfg.WebServices().AguardarConsultaRet, 5000);
    EXPECT_EQ(cfg.Certificados().ArquivoPFX(), certificado);
    EXPECT_TRUE(cfg.Certificados().NumeroSerie().isEmpty());
    EXPECT_TRUE(cfg.Certificados().VerificarValidade);
    EXPECT_EQ(cfg.Arquivos().PathSalvar(), pasta("Enviados_Testes"));
    // This path is kept without the closing slash that `PathSalvar` and `PathSchemas` carry, hence
    // the `chopped(1)`.
    EXPECT_EQ(cfg.Arquivos().PatheSocial, pasta("ESocial_Testes").chopped(1));
    EXPECT_EQ(cfg.Arquivos().PathSchemas(), pasta("Schemas"));
    EXPECT_TRUE(cfg.Arquivos().SepararPorDia() && cfg.Arquivos().SepararPorMes() &&
                cfg.Arquivos().SepararPorCNPJ);

    // The four working folders exist; the schemas folder is only named.
    for (const char* nome : {"Enviados", "ESocial", "Enviados_Testes", "ESocial_Testes"})
        EXPECT_TRUE(QDir(pasta(nome)).exists()) << nome;
    EXPECT_FALSE(QDir(pasta("Schemas")).exists());

    // The component signs with the stored certificate file and password.
    componente.SSL.CarregarCertificado();
    EXPECT_EQ(componente.SSL.CertCNPJ(), "11222333000181");
    EXPECT_EQ(componente.SSL.CertDataVenc(), validade);
}

TEST_F(ConfiguraESocialTest, EachGroupTakesItsOwnEnvironmentAndASecondCallReplacesAll) {
    configurar(0, 0, 1, 1);
    // With a transmitter stored, its number replaces the employer's as `IdTransmissor`.
    db.exec("update empreg set transmissor='99888777000166' where codigo=1");
    ASSERT_TRUE(aplicar(1));
    EXPECT_EQ(ambiente.currentIndex(), 1);
    EXPECT_EQ(componente.Configuracoes.Geral().IdTransmissor, "99888777000166");
    // Loads the certificate on purpose, so that the next `aplicar` has something to unload.
    componente.SSL.CarregarCertificado();
    ASSERT_TRUE(componente.SSL.CertificadoCarregado());

    ASSERT_TRUE(aplicar(0));
    EXPECT_FALSE(componente.SSL.CertificadoCarregado()); // unloaded first
    EXPECT_EQ(ambiente.currentIndex(), 0);
    EXPECT_EQ(componente.Configuracoes.WebServices().Ambiente, taProducao);
    EXPECT_EQ(componente.Configuracoes.Arquivos().PathSalvar(), pasta("Enviados"));
    EXPECT_EQ(componente.Configuracoes.Arquivos().PatheSocial, pasta("ESocial").chopped(1));

    // `iniciais` is 0 in the row, so restricted production here can only come from the list: the
    // component follows the list's index even when no group sets it.
    ambiente.setCurrentIndex(1);
    ASSERT_TRUE(aplicar(7)); // no such group: the list stays where it is
    EXPECT_EQ(ambiente.currentIndex(), 1);
    EXPECT_EQ(componente.Configuracoes.WebServices().Ambiente, taHomologacao);
}

TEST_F(ConfiguraESocialTest, EmployerWithoutSettingsGetsEmptyValuesAndNoMessage) {
    // Starts from index 1 so that the fall back to 0 is visible. The employer's row exists, yet
    // without a settings row even `IdEmpregador` stays empty.
    ambiente.setCurrentIndex(1);
    ASSERT_TRUE(aplicar(2));
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_EQ(ambiente.currentIndex(), 0);
    EXPECT_EQ(componente.Configuracoes.WebServices().Ambiente, taProducao);
    EXPECT_TRUE(componente.Configuracoes.Geral().IdEmpregador.isEmpty());
    EXPECT_TRUE(componente.Configuracoes.Certificados().ArquivoPFX().isEmpty());
}

TEST_F(ConfiguraESocialTest, StoreCertificateIsRefusedWithAClearMessageAndTheFormCloses) {
    configurar(1, 0, 0, 0);
    QDialog formulario;
    formulario.show();
    EXPECT_FALSE(aplicar(0, &formulario));
    // Lets a close that was queued take effect before the form's visibility is read.
    QApplication::processEvents();
    EXPECT_FALSE(formulario.isVisible());
    ASSERT_EQ(mensagens.texts("information").size(), 1);
    const QString texto = mensagens.texts("information").first();
    EXPECT_TRUE(texto.startsWith(mensagemfalhaesocial));
    EXPECT_TRUE(texto.contains(mensagenscertificado::repositorio));
    semsenhanasmensagens();
}

TEST_F(ConfiguraESocialTest, WrongStoredPasswordIsRefusedWithoutShowingIt) {
    configurar(0, 0, 0, 0, "SenhaErrada!");
    // Succeeds despite the wrong password, because applying the settings does not open the
    // certificate.
    ASSERT_TRUE(aplicar(0));
    try {
        componente.SSL.CarregarCertificado();
        // `FAIL` returns from the test rather than throwing, so the handler below sees only the
        // component's own exception.
        FAIL() << "a wrong password was accepted";
    } catch (const EVktDFeException& e) {
        EXPECT_EQ(e.mensagem(), mensagenscertificado::senhainvalida);
        EXPECT_FALSE(e.mensagem().contains("SenhaErrada"));
        EXPECT_FALSE(e.mensagem().contains(QString::fromLatin1(senha)));
    }
    EXPECT_FALSE(componente.SSL.CertificadoCarregado());
}

// The stored password reaches the certificate as typed, also outside ASCII and beyond Latin-1.
TEST_F(ConfiguraESocialTest, AStoredPasswordWithAccentsAndTheEuroSignOpensTheCertificate) {
    // "Ç" and "é" exist in Latin-1 but "€" does not, so a conversion through Latin-1 on the way
    // would lose a character and the certificate would not open.
    const QString acentuada = "Çédula€2024";
    const CertificadoTeste cert =
        criarcertificadoteste("EMPRESA TESTE:11222333000181", acentuada.toUtf8(), 365, ProtecaoTeste::Windows);
    QFile f(certificado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cert.pfx);
    // Closed explicitly because the certificate is read back within this same test; data still in
    // the buffer would be missing from the file.
    f.close();
    configurar(0, 0, 0, 0, acentuada);
    ASSERT_TRUE(aplicar(0));
    componente.SSL.CarregarCertificado();
    ASSERT_TRUE(componente.SSL.CertificadoCarregado());
    EXPECT_EQ(componente.SSL.CertCNPJ(), "11222333000181");
}

TEST_F(ConfiguraESocialTest, DatabaseFailureShowsTheMessageAndLeavesTheForm) {
    configurar(0, 0, 0, 0);
    // The settings are written first, then the module's connection is closed, so it is the reading
    // inside `aplicar` that fails. The outcome is the same as for a refused certificate: false,
    // one message and a closed form.
    dm->zco.close();
    QDialog formulario;
    formulario.show();
    EXPECT_FALSE(aplicar(0, &formulario));
    QApplication::processEvents();
    EXPECT_FALSE(formulario.isVisible());
    ASSERT_EQ(mensagens.texts("information").size(), 1);
    EXPECT_TRUE(mensagens.texts("information").first().startsWith(mensagemfalhaesocial));
}

// Calls the applying step directly with values built in memory, so no settings row is needed.
TEST_F(ConfiguraESocialTest, EmployerKindAndFormOfIssueOutOfRangeAreRefused) {
    DadosESocialEmpregador dados;
    dados.tipoempregador = 7;
    EXPECT_THROW(aplicardadosesocial(dados, 0, 0, programa.path(), componente), EVktDFeException);
    // 6 is the highest employer kind accepted, as the last call proves, so the next refusal can
    // only come from the form of issue, 9, one above the accepted 8.
    dados.tipoempregador = 6;
    EXPECT_THROW(aplicardadosesocial(dados, 9, 0, programa.path(), componente), EVktDFeException);
    aplicardadosesocial(dados, 8, 0, programa.path(), componente);
    EXPECT_EQ(componente.Configuracoes.Geral().TipoEmpregador, teOrgaoPublicoAutonomoFederal);
    EXPECT_EQ(componente.Configuracoes.Geral().FormaEmissao, teOffLine);
}

} // namespace
