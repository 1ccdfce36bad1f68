// The worker report frame and the condition report on a real database: establishment 1 on the two-level
// plan 5 ("1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO), its workers' monthly snapshots in dme.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/condition_form.h"
#include "reports/workers/condition_general.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "reports/workers/condition_report.h"
#include "reports/workers/worker_report_rules.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_layout_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class CondicaoTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
    }
    // A worker in the registry and his snapshot of `mes`.
    void trabalhador(int cod, const QString& nome, const QString& cta, int con, const QDate& mes,
                     const QString& ncausa = "ATIVO", const QString& resafa = "NULL") {
        db.exec(QString("update or insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, "
                        "funcpf, funtfu, ativo) values (1, %1, 1, '%2', '%3', '%4', %5, '2020-03-02', "
                        "'12345678909', 0, 1) matching (funemp, funcod)")
                    .arg(cod)
                    .arg(nome, QString::number(cod), cta)
                    .arg(con));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funmat, functa, funcon, ncausa, funadm, "
                        "funcpf, funtfu, funafp, resafa) values (1, %1, '%2', '%3', '%4', '%5', %6, '%7', "
                        "'2020-03-02', '12345678909', 0, 1, %8)")
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate), nome, QString::number(cod), cta)
                    .arg(con)
                    .arg(ncausa, resafa));
    }
    std::unique_ptr<Tfrelcond> formulario() {
        auto f = std::make_unique<Tfrelcond>();
        f->visualizar = [this](ReportLayout& l, QWidget*) {
            ++impressoes;
            const ReportDocument d = renderReport(l);
            documento = d;
            textos.clear();
            for (int p = 0; p < d.pageCount(); ++p)
                for (const DrawOp& op : d.pages[size_t(p)].ops)
                    textos << d.textOf(op, p);
        };
        f->show();
        return f;
    }
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }

    const QDate dezembro{2026, 12, 1};
    int impressoes = 0;
    QStringList textos;
    ReportDocument documento;
};

TEST(QuadroDosRelatorios, FiltroPorNivelPisDataVaziaEMes) {
    // The plan's last level takes the centre's own account, a level above it every account below.
    EXPECT_EQ(filtrodocentro(2, 2), "and functa = :cta ");
    EXPECT_EQ(filtrodocentro(1, 2), "and functa starting with :cta ");
    EXPECT_EQ(filtrodocentro(2, 2, "d"), "and d.functa = :cta ");
    EXPECT_EQ(contadocentro(FiltroDoCentro::ProcedimentoComPadrao, "1.001"), "1.001%");
    EXPECT_EQ(contadocentro(FiltroDoCentro::Procedimento, "1.001"), "1.001");
    EXPECT_EQ(pisdorelatorio("10987654321"), "10.98765.432-1");
    EXPECT_EQ(pisdorelatorio(""), "");
    EXPECT_EQ(datadorelatorio(QDate(1899, 12, 30)), "");
    EXPECT_EQ(datadorelatorio(QString("1899-12-30")), "");
    EXPECT_EQ(datadorelatorio(QDate(2026, 3, 5)), "05/03/2026");
    EXPECT_EQ(mesextensodorelatorio(QDate(2026, 12, 1)), "DEZEMBRO/2026");
    EXPECT_EQ(mesextensodorelatorio(QDate(2018, 3, 1)), "MARCO/2018");
}

// Levels "001" and "002"; entering a grid lists the centres of the level and the first one's workers;
// entering an option closes both; F7 choosing the same establishment leaves them open.
TEST_F(CondicaoTest, NiveisListasEInvalidacao) {
    trabalhador(1, "ANA", "1.001", 0, dezembro);
    trabalhador(2, "BRUNO", "1.002", 0, dezembro);
    auto f = formulario();
    auto* nivel = f->barra.widget<QComboBox>("nivel");
    ASSERT_EQ(nivel->count(), 2);
    EXPECT_EQ(nivel->itemText(0), "001");
    EXPECT_EQ(nivel->itemText(1), "002");

    nivel->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.isOpen());
    EXPECT_EQ(f->centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    EXPECT_EQ(f->centro.field("pccnom").asString(), "ESCRITORIO");
    ASSERT_TRUE(f->funcionarios.isOpen());
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "BRUNO");

    // Level 1: "1" takes every account below it.
    entrar(f->barra.widget("nivel"));
    EXPECT_FALSE(f->centro.isOpen());
    EXPECT_FALSE(f->funcionarios.isOpen());
    nivel->setCurrentIndex(0);
    entrar(f->RxDBGrid2);
    ASSERT_TRUE(f->funcionarios.isOpen());
    EXPECT_EQ(f->funcionarios.recordCount(), 2);

    // The same establishment chosen again (F7 from the worker grid): nothing changes.
    f->activateWindow();
    f->RxDBGrid2->setFocus();
    const int antes = atual().empresaatual;
    QTimer::singleShot(50, [] {
        if (auto* p = qobject_cast<Tfselemp*>(QApplication::activeModalWidget())) p->reject();
    });
    f->selecionarempresa->trigger();
    EXPECT_EQ(atual().empresaatual, antes);
    EXPECT_TRUE(f->centro.isOpen());
    EXPECT_TRUE(f->funcionarios.isOpen());
    EXPECT_EQ(nivel->currentIndex(), 0);
}

