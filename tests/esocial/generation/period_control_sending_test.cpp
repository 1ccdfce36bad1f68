/*
 * Tests that send the closing (S1299), reopening (S1298) and contingency (S1295) events of a
 * period to a fake server and compare the request it recorded, the XML and the rows left in the
 * database. A test builds a ServidoreSocialFalso whose arguments choose its replies, gets a
 * component bound to it, and calls the sending or query functions with a PeriodoDeControle. An
 * accepted sending makes two requests, the batch and the query for its result, and receipts count
 * up with each event. Whether a period can be closed depends on rows stored by earlier calls of
 * the same test, so their order matters.
 */
#include "esocial/generation/period_control_builders.h"

#include "tests/esocial/generation/event_sending_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The closing, reopening and contingency events of employer 1 (the test certificate's CNPJ, its contact
// MARIA SILVA) for 05/2026, sent as their screens send them to the fake server of the test.
class EnvioDoControleDoPeriodo : public EnvioDeEventosTeste {
protected:
    // The base SetUp has to come first, because the update works on the employer's row in the
    // database it prepares. The area code 19 and the number 32345678 are stored apart and come out
    // joined as telefone 1932345678.
    void SetUp() override {
        EnvioDeEventosTeste::SetUp();
        db.exec("update empreg set nmctt='MARIA SILVA', cpfctt='52998224725', dddfone='19', fonefixo='32345678', "
                "email='maria@empresa.com.br' where codigo=1");
    }
    // The one batch the server received: of group 3, valid, with one signed event of that element.
    static void confereenvio(const ServidoreSocialFalso& servidor, const char* elemento) {
        // The checks look at request 0, so this suits a test whose batch of interest was its
        // server's first. The size is tested as at least 1 because the status query is recorded as
        // a further request. An ASSERT that fails returns from this helper alone; the calling test
        // goes on.
        const QList<QJsonObject> pedidos = servidor.requisicoes();
        ASSERT_GE(pedidos.size(), 1);
        EXPECT_EQ(pedidos[0]["servico"].toString(), "envio");
        EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
        EXPECT_EQ(pedidos[0]["grupo"].toString(), "3");
        const QJsonArray eventos = pedidos[0]["eventos"].toArray();
        ASSERT_EQ(eventos.size(), 1);
        EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), QString::fromLatin1(elemento));
        EXPECT_TRUE(eventos[0].toObject()["assinatura"].toBool());
    }
    // Employer 1, the month by its first day, and the kind of period: 0 is the monthly one, sent
    // as indApuracao 1, and 1 the annual one, sent as indApuracao 2.
    const PeriodoDeControle maio{1, QDate(2026, 5, 1), 0};
};

