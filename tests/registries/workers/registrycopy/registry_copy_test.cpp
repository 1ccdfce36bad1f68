// Copying registries between establishments and accounts between cost centres: which boxes need a
// destination without workers, the checks, the copy on a real database (to another employer, within one
// employer, one transaction) and both forms offscreen with the scripted message service.
#include "registries/workers/registrycopy/registry_copy.h"
#include "registries/workers/registrycopy/registry_copy_forms.h"

#include "frame/data/write_transaction.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QCheckBox>

#include <memory>

namespace {

using C = CadastroCopiado;

// Checks the copy of registries from the rules up to the forms: verificarfuncionario decides from
// the checked boxes whether the destination must have no workers, verificarcopiadecadastros
// refuses a bad choice, and copiarcadastros clears and refills the destination inside the caller's
// runWrite. RegistryCopy seeds an origin with rows for each registry, and RegistryCopyForm reuses
// those rows to drive Tfcopcad. The last test covers Tfcoplcp, which copies accounts between cost
// centres of one establishment.
TEST(RegistryCopyRules, WhichBoxesNeedADestinationWithoutWorkers) {
    // An empty selection counts as needing a destination without workers, which is the stricter
    // reading.
    EXPECT_TRUE(verificarfuncionario({}));
    EXPECT_FALSE(verificarfuncionario({C::Anuenios, C::Bienios, C::Trienios, C::Quinquenios, C::Contabil}));
    // One such box is enough, even beside a seniority box that would not need it by itself.
    for (C c : {C::Bancos, C::Cargos, C::Transporte, C::Materiais, C::Sindicatos, C::Turnos, C::Salarios})
        EXPECT_TRUE(verificarfuncionario({C::Anuenios, c})) << int(c);
    // The five exempt boxes and the seven above make up the twelve. A registry added to
    // cadastroscopiaveis has to be placed in one of the two groups.
    EXPECT_EQ(cadastroscopiaveis().size(), 12);
}

// Employer 3: establishment 21 (the origin, with a worker), 22 (without workers), 23 (with a worker).
// Employer 4: establishment 40 (without workers). Competence March 2024.
class RegistryCopy : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        // The union of an establishment is also held in its emp row, as empsin and empnsp, and the
        // copy has to carry both along with the sin rows.
        Establishment(3, 21).name("ORIGEM").set("empsin", 7).set("empnsp", "SIND PATRONAL").insert(db);
        Establishment(3, 22).name("DESTINO MESMO EMPREGADOR").insert(db);
        Establishment(3, 23).name("DESTINO COM FUNCIONARIO").insert(db);
        Establishment(4, 40).name("DESTINO OUTRO EMPREGADOR").insert(db);
        Worker(21, 1).employer(3).name("ANA").insert(db);
        Worker(23, 2).employer(3).name("BRUNO").insert(db);
        // The four seniority tables have the same columns under different prefixes, so %1 supplies
        // the table name, the prefixes and the end of the description.
        for (const char* p : {"anu", "bie", "tri", "qui"})
            db.exec(QString("insert into %1 (%1emp, %1fai, %1mac, %1ini, %1qtd, %1per, %1val, %1des) "
                            "values (21, 1, '2024-03-01', null, 1, 2.5, 0, 'ADICIONAL %1')")
                        .arg(p));
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) values (21, 1, 1, 'BB', '1', 'AG')");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannom) values (21, 1, '123', 'CONTA ORIGEM')");
        db.exec("insert into cco (ccoemp, ccocod, banc_c, bannom) values (21, 2, '456', 'OUTRA ORIGEM')");
        // car, tur and tme are keyed by employer (empreg), the other registries by establishment.
        // The difference between the two copy tests below rests on this.
        db.exec("insert into car (empreg, carcod, carcbo, carnom) values (3, 4, '521110', 'VENDEDOR')");
        db.exec("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etrtre, etrcre, etrvpa) "
                "values (21, 1, 2, '2024-03-01', 'VIACAO', 1, 2, 4.50)");
        db.exec("insert into lco (lcoemp, lcoseq, lconiv, lcodsc) values (21, 0, 2, 'LEIAUTE')");
        db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom) values (21, 1, 10, '3.1', 1, 'SALARIO')");
        db.exec("insert into mat (matemp, matcod, matcad, matnom) values (21, 1, 1, 'UNIFORME')");
        db.exec("insert into sin (sinemp, sincod, sinnom) values (21, 7, 'SIND PATRONAL')");
        db.exec("insert into tur (empreg, turcod, turmac, turnom) values (3, 1, '2024-03-01', 'COMERCIAL')");
        db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (3, 1, '2024-03-01', '2024-03-04')");
        db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                "values (21, 1, 2, '2024-03-01', 'NIVEL', 'FAIXA', 2000)");
    }

    // Built from cadastroscopiaveis, so a newly added registry enters the full copies without a
    // change here.
    static QList<C> todos() {
        QList<C> m;
        for (const CadastroCopiavel& c : cadastroscopiaveis())
            m << c.cadastro;
        return m;
    }
    static EstabelecimentoDaCopia est(int empreg, int empcod) { return {empreg, empcod, "E" + QString::number(empcod)}; }

    std::string n(const QString& sql) const { return db.scalar(sql).toStdString(); }
};

