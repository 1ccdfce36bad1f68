/*
 * Checks the billing of a taker for one month and calculation kind, from the calculated items to
 * the printed demonstrative. Rows in cal are summed per billed item, the total of services goes
 * into dft, and the database derives the fee, retentions and net that the preview then prints. One
 * fixture seeds the tables and tests the calculations directly; a second one derives from it and
 * drives the form, capturing each preview as text. The key of company, taker, month and kind ties
 * the rows together, so a seeded row that differs in one part of it must not count.
 */
#include "reports/takers/taker_invoice.h"
#include "reports/takers/taker_invoice_form.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// Competence June 2026, plan 5: the takers ESCRITORIO (3) and PRODUCAO (2). The calculated items carry
// their taker in calpcc.
class TakerInvoiceTest : public ReportDatabaseTest {
protected:
    // The update reaches only rows already in pcc, so it has to come after centrosdoplano(). The
    // hub test depends on it to find its two takers.
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        db.exec("update pcc set tomtip=1 where pcccod in (2, 3)");
    }
    // Marks item pro as billed to taker tom. Without this row the item's amounts in cal stay off
    // the invoice, as item 12 shows; nome is the text printed beside the code.
    void faturada(int tom, int pro, const QString& nome) {
        db.exec(QString("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, %1, %2, '%3')")
                    .arg(tom)
                    .arg(pro)
                    .arg(nome));
    }
    // The defaults, taker 3 and kind 1, match chave, so a call that leaves them out adds to the
    // invoice under test. val goes unquoted into the SQL and needs a decimal point, not a comma.
    void item(int cod, int pro, const QString& val, int pcc = 3, int esp = 1) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calpcc) values "
                        "(1, %1, '2026-06-01', %2, %3, %4, %5)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(val)
                    .arg(pcc));
    }
    // Must-show 7: items 1 (3.000,00), 1001 (250,00) and 5001 (270,00) billed to ESCRITORIO.
    void itensdoexemplo() {
        faturada(3, 1, "SALARIO");
        faturada(3, 1001, "ADICIONAL");
        faturada(3, 5001, "INSS");
        item(1, 1, "2000");
        item(2, 1, "1000");
        item(1, 1001, "250");
        item(1, 5001, "270");
        item(1, 1, "777", 3, 5); // another kind
        item(1, 1, "888", 2);    // another taker
        item(1, 12, "999");      // an item the taker is not billed for
    }
    // Joins the derived columns in the order fee, sub-total, four retentions, net. A null in one
    // of them would make the whole text null, so a match also proves that each was filled. The
    // default condition suits a table holding a single row.
    QString derivados(const QString& where = "1=1") {
        return db.scalar("select dftvtx || '|' || dfttot || '|' || dftvin || '|' || dftvir || '|' || dftvis || '|' "
                         "|| dftvco || '|' || dftliq from dft where " + where);
    }
    const QDate junho{2026, 6, 1};
    const ChaveDaFatura chave{1, 3, QDate(2026, 6, 1), 1};
};

