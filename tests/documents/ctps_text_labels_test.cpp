// The work-card text labels on a real database (competence 12/2026, establishment 1 ACME, plan 5 with
// PRODUCAO 1.001): the label text of the establishment's models folder, filled for each worker with his
// document variables, printed on the 8099F and 8296 sheets and read back from the PDF.
#include "documents/labels/ctps_labels_form.h"
#include "frame/core/file_output.h"
#include "frame/report/report_document.h"
#include "frame/text/rtf_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class EtiquetasDeTextoTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dados.path().toLocal8Bit());
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        db.exec("update emp set empcid='CURITIBA', empnuf='PR', emprsp='JOSE RESPONSAVEL' where empcod=1");
        centrosdoplano();
        // ANA: 45 + 45 days from 10/02/2025 (10/02 + 44 days = 26/03, + 89 days = 10/05), shift 3 with
        // Saturday morning. BRUNO: 30 + 60 days from 03/03/2025 (+ 29 = 01/04, + 89 = 31/05), shift 4
        // without Saturday.
        funcionario(1, "ANA SOUZA", "2025-02-10", 45, 45, 3, "12345678909");
        funcionario(2, "BRUNO LIMA", "2025-03-03", 30, 60, 4, "98765432100");
        db.exec("insert into tur (empreg, turcod, turmac, turtip, turman, turalm, turtde, tursda, sabman, "
                "sabalm, "
                "sabtde, sabsda) values (1, 3, '2026-12-01', 0, '08:00', '12:00', '13:00', '17:00', '08:00', "
                "'', '', '12:00')");
        db.exec("insert into tur (empreg, turcod, turmac, turtip, turman, turalm, turtde, tursda, sabman) "
                "values (1, 4, '2026-12-01', 1, '07:00', '11:00', '12:00', '16:00', ':')");
    }
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    void funcionario(int cod, const QString& nome, const QString& adm, int ex1, int ex2, int tur,
                     const QString& cpf) {
        db.exec(
            QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcao, funcon, "
                    "funadm, funmac, funtfu, ativo, funsal, funcbo, funex1, funex2, funtur, funcpf) values "
                    "(1, %1, 1, '%2', '00000%1', '1.001', 'SOLDADOR', 0, '%3', '2024-01-01', 0, 1, 2500, "
                    "'724315', %4, %5, %6, '%7')")
                .arg(cod)
                .arg(nome, adm)
                .arg(ex1)
                .arg(ex2)
                .arg(tur)
                .arg(cpf));
    }
    // The label text as a user would have saved it: one placeholder a paragraph.
    void gravartexto(const QString& texto) {
        QTextDocument d;
        d.setPlainText(texto);
        const QString caminho = arquivodotextodaetiqueta(1);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).absolutePath()));
        FileOutput saida(caminho);
        saida.write(writeRtf(d));
        saida.commit();
    }
    void abrirlistas(Tfrelctps& f) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f.RxDBGrid1, &e);
        ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    }
    // Prints workers 1 and 2 of PRODUCAO on a model from a start position; `paginas` gets each PDF
    // page's text on one line.
    void imprimir(Tfrelctps& f, const char* modelo, const char* inicio = "0", const char* responsavel = "0") {
        f.visualizar = [this](ReportLayout& l, QWidget*) {
            ASSERT_NE(dynamic_cast<LayoutDeEtiquetasCtps*>(&l), nullptr);
            paginas.clear();
            for (const QString& p : pdfPages(l))
                paginas << QString(p).replace('\n', ' ').simplified();
        };
        f.barra.setValue("nivel", "1");
        f.barra.setValue("modelo", modelo);
        f.barra.setValue("inicio", inicio);
        f.barra.setValue("responsavel", responsavel);
        f.fecharlistas();
        abrirlistas(f);
        for (int cod : {1, 2}) {
            ASSERT_TRUE(f.funcionarios.locate("funcod", {cod}));
            f.escolhidos.selecionarClick();
        }
        // The fill moves the list to each worker printed; the print puts it back.
        ASSERT_TRUE(f.funcionarios.locate("funcod", {1}));
        f.imprimir->trigger();
    }
    QTemporaryDir dados;
    QByteArray antes;
    QStringList paginas;
};

const char* const modelodeteste = "*F=trfun*\nC=trcpf\nP=trprz+trpr2\nV=trven\nW=trve2\nS=[vsab]\nD=trdem.";

} // namespace

