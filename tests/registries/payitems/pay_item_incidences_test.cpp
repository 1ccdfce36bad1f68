#include "registries/payitems/pay_item_incidences.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/payitems/pay_items_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

using IncidenceEditor = PayItemsTest;

Verba todasmarcadas(int codigo, int medias = 2) {
    Verba v;
    v.procod = codigo;
    v.pronom = "VERBA";
    for (const QString& c : todasaschaves())
        v.marcar(c);
    v.prodec = medias;
    return v;
}

QStringList desmarcadas(const Verba& v) {
    QStringList r;
    for (const QString& c : todasaschaves())
        if (!v.chave(c)) r << c;
    return r;
}

struct Ajuste {
    int codigo;
    QStringList limpas;
    int medias; // prodec afterwards (given 2)
};

class Adjustments : public ::testing::TestWithParam<Ajuste> {};

TEST_P(Adjustments, ClearOnlyWhatTheItemMayNotCarry) {
    const Ajuste& a = GetParam();
    Verba v = todasmarcadas(a.codigo);
    ajustarincidencias(a.codigo, v);
    QStringList esperadas = a.limpas;
    esperadas << "propen";
    esperadas.sort();
    QStringList obtidas = desmarcadas(v);
    obtidas.sort();
    EXPECT_EQ(obtidas, esperadas) << a.codigo;
    EXPECT_EQ(v.prodec, a.medias) << a.codigo;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Adjustments,
    ::testing::Values(Ajuste{1, {"proesp", "prosal", "probhe"}, 0}, Ajuste{9, {}, 0}, Ajuste{37, {}, 0},
                      Ajuste{18, {"proesp"}, 2}, Ajuste{7, {"proesp", "probin"}, 2},
                      Ajuste{8, {"proesp", "proper", "probin"}, 2}, Ajuste{15, {"proesp", "probie"}, 2},
                      Ajuste{21, {"proesp", "probin", "proanu", "probie", "prodsr", "prodsc"}, 0},
                      Ajuste{31, {"proesp", "prodsr"}, 2}, Ajuste{520, {"proesp", "probhe"}, 2},
                      Ajuste{600, {"proesp"}, 2}, Ajuste{60, {"proesp", "proban"}, 2},
                      Ajuste{68, {"proesp", "provad"}, 2}, Ajuste{99, {"proesp", "prosfa"}, 2},
                      Ajuste{2001, {}, 2}, Ajuste{4001, {"proesp"}, 0},
                      Ajuste{5001, {"proesp", "proiap", "proidt", "proidr"}, 0},
                      Ajuste{5022, {"proesp", "proirf", "proird", "prordr", "proife", "proifi"}, 0},
                      Ajuste{5005, {"proesp", "proiap", "proidt"}, 0},
                      Ajuste{5026, {"proesp", "profgt", "profpp", "profdt", "profdr", "profdi", "profap"}, 0},
                      Ajuste{5020, {"proesp", "provtr"}, 0}, Ajuste{5027, {}, 0}, Ajuste{7001, {}, 0},
                      Ajuste{9003, {}, 2}));

TEST(IncidenceRules, AveragesOfItem63NeedAConfirmation) {
    // The question is the form's (IncidenceForm.Item63AsksBeforeKeepingItsAverages); the rule keeps the
    // averages only when it was answered Yes.
    Verba v = todasmarcadas(63, 1);
    EXPECT_TRUE(perguntarmedias(63, v));
    ajustarincidencias(63, v);
    EXPECT_EQ(v.prodec, 0);

    v.prodec = 2;
    ajustarincidencias(63, v, true);
    EXPECT_EQ(v.prodec, 2);

    v.prodec = 0;
    EXPECT_FALSE(perguntarmedias(63, v)); // nothing to ask
    v.prodec = 2;
    EXPECT_FALSE(perguntarmedias(64, v));
}

struct Recusa {
    int codigo;
    QStringList marcadas;
    QString mensagem; // "" accepted
};

