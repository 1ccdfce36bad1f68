// A new worker from an old registration: the category and registration-number rules, the connection's
// own list, the copy on a real database (the new row, its child rows, the current employer, a dropped
// registration number, one transaction) and the form offscreen with the scripted message service.
#include "registries/workers/dismissedcopy/dismissed_copy.h"
#include "registries/workers/dismissedcopy/dismissed_copy_form.h"

#include "frame/data/write_transaction.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/grid_columns.h"
#include "tests/support/payroll_builders.h"

#include <memory>

namespace {

// Tests the copy of an old registration into a new active one on three levels: two rules without a
// database, the functions that list, check and copy on a real database, and the form that joins
// them. The fixture creates the source worker and the registries of the destination, and dados
// holds codes that match those rows, so a test changes just the value it is about. A copy runs
// inside runWrite, so that the worker and the child rows share one transaction. The form tests
// inherit the same data and reach the same functions by typing and clicking.
TEST(DismissedCopyRules, CategoryByTheCurrentKind) {
    // Equal kinds keep the category of the source: 7 into 7 with category 9 gives 9. With
    // different kinds the current kind decides and the source category is ignored: 7 into 0 with
    // category 9 gives 1.
    const struct {
        int tipo, tipoorigem, categoriaorigem, esperada;
    } casos[] = {
        {0, 7, 9, 1},  {1, 0, 1, 5},   {2, 0, 1, 6},   {3, 0, 1, 2},  {4, 0, 1, 13}, {5, 0, 1, 15},
        {6, 0, 1, 90}, {7, 0, 1, 1},   {8, 0, 1, 12},  {9, 0, 1, 0},  {7, 7, 9, 9},  {0, 0, 4, 4},
    };
    // The two kinds are printed with a failure, since the loop would not otherwise tell which case
    // broke.
    for (const auto& c : casos)
        EXPECT_EQ(categoriadacopia(c.tipo, c.tipoorigem, c.categoriaorigem), c.esperada) << c.tipo << "/" << c.tipoorigem;
}

// Numbers shorter than six characters get zeros on the left, so 12345 becomes 012345, and longer
// ones stay whole. Empty text and text of zeros alone are left as they are: 0 does not become
// 000000.
TEST(DismissedCopyRules, ShortRegistrationNumbersArePadded) {
    EXPECT_EQ(matriculadacopia("123"), "000123");
    EXPECT_EQ(matriculadacopia("1"), "000001");
    EXPECT_EQ(matriculadacopia("12345"), "012345");
    EXPECT_EQ(matriculadacopia("123456"), "123456");
    EXPECT_EQ(matriculadacopia("1234567890"), "1234567890");
    EXPECT_EQ(matriculadacopia(""), "");
    EXPECT_EQ(matriculadacopia("0000"), "0000");
    EXPECT_EQ(matriculadacopia("0"), "0");
}

// Employer 3 with establishment 21 is the destination (competence March 2024, cost-centre plan 5); the
// dismissed teacher 7 of establishment 40 of employer 8 is the source.
class DismissedCopy : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        // The plan must equal pccemp of the cost centre below and the last value of destino, or
        // centre 10 would not be found.
        atual().planocentro = 5;
        // Two levels match pccniv 2 of centre 10; an account of level 1 is refused by the form
        // because of this value.
        atual().niveiscentro = 2;
        // Differs from kind 7 of the source, so the category of the copy has to be worked out and
        // cannot simply be carried over.
        atual().tipotrabalhador = 0;
        // The registries have different owners: shifts and functions go by employer 3, levels,
        // unions and banks by establishment 21, and cost centres by the plan.
        db.exec("insert into tur (empreg, turcod, turmac, turnom) values (3, 1, '2024-03-01', 'COMERCIAL')");
        // A salary level is found by the pair nivcod 1 and tabcod 2. The row also supplies the two
        // names and the salary of 3100.00 that the copy must show.
        db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                "values (21, 1, 2, '2024-03-01', 'NIVEL A', 'FAIXA B', 3100.00)");
        db.exec("insert into pcc (pccemp, pcccod, pccnom, pcccta, pccniv, tomtip) values (5, 10, 'VENDAS', '1.01', 2, 1)");
        db.exec("insert into sin (sinemp, sincod, sinnom) values (21, 3, 'SINDICATO DO COMERCIO')");
        db.exec("insert into car (empreg, carcod, carcbo, carnom) values (3, 4, '521110', 'VENDEDOR')");
        db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom) "
                "values (21, 1, 1, 'BANCO DO BRASIL', '1234', 'CENTRO')");
        // The termination values, the number 77 and bank 9 all differ from what the copy should
        // hold, so a column wrongly carried over from the source shows up in the comparison.
        Worker(40, 7)
            .employer(8)
            .name("ANA ORIGEM")
            .kind(7)
            .cpf("52998224725")
            .pis("12345678919")
            .admitted(QDate(2019, 2, 1))
            .dismissed(QDate(2023, 6, 30))
            .set("funcat", 9)
            .set("funcon", 99)
            .set("funres", 1)
            .set("resafa", QDate(2023, 6, 30))
            .set("funnct", QDate(1990, 5, 4))
            .set("funmat", "77")
            .set("funccc", 1)
            .set("funbco", 9)
            .insert(db);
        // Two dependents show that the numbering is kept, and their employer 8 has to become 3 in
        // the copy.
        db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom) values (40, 7, 1, 8, 'FILHO UM')");
        db.exec("insert into fde (fdeemp, fdecod, fdenum, empreg, fdenom) values (40, 7, 2, 8, 'FILHA DOIS')");
        db.exec("insert into dpa (dpaemp, dpacod, dpaseq, dpapro, dpanpr) values (40, 7, 1, 80, 'PENSAO')");
        db.exec("insert into fpa (fpaemp, fpacod, funpen1) values (40, 7, 20.00)");
        db.exec("insert into tsv (funemp, funcod, tsvseq, tsvdes) values (40, 7, 1, 'ANTERIOR')");
    }

    // A complete request that passes the checks: shift, level, table, centre, union, function and
    // bank all point to rows of SetUp. The number is a parameter because its padding and its
    // refusal are tested apart.
    DadosDaCopia dados(const QString& matricula = "123") const {
        DadosDaCopia d;
        d.origememp = 40;
        d.origemcod = 7;
        d.nome = "ANA ORIGEM";
        d.pis = "12345678919";
        d.cpf = "52998224725";
        d.tipoorigem = 7;
        d.categoriaorigem = 9;
        d.admissao = QDate(2024, 3, 11);
        d.matricula = matricula;
        d.turno = 1;
        d.nivel = 1;
        d.tabela = 2;
        d.centro = 10;
        d.sindicato = 3;
        d.cargo = 4;
        d.credito = 1;
        d.banco = 1;
        d.contacorrente = "55555-0";
        d.tipoconta = "CC";
        return d;
    }
    // Employer, establishment, competence, kind of worker and cost-centre plan, in that order;
    // they repeat what SetUp puts in the current selection.
    static DestinoDaCopia destino() { return {3, 21, QDate(2024, 3, 1), 0, 5}; }

    // Joins the wanted columns of one new row into a single text. A null in a plain || chain makes
    // the whole text null, so columns that may be null need coalesce in the caller's expression.
    std::string novo(int cod, const QString& colunas) const {
        return db.scalar("select " + colunas + " from fun where funemp=21 and funcod=" + QString::number(cod)).toStdString();
    }
};

