#include "frame/core/current_values.h"
#include "frame/app/module_registry.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

struct ModuleRegistryTest : ::testing::Test {
    ScriptedMessages msgs;
    void SetUp() override {
        limparModulos();
        limparValoresAtuais();
    }
    void TearDown() override { limparModulos(); }
};

// The guard is a flag of the registration: the opener runs only once the guard lets it.
TEST_F(ModuleRegistryTest, AnItemBehindTheGuardOpensOnlyWithACurrentEstablishment) {
    int abertos = 0;
    registrarModulo(
        "comguarda", [&] { ++abertos; }, Guarda::Acesso);
    registrarModulo("semguarda", [&] { ++abertos; });
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("comguarda"));
    EXPECT_EQ(abertos, 0);
    EXPECT_EQ(msgs.texts(), QStringList{"Pressione [F7] Para Selecionar Uma Empresa"});

    atual().empresaatual = 3;
    atual().tipousuario = 2; // the administrator passes the guard without a release
    EXPECT_TRUE(abrirModuloDoItem("comguarda"));
    EXPECT_TRUE(abrirModuloDoItem("semguarda"));
    EXPECT_EQ(abertos, 2);
    EXPECT_FALSE(abrirModuloDoItem("nenhum"));
}

} // namespace
