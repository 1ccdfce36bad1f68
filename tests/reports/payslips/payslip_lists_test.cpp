/*
 * Drives the payslip option form, its two dialogs and the functions that list and build receipts
 * against a test database and a temporary folder. Tests insert workers and payroll items, then
 * either open the lists directly with abrir or work the form through its widgets and keys. Workers
 * are listed under the current centre, and montarrecibos starts from the current rows, so the
 * position of both lists matters. The month of the message dialog is a global, mesdorecibo, and
 * options pass between form instances through an ini file.
 */
#include "app/menu_modules.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/option_files.h"
#include "frame/report/report_document.h"
#include "reports/payslips/payslip_form.h"
#include "reports/payslips/payslip_layouts.h"
#include "reports/payslips/payslip_message_dialog.h"
#include "reports/payslips/payslip_receipts.h"
#include "reports/payslips/receipt_options_dialog.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The payslip option form's lists, messages and options on a real database (June 2025; the fixture's
// plan 5 has "1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO).
class PayslipTest : public PayrollSheetTest {
protected:
    // mesdorecibo outlives a test, and the message test moves it to 2031. Clearing it here keeps
    // that month out of whichever test runs next.
    void SetUp() override {
        PayrollSheetTest::SetUp();
        mesdorecibo = QDate();
    }
    // The word null goes into the statement bare and any other value is quoted, so callers pass a
    // plain date or nothing. The name stored here is W1, W2 and so on; lists that show ANA
    // therefore do not take the name from fun.
    void registro(int cod, const QString& funtes = "null", const QString& funtpe = "null") {
        Worker(1, cod).name(QString("W%1").arg(cod)).admitted(QDate(2020, 1, 1)).insert(db);
        db.exec(QString("update fun set funtes=%1, funtpe=%2, funnct='1985-06-09' where funcod=%3")
                    .arg(funtes == "null" ? funtes : "'" + funtes + "'", funtpe == "null" ? funtpe : "'" + funtpe + "'")
                    .arg(cod));
    }
    // Options, month, company and plan must all be in place before abrircentros, which opens the
    // lists from them. The same object can be opened again with other options, as the tests do to
    // compare lists.
    void abrir(DadosDoRecibo& d, OpcoesDoRecibo o) {
        d.opcoes = o;
        d.mes = junho;
        d.empresa = 1;
        d.plano = 5;
        d.niveiscentro = 2;
        d.abrircentros();
    }
    // Walks the centres and, for each, the workers that belong to the current centre row, giving
    // text such as "PRODUCAO: ANA, DORA". The worker list may be closed, hence the isOpen test in
    // the loop. Afterwards the centres stand at their end, so a test that needs a current centre
    // has to locate one.
    QString listados(DadosDoRecibo& d) {
        QStringList centros;
        for (d.centro.first(); !d.centro.eof(); d.centro.next()) {
            QStringList nomes;
            for (d.funcionarios.first(); d.funcionarios.isOpen() && !d.funcionarios.eof(); d.funcionarios.next())
                nomes << d.funcionarios.field("funnom").asString();
            centros << d.centro.field("pccnom").asString() + ": " + nomes.join(", ");
        }
        return centros.join(" | ");
    }
    // Reads the file itself and not the form, and returns "<falta>" for an absent key, so a key
    // that was never written cannot pass for an empty value.
    QString opcao(const QString& chave) {
        return lersecaoopcoes("TESTE", "frelrec", pasta.path() + "/").texto(chave, "<falta>");
    }
};

