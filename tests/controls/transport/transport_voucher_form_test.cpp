// The voucher control form offscreen: its lists, the manual save, the working days and the messages of
// its runs.
#include "controls/transport/transport_voucher_form.h"

#include "frame/data/data_grid.h"
#include "frame/fields/field_colors.h"
#include "frame/fields/typed_fields.h"
#include "frame/routines/date_routines.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QDateEdit>

namespace {

class TransportVoucherForm : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        for (int cod : {1, 2, 3}) {
            Worker(21, cod).employer(3).name(QString("T%1").arg(cod)).admitted(QDate(2020, 1, 6)).insert(db);
            db.exec(QString("update fun set funvat=%1, funqvt=2, functa='1.01' where funcod=%2").arg(cod == 3 ? 0 : 1).arg(cod));
        }
        db.exec("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etriti, etrvpa) values "
                "(21, 5, 0, '2024-03-01', 'VIACAO SUL', '', 0)");
        db.exec("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etriti, etrvpa) values "
                "(21, 5, 1, '2024-03-01', 'VIACAO SUL', 'CENTRO', 4.4)");
    }
};

TEST_F(TransportVoucherForm, TheManualSaveNeedsALineRowAndWritesTheTypedValues) {
    Tfcadvtr f;
    f.show();
    processar();
    EXPECT_EQ(f.windowTitle(), "CONTROLE DE VALE TRANSPORTE (" + nomedomes(QDate(2024, 3, 1)).trimmed() + "/2024)");
    f.RxDBGrid1->setFocus();
    processar();
    f.abrirfuncionarios();
    ASSERT_EQ(f.funcionarios.recordCount(), 2); // T3 takes no vouchers
    EXPECT_EQ(f.quantidade->valor(), 2);
    ASSERT_EQ(f.tabela.recordCount(), 2);
    f.tabela.setRow(0); // the company's own row
    f.BitBtn1Click();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe a Empresa e Linha de Transporte"});
    EXPECT_EQ(db.scalar("select count(*) from vtr"), "0");
    f.tabela.setRow(1);
    f.diasuteis->setValor(21);
    // "1.5" is no amount: refused with the field's caption, nothing written (it had gone out as 0).
    mensagens.clear();
    f.valorvtr->setText("1.5");
    f.BitBtn1Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Valor Fornecido"});
    EXPECT_EQ(db.scalar("select count(*) from vtr"), "0");
    f.valorvtr->setText("150,00");
    f.BitBtn1Click();
    EXPECT_EQ(db.scalar("select vtrcod||'|'||vtrqdv||'|'||vtrqtd||'|'||vtruni||'|'||vtrtot||'|'||vtrnet||'|'||vtriti from vtr"),
              "1|2|42|4.4000|150.0000|VIACAO SUL|CENTRO");
    EXPECT_EQ(f.linhas.recordCount(), 1);
    f.excluirlinhaClick();
    EXPECT_EQ(db.scalar("select count(*) from vtr"), "0");
}

// A month that is no month is refused with its field named, and no list opens.
TEST_F(TransportVoucherForm, AMonthThatIsNoMonthOpensNoList) {
    Tfcadvtr f;
    f.show();
    processar();
    f.mesinformado->setText("13/2024");
    f.abrirfuncionarios();
    EXPECT_EQ(mensagens.texts(), QStringList{"Mês e Ano Incorreto em Mês e Ano"});
    EXPECT_FALSE(f.funcionarios.isOpen());
    EXPECT_TRUE(f.mesinformado->hasFocus());
    mensagens.clear();
    f.mesinformado->setText("03/2024");
    f.abrirfuncionarios();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(f.funcionarios.recordCount(), 2);
}

// Entering a value field while no worker is listed sends the focus to the worker grid, and the field does
// not keep the colour of a field with the focus (it stayed yellow).
TEST_F(TransportVoucherForm, AValueFieldEnteredWithoutWorkersHandsTheFocusOnWithoutItsColour) {
    Tfcadvtr f;
    f.show();
    f.activateWindow();
    processar();
    f.mesinformado->setFocus();
    processar();
    ASSERT_FALSE(f.funcionarios.isOpen());
    for (QWidget* campo : std::initializer_list<QWidget*>{f.quantidade, f.diasuteis, f.valorvtr}) {
        f.mesinformado->setFocus();
        processar();
        campo->setFocus();
        processar();
        EXPECT_TRUE(f.RxDBGrid1->hasFocus()) << campo->objectName().toStdString();
        EXPECT_NE(campo->palette().color(QPalette::Active, QPalette::Base), colorFromBgr(corCampoComFoco))
            << campo->objectName().toStdString();
    }
}

// The form opens with no general working days ("00" in the re-record's caption, which is refused so);
// entering the field, as Enter from the month does, counts the month's Monday-to-Friday days.
TEST_F(TransportVoucherForm, TheWorkingDaysAreCountedWhenTheFieldIsEntered) {
    Tfcadvtr f;
    f.show();
    f.activateWindow();
    processar();
    EXPECT_TRUE(f.mesinformado->hasFocus());
    EXPECT_EQ(f.diasuteisgeral->valor(), 0);
    EXPECT_EQ(f.regravardiasuteis->text(), "REGRAVAR TODOS (UTILIZANDO 00 DIAS ÚTEIS)");
    f.diasuteisgeral->setFocus(); // March 2024, the competence: 21 days
    processar();
    EXPECT_EQ(f.diasuteisgeral->valor(), 21);
    EXPECT_EQ(f.regravardiasuteis->text(), "REGRAVAR TODOS (UTILIZANDO 21 DIAS ÚTEIS)");
}

TEST_F(TransportVoucherForm, WorkingDaysFillTheReRecordCaptionAndARunWithoutRowsStops) {
    Tfcadvtr f;
    f.show();
    processar();
    f.mesinformado->setDate(QDate(2021, 2, 1));
    f.regravarClick(Regravacao::DiasUteis);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe a Quantidade de Dias Uteis."});
    f.diasuteisgeralEnter();
    EXPECT_EQ(f.diasuteisgeral->valor(), 20);
    EXPECT_EQ(f.regravardiasuteis->text(), "REGRAVAR TODOS (UTILIZANDO 20 DIAS ÚTEIS)");
    // A value already typed stays.
    f.diasuteisgeral->setValor(18);
    f.diasuteisgeralEnter();
    EXPECT_EQ(f.diasuteisgeral->valor(), 18);

    // Another month counts its own: March 2024 has 21 working days.
    f.mesinformado->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(f.diasuteisgeral->valor(), 21);
    f.abrirfuncionarios();
    mensagens.clear();
    f.automaticoClick(false);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"É Necessário Cadastrar Uma Linha e Quantidade Manualmente"});
    mensagens.clear();
    f.copiarClick(false);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Lançamentos Importados Com Sucesso"});
}

} // namespace
