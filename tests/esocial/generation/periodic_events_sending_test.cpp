/*
 * Tests of the monthly worker events: remunerations (S1200 and S1202), payments (S1210) and their
 * exclusions, followed from the stored calculations to what a fake server receives. A test adds
 * workers and calculation rows to those of SetUp, reads a list from a stored procedure through
 * lista(), and hands the rows to enviar(), which builds an event from a row with
 * montareventoperiodico and sends what could be built. It then compares the recorded requests, the
 * XML and the rows of e1200, e1202 or e1210. The database is the shared state: a list read again
 * after a sending or an exclusion shows other flags or other rows.
 */
#include "esocial/generation/event_sending.h"
#include "esocial/generation/periodic_event_builders.h"

#include "tests/esocial/generation/event_sending_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The periodic list's rows of 05/2026 sent as the list sends them. Employer 1 has the test certificate's
// CNPJ; MARIA (establishment 1, code 10, category 101, lotation LOT01) has the monthly calculation of
// 05/2026 as the payroll stored it: salary (item 1) 2,000.00, INSS (5001) 150.00 — 7.5 % of 2,000.00,
// the first band of 2026 — earnings 2,000.00, deductions 150.00 and the net (9005) 2,000.00 - 150.00 =
// 1,850.00; her registration number is 0010. The calendar pays the monthly payroll of 05/2026 on 29/05/2026.
class EnvioDeEventosPeriodicos : public EnvioDeEventosTeste {
protected:
    // The rows build on one another: the calculation belongs to worker 10, who belongs to
    // establishment 1 and lotation LOT01, and the calendar gives the day on which that payroll is
    // paid. Tests that need a gap take one of these away again.
    void SetUp() override {
        EnvioDeEventosTeste::SetUp();
        Establishment(1, 1).name("EMPRESA EXEMPLO MATRIZ").cnpj("11444777000161").insert(db);
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) "
                "values (1, 'LOT01', 'MATRIZ', '01', 0, '11444777000161', '515', '0115')");
        Worker(1, 10)
            .employer(1)
            .name("MARIA")
            .admitted(QDate(2024, 3, 1))
            .salary("2000.00")
            .cpf("12345678909")
            .pis("17033259504")
            .set("cateso", "101")
            .set("lotacao", "LOT01")
            .set("funmat", "0010")
            .insert(db);
        calculado(10,
                  {{1, "2000.00"}, {5001, "150.00"}, {9003, "2000.00"}, {9004, "150.00"}, {9005, "1850.00"}});
        // calculo 0 is the monthly payroll; the 13th salary's first instalment uses 2. This date
        // becomes the payment's dtPgto.
        db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-05-01', 0, "
                "'2026-05-29')");
    }
    // Stores a monthly calculation (calesp 1) for May 2026 in establishment 1, one row per item.
    // Other months and kinds of calculation are inserted by the tests themselves. The values go
    // into the statement unquoted, so they must be written as numbers with a point. Inside the
    // loop, valor is the amount and hides the fixture's query function.
    void calculado(int funcod, const QList<QPair<int, QString>>& itens) {
        for (const auto& [item, valor] : itens)
            db.exec(QStringLiteral("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                                   "values (1, %1, '2026-05-01', 1, %2, %3, 1)")
                        .arg(funcod)
                        .arg(item)
                        .arg(valor));
    }
    // Not part of SetUp: other tests give code 11 or this CPF to a different worker, and their
    // lists would hold him as well.
    void joaoemrescisao() {
        // JOAO (code 11, salary 2,400.00) is dismissed on 15/05/2026, his termination under way (funcon 83)
        // paid on 22/05/2026. His termination calculation of 05/2026 stored the balance of salary of 15 days,
        // 2,400.00 / 30 x 15 = 1,200.00, the INSS on it at the first band's 7.5 %, 90.00, no income tax
        // (base 1,200.00 - 90.00 = 1,110.00, below the exempt band), so the net 1,200.00 - 90.00 = 1,110.00
        // (9005), recorded paid as item 5014. The month's payroll copies the termination's items (kind 1), so
        // the list shows his 1,110.00, and it is not paid again as a payroll.
        Worker(1, 11)
            .employer(1)
            .name("JOAO")
            .admitted(QDate(2025, 2, 3))
            .salary("2400.00")
            .cpf("11144477735")
            .pis("12056789020")
            .set("cateso", "101")
            .set("lotacao", "LOT01")
            .set("funcon", 83)
            .set("resafa", QDate(2026, 5, 15))
            .set("respag", QDate(2026, 5, 22))
            .insert(db);
        // Kind 4 is the termination's own calculation. Item 5014 repeats the net of 9005,
        // 1,110.00, as already paid.
        for (const auto& [item, valor] : QList<QPair<int, QString>>{{1, "1200.00"},
                                                                    {5001, "90.00"},
                                                                    {9003, "1200.00"},
                                                                    {9004, "90.00"},
                                                                    {9005, "1110.00"},
                                                                    {5014, "1110.00"}})
            db.exec(QStringLiteral("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                                   "values (1, 11, '2026-05-01', 4, %1, %2, 1)")
                        .arg(item)
                        .arg(valor));
        // These kind 1 rows are the payroll's copy. They carry 5014 too, and no payment with the
        // statement 1-1-11 is expected from them.
        calculado(11, {{1, "1200.00"}, {5001, "90.00"}, {9005, "1110.00"}, {5014, "1110.00"}});
    }
    // The list of a button of the periodic list, as it opens it.
    QList<LinhaDeEvento> lista(const QString& procedimento) {
        // The procedure's name and arguments come as ready text. The rows are turned into
        // LinhaDeEvento while the dataset is open, and the read is ended afterwards, so that the
        // sending starts without it.
        Dataset q(conexao);
        q.setSql("select * from " + procedimento);
        q.open();
        QList<LinhaDeEvento> linhas;
        for (q.first(); !q.eof(); q.next())
            linhas << linhaperiodica(q);
        conexao.endRead();
        return linhas;
    }
    // The third argument chooses the regime: 0 lists the workers of S1200, while 1 is used for the
    // public servants of S1202.
    QList<LinhaDeEvento> remuneracoes() { return lista("sp_esocial1200 (1, '2026-05-01', 0, 0, 9)"); }
    QList<LinhaDeEvento> pagamentos() { return lista("sp_esocial1210 (1, '2026-05-01', 0, 9)"); }
    QList<LinhaDeEvento> exclusoes1200() { return lista("sp_esocialexcluir1200 (1, '2026-05-01', 0, 0)"); }
    // Every call makes a new component on the given server, so several calls on one server add to
    // the same list of requests. Inclusions go as group 3, the default; exclusions pass
    // grupodaslinhasperiodicas(true), which gives 2. The component is declared before envio and
    // the builder, which both use it, and so outlives them.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor, const QList<LinhaDeEvento>& linhas,
                         int grupo = 3) {
        auto c = componente(servidor);
        EnvioDeEventos envio(conexao, *c, 1, grupo);
        return envio.gerareenviar(
            linhas, [&](const LinhaDeEvento& l) { return montareventoperiodico(conexao, *c, l); });
    }
    // pedido counts queries as well as sendings: with one query after each batch, the second batch
    // is request 2.
    static QString elemento(const ServidoreSocialFalso& s, int pedido = 0) {
        return s.requisicoes().value(pedido)["eventos"].toArray()[0].toObject()["elemento"].toString();
    }
};