// Four of the six registrations test one exclusion each: no PIS, funcon 95, funftr 1 and an
// inactive row. ANA and BRUNO remain, so neither a dismissal nor another employer keeps a worker
// out.
TEST_F(DismissedCopy, TheListHoldsEveryLiveRegistrationWithAPisAndIsTheConnectionsOwn) {
    Worker(21, 901).employer(3).name("BRUNO").pis("11111111111").insert(db);
    Worker(21, 2).employer(3).name("CARLA SEM PIS").insert(db);
    Worker(21, 3).employer(3).name("DANIEL COMPLEMENTAR").pis("22222222222").set("funcon", 95).insert(db);
    Worker(21, 4).employer(3).name("EVA TRANSFERIDA").pis("33333333333").set("funftr", 1).insert(db);
    Worker(21, 5).employer(3).name("FABIO EXCLUIDO").pis("44444444444").active(false).insert(db);
    runWrite(tdm.zco, [&] { preencherfuncop(tdm.zco); });
    Dataset q(tdm.zco);
    q.setSql(sqlfuncop());
    q.open();
    QStringList nomes;
    for (q.first(); !q.eof(); q.next())
        nomes << q.field("funnom").asString();
    EXPECT_EQ(nomes, QStringList({"ANA ORIGEM", "BRUNO"}));

    // Another workstation neither sees these rows nor empties them.
    Connection outra("outra_estacao");
    // Opens the same database, so the count of 0 below means that the rows belong to the
    // connection and not that the data differs.
    outra.open(db.settings());
    Dataset q2(outra);
    q2.setSql("select count(*) as n from funcop");
    q2.open();
    EXPECT_EQ(q2.field("n").asInteger(), 0);
    // Emptying from the other connection must leave the two rows of the first one in place, which
    // the reopened query confirms.
    runWrite(outra, [&] { esvaziarfuncop(outra); });
    outra.close();
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // Filling again does not repeat the rows.
    runWrite(tdm.zco, [&] { preencherfuncop(tdm.zco); });
    // Still 2 and not 4: filling replaces the earlier rows of this connection.
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(DismissedCopy, TheCopyIsANewActiveRegistrationOfTheCurrentEmployer) {
    DadosDaCopia d = dados();
    // An empty result means that nothing was refused; the copy is made only after this check.
    ASSERT_FALSE(verificarcopia(tdm.zco, d, destino()));
    // runWrite hands back what the lambda returns, so the new code and number are available once
    // the write is done.
    const ResultadoDaCopia r = runWrite(tdm.zco, [&] { return copiarfuncionario(tdm.zco, d, destino()); });
    ASSERT_GT(r.codigo, 0);
    EXPECT_EQ(r.matricula, "000123");
    EXPECT_TRUE(r.matricularecusada.isEmpty());
    EXPECT_EQ(mensagemdacopia(r), "Cadastro Desligado Copiado Para o Novo Cadastro Ativo");
    // Kind 7 into kind 0: category 1. Active, termination reset, allocation from the form, names and
    // salary from the registries of the establishment, personal data from the source.
    EXPECT_EQ(novo(r.codigo, "empreg || ',' || funcon || ',' || funtat || ',' || funftr || ',' || funsit || ',' || "
                             "funtfu || ',' || funcat || ',' || funmat || ',' || funres || ',' || "
                             "coalesce(fundem, 'null') || ',' || coalesce(resafa, 'null') || ',' || funadm || ',' || "
                             "funipq || ',' || funmac || ',' || funcad"),
              "3,0,2,0,0,0,1,000123,0,null,null,2024-03-11,2024-03-11,2024-03-01,2024-03-01");
    // Codes are compared together with the names looked up for them, such as 10 with VENDAS and
    // account 1.01. The birth date comes from the source row, as dados does not carry it.
    EXPECT_EQ(novo(r.codigo, "funnom || ',' || funcpf || ',' || funnct || ',' || funtur || ',' || nturno || ',' || "
                             "funniv || ',' || nnivel || ',' || funtab || ',' || nfaixa || ',' || funsal || ',' || "
                             "funpcc || ',' || centro || ',' || functa || ',' || tomtip || ',' || funsin || ',' || "
                             "sindic || ',' || funcar || ',' || funcbo || ',' || funcao || ',' || funbco || ',' || "
                             "nbanco || ',' || funnbc || ',' || funcag || ',' || funcco || ',' || funcef"),
              "ANA ORIGEM,52998224725,1990-05-04,1,COMERCIAL,1,NIVEL A,2,FAIXA B,3100.0000,10,VENDAS,1.01,1,3,"
              "SINDICATO DO COMERCIO,4,521110,VENDEDOR,1,BANCO DO BRASIL,1,1234,55555-0,CC");
    EXPECT_EQ(db.scalar("select list(fdenum || ':' || fdenom || ':' || empreg, ';') from "
                        "(select * from fde where fdeemp=21 and fdecod=" + QString::number(r.codigo) + " order by fdenum)"),
              "1:FILHO UM:3;2:FILHA DOIS:3");
    // The three child tables are joined on the new code, so a missing row in one of them would
    // leave the query without a result.
    EXPECT_EQ(db.scalar("select dpanpr || funpen1 || tsvdes from dpa, fpa, tsv where dpaemp=21 and dpacod=" +
                        QString::number(r.codigo) + " and fpaemp=21 and fpacod=dpacod and funemp=21 and funcod=dpacod"),
              "PENSAO20.0000ANTERIOR");
    // The source stays as it was.
    EXPECT_EQ(db.scalar("select funcon || ',' || funres || ',' || empreg || ',' || funmat from fun where funemp=40 and funcod=7"),
              "99,1,8,77");
    EXPECT_EQ(db.scalar("select count(*) from fde where fdeemp=40 and fdecod=7"), "2");
}

// A number of another active registration is dropped, and the message says so; zeros pass unsearched.
TEST_F(DismissedCopy, ARegistrationNumberInUseIsDroppedAndSaid) {
    // The stored number already has six digits while the request says 123, so the clash is found
    // only if the padding comes before the search.
    Worker(21, 901).employer(3).name("BRUNO").set("funmat", "000123").insert(db);
    Worker(21, 902).employer(3).name("CARLA").set("funmat", "0000").insert(db);
    DadosDaCopia d = dados("123");
    const ResultadoDaCopia r = runWrite(tdm.zco, [&] { return copiarfuncionario(tdm.zco, d, destino()); });
    EXPECT_EQ(r.matricula, "");
    EXPECT_EQ(r.matricularecusada, "000123");
    // The brackets tell empty text from null: null would make the whole expression null instead of
    // [].
    EXPECT_EQ(novo(r.codigo, "'[' || funmat || ']'"), "[]");
    EXPECT_EQ(mensagemdacopia(r),
              "Cadastro Desligado Copiado Para o Novo Cadastro Ativo\r\rA Matrícula 000123 Já Pertence a Outro "
              "Cadastro Ativo da Empresa: o Novo Cadastro Ficou Sem Matrícula");
    DadosDaCopia z = dados("0000");
    // copiarfuncionario is called without verificarcopia, so a second copy of the same person goes
    // through here. The number 0000 is kept although CARLA has it too.
    const ResultadoDaCopia r2 = runWrite(tdm.zco, [&] { return copiarfuncionario(tdm.zco, z, destino()); });
    EXPECT_EQ(novo(r2.codigo, "funmat"), "0000");
}

TEST_F(DismissedCopy, TheChecksRefuseInOrder) {
    // Changes one value of a valid request and returns the message with the field it points to, or
    // aceita when nothing is refused. As the rest is valid, the answer can be tied to that one
    // change.
    const auto recusa = [&](const std::function<void(DadosDaCopia&)>& mudar, DestinoDaCopia para = destino()) {
        DadosDaCopia d = dados();
        mudar(d);
        const auto r = verificarcopia(tdm.zco, d, para);
        return r ? r->message + " @" + r->field : QString("aceita");
    };
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.admissao = QDate(); }),
              "Informe a Data da Admissão do Funcionário no Cadastro Copiado @vfunadm");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.turno = 2; }),
              "Turno Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar] @vfuntur");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.turno = 0; }), "aceita"); // a shift of 0 passes
    // Table 0 counts as not chosen and asks for a selection; table 3 is a choice without a row and
    // gets the other message.
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.tabela = 0; }), "Selecione o Nivel e a Faixa Pela Tecla [F2] @vfunniv");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.tabela = 3; }),
              "Nível e Tabela Não Localizados na Empresa Atual [Pode Ser Necessário Cadastrar] @vfunniv");
    // A centre of 0 gets the message for one not found, unlike union and function, which have
    // their own message for a missing code.
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.centro = 0; }),
              "Centro de Custos Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar] @vfunpcc");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.sindicato = 0; }), "Informe o Sindicato @vfunsin");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.sindicato = 4; }), "Sindicato Não Localizado @vfunsin");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.cargo = 0; }), "Informe a Função @vfuncbo");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.cargo = 5; }), "Função Não Localizada @vfuncbo");
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.banco = 2; }), "Banco e Agência Não Localizados @funbco");
    // An active registration of the establishment with the same PIS and CPF cancels the copy; one of
    // another establishment, or a source without a CPF, does not.
    Worker(22, 1).employer(3).name("OUTRA EMPRESA").cpf("52998224725").pis("12345678919").insert(db);
    // The same PIS and CPF are active in establishment 22, but the destination is 21, so the copy
    // is still accepted.
    EXPECT_EQ(recusa([](DadosDaCopia&) {}), "aceita");
    Worker(21, 901).employer(3).name("JA ATIVA").cpf("52998224725").pis("12345678919").insert(db);
    EXPECT_EQ(recusa([](DadosDaCopia&) {}), kCopiaCancelada + " @grid");
    // The PIS still matches the active row; without a CPF the pair is not compared, and the copy
    // passes.
    EXPECT_EQ(recusa([](DadosDaCopia& d) { d.cpf.clear(); }), "aceita");
    // For casual workers only a registration still kept counts (funafp 1).
    db.exec("update fun set funafp=0 where funemp=21 and funcod=901");
    // Kind 3 with funafp 0 lets the copy through, while the unchanged destino of kind 0 is still
    // refused by the same row.
    DestinoDaCopia avulsos = destino();
    avulsos.tipotrabalhador = 3;
    EXPECT_EQ(recusa([](DadosDaCopia&) {}, avulsos), "aceita");
    EXPECT_EQ(recusa([](DadosDaCopia&) {}), kCopiaCancelada + " @grid");
}

