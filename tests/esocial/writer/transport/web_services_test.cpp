/*
 * Exercises the building of event batches, their submission and the query for their result,
 * through the same component the application uses. Events start as INI texts, are loaded by
 * Transporte::carregar and reach a batch either directly, through GerarXML, or inside Enviar. The
 * service tests compare three sides of one call: the values the component read, the requests the
 * fake server recorded and the files left in the temporary folder. Where a server is used it must
 * exist before Transporte, which takes the address from it. Failures are compared by their text,
 * obtained through falhade.
 */
#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/web_services.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/test_certificate.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// This event and the next are built in exclusion mode, so the body given here is just the period
// and, for the establishment, its inscription.
const QString empregador = comModo(iniCabecalho("evtInfoEmpregador", false), "exclusao") + QStringLiteral(R"([idePeriodo]
iniValid=2021-03
)");
const QString estabelecimento = comModo(iniCabecalho("evtTabEstab", false), "exclusao") + QStringLiteral(R"([ideEstab]
tpInsc=1
nrInsc=11444777000242
iniValid=2021-03
)");
// The outsider: an S-2230 event, used to show that a batch of group 1 refuses it.
const QString afastamento = iniVinculo("evtAfastTemp", 9) + QStringLiteral(R"([iniAfastamento]
dtIniAfast=16/08/2021
codMotAfast=01
infoMesmoMtv=N
tpAcidTransito=2
)");

// A nested section repeats the index of its parent and adds its own: dmDev01, then ideEstabLot01
// with 001, then remunPerApur01001 with 1, then itensRemun010011 with 001. When an item is added
// or renumbered, the sections below it must follow.
const QString remuneracao = iniPeriodico("evtRemun", 0) + QStringLiteral(R"([ideTrabalhador]
cpfTrab=52998224725
nisTrab=12345678919
[dmDev01]
ideDmDev=FOLHA112021
codCateg=101
[ideEstabLot01001]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
[remunPerApur010011]
matricula=000123
[itensRemun010011001]
codRubr=001
ideTabRubr=REMVARA
vrRubr=3500.00
)");
// Pays the remuneration above: same worker, same ideDmDev, reference month 2021-11 and the same
// 3500. The section detPgtoFl01001 continues the index of infoPgto01.
const QString pagamento = iniPeriodico("evtPgtos", 0) + QStringLiteral(R"([ideBenef]
cpfBenef=52998224725
[infoPgto01]
dtPgto=05/12/2021
tpPgto=1
[detPgtoFl01001]
perRef=2021-11
ideDmDev=FOLHA112021
vrLiq=3500
)");

// Kept without quotation marks, as the component's SoapAction holds it; the test that compares the
// HTTP header adds them.
const QString acaoenvio = QStringLiteral(
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos");

// A component configured as the eSocial forms configure it for the restricted environment (the
// employer's settings through aplicardadosesocial), in a program folder of its own, pointed at the fake
// server when one is given.
struct Transporte {
    // Declared before the component on purpose: members are destroyed in reverse order, so the
    // component is gone before its folder is removed.
    QTemporaryDir pasta;
    std::unique_ptr<TVkteSocial> c;
    // The order matters. The local-only switch is set before there is a component that could call
    // out, and it belongs to the class, not to this one object. The employer's settings come next,
    // and the fake server's addresses and authority go on top of them. Without a server the
    // built-in addresses stay, and the switch is what makes a call to them fail.
    explicit Transporte(const ServidoreSocialFalso* servidor = nullptr, const QString& pfx = {}) {
        TDFeSSL::setSomenteLocal(true);
        c = std::make_unique<TVkteSocial>(nullptr, pasta.path());
        QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), pasta.filePath(QStringLiteral("Schemas")));
        DadosESocialEmpregador d;
        // A certificate file passed by the caller must be protected with the same password as the
        // test authority's, since the password below does not change with it.
        d.localcertificado = pfx.isEmpty() ? autoridadeteste().pfx : pfx;
        d.senhacertificado = autoridadeteste().senha;
        d.empcgc = QStringLiteral("11444777000161");
        d.transmissor = QStringLiteral("11444777000161");
        d.empnuf = QStringLiteral("SP");
        aplicardadosesocial(d, teNormal, 1, pasta.path(), *c);
        if (servidor) servidor->configurar(*c, pasta.path());
    }
    TEventos& eventos() { return c->Eventos(); }
    // A failed ASSERT_TRUE leaves just this method, not the calling test, so after a failed load
    // the test goes on and may report further failures that stem from it.
    void carregar(const QString& ini) { ASSERT_TRUE(eventos().LoadFromStringINI(ini)); }
    // The folder of the call files: the restricted environment's, by inscription, model and date.
    QString enviados() const {
        return pasta.filePath(QStringLiteral("Enviados_Testes/11444777000161/eSocial/")) +
               QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    }
    // A folder that does not exist gives an empty list, so a test can expect no files without
    // creating the folder first.
    QStringList arquivosenviados() const { return QDir(enviados()).entryList(QDir::Files, QDir::Name); }
};

