/*
 * Checks the postal code look-up from the parsing of one answer up to the dialog that hands an
 * address back. The lower tests feed raw bytes to interpretarRespostaCep, or point ClienteCep at a
 * local server with a canned answer. The table tests write addresses through the data module's
 * connection and count them through the test database's own. The dialog tests join both:
 * definirbuscacep replaces the look-up the form uses, so a search goes to the local server, and
 * the cep table then shows whether the old list was replaced or kept. That replacement and the dm
 * pointer are shared state, which the fixture sets up and clears around each test.
 */
#include "registries/tables/postal_code_lookup.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/data/data_grid.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/tables/local_http_server.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A full answer for one street. The accented city lets the tests tell a correct decoding from a
// wrong one, and resultado is a string here, while another case sends it as a number.
const QByteArray paulista =
    R"({"resultado":"1","resultado_txt":"sucesso - cep completo","uf":"SP","cidade":"São Paulo",)"
    R"("bairro":"Bela Vista","tipo_logradouro":"Avenida","logradouro":"Paulista"})";
// The service's answer for a code it does not know: resultado is "0" and there are no address
// fields.
const QByteArray desconhecido = R"({"resultado":"0","resultado_txt":"servico indisponivel/cep invalido"})";

// The rule under test: an answer that can be read is ok even with no address in it, while text
// that is not JSON, or JSON without resultado, is a failure. A city with a single code has an
// address with an empty street.
TEST(RespostaCepTest, ReadsTheServiceAnswers) {
    struct Caso {
        const char* nome;
        QByteArray corpo;
        bool ok;
        int enderecos;
        QString municipio;
        QString logradouro;
    };
    const Caso casos[] = {
        {"completo", paulista, true, 1, "São Paulo", "Paulista"},
        {"desconhecido", desconhecido, true, 0, "", ""},
        {"cidade de cep unico", R"({"resultado":2,"uf":"SP","cidade":"Águas de São Pedro"})", true, 1,
         "Águas de São Pedro", ""},
        // The service's ISO-8859-1 answers read as well as its UTF-8 ones.
        {"latin-1", QString::fromUtf8(paulista).toLatin1(), true, 1, "São Paulo", "Paulista"},
        {"html de erro", "<html>503</html>", false, 0, "", ""},
        {"json sem resultado", R"({"uf":"SP"})", false, 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const RespostaCep r = interpretarRespostaCep(c.corpo);
        EXPECT_EQ(r.ok, c.ok);
        // The error text is empty exactly when the answer is ok, so callers may show it whenever
        // ok is false.
        EXPECT_EQ(r.erro.isEmpty(), c.ok);
        // An ASSERT, because the checks below index the first address and must not run on an empty
        // list.
        ASSERT_EQ(r.enderecos.size(), c.enderecos);
        if (c.enderecos == 0) continue;
        EXPECT_EQ(r.enderecos[0].municipio, c.municipio);
        EXPECT_EQ(r.enderecos[0].logradouro, c.logradouro);
        EXPECT_EQ(r.enderecos[0].uf, "SP");
    }
}

// The code goes in as 01310-100 and has to leave as cep=01310100: the client drops the hyphen and
// adds formato=json to the query.
TEST(ClienteCepTest, AsksTheServerForTheDigitsOfTheCodeInJson) {
    LocalHttpServer servidor(200, paulista);
    const RespostaCep r = ClienteCep(servidor.url()).buscarPorCep("01310-100");
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    ASSERT_EQ(r.enderecos.size(), 1);
    EXPECT_EQ(r.enderecos[0].tipoLogradouro, "Avenida");
    EXPECT_EQ(r.enderecos[0].bairro, "Bela Vista");
    // The server records the request line before it replies, so the line is already there when the
    // look-up returns.
    EXPECT_EQ(servidor.requestLine(), "GET /web_cep.php?cep=01310100&formato=json HTTP/1.1");
}

// Not found is told apart from failure by ok: the caller sees a success with no addresses and no
// error to show.
TEST(ClienteCepTest, UnknownCodeIsAnEmptySuccess) {
    LocalHttpServer servidor(200, desconhecido);
    const RespostaCep r = ClienteCep(servidor.url()).buscarPorCep("99999999");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.enderecos.isEmpty());
}