TEST_F(PayslipTest, ListsTakeTheCalculationsWorkersByTheirStatementsParts) {
    const QString completo = sqlrecibo::funcionarios(true, 0, 0, 0, false);
    EXPECT_TRUE(completo.contains("inner join CAL c on (c.calemp=d.dmeemp and c.calcod=d.dmecod and c.calmac=:mac and "
                                  "c.calpro=9005 and c.calesp=:esp) "));
    // With the third argument at 0 the limit on funcon is 82, and at 1 it is 83, which lets CAIO
    // in. The last argument switches the centre test from the worker's own d.functa to the item's
    // c.calccc; DORA, whose two centres differ, shows the effect below.
    EXPECT_TRUE(completo.contains("and d.funafp=1 and d.funcon<=82 and d.functa starting with :cta order by d.funnom"));
    EXPECT_TRUE(sqlrecibo::funcionarios(true, 0, 0, 0, true).contains("and c.calccc starting with :cta order by"));
    EXPECT_TRUE(sqlrecibo::funcionarios(true, 0, 1, 0, false).contains("and d.funafp=1 and d.funcon<=83 "));
    EXPECT_TRUE(sqlrecibo::funcionarios(true, 9, 0, 0, false).indexOf("d.funtfu=:tfu") < 0);
    // ANA with a monthly payroll; BETO only a fortnightly one; CAIO in termination (83) dismissed in
    // June; DORA of the office paid by the item's centre; EVA listed but without items.
    for (auto [cod, nome, cta, funcon] : {std::tuple{1, "ANA", "1.001", 0}, {2, "BETO", "1.001", 0},
                                          {3, "CAIO", "1.001", 83}, {4, "DORA", "1.002", 0}, {5, "EVA", "1.001", 0}}) {
        trabalhador({cod, nome, cta, funcon});
        registro(cod, cod == 3 ? "2025-06-20" : "null");
    }
    folhamensal(1);
    // The third argument makes this payroll fortnightly. BETO then has no 9005 item for the
    // monthly calculation and the inner join drops him, until calculo 1 asks for his.
    folhamensal(2, "1.001", 2);
    folhamensal(3);
    folhamensal(4, "1.001"); // DORA's items are charged to production
    // FABIO left in June (funtes), no longer active in the month's record.
    trabalhador({6, "FABIO", "1.001", 90, 0, "null", "null", "2020-01-01", 0});
    registro(6, "2025-06-15");
    folhamensal(6);
    DadosDoRecibo d(tdm.zco);
    OpcoesDoRecibo o;
    o.nivel = 1; // the plan's last level: workers by the items' centre
    abrir(d, o);
    // ESCRITORIO does not appear at all: its only worker is charged to production, and a centre
    // without workers is left out.
    EXPECT_EQ(listados(d), "PRODUCAO: ANA, DORA");
    o.emdesligamento = 1;
    abrir(d, o);
    EXPECT_EQ(listados(d), "PRODUCAO: ANA, CAIO, DORA, FABIO");
    o.nivel = 0; // above it: by the worker's own centre
    o.emdesligamento = 0;
    abrir(d, o);
    // The centre key is matched as a prefix, so "1" takes in both 1.001 and 1.002. DORA is found
    // here through her own centre, 1.002, and no longer through her items.
    EXPECT_EQ(listados(d), "GERAL: ANA, DORA");
    o.calculo = 1;
    abrir(d, o);
    EXPECT_EQ(listados(d), "GERAL: BETO");
    // The quick view lists every monthly record of the centre and loads no items until printing.
    o = OpcoesDoRecibo{};
    o.nivel = 1;
    o.visualizacao = 0;
    abrir(d, o);
    EXPECT_EQ(listados(d), "ESCRITORIO: DORA | PRODUCAO: ANA, BETO, EVA") << "neither CAIO nor FABIO";
    // listados left the centres at their end. Scope 1 prints the current centre, so one has to be
    // chosen before montarrecibos is called.
    d.centro.locate("pccnom", {"PRODUCAO"});
    EXPECT_FALSE(d.cmensal.isOpen());
    const QList<ReciboDoTrabalhador> lista = montarrecibos(d, 1);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].funnom, "ANA");
    // The five items are the salary, INSS and three totals. They are read for the printing
    // although the item list was closed before it, and it is closed again afterwards.
    EXPECT_EQ(lista[0].itens.size(), 5);
    EXPECT_TRUE(lista[2].itens.isEmpty()) << "EVA";
    EXPECT_FALSE(d.cmensal.isOpen()) << "printing over, the quick view loads no items again";
    EXPECT_EQ(d.centro.field("pccnom").asString(), "PRODUCAO");
}