TEST_F(RegistryCopy, TheChecksInOrder) {
    // Turns the optional refusal into text: its message, or "aceita" when there is none.
    const auto recusa = [&](const QList<C>& m, int empreg, int empcod) {
        const auto r = verificarcopiadecadastros(tdm.zco, m, est(3, 21), est(empreg, empcod));
        return r ? r->message : QString("aceita");
    };
    EXPECT_EQ(recusa({}, 3, 22), "Selecione o Cadastro Para Importar");
    EXPECT_EQ(recusa({C::Anuenios}, 3, 21), "Selecione Empresas Diferentes.");
    // Establishment 23 has a worker, and the union box alone brings the refusal; the next case
    // swaps it for accounting and passes.
    EXPECT_EQ(recusa({C::Anuenios, C::Sindicatos}, 3, 23), kDestinoComFuncionarios);
    EXPECT_EQ(recusa({C::Anuenios, C::Contabil}, 3, 23), "aceita"); // seniority and accounting need no empty one
    EXPECT_EQ(recusa(todos(), 4, 40), "aceita");
}

TEST_F(RegistryCopy, ToAnotherEmployerEveryRegistryIsReplaced) {
    // What the destination had before goes; an account it already has stays as it is.
    db.exec("insert into anu (anuemp, anufai, anumac, anuini, anuqtd, anuper, anuval, anudes) "
            "values (40, 9, '2024-03-01', null, 1, 1, 0, 'VELHO')");
    // Same code and bank account as the origin's account 1 but another name, which shows whether
    // the copy overwrites it. Only the origin's account 2 should be added.
    db.exec("insert into cco (ccoemp, ccocod, banc_c, bannom) values (40, 1, '123', 'CONTA DESTINO')");
    db.exec("insert into car (empreg, carcod, carcbo, carnom) values (4, 9, '999999', 'VELHO')");
    // Dated more than a year before the competence passed to the copy, to show that clearing the
    // calendars is not limited to that month.
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (4, 1, '2023-01-01', '2023-01-02')");
    runWrite(tdm.zco, [&] { copiarcadastros(tdm.zco, todos(), est(3, 21), est(4, 40), QDate(2024, 3, 1)); });
    // list() joins whatever rows there are, so a leftover 9VELHO would show up beside the copied
    // row.
    for (const char* p : {"anu", "bie", "tri", "qui"})
        EXPECT_EQ(n(QString("select list(%1fai || %1des) from %1 where %1emp=40").arg(p)),
                  QString("1ADICIONAL %1").arg(p).toStdString());
    EXPECT_EQ(n("select bannom || agenom from ban where banemp=40"), "BBAG");
    EXPECT_EQ(n("select list(ccocod || ':' || bannom, ';') from (select * from cco where ccoemp=40 order by ccocod)"),
              "1:CONTA DESTINO;2:OUTRA ORIGEM");
    EXPECT_EQ(n("select list(carcod || carnom) from car where empreg=4"), "4VENDEDOR");
    // The values are joined without separators: VIACAO, 1, 2 and 4.5000. In the lcp check below,
    // 103.1SALARIO is likewise 10, 3.1 and SALARIO.
    EXPECT_EQ(n("select etrnom || etrtre || etrcre || etrvpa from etr where etremp=40"), "VIACAO124.5000");
    EXPECT_EQ(n("select lcodsc || lconiv from lco where lcoemp=40"), "LEIAUTE2");
    EXPECT_EQ(n("select lcppcc || lcpcta || pronom from lcp where lcpemp=40"), "103.1SALARIO");
    EXPECT_EQ(n("select matnom from mat where matemp=40"), "UNIFORME");
    EXPECT_EQ(n("select sinnom from sin where sinemp=40"), "SIND PATRONAL");
    EXPECT_EQ(n("select empsin || ',' || empnsp from emp where empcod=40"), "7,SIND PATRONAL");
    EXPECT_EQ(n("select turnom || turmac from tur where empreg=4"), "COMERCIAL2024-03-01");
    // The origin's calendar is not copied either: the destination employer ends with none.
    EXPECT_EQ(n("select count(*) from tme where empreg=4"), "0"); // the calendars of every month go
    EXPECT_EQ(n("select tabdes || tabsal from niv where nivemp=40"), "FAIXA2000.0000");
    // The origin keeps everything.
    EXPECT_EQ(n("select count(*) from cco where ccoemp=21"), "2");
    EXPECT_EQ(n("select count(*) from tme where empreg=3"), "1");
}