TEST_F(EnvioDeEventosPeriodicos, TheMonthsRemunerationGoesWithTheStoredItemsByTheirPayItemCodes) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const QList<LinhaDeEvento> linhas = remuneracoes();
    ASSERT_EQ(linhas.size(), 1);
    // A row is named by CPF and month, not by the worker's code; loteevento and the messages use
    // the same name.
    EXPECT_EQ(linhas[0].interno, "12345678909/2026-05");
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.status.toStdString();

    const QList<QJsonObject> pedidos = servidor.requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
    EXPECT_EQ(pedidos[0]["grupo"].toString(), "3");
    EXPECT_EQ(elemento(servidor), "evtRemun");
    EXPECT_TRUE(pedidos[0]["eventos"].toArray()[0].toObject()["assinatura"].toBool());

    // ideDmDev 1-1-10 below is made of the kind of calculation (calesp 1), the establishment 1 and
    // the worker's code 10. The payment has to use the same name, since that is what links it to
    // this statement.
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2026-05</perApur>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>"
        "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>17033259504</nisTrab></ideTrabalhador>"))
        << xml.toStdString();
    // The totals (9003 to 9005) are no pay items of S-1010 and stay out.
    EXPECT_TRUE(xml.contains(
        "<dmDev><ideDmDev>1-1-10</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot>"
        "<tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao>"
        "<remunPerApur><matricula>0010</matricula>"
        "<itensRemun><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><vrRubr>2000.00</vrRubr></itensRemun>"
        "<itensRemun><codRubr>5001</codRubr><ideTabRubr>1</ideTabRubr><vrRubr>150.00</vrRubr></itensRemun>"
        "</remunPerApur></ideEstabLot></infoPerApur></dmDev>"))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("<codRubr>9005</codRubr>"));

    EXPECT_EQ(valor("select tipo || ' ' || tabela || ' ' || interno || ' ' || operacao from loteevento"),
              "S1200 e1200 12345678909/2026-05 I");
    EXPECT_EQ(valor("select enviado || ' ' || ativo || ' ' || protocolo || ' ' || recibo from e1200 "
                    "where empreg=1 and funcpf='12345678909' and funmac='2026-05-01'"),
              "1 1 1.2.202103.0000000000000000042 1.2.0000000000000000001");
    // Listed as sent; sending the list again sends nothing.
    conexao.endRead();
    Dataset q(conexao);
    q.setSql("select enviado, recibo from sp_esocial1200 (1, '2026-05-01', 0, 0, 9)");
    q.open();
    EXPECT_EQ(q.field("enviado").asInteger(), 1);
    EXPECT_EQ(q.field("recibo").asString(), "1.2.0000000000000000001");
    conexao.endRead();
    // The list still offers the worker, now with her receipt; it is the sending that turns her
    // away with a message, before anything reaches the server. The request count therefore stays
    // at 2.
    const RelatoDoEnvio denovo = enviar(servidor, remuneracoes());
    EXPECT_EQ(denovo.retorno,
              (QStringList{"S1200 12345678909/2026-05 MARIA: S-1200 de 05/2026 Já Enviado (Recibo "
                           "1.2.0000000000000000001): Exclua-o Antes de Enviar de Novo",
                           "Nenhum Evento Para Enviar"}));
    EXPECT_EQ(servidor.requisicoes().size(), 2);
}

