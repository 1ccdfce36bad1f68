#include "calc/entries/batch_entries_form.h"
#include "calc/entries/entry_month_dialog.h"
#include "calc/entries/entry_rules.h"
#include "calc/entries/manual_entries_form.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Entries = CalcTest;

// The items listed for "DIGITAÇÃO NORMAL" by the worker's condition and kind.
TEST_F(Entries, TheItemListFollowsTheConditionAndTheWorkerKind) {
    const QList<int> codigos = {1, 22, 48, 49, 62, 64, 98, 501, 2001, 5001, 5006, 5014, 5027, 8999, 9000, 9003};
    for (int c : codigos)
        db.exec(QString("insert into pro (empreg, procod, pronom, ativo, proiap) values (9, %1, 'ITEM %1', 1, %2)")
                    .arg(c)
                    .arg(c == 5006 ? 1 : 0));
    struct Caso {
        int condicao, tipotrabalhador, funfgd;
        QList<int> esperados;
    };
    const QList<Caso> casos = {
        {0, 0, 0, {1, 22, 48, 49, 62, 64, 98, 501, 2001, 5001, 5006, 5014, 5027, 8999}},
        {83, 8, 0, {1, 22, 48, 49, 62, 64, 98, 501, 2001, 5001, 5006, 5014, 5027, 8999}},
        {0, 1, 1, {22, 49, 2001, 5001, 5006, 5027, 8999}},
        {0, 1, 0, {22, 48, 98, 2001, 5001, 5006, 5027, 8999}},
        {0, 3, 0, {98, 501, 2001, 5001, 5027, 8999}},
        {0, 4, 0, {62, 2001, 5001, 5027, 8999}},
        {0, 5, 0, {64, 2001, 5001, 5006, 5027, 8999}},
        {0, 6, 0, {98, 2001, 5001, 5014, 5027, 8999}}, // 5006 has INSS incidence
        {84, 4, 0, codigos},
        {95, 0, 0, {1, 22, 48, 49, 62, 64, 98, 501, 2001, 5001, 5006, 5014, 5027, 8999, 9000}},
        {95, 4, 0, codigos},
    };
    for (const Caso& c : casos) {
        Dataset q(tdm.zco);
        q.setSql(sqlproventosdocalculo(c.condicao, c.tipotrabalhador, c.funfgd));
        q.setParam("emp", 9);
        q.open();
        QList<int> vistos;
        for (q.first(); !q.eof(); q.next())
            vistos << int(q.field("procod").asInteger());
        EXPECT_EQ(vistos, c.esperados) << "condition " << c.condicao << " kind " << c.tipotrabalhador;
    }
}

TEST(EntryRules, CodesAboveNineThousandAreTheSystems) {
    EXPECT_FALSE(codigointerno(9000, 0));
    EXPECT_TRUE(codigointerno(9001, 0));
    EXPECT_TRUE(codigointerno(9002, 0));
    EXPECT_FALSE(codigointerno(9002, 82));
    EXPECT_FALSE(codigointerno(9002, 83));
    EXPECT_TRUE(codigointerno(9002, 84));
    EXPECT_TRUE(codigointerno(9003, 82));
}