TEST_F(TakerInvoiceTest, TheDatabaseDerivesTheFeeRetentionsAndNetOnEveryWrite) {
    // 2.980,00 + 10 % = 298,00, sub-total 3.278,00, INSS 11 % = 360,58; net 3.278,00 - 360,58 = 2.917,42.
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dftval, dfttxa, dftpin) values "
            "(1, 3, '2026-06-01', 1, 2980, 10, 11)");
    // The insert gives no advance, transfers or discounts, yet the net is a number: columns left
    // out count as zero.
    EXPECT_EQ(derivados(), "298.0000|3278.0000|360.5800|0.0000|0.0000|0.0000|2917.4200");
    // Every term of the net: sub-total 1.000,00 - advance 100,00 + repasses 20,00 + 30,00 - retentions
    // (10,00 + 15,00 + 20,00 + 6,50) - payroll discounts 40,00 + 50,00 + credits 5 + 6 + 7 - debits
    // 1 + 2 + 3 = 820,50.
    db.exec("update dft set dftval=1000, dfttxa=0, dftadt=100, dftrvt=20, dftrre=30, dftpin=1, dftpir=1.5, "
            "dftpis=2, dftpco=0.65, dftvvt=40, dftvre=50, dftout=5, dftcr2=6, dftcr3=7, dftdsc=1, dftde2=2, dftde3=3");
    // The retentions are taken on the full sub-total, before the advance comes off: 1 % gives
    // 10,00 of 1.000,00, not 9,00 of 900,00.
    EXPECT_EQ(derivados(), "0.0000|1000.0000|10.0000|15.0000|20.0000|6.5000|820.5000");
    // Halves go away from zero: 0,05 x 50 % = 0,025 gives 0,03; 0,03 + 0,05 = 0,08 x 0,65 % = 0,00052.
    db.exec("update dft set dftval=0.05, dfttxa=50, dftadt=0, dftrvt=0, dftrre=0, dftpin=0, dftpir=0, dftpis=0, "
            "dftpco=0.65, dftvvt=0, dftvre=0, dftout=0, dftcr2=0, dftcr3=0, dftdsc=0, dftde2=0, dftde3=0");
    // Amounts are rounded to cents although four decimals are shown, and the sub-total uses the
    // rounded fee: 0,05 + 0,03 = 0,08, not 0,075.
    EXPECT_EQ(derivados(), "0.0300|0.0800|0.0000|0.0000|0.0000|0.0000|0.0800");
}

TEST_F(TakerInvoiceTest, DeductionsAreTheCodesFrom5001To9002) {
    // "A code above 500 is a deduction" made 1001 a deduction: 3.000,00 - 250,00 - 270,00 = 2.480,00.
    itensdoexemplo();
    // The two rows of item 1 come back as one entry, 2.000,00 + 1.000,00, so three entries are
    // expected from four matching rows.
    const QList<ItemFaturado> itens = itensdafatura(tdm.zco, chave);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0].valor, Money::fromInt(3000));
    // 3.000,00 + 250,00 - 270,00: the sign of each item follows deducaodafatura().
    EXPECT_EQ(valordosservicos(itens), Money::fromInt(2980));
    // Both ends of the range are included; 5000 and 9003 are the nearest codes outside it and add
    // to the invoice.
    for (const auto& [cod, deducao] : {std::pair{500, false}, {501, false}, {1001, false}, {5000, false},
                                       {5001, true}, {9002, true}, {9003, false}, {9047, false}})
        EXPECT_EQ(deducaodafatura(cod), deducao) << cod;
    // Maps the position in the calculation list to the kind stored in the tables. The two differ,
    // so an index must not be used as a kind.
    EXPECT_EQ(especiedafatura(0), 1);
    EXPECT_EQ(especiedafatura(1), 2);
    EXPECT_EQ(especiedafatura(2), 5);
    EXPECT_EQ(especiedafatura(3), 6);
}

TEST_F(TakerInvoiceTest, TheMonthlyAdvanceCarriesTheFee) {
    // The advance is read from item 98 of kind 2, although the key asks for kind 1.
    item(1, 98, "500", 3, 2);
    item(2, 98, "300", 3, 2);
    item(3, 98, "999", 2, 2); // another taker
    item(1, 98, "999", 3, 1); // not the fortnightly calculation
    // 800,00 + 12,5 % = 900,00; without a fee the advance as calculated.
    EXPECT_EQ(adiantamentodafatura(tdm.zco, chave, Money::parse(u"12,5").value()), Money::fromInt(900));
    EXPECT_EQ(adiantamentodafatura(tdm.zco, chave, Money()), Money::fromInt(800));
}

