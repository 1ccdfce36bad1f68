#include "tests/calc/vacation/collective/collective_fixture.h"

// The selection of the workers and the run over them: the refusals of the candidates, one calcfe row per
// worker, the form's checks, the per-worker entitlement and the log.

using Selection = CollectiveTest;
using CollectiveRun = CollectiveTest;

TEST_F(Selection, ConditionInDismissalIsRefusedWithTheMessageAndSkippedSilentlyByInsertAll) {
    trabalhador(1);
    trabalhador(2);
    db.exec("update fun set funcon=82 where funcod=1");
    Dataset c(tdm.zco);
    ASSERT_TRUE(candidato(c, 1));
    const QStringList recusas = recusasdocandidato(c, 1, competencia);
    ASSERT_FALSE(recusas.isEmpty());
    EXPECT_EQ(recusas.first(), "Funcionário Em Desligamento, Não É Possível o Calculo das Férias");
    // ">>>" writes the worker who passes and shows nothing.
    EXPECT_EQ(selecionartodos(c, 1, competencia), 1);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(selecionado(1, "funcod"), "<none>");
    EXPECT_EQ(selecionado(2, "funcod"), "2");
    EXPECT_EQ(c.row(), 0);
}

// ">>>" writes its workers in one transaction: a failure on one of them leaves none selected.
TEST_F(Selection, InsertAllWritesEveryWorkerOrNone) {
    trabalhador(1);
    trabalhador(2);
    trabalhador(3);
    db.exec("create trigger tr_teste_calcfe for calcfe before insert as begin "
            "if (new.funcod = 2) then new.funemp = null; end");
    Dataset c(tdm.zco);
    ASSERT_TRUE(candidato(c, 1));
    EXPECT_THROW(selecionartodos(c, 1, competencia), DatabaseError);
    EXPECT_EQ(contar("select count(*) from calcfe"), 0);
    db.exec("drop trigger tr_teste_calcfe");
    EXPECT_EQ(selecionartodos(c, 1, competencia), 3);
    EXPECT_EQ(contar("select count(*) from calcfe"), 3);
}

TEST_F(Selection, AnOlderPendingPeriodComesFirst) {
    trabalhador(1, "2020-01-01", "2023-01-01", "2023-12-31");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-01-01', '2024-12-31')");
    Dataset c(tdm.zco);
    ASSERT_TRUE(candidato(c, 1, QDate(2024, 1, 1)));
    EXPECT_EQ(recusasdocandidato(c, 1, competencia),
              QStringList{"Calcular Primeiro o Período Vencido \"Mais Antigo\""});
    ASSERT_TRUE(candidato(c, 1, QDate(2023, 1, 1)));
    EXPECT_TRUE(recusasdocandidato(c, 1, competencia).isEmpty());
}

TEST_F(Selection, AWorkerSelectedTwiceKeepsOneRowTheLast) {
    trabalhador(1, "2020-01-01", "2023-01-01", "2023-12-31");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-01-01', '2024-12-31')");
    Dataset c(tdm.zco);
    ASSERT_TRUE(candidato(c, 1, QDate(2023, 1, 1)));
    gravarofuncionario(c);
    ASSERT_TRUE(candidato(c, 1, QDate(2024, 1, 1)));
    gravarofuncionario(c);
    EXPECT_EQ(contar("select count(*) from calcfe"), 1);
    EXPECT_EQ(selecionado(1, "feripa || ' ' || periodo || ' ' || periodof"),
              "2024-01-01 01/01/2024 A 31/12/2024 1");
}

TEST_F(Selection, RemovingOneOrAllAndClosingEmptyTheSelection) {
    trabalhador(1);
    trabalhador(2);
    trabalhador(3);
    selecionar({1, 2, 3});
    retirarfuncionario(1, 7); // never selected: nothing goes
    EXPECT_EQ(contar("select count(*) from calcfe"), 3);
    retirarfuncionario(1, 2);
    EXPECT_EQ(selecionado(2, "funcod"), "<none>");
    EXPECT_EQ(contar("select count(*) from calcfe"), 2);
    retirartodos(1);
    EXPECT_EQ(contar("select count(*) from calcfe"), 0);
    selecionar({1});
    limparselecao();
    EXPECT_EQ(contar("select count(*) from calcfe"), 0);
}