// The payment goes without its remuneration having been sent before: the event is built from the
// stored calculation and the calendar, and e1200 is still empty.
TEST_F(EnvioDeEventosPeriodicos, ThePaymentsCarryTheNetOnTheCalendarsDayNamingTheStatementOfTheRemuneration) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const QList<LinhaDeEvento> linhas = pagamentos();
    ASSERT_EQ(linhas.size(), 1);
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
    EXPECT_EQ(pedidos[0]["grupo"].toString(), "3");
    EXPECT_EQ(elemento(servidor), "evtPgtos");
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<perApur>2026-05</perApur>")) << xml.toStdString();
    // dtPgto comes from the calendar, vrLiq from item 9005, and ideDmDev is the name the
    // remuneration gives its statement, 1-1-10.
    EXPECT_TRUE(
        xml.contains("<ideBenef><cpfBenef>12345678909</cpfBenef><infoPgto><dtPgto>2026-05-29</dtPgto>"
                     "<tpPgto>1</tpPgto><indResBr>S</indResBr><detPgtoFl><perRef>2026-05</perRef>"
                     "<ideDmDev>1-1-10</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1850.00</vrLiq></detPgtoFl>"
                     "</infoPgto></ideBenef>"))
        << xml.toStdString();
    // The row notes which payments the event held, with one code per column: M for the monthly
    // payroll, while quinzenal and ferias are empty. The bars keep empty columns apart.
    EXPECT_EQ(valor("select enviado || ' ' || recibo || ' ' || mensal || '|' || quinzenal || '|' || ferias "
                    "from e1210 where funcpf='12345678909' and funmac='2026-05-01'"),
              "1 1.2.0000000000000000001 M||");

    // Its exclusion names it by kind and receipt.
    const QList<LinhaDeEvento> exclusoes = lista("sp_esocialexcluir1210 (1, '2026-05-01', 0)");
    ASSERT_EQ(exclusoes.size(), 1);
    ASSERT_TRUE(enviar(servidor, exclusoes, grupodaslinhasperiodicas(true)).processado);
    EXPECT_TRUE(
        ultimoxml().contains("<tpEvento>S-1210</tpEvento><nrRecEvt>1.2.0000000000000000001</nrRecEvt>"))
        << ultimoxml().toStdString();
    // An excluded event's row isn't deleted; ativo 9 marks it.
    EXPECT_EQ(valor("select ativo from e1210"), "9");
}

