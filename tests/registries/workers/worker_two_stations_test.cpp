// Two workstations on one Firebird server saving the same worker: a tab's save writes only what was
// typed on it, and never over a column of the tab that the other workstation changed since the form
// read the row.
#include "registries/workers/worker_form.h"

#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/workers/contracts/contract_forms.h"

#include "controls/salary/salary_raise_import.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "tests/support/firebird_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString confirmacao = "Confirma Atualizar os Dados do Trabalhador?";

class WorkerOnTwoStations : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FirebirdServer::available()) GTEST_SKIP() << "Firebird 3 server not installed";
        servidor = std::make_unique<FirebirdServer>();
        ASSERT_TRUE(QFile::copy(REMVARA_TEMPLATE_DB, servidor->localPath("folha.fdb")));
        limparValoresAtuais();
        atual().empregadoratual = 3;
        atual().empresaatual = 21;
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().tipotrabalhador = 0;
        atual().cadastromensal = false;
        dm = &tdm;
        tdm.zco.open(servidor->settings("folha.fdb"));
        estacaob.open(servidor->settings("folha.fdb"));
        executar(Establishment(3, 21).statement());
        executar("insert into elot (empreg, codlotacao, nmrazao) values (3, 'L01', 'LOTACAO CENTRO')");
        executar(Worker(21, 7)
                     .employer(3)
                     .name("ANA")
                     .admitted(QDate(2023, 1, 2))
                     .pis("12345678919")
                     .set("funnct", QDate(1990, 5, 10))
                     .set("funcad", QDate(2023, 1, 1))
                     .set("funmac", QDate(2023, 1, 1))
                     .set("lotacao", "L01")
                     .set("cateso", "101")
                     .set("funcar", 5)
                     .set("funtur", 2)
                     .set("funpcc", 4)
                     .set("funsin", 6)
                     .set("funmae", "MARIA")
                     .set("funcme", 3550308)
                     .set("funmun", "3550308")
                     .literal("funsem", "44")
                     .salary("3000.00")
                     .statement());
    }
    void TearDown() override {
        if (!servidor) return;
        tdm.zco.rollback();
        tdm.zco.close();
        estacaob.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // A statement of the other workstation, committed; valor() reads the column "v" of a query.
    void executar(const QString& sql) {
        runWrite(estacaob, [&] {
            Dataset q(estacaob);
            q.setSql(sql);
            q.exec();
        });
    }
    QString valor(const QString& sql) {
        Dataset q(estacaob);
        q.setSql(sql);
        q.open();
        const QString v = q.isEmpty() ? QString() : q.field("v").asString();
        estacaob.endRead();
        return v;
    }
    // The other workstation raises ANA's salary through the raise import (key: her PIS).
    void aumentar(const QString& salario) {
        SpreadsheetCell c[6];
        const QString textos[6] = {"MATRICULA", "NOVO", "MOTIVO", "12345678919", salario, "MERITO"};
        QVector<SpreadsheetCell> celulas;
        for (int i = 0; i < 6; ++i) {
            c[i].row = i / 3;
            c[i].column = i % 3;
            c[i].text = textos[i];
            if (i == 4) {
                c[i].kind = SpreadsheetCell::Kind::Number;
                c[i].number = salario.toDouble();
            }
            celulas << c[i];
        }
        const Spreadsheet p = Spreadsheet::fromCells(celulas);
        ASSERT_EQ(importaraumentos(estacaob, p, colunasdoaumento(p), {21, QDate(2024, 3, 1), "ESTACAO B", true}), 1);
    }

    std::unique_ptr<FirebirdServer> servidor;
    ScriptedMessages mensagens;
    Tdm tdm;
    Connection estacaob{"zco-estacao-b"};
};

