/*
 * Tests the NIS/PIS screen and the functions behind it: the list of workers without PIS with their
 * coded fields, the reading of the return file, and the writing of the returned numbers.
 * lerretornonis turns fixed-width lines into workers and errors, and gravarpisdoretorno matches
 * those workers by name and admission with the registries of one establishment. The form joins the
 * steps and writes only after a confirmation. Most tests build their return file from linha and
 * trabalhador.
 */
#include "files/statutory/nispis/nis_errors_report.h"
#include "files/statutory/nispis/nispis_form.h"
#include "files/statutory/nispis/nispis_reading.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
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
    // The positions are counted from 1 in the layout and from 0 here, so column 46 is index 45. An
    // eleven-digit PIS fills 266 to 276 and a four-digit error 277 to 280, exactly the end of the
    // line.
    QString l(280, ' ');
    l.replace(45, campo.size(), campo);
    // The replaced length equals the inserted one, so the line keeps its 280 characters and the
    // later columns do not shift. Content is cut at 180, which ends at column 233, well before the
    // PIS.
    l.replace(53, std::min<qsizetype>(conteudo.size(), 180), conteudo.left(180));
    l.replace(265, pis.size(), pis);
    l.replace(276, erro.size(), erro);
    return l;
}
QString trabalhador(const QString& nome, const QString& pis) {
    // A 0195 line opens a worker, and the lines after it belong to him until the next one. The
    // name is padded to 60 characters, hence the trimmed() in the expectations.
    return linha("0195", nome.leftJustified(60), pis);
}

class NisPisTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 6, 1));
        Establishment(1, 1).name("ALFA").insert(db);
        // errosnis serves two lookups: four-digit codes describe an error, six-digit codes name
        // the field it was found in. The second row has no action text.
        db.exec("insert into errosnis (codigo, descricao, acao) values ('0123', 'DATA INVALIDA', 'CORRIGIR A DATA')");
        db.exec("insert into errosnis (codigo, descricao) values ('010300', 'NOME DA MAE')");
    }
    QString arquivo(const QStringList& linhas) {
        const QString nome = pasta.filePath("retorno.txt");
        QFile f(nome);
        f.open(QIODevice::WriteOnly);
        // Latin-1 writes one byte per character, so the columns hold for accented letters too; in
        // UTF-8 they would shift. Lines end in CR LF.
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
    // The numbers are what the registry stores; the texts are the codes the list must show for
    // them.
    struct Caso {
        int cor, tce, esc, civ, sex;
        const char *codcor, *codtce, *codesc, *codciv, *codsex;
    };
    // Zero has a code in all five columns, such as "5" for funcor. Other values may have none:
    // funtce 2 and funesc 12 must give an empty text, while funciv 9 shares "01" with zero.
    const Caso casos[] = {{0, 0, 0, 0, 0, "5", "91", "01", "01", "M"},   {5, 2, 11, 8, 1, "1", "", "12", "09", "F"},
                          {4, 4, 12, 9, 1, "3", "98", "", "01", "F"}};
    for (int i = 0; i < 3; ++i) {
        const Caso& c = casos[i];
        Worker(1, i + 1).employer(1).name(QString("T%1").arg(i + 1)).set("funcor", c.cor).set("funtce", c.tce)
            .set("funesc", c.esc).set("funciv", c.civ).set("funsex", c.sex).insert(db);
    }
    // The next four workers test the selection: a filled PIS, kind 4 and condition 83 each keep a
    // worker out, while PROFESSOR, kind 7, is still in at the limit of 82.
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
        // The list is in order of name, so PROFESSOR takes row 0 and T1 begins at row 1.
        const int r = i + 1;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codcor")), c.codcor) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codtce")), c.codtce) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codesc")), c.codesc) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codciv")), c.codciv) << "T" << r;
        EXPECT_EQ(d.displayText(r, d.columnIndex("codsex")), c.codsex) << "T" << r;
    }
}