// "IMPRIMIR CENTRO SELECIONADO" prints the centre under the cursor only and the cursor is back on it and
// on the same worker; December 2026 prints "DEZEMBRO/2026".
TEST_F(CondicaoTest, ImprimirCentroSelecionadoVoltaAoCentroEAoFuncionario) {
    trabalhador(1, "ANA", "1.001", 0, dezembro);
    trabalhador(2, "BRUNO", "1.002", 0, dezembro);
    trabalhador(3, "CARLA", "1.001", 0, dezembro);
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->funcionarios.locate("funnom", {"CARLA"}));
    f->imprimirClick(true);
    ASSERT_EQ(impressoes, 1);
    EXPECT_TRUE(textos.contains("PRODUCAO"));
    EXPECT_TRUE(textos.contains("ANA"));
    EXPECT_TRUE(textos.contains("CARLA"));
    EXPECT_FALSE(textos.contains("BRUNO"));
    EXPECT_FALSE(textos.contains("ESCRITORIO"));
    EXPECT_TRUE(textos.contains("DEZEMBRO/2026"));
    EXPECT_TRUE(textos.contains("Funcionários Ativos"));
    // Two actives in PRODUCAO.
    EXPECT_TRUE(textos.contains("ATIVOS: 0002"));
    EXPECT_EQ(f->centro.field("pccnom").asString(), "PRODUCAO");
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "CARLA");

    f->imprimirClick(false);
    EXPECT_TRUE(textos.contains("BRUNO"));
    EXPECT_TRUE(textos.contains("ESCRITORIO"));
    // 2 in PRODUCAO and 1 in ESCRITORIO.
    EXPECT_TRUE(textos.contains("TOTAL ATIVOS: 0003"));
}

// "GERAL (MÊS SELEC.)": a centre whose one worker is in condition 83 counts him dismissed, no actives;
// his empty dismissal date (30/12/1899) prints blank, his CPF with its punctuation.
TEST_F(CondicaoTest, GeralContaDemitidosEDataVaziaEmBranco) {
    trabalhador(1, "ANA", "1.002", 83, dezembro, "DESLIGAMENTO", "'1899-12-30'");
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(GeralDoMes);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"ESCRITORIO"}));
    EXPECT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("resafa").displayText(), "");
    f->imprimirClick(true);
    EXPECT_TRUE(textos.contains("DEMITIDOS: 0001"));
    EXPECT_FALSE(textos.join("|").contains("ATIVOS:"));
    EXPECT_FALSE(textos.contains("30/12/1899"));
    EXPECT_TRUE(textos.contains("123.456.789-09"));
    EXPECT_TRUE(textos.contains("Condição dos Funcionários"));
}

// "AFASTADOS" from 01/2026 to 03/2026: the title names the period; a worker on leave in January and
// February whose condition text changed between them is listed once (each month's text had listed him
// twice), with the text of his last month on leave.
TEST_F(CondicaoTest, AfastadosUmaVezNoPeriodoETitulo) {
    const QDate jan(2026, 1, 1), fev(2026, 2, 1);
    trabalhador(1, "ANA", "1.001", 5, jan, "AFASTADO (AD)");
    trabalhador(1, "ANA", "1.001", 5, fev, "AUXILIO DOENCA");
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 1, '2026-01-10', NULL, 5, 1)");
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(Afastados);
    f->barra.setValue("mesinicial", "01/01/2026");
    f->barra.setValue("mesfinal", "01/03/2026");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("ncausa").asString(), "AUXILIO DOENCA");
    EXPECT_EQ(titulodacondicao(f->opcoes()), "Funcionários Afastados (JANEIRO/2026 A MARCO/2026)");
    f->imprimirClick(true);
    EXPECT_TRUE(textos.contains("Funcionários Afastados (JANEIRO/2026 A MARCO/2026)"));
}

// Every option's statement runs on the database.
TEST_F(CondicaoTest, TodasAsOpcoesExecutam) {
    trabalhador(1, "ANA", "1.001", 0, dezembro);
    for (int opcao = Ativos; opcao <= GeralDoMes; ++opcao)
        for (int afastamento = 0; afastamento < 3; ++afastamento) {
            OpcoesDaCondicao o;
            o.opcao = opcao;
            o.afastamento = afastamento;
            o.mes = o.mesinicial = o.mesfinal = dezembro;
            o.nivel = 2;
            o.niveiscentro = 2;
            Dataset d(dm->zco);
            EXPECT_NO_THROW(abrircondicao(d, o, 1, "1.001")) << opcao << " " << afastamento;
        }
}