TEST_F(PayslipTest, PrintScopeTakesTheCurrentCentreOrWorkerAndTheLinesOfTheProcedure) {
    for (auto [cod, nome, cta] : {std::tuple{1, "ANA", "1.001"}, {2, "BETO", "1.001"}, {3, "CAIO", "1.002"}}) {
        trabalhador({cod, nome, cta});
        registro(cod);
        folhamensal(cod, cta);
    }
    // This sixth item is what sets BETO apart from ANA, together with the union in his month's
    // record and in fun. The checks on filiado and on the number of lines depend on it.
    item(2, 1, 5008, "35.00", "1.001", 0, "CONTRIBUICAO SINDICAL");
    db.exec("insert into sin (sinemp, sincod, sinnom, sinmen) values (1, 7, 'SINDICATO DOS COMERCIARIOS', 1)");
    db.exec("update dme set funsin=7 where dmecod=2");
    db.exec("update fun set sindic='SINDICATO DOS COMERCIARIOS' where funcod=2");
    DadosDoRecibo d(tdm.zco);
    OpcoesDoRecibo o;
    o.nivel = 1;
    abrir(d, o);
    // The centre comes first because the worker list follows it; BETO could not be located while
    // another centre was current. From this position scope 0 gives all three workers, scope 1 the
    // two of PRODUCAO and scope 2 BETO alone.
    d.centro.locate("pccnom", {"PRODUCAO"});
    d.funcionarios.locate("funnom", {"BETO"});
    EXPECT_EQ(montarrecibos(d, 0).size(), 3);
    EXPECT_EQ(montarrecibos(d, 1).size(), 2);
    // The third argument asks for the lines of the procedure as well, which fill linhas.
    const QList<ReciboDoTrabalhador> um = montarrecibos(d, 2, true);
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].funnom, "BETO");
    EXPECT_TRUE(um[0].filiado);
    EXPECT_EQ(um[0].linhas.size(), 6) << "salary, INSS, the union and the three totals";
    EXPECT_EQ(d.funcionarios.field("funnom").asString(), "BETO") << "the lists stay where they were";
    EXPECT_FALSE(montarrecibos(d, 1)[0].filiado) << "ANA has no union item";
    // A teacher's salary base is the greatest of his contracts.
    db.exec("update dme set funtfu=7 where dmecod=1");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpsal) values (1, 1, 1, 1800.00)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpsal) values (1, 1, 2, 2100.00)");
    tdm.zco.endRead(); // the next read sees them, as the form's next command does
    o.selecao = 7;      // "PROFESSORES"
    abrir(d, o);
    ReciboDoTrabalhador professor;
    // Scope 0 ignores the current rows, so ANA is picked out by name from whatever the teachers'
    // selection lists.
    for (const ReciboDoTrabalhador& r : montarrecibos(d, 0))
        if (r.funnom == "ANA") professor = r;
    EXPECT_EQ(professor.funtfu, 7);
    ASSERT_TRUE(professor.salariocontrato.has_value());
    // The greater of 1800.00 and 2100.00 wins, whatever the order of the contracts. toSqlText
    // writes four decimals, hence "2100.0000".
    EXPECT_EQ(salariobasedorecibo(professor).toSqlText(), "2100.0000");

    ContextoDoRecibo c;
    c.opcoes = o;
    c.mes = junho;
    c.titulo = titulodorecibo(0);
    // BETO's receipt was built before the lists were opened again for the teachers. It is rendered
    // from um, so the present state of d plays no part.
    Tffrtrec1 layout(c, um);
    const ReportDocument doc = renderReport(layout);
    EXPECT_TRUE(doc.pageText(0).contains("FILIADO AO SINDICATO DOS COMERCIARIOS"));
}