// Station A opens ANA; station B raises her salary by the raise import and, on every other round, also
// changes a column of A's tab; A then changes one column of that tab and saves. A change of B on A's
// tab (the salary on the first tab) refuses A's save with nothing written; otherwise A writes only her
// column. B's salary stands in every round.
TEST_F(WorkerOnTwoStations, NoTabPutsBackWhatTheOtherStationChanged) {
    const struct {
        int pagina;
        QString coluna;   // what A types on the tab
        QString colunab;  // a column of the same tab that B changes on odd rounds ("" for the salary)
    } casos[] = {
        {0, "nmsoc", ""},
        {1, "funema", "funcel"},
        {2, "dsctpjorn", "areaat"},
        {3, "funnuc", "funiof"},
        {4, "funpas", "esocilo"},
    };
    int perdidas = 0;
    int rodada = 0;
    for (const auto& c : casos) {
        for (int vez = 0; vez < 20; ++vez, ++rodada) {
            SCOPED_TRACE(QString("aba %1, rodada %2").arg(c.pagina).arg(vez).toStdString());
            const QString antes = valor("select " + c.coluna + " as v from fun where funcod=7");
            atual().codigoselecionado = 7;
            Tfcadtrab a;
            a.show();
            QApplication::processEvents();
            a.paginas->setCurrentIndex(c.pagina);
            a.atualizarosdados();

            // Station B, meanwhile.
            const QString salario = QString("%1.50").arg(3100 + rodada);
            aumentar(salario);
            const bool mudounaaba = c.colunab.isEmpty() || vez % 2 == 1;
            const QString debe = QString("B%1").arg(rodada);
            if (!c.colunab.isEmpty() && vez % 2 == 1)
                executar("update fun set " + c.colunab + "='" + debe + "' where funcod=7");

            const QString dea = QString("A%1").arg(rodada);
            a.definirtexto(c.coluna, dea);
            mensagens.clear();
            mensagens.answerYes();
            if (c.pagina == 0)
                a.botao1Click();
            else
                a.gravarpagina(c.pagina);
            EXPECT_FALSE(tdm.zco.inTransaction());

            const QString ficou = valor("select cast (cast (funsal as numeric (18,2)) as varchar (20)) as v from fun where funcod=7");
            if (ficou != salario) {
                ++perdidas;
                ADD_FAILURE() << "salario " << ficou.toStdString() << " em vez de " << salario.toStdString();
            }
            if (mudounaaba) {
                EXPECT_EQ(mensagens.texts(), QStringList({confirmacao, kRowChangedMessage}));
                EXPECT_EQ(valor("select " + c.coluna + " as v from fun where funcod=7"), antes);
                if (!c.colunab.isEmpty())
                    EXPECT_EQ(valor("select " + c.colunab + " as v from fun where funcod=7"), debe);
            } else {
                EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
                EXPECT_EQ(valor("select " + c.coluna + " as v from fun where funcod=7"), dea);
            }
        }
    }
    EXPECT_EQ(perdidas, 0);
    // Each raise left its history row.
    EXPECT_EQ(valor("select count(*) as v from tce where tcecod=7"), "100");
}

// A sub-register (the teacher's contracts) and an auxiliary registry (the kinds of personnel act) on the
// two stations: A starts a change of a row, B changes that row (a column A does not type, or, in the
// kinds of act, their one column) on odd rounds, A types and saves. B's change refuses A's save with
// the message and stands; otherwise A's value is written and B's column kept.
TEST_F(WorkerOnTwoStations, NoSubRegisterNorAuxiliaryRegistryPutsBackTheOtherStationsChange) {
    executar("insert into cdp (cdpemp, cdpcod, cdpctr, cdpdsc, cdphse, cdpsal, cdppro, cdpaul) "
             "values (21, 7, 1, 'AULAS', 10, 20, 33, 4.5)");
    executar("insert into tipoatos (codigo, descricao, ativo) values (40, 'PORTARIA', 1)");
    atual().codigoselecionado = 7;
    const struct {
        QString nome;
        std::function<std::unique_ptr<ListaComCaixa>()> abrir;
        QString chave;
        int codigo;
        QString campo;                     // what A types
        QString leitura;                   // A's column as stored ("v")
        QString mudancadeb;                // B's statement, %1 its value
        QString leiturab;                  // B's column as stored ("v")
        QStringList perguntas;             // what A's save asks before writing
    } casos[] = {
        {"contrato", [] { return std::make_unique<Tfcadcdp>(); }, "cdpctr", 1, "cdphse",
         "select cast (cdphse as integer) as v from cdp where cdpctr=1",
         "update cdp set cdpdsc='%1' where cdpctr=1", "select cdpdsc as v from cdp where cdpctr=1", {}},
        {"tipo de ato", [] { return std::make_unique<Tftipoatos>(); }, "codigo", 40, "descricao",
         "select descricao as v from tipoatos where codigo=40",
         "update tipoatos set descricao='%1' where codigo=40", "select descricao as v from tipoatos where codigo=40",
         {"Confirma Atualizar os Dados do Topo de Ato de Pessoal?"}},
    };
    for (const auto& c : casos) {
        for (int vez = 0; vez < 4; ++vez) {
            SCOPED_TRACE(QString("%1, rodada %2").arg(c.nome).arg(vez).toStdString());
            auto a = c.abrir();
            a->show();
            QApplication::processEvents();
            ASSERT_TRUE(a->lista.locate(c.chave, {c.codigo}));
            mensagens.clear();
            a->findChild<QAction*>("alterar")->trigger();
            ASSERT_TRUE(a->box->isEnabled());
            const bool bmudou = vez % 2 == 1;
            const QString debe = QString("B%1").arg(vez);
            if (bmudou) executar(c.mudancadeb.arg(debe));
            const QString antesdea = valor(c.leitura);
            const QString antesdeb = valor(c.leiturab);
            const QString dea = c.campo == "cdphse" ? QString::number(30 + vez) : QString("A%1").arg(vez);
            a->definir(c.campo, dea);
            for (int i = 0; i < c.perguntas.size(); ++i)
                mensagens.answerYes();
            a->gravar();
            if (bmudou) {
                EXPECT_EQ(mensagens.texts(), c.perguntas + QStringList{kRowChangedMessage});
                EXPECT_EQ(valor(c.leiturab), debe);
                if (c.leitura != c.leiturab) EXPECT_EQ(valor(c.leitura), antesdea);
            } else {
                EXPECT_EQ(mensagens.texts(), c.perguntas);
                EXPECT_EQ(valor(c.leitura), dea);
                if (c.leitura != c.leiturab) EXPECT_EQ(valor(c.leiturab), antesdeb);
            }
        }
    }
}

} // namespace