// The establishment is loaded before the employer, the reverse of the expected order. The batch
// must therefore arrange events by their type, not by the order in which they were loaded.
TEST(LoteDeEventos, AGroupOneBatchCarriesTheEmployerThenItsEstablishmentAndIsValid) {
    Transporte t;
    t.carregar(estabelecimento);
    t.carregar(empregador);
    TLoteEventos lote(*t.c);
    // Just the number is filled in, yet the expected text has tpInsc 1 for both parties, so that
    // is the default. The employer's number is cut to its first eight digits, 11444777, while the
    // transmitter keeps all fourteen.
    lote.IdeEmpregador = {};
    lote.IdeEmpregador.NrInsc = QStringLiteral("11444777000161");
    lote.IdeTransmissor.NrInsc = QStringLiteral("11444777000161");
    lote.GerarXML(1);
    const QString& xml = lote.XML;
    EXPECT_TRUE(xml.startsWith(QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"1\">"
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador><ideTransmissor><tpInsc>1</tpInsc>"
        "<nrInsc>11444777000161</nrInsc></ideTransmissor><eventos><evento Id=\"ID1")))
        << xml.left(400).toStdString();
    const TevtInfoEmpregador& s1000 = t.eventos().Iniciais.S1000.Items(0).evtInfoEmpregador();
    const TEvtTabEstab& s1005 = t.eventos().Iniciais.S1005.Items(0).evtTabEstab();
    const qsizetype primeiro = xml.indexOf("<evento Id=\"" + s1000.Id + "\"> <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/");
    const qsizetype segundo = xml.indexOf("<evento Id=\"" + s1005.Id + "\"> <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabEstab/");
    // indexOf gives -1 for a missing text. This line rules that out for the first event, and the
    // comparison below does so for the second as well, since it must lie beyond a position of at
    // least 0.
    EXPECT_GE(primeiro, 0);
    EXPECT_GT(segundo, primeiro);
    // An XML declaration may stand only at the very start of a document, so an event placed inside
    // the batch must have lost its own.
    EXPECT_FALSE(xml.contains(QStringLiteral("<?xml")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</evento></eventos></envioLoteEventos></eSocial>")));
    QString erro;
    // Validation goes against the shared schema file itself, and erro brings back the reason,
    // which is printed when the check fails.
    EXPECT_TRUE(t.c->SSL.Validar(xml, QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas/EnvioLoteEventos-v1_1_1.xsd"), erro))
        << erro.toStdString();
}

// Again loaded in reverse: the payment refers to the remuneration's ideDmDev, and the remuneration
// has to come first in the batch.
TEST(LoteDeEventos, AGroupThreeBatchCarriesTheRemunerationBeforeThePaymentAndIsValid) {
    Transporte t;
    t.carregar(pagamento);
    t.carregar(remuneracao);
    TLoteEventos lote(*t.c);
    lote.IdeEmpregador.NrInsc = lote.IdeTransmissor.NrInsc = QStringLiteral("11444777000161");
    lote.GerarXML(3);
    // A reference to the batch's own text, not a copy, so the attempt with group 2 comes last,
    // after the checks on this text.
    const QString& xml = lote.XML;
    EXPECT_TRUE(xml.contains(QStringLiteral("<envioLoteEventos grupo=\"3\">")));
    const TEvtRemun& s1200 = t.eventos().Periodicos.S1200.Items(0).evtRemun();
    const TEvtPgtos& s1210 = t.eventos().Periodicos.S1210.Items(0).evtPgtos();
    const qsizetype primeiro = xml.indexOf("<evento Id=\"" + s1200.Id + "\"> <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/");
    const qsizetype segundo = xml.indexOf("<evento Id=\"" + s1210.Id + "\"> <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/");
    EXPECT_GE(primeiro, 0);
    EXPECT_GT(segundo, primeiro);
    EXPECT_EQ(xml.count(QStringLiteral("<evento Id=")), 2);
    QString erro;
    EXPECT_TRUE(t.c->SSL.Validar(xml, QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas/EnvioLoteEventos-v1_1_1.xsd"), erro))
        << erro.toStdString();
    // The periodic events belong to group 3 only.
    EXPECT_TRUE(falhade([&] { lote.GerarXML(2); }).contains(QStringLiteral("O Evento S-1200 Não Pertence ao Grupo 2")));
}

// Both attempts fail, for opposite reasons: group 1 accepts the employer but not the S-2230, and
// group 2 does not accept the S-1000. The refusal comes before any text is stored, so XML is still
// empty after the first attempt.
TEST(LoteDeEventos, AnEventOfAnotherGroupIsRefusedNamingItsType) {
    Transporte t;
    t.carregar(empregador);
    t.carregar(afastamento);
    TLoteEventos lote(*t.c);
    lote.IdeEmpregador.NrInsc = lote.IdeTransmissor.NrInsc = QStringLiteral("11444777000161");
    const QString erro = falhade([&] { lote.GerarXML(1); });
    EXPECT_TRUE(erro.contains(QStringLiteral("O Evento S-2230 Não Pertence ao Grupo 1"))) << erro.toStdString();
    EXPECT_TRUE(lote.XML.isEmpty());
    EXPECT_TRUE(falhade([&] { lote.GerarXML(2); }).contains(QStringLiteral("S-1000")));
}

// With no events loaded the batch is still written, with an empty eventos element, and the schema
// then rejects it. The text stays in XML after the failure. Turning ExibirErroSchema off silences
// that same failure, so the second call ends without an error.
TEST(LoteDeEventos, AnEmptyBatchIsStillValidatedAndRefused) {
    Transporte t;
    TLoteEventos lote(*t.c);
    lote.IdeEmpregador.NrInsc = lote.IdeTransmissor.NrInsc = QStringLiteral("11444777000161");
    const QString erro = falhade([&] { lote.GerarXML(2); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Houve erro na validação do Lote: "))) << erro.toStdString();
    EXPECT_TRUE(lote.XML.endsWith(QStringLiteral("<eventos></eventos></envioLoteEventos></eSocial>")));
    t.c->Configuracoes.Geral().ExibirErroSchema = false;
    EXPECT_TRUE(falhade([&] { lote.GerarXML(2); }).isEmpty());
}

// The text has two documents separated by a line break and begins with the three bytes EF BB BF,
// the UTF-8 byte order mark. Loading adds to what the batch already holds: two items after the
// file, four after the device. A file that does not exist raises an exception instead of returning
// false.
TEST(LoteDeEventos, AFileOrADeviceGivesOneItemPerEventTheFileNamingThem) {
    Transporte t;
    TLoteEventos lote(*t.c);
    const QByteArray texto = "\xEF\xBB\xBF<eSocial><evtX Id=\"ID1\"/></eSocial>\r\n<eSocial><evtY Id=\"ID2\"/></eSocial>";
    QFile f(t.pasta.filePath(QStringLiteral("lote.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    EXPECT_TRUE(lote.LoadFromFile(f.fileName()));
    ASSERT_EQ(lote.Count(), 2);
    EXPECT_EQ(lote.Items(1).NomeArq, f.fileName());
    EXPECT_TRUE(lote.Items(0).XML().startsWith(QStringLiteral("<eSocial>"))); // the mark dropped
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lote.LoadFromStream(f));
    EXPECT_EQ(lote.Count(), 4);
    EXPECT_THROW(lote.LoadFromFile(t.pasta.filePath(QStringLiteral("nenhum.xml"))), EVktDFeException);
}

// The XML declaration in front does not count as an item, so two documents give two items. One
// without an Id attribute gives an empty IDEvento, not an error.
TEST(LoteDeEventos, TheIdOfAnItemIsTakenFromItsFirstIdAttribute) {
    Transporte t;
    TLoteEventos lote(*t.c);
    ASSERT_TRUE(lote.LoadFromString(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial><evtX Id=\"ID1114447770000002021030508090000001\"/></eSocial>\n"
                                                   "<eSocial><semId/></eSocial>")));
    ASSERT_EQ(lote.Count(), 2);
    EXPECT_EQ(lote.Items(0).IDEvento(), "ID1114447770000002021030508090000001");
    EXPECT_TRUE(lote.Items(1).IDEvento().isEmpty());
}

// ---- the services, against the fake server ----

TEST(EnvioDeLote, TheServerSeesTheActionTheCertificateAndVerifiedSignaturesAndTheFilesAreKept) {
    // The server comes first because Transporte needs its port, and being declared first it also
    // outlives the component.
    ServidoreSocialFalso servidor;
    Transporte t(&servidor);
    t.carregar(empregador);
    t.carregar(estabelecimento);
    QList<TStatusVkteSocial> estados;
    // The callback brings just the sender, so the status is read from the component at that
    // moment. The handlers are set before Enviar because the first change happens during the call.
    t.c->OnStatusChange = [&](QObject*) { estados << t.c->Status(); };
    QList<TeSocialEventos> trocados;
    t.c->OnTransmissaoEventos = [&](const QString&, TeSocialEventos tipo) { trocados << tipo; };
    QStringList log;
    t.c->OnGerarLog = [&](const QString& linha, bool&) { log << linha; };

    ASSERT_TRUE(t.c->Enviar(1));
    // One notice for the batch going out and one for the reply coming in, in that order.
    EXPECT_EQ(trocados, (QList<TeSocialEventos>{eseEnvioLote, eseRetornoLote}));
    // The log uses Windows line ends with a space before them, and shows the reception time with
    // the day first. The whole block must arrive as one entry, since contains compares complete
    // elements of the list.
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Versão Layout: 02_04_02 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.1.0.0 \r\nStatus Código: 201 \r\n"
        "Status Descrição: Lote Recebido com Sucesso. \r\nRecebimento: 05/03/2021 08:09:11 \r\n")))
        << log.join(u'|').toStdString();

    const QList<QJsonObject> r = servidor.requisicoes();
    ASSERT_EQ(r.size(), 1);
    // The server lists here what it found wrong with the request, and the list is printed if it is
    // not empty.
    EXPECT_TRUE(r[0]["erros"].toArray().isEmpty()) << QJsonDocument(r[0]).toJson().toStdString();
    // In SOAP 1.1 the action travels in its header between quotation marks, hence the two added
    // here.
    EXPECT_EQ(r[0]["acao"].toString(), '"' + acaoenvio + '"');
    EXPECT_TRUE(r[0]["tipo"].toString().startsWith(QStringLiteral("text/xml")));
    // This is the common name of the certificate the client presented, so the connection was
    // authenticated with the configured one.
    EXPECT_EQ(r[0]["certificado"].toString(), "EMPRESA EXEMPLO LTDA:11444777000161");
    EXPECT_EQ(r[0]["grupo"].toString(), "1");
    const QJsonArray eventos = r[0]["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 2);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtInfoEmpregador");
    EXPECT_EQ(eventos[1].toObject()["elemento"].toString(), "evtTabEstab");
    for (const QJsonValue& e : eventos) EXPECT_TRUE(e.toObject()["assinatura"].toBool());
    EXPECT_EQ(estados, (QList<TStatusVkteSocial>{stEnvLoteEventos, stIdle}));

    const QStringList arquivos = t.arquivosenviados();
    // One successful call leaves four files: the batch and the reply, each once as bare content
    // and once inside its SOAP envelope. The prefix of the names is fourteen digits.
    ASSERT_EQ(arquivos.size(), 4) << arquivos.join(u' ').toStdString();
    const QRegularExpression nome(QStringLiteral("^\\d{14}-(env-lot|env-lot-soap|rec|rec-soap)\\.xml$"));
    for (const QString& a : arquivos) EXPECT_TRUE(nome.match(a).hasMatch()) << a.toStdString();
    // The pattern is anchored at the end, so it picks env-lot.xml and not env-lot-soap.xml. If
    // nothing matches, value(0) gives an empty name and the open below fails cleanly instead of
    // reading past the list.
    QFile lote(t.enviados() + u'/' + arquivos.filter(QRegularExpression("-env-lot\\.xml$")).value(0));
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lote.readAll().contains("<envioLoteEventos grupo=\"1\">"));
}

TEST(EnvioDeLote, TheReceiptReadsAliveWithAPrefixOrEscapedAndIsAValue) {
    // Three shapes of the same reply must yield the same receipt. Each has a server and a
    // component of its own, and SCOPED_TRACE names the scenario in a failure message.
    for (const char* cenario : {"aceito", "aceito-ns2", "aceito-escapado"}) {
        SCOPED_TRACE(cenario);
        ServidoreSocialFalso servidor(QString::fromLatin1(cenario));
        Transporte t(&servidor);
        t.carregar(empregador);
        ASSERT_TRUE(t.c->Enviar(1));
        // Taken by value; a reference would show whatever the service holds after the query below.
        const TRetEnvioLote recibo = t.c->WebServices().EnvioLote.RetEnvioLote();
        EXPECT_EQ(recibo.Status.cdResposta, 201);
        EXPECT_EQ(recibo.DadosRecLote.Protocolo, "1.2.202103.0000000000000000042");
        EXPECT_EQ(recibo.DadosRecLote.dhRecepcao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), "05/03/2021 08:09:11");
        EXPECT_EQ(recibo.IdeTransmissor.NrInsc, "11444777000161");
        // The next call replaces the service's answer, not the caller's copy.
        EXPECT_FALSE(falhade([&] { t.c->Consultar(QStringLiteral("1.2.202103.0000000000000000042")); }).size());
        EXPECT_EQ(recibo.DadosRecLote.Protocolo, "1.2.202103.0000000000000000042");
    }
}

// A refusal by the service is still an answer: Enviar returns true, and the caller learns of it
// from cdResposta 401 and the occurrences. The first receipt is held by value, so it must still
// show 201 and its protocol after the second call.
TEST(EnvioDeLote, ARefusedBatchGivesItsTwoOccurrencesInOrderAndAnEarlierReceiptStays) {
    ServidoreSocialFalso aceita;
    Transporte t(&aceita);
    t.carregar(empregador);
    ASSERT_TRUE(t.c->Enviar(1));
    const TRetEnvioLote anterior = t.c->WebServices().EnvioLote.RetEnvioLote();
    ServidoreSocialFalso servidor(QStringLiteral("rejeitado"));
    // The second server listens on its own port, so the component has to be pointed at it. The
    // event loaded earlier stays loaded and is sent again.
    servidor.configurar(*t.c, t.pasta.path());
    ASSERT_TRUE(t.c->Enviar(1));
    EXPECT_EQ(anterior.Status.cdResposta, 201);
    EXPECT_EQ(anterior.DadosRecLote.Protocolo, "1.2.202103.0000000000000000042");
    const TRetEnvioLote& r = t.c->WebServices().EnvioLote.RetEnvioLote();
    EXPECT_EQ(r.Status.cdResposta, 401);
    ASSERT_EQ(r.Status.Ocorrencias.size(), 2);
    EXPECT_EQ(r.Status.Ocorrencias[0].Codigo, 405); // "+405" on the wire: its digits
    EXPECT_EQ(r.Status.Ocorrencias[1].Codigo, 141);
}

// Three calls in quick succession, four files each, must leave twelve. A smaller number would mean
// that one call had written over the files of another.
TEST(EnvioDeLote, TwoSendsInOneSecondKeepEachOthersFiles) {
    ServidoreSocialFalso servidor;
    Transporte t(&servidor);
    t.carregar(empregador);
    ASSERT_TRUE(t.c->Enviar(1));
    ASSERT_TRUE(t.c->Enviar(1));
    ASSERT_TRUE(t.c->Enviar(1));
    const QStringList arquivos = t.arquivosenviados();
    EXPECT_EQ(arquivos.size(), 12) << arquivos.join(u' ').toStdString();
    EXPECT_EQ(servidor.requisicoes().size(), 3);
}

// Geral().Salvar governs the bare contents, not the envelopes: with it off, two of the usual four
// files remain, the request and the reply in SOAP form.
TEST(EnvioDeLote, OnlyTheSoapFilesWhenOnlyTheWebServicesSave) {
    ServidoreSocialFalso servidor;
    Transporte t(&servidor);
    t.carregar(empregador);
    t.c->Configuracoes.Geral().Salvar = false;
    ASSERT_TRUE(t.c->Enviar(1));
    const QStringList arquivos = t.arquivosenviados();
    ASSERT_EQ(arquivos.size(), 2) << arquivos.join(u' ').toStdString();
    for (const QString& a : arquivos) EXPECT_TRUE(a.endsWith(QStringLiteral("-soap.xml")));
}

// An answer that holds no result, or one that cannot be read, is a failure with the raw answer, never a
// success with an empty receipt.
TEST(EnvioDeLote, AnAnswerWithoutItsResultOrUnreadableIsAFailure) {
    // The expected text runs from the message straight into the beginning of the envelope, which
    // proves that the raw answer is attached. The status must be back at idle although Enviar
    // ended with an exception.
    for (const char* cenario : {"semresultado", "ilegivel"}) {
        SCOPED_TRACE(cenario);
        ServidoreSocialFalso servidor(QString::fromLatin1(cenario));
        Transporte t(&servidor);
        t.carregar(empregador);
        const QString erro = falhade([&] { t.c->Enviar(1); });
        EXPECT_TRUE(erro.contains(QStringLiteral("Erro ao obter resposta do webservice.\r\n<s:Envelope"))) << erro.toStdString();
        EXPECT_EQ(t.c->Status(), stIdle);
    }
}

// Checks a transport failure in two parts: the fixed beginning, which names the service, and the
// cause, which is looked for only behind it, so that words of the beginning cannot satisfy the
// search. Case is ignored in the cause but not in the beginning.
void confereFalhaDeTransporte(const QString& erro, const QString& transporte) {
    const QString inicio = QStringLiteral(
        "WebService:  http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
        "EnviarLoteEventos\r\n- Inativo ou Inoperante tente novamente.\r\n");
    EXPECT_TRUE(erro.startsWith(inicio)) << erro.toStdString();
    EXPECT_TRUE(erro.mid(inicio.size()).contains(transporte, Qt::CaseInsensitive)) << erro.toStdString();
}

TEST(EnvioDeLote, ASlowServerTimesOutAndTheStatusReturnsToIdle) {
    ServidoreSocialFalso servidor(QStringLiteral("lento"));
    Transporte t(&servidor);
    t.carregar(empregador);
    // The test rests on this limit of 5000 ms being shorter than the server's delay. The text
    // searched below stops at the digit 5, so a figure slightly over the limit, such as 5003,
    // still matches.
    ASSERT_EQ(t.c->Configuracoes.WebServices().TimeOut(), 5000);
    const QString erro = falhade([&] { t.c->Enviar(1); });
    // The server answers after 7 s: the transfer was cut by the 5 s limit, never by an answer.
    confereFalhaDeTransporte(erro, QStringLiteral("timed out after 5"));
    EXPECT_EQ(t.c->Status(), stIdle);
    EXPECT_EQ(servidor.requisicoes().size(), 1); // never sent again by itself
    EXPECT_EQ(t.arquivosenviados().size(), 2);     // the request files stay
}

// Two failures of different kinds: an HTTP answer with status 500, and a connection closed with no
// answer at all. Both must reach the caller under the same fixed beginning.
TEST(EnvioDeLote, AServerErrorOrAnAbruptCloseIsAFailureAndNeverRetried) {
    for (const auto& [cenario, transporte] : {std::pair{"erro500", "Erro HTTP: 500"}, std::pair{"fechar", "Empty reply"}}) {
        SCOPED_TRACE(cenario);
        ServidoreSocialFalso servidor(QString::fromLatin1(cenario));
        Transporte t(&servidor);
        t.carregar(empregador);
        // Ten tries are allowed, yet the server must see one request: without a handler asking for
        // it, the number alone does not cause a repeat. Sending a batch twice could deliver it
        // twice.
        t.c->Configuracoes.WebServices().setTentativas(10);
        confereFalhaDeTransporte(falhade([&] { t.c->Enviar(1); }), QString::fromLatin1(transporte));
        EXPECT_EQ(t.c->Status(), stIdle);
        EXPECT_EQ(servidor.requisicoes().size(), 1);
    }
}

// The handler is asked after each failed try. For calls 1 to 3 it wants a retry; on call 4 the
// counter passes 3, so retentar becomes false and tratado true. The first try and three repeats
// make the four requests expected below.
TEST(EnvioDeLote, ARetryHandlerDecidesTheTriesAndCanTakeTheFailure) {
    ServidoreSocialFalso servidor(QStringLiteral("erro500"));
    Transporte t(&servidor);
    t.carregar(empregador);
    int chamadas = 0;
    t.c->OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&, bool& retentar, bool& tratado) {
        EXPECT_EQ(http, 500);
        retentar = ++chamadas <= 3;
        tratado = !retentar;
    };
    // The handled failure leaves no answer to read: it is reported as such.
    const QString erro = falhade([&] { t.c->Enviar(1); });
    EXPECT_EQ(servidor.requisicoes().size(), 4);
    EXPECT_TRUE(erro.contains(QStringLiteral("Erro ao obter resposta do webservice."))) << erro.toStdString();
}

// The third argument gives the server a certificate from an authority the component was not told
// about. The client breaks off while the secure connection is being set up, so no HTTP request is
// recorded. A TCP connection may well have been accepted, which is why requisicoes is checked and
// not conexoes.
TEST(EnvioDeLote, AServerCertificateOfAnotherAuthorityIsRefused) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processado"), true);
    Transporte t(&servidor);
    t.carregar(empregador);
    confereFalhaDeTransporte(falhade([&] { t.c->Enviar(1); }), QStringLiteral("certificate"));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST(EnvioDeLote, AnExpiredClientCertificateStopsBeforeAnyConnection) {
    ServidoreSocialFalso servidor;
    QTemporaryDir pasta;
    // A validity of -1 days puts the expiry at yesterday. The password is the test authority's
    // because that is the one already set in the component.
    const CertificadoTeste vencido =
        criarcertificadoteste(QStringLiteral("EMPRESA EXEMPLO LTDA:11444777000161"), autoridadeteste().senha, -1);
    QFile f(pasta.filePath(QStringLiteral("vencido.pfx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vencido.pfx);
    f.close();
    Transporte t(&servidor);
    t.carregar(empregador); // signed with the valid certificate
    // The certificate in use is unloaded before the path changes, so that the next use has to read
    // the new file. Both steps come after carregar, which needs the valid certificate for signing.
    t.c->SSL.DescarregarCertificado();
    t.c->Configuracoes.Certificados().setArquivoPFX(f.fileName());
    const QString erro = falhade([&] { t.c->Enviar(1); });
    // validade is in UTC and the message shows a local date, so it is converted first; near
    // midnight the two can fall on different days.
    EXPECT_TRUE(erro.contains("Data de Validade do Certificado já expirou: " +
                              vencido.validade.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"))))
        << erro.toStdString();
    // Connections are counted here, not requests, because the date must be checked before a socket
    // is opened.
    EXPECT_EQ(servidor.conexoes(), 0);
}

// With no server given, the component keeps its built-in addresses. The local-only switch set by
// Transporte must stop the call, and the message names the host it refused.
TEST(EnvioDeLote, AnyHostButThisMachineIsRefusedInTestMode) {
    Transporte t;
    t.carregar(empregador);
    // The built-in list: the government's restricted environment.
    const QString erro = falhade([&] { t.c->Enviar(1); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Endereço Recusado no Modo de Teste (Somente 127.0.0.1): "
                                             "webservices.producaorestrita.esocial.gov.br")))
        << erro.toStdString();
}

// The query needs no earlier submission, just a protocol, so no event is loaded. While the batch
// is in progress the reply has status 101 and an estimate of 30, along with the batch data, and
// the list of events stays empty.
TEST(ConsultaDeLote, StillProcessingGivesTheBatchDataOnly) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processando"));
    Transporte t(&servidor);
    ASSERT_TRUE(t.c->Consultar(QStringLiteral("1.2.202103.0000000000000000042")));
    const TRetConsultaLote& r = t.c->WebServices().ConsultaLote.RetConsultaLote();
    EXPECT_EQ(r.Status.cdResposta, 101);
    EXPECT_EQ(r.Status.tempoEstimadoConclusao, 30);
    EXPECT_EQ(r.DadosRecLote.Protocolo, "1.2.202103.0000000000000000042");
    EXPECT_TRUE(r.RetEventos.isEmpty());
    const QList<QJsonObject> req = servidor.requisicoes();
    ASSERT_EQ(req.size(), 1);
    EXPECT_TRUE(req[0]["erros"].toArray().isEmpty()) << QJsonDocument(req[0]).toJson().toStdString();
    EXPECT_EQ(req[0]["protocolo"].toString(), "1.2.202103.0000000000000000042");
}

// The batch status and those of its events are separate values: the batch has 201, the first event
// 201 and the second 202 with one occurrence. The second event is also marked as a duplicate.
TEST(ConsultaDeLote, ProcessedGivesEachEventAndWritesTheReadTotalizer) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processado"));
    Transporte t(&servidor);
    QList<TeSocialEventos> trocados;
    t.c->OnTransmissaoEventos = [&](const QString&, TeSocialEventos tipo) { trocados << tipo; };
    ASSERT_TRUE(t.c->Consultar(QStringLiteral("1.2.202103.0000000000000000042")));
    EXPECT_EQ(trocados, (QList<TeSocialEventos>{eseEnvioConsulta, eseRetornoConsulta}));
    const TRetConsultaLote r = t.c->WebServices().ConsultaLote.RetConsultaLote();
    EXPECT_EQ(r.Status.cdResposta, 201);
    ASSERT_EQ(r.RetEventos.size(), 2);
    EXPECT_FALSE(r.RetEventos[0].evtDupl);
    EXPECT_TRUE(r.RetEventos[1].evtDupl);
    EXPECT_EQ(r.RetEventos[0].Processamento.cdResposta, 201);
    EXPECT_EQ(r.RetEventos[1].Processamento.cdResposta, 202);
    EXPECT_EQ(r.RetEventos[0].Recibo.nrRecibo, "1.2.0000000000012345678");
    EXPECT_EQ(r.RetEventos[1].Recibo.Hash, "b3V0cm8gaGFzaA==");
    ASSERT_EQ(r.RetEventos[1].Processamento.Ocorrencias.size(), 1);
    EXPECT_EQ(r.RetEventos[1].Processamento.Ocorrencias[0].Codigo, 1012);

    ASSERT_EQ(r.RetEventos[0].tot.size(), 1);
    const TtotCollectionItem& s5001 = r.RetEventos[0].tot[0];
    ASSERT_TRUE(s5001.Evento);
    // The cast throws if the totalizer was read into a class other than TS5001, so the type is
    // checked along with the contents.
    const TEvtBasesTrab& bases = dynamic_cast<TS5001&>(*s5001.Evento).EvtBasesTrab();
    EXPECT_EQ(bases.Id, "ID1114447770000002021030508100000001");
    EXPECT_EQ(bases.IdeEvento.nrRecArqBase, "1.2.0000000000012345678");
    ASSERT_EQ(r.RetEventos[1].tot.size(), 1);
    EXPECT_EQ(r.RetEventos[1].tot[0].tipo, "S1200");
    // A type that is not read into an object leaves Evento empty, but its text is kept in XML, so
    // it can still be written to disk below.
    EXPECT_FALSE(r.RetEventos[1].tot[0].Evento);
    EXPECT_TRUE(r.RetEventos[1].tot[0].XML.contains(QStringLiteral("<evtRemun ")));

    // Every totalizer is written under the event's Id and its type (Arquivos.Salvar); the query's own
    // files keep their fixed names.
    const QString pasta = t.c->Configuracoes.Arquivos().PathSalvar();
    // The name is joined directly to PathSalvar, which must therefore end in a separator. For the
    // first event the result is its Id followed by -S5001.xml.
    QFile total(pasta + r.RetEventos[0].Id + "-S5001.xml");
    ASSERT_TRUE(total.open(QIODevice::ReadOnly)) << total.fileName().toStdString();
    EXPECT_TRUE(total.readAll().contains("<evtBasesTrab Id=\"ID1114447770000002021030508100000001\">"));
    EXPECT_TRUE(QFile::exists(pasta + r.RetEventos[1].Id + "-S1200.xml"));
    EXPECT_TRUE(t.arquivosenviados().contains(QStringLiteral("eSocial-ped-sit.xml")));
    EXPECT_TRUE(t.arquivosenviados().contains(QStringLiteral("eSocial-sit-soap.xml")));
}

// This is the Salvar of Arquivos, a different switch from the one in Geral used above. It decides
// about the totalizer files alone: the reading into Evento goes on as before.
TEST(ConsultaDeLote, WithoutSavingTheTotalizersAreReadButNotWritten) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processado"));
    Transporte t(&servidor);
    t.c->Configuracoes.Arquivos().Salvar = false;
    ASSERT_TRUE(t.c->Consultar(QStringLiteral("1.2.202103.0000000000000000042")));
    const TRetConsultaLote& r = t.c->WebServices().ConsultaLote.RetConsultaLote();
    ASSERT_EQ(r.RetEventos.size(), 2);
    EXPECT_TRUE(r.RetEventos[0].tot[0].Evento);
    EXPECT_FALSE(QFile::exists(t.c->Configuracoes.Arquivos().PathSalvar() + r.RetEventos[0].Id + "-S5001.xml"));
}

// A typed protocol is text: its markup characters are escaped, and the query still fits its schema.
TEST(ConsultaDeLote, TheTypedProtocolIsEscaped) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processando"));
    Transporte t(&servidor);
    // Inserted as it stands, this text would close its element early and open another. The request
    // must carry it escaped, and the server, after decoding, must see exactly what was typed. The
    // ampersand cannot be escaped after the other characters, or the ones their escapes introduce
    // would be escaped again.
    const QString protocolo = QStringLiteral("1.2.3</protocoloEnvio><x>&");
    ASSERT_TRUE(t.c->Consultar(protocolo));
    const QList<QJsonObject> req = servidor.requisicoes();
    ASSERT_EQ(req.size(), 1);
    EXPECT_TRUE(req[0]["erros"].toArray().isEmpty()) << QJsonDocument(req[0]).toJson().toStdString();
    EXPECT_EQ(req[0]["protocolo"].toString(), protocolo);
    EXPECT_TRUE(t.c->WebServices().ConsultaLote.DadosMsg.contains(
        QStringLiteral("<protocoloEnvio>1.2.3&lt;/protocoloEnvio&gt;&lt;x&gt;&amp;</protocoloEnvio>")));
}

// The list written here has an address for sending but none for querying. The lack must be noticed
// before anything else happens: there is no status change and no file, and the same text goes to
// the caller and, with ERRO in front, to the log.
TEST(ConsultaDeLote, WithoutAQueryAddressTheCallIsNotPrepared) {
    Transporte t;
    QFile lista(t.pasta.filePath(QStringLiteral("so-envio.ini")));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    lista.write("[eSocial_H]\nEnviarLoteEventos=https://127.0.0.1:1/x\n");
    lista.close();
    t.c->Configuracoes.Arquivos().setIniServicos(lista.fileName());
    // Addresses loaded earlier are dropped first; otherwise a query address from the built-in list
    // could remain and the call would go ahead.
    t.c->Configuracoes.WebServices().Params.clear();
    t.c->LerParamsIni(false);
    QStringList log;
    t.c->OnGerarLog = [&](const QString& linha, bool&) { log << linha; };
    int mudancas = 0;
    t.c->OnStatusChange = [&](QObject*) { ++mudancas; };
    EXPECT_EQ(falhade([&] { t.c->Consultar(QStringLiteral("1")); }), "URL não definida para: TConsultaLote");
    EXPECT_TRUE(log.contains(QStringLiteral("ERRO: URL não definida para: TConsultaLote")));
    EXPECT_EQ(mudancas, 0);
    EXPECT_TRUE(t.arquivosenviados().isEmpty());
}

// Both envelopes use the prefix v1, but bind it to different namespaces, the submission's and the
// query's. The doubled spaces in the expected beginning are part of the text the component writes.
TEST(ServicosESocial, EnvelopesBindV1ToTheirServiceNamespace) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("processando"));
    Transporte t(&servidor);
    t.carregar(empregador);
    ASSERT_TRUE(t.c->Enviar(1));
    ASSERT_TRUE(t.c->Consultar(QString()));
    const QString envio = t.c->WebServices().EnvioLote.EnvelopeSoap;
    EXPECT_TRUE(envio.startsWith(QStringLiteral(
        "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  "
        "xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><soap:Body>"
        "<v1:EnviarLoteEventos><v1:loteEventos><eSocial")))
        << envio.left(300).toStdString();
    const QString consulta = t.c->WebServices().ConsultaLote.EnvelopeSoap;
    EXPECT_TRUE(consulta.contains(QStringLiteral(
        "xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0\">"
        "<soap:Body><v1:ConsultarLoteEventos><v1:consulta><eSocial")));
    // Here the action is bare; the quotation marks belong to the HTTP header.
    EXPECT_EQ(t.c->WebServices().EnvioLote.SoapAction, acaoenvio);
    // An empty protocol is still sent.
    EXPECT_EQ(servidor.requisicoes().value(1)["protocolo"].toString(), "");
}

} // namespace

