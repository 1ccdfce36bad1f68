/*
 * Tests the rules and writes behind the legal tables without any form. The check functions take a
 * band or a set of indices and return a refusal, a list of refusals or a message, empty when the
 * input is accepted; the write functions then store it for one month. The band checks also fill in
 * the number of a new band, so a check has to come before its write. Writes receive what was read
 * earlier along with the new values, and throw RowChanged when the row has moved on since. The
 * fixture empties the tables and works in March 2024.
 */
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/legaltables/income_tax_table.h"
#include "registries/legaltables/inss_table.h"
#include "registries/legaltables/monthly_indices.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

// Turns a literal into an amount, with a point or a comma before the decimals: "1412.00" and
// "4000,03" both work. The value is taken without a test, so the text has to be a valid amount.
Money m(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// A month is stored as its first day, in the mac column of each table.
const QDate marco(2024, 3, 1);

// Starts with empty tables, so a test adds exactly the bands it needs. The helpers below write
// bands as a form would, with the earlier reading included.
class LegalTables : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        db.clearLegalTables();
        atual().competenciaatual = marco;
    }
    // Adds bands 1 to n of the given month; n may be at most 4, the length of both arrays. The
    // start, insvin, is written as 0 and left to the database to work out.
    void faixasinss(const QDate& mes, int n) {
        static const char* limites[] = {"1412.00", "2666.68", "4000.03", "7786.02"};
        static const char* taxas[] = {"7.5", "9", "12", "14"};
        for (int i = 0; i < n; ++i)
            db.exec(
                QString(
                    "insert into ins (insmac, insfxa, insvin, insval, insper) values ('%1', %2, 0, %3, %4)")
                    .arg(mes.toString("yyyy-MM-dd"))
                    .arg(i + 1)
                    .arg(limites[i])
                    .arg(taxas[i]));
    }
    // Writes a band as its editors would: over the month's row of that band as read, when there is one,
    // else as a new band; in one write transaction.
    template <class Gravar>
    void gravarfaixa(const QString& tabela, const RecordFields& campos, Gravar gravar, const FaixaTabela& f) {
        Dataset linha(tdm.zco);
        // Column names are the table name plus a suffix, so "ins" gives insmac and insfxa, and one
        // query serves both band tables.
        linha.setSql("select * from " + tabela + " where " + tabela + "mac=:mac and " + tabela + "fxa=:fxa");
        linha.setParam("mac", marco);
        linha.setParam("fxa", f.faixa);
        linha.open();
        // For a new band the query finds no row, and the record read says so to the write, which
        // then inserts instead of updating.
        const LoadedRecord lido = loadedRecord(campos, linha);
        // Starting from the values read keeps the untouched fields equal to the row, so they do
        // not count as typed.
        RecordValues v = lido.shown;
        v.setAmount(campofaixa::ate, f.ate);
        v.setAmount(campofaixa::percentual, f.percentual);
        v.setAmount(campofaixa::deducao, f.deducao);
        // The write functions for bands expect a transaction around them; runWrite opens it,
        // commits at the end and rolls back if something is thrown.
        runWrite(tdm.zco, [&] { gravar(tdm.zco, marco, f.faixa, v, lido); });
    }
    // The leading :: is needed because this method has the same name as the function it passes on
    // and would otherwise hide it.
    void gravarfaixainss(const FaixaTabela& f) { gravarfaixa("ins", camposfaixainss(), ::gravarfaixainss, f); }
    void gravarfaixairf(const FaixaTabela& f) { gravarfaixa("irf", camposfaixairf(), ::gravarfaixairf, f); }
    // The filter goes into the statement as it is, so it must be a complete SQL condition.
    QString contar(const QString& tabela, const QString& filtro) {
        return db.scalar("select count(*) from " + tabela + " where " + filtro);
    }
};

// ---- INSS -------------------------------------------------------------------------------------

