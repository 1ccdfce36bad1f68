// The salary controls' printed layouts, built from their forms on a real database and read back from PDF.
#include "reports/controls/salary/history_report.h"
#include "reports/controls/salary/salary_reports.h"
#include "reports/reports_menu.h"

#include "controls/salary/positions_availability.h"
#include "controls/salary/positions_forms.h"
#include "controls/salary/salary_change_forms.h"
#include "controls/salary/salary_correction_form.h"
#include "controls/salary/salary_tables.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/report/report_document.h"
#include "frame/report/report_preview.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_pdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class SalaryReports : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        atual().niveiscentro = 2;
        Establishment(3, 21).name("LOJA CENTRAL").insert(db);
        db.exec("update emp set empeco='RUA DAS FLORES, 10', empcgm='12.345.678/0001-90', emptip=0 where empcod=21");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 2, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 11, '1.02', 'FABRICA', 2, 1)");
        db.exec("insert into car (empreg, carcod, carnom, carcbo, carqcd) values (3, 7, 'VENDEDOR', '521110', 3)");
        db.exec("insert into car (empreg, carcod, carnom, carcbo, carqcd) values (3, 8, 'GERENTE', '142305', 9)");
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2020, 1, 6)).salary("1000.0000").insert(db);
        Worker(21, 2).employer(3).name("BIA").admitted(QDate(2021, 5, 3)).salary("2000.0000").insert(db);
        db.exec("update fun set funpcc=10, functa='1.01', centro='VENDAS', funcar=7, funcbo='521110', "
                "funcao='VENDEDOR', funcon=0 where funemp=21");
    }
    static QString texto(ReportLayout& layout) { return pdfPages(layout).join("\n"); }
};

// The levels' list with its header: establishment, registration with its prefix, month and title.
TEST_F(SalaryReports, TheLevelsListPrintsEachRowOfTheRegistrysList) {
    const int nivel = inserirnivel(dm->zco, 21, QDate(2024, 3, 1), "OPERACIONAL");
    FaixaSalarial f;
    f.nivcod = nivel;
    f.nivdes = "OPERACIONAL";
    f.tabdes = "FAIXA A";
    f.tabsal = Money::fromCents(185050);
    gravarfaixa(dm->zco, 21, QDate(2024, 3, 1), f);
    Dataset lista(dm->zco);
    lista.setSql("select * from sp_tabeladeniveis (:emp, :mac)");
    lista.setParam("emp", 21);
    lista.setParam("mac", QDate(2024, 3, 1));
    lista.open();
    ASSERT_EQ(lista.recordCount(), 2);
    auto layout = montarrelatoriodeniveis(lista);
    EXPECT_EQ(layout->caption, "  NÍVEIS DE SALÁRIO");
    const QString p = texto(*layout);
    EXPECT_TRUE(p.contains("LOJA CENTRAL")) << p.toStdString();
    EXPECT_TRUE(p.contains("RUA DAS FLORES, 10"));
    EXPECT_TRUE(p.contains("Cnpj: 12.345.678/0001-90"));
    EXPECT_TRUE(p.contains("MARCO/2024"));
    EXPECT_TRUE(p.contains("CADASTRO DE NÍVEIS DE SALÁRIO"));
    EXPECT_TRUE(p.contains("DESCRIÇÃO SALÁRIO"));
    EXPECT_TRUE(p.contains("OPERACIONAL"));
    EXPECT_TRUE(p.contains("FAIXA A 1.850,50")) << p.toStdString();
}

