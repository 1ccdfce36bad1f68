/*
 * Takes non-periodic eSocial events through the whole sending path against a fake server. Rows
 * inserted in the test database are read back through the sp_esocial procedures, turned into XML
 * by montareventonaoperiodico, and batched and sent by EnvioDeEventos. The tests then look at what
 * the server received, at the XML kept in the journal (loteesocial and loteevento), at the marks
 * written on the source record, and at the list read once more. Lists are read before the sending,
 * because a row that was accepted is no longer in its list afterwards.
 */
#include "esocial/generation/event_sending.h"
#include "esocial/generation/non_periodic_event_builders.h"

#include "tests/esocial/generation/event_sending_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The non-periodic list's rows sent as the list sends them (group 2): ANA admitted on 01/12/2026 as an
// employee (category 101), BRUNO dismissed on 15/12/2026 with his termination registered and calculated.
class EnvioDeEventosNaoPeriodicos : public EnvioDeEventosTeste {
protected:
    // Leaves one admission and one termination waiting to be sent. BRUNO starts with enviado 1, so
    // his own admission counts as sent and admissoes() has ANA's row alone; his pending event is
    // the termination in cres.
    void SetUp() override {
        EnvioDeEventosTeste::SetUp();
        Establishment(1, 10).name("MATRIZ").cnpj("11444777000161").insert(db);
        // ANA points to this union through funsin 1, and its CNPJ is what her XML carries in
        // cnpjSindCategProf. Deleting this row is how a later test makes her event invalid.
        db.exec("insert into sin (sinemp, sincod, sinnom, sincgc) values (10, 1, 'SINDICATO', '33000167000101')");
        // comdadospessoais returns the Worker it was given, so what is particular to ANA is
        // chained after the common data. The date in esodofg comes out as dtOpcFGTS, and funsem 44
        // as qtdHrsSem 44.00.
        comdadospessoais(Worker(10, 1).name("ANA SILVA").cpf("12345678909").pis("12056789012").set("cateso", "101"))
            .set("funmat", "0001")
            .set("funsin", 1)
            .set("esoopcf", 1)
            .set("esodofg", QDate(2026, 12, 1))
            .set("funsem", 44)
            .insert(db);
        // The CPF, NIS, matricula and lotacao set here are expected again in the XML of BRUNO's
        // events; LOT01, for one, becomes codLotacao in the statement of his termination.
        Worker(10, 2)
            .employer(1)
            .name("BRUNO COSTA")
            .cpf("98765432100")
            .pis("12056789020")
            .admitted(QDate(2020, 3, 2))
            .dismissed(QDate(2026, 12, 15))
            .set("cateso", "101")
            .set("funmat", "0002")
            .set("funcon", 90)
            .set("enviado", 1)
            .set("lotacao", "LOT01")
            .insert(db);
        // The category in this row decides which event the termination becomes: 101 gives S-2299,
        // and a test that updates it to 701 gets S-2399. The stored indpagtoapi 0 goes out as N.
        db.exec("insert into cres (empreg, funemp, funcod, cateso, cpftrab, nistrab, matricula, mtvdeslig, dtdeslig, "
                "indpagtoapi, indcumprparc) values (1, 10, 2, 101, '98765432100', '12056789020', '0002', '02', "
                "'2026-12-15', 0, 0)");
        // The termination as calculated: the salary of the month's 15 days, the notice, the INSS
        // deduction, a base (9001) that S-1010 does not declare, and what goes to the FGTS and records
        // the payment: a deposit (4032), the fine (4042), the GRRF (5026) and the net paid (5014).
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values "
                "(10, 2, '2026-12-01', 4, 1, 15, 1500.00, 1)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values "
                "(10, 2, '2026-12-01', 4, 20, 30, 3000.00, 1)");
        // The quantity is 0 here, and the expected XML then has no qtdRubr for item 5001, unlike
        // items 1 and 20 with their 15.00 and 30.00.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values "
                "(10, 2, '2026-12-01', 4, 5001, 0, 352.82, 1)");
        // The amounts are consistent with one another: 1500.00 + 3000.00 gives this 4500.00, less
        // the deduction of 352.82 gives the 4147.18 of item 5014, and 120.00 + 2000.00 gives the
        // 2120.00 of item 5026. Keep the sums when changing one of them.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values "
                "(10, 2, '2026-12-01', 4, 9100, 0, 4500.00, 1)");
        // The text put in %1 fills three columns at once, calpro, calqtd and calval, so it has to
        // keep that order and its two commas.
        for (const char* item : {"4032, 0, 120.00", "4042, 0, 2000.00", "5026, 0, 2120.00", "5014, 0, 4147.18"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) values "
                            "(10, 2, '2026-12-01', 4, %1, 1)")
                        .arg(QLatin1StringView(item)));
    }
    // A worker admitted on 01/12/2026 with the personal data the start of a worker needs.
    static Worker comdadospessoais(Worker w) {
        // Worker comes in by value and goes back to the caller for more set calls and the insert.
        // Several codes stored here are not the ones eSocial receives; the test of the admission
        // shows the pairs.
        w.employer(1)
            .admitted(QDate(2026, 12, 1))
            .salary("2000")
            .set("funsex", 1)
            .set("funcor", 2)
            .set("funciv", 1)
            .set("funesc", 6)
            .set("funnct", QDate(1990, 5, 10))
            .set("funmun", "3550308")
            .set("funenc", "SP")
            .set("esopnct", "105")
            .set("esopnac", "105")
            .set("funmae", "MARIA SILVA")
            .set("tipolog", "R")
            .set("funend", "RUA DAS FLORES")
            .set("funnum", "100")
            .set("funbai", "CENTRO")
            .set("funcep", "01001000")
            .set("funcme", 3550308)
            .set("funest", 26) // SP
            .set("lotacao", "LOT01");
        return w;
    }
    // The argument is pasted into the SQL as it stands, so it must hold the procedure's name
    // together with its parameters in parentheses. The ordering by descricao makes the sequence of
    // the rows, and so of the events in a batch, predictable.
    QList<LinhaDeEvento> lista(const QString& procedimento) {
        Dataset q(conexao);
        q.setSql("select * from " + procedimento + " order by descricao ");
        q.open();
        QList<LinhaDeEvento> linhas;
        for (q.first(); !q.eof(); q.next())
            linhas << linhadalista(q);
        // Ends the reading after the last record has been turned into a LinhaDeEvento. The rows
        // returned no longer depend on the dataset, so a test may change the tables or send them
        // later.
        conexao.endRead();
        return linhas;
    }
    // This one list mixes kinds of event: S-2200 for employees, S-2300 for workers without a bond,
    // and the exclusion of an admission already sent.
    QList<LinhaDeEvento> admissoes() { return lista(QStringLiteral("sp_esocial2200 (1, 9)")); }
    // Terminations reach this list from cres and also from a transfer in ftr that ends the
    // contract. The row's tabela tells S2299 from S2399.
    QList<LinhaDeEvento> desligamentos() { return lista(QStringLiteral("sp_esocial2299 (1)")); }
    // Sends the rows in one call and gives back the report, without judging it, so that tests of
    // refused rows can use it too. With valorespagos false the termination is built without its
    // amounts.
    RelatoDoEnvio enviar(const ServidoreSocialFalso& servidor, const QList<LinhaDeEvento>& linhas,
                         bool valorespagos = true) {
        // Must be declared before envio and outlive it, since both the sender and the builder
        // called from the lambda work through *c. A new component is made per call, even when the
        // server is the same.
        auto c = componente(servidor);
        EnvioDeEventos envio(conexao, *c, 1, 2);
        // The builder runs once for a row, on the same connection as the sender. The lambda's
        // captures by reference hold because gerareenviar has finished by the time this function
        // returns.
        return envio.gerareenviar(linhas, [&](const LinhaDeEvento& l) {
            return montareventonaoperiodico(conexao, *c, l, valorespagos);
        });
    }
    // The rows sent to a server that accepts them: the batch processed, no event refused by its schema;
    // the requests the server received.
    QList<QJsonObject> enviaraceitos(const QList<LinhaDeEvento>& linhas) {
        // The server lives only in this function, so its requests are copied into pedidos and
        // returned by value.
        ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
        const RelatoDoEnvio r = enviar(servidor, linhas);
        EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
        const QList<QJsonObject> pedidos = servidor.requisicoes();
        EXPECT_FALSE(pedidos.isEmpty());
        // EXPECT_FALSE does not stop the function, so this guard is what keeps pedidos[0] from
        // being read on an empty list when nothing was sent.
        if (!pedidos.isEmpty())
            EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
        return pedidos;
    }
    // The rows of the lists (one from each) sent together as above: the signed XML of each event of the
    // journal, in the order sent.
    QStringList enviaraceitosdaslistas(const QStringList& procedimentos) {
        // The rows are joined in the order of procedimentos, and that order carries through to the
        // events: the first list's row is element 0 of the result. Since xmls() reads the journal
        // and not this batch in particular, it suits a test that has sent nothing before.
        QList<LinhaDeEvento> linhas;
        for (const QString& procedimento : procedimentos)
            linhas << lista(procedimento);
        EXPECT_EQ(linhas.size(), procedimentos.size());
        enviaraceitos(linhas);
        return xmls();
    }
    // Cuts an element out of the XML, its own tags included, so that a test can compare the whole
    // of it and notice an extra or missing child. The opening tag must have no attributes, and the
    // element must not contain another of the same name, because the first closing tag ends the
    // cut.
    static QString contido(const QString& xml, const QString& elemento) {
        const qsizetype inicio = xml.indexOf("<" + elemento + ">");
        const qsizetype fim = xml.indexOf("</" + elemento + ">");
        // An absent element gives an empty string, which fails the comparison with the expected
        // text instead of cutting at a negative position.
        if (inicio < 0 || fim < 0) return {};
        // The 3 stands for the characters of the closing tag besides the name: "</" and ">". For
        // "<a>x</a>" inicio is 0 and fim is 4, so the length is 4 - 0 + 1 + 3 = 8, the whole text.
        return xml.mid(inicio, fim - inicio + elemento.size() + 3);
    }
};