TEST_F(EnvioDeEventosPeriodicos, AnExclusionNamesTheSentEventsReceiptGoesAsGroupTwoAndOffersTheEventAgain) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    ASSERT_TRUE(enviar(servidor, remuneracoes()).processado);
    // Read now, because the later inclusion brings a new receipt, and the exclusion has to name
    // the one it cancels.
    const QString recibo = valor("select recibo from e1200");
    const QList<LinhaDeEvento> linhas = exclusoes1200();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].operacao, "E");
    const RelatoDoEnvio r = enviar(servidor, linhas, grupodaslinhasperiodicas(true));
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    // Two batches with one query each: requests 0 and 1 are the inclusion, 2 and 3 the exclusion,
    // hence index 2 below.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_TRUE(pedidos[2]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[2]).toJson().toStdString();
    EXPECT_EQ(pedidos[2]["grupo"].toString(), "2");
    EXPECT_EQ(elemento(servidor, 2), "evtExclusao");
    const QString xml = ultimoxml();
    EXPECT_TRUE(
        xml.contains("<infoExclusao><tpEvento>S-1200</tpEvento><nrRecEvt>" + recibo +
                     "</nrRecEvt><ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>17033259504</nisTrab>"
                     "</ideTrabalhador><ideFolhaPagto><indApuracao>1</indApuracao><perApur>2026-05</perApur>"
                     "</ideFolhaPagto></infoExclusao>"))
        << xml.toStdString();
    // The exclusion's protocol goes into its own column. The value equals the inclusion's because
    // the fake server answers both with the same number.
    EXPECT_EQ(valor("select ativo || ' ' || protocoloexc from e1200"), "9 1.2.202103.0000000000000000042");
    // Three states in turn: gone from the exclusion list, back in the sending list as unsent, then
    // sent anew with receipt 3, since the exclusion itself took 2.
    EXPECT_TRUE(exclusoes1200().isEmpty());
    EXPECT_EQ(valor("select enviado from sp_esocial1200 (1, '2026-05-01', 0, 0, 9)"), "0");
    // Offered again, it goes as a new inclusion.
    ASSERT_TRUE(enviar(servidor, remuneracoes()).processado);
    EXPECT_EQ(valor("select ativo || ' ' || enviado || ' ' || recibo from e1200"),
              "1 1 1.2.0000000000000000003");
}

TEST_F(EnvioDeEventosPeriodicos, APublicServantsRemunerationGoesAsS1202WithoutLotationAndIsPaidAsSuch) {
    // PEDRO, of a proper regime (category 301, no bond of employment, so no registration), without a
    // lotation: salary 3,000.00, net 3,000.00.
    Worker(1, 20)
        .employer(1)
        .name("PEDRO")
        .admitted(QDate(2024, 3, 1))
        .cpf("11144477735")
        .set("cateso", "301")
        .set("funrpp", 1)
        .insert(db);
    // No 9003 or 9004 is stored: item 1 goes into the remuneration and 9005 into the payment, and
    // these two are enough.
    calculado(20, {{1, "3000.00"}, {9005, "3000.00"}});
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const QList<LinhaDeEvento> linhas = lista("sp_esocial1200 (1, '2026-05-01', 1, 0, 9)");
    ASSERT_EQ(linhas.size(), 1);
    ASSERT_TRUE(enviar(servidor, linhas).processado);
    EXPECT_TRUE(servidor.requisicoes()[0]["erros"].toArray().isEmpty())
        << QJsonDocument(servidor.requisicoes()[0]).toJson().toStdString();
    EXPECT_EQ(elemento(servidor), "evtRmnRPPS");
    // In this event the category stands inside remunPerApur, where S1200 has it beside ideDmDev,
    // and there is neither codLotacao nor matricula.
    EXPECT_TRUE(
        ultimoxml().contains("<dmDev><ideDmDev>1-1-20</ideDmDev><infoPerApur><ideEstab><tpInsc>1</tpInsc>"
                             "<nrInsc>11444777000161</nrInsc><remunPerApur>"
                             "<codCateg>301</codCateg><itensRemun><codRubr>1</codRubr>"
                             "<ideTabRubr>1</ideTabRubr><vrRubr>3000.00</vrRubr></itensRemun>"))
        << ultimoxml().toStdString();
    EXPECT_EQ(valor("select enviado || ' ' || recibo from e1202 where funcpf='11144477735'"),
              "1 1.2.0000000000000000001");
    EXPECT_EQ(valor("select count(*) from e1200"), "0");

    // The payments of the month: MARIA's as S-1200's (1), PEDRO's as S-1202's (5).
    const RelatoDoEnvio p = enviar(servidor, pagamentos());
    ASSERT_TRUE(p.processado) << p.retorno.join(u'|').toStdString();
    // ultimoxml() gives the last event of the batch, here worker 20's. tpPgto 5 marks the payment
    // of an S1202 remuneration, where worker 10's has 1.
    EXPECT_TRUE(ultimoxml().contains("<cpfBenef>11144477735</cpfBenef><infoPgto><dtPgto>2026-05-29</dtPgto>"
                                     "<tpPgto>5</tpPgto>"))
        << ultimoxml().toStdString();
}

