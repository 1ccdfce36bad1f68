// Recording and cancelling a worker transfer on a real database: which workers the list offers, the
// refusals before a transfer, the copy of the registration and its child rows into the destination, the
// marks on the origin, the reversal of the origin's provisions, the one commit, and the cancel.
#include "registries/workers/transfer/transfer_recording.h"

#include "tests/registries/workers/transfer/transfer_fixture.h"

namespace {

class TransferRecording : public TransferTest {};

// The list offers the establishment's live workers up to condition 8, of kinds 0, 7 and 8, admitted
// before the competence and sent to eSocial.
TEST_F(TransferRecording, TheListOffersOnlyLiveSentEmployeesTeachersAndServantsAdmittedBefore) {
    const struct {
        int cod;
        int tipo;
        int funcon;
        int ativo;
        int enviado;
        QDate admissao;
        bool oferecido;
    } casos[] = {
        {1, 0, 0, 1, 1, QDate(2020, 1, 1), true},   {2, 7, 8, 1, 1, QDate(2020, 1, 1), true},
        {3, 8, 0, 1, 1, QDate(2024, 2, 29), true},  {4, 1, 0, 1, 1, QDate(2020, 1, 1), false},
        {5, 6, 0, 1, 1, QDate(2020, 1, 1), false},  {6, 0, 9, 1, 1, QDate(2020, 1, 1), false},
        {7, 0, 0, 9, 1, QDate(2020, 1, 1), false},  {8, 0, 0, 1, 0, QDate(2020, 1, 1), false},
        {9, 0, 0, 1, 1, QDate(2024, 3, 1), false},  {10, 0, 82, 1, 1, QDate(2020, 1, 1), false},
    };
    for (const auto& c : casos)
        Worker(21, c.cod).employer(3).kind(c.tipo).set("funcon", c.funcon).set("ativo", c.ativo).set("enviado", c.enviado).admitted(c.admissao).insert(db);
    Worker(22, 11).employer(3).set("enviado", 1).admitted(QDate(2020, 1, 1)).insert(db);
    Dataset l(dm->zco);
    l.setSql(sqllistatransferencia());
    l.setParam("emp", 21);
    l.setParam("adm", marco);
    l.open();
    QList<int> oferecidos;
    for (l.first(); !l.eof(); l.next())
        oferecidos << int(l.field("funcod").asInteger());
    std::sort(oferecidos.begin(), oferecidos.end());
    QList<int> esperados;
    for (const auto& c : casos)
        if (c.oferecido) esperados << c.cod;
    EXPECT_EQ(oferecidos, esperados);
    EXPECT_EQ(esperados.size(), 3);
}

// Kind 0 offers the establishments of every other employer; kind 1 the other establishments of the
// current employer.
TEST_F(TransferRecording, TheDestinationsFollowTheKind) {
    Establishment(4, 42).name("OUTRO GRUPO 2").insert(db);
    auto destinos = [&](int opcao) {
        Dataset e(dm->zco);
        e.setSql(sqldestinos());
        e.setParam("opcao", opcao);
        e.setParam("empreg", 3);
        e.setParam("empcod", 21);
        e.open();
        QList<int> r;
        for (e.first(); !e.eof(); e.next())
            r << int(e.field("empcod").asInteger());
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(destinos(0), QList<int>({41, 42}));
    EXPECT_EQ(destinos(1), QList<int>({22}));
}

// The refusals before the transfer form opens, for a worker of the March 2024 list.
TEST_F(TransferRecording, AWorkerOnLeaveOnVacationInTerminationOrJustTransferredIsRefused) {
    const QString afastado = "Funcionário Com Afastamento, Não Será Possível a Transferência";
    const QString ferias = "Funcionário Em Gozo de Férias no Período, Não Será Possível a Transferência";
    const struct {
        const char* caso;
        QString faf;     // leave: start, return (null: none)
        QString fergozo; // enjoyment: start, end
        int funcon;
        int funftr;
        QDate fundte;
        QString recusa;
    } casos[] = {
        {"nothing in the way", "", "", 0, 0, {}, ""},
        {"leave without return", "'2024-01-15', null", "", 0, 0, {}, afastado},
        {"leave returning on the first day", "'2024-02-01', '2024-03-01'", "", 0, 0, {}, afastado},
        {"leave returning within the month", "'2024-03-05', '2024-03-20'", "", 0, 0, {}, afastado},
        {"leave ended before the competence", "'2024-01-05', '2024-02-28'", "", 0, 0, {}, ""},
        {"leave starting after the month", "'2024-04-05', null", "", 0, 0, {}, ""},
        {"enjoyment from a later month", "", "'2024-05-02', '2024-05-31'", 0, 0, {}, ferias},
        {"enjoyment ending in the month", "", "'2024-02-15', '2024-03-15'", 0, 0, {}, ferias},
        {"enjoyment ended before", "", "'2024-01-02', '2024-01-31'", 0, 0, {}, ""},
        {"termination in progress", "", "", 82, 0, {}, "Funcionário em Processo de Desligamento, Não Será "
                                                         "Possível a Transferência"},
        {"arrived this month", "", "", 9, 2, QDate(2024, 3, 1),
         "Cadastro Referente a Transferência do Funcionário Nesta Competência\r\rSelecione a Empresa de Origem "
         "Para Manutenção da Transferência Efetuada"},
        {"arrived last month", "", "", 9, 2, QDate(2024, 2, 1), ""},
        {"left this month", "", "", 8, 1, QDate(2024, 3, 31),
         "Cadastro Referente a Transferência Já Enviada ao ESocial\r\rNada Mais Poderá Ser Atualizado, "
         "Corrigido ou Cancelado"},
    };
    for (const auto& c : casos) {
        db.exec("delete from faf");
        db.exec("delete from fergozo");
        if (!c.faf.isEmpty())
            db.exec("insert into faf (funemp, funcod, afaseq, funafa, funret, ativo) values (21, 7, 1, " + c.faf +
                    ", 1)");
        if (!c.fergozo.isEmpty())
            db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) values (21, 7, "
                    "'2023-01-01', 1, " + c.fergozo + ")");
        TrabalhadorTransferido t;
        t.empreg = 3;
        t.funemp = 21;
        t.funcod = 7;
        t.funcon = c.funcon;
        t.funftr = c.funftr;
        t.fundte = c.fundte;
        EXPECT_EQ(recusaelegibilidade(dm->zco, t, marco).message, c.recusa) << c.caso;
    }
}

// "TRANSFERIR" checks in order: each missing choice is refused with its field until all are made.
TEST_F(TransferRecording, TheTransferChecksRunInOrder) {
    ana();
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
            "values (41, 1, 2, '2024-03-01', 'NIVEL I', 'FAIXA B', 3000)");
    TrabalhadorTransferido t = linha();
    DestinoDaTransferencia d;
    auto recusa = [&] { return verificartransferencia(dm->zco, t, d, marco); };
    EXPECT_EQ(recusa(), Refusal({"Não Há Empresa Indicada Para a Transferência", "funnom"}));
    d.empcod = 41;
    EXPECT_EQ(recusa(), Refusal({"Não Há Centro de Custos Indicado Para a Transferência", "centro"}));
    d.pcccod = 10;
    EXPECT_EQ(recusa(), Refusal({"Informe o Motivo do Desligamento Para a Transferência", "resdes"}));
    d.resdes = "12";
    EXPECT_EQ(recusa(), Refusal({"Informe a Lotação Para Alocação na Transferência", "nomelotacao"}));
    d.lotacao = "0";
    EXPECT_EQ(recusa(), Refusal({"Informe a Lotação Para Alocação na Transferência", "nomelotacao"}));
    d.lotacao = "L01";
    EXPECT_EQ(recusa(), Refusal({"Informe o Turno Para Alocação na Transferência", "nturno"}));
    d.funtur = 2;
    d.funniv = 1;
    EXPECT_EQ(recusa(), Refusal({"Selecione o Nivel e a Faixa Pela Tecla [F2]", "nfaixa"}));
    d.funtab = 3;
    EXPECT_EQ(recusa(), Refusal({"Nível e Tabela Informados Não Localizados", "nfaixa"}));
    d.funtab = 2;
    EXPECT_EQ(recusa(), Refusal({"Informe o Sindicato", "sindic"}));
    d.funsin = 6;
    EXPECT_EQ(recusa(), Refusal({"Informe o C.B.O.", "funcbo"}));
    d.funcbo = "411010";
    EXPECT_EQ(recusa().message, "");