TEST_F(PayslipTest, MessagesOfTheMonthAreInsertedThenUpdatedAndAFailedSaveWritesNothing) {
    // The reference lists bring ime rows up to now: a month ahead has none.
    const QDate mes(2031, 1, 1);
    MensagemDoRecibo m = lermensagemdorecibo(tdm.zco, mes);
    EXPECT_FALSE(m.existe);
    EXPECT_EQ(m.felicitartempo, 0);
    mesdorecibo = mes; // the option form's month
    Tfmensrec dialogo;
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), "  MENSAGEM DO RECIBO");
    EXPECT_EQ(dialogo.mensagem1->text(), "");
    // With no row for the month the reader gives 0, yet the dialog starts both combos on 1. The
    // index is what gets stored: after ind_mda moves to 0, the row holds 1 for the time of service
    // and 0 for the birthday.
    EXPECT_EQ(dialogo.ind_mtt->currentIndex(), 1);
    EXPECT_EQ(dialogo.ind_mda->currentIndex(), 1);
    EXPECT_EQ(dialogo.mensagem1->maxLength(), 40);
    dialogo.mensagem1->setText("BOAS FESTAS");
    dialogo.ind_mda->setCurrentIndex(0);
    dialogo.gravar();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    m = lermensagemdorecibo(tdm.zco, mes);
    EXPECT_TRUE(m.existe);
    EXPECT_EQ(m.mensagem1, "BOAS FESTAS");
    EXPECT_EQ(m.felicitartempo, 1);
    EXPECT_EQ(m.felicitaraniversario, 0);
    // A second save updates the row.
    m.mensagem2 = "feliz ano novo";
    gravarmensagemdorecibo(tdm.zco, mes, m);
    EXPECT_EQ(db.scalar("select count(*) from ime where indmac='2031-01-01'"), "1");
    EXPECT_EQ(lermensagemdorecibo(tdm.zco, mes).mensagem2, "FELIZ ANO NOVO");
    // A save the database refuses is rolled back, shown with its unit, and the dialog stays open.
    db.exec("create exception e_teste_mensagem 'Mensagem recusada'");
    // The trigger fires on updates only and refuses a single value of indmea, the column behind
    // mensagem1. It works here because the month already has its row, so the dialog's save is an
    // update.
    db.exec("create trigger t_teste_mensagem for ime before update as begin "
            "if (new.indmea = 'RECUSADA') then exception e_teste_mensagem; end");
    Tfmensrec outro;
    outro.show();
    EXPECT_EQ(outro.mensagem1->text(), "BOAS FESTAS");
    EXPECT_EQ(outro.ind_mda->currentIndex(), 0);
    outro.mensagem1->setText("RECUSADA");
    outro.mensagem2->setText("NAO GRAVA");
    outro.gravar();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].kind, "error");
    EXPECT_EQ(mensagens.shown()[0].title, "umensrec");
    EXPECT_TRUE(outro.isVisible());
    // mensagem2 was changed in the same save and its own value was acceptable. Finding the old
    // text proves that the whole save was undone, not just the refused column.
    EXPECT_EQ(lermensagemdorecibo(tdm.zco, mes).mensagem2, "FELIZ ANO NOVO");
    EXPECT_EQ(db.scalar("select count(*) from ime where indmea='RECUSADA'"), "0");
    outro.reject();
}

