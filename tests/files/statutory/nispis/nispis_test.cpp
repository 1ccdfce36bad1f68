#include "files/statutory/nispis/nis_errors_report.h"
#include "files/statutory/nispis/nispis_form.h"
#include "files/statutory/nispis/nispis_reading.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// A line of the return file with `campo` at 46, `conteudo` at 54, `pis` at 266 and `erro` at 277.
QString linha(const QString& campo, const QString& conteudo, const QString& pis = {}, const QString& erro = "0000") {
    QString l(280, ' ');
    l.replace(45, campo.size(), campo);
    l.replace(53, std::min<qsizetype>(conteudo.size(), 180), conteudo.left(180));
    l.replace(265, pis.size(), pis);
    l.replace(276, erro.size(), erro);
    return l;
}
QString trabalhador(const QString& nome, const QString& pis) {
    return linha("0195", nome.leftJustified(60), pis);
}

class NisPisTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 6, 1));
        Establishment(1, 1).name("ALFA").insert(db);
        db.exec("insert into errosnis (codigo, descricao, acao) values ('0123', 'DATA INVALIDA', 'CORRIGIR A DATA')");
        db.exec("insert into errosnis (codigo, descricao) values ('010300', 'NOME DA MAE')");
    }
    QString arquivo(const QStringList& linhas) {
        const QString nome = pasta.filePath("retorno.txt");
        QFile f(nome);
        f.open(QIODevice::WriteOnly);
        f.write((linhas.join("\r\n") + "\r\n").toLatin1());
        return nome;
    }
    void mostrar(QDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
    }
};

TEST_F(NisPisTest, TheWorkersWithoutPisAndTheirCodings) {
    struct Caso {
        int cor, tce, esc, civ, sex;
        const char *codcor, *codtce, *codesc, *codciv, *codsex;
    };
    const Caso casos[] = {{0, 0, 0, 0, 0, "5", "91", "01", "01", "M"},   {5, 2, 11, 8, 1, "1", "", "12", "09", "F"},
                          {4, 4, 12, 9, 1, "3", "98", "", "01", "F"}};
    for (int i = 0; i < 3; ++i) {
        const Caso& c = casos[i];
        Worker(1, i + 1).employer(1).name(QString("T%1").arg(i + 1)).set("funcor", c.cor).set("funtce", c.tce)
            .set("funesc", c.esc).set("funciv", c.civ).set("funsex", c.sex).insert(db);
    }
    Worker(1, 4).employer(1).name("COM PIS").pis("12056789012").insert(db);
    Worker(1, 5).employer(1).name("AUTONOMO").kind(4).insert(db);
    Worker(1, 6).employer(1).name("DEMITIDO").set("funcon", 83).insert(db);
    Worker(1, 7).employer(1).name("PROFESSOR").kind(7).set("funcon", 82).insert(db);
    Dataset d(tdm.zco);
    abrirsempisdonis(d, 1);
    QStringList nomes;
    for (int i = 0; i < d.recordCount(); ++i)
        nomes << d.displayText(i, d.columnIndex("funnom"));
    EXPECT_EQ(nomes, QStringList({"PROFESSOR", "T1", "T2", "T3"})) << "kinds 0, 1, 2, 3, 7 up to condition 82";
    for (int i = 0; i < 3; ++i) {
        const Caso& c = casos[i];
        const int r = i + 1;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codcor")), c.codcor) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codtce")), c.codtce) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codesc")), c.codesc) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codciv")), c.codciv) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codsex")), c.codsex) << "T" << r;
    }
}

