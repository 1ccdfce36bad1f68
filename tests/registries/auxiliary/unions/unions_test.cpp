/*
 * Tests the union registry from end to end: the list with its deletion rules, the editor, the
 * vacation bands and the company look-up over HTTP. Forms are opened offscreen on a test database,
 * driven through their fields and click handlers, and checked by reading the tables back. The
 * look-up talks to a small local server whose address goes into the static Tfcadcnpj::servico
 * before a query is made. Replies to questions are queued in mensagens ahead of the action that
 * asks.
 */
#include "registries/auxiliary/unions/company_lookup.h"
#include "registries/auxiliary/unions/union_form.h"
#include "registries/auxiliary/unions/union_list.h"
#include "registries/auxiliary/unions/unions.h"
#include "registries/auxiliary/unions/vacation_bands_form.h"

#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/registries/tables/local_http_server.h"
#include "tests/support/payroll_builders.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class Unions : public RegistryFormTest {
protected:
    // Two establishments share one employer, so the tests can tell whether an operation on 21 also
    // touches rows of 22.
    void SetUp() override {
        RegistryFormTest::SetUp();
        db.exec("insert into emp (empcod, empreg, empnom) values (21, 3, 'LOJA')");
        db.exec("insert into emp (empcod, empreg, empnom) values (22, 3, 'FILIAL')");
    }
    // The service address is static and outlives the test. Left in place, it would send a later
    // dialog to a local server that no longer exists.
    void TearDown() override {
        Tfcadcnpj::servico.clear();
        RegistryFormTest::TearDown();
    }
    void sindicato(int emp, int cod, const QString& nome) {
        db.exec(QString("insert into sin (sinemp, sincod, sinnom) values (%1, %2, '%3')").arg(emp).arg(cod).arg(nome));
    }
    std::unique_ptr<Tfselsind> lista() {
        auto f = std::make_unique<Tfselsind>();
        f->show();
        processar();
        return f;
    }
    // The code is set before the form is built, as the form reads it when it opens; 0 means a new
    // union.
    std::unique_ptr<Tfcadsin> editor(int codigo) {
        atual().codigoselecionado = codigo;
        auto f = std::make_unique<Tfcadsin>();
        f->show();
        processar();
        return f;
    }
};

// Each union shows one outcome: 1 is referred to by the establishment, 2 by a worker, and 3 by
// nobody.
TEST_F(Unions, TheDeletionIsRefusedWhileTheEstablishmentOrAWorkerRefersToIt) {
    sindicato(21, 1, "PADRAO");
    sindicato(21, 2, "ANTIGO");
    sindicato(21, 3, "LIVRE");
    db.exec("update emp set empsin=1 where empcod=21");
    Worker(21, 7).employer(3).set("funsin", 2).set("funcon", 90).set("funnom", "JOSE DEMITIDO").insert(db);
    auto f = lista();
    ASSERT_EQ(f->sindicatos.recordCount(), 3);

    f->sindicatos.locate("sincod", {1});
    f->excluirClick();
    f->sindicatos.locate("sincod", {2});
    f->excluirClick();
    // The two refusals come without a question, and the second names one worker as an example so
    // the user can find the reference.
    EXPECT_EQ(mensagens.texts(), QStringList({"Cadastro Utilizado Pela Empresa, Processo Cancelado",
                                              "Cadastro Utilizado Anteriormente, Processo Cancelado\n\n   Ex: JOSE DEMITIDO"}));
    EXPECT_EQ(db.scalar("select count(*) from sin"), "3");

    mensagens.clear();
    f->sindicatos.locate("sincod", {3});
    // Union 3 passes both checks, so only now is a confirmation asked, and its answer must already
    // be queued.
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Confirma Excluir o Cadastro Selecionado?"});
    EXPECT_EQ(db.scalar("select list(sincod) from sin"), "1,2");
    EXPECT_EQ(f->sindicatos.recordCount(), 2);
}