TEST_F(PayslipTest, OptionFormKeepsEachCombosIndexAndFollowsTheSelection) {
    {
        Tfrelrec form;
        form.pastaopcoes = pasta.path() + "/";
        form.show();
        EXPECT_EQ(form.windowTitle(), "  RECIBOS DE PAGAMENTO");
        // Read straight after show, so these are the defaults the form has already written to a
        // new file, before anything is chosen.
        for (auto [chave, valor] : {std::pair{"selecao", "0"}, {"calculo", "0"}, {"cpf_rge", "1"},
                                    {"centrofuncionario", "1"}, {"visualizacao", "1"}, {"pagina", "0"}})
            EXPECT_EQ(opcao(chave), valor) << chave;
        EXPECT_EQ(form.nivel->itemText(1), "002");
        // "AVULSOS" offers only the monthly and fortnightly calculations.
        form.calculo->setCurrentIndex(3);
        EXPECT_EQ(form.tipocalculo(), 6);
        form.selecao->setCurrentIndex(3);
        EXPECT_EQ(form.calculo->count(), 2);
        EXPECT_EQ(form.calculo->currentIndex(), 0);
        EXPECT_EQ(form.tipocalculo(), 1);
        // "DIRETORES" opens on the pro-labore receipt; another selection forces the centre options.
        form.descricaocentro->setCurrentIndex(1);
        form.centrofuncionario->setCurrentIndex(0);
        form.selecao->setCurrentIndex(1);
        EXPECT_EQ(form.modelo->currentText(), "RECIBO DE PRÓ-LABORE");
        EXPECT_EQ(form.centrofuncionario->currentIndex(), 1);
        EXPECT_EQ(form.descricaocentro->currentIndex(), 0);
        EXPECT_FALSE(form.centrofuncionario->isEnabled());
        EXPECT_TRUE(form.imprimir->isEnabled()) << "the pro-labore receipt prints";
        // The models depend on the selection. This one reaches index 10, while selection 0 has ten
        // models and so ends at index 9.
        form.selecao->setCurrentIndex(6);
        EXPECT_EQ(form.modelo->itemText(10), QString("RECIBO DE QUITAÇÃO ESTAGIÁRIO (RESCISÃO)"));
        form.selecao->setCurrentIndex(0);
        EXPECT_EQ(form.modelo->count(), 10);
        form.modelo->setCurrentIndex(9);
        EXPECT_TRUE(form.pagina->isEnabled());
        EXPECT_EQ(form.pagina->count(), 3);
        EXPECT_TRUE(form.imprimir->isEnabled());
        // Page, calculation and view are each moved off their default, so the values found in the
        // file after the form closes cannot be the ones written when it opened.
        form.pagina->setCurrentIndex(2);
        form.calculo->setCurrentIndex(2);
        EXPECT_EQ(form.tipocalculo(), 5);
        EXPECT_FALSE(form.emdesligamento->isEnabled());
        form.visualizacao->setCurrentIndex(0);
        form.done(0);
    }
    EXPECT_EQ(opcao("modelo"), "9");
    EXPECT_EQ(opcao("pagina"), "2");
    EXPECT_EQ(opcao("calculo"), "2");
    EXPECT_EQ(opcao("visualizacao"), "0");
    // A key that holds no number takes its default; the view is not read back.
    QFile ini(pasta.path() + "/TESTE.ini");
    // The first form is gone by now, so nothing else writes the file while it is changed. Opening
    // it as WriteOnly empties it, which is why the whole text is read first and written back
    // complete.
    QByteArray texto = [&] {
        ini.open(QIODevice::ReadOnly);
        return ini.readAll();
    }();
    ini.close();
    texto.replace("cpf_rge=1", "cpf_rge=abc");
    ini.open(QIODevice::WriteOnly);
    ini.write(texto);
    ini.close();
    Tfrelrec form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    EXPECT_EQ(form.modelo->currentIndex(), 9);
    EXPECT_EQ(form.pagina->currentIndex(), 2);
    EXPECT_EQ(form.calculo->currentIndex(), 2);
    EXPECT_EQ(form.cpf_rge->currentIndex(), 1);
    // The file holds 0 for the view, yet the form opens on 1, while model, page and calculation
    // come back as saved.
    EXPECT_EQ(form.visualizacao->currentIndex(), 1);
    form.done(0);
}

