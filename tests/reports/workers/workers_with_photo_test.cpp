// Workers with photo on a real database, competence 12/2026, plan 5; the month's rows of dme in PRODUCAO:
//   ANA   active, a JPEG photo in fot, no last day worked (null);
//   CARLA active with a cause code 1 left in the row: an active worker prints no cause;
//   BRUNO in dismissal (funcon 83, notice 05/12/2026), cause code 12 (none in the table: the number
//         prints), last day worked 30/12/1899 (the empty date: blank).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "registries/workers/worker_photo.h"
#include "reports/workers/workers_with_photo.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The condition comes first and the cause second: cause 1 gives no text under condition 82 but
// gives its description under 83. Cause 12 has no description, so its number comes back instead.
TEST(FuncionariosComFoto, Causa) {
    EXPECT_EQ(causadodesligamento(82, 1), "");
    EXPECT_EQ(causadodesligamento(83, 1), "DISPENSADO (SEM JUSTA CAUSA)");
    EXPECT_EQ(causadodesligamento(99, 11), "SUSP TRAB AVULSO MAIS DE 90 DIAS");
    EXPECT_EQ(causadodesligamento(99, 12), "12");
    EXPECT_EQ(titulodosfuncionarioscomfoto(6), "Funcionários Com Foto (Geral)");
    EXPECT_EQ(titulodosfuncionarioscomfoto(7), "Funcionários Transferidos");
}

// Each test starts from the same three month rows in dme, with one stored photo. The base class
// renders each print and refills textos, paginas and imagens, so the checks always concern the
// last print.
class FuncionariosComFotoTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        mes(1, "ANA", 0, "null", "null", 0, "null");
        mes(2, "BRUNO", 83, "'1899-12-30'", "'2026-12-05'", 12, "'2026-12-05'");
        mes(3, "CARLA", 0, "null", "null", 1, "null");
        // A generated picture is enough here; its 40 x 50 size is checked again once the form has
        // read it back.
        QImage foto(40, 50, QImage::Format_RGB32);
        foto.fill(Qt::darkBlue);
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        // A fatal failure in SetUp skips the test body, so a failed JPEG encoding does not show up
        // later as a missing photo.
        ASSERT_TRUE(foto.save(&b, "JPG"));
        runWrite(tdm.zco, [&] { gravarfotodotrabalhador(tdm.zco, 1, 1, jpeg); });
    }
    // The three dates arrive as finished SQL literals, quotes included, so that a caller can also
    // pass null. The code is padded to six digits for funmat: 1 becomes 000001, the text looked
    // for in the print.
    void mes(int cod, const QString& nome, int condicao, const QString& ultimodia, const QString& aviso, int causa,
             const QString& avisoprevio) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funmat, funadm, funcao, funcon, funtfu, "
                        "functa, resafa, funtes, rescau, resavp) values (1, %1, '2026-12-01', '%2', '%3', "
                        "'2020-03-02', 'AUXILIAR', %4, 0, '1.001', %5, %6, %7, %8)")
                    .arg(cod)
                    .arg(nome, QString::number(cod).rightJustified(6, '0'))
                    .arg(condicao)
                    .arg(ultimodia, aviso)
                    .arg(causa)
                    .arg(avisoprevio));
    }
};

TEST_F(FuncionariosComFotoTest, Ativos) {
    auto f = formulario<Tfrelrcf>();
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), (QStringList{"ANA", "CARLA"}));
    EXPECT_FALSE(f->foto.isNull()) << "ANA's photo read with her row";
    EXPECT_EQ(f->foto.size(), QSize(40, 50));

    // Both workers fit on one page in this mode, against one page each after "impressao" is set to
    // 0 below.
    f->imprimir->trigger(); // SEQUENCIAL
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(imagens, 1) << "CARLA has no photo: an empty frame";
    for (const QString& t : QStringList{"Funcionários Ativos", "DEZEMBRO/2026", "Matrícula:", "000001", "ANA", "CARLA",
                                        "02/03/2020", "AUXILIAR", "Motivo do Desligamento", "Último Dia Trabalhado"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("DISPENSADO (SEM JUSTA CAUSA)"))) << "CARLA is active";

    f->barra.setValue("impressao", "0");
    f->imprimir->trigger();
    EXPECT_EQ(paginas, 2) << "UM POR PAGINA";

    // "IMPRIMIR CENTRO SELECIONADO": the worker under the cursor alone.
    ASSERT_TRUE(f->funcionarios.locate("funnom", {"CARLA"}));
    EXPECT_EQ(f->imprimirselecionado->objectName(), "N1");
    // textos now holds this print alone, so ANA's absence shows that the earlier rows were not
    // printed again.
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(textos.contains(QString("CARLA")));
    EXPECT_FALSE(textos.contains(QString("ANA")));
    EXPECT_EQ(imagens, 0);
}

TEST_F(FuncionariosComFotoTest, EmDesligamento) {
    auto f = formulario<Tfrelrcf>();
    // The option is set before the grid gets the focus, and the lists are checked after it. With
    // "3" the active workers drop out and BRUNO remains.
    f->barra.setValue("opcao", "3");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f->funcionarios, "funnom"), QStringList{"BRUNO"});
    // His last day worked is stored as 30/12/1899, not as null, and must still show as blank in
    // the grid; the last check wants the same of the print.
    EXPECT_EQ(coluna(f->funcionarios, "res_afa"), QStringList{""});
    f->imprimir->trigger();
    // "12" is the cause code itself, printed for lack of a description, and 05/12/2026 is the
    // notice date.
    for (const QString& t : QStringList{"Funcionários Em Desligamento", "BRUNO", "12", "05/12/2026"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("30/12/1899")));
}

} // namespace
