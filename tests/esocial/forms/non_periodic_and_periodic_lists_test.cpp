// The forms of the non-periodic and periodic eSocial events: their group buttons, the worker-kind box,
// the periodic list's row colours and value format, and a list error.
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/forms/non_periodic_events_form.h"
#include "esocial/forms/periodic_events_form.h"
#include "tests/esocial/forms/sending_program_folder.h"
#include "tests/support/connection_stats.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/services/wait_window.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ListasDeEventosTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDFeSSL::setSomenteLocal(true);
        limparValoresAtuais();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        atual().usuarioatual = 1;
        atual().competenciaatual = QDate(2026, 12, 1);
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        Employer(1).name("ACME").registration("11222333").set("empcgc", "11222333").insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11222333000181").insert(db);
        db.exec("update or insert into dadosesocial (empreg, estab, naoperiodicos, periodicos) values (1, 0, 1, 1) "
                "matching (empreg, estab)");
        trabalhador(1, "ANA", "11111111111", "101");
        trabalhador(2, "BRUNO", "22222222222", "701");
    }
    void TearDown() override {
        modulo.reset();
        dm = nullptr;
    }
    void trabalhador(int cod, const QString& nome, const QString& cpf, const QString& cateso) const {
        Worker(10, cod).employer(1).name(nome).cpf(cpf).admitted(QDate(2020, 1, 6)).set("cateso", cateso).insert(db);
    }
    static QStringList linhas(Dataset& d, const QStringList& colunas) {
        QStringList r;
        if (!d.isOpen()) return r;
        for (d.first(); !d.eof(); d.next()) {
            QStringList l;
            for (const QString& c : colunas) l << d.field(c).asString();
            r << l.join(' ');
        }
        return r;
    }
    // Rows of the table that the program's connection has read so far (Firebird's monitoring tables).
    static qint64 linhaslidas(const QString& tabela) {
        return connectionRecordStats(dm->zco, "r.mon$record_seq_reads + r.mon$record_idx_reads",
                                     "t.mon$table_name = ?", tabela);
    }
    TempDatabase db;
    QTemporaryDir programa;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
};

TEST_F(ListasDeEventosTest, NaoPeriodicosOIngressoPelaCategoriaQueFechaALista) {
    Tfnaoperiodicos f(nullptr, programa.path());
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "   E-SOCIAL - EVENTOS NÃO PERIÓDICOS");
    EXPECT_EQ(f.ambiente->currentText(), "2 - Produção Restrita"); // dadosesocial.naoperiodicos 1
    EXPECT_EQ(f.categoria->currentText(), "TODOS");
    EXPECT_FALSE(f.botao("evento2210")->isEnabled());
    EXPECT_FALSE(f.botao("evento2400")->isEnabled());
    EXPECT_TRUE(f.botaogerar->isEnabled());

    f.botao("evento2200")->click();
    EXPECT_EQ(linhas(f.eventos, {"operacao", "tabela", "descricao"}),
              (QStringList{"I S2200 ANA", "I S2300 BRUNO"}));
    EXPECT_TRUE(f.botao("evento2200")->property("escolhido").toBool());

    f.categoria->setCurrentIndex(0); // "EMPREGADOS": the list closes until a button is pressed again
    EXPECT_FALSE(f.eventos.isOpen());
    EXPECT_FALSE(f.botao("evento2200")->property("escolhido").toBool());
    db.exec("update fun set funtfu=2 where funcod=2");
    f.botao("evento2200")->click();
    EXPECT_EQ(linhas(f.eventos, {"descricao"}), QStringList{"ANA"});

    f.mmoRet->setPlainText("resposta anterior");
    QFocusEvent entrada(QEvent::FocusIn);
    QApplication::sendEvent(f.categoria, &entrada); // entering the box closes the list too
    EXPECT_FALSE(f.eventos.isOpen());
    EXPECT_TRUE(f.mmoRet->toPlainText().isEmpty());
}

// Ins of the terminations against the fake server, the employer of the test certificate: with "Não
// Enviar os Valôres Pagos" chosen the S-2299 goes without its amounts, as group 2, and the row leaves
// the list with its receipt.
TEST_F(ListasDeEventosTest, NaoPeriodicosInsEnviaODesligamentoSemOsValoresQuandoNaoEscolhidos) {
    db.exec("update empreg set empcgc='11444777000161', transmissor='11444777000161' where codigo=1");
    db.exec(QString("update dadosesocial set localcertificado='%1' where empreg=1").arg(autoridadeteste().pfx));
    guardarsenhacertificado(1, autoridadeteste().senha);
    db.exec("insert into cres (empreg, funemp, funcod, cateso, cpftrab, nistrab, matricula, mtvdeslig, dtdeslig) "
            "values (1, 10, 1, 101, '11111111111', '12056789012', '0001', '02', '2026-12-15')");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval, empreg) "
            "values (10, 1, '2026-12-01', 4, 1, 15, 1500.00, 1)");
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    const PastaDoProgramaParaEnvio pasta(programa.path(), servidor);
    Tfnaoperiodicos f(nullptr, programa.path());
    f.show();
    f.eventos2299->setCurrentIndex(0);
    f.botao("evento2299")->click();
    ASSERT_EQ(linhas(f.eventos, {"tabela", "descricao"}), QStringList{"S2299 ANA"});
    f.gerarxml->trigger();
    EXPECT_TRUE(f.mmoRet->toPlainText().contains("Recibo: 1.2.0000000000000000001")) << f.mmoRet->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<envioLoteEventos grupo=\"2\">"));
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<mtvDeslig>02</mtvDeslig>"));
    EXPECT_FALSE(f.Memo1->toPlainText().contains("verbasResc"));
    EXPECT_EQ(f.eventos.recordCount(), 0);
    EXPECT_EQ(db.scalar("select enviado || ' ' || recibo from cres"), "1 1.2.0000000000000000001");
    EXPECT_TRUE(mensagens.shown().empty());
    esquecersenhascertificado();
}

