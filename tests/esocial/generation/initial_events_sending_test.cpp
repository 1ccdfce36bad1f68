/*
 * Sends a lotation's table event from the list to a fake server and follows it back into the
 * database. The fixture inserts one lotation, lista() reads what is waiting, and gerareenviar()
 * builds, posts and queries through a component tied to that server. The tests then compare the
 * report returned, the requests the server recorded, the journal (loteesocial for batches,
 * loteevento for events) and the lotation's own columns. The server's first argument chooses its
 * answer to a batch and the second its answer to a query. Where a test sends twice, the second
 * sending starts from the state the first left, so the order of the steps matters.
 */
#include "esocial/generation/event_sending.h"
#include "esocial/generation/initial_event_builders.h"

#include "esocial/writer/transport/batch_replies.h"
#include "tests/esocial/generation/event_sending_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The initial list's rows sent as the list sends them: employer 1 of the test certificate's CNPJ, the
// component configured for restricted production and pointed at the fake server of the test.
class EnvioDeEventosIniciais : public EnvioDeEventosTeste {
protected:
    void SetUp() override {
        // The base goes first: it opens the connection the lists read through and inserts employer
        // 1, which the lotation below belongs to.
        EnvioDeEventosTeste::SetUp();
        // The sending columns (enviado, protocolo, recibo) are left out, so the lotation starts as
        // never sent and the list offers it as an inclusion.
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) "
                "values (1, 'LOT01', 'OBRA NORTE', '01', 0, '11444777000161', '515', '0115')");
    }
    // Reads the list afresh on each call, so a test can call it after a sending to see whether the
    // row left the list or is still waiting.
    QList<LinhaDeEvento> lista() {
        Dataset q(conexao);
        q.setSql("select * from sp_esocialiniciais (1, 'S1020') order by descricao ");
        q.open();
        QList<LinhaDeEvento> linhas;
        for (q.first(); !q.eof(); q.next())
            linhas << linhadalista(q);
        conexao.endRead();
        return linhas;
    }
    // Rereads the list at the time of the call, so a second call sends whatever the first left
    // pending or whatever the test changed since. The component is declared before the sender and
    // the callback because both use it until gerareenviar() returns.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor) {
        auto c = componente(servidor);
        EnvioDeEventos envio(conexao, *c, 1, 1);
        return envio.gerareenviar(lista(), [&](const LinhaDeEvento& l) {
            return montareventoinicial(conexao, *c, l, QStringLiteral("2026-05"));
        });
    }
};

TEST_F(EnvioDeEventosIniciais, ALotationNeverSentGoesAsOneInclusionOfGroupOneAndLeavesTheListWithItsReceipt) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    ASSERT_EQ(lista().size(), 1);
    const RelatoDoEnvio r = enviar(servidor);
    EXPECT_TRUE(r.enviado);
    EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.status.toStdString();

    const QList<QJsonObject> pedidos = servidor.requisicoes();
    // One sending makes two requests: the post of the batch, then a query for its result. This is
    // an ASSERT because the checks below index both entries.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0]["servico"].toString(), "envio");
    EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
    EXPECT_EQ(pedidos[0]["grupo"].toString(), "1");
    const QJsonArray eventos = pedidos[0]["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtTabLotacao");
    EXPECT_TRUE(eventos[0].toObject()["assinatura"].toBool());
    EXPECT_EQ(pedidos[1]["servico"].toString(), "consulta");
    // The query has to carry the protocol given when the batch was accepted, the same one found in
    // elot further down.
    EXPECT_EQ(pedidos[1]["protocolo"].toString(), "1.2.202103.0000000000000000042");

    const QString xml = ultimoxml();
    // The match is on exact text, so element order and the absence of white space count. The row's
    // tpinsc of 0 produces no element, which is why nrInsc directly follows tpLotacao, and
    // iniValid is the validity passed by enviar().
    EXPECT_TRUE(xml.contains("<inclusao><ideLotacao><codLotacao>LOT01</codLotacao><iniValid>2026-05</iniValid>"
                             "</ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao><nrInsc>11444777000161</nrInsc><fpasLotacao><fpas>515</fpas>"
                             "<codTercs>0115</codTercs></fpasLotacao></dadosLotacao></inclusao>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<tpAmb>2</tpAmb>"));
    // The id the server received must be the one journalled, since the answer to a query is
    // matched to its event by it.
    EXPECT_EQ(eventos[0].toObject()["id"].toString(), valor("select idevento from loteevento"));

    // In SQL a null operand makes the whole concatenation null, so this match also proves that all
    // three columns were filled.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || recibo from elot"),
              "1 1.2.202103.0000000000000000042 1.2.0000000000000000001");
    EXPECT_FALSE(valor("select envio from elot").isEmpty());
    // Group 1 is the one seen in the request, and environment 2 agrees with the tpAmb of the XML.
    EXPECT_EQ(valor("select estado || ' ' || grupo || ' ' || ambiente from loteesocial"), "processado 1 2");
    EXPECT_EQ(valor("select cdresposta || ' ' || recibo from loteevento"), "201 1.2.0000000000000000001");
    EXPECT_TRUE(lista().isEmpty());
    // The event's file and the call files, under the restricted environment's folders.
    EXPECT_FALSE(arquivos(programa.filePath("ESocial_Testes")).filter("-S-1020-").isEmpty())
        << arquivos(programa.path()).join(u' ').toStdString();
    // The filter looks for the text anywhere in the full path; one match means one batch file was
    // written for the single post.
    EXPECT_EQ(arquivos(programa.filePath("Enviados_Testes")).filter("-env-lot.xml").size(), 1);
}

