// The queue of registry changes for eSocial (esocial, filled by the registries' triggers) and the list
// of initial and table events that reads it with the registry rows never sent.
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The list of one code for employer 1, ordered by the key, one "operacao interno descricao reciboenvio"
// line per row.
QStringList lista(const TempDatabase& db, const QString& codigo) {
    const QString todas = db.scalar(
        QString("select list (linha, '~') from (select operacao || ' ' || interno || ' ' || "
                "coalesce (descricao, '') || '|' || coalesce (reciboenvio, '') || '|' || regravar || "
                "'|' || evento as linha from sp_esocialiniciais (1, '%1') "
                "order by emprega, interno, operacao)")
            .arg(codigo));
    return todas.isEmpty() ? QStringList() : todas.split('~');
}

class FilaESocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).name("ACME").registration("11222333").set("empcgc", "11222333").insert(db);
        Employer(2).name("OUTRA").registration("44555666").set("empcgc", "44555666").insert(db);
    }
    QString fila(const QString& where) const {
        return db.scalar(
            "select list (tabela || ':' || codigo1 || ':' || codigo2 || ':' || codigotexto || ':' || "
            "evento, ' ') from (select * from esocial where " +
            where + " order by sequencia)");
    }
    TempDatabase db;
};

TEST_F(FilaESocialTest, UmaLotacaoNuncaEnviadaEInclusaoEDepoisDeEnviadaSuasMudancasVaoParaAFila) {
    db.exec("insert into elot (empreg, codlotacao, nmrazao) values (1, '7', 'OBRA CENTRO')");
    db.exec("insert into elot (empreg, codlotacao, nmrazao, ativo) values (1, '8', 'INATIVA', 0)");
    db.exec("insert into elot (empreg, codlotacao, nmrazao) values (2, '7', 'DE OUTRO EMPREGADOR')");
    EXPECT_EQ(lista(db, "S1020"), QStringList{"I 7 OBRA CENTRO||1|0"});

    // The recording of the sending writes only the send state: nothing is queued, the row leaves the list.
    db.exec("update elot set enviado=1, protocolo='1.2.3', recibo='1.1.0000000000000000001', "
            "envio=current_timestamp where empreg=1 and codlotacao='7'");
    EXPECT_EQ(fila("tabela='S1020'"), "");
    EXPECT_TRUE(lista(db, "S1020").isEmpty());

    // A change of a row already sent is queued once, however many saves it takes, with the receipt.
    db.exec("update elot set nmrazao='OBRA CENTRO II' where empreg=1 and codlotacao='7'");
    db.exec("update elot set cep='01001000' where empreg=1 and codlotacao='7'");
    EXPECT_EQ(fila("tabela='S1020'"), "S1020:1:0:7:1");
    EXPECT_EQ(lista(db, "S1020"), QStringList{"A 7 OBRA CENTRO II|1.1.0000000000000000001|0|1"});

    // Its deletion turns the waiting change into a deletion.
    db.exec("update elot set ativo=9 where empreg=1 and codlotacao='7'");
    EXPECT_EQ(fila("tabela='S1020'"), "S1020:1:0:7:2");
    EXPECT_EQ(lista(db, "S1020"), QStringList{"E 7 OBRA CENTRO II|1.1.0000000000000000001|0|2"});

    // Once the queue row is sent, the deleted row is neither listed nor queued again.
    db.exec("update esocial set enviado=1 where tabela='S1020'");
    db.exec("update elot set nmrazao='APAGADA' where empreg=1 and codlotacao='7'");
    EXPECT_EQ(db.scalar("select count (*) from esocial where tabela='S1020'"), "1");
    EXPECT_TRUE(lista(db, "S1020").isEmpty());
}

