// The collective text for signature on a real database: establishment 1 with ANA (kind 0, condition 0),
// BRUNO (kind 1, condition 0), CARLA (kind 0, condition 82: out of the list) and DANI (kind 0, inactive);
// establishment 2 has EDU, whose selection row must survive establishment 1's "<<<".
#include "documents/collective/collective_text.h"
#include "frame/data/data_grid.h"
#include "frame/report/report_document.h"
#include "frame/text/rtf_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {
// Drives the form that picks workers into the funtmp table and prints a text for them to sign. The
// selection is checked by querying the table itself, apart from what the form shows. Printing
// needs a text file chosen first; the preview callback then renders the layout so that the drawn
// text of each page can be compared. The seeded workers differ in kind, condition and active mark,
// so each filter has someone to leave out.
class CollectiveTextTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").insert(db);
        Establishment(1, 2).name("FILIAL").insert(db);
        trabalhador(1, 1, "ANA", 0, 0, 1);
        trabalhador(1, 2, "BRUNO", 1, 0, 1);
        trabalhador(1, 3, "CARLA", 0, 82, 1);
        trabalhador(1, 4, "DANI", 0, 0, 0);
        trabalhador(2, 5, "EDU", 0, 0, 1);
        // This row belongs to the other establishment and shows whether a delete reaches beyond
        // the current one.
        db.exec("insert into funtmp (funemp, funcod, funnom) values (2, 5, 'EDU')");
    }
    // The code doubles as the registration number through the repeated %2. Condition fills %4 and
    // kind %5, the reverse of the parameter order, so the arg calls must keep their sequence.
    void trabalhador(int emp, int cod, const QString& nome, int tipo, int condicao, int ativo) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, ativo) "
                        "values (%1, %2, 1, '%3', '%2', '1', %4, '2026-01-05', %5, %6)")
                    .arg(emp)
                    .arg(cod)
                    .arg(nome)
                    .arg(condicao)
                    .arg(tipo)
                    .arg(ativo));
    }
    // Walks the dataset itself and leaves it on its last row, so a test that needs a certain
    // worker sets the row afterwards.
    QStringList nomes(Dataset& d) {
        QStringList n;
        for (int i = 0; i < d.recordCount(); ++i) {
            d.setRow(i);
            n << d.field("funnom").asString();
        }
        return n;
    }
    // A fresh query sees what was really stored, and the ordering by name keeps the comparison
    // independent of the order of insertion.
    QStringList escolhidos(int emp) {
        Dataset q(tdm.zco);
        q.setSql("select funnom from funtmp where funemp=:emp order by funnom");
        q.setParam("emp", emp);
        q.open();
        return nomes(q);
    }
};

// The file is closed when f goes out of scope, so the text is on disk by the time the caller gets
// the path.
QString gravarTexto(const QString& caminho, const QByteArray& rtf) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(rtf);
    return caminho;
}
} // namespace

TEST_F(CollectiveTextTest, InserirDuasVezesDeixaUmaLinhaETodosOsAtivos) {
    ScriptedMessages mensagens;
    Tfrelacao f;
    f.show();
    EXPECT_EQ(f.windowTitle(), u"RELAÇÃO DE FUNCIONÁRIOS");
    EXPECT_EQ(f.selecao->currentText(), "TODOS");
    EXPECT_EQ(nomes(f.funcionarios), (QStringList{"ANA", "BRUNO"})); // active, condition up to 81
    // Row 1 is BRUNO in the list checked above.
    f.funcionarios.setRow(1);
    f.inserirselecionado();
    f.inserirselecionado();
    EXPECT_EQ(escolhidos(1), QStringList{"BRUNO"});
    EXPECT_EQ(f.selecionados.recordCount(), 1);
    // BRUNO is already chosen, so adding everyone must leave one row for him and not two.
    f.inserirtodos();
    EXPECT_EQ(escolhidos(1), (QStringList{"ANA", "BRUNO"}));
    f.excluirtodos();
    EXPECT_TRUE(escolhidos(1).isEmpty());
    EXPECT_EQ(escolhidos(2), QStringList{"EDU"});
    f.excluirselecionado(); // nothing selected: nothing deleted
    EXPECT_EQ(f.selecionados.recordCount(), 0);
    // Firebird compares the columns named in MATCHING: a second insert for the same establishment
    // and code updates the row instead of adding another.
    EXPECT_EQ(sqlcoletivo::inserirselecionado(),
              "update or insert into funtmp (funemp, funcod, funnom) values (:emp, :cod, :nom) matching (funemp, funcod) ");
}