TEST_F(EnvioDeEventosNaoPeriodicos, AnAdmissionGoesAsS2200OfGroupTwoWithTheWorkersDataAndLeavesTheList) {
    // Stops here if the list is not exactly ANA's row, since the checks below read the last XML
    // and the first event as hers.
    ASSERT_EQ(admissoes().size(), 1);
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, admissoes());
    EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();

    const QList<QJsonObject> pedidos = servidor.requisicoes();
    // One sending makes two requests, because eSocial answers a batch with a protocol and gives
    // the result to a later query. The batch with its events is the first, so pedidos[0] is the
    // one examined.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[0]).toJson().toStdString();
    EXPECT_EQ(pedidos[0]["grupo"].toString(), "2");
    const QJsonArray eventos = pedidos[0]["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtAdmissao");
    EXPECT_TRUE(eventos[0].toObject()["assinatura"].toBool());

    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb>")) << xml.toStdString();
    // The employer goes by the root of its CNPJ, the first 8 digits of 11444777000161, while the
    // place of work further down carries all 14.
    EXPECT_TRUE(xml.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11444777</nrInsc></ideEmpregador>"));
    // These codes are converted from the stored ones: funsex 1 becomes F, funcor 2 becomes 3,
    // funciv 1 becomes 2 and funesc 6 becomes 07. A builder that copied the columns would fail
    // here.
    EXPECT_TRUE(xml.contains("<trabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12056789012</nisTrab>"
                             "<nmTrab>ANA SILVA</nmTrab><sexo>F</sexo><racaCor>3</racaCor><estCiv>2</estCiv>"
                             "<grauInstr>07</grauInstr>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<nascimento><dtNascto>1990-05-10</dtNascto><codMunic>3550308</codMunic><uf>SP</uf>"
                             "<paisNascto>105</paisNascto><paisNac>105</paisNac><nmMae>MARIA SILVA</nmMae></nascimento>"));
    EXPECT_TRUE(xml.contains("<brasil><tpLograd>R</tpLograd><dscLograd>RUA DAS FLORES</dscLograd><nrLograd>100</nrLograd>"
                             "<bairro>CENTRO</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil>"));
    EXPECT_TRUE(xml.contains("<vinculo><matricula>0001</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
                             "<cadIni>N</cadIni><infoRegimeTrab><infoCeletista><dtAdm>2026-12-01</dtAdm>"))
        << xml.toStdString();
    // The CNPJ is not in the worker's record: it is found through funsin in sin.
    EXPECT_TRUE(xml.contains("<cnpjSindCategProf>33000167000101</cnpjSindCategProf><FGTS><opcFGTS>1</opcFGTS>"
                             "<dtOpcFGTS>2026-12-01</dtOpcFGTS></FGTS>"));
    EXPECT_TRUE(xml.contains("<infoContrato><codCateg>101</codCateg><remuneracao><vrSalFx>2000.00</vrSalFx>"
                             "<undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao>"
                             "<localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc>"
                             "</localTrabGeral></localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem>"))
        << xml.toStdString();

    // The worker's row: sent, with the protocol and the receipt, out of the list.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || recibo from fun where funcod=1"),
              "1 1.2.202103.0000000000000000042 1.2.0000000000000000001");
    EXPECT_FALSE(valor("select envio from fun where funcod=1").isEmpty());
    // The key in the journal is what ties the answer to its record, and its form depends on the
    // table: 10/1 here is the company and the worker's code, while cres is recorded as 1/2, with
    // the employer first.
    EXPECT_EQ(valor("select tipo || ' ' || tabela || ' ' || chave || ' ' || grupo from loteevento a "
                    "join loteesocial b on (b.lote=a.lote)"),
              "S2200 fun 10/1 2");
    // Calls the procedure again instead of trusting the columns above, so the filter of the list
    // itself is tested along with the marks.
    EXPECT_TRUE(admissoes().isEmpty());
    // The XML is also left as a file whose name has the event's code; if none matches, the message
    // shows the files that do exist under the program's folder.
    EXPECT_FALSE(arquivos(programa.filePath("ESocial_Testes")).filter("-S-2200-").isEmpty())
        << arquivos(programa.path()).join(u' ').toStdString();
}