// Two kinds of failure: the server answers with an error status, whose number appears in the
// message, and the connection is refused, where only the beginning of the message is fixed because
// the rest depends on the system.
TEST(ClienteCepTest, FailuresComeBackAsMessages) {
    {
        LocalHttpServer servidor(500, "erro interno", "text/plain");
        const RespostaCep r = ClienteCep(servidor.url()).buscarPorCep("01310100");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.erro, "O Serviço de Consulta de Cep Respondeu Com o Erro 500");
    }
    const RespostaCep r =
        ClienteCep(QString("http://127.0.0.1:%1/web_cep.php").arg(closedPort()), 2).buscarPorCep("01310100");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.startsWith("Não Foi Possível Consultar o Cep: ")) << r.erro.toStdString();
    EXPECT_TRUE(r.enderecos.isEmpty());
}

// With no ini file yet, the built-in address is returned. Once the Servico key of the cep section
// is saved, the same call returns the saved value, so the file is read again on each of these
// calls.
TEST(ClienteCepTest, TheServiceAddressComesFromTheIniFile) {
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("remvo7400demo.ini");
    EXPECT_EQ(enderecoServicoCep(ini), "http://cep.republicavirtual.com.br/web_cep.php");
    {
        IniDocument s(ini);
        s.setValue("cep", "Servico", "http://127.0.0.1:8080/cep.php");
        s.save();
    }
    EXPECT_EQ(enderecoServicoCep(ini), "http://127.0.0.1:8080/cep.php");
}

// Base for the tests that write the cep table. Members are destroyed in reverse order, so the data
// module goes before the database it is connected to.
struct CepTabelaTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;

    void SetUp() override {
        // Update or insert matching on cmucod leaves one row for the code whether or not the
        // database already had it.
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (4106902, 'CURITIBA', 'PR') matching (cmucod)");
        // The mark of an earlier search. A search that succeeds must remove this row; one that
        // fails or is stopped must leave it.
        db.exec("insert into cep (logradouro, municipio) values ('ANTERIOR', 'ANTIGA')");
        dm = &tdm;
        dm->zco.open(db.settings());
    }
    void TearDown() override {
        // The replaced look-up captures the address of a server that ends with its test, so it
        // must not stay set for the next one.
        definirbuscacep(nullptr);
        dm = nullptr;
    }
    // Counts through the test database's connection, not through dm->zco, so the tests that write
    // directly commit before they count.
    QString contar(const QString& where = "1=1") const {
        return db.scalar("select count(*) from cep where " + where);
    }
};

// Curitiba alone would give 4106902, but all three rows end with 3550308, the code of São Paulo in
// the second address. The third has no city and does not clear the code already found. The match
// ignores accents and case ("São Paulo", "sp" against SAO PAULO, SP), and the texts are stored
// without accents. A total of 3 also shows that the earlier row was removed.
TEST_F(CepTabelaTest, EveryAddressGetsTheIbgeCodeOfTheLastAddresssMunicipality) {
    const QVector<EnderecoCep> enderecos = {
        {"Rua", "Das Flores", "", "Centro", "Curitiba", "PR"},
        {"Avenida", "São João", "até 500", "Sé", "São Paulo", "sp"},
        {"Rua", "Sem Cidade", "", "", "", ""},
    };
    gravarenderecoscep(dm->zco, enderecos);
    dm->zco.commit();
    EXPECT_EQ(contar(), "3");
    EXPECT_EQ(contar("ibgemunicipio = 3550308"), "3");
    EXPECT_EQ(db.scalar("select logradouro || '|' || complemento || '|' || bairro from cep "
                        "where tipo_logradouro = 'Avenida'"),
              "Sao Joao|ate 500|Se");
}

// A city missing from cmu does not stop the write: the address is stored with a null code and
// still replaces the earlier list.
TEST_F(CepTabelaTest, UnknownMunicipalityLeavesTheCodeEmpty) {
    gravarenderecoscep(dm->zco, {{"Rua", "A", "", "B", "Município Novo", "SP"}});
    dm->zco.commit();
    EXPECT_EQ(contar(), "1");
    EXPECT_EQ(contar("ibgemunicipio is null"), "1");
}

// The dialog on the local server, as the user drives it.
struct PesquisaCepTest : CepTabelaTest {
    // Points the form's look-up at the given address with a limit of 2 seconds. The address is
    // captured by value because the function outlives this call.
    void usar(const QString& url) {
        definirbuscacep([url](const QString& cep) { return ClienteCep(url, 2).buscarPorCep(cep); });
    }
};