// A failure in the middle of the copy leaves nothing: the row of fun and its child rows go together.
TEST_F(DismissedCopy, AFailureLeavesNothing) {
    falharGravacao("fpa");
    DadosDaCopia d = dados();
    // The error must leave runWrite as an exception; the form depends on that to show its error
    // window.
    EXPECT_THROW(runWrite(tdm.zco, [&] { copiarfuncionario(tdm.zco, d, destino()); }), DatabaseError);
    // The failure is set on fpa, yet fun and fde are counted, because they must be undone along
    // with it.
    EXPECT_EQ(db.scalar("select count(*) from fun where funemp=21"), "0");
    EXPECT_EQ(db.scalar("select count(*) from fde where fdeemp=21"), "0");
}

class DismissedCopyForm : public DismissedCopy {
protected:
    // The worker must already be in the database when this runs, since the list of the form is
    // expected to hold him as soon as it is open.
    std::unique_ptr<Tfcopfun> abrir() {
        auto f = std::make_unique<Tfcopfun>();
        f->show();
        processar();
        return f;
    }
    // Types the same values as dados, but the function goes in by its CBO 521110. The code behind
    // it is set directly in cargo, because no field is left here and so no lookup runs. The bank
    // is left empty on purpose, which the copy accepts and stores as 0.
    void preencher(Tfcopfun& f) {
        f.definir("vfunadm", "11/03/2024");
        f.definir("funmat", "123");
        f.definir("vfuntur", "1");
        f.definir("vfunniv", "1");
        f.definir("vfuntab", "2");
        f.definir("vfunpcc", "10");
        f.definir("vfunsin", "3");
        f.definir("vfuncbo", "521110");
        f.cargo = 4;
        f.definir("funbco", "");
    }
};

