/*
 * Tests the contract list behind the SIRETT file of temporary work and, in the last test, the
 * values the MANAD form proposes. The fixture opens a database at June 2026 with an establishment
 * and a client workplace; contrato adds a worker together with his contract, and
 * abrircontratosdosirett reads the contracts into a Dataset whose displayed texts are compared.
 * The forms are shown through mostrar before a test reads their fields or clicks, and a mark is
 * checked both on the screen and in the table dct.
 */
#include "files/statutory/manad/manad_form.h"
#include "files/statutory/sirett/sirett_form.h"
#include "files/statutory/sirett/sirett_reading.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/option_form.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

const QDate junho(2026, 6, 1);

// Contracts of establishment 1 with the client PRODUCAO (centre 2 of plan 5, its workplace sequence 7): each
// worker's race (`funcor`) and disability (`fundef`) give the file's codes; ANA's contract began on 30/06,
// BRUNO's on 01/07, CARLOS's in March with an extension that ended on 15/06.
class SirettTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        centrosdoplano();
        Establishment(1, 1).name("ALFA").insert(db);
        db.exec("insert into pccend (pccemp, pcccod, pccseq, tomcid, tomest) values (5, 2, 7, 'CAMPINAS', 'SP')");
    }
    // The dates are pasted in as SQL text, so the caller writes the quotes himself and can pass
    // null for a contract without extension. An extension begins and ends on the same finp. The
    // code serves as the contract's sequence too, and edt is the workplace sequence: 7 is the one
    // made in SetUp, 0 means none.
    void contrato(int cod, const QString& nome, int cor, int def, const QString& ini, const QString& finp, int edt) {
        Worker(1, cod).employer(1).name(nome).set("funcor", cor).set("fundef", def).insert(db);
        db.exec(QString("insert into dct (dctemp, dctcod, dctseq, dctini, dcttic, dcthlc, dctfinp, dctinip, dctpcc, "
                        "dctedt) values (1, %1, %1, %2, 2, 1, %3, %3, 2, %4)")
                    .arg(cod)
                    .arg(ini, finp)
                    .arg(edt));
    }
    static QStringList coluna(const Dataset& d, const QString& nome) {
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << d.displayText(i, d.columnIndex(nome));
        return r;
    }
    void mostrar(QDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        // The window must be active before a test moves the focus. ASSERT leaves this helper only;
        // the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
    }
};

// Rows are compared by index. The names T01, T02 and so on rise with the codes, so sorting by
// either gives the order of casos. Race 7 shares the code 2 with race 1, and disability 0 gives 1
// in both disability columns.
TEST_F(SirettTest, TheCodingsOfTheFileByRaceAndDisability) {
    const struct {
        int cor, def;
        const char *raca, *deficiencia, *tipo;
    } casos[] = {{0, 0, "1", "1", "1"}, {1, 3, "2", "2", "3"}, {2, 0, "4", "1", "1"}, {3, 0, "5", "1", "1"},
                 {4, 0, "6", "1", "1"}, {5, 0, "9", "1", "1"}, {7, 0, "2", "1", "1"}};
    int cod = 0;
    for (const auto& c : casos) {
        ++cod;
        contrato(cod, QString("T%1").arg(cod, 2, 10, QChar('0')), c.cor, c.def, "'2026-06-10'", "null", 0);
    }
    Dataset d(tdm.zco);
    abrircontratosdosirett(d, 1, 5, junho, 0);
    ASSERT_EQ(d.recordCount(), int(std::size(casos)));
    for (int i = 0; i < d.recordCount(); ++i) {
        EXPECT_EQ(d.displayText(i, d.columnIndex("raca")), casos[i].raca) << "funcor " << casos[i].cor;
        EXPECT_EQ(d.displayText(i, d.columnIndex("deficiencia")), casos[i].deficiencia);
        EXPECT_EQ(d.displayText(i, d.columnIndex("tipodeficiencia")), casos[i].tipo);
    }
    EXPECT_EQ(d.displayText(0, d.columnIndex("tipocontrato")), "Contratacao Superior 3 Meses");
    EXPECT_EQ(d.displayText(0, d.columnIndex("hipotese")), "Substituicao de Pessoal");
    EXPECT_EQ(d.displayText(0, d.columnIndex("hipoteseprorroga")), "") << "no extension";
    // Workplace 0 gives 2 here; ANA's workplace 7 gives 1 in the next test.
    EXPECT_EQ(d.displayText(0, d.columnIndex("diferente")), "2");
    EXPECT_EQ(d.displayText(0, d.columnIndex("pccnom")), "PRODUCAO");
}

