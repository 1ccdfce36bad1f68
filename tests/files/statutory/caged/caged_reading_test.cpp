/*
 * Checks the monthly CAGED preparation against a temporary database: prepararcaged leaves one son
 * row per listed establishment and one cg2 line per movement, and the listing, marking and PIS
 * functions then work on those rows. The functions under test run on conexao while the checks read
 * back through db, so an expectation on marcas() or linhas() also shows that the work was
 * committed. Most database tests therefore prepare the month first and change or list it
 * afterwards. The movement texts and the postal code rule are tested without a database.
 */
#include "files/statutory/caged/caged_reading.h"

#include "files/statutory/caged/workers_without_pis_report.h"
#include "files/statutory/statutory_marks.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/report/report_document.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// A competence is held as the first day of its month; the '2019-05-01' literals in marcas() and
// linhas() have to agree with this date.
const QDate maio(2019, 5, 1);

// Employer 1 with "ALFA" (1) and "BETA" (2) listed and "GAMA" (3, empgam 0). In 05/2019 ALFA has four
// movements: ANA admitted on the 6th, first job (10); BRUNO, without PIS, at the end of his contract on the
// 20th (45); CARLOS transferred out on the 10th (80); DAVI, temporary, admitted again on the 2nd (20).
// BETA has none.
class CagedNoBanco : public ::testing::Test {
protected:
    // The rows go in through db first, and the connection under test is opened last.
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").insert(db);
        Establishment(1, 3).name("GAMA").cnpj("55444333000122").set("empgam", 0).insert(db);
        // ANA carries neither a leaving date, a transfer nor funpre, which leaves the plain first
        // admission, movement 10.
        trabalhador(1, "ANA", "10000000001", QDate(2019, 5, 6)).insert(db);
        trabalhador(2, "BRUNO", "", QDate(2015, 1, 5))
            .set("resafa", QDate(2019, 5, 20))
            .set("rescau", 6)
            .set("exames", "DEMISSIONAL")
            .insert(db);
        trabalhador(3, "CARLOS", "10000000003", QDate(2010, 2, 1))
            .set("funftr", 1)
            .set("fundtr", QDate(2019, 5, 10))
            .insert(db);
        // funpre and funtte are what set DAVI apart from ANA: between them they account for
        // movement 20 instead of 10 and for his dropping out under the temporary filter.
        trabalhador(4, "DAVI", "10000000004", QDate(2019, 5, 2)).set("funpre", 1).set("funtte", 1).insert(db);
        conexao.open(db.settings());
    }
    // Ends any transaction a test left open, for example after a failed assertion, before the
    // connection is closed.
    void TearDown() override {
        conexao.rollback();
        conexao.close();
    }
    // Everyone gets an admission exam in examee. CARLOS has one too, yet his transfer lists no
    // exam, so the list must choose the exam by the movement and not by whether the column is
    // filled.
    Worker trabalhador(int cod, const QString& nome, const QString& pis, const QDate& adm) {
        Worker w(1, cod);
        w.employer(1).name(nome).pis(pis).admitted(adm).set("examee", "ADMISSIONAL");
        return w;
    }
    // The month's son rows as "establishment:mark", for example "1:1,2:0". The ordered inner
    // select fixes the sequence that list() joins; with no rows the text is empty.
    QString marcas() {
        return db.scalar("select list(empresa || ':' || caged, ',') from (select empresa, caged from son where "
                         "meseano='2019-05-01' order by empresa)");
    }
    // The month's cg2 lines as "worker:movement:mark", so "2:45:0" is BRUNO's end of contract,
    // unmarked. The establishment only orders the lines and does not appear in the text.
    QString linhas() {
        return db.scalar("select list(cg2cod || ':' || cg2mov || ':' || cg2son, ',') from (select * from cg2 where "
                         "cg2mac='2019-05-01' order by cg2emp, cg2cod)");
    }
    // The open list as "name movement mark exam", line by line.
    static QStringList lista(const Dataset& d) {
        // An empty exam still takes its place in the join, which is why CARLOS's expected line
        // ends in a space.
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << QStringList{d.value(i, d.columnIndex("cg2nom")).toString(),
                             d.value(i, d.columnIndex("movimento")).toString(),
                             d.value(i, d.columnIndex("cg2opc")).toString(),
                             d.value(i, d.columnIndex("exame")).toString()}
                     .join(" ");
        return r;
    }
    // Members are destroyed in reverse order, so declaring db before conexao keeps the database
    // alive until the connection is gone.
    TempDatabase db;
    Connection conexao{"caged"};
};