TEST_F(PayslipTest, PrintCommandLeavesTheItemsWhole) {
    trabalhador({1, "ANA"});
    registro(1);
    folhamensal(1);
    Tfrelrec form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    // A month that is no month is refused, with nothing listed.
    form.mesinformado->setText("13/2025");
    EXPECT_FALSE(form.entrarnasgrades());
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_FALSE(form.recibos.centro.isOpen());
    form.mesinformado->setDate(junho);
    ASSERT_TRUE(form.entrarnasgrades());
    form.liquidozerado->setCurrentIndex(0);
    ContextoDoRecibo c;
    c.opcoes = form.recibos.opcoes;
    c.mes = junho;
    // Scope 0 passes over every worker to build the receipts, and the row count after rendering
    // checks that this left the form's item list unfiltered.
    auto layout = form.layoutdomodelo(c, montarrecibos(form.recibos, 0));
    ASSERT_NE(layout, nullptr);
    const ReportDocument d = renderReport(*layout);
    EXPECT_TRUE(d.pageText(0).contains("ANA"));
    EXPECT_EQ(form.recibos.cmensal.recordCount(), 5) << "the item grid shows every item after the preview";
    // "LISTA DE LÍQUIDOS PARA ASSINATURA", "Lista Detalhada" dated in the receipt options.
    c.opcoes.modelo = 4;
    form.modelodalista = 1;
    form.datapagamentorecibo = QDate(2026, 8, 5);
    auto lista = form.layoutdomodelo(c, montarrecibos(form.recibos, 0));
    ASSERT_NE(lista, nullptr);
    const QString p = renderReport(*lista).pageText(0);
    EXPECT_TRUE(p.contains("Nome: ANA")) << p.toStdString();
    EXPECT_TRUE(p.contains("Valor: "));
    EXPECT_TRUE(p.contains("05/08/2026"));
    form.done(0);
}

TEST_F(PayslipTest, ReceiptOptionsKeepWhatWasTypedEvenWhenCancelled) {
    // The answer depends on the first two numbers together with the model's name; true means that
    // the receipt options must be asked for before printing.
    EXPECT_TRUE(pedeopcoesdorecibo(0, 4, "LISTA DE LÍQUIDOS PARA ASSINATURA"));
    EXPECT_TRUE(pedeopcoesdorecibo(3, 2, "RECIBO C/ DESCRITIVO (MODELO I)"));
    EXPECT_TRUE(pedeopcoesdorecibo(4, 0, "EST LAB 02 (MATRICIAL IMPRESSÃO WINDOWS)"));
    EXPECT_FALSE(pedeopcoesdorecibo(0, 6, "LASER OU JATO FOLHA A4 SEM LOGOTIPO"));
    TextosDoRecibo textos;
    Tfopcrpa dialogo(textos);
    dialogo.show();
    EXPECT_EQ(dialogo.data(), QDate::currentDate());
    EXPECT_EQ(dialogo.opcaomodelo(), 0);
    EXPECT_EQ(dialogo.descritivorpa->text(), "servicos diversos");
    EXPECT_EQ(dialogo.outroscreditos->text(), QString("||  - OUTROS CRÉDITOS"));
    EXPECT_EQ(dialogo.outrosdebitos->maxLength(), 40);
    // Real key strokes go in at the end of the present text, and the result comes back in small
    // letters. The other field is filled with setText and keeps its capitals.
    QTest::keyClicks(dialogo.descritivorpa, " E MAIS");
    dialogo.outrosdebitos->setText("V  - DESCONTOS DIVERSOS");
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    // Escape ends with 2, which is neither QDialog::Rejected (0) nor QDialog::Accepted (1), and
    // the texts are written back to textos all the same.
    EXPECT_EQ(dialogo.result(), 2);
    EXPECT_EQ(textos.descritivorpa, "servicos diversos e mais");
    EXPECT_EQ(textos.outrosdebitos, "V  - DESCONTOS DIVERSOS");
}