    // Without a level the transfer goes on without a salary table: level, table and names cleared.
    d.funniv = 0;
    d.nnivel = "VELHO";
    d.funtab = 2;
    d.nfaixa = "FAIXA";
    EXPECT_EQ(recusa().message, "");
    EXPECT_EQ(d.funtab, 0);
    EXPECT_TRUE(d.nnivel.isEmpty());
    EXPECT_TRUE(d.nfaixa.isEmpty());

    // A worker marked as transferred out cannot go again; one who arrived needs his earlier origin row,
    // transferred before the competence.
    t.funftr = 1;
    EXPECT_EQ(recusa(), Refusal({"Status do Funcionário (1) Não Permite Transferência", "funnom"}));
    t.funftr = 2;
    EXPECT_EQ(recusa().message, "Transferência Anterior Não Localizada, Não Será Possível Transferir o "
                                "Funcionário Selecionado");
    Worker(22, 3).employer(3).set("funetr", 21).set("funnco", 7).set("fundtr", QDate(2024, 3, 1)).insert(db);
    EXPECT_EQ(recusa().message, "Data da Transferência Anterior (01/03/2024) Não Permite a Retransferência");
    db.exec("update fun set fundtr='2024-02-01' where funemp=22 and funcod=3");
    EXPECT_EQ(recusa().message, "");
}

