// The walk data of scripts/walk-demo-data.sql against the controls a walk opens first: its cost-centre
// plan (account "1", level 1) lists its centre and its three workers at level "001" in the other-credits
// form and in the vacation controls, once the establishment is chosen and a grid is entered.
#include "controls/credits/other_credits.h"
#include "controls/credits/other_credits_form.h"
#include "controls/vacation/vacation_lists.h"

#include "db/creator/script_splitter.h"
#include "frame/app/current_establishment.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class WalkData : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        QFile f(sourcePath("scripts/walk-demo-data.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& comando : splitSqlScript(QString::fromUtf8(f.readAll())))
            db.exec(comando);
        // As the establishment picker leaves it: the walk's only establishment and its plan.
        atual().empregadoratual = 1;
        atual().empresaatual = 1;
        atual().competenciaatual = QDate(2026, 12, 1);
        atual().titulosistema = "REMVARA";
        carregarempresa(false);
    }
    static QStringList coluna(const Dataset& d, const QString& nome) {
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << d.value(i, d.columnIndex(nome)).toString().trimmed();
        return r;
    }
    const QDate fim{2026, 12, 31};
};

TEST_F(WalkData, ItsCentreAndWorkersAreListedAtLevelOneInTheOtherCreditsAndVacationControls) {
    ASSERT_EQ(atual().planocentro, 1);
    EXPECT_EQ(atual().niveiscentro, 1);
    EXPECT_EQ(niveisdocentro(atual().planocentro), QStringList{"001"});

    // The other-credits form: the lists open when a grid is entered, with the first level chosen.
    Tfcadocr l;
    l.show();
    QApplication::processEvents();
    EXPECT_EQ(l.nivel->currentText(), "001");
    EXPECT_FALSE(l.centro.isOpen());
    l.abrirlistas();
    EXPECT_EQ(coluna(l.centro, "pccnom"), QStringList{"ADMINISTRACAO"});
    Dataset funcionarios(tdm.zco);
    abrirfuncionariosoutroscreditos(funcionarios, 1, atual().competenciaatual, fim, "1", 0);
    EXPECT_EQ(coluna(funcionarios, "funnom"), (QStringList{"JOAO TESTE", "MARIA SILVA", "PEDRO NOVATO"}));

    // The vacation limit and periods controls read the centres of the chosen level the same way.
    Dataset centros(tdm.zco);
    abrircentros(centros, atual().planocentro, 1);
    EXPECT_EQ(coluna(centros, "pccnom"), QStringList{"ADMINISTRACAO"});
    EXPECT_EQ(coluna(centros, "pcccta"), QStringList{"1"});
}

// The TRCT prints the worker's state and his CTPS's from these codes: every walk worker is in SP.
TEST_F(WalkData, ItsWorkersAreInSaoPaulo) {
    Dataset d(tdm.zco);
    d.setSql("select funest, funufc from fun where funemp=1 order by funcod");
    d.open();
    ASSERT_EQ(d.recordCount(), 3);
    for (int i = 0; i < d.recordCount(); ++i) {
        EXPECT_EQ(siglauf(d.value(i, 0).toInt()), "SP");
        EXPECT_EQ(siglauf(d.value(i, 1).toInt()), "SP");
    }
}

} // namespace