// The identifier of the statement, 4-10-2, is made of calesp, calemp and calcod of the calculated
// rows. The comparison covers the whole of verbasResc, so an item let in by mistake, such as 9100
// or 5014, breaks it.
TEST_F(EnvioDeEventosNaoPeriodicos, ATerminationGoesAsS2299WithItsReasonAndTheCalculatedItemsWhenTheyAreSent) {
    const QList<LinhaDeEvento> linhas = desligamentos();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].tabela, "S2299");
    const QList<QJsonObject> pedidos = enviaraceitos(linhas);
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_EQ(pedidos[0]["eventos"].toArray()[0].toObject()["elemento"].toString(), "evtDeslig");

    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<ideVinculo><cpfTrab>98765432100</cpfTrab><nisTrab>12056789020</nisTrab>"
                             "<matricula>0002</matricula></ideVinculo><infoDeslig><mtvDeslig>02</mtvDeslig>"
                             "<dtDeslig>2026-12-15</dtDeslig><indPagtoAPI>N</indPagtoAPI>"))
        << xml.toStdString();
    // The items as stored, 9100 and the FGTS's and the payment's left out; the statement of the month of
    // the calculation.
    EXPECT_EQ(contido(xml, "verbasResc"),
              "<verbasResc><dmDev><ideDmDev>4-10-2</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc>"
              "<nrInsc>11444777000161</nrInsc><codLotacao>LOT01</codLotacao>"
              "<detVerbas><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><qtdRubr>15.00</qtdRubr><vrRubr>1500.00</vrRubr></detVerbas>"
              "<detVerbas><codRubr>20</codRubr><ideTabRubr>1</ideTabRubr><qtdRubr>30.00</qtdRubr><vrRubr>3000.00</vrRubr></detVerbas>"
              "<detVerbas><codRubr>5001</codRubr><ideTabRubr>1</ideTabRubr><vrRubr>352.82</vrRubr></detVerbas>"
              "</ideEstabLot></infoPerApur></dmDev></verbasResc>")
        << xml.toStdString();
    // The receipt goes to the cres row, not to the worker's record in fun, as the termination is
    // an event with a record of its own.
    EXPECT_EQ(valor("select enviado || ' ' || recibo from cres"), "1 1.2.0000000000000000001");
    EXPECT_EQ(valor("select tabela || ' ' || chave from loteevento"), "cres 1/2");
    EXPECT_TRUE(desligamentos().isEmpty());
}