// A transfer to another employer of the group in March 2024. Everything is written in one transaction.
TEST_F(TransferRecording, ATransferCopiesTheWorkerAndMarksTheOrigin) {
    ana();
    db.exec("alter sequence GEN_AFASEQ_ID restart with 500");
    provisao(marco);
    const int novo = transferir(outrogrupo());
    ASSERT_GT(novo, 0);
    const QString destino = QString(" where funemp=41 and funcod=%1").arg(novo);

    // The transfer record, active, with the worker's own account as the origin's.
    EXPECT_EQ(n("select count(*) from ftr"), 1);
    EXPECT_EQ(s("select ativo || '|' || empreg || '|' || ftreor || '|' || ftrccc || '|' || ftrcco || '|' || "
                "ftrdes || '|' || ftrccd || '|' || ftrcde || '|' || ftrnco || '|' || ftrdtr || '|' || lotacao || "
                "'|' || resdes || '|' || tipodes || '|' || ftrcon from ftr where ftremp=21 and ftrcod=7"),
              QString("1|3|21|5|1.1.05|41|10|3.1.01|%1|2024-03-01|L01|11|0|0").arg(novo));

    // The copy under the new code: arrived by transfer, with the destination's allocation, unsent.
    EXPECT_EQ(s("select empreg || '|' || funnom || '|' || funcpf || '|' || funftr || '|' || funcon || '|' || "
                "fundte || '|' || tipodes || '|' || funpcc || '|' || functa || '|' || centro || '|' || funtur || "
                "'|' || funsin || '|' || funcar || '|' || funcbo || '|' || lotacao || '|' || funsal || '|' || "
                "funccc || '|' || funcco || '|' || funcg1 || '|' || arqdig || '|' || enviado || '|' || "
                "coalesce(recibo, '') || '|' || cnpjempregant || '|' || matricant || '|' || dtinivinculo || '|' || "
                "funadm from fun" + destino),
              "4|ANA|52998224725|2|9|2024-03-01|0|10|3.1.01|PRODUCAO|2|6|8|411010|L01|2800.0000|1|55555-5|44555666|"
              "0|1||11222333000181|123|2024-03-01|2020-01-10");
    EXPECT_EQ(n("select count(*) from dme where dmeemp=41 and dmemac='2024-03-01'"), 1);

    // The origin: transferred out, pointing at the copy.
    EXPECT_EQ(s("select funcon || '|' || funftr || '|' || funetr || '|' || funnco || '|' || fundtr || '|' || "
                "funtat || '|' || resdes || '|' || tipodes || '|' || funadc || '|' || ativo "
                "from fun where funemp=21 and funcod=7"),
              QString("8|1|41|%1|2024-03-01|1|11|0|0.0000|1").arg(novo));
    EXPECT_EQ(s("select funadc || '|' || resdes from dme where dmeemp=21 and dmecod=7"), "0.0000|11");

    // Child rows: live dependants and leaves only; vacation rows under the destination's account.
    const QString cod = QString::number(novo);
    EXPECT_EQ(s("select list(fdenom || '/' || fdecpf || '/' || empreg) from fde where fdeemp=41 and fdecod=" + cod),
              "FILHO/11144477735/4");
    EXPECT_EQ(s("select functa || '|' || perdaf || '|' || cfrv091 || '|' || ferfpa from fer where feremp=41 and "
                "fercod=" + cod),
              "3.1.01|0|1234.5678|2024-01-09");
    EXPECT_EQ(s("select functa || '|' || cfrv09 from fergozo where feremp=41 and fercod=" + cod), "3.1.01|900.0000");
    EXPECT_EQ(s("select count(*) || '|' || min(afaobs) || '|' || min(empreg) from faf where funemp=41 and funcod=" +
                cod),
              "1|GRIPE|4");
    EXPECT_EQ(s("select afaseq from faf where funemp=41 and funcod=" + cod), "501"); // the generator's next
    EXPECT_EQ(s("select cast(fhihis as varchar(100)) from fhi where fhiemp=41 and fhicod=" + cod), "ADMITIDA COMO AUXILIAR");
    EXPECT_EQ(s("select fcudsc || fcunmr from fcu where fcuemp=41 and fcucod=" + cod), "NR 35R-1");
    EXPECT_EQ(s("select dpanpr from dpa where dpaemp=41 and dpacod=" + cod), "SALARIO");
    EXPECT_EQ(s("select funndp1 || benef11 || funpen1 from fpa where fpaemp=41 and fpacod=" + cod),
              "JOANAPEDRO30.0000");
    EXPECT_EQ(s("select cdpdsc from cdp where cdpemp=41 and cdpcod=" + cod), "MATEMATICA");
    EXPECT_EQ(s("select cast(dtevan as varchar(20)) from dte where dteemp=41 and dtecod=" + cod), "1250.0000");

    // Entries of the competence on are in both; calculated items only in the destination.
    EXPECT_EQ(s("select list(digpro) from (select digpro from dig where digemp=21 and digcod=7 order by digpro)"), "30,31");
    EXPECT_EQ(s("select digpro || '|' || digpcc || '|' || digcta || '|' || dignpc || '|' || digval from dig "
                "where digemp=41 and digcod=" + cod),
              "31|10|3.1.01|PRODUCAO|200.0000");
    EXPECT_EQ(s("select list(calpro) from cal where calemp=21 and calcod=7"), "1");
    EXPECT_EQ(s("select calpro || '|' || calpcc || '|' || calccc || '|' || calncc || '|' || emppcc || '|' || "
                "caltrg || '|' || proemp || '|' || ferper || '|' || feripa || '|' || calval from cal "
                "where calemp=41 and calcod=" + cod),
              "9|10|3.1.01|PRODUCAO|4|1|4|1|2023-01-10|900.0000");
    EXPECT_EQ(n("select count(*) from pfe"), 0);
}

