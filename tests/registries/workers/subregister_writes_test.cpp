// The writes of the worker's sub-registers and of the banks over a row read before, as two stations on
// one database run them: only the field typed differently is written, and a row another station changed
// since it was read is refused with nothing written.
#include "registries/auxiliary/banks/banks.h"
#include "registries/workers/dependents/dependents.h"
#include "registries/workers/leaves/leaves.h"
#include "registries/workers/vacations/vacations.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Registro {
    QString nome;
    QString linha;                      // the row as the form reads it
    RecordFields campos;                // the form's fields
    QString campo, valor, valor2;       // what station A types, in the first round and in the second
    QString colunab;                    // a column of the row station B changes ("B" then)
    QString tabela, onde;               // to read the row back
    std::function<void(Connection&, const LoadedRecord&, const RecordValues&)> gravar;
};

TEST(SubregisterWrites, OnlyTheChangeIsWrittenAndNeverOverAnotherStationsChange) {
    TempDatabase db;
    Worker(21, 7).employer(3).name("ANA").admitted(QDate(2023, 1, 2)).salary("3000.00").insert(db);
    db.exec("insert into fde (empreg, fdeemp, fdecod, fdenum, fdenom, fdecpf) values (3, 21, 7, 1, 'LUCAS', '')");
    db.exec("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, medico, afaobs) "
            "values (3, 21, 7, 1, '2024-02-01', 5, 'DR JOSE', '')");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, ferab1) values (21, 7, '2023-01-02', '2024-01-01', 0)");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum, agenom, banraz) "
            "values (21, 1, 1, 'BANCO DO BRASIL', '12345', 'CENTRO', '')");
    const QDate mes(2024, 3, 1);
    const Registro registros[] = {
        {"dependente", "select * from fde where fdeemp=21 and fdecod=7 and fdenum=1",
         camposdependente() + camposplanodependente(), "fdecpf", "52998224725", "11144477735", "fdenom", "fde",
         "fdeemp=21 and fdecod=7 and fdenum=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravardependente(c, {3, 21, 7, 1}, mes, "", QDate(2023, 1, 2), v, lido);
         }},
        {"afastamento", "select * from faf where funcod=7 and afaseq=1", camposafastamento(), "afaobs", "RETORNO", "ALTA",
         "medico", "faf", "funcod=7 and afaseq=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarafastamento(c, {3, 21, 7, 1}, mes, v, lido);
         }},
        {"ferias", "select * from fer where feremp=21 and fercod=7", camposferias(), "ferab1", "10", "05", "ferfg1", "fer",
         "feremp=21 and fercod=7",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             gravarferias(c, 21, 7, "", mes, v, lido);
         }},
        {"banco", "select * from ban where banemp=21 and bancod=1", camposbanco(), "agenom", "PRACA", "ESTACAO", "banraz",
         "ban", "banemp=21 and bancod=1",
         [&](Connection& c, const LoadedRecord& lido, const RecordValues& v) {
             Banco b = bancodosvalores(v);
             b.bancod = 1;
             gravarbanco(c, 21, b, lido);
         }},
    };
    Connection a("zco-estacao-a"), b("zco-estacao-b");
    a.open(db.settings());
    b.open(db.settings());
    const auto ler = [&](const Registro& r) {
        Dataset q(a);
        q.setSql(r.linha);
        q.open();
        const LoadedRecord lido = loadedRecord(r.campos, q);
        a.endRead();
        return lido;
    };
    const auto coluna = [&](const Registro& r, const QString& c) {
        return db.scalar("select coalesce(cast(" + c + " as varchar(200)), 'null') from " + r.tabela + " where " + r.onde);
    };
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.nome.toStdString());
        for (const bool outramudou : {false, true}) {
            SCOPED_TRACE(outramudou ? "B changed the row" : "B changed nothing");
            const LoadedRecord lido = ler(r);
            ASSERT_FALSE(lido.isEmpty());
            const QString antesdeb = coluna(r, r.colunab);
            const QString antesdea = coluna(r, r.campo);
            const QString debe = r.colunab == "ferfg1" ? "2024-05-01" : "B";
            if (outramudou)
                runWrite(b, [&] {
                    Dataset u(b);
                    u.setSql("update " + r.tabela + " set " + r.colunab + "='" + debe + "' where " + r.onde);
                    u.exec();
                });
            RecordValues digitado = lido.shown;
            digitado.set(r.campo, outramudou ? r.valor2 : r.valor);
            if (outramudou) {
                EXPECT_THROW(runWrite(a, [&] { r.gravar(a, lido, digitado); }), RowChanged);
                EXPECT_EQ(coluna(r, r.campo), antesdea);
                EXPECT_NE(coluna(r, r.colunab), antesdeb);
            } else {
                runWrite(a, [&] { r.gravar(a, lido, digitado); });
                EXPECT_EQ(coluna(r, r.colunab), antesdeb);
                EXPECT_NE(coluna(r, r.campo), antesdea);
            }
            EXPECT_FALSE(a.inTransaction());
        }
    }
}

} // namespace