// The calculated rows are still in cal here. What removes verbasResc is the false passed to
// enviar, and the event must satisfy the schema without that group.
TEST_F(EnvioDeEventosNaoPeriodicos, WithoutTheAmountsPaidTheTerminationHasNoVerbasResc) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, desligamentos(), false);
    EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
    EXPECT_TRUE(servidor.requisicoes()[0]["erros"].toArray().isEmpty());
    const QString xml = ultimoxml();
    // Shows that the termination itself was built, so that the absence checked next does not come
    // from an empty or different XML.
    EXPECT_TRUE(xml.contains("<mtvDeslig>02</mtvDeslig>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("verbasResc")) << xml.toStdString();
}

TEST_F(EnvioDeEventosNaoPeriodicos, ATransferThatEndsTheContractGoesAsS2299AndMarksTheTransfer) {
    // With BRUNO's row in cres gone, the transfer is what brings his termination to the list.
    db.exec("delete from cres");
    // An earlier transfer out of the same establishment, cancelled, keeps its own state.
    db.exec("insert into ftr (empreg, ftremp, ftrcod, ftrdtr, resdes, tipodes, cateso, ativo) "
            "values (1, 10, 2, '2025-06-30', '11', 0, 101, 9)");
    // The transfer's resdes and ftrdtr supply mtvDeslig and dtDeslig. No ativo is given, and the
    // column's default makes the row active: it reads 1 in the final check.
    db.exec("insert into ftr (empreg, ftremp, ftrcod, ftrdtr, resdes, tipodes, cateso) "
            "values (1, 10, 2, '2026-12-15', '11', 0, 101)");
    const QList<LinhaDeEvento> linhas = desligamentos();
    ASSERT_EQ(linhas.size(), 1);
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, linhas, false);
    EXPECT_TRUE(r.processado) << r.retorno.join(u'|').toStdString();
    EXPECT_TRUE(ultimoxml().contains("<mtvDeslig>11</mtvDeslig><dtDeslig>2026-12-15</dtDeslig>")) << ultimoxml().toStdString();
    // Ordered by date, the cancelled transfer of 2025 comes first and must still read enviado 0
    // with no receipt. The coalesce is needed because a null receipt would turn the whole
    // concatenation into null and drop that row from the result.
    EXPECT_EQ(valor("select list(ativo || ':' || enviado || ':' || coalesce(recibo, '-'), ' ') from "
                    "(select ativo, enviado, recibo from ftr order by ftrdtr)"),
              "9:0:- 1:1:1.2.0000000000000000001");
    EXPECT_TRUE(desligamentos().isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, AnOpenLeaveGoesWithItsStartAndAVacationWithItsStartAndEndAsReason15) {
    // Puts ANA's admission down as sent, so the leave and the vacation concern a worker who is
    // already registered.
    db.exec("update fun set enviado=1 where funcod=1");
    // The null funret is what makes the leave open: its event has iniAfastamento and no
    // fimAfastamento.
    db.exec("insert into faf (empreg, funemp, funcod, afaseq, funafa, funret, codmotafast, afaobs) "
            "values (1, 10, 1, 1, '2026-12-05', null, '03', 'CIRURGIA')");
    // The vacation has its dates in ferigo and ferfgo and no column for a reason; the 15 is
    // supplied by the builder.
    db.exec("insert into efer (empreg, fercod, feripa, ferper, ferigo, ferfgo) "
            "values (1, 1, '2025-12-01', 1, '2026-12-10', '2026-12-29')");
    // Both lists come from the same procedure, and the second parameter tells them apart: 21
    // brings the leave and 22 the vacation. They go in one batch, in this order.
    const QStringList eventos = enviaraceitosdaslistas({"sp_esocial2230 (1, 21)", "sp_esocial2230 (1, 22)"});
    ASSERT_EQ(eventos.size(), 2);
    const QString& afastamento = eventos[0];
    const QString& ferias = eventos[1];
    EXPECT_EQ(contido(afastamento, "infoAfastamento"),
              "<infoAfastamento><iniAfastamento><dtIniAfast>2026-12-05</dtIniAfast><codMotAfast>03</codMotAfast>"
              "<infoMesmoMtv>N</infoMesmoMtv><observacao>CIRURGIA</observacao></iniAfastamento></infoAfastamento>")
        << afastamento.toStdString();
    EXPECT_TRUE(afastamento.contains("<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12056789012</nisTrab>"
                                     "<matricula>0001</matricula></ideVinculo>"));
    EXPECT_EQ(contido(ferias, "infoAfastamento"),
              "<infoAfastamento><iniAfastamento><dtIniAfast>2026-12-10</dtIniAfast><codMotAfast>15</codMotAfast>"
              "</iniAfastamento><fimAfastamento><dtTermAfast>2026-12-29</dtTermAfast></fimAfastamento></infoAfastamento>")
        << ferias.toStdString();
    EXPECT_EQ(valor("select enviado || ' ' || recibo from faf"), "1 1.2.0000000000000000001");
    // The receipts are numbered in the order of the events, 1 for the leave and 2 for the
    // vacation, so these two checks also show that the answers were not swapped between the
    // tables.
    EXPECT_EQ(valor("select enviado || ' ' || recibo from efer"), "1 1.2.0000000000000000002");
    // The inner select is there for its ordering: list joins the values in the sequence in which
    // it receives them.
    EXPECT_EQ(valor("select list(tabela || ':' || chave, ' ') from (select tabela, chave from loteevento order by ordem)"),
              "faf:10/1/1 efer:1/1/1");
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2230 (1, 21)")).isEmpty());
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2230 (1, 22)")).isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, AnAdmissionRefusedByItsSchemaIsNotBatchedAndTheValidOneGoes) {
    // Without the union of the category the bond has no infoCeletista: the schema refuses ANA's event;
    // the self-employed CARLOS (701) has no bond and goes as S-2300.
    db.exec("delete from sin");
    // CARLOS is given neither a union nor hours nor the FGTS option, which belong to the bond of
    // an employee.
    comdadospessoais(Worker(10, 3).name("CARLOS AUTONOMO").cpf("11144477735").pis("12056789039").set("cateso", "701"))
        .set("funmat", "0003")
        .insert(db);
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // Uses enviar directly because a refusal is expected here, and the report has to be inspected.
    // The batch still counts as processed: the refused event stays out of it and shows up in
    // retorno.
    const RelatoDoEnvio r = enviar(servidor, admissoes());
    const QString texto = r.retorno.join(u'|');
    // The line of a refused row starts with its type, code and name, followed by the schema's
    // message, of which just the beginning is compared.
    EXPECT_TRUE(texto.contains("S2200 1 ANA SILVA: ID")) << texto.toStdString();
    EXPECT_TRUE(r.processado) << texto.toStdString();
    const QJsonArray eventos = servidor.requisicoes()[0]["eventos"].toArray();
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].toObject()["elemento"].toString(), "evtTSVInicio");
    EXPECT_TRUE(servidor.requisicoes()[0]["erros"].toArray().isEmpty())
        << QJsonDocument(servidor.requisicoes()[0]).toJson().toStdString();
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<trabalhador><cpfTrab>11144477735</cpfTrab>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<infoTSVInicio><cadIni>N</cadIni><codCateg>701</codCateg><dtInicio>2026-12-01</dtInicio>"))
        << xml.toStdString();
    // BRUNO is left out of the query because he was inserted as sent already. Of the other two,
    // ANA stays at 0 and CARLOS goes to 1.
    EXPECT_EQ(valor("select list(funcod || ':' || enviado, ' ') from (select funcod, enviado from fun where funcod<>2 order by 1)"),
              "1:0 3:1");
    // ANA's row remains in the list, so she can be sent again once her data is complete.
    EXPECT_EQ(admissoes().size(), 1);
}