// The correction prints the result list as it stands, its title naming the reason and the percentage; the
// tables option prints the levels' columns; a short registration keeps its prefix.
TEST_F(SalaryReports, TheCorrectionPrintsTheSimulatedListUnderItsTitle) {
    db.exec("update emp set empcgm='123456', emptip=1 where empcod=21");
    Tfaumento f;
    f.show();
    processar();
    f.opcao->setCurrentIndex(1);
    f.percentual->setText("10");
    f.motivo->setText("DISSIDIO");
    f.simular();
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    auto layout = montarrelatoriodacorrecao(f.funcionarios, true, "DISSIDIO", "10");
    EXPECT_EQ(layout->nomedorelatorio, QString("CORREÇÃO SALARIAL (DISSIDIO 10%)"));
    const QString p = texto(*layout);
    EXPECT_TRUE(p.contains("Cei: 123456")) << p.toStdString();
    EXPECT_TRUE(p.contains("Funcionário C. de Custos Admissão Sal. Anterior Sal. Corrigido"));
    // 1,000.00 x 1.10 = 1,100.00; 2,000.00 x 1.10 = 2,200.00.
    EXPECT_TRUE(p.contains("ANA VENDAS 06/01/2020 1.000,00 1.100,00")) << p.toStdString();
    EXPECT_TRUE(p.contains("BIA VENDAS 03/05/2021 2.000,00 2.200,00"));

    auto tabelas = montarrelatoriodacorrecao(f.funcionarios, false, "DISSIDIO", "10");
    EXPECT_NE(dynamic_cast<Tffrtaumt*>(tabelas.get()), nullptr);
    EXPECT_EQ(tabelas->nomedorelatorio, QString("CORREÇÃO TABELA SALARIAL (DISSIDIO 10%)"));
    EXPECT_TRUE(texto(*tabelas).contains("Descrição do Nível Descrição da Tabela Valor Anterior Valor Corrigido"));
}

// Monthly snapshots for the positions: VENDEDOR held by ANA and BIA, GERENTE by nobody.
void ocupacao(const TempDatabase& db) {
    for (int cod : {1, 2})
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funcar, funcon, funtfu, funafp, funpcc) "
                        "values (21, %1, '2024-03-01', 7, 0, 0, 1, 10)")
                    .arg(cod));
}

// Only centres with positions print, each with its titles and lines; the list comes back to its centre.
TEST_F(SalaryReports, ThePositionsByCentreLeaveOutCentresWithoutPositions) {
    ocupacao(db);
    inserircargonocentro(dm->zco, 21, 11, "1.02", "FABRICA", 7, "VENDEDOR");
    gravarquantidadecargo(dm->zco, 21, 3, 11, 7, 5);
    Tfcontcar f;
    f.show();
    processar();
    ASSERT_EQ(f.centros.recordCount(), 2);
    f.centros.setRow(1);
    auto todos = montarrelatoriodecargosporcentro(f.centros, f.cargos, [&] { f.abrircargos(); }, false);
    EXPECT_EQ(f.centros.row(), 1);
    EXPECT_EQ(f.cargos.recordCount(), 1);
    const QString p = texto(*todos);
    EXPECT_TRUE(p.contains("CONTROLE DE CARGOS POR CENTRO DE CUSTOS")) << p.toStdString();
    EXPECT_TRUE(p.contains("FABRICA"));
    EXPECT_FALSE(p.contains("VENDAS"));
    EXPECT_EQ(p.count("Cargo/Função Disponível Preenchido Resultado"), 1);
    // The occupied count is the centre's snapshots: none in FABRICA, so 0 - 5 = -5.
    EXPECT_TRUE(p.contains("VENDEDOR 5 0 -5")) << p.toStdString();

    f.centros.setRow(0);
    const QString atual = texto(*montarrelatoriodecargosporcentro(f.centros, f.cargos, [&] { f.abrircargos(); }, true));
    EXPECT_FALSE(atual.contains("FABRICA"));
    EXPECT_FALSE(atual.contains("Cargo/Função"));
}