// "TEXTO MOD. 8099F": each worker's own values on his label, the asterisks gone, the experience ends
// from the terms, an empty Saturday text for a shift without Saturday.
TEST_F(EtiquetasDeTextoTest, CadaTrabalhadorComSeusValores8099F) {
    gravartexto(modelodeteste);
    Tfrelctps f;
    f.show();
    imprimir(f, "2");
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    for (const char* s :
         {"F=ANA SOUZA C=123.456.789-09 P=45+45 V=26/03/2025 W=10/05/2025 S=[DAS 08:00 AS 12:00] D=.",
          "F=BRUNO LIMA C=987.654.321-00 P=30+60 V=01/04/2025 W=31/05/2025 S=[] D=."})
        EXPECT_TRUE(p.contains(s)) << s << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains('*')) << p.toStdString();
    EXPECT_FALSE(p.contains("trfun")) << p.toStdString();
    EXPECT_EQ(f.funcionarios.field("funcod").asInteger(), 1) << "the list stands where it stood";
}

// "TEXTO MOD. 8296" from position 9: one label on each sheet, each with the establishment under the
// line and, with "IMPRIMIR", its responsible person; the sheet is 217 × 280 mm.
TEST_F(EtiquetasDeTextoTest, Folha8296DaPosicaoNove) {
    gravartexto(modelodeteste);
    Tfrelctps f;
    f.show();
    imprimir(f, "3", "8", "1");
    ASSERT_EQ(paginas.size(), 2) << "position 9 of sheet 1, position 1 of sheet 2";
    EXPECT_TRUE(paginas[0].contains("F=ANA SOUZA")) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains("BRUNO"));
    EXPECT_TRUE(paginas[1].contains("F=BRUNO LIMA C=987.654.321-00 P=30+60")) << paginas[1].toStdString();
    for (const QString& p : paginas) {
        EXPECT_TRUE(p.contains("ACME")) << p.toStdString();
        EXPECT_TRUE(p.contains("JOSE RESPONSAVEL")) << p.toStdString();
    }
    Tffrtetc3 folha({}, {}, 18, false);
    EXPECT_EQ(folha.page.width, 820);
    EXPECT_EQ(folha.page.leftMargin, 0);
    EXPECT_EQ(LayoutDeEtiquetasCtps::porfolha(ModeloCtps::Texto8296), 9);
}

// A first opening without the file and without a standard text shows the default text, whose terms are
// the words the fill replaces, and writes nothing; the text is written, to the models' folder and not
// beside the program, only when it was changed; the labels print the terms.
TEST_F(EtiquetasDeTextoTest, TextoPadraoGravadoSoQuandoMudou) {
    db.exec("delete from cto");
    Tfrelctps f;
    f.show();
    EXPECT_EQ(f.RichEdit1->toPlainText(), textopadraodaetiqueta());
    EXPECT_FALSE(f.RichEdit1->toPlainText().contains("trexp"));
    const QString arquivo = arquivodotextodaetiqueta(1);
    EXPECT_EQ(f.arquivodotexto(), arquivo);
    EXPECT_TRUE(arquivo.startsWith(dados.path())) << arquivo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << "opening writes nothing";

    QFocusEvent entrar(QEvent::FocusIn), sair(QEvent::FocusOut);
    QApplication::sendEvent(f.RichEdit1, &entrar);
    QApplication::sendEvent(f.RichEdit1, &sair);
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << "left unchanged: nothing written";

    QApplication::sendEvent(f.RichEdit1, &entrar);
    f.RichEdit1->moveCursor(QTextCursor::End);
    f.RichEdit1->insertPlainText(" Vence em trven.");
    QApplication::sendEvent(f.RichEdit1, &sair);
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_FALSE(QFileInfo::exists(pasta.path() + "/CONTRATO CTPS.RTF")) << "nothing beside the program";
    EXPECT_TRUE(readRtfFile(arquivo)->toPlainText().endsWith("sem aviso prévio. Vence em trven."));

    imprimir(f, "2");
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("experiência por 45 dias, podendo ser renovado por mais 45 dias."))
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("por 30 dias, podendo ser renovado por mais 60 dias."));
    EXPECT_TRUE(paginas[0].contains("Vence em 26/03/2025.")) << paginas[0].toStdString();

    // A later opening loads the file and ignores the standard texts.
    db.exec("insert into cto (ctremp, ctrctp) values (1, 'OUTRO TEXTO')");
    Tfrelctps g;
    g.show();
    EXPECT_TRUE(g.RichEdit1->toPlainText().endsWith("Vence em trven."));
}

// Without the file the establishment's standard text of `cto` (rich text) is the label text.
TEST_F(EtiquetasDeTextoTest, TextoDoCto) {
    db.exec("delete from cto");
    db.exec("insert into cto (ctremp, ctrctp) values (1, '{\\rtf1\\ansi {\\b Prazo trprz dias}\\par}')");
    Tfrelctps f;
    f.show();
    EXPECT_EQ(f.RichEdit1->toPlainText().trimmed(), "Prazo trprz dias");
    EXPECT_FALSE(QFileInfo::exists(arquivodotextodaetiqueta(1)));
    imprimir(f, "2");
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("Prazo 45 dias")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("Prazo 30 dias"));
}