TEST_F(PesquisaCepTest, SearchListsTheAnswerCommittedAndEnterHandsItBack) {
    LocalHttpServer servidor(200, paulista);
    usar(servidor.url());
    Tfpesqcep f;
    int linhas = -1;
    QString comitado;
    // The driver has to exist before exec, which blocks until the dialog closes. What it sees is
    // kept in local variables and checked after exec returns.
    ModalDriver usuario([&](QWidget*) {
        f.numerocep->setFocus();
        QTest::keyClicks(f.numerocep, "01310100");
        // The click returns when the search is over, so the rows can be counted on the next line.
        QTest::mouseClick(f.JvSpeedButton1, Qt::LeftButton);
        linhas = f.grid->model()->rowCount();
        // Another connection sees the rows: the search committed them.
        comitado = contar("municipio = 'Sao Paulo' and ibgemunicipio = 3550308");
        QTest::keyClick(f.grid, Qt::Key_Return);
    });
    const int resultado = f.exec();
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(comitado, "1");
    EXPECT_EQ(contar(), "1");
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_EQ(resultado, QDialog::Accepted);
    // The choice is read from the form after it has closed, so the form must still exist here. The
    // code handed back is the one typed, and the municipality code comes from cmu, not from the
    // service.
    const EscolhaCep e = cepescolhido(f, resultado);
    ASSERT_TRUE(e.escolhido);
    EXPECT_EQ(e.cep, "01310100");
    EXPECT_EQ(e.endereco.logradouro, "Paulista");
    EXPECT_EQ(e.endereco.bairro, "Bela Vista");
    EXPECT_EQ(e.endereco.uf, "SP");
    EXPECT_EQ(e.ibgemunicipio, "3550308");
}

// An unknown code is a successful look-up, so the earlier list is removed and nothing takes its
// place. Even an accepted dialog then yields no choice, because there is no row to copy.
TEST_F(PesquisaCepTest, UnknownCodeLeavesTheGridEmptyAndOkCopiesNothing) {
    LocalHttpServer servidor(200, desconhecido);
    usar(servidor.url());
    Tfpesqcep f;
    f.numerocep->setText("99999999");
    f.pesquisar();
    EXPECT_EQ(contar(), "0");
    EXPECT_EQ(f.grid->model()->rowCount(), 0);
    EXPECT_FALSE(cepescolhido(f, QDialog::Accepted).escolhido);
}

// The look-up fails before the table is touched, so the earlier row stays and the user sees one
// information message.
TEST_F(PesquisaCepTest, ServerDownShowsAMessageAndChangesNothing) {
    usar(QString("http://127.0.0.1:%1/web_cep.php").arg(closedPort()));
    Tfpesqcep f;
    f.numerocep->setText("01310100");
    f.pesquisar();
    ASSERT_EQ(msgs.texts("information").size(), 1);
    EXPECT_TRUE(msgs.texts("information")[0].startsWith("Não Foi Possível Consultar o Cep"));
    EXPECT_EQ(contar("logradouro = 'ANTERIOR'"), "1");
    EXPECT_EQ(contar(), "1");
}

// The earlier row is still there afterwards, which shows that the delete and the insert share one
// transaction. That transaction must also be closed, or the next search would start inside it.
TEST_F(PesquisaCepTest, AFailedWriteIsRolledBackAndShownInTheErrorWindow) {
    // A state of three letters does not fit the table: the insert fails after the delete.
    LocalHttpServer servidor(200, R"({"resultado":"1","uf":"SPX","cidade":"X","logradouro":"Y"})");
    usar(servidor.url());
    Tfpesqcep f;
    f.numerocep->setText("01310100");
    f.pesquisar();
    ASSERT_EQ(msgs.texts("error").size(), 1);
    EXPECT_EQ(msgs.shown().last().title, "upesqcep");
    EXPECT_EQ(contar("logradouro = 'ANTERIOR'"), "1");
    EXPECT_FALSE(dm->zco.inTransaction());
}