TEST(CagedMovimentos, EveryKindHasItsTextAndItsExam) {
    // The flag is true for 10, 20, 25 and 35 only: a transfer in (70) brings a worker but is not
    // an admission. 99 stands for a code outside the table, with an empty text and no admission.
    const QList<std::tuple<int, const char*, bool>> casos = {
        {10, "ADMISSÃO (1º EMPREGO)", true}, {20, "ADMISSÃO (REEMPREGO)", true},
        {25, "CONT PRAZO DETERMINADO", true}, {35, "REINTEGRAÇÃO", true},
        {31, "DEMISSÃO S/JUSTA CAUSA", false}, {32, "DEMISSÃO P/JUSTA CAUSA", false},
        {40, "DEMISSÃO A PEDIDO", false},     {45, "TERMINO DE CONTRATO", false},
        {50, "APOSENTADORIA", false},         {60, "FALECIMENTO", false},
        {70, "TRANSFER. DE ENTRADA", false},  {80, "TRANSFER. DE SAIDA", false},
        {99, "", false}};
    for (const auto& [mov, texto, admissao] : casos) {
        EXPECT_EQ(textodomovimento(mov), u(texto)) << mov;
        EXPECT_EQ(movimentodeadmissao(mov), admissao) << mov;
    }
}

TEST(CagedCep, OnlyEightDigitsPass) {
    // One sample for each way to fail: seven digits, a hyphen, nine digits, a letter among eight
    // characters, and nothing. value_or turns a wrongly accepted code into a failed comparison
    // instead of reading an empty optional.
    for (const char* recusado : {"2204100", "22041-001", "220410011", "2204100A", ""})
        EXPECT_EQ(recusadocep(u(recusado)).value_or(""), u("O Cep Informado é Inválido")) << recusado;
    EXPECT_FALSE(recusadocep("22041001").has_value());
}

TEST_F(CagedNoBanco, PreparingMakesOneRowPerEstablishmentAndKeepsTheMarks) {
    // GAMA's row of the month, left by another screen: tested with empgam, it was inserted again (and the
    // key refused the whole preparation).
    db.exec("insert into son (empresa, meseano, caged) values (3, '2019-05-01', 1)");
    QStringList visitadas;
    // The callback receives the name of each establishment as the preparation reaches it; GAMA,
    // with empgam 0, is not among them.
    prepararcaged(conexao, maio, [&](const QString& nome) { visitadas << nome; });
    EXPECT_EQ(visitadas, QStringList({"ALFA", "BETA"}));
    EXPECT_EQ(marcas(), "1:1,2:1");
    EXPECT_EQ(linhas(), "1:10:1,2:45:1,3:80:1,4:20:1") << "the lines are committed";

    // One line and one establishment are unmarked so that the second preparation has something to
    // spoil: if it rebuilt the rows with their initial mark 1, both would come back as 1.
    marcarlinhacaged(conexao, maio, 1, 2, 45, 0);
    marcarempresadoson(conexao, MarcaDoSon::Caged, 2, maio, 0);
    prepararcaged(conexao, maio, {}); // opened again
    EXPECT_EQ(marcas(), "1:1,2:0") << "no second row, the mark kept";
    EXPECT_EQ(linhas(), "1:10:1,2:45:0,3:80:1,4:20:1") << "the line's mark kept";

    Dataset empresas(conexao);
    // BETA has a son row but no cg2 line, so it is the one left out. cagedson shows mark 1 as
    // "SIM".
    abrirempresasdocaged(empresas, maio);
    ASSERT_EQ(empresas.recordCount(), 1) << "only establishments with lines";
    EXPECT_EQ(empresas.field("empnom").asString(), "ALFA");
    EXPECT_EQ(empresas.field("cagedson").asString(), "SIM");
}

TEST_F(CagedNoBanco, AFailedPreparationLeavesEverythingAsItWas) {
    // The exception is raised at BETA, when ALFA has already been handled, so the empty results
    // below hold only if all establishments share one transaction.
    EXPECT_THROW(prepararcaged(conexao, maio,
                               [](const QString& nome) {
                                   if (nome == "BETA") throw DatabaseError("falhou");
                               }),
                 DatabaseError);
    EXPECT_EQ(marcas(), "");
    EXPECT_EQ(linhas(), "") << "ALFA's lines rolled back with the rest";
}

TEST_F(CagedNoBanco, TheLineListWithItsTextsExamsAndFilters) {
    prepararcaged(conexao, maio, {});
    // Sets the insurance on BRUNO's line itself, since the preparation leaves it 0 on a dismissal.
    // He is also the worker without PIS, which lets the filters below act on both lists.
    db.exec("update cg2 set segdes=1 where cg2cod=2");
    Dataset d(conexao);
    abrirlinhasdocaged(d, maio, 1, {});
    EXPECT_EQ(lista(d), QStringList({u("ANA ADMISSÃO (1º EMPREGO) SIM ADMISSIONAL"),
                                     u("BRUNO TERMINO DE CONTRATO SIM DEMISSIONAL"),
                                     u("CARLOS TRANSFER. DE SAIDA SIM "), u("DAVI ADMISSÃO (REEMPREGO) SIM ADMISSIONAL")}));
    EXPECT_EQ(d.value(1, d.columnIndex("seguro")).toString(), "SIM");
    EXPECT_EQ(d.value(0, d.columnIndex("seguro")).toString(), u("NÃO"));

    // The first filter value drops temporary workers. The second is 0 for everyone, 1 for lines
    // with insurance and 2 for lines without it.
    abrirlinhasdocaged(d, maio, 1, {true, 0});
    EXPECT_EQ(lista(d).size(), 3) << "the temporary worker drops out";
    EXPECT_FALSE(lista(d).join(",").contains("DAVI"));
    abrirlinhasdocaged(d, maio, 1, {false, 1});
    EXPECT_EQ(lista(d), QStringList({"BRUNO TERMINO DE CONTRATO SIM DEMISSIONAL"}));
    abrirlinhasdocaged(d, maio, 1, {false, 2});
    EXPECT_EQ(lista(d).size(), 3);
    // linhassempis reads the rows of the open list and not the table, so the filter in force
    // decides what it returns.
    EXPECT_TRUE(linhassempis(d).isEmpty()) << "BRUNO, in insurance, is neither listed nor printed";
    abrirlinhasdocaged(d, maio, 1, {});
    const QList<LinhaSemPis> sempis = linhassempis(d);
    ASSERT_EQ(sempis.size(), 1);
    EXPECT_EQ(sempis[0].nome, "BRUNO");
    EXPECT_EQ(sempis[0].admissao, QDate(2015, 1, 5));
}

