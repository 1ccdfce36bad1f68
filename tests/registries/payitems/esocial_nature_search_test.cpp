#include "registries/payitems/esocial_nature_search.h"

#include "frame/data/data_grid.h"
#include "tests/registries/payitems/pay_items_fixture.h"

#include <QPlainTextEdit>

namespace {

class NatureSearch : public PayItemsTest {
protected:
    void SetUp() override {
        PayItemsTest::SetUp();
        db.exec("insert into proeso (codigo, nome, descricao) values (1000, 'SALARIO, VENCIMENTO, SOLDO', "
                "'PAGAMENTO')");
        db.exec("insert into proeso (codigo, nome, descricao) values (1002, 'DESCANSO SEMANAL REMUNERADO', "
                "'DSR')");
        db.exec("insert into proeso (codigo, nome, descricao) values (9201, 'CONTRIBUICAO PREVIDENCIARIA', "
                "'INSS')");
    }
};

TEST_F(NatureSearch, ListsEveryNatureAndFiltersByName) {
    Tfpesqeso picker;
    picker.show();
    EXPECT_EQ(picker.proeso.recordCount(), 3);
    EXPECT_EQ(picker.rxdbgrid1->model()->headerData(1, Qt::Horizontal).toString(),
              "Nome da Natureza da Rubrica");

    mensagens.answerText("remunerado");
    picker.pesquisarClick();
    ASSERT_EQ(picker.proeso.recordCount(), 1);
    EXPECT_EQ(picker.proeso.field("codigo").asInteger(), 1002);

    mensagens.answerText("   ");
    picker.pesquisarClick(); // an empty text keeps the filter
    EXPECT_EQ(picker.proeso.recordCount(), 1);

    picker.finalizarClick();
    EXPECT_EQ(picker.proeso.recordCount(), 3);
}

TEST_F(NatureSearch, TheDescriptionWindowShowsTheCurrentNature) {
    Tfpesqeso picker;
    picker.show();
    ASSERT_TRUE(picker.proeso.locate("codigo", {9201}));
    Tfdsceso descricao(&picker);
    EXPECT_EQ(descricao.windowTitle().toStdString(),
              "   DESCRIÇÃO COMPLETA DA RUBRICA   (CONTRIBUICAO PREVIDENCIARIA)");
    EXPECT_EQ(descricao.descricao->toPlainText(), "INSS");
    EXPECT_TRUE(descricao.descricao->isReadOnly());
}

} // namespace