// March: the balances, already at four decimals, are reversed in the origin's row and a row is opened for
// the worker in the destination. January: no 13th-salary balance moves and the origin's are zeroed.
TEST_F(TransferRecording, TheProvisionBalancesAreReversedAndJanuaryMovesNo13th) {
    ana();
    provisao(marco);
    const int novo = transferir(outrogrupo());
    EXPECT_EQ(s("select sfeprv || '|' || ifeprv || '|' || ffeprv || '|' || sdeprv || '|' || ideprv || '|' || "
                "fdeprv || '|' || sfeant || '|' || sdeant || '|' || sfeatu || '|' || sdeatu || '|' || sprsit || "
                "'|' || coalesce(decref, '') from spr where spremp=21 and sprcod=7"),
              "-1234.5678|-98.7654|-65.4321|-833.3333|-66.6667|-44.4444|1234.5678|833.3333|0.0000|0.0000|0|");
    EXPECT_EQ(s(QString("select sprpcc || '|' || sprcta from spr where spremp=41 and sprcod=%1").arg(novo)),
              "10|3.1.01");

    // Ana again, now in January 2025.
    db.exec("delete from ftr");
    db.exec("delete from fun");
    db.exec("delete from spr");
    for (const char* t : {"fde", "fer", "fergozo", "faf", "fhi", "fcu", "dpa", "fpa", "cdp", "dte", "dig", "cal",
                          "pfe", "dme"})
        db.exec(QString("delete from ") + t);
    atual().competenciaatual = QDate(2025, 1, 1);
    ana();
    provisao(QDate(2025, 1, 1));
    transferir(outrogrupo());
    EXPECT_EQ(s("select sfeprv || '|' || sdeprv || '|' || ideprv || '|' || fdeprv || '|' || sdeant || '|' || "
                "ideant || '|' || fdeant from spr where spremp=21 and sprcod=7"),
              "-1234.5678|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000");
}