class TakerInvoiceFormTest : public TakerInvoiceTest {
protected:
    // mostrar is replaced before the form is shown, so a preview ends up in visto and previas. The
    // lambda holds this, which is sound because the tests keep the form in a local variable that
    // dies before the fixture.
    std::unique_ptr<Tfdadosfa> abrir(const ChaveDaFatura& c) {
        auto f = std::make_unique<Tfdadosfa>(c, "ESCRITORIO", "06/2026");
        f->mostrar = [this](ReportDocument& d) {
            visto = pdfPages(d).join("\n");
            ++previas;
        };
        f->show();
        // An ASSERT cannot be used here, since it returns without a value. The window has to be
        // active for the later hasFocus() checks to hold.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    QString visto;
    int previas = 0;
};

TEST_F(TakerInvoiceFormTest, WithoutAFeeNothingIsStoredThenTheInvoiceIsStoredAndPrinted) {
    itensdoexemplo();
    auto f = abrir(chave);
    EXPECT_EQ(f->windowTitle(), "  FATURAMENTO  (ESCRITORIO)");
    // The fee is still blank: the form warns, moves the focus to it and stops before storing or
    // previewing.
    f->gerarfatura();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Percentual Administrativo, Sem Ele, Não É Possível Prosseguir"}));
    EXPECT_TRUE(f->campo("taxaadm")->hasFocus());
    EXPECT_EQ(db.scalar("select count(*) from dft"), "0");
    EXPECT_EQ(previas, 0);

    f->campos.setText("taxaadm", "10");
    // Typed in lower case, stored in capitals and printed with initial capitals.
    f->campos.setText("nome", "taxa de administracao");
    f->campos.setText("retencao", "11");
    f->gerarfatura();
    ASSERT_EQ(previas, 1);
    EXPECT_EQ(db.scalar("select dftval || '|' || dftnom || '|' || dftipa || '|' || dftisv from dft"),
              "2980.0000|TAXA DE ADMINISTRACAO|1|1");
    EXPECT_TRUE(visto.contains("DEMONSTRATIVO DE FATURAMENTO (CÁLCULO MENSAL)")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("PERÍODO: 01/06/2026 A 30/06/2026"));
    EXPECT_TRUE(visto.contains("0001 SALARIO 3.000,00 +")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("1001 ADICIONAL 250,00 +"));
    EXPECT_TRUE(visto.contains("5001 INSS 270,00 -"));
    EXPECT_TRUE(visto.contains("Prestação dos Serviços 2.980,00")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("Taxa De Administracao Percentual: 10,00% 298,00")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("SUB-TOTAL 3.278,00"));
    EXPECT_TRUE(visto.contains("Retenção de Inss Percentual: 11,00% 360,58 -")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("Repasse de Refeições 0,00 +")) << "\"IMPRIMIR\": lines of 0,00 too";
    EXPECT_TRUE(visto.contains("VALOR LÍQUIDO DA FATURA 2.917,42"));

    // "NÃO IMPRIMIR": lines 1 to 10 of 0,00 are left out, the net always prints.
    f->campos.setText("semvalores", "0");
    // With no retention the net rises to the sub-total, 3.278,00, and the retention's own line
    // becomes one of those left out.
    f->campos.setText("retencao", "0");
    f->gerarfatura();
    EXPECT_FALSE(visto.contains("Repasse de Refeições")) << visto.toStdString();
    EXPECT_FALSE(visto.contains("Retenção de Inss"));
    EXPECT_TRUE(visto.contains("SUB-TOTAL 3.278,00"));
    EXPECT_TRUE(visto.contains("VALOR LÍQUIDO DA FATURA 3.278,00")) << visto.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from dft"), "1") << "the same invoice, stored again";
}

TEST_F(TakerInvoiceFormTest, AnAmountThatIsNoAmountIsRefusedOnItsFieldAndNothingIsStored) {
    itensdoexemplo();
    auto f = abrir(chave);
    f->campos.setText("taxaadm", "10");
    // The decimal sign is the comma, so "1.5" is refused rather than read as 15 or 1,5.
    f->campos.setText("retencao", "1.5");
    f->gerarfatura();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts()[0].contains("%Ret.Inss")) << mensagens.texts()[0].toStdString();
    EXPECT_TRUE(f->campo("retencao")->hasFocus());
    EXPECT_EQ(db.scalar("select count(*) from dft"), "0");
    EXPECT_EQ(previas, 0);
}