// Both tables belong to the connection: another workstation neither sees nor empties them.
TEST_F(Selection, SelectionAndLogArePerConnection) {
    trabalhador(1);
    selecionar({1});
    runWrite(tdm.zco, [] {
        Dataset q(dm->zco);
        q.setSql("insert into errofe (funemp, funcod, errseq, descri) values (1, 1, 1, 'x')");
        q.exec();
    });
    EXPECT_EQ(db.scalar("select count(*) from calcfe"), "0");
    EXPECT_EQ(db.scalar("select count(*) from errofe"), "0");
    db.exec("insert into calcfe (funemp, funcod, funnom) values (1, 9, 'OUTRA ESTACAO')");
    db.exec("delete from calcfe");
    db.exec("delete from errofe");
    EXPECT_EQ(contar("select count(*) from calcfe"), 1);
    EXPECT_EQ(contar("select count(*) from errofe"), 1);
    EXPECT_EQ(selecionado(9, "funcod"), "<none>");
    for (const char* tabela : {"CALCFE", "ERROFE"})
        EXPECT_EQ(db.scalar(QString("select rdb$relation_type from rdb$relations where rdb$relation_name='%1'")
                                .arg(tabela)),
                  "4") // global temporary, rows kept until the connection ends
            << tabela;
}

TEST_F(CollectiveRun, FormChecksInOrderWithTheirFocus) {
    const struct {
        const char* caso;
        std::function<void(OpcoesDaColetiva&)> mudar;
        QString mensagem;
        QString foco;
    } casos[] = {
        {"no start", [](OpcoesDaColetiva& o) { o.inicio = {}; }, "Informe a Data de Inicio de Gozo", "vfunig"},
        {"before competence", [](OpcoesDaColetiva& o) { o.inicio = QDate(2025, 5, 31); },
         "Cálculo Permitido Somente do Mês Atual e Mes Posterior", "vfunig"},
        {"after next month", [](OpcoesDaColetiva& o) { o.inicio = QDate(2025, 8, 1); o.fim = QDate(2025, 8, 30); },
         "Cálculo Permitido Somente do Mês Atual e Mes Subsequente", "vfunig"},
        {"no end", [](OpcoesDaColetiva& o) { o.fim = {}; }, "Informe a Data Final de Gozo", "vfunfg"},
        {"end before start", [](OpcoesDaColetiva& o) { o.fim = QDate(2025, 5, 31); o.inicio = QDate(2025, 6, 2); },
         "Preencha o Inicio e Final de Gozo Corretamente", "vfunig"},
        {"5 sold days", [](OpcoesDaColetiva& o) { o.abono = 5; },
         "Abono Não Pode Ser Inferior Nem Superior a 10 Dias", "vfunab"},
        {"11 sold days", [](OpcoesDaColetiva& o) { o.abono = 11; },
         "Abono Não Pode Ser Inferior Nem Superior a 10 Dias", "vfunab"},
        {"no payment", [](OpcoesDaColetiva& o) { o.pagamento = {}; }, "Informe a Data de Pagamento", "vfunpa"},
        {"0 sold days", [](OpcoesDaColetiva& o) { o.abono = 0; }, "", ""},
        {"10 sold days", [](OpcoesDaColetiva& o) { o.abono = 10; o.fim = QDate(2025, 6, 20); }, "", ""},
        {"negative sold days", [](OpcoesDaColetiva& o) { o.abono = -3; }, "", ""},
        {"end equal to start", [](OpcoesDaColetiva& o) { o.fim = o.inicio; }, "", ""},
    };
    for (const auto& caso : casos) {
        OpcoesDaColetiva o = opcoes();
        caso.mudar(o);
        const VerificacaoDaColetiva v = verificaropcoes(o, competencia);
        EXPECT_EQ(v.mensagem, caso.mensagem) << caso.caso;
        EXPECT_EQ(v.foco, caso.foco) << caso.caso;
        EXPECT_GE(o.abono, 0) << caso.caso;
    }
    // 25 days with 10 sold make 35: the run asks first; 20 with 10 do not.
    EXPECT_TRUE(excedetrintadias(opcoes(25, 10)));
    EXPECT_FALSE(excedetrintadias(opcoes(20, 10)));
    EXPECT_FALSE(excedetrintadias(opcoes(30, 0)));
}