TEST_F(PayslipTest, F5WritesTheTextFileAndAsksBeforeReplacingOne) {
    trabalhador({1, "ANA"});
    registro(1);
    folhamensal(1);
    // Short bank numbers are chosen so that the heading shows the padding: branch 123 becomes
    // 000123, and the account gets leading zeros too.
    db.exec("update dme set funccc=1, funnbc='341', funcag='123', funcco='45678', funsal=2500 where dmecod=1");
    Tfrelrec form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    form.mesinformado->setDate(junho);
    const QString nome = "HOL_MEN_FUN_001_06_2025.txt";
    const QString caminho = pasta.path() + "/" + nome;
    // With the lists still closed, F5 (with any modifier) opens them first, then writes the file.
    ASSERT_FALSE(form.recibos.centro.isOpen());
    QTest::keyClick(&form, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Arquivo " + nome + " gerado na pasta " + pasta.path()});
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    arquivo.close();
    // One worker alone: 5 heading lines, 2 item lines (salary, INSS), 8 closing lines, each ended by CR LF.
    EXPECT_EQ(bytes.count("\r\n"), 15);
    // As many LF as CR LF means that no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\n"), 15);
    // Splitting at LF leaves the CR on each piece, the extra 1 in the length below: 2 + 90 + 27 +
    // 89 + 1 = 209. Index 4 is the last heading line, 5 and 6 are the items and 7 is the first
    // closing line.
    const QList<QByteArray> linhas = bytes.split('\n');
    EXPECT_TRUE(linhas[4].contains("341/000123/0000000045678      JUNHO/25             2.500,00")) << linhas[4].data();
    EXPECT_TRUE(linhas[5].startsWith("21SALARIO")) << linhas[5].data();
    EXPECT_TRUE(linhas[6].startsWith(" 1INSS")) << linhas[6].data();
    EXPECT_TRUE(linhas[7].startsWith("31         0,00             2.500,00")) << linhas[7].data();
    EXPECT_EQ(linhas[5].size(), 2 + 90 + 27 + 89 + 1) << "the last worker alone, plus the CR";

    // A file of that name (the analytic sheet's F4 writes the same name) is replaced only when the user
    // says so.
    writeFileAtomically(caminho, "FOLHA");
    mensagens.clear();
    mensagens.answerNo();
    form.gerararquivotexto();
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "FOLHA");
    arquivo.close();
    mensagens.answerYes();
    form.gerararquivotexto();
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The same lists give the same bytes as the first F5, so the old content is replaced whole and
    // not appended to.
    EXPECT_EQ(arquivo.readAll(), bytes);
    arquivo.close();

    // A file that cannot be written: the error window of the form, no file left.
    QFile::remove(caminho);
    // A directory that bears the file's name makes the write fail without touching permissions.
    // The final check counts files only, hidden ones included, so a temporary file left behind by
    // the write would show up.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(nome));
    mensagens.clear();
    form.gerararquivotexto();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].kind, "error");
    EXPECT_EQ(mensagens.shown()[0].title, "urelrec");
    EXPECT_TRUE(QFileInfo(caminho).isDir());
    EXPECT_EQ(QDir(pasta.path()).entryList({"*HOL_*"}, QDir::Files | QDir::Hidden), QStringList{});
    form.done(0);
}

TEST_F(PayslipTest, CtrlF6WritesTheXmlFileIntoTheChosenFolder) {
    trabalhador({1, "ANA"});
    registro(1);
    folhamensal(1);
    Tfrelrec form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    form.mesinformado->setDate(junho);
    QString proposta;
    // Stands in for the folder dialog: it notes the proposed path and returns an empty string,
    // which the form takes as a cancel. The folder already exists by then, because it is created
    // before the user is asked.
    form.escolherpasta = [&](const QString& p) {
        proposta = p;
        return QString();
    };
    // Cancelled: no file, the focus back on the centres.
    QTest::keyClick(&form, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(proposta).isDir()) << "the proposed folder is created: " << proposta.toStdString();
    EXPECT_TRUE(proposta.startsWith(pasta.path() + "/arquivos/")) << proposta.toStdString();
    EXPECT_TRUE(proposta.endsWith("/RECIBOS XML/2025_06")) << proposta.toStdString();
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_EQ(QDir(proposta).entryList(QDir::Files), QStringList{});

    form.escolherpasta = [&](const QString& p) { return p; };
    QTest::keyClick(&form, Qt::Key_F6, Qt::ControlModifier);
    const QString nome = "MENSAL_FUNCIONARIOS_06_2025.XML";
    EXPECT_EQ(mensagens.texts("information"), QStringList{proposta + "/" + nome + " Foi Gerado Com Sucesso!"});
    QFile arquivo(proposta + "/" + nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray xml = arquivo.readAll();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_EQ(xml.count("<trabalhador>"), 1);
    EXPECT_TRUE(xml.contains("<grupoSALARIO>")) << xml.data();
    EXPECT_TRUE(xml.contains("<nomefuncionario>ANA</nomefuncionario>"));
    // The net pay item is in the payroll, but its code must not reach the file.
    EXPECT_FALSE(xml.contains("9005"));

    // A folder that cannot be written: the error window of the form, no file.
    mensagens.clear();
    // Neither level of this path exists. The form must report the failure and not create the
    // folders, which is why the upper one is looked for.
    form.escolherpasta = [&](const QString&) { return pasta.path() + "/nao/existe"; };
    form.gerararquivoxml();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].kind, "error");
    EXPECT_EQ(mensagens.shown()[0].title, "urelrec");
    EXPECT_FALSE(QFileInfo::exists(pasta.path() + "/nao"));
    form.done(0);
}