// The rounding of the balances: four decimals, ties to even, and no 13th-salary balance in January.
TEST_F(TransferRecording, TheBalancesRoundToFourDecimalsAndJanuaryDropsThe13th) {
    SaldosDaProvisao lidos{Money::fromUnits(123456), Money::fromUnits(-5), Money(), Money::fromUnits(7),
                           Money::fromUnits(8), Money::fromUnits(9)};
    const SaldosDaProvisao marco = saldosatransferir(lidos, QDate(2024, 3, 1));
    EXPECT_EQ(marco.sfeant, Money::fromUnits(123456));
    EXPECT_EQ(marco.ifeant, Money::fromUnits(-5));
    EXPECT_EQ(marco.sdeant, Money::fromUnits(7));
    EXPECT_EQ(marco.fdeant, Money::fromUnits(9));
    const SaldosDaProvisao janeiro = saldosatransferir(lidos, QDate(2025, 1, 1));
    EXPECT_EQ(janeiro.sfeant, Money::fromUnits(123456));
    EXPECT_TRUE(janeiro.sdeant.isZero() && janeiro.ideant.isZero() && janeiro.fdeant.isZero());
}

// Without a provision row of the worker's cost centre no spr row is created; a teacher arrives hourly
// with no salary; a transfer between establishments keeps the link's registration.
TEST_F(TransferRecording, ATeacherBetweenEstablishmentsArrivesHourlyWithoutSalaryAndNoProvisionRow) {
    ana(7);
    DestinoDaTransferencia d = outrogrupo();
    d.empreg = 3;
    d.empcod = 22;
    d.empcg1 = "11222333";
    d.pccemp = 3;
    d.pcccod = 5;
    d.pcccta = "1.1.05";
    d.tipodes = 1;
    const int novo = transferir(d);
    EXPECT_EQ(s(QString("select funpag || '|' || funsal || '|' || arqdig || '|' || tipodes || '|' || "
                        "coalesce(cnpjempregant, '') || '|' || coalesce(cast(dtinivinculo as varchar(10)), '') "
                        "from fun where funemp=22 and funcod=%1")
                    .arg(novo)),
              "1|0.0000|123|1||");
    EXPECT_EQ(n("select count(*) from spr"), 0);
    EXPECT_EQ(s("select tipodes from fun where funemp=21 and funcod=7"), "1");
}

// A failure late in the transfer (the provision row of the destination) leaves nothing behind: no
// transfer record, no copy, the origin as it was.
TEST_F(TransferRecording, AFailureLeavesNothingWritten) {
    ana();
    provisao(marco);
    falharGravacao("spr");
    EXPECT_THROW(transferir(outrogrupo()), DatabaseError);
    EXPECT_EQ(n("select count(*) from ftr"), 0);
    EXPECT_EQ(n("select count(*) from fun"), 1);
    EXPECT_EQ(s("select funcon || '|' || funftr from fun where funemp=21 and funcod=7"), "0|0");
    EXPECT_EQ(n("select count(*) from cal where calemp=21"), 2);
    EXPECT_EQ(n("select count(*) from fde where fdeemp=41"), 0);
}

