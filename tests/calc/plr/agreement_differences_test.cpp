/*
 * Checks how the differences owed after a retroactive raise are worked out, refused, posted and
 * shown. The rules come first, without a database: the table of proportional raises and the
 * refusals. Then an AjusteCct with the settings and one LinhaCct per worker pass through
 * calculardiferencascct, which fills in the amounts, and lancardiferencascct, which writes them to
 * dig and aumcct, so calculating has to come before posting. The last tests take the same path
 * through the form Tfdigiaum, which builds its lines from the worker list, so abrirlista must run
 * before the form is created.
 */
#include "calc/plr/agreement_differences.h"
#include "calc/plr/agreement_differences_form.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// Takes a decimal point and no thousands mark, unlike the form's fields, which show a comma. It is
// meant for literals that parse, since the result is taken without a check.
Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

TEST(AgreementDifferenceRules, ProportionalRaisesAreTwelfthsOfTheRaise) {
    const auto seis = proporcionaisdoreajuste(m("6"));
    // Entry n - 1 holds the raise for n months, from one to eleven twelfths; the full raise is not
    // in the table.
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(seis[size_t(n - 1)], Money::fromInt(n).div(Money::fromInt(2), Rounding::HalfUp)) << n; // 0.5 n
    // 5 x 1 / 12 = 0.41666.. -> 0.4167; 5 x 7 / 12 = 2.91666.. -> 2.9167; multiplied before divided.
    const auto cinco = proporcionaisdoreajuste(m("5"));
    // Only entry 6 shows the order of the steps: dividing first would give 0.4167 x 7 = 2.9169 in
    // place of 2.9167.
    EXPECT_EQ(cinco[0], m("0.4167"));
    EXPECT_EQ(cinco[6], m("2.9167"));
    // With no raise the whole table is zero, which the checks of the next test accept as a table
    // left blank.
    for (Money p : proporcionaisdoreajuste(Money()))
        EXPECT_TRUE(p.isZero());
}