TEST_F(CagedNoBanco, MarkingLinesAndEstablishments) {
    prepararcaged(conexao, maio, {});
    marcarlinhasdocaged(conexao, maio, 1, 0);
    EXPECT_EQ(linhas(), "1:10:0,2:45:0,3:80:0,4:20:0") << "every line, whatever a filter shows";
    marcarlinhasdocaged(conexao, maio, 1, 1);
    // Of the four lines just marked, only BRUNO's goes back to 0, because his is the one with an
    // empty PIS.
    desmarcarlinhassempis(conexao, maio, 1);
    EXPECT_EQ(linhas(), "1:10:1,2:45:0,3:80:1,4:20:1");
    // BRUNO's line is already unmarked here, so the question is whether a line without PIS exists,
    // whatever its mark. BETA has no lines and answers false.
    EXPECT_TRUE(halinhasempis(conexao, maio, 1));
    EXPECT_FALSE(halinhasempis(conexao, maio, 2));

    marcartodasdoson(conexao, MarcaDoSon::Caged, maio, 0);
    EXPECT_EQ(marcas(), "1:0,2:0") << "BETA, not listed, too";
    marcarempresadoson(conexao, MarcaDoSon::Caged, 1, maio, 1);
    EXPECT_EQ(marcas(), "1:1,2:0");
}

TEST_F(CagedNoBanco, ThePostalCodeIsStoredWithFuntatZero) {
    // Starts funtat at 3 so that the 0 read afterwards can only come from the write.
    db.exec("update fun set funcep='20000000', funtat=3 where funemp=1 and funcod=2");
    EXPECT_EQ(cepdofuncionario(conexao, 1, 2), "20000000");
    gravarcepdofuncionario(conexao, 1, 2, "22041001");
    EXPECT_EQ(db.scalar("select funcep || ':' || funtat from fun where funemp=1 and funcod=2"), "22041001:0");
    // ANA's postal code stays empty, which shows the update is limited to the one worker.
    EXPECT_EQ(db.scalar("select funcep from fun where funemp=1 and funcod=1"), "");
}

TEST_F(CagedNoBanco, TheListOfWorkersWithoutPisUnderTheCurrentHeader) {
    // The report prints the rows it is handed: EVA is in no table of the fixture. "MAIO/2019" is
    // spelled out from the date, while "05/2019" arrives as text for the title.
    Tffrtspis r({{"BRUNO", QDate(2015, 1, 5)}, {"EVA", QDate(2019, 5, 3)}}, maio, "05/2019", nullptr);
    r.empresas.empnom = "ALFA";
    const ReportDocument doc = renderReport(r);
    ASSERT_EQ(doc.pages.size(), 1u);
    const QString texto = doc.pageText(0);
    for (const char* t : {"FUNCIONÁRIOS SEM PIS 05/2019", "MAIO/2019", "FUNCIONARIO", "ADMISSÃO", "BRUNO",
                          "05/01/2015", "EVA", "03/05/2019", "ALFA"})
        EXPECT_TRUE(texto.contains(u(t))) << t << "\n" << texto.toStdString();
}

} // namespace

namespace {
// A worker admitted while receiving the insurance (the registry's "Seguro Desemprego") carries it on his
// admission line; a dismissal never does, whatever the registry says.
TEST_F(CagedNoBanco, TheInsuranceMarkOfAnAdmissionComesFromTheRegistry) {
    // Both an admission (ANA) and a dismissal (BRUNO) get the registry mark. It has to be set
    // before the preparation, which copies it while creating the lines.
    db.exec("update fun set segdes=1 where funcod in (1, 2)");
    prepararcaged(conexao, maio, {});
    EXPECT_EQ(db.scalar("select list(cg2cod || ':' || segdes, ',') from (select * from cg2 where cg2mac='2019-05-01' "
                        "order by cg2cod)"),
              "1:1,2:0,3:0,4:0");
    Dataset d(conexao);
    abrirlinhasdocaged(d, maio, 1, {false, 1});
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.field("cg2nom").asString(), "ANA");
    EXPECT_EQ(d.field("seguro").asString(), "SIM");
}
} // namespace