class SaveChecks : public PayItemsTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(SaveChecks, OneIncidencePerTaxUnlessTheItemAllowsMore) {
    const Recusa& r = GetParam();
    Verba v = lerverbadobanco(r.codigo);
    for (const QString& c : todasaschaves())
        v.marcar(c, r.marcadas.contains(c));
    const Refusals recusas = conferirverba(v);
    if (r.mensagem.isEmpty()) {
        EXPECT_TRUE(recusas.isEmpty());
        EXPECT_NO_THROW(gravarverba(dm->zco, v, false, 1));
    } else {
        EXPECT_EQ(messagesOf(recusas), QStringList{r.mensagem});
        EXPECT_TRUE(recusas[0].field.startsWith("lista"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SaveChecks,
    ::testing::Values(
        Recusa{2001, {"proiap", "proidt"}, "Informe Incidência de Inss Para Uma Ocorrência Apenas"},
        Recusa{5001, {"proiap", "proidt"}, "Informe Incidência de Inss Para Uma Ocorrência Apenas"},
        Recusa{2001, {"profgt", "profpp"}, "Informe Incidência de Fgts Para Uma Ocorrência Somente"},
        Recusa{5009, {"profgt", "profpp", "profdt"}, ""}, Recusa{5011, {"profdr", "profpp"}, ""},
        Recusa{
            2001, {"proirf", "proird"}, "Informe Incidência de Imposto de Renda Para Uma Ocorrência Somente"},
        Recusa{5010, {"proirf", "proird"}, ""}, Recusa{5004, {"proird", "prordr"}, ""}));

} // namespace

namespace {

// Each reading in a transaction of its own, as each save of the editor ends its transaction.
int proximo(Connection& conexao, bool credito) {
    const int codigo = proximocodigo(conexao, credito);
    conexao.rollback();
    return codigo;
}

TEST_F(IncidenceEditor, NewCodesComeFromTheTemplatesUserRange) {
    EXPECT_EQ(proximo(dm->zco, true), 2001);
    EXPECT_EQ(proximo(dm->zco, false), 7001);
    verbadeusuario(0, 2004);
    verbadeusuario(1, 2010); // only the template counts
    EXPECT_EQ(proximo(dm->zco, true), 2005);
    verbadeusuario(0, 2999);
    EXPECT_EQ(proximo(dm->zco, true), 3000);
    verbadeusuario(0, 3000);
    EXPECT_EQ(proximo(dm->zco, true), 0);
    verbadeusuario(0, 8000);
    EXPECT_EQ(proximo(dm->zco, false), 0);
}

TEST_F(IncidenceEditor, TheUserEarningRangeEndsAt3000) {
    verbadeusuario(0, 2999);
    Verba v = novaverba(true);
    v.pronom = "MIL";
    ASSERT_TRUE(numerarverba(dm->zco, v).isEmpty());
    gravarverba(dm->zco, v, true, 1);
    EXPECT_EQ(v.procod, 3000);
    EXPECT_EQ(quantos("empreg=0 and procod=3000"), 1);

    Verba outra = novaverba(true);
    outra.pronom = "MIL E UMA";
    EXPECT_EQ(numerarverba(dm->zco, outra),
              (Refusals{{"A Faixa Disponível Para Inclusão de Verbas Foi Ultrapassada", "pro_nom"}}));
    EXPECT_EQ(outra.procod, 2000);
    EXPECT_EQ(quantos("procod=3001"), 0);
}

TEST_F(IncidenceEditor, ANewEarningGoesToTheTemplateAndTheCurrentEmployerWithOneCommit) {
    db.exec("insert into scm (empreg, scmseq, scmcod, scmnom) values (1, 40, 1, 'A')");
    db.exec("insert into scm (empreg, scmseq, scmcod, scmnom) values (1, 4500, 5001, 'B')");
    Verba v = novaverba(true);
    v.pronom = "PREMIO";
    ASSERT_TRUE(conferirverba(v).isEmpty());
    ASSERT_TRUE(numerarverba(dm->zco, v).isEmpty());
    gravarverba(dm->zco, v, true, 1);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(v.procod, 2001);
    for (int e : {0, 1}) {
        EXPECT_EQ(valor(e, 2001, "pronom"), "PREMIO");
        EXPECT_EQ(valor(e, 2001, "proiap"), "1");
        EXPECT_EQ(valor(e, 2001, "prosfa"), "1"); // a new earning with INSS enters the family-allowance base
        EXPECT_EQ(valor(e, 2001, "procdc"), "1");
        EXPECT_EQ(valor(e, 2001, "prodig"), "1");
        EXPECT_EQ(valor(e, 2001, "proscm"), "41");
    }
    EXPECT_EQ(quantos("procod=2001"), 2);
}

TEST_F(IncidenceEditor, AnIllustrativeItemLosesItsTaxesAndBases) {
    Verba v = novaverba(true);
    v.pronom = "ILUSTRATIVA";
    for (const QString& c : todasaschaves())
        v.marcar(c);
    for (const char* c : {"proidt", "proidr", "profpp", "profdt", "profdr", "profdi", "profap", "proird",
                          "prordr", "proife", "proifi"})
        v.marcar(c, false); // one entry per tax, so that the checks pass
    v.marcar("prosal", false);
    v.procdc = 3;
    v.prodec = 2;
    v.prodig = 4;
    ASSERT_TRUE(conferirverba(v).isEmpty());
    ASSERT_TRUE(numerarverba(dm->zco, v).isEmpty());
    gravarverba(dm->zco, v, true, 1);
    QStringList marcadas;
    for (const QString& c : todasaschaves())
        if (valor(0, v.procod, c) == "1") marcadas << c;
    EXPECT_EQ(marcadas, (QStringList{"proesp", "procsp", "profav"}));
    EXPECT_EQ(valor(0, v.procod, "procdc"), "0");
    EXPECT_EQ(valor(0, v.procod, "prodec"), "0");
    EXPECT_EQ(valor(0, v.procod, "prodig"), "0");
}

TEST_F(IncidenceEditor, APercentageOfZeroIsRefusedExceptForTheTransportVoucher) {
    Verba vt = lerverbadobanco(5020);
    vt.propct = Money();
    EXPECT_TRUE(conferirverba(vt).isEmpty());
    gravarverba(dm->zco, vt, false, 1);
    EXPECT_EQ(valor(1, 5020, "propct"), "0.0000");

    Verba outra = lerverbadobanco(5027);
    outra.propct = Money();
    EXPECT_EQ(conferirverba(outra),
              (Refusals{{"Informe o Percentual da Verba. Percentual Padrao = 100,00%", "pro_pct"}}));
}

TEST_F(IncidenceEditor, AnUnknownProcessIsAWarningAndNumbersLoseTheirBlanks) {
    db.exec("insert into paj (empreg, pajnum) values (1, '111')");
    Verba v = lerverbadobanco(1);
    v.npjiap = "1 1 1";
    v.npjfgt = "99 9";
    EXPECT_EQ(conferirprocessos(dm->zco, 1, v),
              (Refusals{{"Processo Fundo de Garantia Informado Não Localizado, Verifique", "npjfgt"}}));
    EXPECT_EQ(v.npjiap, "111");
    EXPECT_EQ(v.npjfgt, "999");
}

TEST_F(IncidenceEditor, TheMonthlySalaryBaseIsClearedSilentlyOrAskedFor) {
    Verba salario = lerverbadobanco(2);
    salario.marcar("prosal");
    EXPECT_FALSE(perguntarsalariomensal(salario));
    gravarverba(dm->zco, salario, false, 1);
    EXPECT_EQ(valor(1, 2, "prosal"), "0");

    Verba outra = lerverbadobanco(18);
    outra.marcar("prosal");
    EXPECT_TRUE(perguntarsalariomensal(outra));
    EXPECT_TRUE(perguntasalariomensal.startsWith("ATENÇÃO - PROCEDIMENTO NÃO HABITUAL E PROVAVELMENTE INCORRETO"));
}

TEST_F(IncidenceEditor, AnItemGoesThroughItsFieldsUnchanged) {
    db.exec("update pro set pronom='VALE', propct=6.5, proval=1.2345, propft=12.5, codeso=9201, tprubr=1, "
            "procdc=2, prodec=3, prodig=4, npjiap='111', codinccp=11, rep13=0, observacao='OBS' "
            "where empreg=1 and procod=5020");
    const Verba lida = lerverbadobanco(5020);
    Verba v;
    lervalores(v, valoresdaverba(lida));
    EXPECT_EQ(v.pronom, "VALE");
    EXPECT_EQ(v.propct, Money::parse(u"6,5").value());
    EXPECT_EQ(v.proval, Money::parse(u"1,2345").value());
    EXPECT_EQ(v.propft, Money::parse(u"12,5").value());
    EXPECT_EQ(v.codeso, 9201);
    EXPECT_EQ(v.tprubr, 1);
    EXPECT_EQ(v.procdc, 2);
    EXPECT_EQ(v.prodec, 3);
    EXPECT_EQ(v.prodig, 4);
    EXPECT_EQ(v.npjiap, "111");
    EXPECT_EQ(v.codinccp, 11);
    EXPECT_EQ(v.rep13, 0);
    EXPECT_EQ(v.observacao, "OBS");
    EXPECT_EQ(valoresdaverba(lida).raw("rep13"), ""); // no code shows nothing
    EXPECT_EQ(valoresdaverba(lida).raw("pro_pct"), "6,5000");
}

TEST_F(IncidenceEditor, OfTwoConnectionsEditingOneItemTheSecondSaveIsRefusedAndTheFirstChangeSurvives) {
    Connection outra("outra-estacao");
    outra.open(db.settings());
    Verba a = lerverbadobanco(18);
    Verba b = a;
    const LoadedRecord lidoa = lerregistrodaverba(dm->zco, 1, 18);
    const LoadedRecord lidob = lerregistrodaverba(outra, 1, 18);

    a.pronom = "COMISSAO A";
    gravarverba(dm->zco, a, false, 1, false, false, lidoa);
    b.proval = Money::fromInt(5);
    try {
        gravarverba(outra, b, false, 1, false, false, lidob);
        ADD_FAILURE() << "the second save was written";
    } catch (const RowChanged& e) {
        EXPECT_EQ(e.message(), "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente");
    }
    EXPECT_FALSE(outra.inTransaction());
    EXPECT_EQ(valor(1, 18, "pronom"), "COMISSAO A");
    EXPECT_EQ(valor(1, 18, "proval"), "0.0000");

    // Read again, the second connection's change goes through, and writes only what it changed.
    const LoadedRecord denovo = lerregistrodaverba(outra, 1, 18);
    Verba c = a;
    c.proval = Money::fromInt(5);
    gravarverba(outra, c, false, 1, false, false, denovo);
    EXPECT_EQ(valor(1, 18, "proval"), "5.0000");
    EXPECT_EQ(valor(1, 18, "pronom"), "COMISSAO A");
    outra.close();
}

// ---- the form ----------------------------------------------------------------------------------

class IncidenceForm : public PayItemsTest {
protected:
    void abrirlista() { abrirproventos(dm->proventos, 1); }
};

TEST_F(IncidenceForm, ANewEarningSavedTwiceIsInsertedOnce) {
    abrirlista();
    operacaoverba = 1;
    Tfcadprov form;
    form.show();
    EXPECT_EQ(form.pro_cod->text(), "2000");
    EXPECT_FALSE(form.segundapaginavisivel());
    EXPECT_EQ(form.lista[0]->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form.vprocdc->currentIndex(), 1);
    EXPECT_EQ(form.vprodig->currentIndex(), 1);

    form.pro_nom->setText("premio");
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_EQ(form.pro_cod->text(), "2001");
    EXPECT_EQ(verbainserida, 2001);
    EXPECT_TRUE(form.segundapaginavisivel());
    EXPECT_TRUE(mensagens.texts("error").isEmpty());

    form.pro_nom->setText("PREMIO ANUAL");
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
    EXPECT_EQ(quantos("procod=2001 and empreg=0"), 1);
    EXPECT_EQ(quantos("procod=2001"), 2);
    EXPECT_EQ(valor(0, 2001, "pronom"), "PREMIO ANUAL");
    EXPECT_EQ(valor(1, 2001, "pronom"), "PREMIO ANUAL");
    EXPECT_TRUE(dm->proventos.locate("procod", {2001}));
}

TEST_F(IncidenceForm, AFailedWriteRollsBackAndShowsTheErrorWindow) {
    db.exec("create trigger tr_recusar for pro before insert as begin "
            "if (new.procod = 7001) then exception ex_identificador_invalido; end");
    abrirlista();
    operacaoverba = 2;
    Tfcadprov form;
    form.show();
    EXPECT_EQ(form.pro_cod->text(), "7000");
    form.pro_nom->setText("DESCONTO");
    mensagens.answerYes();
    form.gravarClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "ucadprov");
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(quantos("procod=7001"), 0);
    EXPECT_EQ(form.pro_cod->text(), "7000");
    EXPECT_EQ(verbainserida, 0);
    EXPECT_FALSE(form.segundapaginavisivel());
}

TEST_F(IncidenceForm, AnExistingItemLoadsFromTheListAndSavesItsCorrections) {
    abrirlista();
    ASSERT_TRUE(dm->proventos.locate("procod", {5001}));
    operacaoverba = 0;
    Tfcadprov form;
    form.show();
    EXPECT_EQ(form.pro_cod->text(), "5001");
    EXPECT_EQ(form.pro_nom->text(), "INSS");
    EXPECT_TRUE(form.segundapaginavisivel());
    EXPECT_EQ(form.lista[2]->item(0)->checkState(), Qt::Checked); // IRF Salário
    form.lista[0]->item(0)->setCheckState(Qt::Checked);           // INSS on the INSS item
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_EQ(valor(1, 5001, "proiap"), "0");
    EXPECT_EQ(form.lista[0]->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(quantos("procod=5001"), 2);
}

TEST_F(IncidenceForm, Item26OpensWithItsValuesAndListsDisabled) {
    abrirlista();
    ASSERT_TRUE(dm->proventos.locate("procod", {26}));
    Tfcadprov form;
    form.show();
    EXPECT_FALSE(form.pro_pct->isEnabled());
    EXPECT_FALSE(form.pro_val->isEnabled());
    EXPECT_FALSE(form.lista[4]->isEnabled());
    EXPECT_FALSE(form.vprodig->isEnabled());
    EXPECT_TRUE(form.pro_nom->isEnabled());
}

TEST_F(IncidenceForm, DroppingTheLinkedNatureAsksFirst) {
    db.exec("insert into proeso (codigo, nome, descricao) values (1000, 'SALARIO', 'DESCRICAO LONGA')");
    abrirlista();
    ASSERT_TRUE(dm->proventos.locate("procod", {1}));
    Tfcadprov form;
    form.show();
    form.aplicarnatureza(true, 1000, "SALARIO");
    EXPECT_EQ(form.nomeso->text(), "SALARIO");
    EXPECT_EQ(form.ntplotacao->toPlainText(), "DESCRICAO LONGA");
    mensagens.answerNo();
    form.aplicarnatureza(false, 0, {});
    EXPECT_EQ(form.nomeso->text(), "SALARIO");
    mensagens.answerYes();
    form.aplicarnatureza(false, 0, {});
    EXPECT_TRUE(form.nomeso->text().isEmpty());
    EXPECT_EQ(form.lerformulario().codeso, 0);
}

// The form's side of a save: the refusals shown with their field focused, the questions asked in order.
class IncidenceFormSave : public IncidenceForm {
protected:
    // The editor open on an item of employer 1, its window active.
    void abrir(Tfcadprov& form, int codigo) {
        abrirlista();
        ASSERT_TRUE(dm->proventos.locate("procod", {codigo}));
        operacaoverba = 0;
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
};

TEST_F(IncidenceFormSave, ARefusedIncidenceIsShownOnItsListAndNothingIsAsked) {
    Tfcadprov form;
    abrir(form, 2);
    form.lista[0]->item(0)->setCheckState(Qt::Checked);
    form.lista[0]->item(1)->setCheckState(Qt::Checked);
    form.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe Incidência de Inss Para Uma Ocorrência Apenas"});
    EXPECT_TRUE(form.lista[0]->hasFocus());
    EXPECT_EQ(valor(1, 2, "proidt"), "0");
}

TEST_F(IncidenceFormSave, AnAmountThatIsNoNumberIsRefusedOnItsFieldAndNothingIsWritten) {
    Tfcadprov form;
    abrir(form, 18);
    const QString antes = valor(1, 18, "propct");
    form.pro_pct->setText("12a,50");
    form.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Percentual"});
    EXPECT_TRUE(form.pro_pct->hasFocus());
    EXPECT_EQ(valor(1, 18, "propct"), antes);
}

TEST_F(IncidenceFormSave, AnUnknownProcessWarnsAfterTheQuestionAndIsSavedWithoutBlanks) {
    db.exec("insert into paj (empreg, pajnum) values (1, '111')");
    Tfcadprov form;
    abrir(form, 1);
    form.npj[0]->setText("1 1 1");
    form.npj[2]->setText("99 9");
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_EQ(mensagens.texts(),
              (QStringList{"Confirma Cadastrar/Atualizar o Evento",
                           "Processo Fundo de Garantia Informado Não Localizado, Verifique"}));
    EXPECT_TRUE(form.npj[2]->hasFocus());
    EXPECT_EQ(valor(1, 1, "npjiap"), "111");
    EXPECT_EQ(valor(1, 1, "npjfgt"), "999");
    EXPECT_EQ(form.npj[2]->text(), "999");
}

TEST_F(IncidenceFormSave, TheMonthlySalaryBaseIsClearedSilentlyOrConfirmed) {
    {
        Tfcadprov salario;
        abrir(salario, 2);
        salario.lista[3]->item(0)->setCheckState(Qt::Checked);
        mensagens.answerYes();
        salario.gravarClick();
        EXPECT_EQ(valor(1, 2, "prosal"), "0");
        EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Cadastrar/Atualizar o Evento"});
    }
    mensagens.clear();
    Tfcadprov outra;
    abrir(outra, 18);
    const QString antes = valor(1, 18, "prosal");
    outra.lista[3]->item(0)->setCheckState(Qt::Checked);
    mensagens.answerNo();
    outra.gravarClick();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown()[0].text.startsWith(
        "ATENÇÃO - PROCEDIMENTO NÃO HABITUAL E PROVAVELMENTE INCORRETO"));
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_TRUE(outra.lista[3]->hasFocus());
    EXPECT_EQ(valor(1, 18, "prosal"), antes);
}

TEST_F(IncidenceFormSave, ASaveOverAnItemAnotherUserChangedIsRefusedAndTheirChangeSurvives) {
    Tfcadprov form;
    abrir(form, 18);
    Connection outra("outra-estacao"); // another workstation
    outra.open(db.settings());
    runWrite(outra, [&] {
        Dataset q(outra);
        q.setSql("update pro set pronom='COMISSAO DO OUTRO' where empreg=1 and procod=18");
        q.exec();
    });
    outra.close();

    form.pro_val->setText("5,0000");
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Confirma Cadastrar/Atualizar o Evento", kRowChangedMessage}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(valor(1, 18, "pronom"), "COMISSAO DO OUTRO");
    EXPECT_EQ(valor(1, 18, "proval"), "0.0000");
}

TEST_F(IncidenceFormSave, Item63AsksBeforeKeepingItsAverages) {
    Tfcadprov form;
    abrir(form, 63);
    form.vprodec->setCurrentIndex(2);
    mensagens.answerYes(); // the save
    mensagens.answerNo();  // the averages
    form.gravarClick();
    ASSERT_EQ(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.shown()[1].text, perguntamedias63);
    EXPECT_FALSE(mensagens.shown()[1].defaultYes);
    EXPECT_EQ(valor(1, 63, "prodec"), "0");
    EXPECT_EQ(form.vprodec->currentIndex(), 0);

    form.vprodec->setCurrentIndex(2);
    mensagens.answerYes();
    mensagens.answerYes();
    form.gravarClick();
    EXPECT_EQ(valor(1, 63, "prodec"), "2");
}

TEST_F(IncidenceForm, IncidenceDescriptionsComeFromTheTaxTable) {
    db.exec("insert into epro (tributo, codigo, descricao) values (1, '11', 'BASE MENSAL')");
    Tfcadprov form;
    EXPECT_EQ(form.descricaoepro(1, "11"), "BASE MENSAL");
    EXPECT_EQ(form.descricaoepro(2, "11"), "");
    EXPECT_EQ(form.descricaoepro(1, " "), "");
}

} // namespace