TEST_F(SirettTest, ContractsOfTheMonthExtensionsByTheirEndAndTheSelection) {
    // ANA and BRUNO stand on both sides of the month's end, 30/06 and 01/07, so a limit off by one
    // day would change the list.
    contrato(1, "ANA", 0, 0, "'2026-06-30'", "null", 7);
    contrato(2, "BRUNO", 0, 0, "'2026-07-01'", "null", 0);
    contrato(3, "CARLOS", 0, 0, "'2026-03-02'", "'2026-06-15'", 0);
    Dataset d(tdm.zco);
    abrircontratosdosirett(d, 1, 5, junho, 0);
    EXPECT_EQ(coluna(d, "funnom"), QStringList({"ANA"}));
    EXPECT_EQ(coluna(d, "diferente"), QStringList({"1"}));
    EXPECT_EQ(coluna(d, "etomcid"), QStringList({"CAMPINAS"}));
    // The last argument chooses the list: 0 takes contracts begun in the month, 1 takes
    // extensions. CARLOS began in March and so appears only here, by his 15/06.
    abrircontratosdosirett(d, 1, 5, junho, 1);
    EXPECT_EQ(coluna(d, "funnom"), QStringList({"CARLOS"}));
    EXPECT_EQ(coluna(d, "hipoteseprorroga"), QStringList({"Acrescimo de Servicos"})) << "dcthlcp 0";

    Tfarqsire f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("   TRABALHO TEMPORÁRIO  (ARQUIVO SIRETT)"));
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(coluna(f.contratos, "simnao"), QStringList({u("NÃO")}));
    // The click reverses the current row's mark. It is read through the test's own db as well, not
    // just from the form's dataset.
    f.selecionarfuncionarioClick();
    EXPECT_EQ(coluna(f.contratos, "simnao"), QStringList({"SIM"}));
    EXPECT_EQ(db.scalar("select dctson from dct where dctcod=1"), "1") << "committed";
    f.selecionarfuncionarioClick();
    EXPECT_EQ(db.scalar("select dctson from dct where dctcod=1"), "0") << "twice: back to the first state";
    EXPECT_FALSE(f.gerararquivoxml->isEnabled());
}

TEST_F(SirettTest, ManadProposesTheCompetencesYearAndItsDefaults) {
    // August is neither end of the year, so a form that simply proposed the competence itself
    // would fail. It is set before the form is made, since the proposals are read as soon as it is
    // shown.
    atual().competenciaatual = QDate(2018, 8, 1);
    Tfarqdig f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("  ARQUIVO DIGITAL (FISCALIZAÇÃO)"));
    EXPECT_EQ(f.mesinicial->date(), QDate(2018, 1, 1));
    EXPECT_EQ(f.mesfinal->date().month(), 12);
    EXPECT_EQ(f.mesfinal->date().year(), 2018);
    EXPECT_EQ(f.diapadrao->currentText(), u("5º Dia Útil"));
    EXPECT_EQ(f.inserirdiretores->currentText(), u("Não Inserir os Diretores  (Padrão do Arquivo)"));
    EXPECT_EQ(f.agrupamento->currentText(), "Empresa Selecionada");
    EXPECT_FALSE(f.BtnColor1->isEnabled());
    EXPECT_EQ(f.selecionarempresa->shortcut(), QKeySequence(Qt::Key_F7));
}

} // namespace
