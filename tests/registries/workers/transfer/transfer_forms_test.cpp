// The transfer forms offscreen: the list's captions and refusals, the transfer form's checks, the transfer
// recorded by "TRANSFERIR", a database failure shown in the error window with nothing written, and the
// recorded transfer cancelled (or refused once sent).
#include "registries/workers/transfer/transfer_form.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "registries/workers/workers_menu.h"
#include "registries/workers/transfer/transfer_list_form.h"
#include "tests/registries/workers/transfer/transfer_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

class TransferForms : public TransferTest {
protected:
    Dataset lista{tdm.zco};

    void TearDown() override {
        lista.close();
        TransferTest::TearDown();
    }

    // The transfer list standing on Ana, and the transfer form opened for her.
    std::unique_ptr<Tftransf2> formulario() {
        lista.close();
        lista.setSql(sqllistatransferencia());
        lista.setParam("emp", 21);
        lista.setParam("adm", atual().competenciaatual);
        lista.open();
        EXPECT_TRUE(lista.locate("funcod", {7}));
        auto f = std::make_unique<Tftransf2>(lista);
        f->show();
        processar();
        return f;
    }

    // Chooses establishment 41 and its cost centre, and the whole allocation but the lotation.
    static void escolher(Tftransf2& f) {
        ASSERT_TRUE(f.empresas.locate("empcod", {41}));
        ASSERT_TRUE(f.centro.isOpen());
        ASSERT_TRUE(f.centro.locate("pcccod", {10}));
        const DestinoDaTransferencia d = outrogrupo();
        f.destino.funtur = d.funtur;
        f.destino.nturno = d.nturno;
        f.destino.funsin = d.funsin;
        f.destino.sindic = d.sindic;
        f.destino.funcar = d.funcar;
        f.destino.funcbo = d.funcbo;
        f.destino.funcao = d.funcao;
        f.destino.resdes = "11";
        f.funsal->setText("2.800,00");
    }
};

TEST_F(TransferForms, TheListCaptionFollowsTheKindAndALeaveRefusesTheWorker) {
    ana();
    db.exec("insert into faf (funemp, funcod, afaseq, funafa, ativo) values (21, 7, 1, '2024-02-10', 1)");
    for (int tipo : {0, 1}) {
        atual().tipotransferencia = tipo;
        Tftransf f;
        f.show();
        processar();
        EXPECT_EQ(f.windowTitle(), legendadatransferencia(tipo));
        ASSERT_EQ(f.lista.recordCount(), 1);
        f.transferirClick();
        EXPECT_EQ(mensagens.texts().last(), "Funcionário Com Afastamento, Não Será Possível a Transferência");
        EXPECT_EQ(ftransf2, nullptr);
    }
    EXPECT_EQ(legendadatransferencia(0), "   TRANSFERÊNCIA DE TRABALHADORES - MESMO GRUPO OU CONSÓRCIO");
    EXPECT_EQ(legendadatransferencia(1),
              "   TRANSFERÊNCIA DE TRABALHADORES ENTRE ESTABELECIMENTOS (MATRIZ E FILIAIS)");
}

TEST_F(TransferForms, AVacationFromTheMonthOnRefusesTheWorker) {
    ana();
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) "
            "values (21, 7, '2023-01-10', 1, '2024-04-01', '2024-04-30')");
    Tftransf f;
    f.show();
    processar();
    f.transferirClick();
    EXPECT_EQ(mensagens.texts().last(), "Funcionário Em Gozo de Férias no Período, Não Será Possível a Transferência");
}

