// The badges: their layouts over workers given in memory, and the form on a real database (competence
// 12/2026, establishment 1 ACME, plan 5 with PRODUCAO 1.001 and ESCRITORIO 1.002).
#include "documents/badges/badges_form.h"
#include "documents/badges/interleaved_bars.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

EmpresaDoCracha acme() {
    return {"ACME INDUSTRIA", "11.222.333/0001-81", "CURITIBA ", "PR", 0, {}};
}

TrabalhadorDoCracha trabalhador(const QString& cod, const QString& nome, const QString& mat) {
    return {cod, nome, mat, "SOLDADOR", "PRODUCAO", "123.456.789-09", {}};
}

// The pictures of a page, left to right and top to bottom as laid.
QList<const DrawOp*> imagens(const ReportDocument& d, int pagina = 0) {
    QList<const DrawOp*> r;
    for (const DrawOp& op : d.pages[pagina].ops)
        if (op.kind == DrawOp::Image) r << &op;
    return r;
}

bool mesmaimagem(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB888) == b.convertToFormat(QImage::Format_RGB888);
}

// The bars as the strip of the badge holds them: the painter's picture centred on white.
QImage tira(const QImage& barras, int largura) {
    QImage t(largura, 48, QImage::Format_RGB888);
    t.fill(Qt::white);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < barras.width(); ++x)
            t.setPixel((largura - barras.width()) / 2 + x, y, barras.pixel(x, y));
    return t;
}

} // namespace

TEST(Crachas, ValorDaBarraEInscricao) {
    EXPECT_EQ(valordabarra(" 000987 ", "987"), "000987");
    EXPECT_EQ(valordabarra("  ", "55"), "55");
    EXPECT_EQ(inscricaodocracha(0, "X"), "CNPJ: X");
    EXPECT_EQ(inscricaodocracha(1, "X"), "CEI: X");
    EXPECT_EQ(inscricaodocracha(2, "X"), "CPF: X");
}

// Three workers on model 1: a full band and a left badge; 987's bars are those of 000987 turned a half
// turn, and the badge says "Matricula: 000987"; a worker without registration carries his code, padded to
// an even count of digits.
TEST(Crachas, Modelo1MeiaVoltaEBandas) {
    Tffrtcra l(acme(), {trabalhador("1", "ANA", "000987"), trabalhador("2", "BRUNO", "12345"),
                        trabalhador("3", "CARLA", "")});
    ASSERT_EQ(l.bandas.size(), 2);
    EXPECT_EQ(l.bandas[0].size(), 2);
    EXPECT_EQ(l.bandas[1].size(), 1);
    const ReportDocument d = renderReport(l);
    ASSERT_EQ(d.pageCount(), 1);
    const QString p = d.pageText(0);
    for (const char* t :
         {"ACME INDUSTRIA", "CNPJ: 11.222.333/0001-81", "Matricula: 000987", "Matricula: 012345",
          "Matricula: 03", "ANA", "BRUNO", "CARLA", "SOLDADOR", "PRODUCAO"})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_EQ(p.count("ACME INDUSTRIA"), 3) << "the right half of the second band stays blank";
    const QList<const DrawOp*> img = imagens(d);
    QList<const DrawOp*> barras;
    for (const DrawOp* op : img)
        if (op->rect.height() == 48) barras << op;
    ASSERT_EQ(barras.size(), 3);
    QString v = "000987";
    QImage b;
    ASSERT_TRUE(I2of5BarCode(v, b));
    EXPECT_TRUE(mesmaimagem(barras[0]->image, tira(girarbitmap(180, b), 200)));
    EXPECT_FALSE(mesmaimagem(barras[0]->image, tira(b, 200))) << "turned, not as painted";
}

