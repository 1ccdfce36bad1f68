#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "registries/legaltables/income_tax_reduction_form.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"

#include <QDate>

// The form of the income-tax reduction rows (table irr) on a new database, which holds the row of
// January 2026: up to 5,000.00 the tax is cancelled, up to 7,350.00 it falls by 978.62 - 0.133145 x
// income.
namespace {

class IncomeTaxReductionForm : public ToolsTest {
protected:
    QString erros() const { return mensagens.texts("error").join('\n'); }

    // Employer 1 with the 2025 tables, a sequence of salary, INSS and income tax, and a worker of
    // 6,000.00 with the month's data of January 2027 (the fixture's 2025 bands still in force).
    void funcionario() {
        cadastrarempregadorcomtabelas2025(db);
        int seq = 0;
        for (int c : {1, 5001, 5002})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
        Worker(1, 1).employer(1).kind(0).admitted(QDate(2020, 1, 1)).salary("6000").set("funcat", 1).insert(db);
        db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2027-01-01')");
    }

    std::string imposto() {
        db.exec("execute procedure calculonormal (1, 1, '2027-01-01', 1)");
        return db
            .scalar("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) from cal "
                    "where calcod=1 and calmac='2027-01-01' and calesp=1 and calpro=5002")
            .toStdString();
    }

    void digitar(Tfcadirr& f, const char* mes, const char* isento, const char* limite, const char* parcela,
                 const char* fator) {
        f.definir("irrmac", mes);
        f.definir("irrisn", isento);
        f.definir("irrlim", limite);
        f.definir("irrcon", parcela);
        f.definir("irrfat", fator);
    }
};

// 6,000.00: INSS 649.60 beats the simplified discount; (6,000.00 - 649.60) x 27.5 % - 908.73 = 562.63.
// The 2026 row lowers it by 978.62 - 0.133145 x 6,000.00 = 179.75: 382.88. The user's row for January
// 2027 (up to 5,500.00 cancelled; up to 8,000.00 lowered by 1,000.00 - 0.125 x income) lowers it by
// 250.00: 312.63; its exempt limit raised to 6,000.00 cancels it.
TEST_F(IncomeTaxReductionForm, ARowTypedForALaterCompetenceIsFollowedByTheCalculation) {
    funcionario();
    Tfcadirr f;
    f.show();
    ASSERT_EQ(f.linhas.recordCount(), 1);
    EXPECT_EQ(f.texto("irrmac"), "01/01/2026");
    EXPECT_EQ(f.texto("irrisn"), "5.000,00");
    EXPECT_EQ(f.texto("irrlim"), "7.350,00");
    EXPECT_EQ(f.texto("irrcon"), "978,62");
    EXPECT_EQ(f.texto("irrfat"), "0,133145");
    EXPECT_EQ(imposto(), "382.88");

    digitar(f, "01/01/2027", "5500,00", "8000,00", "1000,00", "0,125");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(erros(), "");
    EXPECT_EQ(db.scalar("select count(*) from irr"), "2");
    ASSERT_EQ(f.linhas.recordCount(), 2);
    EXPECT_EQ(f.texto("irrmac"), "01/01/2027"); // the grid stands on the row written
    EXPECT_EQ(f.texto("irrfat"), "0,125000");
    EXPECT_EQ(imposto(), "312.63");

    // The same competence typed again changes its row (a date inside the month means the month).
    digitar(f, "15/01/2027", "6000,00", "8000,00", "1000,00", "0,125");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(db.scalar("select count(*) from irr"), "2");
    EXPECT_EQ(imposto(), "0.00");
}

// What the law cannot have is refused on its field, in Portuguese, before any question, nothing is
// written and the row keeps its values: an upper limit below the exempt one, a negative value (what the
// database's rule refuses too), a factor or a competence that cannot be read.
TEST_F(IncomeTaxReductionForm, ARowThatNoLawHasIsRefusedInPortuguese) {
    Tfcadirr f;
    f.show();
    const struct {
        const char* digitado[5];
        QString mensagem, campo;
    } casos[] = {
        {{"01/01/2026", "5000,00", "4999,99", "978,62", "0,133145"},
         "O Limite Superior da Redução do Imposto de Renda Não Pode Ser Menor Que o Limite de Isenção", "irrlim"},
        {{"01/01/2026", "-1,00", "7350,00", "978,62", "0,133145"},
         "Os Valores da Redução do Imposto de Renda Não Podem Ser Negativos", "irrisn"},
        {{"01/01/2026", "5000,00", "7350,00", "-978,62", "0,133145"},
         "Os Valores da Redução do Imposto de Renda Não Podem Ser Negativos", "irrcon"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        mensagens.clear();
        digitar(f, c.digitado[0], c.digitado[1], c.digitado[2], c.digitado[3], c.digitado[4]);
        f.gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), c.campo);
        EXPECT_EQ(db.scalar("select cast (irrlim as integer) || ' ' || cast (irrcon as integer) from irr where irrmac='2026-01-01'"),
                  "7350 979");
    }

    mensagens.clear();
    digitar(f, "01/01/2026", "5000,00", "7350,00", "978,62", "0,1331x");
    f.gravarClick(); // no question: refused before
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Fator Sobre a Renda Como Número de Até 6 Casas "
                                             "Decimais (Ex.: 0,133145)"});
    mensagens.clear();
    digitar(f, "", "5000,00", "7350,00", "978,62", "0,133145");
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Competência a Partir da Qual a Redução Vale"});
    EXPECT_EQ(db.scalar("select count(*) from irr"), "1");

    // Answering No writes nothing either.
    mensagens.clear();
    digitar(f, "01/02/2026", "5000,00", "7350,00", "978,62", "0,133145");
    mensagens.answerNo();
    f.gravarClick();
    EXPECT_EQ(db.scalar("select count(*) from irr"), "1");
}

TEST_F(IncomeTaxReductionForm, TheLegalTablesMenuOpensIt) {
    registrarModulosDoMenu();
    EXPECT_TRUE(moduloRegistrado("cadastroreducaoirf"));
    QString titulo;
    {
        ModalDriver fechar([&](QWidget* w) {
            titulo = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        abrirModuloDoItem("cadastroreducaoirf");
    }
    EXPECT_EQ(titulo.toStdString(), "REDUÇÃO DO IMPOSTO DE RENDA RETIDO (LEI 15.270/2025)");
    EXPECT_EQ(fcadirr, nullptr);
    limparModulos();
}

} // namespace