TEST_F(EnvioDeEventosPeriodicos, ThePaymentsCarryThe13thSalarysInstalmentAndATerminationEachOnItsDayAndKind) {
    // MARIA is paid, besides May's payroll (net 1,850.00 on 29/05), the first instalment of her 13th
    // salary on 20/05/2026 by the calendar: half her salary, 2,000.00 / 2 = 1,000.00, with nothing
    // deducted (INSS and income tax fall on the second instalment), net (9005) 1,000.00.
    db.exec(
        "insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-05-01', 2, '2026-05-20')");
    // Kind 5 is the 13th salary's instalment. Its statement is therefore 5-1-10, beside 1-1-10 of
    // the payroll.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
            "values (1, 10, '2026-05-01', 5, 1, 1000.00, 1)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
            "values (1, 10, '2026-05-01', 5, 9005, 1000.00, 1)");
    joaoemrescisao();

    // The list shows 1,110.00 once, not 2,220.00, although the termination and its copy in the
    // payroll both hold that net.
    EXPECT_EQ(valor("select rescisao || ' ' || valor from sp_esocial1210 (1, '2026-05-01', 0, 9) "
                    "where funcpf='11144477735'"),
              "R 1110.00");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const QList<LinhaDeEvento> linhas = pagamentos();
    ASSERT_EQ(linhas.size(), 2);
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
    const QJsonArray eventos = pedidos[0]["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 2);
    for (const QJsonValue& e : eventos) {
        EXPECT_EQ(e.toObject()["elemento"].toString(), "evtPgtos");
        EXPECT_TRUE(e.toObject()["assinatura"].toBool());
    }
    // ultimoxml() would give one of the two events, so this finds each by its CPF and month. The
    // bytes are copied into the string before the read is ended.
    auto xmlde = [&](const QString& cpf) {
        Dataset q(conexao);
        q.setSql("select xmlassinado from loteevento where interno=:interno ");
        q.setParam("interno", cpf + "/2026-05");
        q.open();
        const QString xml = QString::fromUtf8(q.field("xmlassinado").value().toByteArray());
        conexao.endRead();
        return xml;
    };
    const QString maria = xmlde("12345678909");
    // Two infoPgto in one event, the payroll of the 29th before the instalment of the 20th, so the
    // payments aren't sorted by date.
    EXPECT_TRUE(maria.contains(
        "<ideBenef><cpfBenef>12345678909</cpfBenef>"
        "<infoPgto><dtPgto>2026-05-29</dtPgto><tpPgto>1</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-05</perRef><ideDmDev>1-1-10</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1850.00</vrLiq>"
        "</detPgtoFl></infoPgto>"
        "<infoPgto><dtPgto>2026-05-20</dtPgto><tpPgto>1</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-05</perRef><ideDmDev>5-1-10</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1000.00</vrLiq>"
        "</detPgtoFl></infoPgto></ideBenef>"))
        << maria.toStdString();
    // A single infoPgto with tpPgto 2 and statement 4-1-11 is expected. A second one for 1-1-11
    // would declare the same 1,110.00 twice.
    const QString joao = xmlde("11144477735");
    EXPECT_TRUE(joao.contains(
        "<ideBenef><cpfBenef>11144477735</cpfBenef>"
        "<infoPgto><dtPgto>2026-05-22</dtPgto><tpPgto>2</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-05</perRef><ideDmDev>4-1-11</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1110.00</vrLiq>"
        "</detPgtoFl></infoPgto></ideBenef>"))
        << joao.toStdString();
    // Each payment sets its own column: M and 1P for worker 10, R alone for worker 11, whose
    // mensal stays empty because the payroll copy wasn't paid.
    EXPECT_EQ(valor("select list(funcpf || ':' || enviado || ':' || mensal || ':' || pparcela || ':' || "
                    "rescisao, ' ') "
                    "from (select * from e1210 order by funcpf)"),
              "11144477735:1:::R 12345678909:1:M:1P:");
}