TEST_F(PesquisaCepTest, EscCancels) {
    Tfpesqcep f;
    ModalDriver esc([&](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
    const int resultado = f.exec();
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(cepescolhido(f, resultado).escolhido);
}

// The limits of a look-up: a service that does not answer is given up at the time limit, and an answer
// beyond the size limit is refused, whether it says its length or not.
TEST(ClienteCepTest, ASilentServiceOrAnOversizedAnswerEndsInAMessage) {
    {
        LocalHttpServer mudo(200, paulista, "application/json", LocalHttpServer::Silent);
        // cancelada stays false at the time limit: it separates a look-up the user stopped, which
        // shows nothing, from one that ran out of time and has a message.
        const RespostaCep r = ClienteCep(mudo.url(), 1).buscarPorCep("01310100");
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.cancelada);
        EXPECT_EQ(r.erro, "O Serviço de Consulta de Cep Não Respondeu em 1 Segundos");
    }
    // chopped(1) takes off the closing brace so that a member of 2,097,152 letters can be added
    // and the object closed again. The JSON stays valid, so size is the only ground for refusal.
    const QByteArray enorme = paulista.chopped(1) + ",\"lixo\":\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"}";
    for (const LocalHttpServer::Mode modo : {LocalHttpServer::Answer, LocalHttpServer::Unsized}) {
        SCOPED_TRACE(modo == LocalHttpServer::Answer ? "com tamanho" : "sem tamanho");
        // With a length the client can refuse from the header; without one it can only find out by
        // counting the bytes that arrive.
        LocalHttpServer servidor(200, enorme, "application/json", modo);
        const RespostaCep r = ClienteCep(servidor.url()).buscarPorCep("01310100");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.erro, "Resposta do Serviço de Consulta de Cep Grande Demais (Mais de 64 KB)");
        EXPECT_TRUE(r.enderecos.isEmpty());
    }
    // An answer within the limit without its length is read as usual.
    LocalHttpServer semtamanho(200, paulista, "application/json", LocalHttpServer::Unsized);
    const RespostaCep r = ClienteCep(semtamanho.url()).buscarPorCep("01310100");
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.enderecos.size(), 1);
}

// While the service is asked the window keeps answering: its timers run and Esc stops the look-up at
// once, with no message and the list as it was; the form stays open for another code.
TEST_F(PesquisaCepTest, TheWindowStaysLiveDuringTheLookUpAndEscStopsIt) {
    LocalHttpServer mudo(200, paulista, "application/json", LocalHttpServer::Silent);
    // A limit far beyond the test's: only Esc can end this look-up.
    definirbuscacep([url = mudo.url()](const QString& cep) { return ClienteCep(url, 600).buscarPorCep(cep); });
    Tfpesqcep f;
    f.show();
    f.numerocep->setText("01310100");
    int tiques = 0;
    bool consultandoNoTique = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        // Equal to 5, so Esc is sent once, after about 100 ms. A second Esc arriving when the
        // look-up had ended would act on the form itself.
        if (++tiques == 5) {
            // The state is taken inside the tick because pesquisar returns only when the look-up
            // is over. The search button is disabled meanwhile, which keeps a second search from
            // starting.
            consultandoNoTique = f.consultando() && !f.JvSpeedButton1->isEnabled();
            QTest::keyClick(keyTarget(&f), Qt::Key_Escape);
        }
    });
    relogio.start(20);
    f.pesquisar();
    relogio.stop();
    EXPECT_GE(tiques, 5);
    EXPECT_TRUE(consultandoNoTique);
    EXPECT_FALSE(f.consultando());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.JvSpeedButton1->isEnabled());
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_EQ(contar("logradouro = 'ANTERIOR'"), "1");
    // The server counts a request after reading it, so this proves that Esc stopped a look-up
    // already waiting for its answer.
    EXPECT_EQ(mudo.requests(), 1);
}

// Closing the window during a look-up stops it and then closes, writing nothing.
TEST_F(PesquisaCepTest, ClosingDuringTheLookUpStopsItAndCloses) {
    LocalHttpServer mudo(200, paulista, "application/json", LocalHttpServer::Silent);
    definirbuscacep([url = mudo.url()](const QString& cep) { return ClienteCep(url, 600).buscarPorCep(cep); });
    Tfpesqcep f;
    ModalDriver usuario([&](QWidget*) {
        f.numerocep->setText("01310100");
        // Set before the click, because the click does not return until the look-up ends. The
        // timer fires inside the look-up, 50 ms later.
        QTimer::singleShot(50, &f, [&] { f.close(); });
        QTest::mouseClick(f.JvSpeedButton1, Qt::LeftButton);
    });
    const int resultado = f.exec();
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(f.consultando());
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_EQ(contar("logradouro = 'ANTERIOR'"), "1");
    EXPECT_FALSE(cepescolhido(f, resultado).escolhido);
}

} // namespace
