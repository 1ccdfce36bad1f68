#include "calc/monthly/calculation_control.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "tests/support/connection_stats.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The monthly payroll of 300 workers through the form's run over every listed worker (calculartodos),
// item by item against the rows kept in golden/payroll_300_2025_06.txt. Those rows were written by the
// walk that read the rules' table and built each call as a statement, and the snapshot copy that read
// the catalogue, before both became plain procedures; the payroll's own cases are those of
// payrollOfWorkers (tests/support/payroll_builders.h), whose INSS and income-tax figures the hand-worked
// cases of tests/db/payroll_law_cases_test.cpp pin. Run with REMVARA_ESCREVER_FOLHA=1 to write the rows
// again after a change of the law's figures (and say why in the commit).
namespace {

class PayrollOfManyWorkers : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        ValoresAtuais& v = atual();
        v.competenciaatual = competencia;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.tipodecalculo = 1;
        v.modulochamador = 1;
        v.usuarioatual = 1;
        v.tipousuario = 2;
        cadastrarempregadorcomtabelas2025(db);
        Month(competencia).insert(db);
        payrollOfWorkers(db, 300, competencia);
        dm = &tdm;
        tdm.zco.open(db.settings());
        segundo = std::make_unique<Tdm2>(tdm);
        dm2 = segundo.get();
        abrirfuncionarios(dm2->funcionarios, 1, {}, 1, competencia);
    }
    void TearDown() override {
        calculandotodos = false;
        segundo.reset();
        dm2 = nullptr;
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // Every item of the month's payroll, one line per worker: "code: item value reference; ...".
    QString itens() {
        Dataset q(tdm.zco);
        q.setSql("select calcod, calpro, cast (calval as numeric (18,2)) as valor, calref from cal "
                 "where calemp = 1 and calmac = :mac and calesp = 1 order by calcod, calpro");
        q.setParam("mac", competencia);
        q.open();
        QString texto;
        qlonglong atual = -1;
        for (q.first(); !q.eof(); q.next()) {
            const qlonglong cod = q.field("calcod").asInteger();
            if (cod != atual) {
                if (atual >= 0) texto += '\n';
                texto += QString::number(cod) + ':';
                atual = cod;
            }
            texto += QString(" %1 %2 %3;")
                         .arg(q.field("calpro").asInteger())
                         .arg(q.field("valor").asMoney().toSqlText(), q.field("calref").asString().trimmed());
        }
        tdm.zco.endRead();
        return texto + '\n';
    }

    // Records of the catalogue that the program's connection has read so far: the system tables but
    // RDB$DATABASE, the one-row table that statements select values from.
    qint64 leiturasdocatalogo() {
        return connectionRecordStats(tdm.zco, "r.mon$record_seq_reads + r.mon$record_idx_reads",
                                     "t.mon$table_name starting with 'RDB$' and t.mon$table_name <> 'RDB$DATABASE'");
    }

    const QDate competencia{2025, 6, 1};
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
    std::unique_ptr<Tdm2> segundo;
};

TEST_F(PayrollOfManyWorkers, EveryItemAsTheGoldenRowsAndNoCatalogueReadInTheLoop) {
    ASSERT_EQ(dm2->funcionarios.recordCount(), 300);
    const ExecucaoDoCalculo primeira = calculartodos(dm2->funcionarios, 1, false, {});
    EXPECT_EQ(primeira.contador, 300);
    const QString calculados = itens();

    QFile arquivo(sourcePath("tests/calc/monthly/golden/payroll_300_2025_06.txt"));
    if (std::getenv("REMVARA_ESCREVER_FOLHA")) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(calculados.toUtf8());
        arquivo.close();
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList esperadas = QString::fromUtf8(arquivo.readAll()).split('\n');
    const QStringList obtidas = calculados.split('\n');
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(obtidas[i].toStdString(), esperadas[i].toStdString());

    // The recalculation gives the same items and reads the catalogue for no worker: the statements'
    // columns are known from the first run, the snapshot copy and the rules' calls are plain
    // procedures. What is left is the engine's look at the indexes when the run's few statements are
    // prepared, once in its transaction (each worker read some 1,800 catalogue rows before). The
    // monitoring query's own reads are what two readings with nothing between them count.
    const qint64 inicio = leiturasdocatalogo();
    const qint64 proprias = leiturasdocatalogo() - inicio;
    const qint64 antes = leiturasdocatalogo();
    calculartodos(dm2->funcionarios, 1, false, {});
    EXPECT_LT(leiturasdocatalogo() - antes - proprias, 10);
    EXPECT_EQ(itens().toStdString(), calculados.toStdString());
}

} // namespace
