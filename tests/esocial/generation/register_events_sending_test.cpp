/*
 * Takes periodic register rows through the whole sending cycle against a fake server: the rows are
 * inserted in the register tables, read through a list procedure, built into signed XML, sent as
 * one batch, and their send state is read back from the same tables. EnvioDosCadastrosPeriodicos
 * holds the shared steps, and the two parameterized suites run them with their own rows, procedure
 * and expected text. Rows must be inserted before lista is called, because the sender works from
 * that snapshot. With the server mode "eco" the sending already ends processed, while "eco-depois"
 * leaves the batch pending until a later consultar.
 */
#include "esocial/generation/event_sending.h"
#include "esocial/generation/register_event_builders.h"

#include "tests/esocial/generation/event_sending_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The monthly registers of 05/2026 of employer 1 (the test certificate's CNPJ 11444777000161, establishment
// 1 of that CNPJ, lotation LOT01) sent from their lists as the periodic list sends them.
class EnvioDosCadastrosPeriodicos : public EnvioDeEventosTeste {
protected:
    // The base SetUp runs first, so the establishment and the lotation are inserted on top of what
    // it prepares.
    void SetUp() override {
        EnvioDeEventosTeste::SetUp();
        // Rows of anp name their establishment only by codigo 1, so the CNPJ given here is the one
        // that must appear as nrInsc in the S-1270 case.
        Establishment(1, 1).name("EMPRESA EXEMPLO MATRIZ").cnpj("11444777000161").insert(db);
        // The S-1270 and S-1280 cases refer to this lotation by its code LOT01.
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) "
                "values (1, 'LOT01', 'MATRIZ', '01', 0, '11444777000161', '515', '0115')");
    }
    // The rows of a register's list, as the periodic list reads them.
    QList<LinhaDeEvento> lista(const QString& procedimento) {
        // The procedure name is joined into the SQL text because an identifier cannot be bound as
        // a parameter. Employer and month are fixed, so a row inserted for another month tests
        // that the list leaves it out.
        Dataset q(conexao);
        q.setSql("select * from " + procedimento + " (1, '2026-05-01')");
        q.open();
        QList<LinhaDeEvento> linhas;
        // linhadalistaperiodica reads the row the dataset stands on, so each line must be taken
        // before q.next() moves on.
        for (q.first(); !q.eof(); q.next())
            linhas << linhadalistaperiodica(q);
        // The rows are already held in linhas when the read ends. Later changes to the tables do
        // not show in the returned list, which the deleted row test relies on.
        conexao.endRead();
        return linhas;
    }
    // Sends the given lines for employer 1 and returns the report, whose lote is the number
    // consultar needs when the answer is still pending.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor, const QList<LinhaDeEvento>& linhas) {
        auto c = componente(servidor);
        EnvioDeEventos envio(conexao, *c, 1, 3);
        // The callback captures the component and the connection by reference, which holds because
        // it is used while gerareenviar runs and both are still alive. It builds the event from
        // the tables at that moment, not from the list alone.
        return envio.gerareenviar(linhas,
                                  [&](const LinhaDeEvento& l) { return montareventoperiodico(conexao, *c, l); });
    }
    // Builds a new component and a new sender, so the batch has to be found again from its number
    // and from what the sending stored, not from anything kept in memory by enviar.
    RelatoDoEnvio consultar(const ServidoreSocialFalso& servidor, int lote) {
        auto c = componente(servidor);
        return EnvioDeEventos(conexao, *c, 1, 3).consultar(lote);
    }
    // Checks the first request the server received: its group, its faults, its signatures and its
    // event elements. A failed ASSERT here leaves only this helper, since it returns void, and the
    // calling test goes on.
    static void conferirlote(const ServidoreSocialFalso& servidor, const QStringList& elementos) {
        // Only the first request is examined, as that is the sending; requests that follow it are
        // not looked at.
        const QList<QJsonObject> pedidos = servidor.requisicoes();
        ASSERT_FALSE(pedidos.isEmpty());
        // The faults the fake server noted in the request must be none, and the whole request is
        // printed when there are some.
        EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
        EXPECT_EQ(pedidos[0]["grupo"].toString(), "3");
        const QJsonArray eventos = pedidos[0]["eventos"].toArray();
        QStringList enviados;
        for (const QJsonValue& e : eventos) {
            // The names are gathered in the order of the batch, because the comparison below
            // checks order and repetition too: two acquisition events need the name listed twice.
            enviados << e.toObject()["elemento"].toString();
            // A missing key also reads as false, so an event without a signature mark fails.
            EXPECT_TRUE(e.toObject()["assinatura"].toBool());
        }
        EXPECT_EQ(enviados, elementos);
    }
};