TEST_F(CollectiveRun, DateAssistanceProposesTheFridayBeforeAndTheEnd) {
    // Monday 2 June 2025: two days before is Saturday 31 May, moved back to Friday 30 May.
    EXPECT_EQ(pagamentoproposto(QDate(2025, 6, 2)), QDate(2025, 5, 30));
    // Wednesday 4 June: Monday 2 June stands.
    EXPECT_EQ(pagamentoproposto(QDate(2025, 6, 4)), QDate(2025, 6, 2));
    // Tuesday 3 June: Sunday 1 June goes back to Friday 30 May.
    EXPECT_EQ(pagamentoproposto(QDate(2025, 6, 3)), QDate(2025, 5, 30));
    EXPECT_EQ(fimproposto(QDate(2025, 6, 2), 0), QDate(2025, 7, 1));
    EXPECT_EQ(fimproposto(QDate(2025, 6, 2), 10), QDate(2025, 6, 21));
}

// Normal regime, acquisition period from 1 November 2024, calculated in June 2025: November to June are
// 8 months of service, 8 x 2,5 = 20 days, while the run asks 30. The line is logged and the worker is
// calculated with the 30 days of the form. Admitted on 1 November 2024 the start (1 June 2025) is before
// his first year (31 October 2025): a collective vacation before the year, K, and the 10 days above the
// entitlement go to the routine as paid leave; admitted in 2020 there is no such excess.
TEST_F(CollectiveRun, EightMonthsGiveTwentyDaysLoggedAndTheRunCalculatesThirty) {
    // Enjoyment from 01/06/2025. The worker admitted on 01/10/2024 has no whole period and counts his
    // service up to 31/05/2025: October..May, 8 months. The older worker's period 01/11/2024-31/10/2025
    // counts to the end of June: November..June, 8 months. E = 2.5 x 8 = 20 for both.
    const struct {
        const char* admitido;
        const char* ipa;
        const char* fpa;
        Money licenca;
        int coletivo;
    } casos[] = {{"2024-10-01", "2024-10-01", "2025-09-30", m("10"), 1},
                 {"2020-01-01", "2024-11-01", "2025-10-31", Money(), 0}};
    int cod = 0;
    for (const auto& caso : casos) {
        ++cod;
        trabalhador(cod, caso.admitido, caso.ipa, caso.fpa);
    }
    selecionar({1, 2});
    const ResultadoDaColetiva r = rodar(opcoes());
    EXPECT_EQ(r.calculados, 2);
    const QString linha = "Funcionário Com Direito a  20,00 Dias No Período. O Período Gozado+Gozo Informado "
                          "Tem  30,00 Dias. Cálculo Efetuado Com os Dados Informados";
    EXPECT_EQ(log(), (QStringList{"1|1|" + linha, "2|2|" + linha}));
    cod = 0;
    for (const auto& caso : casos) {
        ++cod;
        ASSERT_TRUE(recebidas.contains(cod));
        const EntradasDasFerias& e = recebidas[cod];
        EXPECT_EQ(e.diasgozo, m("30")) << caso.admitido;
        EXPECT_EQ(e.diastotais, m("30")) << caso.admitido;
        EXPECT_EQ(e.diaslicenca, caso.licenca) << caso.admitido;
        EXPECT_EQ(e.licencaremunerada, caso.coletivo) << caso.admitido;
        EXPECT_EQ(e.periodo, 1);
        EXPECT_EQ(e.fimgozo, QDate(2025, 6, 30));
        EXPECT_EQ(e.inicioaquisitivo, QDate::fromString(caso.ipa, Qt::ISODate));
        EXPECT_EQ(db.scalar(QString("select fercol from dff where dffcod=%1").arg(cod)),
                  QString::number(caso.coletivo));
    }
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
}

TEST_F(CollectiveRun, ALeaveInsideTheEnjoymentSkipsThatWorkerAndTheNextIsCalculated) {
    trabalhador(1);
    trabalhador(2);
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values "
            "(1, 1, '2025-05-20', '2025-06-10', 5, 1)");
    selecionar({1, 2});
    const ResultadoDaColetiva r = rodar(opcoes());
    EXPECT_EQ(r.calculados, 1);
    EXPECT_EQ(r.ignorados, 1);
    EXPECT_EQ(log(), QStringList{"1|1|Localizado Afastamento do Funcionário Dentro do Periodo Inicial e Final de "
                                 "Cálculo. Cálculo de Férias Não Efetuado"});
    EXPECT_FALSE(recebidas.contains(1));
    EXPECT_TRUE(recebidas.contains(2));
    EXPECT_EQ(db.scalar("select count(*) from dff where dffcod=1"), "0");
}