// The normal list with the sums of its printed lines at four digits.
TEST_F(SalaryReports, TheNormalPositionsPrintTheirTotalsWithFourDigits) {
    ocupacao(db);
    Tfcontca2 f;
    f.show();
    processar();
    ASSERT_EQ(f.cargos.recordCount(), 2);
    auto layout = montarrelatoriodecargosnormal(f.cargos);
    const QString p = texto(*layout);
    EXPECT_TRUE(p.contains("CONTROLE DE CARGOS (NORMAL)")) << p.toStdString();
    EXPECT_TRUE(p.contains("VENDEDOR 3 2 -1"));
    EXPECT_TRUE(p.contains("GERENTE 9 0 -9"));
    TotaisCargos t;
    t.somar(3, 2, -1);
    t.somar(9, 0, -9);
    // 3 + 9 planned, 2 occupied, -10 the balance.
    EXPECT_TRUE(p.contains("0012 0002 " + t.texto(t.resultado))) << p.toStdString();
    // A second printing counts afresh.
    EXPECT_EQ(texto(*layout).count("0012 0002"), 1);
}

class HistoryReport : public SalaryReports {
protected:
    void SetUp() override {
        SalaryReports::SetUp();
        historico("2024-02-01", "VENDAS", "FABRICA", "  MUDANCA\r DE SETOR  ", "1000", "1100", "MERITO");
        historico("2024-03-01", "FABRICA", "VENDAS", "RETORNO", "1100", "1250", "PROMOCAO");
    }
    void historico(const char* mac, const char* cen1, const char* cen2, const char* mot1, const char* sal1,
                   const char* sal2, const char* mot3) {
        db.exec(QString("insert into tce (tceemp, tcecod, tcemac, tcecen1, tcecen2, tcemot1, tcenca1, tcenca2, "
                        "tcesal1, tcesal2, tcemot3) values (21, 1, '%1', '%2', '%3', '%4', 'VENDEDOR', "
                        "'GERENTE', %5, %6, '%7')")
                    .arg(mac, cen1, cen2, mot1, sal1, sal2, mot3));
    }
    static std::unique_ptr<Tffrtccs> historicode(Tfcecasa& l, int modelo, bool somenteatual) {
        return montarhistoricodesalarios(l.funcionarios, l.historico, [&l] { l.abrirhistorico(); }, modelo,
                                         somenteatual);
    }
    std::unique_ptr<Tfcecasa> lista() {
        auto f = std::make_unique<Tfcecasa>();
        f->show();
        processar();
        return f;
    }
};

// Model 1: a worker without history prints nothing; the reasons print trimmed, without carriage returns.
TEST_F(HistoryReport, ModelOnePrintsTheWorkersWithHistoryOneLineAChange) {
    auto l = lista();
    ASSERT_EQ(l->funcionarios.recordCount(), 2);
    l->funcionarios.setRow(1); // BIA
    auto layout = historicode(*l, 0, false);
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->page.landscape);
    EXPECT_EQ(l->funcionarios.row(), 1);
    const QString p = texto(*layout);
    EXPECT_TRUE(p.contains("IMPRESSÃO DE RELATORIO")) << p.toStdString();
    EXPECT_TRUE(p.contains("ANA"));
    EXPECT_FALSE(p.contains("BIA"));
    EXPECT_TRUE(p.contains("Mês e Ano Centro de Custos Anterior Centro de Custos Atual Motivo Função Anterior "
                           "Função Atual Motivo Salário Ant. Salário Atual Motivo"));
    EXPECT_TRUE(p.contains("02/2024 VENDAS FABRICA MUDANCA DE SETOR VENDEDOR GERENTE 1.000,00 1.100,00 MERITO"))
        << p.toStdString();
    EXPECT_TRUE(p.contains("03/2024 FABRICA VENDAS RETORNO VENDEDOR GERENTE 1.100,00 1.250,00 PROMOCAO"));
    EXPECT_EQ(motivoimpresso("  MUDANCA\r\n DE SETOR  "), "MUDANCA\n DE SETOR");
}