TEST(AgreementDifferenceRules, CalculationAndPostingChecksInOrder) {
    const QDate competencia(2025, 6, 1);
    // This base passes every check, so each refusal below comes from the one change its case
    // makes.
    AjusteCct a;
    a.mesinicial = QDate(2025, 3, 1);
    a.mesfinal = QDate(2025, 5, 1);
    a.percentual = m("6");
    EXPECT_TRUE(recusasdocalculo(a, competencia).isEmpty()); // all proportional values 0: accepted
    a.proporcionais = proporcionaisdoreajuste(a.percentual);
    EXPECT_TRUE(recusasdocalculo(a, competencia).isEmpty());

    // Each case names the change and the one refusal expected, with its message and the field it
    // belongs to. The first also puts the start, June, after the end, May, yet only the first
    // message may come back: the checks do not pile up. The last zeroes one proportional value
    // among filled ones; a table must be wholly filled or wholly zero.
    struct Case {
        std::function<void(AjusteCct&)> mudar;
        Refusal recusa;
    } cases[] = {
        {[](AjusteCct& x) { x.mesinicial = QDate(2025, 6, 1); },
         {"O Período de Cálculos Deve Ser Anterior ao Mês e Ano em Cálculo", "mesinicial"}},
        {[](AjusteCct& x) { x.mesfinal = QDate(2025, 7, 1); },
         {"O Período de Cálculos Deve Ser Anterior ao Mês e Ano em Cálculo", "mesinicial"}},
        {[](AjusteCct& x) { x.mesinicial = QDate(2025, 5, 1), x.mesfinal = QDate(2025, 4, 1); },
         {"Informe o Período Inicial e Final Corretamente", "mesinicial"}},
        {[](AjusteCct& x) { x.percentual = Money(); }, {"Informe o Percentual de Reajuste", "percentual"}},
        {[](AjusteCct& x) { x.proporcionais[4] = Money(); },
         {"Preencha Corretamente os Percentuais Relativos ou Deixe-os Sem Valor", "percentual11"}},
    };
    for (const Case& c : cases) {
        // Each case works on a new copy, so changes do not add up from one case to the next.
        AjusteCct x = a;
        c.mudar(x);
        EXPECT_EQ(recusasdocalculo(x, competencia), Refusals({c.recusa})) << c.recusa.message.toStdString();
    }

    // The posting checks start from the settings already valid for calculating, with the two items
    // and the dates added.
    AjusteCct l = a;
    l.codigo1 = 94;
    l.codigo2 = 95;
    l.dtacconv = QDate(2025, 5, 20);
    l.dtefacconv = QDate(2025, 3, 1);
    EXPECT_TRUE(recusasdolancamento(l).isEmpty());
    // The case with codigo2 = 94 repeats the first item, and its refusal points to the first
    // field. The last case needs tpacconv 4 besides the empty date, because whether the effect
    // date is required depends on that type.
    const Case lancamento[] = {
        {[](AjusteCct& x) { x.codigo1 = 0; }, {"Informe o Código da Verba Sem Média", "pro_cod1"}},
        {[](AjusteCct& x) { x.codigo2 = 0; }, {"Informe o Código da Verba Com Média", "pro_cod2"}},
        {[](AjusteCct& x) { x.codigo2 = 94; }, {"Informe Códigos Diferentes Para os Lançamentos", "pro_cod1"}},
        {[](AjusteCct& x) { x.dtacconv = QDate(); },
         {"Informe a Data de Vencimento do Pagamento da Diferença", "dtacconv"}},
        {[](AjusteCct& x) { x.dtefacconv = QDate(), x.tpacconv = 4; },
         {"Para a Situação Ensejadora Informada, a Data de Inicio do Efeito é Obrigatória", "dtefacconv"}},
    };
    for (const Case& c : lancamento) {
        AjusteCct x = l;
        c.mudar(x);
        EXPECT_EQ(recusasdolancamento(x), Refusals({c.recusa})) << c.recusa.message.toStdString();
    }
    l.dtefacconv = QDate();
    l.tpacconv = 5; // other amounts due after the dismissal: no effect date needed
    EXPECT_TRUE(recusasdolancamento(l).isEmpty());
}

