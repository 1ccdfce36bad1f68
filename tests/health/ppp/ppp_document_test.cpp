// The printed PPP: the options form Tfimprime (its row in ppp, the issue date's check, F10), the document
// Tffrtppp with its printed numbers, line heights and sections, and the delivery receipt Tffrtrep.
#include "health/ppp/ppp_document.h"
#include "health/ppp/ppp_print_form.h"

#include "frame/app/main_data_module.h"
#include "frame/fields/typed_fields.h"
#include "tests/health/health_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <memory>

namespace {

// Tests the printed PPP from the inside out: the functions that format single numbers and texts,
// lerdadosdoppp() that reads a worker's data into DadosDoPpp, and documentodoppp() that turns this
// data into pages. The options form ties them together, as F10 saves its row in ppp and then hands
// over one document with the PPP and the receipt. The plain TESTs need no database, while those on
// PppPrinting start from one worker with bare digits in her numbers. Text is checked through
// pageText(), the line heights through the drawing operations.
TEST(PppDocumentNumbers, EachNumberPrintsInItsForm) {
    EXPECT_EQ(nitdoppp("10987654321"), "109.87654.32-1");
    EXPECT_EQ(nitdoppp(""), "");
    // The second argument chooses the mask: 0 takes the 14 digits of a Cnpj, 1 the 12 digits of a
    // Cei.
    EXPECT_EQ(inscricaodoppp("11222333000181", 0), "11.222.333/0001-81");
    EXPECT_EQ(inscricaodoppp("123456789012", 1), "12.345.678.901-2");
    EXPECT_EQ(inscricaodoppp("", 1), "");
    // The last two digits go behind the slash and the rest is filled with zeros to seven: 987
    // splits into 9 and 87 and gives 0000009/87.
    EXPECT_EQ(conselhodoppp("987"), "0000009/87");
    EXPECT_EQ(conselhodoppp("12345"), "0000123/45");
    EXPECT_EQ(conselhodoppp("1234567890"), "1234567890"); // ten characters print as stored
    EXPECT_EQ(cpfdoppp("12345678909"), "123.456.789-09");
    EXPECT_EQ(tipoderisco(0) + tipoderisco(1) + tipoderisco(8), "FisQuiAus");
}

TEST(PppDocumentNumbers, TheReceiptTextTakesTheWorkerAndTheEstablishment) {
    DadosDoPpp d;
    d.funnom = "ANA";
    d.funcpf = "12345678909";
    d.functp = "1234567";
    d.funser = "001";
    d.empnom = "ACME";
    // The establishment's number is given with its mask and prints as it stands, while the
    // worker's Cpf above is bare digits and gets its mask in the text.
    d.empcgm = "123.456.789-09";
    d.emptip = 2;
    const QString texto = textodorecibo(d);
    EXPECT_TRUE(texto.startsWith("Eu, ANA, portador do Cpf Nº 123.456.789-09, Carteira de Trabalho Nº 1234567, "
                                 "Série 001, declaro"));
    EXPECT_TRUE(texto.contains("recebí da empresa ACME, inscrita no Cpf sob Nº 123.456.789-09, meu perfil"));
    // emptip chooses the word before the number: Cpf for 2, Cei for 1.
    d.emptip = 1;
    // An empty Cpf leaves its place blank, but the sentence around it, comma included, stays
    // whole.
    d.funcpf.clear();
    EXPECT_TRUE(textodorecibo(d).contains("inscrita no Cei sob Nº"));
    EXPECT_TRUE(textodorecibo(d).contains("portador do Cpf Nº , Carteira de Trabalho"));
}

TEST(PppDocumentNumbers, AFactorLineIsAsHighAsItsLongestText) {
    struct Caso {
        int fator, intensidade, tecnica, anterior, altura;
    };
    // 160 against 60 (2 × 30): steps of 25 from 160 while above 80: 135, 110, 85, 60 → 58 + 4 × 15 = 118.
    // Intensity 120: 2 × 120 = 240 wins, steps of 30: 210, 180, 150, 120, 90, 60 → 58 + 6 × 15 = 148.
    // Up to 80 it stays 58; an empty factor and technique keep the previous line's height.
    const Caso casos[] = {{160, 30, 40, 58, 118}, {160, 120, 40, 58, 148}, {80, 0, 10, 70, 58},
                          {0, 50, 0, 133, 133},   {40, 0, 81, 58, 73}};
    // In the third case the previous height of 70 has no effect, because the factor is not empty.
    // In the last one the factor of 40 asks for nothing more, but the technique of 81 is just
    // above 80 and adds one step: 58 + 15 = 73.
    for (const Caso& c : casos)
        EXPECT_EQ(alturadofator(c.fator, c.intensidade, c.tecnica, c.anterior), c.altura)
            << c.fator << " " << c.intensidade << " " << c.tecnica;
}

// Adds the worker and cost centre that the document prints and two ways to it: abrir() goes
// through the options form, dados() reads the data without any form.
class PppPrinting : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        // The establishment's number is stored with its mask, the worker's PIS and Cpf as digits;
        // the document has to print both kinds properly.
        db.exec("update emp set empcgm='11.222.333/0001-81', empcnf='6201501' where empcod=21");
        Worker(21, 1).employer(3).name("ANA SOUZA").admitted(QDate(2025, 2, 10)).pis("10987654321").cpf("12345678909")
            .insert(db);
        db.exec("update fun set functp='1234567', funser='001', funsex=1, funpcc=10, funufc=26 where funcod=1");
        centro(10, 3, "PRODUCAO");
        // The cost centre goes on the current worker as well as into fun, since dados() passes the
        // current worker to the reader. The responsibles inserted later belong to this centre, 10.
        trabalhador(1, "ANA SOUZA", QDate(2025, 2, 10)).funpcc = 10;
    }
    void TearDown() override {
        // The form is destroyed while the current worker still exists; the base TearDown clears
        // it.
        form.reset();
        HealthFormTest::TearDown();
    }
    void abrir() {
        form = std::make_unique<Tfimprime>();
        // Takes the place of showing the document. The assignment makes a copy, so the pages can
        // still be checked after imprimirClick() has returned. The callback captures this, so the
        // form must not outlive the fixture.
        form->mostrar = [this](ReportDocument& d) { documento = d; };
        form->show();
        processar();
    }
    static DadosDoPpp dados() {
        DadosDoPpp d = lerdadosdoppp(dm->zco, 3, 21, 7, trabalhadorppp());
        // Ends the read at once, so that a test may change rows and call dados() again, as the one
        // on the EPI checks does after deleting from lte.
        dm->zco.endRead();
        return d;
    }
    // One printed text per line, so a search in the list matches whole texts: "F" is not found
    // inside a longer word.
    static QStringList linhasdapagina(const ReportDocument& d, int pagina) { return d.pageText(pagina).split('\n'); }
    // Inserts one risk factor of kind 1, which prints as "Qui". The number is also the month of
    // its start, 2 giving 2025-02-10, so lotcod must be from 1 to 9 or the date is invalid. An
    // ativo of 9 marks the row as deleted.
    void fator(int lotcod, const QString& fator, const QString& ca, int medpro = 1, int higien = 1, int ativo = 1) const {
        db.exec(QString("insert into lte (empreg, lotemp, lotfun, lotcod, opcaoc, lotdin, rfrtip, rfrfat, rfrico, rfrcep, "
                        "medpro, higien, ativo) values (3, 21, 1, %1, 1, '2025-0' || %1 || '-10', 1, '%2', '10 ppm', '%3', %4, %5, %6)")
                    .arg(lotcod)
                    .arg(fator, ca)
                    .arg(medpro)
                    .arg(higien)
                    .arg(ativo));
    }
    std::unique_ptr<Tfimprime> form;
    // The last document handed over by the form; it has no content from a print until
    // imprimirClick() runs.
    ReportDocument documento;
};

