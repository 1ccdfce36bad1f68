// The periodic list's "Gerar e Enviar" (Ins): the S-1200 list of the month sent as a periodic batch
// and the exclusion list's S-3000 as a non-periodic one, a register's rows as their one event, and F3 on a
// row still processing, against the fake server.
#include "esocial/forms/periodic_events_form.h"
#include "tests/esocial/forms/sending_form_fixture.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// MARIA's monthly calculation of 05/2026: salary 2,000.00, INSS 150.00 (7.5 %), net 1,850.00.
class EnvioDaListaPeriodicaTest : public TelaDeEnvioTeste {
protected:
    void SetUp() override {
        preparar(1, QDate(2026, 5, 1), {"periodicos", "naoperiodicos"});
        Establishment(1, 1).name("MATRIZ").cnpj("11444777000161").insert(db);
        db.exec("insert into elot (empreg, codlotacao, nmrazao, tplotacao, tpinsc, nrinsc, fpas, codtercs) "
                "values (1, 'LOT01', 'MATRIZ', '01', 0, '11444777000161', '515', '0115')");
        Worker(1, 10)
            .employer(1)
            .name("MARIA")
            .admitted(QDate(2024, 3, 1))
            .cpf("12345678909")
            .set("cateso", "101")
            .set("lotacao", "LOT01")
            .insert(db);
        for (const auto& [item, valor] :
             QList<QPair<int, QString>>{{1, "2000"}, {5001, "150"}, {9005, "1850"}})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values "
                            "(1, 10, '2026-05-01', 1, %1, %2, 1)")
                        .arg(item)
                        .arg(valor));
    }
};

TEST_F(EnvioDaListaPeriodicaTest, InsSendsTheMonthsRemunerationAndTheExclusionListTakesItBack) {
    iniciar(QStringLiteral("eco"));
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    ASSERT_TRUE(f.botaogerar->isEnabled());
    ASSERT_TRUE(f.consultastatus->isEnabled());
    f.botao("evento1200")->click();
    ASSERT_EQ(f.eventos.recordCount(), 1);
    f.gerarxml->trigger();
    EXPECT_TRUE(f.mmoRet->toPlainText().contains("Recibo: 1.2.0000000000000000001"))
        << f.mmoRet->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<envioLoteEventos grupo=\"3\">"));
    // Read again: the row is sent (green, with its receipt).
    ASSERT_EQ(f.eventos.recordCount(), 1);
    EXPECT_EQ(f.eventos.field("enviado").asInteger(), 1);
    EXPECT_EQ(Tfperiodicos::cordalinha(f.eventos, 0), QColor(Qt::darkGreen));

    f.botao("excluirs1200")->click();
    ASSERT_EQ(f.eventos.recordCount(), 1);
    EXPECT_EQ(f.eventos.field("foi").asString(), "E");
    f.botaogerar->click();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<envioLoteEventos grupo=\"2\">"))
        << f.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<nrRecEvt>1.2.0000000000000000001</nrRecEvt>"));
    EXPECT_EQ(f.eventos.recordCount(), 0);
    EXPECT_EQ(db.scalar("select ativo from e1200"), "9");

    // Back on the monthly list the remuneration is offered again.
    f.botao("evento1200")->click();
    EXPECT_EQ(f.eventos.field("enviado").asInteger(), 0);
    EXPECT_EQ(servidor->requisicoes().size(), 4);
    EXPECT_TRUE(mensagens.shown().empty());
}

TEST_F(EnvioDaListaPeriodicaTest, ARemunerationStillProcessingStaysUnsentWithItsProtocolUntilF3) {
    iniciar(QStringLiteral("eco-depois"));
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    f.botao("evento1200")->click();
    f.gerarxml->trigger();
    EXPECT_TRUE(f.mmoStatus->toPlainText().contains("Lote Em Processamento"))
        << f.mmoStatus->toPlainText().toStdString();
    ASSERT_EQ(f.eventos.recordCount(), 1);
    EXPECT_EQ(f.eventos.field("enviado").asInteger(), 0);
    EXPECT_EQ(f.eventos.field("protocolo").asString(), "1.2.202103.0000000000000000042");

    f.consultar->trigger();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.mmoStatus);
    EXPECT_TRUE(f.mmoRet->toPlainText().contains("Recibo: 1.2.0000000000000000001"))
        << f.mmoRet->toPlainText().toStdString();
    EXPECT_EQ(f.eventos.field("enviado").asInteger(), 1);
    EXPECT_EQ(db.scalar("select enviado || ' ' || recibo from e1200"), "1 1.2.0000000000000000001");
    // Queried, never posted again.
    EXPECT_EQ(servidor->requisicoes().size(), 3);
}

// The union contributions of 05/2026, 123.45 and 50.00 to two unions: the S-1300 button lists two rows,
// Ins sends them as one event and both rows come back sent with its receipt; F3 on one of them finds no
// batch left to query.
TEST_F(EnvioDaListaPeriodicaTest, ARegistersButtonSendsItsRowsAsOneEventAndListsThemSent) {
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '11222333000181', 0, 123.45)");
    db.exec("insert into csp (empreg, meseano, cnpjsindic, tpcontribsind, vlrcontribsind) values "
            "(1, '2026-05-01', '33000167000101', 2, 50.00)");
    iniciar(QStringLiteral("eco"));
    Tfperiodicos f(nullptr, programa.path());
    f.show();
    f.botao("evento1300")->click();
    ASSERT_EQ(f.eventos.recordCount(), 2);
    f.gerarxml->trigger();
    EXPECT_TRUE(f.mmoRet->toPlainText().contains("Recibo: 1.2.0000000000000000001"))
        << f.mmoRet->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<envioLoteEventos grupo=\"3\">"));
    EXPECT_EQ(f.Memo1->toPlainText().count("<evtContrSindPatr "), 1) << f.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("<vlrContribSind>123.45</vlrContribSind>"));
    ASSERT_EQ(f.eventos.recordCount(), 2);
    for (int linha = 0; linha < 2; ++linha) {
        f.eventos.setRow(linha);
        EXPECT_EQ(f.eventos.field("enviado").asInteger(), 1);
        EXPECT_EQ(f.eventos.field("recibo").asString(), "1.2.0000000000000000001");
    }
    f.consultar->trigger();
    EXPECT_EQ(f.mmoStatus->toPlainText(), "Nenhum Lote Aguardando Resposta Para Este Evento");
    EXPECT_EQ(servidor->requisicoes().size(), 2);
    EXPECT_TRUE(mensagens.shown().empty());
}

} // namespace
