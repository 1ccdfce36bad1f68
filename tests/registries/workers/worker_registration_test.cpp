#include "registries/workers/worker_registration.h"

#include "frame/app/main_data_module.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class WorkerRegistration : public ToolsTest {
protected:
    void registrar(int codigo, const QString& matricula, int empresa = 21, const QString& nome = {}) {
        Worker(empresa, codigo)
            .employer(3)
            .name(nome.isEmpty() ? "TRABALHADOR " + QString::number(codigo) : nome)
            .set("funmat", matricula)
            .insert(db);
    }
};

TEST(WorkerRegistrationRules, ShortRegistrationsArePaddedAndZerosAreNone) {
    const struct {
        QString digitada, normalizada;
        bool embranco;
    } casos[] = {
        {"7", "000007", false},     {"12", "000012", false},      {"ABC", "000ABC", false},
        {"123456", "123456", false}, {"1234567", "1234567", false}, {"00", "000000", true},
        {"0000000000", "0000000000", true}, {"", "", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(normalizarmatricula(c.digitada), c.normalizada) << c.digitada.toStdString();
        EXPECT_EQ(matriculaembranco(normalizarmatricula(c.digitada)), c.embranco) << c.digitada.toStdString();
    }
}

TEST_F(WorkerRegistration, ProposalTakesTheGreatestNumericPrefixOfTheEstablishment) {
    EXPECT_EQ(proximamatricula(tdm.zco, 3, 21), "000001");
    registrar(1, "000123");
    registrar(2, "000045");
    // Another establishment's numbers do not count.
    registrar(3, "000900", 22);
    // A registration whose first six characters are not all digits is left out instead of failing the
    // statement (its cast would stop every later proposal).
    registrar(4, "000ABC");
    registrar(5, "0001999XY");
    // "0001999XY" counts by its first six characters, 199.
    EXPECT_EQ(proximamatricula(tdm.zco, 3, 21), "000200");
}

TEST_F(WorkerRegistration, TheCheckProposesPadsRefusesZerosAndNamesTheHolder) {
    registrar(1, "000123", 21, "MARIA DA SILVA");
    registrar(2, "000ABC");

    TesteDaMatricula t = testarmatricula(tdm.zco, 3, 21, 0, "");
    EXPECT_EQ(t.matricula, "000124");
    EXPECT_TRUE(t.proposta);
    EXPECT_FALSE(t.duplicada);

    t = testarmatricula(tdm.zco, 3, 21, 0, "12");
    EXPECT_EQ(t.matricula, "000012");
    EXPECT_FALSE(t.proposta);
    EXPECT_FALSE(t.duplicada);

    t = testarmatricula(tdm.zco, 3, 21, 0, "00");
    EXPECT_EQ(t.recusa.message, "Informe a Matricula \"Em Branco\" ou Matricula Dentro de Um Padrão");
    EXPECT_EQ(t.recusa.field, "funmat");
    EXPECT_FALSE(t.duplicada);

    t = testarmatricula(tdm.zco, 3, 21, 0, "123");
    EXPECT_TRUE(t.duplicada);
    EXPECT_EQ(t.nome, "MARIA DA SILVA");
    // The worker's own registration is not a duplicate.
    EXPECT_FALSE(testarmatricula(tdm.zco, 3, 21, 1, "000123").duplicada);
    // "ABC" becomes "000ABC" and is accepted as a registration: it only clashes with its holder.
    t = testarmatricula(tdm.zco, 3, 21, 0, "ABC");
    EXPECT_EQ(t.matricula, "000ABC");
    EXPECT_TRUE(t.duplicada);
}

} // namespace
