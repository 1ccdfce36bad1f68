/*
 * Tests the process functions without a form: the required-field check, the reading of the
 * decision date, the display texts, and the saving, deleting and listing of rows in paj. The
 * fixture supplies one municipality, and the tests that save commit on tdm.zco before they read
 * back.
 */
#include "registries/employers/processes.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

// Builds a process that passes verificarprocesso. pajcod is left as constructed, so saving inserts
// a row; 13 is the last index of the 14 suspension texts.
Processo processo(const QString& numero) {
    Processo p;
    p.pajnum = numero;
    p.pajtip = 1;
    p.pajvar = "12";
    p.pajmun = "3550308";
    p.pajuf = "SP";
    p.pajsus = 13;
    return p;
}

TEST(ProcessChecks, RequiredFieldsInOrder) {
    QStringList m;
    for (const auto& f : verificarprocesso(Processo{}))
        m << f.message;
    EXPECT_EQ(m,
              QStringList({"Nº do Processo Judicial é Obrigatório", "Vara do Processo Judicial é Obrigatória",
                           "Código Ibge do Municipio da Seção Judicial é Obrigatório"}));
    EXPECT_TRUE(verificarprocesso(processo("1")).isEmpty());
}

// An untouched date mask still holds slashes and spaces, so a text counts as having no date when
// it has no digit, not when its length is 0.
TEST(ProcessChecks, DecisionDateOnlyWhenTheTextHasADigit) {
    EXPECT_FALSE(datadadecisao("  /  /    ").isValid());
    EXPECT_FALSE(datadadecisao("").isValid());
    EXPECT_EQ(datadadecisao("15/03/2024"), QDate(2024, 3, 15));
}

TEST(ProcessTexts, ListsInTheirStoredOrder) {
    EXPECT_EQ(textosdasuspensao().size(), 14);
    EXPECT_EQ(textosdasuspensao()[12], "Decisao Definitiva a Favor do Contribuinte");
    EXPECT_EQ(textosdamateria().size(), 9);
    EXPECT_EQ(textosdaabrangencia()[0], "");
}

class Processes : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // Matching on cmucod makes this work whether or not the new database already holds the
        // municipality.
        db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
    }
    std::unique_ptr<Dataset> lista() {
        auto q = std::make_unique<Dataset>(tdm.zco);
        q->setSql(sqlprocessos());
        q->setParam("emp", 3);
        q->open();
        return q;
    }
};

TEST_F(Processes, MunicipalityIsLookedUpByItsCode) {
    // A leading space is tolerated. The three codes not found differ in kind: one has no row, one
    // is not a number, and 99999999999 is beyond 2147483647, the highest 32-bit integer.
    const Municipio sp = buscarmunicipio(tdm.zco, " 3550308");
    EXPECT_TRUE(sp.existe);
    EXPECT_EQ(sp.nome, "SAO PAULO");
    EXPECT_EQ(sp.uf, "SP");
    EXPECT_FALSE(buscarmunicipio(tdm.zco, "9999999").existe);
    EXPECT_FALSE(buscarmunicipio(tdm.zco, "35X").existe);
    EXPECT_FALSE(buscarmunicipio(tdm.zco, "99999999999").existe);
}

TEST_F(Processes, SavedProcessBelongsToTheEstablishmentAndAppearsInTheList) {
    Processo p = processo("0001234-56.2020.5");
    p.pajsus = 12;
    p.indmatproc = 6;
    const int codigo = gravarprocesso(tdm.zco, 3, 21, p);
    tdm.zco.commit();
    EXPECT_EQ(db.scalar("select gen_id(GEN_PROCESSOS_ID, 0) from rdb$database"), QString::number(codigo));
    EXPECT_EQ(db.scalar("select pajemp from paj where pajcod=" + QString::number(codigo)), "21");
    EXPECT_EQ(db.scalar("select coalesce(cast(pajdec as varchar(10)), 'NULO') from paj where pajcod=" +
                        QString::number(codigo)),
              "NULO");

    auto q = lista();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("pajnum").asString(), "0001234-56.2020.5");
    EXPECT_FALSE(q->field("pajemp").isNull());
    EXPECT_EQ(q->field("tipo").asString(), "Judicial");
    // The query writes contribuinte with a small c, while textosdasuspensao() has a capital, so
    // the two texts do not compare equal.
    EXPECT_EQ(q->field("suspensao").asString(), "Decisao Definitiva a Favor do contribuinte");
    EXPECT_EQ(q->field("materia").asString(), "FGTS");

    // Saved again from another establishment: same code, same owner.
    p.pajcod = codigo;
    p.pajdec = QDate(2024, 5, 2);
    // 99 is passed as the establishment, but the update leaves pajemp at the 21 given when the row
    // was inserted.
    EXPECT_EQ(gravarprocesso(tdm.zco, 3, 99, p), codigo);
    tdm.zco.commit();
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(pajemp) || ' ' || max(pajdec) from paj"),
              "1 21 2024-05-02");
}

TEST_F(Processes, DeletedProcessLeavesTheList) {
    const int a = gravarprocesso(tdm.zco, 3, 21, processo("A1"));
    const int b = gravarprocesso(tdm.zco, 3, 21, processo("B2"));
    // C3 belongs to employer 4, so the list must drop it by employer and A1 by its deletion, which
    // leaves B2.
    gravarprocesso(tdm.zco, 4, 30, processo("C3"));
    excluirprocesso(tdm.zco, 3, a, "A1");
    tdm.zco.commit();
    auto q = lista();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("pajcod").asInteger(), b);
}

} // namespace