TEST_F(EnvioDeEventosNaoPeriodicos, TheEndOfAWorkerWithoutBondGoesAsS2399WithItsAmounts) {
    // The same termination, with the same calculated items, changes event by category alone. The
    // reason becomes 07 and goes out in mtvDesligTSV.
    db.exec("update cres set cateso=701, mtvdeslig='07'");
    const QList<LinhaDeEvento> linhas = desligamentos();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].tabela, "S2399");
    enviaraceitos(linhas);
    const QString xml = ultimoxml();
    EXPECT_TRUE(xml.contains("<ideTrabSemVinculo><cpfTrab>98765432100</cpfTrab><nisTrab>12056789020</nisTrab>"
                             "<codCateg>701</codCateg></ideTrabSemVinculo><infoTSVTermino><dtTerm>2026-12-15</dtTerm>"
                             "<mtvDesligTSV>07</mtvDesligTSV><verbasResc><dmDev><ideDmDev>4-10-2</ideDmDev>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<detVerbas><codRubr>5001</codRubr><ideTabRubr>1</ideTabRubr><vrRubr>352.82</vrRubr></detVerbas>"));
    EXPECT_EQ(valor("select enviado from cres"), "1");
}

TEST_F(EnvioDeEventosNaoPeriodicos, APreliminaryRegistrationAndAReinstatementGoWithTheirRecordsData) {
    db.exec("insert into pre (empreg, codigo, nome, cpftrab, dtnascto, dtadm) "
            "values (1, 7, 'JOSE PRELIMINAR', '52998224725', '1988-02-03', '2026-12-21')");
    // The reinstatement stores no more than the company and code of the worker. The CPF, NIS and
    // matricula expected in its XML come from BRUNO's record in fun, while the preliminary
    // registration above carries its own personal data.
    db.exec("insert into rei (empreg, reiemp, reicod, tpreint, nrprocjud, dtefetretorno, dtefeito, indpagtojuizo) "
            "values (1, 10, 2, 1, '00012345620265010001', '2026-12-18', '2026-12-16', 'N')");
    const QStringList eventos = enviaraceitosdaslistas({"sp_esocial2190 (1)", "sp_esocial2298 (1)"});
    ASSERT_EQ(eventos.size(), 2);
    const QString& preliminar = eventos[0];
    const QString& reintegracao = eventos[1];
    EXPECT_EQ(contido(preliminar, "infoRegPrelim"),
              "<infoRegPrelim><cpfTrab>52998224725</cpfTrab><dtNascto>1988-02-03</dtNascto><dtAdm>2026-12-21</dtAdm>"
              "</infoRegPrelim>")
        << preliminar.toStdString();
    EXPECT_TRUE(reintegracao.contains("<ideVinculo><cpfTrab>98765432100</cpfTrab><nisTrab>12056789020</nisTrab>"
                                      "<matricula>0002</matricula></ideVinculo><infoReintegr><tpReint>1</tpReint>"
                                      "<nrProcJud>00012345620265010001</nrProcJud><dtEfetRetorno>2026-12-18</dtEfetRetorno>"
                                      "<dtEfeito>2026-12-16</dtEfeito><indPagtoJuizo>N</indPagtoJuizo></infoReintegr>"))
        << reintegracao.toStdString();
    EXPECT_EQ(valor("select enviado || ' ' || recibo from pre"), "1 1.2.0000000000000000001");
    // The preliminary registration was listed first and took receipt 1, so the reinstatement has
    // to hold receipt 2.
    EXPECT_EQ(valor("select enviado || ' ' || recibo from rei"), "1 1.2.0000000000000000002");
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2190 (1)")).isEmpty());
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2298 (1)")).isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, ACallUpOfAnIntermittentWorkerGoesWithItsPeriodHoursAndPlace) {
    // This row is the call-up itself, with its period, hours and place; it names no worker.
    db.exec("insert into cti (empreg, meseano, codconv, dtinicio, dtfim, dtprevpgto, codhorcontrat, dscjornada, "
            "indlocal, tplograd, dsclograd, nrlograd, bairro, cep, codmunic, uf) values (1, '2026-12-01', 31, "
            "'2026-12-21', '2026-12-23', '2027-01-05', 2, 'EVENTO DE FIM DE ANO', 1, 'AV', 'AVENIDA PAULISTA', "
            "'900', 'BELA VISTA', '01310100', 3550308, 'SP')");
    // Attaches ANA to the call-up by employer, month and number. Without this row the call-up
    // would have nobody to go to.
    db.exec("insert into cpti (empreg, meseano, codconv, funcod) values (1, '2026-12-01', 31, 1)");
    const QList<LinhaDeEvento> linhas = lista(QStringLiteral("sp_esocial2260 (1)"));
    ASSERT_EQ(linhas.size(), 1);
    enviaraceitos(linhas);
    EXPECT_EQ(contido(ultimoxml(), "infoConvInterm"),
              "<infoConvInterm><codConv>31</codConv><dtInicio>2026-12-21</dtInicio><dtFim>2026-12-23</dtFim>"
              "<dtPrevPgto>2027-01-05</dtPrevPgto><jornada><codHorContrat>2</codHorContrat>"
              "<dscJornada>EVENTO DE FIM DE ANO</dscJornada></jornada><localTrab><indLocal>1</indLocal>"
              "<localTrabInterm><tpLograd>AV</tpLograd><dscLograd>AVENIDA PAULISTA</dscLograd><nrLograd>900</nrLograd>"
              "<bairro>BELA VISTA</bairro><cep>01310100</cep><codMunic>3550308</codMunic><uf>SP</uf></localTrabInterm>"
              "</localTrab></infoConvInterm>")
        << ultimoxml().toStdString();
    // The mark and the receipt are on the worker's row in cpti and not on cti, since the event is
    // about one worker's part in the call-up.
    EXPECT_EQ(valor("select enviado || ' ' || recibo from cpti"), "1 1.2.0000000000000000001");
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2260 (1)")).isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, ANoticeGoesWithItsDatesAndKindAndOnlyTheNoticeInForceIsMarked) {
    // A notice of 2026 cancelled before (ativo 9), and the one in force: given on 01/12, ending on 30/12,
    // worked with the two hours' reduction of its kind 0.
    db.exec("update fun set resafa='2026-12-30', restav=0, resobs='AVISO TRABALHADO' where funcod=1");
    // Its date, 03/11, precedes the other notice's, which puts it first in the check ordered by
    // resavp.
    db.exec("insert into avp (empreg, funemp, funcod, resavp, resafa, ativo) values (1, 10, 1, '2026-11-03', '2026-12-02', 9)");
    db.exec("insert into avp (empreg, funemp, funcod, resavp, resafa) values (1, 10, 1, '2026-12-01', '2026-12-30')");
    const QList<LinhaDeEvento> linhas = lista(QStringLiteral("sp_esocial2250 (1)"));
    ASSERT_EQ(linhas.size(), 1);
    enviaraceitos(linhas);
    // The event draws on two tables: dtAvPrv is the resavp of the notice in force, while the
    // observation is the resobs of the worker's record. The stored restav 0 goes out as tpAvPrevio
    // 1.
    EXPECT_EQ(contido(ultimoxml(), "infoAvPrevio"),
              "<infoAvPrevio><detAvPrevio><dtAvPrv>2026-12-01</dtAvPrv><dtPrevDeslig>2026-12-30</dtPrevDeslig>"
              "<tpAvPrevio>1</tpAvPrevio><observacao>AVISO TRABALHADO</observacao></detAvPrevio></infoAvPrevio>")
        << ultimoxml().toStdString();
    EXPECT_EQ(valor("select list(ativo || ':' || enviado || ':' || coalesce(recibo, '-'), ' ') from "
                    "(select ativo, enviado, recibo from avp order by resavp)"),
              "9:0:- 1:1:1.2.0000000000000000001");
    EXPECT_TRUE(lista(QStringLiteral("sp_esocial2250 (1)")).isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, ARecordDeletedAfterItWasSentGoesAsS3000OfItsReceiptAndItsQueueRowLeavesTheList) {
    // One server serves both sendings, so its requests accumulate and can be told apart by
    // position.
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // The exclusion needs the receipt of an event that was accepted, so the test cannot go on if
    // this first sending fails.
    ASSERT_TRUE(enviar(servidor, admissoes()).processado);
    const QString recibo = valor("select recibo from fun where funcod=1");
    ASSERT_EQ(recibo, "1.2.0000000000000000001");
    // ANA's admission deleted after it was sent: the queue holds its deletion.
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento, enviado) "
            "values (gen_id(gen_esocial_id, 1), 'S2200', 1, 1, 2, 0)");
    // The row is back in the list because of the queue, now with operation E; the worker's own
    // record is still marked as sent.
    const QList<LinhaDeEvento> linhas = admissoes();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].operacao, "E");

    const RelatoDoEnvio r = enviar(servidor, linhas);
    ASSERT_TRUE(r.processado) << r.retorno.join(u'|').toStdString() << r.xmlenvio.toStdString();
    const QList<QJsonObject> pedidos = servidor.requisicoes();
    // Two requests for the admission and two for the exclusion, which puts the exclusion's batch
    // at index 2.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_TRUE(pedidos[2]["erros"].toArray().isEmpty()) << QJsonDocument(pedidos[2]).toJson().toStdString();
    EXPECT_EQ(pedidos[2]["grupo"].toString(), "2");
    const QJsonObject evento = pedidos[2]["eventos"].toArray()[0].toObject();
    EXPECT_EQ(evento["elemento"].toString(), "evtExclusao");
    EXPECT_TRUE(evento["assinatura"].toBool());
    // The exclusion names the event by its type, written S-2200 although the queue has S2200, and
    // by the receipt obtained in the first sending. The exclusion itself receives a new receipt,
    // ending in 2.
    EXPECT_EQ(contido(ultimoxml(), "infoExclusao"),
              "<infoExclusao><tpEvento>S-2200</tpEvento><nrRecEvt>1.2.0000000000000000001</nrRecEvt>"
              "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12056789012</nisTrab></ideTrabalhador>"
              "</infoExclusao>")
        << ultimoxml().toStdString();
    EXPECT_EQ(valor("select tipo || ' ' || operacao || ' ' || cdresposta || ' ' || recibo from loteevento "
                    "where operacao='E'"),
              "S2200 E 201 1.2.0000000000000000002");
    // The queue row answered with the exclusion's protocol and receipt; the record keeps the receipt of
    // the admission it excluded.
    EXPECT_EQ(valor("select enviado || ' ' || protocolo || ' ' || reciboenvio from esocial"),
              "1 1.2.202103.0000000000000000042 1.2.0000000000000000002");
    EXPECT_EQ(valor("select enviado || ' ' || recibo from fun where funcod=1"), "1 1.2.0000000000000000001");
    EXPECT_TRUE(admissoes().isEmpty());
}