// The refusals of the manual save, in their order.
TEST_F(Entries, TheManualSaveRefusesInItsOrder) {
    struct Caso {
        const char* nome;
        Lancamento l;
        ContextoDoLancamento c;
        QString mensagem;
    };
    auto l = [](int codigo, const char* valor = "0", const char* dias = "0", const char* horas = "0",
                const char* pct = "0", int centro = 1) {
        Lancamento x;
        x.codigo = codigo;
        x.centro = centro;
        x.valor = *Money::parse(QString(valor));
        x.dias = *Money::parse(QString(dias));
        x.horas = *Money::parse(QString(horas));
        x.percentual = *Money::parse(QString(pct));
        return x;
    };
    const QList<Caso> casos = {
        {"no code", l(0, "10"), {1, 0, 0}, "Informe o Código da Verba Para Lançamento"},
        {"reserved to eSocial", l(5101, "10"), {1, 0, 0},
         "Verba Interna Utilizada Somente Para Fins de Incidências do ESocial"},
        {"not for manual entry", l(30, "10"), {1, 0, 0}, "Verba Não Liberada Para Informação Manual"},
        {"profit sharing in the advance", l(46, "10"), {2, 0, 0}, "PLR Somente no Cálculo Mensal / Rescisão"},
        {"director", l(1, "10"), {1, 1, 0}, "Informe Apenas Verba Disponível Para Seleção"},
        {"no cost centre", l(2001, "10", "0", "0", "0", 0), {1, 0, 0}, "Informe o Centro de Custos Para Lançamento"},
        {"meals in hours", l(61, "0", "0", "2"), {1, 0, 0}, "Informe Apenas Valor ou Dias Para Refeição"},
        {"commission in days", l(18, "0", "3"), {1, 0, 0}, "Informe Comissão em Valor"},
        {"item 27", l(27, "10"), {1, 0, 0}, "Informe o Valor na Verba 26 - Cálculo Automático Para o Valor Excedente"},
        {"overtime in days", l(501, "0", "2"), {1, 0, 0}, "Informe as Horas Extras em Quantidade de Horas"},
        {"INSS in days", l(5001, "0", "2"), {1, 0, 0}, "Informe Inss Apenas em Valor"},
        {"absences as a value", l(5012, "50"), {1, 0, 0}, "Informe Faltas Apenas em Horas ou Dias"},
        {"absences in percent", l(5012, "0", "0", "0", "5"), {7, 0, 0}, "Informe Faltas Apenas em Horas ou Dias"},
        {"transport in days", l(5020, "0", "2"), {1, 0, 0},
         "Informe Vale Transporte Zerado (Para Não Descontar) ou Apenas em Valor Para Desconto"},
    };
    for (Caso c : casos) {
        const auto r = verificarlancamento(c.l, c.c);
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_EQ(r->message, c.mensagem) << c.nome;
    }
    // Accepted: absences as a value in the complementary termination; overtime in hours; a value keeps
    // only the value; a self-employed worker's days survive the value.
    Lancamento faltas = l(5012, "50");
    EXPECT_FALSE(verificarlancamento(faltas, {7, 0, 0}).has_value());
    Lancamento horas = l(501, "0", "0", "2");
    EXPECT_FALSE(verificarlancamento(horas, {1, 0, 0}).has_value());
    Lancamento valor = l(2001, "10", "3", "0", "5");
    EXPECT_FALSE(verificarlancamento(valor, {1, 0, 0}).has_value());
    EXPECT_EQ(valor.dias, Money());
    EXPECT_EQ(valor.percentual, Money());
    Lancamento autonomo = l(62, "10", "3");
    EXPECT_FALSE(verificarlancamento(autonomo, {1, 4, 0}).has_value());
    EXPECT_EQ(autonomo.dias, Money::fromInt(3));
    // An entry without any amount asks first; No refuses it without a message.
    Lancamento zerado = l(2001);
    mensagens.answerNo();
    const auto r = verificarlancamento(zerado, {1, 0, 0});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "");
}

// The batch form speaks of INSS for 5001 and 5004 and names item 5002 for the self-employed.
TEST_F(Entries, TheBatchSaveGivesItsOwnMessages) {
    Lancamento inss;
    inss.codigo = 5001;
    inss.centro = 1;
    inss.dias = Money::fromInt(2);
    auto r = verificarlancamentolote(inss, {1, 0, 0});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "Informe Inss Apenas em Valor");

    Lancamento salario;
    salario.codigo = 1;
    salario.centro = 1;
    salario.valor = Money::fromInt(10);
    r = verificarlancamentolote(salario, {1, 4, 0});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "Informe Apenas a Verba 62 ou 5002 Para o Autônomo");
    r = verificarlancamentotodos(salario, {1, 4, 0});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "Informe Apenas a Verba 62 ou 5002 Para o Autônomo");

    Lancamento desligado;
    desligado.codigo = 2001;
    desligado.centro = 1;
    desligado.valor = Money::fromInt(10);
    r = verificarlancamentolote(desligado, {1, 0, 83});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "Funcionário Em Desligamento - Lançamentos Somente No Cálculo da Rescisão");

    // Overtime as a value: accepted for one worker, refused for every worker.
    Lancamento extra;
    extra.codigo = 501;
    extra.centro = 1;
    extra.valor = Money::fromInt(10);
    EXPECT_FALSE(verificarlancamentolote(extra, {1, 0, 0}).has_value());
    r = verificarlancamentotodos(extra, {1, 0, 0});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->message, "Informe as Horas Extras em Quantidade de Horas");
}