TEST_F(LegalTables, AFifthInssBandIsRefusedButOneOfFourMayChange) {
    faixasinss(marco, 4);
    // Band 0 stands for a band not yet numbered. The check replaces it with the next number, 5,
    // even though it refuses the band, and points to the grid because no single editor is at
    // fault.
    FaixaTabela nova{0, m("9000.00"), m("14"), {}};
    const Refusal r = conferirfaixainss(tdm.zco, marco, nova);
    EXPECT_EQ(r.message, "Máximo Atualmente É 04 Faixas");
    EXPECT_EQ(r.field, campofaixa::grade);
    EXPECT_EQ(nova.faixa, 5);

    // A band that already has a number is not counted against the limit of four. 4100.00 also fits
    // between its neighbours, 2666.68 and 7786.02.
    FaixaTabela terceira{3, m("4100.00"), m("12"), {}};
    EXPECT_TRUE(conferirfaixainss(tdm.zco, marco, terceira).message.isEmpty());
    gravarfaixainss(terceira);
    EXPECT_EQ(db.scalar("select insval || '' from ins where insmac='2024-03-01' and insfxa=3"), "4100.0000");
    EXPECT_EQ(contar("ins", "insmac='2024-03-01'"), "4");
}

TEST_F(LegalTables, InssLimitsMustNotFallBelowThePreviousNorRiseAboveTheNext) {
    faixasinss(marco, 3);
    // Three bands are stored, so band 4 is new and has only a lower neighbour, while band 2 has
    // one on each side. Equal limits pass; a difference of one cent in the wrong direction is
    // refused, such as 4000.02 after 4000.03. An empty message and focus mean the band is
    // accepted.
    struct Caso {
        int faixa;
        const char* ate;
        const char* percentual;
        const char* mensagem;
        QString foco;
    } casos[] = {
        {4, "4000.03", "14", "", ""}, // equal to the previous band's limit
        {4, "4000.02", "14", "Valor Informado Inferior a Faixa Anterior", campofaixa::ate},
        {2, "4000.04", "9", "Valor Informado Superior a Faixa Posterior", campofaixa::ate},
        {2, "4000.03", "9", "", ""}, // equal to the next band's limit
        {2, "1411.99", "9", "Valor Informado Inferior a Faixa Anterior", campofaixa::ate},
        {1, "0", "7.5", "Informe o Valor Limite da Faixa", campofaixa::ate},
        {1, "1000", "0", "Informe o Percentual de Desconto da Faixa", campofaixa::percentual},
        {1, "1", "7.5", "", ""}, // the first band has no band before it
    };
    // The loop only checks and never writes, so the cases do not affect each other.
    for (const Caso& c : casos) {
        FaixaTabela f{c.faixa, m(c.ate), m(c.percentual), {}};
        const Refusal r = conferirfaixainss(tdm.zco, marco, f);
        EXPECT_EQ(r.message, QString::fromUtf8(c.mensagem)) << c.faixa << " " << c.ate;
        EXPECT_EQ(r.field, c.foco) << c.faixa << " " << c.ate;
    }
}

TEST_F(LegalTables, LeavingTheInssLimitWantsAValueAboveTheStart) {
    // The first argument is the start of the band and the second its limit. Zero is caught first
    // with a message of its own; after that the limit must be strictly above the start, by at
    // least one cent.
    EXPECT_EQ(conferirlimiteinss(Money(), Money()), "Informe o Valor Máximo da Faixa");
    EXPECT_EQ(conferirlimiteinss(m("1412.01"), m("1412.01")),
              "O Valor da Faixa Deve Ser Maior Que a Faixa Anterior");
    EXPECT_EQ(conferirlimiteinss(m("1412.01"), m("1412.02")), "");
}

TEST_F(LegalTables, ANewInssBandIsNumberedAfterTheLastAndWrittenExactly) {
    faixasinss(marco, 2);
    // April has more bands than March on purpose: numbering across months would give 5, not 3.
    faixasinss(QDate(2024, 4, 1), 4);
    FaixaTabela f{0, m("4000,03"), m("12,5"), {}};
    // Must succeed before the write, as it is this check that puts 3 into f.faixa.
    ASSERT_TRUE(conferirfaixainss(tdm.zco, marco, f).message.isEmpty());
    EXPECT_EQ(f.faixa, 3);
    gravarfaixainss(f);
    EXPECT_FALSE(tdm.zco.inTransaction()); // committed
    // The form writes a start of 0; the database makes it one cent above band 2's limit.
    EXPECT_EQ(db.scalar("select insvin || ' ' || insval || ' ' || insper from ins where insmac='2024-03-01' "
                        "and insfxa=3"),
              "2666.6900 4000.0300 12.5000");
}

