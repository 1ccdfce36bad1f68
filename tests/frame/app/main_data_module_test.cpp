/*
 * Opens the main data module on a temporary database and checks how its shared queries behave:
 * where the cursor stands after a refresh, which text a column shows, and how one query follows
 * another. SetUp puts the module in the global dm and opens dm->zco, and the tests reach the
 * queries through dm. A test writes its rows first, then gives a shared query its SQL, opens it
 * and reads the fields or their display texts.
 */
#include "frame/app/main_data_module.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TdmTest : ::testing::Test {
    TempDatabase db;
    std::unique_ptr<Tdm> modulo;
    void SetUp() override {
        modulo = std::make_unique<Tdm>();
        // dm is set before the connection opens, because this fixture and the tests reach the
        // module through that global and not through modulo.
        dm = modulo.get();
        dm->zco.open(db.settings());
    }
    void TearDown() override {
        // The rollback ends what a test left open, and the module is destroyed here while db, a
        // member of the fixture, still exists.
        dm->zco.rollback();
        modulo.reset();
    }
};

TEST_F(TdmTest, RefreshOfEmpresasAfterAnUpdateKeepsTheCursorOnTheSameEstablishment) {
    Establishment(1, 10).name("ALFA").insert(db);
    Establishment(1, 20).name("BETA").insert(db);
    Establishment(1, 30).name("GAMA").insert(db);
    Dataset& empresas = dm->empresas;
    empresas.setSql("select empcod, empnom from emp where empreg = 1 order by empnom");
    empresas.open();
    ASSERT_TRUE(empresas.locate("empcod", {20}));
    // Rows count from 0: ALFA 0, BETA 1, GAMA 2. Fixing the start at row 1 lets row 2 below prove
    // a move.
    ASSERT_EQ(empresas.row(), 1);

    // The renamed row moves to the end of the order; the cursor goes with it, not with the position.
    Dataset update(dm->zco);
    update.setSql("update emp set empnom = 'ZETA' where empreg = 1 and empcod = 20");
    ASSERT_EQ(update.exec(), 1);
    empresas.refresh();
    // The order is now ALFA, GAMA, ZETA. A refresh that kept the position would stand at row 1, on
    // GAMA with code 30.
    EXPECT_EQ(empresas.row(), 2);
    EXPECT_EQ(empresas.field("empcod").asInteger(), 20);
    EXPECT_EQ(empresas.field("empnom").asString(), "ZETA");
}

TEST_F(TdmTest, LeaveCausesShowTheirTextsAndNothingForNullOrUnknownValues) {
    const std::pair<QVariant, QString> casos[] = {
        {QVariant(), ""},
        {0, "ATIVO"},
        {1, "AFASTADO COM DIREITOS INTEGRAIS"},
        {2, "AFASTADO POR ACIDENTE DE TRABALHO"},
        {3, "PRESTAÇÃO DE SERVIÇO MILITAR"},
        {4, "AUXILIO MATERNIDADE"},
        {5, "AUXILIO DOENÇA"},
        {6, "AFASTADO SEM DIREITOS"},
        {7, ""},
    };
    int seq = 0;
    for (const auto& [funcau, texto] : casos) {
        EXPECT_EQ(Tdm::tipoafastamento(funcau), texto) << funcau.toString().toStdString();
        // afaseq runs from 1 in the order of casos, so row r of the query below, sorted by afaseq,
        // belongs to casos[r].
        db.exec(QString("insert into faf (funemp, funcod, afaseq, funafa, funcau) values (1, 1, %1, "
                        "'2024-01-01', %2)")
                    .arg(++seq)
                    .arg(funcau.isNull() ? QString("null") : funcau.toString()));
    }
    // The same texts through the column of the shared leave query.
    Dataset& afastamentos = dm->afastamentos;
    afastamentos.setSql("select funemp, funcod, funmac, funafa, funcau from faf order by afaseq");
    afastamentos.open();
    ASSERT_EQ(afastamentos.recordCount(), int(std::size(casos)));
    for (int r = 0; r < afastamentos.recordCount(); ++r) {
        afastamentos.setRow(r);
        EXPECT_EQ(afastamentos.field("funcau").displayText(), casos[r].second) << r;
    }
}