TEST_F(EnvioDoControleDoPeriodo, TheClosingGoesFromTheSixBoxesAsGroupThreeAndItsRowTakesTheReceipt) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    IndicadoresDoFechamento i;
    i.evtremun = true;
    i.evtpgtos = true;
    i.evtinfocomplper = true;
    i.compsemmovto = true; // not all six "N": no period without movement
    const RelatoDoEnvio r = enviarfechamento(conexao, *c, maio, i);
    EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
    EXPECT_EQ(r.protocolo, "1.2.202103.0000000000000000042");
    confereenvio(servidor, "evtFechaEvPer");

    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<ideEvento><indApuracao>1</indApuracao><perApur>2026-05</perApur><tpAmb>2</tpAmb>"
                             "<procEmi>1</procEmi>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>"
                             "<ideRespInf><nmResp>MARIA SILVA</nmResp><cpfResp>52998224725</cpfResp>"
                             "<telefone>1932345678</telefone><email>maria@empresa.com.br</email></ideRespInf>"))
        << xml.toStdString();
    // infoFech closing straight after evtInfoComplPer proves that compSemMovto was left out
    // although its flag was set: three of the six boxes are S.
    EXPECT_TRUE(xml.contains("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtAqProd>N</evtAqProd>"
                             "<evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP>"
                             "<evtInfoComplPer>S</evtInfoComplPer></infoFech>"))
        << xml.toStdString();

    // The row keeps the flags as they were given, so the seventh digit is 1 even though the XML
    // dropped it: 1, 1, 0, 0, 0, 1 for the boxes, then compsemmovto 1.
    EXPECT_EQ(valor("select evtremun || evtpgtos || evtaqprod || evtcomprod || evtcontratavnp || evtinfocomplper || "
                    "compsemmovto from s1299"),
              "1100011");
    // A null in one of the three columns would make the whole concatenation null, so this match
    // also shows that the receipt was written.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || recibo from s1299"),
              "1 1.2.202103.0000000000000000042 1.2.0000000000000000001");
    EXPECT_FALSE(valor("select envio from s1299").isEmpty());
    EXPECT_EQ(valor("select estado || ' ' || grupo || ' ' || ambiente from loteesocial"), "processado 3 2");
    EXPECT_EQ(valor("select tipo || ' ' || tabela || ' ' || interno || ' ' || cdresposta from loteevento"),
              "S1299 s1299 2026-05/0 201");
    // Its file is named as the closing it is, though it holds elements named as other periodic events.
    QStringList arquivos;
    // The walk goes into subfolders, so it doesn't depend on how they are laid out. One file in
    // total also shows that the query for the result left none here.
    for (QDirIterator it(programa.filePath("ESocial_Testes"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        arquivos << QFileInfo(it.next()).fileName();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos[0].endsWith("-S-1299-0.xml")) << arquivos[0].toStdString();
}

TEST_F(EnvioDoControleDoPeriodo, AllSixNoSendsTheCompetenceAsTheFirstWithoutMovement) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    IndicadoresDoFechamento nenhum;
    nenhum.compsemmovto = true;
    ASSERT_TRUE(enviarfechamento(conexao, *c, maio, nenhum).processado);
    confereenvio(servidor, "evtFechaEvPer");
    // The same flag that the first test saw dropped is sent here, because the six boxes are N; its
    // content is the period itself, 2026-05.
    EXPECT_TRUE(ultimoxml().contains("<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2026-05</compSemMovto>"
                                     "</infoFech>"))
        << ultimoxml().toStdString();
}

TEST_F(EnvioDoControleDoPeriodo, AReopenedPeriodClosedAgainKeepsEachSendingsRow) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    // An annual period still holds a date in a month: December 2026 is stored as 2026-12-01 and
    // named 2026-12/1 in messages, while the XML shows 2026.
    const PeriodoDeControle anual{1, QDate(2026, 12, 1), 1};
    ASSERT_TRUE(enviarfechamento(conexao, *c, anual, {}).processado);

    const RelatoDoEnvio reabertura = enviarreabertura(conexao, *c, anual);
    ASSERT_TRUE(reabertura.processado) << reabertura.retorno.join(u'|').toStdString();
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<evtReabreEvPer")) << xml.toStdString();
    // The annual period is its year.
    EXPECT_TRUE(xml.contains("<ideEvento><indApuracao>2</indApuracao><perApur>2026</perApur><tpAmb>2</tpAmb>"))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("ideRespInf"));
    EXPECT_EQ(valor("select meseano || ' ' || indapuracao || ' ' || enviado || ' ' || recibo from s1298"),
              "2026-12-01 1 1 1.2.0000000000000000002");

    IndicadoresDoFechamento i;
    i.evtremun = true;
    ASSERT_TRUE(enviarfechamento(conexao, *c, anual, i).processado);
    // The first closing keeps its own flag and receipt 1, and the second adds a row with receipt
    // 3; receipt 2 went to the reopening in between. The inner order by sets the row order before
    // list joins them.
    EXPECT_EQ(valor("select list(evtremun || ':' || enviado || ':' || recibo, ' ') from "
                    "(select evtremun, enviado, recibo from s1299 order by recibo)"),
              "0:1:1.2.0000000000000000001 1:1:1.2.0000000000000000003");
    EXPECT_EQ(valor("select count(*) from loteesocial where grupo=3 and estado='processado'"), "3");

    // Closed again and not reopened: a fourth sending is refused as the second was not.
    const RelatoDoEnvio outro = enviarfechamento(conexao, *c, anual, {});
    EXPECT_EQ(outro.retorno, (QStringList{"S1299 2026-12/1 2026: Período 2026 (Anual) Já Fechado (Recibo "
                                          "1.2.0000000000000000003): Envie a Reabertura dos Eventos Antes de Outro "
                                          "Fechamento",
                                          "Nenhum Evento Para Enviar"}));
    EXPECT_EQ(valor("select count(*) from s1299"), "2");
}