TEST_F(NisPisTest, TheReturnFileGivesWorkersAdmissionsAndErrorsWithTheirTexts) {
    // ZULEIDE's block holds an admission, one error that counts, one on field 090200 and one with
    // code 0000; the empty line must be skipped. ANA has no further lines, and BIA has an
    // admission and an error whose code is not in errosnis.
    const QString nome = arquivo({trabalhador("ZULEIDE", "12056789012"), linha("029202", "02031999"),
                                  linha("010300", "MARIA", "", "0123"), linha("090200", "X", "", "0123"),
                                  linha("010300", "Y", "", "0000"), "", trabalhador("ANA", "98765432100"),
                                  trabalhador("BIA", "11122233344"), linha("029202", "15082001"),
                                  linha("050100", "Z", "", "0999")});
    // The texts are looked up beforehand and handed over, so the reader itself needs no database.
    const auto r = lerretornonis(nome, textosdeerrosnis(tdm.zco));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->funcionarios.size(), 3);
    // Workers come sorted by name, although ZULEIDE is first in the file; the errors further down
    // keep the order of the file.
    EXPECT_EQ(r->funcionarios[0].funnom.trimmed(), "ANA");
    // ANA has no 029202 line. Her date must stay invalid and not take over the one read for
    // ZULEIDE before her.
    EXPECT_FALSE(r->funcionarios[0].funadm.isValid());
    EXPECT_EQ(r->funcionarios[1].funnom.trimmed(), "BIA");
    EXPECT_EQ(r->funcionarios[1].funadm, QDate(2001, 8, 15)) << "the admission dates the worker read last";
    EXPECT_EQ(r->funcionarios[2].funadm, QDate(1999, 3, 2));
    // The file holds bare digits and fun_pis the formatted number: 12056789012 becomes
    // 12.05678.901-2.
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
    // A file that cannot be opened gives an empty result, which differs from a file read without
    // errors.
    EXPECT_FALSE(lerretornonis(pasta.filePath("nenhum.txt"), {}));
}