// Worker 1 (admitted 2020: the full raise) paid 3,000.00 of item 1 in March (no averages) and 500.00 of
// item 2 in April (averages); a raise of 6 % from March to May owes 180.00 without and 30.00 with averages.
class AgreementDifferences : public CalcTest {
protected:
    // The base fixture runs first because the statements below change items it has already stored.
    // The flag prodec splits the amounts: item 1, with 0, counts as without averages and item 2,
    // with 1, as with averages.
    void SetUp() override {
        CalcTest::SetUp();
        db.exec("update pro set proiap=1, prodec=0 where empreg=1 and procod=1");
        db.exec("update pro set proiap=1, prodec=1 where empreg=1 and procod=2");
        // Code 2001 lies inside the range open to the user's own items and 201 outside it, so the
        // pair serves to test both acceptance and refusal.
        db.exec("insert into pro (empreg, procod, pronom) values (1, 2001, 'REAJUSTE DA CONVENCAO')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 201, 'OUTRO PROVENTO')");
        for (int cod : {1, 2, 3}) {
            Worker w = trabalhador(cod, QString("TRABALHADOR %1").arg(cod));
            // The same value is expected in digpcc of the posted entries.
            w.set("funpcc", 4);
            cadastrar(w, cod);
        }
        // Only worker 1 was paid in the period, so workers 2 and 3 never have a difference of
        // their own.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-03-01', 1, 1, 3000)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-04-01', 1, 2, 500)");
        a.mesinicial = QDate(2025, 3, 1);
        a.mesfinal = QDate(2025, 5, 1);
        a.percentual = m("6");
        a.codigo1 = 94;
        a.codigo2 = 95;
        a.nome1 = "DIFERENCA CCT (SEM MEDIAS)";
        a.nome2 = "DIFERENCA CCT (COM MEDIAS)";
        a.sal1 = 1;
        a.dtacconv = QDate(2025, 5, 20);
        a.tpacconv = 5;
        a.dtefacconv = QDate(2025, 3, 1); // typed, but instrument 5 stores none
        // Typed in small letters; the stored text is expected in capitals.
        a.dsc = "cct 2025";
    }
    // Builds a line as the form would, for the tests that call the functions directly. The mark
    // simounao keeps its default, which counts as marked, and the admission in 2020 lies well
    // before the period, so the full raise applies.
    LinhaCct linha(int cod) {
        LinhaCct l;
        l.funcod = cod;
        l.funnom = QString("TRABALHADOR %1").arg(cod);
        l.funadm = QDate(2020, 1, 1);
        l.funpcc = 4;
        l.centro = "FABRICA";
        return l;
    }
    // Puts a worker's entries into one text, as code:amount:kind:digpcc:name, so that a single
    // comparison also catches extra or missing rows. The inner query sorts them, because list()
    // takes rows in the order they arrive. A worker without entries gives an empty text.
    QString dig(int cod) {
        return db.scalar(QString("select list(digpro || ':' || digval || ':' || digesp || ':' || digpcc || ':' || "
                                 "dignom, ' ') from (select * from dig where digcod=%1 order by digpro)")
                             .arg(cod));
    }
    // Shared by the tests as a valid starting point; a test changes the fields it is about before
    // using it.
    AjusteCct a;
};