TEST_F(PppPrinting, TheFirstOpeningInsertsTheOptionsRow) {
    abrir();
    EXPECT_EQ(form->windowTitle(), "  P. P. P. (ANA SOUZA)");
    // The defaults of a new row: today as the issue date, option 0 and "NA" as the regime.
    EXPECT_EQ(db.scalar("select pppemp || ' ' || pppcod || ' ' || pppemi || ' ' || pppbrp || ' ' || ppprrv from ppp"),
              "21 1 " + QDate::currentDate().toString("yyyy-MM-dd") + " 0 NA");
    EXPECT_EQ(form->regime->text(), "NA");
    EXPECT_EQ(form->brpdh->checkedId(), 0);
    // A second opening reads the row and inserts none.
    db.exec("update ppp set pppbrp=2, ppprrv='12X36', pppemi='2026-01-05', pppte1='JOSE'");
    // The first form is closed before the second is built, so the values shown next must come from
    // the changed row.
    form.reset();
    abrir();
    EXPECT_EQ(db.scalar("select count(*) from ppp"), "1");
    EXPECT_EQ(form->brpdh->checkedId(), 2);
    EXPECT_EQ(form->regime->text(), "12X36");
    EXPECT_EQ(form->emissao->data().value(), QDate(2026, 1, 5));
    EXPECT_EQ(form->testemunha1->text(), "JOSE");
}