TEST_F(LegalTables, DeletingAnInssBandDeletesTheBandsAboveItOnly) {
    faixasinss(marco, 4);
    // The same bands in April show that the deletion stays within the month it is given.
    faixasinss(QDate(2024, 4, 1), 4);
    excluirfaixasinss(tdm.zco, marco, 2);
    // Bands 2, 3 and 4 are gone; one row remains and its highest band is 1.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(insfxa) from ins where insmac='2024-03-01'"), "1 1");
    EXPECT_EQ(contar("ins", "insmac='2024-04-01'"), "4");
}

TEST_F(LegalTables, InssComplementsCreateTheMonthsRowOrChangeOnlyTheirColumns) {
    // The first, second, fourth and fifth values land in indsf1, indqt1, indqt2 and indmin.
    const ComplementoInss c{m("1819.26"), m("62.04"), Money(), Money(), m("10.00")};
    // The third argument is what the window showed and the fourth what is to be saved. The month
    // has no row yet, so the shown values are empty and a row is created, with indado at 15
    // although nothing here sets it.
    gravarcomplementoinss(tdm.zco, marco, {}, c);
    EXPECT_EQ(db.scalar("select indsf1 || ' ' || indqt1 || ' ' || indmin || ' ' || indsal || ' ' || indado "
                        "from ime where indmac='2024-03-01'"),
              "1819.2600 62.0400 10.0000 0.0000 15");

    db.exec("update ime set indsal=1412, indmir=10 where indmac='2024-03-01'");
    // Ends the transaction tdm.zco may still hold, so that the next save starts a new one and sees
    // the update made through db.
    tdm.zco.rollback();
    // c is what was saved above and still matches the row, so the save goes ahead. The wage and
    // indmir, changed in between, are not complements of the INSS table and must survive.
    gravarcomplementoinss(tdm.zco, marco, c, {m("1900"), m("65"), m("1"), m("2"), m("29")});
    EXPECT_EQ(db.scalar("select indsf1 || ' ' || indqt2 || ' ' || indsal || ' ' || indmir from ime"),
              "1900.0000 2.0000 1412.0000 10.0000");
}

// Another user saved the month's complements after this window showed them: the save is refused and
// the other user's values stay. A window that showed the values as they are saves.
TEST_F(LegalTables, ComplementsChangedByAnotherUserAreNotOverwritten) {
    const ComplementoInss c{m("1819.26"), m("62.04"), Money(), Money(), m("10.00")};
    gravarcomplementoinss(tdm.zco, marco, {}, c);
    gravarcomplementoirf(tdm.zco, marco, {}, {m("10"), m("189.59")});
    // One update touches a column of each complement, so both windows are now out of date.
    db.exec("update ime set indsf1=1900, indirf=200 where indmac='2024-03-01'");
    tdm.zco.rollback();

    // The window would change only indmin, from 10 to 11, but it showed 1819.26 where the row now
    // holds 1900. One shown value that differs is enough to refuse the save.
    EXPECT_THROW(gravarcomplementoinss(tdm.zco, marco, c, {m("1819.26"), m("62.04"), Money(), Money(), m("11")}),
                 RowChanged);
    EXPECT_THROW(gravarcomplementoirf(tdm.zco, marco, {m("10"), m("189.59")}, {m("12"), m("189.59")}), RowChanged);
    // The exception must not leave a transaction open, or the next write would start inside it.
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select indsf1 || ' ' || indmin || ' ' || indmir || ' ' || indirf from ime"),
              "1900.0000 10.0000 10.0000 200.0000");

    gravarcomplementoinss(tdm.zco, marco, {m("1900"), m("62.04"), Money(), Money(), m("10")},
                          {m("1900"), m("62.04"), Money(), Money(), m("11")});
    EXPECT_EQ(db.scalar("select indsf1 || ' ' || indmin from ime"), "1900.0000 11.0000");
}

TEST_F(LegalTables, AFailedWriteRollsBackAndThrows) {
    faixasinss(marco, 1);
    db.exec("create exception ex_teste_falha 'falha de teste'");
    // Created after the band is stored, because the trigger would stop that insert too.
    db.exec(
        "create trigger t_teste_ins for ins before insert or delete as begin exception ex_teste_falha; end");
    // Band 2 has no row, so this is an insert and sets off the trigger; the deletion below meets
    // the same one.
    EXPECT_THROW(gravarfaixainss({2, m("2000"), m("9"), {}}), DatabaseError);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_THROW(excluirfaixasinss(tdm.zco, marco, 1), DatabaseError);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(contar("ins", "1=1"), "1");
}