// Code 0, an empty field, is accepted here and refused only when posting. Codes 30 and 5025 are
// barred outright, 9876 is not registered, and 201 and 1 are registered but outside the codes
// allowed. Each kind of refusal has its own message.
TEST_F(AgreementDifferences, ItemsAcceptedAreTheDifferenceItemsAndTheUsersOwnEarnings) {
    struct Case {
        int codigo;
        const char* recusa;
    } cases[] = {
        {0, ""},
        {30, "Verba Não Liberada"},
        {5025, "Verba Não Liberada"},
        {9876, "Verba Inexistente"},
        {94, ""},
        {95, ""},
        {2001, ""},
        {201, "Informe Evento de Crédito = 94 ou 95 ou Entre os Códigos 2001 2999"},
        {1, "Informe Evento de Crédito = 94 ou 95 ou Entre os Códigos 2001 2999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verificarverbacct(tdm.zco, 1, c.codigo).recusa, QString::fromUtf8(c.recusa)) << c.codigo;
    const VerbaCct v = verificarverbacct(tdm.zco, 1, 2001);
    EXPECT_EQ(v.pronom, "REAJUSTE DA CONVENCAO");
}

TEST_F(AgreementDifferences, DifferencesArePostedInTheCalculationKindWithOneRowPerWorker) {
    // Earlier entries of both items: worker 2 (marked, no difference) loses them, worker 3 (unmarked) keeps.
    for (int cod : {2, 3})
        db.exec(QString("insert into dig (digemp, digcod, digmac, digpro, digesp, digpcc, digval) values "
                        "(1, %1, '2025-06-01', 94, 4, 4, 9)").arg(cod));
    QVector<LinhaCct> linhas = {linha(1), linha(2), linha(3)};
    // Worker 3 is unmarked, so neither the calculation nor the posting may touch this worker.
    linhas[2].simounao = QString::fromUtf8("NÃO");
    calculardiferencascct(tdm.zco, 1, a, linhas);
    EXPECT_EQ(linhas[0].reajuste, m("6"));
    // 6 % of the 3,000.00 paid in March is 180.00, and 6 % of the 500.00 paid in April is 30.00,
    // which makes the total of 210.00.
    EXPECT_EQ(linhas[0].diferenca1, m("180"));
    EXPECT_EQ(linhas[0].diferenca2, m("30"));
    EXPECT_EQ(linhas[0].total, m("210"));
    EXPECT_EQ(linhas[1].total, Money()); // nothing paid in the period
    EXPECT_EQ(linhas[2].reajuste, Money()); // unmarked: not calculated

    // Posting deletes and inserts in more than one table, so it runs inside one write transaction
    // and takes effect as a whole.
    runWrite(tdm.zco, [&] { lancardiferencascct(tdm.zco, 1, 1, competencia, 4, a, linhas); });

    EXPECT_EQ(dig(1), "94:180.0000:4:4:DIFERENCA CCT (SEM MEDIAS) 95:30.0000:4:4:DIFERENCA CCT (COM MEDIAS)");
    // The earlier entry of 9 is gone and nothing replaces it: posting clears both items for every
    // marked worker, even one without a difference. Worker 3 keeps the entry just below.
    EXPECT_EQ(dig(2), "");
    EXPECT_EQ(dig(3), "94:9.0000:4:4:");
    // The text "11" is digsal, 1, written twice; it matches the flag sal1 of the settings.
    EXPECT_EQ(db.scalar("select digsal || digsal from dig where digcod=1 and digpro=94"), "11");
    // Worker 1 has one row holding both items and amounts; the settings row has both items and no amounts.
    EXPECT_EQ(db.scalar("select list(funcod || ':' || codigo1 || ':' || codigo2 || ':' || pctdif || ':' || valord1 || "
                        "':' || valord2 || ':' || coalesce(cast(dtefacconv as varchar(10)), 'sem') || ':' || dsc, ' ') from (select * from "
                        "aumcct order by funcod)"),
              "0:94:95:0.0000:0.0000:0.0000:sem:CCT 2025 1:94:95:6.0000:180.0000:30.0000:sem:CCT 2025");

    // The settings come back when the first month is entered again.
    const auto lido = ajustegravado(tdm.zco, 1, 1, competencia, a.mesinicial);
    // The values below are read through this optional, so the test must stop here if nothing was
    // found.
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->percentual, m("6"));
    EXPECT_EQ(lido->codigo2, 95);
    // The name comes from the item registry and not from what was typed in nome1, so it is
    // compared with the registry.
    EXPECT_EQ(lido->nome1, db.scalar("select pronom from pro where empreg=1 and procod=94"));
    EXPECT_EQ(lido->tpacconv, 5);
    EXPECT_EQ(lido->dtacconv, QDate(2025, 5, 20));
    EXPECT_FALSE(lido->dtefacconv.isValid());
    // The settings are found by the first month of the period; April lies inside the period but
    // does not start it.
    EXPECT_FALSE(ajustegravado(tdm.zco, 1, 1, competencia, QDate(2025, 4, 1)));
}

TEST_F(AgreementDifferences, OnlyTheDifferenceThereIsGoesToTheWorkersRow) {
    // With type 2 the effect date is stored, unlike type 5 in the test above.
    a.tpacconv = 2;
    // The line is filled by hand, without calculating, to leave diferenca1 at zero. Item 94 then
    // gets no entry in dig, and codigo1 is stored as 0 in the worker's row.
    LinhaCct l = linha(1);
    l.reajuste = m("6");
    l.diferenca2 = m("30");
    runWrite(tdm.zco, [&] { lancardiferencascct(tdm.zco, 1, 1, competencia, 1, a, {l}); });
    EXPECT_EQ(dig(1), "95:30.0000:1:4:DIFERENCA CCT (COM MEDIAS)");
    // In SQL, joining a null makes the whole text null, so this comparison also fails if the
    // effect date was not stored.
    EXPECT_EQ(db.scalar("select codigo1 || ':' || codigo2 || ':' || valord1 || ':' || valord2 || ':' || dtefacconv "
                        "from aumcct where funcod=1"),
              "0:95:0.0000:30.0000:2025-03-01");
}

} // namespace