TEST_F(NisPisTest, TheReturnFileGivesWorkersAdmissionsAndErrorsWithTheirTexts) {
    const QString nome = arquivo({trabalhador("ZULEIDE", "12056789012"), linha("029202", "02031999"),
                                  linha("010300", "MARIA", "", "0123"), linha("090200", "X", "", "0123"),
                                  linha("010300", "Y", "", "0000"), "", trabalhador("ANA", "98765432100"),
                                  trabalhador("BIA", "11122233344"), linha("029202", "15082001"),
                                  linha("050100", "Z", "", "0999")});
    const auto r = lerretornonis(nome, textosdeerrosnis(tdm.zco));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->funcionarios.size(), 3);
    EXPECT_EQ(r->funcionarios[0].funnom.trimmed(), "ANA");
    EXPECT_FALSE(r->funcionarios[0].funadm.isValid());
    EXPECT_EQ(r->funcionarios[1].funnom.trimmed(), "BIA");
    EXPECT_EQ(r->funcionarios[1].funadm, QDate(2001, 8, 15)) << "the admission dates the worker read last";
    EXPECT_EQ(r->funcionarios[2].funadm, QDate(1999, 3, 2));
    EXPECT_EQ(r->funcionarios[2].fun_pis, "12.05678.901-2");
    ASSERT_EQ(r->erros.size(), 2) << "field 090200 and error 0000 add nothing";
    EXPECT_EQ(r->erros[0].sequencia, 1);
    EXPECT_EQ(r->erros[0].funnom.trimmed(), "ZULEIDE");
    EXPECT_EQ(r->erros[0].fun_pis, "12.05678.901-2");
    EXPECT_EQ(r->erros[0].descricao, "DATA INVALIDA");
    EXPECT_EQ(r->erros[0].acao, "CORRIGIR A DATA");
    EXPECT_EQ(r->erros[0].informacao, u("NOME DA MAE"));
    EXPECT_EQ(r->erros[0].conteudo.trimmed(), "MARIA");
    EXPECT_EQ(r->erros[1].sequencia, 2);
    EXPECT_EQ(r->erros[1].funnom.trimmed(), "BIA");
    EXPECT_EQ(r->erros[1].descricao, "") << "a code missing from errosnis leaves the text empty";
    EXPECT_FALSE(lerretornonis(pasta.filePath("nenhum.txt"), {}));
}

TEST_F(NisPisTest, TheScreenAsksForTheFileAndPrintsTheErrors) {
    Worker(1, 1).employer(1).name("SEM PIS").insert(db);
    const QString nome = arquivo({trabalhador("ZULEIDE", "12056789012"), linha("010300", "MARIA", "", "0123")});
    Tfcadpis f;
    QString impresso;
    f.visualizar = [&](ReportLayout& r) { impresso = static_cast<Tffrtnis&>(r).nomedorelatorio; };
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("   CADASTRO NIS/PIS"));
    EXPECT_FALSE(f.pastaorigem->isEnabled());
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "SEM PIS");
    f.imprimirerrosClick();
    f.opcaodoarquivo->setFocus();
    f.opcaodoarquivo->setCurrentIndex(1);
    EXPECT_TRUE(f.pastaorigem->isEnabled());
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.pastaorigem);
    f.pastaorigem->setText(nome);
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.geraroarquivo->text(), u("GRAVAR Nº DO PIS NOS CADASTROS"));
    EXPECT_FALSE(f.geraroarquivo->isEnabled());
    ASSERT_EQ(f.funcionarios2.recordCount(), 1);
    EXPECT_EQ(f.funcionarios2.field("fun_pis").asString(), "12.05678.901-2");
    f.imprimirerrosClick();
    EXPECT_EQ(impresso, "LEITURA ARQUIVO DE RETORNO NIS");
    // Choosing the file with the grid already focused reads it at once.
    f.pastaorigem->clear();
    f.funcionarios2.close();
    f.escolherarquivo = [&](QWidget*) { return nome; };
    emit f.pastaorigem->buttonClicked();
    EXPECT_EQ(f.funcionarios2.recordCount(), 1);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({u("Sem Dados Para Impressão"), "Nenhum Arquivo Informado ou Localizado"}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

} // namespace
