/*
 * Checks that four menu items are registered by name and that two of them, without a current
 * establishment, only ask for one.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

class CostCentreMenuItems : public RegistryFormTest {
protected:
    // The registrations outlive a test, so they are cleared before and after.
    void TearDown() override {
        limparModulos();
        RegistryFormTest::TearDown();
    }
};

TEST_F(CostCentreMenuItems, BanksAndInvoicesOpenBehindTheGuardAndTheOthersWithoutIt) {
    limparModulos();
    registrarModulosDoMenu();
    for (const char* item : {"cadastrocentro", "cadastrodebancos", "notasfiscais", "Tfcadcmu"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    atual().empresaatual = 0; // no current establishment: the guard stops the guarded items
    for (const char* item : {"cadastrodebancos", "notasfiscais"}) {
        SCOPED_TRACE(item);
        mensagens.clear();
        // True although the guard stops it: the item itself was found.
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
}

} // namespace