TEST_F(PppPrinting, AnEmptiedIssueDateBecomesTodayWithItsMessage) {
    abrir();
    // setText() does not leave the field, so the exit check is called directly on the next line.
    form->emissao->setText("");
    form->sairdaemissao();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Data de Emissão do PPP"}));
    EXPECT_EQ(form->emissao->data().value(), QDate::currentDate());
    // The cast gives both sides the same pointer type. The form itself is asked for its focus
    // widget, and the focus has to be back on the date.
    EXPECT_EQ(form->focusWidget(), static_cast<QWidget*>(form->emissao));
}

TEST_F(PppPrinting, F10SavesTheOptionsThenShowsThePppFollowedByTheReceipt) {
    abrir();
    // Option 1 is stored as pppbrp 1 and has to print as "BR".
    form->brpdh->button(1)->setChecked(true);
    // An emptied regime is not stored empty: the save puts "NA" back.
    form->regime->setText("");
    form->emissao->setData(QDate(2026, 2, 3));
    // Only the name of the first witness and the number of the second are filled in, so the
    // receipt has to show one filled and one blank caption of each sort.
    form->testemunha1->setText("JOSE DA SILVA");
    form->cpf2->setText("RG 1234");
    form->imprimirClick();
    EXPECT_EQ(db.scalar("select pppbrp || ' ' || ppprrv || ' ' || pppemi || ' ' || pppte1 || ' ' || ppprg2 from ppp"),
              "1 NA 2026-02-03 JOSE DA SILVA RG 1234");
    ASSERT_GE(documento.pageCount(), 2);
    const QStringList ppp = linhasdapagina(documento, 0);
    for (const char* esperado : {"PERFIL PROFISSIOGRÁFICO PREVIDENCIÁRIO - PPP", "11.222.333/0001-81", "ANA SOUZA",
                                 "BR", "109.87654.32-1", "F", "1234567 - 001/SP", "10/02/2025"})
        EXPECT_TRUE(ppp.contains(QString::fromUtf8(esperado))) << esperado;
    // The document's page numbers count its own pages: the receipt is the last page.
    EXPECT_TRUE(ppp.contains("/  " + QString::number(documento.pageCount() - 1)));
    // The receipt is looked for on the last page and not on a fixed one, as the PPP before it may
    // take several.
    const QStringList recibo = linhasdapagina(documento, documento.pageCount() - 1);
    EXPECT_TRUE(recibo.contains("RECIBO DE ENTREGA"));
    EXPECT_TRUE(recibo.contains("JOSE DA SILVA"));
    EXPECT_TRUE(recibo.contains("Nº do Cpf/Rg")); // the first witness's number is empty
    EXPECT_TRUE(recibo.contains("Nome:"));        // the second witness's name is empty
    EXPECT_TRUE(recibo.contains("RG 1234"));
    EXPECT_EQ(form->focusWidget(), static_cast<QWidget*>(form->emissao));
}

TEST_F(PppPrinting, AFailedSaveIsShownAndThePppPrintsWithTheOptionsLastRead) {
    abrir();
    // Must come after abrir(), because the first opening inserts the options row and that write
    // would fail too.
    falharGravacao("ppp");
    form->brpdh->button(2)->setChecked(true);
    // The error does not stop the print: the row keeps option 0 and the pages are still made.
    form->imprimirClick();
    EXPECT_EQ(erros("uimprime"), 1);
    EXPECT_EQ(db.scalar("select pppbrp from ppp"), "0");
    ASSERT_GE(documento.pageCount(), 2);
    EXPECT_TRUE(linhasdapagina(documento, 0).contains("NA"));
}