// ---- income tax -------------------------------------------------------------------------------

TEST_F(LegalTables, ANegativeDeductionIsWrittenAsZero) {
    // The check lets a negative deduction through without a message, and the write turns it into
    // 0.
    FaixaTabela f{0, m("2259.20"), m("7.5"), m("-5")};
    ASSERT_TRUE(conferirfaixairf(tdm.zco, marco, f).message.isEmpty());
    gravarfaixairf(f);
    EXPECT_EQ(db.scalar("select irffxa || ' ' || irfvin || ' ' || irfval || ' ' || irfded from irf"),
              "1 0.0000 2259.2000 0.0000");
    // f received the number 1 from the check, so this second write finds that row and updates it.
    // A positive deduction is stored as given.
    f.deducao = m("169.44");
    gravarfaixairf(f);
    EXPECT_EQ(db.scalar("select irfded || '' from irf"), "169.4400");
    EXPECT_EQ(deducaodafaixa(Money()), Money());
}

// Unlike the INSS bands, these may go beyond four and may have limits that fall from one band to
// the next; what remains is that the limit may not be 0.
TEST_F(LegalTables, IncomeTaxBandsNeedOnlyALimitInAnyNumberAndOrder) {
    const char* limites[] = {"5000", "4000", "3000", "2000", "1000", "500"}; // six, decreasing
    for (const char* l : limites) {
        FaixaTabela f{0, m(l), m("1"), {}};
        ASSERT_TRUE(conferirfaixairf(tdm.zco, marco, f).message.isEmpty()) << l;
        // Each band has to be stored before the next one is checked, since the new number follows
        // the last one in the table.
        gravarfaixairf(f);
    }
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(irffxa) || ' ' || max(irffxa) from irf"), "6 1 6");
    EXPECT_EQ(db.scalar("select irfval || '' from irf where irffxa=6"), "500.0000");
    FaixaTabela zero{0, Money(), m("1"), {}};
    const Refusal r = conferirfaixairf(tdm.zco, marco, zero);
    EXPECT_EQ(r.message, "Informe o Této da Faixa");
    // The number is filled in even when the band is refused: six are stored, so this one would be
    // 7.
    EXPECT_EQ(zero.faixa, 7);

    excluirfaixasirf(tdm.zco, marco, 3);
    // Deleting from band 3 takes 3 to 6 and leaves two rows, the highest being 2.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(irffxa) from irf"), "2 2");
}

// Here a limit equal to the start is accepted, 100 with 100, where the INSS check wants it higher.
// 99.99 is below the start and is refused.
TEST_F(LegalTables, LeavingTheIncomeTaxLimitAcceptsTheStartItself) {
    EXPECT_EQ(conferirlimiteirf(Money(), Money()), "Informe o Této Maior que Zéro");
    EXPECT_EQ(conferirlimiteirf(m("100"), m("99.99")), "Informe o Valor da Faixa Maior Que o Valor Inicial");
    EXPECT_EQ(conferirlimiteirf(m("100"), m("100")), "");
}

TEST_F(LegalTables, IncomeTaxComplementsAlwaysWriteTheAdditionalDeductionAsZero) {
    gravarcomplementoirf(tdm.zco, marco, {}, {m("10"), m("189.59")});
    EXPECT_EQ(db.scalar("select indmir || ' ' || indirf || ' ' || indvad from ime where indmac='2024-03-01'"),
              "10.0000 189.5900 0.0000");
    db.exec("update ime set indvad=528, indsal=1412, indsf1=1819.26 where indmac='2024-03-01'");
    tdm.zco.rollback();
    // Shown and new values are the same, yet indvad goes from 528 to 0: it is written on each
    // save. It is also not among the values compared, or the 528 would have refused this one.
    gravarcomplementoirf(tdm.zco, marco, {m("10"), m("189.59")}, {m("10"), m("189.59")});
    EXPECT_EQ(db.scalar("select indvad || ' ' || indsal || ' ' || indsf1 from ime"),
              "0.0000 1412.0000 1819.2600");
}

// ---- monthly indices --------------------------------------------------------------------------

TEST_F(LegalTables, SicknessAidDaysAreAtLeastFifteen) {
    // Anything below 15 is raised to 15, larger numbers stay: 14 gives 15, 20 gives 20.
    for (auto [digitado, gravado] : {std::pair{0, 15}, {10, 15}, {14, 15}, {15, 15}, {20, 20}})
        EXPECT_EQ(diasauxiliodoenca(digitado), gravado) << digitado;
}