TEST_F(NisPisTest, TheScreenAsksForTheFileAndPrintsTheErrors) {
    Worker(1, 1).employer(1).name("SEM PIS").insert(db);
    const QString nome = arquivo({trabalhador("ZULEIDE", "12056789012"), linha("010300", "MARIA", "", "0123")});
    Tfcadpis f;
    QString impresso;
    // Stands in for the preview and keeps only the report's name. The cast holds as long as the
    // error report is the one layout this form sends here.
    f.visualizar = [&](ReportLayout& r) { impresso = static_cast<Tffrtnis&>(r).nomedorelatorio; };
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("   CADASTRO NIS/PIS"));
    EXPECT_FALSE(f.pastaorigem->isEnabled());
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "SEM PIS");
    EXPECT_FALSE(f.geraroarquivo->isEnabled()) << "the registration file has no layout";
    // No return file has been read yet, so there is nothing to print; this produces the first of
    // the two messages checked at the end.
    f.imprimirerrosClick();
    f.opcaodoarquivo->setFocus();
    // Index 1 is the return file, the option for which the path field is enabled.
    f.opcaodoarquivo->setCurrentIndex(1);
    EXPECT_TRUE(f.pastaorigem->isEnabled());
    // With no path given, entering the grid warns and sends the focus back to the path instead of
    // reading.
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.pastaorigem);
    f.pastaorigem->setText(nome);
    f.RXDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.geraroarquivo->text(), u("GRAVAR Nº DO PIS NOS CADASTROS"));
    EXPECT_TRUE(f.geraroarquivo->isEnabled());
    ASSERT_EQ(f.funcionarios2.recordCount(), 1);
    EXPECT_EQ(f.funcionarios2.field("fun_pis").asString(), "12.05678.901-2");
    f.imprimirerrosClick();
    EXPECT_EQ(impresso, "LEITURA ARQUIVO DE RETORNO NIS");
    // Choosing the file with the grid already focused reads it at once.
    f.pastaorigem->clear();
    // Closed so that the single record counted below can only come from a new reading.
    f.funcionarios2.close();
    f.escolherarquivo = [&](QWidget*) { return nome; };
    emit f.pastaorigem->buttonClicked();
    EXPECT_EQ(f.funcionarios2.recordCount(), 1);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({u("Sem Dados Para Impressão"), "Nenhum Arquivo Informado ou Localizado"}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

// The registries the returned PIS may go to, each with its return record: the name and admission the
// registration file sent. 12056789010 checks (3*1+2*2+9*0+8*5+7*6+6*7+5*8+4*9+3*0+2*1 = 209, remainder 0,
// digit 0); 12056789012 does not.
TEST_F(NisPisTest, TheReturnedPisGoesToTheOneRegistryWithoutPisOfThatNameAndAdmission) {
    Establishment(1, 2).name("BETA").insert(db);
    const QDate adm(2020, 3, 2);
    Worker(1, 1).employer(1).name("ANA SILVA").admitted(adm).insert(db);
    // BIA already has a PIS, and the two CAIO share name and admission. GIL matches on the
    // admission only in establishment 2; the one in establishment 1 was admitted a day later.
    Worker(1, 2).employer(1).name("BIA").admitted(adm).pis("17000000005").insert(db);
    Worker(1, 3).employer(1).name("CAIO").admitted(adm).insert(db);
    Worker(1, 4).employer(1).name("CAIO").admitted(adm).insert(db);
    Worker(1, 5).employer(1).name("DANI").admitted(adm).insert(db);
    Worker(1, 6).employer(1).name("EVA").admitted(adm).insert(db);
    Worker(1, 7).employer(1).name("FABIO").admitted(adm).insert(db);
    Worker(2, 1).employer(1).name("GIL").admitted(adm).insert(db);
    Worker(1, 8).employer(1).name("GIL").admitted(adm.addDays(1)).insert(db);
    struct Caso {
        const char* nome;
        QDate adm;
        const char* pis;
        const char* motivo; // empty: written
        const char* gravado; // the registry's PIS afterwards (funemp-funcod)
        int emp, cod;
    };
    // ANA is the one match, in spite of small letters and trailing spaces. Each other case breaks
    // one condition: PIS already filled, two candidates, wrong check digit, no admission,
    // admission a day off, another establishment. 20000000005 does check: 3*2 = 6, and 11 - 6 = 5.
    const Caso casos[] = {
        {"ana silva   ", adm, "12056789010", "", "12056789010", 1, 1},
        {"BIA", adm, "20000000005", "Não Localizado Sem PIS no Estabelecimento", "17000000005", 1, 2},
        {"CAIO", adm, "20000000005", "Localizado em Mais de Um Cadastro", "", 1, 3},
        {"DANI", adm, "12056789012", "PIS Inválido", "", 1, 5},
        {"EVA", QDate(), "20000000005", "Sem Data de Admissão no Retorno", "", 1, 6},
        {"FABIO", adm.addDays(1), "20000000005", "Não Localizado Sem PIS no Estabelecimento", "", 1, 7},
        {"GIL", adm, "17000000005", "Não Localizado Sem PIS no Estabelecimento", "", 2, 1},
    };
    QList<TrabalhadorDoRetornoNis> retornados;
    for (const Caso& c : casos)
        retornados.append({QString(c.nome).leftJustified(60), c.adm, QString(), c.pis});
    const GravacaoDosPisNis g = gravarpisdoretorno(tdm.zco, 1, retornados);
    EXPECT_EQ(g.gravados, 1);
    QStringList motivos;
    for (const PisNaoGravado& n : g.naogravados)
        motivos << n.funnom + ": " + n.motivo;
    QStringList esperados;
    // An empty reason marks the case that was written; the others must be reported in the order in
    // which they were returned.
    for (const Caso& c : casos)
        if (*c.motivo) esperados << QString(c.nome).trimmed() + ": " + u(c.motivo);
    EXPECT_EQ(motivos, esperados);
    for (const Caso& c : casos)
        EXPECT_EQ(db.scalar(QString("select funpis from fun where funemp=%1 and funcod=%2").arg(c.emp).arg(c.cod)),
                  c.gravado)
            << c.nome;
    // The second CAIO and the GIL of establishment 1 are outside the table of cases, so they are
    // checked here: neither may receive a number.
    EXPECT_EQ(db.scalar("select funpis from fun where funemp=1 and funcod=4"), "");
    EXPECT_EQ(db.scalar("select funpis from fun where funemp=1 and funcod=8"), "");
}

TEST_F(NisPisTest, AFailedWriteOfTheReturnedPisWritesNone) {
    const QDate adm(2020, 3, 2);
    Worker(1, 1).employer(1).name("ANA").admitted(adm).insert(db);
    Worker(1, 2).employer(1).name("BIA").admitted(adm).insert(db);
    db.exec("create exception falha_de_teste 'falha de teste'");
    // Makes the database refuse the update of worker 2 only, so that ANA's number has already gone
    // through when BIA's fails.
    db.exec("create trigger fun_falha for fun before update as begin "
            "if (new.funcod = 2) then exception falha_de_teste; end");
    // Both numbers check and both workers have exactly one registry, so the trigger is the only
    // thing that can stop the write.
    const QList<TrabalhadorDoRetornoNis> retornados = {{"ANA", adm, QString(), "12056789010"},
                                                       {"BIA", adm, QString(), "17000000005"}};
    EXPECT_THROW(gravarpisdoretorno(tdm.zco, 1, retornados), DatabaseError);
    EXPECT_EQ(db.scalar("select count(*) from fun where funpis<>''"), "0") << "ANA's PIS rolled back with BIA's failure";
}

TEST_F(NisPisTest, TheScreenWritesTheReturnedPisOnConfirmation) {
    Worker(1, 1).employer(1).name("ZULEIDE").admitted(QDate(1999, 3, 2)).insert(db);
    // ZULEIDE matches by name and by 02/03/1999. NINGUEM has a valid PIS but no registry, so one
    // file gives both a written and an unwritten worker.
    const QString nome = arquivo({trabalhador("ZULEIDE", "12056789010"), linha("029202", "02031999"),
                                  trabalhador("NINGUEM", "17000000005"), linha("029202", "02031999")});
    Tfcadpis f;
    mostrar(f);
    f.opcaodoarquivo->setCurrentIndex(1);
    f.escolherarquivo = [&](QWidget*) { return nome; };
    emit f.pastaorigem->buttonClicked();
    ASSERT_EQ(f.funcionarios2.recordCount(), 2);
    // The answer is queued before the command runs, because the question is asked inside
    // trigger().
    mensagens.answerNo();
    f.geraroarquivo->trigger();
    EXPECT_EQ(db.scalar("select funpis from fun where funcod=1"), "") << "nothing written without confirmation";
    mensagens.answerYes();
    // The refusal left the returned workers loaded, so the same command can be given again without
    // reading the file a second time.
    f.geraroarquivo->trigger();
    EXPECT_EQ(db.scalar("select funpis from fun where funcod=1"), "12056789010");
    // The closing message gives the count and then each worker not written, with the formatted PIS
    // and the reason. ZULEIDE appears only in the count.
    EXPECT_EQ(mensagens.texts("information").last(),
              u("Nº do PIS Gravado em 1 Cadastro(s)\n\nNão Gravados:\nNINGUEM - 17.00000.000-5 - Não Localizado Sem "
                "PIS no Estabelecimento"));
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

} // namespace