TEST_F(TdmTest, DrfShowsItsBandAsTwoDigitsAndItsValuesWithTwoDecimals) {
    db.exec("insert into drf (drfemp, drfmac, drffxa, drfvin, drfval, drfvre, drfdsc, drfliq) values "
            "(7, '2024-03-01', 5, 1234.5, 0, 1234567.891, 1234580.2359, 0)");
    // The database keeps the net: 1234567.891 - 1234580.2359 = -12.3449.
    Dataset& drf = dm->drf;
    drf.setSql("select * from drf where drfemp = :emp and drfmac = :mac order by drffxa");
    drf.setParam("emp", 7);
    drf.setParam("mac", QDate(2024, 3, 1));
    drf.open();
    ASSERT_EQ(drf.recordCount(), 1);
    // The format pads the band to two digits, 5 to "05".
    EXPECT_EQ(drf.field("drffxa").displayText(), "05");
    EXPECT_EQ(drf.field("drfvin").displayText(), "1.234,50");
    EXPECT_EQ(drf.field("drfval").displayText(), "0,00");
    EXPECT_EQ(drf.field("drfvre").displayText(), "1.234.567,89");
    EXPECT_EQ(drf.field("drfdsc").displayText(), "1.234.580,24");
    // The insert gave drfliq as 0, so this text also shows that the stored net is not the inserted
    // value; -12.3449 rounds to -12,34.
    EXPECT_EQ(drf.field("drfliq").displayText(), "-12,34");
}

TEST_F(TdmTest, MovingToAnotherUserReopensItsPermissions) {
    db.exec("insert into usuarios (usu_id, usu_login) values (101, 'ANA')");
    db.exec("insert into usuarios (usu_id, usu_login) values (102, 'BETO')");
    db.exec("insert into usuarios (usu_id, usu_login) values (103, 'CAIO')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) values "
            "(101, 1, 'CADASTROS', 'S')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) values "
            "(101, 2, 'EMPRESAS', 'N')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) values "
            "(102, 1, 'RELATORIOS', 'S')");
    // Walks loginfol from its first row to the end and leaves the cursor there. It captures
    // nothing, since dm is global.
    const auto objetos = [] {
        QStringList o;
        for (dm->loginfol.first(); !dm->loginfol.eof(); dm->loginfol.next())
            o << dm->loginfol.field("usu_objeto").asString() + "=" +
                     dm->loginfol.field("usu_permissao").asString();
        return o;
    };
    Dataset& usuarios = dm->usuarios;
    // The lower limit keeps users with ids up to 100 out, so the first row is ANA.
    usuarios.setSql("select usu_id, usu_login from usuarios where usu_id > 100 order by usu_id");
    usuarios.open();
    ASSERT_TRUE(dm->loginfol.isOpen());
    EXPECT_EQ(objetos(), QStringList({"CADASTROS=S", "EMPRESAS=N"}));
    usuarios.next();
    ASSERT_TRUE(dm->loginfol.isOpen());
    EXPECT_EQ(objetos(), QStringList({"RELATORIOS=S"}));
    usuarios.next();
    ASSERT_TRUE(dm->loginfol.isOpen());
    // CAIO has no permission rows: the detail must be open and empty, which differs from the
    // closed state after usuarios.close().
    EXPECT_TRUE(dm->loginfol.isEmpty());
    usuarios.first();
    EXPECT_EQ(objetos(), QStringList({"CADASTROS=S", "EMPRESAS=N"}));
    usuarios.close();
    EXPECT_FALSE(dm->loginfol.isOpen());
}

} // namespace