// Takes one lotation through its three operations against the same server: inclusion, change ("A")
// and exclusion ("E"). Each step needs the previous one settled, because the list compares the
// record with what was already sent.
TEST_F(EnvioDeEventosIniciais, AChangeGoesWithItsFirstValidityAndNewDataAndADeletionAsExclusion) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    ASSERT_TRUE(enviar(servidor).processado);
    db.exec("update elot set fpas='507' where codlotacao='LOT01'");
    QList<LinhaDeEvento> l = lista();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].operacao, "A");
    // Calls gerareenviar() directly because enviar() fixes the validity at 2026-05, and this step
    // needs a different one typed.
    auto c = componente(servidor);
    EnvioDeEventos envio(conexao, *c, 1, 1);
    // A later validity typed does not move the change off the validity the lotation was sent with.
    ASSERT_TRUE(envio.gerareenviar(l, [&](const LinhaDeEvento& x) {
        return montareventoinicial(conexao, *c, x, QStringLiteral("2026-12"));
    }).processado);
    EXPECT_TRUE(ultimoxml().contains("<alteracao><ideLotacao><codLotacao>LOT01</codLotacao><iniValid>2026-05</iniValid>"
                                     "</ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao><nrInsc>11444777000161</nrInsc><fpasLotacao><fpas>507</fpas>"))
        << ultimoxml().toStdString();
    // The result of a change is kept in a row of esocial, not in the lotation's own columns. The
    // receipt ends in 2 because this is the second event this server answers; the inclusion was
    // the first.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || reciboenvio from esocial where evento=1"),
              "1 1.2.202103.0000000000000000042 1.2.0000000000000000002");
    EXPECT_TRUE(lista().isEmpty());

    // Setting ativo to 9 brings the lotation back to the list as an exclusion. The XML expected
    // below holds only the key, code and start of validity, with no dadosLotacao.
    db.exec("update elot set ativo=9 where codlotacao='LOT01'");
    l = lista();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].operacao, "E");
    ASSERT_TRUE(enviar(servidor).processado);
    EXPECT_TRUE(ultimoxml().contains("<exclusao><ideLotacao><codLotacao>LOT01</codLotacao><iniValid>2026-05</iniValid>"
                                     "</ideLotacao></exclusao>"))
        << ultimoxml().toStdString();
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(valor("select count(*) from esocial where enviado=0"), "0");
}