// The posting to every listed worker skips condition 83 and above without a word; each worker's entry
// goes to his own cost centre.
TEST_F(Entries, PostingToEveryWorkerSkipsTheWorkersInTermination) {
    cadastrar(trabalhador(1, "ANA").set("funpcc", 11).set("centro", "PRODUCAO"), 1);
    cadastrar(trabalhador(2, "BETO").set("funcon", 83), 2);
    cadastrar(trabalhador(3, "CAIO").set("funpcc", 12).set("centro", "VENDAS"), 3);
    abrirfuncionarios(dm2->funcionarios, 1, {}, 1, competencia);
    ASSERT_EQ(listados(), (QList<int>{1, 2, 3}));
    Lancamento l;
    l.codigo = 2001;
    l.descricao = "PREMIO";
    l.valor = Money::fromInt(150);
    l.prosal = 1;
    const int gravados =
        runWrite(tdm.zco, [&] { return gravarlancamentotodos(l, dm2->funcionarios, 1, competencia, 1); });
    EXPECT_EQ(gravados, 2);
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_EQ(db.scalar("select list(digcod || ':' || digpcc || ':' || dignpc, ' ') from (select * from dig order by "
                        "digcod)"),
              "1:11:PRODUCAO 3:12:VENDAS");
}

class ManualEntriesForm : public CalcTest {
protected:
    void abrir(int condicao = 0) {
        cadastrar(trabalhador(1, "ANA").set("funpcc", 11).set("centro", "PRODUCAO").set("funcon", condicao), 1);
        abrirfuncionarios(dm2->funcionarios, 1, {}, 1, competencia);
        tipotrabalhadorselecionado = 0;
        dm->proventos.setSql(sqlproventosdocalculo(condicao, 0, 0));
        dm->proventos.setParam("emp", 1);
        dm->proventos.open();
    }
};

// The save writes the entry by its key, with an empty account and the item's salary flag.
TEST_F(ManualEntriesForm, TheSaveWritesTheEntry) {
    abrir();
    db.exec("update pro set prosal=1 where empreg=1 and procod=14");
    dm->proventos.refresh();
    Tfdigimen f;
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "   DIGITAÇÃO (CÁLCULO MENSAL) * ANA");
    EXPECT_EQ(f.vpcccod->valor(), 11);
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu()) << mensagens.texts().join('|').toStdString();
    f.digval->setValor(Money::fromInt(250));
    f.digqtd->setValor(Money::fromInt(3));
    f.gravarClick();
    EXPECT_EQ(erros(), "");
    EXPECT_EQ(db.scalar("select digpro || '|' || digpcc || '|' || digcta || '|' || dignpc || '|' || digval || '|' || "
                        "digqtd || '|' || digsal from dig where digcod=1 and digmac='2025-06-01' and digesp=1"),
              "14|11||PRODUCAO|250.0000|0.0000|1");
    EXPECT_EQ(dm2->dmensal.recordCount(), 1);

    // The same item again replaces the entry.
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    EXPECT_EQ(f.digval->valor(), Money::fromInt(250)); // the entry is read back
    f.digval->setValor(Money::fromInt(300));
    f.gravarClick();
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(digval) from dig"), "1 300.0000");
}

// An internal code is refused as soon as it is typed; a refused entry writes nothing.
TEST_F(ManualEntriesForm, RefusalsWriteNothing) {
    abrir();
    Tfdigimen f;
    f.show();
    f.procod->setValor(9001);
    EXPECT_FALSE(f.codigoSaiu());
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Código Interno do Sistema"});

    mensagens.clear();
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    f.vpcccod->setValor(0);
    f.digval->setValor(Money::fromInt(10));
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe o Centro de Custos Para Lançamento"});
    EXPECT_EQ(db.scalar("select count(*) from dig"), "0");
}