// A period whose closing was answered with a receipt and not reopened since is closed: closing it again
// sends nothing and keeps no new row, and says so; another month, or the same month's annual period,
// still closes.
TEST_F(EnvioDoControleDoPeriodo, AClosedPeriodIsNotClosedAgainUntilItIsReopened) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    IndicadoresDoFechamento i;
    i.evtremun = true;
    ASSERT_TRUE(enviarfechamento(conexao, *c, maio, i).processado);
    ASSERT_EQ(servidor.requisicoes().size(), 2); // sent and queried

    // One box changes before the second attempt, so that a refused closing that touched the stored
    // row would show in evtpgtos.
    i.evtpgtos = true;
    const RelatoDoEnvio r = enviarfechamento(conexao, *c, maio, i);
    EXPECT_EQ(r.retorno, (QStringList{"S1299 2026-05/0 2026-05: Período 05/2026 Já Fechado (Recibo "
                                      "1.2.0000000000000000001): Envie a Reabertura dos Eventos Antes de Outro "
                                      "Fechamento",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(servidor.requisicoes().size(), 2);
    // With a single row, max simply reads its value: evtpgtos is still 0, so the refused attempt
    // left the row alone.
    EXPECT_EQ(valor("select count(*) || ' ' || max(evtpgtos) || ' ' || max(enviado) from s1299"), "1 0 1");
    EXPECT_EQ(valor("select count(*) from loteevento"), "1");

    // June and the annual period have no closing of their own, so the closed month of May doesn't
    // hold them back: month and kind of period decide together.
    EXPECT_TRUE(enviarfechamento(conexao, *c, PeriodoDeControle{1, QDate(2026, 6, 1), 0}, i).processado);
    EXPECT_TRUE(enviarfechamento(conexao, *c, PeriodoDeControle{1, QDate(2026, 5, 1), 1}, i).processado);
    // The reopening, sent, opens the month to its next closing.
    ASSERT_TRUE(enviarreabertura(conexao, *c, maio).processado);
    EXPECT_TRUE(enviarfechamento(conexao, *c, maio, i).processado);
    // In receipt order: May's first closing with evtpgtos 0, June, the annual period, and May's
    // second closing. That last one is a new row because the first had been sent; receipt 4
    // belongs to the reopening.
    EXPECT_EQ(valor("select list(meseano || '/' || indapuracao || ':' || evtpgtos || ':' || enviado, ' ') from "
                    "(select * from s1299 order by recibo)"),
              "2026-05-01/0:0:1 2026-06-01/0:1:1 2026-05-01/1:1:1 2026-05-01/0:1:1");
}

TEST_F(EnvioDoControleDoPeriodo, TheContingencyRequestCarriesTheContactPerson) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    ASSERT_TRUE(enviarcontingencia(conexao, *c, maio).processado);
    confereenvio(servidor, "evtTotConting");
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<perApur>2026-05</perApur>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ideRespInf><nmResp>MARIA SILVA</nmResp><cpfResp>52998224725</cpfResp>"
                             "<telefone>1932345678</telefone><email>maria@empresa.com.br</email></ideRespInf>"))
        << xml.toStdString();
    EXPECT_EQ(valor("select meseano || ' ' || enviado || ' ' || protocolo || ' ' || recibo from s1295"),
              "2026-05-01 1 1.2.202103.0000000000000000042 1.2.0000000000000000001");
}