// Acquisitions of 05/2026. Establishment 11444777000161 bought under two kinds: kind 0 (code 1) from JOSE
// (CPF 12345678909), invoices 101 of 1,000.00 (CP 12.00, RAT 1.00, SENAR 2.00) and 102 of 500.50 (6.01,
// 0.50, 1.00): his totals 1,500.50 / 18.01 / 1.50 / 3.00, the kind's 1,500.50; kind 1 (code 2) from ANA
// (CPF 98765432100), invoice 7 of 833.33 with nothing withheld under process 00012345620264010000 (not
// withheld CP 10.00, RAT 0.83, SENAR 1.67; suspension code 1234567 in the process registry). Establishment
// 11444777000242 bought 200.00 from JOSE under kind 0. Three rows, two establishments: two events.
TEST_F(EnvioDosCadastrosPeriodicos, AcquisitionsGoAsOneEventPerAcquiringEstablishmentWithProducersAndInvoices) {
    // aprseq ties each apr row to its producers in aprdp and its invoices in aprnf. The stored
    // codes differ from those of the event: tipoaq 0 comes out as indAquis 1, and tipcgc 0 as
    // tpInscAdq 1.
    db.exec("insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values "
            "(1, '2026-05-01', 1, 0, 0, '11444777000161')");
    db.exec("insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values "
            "(1, '2026-05-01', 2, 1, 0, '11444777000161')");
    // Another establishment with the same kind as the first row. It must become an event of its
    // own, not a further kind inside the first one.
    db.exec("insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values "
            "(1, '2026-05-01', 3, 0, 0, '11444777000242')");
    // The column order changes here: aprdp lists tipoaq before aprseq, while apr and aprnf list
    // aprseq first. Mind this when copying values from one insert to another.
    db.exec("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values "
            "(1, '2026-05-01', 0, 1, 1, '12345678909', 'JOSE')");
    // The three amounts stored with the producer are those not withheld under the process. They
    // must appear in infoProcJud, while the withheld totals come from the invoice and stay 0.00.
    db.exec("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr, npjapr, vcpret, ratret, "
            "senret) values (1, '2026-05-01', 1, 2, 1, '98765432100', 'ANA', '00012345620264010000', 10.00, 0.83, "
            "1.67)");
    // The same producer as in the first row but under aprseq 3, so his 200.00 must not be added to
    // the 1,500.50 of the first establishment.
    db.exec("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values "
            "(1, '2026-05-01', 0, 3, 1, '12345678909', 'JOSE')");
    // No totals are inserted anywhere, so those in the XML have to be summed from these invoices:
    // 12.00 + 6.01 gives 18.01 for CP, and 1.00 + 0.50 gives 1.50 for RAT.
    const char* notas[] = {
        "(1, '2026-05-01', 1, 0, 1, '12345678909', '2026-05-10', '101', '1', 1000.00, 12.00, 1.00, 2.00)",
        "(1, '2026-05-01', 1, 0, 1, '12345678909', '2026-05-20', '102', '1', 500.50, 6.01, 0.50, 1.00)",
        "(1, '2026-05-01', 2, 1, 1, '98765432100', '2026-05-15', '7', '', 833.33, 0, 0, 0)",
        "(1, '2026-05-01', 3, 0, 1, '12345678909', '2026-05-12', '55', 'A', 200.00, 2.40, 0.20, 0.40)",
    };
    for (const char* n : notas)
        db.exec(QStringLiteral("insert into aprnf (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc, dataem, numero, "
                               "serie, vtotal, vlrcpr, vlrrat, vlrsen) values %1")
                    .arg(QLatin1String(n)));
    // The suspension code exists only in this table and is found through the process number,
    // pajnum here and npjapr in aprdp. Without this row the event would be refused, as the next
    // test shows.
    db.exec("insert into paj (empreg, pajcod, pajnum, pajtip, codsusp) values (1, 1, '00012345620264010000', 1, "
            "'1234567')");

    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const QList<LinhaDeEvento> linhas = lista("esocial_listas1250");
    ASSERT_EQ(linhas.size(), 3);
    // The key joins establishment and month but not the kind. Rows 1 and 2 therefore fall under
    // one key and row 3 under another, which is how three lines give two events.
    EXPECT_EQ(linhas[0].interno, "11444777000161/2026-05");
    const RelatoDoEnvio r = enviar(servidor, linhas);
    // The test stops here when the batch was not processed, and prints the messages and the
    // status, since the checks below need the receipts.
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.status.toStdString();
    conferirlote(servidor, {"evtAqProd", "evtAqProd"});

    const QStringList x = xmls();
    // The count is asserted because x[0] and x[1] are read below and would be out of range with
    // fewer events.
    ASSERT_EQ(x.size(), 2);
    // The month is stored as its first day and written as year and month only; indRetif 1 marks an
    // original event, not a rectification.
    EXPECT_TRUE(x[0].contains("<indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2026-05</perApur>"))
        << x[0].toStdString();
    // One unbroken text is searched for, so the order of the elements is tested along with the
    // values, and an extra element anywhere inside it would fail.
    EXPECT_TRUE(x[0].contains(
        "<infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq><nrInscAdq>11444777000161</nrInscAdq>"
        "<tpAquis><indAquis>1</indAquis><vlrTotAquis>1500.50</vlrTotAquis>"
        "<ideProdutor><tpInscProd>2</tpInscProd><nrInscProd>12345678909</nrInscProd><vlrBruto>1500.50</vlrBruto>"
        "<vrCPDescPR>18.01</vrCPDescPR><vrRatDescPR>1.50</vrRatDescPR><vrSenarDesc>3.00</vrSenarDesc>"
        "<nfs><serie>1</serie><nrDocto>101</nrDocto><dtEmisNF>2026-05-10</dtEmisNF><vlrBruto>1000.00</vlrBruto>"
        "<vrCPDescPR>12.00</vrCPDescPR><vrRatDescPR>1.00</vrRatDescPR><vrSenarDesc>2.00</vrSenarDesc></nfs>"
        "<nfs><serie>1</serie><nrDocto>102</nrDocto><dtEmisNF>2026-05-20</dtEmisNF><vlrBruto>500.50</vlrBruto>"
        "<vrCPDescPR>6.01</vrCPDescPR><vrRatDescPR>0.50</vrRatDescPR><vrSenarDesc>1.00</vrSenarDesc></nfs>"
        "</ideProdutor></tpAquis>"
        "<tpAquis><indAquis>2</indAquis><vlrTotAquis>833.33</vlrTotAquis>"
        "<ideProdutor><tpInscProd>2</tpInscProd><nrInscProd>98765432100</nrInscProd><vlrBruto>833.33</vlrBruto>"
        "<vrCPDescPR>0.00</vrCPDescPR><vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc>"
        "<nfs><nrDocto>7</nrDocto><dtEmisNF>2026-05-15</dtEmisNF><vlrBruto>833.33</vlrBruto>"
        "<vrCPDescPR>0.00</vrCPDescPR><vrRatDescPR>0.00</vrRatDescPR><vrSenarDesc>0.00</vrSenarDesc></nfs>"
        "<infoProcJud><nrProcJud>00012345620264010000</nrProcJud><codSusp>1234567</codSusp>"
        "<vrCPNRet>10.00</vrCPNRet><vrRatNRet>0.83</vrRatNRet><vrSenarNRet>1.67</vrSenarNRet></infoProcJud>"
        "</ideProdutor></tpAquis></ideEstabAdquir></infoAquisProd>"))
        << x[0].toStdString();
    // The total of 200.00 shows that only the invoice of aprseq 3 was counted for this
    // establishment.
    EXPECT_TRUE(x[1].contains("<nrInscAdq>11444777000242</nrInscAdq><tpAquis><indAquis>1</indAquis>"
                              "<vlrTotAquis>200.00</vlrTotAquis>"))
        << x[1].toStdString();

    // Each establishment's rows carry its event's receipt.
    EXPECT_EQ(db.scalar("select list(aprseq || ':' || enviado || ':' || protocolo || ':' || recibo, ' ') from "
                        "(select aprseq, enviado, protocolo, recibo from apr order by aprseq)"),
              "1:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 "
              "2:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 "
              "3:1:1.2.202103.0000000000000000042:1.2.0000000000000000002");
    // loteevento holds one record for each event, not for each row: the three apr rows give two
    // records, each naming its type, its table and its key.
    EXPECT_EQ(db.scalar("select list(tipo || ' ' || tabela || ' ' || interno, '|') from loteevento"),
              "S1250 apr 11444777000161/2026-05|S1250 apr 11444777000242/2026-05");
    // Sent: listed green, and not sent again.
    const RelatoDoEnvio denovo = enviar(servidor, lista("esocial_listas1250"));
    // The list is read again after the answer, so its lines carry the new send state. The messages
    // come once per event, two for the three rows, each with that event's own receipt.
    EXPECT_EQ(denovo.retorno,
              (QStringList{"S1250 11444777000161/2026-05 Aquisição de Produção Rural: S-1250 de 05/2026 Já Enviado "
                           "(Recibo 1.2.0000000000000000001)",
                           "S1250 11444777000242/2026-05 Aquisição de Produção Rural: S-1250 de 05/2026 Já Enviado "
                           "(Recibo 1.2.0000000000000000002)",
                           "Nenhum Evento Para Enviar"}));
    // The count confirms that the second run reached no server at all, beyond what its messages
    // say; both requests belong to the first run.
    EXPECT_EQ(servidor.requisicoes().size(), 2);
}