TEST_F(EnvioDeEventosPeriodicos, AComplementaryTerminationOfAWorkerWithoutBondIsPaidOnItsDayAsS2399s) {
    // PEDRO, a director without a bond of employment (category 721), left in April; the collective
    // agreement's 5 % on the 4,000.00 of his termination's salary items is paid by a complementary
    // termination on 18/05/2026: 4,000.00 x 5 % = 200.00, his INSS as an individual contributor at
    // 11 %, 22.00, net (9005) 200.00 - 22.00 = 178.00. He has no monthly payroll in May.
    Worker(1, 20)
        .employer(1)
        .name("PEDRO")
        .admitted(QDate(2024, 3, 1))
        .cpf("11144477735")
        .set("cateso", "721")
        .set("funcon", 90)
        .set("resprc", QDate(2026, 5, 18))
        .insert(db);
    // Kind 7 is the complementary termination, so its statement is 7-1-20. The calendar has no
    // entry for it; the day comes from the worker's resprc, 18/05/2026.
    for (const auto& [item, valor] :
         QList<QPair<int, QString>>{{1, "200.00"}, {5001, "22.00"}, {9005, "178.00"}})
        db.exec(QStringLiteral("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                               "values (1, 20, '2026-05-01', 7, %1, %2, 1)")
                    .arg(item)
                    .arg(valor));
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    QList<LinhaDeEvento> linhas = pagamentos();
    // Worker 10 has a payment in May too. Taking her row out leaves one event, so ultimoxml()
    // can't show hers instead.
    linhas.removeIf([](const LinhaDeEvento& l) { return !l.interno.startsWith("11144477735"); });
    ASSERT_EQ(linhas.size(), 1);
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
    EXPECT_TRUE(servidor.requisicoes()[0]["erros"].toArray().isEmpty())
        << QJsonDocument(servidor.requisicoes()[0]).toJson().toStdString();
    EXPECT_TRUE(ultimoxml().contains(
        "<ideBenef><cpfBenef>11144477735</cpfBenef>"
        "<infoPgto><dtPgto>2026-05-18</dtPgto><tpPgto>3</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-05</perRef><ideDmDev>7-1-20</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>178.00</vrLiq>"
        "</detPgtoFl></infoPgto></ideBenef>"))
        << ultimoxml().toStdString();
    EXPECT_EQ(valor("select mensal || ':' || complementar from e1210 where funcpf='11144477735'"), ":RC");
}

TEST_F(EnvioDeEventosPeriodicos, ThePayrollOfAnEarlierMonthPaidInTheTerminationsMonthIsPaidBesideIt) {
    // The calendar pays April's payroll on 05/05/2026. JOAO's April net as stored: salary 2,400.00, INSS
    // 1,518.00 x 7.5 % = 113.85 plus (2,400.00 - 1,518.00) x 9 % = 79.38, 193.23; income tax none (base
    // 2,400.00 - 193.23 = 2,206.77, less the simplified discount, below the exempt band); net 2,206.77. It
    // is no copy of his termination of May, so it goes as a payroll beside the termination.
    joaoemrescisao();
    // Moves the single calendar row: April's payroll is now paid in May, and May's has no day at
    // all. Worker 11's event can still be built, because the May copy of his termination isn't
    // treated as a payment.
    db.exec("update calend set meseano='2026-04-01', datapag='2026-05-05'");
    for (const auto& [item, valor] :
         QList<QPair<int, QString>>{{1, "2400.00"}, {5001, "193.23"}, {9005, "2206.77"}})
        db.exec(QStringLiteral("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                               "values (1, 11, '2026-04-01', 1, %1, %2, 1)")
                    .arg(item)
                    .arg(valor));
    QList<LinhaDeEvento> linhas = pagamentos();
    linhas.removeIf([](const LinhaDeEvento& l) { return !l.interno.startsWith("11144477735"); });
    ASSERT_EQ(linhas.size(), 1);
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
    EXPECT_TRUE(servidor.requisicoes()[0]["erros"].toArray().isEmpty())
        << QJsonDocument(servidor.requisicoes()[0]).toJson().toStdString();
    // The event belongs to May, the month of payment, while perRef names the month of each
    // calculation: 2026-04 for the payroll and 2026-05 for the termination. The statement 1-1-11
    // is April's.
    EXPECT_TRUE(ultimoxml().contains(
        "<infoPgto><dtPgto>2026-05-05</dtPgto><tpPgto>1</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-04</perRef><ideDmDev>1-1-11</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>2206.77</vrLiq>"
        "</detPgtoFl></infoPgto>"
        "<infoPgto><dtPgto>2026-05-22</dtPgto><tpPgto>2</tpPgto><indResBr>S</indResBr><detPgtoFl>"
        "<perRef>2026-05</perRef><ideDmDev>4-1-11</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1110.00</vrLiq>"
        "</detPgtoFl></infoPgto>"))
        << ultimoxml().toStdString();
}

TEST_F(EnvioDeEventosPeriodicos, ATerminationPaidInTheMonthWithoutItsCalculationStopsThePaymentsEvent) {
    // MARIA's termination under way is paid on 22/05/2026 but was never calculated: her S-1210 would
    // declare the month's payments short.
    db.exec("update fun set funcon=83, resafa='2026-05-15', respag='2026-05-22' where funcod=10");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, pagamentos());
    // Her payroll of 1,850.00 has both its calculation and its day, yet no event is sent for it
    // alone.
    EXPECT_EQ(r.retorno,
              (QStringList{"S1210 12345678909/2026-05 MARIA: Registro 1/10 Sem o Cálculo da Rescisão "
                           "Paga em 22/05/2026",
                           "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(EnvioDeEventosPeriodicos, RowsThatCannotBeBuiltShowTheirMessageAndNothingIsSent) {
    // JOSE has no calculation of the month (the red row); ANA has hers but no lotation.
    Worker(1, 11)
        .employer(1)
        .name("JOSE")
        .admitted(QDate(2024, 3, 1))
        .cpf("11144477735")
        .set("cateso", "101")
        .insert(db);
    Worker(1, 12)
        .employer(1)
        .name("ANA")
        .admitted(QDate(2024, 3, 1))
        .cpf("52998224725")
        .set("cateso", "101")
        .insert(db);
    calculado(12, {{1, "1500.00"}, {9005, "1500.00"}});
    // Without this, worker 10 would be built and sent, and the check for no requests below would
    // fail.
    db.exec("update fun set ativo=0 where funcod=10");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, remuneracoes());
    // The messages come in the order of the list. A row that can't be built doesn't stop the next
    // from being tried; the last line appears because none was left to send.
    EXPECT_EQ(
        r.retorno,
        (QStringList{"S1200 52998224725/2026-05 ANA: Registro 1/12 Sem Lotação Tributária",
                     "S1200 11144477735/2026-05 JOSE: Sem Cálculo Mensal de 05/2026 Para Este Trabalhador",
                     "Nenhum Evento Para Enviar"}));
    // Without the calendar's day the payments are not built either.
    db.exec("delete from calend");
    // Worker 12 has a net to pay, 1,500.00, but no day to pay it on once the calendar is empty.
    const RelatoDoEnvio p = enviar(servidor, pagamentos());
    EXPECT_TRUE(
        p.retorno.join(u'|').contains("ANA: Calendário de Pagamentos Sem a Folha Mensal Paga em 05/2026"))
        << p.retorno.join(u'|').toStdString();
    // A register's row that names no month names no event.
    LinhaDeEvento registro;
    // Made by hand, with nothing after the slash of interno, where the month belongs. The row is
    // turned away with a message, whose own text shows the name as incomplete as it came.
    registro.tabela = QStringLiteral("S1280");
    registro.emprega = 1;
    registro.interno = QStringLiteral("00000000000/");
    const RelatoDoEnvio x = enviar(servidor, {registro});
    EXPECT_EQ(x.retorno.value(0), "S1280 00000000000/ : Linha Sem CPF ou Competência");
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    EXPECT_EQ(valor("select count(*) from loteesocial"), "0");
}

TEST_F(EnvioDeEventosPeriodicos, ASendingCutShortSendsTheSameRemunerationAgainAndTheListKeepsItUnsent) {
    QString id;
    {
        // The inner block ends this server before the next one starts. It cuts the sending short,
        // yet it has recorded the request, which is how the event's id can be read.
        ServidoreSocialFalso caiu(QStringLiteral("fechar"));
        EXPECT_FALSE(enviar(caiu, remuneracoes()).enviado);
        id = caiu.requisicoes().value(0)["eventos"].toArray()[0].toObject()["id"].toString();
    }
    EXPECT_EQ(valor("select count(*) from e1200"), "0");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    ASSERT_TRUE(enviar(servidor, remuneracoes()).processado);
    // The same id and a single row in loteevento show that the stored event was sent again instead
    // of a second one being added. e1200 had no row after the attempt that was cut short.
    EXPECT_EQ(servidor.requisicoes().value(0)["eventos"].toArray()[0].toObject()["id"].toString(), id);
    EXPECT_EQ(valor("select count(*) from loteevento"), "1");
    EXPECT_EQ(valor("select enviado from e1200"), "1");
}

} // namespace

// A worker's S-1200 used to read his rows in three transactions and his S-1210 in six, each begun anew
// after the builder ended the one before (with its check of the schema): a batch's events now read in
// one, and a batch of 2 workers begins as many transactions as one of 20. Each worker as MARIA, with his
// own CPF and NIS.
TEST_F(EnvioDeEventosPeriodicos, ABatchBeginsAsManyTransactionsForTwoWorkersAsForTwenty) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // Codes from 100 on stay clear of worker 10, who is already in the list.
    int proximo = 100;
    // proximo is kept between calls, and fim is worked out once before the loop: the first call
    // admits 100, the second 101 to 120. CPF and NIS derive from the code, so that the workers get
    // list rows of their own.
    const auto admitir = [&](int quantos) {
        for (int fim = proximo + quantos; proximo < fim; ++proximo) {
            Worker(1, proximo)
                .employer(1)
                .name(QStringLiteral("TRABALHADOR %1").arg(proximo))
                .admitted(QDate(2024, 3, 1))
                .salary("2000.00")
                .cpf(cpfdotrabalhador(proximo))
                .pis(pisdotrabalhador(proximo))
                .set("cateso", "101")
                .set("lotacao", "LOT01")
                .insert(db);
            calculado(proximo,
                      {{1, "2000.00"}, {5001, "150.00"}, {9003, "2000.00"}, {9004, "150.00"}, {9005, "1850.00"}});
        }
    };
    // Takes its own copy of the list, so that rows with a receipt can be dropped: after the first
    // batch those two would give nothing but refusals. The list is read before the counting
    // starts, so its own transactions don't enter the figure.
    const auto transacoesdaslinhas = [&](QList<LinhaDeEvento> linhas, int eventos) {
        linhas.removeIf([](const LinhaDeEvento& l) { return !l.reciboenvio.isEmpty(); });
        EXPECT_EQ(linhas.size(), eventos);
        return transacoesdoenvio(servidor, [&] { return enviar(servidor, linhas); });
    };
    admitir(1);
    const quint64 remuneracoesde2 = transacoesdaslinhas(remuneracoes(), 2);
    const quint64 pagamentosde2 = transacoesdaslinhas(pagamentos(), 2);
    admitir(20);
    // One transaction more per worker would raise the figure by 18 between 2 workers and 20, so
    // equality shows that the reads are shared by the batch.
    EXPECT_EQ(transacoesdaslinhas(remuneracoes(), 20), remuneracoesde2);
    EXPECT_EQ(transacoesdaslinhas(pagamentos(), 20), pagamentosde2);
    // 2 + 20 = 22 workers in each table, with the receipt or the M that shows the event went
    // through; the last query finds the net of 1,850.00 in as many stored events.
    EXPECT_EQ(valor("select count(*) from e1200 where enviado=1 and recibo is not null"), "22");
    EXPECT_EQ(valor("select count(*) from e1210 where enviado=1 and mensal='M'"), "22");
    EXPECT_EQ(valor("select count(*) from loteevento where tipo='S1210' and xmlassinado containing "
                    "'<vrLiq>1850.00</vrLiq>'"),
              "22");
}