TEST_F(EnvioDoControleDoPeriodo, ARefusedClosingStaysUnsentWithItsOccurrencesShown) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-recusa"));
    auto c = componente(servidor);
    IndicadoresDoFechamento i;
    i.evtremun = true;
    const RelatoDoEnvio r = enviarfechamento(conexao, *c, maio, i);
    // processado says that the batch got its final answer, not that the event was accepted; the
    // refusal shows in the text, the row and the reply code.
    EXPECT_TRUE(r.processado);
    const QString texto = r.retorno.join(u'|');
    EXPECT_TRUE(texto.contains(": 401 - Lote Incorreto - Erro preenchimento.| Ocorrencia 0|   Código.....: 1760|"))
        << texto.toStdString();
    // The protocol came with the sending and stays, but no receipt was given. Without coalesce the
    // null receipt would turn the whole result into null.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || coalesce(recibo, '-') from s1299"),
              "0 1.2.202103.0000000000000000042 -");
    EXPECT_EQ(valor("select cdresposta from loteevento"), "401");
    // Still waiting to be sent: the screen shows it, and the next closing changes this row.
    EXPECT_EQ(valor("select count(*) from s1299 where ativo=1 and enviado=0"), "1");
    i.evtpgtos = true;
    ServidoreSocialFalso outro(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c2 = componente(outro);
    ASSERT_TRUE(enviarfechamento(conexao, *c2, maio, i).processado);
    // The unsent row was changed in place, hence one row with the new evtpgtos, while loteevento
    // counts both sendings: the one answered with 401 and the accepted one.
    EXPECT_EQ(valor("select count(*) || ' ' || max(evtpgtos) || ' ' || max(enviado) from s1299"), "1 1 1");
    EXPECT_EQ(valor("select count(*) from loteevento"), "2");
}

TEST_F(EnvioDoControleDoPeriodo, TheStatusQueryFindsTheBatchStillProcessing) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
    auto c = componente(servidor);
    // Nothing was sent yet, so the query finds no batch and doesn't reach the server; the count of
    // three requests further down confirms it.
    EXPECT_EQ(consultarperiodo(conexao, *c, QStringLiteral("S1295"), maio).status,
              "Nenhum Lote Aguardando Resposta Para Este Evento");
    const RelatoDoEnvio primeiro = enviarcontingencia(conexao, *c, maio);
    EXPECT_TRUE(primeiro.enviado);
    // This server first answers the query with a batch still processing. The sending counts as
    // done but not processed, and the row holds the protocol with enviado 0 until the receipt
    // arrives.
    EXPECT_FALSE(primeiro.processado);
    EXPECT_EQ(valor("select enviado || ' ' || protocolo from s1295"), "0 1.2.202103.0000000000000000042");

    const RelatoDoEnvio r = consultarperiodo(conexao, *c, QStringLiteral("S1295"), maio);
    EXPECT_TRUE(r.processado) << r.status.toStdString();
    EXPECT_EQ(valor("select enviado || ' ' || recibo from s1295"), "1 1.2.0000000000000000001");
    EXPECT_EQ(servidor.requisicoes().size(), 3); // sent once, queried twice
    EXPECT_EQ(consultarperiodo(conexao, *c, QStringLiteral("S1295"), maio).status,
              "Nenhum Lote Aguardando Resposta Para Este Evento");
}

TEST_F(EnvioDoControleDoPeriodo, AnEmployerWithoutAContactSendsNothingAndSaysWhy) {
    db.exec("update empreg set nmctt='', cpfctt='', dddfone='', fonefixo='' where codigo=1");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    auto c = componente(servidor);
    const RelatoDoEnvio r = enviarcontingencia(conexao, *c, maio);
    ASSERT_EQ(r.retorno.size(), 2) << r.retorno.join(u'|').toStdString();
    EXPECT_TRUE(r.retorno[0].startsWith("S1295 2026-05/0 2026-05: ID: ID1114447770")) << r.retorno[0].toStdString();
    EXPECT_TRUE(r.retorno[0].contains("evtTotConting")) << r.retorno[0].toStdString();
    EXPECT_EQ(r.retorno[1], "Nenhum Evento Para Enviar");
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    EXPECT_EQ(valor("select count(*) from loteesocial"), "0");
    // The row in s1295 is written even so and stays unsent; what was never created is the batch.
    EXPECT_EQ(valor("select enviado from s1295"), "0");
}

} // namespace