// ">>>" takes the kind chosen now; the list of workers stays as it was built.
TEST_F(CollectiveTextTest, InserirTodosDoTipoEscolhido) {
    ScriptedMessages mensagens;
    Tfrelacao f;
    f.show();
    f.selecao->setCurrentIndex(1); // DIRETORES
    f.inserirtodos();
    EXPECT_EQ(escolhidos(1), QStringList{"BRUNO"});
    // Choosing a kind narrows what is inserted, not the list on screen, which still has both
    // workers.
    EXPECT_EQ(f.funcionarios.recordCount(), 2);
    f.funcionarios.setRow(1);
    f.excluirselecionado();
    EXPECT_TRUE(escolhidos(1).isEmpty());
}

TEST_F(CollectiveTextTest, ImprimirSemArquivoAvisa) {
    ScriptedMessages mensagens;
    Tfrelacao f;
    f.show();
    // Counts the calls to the preview: without a file the warning must come alone, with nothing
    // rendered.
    int vistas = 0;
    f.visualizar = [&](ReportLayout&) { ++vistas; };
    f.imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Arquivo Contendo o Texto Para Impressão"});
    EXPECT_EQ(vistas, 0);
}

// "SIM" prints 46 underscores beside each name; the text heads every page and its placeholder words
// come out empty.
TEST_F(CollectiveTextTest, TextoEmCadaPaginaEAssinaturas) {
    ScriptedMessages mensagens;
    // Sixty more workers, with codes 10 to 69, make 62 in the list together with ANA and BRUNO,
    // enough to spill onto a second page. They are inserted before the form is created so that it
    // finds them.
    for (int i = 10; i < 70; ++i) trabalhador(1, i, QString("PESSOA %1").arg(i), 0, 0, 1);
    Tfrelacao f;
    f.show();
    f.inserirtodos();
    // The text ends in a placeholder with its asterisk. Both vanish while the space before them
    // stays, hence "regulamento ." in the check.
    const QString caminho = gravarTexto(pasta.filePath("TEXTO.RTF"), "{\\rtf1 Declaramos ciencia do regulamento trfun*.}");
    f.dialogodearquivo = [&] { return caminho; };
    f.escolherarquivo();
    ASSERT_NE(caminho, caminho.toUpper()); // the temporary folder's name has lower-case letters
    EXPECT_EQ(f.arquivo->text(), caminho);  // kept as chosen, so that it names the file chosen
    f.assinatura->setCurrentIndex(1);
    std::vector<QString> paginas;
    f.visualizar = [&](ReportLayout& l) {
        const ReportDocument d = renderReport(l);
        for (int i = 0; i < d.pageCount(); ++i) {
            QStringList t;
            for (const DrawOp& op : d.pages[size_t(i)].ops)
                if (op.kind == DrawOp::Text) t << d.textOf(op, i);
            paginas.push_back(t.join(' '));
        }
    };
    f.imprimir();
    // With a single page the loop below would not prove that the text is repeated.
    ASSERT_GE(paginas.size(), 2u);
    for (const QString& p : paginas) {
        EXPECT_TRUE(p.contains("Declaramos ciencia do regulamento .")) << p.toStdString();
        EXPECT_TRUE(p.contains(QString(46, '_'))) << p.toStdString();
    }
    EXPECT_TRUE(paginas.front().contains("ANA"));
    // One arg call replaces both marks, so the last page must show its own number equal to the
    // total, as in "2 /2".
    EXPECT_TRUE(paginas.back().contains(QString("Página: %1 /%1").arg(paginas.size()))) << paginas.back().toStdString();

    f.assinatura->setCurrentIndex(0);
    // The callback appends to this vector, so the pages of the first print must go before the
    // second.
    paginas.clear();
    f.imprimir();
    EXPECT_FALSE(paginas.front().contains("____"));
}
