#include "controls/other/materials_control.h"
#include "controls/other/materials_forms.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QApplication>
#include <QComboBox>

namespace {
Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// Plan 7, centre "01" at level 1 with ANA, BIA and CAIO; the materials table of establishment 1 holds the
// group 5 "EPI" with its item 2 "LUVA DE RASPA" (CA 12345, R$ 8.50).
class MaterialsControl : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        atual().planocentro = 7;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
        trabalhador(1, "ANA");
        trabalhador(2, "BIA");
        trabalhador(3, "CAIO");
        db.exec("insert into mat (matemp, matcod, matcad, matnom) values (1, 5, 0, 'EPI')");
        db.exec("insert into mat (matemp, matcod, matcad, matnom, matnca, matesp, matnum, matmod, matref, matuni, "
                "matcam) values (1, 5, 2, 'LUVA DE RASPA', 'LUVA', 'COURO', 9, 'CANO LONGO', 'R1', 8.5, '12345')");
    }
    MaterialEmitido luva(int cod, const QString& nome) {
        MaterialEmitido m;
        EXPECT_TRUE(lermaterial(tdm.zco, 1, competencia, 5, 2, m));
        m.funcod = cod;
        m.funnom = nome;
        m.matqtd = valor("2");
        m.fmudia = QDate(2024, 8, 12);
        return m;
    }
    std::unique_ptr<Tfmatuni> abrir() {
        auto f = std::make_unique<Tfmatuni>();
        f->show();
        QApplication::processEvents();
        f->RxDBGrid2->setFocus();
        QApplication::processEvents();
        return f;
    }
};
} // namespace

// The item read from the table as the picker presents it; a group or an unknown item is none.
TEST_F(MaterialsControl, ItemOfTheTable) {
    MaterialEmitido m;
    ASSERT_TRUE(lermaterial(tdm.zco, 1, competencia, 5, 2, m));
    EXPECT_EQ(m.matnom, "LUVA DE RASPA");
    EXPECT_EQ(m.matnca, "12345");
    EXPECT_EQ(m.matuni, valor("8.5"));
    EXPECT_EQ(m.matnum, 9);
    EXPECT_EQ(m.matmod, "CANO LONGO");
    MaterialEmitido x;
    EXPECT_FALSE(lermaterial(tdm.zco, 1, competencia, 5, 0, x));
    EXPECT_FALSE(lermaterial(tdm.zco, 1, competencia, 5, 3, x));
}

// Quantity 0 is refused; an empty delivery date stores today; a confirmed return with a date sets matsit 1,
// one with an empty date clears the return.
TEST_F(MaterialsControl, IssueAndReturn) {
    MaterialEmitido m = luva(1, "ANA");
    m.matqtd = Money();
    EXPECT_EQ(messagesOf(verificaremissao(m)), QStringList{"Informe a Quantidade"});
    MaterialEmitido sem;
    EXPECT_EQ(messagesOf(verificaremissao(sem)), QStringList{"É Necessário Informar a Descrição "});

    auto f = abrir();
    ASSERT_TRUE(f->funcionarios.isOpen());
    ASSERT_EQ(f->funcionarios.recordCount(), 3);
    f->material = 5;
    f->codigo->setValor(2);
    f->descricao->setText("LUVA DE RASPA");
    f->quantidade->setValor(Money());
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("Informe a Quantidade"));
    EXPECT_EQ(db.scalar("select count(*) from fmu"), "0");
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    f->material = 5;
    f->quantidade->setText("1.5");
    mensagens.clear();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Quantidade"});
    EXPECT_EQ(db.scalar("select count(*) from fmu"), "0");
    f->material = 5;
    f->quantidade->setValor(valor("3"));
    f->dataentrega->setData(QDate());
    f->gravarClick();
    EXPECT_EQ(db.scalar("select fmunom || ':' || matcad || ':' || matqtd || ':' || mattot || ':' || matsit || ':' || "
                        "fmumac from fmu"),
              "ANA:2:3.0000:0.0000:0:2024-08-01");
    EXPECT_EQ(db.scalar("select fmudia from fmu"), QDate::currentDate().toString(Qt::ISODate));
    ASSERT_EQ(f->materiais.recordCount(), 1);

    mensagens.answerYes();
    f->devolver(QDate(2024, 8, 20));
    EXPECT_TRUE(mensagens.saw("Confirma a Data?"));
    EXPECT_EQ(db.scalar("select matdev || ':' || matsit from fmu"), "2024-08-20:1");
    mensagens.answerNo();
    f->devolver(QDate());
    EXPECT_EQ(db.scalar("select matsit from fmu"), "1");
    mensagens.answerYes();
    f->devolver(QDate());
    EXPECT_EQ(db.scalar("select coalesce(matdev, 'null') || ':' || matsit from fmu"), "null:0");
    f->excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from fmu"), "0");
    EXPECT_EQ(erros(), "");
}

