#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/employers/employers_registry.h"
#include "registries/employers/establishments_registry.h"
#include "registries/legaltables/band_table.h"
#include "registries/legaltables/income_tax_table.h"
#include "registries/legaltables/inss_table.h"
#include "tests/support/firebird_server.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QFile>

#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <mutex>
#include <thread>

namespace {

using empregadores::DadosEmpregador;
using empregadores::gravarempregador;

// Two workstations saving at the same moment: two threads, each with its own connection to the one
// database, start their save together. Returns the messages of the saves that failed.
QStringList aomesmotempo(const ConnectionSettings& banco, const std::function<void(Connection&)>& gravar) {
    QStringList falhas;
    std::mutex guarda;
    std::latch largada(2);
    const auto estacao = [&] {
        try {
            Connection c("zco-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
            c.open(banco);
            largada.arrive_and_wait();
            gravar(c);
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> l(guarda);
            falhas << QString::fromUtf8(e.what());
        }
    };
    std::thread a(estacao), b(estacao);
    a.join();
    b.join();
    return falhas;
}

QStringList aomesmotempo(const TempDatabase& db, const std::function<void(Connection&)>& gravar) {
    return aomesmotempo(db.settings(), gravar);
}

// Every failure is the Portuguese refusal of the key, never a server text.
void somenteasrecusas(const QStringList& falhas, const QString& recusa) {
    for (const QString& f : falhas)
        EXPECT_EQ(f, recusa);
}

// Twenty times, two workstations register the same CNPJ as a new employer: one active employer each
// time, and the refused save says why.
TEST(RegistrationKeysTest, TwoWorkstationsSavingTheSameCnpjMakeOneEmployer) {
    TempDatabase db;
    for (int vez = 0; vez < 20; ++vez) {
        SCOPED_TRACE(vez);
        DadosEmpregador d;
        d.inscricao = QStringLiteral("112223330001%1").arg(10 + vez); // root 11222333, as the form keeps it
        d.nmrazao = QStringLiteral("EMPREGADOR %1").arg(vez);
        const QStringList falhas = aomesmotempo(db, [&](Connection& c) { gravarempregador(c, d); });
        somenteasrecusas(falhas, "Cnpj ou Cpf Já Cadastrado Para Outro Empregador Ativo");
        EXPECT_EQ(db.scalar("select count(*) from empreg where nrinsc = '11222333' and ativo = 1"), "1");
        db.exec("update empreg set ativo = 9 where nrinsc = '11222333'");
    }
    // Deleted employers keep their number: twenty of them side by side.
    EXPECT_EQ(db.scalar("select count(*) from empreg where nrinsc = '11222333'"), "20");
}

// The same race as offices run it: two workstations on one Firebird server, each through the network.
TEST(RegistrationKeysTest, TwoWorkstationsOnAServerSavingTheSameCnpjMakeOneEmployer) {
    if (!FirebirdServer::available()) GTEST_SKIP() << "Firebird 3 server not installed";
    FirebirdServer servidor;
    ASSERT_TRUE(QFile::copy(REMVARA_TEMPLATE_DB, servidor.localPath("folha.fdb")));
    const ConnectionSettings banco = servidor.settings("folha.fdb");
    Connection leitura("servidor-leitura");
    leitura.open(banco);
    const auto ativos = [&] {
        Dataset q(leitura);
        q.setSql("select count(*) as n from empreg where nrinsc = '11222333' and ativo = 1");
        q.open();
        return q.field("n").asString();
    };
    for (int vez = 0; vez < 20; ++vez) {
        SCOPED_TRACE(vez);
        DadosEmpregador d;
        d.inscricao = QStringLiteral("112223330001%1").arg(10 + vez);
        d.nmrazao = QStringLiteral("EMPREGADOR %1").arg(vez);
        const QStringList falhas = aomesmotempo(banco, [&](Connection& c) { gravarempregador(c, d); });
        somenteasrecusas(falhas, "Cnpj ou Cpf Já Cadastrado Para Outro Empregador Ativo");
        EXPECT_EQ(ativos(), "1");
        runWrite(leitura, [&] {
            Dataset u(leitura);
            u.setSql("update empreg set ativo = 9 where nrinsc = '11222333'");
            u.exec();
        });
    }
}

// An inactive or deleted employer does not hold its number; an active one does, whatever workstation
// saves next.
TEST(RegistrationKeysTest, OnlyActiveEmployersHoldTheirNumber) {
    TempDatabase db;
    Employer(10).registration("11222333").active(false).insert(db);
    Employer(11).registration("11222333").insert(db);
    EXPECT_THROW(Employer(12).registration("11222333").insert(db), DatabaseError);
    Employer(13).insert(db); // no number yet
    Employer(14).insert(db);
    EXPECT_EQ(db.scalar("select count(*) from empreg where nrinsc = '11222333'"), "2");
}

// Two workstations register the same establishment number under one employer at once: one
// establishment. Another employer may have an establishment with that number.
TEST(RegistrationKeysTest, TwoWorkstationsSavingTheSameEstablishmentMakeOne) {
    TempDatabase db;
    Employer(1).registration("11222333").insert(db);
    Employer(2).registration("44555666").insert(db);
    for (int vez = 0; vez < 5; ++vez) {
        SCOPED_TRACE(vez);
        DadosEstabelecimento d;
        d.empreg = 1;
        d.empcgc = QStringLiteral("112223330002%1").arg(10 + vez);
        d.empnom = "FILIAL";
        d.empcnf = "4711302";
        const QStringList falhas = aomesmotempo(db, [&](Connection& c) { gravarestabelecimento(c, d); });
        somenteasrecusas(falhas, "Cnpj, Caepf ou Cno Já Cadastrado Para Outro Estabelecimento Ativo do Empregador");
        EXPECT_EQ(db.scalar("select count(*) from emp where empreg = 1 and ativo = 1 and empcgc = '" + d.empcgc + "'"), "1");
    }
    Connection c("zco-outro");
    c.open(db.settings());
    DadosEstabelecimento outro;
    outro.empreg = 2;
    outro.empcgc = "11222333000210";
    outro.empnom = "OUTRO EMPREGADOR";
    outro.empcnf = "4711302";
    EXPECT_GT(gravarestabelecimento(c, outro), 0);
}

// Two workstations add the next band of a month's INSS or income-tax table at once: both take band 1
// as the next; the month ends with one band 1.
TEST(RegistrationKeysTest, TwoWorkstationsAddingTheNextBandMakeOne) {
    struct Tabela {
        QString nome;
        std::function<void(Connection&, const QDate&, int, const RecordValues&, const LoadedRecord&)> gravar;
        QString recusa;
    };
    const Tabela tabelas[] = {
        {"ins", gravarfaixainss, "Faixa da Tabela de I.N.S.S. Já Cadastrada na Competência, Recarregue a Tabela"},
        {"irf", gravarfaixairf, "Faixa da Tabela de I.R.F. Já Cadastrada na Competência, Recarregue a Tabela"},
    };
    TempDatabase db;
    db.clearLegalTables();
    const QDate competencia(2025, 3, 1);
    for (const Tabela& t : tabelas) {
        for (int vez = 0; vez < 5; ++vez) {
            SCOPED_TRACE((t.nome + " " + QString::number(vez)).toStdString());
            int proxima = 0;
            {
                Connection c("proximafaixa");
                c.open(db.settings());
                proxima = ultimafaixadatabela(c, t.nome, competencia) + 1;
            }
            ASSERT_EQ(proxima, 1);
            const QStringList falhas = aomesmotempo(db, [&](Connection& c) {
                // The band both read as the next one before either saved (read inside, a workstation
                // held back by a loaded machine would see the other's band and rightly add band 2).
                const int faixa = proxima;
                RecordValues v; // the band as typed in the form's editors
                v.setAmount(campofaixa::ate, Money::fromCents(151800));
                v.setAmount(campofaixa::percentual, Money::fromCents(750));
                runWrite(c, [&] { t.gravar(c, competencia, faixa, v, LoadedRecord()); });
            });
            somenteasrecusas(falhas, t.recusa);
            EXPECT_EQ(db.scalar("select list(" + t.nome + "fxa) from " + t.nome + " where " + t.nome +
                                "mac = '2025-03-01'"),
                      "1");
            db.exec("delete from " + t.nome);
        }
    }
}

// A pay-item code already saved for the employer by another workstation: the second insert is refused
// in Portuguese, the first item stays.
TEST(RegistrationKeysTest, APayItemCodeTakenByAnotherWorkstationIsRefused) {
    TempDatabase db;
    Employer(1).insert(db);
    Connection primeira("zco-primeira"), segunda("zco-segunda");
    primeira.open(db.settings());
    segunda.open(db.settings());
    const auto incluir = [](Connection& c, const QString& nome) {
        runWrite(c, [&] {
            Dataset q(c);
            q.setSql("insert into pro (empreg, procod, pronom) values (1, 2001, :nome)");
            q.setParam("nome", nome);
            q.exec();
        });
    };
    segunda.ensureTransaction(); // the second workstation's transaction began before the first saved
    incluir(primeira, "PRIMEIRA");
    try {
        incluir(segunda, "SEGUNDA");
        FAIL() << "the second item was saved";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Código de Verba Já Cadastrado Para o Empregador");
    }
    EXPECT_EQ(db.scalar("select pronom from pro where empreg = 1 and procod = 2001"), "PRIMEIRA");
}

} // namespace