// When the connection drops after the post, the sender cannot know whether the batch arrived. The
// journalled event is therefore kept and posted again under the same id, which lets the server
// recognise it as a duplicate instead of taking a second inclusion.
TEST_F(EnvioDeEventosIniciais, ASendingCutShortSendsTheSameEventAgainNeverRebuilt) {
    QString id;
    {
        ServidoreSocialFalso caiu(QStringLiteral("fechar"));
        const RelatoDoEnvio r = enviar(caiu);
        EXPECT_FALSE(r.enviado);
        EXPECT_TRUE(r.retorno.join(u'|').contains("O Lote Fica a Enviar")) << r.retorno.join(u'|').toStdString();
        ASSERT_EQ(caiu.requisicoes().size(), 1); // never retried by itself
        // Kept outside the block so that it outlives the first server and can be compared with
        // what the second one receives.
        id = caiu.requisicoes()[0]["eventos"].toArray()[0].toObject()["id"].toString();
    }
    EXPECT_EQ(valor("select estado from loteesocial"), "a enviar");
    // The coalesce calls keep a null from blanking the whole text: "0//" means not sent, no
    // protocol and no receipt.
    EXPECT_EQ(valor("select enviado || '/' || coalesce(protocolo, '') || '/' || coalesce(recibo, '') from elot"), "0//");
    EXPECT_EQ(lista().size(), 1);

    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-duplicado"));
    const RelatoDoEnvio r = enviar(servidor);
    EXPECT_TRUE(r.processado);
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0]["eventos"].toArray()[0].toObject()["id"].toString(), id);
    // Still one event and one batch after two sendings: the second reused the journal's rows and
    // added none.
    EXPECT_EQ(valor("select count(*) from loteevento"), "1");
    EXPECT_EQ(valor("select count(*) from loteesocial"), "1");
    // Answered as a duplicate: the receipt returned is the lotation's.
    EXPECT_EQ(valor("select enviado || ' ' || recibo from elot"), "1 1.2.0000000000000000001");
    EXPECT_TRUE(lista().isEmpty());
}

TEST_F(EnvioDeEventosIniciais, ABatchStillProcessingKeepsItsRowListedAndIsQueriedNotSentAgain) {
    // The first query finds the batch still processing; the next one answers each event.
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
    const RelatoDoEnvio primeiro = enviar(servidor);
    EXPECT_TRUE(primeiro.enviado);
    EXPECT_FALSE(primeiro.processado);
    EXPECT_TRUE(primeiro.status.contains("Lote Em Processamento")) << primeiro.status.toStdString();
    EXPECT_EQ(valor("select estado || ' ' || protocolo from loteesocial"), "enviado 1.2.202103.0000000000000000042");
    // The protocol is already on the lotation while enviado stays 0: accepted for processing is
    // not yet sent, and only an answer with the event's result changes that.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo from elot"), "0 1.2.202103.0000000000000000042");
    ASSERT_EQ(lista().size(), 1);

    // The next sending queries the batch, never posting it again.
    const RelatoDoEnvio r = enviar(servidor);
    EXPECT_TRUE(r.retorno.join(u'|').contains("Consultado, Não Reenviado"));
    EXPECT_TRUE(r.processado);
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    // Three requests over both sendings: post and query from the first, then a query alone from
    // the second.
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[2]["servico"].toString(), "consulta");
    EXPECT_EQ(valor("select estado from loteesocial"), "processado");
    EXPECT_EQ(valor("select enviado || ' ' || recibo from elot"), "1 1.2.0000000000000000001");
    EXPECT_TRUE(lista().isEmpty());
}

TEST_F(EnvioDeEventosIniciais, TheStatusQueryOfARowReachesItsBatchAndAnAnswerWithoutItsEventsKeepsItAwaited) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processando"));
    ASSERT_TRUE(enviar(servidor).enviado);
    auto c = componente(servidor);
    EnvioDeEventos envio(conexao, *c, 1, 1);
    // value(0) yields a default row if the list is empty, so a missing row shows up as a failed
    // comparison rather than an index out of range.
    const int lote = envio.lotedalinha(lista().value(0));
    EXPECT_EQ(QString::number(lote), valor("select lote from loteesocial"));
    // A processed answer naming other events (the canned one) settles nothing of this batch.
    ServidoreSocialFalso outro(QStringLiteral("aceito"), QStringLiteral("processado"));
    // A component is configured for one server, so the second server gets its own component and
    // sender; the batch number is all that passes between them, the rest comes from the journal.
    auto c2 = componente(outro);
    EnvioDeEventos consulta(conexao, *c2, 1, 1);
    EXPECT_FALSE(consulta.consultar(lote).processado);
    // consultar() makes a single request and posts nothing.
    EXPECT_EQ(outro.requisicoes().size(), 1);
    EXPECT_EQ(valor("select estado from loteesocial"), "enviado");
    EXPECT_EQ(valor("select enviado from elot"), "0");
    EXPECT_EQ(consulta.lotedalinha(lista().value(0)), lote);
}