// Cancelling: the copy and everything copied with it go, the calculated items return to the origin, the
// record is closed and the origin gets its condition back. The destination row's sent flag (set by the
// transfer itself) does not refuse it.
TEST_F(TransferRecording, ACancelUndoesTheTransfer) {
    ana();
    db.exec("update fun set funcon=5 where funemp=21 and funcod=7");
    provisao(marco);
    const int novo = transferir(outrogrupo());
    const TransferenciaGravada t = transferenciaativa(dm->zco, 21, 7);
    ASSERT_TRUE(t.encontrada);
    EXPECT_EQ(t.ftrnco, novo);
    EXPECT_EQ(t.ftrdes, 41);
    EXPECT_EQ(t.empregdestino, 4);
    EXPECT_TRUE(t.descricao.startsWith("Transferência de empregado para empresa do mesmo grupo"));
    EXPECT_EQ(t.ftrcon, 5);

    const Refusal r = runWrite(dm->zco, [&] { return cancelartransferencia(dm->zco, t, marco); });
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(n("select count(*) from fun where funemp=41"), 0);
    EXPECT_EQ(s("select ativo from ftr"), "9");
    EXPECT_FALSE(transferenciaativa(dm->zco, 21, 7).encontrada);
    EXPECT_EQ(s("select funcon || '|' || funftr || '|' || funetr || '|' || funnco || '|' || "
                "coalesce(cast(fundtr as varchar(10)), 'nulo') || '|' || resdes || '|' || tipodes || '|' || funtat "
                "from fun where funemp=21 and funcod=7"),
              "5|0|0|0|nulo||0|1");
    EXPECT_EQ(s("select list(calpro || '/' || calpcc || '/' || calccc || '/' || caltrg) from "
                "(select * from cal where calemp=21 and calcod=7 order by calpro)"),
              "1/5/1.1.05/0,9/5/1.1.05/0");
    EXPECT_EQ(s("select sprsit from spr where spremp=21 and sprcod=7"), "1");
    for (const char* tabela : {"fde", "fer", "fergozo", "fhi", "fcu", "dpa", "fpa", "cdp", "dte", "dig", "cal",
                               "dme", "spr"}) {
        const QString emp = QString(tabela) == "fergozo" ? "feremp" : QString(tabela).left(3) + "emp";
        EXPECT_EQ(n(QString("select count(*) from %1 where %2=41").arg(tabela, emp)), 0) << tabela;
    }
    EXPECT_EQ(n("select count(*) from faf where funemp=41"), 0);
    EXPECT_EQ(n("select count(*) from dig where digemp=21"), 2); // the origin's entries stay
}

// Once the destination registration received its eSocial receipt, the cancel is refused and nothing
// changes.
TEST_F(TransferRecording, ACancelOfASentTransferIsRefused) {
    ana();
    const int novo = transferir(outrogrupo());
    db.exec(QString("update fun set recibo='1.2.0000000000000000009' where funemp=41 and funcod=%1").arg(novo));
    const TransferenciaGravada t = transferenciaativa(dm->zco, 21, 7);
    const Refusal r = runWrite(dm->zco, [&] { return cancelartransferencia(dm->zco, t, marco); });
    EXPECT_EQ(r.message, "Não Será Possível Cancelar a Transferência, Trabalhador Enviado ao ESocial");
    EXPECT_EQ(n("select count(*) from fun where funemp=41"), 1);
    EXPECT_EQ(s("select ativo from ftr"), "1");
    EXPECT_EQ(s("select funcon || '|' || funftr from fun where funemp=21 and funcod=7"), "8|1");
}

// Every column the transfer copies exists in its table.
TEST_F(TransferRecording, EveryCopiedColumnExists) {
    for (const char* tabela : {"fde", "fer", "fergozo", "faf", "fhi", "fcu", "dpa", "fpa", "cdp", "dte", "dig",
                               "cal"}) {
        const QStringList colunas = colunascopiadas(tabela);
        ASSERT_FALSE(colunas.isEmpty()) << tabela;
        Dataset q(dm->zco);
        q.setSql("select " + colunas.join(", ") + " from " + tabela + " where 1=0");
        EXPECT_NO_THROW(q.open()) << tabela;
    }
    EXPECT_EQ(colunascopiadas("fer").size(), 2 + 28 + 44 + 4);
    EXPECT_EQ(colunascopiadas("fpa").size(), 2 + 4 * 29);
}

} // namespace
