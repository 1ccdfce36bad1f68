/*
 * Tests the shift report and the positions list by comparing the detail bands of the rendered
 * document, text by text. The shift report is built by an options form that is handed no data: the
 * test opens the shifts in the shared second data module first. The positions list gets its
 * dataset and kind as arguments, and is also read back from the PDF.
 */
#include "reports/auxiliary/positions/positions_report.h"
#include "reports/auxiliary/shifts/shift_report.h"

#include "frame/app/second_data_module.h"
#include "frame/report/report_document.h"
#include "frame/data/dataset.h"
#include "registries/auxiliary/positions/positions.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_pdf.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

// The texts of each band of a kind, band by band, in print order.
QList<QStringList> linhas(const ReportDocument& d, BandKind tipo) {
    QList<QStringList> resultado;
    // Starts at a serial that no band is expected to have, so the first matching text opens a list
    // before last() is called.
    int banda = -1;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages[p].ops) {
            if (op.band != tipo || op.kind != DrawOp::Text) continue;
            // Texts with the same serial share one list; a new serial starts the next. A shift
            // followed by its 31 days therefore gives 32 lists.
            if (op.bandSerial != banda) {
                resultado.append(QStringList());
                banda = op.bandSerial;
            }
            resultado.last() << d.textOf(op, p);
        }
    return resultado;
}

class AuxiliaryReports : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().empresaatual = 21;
        atual().empregadoratual = 3;
        Establishment(3, 21).name("LOJA CENTRAL").set("empcgm", "12345678000195").kind(0).insert(db);
        // Tdm2 is built on tdm, so the base SetUp comes first; modulo owns the object and dm2 only
        // points to it.
        modulo = std::make_unique<Tdm2>(tdm);
        dm2 = modulo.get();
    }
    void TearDown() override {
        // Released before the base TearDown, since it was built from the base's tdm.
        modulo.reset();
        ToolsTest::TearDown();
    }
    std::unique_ptr<Tdm2> modulo;
};

// The synthetic report prints one line per shift; the analytic one adds the shift's days under it.
TEST_F(AuxiliaryReports, TheShiftReport) {
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen, turman, turalm, sexman, sexalm) values "
            "(3, 5, '2024-03-01', 'COMERCIAL', 220, '08:00', '17:00', '08:00', '16:00')");
    // The insert does not set ativo, so the row is found through the column's default. Its turmac
    // must equal the mac parameter, the first day of the month.
    dm2->turnos.setSql("select * from tur where empreg=:emp and turmac=:mac and ativo=1 order by turcod ");
    dm2->turnos.setParam("emp", 3);
    dm2->turnos.setParam("mac", QDate(2024, 3, 1));
    dm2->turnos.open();
    Tfimptur opcoes;
    auto sintetico = opcoes.montarrelatorio();
    EXPECT_EQ(sintetico->mesextenso, "MARCO/2024");
    const ReportDocument s = renderReport(*sintetico);
    ASSERT_EQ(linhas(s, BandKind::Detail).size(), 1);
    // Only the first five texts are compared; turmen 220 prints with two decimals.
    EXPECT_EQ(linhas(s, BandKind::Detail).first().mid(0, 5), QStringList({"COMERCIAL", "1", "220,00", "08:00", "17:00"}));

    // The same form serves both reports: the choice is read again when montarrelatorio is called.
    opcoes.RadioGroup1->button(0)->setChecked(true);
    const ReportDocument a = renderReport(*opcoes.montarrelatorio());
    const auto detalhes = linhas(a, BandKind::Detail);
    ASSERT_EQ(detalhes.size(), 32); // the shift and its 31 days
    // Index 0 is the shift's own line, so index 1 is 1 March 2024, a Friday. Its hours come from
    // sexman and sexalm, hence 16:00 and not the 17:00 of turalm. Empty cells are dropped before
    // comparing.
    QStringList primeiro = detalhes[1];
    primeiro.removeAll(QString());
    EXPECT_EQ(primeiro, QStringList({"01/03/2024", "SEX", "08:00", "16:00", "NORMAL"}));
    // Index 3 is 3 March, a Sunday.
    EXPECT_EQ(detalhes[3].last(), "DESCANSO");
}

// The printing routine takes the page's rows and its kind, no registry form open; the PDF reads the title
// of the kind and the rows.
TEST_F(AuxiliaryReports, ThePositionsListPrintsTheRegistrysPage) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 10, 'CAIXA', '421125')");
    db.exec("insert into cpub (empreg, codcarreira, dsccarreira, cbo) values (3, 11, 'FISCAL', '254205')");
    // The kind chooses the SQL, so the same steps open either car or cpub.
    auto pagina = [&](Dataset& d, TipoDoCargo tipo) {
        d.setSql(sqlcargos(tipo));
        d.setParam("emp", 3);
        d.open();
    };
    Dataset cargos(tdm.zco), carreiras(tdm.zco);
    pagina(cargos, TipoDoCargo::Cargo);
    const ReportDocument d = renderReport(*montarrelatoriodecargos(cargos, TipoDoCargo::Cargo));
    EXPECT_EQ(linhas(d, BandKind::Detail), (QList<QStringList>{{"10", "421125", "CAIXA"}}));
    pagina(carreiras, TipoDoCargo::Carreira);
    auto layout = montarrelatoriodecargos(carreiras, TipoDoCargo::Carreira);
    EXPECT_EQ(layout->nomedorelatorio, "CADASTRO DE CARREIRAS PÚBLICAS");
    EXPECT_EQ(linhas(renderReport(*layout), BandKind::Detail), (QList<QStringList>{{"11", "254205", "FISCAL"}}));
    const QStringList pdf = pdfPages(*montarrelatoriodecargos(carreiras, TipoDoCargo::Carreira));
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].contains("CADASTRO DE CARREIRAS PÚBLICAS")) << pdf[0].toStdString();
    EXPECT_TRUE(pdf[0].contains("11 254205 FISCAL")) << pdf[0].toStdString();
    EXPECT_FALSE(pdf[0].contains("CAIXA"));
}

} // namespace