// Here the batch is accepted and processed but its event is refused: code 401 is stored on the
// event, there is no receipt, and the lotation stays unsent so that it can be corrected and sent
// again.
TEST_F(EnvioDeEventosIniciais, ARefusedEventKeepsItsRowListedWithItsOccurrences) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-recusa"));
    const RelatoDoEnvio r = enviar(servidor);
    EXPECT_TRUE(r.retorno.join(u'|').contains("1760 - Código de FPAS inválido. (/eSocial/evtTabLotacao/infoLotacao)"))
        << r.retorno.join(u'|').toStdString();
    EXPECT_EQ(valor("select cdresposta || ' ' || coalesce(recibo, '-') from loteevento"), "401 -");
    conexao.endRead();
    Dataset q(conexao);
    q.setSql("select ocorrencias from loteevento");
    q.open();
    // The text is read as bytes and decoded from UTF-8, so its accented letters compare exactly.
    EXPECT_EQ(QString::fromUtf8(q.field("ocorrencias").value().toByteArray()),
              "1760 - Código de FPAS inválido. (/eSocial/evtTabLotacao/infoLotacao)");
    conexao.endRead();
    EXPECT_EQ(valor("select enviado from elot"), "0");
    EXPECT_EQ(lista().size(), 1);
}

// Unlike a refused event, the refusal here is of the whole batch: the 401 is stored in
// loteesocial, no protocol is given, and so no query follows the post.
TEST_F(EnvioDeEventosIniciais, ABatchRefusedAtItsReceiptLeavesTheRowsUnsent) {
    ServidoreSocialFalso servidor(QStringLiteral("rejeitado"));
    const RelatoDoEnvio r = enviar(servidor);
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(servidor.requisicoes().size(), 1);
    EXPECT_EQ(valor("select estado || ' ' || cdresposta from loteesocial"), "recusado 401");
    EXPECT_EQ(valor("select enviado || '/' || coalesce(protocolo, '') from elot"), "0/");
    EXPECT_EQ(lista().size(), 1);
}

TEST_F(EnvioDeEventosIniciais, ARowWhoseRecordIsGoneShowsItsMessageAndNothingIsSent) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // The rows are read before the record is deleted and passed on by hand, since enviar() would
    // reread the list after the deletion.
    QList<LinhaDeEvento> l = lista();
    ASSERT_EQ(l.size(), 1);
    db.exec("delete from elot");
    auto c = componente(servidor);
    EnvioDeEventos envio(conexao, *c, 1, 1);
    const RelatoDoEnvio r = envio.gerareenviar(l, [&](const LinhaDeEvento& x) {
        return montareventoinicial(conexao, *c, x, QStringLiteral("2026-05"));
    });
    // The whole report is compared: the builder's message prefixed with the row's code and
    // description, then the notice that nothing remained to send. No batch is journalled either.
    EXPECT_EQ(r.retorno, (QStringList{"S1020 LOT01 OBRA NORTE: Lotação Tributária LOT01 Não Localizada No Cadastro",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    EXPECT_EQ(valor("select count(*) from loteesocial"), "0");
}

TEST_F(EnvioDeEventosIniciais, AnEventRefusedByItsSchemaIsNotBatchedAndItsRowShowsWhy) {
    // An FPAS of letters: the schema's pattern refuses it.
    db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, fpas, codtercs) "
            "values (1, 'LOT02', 'OBRA SUL', '01', 0, 'XX', '0115')");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor);
    const QString texto = r.retorno.join(u'|');
    EXPECT_TRUE(texto.contains("S1020 LOT02 OBRA SUL: ID")) << texto.toStdString();
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    // Two rows were listed but only LOT01 is posted: one invalid event does not hold back the
    // others.
    EXPECT_EQ(pedidos[0]["eventos"].toArray().size(), 1);
    // The inner query orders the lotations before list() joins them, giving one text to compare:
    // LOT01 sent, LOT02 still pending.
    EXPECT_EQ(valor("select list(codlotacao || ':' || enviado, ' ') from (select codlotacao, enviado from elot order by 1)"),
              "LOT01:1 LOT02:0");
}

} // namespace