// The cost centre must exist in the plan and be of its last level; an unknown one gives the worker's own
// back.
TEST_F(ManualEntriesForm, TheCostCentreMustBeOfTheLastLevel) {
    abrir();
    atual().planocentro = 5;
    atual().niveiscentro = 3;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 11, '1.1.1', 'PRODUCAO', 3)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 20, '1.2', 'ADMINISTRACAO', 2)");
    tdm.zco.rollback();
    Tfdigimen f;
    f.show();
    f.vpcccod->setValor(99);
    EXPECT_FALSE(f.centroSaiu());
    EXPECT_EQ(f.vpcccod->valor(), 11);
    f.vpcccod->setValor(20);
    EXPECT_FALSE(f.centroSaiu());
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Centro de Custos Informado Não Localizado",
                           "Nivel da Conta Selecionada Inferior ao Último Nível\r\r         Último Nível: 03  -  Nível "
                           "da Conta: 02"}));
    f.vpcccod->setValor(11);
    EXPECT_TRUE(f.centroSaiu());
    EXPECT_EQ(f.nomedocentro->text(), "PRODUCAO");
}

// A database failure rolls back and shows the error window with the form's unit.
TEST_F(ManualEntriesForm, ADatabaseFailureShowsTheErrorWindow) {
    abrir();
    db.exec("create exception ex_teste_dig 'falha de teste'");
    db.exec("create trigger tg_teste_dig for dig before insert as begin exception ex_teste_dig; end");
    Tfdigimen f;
    f.show();
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    f.digval->setValor(Money::fromInt(10));
    f.gravarClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(unidadedoerro(), "udigimen");
    EXPECT_EQ(db.scalar("select count(*) from dig"), "0");
}


// "TROCAR COMPETÊNCIA PARA LANÇAMENTOS": the month dialog starts on the competence; a later month shows
// that month's entries, an earlier one is refused and the month stays.
TEST_F(ManualEntriesForm, TheEntryMonthDialogChangesTheMonthOfTheEntries) {
    abrir();
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digpcc, dignom) values (1, 1, '2025-07-01', 1, "
            "14, 11, 'JULHO')");
    Tfdigimen f;
    f.show();
    EXPECT_EQ(dm2->dmensal.recordCount(), 0);
    auto escolher = [](const QDate& mes, bool atualizar) {
        return [mes, atualizar](QWidget* w) {
            auto* d = static_cast<Tfdigcomp*>(w);
            EXPECT_EQ(d->windowTitle().toStdString(), "   COMPETÊNCIA PARA LANÇAMENTOS");
            EXPECT_EQ(d->mes->date(), QDate(2025, 6, 1)); // preset with the competence
            d->mes->setDate(mes);
            if (atualizar)
                d->atualizar->click();
            else
                d->reject();
        };
    };
    {
        ModalDriver dialogo(escolher(QDate(2025, 7, 15), true));
        f.trocarmesClick();
        EXPECT_TRUE(dialogo.acted());
    }
    EXPECT_EQ(f.mesdigitacao, QDate(2025, 7, 1));
    EXPECT_EQ(f.mes->text(), "07/2025");
    ASSERT_EQ(dm2->dmensal.recordCount(), 1);
    EXPECT_EQ(dm2->dmensal.field("dignom").asString(), "JULHO");

    // An earlier month: refused, the month stays.
    {
        ModalDriver dialogo(escolher(QDate(2025, 5, 1), true));
        f.trocarmesClick();
    }
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Permitido Somente Para Mês Igual ou Posterior ao Mês e Ano em Cálculo"});
    EXPECT_EQ(f.mesdigitacao, QDate(2025, 7, 1));
    // Cancelled: nothing changes.
    {
        ModalDriver dialogo(escolher(QDate(2025, 9, 1), false));
        f.trocarmesClick();
    }
    EXPECT_EQ(f.mesdigitacao, QDate(2025, 7, 1));

    // An entry saved now goes to July.
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    f.digval->setValor(Money::fromInt(80));
    f.gravarClick();
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(digval) from dig where digmac='2025-07-01'"), "1 80.0000");
    EXPECT_EQ(db.scalar("select count(*) from dig where digmac='2025-06-01'"), "0");
}

