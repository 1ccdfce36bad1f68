#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/record_fields.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

const RecordFields campos = {
    textField("nome", "Nome", 20),
    amountField("valor", "Valor"),
    integerField("qtd", "Quantidade", 3),
    dateField("inicio", "Início"),
    listField("tipo", "Tipo", {"A", "B", "C"}),
    shownField("descricao", "Descrição"),
};

// Only a typed value that differs from the one shown counts; the same value typed another way does not.
TEST(RecordUpdate, ChangedFieldsAreThoseWhoseTypedValueDiffers) {
    LoadedRecord lido;
    lido.shown.set("nome", "ALFA");
    lido.shown.set("valor", "1,50");
    lido.shown.set("qtd", "0");
    lido.shown.set("inicio", "");
    lido.shown.set("tipo", "1");
    lido.shown.set("descricao", "X");
    struct Caso {
        const char* campo;
        const char* digitado;
        bool mudou;
    } casos[] = {
        {"nome", " ALFA  ", false}, {"nome", "alfa", true},       {"valor", "1,5", false},
        {"valor", "1,51", true},    {"qtd", "", false},           {"qtd", "1", true},
        {"inicio", "  /  /    ", false}, {"inicio", "01/02/2024", true}, {"tipo", "2", true},
        {"descricao", "Y", false}, // only shown: never written
    };
    for (const Caso& c : casos) {
        RecordValues v = lido.shown;
        v.set(c.campo, c.digitado);
        QStringList mudados;
        for (const RecordField& f : changedFields(campos, lido, v))
            mudados << f.column;
        EXPECT_EQ(mudados, c.mudou ? QStringList{c.campo} : QStringList{}) << c.campo << " " << c.digitado;
    }
}

TEST(RecordUpdate, TheStatementSetsTheChangesAndChecksEveryStoredColumnRead) {
    LoadedRecord lido;
    lido.stored.insert("nome", "ALFA");
    lido.stored.insert("valor", QVariant());
    lido.stored.insert("qtd", 1);
    EXPECT_EQ(sqlUpdateChanged("t", {campos[2]}, campos, lido, "id=:id", {"copia=:nome"}),
              "update t set qtd=:qtd, copia=:nome where (id=:id) and nome is not distinct from :was_nome and "
              "valor is not distinct from :was_valor and qtd is not distinct from :was_qtd ");
}

// Two workstations on one database: two attachments to the same file.
class RecordUpdateDb : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table t (id integer not null primary key, nome varchar(20), valor numeric(15,4), "
                "qtd integer, inicio date, tipo smallint, fora varchar(10))");
        db.exec("create table registro (n integer)");
        // A value with four decimals shown with two, a date, a null: the check must still match exactly.
        db.exec("insert into t values (1, 'ALFA', 1.2345, null, '2020-03-05', 2, 'A')");
        primeira.open(db.settings());
        segunda.open(db.settings());
    }

    LoadedRecord ler(Connection& c) {
        Dataset q(c);
        q.setSql("select t.*, 'DESCRICAO' as descricao from t where id=1");
        q.open();
        return loadedRecord(campos, q);
    }

    // Saves the typed values over the row read, with a second statement in the same write.
    bool gravar(Connection& c, const LoadedRecord& lido, const RecordValues& digitado) {
        return runWrite(c, [&] {
            const bool gravou =
                updateRecord(c, "t", campos, "id=:id", lido, digitado, [](Dataset& q) { q.setParam("id", 1); });
            Dataset r(c);
            r.setSql("insert into registro (n) values (1)");
            r.exec();
            return gravou;
        });
    }

    TempDatabase db;
    Connection primeira{"zco-kit-1"};
    Connection segunda{"zco-kit-2"};
};

