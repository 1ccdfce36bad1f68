#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "reports/sefip/send_file_conference_form.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// June 2026, plan 5 of two levels. The records are written as the month's preparation leaves them: the
// guide codes of guiafgts, the header rows r00 and r10, the takers of r20, their workers of r30 and the
// movements of r32; the INSS and FGTS items in cal.
class SendFileConferenceTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).set("empcgm", "11.222.333/0001-81").insert(db);
        db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom, cc0niv) values (5, 5, 'PLANO', 2)");
        centrosdoplano();
    }
    void guia(int codigo, int esp = 0, const QString& fpa = "515") {
        db.exec(QString("insert into guiafgts (guiaemp, guiamac, guiaesp, guiafpa, codigo) values "
                        "(1, '2026-06-01', %1, '%2', %3)")
                    .arg(esp)
                    .arg(fpa)
                    .arg(codigo));
    }
    void cabecalhos(int esp = 0) {
        db.exec(QString("insert into r00 (r00emp, r00mac, r00esp, r00fpa) values (1, '2026-06-01', %1, '515')").arg(esp));
        db.exec(QString("insert into r10 (r10emp, r10mac, r10esp, r10fpa, r10218, r10219, r10222, r10226) values "
                        "(1, '2026-06-01', %1, '515', '1', '515', '0115', '2100')")
                    .arg(esp));
    }
    void tomador(const QString& cgc, const QString& nome, const QString& ordem, int rec = 115, int esp = 0) {
        db.exec(QString("insert into r20 (r20emp, r20mac, r20esp, r20fpa, r20cgc, r20rec, r20003, r20004, r20019, "
                        "r20054) values (1, '2026-06-01', %1, '515', '%2', %3, '1', '%4', '%2', '%5')")
                    .arg(esp)
                    .arg(cgc)
                    .arg(rec)
                    .arg(ordem, nome));
    }
    void trabalhador(const QString& cgc, int cod, const QString& nome, const QString& r30168, int esp = 0) {
        db.exec(QString("insert into r30 (r30emp, r30mac, r30esp, r30fpa, r30cgc, r30rec, r30cod, r30033, r30044, "
                        "r30052, r30054, r30163, r30168, r30183, r30232) values (1, '2026-06-01', %1, '515', '%2', "
                        "115, %3, '12345678901', '02012020', '01', '%4', '04110', %5, 0, 250)")
                    .arg(esp)
                    .arg(cgc)
                    .arg(cod)
                    .arg(nome, r30168));
    }
    void movimento(const QString& cgc, int cod, const QString& nome, const QString& codigo, const QString& fgts) {
        db.exec(QString("insert into r32 (r32emp, r32mac, r32esp, r32fpa, r32cgc, r32rec, r32cod, r32033, r32044, "
                        "r32052, r32054, r32124, r32126, r32134) values (1, '2026-06-01', 0, '515', '%1', 115, %2, "
                        "'', '02012020', '01', '%3', '%4', '20062026', '%5')")
                    .arg(cgc)
                    .arg(cod)
                    .arg(nome, codigo, fgts));
    }
    void item(int cod, int pro, const QString& val, int esp = 1) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, "
                        "'2026-06-01', %2, %3, %4)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(val));
    }
    OpcoesDoArquivo opcoes(int calculo = 0) { return {1, junho, calculo, "515"}; }
    QString texto() {
        auto r = layoutdoarquivodeenvio(&tdm.zco);
        r->linhas = linhasdoarquivodeenvio(listas, empresadoarquivo(tdm.zco, 1));
        return pdfPages(*r).join("\n");
    }
    const QDate junho{2026, 6, 1};
    ListasDoArquivo listas{tdm.zco};
};