// The complementary termination types in its leaving month only: no dialog.
TEST_F(ManualEntriesForm, TheComplementaryTerminationKeepsItsMonth) {
    abrir();
    atual().tipodecalculo = 7;
    Tfdigimen f;
    f.show();
    bool abriu = false;
    {
        ModalDriver dialogo([&](QWidget* w) {
            abriu = true;
            static_cast<QDialog*>(w)->reject();
        });
        f.trocarmesClick();
        QApplication::processEvents();
    }
    EXPECT_FALSE(abriu);
}

// A description typed over the item's name is kept only when the user confirms it.
TEST_F(ManualEntriesForm, ChangingTheDescriptionAsks) {
    abrir();
    Tfdigimen f;
    f.show();
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    const QString pronom = f.nomedoprovento->text();
    ASSERT_FALSE(pronom.isEmpty());
    f.descricaoSaiu(); // unchanged: no question
    EXPECT_TRUE(mensagens.texts("question").isEmpty());

    f.nomedoprovento->setText("PREMIO DE JUNHO");
    mensagens.answerNo();
    f.descricaoSaiu();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma a Troca da Descrição da Verba"});
    EXPECT_EQ(f.nomedoprovento->text(), pronom);

    f.nomedoprovento->setText("PREMIO DE JUNHO");
    mensagens.answerYes();
    f.descricaoSaiu();
    EXPECT_EQ(f.nomedoprovento->text(), "PREMIO DE JUNHO");
    f.digval->setValor(Money::fromInt(10));
    f.gravarClick();
    EXPECT_EQ(db.scalar("select dignom from dig"), "PREMIO DE JUNHO");
}

// An amount that does not read is refused with its field's message; nothing is written.
TEST_F(ManualEntriesForm, AnAmountThatDoesNotReadIsRefused) {
    abrir();
    Tfdigimen f;
    f.show();
    f.procod->setValor(14);
    ASSERT_TRUE(f.codigoSaiu());
    f.digval->setText("12,3,4");
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Valor Incorreto em Valor"});
    EXPECT_EQ(db.scalar("select count(*) from dig"), "0");
}

// The batch entries: the item chosen in Tfselpro, typed worker after worker in Tfdigilot.
class BatchEntries : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        // An item of the employer's own, with no incidence.
        db.exec("insert into pro (empreg, procod, pronom, ativo) values (1, 2001, 'PREMIO PRODUCAO', 1)");
        cadastrar(trabalhador(1, "ANA").set("funpcc", 11).set("centro", "PRODUCAO"), 1);
        cadastrar(trabalhador(2, "BETO").set("funcon", 83).set("funpcc", 11).set("centro", "PRODUCAO"), 2);
        cadastrar(trabalhador(3, "CAIO").set("funpcc", 12).set("centro", "VENDAS"), 3);
        abrirfuncionarios(dm2->funcionarios, 1, {}, 1, competencia);
        ASSERT_EQ(listados(), (QList<int>{1, 2, 3}));
        dm2->funcionarios.first();
    }
    // The item list of the picker, positioned on the code.
    void item(int codigo) {
        dm->proventos.close();
        dm->proventos.setSql("select empreg, procod, pronom, prosal, prodig from pro where empreg=:emp and ativo=1 "
                             "and procod<=8999 order by procod ");
        dm->proventos.setParam("emp", 1);
        dm->proventos.open();
        ASSERT_TRUE(dm->proventos.locate("procod", {codigo}));
    }
    QString entradas() {
        return db.scalar("select coalesce(list(digcod || ':' || digpro || ':' || digpcc || ':' || digval, ' '), '') "
                         "from (select * from dig order by digcod, digpro, digpcc)");
    }
};

