/*
 * Runs the base service call with a handler answering in place of a server. ChamadaTeste supplies
 * the address, action and message, while Base holds a test component whose OnTransmit records what
 * would be sent and returns a good answer. The tests then look at the envelope, the files saved,
 * and the cases where the call stops before sending or fails in it.
 */
#include "esocial/writer/core/dfe_webservice.h"
#include "tests/esocial/writer/event_fixture.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/test_certificate.h"

#include "esocial/writer/core/esocial_component.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A call of the base with its own steps: a fixed address, service and data message, and the answer
// taken whole.
class ChamadaTeste : public TDFeWebService {
public:
    using TDFeWebService::TDFeWebService;
    // Public so that a test can change it before Executar, which reads it through
    // DefinirServicoEAction.
    QString acao = QStringLiteral("urn:acao");

protected:
    QString nomeClasse() const override { return QStringLiteral("ChamadaTeste"); }
    // An address on the local machine; the answers in these tests come from OnTransmit.
    void DefinirURL() override { URL = QStringLiteral("https://127.0.0.1:1/servico"); }
    void DefinirServicoEAction() override {
        Servico = QStringLiteral("urn:servico");
        SoapAction = acao;
    }
    void DefinirDadosMsg() override { DadosMsg = QStringLiteral("<dados/>"); }
    QString GerarVersaoDadosSoap() override { return QStringLiteral("<versao>1</versao>"); }
    bool TratarResposta() override {
        RetWS = RetornoWS;
        VerificarSemResposta();
        return true;
    }
};

// The folder is declared before the component, so it is destroyed after it. The handler keeps a
// pointer to this object, which therefore has to stay in place while the component is in use.
struct Base {
    QTemporaryDir pasta;
    std::unique_ptr<TVkteSocial> c = componenteteste();
    // A start value that is not empty, because an empty action is a valid result in the first test
    // and must differ from no call at all.
    QString acaoenviada = QStringLiteral("nunca");
    QString envelope;
    int envios = 0;
    Base() {
        c->Configuracoes.Arquivos().setPathSalvar(pasta.path());
        c->Configuracoes.WebServices().Salvar = true;
        c->OnTransmit = [this](const QString& e, const QString&, const QString& acao, const QString&, QString& resposta,
                               int& http, int& interno) {
            ++envios;
            envelope = e;
            acaoenviada = acao;
            resposta = QStringLiteral("<ok/>");
            // The handler reports through its last three arguments: the answer, the HTTP status,
            // and an internal error code where 0 means success.
            http = 200;
            interno = 0;
        };
    }
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files); }
};

TEST(ChamadaDeServico, AnActionOfAStarIsSentAsNoActionAndTheDefaultEnvelopeCarriesTheHeader) {
    Base b;
    ChamadaTeste chamada(*b.c);
    chamada.acao = QStringLiteral("*");
    chamada.ArqEnv = QStringLiteral("env");
    EXPECT_TRUE(chamada.Executar());
    EXPECT_EQ(b.acaoenviada, "");
    EXPECT_TRUE(b.envelope.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope xmlns:xsi=")));
    // Header and body both take the service name as their namespace, and the version element is
    // the text from GerarVersaoDadosSoap.
    EXPECT_TRUE(b.envelope.contains(QStringLiteral(
        "<soap12:Header><nfeCabecMsg xmlns=\"urn:servico\"><cUF>35</cUF><versao>1</versao></nfeCabecMsg></soap12:Header>"
        "<soap12:Body><nfeDadosMsg xmlns=\"urn:servico\"><dados/></nfeDadosMsg></soap12:Body></soap12:Envelope>")))
        << b.envelope.toStdString();
    // With a stem in ArqEnv one call leaves two files. The next test, with saving still on but no
    // stem, leaves none.
    EXPECT_EQ(b.arquivos().size(), 2);
}

TEST(ChamadaDeServico, WithoutAStemNoRequestFileIsWritten) {
    Base b;
    ChamadaTeste chamada(*b.c);
    EXPECT_TRUE(chamada.Executar());
    EXPECT_EQ(b.envios, 1);
    EXPECT_TRUE(b.arquivos().isEmpty());
}

TEST(ChamadaDeServico, AnExpiredCertificateIsSentOnlyWhenValidityIsNotChecked) {
    Base b;
    const CertificadoTeste vencido = criarcertificadoteste(QStringLiteral("EMPRESA:11444777000161"), "x", -1);
    // The file path is emptied, so the certificate can only come from the bytes set next.
    b.c->Configuracoes.Certificados().setArquivoPFX({});
    b.c->Configuracoes.Certificados().setDadosPFX(vencido.pfx);
    b.c->Configuracoes.Certificados().setSenha("x");
    ChamadaTeste chamada(*b.c);
    const QString erro = falhade([&] { chamada.Executar(); });
    // The date is converted to local time as in the message; near midnight the UTC day could be
    // another one.
    EXPECT_TRUE(erro.contains("Data de Validade do Certificado já expirou: " +
                              vencido.validade.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"))))
        << erro.toStdString();
    // The refusal comes before the transmission, so the handler was not reached.
    EXPECT_EQ(b.envios, 0);
    b.c->Configuracoes.Certificados().VerificarValidade = false;
    EXPECT_TRUE(chamada.Executar());
    EXPECT_EQ(b.envios, 1);
}

TEST(ChamadaDeServico, AFailedTransmissionWithAHandledLogReturnsFalse) {
    Base b;
    // Replaces the recording handler of Base. Setting the internal code to 7 is enough to make the
    // transmission count as failed.
    b.c->OnTransmit = [](const QString&, const QString&, const QString&, const QString&, QString&, int&, int& interno) {
        interno = 7;
    };
    ChamadaTeste chamada(*b.c);
    EXPECT_EQ(falhade([&] { chamada.Executar(); }), "\r\nErro ao Transmitir");
    // The same failure, once the log handles it, is no longer thrown and shows only in the
    // returned false.
    b.c->OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_FALSE(chamada.Executar());
}

} // namespace