TEST_F(RecordUpdateDb, NothingTypedWritesNothing) {
    const LoadedRecord lido = ler(primeira);
    EXPECT_EQ(lido.shown.raw("valor"), "1,23");
    EXPECT_EQ(lido.stored.value("valor").value<Money>(), Money::fromUnits(12345));
    EXPECT_FALSE(updateRecord(primeira, "t", campos, "id=:id", lido, lido.shown,
                              [](Dataset& q) { q.setParam("id", 1); }));
    EXPECT_EQ(db.scalar("select cast(valor as varchar(20)) from t"), "1.2345");
}

// One changed column writes that column alone: another workstation's change to a column the table does
// not hold survives, and the amount shown rounded keeps its four decimals.
TEST_F(RecordUpdateDb, OneChangedColumnWritesOnlyThatColumn) {
    const LoadedRecord lido = ler(primeira);
    RecordValues digitado = lido.shown;
    digitado.set("nome", "BETA");
    db.exec("update t set fora='OUTRO' where id=1");
    EXPECT_TRUE(gravar(primeira, lido, digitado));
    EXPECT_EQ(db.scalar("select nome || '|' || cast(valor as varchar(20)) || '|' || coalesce(qtd, 'null') || '|' || inicio || '|' || "
                        "tipo || '|' || fora from t"),
              "BETA|1.2345|null|2020-03-05|2|OUTRO");
    EXPECT_EQ(db.scalar("select count(*) from registro"), "1");
}

// The second workstation read the row before the first saved: its save is refused and nothing of it is
// written (neither the row nor the write's other statement); the first change survives.
TEST_F(RecordUpdateDb, ASaveOverARowChangedMeanwhileIsRefused) {
    const LoadedRecord lido1 = ler(primeira);
    const LoadedRecord lido2 = ler(segunda);
    RecordValues d1 = lido1.shown;
    d1.set("valor", "2,00");
    RecordValues d2 = lido2.shown;
    d2.set("nome", "GAMA");
    EXPECT_TRUE(gravar(primeira, lido1, d1));
    try {
        gravar(segunda, lido2, d2);
        FAIL() << "the second save was written";
    } catch (const RowChanged& e) {
        EXPECT_EQ(e.message(), "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente");
    }
    EXPECT_EQ(db.scalar("select nome || '|' || valor from t"), "ALFA|2.0000");
    EXPECT_EQ(db.scalar("select count(*) from registro"), "1");
    // Read again, the same change goes through.
    const LoadedRecord relido = ler(segunda);
    RecordValues d3 = relido.shown;
    d3.set("nome", "GAMA");
    EXPECT_TRUE(gravar(segunda, relido, d3));
    EXPECT_EQ(db.scalar("select nome || '|' || valor from t"), "GAMA|2.0000");
}

TEST_F(RecordUpdateDb, ARowRemovedMeanwhileIsRefused) {
    const LoadedRecord lido = ler(primeira);
    db.exec("delete from t where id=1");
    RecordValues d = lido.shown;
    d.set("qtd", "3");
    EXPECT_THROW(gravar(primeira, lido, d), RowChanged);
    EXPECT_EQ(db.scalar("select count(*) from registro"), "0");
}

// A write that began before the other workstation committed meets the newer row version in the
// statement itself: still the refusal, not the server's text.
TEST_F(RecordUpdateDb, AChangeCommittedWhileTheWriteRunsIsRefused) {
    const LoadedRecord lido = ler(primeira);
    RecordValues d = lido.shown;
    d.set("nome", "DELTA");
    EXPECT_THROW(runWrite(primeira,
                          [&] {
                              Dataset r(primeira);
                              r.setSql("insert into registro (n) values (2)");
                              r.exec();
                              Dataset outra(segunda);
                              outra.setSql("update t set tipo=0 where id=1");
                              outra.exec();
                              segunda.commit();
                              updateRecord(primeira, "t", campos, "id=:id", lido, d,
                                           [](Dataset& q) { q.setParam("id", 1); });
                          }),
                 RowChanged);
    EXPECT_EQ(db.scalar("select nome || '|' || tipo from t"), "ALFA|0");
    EXPECT_EQ(db.scalar("select count(*) from registro"), "0");
}

} // namespace