namespace {

// The workbench offscreen, opened from the calculation form's list.
TEST_F(AgreementDifferences, WorkbenchProposesProportionsChecksItemsAndPosts) {
    atual().titulosistema = "Remvara";
    atual().modulochamador = 14;
    // The form takes its three lines from this open list.
    abrirlista(1);
    ASSERT_EQ(dm2->funcionarios.recordCount(), 3);
    Tfdigiaum form;
    form.show();
    ASSERT_EQ(form.linhas.size(), 3);
    // The month before the current June is proposed, the latest one the period check allows.
    EXPECT_EQ(form.mesinicial->date(), QDate(2025, 5, 1));

    form.percentual->setText("6");
    form.percentualChange();
    // The first field holds one twelfth of 6, which is 0.5, and the last holds eleven twelfths,
    // 5.5.
    EXPECT_EQ(form.proporcionais[0]->text(), "0,5000");
    EXPECT_EQ(form.proporcionais[10]->text(), "5,5000");
    // Each month's field shows its whole text (the last one was cut to "5000"). Processing the window's
    // events also moves the focus between the two item fields below while both refuse their codes.
    QApplication::processEvents();
    for (const QLineEdit* e : form.proporcionais)
        EXPECT_GE(e->contentsRect().width(), e->fontMetrics().horizontalAdvance(e->text())) << e->objectName().toStdString();
    // An empty percentage counts as zero and must bring the whole table back to zero, not leave
    // the old values in place.
    form.percentual->setText("");
    form.percentualChange();
    EXPECT_EQ(form.proporcionais[5]->text(), "0,0000");
    form.percentual->setText("6");
    form.percentualChange();
    // One zero among filled fields makes the table inconsistent, so the first attempt to calculate
    // must stop with the message below. The start moves to March so that both payments fall inside
    // the period for the second attempt.
    form.proporcionais[3]->setText("0");
    form.mesinicial->setDate(QDate(2025, 3, 1));
    form.comando("calculardiferenca")->trigger();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({"Preencha Corretamente os Percentuais Relativos ou Deixe-os Sem Valor"}));
    // Clearing sets the whole table to zero, which is accepted, and the calculation goes through
    // with the full raise: 180.00 + 30.00 = 210.00.
    form.comando("limparrelativo")->trigger();
    form.comando("calculardiferenca")->trigger();
    EXPECT_EQ(form.grade->item(0, 5)->text(), "210,00");

    // The refusal above is still recorded and would otherwise appear in the next comparison.
    mensagens.clear();
    form.pro_cod1->setText("30");
    // The result false means that the code was refused. The check is called directly, as if the
    // field were being left.
    EXPECT_FALSE(form.verbaExit(1));
    form.pro_cod2->setText("5025");
    EXPECT_FALSE(form.verbaExit(2));
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Verba Não Liberada", "Verba Não Liberada"}));
    form.pro_cod1->setText("94");
    EXPECT_TRUE(form.verbaExit(1));
    form.pro_cod2->setText("95");
    EXPECT_TRUE(form.verbaExit(2));
    form.dtacconv->setText("20/05/2025");
    // With type 5 the effect date typed on the next line must not be stored, which the last check
    // confirms.
    form.tpacconv->setCurrentIndex(5);
    form.dtefacconv->setText("01/03/2025");
    mensagens.answerYes();
    form.comando("efetuarlancamentos")->trigger();
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
    // The kind is 1 here, taken from the current values, where the direct call above passed 4. The
    // names come from the item registry.
    EXPECT_EQ(dig(1), QString("94:180.0000:1:4:%1 95:30.0000:1:4:%2")
                          .arg(db.scalar("select pronom from pro where empreg=1 and procod=94"),
                               db.scalar("select pronom from pro where empreg=1 and procod=95")));
    // The two rows are the settings row and the row of worker 1; both leave the effect date empty
    // although one was typed.
    EXPECT_EQ(db.scalar("select count(*) from aumcct where dtefacconv is null"), "2");
}

} // namespace