TEST_F(PppPrinting, AWorkerWithoutPeriodsOrResponsiblesPrintsOneLineEach) {
    const DadosDoPpp d = dados();
    ASSERT_EQ(d.periodos.size(), 1);
    EXPECT_EQ(d.periodos[0].inicio, "10/02/2025");
    // Joining the fields checks in one comparison that each of them is empty.
    EXPECT_EQ(d.periodos[0].fim + d.periodos[0].inscricao + d.periodos[0].setor, "");
    ASSERT_EQ(d.fatores.size(), 1);
    EXPECT_EQ(d.fatores[0].inicio, "10/02/2025");
    for (const auto* lista : {&d.ambientais, &d.biologicos}) {
        ASSERT_EQ(lista->size(), 1);
        EXPECT_EQ(lista->first().inicio, "10/02/2025");
        EXPECT_EQ(lista->first().nit + lista->first().nome + lista->first().fim, "");
    }
    // With no responsible on record the list still holds one blank entry, which is why section IV
    // is printed exactly once below.
    ASSERT_EQ(d.empresa.size(), 1);
    EXPECT_EQ(d.empresa[0].nit + d.empresa[0].nome, "");
    const ReportDocument r = documentodoppp(d);
    QString texto;
    for (int p = 0; p < r.pageCount(); ++p)
        texto += r.pageText(p) + "\n";
    EXPECT_EQ(texto.count("IV RESPONSÁVEL PELAS INFORMAÇÕES"), 1);
}

TEST_F(PppPrinting, TheDocumentPrintsItsPeriodsResponsiblesAndActiveCommunications) {
    // An open period: opcaoc 0 makes it a period and not a factor, and the null end prints as a
    // blank date to fill in. Type 1 chooses the 12-digit mask for the number, and exposure 4
    // prints as "04".
    db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, opcaoc, lotdin, lotdte, lottip, lotcgc, lotset, lotexp) "
            "values (3, 21, 1, 1, 0, '2025-02-10', null, 1, '123456789012', 'PRODUCAO', 4)");
    // A period of another establishment of the employer is not this document's.
    db.exec("insert into lte (empreg, lotemp, lotfun, lotcod, opcaoc, lotdin, lotset) "
            "values (3, 22, 1, 2, 0, '2024-01-01', 'OUTRA')");
    // reptip 1 goes to the environmental responsibles; the rows with reptip 0 below are the
    // company's.
    db.exec("insert into rep (repemp, repcod, reppcc, reptip, repnit, repnom, reprcc, repdin) "
            "values (21, 1, 10, 1, '10987654321', 'ENGENHEIRO', '987', '2025-01-01')");
    // Two company responsibles, numbers 2 and 3, because section IV is printed once for each and
    // must be counted twice.
    for (int i = 2; i <= 3; ++i)
        db.exec(QString("insert into rep (repemp, repcod, reppcc, reptip, repnom) values (21, %1, 10, 0, 'DIRETOR %1')")
                    .arg(i));
    db.exec("insert into cat (empreg, empcod, funcod, catcod, dataac, dataem, catnum, tipoco, ativo) values "
            "(3, 21, 1, 1, '2026-03-05', '2026-03-06', '111', 0, 1)");
    // ativo 9 marks this communication as deleted. Its number, 999, is used nowhere else, so
    // finding it in the text would mean that it was printed.
    db.exec("insert into cat (empreg, empcod, funcod, catcod, dataac, dataem, catnum, tipoco, ativo) values "
            "(3, 21, 1, 2, '2026-04-05', '2026-04-06', '999', 0, 9)");
    const DadosDoPpp d = dados();
    ASSERT_EQ(d.periodos.size(), 1);
    EXPECT_EQ(d.periodos[0].inscricao, "12.345.678.901-2");
    EXPECT_EQ(d.periodos[0].exposicao, "04");
    EXPECT_EQ(d.periodos[0].fim, "___/___/_____"); // an open period
    ASSERT_EQ(d.ambientais.size(), 1);
    EXPECT_EQ(d.ambientais[0].conselho, "0000009/87");
    EXPECT_EQ(d.ambientais[0].nit, "109.87654.32-1");
    ASSERT_EQ(d.cats.size(), 1); // the deleted communication is left out
    EXPECT_EQ(d.cats[0].catnum, "111");
    const ReportDocument r = documentodoppp(d);
    QString texto;
    for (int p = 0; p < r.pageCount(); ++p)
        texto += r.pageText(p) + "\n";
    EXPECT_EQ(texto.count("IV RESPONSÁVEL PELAS INFORMAÇÕES"), 2);
    EXPECT_TRUE(texto.contains("DIRETOR 2") && texto.contains("DIRETOR 3"));
    EXPECT_FALSE(texto.contains("999"));
    EXPECT_FALSE(texto.contains("OUTRA"));
    // The line breaks on both sides make it a text of its own; a bare "04" could also be found
    // inside a longer number.
    EXPECT_TRUE(texto.contains("\n04\n"));
}