TEST_F(PayslipTest, ReceiptsReadTheWorkersDayEntriesOfTheirTableInDateOrder) {
    db.exec("insert into pga (pgaemp, pgamac, pgacod, pgaseq, pgadia, pganum, pgaref, pgaval) values "
            "(1, '2025-06-01', 7, 1, '2025-06-20', 102, 'PINTURA', 400)");
    // The second entry in sequence has the earlier date, so the order of the result shows that the
    // date decides. The July row below checks that other months stay out.
    db.exec("insert into pga (pgaemp, pgamac, pgacod, pgaseq, pgadia, pganum, pgaref, pgaval) values "
            "(1, '2025-06-01', 7, 2, '2025-06-03', 101, 'REPAROS', 600)");
    db.exec("insert into pga (pgaemp, pgamac, pgacod, pgaseq, pgadia, pganum, pgaref, pgaval) values "
            "(1, '2025-07-01', 7, 1, '2025-07-03', 103, 'OUTRO MES', 1)");
    db.exec("insert into pta (ptaemp, ptamac, ptacod, ptaseq, ptadia, ptanum, ptaref, ptaval) values "
            "(1, '2025-06-01', 7, 1, '2025-06-05', 900, 'FRETE SP', 2500)");
    db.exec("insert into pav (pavemp, pavmac, pavcod, pavseq, pavdia, pavqtd, pavref, pavval, pavnpc) values "
            "(1, '2025-06-01', 7, 1, '2025-06-02', 15.5, 'DESCARGA', 40, 'PORTO')");
    // The second argument chooses the table: 4 reads pga, 5 reads pta and 3 reads pav. Rows of pav
    // hold a quantity and a unit value, so their total is worked out, while the other two store
    // it.
    const QList<EntradaDoRecibo> rpa = lerentradasdorecibo(tdm.zco, 4, 1, junho, 7);
    ASSERT_EQ(rpa.size(), 2);
    EXPECT_EQ(rpa[0].numero, "101");
    EXPECT_EQ(rpa[0].dia, QDate(2025, 6, 3));
    EXPECT_EQ(rpa[1].total, *Money::parse(u"400.00"));
    const QList<EntradaDoRecibo> frete = lerentradasdorecibo(tdm.zco, 5, 1, junho, 7);
    ASSERT_EQ(frete.size(), 1);
    EXPECT_EQ(frete[0].numero, "900");
    const QList<EntradaDoRecibo> avulso = lerentradasdorecibo(tdm.zco, 3, 1, junho, 7);
    ASSERT_EQ(avulso.size(), 1);
    EXPECT_EQ(avulso[0].quantidade, *Money::parse(u"15.50"));
    EXPECT_EQ(avulso[0].total, *Money::parse(u"620.00")) << "15,5 x 40,00";
    EXPECT_EQ(avulso[0].centro, "PORTO");
    // A code that is not in the catalogue gives an empty name and no error.
    EXPECT_EQ(nomedoitemdocatalogo(tdm.zco, 1, 999999), QString());
}