// Kind 0: the destinations are the other employer's; "TRANSFERIR" without a lotation is refused and the
// form stays; with it the transfer is recorded and the form closes.
TEST_F(TransferForms, TransferirChecksThenRecordsTheTransfer) {
    ana();
    atual().tipotransferencia = 0;
    auto f = formulario();
    EXPECT_EQ(f->windowTitle(), "   TRANSFERÊNCIA DE FUNCIONÁRIO - MESMO GRUPO OU CONSÓRCIO");
    EXPECT_EQ(f->datatransferencia->text(), "01/03/2024");
    EXPECT_EQ(f->empresas.recordCount(), 1);
    EXPECT_FALSE(f->cancelar->isVisible());
    escolher(*f);

    f->botao1->click();
    EXPECT_EQ(mensagens.texts().last(), "Informe a Lotação Para Alocação na Transferência");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(n("select count(*) from ftr"), 0);

    f->destino.lotacao = "L01";
    f->botao1->click();
    EXPECT_EQ(mensagens.texts().last(), "Funcionário Transferido");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s("select ativo || '|' || ftrdes || '|' || ftrccd || '|' || ftrcco from ftr"), "1|41|10|1.1.05");
    EXPECT_EQ(s("select funcon || '|' || funftr from fun where funemp=21 and funcod=7"), "8|1");
    EXPECT_EQ(s("select funsal || '|' || funcon || '|' || funftr || '|' || lotacao from fun where funemp=41"),
              "2800.0000|9|2|L01");
}

// A database failure while recording rolls everything back and shows the error window of the unit.
TEST_F(TransferForms, ADatabaseFailureShowsTheErrorWindowAndWritesNothing) {
    ana();
    provisao(marco);
    auto f = formulario();
    escolher(*f);
    f->destino.lotacao = "L01";
    falharGravacao("dme");
    f->botao1->click();
    EXPECT_EQ(erros("utransf2"), 1);
    EXPECT_FALSE(mensagens.saw("Funcionário Transferido"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(n("select count(*) from ftr"), 0);
    EXPECT_EQ(n("select count(*) from fun"), 1);
    EXPECT_EQ(s("select funcon || '|' || funftr from fun where funemp=21 and funcod=7"), "0|0");
    EXPECT_EQ(s("select cast(sfeprv as varchar(20)) from spr where spremp=21"), "0.0000");
}

// The form of a recorded transfer shows it and offers only its cancel; a sent one is refused and the form
// stays open, an unsent one is undone.
TEST_F(TransferForms, ARecordedTransferIsCancelledUnlessSent) {
    ana();
    const int novo = transferir(outrogrupo());
    db.exec(QString("update fun set recibo='1.2.3' where funemp=41 and funcod=%1").arg(novo));
    auto f = formulario();
    ASSERT_TRUE(f->gravada().encontrada);
    EXPECT_FALSE(f->botao1->isEnabled());
    EXPECT_FALSE(f->gridempresas->isEnabled());
    EXPECT_TRUE(f->cancelar->isVisible());
    EXPECT_EQ(f->resdes->text(), "11");
    // The reason's long description shows from its start.
    EXPECT_EQ(f->descricao->cursorPosition(), 0);
    EXPECT_EQ(f->sindic->text(), "COMERCIARIOS");
    f->cancelar->click();
    EXPECT_EQ(mensagens.texts().last(), "Não Será Possível Cancelar a Transferência, Trabalhador Enviado ao ESocial");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(s("select ativo from ftr"), "1");
    f.reset();

    db.exec(QString("update fun set recibo='' where funemp=41 and funcod=%1").arg(novo));
    f = formulario();
    f->cancelar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s("select ativo from ftr"), "9");
    EXPECT_EQ(n("select count(*) from fun where funemp=41"), 0);
    EXPECT_EQ(s("select funcon || '|' || funftr from fun where funemp=21 and funcod=7"), "0|0");
}

// The two transfer items and the preliminary registration open through the workers' registration.
TEST_F(TransferForms, TheMenuItemsAreRegistered) {
    limparModulos();
    registrarmodulostrabalhadores();
    for (const char* item : {"transferenciamesmogrupo", "transferenciaestabelecimentos", "cadastropreliminar"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    limparModulos();
}

} // namespace