TEST_F(CollectiveRun, AFirstThirteenthInstalmentOfTheYearCancelsTheAdvanceOfThatWorkerOnly) {
    trabalhador(1);
    trabalhador(2);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values "
            "(1, 1, '2025-02-01', 5, 10, 1500, 0)");
    selecionar({1, 2});
    OpcoesDaColetiva o = opcoes();
    o.adiantamento = 1;
    rodar(o);
    ASSERT_TRUE(recebidas.contains(1) && recebidas.contains(2));
    EXPECT_EQ(recebidas[1].adiantamentodecimo, 0);
    EXPECT_EQ(recebidas[2].adiantamentodecimo, 1);
    EXPECT_EQ(log(), QStringList{"1|1|Adiantamento 13Sal Desconsiderado. Localizado Cálculo 13Sal Anterior"});
    // The applied options keep the field's choice; the dff row too. The grid's "50% 13º" tells the advance
    // each worker was given.
    EXPECT_EQ(selecionado(1, "ferdte"), "1");
    EXPECT_EQ(selecionado(1, "decimo"), "NÃO");
    EXPECT_EQ(selecionado(2, "decimo"), "SIM");
}

// Two refused workers and a third calculated with a remark: one numbering for the run. Each calculated
// worker gets a dff row from the generator without a period number, and his selected row the dates.
TEST_F(CollectiveRun, LogLinesAreNumberedAcrossTheRunAndCalculatedWorkersKeepWhatWasApplied) {
    trabalhador(1);
    trabalhador(2);
    trabalhador(3, "2020-01-01", "2024-11-01", "2025-10-31");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, ativo) values (1, 1, '2025-06-05', 5, 1)");
    selecionar({1, 2, 3});
    db.exec("update fer set fersta=9 where fercod=2");
    OpcoesDaColetiva o = opcoes();
    o.fimretorno = QDate(2025, 7, 1);
    o.dobro = 0;
    o.mediaferias = m("150.25");
    rodar(o);
    const QStringList l = log();
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
    EXPECT_TRUE(l[0].startsWith("1|1|Localizado Afastamento"));
    EXPECT_EQ(l[1], "2|2|Férias Perdida - Não é Possível Efetuar o Cálculo da Mesma");
    EXPECT_TRUE(l[2].startsWith("3|3|Funcionário Com Direito a  20,00 Dias"));
    EXPECT_EQ(db.scalar("select count(*) from dff"), "1");
    EXPECT_EQ(db.scalar("select (case when ferper is null then 'none' else ferper end) || '|' || ferigo || '|' || "
                        "ferfgo || '|' || ferfgi || '|' || ferpfd || '|' || fercnp || '|' || dffmac from dff "
                        "where dffcod=3"),
              "none|2025-06-01|2025-06-30|2025-07-01|0|0|2025-06-01");
    const QString seq = db.scalar("select dffseq from dff where dffcod=3");
    EXPECT_EQ(seq, db.scalar("select gen_id (GEN_DFFSEQ_ID, 0) from rdb$database"));
    EXPECT_EQ(selecionado(3, "ferigo || '|' || ferfgo || '|' || ferfgi || '|' || cfrpag || '|' || ferfdo || "
                             "'|' || cast (medfer as numeric(18,2)) || '|' || periodof"),
              "2025-06-01|2025-06-30|2025-07-01|2025-05-30|0|150.25|1");
    // Refused workers keep the values of their selection.
    EXPECT_EQ(selecionado(1, "coalesce (ferigo, 'none')"), "none");
    // A new run starts a new log.
    rodar(o);
    EXPECT_EQ(log().first().left(4), "1|1|");
}

// A failure of one worker's calculation undoes that worker alone: the lines and selected rows of the
// workers before him stay, his failure is logged and the next worker is calculated.
TEST_F(CollectiveRun, AFailingWorkerRollsBackAloneAndIsLogged) {
    trabalhador(1, "2020-01-01", "2024-11-01", "2025-10-31");
    trabalhador(2, "2020-01-01", "2024-11-01", "2025-10-31");
    trabalhador(3, "2020-01-01", "2024-11-01", "2025-10-31");
    selecionar({1, 2, 3});
    const ResultadoDaColetiva r = rodar(opcoes(), {2});
    EXPECT_EQ(r.calculados, 2);
    const QStringList l = log();
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
    EXPECT_TRUE(l[0].startsWith("1|1|Funcionário Com Direito a"));
    EXPECT_EQ(l[1], "2|2|Erro no Cálculo das Férias: violação de chave estrangeira");
    EXPECT_TRUE(l[2].startsWith("3|3|Funcionário Com Direito a"));
    EXPECT_EQ(selecionado(1, "ferigo || ''"), "2025-06-01");
    EXPECT_EQ(selecionado(2, "coalesce (ferigo, 'none')"), "none");
    EXPECT_EQ(db.scalar("select count(*) from dff where dffcod=2"), "0");
    EXPECT_EQ(db.scalar("select count(*) from dff"), "2");
}