// Model 2 writes the value with twelve digits in bars of module 2 and prints it as it is.
TEST(Crachas, Modelo2DozeDigitosModulo2) {
    Tffrtcra2 l(acme(), {trabalhador("1", "ANA", "000987")});
    const ReportDocument d = renderReport(l);
    const QString p = d.pageText(0);
    for (const char* t : {"Nome", "Cargo", "Setor", "Matricula", "000987", "Cidade: CURITIBA/PR"})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("000000000987"));
    QList<const DrawOp*> barras;
    for (const DrawOp* op : imagens(d))
        if (op->rect.height() == 48) barras << op;
    ASSERT_EQ(barras.size(), 1);
    QString doze = "000000000987";
    QImage b;
    ASSERT_TRUE(I2of5BarCode(doze, b));
    EXPECT_TRUE(mesmaimagem(barras[0]->image, tira(b.scaled(b.width() * 2, 48), 340)));
}

// A registration with a letter: the badge prints without bars, and the warning names the worker.
TEST(Crachas, MatriculaComLetraSaiSemBarras) {
    const QList<TrabalhadorDoCracha> t = {trabalhador("1", "ANA", "00A987"),
                                          trabalhador("2", "BRUNO", "000123")};
    const QStringList avisos = avisosdebarras(t);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("ANA")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("00A987"));
    for (int modelo : {1, 2}) {
        std::unique_ptr<Tffrtcra> l =
            modelo == 1 ? std::make_unique<Tffrtcra>(acme(), t) : std::make_unique<Tffrtcra2>(acme(), t);
        const ReportDocument d = renderReport(*l);
        QList<const DrawOp*> barras;
        for (const DrawOp* op : imagens(d))
            if (op->rect.height() == 48) barras << op;
        ASSERT_EQ(barras.size(), 2) << modelo;
        EXPECT_TRUE(barras[0]->image.isNull()) << modelo;
        EXPECT_FALSE(barras[1]->image.isNull()) << modelo;
    }
}

// "SÓ BARRAS" from 1 to 5: three bands, the last with 5 on the left and nothing on the right.
TEST(Crachas, SoBarrasImprimeOUltimoNumero) {
    const QList<QStringList> b = faixadebarras(1, 5);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0], QStringList({"000000000001", "000000000002"}));
    EXPECT_EQ(b[2], QStringList({"000000000005", ""}));
    EXPECT_EQ(faixadebarras(1, 4).size(), 2);
    EXPECT_TRUE(faixadebarras(5, 4).isEmpty());
    Tffrtcba l(1, 5);
    const ReportDocument d = renderReport(l);
    const QString p = d.pageText(0);
    EXPECT_TRUE(p.contains("000000000005")) << p.toStdString();
    const QList<const DrawOp*> img = imagens(d);
    ASSERT_EQ(img.size(), 6);
    EXPECT_FALSE(img[4]->image.isNull());
    EXPECT_TRUE(img[5]->image.isNull());
    EXPECT_EQ(p.count("|"), 6);
}

TEST(Crachas, Modelo3QuatroPorLinha) {
    QList<TrabalhadorDoCracha> t;
    for (int i = 1; i <= 5; ++i)
        t << trabalhador(QString::number(i), "T" + QString::number(i), "00000" + QString::number(i));
    EmpresaDoCracha e = acme();
    e.cracha = QImage(50, 80, QImage::Format_RGB888);
    e.cracha.fill(Qt::blue);
    Tffrtcra3 l(e, t);
    ASSERT_EQ(l.bandas.size(), 2);
    const ReportDocument d = renderReport(l);
    const QString p = d.pageText(0);
    for (const char* s : {"CPF: 123.456.789-09", "MATRICULA: 000005", "T5"})
        EXPECT_TRUE(p.contains(s)) << s;
    int fundos = 0;
    for (const DrawOp* op : imagens(d))
        if (!op->image.isNull() && op->image.pixel(0, 0) == qRgb(0, 0, 255)) ++fundos;
    EXPECT_EQ(fundos, 5) << "one badge picture behind each badge, none behind the empty cells";
}

