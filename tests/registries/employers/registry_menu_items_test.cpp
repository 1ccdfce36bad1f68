/*
 * Registers the menu modules and opens four registry items with no establishment selected,
 * checking that each stops at the guard's message.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

// Modules are cleared before the base fixture is taken down, so that none stays registered for a
// later test.
class RegistryMenuItems : public RegistryFormTest {
protected:
    void TearDown() override {
        limparModulos();
        RegistryFormTest::TearDown();
    }
};

TEST_F(RegistryMenuItems, TheFourItemsOpenTheirModulesBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0; // no current establishment: the guard stops every item
    for (const char* item : {"cadastrolotacoes", "ratfapopp", "cadastroprocessos", "cadastroambientes"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(moduloRegistrado(item));
        mensagens.clear();
        // The result is true even though the guard stops the item.
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
}

} // namespace