TEST_F(DismissedCopyForm, CopiesTheChosenRowAndSaysSo) {
    auto f = abrir();
    // ANA is the sole registration in the database, so the form already stands on her and no
    // locate is needed.
    ASSERT_EQ(f->lista.recordCount(), 1);
    // The form proposes the first day of the competence; preencher then replaces it with 11 March.
    EXPECT_EQ(f->texto("vfunadm"), "01/03/2024");
    preencher(*f);
    mensagens.answerYes();
    f->copiarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Copiar ANA ORIGEM",
                                              "Cadastro Desligado Copiado Para o Novo Cadastro Ativo"}));
    ASSERT_GT(f->codfuncionario, 0);
    // The number arrives padded and the category is worked out from the kinds, so the form applies
    // the same rules as the functions tested above.
    EXPECT_EQ(novo(f->codfuncionario, "funmat || ',' || funcat || ',' || funcon || ',' || funbco || ',' || nfaixa"),
              "000123,1,0,0,FAIXA B");
    EXPECT_FALSE(f->isVisible()); // the form closes after the copy
    EXPECT_EQ(tdm.zco.isOpen(), true);
    // Must use the connection of the form: the rows of funcop belong to a connection, and another
    // one would count 0 in any case.
    Dataset q(tdm.zco);
    q.setSql("select count(*) as n from funcop");
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 0); // emptied on close
}