// Positions and shifts belong to the employer: within one employer they stay, with its calendars.
TEST_F(RegistryCopy, WithinOneEmployerPositionsShiftsAndCalendarsStay) {
    // Origin and destination share employer 3, so clearing by empreg would delete the very rows to
    // be copied, along with those establishment 21 uses.
    runWrite(tdm.zco, [&] { copiarcadastros(tdm.zco, todos(), est(3, 21), est(3, 22), QDate(2024, 3, 1)); });
    EXPECT_EQ(n("select list(carcod || carnom) from car where empreg=3"), "4VENDEDOR");
    EXPECT_EQ(n("select list(turcod || turnom) from tur where empreg=3"), "1COMERCIAL");
    EXPECT_EQ(n("select count(*) from tme where empreg=3"), "1");
    // Unions belong to the establishment, so they are still copied within one employer.
    EXPECT_EQ(n("select sinnom from sin where sinemp=22"), "SIND PATRONAL");
}

// A failure in any registry leaves the destination as it was: the deletes went with it.
TEST_F(RegistryCopy, AFailureLeavesTheDestinationAsItWas) {
    db.exec("insert into anu (anuemp, anufai, anumac, anuini, anuqtd, anuper, anuval, anudes) "
            "values (40, 9, '2024-03-01', null, 1, 1, 0, 'VELHO')");
    // Writes to sin now fail, which breaks the copy while other registries go through the same
    // transaction.
    falharGravacao("sin");
    // runWrite lets the DatabaseError reach its caller after undoing the work; the forms rely on
    // that to show their error window.
    EXPECT_THROW(
        runWrite(tdm.zco, [&] { copiarcadastros(tdm.zco, todos(), est(3, 21), est(4, 40), QDate(2024, 3, 1)); }),
        DatabaseError);
    // The old row is back and no bank was left behind, so both deletes and inserts were undone.
    EXPECT_EQ(n("select list(anudes) from anu where anuemp=40"), "VELHO");
    EXPECT_EQ(n("select count(*) from ban where banemp=40"), "0");
}

class RegistryCopyForm : public RegistryCopy {
protected:
    std::unique_ptr<Tfcopcad> abrir() {
        auto f = std::make_unique<Tfcopcad>();
        f->show();
        processar();
        return f;
    }
    static QStringList nomes(const Dataset& q) {
        QStringList r;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.value(i, q.columnIndex("empnom")).toString();
        return r;
    }
};

TEST_F(RegistryCopyForm, TheBoxesDecideWhichEstablishmentsAreListed) {
    auto f = abrir();
    EXPECT_TRUE(f->verificandofuncionarios());
    // With the worker check on, the origin list holds establishments that have workers (23 and 21)
    // and the destination list those without (22 and 40), across both employers.
    EXPECT_EQ(nomes(f->origem), QStringList({"DESTINO COM FUNCIONARIO", "ORIGEM"}));
    EXPECT_EQ(nomes(f->destino), QStringList({"DESTINO MESMO EMPREGADOR", "DESTINO OUTRO EMPREGADOR"}));
    // Only the seniority tables and the accounting layout: every establishment on both sides.
    for (auto it = f->caixas.begin(); it != f->caixas.end(); ++it)
        it.value()->setChecked(it.key() == C::Anuenios || it.key() == C::Contabil);
    // setChecked does not emit clicked, so the handler is called by hand to read the boxes and
    // reload the lists.
    f->caixaClick();
    EXPECT_FALSE(f->verificandofuncionarios());
    EXPECT_EQ(f->destino.recordCount(), 4);
    // None checked asks for registries again.
    f->todos->setChecked(false);
    f->todosClick();
    EXPECT_TRUE(f->verificandofuncionarios());
    ASSERT_TRUE(f->destino.locate("empcod", {22}));
    f->importarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Selecione o Cadastro Para Importar"}));
}