TEST_F(FilaESocialTest, CadaTabelaEnviadaEnfileiraSuaMudancaESuaExclusaoComSeuCodigoDeEvento) {
    const struct {
        const char* tabela;
        const char* codigo;
        const char* inclusao;
        const char* mudanca;
        const char* chave;
    } casos[] = {
        {"emp", "S1005", "insert into emp (empreg, empcod, empnom) values (1, 5, 'FILIAL')",
         "empnom='FILIAL 2'", "empcod=5"},
        {"car", "S1030", "insert into car (empreg, carcod, carnom) values (1, 5, 'AUXILIAR')", "carnom='AUX'",
         "carcod=5"},
        {"cpub", "S1035", "insert into cpub (empreg, codcarreira, dsccarreira) values (1, 5, 'MAGISTERIO')",
         "dsccarreira='MAG'", "codcarreira=5"},
        {"fnc", "S1040", "insert into fnc (empreg, fnccod, fncnom) values (1, 5, 'CHEFIA')", "fncnom='CHEFE'",
         "fnccod=5"},
        {"hra", "S1050",
         "insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 5, '08:00', '12:00', "
         "'13:00', '17:00')",
         "hrasda='18:00'", "hracod=5"},
        {"amb", "S1060", "insert into amb (empreg, codamb, dscamb) values (1, 5, 'GALPAO')", "dscamb='PATIO'",
         "codamb=5"},
        {"paj", "S1070", "insert into paj (empreg, pajcod, pajnum) values (1, 5, '0001')", "pajnum='0002'",
         "pajcod=5"},
        {"opfap", "S1080", "insert into opfap (empreg, codigo, codlotacao) values (1, 5, '7')", "fap=1.1",
         "codigo=5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        db.exec(c.inclusao);
        const QString onde = QString(" where empreg=1 and %1").arg(c.chave);
        db.exec(QString("update %1 set enviado=1, recibo='R' %2").arg(c.tabela, onde));
        EXPECT_EQ(fila(QString("tabela='%1'").arg(c.codigo)), "");
        db.exec(QString("update %1 set %2 %3").arg(c.tabela, c.mudanca, onde));
        EXPECT_EQ(fila(QString("tabela='%1'").arg(c.codigo)), QString("%1:1:5::1").arg(c.codigo));
        db.exec(QString("update %1 set ativo=9 %2").arg(c.tabela, onde));
        EXPECT_EQ(fila(QString("tabela='%1'").arg(c.codigo)), QString("%1:1:5::2").arg(c.codigo));
    }

    // The employer itself (S-1000): its key is both codes; a deletion without a waiting change is queued.
    db.exec("update empreg set enviado=1 where codigo=2");
    db.exec("update empreg set ativo=9 where codigo=2");
    EXPECT_EQ(fila("tabela='S1000'"), "S1000:2:2::2");
}

// A rubric already in eSocial is changed or deleted there, never inserted again: a change of its eSocial
// data waits in the queue as "A" with the item's receipt, a change of a calculation column queues nothing.
TEST_F(FilaESocialTest, UmaRubricaEnviadaEMudadaEListadaComoAlteracaoComORecibo) {
    db.exec("insert into pro (empreg, procod, pronom) values (1, 15, 'HORAS EXTRAS')");
    db.exec("update pro set enviado=1, recibo='1.1.0000000000000000015' where empreg=1 and procod=15");
    EXPECT_EQ(lista(db, "S1010").filter("I 15 "), QStringList());
    db.exec("update pro set propct=50 where empreg=1 and procod=15");
    EXPECT_EQ(fila("tabela='S1010'"), "");
    db.exec("update pro set pronom='HORAS EXTRAS 50%' where empreg=1 and procod=15");
    EXPECT_EQ(lista(db, "S1010").filter(" 15 "), QStringList{"A 15 HORAS EXTRAS 50%|1.1.0000000000000000015|0|1"});
    db.exec("update pro set ativo=9 where empreg=1 and procod=15");
    EXPECT_EQ(lista(db, "S1010").filter(" 15 "), QStringList{"E 15 HORAS EXTRAS 50%|1.1.0000000000000000015|0|2"});
}

TEST_F(FilaESocialTest, AsListasDeRubricasEDeHorariosSeguemSuasRegras) {
    db.exec("insert into pro (empreg, procod, pronom) values (1, 9002, 'ULTIMA LISTADA')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 9005, 'LIQUIDO')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 15, 'HORAS EXTRAS')");
    const QStringList rubricas = lista(db, "S1010");
    EXPECT_TRUE(rubricas.contains("I 9002 ULTIMA LISTADA||1|0"));
    EXPECT_TRUE(rubricas.contains("I 15 HORAS EXTRAS||1|0"));
    EXPECT_EQ(
        db.scalar(
            "select count (*) from sp_esocialiniciais (1, 'S1010') where cast (interno as integer) > 9002"),
        "0");

    db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 1, '08:00', "
            "'12:00', ':', ':')");
    db.exec("insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 2, ':', '12:00', "
            "'13:00', '17:00')");
    db.exec(
        "insert into hra (empreg, hracod, hraman, hraalm, hratde, hrasda) values (1, 3, '07:00', '11:00', "
        "'12:00', '16:00')");
    EXPECT_EQ(lista(db, "S1050"), (QStringList{"I 1 08:00-12:00 ||1|0", "I 3 07:00-11:00 12:00-16:00||1|0"}));

    // A shift of an employer without a registration is not listed.
    db.exec("update empreg set empcgc='' where codigo=1");
    EXPECT_TRUE(lista(db, "S1050").isEmpty());
}

TEST_F(FilaESocialTest, OEmpregadorNuncaEnviadoDaSuaInscricao) {
    EXPECT_EQ(lista(db, "S1000"), QStringList{"I 1 ACME||1|0"});
    EXPECT_EQ(db.scalar("select cnpj || '/' || tpinsc from sp_esocialiniciais (1, 'S1000')"), "11222333/0");
    EXPECT_EQ(db.scalar("select count (*) from sp_esocialiniciais (0, 'S1000')"), "2");
}

} // namespace