TEST_F(PppPrinting, TheCaPrintsWholeAndEachEpiCheckAnswersByTheListedFactors) {
    fator(1, "RUIDO", "12345678901234567890");
    fator(2, "POEIRA", "55", 1, 0);
    // Its zeros would turn the first answer to "N" if the deleted row were counted, since both
    // listed factors have medpro 1.
    fator(3, "APAGADO", "77", 0, 0, 9); // deleted: neither listed nor counted
    DadosDoPpp d = dados();
    ASSERT_EQ(d.fatores.size(), 2);
    EXPECT_EQ(d.fatores[0].ca, "12345678901234567890");
    EXPECT_EQ(d.fatores[0].tipo, "Qui");
    // medpro 1 on both listed factors: "S"; higien 0 on POEIRA: "N"; the other three checks default to 1.
    EXPECT_EQ(d.requisitos, QStringList({"S", "S", "S", "S", "N"}));
    const ReportDocument r = documentodoppp(d);
    QString texto;
    for (int p = 0; p < r.pageCount(); ++p)
        texto += r.pageText(p) + "\n";
    // All twenty digits have to be in one printed text, neither cut nor wrapped.
    EXPECT_TRUE(texto.contains("\n12345678901234567890\n"));
    // Without factors every statement is answered "S".
    db.exec("delete from lte");
    EXPECT_EQ(dados().requisitos, QStringList(5, "S"));
}

TEST(PppDocumentLayout, AFactorLineTakesTheHeightOfItsRule) {
    DadosDoPpp d;
    PeriodoDoPpp p;
    p.inicio = "10/02/2025";
    // These lengths are the first two cases of the height test: 160, 30 and 40 give 118, and an
    // intensity of 120 gives 148.
    p.fator = QString(160, 'F');
    p.intensidade = QString(30, 'I');
    p.tecnica = QString(40, 'T');
    d.fatores << p;
    p.intensidade = QString(120, 'I');
    // The list holds copies, so changing p after the first insertion leaves the first factor with
    // its 30 characters.
    d.fatores << p;
    d.requisitos = QStringList(5, "S");
    const ReportDocument r = documentodoppp(d);
    // The period's cell (80 wide, then the kind's, 40) is a box of the line's height.
    QList<qreal> alturas;
    for (int pagina = 0; pagina < r.pageCount(); ++pagina) {
        const auto& ops = r.pages[size_t(pagina)].ops;
        // Each box is compared with the one after it, so the loop stops one short. Adding to i,
        // and not subtracting from size(), keeps an empty page from wrapping the unsigned size
        // around.
        for (size_t i = 0; i + 1 < ops.size(); ++i)
            if (ops[i].kind == DrawOp::Box && ops[i].band == BandKind::Detail && ops[i + 1].kind == DrawOp::Box &&
                ops[i].rect.width() == 80 && ops[i + 1].rect.width() == 40)
                alturas << ops[i].rect.height();
    }
    // The heights come in printing order, and there must be just these two, so no other detail
    // line may match the pair of widths.
    EXPECT_EQ(alturas, QList<qreal>({118, 148}));
}

} // namespace