// The limit depends on the weekday on which the month after the competence begins: day 5 after a
// Monday start, day 6 in the other cases tested. The limit itself raises no question; the day
// after it does.
TEST_F(LegalTables, MonthlyPaymentQuestionStartsTheDayAfterTheLimit) {
    struct Caso {
        QDate competencia;
        QDate pagamento;
        bool pergunta;
    } casos[] = {
        // July 2024 starts on a Monday: the limit is day 5.
        {QDate(2024, 6, 1), QDate(2024, 7, 4), false},
        {QDate(2024, 6, 1), QDate(2024, 7, 5), false},
        {QDate(2024, 6, 1), QDate(2024, 7, 6), true},
        // June 2024 starts on a Saturday: the limit is day 6.
        {QDate(2024, 5, 1), QDate(2024, 6, 6), false},
        {QDate(2024, 5, 1), QDate(2024, 6, 7), true},
        // September 2024 starts on a Sunday, March 2024 on a Friday: day 6.
        {QDate(2024, 8, 1), QDate(2024, 9, 6), false},
        {QDate(2024, 8, 1), QDate(2024, 9, 7), true},
        {QDate(2024, 2, 1), QDate(2024, 3, 6), false},
        {QDate(2024, 2, 1), QDate(2024, 3, 7), true},
        // a payment inside the competence itself
        {QDate(2024, 2, 1), QDate(2024, 2, 29), false},
        // December to January across the year (January 2024 starts on a Monday)
        {QDate(2023, 12, 1), QDate(2024, 1, 5), false},
        {QDate(2023, 12, 1), QDate(2024, 1, 6), true},
    };
    // The argument is the competence, while the date returned lies in the month after it.
    EXPECT_EQ(limitepagamentomensal(QDate(2024, 6, 1)), QDate(2024, 7, 5));
    EXPECT_EQ(limitepagamentomensal(QDate(2024, 5, 1)), QDate(2024, 6, 6));
    // The question itself, its default No and the focus on the date after a No are the form's
    // (legal_table_forms_test).
    for (const Caso& c : casos) {
        // The advance date is the 15th of the competence, a valid one, so the payment date alone
        // decides the outcome.
        IndicesMensais i;
        i.pgtoaq = c.competencia.addDays(14);
        i.pgtosm = c.pagamento;
        // A late payment is not a refusal. It is reported apart, through pagamentotardio, so that
        // the form can ask and still go on.
        EXPECT_TRUE(conferirpagamentomensal(i).isEmpty()) << c.pagamento.toString().toStdString();
        EXPECT_EQ(pagamentotardio(i, c.competencia), c.pergunta) << c.pagamento.toString().toStdString();
    }
}

TEST_F(LegalTables, TheAdvanceDateMustLieInTheCompetenceOrBeLeftOutKnowingly) {
    IndicesMensais i;
    i.pgtosm = QDate(2024, 4, 5);

    // The first and the last day of the month both count as inside it.
    for (QDate dentro : {QDate(2024, 3, 31), QDate(2024, 3, 1)}) {
        i.pgtoaq = dentro;
        EXPECT_TRUE(conferiradiantamento(i, marco).isEmpty());
        EXPECT_FALSE(semadiantamento(i));
    }

    // The days just outside: the one after 31 March and the one before 1 March, which is 29
    // February in 2024.
    for (QDate fora : {QDate(2024, 4, 1), QDate(2024, 2, 29)}) {
        i.pgtoaq = fora;
        EXPECT_EQ(conferiradiantamento(i, marco),
                  (Refusals{{"Informe a Data do Adiantamento Quinzenal Dentro da Competência", "pgtoaq"}}));
    }

    // No advance date is no refusal: the form asks first (Yes goes on, No stops on the date).
    i.pgtoaq = QDate();
    EXPECT_TRUE(conferiradiantamento(i, marco).isEmpty());
    EXPECT_TRUE(semadiantamento(i));
    EXPECT_EQ(perguntasemadiantamento, "Confirma Prosseguir Sem Informação da Data do Adiantamento Quinzenal?");

    // Without a payment date there is a refusal on its field, and pagamentotardio answers false,
    // so no question about lateness follows.
    i.pgtosm = QDate();
    i.pgtoaq = QDate(2024, 3, 15);
    EXPECT_EQ(conferirpagamentomensal(i), (Refusals{{"Informe a Data do Pagamento Mensal", "pgtosm"}}));
    EXPECT_FALSE(pagamentotardio(i, marco));
}