// The picker of the code field: Return on an item of the table brings the item into the fields.
TEST_F(MaterialsControl, PickerBringsTheItem) {
    auto f = abrir();
    ASSERT_TRUE(f->funcionarios.isOpen());
    ModalDriver driver([](QWidget* w) {
        auto* p = qobject_cast<Tfpesqmat*>(w);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->tabela.locate("mat_cad", {2}));
        p->grid->setFocus();
        QTest::keyClick(p->grid, Qt::Key_Return);
    });
    f->codigo->setValor(0);
    f->saircodigo();
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(f->material, 5);
    EXPECT_EQ(f->codigo->valor(), 2);
    EXPECT_EQ(f->descricao->text(), "LUVA DE RASPA");
    EXPECT_EQ(f->unitario->valor(), valor("8.5"));
    // And it is issued as picked: 2 x 8.50.
    f->quantidade->setValor(valor("2"));
    f->gravarClick();
    EXPECT_EQ(db.scalar("select matnom || ':' || matcod || ':' || matcad || ':' || mattot from fmu"),
              "LUVA DE RASPA:5:2:17.0000");
    EXPECT_EQ(erros(), "");
}

// The item for the whole centre: of three workers, BIA already holds it with the same competence and date,
// so two rows are added, in one transaction: a failure on the second leaves none.
TEST_F(MaterialsControl, InsertForAllInOneTransaction) {
    runWrite(tdm.zco, [&] {
        emitirmaterial(tdm.zco, 1, competencia, luva(1, "ANA"), QDate());
        emitirmaterial(tdm.zco, 1, competencia, luva(2, "BIA"), QDate());
    });
    auto f = abrir();
    ASSERT_EQ(f->materiais.recordCount(), 1); // ANA's
    db.exec("create exception ex_teste_falha 'falha provocada'");
    db.exec("create trigger tg_teste_falha for fmu before insert as begin if (new.fmucod = 3) then exception "
            "ex_teste_falha; end");
    mensagens.answerYes();
    f->inserirtodosClick();
    EXPECT_NE(erros(), "");
    EXPECT_EQ(db.scalar("select count(*) from fmu"), "2");
    db.exec("drop trigger tg_teste_falha");

    f->RxDBGrid2->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f->materiais.recordCount(), 1);
    mensagens.answerYes();
    f->inserirtodosClick();
    EXPECT_TRUE(mensagens.saw("Confirma Inserir o Ítem Para Todos (Centro Selecionado)"));
    EXPECT_EQ(db.scalar("select list(fmucod || ':' || fmudia, ' ') from (select * from fmu order by fmucod)"),
              "1:2024-08-12 2:2024-08-12 3:2024-08-12");
    EXPECT_EQ(db.scalar("select count(distinct fmuseq) from fmu"), "3");
    // Each copy costs what the source did: 2 x 8.50.
    EXPECT_EQ(db.scalar("select list(mattot, ' ') from (select * from fmu order by fmucod)"),
              "17.0000 17.0000 17.0000");
}

// A kind other than "TODOS" lists only its workers.
TEST_F(MaterialsControl, KindFilter) {
    db.exec("update fun set funtfu=7 where funcod=3");
    Dataset q(tdm.zco);
    abrirfuncionariosdemateriais(q, 1, 7, competencia, "01");
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("funnom").asString(), "CAIO");
    abrirfuncionariosdemateriais(q, 1, 9, competencia, "01");
    EXPECT_EQ(q.recordCount(), 3);
    abrircentrosdemateriais(q, 7, 1, 1, 1, competencia);
    EXPECT_EQ(q.recordCount(), 0);
}