TEST_F(EnvioDeEventosNaoPeriodicos, ADeletionWithoutTheReceiptOfItsEventShowsItsMessageAndNothingIsSent) {
    // Sets up a record that counts as sent but has no receipt, so the exclusion has nothing to
    // refer to.
    db.exec("update fun set enviado=1, recibo=null where funcod=1");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento, enviado) "
            "values (gen_id(gen_esocial_id, 1), 'S2200', 1, 1, 2, 0)");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, admissoes());
    // The second message follows from the first: the one row was turned down by its builder, and
    // no event was left to batch.
    EXPECT_EQ(r.retorno, (QStringList{"S2200 1 ANA SILVA: Evento S2200 Sem Recibo de Envio: Nada a Excluir",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    // The queue row keeps its 0, so the deletion remains pending.
    EXPECT_EQ(valor("select enviado from esocial"), "0");
}

TEST_F(EnvioDeEventosNaoPeriodicos, ARowWhoseWorkerIsGoneShowsItsMessageAndNothingIsSent) {
    // The list must be read before the delete: the row then outlives its worker, as when someone
    // removes the record while the list is open. The name in the message can come from nowhere but
    // this row, as the record is gone.
    const QList<LinhaDeEvento> linhas = admissoes();
    db.exec("delete from fun where funcod=1");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const RelatoDoEnvio r = enviar(servidor, linhas);
    EXPECT_EQ(r.retorno, (QStringList{"S2200 1 ANA SILVA: Trabalhador 1 Não Localizado No Cadastro",
                                      "Nenhum Evento Para Enviar"}));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

} // namespace

// Each admission's builder used to end its reading, so that the next worker's began a transaction anew
// (with its check of the schema): a batch's events now read in one, and a batch of 2 workers begins as
// many transactions as one of 20. Employees (101, S-2200) and self-employed workers (701, S-2300) as ANA
// and CARLOS, each with his own CPF and NIS.
TEST_F(EnvioDeEventosNaoPeriodicos, ABatchOfAdmissionsBeginsAsManyTransactionsForTwoWorkersAsForTwenty) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    // Starts at 100, clear of ANA's 1 and BRUNO's 2, and is shared by the calls of admitir through
    // its capture by reference. The codes go on from one call to the next: 100, then 101 to 110,
    // then 111 to 120.
    int proximo = 100;
    const auto admitir = [&](int quantos, const char* categoria) {
        for (int fim = proximo + quantos; proximo < fim; ++proximo)
            comdadospessoais(Worker(10, proximo)
                                 .name(QStringLiteral("TRABALHADOR %1").arg(proximo))
                                 .cpf(cpfdotrabalhador(proximo))
                                 .pis(pisdotrabalhador(proximo))
                                 .set("cateso", categoria))
                .set("funmat", QString::number(proximo))
                .set("funsin", 1)
                .set("esoopcf", 1)
                .set("esodofg", QDate(2026, 12, 1))
                .set("funsem", 44)
                .insert(db);
    };
    // The list is read outside the lambda given to transacoesdoenvio, so that its own reading is
    // not part of the count. The number of rows is checked first, or two equal counts could come
    // from batches of the wrong size.
    const auto transacoesdasadmissoes = [&](int eventos) {
        const QList<LinhaDeEvento> linhas = admissoes();
        EXPECT_EQ(linhas.size(), eventos);
        return transacoesdoenvio(servidor, [&] { return enviar(servidor, linhas); });
    };
    // ANA is still pending, so one self-employed worker makes the batch of 2, with one S-2200 and
    // one S-2300. Both kinds of builder are thus in both batches.
    admitir(1, "701");
    const quint64 de2 = transacoesdasadmissoes(2);
    admitir(10, "101");
    admitir(10, "701");
    // The first two have left the list by now, so the second batch is exactly the 10 + 10 just
    // admitted.
    EXPECT_EQ(transacoesdasadmissoes(20), de2);
    EXPECT_TRUE(admissoes().isEmpty());
    // Shows that the equal counts belong to sendings that were answered: ANA plus 10 employees
    // makes 11 receipts of S2200, and 1 + 10 self-employed makes 11 of S2300.
    EXPECT_EQ(valor("select list(tipo || ':' || n, ' ') from (select tipo, count(*) as n from loteevento "
                    "where recibo is not null group by tipo order by tipo)"),
              "S2200:11 S2300:11");
}
