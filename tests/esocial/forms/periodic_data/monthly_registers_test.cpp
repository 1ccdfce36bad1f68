/*
 * Saves union contributions, casual-worker hirings, complementary information and port operators
 * for one month, then reads the tables and the esocial_listas procedures back to see which rows
 * are live. Each write runs inside runWrite on the test's own connection, while the seeding and
 * most checks go through the temporary database directly. A save given the earlier row changes
 * that row, and one without it replaces the live row of the same key. The last test carries a
 * stored factor on into the event's XML.
 */
#include "esocial/forms/periodic_data/monthly_registers.h"
#include "esocial/writer/events/periodic/complementary_information_event.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/payroll_builders.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

const QDate dezembro(2026, 12, 1);
const QString sindicato = "04252011000110";
const QString outrosindicato = "11444777000161";

// Every test starts from a new database with employer 1 and four lotations. The connection is
// declared after the database, so it is destroyed first and never outlives it.
class CadastrosDoMes : public ::testing::Test {
protected:
    TempDatabase db;
    Connection c{"mensais"};
    void SetUp() override {
        c.open(db.settings());
        Employer(1).registration("11222333000181").insert(db);
        // L1 is the only lotation that meets all the conditions of the operators' picker. L2 fails
        // on its kind (01), L3 on being inactive (ativo 9) and L9 on its employer (2), so a filter
        // that was dropped would show up as an extra row.
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(1, 'L1', 'PORTO UM', '08', '11444777000161')");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(1, 'L2', 'OBRA DOIS', '01', '04252011000110')");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc, ativo) values "
                "(1, 'L3', 'PORTO ANTIGO', '08', '04252011000110', 9)");
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, nrinsc) values "
                "(2, 'L9', 'PORTO DE OUTRO', '08', '04252011000110')");
    }
    // The query passed in must name its single column l, because the outer select joins that
    // column with spaces into one text.
    QString linhas(const QString& sql) const { return db.scalar("select list (l, ' ') from (" + sql + ")"); }
};

TEST_F(CadastrosDoMes, UnionContributionsOneLiveRowPerUnionAndKindAndAnEditMovesTheRow) {
    // The last check digit is 1 where the valid number ends in 0. An empty number gets its own
    // message, and the punctuated form of the valid number passes.
    EXPECT_EQ(conferircontribuicao({"04252011000111", 0, {}})->message, "O Cnpj Informado é Incorreto");
    EXPECT_EQ(conferircontribuicao({"", 0, {}})->message, "Informe o Nº da Inscrição da Entidade Sindical");
    EXPECT_FALSE(conferircontribuicao({"04.252.011/0001-10", 0, {}}).has_value());

    // Two saves of the same union and kind, 100.00 and then 150.00, must leave one live row
    // holding the second amount.
    runWrite(c, [&] { gravarcontribuicao(c, 1, dezembro, {sindicato, 0, Money::fromCents(10000)}); });
    runWrite(c, [&] { gravarcontribuicao(c, 1, dezembro, {sindicato, 0, Money::fromCents(15000)}); });
    EXPECT_EQ(linhas("select tpcontribsind || ':' || vlrcontribsind as l from csp where ativo=1"), "0:150.00");

    // Its kind changed: the row moves, the month never holds both amounts.
    const ContribuicaoSindical antiga{sindicato, 0, Money::fromCents(15000)};
    // The earlier row goes in as the last argument. Without it the save would know only the new
    // key, kind 2, and the row of kind 0 would stay live beside it.
    runWrite(c, [&] { gravarcontribuicao(c, 1, dezembro, {sindicato, 2, Money::fromCents(15000)}, antiga); });
    // Its union changed.
    const ContribuicaoSindical segunda{sindicato, 2, Money::fromCents(15000)};
    runWrite(c, [&] { gravarcontribuicao(c, 1, dezembro, {outrosindicato, 2, Money::fromCents(15000)}, segunda); });
    EXPECT_EQ(linhas("select cnpjsindic || ':' || tpcontribsind as l from csp where ativo=1"),
              outrosindicato + ":2");
    EXPECT_EQ(linhas("select nrcnpj || ':' || vlrcontribsind as l from esocial_listas1300 (1, '2026-12-01')"),
              outrosindicato + ":150.00");

    // A kind above 3 is listed with an empty description.
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind) values (1, '2026-12-01', '1', 4)");
    // The coalesce tells an empty description from a null one: a null would come back as "nulo"
    // and fail the comparison.
    EXPECT_EQ(db.scalar("select coalesce (descricao, 'nulo') from esocial_listas1300 (1, '2026-12-01') "
                        "where tpcontribsind=4"),
              "");
}