// The routine takes the rows, no form open: the workers, and a reading that fills the history of the
// current one; the workers are walked in order and the rows come back to the one they were on.
TEST_F(HistoryReport, TheHistoryPrintsFromRowsWithoutTheList) {
    Dataset funcionarios(dm->zco), historico(dm->zco);
    funcionarios.setSql("select funcod, funnom from fun where funemp=21 order by funnom");
    funcionarios.open();
    ASSERT_EQ(funcionarios.recordCount(), 2);
    QList<int> lidos;
    auto ler = [&] {
        historico.close();
        historico.setSql("select * from tce where tceemp=21 and tcecod=:cod order by tcemac");
        historico.setParam("cod", funcionarios.field("funcod").asInteger());
        historico.open();
        lidos << int(funcionarios.field("funcod").asInteger());
    };
    QObject::connect(&funcionarios, &Dataset::currentRowChanged, ler);
    funcionarios.setRow(1);
    lidos.clear();
    const QString p = texto(*montarhistoricodesalarios(funcionarios, historico, ler, 0, false));
    EXPECT_EQ(lidos, (QList<int>{1, 2})); // ANA, then BIA, where the rows were
    EXPECT_EQ(funcionarios.row(), 1);
    EXPECT_TRUE(p.contains("02/2024 VENDAS FABRICA MUDANCA DE SETOR VENDEDOR GERENTE 1.000,00 1.100,00 MERITO"))
        << p.toStdString();
    EXPECT_FALSE(p.contains("BIA"));
}

// Model 2: two lines a change, the previous values above.
TEST_F(HistoryReport, ModelTwoPutsThePreviousValuesAboveTheCurrentOnes) {
    auto l = lista();
    const QString p = texto(*historicode(*l, 1, false));
    EXPECT_TRUE(p.contains("Centro de Custos Anterior Função Anterior Salário Anterior")) << p.toStdString();
    EXPECT_TRUE(p.contains("Mês e Ano Centro de Custos Atual Motivo Função Atual Motivo Salário Atual Motivo"));
    EXPECT_TRUE(p.contains("VENDAS VENDEDOR 1.000,00\n02/2024 FABRICA MUDANCA DE SETOR GERENTE 1.100,00 MERITO"))
        << p.toStdString();
}

// One month without changes prints no worker; the current worker alone prints only its history.
TEST_F(HistoryReport, TheMonthAndWorkerOptionsNarrowTheReport) {
    auto l = lista();
    l->opcaomes = 1;
    l->mesrelatorio = QDate(2024, 1, 1);
    EXPECT_FALSE(texto(*historicode(*l, 0, false)).contains("ANA"));
    l->mesrelatorio = QDate(2024, 3, 1);
    const QString marco = texto(*historicode(*l, 0, false));
    EXPECT_TRUE(marco.contains("RETORNO"));
    EXPECT_FALSE(marco.contains("MERITO"));
    l->opcaomes = 0;
    l->funcionarios.setRow(1);
    EXPECT_FALSE(texto(*historicode(*l, 0, true)).contains("ANA"));
    l->funcionarios.setRow(0);
    EXPECT_TRUE(texto(*historicode(*l, 0, true)).contains("ANA"));
}

