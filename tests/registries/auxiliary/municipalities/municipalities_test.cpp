/*
 * Tests the checks made before a municipality is saved, then the writing and deletion of its cmu
 * row, and last the lookup that gives a postal code its IBGE code. Writes run inside runWrite on
 * tdm.zco, and db reads the result back.
 */
#include "registries/auxiliary/municipalities/municipalities.h"

#include "frame/data/write_transaction.h"
#include "registries/tables/postal_code_lookup.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

class Municipalities : public ToolsTest {};

TEST_F(Municipalities, TheChecksOfTheSave) {
    EXPECT_EQ(verificarmunicipio("", 3550308, "SAO PAULO").message, "Informe a UF");
    EXPECT_EQ(verificarmunicipio("SP", 0, "SAO PAULO").message, "Informe o Código do Municipio Junto ao Ibge");
    // A name made of a single blank counts as missing.
    EXPECT_EQ(verificarmunicipio("SP", 3550308, " ").message, "Informe o Nome do Municipio");
    EXPECT_TRUE(verificarmunicipio("SP", 3550308, "SAO PAULO").message.isEmpty());
    EXPECT_TRUE(ufsdomunicipio().contains("EX"));
}

TEST_F(Municipalities, AnExistingCodeIsReplaced) {
    runWrite(tdm.zco, [&] { gravarmunicipio(tdm.zco, 3550308, "sao paulo", "sp"); });
    // The same code with another spelling and case: the count of 1 shows that the second call
    // overwrote the first row.
    runWrite(tdm.zco, [&] { gravarmunicipio(tdm.zco, 3550308, "SÃO PAULO", "SP"); });
    EXPECT_EQ(db.scalar("select count(*) || '|' || max(cmunom) || '|' || max(cmuest) from cmu where cmucod=3550308"),
              "1|SÃO PAULO|SP");
    runWrite(tdm.zco, [&] { excluirmunicipio(tdm.zco, 3550308); });
    EXPECT_EQ(db.scalar("select count(*) from cmu where cmucod=3550308"), "0");
}

TEST_F(Municipalities, ThePostalCodeAnswerFindsAnAccentedName) {
    // The IBGE list keeps the accents; the service's answer loses them on the way in.
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SÃO PAULO', 'SP') matching (cmucod)");
    EnderecoCep e;
    e.logradouro = "Paulista";
    e.municipio = "São Paulo";
    e.uf = "SP";
    // The answer carries no IBGE code, so the 3550308 read below can only come from the cmu row.
    runWrite(tdm.zco, [&] { gravarenderecoscep(tdm.zco, {e}); });
    EXPECT_EQ(db.scalar("select ibgemunicipio from cep"), "3550308");
}

} // namespace
