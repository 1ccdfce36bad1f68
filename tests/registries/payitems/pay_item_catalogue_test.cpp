#include "frame/data/write_transaction.h"
#include "registries/payitems/pay_item_catalogue.h"
#include "registries/payitems/pay_item_form.h"
#include "tests/registries/payitems/pay_items_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QTextStream>

namespace {

using Catalogue = PayItemsTest;

TEST_F(Catalogue, TheScriptHoldsOneStatementPerSystemItemInItsFixedLayout) {
    const QString script = catalogoverbas(dm->zco);
    const QStringList comandos = script.split("\n\n");
    ASSERT_EQ(comandos.size(), 238);
    EXPECT_TRUE(comandos.first().endsWith("WHERE (PROCOD = 1);"));
    EXPECT_TRUE(comandos.last().endsWith("WHERE (PROCOD = 9002);"));

    QString vt;
    for (const QString& c : comandos)
        if (c.endsWith("WHERE (PROCOD = 5020);")) vt = c;
    const QStringList linhas = vt.split('\n');
    ASSERT_EQ(linhas.size(), 47);
    EXPECT_EQ(linhas[0], "UPDATE PRO SET");
    EXPECT_EQ(linhas[1], "    PROCOD = 5020,");
    EXPECT_EQ(linhas[2], "    PRONOM = 'VALE-TRANSPORTE',");
    EXPECT_EQ(linhas[13], "    PROPCT = 6,");
    EXPECT_EQ(linhas[15], "    PROCDC = '0',");
    EXPECT_EQ(linhas[45], "    PROMSI = 0");
    EXPECT_EQ(linhas[46], "WHERE (PROCOD = 5020);");
    EXPECT_TRUE(script.contains("    PROPCT = 33.334,\n"));
    EXPECT_TRUE(script.contains("    PROPCT = 2.5,\n"));
}

struct ValorDoModelo {
    int codigo;
    const char* coluna;
    const char* esperado;
};

class TemplateValues : public Catalogue, public ::testing::WithParamInterface<ValorDoModelo> {};

TEST_P(TemplateValues, TheTemplateEmployerCarriesTheCatalogue) {
    const ValorDoModelo& c = GetParam();
    EXPECT_EQ(valor(0, c.codigo, c.coluna).trimmed(), c.esperado) << c.codigo << " " << c.coluna;
}

INSTANTIATE_TEST_SUITE_P(
    Items, TemplateValues,
    ::testing::Values(ValorDoModelo{1, "pronom", "SALARIO MENSAL"}, ValorDoModelo{1, "probcs", "1"},
                      ValorDoModelo{2, "prodsc", "1"}, ValorDoModelo{17, "prodec", "2"},
                      ValorDoModelo{17, "profer", "2"}, ValorDoModelo{37, "propct", "33.3340"},
                      ValorDoModelo{24, "procdc", "14"}, ValorDoModelo{5001, "proirf", "1"},
                      ValorDoModelo{5001, "proiap", "0"}, ValorDoModelo{5020, "propct", "6.0000"},
                      ValorDoModelo{500, "propen", "1"},
                      ValorDoModelo{9002, "pronom", "ADIANTAMENTO QUINZENAL"},
                      ValorDoModelo{12, "proscm", "1"}, ValorDoModelo{1, "proscm", "2"},
                      ValorDoModelo{5001, "ativo", "1"}));

// A new employer copies the template's calculation order: the alimony must be worked before the income
// taxes that deduct it, after the INSS it is worked on.
TEST_F(Catalogue, TheTemplateWorksTheAlimonyBetweenTheContributionAndTheIncomeTaxes) {
    const auto lugar = [&](int codigo) { return valor(0, codigo, "proscm").trimmed().toInt(); };
    EXPECT_LT(lugar(5001), lugar(5010));
    for (int imposto : {5002, 5003, 5022, 5023}) EXPECT_LT(lugar(5010), lugar(imposto)) << imposto;
}

// The absences, the late arrivals and the weekly rest they lose lower the pay the premiums, the family
// allowance, INSS and the income tax are worked on, so a new employer's order works all three right after
// the salary, before them.
TEST_F(Catalogue, TheTemplateWorksTheAbsencesRightAfterTheSalary) {
    const auto lugar = [&](int codigo) { return valor(0, codigo, "proscm").trimmed().toInt(); };
    for (int falta : {5012, 5051, 5038}) {
        EXPECT_LT(lugar(1), lugar(falta)) << falta;
        for (int item : {7, 14, 600, 500, 99, 5001, 5002, 5010})
            EXPECT_LT(lugar(falta), lugar(item)) << falta << " " << item;
    }
}

// The catalogue and the template as the database held them when the catalogue was still written out as
// whole statement texts: for each item, a fingerprint of its "UPDATE PRO SET" text and of its template
// row (the listed columns as text). Any byte of either that differs shows here, with the item's code.
struct ImpressaoDigital {
    QStringList colunas;
    QMap<int, QPair<QString, QString>> itens; // code -> (statement, template row)
};

QString digital(const QString& texto) {
    return QString::fromLatin1(
        QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

ImpressaoDigital lerimpressao() {
    QFile f(sourcePath("tests/registries/employers/pay_item_catalogue_fingerprints.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    ImpressaoDigital impressao;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        if (linha.startsWith('#') || linha.trimmed().isEmpty()) continue;
        const QStringList partes = linha.split(' ', Qt::SkipEmptyParts);
        if (partes.first() == "colunas:")
            impressao.colunas = partes.mid(1);
        else if (partes.size() == 3)
            impressao.itens[partes[0].toInt()] = {partes[1], partes[2]};
    }
    return impressao;
}

TEST_F(Catalogue, TheCatalogueAndTheTemplateAreTheSameByteForByte) {
    const ImpressaoDigital esperada = lerimpressao();
    ASSERT_EQ(esperada.itens.size(), 238);
    ASSERT_FALSE(esperada.colunas.isEmpty());

    QMap<int, QString> comandos;
    Dataset c(dm->zco);
    c.setSql("select procod, comando from procatalogo order by procod");
    c.open();
    for (c.first(); !c.eof(); c.next())
        comandos[int(c.field("procod").asInteger())] = c.field("comando").asString();
    c.close();

    QStringList textos;
    for (const QString& coluna : esperada.colunas)
        textos << QString("coalesce(cast(%1 as varchar(300)), '<NULL>')").arg(coluna);
    QMap<int, QString> linhas;
    Dataset t(dm->zco);
    t.setSql("select procod, " + textos.join(" || '|' || ") +
             " as linha from pro where empreg = 0 order by procod");
    t.open();
    for (t.first(); !t.eof(); t.next())
        linhas[int(t.field("procod").asInteger())] = t.field("linha").asString();
    t.close();
    dm->zco.commit();

    EXPECT_EQ(comandos.keys(), esperada.itens.keys());
    EXPECT_EQ(linhas.keys(), esperada.itens.keys());
    for (auto i = esperada.itens.cbegin(); i != esperada.itens.cend(); ++i) {
        EXPECT_EQ(digital(comandos.value(i.key())), i.value().first)
            << "procatalogo.comando of item " << i.key() << ":\n"
            << comandos.value(i.key()).toStdString();
        EXPECT_EQ(digital(linhas.value(i.key())), i.value().second)
            << "template row of item " << i.key() << ":\n"
            << linhas.value(i.key()).toStdString();
    }
}

TEST_F(Catalogue, TheTemplateHoldsEveryCatalogueItemAndNoUserItem) {
    EXPECT_EQ(quantos("empreg=0"), 238);
    EXPECT_EQ(quantos("empreg=0 and procod between 2001 and 3000"), 0);
    EXPECT_EQ(quantos("empreg=0 and procod between 7001 and 8000"), 0);
}

TEST_F(Catalogue, ResetRewritesSystemItemsOfEveryEmployerAndKeepsUserItems) {
    copiartemplate(2);
    for (int e : {0, 1, 2})
        db.exec(QString("update pro set pronom='MUDADO', propct=1, proiap=1, procdc=3 where empreg=%1 and "
                        "procod=5020")
                    .arg(e));
    verbadeusuario(1, 2001);
    verbadeusuario(0, 7001, "DESCONTO PROPRIO");

    bool ativadurante = false;
    regravarcatalogo(dm->zco, [&] {
        ativadurante = triggerativa();
        dm->zscript(catalogoverbas(dm->zco));
    });

    // The trigger is never switched off: other workstations keep marking their changes.
    EXPECT_TRUE(ativadurante);
    EXPECT_TRUE(triggerativa());
    EXPECT_FALSE(dm->zco.inTransaction());
    for (int e : {0, 1, 2}) {
        EXPECT_EQ(valor(e, 5020, "pronom"), "VALE-TRANSPORTE");
        EXPECT_EQ(valor(e, 5020, "propct"), "6.0000");
        EXPECT_EQ(valor(e, 5020, "proiap"), "0");
        EXPECT_EQ(valor(e, 5020, "procdc"), "0");
    }
    EXPECT_EQ(valor(1, 2001, "pronom"), "VERBA DO USUARIO");
    EXPECT_EQ(valor(1, 2001, "proiap"), "1");
    EXPECT_EQ(valor(0, 7001, "pronom"), "DESCONTO PROPRIO");
}

TEST_F(Catalogue, AFailedResetWritesNothingAndLeavesTheTriggerActive) {
    db.exec("update pro set pronom='MUDADO' where procod=5020");
    EXPECT_THROW(regravarcatalogo(dm->zco,
                                  [] {
                                      dm->zscript(
                                          "UPDATE PRO SET PRONOM = 'VALE-TRANSPORTE' WHERE (PROCOD = 5020);\n"
                                          "UPDATE PRO SET NAOEXISTE = 1 WHERE (PROCOD = 1);");
                                  }),
                 DatabaseError);
    EXPECT_TRUE(triggerativa());
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(valor(1, 5020, "pronom"), "MUDADO");
}

// The queued S-1010 operations of an item: "evento" of each row waiting, in order.
static QString fila(TempDatabase& db, int codigo) {
    return db.scalar(QString("select list(evento, ',') from (select evento from esocial where tabela='S1010' "
                             "and codigo1=1 and codigo2=%1 and enviado=0 order by sequencia)")
                         .arg(codigo));
}

TEST_F(Catalogue, AChangeOfASentItemIsQueuedButNotTheReset) {
    db.exec("update pro set enviado=1, recibo='1.1.0000000000000000010' where empreg=1 and procod in (1, 5020)");
    db.exec("update pro set pronom='OUTRO NOME' where empreg=1 and procod=1");
    EXPECT_EQ(fila(db, 1), "1");                 // a change of the rubric, sent with its receipt
    EXPECT_EQ(valor(1, 1, "enviado"), "1");      // the rubric stays registered
    db.exec("update pro set pronom='OUTRO NOME 2' where empreg=1 and procod=1");
    EXPECT_EQ(fila(db, 1), "1");                 // one change waiting says it all

    db.exec("update pro set propct=7 where empreg=1 and procod=5020"); // not an eSocial column
    EXPECT_EQ(fila(db, 5020), "");
    regravarcatalogo(dm->zco, [] { dm->zscript(catalogoverbas(dm->zco)); });
    EXPECT_EQ(valor(1, 5020, "pronom"), "VALE-TRANSPORTE");
    EXPECT_EQ(fila(db, 5020), "");

    db.exec("update pro set ativo=9 where empreg=1 and procod=1");
    EXPECT_EQ(fila(db, 1), "2"); // the deletion replaces the change still waiting
}

// While one workstation resets the catalogue, another renames a sent item of its own (one the reset
// does not touch, so it need not wait) and commits: its change is marked for sending again, the
// reset's own changes are not, and after the reset the first workstation's changes are marked again.
TEST_F(Catalogue, AnotherWorkstationsChangeDuringTheResetIsQueued) {
    verbadeusuario(1, 2001);
    db.exec("update pro set enviado=1 where empreg=1 and procod in (2001, 5020)");
    db.exec("update pro set pronom='VT' where empreg=1 and procod=5020");
    db.exec("delete from esocial");
    Connection outra("zco-outra-estacao");
    outra.open(db.settings());
    regravarcatalogo(dm->zco, [&] {
        dm->zscript(catalogoverbas(dm->zco));
        runWrite(outra, [&] {
            Dataset q(outra);
            q.setSql("update pro set pronom='GRATIFICACAO' where empreg=1 and procod=2001");
            q.exec();
        });
    });
    EXPECT_EQ(valor(1, 2001, "pronom"), "GRATIFICACAO");
    EXPECT_EQ(fila(db, 2001), "1");
    EXPECT_EQ(valor(1, 5020, "pronom"), "VALE-TRANSPORTE");
    EXPECT_EQ(fila(db, 5020), "");

    runWrite(dm->zco, [] {
        Dataset q(dm->zco);
        q.setSql("update pro set pronom='VT' where empreg=1 and procod=5020");
        q.exec();
    });
    EXPECT_EQ(fila(db, 5020), "1");
}

TEST_F(Catalogue, TheRegistryAsksFirstAndShowsAFailureInTheErrorWindow) {
    Tfcadpro form;
    form.show();
    ASSERT_FALSE(form.memopro->toPlainText().isEmpty());

    db.exec("update pro set pronom='MUDADO' where procod=5020");
    mensagens.answerNo();
    form.regravarClick();
    EXPECT_EQ(valor(1, 5020, "pronom"), "MUDADO");
    EXPECT_TRUE(mensagens.saw("Confirma Regravar as Verbas Internas Com os Valores Originais?"));

    form.memopro->setPlainText(form.memopro->toPlainText() +
                               "\n\nUPDATE PRO SET NAOEXISTE = 1 WHERE (PROCOD = 1);");
    mensagens.answerYes();
    form.regravarClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "ucadpro");
    EXPECT_EQ(valor(1, 5020, "pronom"), "MUDADO");
    EXPECT_TRUE(triggerativa());

    form.memopro->setPlainText(catalogoverbas(dm->zco));
    mensagens.answerYes();
    form.regravarClick();
    EXPECT_EQ(valor(1, 5020, "pronom"), "VALE-TRANSPORTE");
    ASSERT_TRUE(dm->proventos.locate("procod", {5020}));
    EXPECT_EQ(dm->proventos.field("pronom").asString(), "VALE-TRANSPORTE");
}

} // namespace