TEST_F(Unions, TheEditorSavesANewUnionAndStaysOpen) {
    auto f = editor(0);
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Razão Social do Sindicato"});
    EXPECT_EQ(db.scalar("select count(*) from sin"), "0");

    // The full name has 72 characters; the cut at 65 ends in "METROP". It is typed in lower case
    // and expected back in capitals.
    const QString nome = QString("SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO E REGIAO METROPOLITANA").left(65);
    f->sinnom->setText(nome.toLower());
    f->kit.setText("sinprs", "1,5");
    f->gravarClick();
    EXPECT_TRUE(f->isVisible());
    // A step of 0 reads the generator without advancing it, so it can be compared with the code
    // the form has just drawn.
    const QString codigo = db.scalar("select gen_id(GEN_SIN0_ID, 0) from rdb$database");
    EXPECT_EQ(f->sincod->text().toInt(), codigo.toInt());
    // Only sinprs was typed, with a decimal comma, and is stored as 1.5000. The other values are
    // the defaults of a new union.
    EXPECT_EQ(db.scalar("select sinemp || ' ' || sindis || ' ' || sinprs || ' ' || sinres || ' ' || med1ap || ' ' || "
                        "sinfer from sin"),
              "21 1 1.5000 1 1 12");
    EXPECT_EQ(db.scalar("select sinnom from sin"), nome);

    // Saved again: only what changed, over the row as read.
    f->kit.setText("sindis", "5");
    f->gravarClick();
    // One row with sindis 5 proves that the second save updated the union instead of inserting it
    // again.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(sindis) from sin"), "1 5");
}

TEST_F(Unions, AFailedSaveRollsBackAndShowsTheErrorWindow) {
    auto f = editor(0);
    f->sinnom->setText("X");
    // Arming the failure after the editor is open lets it load normally, so only the save is hit.
    falharGravacao("sin");
    f->gravarClick();
    EXPECT_EQ(erros("ucadsin"), 1);
    EXPECT_EQ(db.scalar("select count(*) from sin"), "0");
    EXPECT_TRUE(f->isVisible());
}

// Extends the union fixture because a band belongs to a union of an establishment in a given
// month.
class Bands : public Unions {
protected:
    // The default month is the one the tests work in; another month gives rows that the form must
    // neither list nor delete. The value goes into the SQL as a bare number, so it needs a decimal
    // point, not a comma.
    void faixa(int emp, int sin, int fxa, const QString& val, const QString& mac = "2024-03-01") {
        db.exec(QString("insert into tfe (tfeemp, tfesin, tfemac, tfefxa, tfeval) values (%1, %2, '%3', %4, %5)")
                    .arg(emp).arg(sin).arg(mac).arg(fxa).arg(val));
    }
    std::unique_ptr<Tfcadtfe> tabela(int sindicato) {
        auto f = std::make_unique<Tfcadtfe>(sindicato);
        f->show();
        processar();
        return f;
    }
};

// Every field of a band holds an amount: letters are refused as they are typed, not at the save.
TEST_F(Bands, TheBandsFieldsRefuseLettersAsTheyAreTyped) {
    sindicato(21, 1, "A");
    auto f = tabela(1);
    for (TCampos* c : {f->tfeini, f->tfefin, f->inicial, f->valor, f->percentual}) {
        c->clear();
        c->setFocus();
        // Real key events are needed here, since setText puts text in without the filter for typed
        // keys. From "12A,5B" the A and B are dropped and the comma is kept, leaving "12,5".
        QTest::keyClicks(c, "12A,5B");
        EXPECT_EQ(c->text(), "12,5") << c->objectName().toStdString();
    }
}