TEST_F(ListasDeEventosTest, UmErroDaListaMostraAJanelaDeErroEOFormularioFica) {
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    f.botao("evento1200")->click();
    ASSERT_TRUE(f.eventos.isOpen());
    modulo->zco.close();
    f.botao("evento1210")->click();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown().front().kind, "error");
    EXPECT_EQ(mensagens.shown().front().title, "uperiodicos");
    EXPECT_FALSE(f.eventos.isOpen());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(fsplash, nullptr);
}

TEST_F(ListasDeEventosTest, OsCincoCadastrosMensaisTemSeusBotoesDepoisDoS1210) {
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-12-01', '04252011000110', 3, 12.5)");
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    for (const char* botao : {"evento1250", "evento1260", "evento1270", "evento1280", "evento1300"})
        ASSERT_NE(f.botao(botao), nullptr) << botao;
    f.botao("evento1300")->click();
    ASSERT_TRUE(f.eventos.isOpen());
    EXPECT_EQ(linhas(f.eventos, {"tabela", "descricao"}), QStringList{"S1300 Contribuição Confederativa"});
    f.botao("evento1250")->click(); // no acquisition in the month
    ASSERT_TRUE(f.eventos.isOpen());
    EXPECT_TRUE(f.eventos.isEmpty());
}

// Each worker's marks and net come from his own records' rows of cal. A new database's indexes have no
// statistics: joined to fun, the planner started from the whole of cal for every worker of the list.
TEST_F(ListasDeEventosTest, APeriodicListReadsEachWorkersOwnRowsOfCalOnly) {
    // ANA, BRUNO and 98 more, each with four items of the month: 400 rows of cal (with fewer workers the
    // planner took fun first anyway).
    db.exec("execute block as declare cod integer = 3; begin "
            "while (cod <= 100) do begin "
            "insert into fun (funemp, funcod, empreg, funnom, funcpf, funadm, cateso) values (10, :cod, 1, "
            "'TRABALHADOR ' || :cod, '3' || lpad(:cod, 10, '0'), '2020-01-06', '101'); "
            "cod = cod + 1; end end");
    for (int item : {1, 5001, 9003, 9005})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                        "select funemp, funcod, '2026-12-01', 1, %1, 1000 + funcod, 1 from fun")
                    .arg(item));
    for (const char* lista : {"evento1200", "evento1210"}) {
        if (QString(lista) == "evento1210") {
            // December's payroll paid on the 4th and the 13th's second instalment on the 18th, with its net.
            db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-12-01', 0, "
                    "'2026-12-04')");
            db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-12-01', 3, "
                    "'2026-12-18')");
            db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) "
                    "select funemp, funcod, '2026-12-01', 6, 9005, 500, 1 from fun");
        }
        const qint64 antes = linhaslidas("CAL");
        Dataset eventos(dm->zco);
        abrireventosperiodicos(eventos, 1, QDate(2026, 12, 1), lista, 0, 9);
        ASSERT_EQ(eventos.recordCount(), 100) << lista;
        // ANA's net: 1001,00 of the payroll, and 500,00 of the second instalment in the payments' list.
        EXPECT_EQ(eventos.field("valor").asMoney(), Money::fromInt(QString(lista) == "evento1200" ? 1001 : 1501))
            << lista;
        dm->zco.endRead();
        // Read by the key of the worker's record: his own rows, at most, for each statement of the list that
        // sums or marks them (two of each list), five rows a worker.
        EXPECT_LE(linhaslidas("CAL") - antes, 100 * 5 * 2) << lista;
    }
}

TEST_F(ListasDeEventosTest, PeriodicosSemCalculoMensalEmVermelhoEnviadoEmVerdeEOLiquidoFormatado) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (10, 1, '2026-12-01', 1, "
            "9005, 12345.60)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (10, 2, '2026-12-01', 2, "
            "9003, 900)");
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    EXPECT_EQ(f.windowTitle(), "   E-SOCIAL - EVENTOS PERIÓDICOS");
    EXPECT_EQ(f.calculo->currentText(), "MENSAL");
    EXPECT_EQ(f.consultar->text(), "GERAR CONSULTA DO STATUS");
    EXPECT_EQ(f.calendario->shortcut(), QKeySequence(Qt::Key_F5));

    f.botao("evento1200")->click();
    ASSERT_EQ(linhas(f.eventos, {"descricao", "mensal", "quinzenal", "calculado"}),
              (QStringList{"ANA M  1", "BRUNO  Q 0"}));
    EXPECT_EQ(f.eventos.displayText(0, f.eventos.columnIndex("valor")), "12.345,60");
    EXPECT_EQ(Tfperiodicos::cordalinha(f.eventos, 0), QColor());        // calculated, not sent
    EXPECT_EQ(Tfperiodicos::cordalinha(f.eventos, 1), QColor(Qt::red)); // the advance alone

    db.exec("insert into e1200 (empreg, funcpf, funmac, enviado) values (1, '11111111111', '2026-12-01', 1)");
    f.botao("evento1200")->click();
    EXPECT_EQ(Tfperiodicos::cordalinha(f.eventos, 0), QColor(Qt::darkGreen));

    f.categoria->setCurrentIndex(2); // a change of the kind closes the list
    EXPECT_FALSE(f.eventos.isOpen());
    f.botao("evento1207")->click(); // no list of its own
    EXPECT_FALSE(f.eventos.isOpen());
    EXPECT_TRUE(f.botao("evento1207")->property("escolhido").toBool());
}

} // namespace