TEST_F(EnvioDosCadastrosPeriodicos, AProducersProcessOutsideTheProcessRegistrySendsNothing) {
    db.exec("insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values "
            "(1, '2026-05-01', 1, 0, 0, '11444777000161')");
    // The process number has no match in paj, so there is no suspension code to write and the
    // event cannot be built.
    db.exec("insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr, npjapr, vcpret) values "
            "(1, '2026-05-01', 0, 1, 1, '12345678909', 'JOSE', '00099999920264010000', 5.00)");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, lista("esocial_listas1250"));
    // The refusal comes back as a message that starts with the type and key of the event, and the
    // run still ends normally with its closing line.
    EXPECT_EQ(r.retorno, (QStringList{"S1250 11444777000161/2026-05 Aquisição de Produção Rural: Processo "
                                      "00099999920264010000 Não Cadastrado nos Processos Judiciais",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    // coalesce is needed because joining a null in SQL makes the whole text null, which would hide
    // the value of enviado.
    EXPECT_EQ(db.scalar("select enviado || ':' || coalesce(protocolo, '-') from apr"), "0:-");
}

// Union contributions of 05/2026: the compulsory one (kind 0, code 1) of 123.45 to union 11222333000181 and
// the assistance one (kind 2, code 3) of 50.00 to union 33000167000101: one event with both. Its first
// query finds the batch still processing: the rows keep its protocol, not sent; the next query answers.
TEST_F(EnvioDosCadastrosPeriodicos, UnionContributionsGoAsOneEventOfTheMonthAndTheRowsFollowItsAnswers) {
    db.exec("insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '2026-05-01', '11222333000181', 0, 123.45)");
    db.exec("insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '2026-05-01', '33000167000101', 2, 50.00)");
    // An inactive row, marked by ativo 9. Its kind 1 sorts between the other two, so it is the
    // middle entry in both state texts below and must stay untouched.
    db.exec("insert into csp (empreg, meseano, perapur, cnpjsindic, tpcontribsind, vlrcontribsind, ativo) values "
            "(1, '2026-05-01', '2026-05-01', '33000167000101', 1, 99.99, 9)");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
    const QList<LinhaDeEvento> linhas = lista("esocial_listas1300");
    // Two lines for three rows: the inactive one is already left out by the list.
    ASSERT_EQ(linhas.size(), 2);
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.enviado) << r.retorno.join(u'|').toStdString();
    // The batch was accepted but has no answer yet, so it counts as sent and not as processed.
    EXPECT_FALSE(r.processado);
    conferirlote(servidor, {"evtContrSindPatr"});
    const QStringList x = xmls();
    ASSERT_EQ(x.size(), 1);
    EXPECT_TRUE(x[0].contains("<perApur>2026-05</perApur>")) << x[0].toStdString();
    // The text runs from the first contribution to the closing tag of the event, so the inactive
    // row's 99.99 would break the match if written between or after the two.
    EXPECT_TRUE(x[0].contains("<contribSind><cnpjSindic>11222333000181</cnpjSindic><tpContribSind>1</tpContribSind>"
                              "<vlrContribSind>123.45</vlrContribSind></contribSind>"
                              "<contribSind><cnpjSindic>33000167000101</cnpjSindic><tpContribSind>3</tpContribSind>"
                              "<vlrContribSind>50.00</vlrContribSind></contribSind></evtContrSindPatr>"))
        << x[0].toStdString();
    // The protocol is stored at the sending, while enviado stays 0 and the receipt stays null
    // until the answer. A protocol alone therefore does not mean that a row was sent.
    EXPECT_EQ(db.scalar("select list(enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, '-'), ' ') "
                        "from (select * from csp order by tpcontribsind)"),
              "0:1.2.202103.0000000000000000042:- 0:-:- 0:1.2.202103.0000000000000000042:-");

    // The lote of the first report is all that links this query to the sending.
    const RelatoDoEnvio resposta = consultar(servidor, r.lote);
    ASSERT_TRUE(resposta.processado) << resposta.status.toStdString();
    // Only whether envio is filled is compared, shown as E, because its value is not fixed by the
    // test. The inactive row still has neither protocol nor receipt.
    EXPECT_EQ(db.scalar("select list(enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, '-') || ':' "
                        "|| iif(envio is null, '-', 'E'), ' ') from (select * from csp order by tpcontribsind)"),
              "1:1.2.202103.0000000000000000042:1.2.0000000000000000001:E 0:-:-:- "
              "1:1.2.202103.0000000000000000042:1.2.0000000000000000001:E");
}

TEST_F(EnvioDosCadastrosPeriodicos, AContributionOfNoKindOfTheEventSendsNothing) {
    // Kinds 0 and 2 become codes 1 and 3 in the test above, but 4 has no code in the event. The
    // message quotes the stored number 4 and names the union, so the row can be found.
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '11222333000181', 4, 10.00)");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, lista("esocial_listas1300"));
    EXPECT_EQ(r.retorno, (QStringList{"S1300 11444777000161/2026-05 Contribuição Sindical Patronal: Tipo de "
                                      "Contribuição 4 Inválido do Sindicato 11222333000181",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(EnvioDosCadastrosPeriodicos, ARowDeletedAfterTheListWasReadSendsNothing) {
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '11222333000181', 0, 10.00)");
    const QList<LinhaDeEvento> linhas = lista("esocial_listas1300");
    // Proves that the row was active and listed; otherwise the refusal below could come from an
    // empty list.
    ASSERT_EQ(linhas.size(), 1);
    // The change must come after lista: the line in memory still looks valid, and only the
    // builder, reading the table again, can notice that its row is gone.
    db.exec("update csp set ativo=9");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, linhas);
    EXPECT_EQ(r.retorno, (QStringList{"S1300 11444777000161/2026-05 Contribuição Sindical Patronal: Cadastro do "
                                      "S-1300 de 05/2026 Não Localizado",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    // A refused event leaves no batch record either, so nothing remains that a later query could
    // take for a sending.
    EXPECT_EQ(db.scalar("select count(*) from loteevento"), "0");
}

// The other registers, each sent from its list, valid and signed, its key fields to the cent and its rows
// sent with the receipt.
struct CasoDeCadastro {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* nome;
    // Inserts run in this order before the list is read, including rows meant to stay out, such as
    // the one of another month in anp.
    QStringList dados;
    // The list procedure, called by lista with the employer and the month.
    const char* lista;
    const char* elemento;
    // Texts the XML must contain. They are compared as characters, so the number of decimals
    // counts: a factor inserted as 0.56 has to appear as 0.5600, while amounts and the percentage
    // keep two.
    QStringList trechos;
    const char* linhas; // the register's rows of the event
};

// Joins the shared fixture with the parameter interface, which gives TEST_P both the helpers and
// GetParam.
class EnvioDeCadastro : public EnvioDosCadastrosPeriodicos, public ::testing::WithParamInterface<CasoDeCadastro> {};

TEST_P(EnvioDeCadastro, IsSentFromItsListAndItsRowsTakeTheReceipt) {
    const CasoDeCadastro& caso = GetParam();
    for (const QString& sql : caso.dados)
        db.exec(sql);
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, lista(caso.lista));
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.status.toStdString();
    // Exactly one event is expected, so a register split into two events would fail here.
    conferirlote(servidor, {caso.elemento});
    const QStringList x = xmls();
    ASSERT_EQ(x.size(), 1);
    EXPECT_TRUE(x[0].contains("<perApur>2026-05</perApur>")) << x[0].toStdString();
    for (const QString& trecho : caso.trechos)
        EXPECT_TRUE(x[0].contains(trecho)) << trecho.toStdString() << "\n" << x[0].toStdString();
    // The case's text is placed right after "from", so it may carry its own condition, as anp does
    // to leave out the row of the other month. distinct folds rows with the same state into one
    // entry.
    EXPECT_EQ(db.scalar(QStringLiteral("select list(distinct enviado || ':' || protocolo || ':' || recibo) from %1")
                            .arg(QLatin1String(caso.linhas))),
              "1:1.2.202103.0000000000000000042:1.2.0000000000000000001");
}

// S-1260: the seller's CAEPF 12345678900100 sold 2,000.00 under kind 1 (code 3) to buyer 11444777000161 on
// invoice 9 (CP 24.00, RAT 2.00, SENAR 4.00), its contributions suspended under process
// 00012345620264010000 (1,200.00 / 100.00 / 200.00; suspension 1234567).
// S-1270: establishment 1 (CNPJ) on LOT01: bases 3,000.00, 15 years 100.00, 13th 250.00, FGTS 3,000.00,
// withheld 240.00; the same lotation's row of establishment 1 in 04/2026 stays out.
// S-1280: the contribution partly substituted (code 2) with 25.50 % of reduction, factors 0.1234 and
// 0.5600 for concurrent activities, port operator 11222333000181.
INSTANTIATE_TEST_SUITE_P(
    Cadastros, EnvioDeCadastro,
    ::testing::Values(
        CasoDeCadastro{
            "Comercializacao",
            {"insert into cpr (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc) values (1, '2026-05-01', 1, 1, 1, "
             "'12345678900100')",
             "insert into cprdp (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc, nomepr) values (1, '2026-05-01', 1, "
             "1, 0, '11444777000161', 'EMPRESA EXEMPLO')",
             "insert into cprnf (empreg, cprmac, cprseq, tipoaq, tipcgc, numcgc, dataem, numero, serie, vtotal, "
             "vlrcpr, vlrrat, vlrsen) values (1, '2026-05-01', 1, 1, 0, '11444777000161', '2026-05-08', '9', '2', "
             "2000.00, 24.00, 2.00, 4.00)",
             "insert into cprpj (empreg, tipoaq, cprmac, cprseq, nrprocjud, vrcpnret, vrratnret, vrsenarnret) values "
             "(1, 1, '2026-05-01', 1, '00012345620264010000', 1200.00, 100.00, 200.00)",
             "insert into paj (empreg, pajcod, pajnum, pajtip, codsusp) values (1, 1, '00012345620264010000', 1, "
             "'1234567')"},
            "esocial_listas1260",
            "evtComProd",
            {"<infoComProd><ideEstabel><nrInscEstabRural>12345678900100</nrInscEstabRural><tpComerc>"
             "<indComerc>3</indComerc><vrTotCom>2000.00</vrTotCom><ideAdquir><tpInsc>1</tpInsc>"
             "<nrInsc>11444777000161</nrInsc><vrComerc>2000.00</vrComerc><nfs><serie>2</serie><nrDocto>9</nrDocto>"
             "<dtEmisNF>2026-05-08</dtEmisNF><vlrBruto>2000.00</vlrBruto><vrCPDescPR>24.00</vrCPDescPR>"
             "<vrRatDescPR>2.00</vrRatDescPR><vrSenarDesc>4.00</vrSenarDesc></nfs></ideAdquir>"
             "<infoProcJud><tpProc>2</tpProc><nrProc>00012345620264010000</nrProc><codSusp>1234567</codSusp>"
             "<vrCPSusp>1200.00</vrCPSusp><vrRatSusp>100.00</vrRatSusp><vrSenarSusp>200.00</vrSenarSusp>"
             "</infoProcJud></tpComerc></ideEstabel></infoComProd>"},
            "cpr where ativo=1"},
        CasoDeCadastro{
            "Avulsos",
            {"insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00, vrbccp15, vrbccp20, vrbccp25, vrbccp13, "
             "vrbcfgts, vrdesccp) values (1, '2026-05-01', 1, 'LOT01', 3000.00, 100.00, 0, 0, 250.00, 3000.00, 240.00)",
             "insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00) values (1, '2026-04-01', 1, 'LOT01', "
             "777.77)"},
            "esocial_listas1270",
            "evtContratAvNP",
            {"<remunAvNP><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao>"
             "<vrBcCp00>3000.00</vrBcCp00><vrBcCp15>100.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20>"
             "<vrBcCp25>0.00</vrBcCp25><vrBcCp13>250.00</vrBcCp13><vrBcFgts>3000.00</vrBcFgts>"
             "<vrDescCP>240.00</vrDescCP></remunAvNP></evtContratAvNP>"},
            "anp where anpmac='2026-05-01'"},
        CasoDeCadastro{
            "InformacoesComplementares",
            {"insert into infcep (empreg, meseano, perapur, indsubstpatr, percredcontrib, fatormes, fator13) values "
             "(1, '2026-05-01', '2026-05-01', 1, 25.50, 0.1234, 0.56)",
             "insert into icop (empreg, meseano, codlotacao, cnpjopportuario) values (1, '2026-05-01', 'LOT01', "
             "'11222333000181')"},
            "esocial_listas1280",
            "evtInfoComplPer",
            {"<infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>25.50</percRedContrib></infoSubstPatr>"
             "<infoSubstPatrOpPort><cnpjOpPortuario>11222333000181</cnpjOpPortuario></infoSubstPatrOpPort>"
             "<infoAtivConcom><fatorMes>0.1234</fatorMes><fator13>0.5600</fator13></infoAtivConcom>"},
            "infcep"}),
    [](const ::testing::TestParamInfo<CasoDeCadastro>& i) { return std::string(i.param.nome); });

// A row added to the register's month while its event is on the way (after the event was built, before its
// answer) was never in the event: the answer marks the rows built, by their keys, and leaves it unsent.
struct CasoDeLinhaNova {
    const char* nome;
    // Rows present when the list is read; these are the ones the event carries.
    QStringList dados;
    const char* lista;
    // It belongs to the same month, and for S-1250 and S-1260 to the same registration as the
    // built row, so it differs only by its own key.
    const char* nova;    // the row added once the event is built
    // A complete query, because the key column changes with the register. It sorts inside a
    // subquery so that the entries come in a fixed order.
    const char* estados; // each row's key and send state, enviado:protocolo:recibo
    // The built row comes first with protocol and receipt, and the added one follows as 0:-:-,
    // with nothing written to it.
    const char* esperado;
};

class LinhaNovaDoCadastro : public EnvioDosCadastrosPeriodicos,
                            public ::testing::WithParamInterface<CasoDeLinhaNova> {};

TEST_P(LinhaNovaDoCadastro, AddedWhileTheEventIsOnTheWayStaysUnsent) {
    const CasoDeLinhaNova& caso = GetParam();
    for (const QString& sql : caso.dados)
        db.exec(sql);
    // The answer comes on the query after the sending: the row added meanwhile sees the protocol written
    // and then the receipts.
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco-depois"));
    // The component and the sender are created here instead of through enviar, because this test
    // needs a callback of its own and queries with the same sender.
    auto c = componente(servidor);
    EnvioDeEventos envio(conexao, *c, 1, 3);
    const RelatoDoEnvio r = envio.gerareenviar(lista(caso.lista), [&](const LinhaDeEvento& l) {
        // The event has to be built before the insert. In the reverse order the new row would be
        // in the table when the builder reads it, and could rightly be marked as sent.
        const EventoMontado m = montareventoperiodico(conexao, *c, l);
        db.exec(QString::fromLatin1(caso.nova));
        return m;
    });
    // Without a sent batch r.lote would be of no use to the query below.
    ASSERT_TRUE(r.enviado) << r.retorno.join(u'|').toStdString();
    ASSERT_TRUE(envio.consultar(r.lote).processado);
    // Marking by month or by establishment instead of by the keys built would give the added row a
    // protocol or a receipt and change this text.
    EXPECT_EQ(db.scalar(QString::fromLatin1(caso.estados)), QString::fromLatin1(caso.esperado));
    // The event carried only the rows built.
    EXPECT_EQ(xmls().size(), 1);
}

// S-1300: union 11222333000181's compulsory 123.45 built; 33000167000101's assistance 50.00 added.
// S-1250: establishment 11444777000161's kind 0 built; its kind 1 (aprseq 2) added.
// S-1260: CAEPF 12345678900100's kind 1 built; its kind 3 (cprseq 2) added.
// S-1270: establishment 1 on LOT01 built; establishment 2's row on LOT01 added.
INSTANTIATE_TEST_SUITE_P(
    Cadastros, LinhaNovaDoCadastro,
    ::testing::Values(
        CasoDeLinhaNova{
            "ContribuicaoSindical",
            {"insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-05-01', "
             "'11222333000181', 0, 123.45)"},
            "esocial_listas1300",
            "insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values (1, '2026-05-01', "
            "'33000167000101', 2, 50.00)",
            "select list(cnpjsindic || ':' || enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, "
            "'-'), ' ') from (select * from csp order by cnpjsindic)",
            "11222333000181:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 33000167000101:0:-:-"},
        CasoDeLinhaNova{
            "Aquisicao",
            {"insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-05-01', 1, 0, 0, "
             "'11444777000161')",
             "insert into aprdp (empreg, aprmac, tipoaq, aprseq, tipcgc, numcgc, nomepr) values (1, '2026-05-01', 0, "
             "1, 1, '12345678909', 'JOSE')"},
            "esocial_listas1250",
            "insert into apr (empreg, aprmac, aprseq, tipoaq, tipcgc, numcgc) values (1, '2026-05-01', 2, 1, 0, "
            "'11444777000161')",
            "select list(aprseq || ':' || enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, '-'), "
            "' ') from (select * from apr order by aprseq)",
            "1:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 2:0:-:-"},
        CasoDeLinhaNova{
            "Comercializacao",
            {"insert into cpr (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc) values (1, '2026-05-01', 1, 1, 1, "
             "'12345678900100')"},
            "esocial_listas1260",
            "insert into cpr (empreg, cprmac, tipoaq, cprseq, tipcgc, numcgc) values (1, '2026-05-01', 3, 2, 1, "
            "'12345678900100')",
            "select list(cprseq || ':' || enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, '-'), "
            "' ') from (select * from cpr order by cprseq)",
            "1:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 2:0:-:-"},
        CasoDeLinhaNova{
            "Avulsos",
            {"insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00) values (1, '2026-05-01', 1, 'LOT01', "
             "3000.00)"},
            "esocial_listas1270",
            "insert into anp (empreg, anpmac, codigo, codlotacao, vrbccp00) values (1, '2026-05-01', 2, 'LOT01', "
            "500.00)",
            "select list(codigo || ':' || enviado || ':' || coalesce(protocolo, '-') || ':' || coalesce(recibo, '-'), "
            "' ') from (select * from anp order by codigo)",
            "1:1:1.2.202103.0000000000000000042:1.2.0000000000000000001 2:0:-:-"}),
    [](const ::testing::TestParamInfo<CasoDeLinhaNova>& i) { return std::string(i.param.nome); });

} // namespace