// The picker refuses, in the 13th-salary instalments, the items with an incidence of their own; items 30
// and 5025 always; any other item opens the batch form on it.
TEST_F(BatchEntries, ThePickerRefusesTheItemsThatMayNotBeTyped) {
    atual().tipodecalculo = 5;
    db.exec("update pro set proiap=1 where empreg=1 and procod=14");
    db.exec("update pro set proiap=0, proidr=0, profgt=0, profdr=0, profdi=0, profap=0, proirf=0, prordr=0, proife=0, "
            "proifi=0, profdt=0 where empreg=1 and procod=2001");
    Tfselpro f;
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "  PROVENTOS E DESCONTOS (LOTE)");
    ASSERT_TRUE(dm->proventos.isOpen());
    ASSERT_TRUE(dm->proventos.locate("procod", {14}));
    f.efetuarClick();
    ASSERT_TRUE(dm->proventos.locate("procod", {30}));
    f.efetuarClick();
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Verba Não Habilitada Para Este Cálculo", "Verba Não Liberada Para Informação Manual"}));

    QString legenda;
    ASSERT_TRUE(dm->proventos.locate("procod", {2001}));
    {
        ModalDriver lote([&](QWidget* w) {
            legenda = w->windowTitle();
            auto* d = static_cast<Tfdigilot*>(w);
            EXPECT_EQ(d->vprocod->valor(), 2001);
            d->reject();
        });
        f.efetuarClick();
        EXPECT_TRUE(lote.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "   DIGITAÇÃO EM LOTE (1ª PARCELA 13º SALÁRIO) - ANA");
    EXPECT_EQ(fdigilot, nullptr);
    f.reject();
    EXPECT_FALSE(dm->proventos.isOpen()); // closed with the picker
}

// F4 writes the current worker's entry in the cost centre shown; a worker in termination is refused.
TEST_F(BatchEntries, TheSaveWritesTheCurrentWorkersEntry) {
    item(2001);
    db.exec("update pro set prosal=1 where empreg=1 and procod=2001");
    dm->proventos.refresh();
    Tfdigilot f;
    f.show();
    EXPECT_EQ(f.vpcccod->valor(), 11);
    EXPECT_EQ(f.nomedocentro->text(), "PRODUCAO");
    EXPECT_EQ(f.mes->text(), "06/2025");
    f.vdigval->setValor(Money::fromInt(150));
    f.vdigqtd->setValor(Money::fromInt(2)); // a value clears the days
    f.gravarClick();
    EXPECT_EQ(erros(), "");
    EXPECT_EQ(db.scalar("select digpro || '|' || digpcc || '|' || digcta || '|' || dignpc || '|' || digval || '|' || "
                        "digqtd || '|' || digsal from dig"),
              "2001|11||PRODUCAO|150.0000|0.0000|1");
    EXPECT_EQ(dm2->dmensal.recordCount(), 1);

    ASSERT_TRUE(posicionar(2));
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Funcionário Em Desligamento - Lançamentos Somente No Cálculo da Rescisão"});
    EXPECT_EQ(entradas(), "1:2001:11:150.0000");

    // An amount that does not read: its message, nothing written.
    mensagens.clear();
    ASSERT_TRUE(posicionar(3));
    f.vdigval->setText("1,2,3");
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Valor Incorreto em Valor"});
    EXPECT_EQ(entradas(), "1:2001:11:150.0000");
}

// Insert posts the entry to every listed worker but those in condition 83 and above, each in his own
// cost centre, without a word; Ctrl+Delete takes it from every worker's own cost centre only.
TEST_F(BatchEntries, PostingAndDeletingForEveryWorker) {
    item(2001);
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digpcc, digval) values (1, 3, '2025-06-01', 1, "
            "2001, 99, 5)");
    Tfdigilot f;
    f.show();
    f.vdigval->setValor(Money::fromInt(40));
    f.inserirtodosClick();
    EXPECT_EQ(erros(), "");
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
    EXPECT_EQ(entradas(), "1:2001:11:40.0000 3:2001:12:40.0000 3:2001:99:5.0000");
    EXPECT_EQ(dm2->funcionarios.row(), 0);

    ASSERT_EQ(dm2->dmensal.recordCount(), 1);
    mensagens.answerYes();
    f.excluirtodosClick();
    EXPECT_EQ(mensagens.texts("question"),
              QStringList{"Confirma Excluir o Lançamento Selecionado Para Todos os Funcionários"});
    EXPECT_EQ(entradas(), "3:2001:99:5.0000");
}