TEST_F(CadastrosDoMes, CasualWorkersNeedOnlyTheLotationAndKeepTheirEstablishmentWhenChanged) {
    // Both "0" and an empty text count as no lotation chosen.
    EXPECT_EQ(conferircontratacao({10, "0", {}, {}, {}, {}, {}, {}, {}})->message, "Informe a Lotação Vinculada");
    EXPECT_EQ(conferircontratacao({10, "", {}, {}, {}, {}, {}, {}, {}})->message, "Informe a Lotação Vinculada");
    // Zero amounts are accepted as long as there is a lotation.
    const ContratacaoAvulsos zeros{10, "L2", {}, {}, {}, {}, {}, {}, {}};
    EXPECT_FALSE(conferircontratacao(zeros).has_value());
    runWrite(c, [&] { gravarcontratacao(c, 1, dezembro, zeros); });
    // Saved by another establishment (20), changed from establishment 10: the row of 20 is updated.
    ContratacaoAvulsos de20{20, "L1", Money::fromCents(100), {}, {}, {}, {}, {}, {}};
    runWrite(c, [&] { gravarcontratacao(c, 1, dezembro, de20); });
    // The edit comes from establishment 10, which already has a live row for L2. The earlier row
    // identifies the one to change, so 20:L1 goes from 1.00 to 2.00, keeps establishment 20, and
    // 10:L2 stays at 0.00.
    ContratacaoAvulsos alterada = de20;
    alterada.codigo = 10;
    alterada.vrbccp00 = Money::fromCents(200);
    runWrite(c, [&] { gravarcontratacao(c, 1, dezembro, alterada, de20); });
    EXPECT_EQ(linhas("select codigo || ':' || codlotacao || ':' || vrbccp00 as l from anp where ativo=1 "
                     "order by codigo"),
              "10:L2:0.00 20:L1:2.00");

    // A row of a lotation no longer live is not listed, neither in the register nor for sending.
    db.exec("insert into anp (empreg, anpmac, codigo, codlotacao) values (1, '2026-12-01', 10, 'L3')");
    // The month now has three rows in anp, but the one of L3 is left out because that lotation is
    // inactive.
    Dataset q(c);
    abrircontratacoes(q, 1, dezembro);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(linhas("select descricao || ':' || codlotacao as l from esocial_listas1270 (1, '2026-12-01')"),
              "OBRA DOIS:L2 PORTO UM:L1");
}

TEST_F(CadastrosDoMes, ComplementaryInformationOneLiveRowWithTheFactorAsTyped) {
    const QString vazio = db.scalar("select count(*) from esocial_listas1280 (1, '2026-12-01')");
    EXPECT_EQ(vazio, "0");
    // The factor is parsed from text because it has four decimals, which fromCents cannot express.
    InformacoesComplementares i{dezembro, 1, Money::fromCents(1050), Money::parse(u"0,1234").value(),
                                Money::fromCents(50)};
    runWrite(c, [&] { gravarinformacoes(c, 1, dezembro, i); });
    i.percredcontrib = Money::fromCents(2000);
    runWrite(c, [&] { gravarinformacoes(c, 1, dezembro, i); });
    // The second save replaced the first, so 10.50 became 20.00 while the factor kept 0.1234, not
    // rounded to two places.
    EXPECT_EQ(linhas("select percredcontrib || ':' || fatormes || ':' || fator13 as l from infcep where ativo=1"),
              "20.00:0.1234:0.50");
    EXPECT_EQ(db.scalar("select cast (fatormes as varchar(20)) from esocial_listas1280 (1, '2026-12-01')"), "0.1234");

    // The picker lists the employer's live lotations of kind 08 only.
    Dataset q(c);
    abrirlotacoesdeoperadores(q, 1);
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("nmrazao").asString(), "PORTO UM");
    // Saving the same operator twice must still leave one live row.
    for (int vez = 0; vez < 2; ++vez)
        runWrite(c, [&] { gravaroperador(c, 1, dezembro, dezembro, "L1", "11.444.777/0001-61"); });
    EXPECT_EQ(db.scalar("select count(*) from icop where ativo=1"), "1");
    EXPECT_EQ(conferiroperador("0")->message, "Informe o Operador Portuário");

    // Deleting the month's information leaves its operators.
    EXPECT_TRUE(runWrite(c, [&] { return excluirinformacoes(c, 1, dezembro); }));
    EXPECT_FALSE(haminformacoes(c, 1, dezembro));
    EXPECT_EQ(db.scalar("select count(*) from icop where ativo=1"), "1");
    // A second deletion finds nothing live and returns false, which is how a caller learns that no
    // row was removed.
    EXPECT_FALSE(runWrite(c, [&] { return excluirinformacoes(c, 1, dezembro); }));
}

TEST_F(CadastrosDoMes, TheMonthFactorStoredGoesIntoTheComplementaryEventWithItsFourDecimals) {
    const InformacoesComplementares i{dezembro, 0, {}, Money::parse(u"0,1234").value(), Money::fromCents(50)};
    runWrite(c, [&] { gravarinformacoes(c, 1, dezembro, i); });
    Dataset q(c);
    // The factors are read back from the register and not taken from the struct, so a loss of
    // decimals in the column or in the dataset would reach the XML and be caught here.
    abririnformacoes(q, 1, dezembro);
    auto componente = componenteteste();
    TEvtInfoComplPer e(*componente);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    e.InfoAtivConcom().fatorMes = DecimalExato(q.field("fatormes").asMoney());
    e.InfoAtivConcom().fator13 = DecimalExato(q.field("fator13").asMoney());
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(conteudo(e.XML(), "fatorMes"), QStringLiteral("0.1234"));
    // Saved as 0.50, the factor goes out as 0.5000, since the event writes four decimals whatever
    // the value.
    EXPECT_EQ(conteudo(e.XML(), "fator13"), QStringLiteral("0.5000"));
}

} // namespace