// The rules between the columns follow the tallest reason, ending 2 pixels above the row's foot.
TEST_F(HistoryReport, TheColumnRulesFollowTheTallestReason) {
    db.exec("update tce set tcemot3='MOTIVO LONGO QUE OCUPA VARIAS LINHAS NA COLUNA ESTREITA' "
            "where tcemac='2024-03-01'");
    auto l = lista();
    auto layout = historicode(*l, 0, true);
    const ReportDocument doc = renderReport(*layout);
    ASSERT_EQ(doc.pageCount(), 1);
    std::map<int, std::vector<const DrawOp*>> regras;
    std::map<int, qreal> topo, pe;
    for (const DrawOp& op : doc.pages[0].ops) {
        if (op.band != BandKind::Detail) continue;
        if (op.kind == DrawOp::Line) regras[op.bandSerial].push_back(&op);
        if (op.kind == DrawOp::Text) {
            topo[op.bandSerial] = topo.count(op.bandSerial) ? std::min(topo[op.bandSerial], op.rect.top() - 1) : op.rect.top() - 1;
            pe[op.bandSerial] = std::max(pe[op.bandSerial], op.rect.bottom());
        }
    }
    std::vector<qreal> alturas;
    for (const auto& [serial, linhas] : regras) {
        ASSERT_EQ(linhas.size(), 9u);
        for (const DrawOp* r : linhas)
            EXPECT_DOUBLE_EQ(r->line.y2() - r->line.y1(), linhas.front()->line.y2() - linhas.front()->line.y1());
        alturas.push_back(linhas.front()->line.y2() - linhas.front()->line.y1());
    }
    ASSERT_EQ(alturas.size(), 2u);
    EXPECT_DOUBLE_EQ(alturas[0], 13); // a band of 15
    EXPECT_GT(alturas[1], 26);        // the long reason takes several lines
}

// The options start on their first items and the competence; Esc closes them as accepted.
TEST_F(HistoryReport, TheOptionsStartOnTheirFirstItemsAndEscAccepts) {
    Tfopcrel o;
    o.show();
    processar();
    EXPECT_EQ(o.windowTitle(), "  OPÇÕES DE IMPRESSÃO");
    EXPECT_TRUE(o.modeloselecionado[0]->isChecked());
    EXPECT_TRUE(o.opcaomeseano[0]->isChecked());
    EXPECT_TRUE(o.opcaoimpressao[0]->isChecked());
    EXPECT_EQ(o.opcaomesinformado->date(), QDate(2024, 3, 1));
    o.opcaoimpressao[1]->setChecked(true);
    EXPECT_EQ(Tfopcrel::escolhido(o.opcaoimpressao), 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    for (int i = 0; i < 2 && o.isVisible(); ++i) {
        o.modeloselecionado[0]->setFocus();
        QApplication::sendEvent(&o, &esc);
    }
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.result(), QDialog::Accepted);
}

// IMPRIMIR of the control list: the options chosen (model 2, one month) print that month's changes in two
// lines; afterwards the list is back on every month, so the next printing starts from all of them.
TEST_F(HistoryReport, PrintingFromTheListTakesTheOptionsAndThenGoesBackToEveryMonth) {
    auto l = lista();
    QStringList vistos;
    int paginas = -1;
    QStringList textos;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* o = qobject_cast<Tfopcrel*>(modal)) {
            vistos << o->windowTitle();
            o->modeloselecionado[1]->setChecked(true);
            o->opcaomeseano[1]->setChecked(true);
            o->opcaomesinformado->setDate(QDate(2024, 2, 1));
            o->findChild<QPushButton*>("prosseguir")->click();
        } else if (auto* p = qobject_cast<ReportPreview*>(modal)) {
            vistos << p->windowTitle();
            paginas = p->pageCount();
            for (const RenderedPage& pagina : p->document().pages)
                for (const DrawOp& op : pagina.ops)
                    textos << op.text;
            p->reject();
        }
    });
    timer.start(10);
    registrarrelatorios();
    Tfcecasa::imprimir(l.get(), false);
    timer.stop();
    ASSERT_EQ(vistos.size(), 2) << vistos.join("|").toStdString();
    EXPECT_EQ(vistos[0], "  OPÇÕES DE IMPRESSÃO");
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(textos.contains("Salário Anterior")); // model 2
    EXPECT_TRUE(textos.contains("MERITO"));
    EXPECT_FALSE(textos.contains("PROMOCAO")); // March is not the month chosen
    EXPECT_EQ(l->modelo, 1);
    EXPECT_EQ(l->opcaomes, 0);
    EXPECT_EQ(l->mesrelatorio, QDate(2024, 3, 1));
    EXPECT_EQ(l->historico.recordCount(), 2); // every month again
}

} // namespace