// "Até (Faltas)" must lie between the previous band's and the next band's.
TEST_F(Bands, ABandBetweenItsNeighbours) {
    sindicato(21, 1, "A");
    faixa(21, 1, 1, "5");
    faixa(21, 1, 2, "14");
    faixa(21, 1, 3, "23");
    // The stored limits are 5, 14 and 23. Band 2 is measured against 5 and 23, not its own old 14,
    // so 10 passes while 4,99 and 23,01 fail. Band 4 has no successor and only has to respect the
    // 23 before it: 22 fails and 32 passes.
    struct Caso {
        int fxa;
        QString val;
        QString mensagem;
    } casos[] = {{2, "10", ""},
                 {2, "4,99", "Valor Informado Inferior a Faixa Anterior"},
                 {2, "23,01", "Valor Informado Superior a Faixa Posterior"},
                 {4, "22", "Valor Informado Inferior a Faixa Anterior"},
                 {4, "32", ""}};
    for (const Caso& c : casos) {
        Faixa f;
        f.tfefxa = c.fxa;
        // Parsing gives an optional result; it can be dereferenced directly because the literals
        // in the table are all valid amounts with a decimal comma.
        f.tfeval = *Money::parse(c.val);
        EXPECT_EQ(messagesOf(verificarfaixa(tdm.zco, 21, 1, QDate(2024, 3, 1), f)),
                  c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << c.fxa << " " << c.val.toStdString();
    }
    // Zero counts as not filled in. So 12 to 0 lacks the final month, 0 to 6 lacks the initial
    // one, and 12 to 6 has both but in the wrong order.
    Faixa meses;
    meses.tfeini = 12;
    EXPECT_EQ(messagesOf(verificarfaixa(tdm.zco, 21, 1, QDate(2024, 3, 1), meses)),
              QStringList{"Informe a Quantidade de Mêses Final"});
    meses.tfeini = 0;
    meses.tfefin = 6;
    EXPECT_EQ(messagesOf(verificarfaixa(tdm.zco, 21, 1, QDate(2024, 3, 1), meses)),
              QStringList{"Informe a Quantidade de Mêses Inicial"});
    meses.tfeini = 12;
    EXPECT_EQ(messagesOf(verificarfaixa(tdm.zco, 21, 1, QDate(2024, 3, 1), meses)),
              QStringList{"Informe a Quantidade de Mêses Corretamente"});
}

// Deleting band 2 removes 2 and on, of that union, establishment and month only.
TEST_F(Bands, DeletingABandRemovesTheOnesAfterIt) {
    sindicato(21, 1, "A");
    sindicato(21, 2, "B");
    // Builds four sets of three bands that each differ from the first in one key only: union,
    // establishment or month.
    for (int b = 1; b <= 3; ++b) {
        faixa(21, 1, b, QString::number(b * 5));
        faixa(21, 2, b, QString::number(b * 5));
        faixa(22, 1, b, QString::number(b * 5));
        faixa(21, 1, b, QString::number(b * 5), "2024-02-01");
    }
    auto f = tabela(1);
    ASSERT_EQ(f->tfe.recordCount(), 3);
    f->tfe.locate("tfefxa", {2});
    mensagens.answerYes();
    f->excluirClick();
    // Of the eight bands numbered above 1, the two of union 1, establishment 21, March are gone
    // and six remain. Band 1 of that set survives and is the single row left in the form.
    EXPECT_EQ(db.scalar("select list(tfeemp || '/' || tfesin || '/' || extract(month from tfemac) || '/' || tfefxa) "
                        "from (select * from tfe where tfefxa > 1 order by tfeemp, tfesin, tfemac, tfefxa)"),
              "21/1/2/2,21/1/2/3,21/2/3/2,21/2/3/3,22/1/3/2,22/1/3/3");
    EXPECT_EQ(f->tfe.recordCount(), 1);
}

TEST_F(Bands, SavingAfterEnteringTheListWritesBandOne) {
    sindicato(21, 1, "A");
    auto f = tabela(1);
    // Entry starts from cleared fields with no band in the table, so the save has to work out
    // number 1 by itself.
    f->limpar();
    f->tfeini->setText("1");
    f->tfefin->setText("12");
    f->valor->setText("5");
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    f->percentual->setText("1.5");
    mensagens.clear();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Percentual"});
    EXPECT_EQ(db.scalar("select count(*) from tfe"), "0");
    f->percentual->setText("100");
    f->gravarClick();
    EXPECT_EQ(db.scalar("select tfefxa || ' ' || tfeini || ' ' || tfefin || ' ' || tfeval || ' ' || tfeper from tfe"),
              "1 1 12 5.0000 100.0000");
    f->inserirClick();
    // A new entry is numbered after the stored bands: with band 1 saved, the next is 2.
    EXPECT_EQ(f->faixa->text(), "2");
}

// Encodes a genuine image in memory, since the dialog has to decode the reply before it can show a
// pixmap. The fill is needed because a new QImage starts with undefined pixels.
QByteArray captchaPng() {
    QImage imagem(60, 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return png;
}

// The values are chosen to overflow or need conversion: a name of 82 characters, a district longer
// than its field and a postal code with punctuation.
const QByteArray encontrada =
    R"({"status": "OK", "tipo": "MATRIZ", "razao_social": "SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO E REGIAO METROPOLITANA DO ESTADO",
        "abertura": "02/01/1990", "logradouro": "RUA FORMOSA", "numero": "99", "bairro": "CENTRO HISTORICO DE SAO PAULO",
        "municipio": "SAO PAULO", "uf": "SP", "cep": "01.049-000", "situacao": "ATIVA", "cnae_principal": "94.20-1-00"})";