namespace {

// The same eleven digits are read in two ways. For a company they are cut to the first eight and
// marked tpInsc 1, so 52998224725 becomes 52998224; for a person they stay whole, with tpInsc 2.
// The length of the number alone does not decide, TipoEmpregador does.
TEST(EnvioDeLote, AnElevenDigitEmployerIsACpfOnlyForAPerson) {
    Transporte t;
    t.carregar(empregador);
    t.c->Configuracoes.Geral().IdEmpregador = QStringLiteral("52998224725");
    for (const auto& [tipo, esperado] : {std::pair{tePessoaJuridica, "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>52998224</nrInsc>"},
                                         std::pair{tePessoaFisica, "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>"}}) {
        // The event loaded above serves both rounds; just the type changes, and Enviar builds the
        // batch anew. DadosMsg can be examined even though each call fails, because it is filled
        // before the address is refused.
        t.c->Configuracoes.Geral().TipoEmpregador = tipo;
        // The built-in list's host is refused in test mode: the batch was built before.
        EXPECT_FALSE(falhade([&] { t.c->Enviar(1); }).isEmpty());
        EXPECT_TRUE(t.c->WebServices().EnvioLote.DadosMsg.contains(QString::fromLatin1(esperado)))
            << t.c->WebServices().EnvioLote.DadosMsg.left(400).toStdString();
    }
}

} // namespace