namespace {

// Opened from a termination (23, 24), the list holds the worker in hand only, whatever its condition.
TEST_F(AgreementDifferences, FromATerminationOnlyTheWorkerInHandIsListed) {
    // The condition is changed before the list is opened, so the list already holds the new value.
    db.exec("update fun set funcon=83 where funcod=2");
    abrirlista(1);
    for (int chamador : {23, 24, 14}) {
        atual().modulochamador = chamador;
        // The worker is located again in each pass, because the form takes the worker in hand from
        // the dataset's current row when it is opened.
        ASSERT_TRUE(dm2->funcionarios.locate("funcod", {2})) << chamador;
        Tfdigiaum form;
        form.show();
        QStringList nomes;
        for (const LinhaCct& l : form.linhas)
            nomes << l.funnom;
        // Worker 2, in condition 83, drops out of this list although it is the current row; a
        // termination lists that worker alone.
        if (chamador == 14) // the calculation form's list: up to condition 82
            EXPECT_EQ(nomes, QStringList({"TRABALHADOR 1", "TRABALHADOR 3"}));
        else
            EXPECT_EQ(nomes, QStringList({"TRABALHADOR 2"})) << chamador;
        EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2); // positioned back
    }
}

} // namespace

namespace {

// Insert (or a double click) in an item field opens the item search; the choice fills the code, the name and
// the prosal flag, and passes the field's check; a search left with Esc changes nothing.
TEST_F(AgreementDifferences, InsertInAnItemFieldSearchesTheItemsAndChecksTheChoice) {
    atual().titulosistema = "Remvara";
    atual().modulochamador = 14;
    // The flag is set on the item so that sal1, read at the end, can only be 1 if the search
    // passed it on.
    db.exec("update pro set prosal=1 where empreg=1 and procod=2001");
    abrirlista(1);
    Tfdigiaum form;
    form.show();
    // Starts the search from the field by a double click or by Insert and has it answered with the
    // given text; a null text leaves it with Esc. It returns the title of the search window.
    auto escolher = [&](QLineEdit* campo, const char* texto, bool duplo) {
        return responderpesquisa(
            [&] {
                if (duplo)
                    QTest::mouseDClick(campo, Qt::LeftButton);
                else
                    QTest::keyClick(campo, Qt::Key_Insert);
            },
            texto);
    };
    EXPECT_EQ(escolher(form.pro_cod1, "REAJUSTE DA", false), QString("  PESQUISA PROVENTOS E DESCONTOS"));
    EXPECT_EQ(form.pro_cod1->text(), "2001");
    EXPECT_EQ(form.pro_nom1->text(), "REAJUSTE DA CONVENCAO");
    // A search left with Esc keeps what the field held.
    escolher(form.pro_cod1, nullptr, true);
    EXPECT_EQ(form.pro_cod1->text(), "2001");
    // 201 is not among the accepted items: the choice is refused with the field's message.
    escolher(form.pro_cod2, "OUTRO PROVENTO", true);
    // The refused code stays in the field, so the user can see and correct it.
    EXPECT_EQ(form.pro_cod2->text(), "201");
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({"Informe Evento de Crédito = 94 ou 95 ou Entre os Códigos 2001 2999"}));
    AjusteCct lido;
    // Reading the fields succeeds even with a refused second code, since lerajuste does not repeat
    // the item check.
    ASSERT_TRUE(form.lerajuste(lido));
    EXPECT_EQ(lido.codigo1, 2001);
    EXPECT_EQ(lido.sal1, 1);
    EXPECT_EQ(lido.nome1, "REAJUSTE DA CONVENCAO");
}

} // namespace