TEST_F(Unions, AnEmptyCaptchaAsksNothingOfTheService) {
    LocalHttpServer servidor({{"/cnpj/captcha", 200, captchaPng(), "image/png"}, {"/cnpj/consulta", 200, encontrada}});
    Tfcadcnpj::servico = QString("http://127.0.0.1:%1/cnpj").arg(servidor.port());
    Tfcadcnpj d;
    d.consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{"É necessário digitar o captcha."});
    // The count is still 0, so neither building the dialog nor the refused query contacted the
    // server. The explicit refresh then makes exactly one request.
    EXPECT_EQ(servidor.requests(), 0);
    d.atualizarcaptcha();
    EXPECT_EQ(servidor.requests(), 1);
    EXPECT_FALSE(d.Image1->pixmap().isNull());
}

// OK fills the union: the name cut to 65 characters, the postal code in digits.
TEST_F(Unions, TheLookUpFillsTheUnion) {
    LocalHttpServer servidor({{"/cnpj/captcha", 200, captchaPng(), "image/png"}, {"/cnpj/consulta", 200, encontrada}});
    Tfcadcnpj::servico = QString("http://127.0.0.1:%1/cnpj").arg(servidor.port());
    auto f = editor(0);
    f->sincgc->setText("60746948000112");
    QByteArray pedido;
    // Takes the place of showing the dialog modally: the handler fills in the captcha, runs the
    // query and hands back the result on which the union form acts. The request line is kept for
    // the check after the dialog has gone.
    f->mostrarconsulta = [&](Tfcadcnpj& d) {
        EXPECT_EQ(d.EditCNPJ->text(), "60.746.948/0001-12");
        d.EditCaptcha->setText("x7k2");
        d.consultar();
        pedido = servidor.requestLine();
        return d.result();
    };
    f->buscarnareceitaClick();
    // The CNPJ loses its mask again in the request, and the captcha typed as "x7k2" is sent in
    // capitals.
    EXPECT_TRUE(pedido.contains("/cnpj/consulta?cnpj=60746948000112&captcha=X7K2")) << pedido.toStdString();
    EXPECT_EQ(f->sinnom->text(), QString("SINDICATO DOS EMPREGADOS NO COMERCIO DE SAO PAULO E REGIAO METROPOLITANA DO ESTADO").left(65));
    EXPECT_EQ(f->kit.text("sincep"), "01049000");
    // The district is cut to 20 characters, which here leaves a trailing space.
    EXPECT_EQ(f->kit.text("sinbai"), "CENTRO HISTORICO DE ");
    EXPECT_EQ(f->kit.text("sinest"), "SP");
    f->gravarClick();
    EXPECT_EQ(db.scalar("select sincgc || ' ' || sincep || ' ' || char_length(sinnom) from sin"), "60746948000112 01049000 65");
}

// A failed query (the service's refusal, or no service) shows the error and keeps the dialog open.
TEST_F(Unions, AFailedQueryKeepsTheDialogOpen) {
    // The HTTP status is 200 even for a refusal, so failure has to be recognised from the status
    // inside the JSON body.
    LocalHttpServer servidor({{"/cnpj/consulta", 200, R"({"status": "ERRO", "mensagem": "Captcha inválido"})"}});
    Tfcadcnpj::servico = QString("http://127.0.0.1:%1/cnpj").arg(servidor.port());
    Tfcadcnpj d;
    d.show();
    d.Timer1->stop(); // no captcha: this server has none
    d.EditCaptcha->setText("ERRADO");
    d.consultar();
    EXPECT_EQ(erros("ucadcnpj"), 1);
    EXPECT_TRUE(mensagens.saw("Captcha inválido"));
    EXPECT_TRUE(d.isVisible());
    // The result must not be Accepted, because that is how the caller would learn that company
    // data is available.
    EXPECT_NE(d.result(), QDialog::Accepted);

    // Nothing listens on this port, so the second query fails at the connection. It is counted
    // like the refusal, bringing the total to 2, and the dialog survives both.
    Tfcadcnpj::servico = QString("http://127.0.0.1:%1/cnpj").arg(closedPort());
    d.consultar();
    EXPECT_EQ(erros("ucadcnpj"), 2);
    EXPECT_TRUE(d.isVisible());
}

} // namespace