// "AFASTADOS" with "MODELO 2": each worker with his PIS and admission and every active leave of his, also
// one outside the period, with its return when it has one; "FÉRIAS" lists each enjoyment of the period with
// its acquisition period.
TEST_F(CondicaoTest, AfastamentosDoFuncionarioEFerias) {
    const QDate jan(2026, 1, 1);
    trabalhador(1, "ANA", "1.001", 5, jan, "AUXILIO DOENCA");
    db.exec("update fun set funpis='10987654321' where funcod=1");
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 1, '2026-01-10', NULL, 5, 1)");
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 1, '2024-03-01', "
            "'2024-04-01', 2, 1)");
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 1, '2023-03-01', "
            "'2023-04-01', 4, 9)");
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(Afastados);
    f->barra.setValue("mesinicial", "01/01/2026");
    f->barra.setValue("mesfinal", "01/03/2026");
    f->barra.setValue("impressao", "1");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    f->imprimirClick(true);
    EXPECT_TRUE(textos.contains("Pis: 10.98765.432-1")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("Admissão: 02/03/2020"));
    EXPECT_TRUE(textos.contains("Afastamento: 10/01/2026"));
    EXPECT_TRUE(textos.contains("Motivo: AUXILIO DOENÇA")) << textos.join("|").toStdString();
    EXPECT_TRUE(textos.contains("Afastamento: 01/03/2024"));
    EXPECT_TRUE(textos.contains("Retorno: 01/04/2024"));
    EXPECT_TRUE(textos.contains("Motivo: ACIDENTE DE TRABALHO"));
    EXPECT_FALSE(textos.contains("Motivo: AUXILIO MATERNIDADE")); // deleted
    EXPECT_EQ(textos.count("Retorno: 01/04/2024"), 1);

    trabalhador(2, "BRUNO", "1.002", 0, dezembro);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 2, '2025-03-02', '2026-03-01')");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferfpa) values (1, 2, "
            "'2025-03-02', 1, '2026-12-05', '2026-12-24', '2026-03-01')");
    entrar(f->barra.widget("opcao"));
    f->barra.widget<QComboBox>("opcao")->setCurrentIndex(Ferias);
    f->barra.setValue("mesinicial", "01/12/2026");
    f->barra.setValue("mesfinal", "01/12/2026");
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"ESCRITORIO"}));
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    f->imprimirClick(true);
    EXPECT_TRUE(textos.contains("Período de Gozo 1"));
    EXPECT_TRUE(textos.contains("02/03/2025 A 01/03/2026"));
    EXPECT_TRUE(textos.contains("05/12/2026 A 24/12/2026"));
    EXPECT_TRUE(textos.contains("BRUNO"));
    // Every title whole within the page ("Período de Gozo 2" was cut to "Períod" at the right margin),
    // and the second enjoyment's blank dates with their "A" under its title.
    EXPECT_EQ(textoslargosdemais(documento, {BandKind::PageHeader}).join("\n").toStdString(), "");
    EXPECT_EQ(textossobrepostos(documento).join("\n").toStdString(), "");
    const DrawOp* gozo2 = nullptr;
    const DrawOp* letra = nullptr;
    for (const DrawOp& op : documento.pages.at(0).ops) {
        if (op.kind != DrawOp::Text) continue;
        if (op.text == "Período de Gozo 2") gozo2 = &op;
        if (op.text == "A") letra = &op;
    }
    ASSERT_TRUE(gozo2 && letra);
    EXPECT_GT(letra->rect.left(), gozo2->rect.left());
    EXPECT_LT(letra->rect.left(), gozo2->rect.right());
}

// "EXPORTAR PLANILHA EXCEL" writes the hidden grid's columns of the centre's workers and opens the file;
// the general condition's export asks first whether to open it.
TEST_F(CondicaoTest, ExportarPlanilhaDosCentros) {
    trabalhador(1, "ANA", "1.001", 0, dezembro);
    auto f = formulario();
    f->barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(f->RxDBGrid1);
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    const QString caminho = pasta.path() + "/condicao.xlsx";
    QStringList abertos;
    f->escolherarquivo = [&](const QString&, const QString&) { return caminho; };
    f->abrirarquivo = [&](const QString& c) { abertos << c; };
    ASSERT_NE(f->exportarexcel, nullptr);
    EXPECT_EQ(f->exportarexcel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    f->exportarexcelClick();
    ASSERT_EQ(abertos, QStringList{caminho});
    const Spreadsheet s = readSpreadsheet(caminho);
    EXPECT_EQ(s.text(0, 0), "Matricula");
    EXPECT_EQ(s.text(0, 9), "Tipo Aviso");
    EXPECT_EQ(s.text(1, 0), "1");
    EXPECT_EQ(s.text(1, 1), "ANA");
    EXPECT_EQ(s.text(1, 3), "02/03/2020");

    Tfrelcndg g;
    g.show();
    g.escolherarquivo = [&](const QString&, const QString&) { return caminho; };
    g.abrirarquivo = [&](const QString& c) { abertos << c; };
    g.barra.widget<QComboBox>("nivel")->setCurrentIndex(1);
    entrar(g.RxDBGrid1);
    mensagens.answerNo();
    g.exportarexcelClick();
    EXPECT_TRUE(mensagens.saw("Deseja Abrir o Arquivo Agora?"));
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(readSpreadsheet(caminho).text(0, 0), "Nome");
}

} // namespace