// The cost centre must be of the plan's last level; none typed and none chosen clears the name and keeps
// the focus there.
TEST_F(BatchEntries, TheCostCentreIsCheckedOnLeaving) {
    item(2001);
    atual().planocentro = 5;
    atual().niveiscentro = 3;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 12, '1.1.2', 'VENDAS', 3)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 20, '1.2', 'ADMINISTRACAO', 2)");
    tdm.zco.rollback();
    Tfdigilot f;
    f.show();
    f.vpcccod->setValor(99);
    EXPECT_FALSE(f.centroSaiu());
    EXPECT_EQ(f.vpcccod->valor(), 11); // the worker's own comes back
    f.vpcccod->setValor(20);
    EXPECT_FALSE(f.centroSaiu());
    EXPECT_EQ(mensagens.texts("information"),
              (QStringList{"Centro de Custos Informado Não Localizado",
                           "Nivel da Conta Selecionada Inferior ao Último Nível\r\r         Último Nível: 03  -  Nível "
                           "da Conta: 02"}));
    f.vpcccod->setValor(12);
    EXPECT_TRUE(f.centroSaiu());
    EXPECT_EQ(f.nomedocentro->text(), "VENDAS");

    // No code: the search "ultimocentro" opens; closed without a choice, the name is cleared.
    f.vpcccod->setValor(0);
    {
        ModalDriver pesquisa([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        EXPECT_FALSE(f.centroSaiu());
        EXPECT_TRUE(pesquisa.acted());
    }
    EXPECT_EQ(f.nomedocentro->text(), "");
}

// "LOCALIZAR FUNCIONÁRIO": a number looks for the code, anything else for the name, from its start.
TEST_F(BatchEntries, TheWorkerSearchTakesACodeOrAName) {
    item(2001);
    Tfdigilot f;
    f.show();
    mensagens.answerText("cai");
    f.localizarClick();
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 3);
    EXPECT_EQ(f.vpcccod->valor(), 12); // the worker's cost centre follows him
    mensagens.answerText("2");
    f.localizarClick();
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2);
    mensagens.answerText("7");
    f.localizarClick();
    mensagens.answerText("ZE");
    f.localizarClick();
    EXPECT_EQ(mensagens.texts("information"), (QStringList{"Código Não Localizado", "Nome Não Localizado"}));
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2);
    EXPECT_EQ(mensagens.texts("input").size(), 4);
}

// The batch form's month dialog and description question work as the manual form's.
TEST_F(BatchEntries, TheMonthAndTheDescriptionAsInTheManualForm) {
    item(2001);
    Tfdigilot f;
    f.show();
    {
        ModalDriver dialogo([](QWidget* w) {
            auto* d = static_cast<Tfdigcomp*>(w);
            d->mes->setDate(QDate(2025, 8, 1));
            d->atualizar->click();
        });
        f.trocarmesClick();
    }
    EXPECT_EQ(f.mesdigitacaolote, QDate(2025, 8, 1));
    f.nomedoprovento->setText("OUTRO NOME");
    mensagens.answerNo();
    f.descricaoSaiu();
    EXPECT_EQ(f.nomedoprovento->text(), dm->proventos.field("pronom").asString());
    f.vdigval->setValor(Money::fromInt(7));
    f.gravarClick();
    EXPECT_EQ(db.scalar("select digmac || ' ' || digval from dig"), "2025-08-01 7.0000");
}

// A database failure rolls back and shows the error window with "udigilot".
TEST_F(BatchEntries, ADatabaseFailureShowsTheErrorWindow) {
    item(2001);
    db.exec("create exception ex_teste_dig 'falha de teste'");
    db.exec("create trigger tg_teste_dig for dig before insert as begin if (new.digcod = 3) then exception "
            "ex_teste_dig; end");
    Tfdigilot f;
    f.show();
    f.vdigval->setValor(Money::fromInt(10));
    f.inserirtodosClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(unidadedoerro(), "udigilot");
    EXPECT_EQ(entradas(), ""); // worker 1's entry went with the rest
}

} // namespace