TEST_F(RegistryCopyForm, RefusesADestinationWithWorkersAndTheSameEstablishment) {
    auto f = abrir();
    // These two boxes lift the worker check. Otherwise 21 and 23, which have workers, would not be
    // in the destination list and could not be located.
    for (auto it = f->caixas.begin(); it != f->caixas.end(); ++it)
        it.value()->setChecked(it.key() == C::Anuenios || it.key() == C::Contabil);
    f->caixaClick();
    ASSERT_TRUE(f->origem.locate("empcod", {21}));
    ASSERT_TRUE(f->destino.locate("empcod", {21}));
    f->importarClick();
    // The boxes are read again on import: a union box checked over a destination with workers.
    ASSERT_TRUE(f->destino.locate("empcod", {23}));
    f->caixas.value(C::Sindicatos)->setChecked(true); // no click: the lists stay as they are
    f->importarClick();
    // Both imports stop at their refusal: no confirmation appears among the messages, and no
    // answer was scripted.
    EXPECT_EQ(mensagens.texts(), QStringList({"Selecione Empresas Diferentes.", kDestinoComFuncionarios}));
    EXPECT_EQ(n("select count(*) from sin where sinemp=23"), "0");
}

TEST_F(RegistryCopyForm, CopiesEverythingInOneGoAndSaysSo) {
    auto f = abrir();
    ASSERT_TRUE(f->origem.locate("empcod", {21}));
    ASSERT_TRUE(f->destino.locate("empcod", {40}));
    // One Yes covers the whole copy; the second message is only the notice of success.
    mensagens.answerYes();
    f->importarClick();
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_EQ(mensagens.texts().at(0),
              "Todos os Cadastros Selecionados, Serão Apagados da Empresa \rDESTINO OUTRO EMPREGADOR Para Nova "
              "Inserção.\r\rConfirma Importar Cadastro da Empresa \rORIGEM\rPara a Empresa DESTINO OUTRO EMPREGADOR ?");
    EXPECT_EQ(mensagens.texts().at(1), "Copia Efetuada Com Sucesso.");
    EXPECT_EQ(n("select empsin || ',' || empnsp from emp where empcod=40"), "7,SIND PATRONAL");
    EXPECT_EQ(n("select count(*) from car where empreg=4"), "1");
    EXPECT_TRUE(f->isVisible()); // stays open for another copy
}

TEST_F(RegistryCopyForm, ADatabaseErrorShowsTheErrorWindow) {
    auto f = abrir();
    ASSERT_TRUE(f->origem.locate("empcod", {21}));
    ASSERT_TRUE(f->destino.locate("empcod", {40}));
    // Armed after the lists are loaded and the rows chosen, so only the copy meets it.
    falharGravacao("niv");
    mensagens.answerYes();
    f->importarClick();
    EXPECT_EQ(erros("ucopcad"), 1);
    // A failure in niv must leave no unions in the destination either, since the form copies all
    // registries in one transaction.
    EXPECT_EQ(n("select count(*) from sin where sinemp=40"), "0");
}

TEST_F(RegistryCopyForm, AccountsOfACostCentreReplaceTheOthers) {
    // The cost centres offered are those of plan 5, so the pcc rows below carry pccemp 5 and not
    // the establishment's 21.
    atual().planocentro = 5;
    atual().niveiscentro = 3; // the layout's header row says 2
    db.exec("insert into pcc (pccemp, pcccod, pccnom, pcccta, pccniv) values (5, 10, 'VENDAS', '1.01', 2)");
    db.exec("insert into pcc (pccemp, pcccod, pccnom, pcccta, pccniv) values (5, 11, 'COMPRAS', '1.02', 2)");
    // The destination centre's old account, under another procod so that a leftover would be seen
    // in the final list.
    db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom) values (21, 1, 11, '9.9', 5, 'VELHA')");
    // With the fixture's row this gives centre 10 two accounts of different lcptip, and both must
    // be copied.
    db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom) values (21, 2, 10, '3.2', 2, 'INSS')");
    auto f = std::make_unique<Tfcoplcp>();
    f->show();
    processar();
    EXPECT_EQ(f->destino.recordCount(), 2);
    ASSERT_TRUE(f->origem.locate("pcccod", {10}));
    ASSERT_TRUE(f->destino.locate("pcccod", {10}));
    // Centre 10 is selected on both sides, so this is refused before any question.
    f->copiarClick();
    ASSERT_TRUE(f->destino.locate("pcccod", {11}));
    mensagens.answerYes();
    f->copiarClick();
    EXPECT_EQ(mensagens.texts().first(), "Selecione Centros Diferentes.");
    EXPECT_EQ(mensagens.texts().last(), "Copia Efetuada Com Sucesso.");
    // The copied rows keep lcptip and procod but take the destination's own account: 3.1 and 3.2
    // of centre 10 both become 1.02, the pcccta of centre 11. The old row with procod 5 is gone.
    EXPECT_EQ(n("select list(lcptip || ':' || procod || ':' || lcpcta, ';') from "
                "(select * from lcp where lcpemp=21 and lcppcc=11 order by lcptip)"),
              "1:1:1.02;2:2:1.02");
}

} // namespace