TEST_F(SendFileConferenceTest, TheCalculationChoiceJoinsItsKindsAndTheGpsOfThe13thTheSecondInstalment) {
    const char* esperado[] = {"and calesp=1 ", "and calesp in (1, 5) ", "and calesp in (1, 6) ",
                              "and calesp=5 ", "and calesp=6 ", "and calesp=6 "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(filtrodoarquivodeenvio(i), esperado[i]) << i;
}

TEST_F(SendFileConferenceTest, FpasCodesOfTheEstablishmentAndOfItsTakers) {
    // No code anywhere: only "000".
    EXPECT_EQ(codigosfpasdoarquivo(tdm.zco, 1), QStringList({"000"}));
    // A taker's code without one of the establishment replaces "000" (the establishment's empty code
    // used to make the takers' statement compare with null and return nothing).
    db.exec("update pcc set tomcfp='507' where pcccod=3");
    EXPECT_EQ(codigosfpasdoarquivo(tdm.zco, 1), QStringList({"507"}));
    // The establishment's own code, blanks removed and three digits, then the takers' others.
    db.exec("update emp set empcfp=' 15' where empcod=1");
    db.exec("update pcc set tomcfp='515' where pcccod=2");
    EXPECT_EQ(codigosfpasdoarquivo(tdm.zco, 1), QStringList({"015", "507", "515"}));
    db.exec("update pcc set tomcfp=null");
    EXPECT_EQ(codigosfpasdoarquivo(tdm.zco, 1), QStringList({"015"}));
}

TEST_F(SendFileConferenceTest, NormalAndGrrfWorkersOfEachTakerWithTheirTotals) {
    guia(115);
    guia(150);
    cabecalhos();
    tomador("11222333000181", "EMPRESA MODELO LTDA", "0001");
    tomador("55666777000199", "CLIENTE GRRF", "0002");
    trabalhador("11222333000181", 1, "ANA", "3000.00");
    item(1, 5001, "330");
    item(1, 5004, "20");
    item(1, 9006, "240");
    item(1, 9008, "20");
    item(1, 5004, "999", 5); // the first 13th instalment: not of "SALÁRIO MENSAL"
    // A leave (no FGTS indicator) leaves JOAO a normal worker; BRUNO's FGTS goes through the GRRF;
    // CARLA's termination with another indicator puts her in neither list.
    trabalhador("11222333000181", 2, "JOAO", "1000.00");
    movimento("11222333000181", 2, "JOAO", "P1", "");
    movimento("11222333000181", 2, "JOAO", "Z1", "");
    trabalhador("11222333000181", 3, "BRUNO", "500.00");
    movimento("11222333000181", 3, "BRUNO", "I1", "S");
    item(3, 5001, "40");
    trabalhador("11222333000181", 4, "CARLA", "800.00");
    movimento("11222333000181", 4, "CARLA", "I1", "N");
    // The second taker has only a GRRF worker.
    trabalhador("55666777000199", 5, "DIANA", "1200.00");
    movimento("55666777000199", 5, "DIANA", "I2", "S");

    EXPECT_EQ(listas.lercodigos(opcoes()), QStringList({"115", "150"}));
    listas.abrir(opcoes(), 115);
    ASSERT_EQ(listas.r20.recordCount(), 2);
    ASSERT_EQ(listas.r30.recordCount(), 2) << "ANA and JOAO, each once";
    EXPECT_EQ(listas.r30.field("r30054").asString().trimmed(), "ANA");
    EXPECT_EQ(listas.r30.field("totalinss").asMoney(), Money::fromInt(350));
    EXPECT_EQ(listas.r32.recordCount(), 1);

    const QString t = texto();
    EXPECT_EQ(t.count("RELAÇÃO DOS TRABALHADORES CONSTANTES NO ARQUIVO SEFIP"), 1) << t.toStdString();
    EXPECT_EQ(t.count("RELAÇÃO DOS TRABALHADORES COM GRRF CONSTANTES NO ARQUIVO SEFIP"), 2);
    EXPECT_TRUE(t.contains("Empresa: EMPRESA MODELO LTDA")) << t.toStdString();
    EXPECT_TRUE(t.contains("Comp: 06/2026 Cod Rec: 115 Cod Gps: 2100 Fpas: 515 Outras Ent: 0115 Simples: 1"))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Tomador/Obra: CLIENTE GRRF")) << t.toStdString();
    EXPECT_TRUE(t.contains("Inscrição: 55.666.777/0001-99"));
    // ANA: 12.34567.890-1 admitted 02/01/2020, category 01 under CAT and OCOR, CBO 04110; 3.000,00, 0,00,
    // 250,00, INSS 330,00 + 20,00, FGTS 240,00 + 20,00 and JAM 0,00.
    EXPECT_TRUE(t.contains("ANA 12.34567.890-1 02/01/2020 01 01 04110")) << t.toStdString();
    EXPECT_TRUE(t.contains("3.000,00 0,00 250,00 350,00 260,00 0,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("CARLA")) << "an indicator other than S: in neither list";
    // BRUNO in the GRRF list: his r30 amounts, INSS 40,00, deposit and JAM 0,00; no PIS: blanks.
    EXPECT_TRUE(t.contains("500,00 0,00 250,00 40,00 0,00 0,00")) << t.toStdString();
    // The first taker's footer: without GRRF 3.000,00 + 1.000,00, with GRRF 500,00.
    EXPECT_TRUE(t.contains("REMUNERAÇÃO SEM 13º (SEM GRRF) 4.000,00")) << t.toStdString();
    EXPECT_TRUE(t.contains("REMUNERAÇÃO SEM 13º (COM GRRF) 500,00"));
    EXPECT_TRUE(t.contains("BASE CÁLCULO PREVIDÊNCIA SOCIAL 4.500,00 BASE CÁLCULO 13º PREV SOCIAL 750,00"))
        << t.toStdString();
    // The taker with only GRRF workers: only the GRRF list, and "(SEM GRRF)" figures of 0,00.
    const qsizetype cliente = t.indexOf("Tomador/Obra: CLIENTE GRRF");
    EXPECT_EQ(t.indexOf("CONSTANTES NO ARQUIVO SEFIP", cliente), -1);
    EXPECT_TRUE(t.mid(cliente).contains("REMUNERAÇÃO SEM 13º (SEM GRRF) 0,00 REMUNERAÇÃO 13º (SEM GRRF) 0,00"))
        << t.toStdString();
    EXPECT_TRUE(t.mid(cliente).contains("REMUNERAÇÃO SEM 13º (COM GRRF) 1.200,00"));
    EXPECT_EQ(listas.r20.row(), 0) << "the taker cursor comes back";

    // Another code: its takers only.
    listas.abrir(opcoes(), 150);
    EXPECT_TRUE(listas.r20.isEmpty());
    EXPECT_TRUE(linhasdoarquivodeenvio(listas, empresadoarquivo(tdm.zco, 1)).isEmpty());
}

TEST_F(SendFileConferenceTest, TheGpsOfThe13thTakesTheSecondInstalmentsItems) {
    guia(115, 5);
    cabecalhos(5);
    tomador("11222333000181", "EMPRESA MODELO LTDA", "0001", 115, 5);
    trabalhador("11222333000181", 1, "ANA", "0", 5);
    item(1, 5004, "80", 6);
    item(1, 5004, "30", 5);
    listas.abrir(opcoes(5), 115);
    ASSERT_EQ(listas.r30.recordCount(), 1);
    EXPECT_EQ(listas.r30.field("totalinss").asMoney(), Money::fromInt(80));
}

TEST_F(SendFileConferenceTest, TheCodesAreReadAgainWhenTheMonthCalculationOrFpasChange) {
    guia(115);
    guia(150);
    guia(155, 1);
    cabecalhos();
    tomador("11222333000181", "EMPRESA MODELO LTDA", "0001", 150);
    trabalhador("11222333000181", 1, "ANA", "3000.00");
    db.exec("update r30 set r30rec=150");
    db.exec("update emp set empcfp='515' where empcod=1");
    Tfrelconf f;
    ReportDocument visto;
    f.mostrar = [&](ReportDocument& d) { visto = d; };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.codigosfpas->currentText(), "515");
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.codigosgerados->count(), 2);
    EXPECT_TRUE(f.listas.r20.isEmpty()) << "code 115 has no taker";
    // Another code: the records follow it, the codes stay.
    f.codigosgerados->setFocus();
    f.codigosgerados->setCurrentIndex(1);
    EXPECT_FALSE(f.RxDBGrid2->isEnabled()) << "entering a list disables the workers";
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.RxDBGrid2->isEnabled());
    ASSERT_EQ(f.listas.r20.recordCount(), 1);
    EXPECT_EQ(f.listas.r30.field("r30054").asString().trimmed(), "ANA");
    f.imprimir->trigger();
    EXPECT_TRUE(pdfPages(visto).join("\n").contains("3.000,00"));
    // Another calculation: its own codes (only 155), and no stale takers.
    f.calculo->setFocus();
    f.calculo->setCurrentIndex(1);
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.codigosgerados->count(), 1);
    EXPECT_EQ(f.codigosgerados->currentText(), "155");
    EXPECT_TRUE(f.listas.r20.isEmpty());
    // Another month: no codes at all.
    f.calculo->setCurrentIndex(0);
    f.mesinformado->setFocus();
    f.mesinformado->setDate(QDate(2026, 7, 1));
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.codigosgerados->count(), 0);
    EXPECT_TRUE(f.listas.r20.isEmpty());
}

} // namespace