namespace {

class CrachasTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        // Two namesakes: the first with registration 000111, the second 000222 and a photo of his own.
        funcionario(1, "ANA SOUZA", "000111", "2020-01-01");
        funcionario(2, "ANA SOUZA", "000222", "2020-01-01");
        funcionario(3, "BRUNO", "000333", "2026-12-05");
        QImage foto(10, 10, QImage::Format_RGB888);
        foto.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        foto.save(&buf, "JPG");
        runWrite(tdm.zco, [&] {
            Dataset q(tdm.zco);
            q.setSql("insert into fot (fotemp, fotcod, imagem) values (1, 2, :img)");
            q.setParam("img", QVariant(jpeg));
            q.exec();
        });
    }
    void funcionario(int cod, const QString& nome, const QString& mat, const QString& adm) {
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcao, funcon, funadm, "
                "funtfu, ativo, centro) values (1, %1, 1, '%2', '%3', '1.001', 'SOLDADOR', 0, '%4', 0, 1, "
                "'PRODUCAO')")
                .arg(cod)
                .arg(nome, mat, adm));
    }
    void abrir(Tfcrachas& f) {
        f.visualizar = [this](ReportLayout& l, QWidget*) {
            if (auto* c = dynamic_cast<Tffrtcra*>(&l)) bandas = c->bandas;
            documento = renderReport(l);
        };
        f.show();
        f.barra.setValue("nivel", "1");
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f.RxDBGrid1, &e);
        ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    }
    QList<QList<TrabalhadorDoCracha>> bandas;
    ReportDocument documento;
};

} // namespace

// Chosen twice, kept once; the two namesakes each print their own number and photo (found by code).
TEST_F(CrachasTest, HomonimosPeloCodigo) {
    Tfcrachas f;
    abrir(f);
    ASSERT_EQ(f.funcionarios.recordCount(), 3);
    for (int cod : {1, 2, 2}) {
        ASSERT_TRUE(f.funcionarios.locate("funcod", {cod}));
        f.escolhidos.selecionarClick();
    }
    ASSERT_EQ(f.escolhidos.selecionados.recordCount(), 2);
    f.imprimir->trigger();
    ASSERT_EQ(bandas.size(), 1);
    ASSERT_EQ(bandas[0].size(), 2);
    QStringList numeros;
    for (const TrabalhadorDoCracha& t : bandas[0])
        numeros << t.funmat + (t.foto.isNull() ? "" : "+foto");
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({"000111", "000222+foto"}));
    const QString p = documento.pageText(0);
    EXPECT_TRUE(p.contains("Matricula: 000111"));
    EXPECT_TRUE(p.contains("Matricula: 000222"));
    // Entering the level empties the chosen list.
    f.fecharlistas();
    EXPECT_EQ(f.escolhidos.selecionados.recordCount(), 0);
}

TEST_F(CrachasTest, AdmitidosNoMes) {
    Tfcrachas f;
    f.show();
    f.barra.setValue("opcao", "1");
    f.barra.setValue("nivel", "1");
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(f.RxDBGrid1, &e);
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");
}

// The badge picture: stored after the question, refused for another extension, and a failing write rolled
// back with the error window.
TEST_F(CrachasTest, ImagemDoCracha) {
    QImage img(20, 30, QImage::Format_RGB888);
    img.fill(Qt::green);
    const QString jpg = pasta.path() + "/logo.jpg", png = pasta.path() + "/logo.png";
    img.save(jpg, "JPG");
    img.save(png, "PNG");
    Tfcrachas f;
    f.show();
    QString arquivo = png;
    f.escolherimagem = [&] { return arquivo; };
    f.mostraimagemClick();
    EXPECT_TRUE(mensagens.saw("Permitido Somente Arquivos JPG"));
    EXPECT_TRUE(imagemdocracha(tdm.zco, 1).isNull());
    arquivo = jpg;
    mensagens.answerYes();
    f.mostraimagemClick();
    EXPECT_TRUE(mensagens.saw("Gravar a Imagem Selecionada"));
    EXPECT_EQ(imagemdocracha(tdm.zco, 1).size(), QSize(20, 30));

    db.exec("create exception e_img 'imagem recusada'");
    db.exec("create trigger t_img for img before update as begin exception e_img; end");
    mensagens.clear();
    mensagens.answerYes();
    f.mostraimagemClick();
    EXPECT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(imagemdocracha(tdm.zco, 1).size(), QSize(20, 30));
    db.exec("drop trigger t_img");
    f.excluirimagemClick();
    EXPECT_TRUE(imagemdocracha(tdm.zco, 1).isNull());
}