TEST_F(TakerInvoiceFormTest, TheStoredRowIsLoadedWithTheMonthsAdvanceAndANewMonthTakesOnlyTheLastDescription) {
    item(1, 98, "800", 3, 2);
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftnom, dftpin) values "
            "(1, 3, '2026-04-01', 1, 8, 'TAXA DE ABRIL', 11)");
    // May is later than April, so its description wins; its fee, retention and advance of 1 must
    // not be carried into June.
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftnom, dftpin, dftadt) values "
            "(1, 3, '2026-05-01', 1, 12.5, 'TAXA DE MAIO', 11, 1)");
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftnom) values "
            "(1, 3, '2026-05-01', 2, 5, 'TAXA DO ADIANTAMENTO')");
    // June: only May's description of the same kind; the advance 800,00 without a fee.
    auto f = abrir(chave);
    EXPECT_EQ(f->campos.text("nome"), "TAXA DE MAIO");
    EXPECT_EQ(f->campos.values(camposdafatura()).amount("taxaadm"), Money());
    EXPECT_EQ(f->campos.values(camposdafatura()).amount("retencao"), Money());
    EXPECT_EQ(f->campos.values(camposdafatura()).amount("adiantamento"), Money::fromInt(800));
    EXPECT_EQ(f->campos.text("semvalores"), "1");
    // The stored June row with the fee of 12,5: the advance is the month's, 800,00 + 100,00.
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftnom, dftadt) values "
            "(1, 3, '2026-06-01', 1, 12.5, 'TAXA DE JUNHO', 5)");
    f = abrir(chave);
    EXPECT_EQ(f->campos.text("nome"), "TAXA DE JUNHO");
    // The stored advance of 5 gives way to the one calculated again from item 98.
    EXPECT_EQ(f->campos.values(camposdafatura()).amount("adiantamento"), Money::fromInt(900));
    EXPECT_TRUE(f->campo("adiantamento")->isEnabled());
    // The fortnightly invoice keeps the stored advance, and its field is closed.
    f = abrir({1, 3, junho, 2});
    EXPECT_FALSE(f->campo("adiantamento")->isEnabled());
    EXPECT_FALSE(f->campo("descontovt")->isEnabled());
    // June has no row of kind 2, so the description comes from May's row of that kind, not from
    // June's row of kind 1.
    EXPECT_EQ(f->campos.text("nome"), "TAXA DO ADIANTAMENTO");
}

TEST_F(TakerInvoiceFormTest, AFailedStoreShowsTheErrorWindowAndNoDemonstrative) {
    itensdoexemplo();
    // The row must exist beforehand so that storing becomes an update, the operation the trigger
    // blocks; an insert would go through.
    db.exec("insert into dft (dftemp, dfttom, dftmac, dftesp, dfttxa, dftval) values (1, 3, '2026-06-01', 1, 5, 1)");
    db.exec("create exception ex_teste_falha 'falha provocada'");
    db.exec("create trigger tg_teste_falha for dft before update as begin exception ex_teste_falha; end");
    auto f = abrir(chave);
    f->campos.setText("taxaadm", "10");
    f->gerarfatura();
    int erros = 0;
    // Counts just the error windows with this title, so other messages do not disturb the result.
    for (const auto& m : mensagens.shown())
        if (m.kind == "error" && m.title == "udadosfa") ++erros;
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(previas, 0) << "the stale row is not previewed";
    // Neither the typed fee of 10 nor the new total of 2.980,00 reached the row.
    EXPECT_EQ(db.scalar("select dfttxa || '|' || dftval from dft"), "5.0000|1.0000");
}

TEST_F(TakerInvoiceFormTest, TheHubListsTheTakersAndMapsItsKind) {
    Tffattom hub;
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hub));
    EXPECT_EQ(hub.centro.recordCount(), 2);
    // The key takes its taker from the current row of the list, so the cursor is placed on
    // PRODUCAO, code 2, before chave() is called.
    ASSERT_TRUE(hub.centro.locate("pccnom", {"PRODUCAO"}));
    hub.calculo->setCurrentIndex(2);
    const ChaveDaFatura c = hub.chave();
    EXPECT_EQ(c.tomador, 2);
    EXPECT_EQ(c.especie, 5);
    EXPECT_EQ(c.mes, junho);
}

} // namespace