// The list's admission date shows whole in the grid's font.
TEST_F(DismissedCopyForm, TheListShowsWholeDates) {
    auto f = abrir();
    // Column 1 holds the admission date; the sample text has the full length of a date, ten
    // characters.
    EXPECT_GE(f->grid->columnWidth(1), larguranecessaria(*f->grid, 1, "00/00/0000"));
}

// Leaving a field looks its code up in the current establishment; an empty number proposes the next.
TEST_F(DismissedCopyForm, LeavingAFieldLooksItUp) {
    // Centre 11 exists but has level 1 while the plan needs 2, so leaving the field gives the
    // level message and not the one for a missing centre.
    db.exec("insert into pcc (pccemp, pcccod, pccnom, pcccta, pccniv) values (5, 11, 'GRUPO', '1', 1)");
    Worker(21, 901).employer(3).name("BRUNO").set("funmat", "000123").insert(db);
    auto f = abrir();
    ASSERT_TRUE(f->lista.locate("funnom", {"ANA ORIGEM"}));
    // Shift 5 has no row and gives the first message; the valid shift 1 then fills the name
    // without another one.
    f->definir("vfuntur", "5");
    f->sairdocampo("vfuntur");
    f->definir("vfuntur", "1");
    f->sairdocampo("vfuntur");
    EXPECT_EQ(f->texto("nomedoturno"), "COMERCIAL");
    f->definir("vfunniv", "1");
    f->definir("vfuntab", "2");
    // The lookup needs level and table together, so both are typed before the level field is left.
    f->sairdocampo("vfunniv");
    EXPECT_EQ(f->texto("nomedafaixa"), "FAIXA B");
    EXPECT_EQ(f->texto("vfunsal"), "3.100,00");
    f->definir("vfunpcc", "11");
    f->sairdocampo("vfunpcc");
    f->definir("vfunpcc", "10");
    f->sairdocampo("vfunpcc");
    EXPECT_EQ(f->texto("nomedocentro"), "VENDAS");
    f->definir("vfunsin", "4");
    f->sairdocampo("vfunsin");
    f->definir("funmat", "");
    f->entrarnamatricula();
    // The next number after 000123 is proposed as 124, without zeros; the padding belongs to the
    // copy.
    EXPECT_EQ(f->texto("funmat"), "124");
    // Three messages for the three refused codes: the valid codes and the proposed number add
    // none.
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Turno Informado Não Localizado na Empresa Atual [Pode Ser Necessário Cadastrar]",
                           "Nivel da Conta Selecionada Inferior ao Último Nível\r\r         Último Nível: 02  -  "
                           "Nível da Conta: 01",
                           "Sindicato Informado Não Localizado"}));
}