// There are three outcomes: an empty mask gives a null date, a full and real date gives that date,
// and anything else gives no value. The last two lines hold a day that does not exist and a date
// left half typed, which must not pass for an empty field.
TEST_F(LegalTables, DateTextsOfTheDateFields) {
    EXPECT_EQ(datadocampo("  /  /    "), QDate());
    EXPECT_EQ(datadocampo(""), QDate());
    EXPECT_EQ(datadocampo("05/04/2024"), QDate(2024, 4, 5));
    EXPECT_FALSE(datadocampo("31/02/2024").has_value());
    EXPECT_FALSE(datadocampo("05/04/  ").has_value());
}

TEST_F(LegalTables, SavingTheIndicesKeepsTheComplementsOfTheRow) {
    // The values go in as typed text under the names of the form's fields, and the write converts
    // them. The amounts use the comma, the dates day/month/year.
    RecordValues v;
    v.set("salariominimo", "1.412,00");
    v.set("minimopis", "10,00");
    v.set("indptr", "20");
    v.set("indado", "15");
    v.set("mensagem1", "boas festas");
    v.set("ind_mtt", "0");
    v.set("ind_mda", "1");
    v.set("pgtosm", "05/04/2024");
    EXPECT_TRUE(checkTyped(camposindicesmensais(), v).isEmpty());
    // a month without a row gets one
    runWrite(tdm.zco, [&] { gravarindicesmensais(tdm.zco, marco, v, LoadedRecord()); });
    // The message is stored in capitals. "01" is indmtt 0 followed by indmda 1, and the absent
    // advance date is a real null, made visible by coalesce.
    EXPECT_EQ(
        db.scalar(
            "select indsal || ' ' || indmea || ' ' || indmtt || indmda || ' ' || coalesce(pgtoaq, 'null') "
            "|| ' ' || pgtosm from ime where indmac='2024-03-01'"),
        "1412.0000 BOAS FESTAS 01 null 2024-04-05");

    db.exec("update ime set indsf1=1819.26, indmir=10, indvad=528 where indmac='2024-03-01'");
    tdm.zco.rollback();
    // Reads the month as the form does on opening. Each call gives a new record, against which a
    // later write compares the row.
    const auto ler = [&] {
        Dataset linha(tdm.zco);
        linha.setSql(sqlindicesmensais());
        linha.setParam("meseano", marco);
        linha.open();
        return loadedRecord(camposindicesmensais(), linha);
    };
    const LoadedRecord lidoantes = ler();
    // A copy of what was shown with two fields changed, as after a user's typing; the complements
    // set just above are not part of it and must stay.
    RecordValues w = lidoantes.shown;
    w.set("salariominimo", "1.500,55");
    w.set("pgtoaq", "20/03/2024");
    runWrite(tdm.zco, [&] { gravarindicesmensais(tdm.zco, marco, w, lidoantes); });
    EXPECT_EQ(
        db.scalar(
            "select indsal || ' ' || indsf1 || ' ' || indmir || ' ' || indvad || ' ' || pgtoaq from ime"),
        "1500.5500 1819.2600 10.0000 528.0000 2024-03-20");

    // Over a row another user changed since it was read: refused, nothing written.
    const LoadedRecord lido2 = ler();
    // Has to come after the reading: lido2 still holds 10 for indmip when the row says 12. The
    // change typed below is to another column, indptr, and is refused all the same, so indptr
    // stays at 20.
    db.exec("update ime set indmip=12 where indmac='2024-03-01'");
    RecordValues x = lido2.shown;
    x.set("indptr", "25");
    EXPECT_THROW(runWrite(tdm.zco, [&] { gravarindicesmensais(tdm.zco, marco, x, lido2); }), RowChanged);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select indptr || ' ' || indmip from ime"), "20.0000 12.0000");

    const auto lido = lerindicesmensais(tdm.zco, marco);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->indsal, m("1500.55"));
    EXPECT_EQ(lido->indsf1, m("1819.26"));
    // A month without a row gives no value, which is different from a row full of zeros.
    EXPECT_FALSE(lerindicesmensais(tdm.zco, QDate(2024, 4, 1)).has_value());
}

} // namespace