// A failure inside the vacation routine itself (here the enjoyment row refused) undoes that worker whole,
// with the remark logged for him before it, and the workers around him are calculated.
TEST_F(CollectiveRun, AFailureInsideTheRoutineUndoesThatWorkerAndHisRemarksAlone) {
    for (int cod : {1, 2, 3}) {
        trabalhador(cod, "2020-01-01", "2024-11-01", "2025-10-31");
        preparar(cod);
    }
    selecionar({1, 2, 3});
    db.exec("create trigger tr_teste_fergozo for fergozo before insert as begin "
            "if (new.fercod = 2) then new.feremp = null; end");
    if (tdm.zco.inTransaction()) tdm.zco.endRead();
    abrirselecionados();
    const ResultadoDaColetiva r = calcularcoletivas(opcoes());
    EXPECT_EQ(r.calculados, 2);
    EXPECT_EQ(r.ignorados, 1);
    const QStringList l = log();
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
    EXPECT_TRUE(l[0].startsWith("1|1|Funcionário Com Direito a"));
    EXPECT_TRUE(l[1].startsWith("2|2|Erro no Cálculo das Férias: ")) << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith("3|3|Funcionário Com Direito a"));
    EXPECT_EQ(contar("select count(*) from cal where calcod=2 and calesp=3"), 0);
    EXPECT_GT(contar("select count(*) from cal where calcod=1 and calesp=3"), 0);
    EXPECT_GT(contar("select count(*) from cal where calcod=3 and calesp=3"), 0);
    EXPECT_EQ(selecionado(2, "coalesce (ferigo, 'none')"), "none");
    EXPECT_EQ(selecionado(3, "ferigo || ''"), "2025-06-01");
    EXPECT_EQ(contar("select count(*) from dff where dffcod=2"), 0);
    EXPECT_EQ(contar("select count(*) from dff"), 2);
    db.exec("drop trigger tr_teste_fergozo");
}

// A failure among the items, while their totals wait to be written, leaves nothing waiting: the next
// worker's calculation does not write the failed worker's total rows (his items are undone), and his own
// are those of the worker before, whose figures are the same.
TEST_F(CollectiveRun, AFailureAmongTheItemsLeavesNoTotalsWaitingForTheNextWorker) {
    for (int cod : {1, 2, 3}) {
        trabalhador(cod, "2020-01-01", "2024-11-01", "2025-10-31");
        preparar(cod);
    }
    selecionar({1, 2, 3});
    // The vacation's third of worker 2 is refused after his vacation pay was written.
    db.exec("create exception ex_teste_terco 'terco recusado'");
    db.exec("create trigger tr_teste_terco for cal before insert as begin "
            "if (new.calcod = 2 and new.calpro = 37) then exception ex_teste_terco; end");
    if (tdm.zco.inTransaction()) tdm.zco.endRead();
    abrirselecionados();
    const ResultadoDaColetiva r = calcularcoletivas(opcoes());
    EXPECT_EQ(r.calculados, 2);
    EXPECT_EQ(r.ignorados, 1);
    const QStringList l = log();
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
    EXPECT_TRUE(l[1].startsWith("2|2|Erro no Cálculo das Férias: ")) << l[1].toStdString();
    EXPECT_EQ(contar("select count(*) from cal where calcod=2 and calesp=3"), 0);
    EXPECT_EQ(contar("select count(*) from basefgts where funcod=2 and funesp=3"), 0);
    auto totais = [&](int cod) {
        return db.scalar(
            QString("select list(calpro || ':' || cast(calval as numeric(18,2)), ' ') from "
                    "(select calpro, calval from cal where calcod=%1 and calesp=3 and calpro between "
                    "9003 and 9005 order by calpro)")
                .arg(cod));
    };
    EXPECT_FALSE(totais(3).isEmpty());
    EXPECT_EQ(totais(3), totais(1));
    db.exec("drop trigger tr_teste_terco");
    db.exec("drop exception ex_teste_terco");
}