TEST_F(DismissedCopyForm, AnActiveDuplicateCancelsTheCopyAndWritesNothing) {
    Worker(21, 901).employer(3).name("JA ATIVA").cpf("52998224725").pis("12345678919").insert(db);
    auto f = abrir();
    // JA ATIVA has a PIS and is listed as well, so the source must be chosen by name.
    ASSERT_TRUE(f->lista.locate("funnom", {"ANA ORIGEM"}));
    preencher(*f);
    // No answer is queued, because the duplicate is refused before the form asks for confirmation.
    f->copiarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({kCopiaCancelada}));
    // The one row is JA ATIVA herself; the form stays open so that another choice can be made.
    EXPECT_EQ(db.scalar("select count(*) from fun where funemp=21"), "1");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(DismissedCopyForm, ADatabaseErrorShowsTheErrorWindowAndLeavesNothing) {
    auto f = abrir();
    preencher(*f);
    falharGravacao("fde");
    // Without this Yes the write would not start and the failure set on fde would not be met.
    mensagens.answerYes();
    f->copiarClick();
    EXPECT_EQ(erros("ucopfun"), 1);
    // The new worker must be undone together with the dependents that could not be written.
    EXPECT_EQ(db.scalar("select count(*) from fun where funemp=21"), "0");
}

} // namespace