TEST_F(CollectiveRun, AWorkerWithoutTheCompetencesMonthlyDataIsLogged) {
    trabalhador(1);
    trabalhador(2);
    db.exec("update fun set funmac='2025-05-01' where funcod=1");
    db.exec("delete from dme where dmecod=1");
    selecionar({1, 2});
    rodar(opcoes());
    EXPECT_EQ(log(), QStringList{"1|1|Dados Mensais da Competência Não Localizados. Cálculo de Férias Não "
                                 "Efetuado"});
    EXPECT_FALSE(recebidas.contains(1));
    EXPECT_TRUE(recebidas.contains(2));
}

// A run that starts in the month after the competence brings the competence's monthly data from the
// registry for a worker who has none, and leaves alone those of a worker who has them (a salary typed in
// his month stays).
TEST_F(CollectiveRun, AStartInTheNextMonthBringsTheCompetencesDataOnlyToWhoHasNone) {
    trabalhador(1);
    trabalhador(2);
    db.exec("delete from dme where dmecod=1 and dmemac='2025-06-01'");
    db.exec("update dme set dmespm=1234.56 where dmecod=2 and dmemac='2025-06-01'");
    selecionar({1, 2});
    OpcoesDaColetiva o = opcoes();
    o.inicio = QDate(2025, 7, 1);
    o.fim = QDate(2025, 7, 30);
    o.fimretorno = o.fim;
    const ResultadoDaColetiva r = rodar(o);
    EXPECT_EQ(r.calculados, 2);
    EXPECT_EQ(db.scalar("select cast (dmespm as numeric (18,2)) || '' from dme "
                        "where dmecod=1 and dmemac='2025-06-01'"),
              "3000.00");
    EXPECT_EQ(db.scalar("select cast (dmespm as numeric (18,2)) || '' from dme "
                        "where dmecod=2 and dmemac='2025-06-01'"),
              "1234.56");
}

// A worker short of a year (admitted on 10 May 2025, 2,000.00) in a collective vacation of 20 days from
// 1 June 2025: his 1 month of service gives 2.5 days of vacation (1/12 of 30, CLT arts. 140 and 146),
// 2,000.00 / 30 x 2.5 = 166.67 with its third 55.56; the other 17.5 days are paid leave, 2,000.00 / 30 x
// 17.5 = 1,166.67. Days sold are no vacation days: at most a third of the entitlement (CLT art. 143),
// here none, so 10 sold days are refused with the message and nothing is calculated. No item is negative.
TEST_F(CollectiveRun, AWorkerShortOfAYearEnjoysHisTwelfthsAndTheRestIsPaidLeave) {
    monthlyEmployee(db, 1, "2000.00", "2025-05-10");
    db.exec("update fun set funmac='2025-06-01' where funemp=1 and funcod=1");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2025-05-10', '2026-05-09')");
    preparar(1);
    selecionar({1});
    OpcoesDaColetiva o = opcoes(20, 10);
    auto real = [&](const OpcoesDaColetiva& op) {
        if (tdm.zco.inTransaction()) tdm.zco.endRead();
        abrirselecionados();
        return calcularcoletivas(op);
    };
    ResultadoDaColetiva r = real(o);
    EXPECT_EQ(r.calculados, 0);
    EXPECT_TRUE(log().join("\n").contains(
        QString::fromUtf8("Quantidade de Dias de Abono Incorreta (1/3 do Direito = 0). Cálculo de Férias Não "
                          "Efetuado")))
        << log().join("\n").toStdString();
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calesp=3"), "0");

    o.abono = 0;
    r = real(o);
    ASSERT_EQ(r.calculados, 1) << log().join("\n").toStdString();
    auto v = [&](int pro) {
        return db.scalar(QString("select cast (sum (calval) as numeric (18,2)) || '/' || trim (max (calref)) "
                                 "from cal where calcod=1 and calesp=3 and calpro=%1")
                             .arg(pro));
    };
    EXPECT_EQ(v(9), "166.67/2,50");
    EXPECT_EQ(v(37), "55.56/33,33");
    EXPECT_EQ(v(69), "1166.67/17,50");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calesp=3 and calval<0"), "0");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calesp=3 and calpro=13"), "0");
}
